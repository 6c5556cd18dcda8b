/*
 * Compares what the inventory ledger, the batch history and the production log say about a batch,
 * and checks the text made for each disagreement. The gaps rows build the three sources from bare
 * ids and flatten the result to "id:gap" strings, so one comparison covers ids, kinds and order.
 * The text tests then check that a message names its batch, gives an instruction, and uses the
 * same recipe and time wording as the batch table.
 */
#include "production/BatchCommitAgreement.h"

#include "production/BatchHistoryView.h"

#include <QtTest>

namespace {

// Sets only the type, the id and the reversed flag, so the expected gaps can rest on nothing else
// in the entry. A reversed entry stands for a deduction that was undone.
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
    // Keeps the order of the ids. An empty list gives no records, which is how a row says that
    // this source has lost the batch.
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
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so both must be
    // renamed together.
    void gaps_data();
    void gaps();
    void textNamesTheBatch();
    void textNamesTheBatchAsTheListDoes_data();
    void textNamesTheBatchAsTheListDoes();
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
    // An undone deduction with no batch in the history is consistent, so the remaining log record
    // is no disagreement.
    QTest::addRow("deleted batch keeps its record") << QList<InventoryTransaction>{commitOf(b1, true)} << QStringList{}
                                                    << QStringList{b1} << QStringList{};
    QTest::addRow("batch from before the ledger") << QList<InventoryTransaction>{} << QStringList{b1} << QStringList{b1}
                                                  << QStringList{};
    // One commit can yield two disagreements. The list comparison also fixes their order: batch
    // missing first, then record missing.
    QTest::addRow("stock taken, batch and record lost")
        << QList<InventoryTransaction>{commitOf(b1)} << QStringList{} << QStringList{}
        << QStringList{b1 + QStringLiteral(":0"), b1 + QStringLiteral(":1")};
    QTest::addRow("record lost") << QList<InventoryTransaction>{commitOf(b1)} << QStringList{b1} << QStringList{}
                                 << QStringList{b1 + QStringLiteral(":1")};
    // Has the same ledger as the deleted batch row. Only the batch still being in the history
    // turns it into gap 2.
    QTest::addRow("listed after its deduction was undone")
        << QList<InventoryTransaction>{commitOf(b1, true)} << QStringList{b1} << QStringList{b1}
        << QStringList{b1 + QStringLiteral(":2")};
    // Both entries share one id. The commit that still stands outweighs the reversed one, so a
    // check that stops at the first reversed entry would fail here.
    QTest::addRow("committed again after an undone one")
        << QList<InventoryTransaction>{commitOf(b1, true), commitOf(b1)} << QStringList{b1} << QStringList{b1}
        << QStringList{};
    // The log lacks the batch as in "record lost", but without a ledger entry nothing is reported.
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
    // The cast ties the expected strings to the numeric values of BatchCommitGap, so reordering
    // its enumerators breaks these rows.
    for (const BatchCommitDisagreement &d : batchCommitDisagreements(ledger, withBatchIds<BatchRecord>(history), withBatchIds<ProductionRecord>(log)))
        found << QStringLiteral("%1:%2").arg(d.batchId).arg(int(d.gap));
    QCOMPARE(found, expected);
}

void TestBatchCommitAgreement::textNamesTheBatch()
{
    // The gaps are listed by hand, so a new enumerator is not covered until it is added here.
    for (const BatchCommitGap gap :
         {BatchCommitGap::BatchMissing, BatchCommitGap::ProductionRecordMissing, BatchCommitGap::StockDeductionUndone}) {
        const QString text = batchCommitDisagreementText({QStringLiteral("B42"), gap});
        QVERIFY2(text.contains(QStringLiteral("B42")), qPrintable(text));
        // Each says what to do, not only what is wrong.
        QVERIFY2(text.contains(QStringLiteral("Restore")) || text.contains(QStringLiteral("Delete")), qPrintable(text));
    }
}

void TestBatchCommitAgreement::textNamesTheBatchAsTheListDoes_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QList<InventoryTransaction>>("ledger");
    // Here the batch is in the history. In the next row only the production record can supply the
    // recipe and time, as the ledger entry holds just an id.
    QTest::addRow("listed after its deduction was undone") << true
                                                            << QList<InventoryTransaction>{commitOf(QStringLiteral("B1"), true)};
    QTest::addRow("stock taken, batch lost, record kept") << false
                                                           << QList<InventoryTransaction>{commitOf(QStringLiteral("B1"))};
}

void TestBatchCommitAgreement::textNamesTheBatchAsTheListDoes()
{
    QFETCH(bool, listed);
    QFETCH(QList<InventoryTransaction>, ledger);
    const QDateTime committed(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    BatchRecord batch;
    batch.batchId = QStringLiteral("B1");
    batch.recipeName = QStringLiteral("Spring mix");
    batch.recipeVersion = 3;
    // The batch keeps its time as ISO text, 2026-03-02T08:00:00Z, while the record keeps a
    // QDateTime. Both must end up as the same shown time.
    batch.timestampUtc = committed.toString(Qt::ISODate);
    ProductionRecord record;
    record.batchId = batch.batchId;
    record.recipeName = batch.recipeName;
    record.recipeVersion = batch.recipeVersion;
    record.producedAtUtc = committed;
    const QList<BatchRecord> history = listed ? QList<BatchRecord>{batch} : QList<BatchRecord>{};
    const QList<BatchCommitDisagreement> found = batchCommitDisagreements(ledger, history, {record});
    // Without this check an empty result would skip the loop below and the test would pass without
    // looking at any text.
    QVERIFY(!found.isEmpty());
    // The recipe and time cells of the batch's row in the Batches tab, then its id.
    const BatchHistoryView::Table list({batch}, AppSettings(), {}, nullptr);
    const QString name = QStringLiteral("%1, %2 (B1)").arg(list.cell(0, 0), list.cell(0, 5));
    // Pins the time cell to local time in the short locale format, so a moved column fails here
    // and not as a puzzling mismatch in the loop.
    QCOMPARE(list.cell(0, 5), QLocale().toString(committed.toLocalTime(), QLocale::ShortFormat));
    for (const BatchCommitDisagreement &disagreement : found) {
        const QString text = batchCommitDisagreementText(disagreement);
        QVERIFY2(text.contains(name), qPrintable(text + QStringLiteral("\nwithout: ") + name));
    }
}

QTEST_GUILESS_MAIN(TestBatchCommitAgreement)
#include "TestBatchCommitAgreement.moc"
