#include "IPTCSavePanel.h"

IPTCSavePanel* IPTCSavePanel::savePanel(QWidget* parent)
{
    auto* panel = new IPTCSavePanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter("XMP files (*.xmp *.XMP)");
    panel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    panel->setWindowModality(Qt::WindowModal);
    return panel;
}
