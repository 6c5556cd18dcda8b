/*
 * Follows merged advice into the panes: the findings are presented again, then the improve action
 * is set from the state the workbench keeps.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"

#include "ui/common/ActionAvailability.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QPushButton>

void RecipesTab::showMergedAdvice(const RecipeDisplayState &state)
{
    Q_UNUSED(state); // the workbench's kept state, which the panes read
    applyRecipeFindingsPresentation();
    setImproveAvailabilityAfterJob();
}

void RecipesTab::setImproveAvailabilityAfterJob()
{
    const RecipeDisplayState state = shownState();
    const RecipeImprovementAdvice &advice = state->advice;
    // Valid advice without items still leaves the action unavailable, since there would be no
    // adjustment to preview.
    analysisPane->diagnosticsStrip()->setImproveAvailability(advice.valid && !advice.items.isEmpty(),
                                             tr("Review suggested recipe adjustments before applying any change."),
                                             tr("No improvement preview is available for the current data."));
}
