// The full data health run and the checks of the knowledge beside the program.
#include "support/DataHealthChecker.h"

#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/RecipeFamilyFileLimits.h"
#include "platform/DataFolderFile.h"
#include "platform/InstallDataPath.h"
#include "platform/WorkProgress.h"
#include "reference/ReferenceProfileHealthCheck.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/StockLedgerJournal.h"
#include "storage/DataFileTable.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/WindowStateFile.h"

#include <QFileInfo>
#include <QSet>

using Severity = DataHealthSeverity;

namespace {

// Folds six levels into fewer severities: a repairable finding ranks as a warning, and a blocking
// one ranks as Error, the same as a plain error. The distinction lost here survives in the detail
// text, where checkReferenceProfiles writes the level's own name.
Severity severityOfLevel(LibraryHealthLevel level)
{
    switch (level) {
    case LibraryHealthLevel::Healthy:
        return Severity::Pass;
    case LibraryHealthLevel::Informational:
        return Severity::Info;
    case LibraryHealthLevel::Warning:
    case LibraryHealthLevel::Repairable:
        return Severity::Warn;
    case LibraryHealthLevel::Error:
    case LibraryHealthLevel::Blocking:
        return Severity::Error;
    }
    // Reached only by a value outside the cases above. Info keeps the finding in the report
    // without adding to the error or warning counts.
    return Severity::Info;
}

// Reads the catalog's ids for the relationship check. An empty path, an absent file and a failed
// import all give an empty set, so the caller cannot tell these cases apart and gets no line about
// them from here.
QSet<QString> knownIngredientIds(const QString &classifiedCatalogPath)
{
    QSet<QString> ids;
    if (classifiedCatalogPath.isEmpty() || !QFileInfo::exists(classifiedCatalogPath))
        return ids;
    // Imported into a local catalog, so nothing the running program holds is replaced.
    IngredientCatalog catalog;
    if (!importClassifiedCatalogCsv(classifiedCatalogPath, &catalog, nullptr).ok)
        return ids;
    // Ids are trimmed before they are stored, and ids that differ only in outer blanks collapse
    // into one entry of the set.
    for (const Ingredient &ingredient : std::as_const(catalog))
        ids.insert(ingredient.id.trimmed());
    return ids;
}

// Adds one result per validation issue, all against the same file. The prefix keeps the two
// sources apart: an issue code X becomes fs_X when it comes from the systems and fsr_X when it
// comes from the rules.
void addFunctionalIssues(DataHealthChecker &checker, const FunctionalSystemValidationResult &validation,
                         const QString &prefix, const QString &fallbackFile)
{
    for (const FunctionalSystemValidationIssue &issue : validation.issues)
        checker.addResult(issue.isError ? Severity::Error : Severity::Warn, prefix + issue.code, issue.message,
                          fallbackFile);
}

} // namespace

