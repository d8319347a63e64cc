#include "IPTCPhotoCheck.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QRegularExpression>

#include <cstring>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCReaderPool.h"

namespace {

void CollectPhotos(const QByteArray& path, QStringList& photos, int depth)
{
    struct stat info;
    if (lstat(path.constData(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode)) {
        const QString name = IPTCFileName::decode(path);
        if (IPTCPhotoCheck::isPhotoName(name))
            photos << name;
        return;
    }
    // Folders are searched, links not followed, and not too deep.
    if (!S_ISDIR(info.st_mode) || depth > 32)
        return;
    QList<QByteArray> names = IPTCFileName::entries(path);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names)
        CollectPhotos(path + "/" + name, photos, depth + 1);
}

} // namespace

bool IPTCPhotoCheck::isPhotoName(const QString& name)
{
    static const QRegularExpression photo("\\.(jpe?g|jpe|tiff?|nef|nrw|dng|pef|srw)$",
                                          QRegularExpression::CaseInsensitiveOption);
    return photo.match(name).hasMatch();
}

QStringList IPTCPhotoCheck::photosIn(const QStringList& paths)
{
    QStringList photos;
    for (const QString& path : paths) {
        struct stat info;
        const QByteArray bytes = IPTCFileName::encode(path);
        // A file named on the command line counts whatever its name.
        if (stat(bytes.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
            photos << path;
        else
            CollectPhotos(bytes, photos, 0);
    }
    return photos;
}

QList<int> IPTCPhotoCheck::comparedFields(const IPTCFieldTexts& preset)
{
    QList<int> ids;
    for (const auto& [id, text] : preset) {
        if (id != IPTCFieldId::kPresetName && !text.isEmpty())
            ids << id;
    }
    return ids;
}

IPTCPhotoCheck::PhotoResult IPTCPhotoCheck::compare(const IPTCFieldTexts& preset, const QString& path,
                                                    const IPTCPhotoData& data)
{
    PhotoResult result;
    result.path = path;
    if (!data.ok) {
        result.cause = data.cause;
        return result;
    }
    for (int id : comparedFields(preset)) {
        FieldResult field;
        field.id = id;
        field.preset = preset.at(id);
        const auto fromXmp = data.xmp.find(id);
        const auto fromIim = data.iim.find(id);
        if (fromXmp != data.xmp.end() && !fromXmp->second.isEmpty()) {
            field.photo = fromXmp->second;
            field.source = "XMP";
        } else if (fromIim != data.iim.end() && !fromIim->second.isEmpty()) {
            field.photo = fromIim->second;
            field.source = "IIM";
        }
        if (field.source.isEmpty())
            field.status = FieldStatus::Missing;
        else
            field.status = field.photo == field.preset ? FieldStatus::Same : FieldStatus::Differs;
        if (field.status != FieldStatus::Same)
            ++result.differing;
        ++result.compared;
        result.fields.append(field);
    }
    result.status = result.differing ? PhotoStatus::Differs : PhotoStatus::Ok;
    return result;
}

bool IPTCPhotoCheck::checkPhotos(const IPTCFieldTexts& preset, const QStringList& photos,
                                 const IPTCReaderPool::Options& options,
                                 const std::function<void(const PhotoResult&)>& done, const std::atomic<bool>* cancel)
{
    IPTCReaderPool pool(options);
    const QList<int> compared = comparedFields(preset);
    return pool.run(
        photos, &compared,
        [&](qsizetype index, const IPTCPhotoData& data) { done(compare(preset, photos[index], data)); }, cancel);
}

QString IPTCPhotoCheck::text(FieldStatus status)
{
    switch (status) {
    case FieldStatus::Same:
        return "same";
    case FieldStatus::Differs:
        return "differs";
    case FieldStatus::Missing:
        return "missing";
    }
    return QString();
}

QString IPTCPhotoCheck::text(PhotoStatus status)
{
    switch (status) {
    case PhotoStatus::Ok:
        return "ok";
    case PhotoStatus::Differs:
        return "differs";
    case PhotoStatus::Unreadable:
        return "unreadable";
    }
    return QString();
}
