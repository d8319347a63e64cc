#pragma once

#include <cstdint>

// Status codes of the common library. 0 is success; 0x81xx are file and
// folder errors, 0x82xx lock errors.
using XpStatus = int32_t;

enum : XpStatus {
    XP_OK = 0,

    XP_ERR_FILE_UNKNOWN = 0x8100,
    XP_ERR_FILE_NOT_OPEN = 0x8101,
    XP_ERR_FILE_BAD_ARGUMENT = 0x8102,
    XP_ERR_FILE_EOF = 0x8103,
    XP_ERR_FILE_NOT_FOUND = 0x8105,
    XP_ERR_FOLDER_NOT_FOUND = 0x8106,
    XP_ERR_FILE_ALREADY_OPEN = 0x8107,
    XP_ERR_FILE_ACCESS_DENIED = 0x8108,
    XP_ERR_FILE_DISK_FULL = 0x8109,
    XP_ERR_FILE_EXISTS = 0x810A,
    XP_ERR_FILE_TOO_MANY_OPEN = 0x810B,
    XP_ERR_FILE_OPEN_FAILED = 0x810D,
    XP_ERR_FILE_CLOSE_NOT_OPEN = 0x810E,
    XP_ERR_FILE_DELETE_FAILED = 0x810F,
    XP_ERR_FILE_READ_FAILED = 0x8110,
    XP_ERR_FILE_WRITE_FAILED = 0x8111,
    XP_ERR_FILE_CANNOT_CREATE = 0x8112,
    // A device, pipe or socket where a file was asked for.
    XP_ERR_FILE_NOT_REGULAR = 0x8113,

    XP_ERR_LOCK_UNKNOWN = 0x8200,
    XP_ERR_LOCK_BUSY = 0x8201,
    XP_ERR_LOCK_NOT_OWNER = 0x8202,
    XP_ERR_LOCK_INVALID = 0x8206,
};

// Open mode bits of XpFile::Open.
enum : int32_t {
    XP_FILE_READ = 0x01,
    XP_FILE_WRITE = 0x02,
    XP_FILE_TEXT = 0x10,
    // Read only a regular file: pipes and devices are refused without
    // blocking on them.
    XP_FILE_REGULAR_ONLY = 0x20,
};

// Maps a platform error number to a file status. ENOENT means "not found"
// only for a read-only open; with a write bit it is a failed write.
XpStatus XpStatusFromErrno(int err, int32_t openMode);

// A sentence that says why an operation failed with this status, for the
// user: "It is not a regular file.", "Permission denied." and so on.
const char* XpStatusDescription(XpStatus status);
