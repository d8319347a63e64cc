/*
 * Checks XpString's copy-on-write sharing, its shared empty text per thread, capacity growing and
 * shrinking in 64-byte blocks, appends and assignments from the string's own text, Format across
 * buffer sizes, and the search, slicing and comparison helpers. Addresses from GetBuffer show
 * whether two strings share storage.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "XpStringT.h"

TEST(XpString, DefaultStringsShareOnePerThread)
{
    XpString a, b;
    EXPECT_TRUE(a.IsEmpty());
    // Default strings in one thread share the same empty buffer.
    EXPECT_EQ(a.GetBuffer(), b.GetBuffer());

    const char* other = nullptr;
    const char* otherAgain = nullptr;
    std::thread([&] {
        XpString c, d;
        other = c.GetBuffer();
        otherAgain = d.GetBuffer();
        EXPECT_NE(other, a.GetBuffer()); // a is still alive: no reuse possible
    }).join();
    // The other thread's two defaults also share one buffer, distinct from this thread's.
    EXPECT_EQ(other, otherAgain);
}

TEST(XpString, CopiesShareUntilOneChanges)
{
    XpString first("abc");
    XpString second(first);
    // A copy shares the buffer until a write; then the writer gets its own buffer and the first
    // string stays unchanged.
    EXPECT_EQ(first.GetBuffer(), second.GetBuffer());
    second += "d";
    EXPECT_NE(first.GetBuffer(), second.GetBuffer());
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "abcd");

    XpString third;
    third = first;
    EXPECT_EQ(third.GetBuffer(), first.GetBuffer());
    third = "xyz";
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(third, "xyz");
}

TEST(XpString, NullTextCountsAsEmpty)
{
    // A null C string acts as empty on construction, append and assignment.
    const char* none = nullptr;
    XpString s(none);
    EXPECT_TRUE(s.IsEmpty());
    s = "a";
    s.Append(none);
    EXPECT_EQ(s, "a");
    s = none;
    EXPECT_EQ(s.Length(), 0);
}

TEST(XpString, CapacityGrowsAndShrinksIn64ByteSteps)
{
    // 63 characters plus the terminator need 64 bytes. One more character needs 65, which rounds
    // up to 128.
    XpString s(std::string(63, 'a').c_str());
    EXPECT_EQ(s.GetCapacity(), 64);
    s += "b";
    EXPECT_EQ(s.GetCapacity(), 128);
    EXPECT_EQ(s.Length(), 64);

    XpString big(std::string(500, 'x').c_str());
    EXPECT_EQ(big.GetCapacity(), 512);
    // Ten characters fit in 64 bytes, which is less than half of 512, so the block shrinks.
    big = "0123456789";
    EXPECT_EQ(big.GetCapacity(), 64);

    XpString medium(std::string(100, 'x').c_str());
    ASSERT_EQ(medium.GetCapacity(), 128);
    medium = "";
    EXPECT_EQ(medium.GetCapacity(), 128); // 128 bytes or less never shrink

    XpString wide(std::string(200, 'x').c_str());
    ASSERT_EQ(wide.GetCapacity(), 256);
    wide = std::string(100, 'y').c_str(); // 128 is not less than half of 256
    EXPECT_EQ(wide.GetCapacity(), 256);
}

TEST(XpString, AppendingOwnTextDoubles)
{
    XpString s(std::string(63, 'q').c_str()); // the append must move the block
    s.Append(s);
    // Appending itself gives 126 characters, past the old 64-byte block, and both halves must
    // survive.
    EXPECT_EQ(std::string(s), std::string(126, 'q'));

    XpString shared("ab");
    XpString keep(shared);
    // shared still shares its buffer with keep, so the append must detach first and leave keep as
    // "ab".
    shared += shared;
    EXPECT_EQ(shared, "abab");
    EXPECT_EQ(keep, "ab");
}

TEST(XpString, AssigningAPieceOfItself)
{
    std::string text(450, 'a');
    text.replace(300, 10, "0123456789");
    XpString s(text.c_str());
    s = s.GetBuffer() + 300; // the block shrinks from 512 to 256 bytes
    // The 150 characters from offset 300 must survive even though they came from the block being
    // replaced.
    EXPECT_EQ(std::string(s), text.substr(300));
}

TEST(XpString, FormatAtTheBufferBoundaries)
{
    // The lengths straddle 256, 512 and 1024, so each buffer size and the step just past it are
    // hit.
    for (int length : {0, 255, 256, 511, 512, 600, 1023, 1024, 1600}) {
        const std::string expected(length, 'f');
        XpString s;
        s.Format("%s", expected.c_str());
        EXPECT_EQ(std::string(s), expected) << "length " << length;
    }
    XpString numbers;
    numbers.Format("%03d:%s", 7, "x");
    EXPECT_EQ(numbers, "007:x");
}

TEST(XpString, FormatThatFailsGivesTheEmptyText)
{
    // In the C locale a non-ASCII wide character cannot be converted, so
    // formatting fails whatever the buffer size.
    XpString s("previous");
    s.Format("%ls", L"caf\u00e9");
    EXPECT_TRUE(s.IsEmpty());
    s = "previous";
    s.Format("%s%ls", std::string(300, 'x').c_str(), L"\u00e9");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(XpString, FindAndReverseFind)
{
    const XpString path("/a/b");
    struct Case {
        char c;
        int32_t start;
        int32_t expected;
    } cases[] = {
        {'/', 0, 0},  {'/', 1, 2},  {'b', 3, 3},   {'x', 0, -1},  {'/', 3, -1},
        {'/', 4, -1}, {'/', 5, -1}, {'/', -1, -1}, {'\0', 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path.Find(c.c, c.start), c.expected) << c.c << " from " << c.start;
    EXPECT_EQ(path.ReverseFind('/'), 2);
    EXPECT_EQ(path.ReverseFind('x'), -1);
    EXPECT_EQ(XpString().ReverseFind('/'), -1);
}

TEST(XpString, LeftAndRight)
{
    const XpString s("abcde");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(0), "");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(100), "abcde");
    // Left over the whole text returns a string that shares the same buffer.
    EXPECT_EQ(s.Left(5).GetBuffer(), s.GetBuffer()); // the whole text is shared
    EXPECT_EQ(s.Right(2), "de");
    // A negative count gives empty text, and a count past the length gives the whole text.
    EXPECT_EQ(s.Right(-3), "");
    EXPECT_EQ(s.Right(9), "abcde");
}

TEST(XpString, ComparisonsAndJoins)
{
    EXPECT_EQ(XpString(".xmp").CompareNoCase(".XMP"), 0);
    EXPECT_LT(XpString("a").CompareNoCase("B"), 0);
    EXPECT_TRUE(XpString("abc") == "abc");
    EXPECT_TRUE("abc" == XpString("abc"));
    EXPECT_FALSE(XpString("abc") == XpString("abd"));
    // 'B' is 0x42 and 'a' is 0x61, so B sorts first.
    EXPECT_TRUE(XpString("B") < XpString("a")); // byte order
    EXPECT_FALSE(XpString("a") < XpString("a"));
    EXPECT_EQ(XpString("ab") + XpString("cd"), "abcd");
    EXPECT_EQ(XpString("ab") + "cd", "abcd");
    EXPECT_EQ("ab" + XpString("cd"), "abcd");
    XpString joined("x");
    joined.concatenate("y");
    // copy replaces the contents with text built from the current value, giving "xyz".
    joined.copy((std::string(joined) + "z").c_str());
    EXPECT_EQ(joined, "xyz");
}

TEST(XpString, SharedTextAcrossThreads)
{
    const XpString source(std::string(1000, 's').c_str());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&source, t] {
            for (int i = 0; i < 2000; ++i) {
                XpString copy(source);
                // Each thread's copy-then-append must never disturb the 1000-character source.
                XpString changed = copy;
                changed += "!";
                EXPECT_EQ(changed.Length(), 1001);
                XpString empty; // per-thread empty string, looked up under the map lock
                if (i % 500 == 0) {
                    EXPECT_TRUE(empty.IsEmpty()) << t;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(source.Length(), 1000);
}
