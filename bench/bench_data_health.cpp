// A full data health run on a data folder with 5,000 production records, each
// with frozen evidence (coverage, a performance breakdown, a hook-bait
// snapshot), a lot file of 200 lots and 10,000 ledger transactions, and the
// other data files of a normal installation. The checks
// read every file and parse the log once; the knowledge checks load their own
// copies of the shipped knowledge files.
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryRecords.h"
#include "support/DataHealthChecker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times whole data health runs over a temporary folder filled once before the loop. productionLog
// and lotFile build the two large files in memory from these counts, and the benchmark writes them
// beside small settings, batch and recipe files. All values derive from loop indexes and fixed
// dates, so every run checks the same data.
constexpr int kRecords = 5000;
constexpr int kLots = 200;
constexpr int kTransactions = 10000;

// The single contribution equals the final score, so the rows add up to the total. Scores cycle
// from 60 to 89: record 45 gets 60 + 15 = 75.
QJsonObject breakdown(int i)
{
    RecipePerformanceBreakdown value;
    value.valid = true;
    value.finalScore = 60.0 + i % 30;
    PerformanceContribution row;
    row.contributionId = QStringLiteral("nutrition");
    row.stageId = row.contributionId;
    row.categoryId = row.contributionId;
    row.contribution = value.finalScore;
    value.contributions = {row};
    return RecipePerformanceBreakdown::toJson(value);
}

QByteArray productionLog()
{
    QJsonArray records;
    // Batch ids are unique, while the 40 recipe names repeat, each on 125 records.
    for (int i = 0; i < kRecords; ++i) {
        const QJsonObject coverage{{"state", "Partial"}, {"coverage01", 0.5}};
        records.append(QJsonObject{
            {"batchId", QStringLiteral("batch-%1").arg(i)},
            {"recipeName", QStringLiteral("Recipe %1").arg(i % 40)},
            {"producedAtUtc", "2026-01-01T10:00:00Z"},
            {"frozen", QJsonObject{{"producedAtUtc", "2026-01-01T10:00:00Z"},
                                   {"analyticalCoverage", QJsonObject{{"protein", coverage}, {"fat", coverage}}},
                                   {"hasPerformanceBreakdown", true},
                                   {"performanceBreakdown", breakdown(i)},
                                   {"hookbaitPerformanceSnapshot",
                                    QJsonObject{{"schemaVersion", 1}, {"effectiveType", "popup"}}}}}});
    }
    return QJsonDocument(records).toJson(QJsonDocument::Compact);
}

QByteArray lotFile()
{
    InventoryLotStore store;
    for (int i = 0; i < kLots; ++i) {
        InventoryLot lot;
        lot.lotId = QStringLiteral("lot-%1").arg(i);
        lot.canonicalIngredientIndex = i % 50;
        lot.inventoryItemId = QString::number(i % 50);
        lot.unit = QStringLiteral("g");
        lot.initialQuantity = 25000.0;
        // Matches the ledger below: 10,000 / 200 = 50 transactions per lot, each taking 50 g,
        // leave 25,000 - 2,500 = 22,500 g. This is an integer division, so kTransactions must stay
        // a multiple of kLots for the balances to agree.
        lot.remainingQuantity = 25000.0 - 50.0 * (kTransactions / kLots);
        lot.receivedDate = QDate(2026, 1, 1);
        store.lots.append(lot);
    }
    QList<InventoryTransaction> ledger;
    ledger.reserve(kTransactions);
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kTransactions; ++i) {
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("tx-%1").arg(i);
        entry.transactionType = InventoryTransactionType::BatchCommit;
        entry.batchId = QStringLiteral("batch-%1").arg(i);
        // Transaction ids are unique, so no two entries share an idempotency key.
        entry.idempotencyKey = entry.transactionId;
        entry.source = QStringLiteral("system");
        // One minute apart, so the ledger is in ascending time order; the last entry falls on 8
        // January at 06:39 UTC.
        entry.createdAtUtc = start.addSecs(60LL * i);
        entry.inventoryLotIds = {store.lots[i % kLots].lotId};
        InventoryTransactionLine line;
        // Agrees with the ingredient of the chosen lot because 50 divides kLots: transaction 273
        // uses lot 73, and both 273 % 50 and 73 % 50 give 23.
        line.ingredientIndex = i % 50;
        line.quantityDelta = -50.0;
        line.unit = QStringLiteral("g");
        entry.lines = {line};
        ledger.append(entry);
    }
    QJsonObject root = writeInventoryLotStoreJson(store);
    // The ledger goes into the same root object as the lots, so one file carries both.
    root.insert(QStringLiteral("inventoryTransactions"), writeInventoryTransactionsJson(ledger));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void BM_DataHealthRun(benchmark::State &state)
{
    QTemporaryDir dir;
    // The file closes when the lambda returns, so its bytes are flushed before the checker reads
    // the folder.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    write("production_log.json", productionLog());
    write("inventory_lots.json", lotFile());
    write("settings.json", "{\"schemaVersion\":1,\"settings\":{\"theme\":\"dark\"}}");
    write("batches.json", "{\"batches\":[]}");
    write("recipes_autosave.json", "[]");
    DataHealthRequest request;
    request.dataDirectory = dir.path();
    // A fixed 4 GiB of free space keeps the result independent of the machine's disk. The LL
    // suffix is needed, as shifting a 32-bit int by 32 is undefined.
    request.availableBytes = [](const QString &) { return std::optional<qint64>(1LL << 32); };
    for (auto _ : state) {
        const DataHealthChecker checker = DataHealthChecker::run(request);
        benchmark::DoNotOptimize(checker.results().size());
    }
    // Counts 15,000 items per run, log records and ledger transactions together; the lots are left
    // out of the rate.
    state.SetItemsProcessed(state.iterations() * (kRecords + kTransactions));
}
BENCHMARK(BM_DataHealthRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
