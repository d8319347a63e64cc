#pragma once

#include <QObject>
#include <QStringList>

#include <map>

class IPTCCartModel;

class IPTCMainController;
class QAction;
class QPushButton;
class IPTCWindow;

// The application's delegate: starts the form, opens the files the desktop
// hands over, answers the menu commands, and is how every other part
// reaches the controller and the main window.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    static AppDelegate* instance();
    static IPTCMainController* iptcMainController();
    static IPTCWindow* applicationMainWindow();
    // A file of Tagwell's resources (share/tagwell beside the programs).
    static QString resourcePath(const QString& name);

    // Shows the main window; once the event loop runs, builds the form and
    // opens the files given at launch.
    void start(const QStringList& files = {});
    void applicationDidFinishLaunching();
    // A file handed over by the desktop; false when it is refused.
    bool openFile(const QString& path);

    void openAbout();
    void openHelp();
    void openSoftwareLicenseAgreement();
    void openLicenseInfo();
    void clickQuit();

    bool isOpening() const { return m_isOpening; }
    // The cart, read again whenever the cart window opens.
    IPTCCartModel* cart() const { return m_cart; }
    IPTCMainController* mainController() const { return m_mainController; }
    IPTCWindow* window() const { return m_window; }
    // A menu item by its title, for tests.
    QAction* menuAction(const QString& title) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();

    bool m_isOpening = false;
    IPTCCartModel* m_cart;
    IPTCWindow* m_window;
    IPTCMainController* m_mainController;
    std::map<QPushButton*, QAction*> m_buttonActions;
};
