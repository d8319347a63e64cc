/*
 * Builds the country picker's rows from one fixed table, in which each row pairs an English name
 * (UTF-8) with an ISO 3166-1 alpha-3 code, and row 0 is "(none)" with an empty code. The
 * untranslated lists and maps are built once, on first call, and cached. namesAndCodes renames
 * each country for a non-English locale: it maps the row's alpha-3 code to the alpha-2 code that
 * ICU uses, asks ICU for the region's name in that language, and then sorts every row after the
 * first by that locale's collation.
 */
#include "IPTCCountryTable.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

namespace {

// Only row 0 is marked for Qt translation; the other names stay as written here and are localized
// through ICU instead. Each index in this table is also the index in countries() and
// displayNames().
constexpr IPTCCountryTable::Country kCountries[] = {
    {QT_TRANSLATE_NOOP("IPTCCountryTable", "(none)"), ""},
    {"Afghanistan", "AFG"},
    {"Åland Islands", "ALA"},
    {"Albania", "ALB"},
    {"Algeria", "DZA"},
    {"American Samoa", "ASM"},
    {"Andorra", "AND"},
    {"Angola", "AGO"},
    {"Anguilla", "AIA"},
    {"Antarctica", "ATA"},
    {"Antigua and Barbuda", "ATG"},
    {"Argentina", "ARG"},
    {"Armenia", "ARM"},
    {"Aruba", "ABW"},
    {"Australia", "AUS"},
    {"Austria", "AUT"},
    {"Azerbaijan", "AZE"},
    {"Bahamas (the)", "BHS"},
    {"Bahrain", "BHR"},
    {"Bangladesh", "BGD"},
    {"Barbados", "BRB"},
    {"Belarus", "BLR"},
    {"Belgium", "BEL"},
    {"Belize", "BLZ"},
    {"Benin", "BEN"},
    {"Bermuda", "BMU"},
    {"Bhutan", "BTN"},
    {"Bolivia (Plurinational State of)", "BOL"},
    {"Bonaire, Sint Eustatius and Saba", "BES"},
    {"Bosnia and Herzegovina", "BIH"},
    {"Botswana", "BWA"},
    {"Bouvet Island", "BVT"},
    {"Brazil", "BRA"},
    {"British Indian Ocean Territory (the)", "IOT"},
    {"Brunei Darussalam", "BRN"},
    {"Bulgaria", "BGR"},
    {"Burkina Faso", "BFA"},
    {"Burundi", "BDI"},
    {"Cabo Verde", "CPV"},
    {"Cambodia", "KHM"},
    {"Cameroon", "CMR"},
    {"Canada", "CAN"},
    {"Cayman Islands (the)", "CYM"},
    {"Central African Republic (the)", "CAF"},
    {"Chad", "TCD"},
    {"Chile", "CHL"},
    {"China", "CHN"},
    {"Christmas Island", "CXR"},
    {"Cocos (Keeling) Islands (the)", "CCK"},
    {"Colombia", "COL"},
    {"Comoros (the)", "COM"},
    {"Congo (the Democratic Republic of the)", "COD"},
    {"Congo (the)", "COG"},
    {"Cook Islands (the)", "COK"},
    {"Costa Rica", "CRI"},
    {"Côte d'Ivoire", "CIV"},
    {"Croatia", "HRV"},
    {"Cuba", "CUB"},
    {"Curaçao", "CUW"},
    {"Cyprus", "CYP"},
    {"Czechia", "CZE"},
    {"Denmark", "DNK"},
    {"Djibouti", "DJI"},
    {"Dominica", "DMA"},
    {"Dominican Republic (the)", "DOM"},
    {"Ecuador", "ECU"},
    {"Egypt", "EGY"},
    {"El Salvador", "SLV"},
    {"Equatorial Guinea", "GNQ"},
    {"Eritrea", "ERI"},
    {"Estonia", "EST"},
    {"Ethiopia", "ETH"},
    {"Falkland Islands (the) [Malvinas]", "FLK"},
    {"Faroe Islands (the)", "FRO"},
    {"Fiji", "FJI"},
    {"Finland", "FIN"},
    {"France", "FRA"},
    {"French Guiana", "GUF"},
    {"French Polynesia", "PYF"},
    {"French Southern Territories (the)", "ATF"},
    {"Gabon", "GAB"},
    {"Gambia (the)", "GMB"},
    {"Georgia", "GEO"},
    {"Germany", "DEU"},
    {"Ghana", "GHA"},
    {"Gibraltar", "GIB"},
    {"Greece", "GRC"},
    {"Greenland", "GRL"},
    {"Grenada", "GRD"},
    {"Guadeloupe", "GLP"},
    {"Guam", "GUM"},
    {"Guatemala", "GTM"},
    {"Guernsey", "GGY"},
    {"Guinea", "GIN"},
    {"Guinea-Bissau", "GNB"},
    {"Guyana", "GUY"},
    {"Haiti", "HTI"},
    {"Heard Island and McDonald Islands", "HMD"},
    {"Holy See (the)", "VAT"},
    {"Honduras", "HND"},
    {"Hong Kong", "HKG"},
    {"Hungary", "HUN"},
    {"Iceland", "ISL"},
    {"India", "IND"},
    {"Indonesia", "IDN"},
    {"Iran (Islamic Republic of)", "IRN"},
    {"Iraq", "IRQ"},
    {"Ireland", "IRL"},
    {"Isle of Man", "IMN"},
    {"Israel", "ISR"},
    {"Italy", "ITA"},
    {"Jamaica", "JAM"},
    {"Japan", "JPN"},
    {"Jersey", "JEY"},
    {"Jordan", "JOR"},
    {"Kazakhstan", "KAZ"},
    {"Kenya", "KEN"},
    {"Kiribati", "KIR"},
    {"Korea (the Democratic People's Republic of)", "PRK"},
    {"Korea (the Republic of)", "KOR"},
    {"Kuwait", "KWT"},
    {"Kyrgyzstan", "KGZ"},
    {"Lao People's Democratic Republic (the)", "LAO"},
    {"Latvia", "LVA"},
    {"Lebanon", "LBN"},
    {"Lesotho", "LSO"},
    {"Liberia", "LBR"},
    {"Libya", "LBY"},
    {"Liechtenstein", "LIE"},
    {"Lithuania", "LTU"},
    {"Luxembourg", "LUX"},
    {"Macao", "MAC"},
    {"Macedonia (the former Yugoslav Republic of)", "MKD"},
    {"Madagascar", "MDG"},
    {"Malawi", "MWI"},
    {"Malaysia", "MYS"},
    {"Maldives", "MDV"},
    {"Mali", "MLI"},
    {"Malta", "MLT"},
    {"Marshall Islands (the)", "MHL"},
    {"Martinique", "MTQ"},
    {"Mauritania", "MRT"},
    {"Mauritius", "MUS"},
    {"Mayotte", "MYT"},
    {"Mexico", "MEX"},
    {"Micronesia (Federated States of)", "FSM"},
    {"Moldova (the Republic of)", "MDA"},
    {"Monaco", "MCO"},
    {"Mongolia", "MNG"},
    {"Montenegro", "MNE"},
    {"Montserrat", "MSR"},
    {"Morocco", "MAR"},
    {"Mozambique", "MOZ"},
    {"Myanmar", "MMR"},
    {"Namibia", "NAM"},
    {"Nauru", "NRU"},
    {"Nepal", "NPL"},
    {"Netherlands (the)", "NLD"},
    {"New Caledonia", "NCL"},
    {"New Zealand", "NZL"},
    {"Nicaragua", "NIC"},
    {"Niger (the)", "NER"},
    {"Nigeria", "NGA"},
    {"Niue", "NIU"},
    {"Norfolk Island", "NFK"},
    {"Northern Mariana Islands (the)", "MNP"},
    {"Norway", "NOR"},
    {"Oman", "OMN"},
    {"Pakistan", "PAK"},
    {"Palau", "PLW"},
    {"Palestine, State of", "PSE"},
    {"Panama", "PAN"},
    {"Papua New Guinea", "PNG"},
    {"Paraguay", "PRY"},
    {"Peru", "PER"},
    {"Philippines (the)", "PHL"},
    {"Pitcairn", "PCN"},
    {"Poland", "POL"},
    {"Portugal", "PRT"},
    {"Puerto Rico", "PRI"},
    {"Qatar", "QAT"},
    {"Réunion", "REU"},
    {"Romania", "ROU"},
    {"Russian Federation (the)", "RUS"},
    {"Rwanda", "RWA"},
    {"Saint Barthélemy", "BLM"},
    {"Saint Helena, Ascension and Tristan da Cunha", "SHN"},
    {"Saint Kitts and Nevis", "KNA"},
    {"Saint Lucia", "LCA"},
    {"Saint Martin (French part)", "MAF"},
    {"Saint Pierre and Miquelon", "SPM"},
    {"Saint Vincent and the Grenadines", "VCT"},
    {"Samoa", "WSM"},
    {"San Marino", "SMR"},
    {"Sao Tome and Principe", "STP"},
    {"Saudi Arabia", "SAU"},
    {"Senegal", "SEN"},
    {"Serbia", "SRB"},
    {"Seychelles", "SYC"},
    {"Sierra Leone", "SLE"},
    {"Singapore", "SGP"},
    {"Sint Maarten (Dutch part)", "SXM"},
    {"Slovakia", "SVK"},
    {"Slovenia", "SVN"},
    {"Solomon Islands", "SLB"},
    {"Somalia", "SOM"},
    {"South Africa", "ZAF"},
    {"South Georgia and the South Sandwich Islands", "SGS"},
    {"South Sudan", "SSD"},
    {"Spain", "ESP"},
    {"Sri Lanka", "LKA"},
    {"Sudan (the)", "SDN"},
    {"Suriname", "SUR"},
    {"Svalbard and Jan Mayen", "SJM"},
    {"Swaziland", "SWZ"},
    {"Sweden", "SWE"},
    {"Switzerland", "CHE"},
    {"Syrian Arab Republic", "SYR"},
    {"Taiwan (Province of China)", "TWN"},
    {"Tajikistan", "TJK"},
    {"Tanzania, United Republic of", "TZA"},
    {"Thailand", "THA"},
    {"Timor-Leste", "TLS"},
    {"Togo", "TGO"},
    {"Tokelau", "TKL"},
    {"Tonga", "TON"},
    {"Trinidad and Tobago", "TTO"},
    {"Tunisia", "TUN"},
    {"Turkey", "TUR"},
    {"Turkmenistan", "TKM"},
    {"Turks and Caicos Islands (the)", "TCA"},
    {"Tuvalu", "TUV"},
    {"Uganda", "UGA"},
    {"Ukraine", "UKR"},
    {"United Arab Emirates (the)", "ARE"},
    {"United Kingdom of Great Britain and Northern Ireland (the)", "GBR"},
    {"United States Minor Outlying Islands (the)", "UMI"},
    {"United States of America (the)", "USA"},
    {"Uruguay", "URY"},
    {"Uzbekistan", "UZB"},
    {"Vanuatu", "VUT"},
    {"Venezuela (Bolivarian Republic of)", "VEN"},
    {"Viet Nam", "VNM"},
    {"Virgin Islands (British)", "VGB"},
    {"Virgin Islands (U.S.)", "VIR"},
    {"Wallis and Futuna", "WLF"},
    {"Western Sahara*", "ESH"},
    {"Yemen", "YEM"},
    {"Zambia", "ZMB"},
    {"Zimbabwe", "ZWE"},
};

} // namespace

