/*
 * Runs the cart window and its model inside a full application built by AppHarness, with a preset
 * already open in the editor. inCartWindow registers a callback for the next modal cart window and
 * opens that window through the controller; the callback drives selection, buttons or keys, and
 * the assertions after it returns check the slot folders and the editor's state. IPTCAlert answers
 * are queued before each step that raises an alert, and the shown messages are collected, so a
 * test can compare them and cleanup can require that no queued answer went unused. The export
 * tests load a volume list from a hand-written mount table and follow the chain from footer to
 * cart window to volume window.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "AppHarness.h"
#include "CartFixture.h"
#include "IPTCCart.h"
#include "IPTCCartModel.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCExportWindowController.h"
#include "IPTCVolumeList.h"
#include "SysfsTree.h"

using CartWindow = IPTCExportFileCartWindowController;

class IPTCCartWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;
    // Reset first in cleanup, before the check on unused answers.
    std::unique_ptr<AppHarness> app;
    // Path of the preset that init opens in the editor; the Copy button stages this file.
    QString editorFile;

    // Reads a cell's display text through the view's own model, so the tests see what the table
    // shows, staged rows included.
    QString cell(CartWindow* window, int row, int column)
    {
        return window->tableView()->model()->index(row, column).data().toString();
    }

    // Opens the cart window, lets the action work in it, and waits for it to close.
    void inCartWindow(bool exportMode, std::function<void(CartWindow*)> action)
    {
        // Set only when the callback ran; if opening raised no modal cart window, the test fails
        // below.
        bool ran = false;
        WithNextModal<CartWindow>([&](CartWindow* window) {
            action(window);
            ran = true;
            // The action may already have closed the window through OK, Cancel or the close box;
            // otherwise it is closed here so the call below can return.
            if (window->isVisible())
                window->close();
        });
        // The flag picks export mode, where OK reads Export and the slots cannot be edited.
        app->controller()->cartXMPInfo(exportMode);
        QVERIFY(ran);
    }

private slots:
    void init()
    {
        cart = std::make_unique<CartFixture>();
        app = std::make_unique<AppHarness>();
        editorFile = cart->path("Editor.xmp");
        QFile file(editorFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PresetDocument("Editor"));
        file.close();
        // Opening a preset raises an alert, so its answer is queued beforehand; the messages are
        // then taken so each test starts with none recorded.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        app->controller()->openXMPFile(editorFile);
        IPTCAlert::takeShownMessages();
    }

    void cleanup()
    {
        // Every answer a test queued must have been consumed by an alert, and leftover messages
        // are cleared for the next test.
        app.reset();
        QCOMPARE(IPTCAlert::pendingAnswers(), 0);
        IPTCAlert::takeShownMessages();
    }

    // The window's model, under Qt's model checker: the slots, a change
    // staged row by row with the view told, and written by the commit.
    void theCartModel()
    {
        cart->putInSlot(3, "p.xmp", PresetDocument("In slot 3"));
        // The model reads through a fresh IPTCCart over the fixture's slots, and the tester checks
        // the model's consistency on every change.
        IPTCCartModel model{IPTCCart()};
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reload();
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.columnCount(), 4);
        // Slot 3's preset appears in row 2, numbered 03:.
        QCOMPARE(model.index(2, IPTCCartModel::Number).data().toString(), QString("03:"));
        QCOMPARE(model.index(2, IPTCCartModel::FileName).data().toString(), QString("p.xmp"));
        QCOMPARE(model.headerData(IPTCCartModel::TimeStamp, Qt::Horizontal).toString(), QString("Date Modified"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.stageRemoval(0)); // an empty slot: nothing to stage
        // An empty slot stages nothing and emits no dataChanged.
        QCOMPARE(changed.count(), 0);
        model.stageCopy(0, editorFile);
        QVERIFY(model.stageRemoval(2));
        // One dataChanged per staged row: first the copy to row 0, then the removal on row 2,
        // whose index is checked.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[1][0].toModelIndex().row(), 2);
        QCOMPARE(model.index(0, IPTCCartModel::FileName).data().toString(), QString("Editor.xmp"));
        QCOMPARE(model.index(2, IPTCCartModel::EditFlag).data().toString(), QString("*"));
        QCOMPARE(IPTCCart().presetName(3), QString("p.xmp")); // staged only

        QVERIFY(model.commit(editorFile).ok());
        QCOMPARE(IPTCCart().presetName(1), QString("Editor.xmp"));
        // Commit writes both rows: slot 1 takes the editor's file and slot 3 is emptied.
        QCOMPARE(IPTCCart().presetName(3), QString());
        model.reload();
        // The staged mark stays in the model until reload re-reads the slots.
        QCOMPARE(model.index(0, IPTCCartModel::EditFlag).data().toString(), QString());
    }

    // A large system font widens the date column rather than cutting it.
    void datesAreNeverCut()
    {
        // The font is doubled for the window and restored before the assertion, so a failure
        // cannot leave later tests with the large font.
        const QFont normal = QApplication::font();
        QFont large = normal;
        large.setPointSizeF(large.pointSizeF() * 2);
        QApplication::setFont(large);
        cart->putInSlot(1, "p.xmp", PresetDocument("x"));
        int width = 0, needed = 0;
        inCartWindow(false, [&](CartWindow* window) {
            width = window->tableView()->columnWidth(IPTCCartModel::TimeStamp);
            // Column 2 holds the date; its text width in the table's font is the room the column
            // needs.
            needed = QFontMetrics(window->tableView()->font()).horizontalAdvance(cell(window, 0, 2));
        });
        QApplication::setFont(normal);
        QVERIFY2(width > needed, qPrintable(QString("%1 <= %2").arg(width).arg(needed)));
    }

    void cartModeAtFirstOpening()
    {
        inCartWindow(false, [&](CartWindow* window) {
            // With no earlier selection, row 0 is selected, and the description names slot 01:.
            QCOMPARE(window->selectedRow(), 0);
            QVERIFY(window->cartButton()->isEnabled());
            QVERIFY(window->removeButton()->isEnabled());
            QCOMPARE(window->OKButton()->text(), QString("OK"));
            QCOMPARE(window->textField()->text(), QString("Editor.xmp"));
            QCOMPARE(window->labelDescription()->text(),
                     QString("For single preset models, copy the preset file to \" No. [01:] \"."));
            QCOMPARE(window->tableView()->model()->rowCount(), 20);
            QCOMPARE(cell(window, 19, 0), QString("20:"));
        });
    }

    void exportModeIsReadOnly()
    {
        inCartWindow(true, [&](CartWindow* window) {
            // Export mode renames OK and keeps Copy and Remove disabled even once a row is
            // selected.
            QCOMPARE(window->OKButton()->text(), QString("Export"));
            QVERIFY(!window->cartButton()->isEnabled());
            window->tableView()->selectRow(3);
            QCOMPARE(window->selectedRow(), 3);
            QVERIFY(!window->cartButton()->isEnabled());
            QVERIFY(!window->removeButton()->isEnabled());
        });
    }

    void copyThenCancelIsForgottenButTheRowIsRemembered()
    {
        inCartWindow(false, [&](CartWindow* window) {
            window->tableView()->selectRow(4);
            // Copy stages the editor's file in the selected row and marks column 3 with *, keeping
            // the selection.
            window->btnCopyToCartClicked();
            QCOMPARE(cell(window, 4, 1), QString("Editor.xmp"));
            QCOMPARE(cell(window, 4, 3), QString("*"));
            QCOMPARE(window->selectedRow(), 4);
            window->tableView()->selectRow(6);
            window->btnCopyToCartClicked();
            QCOMPARE(cell(window, 6, 1), QString("Editor.xmp"));
            // The staged date is the editor file's modification time.
            QCOMPARE(cell(window, 6, 2), IPTCCart::getTimestampFromFilePath(editorFile));
            window->tableView()->selectRow(4);
            // Row 4 is the last selection before Cancel, and the next opening selects it again.
            window->btnCancelClicked();
        });
        QCOMPARE(cart->slotNames(5), QStringList());
        inCartWindow(false, [&](CartWindow* window) {
            // The reopened window restores the row but not the staged copy.
            QCOMPARE(window->selectedRow(), 4);
            QCOMPARE(cell(window, 4, 1), QString());
            QCOMPARE(cell(window, 4, 3), QString());
        });
    }

    void okWritesTheStagedRows()
    {
        cart->putInSlot(2, "old.xmp", PresetDocument("old"));
        app->line(2002)->setFocus();
        QTest::keyClicks(app->line(2002), "edited");
        inCartWindow(false, [&](CartWindow* window) {
            window->tableView()->selectRow(0);
            window->btnCopyToCartClicked();
            window->tableView()->selectRow(1);
            // Remove on slot 2 blanks the row's name and marks it * like a copy.
            window->btnRemoveClicked();
            QCOMPARE(cell(window, 1, 1), QString());
            QCOMPARE(cell(window, 1, 3), QString("*"));
            window->btnOKClicked();
        });
        QCOMPARE(cart->slotNames(1), QStringList{"Editor.xmp"});
        QVERIFY(!QFileInfo::exists(IPTCCart().slotFolder(2)));
        // After OK the edit flag is cleared, Save is disabled and the cart button stays enabled.
        QVERIFY(!app->controller()->editFlag());
        QVERIFY(app->footer()->cartButton()->isEnabled());
        QVERIFY(!app->footer()->saveButton()->isEnabled());
    }

    // A preset opened from a slot, copied back into its slot and moved on
    // to another: nothing of it is lost.
    void aPresetFromASlotGoesBackIntoIt()
    {
        const QString own = cart->putInSlot(1, "studio.xmp", PresetDocument("Studio"));
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        // The editor now holds slot 1's own file, so it is both the copy source and a destination.
        app->controller()->openXMPFile(own);
        IPTCAlert::takeShownMessages();
        inCartWindow(false, [&](CartWindow* window) {
            window->tableView()->selectRow(0);
            window->btnCopyToCartClicked();
            window->tableView()->selectRow(1);
            window->btnCopyToCartClicked();
            window->btnOKClicked();
        });
        // No alert was shown, so both copies went through.
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList{});
        for (int slot : {1, 2}) {
            QFile file(IPTCCart().slotFolder(slot) + "studio.xmp");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), PresetDocument("Studio"));
        }
    }

    // A commit that fails leaves every slot as it was and tells why.
    void aFailedCommitChangesNoSlot()
    {
        cart->putInSlot(1, "one.xmp", PresetDocument("1"));
        cart->putInSlot(2, "two.xmp", PresetDocument("2"));
        inCartWindow(false, [&](CartWindow* window) {
            window->tableView()->selectRow(1);
            window->btnRemoveClicked();
            window->tableView()->selectRow(0);
            window->btnCopyToCartClicked();
            // Both rows are staged before the source vanishes, so the failure must also leave slot
            // 2's staged removal undone.
            QFile::remove(editorFile);
            // The answer for the error alert that OK raises.
            IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
            window->btnOKClicked();
        });
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"Unable to copy the preset file. The original file is not found."});
        // The alert's informative text carries the system's cause.
        QCOMPARE(IPTCAlert::lastInformativeText(), QString("No such file or directory."));
        QCOMPARE(cart->slotNames(1), QStringList{"one.xmp"});
        QCOMPARE(cart->slotNames(2), QStringList{"two.xmp"});
    }

    // Keyboard alone: arrows pick a slot, Tab leaves the table for Copy,
    // Space presses it, Tab on to OK and Return confirms.
    void theCartByKeyboard()
    {
        inCartWindow(false, [&](CartWindow* window) {
            QTableView* table = window->tableView();
            // The window is made active so the key clicks reach the widget with focus.
            QApplication::setActiveWindow(window);
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Down);
            // Two Down presses from the default row 0 select row 2, which is slot 3.
            QCOMPARE(window->selectedRow(), 2);
            QWidget* focused = table;
            // The Tab order is not assumed: at most six presses, stopping at Copy, so a wrong
            // order fails the comparison instead of looping.
            for (int i = 0; i < 6 && focused != window->cartButton(); ++i) {
                QTest::keyClick(focused, Qt::Key_Tab);
                focused = window->focusWidget();
            }
            QCOMPARE(focused, static_cast<QWidget*>(window->cartButton()));
            QTest::keyClick(focused, Qt::Key_Space);
            QCOMPARE(cell(window, 2, 1), QString("Editor.xmp"));
            // The same bounded walk, from Copy on to OK.
            for (int i = 0; i < 6 && focused != window->OKButton(); ++i) {
                QTest::keyClick(focused, Qt::Key_Tab);
                focused = window->focusWidget();
            }
            QCOMPARE(focused, static_cast<QWidget*>(window->OKButton()));
            // Return on OK commits, writing the editor's file into slot 3.
            QTest::keyClick(focused, Qt::Key_Return);
        });
        QCOMPARE(cart->slotNames(3), QStringList{"Editor.xmp"});
    }

    void theCloseBoxWritesNothingButClearsTheEditFlag()
    {
        app->line(2002)->setFocus();
        QTest::keyClicks(app->line(2002), "edited");
        QVERIFY(app->controller()->editFlag());
        inCartWindow(false, [&](CartWindow* window) {
            // Copy stages into row 0, the default selection, and the close box then discards it.
            window->btnCopyToCartClicked();
            window->close();
        });
        QCOMPARE(cart->slotNames(1), QStringList());
        // Closing still clears the edit flag and disables Save, as OK does.
        QVERIFY(!app->controller()->editFlag());
        QVERIFY(!app->footer()->saveButton()->isEnabled());
    }

    void theFileNameColumnSettles()
    {
        // A name of 204 characters, far wider than the column's minimum.
        const QString longName = QString(200, 'w') + ".xmp";
        cart->putInSlot(3, longName, PresetDocument("long"));
        cart->putInSlot(5, "short.xmp", PresetDocument("short"));
        inCartWindow(false, [&](CartWindow* window) {
            QTableView* table = window->tableView();
            const double width = CartWindow::getTextSize(longName, table->font()).width();
            // The column is the text width plus one average character (width divided by name
            // length), converted through float and rounded up: a 2040-pixel name of 204 characters
            // gives 2040 + 10 = 2050.
            const int expected = int(std::ceil(float(width + double(float(width / double(longName.size()))))));
            QCOMPARE(table->columnWidth(1), expected);
            // Settling the column width may reload the table at most twice.
            QVERIFY2(window->reloadCount() <= 2, qPrintable(QString::number(window->reloadCount())));
            QCOMPARE(window->selectedRow(), 0);
            const int reloads = window->reloadCount();
            table->selectRow(2);
            window->btnRemoveClicked(); // back to the layout's width, then as wide as what is left
            // 220 is the column's minimum; with the long name gone the column narrows to what is
            // left but not below it.
            QCOMPARE(window->minCellWidth(), 220.0f);
            QVERIFY(table->columnWidth(1) < expected);
            QVERIFY(table->columnWidth(1) >= 220);
            QVERIFY(window->reloadCount() - reloads <= 2);
            // The selection stays on the row whose preset was removed.
            QCOMPARE(window->selectedRow(), 2);
        });
    }

    void exportAfterTheQuestion()
    {
        QTemporaryDir card;
        QTemporaryDir tables;
        QFile table(tables.filePath("mountinfo"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        // The mount table lists the root file system and a vfat volume mounted at the temporary
        // card folder, device 8:17.
        table.write("22 1 259:2 / / rw,relatime - ext4 /dev/root rw\n50 26 8:17 / " + card.path().toUtf8() +
                    " rw,relatime - vfat /dev/sdb1 rw\n");
        table.close();
        SysfsTree sysfs; // 8:17 is a USB card reader
        app->controller()->setVolumes(IPTCVolumeList(table.fileName(), sysfs.root()));
        cart->putInSlot(2, "p.xmp", PresetDocument("card"));

        app->line(2002)->setFocus();
        QTest::keyClicks(app->line(2002), "unsaved");
        // Cancel on the save question stops the export before any cart window opens.
        IPTCAlert::queueAnswer(IPTCAlert::Button::Cancel);
        app->footer()->exportButtonClick(); // ends at the question
        QCOMPARE(IPTCAlert::takeShownMessages(),
                 QStringList{"To export your changes, save your changes before exporting. Do you want to continue?"});

        QStringList sequence;
        const QString described = "volumes:" +
                                  IPTCVolumeList::describe(QFileInfo(card.path()).fileName().toUtf8(), card.path());
        QVERIFY(described.endsWith(", 0 presets"));
        // This time OK on the question leads on to the cart window in export mode.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        WithNextModal<CartWindow>([&](CartWindow* window) {
            sequence << "cart:" + window->OKButton()->text();
            // Runs after this call has returned and perhaps after the cart
            // window is gone: a guarded pointer tells.
            WithNextModal<IPTCExportWindowController>(
                [&, cart = QPointer<CartWindow>(window)](IPTCExportWindowController* volumes) {
                    sequence << "volumes:" + volumes->comboBox()->currentText();
                    sequence << QString(cart && cart->isVisible() ? "cart still up" : "cart closed");
                    sequence << volumes->label()->text() << volumes->labelDescription()->text();
                    // The answer for the alert raised once the export finishes.
                    IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
                    volumes->okButton()->click();
                });
            window->OKButton()->click();
        });
        app->footer()->exportButtonClick();
        // The combo text depends on the temporary path, so it is checked against described and
        // then replaced by a fixed word for the full sequence comparison.
        QCOMPARE(sequence.value(1), described);
        sequence[1] = "volumes";
        QCOMPARE(sequence, QStringList({"cart:Export", "volumes", "cart closed", "Select a drive to export to. ",
                                        "Note:\nOnly memory cards formatted on the camera can be exported to."}));
        QCOMPARE(IPTCAlert::takeShownMessages().last(), QString("Exporting completed."));
        QCOMPARE(IPTCAlert::lastInformativeText(),
                 QString("1 preset written to %1.").arg(QFileInfo(card.path()).fileName()));
        // Slot 2's preset lands in the card's metadata folder under a name carrying its slot
        // number.
        QCOMPARE(QDir(card.filePath("PRIVATE/VEXA/CAM_META")).entryList(QDir::Files), QStringList{"IPTC_002.xmp"});
        QVERIFY(app->controller()->editFlag()); // the export leaves the edit flag alone
    }

    void noVolumeToOffer()
    {
        QTemporaryDir tables;
        QFile table(tables.filePath("mountinfo"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        // Only the root file system is mounted, so no card can be offered.
        table.write("22 1 259:2 / / rw,relatime - ext4 /dev/root rw\n");
        table.close();
        app->controller()->setVolumes(IPTCVolumeList(table.fileName()));
        bool okEnabled = true, listShown = true;
        QString shown = "?", said;
        WithNextModal<CartWindow>([&](CartWindow* window) {
            WithNextModal<IPTCExportWindowController>([&](IPTCExportWindowController* volumes) {
                okEnabled = volumes->okButton()->isEnabled();
                shown = volumes->comboBox()->currentText();
                listShown = volumes->comboBox()->isVisible();
                said = volumes->noCardLabel()->isVisible() ? volumes->noCardLabel()->text() : QString();
                // Closing the volume window without OK exports nothing.
                volumes->close();
            });
            window->OKButton()->click();
        });
        // Opened straight in export mode through the controller rather than through the footer.
        app->controller()->cartXMPInfo(true);
        QVERIFY(!okEnabled);
        QCOMPARE(shown, QString());
        QVERIFY(!listShown);
        QCOMPARE(said, QString("No memory card found. Insert a card formatted on the camera."));
        // Nothing was exported, and no alert was raised.
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList()); // nothing written, nothing said
    }
};

TAGWELL_TEST_MAIN(IPTCCartWindowTest)
#include "IPTCCartWindowTest.moc"
