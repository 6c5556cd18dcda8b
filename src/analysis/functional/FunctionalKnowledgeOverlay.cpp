/*
 * Clears an overlay and looks up its units by exact ingredient id and path.
 */
#include "analysis/functional/FunctionalKnowledgeOverlay.h"

void FunctionalKnowledgeOverlay::reset()
{
    *this = FunctionalKnowledgeOverlay();
}

bool FunctionalKnowledgeOverlay::hasUnit(const QString &ingredientId, const QString &path) const
{
    // A failed load may leave metadata behind, so `loaded` alone decides.
    if (!loaded)
        return false;
    const auto record = units.constFind(ingredientId);
    return record != units.cend() && record->contains(path);
}

FunctionalKnowledgeOverlayUnit FunctionalKnowledgeOverlay::unit(const QString &ingredientId, const QString &path) const
{
    if (!loaded)
        return {};
    const auto record = units.constFind(ingredientId);
    if (record == units.cend())
        return {};
    // An unknown path gives a unit with empty texts.
    return record->value(path);
}
