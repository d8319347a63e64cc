#pragma once

#include <QLoggingCategory>
#include <QString>

// One logging category per module. Their lines go to the system log (ident
// "Tagwell") once a program has called IPTCLogToSystemLog(), never to the
// terminal: the command line prints only its own results and messages.
Q_DECLARE_LOGGING_CATEGORY(lcCart)
Q_DECLARE_LOGGING_CATEGORY(lcCard)
Q_DECLARE_LOGGING_CATEGORY(lcForm)

// Routes the "tagwell.*" categories to the system log; Qt's own keep their
// handling.
void IPTCLogToSystemLog();

// One diagnostic line in a category.
void IPTCLog(const QLoggingCategory& category, const QString& line);
