/*
 * Describes the IPTC form and where each field is stored. BuildGroups assembles titled groups with
 * a left and a right column. Each control passes through Row, which attaches the field's XMP
 * property, its IIM dataset key, its IIM byte limit and its input rule from kStorage. Labels, tips
 * and group titles are kept as untranslated source text and translated only when read, under the
 * context "IPTCFieldCatalogue". uiGroupInfoList caches the groups once, and controlsInFormOrder
 * flattens them into pointers into that cache. Every per-id query does a linear search of that
 * flat list and has a fixed fallback for an unknown id.
 */
#include "IPTCFieldCatalogue.h"

#include <QCoreApplication>

#include "IPTCStringConversion.h"
#include "XMPMetaFile.h"

#include "IPTCFieldId.h"
#include "XMPPropertyType.h"

namespace {

// Shared by three tips, which receive it as their "%1" argument through toolTipAddress.
const char* const kNewsCodesSite = "https://iptc.org/standards/newscodes/";

namespace F = IPTCFieldId;
namespace T = XMPPropertyType;

// Where each field's value lives: its XMP property, and its IPTC-IIM
// dataset (IIM's record 2) with the dataset's byte limit where it has one.
struct Storage {
    // The same id that UIControlInfo::controlId holds; Row matches on it.
    int id;
    int xmpProperty;
    // nullptr means the field has no IIM dataset and is stored in XMP only. In that case iimBytes
    // is 0.
    const char* iimKey;
    // The dataset's byte limit. It is separate from the form's own textLimit. For example, Caption
    // allows 500 characters in the form and 2000 bytes here, and Category allows 100 in the form
    // and 3 here.
    int iimBytes;
};

// Looked up by id, not by position, so the order of the rows does not matter except among the
// three supplemental categories.
constexpr Storage kStorage[] = {
    {F::kCaption, T::kDescription, "Iptc.Application2.Caption", 2000},
    {F::kCaptionWriter, T::kCaptionWriter, "Iptc.Application2.Writer", 32},
    {F::kHeadline, T::kHeadline, "Iptc.Application2.Headline", 256},
    {F::kKeywords, T::kKeywords, "Iptc.Application2.Keywords", 64},
    {F::kPersonShown, T::kPersonInImage, nullptr, 0},
    {F::kOrganisationName, T::kOrganisationInImageName, nullptr, 0},
    {F::kOrganisationCode, T::kOrganisationInImageCode, nullptr, 0},
    {F::kSceneCode, T::kSceneCode, nullptr, 0},
    {F::kCreator, T::kCreator, "Iptc.Application2.Byline", 32},
    {F::kCreatorJobTitle, T::kCreatorJobTitle, "Iptc.Application2.BylineTitle", 32},
    {F::kCopyrightNotice, T::kCopyrightNotice, "Iptc.Application2.Copyright", 128},
    {F::kCreditLine, T::kCreditLine, "Iptc.Application2.Credit", 32},
    {F::kSource, T::kSource, "Iptc.Application2.Source", 32},
    {F::kCopyrightInfoUrl, T::kWebStatement, nullptr, 0},
    {F::kRightsUsageTerms, T::kUsageTerms, nullptr, 0},
    {F::kEvent, T::kEvent, nullptr, 0},
    {F::kCity, T::kCity, "Iptc.Application2.City", 32},
    {F::kSublocation, T::kSublocation, "Iptc.Application2.SubLocation", 32},
    {F::kProvinceState, T::kProvinceState, "Iptc.Application2.ProvinceState", 32},
    {F::kCountry, T::kCountry, "Iptc.Application2.CountryName", 64},
    {F::kIsoCountryCode, T::kCountryCode, "Iptc.Application2.CountryCode", 3},
    {F::kSubjectCode, T::kSubjectCode, "Iptc.Application2.Subject", 236},
    {F::kIntellectualGenre, T::kIntellectualGenre, "Iptc.Application2.ObjectAttribute", 68},
    {F::kTakenSublocation, T::kLocationCreatedSublocation, nullptr, 0},
    {F::kTakenCity, T::kLocationCreatedCity, nullptr, 0},
    {F::kTakenProvinceState, T::kLocationCreatedProvinceState, nullptr, 0},
    {F::kTakenCountryName, T::kLocationCreatedCountryName, nullptr, 0},
    {F::kTakenCountryIsoCode, T::kLocationCreatedCountryCode, nullptr, 0},
    {F::kTakenWorldRegion, T::kLocationCreatedWorldRegion, nullptr, 0},
    {F::kTitle, T::kTitle, "Iptc.Application2.ObjectName", 64},
    {F::kJobId, T::kJobId, "Iptc.Application2.TransmissionReference", 32},
    {F::kInstructions, T::kInstructions, "Iptc.Application2.SpecialInstructions", 256},
    {F::kEditStatus, T::kEditStatus, "Iptc.Application2.EditStatus", 64},
    {F::kCategory, T::kCategory, "Iptc.Application2.Category", 3},
    // The three supplemental categories are the first three 2:20 datasets.
    {F::kSuppCat1, T::kSupplementalCategory1, "Iptc.Application2.SuppCategory", 32},
    {F::kSuppCat2, T::kSupplementalCategory2, "Iptc.Application2.SuppCategory", 32},
    {F::kSuppCat3, T::kSupplementalCategory3, "Iptc.Application2.SuppCategory", 32},
    {F::kContactAddress, T::kContactAddress, nullptr, 0},
    {F::kContactCity, T::kContactCity, nullptr, 0},
    {F::kContactStateProvince, T::kContactRegion, nullptr, 0},
    {F::kContactPostalCode, T::kContactPostalCode, nullptr, 0},
    {F::kContactCountry, T::kContactCountry, nullptr, 0},
    {F::kContactEmails, T::kContactEmail, nullptr, 0},
    {F::kContactPhones, T::kContactPhone, nullptr, 0},
    {F::kContactWebUrls, T::kContactWebsite, nullptr, 0},
    {F::kCopyrightOwner, T::kCopyrightOwnerName, nullptr, 0},
    {F::kImageCreator, T::kImageCreatorName, nullptr, 0},
    {F::kAdditionalModelInfo, T::kAdditionalModelInfo, nullptr, 0},
    {F::kModelAge, T::kModelAge, nullptr, 0},
    {F::kPresetName, T::kPresetName, nullptr, 0},
};

// A field's whole row: how the form shows it, its rule and its storage.
UIControlInfo Row(UIControlInfo info)
{
    // Scans the whole table with no early exit. A field without a row keeps whatever storage
    // members its UIControlInfo was built with.
    for (const Storage& storage : kStorage) {
        if (storage.id == info.controlId) {
            info.xmpProperty = storage.xmpProperty;
            info.iimKey = storage.iimKey;
            info.iimBytes = storage.iimBytes;
        }
    }
    // Country-code fields get the capitals rule, and the preset name gets the ASCII rule. Every
    // other field keeps the rule it was built with, which is the braced value 0 for rows built by
    // Field.
    if (info.controlId == F::kIsoCountryCode || info.controlId == F::kTakenCountryIsoCode)
        info.rule = UIControlInfo::kCapitals;
    else if (info.controlId == F::kPresetName)
        info.rule = UIControlInfo::kAscii;
    return info;
}

// Builds the row with the second member set to 0 and without toolTipAddress, then fills in storage
// and rule through Row.
UIControlInfo Field(int id, const char* label, int kind, int limit, const char* toolTip)
{
    return Row(UIControlInfo{id, 0, label, toolTip, kind, limit});
}

// A row whose tip names an address: "%1" in the tip stands for it, so that
// translations keep the address as it is.
UIControlInfo WithAddress(UIControlInfo info, const char* address)
{
    // Only the pointer is stored, so it must point at storage that lives as long as the catalogue
    // does, as kNewsCodesSite and string literals do.
    info.toolTipAddress = address;
    return Row(info);
}

std::vector<UIGroupInfo> BuildGroups()
{
    using C = IPTCFieldCatalogue;
    // These five tips hold "%1". The untranslated text is the lookup key for the translation, and
    // toolTip() substitutes the address only after translating.
    const UIControlInfo sceneCode = WithAddress(
        {F::kSceneCode, 0, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "IPTC Scene Code"),
         QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                           "Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)"),
         C::kSingleLineBeside, 150},
        kNewsCodesSite);
    const UIControlInfo subjectCode = WithAddress(
        {F::kSubjectCode, 0, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "IPTC Subject Code"),
         QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                           "Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)"),
         C::kSingleLineBeside, 150},
        kNewsCodesSite);
    const UIControlInfo genre = WithAddress(
        {F::kIntellectualGenre, 0, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Intellectual Genre"),
         QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                           "Enter a term to describe the nature of the image in terms of its intellectual or "
                           "journalistic characteristics, such as daybook, or feature(examples at : %1)"),
         C::kSingleLineBeside, 100},
        kNewsCodesSite);
    const UIControlInfo emails = WithAddress(
        {F::kContactEmails, 0, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Email(s)"),
         QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                           "Enter the work Email address(es) for the person that created this image, such as %1"),
         C::kSingleLineBelow, 250},
        "name@example.com");
    const UIControlInfo webUrls = WithAddress(
        {F::kContactWebUrls, 0, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Web URL(s)"),
         QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                           "Enter the work Web URL(s) for the person that created this image, such as %1"),
         C::kSingleLineBelow, 250},
        "https://www.example.com/");

    // Each group is a title, a left column and a right column, and {} leaves the right column
    // empty. The order written here is the form's order, and it is also the order that
    // controlsInFormOrder and find search in.
    return {
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Preset Information"),
         {Field(F::kPresetName, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Preset Name"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name."))},
         {}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Image Content"),
         {Field(F::kCaption, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Caption/Description"), C::kMultiLine, 500,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter a \"caption\" describing the who, what, and why of what is happening in this image, this "
                    "might "
                    "include names of people, and/or their role in the action that is taking place within the image.")),
          Field(F::kCaptionWriter, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Caption/Description writer"),
                C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the person involved in writing, editing or "
                                                        "correcting the description of the image")),
          Field(F::kHeadline, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Headline"), C::kSingleLineBelow, 250,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter a brief publishable synopsis or summary of the contents of the image"))},
         {Field(F::kKeywords, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Keywords"), C::kSingleLineBelow, 375,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter any number of keywords, terms or phrases used to express the subject matter in the image.")),
          Field(F::kPersonShown, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Person shown"), C::kSingleLineBeside, 150,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the person shown in this image")),
          Field(F::kOrganisationName, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Name of featured Organisation"),
                C::kSingleLineBeside, 150,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the name of the organisation which is featured by this image")),
          Field(F::kOrganisationCode, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Code of featured Organisation"),
                C::kSingleLineBeside, 150,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the "
                    "vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)")),
          sceneCode}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Image Rights"),
         {Field(F::kCreator, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Creator/Photographer"), C::kSingleLineBeside, 150,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the person that created this image")),
          Field(
              F::kCreatorJobTitle, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Creator's Job Title"), C::kSingleLineBeside,
              100,
              QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the Job Title of the person listed in the Creator field")),
          Field(F::kCopyrightNotice, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Copyright Notice"), C::kSingleLineBelow,
                250,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe")),
          Field(F::kCreditLine, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Credit Line"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter who should be credited when this image is published")),
          Field(F::kSource, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Source"), C::kSingleLineBelow, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Source."))},
         {Field(F::kCopyrightInfoUrl, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Copyright Info URL"),
                C::kSingleLineBelow, 100, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Copyright Info URL")),
          Field(F::kRightsUsageTerms, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Rights Usage Terms"), C::kMultiLine, 250,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter instructions on how this image can legally be used"))}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Event and Location"),
         {Field(F::kEvent, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Event"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the name or description of the event where this image was taken")),
          Field(F::kCity, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "City"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the city pictured in this image")),
          Field(F::kSublocation, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Sublocation"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the Sublocation pictured in this image")),
          Field(F::kProvinceState, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Province/State"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the name of the province or state pictured in this image"))},
         {Field(F::kCountry, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Country"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the country pictured in this image")),
          Field(
              F::kIsoCountryCode, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "ISO Country Code"), C::kCountryCode, 3,
              QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                "Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image")),
          subjectCode, genre}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Locations Taken"),
         {Field(F::kTakenSublocation, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Sublocation"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the Sublocation")),
          Field(F::kTakenCity, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "City"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the City")),
          Field(F::kTakenProvinceState, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Province or State"),
                C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the Province or State"))},
         {Field(F::kTakenCountryName, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Country Name"), C::kSingleLineBeside,
                100, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the Country")),
          Field(
              F::kTakenCountryIsoCode, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Country ISO - Code"), C::kCountryCode,
              3,
              QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the 2 or 3 letter ISO 3166 Country Code of the Country")),
          Field(F::kTakenWorldRegion, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "World Region"), C::kSingleLineBeside,
                100, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter the name of the World Region"))}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Status"),
         {Field(F::kTitle, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Title/Object Name"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter a short verbal and human readable name for the image, this may be the file name")),
          Field(F::kJobId, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Job ID / Trans Ref"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter a number or identifier needed for workflow control or tracking")),
          Field(F::kInstructions, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Instructions"), C::kMultiLine, 250,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter information about embargoes, or other restrictions not covered by the Rights Usage field"))},
         {Field(F::kEditStatus, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Edit Status"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Edit Status")),
          Field(F::kCategory, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Category"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Category. Limited to 3 7-bit ASCII characters.")),
          Field(F::kSuppCat1, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supp Cat 1"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supplemental category.")),
          Field(F::kSuppCat2, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supp Cat 2"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supplemental category.")),
          Field(F::kSuppCat3, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supp Cat 3"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Supplemental category."))}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Contact Info"),
         {Field(F::kContactAddress, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Address"), C::kMultiLine, 250,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter Address for the person that created this image")),
          Field(F::kContactCity, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "City"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the City for the address of the person that created this image")),
          Field(F::kContactStateProvince, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "State/Province"),
                C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the State for the address of the person that created this image")),
          Field(F::kContactPostalCode, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Postal Code"), C::kSingleLineBeside,
                100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the Postal Code for the address of the person that created this image")),
          Field(F::kContactCountry, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Country"), C::kSingleLineBeside, 100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the Country name for the address of the person that created this image"))},
         {emails,
          Field(F::kContactPhones, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Phone(s)"), C::kSingleLineBelow, 250,
                QT_TRANSLATE_NOOP(
                    "IPTCFieldCatalogue",
                    "Enter the work Phone number(s) for the person that created this image, using the international "
                    "format, such as + 1 (123) 456789")),
          webUrls}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Licensing"),
         {Field(F::kCopyrightOwner, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Copyright owner"), C::kSingleLineBeside,
                100,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the owner or owners of the copyright in the licensed image")),
          Field(F::kImageCreator, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Image Creator"), C::kMultiLine, 250,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Enter details about the creator or creators of this image"))},
         {}},
        {QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Models, Properties, and Artwork"),
         {Field(
              F::kAdditionalModelInfo, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Additional Model Info"), C::kMultiLine,
              250,
              QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                "Enter information like ethnicity or other details about the model(s) in this image")),
          Field(F::kModelAge, QT_TRANSLATE_NOOP("IPTCFieldCatalogue", "Model age"), C::kSingleLineBeside, 150,
                QT_TRANSLATE_NOOP("IPTCFieldCatalogue",
                                  "Enter the age of the human model(s) at the time this image was made"))},
         {}},
    };
}

} // namespace

