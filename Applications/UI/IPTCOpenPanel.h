#pragma once

#include <QFileDialog>

// The open panel of the Open button: only presets, named ".xmp" or ".XMP"
// exactly, can be chosen. A photo's metadata is loaded by dropping the
// photo on the form.
class IPTCOpenPanel : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;
    static IPTCOpenPanel* openPanel(QWidget* parent);

    void accept() override;
};
