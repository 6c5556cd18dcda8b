/*
 * Checks the price service from the address handed in to the outcome reported, against a real HTTP
 * server on the loopback interface. init starts a server and then builds a service whose hooks
 * look up host names in a table and shorten the time budget; cleanup takes both down. Many tests
 * script an answer, run one check and compare the outcome carried by the checkFinished signal.
 * Others call the static parsing and adapter functions directly with a stub adapter. Checks that
 * reach the network finish asynchronously, so a test must keep the event loop running while it
 * waits.
 */
#include "prices/SupplierPriceService.h"
#include "support/GzipBody.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <QSemaphore>

#include <atomic>
#include <functional>

namespace {

// httpAnswers expects the sku BM-1 as the id of the single candidate, and adapterResults expects
// the source "JSON-LD Offer", so a change here reaches both. The price is text with a decimal
// comma.
const QByteArray kProductJson = R"({"@type":"Product","name":"Boilie Mix 1kg","sku":"BM-1","offers":{"@type":"Offer","price":"12,90","priceCurrency":"EUR"}})";

QByteArray productPage()
{
    return "<html><head><script type=\"application/ld+json\">" + kProductJson + "</script></head><body></body></html>";
}

/** A product page padded with spaces to exactly `size` bytes. */
QByteArray productPageOfSize(qsizetype size)
{
    // The size must be at least the length of the plain page; below that nothing is appended and
    // the result is longer than asked for. The padding follows the closing html tag, so the
    // product data stays whole and a page at the limit can still be read.
    QByteArray page = productPage();
    page.append(QByteArray(size - page.size(), ' '));
    return page;
}

// An adapter that ignores the page and hands back a fixed status, offers and diagnostic. Where an
// outcome differs from these values, the service made the difference, not the adapter.
class StubAdapter : public SupplierPriceAdapter
{
public:
    StubAdapter(SupplierPriceCheckStatus status, SupplierPriceCandidates candidates, QString diagnostic,
                QString host = QString())
        : m_status(status)
        , m_candidates(std::move(candidates))
        , m_diagnostic(std::move(diagnostic))
        , m_host(std::move(host))
    {
    }
    QString displayName() const override { return QStringLiteral("Stub"); }
    // With the default empty host this matches a URL without a host. Tests that leave the host out
    // pass the adapter straight to parseResponse and do not depend on this match.
    bool canHandle(const QUrl &url) const override { return url.host() == m_host; }
    QStringList policyTags() const override { return {}; }
    SupplierPriceCheckStatus parse(const QByteArray &, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override
    {
        // Copied, not moved: parse is const and gives the same answer however often it is called.
        candidates = m_candidates;
        diagnostic = m_diagnostic;
        return m_status;
    }

private:
    SupplierPriceCheckStatus m_status;
    SupplierPriceCandidates m_candidates;
    QString m_diagnostic;
    QString m_host;
};

SupplierPriceCandidate stubOffer(double price, double amount)
{
    SupplierPriceCandidate c;
    c.price = price;
    c.label = QStringLiteral("Stub offer");
    c.packAmount = amount;
    c.packUnit = QStringLiteral("kg");
    // An amount of 0 makes an offer of unknown pack size: stubOffer(5, 0) keeps its price of 5 but
    // has packSizeKnown false.
    c.packSizeKnown = amount > 0;
    return c;
}

} // namespace

// Each test, and each row of a table-driven one, gets its own server and service, so scripted
// paths and request counts do not carry over. The helpers under private are not slots, so Qt Test
// does not run them as tests.
class TestSupplierPriceService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedAddressAnswersAtOnce_data();
    void refusedAddressAnswersAtOnce();
    void httpAnswers_data();
    void httpAnswers();
    void redirectChain_data();
    void redirectChain();
    void redirectToPrivateDestination_data();
    void redirectToPrivateDestination();
    void bodySizeLimit_data();
    void gzipBodyLimitIsOnTheDecodedBytes_data();
    void gzipBodyLimitIsOnTheDecodedBytes();
    void bodySizeLimit();
    void endlessBodyIsCutOff();
    void silentServerTimesOut();
    void secondCheckReplacesFirst();
    void requestGoesToTheJudgedAddress();
    void unresolvedHostIsOffline();
    void adapterResults_data();
    void adapterResults();
    void oversizedBodyNeverReachesAParser();
    void adapterForUrl();
    void pageIsReadOffTheServiceThread();
    void checkEndedWhileItsPageIsReadGivesNoOutcome_data();
    void checkEndedWhileItsPageIsReadGivesNoOutcome();

private:
    SupplierPriceServiceTestHooks loopbackHooks();
    SupplierPriceCheckOutcome runCheck(const QString &url, quint64 requestId = 1);

