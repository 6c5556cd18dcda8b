/*
 * Runs the showcase recipes through the whole composition analysis and checks the result for
 * completeness and plausible ranges rather than for fixed scores. The fixture is loaded once
 * before the other slots and supplies the catalogue and configuration they use. Two further tests
 * guard the shortcuts: an answer from the cache has to equal a cold one, and ingredient lines
 * remembered between calls have to equal freshly resolved ones, on a second thread too. For the
 * latter, the core's output is flattened to text so that a difference in any of the compared
 * fields shows up in one comparison.
 */
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/catalogprep/ResolvedLines.h"
#include "analysis/insights/AnalysisLineResolution.h"
#include "analysis/insights/CompositionCore.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "storage/ShowcaseRecipes.h"
#include "support/InsightShareText.h"

#include "ShowcaseFixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace RecipeInsightsService;

namespace {

// Zero is refused on purpose: a score left at 0 fails just as one above 1 does.
bool inUnit(double v)
{
    return std::isfinite(v) && v > 0.0 && v <= 1.0;
}

/** What the boilie core writes that its stages read from the resolved lines, and what follows from it. */
QString coreText(const CoreAnalysisResult &result)
{
    const RecipeCompositionInsight &i = result.insight;
    QStringList parts;
    // Seventeen significant digits identify a double exactly, so two equal texts mean equal scores
    // and not merely close ones.
    for (double v : {i.recipeQualityScore, i.bindingScore, i.solubilityScore, i.digestibilityScore, i.hardnessScore,
                     i.leakageScore, i.attractionScore, i.oilScore, i.structureScore, result.trace.binding.bindingScore,
                     result.trace.binding.liquidRelease})
        parts << QString::number(v, 'g', 17);
    // The order of texts is kept, so a stage that writes the same warnings in another order counts
    // as different.
    for (const QStringList *texts : {&i.warnings, &i.performanceWarnings, &i.structureDetails, &i.attractionDetails,
                                     &i.behaviourInsights, &i.suggestedIngredients, &i.missingInventoryIngredients})
        parts << texts->join(QLatin1Char('/'));
    for (const QList<InsightShare> *shares : {&i.costShares, &i.ingredientShares, &i.roleGroupPercentages})
        parts << TestSupport::insightShareText(*shares);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

class TestShowcaseAnalysis : public QObject
{
    Q_OBJECT

private:
    // Shared by the slots, which only read from it once initTestCase() has filled it.
    ShowcaseFixture m_fixture;

private slots:
    void initTestCase();
    void completeInsights_data();
    void completeInsights();
    void cachedAnswerEqualsTheColdOne();
    void rememberedLinesMatchFreshOnes_data();
    void rememberedLinesMatchFreshOnes();
};

// Qt Test calls this before the other slots and skips them if it fails, so they need no check of
// their own that the fixture is loaded.
void TestShowcaseAnalysis::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
}

// A row carries only the recipe's position, and the test fetches the recipe again by that index.
// This relies on ShowcaseRecipes() returning the same order on both calls.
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
    // The final false keeps the cache out, so the analysis is really run for this row.
    const RecipeCompositionInsight i = analyzeComposition(recipe, {}, m_fixture.config(), false);

    // These scores use a scale from 0 to 1, while the next group uses 0 to 100; a score that moves
    // between scales has to move between the loops.
    for (double score : {i.bindingScore, i.solubilityScore, i.digestibilityScore, i.hardnessScore, i.leakageScore,
                         i.porosityScore, i.oilScore, i.digestibilityConfidence})
        QVERIFY2(inUnit(score), qPrintable(QString::number(score)));
    for (double score : {i.attractionScore, i.structureScore, i.buoyancyScore, i.densityScore})
        QVERIFY2(std::isfinite(score) && score > 0.0 && score <= 100.0, qPrintable(QString::number(score)));
    // Both ends are excluded here, unlike in inUnit(), which accepts 1.0.
    QVERIFY(i.hydrationDemand > 0.0 && i.hydrationDemand < 1.0);
    for (const QString &text : {i.bindingText, i.solubilityText, i.digestibilityText, i.hardnessText, i.leakageText,
                                i.oilText, i.porosityText, i.digestibilityConfidenceText, i.baitStyleId})
        QVERIFY(!text.isEmpty());

