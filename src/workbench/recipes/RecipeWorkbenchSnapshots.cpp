#include "workbench/recipes/RecipeWorkbench.h"

#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"

bool RecipeWorkbench::familyIsBuiltInShowcase(const RecipeFamily &family)
{
    return isShowcaseFamily(family);
}

bool RecipeWorkbench::addShowcaseFamilies()
{
    return m_session && m_session->addShowcaseFamilies();
}

QString RecipeWorkbench::shownName(const RecipeVersion &version)
{
    return builtInShowcaseText(version.name);
}

QString RecipeWorkbench::shownNotes(const RecipeVersion &version)
{
    return version.isBuiltInShowcase() ? builtInShowcaseText(currentShowcaseNotes(version.notes)) : version.notes;
}

bool RecipeWorkbench::familyInSnapshots(const RecipeFamily &family) const
{
    return RecipeSnapshots::listed(family, settings());
}

RecipeSnapshots RecipeWorkbench::snapshots() const
{
    return RecipeSnapshots(m_session, settings(), inventoryRows(), snapshotBatch());
}

void RecipeWorkbench::followProducedVersionLock(int familyIndex)
{
    // The lock is followed here, once: the change of "My Recipes" that carried it needs no second showing.
    m_myRecipesToFollow = false;
    // The commit may have made another version current: a pick on the produced one moves with it.
    const bool moved = selection().followActiveVersion(RecipeWorkspace::MyRecipes, familyIndex);
    if (moved)
        m_editor.bumpRevision();
    const QList<RecipeFamily> &families = selection().familiesOf(RecipeWorkspace::MyRecipes);
    if (familyIndex < 0 || familyIndex >= families.size())
        return;
    // The session names the family only: the address names the version shown when the pick moved.
    if (moved)
        emit versionChanged({RecipeWorkspace::MyRecipes, familyIndex, families.at(familyIndex).activeFlagIndex()},
                            RecipeVersionFields(RecipeVersionField::Lock) | RecipeVersionField::Shown);
    else
        emit versionChanged({RecipeWorkspace::MyRecipes, familyIndex, -1}, RecipeVersionField::Lock);
}
