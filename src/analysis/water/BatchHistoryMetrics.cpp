/*
 * Reports a batch's liquid, egg and hydration figures, filling gaps from a rebuilt per-kilogram
 * recipe. batchHistoryMetrics takes the stored figures first and returns at once when all three
 * exist; otherwise it tries the frozen, version and item routes in that order until one yields
 * lines. The routes give each line a kind, because dry lines form the divisor of hydration and the
 * others its liquid, then let inferBatchExtraWater turn unexplained wet mass into water.
 * scaledHydrationTotals scales the rebuilt recipe back to the whole batch, and only the missing
 * figures are taken from it.
 */
#include "analysis/water/BatchHistoryMetrics.h"

#include "analysis/AnalysisLog.h"
#include "analysis/water/HydrationModel.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionFrozenSnapshot.h"

#include <algorithm>

namespace {

constexpr double kMinItemGrams = 0.01;

// Returns null for a missing catalog or an index outside it, which batchLineLiquidClass accepts.
// The pointer refers into the caller's list, so it holds only while that list is unchanged.
const Ingredient *catalogIngredientAt(const QList<Ingredient> *catalog, int index)
{
    if (!catalog || index < 0 || index >= catalog->size())
        return nullptr;
    return &catalog->at(index);
}

// The reconstruction routes need a real egg volume; the liquid figure itself
// uses the settings' value as stored.
double reconstructionEggLiquid(const AppSettings &settings)
{
    return settings.eggLiquidMl > 0.0 ? settings.eggLiquidMl : 55.0;
}

// Divides by batchKg without a check of its own; both routes that call it have already returned
// when the dry mass is 1e-9 or less. An amount of 1500 g in a 5 kg batch becomes 300 g per kg.
RecipeLine batchItemLine(const BatchItem &item, double batchKg, RecipeLineType type)
{
    RecipeLine line;
    line.ingredientIndex = item.ingredientIndex;
    line.ingredientId = item.ingredientId;
    line.name = item.ingredientName;
    line.gramsPerKg = item.amount / batchKg;
    line.type = type;
    return line;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void logMetrics(const BatchRecord &batch, const BatchHistoryMetrics &m)
{
    // The member calls to arg() bind before the +, so each half of the message is filled on its
    // own and its markers start again at %1.
    qCDebug(lcAnalysis).noquote()
        << QStringLiteral("[BATCH_HISTORY_METRICS] batchId=%1 hasStoredLiquid=%2 storedLiquid=%3 hasDerivedLiquid=%4 "
                          "derivedLiquid=%5 hasStoredEggs=%6 storedEggs=%7 hasDerivedEggs=%8 derivedEggs=%9 ")
               .arg(batch.batchId, boolText(batch.hasLiquidMl))
               .arg(batch.liquidMlUsed)
               .arg(boolText(m.hasLiquid && m.liquidDerived))
               .arg(m.liquidDerived ? m.liquidMl : 0.0)
               .arg(boolText(batch.hasEggs))
               .arg(batch.eggsUsed)
               .arg(boolText(m.hasEggs && m.eggsDerived))
               .arg(m.eggsDerived ? m.eggs : 0.0)
               + QStringLiteral("hasStoredHydration=%1 storedHydration=%2 hasDerivedHydration=%3 derivedHydration=%4 "
                                "source=%5")
                     .arg(boolText(batch.hasHydration))
                     .arg(batch.hydrationPercent)
                     .arg(boolText(m.hasHydration && m.hydrationDerived))
                     .arg(m.hydrationDerived ? m.hydrationPercent : 0.0)
                     .arg(m.source);
}

// The first figure found names the source, so a batch with stored liquid and derived hydration
// still reports "stored_liquid".
void setSourceIfEmpty(BatchHistoryMetrics &metrics, const char *source)
{
    if (metrics.source.isEmpty())
        metrics.source = QLatin1String(source);
}

} // namespace

// The result can still be zero when neither mass was recorded, so callers test it against 1e-9
// before dividing by it.
double RecipeMath::batchBasisKg(const BatchRecord &batch)
{
    return batch.batchKg > 1e-9 ? batch.batchKg : batch.wetMixKg;
}

RecipeLineType RecipeMath::batchLineLiquidClass(std::optional<RecipeLineType> hint, const InventoryIngredientRow *row,
                                                const Ingredient *ingredient)
{
    // A form the catalog gives speaks for the line; without one the hint and the oil flag decide.
    if (row && row->form)
        return *row->form;
    // A dry hint falls through on purpose: a line hinted dry whose ingredient has no form but is
    // flagged as oil ends up as Liquid.
    if (hint == RecipeLineType::Flavour || hint == RecipeLineType::Liquid)
        return *hint;
    // A record written before lines kept their kind, of an ingredient no longer in stock: the
    // catalog's form is the kind the commit would have stored (it stored the form where the line had none).
    if (ingredient && ingredient->form)
        return *ingredient->form;
    if (ingredient && ingredient->isOil)
        return RecipeLineType::Liquid;
    return RecipeLineType::Dry;
}

RecipeLineType RecipeMath::batchItemLiquidClass(const BatchItem &item, const BatchRecipeSnapshot *versionSnapshot,
                                         const QList<InventoryIngredientRow> &rows, const QList<Ingredient> *catalog)
{
    // The version's own kind goes before the inventory and the catalog, so a later change of an
    // ingredient's form doesn't reclassify an item the version lists.
    if (versionSnapshot) {
        for (const RecipeLine &line : versionSnapshot->items) {
            if (line.ingredientIndex == item.ingredientIndex)
                return line.type;
        }
    }
    return batchLineLiquidClass(std::nullopt, inventoryRowForIndex(rows, item.ingredientIndex),
                                catalogIngredientAt(catalog, item.ingredientIndex));
}

void RecipeMath::inferBatchExtraWater(BatchRecipeSnapshot &snapshot, const BatchRecord &batch,
                                      const AppSettings &settings)
{
    const double basis = batchBasisKg(batch);
    // Without a recorded wet mass there is nothing to compare the lines with, so water already in
    // the snapshot, such as that copied from a version, stays.
    if (batch.wetMixKg <= 1e-9 || basis <= 1e-9)
        return;
    double dryGrams = 0.0;
    double otherGrams = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        const double grams = basis * line.gramsPerKg;
        if (line.type == RecipeLineType::Dry)
            dryGrams += grams;
        else
            otherGrams += grams;
    }
    const double wetGrams = batch.wetMixKg * 1000.0;
    // Lines, eggs and water are summed as grams, with 1 ml counted as 1 g. For a 10 kg batch with
    // 13.5 kg wet mass, 1000 g/kg dry, 50 g/kg liquid and 5 eggs/kg of 55 ml, the known mass is
    // 10000 + 500 + 2750 = 13250 g; the remaining 250 g gives 25 ml per kg.
    const double knownGrams = dryGrams + otherGrams + basis * snapshot.eggsPerKg * reconstructionEggLiquid(settings);
    if (wetGrams > 1e-6 && knownGrams > 1e-6)
        snapshot.extraWaterMlPerKg = std::max(wetGrams - knownGrams, 0.0) / basis;
}

