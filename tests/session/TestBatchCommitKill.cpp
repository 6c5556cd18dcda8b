// Kills a program in the middle of a batch commit, at every step of its write,
// as a power cut or kill -9 would, and checks that the next start finds the
// whole commit or none of it. The program is this test itself, started again
// in its child role.

#include "inventory/InventoryTransactionService.h"
#include "platform/InstallDataPath.h"
#include "production/BatchCommitService.h"
#include "production/BatchPlanning.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "storage/PersistenceManager.h"
#include "support/CatalogSessionFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace CatalogSessionFixture;

namespace {

// The parent passes these three values to the child through the environment. An unset folder
// variable marks an ordinary test run, in which commitUntilKilled skips itself.
const char kChildFolder[] = "QVN_BATCH_KILL_CHILD_FOLDER";
const char kChildInstall[] = "QVN_BATCH_KILL_CHILD_INSTALL";
const char kChildStep[] = "QVN_BATCH_KILL_CHILD_STEP";
// With 400 g of fish meal used out of 1000 g, a commit that stands leaves 600 g and one that was
// dropped leaves 1000 g.
constexpr double kStartGrams = 1000.0;
constexpr double kFishMealGrams = 400.0;

// Returns -1 when the ingredient has no stock row. That matches neither 600 g nor 1000 g, so a
// lost row fails the stock checks.
double quantityOf(const AppSession &session, const QString &id)
{
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientId == id)
            return item.quantity;
    }
    return -1.0;
}

// Uses fixed values and the session's catalog, so parent and child build the same request in
// separate processes. The parent needs this to work out the batch id the child used.
BatchCommitRequest requestFor(const AppSession &session)
{
    BatchCommitRequest r;
    r.recipeName = QStringLiteral("Kill mix");
    r.ingredientIndices = {indexOf(session, QStringLiteral("fishmeal")), indexOf(session, QStringLiteral("whey_protein"))};
    r.amounts = {kFishMealGrams, 100.0};
    r.batchKg = 1.0;
    r.wetMixKg = 1.5;
    r.dryingProfile = QStringLiteral("Air dry (standard)");
    r.yieldFactor = 0.8;
    // Keeps the address of the session's catalog, not a copy: the session must outlive the
    // request.
    r.catalog = &session.catalog();
    // A fixed time, because the batch id the test looks for is "B" and these seconds since the
    // epoch: 2026-03-02 08:00 UTC gives B1772438400.
    r.nowUtc = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    r.today = QDate(2026, 3, 2);
    RecipeVersionSnapshot entry;
    entry.name = r.recipeName;
    entry.versionNumber = 1;
    entry.isLocked = true;
    // Line i pairs index i with amount i, so both lists must keep the same length and order: fish
    // meal with 400 g, whey with 100 g.
    for (int i = 0; i < r.ingredientIndices.size(); ++i) {
        RecipeLine line;
        line.ingredientIndex = r.ingredientIndices.at(i);
        line.name = session.catalog().at(line.ingredientIndex).name;
        line.ingredientId = session.catalog().at(line.ingredientIndex).id;
        line.type = QStringLiteral("dry");
        line.gramsPerKg = r.amounts.at(i);
        entry.items.append(line);
    }
    r.entry = entry;
    return r;
}

} // namespace

class TestBatchCommitKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAtEveryStep();
    /** The child's role: commits one batch and is killed at its step. Skipped when run as the test. */
    void commitUntilKilled();

private:
    // Shared with the child by path, so it has to exist for the whole walk; it is removed with the
    // test object.
    QTemporaryDir m_install;
};

