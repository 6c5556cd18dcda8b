#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/JourneyRecipes.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "core/Vocabulary.h"
#include "session/AppSession.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace TestJourneyOptimizerSupport {

/** How many lines of each ingredient and kind `version` holds, by the recipe's own merge rule. */
QStringList repeatedIngredients(const RecipeVersion &version)
{
    QHash<QString, int> count;
    QStringList repeated;
    for (const RecipeLine &line : version.items) {
        const auto key = RecipeMath::analysisMergeKey(line);
        const QString text = key.first + QLatin1Char('|') + key.second;
        if (!key.first.isEmpty() && ++count[text] == 2)
            repeated.append(line.name);
    }
    return repeated;
}

/**
 * Notes what the preview offers once the stock came in (whether it still asks
 * for ingredients, whether Apply is enabled) and applies when it can, else closes it.
 */
void applyWhenAppliable(OptimizationPreviewDialog *dialog, bool *hadAddMissing, bool *applyEnabled)
{
    *hadAddMissing = dialog->addMissingButton();
    *applyEnabled = dialog->applyButton() && dialog->applyButton()->isEnabled();
    if (*applyEnabled)
        dialog->applyButton()->click();
    else
        dialog->reject();
}

/** The catalog ids of the session's stock rows, in row order. */
QStringList stockedIds(AppSession *session)
{
    QStringList ids;
    for (const InventoryItem &item : session->inventoryItems())
        ids << session->catalog().at(item.ingredientIndex).id;
    return ids;
}

/** Grams per kilogram of the line of `ingredientId` in `version`; -1 without one. */
double gramsOf(const RecipeVersion &version, const QString &ingredientId)
{
    for (const RecipeLine &line : version.items) {
        if (line.ingredientId == ingredientId)
            return line.gramsPerKg;
    }
    return -1.0;
}

} // namespace TestJourneyOptimizerSupport

using namespace TestJourneyOptimizerSupport;
using namespace JourneyRecipes;

/*
 * The optimizer as a bait maker uses it: from the recipe in the Recipes tab to
 * the Insights tab, a Balanced run, the ingredients it asks for stocked from the
 * preview, and the result applied to a locked recipe, which keeps its version
 * and gets a new one with what the preview promised.
 */
class TestJourneyOptimizer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void balancedRunIsAppliedAsPreviewed();
    void missingIngredientsStockedInGermanAreApplied();
};

