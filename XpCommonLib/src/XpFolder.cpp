/*
 * Implements the descriptor owner and the folder operations relative to an open folder descriptor.
 * Every lookup uses fstatat or openat with no-follow flags. RemoveTree recurses through Open,
 * Entries and unlinkat, descending only into real folders.
 */
#include "XpFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

XpFd::~XpFd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

XpFd& XpFd::operator=(XpFd&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool XpFolder::Exists(int parent, const char* name)
{
    struct stat info;
    return ::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool XpFolder::IsLink(int parent, const char* name)
{
    struct stat info;
    return ::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

int XpFolder::Open(int parent, const char* name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::vector<std::string> XpFolder::Entries(int fd)
{
    std::vector<std::string> names;
    // Works on a duplicate because closedir closes the descriptor it is given; the caller's fd
    // stays open.
    const int own = ::dup(fd);
    if (own < 0)
        return names;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool XpFolder::RemoveTree(int parent, const char* name)
{
    const XpFd fd(Open(parent, name));
    if (!fd.ok())
        return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
    bool removed = true;
    for (const std::string& child : Entries(fd.get())) {
        struct stat info;
        if (::fstatat(fd.get(), child.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
            removed = RemoveTree(fd.get(), child.c_str()) && removed;
        else
            removed = ::unlinkat(fd.get(), child.c_str(), 0) == 0 && removed;
    }
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 && removed;
}
