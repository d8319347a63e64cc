#include "IPTCPresetFile.h"

#include "IPTCCartPaths.h"
#include "IPTCMessages.h"
#include "XMPMetaFile.h"

IPTCResult IPTCPresetFile::open(const QString& path, IPTCFieldTexts& texts, const QList<int>* only)
{
    XMPMetaFile file;
    QString cause;
    if (!IPTCPresetRules::load(file, path, &cause))
        return IPTCResult::failure(QString(IPTCMessages::kCannotRead).arg(path), cause);
    texts = IPTCPresetRules::fieldTexts(file, only);
    return IPTCResult::success();
}

IPTCResult IPTCPresetFile::check(const IPTCFieldTexts& texts)
{
    const QString message = IPTCPresetRules::validationMessage(texts);
    return message.isEmpty() ? IPTCResult::success() : IPTCResult::failure(message);
}

IPTCResult IPTCPresetFile::save(const IPTCFieldTexts& texts, const QString& path, QString* written)
{
    const IPTCResult checked = check(texts);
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
