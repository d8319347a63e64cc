/*
 * Shared helpers for widget tests. AppHarness starts the application delegate and waits until the
 * form is built. AnswerNextMessageBox and WithNextModal post work to the event loop, so a test can
 * call code that blocks in a modal dialog and still act on that dialog. UseOffscreenScreen has to
 * run before the application object exists, which is the order TAGWELL_TEST_MAIN follows.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "AppDelegate.h"
#include "IPTCAlert.h"
#include "IPTCApplication.h"
#include "IPTCEditView.h"
#include "IPTCFooterView.h"
#include "IPTCMainController.h"
#include "IPTCTextField.h"
#include "IPTCUIObject.h"
#include "IPTCWindow.h"
#include "PresetDocument.h"

// A started application shell with its built form, made afresh for each
// test function.
class AppHarness {
public:
    AppHarness() : delegate(std::make_unique<AppDelegate>())
    {
        // Drains alerts left over from earlier tests, so that each test sees only its own.
        IPTCAlert::takeShownMessages();
        delegate->start();
        // The form is built only once the event loop runs. QTRY_VERIFY keeps processing events
        // until the focus chain reaches 50 entries, and fails the test on timeout.
        QTRY_VERIFY(controller()->focusChain().size() == 50);
    }

    ~AppHarness()
    {
        // The delegate is destroyed first, and then pending events are run before the next test
        // builds its own shell.
        delegate.reset();
        QCoreApplication::processEvents();
    }

    IPTCMainController* controller() const { return delegate->mainController(); }
    IPTCWindow* window() const { return delegate->window(); }
    IPTCFooterView* footer() const { return controller()->footerView(); }
    IPTCUIObject* field(int id) const { return controller()->fieldObject(id); }
    IPTCTextField* line(int id) const { return field(id)->textField(); }

    std::unique_ptr<AppDelegate> delegate;
};

// Clicks the button with this title on the next modal message box, once it is up.
inline void AnswerNextMessageBox(const QString& title, std::function<void()> whileShown = {})
{
    // If no message box is modal yet, the lambda posts itself again on every loop turn. That is
    // why this has to be called before the code that opens the box.
    QTimer::singleShot(0, qApp, [title, whileShown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            AnswerNextMessageBox(title, whileShown); // not up yet
            return;
        }
        // whileShown runs with the box on screen, before any button is clicked.
        if (whileShown)
            whileShown();
        for (QAbstractButton* button : box->buttons()) {
            // The title has to match the button text exactly.
            if (button->text() == title) {
                button->click();
                return;
            }
        }
        // With no matching button, the box stays open.
        qWarning("no button %s", qPrintable(title));
    });
}

inline QString WriteTextFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    // Returns the full path of the written file. Failing to open it ends the run, and the file
    // closes when it leaves scope.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(content);
    return file.fileName();
}

// Widget tests run inside Tagwell's own application object, which routes
// Control+Tab.
// The offscreen platform's one screen, of the given size (its default is
// 800 by 600, smaller than most desktops); before the application starts.
inline void UseOffscreenScreen(int width, int height)
{
    // On any other platform nothing changes and the platform's own screen is kept.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        return;
    // The directory is static so that the config file outlives this call for the rest of the
    // process.
    static QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    // This replaces the whole platform string, so any options already given after "offscreen" are
    // lost.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
}

#define TAGWELL_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        UseOffscreenScreen(1280, 1024);                                                                                \
        IPTCApplication app(argc, argv);                                                                               \
        QApplication::setApplicationName("Tagwell");                                                                   \
        QApplication::setApplicationVersion("9.8.7");                                                                  \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// Runs the action on the next modal window of type T once it is up.
template <typename T>
void WithNextModal(std::function<void(T*)> action)
{
    // Polls like AnswerNextMessageBox, but qobject_cast picks the window by type, so a modal of
    // any other type keeps it waiting.
    QTimer::singleShot(0, qApp, [action] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            action(window);
        else
            WithNextModal<T>(action);
    });
}
