#pragma once

#include <QStringList>

#include <cstdio>

// tagwell-cli: the preset commands of the window, without the window.
// Returns the process exit code: 0 done, 1 refused or failed, 2 a wrong
// command line.
class IPTCCommandLine {
public:
    static int run(const QStringList& arguments, FILE* out, FILE* err);

private:
    static int show(const QStringList& arguments, FILE* out, FILE* err);
    static int save(const QStringList& arguments, FILE* out, FILE* err);
    static int cart(const QStringList& arguments, FILE* out, FILE* err);
    static int volumes(const QStringList& arguments, FILE* out, FILE* err);
    static int exportCard(const QStringList& arguments, FILE* out, FILE* err);
    static int usage(FILE* err);
};
