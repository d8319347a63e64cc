#include "IPTCOpenPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include "IPTCFileName.h"
#include "IPTCPresetRules.h"

#include <sys/stat.h>

IPTCOpenPanel* IPTCOpenPanel::openPanel(QWidget* parent)
{
    auto* panel = new IPTCOpenPanel(parent);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setNameFilter(QCoreApplication::translate("IPTCOpenPanel", "XMP files (*.xmp *.XMP)"));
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
    // Qt looks for a name that is not UTF-8 under the wrong bytes and
    // reports it missing; the name on disk is found here instead.
    const QString onDisk = chosen.isEmpty() ? QString() : IPTCFileName::fromQtPath(chosen.first());
    struct stat info { };
    if (!chosen.isEmpty() && onDisk != chosen.first() && ::stat(IPTCFileName::encode(onDisk).constData(), &info) == 0 &&
        S_ISREG(info.st_mode)) {
        done(QDialog::Accepted);
        return;
    }
    QFileDialog::accept();
}
