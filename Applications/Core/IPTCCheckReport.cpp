/*
 * Turns photo check results into reports: a compact one-line JSON object for a single photo, an
 * indented JSON document that names the preset and lists every photo, or CSV with one row per
 * field. PhotoObject builds the per-photo JSON shape shared by both JSON forms, and CsvField
 * quotes CSV values.
 */
#include "IPTCCheckReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "IPTCFieldCatalogue.h"
#include "IPTCStringConversion.h"

namespace {

QJsonObject PhotoObject(const IPTCPhotoCheck::PhotoResult& result)
{
    QJsonObject fields;
    for (const IPTCPhotoCheck::FieldResult& field : result.fields) {
        QJsonObject entry{
            {"status", IPTCPhotoCheck::text(field.status)}, {"preset", field.preset}, {"photo", field.photo}};
        if (!field.source.isEmpty())
            entry.insert("source", field.source);
        // The other value is written only together with a non-empty otherSource, so an empty
        // otherSource drops both keys.
        if (!field.otherSource.isEmpty()) {
            entry.insert("other", field.other);
            entry.insert("otherSource", field.otherSource);
        }
        // Field ids become object keys as decimal strings, so id 5 gives the key "5".
        fields.insert(QString::number(field.id), entry);
    }
    QJsonObject photo{{"path", result.path}, {"status", IPTCPhotoCheck::text(result.status)}, {"fields", fields}};
    if (!result.cause.isEmpty())
        photo.insert("cause", result.cause);
    return photo;
}

QString CsvField(const QString& text)
{
    // A value is quoted only when it holds a quote, comma, CR or LF, or when it starts or ends
    // with a space. Quotes inside are doubled, so say "hi" becomes "say ""hi""".
    if (!text.contains(QRegularExpression("[\",\r\n]")) && !text.startsWith(' ') && !text.endsWith(' '))
        return text;
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

} // namespace

QString IPTCCheckReport::jsonPhoto(const IPTCPhotoCheck::PhotoResult& result)
{
    return QString::fromUtf8(QJsonDocument(PhotoObject(result)).toJson(QJsonDocument::Compact));
}

QByteArray IPTCCheckReport::json(const QString& preset, const QList<IPTCPhotoCheck::PhotoResult>& results)
{
    QJsonArray photos;
    for (const IPTCPhotoCheck::PhotoResult& result : results)
        photos.append(PhotoObject(result));
    return QJsonDocument(QJsonObject{{"preset", preset}, {"photos", photos}}).toJson(QJsonDocument::Indented);
}

QByteArray IPTCCheckReport::csv(const QList<IPTCPhotoCheck::PhotoResult>& results)
{
    QStringList lines{"Photo,Photo status,Field ID,Section,Field,Verdict,Preset,Photo value,Source,Other value,"
                      "Other source"};
    for (const IPTCPhotoCheck::PhotoResult& result : results) {
        const QString photo = CsvField(result.path) + "," + IPTCPhotoCheck::text(result.status);
        // An unreadable photo gets one row that carries its cause and no field data, still 11
        // columns wide.
        if (result.status == IPTCPhotoCheck::PhotoStatus::Unreadable) {
            lines << photo + ",,,,," + CsvField(result.cause) + ",,,,";
            continue;
        }
        for (const IPTCPhotoCheck::FieldResult& field : result.fields) {
            lines << photo + "," + QString::number(field.id) + "," +
                         CsvField(IPTCFieldCatalogue::sectionName(field.id)) + "," +
                         CsvField(QStringFromXpString(IPTCFieldCatalogue::GetLabelName(field.id))) + "," +
                         IPTCPhotoCheck::text(field.status) + "," + CsvField(field.preset) + "," +
                         CsvField(field.photo) + "," + field.source + "," + CsvField(field.other) + "," +
                         field.otherSource;
        }
    }
    // Lines end in CRLF, the last one included, and the text is encoded as UTF-8.
    return (lines.join("\r\n") + "\r\n").toUtf8();
}
