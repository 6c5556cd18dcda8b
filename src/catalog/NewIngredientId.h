#pragma once

#include "core/Ingredient.h"

#include <QString>

/**
 * Ids for ingredients the user creates. The id follows the name (lower-cased,
 * blanks and "-" to "_", only a–z, 0–9 and "_" kept). A name that keeps no
 * letter or digit that way is transliterated (accents dropped, Cyrillic and
 * Greek letters spelt in Latin); a name that still keeps none gets a generated
 * id from a hash of the name. The id never repeats an id of the catalog.
 */

/** The id of `name` before it is made unique; never empty for a non-blank name. */
QString ingredientIdBaseForName(const QString &name);

/** `name` with accents removed and Cyrillic and Greek letters spelt in Latin, lower-cased. */
QString transliterateToLatin(const QString &name);

/**
 * `ingredientIdBaseForName(name)`, followed by "_2", "_3", … when an id of
 * `catalog` (compared trimmed and lower-cased) already has it. The row whose id
 * is `ownId` does not count, so an ingredient never collides with itself.
 */
QString uniqueIngredientId(const QString &name, const IngredientCatalog &catalog, const QString &ownId = QString());
