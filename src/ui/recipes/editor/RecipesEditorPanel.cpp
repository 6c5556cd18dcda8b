#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "models/RecipeLinesModel.h"

#include "core/RecipeVersion.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/AccessibilityHelpers.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/theme/UiScale.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/editor/RecipeAmountKeys.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/editor/RecipeScoreColumn.h"
#include "ui/recipes/editor/RecipeTableColumnFitter.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

namespace {

// The picker's least width before the filter bar has measured its combos.
constexpr int kPickerNarrowest = 220;
// The recipe table's columns: name, amount, usage range, and the selected metric's effect.
constexpr int kNameColumn = 0;
constexpr int kAmountColumn = 1;
constexpr int kEffectColumn = RecipeEffectColumn::kColumn;

} // namespace

RecipesEditorPanel::RecipesEditorPanel(QWidget *parent)
    : QWidget(parent)
{
}

void RecipesEditorPanel::buildColumns(const QString &effectTitle, RecipeLinesModel *lines)
{
    m_lines = lines;
    buildPickerHost();
    buildIngredientsHost(effectTitle);
    connect(m_pickerTable, &QTableWidget::cellDoubleClicked, this, &RecipesEditorPanel::pickerRowActivated);
    connect(m_amountModeGroup, &QButtonGroup::buttonClicked, this, &RecipesEditorPanel::amountModeClicked);
    connect(m_removeIngredientButton, &QPushButton::clicked, this, &RecipesEditorPanel::removeIngredientRequested);
    connect(m_createVersionButton, &QPushButton::clicked, this, &RecipesEditorPanel::createVersionRequested);
    connect(m_addLabIngredientsButton, &QPushButton::clicked, this, &RecipesEditorPanel::addLabIngredientsRequested);
}

void RecipesEditorPanel::addAcceptInventoryButton()
{
    auto *acceptButton = new FullTextPushButton;
    m_acceptInventoryButton = acceptButton;
    m_acceptInventoryButton->setObjectName(QStringLiteral("recipeAcceptInventoryButton"));
    m_acceptInventoryButton->setProperty("role", QStringLiteral("primary"));
    m_acceptInventoryButton->setProperty("compact", true);
    // The picker's filters set its least width, not a long translation of this text: that goes
    // on to a second line ("Accepter les modifications / de l'inventaire"), whole.
    m_acceptInventoryButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    acceptButton->setWrapsText(true);
    m_acceptInventoryButton->setEnabled(false);
    m_pickerHost->layout()->addWidget(m_acceptInventoryButton);
    connect(m_acceptInventoryButton, &QPushButton::clicked, this, &RecipesEditorPanel::acceptInventoryRequested);
}

void RecipesEditorPanel::layOutColumns()
{
    setObjectName(QStringLiteral("recipesEditorPanel"));
    // The picker and the ingredients share the columns (side by side, or stacked when narrow);
    // the score block spans the foot of both, so neither column loses its height to it.
    auto *editorBox = new QVBoxLayout(this);
    editorBox->setContentsMargins(4, 4, 4, 4);
    editorBox->setSpacing(8);
    auto *editorColumns = new QBoxLayout(QBoxLayout::LeftToRight);
    editorColumns->setContentsMargins(0, 0, 0, 0);
    editorColumns->setSpacing(8);
    editorColumns->addWidget(m_pickerHost, 0);
    editorColumns->addWidget(m_ingredientsHost, 1);
    editorBox->addLayout(editorColumns, 1);
    editorBox->addWidget(m_scoreColumn, 0);
    setMinimumWidth(420);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(RecipesEditorPanel::tr("Recipe editor"));
}

void RecipesEditorPanel::showAmountHeader()
{
    m_lines->setPercentMode(percentMode());
}

bool RecipesEditorPanel::percentMode() const
{
    return m_percentButton->isChecked();
}

void RecipesEditorPanel::retranslate(const QString &effectTitle)
{
    retranslatePickerHost();
    retranslateIngredientsHost(effectTitle);
    setAccessibleName(RecipesEditorPanel::tr("Recipe editor"));
}

