/*
 * Checks the usage list of the lot store, whose entries can stay unread after a lot file is
 * restored from bytes until something asks for them. The slots compare that late reading with
 * reading the whole JSON document at once, then commit through InventoryLotStore::consume, copy
 * the list, append to copies and read it from two threads. Each slot restores its own service, but
 * steps within a slot depend on order: a look at the usages ends their unread state. Several slots
 * finish by saving the store and restoring it into a second service.
 */
#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryService.h"
#include "support/Builders.h"

#include <QJsonDocument>
#include <QtTest>

#include <thread>

namespace {

constexpr int kDepth = 64;

// The usage id is left empty, and the commit's result supplies one. The 100 is taken from lot L.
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

// Walking the list makes it read its usages, so a check that they are still unread has to come
// before this call.
QStringList usageIds(const InventoryLotUsageList &usages)
{
    QStringList ids;
    for (const InventoryLotUsage &usage : usages)
        ids.append(usage.usageId);
    return ids;
}

/** The key looked for as every stored usage is: the reference the key set must agree with. */
bool keyInAPass(const InventoryLotUsageList &usages, const QString &key)
{
    for (qsizetype i = 0; i < usages.size(); ++i) {
        if (usages.at(i).idempotencyKey == key)
            return true;
    }
    return false;
}

InventoryLotUsage keyed(const QString &id, const QString &key)
{
    InventoryLotUsage usage;
    usage.usageId = id;
    usage.idempotencyKey = key;
    return usage;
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
    void keySetAgreesWithAPass_data();
    void keySetAgreesWithAPass();
    void usagesAddedToACopyLeaveTheOthersAsTheyWere();
    void commitRecordedBeforeIsSkippedAgain();
};

void TestInventoryLotUsageList::readWhenFirstAskedAsReadAtOnce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::addRow("as written") << TestSupport::oneLotFile(3) << QStringList{"plusage.0", "plusage.1", "plusage.2"};
    // Both entries named "U" parse; the repair drops the second. Only the first carries a
    // quantity, which lets the test see which one was kept.
    QTest::addRow("repeated ids dropped, the first kept")
        << QByteArray(R"({"consumptions": [{"usageId": "U", "quantityUsed": 1}, {"usageId": "U"}, {"usageId": "V"}], "lots": []})")
        << QStringList{"U", "V"};
    // The text reader declines a key given twice; the usages then read as the document reads them (the last wins).
    QTest::addRow("a key given twice") << QByteArray(R"({"consumptions": [{"usageId": "U", "usageId": "W"}], "lots": []})")
                                       << QStringList{"W"};
    // A file without a consumptions key is accepted and gives an empty list.
    QTest::addRow("no usages") << QByteArray(R"({"lots": []})") << QStringList{};
}

void TestInventoryLotUsageList::readWhenFirstAskedAsReadAtOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, ids);
    InventoryService later;
    // Returns true before the usages are asked for; the next line is what makes them be read.
    QVERIFY(later.restoreFromLotFileBytes(text, kDepth));
    QCOMPARE(usageIds(later.lotStore().consumptions), ids);
    InventoryService document;
    QVERIFY(document.restoreFromLotFile(QJsonDocument::fromJson(text).object()));
    QCOMPARE(usageIds(document.lotStore().consumptions), ids);
    // Equal ids would not show that both ways keep the same one of two usages named "U"; the
    // quantities do.
    QCOMPARE(quantities(later.lotStore().consumptions), quantities(document.lotStore().consumptions));
}

void TestInventoryLotUsageList::brokenUsagesRefusedAtOnce()
{
    // Reading later must not let a broken file pass the start: the document reader gives the verdict then.
    InventoryService service;
    // The comma after the only member of the usage is not valid JSON.
    QVERIFY(!service.restoreFromLotFileBytes(R"({"consumptions": [{"usageId": "U",}], "lots": []})", kDepth));
    // The two bytes in the id are not valid UTF-8, so the damage is in the encoding of the text
    // and not in its structure.
    QVERIFY(!service.restoreFromLotFileBytes("{\"consumptions\": [{\"usageId\": \"\xc0\xaf\"}]}", kDepth));
    QVERIFY(service.lotStore().lots.isEmpty());
}

