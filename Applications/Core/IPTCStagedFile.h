#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Replaces a file with new bytes without ever leaving it torn: the bytes go
// into a new file in the same folder, are flushed, read back and compared,
// and only then renamed over the file. The new file gets the old one's
// mode, owner, group and extended attributes (and, when asked, its times).
// Where the file system allows, the new file has no name until it is
// complete, so a process killed on the way leaves nothing behind.
class IPTCStagedFile {
public:
    // `original` is what stat said of the file when it was read; the swap
    // is refused when the file has changed since (another program wrote
    // it), and a null `original` writes a file that must not exist yet.
    static bool replace(const QString& path, const QByteArray& bytes, const struct stat* original, bool keepDate,
                        QString* cause);
    // Removes the named new files that a writer killed half-way left beside
    // `path`; the file itself is never touched.
    static void removeLeftovers(const QString& path);
};
