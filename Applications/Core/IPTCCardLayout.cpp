/*
 * Builds the card's preset paths and file names, and maps a card file name back to its slot.
 */
#include "IPTCCardLayout.h"

#include <QRegularExpression>

#include "IPTCCartPaths.h"

QString IPTCCardLayout::presetFolder(const QString& volume)
{
    return volume + "/" + kPrivate + "/" + kMaker + "/" + kPresets + "/";
}

QByteArray IPTCCardLayout::fileName(int slot)
{
    return QString::asprintf("IPTC_%03d.xmp", slot).toLatin1();
}

int IPTCCardLayout::slotOf(const QString& name)
{
    // The whole name, nothing before or after (not even a line break).
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("IPTC_(\\d{3})\\.xmp"));
    const QRegularExpressionMatch match = pattern.match(name);
    const int slot = match.hasMatch() ? match.captured(1).toInt() : 0;
    // "IPTC_007.xmp" gives 7; "IPTC_000.xmp", or a number above kSlotCount, gives 0.
    return slot >= 1 && slot <= IPTCCartPaths::kSlotCount ? slot : 0;
}
