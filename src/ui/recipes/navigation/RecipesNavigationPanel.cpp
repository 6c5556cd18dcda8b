/*
 * Builds a vertically scrolling side column for recipe navigation and switches it between two
 * faces: saved recipes with their versions, and the Recipe Lab. The constructor creates the
 * widgets, stacks them in one content widget, wires them up and only then fills in the texts.
 * Button clicks and selection changes leave the panel as its own signals, while the show...
 * methods push state back in from outside. Three helpers work on geometry: one fixes the content
 * width, one scrolls a focused widget into view, one arranges the version buttons. The event
 * filter calls them on resizes and focus changes, so they must cope with being run again and
 * again.
 */
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "analysis/metrics/GoalProfile.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/UiEmptyStateContent.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/workspaces/RecipesWorkspacePanels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kGreyNoteStyle = "color: gray; font-size: 11px;";
// Only marks the text for the translation tools and leaves it in English; showWorkspace translates
// it when it sets the tooltip. The context string must stay equal to the class name, or the tr
// lookup there finds no translation.
const char *const kLabTestOnlyTip = QT_TRANSLATE_NOOP(
    "RecipesNavigationPanel", "Recipe Lab recipes are test-only. Save as My Recipe before production actions.");
// Room kept above and below a focused widget scrolled into view.
constexpr int kFocusMargin_px = 12;

/** Lets the button follow the panel's width instead of its text; the vertical policy stays. */
void makeCompactNavigationButton(QPushButton *button)
{
    // With the Ignored policy the layout disregards the text's width, and the zero minimum lets
    // the button shrink below it. A long translation therefore cannot widen the pane; it is cut
    // instead.
    button->setMinimumWidth(0);
    QSizePolicy policy = button->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    button->setSizePolicy(policy);
}

// The label comes back without a parent, so the caller has to add it to a layout, which then gives
// it an owner. Word wrap together with the zero minimum width lets a long note grow downwards
// rather than sideways.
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
    // The switch is read at the moment of the call. A tooltip already set on a button keeps its
    // text until retranslate runs again.
    return tooltipsEnabled() ? actionTooltipText(kind) : QString();
}

} // namespace

