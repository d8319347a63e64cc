#pragma once

#include <QString>

#include "XpError.h"

// The texts that Tagwell shows the user, in the user's language; the
// English source texts are exactly as shown.
namespace IPTCMessages {

// Why a file could not be read or written, as a sentence.
QString cause(const XpError& error);

QString openQuestion();
QString noXmp();
QString clearQuestion();
QString exitQuestion();
QString exportQuestion();
QString replaceQuestion(const QString& fileName);
QString notAPreset(const QString& fileName);
QString onlyAscii(const QString& label);

} // namespace IPTCMessages
