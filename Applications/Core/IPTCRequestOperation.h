#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "IPTCRequestError.h"

class QNetworkReply;

// One asynchronous HTTP request. It builds the request (default headers, a
// query string from a parameter collection), runs it on the network thread
// and calls its completion handler there once: with the body and no error
// after status 200, with the body and the status as error otherwise, or
// with no body and the network's error when the request failed or was
// cancelled. Certificates are verified as usual.
class IPTCRequestOperation : public std::enable_shared_from_this<IPTCRequestOperation> {
public:
    enum State : short { kNew = 0, kReady = 1, kExecuting = 2, kFinished = 3 };
    using Completion =
        std::function<void(const std::optional<QByteArray>& body, const std::optional<IPTCRequestError>& error)>;
    static constexpr char kAgentName[] = "Tagwell for Mac";

    static std::shared_ptr<IPTCRequestOperation> create();

    QMap<QString, QString> defaultHeaders() const { return m_defaultHeaders; }

    // Prepares the request; afterwards the operation is ready.
    void asyncRequestURL(const std::optional<QString>& url, const QString& method,
                         const std::optional<QVariant>& parameters, Completion completion);
    QNetworkRequest requestWithMethod(const QString& method, const std::optional<QString>& path,
                                      const std::optional<QVariant>& parameters) const;

    void start();
    void cancel();

    bool isReady() const { return m_currentState == kReady; }
    bool isExecuting() const { return m_currentState == kExecuting; }
    bool isFinished() const { return m_currentState == kFinished; }
    bool isCancelled() const { return m_cancelled; }
    qint64 currentStatusCode() const { return m_currentStatusCode; }
    QNetworkRequest request() const { return m_request; }

    // The user's preferred languages with their weights, at most six.
    static QString acceptLanguage(const QStringList& languages);
    // Any answer of the update server is a few bytes; more than this is
    // abandoned as a failed transfer.
    static constexpr qint64 kMaxResponseBytes = 1 << 20;
    static constexpr qint64 kResponseTooLarge = -1103;

private:
    IPTCRequestOperation();
    void operationDidStart();
    void finish() { m_currentState = kFinished; }
    void cancelConnection();
    void didFinishLoading();
    void didFailWithError(const IPTCRequestError& error);
    void dropConnection();
    void abandonOversizedResponse();

    Completion m_clientCompletionHandler;
    QByteArray m_receiveData;
    QPointer<QNetworkReply> m_connection;
    QNetworkRequest m_request;
    QByteArray m_method = "GET";
    QMap<QString, QString> m_defaultHeaders;
    std::atomic<short> m_currentState{kNew};
    QRecursiveMutex m_lock;
    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_currentStatusCode{404};
};