void TestBatchCommitKill::initTestCase()
{
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestBatchCommitKill::killedAtEveryStep()
{
    // Step 0 is the rollback copy, 1 the journal, then each file, then the journal's removal;
    // the first step the commit does not reach ends the walk.
    QStringList table;
    // Each round starts from a new folder with fresh stock, so what one kill leaves behind cannot
    // influence the next step.
    for (int step = 0;; ++step) {
        QVERIFY2(step < 20, "the commit never ended without being killed");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("data"));
        {
            // The inner scope ends this session before the child opens the same folder. The flush
            // at its end puts the stock on disk, where the child will read it.
            const auto session = loadedSession(folder);
            QList<InventoryItem> items;
            for (const char *id : {"fishmeal", "whey_protein"}) {
                InventoryItem item;
                item.ingredientIndex = indexOf(*session, QString::fromLatin1(id));
                item.ingredientId = QString::fromLatin1(id);
                item.quantity = kStartGrams;
                item.unit = QStringLiteral("g");
                items.append(item);
            }
            session->setInventoryItems(items);
            session->flushPending();
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFolder), folder);
        env.insert(QString::fromLatin1(kChildInstall), m_install.path());
        env.insert(QString::fromLatin1(kChildStep), QString::number(step));
        child.setProcessEnvironment(env);
        // Qt Test takes a slot name as argument and runs that test function, with initTestCase
        // before it.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("commitUntilKilled")});
        QVERIFY(child.waitForStarted(30000));
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        // QProcess reports death by a signal as CrashExit. A failed check in the child exits
        // normally with an error code, so it counts as not killed and is caught by the missing
        // "committed" below.
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        // Qt Test prints to the same output, so the marker is searched from the end. It is 13
        // characters long: "killed after batches.json" gives "batches.json".
        const int dot = out.lastIndexOf("killed after ");
        const QString what = dot >= 0 ? QString::fromUtf8(out.mid(dot + 13)).trimmed() : QStringLiteral("-");
        if (!killed)
            QVERIFY2(out.contains("committed"), out.constData());

        // This load is the next start, and recovery happens in it, so the checks on the folder's
        // files must come after it.
        const auto session = loadedSession(folder);
        const QString batchId = QStringLiteral("B%1").arg(requestFor(*session).nowUtc.toSecsSinceEpoch());
        const bool batch = std::any_of(session->batchHistory().cbegin(), session->batchHistory().cend(),
                                       [&](const BatchRecord &b) { return b.batchId == batchId; });
        const bool record = std::any_of(session->productionRecords().cbegin(), session->productionRecords().cend(),
                                        [&](const ProductionRecord &p) { return p.batchId == batchId; });
        const bool ledger = std::any_of(session->inventoryLedger().cbegin(), session->inventoryLedger().cend(),
                                        [&](const InventoryTransaction &t) {
                                            return t.transactionType == InventoryTransactionType::BatchCommit
                                                   && t.batchId == batchId;
                                        });
        const double fishMeal = quantityOf(*session, QStringLiteral("fishmeal"));
        const bool deducted = qAbs(fishMeal - (kStartGrams - kFishMealGrams)) < 1e-9;
        const QString row = QStringLiteral("step %1 (%2): batch %3, record %4, stock %5 g, ledger %6")
                                .arg(step)
                                .arg(killed ? what : QStringLiteral("not killed"))
                                .arg(batch)
                                .arg(record)
                                .arg(fishMeal)
                                .arg(ledger);
        table << row;
        // The chain holds when the four flags are all true or all false; one that differs means
        // half a commit.
        QVERIFY2(batch == record && record == deducted && deducted == ledger, qPrintable(row));
        // Catches a wrong amount: 800 g with no batch would count as not deducted and pass the
        // check above.
        QVERIFY2(deducted || qAbs(fishMeal - kStartGrams) < 1e-9, qPrintable(row));
        // Once the journal is written, the user was about to be told "committed": the commit must stand.
        if (step >= 1)
            QVERIFY2(batch, qPrintable(row));
        // Nothing of the change is left to a later start.
        QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("inventory_change.journal"))), qPrintable(row));
        QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("inventory_change.journal.rollback"))),
                 qPrintable(row));
        if (batch) {
            // The lot of a commit that stands is not offered to the next one.
            const QString lot = session->batchHistory().last().lotId;
            QVERIFY2(BatchPlanning::nextLotId(session->batchHistory(), QDate(2026, 3, 2)) != lot, qPrintable(row));
        }
        // Between the journal and its removal the start completes the commit, and says which one.
        if (killed && step >= 1 && what != QLatin1String("journal removed")) {
            const bool said = std::any_of(session->loadNotices().cbegin(), session->loadNotices().cend(),
                                          [&](const SessionNotice &n) { return n.text.contains(batchId); });
            QVERIFY2(said, qPrintable(row + QStringLiteral(": no notice names the batch")));
        }
        // The round that was not killed goes through the same checks first, so the table ends with
        // a complete commit.
        if (!killed)
            break;
    }
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestBatchCommitKill::commitUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty())
        QSKIP("the child role of killedAtEveryStep; it runs only when started by it");
    // initTestCase ran in this process too and set the child's own temporary folder; this replaces
    // it with the parent's before the session loads.
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    const int killAt = qEnvironmentVariableIntValue(kChildStep);
    const auto session = loadedSession(folder);
    // Installed after the load and before the commit, so the steps it sees are those of the
    // commit.
    session->persistenceManager()->setChangeStepHook([killAt](int step, const QString &what) {
        if (step != killAt)
            return;
        // fileName() drops the folder from a path, while a text without a slash, such as "journal
        // removed", passes through whole.
        std::fprintf(stdout, "killed after %s\n", qPrintable(QFileInfo(what).fileName()));
        // Output to a pipe is buffered and SIGKILL runs no exit code, so without this flush the
        // parent would not learn the step.
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    SessionBatchInventory inventory(*session);
    BatchCommitService service(inventory, *session);
    const BatchCommitResult result = service.commit(requestFor(*session), BatchCommitPrompts());
    // Reached when the commit has no step numbered killAt, which is how the parent's walk ends.
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(QLatin1Char(','))));
    std::fputs("committed\n", stdout);
    std::fflush(stdout);
}

QTEST_GUILESS_MAIN(TestBatchCommitKill)
#include "TestBatchCommitKill.moc"
