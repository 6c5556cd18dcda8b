/*
 * Drives changes that span several files through a journal and checks what a replay makes of the
 * state on disk. A test either plants a journal or rollback folder by hand, or calls
 * writeJournaledChange() with a beforeWrite hook that refuses one target, which leaves the change
 * half done. Most tests then call replayChangeJournal(), as the next start of the program would,
 * and check its outcome: damaged, rolled back, none or completed. The last test needs no replay,
 * because there the failed write has to undo itself. All files lie below a temporary folder that
 * is renewed for each test.
 */
#include "platform/ChangeJournal.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

class TestChangeJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void hostileJournalRefused_data();
    void hostileJournalRefused();
    void damagedJournalRolledBack();
    void rollbackWithoutJournalRemoved();
    void laterSaveNotUndoneByOwedFiles();
    void failedWritePutBackOnAFullDisk();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QByteArray read(const QString &name) const;
    bool write(const QString &name, const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row. Assigning the new folder
// destroys the previous QTemporaryDir, which removes its files, so no journal or rollback leaks
// into the next case.
void TestChangeJournal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison
// tells a missing file from an empty one.
QByteArray TestChangeJournal::read(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes straight to the file, past the journal, and replaces what was there. Tests use it to set
// up files and to play a save that the journal knows nothing about.
bool TestChangeJournal::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void TestChangeJournal::hostileJournalRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The path is pasted into the JSON as it is, so a caller has to escape it for JSON first.
    const auto journal = [](const QByteArray &path) {
        return R"({"schemaVersion":2,"action":"restore","files":[{"path":")" + path + R"(","content":"eA=="}]})";
    };
    QTest::addRow("above the folder") << journal("../outside.json");
    // The first ".." only cancels "a", which leaves "../outside.json". Looking for ".." at the
    // start alone would miss it.
    QTest::addRow("above after a folder") << journal("a/../../outside.json");
    QTest::addRow("absolute") << journal("/tmp/outside.json");
    // There is no slash here, yet on Windows this names a file relative to the current folder of
    // drive C. The row runs on every platform, so the refusal must not depend on the system.
    QTest::addRow("drive letter") << journal("C:outside.json");
    // Four backslashes in the C++ literal are two in the JSON and one in the parsed path:
    // "..\outside.json".
    QTest::addRow("backslash") << journal("..\\\\outside.json");
    // This path does not leave the folder, but it names no file in it either.
    QTest::addRow("the folder itself") << journal(".");
    QTest::addRow("one file twice")
        << QByteArray(R"({"schemaVersion":2,"action":"restore","files":[{"path":"a.json","content":"eA=="},)"
                      R"({"path":"a.json","content":"eQ=="}]})");
    QTest::addRow("content not base64")
        << QByteArray(R"({"schemaVersion":2,"action":"restore","files":[{"path":"a.json","content":"!!"}]})");
    // This row and the next have an empty file list, so the refusal can only come from the missing
    // action or the schema number.
    QTest::addRow("no action") << QByteArray(R"({"schemaVersion":2,"files":[]})");
    QTest::addRow("older schema") << QByteArray(R"({"schemaVersion":1,"action":"restore","files":[]})");
}

void TestChangeJournal::hostileJournalRefused()
{
    // A journal is read from the disk: what it names is written only inside the folder.
    QFETCH(QByteArray, bytes);
    // The data folder is one level below the temporary folder, so a write to "../outside.json"
    // would land where the test can look for it.
    const QString folder = path(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(write(QStringLiteral("data/change.journal"), bytes));
    // Filled beforehand to show that a refused parse leaves the caller's object alone.
    JournaledChange untouched{QStringLiteral("kept"), QString(), {}};
    QCOMPARE(parseChangeJournal(bytes, &untouched).code, QStringLiteral("journal_damaged"));
    QCOMPARE(untouched.action, QStringLiteral("kept"));
    const ChangeReplay replay = replayChangeJournal(folder, path(QStringLiteral("data/change.journal")));
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::Damaged);
    QVERIFY(!QFile::exists(path(QStringLiteral("outside.json"))));
    // Two rows name a.json, one with two contents and one with bad content. A journal is refused
    // as a whole, so not even a valid first entry may be written.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("a.json")}, QDir::Files), QStringList());
}

void TestChangeJournal::damagedJournalRolledBack()
{
    // The second file cannot be written: the change waits in its journal, its rollback beside it.
    const QString folder = m_dir->path();
    QVERIFY(write(QStringLiteral("stock.csv"), "0,2500,g,0,0,\n"));
    // The order of the files matters: stock.csv is written first, then batches.json is refused. No
    // batches.json exists beforehand, so after the rollback there must be none.
    const JournaledChange change{QStringLiteral("batch_commit"),
                                 QStringLiteral("B1767225600"),
                                 {{QStringLiteral("stock.csv"), "0,2100,g,0,0,\n", 0},
                                  {QStringLiteral("batches.json"), R"({"batches":[{"batchId":"B1767225600"}]})", 0}}};
    JournaledWriteOptions options;
    // The rollback is kept but rollBackOnFailure is not set, so the failed call leaves stock.csv
    // changed and the undoing is left to the replay.
    options.keepRollback = true;
    options.beforeWrite = [](const QString &target) {
        return target.endsWith(QLatin1String("batches.json"))
                   ? OperationStatus::failure(QStringLiteral("disk_full"), QStringLiteral("Disk full."))
                   : OperationStatus::success();
    };
    const JournaledWriteResult written = writeJournaledChange(folder, path(QStringLiteral("change.journal")), change, options);
    QCOMPARE(written.status.code, QStringLiteral("disk_full"));
    // The first file already has its new value, 2100 instead of 2500, which gives the replay
    // something to take back.
    QCOMPARE(read(QStringLiteral("stock.csv")), QByteArray("0,2100,g,0,0,\n"));

    // Something else cut the journal: the start cannot finish the batch, so it takes the files back.
    QFile journal(path(QStringLiteral("change.journal")));
    QVERIFY(journal.open(QIODevice::ReadWrite));
    // Half of a JSON text lacks its closing brackets and cannot be parsed, yet the replay must
    // still report the action and subject.
    QVERIFY(journal.resize(journal.size() / 2));
    // Closed before the replay, which has to take the journal away from its path; an open handle
    // can block that on Windows.
    journal.close();
    const ChangeReplay replay = replayChangeJournal(folder, path(QStringLiteral("change.journal")));
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::RolledBack);
    QCOMPARE(replay.action, QStringLiteral("batch_commit"));
    QCOMPARE(replay.subject, QStringLiteral("B1767225600"));
    QCOMPARE(read(QStringLiteral("stock.csv")), QByteArray("0,2500,g,0,0,\n"));
    QVERIFY(!QFile::exists(path(QStringLiteral("batches.json"))));
    QVERIFY(QFile::exists(replay.keptPath));
    QVERIFY(!QFile::exists(path(QStringLiteral("change.journal"))));
    QVERIFY(!QFile::exists(changeRollbackFolder(path(QStringLiteral("change.journal")))));
}

