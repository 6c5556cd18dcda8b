// The stores at a bait maker's real size and at twice and four times that: the
// data folder of BenchDataFolder.h (1,000 recipe families × 3 versions × 25
// lines, 300 items with 10,000 lots and 100,000 lot usages, 10,000 production
// records, 10,000 batches at ×1) read and written by the program's own readers
// and writers, the lot file read + repaired + written (and read as start-up
// reads it, the usages left for later), the heap the lot store holds, and the
// production intelligence over the whole log. The table after the run gives the ratio
// between sizes: 2.0 per doubling is linear.
//
//   bench_big_data_folder                      ×1 and ×2
//   bench_big_data_folder --scales=1,2,4       the sizes to run
//   bench_big_data_folder --write=DIR --scales=2   writes the folder at ×2 into DIR and stops
//   bench_big_data_folder --lot-usages=0           the lot file without usages (the lots alone),
//                                                  the folder the memory goals at start-up measure;
//                                                  N is the count at ×1 (100,000 when not given)
//
// Goals: lot file read + repair + write ≤ 0.3 s at ×1, production intelligence
// ≤ 50 ms at ×1; every ratio near 2 per doubling.
#include "BenchDataFolder.h"
#include "BenchKnowledge.h"
#include "BenchMemory.h"
#include "BenchRatios.h"
#include "production/ProductionIntelligence.h"
#include "storage/LotAndPriceFiles.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

using bench::heapInUse;

IngredientCatalog g_catalog;
qsizetype g_lotUsagesAtOne = bench::kLotUsagesAtOne;

struct Scaled
{
    bench::DataFolderContent content;
    bench::DataFolderFiles files;
};

const Scaled &atScale(int scale)
{
    static std::map<int, std::unique_ptr<Scaled>> cache;
    std::unique_ptr<Scaled> &entry = cache[scale];
    if (!entry) {
        entry = std::make_unique<Scaled>();
        entry->content = bench::makeDataFolder(g_catalog, scale, g_lotUsagesAtOne);
        entry->files = bench::serializeDataFolder(entry->content, g_catalog);
    }
    return *entry;
}

void recipesRead(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.recipes;
    for (auto _ : state) {
        QList<RecipeFamily> families;
        if (!parseRecipeFamiliesJson(bytes, families))
            state.SkipWithError("recipes not read");
        benchmark::DoNotOptimize(families.size());
    }
}

void recipesWrite(benchmark::State &state, int scale)
{
    const QList<RecipeFamily> &families = atScale(scale).content.families;
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeRecipeFamiliesJson(families).size());
}

void inventoryRead(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.inventory;
    const QStringList ids = bench::catalogIds(g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseInventoryAutosaveCsv(bytes, ids).items.size());
}

void inventoryWrite(benchmark::State &state, int scale)
{
    const QList<InventoryItem> &items = atScale(scale).content.items;
    const QStringList ids = bench::catalogIds(g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(inventoryAutosaveCsv(items, ids).size());
}

void lotFileRead(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.lots;
    for (auto _ : state) {
        InventoryService inventory;
        if (!inventory.restoreFromLotFileText(bytes, kLotAndPriceFileLimits.maxJsonDepth))
            state.SkipWithError("lot file not read as text");
        benchmark::DoNotOptimize(inventory.lotStore().consumptions.size());
    }
}

// What start-up does before the window: the lots read, the usages only checked (read after the window shows).
void lotFileReadAtStart(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.lots;
    for (auto _ : state) {
        InventoryService inventory;
        if (!inventory.restoreFromLotFileBytes(bytes, kLotAndPriceFileLimits.maxJsonDepth))
            state.SkipWithError("lot file not read as text");
        benchmark::DoNotOptimize(inventory.lotStore().lots.size());
    }
}

// The heap the lot store holds once read, the file's own bytes left out: whole (every
// usage made), at the window (the lots; the file's text is kept besides for the usages),
// and after the usages were read on the later road (the text let go).
void lotStoreHeld(benchmark::State &state, int scale)
{
    const QByteArray bytes = atScale(scale).files.lots;
    double whole = 0.0, atWindow = 0.0, afterUsages = 0.0;
    for (auto _ : state) {
        for (int road = 0; road < 2; ++road) {
            malloc_trim(0);
            const double before = heapInUse();
            {
                InventoryService inventory;
                // The held text is the file's, shared: a copy counts it as the session's read does.
                const QByteArray file(bytes.constData(), bytes.size());
                const bool read = road == 0 ? inventory.restoreFromLotFileText(file, kLotAndPriceFileLimits.maxJsonDepth)
                                            : inventory.restoreFromLotFileBytes(file, kLotAndPriceFileLimits.maxJsonDepth);
                if (!read)
                    state.SkipWithError("lot file not read as text");
                malloc_trim(0);
                (road == 0 ? whole : atWindow) = heapInUse() - before - double(bytes.size());
                if (road == 1) {
                    benchmark::DoNotOptimize(inventory.lotStore().consumptions.size());
                    malloc_trim(0);
                    afterUsages = heapInUse() - before - double(bytes.size());
                }
            }
        }
    }
    const double usages = double(atScale(scale).content.lotStore.consumptions.size());
    state.counters["fileMB"] = bytes.size() / 1e6;
    state.counters["wholeMB"] = whole / 1e6;
    state.counters["atWindowMB"] = atWindow / 1e6;
    state.counters["readMB"] = afterUsages / 1e6;
    if (usages > 0.0)
        state.counters["bytesPerUsage"] = (whole - atWindow) / usages;
}

/**
 * The heap a store's records hold once `load` read them from their file as the
 * session reads it (the read's garbage left out), per record and per byte of
 * the file, with the read's peak resident growth.
 */
template<typename Records>
void storeHeld(benchmark::State &state, const QByteArray &bytes,
               const std::function<bool(const QString &, Records &)> &load)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("store.json"));
    if (!folder.isValid() || !bench::writeWholeFile(path, bytes)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    double held = 0.0;
    double peak = 0.0;
    qsizetype count = 0;
    for (auto _ : state) {
        Records records;
        bool ok = false;
        const bench::ReadFootprint footprint = bench::measureRead([&] { return load(path, records); }, &ok);
        if (!ok)
            state.SkipWithError("the store was not read");
        held = footprint.heldBytes;
        peak = footprint.peakBytes;
        count = records.size();
        state.PauseTiming();
        records = Records();
        state.ResumeTiming();
    }
    state.counters["fileMB"] = bytes.size() / 1e6;
    state.counters["heldMB"] = held / 1e6;
    state.counters["peakMB"] = peak / 1e6;
    state.counters["heldPerFileByte"] = held / double(std::max<qsizetype>(bytes.size(), 1));
    state.counters["bytesPerRecord"] = held / double(std::max<qsizetype>(count, 1));
}