const std::vector<UIGroupInfo>& IPTCFieldCatalogue::uiGroupInfoList()
{
    // Built once. controlsInFormOrder holds pointers into this vector, so the vector must never be
    // modified or rebuilt.
    static const std::vector<UIGroupInfo> groups = BuildGroups();
    return groups;
}

const std::map<int, QSize>& IPTCFieldCatalogue::controlSizeList()
{
    // Editor sizes as width and height, keyed by control kind. A kind missing from this map has no
    // entry, so callers must handle a failed lookup.
    static const std::map<int, QSize> sizes = {
        {kMultiLine, {360, 64}},   {kSingleLineBelow, {360, 24}}, {kSingleLineBeside, {220, 24}},
        {kCountryCode, {139, 24}}, {kShortBelow, {50, 24}},
    };
    return sizes;
}

const std::map<int, QSize>& IPTCFieldCatalogue::labelSizeList()
{
    // Label sizes keyed by the same kinds as controlSizeList, with the label beside the editor for
    // every kind except kMultiLine and kSingleLineBelow.
    static const std::map<int, QSize> sizes = {
        {kMultiLine, {200, 20}},   {kSingleLineBelow, {200, 20}}, {kSingleLineBeside, {120, 40}},
        {kCountryCode, {120, 40}}, {kShortBelow, {120, 40}},
    };
    return sizes;
}

