#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds small TIFF-structured files: one directory whose entries point at
// payloads stored after it. Tests bend the fields to make broken files.
struct TiffEntry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value; // an offset; filled in for entries with a payload
    std::string payload;
};

class TiffBuilder {
public:
    bool bigEndian = false;
    std::string header; // replaces the 8-byte header when not empty
    std::vector<TiffEntry> entries;

    // A directory holding the XMP packet under tag 700, after one other tag.
    static TiffBuilder WithPacket(const std::string& packet)
    {
        TiffBuilder builder;
        builder.entries.push_back({256, 3, 1, 8, {}}); // image width
        builder.entries.push_back({700, 1, static_cast<uint32_t>(packet.size()), 0, packet});
        return builder;
    }

    std::string Build() const
    {
        std::string out = header.empty() ? std::string(bigEndian ? "MM\0*" : "II*\0", 4) + U32(8) : header;
        out += U16(static_cast<uint16_t>(entries.size()));
        uint32_t payloadAt = static_cast<uint32_t>(out.size() + entries.size() * 12 + 4);
        std::string payloads;
        for (const TiffEntry& e : entries) {
            uint32_t value = e.value;
            if (!e.payload.empty()) {
                value = payloadAt + static_cast<uint32_t>(payloads.size());
                payloads += e.payload;
            }
            out += U16(e.tag) + U16(e.type) + U32(e.count) + U32(value);
        }
        out += U32(0); // no next directory
        return out + payloads;
    }

private:
    std::string U16(uint16_t v) const
    {
        char b[2] = {char(bigEndian ? v >> 8 : v), char(bigEndian ? v : v >> 8)};
        return std::string(b, 2);
    }
    std::string U32(uint32_t v) const
    {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += char(v >> (bigEndian ? 24 - 8 * i : 8 * i));
        return s;
    }
};

// A minimal XMP document with the given body inside rdf:Description.
inline std::string XmpDocument(const std::string& body, const std::string& namespaces = "")
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"" +
           namespaces + ">" + body + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// Nested bags, depth levels deep, inside dc:subject.
inline std::string DeeplyNestedXmp(int depth)
{
    std::string body = "<dc:subject>";
    for (int i = 0; i < depth; ++i)
        body += "<rdf:Bag><rdf:li>";
    for (int i = 0; i < depth; ++i)
        body += "</rdf:li></rdf:Bag>";
    return XmpDocument(body + "</dc:subject>");
}

// A JPEG made of its start marker, one APP1 segment with the XMP packet and
// the end marker: enough for the toolkit's JPEG handler.
inline std::string JpegWithXmp(const std::string& packet)
{
    const std::string signature("http://ns.adobe.com/xap/1.0/\0", 29);
    const size_t length = 2 + signature.size() + packet.size();
    std::string out("\xFF\xD8\xFF\xE1", 4);
    out += char(length >> 8);
    out += char(length & 0xFF);
    return out + signature + packet + std::string("\xFF\xD9", 2);
}
