/*
 * Runs one recipe through the composition analysis with a recording stage installed or not, and
 * checks whether the stage was asked for advice, told of a skipped analysis or left alone. The
 * cache key built under the same conditions must agree: it holds advice just in the row where the
 * stage is asked. The installed stage is state shared between tests, so it has to be reset after
 * each row.
 */
#include "analysis/insights/AdviceStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include "support/Builders.h"

#include <QtTest>

#include <atomic>
#include <optional>

namespace {

/** Stands in for the advisor: answers with a marked record and counts every call. */
class RecordingAdviceStage final : public AdviceStage
{
public:
    RecipeImprovementAdvice buildAdvice(const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                        const RecipeCompositionInsight &, const InsightConfig &) const override
    {
        ++advised;
        lastLineCount = int(recipe.items.size());
        RecipeImprovementAdvice advice;
        advice.valid = true;
        advice.summary = QStringLiteral("recorded");
        return advice;
    }
    void countSkippedPostScoreAnalysis(const InsightConfig &) const override { ++skipped; }

    // The overrides are const, so the counters must be mutable to record a call. The -1 marks a
    // stage that was never asked, which a recipe with zero lines could not be confused with.
    mutable std::atomic_int advised{0};
    mutable std::atomic_int skipped{0};
    mutable std::atomic_int lastLineCount{-1};
};

Recipe boilie()
{
    return TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 400.0},
                                    {"rice_flour", "Rice Flour", "dry", 400.0},
                                    {"soya_flour", "Soya Flour", "dry", 200.0}},
                                   8.0);
}

} // namespace

class TestAdviceStage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, even when a comparison failed and returned early.
    // The stage is a local of the test function, so without the reset the installed pointer would
    // outlive it.
    void cleanup() { installAdviceStage(nullptr); }

    void analysisAsksTheInstalledStage_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("omitAdvice");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<int>("advised");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<bool>("keyHoldsAdvice");

        QTest::addRow("installed") << true << false << false << 1 << 0 << true;
        QTest::addRow("installed, advice omitted") << true << true << false << 0 << 0 << false;
        QTest::addRow("installed, inside a simulation") << true << false << true << 0 << 1 << false;
        QTest::addRow("none installed") << false << false << false << 0 << 0 << false;
        // No stage is installed, so even the skip goes uncounted, unlike the installed simulation
        // row, which expects 1.
        QTest::addRow("none installed, inside a simulation") << false << false << true << 0 << 0 << false;
    }
    void analysisAsksTheInstalledStage()
    {
        QFETCH(bool, installed);
        QFETCH(bool, omitAdvice);
        QFETCH(bool, simulation);
        QFETCH(int, advised);
        QFETCH(int, skipped);
        QFETCH(bool, keyHoldsAdvice);

        RecordingAdviceStage stage;
        installAdviceStage(installed ? &stage : nullptr);
        QCOMPARE(installedAdviceStage(), installed ? &stage : nullptr);
        InsightConfig config;
        config.omitAdvice = omitAdvice;
        const Recipe recipe = boilie();

        RecipeCompositionInsight insight;
        InsightCacheKey key;
        {
            // The optional lets one block serve both cases: the simulation scope exists just when
            // asked for, and covers the analysis and the key alike before it ends at the closing
            // brace.
            std::optional<RecommendationSimulationScope> scope;
            if (simulation)
                scope.emplace();
            insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
            key = RecipeInsightsService::cacheKey(recipe, config, recipe.baitType, 1);
        }

        QCOMPARE(stage.advised.load(), advised);
        QCOMPARE(stage.skipped.load(), skipped);
        QCOMPARE(insight.improvementAdvice.valid, advised > 0);
        QCOMPARE(insight.improvementAdvice.summary, advised > 0 ? QStringLiteral("recorded") : QString());
        if (advised > 0)
            QCOMPARE(stage.lastLineCount.load(), 3);
        // An entry stored without a stage must not answer once one is installed.
        QCOMPARE(key.adviceRuns, keyHoldsAdvice);
    }
};

QTEST_GUILESS_MAIN(TestAdviceStage)
#include "TestAdviceStage.moc"
