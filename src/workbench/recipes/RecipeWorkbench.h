#pragma once

#include "advisor/BackgroundAdviceServices.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/RecipeVersionSnapshot.h"
#include "inventory/RecipeIngredientResolution.h"
#include "platform/OperationStatus.h"
#include "storage/RecipesWorkspaceLayoutState.h"
#include "workbench/recipes/figures/DryLineTotal.h"
#include "workbench/recipes/figures/RecipeBatchTotals.h"
#include "workbench/recipes/display/RecipeDisplayState.h"
#include "workbench/recipes/display/RecipeEditRefresh.h"
#include "workbench/recipes/inventory/IngredientUsageSource.h"
#include "workbench/recipes/improvements/InsightsApplyTarget.h"
#include "workbench/recipes/editor/RecipeEditor.h"
#include "workbench/recipes/display/RecipeRefreshContext.h"
#include "workbench/recipes/families/RecipeSnapshots.h"
#include "workbench/recipes/RecipeVersionFields.h"
#include "workbench/recipes/RecipeWorkbenchCounters.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"
#include "workbench/recipes/display/RecipesRefreshFlags.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppSession;
class DebounceTimer;
class QTimer;
class RecipeCalculationStamps;
class RecipeCharacterSource;
class RecipeFigures;
class RecipeImprovements;
class RecipeInventoryLink;
class RecipeKnowledgeContext;
class RecipeLabGuidedHost;
struct TypedAmount;
template<typename T>
class QFutureWatcher;

/**
 * The recipe workbench: what the recipes tab shows, computed without widgets.
 *
 * It reads the settings it was built over and the inventory rows of its
 * session, holds the other inputs of the analysis (catalog, knowledge
 * generation), builds the
 * analysis request from them and a recipe, runs the display pipeline
 * (analysis, moisture, hydration, confidence, diagnosis rows, warnings,
 * advice, quick report, buoyancy) into one `RecipeDisplayState` and emits it.
 * Edits are coalesced: requests that need the analysis wait `kRefreshDelayMs`
 * after the last one (a `DebounceTimer`, so tests move a `ManualClock` instead
 * of waiting) and are then announced with `refreshDue`.
 *
 * What is open and every command that changes a recipe belong to the
 * `RecipeEditor` it holds; a refresh reads the editor's pick and revision.
 *
 * The analysis cache of the analysis service is the only cache; the workbench
 * keeps just the last state, which a refresh with unchanged recipe, settings,
 * inputs and context hands out again without any work.
 *
 * The binding and solubility/hardness advice are too slow for a refresh: a
 * refresh that builds advice with those rules pending starts them as
 * background jobs for the state it produced. A finished job that still belongs
 * to the kept state (same recipe, job generation and snapshot generation) is
 * merged into a new state, announced with `adviceMerged`. GUI thread only,
 * except `handleSnapshotPublished`.
 */
class RecipeWorkbench : public QObject
{
    Q_OBJECT
public:
    /** How long analysis requests wait for the next one, in milliseconds. */
    static constexpr int kRefreshDelayMs = 150;

    /**
     * A workbench over `session` (not owned, never null, must outlive the
     * workbench): the session's settings as they are at each call, its recipe
     * families, catalog, inventory rows as they are now and ingredient knowledge.
     */
    explicit RecipeWorkbench(AppSession *session, QObject *parent = nullptr);
    /** Cancels the running advice jobs and waits for them, so no worker outlives the inputs it copied. */
    ~RecipeWorkbench() override;

    // ---------------------------------------------------------------------
    // Inputs

