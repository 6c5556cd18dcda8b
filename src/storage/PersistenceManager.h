#pragma once

#include "core/production/ProductionRecord.h"
#include "platform/DataFileRecovery.h"
#include "platform/DebounceTimer.h"
#include "platform/OperationStatus.h"
#include "platform/StreamedContent.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryWorkspaceHost.h"
#include "storage/RecipeWorkspaceHost.h"
#include "storage/SerialFileWriter.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

struct AppSettings;
struct RecipeIngredientIndexRecoveryStats;

/** The journal's action word of a change the user confirmed (`PersistenceManager::writeConfirmedChange`). */
inline const QLatin1String kConfirmedChangeJournalAction("confirmed_change");

/** A data file whose newest content is not on disk because its last save failed. */
struct UnsavedDataFile
{
    /** Where the file should have been written. */
    QString path;
    /** Translated: what failed, with the path and the cause (see `explainFailedSave`). */
    QString message;
    /** False when nothing of it can be written elsewhere (a damaged file kept as it is). */
    bool canCopy = false;
};

/**
 * Reads the user's working data into its owner at start-up and writes it back,
 * debounced, while the user works. Owns no data: it reads from and writes to
 * a recipes host (both recipe workspaces), an inventory host (items, lot store,
 * supplier prices) and a settings record; the application session is all three.
 *
 * Each store has its own debounce timer (500 ms on `Clock::instance()`): a burst
 * of change signals gives one save 500 ms after the last one. A save takes a snapshot of the store
 * on the calling (GUI) thread — a copy of implicitly shared containers — and
 * serialises and writes it on one writer thread, in submission order, so a large
 * store never stalls the interface. Every file is written atomically; a failed
 * save is reported on the GUI thread through `saveFailed` (and, for "My
 * Recipes", also `recipesAutosaveFailed`) once the write has run. A workspace file that cannot be read is set aside
 * as ".corrupted", its newest rolling copy restored and the user told through
 * `recoveryReported`; it is never loaded as empty and then overwritten.
 *
 * Start-up order expected of the main window: `setSettings`, `loadSettings`;
 * once the tabs exist `connectInventorySignals`, `connectRecipeSignals`, then
 * `loadStartupData`. Call `flushPending` before the window closes and before
 * anything copies or replaces the data folder; the destructor flushes too.
 *
 * GUI thread only.
 */


class PersistenceManager : public QObject
{
    Q_OBJECT
public:
    /** Debounce delay of every store. */
    static constexpr std::chrono::milliseconds kAutosaveDelay{500};
    /**
     * Debounce delay of the recognizer's learning file: a catalog pass learns
     * hundreds of categories one by one, and they land in one write.
     */
    static constexpr std::chrono::milliseconds kLearningSaveDelay{2000};

    /** Creates the four idle timers; reads and writes nothing. */
    explicit PersistenceManager(QObject *parent = nullptr);
    /** Runs `flushPending`, so no debounced save is lost at exit. */
    ~PersistenceManager() override;

    /**
     * Uses `path` as the data folder instead of `AppDataPaths::dataDir()`; an
     * empty path returns to the default. For tests and portable set-ups.
     */
    void setDataDirectory(const QString &path);
    /** The data folder in use. */
    QString dataDirectory() const;

    /** Changes the debounce delay of every timer (tests use a short one). */
    void setAutosaveDelay(std::chrono::milliseconds delay);
    /** The debounce delay in use; 500 ms unless changed. */
    std::chrono::milliseconds autosaveDelay() const;

    /** Attaches the main window's settings record (not owned; may be null). */
    void setSettings(AppSettings *settings);

    /**
     * Attaches the recipes tab and connects its `recipesChanged` and
     * `labRecipesChanged` signals. `Tab` is a QObject implementing
     * `RecipeWorkspaceHost`; when it is destroyed the manager forgets it.
     */
    template<typename Tab>
    void connectRecipeSignals(Tab *tab)
    {
        static_assert(std::is_base_of_v<QObject, Tab> && std::is_base_of_v<RecipeWorkspaceHost, Tab>,
                      "the recipes tab must be a QObject implementing RecipeWorkspaceHost");
        attachRecipeHost(tab, tab);
        connect(tab, &Tab::recipesChanged, this, &PersistenceManager::handleRecipesChanged,
                Qt::UniqueConnection);
        connect(tab, &Tab::labRecipesChanged, this, &PersistenceManager::handleLabRecipesChanged,
                Qt::UniqueConnection);
    }