const std::vector<const UIControlInfo*>& IPTCFieldCatalogue::controlsInFormOrder()
{
    // Within each group, all left controls come before the right ones. The list therefore begins
    // with Preset Name, then Caption/Description, Caption/Description writer, Headline, and then
    // Keywords from the right column.
    static const std::vector<const UIControlInfo*> order = [] {
        std::vector<const UIControlInfo*> result;
        for (const UIGroupInfo& group : uiGroupInfoList()) {
            for (const UIControlInfo& info : group.leftControls)
                result.push_back(&info);
            for (const UIControlInfo& info : group.rightControls)
                result.push_back(&info);
        }
        return result;
    }();
    return order;
}

const UIControlInfo* IPTCFieldCatalogue::find(int controlId)
{
    // Linear search that returns the first match, or nullptr for an unknown id. Every helper below
    // turns that nullptr into its own fallback.
    for (const UIControlInfo* info : controlsInFormOrder()) {
        if (info->controlId == controlId)
            return info;
    }
    return nullptr;
}

XpString IPTCFieldCatalogue::GetLabelName(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // An unknown id gives an empty label. The label is the untranslated source text.
    return info ? info->labelName : XpString("");
}

int IPTCFieldCatalogue::GetTextLimit(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // Returns the form's character limit, not the IIM byte limit, and 0 for an unknown id.
    return info ? info->textLimit : 0;
}

