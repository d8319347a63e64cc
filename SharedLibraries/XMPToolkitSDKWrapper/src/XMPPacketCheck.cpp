/*
 * Decides whether a raw XMP packet may reach the toolkit's parser. It refuses packets over the
 * size limit, finds the encoding from the first bytes, and then walks every character. It refuses
 * malformed UTF-8 and any code point outside XML's Char rule. Wide encodings go to CheckWide,
 * while UTF-8 is checked in place. The first failure sets error and ends the check.
 */
#include "XMPPacketCheck.h"

#include "XpUtf8.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Encoding { Utf8, Utf16BE, Utf16LE, Utf32BE, Utf32LE };

// A byte-order mark wins; otherwise zero bytes decide. For example, 3C 00 78 00 is UTF-16LE, 00 00
// 00 3C is UTF-32BE, and FF FE 00 00 is UTF-32LE, not UTF-16LE. Input with no zero among those
// bytes is read as UTF-8.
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

bool CheckWide(const unsigned char* b, size_t n, Encoding encoding, XpError& error)
{
    const size_t unit = encoding == Encoding::Utf16BE || encoding == Encoding::Utf16LE ? 2 : 4;
    const bool bigEndian = encoding == Encoding::Utf16BE || encoding == Encoding::Utf32BE;
    const auto read = [&](size_t at) {
        uint32_t c = 0;
        for (size_t k = 0; k < unit; ++k)
            c = (c << 8) | b[at + (bigEndian ? k : unit - 1 - k)];
        return c;
    };
    // Seven bytes of UTF-16, say, would end in half a character.
    if (n % unit != 0) {
        error = XpError(XpErrorCode::XmpCutCharacter);
        return false;
    }
    for (size_t i = 0; i < n; i += unit) {
        uint32_t c = read(i);
        // A surrogate pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. An unpaired surrogate keeps its value and is refused below.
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
            error = XpError(XpErrorCode::XmpForbiddenCharacter);
            return false;
        }
    }
    return true;
}

} // namespace

bool XMPPacketCheck::IsAcceptable(const char* data, size_t length, XpError& error)
{
    if (length > kMaxPacketBytes) {
        error = XpError(XpErrorCode::XmpTooLarge);
        return false;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    const Encoding encoding = Detect(b, length);
    if (encoding != Encoding::Utf8)
        return CheckWide(b, length, encoding, error);

    // Trailing NULs are cut here, so a terminator is not counted as a forbidden character.
    size_t n = length;
    while (n > 0 && b[n - 1] == 0)
        --n;
    for (size_t i = 0; i < n;) {
        // Markup is ASCII: one comparison per byte there, the decoder only
        // for the rest.
        const unsigned char byte = b[i];
        if (byte >= 0x20 && byte < 0x80) {
            ++i;
            continue;
        }
        uint32_t c = byte;
        // The loop advances i only for ASCII bytes, so the decoder must move i past the sequence
        // it reads. A pair such as C3 28 fails here.
        if (byte >= 0x80 && !XpNextUtf8(b, n, i, c)) {
            error = XpError(XpErrorCode::XmpNotUtf8);
            return false;
        }
        if (byte < 0x80)
            ++i;
        if (!IsXmlChar(c)) {
            error = XpError(XpErrorCode::XmpForbiddenCharacter);
            return false;
        }
    }
    return true;
}