    /**
     * Attaches the inventory tab and connects `inventoryChanged` (debounced
     * inventory save), `supplierPriceStoreChanged` (immediate supplier price
     * save) and `settingsChanged` (debounced settings save).
     */
    template<typename Tab>
    void connectInventorySignals(Tab *tab)
    {
        static_assert(std::is_base_of_v<QObject, Tab>
                          && std::is_base_of_v<InventoryWorkspaceHost, Tab>,
                      "the inventory tab must be a QObject implementing InventoryWorkspaceHost");
        attachInventoryHost(tab, tab);
        connect(tab, &Tab::inventoryChanged, this, &PersistenceManager::handleInventoryChanged,
                Qt::UniqueConnection);
        connect(tab, &Tab::supplierPriceStoreChanged, this,
                &PersistenceManager::handleSupplierPriceStoreChanged, Qt::UniqueConnection);
        connect(tab, &Tab::settingsChanged, this,
                &PersistenceManager::handleInventorySettingsChanged, Qt::UniqueConnection);
    }

    /**
     * Attaches a recipes host without connecting signals; the caller forwards
     * changes to `handleRecipesChanged`/`handleLabRecipesChanged`. With
     * `lifetime` given, the host counts as detached once that object is gone.
     */
    void attachRecipeHost(RecipeWorkspaceHost *host, QObject *lifetime = nullptr);
    /** As `attachRecipeHost`, for the inventory tab. */
    void attachInventoryHost(InventoryWorkspaceHost *host, QObject *lifetime = nullptr);

    /**
     * Sets the loading flags of both recipe workspaces and of the inventory.
     * While set, their change signals start no save; setting them also drops
     * pending saves of them (filling the tabs at start-up must not write back
     * what was just read, nor write a store that is not read yet). Clearing
     * them writes the settings when a value of theirs did not read and was
     * named: the defaults used in its place.
     */
    void setLoading(bool loading);

    /**
     * How the loads of the lot file and of the recipe workspaces run their
     * reads: `runner(work)` runs `work`, which touches only the file, its
     * rolling copies and records of its own, to its end on any thread and
     * returns once it has; what the read gives reaches the hosts afterwards,
     * on this thread. Start-up behind the splash runs it on a worker while the
     * splash's loop turns. Empty (the default): on the calling thread.
     */
    using FileReadRunner = std::function<void(const std::function<void()> &work)>;
    void setFileReadRunner(FileReadRunner runner) { m_fileReadRunner = std::move(runner); }

    /**
     * Turns pending debounced saves into immediate ones, in this order: the
     * inventory file when pending, the lot file and the supplier price file
     * always, then "My Recipes", "Recipe Lab", the settings and the learning
     * file when pending;
     * then waits until every write, earlier ones included, has landed and its
     * failure (if any) has been reported.
     */
    void flushPending();
    /**
     * The same saves handed to the writer thread without waiting: a job queued
     * after this call runs once they have landed.
     */
    void submitPending();

    /**
     * Blocks until every submitted write has run and reports their failures.
     * The save functions below only submit; loaders wait by themselves.
     */
    void waitForPendingWrites();
    /** True while a submitted write has not been finished and reported. */
    bool hasWritesInFlight() const;
    /**
     * The writer thread's queue. Other writes that must keep their order with
     * the autosaves (and tests that hold the queue) submit here.
     */
    SerialFileWriter &writer() { return m_writer; }

    /** Writes the content a failed save holds to `path`; runs on the writer thread. */
    using CopyWriter = std::function<OperationStatus(const QString &path)>;
    /**
     * Queues `job`, a write of the data file at `path`, and keeps the file's
     * save state: a failure is reported through `saveFailed` and keeps the file
     * in `unsavedFiles` (with `copy`, which can write the same content
     * elsewhere) until a later write of it lands. `done`, when given, gets the
     * status afterwards.
     */
    void submitWrite(const QString &path, SerialFileWriter::Job job, CopyWriter copy,
                     SerialFileWriter::Done done = {});
    /** The data files whose last save failed, the most recent failure first. */
    QList<UnsavedDataFile> unsavedFiles() const;
    /** Whether `file` of this data folder is among `unsavedFiles`. */
    bool isUnsaved(DataFile file) const;
    /**
     * Writes what each unsaved file holds into `folder` (created when missing),
     * under the file's own name and without rolling copies, on the writer thread
     * behind every queued write, and waits. Fails, naming each file, when any
     * copy could not be written or a file had nothing to copy. The files stay
     * unsaved: their data folder still lacks them.
     */
    OperationStatus saveUnsavedCopiesTo(const QString &folder);

