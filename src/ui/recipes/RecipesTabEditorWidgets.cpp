#include "ui/recipes/RecipesTab.h"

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

namespace {

// The picker's least width before the filter bar has measured its combos.
constexpr int kPickerNarrowest = 220;

} // namespace

// ---------------------------------------------------------------------------
// Editor panel: picker

void RecipesTab::buildPickerHost()
{
    pickerHost = new QWidget(editorPanel);
    pickerHost->setObjectName(QStringLiteral("recipesPickerHost"));
    // The filter bar sets the least width (see syncEditorPanelOrientation).
    pickerHost->setMinimumWidth(kPickerNarrowest);
    pickerHost->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    pickerHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pickerHost->resize(300, pickerHost->height());
    auto *box = new QVBoxLayout(pickerHost);
    box->setContentsMargins(0, 0, 0, 0);

    // The bar keeps its own minimum width: below it the filter combos clip "All Categories".
    pickerFilterBar = new IngredientPickerFilterBar(pickerHost);
    pickerFilterBar->setObjectName(QStringLiteral("recipePickerFilterBar"));
    pickerFilterBar->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);

    pickerEmptyLabel = new QLabel(pickerHost);
    pickerEmptyLabel->setObjectName(QStringLiteral("recipePickerEmptyLabel"));
    pickerEmptyLabel->setProperty("role", QStringLiteral("secondary-text"));
    pickerEmptyLabel->setWordWrap(true);
    pickerEmptyLabel->setAlignment(Qt::AlignCenter);
    pickerEmptyLabel->hide();

    pickerTable = new QTableWidget(0, 1);
    pickerTable->setObjectName(QStringLiteral("recipePickerTable"));
    pickerTable->verticalHeader()->hide();
    pickerTable->horizontalHeader()->setStretchLastSection(true);
    pickerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pickerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pickerTable->setFocusPolicy(Qt::NoFocus);
    pickerTable->setAlternatingRowColors(true);
    pickerTable->setShowGrid(false);
    pickerTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pickerTable->setMinimumWidth(0);
    pickerTable->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    pickerTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    pickerTable->setMinimumHeight(100);
    pickerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ScrollBarFader(pickerTable->verticalScrollBar(), pickerTable->viewport());

    box->addWidget(pickerFilterBar);
    box->addWidget(pickerTable, 1);
    box->addWidget(pickerEmptyLabel);
    ingredientPicker->setWidgets(pickerFilterBar, pickerTable, pickerEmptyLabel);
    retranslatePickerHost();
}

void RecipesTab::retranslatePickerHost()
{
    // The My Recipes forms; the Lab workspace puts its own in place.
    pickerFilterBar->setSearchPlaceholderText(tr("Search inventory…"));
    pickerTable->setHorizontalHeaderLabels({tr("Inventory")});
}

// ---------------------------------------------------------------------------
// Editor panel: ingredients

