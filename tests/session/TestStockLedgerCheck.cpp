// The start's comparison of the stock with its ledger: which items disagree, and
// what a start over a folder where they disagree says, keeps and writes.

#include "core/DisplayNumber.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "session/StockLedgerCheck.h"
#include "storage/PersistenceManager.h"
#include "support/CatalogSessionFixture.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

InventoryItem item(int index, double quantity)
{
    InventoryItem stocked;
    stocked.ingredientIndex = index;
    stocked.quantity = quantity;
    stocked.unit = QStringLiteral("g");
    return stocked;
}

/** A ledger entry whose snapshots move each (index, from, to). */
InventoryTransaction entry(const QList<std::tuple<int, double, double>> &moves)
{
    InventoryTransaction made;
    made.transactionType = InventoryTransactionType::ManualCorrection;
    for (const auto &[index, from, to] : moves) {
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = index;
        snapshot.previousAggregate = from;
        snapshot.newAggregate = to;
        made.balanceSnapshots.append(snapshot);
    }
    return made;
}

// Titles are compared exactly. A list is returned so that callers can check for one notice as well
// as for none.
QList<SessionNotice> noticesTitled(const AppSession &session, const QString &title)
{
    QList<SessionNotice> found;
    for (const SessionNotice &notice : session.loadNotices()) {
        if (notice.title == title)
            found << notice;
    }
    return found;
}

// Has to match the session's title word for word, since noticesTitled finds nothing under a
// different spelling.
const QString kDisagreedTitle = QStringLiteral("Stock and history did not agree");

} // namespace

using Disagreements = QList<std::tuple<int, double, double>>;
// Qt Test needs a registered type for a table column. The alias is there because the commas inside
// the template arguments would split the macro's single argument.
Q_DECLARE_METATYPE(Disagreements)

class TestStockLedgerCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void disagreements_data();
    void disagreements();
    void mendingEntryEndsAtTheStock();
    void startOverAFolderWhereTheyDisagree();

private:
    // A member, so the folder lasts as long as the test object and is removed with it.
    QTemporaryDir m_install;
};

void TestStockLedgerCheck::initTestCase()
{
    QVERIFY(m_install.isValid());
    // Set before the first session is loaded, so that sessions in this test take their install
    // data from the temporary folder.
    setInstallDataDirOverride(m_install.path());
}

