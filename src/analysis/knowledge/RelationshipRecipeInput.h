#pragma once

#include "core/BaitType.h"

#include <QHash>
#include <QList>
#include <QString>

struct Recipe;

/** The amount of one recipe line as the relationship evaluation sees it. */
struct RelationshipIngredientAmount
{
    /** Trimmed ingredient id. */
    QString ingredientId;
    /** Grams per kilogram of dry mix, as stored on the line. */
    double grams = 0.0;
    bool hasGrams = false;
    /** The line's grams as a percentage of the recipe's positive line amounts. */
    double percent = 0.0;
    bool hasPercent = false;
};

/** What the composition analysis hands to the relationship evaluation. */
struct RelationshipRecipeInput
{
    /** One per recipe line with an id, in line order. */
    QList<RelationshipIngredientAmount> amounts;
    BaitType baitType = BaitType::Boilie;
    bool hasBaitType = false;

    /**
     * The input of `recipe`: one amount per line whose id is not blank, with
     * its grams and, when the positive amounts sum above 1e-9, its percent;
     * the bait type when it is not blank.
     */
    static RelationshipRecipeInput fromRecipe(const Recipe &recipe);
};

/** Ingredient id to its amount; an ingredient is present when its id is a key. */
using RelationshipAmountIndex = QHash<QString, RelationshipIngredientAmount>;
