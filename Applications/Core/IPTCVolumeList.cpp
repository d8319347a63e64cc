/*
 * Lists writable removable volumes from a mountinfo table. One pass collects the ids of autofs
 * mounts; a second filters each mount by path, options, file system type and device, keying the
 * survivors by their last path component. isRemovableDevice climbs a block device's sysfs path
 * looking for a removable flag or a USB, MMC or SDIO subsystem. describe and presetCount format a
 * card's capacity and count its preset files for display. The table path, sysfs root and user are
 * fixed at construction and read by mounted().
 */
#include "IPTCVolumeList.h"

#include <QCoreApplication>

#include <dirent.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <utility>

#include "IPTCCardLayout.h"
#include "IPTCFileName.h"
#include "IPTCLanguage.h"

namespace {

// Gives the helpers below tr() under the IPTCVolumeList translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCVolumeList)
};

// File systems that keep a journal: an export never writes to them.
const QSet<QByteArray> kJournaled = {"ext3",  "ext4",   "xfs",   "btrfs", "jfs", "reiserfs", "reiser4", "ntfs",
                                     "ntfs3", "nilfs2", "ocfs2", "gfs2",  "zfs", "bcachefs", "hfsplus", "fuseblk"};

// Kernel, pseudo and in-memory file systems: no card is ever one of them.
const QSet<QByteArray> kPseudo = {
    "proc",   "sysfs",    "tmpfs",     "devtmpfs",   "devpts",          "overlay",     "squashfs",
    "cgroup", "cgroup2",  "mqueue",    "securityfs", "debugfs",         "tracefs",     "pstore",
    "bpf",    "configfs", "fusectl",   "hugetlbfs",  "binfmt_misc",     "rpc_pipefs",  "nsfs",
    "ramfs",  "efivarfs", "selinuxfs", "autofs",     "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};

// Shares on other machines.
const QSet<QByteArray> kNetwork = {
    "nfs",         "nfs4",           "cifs",     "smb3",   "smbfs", "ncpfs",      "afs",
    "ceph",        "glusterfs",      "9p",       "lustre", "davfs", "fuse.sshfs", "fuse.davfs",
    "fuse.rclone", "fuse.glusterfs", "fuse.s3fs"};

// The system's own folders, whatever their file system.
const QSet<QByteArray> kSystemMounts = {"/", "/boot", "/boot/efi", "/efi"};

// Mount paths escape blanks and a few other bytes as \ooo.
QByteArray Unescape(const QByteArray& field)
{
    // A backslash followed by three digits with a non-zero octal value becomes that byte, so
    // "\040" turns into a space; digits that do not parse as octal leave the backslash as text.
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
    // Matches whole comma-separated options, so "ro" does not match "errors=remount-ro".
    return options.split(',').contains(option);
}

// Only mounts strictly below /media/USER/ or /run/media/USER/ match; the user's folder itself and
// an empty user never do.
bool UnderUserMediaFolder(const QByteArray& mountPoint, const QByteArray& user)
{
    if (user.isEmpty())
        return false;
    for (const QByteArray& base : {QByteArray("/media/"), QByteArray("/run/media/")}) {
        const QByteArray folder = base + user + "/";
        if (mountPoint.startsWith(folder) && mountPoint.size() > folder.size())
            return true;
    }
    return false;
}

} // namespace

