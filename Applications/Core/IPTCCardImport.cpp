/*
 * Reads the presets on a camera card and turns them into cart changes. OpenCard walks PRIVATE,
 * VEXA and CAM_META one descriptor at a time and refuses links. ReadCard reads each slot-named
 * file through the folder's descriptor and hands the bytes to a reader pool to be parsed. plan
 * picks Fill, Replace, Keep or Skip for each preset. importCard runs all of these under one hold
 * of the cart lock and passes the Fill and Replace steps, with their bytes in memory, to
 * commitLocked; list does only the reading, with no lock and no commit.
 */
#include "IPTCCardImport.h"

#include <QCoreApplication>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "IPTCCardExport.h"
#include "IPTCCardLayout.h"
#include "IPTCCart.h"
#include "IPTCCartLock.h"
#include "IPTCCartPaths.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCPresetFile.h"
#include "IPTCReaderPool.h"
#include "XpDescriptor.h"
#include "XpFolder.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCCardImport)
};

// The card's folders, each opened without following a link; on failure
// the cause says which one and why.
struct CardFolders {
    XpFd vexa;
    XpFd presets;
    QString cause;
};

CardFolders OpenCard(const QString& volume)
{
    CardFolders card;
    // The volume path itself is opened as given; the link checks cover only the three folders
    // below it.
    XpFd fd(::open(IPTCFileName::encode(volume).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.ok()) {
        card.cause = QString("%1: %2.").arg(IPTCFileName::readable(volume),
                                            QString::fromLocal8Bit(std::strerror(errno)));
        return card;
    }
    // Each name is opened relative to the folder before it, and fd then moves to the child, so
    // after the loop fd holds CAM_META.
    for (const char* name : IPTCCardLayout::kFolders) {
        if (XpFolder::IsLink(fd.get(), name)) {
            card.cause = Texts::tr("%1 on the card is a link; Tagwell reads only the card itself.").arg(name);
            return card;
        }
        XpFd next(XpFolder::Open(fd.get(), name));
        if (!next.ok()) {
            // errno is read straight after the failed open, so ENOENT at any of the three levels
            // reads as a card with no presets folder.
            card.cause = errno == ENOENT
                             ? Texts::tr("The card holds no presets folder.")
                             : Texts::tr("%1 on the card: %2.").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
            return card;
        }
        // VEXA's descriptor is duplicated because fd moves on to CAM_META; importCard needs VEXA
        // to look for the staged and set-aside folders beside CAM_META.
        if (std::strcmp(name, IPTCCardLayout::kMaker) == 0)
            card.vexa = XpFd(::dup(next.get()));
        fd = std::move(next);
    }
    card.presets = std::move(fd);
    return card;
}

// The card's presets, each read once through the folder's descriptor
// (never again by name, never through a link), then parsed in the reader
// helpers. contents and times receive each valid preset's bytes and date.
QList<IPTCCardImport::CardPreset> ReadCard(int folder, QStringList* ignored, QList<QByteArray>* contents,
                                           QList<struct timespec>* times)
{
    QList<IPTCCardImport::CardPreset> presets;
    QStringList names;
    for (const std::string& entry : XpFolder::Entries(folder))
        names << IPTCFileName::decode(QByteArray::fromStdString(entry));
    // The names are sorted, and slot numbers are zero-padded to three digits, so presets come out
    // in slot order.
    names.sort();
    QStringList toParse;
    QList<QByteArray> bytes;
    // parsedFor maps an index in toParse to an index in presets. If IPTC_002 cannot be opened,
    // presets holds 001, 002 and 003, toParse holds 001 and 003, and parsedFor is [0, 2].
    QList<qsizetype> parsedFor;
    for (const QString& name : names) {
        const int slot = IPTCCardLayout::slotOf(name);
        // slotOf gives 0 for any name other than an exact IPTC_NNN.xmp within the slot range; such
        // names only go into ignored.
        if (slot == 0) {
            if (ignored)
                *ignored << name;
            continue;
        }
        IPTCCardImport::CardPreset preset;
        preset.slot = slot;
        preset.file = name;
        // O_NOFOLLOW makes a link fail with ELOOP, which is reported as a link; O_NONBLOCK stops
        // the open from hanging on a FIFO.
        const XpFd fd(::openat(folder, IPTCFileName::encode(name).constData(),
                               O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        struct stat info;
        QByteArray content;
        if (!fd.ok())
            preset.cause = errno == ELOOP ? Texts::tr("It is a link.")
                                          : IPTCMessages::cause(XpError(XpErrorCode::System, errno));
        else if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
            preset.cause = IPTCMessages::cause(XpError(XpErrorCode::NotRegularFile));
        else if (info.st_size > IPTCPresetRules::kMaxPresetFileBytes)
            preset.cause = IPTCMessages::cause(XpError(XpErrorCode::FileTooLarge, info.st_size));
        else if (content.resize(qsizetype(info.st_size)); !XpReadAll(fd.get(), content.data(), size_t(content.size())))
            preset.cause = IPTCMessages::cause(XpError(XpErrorCode::System, errno));
        else {
            toParse << name;
            bytes << content;
            parsedFor << presets.size();
            preset.modified = info.st_mtim;
        }
        // Every slot-named file gets an entry; one that was not parsed keeps valid false and
        // carries its cause.
        presets.append(preset);
    }
    // Card files come from anywhere: they are parsed in the reader helpers.
    IPTCReaderPool().runContents(toParse, bytes, nullptr, [&](qsizetype index, const IPTCPhotoData& data) {
        IPTCCardImport::CardPreset& preset = presets[parsedFor[index]];
        IPTCFieldTexts texts;
        const IPTCResult opened = IPTCPresetFile::opened(toParse[index], data, texts);
        preset.valid = opened.ok();
        preset.cause = opened.cause;
        preset.presetName = texts[IPTCFieldId::kPresetName];
        if (preset.valid && contents)
            contents->append(bytes[index]);
    });
    // times is filled only when contents is requested, walking presets in slot order and taking
    // the valid ones.
    if (contents) {
        // contents follow the valid presets in order; times likewise.
        for (const IPTCCardImport::CardPreset& preset : presets) {
            if (preset.valid && times)
                times->append(preset.modified);
        }
    }
    return presets;
}

// Accepts only printable ASCII without slashes, with no leading dot, and short enough that ".xmp"
// keeps it within 255. "Wedding 2" passes; ".x" and "Café" fail.
bool IsSafeFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith('.') || name.size() + 4 > 255)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == '/' || c == '\\')
            return false;
    }
    return true;
}

} // namespace

