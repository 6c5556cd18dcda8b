/*
 * Assigns the primary category first and runs the taxonomy classifier only if that step reports
 * success.
 */
#include "CategoryFields.h"

#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"

void applyCategoryFields(QvnCategoryRegistry &registry, Ingredient &ingredient)
{
    if (registry.applyPrimaryCategory(ingredient))
        IngredientTaxonomyClassifier::instance().classify(ingredient);
}
