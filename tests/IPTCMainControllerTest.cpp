/*
 * Drives the main window's controller through an AppHarness to check opening, saving, clearing,
 * dropping and closing of presets, the Open panel and the country-code picker. Alerts never block:
 * each test queues its answers with IPTCAlert::queueAnswer before the action, then reads the
 * recorded texts with takeShownMessages or lastInformativeText. cleanup checks that every queued
 * answer was used. init gives each test a fresh temporary directory, a ~/Documents folder and a
 * new harness, so the panels open in a known place. The helpers dropOnForm and save replay a drag
 * onto the form and a Save through its panel, checking the panel's settings on the way.
 */
#include <QtTest>

#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTableWidget>

#include "AppHarness.h"
#include "IPTCAboutWindowController.h"
#include "IPTCEditDocumentView.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCISOSelectWindowController.h"
#include "IPTCMessages.h"
#include "IPTCOpenPanel.h"
#include "IPTCPresetFile.h"
#include "IPTCSavePanel.h"
#include "IPTCTextField.h"
#include "IPTCTextViewController.h"
#include "IPTCUIObject.h"
#include "MetadataFiles.h"

#include <QClipboard>
#include <QPlainTextEdit>

#include <cstdio>

namespace {
// Named ids for the headline and caption fields. Elsewhere the tests use the raw number 2002,
// which the save refusal in aForbiddenCharacterNeverReachesAPreset shows to be the headline.
constexpr int IPTCFieldIdHeadline = IPTCFieldId::kHeadline;
constexpr int IPTCFieldIdCaption = IPTCFieldId::kCaption;
} // namespace

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The alert text expected for every open that fails, filled in with the full path through arg.
const char kCannotRead[] = "Cannot read '%1.'";

// The caller owns the returned QMimeData; dropOnForm holds it in a unique_ptr so it outlives both
// events that point to it.
QMimeData* FileDrag(const QString& path)
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// Gives empty bytes when the file cannot be opened, so a missing file never compares equal to
// "keep me".
QByteArray TempFileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class IPTCMainControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> app;
    // Recreated in init for each test; QTemporaryDir deletes the folder and its contents when it
    // is replaced or destroyed.
    std::unique_ptr<QTemporaryDir> dir;

    // A drag that enters the form (and leaves it again when asked) and is
    // dropped; true when the form took the drop.
    bool dropOnForm(const QString& path, bool leaveFirst = false)
    {
        // Drag events go straight to the edit view's viewport, the widget that receives drops.
        QWidget* viewport = app->controller()->editView()->viewport();
        std::unique_ptr<QMimeData> data(FileDrag(path));
        // The enter event comes first, as in a real drag. With leaveFirst set, a leave is sent in
        // between, so the drop follows a drag that has already left the form.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        if (leaveFirst) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
        }
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // Whether the form took the drop is read from the drop event after it has been delivered;
        // the tests expect a refusal for wrong names and while a modal window is up.
        return drop.isAccepted();
    }

    void save(const QString& path)
    {
        // saveXMPInfo only opens the panel. The checks that follow require a window-modal,
        // read-only panel with an XMP-only name filter.
        app->controller()->saveXMPInfo();
        IPTCSavePanel* panel = app->controller()->savePanel();
        QVERIFY(panel);
        QCOMPARE(panel->windowModality(), Qt::WindowModal);
        QVERIFY(panel->testOption(QFileDialog::ReadOnly));
        QCOMPARE(panel->nameFilters(), QStringList{"XMP files (*.xmp *.XMP)"});
        // The panel starts in ~/Documents until a file has been opened, and afterwards in the
        // folder of the open file.
        const QString start = app->controller()->openFilePath().isEmpty()
                                  ? QDir::homePath() + "/Documents"
                                  : QFileInfo(app->controller()->openFilePath()).path();
        QCOMPARE(panel->directory().absolutePath(), start);
        panel->selectFile(path);
        // QFileDialog keeps accept protected, so the call goes through QDialog's public interface.
        // It still dispatches to the panel's own override and runs the same checks as pressing
        // Save.
        static_cast<QDialog*>(panel)->accept();
    }

