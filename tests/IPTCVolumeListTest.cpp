/*
 * Tests IPTCVolumeList, which turns a mountinfo table into the named volumes a user may pick as a
 * card, and which counts and describes the presets on a card. Each test passes the SysfsTree
 * fixture's root, so removability is judged from that fake tree and not from the host. Describe
 * flattens a volume list into "name=path" strings, so that QCOMPARE can check a whole list at
 * once. Only the last test reads the real system table.
 */
#include <QtTest>

#include "IPTCFileName.h"
#include "IPTCVolumeList.h"
#include "SysfsTree.h"

namespace {

// A mount table as the kernel writes it in /proc/self/mountinfo, for the
// devices of SysfsTree, seen by the user jane.
const char kDesktop[] =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "26 22 0:25 / /run rw,nosuid,nodev,noexec,relatime shared:10 - tmpfs tmpfs rw,size=1620112k\n"
    "27 22 259:1 / /boot/efi rw,relatime shared:5 - vfat /dev/nvme0n1p1 rw,fmask=0077\n"
    "28 22 259:3 / /mnt/spare rw,relatime shared:6 - vfat /dev/nvme0n1p3 rw\n"
    "29 22 8:1 / /data rw,relatime shared:7 - exfat /dev/sda1 rw\n"
    "43 22 0:40 / /mnt/auto rw,relatime shared:32 - autofs systemd-1 rw,fd=43,pgrp=1\n"
    "45 43 8:17 / /mnt/auto rw,relatime shared:34 - vfat /dev/sdb1 rw\n"
    "50 26 8:17 / /run/media/jane/EOS_DIGITAL rw,nosuid,nodev,relatime shared:40 - vfat /dev/sdb1 rw\n"
    "51 26 179:1 / /mnt/sd\\040card rw,nosuid,nodev,relatime shared:41 - exfat /dev/mmcblk0p1 rw\n"
    "52 26 8:33 / /run/media/jane/STICK rw,nosuid,nodev,relatime shared:42 - fuseblk /dev/sdc1 rw,user_id=0\n"
    "53 26 8:17 / /run/media/jane/LOCKED ro,nosuid,nodev,relatime shared:43 - vfat /dev/sdb1 ro\n"
    "54 22 0:60 / /media/jane/share rw,relatime shared:44 - cifs //nas/photos rw\n"
    "55 22 0:61 / /mnt/nfs rw,relatime shared:45 - nfs4 nas:/photos rw\n"
    "56 22 7:0 / /media/jane/IMAGE rw,relatime shared:46 - vfat /dev/loop0 rw\n"
    "57 22 7:0 / /media/bob/THEIRS rw,relatime shared:47 - vfat /dev/loop0 rw\n"
    "58 22 8:17 / /efi rw,relatime shared:48 - vfat /dev/sdb1 rw\n";

// Each volume is a (name, path) pair with the name held as bytes and shown here as UTF-8. The
// expected lists below are in name order, not table order.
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

