#include "IPTCLaunchChannel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {

// More than any desktop hands over at once; larger messages are refused.
constexpr quint32 kMaxMessageBytes = 1 << 20;
constexpr qsizetype kMaxPaths = 1000;

// A folder, not a link, owned by this user, that no other user may enter.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat info;
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

IPTCLaunchChannel::IPTCLaunchChannel(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &IPTCLaunchChannel::readConnection);
}

QString IPTCLaunchChannel::privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/tagwell-" + QByteArray::number(geteuid());
    // Made with mode 0700; one that exists already must pass the same test,
    // so that a folder another user planted is never used.
    ::mkdir(folder.constData(), 0700);
    return IsPrivateFolder(folder) ? QFile::decodeName(folder) : QString();
}

QString IPTCLaunchChannel::serverName()
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + "/tagwell.socket";
}

bool IPTCLaunchChannel::handOver(const QStringList& paths, int timeoutMs)
{
    const QString name = serverName();
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The paths go only to a listener of this same user.
    struct ucred peer { };
    socklen_t length = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
        peer.uid != geteuid())
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << paths;
    QDataStream framing(&socket);
    framing.setVersion(QDataStream::Qt_6_4);
    framing << quint32(message.size());
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance answers once it has the whole list.
    return socket.waitForReadyRead(timeoutMs) && socket.read(1) == "1";
}

bool IPTCLaunchChannel::listen()
{
    const QString name = serverName();
    if (name.isEmpty())
        return false;
    if (m_server->listen(name))
        return true;
    // Nobody answered on the socket (handOver failed first): a crashed
    // instance left it behind.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void IPTCLaunchChannel::readConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    }
}

void IPTCLaunchChannel::readMessage(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    QDataStream framing(socket);
    framing.setVersion(QDataStream::Qt_6_4);
    quint32 length = 0;
    socket->startTransaction();
    framing >> length;
    if (length > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(length)) {
        socket->rollbackTransaction();
        return;
    }
    socket->commitTransaction();
    QDataStream in(socket->read(length));
    in.setVersion(QDataStream::Qt_6_4);
    QStringList paths;
    in >> paths;
    if (in.status() != QDataStream::Ok || paths.size() > kMaxPaths) {
        socket->abort();
        return;
    }
    socket->write("1");
    socket->flush();
    // Opening asks questions in modal loops, during which the other launch
    // hangs up and its socket is deleted: never run that inside this handler.
    QMetaObject::invokeMethod(
        this, [this, paths] { emit filesHandedOver(paths); }, Qt::QueuedConnection);
}
