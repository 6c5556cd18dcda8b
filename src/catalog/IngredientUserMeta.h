#pragma once

#include <QDateTime>

struct Ingredient;

/**
 * The user's own marks on one catalog ingredient, kept apart from the catalog
 * file in "ingredient_user_meta.json". Date-times are in UTC; an unset one is
 * an invalid QDateTime.
 */
struct IngredientUserMeta
{
    bool favourite = false;
    bool hidden = false;
    bool owned = false;
    /** Number of recorded uses, never negative. */
    qint32 usageCount = 0;
    QDateTime lastUsedAt;
    QDateTime createdAt;
    QDateTime modifiedAt;

    /**
     * The marks a catalog row carries. A user-created row always counts as owned;
     * a usage count that is not positive becomes 0.
     */
    static IngredientUserMeta fromIngredient(const Ingredient &ingredient);

    /** No flag, no use and no date-time set: such an entry is never written. */
    bool isEmpty() const;
};
