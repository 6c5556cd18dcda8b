#pragma once

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "platform/DataFileRecovery.h"
#include "platform/OperationStatus.h"

#include <QList>
#include <QString>

#include <functional>

class IngredientUserMetaStore;

/** Where the start-up assembly reads from. */
struct CatalogAssemblyInputs
{
    /** The user's data folder; "ingredients.json" and "ingredient_user_meta.json" live there. */
    QString dataDir;
    /** The built-in classified catalog (CSV). */
    QString classifiedCatalogPath;
    /** "ingredient_intelligence.json" beside the executable. */
    QString intelligencePath;
    /** Fingerprint of the boilie-to-wafter advisor for the diagnostic dump; empty while none is known. */
    QString advisorConfigurationFingerprint;
    /**
     * When set, a catalog that is to be written is handed here (the session
     * queues it on its writer thread) instead of being written by the assembly.
     */
    std::function<void(const IngredientCatalog &)> submitCatalogWrite;
};

/** What one start-up assembly counted. */
struct CatalogBootCounters
{
    /** Rows right after reading the saved file (after a restore: the restored rows). */
    int loadedUserCount = 0;
    /** The saved file is older than the flagged form and was migrated. */
    bool needsFlagMigration = false;
    /** Empty categories filled from built-in rows. */
    int identityBackfilled = 0;
    /** Built-in rows appended (on a first start: all rows). */
    int mergedNewDefaultCount = 0;
    int aminoSyncedCount = 0;
    int aminoTierUpgradedCount = 0;
    int aminoMetadataRefreshedCount = 0;
    /** Rows whose user-modified flag was cleared. */
    int repairedModifiedFlags = 0;
    /** As the reader reported it (1 when the file did not say). */
    int schemaVersion = 1;
    /** At least one saved row carried a user flag. */
    bool catalogFlagsPresent = false;
};

/** A message for the user; the main window shows it in a box. */
struct CatalogAssemblyMessage
{
    enum class Severity { Warning, Critical };
    Severity severity = Severity::Warning;
    QString title;
    QString text;
    /**
     * The data file whose recovery this message reports (empty for other
     * messages): once shown, `acknowledgeDataFileNotice` clears its pending notice.
     */
    QString noticeFile;
};

/** Outcome of the start-up assembly. */
struct CatalogAssemblyResult
{
    CatalogBootCounters counters;
    /**
     * No readable saved catalog existed (none, or a damaged one was moved aside):
     * the built-in catalog became the user's file.
     */
    bool firstStart = false;
    /**
     * The saved catalog could not be read, restored nor moved aside. It was left
     * in place for the user and must not be overwritten while this session runs.
     */
    bool catalogFileProtected = false;
    /** "ingredients.json" was written by this assembly. */
    bool saved = false;
    /** The write of "ingredients.json" was handed to `submitCatalogWrite` (`saved` stays false). */
    bool saveSubmitted = false;
    /** Outcome of that write (success when nothing was written). */
    OperationStatus saveStatus;
    /** The user marks were read and laid over the rows. */
    bool userMetaLoaded = false;
    /** Stored user marks whose ingredient is not in the catalog (kept, never turned into rows). */
    int staleUserMetaEntries = 0;
    /** Messages for the user, in the order they arose; translated in the context "CatalogAssembly". */
    QList<CatalogAssemblyMessage> messages;
};

/**
 * Assembles the effective ingredient catalog at start-up into `catalog` (replaced).
 *
 * First start (no "ingredients.json"): the built-in rows, enriched by the
 * start-up recognition, are written as the user's file. Later starts: the saved
 * file is the catalog; new built-in rows are appended, amino profiles synced,
 * empty categories filled, false user-modified flags cleared, default
 * intelligence applied to rows the user did not touch, and the file is rewritten
 * only when something changed (with a rolling copy of what was written). A file
 * that cannot be read is replaced by its newest readable rolling copy (the
 * damaged one kept aside); when there is none it is moved aside and the start
 * goes on as a first start. Either way the user is told once (a message with
 * `noticeFile` set). Only a damaged file that cannot be moved aside is left in
 * place and protected. Finally the user marks are read into `userMeta` (with
 * the same recovery and notice) and laid over the rows.
 *
 * `intelligence` receives the intelligence file when it loads. GUI thread only.
 */
CatalogAssemblyResult assembleIngredientCatalog(const CatalogAssemblyInputs &inputs, IngredientCatalog &catalog,
                                                IngredientIntelligenceMap &intelligence,
                                                IngredientUserMetaStore &userMeta);

/** Loads the intelligence file into `intelligence`; on failure the map stays as it was. */
[[nodiscard]] OperationStatus loadIngredientIntelligenceForBoot(const QString &path, IngredientIntelligenceMap &intelligence);

/**
 * Runs the start-up recognition over `catalog`: default intelligence for rows
 * that are neither user-added nor user-modified (only when the map has entries),
 * then humectant and oil detection over every row.
 */
void applyStartupIngredientRecognizer(IngredientCatalog &catalog, const IngredientIntelligenceMap &intelligence);

/**
 * Reads "ingredient_user_meta.json" at `path` into `store` and lays it over
 * `catalog`. A damaged file is replaced by its newest rolling copy when one
 * exists (the damaged one kept as ".corrupted"); otherwise it is moved aside as
 * ".corrupted", the store stays empty and the failure is returned (and logged).
 * `staleEntries` (may be null) receives the stored marks without a row;
 * `recovery` (may be null) the recovery with its notice texts.
 */
OperationStatus loadIngredientUserMetaForBoot(IngredientUserMetaStore &store, IngredientCatalog &catalog,
                                              const QString &path, int *staleEntries = nullptr,
                                              DataFileRecoveryResult *recovery = nullptr);
