/*
 * Shows a licence HTML file in a text browser above a Close button. The file is read once in the
 * constructor; runModel then either shows the dialog or, when nothing was read, reports the file's
 * path in an alert instead.
 */
#include "IPTCLicenseWindowController.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "IPTCAlert.h"
#include "IPTCCommonUtility.h"

namespace {

// The licence files are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxLicenseBytes = 256 * 1024;

} // namespace

IPTCLicenseWindowController::IPTCLicenseWindowController(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent), m_text(new QTextBrowser(this)), m_file(html)
{
    setWindowTitle(title);
    m_text->setAccessibleName(title);
    // Links are not followed inside the browser; each clicked one is handed to
    // IPTCCommonUtility::openAddress.
    m_text->setOpenLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this, [](const QUrl& link) { IPTCCommonUtility::openAddress(link); });
    QFile file(html);
    // A file that can't be opened or exceeds kMaxLicenseBytes leaves m_hasText false and the view
    // empty.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxLicenseBytes) {
        m_text->setHtml(QString::fromUtf8(file.readAll()));
        m_hasText = true;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // About 70 characters a line, as many lines as a usual screen shows.
    const QFontMetrics metrics(m_text->font());
    // With an "n" 7 pixels wide and 17-pixel lines, this gives 72 × 7 + 60 = 564 by 17 × 34 = 578
    // pixels.
    resize(metrics.horizontalAdvance(QString(72, 'n')) + 60, metrics.lineSpacing() * 34);
}

void IPTCLicenseWindowController::runModel()
{
    if (!m_hasText) {
        IPTCAlert::run(tr("The license text is missing from this installation."), {IPTCAlert::Button::OK}, m_file);
        return;
    }
    IPTCCommonUtility::fitToScreen(this);
    exec();
}
