#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "XpError.h"

// The segments of a JPEG before its image data, as offsets into the file's
// bytes, for writing a copy in which some of them are replaced and every
// other byte is the original's.
struct XpJpegSegment {
    unsigned char marker = 0; // the second byte of FF xx
    size_t offset = 0; // where FF xx starts
    size_t size = 0; // FF xx, the length field and the payload

    size_t payloadOffset() const { return offset + 4; }
    size_t payloadSize() const { return size - 4; }
};

class XpJpegLayout {
public:
    static constexpr unsigned char kApp1 = 0xE1;
    static constexpr unsigned char kApp13 = 0xED;
    // The most a segment's payload holds: its length field counts itself.
    static constexpr size_t kMaxPayload = 65533;

    // Walks SOI and the segments up to the start of scan. Every length is
    // checked against the data; false, with the cause, for a JPEG that
    // ends or breaks before its image data.
    static bool Parse(const unsigned char* data, size_t size, std::vector<XpJpegSegment>& segments, size_t& imageOffset,
                      XpError& error);

    // Which block a segment holds, by its marker and signature.
    static bool IsExif(const unsigned char* data, const XpJpegSegment& segment);
    static bool IsXmp(const unsigned char* data, const XpJpegSegment& segment);
    static bool IsExtendedXmp(const unsigned char* data, const XpJpegSegment& segment);
    static bool IsPhotoshop(const unsigned char* data, const XpJpegSegment& segment);

    // A whole segment (FF xx, length, payload) for a payload that fits.
    static std::string Segment(unsigned char marker, const std::string& payload);

    static const std::string& XmpSignature(); // "http://ns.adobe.com/xap/1.0/\0"
    static const std::string& ExifSignature(); // "Exif\0\0"
    static const std::string& PhotoshopSignature(); // "Photoshop 3.0\0"
};
