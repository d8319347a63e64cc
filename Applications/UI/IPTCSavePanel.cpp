#include "IPTCSavePanel.h"

IPTCSavePanel* IPTCSavePanel::savePanel(QWidget* parent)
{
    auto* panel = new IPTCSavePanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter("XMP files (*.xmp *.XMP)");
    panel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // No folder creation from the panel, no hidden files.
    panel->setOption(QFileDialog::ReadOnly, true);
    panel->setWindowModality(Qt::WindowModal);
    return panel;
}
