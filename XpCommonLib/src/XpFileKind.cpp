/*
 * Tells file kinds apart by their leading bytes in a fixed order: JPEG, TIFF, GIF, then an XMP
 * root element. Also compares file-name suffixes with ASCII-only case folding.
 */
#include "XpFileKind.h"

#include <cstring>

namespace {

// Folds only A to Z, so unlike tolower it does not depend on the C locale.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

XpFileKind XpFileKindOf(const unsigned char* head, size_t length)
{
    if (length >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return XpFileKind::Jpeg;
    // TIFF needs eight bytes, the header plus the first IFD offset, although only four are
    // compared.
    if (length >= 8 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0))
        return XpFileKind::Tiff;
    if (length >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return XpFileKind::Gif;
    // An XMP document names its root element early; a NUL ends the look, as
    // no text document holds one there.
    const size_t window = strnlen(reinterpret_cast<const char*>(head),
                                  length < kXpFileKindHeadBytes ? length : kXpFileKindHeadBytes);
    static const char kRoot[] = "<x:xmpmeta";
    if (memmem(head, window, kRoot, sizeof kRoot - 1))
        return XpFileKind::Xmp;
    return XpFileKind::Unknown;
}

bool XpEndsWithNoCase(const char* name, const char* suffix)
{
    const size_t n = std::strlen(name);
    const size_t m = std::strlen(suffix);
    // A suffix longer than the name cannot match; an empty suffix matches every name.
    if (m > n)
        return false;
    for (size_t i = 0; i < m; ++i) {
        if (AsciiLower(name[n - m + i]) != AsciiLower(suffix[i]))
            return false;
    }
    return true;
}
