#pragma once

#include "core/Ingredient.h"

#include <QString>

/**
 * Diagnostic lines about the user-modified flags of catalog rows. Each is written
 * only while the environment variable "QVN_DEBUG_CATALOG_MODIFIED" is set, as one
 * unquoted line with a space after every item ("id= fish_meal reason= …").
 */

/** Whether "QVN_DEBUG_CATALOG_MODIFIED" is set. */
bool catalogModifiedLogEnabled();

/** "[CATALOG_MODIFIED_DIFF]": a difference that proves a user edit. */
void logCatalogModifiedDiff(const QString &id, const QString &field, double saved, double bundled, double delta,
                            const QString &reason);
/** "[CATALOG_MODIFIED_DRIFT_IGNORED]": a difference that is not a user edit. */
void logCatalogModifiedDriftIgnored(const QString &id, const QString &field, double saved, double bundled,
                                    const QString &reason);
/** "[CATALOG_MODIFIED_REPAIR_SUMMARY]": flags cleared and kept by one repair. */
void logCatalogModifiedRepairSummary(int cleared, int keptGenuine);
/** "[CATALOG_MODIFIED_SET]": a flag of the row `id` was set or cleared. */
void logCatalogModifiedSet(const QString &id, const QString &reason);
/** "[CATALOG_MODIFIED_SKIP]": the row `id` was left alone. */
void logCatalogModifiedSkip(const QString &id, const QString &reason);
/** "[CATALOG_MODIFIED_SUMMARY]": counts of user-added, user-modified and built-in rows. */
void logCatalogModifiedSummary(const IngredientCatalog &catalog);
