/*
 * Keeps the cart's slot folders on disk and commits staged rows to them as whole-folder swaps.
 * commit() turns staged rows into changes. commitChanges() then takes the cart lock, runs
 * recover() to clear what an earlier run left, reads every source whole, builds each new slot in
 * the staging folder and swaps the slots in one at a time. At the end, recover() deletes what was
 * swapped out. createExportTableSource() also runs recover() under the lock before reading the
 * slots back into rows, while the stage functions only edit rows in memory.
 */
#include "IPTCCartStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "IPTCCartLock.h"
#include "IPTCCartPaths.h"
#include "IPTCFileName.h"
#include "IPTCLog.h"
#include "IPTCPresetRules.h"
#include "XMPMetaFile.h"
#include "XpDescriptor.h"

namespace {

QString SystemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err)) + ".";
}

QByteArray Bytes(const QString& path)
{
    return IPTCFileName::encode(path);
}

// Uses lstat, so a link counts as present even when its target is missing.
bool Exists(const QByteArray& path)
{
    struct stat info;
    return lstat(path.constData(), &info) == 0;
}

// Removes a file or folder with everything in it; the error's text on failure.
QString RemoveAll(const QByteArray& path)
{
    std::error_code error;
    // The error_code overload reports a failure through error instead of throwing.
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), error);
    return error ? QString::fromStdString(error.message()) + " (" + IPTCFileName::decode(path) + ")" : QString();
}

// Flushes a folder's entries, because fsync on a file alone does not make a new name or a rename
// durable.
bool SyncFolder(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Swaps two paths in one step; false with errno when the file system
// cannot.
bool Exchange(const QByteArray& a, const QByteArray& b)
{
    // RENAME_EXCHANGE needs both paths to exist. When the file system cannot exchange, errno is
    // one of the values that commitChanges tests before it falls back.
    return ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0;
}

// The editor's preset, read whole before anything in the cart changes: it
// may itself live in a slot that this commit replaces.
struct SourcePreset {
    QByteArray content;
    QString name;
    struct timespec modified {};
};

IPTCResult ReadSource(const QString& path, SourcePreset& source)
{
    const QByteArray bytes = Bytes(path);
    struct stat info;
    // Checked first so that a missing file is reported as not found and not as a failed load.
    if (stat(bytes.constData(), &info) != 0)
        return IPTCResult::failure(errno == ENOENT ? IPTCCartStore::kOriginalNotFound : IPTCCartStore::kCopyFailed,
                                   SystemError(errno));
    QString cause;
    XMPMetaFile check;
    if (!IPTCPresetRules::isPresetName(path))
        return IPTCResult::failure(IPTCCartStore::kNotAPreset, "Its name does not end in .xmp or .XMP.");
    if (!IPTCPresetRules::load(check, path, &cause))
        return IPTCResult::failure(IPTCCartStore::kNotAPreset, cause);
    // O_NONBLOCK stops open from hanging on a FIFO. The fstat on the open descriptor then checks
    // the same file that will be read, and only a regular file passes.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return IPTCResult::failure(IPTCCartStore::kCopyFailed, SystemError(errno));
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return IPTCResult::failure(IPTCCartStore::kNotAPreset, "It is not a regular file.");
    }
    // The buffer is sized from st_size and filled completely. The name set below is later replaced
    // by commitChanges with the change's own name.
    source.content.resize(info.st_size);
    if (!XpReadAll(fd, source.content.data(), size_t(source.content.size()))) {
        const int err = errno;
        ::close(fd);
        return IPTCResult::failure(IPTCCartStore::kCopyFailed, SystemError(err));
    }
    ::close(fd);
    // The source's modification time is kept so that BuildSlot can give the copy the same date.
    source.modified = info.st_mtim;
    source.name = QFileInfo(path).fileName();
    return IPTCResult::success();
}

