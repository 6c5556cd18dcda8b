#include "CatalogAssembly.h"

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
#include "catalog/IngredientCatalogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct CatalogAssemblyText
{
    Q_DECLARE_TR_FUNCTIONS(CatalogAssembly)
};

CatalogAssemblyMessage message(CatalogAssemblyMessage::Severity severity, const QString &title,
                               const QString &text)
{
    return {severity, title, text};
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

bool anythingToSave(const CatalogBootCounters &c)
{
    return c.needsFlagMigration || c.mergedNewDefaultCount > 0 || c.aminoSyncedCount > 0
           || c.aminoTierUpgradedCount > 0 || c.aminoMetadataRefreshedCount > 0 || c.repairedModifiedFlags > 0
           || c.identityBackfilled > 0;
}

void saveCatalog(const QString &path, const IngredientCatalog &catalog, CatalogAssemblyResult &result)
{
    AppDataPaths::rotateBackup(path, AppDataPaths::rollingCopiesKept);
    result.saveStatus = saveIngredientCatalogJson(path, catalog);
    result.saved = result.saveStatus.ok;
    if (result.saveStatus.ok)
        return;
    qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] save failed path=" << path
                                   << " reason=" << result.saveStatus.message;
    result.messages.append(message(CatalogAssemblyMessage::Severity::Warning, CatalogAssemblyText::tr("Save failed"),
                                   CatalogAssemblyText::tr("Ingredients could not be saved:\n%1")
                                       .arg(result.saveStatus.message)));
}

/** Reads the saved file; a damaged one is replaced by its newest rolling copy. False when neither reads. */
bool readSavedCatalog(const QString &path, IngredientCatalog &catalog, CatalogBootCounters &counters,
                      CatalogAssemblyResult &result)
{
    IngredientCatalogLoadReport report;
    if (loadIngredientCatalogJson(path, &catalog, &report)) {
        counters.schemaVersion = report.schemaVersion;
        counters.catalogFlagsPresent = report.sawUserFlagKeys;
        return true;
    }
    if (AppDataPaths::restoreLatestBackup(path) && loadIngredientCatalogJson(path, &catalog, &report)) {
        counters.schemaVersion = report.schemaVersion;
        counters.catalogFlagsPresent = report.sawUserFlagKeys;
        qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] damaged catalog restored from backup path=" << path;
        result.messages.append(message(CatalogAssemblyMessage::Severity::Warning,
                                       CatalogAssemblyText::tr("Data recovered"),
                                       CatalogAssemblyText::tr("Ingredients file was corrupted.\n"
                                                          "Latest backup has been restored.")));
        return true;
    }
    catalog.clear();
    qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] catalog unreadable, left in place path=" << path;
    result.messages.append(
        message(CatalogAssemblyMessage::Severity::Critical, CatalogAssemblyText::tr("Load failed"),
                CatalogAssemblyText::tr("Ingredients could not be loaded.\n\n"
                                   "The file was left unchanged and will not be overwritten in this session:\n%1")
                    .arg(QDir::toNativeSeparators(path))));
    return false;
}

} // namespace

