#pragma once

#include <QString>

#include "XpStringT.h"

// Texts cross into the common library and the XMP layer as UTF-8.
XpString XpStringFromQString(const QString& text);
// UTF-8 to QString; bytes that are not UTF-8 are taken one character each
// (Latin-1) so that nothing is lost.
QString QStringFromXpString(const XpString& text);
