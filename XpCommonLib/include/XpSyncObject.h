#pragma once

#include "XpErrors.h"

// The lock interface: every operation returns 0 or a 0x82xx status.
class XpSyncObject {
public:
    virtual XpStatus Lock() = 0;
    virtual XpStatus Unlock() = 0;
    virtual XpStatus TryLock() = 0;
    virtual ~XpSyncObject() = default;
};
