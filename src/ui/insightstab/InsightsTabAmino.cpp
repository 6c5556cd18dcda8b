// The experimental amino comparison of the insights view.
#include "ui/insightstab/InsightsTab.h"

#include "ui/explain/AminoGen31ComparisonDialog.h"
#include "workbench/insights/InsightsAminoComparison.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QPushButton>

// The button starts the comparison and follows two workbench signals. It is the context object of
// both lambdas, so Qt drops those connections when the button is destroyed.
void InsightsTab::connectAminoComparison()
{
    QPushButton *button = m_grid.aminoComparisonButton;
    connect(button, &QPushButton::clicked, this, &InsightsTab::showAminoComparison);
    // Every refresh that shows an analysis replaces what the comparison reads; an empty one ends it.
    connect(m_workbench, &InsightsWorkbench::displayStateChanged, button, [this, button] {
        // Loaded inventory rows, a selected recipe and a shown analysis are needed together;
        // losing one of them disables the button.
        button->setEnabled(m_workbench->inventoryRows() && currentRecipeIndex() >= 0
                           && m_workbench->displayState()->hasRecipe);
    });
    connect(m_workbench, &InsightsWorkbench::emptyRefresh, button, [button] { button->setEnabled(false); });
}

// The enabled state and the data are checked again here, so a call that does not come from a click
// also returns quietly.
void InsightsTab::showAminoComparison()
{
    const InsightsDisplayState state = m_workbench->displayState();
    const QList<InventoryIngredientRow> *rows = m_workbench->inventoryRows();
    if (!m_grid.aminoComparisonButton || !m_grid.aminoComparisonButton->isEnabled() || !rows || !state->hasRecipe)
        return;
    const Recipe &recipe = state->workingCopy;
    // The config is built from the same working copy and bait kind as the result being compared.
    const InsightConfig config = m_workbench->buildAnalysisRequest(recipe, int(state->baitKind));
    const AminoLimitingResult &current = state->insight.aminoLimiting;
    AminoGen31ComparisonDialog::showComparison(this, recipe, current,
                                               aminoComparisonDiagnostic(current, recipe, *rows, config));
}
