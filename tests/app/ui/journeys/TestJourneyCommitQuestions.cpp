#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace JourneyStock;

namespace {

const QString kName = QStringLiteral("Elite Balanced Fishmeal");
const QString kFishmeal = QStringLiteral("lt94_fishmeal");

/** The newest version of the elite recipe while it is unlocked (the one a batch is planned of). */
const RecipeVersion *eliteDraft(const AppSession &session)
{
    for (const RecipeFamily &family : session.myRecipeFamilies()) {
        if (family.familyName.contains(kName) && !family.versions.isEmpty() && !family.versions.last().isLocked)
            return &family.versions.last();
    }
    return nullptr;
}

/** The text of the last "Confirm Batch" box among the boxes shown after the first `boxesBefore`. */
QString confirmationSince(const JourneyWindow &journey, qsizetype boxesBefore)
{
    QString confirmation;
    for (qsizetype i = boxesBefore; i < journey.boxTexts().size(); ++i) {
        if (journey.boxTexts().at(i).startsWith(QStringLiteral("Confirm Batch")))
            confirmation = journey.boxTexts().at(i);
    }
    return confirmation;
}

} // namespace

/*
 * A bait maker whose recipe was priced at the stock's prices, and who paid more for
 * one of its ingredients since, plans a batch
 * larger than the stock holds. The commit is refused for the short stock before
 * anything is asked: the draft keeps the prices it was priced at, and the box
 * answered is the refusal, not the price question.
 */
class TestJourneyCommitQuestions : public QObject
{
    Q_OBJECT
private slots:
    void shortStockIsSaidBeforeThePriceQuestion();
    void theCommitSaysWhatDeleteGivesBack();
    void theCommitNamesTheSizeAsTypedAndOffersTheNextLot();
};

