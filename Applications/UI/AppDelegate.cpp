/*
 * Owns the application's cart model, main window and main controller, and keeps one global
 * instance pointer that the static accessors read. The constructor builds the File and Help menus,
 * mirroring footer buttons as menu actions whose enabled state follows the buttons through an
 * event filter. start shows the window and leaves layout and the opening of given files to the
 * event loop. openFile admits only existing, non-folder preset names and refuses while another
 * open or a modal window is in progress. The help, license and about items open resources located
 * through IPTCResources.
 */
#include "AppDelegate.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include <QEvent>
#include <QPushButton>

#include "IPTCAboutWindowController.h"
#include "IPTCAlert.h"
#include "IPTCCartModel.h"
#include "IPTCCommonUtility.h"
#include "IPTCFileName.h"
#include "IPTCFooterView.h"
#include "IPTCLicenseWindowController.h"
#include "IPTCMainController.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"
#include "IPTCResources.h"
#include "IPTCWindow.h"

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that object;
// null before construction.
AppDelegate* gInstance = nullptr;

} // namespace

// The cart is loaded before the controller receives it, and the menus come last because they need
// the footer's buttons and the controller.
AppDelegate::AppDelegate() : m_cart(new IPTCCartModel(IPTCCart(), this)), m_window(new IPTCWindow)
{
    gInstance = this;
    m_cart->reload();
    // Closing must not delete the window, since the destructor deletes it itself.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_mainController = new IPTCMainController(m_window, m_cart, this);
    buildMenus();
}

AppDelegate::~AppDelegate()
{
    // Deleted explicitly while the window still exists; QObject's cleanup of children would run
    // only after the window is gone.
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
    // Null before construction and after destruction.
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
    IPTCFooterView* footer = m_window->footerView();
    QMenu* file = m_window->menuBar()->addMenu(tr("&File"));
    // Each item does what its footer button does, and is enabled with it.
    const auto mirror = [this, file](const QString& title, QPushButton* button, const QKeySequence& keys) {
        // The action clicks the button, so menu item and button run the same slot, and clicking a
        // disabled button does nothing.
        QAction* action = file->addAction(title, button, &QPushButton::click);
        action->setShortcut(keys);
        action->setEnabled(button->isEnabled());
        // Read by eventFilter to find the action of a button whose enabled state changed.
        m_buttonActions[button] = action;
        button->installEventFilter(this);
        return action;
    };
    mirror(tr("&Open…"), footer->loadButton(), QKeySequence::Open);
    mirror(tr("&Save…"), footer->saveButton(), QKeySequence::Save);
    mirror(tr("C&lear"), footer->clearButton(), QKeySequence());
    file->addSeparator();
    mirror(tr("&Cart…"), footer->cartButton(), QKeySequence());
    mirror(tr("&Export to Card…"), footer->exportButton(), QKeySequence());
    // These two have no footer button, so nothing here ever changes their enabled state.
    file->addAction(tr("&Import from Card…"), m_mainController, &IPTCMainController::importFromCard);
    file->addAction(tr("Check &Photos…"), m_mainController, &IPTCMainController::checkPhotos);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &AppDelegate::clickQuit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // ApplicationShortcut lets Ctrl+Q quit from any window of the application, not only the main
    // one.
    quit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* help = m_window->menuBar()->addMenu(tr("&Help"));
    QAction* manual = help->addAction(tr("Tagwell &Help"), this, &AppDelegate::openHelp);
    manual->setShortcut(QKeySequence::HelpContents);
    help->addAction(tr("&Software License Agreement"), this, &AppDelegate::openSoftwareLicenseAgreement);
    help->addAction(tr("&License"), this, &AppDelegate::openLicenseInfo);
    help->addSeparator();
    help->addAction(tr("&About Tagwell"), this, &AppDelegate::openAbout);
}

void AppDelegate::start(const QStringList& files)
{
    m_isOpening = false;
    m_cart->setSelectedRow(0);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->footerView()->awakeFromNib();
    // A zero-delay timer runs layout and opening once the event loop starts, after the window is
    // shown; files open in order, each through openFile's checks.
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
    // m_isOpening refuses a second open while one is in progress; an empty path is refused too.
    if (m_isOpening || path.isEmpty())
        return false;
    if (m_mainController->checkModalWindow())
        return false;
    // By the name's bytes: Qt's file classes would lose those that are not UTF-8.
    struct stat info;
    // A missing file or a folder is refused silently, without an alert; only a wrong name gets one
    // below.
    if (::stat(IPTCFileName::encode(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    if (!IPTCPresetRules::isPresetName(path)) {
        IPTCAlert::run(IPTCMessages::notAPreset(IPTCFileName::readable(path)), {IPTCAlert::Button::OK});
        return false;
    }
    m_isOpening = true;
    // The layout is reset before each load.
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
    // The help ships with Tagwell; the browser shows it, or the alert says
    // where it is.
    const QString help = resourcePath("help/index.html");
    if (!QFileInfo::exists(help)) {
        IPTCAlert::run(tr("The help is missing from this installation."), {IPTCAlert::Button::OK}, help);
        return;
    }
    // The canonical path resolves "../share" into an absolute path for the file URL.
    IPTCCommonUtility::openAddress(QUrl::fromLocalFile(QFileInfo(help).canonicalFilePath()));
}

void AppDelegate::openSoftwareLicenseAgreement()
{
    IPTCLicenseWindowController window(tr("Software License Agreement"), resourcePath("LicenseAgreement.html"),
                                       m_window);
    window.runModel();
}

void AppDelegate::openLicenseInfo()
{
    IPTCLicenseWindowController window(tr("License"), resourcePath("License.html"), m_window);
    window.runModel();
}

void AppDelegate::clickQuit()
{
    // Asks only when there are unsaved edits; any answer but Yes cancels quitting.
    if (m_mainController->editFlag() &&
        IPTCAlert::run(IPTCMessages::exitQuestion(), {IPTCAlert::Button::Yes, IPTCAlert::Button::No}) !=
            IPTCAlert::Button::Yes)
        return;
    m_window->closeWithoutAsking();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Only watched footer buttons are keys, so the cast pointer serves as a lookup key and is
        // used only when found.
        const auto it = m_buttonActions.find(static_cast<QPushButton*>(watched));
        if (it != m_buttonActions.end())
            it->second->setEnabled(it->first->isEnabled());
    }
    // Returns the base result, so the event still reaches the button.
    return QObject::eventFilter(watched, event);
}

QAction* AppDelegate::menuAction(const QString& title) const
{
    // Searches every top-level menu's items by exact text, the mnemonic ampersand included, such
    // as "&Quit"; returns null when none matches.
    for (QAction* menu : m_window->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == title)
                return action;
        }
    }
    return nullptr;
}
