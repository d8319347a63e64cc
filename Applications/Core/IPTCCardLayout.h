#pragma once

#include <QByteArray>
#include <QString>

// Where a camera looks for presets on its card, in one place for the
// export, the import, the card list and the volume window:
// <card>/PRIVATE/VEXA/CAM_META/IPTC_001.xmp to IPTC_020.xmp.
class IPTCCardLayout {
public:
    static constexpr const char* kFolders[] = {"PRIVATE", "VEXA", "CAM_META"};
    static constexpr char kPrivate[] = "PRIVATE";
    static constexpr char kMaker[] = "VEXA";
    static constexpr char kPresets[] = "CAM_META";
    // Beside kPresets while an export writes the new set and swaps it in.
    static constexpr char kStaged[] = "CAM_META.new";
    static constexpr char kAside[] = "CAM_META.old";

    // The presets folder of the card mounted at volume, ending in '/'.
    static QString presetFolder(const QString& volume);
    // "IPTC_007.xmp" for slot 7.
    static QByteArray fileName(int slot);
    // The slot a card file's name stands for (the whole name must match);
    // 0 for any other name.
    static int slotOf(const QString& name);
};
