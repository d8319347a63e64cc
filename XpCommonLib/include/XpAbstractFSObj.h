#pragma once

#include "XpStringT.h"

// A file-system object known by its path.
class XpAbstractFSObj {
public:
    explicit XpAbstractFSObj(const XpString& path) : m_path(path) { }
    virtual ~XpAbstractFSObj() = default;

    virtual void SetPath(const XpString& path) { m_path = path; }
    virtual XpString GetPath() const { return m_path; }

protected:
    XpString m_path;
};
