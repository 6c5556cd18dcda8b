#include "ui/recipes/RecipesTab.h"

#include "core/AppSettings.h"
#include "core/RecipeUsagePurpose.h"
#include "platform/Clock.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/RecipeWorkbench.h"

#include <QTableWidget>
#include <QUuid>

namespace {

// Exact and untranslated: the note marks the preset in the family files too.
const QString kShowcaseVersionNote = QStringLiteral("Built-in showcase preset");

QString newRuntimeId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

RecipeType recipeTypeForBaitText(const QString &baitType)
{
    return baitTypeFromText(baitType);
}

bool hasActiveVersion(const RecipeFamily &family)
{
    return family.activeFlagIndex() >= 0;
}

// Without a session both workspaces read as this list; it is emptied on every
// use so that nothing written into it survives.
QList<RecipeFamily> &detachedFamilies()
{
    static QList<RecipeFamily> families;
    families.clear();
    return families;
}

} // namespace

// ---------------------------------------------------------------------------
// Lists and rows

QList<RecipeFamily> &RecipesTab::familiesOf(RecipeWorkspace workspace)
{
    if (!m_session)
        return detachedFamilies();
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamiliesForEditing()
                                                   : m_session->myRecipeFamiliesForEditing();
}

const QList<RecipeFamily> &RecipesTab::familiesOf(RecipeWorkspace workspace) const
{
    if (!m_session)
        return detachedFamilies();
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamilies() : m_session->myRecipeFamilies();
}

bool RecipesTab::familyIsBuiltInShowcase(const RecipeFamily &family)
{
    return RecipeWorkbench::familyIsBuiltInShowcase(family);
}

bool RecipesTab::familyListed(const RecipeFamily &family, RecipeWorkspace workspace) const
{
    const bool showcasesHidden = settings && !settings->showPrebuiltRecipes;
    return !(workspace == RecipeWorkspace::MyRecipes && showcasesHidden && familyIsBuiltInShowcase(family));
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
    return familyIndexForRowIn(workspaceMode, row);
}

int RecipesTab::familyIndexForRowInMyRecipes(int row) const
{
    return familyIndexForRowIn(RecipeWorkspace::MyRecipes, row);
}

RecipeFamily *RecipesTab::currentFamily()
{
    const int index = recipeList ? familyIndexForRow(recipeList->currentRow()) : -1;
    QList<RecipeFamily> &families = currentFamilies();
    return index >= 0 && index < families.size() ? &families[index] : nullptr;
}

const RecipeFamily *RecipesTab::currentFamily() const
{
    const int index = recipeList ? familyIndexForRow(recipeList->currentRow()) : -1;
    const QList<RecipeFamily> &families = currentFamilies();
    return index >= 0 && index < families.size() ? &families.at(index) : nullptr;
}

// ---------------------------------------------------------------------------
// Versions

RecipeVersion *RecipesTab::activeVersion()
{
    RecipeFamily *family = currentFamily();
    if (!family)
        return nullptr;
    const int index = family->activeFlagIndex();
    return index >= 0 ? &family->versions[index] : nullptr;
}

int RecipesTab::activeVersionIndexAt(int familyIndex) const
{
    const QList<RecipeFamily> &families = familiesOf(RecipeWorkspace::MyRecipes);
    if (familyIndex < 0 || familyIndex >= families.size())
        return 0;
    // The batches tab addresses a version by this number: 0 is always a usable answer.
    return qMax(0, families.at(familyIndex).activeFlagIndex());
}

RecipeVersion *RecipesTab::currentVersion()
{
    return const_cast<RecipeVersion *>(std::as_const(*this).currentVersion());
}

const RecipeVersion *RecipesTab::currentVersion() const
{
    const RecipeFamily *family = currentFamily();
    if (!family || family->versions.isEmpty())
        return nullptr;
    if (selectedVersionIndex >= 0 && selectedVersionIndex < family->versions.size())
        return &family->versions.at(selectedVersionIndex);
    const int active = family->activeFlagIndex();
    return active >= 0 ? &family->versions.at(active) : nullptr;
}

