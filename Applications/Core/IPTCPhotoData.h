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
    bool hasIim = false;
    // Photoshop's digest of the IIM no longer matches it: the IIM was
    // changed after the XMP was written beside it.
    bool iimStale = false;
    IPTCFieldValues xmp;
    IPTCFieldValues iim;
    // Exif's ImageDescription, Artist and Copyright, under the fields they
    // stand for (Caption, Creator, Copyright Notice).
    IPTCFieldValues exif;

    bool ok() const { return error.ok(); }
    static IPTCPhotoData failure(XpError error)
    {
        IPTCPhotoData data;
        data.error = std::move(error);
        return data;
    }
};
