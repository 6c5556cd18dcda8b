/*
 * Mends the saved ingredient catalog in place by looking up each row's built-in counterpart under
 * its row key, and copies the catalog file to backups. The backfill and the flag repair trust
 * userAdded, so a catalog without flags has to be tagged before either runs. The backup reads the
 * file on disk, not the loaded rows, so it only preserves the old state if called before the file
 * is rewritten.
 */
#include "SavedCatalogRepair.h"

#include "platform/AppDataPaths.h"
#include "catalog/CatalogFieldDrift.h"
#include "catalog/CatalogModifiedLog.h"
#include "catalog/IngredientNameLocalizer.h"
#include "platform/Clock.h"
#include "core/IngredientFieldRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Enough lines to see what happened without flooding the log on a large catalog.
constexpr int kMaxDetailLines = 25;

} // namespace

bool tagLegacyCatalogRows(IngredientCatalog &catalog, const BundledCatalogIndex &builtInIndex)
{
    for (Ingredient &row : catalog) {
        const QString key = ingredientRowKey(row.id);
        const bool builtIn = !key.isEmpty() && builtInIndex.contains(key);
        // Both flags are overwritten whatever they held, so running this on a catalog that already
        // has flags would lose the edit mark of a built-in row.
        row.userAdded = !builtIn;
        row.userModified = !builtIn;
        logCatalogModifiedSet(row.id, builtIn ? QStringLiteral("legacy_migration_bundled_default")
                                              : QStringLiteral("legacy_migration_custom_row"));
    }
    return !catalog.isEmpty();
}

int backfillCatalogIdentity(IngredientCatalog &catalog, const BundledCatalogDefaults &defaults)
{
    if (defaults.isEmpty())
        return 0;
    int filled = 0;
    for (Ingredient &row : catalog) {
        if (row.userAdded)
            continue;
        const auto it = defaults.constFind(ingredientRowKey(row.id));
        if (it == defaults.constEnd())
            continue;
        // Whitespace counts as empty on both sides, so a blank default is neither copied nor
        // counted.
        if (row.category.trimmed().isEmpty() && !it->category.trimmed().isEmpty()) {
            row.category = it->category;
            ++filled;
        }
        // A row lacking only its tags is changed here while the count stays 0, so a result of 0
        // does not prove the catalog is unchanged.
        if (row.functionalTags.trimmed().isEmpty() && !it->functionalTags.trimmed().isEmpty())
            row.functionalTags = it->functionalTags;
    }
    return filled;
}

OperationStatus backupIngredientCatalog(const QString &catalogPath, QString *copyPath)
{
    // Cleared first, so after a failure or with no file to copy the caller finds an empty path,
    // not an old one.
    if (copyPath)
        copyPath->clear();
    if (!QFileInfo::exists(catalogPath))
        return OperationStatus::success();
    AppDataPaths::rotateBackup(catalogPath, AppDataPaths::rollingCopiesKept);
    const QString folder = QFileInfo(catalogPath).absolutePath() + QStringLiteral("/backups");
    // The result is not checked here; if the folder cannot be made, the copy below fails and
    // reports it.
    QDir().mkpath(folder);
    const QString stamp = Clock::instance().currentUtc().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString target = folder + QStringLiteral("/ingredient_catalog_backup_%1.json").arg(stamp);
    // QFile::copy does not overwrite, so an existing file with the same stamp stays intact and the
    // call fails instead.
    if (!QFile::copy(catalogPath, target))
        return OperationStatus::failure(QStringLiteral("copy_failed"),
                                        QStringLiteral("Could not copy %1 to %2.").arg(catalogPath, target));
    if (copyPath)
        *copyPath = target;
    return OperationStatus::success();
}

int repairUserModifiedFlags(IngredientCatalog &catalog, const BundledCatalogDefaults &defaults,
                            const BundledCatalogIndex &builtInIndex)
{
    if (defaults.isEmpty() || builtInIndex.isEmpty())
        return 0;
    int cleared = 0;
    // Counts only rows kept for an edit or a rename; rows passed over before the comparison appear
    // in neither total.
    int kept = 0;
    int diffLines = 0;
    int ignoredLines = 0;
    for (Ingredient &row : catalog) {
        if (row.userAdded || !row.userModified)
            continue;
        const QString key = ingredientRowKey(row.id);
        const auto it = defaults.constFind(key);
        if (!builtInIndex.contains(key) || it == defaults.constEnd())
            continue;
        const CatalogDriftResult drift = catalogFieldDrift(row, *it);
        if (drift.genuineUserEdit) {
            // The cap limits the detail lines only: a 26th edited row still gets its skip line
            // below and is still counted.
            if (diffLines < kMaxDetailLines && !drift.primary.isEmpty()) {
                ++diffLines;
                logCatalogModifiedDiff(row.id, drift.primary.field, drift.primary.saved, drift.primary.bundled,
                                       drift.primary.delta, QStringLiteral("strong_manual_edit_evidence"));
            }
            logCatalogModifiedSkip(row.id, QStringLiteral("genuine_user_edit"));
            ++kept;
            continue;
        }
        // Reached only when the values show no user edit, so a row with both an edit and its own
        // name is logged as an edit.
        if (IngredientNameLocalizer::isUserCustomName(row.id, row.name)) {
            logCatalogModifiedSkip(row.id, QStringLiteral("genuine_user_rename"));
            ++kept;
            continue;
        }
        // Ignored differences have their own counter, so many edited rows cannot use up the lines
        // that explain cleared ones.
        if (!drift.firstIgnored.isEmpty() && ignoredLines < kMaxDetailLines) {
            ++ignoredLines;
            logCatalogModifiedDriftIgnored(row.id, drift.firstIgnored.field, drift.firstIgnored.saved,
                                           drift.firstIgnored.bundled,
                                           catalogDriftReasonName(drift.firstIgnored.reason));
        }
        // Only the flag changes; values that differ from the default in an ignored way stay in the
        // row as saved.
        row.userModified = false;
        logCatalogModifiedSet(row.id, QStringLiteral("cleared_false_positive_bundled_default"));
        ++cleared;
    }
    logCatalogModifiedRepairSummary(cleared, kept);
    return cleared;
}
