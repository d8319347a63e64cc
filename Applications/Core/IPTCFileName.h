#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "XpStringT.h"

// File names on Linux are bytes, not always UTF-8. A name travels through
// QString with each byte that is not part of valid UTF-8 held as a lone
// surrogate (U+DC80 to U+DCFF), and comes back out as the same bytes. Only
// these functions and POSIX calls may touch such names: Qt's own file
// classes would turn those bytes into "?".
class IPTCFileName {
public:
    static QString decode(const QByteArray& bytes);
    static QByteArray encode(const QString& name);
    static XpString toXp(const QString& name);
    static QString fromXp(const XpString& name);
    // The names in a folder as they are on disk (no "." or ".."), in the
    // order the file system gives them; none when it cannot be read.
    static QList<QByteArray> entries(const QByteArray& folder);
    // The absolute, cleaned form of a path, without Qt's file classes.
    static QString absolute(const QString& path);
    // The name as a person reads it: each raw byte as U+FFFD.
    static QString readable(const QString& name);
};
