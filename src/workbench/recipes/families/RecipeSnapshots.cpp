#include "workbench/recipes/families/RecipeSnapshots.h"

#include "core/RecipeUsagePurpose.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/WorkbenchLog.h"

#include <utility>

namespace {

const QString kLabInsightsPrefix = QStringLiteral("[Lab] ");

const QList<RecipeFamily> &noSnapshotFamilies()
{
    static const QList<RecipeFamily> families;
    return families;
}

/** `version` of `family` as a `Recipe` named `name`; `target` names the receiver in the usage log. */
Recipe snapshotRecipe(const RecipeFamily &family, const RecipeVersion &version, const QString &name,
                      const QString &target)
{
    const RecipeType familyType = family.type;
    Recipe recipe = Recipe::fromVersion(version, familyType);
    recipe.name = name;
    // The egg source and mass accounting travel as the version holds them, so the receiving
    // tab's analysis settles them by the rule the recipes tab's does: cleared here, a source
    // the user chose (or a stored one) was inferred again and the same version graded twice.
    recipe.runtimeSessionId = family.recipeId;
    applyVersionUsageFields(recipe, version, familyType, target);
    return recipe;
}

} // namespace

RecipeSnapshots::RecipeSnapshots(const AppSession &session, RecipeSnapshotBatch batch)
    : RecipeSnapshots(&session, session.settings(), session.inventoryRows(), batch)
{
}

RecipeSnapshots::RecipeSnapshots(const AppSession *session, const AppSettings &settings,
                                 const QList<InventoryIngredientRow> &rows, RecipeSnapshotBatch batch)
    : m_session(session)
    , m_settings(settings)
    , m_rows(rows)
    , m_batch(batch)
{
}

bool RecipeSnapshots::listed(const RecipeFamily &family, const AppSettings &settings)
{
    return settings.showPrebuiltRecipes || !isShowcaseFamily(family);
}

const QList<RecipeFamily> &RecipeSnapshots::myFamilies() const
{
    return m_session ? m_session->myRecipeFamilies() : noSnapshotFamilies();
}

RecipeVersionSnapshot RecipeSnapshots::versionBase(const RecipeVersion &version) const
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = version.name;
    snapshot.versionNumber = version.versionNumber;
    snapshot.versionLabel = QString::number(version.versionNumber);
    snapshot.versionId = version.versionId.trimmed();
    snapshot.inventoryFingerprint = version.inventoryFingerprint;
    snapshot.isLocked = version.isLocked;
    snapshot.lockedAt = version.lockedAt;
    snapshot.costLines = version.costLines;
    snapshot.pricedEggCostPerUnit = version.pricedEggCostPerUnit;
    snapshot.eggsPerKg = version.eggsPerKg;
    // Production uses the kitchen's egg size, not the one the version was written with.
    snapshot.mlPerEgg = m_settings.eggLiquidMl;
    snapshot.extraWaterMlPerKg = version.extraWaterMlPerKg;
    snapshot.batchScaleFactor = m_batch.scaleFactor;
    snapshot.batchWeightKg = m_batch.weightKg;
    snapshot.usagePurpose = version.usagePurpose;
    snapshot.referenceProfileSelection = version.referenceProfileSelection;
    snapshot.goalProfileId = version.goalProfileId.trimmed();
    snapshot.eggSourceMode = version.eggSourceMode;
    snapshot.eggSourceExplicitlySelected = version.eggSourceExplicitlySelected;
    snapshot.eggSourceReviewRequired = version.eggSourceReviewRequired;
    snapshot.eggSourceModeStored = version.eggSourceModeSet;
    snapshot.massAccountingMode = version.massAccountingMode;
    return snapshot;
}

RecipeVersionSnapshot RecipeSnapshots::familyBatch(const RecipeFamily &family, const RecipeVersion &version) const
{
    RecipeVersionSnapshot snapshot = versionBase(version);
    snapshot.familyId = family.familyId.trimmed();
    snapshot.baitType = family.type;

    // The version's own lines, shared: only a line resolved here makes the snapshot a copy of
    // them (the batches tab holds one snapshot a family, 25 lines each in a big collection).
    snapshot.items = version.items;
    for (qsizetype i = 0; i < snapshot.items.size(); ++i) {
        const RecipeLine &line = snapshot.items.at(i);
        if (line.ingredientIndex >= 0)
            continue;
        // Made at the first line that needs it: most lines carry their row's index, and the
        // batches tab makes snapshots at every change of the stock (≈8 ms over 500 rows each).
        if (!m_lookupBuilt) {
            m_lookup.rebuild(m_rows);
            m_lookupBuilt = true;
        }
        if (const InventoryIngredientRow *row = resolveRecipeIngredient(line, m_rows, m_lookup))
            snapshot.items[i].ingredientIndex = row->ingredientIndex;
    }
    return snapshot;
}