    /**
     * Runs the loaders in their fixed order with the recipe loading flags set:
     * inventory items, lots, supplier prices, "My Recipes", "Recipe Lab". The
     * flags are cleared at the end, so the workspace files are first written
     * after the user's first change.
     */
    void loadStartupData();

    /** True while any debounce timer is running. */
    bool hasPendingSaves() const;

    /**
     * Reads "settings.json" into the settings record, then lets the inventory tab
     * apply it. A damaged file is restored from its newest rolling copy or moved
     * aside (defaults kept) and reported through `recoveryReported`.
     */
    void loadSettings();
    /** Writes the settings record to "settings.json". */
    void saveSettings();
    /**
     * Writes "settings.json" on the writer thread, after every queued write,
     * waits for it and says whether it landed (the caller tells the user
     * "saved" only then).
     */
    OperationStatus saveSettingsNow();
    /**
     * Hands changes of the platform settings store (organisation "Quorvane",
     * application "QVN"; a null value removes its key) to the writer thread,
     * behind every queued write. A failed write is reported through `saveFailed`.
     */
    void writePlatformSettings(const QVariantMap &changes);

    /**
     * Drops every pending save and refuses all later ones for the rest of the
     * run: after a restore replaced the data files, nothing this run holds may
     * be written over them.
     */
    void sealWrites();
    bool writesSealed() const { return m_sealed; }
    /**
     * Holds on to the data folder as it is now: from here on every write (and
     * every job of the writer thread) first checks that the folder is still that
     * one, and one that finds it gone or replaced fails with "data_folder_gone"
     * (`dataFolderGoneStatus`) without writing or creating anything, so the change
     * stays in memory and is listed as unsaved. A folder not there yet is not held.
     */
    void pinDataFolder();
    /**
     * Makes the data folder when it is not there, as a first save does; once it is
     * held (`pinDataFolder`) nothing is made: a folder gone is not made anew.
     */
    void ensureDataFolder() const;

    /**
     * Hands "inventory_autosave.csv" to the inventory tab; a missing file changes
     * nothing. A damaged file (see `checkInventoryAutosaveCsv`) is not handed
     * over: it is restored from its newest rolling copy or moved aside, and
     * reported through `recoveryReported`.
     */
    void loadInventoryAutosave();
    /**
     * Writes the inventory tab's items to "inventory_autosave.csv", together
     * with the lot file (`saveStockAndLedger`): the ledger and the stock are
     * one change.
     */
    void saveInventoryAutosave();
    /**
     * Writes the stock ("inventory_autosave.csv") and the lot file with the
     * ledger ("inventory_lots.json") as one change through a journal (see
     * `writeStockAndLedger`); a file whose writes are blocked is left out and
     * reported (the stock file only when `stockChanged`: a ledger change alone
     * does not say the blocked stock had news). A start that finds the journal
     * of an interrupted change completes it first (`loadInventoryAutosave`)
     * and tells the user.
     */
    void saveStockAndLedger(bool stockChanged = true);

    /**
     * Reads "inventory_lots.json" into the inventory tab. A missing file gives an
     * empty lot store (the ledger is kept); an unreadable file changes nothing in
     * the tab and is restored from its newest rolling copy or kept aside as
     * ".corrupted" before any save may replace it. When it cannot even be kept
     * aside, saves of the lot file are refused and reported.
     */
    void loadInventoryLots();
    /**
     * Checks "recipes_workspace_layout.json" before the recipes tab reads it: a
     * damaged file is restored from a rolling copy or moved aside (its bytes
     * kept) and reported through `recoveryReported`, so the tab starts from a
     * sound file or from its defaults.
     */
    void checkRecipesWorkspaceLayout();
    /** Writes the tab's lot store and ledger, with the stock (`saveStockAndLedger`). */
    void saveInventoryLots();