// Builds a slot's new folder, its one file written, dated and flushed.
IPTCResult BuildSlot(const QByteArray& folder, const SourcePreset& source)
{
    // mkdir fails when the folder already exists, so recover() must clear any leftovers in staging
    // before this runs.
    if (::mkdir(folder.constData(), 0755) != 0)
        return IPTCResult::failure(IPTCCartStore::kCopyFailed, SystemError(errno));
    const QByteArray file = folder + "/" + Bytes(source.name);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return IPTCResult::failure(IPTCCartStore::kCopyFailed, SystemError(errno));
    // Only the first error is kept, and each later step is skipped once one has failed, but close
    // always runs.
    int err = 0;
    if (!XpWriteAll(fd, source.content.constData(), size_t(source.content.size())))
        err = errno;
    // The access time is left unchanged (UTIME_OMIT) and the modification time becomes the
    // source's.
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.modified};
    if (!err && ::futimens(fd, times) != 0)
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && !SyncFolder(folder))
        err = errno;
    return err ? IPTCResult::failure(IPTCCartStore::kCopyFailed, SystemError(err)) : IPTCResult::success();
}

QByteArray SlotName(int slot)
{
    // Pads to three digits, so slot 7 gives "007", which matches the slot folder names.
    return QString::asprintf("%03d", slot).toLatin1();
}

} // namespace

QStringList IPTCCartStore::slotEntries(const QString& folder)
{
    QStringList names;
    for (const QByteArray& name : IPTCFileName::entries(Bytes(folder)))
        names << IPTCFileName::decode(name);
    return names;
}

int IPTCCartStore::createExportTableSource(IPTCCartTable& rows)
{
    const QString root = IPTCCartPaths::cartRoot();
    // Skipped when the root is missing, because acquire() would create it. If the lock cannot be
    // taken, the failure is logged and the rows are still read.
    if (Exists(Bytes(root))) {
        IPTCCartLock lock;
        QString cause;
        if (lock.acquire(root, cause))
            recover(root);
        else
            IPTCLog(QString("Error: %1").arg(cause));
    }
    rows.clear();
    int count = 0;
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QString folder = IPTCCartPaths::slotFolder(slot);
        QString fileName, timeStamp;
        // A slot folder counts even when it is empty. Its first entry, in whatever order the
        // system gives, becomes the row's file, and slot 3 gives the row label "03:".
        if (Exists(Bytes(folder))) {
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
    struct stat info;
    if (stat(Bytes(path).constData(), &info) != 0)
        return QString();
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec);
    return modified.isValid() ? modified.toLocalTime().toString("yyyy/MM/dd HH:mm") : QString();
}

