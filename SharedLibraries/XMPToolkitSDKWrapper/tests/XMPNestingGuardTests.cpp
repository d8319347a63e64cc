/*
 * Tests XMPNestingGuard::IsWithinLimit, which rejects text whose elements nest deeper than a
 * limit. The element-depth cases use a limit of 4, and Nested builds documents of an exact depth.
 * Widen re-encodes the ASCII cases as 2- or 4-byte units in either byte order. The guard must also
 * pass a typical XMP document at its default limit and reject one that DeeplyNestedXmp builds at
 * kMaxDepth.
 */
#include <gtest/gtest.h>

#include <string>

#include "MetadataFiles.h"
#include "XMPNestingGuard.h"

namespace {

bool Within(const std::string& text, int limit)
{
    return XMPNestingGuard::IsWithinLimit(text.data(), text.size(), limit);
}

// Opens all tags, then closes them all: Nested(2) is "<a><a></a></a>", depth 2.
std::string Nested(int depth, const std::string& open = "<a>", const std::string& close = "</a>")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// Puts each character in the lowest byte of a width-byte unit, which is the last byte for
// big-endian: '<' at width 2 becomes "\0<", or "<\0" for little-endian.
std::string Widen(const std::string& ascii, int width, bool bigEndian)
{
    std::string out;
    for (char c : ascii) {
        std::string unit(width, '\0');
        unit[bigEndian ? width - 1 : 0] = c;
        out += unit;
    }
    return out;
}

} // namespace

// Depth 4 passes and 5 fails. The other cases show that self-closing tags, comments, CDATA,
// processing instructions, DOCTYPE, quoted attribute values and stray end tags do not count toward
// depth.
TEST(XMPNestingGuard, CountsElementDepth)
{
    struct Case {
        std::string text;
        bool within;
    } cases[] = {
        {Nested(4), true},
        {Nested(5), false},
        {Nested(4) + Nested(4), true}, // siblings do not add up
        {"<a><b/><c/><d/><e/><f/></a>", true}, // empty elements close themselves
        {"<a><b><c><d><!-- <x><y><z> --></d></c></b></a>", true}, // comments
        {"<a><b><c><d><![CDATA[<x><y>]]></d></c></b></a>", true},
        {"<?xml version=\"1.0\"?><?pi <x><y><z>?>" + Nested(4), true},
        {"<a><b><c><d t=\"/>\" u='>'><e>", false}, // quotes hide > and />
        {"<!DOCTYPE a [<!ELEMENT a ANY>]>" + Nested(4), true},
        {"</a></a></a>" + Nested(5), false}, // stray end tags do not buy depth
        {Nested(4, "<a x=\"1\">"), true},
        {std::string(100, '<'), true}, // no element at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(Within(c.text, 4), c.within) << c.text;
}

TEST(XMPNestingGuard, WideEncodingsAreCheckedToo)
{
    for (int width : {2, 4}) {
        for (bool bigEndian : {false, true}) {
            EXPECT_TRUE(Within(Widen(Nested(4), width, bigEndian), 4)) << width << bigEndian;
            EXPECT_FALSE(Within(Widen(Nested(5), width, bigEndian), 4)) << width << bigEndian;
        }
    }
}

TEST(XMPNestingGuard, RealDocumentsPassTheDefaultLimit)
{
    const std::string document = XmpDocument(
        "<dc:subject><rdf:Bag><rdf:li>a</rdf:li></rdf:Bag></dc:subject>"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">t</rdf:li></rdf:Alt></dc:title>");
    EXPECT_TRUE(XMPNestingGuard::IsWithinLimit(document.data(), document.size()));
    const std::string deep = DeeplyNestedXmp(XMPNestingGuard::kMaxDepth);
    EXPECT_FALSE(XMPNestingGuard::IsWithinLimit(deep.data(), deep.size()));
}
