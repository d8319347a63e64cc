/*
 * Keeps the cart, a folder of slot folders named "001" onward, each holding at most one preset
 * file, plus a staging folder for changes. The table methods fill and edit display rows, and
 * commit turns staged rows into changes. commitChanges takes the cart lock before calling
 * commitLocked. commitLocked reads every source, builds each new slot in staging, swaps the slots
 * in by exchange or by two renames, and reverses what it did if a step fails. RecoverAt, run
 * around every commit and from recover, restores or deletes what an interrupted commit left, and
 * LinkInCart stops all of this when a cart entry is a link.
 */
#include "IPTCCart.h"

#include <QCoreApplication>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "IPTCCartLock.h"
#include "IPTCCartPaths.h"
#include "IPTCFileName.h"
#include "IPTCLog.h"
#include "IPTCMessages.h"
#include "IPTCPhotoReader.h"
#include "IPTCPresetRules.h"
#include "XMPMetaFile.h"
#include "XpDescriptor.h"
#include "XpFolder.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCCart)
};

QString SystemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err)) + ".";
}

QByteArray Bytes(const QString& path)
{
    return IPTCFileName::encode(path);
}

// The editor's preset, read whole before anything in the cart changes: it
// may itself live in a slot that this commit replaces.
struct SourcePreset {
    QByteArray content;
    QString name;
    struct timespec modified { };
};

// Checks the name, opens the file once, and requires a regular file within the size limit. It
// reads the file whole and parses those same bytes for XMP. ENOENT gives CartOriginalNotFound;
// other open errors give CartCopyFailed.
IPTCResult ReadSource(const QString& path, SourcePreset& source)
{
    if (!IPTCPresetRules::isPresetName(path))
        return IPTCResult::failure(IPTCResult::Code::CartNotAPreset,
                                   Texts::tr("Its name does not end in .xmp or .XMP."));
    // Opened once: the bytes checked are the bytes copied.
    const XpFd fd(::open(Bytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok())
        return IPTCResult::failure(errno == ENOENT ? IPTCResult::Code::CartOriginalNotFound
                                                   : IPTCResult::Code::CartCopyFailed,
                                   SystemError(errno));
    struct stat info;
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return IPTCResult::failure(IPTCResult::Code::CartNotAPreset, Texts::tr("It is not a regular file."));
    if (info.st_size > IPTCPresetRules::kMaxPresetFileBytes)
        return IPTCResult::failure(IPTCResult::Code::CartNotAPreset,
                                   IPTCMessages::cause(XpError(XpErrorCode::FileTooLarge, info.st_size)));
    source.content.resize(info.st_size);
    if (!XpReadAll(fd.get(), source.content.data(), size_t(source.content.size())))
        return IPTCResult::failure(IPTCResult::Code::CartCopyFailed, SystemError(errno));
    const IPTCPhotoData checked = IPTCPhotoReader::readBytes(path, source.content);
    if (!checked.ok() || !checked.hasXmp)
        return IPTCResult::failure(IPTCResult::Code::CartNotAPreset,
                                   IPTCMessages::cause(checked.ok() ? XpError(XpErrorCode::NoXmp) : checked.error));
    source.modified = info.st_mtim;
    // commitLocked later overwrites this name with the change's own name.
    source.name = QFileInfo(path).fileName();
    return IPTCResult::success();
}

// Builds a slot's new folder below the staging folder, its one file
// written, dated and flushed.
IPTCResult BuildSlot(int staging, const QByteArray& slot, const SourcePreset& source)
{
    // mkdirat fails with EEXIST if staging already holds this slot's folder; commitLocked runs
    // RecoverAt first to empty staging.
    if (::mkdirat(staging, slot.constData(), 0755) != 0)
        return IPTCResult::failure(IPTCResult::Code::CartCopyFailed, SystemError(errno));
    const XpFd folder(XpFolder::Open(staging, slot.constData()));
    if (!folder.ok())
        return IPTCResult::failure(IPTCResult::Code::CartCopyFailed, SystemError(errno));
    const int fd = ::openat(folder.get(), Bytes(source.name).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return IPTCResult::failure(IPTCResult::Code::CartCopyFailed, SystemError(errno));
    int err = 0;
    if (!XpWriteAll(fd, source.content.constData(), size_t(source.content.size())))
        err = errno;
    // The access time stays as it is (UTIME_OMIT) and the modification time is set to the
    // source's, so the preset keeps its date.
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.modified};
    if (!err && ::futimens(fd, times) != 0)
        err = errno;
    // The file and then its folder are flushed, so both the bytes and the directory entry are on
    // disk before the slot is swapped in.
    if (!err && ::fsync(fd) != 0)
        err = errno;
    // close runs even after a failed write; its error counts only when no earlier step failed.
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::fsync(folder.get()) != 0)
        err = errno;
    return err ? IPTCResult::failure(IPTCResult::Code::CartCopyFailed, SystemError(err)) : IPTCResult::success();
}

