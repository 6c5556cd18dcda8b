#include "app/ui/MainWindow.h"
#include "core/production/BatchName.h"
#include "core/DisplayNumber.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/AppDataPaths.h"
#include "platform/SaveFailure.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "session/AppSession.h"
#include "storage/BatchHistoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionLogFile.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"
#include "support/WelcomeSettings.h"

#include "ui/help/WelcomeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QThread>
#include <QtTest>

namespace StartNoticesJourney {

/** What the first box of a start said, and whether any main window was on screen then. */
struct FirstBox
{
    QString title;
    QString text;
    bool windowShown = true;
};

void watchFirstBox(JourneyWindow &journey, FirstBox *seen)
{
    journey.handleNextDialog([seen](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        seen->title = dialog->windowTitle();
        seen->text = box ? box->text() : QString();
        seen->windowShown = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            seen->windowShown = seen->windowShown || (qobject_cast<MainWindow *>(top) && top->isVisible());
        if (QAbstractButton *ok = JourneyWindow::button(dialog, QStringLiteral("OK")))
            ok->click();
        else
            dialog->close();
    });
}

} // namespace StartNoticesJourney

using namespace StartNoticesJourney;

class TestJourneyStartNotices : public QObject
{
    Q_OBJECT
private slots:
    void readOnlyFolderIsSaidBeforeTheWindowOpens();
    void stockAndHistoryThatDisagreeAreSaidAndMended();
    void aRecoveryNoticeOpenWritesNoOtherStore_data();
    void aRecoveryNoticeOpenWritesNoOtherStore();
    void theProductionLogNoticeComesBeforeTheWelcome();
    void batchesTheStoresDisagreeOnAreSaidOverTheWindow_data();
    void batchesTheStoresDisagreeOnAreSaidOverTheWindow();
    void updateCheckWaitsForTheFolderNotice_data();
    void updateCheckWaitsForTheFolderNotice();
};

void TestJourneyStartNotices::readOnlyFolderIsSaidBeforeTheWindowOpens()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    // The file system's answer for a read-only folder, which root (who ignores
    // permission bits) could not be given for real.
    journey.useFolderWriteProbe([](const QString &folder, const QString &sampleFile) {
        SaveFailureFacts facts;
        facts.filePath = QDir(folder).filePath(sampleFile);
        facts.systemMessage = QStringLiteral("Permission denied");
        facts.folderWritable = false;
        return std::optional<SaveFailureReport>(describeFailedSave(facts));
    });
    FirstBox seen;
    watchFirstBox(journey, &seen);
    QVERIFY(journey.start());

    QCOMPARE(seen.title, QStringLiteral("Changes cannot be saved"));
    const QString folder = QDir::toNativeSeparators(journey.dataPath());
    QVERIFY2(seen.text.startsWith(QStringLiteral("The data folder %1 is read-only").arg(folder)), qPrintable(seen.text));
    QVERIFY2(!seen.windowShown, "the notice came after the window was on screen");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
}

void TestJourneyStartNotices::stockAndHistoryThatDisagreeAreSaidAndMended()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    QVERIFY(!session->inventoryItems().isEmpty());
    const InventoryItem stocked = session->inventoryItems().first();
    const QString name = session->catalog().at(stocked.ingredientIndex).name;
    session->flushPending();
    session->persistenceManager()->waitForPendingWrites();
    const QString stockFile = journey.dataFile(QStringLiteral("inventory_autosave.csv"));
    const QByteArray stockBefore = TestSupport::readFile(stockFile);
    QVERIFY(!stockBefore.isEmpty());

    // An edit saved whole, then its stock file put back as it was: only the ledger's
    // file of the change landed, as under a kill between the two saves of older versions.
    const double edited = stocked.quantity + 777.0;
    QVERIFY(session->applyInventoryTransaction(InventoryTransactionService::makeManualCorrectionRequest(
                                                   stocked.ingredientIndex, stocked.quantity, edited,
                                                   QStringLiteral("user")))
                .committed());
    journey.quit();
    QVERIFY(TestSupport::writeFile(stockFile, stockBefore));

    FirstBox seen;
    watchFirstBox(journey, &seen);
    QVERIFY(journey.start());
    QCOMPARE(seen.title, QStringLiteral("Stock and history did not agree"));
    const QString line = QStringLiteral("%1: %2 %4 in stock, %3 %4 in the history")
                             .arg(name, displayNumber(stocked.quantity, 0), displayNumber(edited, 0), stocked.unit);
    QVERIFY2(seen.text.contains(line), qPrintable(seen.text + QStringLiteral("\nwanted: ") + line));
    // The stock the table showed is kept; the history now ends there.
    QCOMPARE(journey.session()->inventoryItems().first().quantity, stocked.quantity);

    // Mended once: the next start is quiet about it.
    FirstBox later;
    watchFirstBox(journey, &later);
    QVERIFY(journey.restart());
    QVERIFY2(later.title != seen.title, qPrintable(later.text));
}

