/*
 * Reads the XMP packet out of a TIFF-structured file by walking its first image file directory for
 * the XMP entry. Each offset and count is checked against the file's length before it is read. The
 * packet is sized only after it fits both the file and the packet limit. Structural failures
 * return false with cause untouched; only an open failure or an oversized packet sets it.
 */
#include "XMPRawPacketReader.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "XMPPacketCheck.h"
#include "XpFile.h"

namespace {

constexpr uint16_t kXmpTag = 700;

uint16_t Read16(const unsigned char* p, bool bigEndian)
{
    return bigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
}

uint32_t Read32(const unsigned char* p, bool bigEndian)
{
    return bigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                     : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

bool ReadAt(XpFile& file, int64_t offset, void* buffer, uint32_t count)
{
    return file.Seek(offset, SEEK_SET) == XP_OK && file.Read(buffer, count) == XP_OK;
}

} // namespace

bool XMPRawPacketReader::ReadPacket(const XpString& path, std::string& packet, XpString& cause)
{
    XpFile file(path);
    const XpStatus status = file.Open(XP_FILE_READ | XP_FILE_REGULAR_ONLY, 2);
    if (status != XP_OK) {
        cause = XpStatusDescription(status);
        return false;
    }
    const int64_t size = file.GetLength();

    // A proper TIFF header gives the byte order and the first directory;
    // anything else is read little-endian with the directory at offset 8.
    unsigned char header[8];
    // Under ten bytes there is no room for a header and an entry count. Without a TIFF mark,
    // bigEndian stays false.
    if (size < 10 || !ReadAt(file, 0, header, sizeof header))
        return false;
    const bool bigEndian = std::memcmp(header, "MM\0*", 4) == 0;
    const bool tiffHeader = bigEndian || std::memcmp(header, "II*\0", 4) == 0;
    const int64_t directory = tiffHeader ? Read32(header + 4, bigEndian) : 8;

    unsigned char countBytes[2];
    if (directory + 2 > size || !ReadAt(file, directory, countBytes, 2))
        return false;
    const uint16_t entryCount = Read16(countBytes, bigEndian);
    // Each entry is 12 bytes, so 65,535 entries need 786,420 bytes after the count. A shorter file
    // is refused before the vector is made.
    if (entryCount == 0 || directory + 2 + int64_t(entryCount) * 12 > size)
        return false;

    std::vector<unsigned char> entries(size_t(entryCount) * 12);
    // There is no seek here: the read continues right after the two count bytes.
    if (file.Read(entries.data(), static_cast<uint32_t>(entries.size())) != XP_OK)
        return false;
    for (uint16_t i = 0; i < entryCount; ++i) {
        const unsigned char* entry = entries.data() + size_t(i) * 12;
        if (Read16(entry, bigEndian) != kXmpTag)
            continue;
        const uint32_t length = Read32(entry + 4, bigEndian);
        const uint32_t offset = Read32(entry + 8, bigEndian);
        // The sum is formed in 64 bits, so offset plus length cannot wrap past the file size test.
        if (length == 0 || int64_t(offset) + length > size)
            return false;
        if (length > XMPPacketCheck::kMaxPacketBytes) {
            cause = "Its XMP packet is larger than 2 MiB.";
            return false;
        }
        packet.resize(length);
        return ReadAt(file, offset, packet.data(), length);
    }
    return false;
}