void TestInventoryLotUsageList::commitBeforeTheReadKeepsEveryUsage()
{
    InventoryService service;
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(50), kDepth));
    // Has to stand before anything that asks for the usages, or the slot would no longer cover a
    // commit on an unread list.
    QVERIFY(!service.lotStore().consumptions.isRead());
    QCOMPARE(service.lotStore().lots.size(), 1);

    // A commit takes its copy of the store before anything asked for the usages.
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(service.lotStore(), oneMoreUsage());
    QVERIFY2(result.ok, qPrintable(result.message));
    // The 50 from the file and the new one. The file's usages keep positions 0 to 49 and the
    // commit's usage goes last, at 50.
    QCOMPARE(result.store.consumptions.size(), 51);
    QCOMPARE(result.store.consumptions.at(0).usageId, QStringLiteral("plusage.0"));
    QCOMPARE(result.store.consumptions.at(49).usageId, QStringLiteral("plusage.49"));
    QCOMPARE(result.store.consumptions.at(50).productionRecordId, QStringLiteral("PR-new"));
    // The lot held 10000 in the file, and the request takes 100.
    QCOMPARE(result.store.lots.constFirst().remainingQuantity, 9900.0);
    // The session's store is untouched by the copy's change, and the saved file holds every usage.
    QCOMPARE(service.lotStore().consumptions.size(), 50);
    service.adopt(result.store, service.ledger());
    InventoryService reread;
    // The first call gives a function and the second runs it, which yields the text to save.
    QVERIFY(reread.restoreFromLotFileText(service.lotFileSnapshot()(), kDepth));
    QCOMPARE(reread.lotStore().consumptions.size(), 51);
}

void TestInventoryLotUsageList::copiesOnOtherThreadsShareOneReading()
{
    InventoryService service;
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(2000), kDepth));
    // Copied while still unread, so this list, the worker's copy and the service's store all start
    // from the same unread usages.
    const InventoryLotUsageList shared = service.lotStore().consumptions;
    // A worker reads while this thread's commit asks for the same usages: both get all of them.
    qsizetype seenByWorker = 0;
    // The worker has its own copy of the list but writes its count through a reference, so
    // seenByWorker may be looked at only after the join.
    std::thread worker([copy = shared, &seenByWorker] { seenByWorker = copy.size(); });
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(service.lotStore(), oneMoreUsage());
    // Comes before the checks because a failed QCOMPARE returns from the slot, and destroying a
    // thread that has not been joined ends the whole program.
    worker.join();
    QCOMPARE(seenByWorker, 2000);
    QVERIFY(result.ok);
    QCOMPARE(result.store.consumptions.size(), 2001);
    // Nothing was asked of this copy yet, so it can only be read because the reading done through
    // another copy counts for it too. Asking for its size first would make the check worthless.
    QVERIFY(shared.isRead());
    QCOMPARE(shared.size(), 2000);
}

void TestInventoryLotUsageList::keySetAgreesWithAPass_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("document");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("added");
    // The empty key is among them so that usages without a key are covered as well.
    const QStringList some{"k.a", "k.b", ""};
    QTest::addRow("given at once") << QByteArray() << false << some << QStringList{};
    // "k.a" is given and then added again, so one key belongs to two usages.
    QTest::addRow("given, then added") << QByteArray() << false << some << QStringList{"k.d", "k.a"};
    QTest::addRow("only added") << QByteArray() << false << QStringList{} << QStringList{"k.d", ""};
    QTest::addRow("nothing") << QByteArray() << false << QStringList{} << QStringList{};
    QTest::addRow("read from a file") << TestSupport::oneLotFile(20) << false << QStringList{} << QStringList{};
    QTest::addRow("read from a file, then added")
        << TestSupport::oneLotFile(20) << false << QStringList{} << QStringList{"k.d"};
    // The document road gives the usages at once, repaired (the repeated one dropped).
    QTest::addRow("a document's usages")
        << QByteArray(R"({"consumptions": [{"usageId": "U", "idempotencyKey": "K"}, {"usageId": "U", "idempotencyKey": "K"},
                          {"usageId": "V"}], "lots": []})")
        << true << QStringList{} << QStringList{"K2"};
}

void TestInventoryLotUsageList::keySetAgreesWithAPass()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, document);
    QFETCH(QStringList, given);
    QFETCH(QStringList, added);
    QList<InventoryLotUsage> givenUsages;
    for (const QString &key : std::as_const(given))
        givenUsages.append(keyed(QStringLiteral("given.%1").arg(givenUsages.size()), key));
    // Stands only for rows without a file; otherwise the list from the service replaces it below.
    InventoryLotUsageList usages = givenUsages;
    if (!file.isEmpty()) {
        InventoryService service;
        QVERIFY(document ? service.restoreFromLotFile(QJsonDocument::fromJson(file).object())
                         : service.restoreFromLotFileBytes(file, kDepth));
        // The service ends with this block while the list lives on. In the rows restored from
        // bytes the usages are still unread here, so the list has to be able to read them without
        // the service.
        usages = service.lotStore().consumptions;
    }
    for (const QString &key : std::as_const(added))
        usages.append(keyed(QStringLiteral("added.%1").arg(usages.size()), key));
    QStringList probes{"", "k.a", "k.b", "k.d", "K", "K2", "k.none"};
    // Takes every seventh usage, with 20 of them the ones at 0, 7 and 14, and adds for each a near
    // miss with one more letter that an exact lookup has to tell apart.
    for (qsizetype i = 0; i < usages.size(); i += 7)
        probes << usages.at(i).idempotencyKey << usages.at(i).idempotencyKey + QLatin1Char('x');
    // The store's own check is the key set's.
    InventoryLotStore store;
    store.consumptions = usages;
    for (const QString &key : std::as_const(probes)) {
        // The expected answer comes from the pass and not from the table, so the rows need not say
        // which keys are present.
        QVERIFY2(usages.containsIdempotencyKey(key) == keyInAPass(usages, key), qPrintable(key));
        QVERIFY2(store.hasUsageIdempotencyKey(key) == keyInAPass(usages, key), qPrintable(key));
    }
}

