#include "XMPNestingGuard.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Verdict = XMPNestingGuard::Verdict;

enum class Encoding { Utf16BE, Utf16LE, Utf32BE, Utf32LE };

// The markup as ASCII under a wide reading of the bytes: every non-ASCII
// character becomes 'x', which can neither open nor close an element.
std::string MarkupAsAscii(const char* data, size_t length, Encoding encoding)
{
    const size_t unit = encoding == Encoding::Utf16BE || encoding == Encoding::Utf16LE ? 2 : 4;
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

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One pass over markup read as ASCII; bytes of UTF-8 sequences are all
// above 0x7F, so UTF-8 text is scanned as it stands.
class MarkupScan {
public:
    MarkupScan(const char* text, size_t length, int maxDepth)
        : t(text), n(length), m_maxDepth(maxDepth), m_children(size_t(maxDepth) + 2, 0)
    {
    }

    Verdict Run()
    {
        while (i < n) {
            const void* next = std::memchr(t + i, '<', n - i);
            if (!next)
                break;
            i = size_t(static_cast<const char*>(next) - t);
            // '<' before a NUL is markup of a wider encoding, read in another pass.
            if (i + 1 >= n || t[i + 1] == '\0') {
                ++i;
                continue;
            }
            const std::string_view rest(t + i, n - i);
            if (rest.substr(0, 4) == "<!--") {
                SkipPast("-->");
            } else if (rest.substr(0, 9) == "<![CDATA[") {
                SkipPast("]]>");
            } else if (rest.substr(0, 2) == "<?") {
                SkipPast("?>");
            } else if (rest.substr(0, 9) == "<!DOCTYPE") {
                return Verdict::DocumentType;
            } else if (rest.substr(0, 2) == "<!") {
                SkipDeclaration();
            } else if (t[i + 1] == '/') {
                // Never below zero: stray end tags must not buy depth.
                if (m_depth > 0)
                    --m_depth;
                SkipPast(">");
            } else {
                const Verdict verdict = StartTag();
                if (verdict != Verdict::Fine)
                    return verdict;
            }
        }
        return Verdict::Fine;
    }

private:
    void SkipPast(const char* terminator)
    {
        const std::string_view view(t, n);
        const size_t end = view.find(terminator, i);
        i = end == std::string_view::npos ? n : end + std::strlen(terminator);
    }

    // A declaration, perhaps with an internal subset in brackets.
    void SkipDeclaration()
    {
        int brackets = 0;
        for (i += 2; i < n; ++i) {
            if (t[i] == '[')
                ++brackets;
            else if (t[i] == ']')
                --brackets;
            else if (t[i] == '>' && brackets <= 0)
                break;
        }
        ++i;
    }

    // A start tag: its name, its attributes (values may hold '>' and "/>").
    Verdict StartTag()
    {
        const size_t nameStart = ++i;
        while (i < n && !IsSpace(t[i]) && t[i] != '>' && t[i] != '/')
            ++i;
        const bool arrayItem = std::string_view(t + nameStart, i - nameStart) == "rdf:li";
        int attributes = 0;
        char quote = 0;
        bool selfClosing = false;
        size_t attributeStart = i;
        for (; i < n; ++i) {
            const char c = t[i];
            if (quote) {
                if (c == quote) {
                    quote = 0;
                    attributeStart = i + 1;
                }
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                size_t from = attributeStart;
                while (from < i && IsSpace(t[from]))
                    ++from;
                if (std::string_view(t + from, i - from).substr(0, 5) == "xmlns") {
                    if (++m_namespaces > XMPNestingGuard::kMaxNamespaces)
                        return Verdict::TooManyNamespaces;
                } else if (++attributes > XMPNestingGuard::kMaxSiblings ||
                           (m_work += attributes) > XMPNestingGuard::kMaxSiblingWork) {
                    return Verdict::TooManyProperties;
                }
            } else if (c == '>') {
                selfClosing = t[i - 1] == '/';
                break;
            }
        }
        ++i;
        if (!arrayItem && (++m_children[size_t(m_depth)] > XMPNestingGuard::kMaxSiblings ||
                           (m_work += m_children[size_t(m_depth)]) > XMPNestingGuard::kMaxSiblingWork))
            return Verdict::TooManyProperties;
        if (selfClosing)
            return Verdict::Fine;
        if (++m_depth > m_maxDepth)
            return Verdict::TooDeep;
        m_children[size_t(m_depth)] = attributes;
        return Verdict::Fine;
    }

    const char* t;
    size_t n;
    size_t i = 0;
    int m_maxDepth;
    int m_depth = 0;
    int m_namespaces = 0;
    long long m_work = 0; // the parser's comparisons among siblings
    std::vector<int> m_children; // named children so far, by depth
};

} // namespace

XMPNestingGuard::Verdict XMPNestingGuard::Check(const char* data, size_t length, int maxDepth)
{
    const Verdict verdict = MarkupScan(data, length, maxDepth).Run();
    if (verdict != Verdict::Fine)
        return verdict;
    // Without a NUL inside, no wide reading yields a single ASCII character,
    // let alone markup: only text with NULs is read the other ways too, so
    // that no guess about the encoding can let a deep document through.
    size_t end = length;
    while (end > 0 && data[end - 1] == '\0')
        --end;
    if (!std::memchr(data, '\0', end))
        return Verdict::Fine;
    for (Encoding encoding : {Encoding::Utf16BE, Encoding::Utf16LE, Encoding::Utf32BE, Encoding::Utf32LE}) {
        const std::string ascii = MarkupAsAscii(data, length, encoding);
        const Verdict wide = MarkupScan(ascii.data(), ascii.size(), maxDepth).Run();
        if (wide != Verdict::Fine)
            return wide;
    }
    return Verdict::Fine;
}