QByteArray SlotName(int slot)
{
    // Slot 7 gives "007".
    return QString::asprintf("%03d", slot).toLatin1();
}

// The first link among the cart's own entries and what they hold, as
// "NAME" or "NAME/ENTRY"; empty when there is none.
QString LinkInCart(int root)
{
    // Checks the staging folder, the lock file and every slot name, then one level inside each
    // folder that opens; names that are missing or not folders are passed over.
    std::vector<QByteArray> names{IPTCCart::kStagingFolder, ".lock"};
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot)
        names.push_back(SlotName(slot));
    for (const QByteArray& name : names) {
        if (XpFolder::IsLink(root, name.constData()))
            return IPTCFileName::decode(name);
        const XpFd folder(XpFolder::Open(root, name.constData()));
        if (!folder.ok())
            continue;
        for (const std::string& entry : XpFolder::Entries(folder.get())) {
            if (XpFolder::IsLink(folder.get(), entry.c_str()))
                return IPTCFileName::decode(name + "/" + QByteArray::fromStdString(entry));
        }
    }
    return QString();
}

// Finishes or undoes what an interrupted commit left in the staging folder.
void RecoverAt(int root)
{
    const XpFd staging(XpFolder::Open(root, IPTCCart::kStagingFolder));
    if (!staging.ok())
        return;
    for (const std::string& entry : XpFolder::Entries(staging.get())) {
        const QByteArray name = QByteArray::fromStdString(entry);
        // "NNN.old" is a slot moved aside by the two-rename swap: when the
        // new folder never arrived, the old one goes back.
        if (name.endsWith(".old") && name.size() == 7) {
            const QByteArray slot = name.left(3);
            if (!XpFolder::Exists(root, slot.constData()) &&
                ::renameat(staging.get(), name.constData(), root, slot.constData()) == 0) {
                IPTCLog(lcCart(), QString("Recovered cart slot %1").arg(QString::fromLatin1(slot)));
                continue;
            }
        }
        // Anything else is a new slot never swapped in, or an old one
        // swapped out: neither is in the cart.
        if (!XpFolder::RemoveTree(staging.get(), name.constData()))
            IPTCLog(lcCart(), QString("Error: %1 (%2)").arg(SystemError(errno), IPTCFileName::decode(name)));
    }
}

// The path with every link resolved; for a path that does not exist, its
// nearest existing folder resolved, followed by the rest.
QByteArray Canonical(const QByteArray& path)
{
    // realpath fails on a missing path, so the last component is stripped and the prefix resolved.
    // For "/a/link/missing/x" with /a/link resolving to /c, the result is "/c/missing/x". A path
    // with no slash, or a single top-level component, comes back as it is.
    if (char* resolved = realpath(path.constData(), nullptr)) {
        QByteArray result(resolved);
        free(resolved);
        return result;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return path;
    return Canonical(path.left(slash)) + path.mid(slash);
}

} // namespace

QStringList IPTCCart::slotEntries(const QString& folder)
{
    QStringList names;
    for (const QByteArray& name : IPTCFileName::entries(Bytes(folder)))
        names << IPTCFileName::decode(name);
    return names;
}