// The order of steps matters: every widget exists before connectActions takes its address, and
// retranslate comes last because it writes to nearly all of them. Most widgets are created without
// a parent and get one when they join a layout or when setWidget takes the content.
RecipesNavigationPanel::RecipesNavigationPanel(QWidget *parent)
    : QScrollArea(parent)
{

    setObjectName(QStringLiteral("recipesNavigationScroll"));
    // The scroll area sizes the content to its viewport instead of leaving it at its size hint;
    // the content's own minimum and maximum widths still limit the result.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No Tab stop of its own: on the pane the focus shows nowhere and Space does
    // nothing, and each of its controls scrolls into view as it takes the focus.
    setFocusPolicy(Qt::NoFocus);

    m_content = new QWidget(viewport());
    m_content->setObjectName(QStringLiteral("recipeLeftSidebarContent"));
    m_content->setMinimumWidth(0);
    m_content->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *box = new QVBoxLayout(m_content);
    box->setContentsMargins(6, 0, 4, 0);
    box->setSpacing(UiScale::spacing());

    m_newRecipeButton = RecipesTabWidgetParts::makeRoleButton("primary", 20, nullptr);
    m_newRecipeButton->setObjectName(QStringLiteral("newRecipeButton"));
    m_renameRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 20, nullptr);
    m_renameRecipeButton->setObjectName(QStringLiteral("recipeRenameRecipeButton"));
    m_deleteRecipeButton = RecipesTabWidgetParts::makeRoleButton("danger", 20, nullptr);
    m_deleteRecipeButton->setObjectName(QStringLiteral("recipeDeleteRecipeButton"));
    for (QPushButton *button : {m_newRecipeButton, m_renameRecipeButton, m_deleteRecipeButton})
        makeCompactNavigationButton(button);

    m_recipeList = new QTableWidget(0, 1);
    m_recipeList->setObjectName(QStringLiteral("recipeList"));
    m_recipeList->verticalHeader()->hide();
    m_recipeList->horizontalHeader()->setStretchLastSection(true);
    m_recipeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recipeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recipeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The table's size hint does not follow its rows. Its height moves only between the 100 and
    // 220 pixels set below, and a longer list scrolls inside the table.
    m_recipeList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    m_recipeList->setMinimumWidth(0);
    m_recipeList->setMinimumHeight(100);
    m_recipeList->setMaximumHeight(220);
    m_recipeList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_recipeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_eggSourceWidget = new RecipeEggSourceWidget;
    m_eggSourceWidget->setObjectName(QStringLiteral("recipeEggSourceWidget"));
    m_eggSourceWidget->setDensity(RecipeEggSourceWidget::Compact);
    m_eggSourceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_eggSourceWidget->setMinimumWidth(0);
    m_hookbaitSetupWidget = new HookbaitSetupWidget;
    m_hookbaitSetupWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_hookbaitSetupWidget->setMinimumWidth(0);

    m_guidedBuilderButton = RecipesTabWidgetParts::makeRoleButton("primary", 0, nullptr);
    m_guidedBuilderButton->setObjectName(QStringLiteral("recipeGuidedBuilderButton"));
    makeCompactNavigationButton(m_guidedBuilderButton);
    m_guidedBuilderButton->setMinimumHeight(28);
    m_guidedBuilderButton->setMaximumHeight(32);
    // Stays hidden until showWorkspace is called for the Lab, like the save button and the Lab
    // selector further down.
    m_guidedBuilderButton->hide();

    m_exportRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    m_exportRecipeButton->setObjectName(QStringLiteral("recipeExportRecipeButton"));
    m_importRecipeButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    m_importRecipeButton->setObjectName(QStringLiteral("recipeImportRecipeButton"));
    m_notesButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    m_notesButton->setObjectName(QStringLiteral("recipeNotesButton"));
    for (QPushButton *button : {m_exportRecipeButton, m_importRecipeButton, m_notesButton})
        makeCompactNavigationButton(button);
    m_exportProductionSheetButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    m_exportProductionSheetButton->setObjectName(QStringLiteral("recipeExportProductionSheetButton"));
    m_exportPdfButton = RecipesTabWidgetParts::makeRoleButton("secondary", 18, nullptr);
    m_exportPdfButton->setObjectName(QStringLiteral("recipeExportPdfButton"));
    for (QPushButton *button : {m_exportProductionSheetButton, m_exportPdfButton}) {
        // Compact first, then expanding wins: these two fill the width instead of shrinking.
        makeCompactNavigationButton(button);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    m_saveAsMyRecipeButton = RecipesTabWidgetParts::makeRoleButton("primary", 20, nullptr);
    m_saveAsMyRecipeButton->setObjectName(QStringLiteral("recipeSaveAsMyRecipeButton"));
    makeCompactNavigationButton(m_saveAsMyRecipeButton);
    m_saveAsMyRecipeButton->hide();

    m_recipeListEmptyState = new UiEmptyStateWidget;
    m_recipeListEmptyState->setObjectName(QStringLiteral("recipeListEmptyState"));

    m_versionTitleLabel = new QLabel;
    m_versionTitleLabel->setWordWrap(true);
    m_versionTitleLabel->setMinimumWidth(0);

    // The combo, and "Back to Current" while an older version is shown, get full-width lines of their
    // own: "v12 — Current • Draft • Modified" does not fit beside the buttons in a narrow pane.
    // Creation order is the tab order: top to bottom, left to right.
    m_versionRow = new QWidget;
    m_versionRow->setObjectName(QStringLiteral("recipeVersionRow"));
    m_versionRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_versionRow->setMinimumWidth(0);
    auto *versionBox = new QVBoxLayout(m_versionRow);
    versionBox->setContentsMargins(0, 0, 0, 0);
    versionBox->setSpacing(UiScale::spacing());
    // The local pointer keeps the concrete type, because the calls for wrapping and for sizing by
    // contents length belong to FullTextComboBox and not to QComboBox.
    auto *versionCombo = new FullTextComboBox;
    versionCombo->setSizedByContentsLength(true);
    m_versionCombo = versionCombo;
    m_versionCombo->setObjectName(QStringLiteral("versionCombo"));
    m_versionCombo->setMinimumContentsLength(3);
    // "v1 — Aktuell • Produktion" is wider than the pane at 1280 pixels: it takes a second line.
    versionCombo->setWrapsText(true);
    m_versionCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_versionCombo->setMinimumWidth(0);
    // Starts disabled, as does the delete button below: the combo has no entries yet, so there is
    // no version to choose or delete.
    m_versionCombo->setEnabled(false);
    m_backToCurrentButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    m_backToCurrentButton->setObjectName(QStringLiteral("recipeBackToCurrentButton"));
    m_backToCurrentButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_backToCurrentButton->setMinimumWidth(0);
    m_backToCurrentButton->hide();
    m_historyButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    m_historyButton->setObjectName(QStringLiteral("versionHistoryButton"));
    m_historyButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_historyButton->setMinimumWidth(0);
    m_lockButton = RecipesTabWidgetParts::makeRoleButton("secondary", 0, nullptr);
    m_lockButton->setObjectName(QStringLiteral("versionLockButton"));
    m_lockButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_lockButton->setMinimumWidth(0);
    m_deleteVersionButton = RecipesTabWidgetParts::makeRoleButton("danger", 0, nullptr);
    m_deleteVersionButton->setObjectName(QStringLiteral("recipeDeleteVersionButton"));
    m_deleteVersionButton->setProperty("compact", true);
    m_deleteVersionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_deleteVersionButton->setMinimumWidth(0);
    m_deleteVersionButton->setMaximumWidth(28);
    m_deleteVersionButton->setEnabled(false);
    // A grid, so that a language whose "History" and "Lock" do not fit beside each other puts
    // them on lines of their own (syncVersionButtonsLayout) instead of cutting both.
    m_versionButtons = new QGridLayout;
    m_versionButtons->setContentsMargins(0, 0, 0, 0);
    m_versionButtons->setHorizontalSpacing(UiScale::spacing());
    m_versionButtons->setVerticalSpacing(UiScale::spacing());
    // Column 2 holds no button of its own. On one line it soaks up the spare width, so "History"
    // and "Lock" sit at the left and the delete button in column 3 at the right edge.
    m_versionButtons->setColumnStretch(2, 1);
    versionBox->addWidget(m_versionCombo);
    versionBox->addWidget(m_backToCurrentButton);
    versionBox->addLayout(m_versionButtons);
    // The row's own resize is what tells whether the buttons still fit beside each other, so the
    // filter watches the row and not the panel.
    m_versionRow->installEventFilter(this);
    // Puts the buttons into the still empty grid. They have no texts yet, so the arrangement is
    // decided again at the end of construction, when retranslate has set them.
    syncVersionButtonsLayout();

    m_versionStatusLabel = makeGreyNote();
    m_versionStatusLabel->setObjectName(QStringLiteral("recipeVersionStatusLabel"));
    m_goalProfileLabel = makeGreyNote();
    m_goalProfileLabel->setObjectName(QStringLiteral("recipeGoalProfileLabel"));

    m_labRecipeLabel = new QLabel;
    m_labRecipeLabel->setObjectName(QStringLiteral("recipeLabRecipeLabel"));
    m_labRecipeLabel->setWordWrap(true);
    m_labRecipeLabel->setMinimumWidth(0);
    m_labRecipeLabel->hide();
    // "Tench Fishmeal Boilie (boilie)": the end names the bait type, so a narrow pane elides the middle.
    auto *labSelector = new FullTextComboBox;
    labSelector->setElideMode(Qt::ElideMiddle);
    m_labRecipeSelector = labSelector;
    m_labRecipeSelector->setObjectName(QStringLiteral("recipeLabRecipeSelector"));
    labSelector->setSizedByContentsLength(true);
    m_labRecipeSelector->setMinimumContentsLength(3);
    m_labRecipeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_labRecipeSelector->setMinimumWidth(0);
    m_labRecipeSelector->hide();

    // The guided builder sits above "New"; the lists and side widgets follow the buttons.
    box->addWidget(m_guidedBuilderButton);
    box->addWidget(m_newRecipeButton);
    box->addWidget(m_renameRecipeButton);
    box->addWidget(m_deleteRecipeButton);
    box->addWidget(m_exportRecipeButton);
    box->addWidget(m_importRecipeButton);
    box->addWidget(m_notesButton);
    box->addWidget(m_exportProductionSheetButton);
    box->addWidget(m_exportPdfButton);
    box->addWidget(m_saveAsMyRecipeButton);
    box->addWidget(m_recipeList);
    box->addWidget(m_recipeListEmptyState);
    box->addWidget(m_versionTitleLabel);
    box->addWidget(m_versionRow);
    box->addWidget(m_versionStatusLabel);
    box->addWidget(m_goalProfileLabel);
    box->addWidget(m_labRecipeLabel);
    box->addWidget(m_labRecipeSelector);
    box->addWidget(m_eggSourceWidget);
    box->addWidget(m_hookbaitSetupWidget);
    box->addStretch(1);

    // Hands the content to the scroll area, which owns it from here on. The geometry helpers reach
    // it through widget(), which is null before this call.
    setWidget(m_content);
    connectActions();

    // The pane never scrolls sideways: a sideways scroll (a focused child's) goes straight back.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { lockHorizontalOrigin(); });
    // The viewport's resizes set the content width; the egg card's focus scrolls it into view.
    viewport()->installEventFilter(this);
    // Focus events go to the control that takes the focus and not to its parent, so the card and
    // each of its descendants need the filter. The search covers the children that exist now; one
    // created later has to be given the filter separately.
    m_eggSourceWidget->installEventFilter(this);
    for (QWidget *child : m_eggSourceWidget->findChildren<QWidget *>())
        child->installEventFilter(this);
    retranslate();
}