void TestJourneyOptimizer::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyOptimizer::balancedRunIsAppliedAsPreviewed()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    RecipesTab *recipes = window->recipesTab();
    journey.openTab(MainWindow::RecipesTab);

    // The second showcase, so that the Insights tab must follow the choice rather than open on the first.
    const QList<RecipeFamily> &families = journey.session()->myRecipeFamilies();
    QVERIFY(families.size() >= 2);
    const QString recipeName = families.at(1).familyName;
    QTableWidget *list = recipeListOf(recipes, families.size());
    QVERIFY(list);
    QVERIFY2(list->item(1, 0)->text().contains(recipeName), qPrintable(list->item(1, 0)->text()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 0)).center());
    QTRY_COMPARE(RecipeFamilyRows(*recipes->workbench()).pickedRow(), 1);
    // Production-approved: the optimizer must not change this version.
    const RecipeFamily *shown = familyNamed(families, recipeName);
    QVERIFY(!shown->versions.at(shown->activeFlagIndex()).isLocked);
    QAbstractButton *lock = JourneyWindow::button(recipes, QStringLiteral("Lock"));
    QVERIFY(lock);
    QTest::mouseClick(lock, Qt::LeftButton);
    // The lock is stored as a new family: look it up again.
    shown = familyNamed(families, recipeName);
    const RecipeVersion lockedBefore = shown->versions.at(shown->activeFlagIndex());
    QVERIFY(lockedBefore.isLocked);

    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QTRY_VERIFY(insights->recipeSelector()->currentText().startsWith(recipeName));

    // At 1280×800 the reference-profile panel is five cards down: the row above the cards leads there.
    QPushButton *toReference = insights->referenceProfileJumpButton();
    QVERIFY(toReference);
    QTRY_VERIFY(toReference->isVisible());
    auto *panel = insights->findChild<QWidget *>(QStringLiteral("insightsReferenceProfilePanel"));
    QVERIFY(panel);
    auto *cards = insights->findChild<QScrollArea *>();
    QVERIFY(cards);
    QTest::mouseClick(toReference, Qt::LeftButton);
    const int panelTop = panel->mapTo(cards->viewport(), QPoint(0, 0)).y();
    QVERIFY2(panelTop >= 0 && panelTop < cards->viewport()->height(),
             qPrintable(QStringLiteral("panel at %1 of %2").arg(panelTop).arg(cards->viewport()->height())));

    QVERIFY(chooseByKeyboard(insights->goalProfileSelector(), QStringLiteral("Balanced")));
    // A boilie's balanced goal is its Recipe Quality Score: the goal result reads the number the card shows.
    QLabel *goalResult = insights->grid().goalResultValueLabel;
    QLabel *shownQuality = insights->grid().qualityScoreLabel;
    QTRY_VERIFY2(goalResult->isVisible()
                     && goalResult->text().startsWith(shownQuality->text().section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')),
                 qPrintable(goalResult->text() + QStringLiteral(" / card ") + shownQuality->text()));
    OptimizationProgressButton *optimize = insights->grid().optimizeButton;
    QTRY_VERIFY(optimize->isEnabled());
    QTest::mouseClick(optimize, Qt::LeftButton);

    // What the user reads and does in the preview, step by step as each window opens.
    struct Seen
    {
        QString firstText;
        bool firstApplyEnabled = true;
        bool firstHadAddMissing = false;
        int inventoryBefore = 0;
        int inventoryAfter = 0;
        int tabAfterAdding = -1;
        QString secondText;
        QString stockNote;
        bool secondHadAddMissing = true;
        bool secondApplyEnabled = false;
        QString goalUnderPreview;
    } seen;
    AppSession *session = journey.session();
    journey.handleNextDialog([&seen, session](QWidget *window) {
        auto *dialog = qobject_cast<OptimizationPreviewDialog *>(window);
        seen.firstText = dialog->goalColumnText();
        seen.firstApplyEnabled = dialog->applyButton() && dialog->applyButton()->isEnabled();
        seen.firstHadAddMissing = dialog->addMissingButton();
        seen.inventoryBefore = int(session->inventoryItems().size());
        if (dialog->addMissingButton())
            dialog->addMissingButton()->click();
        else
            dialog->reject();
    });
    journey.handleNextDialog([&seen, session, window, insights](QWidget *opened) {
        auto *dialog = qobject_cast<OptimizationPreviewDialog *>(opened);
        seen.inventoryAfter = int(session->inventoryItems().size());
        // The stock that came in pushed the recipes anew; the goal behind the preview stays as chosen.
        seen.goalUnderPreview = insights->goalProfileSelector()->currentText();
        seen.tabAfterAdding = window->tabs()->currentIndex();
        seen.secondText = dialog->goalColumnText();
        if (auto *note = dialog->findChild<QLabel *>(QStringLiteral("optimizationInventoryNote")))
            seen.stockNote = note->text();
        applyWhenAppliable(dialog, &seen.secondHadAddMissing, &seen.secondApplyEnabled);
    });
    // Applying asks first; a locked version offers only a new one.
    journey.answer(QStringLiteral("Create New Version"));
    QTest::mouseClick(optimize, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; },
                                    120000),
             "the preview or the confirmation did not open");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));

    QVERIFY2(seen.firstHadAddMissing, qPrintable(seen.firstText));
    QVERIFY(!seen.firstApplyEnabled);
    double before = 0.0;
    double after = 0.0;
    QVERIFY2(predictedQuality(seen.firstText, &before, &after), qPrintable(seen.firstText));
    // One prediction: the simulation lower down does not repeat the score with another figure.
    QCOMPARE(seen.firstText.count(QStringLiteral("Recipe Quality Score\n")), 1);
    // The user stays with the same result: the preview is there again, now appliable.
    QCOMPARE(seen.tabAfterAdding, int(MainWindow::InsightsTab));
    QCOMPARE(seen.goalUnderPreview, QStringLiteral("Balanced"));
    QVERIFY(seen.inventoryAfter > seen.inventoryBefore);
    QVERIFY2(seen.stockNote.contains(QStringLiteral("0 g")), qPrintable(seen.stockNote));
    QVERIFY(!seen.secondHadAddMissing);
    QVERIFY(seen.secondApplyEnabled);
    double beforeAgain = 0.0;
    double afterAgain = 0.0;
    QVERIFY(predictedQuality(seen.secondText, &beforeAgain, &afterAgain));
    QCOMPARE(afterAgain, after);
    QVERIFY(journey.boxTexts().last().contains(QStringLiteral("locked")));

    const RecipeFamily *family = familyNamed(journey.session()->myRecipeFamilies(), recipeName);
    QVERIFY(family);
    QCOMPARE(family->versions.size(), 2);
    const RecipeVersion &kept = family->versions.at(0);
    const RecipeVersion &applied = family->versions.at(1);
    QVERIFY(kept.isLocked && !kept.isActive);
    QCOMPARE(kept.items.size(), lockedBefore.items.size());
    for (qsizetype i = 0; i < kept.items.size(); ++i)
        QCOMPARE(kept.items.at(i).gramsPerKg, lockedBefore.items.at(i).gramsPerKg);
    QVERIFY(applied.isActive && !applied.isLocked);
    QCOMPARE(applied.versionNumber, lockedBefore.versionNumber + 1);
    // The version made by the Balanced run keeps the goal it was made for, not the locked one's.
    QCOMPARE(applied.goalProfileId, QStringLiteral("balanced"));
    QCOMPARE(insights->goalProfileSelector()->currentText(), QStringLiteral("Balanced"));
    QVERIFY2(repeatedIngredients(applied).isEmpty(), qPrintable(repeatedIngredients(applied).join(QLatin1String(", "))));

    // The card reads what the preview promised.
    QLabel *score = insights->grid().qualityScoreLabel;
    QTRY_VERIFY2(score->text().startsWith(QString::number(after, 'f', 1)),
                 qPrintable(score->text() + QStringLiteral(" / preview ") + QString::number(after, 'f', 1)));

    // A second start reads back both versions, the applied one without repeated lines.
    journey.restart();
    family = familyNamed(journey.session()->myRecipeFamilies(), recipeName);
    QVERIFY(family);
    QCOMPARE(family->versions.size(), 2);
    QVERIFY(family->versions.at(0).isLocked);
    QVERIFY(repeatedIngredients(family->versions.at(1)).isEmpty());
    QCOMPARE(family->versions.at(1).goalProfileId, QStringLiteral("balanced"));
}

