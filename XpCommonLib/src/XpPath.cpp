/*
 * Splits a slash-separated path into folder, base name and extension, where the folder keeps its
 * trailing slash and the extension keeps its dot; the extension and directory getters are built on
 * it, and the last helper appends a slash when one is missing.
 */
#include "XpPath.h"

void XpSplitPath(const XpString& path, XpString* folder, XpString* baseName, XpString* extension)
{
    XpString p = path;
    // One trailing slash is dropped first, so "dir/" splits as base "dir" with an empty folder; a
    // lone "/" is kept as it is.
    if (p.Length() >= 2 && p.GetBuffer()[p.Length() - 1] == '/')
        p = p.Left(p.Length() - 1);

    const int32_t slash = p.ReverseFind('/');
    const int32_t dot = p.ReverseFind('.');
    // A dot before the last slash is not an extension: "a.b/c" gives base "c" and an empty
    // extension, while "a/b.txt" gives "a/", "b" and ".txt".
    const int32_t extStart = (dot >= 0 && dot > slash) ? dot : p.Length();
    const int32_t nameStart = slash + 1;

    if (folder)
        *folder = slash < 0 ? XpString("") : p.Left(slash + 1);
    if (baseName)
        *baseName = XpString(p.GetBuffer() + nameStart, extStart - nameStart);
    if (extension)
        *extension = p.Right(p.Length() - extStart);
}

XpString XpGetExtension(const XpString& path)
{
    XpString extension;
    XpSplitPath(path, nullptr, nullptr, &extension);
    return extension;
}

XpString XpGetDirectory(const XpString& path)
{
    XpString folder;
    XpSplitPath(path, &folder, nullptr, nullptr);
    return folder;
}

void XpAddTrailingSlash(XpString& path)
{
    if (path.IsEmpty() || path.GetBuffer()[path.Length() - 1] != '/')
        path += "/";
}