// Writes the texts that do not depend on state and can be run again after a language change. It
// also puts the lock button back to "Lock" and the tooltips of the guided builder and save buttons
// back to their basic wording, so showVersionLocked and showWorkspace have to come after it. The
// empty state and the Lab placeholder get their texts from showListEmptyState and showLabRecipes.
void RecipesNavigationPanel::retranslate()
{
    setAccessibleName(RecipesNavigationPanel::tr("Recipe navigation"));
    m_recipeList->setAccessibleName(RecipesNavigationPanel::tr("Recipe list"));
    m_guidedBuilderButton->setText(RecipesNavigationPanel::tr("Guided Builder"));
    m_guidedBuilderButton->setToolTip(RecipesNavigationPanel::tr("Open the guided recipe strategy builder."));
    m_newRecipeButton->setText(RecipesNavigationPanel::tr("New"));
    m_renameRecipeButton->setText(RecipesNavigationPanel::tr("Rename"));
    m_deleteRecipeButton->setText(RecipesNavigationPanel::tr("Delete"));
    m_deleteRecipeButton->setToolTip(RecipesNavigationPanel::tr("Delete entire recipe (all versions)"));
    // "Delete" and the table's "Remove" read alike in some languages ("Usuń", "Verwijderen"):
    // a screen reader says which is which.
    m_deleteRecipeButton->setAccessibleName(RecipesNavigationPanel::tr("Delete recipe"));
    m_exportRecipeButton->setText(RecipesNavigationPanel::tr("Export Recipe"));
    m_importRecipeButton->setText(RecipesNavigationPanel::tr("Import Recipe"));
    m_notesButton->setText(RecipesNavigationPanel::tr("Notes"));
    m_exportProductionSheetButton->setText(RecipesNavigationPanel::tr("Export Production Sheet"));
    m_exportProductionSheetButton->setToolTip(actionTip(ActionTooltipKind::ExportProductionSheet));
    m_exportPdfButton->setText(RecipesNavigationPanel::tr("Export PDF"));
    m_exportPdfButton->setToolTip(RecipesNavigationPanel::tr("Export a print-ready production sheet as PDF."));
    m_saveAsMyRecipeButton->setText(RecipesNavigationPanel::tr("Save as My Recipe"));
    m_saveAsMyRecipeButton->setToolTip(RecipesNavigationPanel::tr("Create a saved recipe in My Recipes from this Lab formulation. This does "
                                        "not record production or consume inventory."));
    m_saveAsMyRecipeButton->setAccessibleName(RecipesNavigationPanel::tr("Save as My Recipe"));
    // Copies the tooltip set just above, so it has to come after that call.
    m_saveAsMyRecipeButton->setAccessibleDescription(m_saveAsMyRecipeButton->toolTip());
    m_recipeList->setHorizontalHeaderLabels({RecipesNavigationPanel::tr("Recipes")});

    m_versionTitleLabel->setText(RecipesNavigationPanel::tr("Version"));
    m_historyButton->setText(RecipesNavigationPanel::tr("History"));
    m_historyButton->setToolTip(RecipesNavigationPanel::tr("Browse version history, compare, and restore"));
    m_backToCurrentButton->setText(RecipesNavigationPanel::tr("Back to Current"));
    m_backToCurrentButton->setToolTip(RecipesNavigationPanel::tr("Return to the editable current version"));
    m_lockButton->setText(RecipesNavigationPanel::tr("Lock"));
    m_lockButton->setToolTip(actionTip(ActionTooltipKind::LockVersion));
    m_deleteVersionButton->setToolTip(RecipesNavigationPanel::tr("Delete the selected version only"));
    // New texts change the widths the buttons ask for, and no resize of the row need follow, so
    // the arrangement is checked here directly.
    syncVersionButtonsLayout();
    m_goalProfileLabel->setToolTip(GoalProfile::selectorHelpText());
    m_labRecipeLabel->setText(RecipesNavigationPanel::tr("Lab Recipe"));
}

