#include "IPTCOpenPanel.h"

#include <QApplication>
#include <QFileInfo>

#include "IPTCPresetRules.h"

IPTCOpenPanel* IPTCOpenPanel::openPanel(QWidget* parent)
{
    auto* panel = new IPTCOpenPanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setNameFilter("XMP files (*.xmp *.XMP)");
    // Case-sensitive, so that "x.Xmp" is not offered.
    panel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    panel->setOption(QFileDialog::ReadOnly, true);
    panel->setWindowModality(Qt::WindowModal);
    return panel;
}

void IPTCOpenPanel::accept()
{
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !QFileInfo(chosen.first()).isDir() && !IPTCPresetRules::isPresetName(chosen.first())) {
        // A typed name of another kind: stay open, as for a missing file.
        QApplication::beep();
        return;
    }
    QFileDialog::accept();
}
