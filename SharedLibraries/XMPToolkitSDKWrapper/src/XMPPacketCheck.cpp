#include "XMPPacketCheck.h"

#include "XpUtf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Encoding { Utf8, Utf16BE, Utf16LE, Utf32BE, Utf32LE };

Encoding Detect(const unsigned char* b, size_t n)
{
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF)
        return Encoding::Utf16BE;
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
        return n >= 4 && b[2] == 0 && b[3] == 0 ? Encoding::Utf32LE : Encoding::Utf16LE;
    if (n >= 4 && b[0] == 0 && b[1] == 0)
        return Encoding::Utf32BE;
    if (n >= 2 && b[0] == 0)
        return Encoding::Utf16BE;
    if (n >= 4 && b[1] == 0 && b[2] == 0 && b[3] == 0)
        return Encoding::Utf32LE;
    if (n >= 2 && b[1] == 0)
        return Encoding::Utf16LE;
    return Encoding::Utf8;
}

// XML 1.0 Char: tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD, U+10000..U+10FFFF.
bool IsXmlChar(uint32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

bool CheckWide(const unsigned char* b, size_t n, Encoding encoding, XpString& cause)
{
    const size_t unit = encoding == Encoding::Utf16BE || encoding == Encoding::Utf16LE ? 2 : 4;
    const bool bigEndian = encoding == Encoding::Utf16BE || encoding == Encoding::Utf32BE;
    const auto read = [&](size_t at) {
        uint32_t c = 0;
        for (size_t k = 0; k < unit; ++k)
            c = (c << 8) | b[at + (bigEndian ? k : unit - 1 - k)];
        return c;
    };
    if (n % unit != 0) {
        cause = "Its XMP packet is cut off in the middle of a character.";
        return false;
    }
    for (size_t i = 0; i < n; i += unit) {
        uint32_t c = read(i);
        if (unit == 2 && c >= 0xD800 && c <= 0xDBFF && i + 2 < n) {
            const uint32_t low = read(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (i == 0 && c == 0xFEFF)
            continue;
        if (!IsXmlChar(c)) {
            cause = "Its XMP holds characters that XML does not allow.";
            return false;
        }
    }
    return true;
}

} // namespace

bool XMPPacketCheck::IsAcceptable(const char* data, size_t length, XpString& cause)
{
    if (length > kMaxPacketBytes) {
        cause = "Its XMP packet is larger than 2 MiB.";
        return false;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    const Encoding encoding = Detect(b, length);
    if (encoding != Encoding::Utf8)
        return CheckWide(b, length, encoding, cause);

    size_t n = length;
    while (n > 0 && b[n - 1] == 0)
        --n;
    for (size_t i = 0; i < n;) {
        uint32_t c = 0;
        if (!XpNextUtf8(b, n, i, c)) {
            cause = "Its XMP is not valid UTF-8.";
            return false;
        }
        if (!IsXmlChar(c)) {
            cause = "Its XMP holds characters that XML does not allow.";
            return false;
        }
    }
    return true;
}

namespace {

constexpr char kBegin[] = "<?xpacket begin";
constexpr char kEnd[] = "<?xpacket end";

constexpr size_t kPiece = 1 << 20;

// Offset of the first occurrence of the marker at or after start, or -1;
// buffer holds kPiece bytes.
int64_t FindInFile(int fd, int64_t start, const char* marker, char* buffer)
{
    const size_t markerLength = std::strlen(marker);
    int64_t offset = start;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, kPiece, offset);
        if (got <= 0 || static_cast<size_t>(got) < markerLength)
            return -1;
        const void* hit = memmem(buffer, static_cast<size_t>(got), marker, markerLength);
        if (hit)
            return offset + (static_cast<const char*>(hit) - buffer);
        // Overlap the pieces so that a marker across the seam is found.
        offset += got - static_cast<ssize_t>(markerLength) + 1;
    }
}

} // namespace

bool XMPPacketCheck::AreWrappedPacketsAcceptable(const XpString& path, XpString& cause)
{
    const int fd = ::open(path.GetBuffer(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        cause = "The file could not be opened.";
        return false;
    }
    bool acceptable = true;
    // Not zeroed: only what pread fills is looked at.
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    for (int64_t begin = FindInFile(fd, 0, kBegin, buffer.get()); acceptable && begin >= 0;
         begin = FindInFile(fd, begin + 1, kBegin, buffer.get())) {
        const int64_t end = FindInFile(fd, begin + 1, kEnd, buffer.get());
        if (end < 0)
            break;
        const int64_t length = end - begin;
        if (length > static_cast<int64_t>(kMaxPacketBytes)) {
            acceptable = IsAcceptable(nullptr, kMaxPacketBytes + 1, cause);
            break;
        }
        std::string packet(static_cast<size_t>(length), '\0');
        if (::pread(fd, packet.data(), packet.size(), begin) != static_cast<ssize_t>(packet.size()))
            break;
        acceptable = IsAcceptable(packet.data(), packet.size(), cause);
    }
    ::close(fd);
    return acceptable;
}
