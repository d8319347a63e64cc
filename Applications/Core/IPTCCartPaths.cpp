#include "IPTCCartPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "IPTCFileName.h"

namespace {

// The XDG data home: XDG_DATA_HOME when it is an absolute path (a relative
// one is ignored, as the base-directory rules say), else ~/.local/share,
// with the home from the password database when HOME is unset.
QString DataHome()
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (xdg.startsWith('/'))
        return IPTCFileName::decode(xdg);
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) {
        const struct passwd* entry = getpwuid(getuid());
        home = entry && entry->pw_dir ? QByteArray(entry->pw_dir) : QByteArray("/");
    }
    if (home.endsWith('/'))
        home.chop(1);
    return IPTCFileName::decode(home) + "/.local/share";
}

} // namespace

QString IPTCCartPaths::cartRoot()
{
    return DataHome() + "/Vexa/TagwellData/";
}

QString IPTCCartPaths::slotFolder(int slot)
{
    return cartRoot() + QString::asprintf("%03d/", slot);
}

namespace {

// The path with every link resolved; for a path that does not exist, its
// nearest existing folder resolved, followed by the rest.
QByteArray Canonical(const QByteArray& path)
{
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

bool IPTCCartPaths::isInsideCart(const QString& path)
{
    if (path.contains(cartRoot(), Qt::CaseSensitive))
        return true;
    const QByteArray root = Canonical(IPTCFileName::encode(cartRoot()).chopped(1)) + "/";
    const QByteArray target = Canonical(IPTCFileName::encode(IPTCFileName::absolute(path)));
    return (target + "/").startsWith(root);
}
