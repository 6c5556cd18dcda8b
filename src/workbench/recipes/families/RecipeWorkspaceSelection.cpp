/*
 * Holds one pick of family and version per workspace as plain indexes into lists the session owns,
 * and passes changes of those lists on to the session. Readers check the indexes against the list
 * as it is now, so an outdated pick reads as no family or falls back to the active version. Edits
 * work on a copy of the family, store it, and only then move the pick, because the new index has a
 * meaning only in the stored list. Calls that store or announce raise a counter for as long as the
 * session is working.
 */
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include "core/RecipeUsagePurpose.h"
#include "session/AppSession.h"

#include <QScopeGuard>

namespace {

// `familiesOf` returns a reference, so the empty list used without a session must outlive the
// call.
const QList<RecipeFamily> &noFamilies()
{
    static const QList<RecipeFamily> families;
    return families;
}

bool sameFamily(const RecipeFamily &a, const RecipeFamily &b)
{
    // A list read from a file carries no runtime ids (they are never saved), while the
    // family shown has the one the session gave it: then only the name can tell.
    const QString idA = a.recipeId.trimmed();
    const QString idB = b.recipeId.trimmed();
    // An id on one side only proves nothing, so both must be filled before ids decide; then
    // differing ids mean different families even under the same name.
    if (!idA.isEmpty() && !idB.isEmpty())
        return idA.compare(idB, Qt::CaseInsensitive) == 0;
    return a.familyName.trimmed().compare(b.familyName.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

bool RecipeWorkspaceSelection::setWorkspace(RecipeWorkspace workspace)
{
    // Asking for the workspace already shown leaves its version pick alone.
    if (workspace == m_workspace)
        return false;
    m_workspace = workspace;
    // The family pick of the workspace survives the switch, but its version starts at -1, which
    // `versionAddress` resolves to the active version.
    m_picks[slot(workspace)].version = -1;
    return true;
}

// The reference is to the session's own list. Callers that change something copy the list or
// family first and do not rely on the reference after a store.
const QList<RecipeFamily> &RecipeWorkspaceSelection::familiesOf(RecipeWorkspace workspace) const
{
    if (!m_session)
        return noFamilies();
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamilies() : m_session->myRecipeFamilies();
}

bool RecipeWorkspaceSelection::storeFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &families,
                                             RecipeStoreMode mode)
{
    if (!m_session)
        return false;
    // A counter rather than a flag, so that a store begun inside another one does not end the
    // outer one's mark. The guard lowers it on every way out.
    ++m_storing;
    const auto stored = qScopeGuard([this] { --m_storing; });
    const bool lab = workspace == RecipeWorkspace::RecipeLab;
    if (mode == RecipeStoreMode::Quiet) {
        if (lab)
            m_session->installRecipeLabFamilies(families);
        else
            m_session->installMyRecipeFamilies(families);
    } else if (lab) {
        m_session->setLabRecipeFamilies(families);
    } else {
        m_session->setRecipeFamilies(families);
    }
    return true;
}

// Stores nothing; it only tells the session which list to report as changed, for lists installed
// quietly before.
void RecipeWorkspaceSelection::announce(RecipeWorkspace workspace)
{
    if (!m_session)
        return;
    ++m_storing;
    const auto announced = qScopeGuard([this] { --m_storing; });
    m_session->notifyRecipeListChanged(workspace == RecipeWorkspace::RecipeLab ? AppSession::RecipeList::RecipeLab
                                                                               : AppSession::RecipeList::MyRecipes);
}

bool RecipeWorkspaceSelection::storeFamily(RecipeWorkspace workspace, int index, const RecipeFamily &family,
                                           RecipeStoreMode mode)
{
    if (!m_session)
        return false;
    ++m_storing;
    const auto stored = qScopeGuard([this] { --m_storing; });
    return m_session->storeRecipeFamily(workspace == RecipeWorkspace::RecipeLab ? AppSession::RecipeList::RecipeLab
                                                                                : AppSession::RecipeList::MyRecipes,
                                        index, family, mode == RecipeStoreMode::Edit);
}

bool RecipeWorkspaceSelection::storeVersion(const RecipeVersionAddress &address, const RecipeVersion &version,
                                            RecipeStoreMode mode)
{
    if (!m_session)
        return false;
    ++m_storing;
    const auto stored = qScopeGuard([this] { --m_storing; });
    return m_session->storeRecipeVersion(address.workspace == RecipeWorkspace::RecipeLab
                                             ? AppSession::RecipeList::RecipeLab
                                             : AppSession::RecipeList::MyRecipes,
                                         address.family, address.version, version, mode == RecipeStoreMode::Edit);
}

// Null for an index out of range on either level, which covers the -1 of an address without a
// pick. The pointer leads into the session's list, so it must not be kept across a store.
const RecipeVersion *RecipeWorkspaceSelection::versionAt(const RecipeVersionAddress &address) const
{
    const QList<RecipeFamily> &list = familiesOf(address.workspace);
    if (address.family < 0 || address.family >= list.size())
        return nullptr;
    const RecipeFamily &owner = list.at(address.family);
    return address.version >= 0 && address.version < owner.versions.size() ? &owner.versions.at(address.version)
                                                                            : nullptr;
}

int RecipeWorkspaceSelection::familyIndexIn(RecipeWorkspace workspace) const
{
    const int index = m_picks[slot(workspace)].family;
    // The stored pick is not corrected when the list shrinks, only hidden: a pick of 4 in a list
    // of 3 reads as -1 here.
    return index >= 0 && index < familiesOf(workspace).size() ? index : -1;
}

void RecipeWorkspaceSelection::selectFamilyIn(RecipeWorkspace workspace, int index)
{
    // Leaves the version pick as it was, so a caller changing the family has to settle the version
    // as well, for instance with `selectActiveVersion`. An index past the end is kept and filtered
    // by `familyIndexIn`.
    m_picks[slot(workspace)].family = index < 0 ? -1 : index;
}

void RecipeWorkspaceSelection::selectActiveVersion()
{
    const RecipeFamily *picked = family();
    selectVersion(picked ? picked->activeFlagIndex() : -1);
}

bool RecipeWorkspaceSelection::fillRecipe(Recipe &recipe, const char *callerTag) const
{
    const RecipeVersion *shown = version();
    // Without a version to show, `recipe` keeps its former content.
    if (!shown)
        return false;
    // A version was found, so a family is picked and the pointer cannot be null here.
    const RecipeType familyType = family()->type;
    // The session id belongs to the kept object, not to the version.
    const QString sessionId = recipe.runtimeSessionId;
    // Replaces the whole object, session id included, which is why the id was saved before and is
    // put back after.
    recipe = Recipe::fromVersion(*shown, familyType);
    recipe.runtimeSessionId = sessionId;
    // Only boilies carry a usage purpose, and only one of the three labels as written.
    applyVersionUsageFields(recipe, *shown, familyType, QString::fromLatin1(callerTag));
    return true;
}

// Filled anew from the stored version at each call, so changes made through the pointer are lost
// at the next call unless they were stored. The const overload fills an object of its own and
// therefore leaves such changes alone.
Recipe *RecipeWorkspaceSelection::recipe()
{
    return fillRecipe(m_recipe, "currentRecipe") ? &m_recipe : nullptr;
}

const Recipe *RecipeWorkspaceSelection::recipe() const
{
    return fillRecipe(m_recipeConst, "currentRecipe_const") ? &m_recipeConst : nullptr;
}

QString RecipeWorkspaceSelection::pickedFamilyKey() const
{
    const RecipeFamily *picked = family();
    if (!picked)
        return {};
    return picked->recipeId.isEmpty() ? picked->familyName : picked->recipeId;
}

void RecipeWorkspaceSelection::repairPickedFamily(bool ensureIds)
{
    const RecipeFamily *picked = family();
    if (!picked)
        return;
    // The session's list is read-only here, so the repair is made on a copy and stored quietly,
    // not as an edit.
    RecipeFamily repaired = *picked;
    if (ensureIds)
        repaired.ensureValidIds();
    repaired.normalizeActiveVersion();
    storeFamily(m_workspace, familyIndex(), repaired, RecipeStoreMode::Quiet);
}

bool RecipeWorkspaceSelection::followActiveVersion(RecipeWorkspace workspace, int familyIndex)
{
    // The test for a negative index is needed: with nothing picked `familyIndexIn` returns -1 too,
    // the two would match, and the list would be read at -1.
    if (familyIndex < 0 || familyIndexIn(workspace) != familyIndex)
        return false;
    m_picks[slot(workspace)].version = familiesOf(workspace).at(familyIndex).activeFlagIndex();
    return true;
}

QString RecipeWorkspaceSelection::pickedFamilyNameIn(RecipeWorkspace workspace) const
{
    const int index = familyIndexIn(workspace);
    return index >= 0 ? familiesOf(workspace).at(index).familyName : QString();
}

int RecipeWorkspaceSelection::pickedVersionNumberIn(RecipeWorkspace workspace) const
{
    const int index = familyIndexIn(workspace);
    if (index < 0)
        return -1;
    const RecipeFamily &picked = familiesOf(workspace).at(index);
    // A version pick counts only in the shown workspace, since `setWorkspace` drops it on entering
    // the other. For a hidden family with versions 1, 2 and 3 and 3 active, the answer is 3
    // whatever index is still kept.
    int version = workspace == m_workspace ? m_picks[slot(workspace)].version : -1;
    if (version < 0 || version >= picked.versions.size())
        version = picked.activeFlagIndex();
    return version >= 0 ? picked.versions.at(version).versionNumber : -1;
}

// Changes the pick of `workspace` without showing it. The first family of that name wins.
bool RecipeWorkspaceSelection::selectByName(RecipeWorkspace workspace, const QString &familyName, int versionNumber)
{
    const QString wanted = familyName.trimmed();
    if (wanted.isEmpty())
        return false;
    const QList<RecipeFamily> &list = familiesOf(workspace);
    for (int index = 0; index < list.size(); ++index) {
        const RecipeFamily &candidate = list.at(index);
        if (candidate.familyName.trimmed().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        Pick &pick = m_picks[slot(workspace)];
        pick.family = index;
        // The active version stands unless the number is found. With versions 1, 2, 3 and 2
        // active, asking for 3 picks index 2, and asking for 9 stays at index 1.
        pick.version = candidate.activeFlagIndex();
        for (int version = 0; version < candidate.versions.size(); ++version) {
            if (candidate.versions.at(version).versionNumber == versionNumber)
                pick.version = version;
        }
        return true;
    }
    return false;
}

const RecipeFamily *RecipeWorkspaceSelection::family() const
{
    const int index = familyIndex();
    return index >= 0 ? &families().at(index) : nullptr;
}

BaitType RecipeWorkspaceSelection::familyType() const
{
    const RecipeFamily *picked = family();
    return picked ? picked->type : BaitType::Boilie;
}

const RecipeVersion *RecipeWorkspaceSelection::activeVersion() const
{
    const RecipeVersionAddress address = activeVersionAddress();
    return address.isSet() ? versionAt(address) : nullptr;
}

const RecipeVersion *RecipeWorkspaceSelection::version() const
{
    const RecipeVersionAddress address = versionAddress();
    return address.isSet() ? versionAt(address) : nullptr;
}

// The version the editor shows: the picked one if its index exists, otherwise the active one. With
// neither, both indexes are -1.
RecipeVersionAddress RecipeWorkspaceSelection::versionAddress() const
{
    const RecipeFamily *picked = family();
    if (!picked || picked->versions.isEmpty())
        return {m_workspace, -1, -1};
    const int index = versionIndex();
    if (index >= 0 && index < picked->versions.size())
        return {m_workspace, familyIndex(), index};
    return activeVersionAddress();
}

RecipeVersionAddress RecipeWorkspaceSelection::activeVersionAddress() const
{
    const RecipeFamily *picked = family();
    const int active = picked ? picked->activeFlagIndex() : -1;
    return active >= 0 ? RecipeVersionAddress{m_workspace, familyIndex(), active}
                       : RecipeVersionAddress{m_workspace, -1, -1};
}

bool RecipeWorkspaceSelection::inspectingHistoricalVersion() const
{
    const RecipeFamily *picked = family();
    if (!picked)
        return false;
    const int active = picked->activeFlagIndex();
    // An index outside the versions still counts: the editor then shows the
    // active version, but the pick says another one was asked for.
    return active >= 0 && versionIndex() >= 0 && versionIndex() != active;
}

// Compares names as stored, blanks included, unlike `selectByName`, which trims both sides.
bool RecipeWorkspaceSelection::hasFamilyNamed(RecipeWorkspace workspace, const QString &familyName) const
{
    const QList<RecipeFamily> &families = familiesOf(workspace);
    return std::any_of(families.cbegin(), families.cend(), [&familyName](const RecipeFamily &family) {
        return family.familyName.compare(familyName, Qt::CaseInsensitive) == 0;
    });
}

bool RecipeWorkspaceSelection::activeVersionLocked() const
{
    const RecipeVersion *active = activeVersion();
    return active && active->isLocked;
}

bool RecipeWorkspaceSelection::editingBlocked() const
{
    // The lock is read from the active version; a pick of any other version already blocks through
    // the first test.
    return inspectingHistoricalVersion() || activeVersionLocked();
}

void RecipeWorkspaceSelection::replaceFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &families)
{
    Pick &pick = m_picks[slot(workspace)];
    const int former = familyIndexIn(workspace);
    // Taken by value before the store, since the index and the family belong to the list about to
    // be replaced.
    const RecipeFamily shown = former >= 0 ? familiesOf(workspace).at(former) : RecipeFamily();
    // A load: whoever installs announces it when it is one.
    storeFamilies(workspace, families, RecipeStoreMode::Quiet);
    // Cleared before the search, so that a family missing from the new list leaves nothing picked.
    // A family found again may stand at another index and starts at its active version.
    pick.version = -1;
    pick.family = -1;
    if (former < 0)
        return;
    for (int index = 0; index < families.size(); ++index) {
        if (sameFamily(families.at(index), shown)) {
            pick.family = index;
            return;
        }
    }
}

bool RecipeWorkspaceSelection::removeFamily(int index)
{
    QList<RecipeFamily> list = families();
    if (!m_session || index < 0 || index >= list.size())
        return false;
    list.removeAt(index);
    storeFamilies(m_workspace, list, RecipeStoreMode::Edit);
    Pick &pick = m_picks[slot(m_workspace)];
    // The pick goes to the family that moved into the gap, or to the new last one: of 3 families,
    // removing index 0 picks 0 and removing index 2 picks 1. This holds even if another family was
    // picked before.
    pick.family = list.isEmpty() ? -1 : qMin(index, int(list.size()) - 1);
    pick.version = -1;
    return true;
}

bool RecipeWorkspaceSelection::removeVersion(int index)
{
    const RecipeFamily *shown = family();
    // The last remaining version cannot be removed, so the family never ends up empty here.
    if (!shown || index < 0 || index >= shown->versions.size() || shown->versions.size() < 2)
        return false;
    RecipeFamily picked = *shown;
    const bool wasActive = picked.versions.at(index).isActive;
    picked.versions.removeAt(index);
    if (wasActive) {
        // The next version takes over, or the one before when the last was removed: of 3 versions,
        // removing active index 2 activates 1, and removing active index 0 activates the former
        // index 1.
        const int successor = qMin(index, int(picked.versions.size()) - 1);
        for (int i = 0; i < picked.versions.size(); ++i)
            picked.versions[i].isActive = i == successor;
    }
    picked.normalizeActiveVersion();
    storeFamily(m_workspace, familyIndex(), picked, RecipeStoreMode::Edit);
    // Indexes behind the removed version have shifted, so an earlier version pick is given up for
    // the active version.
    selectActiveVersion();
    return true;
}

int RecipeWorkspaceSelection::appendActiveVersion(const RecipeVersion &version)
{
    const RecipeFamily *shown = family();
    if (!shown)
        return -1;
    RecipeFamily picked = *shown;
    picked.versions.append(version);
    const int index = int(picked.versions.size()) - 1;
    picked.setActiveVersion(index);
    storeFamily(m_workspace, familyIndex(), picked, RecipeStoreMode::Edit);
    // Selected only after the store, when the session's family has a version at this index.
    selectVersion(index);
    return index;
}

int RecipeWorkspaceSelection::appendVersionCopy(const RecipeVersionAddress &source, const QString &note)
{
    // Checks both indexes of the address, so the family can be read directly below.
    if (!versionAt(source))
        return -1;
    RecipeFamily family = familiesOf(source.workspace).at(source.family);
    const int index = family.appendActiveCopy(source.version, note);
    // A failed copy returns a negative index and skips the store; a refused store leaves the pick
    // unchanged.
    if (index < 0 || !storeFamily(source.workspace, source.family, family, RecipeStoreMode::Edit))
        return -1;
    // The copy is the family's only active version: a pick of that family goes to it.
    followActiveVersion(source.workspace, source.family);
    return index;
}
