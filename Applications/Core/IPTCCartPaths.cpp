#include "IPTCCartPaths.h"

#include <QStandardPaths>

#include <cstdlib>

#include "IPTCFileName.h"

QString IPTCCartPaths::cartRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vexa/TagwellData/";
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
