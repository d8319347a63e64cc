#pragma once

#include <QLineEdit>

class IPTCTextFieldDelegate;

// A single-line field of the form: every user edit marks the preset as
// changed and is held to the field's rules (capitals only, printable
// US-ASCII, maximum length); a refused edit returns to the last accepted text.
class IPTCTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit IPTCTextField(QWidget* parent = nullptr);

    void setUiDelegate(IPTCTextFieldDelegate* delegate) { m_uiDelegate = delegate; }
    IPTCTextFieldDelegate* uiDelegate() const { return m_uiDelegate; }
    void setOnlyCapital(bool on) { m_onlyCapital = on; }
    bool onlyCapital() const { return m_onlyCapital; }
    void setOnlyAscii(bool on) { m_onlyAscii = on; }
    bool onlyAscii() const { return m_onlyAscii; }
    QString preStringValue() const { return m_preStringValue; }

    // Sets the text from code: no rule runs, nothing is marked as changed,
    // and the text becomes the restore point.
    void setStringValue(const QString& text);

    // Shows the message in an alert once the current event is handled.
    static bool showAlert(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void textDidChange(const QString& text);

    IPTCTextFieldDelegate* m_uiDelegate = nullptr;
    bool m_onlyCapital = false;
    bool m_onlyAscii = false;
    QString m_preStringValue;
};
