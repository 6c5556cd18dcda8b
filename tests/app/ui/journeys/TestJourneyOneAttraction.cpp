#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

const QString kElite = QStringLiteral("Elite Balanced Fishmeal");
const QString kCreamy = QStringLiteral("Creamy Birdfood");

} // namespace

/**
 * Two showcases set side by side on Compare, then each opened on Insights: the attraction the
 * comparison judges is the carp attraction Insights shows for each, by the same name and number,
 * so "B is worse" on one tab is not "the same" on the next.
 */
class TestJourneyOneAttraction : public QObject
{
    Q_OBJECT
private slots:
    void compareAndInsightsShowOneAttraction();
};

void TestJourneyOneAttraction::compareAndInsightsShowOneAttraction()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);

    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    // A showcase has one version, so its side shows no version list: the recipe is the pick.
    const auto pick = [compare](const char *side, const QString &recipe) {
        auto *recipes = compare->findChild<QComboBox *>(QLatin1String(side));
        QVERIFY(recipes);
        const int index = recipes->findText(recipe, Qt::MatchContains);
        QVERIFY2(index >= 0, qPrintable(recipe));
        QVERIFY(JourneyRecipes::chooseByKeyboard(recipes, recipes->itemText(index)));
    };
    pick("compareLeftRecipe", kElite);
    pick("compareRightRecipe", kCreamy);
    auto *delta = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    QVERIFY(delta);
    QStringList attraction;
    const auto attractionRow = [&] {
        for (const QStringList &cells : JourneyRecipes::compareDeltaRows(delta->text())) {
            if (cells.size() >= 5 && cells.first().contains(QLatin1String("Attraction"))) {
                attraction = cells;
                return true;
            }
        }
        return false;
    };
    QVERIFY2(JourneyWindow::waitFor(attractionRow, 30000), qPrintable(delta->text()));
    const QString notes = QTextDocumentFragment::fromHtml(delta->text()).toPlainText();

    // Each recipe on Insights: the card's name and its score.
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    const InsightsGridWidgets &grid = insights->grid();
    const auto shownOnInsights = [&](const QString &recipe) {
        QComboBox *selector = insights->recipeSelector();
        const int index = selector->findText(recipe, Qt::MatchContains);
        if (index < 0 || !JourneyRecipes::chooseByKeyboard(selector, selector->itemText(index)))
            return QString();
        return JourneyWindow::steadyText([&] { return grid.carpAttractionScoreLabel->text(); });
    };
    const QString eliteScore = shownOnInsights(kElite);
    const QString creamyScore = shownOnInsights(kCreamy);
    const QString heading = QTextDocumentFragment::fromHtml(grid.carpAttractionHeading->text()).toPlainText();
    QVERIFY2(eliteScore.endsWith(QLatin1String(" / 100")) && creamyScore.endsWith(QLatin1String(" / 100")),
             qPrintable(eliteScore + QLatin1String(" | ") + creamyScore));

    // The comparison's row names the figure Insights heads its card with, and shows its numbers.
    const QString label = attraction.at(0);
    QVERIFY2(heading.startsWith(label), qPrintable(QStringLiteral("Compare \"%1\", Insights \"%2\"").arg(label, heading)));
    QCOMPARE(attraction.at(1) + QLatin1String(" / 100"), eliteScore);
    QCOMPARE(attraction.at(2) + QLatin1String(" / 100"), creamyScore);
    // A note that calls B worse on it names it the same way, and only when the numbers say so.
    const int a = attraction.at(1).toInt();
    const int b = attraction.at(2).toInt();
    const bool calledWorse = notes.contains(QRegularExpression(QStringLiteral("Recipe B worsens [^.]*\\b%1\\b")
                                                                   .arg(QRegularExpression::escape(label))));
    QCOMPARE(calledWorse, b < a);
}

QTEST_MAIN(TestJourneyOneAttraction)
#include "TestJourneyOneAttraction.moc"