void RecipesNavigationPanel::connectActions()
{
    // Pairs each button with a signal that takes no arguments; the checked flag that clicked
    // carries is dropped on the way. A new plain button needs just one more entry here, provided
    // it has been created before this runs.
    const QList<QPair<QPushButton *, void (RecipesNavigationPanel::*)()>> buttons = {
        {m_guidedBuilderButton, &RecipesNavigationPanel::guidedBuilderRequested},
        {m_newRecipeButton, &RecipesNavigationPanel::newRecipeRequested},
        {m_renameRecipeButton, &RecipesNavigationPanel::renameRecipeRequested},
        {m_deleteRecipeButton, &RecipesNavigationPanel::deleteRecipeRequested},
        {m_exportRecipeButton, &RecipesNavigationPanel::exportRecipeRequested},
        {m_importRecipeButton, &RecipesNavigationPanel::importRecipeRequested},
        {m_notesButton, &RecipesNavigationPanel::notesRequested},
        {m_exportProductionSheetButton, &RecipesNavigationPanel::exportProductionSheetRequested},
        {m_exportPdfButton, &RecipesNavigationPanel::exportPdfRequested},
        {m_saveAsMyRecipeButton, &RecipesNavigationPanel::saveAsMyRecipeRequested},
        {m_historyButton, &RecipesNavigationPanel::historyRequested},
        {m_backToCurrentButton, &RecipesNavigationPanel::backToCurrentRequested},
        {m_lockButton, &RecipesNavigationPanel::lockRequested},
        {m_deleteVersionButton, &RecipesNavigationPanel::deleteVersionRequested},
    };
    for (const auto &[button, signal] : buttons)
        connect(button, &QPushButton::clicked, this, signal);
    // Both actions are passed on without saying which workspace is shown. The same primary signal
    // stands for "Start Recipe" in the Lab and "New Recipe" in My Recipes, so the receiver has to
    // know the workspace.
    connect(m_recipeListEmptyState, &UiEmptyStateWidget::primaryActionClicked, this,
            &RecipesNavigationPanel::emptyListPrimaryRequested);
    connect(m_recipeListEmptyState, &UiEmptyStateWidget::secondaryActionClicked, this,
            &RecipesNavigationPanel::emptyListSecondaryRequested);
    // These three also fire when code changes the selection, not just when the user does. Code
    // that fills or moves one of them has to block its signals if the change is not meant as a
    // choice, as the Lab selector methods below do.
    connect(m_recipeList, &QTableWidget::itemSelectionChanged, this, &RecipesNavigationPanel::recipeListSelectionChanged);
    connect(m_labRecipeSelector, &QComboBox::currentIndexChanged, this, &RecipesNavigationPanel::labRecipeChosen);
    connect(m_versionCombo, &QComboBox::currentIndexChanged, this, &RecipesNavigationPanel::versionChosen);
}

