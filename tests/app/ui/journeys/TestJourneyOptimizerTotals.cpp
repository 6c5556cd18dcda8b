#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/JourneyRecipes.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "app/ui/MainWindow.h"
#include "core/DisplayNumber.h"
#include "session/AppSession.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {

/** What the user read in the optimization preview. */
struct PreviewSeen
{
    QString goalText;
    QString dryMixNote;
    bool applied = false;
    /** The last preview was applied or closed. */
    bool done = false;
    /** The titles of the other boxes answered on the way. */
    QStringList boxes;
    /** What the question before applying said. */
    QString applyBoxText;
};

/**
 * Works each dialog of the road as the user does: a preview stocks what it asks
 * for (the next preview opens by itself) or is applied when it can be, else
 * closed; the question before applying to a locked version gets "Create New
 * Version"; the version history compares v1 with the current version.
 */
void workDialog(QWidget *opened, PreviewSeen &seen)
{
    if (auto *dialog = qobject_cast<OptimizationPreviewDialog *>(opened)) {
        seen.goalText = dialog->goalColumnText();
        const auto *note = dialog->findChild<QLabel *>(QStringLiteral("optimizationDryMixNote"));
        seen.dryMixNote = note ? note->text() : QString();
        if (dialog->addMissingButton()) {
            dialog->addMissingButton()->click();
        } else if (dialog->applyButton() && dialog->applyButton()->isEnabled()) {
            seen.applied = true;
            seen.done = true;
            dialog->applyButton()->click();
        } else {
            seen.done = true;
            dialog->reject();
        }
        return;
    }
    if (opened->objectName() == QLatin1String("recipeVersionHistoryDialog")) {
        auto *list = opened->findChild<QListWidget *>(QStringLiteral("versionHistoryList"));
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(QStringLiteral("v1")))
                list->setCurrentRow(row);
        }
        opened->findChild<QAbstractButton *>(QStringLiteral("versionHistoryCompareCurrentButton"))->click();
        return;
    }
    seen.boxes << opened->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(opened); box && box->windowTitle() == QLatin1String("Apply Optimization"))
        seen.applyBoxText = box->text() + QLatin1Char('\n') + box->informativeText();
    if (QAbstractButton *create = JourneyWindow::button(opened, QStringLiteral("Create New Version")))
        create->click();
    else
        opened->close();
}

} // namespace

/**
 * The optimizer over a recipe the user changed by hand, 20 g short of a
 * kilogram of dry mix: the result keeps that dry mix, the preview and the
 * question before applying say so, the applied version carries the score the preview promised, and
 * a compare of the locked version with the applied one reads from the first to
 * the second with a totals row for dry mix and liquids.
 */
class TestJourneyOptimizerTotals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optimizedRunKeepsItsTotals();
};

