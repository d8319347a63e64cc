/*
 * Applies a preset's fields to one photo: JPEG and TIFF files are rewritten with new XMP, IIM and,
 * where the photo already holds them, Exif texts, while raw files get an XMP sidecar. apply reads
 * the whole file, works out each field's new value from what the photo counts now, and stops when
 * nothing would change or on a dry run. Otherwise it builds the new bytes in memory, proves that
 * only metadata changed and that a fresh read carries every value, checks that the target can be
 * written, and hands the bytes to IPTCStagedFile::replace.
 */
#include "IPTCPhotoWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include <exiv2/exiv2.hpp>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCIimWriter.h"
#include "IPTCMessages.h"
#include "IPTCPhotoReader.h"
#include "IPTCReaderMessage.h"
#include "IPTCReconciliation.h"
#include "IPTCStagedFile.h"
#include "IPTCStringConversion.h"
#include "XMPMetaFile.h"
#include "XpDescriptor.h"
#include "XpFileKind.h"
#include "XpFolder.h"
#include "XpJpegLayout.h"
#include "XpPhotoReader.h"

namespace {

struct Texts {
    // Gives this file's own texts the tr() context IPTCPhotoWriter.
    Q_DECLARE_TR_FUNCTIONS(IPTCPhotoWriter)
};

using Shape = XMPPropertyType::Shape;
using Lists = IPTCPhotoWriter::Lists;
using Values = std::map<int, QStringList>;

// A photo this large is no camera's; reading it whole would only cost memory.
constexpr qint64 kMaxPhotoBytes = qint64(1) << 30;
// Room kept free on the photo's file system beyond the new file.
constexpr qint64 kSpareBytes = 1 << 20;

// Names with these endings are never rewritten; apply writes their fields to a ".xmp" sidecar. The
// list is longer than the one IPTCPhotoCheck treats as photos.
const char* const kRawExtensions[] = {".nef", ".nrw", ".dng", ".pef", ".srw", ".cr2", ".cr3", ".arw", ".orf",
                                      ".rw2", ".raf", ".raw", ".3fr", ".erf", ".kdc", ".mrw", ".x3f"};

// Exif's tags that MWG readers prefer for three fields.
const std::pair<int, const char*> kExifTags[] = {{IPTCFieldId::kCaption, "Exif.Image.ImageDescription"},
                                                 {IPTCFieldId::kCreator, "Exif.Image.Artist"},
                                                 {IPTCFieldId::kCopyrightNotice, "Exif.Image.Copyright"}};

// Bags and seqs hold items; every other shape is one text.
bool IsList(int id)
{
    const Shape shape = IPTCFieldCatalogue::valueShape(id);
    return shape == Shape::Bag || shape == Shape::Seq;
}

QStringList Wanted(int id, const QString& presetText, const QStringList& before, Lists lists)
{
    QStringList items = IPTCPresetRules::items(id, presetText);
    // Text fields and Replace take the preset's items as they are; otherwise the photo's items
    // keep their order and each new preset item is appended once, so [a, b] with preset [b, c]
    // gives [a, b, c].
    if (!IsList(id) || lists == Lists::Replace)
        return items;
    QStringList merged = before;
    for (const QString& item : items) {
        if (!merged.contains(item))
            merged << item;
    }
    return merged;
}

// Whether a value read back is the one written: a bag's items in any
// order, a seq's in order, a text as it stands.
bool Carries(int id, const QStringList& wanted, const QStringList& held)
{
    // Text fields are compared joined with ", ", as IPTCPhotoCheck::sameValue does.
    if (!IsList(id))
        return held.join(", ") == wanted.join(", ");
    QStringList a = wanted, b = held;
    if (IPTCFieldCatalogue::valueShape(id) == Shape::Bag) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
    }
    return a == b;
}

QString SystemCause(int err)
{
    // Wraps errno in the System code so the text ends with the same period cause adds.
    return IPTCMessages::cause(XpError(XpErrorCode::System, err));
}

void SetXmp(XMPMetaFile& meta, const Values& values)
{
    for (const auto& [id, items] : values) {
        const int code = IPTCFieldCatalogue::GetXmpPropertyType(id);
        // Fields without an XMP property are left out of the XMP; IIM and Exif are handled
        // elsewhere.
        if (code == XMPPropertyType::kNone)
            continue;
        if (IsList(id)) {
            // The old items go first; the list is then set from its items joined with ", ".
            meta.RemoveItems(code);
            meta.SetValue(code, XpStringFromQString(items.join(", ")));
        } else {
            // A text field takes its first item; an empty list gives an empty text.
            meta.SetValue(code, XpStringFromQString(items.value(0)));
        }
    }
}

