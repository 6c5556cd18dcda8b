#include "ui/recipes/RecipesTab.h"

#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>

void RecipesTab::installRecipeInfoLayout()
{
    RecipeInformationLayout::Widgets widgets;
    widgets.analysisPanel = analysisPanel;
    widgets.analysisColumn = analysisPanel;
    widgets.batchScalingPanel = batchScalingPanel;
    widgets.diagnosisPanel = diagnosisPanel;
    widgets.analysisBodyScroll = analysisBodyScroll;
    widgets.infoDiagnosticsHost = recipeInfoDiagnosticsHost;
    widgets.infoCard = recipeInfoCard;
    widgets.diagnosticsStrip = diagnosticsActionStrip;
    widgets.infoGrid = recipeInfoGrid;
    widgets.amountModeHost = amountModeHost;
    widgets.amountRow = amountModeRow;
    widgets.amountSegment = amountModeSegment;
    widgets.gramsButton = gramsButton;
    widgets.percentButton = percentButton;
    widgets.baseMixIndicator = baseMixTotalLabel;
    recipeInfoLayout.setWidgets(widgets);
}

void RecipesTab::syncRecipeInfoColumnLayout()
{
    recipeInfoLayout.syncRecipeInfoColumnLayout();
}

void RecipesTab::syncRecipeInformationRowHeights()
{
    recipeInfoLayout.syncRecipeInformationRowHeights();
}

void RecipesTab::updateRecipeInfoDiagnosticsOrientation()
{
    recipeInfoLayout.updateRecipeInfoDiagnosticsOrientation();
}

void RecipesTab::syncAmountModeHostLayout()
{
    recipeInfoLayout.syncAmountModeHostLayout();
}
