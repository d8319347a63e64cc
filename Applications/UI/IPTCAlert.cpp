/*
 * Every alert passes through Show, which records the message and its informative text and then
 * either takes an answer from the test queue or runs a real QMessageBox. Three function-local
 * statics hold that process-wide state: the queued answers, the messages since the last take, and
 * the last informative text. Queued answers are used in order, one per alert, so a test must queue
 * one answer for each alert it triggers.
 */
#include "IPTCAlert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

QQueue<IPTCAlert::Button>& Answers()
{
    static QQueue<IPTCAlert::Button> answers;
    return answers;
}

QStringList& Shown()
{
    static QStringList shown;
    return shown;
}

QString& LastInformative()
{
    static QString last;
    return last;
}

} // namespace

namespace {

// Declared ahead so that run and inform, defined above it, can call it.
IPTCAlert::Button Show(QMessageBox::Icon icon, const QString& message, const QList<IPTCAlert::Button>& buttons,
                       const QString& informative);

} // namespace

QString IPTCAlert::title(Button button)
{
    switch (button) {
    case Button::OK:
        return QCoreApplication::translate("IPTCAlert", "OK");
    case Button::Cancel:
        return QCoreApplication::translate("IPTCAlert", "Cancel");
    case Button::Yes:
        return QCoreApplication::translate("IPTCAlert", "YES");
    case Button::No:
        return QCoreApplication::translate("IPTCAlert", "NO");
    case Button::Replace:
        return QCoreApplication::translate("IPTCAlert", "Replace");
    case Button::None:
        break;
    }
    return QString();
}

IPTCAlert::Button IPTCAlert::run(const QString& message, const QList<Button>& buttons, const QString& informative)
{
    return Show(QMessageBox::Warning, message, buttons, informative);
}

void IPTCAlert::inform(const QString& message, const QString& informative)
{
    Show(QMessageBox::Information, message, {Button::OK}, informative);
}

namespace {

IPTCAlert::Button Show(QMessageBox::Icon icon, const QString& message, const QList<IPTCAlert::Button>& buttons,
                       const QString& informative)
{
    using Button = IPTCAlert::Button;
    // Recorded before the queue is checked, so an alert answered from the queue still appears in
    // shownMessages and lastInformativeText.
    Shown().append(message);
    LastInformative() = informative;
    if (!Answers().isEmpty()) {
        const Button answer = Answers().dequeue();
        // The assert only fires in debug builds.
        Q_ASSERT_X(buttons.contains(answer), "IPTCAlert", "queued answer is not a button of this alert");
        return answer;
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QCoreApplication::translate("IPTCAlert", "Tagwell"));
    box.setIcon(icon);
    // Line breaks are written "\r\n" in the messages; show plain ones.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(message).replace("\r\n", "\n"));
    box.setInformativeText(informative);
    // Both texts can be selected and copied: an address, a path, a cause.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The informative label is found by its internal object name; when the lookup finds nothing,
    // that label keeps QMessageBox's own format and flags.
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QList<QAbstractButton*> added;
    for (const Button kind : buttons) {
        // Titles, not mnemonics: "&" is never added.
        QPushButton* button = box.addButton(IPTCAlert::title(kind), QMessageBox::ActionRole);
        added.append(button);
        // When both Cancel and No are given, the later one in the list becomes the escape button.
        if (kind == Button::Cancel || kind == Button::No)
            box.setEscapeButton(button);
    }
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    box.exec();
    // If the box closed without one of these buttons, clickedButton is not in added, indexOf gives
    // -1 and the answer is None.
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return pressed >= 0 ? buttons[pressed] : Button::None;
}

} // namespace

void IPTCAlert::queueAnswer(Button button)
{
    Answers().enqueue(button);
}

int IPTCAlert::pendingAnswers()
{
    return int(Answers().size());
}

QStringList IPTCAlert::shownMessages()
{
    return Shown();
}

QStringList IPTCAlert::takeShownMessages()
{
    QStringList shown;
    // Swapping empties the shared list and hands back what it held, so each message is taken only
    // once.
    shown.swap(Shown());
    return shown;
}

QString IPTCAlert::lastInformativeText()
{
    return LastInformative();
}
