/*
 * Drives the recovery of a damaged data file from end to end, first with a small JSON loader and
 * then with the batch history built on the same mechanism. Each test gets a fresh temporary folder
 * and a manual clock, puts a damaged file and perhaps a rolling copy in place, and runs a load
 * that stands for one program start. The result is checked together with what is left on disk: the
 * data file, the ".corrupted" file, the copies and the marker of a notice not yet shown. A notice
 * stays pending across loads until acknowledgeDataFileNotice() is called, so tests that simulate
 * several starts depend on where that call stands.
 */
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "storage/BatchHistoryFile.h"
#include "platform/DataFileRecovery.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces the whole content; the file is closed when the function returns, so the code under test
// sees every byte. A failed check marks the test as failed but returns only from this helper, and
// the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, the same as an empty file. Comparing with
// non-empty bytes therefore also proves that the file is there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataFileRecovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outcomes_data();
    void outcomes();
    void damagedFileIsSetAsideOnce();
    void pendingNoticeSurvivesUntilAcknowledged_data();
    void pendingNoticeSurvivesUntilAcknowledged();
    void setAsideNameAvoidsEarlierQuarantine();
    void markerNamingNoNoticeIsDropped_data();
    void markerNamingNoNoticeIsDropped();
    void fileThatCannotBeSetAsideBlocksWrites();
    void batchHistoryRestoredWithNotice();
    void batchHistorySaveTakesRollingCopy();
    void batchHistorySaveFailureIsReported();

private:
    /** Reads `path` as a JSON object with an "n" number; fails on anything else. */
    OperationStatus loadNumber(const QString &path, int &out);
    /** Writes `content` to the data file and takes a rolling copy of it one second later. */
    void makeRollingCopy(const QString &path, const QByteArray &content);

    // Owned by the running test: created in init(), deleted with its contents in cleanup().
    QTemporaryDir *m_dir = nullptr;
    // Reset by assignment before each test, so its address stays the one handed to
    // Clock::setInstance().
    ManualClock m_clock;
};

void TestDataFileRecovery::initTestCase()
{
    // Keeps standard locations away from the user's real application data for the whole run.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestDataFileRecovery"));
}

void TestDataFileRecovery::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Every test starts from the same moment, which is what lets a test state the exact time of a
    // copy.
    m_clock = ManualClock();
    Clock::setInstance(&m_clock);
}

void TestDataFileRecovery::cleanup()
{
    // The clock is taken out of use first, so that nothing asks for the test's time once its
    // folder is gone.
    Clock::setInstance(nullptr);
    delete m_dir;
    m_dir = nullptr;
}

// `out` is written only on success. The tests start it at -1 and can tell from that value whether
// any load got through. Text that is cut off and a top-level array both fail the isObject() check.
OperationStatus TestDataFileRecovery::loadNumber(const QString &path, int &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OperationStatus::failure(QStringLiteral("unreadable"), QStringLiteral("cannot open"));
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return OperationStatus::failure(QStringLiteral("invalid"), QStringLiteral("not an object"));
    out = doc.object().value(QLatin1String("n")).toInt();
    return OperationStatus::success();
}

// Leaves `content` in the data file as well, so a test that wants a damaged file must write it
// after this call. The clock moves before the copy is taken, which dates the copy one second after
// the clock's start.
void TestDataFileRecovery::makeRollingCopy(const QString &path, const QByteArray &content)
{
    writeFile(path, content);
    m_clock.advanceMs(1000);
    AppDataPaths::rotateBackup(path, AppDataPaths::rollingCopiesKept);
}

