// The explanation cache is the one state that the optimizer's worker threads
// and the GUI thread share: candidates are explained on worker threads while
// the GUI thread clears the cache.
#include "DecisionExplanationFixture.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "optimizer/OptimizationResult.h"

#include <QAtomicInt>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace OptimizerDecisionExplanation;

// Four workers explain candidates in a loop while the test's own thread takes the part of the GUI
// thread and keeps emptying the cache. The workers count what they see in atomics, and the
// comparisons run on the test's thread after the workers have been waited for.
class TestDecisionExplanationThreads : public QObject
{
    Q_OBJECT
private slots:
    void candidatesExplainedWhileTheCacheIsCleared()
    {
        DecisionExplanationFixture fx;
        QVERIFY2(fx.load(), qPrintable(fx.showcase.error));
        clearCache();
        constexpr int kThreads = 4;
        constexpr int kRounds = 6;
        QAtomicInt finished = 0;
        QAtomicInt simulated = 0;
        QAtomicInt wrongChange = 0;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop goes on changing it; the fixture and the
            // counters are shared by reference and so must outlive the threads.
            threads.emplace_back(QThread::create([&fx, &finished, &simulated, &wrongChange, t] {
                for (int round = 0; round < kRounds; ++round) {
                    // Two grams per thread: each thread explains its own two candidates again and again.
                    const double grams = 10.0 * (t + 1) + (round % 2);
                    OptimizationResult result;
                    result.hasCandidate = true;
                    result.optimizedDisplayScore = 80.0;
                    result.optimizedRecipe = fx.recipe;
                    result.optimizedRecipe.items[0].gramsPerKg -= grams;
                    result.optimizedRecipe.items[1].gramsPerKg += grams;
                    OptimizationChange change;
                    change.action = QStringLiteral("reduce");
                    change.ingredient = QStringLiteral("fishmeal");
                    change.grams = -grams;
                    result.changes << change;
                    const OptimizerDecisionExplanationReport report =
                        explainOptimizationCandidate(result, fx.context());
                    if (report.simulated && report.evidenceBasis == DecisionEvidenceBasis::Simulated)
                        simulated.fetchAndAddRelaxed(1);
                    // The text names the grams, so a report that belongs to another candidate, say
                    // 20 g where 10 g was asked, is counted here.
                    if (report.proposedChange
                        != QStringLiteral("Reduce Fishmeal by %1 g").arg(QString::number(grams, 'f', 0)))
                        wrongChange.fetchAndAddRelaxed(1);
                }
                finished.fetchAndAddRelaxed(1);
            }));
        }
        for (auto &thread : threads)
            thread->start();
        // finished rises only after a worker's last round, so the clearing overlaps the explaining
        // to the end.
        while (finished.loadRelaxed() < kThreads) {
            clearCache();
            QThread::msleep(1);
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(120000));
        // 4 × 6 = 24 reports: a clear at any moment must not cost a worker its simulated result.
        QCOMPARE(simulated.loadRelaxed(), kThreads * kRounds);
        QCOMPARE(wrongChange.loadRelaxed(), 0);
        clearCache();
        // Taken after clearCache() has returned, and held while the size is read.
        QMutexLocker lock(&cacheMutex());
        QCOMPARE(cache().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDecisionExplanationThreads)
#include "TestDecisionExplanationThreads.moc"
