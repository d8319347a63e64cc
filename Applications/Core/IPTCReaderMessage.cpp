/*
 * Encodes and decodes the frames exchanged with the reader helper: request, answer, apply and
 * outcome payloads, each told apart by its first byte. Every number is little-endian, and every
 * text is a 32-bit byte length followed by UTF-8. Decoders read through Cursor, which fails rather
 * than reading past the payload. They reject any tag, count, field id or flag out of range, and
 * most also reject trailing bytes. takeFrame cuts whole frames off a byte stream before a payload
 * is decoded.
 */
#include "IPTCReaderMessage.h"

#include "IPTCFieldId.h"
#include "IPTCFileName.h"

namespace {

// The first byte of each payload; decodeRequest accepts both 'R' and 'M'.
constexpr char kRequestTag = 'R';
constexpr char kContentTag = 'M';
constexpr char kAnswerTag = 'A';
constexpr char kApplyTag = 'W';
constexpr char kOutcomeTag = 'O';
// Sent in place of a field count to mean every field, so no id list follows.
constexpr quint16 kAllFields = 0xFFFF;
// Twice the number of field ids; decoders refuse any entry count above it.
constexpr int kMaxTexts = 2 * (IPTCFieldId::kLast - IPTCFieldId::kFirst + 1);
// Items of one field's list; the frame's size bounds their bytes.
constexpr int kMaxItems = 65535;

// Low byte first: 0x1234 is written as 0x34 then 0x12.
void PutU16(QByteArray& out, quint16 v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void PutU32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

// Low 32 bits first, then the high 32, which keeps the whole value little-endian.
void PutU64(QByteArray& out, quint64 v)
{
    PutU32(out, quint32(v & 0xFFFFFFFF));
    PutU32(out, quint32(v >> 32));
}

// The length counts UTF-8 bytes, not QChars, so "é" is stored with length 2.
void PutText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    PutU32(out, quint32(utf8.size()));
    out += utf8;
}

// The prefix counts only the payload, so a 3-byte payload makes a 7-byte frame.
QByteArray Frame(const QByteArray& payload)
{
    QByteArray out;
    PutU32(out, quint32(payload.size()));
    return out + payload;
}

// A bounded reader over a payload: every read says whether it fit.
class Cursor {
public:
    // Holds a reference, so the payload must outlive the cursor.
    explicit Cursor(const QByteArray& data) : m_data(data) { }

    bool atEnd() const { return m_at == m_data.size(); }
    qsizetype remaining() const { return m_data.size() - m_at; }

    // A failed multi-byte read may already have consumed some bytes; every caller abandons the
    // payload after the first false.
    bool u8(quint8& v)
    {
        if (remaining() < 1)
            return false;
        v = quint8(m_data[m_at++]);
        return true;
    }
    bool u16(quint16& v)
    {
        quint8 a, b;
        if (!u8(a) || !u8(b))
            return false;
        v = quint16(a | b << 8);
        return true;
    }
    bool u32(quint32& v)
    {
        quint16 a, b;
        if (!u16(a) || !u16(b))
            return false;
        v = quint32(a) | quint32(b) << 16;
        return true;
    }
    bool u64(quint64& v)
    {
        quint32 a, b;
        if (!u32(a) || !u32(b))
            return false;
        v = quint64(a) | quint64(b) << 32;
        return true;
    }
    // A short or negative count reads nothing and leaves the position unchanged.
    bool bytes(qsizetype count, QByteArray& out)
    {
        if (count < 0 || remaining() < count)
            return false;
        out = m_data.mid(m_at, count);
        m_at += count;
        return true;
    }
    bool text(QString& out)
    {
        quint32 length;
        QByteArray utf8;
        if (!u32(length) || !bytes(qsizetype(length), utf8))
            return false;
        // QString::fromUtf8 turns invalid UTF-8 into replacement characters rather than failing.
        out = QString::fromUtf8(utf8);
        return true;
    }

private:
    const QByteArray& m_data;
    qsizetype m_at = 0;
};

bool IsFieldId(int id)
{
    return id >= IPTCFieldId::kFirst && id <= IPTCFieldId::kLast;
}

} // namespace

