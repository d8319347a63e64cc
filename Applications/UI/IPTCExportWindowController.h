#pragma once

#include <QDialog>

#include "IPTCVolumeList.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace Ui {
class IPTCExportWindowController;
}

// The volume window of the export: the user picks the memory card.
class IPTCExportWindowController : public QDialog {
    Q_OBJECT

public:
    static const char* const kHeading;
    static const char* const kNote;

    explicit IPTCExportWindowController(QWidget* parent = nullptr);
    ~IPTCExportWindowController() override;

    // Centres the window and runs it modally; true when a volume was chosen.
    bool runModel();
    QString selectedDevicePath() const { return m_selectedDevicePath; }
    const IPTCVolumeList::Volumes& deviceList() const { return m_deviceList; }
    QComboBox* comboBox() const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QLabel* lable() const;
    QLabel* lableDescription() const;

private:
    void awakeFromNib();
    void createDeviceList();
    void btnOKClicked();

    Ui::IPTCExportWindowController* m_ui;
    QString m_selectedDevicePath;
    bool m_retVal = false;
    IPTCVolumeList::Volumes m_deviceList;
};
