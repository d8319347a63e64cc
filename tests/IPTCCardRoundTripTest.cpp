// A card's presets back into the cart, and test shots checked against a
// preset: tagwell-cli's card and check commands, run in this process on real
// files, with photos written by exiftool.
#include <QtTest>

#include <sys/stat.h>

#include <cstdio>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "CartFixture.h"
#include "CliInProcess.h"
#include "IPTCCart.h"
#include "IPTCFileName.h"
#include "MetadataFiles.h"
#include "PresetDocument.h"

namespace {

using Result = CliResult;

// Runs tagwell-cli inside the test process and returns its exit code with its standard output and
// standard error as text.
Result Cli(const QStringList& arguments)
{
    return RunCliInProcess(arguments);
}

// Creates any missing parent folders first, so callers can write straight into deep card paths
// such as PRIVATE/VEXA/CAM_META.
void Write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// A preset with these fields, written by tagwell-cli itself.
void SavePreset(const QString& path, const QStringList& sets)
{
    // The command line becomes save, then one --set per field, then the preset's path as the last
    // argument.
    QStringList arguments{"save"};
    for (const QString& set : sets)
        arguments << "--set" << set;
    QDir().mkpath(QFileInfo(path).path());
    const Result saved = Cli(arguments << path);
    // qFatal stops the whole test run rather than failing one check, since every later step would
    // read a preset that is not there.
    if (saved.exitCode != 0)
        qFatal("cannot save %s: %s", qPrintable(path), qPrintable(saved.err));
}

// A JPEG with metadata written by exiftool.
QString Photo(const QString& path, const QStringList& tags)
{
    QDir().mkpath(QFileInfo(path).path());
    // Each photo starts as a copy of the blank test JPEG; QFile::copy does not overwrite an
    // existing file, so each path is used once per temporary folder.
    QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", path);
    // With no tags the blank copy is left as it is, which gives a photo with no metadata at all;
    // -overwrite_original leaves no backup file beside the photo.
    if (!tags.isEmpty() &&
        QProcess::execute("exiftool", QStringList{"-q", "-overwrite_original"} + tags + QStringList{path}) != 0)
        qFatal("exiftool could not write %s", qPrintable(path));
    return path;
}

} // namespace

class IPTCCardRoundTripTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;
    std::unique_ptr<QTemporaryDir> work;

    // The card root inside this test's temporary folder; cardFile places a name in the folder
    // where the card keeps its presets.
    QString card() const { return work->filePath("card"); }
    QString cardFile(const QString& name) const { return card() + "/PRIVATE/VEXA/CAM_META/" + name; }

