#pragma once

#include "analysis/findings/LimitingFactorInputs.h"
#include "analysis/metrics/MetricStatus.h"
#include "analysis/metrics/PropertyContribution.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfilePanelState.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

struct InventoryRowLookup;
struct ReferenceProfileSet;

/** What the measures of one analysed recipe are taken from; pointers are not owned. */
struct InsightsMeasureRequest
{
    /** The working copy that was analysed. */
    const Recipe *recipe = nullptr;
    const RecipeCompositionInsight *insight = nullptr;
    const InsightConfig *config = nullptr;
    /** Stock rows with their prices; null: nothing that needs stock is measured. */
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    /** The index of `inventoryRows` the cost resolves lines over (kept by its owner); null: one is made. */
    InventoryRowLookup *inventoryLookup = nullptr;
    const IngredientCatalog *catalog = nullptr;
    double eggLiquidMl = 55.0;
    /** Cost of one egg in the recipe currency. */
    double eggCostPerUnit = 0.0;
    /** Writes the date of a locked version's prices beside its cost. */
    QLocale locale;
};

/**
 * The values of a recipe that the limiting factors and the reference panel read
 * beside its analysis: rolling hydration and its band, the shelf-life support
 * flags, and the cost, protein and fat decompositions with the cost per kilogram.
 */
struct InsightsRecipeMeasures
{
    /** Without stock rows the estimate is marked unavailable. */
    HydrationWorkabilityInput hydration;
    ShelfLifeSupportFlags shelfSupport;
    /** Present with stock rows only. */
    std::optional<PropertyContributionResult> cost;
    std::optional<PropertyContributionResult> protein;
    std::optional<PropertyContributionResult> fat;
    /** The version's cost (`versionCost`) when every line has a price and it is above 0, else none. */
    std::optional<double> costPerKg;
    /** Which prices `costPerKg` is at, in the words the recipes tab shows beside it. */
    QString costPricesText;
    /** Each line's name and percent of the lines' cost at those prices, in line order; 0 for a line without one. */
    QList<InsightShare> costShares;
};

/** Band key of `classifyHydrationBand`: "too_dry", "dry_firm", "workable", "soft", "wet_sticky"; empty otherwise. */
QString insightsHydrationBandKey(int band);

/** The measures of one analysed recipe. Pure apart from the decompositions' own caches. */
InsightsRecipeMeasures measureInsightsRecipe(const InsightsMeasureRequest &request);

/**
 * The limiting-factor inputs of a recipe of `kind`: the insight's amino result when
 * valid, the shelf flags, the hydration, the cost and protein decompositions and,
 * for a pop-up, its lift (low below a buoyancy of 30).
 */
LimitingFactorInputs insightsLimitingFactorInputs(BaitType kind, const RecipeCompositionInsight &insight,
                                                  const InsightsRecipeMeasures &measures);

/** Name or notes mention cold water / a long campaign (case-insensitive), for the profile suggestions. */
ReferenceProfileSuggestionContext insightsSuggestionContext(const Recipe &workingCopy);

/** What the reference panel shows for one refresh, and the hardness target the selected profile sets. */
struct InsightsReferenceResult
{
    ReferenceProfilePanelInput panel;
    /** The recipe's values the profile was compared with; empty without an evaluation. */
    ReferenceProfileActuals actuals;
    /** Valid targets only; absent without a shown profile. */
    std::optional<MetricTarget> hardnessTarget;
};

/**
 * The reference panel of `workingCopy` against its selected profile in `profiles`.
 * The recipe is evaluated only when the profile exists, is not reported missing and
 * the selection names it; `shelfLifeDays` is asked then only (it runs an analysis)
 * and may return none. `analysed` false (no lines, or no analysis of this recipe)
 * shows the selection and the suggestions without an evaluation. The cost row's
 * actual value carries the words of the prices it is at.
 */
InsightsReferenceResult buildInsightsReference(const Recipe &workingCopy, const RecipeCompositionInsight &insight,
                                               const InsightsRecipeMeasures &measures,
                                               const ReferenceProfileSet &profiles, bool analysed,
                                               const std::function<std::optional<double>()> &shelfLifeDays);
