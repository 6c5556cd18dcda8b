/*
 * Joins navigation, editor and analysis pane in one horizontal workspace and decides how they
 * share its width. All three panes and the splitter have to exist before this runs. The order in
 * which the panes are added fixes their index, and the settings made per pane rely on it.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "analysis/metrics/ScorePresentation.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/AccessibilityHelpers.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/recipes/RecipeIngredientPicker.h"
#include "ui/common/UiScale.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/RecipeScoreColumn.h"
#include "ui/recipes/RecipeTableColumnFitter.h"
#include "ui/recipes/RecipesTabWidgetParts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>

// ---------------------------------------------------------------------------
// Splitter

void RecipesTab::buildWorkspaceSplitter()
{
    editor->layOutColumns();

    // The lower limit keeps the navigation usable while its neighbour is dragged wider, as the
    // handle cannot push it below 220 pixels.
    navigation->setMinimumWidth(220);
    navigation->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    navigation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    workspaceSplitter->setObjectName(QStringLiteral("recipesWorkspaceSplitter"));
    workspaceSplitter->setChildrenCollapsible(false);
    workspaceSplitter->setHandleWidth(6);
    workspaceSplitter->setOpaqueResize(true);
    workspaceSplitter->addWidget(navigation);
    workspaceSplitter->addWidget(editor);
    workspaceSplitter->addWidget(analysisPane);
    // Indexed like the panes above: the editor, at index 1, takes the extra width when the window
    // grows, while the two side panes keep theirs.
    const int stretches[] = {0, 1, 0};
    for (int pane = 0; pane < 3; ++pane) {
        // Needs the panes in place, since the splitter can only set this for an index it already
        // holds.
        workspaceSplitter->setCollapsible(pane, false);
        workspaceSplitter->setStretchFactor(pane, stretches[pane]);
    }
}
