/*
 * Builds the left column of the tab: recipe buttons, recipe list, version controls, Lab selector
 * and the egg and hookbait widgets, stacked in a scroll area that moves vertically.
 * buildNavigationPanel creates the widgets without texts and ends with retranslateNavigationPanel,
 * which fills them in, so the first build and a language change take the same path. The column
 * cannot scroll sideways, so its widgets are set up to shrink, wrap or elide instead of demanding
 * width. Two small helpers for buttons and text widths are shared through RecipesTabWidgetParts.
 */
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
#include "ui/recipes/RecipesSelectionDiagnostics.h"
#include "ui/recipes/RecipesTabWidgetParts.h"
#include "ui/recipes/RecipesHeaderRow.h"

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

const char *const kGreyNoteStyle = "color: gray; font-size: 11px;";

/** Lets the button follow the panel's width instead of its text; the vertical policy stays. */
void makeCompactNavigationButton(QPushButton *button)
{
    if (!button)
        return;
    button->setMinimumWidth(0);
    // setSizePolicy takes both directions together, so the present policy is read, changed in one
    // direction and put back.
    QSizePolicy policy = button->sizePolicy();
    // Ignored makes the layout disregard the width that the text asks for, so a long translation
    // cannot push the column wider than its pane.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    button->setSizePolicy(policy);
}

// The label comes back without a parent; the widget whose layout it is added to becomes its owner.
// Wrapping lets a long note grow downwards instead of sideways.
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

} // namespace

// Returns a button without text, which the caller sets later so that it can follow the language. A
// null parent suits a button that is about to go into a layout.
QPushButton *RecipesTabWidgetParts::makeRoleButton(const char *role, int iconSize_px, QWidget *parent)
{
    // A longer translation elides at its end with the whole text as tool tip, not clipped on both sides.
    auto *button = new FullTextPushButton(parent);
    // A dynamic property, which a style sheet can match with an attribute selector. It is set
    // before the button is first shown, so the style does not have to be applied a second time.
    button->setProperty("role", QString::fromLatin1(role));
    // With 0 the button keeps the icon size of the style; the guided builder and the version
    // buttons pass 0.
    if (iconSize_px > 0)
        button->setIconSize(QSize(iconSize_px, iconSize_px));
    return button;
}

// Measures in pixels with the font the widget has now, so a result must not be kept across a
// change of font.
int RecipesTabWidgetParts::textAdvance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// ---------------------------------------------------------------------------
// Navigation panel

