#pragma once

#include "IPTCResult.h"
#include "XpError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class XMPMetaFile;

// The texts of the form's fields by controlId.
using IPTCFieldTexts = std::map<int, QString>;
// What a file holds for each field, whole and as it stands: one item, or
// the items of a bag or seq in their order.
using IPTCFieldValues = std::map<int, QStringList>;

// How a preset moves between a file and the form's fields; the window and
// the command line both use these rules.
class IPTCPresetRules {
public:
    // Files named ".xmp" or ".XMP" larger than this are refused unread.
    static constexpr qint64 kMaxPresetFileBytes = 53248;

    static bool isOverPresetSizeLimit(const QString& path);
    // True for a name that ends in ".xmp" or ".XMP": a preset, not a photo.
    static bool isPresetName(const QString& path);
    // The size test, then the file's XMP into the object; on an error the
    // caller reports "Cannot read" with its cause.
    static XpError load(XMPMetaFile& file, const QString& path);
    // All fifty field texts from a loaded file, each held to its field's
    // rules; with only, just those fields.
    static IPTCFieldTexts fieldTexts(const XMPMetaFile& file, const QList<int>* only = nullptr);
    // What the file holds for each field that has a value, whole.
    static IPTCFieldValues fieldValues(const XMPMetaFile& file, const QList<int>* only = nullptr);
    // Values as the form shows them: lists joined by ", ", each text held
    // to its field's rules; every field has its text, empty or not.
    static IPTCFieldTexts formTexts(const IPTCFieldValues& values, const QList<int>* only = nullptr);
    // The items a form text stands for: for a bag or seq field, the items
    // saving it would write; otherwise the text itself.
    static QStringList items(int controlId, const QString& text);
    // Whether text may stand in the field: the empty text when it may,
    // otherwise why not. Country codes are turned into capitals, as the
    // form does. The one rule that typing, pasting, the command line's
    // --set and --json and every save ask.
    static QString admit(int controlId, QString& text);
    // The check before saving: whether the form may be saved, and if not,
    // why (SaveFailed with the admission rule's cause, SaveNotAscii,
    // SaveTooLong).
    static IPTCResult validate(const IPTCFieldTexts& texts);
    // Writes the form's non-empty fields as a preset file.
    static XpError write(XMPMetaFile& file, const IPTCFieldTexts& texts, const QString& path);
    // The file that saving to a chosen path really writes: its extension,
    // whatever its case, becomes ".xmp".
    static QString presetPathFor(const QString& path);
    // Forbidden in XML, so no field can hold them: C0 controls other than
    // tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
    // surrogates.
    static bool hasForbiddenCharacters(const QString& text);
    // The text without those characters, as the form keeps what is typed
    // or pasted into it.
    static QString withoutForbiddenCharacters(const QString& text);
    // The main window's title for an opened file.
    static QString windowTitleFor(const QString& path);
};
