/*
 * Defines the three logging categories and a Qt message handler that sends each message whose
 * category starts with "tagwell." to syslog, passing every other one to the handler Qt had before.
 * Nothing reaches syslog until IPTCLogToSystemLog has run.
 */
#include "IPTCLog.h"

#include <syslog.h>

#include <cstring>

Q_LOGGING_CATEGORY(lcCart, "tagwell.cart")
Q_LOGGING_CATEGORY(lcCard, "tagwell.card")
Q_LOGGING_CATEGORY(lcForm, "tagwell.form")

namespace {

// The handler that qInstallMessageHandler replaced; while it is null, messages outside Tagwell's
// categories are dropped.
QtMessageHandler qtHandler = nullptr;

void ToSystemLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only the eight-byte prefix "tagwell." is compared, so every sub-category matches; a null
    // category is passed on rather than dereferenced.
    if (!context.category || std::strncmp(context.category, "tagwell.", 8) != 0) {
        if (qtHandler)
            qtHandler(type, context, message);
        return;
    }
    // Critical and fatal map to LOG_ERR, warning to LOG_WARNING, and debug and info both to
    // LOG_NOTICE.
    const int priority = type == QtCriticalMsg || type == QtFatalMsg ? LOG_ERR
                         : type == QtWarningMsg                      ? LOG_WARNING
                                                                     : LOG_NOTICE;
    syslog(priority, "%s: %s", context.category, message.toUtf8().constData());
}

} // namespace

void IPTCLogToSystemLog()
{
    openlog("Tagwell", LOG_PID, LOG_USER);
    qtHandler = qInstallMessageHandler(ToSystemLog);
}

void IPTCLog(const QLoggingCategory& category, const QString& line)
{
    qCInfo(category).noquote() << line;
}