const std::vector<IPTCCountryTable::Country>& IPTCCountryTable::countries()
{
    // Copied from the array once, on first use. A function-local static is initialized once even
    // under concurrent calls, and the returned reference lives until the program exits.
    static const std::vector<Country> list(std::begin(kCountries), std::end(kCountries));
    return list;
}

const std::vector<XpString>& IPTCCountryTable::displayNames()
{
    // These are the table's own English names, with "(none)" left untranslated, and each index
    // matches the same row in countries().
    static const std::vector<XpString> names = [] {
        std::vector<XpString> result;
        for (const Country& country : kCountries)
            result.emplace_back(country.name);
        return result;
    }();
    return names;
}

const std::map<XpString, XpString>& IPTCCountryTable::codeByName()
{
    // "(none)" maps to the empty code. emplace leaves an existing key in place, so if a name were
    // repeated, the first row's code would win.
    static const std::map<XpString, XpString> codes = [] {
        std::map<XpString, XpString> result;
        for (const Country& country : kCountries)
            result.emplace(XpString(country.name), XpString(country.code));
        return result;
    }();
    return codes;
}

namespace {

// ISO 3166 alpha-3 codes to the alpha-2 codes that the locale data uses.
const QHash<QString, QString>& Alpha2ByAlpha3()
{
    // uloc_getISOCountries returns a null-terminated array of two-letter region codes. For each
    // one, a locale with an empty language and that region gives the region's three-letter code,
    // which becomes the key, so lookups go from alpha-3 to alpha-2. The map is built once.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> result;
        for (const char* const* code = uloc_getISOCountries(); *code; ++code) {
            const icu::Locale region("", *code);
            result.insert(QString::fromLatin1(region.getISO3Country()), QString::fromLatin1(*code));
        }
        return result;
    }();
    return map;
}

