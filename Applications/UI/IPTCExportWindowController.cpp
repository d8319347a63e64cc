#include "IPTCExportWindowController.h"

#include <QScreen>

#include "IPTCFileName.h"
#include "ui_IPTCExportWindowController.h"

const char* const IPTCExportWindowController::kHeading = "Select a drive to export to. ";
const char* const IPTCExportWindowController::kNote =
    "Note:\r\nOnly memory cards formatted on the camera can be exported to.";

IPTCExportWindowController::IPTCExportWindowController(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::IPTCExportWindowController)
{
    m_ui->setupUi(this);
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

QComboBox* IPTCExportWindowController::comboBox() const { return m_ui->comboBox; }
QPushButton* IPTCExportWindowController::okButton() const { return m_ui->okButton; }
QPushButton* IPTCExportWindowController::cancelButton() const { return m_ui->cancelButton; }
QLabel* IPTCExportWindowController::lable() const { return m_ui->lable; }
QLabel* IPTCExportWindowController::lableDescription() const { return m_ui->lableDescription; }

bool IPTCExportWindowController::runModel()
{
    awakeFromNib();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    return m_retVal;
}

void IPTCExportWindowController::awakeFromNib()
{
    m_retVal = false;
    createDeviceList();
    m_ui->lable->setText(kHeading);
    m_ui->lableDescription->setText(QString(kNote).replace("\r\n", "\n"));
    m_ui->comboBox->setEditable(false);
    m_ui->comboBox->clear();
    // Shown readably; found again by its bytes, whatever they are.
    for (const auto& [name, path] : m_deviceList)
        m_ui->comboBox->addItem(IPTCFileName::readable(IPTCFileName::decode(name)), name);
    if (m_deviceList.empty()) {
        m_ui->comboBox->setCurrentIndex(-1);
        m_ui->okButton->setEnabled(false);
    } else {
        m_ui->comboBox->setCurrentIndex(0);
    }
}

void IPTCExportWindowController::createDeviceList()
{
    m_deviceList = IPTCVolumeList::mounted();
}

void IPTCExportWindowController::btnOKClicked()
{
    const auto it = m_deviceList.find(m_ui->comboBox->currentData().toByteArray());
    if (it == m_deviceList.end())
        return;
    m_selectedDevicePath = it->second;
    m_retVal = true;
    accept();
}