void TestJourneyStartNotices::aRecoveryNoticeOpenWritesNoOtherStore_data()
{
    QTest::addColumn<QString>("damagedFile");
    QTest::addColumn<QString>("title");
    QTest::addRow("empty stock file") << QStringLiteral("inventory_autosave.csv") << QStringLiteral("Inventory recovered");
    QTest::addRow("cut lot file") << QStringLiteral("inventory_lots.json") << QStringLiteral("Inventory lots recovered");
}

void TestJourneyStartNotices::aRecoveryNoticeOpenWritesNoOtherStore()
{
    QFETCH(QString, damagedFile);
    QFETCH(QString, title);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    QVERIFY(!session->inventoryItems().isEmpty());
    const InventoryItem stocked = session->inventoryItems().first();
    const QString ingredientId = session->catalog().at(stocked.ingredientIndex).id;
    // A lot with its ledger entry and a price link: what the lot and price files hold beside the stock.
    QVERIFY(session->applyInventoryTransaction(InventoryTransactionService::makeMigrateWithOpeningLotRequest(
                                                   stocked.ingredientIndex, session->catalog().at(stocked.ingredientIndex).name,
                                                   ingredientId,
                                                   stocked.quantity, stocked.unit, QStringLiteral("Mill")))
                .committed());
    session->changeSupplierPriceStore([&ingredientId](SupplierPriceIntelligenceStore &store) {
        SupplierProductLink link;
        link.linkId = QStringLiteral("link-kept");
        link.ingredientId = ingredientId;
        link.supplierName = QStringLiteral("Bait Shop");
        link.productUrl = QStringLiteral("https://shop.example/meal");
        QVERIFY(store.upsertLink(link));
        store.setPreferredLink(ingredientId, link.linkId);
    });
    const int lots = int(session->inventoryLotStore().lots.size());
    const int ledger = int(session->inventoryLedger().size());
    QVERIFY(lots > 0 && ledger > 0);
    journey.quit();

    const QString lotsPath = journey.dataFile(QStringLiteral("inventory_lots.json"));
    const QString pricesPath = journey.dataFile(QStringLiteral("supplier_price_intelligence.json"));
    const QString damagedPath = journey.dataFile(damagedFile);
    // Each save left its rolling copy: the recovery has a readable one to restore.
    QVERIFY(!AppDataPaths::rollingCopies(damagedPath).isEmpty());
    const QByteArray pricesBefore = TestSupport::readFile(pricesPath);
    QVERIFY(pricesBefore.contains("link-kept"));
    const QByteArray sound = TestSupport::readFile(damagedPath);
    QVERIFY(TestSupport::writeFile(damagedPath, sound.left(damagedFile.endsWith(QLatin1String(".csv")) ? 0 : sound.size() / 2)));
    const QByteArray lotsWhileDamaged = TestSupport::readFile(lotsPath);

    // The box stays open past an autosave's delay; the files are checked before it is answered.
    QString seenTitle;
    QByteArray lotsWhileOpen;
    QByteArray pricesWhileOpen;
    journey.handleNextDialog([&](QWidget *dialog) {
        seenTitle = dialog->windowTitle();
        QTest::qWait(int(2 * PersistenceManager::kAutosaveDelay.count()) + 200);
        journey.session()->persistenceManager()->waitForPendingWrites();
        lotsWhileOpen = TestSupport::readFile(lotsPath);
        pricesWhileOpen = TestSupport::readFile(pricesPath);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QVERIFY(journey.start());
    QCOMPARE(seenTitle, title);
    QCOMPARE(pricesWhileOpen, pricesBefore);
    // The lot file is the one before the start, or its own copy put back by its recovery.
    if (damagedFile == QLatin1String("inventory_lots.json"))
        QCOMPARE(lotsWhileOpen, sound);
    else
        QCOMPARE(lotsWhileOpen, lotsWhileDamaged);

    // After the notice, and after a second start, the lots, the ledger and the link are all there.
    for (int start = 1; start <= 2; ++start) {
        session = journey.session();
        QCOMPARE(int(session->inventoryLotStore().lots.size()), lots);
        QCOMPARE(int(session->inventoryLedger().size()), ledger);
        QCOMPARE(session->supplierPriceStore().preferredLink(ingredientId).linkId, QStringLiteral("link-kept"));
        QCOMPARE(session->inventoryItems().first().quantity, stocked.quantity);
        if (start == 1)
            QVERIFY(journey.restart());
    }
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
}

void TestJourneyStartNotices::theProductionLogNoticeComesBeforeTheWelcome()
{
    JourneyWindow journey(JourneyWindow::FirstStartBoxes::Show);
    QVERIFY(journey.isValid());
    // Only the welcome of the first start's boxes: the folder notice is another matter.
    QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).setValue(QStringLiteral("ManagedFolder/NoticeVersion"), 1000);
    const QString log = journey.dataFile(QStringLiteral("production_log.json"));
    QVERIFY(TestSupport::writeFile(log, "[{\"batchId\":\"P1\",\"lotId\":\"L1\",\"batchK"));
    QVERIFY(TestSupport::writeFile(journey.dataFile(QStringLiteral("backup/production_log_2026-12-30_120000.json")),
                                   R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5}])"));

    // The notice is left open past the moment the welcome would open; a welcome
    // that came over it anyway is closed and counted, so the start goes on.
    QString firstTitle;
    bool welcomeOverNotice = false;
    QString secondBox;
    journey.handleNextDialog([&](QWidget *dialog) {
        firstTitle = dialog->windowTitle();
        QTimer::singleShot(1500, [&welcomeOverNotice] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (qobject_cast<WelcomeDialog *>(top) && top->isVisible()) {
                    welcomeOverNotice = true;
                    top->close();
                }
            }
        });
        QTest::qWait(1800);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    journey.handleNextDialog([&](QWidget *dialog) {
        secondBox = QString::fromLatin1(dialog->metaObject()->className());
        dialog->close();
    });
    QVERIFY(journey.start());
    QVERIFY(JourneyWindow::waitFor([&] { return !secondBox.isEmpty(); }));
    QCOMPARE(firstTitle, QStringLiteral("Production log recovered"));
    QVERIFY2(!welcomeOverNotice, "the welcome opened over the notice");
    QCOMPARE(secondBox, QStringLiteral("WelcomeDialog"));
    QCOMPARE(journey.session()->productionRecords().size(), 1);
}

