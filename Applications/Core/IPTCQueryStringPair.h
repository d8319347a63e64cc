#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One key and value of a query string.
class IPTCQueryStringPair {
public:
    IPTCQueryStringPair(const QVariant& field, const QVariant& value) : m_field(field), m_value(value) { }

    QVariant field() const { return m_field; }
    QVariant value() const { return m_value; }
    // "key=value" with both escaped, or the key alone when there is no value.
    QString URLEncodedStringValueWithEncoding() const;

private:
    QVariant m_field;
    QVariant m_value;
};

// Escapes a query component: ASCII letters and digits, "-", "_", ".", "~",
// "[" and "]" stay; every other byte of the UTF-8 text becomes %XX.
QString escapeQueryComponent(const QString& text);
// The pairs of a value under a key prefix (none: the empty text): maps by
// key, sorted without regard to case, as prefix[key]; lists as prefix[].
QList<IPTCQueryStringPair> queryPairsForKey(const QString& key, const QVariant& value);
// The query string of a parameter collection: its pairs joined with "&".
QString queryStringForParameters(const QVariant& parameters);
