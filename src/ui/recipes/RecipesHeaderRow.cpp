/*
 * Builds the strip above the Recipes workspace: two workspace segments, the pane toggles, a layout
 * menu, the Lab notice and the help button, plus the help panel it opens. A click on a segment
 * only asks for a workspace through a signal; the row shows the outcome when showWorkspace is
 * called. The constructor creates the widgets without texts and ends with retranslate, which fills
 * them in and has fitButtonWidths measure the result. Help works the same way: the button emits a
 * signal, and showHelp builds the panel over the owner it is given.
 */
#include "ui/recipes/RecipesHeaderRow.h"

#include "ui/common/InfoPanel.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

// The row's texts stay in the tab's translation context, where their translations are.

namespace {

// Lends a static tr() to the long help texts. Its context string has to equal the one retranslate
// passes to QCoreApplication::translate, or the two groups of texts would be looked up in
// different contexts.
struct HelpText
{
    Q_DECLARE_TR_FUNCTIONS(RecipesHeaderRow)
};

// The button comes back without a parent, so the caller must put it into a layout, which then
// hands it to the widget that layout belongs to. The name is read as Latin-1, so it should stay
// plain ASCII.
QPushButton *makeHeaderToggle(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QString::fromLatin1(objectName));
    // Callers rely on this: setChecked has no effect on a button that is not checkable.
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFixedHeight(24);
    return button;
}

// A header toggle marked with a dynamic property that a style sheet can select on. It is set
// before the button is first polished, so no later re-polish is needed for a rule to match.
QPushButton *makeSegment(const char *objectName)
{
    QPushButton *button = makeHeaderToggle(objectName);
    button->setProperty("role", QStringLiteral("segment"));
    return button;
}

} // namespace