void IPTCCartStore::stageCopy(IPTCCartTable& rows, int r, const QString& editorFilePath)
{
    // A row index out of range is ignored and nothing reports it.
    if (r < 0 || r >= int(rows.size()))
        return;
    IPTCCartRow& row = rows[r];
    row.editFlag = kStagedFlag;
    // The row shows the editor file's current name and date; nothing is read or copied until the
    // commit.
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

void IPTCCartStore::recover(const QString& root)
{
    const QByteArray rootBytes = Bytes(root);
    const QByteArray staging = rootBytes + kStagingFolder;
    for (const QByteArray& name : IPTCFileName::entries(staging)) {
        const QByteArray path = staging + "/" + name;
        // "NNN.old" is a slot moved aside by the two-rename swap: when the
        // new folder never arrived, the old one goes back.
        if (name.endsWith(".old") && name.size() == 7) {
            const QByteArray slot = rootBytes + name.left(3);
            if (!Exists(slot) && ::rename(path.constData(), slot.constData()) == 0) {
                IPTCLog(QString("Recovered cart slot %1").arg(QString::fromLatin1(name.left(3))));
                continue;
            }
        }
        // Anything else is a new slot never swapped in, or an old one
        // swapped out: neither is in the cart.
        const QString error = RemoveAll(path);
        if (!error.isEmpty())
            IPTCLog(QString("Error: %1").arg(error));
    }
}

IPTCResult IPTCCartStore::commit(const IPTCCartTable& rows, const QString& editorFilePath)
{
    QList<IPTCCartChange> changes;
    // A staged row with no file becomes a removal. Every other staged row becomes a copy of the
    // editor file under that file's name, so all copies in one commit share one source.
    for (int i = 0; i < int(rows.size()) && i < IPTCCartPaths::kSlotCount; ++i) {
        if (rows[i].editFlag.isEmpty())
            continue;
        if (rows[i].fileName.isEmpty())
            changes.append({i + 1, QString(), QString()});
        else
            changes.append({i + 1, editorFilePath, QFileInfo(editorFilePath).fileName()});
    }
    return commitChanges(changes);
}

IPTCResult IPTCCartStore::commitChanges(const QList<IPTCCartChange>& changes)
{
    QList<int> copies, removals;
    for (const IPTCCartChange& change : changes)
        (change.source.isEmpty() ? removals : copies) << change.slot;
    if (copies.isEmpty() && removals.isEmpty())
        return IPTCResult::success();

    const QString root = IPTCCartPaths::cartRoot();
    IPTCCartLock lock;
    QString cause;
    if (!lock.acquire(root, cause)) {
        IPTCLog(QString("Error: %1").arg(cause));
        // When there are only removals the cleanup message is returned, and the copy message
        // otherwise.
        return IPTCResult::failure(copies.isEmpty() ? kCleanupFailed : kCopyFailed, cause);
    }
    // Clears earlier leftovers so that BuildSlot's mkdir finds no folder in the way.
    recover(root);

    // Every source is read whole before anything changes.
    std::map<int, SourcePreset> sources;
    for (const IPTCCartChange& change : changes) {
        if (change.source.isEmpty())
            continue;
        // Keyed by slot, and the change's name replaces the source file's own name.
        SourcePreset& source = sources[change.slot];
        const IPTCResult read = ReadSource(change.source, source);
        if (!read.ok) {
            IPTCLog(QString("Error: %1 (%2)").arg(read.cause, change.source));
            return read;
        }
        source.name = change.name;
    }

    const QByteArray rootBytes = Bytes(root);
    const QByteArray staging = rootBytes + kStagingFolder;
    if (::mkdir(staging.constData(), 0700) != 0 && errno != EEXIST) {
        const IPTCResult failed = IPTCResult::failure(kCopyFailed, SystemError(errno));
        IPTCLog(QString("Error: %1").arg(failed.cause));
        return failed;
    }
    // Every new slot is complete on disk before any slot changes.
    for (int slot : copies) {
        const IPTCResult built = BuildSlot(staging + "/" + SlotName(slot), sources.at(slot));
        if (!built.ok) {
            IPTCLog(QString("Error: %1").arg(built.cause));
            // No slot has changed yet, and recover() deletes the partly built folders.
            recover(root);
            return built;
        }
    }
    SyncFolder(staging);

    for (int slot : copies + removals) {
        const QByteArray target = rootBytes + SlotName(slot);
        const QByteArray fresh = staging + "/" + SlotName(slot);
        const QByteArray aside = staging + "/" + SlotName(slot) + ".old";
        const QByteArray gone = staging + "/" + SlotName(slot) + ".gone";
        const bool hasFresh = copies.contains(slot);
        bool done;
        // Four cases for each slot. When the target is missing, a copy renames its new folder
        // straight in and a removal has nothing to do. A removal of an existing slot moves it to
        // "NNN.gone". A copy exchanges the two folders, which leaves the old one at the staging
        // name, and when exchange is unsupported the old folder first goes to "NNN.old".
        if (!Exists(target))
            done = !hasFresh || ::rename(fresh.constData(), target.constData()) == 0;
        else if (!hasFresh)
            done = ::rename(target.constData(), gone.constData()) == 0;
        else if (Exchange(fresh, target))
            done = true;
        else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
            // No exchange here: aside, then in; recover() mends a gap between.
            done = ::rename(target.constData(), aside.constData()) == 0 &&
                   ::rename(fresh.constData(), target.constData()) == 0;
        else
            done = false;
        if (!done) {
            const IPTCResult failed = IPTCResult::failure(hasFresh ? kCopyFailed : kCleanupFailed, SystemError(errno));
            IPTCLog(QString("Error: %1").arg(failed.cause));
            // recover() puts back a slot that was left at ".old" with nothing in its place, and
            // deletes everything else in staging.
            recover(root);
            return failed;
        }
    }
    // Flushes the root so that the renames are durable before the old folders are deleted.
    SyncFolder(rootBytes);
    // What was swapped out goes last; a failure here leaves it for recover().
    recover(root);
    return IPTCResult::success();
}
