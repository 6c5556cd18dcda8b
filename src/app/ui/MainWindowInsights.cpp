// The insights tab's place in the window: what it is handed and where its
// changes go. It analyses the recipe snapshots the session gives; every change
// it makes reaches the recipe workbench by version address, which writes the
// session; the list follows the session's lists from there.

#include "MainWindow.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/insights/optimization/InsightsOptimizationPreview.h"
#include "ui/common/ToastWidget.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "workbench/recipes/families/RecipeSnapshots.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

::InsightsTab *MainWindow::createInsightsTab(QWidget *pageParent)
{
    // The window owns the workbench, so it outlives the tab; built over the session, it reads
    // the catalog, the rows, their revisions, the language and the egg settings there.
    m_insightsWorkbench = new InsightsWorkbench(m_session, this);
    // Costed over the recipes' index of the stock, which they keep while the rows are the same.
    if (m_recipeWorkbench)
        m_insightsWorkbench->useInventoryLookup(
            [workbench = m_recipeWorkbench]() -> InventoryRowLookup & { return workbench->inventoryLookup(); });
    m_insightsWorkbench->setAdvisorDumpWriter(
        [session = m_session](const QByteArray &json) { session->submitAdvisorLiveDump(json); });
    m_insightsTab = new ::InsightsTab(m_insightsWorkbench, pageParent);
    m_insightsTab->setObjectName(QStringLiteral("insightsTab"));
    // Start-up still fills the stores: the workbench keeps what arrives and refreshes once shown.

    // The list follows the recipe lists by itself; the window hands it on at its first show and
    // when the settings or the stock it is analysed with change.
    if (m_recipeWorkbench)
        m_insightsWorkbench->followRecipes([this] { return recipeSnapshots().insightsRecipes(); });
    connect(m_session, &AppSession::inventoryChanged, m_insightsTab, &::InsightsTab::refreshRecipeCharacterSource);
    connect(m_session, &AppSession::catalogChanged, m_insightsTab, &::InsightsTab::refreshRecipeCharacterSource);
    connect(m_insightsTab, &::InsightsTab::addMissingIngredientsRequested, this, &MainWindow::onAddMissingIngredients);
    if (m_recipesTab) {
        connect(m_insightsTab, &::InsightsTab::recipeOptimized, this, &MainWindow::applyInsightsRecipe);
        // The choices go to the recipe workbench by address; the recipes tab shows what it stored.
        connect(m_insightsTab, &::InsightsTab::referenceProfileSelectionChanged, this,
                [this](int recipeIndex, const ReferenceProfileSelection &selection) {
                    const OperationStatus stored = m_recipeWorkbench->setReferenceProfileSelectionAt(
                        m_recipeWorkbench->snapshots().insightsAddress(recipeIndex), selection);
                    if (!stored.ok) {
                        if (!stored.message.isEmpty())
                            showToast(this, stored.message, ToastWidget::Warning);
                        return;
                    }
                    // A profile the user chose or confirmed for the recipe is on disk once the choice returns.
                    const QString action = tr("Reference Profile");
                    const OperationStatus written = m_recipeWorkbench->writeConfirmedChange(action);
                    if (!written.ok)
                        PlainMessageBox::warning(this, action, written.message, QMessageBox::Ok);
                });
        connect(m_insightsTab, &::InsightsTab::goalProfileIdChanged, this,
                [this](int recipeIndex, const QString &goalProfileId) {
                    const OperationStatus stored = m_recipeWorkbench->setGoalProfileAt(
                        m_recipeWorkbench->snapshots().insightsAddress(recipeIndex), goalProfileId);
                    if (!stored.ok && !stored.message.isEmpty())
                        showToast(this, stored.message, ToastWidget::Warning);
                });
    }
    // The recipes tab's amount display reaches the page through connectRecipesRequests.
    m_insightsTab->setAmountDisplayMode(m_recipesPercentMode);
    return m_insightsTab;
}

void MainWindow::pushRecipesToInsights()
{
    if (!m_insightsTab || !m_recipesTab)
        return;
    m_insightsTab->setAmountDisplayMode(m_recipesPercentMode);
    m_insightsTab->setRecipes(recipeSnapshots().insightsRecipes());
}

void MainWindow::applyInsightsRecipe(int recipeIndex, const Recipe &recipe)
{
    if (!m_recipesTab)
        return;
    const InsightsApplyTarget target = m_recipeWorkbench->insightsApplyTarget(recipeIndex);
    if (!target.valid)
        return;
    // Nothing reaches a recipe without the user's word, and the box says which version takes it.
    QMessageBox box(QMessageBox::Question, tr("Apply Optimization"), QString(), QMessageBox::NoButton, this);
    usePlainText(box);
    QPushButton *inPlace = nullptr;
    if (target.locked) {
        box.setText(tr("v%1 of \u201c%2\u201d is locked (production-approved) and stays as it is.")
                        .arg(target.versionNumber)
                        .arg(target.recipeName));
        box.setInformativeText(tr("The optimized recipe will be saved as a new version, v%1.")
                                   .arg(target.nextVersionNumber));
    } else {
        box.setText(tr("Apply the optimized recipe to v%1 of \u201c%2\u201d?")
                        .arg(target.versionNumber)
                        .arg(target.recipeName));
        box.setInformativeText(tr("Its lines are replaced. Create a new version instead to keep v%1 as it is.")
                                   .arg(target.versionNumber));
        inPlace = box.addButton(tr("Apply to v%1").arg(target.versionNumber), QMessageBox::AcceptRole);
    }
    // What the preview said of the result's dry mix, said again where the change is made.
    Recipe result;
    result.items = recipe.items;
    const QString dryMix = optimizationDryMixText(RecipeMath::dryGramsOfRecipe(result), target.dryGrams);
    if (!dryMix.isEmpty())
        box.setInformativeText(box.informativeText() + QStringLiteral("\n\n") + dryMix);
    QPushButton *asNew = box.addButton(tr("Create New Version"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(inPlace ? inPlace : asNew);
    box.exec();
    const bool newVersion = box.clickedButton() == asNew;
    if (!newVersion && (!inPlace || box.clickedButton() != inPlace))
        return;
    // The recipes tab follows the workbench to the version that took the result.
    const QString action = tr("Apply Optimization");
    const InsightsApplyOutcome applied =
        m_recipeWorkbench->applyOptimizedRecipeAt(target.address, recipe, newVersion, action);
    if (!applied.status.ok) {
        if (!applied.status.message.isEmpty())
            showToast(this, applied.status.message, ToastWidget::Warning);
        return;
    }
    if (!applied.written.ok) {
        PlainMessageBox::warning(this, action, applied.written.message, QMessageBox::Ok);
        return;
    }
    if (applied.newVersion)
        showToast(this, tr("Created as v%1").arg(applied.versionNumber), ToastWidget::Success);
    else
        showToast(this, tr("Applied to v%1 of \u201c%2\u201d.").arg(applied.versionNumber).arg(target.recipeName),
                  ToastWidget::Success);
}
