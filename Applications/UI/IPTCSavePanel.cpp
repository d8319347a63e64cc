#include "IPTCSavePanel.h"

#include <QFileInfo>

#include "IPTCAlert.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"

IPTCSavePanel* IPTCSavePanel::savePanel(QWidget* parent)
{
    auto* panel = new IPTCSavePanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter("XMP files (*.xmp *.XMP)");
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
    const QString written = IPTCPresetRules::presetPathFor(chosen.first());
    const QFileInfo target(written);
    // A folder in the way is not replaced: the save reports it.
    if ((target.exists() && !target.isDir()) || target.isSymLink()) {
        const QString question = QString(IPTCMessages::kReplaceQuestion).arg(QFileInfo(written).fileName());
        if (IPTCAlert::run(question, {IPTCAlert::Button::Replace, IPTCAlert::Button::Cancel}) !=
            IPTCAlert::Button::Replace)
            return;
    }
    QFileDialog::accept();
}
