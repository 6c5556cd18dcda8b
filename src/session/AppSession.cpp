#include "session/AppSession.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/DisplayNumber.h"
#include "inventory/InventoryLog.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileCommit.h"
#include "platform/Clock.h"
#include "platform/DataFileRecovery.h"
#include "platform/InstallDataPath.h"
#include "platform/InterfaceLanguage.h"
#include "platform/SaveFailure.h"
#include "platform/StartupRecipesAudit.h"
#include "reference/ReferenceProfileLibrary.h"
#include "session/ShowcaseStock.h"
#include "session/StockLedgerCheck.h"
#include "support/BackupArchiveService.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/ShowcaseRecipes.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

// The platform-store key of the "force English names" choice (the settings tab writes it).
constexpr char kEnglishNamesKey[] = "ingredients.forceEnglish";

QStringList idsOf(const IngredientCatalog &catalog)
{
    QStringList ids;
    ids.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        ids.append(ingredient.id);
    return ids;
}

/** Gives `family` a runtime id (a UUID without braces) when its trimmed one is empty. */
void giveRuntimeId(RecipeFamily &family)
{
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/** The same for each family; a list where every family has one stays shared. */
void giveRuntimeIds(QList<RecipeFamily> &families)
{
    for (qsizetype index = 0; index < families.size(); ++index) {
        if (families.at(index).recipeId.trimmed().isEmpty())
            giveRuntimeId(families[index]);
    }
}

} // namespace

AppSession::AppSession(QObject *parent)
    : QObject(parent)
{
    m_userMetaController = new IngredientUserMetaController(this);
    connect(m_userMetaController, &IngredientUserMetaController::persistFailed, this,
            &AppSession::userMetaSaveFailed);
    // A failed save of the preferences is tried again when the window closes.
    connect(m_userMetaController, &IngredientUserMetaController::persistFailed, this,
            [this] { m_unwritten.insert(ClosingStore::IngredientPreferences); });

    m_persistence = new PersistenceManager(this);
    m_persistence->setSettings(&m_settings);
    // The marks and the profile store report each change's outcome at once, so
    // their writes wait on the writer thread; behind the queued autosaves they
    // keep the order of every other write and stop once a restore sealed them.
    const FileWriteRunner writeNow = [this](FileWriteJob job) {
        OperationStatus written = OperationStatus::failure(QStringLiteral("not_written"), QString());
        m_persistence->writer().submit(std::move(job), [&written](const OperationStatus &status) { written = status; });
        m_persistence->writer().waitForIdle();
        return written;
    };
    m_userMetaController->setWriteRunner(writeNow);
    ReferenceProfileLibrary::instance().setWriteRunner(writeNow);
    // What the recognizer learned before this session is not this session's to write.
    m_learningRevisionSeen = IngredientRecognizer::learningRevision();
    // Connected before anyone else can connect: the derived rows and the cache are
    // current by the time the views hear of a change.
    m_characterCache = std::make_unique<RecipeCharacterCache>();
    connect(this, &AppSession::catalogChanged, this, [this] {
        emptyCharacterCache();
        rebuildInventoryRows();
    });
    connect(this, &AppSession::inventoryChanged, this, [this] {
        emptyCharacterCache();
        rebuildInventoryRows();
    });
    connect(this, &AppSession::ingredientEdited, this, &AppSession::followIngredientEdit);
    // Enriching a row can teach the recognizer a category; the file follows, debounced.
    connect(this, &AppSession::catalogChanged, this, &AppSession::noteRecognizerLearning);
    connect(this, &AppSession::ingredientEdited, this, &AppSession::noteRecognizerLearning);
    connect(m_persistence, &PersistenceManager::saveFailed, this, &AppSession::saveFailed);
    connect(m_persistence, &PersistenceManager::unsavedFilesChanged, this, &AppSession::unsavedFilesChanged);
    // A save that lands shows the folder can be written now.
    connect(m_persistence, &PersistenceManager::saveLanded, this, [this] {
        if (m_dataFolderProblem.isEmpty())
            return;
        m_dataFolderProblem.clear();
        emit unsavedFilesChanged();
    });
    connect(m_persistence, &PersistenceManager::recoveryReported, this,
            [this](const QString &title, const QString &message, const QString &noticeFile) {
                raiseNotice({SessionNotice::Severity::Warning, title, message, noticeFile});
            });
    // The lot store and the production log have no debounce: each change is written.
    connect(this, &AppSession::lotStoreChanged, m_persistence, &PersistenceManager::saveInventoryLots);
    connect(this, &AppSession::productionLogChanged, m_persistence,
            [this] { m_persistence->saveProductionLog(m_productionRecords); });
}

