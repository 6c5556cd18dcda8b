#include "session/AppSession.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileCommit.h"
#include "platform/DataFileRecovery.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/InstallDataPath.h"
#include "platform/StartupRecipesAudit.h"
#include "reference/ReferenceProfileLibrary.h"
#include "support/BackupArchiveService.h"
#include "storage/DataFileTable.h"
#include "storage/PersistenceManager.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

const QList<AppSession::LoadStep> &AppSession::loadSteps()
{
    static const QList<LoadStep> steps = {
        {LoadStage::Registry, QT_TRANSLATE_NOOP("AppSession", "Preparing interface…"), 10},
        {LoadStage::ConnectStores, QT_TRANSLATE_NOOP("AppSession", "Creating tabs…"), 18},
        {LoadStage::Settings, QT_TRANSLATE_NOOP("AppSession", "Loading settings…"), 24},
        {LoadStage::Catalog, QT_TRANSLATE_NOOP("AppSession", "Creating feature tabs…"), 40},
        {LoadStage::CatalogDone, QT_TRANSLATE_NOOP("AppSession", "Creating feature tabs…"), 45},
        {LoadStage::Inventory, QT_TRANSLATE_NOOP("AppSession", "Loading inventory…"), 55},
        {LoadStage::Recipes, QT_TRANSLATE_NOOP("AppSession", "Loading recipes…"), 65},
        {LoadStage::ProductionLog, QT_TRANSLATE_NOOP("AppSession", "Loading production log…"), 75},
        {LoadStage::BatchHistory, QT_TRANSLATE_NOOP("AppSession", "Finalizing UI…"), 85},
        {LoadStage::Finish, QT_TRANSLATE_NOOP("AppSession", "Starting application…"), 100},
    };
    return steps;
}

QString AppSession::loadStepText(const LoadStep &step)
{
    return QCoreApplication::translate("AppSession", step.text);
}

void AppSession::loadAll(const std::function<void(const LoadStep &)> &report)
{
    for (const LoadStep &step : loadSteps()) {
        if (report)
            report(step);
        runLoadStep(step.stage);
    }
}

