// The background advice jobs run their dose searches on pool threads while the
// GUI thread analyses and advises; each thread keeps its own simulation depth
// and audit counters, and the analyses they run share only read-only knowledge.
#include "DecisionExplanationFixture.h"
#include "FakeCompositionEngine.h"

#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/RecommendationSimulation.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

class TestRecommendationSimulationThreads : public QObject
{
    Q_OBJECT
private slots:
    void searchesOnTwoThreadsKeepTheirOwnDepth()
    {
        DecisionExplanationFixture fx;
        QVERIFY2(fx.load(), qPrintable(fx.showcase.error));
        const InsightConfig config = fx.showcase.config();
        const QList<AdviceTarget> candidates{candidateTarget("wheat_gluten"), candidateTarget("semolina")};

        constexpr int kThreads = 2;
        QSemaphore ready;
        QSemaphore go;
        QAtomicInt evaluated = 0;
        QAtomicInt depthFaults = 0;
        QAtomicInt adviceInsideClone = 0;
        QAtomicInt auditFaults = 0;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([&, t] {
                // Each thread hands its own counters down; only the first switches them on.
                WorkerAuditCounters counters;
                setWorkerAuditActive(counters, t == 0);
                const AdvisorContext context{&counters};
                InsightConfig threadConfig = config;
                threadConfig.advisorContext = &context;
                ready.release();
                go.acquire();
                // The real analysis, inside which the advisor must stay silent.
                const CompositionEngine checked = [&](const Recipe &r, const QList<InventoryIngredientRow> &rows,
                                                      const InsightConfig &o) {
                    if (!recommendationSimulationActive())
                        depthFaults.fetchAndAddRelaxed(1);
                    const RecipeCompositionInsight insight =
                        RecipeInsightsService::analyzeComposition(r, rows, o, false);
                    if (RecipeImprovementAdvisor::analyze(r, rows, insight, o).valid)
                        adviceInsideClone.fetchAndAddRelaxed(1);
                    return insight;
                };
                const BindingCandidateSearchResult result =
                    searchBindingCandidates(fx.recipe, {}, threadConfig, fx.insight, candidates, nullptr, checked);
                evaluated.fetchAndAddRelaxed(result.evaluatedTrials);
                if (recommendationSimulationActive())
                    depthFaults.fetchAndAddRelaxed(1);
                // Only the audited thread counts, and only its own analyses.
                if ((t == 0) != (counters.cloneAnalyses == result.evaluatedTrials && counters.cloneAnalyses > 0))
                    auditFaults.fetchAndAddRelaxed(1);
            }));
            threads.back()->start();
        }
        ready.acquire(kThreads);
        go.release(kThreads);
        // The GUI thread keeps advising meanwhile, outside any simulation.
        for (int i = 0; i < 3; ++i) {
            const RecipeImprovementAdvice advice =
                RecipeImprovementAdvisor::analyze(fx.recipe, {}, fx.insight, config);
            QVERIFY(advice.valid);
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(240000));
        QVERIFY(!recommendationSimulationActive());
        QCOMPARE(depthFaults.loadRelaxed(), 0);
        QCOMPARE(adviceInsideClone.loadRelaxed(), 0);
        QCOMPARE(auditFaults.loadRelaxed(), 0);
        QVERIFY2(evaluated.loadRelaxed() >= 2 * kThreads, qPrintable(QString::number(evaluated.loadRelaxed())));
    }
};

QTEST_GUILESS_MAIN(TestRecommendationSimulationThreads)
#include "TestRecommendationSimulationThreads.moc"
