#pragma once

#include <QString>

// Writes one diagnostic line to the system log (ident "Tagwell"), never to
// the terminal: the command line prints only its own results and messages.
void IPTCLog(const QString& line);
