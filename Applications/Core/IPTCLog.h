#pragma once

#include <QString>

// Writes one diagnostic line to the system log (ident "Tagwell") and to
// standard error.
void IPTCLog(const QString& line);