// Layout: tag, a u16 count (or kAllFields) followed by that many u16 ids, then the path. An 'R'
// request's path runs to the payload's end; an 'M' request gives the path a u32 length and puts
// the content bytes after it.
QByteArray IPTCReaderMessage::encodeRequest(const Request& request)
{
    QByteArray payload(1, request.inMemory ? kContentTag : kRequestTag);
    if (request.allFields) {
        PutU16(payload, kAllFields);
    } else {
        PutU16(payload, quint16(request.only.size()));
        for (int id : request.only)
            PutU16(payload, quint16(id));
    }
    if (!request.inMemory)
        return Frame(payload + request.path);
    PutU32(payload, quint32(request.path.size()));
    return Frame(payload + request.path + request.content);
}

bool IPTCReaderMessage::decodeRequest(const QByteArray& payload, Request& request)
{
    Cursor in(payload);
    quint8 tag;
    quint16 count;
    if (!in.u8(tag) || (tag != kRequestTag && tag != kContentTag) || !in.u16(count))
        return false;
    // The request is reset here and filled as decoding goes, so after a false return it may hold a
    // partial request.
    request = Request();
    request.inMemory = tag == kContentTag;
    request.allFields = count == kAllFields;
    if (!request.allFields) {
        if (count > kMaxTexts)
            return false;
        for (quint16 i = 0; i < count; ++i) {
            quint16 id;
            if (!in.u16(id) || !IsFieldId(id))
                return false;
            request.only << id;
        }
    }
    quint32 pathLength = 0;
    // Only an 'M' request carries a path length; for 'R' the path is all the remaining bytes.
    if (request.inMemory && !in.u32(pathLength))
        return false;
    // A path is a non-empty name without NUL bytes.
    if (!in.bytes(request.inMemory ? qsizetype(pathLength) : in.remaining(), request.path) || request.path.isEmpty() ||
        request.path.contains('\0'))
        return false;
    // The content is whatever follows the path, and it may be empty.
    return !request.inMemory || in.bytes(in.remaining(), request.content);
}

// Layout: tag, error code, hasXmp, IIM state, u64 error value, the detail text, then a u16 entry
// count. Each entry is a source byte (0 XMP, 1 IIM, 2 EXIF), a u16 field id, a u16 item count and
// the items.
QByteArray IPTCReaderMessage::encodeAnswer(const IPTCPhotoData& data)
{
    QByteArray payload(1, kAnswerTag);
    payload += char(data.error.code);
    payload += char(data.hasXmp ? 1 : 0);
    // 0 means no IIM, 1 means IIM present, 2 means IIM present but stale.
    payload += char(!data.hasIim ? 0 : data.iimStale ? 2 : 1);
    PutU64(payload, quint64(data.error.value));
    PutText(payload, QString::fromStdString(data.error.detail));
    PutU16(payload, quint16(data.xmp.size() + data.iim.size() + data.exif.size()));
    const IPTCFieldValues* sources[] = {&data.xmp, &data.iim, &data.exif};
    for (int source = 0; source < 3; ++source) {
        for (const auto& [id, items] : *sources[source]) {
            payload += char(source);
            PutU16(payload, quint16(id));
            // The count is clipped to kMaxItems so it fits its u16 without wrapping; any items
            // beyond that are left out.
            const qsizetype count = std::min<qsizetype>(items.size(), kMaxItems);
            PutU16(payload, quint16(count));
            for (qsizetype i = 0; i < count; ++i)
                PutText(payload, items[i]);
        }
    }
    return Frame(payload);
}