    /**
     * The session that owns the recipes and the catalog (not owned, may be
     * null). The workbench follows its stock, catalog, ingredient edits,
     * settings and recipe lists from then on (`stockFollowed`, `catalogNamesChanged`,
     * `showcaseSettingFollowed`, `recipesFollowed`).
     */
    void setSession(AppSession *session);
    /** The session is still reading its stores: nothing is analysed until its last load step. */
    bool sessionLoading() const;
    /**
     * Takes the session's catalog as it is now (`setCatalog`), after the session
     * changed its catalog or stock; false, and nothing changed, without a session.
     * The rows need no taking: they are read from the session at each call.
     */
    bool readSessionInventory();
    AppSession *session() const { return m_session; }
    /**
     * The session's settings as they are now (the defaults without a session). The
     * next refresh, launch or finished job after a change cancels the advice jobs.
     */
    const AppSettings &settings() const;
    /** The catalog the analysis reads (not owned, may be null); another one cancels the advice jobs. */
    void setCatalog(const QList<Ingredient> *catalog);
    const QList<Ingredient> *catalog() const { return m_catalog; }
    /**
     * The inventory rows the analysis, the costs and the editor read: the
     * session's as they are now (none without a session). Valid until the
     * session rebuilds them.
     */
    const QList<InventoryIngredientRow> &inventoryRows() const;
    /**
     * The lookup of the inventory rows, built again when the session's rows
     * revision moved on; it memoises lines that found no row, so even const
     * readers write to it.
     */
    InventoryRowLookup &inventoryLookup() const;
    /**
     * The inventory row that stands for `line` (id, catalog index or name; see
     * `resolveRecipeIngredient`), or null. Valid until the rows change.
     */
    const InventoryIngredientRow *inventoryRowForLine(const RecipeLine &line) const;
    /** The row named `name` exactly, else by its normalised name; null for a blank name. */
    const InventoryIngredientRow *inventoryRowByName(const QString &name) const;
    /** The row of catalog index `index` (a later duplicate wins); null when none. */
    const InventoryIngredientRow *inventoryRowByIndex(int index) const;
    /** The ingredient knowledge the hook-bait physics reads (not owned, may be null): the session's. */
    void setIngredientIntelligence(const IngredientIntelligenceMap *intelligence) { m_intelligence = intelligence; }
    const IngredientIntelligenceMap *ingredientIntelligence() const { return m_intelligence; }
    /**
     * The knowledge snapshot generation the content key names. A new one
     * makes the kept state stale; the analysis cache drops its own entries.
     */
    void setSnapshotGeneration(quint64 generation);
    quint64 snapshotGeneration() const { return m_snapshotGeneration; }
    /** The session's catalog revision when the catalog is the session's, else 0 (fingerprinted per call). */
    quint64 catalogRevision() const;
    /**
     * Makes the catalog lookups of display code hash hits for as long as it lives
     * (the catalog's preparation, see PreparedCatalogScope); null without a catalog.
     */
    std::unique_ptr<PreparedCatalogScope> catalogLookupScope() const;
    /** The session's language, which the analysis and diagnosis texts and names are written in; an empty code without a session. */
    DisplayLanguage displayLanguage() const;

    // ---------------------------------------------------------------------
    // The editor

    /** What is open and the commands that change a recipe; the refresh reads its pick and revision. */
    RecipeEditor &editor() { return m_editor; }
    const RecipeEditor &editor() const { return m_editor; }
    /** The editor's pick (`RecipeEditor::selection`). */
    RecipeWorkspaceSelection &selection() { return m_editor.selection(); }
    const RecipeWorkspaceSelection &selection() const { return m_editor.selection(); }
    /** The editor's revision (`RecipeEditor::revision`). */
    quint64 revision() const { return m_editor.revision(); }

    /**
     * How the recipes stand on the stock: the fingerprint, the cost snapshots
     * and the calculation states, over the session's stock once there is one.
     */
    RecipeInventoryLink &inventoryLink() { return *m_inventoryLink; }
    const RecipeInventoryLink &inventoryLink() const { return *m_inventoryLink; }
    /**
     * The editor's line commands with their stamps behind them: a line edit is
     * not done until the versions it touched carry costs and a calculation time
     * for their new lines. Every edit of the lines goes through these.
     */
    RecipeCalculationStamps &stamps() { return *m_stamps; }
    /** The shown recipe's character, its profile cache and the catalog names it is told with. */
    RecipeCharacterSource &characterSource() { return *m_characterSource; }
    /**
     * The character of the recipe the editor shows (the picked version, else the active
     * one, of the picked family), keyed by the family's runtime id, else its name; lanes
     * and evidence with `includeDetails`. The description of no recipe without a shown
     * version; empty when an edit overtook it (`RecipeCharacterSource::describe`).
     */
    std::optional<RecipeCharacterDescription> describeShownCharacter(bool includeDetails);
    /** The knowledge view of the shown recipe that the knowledge panel reads. */
    RecipeKnowledgeContext &knowledgeContext() { return *m_knowledgeContext; }
    /** What the guided builder reads and how its recipes join the Recipe Lab; it makes each opening's builder. */
    RecipeLabGuidedHost &guidedHost() { return *m_guidedHost; }
    /**
     * The analysis's improvement suggestions taken into the shown recipe: plan, preview,
     * apply, the one undo record and why a suggestion was made.
     */
    RecipeImprovements &improvements() { return *m_improvements; }
    const RecipeImprovements &improvements() const { return *m_improvements; }

    // ---------------------------------------------------------------------
    // The editor's edits of the shown version (RecipeWorkbenchEdits.cpp)
    //
    // Each is the editor's command with its stamps behind it, announced as the
    // command announces. An accepted one then emits `versionChanged` once for the
    // shown version, with `editRefresh` saying how soon the display follows; a
    // refused one changes nothing and emits nothing.

