#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

#include "IPTCPhotoData.h"
#include "IPTCPresetRules.h"
#include "IPTCReaderPool.h"

// Whether test shots carry a preset: every field the preset fills (but its
// own Preset Name, which cameras do not embed) is compared with the value
// the photo counts by IPTCReconciliation's rule (Exif, XMP or IIM).
class IPTCPhotoCheck {
public:
    enum class FieldStatus { Same, Differs, Missing };
    enum class PhotoStatus { Ok, Differs, Unreadable };

    struct FieldResult {
        int id = 0;
        FieldStatus status = FieldStatus::Missing;
        QString preset;
        QString photo;
        QString source; // "XMP", "IIM" or "Exif": where the photo's value came from
        QString other; // another source's value, where they disagree
        QString otherSource;
    };

    struct PhotoResult {
        QString path;
        PhotoStatus status = PhotoStatus::Unreadable;
        QString cause; // why it could not be read
        QList<FieldResult> fields;
        int compared = 0;
        int differing = 0; // differs or missing
    };

    // The fields of a preset that are compared.
    static QList<int> comparedFields(const IPTCFieldTexts& preset);
    // Whether the photo's value is the preset's text: whole and exactly;
    // a bag's items as a multiset, a seq's in order.
    static bool sameValue(int id, const QString& preset, const QStringList& photo);
    // One photo's verdict from what reading it gave.
    static PhotoResult compare(const IPTCFieldTexts& preset, const QString& path, const IPTCPhotoData& data);
    // Every photo, read in reader helpers, done called in the order of
    // photos as verdicts arrive. False when cancelled.
    static bool checkPhotos(const IPTCFieldTexts& preset, const QStringList& photos,
                            const IPTCReaderPool::Options& options, const std::function<void(const PhotoResult&)>& done,
                            const std::atomic<bool>* cancel = nullptr);
    // The photos among the paths, folders searched through (as a card's
    // DCIM is), in order: JPEG, TIFF and the raw kinds the editor reads.
    // withoutPhotos receives the folders that held none.
    static QStringList photosIn(const QStringList& paths, QStringList* withoutPhotos = nullptr);
    static bool isPhotoName(const QString& name);
    static bool isPhotoName(const QByteArray& name);
    // Short words for the statuses, as the command line and the window show them.
    static QString text(FieldStatus status);
    static QString text(PhotoStatus status);
};