bool RecipeMath::batchRecipeFromFrozen(const BatchRecord &batch, const ProductionFrozenSnapshot &frozen,
                                       const AppSettings &settings, const QList<InventoryIngredientRow> &rows,
                                       const QList<Ingredient> *catalog, BatchRecipeSnapshot &snapshot)
{
    if (frozen.items.isEmpty())
        return false;
    snapshot = BatchRecipeSnapshot();
    snapshot.name = frozen.recipeName.trimmed().isEmpty() ? batch.recipeName : frozen.recipeName;
    snapshot.eggsPerKg = frozen.eggsPerKg;
    // The total is used only when the per-kilogram count is absent, and only over the dry mass: 30
    // eggs in 5 kg give 6 per kg. A batch with just a wet mass keeps the frozen count.
    if (frozen.eggsPerKg <= 1e-9 && frozen.totalEggs > 0.05 && batch.batchKg > 1e-9)
        snapshot.eggsPerKg = frozen.totalEggs / batch.batchKg;
    snapshot.mlPerEgg = reconstructionEggLiquid(settings);

    const double basis = batchBasisKg(batch);
    for (const ProductionRecordItem &item : frozen.items) {
        double grams = 0.0;
        // The sources are tried from most to least direct: the item's own rate, its total over the
        // basis, then the batch item with the same index. Each result is in grams per kilogram, so
        // the scaling in batchHistoryMetrics restores the batch total.
        if (item.gramsPerKg > 1e-9) {
            grams = item.gramsPerKg;
        } else if (item.totalGramsUsed > 1e-9 && basis > 1e-9) {
            grams = item.totalGramsUsed / basis;
        } else if (basis > 1e-9) {
            const auto match = std::find_if(batch.items.cbegin(), batch.items.cend(), [&item](const BatchItem &b) {
                return b.ingredientIndex == item.ingredientIndex && b.amount > 1e-9;
            });
            if (match != batch.items.cend())
                grams = match->amount / basis;
        }
        // An item with no usable amount from any source is dropped. If that empties the list, the
        // function returns false and batchHistoryMetrics moves on to the next route, which starts
        // from a fresh snapshot.
        if (grams <= 1e-9)
            continue;
        RecipeLine line;
        line.ingredientIndex = item.ingredientIndex;
        line.name = item.name;
        line.type = batchLineLiquidClass(item.type, inventoryRowForIndex(rows, item.ingredientIndex),
                                         catalogIngredientAt(catalog, item.ingredientIndex));
        line.gramsPerKg = grams;
        snapshot.items.append(line);
    }
    inferBatchExtraWater(snapshot, batch, settings);
    return !snapshot.items.isEmpty();
}