// `lab` decides which controls are seen, and `hasVersion` further limits the PDF export and Save
// as My Recipe. With lab false and hasVersion false the PDF button is visible but disabled; with
// lab true and hasVersion false the save button is visible, with the hint to open a Lab recipe
// first. Rename, Delete and Notes are left as they are.
void RecipesNavigationPanel::showWorkspace(bool lab, bool hasVersion)
{
    // Hiding the row hides everything in it without touching the children's own flags. "Back to
    // Current" therefore comes back hidden or shown just as it was before the Lab was opened.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_versionTitleLabel, m_versionRow, m_versionStatusLabel})
        widget->setVisible(!lab);
    m_exportProductionSheetButton->setVisible(!lab);
    // Hidden buttons are disabled as well, so a click triggered from code does nothing in the Lab.
    m_exportProductionSheetButton->setEnabled(!lab);
    m_exportPdfButton->setVisible(!lab);
    m_exportPdfButton->setEnabled(!lab && hasVersion);
    for (QPushButton *button : {m_exportRecipeButton, m_importRecipeButton}) {
        button->setVisible(!lab);
        button->setEnabled(!lab);
        button->setToolTip(lab ? RecipesNavigationPanel::tr(kLabTestOnlyTip) : QString());
    }
    m_saveAsMyRecipeButton->setVisible(lab);
    // The two texts cover the two outcomes: what the action does when it is available, and what is
    // needed first when it is not. The second depends on the workspace, since in My Recipes the
    // missing step is switching to the Lab.
    setActionAvailability(m_saveAsMyRecipeButton, lab && hasVersion,
                          RecipesNavigationPanel::tr("Create a saved recipe in My Recipes from this Lab "
                                                                    "formulation. This does not record production or "
                                                                    "consume inventory."),
                          lab ? RecipesNavigationPanel::tr("Open a Lab recipe before saving it to My Recipes.")
                              : RecipesNavigationPanel::tr("Switch to Recipe Lab to use Save as My Recipe."));
    m_guidedBuilderButton->setVisible(lab);
    setActionAvailability(m_guidedBuilderButton, lab,
                          RecipesNavigationPanel::tr(
                                                      "Open Guided Builder to explore formulation options in Recipe Lab."),
                          RecipesNavigationPanel::tr("Switch to Recipe Lab to use Guided Builder."));
    m_newRecipeButton->setVisible(!lab);
    m_recipeList->setVisible(!lab);
    m_labRecipeLabel->setVisible(lab);
    m_labRecipeSelector->setVisible(lab);
    // The Lab has room for the full egg panel; My Recipes shares the column with the versions.
    m_eggSourceWidget->setDensity(lab ? 0 : 1);
}

