/*
 * Turns a result's code into the translated sentence an alert shows, filling the subject (a file,
 * a field's label or a slot number) into the codes that name one. text() then adds the cause after
 * a single space for one-line output.
 */
#include "IPTCResult.h"

QString IPTCResult::message() const
{
    switch (code) {
    case Code::Ok:
        return QString();
    case Code::ExportCompleted:
        return tr("Exporting completed.");
    case Code::CannotRead:
        return tr("Cannot read '%1.'").arg(subject);
    case Code::SaveRefusedInCart:
        return tr("Unable to save the file. Saving in this location is not allowed.");
    case Code::SaveFailed:
        return tr("Unable to save the file.");
    case Code::SaveNotAscii:
        return tr("Unable to save the file. Only US-ASCII characters are allowed in %1.").arg(subject);
    case Code::SaveTooLong:
        return tr("[%1]Unable to save the file. Cut off the text.").arg(subject);
    case Code::ExportFailed:
        return tr("Unable to export.");
    case Code::ExportSlotCorrupted:
        // Both %1 take the same subject, so the slot number appears twice in the sentence.
        return tr("Unable to export. Preset file in cart \" No: [%1] \" is corrupted. Please copy the preset "
                  "file to cart \" No: [%1] \" again.")
            .arg(subject);
    case Code::ImportFailed:
        return tr("Unable to import.");
    case Code::CartNotAPreset:
        return tr("Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.");
    case Code::CartOriginalNotFound:
        return tr("Unable to copy the preset file. The original file is not found.");
    case Code::CartCopyFailed:
        return tr("Unable to copy the preset file.");
    case Code::CartCleanupFailed:
        return tr("Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in "
                  "use and try again.");
    }
    // Every enumerator returns above, so this is reached only for a value outside the enum; it
    // yields the null text, as Ok does.
    return QString();
}

QString IPTCResult::text() const
{
    const QString shown = message();
    // An empty cause leaves the message alone; SaveFailed with cause "Disk full." gives "Unable to
    // save the file. Disk full.", while Ok with a cause gives the cause behind a leading space.
    return cause.isEmpty() ? shown : shown + " " + cause;
}