bool RecipeMath::batchRecipeFromVersion(const BatchRecord &batch, const BatchRecipeSnapshot &version,
                                        const AppSettings &settings, const QList<InventoryIngredientRow> &rows,
                                        const QList<Ingredient> *catalog, BatchRecipeSnapshot &snapshot)
{
    if (batch.items.isEmpty() || batch.batchKg <= 1e-9)
        return false;
    // The copy brings the version's eggs and extra water, which the batch's item list doesn't
    // hold. Its lines are then replaced by what the batch really used, while the version's lines
    // still serve to find each item's kind.
    snapshot = version;
    snapshot.items.clear();
    for (const BatchItem &item : batch.items) {
        if (item.amount > kMinItemGrams)
            snapshot.items.append(
                batchItemLine(item, batch.batchKg, batchItemLiquidClass(item, &version, rows, catalog)));
    }
    inferBatchExtraWater(snapshot, batch, settings);
    return !snapshot.items.isEmpty();
}

bool RecipeMath::batchRecipeFromItems(const BatchRecord &batch, const AppSettings &settings,
                                      const QList<InventoryIngredientRow> &rows, const QList<Ingredient> *catalog,
                                      BatchRecipeSnapshot &snapshot)
{
    if (batch.items.isEmpty() || batch.batchKg <= 1e-9)
        return false;
    snapshot = BatchRecipeSnapshot();
    snapshot.name = batch.recipeName;
    // With no eggs counted here, any egg mass in the recorded wet mix is part of the remainder
    // that inferBatchExtraWater books as water. The derived liquid can therefore include it,
    // though no egg count is reported.
    snapshot.eggsPerKg = 0.0;
    snapshot.mlPerEgg = reconstructionEggLiquid(settings);
    for (const BatchItem &item : batch.items) {
        if (item.amount <= kMinItemGrams)
            continue;
        const RecipeLineType type = batchLineLiquidClass(std::nullopt, inventoryRowForIndex(rows, item.ingredientIndex),
                                                         catalogIngredientAt(catalog, item.ingredientIndex));
        snapshot.items.append(batchItemLine(item, batch.batchKg, type));
    }
    inferBatchExtraWater(snapshot, batch, settings);
    return !snapshot.items.isEmpty();
}

