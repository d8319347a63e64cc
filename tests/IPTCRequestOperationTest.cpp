/*
 * Starts real requests against a LocalHttpServer and checks both sides: what the server received
 * and what the completion handler was given. Start creates an operation, registers the URL,
 * method, parameters and a handler that writes into a shared Outcome, then calls start; each test
 * then polls with QTRY until the handler has fired and reads the Outcome and server.requests().
 * Some tests call the static helpers directly instead: escapeQueryComponent, acceptLanguage and
 * IPTCLanguage::preferred. The application version set in main must be in place before any test
 * runs, because the User-Agent check expects it.
 */
#include <QtTest>

#include <QThread>

#include "IPTCLanguage.h"
#include "IPTCQueryStringPair.h"
#include "IPTCRequestOperation.h"
#include "LocalHttpServer.h"

namespace {

// calls counts handler invocations, so a test can detect a second call. thread is the objectName
// of the thread the handler ran on. The struct is shared through a shared_ptr because the handler
// writes into it after Start has returned.
struct Outcome {
    int calls = 0;
    std::optional<QByteArray> body;
    std::optional<IPTCRequestError> error;
    QString thread;
};

// Starts a request and keeps what its completion handler receives.
std::shared_ptr<IPTCRequestOperation> Start(const QString& url, std::shared_ptr<Outcome> outcome,
                                            const QString& method = "GET",
                                            const std::optional<QVariant>& parameters = QVariant(QVariantMap()))
{
    // The default parameters are an empty map rather than std::nullopt, which is why GET URLs
    // built through Start end in "?". See the "empty parameters" row and the failingURL check in
    // the cancel test.
    auto operation = IPTCRequestOperation::create();
    operation->asyncRequestURL(
        url, method, parameters,
        [outcome](const std::optional<QByteArray>& body, const std::optional<IPTCRequestError>& error) {
            ++outcome->calls;
            outcome->body = body;
            outcome->error = error;
            // answers() and the cancel test expect the name "IPTCNetworking" here, so the handler
            // must run on that thread and not on the test's.
            outcome->thread = QThread::currentThread()->objectName();
        });
    // start comes after asyncRequestURL; cancelledBeforeItStarted shows that the operation is only
    // ready once a URL and handler are set.
    operation->start();
    // Each test keeps the returned operation in a local variable for the whole wait.
    return operation;
}

} // namespace

