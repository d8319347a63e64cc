#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "IPTCPresetRules.h"

// Writes a preset's fields into a photo, or beside a camera raw file into
// its XMP sidecar (NAME.xmp), as the metadata of the photo that every
// reader following the Metadata Working Group sees: XMP, the IIM datasets
// with Photoshop's digest of them, and Exif's description, artist and
// copyright where the photo carries them. Everything else in the photo
// stays byte for byte. The new photo is verified in full before it takes
// the old one's place (IPTCStagedFile); a photo that cannot be written so
// is skipped with the cause and left untouched.
class IPTCPhotoWriter {
public:
    enum class Lists { Replace, Merge };
    enum class Status { Updated, Unchanged, Skipped };

    struct Request {
        IPTCFieldTexts preset;
        QList<int> fields; // the fields to write; see appliedFields
        Lists lists = Lists::Replace;
        bool dryRun = false; // say what would change, write nothing
        bool keepDate = false; // keep the photo's modification time
    };

    struct Change {
        int id = 0;
        QStringList before; // what the photo carried (the value that counts)
        QStringList after;
    };

    struct Outcome {
        QString path;
        QString written; // the file written: the photo or its sidecar
        Status status = Status::Skipped;
        QString cause; // why it was skipped
        QList<Change> changes; // what changed (or would, in a dry run)
    };

    // The fields of a preset that applying writes: every filled one but
    // Preset Name, or of those only the ones in `only`.
    static QList<int> appliedFields(const IPTCFieldTexts& preset, const QList<int>* only = nullptr);
    // Camera raw files are never rewritten; their values go to a sidecar.
    static bool isRawName(const QString& path);
    static QString sidecarPath(const QString& raw);

    static Outcome apply(const QString& path, const Request& request);
    // Removes what a writer killed on its way may have left beside a photo
    // (or its sidecar): the hidden files it names ".NAME.tagwell-…".
    static void removeLeftovers(const QString& path);
};
