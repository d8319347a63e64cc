#include "XpFileSystem.h"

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
    default:
        return XpDirectoryExists(XpGetDirectory(path)) ? XP_ERR_FILE_CANNOT_CREATE : XP_ERR_FOLDER_NOT_FOUND;
    }
}

XpStatus XpCreateDirectoryPath(const XpString& path)
{
    if (path.IsEmpty() || path.GetBuffer()[0] != '/')
        return XP_ERR_FILE_CANNOT_CREATE;
    for (int32_t slash = path.Find('/', 1); slash >= 0; slash = path.Find('/', slash + 1)) {
        const XpStatus status = XpMakeDirectory(path.Left(slash));
        if (status != XP_OK && status != XP_ERR_FILE_EXISTS)
            return status;
    }
    return XpMakeDirectory(path);
}
