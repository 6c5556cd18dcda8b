#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryService.h"
#include "support/Builders.h"

#include <QJsonDocument>
#include <QtTest>

#include <thread>

namespace {

constexpr int kDepth = 64;

InventoryLotConsumptionRequest oneMoreUsage()
{
    InventoryLotConsumptionRequest request;
    request.productionRecordId = QStringLiteral("PR-new");
    InventoryLotUsage usage;
    usage.inventoryLotId = QStringLiteral("L");
    usage.quantityUsed = 100.0;
    request.usages = {usage};
    return request;
}

QStringList usageIds(const InventoryLotUsageList &usages)
{
    QStringList ids;
    for (const InventoryLotUsage &usage : usages)
        ids.append(usage.usageId);
    return ids;
}

QList<double> quantities(const InventoryLotUsageList &usages)
{
    QList<double> used;
    for (const InventoryLotUsage &usage : usages)
        used.append(usage.quantityUsed);
    return used;
}

} // namespace

class TestInventoryLotUsageList : public QObject
{
    Q_OBJECT

private slots:
    void readWhenFirstAskedAsReadAtOnce_data();
    void readWhenFirstAskedAsReadAtOnce();
    void brokenUsagesRefusedAtOnce();
    void commitBeforeTheReadKeepsEveryUsage();
    void copiesOnOtherThreadsShareOneReading();
};

void TestInventoryLotUsageList::readWhenFirstAskedAsReadAtOnce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::addRow("as written") << TestSupport::oneLotFile(3) << QStringList{"plusage.0", "plusage.1", "plusage.2"};
    QTest::addRow("repeated ids dropped, the first kept")
        << QByteArray(R"({"consumptions": [{"usageId": "U", "quantityUsed": 1}, {"usageId": "U"}, {"usageId": "V"}], "lots": []})")
        << QStringList{"U", "V"};
    // The text reader declines a key given twice; the usages then read as the document reads them (the last wins).
    QTest::addRow("a key given twice") << QByteArray(R"({"consumptions": [{"usageId": "U", "usageId": "W"}], "lots": []})")
                                       << QStringList{"W"};
    QTest::addRow("no usages") << QByteArray(R"({"lots": []})") << QStringList{};
}

void TestInventoryLotUsageList::readWhenFirstAskedAsReadAtOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, ids);
    InventoryService later;
    QVERIFY(later.restoreFromLotFileBytes(text, kDepth));
    QCOMPARE(usageIds(later.lotStore().consumptions), ids);
    InventoryService document;
    QVERIFY(document.restoreFromLotFile(QJsonDocument::fromJson(text).object()));
    QCOMPARE(usageIds(document.lotStore().consumptions), ids);
    QCOMPARE(quantities(later.lotStore().consumptions), quantities(document.lotStore().consumptions));
}

void TestInventoryLotUsageList::brokenUsagesRefusedAtOnce()
{
    // Reading later must not let a broken file pass the start: the document reader gives the verdict then.
    InventoryService service;
    QVERIFY(!service.restoreFromLotFileBytes(R"({"consumptions": [{"usageId": "U",}], "lots": []})", kDepth));
    QVERIFY(!service.restoreFromLotFileBytes("{\"consumptions\": [{\"usageId\": \"\xc0\xaf\"}]}", kDepth));
    QVERIFY(service.lotStore().lots.isEmpty());
}

void TestInventoryLotUsageList::commitBeforeTheReadKeepsEveryUsage()
{
    InventoryService service;
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(50), kDepth));
    QVERIFY(!service.lotStore().consumptions.isRead());
    QCOMPARE(service.lotStore().lots.size(), 1);

    // A commit takes its copy of the store before anything asked for the usages.
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(service.lotStore(), oneMoreUsage());
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.store.consumptions.size(), 51);
    QCOMPARE(result.store.consumptions.at(0).usageId, QStringLiteral("plusage.0"));
    QCOMPARE(result.store.consumptions.at(49).usageId, QStringLiteral("plusage.49"));
    QCOMPARE(result.store.consumptions.at(50).productionRecordId, QStringLiteral("PR-new"));
    QCOMPARE(result.store.lots.constFirst().remainingQuantity, 9900.0);
    // The session's store is untouched by the copy's change, and the saved file holds every usage.
    QCOMPARE(service.lotStore().consumptions.size(), 50);
    service.adopt(result.store, service.ledger());
    InventoryService reread;
    QVERIFY(reread.restoreFromLotFileText(service.lotFileSnapshot()(), kDepth));
    QCOMPARE(reread.lotStore().consumptions.size(), 51);
}

void TestInventoryLotUsageList::copiesOnOtherThreadsShareOneReading()
{
    InventoryService service;
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(2000), kDepth));
    const InventoryLotUsageList shared = service.lotStore().consumptions;
    // A worker reads while this thread's commit asks for the same usages: both get all of them.
    qsizetype seenByWorker = 0;
    std::thread worker([copy = shared, &seenByWorker] { seenByWorker = copy.size(); });
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(service.lotStore(), oneMoreUsage());
    worker.join();
    QCOMPARE(seenByWorker, 2000);
    QVERIFY(result.ok);
    QCOMPARE(result.store.consumptions.size(), 2001);
    QVERIFY(shared.isRead());
    QCOMPARE(shared.size(), 2000);
}

QTEST_GUILESS_MAIN(TestInventoryLotUsageList)
#include "TestInventoryLotUsageList.moc"
