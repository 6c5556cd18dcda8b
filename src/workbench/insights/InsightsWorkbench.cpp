/*
 * Turns the selected recipe, the session's catalog, stock rows and settings into one read-only
 * display state for the insights view. Setters store an input and either refresh at once or leave
 * a dirty mark that runDeferredUpdate settles later. A refresh goes through updateInsights: it
 * analyses first, builds advice and cards from that result, publishes the state by signal and
 * starts the background advice last. Cancel flags and generation numbers keep answers of
 * superseded jobs out of the new state. While start-up hydration is active no refresh runs and the
 * newest list simply waits.
 */
#include "workbench/insights/InsightsWorkbench.h"
#include "workbench/insights/cards/InsightsRecipeCharacter.h"

#include "advisor/RecipeImprovementAdvisor.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "core/AppSettings.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeListsFollower.h"
#include "core/BaitType.h"
#include "core/Vocabulary.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/StartupRecipesAudit.h"
#include "presentation/metricexplanations/AnalysisAttributionCapture.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "workbench/insights/InsightsLog.h"
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "workbench/insights/recipe/InsightsRecipeRules.h"
#include "workbench/insights/recipe/InsightsRecipeList.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/MetricEvidenceLedgers.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QSet>

namespace {

// Default analyzer. The last argument lets the service answer from its cache, which suits the view
// because it refreshes often with unchanged content.
RecipeCompositionInsight analyzeWithService(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                            const InsightConfig &config)
{
    return RecipeInsightsService::analyzeComposition(recipe, rows, config, true);
}

// The score audit writes its lines only when the analysis really runs.
RecipeCompositionInsight analyzeWithoutCache(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                             const InsightConfig &config)
{
    return RecipeInsightsService::analyzeComposition(recipe, rows, config, false);
}

// Default advice builder. It takes the finished insight as input, so the analysis has to run
// before it.
RecipeImprovementAdvice adviseWithAdvisor(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                          const RecipeCompositionInsight &insight, const InsightConfig &config)
{
    return RecipeImprovementAdvisor::analyze(recipe, rows, insight, config);
}

// Asks a job to stop and returns at once; the job ends only when it looks at the flag. The flag is
// null until a first job has been given one, hence the check.
void raise(const AdviceCancelFlag &flag)
{
    if (flag)
        flag->store(true);
}

} // namespace

// Both flags are raised before any waiting, so the two jobs wind down side by side instead of the
// second starting to stop only after the first has ended.
InsightsWorkbench::~InsightsWorkbench()
{
    raise(m_bindingAdviceCancel);
    raise(m_solHardAdviceCancel);
    // The optimizer is not waited for: its task owns its copies, and its result has no receiver.
    disconnect(m_optimizeWatcher, nullptr, this, nullptr);
    // No handler may run on a half-destroyed workbench, and no job may outlive the data it copied from.
    for (QFutureWatcherBase *watcher : {static_cast<QFutureWatcherBase *>(m_bindingAdviceWatcher),
                                        static_cast<QFutureWatcherBase *>(m_solHardAdviceWatcher)}) {
        // Disconnecting comes before the wait; otherwise a finish during the wait could still
        // deliver its signal to this object.
        disconnect(watcher, nullptr, this, nullptr);
        if (watcher->isRunning())
            watcher->waitForFinished();
    }
}

// ---------------------------------------------------------------------------
// Inputs

InsightsWorkbench::InsightsWorkbench(const AppSession *session, QObject *parent)
    : QObject(parent)
    , m_bindingWorker(runBindingAdviceWorker)
    , m_solHardWorker(runSolHardAdviceWorker)
    , m_bindingAdviceWatcher(new QFutureWatcher<BindingAdviceAsyncResult>(this))
    , m_solHardAdviceWatcher(new QFutureWatcher<SolHardAdviceAsyncResult>(this))
    , m_optimizeWatcher(new QFutureWatcher<OptimizationResult>(this))
    , m_analyzer(analyzeWithService)
    , m_auditAnalyzer(analyzeWithoutCache)
    , m_adviceBuilder(adviseWithAdvisor)
{
    m_session = session;
    // An empty planner is passed through the setter, so construction and a later reset take the
    // same path.
    setOptimizationPlanner({});
    connect(m_optimizeWatcher, &QFutureWatcherBase::finished, this, &InsightsWorkbench::onOptimizationFinished);
    connect(m_bindingAdviceWatcher, &QFutureWatcherBase::finished, this, &InsightsWorkbench::onBindingAdviceFinished);
    connect(m_solHardAdviceWatcher, &QFutureWatcherBase::finished, this, &InsightsWorkbench::onSolHardAdviceFinished);
    // Inputs are read before the hydration switch below, so pointers, revisions and egg values are
    // already set when a first refresh becomes possible.
    readSessionInputs();
    // Start-up still fills the stores: the lists that arrive meanwhile are kept and
    // analysed once, after the session's last load step.
    setStartupHydrationActive(true);
    // For a session that is already loaded, switching hydration on and off again leaves the dirty
    // mark set, so the first time the view shows it runs a refresh.
    if (session->isLoaded())
        setStartupHydrationActive(false);
    connect(session, &AppSession::loadStepStarted, this, [this](AppSession::LoadStage stage) {
        if (stage == AppSession::LoadStage::Finish)
            setStartupHydrationActive(false);
    });
}

RecipeCharacterCache *InsightsWorkbench::sharedCharacterCache() const
{
    return m_session ? &m_session->characterCache() : nullptr;
}

