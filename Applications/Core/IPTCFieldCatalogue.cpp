#include "IPTCFieldCatalogue.h"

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
    const UIControlInfo sceneCode{2007, 0, "IPTC Scene Code",
        WithAddress("Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: ", kNewsCodesSite, ")"),
        C::kSingleLineBeside, 150};
    const UIControlInfo subjectCode{2021, 0, "IPTC Subject Code",
        WithAddress("Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: ", kNewsCodesSite, ")"),
        C::kSingleLineBeside, 150};
    const UIControlInfo genre{2022, 0, "Intellectual Genre",
        WithAddress("Enter a term to describe the nature of the image in terms of its intellectual or journalistic "
                    "characteristics, such as daybook, or feature(examples at : ",
                    kNewsCodesSite, ")"),
        C::kSingleLineBeside, 100};
    const UIControlInfo emails{2042, 0, "Email(s)",
        WithAddress("Enter the work Email address(es) for the person that created this image, such as ",
                    "name@example.com"),
        C::kSingleLineBelow, 250};
    const UIControlInfo webUrls{2044, 0, "Web URL(s)",
        WithAddress("Enter the work Web URL(s) for the person that created this image, such as ",
                    "https://www.example.com/"),
        C::kSingleLineBelow, 250};

    return {
        {"Preset Information",
         {Field(2049, "Preset Name", C::kSingleLineBeside, 100,
                "Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.")},
         {}},
        {"Image Content",
         {Field(2000, "Caption/Description", C::kMultiLine, 500,
                "Enter a \"caption\" describing the who, what, and why of what is happening in this image, this might "
                "include names of people, and/or their role in the action that is taking place within the image."),
          Field(2001, "Caption/Description writer", C::kSingleLineBeside, 100,
                "Enter the name of the person involved in writing, editing or correcting the description of the image"),
          Field(2002, "Headline", C::kSingleLineBelow, 250,
                "Enter a brief publishable synopsis or summary of the contents of the image")},
         {Field(2003, "Keywords", C::kSingleLineBelow, 375,
                "Enter any number of keywords, terms or phrases used to express the subject matter in the image."),
          Field(2004, "Person shown", C::kSingleLineBeside, 150, "Enter the name of the person shown in this image"),
          Field(2005, "Name of featured Organisation", C::kSingleLineBeside, 150,
                "Enter the name of the organisation which is featured by this image"),
          Field(2006, "Code of featured Organisation", C::kSingleLineBeside, 150,
                "Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the "
                "vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)"),
          sceneCode}},
        {"Image Rights",
         {Field(2008, "Creator/Photographer", C::kSingleLineBeside, 150,
                "Enter the name of the person that created this image"),
          Field(2009, "Creator's Job Title", C::kSingleLineBeside, 100,
                "Enter the Job Title of the person listed in the Creator field"),
          Field(2010, "Copyright Notice", C::kSingleLineBelow, 250,
                "Enter a Notice on the current owner of the Copyright for this image, such as \xC2\xA9" "2008 Jane Doe"),
          Field(2011, "Credit Line", C::kSingleLineBeside, 100,
                "Enter who should be credited when this image is published"),
          Field(2012, "Source", C::kSingleLineBelow, 100, "Source.")},
         {Field(2013, "Copyright Info URL", C::kSingleLineBelow, 100, "Copyright Info URL"),
          Field(2014, "Rights Usage Terms", C::kMultiLine, 250,
                "Enter instructions on how this image can legally be used")}},
        {"Event and Location",
         {Field(2015, "Event", C::kSingleLineBeside, 100,
                "Enter the name or description of the event where this image was taken"),
          Field(2016, "City", C::kSingleLineBeside, 100, "Enter the name of the city pictured in this image"),
          Field(2017, "Sublocation", C::kSingleLineBeside, 100,
                "Enter the name of the Sublocation pictured in this image"),
          Field(2018, "Province/State", C::kSingleLineBeside, 100,
                "Enter the name of the province or state pictured in this image")},
         {Field(2019, "Country", C::kSingleLineBeside, 100, "Enter the name of the country pictured in this image"),
          Field(2020, "ISO Country Code", C::kCountryCode, 3,
                "Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image"),
          subjectCode, genre}},
        {"Locations Taken",
         {Field(2023, "Sublocation", C::kSingleLineBeside, 100, "Enter the name of the Sublocation"),
          Field(2024, "City", C::kSingleLineBeside, 100, "Enter the name of the City"),
          Field(2025, "Province or State", C::kSingleLineBeside, 100, "Enter the name of the Province or State")},
         {Field(2026, "Country Name", C::kSingleLineBeside, 100, "Enter the name of the Country"),
          Field(2027, "Country ISO - Code", C::kCountryCode, 3,
                "Enter the 2 or 3 letter ISO 3166 Country Code of the Country"),
          Field(2028, "World Region", C::kSingleLineBeside, 100, "Enter the name of the World Region")}},
        {"Status",
         {Field(2029, "Title/Object Name", C::kSingleLineBeside, 100,
                "Enter a short verbal and human readable name for the image, this may be the file name"),
          Field(2030, "Job ID / Trans Ref", C::kSingleLineBeside, 100,
                "Enter a number or identifier needed for workflow control or tracking"),
          Field(2031, "Instructions", C::kMultiLine, 250,
                "Enter information about embargoes, or other restrictions not covered by the Rights Usage field")},
         {Field(2032, "Edit Status", C::kSingleLineBeside, 100, "Edit Status"),
          Field(2033, "Category", C::kSingleLineBeside, 100, "Category. Limited to 3 7-bit ASCII characters."),
          Field(2034, "Supp Cat 1", C::kSingleLineBeside, 100, "Supplemental category."),
          Field(2035, "Supp Cat 2", C::kSingleLineBeside, 100, "Supplemental category."),
          Field(2036, "Supp Cat 3", C::kSingleLineBeside, 100, "Supplemental category.")}},
        {"Contact Info",
         {Field(2037, "Address", C::kMultiLine, 250, "Enter Address for the person that created this image"),
          Field(2038, "City", C::kSingleLineBeside, 100,
                "Enter the City for the address of the person that created this image"),
          Field(2039, "State/Province", C::kSingleLineBeside, 100,
                "Enter the State for the address of the person that created this image"),
          Field(2040, "Postal Code", C::kSingleLineBeside, 100,
                "Enter the Postal Code for the address of the person that created this image"),
          Field(2041, "Country", C::kSingleLineBeside, 100,
                "Enter the Country name for the address of the person that created this image")},
         {emails,
          Field(2043, "Phone(s)", C::kSingleLineBelow, 250,
                "Enter the work Phone number(s) for the person that created this image, using the international "
                "format, such as + 1 (123) 456789"),
          webUrls}},
        {"Licensing",
         {Field(2045, "Copyright owner", C::kSingleLineBeside, 100,
                "Enter the owner or owners of the copyright in the licensed image"),
          Field(2046, "Image Creator", C::kMultiLine, 250, "Enter details about the creator or creators of this image")},
         {}},
        {"Models, Properties, and Artwork",
         {Field(2047, "Additional Model Info", C::kMultiLine, 250,
                "Enter information like ethnicity or other details about the model(s) in this image"),
          Field(2048, "Model age", C::kSingleLineBeside, 150,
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
        {kMultiLine, {360, 64}}, {kSingleLineBelow, {360, 24}}, {kSingleLineBeside, {220, 24}},
        {kCountryCode, {139, 24}}, {kShortBelow, {50, 24}},
    };
    return sizes;
}

const std::map<int, QSize>& IPTCFieldCatalogue::labelSizeList()
{
    static const std::map<int, QSize> sizes = {
        {kMultiLine, {200, 20}}, {kSingleLineBelow, {200, 20}}, {kSingleLineBeside, {120, 40}},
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
    if (controlId >= 2000 && controlId <= 2048)
        return controlId - 1991;
    return controlId == kPresetNameId ? 7 : -1;
}

bool IPTCFieldCatalogue::isCapitalsOnly(int controlId)
{
    return controlId == kIsoCountryCodeId || controlId == kCountryIsoCodeId;
}

bool IPTCFieldCatalogue::isAsciiOnly(int controlId)
{
    return controlId == kPresetNameId;
}
