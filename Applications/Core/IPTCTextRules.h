#pragma once

#include <QString>

// The input rules of the form's fields: functions of their arguments,
// without state (isAsciiPrintable also writes one log line when it refuses).
// Lengths are UTF-16 code units, QString's own.
class IPTCTextRules {
public:
    // True when every unit is printable US-ASCII (0x20 to 0x7E); the empty
    // text passes. The first failing unit is logged.
    static bool isAsciiPrintable(const QString& text);

    // The capitals rule: the leading ASCII letters, upper-cased; everything
    // from the first other unit on is dropped.
    static QString leadingLettersInCapitals(const QString& text);

    // The first maxLength units, one fewer when the cut would split a
    // surrogate pair. A maxLength of 0 or less leaves the text whole.
    static QString truncated(const QString& text, int maxLength);

    // Up to three ASCII letters: what the country code fields keep when a
    // file is loaded.
    static bool isCountryCodeCandidate(const QString& text);
};
