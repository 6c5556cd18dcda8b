/*
 * Builds the pane once, in the constructor: a title, an approval row and a scroll area that takes
 * the remaining height and stacks the cards. The constructor ends by calling retranslate(), so
 * first texts and later language changes take the same path. The title and approval row start
 * hidden; afterwards showTitleRow() and hideTitleRow() decide their visibility, while setTitle()
 * changes only the text. Qt's parent chain owns the widgets, and adding one to a layout or scroll
 * area can move it under a new parent.
 */
#include "ui/recipes/cards/RecipesAnalysisPane.h"

#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/theme/UiScale.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"
#include "ui/recipes/cards/RecipeInformationPanel.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/improvements/GuidedImprovementBar.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"
#include "ui/recipes/water/RecipeBatchPanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>

namespace {

// Qt's own ceiling for widget sizes, so using it as a maximum width means no upper limit.
constexpr int kWidgetMax = QWIDGETSIZE_MAX;

} // namespace

RecipesAnalysisPane::RecipesAnalysisPane(double batchScaleFactor, QWidget *parent)
    : QWidget(parent)
{
    const int spacing = UiScale::spacing();

    setObjectName(QStringLiteral("recipesAnalysisPanel"));
    // A lower bound only: with the maximum left open, the pane can widen as far as its container
    // lets it.
    setMinimumWidth(360);
    setMaximumWidth(kWidgetMax);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *paneBox = new QVBoxLayout(this);
    paneBox->setContentsMargins(0, 0, 0, 0);
    paneBox->setSpacing(spacing);
    paneBox->setAlignment(Qt::AlignTop);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    // Created without a parent; it gets one when the title row is added to the pane's layout
    // further down.
    m_analysisTitleLabel = new QLabel;
    m_analysisTitleLabel->setObjectName(QStringLiteral("recipeAnalysisTitleLabel"));
    m_analysisTitleLabel->setProperty("role", QStringLiteral("label"));
    // A recipe name is shown as typed, never read as markup.
    m_analysisTitleLabel->setTextFormat(Qt::PlainText);
    m_analysisTitleLabel->setWordWrap(true);
    QFont titleFont = m_analysisTitleLabel->font();
    // One point above the inherited size, so a 9 pt interface font gives a 10 pt title.
    titleFont.setPointSizeF(titleFont.pointSizeF() + 1.0);
    titleFont.setBold(true);
    m_analysisTitleLabel->setFont(titleFont);
    m_analysisTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Ignored horizontally, so a long recipe name wraps within the pane instead of forcing it
    // wider.
    m_analysisTitleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_analysisTitleLabel->hide();
    // The title ignores its text's width, so it must own the row: beside a stretch it collapses to nothing.
    titleRow->addWidget(m_analysisTitleLabel, 1);

    // The lock is a picture, not an emoji: a stock Linux desktop has no font with U+1F512 and drew a box.
    m_productionApprovedRow = new QWidget;
    // A host widget for icon and badge: hiding it removes both, and their spacing, in one call.
    m_productionApprovedRow->setObjectName(QStringLiteral("productionApprovedRow"));
    auto *approvedBox = new QHBoxLayout(m_productionApprovedRow);
    approvedBox->setContentsMargins(0, 0, 0, 0);
    approvedBox->setSpacing(UiScale::spacing() / 2);
    m_productionApprovedIcon = new QLabel;
    m_productionApprovedIcon->setObjectName(QStringLiteral("productionApprovedIcon"));
    m_productionApprovedBadge = new QLabel;
    m_productionApprovedBadge->setObjectName(QStringLiteral("recipeProductionApprovedBadge"));
    m_productionApprovedBadge->setProperty("role", QStringLiteral("success-badge"));
    approvedBox->addWidget(m_productionApprovedIcon);
    approvedBox->addWidget(m_productionApprovedBadge);
    // Takes up the spare width so that the icon and badge stay together at the left.
    approvedBox->addStretch(1);
    m_productionApprovedRow->hide();

    m_analysisBodyScroll = new QScrollArea(this);
    m_analysisBodyScroll->setObjectName(QStringLiteral("recipesAnalysisBodyScroll"));
    // The body follows the viewport's width. This matters because the horizontal bar is off:
    // content wider than the viewport would be cut with no bar to reach it.
    m_analysisBodyScroll->setWidgetResizable(true);
    m_analysisBodyScroll->setFrameShape(QFrame::NoFrame);
    m_analysisBodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_analysisBodyScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Keeps the scroll area itself out of the focus order; the controls inside it can still take
    // focus.
    m_analysisBodyScroll->setFocusPolicy(Qt::NoFocus);
    m_analysisBodyScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_analysisBody = new QWidget(m_analysisBodyScroll->viewport());
    m_analysisBody->setObjectName(QStringLiteral("recipesAnalysisBody"));
    m_analysisBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_analysisBody->setMinimumHeight(0);
    auto *bodyBox = new QVBoxLayout(m_analysisBody);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    // Cards touch each other below 6 px, whatever the interface scale says.
    bodyBox->setSpacing(qMax(spacing, 6));
    bodyBox->setAlignment(Qt::AlignTop);

    m_diagnosisPanel = new RecipeDiagnosisPanel(m_analysisBody);
    m_diagnosisPanel->setObjectName(QStringLiteral("recipeDiagnosisPanel"));
    m_recipeCharacterCard = new RecipeCharacterSummaryCard(m_analysisBody);
    m_recipeCharacterCard->setObjectName(QStringLiteral("recipesRecipeCharacterSummaryHost"));
    m_hookbaitPerformanceSummary = new HookbaitPerformanceSummaryWidget(m_analysisBody);
    m_hookbaitPerformanceSummary->setObjectName(QStringLiteral("recipesHookbaitPerformanceSummary"));

    m_recipeInfoDiagnosticsHost = new QWidget(m_analysisBody);
    m_recipeInfoDiagnosticsHost->setObjectName(QStringLiteral("recipeInfoDiagnosticsHost"));
    // Maximum makes the size hint the upper limit vertically, so spare body height does not
    // stretch this host.
    m_recipeInfoDiagnosticsHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // A box layout can change direction while keeping its items, which allows the card and the
    // strip to stand stacked or side by side. It starts stacked.
    m_recipeInfoDiagnosticsLayout = new QBoxLayout(QBoxLayout::TopToBottom, m_recipeInfoDiagnosticsHost);
    m_recipeInfoDiagnosticsLayout->setContentsMargins(0, 0, 0, 0);
    m_recipeInfoDiagnosticsLayout->setSpacing(spacing);
    m_recipeInfoDiagnosticsLayout->setAlignment(Qt::AlignTop);

    m_recipeInfoCard = new ScrollableInsightCard(m_recipeInfoDiagnosticsHost);
    m_recipeInfoCard->setCardId(QStringLiteral("recipeInfoCard"));
    m_recipeInfoCard->setObjectName(QStringLiteral("recipeInfoCard"));
    m_recipeInfoCard->setIconName(QStringLiteral(":/icons/kpi_composition.svg"));
    m_recipeInfoCard->scrollArea()->setObjectName(QStringLiteral("recipeInfoCardScrollArea"));
    // The content widget is named only if the card's scroll area already has one.
    if (QWidget *container = m_recipeInfoCard->scrollArea()->widget())
        container->setObjectName(QStringLiteral("recipeInfoCardContent"));
    m_infoPanel = new RecipeInformationPanel(this);
    m_recipeInfoCard->setContentWidget(m_infoPanel);
    // Grows with its rows: the analysis body scrolls, and a second scroll inside it would hide
    // the last rows (coverage, total cost) behind a bar of their own.
    m_recipeInfoCard->setFitToContent(true);

    // The pane is only its first parent: adding the strip to the host's layout below moves it
    // under the host.
    m_diagnosticsStrip = new RecipeDiagnosticsStrip(this);
    // Top alignment lets the card and the strip each keep their own height; side by side, the
    // shorter one is not stretched to match the taller.
    m_recipeInfoDiagnosticsLayout->addWidget(m_recipeInfoCard, 0, Qt::AlignTop);
    m_recipeInfoDiagnosticsLayout->addWidget(m_diagnosticsStrip, 0, Qt::AlignTop);

    m_batchPanel = new RecipeBatchPanel(batchScaleFactor);
    // A shortcut to a widget obtained from the batch panel, so it is not added to the body layout
    // separately.
    m_hydrationControls = m_batchPanel->hydration();
    m_batchPanel->setParent(m_analysisBody);
    m_batchPanel->setObjectName(QStringLiteral("batchScalingPanel"));

    m_findingsHost = new RecipeAnalysisFindingsHost(m_analysisBody);
    m_findingsHost->setObjectName(QStringLiteral("recipeAnalysisFindingsHost"));
    m_guidedImprovementBar = new GuidedImprovementBar(m_analysisBody);

    // The order of these calls is the order of the cards from top to bottom.
    bodyBox->addWidget(m_diagnosisPanel);
    bodyBox->addWidget(m_recipeCharacterCard);
    bodyBox->addWidget(m_hookbaitPerformanceSummary);
    bodyBox->addWidget(m_recipeInfoDiagnosticsHost);
    bodyBox->addWidget(m_batchPanel);
    bodyBox->addWidget(m_findingsHost);
    bodyBox->addWidget(m_guidedImprovementBar);

    // Done after the body has its layout, as QScrollArea needs to size and show its content
    // properly. The scroll area owns the body from here on.
    m_analysisBodyScroll->setWidget(m_analysisBody);
    paneBox->addLayout(titleRow);
    paneBox->addWidget(m_productionApprovedRow);
    // The only stretch factor in the pane's column: the rows above keep their natural height, and
    // hidden ones leave their space to the scroll area.
    paneBox->addWidget(m_analysisBodyScroll, 1);
    // Has to come last, since it dereferences the badge, card, information panel, strip and batch
    // panel created above.
    retranslate();
}

