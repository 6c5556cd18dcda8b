#include "ui/recipes/RecipesTab.h"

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
    RecipeInformationLayout::Widgets widgets;
    widgets.analysisPanel = analysisPanel;
    widgets.analysisColumn = analysisPanel;
    widgets.batchScalingPanel = batchPanel;
    widgets.diagnosisPanel = diagnosisPanel;
    widgets.analysisBodyScroll = analysisBodyScroll;
    widgets.infoDiagnosticsHost = recipeInfoDiagnosticsHost;
    widgets.infoCard = recipeInfoCard;
    widgets.diagnosticsStrip = diagnosticsStrip;
    widgets.infoGrid = infoPanel->grid();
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

// The version buttons stay on one line while "History", "Lock" and the delete button fit whole
// beside each other; otherwise each text button gets a line, the delete button beside "Lock".
// The decision reads the buttons' own widths, never the layout's, so it cannot flip back.
void RecipesTab::syncVersionButtonsLayout()
{
    if (!versionButtons || !historyButton || !lockButton || !deleteVersionButton)
        return;
    const int spacing = versionButtons->horizontalSpacing();
    const int needed = historyButton->sizeHint().width() + spacing + lockButton->sizeHint().width() + spacing
                       + deleteVersionButton->sizeHint().width();
    const bool stacked = versionRow && versionRow->width() > 0 && versionRow->width() < needed;
    if (versionButtons->count() > 0 && stacked == versionButtonsStacked)
        return;
    versionButtonsStacked = stacked;
    for (QWidget *button : {static_cast<QWidget *>(historyButton), static_cast<QWidget *>(lockButton),
                            static_cast<QWidget *>(deleteVersionButton)})
        versionButtons->removeWidget(button);
    const QSizePolicy::Policy across = stacked ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    historyButton->setSizePolicy(across, QSizePolicy::Fixed);
    lockButton->setSizePolicy(across, QSizePolicy::Fixed);
    if (stacked) {
        versionButtons->addWidget(historyButton, 0, 0, 1, 4);
        versionButtons->addWidget(lockButton, 1, 0, 1, 3);
        versionButtons->addWidget(deleteVersionButton, 1, 3);
    } else {
        versionButtons->addWidget(historyButton, 0, 0);
        versionButtons->addWidget(lockButton, 0, 1);
        versionButtons->addWidget(deleteVersionButton, 0, 3);
    }
}

void RecipesTab::syncEditorPanelOrientation()
{
    // The panel's first item holds the two columns; the score block below them keeps its place.
    QLayout *panelBox = editorPanel ? editorPanel->layout() : nullptr;
    QLayoutItem *columns = panelBox && panelBox->count() > 0 ? panelBox->itemAt(0) : nullptr;
    auto *box = columns ? qobject_cast<QBoxLayout *>(columns->layout()) : nullptr;
    if (!box || !pickerHost || !ingredientsHost)
        return;
    const QMargins margins = panelBox->contentsMargins();
    const int width = editorPanel->width() - margins.left() - margins.right();
    if (width <= 0)
        return;
    // Side by side, the picker takes about a third up to a comfortable width, less where the
    // recipe table would cut its column titles or short names, and never less than its filters
    // need with their rows stacked: on a laptop screen the rest goes to the recipe's lines.
    constexpr int kPickerComfortable = 300;
    const int pickerLeast = std::max(pickerHost->layout() ? pickerHost->layout()->minimumSize().width() : 0, 1);
    int tableReadable = 0;
    if (const auto *fitter = recipeTable ? recipeTable->findChild<RecipeTableColumnFitter *>() : nullptr)
        tableReadable = fitter->readableWidth() + recipeTable->width() - recipeTable->viewport()->width();
    const int pickerRoom = width - box->spacing() - tableReadable;
    const int pickerShare = std::clamp(std::min(width * 34 / 100, pickerRoom), pickerLeast,
                                       std::max(pickerLeast, kPickerComfortable));
    if (pickerHost->minimumWidth() != pickerLeast)
        pickerHost->setMinimumWidth(pickerLeast);
    if (pickerHost->maximumWidth() != (editorPanelStacked ? QWIDGETSIZE_MAX : pickerShare))
        pickerHost->setMaximumWidth(editorPanelStacked ? QWIDGETSIZE_MAX : pickerShare);
    // Side by side the picker keeps its own minimum; squeezed below the sum,
    // the layout would slide the ingredients over it.
    const int pickerMinimum = std::max(pickerHost->minimumWidth(), 1);
    const int needed = pickerMinimum + box->spacing() + ingredientsHost->minimumSizeHint().width();
    // A band above the threshold keeps a width near it from flipping the layout.
    constexpr int kUnstackMargin = 8;
    const bool stacked = editorPanelStacked ? width < needed + kUnstackMargin : width < needed;
    if (stacked == editorPanelStacked)
        return;
    editorPanelStacked = stacked;
    pickerHost->setMaximumWidth(stacked ? QWIDGETSIZE_MAX : pickerShare);
    box->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}
