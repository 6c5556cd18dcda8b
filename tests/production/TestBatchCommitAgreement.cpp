#include "production/BatchCommitAgreement.h"

#include <QtTest>

namespace {

InventoryTransaction commitOf(const QString &batchId, bool reversed = false)
{
    InventoryTransaction entry;
    entry.transactionType = InventoryTransactionType::BatchCommit;
    entry.batchId = batchId;
    entry.reversed = reversed;
    return entry;
}

/** One batch or production record per id, with nothing but the id. */
template<typename Record>
QList<Record> withBatchIds(const QStringList &ids)
{
    QList<Record> list;
    for (const QString &id : ids) {
        Record record;
        record.batchId = id;
        list.append(record);
    }
    return list;
}

} // namespace

class TestBatchCommitAgreement : public QObject
{
    Q_OBJECT
private slots:
    void gaps_data();
    void gaps();
    void textNamesTheBatch();
};

void TestBatchCommitAgreement::gaps_data()
{
    QTest::addColumn<QList<InventoryTransaction>>("ledger");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("log");
    // "id:gap" per disagreement, gap 0 batch missing, 1 record missing, 2 deduction undone.
    QTest::addColumn<QStringList>("expected");
    const QString b1 = QStringLiteral("B1767225600");
    QTest::addRow("whole commit") << QList<InventoryTransaction>{commitOf(b1)} << QStringList{b1} << QStringList{b1}
                                  << QStringList{};
    QTest::addRow("deleted batch keeps its record") << QList<InventoryTransaction>{commitOf(b1, true)} << QStringList{}
                                                    << QStringList{b1} << QStringList{};
    QTest::addRow("batch from before the ledger") << QList<InventoryTransaction>{} << QStringList{b1} << QStringList{b1}
                                                  << QStringList{};
    QTest::addRow("stock taken, batch and record lost")
        << QList<InventoryTransaction>{commitOf(b1)} << QStringList{} << QStringList{}
        << QStringList{b1 + QStringLiteral(":0"), b1 + QStringLiteral(":1")};
    QTest::addRow("record lost") << QList<InventoryTransaction>{commitOf(b1)} << QStringList{b1} << QStringList{}
                                 << QStringList{b1 + QStringLiteral(":1")};
    QTest::addRow("listed after its deduction was undone")
        << QList<InventoryTransaction>{commitOf(b1, true)} << QStringList{b1} << QStringList{b1}
        << QStringList{b1 + QStringLiteral(":2")};
    QTest::addRow("committed again after an undone one")
        << QList<InventoryTransaction>{commitOf(b1, true), commitOf(b1)} << QStringList{b1} << QStringList{b1}
        << QStringList{};
    QTest::addRow("from before the ledger and the log") << QList<InventoryTransaction>{} << QStringList{b1}
                                                        << QStringList{} << QStringList{};
}

void TestBatchCommitAgreement::gaps()
{
    QFETCH(QList<InventoryTransaction>, ledger);
    QFETCH(QStringList, history);
    QFETCH(QStringList, log);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const BatchCommitDisagreement &d : batchCommitDisagreements(ledger, withBatchIds<BatchRecord>(history), withBatchIds<ProductionRecord>(log)))
        found << QStringLiteral("%1:%2").arg(d.batchId).arg(int(d.gap));
    QCOMPARE(found, expected);
}

void TestBatchCommitAgreement::textNamesTheBatch()
{
    for (const BatchCommitGap gap :
         {BatchCommitGap::BatchMissing, BatchCommitGap::ProductionRecordMissing, BatchCommitGap::StockDeductionUndone}) {
        const QString text = batchCommitDisagreementText({QStringLiteral("B42"), gap});
        QVERIFY2(text.contains(QStringLiteral("B42")), qPrintable(text));
        // Each says what to do, not only what is wrong.
        QVERIFY2(text.contains(QStringLiteral("Restore")) || text.contains(QStringLiteral("Delete")), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestBatchCommitAgreement)
#include "TestBatchCommitAgreement.moc"
