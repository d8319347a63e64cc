#pragma once

#include <QString>

// Where the cart lives: <XDG data home>/Vexa/TagwellData/, one folder per
// slot, 001 to 020.
class IPTCCartPaths {
public:
    static constexpr int kSlotCount = 20;

    // The cart root, ending in '/'.
    static QString cartRoot();
    // The folder of slot n (1 to 20), ending in '/'.
    static QString slotFolder(int slot);
    // True when the path contains the cart root, or leads into the cart
    // once links are resolved (the path's folder when the file does not
    // exist yet): presets are never saved there.
    static bool isInsideCart(const QString& path);
};
