#pragma once

#include "advisor/BackgroundAdviceServices.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/results/InsightConfig.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/ReferenceProfileSelection.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "workbench/insights/InsightsDisplayState.h"
#include "workbench/insights/cards/InsightsKnowledgeCards.h"
#include "workbench/insights/optimization/InsightsOptimizerRun.h"
#include "optimizer/OptimizationResult.h"
#include "workbench/insights/profiles/InsightsProfileSelectors.h"
#include "workbench/insights/advice/InsightsCoach.h"
#include "reference/EffectiveReferenceProfile.h"
#include "reference/ReferenceProfilePanelState.h"
#include "reference/ReferenceProfileSet.h"

#include <QList>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class RecipeListsFollower;
struct InventoryRowLookup;

/** What the controlled ingredient analysis of the selected recipe is opened with. */
struct InsightsControlledLaunch
{
    bool valid = false;
    /** The selected recipe with its bait type settled, as every analysis of the view sees it. */
    Recipe recipe;
    InsightConfig config;
    RecipeCompositionInsight insight;
    /** The view's inventory rows (not owned). */
    const QList<InventoryIngredientRow> *rows = nullptr;
    /** The recipe's index in the list at opening; -1 for a lab recipe (never applied). */
    int recipeIndex = -1;
    /** Which recipe a confirmed apply belongs to (session id and fingerprint at opening). */
    InsightsOptimizerRunIdentity identity;
    bool labRecipe = false;
};

/** A recipe as the insights view reads it: its working copy and the kind it was settled to. */
struct InsightsWorkingRecipe
{
    Recipe recipe;
    BaitType kind = BaitType::Boilie;
};

/**
 * What the insights view shows, computed without widgets.
 *
 * It keeps the recipe list the main window pushed (a copy that is never
 * written back: changes leave through the signals, carrying the recipe's
 * index in that list), the selection by session id across pushes, and the
 * rules that decide whether a refresh runs now or waits: while the view is
 * hidden or start-up still hydrates, a list is only stored and the view
 * marked dirty; showing it runs one deferred refresh. A refresh settles the
 * selected recipe's bait type and usage purpose, runs one analysis and one
 * cheap advice pass through replaceable entries (tests count them) and emits
 * one `InsightsDisplayState`. GUI thread only.
 */
template<typename T>
class QFutureWatcher;
class AppSession;
class RecipeCharacterCache;

class InsightsWorkbench : public QObject
{
    Q_OBJECT
public:
    using Analyzer = std::function<RecipeCompositionInsight(const Recipe &, const QList<InventoryIngredientRow> &,
                                                            const InsightConfig &)>;
    using AdviceBuilder = std::function<RecipeImprovementAdvice(
        const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &, const InsightConfig &)>;

    /**
     * A workbench over `session` (not owned, must outlive the workbench), as the
     * window builds it: the catalog, inventory rows, their revisions, the language
     * and the egg settings are read from the session as each recipe list arrives,
     * never handed in. While the session still loads nothing is analysed; its
     * last load step ends that (`setStartupHydrationActive`).
     */
    explicit InsightsWorkbench(const AppSession *session, QObject *parent = nullptr);
    ~InsightsWorkbench() override;
    /** The session's profile cache the recipe views share. */
    RecipeCharacterCache *sharedCharacterCache() const;

    // ---------------------------------------------------------------------
    // Inputs pushed by the main window