    // Declared before the service, because members are destroyed in reverse order and the service
    // should go before the server it talks to. cleanup keeps the same order.
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<SupplierPriceService> m_service;
    // The resolver hook reads this table at lookup time. A name that is not listed gives an empty
    // address list, which unresolvedHostIsOffline relies on.
    QHash<QString, QList<QHostAddress>> m_dns;
};

void TestSupplierPriceService::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    // The hooks copy the port, so the server must be listening before the service is built.
    QVERIFY(m_server->port() != 0);
    // shop.test leads to the loopback server, private.test to a private address for the redirect
    // test. The .test domain is reserved for testing, so no public site is involved.
    m_dns = {{QStringLiteral("shop.test"), {QHostAddress(QHostAddress::LocalHost)}},
             {QStringLiteral("private.test"), {QHostAddress(QStringLiteral("192.168.1.10"))}}};
    m_service = std::make_unique<SupplierPriceService>(loopbackHooks());
}

SupplierPriceServiceTestHooks TestSupplierPriceService::loopbackHooks()
{
    SupplierPriceServiceTestHooks hooks;
    hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.allowedPort = m_server->port();
    hooks.resolver = [this](const QString &host) { return m_dns.value(host); };
    // Several waits depend on this value: the 1000 ms bounds in the gzip and silent server tests
    // lie below it, the 1800 ms pause in secondCheckReplacesFirst above it, and so does the 5 s
    // wait in runCheck. Change them together.
    hooks.budgetMs = 1500;
    return hooks;
}

void TestSupplierPriceService::cleanup()
{
    m_service.reset();
    m_server.reset();
}

SupplierPriceCheckOutcome TestSupplierPriceService::runCheck(const QString &url, quint64 requestId)
{
    // The spy must exist before checkPrice is called: a refused address emits checkFinished inside
    // that call, and a later spy would miss it.
    QSignalSpy spy(m_service.get(), &SupplierPriceService::checkFinished);
    m_service->checkPrice(url, requestId);
    // wait() looks for a further signal, so an outcome that is already there must skip it or the
    // full 5 seconds would pass. QVERIFY cannot be used here because the function returns a value;
    // a default outcome stands for "none came".
    if (spy.isEmpty() && !spy.wait(5000))
        return {};
    // More than one outcome for a single check is treated like none.
    if (spy.size() != 1)
        return {};
    return spy.first().first().value<SupplierPriceCheckOutcome>();
}

void TestSupplierPriceService::refusedAddressAnswersAtOnce_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("host");
    QTest::addRow("blank") << QStringLiteral("  ") << QStringLiteral("EMPTY_URL") << QString();
    // The host is reported without the user name and password.
    QTest::addRow("credentials") << QStringLiteral("https://u:p@shop.test/") << QStringLiteral("BLOCKED_USERINFO")
                                 << QStringLiteral("shop.test");
    QTest::addRow("ftp") << QStringLiteral("ftp://shop.test/x") << QStringLiteral("UNSAFE_URL_SCHEME")
                         << QStringLiteral("shop.test");
    QTest::addRow("private literal") << QStringLiteral("http://10.1.2.3/") << QStringLiteral("BLOCKED_DESTINATION")
                                     << QStringLiteral("10.1.2.3");
    QTest::addRow("documentation literal") << QStringLiteral("http://203.0.113.7/p/1")
                                           << QStringLiteral("BLOCKED_DOCUMENTATION") << QStringLiteral("203.0.113.7");
}

