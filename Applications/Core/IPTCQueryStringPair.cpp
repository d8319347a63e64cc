/*
 * Turns a tree of QVariant values into a URL query string. queryPairsForKey walks maps, lists and
 * string sets, building bracketed keys as it descends. It makes one IPTCQueryStringPair per leaf.
 * queryStringForParameters joins the pairs' escaped forms with "&"; for example {"b": 1, "a":
 * ["x", "y"]} gives "a[]=x&a[]=y&b=1".
 */
#include "IPTCQueryStringPair.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

namespace {

QString Description(const QVariant& value)
{
    return value.toString();
}

} // namespace

QString escapeQueryComponent(const QString& text)
{
    // The second argument lists characters left unescaped, so "[", "]" and "." stay; letters,
    // digits, "-", "_", "." and "~" are never escaped by QUrl::toPercentEncoding.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "[]."));
}

QString IPTCQueryStringPair::URLEncodedStringValueWithEncoding() const
{
    // An invalid or null value gives the bare key with no "=".
    if (!m_value.isValid() || m_value.isNull())
        return escapeQueryComponent(Description(m_field));
    return escapeQueryComponent(Description(m_field)) + "=" + escapeQueryComponent(Description(m_value));
}

QList<IPTCQueryStringPair> queryPairsForKey(const QString& key, const QVariant& value)
{
    QList<IPTCQueryStringPair> pairs;
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        QStringList keys = map.keys();
        // QMap keys come in case-sensitive order, and the stable sort keeps that order among keys
        // equal without case, so "A" stays before "a".
        std::stable_sort(keys.begin(), keys.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& nestedKey : keys) {
            const QVariant nested = map.value(nestedKey);
            // Null entries in a map are dropped, so they produce no pair at all.
            if (!nested.isValid() || nested.isNull())
                continue;
            // At the top level the key is used alone; deeper keys nest as prefix[key], for example
            // "a[b][c]".
            pairs += queryPairsForKey(key.isEmpty() ? nestedKey : QString("%1[%2]").arg(key, nestedKey), nested);
        }
    } else if (value.metaType() == QMetaType::fromType<QVariantList>() ||
               value.metaType() == QMetaType::fromType<QStringList>()) {
        for (const QVariant& element : value.toList())
            pairs += queryPairsForKey(QString("%1[]").arg(key), element);
    } else if (value.metaType() == QMetaType::fromType<QSet<QString>>()) {
        // A set's elements share the key with no "[]", in the set's own unfixed order.
        for (const QString& element : value.value<QSet<QString>>())
            pairs += queryPairsForKey(key, element);
    } else {
        pairs.append(IPTCQueryStringPair(key, value));
    }
    return pairs;
}

QString queryStringForParameters(const QVariant& parameters)
{
    QStringList parts;
    for (const IPTCQueryStringPair& pair : queryPairsForKey(QString(), parameters))
        parts << pair.URLEncodedStringValueWithEncoding();
    return parts.join("&");
}
