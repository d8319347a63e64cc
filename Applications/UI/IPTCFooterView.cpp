/*
 * Builds the footer's six command buttons. Clear, Save, Cart and Export only emit signals for the
 * controller. Open runs a file panel that starts at the folder from setOpenFolderQuery, or at the
 * documents folder, and emits fileChosen after the panel has closed. awakeFromNib reads an address
 * from Version.plist, and checkNewVersion requests it in the background. An answer without an
 * error reveals the Updates button, which opens that same address.
 */
#include "IPTCFooterView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "IPTCCommonUtility.h"
#include "IPTCFileName.h"
#include "IPTCOpenPanel.h"
#include "IPTCResources.h"
#include "IPTCVersionPlist.h"
#include "ui_IPTCFooterView.h"

IPTCFooterView::IPTCFooterView(QWidget* parent) : QWidget(parent), m_ui(new Ui::IPTCFooterView)
{
    m_ui->setupUi(this);
    m_ui->clearButton->setToolTip(tr("Clear all fields"));
    m_ui->loadButton->setText(tr("Open"));
    m_ui->loadButton->setToolTip(tr("Load IPTC metadata from an XMP file"));
    m_ui->saveButton->setToolTip(tr("Save IPTC metadata to an XMP file"));
    // The Cart button starts disabled, and Updates starts hidden until the version check succeeds.
    m_ui->cartButton->setEnabled(false);
    m_ui->updateButton->setToolTip(tr("A newer version of this application is available"));
    m_ui->updateButton->setText(tr("Updates"));
    m_ui->updateButton->setHidden(true);
    m_ui->exportButton->setText(tr("Export"));
    m_ui->exportButton->setToolTip(tr("Export the IPTC metadata to a memory card for transfer to camera"));
    m_ui->cartButton->setText(tr("Cart"));
    m_ui->cartButton->setToolTip(tr("Copy multiple preset files to the Cart before exporting."));
    for (QPushButton* button : {m_ui->clearButton, m_ui->loadButton, m_ui->saveButton, m_ui->updateButton,
                                m_ui->cartButton, m_ui->exportButton}) {
        // No footer button becomes a default button pressed by Enter; all share one minimum width.
        button->setAutoDefault(false);
        button->setMinimumWidth(88);
    }

    connect(m_ui->clearButton, &QPushButton::clicked, this, &IPTCFooterView::clearButtonClick);
    connect(m_ui->loadButton, &QPushButton::clicked, this, &IPTCFooterView::loadButtonClick);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &IPTCFooterView::saveButtonClick);
    connect(m_ui->cartButton, &QPushButton::clicked, this, &IPTCFooterView::cartButtonClick);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &IPTCFooterView::exportButtonClick);
    connect(m_ui->updateButton, &QPushButton::clicked, this, &IPTCFooterView::updateButtonClick);
}

IPTCFooterView::~IPTCFooterView()
{
    delete m_ui;
}

QPushButton* IPTCFooterView::clearButton() const
{
    return m_ui->clearButton;
}
QPushButton* IPTCFooterView::loadButton() const
{
    return m_ui->loadButton;
}
QPushButton* IPTCFooterView::saveButton() const
{
    return m_ui->saveButton;
}
QPushButton* IPTCFooterView::cartButton() const
{
    return m_ui->cartButton;
}
QPushButton* IPTCFooterView::exportButton() const
{
    return m_ui->exportButton;
}
QPushButton* IPTCFooterView::updateButton() const
{
    return m_ui->updateButton;
}

void IPTCFooterView::awakeFromNib()
{
    m_versionPlistFilePath = IPTCVersionPlist::stringForKey(IPTCResources::path("Version.plist"), "NewVersionURL");
    checkNewVersion();
}

bool IPTCFooterView::checkNewVersion()
{
    // The QPointer turns a reply that arrives after the footer is destroyed into a no-op.
    QPointer<IPTCFooterView> footer(this);
    asyncRequestURL(m_versionPlistFilePath, "GET", QVariant(QVariantMap()),
                    [footer](const std::optional<QByteArray>&, const std::optional<IPTCRequestError>& error) {
                        if (error)
                            return;
                        // Called on the network thread; the button belongs to the main thread.
                        QMetaObject::invokeMethod(
                            qApp,
                            [footer] {
                                if (footer) {
                                    footer->updateButton()->setHidden(false);
                                    footer->updateButton()->setEnabled(true);
                                }
                            },
                            Qt::QueuedConnection);
                    });
    // Always false at once; the outcome only shows through the callback.
    return false;
}

void IPTCFooterView::asyncRequestURL(const std::optional<QString>& url, const QString& method,
                                     const std::optional<QVariant>& parameters,
                                     IPTCRequestOperation::Completion completion)
{
    // Each call replaces m_request, which keeps the running operation alive; a new call drops the
    // hold on the earlier one.
    m_request = IPTCRequestOperation::create();
    m_request->asyncRequestURL(url, method, parameters, std::move(completion));
    m_request->start();
}

void IPTCFooterView::clearButtonClick()
{
    emit clearClicked();
}

void IPTCFooterView::loadButtonClick()
{
    // Without a query, or with an empty answer, the panel starts in the documents folder.
    QString start = m_openFolder ? m_openFolder() : QString();
    if (start.isEmpty())
        start = IPTCCommonUtility::documentsFolder();

    IPTCOpenPanel* panel = IPTCOpenPanel::openPanel(window());
    // Kept in a QPointer so openPanel() returns the panel only while it exists.
    m_openPanel = panel;
    // The last folder may name a file (the last one saved): start beside it.
    const QFileInfo startInfo(start);
    if (startInfo.isFile()) {
        panel->setDirectory(startInfo.absolutePath());
        panel->selectFile(startInfo.fileName());
    } else {
        panel->setDirectory(start);
    }
    // finished fires for both choosing and cancelling; the panel is released in both cases.
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        const QStringList chosen = panel->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty()) {
            const QString path = IPTCFileName::fromQtPath(chosen.first());
            // After the panel has gone, so that the question is not asked inside it.
            QTimer::singleShot(0, this, [this, path] { emit fileChosen(path); });
        }
        m_openPanel = nullptr;
        panel->deleteLater();
    });
    // open() shows the panel window-modally and returns at once; the result arrives through
    // finished.
    panel->open();
}

void IPTCFooterView::saveButtonClick()
{
    emit saveClicked();
}

void IPTCFooterView::cartButtonClick()
{
    emit cartClicked();
}

void IPTCFooterView::exportButtonClick()
{
    emit exportClicked();
}

void IPTCFooterView::updateButtonClick()
{
    // Opens the same address the version check asked.
    IPTCCommonUtility::openAddress(QUrl(m_versionPlistFilePath));
}
