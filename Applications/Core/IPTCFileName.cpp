/*
 * Converts file names between raw bytes and QString so that names which are not valid UTF-8 come
 * back as the same bytes. decode keeps valid UTF-8 as text and turns each rejected byte b into the
 * code unit U+DC00 + b; encode and readable recognise those code units when they are not paired
 * with a high surrogate. toXp and fromXp apply the same conversions to XpString. absolute and
 * fromQtPath build paths with getcwd and opendir/readdir, so escaped names never pass through Qt's
 * file classes.
 */
#include "IPTCFileName.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <QDir>
#include <QFile>

#include "XpUtf8.h"

namespace {

// A rejected byte b is held as kEscapeBase + b; for example, a lone 0xE9 becomes U+DCE9.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscapedByte(char16_t c)
{
    // This range covers the escapes of bytes 0x80 to 0xFF only, so encode restores only those
    // bytes.
    return c >= 0xDC80 && c <= 0xDCFF;
}

} // namespace

QString IPTCFileName::decode(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // Most names are UTF-8 throughout: one conversion then.
    size_t valid = 0;
    // The loop moves valid past each whole sequence that XpNextUtf8 accepts and stops at the first
    // one it rejects; if valid reaches n, every byte was accepted and a single conversion is
    // enough.
    for (uint32_t c = 0; valid < size_t(n) && XpNextUtf8(b, size_t(n), valid, c);) { }
    if (valid == size_t(n))
        return QString::fromUtf8(bytes);
    QString name;
    name.reserve(n);
    for (size_t i = 0; i < size_t(n);) {
        uint32_t c = 0;
        // A byte that does not begin an accepted sequence is escaped on its own, and decoding
        // resumes at the next byte, so one bad byte does not swallow the characters after it.
        if (!XpNextUtf8(b, size_t(n), i, c)) {
            name += QChar(char16_t(kEscapeBase + b[i]));
            ++i;
            continue;
        }
        const char32_t scalar = c;
        // fromUcs4 gives a surrogate pair for scalars above U+FFFF, which is why encode must look
        // at the preceding code unit.
        name += QString::fromUcs4(&scalar, 1);
    }
    return name;
}

QByteArray IPTCFileName::encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    QString run;
    // Ordinary text is gathered into runs and converted a run at a time, so both halves of a
    // surrogate pair reach toUtf8 together.
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A low surrogate directly after a high one is half of a real character, not an escape:
        // U+10080 is D800 DC80, and it must stay text.
        if (IsEscapedByte(c.unicode()) && !(i > 0 && name[i - 1].isHighSurrogate())) {
            flush();
            // U+DCE9 minus 0xDC00 gives the byte 0xE9 back.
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
    // getcwd with a null buffer allocates one, which free releases; if it fails, "/" is used as
    // the base.
    char* folder = getcwd(nullptr, 0);
    // The folder is decoded, not taken as UTF-8, so a working folder with raw bytes keeps them.
    const QString base = folder ? decode(QByteArray(folder)) : QString("/");
    free(folder);
    return QDir::cleanPath(base + "/" + path);
}

QString IPTCFileName::fromQtPath(const QString& path)
{
    // Relative paths and paths without U+FFFD are returned unchanged.
    if (!path.contains(QChar::ReplacementCharacter) || !path.startsWith('/'))
        return path;
    const QStringList parts = path.split('/');
    QString resolved;
    // Index 0 is the empty text before the leading slash.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString part = parts[i];
        if (part.contains(QChar::ReplacementCharacter)) {
            QString match;
            int matches = 0;
            // The folder resolved so far (the root for the first part) is encoded back to its
            // bytes so that opendir finds the real folder.
            for (const QByteArray& entry : entries(encode(resolved.isEmpty() ? QString("/") : resolved))) {
                // decodeName renders the entry the way Qt showed it in the dialog, so an equal
                // result means this entry could be the part.
                if (QFile::decodeName(entry) == part) {
                    match = decode(entry);
                    ++matches;
                }
            }
            if (matches == 1)
                part = match;
        }
        resolved += "/" + part;
    }
    return resolved;
}

QList<QByteArray> IPTCFileName::entries(const QByteArray& folder)
{
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    return names;
}
