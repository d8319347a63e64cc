/*
 * Checks XpCriticalSection as a recursive lock owned by one thread, and XpSingleLock as a scoped
 * guard over any XpSyncObject. TryLockFromOtherThread probes the lock from a fresh thread and
 * releases it again when it succeeds, so a probe never leaves the section held.
 */
#include <gtest/gtest.h>

#include <thread>

#include "XpCriticalSection.h"
#include "XpSingleLock.h"

namespace {

XpStatus TryLockFromOtherThread(XpCriticalSection& section)
{
    XpStatus status = XP_ERR_LOCK_UNKNOWN;
    std::thread([&] {
        status = section.TryLock();
        if (status == XP_OK)
            section.Unlock();
    }).join();
    return status;
}

} // namespace

TEST(XpCriticalSection, HolderRelocksWhileOtherThreadsAreRefused)
{
    XpCriticalSection section;
    ASSERT_EQ(section.Lock(), XP_OK);
    ASSERT_EQ(section.Lock(), XP_OK);
    EXPECT_EQ(TryLockFromOtherThread(section), XP_ERR_LOCK_BUSY);
    EXPECT_EQ(section.Unlock(), XP_OK);
    // One of the two recursive holds remains, so other threads are still refused.
    EXPECT_EQ(TryLockFromOtherThread(section), XP_ERR_LOCK_BUSY);
    EXPECT_EQ(section.Unlock(), XP_OK);
    EXPECT_EQ(TryLockFromOtherThread(section), XP_OK);
}

TEST(XpCriticalSection, UnlockByNonHolderIsRefused)
{
    XpCriticalSection section;
    EXPECT_EQ(section.Unlock(), XP_ERR_LOCK_NOT_OWNER); // nobody holds it
    ASSERT_EQ(section.Lock(), XP_OK);
    XpStatus status = XP_OK;
    // Unlock from a thread that does not hold the lock fails and leaves the lock held.
    std::thread([&] { status = section.Unlock(); }).join();
    EXPECT_EQ(status, XP_ERR_LOCK_NOT_OWNER);
    EXPECT_EQ(section.Unlock(), XP_OK);
}

TEST(XpSingleLock, HoldsForItsScope)
{
    XpCriticalSection section;
    {
        XpSingleLock guard(&section);
        EXPECT_EQ(guard.GetStatus(), XP_OK);
        EXPECT_EQ(TryLockFromOtherThread(section), XP_ERR_LOCK_BUSY);
    }
    EXPECT_EQ(TryLockFromOtherThread(section), XP_OK);
    // A null object gives a guard that locks nothing and reports OK.
    XpSingleLock nothing(nullptr);
    EXPECT_EQ(nothing.GetStatus(), XP_OK);
}

TEST(XpSingleLock, DoesNotUnlockWhatItCouldNotLock)
{
    struct RefusingLock : XpSyncObject {
        int unlocks = 0;
        XpStatus Lock() override { return XP_ERR_LOCK_INVALID; }
        XpStatus Unlock() override { return ++unlocks, XP_OK; }
        XpStatus TryLock() override { return XP_ERR_LOCK_BUSY; }
    } refusing;
    {
        XpSingleLock guard(&refusing);
        EXPECT_EQ(guard.GetStatus(), XP_ERR_LOCK_INVALID);
    }
    // The guard's Lock failed, so its destructor must not call Unlock.
    EXPECT_EQ(refusing.unlocks, 0);
}
