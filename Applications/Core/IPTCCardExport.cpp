#include "IPTCCardExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "IPTCCartPaths.h"
#include "IPTCCartStore.h"
#include "IPTCLog.h"
#include "IPTCStringConversion.h"
#include "XMPMetaFile.h"
#include "XpFileSystem.h"

QString IPTCCardExport::cardFolder(const QString& volumePath)
{
    return volumePath + "/PRIVATE/VEXA/CAM_META/";
}

QString IPTCCardExport::corruptedSlotMessage(int slot)
{
    return QString("Unable to export. Preset file in cart \" No: [%1] \" is corrupted. Please copy the preset file to "
                   "cart \" No: [%1] \" again.")
        .arg(slot);
}

QString IPTCCardExport::exportTo(const QString& volumePath, XMPMetaFile& presetReader)
{
    QString message;
    const QString folder = cardFolder(volumePath);

    if (QFileInfo::exists(folder)) {
        std::error_code error;
        std::filesystem::remove_all(std::filesystem::path(folder.chopped(1).toStdString()), error);
        if (error) {
            IPTCLog(QString("removeItemAtPath:Error: %1").arg(QString::fromStdString(error.message())));
            message = kFailed;
        }
    }
    std::error_code createError;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), createError);
    if (createError || !QFileInfo(folder).isDir()) {
        IPTCLog(QString("createDirectoryAtPath:Error: %1")
                    .arg(createError ? QString::fromStdString(createError.message()) : QString("not a folder")));
        message = kFailed;
    }

    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount && message.isEmpty(); ++slot) {
        const QString slotFolder = IPTCCartPaths::slotFolder(slot);
        const QString destination = folder + QString::asprintf("IPTC_%03d.xmp", slot);
        if (!XpDirectoryExists(XpStringFromQString(folder)) &&
            XpCreateDirectoryPath(XpStringFromQString(folder)) != XP_OK) {
            message = kFailed;
            break;
        }
        if (!QFileInfo::exists(slotFolder))
            continue;
        if (!QFileInfo(slotFolder).isDir() || !QFileInfo(slotFolder).isReadable()) {
            message = kFailed;
            break;
        }
        const QStringList entries = IPTCCartStore::slotEntries(slotFolder);
        if (entries.size() > 1) {
            message = corruptedSlotMessage(slot);
            break;
        }
        if (entries.isEmpty())
            continue;
        const QString source = slotFolder + entries.first();
        if (!presetReader.Load(XpStringFromQString(source))) {
            message = corruptedSlotMessage(slot);
            break;
        }
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
        if (!QFile::copy(source, destination)) {
            QFile::remove(destination);
            if (!QFile::copy(source, destination))
                message = kFailed;
        }
    }
    return message.isEmpty() ? QString(kCompleted) : message;
}