void RecipesEditorPanel::buildPickerHost()
{
    m_pickerHost = new QWidget(this);
    m_pickerHost->setObjectName(QStringLiteral("recipesPickerHost"));
    // The filter bar sets the least width (see syncOrientation).
    m_pickerHost->setMinimumWidth(kPickerNarrowest);
    m_pickerHost->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    m_pickerHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pickerHost->resize(300, m_pickerHost->height());
    auto *box = new QVBoxLayout(m_pickerHost);
    box->setContentsMargins(0, 0, 0, 0);

    // The bar keeps its own minimum width: below it the filter combos clip "All Categories".
    m_pickerFilterBar = new IngredientPickerFilterBar(m_pickerHost);
    m_pickerFilterBar->setObjectName(QStringLiteral("recipePickerFilterBar"));
    m_pickerFilterBar->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);

    m_pickerEmptyLabel = new QLabel(m_pickerHost);
    m_pickerEmptyLabel->setObjectName(QStringLiteral("recipePickerEmptyLabel"));
    m_pickerEmptyLabel->setProperty("role", QStringLiteral("secondary-text"));
    m_pickerEmptyLabel->setWordWrap(true);
    m_pickerEmptyLabel->setAlignment(Qt::AlignCenter);
    m_pickerEmptyLabel->hide();
    m_pickerPartialMatchNote = new QLabel(m_pickerHost);
    m_pickerPartialMatchNote->setObjectName(QStringLiteral("recipePickerPartialMatchNote"));
    m_pickerPartialMatchNote->setProperty("role", QStringLiteral("secondary-text"));
    m_pickerPartialMatchNote->setWordWrap(true);
    m_pickerPartialMatchNote->hide();
    // An empty My Recipes search is no dead end: the catalog is a click away either way.
    m_pickerEmptyActions = new QWidget(m_pickerHost);
    m_pickerEmptyActions->setObjectName(QStringLiteral("recipePickerEmptyActions"));
    // One above the other: the picker column is narrow, and side by side both texts were cut.
    auto *actionsBox = new QVBoxLayout(m_pickerEmptyActions);
    actionsBox->setContentsMargins(0, 0, 0, 0);
    actionsBox->setSpacing(UiScale::spacing());
    m_designInLabButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, m_pickerEmptyActions);
    m_designInLabButton->setObjectName(QStringLiteral("recipePickerDesignInLabButton"));
    m_addToInventoryButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, m_pickerEmptyActions);
    m_addToInventoryButton->setObjectName(QStringLiteral("recipePickerAddToInventoryButton"));
    actionsBox->addWidget(m_designInLabButton);
    actionsBox->addWidget(m_addToInventoryButton);
    m_pickerEmptyActions->hide();

    m_pickerTable = new QTableWidget(0, 1);
    m_pickerTable->setObjectName(QStringLiteral("recipePickerTable"));
    m_pickerTable->verticalHeader()->hide();
    m_pickerTable->horizontalHeader()->setStretchLastSection(true);
    m_pickerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pickerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pickerTable->setFocusPolicy(Qt::NoFocus);
    m_pickerTable->setAlternatingRowColors(true);
    m_pickerTable->setShowGrid(false);
    m_pickerTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pickerTable->setMinimumWidth(0);
    m_pickerTable->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    m_pickerTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    m_pickerTable->setMinimumHeight(100);
    m_pickerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ScrollBarFader(m_pickerTable->verticalScrollBar(), m_pickerTable->viewport());

    box->addWidget(m_pickerFilterBar);
    box->addWidget(m_pickerPartialMatchNote);
    box->addWidget(m_pickerTable, 1);
    box->addWidget(m_pickerEmptyLabel);
    box->addWidget(m_pickerEmptyActions);
    retranslatePickerHost();
}

