#include "IPTCLog.h"

#include <syslog.h>

void IPTCLog(const QString& line)
{
    static const bool opened = [] {
        openlog("Tagwell", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    const QByteArray bytes = line.toUtf8();
    syslog(LOG_NOTICE, "%s", bytes.constData());
}