QString RegionName(const QString& alpha2, const icu::Locale& language)
{
    // getDisplayCountry writes the region's name, in the given language, into name. For example,
    // "DE" with a German locale gives "Deutschland". UnicodeString holds UTF-16, so its buffer can
    // be read as QChar without conversion.
    icu::UnicodeString name;
    icu::Locale("", alpha2.toLatin1().constData()).getDisplayCountry(language, name);
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

} // namespace

QList<QPair<QString, QString>> IPTCCountryTable::namesAndCodes(const QLocale& locale)
{
    QList<QPair<QString, QString>> rows;
    // The C locale counts as English. Both keep the table's names and its order untouched.
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    // Only the language part of the locale name is passed to ICU. For example, "de_CH" becomes
    // "de", so the names come from that language's data and not from a regional variant.
    const icu::Locale language(locale.name().section('_', 0, 0).toLatin1().constData());
    for (const Country& country : countries()) {
        const QString code = QString::fromLatin1(country.code);
        QString name = QString::fromUtf8(country.name);
        // The empty code occurs only on row 0. Its label is translated under the same context that
        // the QT_TRANSLATE_NOOP marker used, and if no translation exists, the source text comes
        // back.
        if (code.isEmpty()) {
            name = QCoreApplication::translate("IPTCCountryTable", country.name);
        } else if (!english) {
            // If a code has no alpha-2 counterpart, alpha2 stays empty, localized stays empty, and
            // the English name is kept.
            const QString alpha2 = Alpha2ByAlpha3().value(code);
            const QString localized = alpha2.isEmpty() ? QString() : RegionName(alpha2, language);
            // The locale data answers with the code itself when it has no name.
            if (!localized.isEmpty() && localized != alpha2)
                name = localized;
        }
        // The code column is always the table's alpha-3 code, whatever language the name is in.
        rows.append({name, code});
    }
    if (!english) {
        QCollator collator(locale);
        // Sorting starts at row 1, so "(none)" stays on top. stable_sort keeps the table's order
        // for names that the collator finds equal.
        std::stable_sort(rows.begin() + 1, rows.end(),
                         [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    }
    return rows;
}
