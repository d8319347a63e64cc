/*
 * Converts between QString and XpString with UTF-8 as the byte form; bytes that are not valid
 * UTF-8 come back as Latin-1, one character per byte.
 */
#include "IPTCStringConversion.h"

#include <QStringDecoder>

XpString XpStringFromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return XpString(bytes.constData(), static_cast<int32_t>(bytes.size()));
}

QString QStringFromXpString(const XpString& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = decoder.decode(QByteArrayView(text.GetBuffer(), text.Length()));
    if (decoder.hasError())
        return QString::fromLatin1(text.GetBuffer(), text.Length());
    return result;
}
