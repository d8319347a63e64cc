#pragma once

#include <QList>
#include <QString>

#include "IPTCPhotoCheck.h"

// A check's verdicts written out: JSON (the command line's --json shape)
// and CSV (one row per photo and compared field, for spreadsheets).
class IPTCCheckReport {
public:
    // One photo as a compact JSON object.
    static QString jsonPhoto(const IPTCPhotoCheck::PhotoResult& result);
    // The whole report: {"preset": ..., "photos": [...]}.
    static QByteArray json(const QString& preset, const QList<IPTCPhotoCheck::PhotoResult>& results);
    // A header row, then one row per photo and field; an unreadable photo
    // has one row with its cause. Fields are quoted as RFC 4180 says.
    static QByteArray csv(const QList<IPTCPhotoCheck::PhotoResult>& results);
};