// The entries made by entry() hold balance snapshots and no lines, so these rows show that the
// comparison works from the snapshots' newAggregate, not from summed changes.
void TestStockLedgerCheck::disagreements_data()
{
    QTest::addColumn<QList<InventoryItem>>("items");
    QTest::addColumn<QList<InventoryTransaction>>("ledger");
    // (index, stock, ledger) of each disagreement, in stock order.
    QTest::addColumn<Disagreements>("expected");

    QTest::addRow("stock where the ledger ends") << QList<InventoryItem>{item(0, 3333.0), item(1, 40.0)}
                                                 << QList<InventoryTransaction>{entry({{0, 2500.0, 3333.0}}),
                                                                                entry({{1, 0.0, 40.0}})}
                                                 << Disagreements{};
    // The last snapshot ends at 3333 while the stock holds 2500, so both numbers are reported.
    QTest::addRow("stock behind the ledger's last change")
        << QList<InventoryItem>{item(0, 2500.0)}
        << QList<InventoryTransaction>{entry({{0, 1000.0, 2500.0}}), entry({{0, 2500.0, 3333.0}})}
        << Disagreements{{0, 2500.0, 3333.0}};
    // The first entry ends at 2500, which differs from the stock, but the second returns to 1000
    // and settles it.
    QTest::addRow("the newest entry counts, not the first")
        << QList<InventoryItem>{item(0, 1000.0)}
        << QList<InventoryTransaction>{entry({{0, 1000.0, 2500.0}}), entry({{0, 2500.0, 1000.0}})}
        << Disagreements{};
    // Items are judged one by one within an entry: item 2 agrees at 10, item 5 holds 70 against
    // 75. The entry lists them in the other order than the stock does.
    QTest::addRow("an entry moving two items") << QList<InventoryItem>{item(2, 10.0), item(5, 70.0)}
                                               << QList<InventoryTransaction>{entry({{5, 0.0, 75.0}, {2, 0.0, 10.0}})}
                                               << Disagreements{{5, 70.0, 75.0}};
    // Neither side counts as a disagreement here: item 3 has no history, and item 0 has a history
    // but no stock entry.
    QTest::addRow("stock the ledger never saw") << QList<InventoryItem>{item(3, 500.0)}
                                                << QList<InventoryTransaction>{entry({{0, 0.0, 100.0}})}
                                                << Disagreements{};
    // The gap is 0.0004, small enough to be taken for rounding.
    QTest::addRow("a difference below a thousandth") << QList<InventoryItem>{item(0, 100.0004)}
                                                     << QList<InventoryTransaction>{entry({{0, 0.0, 100.0}})}
                                                     << Disagreements{};
    // Comparisons with NaN come out false, so a plain test for a difference above a limit would
    // miss this case; it has to be reported.
    QTest::addRow("a ledger ending in no number")
        << QList<InventoryItem>{item(0, 100.0)}
        << QList<InventoryTransaction>{entry({{0, 0.0, std::numeric_limits<double>::quiet_NaN()}})}
        << Disagreements{{0, 100.0, std::numeric_limits<double>::quiet_NaN()}};
}

void TestStockLedgerCheck::disagreements()
{
    QFETCH(QList<InventoryItem>, items);
    QFETCH(QList<InventoryTransaction>, ledger);
    QFETCH(Disagreements, expected);
    const QList<StockLedgerDisagreement> found = compareStockWithLedger(items, ledger);
    // The sizes must match before the loop, which reads both lists by the same position.
    QCOMPARE(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const auto &[index, stock, fromLedger] = expected.at(i);
        QCOMPARE(found.at(i).ingredientIndex, index);
        QCOMPARE(found.at(i).stockQuantity, stock);
        // NaN is not equal even to itself, so it is recognised by std::isnan instead of by value.
        if (std::isnan(fromLedger))
            QVERIFY(std::isnan(found.at(i).ledgerQuantity));
        else
            QCOMPARE(found.at(i).ledgerQuantity, fromLedger);
        QCOMPARE(found.at(i).unit, QStringLiteral("g"));
    }
}

void TestStockLedgerCheck::mendingEntryEndsAtTheStock()
{
    const QList<InventoryItem> items{item(0, 2500.0), item(4, 12.5)};
    // One entry puts both items out of step: item 0 ends at 3333 against 2500 in stock, item 4 at
    // 20 against 12.5.
    QList<InventoryTransaction> ledger{entry({{0, 1000.0, 3333.0}, {4, 0.0, 20.0}})};
    const QList<StockLedgerDisagreement> found = compareStockWithLedger(items, ledger);
    QCOMPARE(found.size(), 2);
    // The time is passed in, so the entry's timestamp can be compared exactly.
    const QDateTime now(QDate(2026, 12, 31), QTime(3, 0), Qt::UTC);
    const InventoryTransaction mend = stockLedgerMendingEntry(found, now);
    QCOMPARE(mend.transactionType, InventoryTransactionType::ManualCorrection);
    QCOMPARE(mend.createdAtUtc, now);
    QVERIFY(!mend.transactionId.isEmpty());
    QCOMPARE(mend.lines.size(), 2);
    // 2500 − 3333 and 12.5 − 20: the history's jump to what the stock holds.
    QCOMPARE(mend.lines.at(0).quantityDelta, -833.0);
    QCOMPARE(mend.lines.at(1).quantityDelta, -7.5);
    // The snapshot starts where the ledger ended and ends at the stock. Reversed, it would leave
    // the ledger at 3333 and the disagreement in place.
    QCOMPARE(mend.balanceSnapshots.at(0).previousAggregate, 3333.0);
    QCOMPARE(mend.balanceSnapshots.at(0).newAggregate, 2500.0);
    // Appended last because the newest entry for an item is the one that counts; a single entry
    // settles both items.
    ledger.append(mend);
    QVERIFY(compareStockWithLedger(items, ledger).isEmpty());
}

