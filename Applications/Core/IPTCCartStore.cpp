#include "IPTCCartStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "IPTCCartPaths.h"
#include "IPTCLog.h"

namespace {

// Removes a folder with everything in it; the error's text on failure.
QString RemoveAll(const QString& path)
{
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), error);
    return error ? QString::fromStdString(error.message()) + " (" + path + ")" : QString();
}

} // namespace

QStringList IPTCCartStore::slotEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Unsorted);
}

int IPTCCartStore::createExportTableSource(IPTCCartTable& rows)
{
    rows.clear();
    int count = 0;
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QString folder = IPTCCartPaths::slotFolder(slot);
        QString fileName, timeStamp;
        if (QFileInfo::exists(folder)) {
            const QStringList entries = slotEntries(folder);
            if (!entries.isEmpty()) {
                fileName = entries.first();
                timeStamp = getTimestampFromFilePath(folder + fileName);
            }
            ++count;
        }
        rows.push_back({QString::asprintf("%02d:", slot), fileName, timeStamp, ""});
    }
    return count;
}

QString IPTCCartStore::getTimestampFromFilePath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    const QDateTime modified = info.lastModified();
    return modified.isValid() ? modified.toLocalTime().toString("yyyy/MM/dd HH:mm") : QString();
}

void IPTCCartStore::stageCopy(IPTCCartTable& rows, int r, const QString& editorFilePath)
{
    if (r < 0 || r >= int(rows.size()))
        return;
    IPTCCartRow& row = rows[r];
    row.editFlag = kStagedFlag;
    row.timeStamp = getTimestampFromFilePath(editorFilePath);
    row.fileName = QFileInfo(editorFilePath).fileName();
}

bool IPTCCartStore::stageRemoval(IPTCCartTable& rows, int r)
{
    if (r < 0 || r >= int(rows.size()) || rows[r].fileName.isEmpty())
        return false;
    IPTCCartRow& row = rows[r];
    row.editFlag = kStagedFlag;
    row.timeStamp.clear();
    row.fileName.clear();
    return true;
}

QString IPTCCartStore::commit(const IPTCCartTable& rows, const QString& editorFilePath)
{
    const QString root = IPTCCartPaths::cartRoot();
    for (int i = 0; i < int(rows.size()) && i < IPTCCartPaths::kSlotCount; ++i) {
        const IPTCCartRow& row = rows[i];
        if (row.editFlag.isEmpty())
            continue;
        const QString folder = root + QString::asprintf("%03d", i + 1) + "/";
        const QString destination = folder + QFileInfo(editorFilePath).fileName();
        if (QFileInfo::exists(folder)) {
            const QString error = RemoveAll(folder.chopped(1));
            if (!error.isEmpty()) {
                IPTCLog(QString("Error: %1").arg(error));
                return kCleanupFailed;
            }
        }
        if (row.fileName.isEmpty())
            continue;
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
        QFile source(editorFilePath);
        if (!source.copy(destination)) {
            IPTCLog(QString("Error: %1").arg(source.errorString() + " (" + editorFilePath + " to " + destination + ")"));
            return kOriginalNotFound;
        }
    }
    return QString();
}