// Copies the small values and keeps plain pointers to the session's rows and catalog, which the
// session owns and which must outlive their use here. Pointers and revisions are taken together,
// because the caches below treat a revision as describing the catalog and rows it was read with.
// Without a session the values set by hand stay as they are.
void InsightsWorkbench::readSessionInputs()
{
    if (!m_session)
        return;
    m_inventoryRows = &m_session->inventoryRows();
    m_catalog = &m_session->catalog();
    setRevisions(m_session->catalogRevision(), m_session->inventoryRowsFingerprint());
    m_language = m_session->displayLanguage();
    setEggLiquidMl(m_session->settings().effectiveEggLiquidMl());
    setEggCostPerUnit(m_session->settings().eggCostPerUnit);
}

// Follows the session's recipe stores: each time the lists settle, the reader is called for a
// fresh list, which replaces the current one. recipesFollowed is emitted after setRecipes has
// returned, so its receivers already find the new list and selection. Call this once; a second
// call would add another follower and process each change twice.
void InsightsWorkbench::followRecipes(RecipesReader read)
{
    m_recipesFollower = new RecipeListsFollower(m_session, this);
    connect(m_recipesFollower, &RecipeListsFollower::listsSettled, this, [this, read = std::move(read)] {
        setRecipes(read());
        emit recipesFollowed();
    });
}

// Replaces the list while keeping the selection, the user's goal choices and the wafter opt-ins of
// recipes that are still present. It then refreshes at once if the view is visible and hydration
// is over; otherwise it marks the state dirty and asks running jobs to stop. The old list and
// index must be read before they are overwritten, since they tell which recipe was selected.
void InsightsWorkbench::setRecipes(const QList<Recipe> &recipes)
{
    // Every list the window hands on follows a change of the session's stores: the
    // analyses of it read them as they are now.
    readSessionInputs();
    resetScoreBaselines();
    InsightsSelectionMemory memory;
    memory.index = m_selectedIndex;
    // The index may be -1 or past the end of the old list; then only the number is remembered,
    // with no name or id.
    if (m_selectedIndex >= 0 && m_selectedIndex < m_recipes.size()) {
        memory.text = m_recipes.at(m_selectedIndex).name;
        memory.sessionId = m_recipes.at(m_selectedIndex).runtimeSessionId;
    }
    InsightsRecipeListInstall installed = installInsightsRecipeList(m_recipes, recipes, memory);
    m_recipes = std::move(installed.recipes);
    // Per-recipe choices live only as long as their recipe is in the list.
    QSet<QString> ids;
    // Ids are trimmed here because the maps of choices use trimmed ids as keys; an untrimmed id
    // would make a live recipe look gone and drop its choice.
    for (const Recipe &recipe : std::as_const(m_recipes))
        ids.insert(recipe.runtimeSessionId.trimmed());
    m_wafterCandidateOptIn.removeIf([&ids](const auto &entry) { return !ids.contains(entry.key()); });
    // A goal the user chose stays chosen while the list still brings the one it replaced: a locked
    // version keeps its goal, and a list pushed by an unrelated change (stock added from an open
    // optimizer preview) would otherwise switch the box back under the user's eyes.
    for (Recipe &recipe : m_recipes) {
        // Example: the list brought goal A and the user chose B, so the entry holds had A and
        // chosen B. A new list that still brings A gets B put back; a list that brings C, or B
        // itself, wins, and the entry is erased.
        const auto it = m_chosenGoals.find(recipe.runtimeSessionId.trimmed());
        if (it == m_chosenGoals.end())
            continue;
        if (recipe.goalProfileId.trimmed() == it->had)
            recipe.goalProfileId = it->chosen;
        else
            m_chosenGoals.erase(it);
    }
    // Runs after the loop, which handles recipes in the list; what is left to drop here are
    // choices whose recipe is gone.
    m_chosenGoals.removeIf([&ids](const auto &entry) { return !ids.contains(entry.key()); });
    // The cached candidate reading belongs to one recipe. Once that recipe has left the list, the
    // result is marked invalid so it cannot be taken for another one.
    if (m_wafterCandidateCache.valid && !ids.contains(m_wafterCandidateCache.sessionId))
        m_wafterCandidateCache.valid = false;
    StartupRecipesAudit::write(QStringLiteral("T4_insights_setRecipes"),
                               {{QStringLiteral("recipeCount"), int(m_recipes.size())},
                                {QStringLiteral("startupHydration"), m_startupHydrationActive},
                                {QStringLiteral("tabVisible"), m_viewVisible}});
    GuiFreezeAuditScope body(QStringLiteral("InsightsTab::setRecipes body"),
                             {{QStringLiteral("recipeCount"), int(m_recipes.size())},
                              {QStringLiteral("tabVisible"), m_viewVisible},
                              {QStringLiteral("startupHydration"), m_startupHydrationActive}});
    // Set before recipeListChanged is emitted: a selector that answers the signal with
    // selectRecipe and the same index then finds no change, and no extra refresh starts.
    m_selectedIndex = installed.selectedIndex;
    {
        GuiFreezeAuditScope selector(QStringLiteral("Insights recipeSelector clear/addItem"),
                                     {{QStringLiteral("count"), int(m_recipes.size())}});
        QStringList names;
        // Built-in showcase names are translated for the selector only; the recipes keep their
        // stored names, which selectRecipeByKey compares with.
        names.reserve(m_recipes.size());
        for (const Recipe &recipe : std::as_const(m_recipes))
            names.append(builtInShowcaseText(recipe.name));
        emit recipeListChanged(names, m_selectedIndex);
    }

    if (!m_startupHydrationActive && m_viewVisible) {
        // Cleared before the refresh, because updateInsights may set the mark again when it has to
        // put the work off.
        m_dirty = false;
        body.insert(QStringLiteral("deferredUpdateInsights"), false);
        if (m_selectedIndex < 0)
            return;
        StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_begin"),
                                   {{QStringLiteral("selectedIndex"), m_selectedIndex},
                                    {QStringLiteral("selectedName"), m_recipes.at(m_selectedIndex).name}});
        {
            GuiFreezeAuditScope refresh(QStringLiteral("InsightsTab::updateInsights from setRecipes"));
            updateInsights();
        }
        StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_end"));
        return;
    }
    // Hidden or hydrating: keep the newest list and let running jobs stop early.
    m_dirty = true;
    // The running jobs work on the replaced list. Raising the flags saves their remaining work;
    // the next refresh starts its own jobs.
    raise(m_bindingAdviceCancel);
    raise(m_solHardAdviceCancel);
    body.insert(QStringLiteral("deferredUpdateInsights"), true);
    GuiFreezeAudit::phase(QStringLiteral("Insights updateInsights deferred"), QStringLiteral("instant"),
                          {{QStringLiteral("startupHydration"), m_startupHydrationActive},
                           {QStringLiteral("tabVisible"), m_viewVisible}});
    StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_deferred"),
                               {{QStringLiteral("deferred"), true},
                                {QStringLiteral("startupHydration"), m_startupHydrationActive},
                                {QStringLiteral("tabVisible"), m_viewVisible}});
}

