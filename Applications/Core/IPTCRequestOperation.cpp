/*
 * Runs a single HTTP request on the network thread. The caller builds it with `asyncRequestURL`,
 * which sets default headers, the query and cookie and redirect rules, then calls `start`.
 * `operationDidStart` sends the request and connects reply signals that cap the body at
 * `kMaxResponseBytes`. Depending on the outcome, the reply ends in `didFinishLoading`,
 * `didFailWithError` or `cancelConnection`, each of which takes the stored handler and calls it.
 * State and the cancel flag are atomics shared between the caller's thread and the network thread,
 * and `start` and `cancel` also take a recursive lock.
 */
#include "IPTCRequestOperation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>

#include "IPTCLanguage.h"
#include "IPTCNetworkThread.h"
#include "IPTCQueryStringPair.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCRequestOperation)
};

// The platform's default time-out for a request that gets no answer.
constexpr int kTimeoutMs = 60000;

} // namespace

// The constructor is private, so `make_shared` cannot reach it. The operation must be owned by a
// `shared_ptr` because `start` and `cancel` call `shared_from_this`.
std::shared_ptr<IPTCRequestOperation> IPTCRequestOperation::create()
{
    return std::shared_ptr<IPTCRequestOperation>(new IPTCRequestOperation);
}

IPTCRequestOperation::IPTCRequestOperation()
{
    // The result has the form "Tagwell for Mac/<application version> (<OS product name>)".
    m_defaultHeaders.insert("Accept-Language",
                            acceptLanguage(IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment())));
    const QString version = QCoreApplication::applicationVersion();
    m_defaultHeaders.insert("User-Agent",
                            QString("%1/%2 (%3)").arg(kAgentName, version, QSysInfo::prettyProductName()));
}

QString IPTCRequestOperation::acceptLanguage(const QStringList& languages)
{
    QStringList entries;
    for (int i = 0; i < languages.size(); ++i) {
        // The weights go 1, 0.9, 0.8 and so on, and the loop stops after the entry weighted 0.5.
        // For example, ["en","de"] gives "en;q=1, de;q=0.9", and a seventh language is never
        // listed.
        const float weight = float(i) * -0.1f + 1.0f;
        entries << QString::asprintf("%s;q=%0.1g", qPrintable(languages[i]), double(weight));
        if (weight <= 0.5f)
            break;
    }
    return entries.join(", ");
}

void IPTCRequestOperation::asyncRequestURL(const std::optional<QString>& url, const QString& method,
                                           const std::optional<QVariant>& parameters, Completion completion)
{
    // Each call replaces the handler and clears the body, so the operation can be prepared again
    // before it starts.
    m_clientCompletionHandler = std::move(completion);
    m_receiveData.clear();
    m_method = method.toUtf8();
    m_request = requestWithMethod(method, url.value_or(QString()), parameters);
    m_currentState = kReady;
}

