#pragma once

#include "core/Recipe.h"
#include "core/RecipeFamily.h"

#include <QList>

/**
 * The three built-in showcase recipes, compiled in: a premium fishmeal food
 * bait, a shelf-stable krill bait with egg powder instead of fresh eggs, and a
 * non-fishmeal birdfood and nut bait. Each call builds fresh values. The lines
 * carry only ingredient ids, names, kinds and grams per kilogram of dry mix
 * (index -1, resolved later by id); the recipes carry no stock, prices or
 * inventory fingerprint. The dry lines of each recipe sum to 1000 g.
 */
QList<Recipe> ShowcaseRecipes();

/** "QVN Showcase - Elite Balanced Fishmeal (boilie)": 8 eggs per kg, 23 lines. */
Recipe showcaseEliteBalancedFishmeal();

/** "QVN Showcase - Shelf Stable Krill Egg Powder Boilie": egg powder, 430 ml water per kg. */
Recipe showcaseShelfStableKrillEggPowderBoilie();

/** "QVN Showcase - Creamy Birdfood Nut Boilie": 6 eggs and 140 ml water per kg, 20 lines. */
Recipe showcaseCreamyBirdfoodNutBoilie();

/**
 * Appends the family form of each showcase recipe that no family of `families`
 * is named after (trimmed, any case): one active, unlocked version carrying the
 * showcase note, created now. A user family of a showcase's name keeps its
 * place and no showcase joins it. The families get no runtime id here.
 */
void appendShowcaseFamilies(QList<RecipeFamily> &families);

/** Whether one of `family`'s active versions carries the exact showcase note the appended families have. */
bool isShowcaseFamily(const RecipeFamily &family);

/**
 * The notes a built-in showcase version with `storedNotes` is shown with: the
 * showcase's notes of today when `storedNotes` are, word for word, notes an
 * earlier release installed that no longer agree with the recipe's analysis;
 * otherwise `storedNotes` unchanged (a user's own text too). English, as
 * stored: the caller translates (`builtInShowcaseText`). The file keeps what it holds.
 */
QString currentShowcaseNotes(const QString &storedNotes);