// Stores the pointer without copying, so the rows must stay alive while they are in use. No
// refresh follows, and the next readSessionInputs puts the session's own rows back. With null rows
// updateInsights reports an empty refresh.
void InsightsWorkbench::setInventoryRows(const QList<InventoryIngredientRow> *rows)
{
    m_inventoryRows = rows;
}

// Compares addresses only: true means another catalog object was set. A change inside the same
// catalog shows through its revision instead. The caller decides whether to refresh.
bool InsightsWorkbench::setCatalog(const IngredientCatalog *catalog)
{
    if (catalog == m_catalog)
        return false;
    m_catalog = catalog;
    return true;
}

// Revision 0 means unknown. It switches off the shelf-life caches, and a catalog revision of 0
// also makes the ingredient names be rebuilt on each call, since unchanged content could not be
// recognised.
void InsightsWorkbench::setRevisions(quint64 catalogRevision, quint64 inventoryRevision)
{
    m_catalogRevision = catalogRevision;
    m_inventoryRevision = inventoryRevision;
}

// Zero, a negative value or NaN fails the comparison and becomes 55 ml, so the analysis gets a
// positive volume per egg: 0 gives 55, while 48.5 stays 48.5.
void InsightsWorkbench::setEggLiquidMl(double ml)
{
    m_eggLiquidMl = ml > 0.0 ? ml : 55.0;
}

// Only marks the state dirty; the cards change with the next refresh. The baselines are dropped so
// that the new display does not show a change against values from the old mode.
void InsightsWorkbench::setAmountDisplayMode(bool percent)
{
    if (percent == m_percentAmountDisplay)
        return;
    m_percentAmountDisplay = percent;
    m_dirty = true;
    resetScoreBaselines();
}

// Ending hydration only leaves the dirty mark and analyses nothing itself. The refresh follows
// with the next runDeferredUpdate, or with a new list while the view is visible. Repeated calls
// with the same value do nothing, so they cannot mark a finished state dirty again.
void InsightsWorkbench::setStartupHydrationActive(bool active)
{
    if (active == m_startupHydrationActive)
        return;
    m_startupHydrationActive = active;
    if (!active)
        m_dirty = true;
}

// ---------------------------------------------------------------------------
// View state

void InsightsWorkbench::setViewVisible(bool visible)
{
    if (visible == m_viewVisible)
        return;
    m_viewVisible = visible;
    if (visible) {
        runDeferredUpdate();
        return;
    }
    // Hiding never waits: a job that still finishes is dropped by its generation, and
    // only then is the shown advice unfinished, to be made again when the view shows.
    // A view whose jobs have all answered is complete: showing it again redoes nothing.
    if (m_solHardAdviceOutstanding || m_bindingAdviceOutstanding)
        m_dirty = true;
    raise(m_solHardAdviceCancel);
    // The flag alone is not enough: a job past its last look at it still delivers a result.
    // Raising the generation makes that result recognisable as belonging to an earlier view.
    ++m_solHardAdviceGeneration;
    raise(m_bindingAdviceCancel);
    ++m_bindingAdviceGeneration;
}

// Const for callers, but it fills a remembered result. That result is reused only while catalog
// address, catalog revision and language are all the same; at revision 0 it is rebuilt each time.
CharacterIngredientNames InsightsWorkbench::characterIngredientNames() const
{
    // Naming every catalog row in the language is most of the card's refresh; the names
    // change only with the catalog or the language.
    if (m_catalogRevision == 0 || !m_characterNames || m_characterNamesCatalog != m_catalog
        || m_characterNamesRevision != m_catalogRevision || !(m_characterNamesLanguage == m_language)) {
        // The leading colons pick the free function; without them the name would mean this method,
        // which takes no arguments.
        m_characterNames = ::characterIngredientNames(m_catalog, m_language);
        m_characterNamesCatalog = m_catalog;
        m_characterNamesRevision = m_catalogRevision;
        m_characterNamesLanguage = m_language;
    }
    return m_characterNames;
}