bool IPTCReaderMessage::decodeAnswer(const QByteArray& payload, IPTCPhotoData& data)
{
    Cursor in(payload);
    quint8 tag, code, hasXmp, iimState;
    quint64 value;
    QString detail;
    quint16 count;
    // Decoding goes into out, and data is assigned only once the whole payload has checked.
    IPTCPhotoData out;
    if (!in.u8(tag) || tag != kAnswerTag || !in.u8(code) || code > quint8(XpErrorCode::Last) || !in.u8(hasXmp) ||
        hasXmp > 1 || !in.u8(iimState) || iimState > 2 || !in.u64(value) || !in.text(detail) || !in.u16(count) ||
        count > kMaxTexts)
        return false;
    out.error = XpError(XpErrorCode(code), qint64(value), detail.toStdString());
    out.hasXmp = hasXmp;
    out.hasIim = iimState > 0;
    out.iimStale = iimState == 2;
    IPTCFieldValues* sources[] = {&out.xmp, &out.iim, &out.exif};
    for (quint16 i = 0; i < count; ++i) {
        quint8 source;
        quint16 id, items;
        if (!in.u8(source) || source > 2 || !in.u16(id) || !IsFieldId(id) || !in.u16(items))
            return false;
        // operator[] creates the list, so an entry with zero items still puts the field into that
        // source's map with an empty list.
        QStringList& list = (*sources[source])[id];
        if (!list.isEmpty())
            return false; // each field once per source
        for (quint16 item = 0; item < items; ++item) {
            QString text;
            if (!in.text(text))
                return false;
            list << text;
        }
    }
    // Bytes left after the last entry make the whole answer invalid.
    if (!in.atEnd())
        return false;
    data = out;
    return true;
}

namespace {

// The byte form of PutText: a u32 length, then the raw bytes; TakeBytes reads it back.
void PutBytes(QByteArray& out, const QByteArray& bytes)
{
    PutU32(out, quint32(bytes.size()));
    out += bytes;
}

void PutList(QByteArray& out, const QStringList& items)
{
    const qsizetype count = std::min<qsizetype>(items.size(), kMaxItems);
    PutU16(out, quint16(count));
    for (qsizetype i = 0; i < count; ++i)
        PutText(out, items[i]);
}

// Only the u16 bounds the item count, and each text must still fit in what the payload holds.
bool TakeList(Cursor& in, QStringList& items)
{
    quint16 count;
    if (!in.u16(count))
        return false;
    for (quint16 i = 0; i < count; ++i) {
        QString text;
        if (!in.text(text))
            return false;
        items << text;
    }
    return true;
}

bool TakeBytes(Cursor& in, QByteArray& bytes)
{
    quint32 length;
    return in.u32(length) && in.bytes(qsizetype(length), bytes);
}

} // namespace

// Looks only at the tag byte; decodeApply does the full check.
bool IPTCReaderMessage::isApply(const QByteArray& payload)
{
    return payload.startsWith(kApplyTag);
}

// Layout: tag, path bytes with a u32 length, then the lists, dryRun and keepDate flags as one byte
// each (1 for Merge or true). Next comes a u16 count with that many field ids, then a u16 count of
// id and text pairs from the preset.
QByteArray IPTCReaderMessage::encodeApply(const QByteArray& path, const IPTCPhotoWriter::Request& request)
{
    QByteArray payload(1, kApplyTag);
    PutBytes(payload, path);
    payload += char(request.lists == IPTCPhotoWriter::Lists::Merge ? 1 : 0);
    payload += char(request.dryRun ? 1 : 0);
    payload += char(request.keepDate ? 1 : 0);
    PutU16(payload, quint16(request.fields.size()));
    for (int id : request.fields)
        PutU16(payload, quint16(id));
    PutU16(payload, quint16(request.preset.size()));
    for (const auto& [id, text] : request.preset) {
        PutU16(payload, quint16(id));
        PutText(payload, text);
    }
    return Frame(payload);
}