// A trailing slash is added here so that slotFolder and contains can join paths onto m_root
// directly.
IPTCCart::IPTCCart(QString root) : m_root(std::move(root))
{
    if (!m_root.endsWith('/'))
        m_root += '/';
}

QString IPTCCart::slotFolder(int slot) const
{
    return m_root + QString::asprintf("%03d/", slot);
}

QString IPTCCart::presetName(int slot) const
{
    // The first name listed in the slot folder, or empty when the folder is empty or missing.
    return slotEntries(slotFolder(slot)).value(0);
}

QString IPTCCart::presetPath(int slot) const
{
    const QString name = presetName(slot);
    return name.isEmpty() ? QString() : slotFolder(slot) + name;
}

bool IPTCCart::contains(const QString& path) const
{
    // Quick path: any path holding the root's text counts as inside the cart.
    if (path.contains(m_root, Qt::CaseSensitive))
        return true;
    // The root is resolved without its slash, which is then put back. Adding "/" to the target
    // lets the root itself match while "/cartX/p" does not match "/cart/".
    const QByteArray root = Canonical(Bytes(m_root).chopped(1)) + "/";
    const QByteArray target = Canonical(Bytes(IPTCFileName::absolute(path)));
    return (target + "/").startsWith(root);
}

int IPTCCart::createExportTableSource(IPTCCartTable& rows) const
{
    struct stat info;
    // When the cart exists, it is recovered under the lock first, so the rows show the repaired
    // state. If the lock fails, this is logged and the listing still goes on.
    if (lstat(Bytes(m_root).constData(), &info) == 0) {
        IPTCCartLock lock;
        QString cause;
        if (lock.acquire(m_root, cause))
            recover();
        else
            IPTCLog(lcCart(), QString("Error: %1").arg(cause));
    }
    rows.clear();
    int count = 0;
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QString folder = slotFolder(slot);
        QString fileName, timeStamp;
        if (lstat(Bytes(folder).constData(), &info) == 0) {
            const QStringList entries = slotEntries(folder);
            if (!entries.isEmpty()) {
                fileName = entries.first();
                timeStamp = getTimestampFromFilePath(folder + fileName);
            }
            // count counts slot folders that exist, whether empty or filled.
            ++count;
        }
        // Every slot gets a row, labelled "01:" and so on, with an empty edit flag.
        rows.push_back({QString::asprintf("%02d:", slot), fileName, timeStamp, ""});
    }
    return count;
}

QString IPTCCart::getTimestampFromFilePath(const QString& path)
{
    struct stat info;
    // stat follows links, and only whole seconds are used; the result is local time as "yyyy/MM/dd
    // HH:mm", or empty when the file or its time is unusable.
    if (stat(Bytes(path).constData(), &info) != 0)
        return QString();
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec);
    return modified.isValid() ? modified.toLocalTime().toString("yyyy/MM/dd HH:mm") : QString();
}

void IPTCCart::stageCopy(IPTCCartTable& rows, int r, const QString& editorFilePath)
{
    // Only the display row changes; nothing on disk changes until commit.
    if (r < 0 || r >= int(rows.size()))
        return;
    IPTCCartRow& row = rows[r];
    row.editFlag = kStagedFlag;
    row.timeStamp = getTimestampFromFilePath(editorFilePath);
    row.fileName = QFileInfo(editorFilePath).fileName();
}

bool IPTCCart::stageRemoval(IPTCCartTable& rows, int r)
{
    // Returns false for an index outside the rows or a slot that is already empty.
    if (r < 0 || r >= int(rows.size()) || rows[r].fileName.isEmpty())
        return false;
    IPTCCartRow& row = rows[r];
    row.editFlag = kStagedFlag;
    row.timeStamp.clear();
    row.fileName.clear();
    return true;
}

