/*
 * Builds JPEG, Photoshop resource, IIM and TIFF byte streams in memory with small big- and
 * little-endian encoders, then writes them to a TempDir. Checks what XpPhotoReader::ReadFile
 * extracts: the XMP packet, the IIM datasets and their digest, or else an XpError code and value.
 * Hostile inputs include sparse files gigabytes long, pipes, folders and damaged lengths, and each
 * must be answered from content without reading or allocating the sizes it claims. The last test
 * builds a Turkish locale to show that case-insensitive name tests do not follow the locale.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "XpFileFormat.h"
#include "XpFileKind.h"
#include "XpPhotoReader.h"
#include "XpStringT.h"

namespace {

std::string Be16(unsigned v)
{
    return {char(v >> 8), char(v & 0xFF)};
}

std::string Be32(uint32_t v)
{
    return Be16(v >> 16) + Be16(v & 0xFFFF);
}

std::string Le16(unsigned v)
{
    return {char(v & 0xFF), char(v >> 8)};
}

std::string Le32(uint32_t v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

// Builds a JPEG marker segment: FF, the marker, then a big-endian length that counts its own two
// bytes but not the marker. For example, payload "JFIF" gives FF E0 00 06.
std::string Segment(unsigned marker, const std::string& payload)
{
    return std::string("\xFF", 1) + char(marker) + Be16(unsigned(payload.size() + 2)) + payload;
}

// Builds a Photoshop resource: "8BIM", the id, an empty name as two zero bytes, the big-endian
// size and the data. A zero pad byte follows when the size is odd, so the next resource starts on
// an even offset.
std::string Resource(unsigned id, const std::string& data)
{
    std::string out = "8BIM" + Be16(id) + std::string(2, '\0') + Be32(uint32_t(data.size())) + data;
    return data.size() % 2 ? out + '\0' : out;
}

// Builds an IIM dataset in record 2: 1C 02, the dataset number, a two-byte big-endian length, then
// the value.
std::string Dataset(int dataset, const std::string& value)
{
    return std::string("\x1C\x02", 2) + char(dataset) + Be16(unsigned(value.size())) + value;
}

const std::string kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
const std::string kPhotoshop("Photoshop 3.0\0", 14);
const std::string kPacket = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>";

// A little-endian TIFF whose first directory holds the given entries
// (tag, type, count, offset or inline value), then payload bytes.
std::string Tiff(const std::string& entries, int count, const std::string& payload = "")
{
    // "II*\0" marks little-endian TIFF. The first directory sits at offset 8 and ends with a zero
    // next-directory offset, and the payload follows it directly.
    return "II*" + std::string(1, '\0') + Le32(8) + Le16(unsigned(count)) + entries + Le32(0) + payload;
}

std::string Entry(unsigned tag, unsigned type, uint32_t count, uint32_t value)
{
    return Le16(tag) + Le16(type) + Le32(count) + Le32(value);
}

// A file of size bytes that holds head at its start and nothing on disk
// after it.
std::string Sparse(const TempDir& dir, const std::string& name, const std::string& head, off_t size)
{
    const std::string path = dir.Write(name, head);
    // truncate grows the file to size without writing anything, so a gigabyte costs almost no disk
    // space.
    EXPECT_EQ(truncate(path.c_str(), size), 0);
    return path;
}

struct Outcome {
    bool read;
    XpError error;
    XpPhotoBlocks blocks;
};

Outcome Read(const std::string& path)
{
    Outcome out;
    // Both the bool and the error are kept, so each case can check the error even when the read
    // succeeds.
    out.read = XpPhotoReader::ReadFile(path.c_str(), out.blocks, out.error);
    return out;
}

} // namespace

// Files that reached the parsers' file readers and crashed, hung or
// exhausted the process: each is decided by its content, before any
// library sees it, and costs nothing but its answer.
TEST(XpPhotoReader, HostileFilesAreDecidedByTheirContent)
{
    TempDir dir;
    // An MP4 header with an ftyp box, whatever photo extension it is given, must be recognised by
    // its content as not a photo.
    const std::string video = std::string("\0\0\0\x18", 4) + "ftypmp42" + std::string(12, '\0') + "moov";
    // TIFF inside whatever its name: its XMP tag claims 1 GiB.
    const std::string claimsAGigabyte = Tiff(Entry(700, 7, 1u << 30, 64), 1);
    ASSERT_EQ(mkfifo(dir.Path("pipe.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path("folder.jpg"));
    // Each row gives a file, whether ReadFile must succeed, and the error expected. The 1 GiB TIFF
    // gives XmpTooLarge as .dat, .jpg or .png alike, and a 4 GiB hole is not a photo. value
    // carries the errno only for CannotOpen and is 0 otherwise.
    struct Case {
        std::string path;
        bool read;
        XpErrorCode code;
        int64_t value = 0;
    } cases[] = {
        {dir.Write("IMG_0001.JPG", video), false, XpErrorCode::NotAPhoto},
        {dir.Write("IMG_0002.NEF", video), false, XpErrorCode::NotAPhoto},
        {Sparse(dir, "big.dat", claimsAGigabyte, off_t(1) << 30), false, XpErrorCode::XmpTooLarge},
        {Sparse(dir, "big.jpg", claimsAGigabyte, off_t(1) << 30), false, XpErrorCode::XmpTooLarge},
        {Sparse(dir, "big.png", claimsAGigabyte, off_t(1) << 30), false, XpErrorCode::XmpTooLarge},
        {Sparse(dir, "zero.jpg", "", off_t(4) << 30), false, XpErrorCode::NotAPhoto},
        {dir.Path("pipe.jpg"), false, XpErrorCode::NotRegularFile},
        {dir.Path("folder.jpg"), false, XpErrorCode::NotRegularFile},
        {dir.Path("missing.jpg"), false, XpErrorCode::CannotOpen, ENOENT},
        {dir.Write("empty.jpg", ""), false, XpErrorCode::NotAPhoto},
        {dir.Write("gif.xmp", "GIF89a<x:xmpmeta"), true, XpErrorCode::None},
    };
    for (const Case& c : cases) {
        const Outcome out = Read(c.path);
        EXPECT_EQ(out.read, c.read) << c.path;
        EXPECT_EQ(out.error.code, c.code) << c.path;
        EXPECT_EQ(out.error.value, c.value) << c.path;
    }
}

TEST(XpPhotoReader, JpegSegmentsUpToTheImageData)
{
    TempDir dir;
    const std::string iim1 = Dataset(25, "alpha") + Dataset(90, "Oslo");
    const std::string iim2 = Dataset(25, "beta");
    const std::string digest(16, '\x5A');
    const std::string photoshop = kPhotoshop + Resource(0x03ED, "resolution") + Resource(0x0404, iim1) +
                                  Resource(0x0425, digest);
    // The stray FF FF is fill before the next marker. The two APP13 segments have their IIM joined
    // in order. The APP1 after the SOS marker (DA) must be ignored, because the walk stops at the
    // image data.
    const std::string jpeg = std::string("\xFF\xD8", 2) + Segment(0xE0, "JFIF") + std::string("\xFF\xFF", 2) +
                             Segment(0xE1, kXmpSignature + kPacket) + Segment(0xED, photoshop) +
                             Segment(0xED, kPhotoshop + Resource(0x0404, iim2)) + Segment(0xDA, "scan") +
                             Segment(0xE1, kXmpSignature + "after the image data");
    const Outcome out = Read(dir.Write("a.jpg", jpeg));
    ASSERT_TRUE(out.read) << int(out.error.code);
    EXPECT_EQ(out.blocks.kind, XpFileKind::Jpeg);
    EXPECT_EQ(out.blocks.xmp, kPacket);
    // Only the 0x0404 resources contribute; the 0x03ED resource is skipped.
    EXPECT_EQ(out.blocks.iim, iim1 + iim2);
    EXPECT_EQ(out.blocks.iimDigest, digest);

    // A segment that claims more than the file holds ends the walk with
    // what came before it.
    const std::string cut = std::string("\xFF\xD8", 2) + Segment(0xE1, kXmpSignature + kPacket) +
                            std::string("\xFF\xED\xFF\xF0", 4) + kPhotoshop;
    const Outcome truncated = Read(dir.Write("cut.jpg", cut));
    ASSERT_TRUE(truncated.read);
    EXPECT_EQ(truncated.blocks.xmp, kPacket);
    EXPECT_TRUE(truncated.blocks.iim.empty());

    // Damaged resources and endless fill bytes are cut short.
    const std::string badResource = kPhotoshop + "8BIM" + Be16(0x0404) + std::string(2, '\0') + Be32(0xFFFFFFF0);
    const std::string odd = std::string("\xFF\xD8", 2) + Segment(0xED, badResource) + std::string(100000, '\xFF');
    const Outcome damaged = Read(dir.Write("odd.jpg", odd));
    EXPECT_TRUE(damaged.read);
    EXPECT_TRUE(damaged.blocks.iim.empty());
}

TEST(XpPhotoReader, TiffTagsWithEveryOffsetChecked)
{
    TempDir dir;
    const std::string iim = Dataset(90, "Bergen!");
    const std::string resources = Resource(0x0404, Dataset(90, "Photoshop's copy")) +
                                  Resource(0x0425, std::string(16, '1'));
    // The payload offset is header 8 + count 2 + three 12-byte entries + a 4-byte next offset =
    // 50.
    const uint32_t payloadAt = 8 + 2 + 3 * 12 + 4;
    const std::string payload = kPacket + iim + resources;
    // XMP uses type 1 counted in bytes, the IPTC tag uses type 4 counted in four-byte LONGs, and
    // the Photoshop tag uses type 7 counted in bytes.
    const std::string tiff = Tiff(
        Entry(700, 1, uint32_t(kPacket.size()), payloadAt) +
            Entry(33723, 4, uint32_t(iim.size() / 4), payloadAt + uint32_t(kPacket.size())) +
            Entry(34377, 7, uint32_t(resources.size()), payloadAt + uint32_t(kPacket.size() + iim.size())),
        3, payload);
    ASSERT_EQ(iim.size() % 4, 0u) << "the IPTC tag counts in LONGs here";
    const Outcome out = Read(dir.Write("photo.dng", tiff));
    ASSERT_TRUE(out.read) << int(out.error.code);
    EXPECT_EQ(out.blocks.kind, XpFileKind::Tiff);
    EXPECT_EQ(out.blocks.xmp, kPacket);
    // iim comes from the IPTC tag, not from the copy inside the Photoshop resources, while the
    // digest does come from those resources.
    EXPECT_EQ(out.blocks.iim, iim);
    EXPECT_EQ(out.blocks.iimDigest, std::string(16, '1'));

    // Offsets and counts past the end, and a directory past the end, give
    // no blocks and read nothing.
    for (const std::string& broken :
         {Tiff(Entry(700, 1, 1000, payloadAt), 1, kPacket), Tiff(Entry(700, 1, 10, 0xFFFFFFF0), 1, kPacket),
          Tiff(Entry(700, 99, 40, payloadAt), 1, kPacket), std::string("MM\0*\x7F\xFF\xFF\xFF", 8) + kPacket,
          Tiff("", 0xFFFF)}) {
        // The broken files are: a count 1000 past the end, an offset FFFFFFF0, an unknown type 99,
        // a big-endian header whose directory is at 7FFFFFFF, and 65535 entries claimed with none
        // present. Each must read without error and give no XMP.
        const Outcome none = Read(dir.Write("broken.tif", broken));
        EXPECT_TRUE(none.read) << int(none.error.code);
        EXPECT_TRUE(none.blocks.xmp.empty());
    }
}

// A name test must not depend on the locale: under Turkish rules "I" is
// not the capital of "i", and the C library's strcasecmp says ".TIF" is not
// ".tif".
TEST(XpPhotoReader, NameTestsIgnoreTheLocale)
{
    TempDir dir;
    // localedef writes the locale into the temporary folder and LOCPATH points setlocale at it, so
    // no installed locale is needed.
    const std::string made = "localedef -i tr_TR -f ISO-8859-9 " + dir.Path("tr_TR.ISO-8859-9") + " 2>/dev/null";
    ASSERT_EQ(system(made.c_str()), 0) << "the Turkish locale could not be built";
    setenv("LOCPATH", dir.Path().c_str(), 1);
    ASSERT_NE(setlocale(LC_ALL, "tr_TR.ISO-8859-9"), nullptr);
    EXPECT_NE(tolower('I'), 'i') << "the locale does not show the fault";
    EXPECT_EQ(XpString("BIG.TIF").CompareNoCase("big.tif"), 0);
    EXPECT_EQ(XpGetFileFormat("BIG.TIF"), XpGetFileFormat("big.tif"));
    EXPECT_TRUE(XpEndsWithNoCase("PRESET.XMP", ".xmp"));
    EXPECT_TRUE(XpEndsWithNoCase("LIST.TIFF", ".tiff"));
    // The non-ASCII last byte must not compare equal to i.
    EXPECT_FALSE(XpEndsWithNoCase("LIST.TIF\xFD", ".tifi"));
    // Restores the C locale and LOCPATH so the tests that follow run unaffected.
    setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}
