/*
 * Tests the audit records that environment switches turn on: startup stages, GUI freeze scopes,
 * the watchdog for a blocked event loop, and the file writer beneath them. Each test points TMPDIR
 * at its own folder, sets a switch, calls applyDiagnosticSwitches(), and then reads the JSON lines
 * back from that folder and from a captured log. Record times come from a manual clock, while the
 * watchdog tests really block the thread. The thread taken to be the GUI thread is remembered for
 * the whole process, so the first test depends on running before the others.
 */
#include "platform/AuditFile.h"
#include "platform/AuditThreadDepth.h"
#include "platform/DiagnosticSwitches.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/GuiFreezeWatchdog.h"
#include "platform/StartupRecipesAudit.h"
#include "platform/Clock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the messages captured since the last init(), so an empty list means that the test has
// logged nothing in the audit's category.
QStringList g_logLines;
QtMessageHandler g_previousHandler = nullptr;

// Keeps messages of one category and passes the rest to the handler that was there before, so that
// Qt Test still sees its own warnings. The comparison also copes with a category that is null.
void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qvn.platform") == 0)
        g_logLines << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A missing file gives an empty list. A line that is not a JSON object still counts, as an empty
// object, so the size checks notice broken lines too; the empty piece after the last newline is
// skipped.
QList<QJsonObject> readJsonLines(const QString &path)
{
    QList<QJsonObject> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            records << QJsonDocument::fromJson(line).object();
    }
    return records;
}

// Changing a variable has no effect by itself: the tests call applyDiagnosticSwitches() after each
// change.
const char *const kStartupSwitch = "QVN_AUDIT_STARTUP_RECIPES";
const char *const kFreezeSwitch = "QVN_AUDIT_GUI_FREEZE";

} // namespace

/**
 * Holds the loop on every event of its type until `released` says so: a window's long
 * first paint or layout pass, as long as it takes the watchdog to see it.
 */
class HeldByEvent : public QObject
{
    Q_OBJECT
public:
    HeldByEvent(QEvent::Type type, std::function<bool()> released) : m_type(type), m_released(std::move(released)) {}
    // Sleeps without processing events, so the thread's whole loop stands still while this runs.
    // Events of other types take their normal way.
    bool event(QEvent *event) override
    {
        if (event->type() != m_type)
            return QObject::event(event);
        // Ten seconds end a hold nothing releases; the test then fails on the record it lacks.
        const QDeadlineTimer bound(10000);
        while (!m_released() && !bound.hasExpired())
            QThread::msleep(2);
        return true;
    }

private:
    QEvent::Type m_type;
    // Asked about every 2 ms on the blocked thread itself, so it must not wait for anything the
    // event loop would have to deliver.
    std::function<bool()> m_released;
};