void TestSupplierPriceService::refusedAddressAnswersAtOnce()
{
    QFETCH(QString, url);
    QFETCH(QString, detail);
    QFETCH(QString, host);
    // Created before the check so that it covers the whole run. A refused address must leave no
    // [PRICE] line, while the checks in httpAnswers leave exactly one.
    LogCapture log("qvn.prices");
    QSignalSpy spy(m_service.get(), &SupplierPriceService::checkFinished);
    m_service->checkPrice(url, 7);
    QCOMPARE(spy.size(), 1); // before checkPrice returned
    const auto outcome = spy.first().first().value<SupplierPriceCheckOutcome>();
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::UnsafeUrl);
    QCOMPARE(outcome.detail, detail);
    QCOMPARE(outcome.requestId, quint64(7));
    QCOMPARE(outcome.host, host);
    // Both are 0 because the address is refused before any request is sent: nothing was timed and
    // no server answered.
    QCOMPARE(outcome.durationMs, 0);
    QCOMPARE(outcome.httpStatus, 0);
    QVERIFY(outcome.candidates.isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("[PRICE]")).isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

void TestSupplierPriceService::httpAnswers_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addRow("page") << httpResponse(200, productPage()) << 0 << QString();
    // 404, 503, 403 and 429 share status 14; the HTTP code in the detail tells them apart.
    QTest::addRow("not found") << httpResponse(404, "gone") << 14 << QStringLiteral("404");
    QTest::addRow("unavailable") << httpResponse(503, "busy") << 14 << QStringLiteral("503");
    QTest::addRow("forbidden") << httpResponse(403, "no") << 14 << QStringLiteral("403");
    QTest::addRow("too many requests") << httpResponse(429, "slow") << 14 << QStringLiteral("429");
    // 401 takes another path and ends in status 11. The empty detail in this row is not compared,
    // since the test asks for some text there and not for a fixed wording.
    QTest::addRow("unauthorised") << httpResponse(401, "login", "WWW-Authenticate: Basic realm=\"shop\"\r\n") << 11
                                  << QString();
    // A 200 answer is not enough for success: the page arrives but holds no offer, which gives 7
    // and a fixed sentence.
    QTest::addRow("page without prices") << httpResponse(200, "<html><body>Hello</body></html>") << 7
                                         << QStringLiteral("No structured product price data found");
}

void TestSupplierPriceService::httpAnswers()
{
    QFETCH(QByteArray, response);
    QFETCH(int, status);
    QFETCH(QString, detail);
    m_server->answer("/p", response);
    LogCapture log("qvn.prices");
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/p")), 3);
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.requestId, quint64(3));
    QCOMPARE(outcome.host, QStringLiteral("shop.test"));
    if (status == 11)
        QVERIFY(!outcome.detail.isEmpty()); // the reply's own error text
    else
        QCOMPARE(outcome.detail, detail);
    if (status == 0) {
        QCOMPARE(outcome.httpStatus, 200);
        QCOMPARE(outcome.candidates.size(), 1);
        QCOMPARE(outcome.candidates.first().id, QStringLiteral("BM-1"));
    }
    const QStringList lines = log.linesContaining(QStringLiteral("[PRICE]"));
    // One line per check, for failures as well. The text compared below stops at "durationMs="
    // because the time differs between runs.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("host=shop.test status=%1 durationMs=")
                                        .arg(supplierPriceCheckStatusToString(status))),
             qPrintable(lines.first()));
}

void TestSupplierPriceService::redirectChain_data()
{
    QTest::addColumn<int>("redirects");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addRow("five followed") << 5 << 0 << QString();
    QTest::addRow("sixth refused") << 6 << 11 << QStringLiteral("Redirect limit exceeded");
}

void TestSupplierPriceService::redirectChain()
{
    QFETCH(int, redirects);
    QFETCH(int, status);
    QFETCH(QString, detail);
    // Each path points to the one below it, so /r/5 leads over /r/4 down to /r/0, which holds the
    // page. Location carries a bare path, so the service has to resolve it against the current
    // address.
    for (int i = 1; i <= redirects; ++i)
        m_server->answer("/r/" + QByteArray::number(i),
                         httpResponse(302, QByteArray(), "Location: /r/" + QByteArray::number(i - 1) + "\r\n"));
    m_server->answer("/r/0", httpResponse(200, productPage()));
    const SupplierPriceCheckOutcome outcome =
        runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/r/%1").arg(redirects)));
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.detail, detail);
    QCOMPARE(outcome.host, QStringLiteral("shop.test"));
    // The first request plus at most five followed redirects. With 5 redirects that is 6 requests,
    // ending at /r/0. With 6 it is 6 again: the answer of /r/1 is the sixth redirect, so /r/0 is
    // not asked for.
    QCOMPARE(m_server->requests().size(), std::min(redirects, 5) + 1);
}

