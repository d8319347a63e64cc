/*
 * Pulls metadata blocks (XMP, extended XMP, IPTC records and three Exif texts) out of a JPEG,
 * TIFF, GIF or bare XMP file, or out of a memory buffer, without decoding any image. A Source
 * serves reads at offsets: a read that falls wholly inside a head loaded once is answered from
 * memory, and any other read goes to pread. ReadSource loads that head, asks XpFileKindOf for the
 * kind and hands off to one walker. Each walker follows the format's own offsets and lengths, and
 * every read is checked against the size. A broken structure ends the walk and keeps what was
 * already found. Apart from open and stat failures, reported errors come from failed preads, an
 * XMP packet over kMaxXmpBytes and a kind that is none of these.
 */
#include "XpPhotoReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// A file or a buffer, read at offsets. The head is read once; what lies
// beyond it is read where the structure points.
class Source {
public:
    // Reads go to the descriptor through pread; the Source neither closes it nor owns it.
    Source(int fd, uint64_t size) : m_fd(fd), m_size(size) { }
    // The buffer is only pointed to, never copied, so it has to outlive the Source. The whole
    // buffer counts as head, so every in-bounds read is served from memory and pread is never
    // reached.
    Source(const unsigned char* data, size_t size) : m_data(data), m_size(size) { }

    uint64_t Size() const { return m_size; }
    // Zero until a pread fails, then that failure's errno, or EIO for an unexpected end of file.
    // Walkers check it after their walk to tell a failed read from a structure that merely ends.
    int Error() const { return m_error; }

    // For a file this must run before Head, HeadSize or Read take effect, since until then the
    // head is empty. An empty file gives a zero-length head and succeeds.
    bool LoadHead()
    {
        if (m_data)
            return true;
        // Not zeroed first: only what the read fills is looked at.
        m_headSize = size_t(std::min<uint64_t>(m_size, XpPhotoReader::kHeadBytes));
        m_head.reset(new unsigned char[m_headSize]);
        return Pread(m_head.get(), m_headSize, 0);
    }

    const unsigned char* Head() const { return m_data ? m_data : m_head.get(); }
    size_t HeadSize() const { return m_data ? size_t(m_size) : m_headSize; }

    // count bytes at offset, all within the file.
    bool Read(uint64_t offset, size_t count, std::string& out)
    {
        out.clear();
        // Written as count > m_size - offset so that offset + count cannot overflow. A read past
        // the end fails but sets no error.
        if (offset > m_size || count > m_size - offset)
            return false;
        // A read that straddles the end of the head goes wholly to pread, even though its first
        // part is cached.
        if (offset + count <= HeadSize()) {
            out.assign(reinterpret_cast<const char*>(Head()) + offset, count);
            return true;
        }
        out.resize(count);
        // On failure out keeps the requested size, only partly filled; callers that need it empty
        // clear it themselves.
        return Pread(out.data(), count, offset);
    }

    bool Read(uint64_t offset, size_t count, unsigned char* out)
    {
        if (offset > m_size || count > m_size - offset)
            return false;
        if (offset + count <= HeadSize()) {
            std::memcpy(out, Head() + offset, count);
            return true;
        }
        return Pread(out, count, offset);
    }

private:
    bool Pread(void* buffer, size_t count, uint64_t offset)
    {
        size_t done = 0;
        // pread may return fewer bytes than asked, so this loops until count bytes are in. EINTR
        // is retried, and a zero return (the file ended early) is recorded as EIO.
        while (done < count) {
            const ssize_t got = ::pread(m_fd, static_cast<char*>(buffer) + done, count - done, off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                m_error = got < 0 ? errno : EIO;
                return false;
            }
            done += size_t(got);
        }
        return true;
    }

    int m_fd = -1;
    const unsigned char* m_data = nullptr;
    uint64_t m_size = 0;
    std::unique_ptr<unsigned char[]> m_head;
    size_t m_headSize = 0;
    int m_error = 0;
};

