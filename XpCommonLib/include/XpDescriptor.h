#pragma once

#include <cstddef>

// Whole reads and writes on a file descriptor: short transfers and EINTR
// are retried. On false, errno says why (EIO for an early end of file).
bool XpReadAll(int fd, void* buffer, size_t count);
bool XpWriteAll(int fd, const void* buffer, size_t count);
