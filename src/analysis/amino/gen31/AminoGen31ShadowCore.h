#pragma once

// The first phase of the hybrid amino run: one evidence record per dry recipe
// line and, per essential group, the amino mass the recipe's protein carries and
// the protein mass a complete group value covers. A diagnostic: nothing of it
// feeds a score or is stored.

#include "analysis/amino/gen31/AminoGen31Evidence.h"
#include "analysis/amino/gen31/AminoGen31Fallback.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

#include <array>

struct InsightConfig;
struct Recipe;

namespace AminoGen31 {

/** Per-group figures of one recipe; masses in grams per kilogram of dry mix, arrays in group order. */
struct ShadowCoreResult
{
    /** Amino mass of the group from complete group values. */
    std::array<double, kGroupCount> groupAminoMass{};
    /** Protein mass covered by a complete value of the group. */
    std::array<double, kGroupCount> groupProteinMass{};
    /** The group has a complete value or a partial pair in some line. */
    std::array<bool, kGroupCount> groupValued{};
    /** The group is a partial pair in some line. */
    std::array<bool, kGroupCount> groupPartial{};
    /** One record per dry recipe line, in recipe order, unmerged. */
    QList<LineEvidence> lines;
};

/**
 * The evidence records of the dry lines of `recipe`, in recipe order. A line's
 * ingredient is found with `findLineIngredient` in `catalog` (may be null) and
 * the line's first row of `rows`; lines without an ingredient or whose
 * ingredient is not dry give no record. `declarations` (may be null) holds
 * fallback declarations keyed by the record's ingredient id, compared exactly.
 */
QList<LineEvidence> dryLineEvidence(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                    const IngredientCatalog *catalog, const FallbackDeclarationMap *declarations);

/**
 * `records` merged by canonical text and in visit order (ascending ordering
 * key). The result does not depend on the order of `records`: equivalent records
 * are summed in key order, not in recipe order.
 */
QList<LineEvidence> mergedEvidenceInVisitOrder(const QList<LineEvidence> &records);

/**
 * The phase on `recipe` with the catalog of `config` (none when it holds none).
 * Merged records that are excluded from protein or carry no more than 1e-9 g/kg
 * of protein add nothing to the group figures. Never fails.
 */
ShadowCoreResult computeShadowCore(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                   const InsightConfig &config, const FallbackDeclarationMap *declarations);

} // namespace AminoGen31
