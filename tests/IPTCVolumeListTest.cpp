#include <QtTest>

#include "IPTCVolumeList.h"

namespace {

// Mount tables as the kernel writes them in /proc/self/mountinfo.
const char kDesktop[] =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "25 22 0:5 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8048120k\n"
    "26 22 0:25 / /run rw,nosuid,nodev,noexec,relatime shared:10 - tmpfs tmpfs rw,size=1620112k\n"
    "30 24 0:28 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:4 - cgroup2 cgroup2 rw\n"
    "41 22 259:3 / /home rw,relatime shared:30 - xfs /dev/nvme0n1p3 rw\n"
    "42 22 259:4 / /srv/data rw,relatime shared:31 - btrfs /dev/nvme0n1p4 rw,space_cache=v2\n"
    "43 22 0:40 / /mnt/nfs rw,relatime shared:32 - autofs systemd-1 rw,fd=43,pgrp=1\n"
    "45 43 8:97 / /mnt/nfs rw,relatime shared:34 - vfat /dev/sdg1 rw\n"
    "44 22 7:0 / /snap/core/1 ro,nodev,relatime shared:33 - squashfs /dev/loop0 ro\n"
    "50 26 8:17 / /run/media/jane/EOS_DIGITAL rw,nosuid,nodev,relatime shared:40 - vfat /dev/sdb1 rw,fmask=0022\n"
    "51 26 8:33 / /run/media/jane/CARD\\040B rw,nosuid,nodev,relatime shared:41 - exfat /dev/sdc1 rw\n"
    "52 26 8:49 / /run/media/jane/LOCKED ro,nosuid,nodev,relatime shared:42 - vfat /dev/sdd1 ro\n"
    "53 26 8:65 / /run/media/jane/OLDCARD rw,nosuid,nodev,relatime shared:43 - vfat /dev/sde1 ro,fmask=0022\n"
    "54 22 8:81 / /media/backup rw,relatime shared:44 - ext4 /dev/sdf1 rw\n"
    "55 22 0:50 / /var/lib/docker/overlay2/x/merged rw,relatime - overlay overlay rw\n";

// Two cards whose mount paths end in the same name: the later one stays.
const char kSameName[] =
    "50 26 8:17 / /media/a/CARD rw,relatime shared:40 - vfat /dev/sdb1 rw\n"
    "51 26 8:33 / /media/b/CARD rw,relatime shared:41 - exfat /dev/sdc1 rw\n"
    "52 26 8:49 / /media/b/Alpha rw,relatime shared:42 - vfat /dev/sdd1 rw\n";

QStringList Describe(const IPTCVolumeList::Volumes& volumes)
{
    QStringList lines;
    for (const auto& [name, path] : volumes)
        lines << QString::fromUtf8(name) + "=" + path;
    return lines;
}

} // namespace

class IPTCVolumeListTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWritableCardsAreOffered()
    {
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo(kDesktop)),
                 QStringList({"CARD B=/run/media/jane/CARD B", "EOS_DIGITAL=/run/media/jane/EOS_DIGITAL"}));
    }

    void theLaterOfTwoNamesakesStays()
    {
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo(kSameName)),
                 QStringList({"Alpha=/media/b/Alpha", "CARD=/media/b/CARD"}));
    }

    void brokenLinesAreSkipped()
    {
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo("garbage\n\n1 2 3\n50 26 8:17 / /media/X rw - vfat\n")),
                 QStringList());
    }

    void aTableFromAFile()
    {
        QTemporaryDir dir;
        QFile table(dir.filePath("mountinfo"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(kSameName);
        table.close();
        IPTCVolumeList::setMountTablePath(table.fileName());
        QCOMPARE(int(IPTCVolumeList::mounted().size()), 2);
        IPTCVolumeList::setMountTablePath(dir.filePath("missing"));
        QVERIFY(IPTCVolumeList::mounted().empty());
        IPTCVolumeList::setMountTablePath("/proc/self/mountinfo");
        for (const auto& [name, path] : IPTCVolumeList::mounted())
            QVERIFY(path != "/");  // the real table never offers the root
    }
};

QTEST_GUILESS_MAIN(IPTCVolumeListTest)
#include "IPTCVolumeListTest.moc"