void recipesHeld(benchmark::State &state, int scale)
{
    storeHeld<QList<RecipeFamily>>(state, atScale(scale).files.recipes,
                                   [](const QString &path, QList<RecipeFamily> &families) {
                                       return bool(loadRecipeFamiliesJson(path, families));
                                   });
}

void productionLogHeld(benchmark::State &state, int scale)
{
    storeHeld<QList<ProductionRecord>>(state, atScale(scale).files.productionLog,
                                       [](const QString &path, QList<ProductionRecord> &records) {
                                           return bool(loadProductionLogFile(path, records).status);
                                       });
}

void batchesHeld(benchmark::State &state, int scale)
{
    storeHeld<QList<BatchRecord>>(state, atScale(scale).files.batches,
                                  [](const QString &path, QList<BatchRecord> &records) {
                                      return bool(loadBatchHistoryJson(path, records));
                                  });
}

// The road a file the text reader declines takes: the whole document parsed, then read.
void lotFileReadDocument(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.lots;
    for (auto _ : state) {
        InventoryService inventory;
        if (!inventory.restoreFromLotFile(QJsonDocument::fromJson(bytes).object()))
            state.SkipWithError("lot file not read");
        benchmark::DoNotOptimize(inventory.lotStore().consumptions.size());
    }
}

void lotFileReadRepairWrite(benchmark::State &state, int scale)
{
    // What a start and the first save after it cost: read (the session's text
    // route), repair (inside the read), then the whole file written again.
    const QByteArray &bytes = atScale(scale).files.lots;
    for (auto _ : state) {
        InventoryService inventory;
        if (!inventory.restoreFromLotFileText(bytes, kLotAndPriceFileLimits.maxJsonDepth))
            state.SkipWithError("lot file not read as text");
        benchmark::DoNotOptimize(inventoryLotFileContent(inventory.lotStore(), inventory.ledger()).size());
    }
}

void lotFileWrite(benchmark::State &state, int scale)
{
    const InventoryLotStore &store = atScale(scale).content.lotStore;
    for (auto _ : state)
        benchmark::DoNotOptimize(inventoryLotFileContent(store, {}).size());
}

void productionLogRead(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.productionLog;
    for (auto _ : state) {
        QList<ProductionRecord> records;
        if (!parseProductionLogJson(bytes, records))
            state.SkipWithError("production log not read");
        benchmark::DoNotOptimize(records.size());
    }
}

void productionLogWrite(benchmark::State &state, int scale)
{
    const QList<ProductionRecord> &records = atScale(scale).content.productionRecords;
    for (auto _ : state)
        benchmark::DoNotOptimize(productionLogJson(records).size());
}

