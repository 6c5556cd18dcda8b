// The inventory lot file and ledger at a size a long-used inventory reaches:
// 2,000 lots with 10,000 usages, read, repaired and written.
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryService.h"
#include "inventory/InventoryTransactionService.h"


#include <benchmark/benchmark.h>

namespace {

// Builds a synthetic lot store in memory and times three operations on it: a round trip through
// the file text, a repair alone, and a batch commit. makeStore supplies the data for all three and
// runs before each timed loop, so building it is not counted. The round trip starts from
// serialized text, the repair from a new copy per iteration, and the commit from a store repaired
// once beforehand.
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
        // With 200 ingredients, lots 0, 200, 400 and so on share ingredient 0, which gives each
        // ingredient ten lots.
        lot.canonicalIngredientIndex = i % kIngredients;
        lot.inventoryItemId = inventoryItemIdFor(lot.canonicalIngredientIndex);
        lot.unit = (i % 7 == 0) ? QStringLiteral("Grams") : QStringLiteral("g");
        lot.initialQuantity = 1000;
        // Stays between 100 and 999, so no lot starts empty or above its initial 1000.
        lot.remainingQuantity = 100 + i % 900;
        lot.hasExpiryDate = i % 3 != 0;
        // Spans 30 days ago to 369 days ahead: lot 10 expired 20 days ago, lot 100 expires in 70
        // days. The flag above leaves every third lot without an expiry.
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
        // Needs the lots filled first. Usage 2003 wraps round to lot 3, so each lot receives five
        // usages, and the ten usages of one production record fall on ten different lots.
        usage.inventoryLotId = store.lots[i % kLots].lotId;
        usage.quantityUsed = 5;
        usage.unit = QStringLiteral("g");
        usage.consumedAtUtc = QDateTime::currentDateTimeUtc();
        // Set last because it is computed from the record, lot and usage ids assigned above.
        usage.idempotencyKey = lotUsageIdempotencyKey(usage.productionRecordId, usage.inventoryLotId, usage.usageId);
        store.consumptions.append(usage);
    }
    return store;
}

void BM_ReadRepairWriteLotFile(benchmark::State &state)
{
    const QByteArray content = inventoryLotFileContent(makeStore(), {});
    for (auto _ : state) {
        // The session's road: the text read in one pass (64 levels, the lot file's limit).
        InventoryService inventory;
        if (!inventory.restoreFromLotFileText(content, 64))
            state.SkipWithError("lot file not read as text");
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
        // The repair changes the store it is pointed at, so each iteration takes its own copy;
        // otherwise later iterations would be handed an already repaired store.
        InventoryLotStore copy = store;
        benchmark::DoNotOptimize(repairInventoryLotStore(&copy).codes.size());
    }
    state.SetItemsProcessed(state.iterations() * (kLots + kUsages));
}
BENCHMARK(BM_RepairLotStore)->Unit(benchmark::kMillisecond);

// One batch of 30 ingredients committed against the whole store, with a ledger
// of 10,000 entries searched for the batch's key.
void BM_ApplyBatchCommit(benchmark::State &state)
{
    constexpr int kLines = 30;
    constexpr int kLedger = 10000;
    InventoryTransactionContext context;
    context.lotStore = makeStore();
    for (int i = 0; i < kIngredients; ++i) {
        InventoryItem item;
        item.ingredientIndex = i;
        item.unit = QStringLiteral("g");
        item.quantity = 10000;
        context.items.append(item);
        // Even ingredients get a lot state, alternating between the two modes: 0, 4 and 8 are
        // lot-tracked, 2, 6 and 10 are hybrid. Odd ingredients have none.
        if (i % 2 == 0) {
            InventoryItemLotState lotState;
            lotState.ingredientIndex = i;
            lotState.inventoryItemId = inventoryItemIdFor(i);
            lotState.mode = i % 4 == 0 ? LotTrackingMode::LotTracked : LotTrackingMode::HybridTransition;
            lotState.unallocatedLegacyQuantity = 20;
            context.lotStore.itemStates.append(lotState);
        }
    }
    repairInventoryLotStore(&context.lotStore);
    for (int i = 0; i < kLedger; ++i) {
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("itx.%1").arg(i);
        // No key here contains the "bench" id that the request below is made with.
        entry.idempotencyKey = QStringLiteral("BatchCommit|old%1|old%1").arg(i);
        context.ledger.append(entry);
    }
    QList<int> indices;
    QList<double> amounts;
    for (int i = 0; i < kLines; ++i) {
        indices << i * 3;
        amounts << 150.0;
    }
    const InventoryTransactionRequest request =
        InventoryTransactionService::makeBatchCommitRequest(QStringLiteral("bench"), indices, amounts, {});
    for (auto _ : state) {
        const InventoryTransactionResult result = InventoryTransactionService::apply(context, request);
        if (!result.ok)
            state.SkipWithError(qPrintable(result.message));
        benchmark::DoNotOptimize(result.transaction.balanceSnapshots.size());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ApplyBatchCommit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