    /**
     * Completes, rolls back or sets aside the journal of an interrupted change
     * (`replayChangeJournal`) and says which action it was through
     * `recoveryReported`. A restore names every data file, the settings among
     * them: call before any data file is read (`loadInventoryAutosave` calls it
     * too, for callers that load only the inventory). A restore that landed and
     * was never said (stopped before its box) is said too.
     */
    void replayStockJournal();
    /**
     * The user was told that the restore landed (its success box): the restore
     * marker says so, and the next start records the restore without a notice.
     * The one write after a restore sealed the writes; nothing else is written.
     */
    void noteRestoreAnnounced();

    /**
     * Starts an action that changes the stock and other files together (a batch
     * commit or delete): until `saveBatchCommit` or `releaseInventoryWrites`, saves of the
     * stock, the lot file and the production log are held back, so none of them
     * lands alone. Saves of the stock and the lot file stay held until the
     * change's write landed (`batchChangeWritten`): one whose journal failed is
     * then written whole by them.
     */
    void holdInventoryWrites();
    /** Ends a hold without its action: what was held back is written now (once no batch change is being written). */
    void releaseInventoryWrites();
    /** True while a batch commit holds the inventory writes, or one is still being written. */
    bool inventoryWritesHeld() const { return m_inventoryWritesHeld || m_batchChangesInFlight > 0; }
    /**
     * Why a batch commit could not be written whole now (writes sealed after a
     * restore, or the stock, lot or production-log file damaged and kept as it
     * is); empty when it can. Translated.
     */
    QString batchCommitRefusal() const;
    /** Which batch change a journaled write is: the journal's action and the start's notice follow it. */
    enum class BatchChange { Commit, Delete };
    /**
     * What a batch change writes besides the stock and the lots, asked for on
     * this thread each time the change is written: each returns the serialiser
     * of its store as it is at that moment.
     */
    struct BatchCommitStores
    {
        QString batchId;
        /** Takes the history's content as it is then, for the writer thread to write a batch at a time. */
        std::function<StreamedContent()> batches;
        /** The production log (a delete's too: the deleted batch's run is marked in it); none leaves it out. */
        std::function<StreamedContent()> productionLog;
        BatchChange change = BatchChange::Commit;
        /** "My Recipes" as the recipes host holds it joins the change (the lock of the produced version). */
        bool withMyRecipes = false;
    };
    /**
     * Writes a batch commit (or delete) as one journaled change (see
     * `writeJournaledChange`, action "batch_commit" or "batch_delete"): the
     * stock and the lot file with the ledger as the inventory host holds them
     * now, "batches.json", "production_log.json" when given and "My Recipes"
     * when asked for (unless its writes are blocked: its own save then says
     * so), each with its rolling copies. Ends the hold and hands the change to
     * the writer thread without waiting: the window's thread never waits for a
     * rewrite of a few years' log, and the journal keeps the change whole
     * whatever stops the program in between. Returns the names of the files
     * refused at once (writes sealed); `batchChangeWritten` says afterwards
     * which files could not be written (each also reported as a failed save). A
     * failed write keeps the journal, so the next start completes the change.
     * When no file of it landed (its journal could not be written: a full
     * disk), the change stays owed: the next save of the stock writes it whole
     * again, with the stores as they are then, instead of the stock and lots alone.
     */
    QStringList saveBatchCommit(const BatchCommitStores &stores);
    /**
     * Starts an action the user confirmed (an applied price, an imported or created
     * recipe, removed example stock): until `writeConfirmedChange` or
     * `releaseConfirmedChange`, the saves of the stock, the lot file, the supplier
     * prices and both recipe workspaces are noted instead of written or timed, so
     * nothing of the action lands alone.
     */
    void holdConfirmedChange();
    /**
     * Writes every store noted since `holdConfirmedChange`, and every store whose
     * debounced save is still waiting, as one change (`writeJournaledChange`,
     * action "confirmed_change" with `action`, translated, as its subject: the
     * start that completes it names it), each with its rolling copies, and waits.
     * A store whose writes are blocked (a damaged file kept as it is) refuses the
     * whole change; a write that fails puts back the files already written. Either
     * way nothing of the action is on disk, each of its files is reported unsaved
     * and the status says why. The caller says "done" only on success.
     */
    [[nodiscard]] OperationStatus writeConfirmedChange(const QString &action);
    /** Ends a hold without its write (the action was refused): what it noted is saved the ordinary way. */
    void releaseConfirmedChange();
    /**
     * Puts `file` into the confirmed change held now, written as what `content`
     * returns (called on the writer thread): a store this manager does not save
     * itself (the ingredients' marks) joins the action's one write. False, and
     * nothing kept, when no change is held; the caller then writes it itself.
     */
    bool joinConfirmedChange(DataFile file, std::function<QByteArray()> content);

