#pragma once

#include "core/RecipeVersionSnapshot.h"
#include "core/production/BatchRecord.h"
#include "platform/OperationStatus.h"
#include "production/BatchCommitService.h"
#include "production/BatchHistoryView.h"
#include "production/BatchPlanning.h"
#include "production/ProductionService.h"

#include <QList>
#include <QFuture>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class AppSession;
class RecipeListsFollower;
class BatchInventory;
class RecipeWorkbench;
struct RecipeFamily;
struct RecipeVersion;

/** A committed batch as the batches tab shows it read-only: tables, totals and chart. */
struct CommittedBatchView
{
    QList<BatchPlanning::PlanIngredientRow> ingredientRows;
    QList<QPair<QString, QString>> costRows;
    /** Cost per ingredient name in first-seen order; a repeated name keeps its last cost. */
    QList<QPair<QString, double>> costShare;
    QString totalCostText;
    /** False when a line was committed without a price: the total is not known. */
    bool costComplete = true;
    QString dryMixText;
    QString liquidPhaseText;
    QString freshEggsText;
    /** Where the egg figures come from (the tooltip of the eggs); empty when none were recorded. */
    QString freshEggsSource;
    QString hydrationText;
    QString finishedBaitText;
    /**
     * The wet mix as recorded (0 when the record kept none) and the finished
     * mass: weighed, else the commit's estimate, 0 when the record has neither.
     */
    double wetMixKg = 0.0;
    double finishedKg = 0.0;
    bool finishedWeighed = false;
    /** Empty when the estimate has none. */
    QString shelfLifeRange;
    /** The size the batch was made at (dry mix, else wet mix); 0 when neither is known. */
    double batchKg = 0.0;
    /** The combo index of the batch's drying method; -1 when it names none. */
    int dryingIndex = -1;
};

/**
 * The batches tab's producer, without widgets: it reads the session (stock,
 * settings, catalog, batch history, production log, the "My Recipes"
 * versions through the recipe workbench it is given), computes what the tab shows (the plan of a version at
 * a size, the history rows, a committed batch) and takes the tab's commands
 * (commit, delete, exports), each checked before it reaches the session.
 *
 * Nothing is read when it is built: the history and the log are read the first
 * time the tab or a command needs them. GUI thread only.
 */
class BatchesWorkbench : public QObject
{
    Q_OBJECT
public:
    /**
     * Works on `session` and `inventory` (neither owned; both outlive the
     * workbench). A committed batch and its production record name
     * `applicationVersion`, the version of the running program.
     */
    BatchesWorkbench(AppSession *session, BatchInventory *inventory, const QString &applicationVersion,
                     QObject *parent = nullptr);
    ~BatchesWorkbench() override;

    // ---------------------------------------------------------------------
    // The versions that can be planned

