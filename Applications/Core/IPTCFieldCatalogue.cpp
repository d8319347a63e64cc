#include "IPTCFieldCatalogue.h"

#include "IPTCStringConversion.h"
#include "XMPMetaFile.h"

#include "IPTCFieldId.h"
#include "XMPPropertyType.h"

namespace {

const char* const kNewsCodesSite = "https://iptc.org/standards/newscodes/";

namespace F = IPTCFieldId;
namespace T = XMPPropertyType;

// Where each field's value lives: its XMP property, and its IPTC-IIM
// dataset (IIM's record 2) with the dataset's byte limit where it has one.
struct Storage {
    int id;
    int xmpProperty;
    const char* iimKey;
    int iimBytes;
};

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
    for (const Storage& storage : kStorage) {
        if (storage.id == info.controlId) {
            info.xmpProperty = storage.xmpProperty;
            info.iimKey = storage.iimKey;
            info.iimBytes = storage.iimBytes;
        }
    }
    if (info.controlId == F::kIsoCountryCode || info.controlId == F::kTakenCountryIsoCode)
        info.rule = UIControlInfo::kCapitals;
    else if (info.controlId == F::kPresetName)
        info.rule = UIControlInfo::kAscii;
    return info;
}

UIControlInfo Field(int id, const char* label, int kind, int limit, const char* toolTip)
{
    return Row(UIControlInfo{id, 0, label, toolTip, kind, limit});
}

XpString WithAddress(const char* text, const char* address, const char* after = "")
{
    XpString result(text);
    result += address;
    result += after;
    return result;
}

