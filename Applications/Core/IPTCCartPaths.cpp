#include "IPTCCartPaths.h"

#include <QStandardPaths>

QString IPTCCartPaths::cartRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vexa/TagwellData/";
}

QString IPTCCartPaths::slotFolder(int slot)
{
    return cartRoot() + QString::asprintf("%03d/", slot);
}

bool IPTCCartPaths::isInsideCart(const QString& path)
{
    return path.contains(cartRoot(), Qt::CaseSensitive);
}