void TestSupplierPriceService::redirectToPrivateDestination_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("detail");
    QTest::addRow("private literal") << QByteArray("http://192.168.1.10/x") << QStringLiteral("BLOCKED_DESTINATION");
    // The address behind this name shows up after a lookup, so a redirect target has to be
    // resolved and judged again, just like the first address.
    QTest::addRow("name resolving privately") << QByteArray("http://private.test/x")
                                              << QStringLiteral("BLOCKED_DESTINATION");
    QTest::addRow("file") << QByteArray("file:///etc/passwd") << QStringLiteral("UNSAFE_URL_SCHEME");
    // The host is the one that other tests reach; the user name and password alone get this target
    // refused.
    QTest::addRow("credentials") << QByteArray("http://a:b@shop.test/x") << QStringLiteral("BLOCKED_USERINFO");
}

void TestSupplierPriceService::redirectToPrivateDestination()
{
    QFETCH(QByteArray, location);
    QFETCH(QString, detail);
    m_server->answer("/start", httpResponse(301, QByteArray(), "Location: " + location + "\r\n"));
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/start")));
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::UnsafeUrl);
    QCOMPARE(outcome.detail, detail);
    QCOMPARE(m_server->requests().size(), 1); // nothing sent to the refused destination
}

void TestSupplierPriceService::bodySizeLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("status");
    // The limit by its value, 2 MiB, so a changed constant fails here; a shop's product page
    // of 1.5 MiB (a large one, all scripts inline) is read.
    QTest::addRow("1.5 MiB page") << qsizetype(1572864) << 0;
    // The limit is inclusive: 2097152 bytes are still read, and one more byte gives 16.
    QTest::addRow("exactly 2 MiB") << qsizetype(2097152) << 0;
    QTest::addRow("2 MiB and one byte") << qsizetype(2097153) << 16;
}

void TestSupplierPriceService::bodySizeLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(int, status);
    m_server->answer("/big", httpResponse(200, productPageOfSize(size)));
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/big")));
    QCOMPARE(int(outcome.status), status);
    // The empty detail sets this answer apart from the one parseResponse gives for the same size,
    // "Response exceeds size limit". See oversizedBodyNeverReachesAParser.
    if (status == 16) {
        QVERIFY(outcome.detail.isEmpty());
        QVERIFY(outcome.candidates.isEmpty());
    }
}

void TestSupplierPriceService::gzipBodyLimitIsOnTheDecodedBytes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // 1 GiB of zeros in about 1 MB: under the limit as sent, far over it decoded.
    QTest::addRow("a gzip bomb") << gzipped(QByteArray(1024 * 1024, '\0'), 1024) << 16;
    // This row and the next follow kMaxBodyBytes and move with it, while bodySizeLimit holds the
    // value itself in place.
    QTest::addRow("one byte over the limit decoded")
        << gzipped(productPageOfSize(qsizetype(SupplierPriceService::kMaxBodyBytes + 1))) << 16;
    QTest::addRow("a page at the limit decoded")
        << gzipped(productPageOfSize(qsizetype(SupplierPriceService::kMaxBodyBytes))) << 0;
}

void TestSupplierPriceService::gzipBodyLimitIsOnTheDecodedBytes()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QVERIFY(!body.isEmpty());
    // A compressed body above the limit would be refused for its size as sent, and the row would
    // prove nothing about the decoded bytes.
    QVERIFY2(body.size() < SupplierPriceService::kMaxBodyBytes, qPrintable(QString::number(body.size())));
    // Content-Encoding is what makes the client unpack the body; without it the compressed bytes
    // would be taken for the page.
    m_server->answer("/gzip", httpResponse(200, body, "Content-Encoding: gzip\r\nContent-Type: text/html\r\n"));
    QElapsedTimer clock;
    clock.start();
    const SupplierPriceCheckOutcome outcome =
        runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/gzip")));
    QCOMPARE(int(outcome.status), status);
    // At once: well inside this fixture's 1.5 s budget, not when the budget runs out.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    if (status == 0)
        QVERIFY(!outcome.candidates.isEmpty());
}