private slots:
    void init()
    {
        // QtTest calls init before every test function, so each test gets a new fixture and a new
        // temporary folder; assigning the pointers destroys the previous test's ones.
        cart = std::make_unique<CartFixture>();
        work = std::make_unique<QTemporaryDir>();
    }

    void listingACard()
    {
        // Field 2049 is what appears as the preset's name in the listing; slot 12 has none, so its
        // name column stays empty.
        SavePreset(cardFile("IPTC_001.xmp"), {"2049=Studio", "2002=One"});
        SavePreset(cardFile("IPTC_012.xmp"), {"2002=Twelve"});
        // A file with a preset's name but no preset in it is still listed, with an empty name and,
        // in JSON, valid set to false.
        Write(cardFile("IPTC_004.xmp"), "not a preset");
        // A well-formed preset numbered 21 is left out of the listing entirely, as is readme.txt
        // below.
        Write(cardFile("IPTC_021.xmp"), PresetDocument("out of range"));
        Write(cardFile("readme.txt"), "x");
        const Result plain = Cli({"card", "list", card()});
        QCOMPARE(plain.exitCode, 0);
        // One line per slot, sorted by slot, as two-digit slot, name and file name separated by
        // tabs.
        QCOMPARE(plain.out, QString("01\tStudio\tIPTC_001.xmp\n04\t\tIPTC_004.xmp\n12\t\tIPTC_012.xmp\n"));
        const QJsonArray json = QJsonDocument::fromJson(Cli({"card", "list", "--json", card()}).out.toUtf8()).array();
        QCOMPARE(json.size(), 3);
        QCOMPARE(json[0].toObject(),
                 (QJsonObject{{"slot", 1}, {"file", "IPTC_001.xmp"}, {"presetName", "Studio"}, {"valid", true}}));
        QCOMPARE(json[1].toObject().value("valid").toBool(), false);
    }

    // Fill empty slots, keep filled ones unless --replace, skip what is no
    // preset, list what was ignored; the exit status says whether all made it.
    void importingKeepsReplacesAndSkips()
    {
        SavePreset(cardFile("IPTC_001.xmp"), {"2049=Studio", "2002=Card one"});
        // A preset name holding ../ would leave the slot folder, so this one must land under its
        // card file name instead.
        SavePreset(cardFile("IPTC_002.xmp"), {"2049=../escape", "2002=Card two"});
        SavePreset(cardFile("IPTC_005.xmp"), {"2002=Card five"});
        Write(cardFile("IPTC_007.xmp"), "broken");
        Write(cardFile("DSC_0001.JPG"), "x");
        // Slot 5 is filled before the import, so the card's IPTC_005.xmp must be kept out of it.
        cart->putInSlot(5, "mine.xmp", PresetDocument("Mine"));

        const Result first = Cli({"card", "import", card()});
        // Exit status 1 because slot 05 was kept and slot 07 skipped, even though two presets were
        // imported.
        QCOMPARE(first.exitCode, 1);
        // An imported preset with a name is stored as that name plus .xmp; one without a name or
        // with an unusable one keeps the card's file name; files whose names are not presets are
        // listed as ignored with -- for the slot.
        QCOMPARE(first.out, QString("imported\t01\tStudio.xmp\n"
                                    "imported\t02\tIPTC_002.xmp\n"
                                    "kept\t05\tIPTC_005.xmp (slot already filled; --replace replaces it)\n"
                                    "skipped\t07\tIPTC_007.xmp (It is not an XMP document.)\n"
                                    "ignored\t--\tDSC_0001.JPG\n"));
        QCOMPARE(cart->slotNames(1), QStringList{"Studio.xmp"});
        QCOMPARE(cart->slotNames(2), QStringList{"IPTC_002.xmp"}); // the name would leave the folder
        QCOMPARE(cart->slotNames(5), QStringList{"mine.xmp"});
        QCOMPARE(cart->slotNames(7), QStringList{});

        // With the broken preset and the photo gone, a --replace import has nothing left that
        // fails, so it must exit 0.
        QFile::remove(cardFile("IPTC_007.xmp"));
        QFile::remove(cardFile("DSC_0001.JPG"));
        const Result replaced = Cli({"card", "import", "--replace", card()});
        QCOMPARE(replaced.exitCode, 0);
        QCOMPARE(cart->slotNames(5), QStringList{"IPTC_005.xmp"});
        // slotFolder's result is joined directly to the file name; the bytes in the slot must
        // equal the card file's bytes.
        QFile slotFile(IPTCCart().slotFolder(5) + "IPTC_005.xmp");
        QVERIFY(slotFile.open(QIODevice::ReadOnly));
        QFile cardCopy(cardFile("IPTC_005.xmp"));
        QVERIFY(cardCopy.open(QIODevice::ReadOnly));
        QCOMPARE(slotFile.readAll(), cardCopy.readAll());
    }

    void cardCommandLinesThatAreWrong_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a command line that must be refused with exit status 2 and the usage text on
        // standard error.
        QTest::newRow("no volume") << QStringList{"card", "list"};
        QTest::newRow("unknown action") << QStringList{"card", "copy", "x"};
        QTest::newRow("replace on list") << QStringList{"card", "list", "--replace", "x"};
        QTest::newRow("json on import") << QStringList{"card", "import", "--json", "x"};
        QTest::newRow("check without photos") << QStringList{"check", "p.xmp"};
        // Slot 21 is out of range, matching the card listing that drops IPTC_021.xmp.
        QTest::newRow("check slot 21") << QStringList{"check", "--slot", "21", "x.jpg"};
        QTest::newRow("check nothing") << QStringList{"check"};
        QTest::newRow("check with no jobs") << QStringList{"check", "--jobs", "0", "p.xmp", "x.jpg"};
        // Giving --jobs twice is refused even though each value alone would be accepted.
        QTest::newRow("check with jobs twice") << QStringList{"check", "--jobs", "1", "--jobs", "2", "p.xmp", "x.jpg"};
    }

    void cardCommandLinesThatAreWrong()
    {
        QFETCH(QStringList, arguments);
        const Result result = Cli(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.err.contains("Usage: tagwell-cli"));
    }

    // Test shots against a preset: same, differs and missing, from XMP or,
    // where XMP has no value, from IIM; Preset Name is never compared.
    void checkingPhotos()
    {
        const QString preset = work->filePath("preset.xmp");
        // Four fields, of which 2049 is the preset's name and is not compared, so each photo is
        // checked on three fields.
        SavePreset(preset, {"2049=Studio", "2002=Hello", "2003=a, b", "2016=Oslo"});
        const QString dcim = work->filePath("DCIM/100CAMERA");
        Photo(dcim + "/ok.jpg",
              {"-XMP-photoshop:Headline=Hello", "-XMP-dc:Subject=a", "-XMP-dc:Subject=b", "-XMP-photoshop:City=Oslo"});
        // Headline differs and City is missing while the keywords match, which gives the expected
        // 2 of 3.
        Photo(dcim + "/changed.jpg", {"-XMP-photoshop:Headline=Goodbye", "-XMP-dc:Subject=a", "-XMP-dc:Subject=b"});
        // Only IIM values, used because the photo has no XMP for these fields, so this photo must
        // come out OK.
        Photo(dcim + "/iim.jpg", {"-IPTC:Headline=Hello", "-IPTC:Keywords=a", "-IPTC:Keywords=b", "-IPTC:City=Oslo"});
        Photo(dcim + "/nothing.jpg", {});
        // A file that is not a photo inside a scanned folder is neither reported nor counted, so
        // the tally below is out of 4.
        Write(dcim + "/notes.txt", "not a photo");
        QDir().mkpath(work->filePath("DCIM/empty"));

        // Given a folder, the check searches its subfolders too; the report lists each photo on
        // its own line in path order, with indented lines for each field that differs.
        const Result plain = Cli({"check", preset, work->filePath("DCIM")});
        QCOMPARE(plain.exitCode, 1);
        // Keywords are compared as one comma-separated list, so exiftool's two Subject entries a
        // and b equal the preset's a, b.
        QCOMPARE(plain.out, QString("%1/changed.jpg: 2 of 3 fields differ\n"
                                    "    Headline: differs: preset \"Hello\", photo \"Goodbye\" (XMP)\n"
                                    "    City: missing: preset \"Oslo\"\n"
                                    "%1/iim.jpg: OK\n"
                                    "%1/nothing.jpg: 3 of 3 fields differ\n"
                                    "    Headline: missing: preset \"Hello\"\n"
                                    "    Keywords: missing: preset \"a, b\"\n"
                                    "    City: missing: preset \"Oslo\"\n"
                                    "%1/ok.jpg: OK\n")
                                .arg(dcim));
        // The tally on standard error, after the lines.
        QVERIFY2(plain.err.endsWith("2 of 4 photos differ.\n"), qPrintable(plain.err));

        // Photos named one by one keep the order given on the command line, so iim.jpg is first in
        // the JSON.
        const QJsonObject json =
            QJsonDocument::fromJson(
                Cli({"check", "--json", preset, dcim + "/iim.jpg", dcim + "/changed.jpg"}).out.toUtf8())
                .object();
        QCOMPARE(json.value("preset").toString(), preset);
        const QJsonArray photos = json.value("photos").toArray();
        QCOMPARE(photos.size(), 2);
        const QJsonObject iim = photos[0].toObject();
        QCOMPARE(iim.value("status").toString(), QString("ok"));
        // Fields are keyed by their IIM numbers; 2049, the preset name, is absent.
        QCOMPARE(iim.value("fields").toObject().keys(), (QStringList{"2002", "2003", "2016"}));
        QCOMPARE(iim.value("fields").toObject().value("2003").toObject(),
                 (QJsonObject{{"status", "same"}, {"preset", "a, b"}, {"photo", "a, b"}, {"source", "IIM"}}));
        QCOMPARE(photos[1].toObject().value("status").toString(), QString("differs"));

        // Exit status 0 only when every photo matches.
        QCOMPARE(Cli({"check", preset, dcim + "/ok.jpg", dcim + "/iim.jpg"}).exitCode, 0);
    }

    // The preset may come from a cart slot; unreadable and hostile photos
    // are reported, never crash the check, and fail it.
    void aSlotPresetAndUnreadablePhotos()
    {
        const QString preset = work->filePath("p.xmp");
        SavePreset(preset, {"2049=Slot", "2002=Hello"});
        // cart put 3 fills slot 3, which check --slot 3 then uses in place of a preset file.
        QCOMPARE(Cli({"cart", "put", "3", preset}).exitCode, 0);
        const QString good = Photo(work->filePath("good.jpg"), {"-XMP-photoshop:Headline=Hello"});
        QCOMPARE(Cli({"check", "--slot", "3", good}).exitCode, 0);
        const Result empty = Cli({"check", "--slot", "4", good});
        QCOMPARE(empty.exitCode, 1);
        // An empty slot fails the check with a message on standard error.
        QCOMPARE(empty.err, QString("Cart slot 4 holds no preset.\n"));

        const QString hostile = work->filePath("hostile.tif");
        // A TIFF whose XMP packet holds control characters that XML forbids, to be reported as
        // unreadable rather than crash the check.
        Write(hostile,
              QByteArray::fromStdString(
                  TiffBuilder::WithPacket(XmpDocument("<photoshop:Headline>\x01\x02</photoshop:Headline>")).Build()));
        // A JPEG start marker followed by an APP1 marker whose length runs far past the six bytes
        // written.
        Write(work->filePath("truncated.jpg"), QByteArray("\xFF\xD8\xFF\xE1\xFF\xFF", 6));
        const Result result = Cli({"check", "--json", preset, hostile, work->filePath("truncated.jpg"), good});
        QCOMPARE(result.exitCode, 1);
        const QJsonArray photos = QJsonDocument::fromJson(result.out.toUtf8()).object().value("photos").toArray();
        // One entry per photo in argument order, the unreadable TIFF included.
        QCOMPARE(photos.size(), 3);
        QCOMPARE(photos[0].toObject().value("status").toString(), QString("unreadable"));
        QCOMPARE(photos[0].toObject().value("cause").toString(),
                 QString("Its XMP holds characters that XML does not allow."));
        QCOMPARE(photos[2].toObject().value("status").toString(), QString("ok"));
        const Result plain = Cli({"check", preset, hostile, work->filePath("truncated.jpg"), good});
        // The cut JPEG yields no fields, so it counts as differing rather than unreadable, while
        // the TIFF is the one unreadable photo.
        QCOMPARE(plain.err, QString("1 of 3 photos differs; 1 unreadable.\n")); // the cut JPEG holds nothing
    }

    // Nothing asked for is skipped in silence: a photo that is not there,
    // a folder without photos, a card without presets each say so and fail
    // the command; folders are searched at any depth, and names that are
    // not UTF-8 are checked like any other.
    void nothingIsSkippedInSilence()
    {
        const QString preset = work->filePath("silent-preset.xmp");
        SavePreset(preset, {"2049=Studio", "2002=Hello"});
        const Result missing = Cli({"check", preset, "/nonexistent/photo.jpg"});
        QCOMPARE(missing.exitCode, 1);
        // A photo that cannot be opened is reported on standard output as its own line, its path
        // quoted with the full stop inside the quotes.
        QCOMPARE(missing.out, QString("/nonexistent/photo.jpg: Cannot read '/nonexistent/photo.jpg.' No such file or "
                                      "directory.\n"));
        // A folder whose only subfolder is empty holds no photos, which fails the check with a
        // message naming the folder.
        QDir().mkpath(work->filePath("EMPTY/100CAMERA"));
        const Result empty = Cli({"check", preset, work->filePath("EMPTY")});
        QCOMPARE(empty.exitCode, 1);
        QCOMPARE(empty.err, "No photos in " + work->filePath("EMPTY") + ".\n");

        QString deep = work->filePath("DEEP");
        // Forty nested d folders show that the search has no depth limit that would drop this
        // photo.
        for (int level = 0; level < 40; ++level)
            deep += "/d";
        Photo(deep + "/IMG_0001.JPG", {"-XMP-photoshop:Headline=Hello"});
        // The byte E9 on its own is not valid UTF-8, so this name cannot round-trip through a
        // QString.
        const QByteArray raw = QFile::encodeName(work->filePath("DEEP")) + "/caf\xE9.jpg";
        QFile shot(deep + "/IMG_0001.JPG");
        QVERIFY(shot.open(QIODevice::ReadOnly));
        const QByteArray bytes = shot.readAll();
        // Qt's file classes would change the name's bytes: written by hand.
        FILE* copy = std::fopen(raw.constData(), "wb");
        QVERIFY(copy);
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), copy);
        std::fclose(copy);
        const Result found = Cli({"check", preset, work->filePath("DEEP")});
        QCOMPARE(found.exitCode, 0);
        // The name that is not UTF-8 is printed with its byte escaped as \xE9, and it is still
        // checked and found OK.
        QCOMPARE(found.out, work->filePath("DEEP") + "/caf\\xE9.jpg: OK\n" + deep + "/IMG_0001.JPG: OK\n");

        const Result noCard = Cli({"card", "list", "/nonexistent"});
        QCOMPARE(noCard.exitCode, 1);
        QVERIFY2(noCard.err.startsWith("Unable to read the card. /nonexistent: No such file or directory."),
                 qPrintable(noCard.err));
        const Result noPresets = Cli({"card", "list", work->filePath("EMPTY")});
        QCOMPARE(noPresets.exitCode, 1);
        QVERIFY(noPresets.err.contains("The card holds no presets folder."));
        QDir().mkpath(work->filePath("LINKED"));
        // PRIVATE on this card is a symbolic link to another folder, which the import must refuse
        // by name instead of following.
        QVERIFY(QFile::link(work->filePath("EMPTY"), work->filePath("LINKED/PRIVATE")));
        const Result linked = Cli({"card", "import", work->filePath("LINKED")});
        QCOMPARE(linked.exitCode, 1);
        QVERIFY(linked.err.contains("PRIVATE on the card is a link"));
        // Help for both actions exits 0 on standard output and begins with the card list usage
        // line.
        for (const char* action : {"list", "import"}) {
            const Result help = Cli({"card", action, "--help"});
            QCOMPARE(help.exitCode, 0);
            QVERIFY(help.out.startsWith("Usage: tagwell-cli card list"));
        }
    }

    // A value or a name cannot forge a line or a column.
    void printedLinesCannotBeForged()
    {
        const QString card = work->filePath("FORGE");
        QDir().mkpath(card + "/PRIVATE/VEXA/CAM_META");
        // The XMP gives the name a tab (&#9;), a newline (&#10;) and a backslash, each of which
        // could otherwise start a new column or line.
        Write(
            card + "/PRIVATE/VEXA/CAM_META/IPTC_001.xmp",
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<rdf:Description rdf:about=\"\" xmlns:vexaiptc=\"http://ns.vexa.example/iptc/1.0/\" "
            "vexaiptc:BaseName=\"a&#9;b&#10;02\\c\"/></rdf:RDF></x:xmpmeta>");
        const Result listed = Cli({"card", "list", card});
        QCOMPARE(listed.exitCode, 0);
        // Tab, newline and backslash come out as \t, \n and \\, so the listing keeps one line with
        // three columns.
        QCOMPARE(listed.out, QString("01\ta\\tb\\n02\\\\c\tIPTC_001.xmp\n"));
        const QString preset = work->filePath("forge-preset.xmp");
        SavePreset(preset, {"2049=Studio", "2002=Hello"});
        // A file name with byte 0x85, not valid UTF-8 alone, and a tab, created empty with fopen
        // so its bytes stay exactly as written.
        const QByteArray name = QFile::encodeName(card) + "/x\x85\ty.jpg";
        FILE* bell = std::fopen(name.constData(), "wb");
        QVERIFY(bell);
        std::fclose(bell);
        // The path is handed to the command through IPTCFileName::decode.
        const Result checked = Cli({"check", preset, IPTCFileName::decode(name)});
        QVERIFY2(checked.out.startsWith(card + "/x\\x85\\ty.jpg: Cannot read '" + card + "/x\\x85\\ty.jpg.' "),
                 qPrintable(checked.out));
        // The whole report on this photo fits on one line, whatever its name holds.
        QCOMPARE(checked.out.count('\n'), 1);
    }

    // What a card's DCIM may hold besides photos: a clip under a photo's
    // name, a file that is a TIFF inside whatever its name with a packet
    // that claims a gigabyte, a pipe. Each costs its own line; every other
    // photo is reported, in the folder's order, on two readers at once.
    void hostilePhotosCostOneLineEach()
    {
        const QString preset = work->filePath("hostile-preset.xmp");
        SavePreset(preset, {"2049=Studio", "2002=Hello"});
        const QString dcim = work->filePath("HOSTILE/100CAMERA");
        Photo(dcim + "/IMG_0002.JPG", {"-XMP-photoshop:Headline=Hello"});
        Photo(dcim + "/IMG_0004.JPG", {"-XMP-photoshop:Headline=Hello"});
        // A 24-byte ftyp box with the qt brand, the way QuickTime clips begin, saved under a JPEG
        // name.
        Write(dcim + "/IMG_0001.JPG", QByteArray("\0\0\0\x18"
                                                 "ftypqt  \0\0\0\0qt  moov",
                                                 24));
        // A little-endian TIFF header whose first directory, at offset 8, holds one entry.
        QByteArray claim("II*\0\x08\0\0\0\x01\0", 10);
        // The entry packs tag 700, TIFF's XMP packet, with type 7 in one word, then a count of 1
        // << 30 bytes, a gigabyte, and the data offset 64.
        const quint32 entry[] = {700u | (7u << 16), 1u << 30, 64};
        claim.append(reinterpret_cast<const char*>(entry), sizeof entry);
        Write(dcim + "/IMG_0003.NEF", claim);
        // Growing the file to a gigabyte makes the claimed packet fit inside it, so the refusal
        // comes from the 2 MiB packet limit rather than from a short file.
        QVERIFY(QFile::resize(dcim + "/IMG_0003.NEF", qint64(1) << 30));
        const QString pipe = work->filePath("IMG_0005.JPG");
        // The pipe lies outside HOSTILE and is named on its own; opening it for reading with no
        // writer would block, so it must be refused as not a regular file.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Even with two readers working at once, the lines come out in folder order and then in
        // argument order.
        const Result result = Cli({"check", "--jobs", "2", preset, work->filePath("HOSTILE"), pipe});
        QCOMPARE(result.exitCode, 1);
        const QString cannot = "%1: Cannot read '%1.' %2\n";
        // The clip, the NEF and the pipe each cost one Cannot read line, while IMG_0002 and
        // IMG_0004 between them are still reported OK.
        QCOMPARE(result.out, cannot.arg(dcim + "/IMG_0001.JPG", "It is not a photo Tagwell can read.") + dcim +
                                 "/IMG_0002.JPG: OK\n" +
                                 cannot.arg(dcim + "/IMG_0003.NEF", "Its XMP packet is larger than 2 MiB.") + dcim +
                                 "/IMG_0004.JPG: OK\n" + cannot.arg(pipe, "It is not a regular file."));

        // The same as JSON, streamed, is still one document.
        const Result json = Cli({"check", "--json", preset, work->filePath("HOSTILE"), pipe});
        // Streamed JSON must still parse as one document holding all five photos.
        const QJsonArray photos = QJsonDocument::fromJson(json.out.toUtf8()).object().value("photos").toArray();
        QCOMPARE(photos.size(), 5);
        QCOMPARE(photos[3].toObject().value("status").toString(), QString("ok"));
        QCOMPARE(photos[4].toObject().value("cause").toString(), QString("It is not a regular file."));
    }
};

QTEST_GUILESS_MAIN(IPTCCardRoundTripTest)
#include "IPTCCardRoundTripTest.moc"