void TestStockLedgerCheck::startOverAFolderWhereTheyDisagree()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    const QString stockPath = folder + QStringLiteral("/inventory_autosave.csv");
    // A single row puts 1000 g of catalog row 0 in stock, the only item this test works with.
    QVERIFY(TestSupport::writeFile(stockPath, "0,1000,g,0,0,\n"));
    QByteArray stockBefore;
    {
        // The edit 1000 → 3333 g is saved whole; then its stock file is put back as it
        // was before, as when only the ledger's file of that change landed.
        const auto session = CatalogSessionFixture::loadedSession(folder);
        // Read after the load and before the edit, so it includes whatever loading itself may have
        // written.
        stockBefore = TestSupport::readFile(stockPath);
        const InventoryTransactionResult result = session->applyInventoryTransaction(
            InventoryTransactionService::makeManualCorrectionRequest(0, 1000.0, 3333.0, QStringLiteral("user")));
        QVERIFY2(result.committed(), qPrintable(result.message));
        // The session's writes must have landed before the stock file is put back below; a late
        // one would restore 3333 and remove the disagreement.
        session->flushPending();
        session->persistenceManager()->waitForPendingWrites();
    }
    // From here on the folder holds a stock of 1000 and a ledger that ends at 3333.
    QVERIFY(TestSupport::writeFile(stockPath, stockBefore));

    {
        const auto session = CatalogSessionFixture::loadedSession(folder);
        const QList<SessionNotice> told = noticesTitled(*session, kDisagreedTitle);
        QCOMPARE(told.size(), 1);
        // The name comes from the loaded catalog and the numbers from displayNumber, so the
        // expected text follows the catalog and the number format.
        const QString name = session->catalog().at(0).name;
        const QString expected = QStringLiteral("%1: %2 g in stock, %3 g in the history")
                                     .arg(name, displayNumber(1000.0, 0), displayNumber(3333.0, 0));
        QVERIFY2(told.first().text.contains(expected), qPrintable(told.first().text));
        // The stock stays as the inventory shows it; the history ends there now.
        QCOMPARE(session->inventoryItems().size(), 1);
        QCOMPARE(session->inventoryItems().first().quantity, 1000.0);
        const InventoryTransaction &last = session->inventoryLedger().last();
        // The source tells the entry added by the start from the manual edit, which was made as
        // "user".
        QCOMPARE(last.source, QStringLiteral("startup_check"));
        QCOMPARE(last.balanceSnapshots.first().previousAggregate, 3333.0);
        QCOMPARE(last.balanceSnapshots.first().newAggregate, 1000.0);
        // The correcting entry exists in memory first; it has to reach the folder before the last
        // session loads it.
        session->flushPending();
        session->persistenceManager()->waitForPendingWrites();
    }

    // The mended history was written: the next start finds them agreeing.
    const auto again = CatalogSessionFixture::loadedSession(folder);
    QVERIFY(noticesTitled(*again, kDisagreedTitle).isEmpty());
    QVERIFY(compareStockWithLedger(again->inventoryItems(), again->inventoryLedger()).isEmpty());
    // Agreement alone would also hold if the stock had been moved to 3333, so the quantity is
    // checked too.
    QCOMPARE(again->inventoryItems().first().quantity, 1000.0);
}

QTEST_GUILESS_MAIN(TestStockLedgerCheck)
#include "TestStockLedgerCheck.moc"
