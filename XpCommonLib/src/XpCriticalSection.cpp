/*
 * Implements XpCriticalSection as a recursive pthread mutex behind the XpSyncObject status
 * interface. LockStatus turns the error number returned by each pthread call into an XP lock
 * status.
 */
#include "XpCriticalSection.h"

#include <cerrno>

namespace {

XpStatus LockStatus(int result)
{
    switch (result) {
    case 0:
        return XP_OK;
    case EPERM:
        return XP_ERR_LOCK_NOT_OWNER;
    case EBUSY:
    // trylock reports a mutex held elsewhere as EBUSY; a timeout is folded in with it.
    case ETIMEDOUT:
        return XP_ERR_LOCK_BUSY;
    case EINVAL:
        return XP_ERR_LOCK_INVALID;
    default:
        return XP_ERR_LOCK_UNKNOWN;
    }
}

} // namespace

XpCriticalSection::XpCriticalSection()
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // Recursive, so a thread already holding the lock can take it again without deadlock; each
    // Lock needs its own Unlock.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

XpCriticalSection::~XpCriticalSection()
{
    pthread_mutex_destroy(&m_mutex);
}

XpStatus XpCriticalSection::Lock()
{
    return LockStatus(pthread_mutex_lock(&m_mutex));
}

XpStatus XpCriticalSection::Unlock()
{
    return LockStatus(pthread_mutex_unlock(&m_mutex));
}

XpStatus XpCriticalSection::TryLock()
{
    return LockStatus(pthread_mutex_trylock(&m_mutex));
}
