/*
 * Holds the rules for preset texts. fieldValues reads each catalogued field of an XMP object as a
 * list of strings, and formTexts turns those lists into form texts; fieldTexts chains the two.
 * admit checks one text and validate checks a whole set, measuring lengths after a round trip
 * through the XMP layer. write puts a set of texts into a cleared XMP object and saves it.
 */
#include "IPTCPresetRules.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QLocale>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCStringConversion.h"
#include "IPTCTextRules.h"
#include "XMPMetaFile.h"
#include "XpFile.h"
#include "XpPath.h"

namespace {

// Exists only so tr() translates under the IPTCPresetRules context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCPresetRules)
};

// The order matters: index i is item i + 1 of the one supplemental-category array.
constexpr int kSupplementalCategoryIds[] = {IPTCFieldId::kSuppCat1, IPTCFieldId::kSuppCat2, IPTCFieldId::kSuppCat3};

// The fields measured after their text has been through the XMP layer.
bool IsValidatedCode(int code)
{
    namespace T = XMPPropertyType;
    // Only these codes get validate's read-back length check; every other code returns false and
    // is skipped there.
    switch (code) {
    case T::kPresetName:
    case T::kKeywords:
    case T::kPersonInImage:
    case T::kOrganisationInImageName:
    case T::kOrganisationInImageCode:
    case T::kSceneCode:
    case T::kCreator:
    case T::kSubjectCode:
    case T::kModelAge:
        return true;
    default:
        return false;
    }
}

// An absent id gives an empty string, so absent and empty texts are treated alike.
QString TextOf(const IPTCFieldTexts& texts, int controlId)
{
    const auto it = texts.find(controlId);
    return it == texts.end() ? QString() : it->second;
}

} // namespace

bool IPTCPresetRules::isOverPresetSizeLimit(const QString& path)
{
    const XpString xpPath = IPTCFileName::toXp(path);
    const XpString extension = XpGetExtension(xpPath);
    // Only ".xmp" or ".XMP" files are measured; other extensions, ".Xmp" among them, never count
    // as over the limit.
    if (extension != ".xmp" && extension != ".XMP")
        return false;
    XpFile file(xpPath);
    return file.GetLength() > kMaxPresetFileBytes;
}

bool IPTCPresetRules::isPresetName(const QString& path)
{
    // The test is case-sensitive: "a.Xmp" is not a preset name.
    return path.endsWith(".xmp") || path.endsWith(".XMP");
}

XpError IPTCPresetRules::load(XMPMetaFile& file, const QString& path)
{
    // An oversized preset is refused before parsing, and the error carries its length.
    if (isOverPresetSizeLimit(path))
        return XpError(XpErrorCode::FileTooLarge, XpFile(IPTCFileName::toXp(path)).GetLength());
    return file.Load(IPTCFileName::toXp(path));
}

QString IPTCPresetRules::presetPathFor(const QString& path)
{
    return IPTCFileName::fromXp(XMPMetaFile::PresetPathFor(IPTCFileName::toXp(path)));
}

bool IPTCPresetRules::hasForbiddenCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Forbidden: controls below 0x20 except tab, LF and CR; U+FFFE; U+FFFF; and any unpaired
        // surrogate. For example, "a\x01" gives true.
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
            return true;
        if (c == 0xFFFE || c == 0xFFFF)
            return true;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return true;
            // Skips the low half of a valid pair so the next pass does not see it as a lone low
            // surrogate.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return true;
        }
    }
    return false;
}

QString IPTCPresetRules::withoutForbiddenCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A valid pair is copied whole. Any other unit is tested on its own, so a lone surrogate
        // is dropped. For example, "a\x01b" becomes "ab".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += text[i];
            kept += text[++i];
            continue;
        }
        if (!hasForbiddenCharacters(QString(QChar(c))))
            kept += QChar(c);
    }
    return kept;
}

