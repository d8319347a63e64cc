/*
 * Finds photo files under the given paths and compares each photo's metadata with a preset's field
 * texts. photosIn expands folders through CollectPhotos; checkPhotos reads the list in an
 * IPTCReaderPool and hands each reading to compare. compare takes the photo's value for each field
 * from IPTCReconciliation::choose and judges it with sameValue. The same comparedFields list both
 * limits what the pool reads and drives what compare checks.
 */
#include "IPTCPhotoCheck.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCReaderPool.h"
#include "IPTCReconciliation.h"
#include "XpFileKind.h"

namespace {

// Folders are searched at any depth; links are not followed, and a folder
// met twice (a bind mount of its own parent) is searched once.
void CollectPhotos(const QByteArray& path, QStringList& photos, std::set<std::pair<dev_t, ino_t>>& seen)
{
    // lstat, not stat, so a link is seen as a link: it is neither followed nor counted as a photo.
    struct stat info;
    if (lstat(path.constData(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode)) {
        if (IPTCPhotoCheck::isPhotoName(path))
            photos << IPTCFileName::decode(path);
        return;
    }
    // A folder is known by its device and inode; meeting the same pair again returns at once,
    // which also ends loops.
    if (!S_ISDIR(info.st_mode) || !seen.insert({info.st_dev, info.st_ino}).second)
        return;
    QList<QByteArray> names = IPTCFileName::entries(path);
    // Sorted by bytes, so the order of photos is the same on every run whatever order the
    // directory lists.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names)
        CollectPhotos(path + "/" + name, photos, seen);
}

} // namespace

bool IPTCPhotoCheck::isPhotoName(const QByteArray& name)
{
    // The name's bytes, ASCII case ignored: names that are not UTF-8 count
    // like any other.
    for (const char* extension : {".jpg", ".jpeg", ".jpe", ".tif", ".tiff", ".nef", ".nrw", ".dng", ".pef", ".srw"}) {
        if (XpEndsWithNoCase(name.constData(), extension))
            return true;
    }
    return false;
}

bool IPTCPhotoCheck::isPhotoName(const QString& name)
{
    // Encoded to file-name bytes first, so both overloads judge exactly the same bytes.
    return isPhotoName(IPTCFileName::encode(name));
}

QStringList IPTCPhotoCheck::photosIn(const QStringList& paths, QStringList* withoutPhotos)
{
    QStringList photos;
    for (const QString& path : paths) {
        struct stat info;
        // stat here follows links, so a link to a folder named on the command line is searched,
        // unlike links met inside it.
        const QByteArray bytes = IPTCFileName::encode(path);
        // A file named on the command line counts whatever its name, and so
        // does one that is not there: its reading says so.
        if (stat(bytes.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            photos << path;
            continue;
        }
        std::set<std::pair<dev_t, ino_t>> seen;
        // Comparing the count before and after tells whether this folder, at any depth, added a
        // photo.
        const qsizetype before = photos.size();
        CollectPhotos(bytes, photos, seen);
        if (photos.size() == before && withoutPhotos)
            *withoutPhotos << path;
    }
    return photos;
}

QList<int> IPTCPhotoCheck::comparedFields(const IPTCFieldTexts& preset)
{
    QList<int> ids;
    for (const auto& [id, text] : preset) {
        // The preset's name and its empty fields are never compared; the order is that of the
        // preset's container.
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
    if (!data.ok()) {
        result.cause = IPTCMessages::cause(data.error);
        return result;
    }
    for (int id : comparedFields(preset)) {
        FieldResult field;
        field.id = id;
        field.preset = preset.at(id);
        const IPTCReconciliation::Choice choice = IPTCReconciliation::choose(data, id);
        field.photo = choice.value.join(", ");
        field.source = choice.source;
        field.other = choice.other.join(", ");
        field.otherSource = choice.otherSource;
        // An empty source means no block holds the field, which counts as Missing rather than as a
        // differing value.
        if (field.source.isEmpty())
            field.status = FieldStatus::Missing;
        else
            field.status = sameValue(id, field.preset, choice.value) ? FieldStatus::Same : FieldStatus::Differs;
        // Missing counts towards differing as well, so a photo lacking a field is judged Differs.
        if (field.status != FieldStatus::Same)
            ++result.differing;
        ++result.compared;
        result.fields.append(field);
    }
    result.status = result.differing ? PhotoStatus::Differs : PhotoStatus::Ok;
    return result;
}

bool IPTCPhotoCheck::sameValue(int id, const QString& preset, const QStringList& photo)
{
    using Shape = XMPPropertyType::Shape;
    const Shape shape = IPTCFieldCatalogue::valueShape(id);
    // Plain texts: the photo's items joined with ", " must equal the preset text exactly, so ["a,
    // b"] and ["a", "b"] both match "a, b".
    if (shape != Shape::Bag && shape != Shape::Seq)
        return photo.join(", ") == preset;
    // If items gives [x, y] for a bag and the photo holds [y, x], both sort to [x, y] and match;
    // for a seq they differ.
    QStringList wanted = IPTCPresetRules::items(id, preset);
    QStringList held = photo;
    // A bag's items in any order, each as often as it stands; a seq's in order.
    if (shape == Shape::Bag) {
        std::sort(wanted.begin(), wanted.end());
        std::sort(held.begin(), held.end());
    }
    return wanted == held;
}

bool IPTCPhotoCheck::checkPhotos(const IPTCFieldTexts& preset, const QStringList& photos,
                                 const IPTCReaderPool::Options& options,
                                 const std::function<void(const PhotoResult&)>& done, const std::atomic<bool>* cancel)
{
    // The pool and compared live in this frame, which the lambda captures by reference, so run
    // finishes before this returns.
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
        // These words do not pass through tr(), so they are the same in every language.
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