void TestInventoryLotUsageList::usagesAddedToACopyLeaveTheOthersAsTheyWere()
{
    InventoryService service;
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(5), kDepth));
    const InventoryLotUsageList stored = service.lotStore().consumptions;
    InventoryLotUsageList first = stored;
    first.append(keyed("first", "k.first"));
    // Copied after the first append, so it carries "first" as well as its own "second".
    InventoryLotUsageList second = first;
    second.append(keyed("second", "k.second"));
    // Each copy sees the usages read and its own, in order; none sees a later copy's.
    QCOMPARE(usageIds(stored), (QStringList{"plusage.0", "plusage.1", "plusage.2", "plusage.3", "plusage.4"}));
    // Skips four of the five usages from the file, which shows the join: the last one read,
    // followed directly by those added.
    QCOMPARE(usageIds(first).mid(4), (QStringList{"plusage.4", "first"}));
    QCOMPARE(usageIds(second).mid(4), (QStringList{"plusage.4", "first", "second"}));
    // Five from the file and two appended.
    QCOMPARE(second.all().size(), 7);
    QCOMPARE(second.all().constLast().usageId, QStringLiteral("second"));
    QVERIFY(!stored.containsIdempotencyKey("k.first") && first.containsIdempotencyKey("k.first"));
    QVERIFY(!first.containsIdempotencyKey("k.second") && second.containsIdempotencyKey("k.second"));
    // A changed copy no longer counts as what the file holds; the unchanged ones still do.
    QVERIFY(service.lotStore().consumptions.sharesDataWith(stored));
    QVERIFY(!first.sharesDataWith(stored));
    QVERIFY(!second.sharesDataWith(first));
    // The stored list was read above by usageIds and still counts as deferred, so this is not the
    // opposite of isRead(). An append is what ends it.
    QVERIFY(stored.isDeferred() && !first.isDeferred());
    // What is written of a changed copy is every usage, the added ones last.
    InventoryLotStore changed = service.lotStore();
    changed.consumptions = second;
    service.adopt(changed, service.ledger());
    InventoryService reread;
    QVERIFY(reread.restoreFromLotFileText(service.lotFileSnapshot()(), kDepth));
    QCOMPARE(usageIds(reread.lotStore().consumptions), usageIds(second));
    QVERIFY(reread.lotStore().consumptions.containsIdempotencyKey("k.second"));
}

void TestInventoryLotUsageList::commitRecordedBeforeIsSkippedAgain()
{
    // A request whose usages the file holds already (keys made as a commit makes them) changes nothing.
    InventoryService service;
    // Among the 30 usages of this file is the one the request below repeats, number 12.
    QVERIFY(service.restoreFromLotFileBytes(TestSupport::oneLotFile(30), kDepth));
    InventoryLotConsumptionRequest recorded;
    recorded.productionRecordId = QStringLiteral("PR-12");
    InventoryLotUsage usage;
    usage.usageId = QStringLiteral("plusage.12");
    usage.inventoryLotId = QStringLiteral("L");
    usage.quantityUsed = 22.0;
    recorded.usages = {usage};
    const InventoryLotConsumptionResult again = InventoryLotStore::consume(service.lotStore(), recorded);
    // A repeat counts as a success with nothing to do, not as an error, so callers need both
    // values to tell the cases apart.
    QVERIFY(again.ok && again.idempotentSkip);
    QCOMPARE(again.store.consumptions.size(), 30);

    // A new one is recorded once; the same request on the result is then skipped.
    const InventoryLotConsumptionResult fresh = InventoryLotStore::consume(service.lotStore(), oneMoreUsage());
    QVERIFY(fresh.ok && !fresh.idempotentSkip);
    QCOMPARE(fresh.store.consumptions.size(), 31);
    InventoryLotConsumptionRequest repeated = oneMoreUsage();
    // oneMoreUsage() leaves the id empty, so the repeat is given the id the first commit returned;
    // that makes it name the same usage.
    repeated.usages.first().usageId = fresh.usages.constFirst().usageId;
    const InventoryLotConsumptionResult twice = InventoryLotStore::consume(fresh.store, repeated);
    QVERIFY(twice.ok && twice.idempotentSkip);
    QCOMPARE(twice.store.consumptions.size(), 31);
    // The skip has to leave the lot alone too, or the repeat would take the 100 a second time
    // without recording it.
    QCOMPARE(twice.store.lots.constFirst().remainingQuantity, fresh.store.lots.constFirst().remainingQuantity);
}

QTEST_GUILESS_MAIN(TestInventoryLotUsageList)
#include "TestInventoryLotUsageList.moc"