void TestJourneyCommitQuestions::shortStockIsSaidBeforeThePriceQuestion()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    QString failure;
    const int fishmeal = stockEliteWithFishmealLot(journey, &failure);
    QVERIFY2(fishmeal >= 0, qPrintable(failure));
    // The recipe was priced at today's stock, as a recipe created now is: each line's price kept with it.
    QList<RecipeFamily> families = session->myRecipeFamilies();
    for (RecipeFamily &family : families) {
        if (!family.familyName.contains(kName))
            continue;
        RecipeVersion &version = family.versions.last();
        for (const RecipeLine &line : version.items) {
            const int index = catalogIndexOf(*session, line.ingredientId);
            if (const InventoryItem *item = itemOf(*session, index))
                version.costLines.append({index, item->costPerUnit, line.name});
        }
    }
    session->setRecipeFamilies(families);
    QVERIFY(eliteDraft(*session) && !eliteDraft(*session)->costLines.isEmpty());

    // Another line dearer from now on, typed into the stock table: the draft is priced at the old price.
    QString dearer;
    for (const RecipeLine &line : eliteDraft(*session)->items) {
        if (line.ingredientId != kFishmeal && line.type == RecipeLineType::Dry && dearer.isEmpty())
            dearer = line.ingredientId;
    }
    QVERIFY(!dearer.isEmpty());
    const int dearerIndex = catalogIndexOf(*session, dearer);
    const double oldPrice = itemOf(*session, dearerIndex)->costPerUnit;
    journey.openTab(MainWindow::InventoryTab);
    const bool perKg = session->settings().inventoryCostPerKg;
    QVERIFY(JourneyWindow::typeIntoCell(journey.window()->inventoryTab()->table(), rowOf(*session, dearerIndex),
                                        int(InventoryColumn::Cost), perKg ? QStringLiteral("25") : QStringLiteral("0.025")));
    QVERIFY(JourneyWindow::waitFor([&] { return std::abs(itemOf(*session, dearerIndex)->costPerUnit - 0.025) < 1e-12; }));
    const QList<RecipeCostLine> pricedAt = eliteDraft(*session)->costLines;

    // Twenty kilograms: more than any line's stock.
    QVERIFY2(planBatch(journey, kName, 20.0, &failure), qPrintable(failure));
    const qsizetype batches = session->batchHistory().size();
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(journey.window()->batchesTab()->findChild<QPushButton *>(QStringLiteral("commitBatchButton")),
                      Qt::LeftButton);
    // The first box is the refusal, with its OK; a price question first has no OK and stays unanswered.
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 || !journey.unanswered().isEmpty(); }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    const QString said = journey.boxTexts().constLast();
    QVERIFY2(said.startsWith(QStringLiteral("Insufficient Stock")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Accept the current inventory prices")), qPrintable(said));
    // Nothing was accepted for the commit that did not happen, and nothing was committed.
    const RecipeVersion *draft = eliteDraft(*session);
    QVERIFY(draft);
    QCOMPARE(draft->costLines.size(), pricedAt.size());
    for (qsizetype i = 0; i < pricedAt.size(); ++i) {
        QCOMPARE(draft->costLines.at(i).ingredientIndex, pricedAt.at(i).ingredientIndex);
        QCOMPARE(draft->costLines.at(i).costPerUnit, pricedAt.at(i).costPerUnit);
    }
    bool oldPriceKept = false;
    for (const RecipeCostLine &line : draft->costLines)
        oldPriceKept = oldPriceKept || (line.ingredientIndex == dearerIndex && line.costPerUnit == oldPrice);
    QVERIFY2(oldPriceKept, "the draft no longer stands on the price it was priced at");
    QCOMPARE(session->batchHistory().size(), batches);
}

/*
 * The commit's box says what Delete batch does instead of "cannot be undone", and
 * Delete does it: the stock the batch drew is back once the batch is deleted.
 */
void TestJourneyCommitQuestions::theCommitSaysWhatDeleteGivesBack()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    QString failure;
    const int fishmeal = stockEliteWithFishmealLot(journey, &failure);
    QVERIFY2(fishmeal >= 0, qPrintable(failure));
    const double before = itemOf(*session, fishmeal)->quantity;
    const qsizetype boxesBefore = journey.boxTexts().size();
    QVERIFY2(commitBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([&] { return itemOf(*session, fishmeal)->quantity < before - 1.0; }));
    const QString confirmation = confirmationSince(journey, boxesBefore);
    QVERIFY2(confirmation.contains(
                 QStringLiteral("Delete batch in the batch history gives these ingredients back to inventory.")),
             qPrintable(confirmation));
    QVERIFY2(!confirmation.contains(QStringLiteral("cannot be undone")), qPrintable(confirmation));

    // Delete, as the box said: the batch is gone and the fish meal it drew is back.
    BatchesTab *batches = journey.window()->batchesTab();
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history && history->model()->rowCount() == 1);
    history->selectRow(0);
    history->setCurrentIndex(history->model()->index(0, 0));
    journey.answer(QStringLiteral("Delete"));
    QTest::mouseClick(JourneyWindow::button(batches, QStringLiteral("Delete selected batch…")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return session->batchHistory().isEmpty(); }));
    QVERIFY(JourneyWindow::waitFor([&] { return std::abs(itemOf(*session, fishmeal)->quantity - before) < 1e-6; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

/*
 * The confirmation names the batch size as its box shows it ("1.00", not "1"), and
 * the lot id field offers the next lot after a commit as it offered the first one
 * before it, and again at the next start.
 */
void TestJourneyCommitQuestions::theCommitNamesTheSizeAsTypedAndOffersTheNextLot()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    QString failure;
    QVERIFY2(stockEliteWithFishmealLot(journey, &failure) >= 0, qPrintable(failure));
    QVERIFY2(planBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    BatchesTab *batches = journey.window()->batchesTab();
    const auto lotField = [&journey] {
        return journey.window()->batchesTab()->findChild<QLineEdit *>(QStringLiteral("batchLotIdEdit"))->text();
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    QCOMPARE(lotField(), today + QStringLiteral("-001"));
    const QString sizeShown = batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"))->text();
    QCOMPARE(sizeShown, QStringLiteral("1.00"));

    const qsizetype boxesBefore = journey.boxTexts().size();
    QVERIFY2(commitPlannedBatch(journey, true, &failure), qPrintable(failure));
    const QString confirmation = confirmationSince(journey, boxesBefore);
    QVERIFY2(confirmation.contains(QStringLiteral("Commit batch: %1 kg").arg(sizeShown)), qPrintable(confirmation));
    QCOMPARE(session->batchHistory().constLast().lotId, today + QStringLiteral("-001"));
    QCOMPARE(lotField(), today + QStringLiteral("-002"));

    QVERIFY(journey.restart(1280, 800));
    journey.openTab(MainWindow::BatchesTab);
    QCOMPARE(lotField(), today + QStringLiteral("-002"));
}

QTEST_MAIN(TestJourneyCommitQuestions)
#include "TestJourneyCommitQuestions.moc"
