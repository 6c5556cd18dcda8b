#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeFamilyLifecycle.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesNavigationPanel.h"
#include "ui/recipes/RecipeSideCards.h"

#include "advisor/RecommendationMutationApply.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/catalogprep/AnalysisLines.h"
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
    if (!m_selection.version())
        return;
    // Locked and inspected versions are records of what was made; results never overwrite them,
    // but a locked one may be carried on as a new version that takes the result.
    if (m_selection.editingBlocked()) {
        if (m_selection.inspectingHistoricalVersion()) {
            prompts.toast(RecipeFamilyLifecycle::lockedVersionMessage(), ToastWidget::Warning);
            return;
        }
        if (!lifecycle->offerNewVersionForLockedEdit())
            return;
        if (!m_selection.version() || m_selection.editingBlocked())
            return;
    }
    clearGuidedImprovementState(QStringLiteral("optimizer_apply"));
    if (!editAccepted(m_workbench->stamps().applyDough(optimized.items, optimized.eggsPerKg, optimized.extraWaterMlPerKg)))
        return;
    refreshRecipeTable(true);
}

void RecipesTab::followVersionEdit(const RecipeVersionAddress &address, bool doughChanged)
{
    if (!doughChanged) {
        sideCards->refreshGoalProfile();
        return;
    }
    // The recipe that took a result becomes the one shown, so the user sees it take it.
    if (address.workspace != m_selection.workspace())
        setMode(address.workspace);
    const int row = familyRows.rowOf(m_selection.workspace(), address.family);
    if (row < 0) {
        // A hidden showcase has no row: the list keeps what it showed.
        refreshRecipeList();
        return;
    }
    if (m_workbench->selection().familyIndex() != address.family) {
        selectRecipeRow(row);
        m_workbench->selection().selectActiveVersion();
    }
    refreshAfterFamilyChange(row, false);
    updateLockState();
}

void RecipesTab::runRecipeOptimizer()
{
    prompts.toast(tr("The optimizer is not available in this build."), ToastWidget::Info);
}

// ---------------------------------------------------------------------------
// Improvement suggestions

void RecipesTab::previewImprovementSuggestion(const RecipeImprovementItem &suggestion)
{
    if (m_selection.inspectingHistoricalVersion())
        return;
    if (const RecipeVersion *active = m_selection.activeVersion(); active && active->isLocked)
        return;
    const Recipe *current = m_selection.recipe();
    if (!current || m_selection.editingBlocked()) {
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
    if (m_selection.inspectingHistoricalVersion())
        return;
    if (!m_selection.activeVersion())
        return;
    if (m_selection.family())
        m_workbench->selection().selectActiveVersion();
    const Recipe *recipe = m_selection.recipe();
    if (!recipe || m_selection.editingBlocked())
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

    if (!editAccepted(m_workbench->storeImprovement(result, suggestion.title)))
        return;
    clearAnalysisCache(QStringLiteral("guided_improvement_apply"));
    refreshRecipeTable(true);
    updateGuidedImprovementBar();
}

// ---------------------------------------------------------------------------
// The applied-improvement banner

void RecipesTab::connectGuidedImprovementBar()
{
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
        m_workbench->dropStaleImprovement(m_selection.recipe());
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
    const RecipeVersion *active = m_selection.activeVersion();
    const GuidedImprovementUndoCheck check =
        m_workbench->checkImprovementUndo(active, m_selection.inspectingHistoricalVersion(), m_selection.recipe());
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

    if (!editAccepted(m_workbench->restoreBeforeImprovement()))
        return;
    clearGuidedImprovementState(reason);
    clearAnalysisCache(QStringLiteral("guided_improvement_undo"));
    refreshRecipeTable(true);
}
