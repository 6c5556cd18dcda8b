// The heap the Production Log tab and the Batches tab hold for their tables at
// two sizes of a bait maker's history, in one run: the log's runs and the
// committed batches are in the session (and written) before the tab is built,
// so the figure is what the tab adds: its widgets, and per row whatever the
// table, its view and the filters keep. The bytes per extra row are the goal's
// figure (with an item object per cell they were about 3.6 kB a log row and
// 3.1 kB a history row; with every cell's text held, 1.2 and 0.9 kB).
#include "BenchKnowledge.h"
#include "session/AppSession.h"
#include "ui/production/BatchesTab.h"
#include "ui/production/ProductionLogTab.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/production/ProductionWorkbench.h"

#include <memory>
#include <type_traits>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

IngredientCatalog g_catalog;

/** Bytes handed out by malloc in all arenas, mapped blocks included. */
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

/** `rows` runs an hour apart, each with its committed batch: ids, lots, recipes and sizes of their own. */
void fillHistory(AppSession &session, int rows)
{
    const QDateTime start(QDate(2023, 3, 1), QTime(8, 0), Qt::UTC);
    QList<ProductionRecord> log;
    QList<BatchRecord> batches;
    log.reserve(rows);
    batches.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        ProductionRecord record;
        record.batchId = QStringLiteral("B%1").arg(1700000000LL + r * 3600LL);
        record.lotId = QStringLiteral("%1-%2").arg(230301 + r / 30).arg(r % 30 + 1, 3, 10, QLatin1Char('0'));
        record.recipeName = QStringLiteral("Spring fishmeal %1").arg(r / 10);
        record.recipeVersion = r % 3 + 1;
        record.batchKg = 1.0 + r % 5;
        record.frozen.batchKg = record.batchKg;
        record.operatorName = QStringLiteral("Ann");
        record.producedAtUtc = start.addSecs(3600LL * r);
        log.append(record);
        BatchRecord batch;
        batch.batchId = record.batchId;
        batch.lotId = record.lotId;
        batch.recipeName = record.recipeName;
        batch.recipeVersion = record.recipeVersion;
        batch.batchKg = record.batchKg;
        batch.wetMixKg = record.batchKg * 1.3;
        batch.finishedKg = record.batchKg * 0.82;
        batch.dryingProfile = QStringLiteral("Air dry");
        batch.timestampUtc = record.producedAtUtc.toString(Qt::ISODate);
        batch.producedBy = record.operatorName;
        batches.append(batch);
    }
    session.setProductionRecords(log);
    session.setBatchHistory(batches);
}

/**
 * The heap a new `Tab` holds, shown offscreen, over a session of `rows` runs and
 * batches; of the second tab built, as the first pays the style sheet and the fonts.
 */
template <typename Tab, typename Workbench>
double heldByTab(int rows)
{
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.setCatalog(g_catalog);
    fillHistory(session, rows);
    // The writer thread's copies are gone before the count starts.
    session.flushPending();
    // The batches workbench also names the program's version in what it commits; nothing is committed here.
    std::unique_ptr<Workbench> owned;
    if constexpr (std::is_same_v<Workbench, BatchesWorkbench>)
        owned = std::make_unique<Workbench>(&session, nullptr, QStringLiteral("bench"));
    else
        owned = std::make_unique<Workbench>(&session, nullptr);
    Workbench &workbench = *owned;
    double held = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        malloc_trim(0);
        const double before = heapInUse();
        auto *tab = new Tab(&workbench);
        tab->resize(1280, 760);
        tab->show();
        QApplication::processEvents();
        malloc_trim(0);
        held = heapInUse() - before;
        delete tab;
        QApplication::processEvents();
    }
    return held;
}

/**
 * The tab's heap at 1,000 and at 10,000 rows in one run: the bytes each extra
 * row adds, and the ratio of the two (10 would be all rows, 1 nothing but the widgets).
 */
template <typename Tab, typename Workbench>
void measureTab(benchmark::State &state)
{
    constexpr int kSmall = 1000;
    constexpr int kLarge = 10000;
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state) {
        small = heldByTab<Tab, Workbench>(kSmall);
        large = heldByTab<Tab, Workbench>(kLarge);
    }
    state.counters["heldMB1k"] = small / (1024.0 * 1024.0);
    state.counters["heldMB10k"] = large / (1024.0 * 1024.0);
    state.counters["bytesPerRow"] = (large - small) / (kLarge - kSmall);
    state.counters["ratio10kTo1k"] = small > 0.0 ? large / small : 0.0;
}

void BM_ProductionLogTableHeld(benchmark::State &state)
{
    measureTab<ProductionLogTab, ProductionWorkbench>(state);
}
BENCHMARK(BM_ProductionLogTableHeld)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BatchHistoryTableHeld(benchmark::State &state)
{
    measureTab<BatchesTab, BatchesWorkbench>(state);
}
BENCHMARK(BM_BatchHistoryTableHeld)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runWithBuiltInCatalog<QApplication>(argc, argv, &g_catalog);
}
