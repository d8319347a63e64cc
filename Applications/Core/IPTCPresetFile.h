#pragma once

#include <QString>

#include "IPTCPresetRules.h"
#include "IPTCResult.h"

// The preset use cases that the window and tagwell-cli share: open a file
// into the form's texts, check the texts, save them as a preset. Neither
// caller sees the XMP layer.
class IPTCPresetFile {
public:
    // The fifty texts of a file (preset, sidecar or photo). On failure the
    // message is "Cannot read" with the path, and the cause says why.
    // With only, just those fields are read, as a check of many photos wants.
    static IPTCResult open(const QString& path, IPTCFieldTexts& texts, const QList<int>* only = nullptr);
    // Whether the texts may be saved; on failure the message to show.
    static IPTCResult check(const IPTCFieldTexts& texts);
    // Checks, refuses the cart folder, writes. written receives the file
    // really written (its extension made ".xmp").
    static IPTCResult save(const IPTCFieldTexts& texts, const QString& path, QString* written = nullptr);
};
