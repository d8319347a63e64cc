/*
 * Maps each XMPPropertyType code to a place in one toolkit meta object, and reads and writes
 * values there by that place's form. A static table gives each code a schema namespace, a path and
 * flags. GetValue and SetValue dispatch on these to one of several forms: plain text, a localized
 * text under "en", a whole bag or seq (joined with ", " on read, split at commas and added without
 * duplicates on write), one numbered SupplementalCategories item, or a field of a struct, whether
 * plain or held in an array. The wrapper owns its XmpPtr and frees it on replacement and
 * destruction.
 */
#include "XMPMetaWrapper.h"

#include "XMPToolkit.h"

#include <exempi/xmpconsts.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "XMPNamespaces.h"
#include "XMPScopedString.h"

namespace {

// The ordered-array bit: table entries that set it make a seq, and XMPMetaFile::ShapeOf reads it
// back to tell Seq from Bag.
constexpr uint32_t kSeq = XMP_PROP_ARRAY_IS_ORDERED;

using XMPPropertyType::IsSupplementalCategory;

// A table path taken apart: the struct's name, the namespace URI of the field (or its prefix when
// that is not mapped) and the field's local name.
struct StructPath {
    std::string structName;
    std::string fieldNS;
    std::string fieldName;
};

// "Struct/prefix:Field" split at the first '/' and the first ':' after it.
StructPath SplitStructPath(const char* propPath)
{
    const std::string path(propPath);
    const size_t slash = path.find('/');
    // Example: "LocationCreated/Iptc4xmpExt:City" gives struct "LocationCreated", namespace
    // kXMPNamespaceIptcExt and field "City"; a path without a '/' or without a ':' after it comes
    // back whole as structName, with empty field parts.
    const size_t colon = path.find(':', slash == std::string::npos ? 0 : slash);
    StructPath result;
    if (slash == std::string::npos || colon == std::string::npos) {
        result.structName = path;
        return result;
    }
    result.structName = path.substr(0, slash);
    const std::string prefix = path.substr(slash + 1, colon - slash - 1);
    result.fieldName = path.substr(colon + 1);
    // Only these three prefixes become URIs; any other is kept as written, and StructFieldPath
    // then falls back to writing it as the prefix.
    if (prefix == "stEvt")
        result.fieldNS = kXMPNamespaceStEvt;
    else if (prefix == "Iptc4xmpExt")
        result.fieldNS = kXMPNamespaceIptcExt;
    else if (prefix == "plus")
        result.fieldNS = kXMPNamespacePlus;
    else
        result.fieldNS = prefix;
    return result;
}

std::string ArrayItemPath(const std::string& arrayName, int index)
{
    // Toolkit array indices start at 1: ("subject", 2) gives "subject[2]".
    return arrayName + "[" + std::to_string(index) + "]";
}

// The path of a struct field, written with the prefix registered for its namespace.
std::string StructFieldPath(const std::string& structPath, const std::string& fieldNS, const std::string& fieldName)
{
    XMPScopedString prefix;
    std::string registered;
    // The path uses the prefix the toolkit has registered for the URI, whatever prefix the table
    // wrote; an unregistered URI is used as it stands.
    if (xmp_namespace_prefix(fieldNS.c_str(), prefix.ptr))
        registered = prefix.c_str();
    else
        registered = fieldNS;
    // A prefix that ends in ':' loses it, since one is added below.
    if (!registered.empty() && registered.back() == ':')
        registered.pop_back();
    return structPath + "/" + registered + ":" + fieldName;
}

XmpDateTime CurrentDateTime()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    // localtime_r instead of localtime, so no shared static buffer is used.
    localtime_r(&now.tv_sec, &local);
    XmpDateTime date{};
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon + 1;
    date.day = local.tm_mday;
    date.hour = local.tm_hour;
    date.minute = local.tm_min;
    date.second = local.tm_sec;
    // The offset from UTC: tm_gmtoff 19800 gives XMP_TZ_EAST with tzHour 5 and tzMinute 30; -18000
    // gives XMP_TZ_WEST with 5 and 0; zero gives XMP_TZ_UTC.
    const long offset = local.tm_gmtoff;
    date.tzSign = offset > 0 ? XMP_TZ_EAST : (offset < 0 ? XMP_TZ_WEST : XMP_TZ_UTC);
    date.tzHour = static_cast<int32_t>(std::labs(offset) / 3600);
    date.tzMinute = static_cast<int32_t>(std::labs(offset) % 3600 / 60);
    date.nanoSecond = static_cast<int32_t>(now.tv_nsec);
    return date;
}

