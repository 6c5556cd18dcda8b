#pragma once

#include "platform/OperationStatus.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/**
 * Where the user's data lives. Stateless: every call resolves the folders anew.
 *
 * The data folder is the platform's writable per-user application-data location
 * (it ends in the application name, as no organisation name is set). The managed
 * folder "Quorvane" in the user's documents holds everything the user exchanges
 * with the program as files: exports, imports, backup archives, support packages.
 */
class AppDataPaths
{
public:
    /** Number of rolling copies every data-file writer keeps. */
    static constexpr int rollingCopiesKept = 10;
    /**
     * Bytes the rolling copies of one file may take together. 64 MiB: ten copies of
     * the small stores fit many times over, while a production log or lot file of a
     * few years (tens of megabytes) keeps only as many copies as fit, and one that
     * is larger than the budget keeps its newest copy alone.
     */
    static constexpr qint64 rollingCopyBytesKept = 64LL * 1024 * 1024;

    /** The data folder; creates it (with parents) at every call, failures are not reported. */
    static QString dataDir();

    /** "settings.json" in the data folder; creates nothing beyond the data folder. */
    static QString settingsFile();
    /** "ingredients.json" in the data folder. */
    static QString ingredientsFile();
    /** "recipes_autosave.json" in the data folder. */
    static QString recipesAutosaveFile();
    /** "recipe_lab_autosave.json" in the data folder. */
    static QString recipeLabAutosaveFile();
    /** "recipes.json" in the data folder. */
    static QString recipesFile();
    /** "batches.json" in the data folder. */
    static QString batchesFile();
    /** "production_log.json" in the data folder. */
    static QString productionLogFile();
    /** "inventory_autosave.csv" in the data folder. */
    static QString inventoryAutosaveFile();
    /** "inventory_lots.json" in the data folder. */
    static QString inventoryLotsFile();
    /** "ingredient_user_meta.json" in the data folder. */
    static QString ingredientUserMetaFile();
    /** "supplier_price_intelligence.json" in the data folder. */
    static QString supplierPriceIntelligenceFile();
    /** "recipes_workspace_layout.json" in the data folder. */
    static QString recipesWorkspaceLayoutFile();
    /** "reference_profiles/user_profiles.json"; creates the "reference_profiles" folder. */
    static QString userReferenceProfilesFile();
    /** The "updates" folder where downloads are staged; created by this call. */
    static QString updatesDir();
    /** The "backup" folder of rolling copies; not created here (the first rotation does). */
    static QString rollingBackupDir();
    /** The "backups" folder of one-off catalog backups; not created here. */
    static QString backupsDir();

    /**
     * Name of the rolling copy of `fileName` taken at local time `stamp`:
     * base name (before the first "."), "_", "yyyy-MM-dd_hhmmss", ".", complete suffix.
     * So "a.b.json" gives "a_2025-03-01_142530.b.json".
     */
    static QString rollingCopyName(const QString &fileName, const QDateTime &stamp);

    /**
     * Copies the file at `path` into the "backup" folder beside it under a
     * timestamped name (local time from `Clock`), then deletes the oldest copies
     * of that file until `keep` remain. Copies are ordered by the stamp in their
     * names, so a new copy is never named before the newest one: when the clock
     * is behind it (set back), the new copy takes the newest copy's stamp plus
     * one second. A missing file creates nothing; a copy taken within the same second
     * as an earlier one replaces it, so the newest copy always holds the file's
     * current content. Writers call this after a successful write. Never fails
     * towards the caller: problems are only logged.
     */
    static void rotateBackup(const QString &path, int keep, qint64 budgetBytes = rollingCopyBytesKept);

    /**
     * The rolling copies of `path` in its "backup" folder, newest first. Only
     * names of the rolling-copy pattern count, so a ".corrupted" file is never
     * among them.
     */
    static QStringList rollingCopies(const QString &path);

    /**
     * Replaces the damaged JSON file at `path` by its newest rolling copy.
     * The damaged file is first kept as `path` + ".corrupted" (or, when an earlier
     * quarantine holds that name, `path` + "." + stamp + ".corrupted"). The file is
     * replaced atomically, so on any failure it keeps its content (and the kept
     * copy stays). Fails with "no_rolling_copy" (no backup folder, or no copy of
     * this file in it), "quarantine_failed" or a code of `copyFileAtomically`; the
     * message names the file and the cause. Start-up recovery goes through
     * `loadDataFileWithRecovery`, which also tries older copies.
     */
    [[nodiscard]] static OperationStatus restoreNewestRollingCopy(const QString &path);
    /** `restoreNewestRollingCopy` as a flag: true when the newest copy is in place. */
    static bool restoreLatestBackup(const QString &path);

    /**
     * A free name to keep a damaged copy of `path` under: `path` + ".corrupted",
     * or, when that exists, `path` + "." + local stamp + ".corrupted", numbered
     * "_2", "_3", ... while taken. Creates nothing.
     */
    static QString freeQuarantinePath(const QString &path);

    /**
     * The managed root "Quorvane", in cleaned form: in the documents folder, else
     * in the home folder, else in "UserExchange/Quorvane" in the data folder. Each
     * fallback logs a warning at every call. The root is created by this call.
     */
    static QString resolveManagedRoot();
    /** Same as `resolveManagedRoot`. */
    static QString managedRoot();
    /** Cleaned `root` + "/" + `name`, created with parents; a failure is only logged. */
    static QString managedSubdir(const QString &root, const QString &name);

    /** "Imports" in the managed root; created by this call. */
    static QString importsDir();
    /** "Exports/Recipes" in the managed root; created by this call. */
    static QString exportsRecipesDir();
    /** "Exports/Inventory" in the managed root; created by this call. */
    static QString exportsInventoryDir();
    /** "Exports/Reference Profiles" in the managed root; created by this call. */
    static QString exportsReferenceProfilesDir();
    /** "Exports/Comparisons" in the managed root; created by this call. */
    static QString exportsComparisonsDir();
    /** "Exports/Production" in the managed root; created by this call. */
    static QString exportsProductionDir();
    /** "Exports/Reports" in the managed root; created by this call. */
    static QString exportsReportsDir();
    /** "Exports/Labels" in the managed root; created by this call. */
    static QString exportsLabelsDir();
    /** "Backups" in the managed root; created by this call. */
    static QString managedBackupsDir();
    /** "Support" in the managed root; created by this call. */
    static QString supportDir();

    /**
     * Creates the managed root and its eleven subfolders. Fails with
     * "managed_root_unavailable" ("The Quorvane folder could not be created.") or
     * "managed_subfolder_unavailable" ("A managed subfolder could not be created.").
     */
    static OperationStatus ensureManagedFolderTree();

private:
    static QString dataFile(const QString &name);
};
