#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// A second launch of Tagwell hands its files to the running one over a
// local socket in a folder only this user can enter, and ends. Without
// such a folder there is no hand-over: every launch opens its own window.
class IPTCLaunchChannel : public QObject {
    Q_OBJECT

public:
    explicit IPTCLaunchChannel(QObject* parent = nullptr);

    // The socket's path; the empty text when no private folder is at hand.
    static QString serverName();
    // The folder for the socket: $XDG_RUNTIME_DIR, or $TMPDIR/tagwell-UID
    // (made when missing); the empty text unless it is a real folder owned
    // by this user that nobody else may enter.
    static QString privateFolder();
    // True when a running Tagwell of this same user took the files.
    static bool handOver(const QStringList& paths, int timeoutMs = 3000);
    // Starts taking files from later launches.
    bool listen();

signals:
    // Emitted from the event loop, after the socket's handler has returned:
    // what it starts may run modal dialogs.
    void filesHandedOver(const QStringList& paths);

private:
    void readConnection();
    void readMessage(QLocalSocket* socket);

    QLocalServer* m_server;
};