IPTCFieldValues IPTCPresetRules::fieldValues(const XMPMetaFile& file, const QList<int>* only)
{
    IPTCFieldValues values;
    for (int controlId = IPTCFieldId::kFirst; controlId <= IPTCFieldId::kLast; ++controlId) {
        // Visits every id from kFirst to kLast, skipping ids outside `only` and ids the catalogue
        // does not know.
        if ((only && !only->contains(controlId)) || !IPTCFieldCatalogue::find(controlId))
            continue;
        const int code = IPTCFieldCatalogue::GetXmpPropertyType(controlId);
        // Rating is read as an integer and stored as its decimal text. A photo without one gets no
        // entry.
        if (code == XMPPropertyType::kRating) {
            int number = 0;
            if (file.GetIntValue(code, number))
                values[controlId] = QStringList{QString::number(number)};
            continue;
        }
        const XMPPropertyType::Shape shape = XMPMetaFile::ShapeOf(code);
        if (shape == XMPPropertyType::Shape::Bag || shape == XMPPropertyType::Shape::Seq) {
            std::vector<std::string> items;
            if (!file.GetItems(code, items))
                continue;
            // The entry is created once GetItems succeeds, so an array that reads with no items
            // still appears, as an empty list.
            QStringList& list = values[controlId];
            for (const std::string& item : items)
                list << QString::fromStdString(item);
            continue;
        }
        XpString value;
        // A simple value is kept only when non-empty.
        if (file.GetValue(code, value) && !QStringFromXpString(value).isEmpty())
            values[controlId] = QStringList{QStringFromXpString(value)};
    }
    return values;
}

IPTCFieldTexts IPTCPresetRules::formTexts(const IPTCFieldValues& values, const QList<int>* only)
{
    IPTCFieldTexts texts;
    for (int controlId = IPTCFieldId::kFirst; controlId <= IPTCFieldId::kLast; ++controlId) {
        if (only && !only->contains(controlId))
            continue;
        const UIControlInfo* info = IPTCFieldCatalogue::find(controlId);
        if (!info)
            continue;
        // The entry is made before the lookup, so every catalogued field (within `only`) gets a
        // text, empty when no value was read.
        QString& text = texts[controlId];
        const auto it = values.find(controlId);
        if (it == values.end())
            continue;
        // Array items are joined with ", ". For example, ["a", "b"] becomes "a, b".
        const QString read = it->second.join(", ");
        // A capitals-only field keeps a country-code candidate, upper-cased, and otherwise becomes
        // empty. Any other field is cut to its textLimit.
        if (IPTCFieldCatalogue::isCapitalsOnly(controlId))
            text = IPTCTextRules::isCountryCodeCandidate(read) ? read.toUpper() : QString();
        else
            text = IPTCTextRules::truncated(read, info->textLimit);
    }
    return texts;
}

IPTCFieldTexts IPTCPresetRules::fieldTexts(const XMPMetaFile& file, const QList<int>* only)
{
    return formTexts(fieldValues(file, only), only);
}

QStringList IPTCPresetRules::items(int controlId, const QString& text)
{
    const XMPPropertyType::Shape shape = IPTCFieldCatalogue::valueShape(controlId);
    // A non-array field yields one item, or none for empty text. Arrays are split by
    // XMPMetaFile::SplitItems.
    if (shape != XMPPropertyType::Shape::Bag && shape != XMPPropertyType::Shape::Seq)
        return text.isEmpty() ? QStringList() : QStringList{text};
    QStringList list;
    for (const std::string& item : XMPMetaFile::SplitItems(XpStringFromQString(text)))
        list << QString::fromStdString(item);
    return list;
}

// Returns an empty string when the text is accepted, upper-casing a capitals-only text in place.
// The checks run in this order: capitals, forbidden characters, ASCII, then length.
QString IPTCPresetRules::admit(int controlId, QString& text)
{
    const QString label = IPTCFieldCatalogue::label(controlId);
    if (IPTCFieldCatalogue::isCapitalsOnly(controlId)) {
        if (!IPTCTextRules::isCountryCodeCandidate(text))
            return Texts::tr("%1 (%2) takes up to three letters A to Z.").arg(label).arg(controlId);
        text = text.toUpper();
        return QString();
    }
    if (hasForbiddenCharacters(text))
        return Texts::tr("%1 (%2) holds a character that XML does not allow.").arg(label).arg(controlId);
    if (IPTCFieldCatalogue::isAsciiOnly(controlId) && !IPTCTextRules::isAsciiPrintable(text))
        return IPTCMessages::onlyAscii(label);
    const int limit = IPTCFieldCatalogue::GetTextLimit(controlId);
    // The length is counted in UTF-16 units, so a character outside the BMP counts as two.
    if (text.size() > limit)
        return Texts::tr("%1 (%2) holds at most %3 characters; the text has %4.")
            .arg(label)
            .arg(controlId)
            .arg(limit)
            .arg(text.size());
    return QString();
}