    /** Replaces the list, keeps the selection, then refreshes at once or defers (see the class comment). */
    void setRecipes(const QList<Recipe> &recipes);
    const QList<Recipe> &recipes() const { return m_recipes; }
    /** What `followRecipes` reads: the recipes to list as the session holds them now. */
    using RecipesReader = std::function<QList<Recipe>()>;
    /**
     * From now on the list follows the session's recipe lists by itself: once a change of
     * them settles (`RecipeListsFollower`), `read` is taken as `setRecipes` and
     * `recipesFollowed` is sent. Called once.
     */
    void followRecipes(RecipesReader read);
    /** The follower of the session's lists; null before `followRecipes`. */
    const RecipeListsFollower *recipesFollower() const { return m_recipesFollower; }
    /** The catalog ingredients in stock (not owned, may be null: no refresh analyses without them). */
    void setInventoryRows(const QList<InventoryIngredientRow> *rows);
    const QList<InventoryIngredientRow> *inventoryRows() const { return m_inventoryRows; }
    /** What `useInventoryLookup` reads: the index of the session's stock rows, up to date with them. */
    using InventoryLookupReader = std::function<InventoryRowLookup &()>;
    /**
     * From now on, while the rows analysed are the session's, the recipe's cost resolves its lines
     * over the index `read` gives (the recipes' own, kept while those rows are the same) instead of
     * one made for every refresh.
     */
    void useInventoryLookup(InventoryLookupReader read) { m_inventoryLookup = std::move(read); }
    /** The effective catalog (not owned, may be null). Returns whether it changed. */
    bool setCatalog(const IngredientCatalog *catalog);
    const IngredientCatalog *catalog() const { return m_catalog; }
    /** Revisions of the catalog and the rows as their owner counts them (0: unversioned), and the language. */
    void setRevisions(quint64 catalogRevision, quint64 inventoryRevision);
    void setLanguage(const DisplayLanguage &language) { m_language = language; }
    /** The language the analyses, names and explanations are given in. */
    const DisplayLanguage &language() const { return m_language; }
    /**
     * The catalog's ingredient names in the language, by id, for the Recipe Character card:
     * kept while the catalog, its revision (not 0) and the language stay, made again otherwise.
     */
    CharacterIngredientNames characterIngredientNames() const;
    /** Cost of one egg in the recipe currency (the cost decomposition's egg term); negative stores 0. */
    void setEggCostPerUnit(double cost) { m_eggCostPerUnit = cost > 0.0 ? cost : 0.0; }
    double eggCostPerUnit() const { return m_eggCostPerUnit; }
    /** Millilitres per egg; 0 or less stores 55. */
    void setEggLiquidMl(double ml);
    double eggLiquidMl() const { return m_eggLiquidMl; }
    /** Mirrors the recipes tab's percent display; a change marks the view dirty and resets the baselines. */
    void setAmountDisplayMode(bool percent);
    bool percentAmountDisplay() const { return m_percentAmountDisplay; }
    /** Start-up still loads: nothing analyses; ending it marks the view dirty. */
    void setStartupHydrationActive(bool active);
    bool startupHydrationActive() const { return m_startupHydrationActive; }

    // ---------------------------------------------------------------------
    // View state

    /** The view was shown (runs the deferred refresh) or hidden (ends the advice jobs, marks dirty). */
    void setViewVisible(bool visible);
    bool viewVisible() const { return m_viewVisible; }
    bool dirty() const { return m_dirty; }
    /** Sets `dirty` and resets the score baselines. */
    void markDirty();
    /** When dirty: clears it and refreshes. Returns whether a refresh was asked for. */
    bool runDeferredUpdate();
    /** The selected index when it addresses a recipe, else -1. */
    int currentRecipeIndex() const;
    /** The user picked `index` in the selector: refreshes when it differs from the selection. */
    void selectRecipe(int index);
    /**
     * Selects the first recipe whose trimmed session id, or else trimmed name,
     * equals the trimmed `key`; false for a blank or unknown key. An already
     * selected recipe is not refreshed again.
     */
    bool selectRecipeByKey(const QString &key);
    /** The preservation target of the analyses (0 none … 3); a change resets the baselines and refreshes. */
    void setPreservationProfile(int profile);
    int preservationProfile() const { return m_preservationProfile; }

