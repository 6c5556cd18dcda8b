// Compare's performance delta beside what the Recipes diagnosis and the Insights cards say about the
// same two recipes: a row that carries a figure the other screens show carries it with the same value,
// and a verdict word on it is the one the other screens give.
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "compare/RecipeComparisonEngine.h"
#include "compare/RecipeInsightDeltaTable.h"
#include "core/AppSettings.h"
#include "core/RecipeVersionSnapshot.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "presentation/insighttexts/RecipeInsightDelta.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/insights/cards/InsightsMetricCards.h"

#include "analysis/ShowcaseFixture.h"
#include "support/InsightDeltaRows.h"

#include <QtTest>

Q_DECLARE_METATYPE(Recipe)

using TestSupport::insightDeltaRow;

namespace {

RecipeVersionSnapshot versionOf(const Recipe &recipe)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = recipe.name;
    snapshot.versionNumber = 1;
    snapshot.items = recipe.items;
    snapshot.baitType = recipe.baitType;
    snapshot.eggsPerKg = recipe.eggsPerKg;
    snapshot.mlPerEgg = recipe.mlPerEgg;
    snapshot.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    snapshot.massAccountingMode = recipe.massAccountingMode;
    return snapshot;
}

// What the two other screens show for one recipe.
struct Screens
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    InsightsMetricCards cards;
    RecipeDiagnosisMetrics diagnosis;
};

} // namespace

class TestCompareFiguresAgree : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;

    // Analysed as Compare analyses a version, so both screens read one recipe.
    Screens screensOf(const RecipeVersionSnapshot &version) const
    {
        Screens s;
        s.recipe = recipeFromSnapshotEntry(version);
        s.insight = RecipeInsightsService::analyzeComposition(s.recipe, {}, m_fixture.config(), false);
        InsightsMetricInput cardsInput;
        cardsInput.workingCopy = &s.recipe;
        cardsInput.baitKind = s.recipe.baitType;
        cardsInput.hasLines = true;
        cardsInput.insight = &s.insight;
        s.cards = buildInsightsMetricCards(cardsInput);
        RecipeDiagnosisInput input;
        input.enabled = true;
        input.hasComposition = true;
        input.baitType = s.recipe.baitType;
        input.insight = &s.insight;
        input.recipe = &s.recipe;
        input.catalog = &m_fixture.catalog;
        s.diagnosis = buildRecipeDiagnosisMetricRows(input);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    }

    void deltaRowsMatchTheOtherScreens_data()
    {
        QTest::addColumn<Recipe>("recipeA");
        QTest::addColumn<Recipe>("recipeB");
        const QList<Recipe> showcases = ShowcaseRecipes();
        QVERIFY(showcases.size() >= 2);
        // Each showcase once as A and once as B, the first two (the walk's pair) among them.
        for (qsizetype i = 0; i < showcases.size(); ++i) {
            const Recipe &a = showcases.at(i);
            const Recipe &b = showcases.at((i + 1) % showcases.size());
            QTest::addRow("%s vs %s", qPrintable(a.name), qPrintable(b.name)) << a << b;
        }
    }

    void deltaRowsMatchTheOtherScreens()
    {
        QFETCH(Recipe, recipeA);
        QFETCH(Recipe, recipeB);
        const RecipeVersionSnapshot versionA = versionOf(recipeA);
        const RecipeVersionSnapshot versionB = versionOf(recipeB);
        const Screens a = screensOf(versionA);
        const Screens b = screensOf(versionB);
        const InsightDeltaResult delta =
            RecipeInsightDeltaTable::compute(a.insight, b.insight, versionA, versionB, {}, AppSettings());
        QCOMPARE(delta.state, InsightDeltaState::Compared);

        // The attraction row is the carp attraction of the Insights card: its score, its band word,
        // and the name the breakdown and the optimizer give it, so "worse" here is worse there.
        const InsightDeltaRow *attraction = insightDeltaRow(delta, QStringLiteral("carp_attraction"));
        QVERIFY(attraction);
        for (const Screens *s : {&a, &b}) {
            const QStringList breakdown =
                RecipePerformanceBreakdown::reportText(s->insight.performanceBreakdown,
                                                       makeDisplayScores(&s->insight, &s->recipe), false)
                    .split(QLatin1Char('\n'));
            const double shown = s == &a ? attraction->valueA : attraction->valueB;
            QVERIFY2(breakdown.contains(QStringLiteral("%1: %2").arg(attraction->label).arg(shown)),
                     qPrintable(breakdown.join(QLatin1String(" | "))));
        }
        QCOMPARE(attraction->valueA, double(a.cards.carpAttractionDisplayScore));
        QCOMPARE(attraction->valueB, double(b.cards.carpAttractionDisplayScore));
        QCOMPARE(attraction->comparison.statusA.displayLabel, a.cards.carpAttractionBandText);
        QCOMPARE(attraction->comparison.statusB.displayLabel, b.cards.carpAttractionBandText);
        const int shownA = a.cards.carpAttractionDisplayScore;
        const int shownB = b.cards.carpAttractionDisplayScore;
        const MetricComparisonOutcome expected = shownA == shownB ? MetricComparisonOutcome::Equivalent
                                                 : shownA < shownB ? MetricComparisonOutcome::Better
                                                                   : MetricComparisonOutcome::Worse;
        QCOMPARE(attraction->comparison.outcome, expected);

        // The rows that share a figure with the Recipes diagnosis show the diagnosis's number.
        const QList<std::pair<QString, QString>> shared{{QStringLiteral("structure"), QStringLiteral("structure")},
                                                        {QStringLiteral("leakage"), QStringLiteral("leakage")},
                                                        {QStringLiteral("digestibility"),
                                                         QStringLiteral("digestibility")}};
        for (const auto &[deltaKey, diagnosisKey] : shared) {
            const InsightDeltaRow *row = insightDeltaRow(delta, deltaKey);
            QVERIFY2(row, qPrintable(deltaKey));
            const auto diagnosed = [&](const Screens &s) {
                for (const RecipeDiagnosisMetricRow &r : s.diagnosis.valueRows) {
                    if (r.key == diagnosisKey)
                        return r.valueText;
                }
                return QString();
            };
            QCOMPARE(RecipeInsightDelta::formatValue(row->valueA, row->decimals, row->unitCode), diagnosed(a));
            QCOMPARE(RecipeInsightDelta::formatValue(row->valueB, row->decimals, row->unitCode), diagnosed(b));
        }
    }
};

QTEST_GUILESS_MAIN(TestCompareFiguresAgree)
#include "TestCompareFiguresAgree.moc"
