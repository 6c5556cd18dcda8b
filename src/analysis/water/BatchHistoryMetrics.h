#pragma once

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

#include <optional>

struct AppSettings;
struct BatchItem;
struct BatchRecipeSnapshot;
struct BatchRecord;
struct Ingredient;
struct InventoryIngredientRow;
struct ProductionFrozenSnapshot;

/**
 * The liquid, eggs and hydration a committed batch shows, each with whether it
 * is known and whether it was derived from a reconstructed recipe rather than
 * read from the batch record.
 */
struct BatchHistoryMetrics
{
    bool hasLiquid = false;
    /** Liquid lines and extra water plus egg liquid, ml. */
    double liquidMl = 0.0;
    bool liquidDerived = false;
    bool hasEggs = false;
    double eggs = 0.0;
    bool eggsDerived = false;
    bool hasHydration = false;
    double hydrationPercent = 0.0;
    bool hydrationDerived = false;
    /**
     * Source of the first figure found: "stored_liquid", "stored_eggs",
     * "stored_hydration", "derived_frozen", "derived_version" or
     * "derived_items"; empty when nothing is known.
     */
    QString source;
};

/*
 * Batch figures from stored values, or from the batch's recipe rebuilt from
 * its production record's frozen snapshot, its recipe version or its own
 * ingredient list. Pure functions over their arguments, apart from the working
 * snapshot the rebuild routes fill; the catalog may be null.
 */
namespace RecipeMath {

/**
 * The three figures of `batch`: stored values first; missing ones derived from
 * the first rebuild route that yields lines (frozen snapshot, version snapshot,
 * batch items). The egg liquid is the settings' value as stored. Eggs are
 * never derived from the items route, nor from a frozen snapshot without eggs.
 * Writes "[BATCH_HISTORY_METRICS]" while "QVN_DEBUG_BATCH_HISTORY" is set,
 * except when all three figures were stored.
 */
BatchHistoryMetrics batchHistoryMetrics(const BatchRecord &batch, const AppSettings &settings,
                                        const QList<InventoryIngredientRow> &rows, const QList<Ingredient> *catalog,
                                        const BatchRecipeSnapshot *versionSnapshot,
                                        const ProductionFrozenSnapshot *frozenSnapshot);

/**
 * Line kind of a batch line: the kind the row's tab names when it is "dry",
 * "liquid" or "flavour" (any case); else a liquid or flavour hint; else the
 * catalog ingredient's tab when it names one of the three; else a liquid for
 * an oil ingredient and dry otherwise. Row and ingredient may be null; a dry
 * hint says no more than none.
 */
RecipeLineType batchLineLiquidClass(std::optional<RecipeLineType> hint, const InventoryIngredientRow *row,
                                    const Ingredient *ingredient);

/**
 * Line kind of a batch item: the kind of the version's first line with the
 * item's catalog index; without one, the kind from the item's inventory row
 * and catalog ingredient (no hint).
 */
RecipeLineType batchItemLiquidClass(const BatchItem &item, const BatchRecipeSnapshot *versionSnapshot,
                             const QList<InventoryIngredientRow> &rows, const QList<Ingredient> *catalog);

/**
 * Rebuilds `snapshot` from the frozen production snapshot: its eggs per kg
 * (or total eggs over the batch's dry kg), the settings' egg liquid (55 when
 * not above 0) and one line per frozen item with grams per kg from the item,
 * its total grams, or the batch item of the same index, over the basis mass.
 * Returns true when the rebuilt snapshot has a line.
 */
bool batchRecipeFromFrozen(const BatchRecord &batch, const ProductionFrozenSnapshot &frozen,
                           const AppSettings &settings, const QList<InventoryIngredientRow> &rows,
                           const QList<Ingredient> *catalog, BatchRecipeSnapshot &snapshot);

/**
 * Rebuilds `snapshot` as a copy of the version with the batch's items (above
 * 0.01 g) over the batch's dry kg as lines. False, leaving `snapshot` as it
 * was, without items or dry mass; else true when a line was made.
 */
bool batchRecipeFromVersion(const BatchRecord &batch, const BatchRecipeSnapshot &version,
                            const AppSettings &settings, const QList<InventoryIngredientRow> &rows,
                            const QList<Ingredient> *catalog, BatchRecipeSnapshot &snapshot);

/**
 * Rebuilds `snapshot` from the batch's items alone (above 0.01 g, over the
 * batch's dry kg), without eggs. False, leaving `snapshot` as it was, without
 * items or dry mass; else true when a line was made.
 */
bool batchRecipeFromItems(const BatchRecord &batch, const AppSettings &settings,
                          const QList<InventoryIngredientRow> &rows, const QList<Ingredient> *catalog,
                          BatchRecipeSnapshot &snapshot);

/**
 * Sets the snapshot's extra water per kg to what the batch's wet mass holds
 * beyond its lines and egg liquid (at least 0). Leaves it unchanged without a
 * wet mass or basis mass, or when nothing is known.
 */
void inferBatchExtraWater(BatchRecipeSnapshot &snapshot, const BatchRecord &batch, const AppSettings &settings);

/** The batch's dry kg when above 1e-9, else its wet mix kg. */
double batchBasisKg(const BatchRecord &batch);

} // namespace RecipeMath