// The photo's Exif (TIFF bytes) with the tags set, by exiv2: in place
// where the new texts fit, laid out anew otherwise.
bool SetExif(const std::string& tiff, const std::map<std::string, std::string>& tags, std::string& out, QString* cause)
{
    try {
        Exiv2::ExifData exif;
        // decode returns the block's byte order, which encode needs to write it back the same way.
        const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(
            exif, reinterpret_cast<const Exiv2::byte*>(tiff.data()), uint32_t(tiff.size()));
        for (const auto& [key, value] : tags)
            exif[key] = value;
        // out starts as the original bytes; when encode reports a non-intrusive write with an
        // empty blob, those bytes stay, otherwise the blob is the whole new block.
        out = tiff;
        Exiv2::Blob blob;
        const Exiv2::WriteMethod method = Exiv2::ExifParser::encode(
            blob, reinterpret_cast<const Exiv2::byte*>(out.data()), uint32_t(out.size()), order, exif);
        if (method != Exiv2::wmNonIntrusive || !blob.empty())
            out.assign(reinterpret_cast<const char*>(blob.data()), blob.size());
        // An empty result counts as failure even when exiv2 did not throw.
        return !out.empty();
    } catch (const std::exception&) {
        *cause = Texts::tr("Its Exif block is damaged.");
        return false;
    }
}

// Every Exif tag but the ones set reads the same as before, the maker
// notes' tags and the thumbnail's bytes included; where the block was laid
// out anew, only the offsets that say where things are may differ.
bool SameExifBut(const std::string& before, const std::string& after, const std::map<std::string, std::string>& tags)
{
    // These offsets and maker-note bookkeeping tags may move when the block is laid out anew, so
    // they are left out of the comparison.
    static const std::set<std::string> offsets = {"Exif.Image.ExifTag",
                                                  "Exif.Image.GPSTag",
                                                  "Exif.Photo.InteroperabilityTag",
                                                  "Exif.Thumbnail.JPEGInterchangeFormat",
                                                  "Exif.Image.StripOffsets",
                                                  "Exif.Thumbnail.StripOffsets",
                                                  "Exif.Photo.MakerNote",
                                                  "Exif.MakerNote.Offset",
                                                  "Exif.MakerNote.ByteOrder"};
    try {
        Exiv2::ExifData a, b;
        Exiv2::ExifParser::decode(a, reinterpret_cast<const Exiv2::byte*>(before.data()), uint32_t(before.size()));
        Exiv2::ExifParser::decode(b, reinterpret_cast<const Exiv2::byte*>(after.data()), uint32_t(after.size()));
        // Each remaining tag as key=type:value, sorted, so two blocks compare equal whatever order
        // exiv2 lists them in.
        const auto rest = [&tags](const Exiv2::ExifData& data) {
            std::vector<std::string> out;
            for (const auto& datum : data) {
                if (!tags.count(datum.key()) && !offsets.count(datum.key()))
                    out.push_back(datum.key() + "=" + std::to_string(datum.typeId()) + ":" + datum.toString());
            }
            std::sort(out.begin(), out.end());
            return out;
        };
        const Exiv2::DataBuf thumbA = Exiv2::ExifThumbC(a).copy();
        const Exiv2::DataBuf thumbB = Exiv2::ExifThumbC(b).copy();
        // The thumbnails match when both are absent or have the same size and bytes.
        const bool sameThumb = thumbA.size_ == thumbB.size_ &&
                               (thumbA.size_ == 0 ||
                                std::memcmp(thumbA.pData_, thumbB.pData_, size_t(thumbA.size_)) == 0);
        return sameThumb && rest(a) == rest(b);
    } catch (const std::exception&) {
        // A block exiv2 cannot parse counts as changed, so the write is refused.
        return false;
    }
}

// The new file's bytes, or empty bytes and the reason it could not be built.
struct Built {
    QByteArray bytes;
    QString cause;
};

