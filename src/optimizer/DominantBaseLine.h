#pragma once

#include "core/BaitType.h"

#include <QString>

struct Recipe;

/*
 * The heaviest line of a bait type's typical base ingredients, named so the
 * search can reduce it. Liquid and flavour lines never count; names are tested
 * lower-cased by substring. An empty name means the recipe has no such line.
 */

/** The hook-bait chooser for a pop-up or wafter text, else the boilie chooser. */
QString dominantBaseLineName(const Recipe &recipe, BaitType baitType);

/** Heaviest "flour", "semolina", "birdfood" or "cereal" line; else `heaviestBaseLine`. */
QString heaviestBoilieBaseLine(const Recipe &recipe);

/** Heaviest "cereal", "semolina", "birdfood", "flour" or "binder" line. */
QString heaviestBaseLine(const Recipe &recipe);

/** Heaviest "fishmeal", "marine", "flour", "birdfood" or "cereal" line. */
QString heaviestHookbaitBaseLine(const Recipe &recipe);
