/*
 * Turns XpError values into one-sentence translated explanations and supplies the dialogs' fixed
 * questions and warnings. Every text goes through Texts::tr in the IPTCMessages context, so the
 * translation installed by IPTCLanguage applies. Numbers are formatted with
 * IPTCLanguage::textLocale so they match the sentence's language. cause dispatches on the error
 * code and reads error.value or error.detail only for the codes that carry them.
 */
#include "IPTCMessages.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include "IPTCFileName.h"
#include "IPTCLanguage.h"
#include "IPTCPresetRules.h"

namespace {

struct Texts {
    // Gives tr() the translation context "IPTCMessages" without needing a QObject.
    Q_DECLARE_TR_FUNCTIONS(IPTCMessages)
};

// The C library's text for an errno value, decoded from the local 8-bit encoding; it does not pass
// through Tagwell's translations.
QString SystemText(int64_t err)
{
    return QString::fromLocal8Bit(std::strerror(int(err)));
}

// Opening and reading speak of the file, not of the call that failed.
QString CannotOpenText(int64_t err)
{
    // Several errno values share one sentence each; any code not listed, 0 included, gets the
    // generic sentence.
    switch (err) {
    case ENOENT:
        return Texts::tr("No such file or directory.");
    case EBADF:
    case EACCES:
    case EROFS:
        return Texts::tr("Permission denied.");
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return Texts::tr("It is a folder or a path that cannot be opened as a file.");
    case EMFILE:
        return Texts::tr("Too many open files.");
    case ENOSPC:
        return Texts::tr("No space left on device.");
    default:
        return Texts::tr("The file could not be opened.");
    }
}

// Both numbers go through the text locale, so with German texts 1234567 is shown as 1.234.567.
QString PresetTooLarge(int64_t size)
{
    const QLocale locale = IPTCLanguage::textLocale();
    return Texts::tr("A preset file holds at most %1 bytes; this one has %2.")
        .arg(locale.toString(IPTCPresetRules::kMaxPresetFileBytes), locale.toString(qint64(size)));
}

} // namespace

QString IPTCMessages::cause(const XpError& error)
{
    // None gives an empty string, so callers can test isEmpty() for success.
    switch (error.code) {
    case XpErrorCode::None:
        return QString();
    case XpErrorCode::CannotOpen:
        return CannotOpenText(error.value);
    case XpErrorCode::System:
        // A period is appended so the system's text reads as a sentence like the others.
        return SystemText(error.value) + ".";
    case XpErrorCode::NotRegularFile:
        return Texts::tr("It is not a regular file.");
    case XpErrorCode::NotAPhoto:
        return Texts::tr("It is not a photo Tagwell can read.");
    case XpErrorCode::NotXmpDocument:
        return Texts::tr("It is not an XMP document.");
    case XpErrorCode::FileTooLarge:
        return PresetTooLarge(error.value);
    case XpErrorCode::XmpTooLarge:
        return Texts::tr("Its XMP packet is larger than 2 MiB.");
    case XpErrorCode::NoXmp:
        return noXmp();
    case XpErrorCode::XmpCutCharacter:
        return Texts::tr("Its XMP packet is cut off in the middle of a character.");
    case XpErrorCode::XmpNotUtf8:
        return Texts::tr("Its XMP is not valid UTF-8.");
    case XpErrorCode::XmpForbiddenCharacter:
        return Texts::tr("Its XMP holds characters that XML does not allow.");
    case XpErrorCode::XmpMalformed:
        // error.value here is the XMP toolkit's own error number, shown as it is.
        return Texts::tr("Its XMP is not well-formed (toolkit error %1).").arg(error.value);
    case XpErrorCode::XmpTooDeep:
        return Texts::tr("Its XMP nests deeper than any real metadata.");
    case XpErrorCode::XmpTooManyProperties:
        return Texts::tr("Its XMP holds more properties in one place than any real metadata.");
    case XpErrorCode::XmpTooManyNamespaces:
        return Texts::tr("Its XMP declares more namespaces than any real metadata.");
    case XpErrorCode::XmpDocumentType:
        return Texts::tr("Its XMP declares a document type, which XMP never does.");
    case XpErrorCode::XmpNoMemory:
        return Texts::tr("There was not enough memory to read its XMP.");
    case XpErrorCode::XmpNotSerializable:
        return Texts::tr("The metadata could not be written as XMP.");
    case XpErrorCode::ReaderNoMemory:
        return Texts::tr("It needs more memory than Tagwell gives a photo's metadata.");
    case XpErrorCode::ReaderStopped:
        // detail is the reader's own text, taken as UTF-8 by fromStdString.
        return Texts::tr("The reader stopped: %1.").arg(QString::fromStdString(error.detail));
    case XpErrorCode::ReaderTimedOut:
        // error.value is the time limit in seconds.
        return Texts::tr("The reader took longer than %1 s.").arg(error.value);
    case XpErrorCode::ReaderFailed:
        return Texts::tr("The reader broke off.");
    case XpErrorCode::ReaderMissing:
        // detail holds the helper's path as raw file-name bytes, so it is decoded the way file
        // names are.
        return Texts::tr("Tagwell's photo reader is missing: %1.")
            .arg(IPTCFileName::decode(QByteArray::fromStdString(error.detail)));
    case XpErrorCode::ReaderNotStarted:
        return Texts::tr("The reader could not be started: %1.").arg(SystemText(error.value));
    }
    // Reached only for a code value outside the named cases; it gives no text.
    return QString();
}

QString IPTCMessages::openQuestion()
{
    // The source text must stay exactly as it is, \r\n breaks included, since tr() looks
    // translations up by it.
    return Texts::tr("Your edits will be replaced.\r\nText that is too long may be cut off.\r\n\r\nNote:\r\n"
                     "Only IPTC metadata that Tagwell can work with will be loaded.");
}

QString IPTCMessages::noXmp()
{
    return Texts::tr("It holds no XMP metadata.");
}

QString IPTCMessages::clearQuestion()
{
    return Texts::tr("Your edits will be discarded. Do you want to continue?");
}

QString IPTCMessages::exitQuestion()
{
    return Texts::tr("Your changes will not be saved. Do you want to exit the application?");
}

QString IPTCMessages::exportQuestion()
{
    return Texts::tr("To export your changes, save your changes before exporting. Do you want to continue?");
}

QString IPTCMessages::replaceQuestion(const QString& fileName)
{
    // The name is inserted after translation, so translators only move the %1 placeholder.
    return Texts::tr("%1 already exists.\nDo you want to replace it?").arg(fileName);
}

QString IPTCMessages::notAPreset(const QString& fileName)
{
    return Texts::tr("%1 is not a preset (.xmp); to load a photo's metadata, drop the photo on the Tagwell form.")
        .arg(fileName);
}

QString IPTCMessages::onlyAscii(const QString& label)
{
    return Texts::tr("Only US-ASCII characters are allowed in %1.").arg(label);
}
