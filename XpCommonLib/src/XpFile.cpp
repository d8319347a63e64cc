/*
 * Wraps a stdio stream for one path, opened with XP mode flags, and reports every failure as an XP
 * status. Open builds the fopen mode from the read, write and text bits, can insist on a regular
 * file, installs its own heap buffer and may take an exclusive advisory lock. Close releases the
 * stream and then the buffer; the destructor closes a stream left open. GetLength works on the
 * open stream, or on the path when none is open.
 */
#include "XpFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

XpFile::XpFile(const XpString& path) : XpAbstractFile(path) { }

XpFile::~XpFile()
{
    if (m_fp)
        Close();
}

// With a stream open, it seeks to the end and back, leaving the position as it was: at offset 10
// of a 500-byte file it returns 500 and the stream stays at 10.
int64_t XpFile::GetLength()
{
    if (m_fp) {
        const off_t here = ftello(m_fp);
        if (here < 0 || fseeko(m_fp, 0, SEEK_END) != 0)
            return -1;
        const off_t end = ftello(m_fp);
        fseeko(m_fp, here, SEEK_SET);
        return end;
    }
    struct stat info;
    if (stat(m_path.GetBuffer(), &info) != 0)
        return -1;
    return info.st_size;
}

XpStatus XpFile::Open(int32_t mode, int32_t share)
{
    if (m_fp)
        return XP_ERR_FILE_ALREADY_OPEN;
    m_openMode = mode;

    char streamMode[4] = {};
    const int32_t access = mode & (XP_FILE_READ | XP_FILE_WRITE);
    if (access == (XP_FILE_READ | XP_FILE_WRITE)) {
        // "r+" does not create; make the file first so that update mode
        // neither fails on a new file nor truncates an old one.
        const int fd = ::open(m_path.GetBuffer(), O_RDWR | O_CREAT, 0666);
        if (fd < 0)
            return XpStatusFromErrno(errno, mode);
        ::close(fd);
        streamMode[0] = 'r';
        streamMode[1] = '+';
    } else if (access == XP_FILE_READ) {
        streamMode[0] = 'r';
    } else if (access == XP_FILE_WRITE) {
        streamMode[0] = 'w';
    } else {
        return XP_ERR_FILE_BAD_ARGUMENT;
    }
    if (!(mode & XP_FILE_TEXT))
        streamMode[access == (XP_FILE_READ | XP_FILE_WRITE) ? 2 : 1] = 'b';

    // Cleared so that a failure which sets no errno maps to XP_ERR_FILE_UNKNOWN, which is then
    // reported as XP_ERR_FILE_OPEN_FAILED.
    errno = 0;
    if (mode & XP_FILE_REGULAR_ONLY) {
        if (access != XP_FILE_READ)
            return XP_ERR_FILE_BAD_ARGUMENT;
        // Opened without blocking so that a pipe cannot hang the caller,
        // then judged by what was really opened.
        const int fd = ::open(m_path.GetBuffer(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return XpStatusFromErrno(errno, mode);
        struct stat info;
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            const bool folder = S_ISDIR(info.st_mode);
            ::close(fd);
            return folder ? XP_ERR_FILE_NOT_OPEN : XP_ERR_FILE_NOT_REGULAR;
        }
        // Once the file is known to be regular, it goes back to blocking so that stdio reads
        // behave normally.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        m_fp = fdopen(fd, streamMode);
        // No stream owns the descriptor yet, so it is closed here.
        if (!m_fp)
            ::close(fd);
    } else {
        m_fp = std::fopen(m_path.GetBuffer(), streamMode);
    }
    if (!m_fp) {
        const XpStatus status = XpStatusFromErrno(errno, mode);
        return status == XP_ERR_FILE_UNKNOWN ? XP_ERR_FILE_OPEN_FAILED : status;
    }
    // The stream buffer must outlive the stream, which is why Close frees it only after fclose. If
    // setvbuf refuses it, stdio keeps its own buffer.
    m_streamBuffer = static_cast<char*>(std::malloc(kStreamBufferSize));
    if (m_streamBuffer && setvbuf(m_fp, m_streamBuffer, _IOFBF, kStreamBufferSize) != 0) {
        std::free(m_streamBuffer);
        m_streamBuffer = nullptr;
    }
    // Share 0 takes an exclusive flock and waits for any other holder; the lock ends when the
    // stream's descriptor is closed.
    if (share == 0)
        flock(fileno(m_fp), LOCK_EX);
    return XP_OK;
}

XpStatus XpFile::Close()
{
    if (!m_fp)
        return XP_ERR_FILE_CLOSE_NOT_OPEN;
    errno = 0;
    XpStatus status = XP_OK;
    if (std::fclose(m_fp) != 0)
        status = XpStatusFromErrno(errno, m_openMode);
    // The stream is dropped even when fclose failed, since fclose leaves it unusable either way.
    m_fp = nullptr;
    std::free(m_streamBuffer);
    m_streamBuffer = nullptr;
    return status;
}

XpStatus XpFile::Read(void* buffer, uint32_t count, uint32_t* countRead)
{
    if (!buffer || count == 0)
        return XP_ERR_FILE_BAD_ARGUMENT;
    if (!m_fp)
        return XP_ERR_FILE_NOT_OPEN;
    if (IsUpdateMode())
        fseeko(m_fp, 0, SEEK_CUR); // required between a write and a read
    errno = 0;
    const size_t done = std::fread(buffer, 1, count, m_fp);
    if (countRead)
        *countRead = static_cast<uint32_t>(done);
    if (done == count)
        return XP_OK;
    // A short read is either end of file, whose flag is cleared so that later reads can go on, or
    // an error mapped from errno.
    if (std::feof(m_fp)) {
        std::clearerr(m_fp);
        return XP_ERR_FILE_EOF;
    }
    const XpStatus status = XpStatusFromErrno(errno, m_openMode);
    return status == XP_ERR_FILE_UNKNOWN ? XP_ERR_FILE_READ_FAILED : status;
}

XpStatus XpFile::Write(const void* buffer, uint32_t count, uint32_t* countWritten)
{
    if (!buffer || count == 0)
        return XP_ERR_FILE_BAD_ARGUMENT;
    if (!m_fp)
        return XP_ERR_FILE_NOT_OPEN;
    if (IsUpdateMode())
        fseeko(m_fp, 0, SEEK_CUR); // required between a read and a write
    errno = 0;
    const size_t done = std::fwrite(buffer, 1, count, m_fp);
    if (countWritten)
        *countWritten = static_cast<uint32_t>(done);
    if (done == count)
        return XP_OK;
    const XpStatus status = XpStatusFromErrno(errno, m_openMode);
    return status == XP_ERR_FILE_UNKNOWN ? XP_ERR_FILE_WRITE_FAILED : status;
}

XpStatus XpFile::Flush()
{
    if (!m_fp)
        return XP_ERR_FILE_NOT_OPEN;
    errno = 0;
    if (std::fflush(m_fp) != 0)
        return XpStatusFromErrno(errno, m_openMode);
    return XP_OK;
}

XpStatus XpFile::Seek(int64_t offset, int origin)
{
    if (!m_fp)
        return XP_ERR_FILE_NOT_OPEN;
    errno = 0;
    if (fseeko(m_fp, offset, origin) != 0)
        return XpStatusFromErrno(errno, m_openMode);
    return XP_OK;
}

int64_t XpFile::Tell()
{
    if (!m_fp)
        return -1;
    return ftello(m_fp);
}