void RecipesTab::buildIngredientsHost()
{
    ingredientsHost = new QWidget(editorPanel);
    ingredientsHost->setObjectName(QStringLiteral("recipesIngredientsHost"));
    ingredientsHost->setMinimumWidth(0);
    ingredientsHost->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    ingredientsHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *box = new QVBoxLayout(ingredientsHost);
    // The editor panel holds the margins; the picker beside keeps the room.
    box->setContentsMargins(0, 0, 0, 0);

    // Grams/percent segment and the Base Mix total.
    amountModeHost = new QWidget;
    amountModeHost->setObjectName(QStringLiteral("recipeAmountModeHost"));
    amountModeHost->setMinimumWidth(0);
    amountModeHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *hostBox = new QVBoxLayout(amountModeHost);
    hostBox->setContentsMargins(0, 0, 0, 0);
    hostBox->setSpacing(2);
    amountModeRow = new QWidget;
    amountModeRow->setMinimumWidth(0);
    auto *rowBox = new QHBoxLayout(amountModeRow);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->setSpacing(8);
    amountModeSegment = new QWidget(amountModeRow);
    amountModeSegment->setProperty("role", QStringLiteral("segmented"));
    amountModeSegment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *segmentBox = new QHBoxLayout(amountModeSegment);
    segmentBox->setContentsMargins(2, 2, 2, 2);
    segmentBox->setSpacing(0);
    gramsButton = new QPushButton;
    gramsButton->setObjectName(QStringLiteral("recipeGramsButton"));
    percentButton = new QPushButton;
    percentButton->setObjectName(QStringLiteral("recipePercentButton"));
    amountModeGroup = new QButtonGroup(amountModeSegment);
    amountModeGroup->setExclusive(true);
    for (QPushButton *button : {gramsButton, percentButton}) {
        button->setCheckable(true);
        button->setProperty("role", QStringLiteral("segment"));
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        button->setMinimumHeight(22);
        segmentBox->addWidget(button);
        amountModeGroup->addButton(button);
    }
    gramsButton->setChecked(true);
    baseMixTotalLabel = new QLabel(amountModeHost);
    baseMixTotalLabel->setObjectName(QStringLiteral("recipeBaseMixTotalIndicator"));
    baseMixTotalLabel->setProperty("role", QStringLiteral("muted"));
    baseMixTotalLabel->setWordWrap(true);
    baseMixTotalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    baseMixTotalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    baseMixTotalLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    baseMixTotalLabel->setMinimumWidth(0);
    rowBox->addWidget(amountModeSegment, 0, Qt::AlignLeft | Qt::AlignVCenter);
    rowBox->addWidget(baseMixTotalLabel, 1);
    hostBox->addWidget(amountModeRow);
    amountModeHost->installEventFilter(this);

    // Contribution row.
    auto *contributionRow = new QWidget;
    auto *contributionBox = new QHBoxLayout(contributionRow);
    contributionBox->setContentsMargins(0, 0, 0, 0);
    contributionBox->setSpacing(UiScale::spacing());
    contributionLabel = new QLabel;
    contributionMetricCombo = new QComboBox;
    contributionMetricCombo->setObjectName(QStringLiteral("recipeContributionMetricCombo"));
    // Narrow enough for the ingredients to sit beside the picker on a 1280 px screen; a long metric name
    // elides in the closed box.
    contributionMetricCombo->setMinimumWidth(90);
    contributionMetricCombo->setMaximumWidth(180);
    ingredientKnowledgePanel = new RecipeIngredientKnowledgePanel;
    contributionBox->addWidget(contributionLabel, 0, Qt::AlignLeft);
    contributionBox->addWidget(contributionMetricCombo, 0, Qt::AlignLeft);
    contributionBox->addWidget(ingredientKnowledgePanel, 0, Qt::AlignVCenter);
    contributionBox->addStretch(1);

    recipeTable = new QTableWidget(0, 4);
    recipeTable->setObjectName(QStringLiteral("recipeTable"));
    // A narrow table elides the effect title rather than showing the middle of the word.
    recipeTable->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, recipeTable));
    recipeTable->setMinimumWidth(0);
    recipeTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    recipeTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    recipeTable->setMinimumHeight(120);
    recipeTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    recipeTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ScrollBarFader(recipeTable->verticalScrollBar(), recipeTable->viewport());
    new ScrollBarFader(recipeTable->horizontalScrollBar(), recipeTable->viewport());
    recipeTable->setFocusPolicy(Qt::NoFocus);
    recipeTable->setAlternatingRowColors(true);
    recipeTable->setShowGrid(false);
    recipeTable->verticalHeader()->hide();
    // Names elide before the effect texts do; the effect cells' tool tips hold their full text.
    auto *columnFitter = new RecipeTableColumnFitter(recipeTable, kNameColumn, kEffectColumn);
    // The picker beside yields to what the lines ask for (see syncEditorPanelOrientation).
    connect(columnFitter, &RecipeTableColumnFitter::columnsFitted, this, &RecipesTab::syncEditorPanelOrientation);
    recipeTable->setContextMenuPolicy(Qt::CustomContextMenu);

    recipeTableEmptyState = new UiEmptyStateWidget;
    recipeTableEmptyState->setObjectName(QStringLiteral("recipeTableEmptyState"));
    // A greyed table says nothing on its own: this line says why it cannot be edited.
    editorLockNoteLabel = new QLabel;
    editorLockNoteLabel->setObjectName(QStringLiteral("editorLockNoteLabel"));
    editorLockNoteLabel->setProperty("role", QStringLiteral("secondary-text"));
    editorLockNoteLabel->setWordWrap(true);
    editorLockNoteLabel->hide();
    // The note says what to do; the button beside it does it, so a locked version is no dead end.
    createVersionButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    createVersionButton->setObjectName(QStringLiteral("createVersionButton"));
    createVersionButton->hide();

    auto *actionsColumn = new QWidget;
    actionsColumn->setMinimumWidth(0);
    auto *actionsBox = new QVBoxLayout(actionsColumn);
    actionsBox->setContentsMargins(0, 0, 0, 0);
    actionsBox->setSpacing(UiScale::spacing());
    removeIngredientButton = RecipesTabWidgetParts::makeRoleButton("danger", 20, nullptr);
    removeIngredientButton->setObjectName(QStringLiteral("recipeRemoveIngredientButton"));
    addLabIngredientsButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    addLabIngredientsButton->setObjectName(QStringLiteral("recipeAddLabIngredientsButton"));
    addLabIngredientsButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    addLabIngredientsButton->setMinimumWidth(0);
    addLabIngredientsButton->hide();
    actionsBox->addWidget(removeIngredientButton, 0, Qt::AlignLeft);
    actionsBox->addWidget(addLabIngredientsButton);

    // The score block spans the editor's foot (see buildWorkspaceSplitter).
    scoreColumn = new RecipeScoreColumn(editorPanel);

    box->addWidget(amountModeHost);
    box->addWidget(contributionRow);
    box->addWidget(editorLockNoteLabel);
    box->addWidget(createVersionButton, 0, Qt::AlignLeft);
    box->addWidget(recipeTable, 1);
    box->addWidget(recipeTableEmptyState);
    box->addWidget(actionsColumn);

    retranslateIngredientsHost();
}