void TestJourneyOptimizer::missingIngredientsStockedInGermanAreApplied()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(journey.switchLanguage(QStringLiteral("de")));
    MainWindow *window = journey.window();
    AppSession *session = journey.session();
    // The elite showcase, which the Insights tab opens on: its Balanced run asks for an ingredient not in stock.
    const QString recipeName = session->myRecipeFamilies().first().familyName;
    const QString shownName = builtInShowcaseText(recipeName);
    QVERIFY(shownName != recipeName);
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QTRY_VERIFY(insights->recipeSelector()->currentText().startsWith(shownName));
    QVERIFY(chooseByKeyboard(insights->goalProfileSelector(), QStringLiteral("Ausgewogen")));
    OptimizationProgressButton *optimize = insights->grid().optimizeButton;
    QTRY_VERIFY(optimize->isEnabled());

    struct Seen
    {
        QStringList missing;
        bool firstApplyEnabled = true;
        QStringList stockedBefore;
        QStringList stockedAfter;
        bool secondHadAddMissing = true;
        bool secondApplyEnabled = false;
    } seen;
    journey.handleNextDialog([&](QWidget *opened) {
        auto *dialog = qobject_cast<OptimizationPreviewDialog *>(opened);
        seen.stockedBefore = stockedIds(session);
        seen.firstApplyEnabled = dialog->applyButton() && dialog->applyButton()->isEnabled();
        if (auto *note = dialog->findChild<QLabel *>(QStringLiteral("optimizationInventoryNote")))
            seen.missing = note->text().split(QLatin1Char('\n'));
        if (dialog->addMissingButton())
            dialog->addMissingButton()->click();
        else
            dialog->reject();
    });
    journey.handleNextDialog([&](QWidget *opened) {
        auto *dialog = qobject_cast<OptimizationPreviewDialog *>(opened);
        seen.stockedAfter = stockedIds(session);
        applyWhenAppliable(dialog, &seen.secondHadAddMissing, &seen.secondApplyEnabled);
    });
    journey.answer(QCoreApplication::translate("MainWindow", "Create New Version"));
    QTest::mouseClick(optimize, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; }, 120000),
             qPrintable(QStringLiteral("stock %1 → %2; %3")
                            .arg(seen.stockedBefore.size())
                            .arg(seen.stockedAfter.size())
                            .arg(seen.missing.join(QLatin1String(" / ")))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));

    // The preview names what is missing in German and holds Apply back until it is stocked.
    QVERIFY(!seen.firstApplyEnabled);
    QVERIFY2(seen.missing.contains(QStringLiteral("• Hefehydrolysat")), qPrintable(seen.missing.join(QLatin1Char('|'))));
    QVERIFY(!seen.stockedBefore.contains(QStringLiteral("yeast_hydrolysate")));
    QCOMPARE(seen.stockedAfter, seen.stockedBefore + QStringList{QStringLiteral("yeast_hydrolysate")});
    QVERIFY(!seen.secondHadAddMissing);
    QVERIFY(seen.secondApplyEnabled);
    // The box that asks before the change names the recipe as the window shows it.
    QVERIFY2(journey.boxTexts().last().contains(QStringLiteral("\u201e%1\u201c").arg(shownName)),
             qPrintable(journey.boxTexts().last()));

    // The new version holds what the preview suggested, and a second start reads it and the stock back.
    journey.restart();
    const RecipeFamily *family = familyNamed(journey.session()->myRecipeFamilies(), recipeName);
    QVERIFY(family);
    QCOMPARE(family->versions.size(), 2);
    const RecipeVersion &kept = family->versions.at(0);
    const RecipeVersion &applied = family->versions.at(1);
    QCOMPARE(gramsOf(kept, QStringLiteral("yeast_hydrolysate")), -1.0);
    QCOMPARE(gramsOf(applied, QStringLiteral("yeast_hydrolysate")), 25.0);
    QCOMPARE(gramsOf(applied, QStringLiteral("semolina")), gramsOf(kept, QStringLiteral("semolina")) - 25.0);
    QVERIFY(stockedIds(journey.session()).contains(QStringLiteral("yeast_hydrolysate")));
}

QTEST_MAIN(TestJourneyOptimizer)
#include "TestJourneyOptimizer.moc"
