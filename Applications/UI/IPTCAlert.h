#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every message of Tagwell: a modal alert with the message, the cause as
// its informative text (empty when there is none) and fixed buttons in the
// given order. The first button is the default (Return); Cancel or No
// answers Escape. Everything is shown as plain text: file names may
// look like markup.
class IPTCAlert {
public:
    // The buttons an alert may have; each shows its fixed title ("OK",
    // "Cancel", "YES", "NO", "Replace"). Callers compare answers, never
    // titles.
    enum class Button { None, OK, Cancel, Yes, No, Replace };
    static QString title(Button button);

    // Returns the pressed button; None when the alert was closed otherwise.
    static Button run(const QString& message, const QList<Button>& buttons, const QString& informative = QString());
    // The same alert with the information icon and one "OK": news, not a warning.
    static void inform(const QString& message, const QString& informative = QString());

    // For tests: the next alert is answered with this button, unseen.
    static void queueAnswer(Button button);
    static int pendingAnswers();
    // The messages shown (or answered from the queue) since the last take.
    static QStringList shownMessages();
    static QStringList takeShownMessages();
    // The informative text of the last alert shown or answered.
    static QString lastInformativeText();
};