    /**
     * The number `typed` into line `line`'s Amount cell (`RecipeCalculationStamps::typeAmount`);
     * when stored, the display follows ("ingredient_amount"), and a changed amount of a line
     * with an ingredient id counts as a use of it in the shown workspace.
     */
    TypedAmount typeAmount(int line, double typed, bool percentMode);
    /**
     * Appends `line` (`RecipeCalculationStamps::addLine`); the editor loads the version again,
     * and the line's ingredient id, when it has one, counts as a use for `source`.
     */
    OperationStatus addLine(const RecipeLine &line, IngredientUsageSource source);
    /** Removes line `line` (`RecipeCalculationStamps::removeLine`); the editor loads the version again. */
    OperationStatus removeLine(int line);
    /** The eggs per kilogram (`RecipeCalculationStamps::setEggsPerKg`), "egg_settings". */
    OperationStatus setEggsPerKg(double eggsPerKg);
    /** The egg source (`RecipeEditor::setEggSource`), "egg_mode". */
    OperationStatus setEggSource(EggSourceMode mode, bool explicitSelection);
    /** The extra water in ml per kilogram (`RecipeEditor::setExtraWater`), "extra_water". */
    OperationStatus setExtraWater(double mlPerKg);
    /**
     * Extra water so that the working liquid is `targetPercent` of the dry lines' grams
     * (never below 0 ml), "hydration_target". Refused without a word without a shown
     * recipe or dry lines.
     */
    OperationStatus setTargetHydration(double targetPercent);
    /**
     * Adds the water the egg powder still misses (`EggSourceEditorState::remainingWaterMl`)
     * to the water planned; the display follows at once. Refused without a word when
     * nothing is missing.
     */
    OperationStatus addRemainingWater();
    /** Fresh eggs and egg powder together as the chosen egg source (`RecipeEditor::confirmMixedEggSource`). */
    OperationStatus confirmMixedEggSource();
    /**
     * The fresh eggs straight to 0 per kilogram, the egg source as it is (no source is
     * inferred from the count), stamped: the egg cost goes with them.
     */
    OperationStatus setFreshEggsToZero();
    /**
     * A whole dough for the shown version (an ingredient impact result: its lines, eggs and
     * extra water), stamped; the table, the version texts, the egg card and the display
     * follow at once.
     */
    OperationStatus setShownDough(const QList<RecipeLine> &lines, double eggsPerKg, double extraWaterMlPerKg);
    /**
     * The batch weight the user chose (`setBatchWeight`): the table's amounts and the batch
     * totals follow at once ("batch_weight"), then the workspace is announced, since the
     * snapshots other views read carry the batch. The recipe and its revision stay.
     */
    void changeBatchWeight(double kilograms);

    // ---------------------------------------------------------------------
    // The life cycle's changes of the picked family (RecipeWorkbenchEdits.cpp)
    //
    // Each is told as `versionChanged` when it changed the family, like the edits above.

    /**
     * Locks or unlocks the active version (`RecipeEditor::setVersionLocked`); a change is told
     * with `Lock` at the active version's address.
     */
    OperationStatus setActiveVersionLocked(bool locked);
    /**
     * Names the picked family and its shown version `name` (`RecipeEditor::renameRecipe`),
     * told with `Name` at the shown version's address; a blank name is refused.
     */
    OperationStatus renameShownRecipe(const QString &name);
    /**
     * Removes version `index` of the picked family (`RecipeWorkspaceSelection::removeVersion`);
     * the version that takes the pick is rebased on the stock and stored quietly. Told with
     * `Removed` at the removed version's address. False, and nothing told, for no family,
     * an index out of range or the family's only version.
     */
    bool removePickedVersion(int index);
    /**
     * Removes family `familyIndex` of the shown workspace (`RecipeWorkspaceSelection::removeFamily`:
     * the pick goes to the family that takes its place, or the new last one), told with
     * `Removed` at the family's address, the version index -1. False, and nothing told, for
     * an index out of range.
     */
    bool removeFamily(int familyIndex);
    /**
     * Carries version `sourceIndex` of the picked family on as its new, active, shown version
     * (`carryVersionOn`, noted `note`), told with `Added` and `Shown` at the new version's
     * address. Its index; -1, and nothing told, when the address points nowhere.
     */
    int carryPickedVersionOn(int sourceIndex, const QString &note);

    // ---------------------------------------------------------------------
    // The changes other views make, by version address (RecipeWorkbenchInsights.cpp)

