#pragma once

#include <cstdint>
#include <string>
#include <vector>

// JPEGs built byte by byte: the IIM datasets, the Photoshop resources that
// carry them and the XMP packet exactly as a test sets them.
namespace PhotoBuilder {

struct Dataset {
    int record;
    int number;
    std::string value;
};

// IIM records: 0x1C, record, dataset, a 16-bit big-endian length, the bytes.
inline std::string Iim(const std::vector<Dataset>& datasets)
{
    std::string out;
    for (const Dataset& d : datasets) {
        out += '\x1C';
        out += char(d.record);
        out += char(d.number);
        out += char((d.value.size() >> 8) & 0xFF);
        out += char(d.value.size() & 0xFF);
        out += d.value;
    }
    return out;
}

// One Photoshop image resource: "8BIM", its id, an empty name, its size and
// data, padded to an even length.
inline std::string Resource(uint16_t id, const std::string& data)
{
    std::string out = "8BIM";
    out += char(id >> 8);
    out += char(id & 0xFF);
    out += std::string("\0\0", 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((data.size() >> shift) & 0xFF);
    out += data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

inline std::string Segment(char marker, const std::string& payload)
{
    const size_t length = payload.size() + 2;
    std::string out("\xFF", 1);
    out += marker;
    out += char(length >> 8);
    out += char(length & 0xFF);
    return out + payload;
}

// An Exif block (for APP1): a little-endian TIFF whose IFD0 holds the given
// ASCII tags (0x010E ImageDescription, 0x013B Artist, 0x8298 Copyright).
inline std::string Exif(const std::vector<std::pair<uint16_t, std::string>>& tags)
{
    const auto le16 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    const auto le32 = [&](uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
    std::string tiff = "II" + le16(42) + le32(8) + le16(uint32_t(tags.size()));
    uint32_t data = uint32_t(8 + 2 + tags.size() * 12 + 4);
    std::string values;
    for (const auto& [tag, text] : tags) {
        const std::string value = text + '\0';
        tiff += le16(tag) + le16(2) + le32(uint32_t(value.size()));
        if (value.size() <= 4) {
            tiff += value + std::string(4 - value.size(), '\0');
        } else {
            tiff += le32(data + uint32_t(values.size()));
            values += value;
        }
    }
    return std::string("Exif\0\0", 6) + tiff + le32(0) + values;
}

// An Exif block whose IFD0 holds Make and Artist and points to an Exif IFD
// that holds a maker note: `makerNote`'s bytes as they stand (a maker no
// reader knows, so nothing inside it is an offset).
inline std::string ExifWithMakerNote(const std::string& make, const std::string& artist, const std::string& makerNote)
{
    const auto le16 = [](uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    const auto le32 = [&](uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
    std::string makeValue = make + '\0', artistValue = artist + '\0';
    if (makeValue.size() % 2)
        makeValue += '\0';
    const uint32_t makeAt = 8 + 2 + 3 * 12 + 4;
    const uint32_t artistAt = makeAt + uint32_t(makeValue.size());
    uint32_t exifAt = artistAt + uint32_t(artistValue.size());
    exifAt += exifAt % 2;
    const uint32_t noteAt = exifAt + 2 + 12 + 4;
    std::string tiff = "II" + le16(42) + le32(8) + le16(3);
    tiff += le16(0x010F) + le16(2) + le32(uint32_t(make.size() + 1)) + le32(makeAt);
    tiff += le16(0x013B) + le16(2) + le32(uint32_t(artistValue.size())) + le32(artistAt);
    tiff += le16(0x8769) + le16(4) + le32(1) + le32(exifAt);
    tiff += le32(0) + makeValue + artistValue;
    tiff.resize(exifAt, '\0');
    tiff += le16(1) + le16(0x927C) + le16(7) + le32(uint32_t(makerNote.size())) + le32(noteAt) + le32(0) + makerNote;
    return std::string("Exif\0\0", 6) + tiff;
}

// A JPEG with an XMP packet (none when empty), Photoshop resources (none
// when empty) and an Exif block (none when empty), then a tiny image's
// markers.
inline std::string Jpeg(const std::string& xmpPacket, const std::string& resources, const std::string& exif = "")
{
    std::string out("\xFF\xD8", 2);
    if (!exif.empty())
        out += Segment('\xE1', exif);
    if (!xmpPacket.empty())
        out += Segment('\xE1', std::string("http://ns.adobe.com/xap/1.0/\0", 29) + xmpPacket);
    if (!resources.empty())
        out += Segment('\xED', std::string("Photoshop 3.0\0", 14) + resources);
    return out + std::string("\xFF\xD9", 2);
}

} // namespace PhotoBuilder