AppSession::~AppSession()
{
    ReferenceProfileLibrary::instance().setWriteRunner({});
    // The manager reads the stores while it flushes: it must go before they do.
    delete m_persistence;
    m_persistence = nullptr;
    delete m_userMetaController;
    m_userMetaController = nullptr;
}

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
    for (const LoadStep &step : loadSteps()) {
        if (step.stage == stage) {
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
}

void AppSession::rebuildInventoryRows()
{
    m_inventoryRows = buildInventoryIngredientRows(m_catalog, m_inventoryItems);
    ++m_inventoryRowsRevision;
}

void AppSession::emptyCharacterCache()
{
    RecipeCharacter::invalidateCache(*m_characterCache);
}

void AppSession::followIngredientEdit(int index, quint32 changeFlags)
{
    if (index < 0 || index >= m_catalog.size())
        return;
    if (IngredientEditDiff::needsAnalysis(changeFlags))
        emptyCharacterCache();
    const IngredientEditRefreshPlan plan = ingredientEditRefreshPlan(changeFlags);
    if (plan.rebuildInventorySnapshot) {
        rebuildInventoryRows();
        return;
    }
    if (plan.refreshRecipeLabels) {
        // A rename changes the rows' names only.
        const Ingredient &ingredient = m_catalog.at(index);
        for (InventoryIngredientRow &row : m_inventoryRows) {
            const bool sameId = !ingredient.id.isEmpty() && row.id.compare(ingredient.id, Qt::CaseInsensitive) == 0;
            if (sameId || row.ingredientIndex == index)
                row.name = ingredient.name;
        }
        ++m_inventoryRowsRevision;
    }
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

void AppSession::checkStockAgainstLedger()
{
    const QList<StockLedgerDisagreement> disagreements = compareStockWithLedger(m_inventoryItems, m_inventory.ledger());
    if (disagreements.isEmpty())
        return;
    QList<InventoryTransaction> ledger = m_inventory.ledger();
    ledger.append(stockLedgerMendingEntry(disagreements, Clock::instance().currentUtc()));
    m_inventory.adopt(m_inventory.lotStore(), ledger);
    m_ledgerMendedAtStart = true;
    QStringList lines;
    const auto amount = [](double value, const QString &unit) {
        // As many decimals as the amount has, up to the check's thousandth.
        int decimals = 0;
        for (double scale = 1.0; decimals < 3 && std::abs(value * scale - std::round(value * scale)) > 1e-6 * scale;
             scale *= 10.0)
            ++decimals;
        return QStringLiteral("%1 %2").arg(displayNumber(value, decimals), unit);
    };
    for (const StockLedgerDisagreement &disagreement : disagreements) {
        const QString name = disagreement.ingredientIndex < m_catalog.size()
                                 ? m_catalog.at(disagreement.ingredientIndex).name
                                 : tr("Ingredient %1").arg(disagreement.ingredientIndex + 1);
        lines << tr("%1: %2 in stock, %3 in the history")
                     .arg(name, amount(disagreement.stockQuantity, disagreement.unit),
                          amount(disagreement.ledgerQuantity, disagreement.unit));
        qCWarning(lcStorage).noquote().nospace()
            << "[STOCK_LEDGER_DISAGREEMENT] ingredientIndex=" << disagreement.ingredientIndex
            << " stock=" << disagreement.stockQuantity << " ledger=" << disagreement.ledgerQuantity;
    }
    // Short lines: a message box elides a long one to its ends.
    raiseNotice({SessionNotice::Severity::Warning, tr("Stock and history did not agree"),
                 tr("The stock and its history did not agree: a change was saved in one of them only.\n"
                    "The stock was kept as the inventory shows it; the history now records the difference:\n"
                    "%1\n\nCheck these amounts in the inventory.")
                     .arg(lines.join(QLatin1Char('\n'))),
                 QString()});
}

void AppSession::raiseNotice(const SessionNotice &notice)
{
    if (!m_loaded)
        m_loadNotices.append(notice);
    emit noticeRaised(notice);
}

void AppSession::setDataDirectory(const QString &path)
{
    m_dataDirectory = path;
    m_persistence->setDataDirectory(path);
}

QString AppSession::dataDirectory() const
{
    // The manager names the folder the run holds without making it again.
    return m_dataDirectory.isEmpty() ? m_persistence->dataDirectory() : m_dataDirectory;
}

void AppSession::setClassifiedCatalogPath(const QString &path)
{
    m_classifiedCatalogPath = path;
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

void AppSession::loadSettingsStage()
{
    m_persistence->loadSettings();
    // "settings.json" is the language's home. A language that only the platform
    // store names (kept there by older versions) counts until the next settings save.
    const QString stored = m_settings.language.trimmed();
    const QString before = m_languageBeforeLoad.trimmed();
    const bool fileNamesOne = !stored.isEmpty() && stored != QLatin1String("system");
    const QString wanted = !fileNamesOne && !before.isEmpty() ? before : m_settings.language;
    // Not announced as a change: nothing shows the settings yet, and a save now
    // would write the resolved language over the user's "system".
    m_settings.language = chooseInterfaceLanguage(wanted, QLocale::system().name(), interfaceTranslationExists);
    m_interfaceLanguage = m_settings.language;
    // The one home of "force English names" is the platform store; the session reads it
    // once and follows the settings tab's changes (`writePlatformSettings`).
    m_englishNames = QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN"))
                         .value(QLatin1String(kEnglishNamesKey), false)
                         .toBool();
}

void AppSession::writePlatformSettings(const QVariantMap &changes)
{
    m_persistence->writePlatformSettings(changes);
    const auto englishNames = changes.constFind(QLatin1String(kEnglishNamesKey));
    if (englishNames == changes.cend())
        return;
    m_englishNames = englishNames->toBool();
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

void AppSession::seedShowcaseStock()
{
    // Only a first start stocks the showcase ingredients: stock the user has
    // used up since must not come back on the next start.
    QList<InventoryItem> items = m_inventoryItems;
    if (ensureMinimumShowcaseStock(ShowcaseRecipes(), m_catalog, items) == 0)
        return;
    // Still loading: nothing shows the stock yet, and a change signal would
    // schedule a second, debounced save of what is written here at once.
    m_inventoryItems = items;
    ++m_inventoryRevision;
    // The window is built from these rows before the last load step: rows of the stock as it
    // was read would leave every showcase line unresolved until the next start.
    emptyCharacterCache();
    rebuildInventoryRows();
    m_persistence->saveInventoryAutosave();
}

void AppSession::setCatalog(const IngredientCatalog &catalog)
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::Catalog);
    m_catalog = catalog;
    ++m_catalogRevision;
    emit catalogChanged();
}

void AppSession::updateIngredient(int index, const Ingredient &ingredient)
{
    if (index < 0 || index >= m_catalog.size())
        return;
    if (m_loaded)
        m_unwritten.insert(ClosingStore::Catalog);
    m_catalog[index] = ingredient;
    ++m_catalogRevision;
    emit catalogChanged();
}

QvnCategoryRegistry &AppSession::categoryRegistry() const
{
    return QvnCategoryRegistry::instance();
}

void AppSession::notifyCategoryMapChanged()
{
    ++m_categoryMapRevision;
    emit categoryMapChanged();
}

void AppSession::setSettings(const AppSettings &settings)
{
    m_settings = settings;
    emit settingsChanged();
}

void AppSession::setRecipeFamilies(const QList<RecipeFamily> &families)
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::MyRecipes);
    installMyRecipeFamilies(families);
    emit recipesChanged();
}