bool RecipesTab::isViewingHistoricalVersion() const
{
    const RecipeFamily *family = currentFamily();
    if (!family)
        return false;
    const int active = family->activeFlagIndex();
    // An index outside the versions still counts: the editor then shows the
    // active version, but the selection says another one was asked for.
    return active >= 0 && selectedVersionIndex >= 0 && selectedVersionIndex != active;
}

bool RecipesTab::activeVersionEditingBlocked() const
{
    if (isViewingHistoricalVersion())
        return true;
    const RecipeFamily *family = currentFamily();
    const int active = family ? family->activeFlagIndex() : -1;
    return active >= 0 && family->versions.at(active).isLocked;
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
    const int mode = int(workspaceMode);
    const Recipe *recipe = currentRecipe();
    const RecipeVersion *version = currentVersion();
    if (!recipe || !version)
        return QStringLiteral("%1|none").arg(mode);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(mode)
        .arg(recipe->name)
        .arg(recipeList ? recipeList->currentRow() : -1)
        .arg(version->versionNumber);
}

// ---------------------------------------------------------------------------
// Families of the two workspaces

QList<RecipeFamily> &RecipesTab::getMyRecipeFamilies()
{
    return familiesOf(RecipeWorkspace::MyRecipes);
}

QList<RecipeFamily> RecipesTab::labRecipeFamilies() const
{
    return familiesOf(RecipeWorkspace::RecipeLab);
}

void RecipesTab::setRecipeFamilies(const QList<RecipeFamily> &families)
{
    // The family shown before keeps its row when it is still there.
    QString shownKey;
    QString shownName;
    bool noted = false;
    if (workspaceMode == RecipeWorkspace::MyRecipes) {
        if (const RecipeFamily *shown = currentFamily()) {
            shownKey = shown->recipeId;
            shownName = shown->familyName;
            noted = true;
        }
    }

    QList<RecipeFamily> installed = families;
    ensureRecipeFamilyIds(installed);
    const bool showShowcases = settings ? settings->showPrebuiltRecipes : true;
    if (showShowcases)
        appendBuiltInShowcaseFamilies(installed);
    showPrebuiltRecipesApplied = showShowcases;
    // Installing is part of loading, not an edit: nothing is announced, so the
    // showcases reach the files with the next real change, as loaded families do.
    getMyRecipeFamilies() = installed;
    if (inventoryFingerprintProvider) {
        refreshActiveVersionCalculationState(getMyRecipeFamilies(), nullptr);
        refreshActiveVersionCalculationState(familiesOf(RecipeWorkspace::RecipeLab), nullptr);
    }

    if (workspaceMode != RecipeWorkspace::MyRecipes || !recipeList)
        return;
    std::optional<int> preferred;
    if (noted) {
        const int row = visibleRowForFamily(shownKey, shownName);
        preferred = row >= 0 ? row : 0;
    }
    selectedVersionIndex = -1;
    refreshRecipeList(preferred);
    if (!installed.isEmpty()) {
        const int row = recipeList->currentRow();
        if (row < 0 || row >= recipeList->rowCount()) {
            const QSignalBlocker blocker(recipeList);
            recipeList->setCurrentCell(0, 0);
        }
        loadRecipeToEditor(false);
        if (!startupHydrationInProgress)
            updateRecipeDisplay();
    }
}

void RecipesTab::setLabRecipeFamilies(const QList<RecipeFamily> &families)
{
    QList<RecipeFamily> installed = families;
    ensureRecipeFamilyIds(installed);
    familiesOf(RecipeWorkspace::RecipeLab) = installed;
}

RecipeFamily RecipesTab::createRecipeFamily(const QString &name, RecipeType type) const
{
    RecipeFamily family;
    family.familyName = name;
    family.type = type;
    family.activeVersionIndex = 0;

    RecipeVersion version;
    version.versionNumber = 1;
    version.createdAt = Clock::instance().currentUtc();
    version.versionNote = tr("Initial lab version");
    version.isActive = true;
    version.name = name;
    version.mlPerEgg = settings ? settings->eggLiquidMl : AppSettings().eggLiquidMl;
    version.costComplete = true;
    // Stamped like a new My Recipes version: unstamped, its first line would report
    // "Inventory costs or units have changed" although nothing had changed.
    stampInventorySnapshot(version);
    family.versions.append(version);

    ensureRecipeFamilyId(family);
    family.ensureValidIds();
    return family;
}

