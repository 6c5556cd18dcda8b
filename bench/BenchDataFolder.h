/*
 * Builds one data folder's worth of records purely by arithmetic on loop counters, turns it into
 * the bytes of five files and writes those to disk. Control runs in three steps: makeDataFolder
 * fills a DataFolderContent, serializeDataFolder turns that into DataFolderFiles, and
 * writeDataFolder puts the bytes under a path. Inside the first step the stores must be built in
 * order, because production records read the families, lot usages read the lots, and batches read
 * the production records. Both the first and the second step take the catalog, and it should be
 * the same one, since items and lines hold row numbers into it.
 */
#pragma once

// A bait maker's data folder after a few years, built over the catalog's own
// ids and written with the program's own serialisers, at a scale the caller
// chooses (×1 is the folder the performance notes measure; ×2 and ×4 show how
// each store grows).

#include "BenchCommit.h"
#include "core/Ingredient.h"
#include "core/RecipeFamily.h"
#include "core/inventory/InventoryItem.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventoryService.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <algorithm>

namespace bench {

/** The lot usages at ×1 unless asked otherwise: the lot store's own goal size (10 per production record). */
inline constexpr qsizetype kLotUsagesAtOne = 100000;

/** How much of each store ×1 holds; every count grows with the scale. */
struct DataFolderCounts
{
    int families = 1000;
    int versionsPerFamily = 3;
    int linesPerVersion = 25;
    /** One item per ingredient: capped by the catalog's size. */
    int items = 300;
    int lots = 10000;
    int productionRecords = 10000;
    /** Frozen lines per production record (the log's 41 MB at ×1 hold about this many). */
    int itemsPerRecord = 8;
    /**
     * Lot usages of production, spread evenly over the records. The folder the
     * start-up memory goals measure holds none: its lot file is the lots alone.
     */
    qsizetype lotUsages = kLotUsagesAtOne;
    int batches = 10000;
    /** Lines per batch record (the history's 7.8 MB at ×1). */
    int itemsPerBatch = 2;

    // Only the numbers of families, items, lots, records, usages and batches are multiplied; the
    // sizes inside one family, record or batch stay fixed, so a larger scale means more entries
    // and not longer ones. With scale 4 and a catalog of 500 rows this gives 4000 families, but
    // 500 items instead of 1200.
    static DataFolderCounts atScale(int scale, qsizetype catalogSize, qsizetype lotUsagesAtOne = kLotUsagesAtOne)
    {
        DataFolderCounts counts;
        counts.lotUsages = lotUsagesAtOne * scale;
        counts.families *= scale;
        // The product is formed in qsizetype to match the catalog's size type; the cap keeps each
        // item on a catalog row of its own, so the item loop never wraps.
        counts.items = int(std::min<qsizetype>(qsizetype(counts.items) * scale, catalogSize));
        counts.lots *= scale;
        counts.productionRecords *= scale;
        counts.batches *= scale;
        return counts;
    }
};

/** The stores of one data folder in memory. */
struct DataFolderContent
{
    QList<RecipeFamily> families;
    QList<InventoryItem> items;
    InventoryLotStore lotStore;
    QList<ProductionRecord> productionRecords;
    QList<BatchRecord> batches;
};

/** The files' bytes as the program writes them, by data-file name. */
struct DataFolderFiles
{
    QByteArray recipes;
    QByteArray inventory;
    QByteArray lots;
    QByteArray productionLog;
    QByteArray batches;

