/*
 * Turns pushed recipe versions and the tab's choices into one display state with the computed
 * comparison of two versions. Two layers carry the choice: each side's wish (`m_left`, `m_right`)
 * and the list positions shown in `m_state`. `rebuild` resolves wishes into positions and stores
 * the result back as wishes; `refresh` reads only the positions, builds the view and emits
 * `displayStateChanged`. Pushes, asked-for pairs and catalog changes wait behind `m_dirty` while
 * the tab is hidden, whereas the user's choices change the state and refresh at once.
 */
#include "workbench/compare/CompareWorkbench.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "compare/CompareReferenceProfiles.h"
#include "compare/RecipeInsightDeltaTable.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeListsFollower.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {

// The blank test trims, but the name is stored as given, since recipe names are matched exactly. A
// blank name or a version below 1 gives an invalid selection, which `selectRecipes` passes over.
CompareSelection wanted(const QString &name, int version)
{
    return {name, version, !name.trimmed().isEmpty() && version > 0};
}

} // namespace

CompareWorkbench::CompareWorkbench(const AppSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    // A new catalog changes names, costs and analyses: the shown comparison is computed again.
    connect(session, &AppSession::catalogChanged, this, [this] {
        // Before the first push there is nothing to compute again, and that push sets the dirty
        // mark itself.
        if (m_hasRecipes)
            refreshOrDefer();
    });
}

CompareWorkbench::~CompareWorkbench() = default;

// The reader moves into the connection and runs again at every settled change, so whatever it
// captures must live as long as this workbench.
void CompareWorkbench::followRecipes(RecipeSnapshotsReader read)
{
    m_recipesFollower = new RecipeListsFollower(m_session, this);
    connect(m_recipesFollower, &RecipeListsFollower::listsSettled, this,
            [this, read = std::move(read)] { setRecipes(read()); });
}

void CompareWorkbench::setRecipes(const QList<RecipeVersionSnapshot> &snapshots)
{
    GuiFreezeAuditScope scope(QStringLiteral("CompareWorkbench::setRecipes"),
                              {{QStringLiteral("incomingCount"), int(snapshots.size())},
                               {QStringLiteral("viewVisible"), m_viewVisible}});
    m_recipes = snapshots;
    // The name list is derived from `m_recipes` and must be dropped whenever that is replaced;
    // otherwise `rebuild` would look up the wishes among the names of the previous push.
    m_recipeNamesMade = false;
    // An empty push counts as well: from here on `refresh` runs and reports that there is nothing
    // to compare.
    m_hasRecipes = true;
    m_dirty = true;
    if (m_viewVisible) {
        rebuild();
        return;
    }
    scope.insert(QStringLiteral("deferredPresentation"), true);
}

const QStringList &CompareWorkbench::recipeNames() const
{
    if (m_recipeNamesMade)
        return m_recipeNames;
    // Sorted, then each name once: a look-up of every version's name in the names so far
    // grew with the square of the families (24 million comparisons for 4,000 of them).
    m_recipeNames.clear();
    m_recipeNames.reserve(m_recipes.size());
    for (const RecipeVersionSnapshot &snapshot : std::as_const(m_recipes))
        m_recipeNames << snapshot.name;
    std::sort(m_recipeNames.begin(), m_recipeNames.end());
    // `std::unique` drops only equal neighbours, so it relies on the sort: B, A, B becomes A, B, B
    // and then A, B.
    m_recipeNames.erase(std::unique(m_recipeNames.begin(), m_recipeNames.end()), m_recipeNames.end());
    m_recipeNamesMade = true;
    return m_recipeNames;
}

// The wishes may arrive before the first push. They are kept then, because a rebuild over an empty
// name list leaves them alone, and the first push with recipes resolves them.
void CompareWorkbench::selectRecipes(const QString &leftName, int leftVersion, const QString &rightName,
                                     int rightVersion)
{
    for (const auto &[side, asked] : {std::pair{CompareSide::Left, wanted(leftName, leftVersion)},
                                      std::pair{CompareSide::Right, wanted(rightName, rightVersion)}}) {
        if (asked.valid)
            selection(side) = asked;
    }
    if (m_viewVisible)
        rebuild();
    else
        m_dirty = true;
}