BatchHistoryMetrics RecipeMath::batchHistoryMetrics(const BatchRecord &batch, const AppSettings &settings,
                                                    const QList<InventoryIngredientRow> &rows,
                                                    const QList<Ingredient> *catalog,
                                                    const BatchRecipeSnapshot *versionSnapshot,
                                                    const ProductionFrozenSnapshot *frozenSnapshot)
{
    const double eggLiquid = settings.eggLiquidMl;
    BatchHistoryMetrics m;

    if (batch.hasLiquidMl) {
        m.hasLiquid = true;
        m.liquidMl = batch.liquidMlUsed;
        // The stored liquid excludes eggs, so they are added here: 20 eggs at 55 ml and 300 ml
        // stored give 1400 ml. A count above 0.05 is used for this even when the record doesn't
        // flag its eggs as known.
        if (batch.hasEggs || batch.eggsUsed > 0.05)
            m.liquidMl = batch.eggsUsed * eggLiquid + batch.liquidMlUsed;
        m.source = QStringLiteral("stored_liquid");
    }
    if (batch.hasEggs) {
        m.hasEggs = true;
        m.eggs = batch.eggsUsed;
        setSourceIfEmpty(m, "stored_eggs");
    }
    if (batch.hasHydration) {
        m.hasHydration = true;
        m.hydrationPercent = batch.hydrationPercent;
        setSourceIfEmpty(m, "stored_hydration");
    }
    if (m.hasLiquid && m.hasEggs && m.hasHydration)
        return m;

    BatchRecipeSnapshot snapshot;
    bool rebuilt = false;
    // Says whether the rebuilt egg count is real knowledge. A zero from the item route, or from a
    // frozen snapshot without eggs, must not appear as a known count of zero.
    bool eggsCount = false;
    if (frozenSnapshot && !frozenSnapshot->items.isEmpty()
        && batchRecipeFromFrozen(batch, *frozenSnapshot, settings, rows, catalog, snapshot)) {
        rebuilt = true;
        eggsCount = frozenSnapshot->eggsPerKg > 1e-9 || frozenSnapshot->totalEggs > 0.05;
        setSourceIfEmpty(m, "derived_frozen");
    } else if (versionSnapshot
               && batchRecipeFromVersion(batch, *versionSnapshot, settings, rows, catalog, snapshot)) {
        rebuilt = true;
        eggsCount = true;
        setSourceIfEmpty(m, "derived_version");
    } else if (batchRecipeFromItems(batch, settings, rows, catalog, snapshot)) {
        rebuilt = true;
        setSourceIfEmpty(m, "derived_items");
    }

    const double basis = batchBasisKg(batch);
    if (rebuilt && basis > 1e-9 && !snapshot.items.isEmpty()) {
        // The rebuilt recipe is per kilogram, so the basis in kilograms is the factor that gives
        // whole-batch grams and eggs.
        const ScaledHydrationTotals totals = scaledHydrationTotals(snapshot, basis, settings);
        if (!m.hasLiquid) {
            m.liquidMl = totals.eggs * eggLiquid + totals.liquidGrams;
            m.hasLiquid = true;
            m.liquidDerived = true;
        }
        if (!m.hasEggs && eggsCount) {
            m.eggs = totals.eggs;
            m.hasEggs = true;
            m.eggsDerived = true;
        }
        // A recipe rebuilt from liquid lines alone has no dry mass to divide by, so its hydration
        // stays unknown instead of showing as 0%.
        if (!m.hasHydration && totals.dryGrams > 1e-6) {
            m.hydrationPercent = totals.hydrationPct;
            m.hasHydration = true;
            m.hydrationDerived = true;
        }
    }

    // Stored liquid never includes eggs that were not stored; add the derived ones.
    if (m.hasLiquid && batch.hasLiquidMl && m.hasEggs && !batch.hasEggs)
        m.liquidMl = eggLiquid * m.eggs + batch.liquidMlUsed;

    if (lcAnalysisBatch().isDebugEnabled())
        logMetrics(batch, m);
    return m;
}
