#pragma once

#include <cstddef>

// The toolkit's parser recurses once per level of XML nesting and overflows
// the stack on deep documents, and it spends time quadratic in the number
// of properties of one element and in the number of namespaces. These
// checks run over the raw bytes first.
class XMPNestingGuard {
public:
    // Far deeper than any real XMP (about a dozen levels), far below what
    // overflows the stack.
    static constexpr int kMaxDepth = 256;
    // Real metadata has a few hundred properties on its busiest element
    // and a few dozen namespaces. The parser compares each new property
    // with those of its element so far: the sum of those comparisons is
    // held too, as many elements of a few thousand properties each cost as
    // much as one huge one. At these limits a packet parses in a fraction
    // of a second.
    static constexpr int kMaxSiblings = 3000;
    static constexpr long long kMaxSiblingWork = 20000000;
    static constexpr int kMaxNamespaces = 10000;

    // DocumentType: a <!DOCTYPE>, which XMP never has, and whose internal
    // subset could hold entities that expand past every other check.
    enum class Verdict { Fine, TooDeep, TooManyProperties, TooManyNamespaces, DocumentType };

    // The document's markup judged under every encoding the toolkit might
    // read it in (UTF-8, UTF-16, UTF-32, detected as the toolkit does).
    static Verdict Check(const char* data, size_t length, int maxDepth = kMaxDepth);
    // True when no element nests deeper than maxDepth.
    static bool IsWithinLimit(const char* data, size_t length, int maxDepth = kMaxDepth)
    {
        return Check(data, length, maxDepth) != Verdict::TooDeep;
    }
};
