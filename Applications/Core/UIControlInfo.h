#pragma once

#include "XpStringT.h"

// The constant record of one form field: how the form shows it, what text
// it admits, and where a preset and a photo keep its value.
struct UIControlInfo {
    // What text a field admits beyond its limit and the characters XML allows.
    enum Rule { kAnyText, kCapitals, kAscii };

    int controlId; // 2000 to 2049, unique
    int labelOnly; // 1: a label without a control (no row uses it)
    XpString labelName;
    XpString toolTip; // English source text; "%1" stands for toolTipAddress
    int layoutKind; // 0 to 4, see IPTCFieldCatalogue
    int textLimit; // longest text, in UTF-16 code units
    Rule rule = kAnyText;
    int xmpProperty = -1; // its XMPPropertyType code, mapped by the XMP layer
    const char* iimKey = nullptr; // its IPTC-IIM dataset (exiv2's key), when it has one
    int iimBytes = 0; // that dataset's length limit in bytes
    const char* toolTipAddress = nullptr; // an address the tip names, never translated
};
