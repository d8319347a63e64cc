/*
 * Implements the path-based file helpers over stat, unlink, mkdir and open, turning errno into XP
 * statuses. XpCreateDirectoryPath calls XpMakeDirectory once per path prefix. XpMakeDirectory
 * falls back on XpDirectoryExists to tell a missing parent from another failure.
 */
#include "XpFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "XpPath.h"

bool XpFileExists(const XpString& path)
{
    if (path.IsEmpty())
        return false;
    struct stat info;
    return stat(path.GetBuffer(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool XpDirectoryExists(const XpString& path)
{
    struct stat info;
    return !path.IsEmpty() && stat(path.GetBuffer(), &info) == 0 && S_ISDIR(info.st_mode);
}

XpStatus XpDeleteFile(const XpString& path, int32_t moveToTrash)
{
    if (moveToTrash != 0)
        return XP_ERR_FILE_BAD_ARGUMENT;
    if (unlink(path.GetBuffer()) == 0)
        return XP_OK;
    return errno == ENOENT ? XP_ERR_FILE_NOT_FOUND : XP_ERR_FILE_DELETE_FAILED;
}

XpStatus XpMakeDirectory(const XpString& path)
{
    if (mkdir(path.GetBuffer(), 0755) == 0)
        return XP_OK;
    switch (errno) {
    case EEXIST:
        return XP_ERR_FILE_EXISTS;
    case ENOENT:
        return XP_ERR_FOLDER_NOT_FOUND;
    case EROFS:
    case EACCES:
        return XP_ERR_FILE_ACCESS_DENIED;
    // For any other errno the parent folder is checked: if it exists, the folder itself could not
    // be created; if not, the parent is missing.
    default:
        return XpDirectoryExists(XpGetDirectory(path)) ? XP_ERR_FILE_CANNOT_CREATE : XP_ERR_FOLDER_NOT_FOUND;
    }
}

XpStatus XpCreateDirectoryPath(const XpString& path)
{
    if (path.IsEmpty() || path.GetBuffer()[0] != '/')
        return XP_ERR_FILE_CANNOT_CREATE;
    XpString folder = path;
    // Trailing slashes are stripped, so "/a/b//" becomes "/a/b"; the length test keeps "/" itself.
    while (folder.Length() > 1 && folder.GetBuffer()[folder.Length() - 1] == '/')
        folder = folder.Left(folder.Length() - 1);
    // The search starts at index 1, so the root is never created. For "/a/b" the loop makes "/a"
    // (an existing one is fine), and the last call makes "/a/b", returning XP_ERR_FILE_EXISTS if
    // it was already there.
    for (int32_t slash = folder.Find('/', 1); slash >= 0; slash = folder.Find('/', slash + 1)) {
        const XpStatus status = XpMakeDirectory(folder.Left(slash));
        if (status != XP_OK && status != XP_ERR_FILE_EXISTS)
            return status;
    }
    return XpMakeDirectory(folder);
}

XpStatus XpCheckRegularFile(const XpString& path)
{
    // Opened read-only without blocking, so a FIFO with no writer returns at once and can then be
    // judged by fstat.
    const int fd = ::open(path.GetBuffer(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return XpStatusFromErrno(errno, XP_FILE_READ);
    struct stat info;
    XpStatus status = XP_OK;
    if (fstat(fd, &info) != 0)
        status = XP_ERR_FILE_READ_FAILED;
    else if (S_ISDIR(info.st_mode))
        status = XP_ERR_FILE_NOT_OPEN;
    else if (!S_ISREG(info.st_mode))
        status = XP_ERR_FILE_NOT_REGULAR;
    ::close(fd);
    return status;
}
