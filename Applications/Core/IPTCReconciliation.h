#pragma once

#include <QString>
#include <QStringList>

#include "IPTCPhotoData.h"

// Which of a photo's values counts for a field when it holds several, by
// the Metadata Working Group's rule, as readers that follow it apply it:
// - Exif's ImageDescription, Artist and Copyright come first for Caption,
//   Creator and Copyright Notice unless blank (cameras write the last two
//   from their own settings);
// - then XMP, unless the photo's IIM has a digest (Photoshop resource
//   0x0425) that no longer matches it: the IIM was edited after the XMP,
//   and the IIM counts;
// - the IIM too where the XMP lacks the field; an IIM value cut at its
//   dataset's limit gives way to the XMP value it begins.
// The check, `show` and loading into the form all ask this one rule.
class IPTCReconciliation {
public:
    struct Choice {
        QStringList value; // empty: the photo holds none
        QString source; // "XMP", "IIM", "Exif", or empty
        QStringList other; // a value of another source that differs, if any
        QString otherSource;
    };

    static Choice choose(const IPTCPhotoData& data, int controlId);
    // The counted value of every field the photo holds.
    static IPTCFieldValues values(const IPTCPhotoData& data);
    // Whether the photo holds metadata of any kind Tagwell reads.
    static bool holdsAny(const IPTCPhotoData& data);
};
