#include "workbench/recipes/RecipeWorkbench.h"

#include "core/RecipeUsagePurpose.h"
#include "platform/Clock.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/WorkbenchLog.h"

#include <QUuid>

#include <algorithm>

namespace {

const QString kLabInsightsPrefix = QStringLiteral("[Lab] ");
// Exact and untranslated: the note marks the preset in the family files too.
const QString kShowcaseVersionNote = QStringLiteral("Built-in showcase preset");

/** Gives each family without a runtime id one; false when all had one (the list is then left shared). */
bool ensureRecipeIds(QList<RecipeFamily> &families)
{
    bool assigned = false;
    for (int index = 0; index < families.size(); ++index) {
        if (families.at(index).recipeId.trimmed().isEmpty()) {
            families[index].recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            assigned = true;
        }
    }
    return assigned;
}

} // namespace

bool RecipeWorkbench::familyIsBuiltInShowcase(const RecipeFamily &family)
{
    for (const RecipeVersion &version : family.versions) {
        if (version.isActive && version.versionNote == kShowcaseVersionNote)
            return true;
    }
    return false;
}

QString RecipeWorkbench::shownName(const RecipeVersion &version)
{
    return version.isBuiltInShowcase() ? showcaseTextShown(version.name) : version.name;
}

QString RecipeWorkbench::shownNotes(const RecipeVersion &version)
{
    return version.isBuiltInShowcase() ? showcaseTextShown(version.notes) : version.notes;
}

bool RecipeWorkbench::familyInSnapshots(const RecipeFamily &family) const
{
    return settings().showPrebuiltRecipes || !familyIsBuiltInShowcase(family);
}

RecipeVersionSnapshot RecipeWorkbench::versionSnapshotBase(const RecipeVersion &version) const
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = version.name;
    snapshot.versionNumber = version.versionNumber;
    snapshot.versionLabel = QString::number(version.versionNumber);
    snapshot.versionId = version.versionId.trimmed();
    snapshot.inventoryFingerprint = version.inventoryFingerprint;
    snapshot.isLocked = version.isLocked;
    snapshot.eggsPerKg = version.eggsPerKg;
    // Production uses the kitchen's egg size, not the one the version was written with.
    snapshot.mlPerEgg = settings().eggLiquidMl;
    snapshot.extraWaterMlPerKg = version.extraWaterMlPerKg;
    snapshot.batchScaleFactor = m_batchScaleFactor;
    snapshot.batchWeightKg = m_batchWeightKg;
    snapshot.usagePurpose = version.usagePurpose;
    snapshot.referenceProfileSelection = version.referenceProfileSelection;
    snapshot.goalProfileId = version.goalProfileId.trimmed();
    return snapshot;
}

RecipeVersionSnapshot RecipeWorkbench::makeBatchRecipeSnapshot(const RecipeVersion &version) const
{
    RecipeVersionSnapshot snapshot = versionSnapshotBase(version);
    snapshot.eggSourceMode = version.eggSourceMode;
    snapshot.eggSourceExplicitlySelected = version.eggSourceExplicitlySelected;
    snapshot.eggSourceReviewRequired = version.eggSourceReviewRequired;
    snapshot.eggSourceModeStored = version.eggSourceModeSet;
    snapshot.massAccountingMode = version.massAccountingMode;

    // The version's own lines, shared: only a line resolved here makes the snapshot a copy of
    // them (the batches tab holds one snapshot a family, 25 lines each in a big collection).
    snapshot.items = version.items;
    for (qsizetype i = 0; i < snapshot.items.size(); ++i) {
        const RecipeLine &line = snapshot.items.at(i);
        if (line.ingredientIndex >= 0)
            continue;
        if (const InventoryIngredientRow *row = resolveRecipeIngredient(line, m_inventoryRows, m_inventoryLookup))
            snapshot.items[i].ingredientIndex = row->ingredientIndex;
    }
    return snapshot;
}

QList<RecipeVersionSnapshot> RecipeWorkbench::getBatchSnapshot() const
{
    QList<RecipeVersionSnapshot> snapshots;
    if (!m_session)
        return snapshots;
    // One snapshot a family at most, reserved once: the batches tab keeps the list.
    snapshots.reserve(m_session->myRecipeFamilies().size());
    for (const RecipeFamily &family : m_session->myRecipeFamilies()) {
        if (!familyInSnapshots(family))
            continue;
        const int active = family.activeFlagIndex();
        if (active < 0)
            continue;
        snapshots.append(familyBatchSnapshot(family, family.versions.at(active)));
    }
    return snapshots;
}

