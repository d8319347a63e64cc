/*
 * Serves canned HTTP answers on a loopback port the system picks. The constructor sets up a TLS or
 * plain server and listens; accept hooks each new socket to read, which gathers bytes per socket
 * in m_buffers until the headers end, records the request in m_requests and answers by path. All
 * of it runs from signals, so a test must spin a Qt event loop for anything to be served.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

// A small HTTP/1.1 server on 127.0.0.1 for tests. By path:
//   /ok       200 "newer version"      /empty    200 with no body
//   /missing  404 "gone"               /broken   500 "oops"
//   /moved    302 to /ok               /hang     never answers
//   /cut      200 that breaks off after part of its body
//   /endless  200 whose body never ends   /huge  200 claiming 10 GB, sent forever
// Every request line and its headers are recorded. With https, a
// self-signed certificate made for the run is presented.
class LocalHttpServer : public QObject {
public:
    struct Request {
        QByteArray line; // "GET /ok?x=1 HTTP/1.1"
        // Names are trimmed and lowercased and values trimmed; a header sent twice keeps its last
        // value.
        QHash<QByteArray, QByteArray> headers;
    };

    explicit LocalHttpServer(bool https = false) : m_https(https)
    {
        if (https) {
            auto* server = new QSslServer(this);
            server->setSslConfiguration(SelfSignedConfiguration());
            m_server = server;
            connect(server, &QSslServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
        } else {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
        }
        // No port is given, so the system picks a free one; url reads it back through serverPort.
        m_server->listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path) const
    {
        return QString("%1://127.0.0.1:%2%3").arg(m_https ? "https" : "http").arg(m_server->serverPort()).arg(path);
    }
    const QList<Request>& requests() const { return m_requests; }

private:
    static QSslConfiguration SelfSignedConfiguration()
    {
        // Static, so the key and certificate are made once per test program and shared by every
        // https server in it.
        static QTemporaryDir dir;
        const QString key = dir.filePath("key.pem"), certificate = dir.filePath("cert.pem");
        // -nodes leaves the key unencrypted so QSslKey can load it without a passphrase.
        if (!QFile::exists(certificate))
            QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                                          certificate, "-days", "2", "-subj", "/CN=127.0.0.1"});
        QFile keyFile(key), certificateFile(certificate);
        keyFile.open(QIODevice::ReadOnly);
        certificateFile.open(QIODevice::ReadOnly);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        return configuration;
    }

    void accept()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Waits, across readyRead calls, for the blank line that ends the headers; request bodies
        // are never parsed.
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        Request request;
        request.line = lines.value(0).trimmed();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        m_requests.append(request);
        // "GET /ok?x=1 HTTP/1.1" gives target /ok?x=1 and path /ok: the query is recorded but
        // plays no part in the answer.
        const QByteArray target = request.line.split(' ').value(1);
        const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
        // The request is recorded and the socket stays open with nothing written, so the client
        // waits until its own timeout.
        if (path == "/hang")
            return;
        if (path == "/endless" || path == "/huge") {
            // /huge claims 10 × 1024³ bytes; /endless sends no length and relies on Connection:
            // close, so its body lasts until the socket shuts.
            socket->write(path == "/huge" ? "HTTP/1.1 200 OK\r\nContent-Length: 10737418240\r\n\r\n"
                                          : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] {
                // Queues 64 KiB per event-loop pass only while under 1 MiB is pending, so a slow
                // reader keeps memory bounded.
                if (socket->bytesToWrite() < (1 << 20))
                    socket->write(QByteArray(64 * 1024, 'x'));
            });
            timer->start(0);
            return;
        }
        if (path == "/cut") {
            // Promises 1000 bytes but sends 10 before closing, so the client sees a short body.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\npart of it");
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        // Any path not listed below, /missing included, gets 404 "gone".
        QByteArray status = "404 Not Found", body = "gone", extra;
        if (path == "/ok") {
            status = "200 OK";
            body = "newer version";
        } else if (path == "/empty") {
            status = "200 OK";
            body.clear();
        } else if (path == "/broken") {
            status = "500 Internal Server Error";
            body = "oops";
        } else if (path == "/moved") {
            status = "302 Found";
            body.clear();
            // Absolute Location built by url, so the redirect keeps the scheme and port.
            extra = "Location: " + url("/ok").toUtf8() + "\r\n";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra +
                      "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    bool m_https;
    QTcpServer* m_server;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
