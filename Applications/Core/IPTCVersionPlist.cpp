/*
 * Scans an XML property list as a stream, counting element depth, to find a key among the top
 * dictionary's entries and return the string element that follows it.
 */
#include "IPTCVersionPlist.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

QString IPTCVersionPlist::stringForKey(const QString& path, const QString& key)
{
    if (!QFileInfo(path).isFile())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool keyFound = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // plist > dict > key/value: only the top dictionary's entries.
            if (depth != 3)
                continue;
            if (xml.name() == u"key") {
                keyFound = xml.readElementText() == key;
                // readElementText consumes the key's end element, so the depth is lowered here
                // instead of in the EndElement branch.
                --depth;
            } else if (keyFound) {
                if (xml.name() == u"string")
                    return xml.readElementText();
                // Each key resets keyFound, so only the element right after the matching key
                // decides; a non-string value such as an integer gives the null text.
                return QString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return QString();
}
