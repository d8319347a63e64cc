#pragma once

#include "XpSyncObject.h"

// Holds a lock for the lifetime of a scope. A lock that could not be taken
// is not released.
class XpSingleLock {
public:
    explicit XpSingleLock(XpSyncObject* syncObject);
    XpSingleLock(const XpSingleLock&) = delete;
    XpSingleLock& operator=(const XpSingleLock&) = delete;
    virtual ~XpSingleLock();

    XpStatus GetStatus() const { return m_status; }

private:
    XpSyncObject* m_syncObject;
    XpStatus m_status;
};