void RecipesEditorPanel::retranslatePickerHost()
{
    // The My Recipes forms; the Lab workspace puts its own in place.
    m_pickerFilterBar->setSearchPlaceholderText(RecipesEditorPanel::tr("Search inventory…"));
    m_pickerTable->setHorizontalHeaderLabels({RecipesEditorPanel::tr("Inventory")});
    // The tab's three tables would all read the tab's title.
    m_pickerTable->setAccessibleName(RecipesEditorPanel::tr("Ingredients to add"));
    m_designInLabButton->setText(RecipesEditorPanel::tr("Design in Recipe Lab"));
    m_addToInventoryButton->setText(RecipesEditorPanel::tr("Add to Inventory…"));
    m_designInLabButton->setToolTip(RecipesEditorPanel::tr(
        "Opens a copy of the recipe shown in Recipe Lab, where the whole catalog answers the search."));
    m_addToInventoryButton->setToolTip(RecipesEditorPanel::tr(
        "Puts one of the matching catalog ingredients in stock, with the quantity you type."));
}

// ---------------------------------------------------------------------------
// Editor panel: ingredients

void RecipesEditorPanel::buildIngredientsHost(const QString &effectTitle)
{
    m_ingredientsHost = new QWidget(this);
    m_ingredientsHost->setObjectName(QStringLiteral("recipesIngredientsHost"));
    m_ingredientsHost->setMinimumWidth(0);
    m_ingredientsHost->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    m_ingredientsHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *box = new QVBoxLayout(m_ingredientsHost);
    // The editor panel holds the margins; the picker beside keeps the room.
    box->setContentsMargins(0, 0, 0, 0);

    // Grams/percent segment and the Base Mix total.
    m_amountModeHost = new QWidget;
    m_amountModeHost->setObjectName(QStringLiteral("recipeAmountModeHost"));
    m_amountModeHost->setMinimumWidth(0);
    m_amountModeHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *hostBox = new QVBoxLayout(m_amountModeHost);
    hostBox->setContentsMargins(0, 0, 0, 0);
    hostBox->setSpacing(2);
    m_amountModeRow = new QWidget;
    m_amountModeRow->setMinimumWidth(0);
    auto *rowBox = new QHBoxLayout(m_amountModeRow);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->setSpacing(8);
    m_amountModeSegment = new QWidget(m_amountModeRow);
    m_amountModeSegment->setProperty("role", QStringLiteral("segmented"));
    m_amountModeSegment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *segmentBox = new QHBoxLayout(m_amountModeSegment);
    segmentBox->setContentsMargins(2, 2, 2, 2);
    segmentBox->setSpacing(0);
    m_gramsButton = new QPushButton;
    m_gramsButton->setObjectName(QStringLiteral("recipeGramsButton"));
    m_percentButton = new QPushButton;
    m_percentButton->setObjectName(QStringLiteral("recipePercentButton"));
    m_amountModeGroup = new QButtonGroup(m_amountModeSegment);
    m_amountModeGroup->setExclusive(true);
    for (QPushButton *button : {m_gramsButton, m_percentButton}) {
        button->setCheckable(true);
        button->setProperty("role", QStringLiteral("segment"));
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        button->setMinimumHeight(22);
        segmentBox->addWidget(button);
        m_amountModeGroup->addButton(button);
    }
    m_gramsButton->setChecked(true);
    m_baseMixTotalLabel = new QLabel(m_amountModeHost);
    m_baseMixTotalLabel->setObjectName(QStringLiteral("recipeBaseMixTotalIndicator"));
    m_baseMixTotalLabel->setProperty("role", QStringLiteral("muted"));
    m_baseMixTotalLabel->setWordWrap(true);
    m_baseMixTotalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_baseMixTotalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_baseMixTotalLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_baseMixTotalLabel->setMinimumWidth(0);
    rowBox->addWidget(m_amountModeSegment, 0, Qt::AlignLeft | Qt::AlignVCenter);
    rowBox->addWidget(m_baseMixTotalLabel, 1);
    hostBox->addWidget(m_amountModeRow);

    // Contribution row.
    auto *contributionRow = new QWidget;
    auto *contributionBox = new QHBoxLayout(contributionRow);
    contributionBox->setContentsMargins(0, 0, 0, 0);
    contributionBox->setSpacing(UiScale::spacing());
    m_contributionLabel = new QLabel;
    m_contributionMetricCombo = new QComboBox;
    m_contributionMetricCombo->setObjectName(QStringLiteral("recipeContributionMetricCombo"));
    // Narrow enough for the ingredients to sit beside the picker on a 1280 px screen; a long metric name
    // elides in the closed box.
    m_contributionMetricCombo->setMinimumWidth(90);
    m_contributionMetricCombo->setMaximumWidth(180);
    m_ingredientKnowledgePanel = new RecipeIngredientKnowledgePanel;
    contributionBox->addWidget(m_contributionLabel, 0, Qt::AlignLeft);
    contributionBox->addWidget(m_contributionMetricCombo, 0, Qt::AlignLeft);
    contributionBox->addWidget(m_ingredientKnowledgePanel, 0, Qt::AlignVCenter);
    contributionBox->addStretch(1);

    m_recipeTable = new QTableView;
    m_recipeTable->setObjectName(QStringLiteral("recipeTable"));
    // The view shows the model's lines and keeps none; the keys, the fitter and the
    // delegates below are installed over the model they read.
    m_recipeTable->setModel(m_lines);
    // A narrow table elides the effect title rather than showing the middle of the word.
    m_recipeTable->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_recipeTable));
    m_recipeTable->setMinimumWidth(0);
    m_recipeTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    m_recipeTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_recipeTable->setMinimumHeight(120);
    m_recipeTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_recipeTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ScrollBarFader(m_recipeTable->verticalScrollBar(), m_recipeTable->viewport());
    new ScrollBarFader(m_recipeTable->horizontalScrollBar(), m_recipeTable->viewport());
    // Amounts are typed: a click on a cell gives the table the keyboard, so the next key reaches it.
    m_recipeTable->setFocusPolicy(Qt::ClickFocus);
    RecipeAmountKeys::install(m_recipeTable, kAmountColumn);
    m_recipeTable->setAlternatingRowColors(true);
    m_recipeTable->setShowGrid(false);
    m_recipeTable->verticalHeader()->hide();
    // Names elide before the effect texts do; the effect cells' tool tips hold their full text.
    auto *columnFitter = new RecipeTableColumnFitter(m_recipeTable, kNameColumn, kEffectColumn);
    // The picker beside yields to what the lines ask for (see syncOrientation).
    connect(columnFitter, &RecipeTableColumnFitter::columnsFitted, this, &RecipesEditorPanel::syncOrientation);
    m_recipeTable->setContextMenuPolicy(Qt::CustomContextMenu);

    m_recipeTableEmptyState = new UiEmptyStateWidget;
    m_recipeTableEmptyState->setObjectName(QStringLiteral("recipeTableEmptyState"));
    // A greyed table says nothing on its own: this line says why it cannot be edited.
    m_editorLockNoteLabel = new QLabel;
    m_editorLockNoteLabel->setObjectName(QStringLiteral("editorLockNoteLabel"));
    m_editorLockNoteLabel->setProperty("role", QStringLiteral("secondary-text"));
    m_editorLockNoteLabel->setWordWrap(true);
    m_editorLockNoteLabel->hide();
    // The note says what to do; the button beside it does it, so a locked version is no dead end.
    m_createVersionButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    m_createVersionButton->setObjectName(QStringLiteral("createVersionButton"));
    m_createVersionButton->hide();

    auto *actionsColumn = new QWidget;
    actionsColumn->setMinimumWidth(0);
    auto *actionsBox = new QVBoxLayout(actionsColumn);
    actionsBox->setContentsMargins(0, 0, 0, 0);
    actionsBox->setSpacing(UiScale::spacing());
    m_removeIngredientButton = RecipesTabWidgetParts::makeRoleButton("danger", 20, nullptr);
    m_removeIngredientButton->setObjectName(QStringLiteral("recipeRemoveIngredientButton"));
    m_addLabIngredientsButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    m_addLabIngredientsButton->setObjectName(QStringLiteral("recipeAddLabIngredientsButton"));
    m_addLabIngredientsButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_addLabIngredientsButton->setMinimumWidth(0);
    m_addLabIngredientsButton->hide();
    actionsBox->addWidget(m_removeIngredientButton, 0, Qt::AlignLeft);
    actionsBox->addWidget(m_addLabIngredientsButton);

    // The score block spans the editor's foot (see buildWorkspaceSplitter).
    m_scoreColumn = new RecipeScoreColumn(this);

    box->addWidget(m_amountModeHost);
    box->addWidget(contributionRow);
    box->addWidget(m_editorLockNoteLabel);
    box->addWidget(m_createVersionButton, 0, Qt::AlignLeft);
    box->addWidget(m_recipeTable, 1);
    box->addWidget(m_recipeTableEmptyState);
    box->addWidget(actionsColumn);

    retranslateIngredientsHost(effectTitle);
}

