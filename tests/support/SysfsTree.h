#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A sysfs tree as recorded from real machines, cut down to what the
// removable-media test reads: /sys/dev/block/MAJ:MIN links into
// /sys/devices, each device's "removable" and its "subsystem" link.
class SysfsTree {
public:
    SysfsTree()
    {
        // A USB card reader: the disk says removable, the bus is usb.
        const QString usb = "devices/pci0000:00/0000:00:14.0/usb1/1-2";
        bus(usb, "usb");
        disk(usb + "/1-2:1.0/host6/target6:0:0/6:0:0:0/block/sdb", "sdb1", "8:17", "8:16", "1");
        // An NTFS stick on the same kind of bus.
        disk(usb + "/1-2:1.0/host7/target7:0:0/7:0:0:0/block/sdc", "sdc1", "8:33", "8:32", "1");
        // The laptop's SD slot: MMC cards report removable 0; the bus tells.
        const QString mmc = "devices/pci0000:00/0000:00:1c.0/0000:02:00.0/mmc_host/mmc0/mmc0:aaaa";
        bus(mmc, "mmc");
        disk(mmc + "/block/mmcblk0", "mmcblk0p1", "179:1", "179:0", "0");
        // An NVMe disk with its EFI system partition and a data partition.
        const QString nvme = "devices/pci0000:00/0000:00:1d.0/0000:3d:00.0";
        bus(nvme, "pci");
        disk(nvme + "/nvme/nvme0/nvme0n1", "nvme0n1p1", "259:1", "259:0", "0");
        disk(nvme + "/nvme/nvme0/nvme0n1", "nvme0n1p3", "259:3", "259:0", "0");
        // An internal SATA disk.
        const QString sata = "devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0";
        disk(sata + "/block/sda", "sda1", "8:1", "8:0", "0");
        // A loop device: virtual, not removable.
        disk("devices/virtual/block/loop0", "", "7:0", "", "0");
    }

    QString root() const { return m_dir.path(); }

private:
    void bus(const QString& device, const QString& name)
    {
        QDir().mkpath(m_dir.filePath("bus/" + name));
        QDir().mkpath(m_dir.filePath(device));
        QFile::link(m_dir.filePath("bus/" + name), m_dir.filePath(device + "/subsystem"));
    }

    void disk(const QString& diskFolder, const QString& partition, const QString& partitionNumbers,
              const QString& diskNumbers, const QByteArray& removable)
    {
        const QString diskPath = m_dir.filePath(diskFolder);
        QDir().mkpath(diskPath);
        QFile flag(diskPath + "/removable");
        flag.open(QIODevice::WriteOnly);
        flag.write(removable + "\n");
        flag.close();
        QDir().mkpath(m_dir.filePath("dev/block"));
        if (!diskNumbers.isEmpty())
            QFile::link(diskPath, m_dir.filePath("dev/block/" + diskNumbers));
        const QString target = partition.isEmpty() ? diskPath : diskPath + "/" + partition;
        QDir().mkpath(target);
        QFile::link(target, m_dir.filePath("dev/block/" + partitionNumbers));
    }

    QTemporaryDir m_dir;
};