std::vector<UIGroupInfo> BuildGroups()
{
    using C = IPTCFieldCatalogue;
    const UIControlInfo sceneCode = Row(
        {F::kSceneCode, 0, "IPTC Scene Code",
         WithAddress("Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: ", kNewsCodesSite,
                     ")"),
         C::kSingleLineBeside, 150});
    const UIControlInfo subjectCode = Row(
        {F::kSubjectCode, 0, "IPTC Subject Code",
         WithAddress("Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: ", kNewsCodesSite,
                     ")"),
         C::kSingleLineBeside, 150});
    const UIControlInfo genre = Row(
        {F::kIntellectualGenre, 0, "Intellectual Genre",
         WithAddress("Enter a term to describe the nature of the image in terms of its intellectual or journalistic "
                     "characteristics, such as daybook, or feature(examples at : ",
                     kNewsCodesSite, ")"),
         C::kSingleLineBeside, 100});
    const UIControlInfo emails = Row(
        {F::kContactEmails, 0, "Email(s)",
         WithAddress("Enter the work Email address(es) for the person that created this image, such as ",
                     "name@example.com"),
         C::kSingleLineBelow, 250});
    const UIControlInfo webUrls = Row(
        {F::kContactWebUrls, 0, "Web URL(s)",
         WithAddress("Enter the work Web URL(s) for the person that created this image, such as ",
                     "https://www.example.com/"),
         C::kSingleLineBelow, 250});

    return {
        {"Preset Information",
         {Field(F::kPresetName, "Preset Name", C::kSingleLineBeside, 100,
                "Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.")},
         {}},
        {"Image Content",
         {Field(F::kCaption, "Caption/Description", C::kMultiLine, 500,
                "Enter a \"caption\" describing the who, what, and why of what is happening in this image, this might "
                "include names of people, and/or their role in the action that is taking place within the image."),
          Field(F::kCaptionWriter, "Caption/Description writer", C::kSingleLineBeside, 100,
                "Enter the name of the person involved in writing, editing or correcting the description of the image"),
          Field(F::kHeadline, "Headline", C::kSingleLineBelow, 250,
                "Enter a brief publishable synopsis or summary of the contents of the image")},
         {Field(F::kKeywords, "Keywords", C::kSingleLineBelow, 375,
                "Enter any number of keywords, terms or phrases used to express the subject matter in the image."),
          Field(F::kPersonShown, "Person shown", C::kSingleLineBeside, 150,
                "Enter the name of the person shown in this image"),
          Field(F::kOrganisationName, "Name of featured Organisation", C::kSingleLineBeside, 150,
                "Enter the name of the organisation which is featured by this image"),
          Field(F::kOrganisationCode, "Code of featured Organisation", C::kSingleLineBeside, 150,
                "Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the "
                "vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)"),
          sceneCode}},
        {"Image Rights",
         {Field(F::kCreator, "Creator/Photographer", C::kSingleLineBeside, 150,
                "Enter the name of the person that created this image"),
          Field(F::kCreatorJobTitle, "Creator's Job Title", C::kSingleLineBeside, 100,
                "Enter the Job Title of the person listed in the Creator field"),
          Field(F::kCopyrightNotice, "Copyright Notice", C::kSingleLineBelow, 250,
                "Enter a Notice on the current owner of the Copyright for this image, such as \xC2\xA9"
                "2008 Jane Doe"),
          Field(F::kCreditLine, "Credit Line", C::kSingleLineBeside, 100,
                "Enter who should be credited when this image is published"),
          Field(F::kSource, "Source", C::kSingleLineBelow, 100, "Source.")},
         {Field(F::kCopyrightInfoUrl, "Copyright Info URL", C::kSingleLineBelow, 100, "Copyright Info URL"),
          Field(F::kRightsUsageTerms, "Rights Usage Terms", C::kMultiLine, 250,
                "Enter instructions on how this image can legally be used")}},
        {"Event and Location",
         {Field(F::kEvent, "Event", C::kSingleLineBeside, 100,
                "Enter the name or description of the event where this image was taken"),
          Field(F::kCity, "City", C::kSingleLineBeside, 100, "Enter the name of the city pictured in this image"),
          Field(F::kSublocation, "Sublocation", C::kSingleLineBeside, 100,
                "Enter the name of the Sublocation pictured in this image"),
          Field(F::kProvinceState, "Province/State", C::kSingleLineBeside, 100,
                "Enter the name of the province or state pictured in this image")},
         {Field(F::kCountry, "Country", C::kSingleLineBeside, 100,
                "Enter the name of the country pictured in this image"),
          Field(F::kIsoCountryCode, "ISO Country Code", C::kCountryCode, 3,
                "Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image"),
          subjectCode, genre}},
        {"Locations Taken",
         {Field(F::kTakenSublocation, "Sublocation", C::kSingleLineBeside, 100, "Enter the name of the Sublocation"),
          Field(F::kTakenCity, "City", C::kSingleLineBeside, 100, "Enter the name of the City"),
          Field(F::kTakenProvinceState, "Province or State", C::kSingleLineBeside, 100,
                "Enter the name of the Province or State")},
         {Field(F::kTakenCountryName, "Country Name", C::kSingleLineBeside, 100, "Enter the name of the Country"),
          Field(F::kTakenCountryIsoCode, "Country ISO - Code", C::kCountryCode, 3,
                "Enter the 2 or 3 letter ISO 3166 Country Code of the Country"),
          Field(F::kTakenWorldRegion, "World Region", C::kSingleLineBeside, 100,
                "Enter the name of the World Region")}},
        {"Status",
         {Field(F::kTitle, "Title/Object Name", C::kSingleLineBeside, 100,
                "Enter a short verbal and human readable name for the image, this may be the file name"),
          Field(F::kJobId, "Job ID / Trans Ref", C::kSingleLineBeside, 100,
                "Enter a number or identifier needed for workflow control or tracking"),
          Field(F::kInstructions, "Instructions", C::kMultiLine, 250,
                "Enter information about embargoes, or other restrictions not covered by the Rights Usage field")},
         {Field(F::kEditStatus, "Edit Status", C::kSingleLineBeside, 100, "Edit Status"),
          Field(F::kCategory, "Category", C::kSingleLineBeside, 100, "Category. Limited to 3 7-bit ASCII characters."),
          Field(F::kSuppCat1, "Supp Cat 1", C::kSingleLineBeside, 100, "Supplemental category."),
          Field(F::kSuppCat2, "Supp Cat 2", C::kSingleLineBeside, 100, "Supplemental category."),
          Field(F::kSuppCat3, "Supp Cat 3", C::kSingleLineBeside, 100, "Supplemental category.")}},
        {"Contact Info",
         {Field(F::kContactAddress, "Address", C::kMultiLine, 250,
                "Enter Address for the person that created this image"),
          Field(F::kContactCity, "City", C::kSingleLineBeside, 100,
                "Enter the City for the address of the person that created this image"),
          Field(F::kContactStateProvince, "State/Province", C::kSingleLineBeside, 100,
                "Enter the State for the address of the person that created this image"),
          Field(F::kContactPostalCode, "Postal Code", C::kSingleLineBeside, 100,
                "Enter the Postal Code for the address of the person that created this image"),
          Field(F::kContactCountry, "Country", C::kSingleLineBeside, 100,
                "Enter the Country name for the address of the person that created this image")},
         {emails,
          Field(F::kContactPhones, "Phone(s)", C::kSingleLineBelow, 250,
                "Enter the work Phone number(s) for the person that created this image, using the international "
                "format, such as + 1 (123) 456789"),
          webUrls}},
        {"Licensing",
         {Field(F::kCopyrightOwner, "Copyright owner", C::kSingleLineBeside, 100,
                "Enter the owner or owners of the copyright in the licensed image"),
          Field(F::kImageCreator, "Image Creator", C::kMultiLine, 250,
                "Enter details about the creator or creators of this image")},
         {}},
        {"Models, Properties, and Artwork",
         {Field(F::kAdditionalModelInfo, "Additional Model Info", C::kMultiLine, 250,
                "Enter information like ethnicity or other details about the model(s) in this image"),
          Field(F::kModelAge, "Model age", C::kSingleLineBeside, 150,
                "Enter the age of the human model(s) at the time this image was made")},
         {}},
    };
}

} // namespace

