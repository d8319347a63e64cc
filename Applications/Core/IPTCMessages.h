#pragma once

#include <QString>

#include "XpError.h"

// The texts that Tagwell shows the user, exactly as shown.
namespace IPTCMessages {

// Why a file could not be read or written, as a sentence.
QString cause(const XpError& error);

inline constexpr char kOpenQuestion[] =
    "Your edits will be replaced.\r\nText that is too long may be cut off.\r\n\r\nNote:\r\n"
    "Only IPTC metadata that Tagwell can work with will be loaded.";
inline constexpr char kNoXmp[] = "It holds no XMP metadata.";
inline constexpr char kClearQuestion[] = "Your edits will be discarded. Do you want to continue?";
inline constexpr char kExitQuestion[] = "Your changes will not be saved. Do you want to exit the application?";
inline constexpr char kExportQuestion[] =
    "To export your changes, save your changes before exporting. Do you want to continue?";
inline constexpr char kReplaceQuestion[] = "%1 already exists.\nDo you want to replace it?";
inline constexpr char kNotAPreset[] =
    "%1 is not a preset (.xmp); to load a photo's metadata, drop the photo on the Tagwell form.";
inline constexpr char kOnlyAscii[] = "Only US-ASCII characters are allowed in %1.";

} // namespace IPTCMessages