    /** Where a result for the `recipeIndex`-th recipe of the insights list would go (`RecipeSnapshots::insightsAddress`). */
    InsightsApplyTarget insightsApplyTarget(int recipeIndex) const;
    /**
     * Sets the goal of the version at `address`. A locked version, or none
     * there, is refused without a word; the goal it has already changes nothing.
     * A stored goal is announced by its list and with `versionChanged` (`Goal`).
     */
    OperationStatus setGoalProfileAt(const RecipeVersionAddress &address, const QString &goalProfileId);
    /**
     * Sets the reference profile choice of the version at `address`; a locked
     * one is refused with the reason. A stored choice is announced by its list
     * and with `versionChanged` (`Profile`); the caller confirms its write.
     */
    OperationStatus setReferenceProfileSelectionAt(const RecipeVersionAddress &address,
                                                   const ReferenceProfileSelection &selection);
    /**
     * Puts `optimized`'s lines, eggs and extra water, and the goal it was made for, into
     * the "My Recipes" version at `address`, stamped; into a new version carried on from
     * it when `asNewVersion` or when it is locked (a record of what was made). The change
     * is one confirmed write named `action`; its ingredients count as used and the version
     * that took it is announced with `versionChanged` (`Shown`, with what it took, and `Added`
     * for a new version). The undoable improvement goes.
     */
    InsightsApplyOutcome applyOptimizedRecipeAt(const RecipeVersionAddress &address, const Recipe &optimized,
                                                bool asNewVersion, const QString &action);
    /**
     * `ingredientIds` (trimmed, blanks left out) went into a recipe: they join My
     * Ingredients in the session's preferences, with a use unless acquired;
     * then `ingredientsUsed`. Nothing when no id is left.
     */
    void recordIngredientUses(const QStringList &ingredientIds, IngredientUsageSource source);

    // ---------------------------------------------------------------------
    // The analysis request

    /**
     * The analysis request for the display: the egg liquid of the settings,
     * the catalog and its revision, binding deferred; during start-up the
     * post-score stages are skipped, else the advice is left to its own stage.
     */
    InsightConfig buildAnalysisRequest(const RecipeRefreshContext &context) const;
    /** The request of the improvement advice: the display request with the post-score stages and both deferrals. */
    InsightConfig buildAdviceRequest(const RecipeRefreshContext &context) const;
    /**
     * The content key of an analysis of `recipe`: line kinds, identities and
     * grams (line order, case and blanks do not matter), eggs, egg liquid,
     * water, bait-type text, mass accounting, the knowledge generation and
     * whether a catalog is set.
     */
    QString analysisCacheKey(const Recipe &recipe) const;

    // ---------------------------------------------------------------------
    // Figures and analyses outside a refresh

    /** Nutrition, drying, workability, costs and the egg system the editor asks for over the inputs set here. */
    RecipeFigures &figures() { return *m_figures; }
    const RecipeFigures &figures() const { return *m_figures; }

    // ---------------------------------------------------------------------
    // Files and announcements of the recipes tab (RecipeWorkbenchFiles.cpp)

    /**
     * Writes what an action the user confirmed changed in the recipe workspaces
     * (an imported, created or restored recipe or version, an applied result),
     * with every save still waiting, as one change now
     * (`AppSession::writeConfirmedChange`, `action` naming it); the tab says "done"
     * only on success. Without a session there is nothing to write.
     */
    [[nodiscard]] OperationStatus writeConfirmedChange(const QString &action);
    /**
     * Makes `addition` (it adds a recipe to a workspace and returns the ingredient
     * ids its lines use), counts one use of each (`recordIngredientUses`, `source`)
     * and writes both as one change the user confirmed, `action`: the recipe and
     * its ingredients' marks and usage counts land together or not at all. The
     * status says why when not; the tab says "done" only on success.
     */
    [[nodiscard]] OperationStatus writeWithIngredientUses(const QString &action, IngredientUsageSource source,
                                                          const std::function<QStringList()> &addition);
    /**
     * Carries the version at `source` on as a new, editable, current version of its family
     * (`RecipeWorkspaceSelection::appendVersionCopy`, noted `note`), and ends the advice jobs of
     * the version shown before. Its index, -1 when the address points nowhere. Not yet written
     * as a confirmed change: the caller does that once the copy is complete.
     */
    int carryVersionOn(const RecipeVersionAddress &source, const QString &note);
    /** The note of a version created from version `versionNumber`, as the version file stores it. */
    static QString createdFromNote(int versionNumber);
    /**
     * The recipes tab's workspace layout: both profiles and their change
     * marks. Read once with `loadWorkspaceLayout`; the tab edits the active
     * profile and marks it with `noteWorkspaceLayoutChanged`, or saves at once
     * with `saveWorkspaceLayout`.
     */
    RecipesWorkspaceLayoutState &workspaceLayout() { return m_workspaceLayout; }
    const RecipesWorkspaceLayoutState &workspaceLayout() const { return m_workspaceLayout; }
    /** Reads the layout file of the data folder (see `RecipesWorkspaceLayoutState::load`). */
    RecipesWorkspaceLayoutLoadResult loadWorkspaceLayout();
    /**
     * Hands the marked profiles to the session's writer thread (written at once
     * without a session); false when the hand-over failed, the marks then stay.
     */
    bool saveWorkspaceLayout();
    /** How long after the last layout change it is written: a drag of the splitter is one write. */
    static constexpr int kLayoutWriteDelayMs = 400;
    /**
     * The user changed the layout of `profile`: it is marked and written
     * `kLayoutWriteDelayMs` after the last such change (the timer
     * "recipesLayoutSaveTimer"), by `saveWorkspaceLayout` or by `flushPending`.
     */
    void noteWorkspaceLayoutChanged(RecipesWorkspaceLayoutState::Profile profile);
    /**
     * What waits on a timer is done now (the window closes): the pending display
     * refresh is announced, then a layout change waiting for its write is written.
     */
    void flushPending();
    /**
     * Tells the session that `workspace` changed after quiet stores (a refresh
     * of costs or stamps that counts as a change), so that it is saved.
     */
    void announceChanged(RecipeWorkspace workspace);

