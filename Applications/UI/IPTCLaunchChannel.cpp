#include "IPTCLaunchChannel.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// More than any desktop hands over at once; larger messages are refused.
constexpr quint32 kMaxMessageBytes = 1 << 20;
constexpr qsizetype kMaxPaths = 1000;

} // namespace

IPTCLaunchChannel::IPTCLaunchChannel(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &IPTCLaunchChannel::readConnection);
}

QString IPTCLaunchChannel::serverName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/tagwell.socket";
}

bool IPTCLaunchChannel::handOver(const QStringList& paths, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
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
    if (m_server->listen(serverName()))
        return true;
    // Nobody answered on the socket (handOver failed first): a crashed
    // instance left it behind.
    QLocalServer::removeServer(serverName());
    return m_server->listen(serverName());
}

void IPTCLaunchChannel::readConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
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
            emit filesHandedOver(paths);
        });
    }
}
