#pragma once

#include <QString>
#include <QStringList>

// Every message of Tagwell: a modal alert with the message, an empty
// informative text and fixed buttons in the given order. The first button
// is the default (Return); a "Cancel" or "NO" button answers Escape.
class IPTCAlert {
public:
    // Returns the index of the pressed button, -1 when none was pressed.
    static int run(const QString& message, const QStringList& buttons);

    // For tests: the next alert is answered with this button, unseen.
    static void queueAnswer(const QString& button);
    static int pendingAnswers();
    // The messages shown (or answered from the queue) since the last take.
    static QStringList shownMessages();
    static QStringList takeShownMessages();
};