int IPTCFieldCatalogue::GetXmpPropertyType(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // An unknown id gives kNone, as does a row built without a storage entry.
    return info ? info->xmpProperty : XMPPropertyType::kNone;
}

bool IPTCFieldCatalogue::isCapitalsOnly(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // False for an unknown id. Only the two country-code fields get this rule from Row.
    return info && info->rule == UIControlInfo::kCapitals;
}

bool IPTCFieldCatalogue::isAsciiOnly(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // False for an unknown id. Only the preset name gets this rule from Row.
    return info && info->rule == UIControlInfo::kAscii;
}

XMPPropertyType::Shape IPTCFieldCatalogue::valueShape(int controlId)
{
    // The shape follows from the property type alone, so an unknown id passes kNone on to ShapeOf.
    return XMPMetaFile::ShapeOf(GetXmpPropertyType(controlId));
}

QString IPTCFieldCatalogue::label(int controlId)
{
    const UIControlInfo* info = find(controlId);
    // Translated at call time, so a change of language shows up on the next call. When no
    // translation exists, the source text is returned.
    return info ? QCoreApplication::translate("IPTCFieldCatalogue", info->labelName.GetBuffer()) : QString();
}

QString IPTCFieldCatalogue::toolTip(int controlId)
{
    const UIControlInfo* info = find(controlId);
    if (!info)
        return QString();
    // The tip is translated before the address is substituted, so the translation can place "%1"
    // wherever it likes and the address itself never goes through translation.
    const QString tip = QCoreApplication::translate("IPTCFieldCatalogue", info->toolTip.GetBuffer());
    return info->toolTipAddress ? tip.arg(QString::fromLatin1(info->toolTipAddress)) : tip;
}

QString IPTCFieldCatalogue::groupTitle(const UIGroupInfo& group)
{
    // The group name is stored untranslated and translated under the same context as its
    // QT_TRANSLATE_NOOP marker.
    return QCoreApplication::translate("IPTCFieldCatalogue", group.groupName.GetBuffer());
}

QString IPTCFieldCatalogue::sectionTitle(int controlId)
{
    const QString name = sectionName(controlId);
    // An id that belongs to no group gives an empty string without a translation lookup. The name
    // goes through UTF-8 because translate takes a char pointer.
    return name.isEmpty() ? name : QCoreApplication::translate("IPTCFieldCatalogue", name.toUtf8().constData());
}

QString IPTCFieldCatalogue::sectionName(int controlId)
{
    // Searches the left column and then the right column of each group, and returns the group's
    // untranslated name for the first control whose id matches.
    for (const UIGroupInfo& group : uiGroupInfoList()) {
        for (const auto* controls : {&group.leftControls, &group.rightControls}) {
            for (const UIControlInfo& info : *controls) {
                if (info.controlId == controlId)
                    return QStringFromXpString(group.groupName);
            }
        }
    }
    return QString();
}
