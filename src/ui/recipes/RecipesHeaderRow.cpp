#include "ui/recipes/RecipesHeaderRow.h"

#include "ui/common/StyleManager.h"
#include "ui/common/TabInfoButton.h"
#include "ui/common/UiScale.h"
#include "ui/recipes/RecipesTabWidgetParts.h"
#include "workbench/recipes/RecipeWorkspace.h"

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

QPushButton *makeHeaderToggle(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFixedHeight(24);
    return button;
}

QPushButton *makeSegment(const char *objectName)
{
    QPushButton *button = makeHeaderToggle(objectName);
    button->setProperty("role", QStringLiteral("segment"));
    return button;
}

} // namespace

RecipesHeaderRow::RecipesHeaderRow(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QHBoxLayout(this);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(UiScale::spacing());

    auto *modeSwitch = new QWidget;
    modeSwitch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    modeSwitch->setMaximumHeight(26);
    auto *switchLayout = new QHBoxLayout(modeSwitch);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(0);

    m_myRecipesButton = makeSegment("recipeMyRecipesModeButton");
    m_labButton = makeSegment("recipeLabModeButton");
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_myRecipesButton);
    m_modeGroup->addButton(m_labButton);
    m_myRecipesButton->setChecked(true);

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
    auto *layoutMenu = new QMenu(m_layoutMenuButton);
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
    m_labNotice->setStyleSheet(
        QStringLiteral("QLabel { padding: 2px 6px; border-radius: 3px; border: 1px solid %1; background-color: %2; }")
            .arg(border.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    m_labNotice->hide();

    m_infoButton = new QToolButton;

    headerLayout->addSpacing(8);
    headerLayout->addWidget(modeSwitch);
    headerLayout->addSpacing(8);
    headerLayout->addWidget(m_labNotice, 1);
    headerLayout->addStretch();
    headerLayout->addWidget(m_infoButton);

    connect(m_myRecipesButton, &QPushButton::clicked, this,
            [this] { emit workspaceRequested(RecipeWorkspace::MyRecipes); });
    connect(m_labButton, &QPushButton::clicked, this, [this] { emit workspaceRequested(RecipeWorkspace::RecipeLab); });
    connect(m_resetLayoutAction, &QAction::triggered, this, &RecipesHeaderRow::resetLayoutRequested);
    connect(m_infoButton, &QToolButton::clicked, this, &RecipesHeaderRow::helpRequested);

    retranslate();
}

void RecipesHeaderRow::showWorkspace(RecipeWorkspace workspace)
{
    const bool lab = workspace == RecipeWorkspace::RecipeLab;
    {
        const QSignalBlocker blockMy(m_myRecipesButton);
        const QSignalBlocker blockLab(m_labButton);
        (lab ? m_labButton : m_myRecipesButton)->setChecked(true);
    }
    m_labNotice->setVisible(lab);
}

void RecipesHeaderRow::retranslate()
{
    m_myRecipesButton->setText(QCoreApplication::translate("RecipesTab", "My Recipes"));
    m_myRecipesButton->setToolTip(QCoreApplication::translate("RecipesTab", "Manage saved and versioned recipes used for production."));
    m_myRecipesButton->setAccessibleDescription(m_myRecipesButton->toolTip());
    m_labButton->setText(QCoreApplication::translate("RecipesTab", "Recipe Lab"));
    m_labButton->setToolTip(QCoreApplication::translate("RecipesTab", "Experiment with a temporary formulation before saving it to My Recipes."));
    m_labButton->setAccessibleDescription(m_labButton->toolTip());

    m_navigationToggle->setText(QCoreApplication::translate("RecipesTab", "Navigation"));
    m_navigationToggle->setAccessibleName(QCoreApplication::translate("RecipesTab", "Navigation"));
    m_navigationToggle->setToolTip(QCoreApplication::translate("RecipesTab", "Hide navigation"));
    m_navigationToggle->setAccessibleDescription(QCoreApplication::translate("RecipesTab", "Navigation panel expanded"));
    m_analysisToggle->setText(QCoreApplication::translate("RecipesTab", "Analysis"));
    m_analysisToggle->setAccessibleName(QCoreApplication::translate("RecipesTab", "Analysis"));
    m_analysisToggle->setToolTip(QCoreApplication::translate("RecipesTab", "Hide analysis"));
    m_analysisToggle->setAccessibleDescription(QCoreApplication::translate("RecipesTab", "Analysis panel expanded"));

    m_layoutMenuButton->setText(QCoreApplication::translate("RecipesTab", "Layout"));
    m_layoutMenuButton->setAccessibleName(QCoreApplication::translate("RecipesTab", "Layout"));
    m_layoutMenuButton->setToolTip(QCoreApplication::translate("RecipesTab", "Restore the default Recipes workspace layout"));
    m_resetLayoutAction->setText(QCoreApplication::translate("RecipesTab", "Reset Layout"));
    m_resetLayoutAction->setToolTip(QCoreApplication::translate("RecipesTab", "Restore the default Recipes workspace layout"));

    m_labNotice->setText(
        QCoreApplication::translate("RecipesTab", "Recipe Lab mode: test recipes are design-only and cannot be used for batch production."));
    styleTabInfoButton(m_infoButton, QStringLiteral("recipesInfoButton"), QCoreApplication::translate("RecipesTab", "About Recipes"),
                       QCoreApplication::translate("RecipesTab", "About Recipes"));
    fitButtonWidths();
}

void RecipesHeaderRow::fitButtonWidths()
{
    // Measured in the font the theme gives the button, and in its bold checked form:
    // a checked segment draws its text heavier and must not clip it.
    for (QPushButton *button : {m_myRecipesButton, m_labButton, m_navigationToggle, m_analysisToggle}) {
        button->ensurePolished();
        QFont checkedFont = button->font();
        checkedFont.setWeight(QFont::DemiBold);
        const int advance = qMax(RecipesTabWidgetParts::textAdvance(button, button->text()),
                                 QFontMetrics(checkedFont).horizontalAdvance(button->text()));
        button->setMinimumWidth(advance + RecipesTabWidgetParts::kButtonTextPadding_px);
    }
    m_layoutMenuButton->setMinimumWidth(0);
}