void TestSupplierPriceService::endlessBodyIsCutOff()
{
    // 50 MiB without a length: the check must stop reading near 2 MiB.
    auto written = std::make_shared<qint64>(0);
    const qint64 total = 50LL * 1024 * 1024;
    // The counter is held by shared_ptr because the server keeps this handler until cleanup, after
    // the test function and its locals are gone.
    m_server->route("/stream", [written, total](QTcpSocket *socket) {
        // Without a Content-Length the end of the body is marked by closing the connection. The
        // client cannot refuse the answer from its headers and has to count while it reads.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
        auto more = [socket, written, total] {
            // Stops when the client is gone, when everything is written, or while more than 512
            // KiB wait to be sent. Without that last condition the server would queue data
            // regardless of how much the client takes, and the count would say nothing about the
            // cut-off.
            if (socket->state() != QAbstractSocket::ConnectedState || *written >= total
                || socket->bytesToWrite() > 512 * 1024)
                return;
            const QByteArray chunk(256 * 1024, 'x');
            *written += socket->write(chunk);
        };
        // Every block sent triggers the next one. The socket is also the context object, so the
        // connection disappears along with it.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    });
    const SupplierPriceCheckOutcome outcome =
        runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/stream")));
    // Measured when the check returns: what the server sends after the client has gone
    // depends on how soon a loaded machine reports the closed connection.
    const qint64 atCutOff = *written;
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::OversizedResponse);
    // The headers had arrived before the body was cut off, so the HTTP status is 200 although the
    // check failed.
    QCOMPARE(outcome.httpStatus, 200);
    // The bound lies well above 2 MiB because the counter includes bytes that were still in socket
    // buffers when the client stopped reading.
    QVERIFY2(atCutOff < 12LL * 1024 * 1024, qPrintable(QString::number(atCutOff)));
    QTest::qWait(100); // the server notices the closed connection and stops
    QVERIFY2(*written < total, qPrintable(QString::number(*written)));
}

void TestSupplierPriceService::silentServerTimesOut()
{
    // Accepts the request and sends nothing, so the time budget has to end the check.
    m_server->route("/silent", [](QTcpSocket *) {});
    QElapsedTimer clock;
    clock.start();
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/silent")), 9);
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::Timeout);
    QCOMPARE(outcome.requestId, quint64(9));
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    // The lower bound rules out an early failure that is merely reported as a timeout; the upper
    // one above leaves a slow machine some room beyond 1.5 s.
    QVERIFY2(outcome.durationMs >= 1000, qPrintable(QString::number(outcome.durationMs)));
}

void TestSupplierPriceService::secondCheckReplacesFirst()
{
    m_server->route("/silent", [](QTcpSocket *) {});
    m_server->answer("/p", httpResponse(200, productPage()));
    QSignalSpy spy(m_service.get(), &SupplierPriceService::checkFinished);
    m_service->checkPrice(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/silent")), 1);
    // Gives the first request time to get under way, so that the second check has a running one to
    // replace.
    QTest::qWait(50);
    m_service->checkPrice(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/p")), 2);
    QVERIFY(spy.wait(5000));
    QTest::qWait(1800); // past the first check's budget
    // A first check that was still alive would have added its own timeout by now, as 1800 ms
    // exceed the 1500 ms budget.
    QCOMPARE(spy.size(), 1);
    const auto outcome = spy.first().first().value<SupplierPriceCheckOutcome>();
    QCOMPARE(outcome.requestId, quint64(2));
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::Ok);
}

void TestSupplierPriceService::requestGoesToTheJudgedAddress()
{
    m_server->answer("/p", httpResponse(200, productPage()));
    // "shop.test" resolves nowhere but through the check's own lookup.
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/p")));
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::Ok);
    QCOMPARE(outcome.host, QStringLiteral("shop.test"));
    QCOMPARE(m_server->requests().size(), 1);
    // The connection goes to the address that was looked up, but the Host header must still name
    // the shop and port, because web servers choose the site by it.
    QCOMPARE(m_server->headerOf(0, "Host"), QByteArray("shop.test:") + QByteArray::number(m_server->port()));
    QCOMPARE(m_server->headerOf(0, "User-Agent"), QByteArray("Quorvane PriceCheck/1.0"));
}