    /**
     * Called on the writer thread after each step of a journaled change (see
     * `JournaledWriteOptions::afterStep`). For tests that stop the program there.
     */
    void setChangeStepHook(std::function<void(int step, const QString &what)> hook);

    /**
     * Hands "supplier_price_intelligence.json" (or nothing when missing) to the
     * inventory tab. Content that is not a JSON document is not handed over: the
     * file is restored from its newest rolling copy or kept aside as
     * ".corrupted" first; when it cannot be kept aside, its saves are refused.
     */
    void loadSupplierPriceStore();
    /** Writes the tab's supplier price store. */
    void saveSupplierPriceStore();

    /**
     * Reads "recipes_autosave.json" into "My Recipes", repairing line identities
     * and telling the user about unmatched lines. A missing file gives an empty
     * workspace; an unreadable one is recovered from its newest rolling copy.
     */
    void loadRecipes();
    /**
     * Writes "My Recipes" with a rolling copy of the previous file (10 kept).
     * Lines whose identity had to be repaired are handed back to the tab.
     */
    void saveRecipes();

    /** As `loadRecipes` for "recipe_lab_autosave.json"; no unmatched-line notice. */
    void loadLabRecipes();
    /** As `saveRecipes` for "Recipe Lab". */
    void saveLabRecipes();

    /**
     * Writes the recognizer's learned categories (`IngredientRecognizer::learningFileContent`)
     * to its learning file on the writer thread. A learning aid, not user data:
     * a failed write is logged, not reported to the user.
     */
    void saveLearningFile();

public slots:
    /**
     * Replaces `records` with "production_log.json". A damaged file is restored
     * from its newest rolling copy or set aside, and `recoveryReported` tells the
     * user; a missing file leaves an empty list.
     */
    void loadProductionLog(QList<ProductionRecord> &records);
    /**
     * Takes over the outcome of a read of "production_log.json" made elsewhere
     * (`loadProductionLogFile` on a worker): while a damaged log could not be set
     * aside its writes stay refused. The caller shows the notice.
     */
    void noteProductionLogRead(const DataFileRecoveryResult &result);
    /**
     * Takes over the outcome of a read of "batches.json" made elsewhere: one
     * over its read limit is refused in the words of the start's notice.
     */
    void noteBatchHistoryRead(const DataFileRecoveryResult &result);
    /**
     * True when the data file at `path` was over its read limit at its last read:
     * it was not read, its store holds nothing of it, and it is not written.
     */
    bool notReadTooLarge(const QString &path) const { return m_notReadTooLarge.contains(path); }
    /**
     * True when the data file at `path` was found damaged at its last read and
     * put back from an older copy or moved aside (at this start or at one that
     * ended before its notice): what its store holds is older than the file was.
     */
    bool recoveredFromDamage(const QString &path) const { return m_recoveredFromDamage.contains(path); }
    /**
     * Writes `records` to "production_log.json" with a rolling copy. Refused and
     * reported while a damaged log could not be set aside.
     */
    void saveProductionLog(const QList<ProductionRecord> &records);

