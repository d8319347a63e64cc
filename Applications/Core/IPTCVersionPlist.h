#pragma once

#include <QString>

// Reads one string of an XML property list such as Version.plist.
class IPTCVersionPlist {
public:
    // The string under the key in the top dictionary; a null text when the
    // file, the key or a string value is missing.
    static QString stringForKey(const QString& path, const QString& key);
};
