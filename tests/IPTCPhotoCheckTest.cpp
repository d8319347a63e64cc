/*
 * Checks the photo check's verdicts and the choice of which stored value counts, using JPEG and
 * GIF bytes built in memory with PhotoBuilder. Each row's bytes are written to a temporary file
 * and read back with IPTCPhotoReader::read, so the reader's parsing is tested along with the
 * comparison. verdicts() pairs one field's preset text with a photo and expects a status text, the
 * block the value came from, and the photo's value as shown. whichValueCounts() builds photos
 * holding City or Creator in several blocks and expects the reconciliation choice, the preset-file
 * loader and exiftool's MWG reading to agree.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <string>

#include "ExternalTool.h"
#include "IPTCFieldId.h"
#include "IPTCPhotoCheck.h"
#include "IPTCPhotoReader.h"
#include "IPTCPresetFile.h"
#include "IPTCReconciliation.h"
#include "MetadataFiles.h"
#include "PhotoBuilder.h"

namespace {

using PhotoBuilder::Dataset;
namespace F = IPTCFieldId;

// Held as exactly three bytes and stored as dataset 1:90 in the declared row, so that the IIM
// states its character set instead of leaving each value to be judged on its own.
const std::string kUtf8Declared("\x1b%G", 3);

// Wraps the datasets as IIM inside image resource 0x0404 in a JPEG with no XMP. Each Dataset reads
// as {record, dataset, value}, e.g. {2, 90, ...} for the city and {2, 25, ...} for one keyword.
std::string IimPhoto(const std::vector<Dataset>& datasets)
{
    return PhotoBuilder::Jpeg("", PhotoBuilder::Resource(0x0404, PhotoBuilder::Iim(datasets)));
}

// The same JPEG shape with only an XMP packet and no resources, so any verdict can only come from
// XMP.
std::string XmpPhoto(const std::string& body)
{
    return PhotoBuilder::Jpeg(XmpDocument(body), "");
}

// Passes the size so every byte is copied, including the NUL bytes in the GIF trailer and the
// extended-XMP header; a plain C-string copy would stop at the first NUL.
QByteArray Bytes(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

// The check's verdicts on photos whose metadata is set byte by byte:
// whole values, lists item by item, nothing trimmed, each IIM value in its
// own character set. exiftool reads the same files, to show that what the
// photo holds is what each row says.
class IPTCPhotoCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names one field. source is "IIM", "XMP", or empty when the photo lacks the field.
    // An empty exiftoolTag skips the exiftool cross-check for that row.
    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("held"); // the photo's value as shown
        QTest::addColumn<QString>("exiftoolTag"); // read by exiftool, items joined by '|'
        QTest::addColumn<QString>("exiftoolValue");

        // 2500 characters against a preset of 2000. The photo's value is compared and shown whole,
        // so the verdict is "differs" rather than "same" after a cut to the field's length.
        const std::string longCaption(2500, 'x');
        QTest::newRow("an IIM caption longer than the field")
            << Bytes(IimPhoto({{2, 120, longCaption}})) << int(F::kCaption) << QString(2000, 'x') << "differs"
            << "IIM" << QString::fromStdString(longCaption) << "IPTC:Caption-Abstract"
            << QString::fromStdString(longCaption);
        QTest::newRow("an XMP caption longer than the field")
            << Bytes(XmpPhoto("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + longCaption +
                              "</rdf:li></rdf:Alt></dc:description>"))
            << int(F::kCaption) << QString(2000, 'x') << "differs"
            << "XMP" << QString::fromStdString(longCaption) << "XMP-dc:Description"
            << QString::fromStdString(longCaption);

        // An rdf:Bag carries no order, so "beta, alpha" in the photo matches the preset "alpha,
        // beta", while held keeps the photo's order.
        const std::string bag =
            "<dc:subject><rdf:Bag><rdf:li>beta</rdf:li><rdf:li>alpha</rdf:li></rdf:Bag></dc:subject>";
        QTest::newRow("keywords in another order") << Bytes(XmpPhoto(bag)) << int(F::kKeywords) << "alpha, beta"
                                                   << "same"
                                                   << "XMP"
                                                   << "beta, alpha"
                                                   << "XMP-dc:Subject"
                                                   << "beta|alpha";
        QTest::newRow("a keyword missing") << Bytes(XmpPhoto(bag)) << int(F::kKeywords) << "alpha, beta, gamma"
                                           << "differs"
                                           << "XMP"
                                           << "beta, alpha"
                                           << ""
                                           << "";
        // The same keyword twice is kept as two items and not merged, so one "alpha" in the preset
        // does not match.
        QTest::newRow("a keyword twice") << Bytes(IimPhoto({{2, 25, "alpha"}, {2, 25, "alpha"}})) << int(F::kKeywords)
                                         << "alpha"
                                         << "differs"
                                         << "IIM"
                                         << "alpha, alpha"
                                         << "IPTC:Keywords"
                                         << "alpha|alpha";
        // The joined texts are identical, but the comparison is item by item. The photo holds two
        // items, "Washington, D.C." and "USA", while the preset text splits at its commas into
        // more items, so the result is "differs".
        QTest::newRow("a keyword with a comma in it") << Bytes(IimPhoto({{2, 25, "Washington, D.C."}, {2, 25, "USA"}}))
                                                      << int(F::kKeywords) << "Washington, D.C., USA"
                                                      << "differs"
                                                      << "IIM"
                                                      << "Washington, D.C., USA"
                                                      << "IPTC:Keywords"
                                                      << "Washington, D.C.|USA";
        // An rdf:Seq is ordered, so the next row with A, B differs and the row after it, in the
        // photo's order, matches.
        const std::string creators = "<dc:creator><rdf:Seq><rdf:li>B</rdf:li><rdf:li>A</rdf:li></rdf:Seq></dc:creator>";
        QTest::newRow("creators in another order") << Bytes(XmpPhoto(creators)) << int(F::kCreator) << "A, B"
                                                   << "differs"
                                                   << "XMP"
                                                   << "B, A"
                                                   << "XMP-dc:Creator"
                                                   << "B|A";
        QTest::newRow("creators in order") << Bytes(XmpPhoto(creators)) << int(F::kCreator) << "B, A"
                                           << "same"
                                           << "XMP"
                                           << "B, A"
                                           << ""
                                           << "";

        // The same trailing space on both sides compares equal; nothing is trimmed before
        // comparing.
        QTest::newRow("a trailing space on both sides") << Bytes(IimPhoto({{2, 90, "Z\xC3\xBCrich "}})) << int(F::kCity)
                                                        << QString::fromUtf8("Z\u00fcrich ") << "same"
                                                        << "IIM" << QString::fromUtf8("Z\u00fcrich ") << ""
                                                        << "";
        QTest::newRow("a trailing space in the photo only")
            << Bytes(XmpPhoto("<photoshop:City>Oslo </photoshop:City>")) << int(F::kCity) << "Oslo"
            << "differs"
            << "XMP"
            << "Oslo "
            << ""
            << ""; // exiftool's plain output drops the space
        // A value of one space is held as a real value, not as a missing one, so the status is
        // "differs" with source IIM.
        QTest::newRow("a city of one space") << Bytes(IimPhoto({{2, 90, " "}})) << int(F::kCity) << "Oslo"
                                             << "differs"
                                             << "IIM"
                                             << " "
                                             << ""
                                             << "";

        // Without 1:90, each value on its own: Windows-1252 where it is not UTF-8.
        const std::string mixed = IimPhoto({{2, 105, "\x93Quote\x94 \x80 \x96 \x92"}, {2, 90, "Z\xC3\xBCrich"}});
        // The headline bytes are not valid UTF-8, so they are read as Windows-1252. The expected
        // string is what that character set gives for those bytes.
        QTest::newRow("Windows-1252 beside UTF-8: the Windows-1252 value")
            << Bytes(mixed) << int(F::kHeadline) << QString::fromUtf8("\u201cQuote\u201d \u20ac \u2013 \u2019")
            << "same"
            << "IIM" << QString::fromUtf8("\u201cQuote\u201d \u20ac \u2013 \u2019") << "IPTC:Headline"
            << QString::fromUtf8("\u201cQuote\u201d \u20ac \u2013 \u2019");
        // The city in the same IIM block is valid UTF-8 and is read as UTF-8, so the character set
        // is chosen per value and not once for the block.
        QTest::newRow("Windows-1252 beside UTF-8: the UTF-8 value")
            << Bytes(mixed) << int(F::kCity) << QString::fromUtf8("Z\u00fcrich") << "same"
            << "IIM" << QString::fromUtf8("Z\u00fcrich") << ""
            << "";
        // Declared UTF-8: a value cut inside a character spoils that value only.
        const std::string declared = IimPhoto({{1, 90, kUtf8Declared}, {2, 105, "Caf\xC3"}, {2, 90, "Z\xC3\xBCrich"}});
        // The headline ends partway through a character, but the city that follows still reads
        // whole. exiftool confirms the city bytes.
        QTest::newRow("declared UTF-8, another value cut short")
            << Bytes(declared) << int(F::kCity) << QString::fromUtf8("Z\u00fcrich") << "same"
            << "IIM" << QString::fromUtf8("Z\u00fcrich") << "IPTC:City" << QString::fromUtf8("Z\u00fcrich");
        // References, of which the XMP fields hold a part.
        QTest::newRow("an object attribute reference")
            << Bytes(IimPhoto({{2, 4, "IPTC:011:Feature"}})) << int(F::kIntellectualGenre) << "Feature"
            << "same"
            << "IIM"
            << "Feature"
            << "IPTC:ObjectAttributeReference"
            << "IPTC:011:Feature";
        // The IIM holds full references, but only the code part is shown and compared. The codes
        // match in either order: the preset has 04000000 first and the photo has 15000000 first.
        QTest::newRow("subject references")
            << Bytes(IimPhoto({{2, 12, "IPTC:15000000:Sport"}, {2, 12, "IPTC:04000000:Economy"}}))
            << int(F::kSubjectCode) << "04000000, 15000000"
            << "same"
            << "IIM"
            << "15000000, 04000000"
            << "IPTC:SubjectReference"
            << "IPTC:15000000:Sport|IPTC:04000000:Economy";
        // Extended XMP in two parts, named by the main packet's GUID.
        const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
        // The main packet holds a headline and names the GUID of its extended packet; the second
        // argument adds the xmpNote namespace declaration.
        const std::string mainPacket = XmpDocument(
            "<photoshop:Headline>Main</photoshop:Headline><xmpNote:HasExtendedXMP>" + guid +
                "</xmpNote:HasExtendedXMP>",
            " xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\"");
        // The caption exists only in the extended packet, so reading it needs every part joined.
        const std::string extendedPacket = XmpDocument("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
                                                       std::string(3000, 'e') + "</rdf:li></rdf:Alt></dc:description>");
        // Builds one APP1 segment: the extension namespace with its NUL (35 bytes), the
        // 32-character GUID, then the full packet length and this part's offset, each as four
        // big-endian bytes, then the slice. For offset 1000 the offset bytes are 00 00 03 E8.
        const auto part = [&](size_t offset, size_t length) {
            std::string header = std::string("http://ns.adobe.com/xmp/extension/\0", 35) + guid;
            // Shifts 24, 16, 8, 0 give most significant byte first.
            for (uint32_t v : {uint32_t(extendedPacket.size()), uint32_t(offset)})
                for (int shift = 24; shift >= 0; shift -= 8)
                    header += char((v >> shift) & 0xFF);
            return PhotoBuilder::Segment('\xE1', header + extendedPacket.substr(offset, length));
        };
        std::string extended = PhotoBuilder::Jpeg(mainPacket, "");
        // The parts go in just before the last two bytes, after the main packet, and out of order
        // (offset 1000 before offset 0). The reader must place each part by its offset.
        extended.insert(extended.size() - 2, part(1000, std::string::npos) + part(0, 1000));
        // Preset of 2000 against 3000 characters rebuilt from both parts: "differs", source XMP.
        QTest::newRow("extended XMP") << Bytes(extended) << int(F::kCaption) << QString(2000, 'e') << "differs"
                                      << "XMP" << QString(3000, 'e') << "XMP-dc:Description" << QString(3000, 'e');
        // Only the part at offset 1000 is present, so the extended packet is incomplete. The main
        // packet holds no caption, so the field is reported "missing" with no source.
        std::string partial = PhotoBuilder::Jpeg(mainPacket, "");
        partial.insert(partial.size() - 2, part(1000, std::string::npos));
        QTest::newRow("extended XMP with a part missing")
            << Bytes(partial) << int(F::kCaption) << QString(2000, 'e') << "missing"
            << ""
            << ""
            << ""
            << "";
        // A GIF's XMP: raw bytes in its application extension, then the
        // 258-byte trailer that lets GIF readers skip them.
        std::string gif("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13);
        // The application extension: introducer, block size 11, and the eleven-byte identifier,
        // followed by the packet as raw bytes and its closing processing instruction.
        gif += std::string("\x21\xFF\x0BXMP DataXMP", 14) +
               XmpDocument("<photoshop:Headline>From a GIF</photoshop:Headline>") + "<?xpacket end=\"w\"?>";
        // Trailer: one byte 0x01, then every value from 0xFF down to 0x00 (256 bytes), then a 0x00
        // terminator, which is 1 + 256 + 1 = 258 bytes.
        gif += '\x01';
        for (int i = 0xFF; i >= 0; --i)
            gif += char(i);
        gif += '\0';
        // The rest of a minimal one-pixel GIF. The file is still saved as shot.jpg, so the reader
        // must recognise it by its bytes.
        gif += std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3B", 16);
        QTest::newRow("a GIF's XMP") << Bytes(gif) << int(F::kHeadline) << "From a GIF"
                                     << "same"
                                     << "XMP"
                                     << "From a GIF"
                                     << "XMP-photoshop:Headline"
                                     << "From a GIF";
        // Records split over two IPTC resources: both are read.
        QTest::newRow("a second IPTC resource")
            << Bytes(PhotoBuilder::Jpeg("", PhotoBuilder::Resource(0x0404, PhotoBuilder::Iim({{2, 25, "one"}})) +
                                                PhotoBuilder::Resource(0x0404, PhotoBuilder::Iim({{2, 25, "two"}}))))
            << int(F::kKeywords) << "one, two"
            << "same"
            << "IIM"
            << "one, two"
            << ""
            << "";
    }

    // Writes the row's bytes, checks the one field, then optionally asks exiftool for the same
    // tag.
    void verdicts()
    {
        QFETCH(QByteArray, photo);
        QFETCH(int, field);
        QFETCH(QString, preset);
        QFETCH(QString, status);
        QFETCH(QString, source);
        QFETCH(QString, held);
        QFETCH(QString, exiftoolTag);
        QFETCH(QString, exiftoolValue);

        // The directory and the file are removed when dir goes out of scope. The file is closed
        // before reading so that every byte is flushed.
        QTemporaryDir dir;
        const QString path = dir.filePath("shot.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photo);
        file.close();

        // The form holds a preset name and the tested field. Exactly one result is expected, so
        // the name entry does not appear among the field results.
        const IPTCFieldTexts texts{{F::kPresetName, "P"}, {field, preset}};
        const IPTCPhotoCheck::PhotoResult result = IPTCPhotoCheck::compare(texts, path, IPTCPhotoReader::read(path));
        QCOMPARE(result.fields.size(), 1);
        const IPTCPhotoCheck::FieldResult& verdict = result.fields.first();
        // The status is compared through its display text, the same strings the rows use.
        QCOMPARE(IPTCPhotoCheck::text(verdict.status), status);
        QCOMPARE(verdict.source, source);
        QCOMPARE(verdict.photo, held);

        // exiftool is the independent witness that the file holds what held says; rows without a
        // tag skip it.
        if (!exiftoolTag.isEmpty())
            QCOMPARE(QString::fromStdString(ExiftoolTag(path.toStdString(), exiftoolTag.toStdString())), exiftoolValue);
    }

    // Which value counts where the photo holds several: Exif first unless
    // blank, then XMP unless the IIM's digest shows the IIM changed after
    // it. exiftool -use MWG reads each photo the same way.
    void whichValueCounts_data()
    {
        // otherSource names the block whose differing value lost. It is empty when only one block
        // holds the field or when the blocks agree.
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("otherSource");
        QTest::addColumn<QString>("mwgTag");

        // Builds a JPEG with optional XMP City, IIM City in resource 0x0404, and a digest in
        // resource 0x0425. "current" stores the MD5 of exactly the IIM bytes, "stale" stores 16
        // bytes that do not match, and any other word stores no digest.
        const auto photo = [](const std::string& xmpCity, const std::string& iimCity, const char* digest,
                              const std::string& exif = "") {
            const std::string iim = iimCity.empty() ? "" : PhotoBuilder::Iim({{2, 90, iimCity}});
            std::string resources = iim.empty() ? "" : PhotoBuilder::Resource(0x0404, iim);
            // The hash covers the same bytes placed in the 0x0404 resource, so the reader's digest
            // of them matches only in the "current" case.
            const QByteArray current = QCryptographicHash::hash(Bytes(iim), QCryptographicHash::Md5);
            if (std::string(digest) == "current")
                resources += PhotoBuilder::Resource(0x0425, current.toStdString());
            else if (std::string(digest) == "stale")
                resources += PhotoBuilder::Resource(0x0425, std::string(16, '\x55'));
            return Bytes(PhotoBuilder::Jpeg(
                xmpCity.empty() ? "" : XmpDocument("<photoshop:City>" + xmpCity + "</photoshop:City>"), resources,
                exif));
        };
        QTest::newRow("both agree") << photo("Oslo", "Oslo", "current") << int(F::kCity) << "Oslo"
                                    << "XMP"
                                    << ""
                                    << "MWG:City";
        // A matching digest shows the IIM unchanged since the XMP was written, so XMP wins and IIM
        // is the other source.
        QTest::newRow("they disagree, the digest is current")
            << photo("Oslo", "Bergen", "current") << int(F::kCity) << "Oslo"
            << "XMP"
            << "IIM"
            << "MWG:City";
        // A mismatched digest means the IIM changed later, so Bergen from the IIM wins over XMP.
        QTest::newRow("they disagree, the digest is stale")
            << photo("Oslo", "Bergen", "stale") << int(F::kCity) << "Bergen"
            << "IIM"
            << "XMP"
            << "MWG:City";
        // With no digest to go by, XMP wins.
        QTest::newRow("they disagree, no digest") << photo("Oslo", "Bergen", "none") << int(F::kCity) << "Oslo"
                                                  << "XMP"
                                                  << "IIM"
                                                  << "MWG:City";
        QTest::newRow("IIM only") << photo("", "Bergen", "none") << int(F::kCity) << "Bergen"
                                  << "IIM"
                                  << ""
                                  << "MWG:City";
        QTest::newRow("XMP only") << photo("Oslo", "", "none") << int(F::kCity) << "Oslo"
                                  << "XMP"
                                  << ""
                                  << "MWG:City";

        // XMP creator Ann, with Exif tag 0x013B holding the artist text given.
        const auto creator = [](const std::string& artist) {
            return Bytes(
                PhotoBuilder::Jpeg(XmpDocument("<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li></rdf:Seq></dc:creator>"), "",
                                   PhotoBuilder::Exif({{0x013B, artist}})));
        };
        QTest::newRow("Exif Artist before XMP") << creator("Camera Owner") << int(F::kCreator) << "Camera Owner"
                                                << "Exif"
                                                << "XMP"
                                                << "MWG:Creator";
        // Three spaces count as blank, so the choice falls through to XMP, and Exif is named as
        // the other source.
        QTest::newRow("a blank Exif Artist") << creator("   ") << int(F::kCreator) << "Ann"
                                             << "XMP"
                                             << "Exif"
                                             << "MWG:Creator";
    }

    // The choice's value is a list; joined with ", " it must equal the expected text.
    void whichValueCounts()
    {
        QFETCH(QByteArray, photo);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, source);
        QFETCH(QString, otherSource);
        QFETCH(QString, mwgTag);

        QTemporaryDir dir;
        const QString path = dir.filePath("shot.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photo);
        file.close();

        const IPTCPhotoData data = IPTCPhotoReader::read(path);
        const IPTCReconciliation::Choice choice = IPTCReconciliation::choose(data, field);
        QCOMPARE(choice.value.join(", "), value);
        QCOMPARE(choice.source, source);
        QCOMPARE(choice.otherSource, otherSource);
        // What the form and show load is the same value.
        IPTCFieldTexts loaded;
        // Opening the photo as a preset must load the same chosen value into the form's field.
        QVERIFY(IPTCPresetFile::open(path, loaded).ok());
        QCOMPARE(loaded.at(field), value);
        // -s3 prints the bare value. trimmed() drops the newline, and ShellQuote keeps the
        // temporary path as one argument.
        QCOMPARE(QString::fromStdString(RunCommand("exiftool -use MWG -s3 -" + mwgTag.toStdString() + " " +
                                                   ShellQuote(path.toStdString())))
                     .trimmed(),
                 value);
    }
};

// Runs the tests without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(IPTCPhotoCheckTest)
#include "IPTCPhotoCheckTest.moc"