void TestSupplierPriceService::unresolvedHostIsOffline()
{
    // The name is not in m_dns, so the lookup returns no address and there is nothing to connect
    // to. The outcome still names the host.
    const SupplierPriceCheckOutcome outcome = runCheck(QStringLiteral("http://nowhere.test/p"));
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::Offline);
    QCOMPARE(outcome.detail, QStringLiteral("DNS_RESOLUTION_FAILED"));
    QCOMPARE(outcome.host, QStringLiteral("nowhere.test"));
}

void TestSupplierPriceService::adapterResults_data()
{
    QTest::addColumn<int>("adapterStatus");
    QTest::addColumn<SupplierPriceCandidates>("candidates");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("firstSource");
    // The source of the offer that is read from productPage without the adapter's help. A row that
    // names it expects this generic reading to have replaced the adapter's answer; a row with an
    // empty source skips that comparison.
    const QString generic = QStringLiteral("JSON-LD Offer");
    QTest::addRow("variant selection goes generic") << 3 << SupplierPriceCandidates{} << 0 << QString() << generic;
    QTest::addRow("evidence required stands") << 18 << SupplierPriceCandidates{} << 18 << QStringLiteral("stub says")
                                              << QString();
    // The offer handed in has no known pack size. Status 2 and the diagnostic are passed on, but
    // the offer itself is not.
    QTest::addRow("missing pack size drops offers")
        << 2 << SupplierPriceCandidates{stubOffer(5, 0)} << 2 << QStringLiteral("stub says") << QString();
    QTest::addRow("ok without offers goes generic") << 0 << SupplierPriceCandidates{} << 0 << QString() << generic;
    // Ok with several offers still goes through selection: 1 kg for 10 and 5 kg for 40 are two
    // variants, so the status becomes 4 and the stub's diagnostic gives way to MULTIPLE_VARIANTS.
    QTest::addRow("ok with offers is selected")
        << 0 << SupplierPriceCandidates{stubOffer(10, 1), stubOffer(40, 5)} << 4 << QStringLiteral("MULTIPLE_VARIANTS")
        << QString();
    QTest::addRow("single offer keeps the diagnostic")
        << 0 << SupplierPriceCandidates{stubOffer(10, 1)} << 0 << QStringLiteral("stub says") << QString();
    // 42 lies outside the status codes 0 to 19 and is handled like an answer without a result.
    QTest::addRow("unknown code goes generic") << 42 << SupplierPriceCandidates{} << 0 << QString() << generic;
}

void TestSupplierPriceService::adapterResults()
{
    QFETCH(int, adapterStatus);
    QFETCH(SupplierPriceCandidates, candidates);
    QFETCH(int, status);
    QFETCH(QString, detail);
    QFETCH(QString, firstSource);
    const StubAdapter adapter(SupplierPriceCheckStatus(adapterStatus), candidates, QStringLiteral("stub says"));
    const SupplierPriceCheckOutcome outcome = SupplierPriceService::parseResponse(productPage(), &adapter);
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.detail, detail);
    // value(0) returns a default candidate for an empty list, so a missing offer fails the
    // comparison instead of reading past the end.
    if (!firstSource.isEmpty())
        QCOMPARE(outcome.candidates.value(0).source, firstSource);
    if (adapterStatus == 18 || adapterStatus == 2)
        QVERIFY(outcome.candidates.isEmpty());
}

void TestSupplierPriceService::oversizedBodyNeverReachesAParser()
{
    // The stub would answer Ok with one offer, so a different status and an empty list show that
    // its answer was not used.
    const StubAdapter adapter(SupplierPriceCheckStatus::Ok, {stubOffer(10, 1)}, QString());
    const SupplierPriceCheckOutcome outcome =
        SupplierPriceService::parseResponse(productPageOfSize(2097153), &adapter);
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::OversizedResponse);
    QCOMPARE(outcome.detail, QStringLiteral("Response exceeds size limit"));
    QVERIFY(outcome.candidates.isEmpty());
}

