/*
 * Gathers widgets owned by the analysis pane and the editor into one structure and hands it to the
 * recipe information layout, which thus needs no access to either panel.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipeBatchPanel.h"

#include "ui/recipes/RecipeDiagnosticsStrip.h"
#include "ui/recipes/RecipeInformationPanel.h"

#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/recipes/RecipeTableColumnFitter.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <algorithm>

void RecipesTab::installRecipeInfoLayout()
{
    // The pane, its info panel and the editor are dereferenced without a check, so they must exist
    // before this runs.
    RecipeInformationLayout::Widgets widgets;
    // The same pane fills both the panel and the column role.
    widgets.analysisPanel = analysisPane;
    widgets.analysisColumn = analysisPane;
    widgets.batchScalingPanel = analysisPane->batchPanel();
    widgets.diagnosisPanel = analysisPane->diagnosisPanel();
    widgets.analysisBodyScroll = analysisPane->analysisBodyScroll();
    widgets.infoDiagnosticsHost = analysisPane->recipeInfoDiagnosticsHost();
    widgets.infoCard = analysisPane->recipeInfoCard();
    widgets.diagnosticsStrip = analysisPane->diagnosticsStrip();
    widgets.infoGrid = analysisPane->infoPanel()->grid();
    widgets.amountModeHost = editor->amountModeHost();
    widgets.amountRow = editor->amountModeRow();
    widgets.amountSegment = editor->amountModeSegment();
    widgets.gramsButton = editor->gramsButton();
    widgets.percentButton = editor->percentButton();
    widgets.baseMixIndicator = editor->baseMixTotalLabel();
    // Handed over in one call after every assignment above, so the layout does not receive a
    // half-filled set.
    recipeInfoLayout.setWidgets(widgets);
}
