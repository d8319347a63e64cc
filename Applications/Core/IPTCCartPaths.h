#pragma once

#include <QString>

// Where the user's cart lives: <XDG data home>/Vexa/TagwellData/, one folder per
// slot, 001 to 020.
class IPTCCartPaths {
public:
    static constexpr int kSlotCount = 20;

    // The cart root, ending in '/'.
    static QString cartRoot();
};