bool IPTCVolumeList::isRemovableDevice(const QString& sysfsRoot, const QByteArray& majorMinor)
{
    // Only MAJOR:MINOR digits may reach the path, so nothing like "../" is joined into it.
    static const QRegularExpression shape("^\\d+:\\d+$");
    if (!shape.match(QString::fromLatin1(majorMinor)).hasMatch())
        return false;
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    // Resolving the symlink turns /sys/dev/block/8:1 into its real folder under /sys/devices,
    // which the loop then climbs.
    QString device = QFileInfo(sysfsRoot + "/dev/block/" + QString::fromLatin1(majorMinor)).canonicalFilePath();
    const QString devices = root + "/devices";
    // From the partition up through the disk and its controllers.
    while (!root.isEmpty() && device.startsWith(devices + "/")) {
        QFile removable(device + "/removable");
        // A "removable" file reading 1 at any level decides; the trailing newline is trimmed
        // first.
        if (removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1")
            return true;
        // subsystem is a symlink whose last component names the bus the device sits on.
        const QString bus = QFileInfo(QFileInfo(device + "/subsystem").canonicalFilePath()).fileName();
        if (bus == "usb" || bus == "mmc" || bus == "sdio")
            return true;
        // One folder up; leaving the devices tree, or a root that did not resolve, ends the walk
        // with false.
        device = QFileInfo(device).path();
    }
    return false;
}

IPTCVolumeList::Volumes IPTCVolumeList::fromMountInfo(const QByteArray& table, const QString& sysfsRoot,
                                                      const QByteArray& user)
{
    // An automounted file system is mounted on top of its autofs trigger:
    // its parent mount is autofs.
    QSet<QByteArray> autofsMounts;
    // Autofs mounts are found first by their own id in field 0, so the second pass can skip any
    // mount whose parent id in field 1 is one of them.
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
        // Lines without "-" after the six fixed fields, or without type and source after it, are
        // skipped; the empty line after the final newline ends here too.
        if (separator < 6 || separator + 2 >= fields.size())
            continue;
        QByteArray mountPoint = Unescape(fields[4]);
        // "/media/u/CARD/" becomes "/media/u/CARD", while "/" stays as it is and is then dropped
        // as a system mount.
        while (mountPoint.size() > 1 && mountPoint.endsWith('/'))
            mountPoint.chop(1);
        const QByteArray& mountOptions = fields[5];
        const QByteArray type = fields.value(separator + 1);
        const QByteArray superOptions = fields.value(separator + 3);
        if (mountPoint.isEmpty() || kSystemMounts.contains(mountPoint) || type.isEmpty() ||
            autofsMounts.contains(fields[1]))
            continue;
        // Read-only in either the mount's own options or the superblock's options excludes the
        // mount.
        if (HasOption(mountOptions, "ro") || HasOption(superOptions, "ro"))
            continue;
        if (kJournaled.contains(type) || kPseudo.contains(type) || kNetwork.contains(type))
            continue;
        // Either rule admits a mount: a folder under the user's media folders, or a removable
        // block device.
        if (!UnderUserMediaFolder(mountPoint, user) && !isRemovableDevice(sysfsRoot, fields[2]))
            continue;
        const QByteArray name = mountPoint.mid(mountPoint.lastIndexOf('/') + 1);
        if (name.isEmpty())
            continue;
        // Any bytes: a path that is not UTF-8 keeps them (see IPTCFileName).
        volumes[name] = IPTCFileName::decode(mountPoint);
    }
    return volumes;
}

IPTCVolumeList::IPTCVolumeList(QString mountTable, QString sysfsRoot, QByteArray user)
    : m_mountTable(std::move(mountTable)), m_sysfsRoot(std::move(sysfsRoot)), m_user(std::move(user))
{
}

IPTCVolumeList::Volumes IPTCVolumeList::mounted() const
{
    QFile table(m_mountTable);
    // An unreadable table gives an empty map.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report no size: read until the end.
    return fromMountInfo(table.readAll(), m_sysfsRoot, m_user);
}

int IPTCVolumeList::presetCount(const QString& path)
{
    // Counts entries of the card's preset folder that slotOf maps to a non-zero slot; a missing
    // folder gives 0.
    DIR* dir = ::opendir(IPTCFileName::encode(IPTCCardLayout::presetFolder(path)).constData());
    if (!dir)
        return 0;
    int count = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Each entry name is decoded as IPTCFileName decodes paths before slotOf judges it.
        if (IPTCCardLayout::slotOf(IPTCFileName::decode(QByteArray(entry->d_name))) != 0)
            ++count;
    }
    ::closedir(dir);
    return count;
}

QString IPTCVolumeList::describe(const QByteArray& name, const QString& path)
{
    const QString readable = IPTCFileName::readable(IPTCFileName::decode(name));
    struct statvfs info;
    QString size;
    if (statvfs(IPTCFileName::encode(path).constData(), &info) == 0) {
        // Total capacity, blocks times fragment size, not free space, in decimal units: 29.7e9
        // bytes shows as "29.7 GB", 500e6 as "500.0 MB".
        const double bytes = double(info.f_blocks) * double(info.f_frsize);
        const QLocale locale = IPTCLanguage::textLocale();
        size = bytes >= 1e9 ? Texts::tr("%1 GB").arg(locale.toString(bytes / 1e9, 'f', 1))
                            : Texts::tr("%1 MB").arg(locale.toString(bytes / 1e6, 'f', 1));
    }
    const int presets = presetCount(path);
    const QString count = Texts::tr("%n preset(s)", nullptr, presets);
    // A failed statvfs leaves size empty, so only the preset count follows the dash.
    return readable + QString::fromUtf8(" \u2014 ") + (size.isEmpty() ? count : size + ", " + count);
}

QByteArray IPTCVolumeList::currentUser()
{
    // The effective user's login name; without a passwd entry the empty name makes
    // UnderUserMediaFolder never match.
    const passwd* entry = getpwuid(geteuid());
    return entry ? QByteArray(entry->pw_name) : QByteArray();
}
