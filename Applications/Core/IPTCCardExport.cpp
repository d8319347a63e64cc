#include "IPTCCardExport.h"

#include <QCoreApplication>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include "IPTCCardLayout.h"
#include "IPTCCart.h"
#include "IPTCCartLock.h"
#include "IPTCCartPaths.h"
#include "IPTCFileName.h"
#include "IPTCLog.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"
#include "XMPMetaFile.h"
#include "XpDescriptor.h"
#include "XpFolder.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCCardExport)
};

constexpr const char* kPrivate = IPTCCardLayout::kPrivate;
constexpr const char* kVexa = IPTCCardLayout::kMaker;
constexpr const char* kCamMeta = IPTCCardLayout::kPresets;
constexpr const char* kStaged = IPTCCardLayout::kStaged;
constexpr const char* kAside = IPTCCardLayout::kAside;

struct SlotFile {
    int slot;
    QByteArray content;
    struct timespec modified;
};

QString CardCause(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return Texts::tr("No space left on the card.");
    case EROFS:
        return Texts::tr("The card is read-only.");
    case ENODEV:
    case ENXIO:
    case ESTALE:
        return Texts::tr("The card was removed.");
    default:
        return QString::fromLocal8Bit(std::strerror(err)) + ".";
    }
}

IPTCResult Failed(const QString& cause)
{
    return IPTCResult::failure(IPTCResult::Code::ExportFailed, cause);
}

bool ReadWhole(const QByteArray& path, QByteArray& content, struct timespec& modified)
{
    const XpFd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (!fd.ok() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    modified = info.st_mtim;
    content.resize(info.st_size);
    return XpReadAll(fd.get(), content.data(), size_t(content.size()));
}

// Every filled slot must hold exactly one preset that loads; nothing on
// the card changes before all of them do.
IPTCResult ReadSlots(const IPTCCart& cart, std::vector<SlotFile>& files)
{
    XMPMetaFile reader;
    for (int slot = 1; slot <= IPTCCartPaths::kSlotCount; ++slot) {
        const QString folder = cart.slotFolder(slot);
        struct stat info;
        if (lstat(IPTCFileName::encode(folder).constData(), &info) != 0)
            continue;
        if (!S_ISDIR(info.st_mode))
            return Failed(Texts::tr("Cart slot %1 is not a folder.").arg(slot));
        const QStringList entries = IPTCCart::slotEntries(folder);
        if (entries.size() > 1)
            return IPTCResult::failure(IPTCResult::Code::ExportSlotCorrupted,
                                       Texts::tr("The slot holds %1 files.").arg(entries.size()),
                                       QString::number(slot));
        if (entries.isEmpty())
            continue;
        const QString source = folder + entries.first();
        QString cause;
        if (!IPTCPresetRules::isPresetName(source))
            cause = Texts::tr("Its file is not a preset (.xmp).");
        else if (const XpError error = IPTCPresetRules::load(reader, source); !error.ok())
            cause = IPTCMessages::cause(error);
        else if (SlotFile file{slot, {}, {}}; ReadWhole(IPTCFileName::encode(source), file.content, file.modified))
            files.push_back(std::move(file));
        else
            cause = Texts::tr("Its file cannot be read.");
        if (!cause.isEmpty())
            return IPTCResult::failure(IPTCResult::Code::ExportSlotCorrupted, cause, QString::number(slot));
    }
    return IPTCResult::success();
}

// Opens (and with create, makes) a folder below parent, never through a
// link and never onto another file system.
int OpenFolder(int parent, const char* name, bool create, dev_t device, QString& cause)
{
    if (create && ::mkdirat(parent, name, 0755) != 0 && errno != EEXIST) {
        cause = CardCause(errno);
        IPTCLog(lcCard(), QString("createDirectoryAtPath:Error: %1").arg(cause));
        return -1;
    }
    struct stat info;
    if (fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        cause = CardCause(errno);
        return -1;
    }
    if (S_ISLNK(info.st_mode)) {
        cause = Texts::tr("%1 on the card is a link; Tagwell writes only onto the card itself.").arg(name);
        return -1;
    }
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        cause = errno == ENOTDIR ? Texts::tr("%1 on the card is not a folder.").arg(name) : CardCause(errno);
        return -1;
    }
    if (fstat(fd, &info) != 0 || info.st_dev != device) {
        ::close(fd);
        cause = Texts::tr("%1 on the card leads to another file system.").arg(name);
        return -1;
    }
    return fd;
}

// What an interrupted export left: the old folder moved aside with no new
// one in its place goes back; a half-written new folder and an old one
// already replaced go.
bool RepairCard(int vexa, QString& cause)
{
    if (!XpFolder::Exists(vexa, kCamMeta) && XpFolder::Exists(vexa, kAside) &&
        ::renameat(vexa, kAside, vexa, kCamMeta) != 0) {
        cause = CardCause(errno);
        return false;
    }
    for (const char* leftover : {kStaged, kAside}) {
        if (XpFolder::Exists(vexa, leftover) && !XpFolder::RemoveTree(vexa, leftover)) {
            cause = CardCause(errno);
            IPTCLog(lcCard(), QString("removeItemAtPath:Error: %1").arg(cause));
            return false;
        }
    }
    return true;
}

