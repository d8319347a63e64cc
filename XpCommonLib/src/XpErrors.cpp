#include "XpErrors.h"

#include <cerrno>

XpStatus XpStatusFromErrno(int err, int32_t openMode)
{
    switch (err) {
    case ENOENT:
        return (openMode & (XP_FILE_READ | XP_FILE_WRITE)) == XP_FILE_READ ? XP_ERR_FILE_NOT_FOUND
                                                                             : XP_ERR_FILE_WRITE_FAILED;
    case EBADF:
    case EACCES:
    case EROFS:
        return XP_ERR_FILE_ACCESS_DENIED;
    case EEXIST:
        return XP_ERR_FILE_EXISTS;
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return XP_ERR_FILE_NOT_OPEN;
    case EINVAL:
        return XP_ERR_FILE_BAD_ARGUMENT;
    case EMFILE:
        return XP_ERR_FILE_TOO_MANY_OPEN;
    case ENOSPC:
        return XP_ERR_FILE_DISK_FULL;
    default:
        return XP_ERR_FILE_UNKNOWN;
    }
}