RecipeVersionSnapshot RecipeWorkbench::batchSnapshotForVersion(int familyIndex, int versionIndex) const
{
    if (!m_session)
        return {};
    const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
    if (familyIndex < 0 || familyIndex >= families.size())
        return {};
    const RecipeFamily &family = families.at(familyIndex);
    if (versionIndex < 0 || versionIndex >= family.versions.size())
        return {};
    return familyBatchSnapshot(family, family.versions.at(versionIndex));
}

RecipeVersionSnapshot RecipeWorkbench::familyBatchSnapshot(const RecipeFamily &family,
                                                           const RecipeVersion &version) const
{
    RecipeVersionSnapshot snapshot = makeBatchRecipeSnapshot(version);
    snapshot.familyId = family.familyId.trimmed();
    snapshot.baitType = family.type;
    return snapshot;
}

QList<RecipeVersionSnapshot> RecipeWorkbench::getCompareSnapshots() const
{
    QList<RecipeVersionSnapshot> snapshots;
    if (!m_session)
        return snapshots;
    // Reserved once: the compare tab keeps this list, and grown by doubling it would hold room
    // for up to twice its snapshots (0.4 kB each, 3,000 in a big collection).
    qsizetype versions = 0;
    for (const RecipeFamily &family : m_session->myRecipeFamilies())
        versions += family.versions.size();
    snapshots.reserve(versions);
    for (const RecipeFamily &family : m_session->myRecipeFamilies()) {
        if (!familyInSnapshots(family))
            continue;
        for (const RecipeVersion &version : family.versions) {
            RecipeVersionSnapshot snapshot = versionSnapshotBase(version);
            snapshot.familyId = family.familyId.trimmed();
            // As stored: the compare tab shows what the version says, resolved or not.
            snapshot.items = version.items;
            snapshot.baitType = family.type;
            qCDebug(lcWorkbench).noquote().nospace() << "[COMPARE_RECIPE_SOURCE] name=" << snapshot.name
                                                     << " itemsCount=" << snapshot.items.size()
                                                     << " source=RecipeWorkbench::getCompareSnapshots";
            snapshots.append(snapshot);
        }
    }
    return snapshots;
}

Recipe RecipeWorkbench::snapshotRecipe(const RecipeFamily &family, const RecipeVersion &version, const QString &name,
                                       const QString &target) const
{
    const RecipeType familyType = family.type;
    Recipe recipe = Recipe::fromVersion(version, familyType);
    recipe.name = name;
    // The egg source and mass accounting are decided by the receiving tab's own analysis.
    const Recipe defaults;
    recipe.eggSourceMode = defaults.eggSourceMode;
    recipe.eggSourceExplicitlySelected = defaults.eggSourceExplicitlySelected;
    recipe.eggSourceReviewRequired = defaults.eggSourceReviewRequired;
    recipe.eggSourceModeSet = defaults.eggSourceModeSet;
    recipe.massAccountingMode = defaults.massAccountingMode;
    recipe.runtimeSessionId = family.recipeId;
    applyVersionUsageFields(recipe, version, familyType, target);
    return recipe;
}

QList<Recipe> RecipeWorkbench::getRecipes()
{
    QList<Recipe> recipes;
    if (!m_session)
        return recipes;
    QList<RecipeFamily> families = m_session->myRecipeFamilies();
    // Runtime ids are never saved: giving them out is no edit.
    if (ensureRecipeIds(families))
        m_session->installMyRecipeFamilies(families);
    for (const RecipeFamily &family : std::as_const(families)) {
        if (!familyInSnapshots(family))
            continue;
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, version.name, QStringLiteral("getRecipes")));
        }
    }
    return recipes;
}

QList<Recipe> RecipeWorkbench::getRecipesForInsights()
{
    QList<Recipe> recipes = getRecipes();
    if (!m_session)
        return recipes;
    QList<RecipeFamily> lab = m_session->recipeLabFamilies();
    if (ensureRecipeIds(lab))
        m_session->installRecipeLabFamilies(lab);
    for (const RecipeFamily &family : std::as_const(lab)) {
        if (!familyInSnapshots(family))
            continue;
        const QString name = kLabInsightsPrefix + family.familyName.trimmed();
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, name, QStringLiteral("getRecipesForInsights")));
        }
    }
    return recipes;
}

void RecipeWorkbench::appendBuiltInShowcaseFamilies(QList<RecipeFamily> &families)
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
        family.type = recipe.baitType;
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

void RecipeWorkbench::ensureRecipeFamilyId(RecipeFamily &family)
{
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void RecipeWorkbench::ensureRecipeFamilyIds(QList<RecipeFamily> &families)
{
    for (RecipeFamily &family : families)
        ensureRecipeFamilyId(family);
}