class IPTCRequestOperationTest : public QObject {
    Q_OBJECT

private slots:
    void queryStrings_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("parameters");
        QTest::addColumn<QByteArray>("target");
        // Keys are emitted in sorted order, and "A" comes before "b" because uppercase sorts
        // first. Each item of a list becomes its own "c[]=" pair.
        QVariantMap sorted{{"b", 2}, {"A", 1}, {"c", QVariantList{"x", "y"}}};
        QTest::newRow("sorted, nested lists") << "/ok"
                                              << "GET" << QVariant(sorted) << QByteArray("/ok?A=1&b=2&c[]=x&c[]=y");
        QTest::newRow("empty parameters") << "/ok"
                                          << "GET" << QVariant(QVariantMap()) << QByteArray("/ok?");
        // If the path already has a query, the parameters are joined with "&" instead of a second
        // "?".
        QTest::newRow("after a query") << "/ok?v=1"
                                       << "GET" << QVariant(QVariantMap{{"k", "w"}}) << QByteArray("/ok?v=1&k=w");
        // The space becomes %20, not "+", and "&" inside a value is escaped so it cannot split the
        // pair.
        QTest::newRow("escaped value") << "/ok"
                                       << "GET" << QVariant(QVariantMap{{"q", "a b&c"}})
                                       << QByteArray("/ok?q=a%20b%26c");
        // A nested map becomes outer[inner]=value.
        QTest::newRow("nested map") << "/ok"
                                    << "GET" << QVariant(QVariantMap{{"user", QVariantMap{{"name", "x"}}}})
                                    << QByteArray("/ok?user[name]=x");
        // For POST, the same parameters leave the request line with no query at all.
        QTest::newRow("not GET") << "/ok"
                                 << "POST" << QVariant(sorted) << QByteArray("/ok");
    }

    void queryStrings()
    {
        QFETCH(QString, path);
        QFETCH(QString, method);
        QFETCH(QVariant, parameters);
        QFETCH(QByteArray, target);
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url(path), outcome, method, parameters);
        QTRY_COMPARE(outcome->calls, 1);
        QCOMPARE(server.requests().size(), 1);
        // The request line the server received is compared whole: method, target and protocol.
        QCOMPARE(server.requests().first().line, method.toUtf8() + " " + target + " HTTP/1.1");
    }

    void escaping()
    {
        QCOMPARE(escapeQueryComponent("a b&c"), QString("a%20b%26c"));
        // Unreserved characters and square brackets pass through unchanged; keeping the brackets
        // is what leaves nested keys such as c[] readable.
        QCOMPARE(escapeQueryComponent("AZaz09-_.~[]"), QString("AZaz09-_.~[]"));
        // Every other listed character is percent-encoded with uppercase hex.
        QCOMPARE(escapeQueryComponent(":/?&=;+!@#$()',*"), QString("%3A%2F%3F%26%3D%3B%2B%21%40%23%24%28%29%27%2C%2A"));
        // A non-ASCII character is encoded as its UTF-8 bytes, here two.
        QCOMPARE(escapeQueryComponent(QString::fromUtf8("\u00e9")), QString("%C3%A9"));
        // A pair whose value is a null QVariant is written as the bare key, with no "=".
        QCOMPARE(IPTCQueryStringPair("flag", QVariant()).URLEncodedStringValueWithEncoding(), QString("flag"));
    }

    void headersAsTheServerSeesThem()
    {
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url("/ok"), outcome);
        QTRY_COMPARE(outcome->calls, 1);
        const auto& headers = server.requests().first().headers;
        // The version in the User-Agent comes from the application version that main sets before
        // the tests run.
        QVERIFY(
            QRegularExpression("^Tagwell for Mac/9\\.8\\.7 \\(.+\\)$").match(headers.value("user-agent")).hasMatch());
        // The header must match what acceptLanguage builds from the languages preferred in the
        // real process environment.
        QCOMPARE(headers.value("accept-language"),
                 IPTCRequestOperation::acceptLanguage(IPTCLanguage::preferred(QProcessEnvironment::systemEnvironment()))
                     .toUtf8());
        // No cookie header is sent.
        QVERIFY(!headers.contains("cookie"));
    }

    void acceptLanguageWeights()
    {
        // Weights start at 1 and drop by 0.1 for each later tag.
        QCOMPARE(IPTCRequestOperation::acceptLanguage({"en", "ja", "de"}), QString("en;q=1, ja;q=0.9, de;q=0.8"));
        // Only six tags are kept, ending at q=0.5; g and h are dropped.
        QCOMPARE(IPTCRequestOperation::acceptLanguage({"a", "b", "c", "d", "e", "f", "g", "h"}),
                 QString("a;q=1, b;q=0.9, c;q=0.8, d;q=0.7, e;q=0.6, f;q=0.5"));
        // An empty list gives an empty string, not a bare header value.
        QCOMPARE(IPTCRequestOperation::acceptLanguage({}), QString());
    }

    void preferredLanguages_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("nothing set") << QStringList{} << QStringList{"en"};
        // The C and POSIX locales carry no language, so the result falls back to "en", as when
        // nothing is set.
        QTest::newRow("C") << QStringList{"LANG=C"} << QStringList{"en"};
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << QStringList{"en"};
        QTest::newRow("plain German") << QStringList{"LANG=de"} << QStringList{"de"};
        // The codeset and the @ modifier are dropped and the underscore becomes a hyphen:
        // de_DE.UTF-8@euro gives de-DE.
        QTest::newRow("codeset and modifier") << QStringList{"LANG=de_DE.UTF-8@euro"} << QStringList{"de-DE"};
        QTest::newRow("LANGUAGE first, each once")
            << QStringList{"LANGUAGE=fr_CA:fr:en", "LANG=fr_CA.UTF-8"} << QStringList{"fr-CA", "fr", "en"};
        QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
            << QStringList{"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{"ja-JP"};
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=pt_BR.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{"pt-BR"};
        // Empty entries and "x y" are dropped from LANGUAGE; since none is left, LANG gives sv-SE.
        QTest::newRow("nonsense left out") << QStringList{"LANGUAGE=::x y:", "LANG=sv_SE"} << QStringList{"sv-SE"};
    }

    void preferredLanguages()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, tags);
        // A default-constructed QProcessEnvironment is empty, so only the row's variables are
        // seen.
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(IPTCLanguage::preferred(environment), tags);
    }

    // A server that never stops sending must not grow the memory without
    // end: past 1 MiB the transfer is abandoned and reported as failed.
    void oversizedAnswersFail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless body") << "/endless";
        QTest::newRow("10 GB Content-Length") << "/huge";
    }

    void oversizedAnswersFail()
    {
        QFETCH(QString, path);
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url(path), outcome);
        // The longer timeout leaves time for the endless body to pass the 1 MiB limit before the
        // handler fires.
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, 20000);
        QVERIFY(!outcome->body.has_value());
        QVERIFY(outcome->error.has_value());
        // Both a stream that never ends and a declared 10 GB length end with kResponseTooLarge and
        // no body.
        QCOMPARE(outcome->error->code, IPTCRequestOperation::kResponseTooLarge);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasBody");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("errorCode");
        QTest::newRow("200") << "/ok" << true << QByteArray("newer version") << qint64(0);
        QTest::newRow("200 without body") << "/empty" << true << QByteArray() << qint64(0);
        // An error status still delivers the body, together with an error whose code is the HTTP
        // status and whose domain is empty.
        QTest::newRow("404") << "/missing" << true << QByteArray("gone") << qint64(404);
        QTest::newRow("500") << "/broken" << true << QByteArray("oops") << qint64(500);
        // The redirect is followed: the body is the one served at /ok, and there is no error.
        QTest::newRow("redirect") << "/moved" << true << QByteArray("newer version") << qint64(0);
    }

    void answers()
    {
        QFETCH(QString, path);
        QFETCH(bool, hasBody);
        QFETCH(QByteArray, body);
        QFETCH(qint64, errorCode);
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url(path), outcome);
        // Straight after start, before any answer has come, the operation reports itself as
        // executing.
        QVERIFY(operation->isExecuting());
        QTRY_COMPARE(outcome->calls, 1);
        QCOMPARE(outcome->thread, QString("IPTCNetworking"));
        QCOMPARE(outcome->body.has_value(), hasBody);
        QCOMPARE(outcome->body.value_or(QByteArray()), body);
        QCOMPARE(outcome->error.has_value(), errorCode != 0);
        if (errorCode) {
            QCOMPARE(outcome->error->code, errorCode);
            QCOMPARE(outcome->error->domain, QString(""));
        }
        QVERIFY(operation->isFinished());
        // Waiting 50 ms and checking again catches a late second call of the handler.
        QTest::qWait(50);
        QCOMPARE(outcome->calls, 1);
    }

    void aServerThatNeverAnswersIsCancelled()
    {
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url("/hang"), outcome);
        // Waiting until the server has seen the request makes cancel hit a request in flight, not
        // one still queued.
        QTRY_COMPARE(server.requests().size(), 1);
        operation->cancel();
        QTRY_COMPARE(outcome->calls, 1);
        QVERIFY(!outcome->body);
        QCOMPARE(outcome->error->domain, QString("NSURLErrorDomain"));
        QCOMPARE(outcome->error->code, qint64(-999));
        // The failing URL carries the "?" that Start's empty parameter map adds.
        QCOMPARE(outcome->error->failingURL.toString(), server.url("/hang") + "?");
        QCOMPARE(outcome->thread, QString("IPTCNetworking"));
        // A second cancel must not call the handler again.
        operation->cancel(); // once only
        QTest::qWait(50);
        QCOMPARE(outcome->calls, 1);
        QVERIFY(operation->isFinished());
    }

    void cancelledBeforeItStarted()
    {
        LocalHttpServer server;
        auto outcome = std::make_shared<Outcome>();
        auto operation = IPTCRequestOperation::create();
        // Before asyncRequestURL the operation is not ready; it becomes ready once a URL and
        // handler are set.
        QVERIFY(!operation->isReady());
        // Passing std::nullopt leaves the URL without a "?", as the last check of this test shows.
        operation->asyncRequestURL(server.url("/ok"), "GET", std::nullopt,
                                   [outcome](const auto&, const std::optional<IPTCRequestError>& error) {
                                       ++outcome->calls;
                                       outcome->error = error;
                                   });
        QVERIFY(operation->isReady());
        operation->start();
        operation->cancel();
        // Even when cancelled right after start, the operation ends up finished.
        QTRY_VERIFY(operation->isFinished());
        QTest::qWait(50);
        // The network thread may have begun the request between the two
        // calls: then it ends as cancelled, and never with an answer.
        QVERIFY2(outcome->calls == 0 ||
                     (outcome->calls == 1 && outcome->error && outcome->error->code == IPTCRequestError::kCancelled),
                 qPrintable(QString::number(outcome->calls)));
        QCOMPARE(operation->request().url().toString(), server.url("/ok")); // no parameters: no "?"
    }

    void failuresWithoutAnAnswer_data()
    {
        QTest::addColumn<QString>("url");
        // Port 1 has no listener, so the connection itself fails.
        QTest::newRow("nothing listens") << "http://127.0.0.1:1/ok";
        QTest::newRow("empty address") << "";
        QTest::newRow("answer breaks off") << "cut";
    }

    void failuresWithoutAnAnswer()
    {
        QFETCH(QString, url);
        LocalHttpServer server;
        // The "cut" row stands in for a URL that can only be built once the server exists and has
        // a port.
        if (url == "cut")
            url = server.url("/cut");
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(url, outcome);
        QTRY_COMPARE(outcome->calls, 1);
        QVERIFY(!outcome->body);
        QVERIFY(outcome->error);
        QCOMPARE(outcome->error->domain, QString("NSURLErrorDomain"));
    }

    void aCertificateThatDoesNotVerifyFails()
    {
        // The true argument starts the server with a certificate that fails verification, so the
        // TLS handshake is refused.
        LocalHttpServer server(true);
        auto outcome = std::make_shared<Outcome>();
        auto operation = Start(server.url("/ok"), outcome);
        QTRY_COMPARE(outcome->calls, 1);
        QVERIFY(!outcome->body);
        QVERIFY(outcome->error);
        // Either word in the description is accepted.
        QVERIFY2(outcome->error->description.contains("SSL", Qt::CaseInsensitive) ||
                     outcome->error->description.contains("certificate", Qt::CaseInsensitive),
                 qPrintable(outcome->error->description));
        QVERIFY(server.requests().isEmpty()); // the request itself was never sent
    }
};

int main(int argc, char* argv[])
{
    // QCoreApplication supplies the event loop that the QTRY waits and the network thread's
    // answers rely on.
    QCoreApplication app(argc, argv);
    // The User-Agent test expects 9.8.7, so the version must be set before qExec runs any test.
    QCoreApplication::setApplicationVersion("9.8.7");
    IPTCRequestOperationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "IPTCRequestOperationTest.moc"
