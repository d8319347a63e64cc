#pragma once

#include "XpStringT.h"

// Operations on path texts ('/' separated, UTF-8). They touch no file.

// The last path component's extension with its '.', or the empty text.
XpString XpGetExtension(const XpString& path);

// Splits a path into folder (up to and including the last '/'), base name and
// extension (from the last '.' of the last component). A trailing '/' is
// ignored; a '.' in a folder name is not an extension. Outputs may be null.
void XpSplitPath(const XpString& path, XpString* folder, XpString* baseName, XpString* extension);

// The folder part of XpSplitPath.
XpString XpGetDirectory(const XpString& path);

// Appends '/' unless the text already ends with one.
void XpAddTrailingSlash(XpString& path);