void AppSession::runLoadStep(LoadStage stage)
{
    // The steps run on the window's thread behind the splash; the reads of the lot file and the
    // recipe workspaces go through the file read runner, which the splash's loader points at a
    // worker. A step that still holds the loop is named by the freeze audit.
    std::optional<GuiFreezeAuditScope> audit;
    for (const LoadStep &step : loadSteps()) {
        if (step.stage == stage) {
            audit.emplace(QStringLiteral("AppSession::runLoadStep %1 %2").arg(int(stage)).arg(QString::fromUtf8(step.text)));
            emit loadStepStarted(stage, loadStepText(step), step.progress);
            break;
        }
    }

    switch (stage) {
    case LoadStage::Registry:
        // The built-in registry stands in when the file cannot be read: either way
        // the category map is now the one this run uses.
        categoryRegistry().ensureInstalled();
        notifyCategoryMapChanged();
        QDir().mkpath(dataDirectory());
        // A folder that takes no writes is said now, over the splash, before anything
        // is read or edited: otherwise the first sign would be a failed save after
        // the user's first change.
        if (checkDataFolderWritable())
            raiseNotice({SessionNotice::Severity::Warning, tr("Changes cannot be saved"), m_dataFolderProblem,
                         QString()});
        // The folder the run reads is the one it writes: moved away or replaced, it is not made anew.
        m_persistence->pinDataFolder();
        break;
    case LoadStage::ConnectStores:
        m_persistence->connectInventorySignals(this);
        m_persistence->connectRecipeSignals(this);
        // Filling the stores must not write back what was just read.
        m_persistence->setLoading(true);
        break;
    case LoadStage::Settings:
        // An interrupted change may name any data file (a restore names them all):
        // it is completed or rolled back before the first of them is read.
        BackupArchiveService::removeLeftoverRestoreFolders(dataDirectory());
        removeInterruptedWriteLeftovers(ownDataFilePaths());
        m_persistence->replayStockJournal();
        loadSettingsStage();
        break;
    case LoadStage::Catalog:
        loadIngredients();
        break;
    case LoadStage::CatalogDone:
        break;
    case LoadStage::Inventory: {
        const bool firstInventory = !QFileInfo::exists(
            dataDirectory() + QStringLiteral("/") + QFileInfo(AppDataPaths::inventoryAutosaveFile()).fileName());
        m_persistence->loadInventoryAutosave();
        m_persistence->loadInventoryLots();
        checkStockAgainstLedger();
        m_persistence->loadSupplierPriceStore();
        if (firstInventory && m_settings.showPrebuiltRecipes)
            seedShowcaseStock();
        break;
    }
    case LoadStage::Recipes: {
        StartupRecipesAudit::write(QStringLiteral("T0_splash_loading_recipes"));
        QElapsedTimer elapsed;
        elapsed.start();
        m_persistence->loadRecipes();
        StartupRecipesAudit::write(QStringLiteral("T1_loadRecipes_end"),
                                   {{QStringLiteral("elapsedMs"), elapsed.elapsed()},
                                    {QStringLiteral("families"), int(m_myRecipes.size())}});
        m_persistence->loadLabRecipes();
        StartupRecipesAudit::write(QStringLiteral("T2_loadLabRecipes_end"),
                                   {{QStringLiteral("elapsedMs"), elapsed.elapsed()},
                                    {QStringLiteral("labFamilies"), int(m_labRecipes.size())}});
        // Part of reading, not an edit: the showcases reach the file with the next real change.
        if (m_settings.showPrebuiltRecipes)
            addShowcaseFamilies();
        m_persistence->checkRecipesWorkspaceLayout();
        checkReferenceProfileStore();
        break;
    }
    case LoadStage::ProductionLog:
    case LoadStage::BatchHistory:
        // Read when first needed or after the window shows (`loadProductionStoresInBackground`).
        break;
    case LoadStage::Finish:
        m_persistence->setLoading(false);
        // The showcase stock went in without a change signal.
        rebuildInventoryRows();
        saveLearningLearnedWhileLoading();
        // Loading writes nothing back; the mended ledger is the one thing to keep now.
        if (m_ledgerMendedAtStart)
            m_persistence->saveInventoryLots();
        m_ledgerMendedAtStart = false;
        m_loaded = true;
        break;
    }
    m_completedStages.append(stage);
    if (stage == LoadStage::Finish)
        emit loadFinished();
}

void AppSession::checkReferenceProfileStore()
{
    static constexpr DataFileRecoveryTexts texts = {
        "AppSession",
        QT_TRANSLATE_NOOP("AppSession", "Reference profiles recovered"),
        QT_TRANSLATE_NOOP("AppSession", "The file of your reference profiles was damaged.\nIts latest backup has "
                                        "been restored.\n\nThe damaged file was kept as:\n%1"),
        QT_TRANSLATE_NOOP("AppSession", "Reference profiles not recovered"),
        QT_TRANSLATE_NOOP("AppSession", "The file of your reference profiles was damaged and none of its backups "
                                        "could be read.\nIt was moved to:\n%1\n\nOnly the built-in profiles are "
                                        "shown; yours are in the kept file."),
        QT_TRANSLATE_NOOP("AppSession", "The file of your reference profiles was damaged and had no backup.\nIt was "
                                        "moved to:\n%1\n\nOnly the built-in profiles are shown; yours are in the "
                                        "kept file."),
        QT_TRANSLATE_NOOP("AppSession", "The file of your reference profiles is damaged and could not be moved aside. "
                                        "Only the built-in profiles are shown."),
    };
    const QString path = AppDataPaths::userReferenceProfilesFile();
    DataFileRecoveryResult recovery = ::pendingDataFileNotice(path);
    if (QFileInfo::exists(path)) {
        // The library reads the store when a tab first asks and would show only
        // the built-in profiles, with a log line, when it cannot; its own copy
        // beside the store is the older copy to fall back on.
        recovery = loadDataFileWithRecovery(
            path, QStringLiteral("[REFERENCE_STORE_RECOVERY]"),
            [&path] {
                QList<ReferenceProfile> profiles;
                QStringList notes;
                return readReferenceProfileStoreFile(path, &profiles, &notes);
            },
            {ReferenceProfileLibrary::backupPath()});
    }
    fillDataFileRecoveryNotice(recovery, texts);
    if (!recovery.needsNotice())
        return;
    raiseNotice({SessionNotice::Severity::Warning, recovery.title, recovery.message, path});
}

