#pragma once

// The property-type codes of the XMP layer: each names one XMP property
// (see the table in XMPMetaWrapper.cpp). Code 8 is not used.
namespace XMPPropertyType {

enum : int {
    kSoftwareAgent = 0,
    kRating = 1,
    kCreateDate = 2,
    kGPSVersionID = 3,
    kGPSMapDatum = 4,
    kGPSLatitude = 5,
    kGPSLongitude = 6,
    kPresetName = 7,
    kDescription = 9,
    kCaptionWriter = 10,
    kHeadline = 11,
    kKeywords = 12,
    kPersonInImage = 13,
    kOrganisationInImageName = 14,
    kOrganisationInImageCode = 15,
    kSceneCode = 16,
    kCreator = 17,
    kCreatorJobTitle = 18,
    kCopyrightNotice = 19,
    kCreditLine = 20,
    kSource = 21,
    kWebStatement = 22,
    kUsageTerms = 23,
    kEvent = 24,
    kCity = 25,
    kSublocation = 26,
    kProvinceState = 27,
    kCountry = 28,
    kCountryCode = 29,
    kSubjectCode = 30,
    kIntellectualGenre = 31,
    kLocationCreatedSublocation = 32,
    kLocationCreatedCity = 33,
    kLocationCreatedProvinceState = 34,
    kLocationCreatedCountryName = 35,
    kLocationCreatedCountryCode = 36,
    kLocationCreatedWorldRegion = 37,
    kTitle = 38,
    kJobId = 39,
    kInstructions = 40,
    kEditStatus = 41,
    kCategory = 42,
    kSupplementalCategory1 = 43,
    kSupplementalCategory2 = 44,
    kSupplementalCategory3 = 45,
    kContactAddress = 46,
    kContactCity = 47,
    kContactRegion = 48,
    kContactPostalCode = 49,
    kContactCountry = 50,
    kContactEmail = 51,
    kContactPhone = 52,
    kContactWebsite = 53,
    kCopyrightOwnerName = 54,
    kImageCreatorName = 55,
    kAdditionalModelInfo = 56,
    kModelAge = 57,

    kMax = kModelAge,
    // Not a property: the code of a field that has none.
    kNone = -1,
};

// How a property holds its value: one text, a language alternative (its
// x-default item), an unordered bag or an ordered seq of texts (shown
// joined by ", "), one numbered item of a bag, or one field of a struct.
enum class Shape { None, Text, LangAlt, Bag, Seq, BagItem, StructField };

constexpr bool IsSupplementalCategory(int type)
{
    return type >= kSupplementalCategory1 && type <= kSupplementalCategory3;
}

} // namespace XMPPropertyType