// For changes made elsewhere that make the shown state outdated. It starts no refresh; showing the
// view or calling runDeferredUpdate does.
void InsightsWorkbench::markDirty()
{
    m_dirty = true;
    resetScoreBaselines();
}

// Returns true when a put-off refresh was attempted, not that a new state was published: with no
// valid selection or during hydration updateInsights returns early.
bool InsightsWorkbench::runDeferredUpdate()
{
    if (!m_dirty)
        return false;
    // The mark must be cleared first. During hydration updateInsights sets it again, and clearing
    // it afterwards would lose the pending refresh.
    m_dirty = false;
    StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_begin"),
                               {{QStringLiteral("selectedIndex"), m_selectedIndex}});
    updateInsights();
    StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_end"));
    return true;
}

// Maps an index outside the list to -1, so callers need to test only for a negative value before
// they index the list.
int InsightsWorkbench::currentRecipeIndex() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_recipes.size() ? m_selectedIndex : -1;
}

// Takes the index unchecked; one outside the list ends in emptyRefresh. The same index starts no
// refresh, even when the state is dirty.
void InsightsWorkbench::selectRecipe(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    updateInsights();
}

// Accepts a session id or a name, both trimmed, and takes the first recipe in list order that
// matches either. With two recipes of the same name the earlier one wins, so an id is the more
// exact key. It returns true also when the match was already selected, in which case nothing is
// refreshed.
bool InsightsWorkbench::selectRecipeByKey(const QString &key)
{
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return false;
    for (int i = 0; i < m_recipes.size(); ++i) {
        const Recipe &recipe = m_recipes.at(i);
        if (recipe.runtimeSessionId.trimmed() != wanted && recipe.name.trimmed() != wanted)
            continue;
        if (i != m_selectedIndex) {
            // Announced before the refresh, so the selector shows the new recipe before its
            // results arrive. If a receiver already calls selectRecipe with this index, the call
            // below finds no change.
            emit selectionChanged(i);
            selectRecipe(i);
        }
        return true;
    }
    return false;
}

void InsightsWorkbench::setPreservationProfile(int profile)
{
    if (profile == m_preservationProfile)
        return;
    m_preservationProfile = profile;
    // Must precede the refresh, which reads the baseline: otherwise the effect of another
    // preservation target would appear as a change of the recipe.
    resetScoreBaselines();
    updateInsights();
}

// With no valid selection the model is built for an empty goal id.
GoalSelectorModel InsightsWorkbench::goalSelector() const
{
    const int index = currentRecipeIndex();
    return goalSelectorModel(index < 0 ? QString() : m_recipes.at(index).goalProfileId);
}

// Puts the chosen goal into the list's copy of the recipe, tells listeners and refreshes. The
// choice is also remembered by session id, so setRecipes can restore it.
void InsightsWorkbench::chooseGoal(const GoalSelectorItem &item)
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return;
    const GoalChoice choice = goalChoiceFor(item);
    const QString sessionId = m_recipes.at(index).runtimeSessionId.trimmed();
    // Keeps the goal the list brought first, not the previous choice. After A to B to C the entry
    // holds had A and chosen C, so a list that still brings A restores C; had it stored B, that
    // list would drop the choice.
    const QString had = m_chosenGoals.contains(sessionId) ? m_chosenGoals.value(sessionId).had
                                                          : m_recipes.at(index).goalProfileId.trimmed();
    // A recipe without a session id still gets the goal, but the choice is not remembered: an
    // empty key would be shared by all such recipes.
    if (!sessionId.isEmpty())
        m_chosenGoals.insert(sessionId, {choice.goalId, had});
    m_recipes[index].goalProfileId = choice.goalId;
    emit goalProfileIdChanged(index, choice.goalId);
    resetScoreBaselines();
    updateInsights();
}

void InsightsWorkbench::clearReferenceProfile()
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return;
    // A default-constructed selection stands for none. It is stored before the signal, so
    // receivers that ask selectedReferenceSelection already get the new value.
    m_recipes[index].referenceProfileSelection = ReferenceProfileSelection();
    emit referenceProfileSelectionChanged(index, ReferenceProfileSelection());
    updateInsights();
}

void InsightsWorkbench::applyReferenceProfileSelection(const ReferenceProfileSelection &selection)
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return;
    m_recipes[index].referenceProfileSelection = selection;
    emit referenceProfileSelectionChanged(index, selection);
    updateInsights();
}

// Only replaces the profiles; the shown reference panel follows with the next refresh.
void InsightsWorkbench::setReferenceProfiles(const QList<ReferenceProfile> &activeProfiles)
{
    m_referenceProfiles.setProfiles(activeProfiles);
}

ReferenceProfileSelection InsightsWorkbench::selectedReferenceSelection() const
{
    const int index = currentRecipeIndex();
    return index < 0 ? ReferenceProfileSelection() : m_recipes.at(index).referenceProfileSelection;
}

QList<ReferenceProfileSuggestion> InsightsWorkbench::referenceSuggestions() const
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return {};
    // Suggestions start from the working copy, as the analysis does, so both see the same bait
    // type and usage purpose.
    const Recipe effective = InsightsRecipeRules::workingCopyForAnalysis(m_recipes.at(index));
    return suggestReferenceProfiles(insightsSuggestionContext(effective), m_referenceProfiles);
}