void AppSession::setFolderWriteProbe(FolderWriteProbe probe)
{
    m_folderWriteProbe = probe ? std::move(probe) : FolderWriteProbe(probeFolderWrite);
}

bool AppSession::checkDataFolderWritable()
{
    const std::optional<SaveFailureReport> failure =
        m_folderWriteProbe(dataDirectory(), QFileInfo(AppDataPaths::settingsFile()).fileName());
    if (!failure)
        return false;
    m_dataFolderProblem = failure->message;
    qCWarning(lcStorage).noquote().nospace()
        << "[DATA_FOLDER_NOT_WRITABLE] path=" << dataDirectory() << " cause=" << failure->causeCode;
    emit unsavedFilesChanged();
    return true;
}

QStringList AppSession::ownDataFilePaths() const
{
    QStringList paths;
    for (const DataFileEntry &entry : DataFileTable::entries()) {
        // The folder lock is Qt's lock file, whose own helper files are its business.
        if (entry.folder == DataFileFolder::Data && entry.file != DataFile::DataFolderLock)
            paths << DataFileTable::pathIn(dataDirectory(), entry.file);
    }
    return paths;
}

QString AppSession::locateClassifiedCatalogCsvIn(const QString &applicationDir)
{
    static const char *const candidates[] = {
        "data/ingredient_catalog_CLASSIFIED.csv",
        "ingredient_catalog_CLASSIFIED.csv",
    };
    const QDir dir(applicationDir);
    for (const char *candidate : candidates) {
        const QString path = QDir::cleanPath(dir.absoluteFilePath(QString::fromLatin1(candidate)));
        if (QFileInfo::exists(path))
            return path;
    }
    return QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv");
}

void AppSession::shareIntelligenceWithAnalysis() const
{
    // One read of the file: the analysis, the confidence rules and the catalog's
    // recognizer share these records instead of each parsing a map of its own. A
    // snapshot published already (a test's fixture, a reload) is left in place.
    if (m_intelligence.isEmpty() || SharedAnalysisDataSnapshot::isPublished())
        return;
    (void)SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create(m_intelligence));
}

void AppSession::loadIngredients()
{
    CatalogAssemblyInputs inputs;
    inputs.dataDir = dataDirectory();
    inputs.classifiedCatalogPath = m_classifiedCatalogPath.isEmpty()
                                       ? locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath())
                                       : m_classifiedCatalogPath;
    inputs.intelligencePath = installDataFilePath(QStringLiteral("ingredient_intelligence.json"));
    // The first window does not wait for the file: the write lands on the writer thread.
    inputs.submitCatalogWrite = [this](const IngredientCatalog &catalog) { submitCatalogWrite(catalog, {}); };
    const CatalogAssemblyResult result = assembleIngredientCatalog(inputs, m_catalog, m_intelligence, m_userMeta);
    shareIntelligenceWithAnalysis();
    m_catalogFileProtected = result.catalogFileProtected;
    ++m_catalogRevision;

    for (const CatalogAssemblyMessage &message : result.messages) {
        raiseNotice({message.severity == CatalogAssemblyMessage::Severity::Critical ? SessionNotice::Severity::Critical
                                                                                     : SessionNotice::Severity::Warning,
                     message.title, message.text, message.noticeFile});
    }

    // Without a catalog there is nothing to lay the user's marks over.
    if (!(result.firstStart && m_catalog.isEmpty())) {
        m_usageTracker.bind(&m_catalog, &m_userMeta);
        m_userMetaController->bind(&m_catalog, &m_userMeta, &m_usageTracker,
                                   dataDirectory() + QStringLiteral("/")
                                       + QFileInfo(AppDataPaths::ingredientUserMetaFile()).fileName());
    }
    emit catalogChanged();
}