void RecipesEditorPanel::retranslateIngredientsHost(const QString &effectTitle)
{
    m_recipeTable->setAccessibleName(RecipesEditorPanel::tr("Recipe lines"));
    m_gramsButton->setText(RecipesEditorPanel::tr("g"));
    m_percentButton->setText(RecipesEditorPanel::tr("%"));
    for (QPushButton *button : {m_gramsButton, m_percentButton})
        button->setMinimumWidth(qMax(RecipesTabWidgetParts::textAdvance(button, button->text())
                                         + RecipesTabWidgetParts::kButtonTextPadding_px,
                                     28));
    setAccessibleNameIfEmpty(m_gramsButton, RecipesEditorPanel::tr("Grams"), true);
    setAccessibleNameIfEmpty(m_percentButton, RecipesEditorPanel::tr("Percent"), true);
    m_gramsButton->setAccessibleDescription(RecipesEditorPanel::tr("Show ingredient amounts in grams"));
    m_percentButton->setAccessibleDescription(RecipesEditorPanel::tr("Show ingredient amounts as percentages"));
    m_baseMixTotalLabel->setAccessibleName(RecipesEditorPanel::tr("Current Base Mix total"));
    m_baseMixTotalLabel->setToolTip(RecipesEditorPanel::tr("The current amount and percentage of the Base Mix. Egg System ingredients are "
                                     "calculated separately."));

    m_createVersionButton->setText(RecipesEditorPanel::tr("Create New Version"));
    m_createVersionButton->setToolTip(RecipesEditorPanel::tr("An editable copy of this version becomes the current version; "
                                       "this one stays locked as it is."));

    m_contributionLabel->setText(RecipesEditorPanel::tr("Contribution:"));
    {
        const QSignalBlocker blocker(m_contributionMetricCombo);
        // Kept by key: the offered metrics may differ after the refill.
        const QString currentKey = m_contributionMetricCombo->currentData().toString();
        m_contributionMetricCombo->clear();
        for (DiagnosisMetric property : MetricExplanation::allProperties())
            m_contributionMetricCombo->addItem(MetricExplanation::propertyLabel(property),
                                             metricKeyForDiagnosisMetric(property));
        const int kept = m_contributionMetricCombo->findData(currentKey, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_contributionMetricCombo->setCurrentIndex(qMax(0, kept));
    }
    m_lines->showTitles(effectTitle);

    m_removeIngredientButton->setText(RecipesEditorPanel::tr("Remove"));
    // Named apart from the recipe list's "Delete", which reads alike in some languages.
    m_removeIngredientButton->setAccessibleName(RecipesEditorPanel::tr("Remove ingredient"));
    m_addLabIngredientsButton->setText(RecipesEditorPanel::tr("Add Ingredients to Inventory"));
    m_addLabIngredientsButton->setToolTip(RecipesEditorPanel::tr("Create missing Inventory rows for ingredients in this Lab recipe "
                                           "(quantity starts at zero). Existing inventory items are left unchanged."));

    m_scoreColumn->retranslate();
}

void RecipesEditorPanel::showAmountModes(bool readOnly, double baseMix_gPerKg)
{
    m_gramsButton->setEnabled(!readOnly);
    m_percentButton->setEnabled(!readOnly);
    QString tip;
    if (!readOnly && baseMix_gPerKg <= 1e-12)
        tip = RecipesEditorPanel::tr(
                                          "Percentages are relative to dry + flavour ingredients. With no mass there "
                                          "yet, values show as 0 until you add amounts.");
    m_percentButton->setToolTip(tip);
}

void RecipesEditorPanel::showRecipeEmptyState(const RecipeVersion *version, bool listHasRows)
{
    UiEmptyStateContent content;
    if (!version && listHasRows) {
        content.title = RecipesEditorPanel::tr("Select a recipe");
        content.description = RecipesEditorPanel::tr(
            "Choose a recipe to view its ingredients, diagnosis and production controls.");
    } else if (version && version->items.isEmpty()) {
        content.title = RecipesEditorPanel::tr("No ingredients in this recipe");
        content.description =
            RecipesEditorPanel::tr("Add ingredients from Catalog or Inventory to begin the formulation.");
    }
    if (content.title.isEmpty()) {
        m_recipeTableEmptyState->clear();
        m_recipeTable->show();
    } else {
        m_recipeTableEmptyState->setContent(content);
        m_recipeTable->hide();
    }
}

void RecipesEditorPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncOrientation();
}