// A value of -1 means that no load succeeded, and outcomes() derives the expected status from it.
// The outcomes travel as int, so the enum needs no metatype.
void TestDataFileRecovery::outcomes_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("backup"); // empty: no rolling copy
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("damagedKeptAside");

    QTest::addRow("healthy file") << QByteArray(R"({"n":1})") << QByteArray(R"({"n":0})")
                                  << int(DataFileRecoveryOutcome::Loaded) << 1 << false;
    // The current text breaks off after the colon and does not parse, so the 7 can only come from
    // the copy.
    QTest::addRow("damaged, good backup") << QByteArray("{\"n\":") << QByteArray(R"({"n":7})")
                                          << int(DataFileRecoveryOutcome::RestoredFromBackup) << 7 << true;
    // The copy "[1]" is valid JSON but no object, so it fails the same loader that refused the
    // current file.
    QTest::addRow("damaged, damaged backup") << QByteArray("garbage") << QByteArray("[1]")
                                             << int(DataFileRecoveryOutcome::BackupUnreadable) << -1 << true;
    // The backup is a single space because an empty array would mean that no copy is made at all.
    // The current file has no bytes and counts as damaged too.
    QTest::addRow("damaged, empty backup") << QByteArray("") << QByteArray(" ")
                                           << int(DataFileRecoveryOutcome::BackupUnreadable) << -1 << true;
    QTest::addRow("damaged, no backup") << QByteArray("[]") << QByteArray()
                                        << int(DataFileRecoveryOutcome::SetAsideWithoutBackup) << -1 << true;
}

void TestDataFileRecovery::outcomes()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, backup);
    QFETCH(int, outcome);
    QFETCH(int, value);
    QFETCH(bool, damagedKeptAside);

    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    // The copy must be made first, since it passes through the data file itself; the next write
    // then puts the current content over it.
    if (!backup.isEmpty())
        makeRollingCopy(path, backup);
    writeFile(path, current);

    // The lambda writes to this variable on every attempt that succeeds, so after a restore it
    // holds the number from the copy.
    int n = -1;
    const DataFileRecoveryResult result =
        loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), [&] { return loadNumber(path, n); });
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(n, value);
    QCOMPARE(result.status.ok, value >= 0);
    QCOMPARE(result.needsNotice(), outcome != int(DataFileRecoveryOutcome::Loaded));
    // Writes stay allowed even where nothing could be restored, because the damaged bytes have
    // already been kept under another name.
    QVERIFY(!result.writesBlocked());

    // The pattern leaves room between the file name and the ending, so a set-aside file with an
    // altered name would be found as well.
    const QStringList kept = QDir(m_dir->path()).entryList({QStringLiteral("data.json*.corrupted")}, QDir::Files);
    QCOMPARE(!kept.isEmpty(), damagedKeptAside);
    // The kept file must hold the damaged bytes unchanged, down to the row where there are none.
    if (damagedKeptAside)
        QCOMPARE(readFile(m_dir->filePath(kept.first())), current);
    if (damagedKeptAside)
        QCOMPARE(result.setAsidePath, path + QStringLiteral(".corrupted"));
    // Without a readable copy the damaged file leaves its place: the caller goes
    // on as without a file, and its next save writes a sound one.
    const bool gone = outcome == int(DataFileRecoveryOutcome::SetAsideWithoutBackup)
                      || outcome == int(DataFileRecoveryOutcome::BackupUnreadable);
    // After a restore the path exists again, now with the content of the copy; in the healthy row
    // it was never moved.
    QCOMPARE(QFileInfo::exists(path), !gone);
    // The rolling copies are never touched by a recovery.
    QCOMPARE(AppDataPaths::rollingCopies(path).size(), backup.isEmpty() ? 0 : 1);
}