// Big-endian readers; the caller makes sure the bytes exist.
uint16_t Be16(const unsigned char* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

uint32_t Be32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Photoshop's image resources: "8BIM", an ID, a padded Pascal name, a
// length and the padded data. IPTC resources (0x0404) are joined, as
// some writers split the records over several.
void ReadImageResources(const std::string& blocks, XpPhotoBlocks& out)
{
    const auto* b = reinterpret_cast<const unsigned char*>(blocks.data());
    const size_t n = blocks.size();
    size_t i = 0;
    // Twelve bytes is the smallest resource header: 4 for the signature, 2 for the ID, 2 for an
    // empty padded name and 4 for the length. An unknown signature ends the walk, and resources
    // found before it stay.
    while (n - i >= 12) {
        if (std::memcmp(b + i, "8BIM", 4) != 0 && std::memcmp(b + i, "PHUT", 4) != 0 &&
            std::memcmp(b + i, "AgHg", 4) != 0 && std::memcmp(b + i, "DCSR", 4) != 0)
            return;
        const uint16_t id = Be16(b + i + 4);
        // The name is a length byte plus its text, padded to an even total: name length 0 takes 2
        // bytes, 3 takes 4 and 4 takes 6.
        const size_t name = (size_t(b[i + 6]) + 2) & ~size_t(1);
        size_t at = i + 6 + name;
        if (at > n || n - at < 4)
            return;
        const uint32_t length = Be32(b + at);
        at += 4;
        if (length > n - at)
            return;
        // IPTC pieces are appended in file order while the total stays within kMaxIimBytes. A
        // piece that would pass that limit is skipped, but a later, smaller one can still be
        // added. iimFirstBlock records the first piece's length.
        if (id == 0x0404 && out.iim.size() + length <= XpPhotoReader::kMaxIimBytes) {
            if (out.iim.empty())
                out.iimFirstBlock = length;
            out.iim.append(blocks, at, length);
        } else if (id == 0x0425 && length == 16)
            out.iimDigest.assign(blocks, at, length);
        // Data is padded to an even length: a length of 5 moves i to at + 6.
        i = at + length + (length & 1);
        if (i > n)
            return;
    }
}

// The three texts of IFD0 that take part in the reconciliation with IIM and
// XMP, from a TIFF structure that lies between base and end of the file.
void ReadExifTexts(Source& source, uint64_t base, uint64_t end, XpPhotoBlocks& out)
{
    // Texts longer than 64 KiB are ignored.
    constexpr size_t kMaxText = 64 << 10;
    unsigned char header[8];
    // Only the first byte of the byte-order mark is checked. Offsets inside the structure are
    // relative to base, and every read is bounded by end.
    if (end < base + 8 || !source.Read(base, 8, header) || (header[0] != 'I' && header[0] != 'M'))
        return;
    const bool big = header[0] == 'M';
    const auto u16 = [big](const unsigned char* p) { return big ? Be16(p) : uint16_t(p[1] << 8 | p[0]); };
    const auto u32 = [big](const unsigned char* p) {
        return big ? Be32(p) : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    const uint64_t directory = base + u32(header + 4);
    unsigned char countBytes[2];
    if (directory + 2 > end || !source.Read(directory, 2, countBytes))
        return;
    const uint16_t count = u16(countBytes);
    std::string entries;
    // Each entry is 12 bytes: tag, type, count, then either the value itself when it fits in 4
    // bytes or the offset to it.
    if (directory + 2 + uint64_t(count) * 12 > end || !source.Read(directory + 2, size_t(count) * 12, entries))
        return;
    for (uint16_t i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const unsigned char*>(entries.data()) + size_t(i) * 12;
        const uint16_t tag = u16(entry);
        std::string* text = tag == 0x010E   ? &out.exifDescription
                            : tag == 0x013B ? &out.exifArtist
                            : tag == 0x8298 ? &out.exifCopyright
                                            : nullptr;
        const uint32_t length = u32(entry + 4);
        // Only type 2 is taken, and its count is the byte length; other tags, other types and
        // empty or oversized texts are skipped.
        if (!text || u16(entry + 2) != 2 || length == 0 || length > kMaxText)
            continue;
        // A value of 4 bytes or less sits in the entry's last field, 8 bytes into the entry; a
        // longer one lies at base plus that field.
        const uint64_t offset = length <= 4 ? directory + 2 + uint64_t(i) * 12 + 8 : base + u32(entry + 8);
        if (offset > end || length > end - offset || !source.Read(offset, length, *text)) {
            // A text that cannot be read is left empty rather than half filled.
            text->clear();
            continue;
        }
        // Cuts at the first NUL, dropping the terminator and any padding; a text without a NUL
        // keeps its full length.
        text->resize(std::strlen(text->c_str()));
    }
}

// A JPEG's extended XMP: parts of one serialized packet in APP1 segments
// that carry its GUID, its whole length and the part's offset. Only the
// GUID that the main packet names counts, and only when whole.
class ExtendedXmp {
public:
    static constexpr char kSignature[] = "http://ns.adobe.com/xmp/extension/"; // and its NUL: 35 bytes
    // The signature's 35 bytes, a 32-byte GUID, a 4-byte total length and a 4-byte offset: 75
    // bytes come before a part's data.
    static constexpr size_t kHeader = sizeof kSignature + 32 + 8;

    // part is the segment body after the signature, so its own header is the 40 bytes of GUID,
    // length and offset, and it must carry at least one data byte.
    void Add(const std::string& part)
    {
        if (part.size() <= kHeader - sizeof kSignature)
            return;
        const std::string guid = part.substr(0, 32);
        const auto* b = reinterpret_cast<const unsigned char*>(part.data()) + 32;
        const uint32_t length = Be32(b), offset = Be32(b + 4);
        const size_t size = part.size() - 40;
        Packet& packet = m_packets[guid];
        // A part is dropped when its total is over kMaxXmpBytes, differs from the total first seen
        // for this GUID, or would run past that total; offset 100 with 50 data bytes needs a total
        // of at least 150. The map entry is made before these checks and never removed, so once a
        // seventeenth GUID has appeared every later part is dropped.
        if (length > XpPhotoReader::kMaxXmpBytes || (packet.length && packet.length != length) || offset > length ||
            size > length - offset || m_packets.size() > 16)
            return;
        // Length 0 marks a GUID that is not started yet. A zero total never passes the checks
        // above, so a started packet always has a nonzero length.
        if (!packet.length) {
            packet.length = length;
            packet.bytes.assign(length, '\0');
            packet.have.assign(length, false);
        }
        for (size_t i = 0; i < size; ++i) {
            packet.bytes[offset + i] = part[40 + i];
            // covered counts distinct bytes, so a resent or overlapping part is not counted twice;
            // a repeated byte takes the newer value.
            packet.covered += packet.have[offset + i] ? 0 : 1;
            packet.have[offset + i] = true;
        }
    }

    // The packet whose GUID the main packet names, when every byte came.
    std::string For(const std::string& mainPacket) const
    {
        for (const auto& [guid, packet] : m_packets) {
            // Matching is a plain search for the GUID anywhere in the main packet's text; the
            // first complete packet in GUID order wins.
            if (packet.length && packet.covered == packet.length && mainPacket.find(guid) != std::string::npos)
                return packet.bytes;
        }
        return std::string();
    }

private:
    struct Packet {
        uint32_t length = 0;
        size_t covered = 0;
        std::string bytes;
        // have marks which bytes have arrived.
        std::vector<bool> have;
    };
    std::map<std::string, Packet> m_packets;
};

constexpr int kMaxSegments = 4096;
// Caps on the number of segments walked and on the Photoshop data joined across segments (4 MiB).
constexpr size_t kMaxPhotoshopBytes = 4 << 20;

bool ReadJpeg(Source& source, XpPhotoBlocks& out, XpError& error)
{
    static const char kXmpSignature[] = "http://ns.adobe.com/xap/1.0/"; // and its NUL: 29 bytes
    static const char kPhotoshopSignature[] = "Photoshop 3.0"; // and its NUL: 14 bytes
    std::string photoshop;
    std::string payload;
    bool exifSeen = false;
    ExtendedXmp extended;
    size_t extendedBytes = 0;
    // The walk starts at offset 2, past the file's first two bytes.
    uint64_t at = 2;
    unsigned char marker[4];
    // Segments up to the image data; a broken one ends the walk with what
    // was found before it.
    for (int segment = 0; segment < kMaxSegments && source.Read(at, 2, marker); ++segment) {
        // Anything other than 0xFF where a marker should be ends the walk.
        if (marker[0] != 0xFF)
            break;
        if (marker[1] == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const unsigned code = marker[1];
        // Markers 0xD8, 0x01 and 0xD0 to 0xD7 carry no length field, so each is stepped over by
        // its two bytes.
        if (code == 0xD8 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            at += 2;
            continue;
        }
        // 0xDA and 0xD9 end the walk, as does a segment whose length field cannot be read.
        if (code == 0xDA || code == 0xD9 || !source.Read(at, 4, marker))
            break;
        // The length counts its own two bytes: 16 means a 14-byte body at at + 4, with the next
        // marker at at + 18.
        const unsigned length = Be16(marker + 2);
        if (length < 2)
            break;
        const uint64_t start = at + 4;
        const size_t size = length - 2;
        if (start > source.Size() || size > source.Size() - start)
            break;
        // A segment's signature first; its body only when it is one of ours
        // (Exif and thumbnails are never copied).
        unsigned char signature[sizeof kXmpSignature];
        // Only the first Exif segment is read. Its TIFF structure starts after the 6-byte
        // signature and is bounded by the segment's end.
        if (code == 0xE1 && !exifSeen && size > 6 && source.Read(start, 6, signature) &&
            std::memcmp(signature, "Exif\0\0", 6) == 0) {
            exifSeen = true;
            ReadExifTexts(source, start + 6, start + size, out);
        } else if (code == 0xE1 && size > ExtendedXmp::kHeader &&
                   extendedBytes + size <= 2 * XpPhotoReader::kMaxXmpBytes &&
                   source.Read(start, sizeof ExtendedXmp::kSignature, payload) &&
                   std::memcmp(payload.data(), ExtendedXmp::kSignature, sizeof ExtendedXmp::kSignature) == 0) {
            // The signature was read into payload first; the rest of the body, from the GUID on,
            // now replaces it. extendedBytes caps all parts together at twice kMaxXmpBytes.
            if (!source.Read(start + sizeof ExtendedXmp::kSignature, size - sizeof ExtendedXmp::kSignature, payload))
                break;
            extendedBytes += size;
            extended.Add(payload);
        } else if (code == 0xE1 && out.xmp.empty() && size > sizeof kXmpSignature) {
            // Only the first main XMP packet is kept. Once out.xmp holds one, further 0xE1
            // segments other than Exif and extension parts are stepped over, and a segment with a
            // different signature is skipped.
            if (!source.Read(start, sizeof kXmpSignature, signature))
                break;
            if (std::memcmp(signature, kXmpSignature, sizeof kXmpSignature) == 0 &&
                !source.Read(start + sizeof kXmpSignature, size - sizeof kXmpSignature, out.xmp))
                break;
        } else if (code == 0xED && size > sizeof kPhotoshopSignature && photoshop.size() + size <= kMaxPhotoshopBytes) {
            // Segments with the Photoshop signature are joined in file order while the total stays
            // within kMaxPhotoshopBytes; other 0xED segments are skipped.
            if (!source.Read(start, sizeof kPhotoshopSignature, signature))
                break;
            if (std::memcmp(signature, kPhotoshopSignature, sizeof kPhotoshopSignature) == 0) {
                if (!source.Read(start + sizeof kPhotoshopSignature, size - sizeof kPhotoshopSignature, payload))
                    break;
                photoshop += payload;
            }
        }
        // Every segment, read or not, advances the walk by its declared length.
        at = start + size;
    }
    // A failed pread anywhere, even one that only ended the walk early, fails the whole read;
    // bounds failures do not.
    if (source.Error()) {
        error = XpError(XpErrorCode::CannotOpen, source.Error());
        return false;
    }
    // Resources are parsed only after the walk, once every Photoshop segment has been joined.
    // Extended XMP is kept only when a main packet names its GUID.
    ReadImageResources(photoshop, out);
    if (!out.xmp.empty())
        out.xmpExtended = extended.For(out.xmp);
    return true;
}

// Bytes per value for a TIFF field type. Unlisted types give 0, which makes the entry's length 0
// so that ReadTiff skips it.
uint64_t TiffTypeSize(uint16_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
    case 13:
        return 4;
    case 5:
    case 10:
    case 12:
        return 8;
    default:
        return 0;
    }
}

// The first directory of a TIFF: XMP (700), IPTC (33723) and Photoshop's
// resources (34377). The other directories hold images, not these tags.
bool ReadTiff(Source& source, XpPhotoBlocks& out, XpError& error)
{
    unsigned char header[8];
    // The byte order is big-endian for 'M' and little-endian otherwise. A header, count or entry
    // table that cannot be read ends with success and no blocks.
    if (!source.Read(0, 8, header))
        return true;
    const bool big = header[0] == 'M';
    const auto u16 = [big](const unsigned char* p) { return big ? Be16(p) : uint16_t(p[1] << 8 | p[0]); };
    const auto u32 = [big](const unsigned char* p) {
        return big ? Be32(p) : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // Offsets here are counted from the start of the file.
    const uint64_t directory = u32(header + 4);
    unsigned char countBytes[2];
    if (!source.Read(directory, 2, countBytes))
        return true;
    const uint16_t count = u16(countBytes);
    std::string entries;
    if (!source.Read(directory + 2, size_t(count) * 12, entries))
        return true;
    std::string photoshop;
    for (uint16_t i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const unsigned char*>(entries.data()) + size_t(i) * 12;
        const uint16_t tag = u16(entry);
        if (tag != 700 && tag != 33723 && tag != 34377)
            continue;
        // Length is in bytes: type 3 with a count of 5 gives 10, which is more than 4, so the data
        // lies at the offset held in the entry's last field.
        const uint64_t length = TiffTypeSize(u16(entry + 2)) * u32(entry + 4);
        const uint64_t offset = length <= 4 ? directory + 2 + uint64_t(i) * 12 + 8 : u32(entry + 8);
        // An oversized XMP is an error even before its bounds are checked; oversized IPTC or
        // Photoshop data is only skipped.
        if (tag == 700 && length > XpPhotoReader::kMaxXmpBytes) {
            error = XpError(XpErrorCode::XmpTooLarge);
            return false;
        }
        // Empty data and data running past the end of the file are skipped.
        if (length == 0 || offset > source.Size() || length > source.Size() - offset)
            continue;
        // A later entry with the same tag overwrites what an earlier one read.
        if (tag == 700) {
            if (!source.Read(offset, size_t(length), out.xmp))
                break;
        } else if (length <= XpPhotoReader::kMaxIimBytes) {
            if (!source.Read(offset, size_t(length), tag == 33723 ? out.iim : photoshop))
                break;
        }
    }
    if (source.Error()) {
        error = XpError(XpErrorCode::CannotOpen, source.Error());
        return false;
    }
    // TIFF's own IPTC tag comes first; Photoshop's copy fills in for it.
    const std::string own = out.iim;
    // Clearing first lets ReadImageResources fill iim from the Photoshop copy. The file's own data
    // then replaces it when present, counted as a single block of its full size.
    out.iim.clear();
    ReadImageResources(photoshop, out);
    if (!own.empty()) {
        out.iim = own;
        out.iimFirstBlock = own.size();
    }
    // The Exif texts come from this same first directory, with offsets counted from the start of
    // the file.
    ReadExifTexts(source, 0, source.Size(), out);
    return true;
}

// A GIF's blocks up to its trailer. XMP sits in the application extension
// "XMP DataXMP" as raw bytes, followed by a 258-byte trailer that lets
// readers walk it as sub-blocks; the packet ends at its closing processing
// instruction, before that trailer.
bool ReadGif(Source& source, XpPhotoBlocks& out, XpError& error)
{
    static const char kXmpApplication[] = "XMP DataXMP";
    constexpr int kMaxBlocks = 1 << 20;
    unsigned char screen[7];
    // Seven bytes after the 6-byte signature, with the flags in byte 4. A file too short for them
    // gives success with nothing found.
    if (!source.Read(6, 7, screen))
        return true;
    uint64_t at = 13;
    // A global colour table follows when bit 0x80 is set. It is 3 × 2^(n+1) bytes, with n in the
    // low three bits: n = 7 skips 768 bytes.
    if (screen[4] & 0x80)
        at += 3ULL << ((screen[4] & 7) + 1);
    // Sub-blocks are a length byte followed by that many bytes, ended by a zero length: 03 a b c
    // 00 advances pos by 5. The skip fails when a length cannot be read or kMaxBlocks is reached.
    const auto skipSubBlocks = [&source](uint64_t& pos) {
        for (int i = 0; i < kMaxBlocks; ++i) {
            unsigned char length;
            if (!source.Read(pos, 1, &length))
                return false;
            pos += 1 + uint64_t(length);
            if (length == 0)
                return true;
        }
        return false;
    };
    for (int block = 0; block < kMaxBlocks; ++block) {
        unsigned char head[3];
        // 0x3B, or a byte that cannot be read, ends the walk.
        if (!source.Read(at, 1, head) || head[0] == 0x3B)
            break;
        if (head[0] == 0x2C) { // an image: descriptor, colour table, data
            unsigned char descriptor[9];
            if (!source.Read(at + 1, 9, descriptor))
                break;
            // One introducer byte plus the 9-byte descriptor, whose last byte carries the same
            // colour-table flags as the screen's.
            at += 10;
            if (descriptor[8] & 0x80)
                at += 3ULL << ((descriptor[8] & 7) + 1);
            ++at; // the LZW code size
            if (!skipSubBlocks(at))
                break;
            continue;
        }
        // Anything other than 0x21 ends the walk; head then holds the introducer, the label and
        // the first sub-block's length.
        if (head[0] != 0x21 || !source.Read(at, 3, head))
            break;
        unsigned char identifier[11];
        // Only the first XMP application extension is taken: label 0xFF with an 11-byte identifier
        // block.
        if (head[1] == 0xFF && head[2] == 11 && out.xmp.empty() && source.Read(at + 3, 11, identifier) &&
            std::memcmp(identifier, kXmpApplication, 11) == 0) {
            const uint64_t start = at + 14;
            // Reads from just after the identifier up to the end of the file or kMaxXmpBytes + 258
            // bytes, which leaves room for a packet at the limit plus its trailer.
            const size_t available = size_t(
                std::min<uint64_t>(source.Size() - std::min(source.Size(), start), XpPhotoReader::kMaxXmpBytes + 258));
            std::string data;
            if (!source.Read(start, available, data))
                break;
            // The packet ends at the "?>" that follows "<?xpacket end=". Failing that, it ends
            // after "</x:xmpmeta>", with end set 2 before that tag's last byte so that end + 2
            // falls just past it: a tag found at 100 gives end 110, and the packet keeps bytes 0
            // to 111.
            size_t end = data.find("<?xpacket end=");
            end = end == std::string::npos ? end : data.find("?>", end);
            if (end == std::string::npos) {
                end = data.find("</x:xmpmeta>");
                end = end == std::string::npos ? end : end + 12 - 2;
            }
            if (end == std::string::npos || end + 2 > XpPhotoReader::kMaxXmpBytes) {
                // No end within the bound: a packet too large, or none.
                if (available < XpPhotoReader::kMaxXmpBytes)
                    break;
                error = XpError(XpErrorCode::XmpTooLarge);
                return false;
            }
            out.xmp = data.substr(0, end + 2);
        }
        // at + 2 is the block-size byte, so the skip treats the 11-byte identifier as the first
        // sub-block and then walks the data. For XMP, the raw bytes and the trailer are walked as
        // sub-blocks too.
        at += 2;
        if (!skipSubBlocks(at))
            break;
    }
    if (source.Error()) {
        error = XpError(XpErrorCode::CannotOpen, source.Error());
        return false;
    }
    return true;
}

bool ReadSource(Source& source, XpPhotoBlocks& out, XpError& error)
{
    // Clears the result first, so a failure never leaves blocks from an earlier read; examined is
    // set only once the head has loaded.
    out = XpPhotoBlocks();
    if (!source.LoadHead()) {
        error = XpError(XpErrorCode::CannotOpen, source.Error());
        return false;
    }
    out.examined = true;
    out.kind = XpFileKindOf(source.Head(), source.HeadSize());
    switch (out.kind) {
    case XpFileKind::Jpeg:
        return ReadJpeg(source, out, error);
    case XpFileKind::Tiff:
        return ReadTiff(source, out, error);
    case XpFileKind::Gif:
        return ReadGif(source, out, error);
    case XpFileKind::Xmp:
        // A bare XMP file is read whole and must fit within kMaxXmpBytes.
        if (source.Size() > XpPhotoReader::kMaxXmpBytes) {
            error = XpError(XpErrorCode::XmpTooLarge);
            return false;
        }
        if (!source.Read(0, size_t(source.Size()), out.xmp)) {
            error = XpError(XpErrorCode::CannotOpen, source.Error());
            return false;
        }
        return true;
    case XpFileKind::Unknown:
        break;
    }
    // An unknown kind reaches NotAPhoto with examined and kind already set.
    error = XpError(XpErrorCode::NotAPhoto);
    return false;
}

} // namespace

bool XpPhotoReader::ReadDescriptor(int fd, XpPhotoBlocks& blocks, XpError& error)
{
    // fd is not closed here; the caller keeps ownership of it.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = XpError(XpErrorCode::CannotOpen, errno);
        return false;
    }
    // Only regular files are read; devices, pipes and directories give NotRegularFile with empty
    // blocks.
    if (!S_ISREG(info.st_mode)) {
        blocks = XpPhotoBlocks();
        error = XpError(XpErrorCode::NotRegularFile);
        return false;
    }
    // Metadata lies where the structure points, not in one sweep.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    Source source(fd, uint64_t(info.st_size));
    return ReadSource(source, blocks, error);
}

bool XpPhotoReader::ReadFile(const char* path, XpPhotoBlocks& blocks, XpError& error)
{
    blocks = XpPhotoBlocks();
    // O_NONBLOCK keeps the open from waiting on a FIFO, which ReadDescriptor then rejects.
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = XpError(XpErrorCode::CannotOpen, errno);
        return false;
    }
    const bool read = ReadDescriptor(fd, blocks, error);
    ::close(fd);
    return read;
}

bool XpPhotoReader::ReadMemory(const unsigned char* data, size_t size, XpPhotoBlocks& blocks, XpError& error)
{
    // The Source points at the buffer without copying it and lives only for this call; in-bounds
    // reads never reach pread, so no read error arises here.
    Source source(data, size);
    return ReadSource(source, blocks, error);
}
