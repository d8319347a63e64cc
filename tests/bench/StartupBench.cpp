// Start-up to the first painted frame, for the benchmark script:
//   startup-bench form   Tagwell's window with its built form
//   startup-bench bare   a bare window with one line edit, built the same way
// Each ends as soon as its window has painted once with its content.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <cstring>

#include "AppDelegate.h"
#include "IPTCApplication.h"
#include "IPTCEditDocumentView.h"
#include "IPTCEditView.h"
#include "IPTCMainController.h"
#include "IPTCWindow.h"

namespace {

// Quits at the first paint of the watched widget.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool form = argc > 1 && std::strcmp(argv[1], "form") == 0;
    IPTCApplication app(argc, argv);
    FirstPaint firstPaint;
    if (form) {
        AppDelegate delegate;
        delegate.start();
        // The form is built once the event loop runs; the paint that counts
        // comes after that.
        QTimer::singleShot(0, &delegate, [&delegate, &firstPaint] {
            QWidget* document = delegate.window()->editView()->documentView();
            if (delegate.mainController()->focusChain().size() != 50)
                qFatal("the form is not built yet");
            document->installEventFilter(&firstPaint);
            document->update();
        });
        return app.exec();
    }
    QMainWindow window;
    auto* line = new QLineEdit;
    window.setCentralWidget(line);
    window.resize(800, 760);
    window.show();
    QTimer::singleShot(0, &window, [line, &firstPaint] {
        line->installEventFilter(&firstPaint);
        line->update();
    });
    return app.exec();
}
