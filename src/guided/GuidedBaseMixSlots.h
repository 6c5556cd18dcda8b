#pragma once

#include "core/Ingredient.h"

#include <QString>

/*
 * The slots of a guided boilie base mix (one main fishmeal, one predigested
 * fishmeal, semolina, flours, soy, milk protein, birdfood …), their fixed keys
 * and display order, how well an ingredient holds its slot, and the coarse
 * base family of a search text. Pure; any thread.
 */

/** Base-mix slot; the values are fixed (display order is `guidedBaseMixSlotOrder`). */
enum class GuidedBaseMixSlot : int {
    None = 0,
    MainFishmeal = 1,
    PredigestedFishmeal = 2,
    MarineSupportMeal = 3,
    Semolina = 4,
    WheatWholemeal = 5,
    MaizeRice = 6,
    SoyFlour = 7,
    MilkProtein = 8,
    Birdfood = 9,
    DryAttractor = 10,
    ShelfSupport = 11,
};

/** The slot of an ingredient by its form (liquid forms: none) and its lower-case search text. */
GuidedBaseMixSlot guidedBaseMixSlotOf(const Ingredient &ingredient, const QString &searchText);
/** "mainFishmeal" … "shelfSupport"; any value outside 1 to 11 gives "none". */
QString guidedBaseMixSlotKey(int slot);
/** Display order: 0 main fishmeal … 8 birdfood; 50 for none, dry attractor, shelf support and unknown values. */
int guidedBaseMixSlotOrder(int slot);
/** How good the ingredient is as the holder of its slot (higher preferred); 0 for slots without a table. */
int guidedBaseMixPreferenceScore(const Ingredient &ingredient, const QString &searchText);
/** "marine", "cereal_binder", "soy_plant", "milk" or "other" for a lower-case search text. */
QString guidedBaseFamilyOf(const QString &text);
/** Sort rank of `guidedBaseFamilyOf`: marine 0, cereal_binder 1, soy_plant 2, milk 3, other 4. */
int guidedBaseFamilyOrder(const QString &text);
/** Log key of a marine anchor role 1 to 4 ("mainFishmeal" … "marineFunctionalAttractor"), else "none". */
QString guidedMarineRoleKey(int role);