    /**
     * The recipe workbench over the same session (not owned, must outlive this one): the
     * "My Recipes" versions are read from the session as it stands, their snapshots at its
     * batch weight, and a version's inventory changes are judged and accepted by its rule and
     * its one inventory link, so what either tab accepts is the stock both see.
     * Until it is set no version can be planned.
     */
    void setRecipeWorkbench(RecipeWorkbench *recipes);
    bool hasRecipeSource() const { return m_recipes != nullptr; }
    /**
     * The stored names of the "My Recipes" rows the plan can be made of, one per family, in list
     * order (`RecipeSnapshots::batchNames`). Only the version planned is made a snapshot
     * (`snapshotAt`), when it is planned: a long collection has thousands of rows.
     */
    void setRecipeNames(const QStringList &names) { m_recipeNames = names; }
    const QStringList &recipeNames() const { return m_recipeNames; }
    /** What `followRecipes` reads: the "My Recipes" rows' names as the session holds them now. */
    using RecipeNamesReader = std::function<QStringList()>;
    /**
     * From now on the rows follow the session's recipe lists: once a change of them
     * settles (`RecipeListsFollower`), `read` is taken and sent as `recipesFollowed`, which
     * the view stores (`setRecipeNames`) as it keeps its pick. Called once.
     */
    void followRecipes(RecipeNamesReader read);
    /** A change of the lists still waiting is followed now (the window closes before it writes its state). */
    void flushRecipesFollow();
    /**
     * The recipe (its stored name) and version number the plan shows. The tab sets it at
     * every choice; the window keeps it across a restart and sets it back before the page
     * is first built, which then opens on it. Empty and -1 for none.
     */
    void setPlannedRecipe(const QString &name, int versionNumber);
    const QString &plannedRecipeName() const { return m_plannedRecipeName; }
    int plannedVersionNumber() const { return m_plannedVersionNumber; }
    /**
     * The batch history's filter: the text a row's recipe or lot must hold and the time
     * range. The tab sets it at every change and shows it when built; the window keeps
     * it across a restart as it keeps the plan.
     */
    void setHistoryFilter(const QString &text, BatchHistoryView::Range range);
    const QString &historyFilterText() const { return m_historyFilterText; }
    BatchHistoryView::Range historyRange() const { return m_historyRange; }
    /** The family of a row of the recipe list (`RecipeSnapshots::batchNames`); -1 without a source or for a row it does not know. */
    int familyIndexForRow(int row) const;
    /** 0 without a source or a family. */
    int versionCount(int familyIndex) const;
    /** The version the family has active; 0 without one, so the answer always addresses a version. */
    int activeVersionIndex(int familyIndex) const;
    /** "v2 —  Production" (shown beside the lock) / "v1 —  ✏ Draft"; empty out of range. */
    QString versionLabel(int familyIndex, int versionIndex) const;
    /** Whether the version is locked for production; false out of range. */
    bool versionLocked(int familyIndex, int versionIndex) const;
    /**
     * What the mark of version `versionIndex` of family `familyIndex` in the version list says
     * (the lock of a production version, the pencil of a draft), in a sentence; empty without
     * a recipe source.
     */
    QString versionMarkText(int familyIndex, int versionIndex) const;
    /** The version at `row` (family) and `versionIndex`; an empty snapshot when either is out of range. */
    RecipeVersionSnapshot snapshotAt(int row, int versionIndex) const;
    /** The version index of `versionNumber` in the family, else `fallback`. */
    int versionIndexOfNumber(int familyIndex, int versionNumber, int fallback) const;

    // ---------------------------------------------------------------------
    // The plan

    /** The plan of `snapshot` at `batchKg` dried by the method at `dryingIndex`, over the stock as it is. */
    BatchPlanning::PlanState plan(const RecipeVersionSnapshot &snapshot, double batchKg, int dryingIndex) const;
    /**
     * The production sheet of that plan for the bench: its size, each line's
     * amount and the lots the commit would draw for it, the totals. With
     * `committedHistoryIndex` in the history (the tab shows that batch), the
     * masses are the batch's: its recorded wet mix and its finished mass as the
     * tab shows it, weighed or the commit's estimate.
     */
    ProductionSheetContent productionSheet(const RecipeVersionSnapshot &snapshot, double batchKg, int dryingIndex,
                                           int committedHistoryIndex = -1) const;
    /** The shelf-life range of the planned snapshot; empty when the estimate has none. */
    QString shelfLifeRange(const RecipeVersionSnapshot &snapshot, int dryingIndex) const;
    /** The recipe check: empty when `snapshot` (at a row inside the list when `rowInside`) can be committed. */
    QString recipeProblem(bool rowInside, const RecipeVersionSnapshot &snapshot) const;
    /**
     * Whether the version stands on inventory prices that changed since it was priced: the
     * rule by which the recipes tab offers "Accept inventory changes"
     * (`inventoryChangesPendingAt`), so the refusal never points at a disabled button.
     * False without a source.
     */
    bool inventoryChangesPending(int familyIndex, int versionIndex) const;
    /** The price changes behind that answer, one line per item (old → new); empty when nothing is pending. */
    QStringList inventoryChanges(int familyIndex, int versionIndex) const;
    /** Whether those changes can be accepted in place: there is a source that reads the stock. */
    bool canAcceptInventoryChanges() const;
    /** Accepts them as the recipes tab's button does (`acceptInventoryChangesAt`); true when the version was stamped. */
    bool acceptInventoryChanges(int familyIndex, int versionIndex);