void AppSession::installMyRecipeFamilies(const QList<RecipeFamily> &families)
{
    m_myRecipes = families;
    giveRuntimeIds(m_myRecipes);
}

void AppSession::installRecipeLabFamilies(const QList<RecipeFamily> &families)
{
    m_labRecipes = families;
    giveRuntimeIds(m_labRecipes);
}

bool AppSession::addShowcaseFamilies()
{
    QList<RecipeFamily> families = m_myRecipes;
    appendShowcaseFamilies(families);
    if (families.size() == m_myRecipes.size())
        return false;
    installMyRecipeFamilies(families);
    return true;
}

void AppSession::notifyRecipesChanged()
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::MyRecipes);
    emit recipesChanged();
}

void AppSession::notifyRecipeListChanged(RecipeList list)
{
    if (list == RecipeList::RecipeLab)
        notifyLabRecipesChanged();
    else
        notifyRecipesChanged();
}

bool AppSession::storeRecipeFamily(RecipeList list, int index, const RecipeFamily &family, bool announce)
{
    QList<RecipeFamily> &families = list == RecipeList::RecipeLab ? m_labRecipes : m_myRecipes;
    if (index < 0 || index >= families.size())
        return false;
    families[index] = family;
    giveRuntimeId(families[index]);
    if (announce)
        notifyRecipeListChanged(list);
    return true;
}

