/*
 * Finds the JPEG segments before the start of scan, and recognises metadata blocks among them by
 * APP marker and payload signature. Parse records each segment as marker, offset and size into the
 * caller's bytes; fill-byte runs are recorded too. The recorded segments therefore cover offset 2
 * up to imageOffset without gaps, letting a writer copy untouched segments byte for byte. Segment
 * builds a replacement segment.
 */
#include "XpJpegLayout.h"

#include <cstring>

namespace {

// The payload must be at least as long as the signature, so the memcmp stays inside the segment.
bool StartsWith(const unsigned char* data, const XpJpegSegment& segment, unsigned char marker,
                const std::string& signature)
{
    return segment.marker == marker && segment.payloadSize() >= signature.size() &&
           std::memcmp(data + segment.payloadOffset(), signature.data(), signature.size()) == 0;
}

bool Broken(XpError& error)
{
    error = XpError(XpErrorCode::NotAPhoto);
    return false;
}

} // namespace

const std::string& XpJpegLayout::XmpSignature()
{
    static const std::string signature("http://ns.adobe.com/xap/1.0/\0", 29);
    return signature;
}

const std::string& XpJpegLayout::ExifSignature()
{
    static const std::string signature("Exif\0\0", 6);
    return signature;
}

const std::string& XpJpegLayout::PhotoshopSignature()
{
    static const std::string signature("Photoshop 3.0\0", 14);
    return signature;
}

bool XpJpegLayout::Parse(const unsigned char* data, size_t size, std::vector<XpJpegSegment>& segments,
                         size_t& imageOffset, XpError& error)
{
    segments.clear();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return Broken(error);
    size_t at = 2;
    // For FF D8 FF E1 00 10, the marker at offset 2 is E1 and its length 16 counts the length
    // field plus 14 payload bytes. That makes an 18-byte segment at offset 2, and the next one
    // starts at 20.
    while (at + 2 <= size) {
        if (data[at] != 0xFF)
            return Broken(error);
        // Fill bytes (FF FF ...) may stand before a marker.
        size_t markerAt = at;
        while (markerAt + 1 < size && data[markerAt + 1] == 0xFF)
            ++markerAt;
        if (markerAt + 1 >= size)
            return Broken(error);
        const unsigned char marker = data[markerAt + 1];
        if (marker == 0xDA) {
            imageOffset = at;
            return true;
        }
        // An end-of-image marker or a stuffed zero before the scan means the header is broken.
        if (marker == 0xD9 || marker == 0x00)
            return Broken(error);
        // TEM and restart markers stand alone, with no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            segments.push_back({marker, at, markerAt + 2 - at});
            at = markerAt + 2;
            continue;
        }
        if (markerAt + 4 > size)
            return Broken(error);
        const size_t length = size_t(data[markerAt + 2]) << 8 | data[markerAt + 3];
        // The length counts its own two bytes, so a value below 2 is invalid.
        if (length < 2 || markerAt + 2 + length > size)
            return Broken(error);
        // Fill bytes belong to no segment; a segment starts at its own FF.
        if (markerAt != at)
            segments.push_back({0xFF, at, markerAt - at});
        segments.push_back({marker, markerAt, 2 + length});
        at = markerAt + 2 + length;
    }
    // Running out of data before any start of scan makes the file broken.
    return Broken(error);
}

bool XpJpegLayout::IsExif(const unsigned char* data, const XpJpegSegment& segment)
{
    return StartsWith(data, segment, kApp1, ExifSignature());
}

bool XpJpegLayout::IsXmp(const unsigned char* data, const XpJpegSegment& segment)
{
    return StartsWith(data, segment, kApp1, XmpSignature());
}

bool XpJpegLayout::IsExtendedXmp(const unsigned char* data, const XpJpegSegment& segment)
{
    static const std::string signature("http://ns.adobe.com/xmp/extension/\0", 35);
    return StartsWith(data, segment, kApp1, signature);
}

bool XpJpegLayout::IsPhotoshop(const unsigned char* data, const XpJpegSegment& segment)
{
    return StartsWith(data, segment, kApp13, PhotoshopSignature());
}

std::string XpJpegLayout::Segment(unsigned char marker, const std::string& payload)
{
    // The length field counts itself, hence the +2. Only the low 16 bits are stored, so payloads
    // must stay within kMaxPayload.
    const size_t length = payload.size() + 2;
    std::string segment;
    segment.reserve(length + 2);
    segment += char(0xFF);
    segment += char(marker);
    segment += char((length >> 8) & 0xFF);
    segment += char(length & 0xFF);
    segment += payload;
    return segment;
}