void TestChangeJournal::rollbackWithoutJournalRemoved()
{
    // Stopped while the rollback was being taken: no file was touched, nothing is put back.
    const QString rollback = changeRollbackFolder(path(QStringLiteral("change.journal")));
    QVERIFY(QDir().mkpath(rollback));
    // Written twice so that the two versions differ: the leftover copy holds 2100 and the live
    // file 2500. If the replay put the copy back, the last read would show 2100.
    QVERIFY(write(QStringLiteral("stock.csv"), "0,2100,g,0,0,\n"));
    QVERIFY(QFile::copy(path(QStringLiteral("stock.csv")), rollback + QStringLiteral("/0")));
    QVERIFY(write(QStringLiteral("stock.csv"), "0,2500,g,0,0,\n"));
    const ChangeReplay replay = replayChangeJournal(m_dir->path(), path(QStringLiteral("change.journal")));
    // Without a journal there is nothing to replay, but the leftover folder must still be removed.
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::None);
    QCOMPARE(read(QStringLiteral("stock.csv")), QByteArray("0,2500,g,0,0,\n"));
    QVERIFY(!QFile::exists(rollback));
}

void TestChangeJournal::laterSaveNotUndoneByOwedFiles()
{
    // The log's write fails; the stock lands. A later save of the stock must survive the next start.
    const QString folder = m_dir->path();
    // The stock comes first so that it lands before the log is refused. The log is then the only
    // file still owed.
    const JournaledChange change{QStringLiteral("batch_commit"),
                                 QStringLiteral("B1"),
                                 {{QStringLiteral("stock.csv"), "0,2100,g,0,0,\n", 0},
                                  {QStringLiteral("production_log.json"), "[{\"batchId\":\"B1\"}]", 0}}};
    JournaledWriteOptions options;
    options.beforeWrite = [](const QString &target) {
        return target.endsWith(QLatin1String("production_log.json"))
                   ? OperationStatus::failure(QStringLiteral("disk_full"), QStringLiteral("Disk full."))
                   : OperationStatus::success();
    };
    QVERIFY(!writeJournaledChange(folder, path(QStringLiteral("change.journal")), change, options).status.ok);
    // Plays a save made between the failure and the next start, taking the stock from 2100 to
    // 1700.
    QVERIFY(write(QStringLiteral("stock.csv"), "0,1700,g,0,0,\n"));

    const ChangeReplay replay = replayChangeJournal(folder, path(QStringLiteral("change.journal")));
    QCOMPARE(replay.outcome, ChangeReplay::Outcome::Completed);
    QCOMPARE(replay.subject, QStringLiteral("B1"));
    QCOMPARE(read(QStringLiteral("production_log.json")), QByteArray("[{\"batchId\":\"B1\"}]"));
    // Replaying both entries would bring back 2100 and lose the later save. Only the owed log may
    // be written.
    QCOMPARE(read(QStringLiteral("stock.csv")), QByteArray("0,1700,g,0,0,\n"));
}

