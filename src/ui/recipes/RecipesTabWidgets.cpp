#include "ui/recipes/RecipesTab.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "analysis/metrics/GoalProfile.h"
#include "analysis/metrics/ScorePresentation.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/common/AccessibilityHelpers.h"
#include "ui/common/FullTextComboBox.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/StyleManager.h"
#include "ui/common/TabInfoButton.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/UiScale.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/HookbaitSetupWidget.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
#include "ui/recipes/RecipeTableColumnFitter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidgetMax = QWIDGETSIZE_MAX;
// The picker's least width before the filter bar has measured its combos.
constexpr int kPickerNarrowest = 220;
// The text width that the header buttons and amount buttons add around their text.
constexpr int kButtonTextPadding_px = 24;

const char *const kGreyNoteStyle = "color: gray; font-size: 11px;";
// Small notes take the theme's muted text colour: the palette's mid colour is a
// border colour and nearly vanishes on the dark themes.
const char *const kSmallNoteStyle = "font-size:10px;";

void makeSmallNote(QLabel *label, const char *styleSheet = kSmallNoteStyle)
{
    label->setStyleSheet(QString::fromLatin1(styleSheet));
    label->setProperty("role", QStringLiteral("muted"));
}

/** Lets the button follow the panel's width instead of its text; the vertical policy stays. */
void makeCompactNavigationButton(QPushButton *button)
{
    if (!button)
        return;
    button->setMinimumWidth(0);
    QSizePolicy policy = button->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    button->setSizePolicy(policy);
}

QPushButton *makeRoleButton(const char *role, int iconSize_px, QWidget *parent)
{
    // A longer translation elides at its end with the whole text as tool tip, not clipped on both sides.
    auto *button = new FullTextPushButton(parent);
    button->setProperty("role", QString::fromLatin1(role));
    if (iconSize_px > 0)
        button->setIconSize(QSize(iconSize_px, iconSize_px));
    return button;
}

QPushButton *makeHeaderToggle(const char *objectName)
{
    auto *button = new QPushButton;
    if (objectName)
        button->setObjectName(QString::fromLatin1(objectName));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFixedHeight(24);
    return button;
}

QLabel *makeGreyNote()
{
    auto *label = new QLabel;
    label->setStyleSheet(QString::fromLatin1(kGreyNoteStyle));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setMinimumWidth(0);
    return label;
}

/** The action tip of `kind`, or nothing while tooltips are switched off. */
QString actionTip(ActionTooltipKind kind)
{
    return tooltipsEnabled() ? actionTooltipText(kind) : QString();
}

int textAdvance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Header row

