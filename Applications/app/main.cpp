#include <QFileInfo>

#include "AppDelegate.h"
#include "IPTCApplication.h"
#include "IPTCLaunchChannel.h"
#include "IPTCWindow.h"

int main(int argc, char* argv[])
{
    IPTCApplication app(argc, argv);
    QApplication::setApplicationName("Tagwell");
    QApplication::setApplicationVersion(TAGWELL_VERSION);
    QApplication::setDesktopFileName("tagwell");

    QStringList files;
    for (const QString& argument : QApplication::arguments().mid(1))
        files << QFileInfo(argument).absoluteFilePath();

    // A running Tagwell takes the files and shows itself; this launch ends.
    if (IPTCLaunchChannel::handOver(files))
        return 0;

    AppDelegate delegate;
    IPTCLaunchChannel channel;
    QObject::connect(&channel, &IPTCLaunchChannel::filesHandedOver, &delegate, [&delegate](const QStringList& paths) {
        delegate.window()->raise();
        delegate.window()->activateWindow();
        for (const QString& path : paths)
            delegate.openFile(path);
    });
    channel.listen();
    delegate.start(files);
    return app.exec();
}
