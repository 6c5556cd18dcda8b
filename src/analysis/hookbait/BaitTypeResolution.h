#pragma once

#include "core/BaitType.h"

#include <QString>

struct Recipe;

/*
 * The bait-type texts of a recipe as the hook-bait views and the recipes tab
 * read them. Each one is the kind of `detectBaitType`, spelled with its stored
 * word, so that no view can call a recipe by another kind than the analysis.
 * Pure functions, safe on any thread.
 */

/** "popup" or "wafter" when the name marks that kind (`baitTypeFromRecipeName`), else "boilie". */
QString baitTypeFromName(const QString &recipeName);

/** The stored word of the recipe's kind (`detectBaitType`): "boilie", "wafter" or "popup". */
QString resolveBaitType(const Recipe &recipe);

/** The kind of the recipe: `detectBaitType`. */
BaitType recipeBaitKind(const Recipe &recipe);
