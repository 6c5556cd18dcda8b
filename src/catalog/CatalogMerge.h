#pragma once

#include "core/Ingredient.h"

#include <QString>

#include <functional>

/** What one merge of built-in rows into the saved catalog did. */
struct CatalogMergeCounters
{
    /** Built-in rows appended. */
    int added = 0;
    /** Built-in rows whose key the catalog already had. */
    int existing = 0;
    /** Amino profiles adopted from built-in rows. */
    int synced = 0;
    /** Amino profiles replaced by a stronger built-in profile. */
    int upgraded = 0;
    /** Same-tier amino metadata refreshed. */
    int metadataRefreshed = 0;
    int skippedExisting = 0;
    int skippedCustom = 0;
    int skippedNoBundledProfile = 0;
};

/**
 * Brings the built-in rows into the saved `catalog`: a row whose key (id
 * lower-cased, then trimmed) the catalog lacks is appended with both user flags
 * false; for a row the catalog has and the user did not create, the amino profile
 * is adopted, upgraded or refreshed from the built-in row. Saved rows are never
 * removed, reordered or renamed. `onRowAppended` (may be empty) is called after
 * every append, for views that filter the catalog. Returns the rows appended.
 */
int mergeBundledDefaultsAndSyncAmino(IngredientCatalog &catalog, const IngredientCatalog &builtInRows,
                                     CatalogMergeCounters *counters = nullptr,
                                     const std::function<void()> &onRowAppended = {});

/** The same after parsing the classified catalog at `csvPath`; 0 with nothing changed when it cannot be read. */
int mergeBundledDefaultsAndSyncAmino(IngredientCatalog &catalog, const QString &csvPath,
                                     CatalogMergeCounters *counters = nullptr,
                                     const std::function<void()> &onRowAppended = {});

/**
 * Writes the "[CATALOG_BOOT]" line (paths, loaded, merged, user-modified,
 * user-added and effective counts), then the amino coverage summary.
 */
void logCatalogBootSummary(const QString &classifiedCatalogPath, const QString &userCatalogPath,
                           int loadedUserCount, int mergedNewDefaultCount, const IngredientCatalog &catalog);

/** "[AMINO_CATALOG_BOOT_SUMMARY]": amino coverage, sources and confidences; only with "QVN_DEBUG_AMINO_DATA". */
void logAminoCatalogBootSummary(const IngredientCatalog &catalog);