bool AppSession::storeRecipeVersion(RecipeList list, int family, int version, const RecipeVersion &content,
                                    bool announce)
{
    QList<RecipeFamily> &families = list == RecipeList::RecipeLab ? m_labRecipes : m_myRecipes;
    if (family < 0 || family >= families.size() || version < 0 || version >= families.at(family).versions.size())
        return false;
    // Where it stands: whoever still looks at this version sees the new content, as with the edits before.
    families[family].versions[version] = content;
    if (announce)
        notifyRecipeListChanged(list);
    return true;
}

void AppSession::setLabRecipeFamilies(const QList<RecipeFamily> &families)
{
    installRecipeLabFamilies(families);
    emit labRecipesChanged();
}

const QList<Ingredient> *AppSession::ingredientCatalog() const
{
    // Before the catalog is assembled the lines' indices are left alone.
    return m_catalog.isEmpty() ? nullptr : &m_catalog;
}

void AppSession::notifyUnmatchedRecipeIngredients(int count)
{
    emit unmatchedRecipeIngredients(count);
}

void AppSession::setInventoryItems(const QList<InventoryItem> &items)
{
    m_inventoryItems = items;
    ++m_inventoryRevision;
    emit inventoryChanged();
}

void AppSession::setLotStore(const InventoryLotStore &lotStore)
{
    m_inventory.adopt(lotStore, m_inventory.ledger());
    ++m_inventoryRevision;
    emit lotStoreChanged();
}

namespace {

bool sameInventoryItems(const QList<InventoryItem> &a, const QList<InventoryItem> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const InventoryItem &x, const InventoryItem &y) {
        return x.ingredientIndex == y.ingredientIndex && x.quantity == y.quantity && x.unit == y.unit
               && x.costPerUnit == y.costPerUnit && x.minStock == y.minStock && x.supplier == y.supplier
               && x.supplierWebsite == y.supplierWebsite && x.notes == y.notes && x.ingredientId == y.ingredientId;
    });
}

} // namespace

InventoryTransactionContext AppSession::captureTransactionContext() const
{
    return {m_inventoryItems, m_inventory.lotStore(), m_inventory.ledger()};
}

void AppSession::applyTransactionContext(const InventoryTransactionContext &context)
{
    const bool itemsChanged = !sameInventoryItems(m_inventoryItems, context.items);
    m_inventoryItems = context.items;
    m_inventory.adopt(context.lotStore, context.ledger);
    ++m_inventoryRevision;
    if (itemsChanged)
        emit inventoryChanged();
    emit lotStoreChanged();
}

InventoryTransactionResult AppSession::applyInventoryTransaction(const InventoryTransactionRequest &request)
{
    InventoryTransactionResult result = InventoryTransactionService::apply(captureTransactionContext(), request);
    if (result.committed())
        applyTransactionContext(result.context);
    return result;
}

