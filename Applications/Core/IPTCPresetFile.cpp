#include "IPTCPresetFile.h"

#include "IPTCCartPaths.h"
#include "IPTCMessages.h"
#include "IPTCPhotoReader.h"
#include "IPTCReaderPool.h"
#include "XMPMetaFile.h"

IPTCResult IPTCPresetFile::opened(const QString& path, const IPTCPhotoData& data, IPTCFieldTexts& texts)
{
    if (!data.ok)
        return IPTCResult::failure(QString(IPTCMessages::kCannotRead).arg(path), data.cause);
    if (!data.hasXmp)
        return IPTCResult::failure(QString(IPTCMessages::kCannotRead).arg(path), IPTCMessages::kNoXmp);
    texts = data.xmp;
    return IPTCResult::success();
}

IPTCResult IPTCPresetFile::open(const QString& path, IPTCFieldTexts& texts)
{
    return opened(path, IPTCPhotoReader::read(path), texts);
}

IPTCResult IPTCPresetFile::openApart(const QString& path, IPTCFieldTexts& texts)
{
    return opened(path, IPTCReaderPool::readOne(path), texts);
}

IPTCResult IPTCPresetFile::check(const IPTCFieldTexts& texts)
{
    const QString message = IPTCPresetRules::validationMessage(texts);
    return message.isEmpty() ? IPTCResult::success() : IPTCResult::failure(message);
}

IPTCResult IPTCPresetFile::save(const IPTCFieldTexts& texts, const QString& path, QString* written)
{
    IPTCResult checked = check(texts);
    if (!checked.ok)
        return checked;
    if (IPTCCartPaths::isInsideCart(path))
        return IPTCResult::failure(IPTCMessages::kSaveInCartRefused);
    XMPMetaFile file;
    QString cause;
    if (!IPTCPresetRules::write(file, texts, path, &cause))
        return IPTCResult::failure(IPTCMessages::kSaveFailed, cause);
    if (written)
        *written = IPTCPresetRules::presetPathFor(path);
    return IPTCResult::success();
}