class TestDiagnosticAudit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Null if the variable was not set, which restoreTmpDir() tells apart from an empty value.
        m_originalTmp = qgetenv("TMPDIR");
        g_previousHandler = qInstallMessageHandler(captureMessages);
        // The odd 125 ms show that records keep milliseconds: the time must come out as
        // 08:15:30.125Z.
        m_clock.setUtcBase(QDateTime(QDate(2026, 3, 1), QTime(8, 15, 30, 125), Qt::UTC));
        Clock::setInstance(&m_clock);
    }

    void cleanupTestCase()
    {
        // The clock is a member of this object, so it is uninstalled before the object goes away.
        Clock::setInstance(nullptr);
        qInstallMessageHandler(g_previousHandler);
        restoreTmpDir();
    }

    void init()
    {
        // Each test's temporary folder lives in the real one, not in the last test's.
        restoreTmpDir();
        m_tmp.reset(new QTemporaryDir);
        QVERIFY(m_tmp->isValid());
        // Audit files go to the temporary folder, so this gives each test files of its own that
        // start out missing.
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
        qunsetenv(kStartupSwitch);
        qunsetenv(kFreezeSwitch);
        // Takes over the two removals above; without it a switch from the previous test would stay
        // on.
        applyDiagnosticSwitches();
        g_logLines.clear();
    }

    // Must run before anything else latches the GUI thread id.
    void freezeScopeWhileOffLatchesNothing()
    {
        // With the switch off, a scope on a worker must leave no trace, not even in memory. Had it
        // stored its thread as the GUI thread, the main thread's record below would say it is not
        // the GUI thread.
        QThread *worker = QThread::create([] {
            GuiFreezeAuditScope scope(QStringLiteral("Worker.run"), {{"n", 1}});
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(!QFile::exists(freezePath()));
        QVERIFY(g_logLines.isEmpty());

        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        {
            // The inner block ends the scope before the file is read, since the second record is
            // written when the scope is destroyed.
            GuiFreezeAuditScope scope(QStringLiteral("Gui.run"));
        }
        const QList<QJsonObject> records = readJsonLines(freezePath());
        QCOMPARE(records.size(), 2);
        QVERIFY2(records.at(0).value("isGuiThread").toBool(),
                 "the worker's scope latched the GUI thread id although the switch was off");
    }

    void startupRecord_data()
    {
        QTest::addColumn<bool>("switchSet");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addRow("off writes nothing") << false << "T1_loadRecipes_end" << QJsonObject{{"count", 3}};
        QTest::addRow("on, no fields") << true << "loadRecipes_begin" << QJsonObject{};
        QTest::addRow("on, caller fields kept") << true << "T1_loadRecipes_end"
                                                << QJsonObject{{"count", 3}, {"path", "r.json"}};
        // The caller's "stale" must give way to the stage passed as an argument.
        QTest::addRow("on, stage overrides a stage field")
            << true << "T5_updateInsights_end" << QJsonObject{{"stage", "stale"}};
    }

    void startupRecord()
    {
        QFETCH(bool, switchSet);
        QFETCH(QString, stage);
        QFETCH(QJsonObject, fields);
        if (switchSet) {
            // An empty value turns the switch on just as "1" does in other tests: being set is
            // what counts.
            qputenv(kStartupSwitch, "");
            applyDiagnosticSwitches();
        }
        QCOMPARE(StartupRecipesAudit::isEnabled(), switchSet);

        StartupRecipesAudit::write(stage, fields);

        const QString path = m_tmp->filePath("qvn_startup_recipes_audit.jsonl");
        if (!switchSet) {
            QVERIFY(!QFile::exists(path));
            QVERIFY(g_logLines.isEmpty());
            return;
        }
        const QList<QJsonObject> records = readJsonLines(path);
        QCOMPARE(records.size(), 1);
        // insert() replaces a key that is already there, so the expected object follows the same
        // precedence as the audit: stage and time win over the caller's fields.
        QJsonObject expected = fields;
        expected.insert("stage", stage);
        expected.insert("tsUtc", "2026-03-01T08:15:30.125Z");
        QCOMPARE(records.first(), expected);
        QCOMPARE(g_logLines.size(), 1);
        // The log carries the same object as the file, behind a tag. Comparing text works because
        // QJsonObject writes its keys in sorted order.
        QCOMPARE(g_logLines.first(),
                 QStringLiteral("[QVN_AUDIT_STARTUP_RECIPES] ")
                     + QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
    }

    void startupRecordsAppend()
    {
        qputenv(kStartupSwitch, "1");
        applyDiagnosticSwitches();
        StartupRecipesAudit::write("a");
        StartupRecipesAudit::write("b");
        const QList<QJsonObject> records =
            readJsonLines(m_tmp->filePath("qvn_startup_recipes_audit.jsonl"));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).value("stage").toString(), QStringLiteral("a"));
        QCOMPARE(records.at(1).value("stage").toString(), QStringLiteral("b"));
    }

    // The caller passes a "phase" of its own, which must be overridden by begin and end, while
    // "rows" must appear in both records.
    void freezeScopeWritesBeginAndEnd()
    {
        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        {
            GuiFreezeAuditScope scope(QStringLiteral("RecipesTab.refresh"),
                                      {{"phase", "caller"}, {"rows", 12}});
            // Moves only the manual clock, so the duration is exactly 120 and no time is spent
            // waiting.
            m_clock.advanceMs(120);
        }
        const QList<QJsonObject> records = readJsonLines(freezePath());
        QCOMPARE(records.size(), 2);
        const QJsonObject begin = records.at(0);
        const QJsonObject end = records.at(1);
        QCOMPARE(begin.value("phase").toString(), QStringLiteral("begin"));
        QCOMPARE(end.value("phase").toString(), QStringLiteral("end"));
        for (const QJsonObject &r : records) {
            QCOMPARE(r.value("function").toString(), QStringLiteral("RecipesTab.refresh"));
            QCOMPARE(r.value("rows").toInt(), 12);
            QVERIFY(r.value("isGuiThread").toBool());
            // The scope runs on the main thread, so both ids must be the same text; the worker
            // test below expects them to differ.
            QCOMPARE(r.value("threadId").toString(), r.value("guiThreadId").toString());
            QVERIFY(r.contains("tsUtc"));
            QVERIFY(r.contains("poolActive"));
            QVERIFY(r.contains("poolMax"));
            QVERIFY(r.contains("idealThreadCount"));
        }
        QVERIFY(!begin.contains("durationMs"));
        QCOMPARE(end.value("durationMs").toInteger(), 120);
        QCOMPARE(g_logLines.size(), 2);
        QVERIFY(g_logLines.first().startsWith("[QVN_AUDIT_GUI_FREEZE] {"));
    }

    void freezeRecordFromWorkerIsNotGui()
    {
        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        // Called for its side effect: the main thread is remembered as the GUI thread before the
        // worker writes, also when this test is run alone.
        GuiFreezeAudit::isGuiThread();
        QThread *worker = QThread::create([] {
            GuiFreezeAudit::phase(QStringLiteral("Advice.binding"), QStringLiteral("queued"));
        });
        worker->start();
        // The worker has to be finished before its record is read and before the thread object is
        // deleted.
        QVERIFY(worker->wait(5000));
        delete worker;
        const QList<QJsonObject> records = readJsonLines(freezePath());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value("phase").toString(), QStringLiteral("queued"));
        QVERIFY(!records.first().value("isGuiThread").toBool());
        QVERIFY(records.first().value("threadId") != records.first().value("guiThreadId"));
    }

    void freezePhaseEnd()
    {
        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        // The measured 42 must win over the durationMs of 1 among the caller's fields.
        GuiFreezeAudit::phaseEnd(QStringLiteral("Insights.update"), 42, {{"durationMs", 1}});
        const QList<QJsonObject> records = readJsonLines(freezePath());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value("phase").toString(), QStringLiteral("end"));
        QCOMPARE(records.first().value("durationMs").toInteger(), 42);
    }

    // Covers all three ways to write a record directly; init() has left both switches off.
    void freezeOffWritesNothing()
    {
        GuiFreezeAudit::phase("X", "begin");
        GuiFreezeAudit::phaseEnd("X", 5);
        GuiFreezeAudit::write({{"a", 1}});
        QVERIFY(!QFile::exists(freezePath()));
        QVERIFY(g_logLines.isEmpty());
    }

    // The scopes time only the roads they sit on; a page built without one held the window
    // for over half a second and the audit wrote nothing. The watchdog sees the loop itself.
    void watchdogNamesStallsOfTheEventLoop_data()
    {
        QTest::addColumn<int>("blockMs");
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<bool>("stalled");
        // The hold is more than three times the limit, which gives the watchdog ample time to
        // notice it before the loop turns again.
        QTest::addRow("held past the limit") << 160 << 50 << true;
        // A loop that turns on time: the limit is far above what a loaded machine delays a timer.
        QTest::addRow("turning") << 0 << 400 << false;
        QTest::addRow("held within the limit") << 60 << 400 << false;
    }

    // Blocks the main thread for a real stretch of time and expects either no stall records or
    // exactly two, a begin and an end. The manual clock stands still meanwhile, so the measured
    // duration cannot come from it.
    void watchdogNamesStallsOfTheEventLoop()
    {
        QFETCH(int, blockMs);
        QFETCH(int, stallMs);
        QFETCH(bool, stalled);
        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        GuiFreezeWatchdog watchdog(stallMs);
        watchdog.start();
        QVERIFY(watchdog.isRunning());
        // Lets the loop turn with the watchdog running, so that the hold begins from a loop known
        // to be alive.
        QTest::qWait(60);
        if (blockMs > 0) {
            // Work with no scope of its own, under one begun on the way, as a page's first build.
            GuiFreezeAuditScope opening(QStringLiteral("Batches.open"));
            // Sleeps without an event loop, which is what makes this a stall; qWait() would keep
            // the loop turning.
            QThread::msleep(blockMs);
        }
        // The end of a stall is written by the loop itself once it turns again, so it needs this
        // time before the file is read.
        QTest::qWait(60);
        QList<QJsonObject> stalls;
        for (const QJsonObject &r : readJsonLines(freezePath())) {
            // The scope writes to the same file, so the watchdog's records are picked out by their
            // function name.
            if (r.value("function").toString() == GuiFreezeWatchdog::functionName())
                stalls << r;
        }
        if (!stalled) {
            QVERIFY2(stalls.isEmpty(), qPrintable(QString::number(stalls.size()) + " stall records"));
            return;
        }
        QCOMPARE(stalls.size(), 2);
        const QJsonObject begin = stalls.at(0);
        const QJsonObject end = stalls.at(1);
        QCOMPARE(begin.value("phase").toString(), QStringLiteral("begin"));
        QVERIFY2(!begin.value("isGuiThread").toBool(), "the begin comes from the watchdog while the loop stands");
        // The begin is written during the stall, when the full length is not yet known; it can
        // only state a wait that is already past the limit.
        QVERIFY(begin.value("waitedMs").toInteger() > stallMs);
        QCOMPARE(end.value("phase").toString(), QStringLiteral("end"));
        QVERIFY(end.value("isGuiThread").toBool());
        const qint64 duration = end.value("durationMs").toInteger();
        // For a hold of 160 ms this accepts 150 to 1159 ms: a little less for timer precision,
        // much more for a busy machine.
        QVERIFY2(duration >= blockMs - 10 && duration < blockMs + 1000,
                 qPrintable(QStringLiteral("durationMs %1 for a %2 ms hold").arg(duration).arg(blockMs)));
        // Both records name the scope, although it has ended by the time the end record is
        // written.
        for (const QJsonObject &r : stalls)
            QCOMPARE(r.value("lastPhase").toString(), QStringLiteral("Batches.open"));
    }

    // Without a scope, the stall is named after the kind of event and the class of the object that
    // receives it. These are plain events sent to a plain object, so no window is needed.
    void watchdogNamesTheLoopsOwnWork_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("insideAScope");
        QTest::addColumn<QString>("lastPhase");
        QTest::addRow("a paint") << int(QEvent::UpdateRequest) << false << QStringLiteral("paint HeldByEvent");
        QTest::addRow("a layout pass") << int(QEvent::LayoutRequest) << false << QStringLiteral("layout HeldByEvent");
        QTest::addRow("an exposure") << int(QEvent::Expose) << false << QStringLiteral("expose HeldByEvent");
        // A phase begun in the stall names it, though the layout pass it settles comes later.
        QTest::addRow("a layout pass inside a scope") << int(QEvent::LayoutRequest) << true
                                                      << QStringLiteral("Batches.open");
    }

    // Posts an event whose receiver blocks until the watchdog has reported the stall under the
    // expected name, then waits for the matching end. Waiting for the record instead of a fixed
    // time keeps the test independent of the machine's speed.
    void watchdogNamesTheLoopsOwnWork()
    {
        QFETCH(int, eventType);
        QFETCH(bool, insideAScope);
        QFETCH(QString, lastPhase);
        qputenv(kFreezeSwitch, "1");
        applyDiagnosticSwitches();
        GuiFreezeWatchdog watchdog(50);
        watchdog.start();
        QVERIFY(watchdog.isRunning());
        // What the watchdog's begin (or end) records name as the last phase, so far.
        const auto named = [this](bool begins) {
            QStringList phases;
            // Reads the file anew on each call, because the watchdog thread adds to it while the
            // main thread is held.
            for (const QJsonObject &r : readJsonLines(freezePath())) {
                if (r.value("function").toString() == GuiFreezeWatchdog::functionName()
                    && (r.value("phase").toString() == QLatin1String("begin")) == begins)
                    phases << r.value("lastPhase").toString();
            }
            return phases;
        };
        // The loop stands until the watchdog has written the stall's begin, however long a loaded
        // machine takes to run it; stalls of the machine's own elsewhere name none of this work.
        HeldByEvent held(QEvent::Type(eventType), [&named, &lastPhase] { return named(true).contains(lastPhase); });
        // The event queue takes ownership of the event, so it has to be allocated on the heap.
        QCoreApplication::postEvent(&held, new QEvent(QEvent::Type(eventType)));
        // Delivers the event at once, while the scope is still open. In the other rows it waits in
        // the queue until the loop runs inside the check below.
        if (insideAScope) {
            GuiFreezeAuditScope opening(QStringLiteral("Batches.open"));
            QCoreApplication::sendPostedEvents(&held);
        }
        // The end comes from the loop's next turn.
        QTRY_VERIFY2(named(false).contains(lastPhase),
                     qPrintable(QStringLiteral("ends name \"%1\", begins \"%2\"")
                                    .arg(named(false).join(QLatin1String("\", \"")),
                                         named(true).join(QLatin1String("\", \"")))));
        // One begin and one end per stall: a long hold must not be reported again and again.
        QCOMPARE(named(true).count(lastPhase), 1);
        QCOMPARE(named(false).count(lastPhase), 1);
    }

    void watchdogOffWatchesNothing()
    {
        GuiFreezeWatchdog watchdog(10);
        watchdog.start();
        // start() looks at the switch, so with it off there is no watchdog to notice the 60 ms
        // block below, six times the limit.
        QVERIFY(!watchdog.isRunning());
        QTest::qWait(20);
        QThread::msleep(60);
        QTest::qWait(20);
        QVERIFY(!QFile::exists(freezePath()));
        QVERIFY(g_logLines.isEmpty());
    }

    // The file cannot be created in a folder that does not exist, and the audit does not create
    // the folder. The record must still reach the log.
    void missingTempFolderKeepsLogLine()
    {
        qputenv("TMPDIR", QFile::encodeName(m_tmp->filePath("does-not-exist")));
        qputenv(kStartupSwitch, "1");
        applyDiagnosticSwitches();
        StartupRecipesAudit::write("T0_splash_loading_recipes");
        QCOMPARE(g_logLines.size(), 1);
        QVERIFY(!QFile::exists(m_tmp->filePath("does-not-exist/qvn_startup_recipes_audit.jsonl")));
    }

    // The `appended` column is the expected return value. The refused rows are things at the audit
    // path through which a write would reach something other than the program's own plain file.
    void auditFileSafety_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("appended");
        QTest::addRow("missing file is created") << "none" << true;
        QTest::addRow("own file is appended") << "own" << true;
        QTest::addRow("symlink is not followed") << "symlink" << false;
        QTest::addRow("hard link is refused") << "hardlink" << false;
        QTest::addRow("directory is refused") << "directory" << false;
        QTest::addRow("other user's file is refused") << "foreign" << false;
    }

    // Prepares the audit path as the row asks, appends one line, and checks the return value. In
    // every row the victim file must keep its content, which is what shows that neither kind of
    // link was written through.
    void auditFileSafety()
    {
        QFETCH(QString, setup);
        QFETCH(bool, appended);
        const QString path = m_tmp->filePath("audit.jsonl");
        const QString victim = m_tmp->filePath("victim.txt");
        const QByteArray original = "precious\n";
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        if (setup == "own") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{}\n");
        } else if (setup == "symlink") {
            QVERIFY(QFile::link(victim, path));
        } else if (setup == "hardlink") {
            // A hard link is a second name for the same file, so it looks like a regular file
            // owned by the user; only the link count gives it away.
            QCOMPARE(::link(QFile::encodeName(victim).constData(),
                            QFile::encodeName(path).constData()),
                     0);
        } else if (setup == "directory") {
            QVERIFY(QDir(m_tmp->path()).mkdir("audit.jsonl"));
        } else if (setup == "foreign") {
            // Created as the user's own file and then given away, since a file cannot be created
            // directly under another owner.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            // Only root may give a file away, and not even root inside a user namespace whose
            // map lacks the other user: where the system refuses, there is no such file to refuse.
            if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0) {
                const QByteArray reason = "the system refuses to give a file to another user here ("
                                          + QByteArray(std::strerror(errno)) + ")";
                QSKIP(reason.constData());
            }
        }

        const bool written = appendAuditLine(path, "{\"x\":1}\n");

        QCOMPARE(written, appended);
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::ReadOnly));
        QCOMPARE(victimFile.readAll(), original);
        if (setup == "none") {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            // Only checked for a file the audit has created itself: it must be readable and
            // writable by its owner and nobody else.
            QCOMPARE(st.st_mode & 0777, 0600u);
        }
        // One line was there before and one was added, so the old content was not truncated.
        if (setup == "own")
            QCOMPARE(readJsonLines(path).size(), 2);
    }

    void overLongLineIsCutToANote()
    {
        // A recipe name of 1 MB in one audit record.
        const QString path = m_tmp->filePath("audit.jsonl");
        // Slightly over 1 MiB, far beyond the length at which a line is still kept whole.
        const QString name = QStringLiteral("Fishmeal ") + QString(1024 * 1024, QLatin1Char('n'));
        const QByteArray line = QJsonDocument(QJsonObject{{"recipe", name}}).toJson(QJsonDocument::Compact) + '\n';
        QVERIFY(appendAuditLine(path, "{\"x\":1}\n"));
        QVERIFY(appendAuditLine(path, line));
        const QList<QJsonObject> records = readJsonLines(path);
        QCOMPARE(records.size(), 2);
        // The long line is replaced by a short record that is valid JSON itself, with the original
        // size in bytes and the first 200 of them, so the file stays readable line by line.
        QCOMPARE(records.at(1).value("event").toString(), QStringLiteral("line_cut"));
        QCOMPARE(records.at(1).value("bytes").toInteger(), qint64(line.size()));
        QCOMPARE(records.at(1).value("start").toString(), QString::fromUtf8(line.left(200)));
        QVERIFY2(QFileInfo(path).size() < 1024, qPrintable(QString::number(QFileInfo(path).size())));
        // A line of 16 KiB is kept whole.
        const QByteArray atLimit = "{\"n\":\"" + QByteArray(16 * 1024 - 9, 'k') + "\"}\n";
        // Six bytes before the filler and three after it, newline included: 6 + 16375 + 3 = 16384,
        // exactly the limit.
        QCOMPARE(atLimit.size(), 16 * 1024);
        QVERIFY(appendAuditLine(path, atLimit));
        QCOMPARE(readJsonLines(path).size(), 3);
        QCOMPARE(readJsonLines(path).at(2).value("n").toString().size(), 16 * 1024 - 9);
    }

    // Shows both sides of the size limit: a line that fills the file exactly is still appended,
    // and the next one starts a new file.
    void fullFileIsRotated()
    {
        const QString path = m_tmp->filePath("audit.jsonl");
        const QByteArray line = "{\"x\":1}\n";
        {
            // One line short of 4 MiB.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The line has 8 bytes, so this writes 4194296 and leaves room for exactly one more.
            f.write(QByteArray(4 * 1024 * 1024 - line.size(), '\n'));
        }
        QVERIFY(appendAuditLine(path, line));
        QCOMPARE(QFileInfo(path).size(), qint64(4 * 1024 * 1024));
        QVERIFY(!QFile::exists(path + ".1"));
        // The next line would pass 4 MiB: the full file becomes the older copy, replacing the one before.
        QVERIFY(appendAuditLine(path, line));
        QCOMPARE(QFileInfo(path + ".1").size(), qint64(4 * 1024 * 1024));
        QFile current(path);
        QVERIFY(current.open(QIODevice::ReadOnly));
        // Only the line that did not fit is in the new file; everything before it has moved to the
        // ".1" file.
        QCOMPARE(current.readAll(), line);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The file created by the rotation must be as private as a first one.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // The depth is counted per thread and does not go below zero, so a leave() without an enter()
    // cannot upset later counts.
    void threadDepth()
    {
        QCOMPARE(AuditThreadDepth::current(), 0);
        AuditThreadDepth::leave();
        QCOMPARE(AuditThreadDepth::current(), 0);
        AuditThreadDepth::enter();
        AuditThreadDepth::enter();
        // Starts at -1, so that a 0 afterwards can only have been written by the worker.
        int otherThreadDepth = -1;
        QThread *worker = QThread::create([&] { otherThreadDepth = AuditThreadDepth::current(); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QCOMPARE(otherThreadDepth, 0);
        QCOMPARE(AuditThreadDepth::current(), 2);
        AuditThreadDepth::leave();
        AuditThreadDepth::leave();
        // A third leave() for two enters; the depth must stop at zero again.
        AuditThreadDepth::leave();
        QCOMPARE(AuditThreadDepth::current(), 0);
    }

private:
    // Removes the variable if it was not set at the start. Setting it to an empty value instead
    // would not restore the original environment.
    void restoreTmpDir()
    {
        if (m_originalTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_originalTmp);
    }

    QString freezePath() const { return m_tmp->filePath("qvn_gui_freeze_audit.jsonl"); }

    ManualClock m_clock;
    // Resetting it deletes the previous test's folder with its audit files; the last one goes with
    // this object.
    QScopedPointer<QTemporaryDir> m_tmp;
    QByteArray m_originalTmp;
};

// No GUI application is started: the "GUI thread" in these tests is simply the main thread with a
// core event loop.
QTEST_GUILESS_MAIN(TestDiagnosticAudit)
#include "TestDiagnosticAudit.moc"