// Works in a fixed order: the folder, the table's files, the later checks, then the remedies.
// Every check appends its results to the one checker, which is returned by value. A cancel leaves
// by an early return, so that report holds the results so far and no remedies.
DataHealthChecker DataHealthChecker::run(const DataHealthRequest &request)
{
    DataHealthChecker checker;
    WorkProgress *progress = request.progress;
    const QString folder = request.dataDirectory;
    const QList<DataFileEntry> &files = DataFileTable::entries();
    // The folder, each data file, then the seven checks after them.
    if (progress)
        progress->beginStep(tr("Checking the data files…"), 1 + files.size() + 7);
    // Between two checks: a cancelled run keeps what it found and says it stopped.
    const auto next = [&checker, progress](const QString &item) {
        // Without a progress object there is nobody to ask, so such a run goes through to the end.
        if (!progress)
            return true;
        // The cancel is asked for before the item is announced. A check that has already started
        // therefore finishes, and the cancelled item is never shown as begun.
        if (progress->cancelRequested()) {
            checker.m_cancelled = true;
            return false;
        }
        progress->beginItem(item);
        return true;
    };
    // Read once before the first check and handed to each checkDataFile call, where only the
    // MyRecipes case uses it.
    const bool recipesSavedBefore = recipesExpected(folder);
    if (!next(QString()))
        return checker;
    checker.checkAppDataFolder(folder);
    // Each table row costs one progress item, including rows of the PlatformSettings folder, for
    // which checkDataFile returns at once. That keeps the item count equal to files.size().
    for (const DataFileEntry &entry : files) {
        if (!next(QString::fromLatin1(entry.name)))
            return checker;
        checker.checkDataFile(entry, request, recipesSavedBefore);
    }
    // The 7 in the beginStep call above is the length of this array. With a table of 20 rows, for
    // example, the step has 1 + 20 + 7 = 28 items, one for each call of next. A check added here
    // needs that number raised too. The lambdas capture by reference, which holds because they run
    // only inside this function.
    const std::function<void()> laterChecks[] = {
        [&] { checker.checkBackupFolders(folder); },
        [&] { checker.checkBatchCommitAgreement(folder); },
        [&] { checker.checkCorruptedFiles(folder); },
        [&] { checker.checkDiskSpace(folder, request.availableBytes); },
        [&] { checker.checkDecisionEvidenceSelfTest(); },
        [&] { checker.checkIngredientRelationships(request.classifiedCatalogPath); },
        [&] { checker.checkFunctionalSystems(); },
    };
    for (const std::function<void()> &check : laterChecks) {
        // These checks have no single file to name, so the item text is empty, as it is for the
        // folder check.
        if (!next(QString()))
            return checker;
        check();
    }
    // Comes last because it works on the results of a finished run; a cancelled run has already
    // returned.
    checker.addRemedies(folder, request.backupArchiveFolder);
    return checker;
}