// The order matters at the end: retranslate touches the segments, toggles, menu action, notice and
// help button, so it can run only once they all exist.
RecipesHeaderRow::RecipesHeaderRow(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QHBoxLayout(this);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(UiScale::spacing());

    // Groups the buttons so that they keep their own tighter spacing inside the header. The cap of
    // 26 pixels leaves room for the fixed 24 of the buttons.
    auto *modeSwitch = new QWidget;
    modeSwitch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    modeSwitch->setMaximumHeight(26);
    auto *switchLayout = new QHBoxLayout(modeSwitch);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(0);

    m_myRecipesButton = makeSegment("recipeMyRecipesModeButton");
    m_labButton = makeSegment("recipeLabModeButton");
    // Exclusive means that checking one segment unchecks the other, and that a click on the
    // checked one cannot clear it. Such a click still emits clicked, so a request can arrive for
    // the workspace already shown.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_myRecipesButton);
    m_modeGroup->addButton(m_labButton);
    // Matches the notice, which starts hidden: the row opens in the My Recipes state before anyone
    // calls showWorkspace.
    m_myRecipesButton->setChecked(true);

    // The pane toggles stay out of m_modeGroup, so they switch independently of the segments and
    // of each other. They start checked, in line with the "expanded" descriptions retranslate
    // gives them.
    m_navigationToggle = makeHeaderToggle("recipesNavigationToggle");
    m_navigationToggle->setChecked(true);
    m_analysisToggle = makeHeaderToggle("recipesAnalysisToggle");
    m_analysisToggle->setChecked(true);

    m_layoutMenuButton = new QToolButton;
    m_layoutMenuButton->setObjectName(QStringLiteral("recipesWorkspaceLayoutMenu"));
    m_layoutMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_layoutMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_layoutMenuButton->setCursor(Qt::PointingHandCursor);
    m_layoutMenuButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_layoutMenuButton->setFixedHeight(24);
    // QToolButton::setMenu does not take ownership, so the button is made the menu's parent here
    // and the menu is deleted with it.
    auto *layoutMenu = new QMenu(m_layoutMenuButton);
    // The empty text is a placeholder until retranslate names the action.
    m_resetLayoutAction = layoutMenu->addAction(QString());
    m_resetLayoutAction->setObjectName(QStringLiteral("recipeResetLayoutAction"));
    m_layoutMenuButton->setMenu(layoutMenu);

    switchLayout->addWidget(m_myRecipesButton);
    switchLayout->addWidget(m_labButton);
    switchLayout->addSpacing(8);
    switchLayout->addWidget(m_navigationToggle);
    switchLayout->addSpacing(6);
    switchLayout->addWidget(m_analysisToggle);
    switchLayout->addSpacing(6);
    switchLayout->addWidget(m_layoutMenuButton);

    m_labNotice = new QLabel;
    m_labNotice->setObjectName(QStringLiteral("recipeLabModeNoticeLabel"));
    m_labNotice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_labNotice->setMinimumWidth(0);
    m_labNotice->setMaximumHeight(40);
    m_labNotice->setWordWrap(true);
    m_labNotice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The theme's caution colour as it is at construction; a theme change keeps it.
    QColor border = StyleManager::cautionColor();
    border.setAlpha(140);
    QColor fill = StyleManager::cautionColor();
    fill.setAlpha(36);
    // HexArgb is needed because the default colour name drops the alpha. The border's 140 of 255
    // (about 55 %) is written as 8c in front of the colour digits, the fill's 36 (about 14 %) as
    // 24.
    m_labNotice->setStyleSheet(
        QStringLiteral("QLabel { padding: 2px 6px; border-radius: 3px; border: 1px solid %1; background-color: %2; }")
            .arg(border.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    m_labNotice->hide();

    m_infoButton = new QToolButton;

    headerLayout->addSpacing(8);
    headerLayout->addWidget(modeSwitch);
    headerLayout->addSpacing(8);
    // With a stretch of 1 the notice takes the spare width while it is visible. When it is hidden
    // the layout skips it and the stretch after it takes over, so the help button stays at the
    // right edge in both workspaces.
    headerLayout->addWidget(m_labNotice, 1);
    headerLayout->addStretch();
    headerLayout->addWidget(m_infoButton);

    // Listens to clicked, not toggled: clicked comes from the user, while setChecked in
    // showWorkspace would emit toggled and could send the request round again.
    connect(m_myRecipesButton, &QPushButton::clicked, this,
            [this] { emit workspaceRequested(RecipeWorkspace::MyRecipes); });
    connect(m_labButton, &QPushButton::clicked, this, [this] { emit workspaceRequested(RecipeWorkspace::RecipeLab); });
    connect(m_resetLayoutAction, &QAction::triggered, this, &RecipesHeaderRow::resetLayoutRequested);
    connect(m_infoButton, &QToolButton::clicked, this, &RecipesHeaderRow::helpRequested);

    retranslate();
}

// Display only: it checks the segment and shows or hides the notice, and emits no
// workspaceRequested. Calling it again with the same workspace changes nothing.
void RecipesHeaderRow::showWorkspace(RecipeWorkspace workspace)
{
    const bool lab = workspace == RecipeWorkspace::RecipeLab;
    {
        // Both segments are blocked because both change: checking Lab also unchecks My Recipes.
        // The group still enforces this, since it does not depend on the buttons' signals. The
        // inner scope lifts the blocks before the notice changes.
        const QSignalBlocker blockMy(m_myRecipesButton);
        const QSignalBlocker blockLab(m_labButton);
        (lab ? m_labButton : m_myRecipesButton)->setChecked(true);
    }
    m_labNotice->setVisible(lab);
}

// Sets the texts in place and creates no widgets, so it can run again after a language change.
void RecipesHeaderRow::retranslate()
{
    m_myRecipesButton->setText(QCoreApplication::translate("RecipesHeaderRow", "My Recipes"));
    m_myRecipesButton->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Manage saved and versioned recipes used for production."));
    // Reads the tool tip back, so it has to follow setToolTip; otherwise it would keep the text of
    // the previous language.
    m_myRecipesButton->setAccessibleDescription(m_myRecipesButton->toolTip());
    m_labButton->setText(QCoreApplication::translate("RecipesHeaderRow", "Recipe Lab"));
    m_labButton->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Experiment with a temporary formulation before saving it to My Recipes."));
    m_labButton->setAccessibleDescription(m_labButton->toolTip());

    m_navigationToggle->setText(QCoreApplication::translate("RecipesHeaderRow", "Navigation"));
    m_navigationToggle->setAccessibleName(QCoreApplication::translate("RecipesHeaderRow", "Navigation"));
    m_navigationToggle->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Hide navigation"));
    m_navigationToggle->setAccessibleDescription(QCoreApplication::translate("RecipesHeaderRow", "Navigation panel expanded"));
    m_analysisToggle->setText(QCoreApplication::translate("RecipesHeaderRow", "Analysis"));
    m_analysisToggle->setAccessibleName(QCoreApplication::translate("RecipesHeaderRow", "Analysis"));
    m_analysisToggle->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Hide analysis"));
    m_analysisToggle->setAccessibleDescription(QCoreApplication::translate("RecipesHeaderRow", "Analysis panel expanded"));

    m_layoutMenuButton->setText(QCoreApplication::translate("RecipesHeaderRow", "Layout"));
    m_layoutMenuButton->setAccessibleName(QCoreApplication::translate("RecipesHeaderRow", "Layout"));
    m_layoutMenuButton->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Restore the default Recipes workspace layout"));
    m_resetLayoutAction->setText(QCoreApplication::translate("RecipesHeaderRow", "Reset Layout"));
    m_resetLayoutAction->setToolTip(QCoreApplication::translate("RecipesHeaderRow", "Restore the default Recipes workspace layout"));

    m_labNotice->setText(
        QCoreApplication::translate("RecipesHeaderRow", "Recipe Lab mode: test recipes are design-only and cannot be used for batch production."));
    styleTabInfoButton(m_infoButton, QStringLiteral("recipesInfoButton"), QCoreApplication::translate("RecipesHeaderRow", "About Recipes"),
                       QCoreApplication::translate("RecipesHeaderRow", "About Recipes"));
    // Must stay behind the setText calls, as the widths are measured from the texts the buttons
    // hold now.
    fitButtonWidths();
}

void RecipesHeaderRow::fitButtonWidths()
{
    // Measured in the font the theme gives the button, and in its bold checked form:
    // a checked segment draws its text heavier and must not clip it.
    for (QPushButton *button : {m_myRecipesButton, m_labButton, m_navigationToggle, m_analysisToggle}) {
        // Before the first show a widget may not have its style sheet font yet; polishing it first
        // makes font() return the one it will be drawn with.
        button->ensurePolished();
        QFont checkedFont = button->font();
        checkedFont.setWeight(QFont::DemiBold);
        // The wider of the two forms counts, so checking a button does not move its neighbours. If
        // a text takes 70 pixels normally and 76 in DemiBold, 76 is used.
        const int advance = qMax(RecipesTabWidgetParts::textAdvance(button, button->text()),
                                 QFontMetrics(checkedFont).horizontalAdvance(button->text()));
        // An explicit minimum replaces the size hint as the layout's lower limit, so it has to
        // include the padding around the text.
        button->setMinimumWidth(advance + RecipesTabWidgetParts::kButtonTextPadding_px);
    }
    // Zero removes any explicit minimum, and the Minimum size policy then holds the button at its
    // own size hint. It is not checkable, so it needs no room for a bolder text.
    m_layoutMenuButton->setMinimumWidth(0);
}

// Builds a new panel on each call, so its texts are in the language current at that moment.
void RecipesHeaderRow::showHelp(QWidget *owner)
{
    // A panel still open from an earlier call is closed first, so repeated clicks do not stack
    // panels.
    if (m_helpPanel)
        m_helpPanel->close();
    auto *panel = new InfoPanel(owner);
    m_helpPanel = panel;
    // The panel can close after the button is gone; the guarded pointer is null by then and the
    // handler does nothing.
    QPointer<QToolButton> button = m_infoButton;
    connect(panel, &InfoPanel::aboutToClose, this, [button] {
        if (button)
            button->setWindowOpacity(1.0);
    });

    panel->setTitle(HelpText::tr("Recipes"));
    panel->setIntro({
        HelpText::tr("Recipes are the formulation workspace for building bait formulas with dry, liquid, and flavour lines per "
           "kilogram of mix."),
        HelpText::tr("My Recipes uses your Inventory for production-ready recipes, costs, availability, batch scaling, and "
           "production exports."),
        HelpText::tr("Recipe Lab is a design-only workspace where you can test ideas using the full Ingredient Catalog before "
           "saving them as My Recipes."),
    });
    // Adjacent literals join into one source text, and that whole text is the translation key.
    // Changing a word or a \n in any piece makes the lookup miss, and the section appears
    // untranslated until its translation is updated.
    panel->addSection(HelpText::tr("My Recipes and Recipe Lab"),
                      HelpText::tr("My Recipes is for recipes you own, produce, export, and commit through the normal batch "
                         "workflow.\n"
                         "Recipe Lab is for testing ideas with catalog ingredients that are not in your Inventory "
                         "yet.\n"
                         "Lab recipes are saved separately and can be analysed like any recipe, but they must be saved "
                         "as My Recipes before production."));
    panel->addSection(HelpText::tr("Building recipes"),
                      HelpText::tr("Create a recipe and add ingredients from Inventory in My Recipes, or from the Ingredient "
                         "Catalog in Recipe Lab.\n"
                         "Enter amounts in grams per kilogram or as percentages; percentage mode uses the dry + flavour "
                         "basis.\n"
                         "Use Notes for your strategy, batch outcomes or preset documentation.\n"
                         "Ingredients added in Recipe Lab start at 0."));
    panel->addSection(HelpText::tr("Smart versioning & production safety"),
                      HelpText::tr("My Recipes supports versioning so meaningful recipe changes can be tracked over time.\n"
                         "Production-approved versions are locked; unlock a version only when you need to edit it.\n"
                         "Recipe Lab has no production locking."));
    panel->addSection(HelpText::tr("Hydration & dough behavior"),
                      HelpText::tr("Hydration combines egg liquid (eggs/kg × ml per egg from settings unless overridden), extra "
                         "water, and liquid/flavour rows versus dry solids.\n"
                         "Typical working ranges: boilies 55–65%, wafters about 52–60%, pop-ups about 45–55%.\n"
                         "Eggs and extra water change the dough phase without rewriting the dry percentages."));
    panel->addSection(HelpText::tr("Batch scaling"),
                      HelpText::tr("Scale to any batch size while keeping the base recipe unchanged.\n"
                         "The scale factor updates wet mass, yield and cost.\n"
                         "Lab recipes are not used for batch production until they are saved as My Recipes."));
    panel->addSection(HelpText::tr("Inventory awareness"),
                      HelpText::tr("My Recipes tracks catalog prices, inventory availability, and production readiness.\n"
                         "Warnings appear when inventory data is stale or lines no longer match an inventory item; "
                         "Accept Inventory Changes confirms the current prices.\n"
                         "Recipe Lab can add missing catalog ingredients to the Inventory with zero quantity."));
    panel->addSection(HelpText::tr("Recipe Performance & diagnostics"),
                      HelpText::tr("The headline score is the same Recipe Quality Index value as Insights for this version, "
                         "rounded for display.\n"
                         "Diagnostics and cost drivers show what limits the recipe and what it costs.\n"
                         "Mix Balance charts are structural hints only.\n"
                         "Dry mix nutrition is per kilogram of dry mix; the wet dough, finished bait and moisture lines "
                         "follow the scaled batch."));
    panel->addSection(HelpText::tr("In-tab vs Insights"),
                      HelpText::tr("Edit and scale recipes here with buoyancy, hydration, nutrition, and cost context.\n"
                         "Insights adds the Recipe Quality Index breakdown, shelf life for boilies, limiting amino "
                         "acids, improvement suggestions, optimization profiles and fishing-performance cards.\n"
                         "Shelf-life bands are estimates, not food-safety certification."));
    panel->addSection(HelpText::tr("Production & export"),
                      HelpText::tr("My Recipes mode shows Import Recipe, Export Recipe, Export Production Sheet, and "
                         "production-related workflow actions.\n"
                         "Recipe Lab hides production and import/export actions and keeps Save as My Recipe and Add "
                         "Missing Ingredients to Inventory.\n"
                         "Commit batches from the Batches tab."));
    // Comes last, so the panel opens with its title, introduction and sections in place. It is
    // placed by the help button, whatever widget the owner is.
    panel->showNear(m_infoButton);
}
