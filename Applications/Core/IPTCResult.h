#pragma once

#include <QString>

// The outcome of an operation of the core: whether it succeeded, the
// message to show (the alert's text), and why (its informative text; the
// empty text when there is nothing to add).
struct IPTCResult {
    bool ok = true;
    QString message;
    QString cause;

    static IPTCResult success(const QString& message = QString(), const QString& cause = QString())
    {
        return {true, message, cause};
    }
    static IPTCResult failure(const QString& message, const QString& cause = QString())
    {
        return {false, message, cause};
    }
    // The message and its cause on one line, as the command line prints them.
    QString text() const { return cause.isEmpty() ? message : message + " " + cause; }
};
