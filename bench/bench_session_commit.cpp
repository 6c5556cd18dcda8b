// A batch commit as the window makes it: through the session, whose writer thread
// writes the stock, the lots, the batch history and the production log as one
// journaled change. What the window's thread waits for from the click to the
// commit's return is measured over 10 and over 1,000 recorded batches in one run
// (`ratio_1000_to_10`): a commit's wait must not grow with the history. The
// recorded batches are copies of a real commit of the showcase recipe, its
// knowledge evidence frozen as the Batches tab freezes it, so the log is as large
// as a real one of that length. Between commits the writer is waited for outside
// the measure.
//
// This is the service's part alone: the window's wait for the same click (its boxes,
// the lot choice, the tabs that follow the new stock and history) over a data folder
// of a few and of ten years is "commitCpuMs" of bench_ui_main_window_commit, which is
// the figure a user sees; this one tells whether the session's own share grows.
#include "BenchCatalog.h"
#include "BenchCommit.h"
#include "BenchKnowledge.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "production/BatchCommitService.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "storage/ProductionKnowledgeEvidence.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;

constexpr int kCommitsMeasured = 3;

/** A session over a fresh data folder holding `history` and `records`, every ingredient in stock. */
struct CommittingSession
{
    QTemporaryDir folder;
    AppSession session;

    CommittingSession(const QList<BatchRecord> &history, const QList<ProductionRecord> &records)
    {
        session.setDataDirectory(folder.path());
        session.runLoadStep(AppSession::LoadStage::ConnectStores);
        session.runLoadStep(AppSession::LoadStage::Finish);
        session.setCatalog(g_catalog);
        session.setInventoryItems(bench::stockOfEveryIngredient(g_catalog, 1e9));
        session.setBatchHistory(history);
        session.setProductionRecords(records);
        session.submitClosingSaves();
        session.flushPending();
    }

    /** Milliseconds the caller's thread spent in one commit; negative when it did not commit. */
    double commitWait_ms(const BatchCommitRequest &request)
    {
        SessionBatchInventory inventory(session);
        BatchCommitService service(inventory, session);
        QElapsedTimer clock;
        clock.start();
        const BatchCommitResult result = service.commit(request, BatchCommitPrompts());
        const double waited_ms = clock.nsecsElapsed() / 1e6;
        session.flushPending();
        return result.outcome == BatchCommitOutcome::Committed && result.failedFiles.isEmpty() ? waited_ms : -1.0;
    }
};

/** `count` copies of `batch` and `record` under ids of their own, as a history of that length. */
std::pair<QList<BatchRecord>, QList<ProductionRecord>> historyOf(const BatchRecord &batch,
                                                                const ProductionRecord &record, int count)
{
    std::pair<QList<BatchRecord>, QList<ProductionRecord>> history;
    history.first.reserve(count);
    history.second.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1-H%2").arg(batch.batchId).arg(i);
        BatchRecord b = batch;
        b.batchId = id;
        ProductionRecord p = record;
        p.batchId = id;
        history.first.append(b);
        history.second.append(p);
    }
    return history;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

void BM_CommitWaitOverHistory(benchmark::State &state)
{
    BatchCommitRequest request =
        commitRequestFor(plannedVersion(showcaseEliteBalancedFishmeal(), g_catalog), &g_catalog);
    request.freezeKnowledgeEvidence = [](const RecipeCompositionInsight &insight, ProductionFrozenSnapshot &frozen) {
        ProductionKnowledgeEvidence::freezeKnowledgeEvidence(insight.interactionEvidence, insight.functionalSystems,
                                                             insight.explainabilityReport, frozen);
    };
    // One real commit gives the batch and record the histories are made of.
    BatchRecord seedBatch;
    ProductionRecord seedRecord;
    qint64 recordBytes = 0;
    {
        CommittingSession seed({}, {});
        if (seed.commitWait_ms(request) < 0 || seed.session.batchHistory().isEmpty()
            || seed.session.productionRecords().isEmpty()) {
            state.SkipWithError("the seed commit failed");
            return;
        }
        seedBatch = seed.session.batchHistory().constFirst();
        seedRecord = seed.session.productionRecords().constFirst();
        recordBytes = QFile(seed.folder.filePath(QStringLiteral("production_log.json"))).size();
    }
    double small_ms = 0;
    double large_ms = 0;
    double logBytesLarge = 0;
    for (auto _ : state) {
        QList<double> waits[2];
        const int sizes[2] = {10, 1000};
        for (int s = 0; s < 2; ++s) {
            const auto [history, records] = historyOf(seedBatch, seedRecord, sizes[s]);
            CommittingSession window(history, records);
            for (int i = 0; i < kCommitsMeasured; ++i) {
                const double waited = window.commitWait_ms(request);
                if (waited < 0) {
                    state.SkipWithError("a commit failed");
                    return;
                }
                waits[s].append(waited);
            }
            if (s == 1)
                logBytesLarge = double(QFile(window.folder.filePath(QStringLiteral("production_log.json"))).size());
        }
        small_ms = median(waits[0]);
        large_ms = median(waits[1]);
        state.SetIterationTime((small_ms + large_ms) / 1e3);
    }
    state.counters["record_kB"] = recordBytes / 1e3;
    state.counters["log_MB_at_1000"] = logBytesLarge / 1e6;
    state.counters["wait_ms_at_10"] = small_ms;
    state.counters["wait_ms_at_1000"] = large_ms;
    state.counters["ratio_1000_to_10"] = small_ms > 0 ? large_ms / small_ms : 0.0;
}
BENCHMARK(BM_CommitWaitOverHistory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!loadBuiltInCatalogAndKnowledge(&g_catalog) || g_catalog.isEmpty())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
