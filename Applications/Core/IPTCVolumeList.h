#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// The memory cards an export may write to, from the kernel's mount table.
// A mount is offered when its block device is removable media (it, or a
// device above it, says "removable" or sits on the USB, MMC or SDIO bus)
// or when it is mounted under the desktop's removable-media folders
// (/media/USER/, /run/media/USER/). Never offered: read-only mounts, the
// root, /boot, /boot/efi and /efi, automounted ones, journaled file
// systems (fuseblk, which carries NTFS, among them), network shares and
// pseudo or in-memory file systems. Names are the last component of the
// mount path, in byte order; of two mounts with the same name the later
// one stays.
class IPTCVolumeList {
public:
    // Name to mount path; a path that is not UTF-8 is held as IPTCFileName does.
    using Volumes = std::map<QByteArray, QString>;

    // The mounts of a table in the format of /proc/self/mountinfo, their
    // block devices looked up under sysfsRoot, for the given user's folders.
    explicit IPTCVolumeList(QString mountTable = "/proc/self/mountinfo", QString sysfsRoot = "/sys",
                            QByteArray user = currentUser());

    // The volumes mounted now.
    Volumes mounted() const;
    // The table watched for cards coming and going.
    const QString& mountTablePath() const { return m_mountTable; }

    // The volumes of a table in the format of /proc/self/mountinfo, with
    // devices looked up under sysfsRoot, for the given user's folders.
    static Volumes fromMountInfo(const QByteArray& table, const QString& sysfsRoot, const QByteArray& user);
    // True when the block device MAJOR:MINOR is removable media.
    static bool isRemovableDevice(const QString& sysfsRoot, const QByteArray& majorMinor);

    // "EOS_DIGITAL — 29.7 GB, 3 presets": the card's name, size, and the
    // presets it holds already.
    static QString describe(const QByteArray& name, const QString& path);
    // The IPTC_nnn.xmp files in the card's preset folder.
    static int presetCount(const QString& path);

    static QByteArray currentUser();

private:
    QString m_mountTable;
    QString m_sysfsRoot;
    QByteArray m_user;
};