// With versions 1, 2 and 5, asking for 1 compares 1 with 5, and asking for 5 compares 2 with 5.
// Asking for 3, which is not there, puts 5 on the left and passes a blank right side, so the right
// side's wish stays as it was.
void CompareWorkbench::openOnRecipe(const QString &name, int versionNumber)
{
    QList<int> numbers;
    for (const RecipeVersionSnapshot &snapshot : std::as_const(m_recipes)) {
        if (snapshot.name == name && !numbers.contains(snapshot.versionNumber))
            numbers << snapshot.versionNumber;
    }
    if (numbers.isEmpty())
        return;
    std::sort(numbers.begin(), numbers.end());
    if (numbers.size() < 2 || !numbers.contains(versionNumber)) {
        selectRecipes(name, numbers.contains(versionNumber) ? versionNumber : numbers.constLast(), QString(), -1);
        return;
    }
    const int newest = numbers.constLast();
    // At least two distinct sorted numbers are certain here, so the entry before the newest
    // exists.
    const int left = versionNumber == newest ? numbers.at(numbers.size() - 2) : versionNumber;
    selectRecipes(name, left, name, newest);
}

void CompareWorkbench::setViewVisible(bool visible)
{
    m_viewVisible = visible;
    if (visible)
        rebuildIfDirty();
}

void CompareWorkbench::rebuildIfDirty()
{
    // A selection made before the first push can set the mark with nothing to build; it then stays
    // set until versions arrive.
    if (!m_dirty || !m_hasRecipes)
        return;
    GuiFreezeAudit::phase(QStringLiteral("CompareWorkbench::rebuildIfDirty"), QStringLiteral("instant"),
                          {{QStringLiteral("recipeCount"), int(m_recipes.size())}});
    rebuild();
}

// A visible tab only needs the comparison again, as the recipe and version lists do not come from
// the catalog. A hidden one gets the full rebuild when shown, which ends in the same refresh.
void CompareWorkbench::refreshOrDefer()
{
    if (m_viewVisible)
        refresh();
    else
        m_dirty = true;
}

// Fills the list in ascending order and picks the wanted number, or the newest when it is −1 or
// not listed. With versions 1, 2 and 4, wanting 2 gives index 1, while wanting 3 gives index 2,
// the newest.
void CompareWorkbench::fillVersions(CompareSideState &side, int wantedVersion) const
{
    side.versions.clear();
    side.versionIndex = -1;
    if (side.recipeIndex < 0)
        return;
    const QString &name = m_state.recipeNames.at(side.recipeIndex);
    // One entry per number; a number listed twice shows the label of its last version.
    QMap<int, QString> versions;
    for (const RecipeVersionSnapshot &snapshot : m_recipes) {
        if (snapshot.name == name)
            versions.insert(snapshot.versionNumber, snapshot.versionLabel);
    }
    // A single version leaves the list empty and the index at −1; `shownSelection` then names no
    // number and `selectedSnapshot` falls back to the highest one.
    if (versions.size() < 2)
        return;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it)
        side.versions.append({it.key(), it.value()});
    side.versionIndex = int(side.versions.size()) - 1;
    if (wantedVersion < 0)
        return;
    for (int i = 0; i < side.versions.size(); ++i) {
        if (side.versions.at(i).number == wantedVersion)
            side.versionIndex = i;
    }
}

CompareSelection CompareWorkbench::withVersion(const CompareSelection &chosen) const
{
    // A recipe of one version shows no version list: its selection names no number, but the pair
    // kept for the next start must, or asking for it again is asking for nothing.
    CompareSelection named = chosen;
    if (!named.valid || named.versionNumber > 0)
        return named;
    // The search starts from −1, so a recipe whose only version is 3 gets 3.
    for (const RecipeVersionSnapshot &snapshot : m_recipes) {
        if (snapshot.name == named.recipeName)
            named.versionNumber = std::max(named.versionNumber, snapshot.versionNumber);
    }
    return named;
}

// Reads the positions in `m_state`, not the stored wishes, so it is right only once the side's
// lists have been filled. The version stays −1 when the version list is hidden.
CompareSelection CompareWorkbench::shownSelection(CompareSide side) const
{
    const CompareSideState &shown = sideState(side);
    CompareSelection current;
    if (shown.recipeIndex < 0)
        return current;
    current.recipeName = m_state.recipeNames.at(shown.recipeIndex);
    if (shown.versionIndex >= 0)
        current.versionNumber = shown.versions.at(shown.versionIndex).number;
    current.valid = !current.recipeName.isEmpty();
    return current;
}

