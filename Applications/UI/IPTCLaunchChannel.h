#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// A second launch of Tagwell hands its files to the running one over a
// local socket in the user's private runtime folder, and ends.
class IPTCLaunchChannel : public QObject {
    Q_OBJECT

public:
    explicit IPTCLaunchChannel(QObject* parent = nullptr);

    static QString serverName();
    // True when a running Tagwell took the files.
    static bool handOver(const QStringList& paths, int timeoutMs = 3000);
    // Starts taking files from later launches.
    bool listen();

signals:
    void filesHandedOver(const QStringList& paths);

private:
    void readConnection();

    QLocalServer* m_server;
};