void TestJourneyStartNotices::batchesTheStoresDisagreeOnAreSaidOverTheWindow_data()
{
    QTest::addColumn<bool>("welcomeAtStart");
    QTest::addRow("the welcome switched off") << false;
    // The welcome opens once the batches and the log are read; the check of the three runs after that
    // read, on a pool thread.
    QTest::addRow("the welcome at every start, a slow read") << true;
}

void TestJourneyStartNotices::batchesTheStoresDisagreeOnAreSaidOverTheWindow()
{
    QFETCH(bool, welcomeAtStart);
    const QString title = QStringLiteral("Batches and stock disagree");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QString failure;
    // A batch a start: the question about the unlocked version is asked once in a session.
    for (int batch = 0; batch < 2; ++batch) {
        QVERIFY(batch == 0 || journey.restart());
        QVERIFY2(JourneyStock::planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, &failure),
                 qPrintable(failure));
        QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));
        QCOMPARE(journey.pendingAnswers(), 0);
    }
    // Left on the Recipes tab: the next start reads the batches and the log after the show, not
    // for a Batches tab it reopens on.
    journey.openTab(MainWindow::RecipesTab);
    journey.quit();

    // Each file put back by itself: the batch history from a copy without the first batch, the
    // log from one without the second. The ledger took the stock of both.
    const QString historyPath = journey.dataFile(QStringLiteral("batches.json"));
    const QString logPath = journey.dataFile(QStringLiteral("production_log.json"));
    QList<BatchRecord> history;
    QVERIFY(loadBatchHistoryJson(historyPath, history).ok);
    QList<ProductionRecord> log;
    QVERIFY(loadProductionLogFile(logPath, log).outcome == DataFileRecoveryOutcome::Loaded);
    QCOMPARE(history.size(), 2);
    QCOMPARE(log.size(), 2);
    const auto recordOf = [&log](const QString &batchId) {
        return *std::find_if(log.cbegin(), log.cend(), [&batchId](const ProductionRecord &r) { return r.batchId == batchId; });
    };
    const BatchRecord unlisted = history.at(0);
    const BatchRecord unrecorded = history.at(1);
    // A batch the history lacks is named as its production record names it.
    const QString unlistedName = batchDisplayName(recordOf(unlisted.batchId));
    const QString unrecordedName = batchDisplayName(unrecorded);
    QVERIFY(unlistedName != unrecordedName);
    QVERIFY(saveBatchHistoryJson(historyPath, {unrecorded}).ok);
    QVERIFY(saveProductionLogFile(logPath, {recordOf(unlisted.batchId)}).ok);
    const QStringList files{QStringLiteral("batches.json"), QStringLiteral("production_log.json"),
                            QStringLiteral("inventory_lots.json")};
    const auto readAll = [&journey, &files] {
        QList<QByteArray> contents;
        for (const QString &file : files)
            contents << TestSupport::readFile(journey.dataFile(file));
        return contents;
    };
    const QList<QByteArray> before = readAll();

    struct Seen
    {
        int boxes = 0;
        QString title;
        QString text;
        bool overTheWindow = false;
        bool welcomeWhileOpen = false;
        QList<QByteArray> filesWhileOpen;
        QString boxAfter;
    };
    // A long history takes the writer a while to read: here a job ahead of the read holds it past
    // the moment the welcome would open.
    const auto slowRead = [&journey, welcomeAtStart] {
        if (!welcomeAtStart)
            return;
        QTimer::singleShot(0, [&journey] {
            journey.session()->persistenceManager()->writer().submit(
                [] {
                    QThread::msleep(1500);
                    return OperationStatus::success();
                },
                {});
        });
    };
    // The box is left open past an autosave's delay; the files are read before it is answered.
    const auto watch = [&](Seen *seen) {
        journey.handleNextDialog([&journey, seen, &readAll](QWidget *dialog) {
            ++seen->boxes;
            seen->title = dialog->windowTitle();
            auto *box = qobject_cast<QMessageBox *>(dialog);
            seen->text = box ? box->text() : QString();
            const MainWindow *window = journey.window();
            seen->overTheWindow = window && window->isVisible() && dialog->isVisible()
                                  && dialog->parentWidget() == window && QApplication::activeModalWidget() == dialog;
            for (QWidget *top : QApplication::topLevelWidgets())
                seen->welcomeWhileOpen = seen->welcomeWhileOpen || (qobject_cast<WelcomeDialog *>(top) && top->isVisible());
            QTest::qWait(int(2 * PersistenceManager::kAutosaveDelay.count()) + 200);
            journey.session()->persistenceManager()->waitForPendingWrites();
            seen->filesWhileOpen = readAll();
            JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
        });
        if (welcomeAtStart) {
            journey.handleNextDialog([seen](QWidget *dialog) {
                seen->boxAfter = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            });
        }
    };
    const auto answered = [welcomeAtStart](const Seen &seen) {
        return seen.boxes > 0 && (!welcomeAtStart || !seen.boxAfter.isEmpty()) && !QApplication::activeModalWidget();
    };
    const auto check = [&](const Seen &seen, const QString &when) {
        QVERIFY2(seen.boxes == 1, qPrintable(when + QStringLiteral(": no box")));
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.overTheWindow, qPrintable(when + QStringLiteral(": the box was not in front of the window")));
        QVERIFY2(!seen.welcomeWhileOpen, qPrintable(when + QStringLiteral(": the welcome opened over the box")));
        if (welcomeAtStart)
            QCOMPARE(seen.boxAfter, QStringLiteral("WelcomeDialog"));
        for (const QString &line :
             {QStringLiteral("Batch %1: its stock was deducted, but the batch is missing from the batch history.")
                  .arg(unlistedName),
              QStringLiteral("Batch %1 has no production record in the production log.").arg(unrecordedName)})
            QVERIFY2(seen.text.contains(line), qPrintable(when + QStringLiteral(": ") + seen.text));
        // Saying it mends nothing: no store was rewritten behind the box to agree with the others.
        for (int file = 0; file < files.size(); ++file)
            QVERIFY2(seen.filesWhileOpen.value(file) == before.at(file),
                     qPrintable(when + QStringLiteral(": ") + files.at(file) + QStringLiteral(" changed behind the box")));
    };

    if (welcomeAtStart)
        QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).setValue(WelcomeSettings::kDoNotShowAgain, false);
    Seen first;
    watch(&first);
    slowRead();
    QVERIFY(journey.start());
    QVERIFY(JourneyWindow::waitFor([&] { return answered(first); }, 15000));
    // Once: a second box of the same start would be closed by the watcher and counted unanswered.
    QTest::qWait(1500);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    check(first, QStringLiteral("first start"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(journey.session()->batchHistory().size(), 1);
    QCOMPARE(journey.session()->productionRecords().size(), 1);

    // Nothing was mended, so the next start says it again, once, and the files still hold what they held.
    Seen second;
    watch(&second);
    journey.quit();
    slowRead();
    QVERIFY(journey.start());
    QVERIFY(JourneyWindow::waitFor([&] { return answered(second); }, 15000));
    QTest::qWait(1500);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    check(second, QStringLiteral("second start"));
    journey.quit();
    QCOMPARE(readAll(), before);
}

void TestJourneyStartNotices::updateCheckWaitsForTheFolderNotice_data()
{
    QTest::addColumn<bool>("keepChecking");
    QTest::addRow("the switch left on") << true;
    QTest::addRow("the switch turned off in the notice") << false;
}

void TestJourneyStartNotices::updateCheckWaitsForTheFolderNotice()
{
    QFETCH(bool, keepChecking);
    const QString checking = QStringLiteral("[UPDATER] checking");
    LogCapture log("qvn.support.updater");
    JourneyWindow journey(JourneyWindow::FirstStartBoxes::Show);
    QVERIFY(journey.isValid());
    journey.keepUpdateCheck();
    bool noticeSeen = false;
    bool switchShownOn = false;
    QStringList checksWhileOpen;
    journey.handleNextDialog([&](QWidget *dialog) {
        noticeSeen = dialog->windowTitle() == QStringLiteral("Quorvane Folder");
        // A first-time user reads the notice for a while: longer than the check's delay after the start.
        QTest::qWait(3500);
        checksWhileOpen = log.linesContaining(checking);
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QCheckBox *updates = box ? box->checkBox() : nullptr;
        switchShownOn = updates && updates->text() == QStringLiteral("Automatically check for updates")
                        && updates->isChecked();
        if (updates && !keepChecking)
            updates->click();
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    // The welcome follows the notice; it is closed unread.
    journey.handleNextDialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    QVERIFY(journey.start());
    QVERIFY(JourneyWindow::waitFor([&] { return noticeSeen; }, 15000));
    QVERIFY2(checksWhileOpen.isEmpty(), qPrintable(checksWhileOpen.join(QLatin1Char('\n'))));
    QVERIFY(switchShownOn);
    // The default stays on: answered with the switch on, the quiet check follows; turned off, none does.
    const bool checked = JourneyWindow::waitFor([&] { return !log.linesContaining(checking).isEmpty(); },
                                                keepChecking ? 10000 : 4000);
    QCOMPARE(checked, keepChecking);
    journey.session()->flushPending();
    QFile settings(journey.dataFile(QStringLiteral("settings.json")));
    if (!keepChecking) {
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QJsonObject stored = QJsonDocument::fromJson(settings.readAll()).object().value("settings").toObject();
        QVERIFY(stored.contains("automaticallyCheckForUpdates"));
        QCOMPARE(stored.value("automaticallyCheckForUpdates").toBool(), false);
    }
}

QTEST_MAIN(TestJourneyStartNotices)
#include "TestJourneyStartNotices.moc"
