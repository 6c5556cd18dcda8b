/*
 * Creates recipes, renames them and copies a lab recipe into My Recipes. A new lab family comes
 * from the guided host, while a new family for My Recipes is put together here with one active
 * version. Each action ends in a write whose outcome decides whether success is reported. The lab
 * copy also links its lines to inventory rows and tells the user which ingredients of the active
 * version are not there.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"

#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "core/RecipeUsagePurpose.h"
#include "platform/Clock.h"
#include "ui/UiLog.h"
#include "ui/common/ToastWidget.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Keeps the message box short: with 13 missing ingredients, 10 are named and the last line says
// that 3 more are missing.
constexpr int kMaxListedMissing = 10;

} // namespace

// ---------------------------------------------------------------------------
// New recipe

void RecipesTab::newRecipe()
{
    const bool lab = m_selection.workspace() == RecipeWorkspace::RecipeLab;
    QString name;
    int type = 0;
    QString usagePurpose;
    if (!lifecycle->askNewRecipeDetails(lab, &name, &type, &usagePurpose))
        return;

    if (lab) {
        m_workbench->stamps().addFamily(RecipeWorkspace::RecipeLab, m_workbench->guidedHost().newLabFamily(name, RecipeType(type)));
    } else {
        RecipeVersion version;
        version.versionNumber = 1;
        version.createdAt = Clock::instance().currentUtc();
        version.versionNote = QStringLiteral("Initial version");
        version.isActive = true;
        version.name = name;
        // Only type 0 carries a usage purpose. If the entered one is empty after normalizing, the
        // default text is stored; other types keep the field as it was constructed.
        if (type == 0) {
            version.usagePurpose = normalizedUsagePurposeText(usagePurpose);
            if (version.usagePurpose.isEmpty())
                version.usagePurpose = QStringLiteral("Feeding boilie");
        }
        version.eggsPerKg = 0.0;
        version.mlPerEgg = 0.0;
        version.extraWaterMlPerKg = 0.0;
        // Has to come before the version is appended, because the family stores a copy and would
        // miss a later stamp.
        m_workbench->inventoryLink().stampSnapshot(version);
        qCDebug(lcUi).noquote() << "[RECIPE_USAGE_PURPOSE_SAVE]" << "recipe=" + name
                                << "type=" + baitTypeWord(baitTypeFromInt(type)) << "usagePurpose=" + version.usagePurpose
                                << "source=new_recipe_dialog";

        RecipeFamily family;
        family.familyName = name;
        family.type = baitTypeFromInt(type);
        family.versions.append(version);
        // Both calls work on the versions already in the family, so they follow the append and
        // precede the storing.
        family.ensureValidIds();
        family.normalizeActiveVersion();
        m_workbench->stamps().addFamily(RecipeWorkspace::MyRecipes, family);
    }

    // The lab list is told to show the last family, index 3 when there are four; My Recipes names
    // no index.
    refreshRecipeList(lab ? std::optional<int>(int(m_selection.familiesOf(RecipeWorkspace::RecipeLab).size()) - 1)
                          : std::nullopt);
    if (navigation->recipeList() && navigation->recipeList()->rowCount() > 0) {
        selectRecipeRow(navigation->recipeList()->rowCount() - 1);
        if (m_selection.family())
            m_selection.selectActiveVersion();
        loadRecipeToEditor(true);
    }

    // The recipe exists in the session by now; the toast waits until the write is confirmed as
    // well.
    if (lifecycle->writeConfirmed(tr("New Recipe")))
        prompts.toast(lab ? tr("Lab recipe created") : tr("Recipe created"), ToastWidget::Success);
}

// ---------------------------------------------------------------------------
// Rename

void RecipesTab::renameRecipe()
{
    const RecipeFamily *family = m_selection.family();
    if (!family)
        return;
    // A production-approved recipe keeps its name, as it keeps its lines.
    const bool anyLocked = std::any_of(family->versions.cbegin(), family->versions.cend(),
                                       [](const RecipeVersion &version) { return version.isLocked; });
    // One locked version is enough to keep the name, even if the version shown is not the locked
    // one.
    if (anyLocked)
        return;
    const RecipeVersion *version = m_selection.version();
    if (!version)
        return;

    QString entered;
    if (!prompts.askText(tr("Rename Recipe"), tr("Name:"), version->name, &entered))
        return;
    // A name of spaces only counts as no entry and leaves the recipe as it is.
    if (entered.trimmed().isEmpty())
        return;
    // The list shows the new name as the workbench tells it (`versionChanged`).
    if (!prompts.accepted(m_workbench->renameShownRecipe(entered)))
        return;
    if (lifecycle->writeConfirmed(tr("Rename Recipe")))
        prompts.toast(tr("Recipe renamed"), ToastWidget::Success);
}

// ---------------------------------------------------------------------------
// Lab recipe to My Recipes

void RecipesTab::saveCurrentLabRecipeAsMyRecipe()
{
    if (m_selection.workspace() != RecipeWorkspace::RecipeLab)
        return;
    const RecipeFamily *labFamily = m_selection.family();
    if (!labFamily) {
        prompts.message(0, tr("Save as My Recipe"), tr("Please select a lab recipe first."));
        return;
    }

    // Copies the family with all its versions, so the changes below leave the lab recipe alone.
    RecipeFamily copy = *labFamily;
    // The name is made unique among My Recipes, and the family and its versions all take it, so
    // they cannot differ.
    const QString name = familyRows.uniqueName(RecipeWorkspace::MyRecipes, copy.familyName);
    copy.familyName = name;
    for (RecipeVersion &version : copy.versions)
        version.name = name;
    // A new runtime identity, which the session gives on storing: the two families are independent from now on.
    copy.recipeId.clear();

    // Built once from the inventory rows and used for both passes below.
    InventoryRowLookup lookup;
    lookup.rebuild(m_workbench->inventoryRows());
    for (RecipeVersion &version : copy.versions) {
        for (RecipeLine &line : version.items) {
            // A line found in the inventory takes that row's index; a line without a match keeps
            // the index it had.
            if (const InventoryIngredientRow *row = resolveRecipeIngredient(line, m_workbench->inventoryRows(), lookup))
                line.ingredientIndex = row->ingredientIndex;
        }
    }

    QStringList missing;
    QStringList usedIds;
    // Only the active version counts for missing and used ingredients. Without an active version
    // both lists stay empty, whatever the older versions contain.
    const int active = copy.activeFlagIndex();
    if (active >= 0) {
        QSet<QString> seen;
        for (const RecipeLine &line : copy.versions.at(active).items) {
            const QString id = line.ingredientId.trimmed();
            // Collected before the inventory check, so an ingredient counts as used even when it
            // is not in stock.
            if (!id.isEmpty())
                usedIds.append(id);
            if (resolveRecipeIngredient(line, m_workbench->inventoryRows(), lookup))
                continue;
            // Names are compared trimmed and in lower case: "Corn" and "corn " are reported once,
            // in the spelling of the first line. A line without a name cannot be reported and is
            // passed over.
            const QString key = line.name.trimmed().toLower();
            if (key.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            missing.append(line.name);
        }
    }

    int added = -1;
    const QString action = tr("Save as My Recipe");
    // The callback stores the copy and returns the ids it uses, so storing the family and
    // recording the uses belong to one operation.
    const OperationStatus saved =
        m_workbench->writeWithIngredientUses(action, IngredientUsageSource::LabRecipeSaved, [&] {
            added = m_workbench->editor().addFamily(RecipeWorkspace::MyRecipes, copy);
            return usedIds;
        });
    const bool written = saved.ok;
    if (!written && prompts.message)
        prompts.message(1, action, saved.message);

    // "My Recipes" opens on the copy.
    m_workbench->selection().selectFamilyIn(RecipeWorkspace::MyRecipes, added);

    QString text = tr("Saved as My Recipe.") + QStringLiteral("\n\n");
    if (missing.isEmpty()) {
        text += tr("All ingredients are available in Inventory.");
    } else {
        text += tr("Some ingredients are not in your inventory yet:") + QLatin1Char('\n');
        for (int i = 0; i < qMin(kMaxListedMissing, int(missing.size())); ++i)
            text += QStringLiteral("- ") + missing.at(i) + QLatin1Char('\n');
        if (missing.size() > kMaxListedMissing)
            text += tr("…and %1 more.").arg(missing.size() - kMaxListedMissing);
    }
    if (written)
        prompts.message(0, tr("Save as My Recipe"), text);

    setMode(RecipeWorkspace::MyRecipes);
}