    /** The goal selector for the selected recipe (the plain list without one). */
    GoalSelectorModel goalSelector() const;
    /**
     * The user chose `item` for the selected recipe: its goal id goes into the
     * list's copy and out through `goalProfileIdChanged`, the baselines reset
     * and the view refreshes. Nothing without a selection. The choice outlives
     * new lists that still carry the goal the recipe had (its version could not
     * take it: a locked one), until a list brings the chosen goal or another one.
     */
    void chooseGoal(const GoalSelectorItem &item);
    /**
     * The feeding boilie the selected hook bait is compared with (empty: no
     * comparison); kept per hook-bait session id for the life of the view.
     * Refreshes unless a refresh is running.
     */
    void setHookbaitFeedSelection(const QString &feedSessionId);
    /** The user's choice to read the selected boilie as a wafter candidate, kept per session id; refreshes. */
    void setWafterCandidateOptIn(bool optIn);
    /** Feed analyses run for comparisons so far (tests). */
    int feedAnalysisCount() const { return m_feedAnalysisCount; }
    using AdvisorDumpWriter = std::function<void(const QByteArray &json)>;
    /**
     * Takes the wafter advisor's diagnostic dump (indented JSON) of each refresh
     * that advised a wafter candidate while "QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG"
     * is on; the session writes it. None by default: nothing is dumped.
     */
    void setAdvisorDumpWriter(AdvisorDumpWriter writer) { m_advisorDumpWriter = std::move(writer); }
    // ---------------------------------------------------------------------
    // Recipe Coach (InsightsWorkbenchCoach.cpp)

    const InsightsCoach &coach() const { return m_coach; }
    /**
     * "Main limitation: …" from the shown breakdown's objective notes, only while the
     * shown analysis is the optimizer run's recipe; empty otherwise.
     */
    QString runLimitationText() const;
    /**
     * The check after an apply: analyses the recipe now at `recipeIndex` afresh (caller
     * tag "Insights.OptimizePostApplyAudit") and logs its scores beside the optimizer's
     * delta. False (nothing analysed) for an index outside the list or without inventory.
     */
    bool logPostApplyAudit(const OptimizationResult &result, int recipeIndex, int goal);
    /**
     * The check just before an apply of `result` to the recipe at `recipeIndex`: logs the
     * optimizer's scores before and after. Only while "QVN_DEBUG_SCORE_AUDIT" is on it
     * also analyses that recipe, without the analysis cache (caller tag
     * "Insights.OptimizePreApplyAudit"), so the score audit's lines of the recipe as it
     * stands precede the apply; the analysis is not used otherwise. Returns whether it
     * analysed: never for an index outside the list or without inventory.
     */
    bool logPreApplyAudit(const OptimizationResult &result, int recipeIndex);

    /** Replaces how the coach builds its opportunities (tests). */
    void setCoachBuilder(InsightsCoach::Builder builder) { m_coach.setBuilder(std::move(builder)); }
    /** Re-ranks the shown opportunities for `goal`; nothing is analysed again. */
    void setCoachGoal(RecipeCoachGoal goal);
    void setCoachStatus(const QString &opportunityId, RecipeCoachStatus status);
    void restoreCoachRecommendation(const QString &opportunityId);
    /**
     * Analyses the selected recipe for the controlled ingredient analysis (caller tag
     * "Insights.ControlledImpact"); not valid without a selection or inventory rows.
     */
    InsightsControlledLaunch prepareControlledImpact();
    /** The current index of the recipe a launch was opened for, or -1 when it left the list or changed. */
    int controlledApplyTarget(const InsightsControlledLaunch &launch) const;

    /** Clears the selected recipe's reference profile (announced) and refreshes. */
    void clearReferenceProfile();
    /**
     * Stores `selection` in the selected recipe's copy, announces it through
     * `referenceProfileSelectionChanged` and refreshes. Nothing without a selection.
     */
    void applyReferenceProfileSelection(const ReferenceProfileSelection &selection);
    /** The active reference profiles the view works with (the library's, handed in by the tab). */
    void setReferenceProfiles(const QList<ReferenceProfile> &activeProfiles);
    const ReferenceProfileSet &referenceProfiles() const { return m_referenceProfiles; }
    /** The selected recipe's reference selection; empty without a selection. */
    ReferenceProfileSelection selectedReferenceSelection() const;
    /** The profiles the picker proposes for the selected recipe (by its effective bait type). */
    QList<ReferenceProfileSuggestion> referenceSuggestions() const;
    /** What the reference panel shows for the last refresh (no profile: the no-selection state). */
    ReferenceProfilePanelInput referencePanelInput() const;

