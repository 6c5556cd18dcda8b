#pragma once

#include "core/Ingredient.h"
#include "core/RecipeFamily.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "storage/RecipeExchangeFile.h"
#include "storage/RecipeExchangeImport.h"

#include <QList>
#include <QString>

/** Writes `version` of `family` as a recipe exchange file at `path`, its lines named from `catalog` (may be null). */
RecipeExportResult writeRecipeFileForExport(const QString &path, const RecipeFamily &family, const RecipeVersion &version,
                                            const QList<Ingredient> *catalog);

/**
 * Reads the recipe exchange file at `path` against `rows` and `catalog` (may be null),
 * with a note on what its reference profile means against the profile library as it
 * now stands on disk.
 */
RecipeImportResult readRecipeFileForImport(const QString &path, const QList<InventoryIngredientRow> &rows,
                                           const QList<Ingredient> *catalog);

/**
 * The "My Recipes" family `imported` becomes beside `myRecipes`
 * (`RecipeImportFamily::familyFromImport`, stamped now), with a runtime id.
 */
RecipeFamily myRecipesFamilyFromImport(const RecipeImportResult &imported, const QList<RecipeFamily> &myRecipes);