// Works in two stages: the row's folder decides the path, then the row's file decides the check
// and its size and depth limits.
void DataHealthChecker::checkDataFile(const DataFileEntry &entry, const DataHealthRequest &request,
                                      bool recipesSavedBefore)
{
    QString path;
    switch (entry.folder) {
    case DataFileFolder::Data:
        path = DataFileTable::pathIn(request.dataDirectory, entry.file);
        break;
    // These files lie in the install data folder, not in the user's data folder, so the link test
    // for backups below does not apply to them.
    case DataFileFolder::InstallData:
        path = installDataDir() + QLatin1Char('/') + QString::fromLatin1(entry.name);
        break;
    // Such a row has no file path to build, so nothing can be checked for it here.
    case DataFileFolder::PlatformSettings:
        return;
    }
    // The backup opens the folder's files without following links: a link read here and at the start
    // would pass every check and still be missing from every backup.
    if (entry.folder == DataFileFolder::Data) {
        // Only the two kinds tested next add a line; any other kind is left to the file's own
        // check. The warning does not end the method, so a linked file still gets its normal check
        // and may appear in the report twice.
        const DataFolderFileKind kind = openDataFolderFile(request.dataDirectory, path).kind;
        if (kind == DataFolderFileKind::SymbolicLink || kind == DataFolderFileKind::OutsideFolder)
            addResult(Severity::Warn, QString::fromLatin1(kDataFileLeftOutOfBackupsId),
                      QStringLiteral("Data file is a link to another place; backups leave it out."), path,
                      dataFolderFileKindText(kind));
    }
    // No default: a row added to the table must be given its check here.
    switch (entry.file) {
    case DataFile::Settings:
        checkSettings(path);
        return;
    case DataFile::Ingredients:
        checkIngredientCatalog(path);
        return;
    case DataFile::MyRecipes:
        checkRecipesAutosave(path, recipesSavedBefore);
        return;
    case DataFile::RecipeLab:
        checkRecipeLabAutosave(path);
        return;
    case DataFile::InventoryItems:
        checkInventoryAutosave(path);
        return;
    case DataFile::InventoryLots:
        checkInventoryLots(path);
        return;
    case DataFile::ProductionLog:
        checkProductionLog(path);
        return;
    case DataFile::BatchHistory:
        checkBatchHistory(path);
        return;
    case DataFile::UserReferenceProfiles:
        checkReferenceProfiles(path, request);
        return;
    case DataFile::RecipesWorkspaceLayout:
        checkRecipesWorkspaceLayout(path);
        return;
    // The limits here and in the rows below come from named constants where the file has them.
    // Changing such a constant changes this check with it, and no second copy of the number has to
    // be kept in step.
    case DataFile::IngredientUserMeta:
        checkOtherDataFile(entry, path, IngredientUserMetaStore::kFileLimits.maxBytes,
                           IngredientUserMetaStore::kFileLimits.maxJsonDepth);
        return;
    case DataFile::FlatRecipes:
        checkOtherDataFile(entry, path, kRecipeFamilyFileLimits.maxBytes, kRecipeFamilyFileLimits.maxJsonDepth);
        return;
    case DataFile::SupplierPrices:
        checkOtherDataFile(entry, path, kLotAndPriceFileLimits.maxBytes, kLotAndPriceFileLimits.maxJsonDepth);
        return;
    case DataFile::UserReferenceProfilesCopy:
        checkOtherDataFile(entry, path, kReferenceProfileStoreLimits.maxBytes,
                           kReferenceProfileStoreLimits.maxJsonDepth);
        return;
    case DataFile::IngredientLearning:
        checkOtherDataFile(entry, path, IngredientRecognizer::kLearningFileLimits.maxBytes,
                           IngredientRecognizer::kLearningFileLimits.maxJsonDepth);
        return;
    case DataFile::WindowState:
        checkOtherDataFile(entry, path, kWindowStateFileMaxBytes, 0);
        return;
    // 64 * 1024 is 65536 bytes, far more than the marker needs.
    case DataFile::PendingInventoryRestore:
        // A marker of one character, read at the next start; only that it can be opened matters here.
        checkOtherDataFile(entry, path, 64 * 1024, 0);
        return;
    case DataFile::InventoryJournal:
        // Present only while an inventory change is being written, or until a start
        // completes it: its absence is the normal state, not worth a line.
        if (QFileInfo::exists(path))
            checkOtherDataFile(entry, path, kStockLedgerJournalLimits.maxBytes,
                               kStockLedgerJournalLimits.maxJsonDepth);
        return;
    // The lock file may be absent, and then it adds no line, like the journal above.
    case DataFile::DataFolderLock:
        // The running program's lock; only that it can be opened matters.
        if (QFileInfo::exists(path))
            checkOtherDataFile(entry, path, 64 * 1024, 0);
        return;
    case DataFile::AdvisorLiveDump:
        // A diagnostic record nothing reads back; only that it can be opened matters.
        checkOtherDataFile(entry, path, 1024 * 1024, 0);
        return;
    // A row in the PlatformSettings folder has already returned at the first switch. This case
    // keeps the switch complete without a default.
    case DataFile::PlatformSettings:
        return;
    }
}

// Tests the validator itself and reads no file: it hands over coverage that contradicts itself and
// expects a complaint back.
void DataHealthChecker::checkDecisionEvidenceSelfTest()
{
    EvidenceCoverage coverage;
    coverage.state = CoverageState::Complete;
    // The contradiction is a Complete state together with a property listed as unavailable. With
    // an empty list there would be nothing to reject and the test would mean nothing.
    coverage.unavailableProperties = {QStringLiteral("protein")};
    const QString answer = validateDecisionEvidenceCoverage(coverage);
    // The sense is reversed from an ordinary validation: an empty answer means the validator
    // accepted the contradiction, so that is the Error. A non-empty answer is the expected
    // rejection, and its text goes into the detail of the Pass line.
    if (answer.isEmpty())
        addResult(Severity::Error, QStringLiteral("decision_evidence_complete_with_unavailable"),
                  QStringLiteral("DecisionEvidence validator failed to reject Complete+unavailable"));
    else
        addResult(Severity::Pass, QStringLiteral("decision_evidence_invariants"),
                  QStringLiteral("Decision evidence invariants OK"), QString(), answer);
    // Added whatever the test gave, since it states a policy and not a result.
    addResult(Severity::Info, QStringLiteral("decision_evidence_legacy_policy"),
              QStringLiteral("LegacyUnknown is reserved for historical decisions without stored coverage"));
}

