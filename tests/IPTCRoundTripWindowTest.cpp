// The windows of the card round trip and the photo check, and the menu
// items that mirror the footer, on real widgets.
#include <QtTest>

#include <signal.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "AppHarness.h"
#include "CartFixture.h"
#include "ExternalTool.h"
#include "IPTCAlert.h"
#include "IPTCCardImportWindowController.h"
#include "IPTCCheckPhotosWindowController.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCExportWindowController.h"
#include "IPTCFieldId.h"
#include "IPTCReaderPool.h"
#include "IPTCSavePanel.h"
#include "IPTCVolumeList.h"
#include "MetadataFiles.h"
#include "SysfsTree.h"

namespace {

// Returns the whole file, or an empty array if it cannot be opened; the apply tests compare these
// bytes before and after writing.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are created first because the card presets sit several levels deep.
void Write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// Builds an XMP preset with a headline and a BaseName attribute. The import names cart files after
// BaseName with ".xmp" added, which is why the cart shows Studio.xmp and Beach.xmp.
QByteArray NamedPreset(const QString& name, const QString& headline)
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\" "
           "xmlns:vexaiptc=\"http://ns.vexa.example/iptc/1.0/\" photoshop:Headline=\"" +
           headline.toUtf8() + "\" vexaiptc:BaseName=\"" + name.toUtf8() + "\"/></rdf:RDF></x:xmpmeta>";
}

} // namespace

// Each test gets a new cart, a new scratch folder and a new app from init, so no slot, file or
// window carries over to the next test.
class IPTCRoundTripWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;
    std::unique_ptr<AppHarness> app;
    std::unique_ptr<QTemporaryDir> work;

