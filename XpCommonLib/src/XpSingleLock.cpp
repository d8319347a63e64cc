/*
 * Scoped lock: locks on construction and unlocks at destruction only when locking returned XP_OK.
 */
#include "XpSingleLock.h"

XpSingleLock::XpSingleLock(XpSyncObject* syncObject)
    : m_syncObject(syncObject), m_status(syncObject ? syncObject->Lock() : XP_OK)
{
}

XpSingleLock::~XpSingleLock()
{
    if (m_syncObject && m_status == XP_OK)
        m_syncObject->Unlock();
}