void RecipesTab::ensureRecipeFamilyId(RecipeFamily &family)
{
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = newRuntimeId();
}

void RecipesTab::ensureRecipeFamilyIds(QList<RecipeFamily> &families)
{
    for (RecipeFamily &family : families)
        ensureRecipeFamilyId(family);
}

void RecipesTab::appendBuiltInShowcaseFamilies(QList<RecipeFamily> &families)
{
    const QList<Recipe> showcases = ShowcaseRecipes();
    for (const Recipe &recipe : showcases) {
        const QString name = recipe.name.trimmed();
        if (name.isEmpty())
            continue;
        // A user family of the same name (any case, blanks around) keeps its place.
        const bool taken = std::any_of(families.cbegin(), families.cend(), [&name](const RecipeFamily &family) {
            return family.familyName.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (taken)
            continue;

        RecipeFamily family;
        family.familyName = name;
        family.type = recipeTypeForBaitText(recipe.baitType);
        family.activeVersionIndex = 0;

        RecipeVersion version;
        version.versionNumber = 1;
        version.createdAt = Clock::instance().currentUtc();
        version.versionNote = kShowcaseVersionNote;
        version.isActive = true;
        version.isLocked = false;
        version.name = recipe.name;
        version.notes = recipe.notes;
        version.eggsPerKg = recipe.eggsPerKg;
        version.mlPerEgg = recipe.mlPerEgg;
        version.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
        version.items = recipe.items;
        version.inventoryFingerprint = recipe.inventoryFingerprint;
        version.lastCalculatedAtUtc = recipe.lastCalculatedAtUtc;
        version.costLines = recipe.costLines;
        version.dryLinesCost = recipe.dryLinesCost;
        version.otherLinesCost = recipe.otherLinesCost;
        version.eggCost = recipe.eggCost;
        version.totalCost = recipe.totalCost;
        version.costComplete = recipe.costComplete;
        family.versions.append(version);
        families.append(family);
    }
}

void RecipesTab::setIngredientIntelligence(const IngredientIntelligenceMap *intelligence)
{
    ingredientIntelligence = intelligence;
}

void RecipesTab::setInventoryFingerprintProvider(std::function<QString()> provider)
{
    inventoryFingerprintProvider = std::move(provider);
}

void RecipesTab::setStartupHydrationInProgress(bool inProgress)
{
    startupHydrationInProgress = inProgress;
    if (!inProgress)
        postStartupRefreshRunning = false;
}

void RecipesTab::refreshPrebuiltRecipesVisibility()
{
    const bool show = settings ? settings->showPrebuiltRecipes : true;
    if (show == showPrebuiltRecipesApplied)
        return;
    showPrebuiltRecipesApplied = show;
    // Switching off removes nothing: the row mapping hides the showcases.
    bool labChanged = false;
    if (show) {
        appendBuiltInShowcaseFamilies(getMyRecipeFamilies());
        if (inventoryFingerprintProvider) {
            refreshActiveVersionCalculationState(getMyRecipeFamilies(), nullptr);
            refreshActiveVersionCalculationState(familiesOf(RecipeWorkspace::RecipeLab), &labChanged);
        }
    }
    if (recipeList && !getMyRecipeFamilies().isEmpty()) {
        const int row = recipeList->currentRow();
        if (row < 0 || row >= recipeList->rowCount()) {
            const QSignalBlocker blocker(recipeList);
            recipeList->setCurrentCell(0, 0);
        }
    }
    announceRecipesChanged();
    if (labChanged)
        announceLabRecipesChanged();
}

void RecipesTab::announceRecipesChanged()
{
    if (m_session)
        m_session->notifyRecipesChanged();
    emit recipesChanged();
}

void RecipesTab::announceLabRecipesChanged()
{
    if (m_session)
        m_session->notifyLabRecipesChanged();
    emit labRecipesChanged();
}