    // ---------------------------------------------------------------------
    // Refresh

    /**
     * Brings the display state up to date for `recipe` (null: the empty
     * state) and returns it. `flags` choose the analysis stages; stages not
     * asked for keep what the last state held for the same revision. When the
     * recipe content, settings, inputs and `context` are those of the kept
     * state and it holds every asked stage, the kept state is returned as it
     * is and nothing runs. A new state is also announced with `displayStateChanged`.
     * A new state of another revision, or one whose advice was rebuilt, ends
     * the running advice jobs; the rebuilt advice starts the jobs it leaves
     * pending (not during start-up, nor without a catalog).
     */
    RecipeDisplayState refresh(const Recipe *recipe, RecipesRefreshFlags flags, const QString &reason,
                               const RecipeRefreshContext &context);
    /**
     * The warnings and findings of `recipe` with its analysis `insight`; the
     * inventory and lock facts come from `context`. Counted in `warningsBuildCount`.
     */
    RecipeWarningList buildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                    const RecipeRefreshContext &context);
    /**
     * The last state built (the empty state before the first refresh). The
     * reference lives until the next call that changes the state; keep a copy
     * across such a call.
     */
    const RecipeDisplayState &displayState() const { return m_state; }
    /**
     * The analysis of the kept state while it is current: null without a
     * recipe, and after `forgetDisplayState` or `clearDisplayState` until the
     * next refresh. Valid as long as the kept state is.
     */
    const RecipeCompositionInsight *currentAnalysis() const;
    /** The content key of `currentAnalysis`; empty while there is none. */
    QString currentAnalysisKey() const;
    /** Forgets the kept state, so the next refresh builds a new one (an input it does not name changed). */
    void forgetDisplayState();
    /**
     * Makes the empty state the kept one without announcing it: another
     * recipe or version is being loaded, and nothing of the leaving one
     * (warnings, advice, quick report) may carry over to it.
     */
    void clearDisplayState();
    /**
     * Builds the warnings of `recipe` with `insight` (as `buildWarnings`) and
     * makes them the kept state's. The state then no longer counts as holding
     * its warning stages, so the next refresh that asks for them builds them
     * again for its own recipe. Returns the new kept state.
     */
    RecipeDisplayState rebuildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                       const RecipeRefreshContext &context);

    /**
     * Requests a refresh. Requests that need the analysis wait `kRefreshDelayMs`
     * after the last one, so typing costs one analysis; a batch-only request
     * is due at once unless analysis work is already pending, which it then joins.
     */
    void scheduleRefresh(RecipesRefreshFlags flags, const QString &reason);
    /** Announces what is pending now (reason "flush" when none was given). */
    void flushPendingRefresh();
    /** Drops the pending request without announcing it. */
    void dropPendingRefresh();
    /** Flags waiting for the timer or the next flush. */
    RecipesRefreshFlags pendingFlags() const { return m_pendingFlags; }
    /** The reason of the last pending request; empty when none is pending or none was given. */
    QString pendingReason() const { return m_pendingReason; }
    /** The coalescing timer runs. */
    bool refreshTimerActive() const;

    // ---------------------------------------------------------------------
    // Background advice jobs (RecipeWorkbenchAdvice.cpp)

    using BindingAdviceWorker = std::function<BindingAdviceAsyncResult(BindingAdviceRequest)>;
    using SolHardAdviceWorker = std::function<SolHardAdviceAsyncResult(SolHardAdviceRequest)>;
    /** The bodies the pool threads run (the advisor's workers by default); tests hand in their own. */
    void setBindingAdviceWorker(BindingAdviceWorker worker);
    void setSolHardAdviceWorker(SolHardAdviceWorker worker);
    /**
     * Starts the binding job for `recipe` and its analysis `insight` with the
     * advice request `config`, on the global thread pool. A job still running
     * is cancelled and its result never reported. Nothing without a catalog.
     * The request takes the shared snapshot's generation after warming it, and
     * the workbench follows that generation.
     */
    void launchBindingAdvice(const Recipe &recipe, const RecipeCompositionInsight &insight,
                             const InsightConfig &config);
    /** The same for the solubility/hardness job. */
    void launchSolHardAdvice(const Recipe &recipe, const RecipeCompositionInsight &insight,
                             const InsightConfig &config);
    /** Raises the running job's cancel flag; never waits. A finished cancelled job is not merged. */
    void cancelBindingAdviceJob();
    void cancelSolHardAdviceJob();
    /** Cancels both jobs and moves their generations on, so a result already on its way is dropped. */
    void invalidateAdviceJobs();
    /** The generations a job's result must carry to be merged. */
    quint64 bindingAdviceGeneration() const { return m_bindingGeneration; }
    quint64 solHardAdviceGeneration() const { return m_solHardGeneration; }
    /**
     * A new shared analysis snapshot `generation` was published: the kept
     * state is forgotten, both jobs end, and the kept advice loses the rules
     * and pending marks the jobs would have evaluated; then
     * `sharedAnalysisInvalidated` is emitted. From another thread the call is
     * queued to the workbench's thread; on its own thread it acts at once.
     */
    void handleSnapshotPublished(quint64 generation);
    /**
     * Takes the shared snapshot's current generation and makes
     * `handleSnapshotPublished` its publish listener until the workbench is
     * destroyed: what the owner of the recipes tab's workbench does once.
     */
    void followSharedSnapshot();

    // ---------------------------------------------------------------------
    // The batch and the recipe snapshots (RecipeWorkbenchSnapshots.cpp)
    //
    // The snapshots themselves are `RecipeSnapshots`, which the window makes
    // over the session; the editor's own lists follow the same rules.

    /**
     * The batch weight in kilograms, which the editor's amounts, the batch
     * figures and the snapshots are scaled to: the factor becomes the weight
     * over the base weight (1 while the base is not positive).
     */
    void setBatchWeight(double batchWeightKg);
    /** The weight the recipe's grams per kilogram are written for, in kilograms. */
    double baseBatchWeightKg() const { return m_baseBatchWeightKg; }
    double batchWeightKg() const { return m_batchWeightKg; }
    /** The batch weight over the base weight. */
    double batchScaleFactor() const { return m_batchScaleFactor; }
    /** The factor a batch of `batchWeightKg` would have: over the base weight, 1 while the base is not positive. */
    double scaleFactorFor(double batchWeightKg) const;
    /**
     * The batch figures of `recipe` at the batch weight: `dryMass` and
     * `nonDryMass` are its grams per kilogram, `eggLiquidMl` its egg liquid per
     * kilogram; the lines are priced and dried with the inventory rows and the
     * catalog, the money and the drying follow the settings set here.
     */
    RecipeBatchTotals batchTotals(const Recipe &recipe, double dryMass, double nonDryMass, double eggLiquidMl) const;
    /** The batch weight and its scale factor, which the batch snapshots carry. */
    RecipeSnapshotBatch snapshotBatch() const { return {m_batchWeightKg, m_batchScaleFactor}; }
    /**
     * The recipe snapshots over the session's families with the settings, the
     * inventory rows and the batch set here (every list empty without a session).
     * Valid while the workbench and its inputs are unchanged.
     */
    RecipeSnapshots snapshots() const;
    /** A family one of whose active versions carries the exact showcase note (`isShowcaseFamily`). */
    static bool familyIsBuiltInShowcase(const RecipeFamily &family);
    /**
     * The name `version` is shown under: a built-in showcase's (`builtInShowcaseText`) in the
     * interface language, any other as stored. The stored name stays.
     */
    static QString shownName(const RecipeVersion &version);
    /**
     * The notes `version` shows: a built-in showcase version's in the interface language (notes an
     * earlier release installed that no longer hold read as today's, `currentShowcaseNotes`), any
     * other as stored.
     */
    static QString shownNotes(const RecipeVersion &version);
    /**
     * Appends the built-in showcases "My Recipes" lacks, quietly (`AppSession::addShowcaseFamilies`):
     * the settings show them again. False without a session or when none was missing.
     */
    bool addShowcaseFamilies();
    /** Whether `family` takes part in the snapshots and the My Recipes list: showcases only while shown. */
    bool familyInSnapshots(const RecipeFamily &family) const;
    /** The lists as they are now count as following the showcase setting as it is now (they were just shown). */
    void takeShowcaseSetting() { m_showcaseSettingTaken = settings().showPrebuiltRecipes; }

    // ---------------------------------------------------------------------
    // Counters (diagnostics, the refresh traces and tests)

    /** What the refreshes did since the workbench was made; the tab reads whether the last one was reused. */
    const RecipeWorkbenchCounters &counters() const { return m_counters; }

    /**
     * How soon the display follows the change `versionChanged` is announcing now: an edit of
     * the shown version's own pace; outside an edit's announcement, and for any change the
     * editor's edits above did not make, the default (`RecipeEditRefresh`).
     */
    const RecipeEditRefresh &editRefresh() const { return m_editRefresh; }

