// The recipe changes other views make, addressed by version: the insights
// list's goal, reference profile and optimizer targets; and what a recipe's
// ingredients count for in the ingredient preferences.

#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/GoalProfile.h"
#include "catalog/IngredientUserMetaController.h"
#include "session/AppSession.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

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
        emit versionChanged(address, RecipeVersionField::Goal);
    return status;
}

OperationStatus RecipeWorkbench::setReferenceProfileSelectionAt(const RecipeVersionAddress &address,
                                                                const ReferenceProfileSelection &selection)
{
    if (!this->selection().versionAt(address))
        return OperationStatus::failure(QStringLiteral("no_version"), QString());
    const OperationStatus status = m_editor.setReferenceProfileSelectionAt(address, selection);
    if (status.ok)
        emit versionChanged(address, RecipeVersionField::Profile);
    return status;
}

InsightsApplyOutcome RecipeWorkbench::applyOptimizedRecipeAt(const RecipeVersionAddress &address,
                                                             const Recipe &optimized, bool asNewVersion,
                                                             const QString &action)
{
    InsightsApplyOutcome outcome;
    const RecipeVersion *addressed =
        address.workspace == RecipeWorkspace::MyRecipes ? selection().versionAt(address) : nullptr;
    if (!addressed) {
        outcome.status = OperationStatus::failure(QStringLiteral("no_version"), QString());
        return outcome;
    }
    // An improvement offered for the recipe as it was cannot be undone over the result.
    m_editor.clearImprovementUndo();
    RecipeVersionAddress target = address;
    if (asNewVersion || addressed->isLocked) {
        target.version = carryVersionOn(address, createdFromNote(addressed->versionNumber));
        if (target.version < 0) {
            outcome.status = OperationStatus::failure(QStringLiteral("no_version"), QString());
            return outcome;
        }
        outcome.newVersion = true;
    }
    outcome.status = m_stamps->applyDoughAt(target, optimized.items, optimized.eggsPerKg,
                                            optimized.extraWaterMlPerKg);
    // The view that shows recipes follows the version that took the result.
    RecipeVersionFields changed = RecipeVersionField::Shown;
    if (outcome.newVersion)
        changed |= RecipeVersionField::Added;
    if (outcome.status.ok)
        changed |= kRecipeDoughFields;
    const QString goal = GoalProfile::canonicalId(optimized.goalProfileId.trimmed());
    const RecipeVersion *taking = selection().versionAt(target);
    // The goal the result was made for goes with it into the version that takes it.
    if (outcome.status.ok && taking && !goal.isEmpty() && taking->goalProfileId.trimmed() != goal) {
        outcome.status = m_editor.setGoalProfileAt(target, goal);
        if (outcome.status.ok)
            changed |= RecipeVersionField::Goal;
    }
    // The copy and the result in it are one change: a copy without the result is not written.
    if (outcome.status.ok)
        outcome.written = writeConfirmedChange(action);
    taking = selection().versionAt(target);
    if (taking) {
        outcome.address = target;
        outcome.versionNumber = taking->versionNumber;
    }
    // A copy stands even when the result did not go into it: the lists show it.
    if (taking && (outcome.status.ok || outcome.newVersion))
        emit versionChanged(target, changed);
    if (!outcome.status.ok || !outcome.written.ok || !taking)
        return outcome;
    QStringList usedIds;
    for (const RecipeLine &line : std::as_const(taking->items))
        usedIds.append(line.ingredientId);
    recordIngredientUses(usedIds, IngredientUsageSource::OptimizerApplied);
    return outcome;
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
