/*
 * Pins down how inventory records turn into stored words and labels, how their ids are built, and
 * how a lot's expiry and an item's low stock are decided. Four of the tests read their cases from
 * a matching _data table, fetched by column name, so a new case is mostly a new row. The
 * stored-word test goes from text to enum and back, which shows both the exact spelling that is
 * accepted and the fallback for the rest. The other tests build plain records in memory and share
 * no state.
 */
#include "inventory/InventoryRecords.h"

#include <QRegularExpression>
#include <QtTest>

class TestInventoryRecords : public QObject
{
    Q_OBJECT
private slots:
    void storedWords_data();
    void storedWords();
    void outOfRangeValuesWriteTheFallback();
    void identifiers_data();
    void identifiers();
    void expiryState_data();
    void expiryState();
    void lowStock_data();
    void lowStock();
    void freshRequestDefaults();
};

void TestInventoryRecords::storedWords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The word written back after reading. For a recognised word it equals text; for a wrong case,
    // a leading blank, an empty or an unknown word it is the fallback of that kind, so reading and
    // saving such a record changes the stored word.
    QTest::addColumn<QString>("readsAs");
    QTest::addColumn<QString>("label");
    QTest::addRow("mode exact") << "mode" << "HybridTransition" << "HybridTransition" << "Stock partly in lots";
    QTest::addRow("mode lower case") << "mode" << "lottracked" << "AggregateOnly" << "Stock without lots";
    QTest::addRow("mode leading blank") << "mode" << " LotTracked" << "AggregateOnly" << "Stock without lots";
    QTest::addRow("mode empty") << "mode" << "" << "AggregateOnly" << "Stock without lots";
    QTest::addRow("status archived word") << "status" << "Archived" << "Archived" << "Archived";
    QTest::addRow("status lower case") << "status" << "archived" << "Available" << "Available";
    QTest::addRow("status quarantined") << "status" << "Quarantined" << "Quarantined" << "Quarantined";
    // The movement branch of storedWords compares no label, so the label column stays empty in the
    // movement rows.
    QTest::addRow("movement unknown") << "movement" << "Spill" << "AdjustmentOther" << "";
    QTest::addRow("movement stock count") << "movement" << "AdjustmentStockCount" << "AdjustmentStockCount" << "";
    QTest::addRow("ledger empty") << "ledger" << "" << "ManualCorrection" << "Manual correction";
    QTest::addRow("ledger lower case") << "ledger" << "batchcommit" << "ManualCorrection" << "Manual correction";
    QTest::addRow("ledger batch delete") << "ledger" << "BatchDelete" << "BatchDelete" << "Batch delete";
    QTest::addRow("ledger migration") << "ledger" << "Migration" << "Migration" << "Migration";
}

void TestInventoryRecords::storedWords()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, readsAs);
    QFETCH(QString, label);
    if (kind == "mode") {
        const LotTrackingMode mode = lotTrackingModeFromText(text);
        QCOMPARE(lotTrackingModeText(mode), readsAs);
        QCOMPARE(lotTrackingModeLabel(mode), label);
    } else if (kind == "status") {
        const InventoryLotStatus status = lotStatusFromText(text);
        QCOMPARE(lotStatusText(status), readsAs);
        QCOMPARE(lotStatusLabel(status), label);
    } else if (kind == "movement") {
        QCOMPARE(lotTransactionTypeText(lotTransactionTypeFromText(text)), readsAs);
    } else {
        // This branch takes any kind that is not named above, so a misspelt kind in the table
        // would be tested as a ledger word.
        const InventoryTransactionType type = inventoryTransactionTypeFromText(text);
        QCOMPARE(inventoryTransactionTypeText(type), readsAs);
        QCOMPARE(inventoryTransactionTypeLabel(type), label);
    }
}

void TestInventoryRecords::outOfRangeValuesWriteTheFallback()
{
    QCOMPARE(lotTrackingModeText(LotTrackingMode(9)), QStringLiteral("AggregateOnly"));
    QCOMPARE(lotStatusLabel(InventoryLotStatus(-1)), QStringLiteral("Available"));
    QCOMPARE(lotTransactionTypeText(InventoryLotTransactionType(9)), QStringLiteral("AdjustmentOther"));
    QCOMPARE(lotTransactionTypeText(InventoryLotTransactionType(40)), QStringLiteral("AdjustmentOther"));
    // Word and label have to fall back to the same type: 12 is written as ManualCorrection and
    // shown as "Manual correction".
    QCOMPARE(inventoryTransactionTypeText(InventoryTransactionType(12)), QStringLiteral("ManualCorrection"));
    QCOMPARE(inventoryTransactionTypeLabel(InventoryTransactionType(12)), QStringLiteral("Manual correction"));
    QCOMPARE(lotSuggestionPolicyText(LotSuggestionPolicy(7)), QStringLiteral("None"));
}

