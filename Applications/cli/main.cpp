#include <QCoreApplication>

#include "IPTCCommandLine.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tagwell-cli");
    QCoreApplication::setApplicationVersion(TAGWELL_VERSION);
    return IPTCCommandLine::run(QCoreApplication::arguments().mid(1), stdout, stderr);
}
