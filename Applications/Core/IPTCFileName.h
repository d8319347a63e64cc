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
    // A path as Qt's file dialogs give it, where each byte that is not
    // UTF-8 became U+FFFD: each such part is matched, folder by folder,
    // with the one name on disk that Qt shows that way, and held as its
    // bytes. A part that matches no name, or several, stays as given.
    static QString fromQtPath(const QString& path);
    // The name as a person reads it: each raw byte as U+FFFD.
    static QString readable(const QString& name);
};