// The photo with its XMP, Photoshop and (where asked) Exif segments
// replaced and every other byte as it was.
Built BuildJpeg(const QByteArray& content, const Values& values, bool hasIim)
{
    const auto* data = reinterpret_cast<const unsigned char*>(content.constData());
    std::vector<XpJpegSegment> segments;
    size_t imageOffset = 0;
    XpError error;
    if (!XpJpegLayout::Parse(data, size_t(content.size()), segments, imageOffset, error))
        return {{}, IPTCMessages::cause(error)};
    const XpJpegSegment* xmp = nullptr;
    const XpJpegSegment* exif = nullptr;
    const XpJpegSegment* photoshop = nullptr;
    // Only the first XMP and the first Exif segment are taken; later ones are copied through. A
    // second Photoshop segment stops the build.
    for (const XpJpegSegment& segment : segments) {
        if (!xmp && XpJpegLayout::IsXmp(data, segment))
            xmp = &segment;
        else if (!exif && XpJpegLayout::IsExif(data, segment))
            exif = &segment;
        else if (XpJpegLayout::IsPhotoshop(data, segment)) {
            if (photoshop)
                return {{}, Texts::tr("Its Photoshop resources span several segments.")};
            photoshop = &segment;
        }
    }
    // A segment's payload after its signature; no segment gives an empty string.
    const auto payload = [&](const XpJpegSegment* segment, const std::string& signature) {
        return segment ? std::string(content.constData() + segment->payloadOffset() + signature.size(),
                                     segment->payloadSize() - signature.size())
                       : std::string();
    };

    // XMP: the photo's own packet with the fields set.
    XMPMetaFile meta;
    if (xmp) {
        const XpError loaded = meta.LoadPacket(payload(xmp, XpJpegLayout::XmpSignature()));
        if (!loaded.ok())
            return {{}, IPTCMessages::cause(loaded)};
    }
    // Without an XMP segment, meta starts empty and holds just the fields set.
    SetXmp(meta, values);
    std::string packet;
    // The packet must fit one segment's payload together with the signature; no extended part is
    // written.
    if (!meta.SerializePacket(packet, XpJpegLayout::kMaxPayload - XpJpegLayout::XmpSignature().size()))
        return {{}, Texts::tr("Its XMP would be larger than one JPEG segment holds.")};
    const std::string xmpSegment = XpJpegLayout::Segment(XpJpegLayout::kApp1, XpJpegLayout::XmpSignature() + packet);

    // IIM, where the photo has it or a field has a dataset.
    // The IIM records and Exif texts the photo holds, as the readers find them.
    XpPhotoBlocks blocks;
    XpPhotoReader::ReadMemory(data, size_t(content.size()), blocks, error);
    Values iimValues;
    for (const auto& [id, items] : values) {
        if (IPTCIimWriter::writes(id))
            iimValues[id] = items;
    }
    std::string photoshopSegment;
    // A new Photoshop segment is built when the photo had IIM or any applied field has an IIM
    // dataset.
    if (hasIim || !iimValues.empty()) {
        std::string records, irb;
        QString cause;
        // Only the IIM's first block, as iimFirstBlock marks it, is re-encoded; a zero mark means
        // the whole IIM. resources then puts the new records into the photo's existing Photoshop
        // resources.
        if (!IPTCIimWriter::encode(
                blocks.iim.substr(0, blocks.iimFirstBlock ? blocks.iimFirstBlock : blocks.iim.size()), iimValues,
                records, &cause) ||
            !IPTCIimWriter::resources(payload(photoshop, XpJpegLayout::PhotoshopSignature()), records, irb, &cause))
            return {{}, cause};
        if (XpJpegLayout::PhotoshopSignature().size() + irb.size() > XpJpegLayout::kMaxPayload)
            return {{}, Texts::tr("Its Photoshop resources would be larger than one JPEG segment holds.")};
        photoshopSegment = XpJpegLayout::Segment(XpJpegLayout::kApp13, XpJpegLayout::PhotoshopSignature() + irb);
    }

    // Exif, only where it carries one of its three texts already.
    std::string exifSegment;
    if (exif) {
        const std::map<int, const std::string*> carried = {{IPTCFieldId::kCaption, &blocks.exifDescription},
                                                           {IPTCFieldId::kCreator, &blocks.exifArtist},
                                                           {IPTCFieldId::kCopyrightNotice, &blocks.exifCopyright}};
        std::map<std::string, std::string> tags;
        for (const auto& [id, key] : kExifTags) {
            const auto value = values.find(id);
            const std::string* old = carried.at(id);
            // A tag is set only where the field is applied and the photo's Exif already holds a
            // non-blank text for it, so no Exif text is created anew.
            if (value != values.end() && !QString::fromStdString(*old).trimmed().isEmpty())
                tags[key] = value->second.join(", ").toStdString();
        }
        if (!tags.empty()) {
            const std::string tiff = payload(exif, XpJpegLayout::ExifSignature());
            std::string updated;
            QString cause;
            if (!SetExif(tiff, tags, updated, &cause))
                return {{}, cause};
            // The rewritten Exif must keep every other tag and the thumbnail, or the whole write
            // is refused.
            if (!SameExifBut(tiff, updated, tags))
                return {{}, Texts::tr("Its other Exif tags would not stay as they are.")};
            exifSegment = XpJpegLayout::Segment(XpJpegLayout::kApp1, XpJpegLayout::ExifSignature() + updated);
        }
    }

    QByteArray out;
    out.reserve(content.size() + qsizetype(xmpSegment.size() + photoshopSegment.size()));
    // The first two bytes are the JPEG start-of-image marker.
    out.append(content.constData(), 2);
    // photoshopPlaced starts true when there is no new Photoshop segment, so placeNew then adds
    // only the XMP.
    bool xmpPlaced = false, photoshopPlaced = photoshopSegment.empty();
    // Appends whichever new segments are not yet placed, then marks both placed, so each is
    // written once however often this runs.
    const auto placeNew = [&] {
        if (!xmpPlaced)
            out.append(xmpSegment.data(), qsizetype(xmpSegment.size()));
        if (!photoshopPlaced)
            out.append(photoshopSegment.data(), qsizetype(photoshopSegment.size()));
        xmpPlaced = photoshopPlaced = true;
    };
    for (size_t i = 0; i < segments.size(); ++i) {
        const XpJpegSegment& segment = segments[i];
        // Segments being replaced are written in their old places.
        if (&segment == xmp) {
            out.append(xmpSegment.data(), qsizetype(xmpSegment.size()));
            xmpPlaced = true;
        } else if (&segment == photoshop) {
            out.append(photoshopSegment.data(), qsizetype(photoshopSegment.size()));
            photoshopPlaced = true;
        } else if (&segment == exif && !exifSegment.empty()) {
            out.append(exifSegment.data(), qsizetype(exifSegment.size()));
        } else {
            // New blocks go after the leading JFIF and Exif segments.
            const bool leading = segment.marker == 0xE0 || &segment == exif;
            if (!leading)
                placeNew();
            out.append(content.constData() + segment.offset, qsizetype(segment.size));
        }
    }
    // If every segment was leading, or there were none, the new segments go here, just before the
    // image data.
    placeNew();
    // Everything from imageOffset on, scan data included, is copied byte for byte.
    out.append(content.constData() + imageOffset, content.size() - qsizetype(imageOffset));
    return {out, {}};
}

