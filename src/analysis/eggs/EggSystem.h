#pragma once

#include "analysis/eggs/EggSystemState.h"

#include <QList>

struct AppSettings;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;

/** Grams of whole egg powder that stand for one fresh egg. */
inline constexpr double kWholeEggPowderPerEggG = 12.5;
/** Grams of egg compound that stand for one fresh egg. */
inline constexpr double kEggCompoundPerEggG = 21.0;

namespace RecipeMath {

/**
 * Stage 1 of the egg system: the quantities of the fresh eggs and of the dry
 * and liquid egg lines of `recipe`, without source mode or water advice. The
 * egg liquid per egg is max(0, settings.eggLiquidMl) exactly as stored. The
 * catalog may be null. Never fails: unknown lines contribute nothing.
 * Writes "[EGG_V2]" and related debug lines only while "QVN_DEBUG_EGG" is set.
 */
EggSystemState detectEggSources(const Recipe &recipe, const AppSettings &settings,
                                const QList<InventoryIngredientRow> &inventoryRows,
                                const QList<Ingredient> *catalog);

/**
 * The full egg system: stage 1 with the egg liquid defaulted to 55 ml, then
 * the egg source selection (stored block, else inferred), the presence flags
 * and the whole-egg-powder water recommendation.
 */
EggSystemState computeEggSystem(const Recipe &recipe, const AppSettings &settings,
                                const QList<InventoryIngredientRow> &inventoryRows,
                                const QList<Ingredient> *catalog);

/**
 * Water still to add to meet a recommendation: max(0, R − C), where a
 * non-finite or negative recommendation counts as 0 and a non-finite current
 * amount as 0.
 */
double remainingRecommendation(double recommended, double current);

} // namespace RecipeMath

namespace EggSystem {

/** Egg equivalents of the whole egg powder: max(0, grams) / 12.5. */
double powderEggEquivalent(const EggSystemState &state);

/** Egg equivalents of the egg compound: max(0, grams) / 21. */
double compoundEggEquivalent(const EggSystemState &state);

/** Whole egg powder or egg compound above 1e-9 g. */
bool hasDryEgg(const EggSystemState &state);

/**
 * Advisory reconstitution water for the whole egg powder: (L − 12.5) ml per
 * 12.5 g, with L the egg liquid per egg (55 when not finite or not above
 * 1e-9). Egg compound asks for none.
 */
double recommendedWepWaterMl(const EggSystemState &state, double eggLiquidMl);

} // namespace EggSystem
