#pragma once

#include <QString>

// Tagwell's resources: share/tagwell beside the programs, in the build tree
// as in an installation, or TAGWELL_RESOURCE_DIR for a relocated one.
class IPTCResources {
public:
    static QString path(const QString& name);
};