QList<RecipeVersionSnapshot> RecipeSnapshots::batches() const
{
    QList<RecipeVersionSnapshot> snapshots;
    // One snapshot a family at most, reserved once: the batches tab keeps the list.
    snapshots.reserve(myFamilies().size());
    for (const RecipeFamily &family : myFamilies()) {
        if (hasBatchRow(family, m_settings))
            snapshots.append(familyBatch(family, family.versions.at(family.activeFlagIndex())));
    }
    return snapshots;
}

QStringList RecipeSnapshots::batchNames() const
{
    QStringList names;
    names.reserve(myFamilies().size());
    for (const RecipeFamily &family : myFamilies()) {
        if (hasBatchRow(family, m_settings))
            names << family.versions.at(family.activeFlagIndex()).name;
    }
    return names;
}

bool RecipeSnapshots::hasBatchRow(const RecipeFamily &family, const AppSettings &settings)
{
    return listed(family, settings) && family.activeFlagIndex() >= 0;
}

int RecipeSnapshots::familyIndexOfBatchRow(const QList<RecipeFamily> &families, const AppSettings &settings, int row)
{
    if (row < 0)
        return -1;
    int listedRow = 0;
    for (int index = 0; index < families.size(); ++index) {
        if (!hasBatchRow(families.at(index), settings))
            continue;
        if (listedRow == row)
            return index;
        ++listedRow;
    }
    return -1;
}

RecipeVersionSnapshot RecipeSnapshots::batchForVersion(int familyIndex, int versionIndex) const
{
    const QList<RecipeFamily> &families = myFamilies();
    if (familyIndex < 0 || familyIndex >= families.size())
        return {};
    const RecipeFamily &family = families.at(familyIndex);
    if (versionIndex < 0 || versionIndex >= family.versions.size())
        return {};
    return familyBatch(family, family.versions.at(versionIndex));
}

QList<RecipeVersionSnapshot> RecipeSnapshots::compares() const
{
    QList<RecipeVersionSnapshot> snapshots;
    // Reserved once: the compare tab keeps this list, and grown by doubling it would hold room
    // for up to twice its snapshots (0.4 kB each, 3,000 in a big collection).
    qsizetype versions = 0;
    for (const RecipeFamily &family : myFamilies())
        versions += family.versions.size();
    snapshots.reserve(versions);
    for (const RecipeFamily &family : myFamilies()) {
        if (!listed(family, m_settings))
            continue;
        for (const RecipeVersion &version : family.versions) {
            RecipeVersionSnapshot snapshot = versionBase(version);
            snapshot.familyId = family.familyId.trimmed();
            // As stored: the compare tab shows what the version says, resolved or not.
            snapshot.items = version.items;
            snapshot.baitType = family.type;
            qCDebug(lcWorkbench).noquote().nospace() << "[COMPARE_RECIPE_SOURCE] name=" << snapshot.name
                                                     << " itemsCount=" << snapshot.items.size()
                                                     << " source=RecipeSnapshots::compares";
            snapshots.append(std::move(snapshot));
        }
    }
    return snapshots;
}

QList<Recipe> RecipeSnapshots::recipes() const
{
    QList<Recipe> recipes;
    // The session gives every family it holds its runtime id.
    for (const RecipeFamily &family : myFamilies()) {
        if (!listed(family, m_settings))
            continue;
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, version.name, QStringLiteral("getRecipes")));
        }
    }
    return recipes;
}

QList<Recipe> RecipeSnapshots::insightsRecipes() const
{
    QList<Recipe> recipes = this->recipes();
    if (!m_session)
        return recipes;
    for (const RecipeFamily &family : m_session->recipeLabFamilies()) {
        if (!listed(family, m_settings))
            continue;
        const QString name = kLabInsightsPrefix + family.familyName.trimmed();
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, name, QStringLiteral("getRecipesForInsights")));
        }
    }
    return recipes;
}

void RecipeSnapshots::walkInsightsFamilies(
    const std::function<bool(RecipeWorkspace workspace, int family, int active)> &visit) const
{
    if (!m_session)
        return;
    for (RecipeWorkspace workspace : {RecipeWorkspace::MyRecipes, RecipeWorkspace::RecipeLab}) {
        const QList<RecipeFamily> &families =
            workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamilies() : myFamilies();
        for (int f = 0; f < families.size(); ++f) {
            const int active = families.at(f).activeFlagIndex();
            // The insights list holds the active version of every listed family, in this order.
            if (!listed(families.at(f), m_settings) || active < 0)
                continue;
            if (!visit(workspace, f, active))
                return;
        }
    }
}

RecipeVersionAddress RecipeSnapshots::insightsAddress(int index) const
{
    RecipeVersionAddress found;
    int remaining = index;
    walkInsightsFamilies([&](RecipeWorkspace workspace, int family, int active) {
        if (remaining-- > 0)
            return true;
        found = {workspace, family, active};
        return false;
    });
    return index >= 0 ? found : RecipeVersionAddress();
}

int RecipeSnapshots::insightsIndexOf(RecipeWorkspace workspace, int family) const
{
    int index = 0;
    int found = -1;
    walkInsightsFamilies([&](RecipeWorkspace list, int f, int) {
        if (list == workspace && f == family) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}