void TestJourneyOptimizerTotals::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyOptimizerTotals::optimizedRunKeepsItsTotals()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    RecipesTab *recipes = window->recipesTab();
    journey.openTab(MainWindow::RecipesTab);
    // The creamy showcase: its balanced run cuts more grams than it adds, which left the result off its dry total.
    const QString recipeName = QStringLiteral("QVN Showcase - Creamy Birdfood Nut Boilie");
    const QList<RecipeFamily> &families = journey.session()->myRecipeFamilies();
    QTableWidget *list = JourneyRecipes::recipeListOf(recipes, families.size());
    QVERIFY(list);
    int row = -1;
    for (int i = 0; i < list->rowCount() && row < 0; ++i) {
        if (list->item(i, 0)->text().contains(recipeName))
            row = i;
    }
    QVERIFY2(row >= 0, qPrintable(recipeName));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    QTRY_COMPARE(RecipeFamilyRows(*recipes->workbench()).pickedRow(), row);
    QVERIFY(recipes->workbench()->selection().version());
    QCOMPARE(recipes->workbench()->selection().version()->name, recipeName);
    auto *table = recipes->findChild<QTableView *>(QStringLiteral("recipeTable"));
    QVERIFY(table && table->model()->rowCount() > 0);

    // 20 g off the first line, typed: F2, the new number, Enter.
    const double first = recipes->workbench()->selection().version()->items.at(0).gramsPerKg;
    window->activateWindow();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(first - 20.0, 'f', 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(recipes->workbench()->selection().version()->items.at(0).gramsPerKg, first - 20.0);
    const double dryBefore = RecipeMath::dryGramsOfRecipe(*recipes->workbench()->selection().recipe());

    // Locking a mix off the kilogram asks first.
    journey.answer(QStringLiteral("Lock Anyway"));
    QTest::mouseClick(JourneyWindow::button(recipes, QStringLiteral("Lock")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return JourneyWindow::button(recipes, QStringLiteral("Unlock")); }));
    QVERIFY2(journey.boxTexts().join(QLatin1Char(' ')).contains(QStringLiteral("under a kilogram")),
             qPrintable(journey.boxTexts().join(QStringLiteral(" | "))));

    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QTRY_VERIFY(insights->recipeSelector()->currentText().startsWith(recipeName));
    QVERIFY(JourneyRecipes::chooseByKeyboard(insights->goalProfileSelector(), QStringLiteral("Balanced")));

    OptimizationProgressButton *optimize = insights->grid().optimizeButton;
    QTRY_VERIFY(optimize->isEnabled());
    PreviewSeen seen;
    // Up to two previews (the second after stocking), the question before applying, the version history.
    for (int i = 0; i < 4; ++i)
        journey.handleNextDialog([&seen](QWidget *opened) { workDialog(opened, seen); });
    QTest::mouseClick(optimize, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([&] { return seen.done || !journey.unanswered().isEmpty(); }, 60000),
             "the preview did not open");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    QVERIFY2(seen.applied, qPrintable(seen.goalText));
    QVERIFY(JourneyWindow::waitFor([&] { return !seen.boxes.isEmpty(); }));

    const RecipeFamily *family = JourneyRecipes::familyNamed(journey.session()->myRecipeFamilies(), recipeName);
    QVERIFY(family && family->versions.size() == 2);
    const RecipeVersion &applied = family->versions.at(1);
    Recipe appliedRecipe;
    appliedRecipe.items = applied.items;
    const double dryAfter = RecipeMath::dryGramsOfRecipe(appliedRecipe);
    QVERIFY2(dryBefore < 999.0, qPrintable(QString::number(dryBefore)));
    // The optimizer keeps the dry mix it was given, the user's own 980 g, to the tenth the editor shows.
    QVERIFY2(std::abs(dryAfter - dryBefore) < 0.05,
             qPrintable(QStringLiteral("applied %1 g from %2 g").arg(dryAfter).arg(dryBefore)));
    // The preview said so, with the figure, and that it is the recipe's own total.
    QVERIFY2(seen.dryMixNote.contains(displayNumber(dryAfter, 1) + QStringLiteral(" g")),
             qPrintable(QStringLiteral("applied %1 g; the preview said \"%2\"").arg(dryAfter).arg(seen.dryMixNote)));
    QVERIFY2(seen.dryMixNote.contains(QStringLiteral("the optimizer keeps the total it was given")),
             qPrintable(seen.dryMixNote));
    // The question before applying says what the preview said.
    QVERIFY2(seen.applyBoxText.contains(seen.dryMixNote), qPrintable(seen.applyBoxText));

    // The card reads what the preview promised.
    double baseline = 0.0;
    double promised = 0.0;
    QVERIFY2(JourneyRecipes::predictedQuality(seen.goalText, &baseline, &promised), qPrintable(seen.goalText));
    QLabel *score = insights->grid().qualityScoreLabel;
    QTRY_VERIFY2(score->text().startsWith(QString::number(promised, 'f', 1)),
                 qPrintable(score->text() + QStringLiteral(" / preview ") + QString::number(promised, 'f', 1)));

    // Compare the locked v1 with the applied v2 from the version history: from the first to the second.
    journey.openTab(MainWindow::RecipesTab);
    QTest::mouseClick(recipes->findChild<QAbstractButton *>(QStringLiteral("versionHistoryButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return window->tabs()->currentIndex() == MainWindow::CompareTab; }));
    auto *compare = window->findChild<QTableWidget *>(QStringLiteral("compareIngredientTable"));
    QVERIFY(compare);
    QVERIFY(JourneyWindow::waitFor([&] { return compare->rowCount() >= 2; }));
    QCOMPARE(compare->horizontalHeaderItem(3)->text(), QStringLiteral("\u0394 v1 \u2192 v2"));
    const int rows = compare->rowCount();
    QCOMPARE(compare->item(rows - 2, 0)->text(), QStringLiteral("Dry mix total"));
    QCOMPARE(compare->item(rows - 2, 1)->text(), displayNumber(dryBefore, 1) + QStringLiteral(" g"));
    QCOMPARE(compare->item(rows - 2, 2)->text(), displayNumber(dryAfter, 1) + QStringLiteral(" g"));
    QCOMPARE(compare->item(rows - 1, 0)->text(), QStringLiteral("Liquids total"));
    QVERIFY2(compare->item(rows - 1, 1)->text().endsWith(QStringLiteral(" ml")), qPrintable(compare->item(rows - 1, 1)->text()));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourneyOptimizerTotals)
#include "TestJourneyOptimizerTotals.moc"
