#pragma once

#include "analysis/amino/gen31/AminoGen31DisplayDiagnostic.h"
#include "analysis/results/AminoLimitingResult.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

#include <functional>

/*
 * The experimental amino comparison that the insights view opens for the
 * recipe it shows: the GEN 3.1 relative amino balance set beside the limiting
 * amino acids of the shown analysis. Display only; nothing of it is stored or
 * scored.
 */

/** Runs the GEN 3.1 model for the comparison; the default is `AminoGen31::shadowDiagnosticForRecipe`. */
using AminoComparisonRunner = std::function<AminoGen31::DisplayDiagnostic(
    const AminoLimitingResult &, const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &)>;

/**
 * The comparison of `recipe` (the analysed working copy) beside `current`. When
 * the model throws anything, the warning "[AMINO_GEN31_COMPARISON] experimental
 * preview failed; showing unavailable state" is logged and the unavailable
 * comparison is returned: the user never sees an error.
 */
AminoGen31::DisplayDiagnostic aminoComparisonDiagnostic(const AminoLimitingResult &current, const Recipe &recipe,
                                                        const QList<InventoryIngredientRow> &rows,
                                                        const InsightConfig &config,
                                                        const AminoComparisonRunner &runner = {});

/**
 * `current` beside an experimental side that could not be computed: state 2
 * when `current` is valid, else 3; no experimental groups and no group rows.
 */
AminoGen31::DisplayDiagnostic unavailableAminoComparison(const AminoLimitingResult &current);
