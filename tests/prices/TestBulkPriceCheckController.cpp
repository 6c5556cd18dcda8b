/*
 * Runs BulkPriceCheckController against a loopback HTTP server and an in-memory link store, and
 * watches its signals, its summary and the store. Each test starts from a new server and an empty
 * store; job() adds a link to the store and returns the matching job, and makeController() ties a
 * controller to the server's port. A run begins with start(), reports through progressChanged and
 * ends with one finished signal that carries the summary. The tests also cover cancelling,
 * outcomes with a foreign request id, refused starts and a very long list of jobs.
 */
#include "prices/BulkPriceCheckController.h"
#include "prices/SupplierPriceService.h"
#include "support/LoopbackHttpServer.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// A product page with its price in JSON-LD. QByteArray::number writes 10.0 as "10", which is still
// a valid JSON number.
QByteArray page(double price)
{
    return "<html><head><script type=\"application/ld+json\">{\"@type\":\"Product\",\"name\":\"Mix 1 kg\","
           "\"offers\":{\"@type\":\"Offer\",\"price\":"
           + QByteArray::number(price) + ",\"priceCurrency\":\"EUR\"}}</script></head></html>";
}

} // namespace

class TestBulkPriceCheckController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void threeJobsReportInOrder();
    void cancelDuringSecondOfFive();
    void staleOutcomeIgnored();
    void jobWithoutLinkIsUncounted();
    void requestIdsContinueAcrossRuns();
    void refusedStarts_data();
    void refusedStarts();
    void tenThousandRefusedAddressesFinish();

private:
    // Stores a preferred link for `id` and returns the job that points at it, so calling it
    // changes m_store.
    BulkPriceCheckController::Job job(const QString &id, const QString &path, double cost = 0.01);
    // Needs m_server to be running, because the port is read when the controller is made.
    std::unique_ptr<BulkPriceCheckController> makeController(int budgetMs = 2000);

    std::unique_ptr<LoopbackHttpServer> m_server;
    SupplierPriceIntelligenceStore m_store;
    // Counts calls of the store-changed callback, in the tests that pass one to start().
    int m_storeChanges = 0;
};

void TestBulkPriceCheckController::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->port() != 0);
    m_store = {};
    m_storeChanges = 0;
    m_server->answer("/same", httpResponse(200, page(10.0)));
    m_server->answer("/dearer", httpResponse(200, page(12.0)));
    // The handler takes the connection and never replies, so a check of this path stays pending
    // until it is cancelled or runs out of time.
    m_server->route("/silent", [](QTcpSocket *) {});
}

void TestBulkPriceCheckController::cleanup()
{
    m_server.reset();
}

BulkPriceCheckController::Job TestBulkPriceCheckController::job(const QString &id, const QString &path, double cost)
{
    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = id;
    link.supplierName = QStringLiteral("Shop ") + id;
    // A path that starts with a slash becomes an address on the test server under the name
    // shop.test; other text is used as the address unchanged.
    link.productUrl = path.startsWith(QLatin1Char('/')) ? m_server->url(QStringLiteral("shop.test"), path) : path;
    link.currency = QStringLiteral("EUR");
    link.currencyProvenance = CurrencyProvenance::UserSelected;
    link.preferred = true;
    // The link is made preferred just when the store has accepted it; the tests read it back
    // through preferredLink().
    if (m_store.upsertLink(link))
        m_store.setPreferredLink(id, link.linkId);
    BulkPriceCheckController::Job job;
    job.ingredientId = id;
    job.linkId = link.linkId;
    job.productUrl = link.productUrl;
    job.ingredientName = id;
    job.supplierName = link.supplierName;
    // At the default 0.01 per g a 1 kg pack costs 10.00, which is the price on /same; /dearer asks
    // 12.00 and so differs from the inventory.
    job.inventoryCost = cost;
    job.inventoryCostUnit = QStringLiteral("g");
    return job;
}

std::unique_ptr<BulkPriceCheckController> TestBulkPriceCheckController::makeController(int budgetMs)
{
    SupplierPriceServiceTestHooks hooks;
    hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.allowedPort = m_server->port();
    // Resolves shop.test to the loopback address and gives an empty list for other hosts, so no
    // test depends on real DNS.
    hooks.resolver = [](const QString &host) {
        return host == QLatin1String("shop.test") ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}
                                                  : QList<QHostAddress>{};
    };
    hooks.budgetMs = budgetMs;
    return std::make_unique<BulkPriceCheckController>(hooks);
}

