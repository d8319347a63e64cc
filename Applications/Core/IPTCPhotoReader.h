#pragma once

#include <QList>
#include <QString>

#include "IPTCPhotoData.h"

// Reads one file in this process: Tagwell's bounded readers find the
// blocks, exempi parses the XMP packet and exiv2 decodes the IIM records,
// both from memory. Where a file comes from outside, this runs in the
// reader helper (IPTCReaderPool), never in the window.
class IPTCPhotoReader {
public:
    // With only, just those fields are read from XMP. A name ending in
    // ".xmp" must hold an XMP document no larger than a preset may be.
    static IPTCPhotoData read(const QString& path, const QList<int>* only = nullptr);
    // The same for a file's bytes, read already; name is the file's.
    static IPTCPhotoData readBytes(const QString& name, const QByteArray& content, const QList<int>* only = nullptr);
};
