#pragma once

#include <QString>

#include "IPTCPhotoData.h"
#include "IPTCPresetRules.h"
#include "IPTCResult.h"

// The preset use cases that the window and tagwell-cli share: open a file
// into the form's texts, check the texts, save them as a preset. Neither
// caller sees the XMP layer.
class IPTCPresetFile {
public:
    // The fifty texts of a file (preset, sidecar or photo). On failure the
    // message is "Cannot read" with the path, and the cause says why.
    // Read in this process: for Tagwell's own files (the cart's presets).
    static IPTCResult open(const QString& path, IPTCFieldTexts& texts);
    // The same, read in the reader helper: for files from outside (photos,
    // sidecars, presets on a card or named by the user), which must not
    // be able to crash or stall the caller.
    static IPTCResult openApart(const QString& path, IPTCFieldTexts& texts);
    // The outcome of a read as open gives it.
    static IPTCResult opened(const QString& path, const IPTCPhotoData& data, IPTCFieldTexts& texts);
    // Whether the texts may be saved; on failure the message to show.
    static IPTCResult check(const IPTCFieldTexts& texts);
    // Checks, refuses the cart folder, writes. written receives the file
    // really written (its extension made ".xmp").
    static IPTCResult save(const IPTCFieldTexts& texts, const QString& path, QString* written = nullptr);
};