bool loadIngredientIntelligenceForBoot(const QString &path, IngredientIntelligenceMap &intelligence)
{
    IngredientIntelligenceDb db;
    if (!db.loadFile(path))
        return false;
    intelligence = db.map();
    return true;
}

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
                                              const QString &path, int *staleEntries)
{
    // Each mark the user changes saves the store, so a damaged file without a
    // usable copy is kept aside as ".corrupted" before that save replaces it.
    const DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[INGREDIENT_USER_META_RECOVERY]"), [&] { return store.load(path); });
    const OperationStatus status = recovery.status;
    if (recovery.outcome == DataFileRecoveryOutcome::RestoredFromBackup)
        qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] damaged file restored from backup path=" << path;
    if (!status.ok)
        qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] load failed path=" << path;
    store.applyToCatalog(catalog);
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
    QDir().mkpath(inputs.dataDir);
    const QString catalogPath = inputs.dataDir + QStringLiteral("/ingredients.json");
    const QString userMetaPath = inputs.dataDir + QStringLiteral("/ingredient_user_meta.json");

    // One parse serves the index, the defaults and the merge, so all three see the same rows.
    IngredientCatalog builtInRows;
    const bool builtInRead = importClassifiedCatalogCsv(inputs.classifiedCatalogPath, &builtInRows).ok;
    CatalogFingerprintDumpInputs dumpInputs{inputs.dataDir, inputs.classifiedCatalogPath, inputs.intelligencePath,
                                            inputs.advisorConfigurationFingerprint};

    if (!QFileInfo::exists(catalogPath)) {
        result.firstStart = true;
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
        for (Ingredient &row : catalog) {
            row.userAdded = false;
            row.userModified = false;
        }
        loadIngredientIntelligenceForBoot(inputs.intelligencePath, intelligence);
        applyStartupIngredientRecognizer(catalog, intelligence);
        computeBoilieToWafterAdvisorFingerprint(catalog, dumpInputs);
        saveCatalog(catalogPath, catalog, result);
        counters.mergedNewDefaultCount = int(catalog.size());
        logCatalogModifiedSummary(catalog);
        logCatalogBootSummary(inputs.classifiedCatalogPath, catalogPath, 0, counters.mergedNewDefaultCount, catalog);
    } else {
        const bool readable = readSavedCatalog(catalogPath, catalog, counters, result);
        result.catalogFileProtected = !readable;
        counters.loadedUserCount = int(catalog.size());

        // A file that could not be read has no flags to migrate, and copying it into
        // the rolling copies would push good copies out of the rotation.
        counters.needsFlagMigration =
            readable && !(counters.schemaVersion >= 3 && counters.catalogFlagsPresent);
        const BundledCatalogIndex builtInIndex =
            builtInRead ? bundledCatalogIndexFromRows(builtInRows) : BundledCatalogIndex();
        if (counters.needsFlagMigration) {
            backupIngredientCatalog(catalogPath);
            if (!builtInIndex.isEmpty())
                tagLegacyCatalogRows(catalog, builtInIndex);
        }

        // The intelligence comes first so that the repair can tell generated values from edits.
        loadIngredientIntelligenceForBoot(inputs.intelligencePath, intelligence);
        BundledCatalogDefaults defaults =
            builtInRead ? bundledCatalogDefaultsFromRows(builtInRows) : BundledCatalogDefaults();
        counters.identityBackfilled = backfillCatalogIdentity(catalog, defaults);

        CatalogMergeCounters merge;
        if (builtInRead)
            mergeBundledDefaultsAndSyncAmino(catalog, builtInRows, &merge);
        counters.mergedNewDefaultCount = merge.added;
        counters.aminoSyncedCount = merge.synced;
        counters.aminoTierUpgradedCount = merge.upgraded;
        counters.aminoMetadataRefreshedCount = merge.metadataRefreshed;
        attachGeneratedCatalogValues(defaults, builtInRows, intelligence, catalog);
        counters.repairedModifiedFlags = repairUserModifiedFlags(catalog, defaults, builtInIndex);

        applyStartupIngredientRecognizer(catalog, intelligence);
        computeBoilieToWafterAdvisorFingerprint(catalog, dumpInputs);
        if (anythingToSave(counters)) {
            logBootSave(counters);
            if (result.catalogFileProtected)
                qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] save skipped: unreadable catalog kept path="
                                               << catalogPath;
            else
                saveCatalog(catalogPath, catalog, result);
        }
        logCatalogModifiedSummary(catalog);
        logCatalogBootSummary(inputs.classifiedCatalogPath, catalogPath, counters.loadedUserCount,
                              counters.mergedNewDefaultCount, catalog);
    }

    const OperationStatus metaStatus =
        loadIngredientUserMetaForBoot(userMeta, catalog, userMetaPath, &result.staleUserMetaEntries);
    result.userMetaLoaded = metaStatus.ok;
    return result;
}
