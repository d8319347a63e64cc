#pragma once

#include <QString>

#include "IPTCResult.h"

class IPTCCart;

// Writes the cart to a memory card: the folder "PRIVATE/VEXA/CAM_META/" of
// the volume ends up holding "IPTC_%03d.xmp" for every filled slot, and
// nothing else.
//
// Every slot is checked before the card is touched. The new set is written
// into "CAM_META.new" beside the old folder, flushed, and swapped in by two
// renames (old aside as "CAM_META.old", new in place); the next export puts
// back or clears whatever an interruption left. Nothing is followed through
// a link, and the card is flushed before success is reported.
class IPTCCardExport {
public:
    // Writes the card. On success (ExportCompleted) the cause names the card
    // and the number of presets written; on failure the cause says why.
    static IPTCResult exportTo(const IPTCCart& cart, const QString& volumePath);
};
