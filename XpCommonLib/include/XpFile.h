#pragma once

#include <cstdio>

#include "XpAbstractFile.h"

// A file of the file system over a C stream with a 64 KiB buffer.
// Every operation reports a status code (XpErrors.h); nothing is thrown.
class XpFile : public XpAbstractFile {
public:
    static constexpr size_t kStreamBufferSize = 64 * 1024;

    explicit XpFile(const XpString& path);
    XpFile(const XpFile&) = delete;
    XpFile& operator=(const XpFile&) = delete;
    ~XpFile() override;

    int64_t GetLength() override;
    // mode: XP_FILE_READ, XP_FILE_WRITE, XP_FILE_TEXT bits; share 0 takes
    // an exclusive flock on the file.
    XpStatus Open(int32_t mode, int32_t share) override;
    XpStatus Close() override;
    XpStatus Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) override;
    XpStatus Write(const void* buffer, uint32_t count, uint32_t* countWritten = nullptr) override;
    XpStatus Flush() override;
    XpStatus Seek(int64_t offset, int origin) override;
    int64_t Tell() override;

    bool IsOpen() const { return m_fp != nullptr; }

private:
    bool IsUpdateMode() const
    {
        return (m_openMode & (XP_FILE_READ | XP_FILE_WRITE)) == (XP_FILE_READ | XP_FILE_WRITE);
    }

    FILE* m_fp = nullptr;
    char* m_streamBuffer = nullptr;
    int32_t m_openMode = 0;
};
