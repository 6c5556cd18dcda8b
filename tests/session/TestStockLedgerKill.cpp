// Kills a program right after inventory edits, as a power cut or kill -9 would,
// and checks that the next start finds the stock and its ledger agreeing. The
// program is this test itself, started again in its child role.

#include "inventory/InventoryTransactionService.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char kChildFolder[] = "QVN_STOCK_KILL_CHILD_FOLDER";

/** The stock of catalog row `index` and what its ledger says it should be, from 1000 g. */
struct Agreement
{
    double stock = -1.0;
    double fromLedger = 1000.0;
    int entries = 0;
};

Agreement agreementOf(const AppSession &session, int index)
{
    Agreement found;
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientIndex == index)
            found.stock = item.quantity;
    }
    for (const InventoryTransaction &entry : session.inventoryLedger()) {
        for (const InventoryTransactionLine &line : entry.lines) {
            if (line.ingredientIndex == index) {
                found.fromLedger += line.quantityDelta;
                ++found.entries;
            }
        }
    }
    return found;
}

} // namespace

class TestStockLedgerKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAfterEdits_data();
    void killedAfterEdits();
    /** The child's role: edits until it is killed. Skipped when run as the test. */
    void editUntilKilled();

private:
    QTemporaryDir m_install;
};

void TestStockLedgerKill::initTestCase()
{
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestStockLedgerKill::killedAfterEdits_data()
{
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("delayMs");
    // Right after an edit, while its saves are queued, and later, when they may be halfway.
    for (const int edits : {1, 3, 6})
        for (const int delayMs : {0, 40, 150, 350})
            QTest::addRow("%d edit(s), killed %d ms later", edits, delayMs) << edits << delayMs;
}

void TestStockLedgerKill::killedAfterEdits()
{
    QFETCH(int, edits);
    QFETCH(int, delayMs);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile stock(folder + QStringLiteral("/inventory_autosave.csv"));
        QVERIFY(stock.open(QIODevice::WriteOnly));
        stock.write("0,1000,g,0,0,\n");
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    env.insert(QStringLiteral("QVN_STOCK_KILL_CHILD_INSTALL"), m_install.path());
    // The child is killed, so its own temporary folders are never removed: they go inside `root`.
    env.insert(QStringLiteral("TMPDIR"), root.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("editUntilKilled")});
    QVERIFY(child.waitForStarted(30000));
    int seen = 0;
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (seen < edits && waited.elapsed() < 60000) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
        seen = int(out.count("edited\n"));
    }
    QVERIFY2(seen >= edits, out.constData());
    if (delayMs > 0)
        QTest::qSleep(delayMs);
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const auto session = CatalogSessionFixture::loadedSession(folder);
    const Agreement agreement = agreementOf(*session, 0);
    QVERIFY2(qAbs(agreement.stock - agreement.fromLedger) < 1e-9,
             qPrintable(QStringLiteral("stock %1 g, ledger says %2 g after %3 entries")
                            .arg(agreement.stock)
                            .arg(agreement.fromLedger)
                            .arg(agreement.entries)));
}

void TestStockLedgerKill::editUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty())
        QSKIP("the child role of killedAfterEdits; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable("QVN_STOCK_KILL_CHILD_INSTALL"));
    const auto session = CatalogSessionFixture::loadedSession(folder);
    for (int edit = 0;; ++edit) {
        const Agreement now = agreementOf(*session, 0);
        const InventoryTransactionResult result = session->applyInventoryTransaction(
            InventoryTransactionService::makeManualCorrectionRequest(0, now.stock, now.stock + 11.0,
                                                                     QStringLiteral("user")));
        QVERIFY2(result.ok, qPrintable(result.message));
        std::fputs("edited\n", stdout);
        std::fflush(stdout);
        // The user's next edit comes a moment later; meanwhile the saves run as they would.
        QTest::qWait(60);
    }
}

QTEST_GUILESS_MAIN(TestStockLedgerKill)
#include "TestStockLedgerKill.moc"
