#pragma once

#include "core/RecipeFamily.h"

#include <QList>

struct Ingredient;

/**
 * What the persistence manager needs of the recipes tab: the families of the
 * two workspaces ("My Recipes" and "Recipe Lab"), the catalog their lines are
 * resolved against, and a way to tell the user about unmatched lines.
 *
 * The implementing QObject also declares the signals `recipesChanged()` and
 * `labRecipesChanged()`, raised after a change to either workspace;
 * `PersistenceManager::connectRecipeSignals` connects them.
 */
class RecipeWorkspaceHost
{
public:
    virtual ~RecipeWorkspaceHost() = default;

    /** A copy of the "My Recipes" families. */
    virtual QList<RecipeFamily> getMyRecipeFamilies() const = 0;

    /**
     * Replaces the "My Recipes" families (the tab may add its built-in showcase
     * recipes), refreshes and raises `recipesChanged`.
     */
    virtual void setRecipeFamilies(const QList<RecipeFamily> &families) = 0;

    /** A copy of the "Recipe Lab" families. */
    virtual QList<RecipeFamily> labRecipeFamilies() const = 0;

    /** Replaces the "Recipe Lab" families; may raise `labRecipesChanged`. */
    virtual void setLabRecipeFamilies(const QList<RecipeFamily> &families) = 0;

    /**
     * The effective ingredient catalog the lines point into, owned by the main
     * window; null when none is known yet (indices are then left alone).
     */
    virtual const QList<Ingredient> *ingredientCatalog() const = 0;

    /**
     * Tells the user that `count` (above 0) recipe lines could not be matched to
     * the catalog; the lines are kept with their ids.
     */
    virtual void notifyUnmatchedRecipeIngredients(int count) = 0;
};
