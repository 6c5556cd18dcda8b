/*
 * Spells the outcome of the shared bait detection as a word or a kind, adding no rule of its own.
 */
#include "analysis/hookbait/BaitTypeResolution.h"

#include "core/Recipe.h"

QString baitTypeFromName(const QString &recipeName)
{
    return baitTypeWord(baitTypeFromRecipeName(recipeName));
}

QString resolveBaitType(const Recipe &recipe)
{
    return baitTypeWord(detectBaitType(recipe));
}

BaitType recipeBaitKind(const Recipe &recipe)
{
    return detectBaitType(recipe);
}