// Returns the panel data of the shown state when it belongs to the selected recipe. Otherwise it
// builds a panel from the recipe alone, with an empty insight and empty measures, no lines
// reported and no shelf-life callback, so asking for the panel never starts an analysis.
ReferenceProfilePanelInput InsightsWorkbench::referencePanelInput() const
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return ReferenceProfilePanelInput();
    const Recipe &recipe = m_recipes.at(index);
    // Only the shown analysis of this very recipe is compared; a stale one would show another recipe's values.
    if (m_state->hasRecipe && m_state->sessionId == recipe.runtimeSessionId)
        return m_state->reference;
    const Recipe effective = InsightsRecipeRules::workingCopyForAnalysis(recipe);
    return buildInsightsReference(effective, RecipeCompositionInsight(), InsightsRecipeMeasures(), m_referenceProfiles,
                                  false, {})
        .panel;
}

// Forgets the values the next refresh would compare with. The counter lets observers notice a
// reset even when the baseline was already empty.
void InsightsWorkbench::resetScoreBaselines()
{
    m_qualityBaseline = InsightsQualityBaseline();
    ++m_baselineResetCount;
}

// ---------------------------------------------------------------------------
// Refresh

Recipe InsightsWorkbench::workingCopyOf(int index, int *baitTypeCode) const
{
    // The index must be valid, as it is not checked here. The list's own recipe stays untouched,
    // since the rules return a separate copy.
    const Recipe &selected = m_recipes.at(index);
    const Recipe working = InsightsRecipeRules::workingCopyForAnalysis(selected);
    qCDebug(lcInsights).noquote().nospace() << "[UI_RECIPE_FIXED] index=" << index << " name=" << working.name
                                            << " baitType=" << baitTypeWord(working.baitType);
    qCDebug(lcInsights).noquote().nospace() << "[BAIT_TYPE_TRUST] fromRecipe=" << baitTypeWord(working.baitType);
    qCDebug(lcInsights).noquote().nospace() << "[UI_SELECTED_RECIPE] name=" << working.name
                                            << " baitType=" << baitTypeWord(working.baitType);
    *baitTypeCode = int(working.baitType);
    return working;
}

// Gives the recipe as the analysis sees it. The shown state is reused only if it is not dirty and
// both index and session id match; otherwise a copy is made from the list, without any analysis.
// The index must lie inside the list.
InsightsWorkingRecipe InsightsWorkbench::workingRecipe(int index) const
{
    // A dirty state or one of another list may show an older copy of the recipe at this index.
    if (m_state->hasRecipe && !m_dirty && m_state->recipeIndex == index
        && m_state->sessionId == m_recipes.at(index).runtimeSessionId)
        return {m_state->workingCopy, m_state->baitKind};
    InsightsWorkingRecipe working;
    working.recipe = InsightsRecipeRules::workingCopyForAnalysis(m_recipes.at(index));
    working.kind = working.recipe.baitType;
    return working;
}

// Gathers the settings for the base analysis. Binding and advice are left out here: advice is made
// in a pass of its own, and binding work is deferred, which keeps the first result quick.
InsightConfig InsightsWorkbench::buildAnalysisRequest(const Recipe &workingCopy, int baitTypeCode) const
{
    InsightConfig config;
    config.eggLiquidMl = m_eggLiquidMl;
    config.catalog = m_catalog;
    config.catalogRevision = m_catalogRevision;
    config.inventoryRevision = m_inventoryRevision;
    config.language = m_language;
    config.preservationProfile = m_preservationProfile;
    config.deferBinding = true;
    config.omitAdvice = true;
    config.auditCallerTag = QStringLiteral("Insights.Base");
    // Comes last because it writes into the prepared config: it needs the working copy and its
    // bait type to settle the usage purpose.
    InsightsRecipeRules::applyUsagePurposeToConfig(config, workingCopy, baitTypeCode, QStringLiteral("display_only"));
    return config;
}

