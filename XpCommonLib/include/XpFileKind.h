#pragma once

#include <cstddef>

// The kinds of file Tagwell reads, told apart by their first bytes alone:
// a name says what a panel offers or a folder scan picks up, never which
// reader runs.
enum class XpFileKind {
    Unknown,
    Xmp, // an XMP document: a preset or a sidecar
    Jpeg, // JFIF or Exif JPEG
    Tiff, // TIFF and the TIFF-based camera raw kinds (DNG, NEF, NRW, PEF, SRW)
    Gif, // GIF87a and GIF89a
};

// How many leading bytes XpFileKindOf looks at.
constexpr size_t kXpFileKindHeadBytes = 100;

// The kind of a file from its first bytes (all of them when it is shorter
// than kXpFileKindHeadBytes).
XpFileKind XpFileKindOf(const unsigned char* head, size_t length);

// Whether name ends with suffix, ASCII letters compared without case and
// nothing else folded, whatever the locale: "BIG.TIF" ends with ".tif" in
// Istanbul too.
bool XpEndsWithNoCase(const char* name, const char* suffix);
