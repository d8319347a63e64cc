#pragma once

#include <QDialog>

#include "IPTCVolumeList.h"

class QComboBox;
class QFile;
class QLabel;
class QPushButton;
class QSocketNotifier;
namespace Ui {
class IPTCExportWindowController;
}

// The volume window of the export: the user picks the memory card. Each
// card is shown with its size and the presets it holds; the list follows
// cards inserted and removed while the window is open.
class IPTCExportWindowController : public QDialog {
    Q_OBJECT

public:
    static const char* const kHeading;
    static const char* const kNote;
    static const char* const kNoCard;

    explicit IPTCExportWindowController(IPTCVolumeList volumes, QWidget* parent = nullptr);
    ~IPTCExportWindowController() override;

    // Centres the window and runs it modally; true when a volume was chosen.
    bool runModel();
    QString selectedDevicePath() const { return m_selectedDevicePath; }
    const IPTCVolumeList::Volumes& deviceList() const { return m_deviceList; }
    QComboBox* comboBox() const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QLabel* label() const;
    QLabel* labelDescription() const;
    QLabel* noCardLabel() const;
    // The heading above the list; the export's own by default.
    void setHeading(const QString& heading) { m_heading = heading; }
    // The note below the list; the export's own by default.
    void setNote(const QString& note) { m_note = note; }
    // Reads the mounted volumes again and shows them, keeping the choice
    // when that card is still there.
    void refreshDeviceList();

private:
    void awakeFromNib();
    void createDeviceList();
    void fillList();
    void watchMounts();
    void btnOKClicked();

    Ui::IPTCExportWindowController* m_ui;
    const IPTCVolumeList m_volumes;
    QString m_selectedDevicePath;
    bool m_retVal = false;
    IPTCVolumeList::Volumes m_deviceList;
    QString m_heading = tr(kHeading);
    QString m_note = tr(kNote);
    QFile* m_mountTable = nullptr;
    QSocketNotifier* m_mountWatch = nullptr;
};
