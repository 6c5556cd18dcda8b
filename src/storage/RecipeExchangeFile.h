#pragma once

#include "core/Ingredient.h"
#include "core/RecipeFamily.h"
#include "core/RecipeLine.h"
#include "core/RecipeVersion.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/**
 * The recipe exchange file (".qvnrecipe"): one recipe version carried from one
 * installation to another as a JSON document {"formatVersion", "appVersion",
 * "exportedAt", "recipe"}. The reader is in RecipeExchangeImport.h.
 */

/** Outcome of an export; `errorMessage` is translated. */
struct RecipeExportResult
{
    bool ok = false;
    QString errorMessage;
};

/** The format version this program writes: "1.0". */
QString recipeExportFormatVersion();

/**
 * The line object {"ingredientId", "ingredientName", "type", "grams"} of one
 * line (grams per kilogram of dry mix). A legacy id with a proven alias in
 * `catalog` is written under its current id; without a catalog the id is
 * written as it is, since an alias can only be applied safely against the
 * catalog it must not collide with. `line` itself is not changed.
 */
QJsonObject recipeLineExportJson(const RecipeLine &line, const QList<Ingredient> *catalog = nullptr);

/**
 * The whole document of `version` of `family`, exported at `exportedAtUtc`.
 * Liquid and flavour lines go to "liquids", all others to "ingredients", in
 * recipe order.
 */
QJsonObject recipeExportDocument(const RecipeFamily &family, const RecipeVersion &version,
                                 const QDateTime &exportedAtUtc, const QList<Ingredient> *catalog = nullptr);

/**
 * Writes the document of `version` to `path` atomically (an existing file is
 * replaced only by a complete write), with the export time taken from the
 * clock. A blank path gives "Invalid export path."; a failed write its reason,
 * or "Could not write export file." when the system gave none.
 */
RecipeExportResult writeRecipeExportFile(const QString &path, const RecipeFamily &family,
                                         const RecipeVersion &version, const QList<Ingredient> *catalog = nullptr);