signals:
    /** A refresh or a merged advice job built `state`; the kept state handed out again is not announced. */
    void displayStateChanged(const RecipeDisplayState &state);
    /** A finished advice job was merged into `state`, now the kept state (also sent as `displayStateChanged`). */
    void adviceMerged(const RecipeDisplayState &state);
    /**
     * The merges that arrived together are all in `state`, still the kept state: sent once,
     * after the events waiting when the first of them came, so the panes draw both jobs of a
     * refresh once. Not sent when a refresh replaced the merged state meanwhile.
     */
    void adviceMergesSettled(const RecipeDisplayState &state);
    /** A new shared snapshot made every analysis of the old one stale (see `handleSnapshotPublished`). */
    void sharedAnalysisInvalidated(quint64 generation);
    /** Coalesced requests are due: the owner runs them (batch totals and `refresh`). */
    void refreshDue(RecipesRefreshFlags flags, const QString &reason);
    /**
     * The session's stock, catalog or settings changed (or an ingredient edit
     * that reaches the rows) and the catalog was taken again; `anotherCatalog`
     * when its revision moved on. The rows, prices and profiles the recipes
     * are shown with are stale.
     */
    void stockFollowed(bool anotherCatalog);
    /** `recordIngredientUses` counted `ingredientIds` (trimmed) for `source`. */
    void ingredientsUsed(const QStringList &ingredientIds, IngredientUsageSource source);
    /**
     * The version at `address` changed in `fields`, stored and announced by its list: sent
     * once for every change a command of this workbench makes, whichever view asked for it
     * (an edit of the shown version, with the address the editor shows, after its stamps;
     * a change another view made by address; a batch commit's lock, `Lock` at "My Recipes"
     * family's address with the version index -1, and with `Shown` at its current version
     * when it is the family picked there, whose pick went to that version), never for a
     * refusal. The views that show
     * versions decide from `fields` what they draw again; an edit of the shown version
     * says how soon through `editRefresh`.
     */
    void versionChanged(const RecipeVersionAddress &address, RecipeVersionFields fields);
    /** The session's last start-up step has run: its stores are filled and its rows built, the refreshes may run. */
    void sessionLoaded();
    /** An ingredient was renamed: the rows and the shown version's lines carry the new name, nothing else changed. */
    void catalogNamesChanged();
    /**
     * Another hand than this workbench's commands changed the session's families of
     * `workspace` (a save's repaired lines, a catalog restore, a list read again): the kept
     * state is forgotten. Sent on the next turn of the event loop, once per list; not for a
     * produced version's lock (`versionChanged` with `Lock`), nor while the session loads.
     */
    void recipesFollowed(RecipeWorkspace workspace);
    /**
     * The showcase setting was switched (switched on: the missing showcases
     * were added, stamped and announced). Switching off removes nothing: the
     * lists hide them.
     */
    void showcaseSettingFollowed();