    /**
     * The full refresh of the selected recipe. Ignored while one runs; only
     * marks dirty during start-up; with no selection or no inventory rows it
     * announces `emptyRefresh` and keeps the last state.
     */
    void updateInsights();
    /** The last state built. */
    InsightsDisplayState displayState() const { return m_state; }
    /** The analysis request of a refresh of `recipe` (bait-type code of the working copy). */
    InsightConfig buildAnalysisRequest(const Recipe &workingCopy, int baitTypeCode) const;
    /**
     * The working copy of recipe `index` and its kind as the cards read them:
     * the last state's when it shows `index` and is not dirty, else settled by the same rule
     * (`workingCopyForAnalysis`, of the recipe's kind). `index` must
     * address a recipe of the list.
     */
    InsightsWorkingRecipe workingRecipe(int index) const;

    /** Forgets the score-change and breakdown baselines (the analysis stays). */
    void resetScoreBaselines();
    /** The last Recipe Quality the breakdown card showed. */
    const InsightsQualityBaseline &qualityBaseline() const { return m_qualityBaseline; }
    /** Times `resetScoreBaselines` ran (tests). */
    int baselineResetCount() const { return m_baselineResetCount; }

    // ---------------------------------------------------------------------
    // Background advice jobs: their cancel flags and generations

    /** Raises the binding job's cancel flag when there is one; never waits. */
    void cancelBindingAdviceJob();
    void cancelSolHardAdviceJob();
    quint64 bindingAdviceGeneration() const { return m_bindingAdviceGeneration; }
    quint64 solHardAdviceGeneration() const { return m_solHardAdviceGeneration; }
    /** The flags handed to the running jobs (null when none ran). */
    const AdviceCancelFlag &bindingAdviceCancel() const { return m_bindingAdviceCancel; }
    const AdviceCancelFlag &solHardAdviceCancel() const { return m_solHardAdviceCancel; }
    /** Installs fresh flags for jobs about to start; returns them. */
    AdviceCancelFlag freshBindingAdviceCancel();
    AdviceCancelFlag freshSolHardAdviceCancel();
    using BindingAdviceWorker = std::function<BindingAdviceAsyncResult(BindingAdviceRequest)>;
    using SolHardAdviceWorker = std::function<SolHardAdviceAsyncResult(SolHardAdviceRequest)>;
    /** The bodies the pool threads run (the advisor's by default); tests hand in their own. */
    void setBindingAdviceWorker(BindingAdviceWorker worker);
    void setSolHardAdviceWorker(SolHardAdviceWorker worker);
    /**
     * Starts the binding job for `recipe`, its analysis and the job's request
     * `config` on the global thread pool (InsightsWorkbenchAdvice.cpp). The
     * previous job of the kind is told to stop and never reported. Nothing
     * without a non-empty catalog or stock rows.
     */
    void launchBindingAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                  const InsightConfig &config);
    /** The same for the solubility/hardness job. */
    void launchSolHardAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                  const InsightConfig &config);
    /** The analysis snapshot generation of the last job launched. */
    quint64 adviceSnapshotGeneration() const { return m_adviceSnapshotGeneration; }
    /** Jobs started so far, by kind. */
    int bindingJobsStarted() const { return m_bindingJobsStarted; }
    int solHardJobsStarted() const { return m_solHardJobsStarted; }

    // ---------------------------------------------------------------------
    // Optimizer run (InsightsWorkbenchOptimizer.cpp)

    using OptimizationPlanner = std::function<OptimizationResult(const InsightsOptimizerRequest &)>;
    /** The planner the pool thread runs (the optimizer's by default); tests finish runs when they choose. */
    void setOptimizationPlanner(OptimizationPlanner planner);
    /**
     * Starts a run on the selected recipe toward `optimizationProfile` and
     * `preservationProfile` on the global thread pool, unless the status says
     * why not. One run at a time; it cannot be cancelled.
     */
    OptimizerStartStatus startOptimizer(int optimizationProfile, int preservationProfile);
    bool optimizing() const { return m_optimizing; }
    /** The recipe the last run was started on. */
    const InsightsOptimizerRunIdentity &runIdentity() const { return m_runIdentity; }
    /**
     * The run's own corrections of a finished `result` before it is previewed:
     * the shelf-stable checks for a boilie (goal 5) with the shelf-life texts of
     * the run, and the score sync with the shown analysis when it is the run's
     * recipe; the result's recipe carries the goal the run was made for (none
     * changed for a run with only a preservation profile). Returns the shelf-life
     * texts before and after (empty without a sync).
     */
    QPair<QString, QString> prepareOptimizationResult(OptimizationResult &result) const;
    /**
     * After the user stocked a result's missing ingredients from the preview:
     * the missing list and the in-stock marks read the inventory again, and a
     * complete candidate that only the missing ingredients held back may now be
     * applied. Returns the names that are no longer missing.
     */
    QStringList restockMissingIngredients(OptimizationResult &result) const;
    /** The current index of that recipe in the list; -1 when it is gone or changed since the start. */
    int runRecipeIndex() const { return findRunRecipe(m_recipes, m_runIdentity); }

    // ---------------------------------------------------------------------
    // Seams and counters

    /** The analysis entry (the analysis service with its cache by default; the audits bypass the cache). */
    void setAnalyzer(Analyzer analyzer);
    /** The cheap advice entry (the improvement advisor by default). */
    void setAdviceBuilder(AdviceBuilder builder);
    int analysisCount() const { return m_analysisCount; }
    int adviceCount() const { return m_adviceCount; }
    /** Refreshes that analysed. */
    int refreshCount() const { return m_refreshCount; }