void TestBulkPriceCheckController::threeJobsReportInOrder()
{
    const QList<BulkPriceCheckController::Job> jobs{job(QStringLiteral("j1"), QStringLiteral("/same")),
                                                   job(QStringLiteral("j2"), QStringLiteral("/dearer")),
                                                   job(QStringLiteral("j3"), QStringLiteral("/missing"))};
    auto controller = makeController();
    // The spies must be connected before start(), since the first progress report is sent while
    // start() is still running.
    QSignalSpy progress(controller.get(), &BulkPriceCheckController::progressChanged);
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    QVERIFY(controller->start(jobs, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR"),
                              [this] { ++m_storeChanges; }));
    QVERIFY(controller->isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!controller->isRunning());
    // A job reports twice, once with the count before it and once with the count after it. So the
    // second job gives 1 of 3 and then 2 of 3, both under its own name, and three jobs give six
    // reports.
    const QList<QList<QVariant>> expected{{0, 3, "j1", "Shop j1"}, {1, 3, "j1", "Shop j1"},
                                          {1, 3, "j2", "Shop j2"}, {2, 3, "j2", "Shop j2"},
                                          {2, 3, "j3", "Shop j3"}, {3, 3, "j3", "Shop j3"}};
    QCOMPARE(progress.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), expected[i][0].toInt());
        QCOMPARE(progress.at(i).at(1).toInt(), expected[i][1].toInt());
        QCOMPARE(progress.at(i).at(2).toString(), expected[i][2].toString());
        QCOMPARE(progress.at(i).at(3).toString(), expected[i][3].toString());
    }
    // The three jobs end differently: /same matches the inventory cost, /dearer does not, and
    // /missing has no answer set up in init(). A failed check still counts as checked.
    const auto summary = finished.first().first().value<BulkPriceCheckController::Summary>();
    QCOMPARE(summary.checked, 3);
    QCOMPARE(summary.noChange, 1);
    QCOMPARE(summary.priceChanged, 1);
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.cancelledNotChecked, 0);
    // The callback runs for the failed check as well, hence 3 calls and not 2.
    QCOMPARE(m_storeChanges, 3);
    QCOMPARE(m_store.preferredLink(QStringLiteral("j2")).lastSuccessfulPrice, 12.0);
}