void TestSupplierPriceService::adapterForUrl()
{
    SupplierPriceService::AdapterList adapters;
    // Added one by one because the list owns its adapters through unique_ptr, which cannot be
    // copied out of an initializer list.
    adapters.push_back(std::make_unique<StubAdapter>(SupplierPriceCheckStatus::Ok, SupplierPriceCandidates{}, QString(),
                                                     QStringLiteral("a.test")));
    adapters.push_back(std::make_unique<StubAdapter>(SupplierPriceCheckStatus::NoPrice, SupplierPriceCandidates{},
                                                     QString(), QStringLiteral("b.test")));
    adapters.push_back(std::make_unique<StubAdapter>(SupplierPriceCheckStatus::Timeout, SupplierPriceCandidates{},
                                                     QString(), QStringLiteral("b.test")));
    // Two adapters accept b.test and the earlier one is returned, so the order in the list is the
    // order of precedence. The result is a plain pointer; ownership stays with the list.
    QCOMPARE(SupplierPriceService::adapterForUrl(adapters, QUrl(QStringLiteral("https://b.test/p"))), adapters[1].get());
    QCOMPARE(SupplierPriceService::adapterForUrl(adapters, QUrl(QStringLiteral("https://c.test/p"))), nullptr);
    QCOMPARE(SupplierPriceService::adapterForUrl(adapters, QUrl()), nullptr);
}

void TestSupplierPriceService::pageIsReadOffTheServiceThread()
{
    // A shop's page may cost its reader seconds; the window's thread must never wait for it.
    std::atomic<QThread *> readOn = nullptr;
    SupplierPriceServiceTestHooks hooks = loopbackHooks();
    // The hook runs on the thread that reads the page, while the test looks at the value from its
    // own thread, hence the atomic.
    hooks.pageReadOn = [&readOn](QThread *thread) { readOn = thread; };
    // Takes the place of the service from init, which was built without this hook.
    m_service = std::make_unique<SupplierPriceService>(hooks);
    m_server->answer("/p", httpResponse(200, productPage()));
    const SupplierPriceCheckOutcome outcome = runCheck(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/p")));
    QCOMPARE(outcome.status, SupplierPriceCheckStatus::Ok);
    QVERIFY(readOn.load() != nullptr);
    QVERIFY(readOn.load() != QThread::currentThread());
}

void TestSupplierPriceService::checkEndedWhileItsPageIsReadGivesNoOutcome_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addRow("cancelled") << true;
    QTest::addRow("replaced by a refused address") << false;
}

void TestSupplierPriceService::checkEndedWhileItsPageIsReadGivesNoOutcome()
{
    QFETCH(bool, cancelled);
    // Two semaphores hold the reading thread inside the hook: entered reports that reading has
    // begun, release lets it go on. The check is thus ended at a known moment and not after a
    // guessed delay.
    QSemaphore entered;
    QSemaphore release;
    SupplierPriceServiceTestHooks hooks = loopbackHooks();
    // Long enough that the budget does not run out while the test holds the reader; a timeout
    // would add an outcome of its own.
    hooks.budgetMs = 10000;
    hooks.pageReadOn = [&entered, &release](QThread *) {
        entered.release();
        release.acquire();
    };
    m_service = std::make_unique<SupplierPriceService>(hooks);
    m_server->answer("/p", httpResponse(200, productPage()));
    QSignalSpy spy(m_service.get(), &SupplierPriceService::checkFinished);
    m_service->checkPrice(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/p")), 1);
    // Polls instead of calling acquire(), which would block this thread and its event loop, so the
    // page would not arrive and the hook would not be reached.
    QTRY_VERIFY_WITH_TIMEOUT(entered.available() == 1, 5000);
    // The replacement is a private address, refused inside the call itself, so its outcome is
    // recorded before the first page is let go.
    if (cancelled)
        m_service->cancel();
    else
        m_service->checkPrice(QStringLiteral("http://192.168.1.10/p"), 2);
    release.release();
    // Runs the event loop after the reader is freed, so that a late outcome of the ended check
    // would have time to show up.
    QTest::qWait(300);
    // The ended check's page is never reported, as if it had been read at once.
    const int expected = cancelled ? 0 : 1;
    // cancel() reports nothing, which leaves 0 outcomes; the refused address reports itself, which
    // makes 1, and the id 2 below proves whose it is.
    QCOMPARE(spy.size(), expected);
    if (!cancelled)
        QCOMPARE(spy.first().first().value<SupplierPriceCheckOutcome>().requestId, quint64(2));
}

// No GUI is needed, but the QCoreApplication created here is, since sockets, timers and the
// waiting spies depend on its event loop.
QTEST_GUILESS_MAIN(TestSupplierPriceService)
#include "TestSupplierPriceService.moc"
