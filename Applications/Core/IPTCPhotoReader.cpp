/*
 * Turns one file, from disk or from memory, into IPTCPhotoData. Both entry points apply the preset
 * size limit to names ending in ".xmp", let XpPhotoReader find the XMP, IIM and Exif blocks, and
 * pass them to FromBlocks. FromBlocks parses the XMP, checks the IIM against its digest, decodes
 * the IIM only when it can count, and copies the three Exif texts. With only set, just those
 * fields are taken from XMP and Exif.
 */
#include "IPTCPhotoReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include <QCryptographicHash>

#include <QCryptographicHash>

#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCIimReader.h"
#include "XMPMetaFile.h"
#include "XpFileKind.h"
#include "XpPhotoReader.h"

namespace {

// What the blocks of a file give, under the rules of its name.
IPTCPhotoData FromBlocks(bool presetName, bool read, const XpPhotoBlocks& blocks, const XpError& error,
                         const QList<int>* only)
{
    // A name that promises a preset must hold XMP, whatever else it holds.
    if (presetName && blocks.kind != XpFileKind::Xmp && blocks.examined)
        return IPTCPhotoData::failure(XpError(XpErrorCode::NotXmpDocument));
    // Coming after the preset check, a ".xmp" file whose blocks were examined as another kind
    // reports that rather than the reader's error.
    if (!read)
        return IPTCPhotoData::failure(error);

    IPTCPhotoData data;
    if (!blocks.xmp.empty()) {
        XMPMetaFile file;
        XpError parsed = file.LoadPacket(blocks.xmp);
        // A main packet that does not parse fails the whole file, unlike a damaged extended part.
        if (!parsed.ok())
            return IPTCPhotoData::failure(std::move(parsed));
        data.hasXmp = true;
        data.xmp = IPTCPresetRules::fieldValues(file, only);
        // What the main packet moved to its extended part; a damaged
        // extended part costs only itself.
        XMPMetaFile extended;
        if (!blocks.xmpExtended.empty() && extended.LoadPacket(blocks.xmpExtended).ok()) {
            // emplace keeps an existing key, so the main packet's value wins where both parts hold
            // a field.
            for (auto& [id, value] : IPTCPresetRules::fieldValues(extended, only))
                data.xmp.emplace(id, std::move(value));
        }
    }
    data.hasIim = !blocks.iim.empty();
    // The digest is compared only when it has 16 bytes, an MD5's size; otherwise iimStale stays
    // false.
    if (data.hasIim && blocks.iimDigest.size() == 16) {
        // Only the first IIM block is hashed, clamped to the IIM's length: with iimFirstBlock 300
        // and 200 bytes of IIM, 200 bytes are hashed.
        const QByteArray first(blocks.iim.data(), qsizetype(std::min(blocks.iimFirstBlock, blocks.iim.size())));
        data.iimStale = QCryptographicHash::hash(first, QCryptographicHash::Md5) !=
                        QByteArray(blocks.iimDigest.data(), qsizetype(blocks.iimDigest.size()));
    }
    // IIM counts where XMP has no value or the IIM changed after it: a check
    // of fields that current XMP fills need not decode it. Damaged IIM
    // beside good XMP costs only the IIM.
    const bool iimNeeded = data.iimStale || !only ||
                           std::any_of(only->begin(), only->end(), [&data](int id) { return !data.xmp.count(id); });
    // For example, only = {Caption, Creator} with XMP holding just Caption leaves Creator without
    // a value, so the IIM is decoded.
    if (iimNeeded)
        IPTCIimReader::decode(blocks.iim, data.iim);
    const std::pair<int, const std::string*> exif[] = {{IPTCFieldId::kCaption, &blocks.exifDescription},
                                                       {IPTCFieldId::kCreator, &blocks.exifArtist},
                                                       {IPTCFieldId::kCopyrightNotice, &blocks.exifCopyright}};
    for (const auto& [id, bytes] : exif) {
        // Empty Exif texts get no entry in data.exif.
        if (!bytes->empty() && (!only || only->contains(id)))
            data.exif[id] = QStringList{IPTCIimReader::decodeText(*bytes, false)};
    }
    return data;
}

} // namespace

IPTCPhotoData IPTCPhotoReader::read(const QString& path, const QList<int>* only)
{
    const QByteArray bytes = IPTCFileName::encode(path);
    // O_NONBLOCK keeps opening a FIFO or device from blocking, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return IPTCPhotoData::failure(XpError(XpErrorCode::CannotOpen, errno));
    const bool presetName = XpEndsWithNoCase(bytes.constData(), ".xmp");
    struct stat info;
    // The limit applies only when fstat succeeds on a regular file; anything else is left to the
    // reader.
    if (presetName && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size > IPTCPresetRules::kMaxPresetFileBytes) {
        ::close(fd);
        return IPTCPhotoData::failure(XpError(XpErrorCode::FileTooLarge, info.st_size));
    }
    XpPhotoBlocks blocks;
    XpError error;
    // The descriptor is closed before FromBlocks, which needs only the blocks.
    const bool read = XpPhotoReader::ReadDescriptor(fd, blocks, error);
    ::close(fd);
    return FromBlocks(presetName, read, blocks, error, only);
}

IPTCPhotoData IPTCPhotoReader::readBytes(const QString& name, const QByteArray& content, const QList<int>* only)
{
    // The name is encoded as a file name, so the ".xmp" test matches read()'s.
    const bool presetName = XpEndsWithNoCase(IPTCFileName::encode(name).constData(), ".xmp");
    if (presetName && content.size() > IPTCPresetRules::kMaxPresetFileBytes)
        return IPTCPhotoData::failure(XpError(XpErrorCode::FileTooLarge, content.size()));
    XpPhotoBlocks blocks;
    XpError error;
    const bool read = XpPhotoReader::ReadMemory(reinterpret_cast<const unsigned char*>(content.constData()),
                                                size_t(content.size()), blocks, error);
    return FromBlocks(presetName, read, blocks, error, only);
}