// Changes only the placeholder below the recipe list, not the list itself. Call it again when the
// list goes from empty to filled or back, and when the workspace or the language changes.
void RecipesNavigationPanel::showListEmptyState(bool lab, bool listEmpty)
{
    if (!listEmpty) {
        m_recipeListEmptyState->clear();
        return;
    }
    UiEmptyStateContent content;
    if (lab) {
        content.title = RecipesNavigationPanel::tr("Recipe Lab is empty");
        content.description = RecipesNavigationPanel::tr(
            "Start a temporary formulation or use Guided Builder before saving it to My Recipes.");
        content.primaryText = RecipesNavigationPanel::tr("Start Recipe");
        content.secondaryText = RecipesNavigationPanel::tr("Guided Builder");
    } else {
        content.title = RecipesNavigationPanel::tr("No saved recipes");
        content.description =
            RecipesNavigationPanel::tr("Create a recipe or import one to begin working in My Recipes.");
        content.primaryText = RecipesNavigationPanel::tr("New Recipe");
        content.secondaryText = RecipesNavigationPanel::tr("Import Recipe");
    }
    content.primaryVisible = true;
    content.primaryEnabled = true;
    content.secondaryVisible = true;
    m_recipeListEmptyState->setContent(content);
}

// The button names what a click will do and not the present state: a locked version shows
// "Unlock". The tooltip is not changed.
void RecipesNavigationPanel::showVersionLocked(bool locked)
{
    m_lockButton->setText(locked ? RecipesNavigationPanel::tr("Unlock")
                                 : RecipesNavigationPanel::tr("Lock"));
    // "Unlock" and "Lock" differ in width, so a row that held the buttons on one line may now need
    // two, or the other way round.
    syncVersionButtonsLayout();
}