// Line feeds and U+2028 separate items like commas; carriage returns vanish.
std::string NormalizeMultiValue(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Example: "a\r\nb" becomes "a,b". The U+2028 test reads p[1] and p[2] only after the byte
        // before matched, so a string that ends early stops at its terminator.
        if (c == 0x0A) {
            out += ',';
        } else if (c == 0x0D) {
            continue;
        } else if (c == 0xE2 && static_cast<unsigned char>(p[1]) == 0x80 && static_cast<unsigned char>(p[2]) == 0xA8) {
            out += ',';
            p += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void TrimSpaces(std::string& item)
{
    // Drops one trailing NUL byte, then spaces at either end; tabs and other whitespace stay, and
    // "  Paris " becomes "Paris".
    if (!item.empty() && item.back() == '\0')
        item.pop_back();
    while (!item.empty()) {
        if (item.front() == ' ')
            item.erase(0, 1);
        else if (item.back() == ' ')
            item.pop_back();
        else
            break;
    }
}

// Where each property lives and how its value maps; built once, shared by
// every wrapper.
const std::map<int, XMPPropertyDef>& PropertyTable()
{
    namespace T = XMPPropertyType;
    // A function-local static, so the map is built on the first call, and only once even with
    // several threads. Code 8 has no entry, so Find returns null for it. The supplemental
    // categories share one path and differ by itemIndex; other entries point into a struct, or
    // into the first item of the History array.
    static const std::map<int, XMPPropertyDef> table = {
        {T::kSoftwareAgent,
         {.schemaNS = kXMPNamespaceXmpMM, .propPath = "History[1]/stEvt:softwareAgent", .isStructField = true}},
        {T::kRating, {.schemaNS = NS_XAP, .propPath = "Rating", .valueKind = kXMPValueInteger}},
        {T::kCreateDate, {.schemaNS = NS_XAP, .propPath = "CreateDate", .valueKind = kXMPValueDate}},
        {T::kGPSVersionID, {.schemaNS = NS_EXIF, .propPath = "GPSVersionID"}},
        {T::kGPSMapDatum, {.schemaNS = NS_EXIF, .propPath = "GPSMapDatum"}},
        {T::kGPSLatitude, {.schemaNS = NS_EXIF, .propPath = "GPSLatitude"}},
        {T::kGPSLongitude, {.schemaNS = NS_EXIF, .propPath = "GPSLongitude"}},
        {T::kPresetName, {.schemaNS = kXMPNamespaceVexaIptc, .propPath = "BaseName"}},
        {T::kDescription, {.schemaNS = NS_DC, .propPath = "description", .valueKind = kXMPValueLangAlt}},
        {T::kCaptionWriter, {.schemaNS = NS_PHOTOSHOP, .propPath = "CaptionWriter"}},
        {T::kHeadline, {.schemaNS = NS_PHOTOSHOP, .propPath = "Headline"}},
        {T::kKeywords, {.schemaNS = NS_DC, .propPath = "subject", .isArray = true}},
        {T::kPersonInImage, {.schemaNS = kXMPNamespaceIptcExt, .propPath = "PersonInImage", .isArray = true}},
        {T::kOrganisationInImageName,
         {.schemaNS = kXMPNamespaceIptcExt, .propPath = "OrganisationInImageName", .isArray = true}},
        {T::kOrganisationInImageCode,
         {.schemaNS = kXMPNamespaceIptcExt, .propPath = "OrganisationInImageCode", .isArray = true}},
        {T::kSceneCode, {.schemaNS = NS_IPTC4XMP, .propPath = "Scene", .isArray = true}},
        {T::kCreator, {.schemaNS = NS_DC, .propPath = "creator", .isArray = true, .arrayOptions = kSeq}},
        {T::kCreatorJobTitle, {.schemaNS = NS_PHOTOSHOP, .propPath = "AuthorsPosition"}},
        {T::kCopyrightNotice, {.schemaNS = NS_DC, .propPath = "rights", .valueKind = kXMPValueLangAlt}},
        {T::kCreditLine, {.schemaNS = NS_PHOTOSHOP, .propPath = "Credit"}},
        {T::kSource, {.schemaNS = NS_PHOTOSHOP, .propPath = "Source"}},
        {T::kWebStatement, {.schemaNS = NS_XAP_RIGHTS, .propPath = "WebStatement"}},
        {T::kUsageTerms, {.schemaNS = NS_XAP_RIGHTS, .propPath = "UsageTerms", .valueKind = kXMPValueLangAlt}},
        {T::kEvent, {.schemaNS = kXMPNamespaceIptcExt, .propPath = "Event", .valueKind = kXMPValueLangAlt}},
        {T::kCity, {.schemaNS = NS_PHOTOSHOP, .propPath = "City"}},
        {T::kSublocation, {.schemaNS = NS_IPTC4XMP, .propPath = "Location"}},
        {T::kProvinceState, {.schemaNS = NS_PHOTOSHOP, .propPath = "State"}},
        {T::kCountry, {.schemaNS = NS_PHOTOSHOP, .propPath = "Country"}},
        {T::kCountryCode, {.schemaNS = NS_IPTC4XMP, .propPath = "CountryCode"}},
        {T::kSubjectCode, {.schemaNS = NS_IPTC4XMP, .propPath = "SubjectCode", .isArray = true}},
        {T::kIntellectualGenre, {.schemaNS = NS_IPTC4XMP, .propPath = "IntellectualGenre"}},
        {T::kLocationCreatedSublocation,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:Sublocation",
          .isArray = true,
          .isStructField = true}},
        {T::kLocationCreatedCity,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:City",
          .isArray = true,
          .isStructField = true}},
        {T::kLocationCreatedProvinceState,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:ProvinceState",
          .isArray = true,
          .isStructField = true}},
        {T::kLocationCreatedCountryName,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:CountryName",
          .isArray = true,
          .isStructField = true}},
        {T::kLocationCreatedCountryCode,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:CountryCode",
          .isArray = true,
          .isStructField = true}},
        {T::kLocationCreatedWorldRegion,
         {.schemaNS = kXMPNamespaceIptcExt,
          .propPath = "LocationCreated/Iptc4xmpExt:WorldRegion",
          .isArray = true,
          .isStructField = true}},
        {T::kTitle, {.schemaNS = NS_DC, .propPath = "title", .valueKind = kXMPValueLangAlt}},
        {T::kJobId, {.schemaNS = NS_PHOTOSHOP, .propPath = "TransmissionReference"}},
        {T::kInstructions, {.schemaNS = NS_PHOTOSHOP, .propPath = "Instructions"}},
        {T::kEditStatus, {.schemaNS = kXMPNamespacePhotoMechanic, .propPath = "EditStatus"}},
        {T::kCategory, {.schemaNS = NS_PHOTOSHOP, .propPath = "Category"}},
        {T::kSupplementalCategory1, {.schemaNS = NS_PHOTOSHOP, .propPath = "SupplementalCategories", .isArray = true}},
        {T::kSupplementalCategory2,
         {.schemaNS = NS_PHOTOSHOP, .propPath = "SupplementalCategories", .isArray = true, .itemIndex = 2}},
        {T::kSupplementalCategory3,
         {.schemaNS = NS_PHOTOSHOP, .propPath = "SupplementalCategories", .isArray = true, .itemIndex = 3}},
        {T::kContactAddress, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiAdrExtadr"}},
        {T::kContactCity, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiAdrCity"}},
        {T::kContactRegion, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiAdrRegion"}},
        {T::kContactPostalCode, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiAdrPcode"}},
        {T::kContactCountry, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiAdrCtry"}},
        {T::kContactEmail, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiEmailWork"}},
        {T::kContactPhone, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiTelWork"}},
        {T::kContactWebsite, {.schemaNS = NS_IPTC4XMP, .propPath = "CreatorContactInfo/Iptc4xmpCore:CiUrlWork"}},
        {T::kCopyrightOwnerName,
         {.schemaNS = kXMPNamespacePlus,
          .propPath = "CopyrightOwner/plus:CopyrightOwnerName",
          .isArray = true,
          .isStructField = true,
          .arrayOptions = kSeq}},
        {T::kImageCreatorName,
         {.schemaNS = kXMPNamespacePlus,
          .propPath = "ImageCreator/plus:ImageCreatorName",
          .isArray = true,
          .isStructField = true,
          .arrayOptions = kSeq}},
        {T::kAdditionalModelInfo, {.schemaNS = kXMPNamespaceIptcExt, .propPath = "AddlModelInfo"}},
        {T::kModelAge, {.schemaNS = kXMPNamespaceIptcExt, .propPath = "ModelAge", .isArray = true}},
    };
    return table;
}

} // namespace

XMPMetaWrapper::XMPMetaWrapper()
{
    XMPToolkit::Ensure();
    m_SXMPMeta = xmp_new_empty();
}

XMPMetaWrapper::~XMPMetaWrapper()
{
    xmp_free(m_SXMPMeta);
}

// Takes ownership of meta and frees the object held before.
void XMPMetaWrapper::ReplaceMeta(XmpPtr meta)
{
    xmp_free(m_SXMPMeta);
    m_SXMPMeta = meta;
}

const XMPPropertyDef* XMPMetaWrapper::Find(int type)
{
    const auto it = PropertyTable().find(type);
    // Null for any code without a table entry: 8, kNone and anything beyond kMax.
    return it == PropertyTable().end() ? nullptr : &it->second;
}

int XMPMetaWrapper::CountArrayItems(const char* ns, const char* path) const
{
    int count = 0;
    // Items are counted by probing [1], [2], ... until one is missing, so a missing or empty array
    // counts 0.
    while (xmp_has_property(m_SXMPMeta, ns, ArrayItemPath(path, count + 1).c_str()))
        ++count;
    return count;
}

bool XMPMetaWrapper::GetValue(int type, XpString& value) const
{
    // Codes above kMax are refused here; negative codes reach Find and fail there.
    if (type > XMPPropertyType::kMax)
        return false;
    if (type == XMPPropertyType::kCreateDate) {
        // The date as the file writes it, once it has been read as a date.
        XmpDateTime date;
        XMPScopedString text;
        if (xmp_get_property_date(m_SXMPMeta, NS_XAP, "CreateDate", &date, nullptr) &&
            xmp_get_property(m_SXMPMeta, NS_XAP, "CreateDate", text.ptr, nullptr))
            value = text.c_str();
        else
            value = "";
        // Returns true even when CreateDate is missing or does not read as a date, with the value
        // left empty.
        return true;
    }
    // Cleared first, so a false return from any branch below leaves the value empty.
    value = "";
    const XMPPropertyDef* def = Find(type);
    if (!def)
        return false;

    if (def->isStructField)
        return GetStructField(*def, value);

    XMPScopedString text;
    if (def->isArray) {
        // A supplemental category is the one item at its itemIndex, returned even when it is
        // empty, not the whole array.
        if (IsSupplementalCategory(type)) {
            if (!xmp_get_array_item(m_SXMPMeta, def->schemaNS, def->propPath, def->itemIndex, text.ptr, nullptr))
                return false;
            value = text.c_str();
            return true;
        }
        const int count = CountArrayItems(def->schemaNS, def->propPath);
        if (count == 0)
            return false;
        // Other arrays come back joined, so items "a" and "b" give "a, b".
        std::string joined;
        bool ok = false;
        for (int i = 1; i <= count; ++i) {
            ok = xmp_get_array_item(m_SXMPMeta, def->schemaNS, def->propPath, i, text.ptr, nullptr);
            if (i > 1)
                joined += ", ";
            if (ok)
                joined += text.c_str();
        }
        value = joined.c_str();
        // The result is the outcome of reading the last item; an earlier item that fails to read
        // adds only its separator.
        return ok;
    }

    switch (def->valueKind) {
    case kXMPValueLangAlt: {
        // Item [1] must exist, so an empty alternative reads as absent; the toolkit then picks the
        // item for "en" and "en-US".
        if (!xmp_has_property(m_SXMPMeta, def->schemaNS, ArrayItemPath(def->propPath, 1).c_str()))
            return false;
        XMPScopedString actualLang;
        if (!xmp_get_localized_text(m_SXMPMeta, def->schemaNS, def->propPath, "en", "en-US", actualLang.ptr, text.ptr,
                                    nullptr))
            return false;
        value = text.c_str();
        return true;
    }
    case kXMPValueText:
        if (!xmp_get_property(m_SXMPMeta, def->schemaNS, def->propPath, text.ptr, nullptr))
            return false;
        value = text.c_str();
        return true;
    // Integer and date kinds end here with false; Rating is read through GetIntValue.
    default:
        return false;
    }
}

bool XMPMetaWrapper::GetStructField(const XMPPropertyDef& def, XpString& value) const
{
    const StructPath split = SplitStructPath(def.propPath);
    std::string structPath = split.structName;
    // A struct held in an array is read from item itemIndex when that item exists, and otherwise
    // from a plain struct of the same name.
    if (def.isArray) {
        const std::string item = ArrayItemPath(split.structName, def.itemIndex);
        if (xmp_has_property(m_SXMPMeta, def.schemaNS, item.c_str()))
            structPath = item;
    }
    const std::string fieldPath = StructFieldPath(structPath, split.fieldNS, split.fieldName);
    if (!xmp_has_property(m_SXMPMeta, def.schemaNS, fieldPath.c_str()))
        return false;
    XMPScopedString text;
    if (!xmp_get_property(m_SXMPMeta, def.schemaNS, fieldPath.c_str(), text.ptr, nullptr))
        return false;
    value = text.c_str();
    return true;
}

void XMPMetaWrapper::SetValue(int type, const XpString& value)
{
    if (type > XMPPropertyType::kMax)
        return;
    // A write to CreateDate, or to any plain property of date kind, ignores the given text and
    // stores the current local time as NS_XAP's CreateDate.
    const XMPPropertyDef* def = type == XMPPropertyType::kCreateDate ? nullptr : Find(type);
    if (type == XMPPropertyType::kCreateDate ||
        (def && !def->isStructField && !def->isArray && def->valueKind == kXMPValueDate)) {
        XmpDateTime now = CurrentDateTime();
        xmp_set_property_date(m_SXMPMeta, NS_XAP, "CreateDate", &now, 0);
        return;
    }
    // Codes without a table entry are ignored.
    if (!def)
        return;

    if (def->isStructField) {
        SetStructField(*def, value);
    } else if (def->isArray) {
        // An existing item at itemIndex is overwritten. Otherwise the text is appended at the end,
        // which is position itemIndex when the earlier items already exist, as when categories 1
        // to 3 are set in that order.
        if (IsSupplementalCategory(type)) {
            // Used as given, empty included, so that every item keeps its position.
            if (xmp_has_property(m_SXMPMeta, def->schemaNS, ArrayItemPath(def->propPath, def->itemIndex).c_str()))
                xmp_set_array_item(m_SXMPMeta, def->schemaNS, def->propPath, def->itemIndex, value.GetBuffer(), 0);
            else
                xmp_append_array_item(m_SXMPMeta, def->schemaNS, def->propPath, def->arrayOptions, value.GetBuffer(),
                                      0);
        } else {
            // Items already stored are kept and only new ones are added, so replacing a list takes
            // RemoveItems first.
            AppendDistinctItems(*def, value);
        }
    } else if (def->valueKind == kXMPValueLangAlt) {
        xmp_set_localized_text(m_SXMPMeta, def->schemaNS, def->propPath, "en", "en-US", value.GetBuffer(), 0);
    } else if (def->valueKind == kXMPValueText) {
        // A property of integer kind, such as Rating, matches no branch and is left unchanged;
        // SetIntValue writes it.
        xmp_set_property(m_SXMPMeta, def->schemaNS, def->propPath, value.GetBuffer(), 0);
    }
}

void XMPMetaWrapper::RemoveItems(int type)
{
    const XMPPropertyDef* def = Find(type);
    // Only whole plain bags and seqs are deleted; supplemental categories, which share one array,
    // and struct fields are left alone.
    if (def && def->isArray && !def->isStructField && !IsSupplementalCategory(type))
        xmp_delete_property(m_SXMPMeta, def->schemaNS, def->propPath);
}

void XMPMetaWrapper::SetStructField(const XMPPropertyDef& def, const XpString& value)
{
    const StructPath split = SplitStructPath(def.propPath);
    std::string structPath = split.structName;
    if (def.isArray) {
        // A struct in an array needs its item first: when item itemIndex is missing, an empty
        // struct item is appended so the field can be set inside it.
        structPath = ArrayItemPath(split.structName, def.itemIndex);
        if (!xmp_has_property(m_SXMPMeta, def.schemaNS, structPath.c_str()))
            xmp_append_array_item(m_SXMPMeta, def.schemaNS, split.structName.c_str(), def.arrayOptions, nullptr,
                                  XMP_PROP_VALUE_IS_STRUCT);
    }
    // A failure (an index into a missing array, say) is ignored: nothing is written.
    const std::string fieldPath = StructFieldPath(structPath, split.fieldNS, split.fieldName);
    xmp_set_property(m_SXMPMeta, def.schemaNS, fieldPath.c_str(), value.GetBuffer(), 0);
}

std::vector<std::string> XMPMetaWrapper::SplitItems(const XpString& text)
{
    std::vector<std::string> items;
    // Example: "Paris, Rome,\nParis , " normalizes to "Paris, Rome,,Paris , " and yields "Paris"
    // and "Rome": the empty piece and the second "Paris" are dropped, and the trailing " " ends
    // the loop.
    std::string rest = NormalizeMultiValue(text.GetBuffer());
    while (!rest.empty()) {
        std::string item;
        // A last lone comma or space could only give an empty item, so it ends the split.
        if (rest.size() == 1) {
            if (rest[0] == ',' || rest[0] == ' ')
                break;
            item.swap(rest);
        } else if (const size_t comma = rest.find(','); comma != std::string::npos) {
            item = rest.substr(0, comma);
            rest.erase(0, comma + 1);
        } else {
            item.swap(rest);
        }
        TrimSpaces(item);
        // Duplicates are compared exactly after trimming, case included; the first occurrence
        // keeps its place.
        if (!item.empty() && std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(std::move(item));
    }
    return items;
}

bool XMPMetaWrapper::GetItems(int type, std::vector<std::string>& items) const
{
    items.clear();
    const XMPPropertyDef* def = Find(type);
    if (!def || !def->isArray || def->isStructField || IsSupplementalCategory(type))
        return false;
    const int count = CountArrayItems(def->schemaNS, def->propPath);
    XMPScopedString text;
    for (int i = 1; i <= count; ++i) {
        if (xmp_get_array_item(m_SXMPMeta, def->schemaNS, def->propPath, i, text.ptr, nullptr))
            items.emplace_back(text.c_str());
    }
    // True whenever the array has items, even if some of them could not be read.
    return count > 0;
}

void XMPMetaWrapper::AppendDistinctItems(const XMPPropertyDef& def, const XpString& text)
{
    XMPScopedString existing;
    for (const std::string& item : SplitItems(text)) {
        // Counted again for every item, since each append lengthens the array the next item is
        // compared against.
        const int count = CountArrayItems(def.schemaNS, def.propPath);
        bool present = false;
        for (int i = 1; i <= count && !present; ++i)
            present = xmp_get_array_item(m_SXMPMeta, def.schemaNS, def.propPath, i, existing.ptr, nullptr) &&
                      item == existing.c_str();
        if (!present)
            xmp_append_array_item(m_SXMPMeta, def.schemaNS, def.propPath, def.arrayOptions, item.c_str(), 0);
    }
}

bool XMPMetaWrapper::GetIntValue(int type, int& value) const
{
    if (type > XMPPropertyType::kMax)
        return false;
    const XMPPropertyDef* def = Find(type);
    // Works for any table code whose path is a plain property; text that does not read as an
    // integer gives false and leaves the value unchanged.
    if (!def || !xmp_has_property(m_SXMPMeta, def->schemaNS, def->propPath))
        return false;
    int32_t read = 0;
    if (!xmp_get_property_int32(m_SXMPMeta, def->schemaNS, def->propPath, &read, nullptr))
        return false;
    value = read;
    return true;
}

void XMPMetaWrapper::SetIntValue(int type, int value)
{
    if (type > XMPPropertyType::kMax)
        return;
    // Writes an integer at the code's path whatever its shape; unknown codes and codes above kMax
    // do nothing.
    if (const XMPPropertyDef* def = Find(type))
        xmp_set_property_int32(m_SXMPMeta, def->schemaNS, def->propPath, value, 0);
}
