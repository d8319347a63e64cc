#include "IPTCMessages.h"

#include <QLocale>

#include <cerrno>
#include <cstring>

#include "IPTCFileName.h"
#include "IPTCPresetRules.h"

namespace {

QString SystemText(int64_t err)
{
    return QString::fromLocal8Bit(std::strerror(int(err)));
}

// Opening and reading speak of the file, not of the call that failed.
QString CannotOpenText(int64_t err)
{
    switch (err) {
    case ENOENT:
        return "No such file or directory.";
    case EBADF:
    case EACCES:
    case EROFS:
        return "Permission denied.";
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return "It is a folder or a path that cannot be opened as a file.";
    case EMFILE:
        return "Too many open files.";
    case ENOSPC:
        return "No space left on device.";
    default:
        return "The file could not be opened.";
    }
}

QString PresetTooLarge(int64_t size)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QString("A preset file holds at most %1 bytes; this one has %2.")
        .arg(english.toString(IPTCPresetRules::kMaxPresetFileBytes), english.toString(qint64(size)));
}

} // namespace

QString IPTCMessages::cause(const XpError& error)
{
    switch (error.code) {
    case XpErrorCode::None:
        return QString();
    case XpErrorCode::CannotOpen:
        return CannotOpenText(error.value);
    case XpErrorCode::System:
        return SystemText(error.value) + ".";
    case XpErrorCode::NotRegularFile:
        return "It is not a regular file.";
    case XpErrorCode::NotAPhoto:
        return "It is not a photo Tagwell can read.";
    case XpErrorCode::NotXmpDocument:
        return "It is not an XMP document.";
    case XpErrorCode::FileTooLarge:
        return PresetTooLarge(error.value);
    case XpErrorCode::XmpTooLarge:
        return "Its XMP packet is larger than 2 MiB.";
    case XpErrorCode::NoXmp:
        return kNoXmp;
    case XpErrorCode::XmpCutCharacter:
        return "Its XMP packet is cut off in the middle of a character.";
    case XpErrorCode::XmpNotUtf8:
        return "Its XMP is not valid UTF-8.";
    case XpErrorCode::XmpForbiddenCharacter:
        return "Its XMP holds characters that XML does not allow.";
    case XpErrorCode::XmpMalformed:
        return QString("Its XMP is not well-formed (toolkit error %1).").arg(error.value);
    case XpErrorCode::XmpTooDeep:
        return "Its XMP nests deeper than any real metadata.";
    case XpErrorCode::XmpTooManyProperties:
        return "Its XMP holds more properties in one place than any real metadata.";
    case XpErrorCode::XmpTooManyNamespaces:
        return "Its XMP declares more namespaces than any real metadata.";
    case XpErrorCode::XmpDocumentType:
        return "Its XMP declares a document type, which XMP never does.";
    case XpErrorCode::XmpNoMemory:
        return "There was not enough memory to read its XMP.";
    case XpErrorCode::XmpNotSerializable:
        return "The metadata could not be written as XMP.";
    case XpErrorCode::ReaderNoMemory:
        return "It needs more memory than Tagwell gives a photo's metadata.";
    case XpErrorCode::ReaderStopped:
        return QString("The reader stopped: %1.").arg(QString::fromStdString(error.detail));
    case XpErrorCode::ReaderTimedOut:
        return QString("The reader took longer than %1 s.").arg(error.value);
    case XpErrorCode::ReaderFailed:
        return "The reader broke off.";
    case XpErrorCode::ReaderMissing:
        return QString("Tagwell's photo reader is missing: %1.")
            .arg(IPTCFileName::decode(QByteArray::fromStdString(error.detail)));
    case XpErrorCode::ReaderNotStarted:
        return QString("The reader could not be started: %1.").arg(SystemText(error.value));
    }
    return QString();
}
