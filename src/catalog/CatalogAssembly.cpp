/*
 * Builds the ingredient catalog that a session starts with, out of the built-in CSV rows, the
 * saved JSON file, the intelligence file and the user's stored marks. `assembleIngredientCatalog`
 * drives everything: it reads the saved file through the recovery helper, then either adopts the
 * built-in rows as a first start or brings the saved rows up to date. Both ways run the recognizer
 * before `saveCatalog`, and the user marks are laid over the rows last. Counters, flags and user
 * messages gather in one `CatalogAssemblyResult`, and the counters also decide whether an existing
 * file is rewritten.
 */
#include "CatalogAssembly.h"

#include "platform/JsonRecordShape.h"
#include "platform/AppDataPaths.h"
#include "catalog/BundledCatalogDefaults.h"
#include "catalog/CatalogFingerprintDump.h"
#include "catalog/CatalogLog.h"
#include "catalog/CatalogMerge.h"
#include "catalog/CatalogModifiedLog.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientUserMetaStore.h"
#include "catalog/SavedCatalogRepair.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "platform/DataFileRecovery.h"
#include "platform/SaveFailure.h"
#include "catalog/IngredientCatalogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct CatalogAssemblyText
{
    Q_DECLARE_TR_FUNCTIONS(CatalogAssembly)
};

// Leaves `noticeFile` empty, which marks an ordinary message; `appendRecoveryMessage` fills it in
// afterwards for recovery notices.
CatalogAssemblyMessage message(CatalogAssemblyMessage::Severity severity, const QString &title,
                               const QString &text)
{
    return {severity, title, text, QString()};
}

void logRecognizerLine(const QString &id, const char *action)
{
    if (catalogModifiedLogEnabled())
        qCInfo(lcCatalog).noquote().nospace() << "[CATALOG_RECOGNIZER] " << "id=" << id << " action=" << action;
}

void logBootSave(const CatalogBootCounters &c)
{
    qCInfo(lcCatalog).noquote().nospace() << "[QVN_CATALOG_BOOT_SAVE] " << "needsFlagMigration=" << int(c.needsFlagMigration)
                                << " mergedNewDefaultCount=" << c.mergedNewDefaultCount
                                << " aminoSyncedCount=" << c.aminoSyncedCount
                                << " aminoTierUpgradedCount=" << c.aminoTierUpgradedCount
                                << " aminoMetadataRefreshedCount=" << c.aminoMetadataRefreshedCount
                                << " repairedModifiedFlags=" << c.repairedModifiedFlags
                                << " identityBackfilled=" << c.identityBackfilled
                                << " schemaVersion=" << c.schemaVersion
                                << " catalogFlagsPresent=" << int(c.catalogFlagsPresent);
}

// Recognizer results are not among these counters, so enrichment alone never causes a rewrite; it
// is simply applied again at the next start. A new step that changes rows needs a counter here if
// its result has to reach the file.
bool anythingToSave(const CatalogBootCounters &c)
{
    return c.needsFlagMigration || c.mergedNewDefaultCount > 0 || c.aminoSyncedCount > 0
           || c.aminoTierUpgradedCount > 0 || c.aminoMetadataRefreshedCount > 0 || c.repairedModifiedFlags > 0
           || c.identityBackfilled > 0;
}

// Writes the catalog by one of two routes. With `submitCatalogWrite` set, the catalog is handed
// over and only `saveSubmitted` changes, so a later failure of that write is not visible in this
// result. Otherwise the file is written here, and a failure is both logged and turned into a
// warning for the user.
void saveCatalog(const CatalogAssemblyInputs &inputs, const QString &path, const IngredientCatalog &catalog,
                 CatalogAssemblyResult &result)
{
    if (inputs.submitCatalogWrite) {
        inputs.submitCatalogWrite(catalog);
        result.saveSubmitted = true;
        return;
    }
    result.saveStatus = saveIngredientCatalogJson(path, catalog, AppDataPaths::rollingCopiesKept);
    result.saved = result.saveStatus.ok;
    if (result.saveStatus.ok)
        return;
    qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] save failed path=" << path
                                   << " reason=" << result.saveStatus.message;
    result.messages.append(message(CatalogAssemblyMessage::Severity::Warning, CatalogAssemblyText::tr("Save failed"),
                                   CatalogAssemblyText::tr("Ingredients could not be saved:\n%1")
                                       .arg(explainFailedSave(path, result.saveStatus.message).message)));
}