// A TIFF's tags and image data through exiv2, for comparing a rewritten
// file with its original.
struct TiffParts {
    std::vector<std::string> tags; // every tag but the metadata blocks and the offsets, as text
    QByteArray image; // the strips' or tiles' bytes, in order
    bool ok = false;
};

TiffParts ReadTiffParts(const QByteArray& content)
{
    // The metadata blocks the write replaces and the offsets that may move are left out, so only
    // the other tags are compared.
    static const std::set<std::string> skipped = {"Exif.Image.XMLPacket",
                                                  "Exif.Image.IPTCNAA",
                                                  "Exif.Image.ImageResources",
                                                  "Exif.Image.StripOffsets",
                                                  "Exif.Image.TileOffsets",
                                                  "Exif.Image.ExifTag",
                                                  "Exif.Image.GPSTag",
                                                  "Exif.Photo.InteroperabilityTag",
                                                  "Exif.Thumbnail.JPEGInterchangeFormat",
                                                  "Exif.Photo.MakerNote",
                                                  "Exif.MakerNote.Offset",
                                                  "Exif.MakerNote.ByteOrder"};
    TiffParts parts;
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(content.constData()),
                                               long(content.size()));
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        for (const auto& datum : exif) {
            if (!skipped.count(datum.key()))
                parts.tags.push_back(datum.key() + "=" + std::to_string(datum.typeId()) + ":" + datum.toString());
        }
        std::sort(parts.tags.begin(), parts.tags.end());
        // Strip and tile data are both gathered; a pair whose offset and count lists differ in
        // length is skipped.
        for (const auto& [offsetsKey, countsKey] : {std::pair("Exif.Image.StripOffsets", "Exif.Image.StripByteCounts"),
                                                    std::pair("Exif.Image.TileOffsets", "Exif.Image.TileByteCounts")}) {
            const auto offsets = exif.findKey(Exiv2::ExifKey(offsetsKey));
            const auto counts = exif.findKey(Exiv2::ExifKey(countsKey));
            if (offsets == exif.end() || counts == exif.end() || offsets->count() != counts->count())
                continue;
            for (long i = 0; i < offsets->count(); ++i) {
                const qint64 at = qint64(offsets->toLong(i)), size = qint64(counts->toLong(i));
                // A strip or tile outside the file returns parts with ok still false.
                if (at < 0 || size < 0 || at + size > content.size())
                    return parts;
                parts.image += content.mid(qsizetype(at), qsizetype(size));
            }
        }
        // Finding no image bytes leaves ok false, and so does any exiv2 exception.
        parts.ok = !parts.image.isEmpty();
    } catch (const std::exception&) {
    }
    return parts;
}

