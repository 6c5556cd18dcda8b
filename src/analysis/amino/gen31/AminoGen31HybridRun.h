#pragma once

// The hybrid amino run: an experimental, display-only diagnostic that spreads a
// recipe's nutritional protein over the ten essential groups, compares them with
// an internal relative reference, decides whether the recipe is eligible for the
// comparison and names at most three materially limiting groups. It keeps no
// state, logs nothing and never feeds a score; the authoritative limiting result
// stays the one the rest of the program uses.

#include "analysis/amino/gen31/AminoGen31DisplayDiagnostic.h"
#include "analysis/amino/gen31/AminoGen31Fallback.h"
#include "analysis/amino/gen31/AminoGen31HybridResult.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

struct AminoLimitingResult;
struct InsightConfig;
struct Recipe;

namespace AminoGen31 {

/**
 * Runs the model on `recipe` with the catalog of `config` (may hold none) and
 * the stock `rows` (may be empty). `declarations` (may be null) are fallback
 * declarations by ingredient id; `thresholds` (may be null) replaces the
 * default set. Bad ingredient data or a bad protein basis give a result with
 * `rejected` set, its code and the fingerprint "rejected:<code>"; it never
 * throws on bad data. A pure function of its inputs, safe from any thread.
 */
HybridResult runHybridModel(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                            const InsightConfig &config, const FallbackDeclarationMap *declarations = nullptr,
                            const Thresholds *thresholds = nullptr);

/**
 * The comparison the insights view shows: the run with no fallback
 * declarations and the default thresholds, set beside `current`.
 */
DisplayDiagnostic shadowDiagnosticForRecipe(const AminoLimitingResult &current, const Recipe &recipe,
                                            const QList<InventoryIngredientRow> &rows, const InsightConfig &config);

} // namespace AminoGen31
