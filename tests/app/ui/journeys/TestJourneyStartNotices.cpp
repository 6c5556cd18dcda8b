#include "app/ui/MainWindow.h"
#include "core/DisplayNumber.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/SaveFailure.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "support/FixtureFiles.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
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

QTEST_MAIN(TestJourneyStartNotices)
#include "TestJourneyStartNotices.moc"
