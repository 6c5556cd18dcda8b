// The batch roads: one batch commit (frozen analysis without the cache) over a
// history of 1,000 batches and production records and a ledger of 10,000
// commits; one refresh of the batches tab's plan; and the production log's rows
// for 2,000 runs, whose egg cells look their batch up through an index; the
// batch history's filter over 10,000 batches; the production intelligence
// analysis over 1,000 and 10,000 records.
#include "BenchCommit.h"
#include "BenchKnowledge.h"
#include "production/BatchCommitService.h"
#include "production/BatchHistoryView.h"
#include "production/BatchInventory.h"
#include "production/BatchPlanning.h"
#include "production/ProductionIntelligence.h"
#include "production/ProductionLogView.h"
#include "production/ProductionOverview.h"
#include "production/ProductionStore.h"
#include "storage/ShowcaseRecipes.h"

#include <algorithm>
#include <QCoreApplication>
#include <QSet>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;

/** Every ingredient in stock; a ledger of commit ids looked up by key. */
class BenchInventory : public BatchInventory
{
public:
    QSet<QString> ledger;
    double costPerUnit(int) const override { return 0.004; }
    BatchInventoryResult plannedConsumption(const QList<int> &indices, const QList<double> &amounts) const override
    {
        BatchInventoryResult result;
        result.ok = true;
        for (qsizetype i = 0; i < std::min(indices.size(), amounts.size()); ++i) {
            result.lineCosts.append(0.004 * amounts[i]);
            result.lineLots.append(QStringList());
        }
        return result;
    }
    bool isLotTracked(int) const override { return false; }
    double unallocatedLegacyQuantity(int) const override { return 0.0; }
    QList<BatchLotCandidate> lotCandidates(int, LotRotation, const QDate &) const override { return {}; }
    BatchInventoryResult checkLotSelection(const QList<int> &, const QList<double> &,
                                           const QList<InventoryLotUsage> &) const override
    {
        return {true, false, {}, {}, {}, {}, {}};
    }
    bool hasActiveBatchCommit(const QString &batchId) const override { return ledger.contains(batchId); }
    bool hasReversedBatchCommit(const QString &) const override { return false; }
    BatchInventoryResult commitBatchConsumption(const QList<int> &, const QList<double> &, const QString &batchId,
                                                const QList<InventoryLotUsage> &) override
    {
        ledger.insert(batchId);
        return {true, false, {}, {}, {}, {}, {}};
    }
    BatchInventoryResult reverseBatchCommit(const QString &) override { return {}; }
    BatchInventoryResult applyObservationUsages(const QString &, const QString &, const QList<InventoryLotUsage> &,
                                                const QList<InventoryLotUsage> &, const QString &) override
    {
        return {true, false, {}, {}, {}, {}, {}};
    }
    QList<LotIdentity> lotIdentities() const override { return {}; }
};

class BenchStore : public ProductionStore
{
public:
    QList<BatchRecord> history;
    QList<ProductionRecord> records;
    const QList<BatchRecord> &batchHistory() const override { return history; }
    const QList<ProductionRecord> &productionRecords() const override { return records; }
    QStringList storeProductionChanges(const QList<BatchRecord> *h, const QList<ProductionRecord> *r) override
    {
        if (h)
            history = *h;
        if (r)
            records = *r;
        return {};
    }
};

void BM_BatchCommit(benchmark::State &state)
{
    const RecipeVersionSnapshot snapshot = plannedVersion(showcaseEliteBalancedFishmeal(), g_catalog);
    const BatchCommitRequest request = commitRequestFor(snapshot, &g_catalog);
    BenchInventory inventory;
    for (int i = 0; i < 10000; ++i)
        inventory.ledger.insert(QStringLiteral("L%1").arg(i));
    BenchStore base;
    for (int i = 0; i < 1000; ++i) {
        BatchRecord b;
        b.batchId = QStringLiteral("H%1").arg(i);
        base.history.append(b);
        ProductionRecord p;
        p.batchId = b.batchId;
        base.records.append(p);
    }
    const BatchCommitPrompts prompts;
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore store = base;
        BatchCommitService service(inventory, store);
        state.ResumeTiming();
        benchmark::DoNotOptimize(service.commit(request, prompts));
    }
}
BENCHMARK(BM_BatchCommit)->Unit(benchmark::kMillisecond);

void BM_PlanningRefresh(benchmark::State &state)
{
    BatchPlanning::PlanRequest request;
    request.snapshot = plannedVersion(showcaseEliteBalancedFishmeal(), g_catalog);
    request.batchKg = 2.0;
    request.catalog = &g_catalog;
    // Every line priced as its stock: 0.004 a gram, drawn at the batch's 2 kg.
    for (const RecipeLine &line : std::as_const(request.snapshot.items)) {
        request.lineCosts.append(0.004 * line.gramsPerKg * request.batchKg);
        InventoryIngredientRow row;
        row.ingredientIndex = line.ingredientIndex;
        row.quantity = 1.0e6;
        row.costPerUnit = 0.004;
        request.inventoryRows.append(row);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BatchPlanning::buildPlan(request));
}
BENCHMARK(BM_PlanningRefresh)->Unit(benchmark::kMicrosecond);