void TestDataFileRecovery::damagedFileIsSetAsideOnce()
{
    // Two starts after the file was damaged: the first moves it aside, the
    // second finds nothing damaged, shows nothing and keeps no second copy.
    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    writeFile(path, "{\"n\": 4");
    int n = -1;
    // A missing file counts as a successful load here, as on a first start. Without that the
    // second start would fail on the path the first one had emptied.
    const auto load = [&] { return QFileInfo::exists(path) ? loadNumber(path, n) : OperationStatus::success(); };
    const DataFileRecoveryResult first = loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), load);
    QCOMPARE(first.outcome, DataFileRecoveryOutcome::SetAsideWithoutBackup);
    // Unless it is acknowledged, the first notice would still be pending and the second load would
    // report it instead of Loaded.
    acknowledgeDataFileNotice(path);
    m_clock.advanceMs(5000);
    const DataFileRecoveryResult second = loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), load);
    QCOMPARE(second.outcome, DataFileRecoveryOutcome::Loaded);
    QVERIFY(!second.needsNotice());
    // One file in total shows that the second start added none, and the next check shows that its
    // bytes are those of the damaged file.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.corrupted")}, QDir::Files).size(), 1);
    QCOMPARE(readFile(first.setAsidePath), QByteArray("{\"n\": 4"));
}

void TestDataFileRecovery::pendingNoticeSurvivesUntilAcknowledged_data()
{
    QTest::addColumn<bool>("withCopy");
    QTest::addRow("restored from a copy") << true;
    QTest::addRow("moved aside without a copy") << false;
}

// Runs one recovery and then three more loads of the same path. The first two must repeat the
// notice, and the third, after the acknowledgement, must not.
void TestDataFileRecovery::pendingNoticeSurvivesUntilAcknowledged()
{
    // A start that ends after the recovery but before its notice was shown:
    // the next start still reports it, with the same outcome and kept path.
    QFETCH(bool, withCopy);
    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    if (withCopy)
        makeRollingCopy(path, R"({"n":3})");
    writeFile(path, "garbage");
    int n = -1;
    const auto load = [&] { return QFileInfo::exists(path) ? loadNumber(path, n) : OperationStatus::success(); };
    const DataFileRecoveryResult recovered = loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), load);
    QVERIFY(recovered.needsNotice());
    // The load that does the recovery reports it as its own; only those that find its marker set
    // fromEarlierStart.
    QVERIFY(!recovered.fromEarlierStart);
    QVERIFY(QFileInfo::exists(pendingDataFileNoticePath(path)));

    // Two rounds, because a single one would not show that reporting the notice leaves it pending.
    // The direct query at the end of each round must not use it up either.
    for (int start = 0; start < 2; ++start) {
        const DataFileRecoveryResult later = loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), load);
        QCOMPARE(later.outcome, recovered.outcome);
        QVERIFY(later.fromEarlierStart);
        QCOMPARE(later.setAsidePath, recovered.setAsidePath);
        QCOMPARE(pendingDataFileNotice(path).outcome, recovered.outcome);
    }

    acknowledgeDataFileNotice(path);
    QVERIFY(!QFileInfo::exists(pendingDataFileNoticePath(path)));
    const DataFileRecoveryResult shown = loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), load);
    QVERIFY(!shown.needsNotice());
    // With a copy, the restored file keeps loading as 3. Without one the path is empty, the loader
    // succeeds without reading, and the number stays at -1.
    QCOMPARE(n, withCopy ? 3 : -1);
    // The marker is never taken for a data file or a rolling copy.
    QVERIFY(AppDataPaths::rollingCopies(pendingDataFileNoticePath(path)).isEmpty());
}

// In the oversized row the filler alone is as long as the cap, so the JSON around it takes the
// marker past the limit. The `warned` column separates markers dropped with a log line from those
// dropped silently.
void TestDataFileRecovery::markerNamingNoNoticeIsDropped_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<bool>("warned");
    QTest::addRow("unknown outcome") << QByteArray(R"({"outcome":"exploded"})") << false;
    QTest::addRow("not json") << QByteArray(R"({"outcome":)") << false;
    // Complete JSON, unlike the row above; five arrays nested inside the object are what gets it
    // refused.
    QTest::addRow("nested too deep") << QByteArray(R"({"outcome":"restored","x":[[[[[]]]]]})") << true;
    // A marker holds a word and a path; one over its cap is not read at all.
    QTest::addRow("larger than the cap")
        << QByteArray(R"({"outcome":"restored","setAside":")") + QByteArray(kDataFileNoticeMarkerLimits.maxBytes, 'x')
               + QByteArray(R"("})")
        << true;
}

