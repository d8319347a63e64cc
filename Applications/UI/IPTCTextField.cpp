/*
 * Filters each user edit of a single-line field in a fixed order: it removes characters XML
 * forbids and keeps the cursor, tells the delegate, applies the capitals rule or the
 * ASCII-and-limit rule, then cuts the text to the delegate's maximum. m_preStringValue is the
 * restore point that a refused edit returns to. Key presses route the Control shortcuts to the
 * editing commands, focus tells the delegate, and file drags go to the form.
 */
#include "IPTCTextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include "IPTCAlert.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCLog.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"
#include "IPTCStringConversion.h"
#include "IPTCTextFieldDelegate.h"
#include "IPTCTextRules.h"

IPTCTextField::IPTCTextField(QWidget* parent) : QLineEdit(parent)
{
    // textEdited fires only for user edits and not for setText, so the rules' own setText and
    // setStringValue calls never re-enter textDidChange.
    connect(this, &QLineEdit::textEdited, this, &IPTCTextField::textDidChange);
}

void IPTCTextField::setStringValue(const QString& text)
{
    m_preStringValue = text;
    setText(text);
}

bool IPTCTextField::showAlert(const QString& message)
{
    // The zero-delay timer runs the modal alert after the textEdited handler returns, not in the
    // middle of the edit; the result is always true.
    QTimer::singleShot(0, qApp, [message] { IPTCAlert::run(message, {IPTCAlert::Button::OK}); });
    return true;
}

void IPTCTextField::textDidChange(const QString& typed)
{
    // Characters XML forbids (pasted, mostly) never enter a field: the
    // field keeps the rest of what came in.
    QString edited = typed;
    if (IPTCPresetRules::hasForbiddenCharacters(typed)) {
        QApplication::beep();
        const int cursor = cursorPosition();
        edited = IPTCPresetRules::withoutForbiddenCharacters(typed);
        setText(edited);
        // Clamped because the text got shorter: with 3 characters removed from a 10-character
        // paste and the cursor at 10, the cursor goes to 7.
        setCursorPosition(std::min(cursor, int(edited.size())));
    }
    int limit = 0;
    int controlId = -1;
    if (m_uiDelegate) {
        m_uiDelegate->textFieldEdited();
        controlId = m_uiDelegate->controlId();
        // The controlId read from the delegate picks the catalogue limit used by the ASCII rule
        // below.
        limit = IPTCFieldCatalogue::GetTextLimit(controlId);
    }

    if (m_onlyCapital) {
        setStringValue(IPTCTextRules::leadingLettersInCapitals(edited));
    } else if (m_onlyAscii) {
        const QString current = text();
        if (IPTCTextRules::isAsciiPrintable(current)) {
            // Over the limit, the whole edit is undone: with a limit of 32, typing a 33rd
            // character brings back the previous 32-character text.
            if (current.size() > limit) {
                QApplication::beep();
                setStringValue(m_preStringValue);
            }
        } else {
            const QString label = IPTCFieldCatalogue::label(controlId);
            showAlert(IPTCMessages::onlyAscii(label));
            setStringValue(m_preStringValue);
        }
        // After either branch, the text now shown is the restore point for the next edit.
        m_preStringValue = text();
    }

    // The final cap applies to every kind of field; truncating through setStringValue also moves
    // the restore point.
    const int maximum = m_uiDelegate ? m_uiDelegate->getMaxStringLength() : 0;
    if (maximum > 0 && text().size() > maximum)
        setStringValue(IPTCTextRules::truncated(text(), maximum));
}

void IPTCTextField::keyPressEvent(QKeyEvent* event)
{
    // Control alone with X, C, V or A: the editing commands, whatever the
    // keyboard layout makes of the other shortcuts.
    if (event->modifiers() == Qt::ControlModifier) {
        // Only an exact Control modifier matches; Control+Shift and other combinations go to the
        // line edit as usual.
        switch (event->key()) {
        case Qt::Key_X:
            cut();
            return;
        case Qt::Key_C:
            copy();
            return;
        case Qt::Key_V:
            paste();
            return;
        case Qt::Key_A:
            selectAll();
            return;
        default:
            break;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void IPTCTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    IPTCLog(lcForm(), "--selectText--");
    // The base handler runs first, so the field already has focus when the delegate announces it
    // as current.
    if (m_uiDelegate)
        m_uiDelegate->selectCurrentControl();
}

void IPTCTextField::dragEnterEvent(QDragEnterEvent* event)
{
    // Files dropped on a field open as presets: leave them to the form.
    if (event->mimeData()->hasUrls()) {
        // An ignored drag event passes on to the parent widget, so the form can take the file.
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}