    // Every analysed line has its share, and every share is a capped influence.
    QCOMPARE(i.ingredientShares.size(), recipe.items.size());
    // The small allowance covers rounding in a share that was cut to exactly 35.
    for (const InsightShare &share : i.ingredientShares)
        QVERIFY(share.second >= 0.0 && share.second <= 35.0 + 1e-9);
    double roles = 0.0;
    for (const InsightShare &share : i.roleGroupPercentages)
        roles += share.second;
    // The role groups divide up the whole recipe, so their percentages must add up to 100, apart
    // from rounding.
    QVERIFY2(std::abs(roles - 100.0) < 1e-9, qPrintable(QString::number(roles)));

    // The position matters: the seasonal line comes first, ahead of the line that names the bait
    // style.
    QVERIFY(i.behaviourInsights.first().startsWith(QLatin1String("Seasonal performance: ")));
    QVERIFY(i.behaviourInsights.contains(QStringLiteral("Bait style the scores are calibrated for: %1")
                                             .arg(RecipeStyle::displayName(i.baitStyleId))));
    QVERIFY(!i.attractionDetails.isEmpty());
    QVERIFY(!i.nutritionDetails.isEmpty());
    // The influence summary closes the structure details, so a line appended after it would fail
    // here.
    QVERIFY(i.structureDetails.last().endsWith(QLatin1String("of recipe functional influence")));
    QVERIFY(i.doughStructure.evaluated);
    QVERIFY(!i.doughStructure.contributions.isEmpty());
    QVERIFY(!doughWord(i.doughStructure.structureState).isEmpty());
    QVERIFY(i.styleArchetypeSuitability.computed);
    QCOMPARE(i.styleArchetypeSuitability.styleId, i.baitStyleId);
    // The section lists are held to twelve lines, however much a recipe gives them to report.
    for (const QStringList *section : {&i.behaviourInsights, &i.attractionDetails, &i.nutritionDetails})
        QVERIFY(section->size() <= 12);
    // The preservation line carries no influence.
    for (const InsightShare &share : i.ingredientShares) {
        // Recipes without this ingredient pass unchecked. Where it occurs it still has its entry
        // in the shares, with exactly 0.
        if (share.first == QLatin1String("potassium_sorbate"))
            QCOMPARE(share.second, 0.0);
    }
}

// The order of the three calls is the test: the first bypasses the cache, the second may fill it
// and its answer is dropped, and the third can then be answered from it.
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
    // The binding trace has to be available for a cached answer as well, and to agree with the
    // score of the cold run.
    QCOMPARE(lastBindingTrace(cached).bindingScore, cold.bindingScore);
}

void TestShowcaseAnalysis::rememberedLinesMatchFreshOnes_data()
{
    // Uses the same rows as completeInsights(), so the fetched index has the same meaning in both
    // tests.
    completeInsights_data();
}