signals:
    /** The list changed: the selector shows `names` with `selectedIndex` (-1 when empty). */
    void recipeListChanged(const QStringList &names, int selectedIndex);
    /** `followRecipes` took the session's recipes as they are now (`setRecipes` has run). */
    void recipesFollowed();
    /** The selection moved without the user (a key lookup). */
    void selectionChanged(int index);
    /** A refresh analysed and built `state`. */
    void displayStateChanged(const InsightsDisplayState &state);
    /** A refresh found nothing to analyse (no selection or no inventory rows); the cards keep their content. */
    void emptyRefresh();
    /** The selected recipe's goal changed; `goalProfileId` is empty for none. */
    void goalProfileIdChanged(int recipeIndex, const QString &goalProfileId);
    /** A run ended: `result` is valid unless `failed` (the planner threw). */
    void optimizationFinished(const OptimizationResult &result, bool failed);
    /** A finished advice job was merged into `state` (now the last state); only the advice changed. */
    void adviceMerged(const InsightsDisplayState &state);
    /** The selected recipe's reference profile selection changed. */
    void referenceProfileSelectionChanged(int recipeIndex, const ReferenceProfileSelection &selection);
    /** The coach's opportunities or statuses changed (after a refresh, a goal or a status). */
    void coachChanged();

