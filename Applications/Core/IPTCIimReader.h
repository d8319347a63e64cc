#pragma once

#include <QString>

#include "IPTCPresetRules.h"

// The IPTC-IIM datasets that cameras write beside XMP, read with exiv2 (a
// maintained and fuzzed metadata library; libiptcdata, the other one in
// Debian, reads JPEG only and has not been maintained for years). Only the
// fields that IIM carries are filled.
class IPTCIimReader {
public:
    // The photo's IIM values as form texts by field ID; false, with the
    // cause, when the photo cannot be read. A photo without IIM gives none.
    static bool read(const QString& path, IPTCFieldTexts& texts, QString* cause = nullptr);
};