void TestDataFileRecovery::markerNamingNoNoticeIsDropped()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, warned);
    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    writeFile(pendingDataFileNoticePath(path), marker);
    // Has to be announced before the call. The test also fails if the warning never comes, so this
    // checks the message as well as keeping it out of the output.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("marker dropped file=.*notice-pending")));
    const DataFileRecoveryResult result = pendingDataFileNotice(path);
    QVERIFY(!result.needsNotice());
    QVERIFY(!result.fromEarlierStart);
    // The query itself removes the useless marker, so the next start does not meet it again.
    QVERIFY(!QFileInfo::exists(pendingDataFileNoticePath(path)));
}

// The plain ".corrupted" name is already taken by older damage. The new file must get another name
// with the same ending, and both contents must survive, since either may be the only trace of lost
// data.
void TestDataFileRecovery::setAsideNameAvoidsEarlierQuarantine()
{
    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    writeFile(path + QStringLiteral(".corrupted"), "older damage");
    writeFile(path, "new damage");
    int n = -1;
    const DataFileRecoveryResult result =
        loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), [&] { return loadNumber(path, n); });
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::SetAsideWithoutBackup);
    QVERIFY(result.setAsidePath != path + QStringLiteral(".corrupted"));
    QVERIFY(result.setAsidePath.endsWith(QStringLiteral(".corrupted")));
    QCOMPARE(readFile(result.setAsidePath), QByteArray("new damage"));
    QCOMPARE(readFile(path + QStringLiteral(".corrupted")), QByteArray("older damage"));
}

// Opening a folder as a file fails, so the loader reports it as unreadable. As it cannot be set
// aside either, a later save would replace something that was never kept, and the result has to
// block writes.
void TestDataFileRecovery::fileThatCannotBeSetAsideBlocksWrites()
{
    // A folder in the file's place exists, cannot be read and cannot be copied.
    const QString path = m_dir->filePath(QStringLiteral("data.json"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data.json")));
    int n = -1;
    const DataFileRecoveryResult result =
        loadDataFileWithRecovery(path, QStringLiteral("[TEST_RECOVERY]"), [&] { return loadNumber(path, n); });
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::SetAsideFailed);
    QVERIFY(result.writesBlocked());
    QVERIFY(result.needsNotice());
    QVERIFY(!result.status.ok);
}

// Checks the user's side of a recovery, title and full text, for a history with a copy and for one
// without.
void TestDataFileRecovery::batchHistoryRestoredWithNotice()
{
    const QString path = m_dir->filePath(QStringLiteral("batches.json"));
    BatchRecord good;
    good.batchId = QStringLiteral("B1");
    makeRollingCopy(path, batchHistoryJson({good}));
    // The array is never closed, so the history does not parse and the copy with B1 has to take
    // its place.
    writeFile(path, "{\"batches\": [");

    // The copy was taken at 12:00:01 UTC on 1 January 2026 (the clock's start, one second on).
    const QString saved =
        QLocale().toString(QDateTime(QDate(2026, 1, 1), QTime(12, 0, 1), Qt::UTC).toLocalTime(), QLocale::ShortFormat);
    // The date goes through local time and the default locale's short format, so the expected text
    // fits whatever zone and language the machine uses.
    const QString notice = QStringLiteral("Batch history was corrupted.\nLatest backup restored.\n\n"
                                          "The damaged file was kept as \"%1.corrupted\".\n\n"
                                          "The copy put in its place was saved on %2.")
                               .arg(path, saved);
    QList<BatchRecord> records;
    const DataFileRecoveryResult result = loadBatchHistoryWithRecovery(path, records);
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::RestoredFromBackup);
    QCOMPARE(result.title, QStringLiteral("Batch history recovered"));
    QCOMPARE(result.message, notice);
    // A start that ended before the notice shows the same notice, the copy's date included.
    QList<BatchRecord> reread;
    // The history on disk is sound by now, so this message can only come from the pending notice.
    QCOMPARE(loadBatchHistoryWithRecovery(path, reread).message, notice);
    acknowledgeDataFileNotice(path);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).batchId, QStringLiteral("B1"));

    // Without a copy the damaged file is kept, the list untouched, the user told.
    const QString other = m_dir->filePath(QStringLiteral("sub/batches.json"));
    // Copies lie in a "backup" folder next to the data file, so a history in its own subfolder
    // does not find the copy made for the first one.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    writeFile(other, "not json");
    // Two default records, so that a load that cleared or replaced the list would show in its
    // size.
    QList<BatchRecord> untouched{BatchRecord(), BatchRecord()};
    const DataFileRecoveryResult lost = loadBatchHistoryWithRecovery(other, untouched);
    QCOMPARE(lost.outcome, DataFileRecoveryOutcome::SetAsideWithoutBackup);
    QCOMPARE(untouched.size(), 2);
    QVERIFY(lost.message.contains(other + QStringLiteral(".corrupted")));
    QVERIFY(!QFileInfo::exists(other));
    // A missing history still reports the notice of an earlier start until it was shown.
    QList<BatchRecord> again;
    QCOMPARE(loadBatchHistoryWithRecovery(other, again).message, lost.message);
    acknowledgeDataFileNotice(other);
    // Once acknowledged, a missing history is an ordinary start and no reason for a notice.
    QVERIFY(!loadBatchHistoryWithRecovery(other, again).needsNotice());
}

