#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "IPTCTextFieldDelegate.h"

class IPTCTextField;
class IPTCTextViewController;
class QWidget;

// One field of the form: its identity, its maximum length and its control,
// a single-line field or a multi-line text view. The rest of the
// application reads and writes the field only through it, and hears of the
// user's edits and focus through its signals.
class IPTCUIObject : public QObject, public IPTCTextFieldDelegate {
    Q_OBJECT

public:
    enum ControlType { kSingleLine = 0, kMultiLine = 1 };

    IPTCUIObject(const QRect& frame, int controlType, QWidget* parent);
    ~IPTCUIObject() override;

    QWidget* view() const;
    QString string() const;
    // Sets the text without the input rules and without marking a change.
    void setString(const QString& text);
    void setOnlyCapital(bool on);
    void setOnlyAscii(bool on);

    int controlId() const override { return m_controlId; }
    void setControlId(int id) { m_controlId = id; }
    int maxStringLength() const { return m_maxStringLength; }
    void setMaxStringLength(int length) { m_maxStringLength = length; }
    IPTCTextField* textField() const { return m_textField; }
    IPTCTextViewController* textViewController() const { return m_textViewController; }

    int getMaxStringLength() const override { return m_maxStringLength; }
    void selectCurrentControl() override;
    void textFieldEdited() override;

signals:
    // The user changed the text.
    void edited();
    // The field has become the one the user works in.
    void becameCurrent(int controlId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textDidChange();

    int m_controlId = -1;
    int m_maxStringLength = -1;
    IPTCTextField* m_textField = nullptr;
    IPTCTextViewController* m_textViewController = nullptr;
    bool m_settingText = false;
};
