#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "storage/ShowcaseRecipes.h"

#include "ShowcaseFixture.h"

#include <QTest>

#include <cmath>

using namespace RecipeInsightsService;

namespace {

bool inUnit(double v)
{
    return std::isfinite(v) && v > 0.0 && v <= 1.0;
}

} // namespace

class TestShowcaseAnalysis : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;

private slots:
    void initTestCase();
    void completeInsights_data();
    void completeInsights();
    void cachedAnswerEqualsTheColdOne();
};

void TestShowcaseAnalysis::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
}

void TestShowcaseAnalysis::completeInsights_data()
{
    QTest::addColumn<int>("index");
    const QList<Recipe> recipes = ShowcaseRecipes();
    for (int n = 0; n < recipes.size(); ++n)
        QTest::addRow("%s", qPrintable(recipes.at(n).name)) << n;
}

void TestShowcaseAnalysis::completeInsights()
{
    QFETCH(int, index);
    const Recipe recipe = ShowcaseRecipes().at(index);
    const RecipeCompositionInsight i = analyzeComposition(recipe, {}, m_fixture.config(), false);

    for (double score : {i.bindingScore, i.solubilityScore, i.digestibilityScore, i.hardnessScore, i.leakageScore,
                         i.porosityScore, i.oilScore, i.digestibilityConfidence})
        QVERIFY2(inUnit(score), qPrintable(QString::number(score)));
    for (double score : {i.attractionScore, i.structureScore, i.buoyancyScore, i.densityScore})
        QVERIFY2(std::isfinite(score) && score > 0.0 && score <= 100.0, qPrintable(QString::number(score)));
    QVERIFY(i.hydrationDemand > 0.0 && i.hydrationDemand < 1.0);
    for (const QString &text : {i.bindingText, i.solubilityText, i.digestibilityText, i.hardnessText, i.leakageText,
                                i.oilText, i.porosityText, i.digestibilityConfidenceText, i.baitStyleId})
        QVERIFY(!text.isEmpty());

    // Every analysed line has its share, and every share is a capped influence.
    QCOMPARE(i.ingredientShares.size(), recipe.items.size());
    for (const InsightShare &share : i.ingredientShares)
        QVERIFY(share.second >= 0.0 && share.second <= 35.0 + 1e-9);
    double roles = 0.0;
    for (const InsightShare &share : i.roleGroupPercentages)
        roles += share.second;
    QVERIFY2(std::abs(roles - 100.0) < 1e-9, qPrintable(QString::number(roles)));

    QVERIFY(i.behaviourInsights.first().startsWith(QLatin1String("Seasonal performance: ")));
    QVERIFY(i.behaviourInsights.contains(
        QStringLiteral("Detected bait style: %1").arg(RecipeStyle::displayName(i.baitStyleId))));
    QVERIFY(!i.attractionDetails.isEmpty());
    QVERIFY(!i.nutritionDetails.isEmpty());
    QVERIFY(i.structureDetails.last().endsWith(QLatin1String("of recipe functional influence")));
    QVERIFY(i.doughStructure.evaluated);
    QVERIFY(!i.doughStructure.contributions.isEmpty());
    QVERIFY(!i.doughStructure.structureState.isEmpty());
    QVERIFY(i.styleArchetypeSuitability.computed);
    QCOMPARE(i.styleArchetypeSuitability.styleId, i.baitStyleId);
    for (const QStringList *section : {&i.behaviourInsights, &i.attractionDetails, &i.nutritionDetails})
        QVERIFY(section->size() <= 12);
    // The preservation line carries no influence.
    for (const InsightShare &share : i.ingredientShares) {
        if (share.first == QLatin1String("potassium_sorbate"))
            QCOMPARE(share.second, 0.0);
    }
}

void TestShowcaseAnalysis::cachedAnswerEqualsTheColdOne()
{
    const Recipe recipe = showcaseCreamyBirdfoodNutBoilie();
    const InsightConfig config = m_fixture.config();
    const RecipeCompositionInsight cold = analyzeComposition(recipe, {}, config, false);
    analyzeComposition(recipe, {}, config, true);
    const RecipeCompositionInsight cached = analyzeComposition(recipe, {}, config, true);
    QCOMPARE(cached.bindingScore, cold.bindingScore);
    QCOMPARE(cached.leakageScore, cold.leakageScore);
    QCOMPARE(cached.attractionScore, cold.attractionScore);
    QCOMPARE(cached.behaviourInsights, cold.behaviourInsights);
    QCOMPARE(cached.structureDetails, cold.structureDetails);
    QCOMPARE(lastBindingTrace(cached).bindingScore, cold.bindingScore);
}

QTEST_GUILESS_MAIN(TestShowcaseAnalysis)
#include "TestShowcaseAnalysis.moc"
