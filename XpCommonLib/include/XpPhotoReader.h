#pragma once

#include <cstddef>
#include <string>

#include "XpError.h"
#include "XpFileKind.h"

// The metadata blocks of one file, as raw bytes for the parsers.
struct XpPhotoBlocks {
    XpFileKind kind = XpFileKind::Unknown;
    bool examined = false; // the file's first bytes were read and judged
    std::string xmp; // a sidecar's whole document, or a photo's XMP packet
    std::string xmpExtended; // a JPEG's extended XMP, whole, when the packet names it and every part is there
    std::string iim; // IIM records: every Photoshop IPTC resource, or TIFF's IPTC tag
    std::string iimDigest; // Photoshop's digest of the IIM (resource 0x0425), when present
    size_t iimFirstBlock = 0; // the first IPTC block's length: iim's first bytes, which the digest covers
    // Exif's ImageDescription, Artist and Copyright (IFD0), as stored up to
    // the first NUL; empty where absent.
    std::string exifDescription;
    std::string exifArtist;
    std::string exifCopyright;
};

// Tagwell's own bounded readers: a file is opened once, without blocking and
// only when it is a regular file, and read only where its structure points,
// every offset and length checked against its size. The parsers then get
// bytes, never a path, so no library picks a reader or allocates what a
// file claims.
class XpPhotoReader {
public:
    static constexpr size_t kMaxXmpBytes = 2 << 20;
    static constexpr size_t kMaxIimBytes = 1 << 20;
    // One read at the start covers a camera JPEG's metadata.
    static constexpr size_t kHeadBytes = 64 << 10;

    // On false, error says why; blocks.kind is set as far as it was
    // recognised.
    static bool ReadFile(const char* path, XpPhotoBlocks& blocks, XpError& error);
    static bool ReadDescriptor(int fd, XpPhotoBlocks& blocks, XpError& error);
    // The same readers over bytes in memory, as the fuzzers feed them.
    static bool ReadMemory(const unsigned char* data, size_t size, XpPhotoBlocks& blocks, XpError& error);
};
