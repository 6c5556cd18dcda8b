#include "ui/recipes/RecipesTab.h"

#include "workbench/recipes/RecipeCalculationStamps.h"

#include "ui/recipes/RecipesNavigationPanel.h"

#include "core/AppSettings.h"
#include "core/RecipeUsagePurpose.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeLabGuidedHost.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>

namespace {

bool hasActiveVersion(const RecipeFamily &family)
{
    return family.activeFlagIndex() >= 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Lists and rows

const QList<RecipeFamily> &RecipesTab::familiesOf(RecipeWorkspace workspace) const
{
    return m_workbench->selection().familiesOf(workspace);
}

RecipeWorkspace RecipesTab::currentWorkspace() const
{
    return m_workbench->selection().workspace();
}

bool RecipesTab::familyListed(const RecipeFamily &family, RecipeWorkspace workspace) const
{
    return workspace != RecipeWorkspace::MyRecipes || m_workbench->familyInSnapshots(family);
}

int RecipesTab::familyIndexForRowIn(RecipeWorkspace workspace, int row) const
{
    if (row < 0)
        return -1;
    const QList<RecipeFamily> &families = familiesOf(workspace);
    int listedRow = 0;
    for (int index = 0; index < families.size(); ++index) {
        const RecipeFamily &family = families.at(index);
        // A family without an active version has no row, so it does not count.
        if (!familyListed(family, workspace) || !hasActiveVersion(family))
            continue;
        if (listedRow == row)
            return index;
        ++listedRow;
    }
    return -1;
}

int RecipesTab::familyIndexForRow(int row) const
{
    return familyIndexForRowIn(currentWorkspace(), row);
}

int RecipesTab::rowForFamilyIndex(int familyIndex) const
{
    const QList<RecipeFamily> &families = currentFamilies();
    if (familyIndex < 0 || familyIndex >= families.size())
        return -1;
    int row = 0;
    for (int index = 0; index < familyIndex; ++index) {
        const RecipeFamily &family = families.at(index);
        if (familyListed(family, currentWorkspace()) && hasActiveVersion(family))
            ++row;
    }
    const RecipeFamily &family = families.at(familyIndex);
    return familyListed(family, currentWorkspace()) && hasActiveVersion(family) ? row : -1;
}

int RecipesTab::selectedRecipeRow() const
{
    return rowForFamilyIndex(m_workbench->selection().familyIndex());
}

void RecipesTab::selectRecipeRow(int row)
{
    m_workbench->selection().selectFamily(familyIndexForRow(row));
    if (!navigation->recipeList())
        return;
    const QSignalBlocker blocker(navigation->recipeList());
    const int shown = selectedRecipeRow();
    if (shown >= 0) {
        navigation->recipeList()->setCurrentCell(shown, 0);
    } else {
        navigation->recipeList()->clearSelection();
        navigation->recipeList()->setCurrentCell(-1, -1);
    }
}

const RecipeFamily *RecipesTab::currentFamily() const
{
    return m_workbench->selection().family();
}

// ---------------------------------------------------------------------------
// Versions

const RecipeVersion *RecipesTab::activeVersion() const
{
    return m_workbench->selection().activeVersion();
}

const RecipeVersion *RecipesTab::currentVersion() const
{
    return m_workbench->selection().version();
}

bool RecipesTab::isViewingHistoricalVersion() const
{
    return m_workbench->selection().inspectingHistoricalVersion();
}

bool RecipesTab::activeVersionEditingBlocked() const
{
    return m_workbench->selection().editingBlocked();
}

// ---------------------------------------------------------------------------
// Current recipe

bool RecipesTab::fillCurrentRecipe(Recipe &recipe, const char *callerTag) const
{
    const RecipeVersion *version = currentVersion();
    if (!version)
        return false;
    const RecipeFamily *family = currentFamily();
    const RecipeType familyType = family->type;

    // The session id belongs to the kept object, not to the version.
    const QString sessionId = recipe.runtimeSessionId;
    recipe = Recipe::fromVersion(*version, familyType);
    recipe.runtimeSessionId = sessionId;
    // Only boilies carry a usage purpose, and only one of the three labels as written.
    applyVersionUsageFields(recipe, *version, familyType, QString::fromLatin1(callerTag));
    return true;
}

Recipe *RecipesTab::currentRecipe()
{
    return fillCurrentRecipe(currentRecipeKept, "currentRecipe") ? &currentRecipeKept : nullptr;
}

const Recipe *RecipesTab::currentRecipe() const
{
    return fillCurrentRecipe(currentRecipeKeptConst, "currentRecipe_const") ? &currentRecipeKeptConst : nullptr;
}

QString RecipesTab::currentRecipeId() const
{
    const RecipeFamily *family = currentFamily();
    if (!family)
        return {};
    return family->recipeId.isEmpty() ? family->familyName : family->recipeId;
}

QString RecipesTab::analysisViewStateKey() const
{
    const int mode = int(currentWorkspace());
    const Recipe *recipe = currentRecipe();
    const RecipeVersion *version = currentVersion();
    if (!recipe || !version)
        return QStringLiteral("%1|none").arg(mode);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(mode)
        .arg(recipe->name)
        .arg(selectedRecipeRow())
        .arg(version->versionNumber);
}

void RecipesTab::openRecipe(const QString &familyName, int versionNumber)
{
    if (currentWorkspace() != RecipeWorkspace::MyRecipes)
        return;
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    const int formerFamily = selection.familyIndex();
    const int formerVersion = selection.versionIndex();
    if (!selection.selectByName(RecipeWorkspace::MyRecipes, familyName, versionNumber))
        return;
    // A hidden showcase has no row: the list keeps what it showed.
    if (selectedRecipeRow() < 0) {
        selection.selectFamily(formerFamily);
        selection.selectVersion(formerVersion);
        return;
    }
    selectRecipeRow(selectedRecipeRow());
    loadRecipeToEditor(true);
}

// ---------------------------------------------------------------------------
// Families of the two workspaces

const QList<RecipeFamily> &RecipesTab::getMyRecipeFamilies() const
{
    return familiesOf(RecipeWorkspace::MyRecipes);
}

QList<RecipeFamily> RecipesTab::labRecipeFamilies() const
{
    return familiesOf(RecipeWorkspace::RecipeLab);
}

void RecipesTab::showRecipeFamilies()
{
    m_workbench->takeShowcaseSetting();
    if (m_workbench->inventoryLink().hasProvider())
        m_workbench->stamps().refresh(false);

    if (currentWorkspace() != RecipeWorkspace::MyRecipes || !navigation->recipeList())
        return;
    refreshRecipeList();
    if (!getMyRecipeFamilies().isEmpty()) {
        if (selectedRecipeRow() < 0)
            selectRecipeRow(0);
        loadRecipeToEditor(false);
        if (!startupHydrationInProgress)
            updateRecipeDisplay();
    }
}

RecipeFamily RecipesTab::createRecipeFamily(const QString &name, RecipeType type) const
{
    return m_workbench->guidedHost().newLabFamily(name, type);
}

void RecipesTab::setStartupHydrationInProgress(bool inProgress)
{
    startupHydrationInProgress = inProgress;
    if (!inProgress)
        postStartupRefreshRunning = false;
}

void RecipesTab::followShowcaseSetting()
{
    if (navigation->recipeList() && !getMyRecipeFamilies().isEmpty() && selectedRecipeRow() < 0)
        selectRecipeRow(0);
}

void RecipesTab::announceRecipesChanged()
{
    m_workbench->announceChanged(RecipeWorkspace::MyRecipes);
}

void RecipesTab::announceLabRecipesChanged()
{
    m_workbench->announceChanged(RecipeWorkspace::RecipeLab);
}