QWidget *RecipesTab::buildNavigationPanel()
{
    // workspaceSplitter must exist by now, as it becomes the parent of the scroll area.
    leftSidebarScroll = new QScrollArea(workspaceSplitter);
    leftSidebarScroll->setObjectName(QStringLiteral("recipesNavigationScroll"));
    // The content takes the width of the viewport. With the horizontal bar switched off, a widget
    // that refused to shrink would be cut at the edge with no way to scroll to the rest.
    leftSidebarScroll->setWidgetResizable(true);
    leftSidebarScroll->setFrameShape(QFrame::NoFrame);
    leftSidebarScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftSidebarScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    leftSidebarScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    leftSidebarScroll->setFocusPolicy(Qt::StrongFocus);

    leftSidebarContent = new QWidget(leftSidebarScroll->viewport());
    leftSidebarContent->setObjectName(QStringLiteral("recipeLeftSidebarContent"));
    leftSidebarContent->setMinimumWidth(0);
    leftSidebarContent->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    // Minimum makes the height hint a lower limit: a column taller than the viewport scrolls
    // instead of being squeezed.
    leftSidebarContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *box = new QVBoxLayout(leftSidebarContent);
    box->setContentsMargins(6, 0, 4, 0);
    box->setSpacing(UiScale::spacing());

    // The buttons start without a parent, here and further down, and get one when they are added
    // to a layout that belongs to the column. A widget created here but left out of the layouts
    // would stay an unowned window of its own.
    newRecipeButton = RecipesTabWidgetParts::makeRoleButton("primary", 20, nullptr);
    newRecipeButton->setObjectName(QStringLiteral("newRecipeButton"));
    renameRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 20, nullptr);
    renameRecipeButton->setObjectName(QStringLiteral("recipeRenameRecipeButton"));
    deleteRecipeButton = RecipesTabWidgetParts::makeRoleButton("danger", 20, nullptr);
    deleteRecipeButton->setObjectName(QStringLiteral("recipeDeleteRecipeButton"));
    for (QPushButton *button : {newRecipeButton, renameRecipeButton, deleteRecipeButton})
        makeCompactNavigationButton(button);

    // Starts with one column and no rows; the header text follows in retranslateNavigationPanel.
    recipeList = new QTableWidget(0, 1);
    recipeList->setObjectName(QStringLiteral("recipeList"));
    selectionDiagnostics = new RecipesSelectionDiagnostics(this, m_workbench, recipeList);
    recipeList->verticalHeader()->hide();
    // The one column is also the last, so stretching the last section gives it the full width of
    // the table.
    recipeList->horizontalHeader()->setStretchLastSection(true);
    recipeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    recipeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recipeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The size hint does not follow the rows. Together with the limits of 100 and 220 px below,
    // this makes a long list scroll inside itself instead of pushing the version controls far
    // down.
    recipeList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    recipeList->setMinimumWidth(0);
    recipeList->setMinimumHeight(100);
    recipeList->setMaximumHeight(220);
    recipeList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    recipeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    eggSourceWidget = new RecipeEggSourceWidget;
    eggSourceWidget->setObjectName(QStringLiteral("recipeEggSourceWidget"));
    eggSourceWidget->setDensity(RecipeEggSourceWidget::Compact);
    eggSourceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    eggSourceWidget->setMinimumWidth(0);
    hookbaitSetupWidget = new HookbaitSetupWidget;
    hookbaitSetupWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    hookbaitSetupWidget->setMinimumWidth(0);

    guidedBuilderButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    guidedBuilderButton->setObjectName(QStringLiteral("recipeGuidedBuilderButton"));
    makeCompactNavigationButton(guidedBuilderButton);
    guidedBuilderButton->setMinimumHeight(28);
    guidedBuilderButton->setMaximumHeight(32);
    // A hidden widget takes no room in the box, so the column begins with "New" until this button
    // is shown.
    guidedBuilderButton->hide();

    exportRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    exportRecipeButton->setObjectName(QStringLiteral("recipeExportRecipeButton"));
    importRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    importRecipeButton->setObjectName(QStringLiteral("recipeImportRecipeButton"));
    notesButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    notesButton->setObjectName(QStringLiteral("recipeNotesButton"));
    for (QPushButton *button : {exportRecipeButton, importRecipeButton, notesButton})
        makeCompactNavigationButton(button);
    exportProductionSheetButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    exportProductionSheetButton->setObjectName(QStringLiteral("recipeExportProductionSheetButton"));
    exportPdfButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    exportPdfButton->setObjectName(QStringLiteral("recipeExportPdfButton"));
    for (QPushButton *button : {exportProductionSheetButton, exportPdfButton}) {
        // Compact first, then expanding wins: these two fill the width instead of shrinking.
        makeCompactNavigationButton(button);
        // This replaces the whole policy, the vertical part included. The zero minimum width from
        // the helper remains, so the two buttons can still become narrow.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    saveAsMyRecipeButton = RecipesTabWidgetParts::makeRoleButton("primary", 20, nullptr);
    saveAsMyRecipeButton->setObjectName(QStringLiteral("recipeSaveAsMyRecipeButton"));
    makeCompactNavigationButton(saveAsMyRecipeButton);
    saveAsMyRecipeButton->hide();

    recipeListEmptyState = new UiEmptyStateWidget;
    recipeListEmptyState->setObjectName(QStringLiteral("recipeListEmptyState"));

    versionTitleLabel = new QLabel;
    versionTitleLabel->setWordWrap(true);
    versionTitleLabel->setMinimumWidth(0);

    // The combo, and "Back to Current" while an older version is shown, get full-width lines of their
    // own: "v12 — Current • Draft • Modified" does not fit beside the buttons in a narrow pane.
    // Creation order is the tab order: top to bottom, left to right.
    versionRow = new QWidget;
    versionRow->setObjectName(QStringLiteral("recipeVersionRow"));
    // Fixed ties the height to the size hint: the row is as tall as the lines it holds at the time
    // and does not take up spare height in the column.
    versionRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    versionRow->setMinimumWidth(0);
    auto *versionBox = new QVBoxLayout(versionRow);
    versionBox->setContentsMargins(0, 0, 0, 0);
    versionBox->setSpacing(UiScale::spacing());
    versionCombo = new FullTextComboBox;
    versionCombo->setObjectName(QStringLiteral("versionCombo"));
    // The width hint comes from the minimum contents length of 3 characters plus the icon, not
    // from the longest entry, so a long version text cannot widen the column.
    versionCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    versionCombo->setMinimumContentsLength(3);
    versionCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    versionCombo->setMinimumWidth(0);
    // Starts disabled, as the combo has no entries yet.
    versionCombo->setEnabled(false);
    backToCurrentButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    backToCurrentButton->setObjectName(QStringLiteral("recipeBackToCurrentButton"));
    backToCurrentButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    backToCurrentButton->setMinimumWidth(0);
    backToCurrentButton->hide();
    historyButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    historyButton->setObjectName(QStringLiteral("versionHistoryButton"));
    historyButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    historyButton->setMinimumWidth(0);
    lockButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    lockButton->setObjectName(QStringLiteral("versionLockButton"));
    lockButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lockButton->setMinimumWidth(0);
    deleteVersionButton = RecipesTabWidgetParts::makeRoleButton("danger", 0, nullptr);
    deleteVersionButton->setObjectName(QStringLiteral("recipeDeleteVersionButton"));
    deleteVersionButton->setProperty("compact", true);
    deleteVersionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    deleteVersionButton->setMinimumWidth(0);
    // This button is given a tool tip but no text in retranslateNavigationPanel, so 28 px is
    // enough and the tool tip has to say what it does.
    deleteVersionButton->setMaximumWidth(28);
    deleteVersionButton->setEnabled(false);
    // A grid, so that a language whose "History" and "Lock" do not fit beside each other puts
    // them on lines of their own (syncVersionButtonsLayout) instead of cutting both.
    versionButtons = new QGridLayout;
    versionButtons->setContentsMargins(0, 0, 0, 0);
    versionButtons->setHorizontalSpacing(UiScale::spacing());
    versionButtons->setVerticalSpacing(UiScale::spacing());
    // Columns 0 and 1 keep a stretch of 0, so the spare width goes to column 2 instead of being
    // spread over them.
    versionButtons->setColumnStretch(2, 1);
    versionBox->addWidget(versionCombo);
    versionBox->addWidget(backToCurrentButton);
    versionBox->addLayout(versionButtons);
    // Lets the tab see the events of the row, resizes among them, and so learn that the room for
    // the buttons has changed.
    versionRow->installEventFilter(this);
    // Needs the grid and the buttons, so it comes after both. The texts are still empty here;
    // retranslateNavigationPanel calls it again once they have their real widths.
    syncVersionButtonsLayout();

    versionStatusLabel = makeGreyNote();
    versionStatusLabel->setObjectName(QStringLiteral("recipeVersionStatusLabel"));
    goalProfileLabel = makeGreyNote();
    goalProfileLabel->setObjectName(QStringLiteral("recipeGoalProfileLabel"));

    labRecipeLabel = new QLabel;
    labRecipeLabel->setObjectName(QStringLiteral("recipeLabRecipeLabel"));
    labRecipeLabel->setWordWrap(true);
    labRecipeLabel->setMinimumWidth(0);
    labRecipeLabel->hide();
    // "Tench Fishmeal Boilie (boilie)": the end names the bait type, so a narrow pane elides the middle.
    auto *labSelector = new FullTextComboBox;
    labSelector->setElideMode(Qt::ElideMiddle);
    // setElideMode is not a QComboBox method, so it is called through the local pointer of the
    // derived type before the member is set.
    labRecipeSelector = labSelector;
    labRecipeSelector->setObjectName(QStringLiteral("recipeLabRecipeSelector"));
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
    // The stretch takes the spare height, so the widgets above stay together at the top instead of
    // being spread over a tall pane.
    box->addStretch(1);

    // Called after the layout is in place, as QScrollArea needs it to size the content. From here
    // on the scroll area owns the content widget and what it holds.
    leftSidebarScroll->setWidget(leftSidebarContent);
    // Wheel and resize handling of the side widgets goes through the tab.
    leftSidebarScroll->viewport()->installEventFilter(this);
    // The list type is spelled out because the two pointers are of different classes, from which a
    // braced list cannot deduce a common type.
    for (QWidget *side : std::initializer_list<QWidget *>{eggSourceWidget, hookbaitSetupWidget}) {
        side->installEventFilter(this);
        // Qt delivers a wheel event to the innermost widget under the pointer first, so a filter
        // on the side widget alone would come too late for its fields. The search covers nested
        // children, but just those that exist now: a child added later needs a filter of its own.
        for (QWidget *child : side->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    // Comes last because it writes to the widgets made above without checking them for null.
    retranslateNavigationPanel();
    return leftSidebarScroll;
}

// Can be repeated at will, since it replaces texts and adds nothing, but the panel must have been
// built. Tips that come from actionTip are empty while tooltips are switched off; those set
// straight from tr stay in either case.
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
    // Read back from the tool tip, so this line must stay below the one that sets it; before it,
    // the description would get the text of the former language.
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
    // The new texts have new widths, so it is decided again whether the buttons fit beside each
    // other.
    syncVersionButtonsLayout();
    goalProfileLabel->setToolTip(GoalProfile::selectorHelpText());
    labRecipeLabel->setText(tr("Lab Recipe"));
}

// Each part rewrites its own texts, so a part that is added to the tab has to be called here too
// if it is to follow the language. The parts must have been built.
void RecipesTab::retranslateWidgetTree()
{
    headerRow->retranslate();
    retranslateNavigationPanel();
    retranslatePickerHost();
    retranslateIngredientsHost();
    retranslateEditorPanel();
}
