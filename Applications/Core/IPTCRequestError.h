#pragma once

#include <QString>
#include <QUrl>

// Why a request did not end with status 200.
struct IPTCRequestError {
    static constexpr char kURLErrorDomain[] = "NSURLErrorDomain";
    static constexpr int kCancelled = -999;

    QString domain; // "" for an HTTP status other than 200
    qint64 code = 0; // the HTTP status, or the network error's code
    QUrl failingURL; // set for a cancellation
    QString description;
};