// Reports on the user's store file, then the profile counts, then one line for each finding of the
// library check.
void DataHealthChecker::checkReferenceProfiles(const QString &storePath, const DataHealthRequest &request)
{
    // An absent store is Info and not a warning, because a user who has made no profiles may
    // simply not have one yet.
    addResult(Severity::Info, QStringLiteral("reference_profile_user_store"),
              QFileInfo::exists(storePath) ? QStringLiteral("User reference profile store present")
                                           : QStringLiteral("User reference profile store not created yet"),
              storePath);
    // A view given in the request is checked as it stands, and the flush callback is not used.
    // Without a view the library check runs instead and receives the callback, which may be empty.
    const LibraryHealthReport report = request.referenceProfiles
                                           ? checkReferenceProfileLibraryViewHealth(*request.referenceProfiles)
                                           : checkReferenceProfileLibraryHealth(request.flushPendingSaves);
    addResult(Severity::Info, QStringLiteral("reference_profile_counts"),
              QStringLiteral("Reference profiles: %1 built-in, %2 user (%3 active, %4 archived)")
                  .arg(report.builtInCount)
                  .arg(report.userCount)
                  .arg(report.activeUserCount)
                  .arg(report.archivedUserCount),
              storePath,
              QStringLiteral("scanComplete=%1 refs=%2").arg(report.scanComplete ? 1 : 0).arg(report.references.size()));
    // The detail is a row of key=value parts. For a finding with preserved history, no repair and
    // an owner X, it ends in "historyPreserved=1 repair=none owner=X". The class part keeps
    // Warning and Repairable apart, although both are shown as Warn.
    for (const LibraryHealthFinding &finding : report.findings) {
        QString detail = QStringLiteral("class=%1 historyPreserved=%2 repair=%3")
                             .arg(libraryHealthLevelName(finding.level))
                             .arg(finding.historyPreserved ? 1 : 0)
                             .arg(finding.repairAction.isEmpty() ? QStringLiteral("none") : finding.repairAction);
        if (!finding.ownerId.isEmpty())
            detail += QStringLiteral(" owner=") + finding.ownerId;
        if (!finding.detail.isEmpty())
            detail += QLatin1Char(' ') + finding.detail;
        // The path slot carries the profile's id when the finding has one and the store's path
        // otherwise, so code that reads results must not take an rp_ line's path for a file name.
        addResult(severityOfLevel(finding.level), QStringLiteral("rp_") + finding.code, finding.message,
                  finding.profileId.isEmpty() ? storePath : finding.profileId, detail);
    }
}