void CompareWorkbench::rebuild()
{
    GuiFreezeAuditScope scope(QStringLiteral("CompareWorkbench::rebuild"),
                              {{QStringLiteral("recipeCount"), int(m_recipes.size())},
                               {QStringLiteral("wasDirty"), m_dirty}});
    const QStringList &names = recipeNames();
    m_state.recipeNames = names;
    // Without a wish on either side, the first two recipes face each other.
    const bool applyDefaults = !m_left.valid && !m_right.valid;
    // Left must be resolved first, because the right side's default looks at the recipe the left
    // one ended up with.
    for (const CompareSide side : {CompareSide::Left, CompareSide::Right}) {
        const CompareSelection &asked = selection(side);
        CompareSideState &shown = sideState(side);
        shown.recipeIndex = asked.valid ? int(names.indexOf(asked.recipeName)) : -1;
        // The right side without a wish faces another recipe than the left one: the second
        // one without any wish, else the first that is not on the left.
        if (shown.recipeIndex < 0 && !names.isEmpty())
            shown.recipeIndex = side == CompareSide::Right && names.size() >= 2
                                        && (applyDefaults || m_state.left.recipeIndex == 0)
                                    ? 1
                                    : 0;
        fillVersions(shown, asked.valid ? asked.versionNumber : -1);
    }
    CompareSideState &left = m_state.left;
    CompareSideState &right = m_state.right;
    if (left.recipeIndex == right.recipeIndex && left.versions.size() >= 2) {
        // A recipe against itself with no versions asked for: second-newest against newest.
        if (!m_left.valid || m_left.versionNumber < 0)
            left.versionIndex = int(left.versions.size()) - 2;
        if (!m_right.valid || m_right.versionNumber < 0)
            right.versionIndex = int(right.versions.size()) - 1;
    }
    // An emptied list keeps the wishes, so the sides come back with their recipes.
    if (!names.isEmpty()) {
        // The resolved pair becomes the wish for the next push, so a side stays on its version
        // number even when a newer one arrives. A side whose recipe had one version keeps −1 and
        // moves to the newest.
        m_left = shownSelection(CompareSide::Left);
        m_right = shownSelection(CompareSide::Right);
    }
    m_dirty = false;
    refresh();
}

// Picking −1 leaves the side without a recipe and its wish invalid, so the next rebuild gives it a
// default recipe again. The second-newest step belongs to `rebuild`: the same recipe picked on
// both sides here faces its newest version with itself.
void CompareWorkbench::chooseRecipe(CompareSide side, int index)
{
    if (index < -1 || index >= m_state.recipeNames.size())
        return;
    sideState(side).recipeIndex = index;
    // A new recipe on either side shows both sides' newest versions.
    for (const CompareSide each : {CompareSide::Left, CompareSide::Right}) {
        fillVersions(sideState(each), -1);
        selection(each) = shownSelection(each);
    }
    refresh();
    // Emitted after the refresh, so a listener finds the new comparison in `state()`. `rebuild`
    // does not emit it, which keeps pushes and `selectRecipes` from counting as user choices.
    emit pairChosen(withVersion(m_left), withVersion(m_right));
}

void CompareWorkbench::chooseVersion(CompareSide side, int index)
{
    CompareSideState &shown = sideState(side);
    // A hidden version list is empty, so this refuses every index for it.
    if (index < 0 || index >= shown.versions.size())
        return;
    shown.versionIndex = index;
    selection(side) = shownSelection(side);
    refresh();
    emit pairChosen(withVersion(m_left), withVersion(m_right));
}

void CompareWorkbench::setHideIdentical(bool hide)
{
    m_state.hideIdentical = hide;
    refresh();
}

// The percent option is not part of the comparison request; the refresh is what makes the tab
// render it, through `displayStateChanged`.
void CompareWorkbench::setShowPercent(bool show)
{
    m_state.showPercent = show;
    refresh();
}

void CompareWorkbench::chooseGoal(const QString &goalId)
{
    // Must be set before the refresh, which would otherwise overwrite the goal with the left
    // recipe's.
    m_goalChosenByUser = true;
    m_state.goalId = goalId;
    refresh();
}

void CompareWorkbench::chooseProfile(const QString &profileId)
{
    // An empty id is a choice too: no profile, rather than the recipes' own.
    m_explicitProfileId = profileId.trimmed().isEmpty() ? QString() : profileId;
    refresh();
}

