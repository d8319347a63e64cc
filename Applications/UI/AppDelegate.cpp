#include "AppDelegate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include "IPTCAboutWindowController.h"
#include "IPTCAlert.h"
#include "IPTCFooterView.h"
#include "IPTCCartStore.h"
#include "IPTCMainController.h"
#include "IPTCMessages.h"
#include "IPTCResources.h"
#include "IPTCWindow.h"

namespace {

AppDelegate* gInstance = nullptr;

} // namespace

const char* const AppDelegate::kHelpAddress = "https://tagwell.example.org/help/";
const char* const AppDelegate::kLicenseAgreementAddress = "https://tagwell.example.org/license-agreement/";

AppDelegate::AppDelegate() : m_window(new IPTCWindow)
{
    gInstance = this;
    IPTCCartStore::createExportTableSource(m_tableData);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_mainController = new IPTCMainController(m_window, m_tableData, m_selectedRow, this);
    buildMenus();
}

AppDelegate::~AppDelegate()
{
    delete m_mainController;
    m_mainController = nullptr;
    delete m_window;
    if (gInstance == this)
        gInstance = nullptr;
}

AppDelegate* AppDelegate::instance()
{
    return gInstance;
}

IPTCMainController* AppDelegate::iptcMainController()
{
    return gInstance ? gInstance->m_mainController : nullptr;
}

IPTCWindow* AppDelegate::applicationMainWindow()
{
    IPTCMainController* controller = iptcMainController();
    return controller ? controller->window() : nullptr;
}

QString AppDelegate::resourcePath(const QString& name)
{
    return IPTCResources::path(name);
}

void AppDelegate::buildMenus()
{
    QMenu* file = m_window->menuBar()->addMenu("&File");
    QAction* quit = file->addAction("&Quit", this, &AppDelegate::clickQuit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* help = m_window->menuBar()->addMenu("&Help");
    help->addAction("Tagwell &Help", this, &AppDelegate::openHelp);
    help->addAction("Software License &Agreement", this, &AppDelegate::openSoftwareLicenseAgreement);
    help->addAction("&License", this, &AppDelegate::openLicenseInfo);
    help->addSeparator();
    help->addAction("&About Tagwell", this, &AppDelegate::openAbout);
}

void AppDelegate::start(const QStringList& files)
{
    m_isOpening = false;
    m_selectedRow = 0;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->footerView()->awakeFromNib();
    QTimer::singleShot(0, this, [this, files] {
        applicationDidFinishLaunching();
        for (const QString& path : files)
            openFile(path);
    });
}

void AppDelegate::applicationDidFinishLaunching()
{
    m_mainController->initUILayout();
}

bool AppDelegate::openFile(const QString& path)
{
    if (m_isOpening || path.isEmpty())
        return false;
    if (m_mainController->checkModalWindow())
        return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    if (info.suffix() != "XMP" && info.suffix() != "xmp")
        return false;
    m_isOpening = true;
    m_mainController->initUILayout();
    m_mainController->openXMPFile(path);
    m_isOpening = false;
    return true;
}

void AppDelegate::openAbout()
{
    IPTCAboutWindowController about(m_window);
    about.runModel();
}

void AppDelegate::openHelp()
{
    QDesktopServices::openUrl(QUrl(kHelpAddress));
}

void AppDelegate::openSoftwareLicenseAgreement()
{
    QDesktopServices::openUrl(QUrl(kLicenseAgreementAddress));
}

void AppDelegate::openLicenseInfo()
{
    const QString license = resourcePath("License.rtf");
    if (QFileInfo::exists(license))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(license).canonicalFilePath()));
}

void AppDelegate::clickQuit()
{
    if (m_mainController->editFlag() &&
        IPTCAlert::run(IPTCMessages::kExitQuestion, {"YES", "NO"}) != "YES")
        return;
    m_window->closeWithoutAsking();
}
