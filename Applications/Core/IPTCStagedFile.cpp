/*
 * Writes new bytes for a file through a staged file in the same folder, renaming it over the
 * target only after data, mode, owner, extended attributes and optionally times are set, flushed
 * and read back intact. The target must also still match the stat taken when it was read. Where
 * O_TMPFILE works, the staged file stays unnamed until it is linked under a hidden prefixed name
 * just before the rename; elsewhere it carries that name from the start. removeLeftovers deletes
 * files with that prefix beside the target. Each failure after staging goes through one path that
 * unlinks a named staged file and reports a cause text.
 */
#include "IPTCStagedFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "XpDescriptor.h"
#include "XpFolder.h"

namespace {

// Gives the helpers below tr() under the IPTCStagedFile translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCStagedFile)
};

// Turns an errno value into the cause text IPTCMessages gives a system error.
QString SystemCause(int err)
{
    return IPTCMessages::cause(XpError(XpErrorCode::System, err));
}

// A path's folder and the name in it, as bytes.
struct Place {
    QByteArray folder;
    QByteArray name;
};

// Splits on the last slash of the encoded bytes: "a.xmp" gives folder "." and name "a.xmp",
// "/a.xmp" gives "/", and "/x/a.xmp" gives "/x" and "a.xmp".
Place PlaceOf(const QString& path)
{
    const QByteArray target = IPTCFileName::encode(path);
    const qsizetype slash = target.lastIndexOf('/');
    return {slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash), target.mid(slash + 1)};
}

// The hidden name a new file may have beside `name` while it is written.
QByteArray StagedPrefix(const QByteArray& name)
{
    // At most 200 bytes of the name are kept, so the whole staged name is at most 1 + 200 + 9 + 8
    // hex digits = 218 bytes; removeLeftovers matches on this same prefix.
    return "." + name.left(200) + ".tagwell-";
}

// Stores the text only when the caller passed a cause pointer, and always returns false so each
// failure is one return statement.
bool Fail(QString* cause, const QString& text)
{
    if (cause)
        *cause = text;
    return false;
}