// Takes the profile id as it is now. Choosing another recipe or version on that side later does
// not change it.
void CompareWorkbench::useProfileOfSide(CompareSide side)
{
    const std::optional<RecipeVersionSnapshot> snapshot = selectedSnapshot(side);
    if (!snapshot)
        return;
    m_explicitProfileId = snapshot->referenceProfileSelection.profileId;
    refresh();
}

// Returns a copy, so the result stays valid when a push replaces `m_recipes`. A named version must
// match exactly, and one that is no longer held gives nothing rather than the newest.
std::optional<RecipeVersionSnapshot> CompareWorkbench::selectedSnapshot(CompareSide side) const
{
    const CompareSelection shown = shownSelection(side);
    if (!shown.valid)
        return std::nullopt;
    const RecipeVersionSnapshot *best = nullptr;
    for (const RecipeVersionSnapshot &snapshot : m_recipes) {
        if (snapshot.name != shown.recipeName)
            continue;
        if (shown.versionNumber >= 0) {
            if (snapshot.versionNumber == shown.versionNumber)
                return snapshot;
        } else if (!best || snapshot.versionNumber > best->versionNumber) {
            best = &snapshot;
        }
    }
    return best ? std::optional<RecipeVersionSnapshot>(*best) : std::nullopt;
}

void CompareWorkbench::refresh()
{
    if (!m_hasRecipes)
        return;
    const std::optional<RecipeVersionSnapshot> a = selectedSnapshot(CompareSide::Left);
    const std::optional<RecipeVersionSnapshot> b = selectedSnapshot(CompareSide::Right);
    m_state.ingredientNames.reset();
    if (!a || !b) {
        // Nothing to compare any more: no pane may keep describing a comparison that is gone.
        m_state.view.reset();
        // True for a left recipe at index 0 and a right index of −1; false when both sides or
        // neither have a recipe.
        m_state.exactlyOneSide = (m_state.left.recipeIndex >= 0) != (m_state.right.recipeIndex >= 0);
        m_state.emptyInsightDeltaHtml = m_state.exactlyOneSide
                                            ? RecipeCompareViewBuilder::tr(
                                                  "Select the second recipe to compare insight deltas.")
                                            : RecipeInsightDeltaTable::tableHtml(InsightDeltaResult(),
                                                                                 m_session->settings());
        emit displayStateChanged();
        return;
    }
    RecipeComparisonRequest request;
    request.entryA = *a;
    request.entryB = *b;
    request.inventoryRows = m_session->inventoryRows();
    // The request holds only a pointer, so the index the reader refers to has to stay alive
    // through the build below.
    if (m_inventoryLookup)
        request.inventoryLookup = &m_inventoryLookup();
    request.settings = m_session->settings();
    request.catalog = &m_session->catalog();
    request.catalogRevision = m_session->catalogRevision();
    request.intelligence = &m_session->ingredientIntelligence();
    // Kept in a member rather than a local, because the set is handed out by `profiles()` after
    // the comparison is done.
    m_profiles = compareReferenceProfileSet();
    request.profiles = m_profiles;
    request.language = m_session->displayLanguage();
    request.explicitProfileId = m_explicitProfileId;
    // Until the user picks a goal, it follows the left version alone; the right one's goal is not
    // consulted, and one that cannot be selected becomes "none".
    if (!m_goalChosenByUser) {
        const QString fromRecipe = selectableGoalIdOrEmpty(a->goalProfileId);
        m_state.goalId = fromRecipe.isEmpty() ? QStringLiteral("none") : fromRecipe;
    }
    request.goalId = m_state.goalId;
    ++m_comparisonCount;
    m_state.view = std::make_shared<const RecipeCompareView>(
        // The session's cache: its catalog lookup is the one the other tabs use, not a second copy of every
        // ingredient; the keys carry the recipe's and the catalog's fingerprints, so the tabs' entries never mix.
        RecipeCompareViewBuilder::build(request, m_state.hideIdentical, &m_session->characterCache()));
    m_state.exactlyOneSide = false;
    // A fresh map is made for each comparison instead of changing the old one, since copies of the
    // display state share it and keep the names they were taken with.
    auto names = QSharedPointer<QHash<QString, QString>>::create();
    for (const Ingredient &ingredient : m_session->catalog()) {
        // The id is trimmed only to test for blank; the key itself is the id as stored. An
        // ingredient with neither id nor name is left out.
        const QString key = ingredient.id.trimmed().isEmpty() ? ingredient.name : ingredient.id;
        if (!key.isEmpty())
            names->insert(key, ingredient.name);
    }
    m_state.ingredientNames = names;
    emit displayStateChanged();
}