void RecipesTab::retranslateIngredientsHost()
{
    gramsButton->setText(tr("g"));
    percentButton->setText(tr("%"));
    for (QPushButton *button : {gramsButton, percentButton})
        button->setMinimumWidth(qMax(RecipesTabWidgetParts::textAdvance(button, button->text())
                                         + RecipesTabWidgetParts::kButtonTextPadding_px,
                                     28));
    setAccessibleNameIfEmpty(gramsButton, tr("Grams"), true);
    setAccessibleNameIfEmpty(percentButton, tr("Percent"), true);
    gramsButton->setAccessibleDescription(tr("Show ingredient amounts in grams"));
    percentButton->setAccessibleDescription(tr("Show ingredient amounts as percentages"));
    baseMixTotalLabel->setAccessibleName(tr("Current Base Mix total"));
    baseMixTotalLabel->setToolTip(tr("The current amount and percentage of the Base Mix. Egg System ingredients are "
                                     "calculated separately."));

    createVersionButton->setText(tr("Create New Version"));
    createVersionButton->setToolTip(tr("An editable copy of this version becomes the current version; "
                                       "this one stays locked as it is."));

    contributionLabel->setText(tr("Contribution:"));
    {
        const QSignalBlocker blocker(contributionMetricCombo);
        // Kept by key: the offered metrics may differ after the refill.
        const QString currentKey = contributionMetricCombo->currentData().toString();
        contributionMetricCombo->clear();
        for (DiagnosisMetric property : MetricExplanation::allProperties())
            contributionMetricCombo->addItem(MetricExplanation::propertyLabel(property),
                                             metricKeyForDiagnosisMetric(property));
        const int kept = contributionMetricCombo->findData(currentKey, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        contributionMetricCombo->setCurrentIndex(qMax(0, kept));
    }
    const QString effectTitle = effectColumn->title();
    recipeTable->setHorizontalHeaderLabels({tr("Ingredient"), tr("Amount"), tr("Usage %"), effectTitle});
    recipeTable->horizontalHeaderItem(kEffectColumn)->setToolTip(effectTitle);
    // Over right-aligned numbers.
    for (int column : {1, 2})
        recipeTable->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    removeIngredientButton->setText(tr("Remove"));
    addLabIngredientsButton->setText(tr("Add Ingredients to Inventory"));
    addLabIngredientsButton->setToolTip(tr("Create missing Inventory rows for ingredients in this Lab recipe "
                                           "(quantity starts at zero). Existing inventory items are left unchanged."));

    scoreColumn->retranslate();
}

// ---------------------------------------------------------------------------
// Splitter

void RecipesTab::buildWorkspaceSplitter()
{
    editorPanel->setObjectName(QStringLiteral("recipesEditorPanel"));
    // The picker and the ingredients share the columns (side by side, or stacked when narrow);
    // the score block spans the foot of both, so neither column loses its height to it.
    auto *editorBox = new QVBoxLayout(editorPanel);
    editorBox->setContentsMargins(4, 4, 4, 4);
    editorBox->setSpacing(8);
    auto *editorColumns = new QBoxLayout(QBoxLayout::LeftToRight);
    editorColumns->setContentsMargins(0, 0, 0, 0);
    editorColumns->setSpacing(8);
    editorColumns->addWidget(pickerHost, 0);
    editorColumns->addWidget(ingredientsHost, 1);
    editorBox->addLayout(editorColumns, 1);
    editorBox->addWidget(scoreColumn, 0);

    navigationPanel->setMinimumWidth(220);
    navigationPanel->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    navigationPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    editorPanel->setMinimumWidth(420);
    editorPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    workspaceSplitter->setObjectName(QStringLiteral("recipesWorkspaceSplitter"));
    workspaceSplitter->setChildrenCollapsible(false);
    workspaceSplitter->setHandleWidth(6);
    workspaceSplitter->setOpaqueResize(true);
    workspaceSplitter->addWidget(navigationPanel);
    workspaceSplitter->addWidget(editorPanel);
    workspaceSplitter->addWidget(analysisPanel);
    const int stretches[] = {0, 1, 0};
    for (int pane = 0; pane < 3; ++pane) {
        workspaceSplitter->setCollapsible(pane, false);
        workspaceSplitter->setStretchFactor(pane, stretches[pane]);
    }
    retranslateEditorPanel();
}

void RecipesTab::retranslateEditorPanel()
{
    editorPanel->setAccessibleName(tr("Recipe editor"));
}