// The TIFF with its XMP (700), IPTC (33723) and Photoshop resources
// (34377), and where asked Exif's three texts, set by exiv2.
Built BuildTiff(const QByteArray& content, const Values& values, bool hasIim, const IPTCPhotoData& before)
{
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(content.constData()),
                                               long(content.size()));
        image->readMetadata();
        XMPMetaFile meta;
        // An empty packet means no XMP yet; meta then starts empty.
        if (!image->xmpPacket().empty()) {
            const XpError loaded = meta.LoadPacket(image->xmpPacket());
            if (!loaded.ok())
                return {{}, IPTCMessages::cause(loaded)};
        }
        SetXmp(meta, values);
        std::string packet;
        // The packet's size limit here is IPTCReaderMessage::kMaxFrameBytes, not a JPEG segment's.
        if (!meta.SerializePacket(packet, size_t(IPTCReaderMessage::kMaxFrameBytes)))
            return {{}, IPTCMessages::cause(XpError(XpErrorCode::XmpNotSerializable))};
        image->setXmpPacket(packet);
        // true makes exiv2 write this packet as it stands rather than rebuilding it from its
        // parsed XMP data.
        image->writeXmpFromPacket(true);

        Values iimValues;
        for (const auto& [id, items] : values) {
            if (IPTCIimWriter::writes(id))
                iimValues[id] = items;
        }
        if (hasIim || !iimValues.empty()) {
            XpPhotoBlocks blocks;
            XpError error;
            XpPhotoReader::ReadMemory(reinterpret_cast<const unsigned char*>(content.constData()),
                                      size_t(content.size()), blocks, error);
            std::string records;
            QString cause;
            // Unlike the JPEG path, the whole IIM is passed to encode.
            if (!IPTCIimWriter::encode(blocks.iim, iimValues, records, &cause))
                return {{}, cause};
            Exiv2::IptcData iptc;
            Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte*>(records.data()),
                                      uint32_t(records.size()));
            // exiv2 writes the IPTC tag from this parsed data when writeMetadata runs.
            image->setIptcData(iptc);
        }
        for (const auto& [id, key] : kExifTags) {
            // Exif texts are set only where reading the photo found one that is not blank.
            const auto value = values.find(id);
            if (value != values.end() && before.exif.count(id) &&
                !before.exif.at(id).join(QString()).trimmed().isEmpty())
                image->exifData()[key] = value->second.join(", ").toStdString();
        }
        image->writeMetadata();
        // Reads back the whole file exiv2 wrote into its in-memory io.
        const auto bytesOf = [](Exiv2::Image& written) {
            Exiv2::BasicIo& io = written.io();
            io.seek(0, Exiv2::BasicIo::beg);
            const Exiv2::DataBuf all = io.read(long(io.size()));
            return QByteArray(reinterpret_cast<const char*>(all.pData_), qsizetype(all.size_));
        };
        QByteArray bytes = bytesOf(*image);
        // Where the TIFF has Photoshop resources, their digest of the IPTC
        // tag as exiv2 wrote it (padding included, as readers hash it).
        const Exiv2::ExifKey resourcesKey("Exif.Image.ImageResources");
        // A second open and write is needed because the digest must cover the IPTC tag's bytes,
        // which exist only after the first write.
        if (image->exifData().findKey(resourcesKey) != image->exifData().end()) {
            auto again = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()),
                                                   long(bytes.size()));
            again->readMetadata();
            Exiv2::ExifData& exif = again->exifData();
            const auto resources = exif.findKey(resourcesKey);
            const auto iim = exif.findKey(Exiv2::ExifKey("Exif.Image.IPTCNAA"));
            if (resources != exif.end() && iim != exif.end()) {
                std::string irb(size_t(resources->size()), '\0'), block(size_t(iim->size()), '\0');
                // invalidByteOrder copies the resources, which are of undefined type, as raw
                // bytes.
                resources->copy(reinterpret_cast<Exiv2::byte*>(irb.data()), Exiv2::invalidByteOrder);
                // As the file holds it: a LONG array is in the file's byte order.
                iim->copy(reinterpret_cast<Exiv2::byte*>(block.data()), again->byteOrder());
                std::string updated;
                QString cause;
                if (!IPTCIimWriter::withDigest(irb, block, updated, &cause))
                    return {{}, cause};
                Exiv2::DataValue value(reinterpret_cast<const Exiv2::byte*>(updated.data()), long(updated.size()),
                                       Exiv2::invalidByteOrder, Exiv2::undefined);
                resources->setValue(&value);
                again->writeMetadata();
                bytes = bytesOf(*again);
            }
        }
        return {bytes, {}};
    } catch (const std::exception&) {
        // Any exiv2 exception, from opening to the second write, ends in this one cause.
        return {{}, Texts::tr("exiv2 could not write this TIFF.")};
    }
}

