#pragma once

#include <QFileDialog>

// The save panel of the Save command.
class IPTCSavePanel : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;
    static IPTCSavePanel* savePanel(QWidget* parent);
};
