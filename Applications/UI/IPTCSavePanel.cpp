#include "IPTCSavePanel.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "IPTCAlert.h"
#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"

#include <sys/stat.h>

IPTCSavePanel* IPTCSavePanel::savePanel(QWidget* parent)
{
    auto* panel = new IPTCSavePanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter(QCoreApplication::translate("IPTCSavePanel", "XMP files (*.xmp *.XMP)"));
    panel->setDefaultSuffix("xmp");
    panel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    // No folder creation from the panel, no hidden files.
    panel->setOption(QFileDialog::ReadOnly, true);
    // The question is asked below, about the file that will be written.
    panel->setOption(QFileDialog::DontConfirmOverwrite, true);
    panel->setWindowModality(Qt::WindowModal);
    return panel;
}

void IPTCSavePanel::accept()
{
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty() || QFileInfo(chosen.first()).isDir()) {
        QFileDialog::accept();
        return;
    }
    // Asked about the name on disk, which Qt may show otherwise.
    const QString written = IPTCPresetRules::presetPathFor(IPTCFileName::fromQtPath(chosen.first()));
    struct stat target { };
    // A folder in the way is not replaced: the save reports it.
    if (::lstat(IPTCFileName::encode(written).constData(), &target) == 0 && !S_ISDIR(target.st_mode)) {
        const QString question = IPTCMessages::replaceQuestion(IPTCFileName::readable(QFileInfo(written).fileName()));
        if (IPTCAlert::run(question, {IPTCAlert::Button::Replace, IPTCAlert::Button::Cancel}) !=
            IPTCAlert::Button::Replace)
            return;
    }
    QFileDialog::accept();
}