    /** Restarts the "My Recipes" timer unless the workspace is loading. */
    void handleRecipesChanged();
    /** Restarts the "Recipe Lab" timer unless the lab is loading. */
    void handleLabRecipesChanged();
    /** Restarts the inventory timer unless the inventory is loading. */
    void handleInventoryChanged();
    /** Saves the supplier price store at once. */
    void handleSupplierPriceStoreChanged();
    /** Restarts the settings timer. */
    void handleInventorySettingsChanged();
    /** Restarts the learning-file timer (`kLearningSaveDelay`); the file is written when it runs out. */
    void handleLearningChanged();

signals:
    /** Writing "recipes_autosave.json" failed (also reported through `saveFailed`). */
    void recipesAutosaveFailed();
    /**
     * A save of the file at `path` failed; `message` is the translated reason:
     * what failed, with the path, and what the user can do.
     */
    void saveFailed(const QString &path, const QString &message);
    /** `unsavedFiles` changed: a save failed, or a file that had failed was saved. */
    void unsavedFilesChanged();
    /** A save of the file at `path` was written (reported on the thread that owns this manager). */
    void saveLanded(const QString &path);
    /**
     * The write of the batch change `batchId` (a commit, or a delete when `deletion`)
     * that `saveBatchCommit` handed over has ended; `failedFiles` names the files it
     * could not write, empty when the whole change landed.
     */
    void batchChangeWritten(const QString &batchId, bool deletion, const QStringList &failedFiles);
    /**
     * A damaged data file was dealt with: restored from its newest rolling copy,
     * or moved aside because no usable copy existed. Translated texts for a
     * warning box. `noticeFile` is the data file the notice is about (empty for
     * a notice that keeps no pending marker): whoever shows the notice calls
     * `acknowledgeDataFileNotice` with it once the user saw it, so a start that
     * ends before that shows it again next time.
     */
    void recoveryReported(const QString &title, const QString &message, const QString &noticeFile);

private:
    enum class Workspace { MyRecipes, RecipeLab };

    RecipeWorkspaceHost *recipesHost() const;
    InventoryWorkspaceHost *inventoryHost() const;
    QString dataFile(const QString &name) const;
    /** The path of `file` in the data folder, under its name in the data-file table. */
    QString dataFile(DataFile file) const;

    void loadWorkspace(Workspace workspace);
    void loadExistingWorkspace(Workspace workspace, const QString &path);
    /** Runs `work` through the file read runner, or here when there is none. */
    void runFileRead(const std::function<void()> &work) const;
    void saveWorkspace(Workspace workspace);
    /** The serialiser of "My Recipes" as the host holds it now, lines repaired as a save does; runs anywhere. */
    std::function<QByteArray()> myRecipesContent() const;
    /** Waits until the writer is idle, the writes that delivered outcomes handed over included. */
    void waitUntilWritten();
    /**
     * `saveBatchCommit`; `announce` says the outcome through `batchChangeWritten`,
     * which a commit still owed and written again by a stock save does not: its
     * failure was said when it was made, and its files stay among the unsaved.
     */
    QStringList writeBatchChange(const BatchCommitStores &stores, bool announce);
    void finishWorkspaceSave(Workspace workspace, const QString &path, const QList<RecipeFamily> &snapshot,
                             const QList<RecipeFamily> &repaired, int familyCount, int rewritten,
                             const OperationStatus &status);
    /** Writes what `content` returns (called on the writer thread) to `path`. */
    void writeInBackground(const QString &path, std::function<QByteArray()> content,
                           int rollingCopies = 0);
    void reportSaveFailure(const QString &path, const QString &message, CopyWriter copy = {});
    /**
     * Says that a save of `path` was refused as its file must not be written:
     * damaged (`damagedText`), or not read as it is over its read limit. A store
     * not read that still holds nothing (`storeEmpty`) has nothing unsaved: then
     * nothing is said.
     */
    void reportRefusedSave(const QString &path, const QString &damagedText, bool storeEmpty);
    /** What a refused save of `path` says when the file was not read as it is over its limit. */
    QString notReadTooLargeText(const QString &path) const;
    /**
     * Why a change that would write `path`, left unread at start as it is over
     * its read limit, was refused: the start's own words for the file and its
     * limit, that nothing is saved over it, and what brings the saves back.
     */
    QString notReadTooLargeRefusal(const QString &path) const;
    /** Keeps whether `path` was left unread at this read as it is over its limit. */
    void noteReadOutcome(const QString &path, const DataFileRecoveryResult &result);
    /** Ends the unsaved state of `path` after a write of it landed. */
    void noteSaved(const QString &path);
    /** The writer-thread job that writes `settings` to `path` and then feeds the language mirror. */
    SerialFileWriter::Job settingsJob(const QString &path, const AppSettings &settings) const;
    /** Reports a failed write with its cause and path (see `explainFailedSave`). */
    void reportWriteFailure(const QString &path, const OperationStatus &status, CopyWriter copy = {});
    /** `noteSaved` or `reportWriteFailure`, as `status` says. */
    void noteWriteResult(const QString &path, const OperationStatus &status, CopyWriter copy);
    /** Notes `file` as changed by the confirmed action held now. */
    void noteConfirmedStore(DataFile file);
    /** Emits `recoveryReported` when the recovery needs a notice; its shower clears the pending marker. */
    /** Says a restore whose marker was never announced, then marks it announced (`replayStockJournal`). */
    void announceLandedRestore();
    void reportRecovery(const QString &path, const DataFileRecoveryResult &recovery);
    /**
     * True (and logged) when a write of `path` must be refused because it would
     * put an empty store over a file with content while that store was never
     * read: a save that ran before its load would wipe the user's data.
     */
    bool refusesUnloadedEmptyWrite(const QString &path, bool loaded, const std::function<bool()> &storeEmpty) const;

