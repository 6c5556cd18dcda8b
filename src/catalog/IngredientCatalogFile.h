#pragma once

#include "core/Ingredient.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QJsonObject>

/** What a catalog file load saw that the catalog boot needs for its migrations. */
struct IngredientCatalogLoadReport
{
    qint32 schemaVersion = 1;
    bool sawUserFlagKeys = false;
};

/** The built-in catalog of 500 rows takes about 1 MiB; user catalogs stay far below 64 MiB. */
inline constexpr InputLimits kIngredientCatalogFileLimits{64 * kMiB, 32};

/**
 * Reads "ingredients.json" into `ingredients` (replacing its contents); `report`
 * may be null. Fails ("file_unreadable", "file_too_large", "json_too_deep",
 * "not_json_object", "no_ingredient_list") and leaves the list untouched when the
 * file cannot be opened, is over `kIngredientCatalogFileLimits`, does not hold a JSON
 * object or holds no "ingredients" array (another store's file) — a damaged file is a
 * failed load, never an empty catalog.
 */
[[nodiscard]] OperationStatus loadIngredientCatalogJson(const QString &path, IngredientCatalog *ingredients,
                                                        IngredientCatalogLoadReport *report = nullptr);

/**
 * Writes the whole catalog atomically (compact JSON, schema 3), keeping
 * `rollingCopiesToKeep` rolling copies of what was written. A failure leaves
 * the previous file intact and is reported in the status.
 */
[[nodiscard]] OperationStatus saveIngredientCatalogJson(const QString &path, const IngredientCatalog &ingredients,
                                                        int rollingCopiesToKeep = 0);

/** Fills `profile` from an "aminoProfile" object: each known key with a number of 0 or more. */
void readAminoProfileJson(const QJsonObject &object, AminoProfile &profile);
