#pragma once

#include <QString>

// The one advisory lock (flock) on "<cart root>/.lock" that every change
// of the cart and every export reading it holds, in this process and any
// other, window or command line. Released when the object goes.
class IPTCCartLock {
public:
    // How long a second writer waits before it gives up.
    static constexpr int kWaitMs = 5000;

    IPTCCartLock() = default;
    IPTCCartLock(const IPTCCartLock&) = delete;
    IPTCCartLock& operator=(const IPTCCartLock&) = delete;
    ~IPTCCartLock();

    // Takes the lock on the cart at root (made when missing), waiting up
    // to waitMs; false with cause set when it cannot.
    bool acquire(const QString& root, QString& cause, int waitMs = kWaitMs);

private:
    int m_fd = -1;
};