void RecipesEditorPanel::syncOrientation()
{
    // The panel's first item holds the two columns; the score block below them keeps its place.
    QLayout *panelBox = layout();
    QLayoutItem *columns = panelBox && panelBox->count() > 0 ? panelBox->itemAt(0) : nullptr;
    auto *box = columns ? qobject_cast<QBoxLayout *>(columns->layout()) : nullptr;
    if (!box || !m_pickerHost || !m_ingredientsHost)
        return;
    const QMargins margins = panelBox->contentsMargins();
    const int width = this->width() - margins.left() - margins.right();
    if (width <= 0)
        return;
    // Side by side, the picker takes about a third up to a comfortable width, less where the
    // recipe table would cut its column titles or short names, and never less than its filters
    // need with their rows stacked: on a laptop screen the rest goes to the recipe's lines.
    constexpr int kPickerComfortable = 300;
    const int pickerLeast = std::max(m_pickerHost->layout() ? m_pickerHost->layout()->minimumSize().width() : 0, 1);
    int tableReadable = 0;
    if (const auto *fitter = m_recipeTable ? m_recipeTable->findChild<RecipeTableColumnFitter *>() : nullptr)
        tableReadable = fitter->readableWidth() + m_recipeTable->width() - m_recipeTable->viewport()->width();
    const int pickerRoom = width - box->spacing() - tableReadable;
    const int pickerShare = std::clamp(std::min(width * 34 / 100, pickerRoom), pickerLeast,
                                       std::max(pickerLeast, kPickerComfortable));
    if (m_pickerHost->minimumWidth() != pickerLeast)
        m_pickerHost->setMinimumWidth(pickerLeast);
    if (m_pickerHost->maximumWidth() != (m_stacked ? QWIDGETSIZE_MAX : pickerShare))
        m_pickerHost->setMaximumWidth(m_stacked ? QWIDGETSIZE_MAX : pickerShare);
    // Side by side the picker keeps its own minimum; squeezed below the sum,
    // the layout would slide the ingredients over it.
    const int pickerMinimum = std::max(m_pickerHost->minimumWidth(), 1);
    const int needed = pickerMinimum + box->spacing() + m_ingredientsHost->minimumSizeHint().width();
    // A band above the threshold keeps a width near it from flipping the layout.
    constexpr int kUnstackMargin = 8;
    const bool stacked = m_stacked ? width < needed + kUnstackMargin : width < needed;
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_pickerHost->setMaximumWidth(stacked ? QWIDGETSIZE_MAX : pickerShare);
    box->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}
