#pragma once

#include <pthread.h>

#include "XpSyncObject.h"

// A recursive mutex: the holder may lock it again.
class XpCriticalSection : public XpSyncObject {
public:
    XpCriticalSection();
    XpCriticalSection(const XpCriticalSection&) = delete;
    XpCriticalSection& operator=(const XpCriticalSection&) = delete;

    XpStatus Lock() override;
    XpStatus Unlock() override;
    XpStatus TryLock() override;
    ~XpCriticalSection() override;

private:
    pthread_mutex_t m_mutex;
};