// Can be repeated at any time, as it only sets texts on existing widgets. The title is left alone
// because its text comes from the caller through setTitle().
void RecipesAnalysisPane::retranslate()
{
    setAccessibleName(RecipesAnalysisPane::tr("Recipe analysis"));
    m_productionApprovedBadge->setText(RecipesAnalysisPane::tr("Production Approved"));
    // The tool tip setting is read at this moment, so a change to it reaches the badge with the
    // next call. An empty string removes the tool tip.
    m_productionApprovedBadge->setToolTip(tooltipsEnabled() ? actionTooltipText(ActionTooltipKind::ProductionApproved)
                                                          : QString());

    m_recipeInfoCard->setTitle(RecipesAnalysisPane::tr("Recipe Info"));
    m_recipeInfoCard->setAccessibleName(RecipesAnalysisPane::tr("Recipe information"));
    m_recipeInfoCard->scrollArea()->setAccessibleName(RecipesAnalysisPane::tr("Recipe information content"));
    m_infoPanel->retranslate();

    m_diagnosticsStrip->retranslate();

    m_batchPanel->retranslate();
}

void RecipesAnalysisPane::setTitle(const QString &text)
{
    m_analysisTitleLabel->setText(text);
}

// The title is shown in either case; the flag governs only the approval row. Passing false also
// hides a badge left over from the version shown before.
void RecipesAnalysisPane::showTitleRow(bool productionApproved)
{
    m_analysisTitleLabel->show();
    m_productionApprovedBadge->setText(RecipesAnalysisPane::tr("Production Approved"));
    // The constructor leaves the icon label empty, so the lock is first drawn here and is renewed
    // on each call.
    m_productionApprovedIcon->setPixmap(RecipesTabWidgetParts::lockMark(m_productionApprovedIcon).pixmap(QSize(14, 14)));
    m_productionApprovedRow->setVisible(productionApproved);
}

// Clears the text as well as hiding it, so a later showTitleRow() needs a setTitle() too, or the
// title appears empty.
void RecipesAnalysisPane::hideTitleRow()
{
    m_analysisTitleLabel->clear();
    m_analysisTitleLabel->hide();
    m_productionApprovedRow->hide();
}