private:
    /** Takes the session's catalog, rows, revisions, language and egg settings as they are now. */
    void readSessionInputs();
    Recipe workingCopyOf(int index, int *baitTypeCode) const;
    void launchPendingAdvice(const Recipe &working, const InsightConfig &config);
    /** Shelf life in days (drying profile 1) the reference panel compares; none when not estimable. */
    std::optional<double> referenceShelfLifeDays(const Recipe &working, const InsightConfig &config);
    /** The breakdown change since the last refresh of the recipe `sessionId`; remembers this breakdown. */
    PerformanceBreakdownDelta nextBreakdownDrift(const QString &sessionId, const RecipeCompositionInsight &insight);
    /** The hook-bait presentation of `data` with the chosen feed's comparison (InsightsWorkbenchHookbait.cpp). */
    void buildHookbaitPresentation(InsightsDisplayData &data, const InsightConfig &config);
    /** The wafter-candidate reading of a boilie when the user opted in (InsightsWorkbenchHookbait.cpp). */
    void buildWafterCandidate(InsightsDisplayData &data, const InsightConfig &config);
    void onBindingAdviceFinished();
    void onSolHardAdviceFinished();
    void onOptimizationFinished();
    /** The selected recipe's session id and name, which a finished job must still name. */
    bool selectedRecipeIdentity(QString *sessionId, QString *name) const;
    void mergeAdvice(const std::function<void(RecipeImprovementAdvice &)> &merge);

    QList<Recipe> m_recipes;
    int m_selectedIndex = -1;
    ReferenceProfileSet m_referenceProfiles;
    InsightsCoach m_coach;
    const QList<InventoryIngredientRow> *m_inventoryRows = nullptr;
    InventoryLookupReader m_inventoryLookup;
    const AppSession *m_session = nullptr;
    RecipeListsFollower *m_recipesFollower = nullptr;
    const IngredientCatalog *m_catalog = nullptr;
    quint64 m_catalogRevision = 0;
    quint64 m_inventoryRevision = 0;
    DisplayLanguage m_language;
    mutable CharacterIngredientNames m_characterNames;
    mutable const IngredientCatalog *m_characterNamesCatalog = nullptr;
    mutable quint64 m_characterNamesRevision = 0;
    mutable DisplayLanguage m_characterNamesLanguage;
    double m_eggLiquidMl = 55.0;
    double m_eggCostPerUnit = 0.0;
    bool m_percentAmountDisplay = false;
    int m_preservationProfile = 0;

    bool m_updating = false;
    bool m_dirty = false;
    bool m_startupHydrationActive = false;
    bool m_viewVisible = false;
    int m_lastAnalyzedIndex = -1;

    InsightsDisplayState m_state;
    quint64 m_serial = 0;

    /** Hook-bait session id → chosen feeding boilie's session id; the last comparison and its key. */
    QHash<QString, QString> m_hookbaitFeedSessions;
    QString m_signalAdvantageKey;
    std::optional<HookbaitSignalAdvantage> m_signalAdvantage;
    int m_feedAnalysisCount = 0;
    QHash<QString, bool> m_wafterCandidateOptIn;
    /** A goal chosen for a recipe (by session id) that its list still lacked, and the goal the list had then. */
    struct ChosenGoal
    {
        QString chosen;
        QString had;
    };
    QHash<QString, ChosenGoal> m_chosenGoals;
    struct WafterCandidateCache
    {
        bool valid = false;
        QString sessionId;
        QString fingerprint;
        BoilieWafterCandidateAnalysis result;
    } m_wafterCandidateCache;
    AdvisorDumpWriter m_advisorDumpWriter;
    /** The shelf cards of the last refresh and what they were computed from (versioned inputs only). */
    QString m_shelfCacheKey;
    InsightsShelfCards m_shelfCache;
    /** The reference panel's shelf-life days and what they were computed from. */
    QString m_referenceShelfKey;
    std::optional<double> m_referenceShelfDays;
    /** The breakdown of the last refresh and its recipe's session id, the baseline of the next change. */
    RecipePerformanceBreakdown m_lastBreakdown;
    QString m_lastBreakdownSessionId;
    bool m_lastBreakdownValid = false;
    // Score-change baseline of the breakdown card.
    InsightsQualityBaseline m_qualityBaseline;
    int m_baselineResetCount = 0;
    /** Dry total of the score context shown last; empty before one or after a recipe without lines. */
    std::optional<double> m_scoreContextPreviousDryTotal;

    BindingAdviceWorker m_bindingWorker;
    SolHardAdviceWorker m_solHardWorker;
    QFutureWatcher<BindingAdviceAsyncResult> *m_bindingAdviceWatcher = nullptr;
    QFutureWatcher<SolHardAdviceAsyncResult> *m_solHardAdviceWatcher = nullptr;
    quint64 m_adviceSnapshotGeneration = 0;
    int m_bindingJobsStarted = 0;
    int m_solHardJobsStarted = 0;
    AdviceCancelFlag m_bindingAdviceCancel;
    // A launched job whose answer has not come back: hiding the view then leaves its advice unfinished.
    bool m_bindingAdviceOutstanding = false;
    bool m_solHardAdviceOutstanding = false;
    AdviceCancelFlag m_solHardAdviceCancel;
    quint64 m_bindingAdviceGeneration = 0;
    quint64 m_solHardAdviceGeneration = 0;

    OptimizationPlanner m_planner;
    QFutureWatcher<OptimizationResult> *m_optimizeWatcher = nullptr;
    bool m_optimizing = false;
    InsightsOptimizerRunIdentity m_runIdentity;

    Analyzer m_analyzer;
    /** The audit analyses' entry: the service without its cache, or the test's analyzer. */
    Analyzer m_auditAnalyzer;
    AdviceBuilder m_adviceBuilder;
    int m_analysisCount = 0;
    int m_adviceCount = 0;
    int m_refreshCount = 0;
};