IPTCResult IPTCPresetRules::validate(const IPTCFieldTexts& texts)
{
    // Characters XML forbids can never be written, whoever asks: the save
    // refuses them as the command line does.
    for (const auto& [controlId, text] : texts) {
        if (hasForbiddenCharacters(text)) {
            // admit takes a modifiable text, so it works on a copy. Its message becomes the
            // failure's text.
            QString copy = text;
            return IPTCResult::failure(IPTCResult::Code::SaveFailed, admit(controlId, copy));
        }
    }
    // Measured as written: through the XMP layer, in a scratch object.
    XMPMetaFile file;
    for (const auto& [controlId, text] : texts) {
        const int code = IPTCFieldCatalogue::GetXmpPropertyType(controlId);
        if (!IsValidatedCode(code))
            continue;
        const QString label = IPTCFieldCatalogue::label(controlId);
        // The Preset Name ASCII check runs before the empty skip below.
        if (code == XMPPropertyType::kPresetName && !IPTCTextRules::isAsciiPrintable(text))
            return IPTCResult::failure(IPTCResult::Code::SaveNotAscii, QString(), label);
        if (text.isEmpty())
            continue;
        file.SetValue(code, XpStringFromQString(text));
        XpString readBack;
        // The value is measured as the XMP layer gives it back, so any change the round trip makes
        // to the text counts against the limit.
        file.GetValue(code, readBack);
        if (QStringFromXpString(readBack).size() > IPTCFieldCatalogue::GetTextLimit(controlId))
            return IPTCResult::failure(IPTCResult::Code::SaveTooLong, QString(), label);
    }
    return IPTCResult::success();
}

XpError IPTCPresetRules::write(XMPMetaFile& file, const IPTCFieldTexts& texts, const QString& path)
{
    file.Clear();
    for (const auto& [controlId, text] : texts) {
        const int code = IPTCFieldCatalogue::GetXmpPropertyType(controlId);
        // The supplemental categories are skipped here and written below. A Rating text that is
        // not a number is written as 0 by toInt.
        if (code == XMPPropertyType::kNone || XMPPropertyType::IsSupplementalCategory(code) || text.isEmpty())
            continue;
        if (code == XMPPropertyType::kRating)
            file.SetIntValue(code, text.toInt());
        else
            file.SetValue(code, XpStringFromQString(text));
    }

    // The supplemental categories are items 1 to 3 of one array: every one
    // before the last non-empty one is written, empty or not, so that each
    // keeps its position.
    bool allPresent = true;
    // The categories are written only when all three ids are present in the texts.
    for (int id : kSupplementalCategoryIds)
        allPresent = allPresent && texts.count(id);
    if (allPresent) {
        // count is the position of the last non-empty category. For example, "A", "", "C" gives 3
        // and writes all three, while "A", "", "" gives 1.
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            if (!TextOf(texts, kSupplementalCategoryIds[i]).isEmpty())
                count = i + 1;
        }
        for (int i = 0; i < count; ++i) {
            const int id = kSupplementalCategoryIds[i];
            file.SetValue(IPTCFieldCatalogue::GetXmpPropertyType(id), XpStringFromQString(TextOf(texts, id)));
        }
    }
    // The result is Save's own error, unchanged.
    return file.Save(IPTCFileName::toXp(path));
}

QString IPTCPresetRules::windowTitleFor(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A name of up to 100 characters is kept whole. A longer one is cut by truncated to 97 and
    // followed by "...", so a 150-character name shows as its first 97 characters plus
    // "...-Tagwell".
    if (name.size() <= 100)
        return name + "-Tagwell";
    return IPTCTextRules::truncated(name, 97) + "...-Tagwell";
}
