#pragma once

#include <QString>
#include <QStringList>

// Every message of Tagwell: a modal alert with the message, the cause as
// its informative text (empty when there is none) and fixed buttons in the
// given order. The first button is the default (Return); a "Cancel" or "NO"
// button answers Escape. Everything is shown as plain text: file names may
// look like markup.
class IPTCAlert {
public:
    // Returns the title of the pressed button, the empty text when none was.
    static QString run(const QString& message, const QStringList& buttons, const QString& informative = QString());
    // The same alert with the information icon and one "OK": news, not a warning.
    static void inform(const QString& message, const QString& informative = QString());

    // For tests: the next alert is answered with this button, unseen.
    static void queueAnswer(const QString& button);
    static int pendingAnswers();
    // The messages shown (or answered from the queue) since the last take.
    static QStringList shownMessages();
    static QStringList takeShownMessages();
    // The informative text of the last alert shown or answered.
    static QString lastInformativeText();
};
