#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QString>

#include <optional>

struct AppSettings;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;

/**
 * How the wet dough of a recipe works under the hands. Grams per kilogram of
 * dry mix as the recipe's lines are; percentages of the dry grams.
 */
struct WorkabilityState
{
    /** Sum of the grams of the dry lines. */
    double dryGrams = 0.0;
    /** Working liquid of the dough, fresh egg liquid in full. */
    double effectiveLiquidGrams = 0.0;
    double effectiveHydrationPct = 0.0;
    /** Water the moisture model counts (true egg water). */
    double moistureWaterGrams = 0.0;
    double moistureHydrationPct = 0.0;
    /** A humectant line added to the working liquid. */
    bool humectantPresent = false;
};

/** The workability a person is shown: the dough's working liquid, its band and the band's word. */
struct DoughWorkability
{
    WorkabilityState state;
    /** 0 too dry, 1 firm, 2 workable, 3 soft, 4 wet / sticky (a recipe without dry lines is too dry). */
    int band = 0;
    /** The band's translated word (`workabilityLabel`). */
    QString label;
};

/*
 * Rolling workability of a recipe: its working liquid and the words for a
 * hydration band. Texts are translated in the context "MoistureModel". Pure
 * functions, safe on any thread.
 */
namespace MoistureModel {

/**
 * Working liquid of the dough per dry grams. The liquid is the fresh egg
 * liquid (settings' egg liquid as stored × eggs per kg), the extra water
 * (`extraWaterOverride` when ≥ 0, else the recipe's) and each non-dry line by
 * its class: oil 0.15 of its grams, water in full, a liquid with a valid own
 * composition its water plus 0.35 of its dry matter, a humectant in full (and
 * noted), a "flavour" line half, any other liquid in full. The moisture water
 * counts the true egg water and 0.7 of structural and 0.15 of flavour liquids.
 * All zero without dry grams. The catalog may be null.
 */
WorkabilityState computeWorkability(const Recipe &recipe, const AppSettings &settings,
                                    const QList<InventoryIngredientRow> &inventoryRows,
                                    const QList<Ingredient> *catalog, double extraWaterOverride);

/**
 * Translated label of a hydration band: 0 "Too dry", 1 "Firm" ("Firm /
 * plasticized" with a humectant), 2 "Workable", 3 "Soft", 4 "Wet / sticky";
 * empty for any other value.
 */
QString workabilityLabel(int band, bool humectantPresent);

/**
 * Translated note of a hydration band for a bait type. The notes "too dry
 * for", "dry / firm for", "workable for", "soft for" and "wet / sticky for" are
 * followed by a space and the bait type's display name; without a bait type
 * they end with "for this bait". With a humectant, bands 0 and 1 say
 * that the humectant plasticises the dough instead. Empty for any other band.
 */
QString workabilityNote(int band, std::optional<BaitType> baitType, bool humectantPresent);

} // namespace MoistureModel
