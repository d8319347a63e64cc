#pragma once

#include <QLocale>
#include <QPair>
#include <QString>

#include <map>
#include <vector>

#include "XpStringT.h"

// The countries of the code picker: a display list of names and a map from
// name to its ISO 3166-1 alpha-3 code. Row 0 is "(none)" with the empty code.
class IPTCCountryTable {
public:
    struct Country {
        const char* name; // UTF-8
        const char* code;
    };

    static const std::vector<XpString>& displayNames();
    static const std::map<XpString, XpString>& codeByName();
    static const std::vector<Country>& countries();

    // The picker's rows for a language: "(none)" first, then each country
    // by its name in that language (the common names of the Unicode
    // locale data), sorted as that language sorts. English keeps the
    // table's own names and order.
    static QList<QPair<QString, QString>> namesAndCodes(const QLocale& locale);
};
