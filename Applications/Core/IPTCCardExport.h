#pragma once

#include <QString>

class XMPMetaFile;

// Writes the cart to a memory card: the folder "/PRIVATE/VEXA/CAM_META/" of
// the volume is made anew and receives "IPTC_%03d.xmp" for every filled slot.
class IPTCCardExport {
public:
    static constexpr char kCompleted[] = "Exporting completed.";
    static constexpr char kFailed[] = "Unable to export.";

    static QString cardFolder(const QString& volumePath);
    // The corrupted-slot message for slot n.
    static QString corruptedSlotMessage(int slot);
    // Writes the card and returns the message that reports the outcome.
    // Every slot's file must load as a preset through the given object.
    static QString exportTo(const QString& volumePath, XMPMetaFile& presetReader);
};
