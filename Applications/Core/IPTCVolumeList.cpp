#include "IPTCVolumeList.h"

#include <QFile>
#include <QList>
#include <QSet>

#include "IPTCFileName.h"

namespace {

QString& MountTablePath()
{
    static QString path = "/proc/self/mountinfo";
    return path;
}

// File systems that keep a journal: an export never writes to them.
const QSet<QByteArray> kJournaled = {"ext3", "ext4", "xfs", "btrfs", "jfs", "reiserfs", "reiser4", "ntfs", "ntfs3",
                                     "nilfs2", "ocfs2", "gfs2", "zfs", "bcachefs", "hfsplus"};

// Kernel, pseudo and in-memory file systems: no card is ever one of them.
const QSet<QByteArray> kPseudo = {
    "proc", "sysfs", "tmpfs", "devtmpfs", "devpts", "overlay", "squashfs", "cgroup", "cgroup2", "mqueue",
    "securityfs", "debugfs", "tracefs", "pstore", "bpf", "configfs", "fusectl", "hugetlbfs", "binfmt_misc",
    "rpc_pipefs", "nsfs", "ramfs", "efivarfs", "selinuxfs", "autofs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};

// Mount paths escape blanks and a few other bytes as \ooo.
QByteArray Unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field.mid(i + 1, 3).toInt(nullptr, 8) > 0) {
            out += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool HasOption(const QByteArray& options, const char* option)
{
    return options.split(',').contains(option);
}

} // namespace

IPTCVolumeList::Volumes IPTCVolumeList::fromMountInfo(const QByteArray& table)
{
    // An automounted file system is mounted on top of its autofs trigger:
    // its parent mount is autofs.
    QSet<QByteArray> autofsMounts;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (separator >= 6 && fields.value(separator + 1) == "autofs")
            autofsMounts.insert(fields[0]);
    }

    Volumes volumes;
    for (const QByteArray& line : table.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (separator < 6 || separator + 2 >= fields.size())
            continue;
        const QByteArray mountPoint = Unescape(fields[4]);
        const QByteArray& mountOptions = fields[5];
        const QByteArray type = fields.value(separator + 1);
        const QByteArray superOptions = fields.value(separator + 3);
        if (mountPoint.isEmpty() || mountPoint == "/" || type.isEmpty() || autofsMounts.contains(fields[1]))
            continue;
        if (HasOption(mountOptions, "ro") || HasOption(superOptions, "ro"))
            continue;
        if (kJournaled.contains(type) || kPseudo.contains(type))
            continue;
        const QByteArray name = mountPoint.mid(mountPoint.lastIndexOf('/') + 1);
        if (name.isEmpty())
            continue;
        // Any bytes: a path that is not UTF-8 keeps them (see IPTCFileName).
        volumes[name] = IPTCFileName::decode(mountPoint);
    }
    return volumes;
}

IPTCVolumeList::Volumes IPTCVolumeList::mounted()
{
    QFile table(MountTablePath());
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report no size: read until the end.
    return fromMountInfo(table.readAll());
}

void IPTCVolumeList::setMountTablePath(const QString& path)
{
    MountTablePath() = path;
}
