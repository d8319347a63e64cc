/*
 * Turns a file into the form's texts and saves texts as a preset. open reads in this process and
 * openApart reads through IPTCReaderPool, and both hand the read to opened, which converts it with
 * IPTCReconciliation and IPTCPresetRules::formTexts. save runs check first, then the cart refusal,
 * and only then writes.
 */
#include "IPTCPresetFile.h"

#include "IPTCCart.h"
#include "IPTCMessages.h"
#include "IPTCPhotoReader.h"
#include "IPTCReaderPool.h"
#include "IPTCReconciliation.h"
#include "XMPMetaFile.h"

IPTCResult IPTCPresetFile::opened(const QString& path, const IPTCPhotoData& data, IPTCFieldTexts& texts)
{
    if (!data.ok())
        return IPTCResult::failure(IPTCResult::Code::CannotRead, IPTCMessages::cause(data.error), path);
    // A read that succeeded but holds no values at all is still reported as CannotRead, with the
    // NoXmp cause.
    if (!IPTCReconciliation::holdsAny(data))
        return IPTCResult::failure(IPTCResult::Code::CannotRead, IPTCMessages::cause(XpError(XpErrorCode::NoXmp)),
                                   path);
    // A photo's values as the check counts them: its IIM and Exif too.
    texts = IPTCPresetRules::formTexts(IPTCReconciliation::values(data));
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
    return IPTCPresetRules::validate(texts);
}

IPTCResult IPTCPresetFile::save(const IPTCFieldTexts& texts, const QString& path, QString* written)
{
    IPTCResult checked = check(texts);
    if (!checked.ok())
        return checked;
    // Never into the user's own cart, which only the cart's commit writes.
    if (IPTCCart().contains(path))
        return IPTCResult::failure(IPTCResult::Code::SaveRefusedInCart);
    // A fresh XMPMetaFile is used. IPTCPresetRules::write clears it anyway, so the file holds only
    // these texts.
    XMPMetaFile file;
    const XpError error = IPTCPresetRules::write(file, texts, path);
    if (!error.ok())
        return IPTCResult::failure(IPTCResult::Code::SaveFailed, IPTCMessages::cause(error));
    // written gets presetPathFor(path), not path, because the saved file's name can differ from
    // the one asked for.
    if (written)
        *written = IPTCPresetRules::presetPathFor(path);
    return IPTCResult::success();
}