void TestInventoryRecords::identifiers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addRow("lot") << "ilot.";
    QTest::addRow("lot movement") << "iltx.";
    QTest::addRow("lot usage") << "plusage.";
    QTest::addRow("ledger entry") << "itx.";
}

void TestInventoryRecords::identifiers()
{
    QFETCH(QString, prefix);
    // Picks the generator that belongs to the prefix. The last return serves "itx." and any prefix
    // not tested above, so a new row needs its own branch here.
    const auto make = [&prefix] {
        if (prefix == "ilot.")
            return newLotId();
        if (prefix == "iltx.")
            return newLotTransactionId();
        if (prefix == "plusage.")
            return newLotUsageId();
        return newInventoryTransactionId();
    };
    const QString first = make();
    const QString second = make();
    QVERIFY(first != second);
    // Lower-case hex without braces, in groups of 8, 4, 4, 4 and 12. That is 32 digits and 4
    // hyphens, the 36 characters added to the prefix length below.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(first.startsWith(prefix), qPrintable(first));
    // For "ilot." this means 5 + 36 = 41 characters in all.
    QCOMPARE(first.size(), prefix.size() + 36);
    QVERIFY2(uuid.match(first.mid(prefix.size())).hasMatch(), qPrintable(first));
}

void TestInventoryRecords::expiryState_data()
{
    QTest::addColumn<bool>("hasExpiry");
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<int>("expected");
    // The last day of the warning period still counts: from 10 March, 30 days ahead (9 April) is
    // ExpiringSoon and 31 days ahead (10 April) is NotExpiring.
    QTest::addRow("in 30 days") << true << 30 << int(LotExpiryState::ExpiringSoon);
    QTest::addRow("in 31 days") << true << 31 << int(LotExpiryState::NotExpiring);
    QTest::addRow("yesterday") << true << -1 << int(LotExpiryState::Expired);
    // A lot is not yet expired on its expiry date itself; it becomes Expired the day after.
    QTest::addRow("today") << true << 0 << int(LotExpiryState::ExpiringSoon);
    // 9999 is no day count but a marker: expiryState leaves the date unset for it. Flag and date
    // must both be present, so this row and the next one give NoExpiryDate.
    QTest::addRow("flag without date") << true << 9999 << int(LotExpiryState::NoExpiryDate);
    QTest::addRow("date without flag") << false << 5 << int(LotExpiryState::NoExpiryDate);
}

void TestInventoryRecords::expiryState()
{
    QFETCH(bool, hasExpiry);
    QFETCH(int, daysFromToday);
    QFETCH(int, expected);
    // A fixed day is passed in, so the result does not depend on when the test runs.
    const QDate today(2026, 3, 10);
    InventoryLot lot;
    lot.hasExpiryDate = hasExpiry;
    if (daysFromToday != 9999)
        lot.expiryDate = today.addDays(daysFromToday);
    QCOMPARE(int(lot.expiryState(today, kExpiryWarningDays)), expected);
}

void TestInventoryRecords::lowStock_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("low");
    // The comparison is strict: 4.9 is below 5 and low, while 5 of 5 is not. For the same reason
    // an empty item with minimum 0 is not low, which keeps items without a minimum out of the
    // warnings.
    QTest::addRow("4.9 of 5") << 4.9 << 5.0 << true;
    QTest::addRow("5 of 5") << 5.0 << 5.0 << false;
    QTest::addRow("no minimum") << 0.0 << 0.0 << false;
    QTest::addRow("above") << 8.0 << 5.0 << false;
}

void TestInventoryRecords::lowStock()
{
    QFETCH(double, quantity);
    QFETCH(double, minimum);
    QFETCH(bool, low);
    InventoryItem item;
    item.quantity = quantity;
    item.minStock = minimum;
    QCOMPARE(item.isLowStock(), low);
}

void TestInventoryRecords::freshRequestDefaults()
{
    // Left exactly as constructed, because callers that set only some fields rely on these
    // defaults. The index -1 stands for no ingredient, since 0 is a valid one.
    const InventoryTransactionRequest request;
    QCOMPARE(request.type, InventoryTransactionType::ManualCorrection);
    QCOMPARE(request.source, QStringLiteral("system"));
    QCOMPARE(request.ingredientIndex, -1);
    QVERIFY(!request.metadataOnly);
    const InventoryLot lot;
    QCOMPARE(lot.currency, QStringLiteral("EUR"));
    QCOMPARE(lot.status, InventoryLotStatus::Available);
    QCOMPARE(lot.canonicalIngredientIndex, -1);
}

QTEST_GUILESS_MAIN(TestInventoryRecords)
#include "TestInventoryRecords.moc"
