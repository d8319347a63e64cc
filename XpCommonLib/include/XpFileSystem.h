#pragma once

#include "XpErrors.h"
#include "XpStringT.h"

// True when something that is not a folder exists at the path (links followed).
bool XpFileExists(const XpString& path);
// True when a folder exists at the path (links followed).
bool XpDirectoryExists(const XpString& path);
// Deletes a file: 0, 0x8105 when it did not exist, 0x810F otherwise.
// Moving to a trash is not offered: a non-zero flag gives 0x8102 and deletes nothing.
XpStatus XpDeleteFile(const XpString& path, int32_t moveToTrash);
// Creates one folder (mode 0755).
XpStatus XpMakeDirectory(const XpString& path);
// Creates a folder and every missing folder above it. An absolute path is
// required (trailing slashes are ignored); a folder that existed already
// gives 0x810A.
XpStatus XpCreateDirectoryPath(const XpString& path);
// XP_OK when the path names a regular file (links followed), 0x8113 for a
// pipe, device or socket, a folder gives 0x8101; checked on a descriptor
// opened without blocking, so that a pipe with no writer cannot hang it.
XpStatus XpCheckRegularFile(const XpString& path);
