/*
 * Maps a path to an XpFileFormat code. An existing folder comes first; otherwise the extension is
 * matched without case against a fixed table, and anything unmatched is XP_FORMAT_OTHER.
 */
#include "XpFileFormat.h"

#include "XpFileSystem.h"
#include "XpPath.h"

namespace {

struct FormatByExtension {
    const char* extension;
    XpFileFormat format;
};

// Several extensions share one code. Matching is on the whole extension with its dot, so every
// spelling needs its own row.
constexpr FormatByExtension kFormats[] = {
    {".jpg", 0x10000100}, {".jpeg", 0x10000100}, {".jpe", 0x10000100},  {".thm", 0x10000105},  {".nef", 0x10010401},
    {".nrw", 0x10010402}, {".dng", 0x10020401},  {".pef", 0x10030401},  {".srw", 0x10040401},  {".tiff", 0x10000201},
    {".tif", 0x10000201}, {".gif", 0x10000301},  {".mpg", 0x20001100},  {".mpeg", 0x20001100}, {".m2p", 0x20021100},
    {".m2t", 0x20021100}, {".mts", 0x20021100},  {".m2ts", 0x20021100}, {".mmv", 0x20021103},  {".mp4", 0x20031100},
    {".avi", 0x20001200}, {".wmv", 0x20001301},
};

} // namespace

XpFileFormat XpGetFileFormat(const XpString& path)
{
    // Tested first, so a folder named "x.jpg" counts as a folder, not a JPEG.
    if (XpDirectoryExists(path))
        return XP_FORMAT_FOLDER;
    const XpString extension = XpGetExtension(path);
    if (extension.IsEmpty())
        return XP_FORMAT_OTHER;
    for (const FormatByExtension& entry : kFormats) {
        if (extension.CompareNoCase(entry.extension) == 0)
            return entry.format;
    }
    return XP_FORMAT_OTHER;
}