// `QT_TRANSLATE_NOOP` only marks a text for extraction and yields it untranslated, which lets the
// table be constexpr. The context in the first member has to equal the one in the macros, or a
// later lookup finds no translation. The entries are positional, so their order has to follow the
// struct, and `%1` is the place for the path of the kept file.
constexpr DataFileRecoveryTexts kCatalogRecoveryTexts = {
    "CatalogAssembly",
    QT_TRANSLATE_NOOP("CatalogAssembly", "Data recovered"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "Ingredients file was corrupted.\nLatest backup has been restored.\n\n"
                                    "The damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "Ingredients file damaged"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredients file was damaged and none of its backups could be read.\n\n"
                                    "It was moved to:\n%1\n\n"
                                    "The built-in catalog is used from now on. Ingredients you added or "
                                    "edited are in the kept file."),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredients file was damaged and had no backup.\n\n"
                                    "It was moved to:\n%1\n\n"
                                    "The built-in catalog is used from now on. Ingredients you added or "
                                    "edited are in the kept file."),
    QT_TRANSLATE_NOOP("CatalogAssembly", "Ingredients could not be loaded, and the damaged file could not be moved "
                                    "aside.\n\nThe built-in catalog is used in this session and the file will "
                                    "not be overwritten. Make its folder writable, then restart."),
};

// Same member order as the table above. The consequences told to the user differ: marks have no
// built-in replacement, so they start empty instead of falling back to bundled data.
constexpr DataFileRecoveryTexts kUserMetaRecoveryTexts = {
    "CatalogAssembly",
    QT_TRANSLATE_NOOP("CatalogAssembly", "Ingredient preferences recovered"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredient preferences file (favourites, hidden and owned marks, "
                                    "usage) was damaged.\nIts latest backup has been restored.\n\n"
                                    "The damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "Ingredient preferences damaged"),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredient preferences file was damaged and none of its backups could "
                                    "be read.\n\nIt was moved to:\n%1\n\n"
                                    "Favourites, hidden and owned marks start empty; the kept file holds the "
                                    "old ones."),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredient preferences file was damaged and had no backup.\n\n"
                                    "It was moved to:\n%1\n\n"
                                    "Favourites, hidden and owned marks start empty; the kept file holds the "
                                    "old ones."),
    QT_TRANSLATE_NOOP("CatalogAssembly", "The ingredient preferences file is damaged and could not be moved "
                                    "aside.\nFavourites, hidden and owned marks start empty in this session."),
};

// Turns a recovery into at most one user message. Blocked writes make it critical, because the
// damaged file is then still in place; a file that was restored or moved aside gives a warning.
void appendRecoveryMessage(CatalogAssemblyResult &result, const DataFileRecoveryResult &recovery,
                           const QString &path)
{
    if (!recovery.needsNotice())
        return;
    CatalogAssemblyMessage notice = message(recovery.writesBlocked() ? CatalogAssemblyMessage::Severity::Critical
                                                                     : CatalogAssemblyMessage::Severity::Warning,
                                            recovery.title, recovery.message);
    // Ties the message to its data file, so that the pending notice can be cleared once the user
    // has seen it.
    notice.noticeFile = path;
    result.messages.append(notice);
}

// Without the intelligence file the catalog still opens: rows keep their own
// values and the analysis falls back to its defaults, so this is a log line.
void loadBootIntelligence(const QString &path, IngredientIntelligenceMap &intelligence)
{
    const OperationStatus status = loadIngredientIntelligenceForBoot(path, intelligence);
    if (!status)
        qCWarning(lcCatalog).noquote().nospace()
            << "[CATALOG_BOOT] intelligence not loaded path=" << path << " code=" << status.code;
}

} // namespace

