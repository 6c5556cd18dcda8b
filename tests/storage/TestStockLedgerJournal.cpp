/*
 * Exercises the journal that ties a stock file and a lot file into one change. The first tests
 * work on bytes alone: a change is turned into journal text and parsed back, and malformed texts
 * are refused. The others work on real files in a temporary folder: writeStockAndLedger writes
 * both files, and replayStockLedgerJournal finishes a change whose journal was left behind or sets
 * a damaged journal aside. The journal's presence on disk is what carries an unfinished change
 * from the write to the replay.
 */
#include "storage/StockLedgerJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStockLedgerJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void journalBytesReadBack();
    void damagedJournalRefused_data();
    void damagedJournalRefused();
    void bothFilesWrittenAndJournalRemoved();
    void interruptedChangeCompletedAtStart();
    void damagedJournalKeptAsideFilesUntouched();

private:
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    QByteArray read(const char *name) const;
    bool write(const char *name, const QByteArray &bytes) const;

    // Owns the folder of the running test; destroying the object deletes the folder with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and every data row, so each starts in an empty
// folder and the previous one is deleted.
void TestStockLedgerJournal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// An absent file gives a marker instead of empty bytes, so that it can't pass for an empty file in
// a comparison.
QByteArray TestStockLedgerJournal::read(const char *name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces any earlier content. The file is closed on return, so the code under test sees the full
// bytes.
bool TestStockLedgerJournal::write(const char *name, const QByteArray &bytes) const
{
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The stock bytes are built with an explicit length because construction from the literal alone
// would stop at the NUL, after 24 bytes.
void TestStockLedgerJournal::journalBytesReadBack()
{
    // Line breaks, NUL bytes and an empty lot file survive the trip.
    const StockLedgerChange change{QByteArray("0,2500,g,0,0,\n1,3,g,0,0,\0x\n", 26), QByteArray()};
    // Starts with other content, so the empty lot file has to be written into the result rather
    // than just left alone.
    StockLedgerChange back{"old", "old"};
    QVERIFY(parseStockLedgerJournal(stockLedgerJournalBytes(change), &back).ok);
    QCOMPARE(back.stock, change.stock);
    QCOMPARE(back.lots, change.lots);
}

// Each row breaks the format in its own way: not JSON, JSON of the wrong shape, another schema
// number, a missing key, undecodable text or a wrong value type. A missing lot key is refused
// although an empty lot file is valid, as the round trip above shows.
void TestStockLedgerJournal::damagedJournalRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("cut off") << QByteArray(R"({"schemaVersion":1,"stock":"MCwx)");
    QTest::addRow("array") << QByteArray("[]");
    QTest::addRow("unknown schema") << QByteArray(R"({"schemaVersion":2,"stock":"","lots":""})");
    QTest::addRow("lot file missing") << QByteArray(R"({"schemaVersion":1,"stock":"MCwx"})");
    QTest::addRow("not base64") << QByteArray(R"({"schemaVersion":1,"stock":"!!!","lots":""})");
    QTest::addRow("stock as a number") << QByteArray(R"({"schemaVersion":1,"stock":5,"lots":""})");
}

void TestStockLedgerJournal::damagedJournalRefused()
{
    QFETCH(QByteArray, bytes);
    // Filled beforehand to show that a refusal leaves the target alone. In the row without a lot
    // file the stock value is present, yet it must not reach kept.
    StockLedgerChange kept{"stock", "lots"};
    const OperationStatus read = parseStockLedgerJournal(bytes, &kept);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("journal_damaged"));
    QCOMPARE(kept.stock, QByteArray("stock"));
    QCOMPARE(kept.lots, QByteArray("lots"));
}

void TestStockLedgerJournal::bothFilesWrittenAndJournalRemoved()
{
    QVERIFY(write("stock.csv", "0,2500,g,0,0,\n"));
    QVERIFY(write("lots.json", "{}"));
    const StockLedgerChange change{"0,3333,g,0,0,\n", R"({"inventoryTransactions":[{"transactionId":"t1"}]})"};
    const StockLedgerWriteResult written = writeStockAndLedger(path("stock.csv"), path("lots.json"),
                                                               path("change.journal"), change, true, true, 0);
    QVERIFY(written.stock.ok && written.lots.ok);
    QCOMPARE(read("stock.csv"), change.stock);
    QCOMPARE(read("lots.json"), change.lots);
    // A journal left here would be taken for an unfinished change by the next replay.
    QVERIFY(!QFile::exists(path("change.journal")));
}

void TestStockLedgerJournal::interruptedChangeCompletedAtStart()
{
    // The lot file cannot be replaced (a folder holds its name): the stock lands, the ledger does not.
    QVERIFY(write("stock.csv", "0,2500,g,0,0,\n"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lots.json")));
    const StockLedgerChange change{"0,3333,g,0,0,\n", R"({"inventoryTransactions":[{"transactionId":"t1"}]})"};
    const StockLedgerWriteResult written = writeStockAndLedger(path("stock.csv"), path("lots.json"),
                                                               path("change.journal"), change, true, true, 0);
    QVERIFY(written.stock.ok);
    QVERIFY(!written.lots.ok);
    // The journal must outlast the failed write, as it is the replay's source for the lot bytes.
    QVERIFY(QFile::exists(path("change.journal")));

    // The next start, with the obstacle gone, completes the change before anything reads the files.
    QVERIFY(QDir(m_dir->path()).rmdir(QStringLiteral("lots.json")));
    // Old content under the lot name makes the replay's work visible: it has to turn "{}" into the
    // new ledger. The stock file already holds its new bytes and must still hold them afterwards.
    QVERIFY(write("lots.json", "{}"));
    const ChangeReplay replay =
        replayStockLedgerJournal(path("stock.csv"), path("lots.json"), path("change.journal"), 0);
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::Completed);
    QCOMPARE(read("stock.csv"), change.stock);
    QCOMPARE(read("lots.json"), change.lots);
    QVERIFY(!QFile::exists(path("change.journal")));
    // Nothing left to do at the start after.
    QCOMPARE(replayStockLedgerJournal(path("stock.csv"), path("lots.json"), path("change.journal"), 0).outcome,
             ChangeReplay::Outcome::None);
}

void TestStockLedgerJournal::damagedJournalKeptAsideFilesUntouched()
{
    QVERIFY(write("stock.csv", "0,2500,g,0,0,\n"));
    QVERIFY(write("lots.json", "{}"));
    // The text breaks off inside a key, as after a partial write.
    QVERIFY(write("change.journal", "{\"schemaVersion\":1,\"sto"));
    const ChangeReplay replay =
        replayStockLedgerJournal(path("stock.csv"), path("lots.json"), path("change.journal"), 0);
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::Damaged);
    QCOMPARE(read("stock.csv"), QByteArray("0,2500,g,0,0,\n"));
    QCOMPARE(read("lots.json"), QByteArray("{}"));
    // The damaged journal must leave its usual name but keep its bytes, which are read back below
    // from the path that the replay reports.
    QVERIFY(!QFile::exists(path("change.journal")));
    QFile kept(replay.keptPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("{\"schemaVersion\":1,\"sto"));
}

QTEST_GUILESS_MAIN(TestStockLedgerJournal)
#include "TestStockLedgerJournal.moc"
