#pragma once

#include <QCoreApplication>

#include <QString>

// The outcome of an operation of the core: a code that says what happened,
// what it concerns (a file, a slot, a field's label) and why (the alert's
// informative text; the empty text when there is nothing to add). The
// window and the command line turn the code into the message they show;
// no logic compares message texts.
struct IPTCResult {
    Q_DECLARE_TR_FUNCTIONS(IPTCResult)

public:
    enum class Code : quint8 {
        Ok,
        ExportCompleted,
        CannotRead, // subject: the file
        SaveRefusedInCart,
        SaveFailed,
        SaveNotAscii, // subject: the field's label
        SaveTooLong, // subject: the field's label
        ExportFailed,
        ExportSlotCorrupted, // subject: the slot's number
        ImportFailed,
        CartNotAPreset,
        CartOriginalNotFound,
        CartCopyFailed,
        CartCleanupFailed,
    };

    Code code = Code::Ok;
    QString subject;
    QString cause;

    bool ok() const { return code == Code::Ok || code == Code::ExportCompleted; }
    // The sentence for the code, as the alert shows it.
    QString message() const;
    // The message and its cause on one line, as the command line prints them.
    QString text() const;

    static IPTCResult success(Code code = Code::Ok, const QString& cause = QString())
    {
        return {code, QString(), cause};
    }
    static IPTCResult failure(Code code, const QString& cause = QString(), const QString& subject = QString())
    {
        return {code, subject, cause};
    }
};
