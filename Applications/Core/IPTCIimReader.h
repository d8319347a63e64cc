#pragma once

#include <QString>

#include <string>

#include "IPTCPresetRules.h"

// The IPTC-IIM datasets that cameras write beside XMP, decoded with exiv2 (a
// maintained and fuzzed metadata library; libiptcdata, the other one in
// Debian, reads JPEG only and has not been maintained for years) from the
// records that Tagwell's own readers found. Only the fields that IIM
// carries are filled.
class IPTCIimReader {
public:
    // The records' values as form texts by field ID; false, with the cause,
    // when they cannot be decoded. No records give no texts.
    static bool decode(const std::string& records, IPTCFieldTexts& texts, QString* cause = nullptr);
};