    RecipeWorkspaceHost *m_recipesHost = nullptr;
    QPointer<QObject> m_recipesLifetime;
    bool m_recipesHostGuarded = false;
    InventoryWorkspaceHost *m_inventoryHost = nullptr;
    QPointer<QObject> m_inventoryLifetime;
    bool m_inventoryHostGuarded = false;
    AppSettings *m_settings = nullptr;

    DebounceTimer m_inventoryTimer;
    DebounceTimer m_recipesTimer;
    DebounceTimer m_labRecipesTimer;
    DebounceTimer m_settingsTimer;
    DebounceTimer m_learningTimer;
    bool m_recipesLoading = false;
    bool m_labRecipesLoading = false;
    bool m_inventoryLoading = false;
    // Set once each inventory store was read (or found absent). Until then its
    // memory is not the user's data, so an empty one is never written over a file.
    bool m_stockLoaded = false;
    bool m_lotsLoaded = false;
    bool m_supplierPricesLoaded = false;
    // Set when a damaged workspace file could be neither restored nor set aside:
    // writing would destroy the only copy, so saves of it are refused and reported.
    bool m_recipesWriteBlocked = false;
    bool m_labRecipesWriteBlocked = false;
    bool m_productionLogWriteBlocked = false;
    bool m_settingsWriteBlocked = false;
    /** The data files left unread at their last read, being over their read limits, with the read's words. */
    QHash<QString, QString> m_notReadTooLarge;
    QSet<QString> m_recoveredFromDamage;
    /** Settings values that did not read and were named: their defaults are written once loading ends. */
    bool m_settingsDefaultsOwed = false;
    bool m_sealed = false;
    bool m_inventoryWriteBlocked = false;
    bool m_inventoryLotsWriteBlocked = false;
    bool m_supplierPricesWriteBlocked = false;
    // A batch commit is in progress: its stock, lots and records are written together by it.
    bool m_inventoryWritesHeld = false;
    // Batch changes handed to the writer whose outcome has not come back yet.
    int m_batchChangesInFlight = 0;
    bool m_heldInventorySave = false;
    std::function<void(int, const QString &)> m_changeStepHook;
    // An action the user confirmed is in progress: the stores it changed are written together by it.
    bool m_confirmedHold = false;
    QList<DataFile> m_confirmedStores;
    // What a store that joined the held change writes (`joinConfirmedChange`).
    QMap<DataFile, std::function<QByteArray()>> m_confirmedContents;
    // A batch commit none of whose files landed: written whole by the next stock save.
    std::optional<BatchCommitStores> m_owedBatchCommit;

    struct Unsaved
    {
        QString message;
        CopyWriter copy;
        quint64 order = 0;
    };
    QHash<QString, Unsaved> m_unsaved;
    quint64 m_failureCount = 0;

    QString m_dataDirectory;
    /** The folder `pinDataFolder` holds; empty until then. */
    QString m_pinnedDataDirectory;
    FileReadRunner m_fileReadRunner;
    // Last member: destroyed first, so its worker finishes before the rest goes.
    SerialFileWriter m_writer;
};
