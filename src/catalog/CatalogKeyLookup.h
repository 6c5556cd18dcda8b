#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QString>

/**
 * The catalog position of the ingredient that `key` names: its id, its stored
 * name or its display name in `language`, all compared as
 * canonical ingredient keys (so letter case and a parenthesised note do not
 * matter). The first row in catalog order that matches in any of the three
 * forms wins; −1 for a key without letters or digits or when none matches.
 */
int findCatalogIndexByKey(const QString &key, const IngredientCatalog &catalog, const DisplayLanguage &language);

/** The canonical key of the ingredient's id, or of its name when the id is empty. */
QString catalogIngredientKey(const Ingredient &ingredient);
