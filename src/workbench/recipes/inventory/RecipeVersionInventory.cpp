/*
 * Answers for a version, given by its address, whether stock changes are pending, what they are,
 * and accepts them. The two queries turn the stored version into a recipe for the link, while
 * accepting stamps a copy of the version and puts it back. Locked versions and addresses without a
 * version are turned away on both paths.
 */
#include "workbench/recipes/inventory/RecipeVersionInventory.h"

#include "core/Recipe.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <optional>

namespace {

/** The unlocked version at `address` as the link reads a recipe, with its family's bait type; nothing otherwise. */
std::optional<Recipe> unlockedRecipeAt(const RecipeWorkbench &workbench, const RecipeVersionAddress &address)
{
    const RecipeVersion *version = workbench.selection().versionAt(address);
    if (!version || version->isLocked)
        return std::nullopt;
    // The family index is in range here because `versionAt` has already found a version at this
    // address.
    return Recipe::fromVersion(*version, workbench.selection().familiesOf(address.workspace).at(address.family).type);
}

} // namespace

bool inventoryChangesPendingAt(const RecipeWorkbench &workbench, const RecipeInventoryLink &link,
                               const RecipeVersionAddress &address)
{
    const std::optional<Recipe> recipe = unlockedRecipeAt(workbench, address);
    return recipe && link.changesPending(*recipe);
}

QStringList inventoryChangesAt(const RecipeWorkbench &workbench, const RecipeInventoryLink &link,
                               const RecipeVersionAddress &address)
{
    const std::optional<Recipe> recipe = unlockedRecipeAt(workbench, address);
    return recipe && link.changesPending(*recipe) ? link.changedLines(*recipe) : QStringList();
}

bool acceptInventoryChangesAt(RecipeWorkbench &workbench, RecipeInventoryLink &link,
                              const RecipeVersionAddress &address)
{
    const RecipeVersion *stored = workbench.selection().versionAt(address);
    if (!link.hasProvider() || !stored || stored->isLocked)
        return false;
    // Whether anything is pending is not asked: an unlocked version is restamped regardless. The
    // copy is stored before the announcement, so listeners read the new stamps.
    RecipeVersion version = *stored;
    link.rebase(version);
    workbench.editor().storeVersion(address, version, RecipeStoreMode::Quiet);
    workbench.announceChanged(address.workspace);
    return true;
}
