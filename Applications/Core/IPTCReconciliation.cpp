/*
 * Picks, for each field, which of a photo's three metadata sources supplies its value: Exif when
 * it holds a non-blank value, otherwise XMP or IIM depending on whether the IIM exists and is
 * stale, with cut IIM items restored from XMP. `choose` also reports the first other source that
 * disagrees, and `values` applies `choose` to every field id.
 */
#include "IPTCReconciliation.h"

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "UIControlInfo.h"

namespace {

// A field missing from the source gives an empty list, the same as a field present with no items.
QStringList ValueOf(const IPTCFieldValues& values, int controlId)
{
    const auto it = values.find(controlId);
    return it == values.end() ? QStringList() : it->second;
}

// Only the space character counts as blank, so an empty list and ["  ", ""] are both blank.
bool Blank(const QStringList& value)
{
    for (const QString& item : value) {
        for (const QChar c : item) {
            if (c != ' ')
                return false;
        }
    }
    return true;
}

// An IIM item cut at the dataset's limit stands for the XMP item it begins.
QStringList RecoverCut(const QStringList& iim, const QStringList& xmp, int limit)
{
    // Items are paired by index. With limit 64, an IIM item of exactly 64 characters that begins
    // an 80-character XMP item is replaced by that XMP item. A limit of 0 leaves every item as it
    // is.
    QStringList out = iim;
    for (qsizetype i = 0; i < out.size() && i < xmp.size(); ++i) {
        if (limit > 0 && out[i].size() == limit && xmp[i].size() > limit && xmp[i].startsWith(out[i]))
            out[i] = xmp[i];
    }
    return out;
}

} // namespace

IPTCReconciliation::Choice IPTCReconciliation::choose(const IPTCPhotoData& data, int controlId)
{
    const QStringList exif = ValueOf(data.exif, controlId);
    const QStringList xmp = ValueOf(data.xmp, controlId);
    const QStringList iim = ValueOf(data.iim, controlId);
    Choice choice;
    if (!exif.isEmpty() && !Blank(exif)) {
        choice = {exif, "Exif", {}, {}};
    } else if (!data.hasIim || (!xmp.isEmpty() && !data.iimStale)) {
        if (!xmp.isEmpty())
            choice = {xmp, "XMP", {}, {}};
    } else {
        const UIControlInfo* info = IPTCFieldCatalogue::find(controlId);
        const QStringList counted = RecoverCut(iim, xmp, info ? info->iimBytes : 0);
        if (!counted.isEmpty())
            choice = {counted, counted == iim ? "IIM" : "XMP", {}, {}};
    }
    // What another source holds, when it says something else.
    const std::pair<const QStringList*, const char*> others[] = {{&xmp, "XMP"}, {&iim, "IIM"}, {&exif, "Exif"}};
    // Sources are checked in the order XMP, IIM, Exif, skipping the chosen one. For example, with
    // blank Exif, stale IIM ["B"] and XMP ["A"], IIM is chosen and XMP ["A"] is reported as the
    // other.
    for (const auto& [value, source] : others) {
        if (!value->isEmpty() && *value != choice.value && choice.source != source) {
            choice.other = *value;
            choice.otherSource = source;
            break;
        }
    }
    return choice;
}

IPTCFieldValues IPTCReconciliation::values(const IPTCPhotoData& data)
{
    IPTCFieldValues values;
    // Fields for which no source holds a value are left out of the map.
    for (int id = IPTCFieldId::kFirst; id <= IPTCFieldId::kLast; ++id) {
        Choice choice = choose(data, id);
        if (!choice.value.isEmpty())
            values[id] = std::move(choice.value);
    }
    return values;
}

bool IPTCReconciliation::holdsAny(const IPTCPhotoData& data)
{
    return data.hasXmp || data.hasIim || !data.exif.empty();
}
