#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include "AppDelegate.h"
#include "IPTCApplication.h"
#include "IPTCFileName.h"
#include "IPTCLanguage.h"
#include "IPTCLaunchChannel.h"
#include "IPTCLog.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"
#include "IPTCWindow.h"

namespace {

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Make IPTC metadata presets and copy them to a camera's memory card.\n"
                                            "Files named .xmp or .XMP are opened in the form."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("files", QCoreApplication::translate("main", "Preset files to open."),
                                 QCoreApplication::translate("main", "[FILE...]"));
}

// --help and --version need no display.
bool AsksForTextOnly(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication text(argc, argv);
        QCoreApplication::setApplicationName("Tagwell");
        QCoreApplication::setApplicationVersion(TAGWELL_VERSION);
        IPTCLanguage::install(text, IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment()));
        QCommandLineParser parser;
        Describe(parser);
        parser.process(text); // prints and ends the process
        return 0;
    }

    IPTCApplication app(argc, argv);
    IPTCLogToSystemLog();
    QApplication::setApplicationName("Tagwell");
    QApplication::setApplicationVersion(TAGWELL_VERSION);
    QApplication::setDesktopFileName("tagwell");
    IPTCLanguage::install(app, IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment()));
    QCommandLineParser parser;
    Describe(parser);
    parser.process(app);

    // The file names as their bytes, from argv itself: Qt's own copy of the
    // arguments turns bytes that are not UTF-8 into U+FFFD. Every argument
    // that is no option is a file (the parser has refused unknown options).
    QStringList files;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        if (!optionsEnd && std::strcmp(argv[i], "--") == 0) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && argv[i][0] == '-')
            continue;
        const QString argument = IPTCFileName::decode(QByteArray(argv[i]));
        // Only presets are opened from outside; say so, here and in the
        // window that gets the name, rather than ignore it.
        if (!IPTCPresetRules::isPresetName(argument))
            std::fprintf(stderr, "tagwell: %s\n", IPTCFileName::encode(IPTCMessages::notAPreset(argument)).constData());
        files << IPTCFileName::absolute(argument);
    }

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