    // ---------------------------------------------------------------------
    // The history

    /** The committed batches, oldest first (the session's list, read on first use). */
    const QList<BatchRecord> &history() const;
    /** The history table, newest first, each batch with its finished mass as logged (the stores shared, not copied). */
    BatchHistoryView::Table historyTable() const;
    /** The cost share donut of `costShare` (none for an incomplete cost), money in the settings' currency. */
    BatchHistoryView::CostChart costChart(const QList<QPair<QString, double>> &costShare, bool costComplete) const;
    QString currency() const;
    /** The batch at `historyIndex` as the tab shows it read-only; nothing when the index is outside the history. */
    std::optional<CommittedBatchView> committedBatch(int historyIndex) const;
    /** The next lot id of today over the history. */
    QString nextLotId() const;
    /**
     * Whether the history holds a batch to export; refused ("no_history", with the message a
     * user is told) when no batch has been committed. Both exports below refuse so too.
     */
    OperationStatus historyExportable() const;
    /** The history, newest first, as CSV / workbook at `path`; refused when there is no batch. */
    OperationStatus exportHistoryCsv(const QString &path) const;
    OperationStatus exportHistoryWorkbook(const QString &path) const;

    // ---------------------------------------------------------------------
    // Commands

    /**
     * The commit of `snapshot` at `batchKg` as the tab confirms it: its lines
     * scaled to the batch and the plan's wet mass and yield, the entry and
     * the lot fields left to the caller. `plan` receives the plan it was
     * built from.
     */
    BatchCommitRequest commitForm(const RecipeVersionSnapshot &snapshot, double batchKg, int dryingIndex,
                                  BatchPlanning::PlanState *plan) const;
    /**
     * Why `form` cannot be committed, or success: no lines or lines and
     * amounts that do not pair up ("no_lines"), an ingredient without a
     * catalog row or an amount that is negative or not finite
     * ("invalid_line"), a size outside the batch range ("batch_size").
     */
    OperationStatus checkCommit(const BatchCommitRequest &form) const;
    /**
     * Commits `form` (its form values and entry) through the batch commit road,
     * with the session's settings, catalog, stock and clock; `prompts` answer the
     * road's questions. Refused input (see `checkCommit`) changes nothing and
     * comes back as `Refused` with its reason.
     */
    BatchCommitResult commitBatch(const BatchCommitRequest &form, const BatchCommitPrompts &prompts);
    /** Gives a committed batch's stock back and removes it from the history. */
    ProductionActionResult deleteBatch(const QString &batchId);

    /**
     * What a commit says of the produced version's lock, read from the family
     * at `familyIndex` as it is now: "v2 is now locked: production-approved."
     * after the commit locked it (`lockedByCommit`), "v1 is locked: …" for a
     * version locked before, "v3 stays editable: locked v2 keeps the same
     * recipe." for a version an earlier lock keeps; empty for a version it
     * does not find. After a lock by the commit it says which version is now
     * current ("v2 is now current."), and when that one holds other amounts
     * than the produced one, says so.
     */
    QString producedVersionLockText(int familyIndex, int versionIndex, bool lockedByCommit) const;

