#include "IPTCCardImport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

#include "IPTCCardExport.h"
#include "IPTCCartPaths.h"
#include "IPTCCartStore.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCPresetFile.h"
#include "IPTCReaderPool.h"

namespace {

const QRegularExpression kCardFileName("^IPTC_(\\d{3})\\.xmp$");

// The card's preset folder, opened without following any link on the way.
int OpenCardFolder(const QString& volume)
{
    int fd = ::open(IPTCFileName::encode(volume).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* name : {"PRIVATE", "VEXA", "CAM_META"}) {
        if (fd < 0)
            return -1;
        const int next = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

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

bool SlotHoldsAPreset(int slot)
{
    return !IPTCCartStore::slotEntries(IPTCCartPaths::slotFolder(slot)).isEmpty();
}

} // namespace

bool IPTCCardImport::Report::complete() const
{
    if (!result.ok)
        return false;
    return std::all_of(steps.begin(), steps.end(),
                       [](const Step& step) { return step.plan == Plan::Fill || step.plan == Plan::Replace; });
}

QString IPTCCardImport::slotFileName(const CardPreset& preset)
{
    return IsSafeFileName(preset.presetName) ? preset.presetName + ".xmp" : preset.file;
}

QList<IPTCCardImport::CardPreset> IPTCCardImport::list(const QString& volume, QStringList* ignored)
{
    QList<CardPreset> presets;
    const int fd = OpenCardFolder(volume);
    if (fd < 0)
        return presets;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return presets;
    }
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << IPTCFileName::decode(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    names.sort();
    const QString folder = IPTCCardExport::cardFolder(volume);
    QStringList toRead;
    QList<qsizetype> readFor;  // the preset each read belongs to
    for (const QString& name : names) {
        const QRegularExpressionMatch match = kCardFileName.match(name);
        const int slot = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (slot < 1 || slot > IPTCCartPaths::kSlotCount) {
            if (ignored)
                *ignored << name;
            continue;
        }
        CardPreset preset;
        preset.slot = slot;
        preset.file = name;
        struct stat info;
        if (lstat(IPTCFileName::encode(folder + name).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
            preset.cause = "It is a link.";
        } else {
            toRead << folder + name;
            readFor << presets.size();
        }
        presets.append(preset);
    }
    // Card files come from anywhere: they are parsed in the reader helpers.
    IPTCReaderPool().run(toRead, nullptr, [&](qsizetype index, const IPTCPhotoData& data) {
        CardPreset& preset = presets[readFor[index]];
        IPTCFieldTexts texts;
        const IPTCResult opened = IPTCPresetFile::opened(toRead[index], data, texts);
        preset.valid = opened.ok;
        preset.cause = opened.cause;
        preset.presetName = texts[IPTCFieldId::kPresetName];
    });
    return presets;
}

QList<IPTCCardImport::Step> IPTCCardImport::plan(const QList<CardPreset>& presets, bool replace)
{
    QList<Step> steps;
    for (const CardPreset& preset : presets) {
        Step step;
        step.preset = preset;
        step.slotFile = slotFileName(preset);
        if (!preset.valid)
            step.plan = Plan::Skip;
        else if (SlotHoldsAPreset(preset.slot))
            step.plan = replace ? Plan::Replace : Plan::Keep;
        else
            step.plan = Plan::Fill;
        steps.append(step);
    }
    return steps;
}

IPTCCardImport::Report IPTCCardImport::importCard(const QString& volume, bool replace)
{
    Report report;
    struct stat info;
    if (stat(IPTCFileName::encode(IPTCCardExport::cardFolder(volume)).constData(), &info) != 0) {
        report.result = IPTCResult::failure("Unable to import.", "The card holds no presets folder.");
        return report;
    }
    report.steps = plan(list(volume, &report.ignored), replace);
    QList<IPTCCartChange> changes;
    const QString folder = IPTCCardExport::cardFolder(volume);
    for (const Step& step : report.steps) {
        if (step.plan == Plan::Fill || step.plan == Plan::Replace)
            changes.append({step.preset.slot, folder + step.preset.file, step.slotFile});
    }
    report.result = IPTCCartStore::commitChanges(changes);
    return report;
}