// Saves one record and then two, and expects a copy from each save, the first included.
void TestDataFileRecovery::batchHistorySaveTakesRollingCopy()
{
    const QString path = m_dir->filePath(QStringLiteral("batches.json"));
    BatchRecord first;
    first.batchId = QStringLiteral("B1");
    QVERIFY(saveBatchHistoryJson(path, {first}).ok);
    // Sets the two saves one second apart, which gives their copies different times.
    m_clock.advanceMs(1000);
    BatchRecord second;
    second.batchId = QStringLiteral("B2");
    QVERIFY(saveBatchHistoryJson(path, {first, second}).ok);

    const QStringList copies =
        QDir(m_dir->filePath(QStringLiteral("backup"))).entryList({QStringLiteral("batches_*.json")}, QDir::Files);
    QCOMPARE(copies.size(), 2);
    // The newest copy holds what was saved last, so a restore loses no save.
    QList<BatchRecord> fromCopy;
    // The list of copies starts with the newest, so its first entry must hold both records and not
    // just B1.
    QVERIFY(loadBatchHistoryJson(AppDataPaths::rollingCopies(path).first(), fromCopy).ok);
    QCOMPARE(fromCopy.size(), 2);
    QList<BatchRecord> current;
    QVERIFY(loadBatchHistoryJson(path, current).ok);
    QCOMPARE(current.size(), 2);
}

// "plain" is a regular file, so no file can be created beneath it, whatever rights the user has.
// The save has to return a failure with a message.
void TestDataFileRecovery::batchHistorySaveFailureIsReported()
{
    writeFile(m_dir->filePath(QStringLiteral("plain")), "x");
    const OperationStatus status =
        saveBatchHistoryJson(m_dir->filePath(QStringLiteral("plain/batches.json")), {BatchRecord()});
    QVERIFY(!status.ok);
    QVERIFY(!status.message.isEmpty());
}

// Runs with a core application only, so no display is needed. The generated moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDataFileRecovery)
#include "TestDataFileRecovery.moc"
