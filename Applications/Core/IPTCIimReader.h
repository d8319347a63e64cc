#pragma once

#include <QString>

#include <string>

#include "IPTCPresetRules.h"

// The IPTC-IIM datasets that cameras write beside XMP, decoded with exiv2 (a
// maintained and fuzzed metadata library; libiptcdata, the other one in
// Debian, reads JPEG only and has not been maintained for years) from the
// records that Tagwell's own readers found. Only the fields that IIM
// carries are filled, each whole and as it stands: a repeated dataset
// gives one item per repetition, in order.
//
// Text is UTF-8 where the envelope says so (1:90 is ESC % G). Without that,
// each value on its own: UTF-8 when it is valid UTF-8, otherwise
// Windows-1252, which the old tools wrote and which holds Latin-1.
class IPTCIimReader {
public:
    // The records' values by field ID; false, with the cause, when they
    // cannot be decoded. No records give no values.
    static bool decode(const std::string& records, IPTCFieldValues& values, QString* cause = nullptr);
    // One value's bytes as text, under those rules.
    static QString decodeText(const std::string& bytes, bool utf8Declared);
};
