#pragma once

#include <string>

#include "XpStringT.h"

// Finds the XMP packet of a TIFF-structured camera raw file: entry 700 of
// its first image file directory. Nothing in the file is trusted: an entry,
// count or offset beyond the end of the file is a failure, and nothing
// larger than the file, or than a packet may be, is read or allocated.
// TIFF photos are read the same way.
class XMPRawPacketReader {
public:
    // On false, cause says why (the empty text for "no XMP").
    static bool ReadPacket(const XpString& path, std::string& packet, XpString& cause);
};
