/*
 * Runs the atomic writer and the atomic copier on real files in temporary folders and checks what
 * is on disk afterwards, on success and on failure. Each case makes its own folder, so no file
 * carries over from one case to the next. The manual clock is shared by the whole run: it is
 * installed before the first test and moves when a test advances it. The rolling copy tests depend
 * on that, because the time between two saves decides whether they get separate copies.
 */
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
using TestSupport::FileSizeLimit;
using TestSupport::readFile;
using TestSupport::writeFile;
#endif

class TestAtomicFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Paths that QStandardPaths hands out now point to test locations, away from the user's
        // real data.
        QStandardPaths::setTestModeEnabled(true);
        // The clock handed over is a member of this object, so cleanupTestCase() sets the instance
        // back to null while that member is still alive.
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void writesAndReplacesContent_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("new file") << false << QByteArray("{\"a\":1}");
        QTest::addRow("replaces old file") << true << QByteArray("new content");
        // An old file exists in this row, so the empty write has to replace it and cannot pass by
        // doing nothing.
        QTest::addRow("empty content gives empty file") << true << QByteArray();
    }
    void writesAndReplacesContent()
    {
        QFETCH(bool, existing);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.json"));
        // The old content has 43 bytes and "new content" has 11. A write over the old bytes
        // without cutting the file would leave a tail of 32 bytes and fail the comparison below.
        if (existing)
            QVERIFY(writeFile(path, "old content that is longer than the new one"));

        const OperationStatus status = writeFileAtomically(path, content);
        QVERIFY2(status.ok, qPrintable(status.message));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(readFile(path), content);
        // The exact list also catches a temporary file left behind under a visible name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.json")});
    }

    void openFailureIsReported()
    {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("plain.txt"));
        QVERIFY(writeFile(notAFolder, "I am a file"));

        // A regular file stands where the parent folder should be, so the open fails whatever
        // rights the user has. A read-only folder would not stop root.
        const OperationStatus status =
            writeFileAtomically(notAFolder + QStringLiteral("/data.json"), "x");
        QVERIFY(!status.ok);
        QCOMPARE(status.code, QStringLiteral("file_open_failed"));
        QVERIFY(!status.message.isEmpty());
        QCOMPARE(readFile(notAFolder), QByteArray("I am a file"));
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<int>("payloadBytes");
        QTest::addColumn<int>("limitBytes");
        // 262144 bytes against a limit of 4096: the write hits the limit long before its end.
        QTest::addRow("larger than the write buffer") << 256 * 1024 << 4096;
        // A payload that fits the device's write buffer reaches the disk only
        // when the file is committed; that late failure must not count as saved.
        QTest::addRow("smaller than the write buffer") << 600 << 16;
    }

    void failedWriteKeepsOldFile()
    {
#ifdef Q_OS_UNIX
        QFETCH(int, payloadBytes);
        QFETCH(int, limitBytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recipes.json"));
        const QByteArray old("{\"schemaVersion\":1}");
        // Written before the limit is in force: these 19 bytes would not fit under the 16 of the
        // second row.
        QVERIFY(writeFile(path, old));
        const QByteArray big(payloadBytes, 'x');

        OperationStatus status;
        {
            // The limit object lives only in this block, so it is gone before the checks read
            // files and report results. The status is declared outside to outlive it.
            FileSizeLimit limit(limitBytes);
            if (!limit.active())
                QSKIP("cannot lower the file size limit here");
            status = writeFileAtomically(path, big, AppDataPaths::rollingCopiesKept);
        }
        QVERIFY(!status.ok);
        // The failure may show while writing or only at the commit, depending on buffering, so
        // either code is accepted.
        QVERIFY2(status.code == QLatin1String("file_write_incomplete")
                     || status.code == QLatin1String("file_commit_failed"),
                 qPrintable(status.code));
        QVERIFY(!status.message.isEmpty());
        QCOMPARE(readFile(path), old);
        // No half-written temporary file is left beside the data file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("recipes.json")});
        // A failed save takes no copy, so it pushes no good copy out of the rotation.
        QVERIFY(AppDataPaths::rollingCopies(path).isEmpty());
#else
        QSKIP("needs a Unix file size limit");
#endif
    }

    void newestRollingCopyEqualsTheFileAfterEachSave_data()
    {
        QTest::addColumn<int>("gapMs"); // between saves
        QTest::addRow("saves seconds apart") << 1000;
        QTest::addRow("saves within one second") << 300;
    }

    void newestRollingCopyEqualsTheFileAfterEachSave()
    {
        QFETCH(int, gapMs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("batches.json"));
        const QList<QByteArray> contents = {"first", "second", "third"};
        for (const QByteArray &content : contents) {
            // The first save of a file also writes its first copy.
            QVERIFY(writeFileAtomically(path, content, AppDataPaths::rollingCopiesKept).ok);
            // The list is expected newest first: index 0 must hold the save just made.
            const QStringList copies = AppDataPaths::rollingCopies(path);
            QVERIFY(!copies.isEmpty());
            QCOMPARE(readFile(copies.first()), content);
            QCOMPARE(readFile(path), content);
            m_clock.advanceMs(gapMs);
        }
        const QStringList copies = AppDataPaths::rollingCopies(path);
        // Saves 1000 ms apart get a copy each, three in all. Saves 300 ms apart span 600 ms and
        // share one copy, which the loop has already checked to hold the latest content.
        QCOMPARE(copies.size(), gapMs >= 1000 ? 3 : 1);
        if (gapMs >= 1000) {
            QCOMPARE(readFile(copies.at(1)), QByteArray("second"));
            QCOMPARE(readFile(copies.at(2)), QByteArray("first"));
        }
    }

    void rollingCopiesKeepTheTenNewestSaves()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recipes.json"));
        for (int i = 1; i <= 12; ++i) {
            QVERIFY(writeFileAtomically(path, QByteArray::number(i), AppDataPaths::rollingCopiesKept).ok);
            // A full second between saves gives each its own copy; with a shorter gap they could
            // share one and the count below would not be reached.
            m_clock.advanceMs(1000);
        }
        const QStringList copies = AppDataPaths::rollingCopies(path);
        QCOMPARE(copies.size(), AppDataPaths::rollingCopiesKept);
        QCOMPARE(readFile(copies.first()), QByteArray("12"));
        // Of the saves 1 to 12 the copies of 1 and 2 are dropped, so the oldest left is 3. That
        // number holds for a limit of ten and has to change with it.
        QCOMPARE(readFile(copies.last()), QByteArray("3"));
    }

    void writeWithoutRollingCopiesMakesNoBackupFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        QVERIFY(writeFile(path, "old"));
        // Without the third argument no copies are asked for.
        QVERIFY(writeFileAtomically(path, "new").ok);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("backup"))));
    }

    void copyFileAtomically_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QString>("code");
        QTest::addRow("copy to new target") << true << false << QString();
        QTest::addRow("copy over old target") << true << true << QString();
        // An empty code stands for success, and the test derives the expected ok flag from it.
        QTest::addRow("missing source keeps target") << false << true << QStringLiteral("source_unreadable");
    }
    void copyFileAtomically()
    {
        QFETCH(bool, sourceExists);
        QFETCH(bool, targetExists);
        QFETCH(QString, code);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        const QString target = dir.filePath(QStringLiteral("target.bin"));
        QByteArray payload;
        // The pattern repeats every 251 bytes, which does not line up with power-of-two blocks:
        // the byte at offset 4096 is 80, not 0. A block that is lost, repeated or swapped
        // therefore changes the content. Zero bytes and values above 127 are covered too.
        for (int i = 0; i < 300000; ++i)
            payload.append(char(i % 251));
        if (sourceExists)
            QVERIFY(writeFile(source, payload));
        if (targetExists)
            QVERIFY(writeFile(target, "old target"));

        // The leading :: is needed because this slot has the same name and would otherwise hide
        // the free function.
        const OperationStatus status = ::copyFileAtomically(source, target);
        QCOMPARE(status.code, code);
        QCOMPARE(status.ok, code.isEmpty());
        QCOMPARE(readFile(target), status.ok ? payload : QByteArray("old target"));
        if (sourceExists)
            QCOMPARE(readFile(source), payload);
    }

private:
    // Not reset between tests, so a test may rely on the time between its own saves but not on the
    // time it starts at.
    ManualClock m_clock;
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "TestAtomicFileWriter.moc"