// A card file with its slot file's bytes and date: a round trip through
// the card keeps when each preset was made.
bool WriteFile(int folder, const char* name, const SlotFile& file, int& err)
{
    const XpFd fd(::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.ok()) {
        err = errno;
        return false;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, file.modified};
    if (XpWriteAll(fd.get(), file.content.constData(), size_t(file.content.size())) && ::futimens(fd.get(), times) == 0)
        return true;
    err = errno;
    return false;
}

} // namespace

IPTCResult IPTCCardExport::exportTo(const IPTCCart& cart, const QString& volumePath)
{
    // The cart stays as it is read until the card is written.
    IPTCCartLock lock;
    QString cause;
    if (!lock.acquire(cart.root(), cause))
        return Failed(cause);
    const QString linked = cart.recover();
    if (!linked.isEmpty())
        return Failed(linked);
    std::vector<SlotFile> files;
    IPTCResult checked = ReadSlots(cart, files);
    if (!checked.ok())
        return checked;

    const QByteArray volume = IPTCFileName::encode(volumePath);
    const XpFd card(::open(volume.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat cardInfo;
    if (!card.ok() || fstat(card.get(), &cardInfo) != 0)
        return Failed(errno == ENOENT ? Texts::tr("The card was removed.") : CardCause(errno));
    const XpFd privateFolder(OpenFolder(card.get(), kPrivate, true, cardInfo.st_dev, cause));
    if (!privateFolder.ok())
        return Failed(cause);
    const XpFd vexa(OpenFolder(privateFolder.get(), kVexa, true, cardInfo.st_dev, cause));
    if (!vexa.ok())
        return Failed(cause);
    if (!RepairCard(vexa.get(), cause))
        return Failed(cause);
    if (XpFolder::Exists(vexa.get(), kCamMeta)) {
        // The folder the camera reads must be a folder of this card.
        const XpFd current(OpenFolder(vexa.get(), kCamMeta, false, cardInfo.st_dev, cause));
        if (!current.ok())
            return Failed(cause);
    }

    int err = 0;
    const auto fail = [&](int error) {
        XpFolder::RemoveTree(vexa.get(), kStaged);
        IPTCLog(lcCard(), QString("Error: %1").arg(CardCause(error)));
        return Failed(CardCause(error));
    };
    const XpFd staged(OpenFolder(vexa.get(), kStaged, true, cardInfo.st_dev, cause));
    if (!staged.ok()) {
        XpFolder::RemoveTree(vexa.get(), kStaged);
        return Failed(cause);
    }
    for (const SlotFile& file : files) {
        const QByteArray name = IPTCCardLayout::fileName(file.slot);
        if (!WriteFile(staged.get(), name.constData(), file, err))
            return fail(err);
    }
    // The new set is on the card before the old one is given up.
    if (::syncfs(card.get()) != 0)
        return fail(errno);

    // The new set and the old one change places in one step where the card's
    // file system can, so that a camera never finds no presets folder;
    // elsewhere the old one goes aside first, and the next export repairs
    // an interruption between the two renames.
    const bool hadOld = XpFolder::Exists(vexa.get(), kCamMeta);
    if (hadOld && ::renameat2(vexa.get(), kStaged, vexa.get(), kCamMeta, RENAME_EXCHANGE) == 0) {
        if (!XpFolder::RemoveTree(vexa.get(), kStaged))
            IPTCLog(lcCard(), QString("removeItemAtPath:Error: %1").arg(CardCause(errno)));
    } else {
        if (hadOld && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return fail(errno);
        if (hadOld && ::renameat(vexa.get(), kCamMeta, vexa.get(), kAside) != 0)
            return fail(errno);
        if (::renameat(vexa.get(), kStaged, vexa.get(), kCamMeta) != 0) {
            err = errno;
            if (hadOld)
                ::renameat(vexa.get(), kAside, vexa.get(), kCamMeta);
            return fail(err);
        }
        if (hadOld && !XpFolder::RemoveTree(vexa.get(), kAside))
            IPTCLog(lcCard(), QString("removeItemAtPath:Error: %1").arg(CardCause(errno)));
    }
    if (::fsync(vexa.get()) != 0 || ::syncfs(card.get()) != 0) {
        err = errno;
        IPTCLog(lcCard(), QString("Error: %1").arg(CardCause(err)));
        return Failed(CardCause(err));
    }
    // Still mounted where it was chosen: a card pulled out mid-way is not
    // reported as written.
    struct stat now;
    if (stat(volume.constData(), &now) != 0 || now.st_dev != cardInfo.st_dev)
        return Failed(Texts::tr("The card was removed."));

    const QString name = IPTCFileName::readable(QFileInfo(volumePath).fileName());
    return IPTCResult::success(IPTCResult::Code::ExportCompleted,
                               Texts::tr("%n preset(s) written to %1.", nullptr, int(files.size())).arg(name));
}