void RecipesNavigationPanel::syncContentWidth()
{
    if (!widget())
        return;
    // The width goes first: changing it can alter the range of the horizontal bar, so the bar is
    // looked at only afterwards.
    RecipesWorkspacePanels::syncSidebarContentWidth(this);
    lockHorizontalOrigin();
}

void RecipesNavigationPanel::lockHorizontalOrigin()
{
    QScrollBar *bar = horizontalScrollBar();
    if (!bar || bar->value() == 0)
        return;
    const QSignalBlocker blocker(bar);
    bar->setValue(0);
}

// Scrolls vertically by the smallest step that shows `target` with its margin, and leaves the
// position alone if it is already in view. It hides QScrollArea's method of the same name, which
// is not virtual: a call through a QScrollArea pointer still takes Qt's version.
void RecipesNavigationPanel::ensureWidgetVisible(QWidget *target)
{
    QWidget *content = widget();
    // mapTo below needs the content to be an ancestor of the target, so a widget from elsewhere is
    // ignored, as are a null target and a panel without content.
    if (!content || !target || (target != content && !content->isAncestorOf(target)))
        return;
    // Runs before anything is measured, because a new content width can rewrap labels and so shift
    // the target.
    syncContentWidth();

    const QPoint topLeft = target == content ? QPoint(0, 0) : target->mapTo(content, QPoint(0, 0));
    const QRect area(topLeft, target->size());
    QScrollBar *bar = verticalScrollBar();
    const int viewportHeight = viewport()->height();
    // The edge below the widget's last row, so the room below is a full margin like the room above.
    const int bottomEdge = area.top() + area.height();
    // Example with a viewport 400 high and the bar at 0: a target at 500 with height 30 ends at
    // 530, and 400 is less than 530 + 12, so the value becomes 142. With the bar at 300 and a
    // target at 200, the top test gives 188.
    int value = bar->value();
    if (area.top() - kFocusMargin_px < value)
        value = area.top() - kFocusMargin_px;
    else if (value + viewportHeight < bottomEdge + kFocusMargin_px)
        value = bottomEdge + kFocusMargin_px - viewportHeight;
    // The margin can point past either end: a target at 5 asks for -7 and gets the minimum, and
    // one in the last rows gets the maximum.
    value = std::clamp(value, bar->minimum(), bar->maximum());
    if (value != bar->value())
        bar->setValue(value);
    lockHorizontalOrigin();
}

// Reacts to events but does not swallow them. The closing call to the base class has to stay,
// since QScrollArea watches its content through this same function and updates the scroll range
// when the content is resized.
bool RecipesNavigationPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        if (watched == m_versionRow)
            syncVersionButtonsLayout();
        if (watched == viewport())
            syncContentWidth();
    }
    // The type check makes the static_cast valid, as a filter may also be handed objects that are
    // not widgets.
    if (type == QEvent::FocusIn && watched->isWidgetType()) {
        auto *focused = static_cast<QWidget *>(watched);
        if (focused == m_eggSourceWidget || m_eggSourceWidget->isAncestorOf(focused))
            ensureWidgetVisible(focused);
    }
    return QScrollArea::eventFilter(watched, event);
}

