#pragma once

#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/water/Workability.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "workbench/insights/cards/InsightsTextCards.h"

#include <QString>

#include <optional>

/** What the finished-bait and shelf-life cards read besides the analysis. */
struct InsightsShelfInput
{
    const Recipe *workingCopy = nullptr;
    BaitType baitKind = BaitType::Boilie;
    const RecipeCompositionInsight *insight = nullptr;
    InsightConfig config;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    const IngredientCatalog *catalog = nullptr;
    /** The score the Recipe Quality Score card shows. */
    double displayedMainQuality = 0.0;
    /** The goal selector's optimizer profile (5 shelf stable). */
    int legacyOptimizationProfile = -1;
};

/** The "Finished Bait (Read-Only)" body and the "Estimated shelf life" card (details are HTML). */
struct InsightsShelfCards
{
    QString finishedBait;
    InsightsTextCard shelfLife;
    /** The drying profile the estimate used: 3 shelf-stable drying, 1 air drying. */
    int dryingProfile = 1;
};

/** The two cards; `input.workingCopy` and `input.insight` must be set. */
InsightsShelfCards buildInsightsShelfCards(const InsightsShelfInput &input);

/** The dough a recipe is made of, as the recipes tab and the batch plan read it. */
struct FinishedBaitDough
{
    /** Its rolling hydration and verdict (`RecipeMath::doughWorkability`). */
    DoughWorkability workability;
    /**
     * Its air-dried moisture and yield over the lines as written: the analysis works on a copy
     * whose dry lines are brought to a kilogram beside the same eggs and liquids, a wetter or
     * drier dough than the one made whenever the dry lines do not add up to 1000 g.
     */
    MoistureResult moisture;
};

/**
 * The finished-bait text of an analysis (informational; no score reads it). With `dough`, the
 * rolling hydration and verdict, and the residual moisture and yield of the dough as made.
 */
QString finishedBaitText(const RecipeCompositionInsight &insight, const std::optional<FinishedBaitDough> &dough);

/** "Coverage: 100% — Complete data" for a 0..1 coverage of `label`. */
QString nutrientCoverageLine(double coverage01, const QString &label);

/** 3 (shelf-stable drying) for the shelf-stable goal profile 5, else 1 (air dried). */
int shelfDryingProfile(int legacyOptimizationProfile);
