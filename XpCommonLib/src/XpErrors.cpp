/*
 * Translates POSIX errno values into XP file statuses, and XP statuses into short English messages
 * for display. XpStatusFromErrno is called right after a failed system or stdio call, with the
 * mode of that operation; the mode matters only for a missing path.
 */
#include "XpErrors.h"

#include <cerrno>

XpStatus XpStatusFromErrno(int err, int32_t openMode)
{
    switch (err) {
    case ENOENT:
        // ENOENT counts as not found only when the mode has read access without write;
        // XP_FILE_WRITE, read plus write, or no access bits at all give a write failure instead.
        return (openMode & (XP_FILE_READ | XP_FILE_WRITE)) == XP_FILE_READ ? XP_ERR_FILE_NOT_FOUND
                                                                           : XP_ERR_FILE_WRITE_FAILED;
    case EBADF:
    case EACCES:
    case EROFS:
        return XP_ERR_FILE_ACCESS_DENIED;
    case EEXIST:
        return XP_ERR_FILE_EXISTS;
    case ENOTDIR:
    // Folder and path-shape errors all become XP_ERR_FILE_NOT_OPEN, which XpStatusDescription
    // words as a folder or a path that cannot be opened.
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

const char* XpStatusDescription(XpStatus status)
{
    switch (status) {
    case XP_OK:
        return "";
    case XP_ERR_FILE_NOT_FOUND:
        return "No such file or directory.";
    case XP_ERR_FOLDER_NOT_FOUND:
        return "The folder does not exist.";
    case XP_ERR_FILE_ACCESS_DENIED:
        return "Permission denied.";
    case XP_ERR_FILE_DISK_FULL:
        return "No space left on device.";
    case XP_ERR_FILE_EXISTS:
        return "The file exists.";
    case XP_ERR_FILE_NOT_OPEN:
        return "It is a folder or a path that cannot be opened as a file.";
    case XP_ERR_FILE_NOT_REGULAR:
        return "It is not a regular file.";
    case XP_ERR_FILE_TOO_MANY_OPEN:
        return "Too many open files.";
    case XP_ERR_FILE_READ_FAILED:
    case XP_ERR_FILE_EOF:
        return "The file could not be read.";
    case XP_ERR_FILE_WRITE_FAILED:
        return "The file could not be written.";
    // Every status not listed here, lock statuses and XP_ERR_FILE_BAD_ARGUMENT among them, gets
    // the generic open-failure text.
    default:
        return "The file could not be opened.";
    }
}
