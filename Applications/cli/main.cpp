#include <QCoreApplication>
#include <QFile>

#include "IPTCCommandLine.h"
#include "IPTCFileName.h"
#include "IPTCLanguage.h"
#include "IPTCLog.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    IPTCLogToSystemLog();
    QCoreApplication::setApplicationName("tagwell-cli");
    QCoreApplication::setApplicationVersion(TAGWELL_VERSION);
    // Messages and help follow the user's language; what the commands
    // print for scripts (fields, verdicts, JSON) never does.
    IPTCLanguage::install(app, IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment()));
    // From the bytes of argv: Qt's own decoding would turn file names that
    // are not UTF-8 into different names.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << IPTCFileName::decode(QByteArray(argv[i]));
    QFile out, err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return IPTCCommandLine(out, err).run(arguments);
}