    qint64 totalBytes() const
    {
        return recipes.size() + inventory.size() + lots.size() + productionLog.size() + batches.size();
    }
};

// A version 5 UUID is a hash of the namespace and the name, so equal names give equal ids on every
// run. Changing the namespace or the name patterns of the callers changes every family and version
// id in the files.
inline QString stableUuid(const QString &name)
{
    static const QUuid space = QUuid::fromString(QStringLiteral("{6f1c2a7e-3b0d-4c55-9a8e-0b6d2f1e9c41}"));
    return QUuid::createUuidV5(space, name).toString(QUuid::WithoutBraces);
}

/** Deterministic content: the same scale and catalog give the same bytes. */
inline DataFolderContent makeDataFolder(const IngredientCatalog &catalog, int scale,
                                        qsizetype lotUsagesAtOne = kLotUsagesAtOne)
{
    const DataFolderCounts counts = DataFolderCounts::atScale(scale, catalog.size(), lotUsagesAtOne);
    // The floor of 1 keeps the modulo below from dividing by zero. Rows are still read from the
    // catalog itself, so it has to hold at least one.
    const qsizetype catalogSize = std::max<qsizetype>(catalog.size(), 1);
    // Every date in the folder is an offset from this fixed moment; reading the clock here would
    // make the bytes differ from run to run.
    const QDateTime start(QDate(2023, 3, 1), QTime(8, 0), Qt::UTC);
    // The spelled-out return type hands back a reference into the catalog; without it the lambda
    // would copy an Ingredient at each call.
    const auto ingredientAt = [&catalog, catalogSize](qsizetype n) -> const Ingredient & {
        return catalog.at(n % catalogSize);
    };
    DataFolderContent content;

    content.families.reserve(counts.families);
    for (int f = 0; f < counts.families; ++f) {
        RecipeFamily family;
        family.familyName = QStringLiteral("Spring fishmeal %1").arg(f);
        family.familyId = stableUuid(QStringLiteral("family-%1").arg(f));
        family.type = f % 5 == 0 ? RecipeType::Popup : RecipeType::Boilie;
        for (int v = 0; v < counts.versionsPerFamily; ++v) {
            RecipeVersion version;
            version.versionId = stableUuid(QStringLiteral("version-%1-%2").arg(f).arg(v));
            version.versionNumber = v + 1;
            // Creation days repeat after 700 families, and versions lie a week apart: family 701,
            // version index 2 gets 1 + 14 = 15 days after the start.
            version.createdAt = start.addDays(f % 700 + v * 7);
            version.name = family.familyName;
            version.versionNote = QStringLiteral("More krill, less semolina after the autumn sessions");
            version.notes = QStringLiteral("Roll at 18 mm, boil 90 s, air dry three days.");
            version.eggsPerKg = 8.0 + v;
            version.mlPerEgg = 55.0;
            version.extraWaterMlPerKg = 20.0;
            // The last version is the active one and the only one left unlocked; with three
            // versions, indices 0 and 1 are locked and 2 is active. This has to agree with
            // activeVersionIndex set after the loop.
            version.isActive = v == counts.versionsPerFamily - 1;
            version.isLocked = v + 1 < counts.versionsPerFamily;
            for (int l = 0; l < counts.linesPerVersion; ++l) {
                // Steps through the catalog so that neighbouring families and versions use
                // different rows. For f = 10, v = 2, l = 24 the sum is 70 + 6 + 264 = 340, which
                // lands on row 40 of a 300-row catalog.
                const qsizetype index = (qsizetype(f) * 7 + v * 3 + l * 11) % catalogSize;
                const Ingredient &ingredient = ingredientAt(index);
                // Amounts run from 40 to 99 g/kg: l = 5, v = 1 gives 40 + 66 % 60 = 46.
                version.items.append(RecipeLine{int(index), ingredient.name, recipeLineTypeOfForm(ingredient.form),
                                                40.0 + (l * 13 + v) % 60, ingredient.id});
            }
            family.versions.append(version);
        }
        family.activeVersionIndex = counts.versionsPerFamily - 1;
        content.families.append(family);
    }

    for (int i = 0; i < counts.items; ++i) {
        const Ingredient &ingredient = ingredientAt(i);
        InventoryItem item;
        item.ingredientIndex = i;
        item.ingredientId = ingredient.id;
        // Quantities stay between 1000 and 9999, and the minimum stock below is 0, 500 or 1000, so
        // no item starts under its minimum.
        item.quantity = 1000.0 + (i * 37) % 9000;
        item.unit = ingredient.unit.isEmpty() ? QStringLiteral("g") : ingredient.unit;
        item.costPerUnit = 0.002 + (i % 40) * 0.0005;
        item.minStock = (i % 3) * 500.0;
        item.supplier = QStringLiteral("Bait mill %1").arg(i % 12);
        item.notes = i % 4 == 0 ? QStringLiteral("Keep dry and cool") : QString();
        content.items.append(item);
    }

    // At least one item state exists even when the item count is 0, because the lots below take
    // their index modulo this number.
    const int itemCount = std::max(counts.items, 1);
    for (int i = 0; i < itemCount; ++i) {
        InventoryItemLotState state;
        state.ingredientIndex = i;
        // The lots build their item id with the same function and index, which is what ties a lot
        // to its state.
        state.inventoryItemId = inventoryItemIdFor(i);
        state.mode = LotTrackingMode::LotTracked;
        content.lotStore.itemStates.append(state);
    }
    content.lotStore.lots.reserve(counts.lots);
    for (int i = 0; i < counts.lots; ++i) {
        // Lots are dealt to the items in turn: with 300 items, lots 0, 300 and 600 all belong to
        // item 0.
        const int itemIndex = i % itemCount;
        const Ingredient &ingredient = ingredientAt(itemIndex);
        InventoryLot lot;
        lot.lotId = QStringLiteral("ilot.%1").arg(i, 7, 10, QLatin1Char('0'));
        lot.inventoryItemId = inventoryItemIdFor(itemIndex);
        lot.canonicalIngredientIndex = itemIndex;
        lot.canonicalIngredientId = ingredient.id;
        lot.frozenIngredientName = ingredient.name;
        lot.supplierName = QStringLiteral("Bait mill %1").arg(itemIndex % 12);
        lot.supplierLotNumber = QStringLiteral("SL-%1").arg(i);
        lot.receivedDate = start.date().addDays(i % 900);
        lot.hasExpiryDate = true;
        lot.expiryDate = lot.receivedDate.addDays(540);
        lot.initialQuantity = 25000.0;
        // Runs from 25000 down to 20100 in steps of 100, from the lot's index alone; the usages
        // added later do not change it.
        lot.remainingQuantity = 25000.0 - (i % 50) * 100.0;
        lot.unit = QStringLiteral("g");
        lot.hasUnitCost = true;
        lot.unitCost = 0.003;
        lot.createdAtUtc = start.addDays(i % 900);
        lot.updatedAtUtc = lot.createdAtUtc;
        content.lotStore.lots.append(lot);
    }

    content.productionRecords.reserve(counts.productionRecords);
    // Reserved in one go because this is by far the longest list at the default usage count, and
    // growing it step by step would copy it repeatedly.
    content.lotStore.consumptions.reserve(counts.lotUsages);
    for (int r = 0; r < counts.productionRecords; ++r) {
        const RecipeFamily &family = content.families.at(r % counts.families);
        // The last version is the active one. The references to family and version stay valid
        // because the families list is no longer appended to.
        const RecipeVersion &version = family.versions.constLast();
        ProductionRecord record;
        record.batchId = QStringLiteral("B%1").arg(1700000000LL + r * 3600LL);
        record.productionRecordId = QStringLiteral("PR-%1").arg(r);
        // Thirty records share a prefix and are numbered from 001 within it: r = 65 gives
        // 230303-006. The prefix is a plain counter, so each record gets a lot id of its own.
        record.lotId = QStringLiteral("%1-%2").arg(230301 + r / 30).arg(r % 30 + 1, 3, 10, QLatin1Char('0'));
        record.recipeName = family.familyName;
        record.recipeVersion = version.versionNumber;
        record.recipeFamilyId = family.familyId;
        record.recipeVersionId = version.versionId;
        record.batchKg = 2.0 + r % 4;
        record.operatorName = QStringLiteral("Ann");
        record.producedAtUtc = start.addSecs(3600LL * r);
        record.frozen.recipeName = family.familyName;
        record.frozen.versionNumber = QString::number(version.versionNumber);
        record.frozen.lotId = record.lotId;
        record.frozen.dryingProfile = QStringLiteral("Air dry");
        record.frozen.batchKg = record.batchKg;
        record.frozen.wetMixKg = record.batchKg * 1.3;
        record.frozen.yieldFactor = 0.8 + (r % 7) * 0.01;
        record.frozen.eggsPerKg = version.eggsPerKg;
        record.frozen.totalEggs = version.eggsPerKg * record.batchKg;
        record.frozen.hydrationPercent = 30.0;
        record.frozen.producedAtUtc = record.producedAtUtc;
        // Takes the first lines of the version, or all of them if it has fewer. Total grams follow
        // from the batch size: 46 g/kg in a 3 kg batch is 138 g.
        for (const RecipeLine &line : version.items.mid(0, counts.itemsPerRecord))
            record.frozen.items.append(ProductionRecordItem{line.ingredientIndex, line.name, line.type,
                                                            line.gramsPerKg, line.gramsPerKg * record.batchKg,
                                                            0.004, {}});
        // Must come after batchKg is set, as the finished mass is computed from it.
        fillMeasuredObservations(record, r);
        // Record r takes the usages [r·U/R, (r+1)·U/R): the same share each when they divide.
        const qsizetype firstUsage = qsizetype(r) * counts.lotUsages / counts.productionRecords;
        // Multiplying before dividing spreads a remainder over the records, and each end is the
        // next record's start, so no usage is lost or doubled. With 25 usages over 10 records,
        // record 0 takes 0 and 1, record 1 takes 2 to 4. With no usages the loop does not run.
        const qsizetype endUsage = qsizetype(r + 1) * counts.lotUsages / counts.productionRecords;
        for (int u = 0; firstUsage + u < endUsage; ++u) {
            // Usages walk through the lots in order and start over at the end, so consumption is
            // spread evenly over the lots.
            const InventoryLot &lot = content.lotStore.lots.at((firstUsage + u) % counts.lots);
            InventoryLotUsage usage;
            usage.usageId = QStringLiteral("plusage.%1.%2").arg(r).arg(u);
            usage.productionRecordId = record.productionRecordId;
            usage.batchId = record.batchId;
            usage.inventoryLotId = lot.lotId;
            usage.inventoryItemId = lot.inventoryItemId;
            usage.canonicalIngredientId = lot.canonicalIngredientId;
            usage.canonicalIngredientIndex = lot.canonicalIngredientIndex;
            usage.frozenIngredientName = lot.frozenIngredientName;
            usage.supplierName = lot.supplierName;
            usage.supplierLotNumber = lot.supplierLotNumber;
            usage.quantityUsed = 50.0 + u;
            usage.unit = QStringLiteral("g");
            usage.consumedAtUtc = record.producedAtUtc;
            usage.usageSource = QStringLiteral("batch_commit");
            // Built from the three ids assigned above, so it has to follow them.
            usage.idempotencyKey = lotUsageIdempotencyKey(usage.productionRecordId, usage.inventoryLotId, usage.usageId);
            // The usages live in the lot store; the log's records keep their observations small.
            content.lotStore.consumptions.append(usage);
        }
        content.productionRecords.append(record);
    }

    content.batches.reserve(counts.batches);
    for (int b = 0; b < counts.batches; ++b) {
        // Batches and records scale alike, so each batch mirrors the record of the same number;
        // the modulo covers a batch count set higher.
        const ProductionRecord &record = content.productionRecords.at(b % counts.productionRecords);
        BatchRecord batch;
        batch.recipeName = record.recipeName;
        batch.batchKg = record.batchKg;
        batch.wetMixKg = record.frozen.wetMixKg;
        batch.finishedKg = record.batchKg * 0.82;
        batch.dryingProfile = record.frozen.dryingProfile;
        batch.timestampUtc = record.producedAtUtc.toString(Qt::ISODate);
        // These ids never equal a production record's: they are multiples of 3600, while the base
        // used there leaves a remainder of 800.
        batch.batchId = QStringLiteral("B%1").arg(1800000000LL + b * 3600LL);
        batch.producedBy = record.operatorName;
        batch.recipeVersion = record.recipeVersion;
        batch.recipeFamilyId = record.recipeFamilyId;
        batch.recipeVersionId = record.recipeVersionId;
        batch.lotId = record.lotId;
        // The second bound matters when a record froze fewer lines than a batch wants.
        for (int i = 0; i < counts.itemsPerBatch && i < record.frozen.items.size(); ++i) {
            const ProductionRecordItem &line = record.frozen.items.at(i);
            const Ingredient &ingredient = ingredientAt(std::max(line.ingredientIndex, 0));
            batch.items.append(BatchItem{line.ingredientIndex, ingredient.id, line.name, line.totalGramsUsed,
                                         line.totalGramsUsed * 0.004});
        }
        content.batches.append(batch);
    }
    return content;
}

/** The catalog's ids by index, as the inventory file stores them. */
inline QStringList catalogIds(const IngredientCatalog &catalog)
{
    QStringList ids;
    ids.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        ids.append(ingredient.id);
    return ids;
}

inline DataFolderFiles serializeDataFolder(const DataFolderContent &content, const IngredientCatalog &catalog)
{
    DataFolderFiles files;
    files.recipes = serializeRecipeFamiliesJson(content.families);
    files.inventory = inventoryAutosaveCsv(content.items, catalogIds(catalog));
    files.lots = inventoryLotFileContent(content.lotStore, {});
    files.productionLog = productionLogJson(content.productionRecords);
    files.batches = batchHistoryJson(content.batches);
    return files;
}

/** Writes the folder's files under `folder` (made when missing); false when a file could not be written. */
inline bool writeDataFolder(const QString &folder, const DataFolderFiles &files)
{
    if (!QDir().mkpath(folder))
        return false;
    // Pairs each file kind with a pointer to its bytes, which avoids building a second set of
    // arrays.
    const std::pair<DataFile, const QByteArray *> named[] = {
        {DataFile::MyRecipes, &files.recipes},         {DataFile::InventoryItems, &files.inventory},
        {DataFile::InventoryLots, &files.lots},        {DataFile::ProductionLog, &files.productionLog},
        {DataFile::BatchHistory, &files.batches},
    };
    for (const auto &[kind, bytes] : named) {
        QFile file(DataFileTable::pathIn(folder, kind));
        // Truncating replaces a longer file from an earlier run completely. A short write and the
        // -1 of a failed one both differ from the size; files written before the failure stay in
        // the folder.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*bytes) != bytes->size())
            return false;
    }
    return true;
}

} // namespace bench