// The extended attributes of `from` onto `to` (security labels, tags,
// the desktop's ratings): a file Tagwell rewrote keeps them.
bool CopyAttributes(int from, int to)
{
    // A length of zero means the file has no attributes, and ENOTSUP means the file system keeps
    // none; neither counts as a failure.
    const ssize_t length = ::flistxattr(from, nullptr, 0);
    if (length <= 0)
        return length == 0 || errno == ENOTSUP;
    std::vector<char> names(static_cast<size_t>(length));
    if (::flistxattr(from, names.data(), names.size()) < 0)
        return false;
    // The list holds NUL-terminated names back to back; each step skips one name and its
    // terminator.
    for (size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        // The size is asked for before each read; a value that grows between the two calls makes
        // the read fail and the whole copy is refused.
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0)
            return false;
        std::vector<char> value(static_cast<size_t>(size));
        if (::fgetxattr(from, name, value.data(), value.size()) < 0 ||
            ::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// A file counts as unchanged only when device, inode, size and modification time to the nanosecond
// all match the earlier stat.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

// Unlinks every entry of the folder whose name starts with the staged prefix of the path's name;
// an unopenable folder or a failed unlink is ignored silently.
void IPTCStagedFile::removeLeftovers(const QString& path)
{
    const Place place = PlaceOf(path);
    const QByteArray prefix = StagedPrefix(place.name);
    XpFd folder(::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok())
        return;
    for (const std::string& entry : XpFolder::Entries(folder.get())) {
        const QByteArray name = QByteArray::fromStdString(entry);
        if (name.startsWith(prefix))
            ::unlinkat(folder.get(), name.constData(), 0);
    }
}

bool IPTCStagedFile::replace(const QString& path, const QByteArray& bytes, const struct stat* original, bool keepDate,
                             QString* cause)
{
    const Place place = PlaceOf(path);
    const QByteArray& name = place.name;
    // Every later step resolves names relative to this one folder descriptor, so staging, the
    // check and the rename all happen in the same folder.
    const XpFd folder(::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok())
        return Fail(cause, SystemCause(errno));

    // Unnamed until complete where the file system can; a hidden name
    // beside the file otherwise (a memory card's FAT cannot).
    QByteArray staged;
    XpFd out(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!out.ok()) {
        // These errno values mean O_TMPFILE is unavailable here; any other error is a real
        // failure.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return Fail(cause, SystemCause(errno));
        // A random 32-bit hex suffix; O_EXCL with O_NOFOLLOW refuses an existing name or a symlink
        // instead of reusing it.
        staged = StagedPrefix(name) + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        out = XpFd(
            ::openat(folder.get(), staged.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!out.ok())
            return Fail(cause, SystemCause(errno));
    }
    // From here on each failure goes through abandon: a named staged file is unlinked, and an
    // unnamed one disappears when out is closed.
    const auto abandon = [&](const QString& text) {
        if (!staged.isEmpty())
            ::unlinkat(folder.get(), staged.constData(), 0);
        return Fail(cause, text);
    };

    if (!XpWriteAll(out.get(), bytes.constData(), size_t(bytes.size())))
        return abandon(SystemCause(errno));
    if (original) {
        // Only the permission, setuid, setgid and sticky bits (07777) are copied; the file-type
        // bits of st_mode are not mode bits.
        if (::fchmod(out.get(), original->st_mode & 07777) != 0)
            return abandon(SystemCause(errno));
        struct stat now;
        if (::fstat(out.get(), &now) != 0)
            return abandon(SystemCause(errno));
        // fchown is called only when owner or group differ, so a user rewriting a file they own
        // does not need the privilege to change owners.
        if ((now.st_uid != original->st_uid || now.st_gid != original->st_gid) &&
            ::fchown(out.get(), original->st_uid, original->st_gid) != 0)
            return abandon(Texts::tr("Its owner or group could not be kept: %1").arg(SystemCause(errno)));
        // The original is opened by name to read its attributes; O_NOFOLLOW refuses a symlink and
        // O_NONBLOCK keeps a FIFO in its place from blocking the open.
        const XpFd source(::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!source.ok() || !CopyAttributes(source.get(), out.get()))
            return abandon(Texts::tr("Its extended attributes could not be kept: %1").arg(SystemCause(errno)));
        if (keepDate) {
            // Times come from the original stat and are set after the write, which would otherwise
            // move the modification time.
            const struct timespec times[2] = {original->st_atim, original->st_mtim};
            if (::futimens(out.get(), times) != 0)
                return abandon(SystemCause(errno));
        }
    }
    // Flushed before the file receives its final name, so the swapped-in file holds all its bytes.
    if (::fsync(out.get()) != 0)
        return abandon(SystemCause(errno));

    // What the disk now holds is what was meant.
    {
        QByteArray back(bytes.size(), Qt::Uninitialized);
        // An unnamed O_TMPFILE is reopened for reading through its /proc/self/fd link, because out
        // was opened write-only.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(out.get());
        const XpFd reader(staged.isEmpty()
                              ? ::open(self.constData(), O_RDONLY | O_CLOEXEC)
                              : ::openat(folder.get(), staged.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        char extra;
        // The extra one-byte read must hit end of file, so a longer file is refused too: 10 bytes
        // written but 11 found on disk fails.
        if (!reader.ok() || !XpReadAll(reader.get(), back.data(), size_t(back.size())) || back != bytes ||
            ::read(reader.get(), &extra, 1) != 0)
            return abandon(Texts::tr("The new file did not read back as written."));
    }

    // Nobody changed the file since it was read.
    struct stat current;
    const bool exists = ::fstatat(folder.get(), name.constData(), &current, AT_SYMLINK_NOFOLLOW) == 0;
    // With an original the file must still exist and match it; without one it must not exist yet,
    // so creating a new file never overwrites one.
    if (original ? (!exists || !SameFile(current, *original)) : exists)
        return abandon(Texts::tr("It was changed by another program meanwhile."));

    if (staged.isEmpty()) {
        // Named at last, beside the file, then swapped in.
        staged = StagedPrefix(name) + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(out.get());
        // linkat with AT_SYMLINK_FOLLOW through /proc/self/fd gives the unnamed file a name;
        // staged is cleared on failure so abandon unlinks nothing it did not create.
        if (::linkat(AT_FDCWD, self.constData(), folder.get(), staged.constData(), AT_SYMLINK_FOLLOW) != 0) {
            staged.clear();
            return abandon(SystemCause(errno));
        }
    }
    // renameat swaps the staged file in under the target's name in one step; the folder fsync
    // afterwards makes the new entry durable, and true is returned whatever it reports.
    if (::renameat(folder.get(), staged.constData(), folder.get(), name.constData()) != 0)
        return abandon(SystemCause(errno));
    ::fsync(folder.get());
    return true;
}