QString IPTCCart::recover() const
{
    const XpFd folder(::open(Bytes(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A cart folder that cannot be opened, for example one not yet made, gives no error here.
    if (!folder.ok())
        return QString();
    const QString link = LinkInCart(folder.get());
    // When a link is found, nothing is recovered and the cause is returned.
    if (!link.isEmpty()) {
        QString cause = linkCause(link);
        IPTCLog(lcCart(), QString("Error: %1").arg(cause));
        return cause;
    }
    RecoverAt(folder.get());
    return QString();
}

QString IPTCCart::linkCause(const QString& name)
{
    return Texts::tr("The cart folder holds a link: %1.").arg(IPTCFileName::readable(name));
}

IPTCResult IPTCCart::commit(const IPTCCartTable& rows, const QString& editorFilePath) const
{
    QList<IPTCCartChange> changes;
    // Row i stands for slot i + 1, and rows past kSlotCount are ignored. Every staged filled row
    // copies the same editor file; a staged empty row becomes a change with no source.
    for (int i = 0; i < int(rows.size()) && i < IPTCCartPaths::kSlotCount; ++i) {
        if (rows[i].editFlag.isEmpty())
            continue;
        if (rows[i].fileName.isEmpty())
            changes.append(IPTCCartChange{i + 1, QString(), QString(), false, {}, {}});
        else
            changes.append(IPTCCartChange{i + 1, editorFilePath, QFileInfo(editorFilePath).fileName(), false, {}, {}});
    }
    return commitChanges(changes);
}

IPTCResult IPTCCart::commitChanges(const QList<IPTCCartChange>& changes) const
{
    // An empty change list succeeds without taking the lock.
    if (changes.isEmpty())
        return IPTCResult::success();
    IPTCCartLock lock;
    QString cause;
    if (!lock.acquire(m_root, cause)) {
        IPTCLog(lcCart(), QString("Error: %1").arg(cause));
        // The failure code is CartCopyFailed when any change copies a file, otherwise
        // CartCleanupFailed.
        const bool copies = std::any_of(changes.begin(), changes.end(),
                                        [](const IPTCCartChange& change) { return change.hasSource(); });
        return IPTCResult::failure(copies ? IPTCResult::Code::CartCopyFailed : IPTCResult::Code::CartCleanupFailed,
                                   cause);
    }
    return commitLocked(changes);
}

IPTCResult IPTCCart::commitLocked(const QList<IPTCCartChange>& changes) const
{
    // Callers must already hold the cart lock. Changes are split by whether they have a source,
    // and the copies are swapped before the removals.
    QList<int> copies, removals;
    for (const IPTCCartChange& change : changes)
        (change.hasSource() ? copies : removals) << change.slot;
    if (copies.isEmpty() && removals.isEmpty())
        return IPTCResult::success();
    // failedMessage covers failures before anything in the cart changes; later failures choose
    // their code per slot.
    const IPTCResult::Code failedMessage = copies.isEmpty() ? IPTCResult::Code::CartCleanupFailed
                                                            : IPTCResult::Code::CartCopyFailed;
    const auto fail = [&](IPTCResult::Code message, const QString& cause) {
        IPTCLog(lcCart(), QString("Error: %1").arg(cause));
        return IPTCResult::failure(message, cause);
    };

    // Everything below happens relative to the cart folder, and not at all
    // when the cart holds a link that would lead elsewhere.
    const QByteArray rootBytes = Bytes(m_root);
    const XpFd root(::open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.ok())
        return fail(failedMessage, SystemError(errno));
    const QString link = LinkInCart(root.get());
    if (!link.isEmpty())
        return fail(failedMessage, linkCause(link));
    // Clears staging left by an earlier interrupted commit before it is reused.
    RecoverAt(root.get());

    // Every source is read whole before anything changes.
    std::map<int, SourcePreset> sources;
    for (const IPTCCartChange& change : changes) {
        if (!change.hasSource())
            continue;
        // Sources are kept by slot number, so a later change for the same slot overwrites an
        // earlier one's bytes.
        SourcePreset& source = sources[change.slot];
        if (change.inMemory) {
            source.content = change.content;
            source.modified = change.modified;
        } else {
            IPTCResult read = ReadSource(change.source, source);
            if (!read.ok()) {
                IPTCLog(lcCart(), QString("Error: %1 (%2)").arg(read.cause, change.source));
                return read;
            }
        }
        source.name = change.name;
    }

    // Staging is private to the owner (0700), and an existing staging folder is reused.
    if (::mkdirat(root.get(), kStagingFolder, 0700) != 0 && errno != EEXIST)
        return fail(IPTCResult::Code::CartCopyFailed, SystemError(errno));
    const XpFd staging(XpFolder::Open(root.get(), kStagingFolder));
    if (!staging.ok())
        return fail(IPTCResult::Code::CartCopyFailed,
                    errno == ELOOP || errno == ENOTDIR ? linkCause(kStagingFolder) : SystemError(errno));
    // Every new slot is complete on disk before any slot changes.
    for (int slot : copies) {
        IPTCResult built = BuildSlot(staging.get(), SlotName(slot), sources.at(slot));
        if (!built.ok()) {
            IPTCLog(lcCart(), QString("Error: %1").arg(built.cause));
            // No slot has been swapped yet, so clearing staging removes the half-built slots and
            // leaves the cart unchanged.
            RecoverAt(root.get());
            return built;
        }
    }
    ::fsync(staging.get());

    // How each slot changed, so that a failure further on can undo the
    // slots already changed: a commit changes every slot or none.
    enum class Done { RenamedIn, MovedOut, Exchanged, TwoRenames };
    std::vector<std::pair<QByteArray, Done>> changed;
    const int s = staging.get(), r = root.get();
    // Walks the recorded changes newest first. RenamedIn goes back to staging, MovedOut comes back
    // from ".gone", Exchanged is exchanged again, and TwoRenames sends the new slot back before
    // bringing the old one in from ".old".
    const auto undo = [&] {
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            const char* target = it->first.constData();
            const QByteArray aside = it->first + ".old", gone = it->first + ".gone";
            switch (it->second) {
            case Done::RenamedIn:
                ::renameat(r, target, s, target);
                break;
            case Done::MovedOut:
                ::renameat(s, gone.constData(), r, target);
                break;
            case Done::Exchanged:
                ::renameat2(s, target, r, target, RENAME_EXCHANGE);
                break;
            case Done::TwoRenames:
                if (::renameat(r, target, s, target) == 0)
                    ::renameat(s, aside.constData(), r, target);
                break;
            }
        }
    };
    for (int slot : copies + removals) {
        const QByteArray target = SlotName(slot);
        const QByteArray aside = target + ".old";
        const QByteArray gone = target + ".gone";
        const bool hasFresh = copies.contains(slot);
        bool done = false;
        if (!XpFolder::Exists(r, target.constData())) {
            // A removal of a slot that is not there succeeds with nothing to undo; a copy into an
            // empty slot is a plain rename.
            done = !hasFresh || ::renameat(s, target.constData(), r, target.constData()) == 0;
            if (done && hasFresh)
                changed.emplace_back(target, Done::RenamedIn);
        } else if (!hasFresh) {
            // A removed slot is moved into staging as "NNN.gone" instead of being deleted, so undo
            // can bring it back; the last RecoverAt deletes it.
            done = ::renameat(r, target.constData(), s, gone.constData()) == 0;
            if (done)
                changed.emplace_back(target, Done::MovedOut);
        } else if (::renameat2(s, target.constData(), r, target.constData(), RENAME_EXCHANGE) == 0) {
            done = true;
            changed.emplace_back(target, Done::Exchanged);
        } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            // No exchange here: aside, then in; recovery mends a gap between.
            if (::renameat(r, target.constData(), s, aside.constData()) == 0) {
                done = ::renameat(s, target.constData(), r, target.constData()) == 0;
                if (done)
                    changed.emplace_back(target, Done::TwoRenames);
                else
                    ::renameat(s, aside.constData(), r, target.constData());
            }
        }
        if (!done) {
            IPTCResult failed = fail(hasFresh ? IPTCResult::Code::CartCopyFailed : IPTCResult::Code::CartCleanupFailed,
                                     SystemError(errno));
            // Undoing runs before staging is cleared, so folders moved into staging come back
            // before RecoverAt would delete them.
            undo();
            RecoverAt(root.get());
            return failed;
        }
    }
    ::fsync(root.get());
    // What was swapped out goes last; a failure here leaves it for recovery.
    RecoverAt(root.get());
    return IPTCResult::success();
}
