// The optimizer run of the insights view: start, progress fill, result and apply.
#include "ui/insightstab/InsightsTab.h"

#include "optimizer/OptimizationResult.h"
#include "optimizer/PreservationSupport.h"
#include "workbench/InsightsOptimizationPreview.h"
#include "ui/common/OptimizationProgressButton.h"
#include "workbench/InsightsRecipeRules.h"
#include "workbench/InsightsWorkbench.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

void InsightsTab::runRecipeOptimizer()
{
    const OptimizerStartStatus status =
        m_workbench->startOptimizer(selectedLegacyOptimizationProfile(), selectedPreservationProfile());
    switch (status) {
    case OptimizerStartStatus::NoInventory:
        QMessageBox::warning(this, tr("Optimization preview"), tr("Inventory is not available."));
        return;
    case OptimizerStartStatus::NoProfile:
        QMessageBox::information(this, tr("Optimization preview"),
                                 tr("Select a Goal Profile, a Preservation Profile, or both before running optimization."));
        return;
    case OptimizerStartStatus::NoRecipe:
    case OptimizerStartStatus::AlreadyRunning:
        return;
    case OptimizerStartStatus::Started:
        break;
    }
    if (OptimizationProgressButton *button = m_grid.optimizeButton) {
        // Disabling a focused button would send the focus somewhere unexpected.
        if (button->hasFocus())
            m_scrollArea->setFocus(Qt::OtherFocusReason);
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
    if (OptimizationProgressButton *button = m_grid.optimizeButton) {
        // A direct repaint: processing pending events here could let a pushed list re-enter.
        button->setProgress(1.0);
        button->repaint();
        button->setProgress(0.0);
        button->setEnabled(m_workbench->inventoryRows() && currentRecipeIndex() >= 0);
    }
    if (failed) {
        QMessageBox::warning(this, tr("Optimization preview"), tr("Optimization failed or was cancelled."));
        return;
    }
    if (m_workbench->runRecipeIndex() < 0) {
        QMessageBox::information(this, tr("Optimization preview"),
                                 tr("The recipe changed while the optimizer was running. Nothing was applied; run "
                                    "the optimizer again."));
        return;
    }
    OptimizationResult prepared = result;
    m_runShelfTexts = m_workbench->prepareOptimizationResult(prepared);
    offerOptimizationResult(prepared);
}

void InsightsTab::offerOptimizationResult(const OptimizationResult &result)
{
    const InsightsOptimizerRunIdentity &run = m_workbench->runIdentity();
    if (result.changes.isEmpty() && result.message.isEmpty() && !result.hasCandidate) {
        QMessageBox::information(this, tr("Optimization preview"),
                                 result.message.isEmpty() ? tr("No better variant was found for this recipe.")
                                                          : result.message);
        return;
    }
    // The goal column of the preview; preservation additions are listed by the preservation pass's notes.
    QList<OptimizationSuggestion> goalSuggestions;
    for (const OptimizationSuggestion &suggestion : result.suggestions) {
        if (!isPreservationSuggestion(suggestion))
            goalSuggestions.append(suggestion);
    }
    const QString goalColumn =
        run.optimizationProfile == -1
            ? noGoalPreviewText(result, run.preservationProfile)
            : goalProfilePreviewText(result, run.optimizationProfile, run.preservationProfile, goalSuggestions,
                                     buildOptimizationPreviewSummary(result, run.optimizationProfile, m_runShelfTexts.first,
                                                                     m_runShelfTexts.second));
    QStringList lines = {tr("Recipe: %1").arg(run.recipeName), QString(), goalColumn};
    if (run.preservationProfile != 0) {
        const OptimizationPreviewSummary summary = buildOptimizationPreviewSummary(
            result, run.optimizationProfile, m_runShelfTexts.first, m_runShelfTexts.second);
        lines << QString() << QStringLiteral("—") << QString()
              << preservationPreviewText(result, run.optimizationProfile, run.preservationProfile,
                                         m_preservationProfileSelector->currentText(), run.workingCopy,
                                         m_workbench->eggLiquidMl(), summary);
    }
    QMessageBox box(QMessageBox::Question, tr("Optimization preview"), lines.join(QLatin1Char('\n')),
                    QMessageBox::Cancel, this);
    QPushButton *apply = box.addButton(tr("Apply"), QMessageBox::AcceptRole);
    QPushButton *addMissing = nullptr;
    if (!result.missingIngredients.isEmpty()) {
        addMissing = box.addButton(tr("Add Missing Ingredients"), QMessageBox::ActionRole);
        box.setInformativeText(tr("Apply is disabled because some ingredients are not in inventory."));
    }
    if (!result.hasCandidate || result.changes.isEmpty())
        apply->hide();
    if (!result.canApply || !result.missingIngredients.isEmpty()) {
        apply->setEnabled(false);
        apply->setToolTip(tr("This optimization cannot be applied yet."));
    }
    box.exec();
    if (addMissing && box.clickedButton() == addMissing) {
        emit addMissingIngredientsRequested(result.missingIngredients);
        return;
    }
    if (box.clickedButton() != apply)
        return;
    if (InsightsRecipeRules::isLabRecipeName(run.recipeName)) {
        QMessageBox::information(this, tr("Optimization preview"),
                                 tr("Recipe Lab recipes are for analysis only. Save the recipe as My Recipe before "
                                    "applying an optimization."));
        return;
    }
    // The dialog let new lists arrive: the recipe is looked up again just before it changes.
    const int index = m_workbench->runRecipeIndex();
    if (index < 0) {
        QMessageBox::information(this, tr("Optimization preview"),
                                 tr("The recipe changed while the optimizer was running. Nothing was applied; run "
                                    "the optimizer again."));
        return;
    }
    emit recipeOptimized(index, result.optimizedRecipe);
}