OperationStatus loadIngredientIntelligenceForBoot(const QString &path, IngredientIntelligenceMap &intelligence)
{
    // Reading goes into a local database and the map is copied out only after success, so a failed
    // read cannot leave the caller with half an intelligence map.
    IngredientIntelligenceDb db;
    const OperationStatus status = db.loadFile(path);
    if (status)
        intelligence = db.map();
    return status;
}

// Both branches of the assembly call this after the user flags have their final values, because
// those flags decide which rows are skipped. The callbacks only write log lines and do not
// influence the outcome.
void applyStartupIngredientRecognizer(IngredientCatalog &catalog, const IngredientIntelligenceMap &intelligence)
{
    IngredientRecognizerOptions options;
    options.applyLiquidDetection = true;
    options.requireIntelligence = true;
    options.onSkippedUserAdded = [](const QString &id, const QString &reason) {
        logCatalogModifiedSkip(id, reason);
        logRecognizerLine(id, "skipped_user_added");
    };
    options.onSkippedUserModified = [](const QString &id, const QString &reason) {
        logCatalogModifiedSkip(id, reason);
        logRecognizerLine(id, "skipped_user_modified");
    };
    options.onEnriched = [](const QString &id) { logRecognizerLine(id, "applied_default_intelligence"); };
    IngredientRecognizer::runIngredientRecognizer(catalog, intelligence, options);
}

OperationStatus loadIngredientUserMetaForBoot(IngredientUserMetaStore &store, IngredientCatalog &catalog,
                                              const QString &path, int *staleEntries,
                                              DataFileRecoveryResult *recoveryOut)
{
    // Each mark the user changes saves the store, so a damaged file without a
    // usable copy is moved aside as ".corrupted" before that save could replace it.
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[INGREDIENT_USER_META_RECOVERY]"), [&] { return store.load(path); });
    fillDataFileRecoveryNotice(recovery, kUserMetaRecoveryTexts);
    if (recoveryOut)
        *recoveryOut = recovery;
    const OperationStatus status = recovery.status;
    // A restore is logged on its own because it can end with a successful status, in which case
    // the failure line below stays silent.
    if (recovery.outcome == DataFileRecoveryOutcome::RestoredFromBackup)
        qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] damaged file restored from backup path=" << path;
    if (!status.ok)
        qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] load failed path=" << path;
    // Runs after a failed load too: the catalog is then overlaid with whatever the store holds,
    // and the caller learns of the failure from the returned status.
    store.applyToCatalog(catalog);
    // Counted against the rows as they stand now, so the catalog has to be complete before this
    // function is called; a built-in row merged later would have its mark counted as stale.
    const int stale = store.countStaleEntries(catalog);
    if (stale > 0)
        qCDebug(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] staleEntries=" << stale
                                     << " (tolerated; no phantom ingredients created)";
    if (staleEntries)
        *staleEntries = stale;
    return status;
}

