#include <QtTest>

#include <QScreen>

#include "AppHarness.h"
#include "CartFixture.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCFooterView.h"

// On a small screen (a laptop at scale 2 leaves 800 by 500), every window
// opens within the screen's free area and the main window's footer stays
// in reach; what does not fit scrolls.
class IPTCSmallScreenTest : public QObject {
    Q_OBJECT

    static bool Within(const QWidget* window)
    {
        return window->screen()->availableGeometry().contains(window->geometry());
    }

private slots:
    void windowsFitTheScreen()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 500));
        CartFixture cart;
        AppHarness app;
        app.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QVERIFY2(Within(app.window()), qPrintable(QDebug::toString(app.window()->geometry())));
        QWidget* footer = app.footer();
        QVERIFY(footer->isVisible());
        QVERIFY(app.window()->rect().contains(QRect(footer->mapTo(app.window(), QPoint(0, 0)), footer->size())));

        bool fits = false;
        WithNextModal<IPTCExportFileCartWindowController>([&](IPTCExportFileCartWindowController* window) {
            fits = Within(window);
            window->close();
        });
        app.controller()->cartXMPInfo(false);
        QVERIFY(fits);
    }
};

int main(int argc, char** argv)
{
    UseOffscreenScreen(800, 500);
    QApplication app(argc, argv);
    IPTCSmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "IPTCSmallScreenTest.moc"