void batchesRead(benchmark::State &state, int scale)
{
    const QByteArray &bytes = atScale(scale).files.batches;
    for (auto _ : state) {
        QList<BatchRecord> records;
        if (!parseBatchHistoryJson(bytes, records))
            state.SkipWithError("batches not read");
        benchmark::DoNotOptimize(records.size());
    }
}

void batchesWrite(benchmark::State &state, int scale)
{
    const QList<BatchRecord> &records = atScale(scale).content.batches;
    for (auto _ : state)
        benchmark::DoNotOptimize(batchHistoryJson(records).size());
}

void productionIntelligence(benchmark::State &state, int scale)
{
    const QList<ProductionRecord> &records = atScale(scale).content.productionRecords;
    ProductionIntelligenceQuery query;
    query.groupingMode = ProductionGroupingMode::SameRecipeAcrossVersions;
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzeProductionIntelligence(records, query, now).sampleSize);
}

QList<int> parseScales(const char *text)
{
    QList<int> scales;
    for (const QString &part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int scale = part.toInt(&ok);
        if (ok && scale > 0)
            scales.append(scale);
    }
    return scales;
}

void printSizes(const QList<int> &scales)
{
    for (int scale : scales) {
        const Scaled &data = atScale(scale);
        const bench::DataFolderCounts counts = bench::DataFolderCounts::atScale(scale, g_catalog.size(), g_lotUsagesAtOne);
        std::printf("×%d: %.1f MB in all — recipes %.1f MB (%d families), inventory %.2f MB (%d items), lots %.1f MB "
                    "(%d lots, %lld usages), production log %.1f MB (%d records), batches %.1f MB (%d)\n",
                    scale, data.files.totalBytes() / 1e6, data.files.recipes.size() / 1e6, counts.families,
                    data.files.inventory.size() / 1e6, counts.items, data.files.lots.size() / 1e6, counts.lots,
                    static_cast<long long>(data.content.lotStore.consumptions.size()),
                    data.files.productionLog.size() / 1e6, counts.productionRecords,
                    data.files.batches.size() / 1e6, counts.batches);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> scales{1, 2};
    QString writeFolder;
    // Our own options first; the rest is Google Benchmark's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scales=", 9) == 0) {
            scales = parseScales(argv[i] + 9);
        } else if (std::strncmp(argv[i], "--lot-usages=", 13) == 0) {
            bool ok = false;
            g_lotUsagesAtOne = QByteArray(argv[i] + 13).toLongLong(&ok);
            if (!ok || g_lotUsagesAtOne < 0) {
                std::fprintf(stderr, "--lot-usages needs a whole number of 0 or more, e.g. --lot-usages=0\n");
                return 2;
            }
        } else if (std::strncmp(argv[i], "--write=", 8) == 0) {
            writeFolder = QString::fromLocal8Bit(argv[i] + 8);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (scales.isEmpty()) {
        std::fprintf(stderr, "--scales needs whole numbers above 0, e.g. --scales=1,2,4\n");
        return 2;
    }
    if (!loadBuiltInCatalog(&g_catalog) || g_catalog.isEmpty())
        return 1;

    if (!writeFolder.isEmpty()) {
        const Scaled &data = atScale(scales.first());
        if (!bench::writeDataFolder(writeFolder, data.files)) {
            std::fprintf(stderr, "could not write the data folder %s\n", qPrintable(writeFolder));
            return 1;
        }
        printSizes({scales.first()});
        return 0;
    }

    printSizes(scales);
    const std::pair<const char *, void (*)(benchmark::State &, int)> families[] = {
        {"BM_RecipesRead", recipesRead},
        {"BM_RecipesWrite", recipesWrite},
        {"BM_InventoryRead", inventoryRead},
        {"BM_InventoryWrite", inventoryWrite},
        {"BM_LotFileRead", lotFileRead},
        {"BM_LotFileReadAtStart", lotFileReadAtStart},
        {"BM_LotFileReadDocument", lotFileReadDocument},
        {"BM_LotFileReadRepairWrite", lotFileReadRepairWrite},
        {"BM_LotFileWrite", lotFileWrite},
        {"BM_LotStoreHeld", lotStoreHeld},
        {"BM_RecipesHeld", recipesHeld},
        {"BM_ProductionLogHeld", productionLogHeld},
        {"BM_BatchesHeld", batchesHeld},
        {"BM_ProductionLogRead", productionLogRead},
        {"BM_ProductionLogWrite", productionLogWrite},
        {"BM_BatchesRead", batchesRead},
        {"BM_BatchesWrite", batchesWrite},
        {"BM_ProductionIntelligence", productionIntelligence},
    };
    for (const auto &[name, run] : families) {
        for (int scale : scales) {
            benchmark::RegisterBenchmark((std::string(name) + "/scale:" + std::to_string(scale)).c_str(), run, scale)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("scale");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("ms");
    benchmark::Shutdown();
    return 0;
}
