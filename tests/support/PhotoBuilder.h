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

// A JPEG with an XMP packet (none when empty) and Photoshop resources
// (none when empty), then a tiny image's markers.
inline std::string Jpeg(const std::string& xmpPacket, const std::string& resources)
{
    std::string out("\xFF\xD8", 2);
    if (!xmpPacket.empty())
        out += Segment('\xE1', std::string("http://ns.adobe.com/xap/1.0/\0", 29) + xmpPacket);
    if (!resources.empty())
        out += Segment('\xED', std::string("Photoshop 3.0\0", 14) + resources);
    return out + std::string("\xFF\xD9", 2);
}

} // namespace PhotoBuilder