// Only the replaced blocks differ: every other segment and the image data
// are the original's, byte for byte.
bool KeepsTheRest(const QByteArray& before, const QByteArray& after, bool exifReplaced)
{
    // Views into the two files, never copies: a photo is megabytes.
    const auto rest = [exifReplaced](const QByteArray& content, QByteArrayView& image) {
        // For one file: the views of its segments other than the replaced kinds, and in image the
        // bytes from imageOffset on; a file that does not parse gives an empty list and leaves
        // image empty.
        const auto* data = reinterpret_cast<const unsigned char*>(content.constData());
        std::vector<XpJpegSegment> segments;
        size_t imageOffset = 0;
        XpError error;
        QList<QByteArrayView> kept;
        if (!XpJpegLayout::Parse(data, size_t(content.size()), segments, imageOffset, error))
            return kept;
        // Exif is left out only when it was rewritten; otherwise it must match byte for byte.
        for (const XpJpegSegment& segment : segments) {
            if (XpJpegLayout::IsXmp(data, segment) || XpJpegLayout::IsPhotoshop(data, segment) ||
                (exifReplaced && XpJpegLayout::IsExif(data, segment)))
                continue;
            kept << QByteArrayView(content).sliced(qsizetype(segment.offset), qsizetype(segment.size));
        }
        image = QByteArrayView(content).sliced(qsizetype(imageOffset));
        return kept;
    };
    QByteArrayView imageBefore, imageAfter;
    const QList<QByteArrayView> a = rest(before, imageBefore), b = rest(after, imageAfter);
    // The lists compare count and contents, so an added or lost segment fails; an empty original
    // image means it did not parse.
    return !imageBefore.isEmpty() && a == b && imageBefore == imageAfter;
}

struct Read {
    QByteArray content;
    struct stat info { };
    QString cause;
};

