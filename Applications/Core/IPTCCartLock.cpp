/*
 * Takes the one cross-process lock on a cart folder by putting flock on a ".lock" file inside it,
 * and makes the folder first when it is missing. acquire() opens the lock file into m_fd and then
 * polls for an exclusive lock until the wait runs out. The destructor closes that descriptor,
 * which releases the lock, so the lock lasts exactly as long as the object.
 */
#include "IPTCCartLock.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstring>

#include "IPTCFileName.h"
#include "XpFileSystem.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCCartLock)
};

} // namespace

IPTCCartLock::~IPTCCartLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

bool IPTCCartLock::acquire(const QString& root, QString& cause, int waitMs)
{
    cause.clear();
    const XpString folder = IPTCFileName::toXp(root);
    const XpStatus made = XpCreateDirectoryPath(folder);
    if (made != XP_OK && made != XP_ERR_FILE_EXISTS) {
        // Name what stands in the way: a file where a folder should be.
        QByteArray path = IPTCFileName::encode(root);
        while (path.endsWith('/'))
            path.chop(1);
        // Checks the path and then each parent folder above it, and the first one that exists
        // decides the message: a file there is named as what blocks the folder, and a folder there
        // falls through to the general message.
        for (QByteArray at = path; !at.isEmpty(); at.truncate(at.lastIndexOf('/'))) {
            struct stat info;
            if (::stat(at.constData(), &info) == 0) {
                if (!S_ISDIR(info.st_mode)) {
                    cause = Texts::tr("%1 is not a folder.").arg(IPTCFileName::readable(IPTCFileName::decode(at)));
                    return false;
                }
                break;
            }
        }
        cause = Texts::tr("The cart folder %1 cannot be made: %2")
                    .arg(IPTCFileName::readable(IPTCFileName::decode(path)), XpStatusDescription(made));
        return false;
    }
    const QByteArray path = IPTCFileName::encode(root) + "/.lock";
    // With O_NOFOLLOW, a link named .lock makes open fail with ELOOP, so the lock is never taken
    // on a file somewhere else.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        cause = errno == ELOOP ? Texts::tr("The cart folder holds a link: .lock.")
                               : QString::fromLocal8Bit(std::strerror(errno)) + ".";
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // Polls without blocking so the wait has a limit. EWOULDBLOCK and EINTR retry every 20 ms,
    // which gives roughly 250 tries in the default 5000 ms, and any other error stops the wait at
    // once.
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            cause = QString::fromLocal8Bit(std::strerror(errno)) + ".";
            break;
        }
        if (waited.elapsed() >= waitMs) {
            cause = Texts::tr("Another Tagwell is changing or exporting the cart; try again when it has finished.");
            break;
        }
        QThread::msleep(20);
    }
    // On failure the descriptor is closed and reset so the destructor does not close it a second
    // time.
    if (!cause.isEmpty()) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}