void TestChangeJournal::failedWritePutBackOnAFullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("the full disk is simulated with a file size limit");
#else
    // A restore of three files: the first lands, then the disk is full. Putting the first back
    // must not need the room that is not there, and every file reads as before.
    const QString folder = m_dir->path();
    const QMap<QString, QByteArray> before{{QStringLiteral("a.json"), "{\"a\":1}"},
                                           {QStringLiteral("b.csv"), "0,2500,g,0,0,\n"},
                                           {QStringLiteral("c.json"), "{\"c\":1}"}};
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY(write(it.key(), it.value()));
    const JournaledChange change{QStringLiteral("restore"),
                                 QStringLiteral("old.zip"),
                                 {{QStringLiteral("a.json"), "{\"a\":2,\"restored\":true}", 0},
                                  {QStringLiteral("b.csv"), "0,9100,g,0,0,\n", 0},
                                  {QStringLiteral("c.json"), "{\"c\":2,\"restored\":true}", 0}}};
    // Declared outside the hook, which captures it by reference, so the limit stays in force after
    // the hook returns and while the first file is put back.
    std::unique_ptr<TestSupport::FileSizeLimit> diskFull;
    JournaledWriteOptions options;
    options.keepRollback = true;
    // The call has to undo its own writes before it returns, unlike in the tests above.
    options.rollBackOnFailure = true;
    options.beforeWrite = [&diskFull](const QString &target) {
        if (!target.endsWith(QLatin1String("b.csv")))
            return OperationStatus::success();
        // From here on no file may grow: what a full disk does to every write after.
        diskFull = std::make_unique<TestSupport::FileSizeLimit>(0);
        return OperationStatus::failure(QStringLiteral("file_write_incomplete"), qt_error_string(ENOSPC));
    };
    const JournaledWriteResult written = writeJournaledChange(folder, path(QStringLiteral("change.journal")), change, options);
    // Read before the reset, which clears the pointer. It is also false when the hook never
    // reached b.csv.
    const bool limited = diskFull && diskFull->active();
    // Lifted before anything is reported, since test output sent to a file would hit the limit
    // too.
    diskFull.reset();
    if (!limited)
        QSKIP("the file size limit could not be set");
    QVERIFY(!written.status.ok);
    QVERIFY2(written.rolledBack, qPrintable(written.notRolledBack.join(',')));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(read(it.key()), it.value());
    // With the journal and its rollback both gone, the next start finds nothing to replay or take
    // back.
    QVERIFY(!QFile::exists(path(QStringLiteral("change.journal"))));
    QVERIFY(!QFile::exists(changeRollbackFolder(path(QStringLiteral("change.journal")))));
#endif
}

QTEST_GUILESS_MAIN(TestChangeJournal)
#include "TestChangeJournal.moc"