// Runs one whole refresh on the calling thread. The order matters: old jobs are cancelled, then
// come analysis, advice, measures, reference, cards and knowledge, each reading results of earlier
// steps. The state is published only when complete, so receivers never see a half-filled one.
void InsightsWorkbench::updateInsights()
{
    // A call made while a refresh is running is dropped, not queued. This also covers slots of the
    // signals emitted near the end, because the mark is still set then.
    if (m_updating)
        return;
    if (m_startupHydrationActive) {
        m_dirty = true;
        StartupRecipesAudit::write(QStringLiteral("T5_updateInsights_deferred"),
                                   {{QStringLiteral("blockedByHydration"), true}});
        return;
    }
    const int index = m_selectedIndex;
    qCDebug(lcInsights).noquote().nospace() << "[UI_INDEX_SOURCE] dropdownIndex=" << index;
    qCDebug(lcInsights).noquote().nospace() << "[UI_MODEL_SIZE] recipes.size=" << m_recipes.size();
    if (index < 0 || index >= m_recipes.size()) {
        qCDebug(lcInsights).noquote().nospace() << "[UI_RECIPE_ERROR] invalid index=" << index;
        emit emptyRefresh();
        return;
    }
    // The session's rows or rows set by hand must be there, since the steps below dereference the
    // pointer without asking again.
    if (!m_inventoryRows) {
        emit emptyRefresh();
        return;
    }

    m_updating = true;
    // The guard clears the mark on every way out, an exception included; a mark left set would
    // block all later refreshes.
    const auto clearUpdating = qScopeGuard([this] { m_updating = false; });
    // The measures and cards look every line up in the catalog, several times each:
    // inside the catalog's preparation those are hash hits, not passes over all rows.
    const auto catalogScope = RecipeInsightsService::catalogLookupScope(m_catalog, m_catalogRevision);
    // Compares list positions. The reset happens before any card is built, so the first cards
    // after a move show no change against the recipe seen before.
    const bool selectionMoved = index != m_lastAnalyzedIndex;
    if (selectionMoved) {
        m_lastAnalyzedIndex = index;
        resetScoreBaselines();
    }

    int code = 0;
    const Recipe working = workingCopyOf(index, &code);
    const QString displayPurpose = InsightsRecipeRules::usagePurposeDisplayLabel(working);
    if (lcInsightsPurpose().isDebugEnabled()) {
        qCDebug(lcInsightsPurpose).noquote().nospace()
            << "[USAGE_PURPOSE_FLOW] target=insights_selected_recipe recipe=" << working.name
            << " baitType=" << baitTypeWord(working.baitType) << " usagePurpose=" << working.usagePurpose
            << " displayPurpose=" << displayPurpose;
    }
    const InsightConfig config = buildAnalysisRequest(working, code);
    qCDebug(lcInsights).noquote().nospace() << "[FINAL_INSIGHTS_INPUT] name=" << working.name
                                            << " baitType=" << baitTypeWord(working.baitType);
    qCDebug(lcInsights).noquote().nospace()
        << "[BAIT_TYPE_CALL] caller=InsightsTab::refreshInsightsForCurrentRecipe baitType=" << baitTypeWord(working.baitType);

    // Jobs of the previous refresh would merge advice of another analysis.
    cancelBindingAdviceJob();
    // Raised together with the cancel flag: the flag saves work, while the number marks an answer
    // that arrives anyway as outdated.
    ++m_bindingAdviceGeneration;
    cancelSolHardAdviceJob();
    ++m_solHardAdviceGeneration;

    // Writable only inside this method. Once wrapped into the display state it is shared as const,
    // so everything has to be filled in before that.
    auto data = std::make_shared<InsightsDisplayData>();
    {
        GuiFreezeAuditScope scope(QStringLiteral("InsightsTab::analyzeComposition"),
                                  {{QStringLiteral("recipe"), working.name},
                                   {QStringLiteral("omitAdvice"), true},
                                   {QStringLiteral("deferBinding"), true}});
        // Called through a replaceable function, so setAnalyzer can put another analysis here.
        // Everything below works from this one insight.
        data->insight = m_analyzer(working, *m_inventoryRows, config);
        ++m_analysisCount;
    }
    {
        // A copy with advice switched on again; the base config keeps omitting it, because later
        // steps are handed that one. Binding and solubility/hardness stay deferred and are left to
        // the background jobs.
        InsightConfig adviceConfig = config;
        adviceConfig.deferBinding = true;
        adviceConfig.deferSolHard = true;
        adviceConfig.skipPostScore = false;
        adviceConfig.omitAdvice = false;
        GuiFreezeAuditScope scope(QStringLiteral("InsightsTab::buildRecipeImprovementAdvice cheap+defer"),
                                  {{QStringLiteral("recipe"), working.name}});
        data->advice = m_adviceBuilder(working, *m_inventoryRows, data->insight, adviceConfig);
        ++m_adviceCount;
    }

    const bool hasLines = !working.items.isEmpty();
    {
        InsightsMeasureRequest request;
        request.recipe = &working;
        request.insight = &data->insight;
        request.config = &config;
        request.inventoryRows = m_inventoryRows;
        // The reader indexes the session's rows: rows handed in by `setInventoryRows` need their own.
        if (m_inventoryLookup && m_session && m_inventoryRows == &m_session->inventoryRows())
            request.inventoryLookup = &m_inventoryLookup();
        request.catalog = m_catalog;
        request.eggLiquidMl = m_eggLiquidMl;
        request.eggCostPerUnit = m_eggCostPerUnit;
        // The measures are computed once and shared by the reference, text and knowledge cards, so
        // those cards show the same figures.
        data->measures = measureInsightsRecipe(request);
    }
    // Shelf life is passed as a callable, so its extra analysis runs only if the reference asks
    // for it. The callable refers to local variables and must not be kept beyond this refresh.
    const InsightsReferenceResult reference = buildInsightsReference(
        working, data->insight, data->measures, m_referenceProfiles, hasLines,
        [this, &working, &config]() { return referenceShelfLifeDays(working, config); });
    data->reference = reference.panel;

    {
        InsightsMetricInput input;
        input.referenceHardnessTarget = reference.hardnessTarget;
        input.workingCopy = &working;
        input.baitKind = baitTypeFromInt(code);
        input.hasLines = !working.items.isEmpty();
        input.insight = &data->insight;
        input.config = config;
        input.percentAmountDisplay = m_percentAmountDisplay;
        const GoalSelectorModel goals = goalSelector();
        // Without a selected goal the index can be outside the items; the input then keeps its
        // default profile and goal id.
        if (goals.selected >= 0 && goals.selected < goals.items.size()) {
            input.selectedLegacyProfile = goals.items.at(goals.selected).legacyIndex;
            input.selectedGoalId = goals.items.at(goals.selected).storedGoalId();
        }
        input.displayPurpose = displayPurpose;
        input.previousDryTotal = m_scoreContextPreviousDryTotal;
        // Has to come before the shelf input, which takes the displayed main quality from these
        // cards.
        data->cards = buildInsightsMetricCards(input);
        InsightsShelfInput shelf;
        shelf.workingCopy = &working;
        shelf.baitKind = input.baitKind;
        shelf.insight = &data->insight;
        shelf.config = config;
        shelf.inventoryRows = m_inventoryRows;
        shelf.catalog = m_catalog;
        shelf.displayedMainQuality = data->cards.userFacingScore;
        shelf.legacyOptimizationProfile = input.selectedLegacyProfile;
        // The shelf-life estimate runs an analysis of its own; a refresh of unchanged content reuses it.
        const QString shelfKey =
            m_catalogRevision && m_inventoryRevision
                ? QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                      .arg(InsightsRecipeRules::recipeDisplayFingerprint(working))
                      .arg(shelf.legacyOptimizationProfile)
                      .arg(m_preservationProfile)
                      .arg(m_eggLiquidMl, 0, 'f', 3)
                      .arg(m_catalogRevision)
                      .arg(m_inventoryRevision)
                      .arg(quintptr(m_catalog))
                      .arg(SharedAnalysisDataSnapshot::currentGeneration())
                : QString();
        // With revision 0 for catalog or stock the key is empty, and an empty key never counts as
        // a match, so the cards are then built anew at each refresh.
        if (!shelfKey.isEmpty() && shelfKey == m_shelfCacheKey) {
            data->shelf = m_shelfCache;
        } else {
            data->shelf = buildInsightsShelfCards(shelf);
            m_shelfCacheKey = shelfKey;
            m_shelfCache = data->shelf;
        }
        // The next context compares with the dry total shown now; a recipe without lines starts over.
        m_scoreContextPreviousDryTotal = data->cards.scoreContextValid
                                             ? std::optional<double>(data->cards.scoreContext.dryTotal)
                                             : std::nullopt;
    }

    {
        // Kept as a local variable because the context holds only its address; it has to live
        // until the evidence map is built.
        const DiagnosisAnalysis diagnosis = diagnosisAnalysisOf(data->insight);
        MetricEvidenceContext context;
        context.recipe = &working;
        context.analysis = &diagnosis;
        context.confidence = &data->cards.confidence;
        context.catalog = m_catalog;
        // The refresh's catalog preparation: without one the map prepares the whole catalog anew.
        context.preparedCatalog = m_catalog ? PreparedCatalogScope::current(*m_catalog) : nullptr;
        context.analysisAvailable = hasLines;
        data->metricEvidence = buildMetricEvidenceMap(context);
        data->evidenceRows = insightsEvidenceRows(data->insight, &data->metricEvidence);
    }
    {
        // Collects the ids known to catalog and stock, so the view can tell which lines they
        // cover. Ids are trimmed, and blank ones are left out because they would match any line
        // without an id.
        RecipeIngredientKnowledgeRequest request;
        request.recipe = working;
        if (m_catalog) {
            for (const Ingredient &ingredient : *m_catalog) {
                const QString id = ingredient.id.trimmed();
                if (!id.isEmpty())
                    request.catalogIngredientIds.insert(id);
            }
        }
        for (const InventoryIngredientRow &row : *m_inventoryRows) {
            const QString id = row.id.trimmed();
            if (!id.isEmpty())
                request.inventoryIngredientIds.insert(id);
        }
        data->knowledgeView = buildIngredientKnowledgeView(request);
    }
    // Call it once per refresh: it also stores this breakdown as the next baseline, so a second
    // call would compare the breakdown with itself.
    data->breakdownDrift = nextBreakdownDrift(m_recipes.at(index).runtimeSessionId, data->insight);
    data->ledgers = captureAnalysisAttributions(data->insight);
    // Needs the finished advice, as the suggestion cards are made from it.
    data->texts = buildInsightsTextCards(data->insight, baitTypeFromInt(code), data->advice, m_catalog, m_language,
                                         &data->measures, InsightsShownLines{&working.items, m_inventoryRows});
    // Works with the quality baseline, which is why each reset has to happen before this point.
    data->knowledge = buildInsightsKnowledgeCards(working, baitTypeFromInt(code), data->insight, m_catalog,
                                                  InsightsRecipeRules::recipeDisplayFingerprint(working),
                                                  m_qualityBaseline, m_language, &data->measures, m_inventoryRows);
    data->amino = buildInsightsAminoCards(data->insight.aminoLimiting, data->insight.freeAminoSignal, m_language);

    data->hasRecipe = true;
    // Incremented before use, so the first published state has serial 1 and the empty state keeps
    // 0.
    data->serial = ++m_serial;
    data->recipeIndex = index;
    data->sessionId = m_recipes.at(index).runtimeSessionId;
    data->workingCopy = working;
    data->baitKind = baitTypeFromInt(code);
    data->displayPurpose = displayPurpose;
    data->hasLines = hasLines;
    data->fingerprint = InsightsRecipeRules::recipeDisplayFingerprint(working);
    data->selectionMoved = selectionMoved;
    data->preservationProfile = m_preservationProfile;
    // Looks at the name in the list, not at the working copy.
    data->labRecipe = InsightsRecipeRules::isLabRecipeName(m_recipes.at(index).name);
    if (data->labRecipe) {
        data->labNotice = tr("Recipe Lab recipe: analysis only. Save as My Recipe before production use.");
    }
    // A recipe gets one of the two readings: wafters and pop-ups are analysed as hook baits, while
    // other types may be read as a wafter candidate. Both run after the fields above are set,
    // since they work on the same data object.
    if (isHookbaitType(data->baitKind))
        buildHookbaitPresentation(*data, config);
    else
        buildWafterCandidate(*data, config);
    // Must stay above the move below: afterwards the local pointer is empty and the insight can no
    // longer be reached through it.
    m_coach.refresh(coachRecipeIdentity(m_recipes.at(index)), data->insight);
    m_state = InsightsDisplayState(std::move(data));
    ++m_refreshCount;
    // The member is replaced before the signals, so a receiver that asks the workbench directly
    // sees the same state as the one in the signal.
    emit displayStateChanged(m_state);
    emit coachChanged();
    // Starts last, so background answers always find the state of their own refresh in place.
    launchPendingAdvice(working, config);
}

