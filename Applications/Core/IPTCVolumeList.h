#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// The volumes an export may write to, from the kernel's mount table: every
// mount but read-only ones, the root file system, automounted ones,
// journaled file systems and pseudo or in-memory ones. Names are the last
// component of the mount path, in byte order; of two mounts with the same
// name the later one stays.
class IPTCVolumeList {
public:
    using Volumes = std::map<QByteArray, QString>;

    // The volumes of a table in the format of /proc/self/mountinfo.
    static Volumes fromMountInfo(const QByteArray& table);
    // The volumes mounted now.
    static Volumes mounted();
    // For tests: read this file instead of /proc/self/mountinfo.
    static void setMountTablePath(const QString& path);
};
