#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "advisor/RecommendationMutationApply.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/GoalProfile.h"
#include "ui/UiLog.h"
#include "ui/common/ToastWidget.h"
#include "ui/diagnosis/GuidedImprovementPreviewDialog.h"
#include "ui/recipes/GuidedImprovementBar.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString staleSuggestionText()
{
    return RecipesTab::tr("This suggestion is no longer current because the recipe has changed.\n"
                          "Re-analyze to generate an updated suggestion.");
}

QString notApplicableText()
{
    return RecipesTab::tr("This suggestion cannot be applied to the current recipe.");
}

} // namespace

// ---------------------------------------------------------------------------
// Optimizer results

void RecipesTab::applyOptimizedRecipe(const Recipe &optimized)
{
    if (!currentVersion())
        return;
    // Locked and inspected versions are records of what was made; results never overwrite them,
    // but a locked one may be carried on as a new version that takes the result.
    if (activeVersionEditingBlocked()) {
        if (isViewingHistoricalVersion()) {
            prompts.toast(lockedVersionMessage(), ToastWidget::Warning);
            return;
        }
        if (!offerNewVersionForLockedEdit())
            return;
        if (!currentVersion() || activeVersionEditingBlocked())
            return;
    }
    clearGuidedImprovementState(QStringLiteral("optimizer_apply"));
    if (!editAccepted(m_workbench->stamps().applyDough(optimized.items, optimized.eggsPerKg, optimized.extraWaterMlPerKg)))
        return;
    refreshRecipeTable(true);
}

int RecipesTab::applyOptimizedRecipeAtIndex(int recipeIndex, const Recipe &optimized, bool asNewVersion)
{
    const InsightsApplyTarget applyTarget = m_workbench->insightsApplyTarget(recipeIndex);
    if (!applyTarget.valid)
        return 0;
    const int familyIndex = applyTarget.address.family;
    const RecipeFamily *family = &familiesOf(RecipeWorkspace::MyRecipes).at(familyIndex);
    clearGuidedImprovementState(QStringLiteral("optimizer_apply_index"));
    // The recipe the change belongs to becomes the shown one, so that a new version is made, shown and
    // announced the one way the versions have.
    if (currentWorkspace() != RecipeWorkspace::MyRecipes)
        setMode(RecipeWorkspace::MyRecipes);
    if (navigation->recipeList() && recipeIndex < navigation->recipeList()->rowCount() && recipeIndex != selectedRecipeRow()) {
        selectRecipeRow(recipeIndex);
        recipeSelectionChanged();
    }
    // Loading the recipe may have repaired and stored its family: read it again.
    if (familyIndex >= familiesOf(RecipeWorkspace::MyRecipes).size())
        return 0;
    family = &familiesOf(RecipeWorkspace::MyRecipes).at(familyIndex);
    const int active = family->activeFlagIndex();
    if (active < 0)
        return 0;
    RecipeVersionAddress target{RecipeWorkspace::MyRecipes, familyIndex, active};
    // A locked version is a record of what was made: the change goes into a new version instead.
    // The goal the result was made for goes with it into the version that takes it.
    const auto applyDough = [this, &target, &optimized] {
        if (!editAccepted(
                m_workbench->stamps().applyDoughAt(target, optimized.items, optimized.eggsPerKg, optimized.extraWaterMlPerKg)))
            return false;
        const QString goal = GoalProfile::canonicalId(optimized.goalProfileId.trimmed());
        const RecipeVersion *taking = m_workbench->selection().versionAt(target);
        if (goal.isEmpty() || !taking || taking->goalProfileId.trimmed() == goal)
            return true;
        return editAccepted(m_workbench->editor().setGoalProfileAt(target, goal));
    };
    if (asNewVersion || family->versions.at(active).isLocked) {
        const bool shown = currentWorkspace() == RecipeWorkspace::MyRecipes
            && m_workbench->selection().familyIndex() == familyIndex;
        // The new version and the result in it are one change, written before "Created as v…".
        const int created = shown ? createNewVersionFrom(active,
                                                         [&target, &applyDough](int index) {
                                                             target.version = index;
                                                             return applyDough();
                                                         })
                                  : -1;
        if (created < 0)
            return 0;
    } else if (!applyDough() || !writeConfirmed(tr("Apply Optimization"))) {
        return 0;
    }
    const RecipeVersion *version = m_workbench->selection().versionAt(target);
    const int appliedNumber = version->versionNumber;
    QStringList usedIds;
    for (const RecipeLine &line : std::as_const(version->items)) {
        if (!line.ingredientId.trimmed().isEmpty())
            usedIds.append(line.ingredientId);
    }

    refreshAfterFamilyChange(std::nullopt, false);
    updateLockState();
    m_workbench->recordIngredientUses(usedIds, IngredientUsageSource::OptimizerApplied);
    return appliedNumber;
}

void RecipesTab::runRecipeOptimizer()
{
    prompts.toast(tr("The optimizer is not available in this build."), ToastWidget::Info);
}

// ---------------------------------------------------------------------------
// Improvement suggestions

