#include "IPTCFileName.h"

#include <unistd.h>

#include <cstdlib>

#include <QDir>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscapedByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// Length of the valid UTF-8 sequence at i, or 0.
int ValidSequence(const unsigned char* b, qsizetype n, qsizetype i, char32_t& c)
{
    const unsigned char lead = b[i];
    int extra;
    char32_t min;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, min = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, min = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, min = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + extra >= n)
        return 0;
    for (int k = 1; k <= extra; ++k) {
        if ((b[i + k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b[i + k] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return extra + 1;
}

} // namespace

QString IPTCFileName::decode(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString name;
    name.reserve(n);
    for (qsizetype i = 0; i < n;) {
        char32_t c = 0;
        const int length = ValidSequence(b, n, i, c);
        if (length == 0) {
            name += QChar(char16_t(kEscapeBase + b[i]));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&c, 1);
        i += length;
    }
    return name;
}

QByteArray IPTCFileName::encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    QString run;
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (IsEscapedByte(c.unicode()) && !(i > 0 && name[i - 1].isHighSurrogate())) {
            flush();
            bytes += char(c.unicode() - kEscapeBase);
        } else {
            run += c;
        }
    }
    flush();
    return bytes;
}

XpString IPTCFileName::toXp(const QString& name)
{
    const QByteArray bytes = encode(name);
    return XpString(bytes.constData(), static_cast<int32_t>(bytes.size()));
}

QString IPTCFileName::fromXp(const XpString& name)
{
    return decode(QByteArray(name.GetBuffer(), name.Length()));
}

bool IPTCFileName::hasRawBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsEscapedByte(name[i].unicode()) && !(i > 0 && name[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

QString IPTCFileName::readable(const QString& name)
{
    QString text = name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsEscapedByte(text[i].unicode()) && !(i > 0 && text[i - 1].isHighSurrogate()))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString IPTCFileName::absolute(const QString& path)
{
    if (path.startsWith('/'))
        return QDir::cleanPath(path);
    char* folder = getcwd(nullptr, 0);
    const QString base = folder ? decode(QByteArray(folder)) : QString("/");
    free(folder);
    return QDir::cleanPath(base + "/" + path);
}
