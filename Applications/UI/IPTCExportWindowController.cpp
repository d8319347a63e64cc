/*
 * Lets the user pick a mounted volume for the export in a modal dialog. runModel calls
 * awakeFromNib, which reads the mounted volumes from the IPTCVolumeList, fills the combo box and
 * starts watching the mount table so that the list is rebuilt as volumes come and go. Each combo
 * entry carries the volume's name bytes as its data. OK looks that name up in m_deviceList and
 * stores the matching path for selectedDevicePath. With no volumes, the combo box is hidden, the
 * no-card label shows and OK is disabled.
 */
#include "IPTCExportWindowController.h"

#include <QFile>
#include <QScreen>
#include <QSocketNotifier>

#include "IPTCCommonUtility.h"
#include "ui_IPTCExportWindowController.h"

const char* const IPTCExportWindowController::kHeading = QT_TR_NOOP("Select a drive to export to. ");
const char* const IPTCExportWindowController::kNote = QT_TR_NOOP(
    "Note:\r\nOnly memory cards formatted on the camera can be exported to.");
const char* const IPTCExportWindowController::kNoCard = QT_TR_NOOP(
    "No memory card found. Insert a card formatted on the camera.");

IPTCExportWindowController::IPTCExportWindowController(IPTCVolumeList volumes, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::IPTCExportWindowController), m_volumes(std::move(volumes))
{
    m_ui->setupUi(this);
    m_ui->comboBox->setAccessibleName(tr("Memory card"));
    connect(m_ui->okButton, &QPushButton::clicked, this, &IPTCExportWindowController::btnOKClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, [this] {
        m_retVal = false;
        reject();
    });
}

IPTCExportWindowController::~IPTCExportWindowController()
{
    delete m_ui;
}

QComboBox* IPTCExportWindowController::comboBox() const
{
    return m_ui->comboBox;
}
QPushButton* IPTCExportWindowController::okButton() const
{
    return m_ui->okButton;
}
QPushButton* IPTCExportWindowController::cancelButton() const
{
    return m_ui->cancelButton;
}
QLabel* IPTCExportWindowController::label() const
{
    return m_ui->label;
}
QLabel* IPTCExportWindowController::labelDescription() const
{
    return m_ui->labelDescription;
}
QLabel* IPTCExportWindowController::noCardLabel() const
{
    return m_ui->noCardLabel;
}

bool IPTCExportWindowController::runModel()
{
    awakeFromNib();
    IPTCCommonUtility::fitToScreen(this);
    exec();
    return m_retVal;
}

void IPTCExportWindowController::awakeFromNib()
{
    m_retVal = false;
    createDeviceList();
    m_ui->label->setText(m_heading);
    // The note text uses "\r\n" line breaks; the label is given plain "\n".
    m_ui->labelDescription->setText(QString(m_note).replace("\r\n", "\n"));
    m_ui->noCardLabel->setText(tr(kNoCard));
    m_ui->comboBox->setEditable(false);
    fillList();
    watchMounts();
}

void IPTCExportWindowController::fillList()
{
    // The current choice is read before clearing so that a refresh can select the same card again.
    const QByteArray chosen = m_ui->comboBox->currentData().toByteArray();
    m_ui->comboBox->clear();
    // Shown readably; found again by its bytes, whatever they are.
    for (const auto& [name, path] : m_deviceList)
        m_ui->comboBox->addItem(IPTCVolumeList::describe(name, path), name);
    const bool none = m_deviceList.empty();
    m_ui->comboBox->setVisible(!none);
    m_ui->noCardLabel->setVisible(none);
    m_ui->okButton->setEnabled(!none);
    if (none) {
        m_ui->comboBox->setCurrentIndex(-1);
    } else {
        const int kept = m_ui->comboBox->findData(chosen);
        // If the chosen card is gone, or nothing was chosen, the first volume is selected.
        m_ui->comboBox->setCurrentIndex(kept >= 0 ? kept : 0);
    }
}

void IPTCExportWindowController::createDeviceList()
{
    m_deviceList = m_volumes.mounted();
}

void IPTCExportWindowController::refreshDeviceList()
{
    createDeviceList();
    fillList();
}

void IPTCExportWindowController::watchMounts()
{
    // Only one watch is set up, however many times awakeFromNib runs.
    if (m_mountWatch)
        return;
    // The kernel marks the mount table with POLLPRI whenever a file system
    // is mounted or unmounted.
    m_mountTable = new QFile(m_volumes.mountTablePath(), this);
    // If the table cannot be opened, the list is simply not refreshed while the window is open.
    if (!m_mountTable->open(QIODevice::ReadOnly))
        return;
    // Reading to the end marks the current table as seen. The handler seeks back and reads again
    // after each event for the same reason.
    m_mountTable->readAll();
    m_mountWatch = new QSocketNotifier(m_mountTable->handle(), QSocketNotifier::Exception, this);
    connect(m_mountWatch, &QSocketNotifier::activated, this, [this] {
        m_mountTable->seek(0);
        m_mountTable->readAll();
        refreshDeviceList();
    });
}

void IPTCExportWindowController::btnOKClicked()
{
    // With no volumes the current data is empty, nothing is found, and the window stays open.
    const auto it = m_deviceList.find(m_ui->comboBox->currentData().toByteArray());
    if (it == m_deviceList.end())
        return;
    m_selectedDevicePath = it->second;
    m_retVal = true;
    accept();
}
