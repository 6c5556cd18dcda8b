// The recipe workbench's life: what it is built from and owns (the stamps, the
// inventory link, the character and knowledge of the shown recipe), and the
// session it follows. Kept apart from the workbench's computing, which the
// parts it owns read back.

#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientEditDiff.h"
#include "platform/DebounceTimer.h"
#include "session/AppSession.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/display/RecipeCharacterSource.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/improvements/RecipeImprovements.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"

#include <QFutureWatcher>
#include <QTimer>

#include <utility>

RecipeWorkbench::RecipeWorkbench(AppSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_editor([this](const RecipeVersion &version, EggSourceMode mode) {
        return m_figures->eggSourceChoiceNeedsReview(version, mode);
    })
    , m_figures(std::make_unique<RecipeFigures>(*this))
    , m_improvements(std::make_unique<RecipeImprovements>(*this))
    , m_inventoryLink(std::make_unique<RecipeInventoryLink>(*this))
    , m_stamps(std::make_unique<RecipeCalculationStamps>(*this, *m_inventoryLink))
    , m_seenSettings(settings())
    , m_refreshTimer(new DebounceTimer(this))
    , m_bindingWorker(runBindingAdviceWorker)
    , m_solHardWorker(runSolHardAdviceWorker)
    , m_bindingWatcher(new QFutureWatcher<BindingAdviceAsyncResult>(this))
    , m_solHardWatcher(new QFutureWatcher<SolHardAdviceAsyncResult>(this))
{
    m_characterSource = std::make_unique<RecipeCharacterSource>(*this);
    m_knowledgeContext = new RecipeKnowledgeContext(this, this);
    m_guidedHost = new RecipeLabGuidedHost(*this, this);
    m_refreshTimer->setInterval(std::chrono::milliseconds(kRefreshDelayMs));
    connect(m_refreshTimer, &DebounceTimer::timeout, this, &RecipeWorkbench::onRefreshTimeout);
    m_layoutWriteTimer = new QTimer(this);
    m_layoutWriteTimer->setObjectName(QStringLiteral("recipesLayoutSaveTimer"));
    m_layoutWriteTimer->setSingleShot(true);
    m_layoutWriteTimer->setInterval(kLayoutWriteDelayMs);
    connect(m_layoutWriteTimer, &QTimer::timeout, this, [this] { saveWorkspaceLayout(); });
    connect(m_bindingWatcher, &QFutureWatcherBase::finished, this, &RecipeWorkbench::onBindingAdviceFinished);
    connect(m_solHardWatcher, &QFutureWatcherBase::finished, this, &RecipeWorkbench::onSolHardAdviceFinished);
    setSession(session);
    m_intelligence = &session->ingredientIntelligence();
    readSessionInventory();
}

RecipeWorkbench::~RecipeWorkbench()
{
    if (m_listensForPublishes)
        SharedAnalysisDataSnapshot::clearPublishListener();
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    // Connections first: a job that ends while we wait must not reach a half-destroyed workbench.
    disconnect(m_bindingWatcher, nullptr, this, nullptr);
    disconnect(m_solHardWatcher, nullptr, this, nullptr);
    if (m_bindingWatcher->isRunning())
        m_bindingWatcher->waitForFinished();
    if (m_solHardWatcher->isRunning())
        m_solHardWatcher->waitForFinished();
}

void RecipeWorkbench::setSession(AppSession *session)
{
    disconnect(m_producedLockConnection);
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session)
        m_producedLockConnection = connect(m_session, &AppSession::producedVersionLocked, this,
                                           &RecipeWorkbench::followProducedVersionLock);
    m_editor.setSession(session);
    m_inventoryLink->readStockOf(session);
    // The profiles are shared with the other recipe views, which read the session's cache too.
    m_characterSource->setSharedCache(session ? &session->characterCache() : nullptr);
    m_showcaseSettingTaken = settings().showPrebuiltRecipes;
    m_settingsFollowed = settings();
    if (session) {
        // The session rebuilt its rows before anyone else hears of the change.
        connect(session, &AppSession::inventoryChanged, this, &RecipeWorkbench::followSessionStock);
        connect(session, &AppSession::catalogChanged, this, &RecipeWorkbench::followSessionStock);
        connect(session, &AppSession::ingredientEdited, this, &RecipeWorkbench::followIngredientEdit);
        connect(session, &AppSession::settingsChanged, this, &RecipeWorkbench::followSessionSettings);
        connect(session, &AppSession::recipesChanged, this,
                [this] { followSessionRecipes(RecipeWorkspace::MyRecipes); });
        connect(session, &AppSession::labRecipesChanged, this,
                [this] { followSessionRecipes(RecipeWorkspace::RecipeLab); });
        connect(session, &AppSession::loadFinished, this, &RecipeWorkbench::sessionLoaded);
    }
    m_stateValid = false;
    m_myRecipesToFollow = false;
    m_labRecipesToFollow = false;
    // Another session's rows revision says nothing about these rows.
    m_lookupRowsRevision.reset();
}

