/*
 * Tests the mapping that XMPMetaWrapper keeps between numeric codes and XMP properties: SetValue,
 * SetIntValue and ReplaceMeta write, and GetValue and GetIntValue read. Each test checks results
 * two ways. It reads the toolkit object from GetMeta directly through exempi, with Property, Items
 * and Serialized, and it reads back through the wrapper with Get. Serialized snapshots are
 * compared before and after writes to prove that some codes write nothing. A serialize-and-parse
 * pass checks that each written code survives being saved.
 */
#include <gtest/gtest.h>

#include <exempi/xmp.h>
#include <exempi/xmpconsts.h>

#include <ctime>
#include <string>
#include <vector>

#include "XMPMetaWrapper.h"
#include "XMPNamespaces.h"

namespace {

// Reads one property straight from the toolkit and returns "<absent>" when xmp_get_property fails,
// so an absent property is told apart from an empty one; when options is given, it receives the
// property's array or struct flags.
std::string Property(const XMPMetaWrapper& w, const char* ns, const std::string& path, uint32_t* options = nullptr)
{
    XmpStringPtr value = xmp_string_new();
    std::string result = "<absent>";
    if (xmp_get_property(w.GetMeta(), ns, path.c_str(), value, options))
        result = xmp_string_cstr(value);
    xmp_string_free(value);
    return result;
}

// Walks the array through XMP's 1-based index until the first absent item; for a two-item array it
// reads [1] and [2] and stops at [3].
std::vector<std::string> Items(const XMPMetaWrapper& w, const char* ns, const std::string& array)
{
    std::vector<std::string> items;
    for (int i = 1;; ++i) {
        std::string item = Property(w, ns, array + "[" + std::to_string(i) + "]");
        if (item == "<absent>")
            return items;
        items.push_back(item);
    }
}

// The packet wrapper is left out, so the text is both a byte-exact snapshot and valid input to
// xmp_parse.
std::string Serialized(const XMPMetaWrapper& w)
{
    XmpStringPtr out = xmp_string_new();
    xmp_serialize(w.GetMeta(), out, XMP_SERIAL_OMITPACKETWRAPPER, 0);
    std::string text = xmp_string_cstr(out);
    xmp_string_free(out);
    return text;
}

// The output is pre-filled with "untouched" so that a test can see whether GetValue overwrote it,
// not only whether it reported the value as found.
std::string Get(const XMPMetaWrapper& w, int type, bool* ok = nullptr)
{
    XpString value("untouched");
    const bool found = w.GetValue(type, value);
    if (ok)
        *ok = found;
    return std::string(value);
}

} // namespace

// Commas and each line break style separate items, items are trimmed, and empty items and repeats
// are dropped in first-seen order: "a, b,,c ,a" gives a, b, c.
TEST(XMPMetaWrapper, MultiValueTextsBecomeDistinctItems)
{
    struct Case {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"a, b,,c ,a", {"a", "b", "c"}},
        {"x\ny", {"x", "y"}},
        {"x\xE2\x80\xA8y", {"x", "y"}},
        {"x\r\ny", {"x", "y"}},
        {"  spaced out  , z", {"spaced out", "z"}},
        {"caf\xC3\xA9, \xE6\x97\xA5\xE6\x9C\xAC", {"caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC"}},
        {"a, ", {"a"}},
        {",", {}},
        {" ", {}},
        {"", {}},
        {", ,", {}},
    };
    for (const Case& c : cases) {
        XMPMetaWrapper w;
        w.SetValue(12, c.text);
        EXPECT_EQ(Items(w, NS_DC, "subject"), c.items) << c.text;
        bool ok = false;
        const std::string read = Get(w, 12, &ok);
        // A read counts as found only when at least one item was stored.
        EXPECT_EQ(ok, !c.items.empty()) << c.text;
        if (c.items.empty()) {
            // Input with no items leaves no array at all, rather than an empty one.
            EXPECT_EQ(Property(w, NS_DC, "subject"), "<absent>") << "no array for " << c.text;
        }
    }
    XMPMetaWrapper w;
    w.SetValue(12, "a, b,,c ,a");
    // Reading joins the distinct items with ", ", so the duplicate and empty pieces are gone.
    EXPECT_EQ(Get(w, 12), "a, b, c");
}

