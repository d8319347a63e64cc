#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "IPTCCart.h"
#include "IPTCVolumeList.h"

class QCommandLineParser;
class QIODevice;

// tagwell-cli: the preset commands of the window, without the window.
// Output goes to two devices (standard output and error in the program, a
// buffer in tests), as bytes: file names that are not UTF-8 come out as
// they went in.
class IPTCCommandLine {
    Q_DECLARE_TR_FUNCTIONS(IPTCCommandLine)

public:
    IPTCCommandLine(QIODevice& out, QIODevice& err);

    // The arguments after the program's name. Returns the exit code: 0
    // done, 1 refused or failed, 2 a wrong command line.
    int run(const QStringList& arguments);

private:
    int show(const QStringList& arguments);
    int save(const QStringList& arguments);
    int cart(const QStringList& arguments);
    int volumes(const QStringList& arguments);
    int exportCard(const QStringList& arguments);
    int card(const QStringList& arguments);
    int check(const QStringList& arguments);
    int apply(const QStringList& arguments);
    // The preset named by --slot N or by the first word (taken from words);
    // false after printing why, with the exit code in `code`.
    bool presetPath(const QCommandLineParser& parser, QStringList& words, QString& path, int& code);
    int usage();
    void print(QIODevice& device, const QString& text);

    QIODevice& m_out;
    QIODevice& m_err;
    // The user's cart and the system's mounts.
    const IPTCCart m_cart;
    const IPTCVolumeList m_volumes;
};