const std::vector<UIGroupInfo>& IPTCFieldCatalogue::uiGroupInfoList()
{
    static const std::vector<UIGroupInfo> groups = BuildGroups();
    return groups;
}

const std::map<int, QSize>& IPTCFieldCatalogue::controlSizeList()
{
    static const std::map<int, QSize> sizes = {
        {kMultiLine, {360, 64}},   {kSingleLineBelow, {360, 24}}, {kSingleLineBeside, {220, 24}},
        {kCountryCode, {139, 24}}, {kShortBelow, {50, 24}},
    };
    return sizes;
}

const std::map<int, QSize>& IPTCFieldCatalogue::labelSizeList()
{
    static const std::map<int, QSize> sizes = {
        {kMultiLine, {200, 20}},   {kSingleLineBelow, {200, 20}}, {kSingleLineBeside, {120, 40}},
        {kCountryCode, {120, 40}}, {kShortBelow, {120, 40}},
    };
    return sizes;
}

const std::vector<const UIControlInfo*>& IPTCFieldCatalogue::controlsInFormOrder()
{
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
    for (const UIControlInfo* info : controlsInFormOrder()) {
        if (info->controlId == controlId)
            return info;
    }
    return nullptr;
}

XpString IPTCFieldCatalogue::GetLabelName(int controlId)
{
    const UIControlInfo* info = find(controlId);
    return info ? info->labelName : XpString("");
}

int IPTCFieldCatalogue::GetTextLimit(int controlId)
{
    const UIControlInfo* info = find(controlId);
    return info ? info->textLimit : 0;
}

int IPTCFieldCatalogue::GetXmpPropertyType(int controlId)
{
    const UIControlInfo* info = find(controlId);
    return info ? info->xmpProperty : XMPPropertyType::kNone;
}

bool IPTCFieldCatalogue::isCapitalsOnly(int controlId)
{
    const UIControlInfo* info = find(controlId);
    return info && info->rule == UIControlInfo::kCapitals;
}

bool IPTCFieldCatalogue::isAsciiOnly(int controlId)
{
    const UIControlInfo* info = find(controlId);
    return info && info->rule == UIControlInfo::kAscii;
}

XMPPropertyType::Shape IPTCFieldCatalogue::valueShape(int controlId)
{
    return XMPMetaFile::ShapeOf(GetXmpPropertyType(controlId));
}

QString IPTCFieldCatalogue::sectionName(int controlId)
{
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