void BM_ProductionLogRows(benchmark::State &state)
{
    const int runs = int(state.range(0));
    QList<ProductionRecord> records;
    QList<BatchRecord> batches;
    for (int i = 0; i < runs; ++i) {
        BatchRecord b;
        b.batchId = QStringLiteral("B%1").arg(1765800000 + i);
        b.eggsUsed = 20;
        b.hasEggs = true;
        b.extraWaterMlUsed = 40;
        b.hasExtraWaterMl = true;
        batches.append(b);
        ProductionRecord p;
        p.batchId = b.batchId;
        p.recipeName = QStringLiteral("Recipe %1").arg(i % 40);
        p.recipeVersion = 1 + i % 5;
        p.producedAtUtc = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).addSecs(3600LL * i);
        p.frozen.hasEggProductionSummary = true;
        p.frozen.eggPolicyVersion = 3;
        records.append(p);
    }
    // Every text of every row, as a sort by each column in turn would ask for them.
    for (auto _ : state) {
        const ProductionLogView::Table table(records, batches);
        for (int r = 0; r < table.rowCount(); ++r)
            benchmark::DoNotOptimize(table.row(r));
    }
}
BENCHMARK(BM_ProductionLogRows)->ArgName("runs")->Arg(2000)->Unit(benchmark::kMillisecond);

/**
 * One pass of the batches tab's history filter over 10,000 committed batches,
 * as a keystroke in the filter or a range change makes it: the table holds no
 * text, so each pass makes the recipe cell, and for a range the time cell, of
 * every row.
 */
void BM_BatchHistoryFilter(benchmark::State &state)
{
    const auto range = BatchHistoryView::Range(state.range(0));
    QList<BatchRecord> history;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < 10000; ++i) {
        BatchRecord b;
        b.batchId = QStringLiteral("B%1").arg(1765800000 + i);
        b.recipeName = QStringLiteral("Spring fishmeal %1").arg(i % 1000);
        b.versionNumber = QString::number(1 + i % 3);
        b.timestampUtc = start.addSecs(3600LL * i).toString(Qt::ISODate);
        history.append(b);
    }
    const BatchHistoryView::Table table(history, AppSettings(), {}, nullptr);
    const QDateTime now = start.addSecs(3600LL * 10000).toLocalTime();
    int shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (int r = 0; r < table.rowCount(); ++r)
            shown += BatchHistoryView::isVisible(table, r, QStringLiteral("fishmeal 9"), range, now) ? 1 : 0;
    }
    state.counters["shown"] = shown;
}
BENCHMARK(BM_BatchHistoryFilter)
    ->ArgName("range")
    ->Arg(int(BatchHistoryView::Range::AllTime))
    ->Arg(int(BatchHistoryView::Range::Last30Days))
    ->Unit(benchmark::kMillisecond);

/** `runs` production records spread over the hours after 1 January 2025, twelve lines each. */
QList<ProductionRecord> productionRecords(int runs)
{
    QList<ProductionRecord> records;
    records.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        ProductionRecord p;
        p.batchId = QStringLiteral("B%1").arg(1765800000 + i);
        p.lotId = QStringLiteral("L%1").arg(i % 50);
        p.recipeName = QStringLiteral("Recipe %1").arg(i % 3);
        p.recipeVersion = 1 + i % 2;
        p.batchKg = 2.0 + i % 4;
        p.producedAtUtc = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).addSecs(3600LL * ((i * 7919) % runs));
        p.frozen.batchKg = p.batchKg;
        p.frozen.wetMixKg = p.batchKg * 1.3;
        p.frozen.yieldFactor = 0.8 + (i % 7) * 0.01;
        p.frozen.totalEggs = 8;
        p.frozen.hydrationPercent = 30;
        for (int k = 0; k < 12; ++k)
            p.frozen.items.append(ProductionRecordItem{k, QStringLiteral("Ingredient %1").arg(k), {}, 80.0,
                                                       80.0 * p.batchKg * (1.0 + (i + k) % 5 * 0.03), 0.0, {}});
        p.processObservations.cookingMethod = i % 3 ? QStringLiteral("boil") : QStringLiteral("steam");
        p.processObservations.setFinalMoisturePct(
            makeObservationValue(12.0 + i % 5, ObservationSourceType::Measured, QStringLiteral("%"), 0.8));
        records.append(p);
    }
    return records;
}

void BM_ProductionIntelligence(benchmark::State &state)
{
    const QList<ProductionRecord> records = productionRecords(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzeProductionIntelligence(records, ProductionIntelligenceQuery()));
}
BENCHMARK(BM_ProductionIntelligence)->ArgName("records")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The Overview's month figures, this month against the last, over the production log of
// a big data folder at ×1 and ×4: the time grows with the records, but a record costs a
// comparison of instants, not a time-zone conversion of its own.
void BM_OverviewMonthMetrics(benchmark::State &state)
{
    const QList<ProductionRecord> records = productionRecords(int(state.range(0)));
    const QDate month = records.isEmpty() ? QDate(2025, 1, 1) : records.first().producedAtUtc.date();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProductionOverview::computeMonthMetrics(records, {}, month));
    state.counters["records"] = double(records.size());
}
BENCHMARK(BM_OverviewMonthMetrics)->ArgName("records")->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