bool RecipeWorkbench::readSessionInventory()
{
    if (!m_session)
        return false;
    // An empty catalog is none yet: before the catalog is read nothing resolves against it.
    setCatalog(m_session->ingredientCatalog());
    m_catalogRevisionTaken = m_session->catalogRevision();
    return true;
}

void RecipeWorkbench::followSessionStock()
{
    // The session sets its catalog again in place: only its revision tells a new one,
    // and it has moved on before anyone hears of the change.
    const bool hadCatalog = m_catalog != nullptr;
    const quint64 previous = m_catalogRevisionTaken;
    if (readSessionInventory())
        emit stockFollowed(m_catalog && (!hadCatalog || m_catalogRevisionTaken != previous));
}

void RecipeWorkbench::followIngredientEdit(int index, quint32 changeFlags)
{
    if (!m_session || index < 0 || index >= m_session->catalog().size())
        return;
    const IngredientEditRefreshPlan plan = ingredientEditRefreshPlan(changeFlags);
    if (plan.refreshRecipeLabels)
        renameShownLines(index);
    if (plan.rebuildInventorySnapshot)
        followSessionStock();
    else if (plan.refreshRecipeLabels)
        emit catalogNamesChanged();
}

void RecipeWorkbench::renameShownLines(int catalogIndex)
{
    const RecipeVersionAddress address = selection().versionAddress();
    const RecipeVersion *shown = selection().versionAt(address);
    const Ingredient &ingredient = m_session->catalog().at(catalogIndex);
    const QString id = ingredient.id.trimmed();
    if (!shown || ingredient.name.isEmpty())
        return;
    RecipeVersion renamed = *shown;
    bool changed = false;
    for (RecipeLine &line : renamed.items) {
        // A line names its ingredient by id, or, written before ids, by its catalog row.
        const QString lineId = line.ingredientId.trimmed();
        const bool same = lineId.isEmpty() ? line.ingredientIndex == catalogIndex
                                           : !id.isEmpty() && lineId.compare(id, Qt::CaseInsensitive) == 0;
        if (same && line.name != ingredient.name) {
            line.name = ingredient.name;
            changed = true;
        }
    }
    // A label, not the dough: locked versions take it too, and the next save writes it.
    if (changed)
        m_editor.storeVersion(address, renamed, RecipeStoreMode::Quiet);
}

void RecipeWorkbench::followShowcaseSetting()
{
    const bool show = settings().showPrebuiltRecipes;
    m_showcaseSettingTaken = show;
    bool labChanged = false;
    if (show) {
        // Announced below, with the visibility change itself.
        addShowcaseFamilies();
        if (m_inventoryLink->hasProvider()) {
            m_stamps->refreshWorkspace(RecipeWorkspace::MyRecipes);
            labChanged = m_stamps->refreshWorkspace(RecipeWorkspace::RecipeLab);
        }
    }
    announceChanged(RecipeWorkspace::MyRecipes);
    if (labChanged)
        announceChanged(RecipeWorkspace::RecipeLab);
    emit showcaseSettingFollowed();
}

void RecipeWorkbench::followSessionRecipes(RecipeWorkspace workspace)
{
    // Its own stores are shown by the command that made them; the start shows what the load read.
    if (selection().storing() || sessionLoading())
        return;
    (workspace == RecipeWorkspace::RecipeLab ? m_labRecipesToFollow : m_myRecipesToFollow) = true;
    if (m_recipesFollowQueued)
        return;
    // Once the change is told in full: a catalog restore changes both lists, a batch commit
    // tells its lock after the list that holds it.
    m_recipesFollowQueued = true;
    QMetaObject::invokeMethod(this, &RecipeWorkbench::announceRecipesFollowed, Qt::QueuedConnection);
}

void RecipeWorkbench::announceRecipesFollowed()
{
    m_recipesFollowQueued = false;
    const bool mine = std::exchange(m_myRecipesToFollow, false);
    const bool lab = std::exchange(m_labRecipesToFollow, false);
    if (!mine && !lab)
        return;
    // The recipe shown may be another content now, or another family at its place.
    forgetDisplayState();
    if (mine)
        emit recipesFollowed(RecipeWorkspace::MyRecipes);
    if (lab)
        emit recipesFollowed(RecipeWorkspace::RecipeLab);
}

std::optional<RecipeCharacterDescription> RecipeWorkbench::describeShownCharacter(bool includeDetails)
{
    const RecipeFamily *family = selection().family();
    const std::optional<Recipe> recipe = shownRecipe();
    if (!recipe)
        return m_characterSource->describe(nullptr, QString(), family, nullptr, includeDetails);
    return m_characterSource->describe(&*recipe, selection().pickedFamilyKey(), family, selection().version(),
                                       includeDetails);
}

std::optional<Recipe> RecipeWorkbench::shownRecipe() const
{
    // A copy of its own: the selection's kept recipes belong to the views that asked for them.
    Recipe recipe;
    if (!selection().fillRecipe(recipe, "shownRecipe"))
        return std::nullopt;
    return recipe;
}
