#pragma once

#include <cstddef>

#include "XpError.h"
#include "XpPhotoReader.h"

// What a packet must pass before the toolkit's parser sees it. The parser
// needs about forty bytes of memory per byte of dense markup and turns
// every control character into work of its own, so size and characters
// are judged on the raw bytes.
class XMPPacketCheck {
public:
    // Cameras write packets of a few KiB; a JPEG's standard packet is at
    // most 65,502 bytes, and the IPTC reference image with every field
    // filled carries about 40 KiB. 2 MiB leaves room for the largest
    // editing histories seen in real photos while holding the parser to
    // well under 100 MiB.
    static constexpr size_t kMaxPacketBytes = XpPhotoReader::kMaxXmpBytes;

    // True when the packet may be parsed; otherwise error says why. The
    // encoding is found as the parser finds it (UTF-8, or UTF-16/32 by a
    // byte-order mark or zero bytes); trailing NUL bytes, which some
    // writers add as a terminator, are allowed.
    static bool IsAcceptable(const char* data, size_t length, XpError& error);
};