CatalogAssemblyResult assembleIngredientCatalog(const CatalogAssemblyInputs &inputs, IngredientCatalog &catalog,
                                                IngredientIntelligenceMap &intelligence,
                                                IngredientUserMetaStore &userMeta)
{
    CatalogAssemblyResult result;
    CatalogBootCounters &counters = result.counters;
    catalog.clear();
    // The data folder may not exist yet on a first start, and both the recovery and the save below
    // work inside it.
    QDir().mkpath(inputs.dataDir);
    const QString catalogPath = inputs.dataDir + QStringLiteral("/ingredients.json");
    const QString userMetaPath = inputs.dataDir + QStringLiteral("/ingredient_user_meta.json");

    // One parse serves the index, the defaults and the merge, so all three see the same rows.
    IngredientCatalog builtInRows;
    // Remembered separately from the rows, since a failed import is fatal only when there is no
    // saved catalog; with a saved one, the built-in steps are skipped or given empty data.
    const bool builtInRead = importClassifiedCatalogCsv(inputs.classifiedCatalogPath, &builtInRows).ok;
    CatalogFingerprintDumpInputs dumpInputs{inputs.dataDir, inputs.classifiedCatalogPath, inputs.intelligencePath,
                                            inputs.advisorConfigurationFingerprint};

    IngredientCatalogLoadReport report;
    // The reader returns a status code and the recovery helper decides from it what happens to the
    // file. `catalog` was cleared above and is assigned only after a complete read, so it is still
    // empty if no read succeeds.
    DataFileRecoveryResult recovery =
        loadDataFileWithRecovery(catalogPath, QStringLiteral("[CATALOG_RECOVERY]"), [&] {
            // Parsed into a local list so that a read failing halfway leaves no partial rows in
            // `catalog`.
            IngredientCatalog rows;
            // A missing file gets its own code, which keeps a normal first start distinguishable
            // from a damaged file.
            if (!QFileInfo::exists(catalogPath))
                return OperationStatus::failure(QStringLiteral("catalog_missing"), QString());
            // Two codes pass through unchanged, the size limit and a damaged record; every other
            // read failure is folded into "catalog_unreadable" with an empty message.
            if (const OperationStatus read = loadIngredientCatalogJson(catalogPath, &rows, &report); !read)
                return read.code == QLatin1String("file_too_large") || read.code == kRecordDamagedCode
                           ? read
                           : OperationStatus::failure(QStringLiteral("catalog_unreadable"), QString());
            catalog = rows;
            return OperationStatus::success();
        });
    fillDataFileRecoveryNotice(recovery, kCatalogRecoveryTexts);
    appendRecoveryMessage(result, recovery, catalogPath);

    // A damaged file that was moved aside leaves no file: the built-in catalog
    // becomes the user's file as on a first start, and saves work again.
    if (!recovery.status.ok && !recovery.writesBlocked()) {
        result.firstStart = true;
        // With neither a saved nor a built-in catalog there is nothing to open. The early return
        // leaves `catalog` empty, writes no file and does not read the user marks, so
        // `userMetaLoaded` stays false although `firstStart` is already true.
        if (!builtInRead || builtInRows.isEmpty()) {
            qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] classified catalog unreadable path="
                                           << inputs.classifiedCatalogPath;
            result.messages.append(message(CatalogAssemblyMessage::Severity::Critical,
                                           CatalogAssemblyText::tr("Ingredient load failed"),
                                           CatalogAssemblyText::tr("CSV could not be loaded:\n\n")
                                               + inputs.classifiedCatalogPath));
            return result;
        }
        catalog = builtInRows;
        // Built-in rows must not carry user flags: the recognizer skips flagged rows, and later
        // starts would take them for the user's own.
        for (Ingredient &row : catalog) {
            row.userAdded = false;
            row.userModified = false;
        }
        loadBootIntelligence(inputs.intelligencePath, intelligence);
        applyStartupIngredientRecognizer(catalog, intelligence);
        computeBoilieToWafterAdvisorFingerprint(catalog, dumpInputs);
        // Saved without asking `anythingToSave`, since no user file exists yet. The call comes
        // after the recognizer so that the first file already holds the enriched rows.
        saveCatalog(inputs, catalogPath, catalog, result);
        // All rows count as new here: 120 built-in rows give a merged count of 120 beside a loaded
        // count of 0.
        counters.mergedNewDefaultCount = int(catalog.size());
        logCatalogModifiedSummary(catalog);
        logCatalogBootSummary(inputs.classifiedCatalogPath, catalogPath, 0, counters.mergedNewDefaultCount, catalog);
    } else {
        // This branch is reached in two states: the rows were read, possibly from a restored copy,
        // or the damaged file could not be moved aside. In the second state the session runs on
        // built-in rows merged into an empty catalog.
        const bool readable = recovery.status.ok;
        if (readable) {
            counters.schemaVersion = report.schemaVersion;
            counters.catalogFlagsPresent = report.sawUserFlagKeys;
        } else {
            catalog.clear();
            qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] catalog unreadable, left in place path=" << catalogPath;
        }
        result.catalogFileProtected = !readable;
        // Taken before the merge appends built-in rows, so that the boot summary can tell loaded
        // rows from added ones.
        counters.loadedUserCount = int(catalog.size());

        // A file that could not be read has no flags to migrate, and copying it into
        // the rolling copies would push good copies out of the rotation.
        counters.needsFlagMigration =
            readable && !(counters.schemaVersion >= 3 && counters.catalogFlagsPresent);
        const BundledCatalogIndex builtInIndex =
            builtInRead ? bundledCatalogIndexFromRows(builtInRows) : BundledCatalogIndex();
        // Only schema version 3 or later together with flag keys skips the migration. Version 2
        // with flag keys comes here, and so does version 3 when no row carried one.
        if (counters.needsFlagMigration) {
            // The rolling copy is already taken; a missing dated copy does not stop the migration.
            if (const OperationStatus backup = backupIngredientCatalog(catalogPath); !backup)
                qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] dated copy not made: " << backup.message;
            // Tagging happens while the catalog holds nothing but saved rows, before the merge
            // appends built-in ones. With an empty index no saved row could be matched to a
            // built-in one, so the step is left out.
            if (!builtInIndex.isEmpty())
                tagLegacyCatalogRows(catalog, builtInIndex);
        }

        // The intelligence comes first so that the repair can tell generated values from edits.
        loadBootIntelligence(inputs.intelligencePath, intelligence);
        // Not const, because `attachGeneratedCatalogValues` adds the generated values further
        // down.
        BundledCatalogDefaults defaults =
            builtInRead ? bundledCatalogDefaultsFromRows(builtInRows) : BundledCatalogDefaults();
        counters.identityBackfilled = backfillCatalogIdentity(catalog, defaults);

        CatalogMergeCounters merge;
        // When the CSV could not be read, the merge is skipped and the saved rows stay as they
        // are.
        if (builtInRead)
            mergeBundledDefaultsAndSyncAmino(catalog, builtInRows, &merge);
        counters.mergedNewDefaultCount = merge.added;
        counters.aminoSyncedCount = merge.synced;
        counters.aminoTierUpgradedCount = merge.upgraded;
        counters.aminoMetadataRefreshedCount = merge.metadataRefreshed;
        // Has to stand between loading the intelligence and repairing the flags: it needs the
        // first as input, and the repair compares saved values with what is attached here.
        attachGeneratedCatalogValues(defaults, builtInRows, intelligence, catalog);
        // Repair comes before the recognizer on purpose. A row whose false user-modified flag is
        // cleared here is no longer skipped below and receives its default intelligence in this
        // same start.
        counters.repairedModifiedFlags = repairUserModifiedFlags(catalog, defaults, builtInIndex);

        applyStartupIngredientRecognizer(catalog, intelligence);
        computeBoilieToWafterAdvisorFingerprint(catalog, dumpInputs);
        // All counters that this test reads are final at this point; a step moved below it could
        // change rows without having them saved.
        if (anythingToSave(counters)) {
            logBootSave(counters);
            // With a protected file the catalog was empty before the merge, so the added built-in
            // rows alone would ask for a save. Writing now would replace the damaged file that the
            // user was told is kept.
            if (result.catalogFileProtected)
                qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] save skipped: unreadable catalog kept path="
                                               << catalogPath;
            else
                saveCatalog(inputs, catalogPath, catalog, result);
        }
        logCatalogModifiedSummary(catalog);
        logCatalogBootSummary(inputs.classifiedCatalogPath, catalogPath, counters.loadedUserCount,
                              counters.mergedNewDefaultCount, catalog);
    }

    DataFileRecoveryResult metaRecovery;
    // Marks come after the save above, so the catalog handed to it does not yet carry them; they
    // live in their own file. A failure here leaves the assembled catalog usable and shows only in
    // `userMetaLoaded` and the messages.
    const OperationStatus metaStatus =
        loadIngredientUserMetaForBoot(userMeta, catalog, userMetaPath, &result.staleUserMetaEntries, &metaRecovery);
    result.userMetaLoaded = metaStatus.ok;
    appendRecoveryMessage(result, metaRecovery, userMetaPath);
    return result;
}