// An ok result with no steps counts as complete, because all_of over an empty range is true.
bool IPTCCardImport::Report::complete() const
{
    if (!result.ok())
        return false;
    return std::all_of(steps.begin(), steps.end(),
                       [](const Step& step) { return step.plan == Plan::Fill || step.plan == Plan::Replace; });
}

QString IPTCCardImport::slotFileName(const CardPreset& preset)
{
    return IsSafeFileName(preset.presetName) ? preset.presetName + ".xmp" : preset.file;
}

QList<IPTCCardImport::CardPreset> IPTCCardImport::list(const QString& volume, QStringList* ignored, QString* cause)
{
    const CardFolders card = OpenCard(volume);
    if (!card.presets.ok()) {
        if (cause)
            *cause = card.cause;
        return {};
    }
    return ReadCard(card.presets.get(), ignored, nullptr, nullptr);
}

QList<IPTCCardImport::Step> IPTCCardImport::plan(const IPTCCart& cart, const QList<CardPreset>& presets, bool replace)
{
    QList<Step> steps;
    for (const CardPreset& preset : presets) {
        Step step;
        step.preset = preset;
        step.slotFile = slotFileName(preset);
        // Each slot has exactly one card name, so each slot appears at most once here; an invalid
        // preset is skipped whatever replace says.
        if (!preset.valid)
            step.plan = Plan::Skip;
        else if (!cart.presetName(preset.slot).isEmpty())
            step.plan = replace ? Plan::Replace : Plan::Keep;
        else
            step.plan = Plan::Fill;
        steps.append(step);
    }
    return steps;
}

IPTCCardImport::Report IPTCCardImport::importCard(const IPTCCart& cart, const QString& volume, bool replace)
{
    Report report;
    // One hold of the cart lock for recovery, reading, plan and commit: a
    // slot filled by anyone before then is seen as filled, and an export
    // cannot write the card in between.
    IPTCCartLock lock;
    QString cause;
    if (!lock.acquire(cart.root(), cause)) {
        report.result = IPTCResult::failure(IPTCResult::Code::ImportFailed, cause);
        return report;
    }
    cause = cart.recover();
    if (!cause.isEmpty()) {
        report.result = IPTCResult::failure(IPTCResult::Code::ImportFailed, cause);
        return report;
    }
    const CardFolders card = OpenCard(volume);
    if (!card.presets.ok()) {
        report.result = IPTCResult::failure(IPTCResult::Code::ImportFailed, card.cause);
        return report;
    }
    // Either leftover folder means an export is under way or was cut short, and the card's set may
    // be partial.
    if (XpFolder::Exists(card.vexa.get(), IPTCCardLayout::kStaged) ||
        XpFolder::Exists(card.vexa.get(), IPTCCardLayout::kAside)) {
        report.result = IPTCResult::failure(
            IPTCResult::Code::ImportFailed,
            Texts::tr("The card's presets are being written, or their writing was interrupted; export to the card "
                      "again, or wait until the export has finished."));
        return report;
    }
    QList<QByteArray> contents;
    QList<struct timespec> times;
    report.steps = plan(cart, ReadCard(card.presets.get(), &report.ignored, &contents, &times), replace);
    QList<IPTCCartChange> changes;
    qsizetype valid = 0;
    for (const Step& step : report.steps) {
        if (!step.preset.valid)
            continue;
        // at counts the valid presets in step order, matching the order of contents and times.
        // Kept presets still use up an index: with steps Skip 001, Keep 002 and Fill 003, slot 003
        // takes contents[1].
        const qsizetype at = valid++;
        if (step.plan != Plan::Fill && step.plan != Plan::Replace)
            continue;
        IPTCCartChange change;
        change.slot = step.preset.slot;
        change.name = step.slotFile;
        // inMemory makes commitLocked use content and modified instead of reading a source path.
        change.inMemory = true;
        change.content = contents[at];
        change.modified = times[at];
        changes.append(change);
    }
    // The lock taken above is still held. If nothing is to Fill or Replace, commitLocked returns
    // success at once.
    report.result = cart.commitLocked(changes);
    return report;
}
