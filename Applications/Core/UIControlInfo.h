#pragma once

#include "XpStringT.h"

// The constant record of one form field.
struct UIControlInfo {
    int controlId; // 2000 to 2049, unique
    int labelOnly; // 1: a label without a control (no row uses it)
    XpString labelName;
    XpString toolTip;
    int layoutKind; // 0 to 4, see IPTCFieldCatalogue
    int textLimit; // longest text, in UTF-16 code units
};