    /** What the window offers when a commit's lock made a version current that holds other amounts than it. */
    struct NewVersionOffer
    {
        QString title;
        QString question;
        QString impact;
        QString note;
        QString confirmLabel;
        QString cancelLabel;
    };
    /**
     * The offer of "Create New Version" from the produced version at
     * (`familyIndex`, `versionIndex`) when the family's current version is
     * another one whose eggs, water or amounts differ from it; none otherwise.
     */
    std::optional<NewVersionOffer> newVersionOfferAfterLock(int familyIndex, int versionIndex) const;
    /** The translated title of a refused commit, as the tab and the window show it. */
    static QString commitRefusedTitle();
    /** The smallest and the largest batch, in kilograms. */
    static constexpr double kMinBatchKg = kBatchKgMinimum;
    static constexpr double kMaxBatchKg = kBatchKgMaximum;

signals:
    /** The history or the production log changed: the rows and a shown batch may read differently. */
    void historyChanged();
    /**
     * A commit is about to append to the history and the log: a table that shares them lets
     * them go now, or the append copies every batch of years. `historyChanged` follows once
     * the commit has given them back.
     */
    void historyAboutToChange();
    /** The plan's recipe or version, or the history's filter, changed: what a restart opens on. */
    void viewStateChanged();
    /** The session's recipe lists changed and settled: `names` are the rows as they are now (`followRecipes`). */
    void recipesFollowed(const QStringList &names);

private:
    /** What the plan of `snapshot` is computed from: the session's stock and settings, the inventory's planned draw. */
    BatchPlanning::PlanRequest planRequest(const RecipeVersionSnapshot &snapshot, double batchKg, int dryingIndex) const;

    AppSession *m_session = nullptr;
    RecipeListsFollower *m_recipesFollower = nullptr;
    BatchInventory *m_inventory = nullptr;
    QString m_applicationVersion;
    /**
     * The weighed finished masses of the log `m_weighedFrom` (shared with the session's, never
     * a copy of its own): made again only when the session's log is another list, as a change
     * makes it, not at every refresh of the history (40,000 runs took 15 ms each time).
     */
    mutable QList<ProductionRecord> m_weighedFrom;
    mutable QHash<QString, double> m_weighedKg;
    /** The weighed masses of the log as it was read, made on a pool thread before the history is first shown. */
    struct WeighedMasses
    {
        QList<ProductionRecord> from;
        QHash<QString, double> kg;
    };
    mutable QFuture<WeighedMasses> m_weighedAhead;
    /**
     * While a commit appends to the log (`AppSession::productionStoresAboutToChange`): the
     * length of the log `m_weighedKg` was made from, whose copy was let go; -1 otherwise.
     */
    mutable qsizetype m_weighedAppendedFrom = -1;
    void prepareWeighedMasses();
    /** Whether `m_weighedKg` is of `log` as it is now. */
    bool weighedMadeFrom(const QList<ProductionRecord> &log) const;
    /** Takes the masses made on the pool thread when they are of `log` and the kept ones are not. */
    void adoptWeighedAhead(const QList<ProductionRecord> &log) const;
    /** After a commit's append: the masses of the runs it appended to `log` added to those kept. */
    void weighAppendedRuns(const QList<ProductionRecord> &log) const;
    /** Family `familyIndex` of "My Recipes"; null without a source or out of range. */
    const RecipeFamily *myFamily(int familyIndex) const;
    /** Version `versionIndex` of that family; null when either is out of range. */
    const RecipeVersion *myVersion(int familyIndex, int versionIndex) const;
    /** Its inventory link is the stock a version is judged and stamped against, as in the recipes tab. */
    RecipeWorkbench *m_recipes = nullptr;
    QStringList m_recipeNames;
    /** The active version of the listed recipe named `name` (any case), as the plan reads it; none when no row has it. */
    QList<RecipeVersionSnapshot> listedSnapshotNamed(const QString &name) const;
    QString m_plannedRecipeName;
    int m_plannedVersionNumber = -1;
    QString m_historyFilterText;
    BatchHistoryView::Range m_historyRange = BatchHistoryView::Range::AllTime;
};