private slots:
    void init()
    {
        cart = std::make_unique<CartFixture>();
        work = std::make_unique<QTemporaryDir>();
        app = std::make_unique<AppHarness>();
    }

    void cleanup()
    {
        // The app goes first; then every queued alert answer must have been used. A leftover means
        // a question the test expected was never asked.
        app.reset();
        QCOMPARE(IPTCAlert::pendingAnswers(), 0);
        // Clears the recorded alert messages so the next test starts with none.
        IPTCAlert::takeShownMessages();
    }

    // File > Import from Card: the card, its presets against the slots,
    // the question before replacing, then the cart.
    void importFromCard()
    {
        const QString card = work->filePath("EOS_DIGITAL");
        Write(card + "/PRIVATE/VEXA/CAM_META/IPTC_001.xmp", NamedPreset("Studio", "One"));
        Write(card + "/PRIVATE/VEXA/CAM_META/IPTC_002.xmp", NamedPreset("Beach", "Two"));
        // The third card file is not XML, so the plan must skip it.
        Write(card + "/PRIVATE/VEXA/CAM_META/IPTC_003.xmp", "broken");
        // Slot 2 is already filled, so the card's second preset meets an occupied slot.
        cart->putInSlot(2, "mine.xmp", PresetDocument("Mine"));
        SysfsTree sysfs;
        // A one-line mountinfo that mounts a vfat device at the card folder, so the volume list
        // offers the card.
        Write(work->filePath("mountinfo"), "50 26 8:17 / " + card.toUtf8() + " rw,relatime - vfat /dev/sdb1 rw\n");
        app->controller()->setVolumes(IPTCVolumeList(work->filePath("mountinfo"), sysfs.root()));

        QStringList plans, afterReplace, cartRows;
        QString summary, note;
        // Each WithNextModal handler runs when the next modal of its type opens. Each is
        // registered before the click that opens its window: the importer before OK in the volume
        // window, and the cart window before Import.
        WithNextModal<IPTCExportWindowController>([&](IPTCExportWindowController* volumes) {
            WithNextModal<IPTCCardImportWindowController>([&](IPTCCardImportWindowController* importer) {
                const QAbstractItemModel* plan = importer->table()->model();
                for (int row = 0; row < plan->rowCount(); ++row)
                    plans << plan->index(row, 0).data().toString() + " " + plan->index(row, 3).data().toString();
                summary = importer->summary()->text();
                // Clicking the replace box changes slot 2's plan from keeping the cart's preset to
                // replacing it, as afterReplace shows.
                QTest::mouseClick(importer->replaceBox(), Qt::LeftButton, {}, QPoint(5, 5));
                for (int row = 0; row < plan->rowCount(); ++row)
                    afterReplace << plan->index(row, 3).data().toString();
                WithNextModal<IPTCExportFileCartWindowController>([&](IPTCExportFileCartWindowController* window) {
                    // Reads the names of the first three cart rows, then closes the window so the
                    // import can go on.
                    for (int row = 0; row < 3; ++row)
                        cartRows << window->tableView()->model()->index(row, 1).data().toString();
                    window->close();
                });
                // Two queued answers: Replace for the question about the filled slot, OK for the
                // completion message.
                IPTCAlert::queueAnswer(IPTCAlert::Button::Replace);
                IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
                importer->importButton()->click();
            });
            note = volumes->labelDescription()->text();
            volumes->okButton()->click();
        });
        // Triggering the menu item opens the volume window, which starts the whole chain of
        // windows.
        app->delegate->menuAction("&Import from Card…")->trigger();
        // Its own note, not the export's.
        QCOMPARE(note,
                 QString("Note:\nThe presets are read from the card into the cart; nothing on the card changes."));
        QCOMPARE(plans, (QStringList{"01 fill the empty slot", "02 keep the cart's preset", "03 skip: not a preset"}));
        // The summary is read before the replace box is clicked, so only the empty slot counts: 1
        // of 3.
        QCOMPARE(summary, QString("1 of 3 presets will be imported."));
        QCOMPARE(afterReplace, (QStringList{"fill the empty slot", "replace", "skip: not a preset"}));
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 (QStringList{"1 filled cart slot will be replaced by the card's presets. Do you want to continue?",
                              "Importing completed."}));
        // The third slot stays empty because the broken file was skipped.
        QCOMPARE(cartRows, (QStringList{"Studio.xmp", "Beach.xmp", ""}));
        // Slot 2 now holds Beach.xmp in place of mine.xmp.
        QCOMPARE(cart->slotNames(2), QStringList{"Beach.xmp"});
        QVERIFY(!app->controller()->editFlag()); // the editor is left as it was
    }

    // Check Photos: one column per photo, one row per compared field, each
    // cell marked by icon and word, the values in its tooltip.
    void checkPhotos()
    {
        app->line(IPTCFieldId::kHeadline)->setStringValue("Hello");
        app->line(IPTCFieldId::kCity)->setStringValue("Oslo");
        // The preset name is not compared, so only Headline and City make rows, plus row 0 for
        // each photo's overall verdict.
        app->line(IPTCFieldId::kPresetName)->setStringValue("NotCompared");
        const QString ok = work->filePath("ok.jpg"), changed = work->filePath("changed.jpg");
        QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", ok);
        QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", changed);
        // ok.jpg gets both values of the form; changed.jpg gets a different headline and no City.
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-XMP-photoshop:Headline=Hello",
                                                "-XMP-photoshop:City=Oslo", ok}),
                 0);
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-XMP-photoshop:Headline=Bye", changed}),
                 0);

        IPTCCheckPhotosWindowController window(IPTCCart(), app->controller()->fieldTexts());
        // With no slot chosen, the comparison uses the values in the form.
        QCOMPARE(window.presetBox()->currentText(), QString("The preset in the form"));
        QSignalSpy finished(&window, &IPTCCheckPhotosWindowController::checkFinished);
        // Given a folder, the window checks the photos in it.
        window.addPaths({work->path()});
        QVERIFY(finished.wait(20000));
        QTableWidget* table = window.table();
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowCount(), 3);
        // Each row says its section: the form has three fields called City.
        QCOMPARE(table->verticalHeaderItem(1)->text(), QString("Image Content: Headline"));
        QCOMPARE(table->verticalHeaderItem(2)->text(), QString("Event and Location: City"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("changed.jpg"));
        // Row 0 sums up each photo: changed.jpg differs in Headline and lacks City, so 2 of 2.
        QCOMPARE(table->item(0, 0)->text(), QString("2 of 2 fields differ"));
        QCOMPARE(table->item(0, 1)->text(), QString("OK"));
        QCOMPARE(table->item(1, 0)->text(), QString("differs"));
        // The tooltip names both values and where the photo's value was read from.
        QCOMPARE(table->item(1, 0)->toolTip(), QString("Preset: Hello\nPhoto: Bye (XMP)"));
        QCOMPARE(table->item(2, 0)->text(), QString("missing"));
        QVERIFY(!table->item(1, 0)->icon().isNull());
        QCOMPARE(table->item(1, 1)->text(), QString("same"));
        // Only ok.jpg matches, so 1 of 2.
        QCOMPARE(window.summary()->text(), QString("1 of 2 photos carry every field of the preset unchanged."));
        // A screen reader hears the verdict with both values and the source.
        QCOMPARE(table->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
                 QString("differs. Preset: Hello. Photo: Bye (XMP)"));

        // Differences only: the photo that matches and no field goes (both differ in one photo).
        window.differencesOnlyBox()->click();
        QVERIFY(window.differencesOnlyBox()->isChecked());
        // Differences only hides the photo that matches. Both rows stay, because changed.jpg
        // differs in both fields.
        QVERIFY(!table->isColumnHidden(0));
        QVERIFY(table->isColumnHidden(1));
        QVERIFY(!table->isRowHidden(1) && !table->isRowHidden(2));
        window.differencesOnlyBox()->setChecked(false);
        QVERIFY(!table->isColumnHidden(1));

        // The report, as CSV and as JSON.
        QVERIFY(window.saveReportButton()->isEnabled());
        // The file extension picks the format: .csv here and .json below.
        QVERIFY(window.saveReport(work->filePath("report.csv")));
        QFile csv(work->filePath("report.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // One header row plus one row for each of the two fields of each of the two photos makes
        // 5.
        QCOMPARE(rows.size(), 5); // a header, two fields of two photos
        QCOMPARE(rows[1], changed + ",differs,2002,Image Content,Headline,differs,Hello,Bye,XMP,,");
        QVERIFY(window.saveReport(work->filePath("report.json")));
        QFile json(work->filePath("report.json"));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(json.readAll()).object();
        QCOMPARE(report.value("preset").toString(), QString("The preset in the form"));
        QCOMPARE(report.value("photos").toArray().size(), 2);
        // The JSON report keys fields by the same value as the CSV's third column, and the photo's
        // value can be read under it.
        QCOMPARE(report.value("photos")
                     .toArray()[0]
                     .toObject()
                     .value("fields")
                     .toObject()
                     .value("2002")
                     .toObject()
                     .value("photo")
                     .toString(),
                 QString("Bye"));
        QString cause;
        // A folder that does not exist makes saveReport return false and fill cause.
        QVERIFY(!window.saveReport(work->filePath("no/such/folder/report.csv"), &cause));
        QVERIFY(!cause.isEmpty());
        // For the README: TAGWELL_SCREENSHOT_DIR=docs keeps a picture of the window.
        if (qEnvironmentVariableIsSet("TAGWELL_SCREENSHOT_DIR")) {
            window.resize(720, 300);
            window.show();
            QVERIFY(window.grab().save(qEnvironmentVariable("TAGWELL_SCREENSHOT_DIR") + "/screenshot-check.png"));
        }

        // A slot preset whose headline is Bye, the value changed.jpg carries.
        cart->putInSlot(4, "slot.xmp", PresetDocument("Bye"));
        IPTCCheckPhotosWindowController fromSlot(IPTCCart(), app->controller()->fieldTexts());
        // The form plus the one filled slot make two entries; index 1 picks the slot.
        QCOMPARE(fromSlot.presetBox()->count(), 2);
        fromSlot.presetBox()->setCurrentIndex(1);
        QSignalSpy slotFinished(&fromSlot, &IPTCCheckPhotosWindowController::checkFinished);
        fromSlot.addPaths({changed});
        QVERIFY(slotFinished.wait(20000));
        // Against the slot's preset, changed.jpg matches every field, so its verdict is OK.
        QCOMPARE(fromSlot.table()->item(0, 0)->text(), QString("OK"));
    }

    // The check runs beside the window: the table fills and the progress
    // moves while the window handles events, and Cancel stops a run that a
    // stalled reader holds up.
    void checkShowsProgressAndCancels()
    {
        QTemporaryDir shots;
        for (int i = 0; i < 6; ++i)
            Write(shots.filePath(QString("IMG_%1.jpg").arg(i)),
                  QByteArray::fromStdString(JpegWithXmp(XmpDocument("<photoshop:Headline>Shot</photoshop:Headline>"))));
        IPTCCheckPhotosWindowController window(IPTCCart(), {{IPTCFieldId::kHeadline, "Shot"}});
        IPTCReaderPool::Options options;
        // One helper with a 300-second limit, so the stopped helper never times out during the
        // test: only Cancel can end the run. Because the queue is 1, index 3 is stopped while it
        // is being read.
        options.jobs = 1;
        options.seconds = 300;
        options.queue = 1; // the file handed over is the one being read
        options.onHandOver = [](pid_t helper, qsizetype index) {
            if (index == 3)
                ::kill(helper, SIGSTOP);
        };
        window.setReaderOptions(options);
        window.show();
        window.addPaths({shots.path()});
        // Three photos are done and the fourth is held up by the stopped helper.
        QTRY_COMPARE(window.progress()->value(), 3);
        QVERIFY(window.isChecking());
        QVERIFY(window.progress()->isVisible());
        QCOMPARE(window.summary()->text(), QString("Checking 4 of 6 photos…"));
        if (qEnvironmentVariableIsSet("TAGWELL_SCREENSHOT_DIR")) {
            window.resize(720, 300);
            QVERIFY(window.grab().save(qEnvironmentVariable("TAGWELL_SCREENSHOT_DIR") + "/check-in-progress.png"));
        }
        // Column 2, the third photo, is filled; column 3, the stalled one, has no item yet.
        QCOMPARE(window.table()->item(0, 2)->text(), QString("OK"));
        QVERIFY(!window.table()->item(0, 3));

        QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
        // Right after the click, the run has ended and the controls are hidden, without waiting
        // for the stalled helper.
        QVERIFY(!window.isChecking());
        QVERIFY(!window.progress()->isVisible());
        QVERIFY(!window.cancelButton()->isVisible());
        QCOMPARE(window.summary()->text(), QString("Check cancelled: 3 of 6 photos checked."));
        // Waiting 100 ms and checking again shows that no late answer fills column 3 after the
        // cancel.
        QTest::qWait(100);
        QVERIFY(!window.table()->item(0, 3));
    }

    // The photos that differ get the preset after one question; the table
    // is checked again and says so.
    void applyToDifferingPhotos()
    {
        const QString ok = work->filePath("ok.jpg"), changed = work->filePath("changed.jpg");
        QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", ok);
        QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", changed);
        for (const QString& photo : {ok, changed})
            QFile(photo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-XMP-photoshop:Headline=Hello",
                                                "-XMP-photoshop:City=Oslo", ok}),
                 0);
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-XMP-photoshop:Headline=Bye", changed}),
                 0);
        // The bytes of ok.jpg are kept to show later that applying does not touch a photo that
        // already matches.
        const QByteArray okBytes = Read(ok);
        IPTCCheckPhotosWindowController window(IPTCCart(),
                                               {{IPTCFieldId::kHeadline, "Hello"}, {IPTCFieldId::kCity, "Oslo"}});
        QSignalSpy checked(&window, &IPTCCheckPhotosWindowController::checkFinished);
        QSignalSpy applied(&window, &IPTCCheckPhotosWindowController::applyFinished);
        window.addPaths({work->path()});
        QVERIFY(checked.wait(20000));
        // Apply is enabled because changed.jpg differs from the preset.
        QVERIFY(window.applyButton()->isEnabled());

        // Answered No: nothing is written.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        QTest::mouseClick(window.applyButton(), Qt::LeftButton);
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{"Write the preset into 1 differing photo?"});
        // The extra text lists the fields that would change.
        QVERIFY(IPTCAlert::lastInformativeText().startsWith("Fields that will change: Headline, City."));
        QVERIFY(!window.isApplying());

        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        // One OK for the question and one for the result message.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QTest::mouseClick(window.applyButton(), Qt::LeftButton);
        QVERIFY(applied.wait(30000));
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 (QStringList{"Write the preset into 1 differing photo?", "1 of 1 photo updated."}));
        // After writing, the window checks again; this second checkFinished shows both photos now
        // match.
        QVERIFY(checked.wait(20000));
        QCOMPARE(window.table()->item(0, 0)->text(), QString("OK"));
        QCOMPARE(window.table()->item(0, 1)->text(), QString("OK"));
        // With nothing differing, Apply turns off.
        QVERIFY(!window.applyButton()->isEnabled());
        QCOMPARE(QString::fromStdString(ExiftoolTag(changed.toStdString(), "XMP-photoshop:Headline")),
                 QString("Hello"));
        QCOMPARE(Read(ok), okBytes);
    }

    // Writing shows its progress; Cancel stops it between photos, and every
    // photo is the old one or the new one whole.
    void applyShowsProgressAndCancels()
    {
        QTemporaryDir shots;
        QList<QByteArray> before;
        for (int i = 0; i < 6; ++i) {
            const QString photo = shots.filePath(QString("IMG_%1.jpg").arg(i));
            Write(photo, Read(TAGWELL_TEST_DATA "/blank.jpg"));
            QCOMPARE(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-XMP-photoshop:Headline=Old", photo}),
                     0);
            // All six photos start with the headline Old, and their bytes are kept to compare
            // after the cancel.
            before << Read(photo);
        }
        // With the preset's New headline, all six differ and are written.
        IPTCCheckPhotosWindowController window(IPTCCart(), {{IPTCFieldId::kHeadline, "New"}});
        QSignalSpy checked(&window, &IPTCCheckPhotosWindowController::checkFinished);
        window.show();
        window.addPaths({shots.path()});
        QVERIFY(checked.wait(20000));
        // The writer starts from writerOptions, then runs one job with a queue of 1, stopping
        // index 3 while it is written.
        IPTCReaderPool::Options options = IPTCReaderPool::writerOptions();
        options.jobs = 1;
        options.queue = 1;
        options.onHandOver = [](pid_t helper, qsizetype index) {
            if (index == 3)
                ::kill(helper, SIGSTOP);
        };
        window.setWriterOptions(options);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QTest::mouseClick(window.applyButton(), Qt::LeftButton);
        // Three photos are written and the fourth is stuck in the stopped writer.
        QTRY_COMPARE(window.progress()->value(), 3);
        QVERIFY(window.isApplying());
        QVERIFY(window.progress()->isVisible() && window.cancelButton()->isVisible());
        QCOMPARE(window.summary()->text(), QString("Writing 4 of 6 photos…"));
        // This OK answers the message reporting the cancelled write.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
        QVERIFY(!window.isApplying());
        QCOMPARE(IPTCAlert::lastInformativeText(), QString());
        QCOMPARE(IPTCAlert::takeShownMessages().last(), QString("Writing cancelled: 3 of 6 photos updated."));
        for (int i = 0; i < 6; ++i) {
            const QByteArray now = Read(shots.filePath(QString("IMG_%1.jpg").arg(i)));
            // Photos 0 to 2 have changed and 3 to 5 are byte-identical: each photo is whole in
            // either its old or its new form.
            QCOMPARE(now == before[i], i >= 3);
        }
        // Exactly six entries, hidden ones included, so writing left no extra files behind.
        QCOMPARE(QDir(shots.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 6);
        // After the cancel the window checks again and finishes.
        QVERIFY(checked.wait(20000));
    }

    // The File menu's items do what the footer's buttons do, and are on
    // and off with them.
    void menuItemsFollowTheFooter()
    {
        QAction* save = app->delegate->menuAction("&Save…");
        QAction* cartItem = app->delegate->menuAction("&Cart…");
        QVERIFY(save && cartItem);
        // The menu items use the platform's standard shortcuts.
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(app->delegate->menuAction("&Open…")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(app->delegate->menuAction("Tagwell &Help")->shortcut(), QKeySequence(QKeySequence::HelpContents));
        // At start, Save is on or off exactly as the footer's button is.
        QCOMPARE(save->isEnabled(), app->footer()->saveButton()->isEnabled());
        QVERIFY(!cartItem->isEnabled());
        app->line(IPTCFieldId::kHeadline)->setFocus();
        // Typing into the Headline edits the form, which turns Save on.
        QTest::keyClicks(app->line(IPTCFieldId::kHeadline), "x");
        QVERIFY(save->isEnabled());
        // Editing the form does not turn on Cart.
        QVERIFY(!cartItem->isEnabled());
        save->trigger();
        // The menu item opens the same save panel as the footer button; rejecting it closes the
        // panel.
        QVERIFY(app->controller()->savePanel());
        app->controller()->savePanel()->reject();
        app->footer()->saveButton()->setEnabled(false);
        // Disabling the footer button alone also disables the menu item, so the item follows the
        // button directly.
        QVERIFY(!save->isEnabled());
    }
};

TAGWELL_TEST_MAIN(IPTCRoundTripWindowTest)
#include "IPTCRoundTripWindowTest.moc"
