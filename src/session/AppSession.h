#pragma once

#include "catalog/IngredientIntelligence.h"
#include "catalog/IngredientUsageTracker.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecord.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/inventory/InventoryItem.h"
#include "core/production/ProductionRecord.h"
#include "core/RecipeFamily.h"
#include "inventory/InventoryService.h"
#include "inventory/InventoryStockActions.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/OperationStatus.h"
#include "platform/SaveFailure.h"
#include "production/ProductionStore.h"
#include "prices/SupplierPriceIntelligence.h"
#include "storage/InventoryWorkspaceHost.h"
#include "storage/RecipeWorkspaceHost.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct BatchCommitDisagreement;
struct BatchCommitStoresRead;

class IngredientUserMetaController;
class PersistenceManager;
class QvnCategoryRegistry;
class RecipeCharacterCache;
struct SavedWindowState;
struct UnsavedDataFile;

/** A message for the user that arose while loading or saving; the window shows it in a box. */
struct SessionNotice
{
    enum class Severity { Warning, Critical };
    Severity severity = Severity::Warning;
    QString title;
    QString text;
    /** The data file the notice is about, acknowledged once the user has seen it; may be empty. */
    QString noticeFile;
};

/** Outcome of restoring the built-in catalog (`AppSession::restoreDefaultCatalog`). */
struct CatalogRestoreResult
{
    /** The built-in catalog is in memory and was written. */
    bool ok = false;
    /** Why not: "backup_failed", "csv_load_failed" or "save_failed"; empty on success. */
    QString reason;
    /** The dated copy of the old file; empty when there was no file. */
    QString backupPath;
    /** Rows of the built-in catalog, of the kept user rows, and of the final catalog. */
    int defaultCount = 0;
    int keptCustomCount = 0;
    int finalCount = 0;
    /** The write's status when `reason` is "save_failed". */
    OperationStatus saveStatus;
};

/**
 * The application's working data and its loading, without any widget: the
 * effective ingredient catalog with its knowledge data and user marks, the
 * category registry, the settings, the families of "My Recipes" and the
 * "Recipe Lab", the inventory (items, lot store, supplier prices), the batch
 * history and the production log. Widgets show and edit these stores through
 * the session and keep no copy of their own.
 *
 * Every store has one change signal, emitted after each change. The catalog,
 * the inventory items and the category map also carry revision numbers that
 * every change bumps, so caches can key on a number instead of the content.
 *
 * The session is the persistence manager's recipes and inventory host: the
 * manager watches the change signals and writes the files, debounced and off
 * the GUI thread. Start-up runs `loadSteps()` in order through `runLoadStep`,
 * reporting each step's text and progress before it runs.
 *
 * GUI thread only.
 */
