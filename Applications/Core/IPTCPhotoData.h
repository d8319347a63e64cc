#pragma once

#include <QString>

#include "IPTCPresetRules.h"

// What reading one file gave: its fields from XMP and from IIM as form
// texts, or why it could not be read. Comparing and showing are left to
// the caller, so that the reading can run in another process.
struct IPTCPhotoData {
    bool ok = false;
    QString cause; // why it could not be read
    bool hasXmp = false;
    IPTCFieldTexts xmp;
    IPTCFieldTexts iim;

    static IPTCPhotoData failure(const QString& cause)
    {
        IPTCPhotoData data;
        data.cause = cause;
        return data;
    }
};