bool IPTCReaderMessage::decodeApply(const QByteArray& payload, QByteArray& path, IPTCPhotoWriter::Request& request)
{
    Cursor in(payload);
    quint8 tag, lists, dryRun, keepDate;
    quint16 fields, texts;
    IPTCPhotoWriter::Request out;
    // path is written before the later checks, so it may be set even when decoding fails; request
    // is assigned only at the end.
    if (!in.u8(tag) || tag != kApplyTag || !TakeBytes(in, path) || path.isEmpty() || path.contains('\0') ||
        !in.u8(lists) || lists > 1 || !in.u8(dryRun) || dryRun > 1 || !in.u8(keepDate) || keepDate > 1 ||
        !in.u16(fields) || fields > kMaxTexts)
        return false;
    out.lists = lists ? IPTCPhotoWriter::Lists::Merge : IPTCPhotoWriter::Lists::Replace;
    out.dryRun = dryRun;
    out.keepDate = keepDate;
    for (quint16 i = 0; i < fields; ++i) {
        quint16 id;
        if (!in.u16(id) || !IsFieldId(id))
            return false;
        out.fields << id;
    }
    if (!in.u16(texts) || texts > kMaxTexts)
        return false;
    for (quint16 i = 0; i < texts; ++i) {
        quint16 id;
        QString text;
        if (!in.u16(id) || !IsFieldId(id) || !in.text(text))
            return false;
        // A repeated id keeps the last text sent for it.
        out.preset[id] = text;
    }
    if (!in.atEnd())
        return false;
    request = out;
    return true;
}

// Layout: tag, status, cause text, the written file's name bytes, a u16 change count, then for
// each change its id and its before and after lists. The outcome's path is not part of the
// message.
QByteArray IPTCReaderMessage::encodeOutcome(const IPTCPhotoWriter::Outcome& outcome)
{
    QByteArray payload(1, kOutcomeTag);
    payload += char(outcome.status);
    PutText(payload, outcome.cause);
    PutBytes(payload, IPTCFileName::encode(outcome.written));
    PutU16(payload, quint16(outcome.changes.size()));
    for (const IPTCPhotoWriter::Change& change : outcome.changes) {
        PutU16(payload, quint16(change.id));
        PutList(payload, change.before);
        PutList(payload, change.after);
    }
    return Frame(payload);
}

bool IPTCReaderMessage::decodeOutcome(const QByteArray& payload, IPTCPhotoWriter::Outcome& outcome)
{
    Cursor in(payload);
    quint8 tag, status;
    quint16 changes;
    QByteArray written;
    IPTCPhotoWriter::Outcome out;
    // The status must be at most Skipped; unlike a request's path, the written name may be empty,
    // but it may not hold NUL bytes.
    if (!in.u8(tag) || tag != kOutcomeTag || !in.u8(status) || status > quint8(IPTCPhotoWriter::Status::Skipped) ||
        !in.text(out.cause) || !TakeBytes(in, written) || written.contains('\0') || !in.u16(changes) ||
        changes > kMaxTexts)
        return false;
    out.status = IPTCPhotoWriter::Status(status);
    out.written = IPTCFileName::decode(written);
    for (quint16 i = 0; i < changes; ++i) {
        IPTCPhotoWriter::Change change;
        quint16 id;
        if (!in.u16(id) || !IsFieldId(id) || !TakeList(in, change.before) || !TakeList(in, change.after))
            return false;
        change.id = id;
        out.changes << change;
    }
    if (!in.atEnd())
        return false;
    outcome = out;
    return true;
}

// Returns 0 until the four length bytes and the whole body have arrived. For example, "05 00 00
// 00" followed by three bytes waits, and two more bytes yield a 5-byte payload and an emptied
// buffer.
int IPTCReaderMessage::takeFrame(QByteArray& buffer, QByteArray& payload)
{
    if (buffer.size() < 4)
        return 0;
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length |= quint32(quint8(buffer[i])) << (8 * i);
    // The length is checked before the body is waited for, so a length over 4 MiB fails at once
    // instead of buffering without end.
    if (length > kMaxFrameBytes)
        return -1;
    if (buffer.size() - 4 < qsizetype(length))
        return 0;
    payload = buffer.mid(4, qsizetype(length));
    buffer.remove(0, 4 + qsizetype(length));
    return 1;
}
