/*
 * Builds one field's control from the control type and stands between that control and the rest of
 * the form. For a single-line field, the rules run in IPTCTextField, with this object as its
 * delegate; for a multi-line field they run here in textDidChange. Both paths end in the edited
 * signal. Focus and caret moves end in becameCurrent with the field's controlId. m_settingText
 * marks text set from code, so that setString neither counts as an edit nor makes the field
 * current.
 */
#include "IPTCUIObject.h"

#include <QApplication>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "IPTCCommonUtility.h"
#include "IPTCFormStyle.h"
#include "IPTCPresetRules.h"
#include "IPTCTextField.h"
#include "IPTCTextRules.h"
#include "IPTCTextViewController.h"

namespace {

// The text as typed: blocks end in line feeds; no-break spaces and line
// separators stay as they are (toPlainText would turn them into others).
QString plainText(const QPlainTextEdit* textView)
{
    // toRawText separates blocks with U+2029, which is turned into a line feed so that stored text
    // uses "\n".
    return textView->document()->toRawText().replace(QChar::ParagraphSeparator, QChar('\n'));
}

} // namespace

IPTCUIObject::IPTCUIObject(const QRect& frame, int controlType, QWidget* parent) : QObject(parent)
{
    // A control type other than these two builds no control: view() then returns nullptr and
    // string() an empty text.
    if (controlType == kSingleLine) {
        m_textField = new IPTCTextField(parent);
        m_textField->setUiDelegate(this);
        m_textField->setGeometry(frame);
        m_textField->setReadOnly(false);
        m_textField->setEnabled(true);
        m_textField->setFont(IPTCCommonUtility::boldSystemFont(12));
        m_textField->setFrame(true);
        m_textField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_textField->setStyleSheet(IPTCFormStyle::kLineEditStyle);
    } else if (controlType == kMultiLine) {
        m_textViewController = new IPTCTextViewController(parent);
        m_textViewController->setGeometry(frame);
        QPlainTextEdit* textView = m_textViewController->textView();
        textView->setFont(IPTCCommonUtility::boldSystemFont(12));
        textView->setStyleSheet(IPTCFormStyle::kTextViewStyle);
        connect(textView, &QPlainTextEdit::textChanged, this, &IPTCUIObject::textDidChange);
        connect(textView, &QPlainTextEdit::cursorPositionChanged, this, [this] {
            // Cursor moves caused by setString's setPlainText do not report the field as current.
            if (!m_settingText)
                selectCurrentControl();
        });
        textView->installEventFilter(this);
    }
}

IPTCUIObject::~IPTCUIObject() = default;

QWidget* IPTCUIObject::view() const
{
    if (m_textField)
        return m_textField;
    if (m_textViewController)
        return m_textViewController;
    return nullptr;
}

QString IPTCUIObject::string() const
{
    if (m_textField)
        return m_textField->text();
    if (m_textViewController)
        return plainText(m_textViewController->textView());
    return QString();
}

void IPTCUIObject::setString(const QString& text)
{
    if (m_textField) {
        m_textField->setStringValue(text);
    } else if (m_textViewController) {
        // The flag brackets setPlainText, so the textChanged and cursorPositionChanged signals it
        // emits are ignored by the handlers above.
        m_settingText = true;
        m_textViewController->textView()->setPlainText(text);
        m_settingText = false;
    }
}

void IPTCUIObject::setOnlyCapital(bool on)
{
    if (m_textField)
        m_textField->setOnlyCapital(on);
}

void IPTCUIObject::setOnlyAscii(bool on)
{
    if (m_textField)
        m_textField->setOnlyAscii(on);
}

void IPTCUIObject::selectCurrentControl()
{
    emit becameCurrent(m_controlId);
}

bool IPTCUIObject::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking into a multi-line field makes it the current field even when
    // the caret does not move.
    if (event->type() == QEvent::FocusIn)
        selectCurrentControl();
    return QObject::eventFilter(watched, event);
}

void IPTCUIObject::textDidChange()
{
    // Returns for text set from code; this also keeps the setString calls below from running the
    // rules again.
    if (m_settingText || !m_textViewController)
        return;
    QPlainTextEdit* textView = m_textViewController->textView();
    QString text = plainText(textView);
    // Characters XML forbids (pasted, mostly) never enter a field.
    if (IPTCPresetRules::hasForbiddenCharacters(text)) {
        QApplication::beep();
        text = IPTCPresetRules::withoutForbiddenCharacters(text);
        setString(text);
        // After the text is replaced, the caret goes to the end, since its old position may no
        // longer exist.
        textView->moveCursor(QTextCursor::End);
    }
    // For example, with a maximum of 10 and 12 characters pasted, the text is cut with
    // IPTCTextRules::truncated to 10.
    if (m_maxStringLength > 0 && text.size() > m_maxStringLength) {
        setString(IPTCTextRules::truncated(text, m_maxStringLength));
        textView->moveCursor(QTextCursor::End);
    }
    // Emitted even when the rules changed the text, because the user's edit still changed the
    // field.
    emit edited();
}

void IPTCUIObject::textFieldEdited()
{
    // Single-line fields reach this through the delegate interface before their own rules run.
    emit edited();
}
