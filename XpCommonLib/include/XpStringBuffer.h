#pragma once

#include <cstdint>

#include "XpCriticalSection.h"

// One text block shared by the strings that copied each other.
struct XpStringBuffer {
    char* data = nullptr; // the text and its terminating NUL
    int32_t length = 0; // bytes of text, without the NUL
    int32_t capacity = 0; // size of the block in bytes
    int32_t refCount = 1; // strings sharing this buffer; guarded by lock
    XpCriticalSection lock;
};
