#include "IPTCAlert.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

QQueue<QString>& Answers()
{
    static QQueue<QString> answers;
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

QString Show(QMessageBox::Icon icon, const QString& message, const QStringList& buttons, const QString& informative);

} // namespace

QString IPTCAlert::run(const QString& message, const QStringList& buttons, const QString& informative)
{
    return Show(QMessageBox::Warning, message, buttons, informative);
}

void IPTCAlert::inform(const QString& message, const QString& informative)
{
    Show(QMessageBox::Information, message, {"OK"}, informative);
}

namespace {

QString Show(QMessageBox::Icon icon, const QString& message, const QStringList& buttons, const QString& informative)
{
    Shown().append(message);
    LastInformative() = informative;
    if (!Answers().isEmpty()) {
        const QString answer = Answers().dequeue();
        Q_ASSERT_X(buttons.contains(answer), "IPTCAlert", "queued answer is not a button of this alert");
        return answer;
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle("Tagwell");
    box.setIcon(icon);
    // Line breaks are written "\r\n" in the messages; show plain ones.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(message).replace("\r\n", "\n"));
    box.setInformativeText(informative);
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel"))
        label->setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> added;
    for (const QString& title : buttons) {
        QPushButton* button = box.addButton(title, QMessageBox::ActionRole);
        // Titles, not mnemonics: "&" is never added.
        added.append(button);
        if (title == "Cancel" || title == "NO")
            box.setEscapeButton(button);
    }
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    box.exec();
    return box.clickedButton() ? box.clickedButton()->text() : QString();
}

} // namespace

void IPTCAlert::queueAnswer(const QString& button)
{
    Answers().enqueue(button);
}

int IPTCAlert::pendingAnswers()
{
    return Answers().size();
}

QStringList IPTCAlert::shownMessages()
{
    return Shown();
}

QStringList IPTCAlert::takeShownMessages()
{
    QStringList shown;
    shown.swap(Shown());
    return shown;
}

QString IPTCAlert::lastInformativeText()
{
    return LastInformative();
}