class AppSession : public QObject,
                   public RecipeWorkspaceHost,
                   public InventoryWorkspaceHost,
                   public ProductionStore
{
    Q_OBJECT
public:
    /** The stages of start-up, in the order they run. */
    enum class LoadStage {
        /** The category registry and the data folder. */
        Registry,
        /** The persistence manager starts watching the stores, in loading mode. */
        ConnectStores,
        /** "settings.json" and the interface language it asks for. */
        Settings,
        /** The effective ingredient catalog, knowledge table and user marks. */
        Catalog,
        /** Reported after the catalog; nothing left to load in it. */
        CatalogDone,
        /**
         * Inventory items, lot store and supplier prices; on a first start with
         * the showcase recipes shown, their ingredients are stocked.
         */
        Inventory,
        /** "My Recipes", then the "Recipe Lab". */
        Recipes,
        /**
         * Nothing is read here any more: the production log and the batch history
         * are read on first use or by `loadProductionStoresInBackground`.
         */
        ProductionLog,
        /** The window builds its tabs under this text; the batch history is read as the log is. */
        BatchHistory,
        /** Loading mode ends: from now on every change is saved. */
        Finish,
    };

    /** One step of start-up: what runs, the splash text (context "AppSession") and its progress. */
    struct LoadStep
    {
        LoadStage stage;
        const char *text;
        int progress;
    };

    explicit AppSession(QObject *parent = nullptr);
    /** Flushes pending saves and waits for every write before the stores go. */
    ~AppSession() override;

    /** The steps of start-up in the order `runLoadStep` must be given them. */
    static const QList<LoadStep> &loadSteps();
    /** The step's translated splash text. */
    static QString loadStepText(const LoadStep &step);

    /**
     * Runs one start-up stage. Notices that arise are emitted through
     * `noticeRaised` while the stage runs and kept in `loadNotices`.
     */
    void runLoadStep(LoadStage stage);
    /** Runs every step in order; `report` (may be empty) hears each step before it runs. */
    void loadAll(const std::function<void(const LoadStep &)> &report = {});
    /** The stages run so far, in order. */
    const QList<LoadStage> &completedStages() const { return m_completedStages; }
    /** True once `LoadStage::Finish` has run. */
    bool isLoaded() const { return m_loaded; }
    /** The notices start-up raised, in order. */
    const QList<SessionNotice> &loadNotices() const { return m_loadNotices; }

    /**
     * How start-up runs the reads of the lot file and the recipe workspaces
     * (`PersistenceManager::setFileReadRunner`); what they read becomes the
     * session's on this thread, each store in one step. Empty: read here.
     */
    void setFileReadRunner(std::function<void(const std::function<void()> &work)> runner);
    /** Reads and writes the data folder at `path` instead of the user's (tests, portable set-ups). */
    void setDataDirectory(const QString &path);
    /**
     * How the start-up checks that the data folder takes writes (`probeFolderWrite`
     * by default). Set before loading; a null probe restores the default.
     */
    void setFolderWriteProbe(FolderWriteProbe probe);
    QString dataDirectory() const;
    /**
     * The interface language the platform settings held before the session
     * loaded (normally a mirror of "settings.json"; an older version kept the
     * choice only there). Used only when "settings.json" names no language.
     */
    void setLanguageBeforeLoad(const QString &language) { m_languageBeforeLoad = language; }
    /** The built-in classified catalog used by the next catalog assembly. */
    void setClassifiedCatalogPath(const QString &path);

    /**
     * The built-in classified catalog: "data/ingredient_catalog_CLASSIFIED.csv" or
     * "ingredient_catalog_CLASSIFIED.csv" below `applicationDir` (absolute,
     * cleaned), else the compiled-in copy. Never empty.
     */
    static QString locateClassifiedCatalogCsvIn(const QString &applicationDir);

    PersistenceManager *persistenceManager() const { return m_persistence; }
    IngredientUserMetaController *userMetaController() const { return m_userMetaController; }

    // Catalog and knowledge
    const IngredientCatalog &catalog() const { return m_catalog; }
    /** Replaces the effective catalog; bumps the catalog revision. */
    void setCatalog(const IngredientCatalog &catalog);
    /** Replaces the ingredient at `index` (ignored when out of range); bumps the catalog revision. */
    void updateIngredient(int index, const Ingredient &ingredient);
    /**
     * The ingredient intelligence records read with the catalog. The same map is the
     * analysis's published snapshot when none was published before the catalog's load.
     */
    const IngredientIntelligenceMap &ingredientIntelligence() const { return m_intelligence; }
    /** The user's catalog file could not be read: nothing may overwrite it in this session. */
    bool catalogFileProtected() const { return m_catalogFileProtected; }
    /**
     * Assembles the effective catalog from the built-in catalog and the user's
     * file (notices for failures) and binds the user marks to it.
     */
    void loadIngredients();
    quint64 catalogRevision() const { return m_catalogRevision; }
    /**
     * Appends a new ingredient made by the user: its marks are registered
     * (in My Ingredients, never used, created and modified now) and saved, the
     * row is appended and "ingredients.json" is written at once. The row stays
     * in the catalog when the write fails; the status says why.
     */
    OperationStatus addIngredient(const Ingredient &ingredient);
    /**
     * Replaces the ingredient at `index` with `edited` (modified now), stores
     * and saves its marks and writes "ingredients.json" at once; the edit stays
     * in memory when the write fails. Emits `ingredientEdited` with `changeFlags`
     * (`IngredientEditDiff` flags) instead of `catalogChanged`, so that views
     * refresh only what the change touches. Fails ("out_of_range") for an index
     * outside the catalog.
     */
    OperationStatus editIngredient(int index, const Ingredient &edited, quint32 changeFlags);
    /**
     * Removes the user-made ingredient at `index`. Inventory items and recipe
     * lines are moved to their ingredient's new position (by id) before anything
     * is announced or written, so no stock or line slides onto a neighbour; the
     * ingredient's marks are forgotten and "ingredients.json" is written at once.
     * Fails without a change for a built-in row ("not_user_added") or an index
     * outside the catalog ("out_of_range"); a failed write keeps the removal in
     * memory.
     */
    OperationStatus removeIngredient(int index);
    /**
     * Replaces the catalog by the built-in one after a dated copy of
     * "ingredients.json". With `keepCustom` the user's own rows follow it
     * (first of each id only; one whose id a built-in row has is dropped). The
     * user's marks are laid over the new rows, inventory items and recipe lines
     * follow their ingredients by id, and the file is written. A failed copy or
     * an unreadable built-in catalog changes nothing; a failed write leaves the
     * new catalog in memory (and announced).
     */
    CatalogRestoreResult restoreDefaultCatalog(bool keepCustom);
    /**
     * Writes "ingredients.json" now, behind every queued write, with a rolling
     * copy. Refused while the file is protected ("catalog_protected") or writes
     * are sealed ("writes_sealed").
     */
    OperationStatus saveCatalogNow();
    /**
     * Queues a write of `snapshot` to "ingredients.json" on the writer thread with
     * a rolling copy; a failure is listed with the unsaved files. `done` hears the
     * outcome on this thread.
     */
    void submitCatalogWrite(const IngredientCatalog &snapshot, std::function<void(const OperationStatus &)> done);

    /** The stores written in full when the window closes (`submitClosingSaves`). */
    enum class ClosingStore { Catalog, IngredientPreferences, MyRecipes, BatchHistory };
    /**
     * Whether the store holds changes this run has not written yet: changed
     * after loading (for the preferences: a save of theirs failed), and not
     * written since. A close without edits then rewrites nothing.
     */
    bool hasUnwrittenChanges(ClosingStore store) const { return m_unwritten.contains(store); }
    /**
     * Hands the full writes of the closing stores with unwritten changes to the
     * writer thread: "ingredients.json" (not while the file is protected), the
     * ingredient preferences, "recipes.json" (the active version of each "My
     * Recipes" family) and "batches.json" (not while its writes are blocked;
     * that counts as a failure when the history changed). Copies of the stores
     * are taken here; nothing is written on the calling thread. A store counts
     * as written once its write has landed. Does nothing while writes are sealed.
     */
    void submitClosingSaves();
    /**
     * The closing saves that failed since the last call, one "file: cause" line
     * each, and forgets them. Complete once the writer is idle
     * (`PersistenceManager::waitForPendingWrites`).
     */
    QStringList takeClosingSaveFailures();
    /**
     * The data files whose last save failed, most recent first: every autosave
     * and closing save reports here, and a file leaves the list once a save of
     * it lands. `unsavedFilesChanged` follows each change.
     */
    QList<UnsavedDataFile> unsavedFiles() const;
    /**
     * Why the data folder could not be written when start-up tried it (translated,
     * with the folder and what the user can do); empty when it could, and once a
     * later save lands.
     */
    QString dataFolderProblem() const { return m_dataFolderProblem; }
    /**
     * Writes what each unsaved file holds into `folder`, through the writer
     * thread, and waits; see `PersistenceManager::saveUnsavedCopiesTo`.
     */
    OperationStatus saveUnsavedCopiesTo(const QString &folder);
    /** Hands "ui_state.bin" with `state` to the writer thread; a failure is logged. Refused while sealed. */
    void submitWindowState(const SavedWindowState &state);
    /**
     * Hands the wafter advisor's diagnostic dump `json` to the writer thread,
     * which replaces "advisor_live_dump.json" with it. Diagnostic
     * only: a failure is logged, never reported. Refused while sealed.
     */
    void submitAdvisorLiveDump(const QByteArray &json);
    /**
     * Starts the learning file's debounced save when the ingredient recognizer
     * learned a category since the last look. Called on every catalog change
     * (those may have run the recognizer). While loading nothing starts: the
     * last start-up step writes what the start-up pass learned, once.
     */
    void noteRecognizerLearning();

    // Category registry
    QvnCategoryRegistry &categoryRegistry() const;
    /** Tells the session the registry's categories changed; bumps the category map revision. */
    void notifyCategoryMapChanged();
    quint64 categoryMapRevision() const { return m_categoryMapRevision; }

    // Settings
    const AppSettings &settings() const { return m_settings; }
    /**
     * The interface language in force ("en", "de" …), chosen when the settings
     * load; empty before. A language picked later in the settings takes effect
     * at the next start. Analyses and name look-ups are given this one.
     */
    const QString &interfaceLanguage() const { return m_interfaceLanguage; }
    /**
     * The language requests are given: the interface language in force and the
     * "force English names" setting of the platform store, read when the
     * settings load and followed through `writePlatformSettings`.
     */
    DisplayLanguage displayLanguage() const { return {m_interfaceLanguage, m_englishNames}; }
    /**
     * Hands changes of the platform settings store to the writer thread
     * (`PersistenceManager::writePlatformSettings`) and takes a new "force
     * English names" choice into `displayLanguage` at once.
     */
    void writePlatformSettings(const QVariantMap &changes);
    /** Replaces the settings and emits `settingsChanged`; the settings workbench validates each change first. */
    void setSettings(const AppSettings &settings);
    void notifySettingsChanged() { emit settingsChanged(); }

    // Recipes
    //
    // Every family of both lists carries a runtime id (`RecipeFamily::recipeId`,
    // never saved) that the views follow it by: a family stored without one, by
    // any of the calls below or by the recipe files' reader, is given a UUID.
    const QList<RecipeFamily> &myRecipeFamilies() const { return m_myRecipes; }
    const QList<RecipeFamily> &recipeLabFamilies() const { return m_labRecipes; }
    /**
     * Installs `families` as "My Recipes" / the "Recipe Lab" without a signal
     * and without marking anything unwritten: a load the caller announces
     * itself, or a change of runtime-only fields (`RecipeFamily::recipeId`,
     * the calculation stamps a refresh keeps). An edit goes through
     * `setRecipeFamilies` / `setLabRecipeFamilies` instead.
     */
    void installMyRecipeFamilies(const QList<RecipeFamily> &families);
    void installRecipeLabFamilies(const QList<RecipeFamily> &families);
    /**
     * Appends each built-in showcase family "My Recipes" lacks (`appendShowcaseFamilies`),
     * quietly as a load does: they reach the file with the next change. Reading the
     * recipe files does it while the settings show the showcases; so does showing
     * them again. Returns whether a family was added.
     */
    bool addShowcaseFamilies();
    /** Which of the two recipe lists a call means. */
    enum class RecipeList { MyRecipes, RecipeLab };
    /**
     * Puts `family` in the place of family `index` of `list`, assigned where
     * it stands so that the other families stay where they are. With
     * `announce` it counts as an edit (`notifyRecipesChanged` /
     * `notifyLabRecipesChanged`), else as `install…` does. False, and nothing
     * changed, for an index out of range.
     */
    bool storeRecipeFamily(RecipeList list, int index, const RecipeFamily &family, bool announce);
    /** The same for version `version` of family `family`. */
    bool storeRecipeVersion(RecipeList list, int family, int version, const RecipeVersion &content, bool announce);
    /** `notifyRecipesChanged` or `notifyLabRecipesChanged`, as `list` says. */
    void notifyRecipeListChanged(RecipeList list);
    /** "My Recipes" was edited in place: marks it unwritten (once loaded) and emits `recipesChanged`. */
    void notifyRecipesChanged();
    /** The "Recipe Lab" was edited in place: emits `labRecipesChanged`. */
    void notifyLabRecipesChanged() { emit labRecipesChanged(); }

    // Inventory
    const QList<InventoryItem> &inventoryItems() const { return m_inventoryItems; }
    /** Replaces the inventory items; bumps the inventory revision. */
    void setInventoryItems(const QList<InventoryItem> &items);
    /** The lot store: item lot states, lots, lot movements and lot usages. */
    const InventoryLotStore &inventoryLotStore() const { return m_inventory.lotStore(); }
    /** The inventory ledger, in commit order. */
    const QList<InventoryTransaction> &inventoryLedger() const { return m_inventory.ledger(); }
    /** Replaces the lot store (the ledger stays); bumps the inventory revision and emits `lotStoreChanged`. */
    void setLotStore(const InventoryLotStore &lotStore);
    /** A copy of the items, lot store and ledger for one transaction to work on. */
    InventoryTransactionContext captureTransactionContext() const;
    /**
     * Writes a committed transaction's copy back in one step: items, lot store
     * and ledger together; then `inventoryChanged` (when the items changed)
     * and `lotStoreChanged`.
     */
    void applyTransactionContext(const InventoryTransactionContext &context);
    /**
     * Runs `request` through the transaction service on a copy of the
     * inventory and writes the copy back when it committed (not for a repeat
     * or a metadata-only request). The result says what happened.
     */
    InventoryTransactionResult applyInventoryTransaction(const InventoryTransactionRequest &request);
    /** Reverses the ledger entry `transactionId` the same way (`InventoryTransactionService::reverse`). */
    InventoryTransactionResult reverseInventoryTransaction(const QString &transactionId, const QString &source);
    /**
     * Deducts a committed batch from stock and lots (`::commitBatchConsumption`)
     * and writes the inventory back when it committed. A repeated batch id is
     * accepted and deducts nothing.
     */
    /**
     * The ingredient of `lot` as the shown language names it (the catalog row the lot is of),
     * or the name the lot was received under when that row is not in the catalog.
     */
    QString lotIngredientName(const InventoryLot &lot) const;
    InventoryBatchConsumption commitBatchConsumption(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                     const QString &batchId,
                                                     const QList<InventoryLotUsage> &selection);
    /**
     * Gives a deleted batch's stock back (`::reverseBatchCommit`); refused
     * ("reversal_refused", the message the ledger gives) with nothing changed.
     */
    [[nodiscard]] OperationStatus reverseBatchCommit(const QString &batchId);
    /**
     * Records the backup restore whose flag file was last modified at
     * `flagModifiedSecs` (UTC) once in the ledger; false when it was recorded before.
     */
    bool recordPendingRestore(qint64 flagModifiedSecs);
    /** The live supplier price store; change it through `changeSupplierPriceStore`. */
    const SupplierPriceIntelligenceStore &supplierPriceStore() const { return m_supplierPrices.store(); }
    /** Replaces the store with file content (blank or a JSON object); emits `supplierPriceStoreChanged`. */
    void setSupplierPriceStore(const QByteArray &content);
    /** Applies `change` to the live store and emits `supplierPriceStoreChanged`, which writes the file. */
    void changeSupplierPriceStore(const std::function<void(SupplierPriceIntelligenceStore &)> &change);
    quint64 inventoryRevision() const { return m_inventoryRevision; }

    /**
     * The catalog ingredients in stock joined with their stock, in catalog
     * order. Rebuilt whenever the catalog or the inventory items change, and by
     * an ingredient edit that changes what the rows carry; a rename only renames
     * the rows. Up to date before any other receiver hears the change signal.
     */
    const QList<InventoryIngredientRow> &inventoryRows() const { return m_inventoryRows; }
    /**
     * Moves on whenever `inventoryRows` are rebuilt or renamed, so a reader that
     * keeps something built from the rows (a lookup) knows when to build it again.
     */
    quint64 inventoryRowsRevision() const { return m_inventoryRowsRevision; }
    /**
     * The stock as an analysis key knows it: the content fingerprint of `inventoryRows`
     * (`inventoryContentRevision`), taken once per set of rows. Every view that analyses
     * with these rows hands it in as `InsightConfig::inventoryRevision`, so the recipes
     * view and the insights view ask the analysis cache for one stock under one key, and
     * the cache need keep the analyses of the latest stock alone. The rows' content, not
     * a count of changes: a lot change that leaves the rows as they were keeps the
     * analyses already made.
     */
    quint64 inventoryRowsFingerprint() const;
    /**
     * The character profiles the recipe views share. Cached profiles keep their
     * key when an ingredient's data change under the same id, so the session
     * empties the cache on every catalog or inventory change and on an
     * ingredient edit that needs a new analysis.
     */
    RecipeCharacterCache &characterCache() const { return *m_characterCache; }

    // Batches and production
    /**
     * The batch history and the production log are the largest files of a data
     * folder and the first window shows neither, so start-up does not read them.
     * `loadProductionStoresInBackground` reads both on the writer thread (behind
     * every queued write, before any later one); whatever asks for either store
     * first waits for that read, or reads both itself when it has not started. So
     * no reader ever sees an empty list in place of the files, and nothing writes
     * either file before it was read.
     */
    void loadProductionStoresInBackground();
    /** True once both stores hold what their files held (or what this run gave them since). */
    bool productionStoresLoaded() const { return m_productionStoresState == ProductionStoresState::Loaded; }
    /** Reads the two stores now unless they are loaded; waits for a read in progress. */
    void ensureProductionStoresLoaded() const;

    const QList<BatchRecord> &batchHistory() const override;
    void setBatchHistory(const QList<BatchRecord> &history);
    /** A damaged "batches.json" could be neither restored nor set aside: never write it. */
    bool batchHistoryWritesBlocked() const;
    const QList<ProductionRecord> &productionRecords() const override;
    /** Kept with the two lists: made with their reading, noted at each commit's append, made again at a replacement. */
    ProductionIdMaxima productionIdMaxima() const override;
    /**
     * Replaces the batch history and/or the production log, writes them (and
     * any pending inventory and lot saves) now and waits; returns the names of
     * the files that failed. A failed file stays unsaved and is written by the
     * next save and at exit.
     */
    QStringList storeProductionChanges(const QList<BatchRecord> *history,
                                       const QList<ProductionRecord> *records) override;
    /** Refused while the batch history, the stock, the lot file or the log is damaged and kept, or writes are sealed. */
    QString batchCommitRefusal() const override;
    /** Holds the inventory writes (`PersistenceManager::holdInventoryWrites`). */
    void beginBatchCommit() override;
    /** Ends the hold; a held stock save is written now. */
    void abandonBatchCommit() override;
    /**
     * Replaces both stores, locks the produced version when `lock` is given, and
     * writes stock, lots, ledger, batch history, production log and (with the
     * lock) "My Recipes" as one journaled change (`PersistenceManager::saveBatchCommit`)
     * on the writer thread, without waiting for it: returns the files refused at
     * once, and `PersistenceManager::batchChangeWritten` says which could not be
     * written when the write ended.
     */
    std::pair<QList<BatchRecord>, QList<ProductionRecord>> takeProductionStores() override;
    QStringList storeBatchCommit(const QString &batchId, const QList<BatchRecord> &history,
                                 const QList<ProductionRecord> &records,
                                 const std::optional<ProducedVersionLock> &lock) override;
    /**
     * Replaces the batch history and the production log (the deleted batch's run marked) and writes them
     * with the stock, lots and ledger as one journaled change (action "batch_delete"), as
     * `storeBatchCommit` does.
     */
    QStringList storeBatchDelete(const QString &batchId, const QList<BatchRecord> &history,
                                 const QList<ProductionRecord> &records) override;
    /** Replaces the production log; it is written at once (off the GUI thread). */
    void setProductionRecords(const QList<ProductionRecord> &records);

    /**
     * Starts an action the user confirms (`PersistenceManager::holdConfirmedChange`):
     * what it changes in the stock, lots, supplier prices and recipe workspaces is
     * written together by `writeConfirmedChange`. Use `ConfirmedChange`, which ends
     * the hold on every road.
     */
    void beginConfirmedChange();
    /** Writes what the action changed as one change and waits (`PersistenceManager::writeConfirmedChange`). */
    [[nodiscard]] OperationStatus writeConfirmedChange(const QString &action);
    /** Ends the hold without the write: what the action changed is saved the ordinary way. */
    void abandonConfirmedChange();

    /** Saves every pending store now and waits until the files are written. */
    void flushPending();
    /** Hands every pending save to the writer thread without waiting (`PersistenceManager::submitPending`). */
    void submitPending();
    /**
     * After a restore replaced the data files: drops pending saves and refuses
     * every later write of this run, so nothing in memory lands over them.
     */
    void sealWrites();
    bool writesSealed() const;

    // RecipeWorkspaceHost
    QList<RecipeFamily> getMyRecipeFamilies() const override { return m_myRecipes; }
    void setRecipeFamilies(const QList<RecipeFamily> &families) override;
    QList<RecipeFamily> labRecipeFamilies() const override { return m_labRecipes; }
    void setLabRecipeFamilies(const QList<RecipeFamily> &families) override;
    const QList<Ingredient> *ingredientCatalog() const override;
    void notifyUnmatchedRecipeIngredients(int count) override;

    // InventoryWorkspaceHost
    void applySettings() override;
    QByteArray inventoryAutosaveContent() const override;
    std::function<QByteArray()> inventoryAutosaveSnapshot() const override;
    QStringList restoreInventoryAutosave(const QByteArray &content) override;
    void resetLotStore() override;
    LotStoreReader lotStoreReader(int maxDepth) override;
    QJsonObject lotStoreJson() const override { return m_inventory.lotFileObject(); }
    StreamedContent lotStoreSnapshot() const override { return m_inventory.lotFileSnapshot(); }
    void restoreSupplierPriceStore(const QByteArray &content) override;
    QByteArray supplierPriceStoreContent() const override { return m_supplierPrices.content(); }
    bool lotStoreUnchangedSinceStored() const override { return m_inventory.lotFileUnchangedSinceStored(); }
    std::function<void()> lotStoreWrittenMark() override
    {
        return [this, state = m_inventory.lotFileState()] { m_inventory.noteLotFileWritten(state); };
    }
    bool supplierPricesUnchangedSinceRead() const override { return m_supplierPrices.unchangedSinceRead(); }

signals:
    void catalogChanged();
    /** One ingredient was edited in place; `changeFlags` are its `IngredientEditDiff` flags. */
    void ingredientEdited(int index, quint32 changeFlags);
    void categoryMapChanged();
    void settingsChanged();
    /** "My Recipes" changed. */
    void recipesChanged();
    /**
     * A batch commit locked the version it was made of in "My Recipes" family `familyIndex`,
     * in its own journaled change (sent after `recipesChanged`, once the change is written or queued).
     */
    void producedVersionLocked(int familyIndex);
    void labRecipesChanged();
    /** The inventory items changed. */
    void inventoryChanged();
    void lotStoreChanged();
    void supplierPriceStoreChanged();
    void batchHistoryChanged();
    void productionLogChanged();
    /**
     * A commit is taking the batch history and the production log to append to them
     * (`takeProductionStores`); `batchHistoryChanged` and `productionLogChanged` follow
     * once it has given them back. A holder of a copy lets it go here: a list still
     * shared when the commit appends is copied whole, every record of years of batches.
     */
    void productionStoresAboutToChange();

    /** A start-up step is about to run (also heard by `loadAll`'s report). */
    void loadStepStarted(AppSession::LoadStage stage, const QString &text, int progress);
    /** The last start-up step has run: every store is filled and the rows are built (`isLoaded`). */
    void loadFinished();
    /** A data file was recovered or could not be read; tell the user. */
    void noticeRaised(const SessionNotice &notice);
    /** Loaded recipe lines that match no catalog row (kept with their ids). */
    void unmatchedRecipeIngredients(int count);
    /** A save of the file at `path` failed; `message` is the translated reason. */
    void saveFailed(const QString &path, const QString &message);
    /**
     * The batch history and the production log were read after start-up, and the
     * notices of that read were raised, the check of the batches against the stock
     * ledger's among them. Queued: a reader that made them load synchronously hears
     * it only after it returned.
     */
    void productionStoresRead();
    /** `unsavedFiles` changed. */
    void unsavedFilesChanged();
    /** The ingredient preferences could not be saved; `diagnostic` says why. */
    void userMetaSaveFailed(const QString &diagnostic);

private:
    /**
     * Writes the batch history, for a commit also the production log, with the
     * held stock and lots as one change of batch `batchId`; the failed files.
     */
    QStringList writeBatchChange(const QString &batchId, bool deletion, bool withMyRecipes = false);
    /** Locks the produced version in "My Recipes" (announced); false when it is not found. */
    bool lockProducedVersion(const ProducedVersionLock &lock);
    void raiseNotice(const SessionNotice &notice);
    /**
     * Raises one notice naming every batch whose stock deduction, batch and
     * production record disagree; a store left unread (`read`) is skipped. Then
     * announces `productionStoresRead`.
     */
    void checkBatchCommitAgreement(const BatchCommitStoresRead &read);
    /** The notice of `checkBatchCommitAgreement`; nothing when every batch agrees. */
    void raiseBatchCommitNotice(const QList<BatchCommitDisagreement> &disagreements);
    /** Tries a write in the data folder and keeps its outcome in `dataFolderProblem`; true when it failed. */
    bool checkDataFolderWritable();
    /** Every data file of the table that lives in the data folder, the folder lock left out. */
    QStringList ownDataFilePaths() const;
    /**
     * Compares the loaded stock with its ledger; where they disagree, the ledger gets
     * an entry that ends at the stock, and a notice names each item with both amounts.
     */
    void checkStockAgainstLedger();
    /**
     * Reads the user's reference-profile store before the library does: a
     * damaged one is restored from its copies or moved aside, and the user told.
     */
    void checkReferenceProfileStore();
    void rebuildInventoryRows();
    void emptyCharacterCache();
    /** Brings the derived rows and the character cache up to an edit of row `index` with `changeFlags`. */
    void followIngredientEdit(int index, quint32 changeFlags);
    /** Hands the learning file to the writer now when start-up taught the recognizer something. */
    void saveLearningLearnedWhileLoading();
    void loadSettingsStage();
    /** What one read of "batches.json" and "production_log.json" gave, on whichever thread it ran. */
    struct ProductionStoresRead;
    /** `onDemand`: a reader waits for it on the GUI thread (logged, so a start that reads them early shows). */
    static void readProductionStores(ProductionStoresRead &read, bool onDemand);
    /** Makes `read` the two stores (GUI thread); notices are raised after the caller returned. */
    void adoptProductionStores(ProductionStoresRead read) const;
    /** The lists a commit took are back (`storeBatchCommit`): the maxima note what it appended. */
    void notePutBack();
    void seedShowcaseStock();
    /**
     * Makes `catalog` the effective catalog, moving every inventory item and
     * recipe line to its ingredient's position in it (by id; an item without id
     * by the id its old position had), then announces the changed stores.
     */
    void replaceCatalogRelinked(const IngredientCatalog &catalog);
    QString catalogFilePath() const;
    QStringList catalogIds() const;

    PersistenceManager *m_persistence = nullptr;
    IngredientUserMetaController *m_userMetaController = nullptr;
    QString m_dataDirectory;
    QString m_classifiedCatalogPath;
    QString m_languageBeforeLoad;

    IngredientCatalog m_catalog;
    IngredientIntelligenceMap m_intelligence;
    /** Publishes `m_intelligence` as the analysis's snapshot unless one with records is published. */
    void shareIntelligenceWithAnalysis() const;
    IngredientUserMetaStore m_userMeta;
    IngredientUsageTracker m_usageTracker;
    bool m_catalogFileProtected = false;

    AppSettings m_settings;
    QString m_interfaceLanguage;
    bool m_englishNames = false;
    QList<RecipeFamily> m_myRecipes;
    QList<RecipeFamily> m_labRecipes;
    QList<InventoryItem> m_inventoryItems;
    InventoryService m_inventory;
    SupplierPriceIntelligence m_supplierPrices;
    enum class ProductionStoresState { NotRead, Reading, Loaded };
    // Mutable: the stores are filled the first time a const reader asks for them.
    mutable ProductionStoresState m_productionStoresState = ProductionStoresState::NotRead;
    mutable QList<BatchRecord> m_batchHistory;
    mutable bool m_batchHistoryWritesBlocked = false;
    mutable QList<ProductionRecord> m_productionRecords;
    mutable ProductionIdMaxima m_productionIdMaxima;
    /** The lengths of the lists a commit took (`takeProductionStores`), whose appends it notes; -1 otherwise. */
    qsizetype m_takenHistorySize = -1;
    qsizetype m_takenRecordsSize = -1;
    QList<InventoryIngredientRow> m_inventoryRows;
    std::unique_ptr<RecipeCharacterCache> m_characterCache;

    quint64 m_catalogRevision = 0;
    quint64 m_inventoryRevision = 0;
    quint64 m_inventoryRowsRevision = 0;
    /** `inventoryRowsFingerprint` and the rows revision it was taken at, none until asked. */
    mutable quint64 m_inventoryRowsFingerprint = 0;
    mutable std::optional<quint64> m_fingerprintedRowsRevision;
    quint64 m_categoryMapRevision = 0;

    QSet<ClosingStore> m_unwritten;
    QStringList m_closingSaveFailures;
    quint64 m_learningRevisionSeen = 0;
    QList<LoadStage> m_completedStages;
    QList<SessionNotice> m_loadNotices;
    bool m_loaded = false;
    QString m_dataFolderProblem;
    FolderWriteProbe m_folderWriteProbe = probeFolderWrite;
    /** The start-up check added a ledger entry, to be saved when loading ends. */
    bool m_ledgerMendedAtStart = false;
};