// Loads the relationship file into a private database, checks it against the ids of the classified
// catalog, and reports one verdict followed by the single issues.
void DataHealthChecker::checkIngredientRelationships(const QString &classifiedCatalogPath)
{
    // Used only when the file is not found: the warning then names the place under the install
    // data folder where the file belongs.
    const QString expected = installDataDir() + QStringLiteral("/ingredient_relationships.json");
    const QString path = installDataFilePath(QStringLiteral("ingredient_relationships.json"));
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Warn, QStringLiteral("ingredient_relationships_missing"),
                  QStringLiteral("Ingredient relationship database file not found"), expected);
        return;
    }
    // A database of its own: reloading the process-wide one would change it under running analyses.
    IngredientRelationshipDatabase database;
    // The database must be loaded before its validation is read, so these two lines keep this
    // order.
    const bool loaded = database.load(path, knownIngredientIds(classifiedCatalogPath)).ok;
    const RelationshipValidationResult validation = database.validation();
    // Both conditions are needed: a failed load must not pass merely because the validation holds
    // nothing against it.
    if (loaded && validation.valid)
        addResult(Severity::Pass, QStringLiteral("ingredient_relationships_ok"),
                  QStringLiteral("Ingredient relationship database OK (%1 records)").arg(database.activeRelationships().size()),
                  path);
    else
        addResult(Severity::Error, QStringLiteral("ingredient_relationships_invalid"),
                  QStringLiteral("Ingredient relationship database failed validation"), path,
                  QStringLiteral("issues=%1").arg(validation.issues.size()));
    // The issues are listed after either verdict, so a database that passes can still add Warn
    // lines if its validation holds issues that are not errors.
    for (const RelationshipValidationIssue &issue : validation.issues)
        addResult(issue.isError ? Severity::Error : Severity::Warn, QStringLiteral("rel_") + issue.code, issue.message,
                  path);
    // Follows the verdict whether it was good or bad; only a missing file ends the check before
    // this line.
    addResult(Severity::Info, QStringLiteral("ingredient_relationships_snapshot_policy"),
              QStringLiteral("Historical frozen interactionEvidence loads without requiring current library IDs; missing "
                             "field = no retroactive evidence"));
}

void DataHealthChecker::checkFunctionalSystems()
{
    const QString systemsPath = installDataFilePath(QStringLiteral("functional_systems.json"));
    const QString rulesPath = installDataFilePath(QStringLiteral("functional_system_rules.json"));
    // One load takes both files, so if either is absent nothing is loaded and a single warning
    // ends the check.
    if (!QFileInfo::exists(systemsPath) || !QFileInfo::exists(rulesPath)) {
        addResult(Severity::Warn, QStringLiteral("functional_systems_missing"),
                  QStringLiteral("Functional systems registry or rules file missing"), systemsPath);
        return;
    }
    // A local registry, so the check fills an object of its own and throws it away afterwards.
    FunctionalSystemRegistry registry;
    const bool loaded = registry.load(systemsPath, rulesPath, {}).ok;
    const FunctionalSystemValidationResult systems = registry.systemsValidation();
    const FunctionalSystemValidationResult rules = registry.rulesValidation();
    // The load, the systems and the rules must all be good for the Pass. A fault in any one of
    // them gives the single Error line, and the issues added below show which side it came from.
    if (loaded && systems.valid && rules.valid)
        addResult(Severity::Pass, QStringLiteral("functional_systems_ok"),
                  QStringLiteral("Functional systems OK (%1 systems, %2 rules)")
                      .arg(registry.activeSystems().size())
                      .arg(registry.activeRules().size()),
                  systemsPath);
    else
        addResult(Severity::Error, QStringLiteral("functional_systems_invalid"),
                  QStringLiteral("Functional systems registry/rules failed validation"), systemsPath);
    addFunctionalIssues(*this, systems, QStringLiteral("fs_"), systemsPath);
    addFunctionalIssues(*this, rules, QStringLiteral("fsr_"), rulesPath);
    addResult(Severity::Info, QStringLiteral("functional_systems_snapshot_policy"),
              QStringLiteral("Historical frozen functionalSystems loads without requiring current rule IDs; missing field "
                             "= no retroactive evidence"));
    // This policy line belongs to explainability reports, for which no file is read here. It
    // depends only on the check getting past the missing-file return.
    addResult(Severity::Info, QStringLiteral("recipe_explainability_snapshot_policy"),
              QStringLiteral("Historical frozen explainabilityReport loads without requiring current composer rules; "
                             "missing field = valid legacy absence (no regeneration)"));
}