// The lines the entry binds are remembered for every thread; what a stage reads
// from them must be what resolving each line from scratch gives, on the thread
// that remembered them and on a new one, and the core must score alike.
void TestShowcaseAnalysis::rememberedLinesMatchFreshOnes()
{
    QFETCH(int, index);
    const Recipe recipe = ShowcaseRecipes().at(index);
    InsightConfig config = m_fixture.config();
    // The prepared catalogue is built with the same revision as the configuration, so the two
    // describe one state of the catalogue.
    config.catalogRevision = 7;
    config.preparedCatalog = PreparedCatalog::of(m_fixture.catalog, config.catalogRevision);
    // As the entry makes it: merged, legacy ids remapped, on the dry kilogram.
    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    // Ids are remapped before anything is resolved, because both the fresh and the remembered
    // lines are looked up by the ids in this copy.
    RecipeMath::remapLegacyIngredientIds(copy.items, m_fixture.catalog, config.preparedCatalog->keyIndex());
    RecipeMath::normalizeDryToKilogram(&copy);
    // Inventory rows for the costs and the missing ingredients, which look lines up by name.
    QList<InventoryIngredientRow> rows;
    // Only every second line gets an inventory row, so a recipe yields both costs and missing
    // ingredients. With five lines, rows 0, 2 and 4 cost 1.5, 3.5 and 5.5.
    for (qsizetype n = 0; n < copy.items.size(); n += 2) {
        InventoryIngredientRow row;
        row.name = copy.items.at(n).name;
        row.costPerUnit = 1.5 + double(n);
        rows.append(row);
    }

    // The pin must outlive the use of the knowledge pointer below, which points into the pinned
    // snapshot.
    const SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);
    const IngredientIntelligenceMap *knowledge = SharedAnalysisDataSnapshot::pinnedIntelligence();
    // The reference for the comparison: lines are resolved one by one through the callback,
    // without going through resolvedLinesFor(), which is under test.
    const ResolvedLines::Ptr fresh = ResolvedLines::resolve(copy.items, knowledge, [&](const RecipeLine &line) {
        const Ingredient *row = resolveCatalogIdentity(config, line.ingredientId, line.name, copy.name);
        return ResolvedLines::identityOf(line, row, config.preparedCatalog.get(), knowledge);
    });
    (void)resolvedLinesFor(copy, config, knowledge);
    // The call before this one is there to fill the memory; this one should find its lines there.
    const ResolvedLines::Ptr remembered = resolvedLinesFor(copy, config, knowledge);
    ResolvedLines::Ptr onNewThread;
    std::thread worker([&] {
        // Pins are per thread, so the worker needs its own on the same snapshot. It can share the
        // knowledge pointer because the main thread keeps its pin until after the join.
        const SharedAnalysisDataSnapshot::ScopedPin workerPin(config.snapshot);
        onNewThread = resolvedLinesFor(copy, config, knowledge);
    });
    worker.join();
    // Checked before the loop, which reads the lines by the positions of the recipe's items.
    QCOMPARE(remembered->size(), copy.items.size());
    for (const ResolvedLines::Ptr &lines : {remembered, onNewThread}) {
        QVERIFY(lines->describes(copy.items));
        for (qsizetype n = 0; n < copy.items.size(); ++n) {
            const ResolvedLine &a = lines->at(n);
            const ResolvedLine &b = fresh->at(n);
            QCOMPARE(a.row, b.row);
            QCOMPARE(a.rowPosition, b.rowPosition);
            QCOMPARE(a.key, b.key);
            QCOMPARE(a.nameKey, b.nameKey);
            QCOMPARE(a.lowerName, b.lowerName);
            QCOMPARE(a.knowledge, b.knowledge);
            QCOMPARE(a.knowledgeTags.asWritten, b.knowledgeTags.asWritten);
            QCOMPARE(a.knowledgeTags.lowerCase, b.knowledgeTags.lowerCase);
        }
    }
    // Makes sure the recipe has a line that is not dry; otherwise the comparison would say nothing
    // about how such lines are resolved.
    QVERIFY(std::any_of(copy.items.cbegin(), copy.items.cend(), [](const RecipeLine &line) {
        return line.type != RecipeLineType::Dry;
    }));

    // The core analyses the copy as it is (no second scaling), so its stages read the list given.
    QVERIFY(std::abs(RecipeMath::dryGramsOfRecipe(copy) - 1000.0) <= 1e-12);
    InsightConfig withFresh = config;
    withFresh.resolvedLines = fresh;
    InsightConfig withRemembered = config;
    withRemembered.resolvedLines = remembered;
    // The run on freshly resolved lines sets the expected text. The two runs after it, with
    // remembered lines and with none supplied, have to match it to the last digit.
    const QString scored = coreText(runCompositionCore(copy, rows, withFresh, true, false));
    QCOMPARE(coreText(runCompositionCore(copy, rows, withRemembered, true, false)), scored);
    QCOMPARE(coreText(runCompositionCore(copy, rows, config, true, false)), scored);
}

QTEST_GUILESS_MAIN(TestShowcaseAnalysis)
#include "TestShowcaseAnalysis.moc"