QNetworkRequest IPTCRequestOperation::requestWithMethod(const QString& method, const std::optional<QString>& path,
                                                        const std::optional<QVariant>& parameters) const
{
    const QString text = path.value_or(QString());
    QUrl url(text);
    if (parameters && method == "GET") {
        const QString query = queryStringForParameters(*parameters);
        // Parameters are added to the query only for GET. If the path already has a '?', the query
        // is joined with '&'; for example, "…/check?v=1" becomes "…/check?v=1&" followed by the
        // query. Other methods ignore the parameters here.
        url = QUrl(url.toString(QUrl::FullyEncoded) + (text.contains('?') ? "&" : "?") + query, QUrl::TolerantMode);
    }
    QNetworkRequest request(url);
    for (auto it = m_defaultHeaders.begin(); it != m_defaultHeaders.end(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // No cookies are sent or stored.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Redirects are followed, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    return request;
}

void IPTCRequestOperation::start()
{
    QMutexLocker locker(&m_lock);
    // Calling start when not in the Ready state, including calling it a second time, does nothing.
    if (!isReady())
        return;
    m_currentState = kExecuting;
    // The captured `shared_ptr` keeps the operation alive until the queued call has run on the
    // network thread.
    QMetaObject::invokeMethod(
        IPTCNetworkThread::context(), [self = shared_from_this()] { self->operationDidStart(); }, Qt::QueuedConnection);
}

void IPTCRequestOperation::operationDidStart()
{
    {
        QMutexLocker locker(&m_lock);
        if (!m_cancelled) {
            // A reply left over from an earlier start is aborted and detached so that its signals
            // no longer reach this operation.
            if (m_connection)
                dropConnection();
            QNetworkAccessManager* manager = IPTCNetworkThread::manager();
            QNetworkReply* reply = m_method == "GET" ? manager->get(m_request)
                                                     : manager->sendCustomRequest(m_request, m_method);
            m_connection = reply;
            // Each lambda holds `self`, so the operation lives as long as these connections do.
            // Disconnecting from the reply releases it.
            auto self = shared_from_this();
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [self, reply] {
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                if (status.isValid())
                    self->m_currentStatusCode = status.toLongLong();
                // A declared `Content-Length` above 1 MiB is rejected before any of the body
                // arrives.
                if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxResponseBytes)
                    self->abandonOversizedResponse();
            });
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [self, reply] {
                // The size is checked before reading, so the stored body never grows past the
                // limit.
                if (self->m_receiveData.size() + reply->bytesAvailable() > kMaxResponseBytes) {
                    self->abandonOversizedResponse();
                    return;
                }
                self->m_receiveData += reply->readAll();
            });
            QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] {
                if (self->m_receiveData.size() + reply->bytesAvailable() > kMaxResponseBytes) {
                    self->abandonOversizedResponse();
                    return;
                }
                self->m_receiveData += reply->readAll();
                // The response's status decides: any complete answer of the
                // server finishes the load. A transfer that broke off (the
                // connection, the time-out, the proxy: Qt's codes below 200)
                // fails it, even after the status line arrived.
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                const bool transportFailed = reply->error() != QNetworkReply::NoError && reply->error() < 200;
                if (status.isValid() && !transportFailed) {
                    self->m_currentStatusCode = status.toLongLong();
                    self->didFinishLoading();
                } else {
                    IPTCRequestError error{IPTCRequestError::kURLErrorDomain, qint64(reply->error()), reply->url(),
                                           reply->errorString()};
                    self->didFailWithError(error);
                }
            });
        }
    }
    // If cancel came before this ran, no reply is created and the operation is only marked
    // finished.
    if (m_cancelled)
        finish();
}

void IPTCRequestOperation::abandonOversizedResponse()
{
    QNetworkReply* reply = m_connection;
    if (!reply)
        return;
    // Disconnecting before `abort` keeps the `finished` signal that `abort` may raise from running
    // the handlers a second time.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    didFailWithError(IPTCRequestError{IPTCRequestError::kURLErrorDomain, kResponseTooLarge, m_request.url(),
                                      Texts::tr("The response is larger than 1 MiB.")});
}

void IPTCRequestOperation::dropConnection()
{
    if (QNetworkReply* reply = m_connection) {
        m_connection = nullptr;
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void IPTCRequestOperation::didFinishLoading()
{
    if (QNetworkReply* reply = m_connection) {
        m_connection = nullptr;
        reply->deleteLater();
    }
    m_currentState = kFinished;
    if (m_clientCompletionHandler) {
        std::optional<IPTCRequestError> error;
        // Any status other than 200 produces an error with an empty domain and the status as code,
        // while the body is still passed to the handler.
        if (m_currentStatusCode != 200)
            error = IPTCRequestError{"", m_currentStatusCode, m_request.url(), QString()};
        // The handler is moved out and cleared before it runs, so a second finish or failure finds
        // nothing to call.
        Completion handler = std::move(m_clientCompletionHandler);
        m_clientCompletionHandler = nullptr;
        handler(m_receiveData, error);
    }
}

void IPTCRequestOperation::didFailWithError(const IPTCRequestError& error)
{
    if (QNetworkReply* reply = m_connection) {
        m_connection = nullptr;
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->deleteLater();
    }
    // A failure never hands over a partial body.
    m_receiveData.clear();
    m_currentState = kFinished;
    if (m_clientCompletionHandler) {
        Completion handler = std::move(m_clientCompletionHandler);
        m_clientCompletionHandler = nullptr;
        handler(std::nullopt, error);
    }
}

void IPTCRequestOperation::cancel()
{
    QMutexLocker locker(&m_lock);
    // Cancelling a finished or already-cancelled operation does nothing. Otherwise the connection
    // is torn down later on the network thread, where the reply lives.
    if (isFinished() || m_cancelled)
        return;
    m_cancelled = true;
    QMetaObject::invokeMethod(
        IPTCNetworkThread::context(), [self = shared_from_this()] { self->cancelConnection(); }, Qt::QueuedConnection);
}

void IPTCRequestOperation::cancelConnection()
{
    // With no live reply, as when cancel came before the request was sent, the handler is not
    // called from here.
    if (!m_connection)
        return;
    QNetworkReply* reply = m_connection;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    didFailWithError(IPTCRequestError{IPTCRequestError::kURLErrorDomain, IPTCRequestError::kCancelled, m_request.url(),
                                      "cancelled"});
}
