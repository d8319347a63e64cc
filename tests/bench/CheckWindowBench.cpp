// The Check Photos window checking a folder, for the benchmark script:
//   check-window-bench PRESET FOLDER
// Ends when the window has shown the last verdict.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include <QLabel>

#include "IPTCCheckPhotosWindowController.h"
#include "IPTCPresetFile.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: check-window-bench PRESET FOLDER\n");
        return 2;
    }
    IPTCFieldTexts preset;
    if (!IPTCPresetFile::open(QString::fromLocal8Bit(argv[1]), preset).ok())
        return 1;
    IPTCCheckPhotosWindowController window(IPTCCart(), preset);
    window.show();
    QObject::connect(&window, &IPTCCheckPhotosWindowController::checkFinished, &app, &QCoreApplication::quit);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(0, &window, [&window, folder] { window.addPaths({folder}); });
    const int status = app.exec();
    std::fprintf(stderr, "%s\n", qPrintable(window.summary()->text()));
    return status;
}
