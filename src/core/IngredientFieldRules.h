#pragma once

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

struct Ingredient;

/**
 * Rules that every reader and writer of ingredient rows applies to single
 * fields, kept in one place so the catalog file, the CSV and the dialogs agree.
 */

/**
 * The matching key of an ingredient row: its id lower-cased, then trimmed.
 * Catalog assembly and the user-meta store match rows by it; it is not the
 * canonical ingredient key of the identity code.
 */
QString ingredientRowKey(const QString &id);

/**
 * The first row of `catalog` whose `ingredientRowKey` is that of `id` (blanks
 * around `id` ignored), or nullptr when `catalog` is null, `id` is blank or no
 * row matches. The pointer is valid until the catalog changes.
 */
Ingredient *findCatalogRowByKey(QList<Ingredient> *catalog, const QString &id);

/**
 * The id derived from a name when a catalog row gives none: lower-cased,
 * trimmed, every space and "-" turned into "_", then every character other
 * than a–z, 0–9 and "_" removed ("Chicken-Liver Powder" → "chicken_liver_powder").
 */
QString ingredientIdFromName(const QString &name);

/**
 * The form of a catalog row: a flavour when `category` contains "flavour",
 * "flavor" or "aroma"; otherwise a liquid when `physicalState` contains
 * "liquid"; otherwise dry. Both tests ignore case.
 */
RecipeLineType ingredientFormFor(const QString &category, const QString &physicalState);

/**
 * Sets `ingredient`'s form from the word a catalog file holds for it, read as
 * `knownRecipeLineType` reads it (none for an empty or unknown word). A word
 * other than the form's own ("Liquid", "oil", "paste") is kept beside the form
 * for `ingredientFormWord`.
 */
void readIngredientFormWord(Ingredient &ingredient, const QString &word);

/**
 * The word a catalog file keeps for `ingredient`'s form: the word it was read
 * from while that still reads as the form, else the form's own word ("" for none).
 */
QString ingredientFormWord(const Ingredient &ingredient);

/** `percent` clamped to −1..100 as writers store `dryEggPowderPercent`. */
int clampedDryEggPowderPercent(int percent);
