#pragma once

#include <QString>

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

/*
 * Rolling workability of a recipe: its working liquid and the words for a
 * hydration band. Texts are translated in the context "MoistureModel". Pure
 * functions, safe on any thread.
 */
namespace MoistureModel {

/**
 * Translated label of a hydration band: 0 "Too dry", 1 "Firm" ("Firm /
 * plasticized" with a humectant), 2 "Workable", 3 "Soft", 4 "Wet / sticky";
 * empty for any other value.
 */
QString workabilityLabel(int band, bool humectantPresent);

/**
 * Translated note of a hydration band for a bait type. The notes "too dry
 * for", "dry / firm for", "workable for", "soft for" and "wet / sticky for" are
 * followed by a space and the bait type, trimmed and lower-cased; with an empty
 * bait type they end with "for this bait". With a humectant, bands 0 and 1 say
 * that the humectant plasticises the dough instead. Empty for any other band.
 */
QString workabilityNote(int band, const QString &baitType, bool humectantPresent);

} // namespace MoistureModel