// Estimates the shelf life in days for the reference comparison, or returns nothing if there are
// no rows or no usable estimate.
std::optional<double> InsightsWorkbench::referenceShelfLifeDays(const Recipe &working, const InsightConfig &config)
{
    if (!m_inventoryRows)
        return std::nullopt;
    // The estimate runs an analysis of its own; unchanged content and inputs reuse the last one.
    const QString key = m_catalogRevision && m_inventoryRevision
                            ? QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(InsightsRecipeRules::recipeDisplayFingerprint(working))
                                  .arg(m_eggLiquidMl, 0, 'f', 3)
                                  .arg(m_catalogRevision)
                                  .arg(m_inventoryRevision)
                                  .arg(quintptr(m_catalog))
                                  .arg(SharedAnalysisDataSnapshot::currentGeneration())
                            : QString();
    if (!key.isEmpty() && key == m_referenceShelfKey)
        return m_referenceShelfDays;
    const ShelfLifeEstimate estimate = ShelfLifeEstimator::estimate(working, *m_inventoryRows, config, 1);
    // The final figure is preferred, with the upper bound as a fallback. Example: final 0 and
    // maximum 90 gives 90; if both are 0, the next line turns the result into none.
    const double days = estimate.finalDays > 0.0 ? estimate.finalDays : double(estimate.maxDays);
    m_referenceShelfDays = estimate.valid && days > 0.0 ? std::optional<double>(days) : std::nullopt;
    // A missing estimate is remembered as well, so unchanged content that gives no result is not
    // analysed again. An empty key is stored too, but it never matches.
    m_referenceShelfKey = key;
    return m_referenceShelfDays;
}

