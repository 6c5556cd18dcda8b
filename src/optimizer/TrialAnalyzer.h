#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QString>

#include <functional>

struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;

/**
 * The analysis an optimizer run calls for every recipe it scores, with the
 * arguments of `analyzeTrialRecipe`: recipe, bait type, inventory rows, options,
 * cache flag and caller tag. Tests put a deterministic engine in its place; an
 * empty function means the real analysis.
 */
using TrialAnalyzer = std::function<RecipeCompositionInsight(
    const Recipe &, BaitType, const QList<InventoryIngredientRow> &, const InsightConfig &, bool,
    const QString &)>;

/** `analyzer` when set, else the real `analyzeTrialRecipe`; the cache is always off. */
RecipeCompositionInsight runTrialAnalysis(const TrialAnalyzer &analyzer, const Recipe &recipe,
                                          BaitType baitType,
                                          const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config, const QString &callerTag);
