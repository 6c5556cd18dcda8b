/*
 * Writes one-line diagnostics about user-modified flags. Two categories take part: the debug level
 * of lcCatalogModified decides whether a line is written, and lcCatalog carries it. Each function
 * tests the switch itself, so callers need no check of their own; none of them changes a row or a
 * flag.
 */
#include "CatalogModifiedLog.h"

#include "catalog/CatalogLog.h"

bool catalogModifiedLogEnabled()
{
    return lcCatalogModified().isDebugEnabled();
}

// The lines are asked for by the switch alone, so they go out at info level:
// at debug level the category filter would swallow them again.

void logCatalogModifiedDiff(const QString &id, const QString &field, double saved, double bundled, double delta,
                            const QString &reason)
{
    // The caller has built the arguments before this test, so it saves the output but not the work
    // of preparing them.
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_DIFF] " << "id=" << id << " field=" << field
                                    << " saved=" << saved << " bundled=" << bundled << " delta=" << delta
                                    << " reason=" << reason;
}

// Takes no delta, unlike the line for a genuine edit; saved and bundled are still both shown.
void logCatalogModifiedDriftIgnored(const QString &id, const QString &field, double saved, double bundled,
                                    const QString &reason)
{
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_DRIFT_IGNORED] " << "id=" << id << " field=" << field
                                    << " saved=" << saved << " bundled=" << bundled << " reason=" << reason;
}

// Prints the two counts as passed in; the repair itself does the counting.
void logCatalogModifiedRepairSummary(int cleared, int keptGenuine)
{
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_REPAIR_SUMMARY] " << "cleared=" << cleared
                                    << " keptGenuine=" << keptGenuine;
}

void logCatalogModifiedSet(const QString &id, const QString &reason)
{
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_SET] " << "id=" << id << " reason=" << reason;
}

void logCatalogModifiedSkip(const QString &id, const QString &reason)
{
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_SKIP] " << "id=" << id << " reason=" << reason;
}

void logCatalogModifiedSummary(const IngredientCatalog &catalog)
{
    // Returns before the loop, so a disabled switch costs no pass over the catalog.
    if (!catalogModifiedLogEnabled())
        return;
    int added = 0;
    int modified = 0;
    int builtIn = 0;
    for (const Ingredient &row : catalog) {
        // The first two counts overlap: a single row with both flags gives total=1, userAdded=1,
        // userModified=1 and bundledCatalogDefault=0, so the three need not add up to the total.
        if (row.userAdded)
            ++added;
        if (row.userModified)
            ++modified;
        // Only a row with neither flag counts as built-in.
        if (!row.userAdded && !row.userModified)
            ++builtIn;
    }
    qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_MODIFIED_SUMMARY] " << "total=" << catalog.size()
                                << " userAdded=" << added << " userModified=" << modified
                                << " bundledCatalogDefault=" << builtIn;
}
