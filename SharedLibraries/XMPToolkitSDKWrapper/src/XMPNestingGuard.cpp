#include "XMPNestingGuard.h"

#include <cstdint>
#include <string>

namespace {

enum class Encoding { Utf8, Utf16BE, Utf16LE, Utf32BE, Utf32LE };

// The markup as ASCII under one reading of the bytes: every non-ASCII
// character becomes 'x', which can neither open nor close an element.
std::string MarkupAsAscii(const char* data, size_t length, Encoding encoding)
{
    size_t unit = 1;
    if (encoding == Encoding::Utf16BE || encoding == Encoding::Utf16LE)
        unit = 2;
    else if (encoding == Encoding::Utf32BE || encoding == Encoding::Utf32LE)
        unit = 4;
    if (unit == 1)
        return std::string(data, length);

    const auto* b = reinterpret_cast<const unsigned char*>(data);
    const bool bigEndian = encoding == Encoding::Utf16BE || encoding == Encoding::Utf32BE;
    std::string out;
    out.reserve(length / unit);
    for (size_t i = 0; i + unit <= length; i += unit) {
        uint32_t c = 0;
        for (size_t k = 0; k < unit; ++k)
            c = (c << 8) | b[i + (bigEndian ? k : unit - 1 - k)];
        out += c < 0x80 ? static_cast<char>(c) : 'x';
    }
    return out;
}

bool DepthWithinLimit(const std::string& text, int maxDepth)
{
    const size_t n = text.size();
    int depth = 0;
    size_t i = 0;
    const auto skipPast = [&](const char* terminator) {
        const size_t end = text.find(terminator, i);
        i = end == std::string::npos ? n : end + std::char_traits<char>::length(terminator);
    };
    while (i < n) {
        // '<' before a NUL is markup of a wider encoding, read in another pass.
        if (text[i] != '<' || i + 1 >= n || text[i + 1] == '\0') {
            ++i;
            continue;
        }
        if (text.compare(i, 4, "<!--") == 0) {
            skipPast("-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            skipPast("]]>");
        } else if (text.compare(i, 2, "<?") == 0) {
            skipPast("?>");
        } else if (text.compare(i, 2, "<!") == 0) {
            // A declaration, perhaps with an internal subset in brackets.
            int brackets = 0;
            for (i += 2; i < n; ++i) {
                if (text[i] == '[')
                    ++brackets;
                else if (text[i] == ']')
                    --brackets;
                else if (text[i] == '>' && brackets <= 0)
                    break;
            }
            ++i;
        } else if (text[i + 1] == '/') {
            // Never below zero: stray end tags must not buy depth.
            if (depth > 0)
                --depth;
            skipPast(">");
        } else {
            // A start tag: attribute values may hold '>' and "/>".
            char quote = 0;
            bool selfClosing = false;
            for (++i; i < n; ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    selfClosing = text[i - 1] == '/';
                    break;
                }
            }
            ++i;
            if (!selfClosing && ++depth > maxDepth)
                return false;
        }
    }
    return true;
}

} // namespace

bool XMPNestingGuard::IsWithinLimit(const char* data, size_t length, int maxDepth)
{
    // Every reading the parser might choose is checked, so that no guess
    // about the encoding can let a deep document through.
    for (Encoding encoding :
         {Encoding::Utf8, Encoding::Utf16BE, Encoding::Utf16LE, Encoding::Utf32BE, Encoding::Utf32LE}) {
        if (!DepthWithinLimit(MarkupAsAscii(data, length, encoding), maxDepth))
            return false;
    }
    return true;
}
