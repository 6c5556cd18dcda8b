/*
 * Runs RecipeInsightsService on four threads while the thread that runs the test keeps publishing
 * snapshots. Each worker alternates between the snapshot handed out at the start and no explicit
 * one, analyses its own recipe, then sets a pin and rereads it. The workers only count mismatches
 * in atomics; the comparisons follow after the joins.
 */
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Recipe.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Names the records from ingredient_0 upwards, so at least two are needed for the ingredient_1
// that recipe() refers to.
SharedAnalysisDataSnapshot::Ptr snapshotWith(int records)
{
    IngredientIntelligenceMap map;
    for (int i = 0; i < records; ++i) {
        IngredientIntelligence record;
        record.tags = QStringLiteral("protein");
        map.insert(QStringLiteral("ingredient_%1").arg(i), record);
    }
    return SharedAnalysisDataSnapshot::create(map);
}

Recipe recipe(int variant)
{
    Recipe r;
    r.name = QStringLiteral("Thread recipe %1").arg(variant);
    RecipeLine a;
    a.ingredientId = QStringLiteral("ingredient_1");
    a.type = RecipeLineType::Dry;
    a.gramsPerKg = 300 + variant;
    RecipeLine b;
    b.name = QStringLiteral("Semolina");
    b.type = RecipeLineType::Dry;
    b.gramsPerKg = 700;
    r.items = {a, b};
    return r;
}

} // namespace

/**
 * Analyses on four threads at once against one snapshot while the GUI thread
 * publishes new ones: every pin keeps its snapshot for its whole run.
 */
class TestInsightSnapshotThreads : public QObject
{
    Q_OBJECT

private slots:
    void fourWorkersWhileTheGuiThreadPublishes()
    {
        QVERIFY(SharedAnalysisDataSnapshot::publish(snapshotWith(10)));
        const SharedAnalysisDataSnapshot::Ptr handedOut = SharedAnalysisDataSnapshot::current();
        const quint64 handedGeneration = handedOut->generation();

        constexpr int workers = 4;
        constexpr int rounds = 60;
        std::atomic<int> started{0};
        std::atomic<int> unstable{0};
        std::atomic<int> wrongSnapshot{0};
        // Every snapshot knows ingredient_1 with the same record, so a worker's
        // recipe scores the same whichever snapshot its run pinned.
        std::atomic<int> unsteadyScore{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) {
            threads.emplace_back([&, w] {
                ++started;
                double firstScore = -1.0;
                for (int round = 0; round < rounds; ++round) {
                    InsightConfig config;
                    // Half the runs take the snapshot the GUI handed out, half the published one.
                    if (round % 2 == 0)
                        config.snapshot = handedOut;
                    // Round % 3 against round % 2 pairs both values of the last argument with both
                    // snapshot sources within six rounds: it is true in round 0 with the
                    // handed-out snapshot and in round 3 without one.
                    const RecipeCompositionInsight insight
                        = RecipeInsightsService::analyzeComposition(recipe(w), {}, config, round % 3 == 0);
                    const double score = insight.recipeQualityScore;
                    if (firstScore < 0.0)
                        firstScore = score;
                    // Written as a negated range so that NaN, which fails every comparison, is
                    // counted too.
                    if (!(score > 0.0 && score <= 100.0) || score != firstScore)
                        ++unsteadyScore;

                    // Odd rounds pass a null snapshot here, so only even rounds can be compared
                    // with handedGeneration further down.
                    SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);
                    const SharedAnalysisDataSnapshot::Ptr pinned = SharedAnalysisDataSnapshot::pinned();
                    if (!pinned)
                        continue;
                    if (config.snapshot && pinned->generation() != handedGeneration)
                        ++wrongSnapshot;
                    const qsizetype size = SharedAnalysisDataSnapshot::pinnedIntelligence()->size();
                    const quint64 generation = pinned->generation();
                    for (int i = 0; i < 50; ++i) {
                        // Sizes repeat among the published snapshots, so the generation is what
                        // tells two of equal size apart.
                        if (SharedAnalysisDataSnapshot::pinned()->generation() != generation
                            || SharedAnalysisDataSnapshot::pinnedIntelligence()->size() != size)
                            ++unstable;
                    }
                }
            });
        }
        // Without this wait all 40 snapshots could be published before a worker runs, and nothing
        // would overlap.
        while (started.load() < workers)
            std::this_thread::yield();
        // The sizes cycle from 5 to 11, so ingredient_1 exists in every snapshot.
        for (int i = 0; i < 40; ++i)
            QVERIFY(SharedAnalysisDataSnapshot::publish(snapshotWith(5 + i % 7)));
        for (std::thread &t : threads)
            t.join();

        QCOMPARE(unstable.load(), 0);
        QCOMPARE(wrongSnapshot.load(), 0);
        QCOMPARE(unsteadyScore.load(), 0);
        // Each successful publish raises the generation by one, 40 in all since handedOut was
        // taken.
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), handedGeneration + 40);
        QCOMPARE(RecipeInsightsService::analysisDepth(), 0);
    }
};

QTEST_GUILESS_MAIN(TestInsightSnapshotThreads)
#include "TestInsightSnapshotThreads.moc"
