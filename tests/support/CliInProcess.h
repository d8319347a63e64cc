/*
 * Runs the command-line front end inside the test process, writing its output and errors into
 * in-memory buffers, and returns the exit code with both buffers decoded as UTF-8.
 */
#pragma once

#include <QBuffer>
#include <QString>
#include <QStringList>

#include "IPTCCommandLine.h"

// tagwell-cli's commands run in this process, their output on buffers.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliResult RunCliInProcess(const QStringList& arguments)
{
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliResult result;
    result.exitCode = IPTCCommandLine(out, err).run(arguments);
    result.out = QString::fromUtf8(out.data());
    result.err = QString::fromUtf8(err.data());
    return result;
}
