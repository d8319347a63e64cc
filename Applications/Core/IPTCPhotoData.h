#pragma once

#include <QString>

#include "IPTCPresetRules.h"
#include "XpError.h"

// What reading one file gave: its fields' values from XMP and from IIM,
// whole and as they stand, or why it could not be read. Comparing and showing are left to
// the caller, so that the reading can run in another process.
struct IPTCPhotoData {
    XpError error; // why it could not be read
    bool hasXmp = false;
    IPTCFieldValues xmp;
    IPTCFieldValues iim;

    bool ok() const { return error.ok(); }
    static IPTCPhotoData failure(XpError error)
    {
        IPTCPhotoData data;
        data.error = std::move(error);
        return data;
    }
};
