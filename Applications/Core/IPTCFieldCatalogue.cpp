#include "IPTCFieldCatalogue.h"

#include "IPTCFieldId.h"
#include "XMPPropertyType.h"

namespace {

const char* const kNewsCodesSite = "https://iptc.org/standards/newscodes/";

UIControlInfo Field(int id, const char* label, int kind, int limit, const char* toolTip)
{
    return UIControlInfo{id, 0, label, toolTip, kind, limit};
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
    namespace F = IPTCFieldId;
    const UIControlInfo sceneCode{
        F::kSceneCode,
        0,
        "IPTC Scene Code",
        WithAddress("Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: ", kNewsCodesSite, ")"),
        C::kSingleLineBeside,
        150};
    const UIControlInfo subjectCode{
        F::kSubjectCode,
        0,
        "IPTC Subject Code",
        WithAddress("Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: ", kNewsCodesSite,
                    ")"),
        C::kSingleLineBeside,
        150};
    const UIControlInfo genre{
        F::kIntellectualGenre,
        0,
        "Intellectual Genre",
        WithAddress("Enter a term to describe the nature of the image in terms of its intellectual or journalistic "
                    "characteristics, such as daybook, or feature(examples at : ",
                    kNewsCodesSite, ")"),
        C::kSingleLineBeside,
        100};
    const UIControlInfo emails{
        F::kContactEmails,
        0,
        "Email(s)",
        WithAddress("Enter the work Email address(es) for the person that created this image, such as ",
                    "name@example.com"),
        C::kSingleLineBelow,
        250};
    const UIControlInfo webUrls{
        F::kContactWebUrls,
        0,
        "Web URL(s)",
        WithAddress("Enter the work Web URL(s) for the person that created this image, such as ",
                    "https://www.example.com/"),
        C::kSingleLineBelow,
        250};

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
    // Caption (9) to Model age (57) follow the fields' order.
    if (controlId >= IPTCFieldId::kCaption && controlId <= IPTCFieldId::kModelAge)
        return XMPPropertyType::kDescription + (controlId - IPTCFieldId::kCaption);
    return controlId == IPTCFieldId::kPresetName ? XMPPropertyType::kPresetName : XMPPropertyType::kNone;
}

bool IPTCFieldCatalogue::isCapitalsOnly(int controlId)
{
    return controlId == kIsoCountryCodeId || controlId == kCountryIsoCodeId;
}

bool IPTCFieldCatalogue::isAsciiOnly(int controlId)
{
    return controlId == kPresetNameId;
}
