#pragma once

#include <cstddef>

// The toolkit's parser recurses once per level of XML nesting and overflows
// the stack on deep documents. These checks run over the raw bytes first.
class XMPNestingGuard {
public:
    // Far deeper than any real XMP (about a dozen levels), far below what
    // overflows the stack.
    static constexpr int kMaxDepth = 256;

    // True when no element of the document nests deeper than maxDepth. The
    // text may be UTF-8, UTF-16 or UTF-32, detected as the toolkit does.
    static bool IsWithinLimit(const char* data, size_t length, int maxDepth = kMaxDepth);
};