TEST(XMPMetaWrapper, ListsKeepWhatTheyHoldAndTheirForm)
{
    XMPMetaWrapper w;
    w.SetValue(12, "a");
    // The second write adds to the stored items instead of replacing them: "a" stays first, "b" is
    // appended and the repeated "a" is not added again.
    w.SetValue(12, "b, a");
    EXPECT_EQ(Items(w, NS_DC, "subject"), (std::vector<std::string>{"a", "b"}));

    // Creators keep the given order in an ordered array, while subjects sit in an unordered one.
    w.SetValue(17, "B, A");
    EXPECT_EQ(Items(w, NS_DC, "creator"), (std::vector<std::string>{"B", "A"}));
    uint32_t creatorOptions = 0, subjectOptions = 0;
    Property(w, NS_DC, "creator", &creatorOptions);
    Property(w, NS_DC, "subject", &subjectOptions);
    EXPECT_TRUE(XMP_IS_ARRAY_ORDERED(creatorOptions));
    EXPECT_TRUE(XMP_IS_PROP_ARRAY(subjectOptions) && XMP_IS_ARRAY_UNORDERED(subjectOptions));
}

TEST(XMPMetaWrapper, SupplementalCategoriesKeepTheirPositions)
{
    XMPMetaWrapper first;
    first.SetValue(44, "x"); // no array yet: appended as item 1
    EXPECT_EQ(Items(first, NS_PHOTOSHOP, "SupplementalCategories"), (std::vector<std::string>{"x"}));

    XMPMetaWrapper w;
    // Codes 43, 44 and 45 address items 1, 2 and 3. Writing an empty item 1 first makes code 44
    // land at item 2 and not be appended as item 1.
    w.SetValue(43, "");
    w.SetValue(44, "x");
    EXPECT_EQ(Items(w, NS_PHOTOSHOP, "SupplementalCategories"), (std::vector<std::string>{"", "x"}));
    bool ok = false;
    EXPECT_EQ(Get(w, 43, &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Get(w, 44), "x");
    // A missing item 3 reads as not found, and the output is cleared to "" rather than left
    // untouched.
    EXPECT_EQ(Get(w, 45, &ok), "");
    EXPECT_FALSE(ok);
    w.SetValue(43, "a, b"); // replaces item 1 whole, no splitting
    EXPECT_EQ(Items(w, NS_PHOTOSHOP, "SupplementalCategories"), (std::vector<std::string>{"a, b", "x"}));
}

TEST(XMPMetaWrapper, LocationCreatedFieldsShareOneStruct)
{
    XMPMetaWrapper w;
    // All three codes write fields of the same LocationCreated[1] struct, so no second item
    // appears.
    w.SetValue(33, "Paris");
    w.SetValue(32, "Centre");
    w.SetValue(36, "FRA");
    EXPECT_EQ(Property(w, kXMPNamespaceIptcExt, "LocationCreated[1]/Iptc4xmpExt:City"), "Paris");
    EXPECT_EQ(Property(w, kXMPNamespaceIptcExt, "LocationCreated[1]/Iptc4xmpExt:Sublocation"), "Centre");
    EXPECT_EQ(Property(w, kXMPNamespaceIptcExt, "LocationCreated[2]"), "<absent>");
    uint32_t options = 0;
    Property(w, kXMPNamespaceIptcExt, "LocationCreated", &options);
    EXPECT_TRUE(XMP_IS_PROP_ARRAY(options) && XMP_IS_ARRAY_UNORDERED(options));
    EXPECT_EQ(Get(w, 33), "Paris");
    EXPECT_EQ(Get(w, 36), "FRA");
    bool ok = true;
    // An unset field of an existing struct reads as not found, with the output cleared.
    EXPECT_EQ(Get(w, 37, &ok), "");
    EXPECT_FALSE(ok);

    w.SetValue(54, "Owner");
    w.SetValue(55, "Maker");
    Property(w, kXMPNamespacePlus, "CopyrightOwner", &options);
    EXPECT_TRUE(XMP_IS_ARRAY_ORDERED(options));
    EXPECT_EQ(Property(w, kXMPNamespacePlus, "CopyrightOwner[1]/plus:CopyrightOwnerName"), "Owner");
    EXPECT_EQ(Get(w, 55), "Maker");

    // Code 46 writes a field of a plain struct, not an array item.
    w.SetValue(46, "Main St");
    uint32_t contactOptions = 0;
    Property(w, NS_IPTC4XMP, "CreatorContactInfo", &contactOptions);
    EXPECT_TRUE(XMP_IS_PROP_STRUCT(contactOptions));
    EXPECT_EQ(Property(w, NS_IPTC4XMP, "CreatorContactInfo/Iptc4xmpCore:CiAdrExtadr"), "Main St");
    EXPECT_EQ(Get(w, 46), "Main St");
}

TEST(XMPMetaWrapper, LanguageAlternatives)
{
    XMPMetaWrapper w;
    // One write fills both the x-default and the en-US alternative.
    w.SetValue(38, "T");
    EXPECT_EQ(Property(w, NS_DC, "title[@xml:lang='x-default']"), "T");
    EXPECT_EQ(Property(w, NS_DC, "title[@xml:lang='en-US']"), "T");
    EXPECT_EQ(Get(w, 38), "T");

    XMPMetaWrapper defaultOnly;
    XmpPtr meta = xmp_new_empty();
    xmp_set_localized_text(meta, NS_DC, "description", "", "x-default", "only default", 0);
    // The wrapper takes a toolkit object that was built outside it.
    defaultOnly.ReplaceMeta(meta);
    EXPECT_EQ(Get(defaultOnly, 9), "only default");
    bool ok = true;
    // With only an x-default description present, code 9 finds it but code 19 finds nothing.
    EXPECT_EQ(Get(defaultOnly, 19, &ok), "");
    EXPECT_FALSE(ok);
}

TEST(XMPMetaWrapper, DateIntegerAndCodesWithoutAProperty)
{
    XMPMetaWrapper w;
    bool ok = false;
    EXPECT_EQ(Get(w, 2, &ok), "");
    EXPECT_TRUE(ok); // the date code reads as found even when absent

    const time_t before = time(nullptr);
    // The given text is ignored and the current time is stored instead, so the test checks only
    // the local year and the date-time 'T' separator.
    w.SetValue(2, "ignored");
    const std::string date = Get(w, 2);
    char year[8];
    strftime(year, sizeof year, "%Y", localtime(&before));
    EXPECT_EQ(date.substr(0, 4), year) << date;
    EXPECT_NE(date.find('T'), std::string::npos) << date;

    EXPECT_EQ(Get(w, 1, &ok), "");
    EXPECT_FALSE(ok); // an integer is not read as text
    int rating = -7;
    // A failed integer read leaves the caller's variable at its old value, -7.
    EXPECT_FALSE(w.GetIntValue(1, rating));
    EXPECT_EQ(rating, -7);
    w.SetIntValue(1, 4);
    EXPECT_TRUE(w.GetIntValue(1, rating));
    EXPECT_EQ(rating, 4);
    EXPECT_EQ(Property(w, NS_XAP, "Rating"), "4");

    const std::string before8 = Serialized(w);
    // These codes have no property: reads fail, and neither kind of write changes the serialized
    // document. Codes 8 and -1 clear the output, while 58 and 100 leave it untouched.
    for (int code : {8, 58, 100, -1}) {
        EXPECT_EQ(Get(w, code, &ok), code == 8 || code == -1 ? "" : "untouched") << code;
        EXPECT_FALSE(ok) << code;
        w.SetValue(code, "x");
        w.SetIntValue(code, 3);
        EXPECT_FALSE(w.GetIntValue(code, rating)) << code;
    }
    EXPECT_EQ(Serialized(w), before8);

    w.SetValue(0, "Agent"); // History[1] does not exist: nothing is written
    EXPECT_EQ(Property(w, kXMPNamespaceXmpMM, "History"), "<absent>");
    Get(w, 0, &ok);
    EXPECT_FALSE(ok);
}

TEST(XMPMetaWrapper, EveryFormCodeReadsBackWhatWasWritten)
{
    XMPMetaWrapper w;
    std::vector<int> codes = {7};
    for (int code = 9; code <= 57; ++code)
        codes.push_back(code);
    for (int code : codes) {
        // Writing 44 before 43 would append it as item 1, so it must follow 43 to keep its
        // position 2.
        if (code == 44 || code == 45)
            continue; // written after 43 below
        w.SetValue(code, ("value " + std::to_string(code)).c_str());
    }
    w.SetValue(44, "value 44");
    w.SetValue(45, "value 45");

    // Through the serialized text and a fresh parse, as a saved preset would.
    const std::string text = Serialized(w);
    XMPMetaWrapper reread;
    XmpPtr meta = xmp_new_empty();
    // ASSERT stops the test here, because reading back from an unparsed object would only add
    // noise.
    ASSERT_TRUE(xmp_parse(meta, text.data(), text.size()));
    reread.ReplaceMeta(meta);
    for (int code : codes) {
        bool ok = false;
        EXPECT_EQ(Get(reread, code, &ok), "value " + std::to_string(code)) << code;
        EXPECT_TRUE(ok) << code;
    }
}

// Values stored as plain text, where an array, a language alternative or a struct is expected,
// must read as not found for codes 12, 38 and 33.
TEST(XMPMetaWrapper, PropertiesOfTheWrongShapeReadAsAbsent)
{
    XMPMetaWrapper w;
    XmpPtr meta = xmp_new_empty();
    xmp_set_property(meta, NS_DC, "subject", "plain text", 0);
    xmp_set_property(meta, NS_DC, "title", "not an alternative", 0);
    xmp_set_property(meta, kXMPNamespaceIptcExt, "LocationCreated", "flat", 0);
    w.ReplaceMeta(meta);
    for (int code : {12, 38, 33}) {
        bool ok = true;
        Get(w, code, &ok);
        EXPECT_FALSE(ok) << code;
    }
}
