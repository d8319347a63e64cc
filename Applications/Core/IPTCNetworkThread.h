#pragma once

#include <QObject>

class QNetworkAccessManager;
class QThread;

// The one thread, named "IPTCNetworking", on which every request runs and
// every request callback is called. Made on first use; it ends with the
// application.
class IPTCNetworkThread {
public:
    static QThread* thread();
    // An object living on the thread: the context for work sent there.
    static QObject* context();
    // The network access manager of the thread; use it only on the thread.
    static QNetworkAccessManager* manager();
};
