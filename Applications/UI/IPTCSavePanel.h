#pragma once

#include <QFileDialog>

// The save panel of the Save command. Saving writes the chosen name with
// its extension made ".xmp", so the panel asks before replacing that file,
// not the name as typed.
class IPTCSavePanel : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;
    static IPTCSavePanel* savePanel(QWidget* parent);

    void accept() override;
};
