// What the production log holds in memory once it is read, against the size of
// its file. The records are commits of the showcase recipes as the batch road
// builds them, spread over one version for every three runs as a bait maker's
// few years are: each version has its own figures, its runs their own ids, lots,
// times and observations. Two kinds of log: "lean" runs carry eight frozen lines
// and no analysis evidence (the big data folder's 41 MB at 10,000 runs), while
// "committed" runs keep what a commit freezes from its analysis (prediction,
// coverage, the performance breakdown; the knowledge and hook-bait evidence,
// which need their owners' stores, are left out). The log is written with the program's own serialiser
// and read back by its reader; the heap that stays in use after the read
// (malloc's count, the parse's garbage freed) is divided by the runs and by the
// file's bytes, and the peak resident growth of the load (the file's bytes, the
// parsed document and the records) is reported beside it.
#include "BenchCommit.h"
#include "BenchKnowledge.h"
#include "BenchMemory.h"
#include "production/BatchCommitService.h"
#include "storage/ProductionLogFile.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

IngredientCatalog g_catalog;

// Runs per version: a version is rolled a few times before the next change.
constexpr int kRunsPerVersion = 3;

/**
 * Every fractional number of `value` moved by `salt`: the same shape, content of
 * its own (whole numbers are counts and indices and stay).
 */
QJsonValue salted(const QJsonValue &value, double salt)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        return std::floor(number) == number ? value : QJsonValue(number + salt);
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(salted(element, salt));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = salted(it.value(), salt);
        return object;
    }
    return value;
}

/** The commit of one showcase recipe as the batches tab makes it, a minute after the one before. */
ProductionRecord committedRecord(const Recipe &recipe, int index)
{
    BatchCommitRequest request = commitRequestFor(plannedVersion(recipe, g_catalog), &g_catalog);
    request.nowUtc = request.nowUtc.addSecs(60LL * index);
    const QList<double> costs(request.ingredientIndices.size(), 0.004);
    const QString batchId = QStringLiteral("B%1").arg(request.nowUtc.toSecsSinceEpoch());
    const BatchRecord batch =
        BatchCommitService::buildBatchRecord(request, batchId, costs, QStringLiteral("251215-001"));
    return BatchCommitService::buildProductionRecord(request, batch, costs);
}

/** The run without what the analysis froze, eight lines kept. */
ProductionRecord leanRecord(ProductionRecord record)
{
    record.hasPredictionSnapshot = false;
    record.predictionSnapshot = {};
    ProductionFrozenSnapshot &frozen = record.frozen;
    frozen.items = frozen.items.mid(0, 8);
    frozen.analyticalCoverage = {};
    frozen.hasPerformanceBreakdown = false;
    frozen.performanceBreakdown = {};
    frozen.hasEggProductionSummary = false;
    return record;
}

/** `records` runs over one version per `kRunsPerVersion`, each version's figures its own. */
QList<ProductionRecord> bigLog(int records, bool lean)
{
    static QList<ProductionRecord> templates;
    if (templates.isEmpty()) {
        const QList<Recipe> showcases = ShowcaseRecipes();
        for (int i = 0; i < showcases.size(); ++i)
            templates.append(committedRecord(showcases.at(i), i));
    }
    const QDateTime start(QDate(2023, 3, 1), QTime(8, 0), Qt::UTC);
    QList<ProductionRecord> log;
    log.reserve(records);
    ProductionFrozenSnapshot version;
    for (int r = 0; r < records; ++r) {
        const int v = r / kRunsPerVersion;
        const ProductionRecord base =
            lean ? leanRecord(templates.at(v % templates.size())) : templates.at(v % templates.size());
        if (r % kRunsPerVersion == 0) {
            const double salt = v * 1e-6;
            version = base.frozen;
            version.recipeName = QStringLiteral("%1 %2").arg(base.frozen.recipeName).arg(v / 3);
            version.versionNumber = QString::number(v % 3 + 1);
            for (ProductionRecordItem &item : version.items) {
                item.gramsPerKg += salt;
                item.totalGramsUsed += salt;
            }
            for (QJsonObject *evidence : {&version.interactionEvidence, &version.functionalSystems,
                                          &version.explainabilityReport, &version.performanceBreakdown,
                                          &version.hookbaitPerformanceSnapshot}) {
                if (!evidence->isEmpty())
                    *evidence = salted(*evidence, salt).toObject();
            }
        }
        ProductionRecord record = base;
        record.frozen = version;
        record.batchId = QStringLiteral("B%1").arg(1700000000LL + r * 3600LL);
        record.productionRecordId = QStringLiteral("PR-%1").arg(r);
        record.lotId = QStringLiteral("%1-%2").arg(230301 + r / 30).arg(r % 30 + 1, 3, 10, QLatin1Char('0'));
        record.recipeName = version.recipeName;
        record.recipeVersion = v % 3 + 1;
        record.producedAtUtc = start.addSecs(3600LL * r);
        record.frozen.lotId = record.lotId;
        record.frozen.producedAtUtc = record.producedAtUtc;
        record.operatorName = QStringLiteral("Ann");
        fillMeasuredObservations(record, r);
        log.append(record);
    }
    return log;
}

// Heap held by the read log per record and per byte of its file, with the
// read's peak resident growth; the counters are the figures, the time is the read.
void BM_ProductionLogHeld(benchmark::State &state)
{
    const bool lean = state.range(0) == 0;
    const int records = int(state.range(1));
    const QByteArray file = productionLogJson(bigLog(records, lean));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("production_log.json"));
    if (!folder.isValid() || !bench::writeWholeFile(path, file)) {
        state.SkipWithError("the log could not be written");
        return;
    }
    double held = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        QList<ProductionRecord> read;
        bool ok = false;
        const bench::ReadFootprint footprint =
            bench::measureRead([&] { return bool(loadProductionLogFile(path, read).status); }, &ok);
        held = footprint.heldBytes;
        peak = footprint.peakBytes;
        if (!ok || read.size() != records) {
            state.SkipWithError("the log did not read back whole");
            return;
        }
        state.PauseTiming();
        read.clear();
        state.ResumeTiming();
    }
    state.counters["fileMB"] = double(file.size()) / (1024.0 * 1024.0);
    state.counters["heldMB"] = held / (1024.0 * 1024.0);
    state.counters["heldBytesPerRecord"] = held / records;
    state.counters["heldPerFileByte"] = held / double(file.size());
    state.counters["peakMB"] = peak / (1024.0 * 1024.0);
}
BENCHMARK(BM_ProductionLogHeld)
    ->ArgNames({"committed", "records"})
    ->Args({0, 10000})
    ->Args({1, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
