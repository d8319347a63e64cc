#pragma once

#include <cstdint>

#include "XpStringT.h"

// A file's kind as four bytes, from the highest: category, sub-kind,
// family, variant.
using XpFileFormat = uint32_t;

enum : uint32_t {
    XP_FORMAT_CATEGORY_STILL = 0x10,
    XP_FORMAT_CATEGORY_MOVIE = 0x20,
    XP_FORMAT_CATEGORY_OTHER = 0x01,
    XP_FORMAT_CATEGORY_FOLDER = 0x80,

    XP_FORMAT_FAMILY_JPEG = 1,
    XP_FORMAT_FAMILY_TIFF = 2,
    XP_FORMAT_FAMILY_GIF = 3,
    XP_FORMAT_FAMILY_RAW = 4,

    XP_FORMAT_FOLDER = 0x80000001,
    XP_FORMAT_OTHER = 0x01000000,
};

constexpr uint32_t XpFormatSubKind(XpFileFormat f)
{
    return (f >> 16) & 0xFF;
}
constexpr uint32_t XpFormatFamily(XpFileFormat f)
{
    return (f >> 8) & 0xFF;
}

// Classifies a path: an existing folder first, then the extension (ASCII
// case ignored). The camera raw family holds five TIFF-structured formats:
// .nef and .nrw (sub-kind 1), .dng (2), .pef (3), .srw (4).
XpFileFormat XpGetFileFormat(const XpString& path);
