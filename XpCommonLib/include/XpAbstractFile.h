/*
 * An abstract interface for a path-held file, whose subclasses supply length, opening, closing,
 * reading, writing, flushing and positioning, each operation reporting an XpStatus code.
 */
#pragma once

#include <cstdint>

#include "XpAbstractFSObj.h"
#include "XpErrors.h"

// A file that can be opened, read, written and positioned.
class XpAbstractFile : public XpAbstractFSObj {
public:
    using XpAbstractFSObj::XpAbstractFSObj;

    virtual int64_t GetLength() = 0;
    virtual XpStatus Open(int32_t mode, int32_t share) = 0;
    virtual XpStatus Close() = 0;
    // The count pointers are optional and default to null.
    virtual XpStatus Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) = 0;
    virtual XpStatus Write(const void* buffer, uint32_t count, uint32_t* countWritten = nullptr) = 0;
    virtual XpStatus Flush() = 0;
    virtual XpStatus Seek(int64_t offset, int origin) = 0;
    virtual int64_t Tell() = 0;
};