private slots:
    void init()
    {
        // The directory is made before the harness, and ~/Documents is created so the first panel
        // of each test opens there.
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(QDir::homePath() + "/Documents");
        app = std::make_unique<AppHarness>();
    }

    void cleanup()
    {
        // An answer left in the queue means a test expected an alert that never came.
        app.reset();
        QCOMPARE(IPTCAlert::pendingAnswers(), 0);
        // Clears the recorded alert texts so the next test starts with an empty list.
        IPTCAlert::takeShownMessages();
    }

    void openAnsweredBothWays()
    {
        IPTCMainController* c = app->controller();
        const QString path = WriteTextFile(*dir, "Studio.xmp", PresetDocument("From the file"));
        // Cancel refuses the replace question: nothing is loaded and lastOpenFileDir stays empty.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        c->openXMPFile(path);
        QCOMPARE(c->lastOpenFileDir(), QString());
        QCOMPARE(app->line(2002)->text(), QString());

        app->line(2049)->setFocus();
        QTest::keyClicks(app->line(2049), "typed");
        // With OK the file is loaded and replaces the typed text.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(path);
        QCOMPARE(IPTCAlert::takeShownMessages().last(),
                 QString("Your edits will be replaced.\r\nText that is too long may be cut off.\r\n\r\nNote:\r\n"
                         "Only IPTC metadata that Tagwell can work with will be loaded."));
        QCOMPARE(app->line(2002)->text(), QString("From the file"));
        QCOMPARE(app->line(2049)->text(), QString()); // refilled: fields the file lacks are emptied
        QCOMPARE(c->currentFocusId(), 2049); // filling the multi-line fields made none of them current
        QCOMPARE(c->openFilePath(), path);
        QCOMPARE(c->lastOpenFileDir(), dir->path());
        // The title is the file name followed by the program's suffix.
        QCOMPARE(app->window()->windowTitle(), QString("Studio.xmp-Tagwell"));
        // A freshly opened preset counts as unedited: Cart is on and Save is off until something
        // changes.
        QVERIFY(!c->editFlag());
        QVERIFY(app->footer()->cartButton()->isEnabled());
        QVERIFY(!app->footer()->saveButton()->isEnabled());
        QVERIFY(c->IsEditing());
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("padding");
        QTest::addColumn<QString>("cause");
        // padding is either a byte count or a marker. 53249 is one byte over the limit named in
        // the cause. -1, -3 and -4 pick other contents below, and -2 writes nothing, so the file
        // is missing.
        QTest::newRow("too large") << "big.xmp" << 53249 << "A preset file holds at most 53,248 bytes; this one has ";
        QTest::newRow("not xmp") << "notes.xmp" << -1 << "It is not an XMP document.";
        QTest::newRow("missing") << "missing.xmp" << -2 << "No such file or directory.";
        // Dropped from a card: read in the reader helper, they cost an alert.
        QTest::newRow("a clip named as a photo") << "IMG_0001.JPG" << -3 << "It is not a photo Tagwell can read.";
        QTest::newRow("a TIFF claiming 1 GiB") << "big.png" << -4 << "Its XMP packet is larger than 2 MiB.";
    }

    void openFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, padding);
        IPTCMainController* c = app->controller();
        const QString good = WriteTextFile(*dir, "good.xmp", PresetDocument("Kept"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(good);
        QString path = dir->filePath(name);
        if (padding == -1)
            WriteTextFile(*dir, name, "plain text");
        else if (padding == -3)
            WriteTextFile(*dir, name,
                          QByteArray("\0\0\0\x18"
                                     "ftypqt  \0\0\0\0qt  ",
                                     20) +
                              QByteArray(300, '\xFF'));
        else if (padding == -4)
            QVERIFY(QFile::resize(
                WriteTextFile(*dir, name, QByteArray("II*\0\x08\0\0\0\x01\0\xBC\x02\x07\0\0\0\0\x40\x40\0\0\0", 22)),
                qint64(1) << 30));
        else if (padding > 0)
            WriteTextFile(*dir, name, PresetDocument("Big") + QByteArray(padding, ' ').left(padding - 200));
        // Older messages are dropped so that last() below is the failure alert.
        IPTCAlert::takeShownMessages();
        // Two answers are queued and cleanup requires both to be used; the failure alert is the
        // last one shown.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(path);
        QCOMPARE(IPTCAlert::takeShownMessages().last(), QString(kCannotRead).arg(path));
        QFETCH(QString, cause);
        QVERIFY2(IPTCAlert::lastInformativeText().startsWith(cause), qPrintable(IPTCAlert::lastInformativeText()));
        // A failed open keeps the form, the title and the folder from the last good open. It
        // clears openFilePath, and lastOpenFileDir moves to the folder that was tried.
        QCOMPARE(c->openFilePath(), QString());
        QCOMPARE(c->lastOpenFileDir(), dir->path());
        QCOMPARE(app->line(2002)->text(), QString("Kept"));
        QCOMPARE(app->window()->windowTitle(), QString("good.xmp-Tagwell"));
    }

    void titleOfLongNames()
    {
        // Names of 100 and 101 characters (96 or 97 letters plus ".xmp"). Only the longer one is
        // shortened: its first 97 characters plus "..." make a title part of 100.
        const QString name100 = QString(96, 'a') + ".xmp";
        const QString name101 = QString(97, 'b') + ".xmp";
        for (const QString& name : {name100, name101}) {
            const QString path = WriteTextFile(*dir, name, PresetDocument("T"));
            IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
            app->controller()->openXMPFile(path);
        }
        QCOMPARE(app->window()->windowTitle(), QString(97, 'b') + "...-Tagwell");
    }

    void saveWritesThePreset()
    {
        IPTCMainController* c = app->controller();
        app->line(2049)->setFocus();
        QTest::keyClicks(app->line(2049), "Studio");
        QTest::keyClicks(app->line(2003), "sky, sea");
        bool cartShown = false;
        // Runs when the cart window shows after the save. It records that the window is not in
        // export mode and offers the saved name, then closes it.
        WithNextModal<IPTCExportFileCartWindowController>([&](IPTCExportFileCartWindowController* cart) {
            cartShown = !cart->exportFlag() && cart->textField()->text() == "Studio.xmp";
            cart->close();
        });
        // The name is typed as "Studio.XMP" but written as "Studio.xmp", which the next lines look
        // for.
        save(dir->filePath("Studio.XMP"));
        QVERIFY(cartShown);
        const QString written = dir->filePath("Studio.xmp");
        QVERIFY(QFile::exists(written));
        QVERIFY(!c->savePanel());
        QCOMPARE(c->openFilePath(), written);
        // Compared against the written file path exactly as returned.
        QCOMPARE(c->lastOpenFileDir(), written);
        QCOMPARE(app->window()->windowTitle(), QString("Tagwell")); // saving keeps the title
        QVERIFY(!c->editFlag());
        QVERIFY(app->footer()->cartButton()->isEnabled());
        QVERIFY(!app->footer()->saveButton()->isEnabled());

        // Opened again: the same fields.
        app->line(2049)->setStringValue("changed");
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(written);
        QCOMPARE(app->line(2049)->text(), QString("Studio"));
        QCOMPARE(app->line(2003)->text(), QString("sky, sea"));
    }

    void saveRefusals()
    {
        IPTCMainController* c = app->controller();
        // "Café" is not US-ASCII in the preset name, so the save is refused before any panel
        // opens.
        app->field(2049)->setString(QString::fromUtf8("Caf\u00e9"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->saveXMPInfo();
        QVERIFY(!c->savePanel());
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"Unable to save the file. Only US-ASCII characters are allowed in Preset Name."});

        app->field(2049)->setString("Fine");
        app->line(2003)->setFocus();
        QTest::keyClicks(app->line(2003), "x");
        // A folder below the generic data location; saving anywhere inside it is refused and
        // nothing is written.
        const QString cart = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             "/Vexa/TagwellData/007/sub";
        QDir().mkpath(cart);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        save(cart + "/p.xmp");
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"Unable to save the file. Saving in this location is not allowed."});
        QVERIFY(!QFile::exists(cart + "/p.xmp"));
        QVERIFY(c->editFlag());

        // A folder stands where the preset would be written.
        QDir(dir->path()).mkdir("taken.xmp");
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        save(dir->filePath("taken.XMP"));
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{"Unable to save the file."});
        QVERIFY(c->editFlag());
        QCOMPARE(c->openFilePath(), QString());

        // Cancelling the panel shows no alert and leaves no panel behind.
        c->saveXMPInfo();
        c->savePanel()->reject();
        QVERIFY(!c->savePanel());
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList());

        // No save in progress any more: a drop opens.
        const QString path = WriteTextFile(*dir, "after.xmp", PresetDocument("Dropped"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QVERIFY(dropOnForm(path));
        QTRY_COMPARE(app->line(2002)->text(), QString("Dropped"));
    }

    // One rule for what a field may hold: a character XML forbids, pasted
    // into a line or a multi-line field, stays out of it, and a save of
    // such a text is refused as the command line refuses it.
    void aForbiddenCharacterNeverReachesAPreset()
    {
        // The clipboard text holds the control character 0x07, which XML does not allow; both
        // field kinds must drop it on paste.
        QGuiApplication::clipboard()->setText(QString("bell") + QChar(0x07) + "here");
        IPTCTextField* headline = app->line(IPTCFieldIdHeadline);
        headline->setFocus();
        QTest::keyClick(headline, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(headline->text(), QString("bellhere"));
        QPlainTextEdit* caption = app->field(IPTCFieldIdCaption)->textViewController()->textView();
        caption->setFocus();
        QTest::keyClick(caption, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(caption->toPlainText(), QString("bellhere"));

        // The file-level save applies the same rule directly: it refuses, names the field with its
        // id, and writes no file.
        const IPTCResult saved = IPTCPresetFile::save({{IPTCFieldIdHeadline, QString("bell") + QChar(0x07) + "here"}},
                                                      dir->filePath("bell.xmp"));
        QVERIFY(!saved.ok());
        QCOMPARE(saved.text(),
                 QString("Unable to save the file. Headline (2002) holds a character that XML does not allow."));
        QVERIFY(!QFileInfo::exists(dir->filePath("bell.xmp")));
    }

    // A dropped file whose name is not UTF-8 is read by its own bytes.
    void aDroppedNameThatIsNotUtf8()
    {
        // The name is built from raw bytes with a lone 0xE9, which is not valid UTF-8. It is
        // written with fopen so that Qt's file-name conversion plays no part.
        const QByteArray raw = QFile::encodeName(dir->path()) + "/caf\xE9.xmp";
        FILE* file = std::fopen(raw.constData(), "wb");
        QVERIFY(file);
        const QByteArray content = PresetDocument("Caf\u00e9");
        std::fwrite(content.constData(), 1, size_t(content.size()), file);
        std::fclose(file);
        QWidget* viewport = app->controller()->editView()->viewport();
        QMimeData data;
        // The URL is percent-encoded from the raw bytes, keeping the slashes, so the 0xE9 byte
        // reaches the drop handler unchanged.
        data.setUrls({QUrl::fromEncoded("file://" + raw.toPercentEncoding("/"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(app->line(IPTCFieldIdHeadline)->text(), QString("Caf\u00e9"));
        // An empty informative text means no failure alert was shown.
        QCOMPARE(IPTCAlert::lastInformativeText(), QString());
    }

    // The panels give names as Qt shows them (a byte that is not UTF-8 as
    // U+FFFD); what is opened and saved is the name on disk.
    void panelsKeepNamesThatAreNotUtf8()
    {
        const QByteArray raw = QFile::encodeName(dir->path()) + "/caf\xE9.xmp";
        FILE* file = std::fopen(raw.constData(), "wb");
        QVERIFY(file);
        const QByteArray content = PresetDocument("Panel caf\u00e9");
        std::fwrite(content.constData(), 1, size_t(content.size()), file);
        std::fclose(file);

        IPTCFooterView* footer = app->footer();
        footer->loadButtonClick();
        QFileDialog* panel = footer->openPanel();
        QVERIFY(panel);
        panel->setDirectory(dir->path());
        // decodeName turns the 0xE9 byte into U+FFFD, which is how the panel hands the name back.
        panel->selectFile(QFile::decodeName(raw));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        static_cast<QDialog*>(panel)->accept();
        QTRY_COMPARE(app->line(IPTCFieldIdHeadline)->text(), QString("Panel caf\u00e9"));
        QCOMPARE(IPTCAlert::lastInformativeText(), QString());

        // The only alert so far is the question about replacing the edits.
        QCOMPARE(IPTCAlert::takeShownMessages().size(), 1); // edits will be replaced

        // Saved over it: the question names it, and the name on disk is
        // the one replaced.
        app->line(IPTCFieldIdHeadline)->setStringValue("Saved again");
        IPTCMainController* c = app->controller();
        c->saveXMPInfo();
        IPTCSavePanel* save = c->savePanel();
        QVERIFY(save);
        save->setDirectory(dir->path());
        save->selectFile(QFile::decodeName(raw));
        // Replace answers the overwrite question, and the cart window that follows a save is
        // closed at once.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Replace);
        WithNextModal<IPTCExportFileCartWindowController>(
            [](IPTCExportFileCartWindowController* cart) { cart->close(); });
        static_cast<QDialog*>(save)->accept();
        // The question shows the decoded name with U+FFFD.
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{IPTCMessages::replaceQuestion("caf\uFFFD.xmp")});
        // openFilePath encodes back to the original bytes, and the folder still holds that single
        // entry, so nothing was written under a decoded name.
        QCOMPARE(IPTCFileName::encode(c->openFilePath()), raw);
        QCOMPARE(IPTCFileName::entries(QFile::encodeName(dir->path())), QList<QByteArray>{"caf\xE9.xmp"});
        FILE* again = std::fopen(raw.constData(), "rb");
        QVERIFY(again);
        char buffer[8192] = {};
        const size_t got = std::fread(buffer, 1, sizeof buffer, again);
        std::fclose(again);
        QVERIFY(QByteArray(buffer, qsizetype(got)).contains("Saved again"));
    }

    void clearAnsweredBothWays()
    {
        IPTCMainController* c = app->controller();
        const QString path = WriteTextFile(*dir, "c.xmp", PresetDocument("Clear me"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(path);
        // Cancel keeps the loaded text.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        c->clearUIInfo();
        QCOMPARE(app->line(2002)->text(), QString("Clear me"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->clearUIInfo();
        QCOMPARE(IPTCAlert::takeShownMessages().last(),
                 QString("Your edits will be discarded. Do you want to continue?"));
        QCOMPARE(app->line(2002)->text(), QString());
        QCOMPARE(app->window()->windowTitle(), QString("Tagwell"));
        QCOMPARE(c->openFilePath(), QString());
        // After Clear the form counts as edited: Save is on, Cart is off and IsEditing is false.
        QVERIFY(c->editFlag());
        QVERIFY(!app->footer()->cartButton()->isEnabled());
        QVERIFY(app->footer()->saveButton()->isEnabled());
        QVERIFY(!c->IsEditing());

        // The flag set by Clear makes closing ask.
        IPTCAlert::queueAnswer(IPTCAlert::Button::No);
        QVERIFY(!app->window()->close());
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"Your changes will not be saved. Do you want to exit the application?"});
        IPTCAlert::queueAnswer(IPTCAlert::Button::Yes);
        QVERIFY(app->window()->close());
    }

    void closingWithoutEditsDoesNotAsk()
    {
        // With nothing edited, closing asks nothing.
        QVERIFY(app->window()->close());
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList());
    }

    void quitQuestion()
    {
        app->line(2002)->setFocus();
        QTest::keyClicks(app->line(2002), "unsaved");
        // No cancels the quit: the window stays visible and the typed text survives.
        IPTCAlert::queueAnswer(IPTCAlert::Button::No);
        app->delegate->clickQuit();
        QVERIFY(app->window()->isVisible());
        QCOMPARE(app->line(2002)->text(), QString("unsaved"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::Yes);
        app->delegate->clickQuit();
        QVERIFY(!app->window()->isVisible());
        // Two questions in total, one per quit attempt.
        QCOMPARE(IPTCAlert::takeShownMessages().size(), 2); // the window's own question is not asked again
    }

    void realMessageBoxButtons()
    {
        // The real alert: its buttons in order, Escape answers "NO".
        app->line(2002)->setFocus();
        QTest::keyClicks(app->line(2002), "x");
        QTimer::singleShot(0, qApp, [] {});
        QStringList seen;
        // Answers the real message box by its "NO" button, after the lambda has read its buttons
        // and texts.
        AnswerNextMessageBox("NO", [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QAbstractButton* button : box->buttons())
                seen << button->text();
            seen << box->text() << box->informativeText() << box->defaultButton()->text()
                 << box->escapeButton()->text();
        });
        QVERIFY(!app->window()->close());
        // The expected order is YES then NO, with YES as the default, NO as the Escape answer, and
        // an empty informative text.
        QCOMPARE(seen, QStringList({"YES", "NO", "Your changes will not be saved. Do you want to exit the application?",
                                    "", "YES", "NO"}));
    }

    void drops()
    {
        IPTCMainController* c = app->controller();
        // Only the ".XMP" spelling is accepted by a drop; ".Xmp" and a TIFF are refused.
        const QString preset = WriteTextFile(*dir, "drop.XMP", PresetDocument("Dropped"));
        const QString odd = WriteTextFile(*dir, "drop.Xmp", PresetDocument("Odd"));
        const QString tiff = WriteTextFile(*dir, "photo.tif", "II*");

        QVERIFY(!dropOnForm(odd));
        QVERIFY(!dropOnForm(tiff));
        QVERIFY(!dropOnForm(preset, true)); // dragged in and out again
        QCoreApplication::processEvents();
        // Refused drops show no alert.
        QCOMPARE(IPTCAlert::shownMessages(), QStringList());

        // While the save panel is up.
        c->saveXMPInfo();
        QVERIFY(!dropOnForm(preset));
        c->savePanel()->reject();

        // While the About window is up.
        bool refused = false;
        // Runs once the About window's event loop is going, so the drop is tried while it is
        // modal; accept ends that loop.
        QTimer::singleShot(0, qApp, [&] {
            auto* about = qobject_cast<IPTCAboutWindowController*>(QApplication::activeModalWidget());
            QVERIFY(about);
            refused = !dropOnForm(preset);
            about->accept();
        });
        app->delegate->openAbout();
        QVERIFY(refused);
        QCoreApplication::processEvents();
        QCOMPARE(app->line(2002)->text(), QString());

        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        QVERIFY(dropOnForm(preset));
        // The drop returns before the file is read; the open happens later in the event loop,
        // which QTRY_COMPARE waits for.
        QCOMPARE(app->line(2002)->text(), QString()); // opened after the drop has ended
        QTRY_COMPARE(app->line(2002)->text(), QString("Dropped"));
    }

    void openPanelOfTheFooter()
    {
        IPTCFooterView* footer = app->footer();
        const QString path = WriteTextFile(*dir, "panel.xmp", PresetDocument("Chosen"));
        footer->loadButtonClick();
        QFileDialog* panel = footer->openPanel();
        QVERIFY(panel);
        // The first Open panel starts in ~/Documents, and the next one in the folder of the file
        // last opened.
        QCOMPARE(panel->directory().absolutePath(), QDir::homePath() + "/Documents");
        QCOMPARE(panel->nameFilters(), QStringList{"XMP files (*.xmp *.XMP)"});
        // checkModalWindow reports the panel while it is up and reports nothing once it has been
        // rejected.
        QVERIFY(app->controller()->checkModalWindow());
        panel->selectFile(path);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        static_cast<QDialog*>(panel)->accept();
        QVERIFY(!footer->openPanel());
        QTRY_COMPARE(app->line(2002)->text(), QString("Chosen"));

        footer->loadButtonClick();
        QCOMPARE(footer->openPanel()->directory().absolutePath(), dir->path());
        footer->openPanel()->reject();
        QVERIFY(!app->controller()->checkModalWindow());
    }

    // Saving writes the chosen name with ".xmp": the question is asked
    // about that file, whatever was typed, and nothing is replaced unasked.
    void saveAsksBeforeReplacingTheFileReallyWritten_data()
    {
        // Each row pairs a file already on disk with the name typed in the panel. The typed name's
        // extension is replaced, so "shoot.txt" is written as "shoot.xmp" and "raw1.CR2" as
        // "raw1.xmp".
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::newRow("no extension") << "shoot.xmp"
                                      << "shoot";
        QTest::newRow("other extension") << "shoot.xmp"
                                         << "shoot.txt";
        QTest::newRow("capital extension") << "shoot.xmp"
                                           << "shoot.XMP";
        QTest::newRow("raw beside its sidecar") << "raw1.xmp"
                                                << "raw1.CR2";
    }

    void saveAsksBeforeReplacingTheFileReallyWritten()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        IPTCMainController* c = app->controller();
        const QString target = WriteTextFile(*dir, existing, "keep me");
        app->line(2049)->setFocus();
        QTest::keyClicks(app->line(2049), "New");

        // Cancel leaves the existing file untouched and the panel open.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        save(dir->filePath(typed));
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{QString("%1 already exists.\nDo you want to replace it?").arg(existing)});
        QVERIFY(c->savePanel()); // still up: the user may choose another name
        QCOMPARE(TempFileText(target), QByteArray("keep me"));
        c->savePanel()->reject();

        // Replace overwrites the existing file, and that file becomes the open preset.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Replace);
        WithNextModal<IPTCExportFileCartWindowController>(
            [](IPTCExportFileCartWindowController* cart) { cart->close(); });
        save(dir->filePath(typed));
        QVERIFY(TempFileText(target).contains("New"));
        QCOMPARE(c->openFilePath(), target);
    }

    // After a photo or a sidecar the form holds values but no preset: as
    // after an edit, Save is on and Cart off until they are saved.
    void aPhotoIsNotAPreset_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("JPEG") << "photo.jpg";
        QTest::newRow("raw") << "photo.dng";
        QTest::newRow("sidecar of another spelling") << "photo.Xmp";
    }

    void aPhotoIsNotAPreset()
    {
        QFETCH(QString, name);
        IPTCMainController* c = app->controller();
        // The same XMP packet goes into a JPEG, a TIFF-based raw, or a bare file whose extension
        // is spelled ".Xmp".
        const std::string packet = XmpDocument("<photoshop:Headline>From the photo</photoshop:Headline>");
        QByteArray content = QByteArray::fromStdString(packet);
        if (name.endsWith(".jpg"))
            content = QByteArray::fromStdString(JpegWithXmp(packet));
        else if (name.endsWith(".dng"))
            content = QByteArray::fromStdString(TiffBuilder::WithPacket(packet).Build());
        const QString path = WriteTextFile(*dir, name, content);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        c->openXMPFile(path);
        QCOMPARE(app->line(2002)->text(), QString("From the photo"));
        // Values loaded from a photo leave no open preset, so the form counts as edited.
        QCOMPARE(c->openFilePath(), QString());
        QVERIFY(c->editFlag());
        QVERIFY(app->footer()->saveButton()->isEnabled());
        QVERIFY(!app->footer()->cartButton()->isEnabled());
    }

    // Why a file cannot be read goes into the alert's informative text.
    void openFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        // 61440 spaces; the message groups the count with a comma.
        QTest::newRow("60 KB sidecar") << "big.xmp"
                                       << "A preset file holds at most 53,248 bytes; this one has 61,440.";
        QTest::newRow("pipe") << "pipe.xmp"
                              << "It is not a regular file.";
        QTest::newRow("missing") << "missing.xmp"
                                 << "No such file or directory.";
        QTest::newRow("control characters") << "controls.dng"
                                            << "Its XMP holds characters that XML does not allow.";
    }

    void openFailuresSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        const QString path = dir->filePath(name);
        if (name == "big.xmp")
            WriteTextFile(*dir, name, QByteArray(61440, ' '));
        else if (name == "pipe.xmp")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (name == "controls.dng")
            WriteTextFile(*dir, name,
                          QByteArray::fromStdString(TiffBuilder::WithPacket(XmpDocument("<dc:x>\x01</dc:x>")).Build()));
        // "kept" is placed beforehand so the test can show that a failed open leaves the field
        // alone.
        app->line(2002)->setText("kept");
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        app->controller()->openXMPFile(path); // returns: a pipe does not block it
        QCOMPARE(IPTCAlert::takeShownMessages().last(), QString(kCannotRead).arg(path));
        QVERIFY2(IPTCAlert::lastInformativeText().startsWith(cause), qPrintable(IPTCAlert::lastInformativeText()));
        QCOMPARE(app->line(2002)->text(), QString("kept"));
    }

    // A name that looks like markup is shown as the characters it has.
    void namesAreShownAsPlainText()
    {
        // The name contains markup tags, and the file does not exist.
        const QString path = dir->filePath("<font color=red size=6>Your card is damaged</font>.xmp");
        QString shownText, informative;
        Qt::TextFormat format = Qt::RichText, informativeFormat = Qt::RichText;
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        AnswerNextMessageBox("OK", [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Qt's own object names for the main and informative labels of a QMessageBox.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            auto* detail = box->findChild<QLabel*>("qt_msgbox_informativelabel");
            shownText = label->text();
            format = label->textFormat();
            informative = detail ? detail->text() : QString();
            // If there is no informative label, the format stays RichText and the comparison below
            // fails.
            informativeFormat = detail ? detail->textFormat() : Qt::RichText;
        });
        app->controller()->openXMPFile(path);
        QCOMPARE(shownText, QString(kCannotRead).arg(path));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(informative, QString("No such file or directory."));
        QCOMPARE(informativeFormat, Qt::PlainText);
    }

    void saveFailureSaysWhy()
    {
        QDir(dir->path()).mkdir("taken.xmp");
        app->line(2049)->setFocus();
        QTest::keyClicks(app->line(2049), "x");
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        save(dir->filePath("taken.XMP"));
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{"Unable to save the file."});
        QCOMPARE(IPTCAlert::lastInformativeText(), QString("Is a directory."));
    }

    // Only names ending in ".xmp" or ".XMP" can be chosen in the Open panel;
    // with no ~/Documents it starts in the home folder.
    void openPanelTakesOnlyPresets()
    {
        // ~/Documents is removed so the panel must fall back to the home folder; it is recreated
        // at the end, and init makes it again before every test in any case.
        QDir(QDir::homePath() + "/Documents").removeRecursively();
        IPTCFooterView* footer = app->footer();
        WriteTextFile(*dir, "a.xmp", PresetDocument("a"));
        WriteTextFile(*dir, "b.XMP", PresetDocument("b"));
        WriteTextFile(*dir, "c.Xmp", PresetDocument("c"));
        const QString notes = WriteTextFile(*dir, "notes.txt", "text");
        const QString photo = WriteTextFile(*dir, "photo.jpg", "jpeg");
        footer->loadButtonClick();
        auto* panel = qobject_cast<IPTCOpenPanel*>(footer->openPanel());
        QVERIFY(panel);
        QCOMPARE(panel->directory().absolutePath(), QDir::homePath());
        panel->setDirectory(dir->path());
        // QFileSystemModel fills in the background, so the test waits until the folder has rows.
        QTRY_VERIFY(panel->findChild<QFileSystemModel*>() &&
                    panel->findChild<QFileSystemModel*>()->rowCount(
                        panel->findChild<QFileSystemModel*>()->index(dir->path())) > 0);
        QFileSystemModel* model = panel->findChild<QFileSystemModel*>();
        QStringList listed;
        const QModelIndex folder = model->index(dir->path());
        for (int row = 0; row < model->rowCount(folder); ++row) {
            const QModelIndex index = model->index(row, 0, folder);
            // Files the filter hides stay in the model but are disabled.
            if (model->flags(index) & Qt::ItemIsEnabled)
                listed << model->fileName(index);
        }
        listed.sort();
        // c.Xmp, notes.txt and photo.jpg stay in the model but are disabled.
        QCOMPARE(listed, (QStringList{"a.xmp", "b.XMP"}));
        // Typing a path the filter hides and accepting is refused, and the panel stays up.
        for (const QString& typed : {notes, photo}) {
            panel->selectFile(typed);
            static_cast<QDialog*>(panel)->accept();
            QCOMPARE(footer->openPanel(), panel); // refused: still up
        }
        panel->reject();
        QDir().mkpath(QDir::homePath() + "/Documents");
    }

    // A double-click chooses a country; typing finds one by a word inside
    // its name too.
    void pickerComforts()
    {
        // runModel blocks in its own loop, so the checks run from a zero-delay timer inside it.
        IPTCISOSelectWindowController picker;
        picker.setSelectedCode("FRA");
        QString chosen;
        QTimer::singleShot(0, &picker, [&] {
            QTableWidget* table = picker.itemTableView();
            // findCountry matches a word inside a name ("Korea"), matches without regard to case
            // ("viet"), finds "Germ" at Germany, and returns -1 for no match.
            const int korea = picker.findCountry("Korea");
            QVERIFY(korea >= 0);
            QVERIFY(picker.countryNameListArray()[korea].contains("Korea"));
            const int viet = picker.findCountry("viet");
            QVERIFY(picker.countryNameListArray()[viet].startsWith("Viet"));
            QCOMPARE(picker.findCountry("Germ"), int(picker.countryNameListArray().indexOf("Germany")));
            QCOMPARE(picker.findCountry("zzz"), -1);
            table->setFocus();
            // Typing into the table selects the matching row.
            QTest::keyClicks(table, "Korea");
            QCOMPARE(table->selectedItems().value(0)->row(), korea);
            QTableWidgetItem* item = table->item(int(picker.countryNameListArray().indexOf("Japan")), 0);
            table->scrollToItem(item);
            const QPoint at = table->visualItemRect(item).center();
            // A double-click on Japan ends the picker with a positive result and the code JPN.
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        });
        QVERIFY(picker.runModel());
        QCOMPARE(picker.selectedCode(), QString("JPN"));
    }

    void countryCodePicker_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QString>("result");
        // preselected is the text of the row selected when the picker opens. "(none)" is shown for
        // a two-letter, unknown or empty code, and OK then writes an empty code.
        QTest::newRow("JPN") << "JPN"
                             << ""
                             << "OK"
                             << "Japan"
                             << "JPN";
        QTest::newRow("two letters") << "JP"
                                     << ""
                                     << "OK"
                                     << "(none)"
                                     << "";
        QTest::newRow("unknown") << "XYZ"
                                 << ""
                                 << "OK"
                                 << "(none)"
                                 << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "OK"
                               << "(none)"
                               << "";
        QTest::newRow("Germany") << "FRA"
                                 << "Germany"
                                 << "OK"
                                 << "France"
                                 << "DEU";
        // Cancel and the close box both leave the field's code as it was.
        QTest::newRow("cancel") << "FRA"
                                << "Germany"
                                << "Cancel"
                                << "France"
                                << "FRA";
        QTest::newRow("close box") << "FRA"
                                   << "Germany"
                                   << "close"
                                   << "France"
                                   << "FRA";
    }

    void countryCodePicker()
    {
        QFETCH(QString, current);
        QFETCH(QString, choose);
        QFETCH(QString, button);
        QFETCH(QString, preselected);
        QFETCH(QString, result);
        app->field(2027)->setString(current);
        QString selectedName, shownCode;
        int rows = 0;
        QTimer::singleShot(0, qApp, [&] {
            // The picker is found as the active modal widget, because the timer fires inside its
            // loop.
            auto* picker = qobject_cast<IPTCISOSelectWindowController*>(QApplication::activeModalWidget());
            QVERIFY(picker);
            QTableWidget* table = picker->itemTableView();
            rows = table->rowCount();
            selectedName = table->selectedItems().value(0)->text();
            if (!choose.isEmpty())
                table->selectRow(int(picker->countryNameListArray().indexOf(choose)));
            shownCode = picker->textField()->text();
            if (button == "close")
                picker->close();
            else
                picker->findChild<QPushButton*>(button == "OK" ? "okButton" : "cancelButton")->click();
        });
        // The button named "CountryISOCode" in the document view opens the picker modally; the
        // timer above acts inside it.
        app->controller()->editView()->documentView()->findChild<QPushButton*>("CountryISOCode")->click();
        // The picker's table is expected to hold 250 rows.
        QCOMPARE(rows, 250);
        QCOMPARE(selectedName, preselected);
        if (choose == "Germany")
            QCOMPARE(shownCode, QString("DEU"));
        QCOMPARE(app->field(2027)->string(), result);
        // Changing the code through the picker leaves the edit flag unset.
        QVERIFY(!app->controller()->editFlag()); // the picker does not mark an edit
    }
};

TAGWELL_TEST_MAIN(IPTCMainControllerTest)
#include "IPTCMainControllerTest.moc"