// Compares the new breakdown with that of the previous refresh and then puts the new one in its
// place. The result stays at its default when there was no earlier refresh, when either breakdown
// is invalid or when the session ids differ. Going from recipe A to B and back to A therefore
// gives no drift on the return.
PerformanceBreakdownDelta InsightsWorkbench::nextBreakdownDrift(const QString &sessionId,
                                                                const RecipeCompositionInsight &insight)
{
    PerformanceBreakdownDelta drift;
    // Only a change of the same recipe is a change; another recipe's breakdown is no baseline.
    if (m_lastBreakdownValid && m_lastBreakdown.valid && insight.performanceBreakdown.valid
        && m_lastBreakdownSessionId == sessionId) {
        drift = RecipePerformanceBreakdown::categoryDelta(m_lastBreakdown, insight.performanceBreakdown);
        drift.baselineSource = QStringLiteral("InsightsRefresh");
        drift.baselineGeneratedAtUtc = m_lastBreakdown.generatedAtUtc;
    }
    // Stored even if invalid or of another recipe: the baseline is the last refresh, whatever it
    // was. The breakdown's own valid flag is checked when it is used.
    m_lastBreakdown = insight.performanceBreakdown;
    m_lastBreakdownSessionId = sessionId;
    m_lastBreakdownValid = true;
    return drift;
}

// ---------------------------------------------------------------------------
// Background advice jobs

void InsightsWorkbench::cancelBindingAdviceJob()
{
    // Does not wait for the job, so a refresh is not held up by an old one.
    raise(m_bindingAdviceCancel);
}

void InsightsWorkbench::cancelSolHardAdviceJob()
{
    raise(m_solHardAdviceCancel);
}

// Makes a new flag for each job instead of setting the old one back to false. The earlier job may
// still hold the old flag, and clearing that would let a cancelled job carry on.
AdviceCancelFlag InsightsWorkbench::freshBindingAdviceCancel()
{
    m_bindingAdviceCancel = std::make_shared<std::atomic_bool>(false);
    return m_bindingAdviceCancel;
}

// Same rule as for binding, with a flag of its own, so either job can be stopped without the
// other.
AdviceCancelFlag InsightsWorkbench::freshSolHardAdviceCancel()
{
    m_solHardAdviceCancel = std::make_shared<std::atomic_bool>(false);
    return m_solHardAdviceCancel;
}

// ---------------------------------------------------------------------------
// Seams

void InsightsWorkbench::setAnalyzer(Analyzer analyzer)
{
    // The audit analyzer takes its copy first. In the other order the argument would already be
    // moved from, and the audit could fall back to the default. An empty argument restores both
    // defaults, the cached one and the one without cache.
    m_auditAnalyzer = analyzer ? analyzer : Analyzer(analyzeWithoutCache);
    m_analyzer = analyzer ? std::move(analyzer) : Analyzer(analyzeWithService);
}

void InsightsWorkbench::setAdviceBuilder(AdviceBuilder builder)
{
    // An empty builder restores the default, so the call in updateInsights always has a function
    // to run. The change takes effect at the next refresh.
    m_adviceBuilder = builder ? std::move(builder) : AdviceBuilder(adviseWithAdvisor);
}