InventoryTransactionResult AppSession::reverseInventoryTransaction(const QString &transactionId, const QString &source)
{
    InventoryTransactionResult result =
        InventoryTransactionService::reverse(captureTransactionContext(), transactionId, source);
    if (result.committed())
        applyTransactionContext(result.context);
    return result;
}

InventoryBatchConsumption AppSession::commitBatchConsumption(const QList<int> &ingredientIndices,
                                                            const QList<double> &amounts, const QString &batchId,
                                                            const QList<InventoryLotUsage> &selection)
{
    InventoryBatchConsumption outcome =
        ::commitBatchConsumption(captureTransactionContext(), ingredientIndices, amounts, batchId, selection);
    if (outcome.result.committed())
        applyTransactionContext(outcome.result.context);
    return outcome;
}

OperationStatus AppSession::reverseBatchCommit(const QString &batchId)
{
    const InventoryTransactionResult result = ::reverseBatchCommit(captureTransactionContext(), batchId);
    if (result.committed())
        applyTransactionContext(result.context);
    return result.ok ? OperationStatus::success()
                     : OperationStatus::failure(QStringLiteral("reversal_refused"), result.message);
}

bool AppSession::recordPendingRestore(qint64 flagModifiedSecs)
{
    const InventoryTransactionResult result =
        applyInventoryTransaction(pendingRestoreRequest(captureTransactionContext(), flagModifiedSecs));
    inventoryTransactionDiagEnabled(QStringLiteral("restore"),
                                    result.committed() ? QStringLiteral("recorded") : QStringLiteral("repeat"));
    return result.committed();
}

void AppSession::setSupplierPriceStore(const QByteArray &content)
{
    // The persistence manager hands only blank or object content; anything
    // else leaves an empty store, as a file that cannot be read would.
    (void)m_supplierPrices.restore(content);
    emit supplierPriceStoreChanged();
}

void AppSession::changeSupplierPriceStore(const std::function<void(SupplierPriceIntelligenceStore &)> &change)
{
    change(m_supplierPrices.store());
    emit supplierPriceStoreChanged();
}

void AppSession::flushPending()
{
    m_persistence->flushPending();
}

void AppSession::submitPending()
{
    m_persistence->submitPending();
}

void AppSession::sealWrites()
{
    m_persistence->sealWrites();
}

bool AppSession::writesSealed() const
{
    return m_persistence->writesSealed();
}

void AppSession::applySettings()
{
    // The cost display mode is read from the settings by whoever shows costs.
}

QStringList AppSession::catalogIds() const
{
    return idsOf(m_catalog);
}

QByteArray AppSession::inventoryAutosaveContent() const
{
    return inventoryAutosaveCsv(m_inventoryItems, catalogIds());
}

std::function<QByteArray()> AppSession::inventoryAutosaveSnapshot() const
{
    return [items = m_inventoryItems, catalog = m_catalog] { return inventoryAutosaveCsv(items, idsOf(catalog)); };
}

QStringList AppSession::restoreInventoryAutosave(const QByteArray &content)
{
    const QList<InventoryItem> items = parseInventoryAutosaveCsv(content, catalogIds()).items;
    QStringList unmatched;
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex < 0 && !item.ingredientId.isEmpty())
            unmatched.append(item.ingredientId);
    }
    setInventoryItems(items);
    return unmatched;
}

void AppSession::resetLotStore()
{
    // The ledger belongs to the inventory, not to the lots: keep it.
    m_inventory.resetLotStore();
    ++m_inventoryRevision;
}

bool AppSession::restoreLotStore(const QJsonObject &root)
{
    if (!m_inventory.restoreFromLotFile(root))
        return false;
    ++m_inventoryRevision;
    return true;
}

bool AppSession::restoreLotStoreText(const QByteArray &text, int maxDepth)
{
    // The usages are read after the window shows (`loadProductionStoresInBackground`) or when first needed.
    if (!m_inventory.restoreFromLotFileBytes(text, maxDepth))
        return false;
    ++m_inventoryRevision;
    return true;
}

void AppSession::restoreSupplierPriceStore(const QByteArray &content)
{
    (void)m_supplierPrices.restoreFromFile(content);
}