    SysfsTree sysfs;

private slots:
    // Removable media by device (USB, MMC) or by the user's media folder;
    // never the EFI partition, internal disks, network shares, NTFS,
    // read-only or automounted volumes, nor another user's folder.
    void onlyRemovableWritableCardsAreOffered()
    {
        // Only three of the eighteen lines survive. The kernel's octal escape \040 in
        // "/mnt/sd\040card" is decoded to a space, and the volume takes the last component of its
        // mount point as its name, giving "sd card".
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo(kDesktop, sysfs.root(), "jane")),
                 QStringList(
                     {"EOS_DIGITAL=/run/media/jane/EOS_DIGITAL", "IMAGE=/media/jane/IMAGE", "sd card=/mnt/sd card"}));
    }

    void removableDevices_data()
    {
        // The device is the major:minor field of a mountinfo line.
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("removable");
        QTest::newRow("USB card reader partition") << QByteArray("8:17") << true;
        // Both the partition 8:17 and its whole disk 8:16 count as removable.
        QTest::newRow("USB card reader disk") << QByteArray("8:16") << true;
        QTest::newRow("SD slot on MMC") << QByteArray("179:1") << true;
        QTest::newRow("NVMe EFI partition") << QByteArray("259:1") << false;
        QTest::newRow("SATA disk") << QByteArray("8:1") << false;
        QTest::newRow("loop device") << QByteArray("7:0") << false;
        // A number pair absent from the fake tree yields false.
        QTest::newRow("unknown device") << QByteArray("99:9") << false;
        // A string that is not a major:minor pair, even one containing path separators, yields
        // false.
        QTest::newRow("not a device number") << QByteArray("../../x") << false;
    }

    void removableDevices()
    {
        QFETCH(QByteArray, device);
        QFETCH(bool, removable);
        QCOMPARE(IPTCVolumeList::isRemovableDevice(sysfs.root(), device), removable);
    }

    void theLaterOfTwoNamesakesStays()
    {
        // Two mounts are both named CARD: the line for 8:17 comes first and the line for 179:1
        // comes after it. Only the later one, /mnt/x/CARD, is kept, so the list holds one volume
        // per name.
        const char table[] = "50 26 8:17 / /media/jane/CARD rw,relatime - vfat /dev/sdb1 rw\n"
                             "51 26 179:1 / /mnt/x/CARD rw,relatime - exfat /dev/mmcblk0p1 rw\n"
                             "52 26 8:17 / /media/jane/Alpha rw,relatime - vfat /dev/sdb1 rw\n";
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo(table, sysfs.root(), "jane")),
                 QStringList({"Alpha=/media/jane/Alpha", "CARD=/mnt/x/CARD"}));
    }

    void brokenLinesAreSkipped()
    {
        // Each line here is malformed, from plain words and an empty line to too few fields and a
        // line that ends right after the filesystem type with no source. Each is dropped without
        // stopping the parse, so the result is empty.
        QCOMPARE(Describe(IPTCVolumeList::fromMountInfo("garbage\n\n1 2 3\n50 26 8:17 / /media/X rw - vfat\n",
                                                        sysfs.root(), "jane")),
                 QStringList());
    }

    // A card whose mount path is not UTF-8 keeps its bytes and reads well.
    void pathsThatAreNotUtf8()
    {
        // The escape \377 decodes to the single byte 0xFF.
        const IPTCVolumeList::Volumes volumes = IPTCVolumeList::fromMountInfo(
            "50 26 8:17 / /media/jane/CARD\\377 rw,relatime - vfat /dev/sdb1 rw\n", sysfs.root(), "jane");
        QCOMPARE(int(volumes.size()), 1);
        QCOMPARE(volumes.begin()->first, QByteArray("CARD\xff"));
        // The name keeps the raw byte, and encoding the path back gives the exact bytes the kernel
        // listed.
        QCOMPARE(IPTCFileName::encode(volumes.begin()->second), QByteArray("/media/jane/CARD\xff"));
        // For display, the invalid byte turns into U+FFFD, and a path that does not exist still
        // gives a description.
        QVERIFY(IPTCVolumeList::describe(volumes.begin()->first, "/nonexistent")
                    .startsWith(QString("CARD") + QChar(0xFFFD)));
    }

    // Each card is described by name, size and the presets it holds.
    void descriptions()
    {
        QTemporaryDir card;
        QDir().mkpath(card.filePath("PRIVATE/VEXA/CAM_META"));
        // Of these five files, IPTC_001, IPTC_007 and IPTC_020 count, giving 3. notes.txt does not
        // count, and neither does IPTC_1.xmp, so the form of the name matters and not only its
        // prefix and extension.
        for (const char* name : {"IPTC_001.xmp", "IPTC_007.xmp", "IPTC_020.xmp", "notes.txt", "IPTC_1.xmp"}) {
            QFile file(card.filePath(QString("PRIVATE/VEXA/CAM_META/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(IPTCVolumeList::presetCount(card.path()), 3);
        // The format is the name, an em dash, the size with one decimal in GB or MB, and the
        // preset count.
        QVERIFY(QRegularExpression(QString::fromUtf8("^EOS_DIGITAL \u2014 \\d+\\.\\d [GM]B, 3 presets$"))
                    .match(IPTCVolumeList::describe("EOS_DIGITAL", card.path()))
                    .hasMatch());
        // A folder that does not exist counts zero presets and raises no error.
        QCOMPARE(IPTCVolumeList::presetCount(card.filePath("missing")), 0);
    }

    void aTableFromAFile()
    {
        QTemporaryDir dir;
        QFile table(dir.filePath("mountinfo"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(kDesktop);
        table.close();
        // The constructor reads the table from the named file. Any user keeps the MMC card,
        // because it is chosen by its device, while the user-folder entries depend on who runs the
        // test.
        QVERIFY(int(IPTCVolumeList(table.fileName(), sysfs.root()).mounted().size()) >=
                1); // the MMC card, whoever runs this
        // A table file that cannot be read gives an empty list.
        QVERIFY(IPTCVolumeList(dir.filePath("missing"), sysfs.root()).mounted().empty());
        // The default constructor reads the running system's own mount table, so only the
        // exclusions can be checked here.
        for (const auto& [name, path] : IPTCVolumeList().mounted())
            QVERIFY(path != "/" && path != "/boot/efi"); // the real table never offers these
    }
};

// A QCoreApplication is enough, as no widgets are built.
QTEST_GUILESS_MAIN(IPTCVolumeListTest)
#include "IPTCVolumeListTest.moc"
