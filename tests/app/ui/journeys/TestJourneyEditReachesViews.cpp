#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString kHandMade = QStringLiteral("Spring Fishmeal");
const QString kOther = QStringLiteral("Winter Semolina");

/**
 * Two boilies made by hand: "Spring Fishmeal" with 980 g of dry lines, 20 ml of water and
 * six eggs; "Winter Semolina" beside it to compare with.
 */
const char kFamilies[] = R"([
 {"familyName": "Spring Fishmeal", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Spring Fishmeal", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 6, "mlPerEgg": 55, "extraWaterMlPerKg": 20,
                "items": [{"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 200},
                          {"ingredientIndex": -1, "ingredientId": "wheat_flour", "name": "Wheat Flour", "type": "dry", "gramsPerKg": 180}]}]},
 {"familyName": "Winter Semolina", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Winter Semolina", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 5, "mlPerEgg": 55, "extraWaterMlPerKg": 0,
                "items": [{"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 600},
                          {"ingredientIndex": -1, "ingredientId": "wheat_flour", "name": "Wheat Flour", "type": "dry", "gramsPerKg": 400}]}]}
])";

/** The first decimal number in `text` after `label` ("Rolling hydration: 35.3%" → "35.3"); empty without one. */
QString figureAfter(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("[^0-9\\n]*([0-9]+\\.[0-9])"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

/** Clicks the family whose list row names `name` in the recipes tab's list; false without one. */
bool pickOnRecipes(JourneyWindow &journey, const JourneyWindow::RecipesParts &parts, const QString &name)
{
    QTableWidget *list = JourneyRecipes::recipeListOf(parts.tab, journey.session()->myRecipeFamilies().size());
    int row = -1;
    for (int i = 0; list && i < list->rowCount() && row < 0; ++i) {
        if (list->item(i, 0)->text().contains(name))
            row = i;
    }
    if (row < 0)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    return JourneyWindow::waitFor([&] {
        const RecipeVersion *shown = parts.tab->workbench()->selection().version();
        return RecipeFamilyRows(*parts.tab->workbench()).pickedRow() == row && shown && shown->name.contains(name);
    });
}

/** Compare's "Rolling hydration" of the hand-made recipe (A) beside the other (B), once it is steady. */
QString onCompare(QWidget *compare)
{
    auto *leftBox = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *rightBox = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    auto *delta = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    if (!leftBox || !rightBox || !delta || !JourneyRecipes::chooseContaining(rightBox, kOther)
        || !JourneyRecipes::chooseContaining(leftBox, kHandMade))
        return QString();
    return figureAfter(JourneyWindow::steadyText([&] {
        for (const QStringList &cells : JourneyRecipes::compareDeltaRows(delta->text())) {
            if (cells.size() >= 3 && cells.first() == QLatin1String("Rolling hydration"))
                return cells.at(1);
        }
        return QString();
    }), QString());
}

/** The rolling hydration the insights tab's finished-bait card shows for the hand-made recipe, once it is steady. */
QString onInsights(InsightsTab *insights)
{
    if (!JourneyRecipes::chooseContaining(insights->recipeSelector(), kHandMade))
        return QString();
    const QLabel *card = insights->grid().finishedBaitBody;
    return figureAfter(JourneyWindow::steadyText([card] { return card->text(); }), QStringLiteral("Rolling hydration:"));
}

} // namespace

/**
 * An amount typed on Recipes reaches Compare and Insights, both opened before the edit,
 * by the recipe lists they follow: the window hands nothing to the pages the whole
 * time, and both show the hydration Recipes shows after the edit.
 */
class TestJourneyEditReachesViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void anAmountTypedOnRecipesReachesCompareAndInsights();
};

void TestJourneyEditReachesViews::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestJourneyEditReachesViews::anAmountTypedOnRecipesReachesCompareAndInsights()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    {
        QFile file(journey.dataFile(QStringLiteral("recipes_autosave.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kFamilies);
    }
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);

    // Both pages are built and show the recipe as it was read.
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    const QString compareBefore = onCompare(compare);
    journey.openTab(MainWindow::InsightsTab);
    const QString insightsBefore = onInsights(window->insightsTab());
    QVERIFY2(!compareBefore.isEmpty() && compareBefore == insightsBefore,
             qPrintable(compareBefore + QLatin1String(" / ") + insightsBefore));

    // From here on the window hands nothing to the pages: they follow the recipe lists.
    QSignalSpy pushed(window, &MainWindow::recipesPushedDownstream);

    // 100 g more fishmeal: 1080 g of dry lines take the same liquid, the dough is drier.
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(pickOnRecipes(journey, parts, kHandMade));
    QVERIFY(JourneyWindow::typeIntoCell(parts.recipeTable, 0, 1, QStringLiteral("400")));
    QVERIFY(JourneyWindow::waitFor([&] {
        const RecipeVersion *shown = parts.tab->workbench()->selection().version();
        return shown && !shown->items.isEmpty() && shown->items.first().gramsPerKg == 400.0;
    }));
    auto *rolling = parts.tab->findChild<QLabel *>(QStringLiteral("recipeRollingHydrationValue"));
    QVERIFY(rolling);
    const QString recipesAfter = figureAfter(JourneyWindow::steadyText([rolling] { return rolling->text(); }), QString());

    journey.openTab(MainWindow::CompareTab);
    const QString compareAfter = onCompare(compare);
    journey.openTab(MainWindow::InsightsTab);
    const QString insightsAfter = onInsights(window->insightsTab());
    const QString seen = QStringLiteral("before %1, after: Recipes %2, Compare %3, Insights %4")
                             .arg(compareBefore, recipesAfter, compareAfter, insightsAfter);
    QVERIFY2(!recipesAfter.isEmpty() && recipesAfter != compareBefore, qPrintable(seen));
    QVERIFY2(compareAfter == recipesAfter, qPrintable(seen));
    QVERIFY2(insightsAfter == recipesAfter, qPrintable(seen));
    QCOMPARE(pushed.count(), 0);
}

QTEST_MAIN(TestJourneyEditReachesViews)
#include "TestJourneyEditReachesViews.moc"