private:
    // An applied or undone improvement is an edit of the shown version like the editor's.
    friend class RecipeImprovements;

    /** `status`, after `announceEdit` of `fields` at `refresh`'s pace when it went through. */
    OperationStatus applied(OperationStatus status, const RecipeEditRefresh &refresh, RecipeVersionFields fields);
    /** Sends `versionChanged` of the shown version with `fields`, `editRefresh` being `refresh` meanwhile. */
    void announceEdit(RecipeVersionFields fields, const RecipeEditRefresh &refresh);
    /** Takes the session's catalog again and announces it with `stockFollowed`. */
    void followSessionStock();
    /** The stock's texts follow the settings; a switched showcase setting is followed too. */
    void followSessionSettings();
    /** Switched on, the missing showcases are added, stamped and announced; then `showcaseSettingFollowed`. */
    void followShowcaseSetting();
    /** An ingredient edit that changes the rows is a stock change; a rename only changes names. */
    void followIngredientEdit(int index, quint32 changeFlags);
    /** The shown version's lines of catalog row `catalogIndex`'s ingredient take its name, quietly. */
    void renameShownLines(int catalogIndex);
    /** The session announced `workspace`'s families: unless this workbench stored them, `recipesFollowed` is due. */
    void followSessionRecipes(RecipeWorkspace workspace);
    /** Sends the `recipesFollowed` that are due. */
    void announceRecipesFollowed();
    bool keptStateAnswers(const QString &key, RecipesRefreshFlags flags, const RecipeRefreshContext &context) const;
    /**
     * The session locked a produced version of family `familyIndex`: the pick follows it, and
     * the lock is told (RecipeWorkbenchSnapshots.cpp).
     */
    void followProducedVersionLock(int familyIndex);
    void onRefreshTimeout();
    /** Cancels the advice jobs when the settings differ from those the workbench last saw. */
    void followSettingsChange();
    /** The session's rows revision (0 without a session), which the kept state and the lookup are for. */
    quint64 rowsRevision() const;
    void launchPendingAdvice(const RecipeRefreshContext &context);
    /** The jobs' warm-up, run again only for another catalog, revision or shared snapshot. */
    void warmAdviceDependencies(quint64 catalogRevision);
    void onBindingAdviceFinished();
    void onSolHardAdviceFinished();
    /** Announces a merge, and queues `adviceMergesSettled` unless it is queued already. */
    void announceMerge();
    void onSnapshotPublished(quint64 generation);
    /** The kept state's recipe and the generations still name the job `result` ran for. */
    template<typename Result>
    bool resultBelongsToState(const Result &result, quint64 jobGeneration) const;
    /** The shown version of the picked family as the analysis reads it (usage fields included); none without one. */
    std::optional<Recipe> shownRecipe() const;
    /** Makes a copy of the kept state changed by `change` the kept state. */
    void replaceKeptState(const std::function<void(RecipeDisplayData &)> &change);

    AppSession *m_session = nullptr;
    QMetaObject::Connection m_producedLockConnection;
    RecipeEditor m_editor;
    std::unique_ptr<RecipeFigures> m_figures;
    std::unique_ptr<RecipeImprovements> m_improvements;
    std::unique_ptr<RecipeInventoryLink> m_inventoryLink;
    std::unique_ptr<RecipeCalculationStamps> m_stamps;
    std::unique_ptr<RecipeCharacterSource> m_characterSource;
    RecipeKnowledgeContext *m_knowledgeContext = nullptr;
    RecipeLabGuidedHost *m_guidedHost = nullptr;
    RecipesWorkspaceLayoutState m_workspaceLayout;
    /** Runs from a layout change to its write (`noteWorkspaceLayoutChanged`). */
    QTimer *m_layoutWriteTimer = nullptr;
    /** The settings as the last refresh, launch or finished job saw them. */
    AppSettings m_seenSettings;
    const QList<Ingredient> *m_catalog = nullptr;
    const IngredientIntelligenceMap *m_intelligence = nullptr;
    /** Memoises failed lines, so the const readers update it too. */
    mutable InventoryRowLookup m_inventoryLookup;
    /** The session's rows revision the lookup was built for; the lookup is built again when it moves on. */
    mutable std::optional<quint64> m_lookupRowsRevision;
    quint64 m_snapshotGeneration = 0;
    /** The state of the last merge while `adviceMergesSettled` is queued; empty otherwise. */
    RecipeDisplayState m_lastMergedState;
    bool m_mergesSettledQueued = false;
    /** The session's catalog revision when its catalog was last taken. */
    quint64 m_catalogRevisionTaken = 0;
    /** The settings as the rows and lists last followed them. */
    AppSettings m_settingsFollowed;
    /** The showcase setting the lists last followed. */
    bool m_showcaseSettingTaken = true;
    /** Changes of the session's lists by another hand, waiting for `announceRecipesFollowed`. */
    bool m_myRecipesToFollow = false;
    bool m_labRecipesToFollow = false;
    bool m_recipesFollowQueued = false;
    double m_baseBatchWeightKg = 1.0;
    double m_batchWeightKg = 1.0;
    double m_batchScaleFactor = 1.0;

    RecipeDisplayState m_state;
    /** What the kept state was built from, besides its content key. */
    RecipeRefreshContext m_stateContext;
    AppSettings m_stateSettings;
    quint64 m_stateCatalogRevision = 0;
    quint64 m_stateInventoryRevision = 0;
    const void *m_stateCatalog = nullptr;
    bool m_stateValid = false;

    DebounceTimer *m_refreshTimer = nullptr;
    RecipesRefreshFlags m_pendingFlags;
    QString m_pendingReason;

    BindingAdviceWorker m_bindingWorker;
    SolHardAdviceWorker m_solHardWorker;
    QFutureWatcher<BindingAdviceAsyncResult> *m_bindingWatcher = nullptr;
    QFutureWatcher<SolHardAdviceAsyncResult> *m_solHardWatcher = nullptr;
    AdviceCancelFlag m_bindingCancelFlag;
    AdviceCancelFlag m_solHardCancelFlag;
    quint64 m_bindingGeneration = 0;
    quint64 m_solHardGeneration = 0;
    bool m_listensForPublishes = false;
    const void *m_warmedCatalog = nullptr;
    quint64 m_warmedCatalogRevision = 0;
    quint64 m_warmedSnapshotGeneration = 0;

    RecipeWorkbenchCounters m_counters;
    /** The pace of the edit whose `versionChanged` is being sent; the default otherwise. */
    RecipeEditRefresh m_editRefresh;
};