void RecipesTab::previewImprovementSuggestion(const RecipeImprovementItem &suggestion)
{
    if (isViewingHistoricalVersion())
        return;
    if (const RecipeVersion *active = activeVersion(); active && active->isLocked)
        return;
    const Recipe *current = currentRecipe();
    if (!current || activeVersionEditingBlocked()) {
        prompts.message(0, tr("Preview"), notApplicableText());
        return;
    }
    const Recipe recipe = *current;
    // As when applying: the advice belongs to the analysed content.
    const RecommendationMutationPlan plan = m_workbench->planImprovement(suggestion, recipe);
    if (!plan.ready) {
        prompts.message(0, tr("Preview"),
                        plan.planStatus == MutationApplyStatus::StaleRecommendation ? staleSuggestionText()
                                                                                     : notApplicableText());
        return;
    }
    RecipeSuggestedImprovementPresentation presentation;
    presentation.item = suggestion;
    presentation.title = suggestionActionText(suggestion);
    presentation.metricLabel = suggestionMetricLabel(suggestion);
    GuidedImprovementPreviewDialog dialog(this);
    dialog.setPreview(presentation, plan);
    if (dialog.exec() == QDialog::Accepted && dialog.applyConfirmed())
        applyImprovementSuggestion(suggestion);
}

void RecipesTab::applyImprovementSuggestion(const RecipeImprovementItem &suggestion)
{
    if (isViewingHistoricalVersion())
        return;
    if (!activeVersion())
        return;
    if (currentFamily())
        m_workbench->selection().selectActiveVersion();
    const Recipe *recipe = currentRecipe();
    if (!recipe || activeVersionEditingBlocked())
        return;
    const Recipe before = *recipe;
    // The advice belongs to the analysed content; a recipe edited since then makes the suggestion stale.
    const RecommendationMutationApplyResult result = m_workbench->applyImprovement(suggestion, before);
    if (!result.applied) {
        prompts.message(1, tr("Apply Improvement"),
                        result.status == MutationApplyStatus::StaleRecommendation ? staleSuggestionText()
                                                                                   : notApplicableText());
        return;
    }

    if (!editAccepted(m_workbench->stamps().applyLines(result.after.items)))
        return;
    m_workbench->cancelBindingAdviceJob();
    m_workbench->cancelSolHardAdviceJob();
    clearAnalysisCache(QStringLiteral("guided_improvement_apply"));
    refreshRecipeTable(true);

    const Recipe *after = currentRecipe();
    const QString keyAfter = after ? m_workbench->analysisCacheKey(*after) : QString();
    m_workbench->editor().recordImprovement(GuidedImprovementUndo::fromApplyResult(result, suggestion.title, keyAfter));
    updateGuidedImprovementBar();
}

// ---------------------------------------------------------------------------
// The applied-improvement banner

void RecipesTab::connectGuidedImprovementBar()
{
    lifecycleHooks.clearGuidedImprovementState = [this](const QString &reason) {
        clearGuidedImprovementState(reason);
    };
    connect(analysisPane->guidedImprovementBar(), &GuidedImprovementBar::keepRequested, this, &RecipesTab::keepGuidedImprovement);
    connect(analysisPane->guidedImprovementBar(), &GuidedImprovementBar::undoRequested, this, &RecipesTab::undoGuidedImprovement);
}

void RecipesTab::clearGuidedImprovementState(const QString &reason)
{
    if (m_workbench->editor().improvementUndo().active)
        qCDebug(lcUi).noquote() << "[GUIDED_IMPROVEMENT_CLEAR]" << "reason=" + reason;
    m_workbench->editor().clearImprovementUndo();
    updateGuidedImprovementBar();
}

void RecipesTab::updateGuidedImprovementBar()
{
    if (!analysisPane->guidedImprovementBar())
        return;
    if (m_workbench->editor().improvementUndo().active)
        m_workbench->dropStaleImprovement(currentRecipe());
    analysisPane->guidedImprovementBar()->showRecord(m_workbench->editor().improvementUndo());
}

void RecipesTab::keepGuidedImprovement()
{
    clearGuidedImprovementState(QStringLiteral("keep"));
}

void RecipesTab::undoGuidedImprovement()
{
    if (!m_workbench->editor().improvementUndo().active)
        return;
    const RecipeVersion *active = activeVersion();
    const GuidedImprovementUndoCheck check =
        m_workbench->checkImprovementUndo(active, isViewingHistoricalVersion(), currentRecipe());
    const QString reason = GuidedImprovementUndo::clearReason(check);
    if (check == GuidedImprovementUndoCheck::NotEditable) {
        clearGuidedImprovementState(reason);
        return;
    }
    if (check == GuidedImprovementUndoCheck::Stale) {
        clearGuidedImprovementState(reason);
        prompts.message(0, GuidedImprovementUndo::staleTitle(), GuidedImprovementUndo::staleMessage());
        return;
    }
    if (check != GuidedImprovementUndoCheck::Restore || !active)
        return;

    if (!editAccepted(m_workbench->stamps().undoImprovement()))
        return;
    clearGuidedImprovementState(reason);
    m_workbench->cancelBindingAdviceJob();
    m_workbench->cancelSolHardAdviceJob();
    clearAnalysisCache(QStringLiteral("guided_improvement_undo"));
    refreshRecipeTable(true);
}
