/*
 * Drives the full form through an AppHarness, sending keys and mouse clicks the way a user would.
 * init builds a fresh harness for each slot, and cleanup discards it, so no focus,
 * clipboard-driven text or edit state carries over between tests. The ctrlTab and paste helpers
 * send real key events, so input passes through the form's own shortcut handling and input
 * filters. The slots cover accessibility names, exact geometry at a width of 800, the Control+Tab
 * focus chain and its scrolling margins, the capitals-only, ASCII-only and length filters, and how
 * edits change the edit flag and the footer buttons.
 */
#include <QtTest>

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "AppHarness.h"
#include "IPTCEditDocumentView.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCStringConversion.h"
#include "IPTCTextViewController.h"

#include <QAccessible>
#include <QPushButton>

class IPTCFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> app;

    // Sends the key to the focused widget, or to the window when nothing has focus; backwards adds
    // Shift. The key parameter allows Backtab or other keys to be sent with the same modifiers.
    void ctrlTab(bool backwards = false, Qt::Key key = Qt::Key_Tab)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : app->window();
        QTest::keyClick(target, key, Qt::ControlModifier | (backwards ? Qt::ShiftModifier : Qt::NoModifier));
    }

    // Goes through the clipboard and Control+V rather than setting the text, so the field's paste
    // filter and its alerts run.
    void paste(QWidget* target, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init() { app = std::make_unique<AppHarness>(); }
    void cleanup()
    {
        // The harness is destroyed first, so any alert it raises while closing still uses up its
        // queued answer before the queue is checked.
        app.reset();
        // A leftover answer means a test queued an OK for an alert that never appeared.
        QCOMPARE(IPTCAlert::pendingAnswers(), 0);
        // Clears the recorded messages so the next test starts with an empty log.
        IPTCAlert::takeShownMessages();
    }

    // What a screen reader hears: each field by its label, with its tooltip
    // as the description; the two Select buttons by the field they fill.
    void screenReadersNameEveryField()
    {
        int named = 0;
        for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder()) {
            IPTCUIObject* field = app->field(info->controlId);
            // Multi-line fields have no line edit, so their text view is the widget that takes
            // focus and carries the accessible name.
            QWidget* focusable = field->textField() ? static_cast<QWidget*>(field->textField())
                                                    : static_cast<QWidget*>(field->textViewController()->textView());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focusable);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QStringFromXpString(info->labelName));
            QCOMPARE(accessible->text(QAccessible::Description), IPTCFieldCatalogue::toolTip(info->controlId));
            ++named;
        }
        QCOMPARE(named, 50);
        QStringList selects;
        // The only push buttons in the document view are the two Select buttons next to the
        // country code fields.
        for (auto* button : app->controller()->editView()->documentView()->findChildren<QPushButton*>())
            selects << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        selects.sort();
        QCOMPARE(selects, (QStringList{"Select Country ISO - Code", "Select ISO Country Code"}));
    }

    // A window narrower than the form scrolls sideways, and Control+Tab
    // brings a field of the right column into view.
    void aNarrowWindowScrollsSideways()
    {
        // Shrinks the window to its minimum width, which must still be narrower than the form for
        // the scroll bar to appear.
        app->window()->resize(app->window()->minimumWidth(), 600);
        // The minimum width is at least the footer's hint, so the footer buttons are never
        // clipped.
        QVERIFY(app->window()->minimumWidth() >= app->footer()->minimumSizeHint().width());
        QScrollBar* across = app->controller()->editView()->horizontalScrollBar();
        // QTRY waits, because the scroll range is updated only after the event loop has handled
        // the resize.
        QTRY_VERIFY(across->maximum() > 0);
        QCOMPARE(across->value(), 0);
        // Keywords is the top of the right column, at x 412, so bringing it into view needs a
        // sideways scroll.
        app->controller()->setFocusControl(IPTCFieldId::kKeywords, true, true);
        QWidget* keywords = app->line(IPTCFieldId::kKeywords);
        // Both rectangles are mapped into window coordinates, so the containment test compares
        // them in the same frame.
        const QRect shown(app->controller()->editView()->viewport()->mapTo(app->window(), QPoint(0, 0)),
                          app->controller()->editView()->viewport()->size());
        const QRect field(keywords->mapTo(app->window(), QPoint(0, 0)), keywords->size());
        QVERIFY2(shown.contains(field), "the focused field is out of sight");
        QVERIFY(across->value() > 0);
    }

    void geometryForAnEightHundredWideView()
    {
        QCOMPARE(app->controller()->editView()->width(), 800);
        IPTCEditDocumentView* document = app->controller()->editView()->documentView();
        // The full document height, 1943 pixels, is pinned here, so any change in spacing or
        // control size shows up in this test.
        QCOMPARE(document->size(), QSize(800, 1943));

        QList<int> titleRows;
        for (QLabel* label : document->findChildren<QLabel*>()) {
            // Group titles are told apart by their 16-pixel font, and each spans x 20 with a width
            // of 755.
            if (label->font().pixelSize() == 16) {
                titleRows << label->y();
                QCOMPARE(label->geometry(), QRect(20, label->y(), 755, 20));
            }
        }
        std::sort(titleRows.begin(), titleRows.end());
        // There are nine title rows, one per group, in catalogue order.
        QCOMPARE(titleRows, QList<int>({5, 85, 353, 649, 849, 1009, 1249, 1557, 1745}));

        // Finds a label by both its text and its y, because texts such as "City" occur more than
        // once. It returns an empty rect when nothing matches, and that fails the comparison.
        const auto labelOf = [document](const QString& text, int y) -> QRect {
            for (QLabel* label : document->findChildren<QLabel*>()) {
                if (label->text() == text && label->y() == y)
                    return label->geometry();
            }
            return QRect();
        };
        // The label and field sizes match the size-list entries pinned in the catalogue test, for
        // example a 120×40 label and a 360×64 caption view.
        QCOMPARE(labelOf("Preset Name", 35), QRect(20, 35, 120, 40));
        QCOMPARE(app->field(2049)->view()->geometry(), QRect(160, 35, 220, 24));
        QCOMPARE(labelOf("Caption/Description", 115), QRect(20, 115, 200, 20));
        QCOMPARE(app->field(2000)->view()->geometry(), QRect(20, 143, 360, 64));
        QCOMPARE(labelOf("Caption/Description writer", 223), QRect(20, 223, 120, 40));
        QCOMPARE(app->field(2003)->view()->x(), 412);
        // The ISO field spans x 552 to 681, so the Select button at x 684 leaves a gap of 3; 684 +
        // 93 ends at 777.
        QCOMPARE(app->field(2020)->view()->geometry(), QRect(552, 719, 129, 24));
        QCOMPARE(app->field(2027)->view()->geometry(), QRect(552, 919, 129, 24));
        auto* iso = document->findChild<QPushButton*>("ISOCountryCode");
        auto* country = document->findChild<QPushButton*>("CountryISOCode");
        QVERIFY(iso && country);
        QCOMPARE(iso->geometry(), QRect(684, 719, 93, 26));
        QCOMPARE(country->geometry(), QRect(684, 919, 93, 26));
        QCOMPARE(iso->text(), QString("Select"));
        QCOMPARE(app->field(2049)->view()->toolTip(),
                 QString("Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name."));

        const qsizetype children = document->children().size();
        // Running the layout a second time must reuse the existing widgets, not add new ones.
        app->controller()->initUILayout();
        QCOMPARE(document->children().size(), children);
    }

    void controlTabWalksTheChain()
    {
        IPTCMainController* c = app->controller();
        // The form's first field has the keyboard from the start.
        QCOMPARE(QApplication::focusWidget(), app->line(2049));
        // The controller's focus id follows the chain, separately from which widget Qt says has
        // focus.
        QCOMPARE(c->currentFocusId(), 2049);
        ctrlTab();
        QCOMPARE(c->currentFocusId(), 2000);
        // The caption is multi-line, so the chain puts the keyboard in its text view.
        QCOMPARE(QApplication::focusWidget(), app->field(2000)->textViewController()->textView());
        ctrlTab(true);
        QCOMPARE(c->currentFocusId(), 2049);
        ctrlTab(true);
        QCOMPARE(c->currentFocusId(), 2049); // the head: nothing before it
        ctrlTab();
        ctrlTab();
        ctrlTab();
        // Three forward steps from 2049 go to 2000, 2001 and then 2002.
        QCOMPARE(c->currentFocusId(), 2002);
        ctrlTab();
        QCOMPARE(c->currentFocusId(), 2003); // bottom of the left column to top of the right
        QCOMPARE(QApplication::focusWidget(), app->line(2003));
        // As X11 sends Control+Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(c->currentFocusId(), 2002);
        // Holding Alt as well still counts as Control+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(c->currentFocusId(), 2003);
    }

    void controlShiftTabAtTheStart()
    {
        // Checked as the very first action after start-up, when the chain has not been moved yet.
        ctrlTab(true);
        QCOMPARE(app->controller()->currentFocusId(), 2049); // the head: nothing before it
    }

    void theChainEndsAtModelAge()
    {
        IPTCMainController* c = app->controller();
        c->setFocusControl(2048, true, true);
        QScrollBar* bar = c->editView()->verticalScrollBar();
        const QRect frame = app->field(2048)->view()->geometry();
        // Moving forward shows the field with a margin of 10 below it.
        QCOMPARE(bar->value(), frame.bottom() + 1 + 10 - c->editView()->viewport()->height());
        // 2048 is the tail of the chain, so moving forward from it leaves the focus where it is.
        ctrlTab();
        QCOMPARE(c->currentFocusId(), 2048);
        ctrlTab(true);
        QCOMPARE(c->currentFocusId(), 2047);
    }

    void backwardsShowsAMarginAbove()
    {
        IPTCMainController* c = app->controller();
        c->setFocusControl(2048, true, true);
        // The chain follows id order, so twenty backward steps from 2048 end at 2028.
        for (int i = 0; i < 20; ++i)
            ctrlTab(true);
        QCOMPARE(c->currentFocusId(), 2028);
        // Moving backwards scrolls so that the field's top sits 10 pixels below the top of the
        // viewport.
        QCOMPARE(c->editView()->verticalScrollBar()->value(), app->field(2028)->view()->y() - 10);
    }

    void selectingAFieldMovesTheChainWithoutScrolling()
    {
        IPTCMainController* c = app->controller();
        QScrollBar* bar = c->editView()->verticalScrollBar();
        bar->setValue(300);
        // A mouse click moves the chain to the clicked field but leaves the scroll position at
        // 300.
        QTest::mouseClick(app->line(2008), Qt::LeftButton);
        QCOMPARE(c->currentFocusId(), 2008);
        QCOMPARE(bar->value(), 300);
        ctrlTab();
        // The next Control+Tab continues from the clicked field, not from where the chain was
        // before.
        QCOMPARE(c->currentFocusId(), 2009);
    }

    void plainTabAndOtherKeysReachTheField()
    {
        QPlainTextEdit* caption = app->field(2000)->textViewController()->textView();
        // Waits until the start-up focus has been set, so it cannot take focus away from the
        // caption after setFocus.
        QTRY_COMPARE(QApplication::focusWidget(), app->line(2049)); // the start has finished
        caption->setFocus();
        // A plain Tab is typed into the multi-line field as text and does not move the chain.
        QTest::keyClick(caption, Qt::Key_Tab);
        QCOMPARE(caption->toPlainText(), QString("\t"));
        QCOMPARE(app->controller()->currentFocusId(), 2000);
        // Control combinations other than Control+Tab reach the field and leave the chain alone.
        QTest::keyClick(caption, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(app->controller()->currentFocusId(), 2000);
    }

    void capitalsOnlyFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // Each row types and/or pastes text and gives the result expected in the field. Letters
        // are upper-cased, input stops at the first character that is not an ASCII letter, and at
        // most three letters are kept.
        QTest::newRow("typed letters") << "jp"
                                       << ""
                                       << "JP";
        QTest::newRow("a digit cuts the rest") << "j1"
                                               << ""
                                               << "J";
        QTest::newRow("letters after a digit go too") << ""
                                                      << "j1p"
                                                      << "J";
        QTest::newRow("paste starting with a digit") << ""
                                                     << "1abc"
                                                     << "";
        QTest::newRow("four letters pasted") << ""
                                             << "abcd"
                                             << "ABC";
        // A non-ASCII letter stops the input like a digit does, so a paste starting with one
        // leaves the field empty.
        QTest::newRow("accented letter") << "" << QString::fromUtf8("\u00e9ab") << "";
    }

    void capitalsOnlyFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        // Field 2020 is the ISO Country Code, which is capitals-only with a limit of 3.
        IPTCTextField* field = app->line(2020);
        field->setFocus();
        if (!typed.isEmpty())
            QTest::keyClicks(field, typed);
        if (!pasted.isEmpty())
            paste(field, pasted);
        QCOMPARE(field->text(), shown);
        // The restore value follows the text that was accepted.
        QCOMPARE(field->preStringValue(), shown);
        // The edit flag is set even when nothing is kept, as in the row where the paste starts
        // with a digit.
        QVERIFY(app->controller()->editFlag());
    }

    void presetNameTakesPrintableAscii()
    {
        IPTCTextField* field = app->line(2049);
        field->setFocus();
        QTest::keyClicks(field, "Studio");
        // A refused paste shows an alert, so its answer is queued first; cleanup fails if the
        // answer is left unused.
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        // The leading space is ASCII but the accented letter is not, so the whole paste is refused
        // rather than partly kept.
        paste(field, QString::fromUtf8(" Caf\u00e9"));
        QCOMPARE(field->text(), QString("Studio"));
        QVERIFY(IPTCAlert::takeShownMessages().isEmpty()); // shown once the event is over
        QTRY_COMPARE(IPTCAlert::shownMessages(), QStringList{"Only US-ASCII characters are allowed in Preset Name."});
        IPTCAlert::takeShownMessages();

        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        // A tab is ASCII but is still refused, with one alert.
        paste(field, "a\tb");
        QCOMPARE(field->text(), QString("Studio"));
        QTRY_COMPARE(IPTCAlert::shownMessages().size(), 1);
        IPTCAlert::takeShownMessages();

        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->preStringValue(), QString()); // the empty text is accepted
        // One hundred characters is exactly the Preset Name limit, so the paste fits whole.
        paste(field, QString(100, 'n'));
        QCOMPARE(field->text(), QString(100, 'n'));
        QTest::keyClick(field, Qt::Key_X); // the 101st: beep and back
        QCOMPARE(field->text(), QString(100, 'n'));
        // Going over the length limit only beeps: no alert is recorded.
        QCOMPARE(IPTCAlert::takeShownMessages(), QStringList());
    }

    void textSetFromCodeIsTheRestorePoint()
    {
        IPTCTextField* field = app->line(2049);
        // Text set from code is not filtered and does not set the edit flag; it becomes the value
        // that refused edits go back to.
        app->field(2049)->setString(QString::fromUtf8("r\u00e9sum\u00e9 set by code"));
        QCOMPARE(field->text(), QString::fromUtf8("r\u00e9sum\u00e9 set by code"));
        QVERIFY(!app->controller()->editFlag());
        IPTCAlert::queueAnswer(IPTCAlert::Button::OK);
        field->setFocus();
        field->end(false);
        QTest::keyClick(field, Qt::Key_E, Qt::NoModifier); // still not ASCII: refused
        QCOMPARE(field->text(), QString::fromUtf8("r\u00e9sum\u00e9 set by code"));
        QTRY_COMPARE(IPTCAlert::shownMessages().size(), 1);
        IPTCAlert::takeShownMessages();
        // A refused edit still counts as an edit.
        QVERIFY(app->controller()->editFlag());
        // While there are unsaved edits, Save is enabled and the Cart button is not.
        QVERIFY(!app->footer()->cartButton()->isEnabled());
        QVERIFY(app->footer()->saveButton()->isEnabled());
    }

    void editingShortcuts()
    {
        IPTCTextField* headline = app->line(2002);
        headline->setFocus();
        QTest::keyClicks(headline, "cut me");
        QTest::keyClick(headline, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(headline, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(headline->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("cut me"));
        // Control+Shift+V is not treated as a paste and leaves the field unchanged.
        QTest::keyClick(headline, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(headline->text(), QString()); // not the paste path
        QTest::keyClick(headline, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(headline->text(), QString("cut me"));
        // Pasting more than the field holds: cut silently to its limit.
        paste(app->line(2012), QString(150, 's'));
        // Field 2012 holds 100 characters, so 150 pasted characters are cut to 100.
        QCOMPARE(app->line(2012)->text(), QString(100, 's'));
    }

    void multiLineFields()
    {
        IPTCUIObject* caption = app->field(2000);
        QPlainTextEdit* view = caption->textViewController()->textView();
        caption->setString(QString(600, 'p')); // from code: not cut
        QCOMPARE(caption->string().size(), 600);
        QVERIFY(!app->controller()->editFlag());
        view->setFocus();
        view->moveCursor(QTextCursor::End);
        // One key on 600 characters that are over the 500 limit cuts the text to 500 p's, and the
        // typed q is lost as well.
        QTest::keyClick(view, Qt::Key_Q);
        QCOMPARE(caption->string(), QString(500, 'p'));
        QVERIFY(app->controller()->editFlag());
        QVERIFY(!app->footer()->cartButton()->isEnabled());

        // A pair of surrogates straddling the limit is not cut in half.
        IPTCUIObject* terms = app->field(2014);
        QPlainTextEdit* termsView = terms->textViewController()->textView();
        // The field is filled to 249 units. A surrogate pair added here would cross the limit, so
        // it is dropped whole rather than leaving half a pair.
        terms->setString(QString(249, 't'));
        termsView->setFocus();
        termsView->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\U0001F600"));
        termsView->paste();
        QCOMPARE(terms->string(), QString(249, 't'));

        // Text is read back as it was given.
        const QString exact = QString::fromUtf8("no\u00a0break\u2028line\nnext");
        // The no-break space, the line separator and the newline all come back unchanged.
        app->field(2031)->setString(exact);
        QCOMPARE(app->field(2031)->string(), exact);

        // A standalone object outside the catalogue has no length limit, and the ASCII setting
        // does not filter text set straight on its view: 6 + 900 = 906 characters.
        IPTCUIObject* unlimited = new IPTCUIObject(QRect(0, 0, 100, 60), IPTCUIObject::kMultiLine, app->window());
        unlimited->setOnlyAscii(true);
        unlimited->textViewController()->textView()->setPlainText(QString::fromUtf8("any \u00e9 ") + QString(900, 'u'));
        QCOMPARE(unlimited->string().size(), 906);
    }

    void footerAtStart()
    {
        IPTCFooterView* footer = app->footer();
        QVERIFY(!footer->cartButton()->isEnabled());
        // The update button stays hidden until a newer version is reported.
        QVERIFY(footer->updateButton()->isHidden());
        QCOMPARE(footer->loadButton()->text(), QString("Open"));
        QCOMPARE(footer->cartButton()->toolTip(), QString("Copy multiple preset files to the Cart before exporting."));
        QCOMPARE(footer->exportButton()->toolTip(),
                 QString("Export the IPTC metadata to a memory card for transfer to camera"));
        QCOMPARE(footer->loadButton()->toolTip(), QString("Load IPTC metadata from an XMP file"));
        QCOMPARE(footer->saveButton()->toolTip(), QString("Save IPTC metadata to an XMP file"));
        QCOMPARE(footer->clearButton()->toolTip(), QString("Clear all fields"));
        QCOMPARE(footer->updateButton()->toolTip(), QString("A newer version of this application is available"));
        QCOMPARE(app->window()->windowTitle(), QString("Tagwell"));
        // The form is not in an editing state at start-up.
        QVERIFY(!app->controller()->IsEditing());
    }
};

TAGWELL_TEST_MAIN(IPTCFormTest)
#include "IPTCFormTest.moc"
