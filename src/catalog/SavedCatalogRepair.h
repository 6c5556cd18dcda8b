#pragma once

#include "platform/OperationStatus.h"
#include "catalog/BundledCatalogDefaults.h"
#include "core/Ingredient.h"

#include <QString>

/**
 * Repairs of the user's saved catalog against the built-in catalog, run by the
 * start-up assembly. Rows match by key (id lower-cased, then trimmed); rows with
 * an empty key match nothing.
 */

/**
 * Gives flags to the rows of a catalog file that never had them: a row of the
 * built-in catalog is neither user-added nor user-modified, any other row is both.
 * True when the catalog had at least one row.
 */
bool tagLegacyCatalogRows(IngredientCatalog &catalog, const BundledCatalogIndex &builtInIndex);

/**
 * Fills an empty category (counted) and empty functional tags (not counted) of
 * rows the user did not create from their built-in rows. Returns the categories
 * filled; 0 for an empty table.
 */
int backfillCatalogIdentity(IngredientCatalog &catalog, const BundledCatalogDefaults &defaults);

/**
 * Keeps copies of the catalog file before it is rewritten: a rolling copy in the
 * "backup" folder and a dated copy "ingredient_catalog_backup_yyyyMMdd_HHmmss.json"
 * in the "backups" folder beside the file. Succeeds when there is no file or the
 * dated copy was made (its path then goes to `copyPath`, may be null); fails with
 * "copy_failed" when the dated copy could not be made, e.g. a second one within
 * the same second.
 */
[[nodiscard]] OperationStatus backupIngredientCatalog(const QString &catalogPath, QString *copyPath = nullptr);

/**
 * Clears the user-modified flag of built-in rows whose values all still equal
 * the built-in default, or a generated default, or a value older files left out.
 * A row with a value the user set, or with a name of the user's own, keeps it.
 * User-added rows and rows outside `builtInIndex` are not touched. Returns the
 * number of flags cleared.
 */
int repairUserModifiedFlags(IngredientCatalog &catalog, const BundledCatalogDefaults &defaults,
                            const BundledCatalogIndex &builtInIndex);
