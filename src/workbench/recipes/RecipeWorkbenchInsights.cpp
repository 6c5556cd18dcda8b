// The recipe changes other views make, addressed by version: the insights
// list's goal, reference profile and optimizer targets; and what a recipe's
// ingredients count for in the ingredient preferences.

#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/GoalProfile.h"
#include "catalog/IngredientUserMetaController.h"
#include "session/AppSession.h"

InsightsApplyTarget RecipeWorkbench::insightsApplyTarget(int recipeIndex) const
{
    InsightsApplyTarget target;
    const RecipeVersionAddress address = snapshots().insightsAddress(recipeIndex);
    const RecipeVersion *version = address.workspace == RecipeWorkspace::MyRecipes ? selection().versionAt(address)
                                                                                  : nullptr;
    if (!version)
        return target;
    const RecipeFamily &family = selection().familiesOf(address.workspace).at(address.family);
    target.valid = true;
    target.address = address;
    target.recipeName = shownName(*version);
    target.versionNumber = version->versionNumber;
    target.locked = version->isLocked;
    target.nextVersionNumber = family.nextVersionNumber();
    Recipe lines;
    lines.items = version->items;
    target.dryGrams = RecipeMath::dryGramsOfRecipe(lines);
    return target;
}

OperationStatus RecipeWorkbench::setGoalProfileAt(const RecipeVersionAddress &address, const QString &goalProfileId)
{
    const QString id = GoalProfile::canonicalId(goalProfileId.trimmed());
    const RecipeVersion *version = selection().versionAt(address);
    // The goal selector offers every recipe; a locked one keeps its goal without a word.
    if (!version || version->isLocked)
        return OperationStatus::failure(QStringLiteral("not_editable"), QString());
    if (version->goalProfileId.trimmed() == id)
        return OperationStatus::success();
    const OperationStatus status = m_editor.setGoalProfileAt(address, id);
    if (status.ok)
        emit versionEdited(address);
    return status;
}

OperationStatus RecipeWorkbench::setReferenceProfileSelectionAt(const RecipeVersionAddress &address,
                                                                const ReferenceProfileSelection &selection)
{
    if (!this->selection().versionAt(address))
        return OperationStatus::failure(QStringLiteral("no_version"), QString());
    const OperationStatus status = m_editor.setReferenceProfileSelectionAt(address, selection);
    if (status.ok)
        emit versionEdited(address);
    return status;
}

void RecipeWorkbench::recordIngredientUses(const QStringList &ingredientIds, IngredientUsageSource source)
{
    QStringList ids;
    ids.reserve(ingredientIds.size());
    for (const QString &id : ingredientIds) {
        const QString trimmed = id.trimmed();
        if (!trimmed.isEmpty())
            ids.append(trimmed);
    }
    if (ids.isEmpty())
        return;
    if (IngredientUserMetaController *controller = m_session ? m_session->userMetaController() : nullptr) {
        if (source == IngredientUsageSource::Acquired)
            controller->acquireIngredients(ids);
        else
            controller->recordIngredientUses(ids, int(source));
    }
    emit ingredientsUsed(ids, source);
}