void TestBulkPriceCheckController::cancelDuringSecondOfFive()
{
    // Job b goes to the silent path, which holds the run at the second job for as long as the test
    // needs.
    QList<BulkPriceCheckController::Job> jobs{job(QStringLiteral("a"), QStringLiteral("/same")),
                                              job(QStringLiteral("b"), QStringLiteral("/silent"))};
    for (const char *id : {"c", "d", "e"})
        jobs << job(QLatin1String(id), QStringLiteral("/same"));
    auto controller = makeController();
    QSignalSpy progress(controller.get(), &BulkPriceCheckController::progressChanged);
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    QVERIFY(controller->start(jobs, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    // Three reports mean that a has started, a has ended and b has started, so the cancel below
    // hits a check in flight.
    QVERIFY(QTest::qWaitFor([&progress] { return progress.size() == 3; }, 5000)); // job b started
    controller->cancel();
    // No event loop runs between cancel() and this line: finished has to be sent from inside
    // cancel().
    QCOMPARE(finished.size(), 1);
    const auto summary = finished.first().first().value<BulkPriceCheckController::Summary>();
    // The check cut short counts as not checked: b itself plus c, d and e make 4, and a is the one
    // that was checked.
    QCOMPARE(summary.cancelledNotChecked, 4);
    QCOMPARE(summary.checked, 1);
    // Gives a late result of b time to arrive; it must bring neither a second finished signal nor
    // another progress report.
    QTest::qWait(300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(progress.size(), 3);
    // A cancelled check leaves no check time on its link.
    QVERIFY(!m_store.preferredLink(QStringLiteral("b")).lastCheckedAt.isValid());
    controller->cancel(); // idle: nothing
    QCOMPARE(finished.size(), 1);
}

void TestBulkPriceCheckController::staleOutcomeIgnored()
{
    auto controller = makeController();
    QSignalSpy progress(controller.get(), &BulkPriceCheckController::progressChanged);
    QVERIFY(controller->start({job(QStringLiteral("a"), QStringLiteral("/silent"))},
                              SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    SupplierPriceCheckOutcome stale;
    stale.status = SupplierPriceCheckStatus::NoPrice;
    // The id is 5 past the latest one, so it cannot belong to the check that is running.
    stale.requestId = controller->lastRequestId() + 5;
    // Calls the handler directly, as if a check had just ended.
    controller->onCheckFinished(stale);
    // The single report is the one from start(); accepting the outcome would have added a second
    // and ended this one-job run.
    QCOMPARE(progress.size(), 1);
    QVERIFY(!m_store.preferredLink(QStringLiteral("a")).lastCheckedAt.isValid());
    QVERIFY(controller->isRunning());
    controller->cancel();
}

void TestBulkPriceCheckController::jobWithoutLinkIsUncounted()
{
    const BulkPriceCheckController::Job orphan = job(QStringLiteral("gone"), QStringLiteral("/same"));
    // The job keeps the id of a link that is no longer in the store, as when a user deletes the
    // link after the job list was built.
    QVERIFY(m_store.removeLink(QStringLiteral("gone"), orphan.linkId));
    auto controller = makeController();
    QSignalSpy progress(controller.get(), &BulkPriceCheckController::progressChanged);
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    QVERIFY(controller->start({orphan}, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR"),
                              [this] { ++m_storeChanges; }));
    // wait() returns true just for a signal sent during the wait, so finished has to come from the
    // event loop and not from within start().
    QVERIFY(finished.wait(5000));
    const auto summary = finished.first().first().value<BulkPriceCheckController::Summary>();
    QCOMPARE(summary.checked, 0);
    QCOMPARE(summary.other + summary.failed + summary.noChange + summary.priceChanged, 0);
    // The job still moves the progress from 0 of 1 to 1 of 1, although no counter of the summary
    // goes up and the store callback is not called.
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.last().at(0).toInt(), 1);
    QCOMPARE(m_storeChanges, 0);
}

void TestBulkPriceCheckController::requestIdsContinueAcrossRuns()
{
    auto controller = makeController();
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    const auto jobs = QList<BulkPriceCheckController::Job>{job(QStringLiteral("a"), QStringLiteral("/same")),
                                                           job(QStringLiteral("b"), QStringLiteral("/same"))};
    QVERIFY(controller->start(jobs, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    QVERIFY(finished.wait(5000));
    // One id is used per job, so two jobs end at 2.
    QCOMPARE(controller->lastRequestId(), quint64(2));
    QVERIFY(controller->start({jobs.first()}, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    // The same controller goes on counting instead of starting again at 1, which keeps a late
    // outcome of the first run from matching a check of the second. The id is already taken when
    // start() returns.
    QCOMPARE(controller->lastRequestId(), quint64(3));
    QVERIFY(finished.wait(5000));
}

void TestBulkPriceCheckController::refusedStarts_data()
{
    // Each row breaks one condition for starting: a list with jobs, a usable store, and no run in
    // progress.
    QTest::addColumn<bool>("withJobs");
    QTest::addColumn<bool>("withStore");
    QTest::addColumn<bool>("alreadyRunning");
    QTest::addRow("no jobs") << false << true << false;
    QTest::addRow("no store") << true << false << false;
    QTest::addRow("running") << true << true << true;
}

void TestBulkPriceCheckController::refusedStarts()
{
    QFETCH(bool, withJobs);
    QFETCH(bool, withStore);
    QFETCH(bool, alreadyRunning);
    auto controller = makeController();
    const BulkPriceCheckController::Job silent = job(QStringLiteral("s"), QStringLiteral("/silent"));
    if (alreadyRunning)
        QVERIFY(controller->start({silent}, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    const quint64 idBefore = controller->lastRequestId();
    // Connected after the first start(), so the spies see just what the refused call sends.
    QSignalSpy progress(controller.get(), &BulkPriceCheckController::progressChanged);
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    QList<BulkPriceCheckController::Job> jobs;
    if (withJobs)
        jobs << job(QStringLiteral("x"), QStringLiteral("/same"));
    // A default-constructed access stands for having no store.
    const SupplierPriceStoreAccess store = withStore ? SupplierPriceStoreAccess::over(&m_store) : SupplierPriceStoreAccess{};
    QVERIFY(!controller->start(jobs, store, QStringLiteral("EUR")));
    QCOMPARE(progress.size(), 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(controller->lastRequestId(), idBefore);
    // A refused start leaves a run in progress going and does not set an idle controller running.
    QCOMPARE(controller->isRunning(), alreadyRunning);
}

void TestBulkPriceCheckController::tenThousandRefusedAddressesFinish()
{
    // Every address is refused inside checkPrice; the run must not recurse through them.
    QList<BulkPriceCheckController::Job> jobs;
    jobs.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        // These jobs have no link id and an ftp address, and no link for them is put in the store.
        BulkPriceCheckController::Job job;
        job.ingredientId = QStringLiteral("none%1").arg(i);
        job.productUrl = QStringLiteral("ftp://shop.test/%1").arg(i);
        jobs.append(job);
    }
    auto controller = makeController();
    QSignalSpy finished(controller.get(), &BulkPriceCheckController::finished);
    QVERIFY(controller->start(jobs, SupplierPriceStoreAccess::over(&m_store), QStringLiteral("EUR")));
    QVERIFY(finished.wait(60000));
    // Refused jobs use up request ids too, which shows that the run went through all 10000, while
    // none counts as checked.
    QCOMPARE(controller->lastRequestId(), quint64(10000));
    QCOMPARE(finished.first().first().value<BulkPriceCheckController::Summary>().checked, 0);
}

QTEST_GUILESS_MAIN(TestBulkPriceCheckController)
#include "TestBulkPriceCheckController.moc"
