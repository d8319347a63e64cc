/*
 * Tests XMPMetaFile end to end on real files in a temporary folder. Saving must pick the right
 * name and byte form, and a failed save or load must leave earlier state alone. Loading must find
 * the packet in sidecars, TIFF-structured raw files and photos. Hostile packets, deep nesting and
 * non-regular files must be refused with the matching error code. exiftool, run as an external
 * command, must read a saved preset back field by field.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "ExternalTool.h"
#include "MetadataFiles.h"
#include "TempDir.h"
#include "XMPMetaFile.h"

namespace {

// Lists every entry of the folder, so a test can prove that no temporary or extra file was left
// behind.
std::set<std::string> Listing(const TempDir& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

// An absent property reads as "<absent>", which no test value equals. A missing value therefore
// fails the comparison instead of matching an empty one.
std::string Value(const XMPMetaFile& file, int type)
{
    XpString value;
    return file.GetValue(type, value) ? std::string(value) : "<absent>";
}

// A minimal document whose Headline the load tests read back through type 11.
const std::string kHeadline = XmpDocument("<photoshop:Headline>Loaded</photoshop:Headline>");

} // namespace

TEST(XMPMetaFileSave, NameGetsThePresetExtension)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("a.b"));
    // Pairs each chosen name with the file actually written. The extension is replaced by a
    // lower-case .xmp, or added when there is none, and a dot in a folder name (a.b) does not
    // count as one.
    struct Case {
        std::string chosen;
        std::string written;
    } cases[] = {
        {"IPTC_001.XMP", "IPTC_001.xmp"},
        {"preset", "preset.xmp"},
        {"a.b/preset", "a.b/preset.xmp"},
        {"photo.jpg", "photo.xmp"},
        {"name.with.dots.Xmp", "name.with.dots.xmp"},
    };
    // An existing file of the target name is overwritten rather than joined by a second one; the
    // final listing checks this.
    dir.Write("IPTC_001.xmp", "old content");
    for (const Case& c : cases) {
        XMPMetaFile file;
        file.SetValue(11, c.chosen.c_str());
        ASSERT_TRUE(file.Save(dir.Path(c.chosen).c_str()).ok()) << c.chosen;
        XMPMetaFile reread;
        ASSERT_TRUE(reread.Load(dir.Path(c.written).c_str()).ok()) << c.written;
        EXPECT_EQ(Value(reread, 11), c.chosen);
    }
    // Exactly these five entries must remain, so no temporary file survives a save.
    EXPECT_EQ(Listing(dir),
              (std::set<std::string>{"IPTC_001.xmp", "preset.xmp", "a.b", "photo.xmp", "name.with.dots.xmp"}));
}

TEST(XMPMetaFileSave, ByteFormOfAPreset)
{
    TempDir dir;
    XMPMetaFile file;
    file.SetValue(7, "My preset");
    file.SetValue(12, "a, b");
    ASSERT_TRUE(file.Save(dir.Path("p.xmp").c_str()).ok());
    const std::string bytes = TempDir::Read(dir.Path("p.xmp"));
    // Saved bytes start at the xmpmeta element, have no xpacket wrapper and use LF line ends only.
    // Type 7 lands as the BaseName attribute.
    EXPECT_EQ(bytes.rfind("<x:xmpmeta", 0), 0u) << bytes.substr(0, 20);
    EXPECT_TRUE(bytes.ends_with("</x:xmpmeta>\n"));
    EXPECT_EQ(bytes.find("xpacket"), std::string::npos);
    EXPECT_EQ(bytes.find("\r"), std::string::npos);
    EXPECT_NE(bytes.find("vexaiptc:BaseName=\"My preset\""), std::string::npos) << bytes;

    // A cleared object still saves a loadable document, with an empty rdf:about and no BaseName.
    file.Clear();
    ASSERT_TRUE(file.Save(dir.Path("empty.xmp").c_str()).ok());
    const std::string empty = TempDir::Read(dir.Path("empty.xmp"));
    EXPECT_NE(empty.find("rdf:about=\"\""), std::string::npos) << empty;
    EXPECT_EQ(empty.find("BaseName"), std::string::npos);
    XMPMetaFile reread;
    EXPECT_TRUE(reread.Load(dir.Path("empty.xmp").c_str()).ok());
}

TEST(XMPMetaFileSave, FailureLeavesThePreviousFileAlone)
{
    TempDir dir;
    const std::string target = dir.Write("keep.xmp", "previous preset");
    std::filesystem::create_directory(dir.Path("folder.xmp"));

    XMPMetaFile file;
    // A 5000-byte value makes the serialized packet far larger than the 1000-byte file size limit
    // set in the child below.
    file.SetValue(40, std::string(5000, 'i').c_str());
    EXPECT_FALSE(file.Save(dir.Path("missing/p.xmp").c_str()).ok());
    // The name folder.XMP would become folder.xmp, which is a directory. The save fails and the
    // directory stays.
    EXPECT_FALSE(file.Save(dir.Path("folder.XMP").c_str()).ok()); // a folder stands in the way
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder.xmp")));

    // A write that fails half-way: the file size limit stops it in a child.
    const pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // child, so Save itself must notice the failure.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Exit status 0 means Save reported the failure.
        _exit(file.Save(target.c_str()).ok() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Save reported success";
    // The old content survives, and the listing shows no leftover temporary file.
    EXPECT_EQ(TempDir::Read(target), "previous preset");
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"keep.xmp", "folder.xmp"}));
}

TEST(XMPMetaFileLoad, SidecarsNeedTheMarkerInTheirFirst100Bytes)
{
    TempDir dir;
    const std::string wrapped = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n" + kHeadline +
                                "<?xpacket end=\"w\"?>";
    // The marker must start within the first 100 bytes, so 100 leading spaces make the load fail.
    // The case of the extension does not matter. A NUL before the marker refuses the file, and so
    // does a UTF-16 sidecar.
    struct Case {
        std::string name;
        std::string content;
        bool loads;
    } cases[] = {
        {"plain.xmp", kHeadline, true},
        {"wrapped.xmp", wrapped, true},
        {"upper.XMP", kHeadline, true},
        {"mixed.XmP", kHeadline, true},
        {"late.xmp", std::string(100, ' ') + kHeadline, false},
        {"late99.xmp", std::string(90, ' ') + kHeadline, true}, // "<x:xmpmeta" ends at byte 100
        {"nul.xmp", std::string("ab\0", 3) + kHeadline, false},
        {"utf16.xmp",
         [] {
             // FF FE followed by each byte and a zero: the headline as UTF-16LE.
             std::string wide("\xFF\xFE", 2);
             for (char c : kHeadline)
                 wide += std::string(1, c) + '\0';
             return wide;
         }(),
         false},
        {"broken.xmp", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF", false},
        {"empty.xmp", "", false},
    };
    for (const Case& c : cases) {
        XMPMetaFile file;
        EXPECT_EQ(file.Load(dir.Write(c.name, c.content).c_str()).ok(), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(Value(file, 11), "Loaded") << c.name;
        }
    }
    XMPMetaFile file;
    // A missing file and a folder given in place of the file both fail.
    EXPECT_FALSE(file.Load(dir.Path("missing.xmp").c_str()).ok());
    EXPECT_FALSE(file.Load(dir.Path().c_str()).ok());
}

TEST(XMPMetaFileLoad, AFailedLoadKeepsWhatWasThere)
{
    TempDir dir;
    XMPMetaFile file;
    ASSERT_TRUE(file.Load(dir.Write("good.xmp", kHeadline).c_str()).ok());
    // Three failures of different kinds follow: a parse error, a raw file too short for its
    // header, and a missing photo. None may replace the headline loaded first.
    EXPECT_FALSE(file.Load(dir.Write("bad.xmp", "<x:xmpmeta garbage").c_str()).ok());
    EXPECT_FALSE(file.Load(dir.Write("bad.dng", "II*\0").c_str()).ok());
    EXPECT_FALSE(file.Load(dir.Path("missing.jpg").c_str()).ok());
    EXPECT_EQ(Value(file, 11), "Loaded");
}

TEST(XMPMetaFileLoad, RawFilesThroughTheirFirstDirectory)
{
    TempDir dir;
    // Builds the valid test file with one change applied, so each case differs from good.dng in a
    // single way.
    const auto variant = [](auto change) {
        TiffBuilder builder = TiffBuilder::WithPacket(kHeadline);
        change(builder);
        return builder.Build();
    };
    const std::string good = variant([](TiffBuilder&) {});
    // no-entries has a count of zero, and past-end claims a 0x7FFFFFFF-byte packet.
    // offset-past-end loses its last ten bytes, cutting the packet short. directory-past-end
    // points the first directory at 0x7FFFFFFF, and short.dng is under ten bytes. Each must fail
    // without reading or allocating what the file does not hold.
    struct Case {
        std::string name;
        std::string content;
        bool loads;
    } cases[] = {
        {"good.dng", good, true},
        {"upper.NEF", good, true},
        {"big-endian.pef", variant([](TiffBuilder& b) { b.bigEndian = true; }), true},
        // The content decides: without TIFF's header it is no raw file.
        {"no-header.srw", variant([](TiffBuilder& b) { b.header = std::string(8, 'z'); }), false},
        {"no-tag.nrw", variant([](TiffBuilder& b) { b.entries.pop_back(); }), false},
        {"no-entries.dng", variant([](TiffBuilder& b) { b.entries.clear(); }), false},
        {"not-xmp.dng", TiffBuilder::WithPacket("just some bytes").Build(), false},
        {"past-end.dng", variant([](TiffBuilder& b) { b.entries.back().count = 0x7FFFFFFF; }), false},
        {"offset-past-end.dng", good.substr(0, good.size() - 10), false},
        {"directory-past-end.dng", variant([](TiffBuilder& b) { b.header = std::string("II*\0\xFF\xFF\xFF\x7F", 8); }),
         false},
        {"short.dng", "II*\0", false},
        {"empty.dng", "", false},
    };
    for (const Case& c : cases) {
        XMPMetaFile file;
        EXPECT_EQ(file.Load(dir.Write(c.name, c.content).c_str()).ok(), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(Value(file, 11), "Loaded") << c.name;
        }
    }
    // An entry count beyond the file is refused before anything is read.
    std::string manyEntries = good;
    // The entry count at bytes 8 and 9, where the built file's first directory starts, becomes
    // 65,535. That needs 786,420 bytes of entries.
    manyEntries[8] = '\xFF';
    manyEntries[9] = '\xFF';
    XMPMetaFile file;
    EXPECT_FALSE(file.Load(dir.Write("many.dng", manyEntries).c_str()).ok());
}

TEST(XMPMetaFileLoad, PhotosThroughTheToolkitHandlers)
{
    TempDir dir;
    std::filesystem::copy_file(TAGWELL_TEST_DATA "/blank.jpg", dir.Path("plain.jpg"));
    std::filesystem::copy_file(TAGWELL_TEST_DATA "/blank.jpg", dir.Path("tagged.jpg"));
    std::filesystem::copy_file(TAGWELL_TEST_DATA "/blank.tif", dir.Path("tagged.tif"));
    int status = -1;
    // exiftool writes the Headline and two Subject items into copies of a blank JPEG and TIFF.
    // Type 12 reads the items back joined by ", ".
    RunCommand("exiftool -q -overwrite_original -XMP-photoshop:Headline=Loaded -XMP-dc:Subject=a -XMP-dc:Subject=b " +
                   ShellQuote(dir.Path("tagged.jpg")) + " " + ShellQuote(dir.Path("tagged.tif")),
               &status);
    ASSERT_EQ(status, 0) << "exiftool could not write the test photos";

    XMPMetaFile file;
    // The blank photo carries no packet, so it does not load.
    EXPECT_FALSE(file.Load(dir.Path("plain.jpg").c_str()).ok());
    for (const char* name : {"tagged.jpg", "tagged.tif"}) {
        XMPMetaFile tagged;
        ASSERT_TRUE(tagged.Load(dir.Path(name).c_str()).ok()) << name;
        EXPECT_EQ(Value(tagged, 11), "Loaded") << name;
        EXPECT_EQ(Value(tagged, 12), "a, b") << name;
    }
    EXPECT_TRUE(file.Load(dir.Write("built.jpg", JpegWithXmp(kHeadline)).c_str()).ok());
    // Bytes that form no known file, and an empty file without an extension, both fail.
    EXPECT_FALSE(file.Load(dir.Write("noise.bin", std::string(5000, 'n')).c_str()).ok());
    EXPECT_FALSE(file.Load(dir.Write("empty", "").c_str()).ok());
}

// The toolkit's parser overflows the stack on deep nesting; every way into
// it must refuse such a document instead.
TEST(XMPMetaFileLoad, DeeplyNestedDocumentsAreRefusedOnEveryPath)
{
    TempDir dir;
    // The shallow document must load through each of the same paths, so the guard refuses depth
    // alone and not the container.
    const std::string deep = DeeplyNestedXmp(60000);
    const std::string shallowEnough = DeeplyNestedXmp(100);
    struct Case {
        std::string name;
        std::string content;
        bool loads;
    } cases[] = {
        {"deep.XmP", deep, false},
        {"deep.dng", TiffBuilder::WithPacket(deep).Build(), false},
        {"deep.tif", TiffBuilder::WithPacket(deep).Build(), false},
        {"deep.jpg", JpegWithXmp(DeeplyNestedXmp(3500)), false},
        {"fine.xmp", shallowEnough, true},
        {"fine.dng", TiffBuilder::WithPacket(shallowEnough).Build(), true},
        {"fine.tif", TiffBuilder::WithPacket(shallowEnough).Build(), true},
        {"fine.jpg", JpegWithXmp(shallowEnough), true},
    };
    for (const Case& c : cases) {
        XMPMetaFile file;
        EXPECT_EQ(file.Load(dir.Write(c.name, c.content).c_str()).ok(), c.loads) << c.name;
    }
}

TEST(XMPMetaFileInterop, ExiftoolReadsAPresetAsWritten)
{
    TempDir dir;
    XMPMetaFile file;
    // These values show the list rules. "a, b,,a" loses its empty item and the repeated a, and "B,
    // A" keeps its order. The empty value of 43 still holds the first place, so 44 reads as the
    // second item.
    file.SetValue(7, "Preset A");
    file.SetValue(9, "Caption");
    file.SetValue(12, "a, b,,a");
    file.SetValue(17, "B, A");
    file.SetValue(29, "FRA");
    file.SetValue(33, "Paris");
    file.SetValue(36, "DEU");
    file.SetValue(38, "Title");
    file.SetValue(43, "");
    file.SetValue(44, "second");
    file.SetValue(46, "Main St");
    file.SetValue(54, "Owner");
    file.SetValue(57, "21, 30");
    const std::string path = dir.Path("interop.xmp");
    ASSERT_TRUE(file.Save(path.c_str()).ok());

    struct Case {
        const char* tag;
        const char* value;
    } cases[] = {
        {"XMP-dc:Description", "Caption"},
        {"XMP-dc:Subject", "a|b"},
        {"XMP-dc:Creator", "B|A"},
        {"XMP-dc:Title", "Title"},
        {"XMP-iptcCore:CountryCode", "FRA"},
        {"XMP-iptcExt:LocationCreatedCity", "Paris"},
        {"XMP-iptcExt:LocationCreatedCountryCode", "DEU"},
        {"XMP-photoshop:SupplementalCategories", "|second"},
        {"XMP-iptcCore:CreatorAddress", "Main St"},
        {"XMP-plus:CopyrightOwnerName", "Owner"},
        {"XMP-iptcExt:ModelAge", "21|30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExiftoolTag(path, c.tag), c.value) << c.tag;
    // Types 33 and 36 fill the City and CountryCode fields of a single LocationCreated structure.
    EXPECT_EQ(RunCommand("exiftool -s3 -struct -XMP-iptcExt:LocationCreated " + ShellQuote(path)),
              "[{City=Paris,CountryCode=DEU}]\n");
}

// Packets that would cost the parser far more memory than their size, or
// that XML forbids, are refused before it sees them, with the reason.
TEST(XMPMetaFileLoad, HostilePacketsAreRefusedWithTheirCause)
{
    TempDir dir;
    const std::string controls = XmpDocument("<photoshop:Headline>" + std::string(4096, '\x01') +
                                             "</photoshop:Headline>");
    const std::string huge = XmpDocument("<photoshop:Headline>" + std::string(3 << 20, 'a') + "</photoshop:Headline>");
    const std::string badUtf8 = XmpDocument("<photoshop:Headline>\xC3\x28</photoshop:Headline>");
    const std::string nonChar = XmpDocument("<photoshop:Headline>\xEF\xBF\xBE</photoshop:Headline>");
    // An xpacket wrapper with an empty begin attribute must not hide the control characters.
    const std::string wrapped = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>" + controls +
                                "<?xpacket end=\"w\"?>";
    // The document as UTF-16LE holding U+0002, so the wide check refuses it.
    std::string utf16;
    for (char c : XmpDocument("<photoshop:Headline>\x02</photoshop:Headline>")) {
        utf16 += c;
        utf16 += '\0';
    }
    // The 4096 U+0001 characters are refused in a sidecar, a TIFF-structured raw file, a JPEG and
    // the XMP extension of a GIF. huge carries 3 MiB of text, beyond the packet limit. C3 28
    // starts a two-byte sequence with no continuation byte, and EF BF BE is U+FFFE. A DOCTYPE is
    // refused in a sidecar and a JPEG alike.
    struct Case {
        std::string name;
        std::string content;
        XpErrorCode code;
    } cases[] = {
        {"controls.pef", TiffBuilder::WithPacket(controls).Build(), XpErrorCode::XmpForbiddenCharacter},
        {"controls.xmp", controls, XpErrorCode::XmpForbiddenCharacter},
        {"controls.jpg", JpegWithXmp(controls), XpErrorCode::XmpForbiddenCharacter},
        {"controls.gif", "GIF89a" + std::string(7, '\0') + "\x21\xFF\x0BXMP DataXMP" + wrapped,
         XpErrorCode::XmpForbiddenCharacter},
        {"utf16.dng", TiffBuilder::WithPacket("\xFF\xFE" + utf16).Build(), XpErrorCode::XmpForbiddenCharacter},
        {"huge.tif", TiffBuilder::WithPacket(huge).Build(), XpErrorCode::XmpTooLarge},
        {"huge.Xmp", huge, XpErrorCode::XmpTooLarge},
        {"bad.dng", TiffBuilder::WithPacket(badUtf8).Build(), XpErrorCode::XmpNotUtf8},
        {"nonchar.xmp", nonChar, XpErrorCode::XmpForbiddenCharacter},
        {"plain.jpg", JpegWithXmp("no packet here"), XpErrorCode::XmpMalformed},
        // An internal subset whose "[" would hide the rest from the checks.
        {"doctype.xmp", "<!DOCTYPE x [<!ENTITY e \"[\">]>" + kHeadline, XpErrorCode::XmpDocumentType},
        {"doctype.jpg", JpegWithXmp("<!DOCTYPE x>" + kHeadline), XpErrorCode::XmpDocumentType},
    };
    for (const Case& c : cases) {
        XMPMetaFile file;
        EXPECT_EQ(file.Load(dir.Write(c.name, c.content).c_str()).code, c.code) << c.name;
    }
    // A terminating NUL, as some cameras write it, is no reason to refuse.
    XMPMetaFile file;
    // The trailing NUL is dropped before the character walk, so it does not count as a forbidden
    // character.
    EXPECT_TRUE(file.Load(dir.Write("nul.dng", TiffBuilder::WithPacket(kHeadline + '\0').Build()).c_str()).ok());
}

// A pipe with no writer must not hang any way in; nor a device.
TEST(XMPMetaFileLoad, OnlyRegularFilesAreRead)
{
    TempDir dir;
    // A FIFO is made under each extension. Every loader path must refuse it with NotRegularFile,
    // before any read could block.
    for (const char* name : {"p.xmp", "p.XMP", "p.dng", "p.tif", "p.jpg", "p.gif"}) {
        ASSERT_EQ(mkfifo(dir.Path(name).c_str(), 0600), 0);
        XMPMetaFile file;
        EXPECT_EQ(file.Load(dir.Path(name).c_str()).code, XpErrorCode::NotRegularFile) << name;
    }
    XMPMetaFile file;
    // A missing file reports CannotOpen, with the system's ENOENT in value.
    const XpError missing = file.Load(dir.Path("missing.xmp").c_str());
    EXPECT_EQ(missing.code, XpErrorCode::CannotOpen);
    EXPECT_EQ(missing.value, ENOENT);
}

// The temporary file is never named longer than the file being saved, so
// every name the file system takes can be saved, and a failure says why.
TEST(XMPMetaFileSave, LongestNamesSaveAndFailuresSayWhy)
{
    TempDir dir;
    XMPMetaFile file;
    file.SetValue(11, "long");
    // Each name is length bytes long in all: 5 gives n.xmp, and 255 gives the usual longest name a
    // file system accepts.
    for (size_t length : {5, 6, 246, 250, 255}) {
        const std::string name = std::string(length - 4, 'n') + ".xmp";
        const XpError saved = file.Save(dir.Path(name).c_str());
        ASSERT_TRUE(saved.ok()) << length << ": " << saved.value;
        XMPMetaFile reread;
        EXPECT_TRUE(reread.Load(dir.Path(name).c_str()).ok()) << length;
    }
    // Five saved files and nothing else, so no temporary file is left.
    EXPECT_EQ(Listing(dir).size(), 5u);
    // A missing folder fails as a System error carrying ENOENT.
    const XpError failed = file.Save(dir.Path("missing/p.xmp").c_str());
    EXPECT_EQ(failed.code, XpErrorCode::System);
    EXPECT_EQ(failed.value, ENOENT);
}
