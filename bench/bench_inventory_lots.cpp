// The inventory lot file and ledger at a size a long-used inventory reaches:
// 2,000 lots with 10,000 usages, read, repaired and written.
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryService.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLots = 2000;
constexpr int kUsages = 10000;
constexpr int kIngredients = 200;

InventoryLotStore makeStore()
{
    InventoryLotStore store;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < kLots; ++i) {
        InventoryLot lot;
        lot.lotId = QStringLiteral("ilot.%1").arg(i, 6, 10, QLatin1Char('0'));
        lot.canonicalIngredientIndex = i % kIngredients;
        lot.inventoryItemId = inventoryItemIdFor(lot.canonicalIngredientIndex);
        lot.unit = (i % 7 == 0) ? QStringLiteral("Grams") : QStringLiteral("g");
        lot.initialQuantity = 1000;
        lot.remainingQuantity = 100 + i % 900;
        lot.hasExpiryDate = i % 3 != 0;
        lot.expiryDate = today.addDays(i % 400 - 30);
        lot.receivedDate = today.addDays(-(i % 200));
        lot.hasUnitCost = true;
        lot.unitCost = 0.01 * (1 + i % 50);
        store.lots.append(lot);
    }
    for (int i = 0; i < kUsages; ++i) {
        InventoryLotUsage usage;
        usage.usageId = QStringLiteral("plusage.%1").arg(i);
        usage.productionRecordId = QStringLiteral("PR-%1").arg(i / 10);
        usage.inventoryLotId = store.lots[i % kLots].lotId;
        usage.quantityUsed = 5;
        usage.unit = QStringLiteral("g");
        usage.consumedAtUtc = QDateTime::currentDateTimeUtc();
        usage.idempotencyKey = lotUsageIdempotencyKey(usage.productionRecordId, usage.inventoryLotId, usage.usageId);
        store.consumptions.append(usage);
    }
    return store;
}

void BM_ReadRepairWriteLotFile(benchmark::State &state)
{
    const QByteArray content = inventoryLotFileContent(makeStore(), {});
    for (auto _ : state) {
        const QJsonObject root = QJsonDocument::fromJson(content).object();
        InventoryService inventory;
        benchmark::DoNotOptimize(inventory.restoreFromLotFile(root));
        const QByteArray written = inventoryLotFileContent(inventory.lotStore(), inventory.ledger());
        benchmark::DoNotOptimize(written.size());
    }
    state.SetItemsProcessed(state.iterations() * (kLots + kUsages));
}
BENCHMARK(BM_ReadRepairWriteLotFile)->Unit(benchmark::kMillisecond);

void BM_RepairLotStore(benchmark::State &state)
{
    const InventoryLotStore store = makeStore();
    for (auto _ : state) {
        InventoryLotStore copy = store;
        benchmark::DoNotOptimize(repairInventoryLotStore(&copy).codes.size());
    }
    state.SetItemsProcessed(state.iterations() * (kLots + kUsages));
}
BENCHMARK(BM_RepairLotStore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