// The version buttons stay on one line while "History", "Lock" and the delete button fit whole
// beside each other; otherwise each text button gets a line, the delete button beside "Lock".
// The decision reads the buttons' own widths, never the layout's, so it cannot flip back.
void RecipesNavigationPanel::syncVersionButtonsLayout()
{
    const int spacing = m_versionButtons->horizontalSpacing();
    // Adds the three size hints and the two gaps. With hints of 70, 60 and 28 and a spacing of 6
    // that is 170: a row 160 wide stacks the buttons, while one of exactly 170 keeps them on one
    // line.
    const int needed = m_historyButton->sizeHint().width() + spacing + m_lockButton->sizeHint().width() + spacing
                       + m_deleteVersionButton->sizeHint().width();
    // A row of width 0 has not been laid out yet and counts as wide enough.
    const bool stacked = m_versionRow->width() > 0 && m_versionRow->width() < needed;
    // An empty grid means the first call, which must place the buttons whatever the flag says.
    // Later calls return here unless the arrangement changes, so dragging the pane wider or
    // narrower does not rebuild the grid at each step.
    if (m_versionButtons->count() > 0 && stacked == m_versionButtonsStacked)
        return;
    m_versionButtonsStacked = stacked;
    // This removes only the grid's entries; the buttons live on and are added again below at their
    // new cells.
    for (QWidget *button : {static_cast<QWidget *>(m_historyButton), static_cast<QWidget *>(m_lockButton),
                            static_cast<QWidget *>(m_deleteVersionButton)})
        m_versionButtons->removeWidget(button);
    // Stacked text buttons stretch over their line; side by side they keep to their natural width
    // and leave the rest to the empty column.
    const QSizePolicy::Policy across = stacked ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    m_historyButton->setSizePolicy(across, QSizePolicy::Fixed);
    m_lockButton->setSizePolicy(across, QSizePolicy::Fixed);
    if (stacked) {
        // "History" spans all four columns. "Lock" spans the first three, including the stretching
        // one, which leaves column 3 for the delete button at the end of the second line.
        m_versionButtons->addWidget(m_historyButton, 0, 0, 1, 4);
        m_versionButtons->addWidget(m_lockButton, 1, 0, 1, 3);
        m_versionButtons->addWidget(m_deleteVersionButton, 1, 3);
    } else {
        m_versionButtons->addWidget(m_historyButton, 0, 0);
        m_versionButtons->addWidget(m_lockButton, 0, 1);
        m_versionButtons->addWidget(m_deleteVersionButton, 0, 3);
    }
}

// Replaces the entries and then selects `pickedRow` without emitting labRecipeChosen, so a refill
// is not mistaken for a choice by the user. An empty list gets a disabled selector with a single
// placeholder.
void RecipesNavigationPanel::showLabRecipes(const QStringList &names, int pickedRow)
{
    {
        // Clearing and adding both move the current index: the first item added to an empty combo
        // becomes the current one and would be reported as chosen.
        const QSignalBlocker quiet(m_labRecipeSelector);
        m_labRecipeSelector->clear();
        // Each entry carries its row as item data, which showPickedLabRecipe searches for. The
        // placeholder below carries none, so no row number matches it.
        for (int row = 0; row < names.size(); ++row)
            m_labRecipeSelector->addItem(names.at(row), row);
        if (names.isEmpty())
            m_labRecipeSelector->addItem(RecipesNavigationPanel::tr("No lab recipes"));
        m_labRecipeSelector->setEnabled(!names.isEmpty());
    }
    showPickedLabRecipe(pickedRow);
}

// Selects the entry whose data equals `row`, again without a signal. With three recipes, row 2
// selects the third; -1 or 7 matches nothing and falls back to the first entry, which in an empty
// list is the placeholder.
void RecipesNavigationPanel::showPickedLabRecipe(int row)
{
    const QSignalBlocker quiet(m_labRecipeSelector);
    const int index = m_labRecipeSelector->findData(row);
    if (index >= 0)
        m_labRecipeSelector->setCurrentIndex(index);
    else if (m_labRecipeSelector->count() > 0)
        m_labRecipeSelector->setCurrentIndex(0);
}
