#pragma once

#include <string>
#include <vector>

// A descriptor closed when it goes.
class XpFd {
public:
    explicit XpFd(int fd = -1) : m_fd(fd) { }
    XpFd(const XpFd&) = delete;
    XpFd& operator=(const XpFd&) = delete;
    XpFd(XpFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    XpFd& operator=(XpFd&& other) noexcept;
    ~XpFd();
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Work inside a folder opened once, by names relative to its descriptor,
// never following a link: a link planted inside cannot lead an operation
// anywhere else.
class XpFolder {
public:
    // True when name exists below parent (a link counts as itself).
    static bool Exists(int parent, const char* name);
    static bool IsLink(int parent, const char* name);
    // The folder name below parent, opened without following a link; -1
    // with errno (ELOOP or ENOTDIR for a link) when it cannot be.
    static int Open(int parent, const char* name);
    // The names in the folder open as fd, without "." and "..".
    static std::vector<std::string> Entries(int fd);
    // Removes name below parent with all it holds, links as links.
    static bool RemoveTree(int parent, const char* name);
};
