// The optimizer run of the insights view: start, progress fill, result and apply.
#include "ui/insightstab/InsightsTab.h"

#include "optimizer/OptimizationResult.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "ui/UiLog.h"
#include "ui/common/OptimizationProgressButton.h"
#include "workbench/insights/recipe/InsightsRecipeRules.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <utility>

void InsightsTab::runRecipeOptimizer()
{
    const OptimizerStartStatus status =
        m_workbench->startOptimizer(selectedLegacyOptimizationProfile(), selectedPreservationProfile());
    switch (status) {
    case OptimizerStartStatus::NoInventory:
        PlainMessageBox::warning(this, tr("Optimization preview"), tr("Inventory is not available."));
        return;
    case OptimizerStartStatus::NoProfile:
        PlainMessageBox::information(this, tr("Optimization preview"),
                                 tr("Select a Goal Profile, a Preservation Profile, or both before running optimization."));
        return;
    case OptimizerStartStatus::NoRecipe:
    case OptimizerStartStatus::AlreadyRunning:
        return;
    case OptimizerStartStatus::Started:
        break;
    }
    m_optimizeFocusReturn = FocusReturnTarget();
    if (OptimizationProgressButton *button = m_grid.optimizeButton) {
        // Disabling a focused button would send the focus somewhere unexpected; it comes back
        // to the button when the preview or the box that ends the run closes.
        if (button->hasFocus()) {
            m_optimizeFocusReturn = FocusReturnTarget(button);
            m_scrollArea->setFocus(Qt::OtherFocusReason);
        }
        button->setEnabled(false);
        button->setProgress(0.02);
    }
    m_optimizeProgressTimer->start();
}

void InsightsTab::onOptimizeProgressTick()
{
    OptimizationProgressButton *button = m_grid.optimizeButton;
    if (!m_workbench->optimizing() || !button)
        return;
    button->setProgress(nextOptimizeProgress(button->progress()));
}

void InsightsTab::onOptimizeFinished(const OptimizationResult &result, bool failed)
{
    m_optimizeProgressTimer->stop();
    // Whichever box ends the run, the focus goes back where the run took it from, unless the
    // user has moved it on meanwhile.
    const FocusReturnTarget focusReturn = std::exchange(m_optimizeFocusReturn, FocusReturnTarget());
    const auto returnFocus = qScopeGuard([this, focusReturn] {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus == m_scrollArea)
            focusReturn.restore();
    });
    if (OptimizationProgressButton *button = m_grid.optimizeButton) {
        // A direct repaint: processing pending events here could let a pushed list re-enter.
        button->setProgress(1.0);
        button->repaint();
        button->setEnabled(m_workbench->inventoryRows() && currentRecipeIndex() >= 0);
    }
    // The fill stays full while the preview is open and empties when the run is dealt with.
    const auto emptyFill = [this] {
        if (OptimizationProgressButton *button = m_grid.optimizeButton)
            button->setProgress(0.0);
    };
    if (failed) {
        emptyFill();
        PlainMessageBox::warning(this, tr("Optimization preview"), tr("Optimization failed or was cancelled."));
        return;
    }
    if (m_workbench->runRecipeIndex() < 0) {
        emptyFill();
        PlainMessageBox::information(this, tr("Optimization preview"),
                                 tr("The recipe changed while the optimizer was running. Nothing was applied; run "
                                    "the optimizer again."));
        return;
    }
    OptimizationResult prepared = result;
    m_runShelfTexts = m_workbench->prepareOptimizationResult(prepared);
    offerOptimizationResult(prepared);
    emptyFill();
}

void InsightsTab::offerOptimizationResult(const OptimizationResult &result)
{
    const InsightsOptimizerRunIdentity &run = m_workbench->runIdentity();
    OptimizationPreviewInputs inputs;
    inputs.goal = run.optimizationProfile;
    inputs.preservation = run.preservationProfile;
    inputs.goalText = m_goalProfileSelector->currentText();
    inputs.preservationText = m_preservationProfileSelector->currentText();
    inputs.baseRecipe = run.workingCopy;
    inputs.eggLiquidMl = m_workbench->eggLiquidMl();
    inputs.isLab = InsightsRecipeRules::isLabRecipeName(run.recipeName);
    inputs.shelfLifeBefore = m_runShelfTexts.first;
    inputs.shelfLifeAfter = m_runShelfTexts.second;
    inputs.limitationText = m_workbench->runLimitationText();
    inputs.catalog = m_workbench->catalog();
    inputs.language = m_workbench->language();
    OptimizationResult shown = result;
    int choice = OptimizationPreviewDialog::Closed;
    for (;;) {
        OptimizationPreviewDialog dialog(shown, inputs, this);
        choice = dialog.choose();
        if (optimizationApplyStep(choice, shown, inputs.isLab, 0) != OptimizationApplyStep::RequestMissing)
            break;
        // The ingredients are stocked at 0 g and the user stays with the same result: running the
        // optimizer again would only find it once more.
        emit addMissingIngredientsRequested(shown.missingIngredients);
        const QStringList stocked = m_workbench->restockMissingIngredients(shown);
        if (stocked.isEmpty())
            break;
        inputs.stockedAtZero << stocked;
    }
    // The dialog let new lists arrive: the recipe is looked up again just before it changes.
    const int index = m_workbench->runRecipeIndex();
    switch (optimizationApplyStep(choice, shown, inputs.isLab, index)) {
    case OptimizationApplyStep::Nothing:
    case OptimizationApplyStep::RequestMissing:
        return;
    case OptimizationApplyStep::RefuseLab:
        PlainMessageBox::information(this, tr("Recipe Lab"),
                                 tr("Recipe Lab recipes are test-only. Save as My Recipe before applying production "
                                    "changes."));
        return;
    case OptimizationApplyStep::RecipeChanged:
        PlainMessageBox::information(this, tr("Optimization preview"),
                                 tr("The recipe changed while the optimizer was running. Nothing was applied; run "
                                    "the optimizer again."));
        return;
    case OptimizationApplyStep::Apply:
        break;
    }
    (void)m_workbench->logPreApplyAudit(shown, index);
    const int scroll = m_scrollArea->verticalScrollBar() ? m_scrollArea->verticalScrollBar()->value() : -1;
    emit recipeOptimized(index, shown.optimizedRecipe);
    // The refresh the apply causes may rebuild the content; the view stays where it was.
    if (scroll >= 0) {
        QTimer::singleShot(0, this, [this, scroll] {
            QScrollBar *bar = m_scrollArea->verticalScrollBar();
            bar->setValue(std::max(0, std::min(scroll, bar->maximum())));
        });
    }
    // After the refresh the apply causes: the recipe as it now stands, analysed afresh, beside the optimizer's delta.
    const int goal = m_workbench->runIdentity().optimizationProfile;
    QTimer::singleShot(0, this, [this, shown, index, goal] { (void)m_workbench->logPostApplyAudit(shown, index, goal); });
}