QWidget *RecipesTab::buildHeaderRow()
{
    auto *header = new QWidget;
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(UiScale::spacing());

    auto *modeSwitch = new QWidget;
    modeSwitch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    modeSwitch->setMaximumHeight(26);
    auto *switchLayout = new QHBoxLayout(modeSwitch);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(0);

    myRecipesModeButton = makeHeaderToggle(nullptr);
    myRecipesModeButton->setProperty("role", QStringLiteral("segment"));
    recipeLabModeButton = makeHeaderToggle(nullptr);
    recipeLabModeButton->setProperty("role", QStringLiteral("segment"));
    modeButtonGroup = new QButtonGroup(this);
    modeButtonGroup->setExclusive(true);
    modeButtonGroup->addButton(myRecipesModeButton);
    modeButtonGroup->addButton(recipeLabModeButton);
    myRecipesModeButton->setChecked(true);

    navigationToggleButton = makeHeaderToggle("recipesNavigationToggle");
    navigationToggleButton->setChecked(true);
    analysisToggleButton = makeHeaderToggle("recipesAnalysisToggle");
    analysisToggleButton->setChecked(true);

    layoutMenuButton = new QToolButton;
    layoutMenuButton->setObjectName(QStringLiteral("recipesWorkspaceLayoutMenu"));
    layoutMenuButton->setPopupMode(QToolButton::InstantPopup);
    layoutMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layoutMenuButton->setCursor(Qt::PointingHandCursor);
    layoutMenuButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layoutMenuButton->setFixedHeight(24);
    auto *layoutMenu = new QMenu(layoutMenuButton);
    resetLayoutAction = layoutMenu->addAction(QString());
    layoutMenuButton->setMenu(layoutMenu);

    switchLayout->addWidget(myRecipesModeButton);
    switchLayout->addWidget(recipeLabModeButton);
    switchLayout->addSpacing(8);
    switchLayout->addWidget(navigationToggleButton);
    switchLayout->addSpacing(6);
    switchLayout->addWidget(analysisToggleButton);
    switchLayout->addSpacing(6);
    switchLayout->addWidget(layoutMenuButton);

    labModeNoticeLabel = new QLabel;
    labModeNoticeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labModeNoticeLabel->setMinimumWidth(0);
    labModeNoticeLabel->setMaximumHeight(40);
    labModeNoticeLabel->setWordWrap(true);
    labModeNoticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The theme's caution colour as it is at construction; a theme change keeps it.
    QColor border = StyleManager::cautionColor();
    border.setAlpha(140);
    QColor fill = StyleManager::cautionColor();
    fill.setAlpha(36);
    labModeNoticeLabel->setStyleSheet(
        QStringLiteral("QLabel { padding: 2px 6px; border-radius: 3px; border: 1px solid %1; background-color: %2; }")
            .arg(border.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    labModeNoticeLabel->hide();

    infoButton = new QToolButton;

    headerLayout->addSpacing(8);
    headerLayout->addWidget(modeSwitch);
    headerLayout->addSpacing(8);
    headerLayout->addWidget(labModeNoticeLabel, 1);
    headerLayout->addStretch();
    headerLayout->addWidget(infoButton);

    retranslateHeaderRow();
    fitHeaderButtonWidths();
    return header;
}

void RecipesTab::fitHeaderButtonWidths()
{
    // Measured in the font the theme gives the button, and in its bold checked form:
    // a checked segment draws its text heavier and must not clip it.
    const auto fit = [](QPushButton *button) {
        button->ensurePolished();
        QFont checkedFont = button->font();
        checkedFont.setWeight(QFont::DemiBold);
        const int advance = qMax(textAdvance(button, button->text()),
                                 QFontMetrics(checkedFont).horizontalAdvance(button->text()));
        button->setMinimumWidth(advance + kButtonTextPadding_px);
    };
    if (myRecipesModeButton && recipeLabModeButton) {
        for (QPushButton *button : {myRecipesModeButton, recipeLabModeButton})
            fit(button);
    }
    for (QPushButton *button : {navigationToggleButton, analysisToggleButton}) {
        if (button)
            fit(button);
    }
    if (layoutMenuButton)
        layoutMenuButton->setMinimumWidth(0);
}

void RecipesTab::retranslateHeaderRow()
{
    myRecipesModeButton->setText(tr("My Recipes"));
    myRecipesModeButton->setToolTip(tr("Manage saved and versioned recipes used for production."));
    myRecipesModeButton->setAccessibleDescription(myRecipesModeButton->toolTip());
    recipeLabModeButton->setText(tr("Recipe Lab"));
    recipeLabModeButton->setToolTip(tr("Experiment with a temporary formulation before saving it to My Recipes."));
    recipeLabModeButton->setAccessibleDescription(recipeLabModeButton->toolTip());

    navigationToggleButton->setText(tr("Navigation"));
    navigationToggleButton->setAccessibleName(tr("Navigation"));
    navigationToggleButton->setToolTip(tr("Hide navigation"));
    navigationToggleButton->setAccessibleDescription(tr("Navigation panel expanded"));
    analysisToggleButton->setText(tr("Analysis"));
    analysisToggleButton->setAccessibleName(tr("Analysis"));
    analysisToggleButton->setToolTip(tr("Hide analysis"));
    analysisToggleButton->setAccessibleDescription(tr("Analysis panel expanded"));

    layoutMenuButton->setText(tr("Layout"));
    layoutMenuButton->setAccessibleName(tr("Layout"));
    layoutMenuButton->setToolTip(tr("Restore the default Recipes workspace layout"));
    resetLayoutAction->setText(tr("Reset Layout"));
    resetLayoutAction->setToolTip(tr("Restore the default Recipes workspace layout"));

    labModeNoticeLabel->setText(
        tr("Recipe Lab mode: test recipes are design-only and cannot be used for batch production."));
    styleTabInfoButton(infoButton, QStringLiteral("recipesInfoButton"), tr("About Recipes"), tr("About Recipes"));
}

// ---------------------------------------------------------------------------
// Navigation panel

QWidget *RecipesTab::buildNavigationPanel()
{
    leftSidebarScroll = new QScrollArea(workspaceSplitter);
    leftSidebarScroll->setObjectName(QStringLiteral("recipesNavigationScroll"));
    leftSidebarScroll->setWidgetResizable(true);
    leftSidebarScroll->setFrameShape(QFrame::NoFrame);
    leftSidebarScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftSidebarScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    leftSidebarScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    leftSidebarScroll->setFocusPolicy(Qt::StrongFocus);

    leftSidebarContent = new QWidget(leftSidebarScroll->viewport());
    leftSidebarContent->setMinimumWidth(0);
    leftSidebarContent->setMaximumWidth(kWidgetMax);
    leftSidebarContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *box = new QVBoxLayout(leftSidebarContent);
    box->setContentsMargins(6, 0, 4, 0);
    box->setSpacing(UiScale::spacing());

    newRecipeButton = makeRoleButton("primary", 20, nullptr);
    newRecipeButton->setObjectName(QStringLiteral("newRecipeButton"));
    renameRecipeButton = makeRoleButton("secondary", 20, nullptr);
    deleteRecipeButton = makeRoleButton("danger", 20, nullptr);
    for (QPushButton *button : {newRecipeButton, renameRecipeButton, deleteRecipeButton})
        makeCompactNavigationButton(button);

    recipeList = new QTableWidget(0, 1);
    recipeList->setObjectName(QStringLiteral("recipeList"));
    recipeList->verticalHeader()->hide();
    recipeList->horizontalHeader()->setStretchLastSection(true);
    recipeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    recipeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recipeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    recipeList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    recipeList->setMinimumWidth(0);
    recipeList->setMinimumHeight(100);
    recipeList->setMaximumHeight(220);
    recipeList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    recipeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    eggSourceWidget = new RecipeEggSourceWidget;
    eggSourceWidget->setDensity(RecipeEggSourceWidget::Compact);
    eggSourceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    eggSourceWidget->setMinimumWidth(0);
    hookbaitSetupWidget = new HookbaitSetupWidget;
    hookbaitSetupWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    hookbaitSetupWidget->setMinimumWidth(0);

    guidedBuilderButton = makeRoleButton("primary", 0, nullptr);
    makeCompactNavigationButton(guidedBuilderButton);
    guidedBuilderButton->setMinimumHeight(28);
    guidedBuilderButton->setMaximumHeight(32);
    guidedBuilderButton->hide();

    exportRecipeButton = makeRoleButton("secondary", 18, nullptr);
    importRecipeButton = makeRoleButton("secondary", 18, nullptr);
    notesButton = makeRoleButton("secondary", 18, nullptr);
    for (QPushButton *button : {exportRecipeButton, importRecipeButton, notesButton})
        makeCompactNavigationButton(button);
    exportProductionSheetButton = makeRoleButton("secondary", 18, nullptr);
    exportPdfButton = makeRoleButton("secondary", 18, nullptr);
    for (QPushButton *button : {exportProductionSheetButton, exportPdfButton}) {
        // Compact first, then expanding wins: these two fill the width instead of shrinking.
        makeCompactNavigationButton(button);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    saveAsMyRecipeButton = makeRoleButton("primary", 20, nullptr);
    makeCompactNavigationButton(saveAsMyRecipeButton);
    saveAsMyRecipeButton->hide();

    recipeListEmptyState = new UiEmptyStateWidget;

    versionTitleLabel = new QLabel;
    versionTitleLabel->setWordWrap(true);
    versionTitleLabel->setMinimumWidth(0);

    // The combo, and "Back to Current" while an older version is shown, get full-width lines of their
    // own: "v12 — Current • Draft • Modified" does not fit beside the buttons in a narrow pane.
    // Creation order is the tab order: top to bottom, left to right.
    versionRow = new QWidget;
    versionRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    versionRow->setMinimumWidth(0);
    auto *versionBox = new QVBoxLayout(versionRow);
    versionBox->setContentsMargins(0, 0, 0, 0);
    versionBox->setSpacing(UiScale::spacing());
    versionCombo = new FullTextComboBox;
    versionCombo->setObjectName(QStringLiteral("versionCombo"));
    versionCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    versionCombo->setMinimumContentsLength(3);
    versionCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    versionCombo->setMinimumWidth(0);
    versionCombo->setEnabled(false);
    backToCurrentButton = makeRoleButton("secondary", 0, nullptr);
    backToCurrentButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    backToCurrentButton->setMinimumWidth(0);
    backToCurrentButton->hide();
    historyButton = makeRoleButton("secondary", 0, nullptr);
    historyButton->setObjectName(QStringLiteral("versionHistoryButton"));
    historyButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    historyButton->setMinimumWidth(0);
    lockButton = makeRoleButton("secondary", 0, nullptr);
    lockButton->setObjectName(QStringLiteral("versionLockButton"));
    lockButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lockButton->setMinimumWidth(0);
    deleteVersionButton = makeRoleButton("danger", 0, nullptr);
    deleteVersionButton->setProperty("compact", true);
    deleteVersionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    deleteVersionButton->setMinimumWidth(0);
    deleteVersionButton->setMaximumWidth(28);
    deleteVersionButton->setEnabled(false);
    // A grid, so that a language whose "History" and "Lock" do not fit beside each other puts
    // them on lines of their own (syncVersionButtonsLayout) instead of cutting both.
    versionButtons = new QGridLayout;
    versionButtons->setContentsMargins(0, 0, 0, 0);
    versionButtons->setHorizontalSpacing(UiScale::spacing());
    versionButtons->setVerticalSpacing(UiScale::spacing());
    versionButtons->setColumnStretch(2, 1);
    versionBox->addWidget(versionCombo);
    versionBox->addWidget(backToCurrentButton);
    versionBox->addLayout(versionButtons);
    versionRow->installEventFilter(this);
    syncVersionButtonsLayout();

    versionStatusLabel = makeGreyNote();
    goalProfileLabel = makeGreyNote();

    labRecipeLabel = new QLabel;
    labRecipeLabel->setWordWrap(true);
    labRecipeLabel->setMinimumWidth(0);
    labRecipeLabel->hide();
    // "Tench Fishmeal Boilie (boilie)": the end names the bait type, so a narrow pane elides the middle.
    auto *labSelector = new FullTextComboBox;
    labSelector->setElideMode(Qt::ElideMiddle);
    labRecipeSelector = labSelector;
    labRecipeSelector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    labRecipeSelector->setMinimumContentsLength(3);
    labRecipeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    labRecipeSelector->setMinimumWidth(0);
    labRecipeSelector->hide();

    // The guided builder sits above "New"; the lists and side widgets follow the buttons.
    box->addWidget(guidedBuilderButton);
    box->addWidget(newRecipeButton);
    box->addWidget(renameRecipeButton);
    box->addWidget(deleteRecipeButton);
    box->addWidget(exportRecipeButton);
    box->addWidget(importRecipeButton);
    box->addWidget(notesButton);
    box->addWidget(exportProductionSheetButton);
    box->addWidget(exportPdfButton);
    box->addWidget(saveAsMyRecipeButton);
    box->addWidget(recipeList);
    box->addWidget(recipeListEmptyState);
    box->addWidget(versionTitleLabel);
    box->addWidget(versionRow);
    box->addWidget(versionStatusLabel);
    box->addWidget(goalProfileLabel);
    box->addWidget(labRecipeLabel);
    box->addWidget(labRecipeSelector);
    box->addWidget(eggSourceWidget);
    box->addWidget(hookbaitSetupWidget);
    box->addStretch(1);

    leftSidebarScroll->setWidget(leftSidebarContent);
    // Wheel and resize handling of the side widgets goes through the tab.
    leftSidebarScroll->viewport()->installEventFilter(this);
    for (QWidget *side : std::initializer_list<QWidget *>{eggSourceWidget, hookbaitSetupWidget}) {
        side->installEventFilter(this);
        for (QWidget *child : side->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    retranslateNavigationPanel();
    return leftSidebarScroll;
}

void RecipesTab::retranslateNavigationPanel()
{
    leftSidebarScroll->setAccessibleName(tr("Recipe navigation"));
    guidedBuilderButton->setText(tr("Guided Builder"));
    guidedBuilderButton->setToolTip(tr("Open the guided recipe strategy builder."));
    newRecipeButton->setText(tr("New"));
    renameRecipeButton->setText(tr("Rename"));
    deleteRecipeButton->setText(tr("Delete"));
    deleteRecipeButton->setToolTip(tr("Delete entire recipe (all versions)"));
    exportRecipeButton->setText(tr("Export Recipe"));
    importRecipeButton->setText(tr("Import Recipe"));
    notesButton->setText(tr("Notes"));
    exportProductionSheetButton->setText(tr("Export Production Sheet"));
    exportProductionSheetButton->setToolTip(actionTip(ActionTooltipKind::ExportProductionSheet));
    exportPdfButton->setText(tr("Export PDF"));
    exportPdfButton->setToolTip(tr("Export a print-ready production sheet as PDF."));
    saveAsMyRecipeButton->setText(tr("Save as My Recipe"));
    saveAsMyRecipeButton->setToolTip(tr("Create a saved recipe in My Recipes from this Lab formulation. This does "
                                        "not record production or consume inventory."));
    saveAsMyRecipeButton->setAccessibleName(tr("Save as My Recipe"));
    saveAsMyRecipeButton->setAccessibleDescription(saveAsMyRecipeButton->toolTip());
    recipeList->setHorizontalHeaderLabels({tr("Recipes")});

    versionTitleLabel->setText(tr("Version"));
    historyButton->setText(tr("History"));
    historyButton->setToolTip(tr("Browse version history, compare, and restore"));
    backToCurrentButton->setText(tr("Back to Current"));
    backToCurrentButton->setToolTip(tr("Return to the editable current version"));
    lockButton->setText(tr("Lock"));
    lockButton->setToolTip(actionTip(ActionTooltipKind::LockVersion));
    deleteVersionButton->setToolTip(tr("Delete the selected version only"));
    syncVersionButtonsLayout();
    goalProfileLabel->setToolTip(GoalProfile::selectorHelpText());
    labRecipeLabel->setText(tr("Lab Recipe"));
}

// ---------------------------------------------------------------------------
// Editor panel: picker

void RecipesTab::buildPickerHost()
{
    pickerHost = new QWidget(editorPanel);
    pickerHost->setObjectName(QStringLiteral("recipesPickerHost"));
    // The filter bar sets the least width (see syncEditorPanelOrientation).
    pickerHost->setMinimumWidth(kPickerNarrowest);
    pickerHost->setMaximumWidth(kWidgetMax);
    pickerHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pickerHost->resize(300, pickerHost->height());
    auto *box = new QVBoxLayout(pickerHost);
    box->setContentsMargins(0, 0, 0, 0);

    // The bar keeps its own minimum width: below it the filter combos clip "All Categories".
    pickerFilterBar = new IngredientPickerFilterBar(pickerHost);
    pickerFilterBar->setMaximumWidth(kWidgetMax);

    pickerEmptyLabel = new QLabel(pickerHost);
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
    pickerTable->setMaximumWidth(kWidgetMax);
    pickerTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    pickerTable->setMinimumHeight(100);
    pickerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ScrollBarFader(pickerTable->verticalScrollBar(), pickerTable->viewport());

    box->addWidget(pickerFilterBar);
    box->addWidget(pickerTable, 1);
    box->addWidget(pickerEmptyLabel);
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
    ingredientsHost->setMaximumWidth(kWidgetMax);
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
    percentButton = new QPushButton;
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
    // A greyed table says nothing on its own: this line says why it cannot be edited.
    editorLockNoteLabel = new QLabel;
    editorLockNoteLabel->setObjectName(QStringLiteral("editorLockNoteLabel"));
    editorLockNoteLabel->setProperty("role", QStringLiteral("secondary-text"));
    editorLockNoteLabel->setWordWrap(true);
    editorLockNoteLabel->hide();
    // The note says what to do; the button beside it does it, so a locked version is no dead end.
    createVersionButton = makeRoleButton("primary", 0, nullptr);
    createVersionButton->setObjectName(QStringLiteral("createVersionButton"));
    createVersionButton->hide();

    auto *actionsColumn = new QWidget;
    actionsColumn->setMinimumWidth(0);
    auto *actionsBox = new QVBoxLayout(actionsColumn);
    actionsBox->setContentsMargins(0, 0, 0, 0);
    actionsBox->setSpacing(UiScale::spacing());
    removeIngredientButton = makeRoleButton("danger", 20, nullptr);
    addLabIngredientsButton = makeRoleButton("primary", 0, nullptr);
    addLabIngredientsButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    addLabIngredientsButton->setMinimumWidth(0);
    addLabIngredientsButton->hide();
    actionsBox->addWidget(removeIngredientButton, 0, Qt::AlignLeft);
    actionsBox->addWidget(addLabIngredientsButton);

    // The score block spans the editor's foot (see buildWorkspaceSplitter).
    buildScoreColumn();

    box->addWidget(amountModeHost);
    box->addWidget(contributionRow);
    box->addWidget(editorLockNoteLabel);
    box->addWidget(createVersionButton, 0, Qt::AlignLeft);
    box->addWidget(recipeTable, 1);
    box->addWidget(recipeTableEmptyState);
    box->addWidget(actionsColumn);

    retranslateIngredientsHost();
}

QWidget *RecipesTab::buildScoreColumn()
{
    scoreColumn = new QWidget(editorPanel);
    scoreColumn->setMinimumWidth(220);
    scoreColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *box = new QVBoxLayout(scoreColumn);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->setAlignment(Qt::AlignTop);

    qualityTitleLabel = new QLabel;
    qualityTitleLabel->setStyleSheet(QStringLiteral("font-weight:600;"));
    qualityTitleLabel->setWordWrap(true);
    qualityTitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    qualityIndicator = new MetricStatusIndicator;
    qualityIndicator->setObjectName(QStringLiteral("recipeQualityIndicator"));
    qualityIndicator->setLayoutVariant(0);
    qualityIndicator->setDensity(0);
    qualityIndicator->setReserveTitleRow(false);
    // The headline can name a weak binding and structure beside the band, longer in some languages.
    qualityIndicator->setStatusWordWrap(true);
    qualityScoreBar = new QProgressBar;
    qualityScoreBar->setRange(0, 100);
    qualityScoreBar->setTextVisible(false);
    qualityScoreBar->setFixedHeight(10);
    qualityScoreBar->hide();
    qualityScoreValueLabel = new QLabel(QStringLiteral("-"));
    qualityScoreValueLabel->setStyleSheet(QStringLiteral("font-size:11px; color: palette(text);"));
    qualityScoreValueLabel->hide();
    qualityDescriptorLabel = new QLabel;
    makeSmallNote(qualityDescriptorLabel);
    qualityDescriptorLabel->setWordWrap(true);

    confidenceTitleLabel = new QLabel;
    makeSmallNote(confidenceTitleLabel, "font-weight:500; font-size:10px;");
    confidenceTitleLabel->setWordWrap(true);
    confidenceTitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    confidenceIndicator = new MetricStatusIndicator;
    confidenceIndicator->setLayoutVariant(0);
    confidenceIndicator->setDensity(1);
    confidenceIndicator->setReserveTitleRow(false);
    confidenceLabel = new QLabel;
    makeSmallNote(confidenceLabel);
    confidenceLabel->hide();
    waterInsteadOfEggsNoteLabel = new QLabel;
    makeSmallNote(waterInsteadOfEggsNoteLabel);
    waterInsteadOfEggsNoteLabel->setWordWrap(true);
    waterInsteadOfEggsNoteLabel->hide();

    box->addWidget(qualityTitleLabel);
    box->addWidget(qualityIndicator);
    box->addWidget(qualityScoreBar);
    box->addWidget(qualityScoreValueLabel);
    box->addWidget(qualityDescriptorLabel);
    box->addSpacing(4);
    box->addWidget(confidenceTitleLabel);
    box->addWidget(confidenceIndicator);
    box->addWidget(confidenceLabel);
    box->addWidget(waterInsteadOfEggsNoteLabel);
    return scoreColumn;
}

void RecipesTab::retranslateIngredientsHost()
{
    gramsButton->setText(tr("g"));
    percentButton->setText(tr("%"));
    for (QPushButton *button : {gramsButton, percentButton})
        button->setMinimumWidth(qMax(textAdvance(button, button->text()) + kButtonTextPadding_px, 28));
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
    const QString effectTitle = MetricExplanation::effectColumnTitle(DiagnosisMetric(contributionMetric));
    recipeTable->setHorizontalHeaderLabels({tr("Ingredient"), tr("Amount"), tr("Usage %"), effectTitle});
    recipeTable->horizontalHeaderItem(kEffectColumn)->setToolTip(effectTitle);
    // Over right-aligned numbers.
    for (int column : {1, 2})
        recipeTable->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    removeIngredientButton->setText(tr("Remove"));
    addLabIngredientsButton->setText(tr("Add Ingredients to Inventory"));
    addLabIngredientsButton->setToolTip(tr("Create missing Inventory rows for ingredients in this Lab recipe "
                                           "(quantity starts at zero). Existing inventory items are left unchanged."));

    // The feeding-bait descriptor until the display refresh knows the bait type.
    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(BaitType::Boilie);
    qualityTitleLabel->setText(tr("Recipe Quality Score"));
    qualityIndicator->setToolTip(descriptor.description);
    qualityScoreBar->setToolTip(descriptor.description);
    qualityDescriptorLabel->setText(descriptor.description);
    const QString confidenceTip = tr("How complete and reliable the available ingredient and recipe data are. This "
                                     "is not Recipe Quality.");
    confidenceTitleLabel->setText(tr("Data Confidence"));
    for (QWidget *widget : std::initializer_list<QWidget *>{confidenceTitleLabel, confidenceIndicator, confidenceLabel})
        widget->setToolTip(confidenceTip);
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
    navigationPanel->setMaximumWidth(kWidgetMax);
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

void RecipesTab::retranslateWidgetTree()
{
    retranslateHeaderRow();
    fitHeaderButtonWidths();
    retranslateNavigationPanel();
    retranslatePickerHost();
    retranslateIngredientsHost();
    retranslateEditorPanel();
}
