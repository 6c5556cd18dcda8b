#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QString>

#include <optional>

struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;

/** How long baits of a recipe keep after drying. */
struct ShelfLifeEstimate
{
    /** False when the moisture model gave no result; the other fields are then cleared. */
    bool valid = false;
    /** Lower end of the range, at least 1. */
    int minDays = 0;
    /** Upper end of the range, at least `minDays`. */
    int maxDays = 0;
    /** The estimate, 1 to 365 days. */
    double finalDays = 0.0;
    /** Range text, see ShelfLifeEstimator::formatDayRange. */
    QString displayRange;
    /** Translated period word: "Days", "Weeks–Months" or "Months". */
    QString label;
    /** Translated risk: "High spoilage risk", "Moderate stability" or "Shelf stable". */
    QString risk;
};

/**
 * What the shelf-life decision reads of a recipe, gathered by
 * ShelfLifeEstimator::estimate. Water and preservation per kg of dry mix.
 */
struct ShelfLifeInputs
{
    /** Residual moisture of the dried bait, percent. */
    double moisturePct = 0.0;
    /** Shelf state: effective free water, preservation power and their difference. */
    double freeWater = 0.0;
    double preservation = 0.0;
    double awRisk = 0.0;
    /** The lines carry a formulated shelf stabilisation (glycol, glycerin or a preservative). */
    bool formulated = false;
    /** Free water of the free-water model before the dry-egg system rule. */
    double rawFreeWater = 0.0;
    double eggsPerKg = 0.0;
    double extraWaterMlPerKg = 0.0;
    BaitType baitType = BaitType::Boilie;
    double effectiveDryEggG = 0.0;
    double explicitDryEggG = 0.0;
    double embeddedDryEggG = 0.0;
    bool unknownBaseMix = false;
    /** Sums of the preservation classes of the lines. */
    double propyleneGlycolMl = 0.0;
    double humectantMl = 0.0;
    double potassiumSorbateG = 0.0;
    double saltG = 0.0;
    bool preservativeGateSeen = false;
    bool seaSaltSeen = false;
};

/*
 * The shelf-life estimate of a recipe. Texts are translated in the context
 * "ShelfLifeEstimator".
 */
namespace ShelfLifeEstimator {

/**
 * Shelf life of baits of `recipe` dried with `dryingProfile` (0 freezer-style,
 * 1 air-dry, 2 dehydrator, 3 hard / shelf-stable). Runs the moisture model with
 * default settings carrying the config's egg liquid, one composition analysis
 * (no cache, no advice) with the config's catalog and snapshot, the shelf
 * state, the egg system and the preservation classes, then decides with
 * `estimateFromInputs`. A `measuredMoisturePct` (the final moisture the user
 * measured on a produced batch) replaces the model's residual moisture: the
 * bait on the shelf is the one that was weighed, not the one predicted.
 * Returns the cleared (invalid) estimate when the moisture model has no result. Counts the estimate in the advice audit
 * counters and keeps the thread's audit depth raised while it runs.
 */
ShelfLifeEstimate estimate(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                           const InsightConfig &config, int dryingProfile,
                           std::optional<double> measuredMoisturePct = std::nullopt);

/**
 * The decision of the estimate over gathered inputs: base days by moisture,
 * a multiplier by free water, preservation and risk, damping by free water,
 * the formulated shelf-stable gates (365 days) and the 5-day floor of
 * air-dried baits without preservation, then the rounded range, its text, the
 * period label and the risk word. Always valid. Writes "[SHELF_…]" debug lines
 * while "QVN_DEBUG_SHELF_LIFE" is not empty.
 */
ShelfLifeEstimate estimateFromInputs(const ShelfLifeInputs &inputs);

/**
 * The options of the estimate's own composition analysis: a copy of `config`
 * without advice, tagged "ShelfLife.Batch", on the same catalog and on the
 * caller's snapshot (the config's, else the one pinned for this thread), so
 * that the nested analysis never reads other knowledge than its caller.
 */
InsightConfig shelfAnalysisConfig(const InsightConfig &config);

/**
 * The composition analysis of `recipe` with `configCopy`, without cache,
 * timed as "PFS8 ShelfLifeEstimator analyzeComposition" by the GUI-freeze audit.
 */
RecipeCompositionInsight analyzeForShelfLife(const Recipe &recipe, const InsightConfig &configCopy,
                                             const QList<InventoryIngredientRow> &inventoryRows);

/**
 * Display text of a day range (translated): "12+ months" when the rounded
 * estimate is at least 365 days; otherwise, with the range made at least
 * 1..1, days up to 13 days, weeks up to 83 days, "12+ months" from a lower end
 * of 300 days, else months. Weeks and months are rounded half away from zero
 * and at least 1; a range whose ends meet reads as one figure ("1 day", "4 weeks").
 */
QString formatDayRange(int minDays, int maxDays, int roundedDays);

} // namespace ShelfLifeEstimator
