#include "IPTCAboutWindowController.h"

#include <QCoreApplication>
#include <QScreen>

#include "IPTCCommonUtility.h"
#include "ui_IPTCAboutWindowController.h"

// QT_TR_NOOP only marks the text for the translation tools; the constructor translates it with
// tr() at run time.
const char* const IPTCAboutWindowController::kBuiltInCopyright = QT_TR_NOOP(
    "Copyright © 2026 The Tagwell developers\nReleased under the MIT License");

IPTCAboutWindowController::IPTCAboutWindowController(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::IPTCAboutWindowController)
{
    m_ui->setupUi(this);
    QFont titleFont = m_ui->title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    m_ui->title->setFont(titleFont);

    QString version = QCoreApplication::applicationVersion();
    // When the application sets no version, a fixed version string is shown instead of an empty
    // one.
    if (version.isEmpty())
        version = "1.0.00";
    m_ui->version->setText(tr("Tagwell Ver. %1").arg(version));
    m_ui->copyright->setText(tr(kBuiltInCopyright));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

IPTCAboutWindowController::~IPTCAboutWindowController()
{
    delete m_ui;
}

QLabel* IPTCAboutWindowController::version() const
{
    return m_ui->version;
}

QLabel* IPTCAboutWindowController::copyright() const
{
    return m_ui->copyright;
}

void IPTCAboutWindowController::runModel()
{
    adjustSize();
    IPTCCommonUtility::fitToScreen(this);
    exec();
}
