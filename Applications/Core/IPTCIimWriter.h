#pragma once

#include <QString>

#include <string>

#include "IPTCPresetRules.h"

// Writes fields into IPTC-IIM records and the Photoshop resources that carry
// them in a JPEG, with exiv2 encoding both. The fields given replace their
// datasets; every other dataset and resource stays as it was. Text is
// written as UTF-8 and the envelope says so (1:90 is ESC % G); a value
// longer than its dataset allows is cut at a character, as IIM has always
// done (readers then take the whole value from XMP, which it begins).
class IPTCIimWriter {
public:
    // Whether a field is written to IIM: it has a dataset that holds its
    // text as it stands (the genre and subject references do not).
    static bool writes(int controlId);

    // The records with the fields' datasets set; false, with the cause,
    // when the records given cannot be decoded.
    static bool encode(const std::string& records, const IPTCFieldValues& values, std::string& out,
                       QString* cause = nullptr);

    // A Photoshop resource block (the payload of a JPEG's APP13 after its
    // signature, or empty for none) with `records` as its IPTC resource
    // (0x0404) and Photoshop's digest of them (0x0425) brought up to date.
    static bool resources(const std::string& irb, const std::string& records, std::string& out,
                          QString* cause = nullptr);
    // The resource block with Photoshop's digest (0x0425) of `iim`, the IPTC
    // block as readers find it (in a TIFF: tag 33723, padding included).
    static bool withDigest(const std::string& irb, const std::string& iim, std::string& out, QString* cause = nullptr);
};