Read ReadWhole(const QString& path, bool mustExist = true)
{
    Read read;
    // O_NOFOLLOW makes a link in the last component fail with ELOOP, which is reported as a link
    // below.
    const XpFd fd(::open(IPTCFileName::encode(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) {
        // With mustExist false, a missing file gives a Read with no cause, no content and st_ino
        // 0, which apply takes as a sidecar still to be made.
        if (errno == ENOENT && !mustExist)
            return read;
        read.cause = errno == ELOOP ? Texts::tr("It is a link; Tagwell writes only the file itself.")
                                    : IPTCMessages::cause(XpError(XpErrorCode::CannotOpen, errno));
        return read;
    }
    if (::fstat(fd.get(), &read.info) != 0) {
        read.cause = SystemCause(errno);
        return read;
    }
    if (!S_ISREG(read.info.st_mode)) {
        read.cause = IPTCMessages::cause(XpError(XpErrorCode::NotRegularFile));
        return read;
    }
    // The limit is 1 GiB.
    if (read.info.st_size > kMaxPhotoBytes) {
        read.cause = Texts::tr("It is larger than any photo Tagwell writes.");
        return read;
    }
    read.content.resize(qsizetype(read.info.st_size));
    // On a failed read the cause is set, but the buffer keeps its full size.
    if (!XpReadAll(fd.get(), read.content.data(), size_t(read.content.size())))
        read.cause = SystemCause(errno);
    return read;
}

// Whether the file and its folder may be written, asked before any work.
QString WhyNotWritable(const QString& path, const struct stat& info, qint64 newSize)
{
    const QByteArray folder = IPTCFileName::encode(QFileInfo(path).absolutePath());
    struct statvfs volume;
    // If statvfs fails, the volume checks are skipped and only the permission checks run.
    if (::statvfs(folder.constData(), &volume) == 0) {
        if (volume.f_flag & ST_RDONLY)
            return Texts::tr("It is on a read-only volume.");
        // f_bavail counts the blocks free to unprivileged users; the new file plus 1 MiB must fit,
        // so a 10 MiB photo needs 11 MiB free.
        if (qint64(volume.f_bavail) * qint64(volume.f_frsize) < newSize + kSpareBytes)
            return Texts::tr("There is not enough free space beside it for the new file.");
    }
    // By its mode, as the photographer set it, even for root.
    if (info.st_uid != 0 || ::geteuid() != 0) {
        // The access() calls run unless both the file's owner and the effective user are root; in
        // that case only the mode check below decides.
        if (::access(IPTCFileName::encode(path).constData(), W_OK) != 0)
            return Texts::tr("It is read-only.");
        if (::access(folder.constData(), W_OK | X_OK) != 0)
            return Texts::tr("Its folder is read-only.");
    }
    // No write bit for owner, group or others means read-only for everyone, root included.
    if ((info.st_mode & 0222) == 0)
        return Texts::tr("It is read-only.");
    return QString();
}

} // namespace

QList<int> IPTCPhotoWriter::appliedFields(const IPTCFieldTexts& preset, const QList<int>* only)
{
    QList<int> ids;
    for (const auto& [id, text] : preset) {
        // The same selection as IPTCPhotoCheck::comparedFields, narrowed further by only when it
        // is given.
        if (id != IPTCFieldId::kPresetName && !text.isEmpty() && (!only || only->contains(id)))
            ids << id;
    }
    return ids;
}

bool IPTCPhotoWriter::isRawName(const QString& path)
{
    const QByteArray name = IPTCFileName::encode(path);
    for (const char* extension : kRawExtensions) {
        if (XpEndsWithNoCase(name.constData(), extension))
            return true;
    }
    return false;
}

QString IPTCPhotoWriter::sidecarPath(const QString& raw)
{
    const QFileInfo info(raw);
    // A bare name keeps its sidecar bare: "a.nef" gives "a.xmp" and "./a.nef" gives "./a.xmp";
    // completeBaseName drops only the last extension, so "a.b.nef" gives "a.b.xmp".
    const QString folder = info.path() == "." && !raw.startsWith("./") ? QString() : info.path() + "/";
    return folder + info.completeBaseName() + ".xmp";
}

IPTCPhotoWriter::Outcome IPTCPhotoWriter::apply(const QString& path, const Request& request)
{
    Outcome outcome;
    outcome.path = path;
    const auto skip = [&outcome](const QString& cause) {
        outcome.status = Status::Skipped;
        outcome.cause = cause;
        return outcome;
    };

    // A run killed between naming its new file and swapping it in left it
    // beside the photo; it goes before anything else is written.
    if (!request.dryRun)
        removeLeftovers(path);
    // ReadWhole refuses links, files that are not regular and files over 1 GiB.
    const Read photo = ReadWhole(path);
    if (!photo.cause.isEmpty())
        return skip(photo.cause);
    const bool raw = isRawName(path);
    // The kind is judged from the head bytes; raw names skip this test because they are never
    // rewritten themselves.
    const XpFileKind kind = XpFileKindOf(reinterpret_cast<const unsigned char*>(photo.content.constData()),
                                         size_t(std::min<qsizetype>(photo.content.size(), kXpFileKindHeadBytes)));
    if (!raw && kind != XpFileKind::Jpeg && kind != XpFileKind::Tiff)
        return skip(IPTCMessages::cause(XpError(XpErrorCode::NotAPhoto)));

    // What the photo (or its sidecar) carries now, by the MWG rule.
    outcome.written = raw ? sidecarPath(path) : path;
    Read sidecar;
    IPTCPhotoData before;
    if (raw) {
        // Only the sidecar's XMP counts for a raw file; a missing sidecar is no error and leaves
        // before with no XMP.
        sidecar = ReadWhole(outcome.written, false);
        if (!sidecar.cause.isEmpty())
            return skip(sidecar.cause);
        if (!sidecar.content.isEmpty()) {
            XMPMetaFile meta;
            const XpError loaded = meta.LoadPacket(sidecar.content.toStdString());
            if (!loaded.ok())
                return skip(IPTCMessages::cause(loaded));
            before.hasXmp = true;
            before.xmp = IPTCPresetRules::fieldValues(meta);
        }
    } else {
        // readBytes under the photo's own name applies the same rules as reading it from disk.
        before = IPTCPhotoReader::readBytes(path, photo.content);
        if (!before.ok())
            return skip(IPTCMessages::cause(before.error));
    }

    Values values;
    for (int id : request.fields) {
        // Fields the request names but the preset lacks or leaves empty are skipped.
        const auto text = request.preset.find(id);
        if (text == request.preset.end() || text->second.isEmpty())
            continue;
        const QStringList held = IPTCReconciliation::choose(before, id).value;
        const QStringList wanted = Wanted(id, text->second, held, request.lists);
        values[id] = wanted;
        // values holds every applied field, even unchanged ones, so all are written and checked;
        // changes lists only those that differ.
        if (!Carries(id, wanted, held))
            outcome.changes << Change{id, held, wanted};
    }
    // With nothing to change the file is left alone, even outside a dry run.
    if (outcome.changes.isEmpty()) {
        outcome.status = Status::Unchanged;
        return outcome;
    }
    outcome.status = Status::Updated;
    // A dry run reports Updated with its changes but builds, writes and removes nothing.
    if (request.dryRun)
        return outcome;

    // The new file, made and checked in memory first.
    QByteArray bytes;
    if (raw) {
        XMPMetaFile meta;
        if (!sidecar.content.isEmpty())
            meta.LoadPacket(sidecar.content.toStdString());
        SetXmp(meta, values);
        std::string document;
        // Serialize gives a whole document, since the sidecar is a file of its own.
        if (!meta.Serialize(document))
            return skip(IPTCMessages::cause(XpError(XpErrorCode::XmpNotSerializable)));
        bytes = QByteArray::fromStdString(document);
    } else if (kind == XpFileKind::Tiff) {
        const Built built = BuildTiff(photo.content, values, before.hasIim, before);
        if (!built.cause.isEmpty())
            return skip(built.cause);
        bytes = built.bytes;
        // The image bytes from strips or tiles must be identical before and after.
        const TiffParts old = ReadTiffParts(photo.content), now = ReadTiffParts(bytes);
        if (!old.ok || !now.ok || old.image != now.image)
            return skip(Texts::tr("Writing it would change its image data."));
        std::vector<std::string> oldTags = old.tags, newTags = now.tags;
        // Tags for Exif texts being applied may change, so they are dropped from both lists before
        // comparing.
        const auto changedText = [&](const std::string& tag) {
            for (const auto& [id, key] : kExifTags) {
                if (values.count(id) && tag.rfind(std::string(key) + "=", 0) == 0)
                    return true;
            }
            return false;
        };
        oldTags.erase(std::remove_if(oldTags.begin(), oldTags.end(), changedText), oldTags.end());
        newTags.erase(std::remove_if(newTags.begin(), newTags.end(), changedText), newTags.end());
        if (oldTags != newTags)
            return skip(Texts::tr("Writing it would change more than its metadata."));
    } else {
        const Built built = BuildJpeg(photo.content, values, before.hasIim);
        if (!built.cause.isEmpty())
            return skip(built.cause);
        bytes = built.bytes;
        // Exif may differ only when an applied field already had an Exif text in the photo.
        const bool exifReplaced = std::any_of(std::begin(kExifTags), std::end(kExifTags), [&](const auto& tag) {
            return values.count(tag.first) && before.exif.count(tag.first);
        });
        if (!KeepsTheRest(photo.content, bytes, exifReplaced))
            return skip(Texts::tr("Writing it would change more than its metadata."));
    }
    IPTCPhotoData after;
    if (raw) {
        XMPMetaFile meta;
        if (meta.LoadPacket(bytes.toStdString()).ok()) {
            after.hasXmp = true;
            after.xmp = IPTCPresetRules::fieldValues(meta);
        }
    } else {
        // A fresh read of the new bytes under the same name, so the check sees what a reader of
        // the file would.
        after = IPTCPhotoReader::readBytes(path, bytes);
    }
    // IIM and XMP must agree for readers of either: the digest is current.
    if (after.hasIim && after.iimStale)
        return skip(Texts::tr("Its IPTC digest would not match its IIM."));
    for (const auto& [id, wanted] : values) {
        // Each value is read back through the same choice the photo is judged by; a failed read
        // fails at the first field.
        if (!after.ok() || !Carries(id, wanted, IPTCReconciliation::choose(after, id).value))
            return skip(Texts::tr("Read back, it would not carry %1 as written.").arg(IPTCFieldCatalogue::label(id)));
    }

    const struct stat& original = raw ? sidecar.info : photo.info;
    // replacing is false only for a raw file whose sidecar does not exist yet (no content and no
    // inode); then no writability check is made and no old stat is passed on.
    const bool replacing = !raw || !sidecar.content.isEmpty() || sidecar.info.st_ino != 0;
    if (replacing) {
        const QString why = WhyNotWritable(outcome.written, original, bytes.size());
        if (!why.isEmpty())
            return skip(why);
    }
    QString cause;
    // The old file's stat goes along only when an existing file is being replaced.
    if (!IPTCStagedFile::replace(outcome.written, bytes, replacing ? &original : nullptr, request.keepDate, &cause))
        return skip(cause);
    return outcome;
}

void IPTCPhotoWriter::removeLeftovers(const QString& path)
{
    // For raw names the sidecar is the file written, so its leftovers are removed too.
    IPTCStagedFile::removeLeftovers(path);
    if (isRawName(path))
        IPTCStagedFile::removeLeftovers(sidecarPath(path));
}
