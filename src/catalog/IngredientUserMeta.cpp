/*
 * Copies a catalog row's marks into a storable entry and tells whether an entry holds anything
 * worth keeping.
 */
#include "IngredientUserMeta.h"

#include "core/Ingredient.h"

IngredientUserMeta IngredientUserMeta::fromIngredient(const Ingredient &ingredient)
{
    IngredientUserMeta meta;
    meta.favourite = ingredient.favourite;
    meta.hidden = ingredient.hidden;
    // Folding userAdded in here means a user-created row's entry is owned even when its own flag
    // is false.
    meta.owned = ingredient.userAdded || ingredient.owned;
    meta.usageCount = ingredient.usageCount > 0 ? ingredient.usageCount : 0;
    meta.lastUsedAt = ingredient.lastUsedAt;
    meta.createdAt = ingredient.createdAt;
    meta.modifiedAt = ingredient.modifiedAt;
    return meta;
}

bool IngredientUserMeta::isEmpty() const
{
    return !favourite && !hidden && !owned && usageCount == 0 && !lastUsedAt.isValid()
           && !createdAt.isValid() && !modifiedAt.isValid();
}
