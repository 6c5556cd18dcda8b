/*
 * Remembers one family index and one version index for each workspace and turns them into pointers
 * into the session's family lists when asked. Readers go through `familyIndexIn`, which checks the
 * stored index against the list as it is now, so a pick may outlive the entry it named. Methods
 * that change a list set the picks again afterwards. The pointers handed out lead into the lists
 * themselves and must not be kept across a change to them.
 */
#include "workbench/RecipeWorkspaceSelection.h"

#include "session/AppSession.h"

namespace {

// Stands in for the session's list when there is no session. It is emptied on each call, so
// whatever a caller writes into it is gone at the next one.
QList<RecipeFamily> &detachedFamilies()
{
    static QList<RecipeFamily> families;
    families.clear();
    return families;
}

// Ids decide as soon as one side has one: " R1 " equals "r1", but an id against a blank one never
// matches, even under equal names. Names count only when both ids are blank.
bool sameFamily(const RecipeFamily &a, const RecipeFamily &b)
{
    const QString idA = a.recipeId.trimmed();
    const QString idB = b.recipeId.trimmed();
    if (!idA.isEmpty() || !idB.isEmpty())
        return idA.compare(idB, Qt::CaseInsensitive) == 0;
    return a.familyName.trimmed().compare(b.familyName.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

bool RecipeWorkspaceSelection::setWorkspace(RecipeWorkspace workspace)
{
    if (workspace == m_workspace)
        return false;
    m_workspace = workspace;
    // Only the version pick is dropped: the workspace reopens on its former family, and
    // `version()` falls back to the active version.
    m_picks[slot(workspace)].version = -1;
    return true;
}

QList<RecipeFamily> &RecipeWorkspaceSelection::familiesOf(RecipeWorkspace workspace)
{
    if (!m_session)
        return detachedFamilies();
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamiliesForEditing()
                                                   : m_session->myRecipeFamiliesForEditing();
}

const QList<RecipeFamily> &RecipeWorkspaceSelection::familiesOf(RecipeWorkspace workspace) const
{
    if (!m_session)
        return detachedFamilies();
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamilies() : m_session->myRecipeFamilies();
}

int RecipeWorkspaceSelection::familyIndexIn(RecipeWorkspace workspace) const
{
    const int index = m_picks[slot(workspace)].family;
    // A pick of 4 in a list of 3 reads as -1 while the stored 4 stays.
    return index >= 0 && index < familiesOf(workspace).size() ? index : -1;
}

void RecipeWorkspaceSelection::selectFamilyIn(RecipeWorkspace workspace, int index)
{
    // No upper check here, since `familyIndexIn` makes it on reading. The version pick is left
    // untouched.
    m_picks[slot(workspace)].family = index < 0 ? -1 : index;
}

void RecipeWorkspaceSelection::selectActiveVersion()
{
    const RecipeFamily *picked = family();
    selectVersion(picked ? picked->activeFlagIndex() : -1);
}

RecipeFamily *RecipeWorkspaceSelection::family()
{
    const int index = familyIndex();
    return index >= 0 ? &families()[index] : nullptr;
}

const RecipeFamily *RecipeWorkspaceSelection::family() const
{
    const int index = familyIndex();
    return index >= 0 ? &families().at(index) : nullptr;
}

RecipeVersion *RecipeWorkspaceSelection::activeVersion()
{
    RecipeFamily *picked = family();
    const int index = picked ? picked->activeFlagIndex() : -1;
    return index >= 0 ? &picked->versions[index] : nullptr;
}

RecipeVersion *RecipeWorkspaceSelection::version()
{
    return const_cast<RecipeVersion *>(std::as_const(*this).version());
}

const RecipeVersion *RecipeWorkspaceSelection::version() const
{
    const RecipeFamily *picked = family();
    if (!picked || picked->versions.isEmpty())
        return nullptr;
    const int index = versionIndex();
    // With three versions and the second active, a pick of -1 or 5 skips this and yields the
    // active one; with no active flag the result is null.
    if (index >= 0 && index < picked->versions.size())
        return &picked->versions.at(index);
    const int active = picked->activeFlagIndex();
    return active >= 0 ? &picked->versions.at(active) : nullptr;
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

bool RecipeWorkspaceSelection::editingBlocked() const
{
    if (inspectingHistoricalVersion())
        return true;
    const RecipeFamily *picked = family();
    const int active = picked ? picked->activeFlagIndex() : -1;
    // `active` is negative without a family, so `picked` is not null here.
    return active >= 0 && picked->versions.at(active).isLocked;
}

void RecipeWorkspaceSelection::replaceFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &families)
{
    Pick &pick = m_picks[slot(workspace)];
    const int former = familyIndexIn(workspace);
    // A copy, not a reference: the next line overwrites the list it comes from.
    const RecipeFamily shown = former >= 0 ? familiesOf(workspace).at(former) : RecipeFamily();
    familiesOf(workspace) = families;
    pick.version = -1;
    // Cleared before the search, so a family missing from the new list leaves nothing picked.
    // Among duplicates the first match wins.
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
    QList<RecipeFamily> &list = families();
    if (index < 0 || index >= list.size())
        return false;
    list.removeAt(index);
    Pick &pick = m_picks[slot(m_workspace)];
    // The entry that moved into the gap is picked, or the new last one: removing index 2 of 3
    // gives qMin(2, 1) = 1.
    pick.family = list.isEmpty() ? -1 : qMin(index, int(list.size()) - 1);
    pick.version = -1;
    return true;
}

bool RecipeWorkspaceSelection::removeVersion(int index)
{
    RecipeFamily *picked = family();
    // A family's last remaining version is refused.
    if (!picked || index < 0 || index >= picked->versions.size() || picked->versions.size() < 2)
        return false;
    // Read before the removal, which takes the flag away with the version.
    const bool wasActive = picked->versions.at(index).isActive;
    picked->versions.removeAt(index);
    if (wasActive) {
        const int successor = qMin(index, int(picked->versions.size()) - 1);
        for (int i = 0; i < picked->versions.size(); ++i)
            picked->versions[i].isActive = i == successor;
    }
    picked->normalizeActiveVersion();
    // Comes last because it reads the active flag settled above.
    selectActiveVersion();
    return true;
}

int RecipeWorkspaceSelection::appendActiveVersion(const RecipeVersion &version)
{
    RecipeFamily *picked = family();
    if (!picked)
        return -1;
    picked->versions.append(version);
    const int index = int(picked->versions.size()) - 1;
    picked->setActiveVersion(index);
    selectVersion(index);
    return index;
}

int RecipeWorkspaceSelection::appendVersionCopy(int sourceIndex, const QString &note)
{
    RecipeFamily *picked = family();
    if (!picked)
        return -1;
    const int index = picked->appendActiveCopy(sourceIndex, note);
    // On a negative index the former pick stays, and the caller gets that index back.
    if (index >= 0)
        selectVersion(index);
    return index;
}
