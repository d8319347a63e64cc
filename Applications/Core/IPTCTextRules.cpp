/*
 * Implements the form's text checks over UTF-16 units: the printable-ASCII and country-code tests,
 * the capitals filter and a cut that never splits a surrogate pair.
 */
#include "IPTCTextRules.h"

#include "IPTCLog.h"

namespace {

bool IsAsciiLetter(QChar c)
{
    // Compares code units directly, so letters outside A to Z and a to z, accented ones included,
    // do not count.
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace

bool IPTCTextRules::isAsciiPrintable(const QString& text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || unit > 0x7E) {
            IPTCLog(lcForm(), QString::asprintf("%s:0x%02x is not ascii or printable",
                                                "+[IPTCTextField isAsciiPrintable:]", unsigned(unit)));
            return false;
        }
    }
    return true;
}

QString IPTCTextRules::leadingLettersInCapitals(const QString& text)
{
    qsizetype n = 0;
    // Stops at the first unit that is not a letter: "ab1cd" gives "AB", and "1ab" gives the empty
    // text.
    while (n < text.size() && IsAsciiLetter(text[n]))
        ++n;
    // ASCII letters only: upper-casing them cannot leave A to Z, whatever
    // the user's language.
    return text.left(n).toUpper();
}

QString IPTCTextRules::truncated(const QString& text, int maxLength)
{
    if (maxLength <= 0 || text.size() <= maxLength)
        return text;
    qsizetype keep = maxLength;
    // Both indexes are in range because the text is longer than maxLength; maxLength 3 on "ab"
    // followed by a pair finds the high surrogate at index 2 and keeps only "ab".
    if (text[keep - 1].isHighSurrogate() && text[keep].isLowSurrogate())
        --keep;
    return text.left(keep);
}

bool IPTCTextRules::isCountryCodeCandidate(const QString& text)
{
    // The empty text passes, having no units to refuse.
    if (text.size() > 3)
        return false;
    for (const QChar c : text) {
        if (!IsAsciiLetter(c))
            return false;
    }
    return true;
}
