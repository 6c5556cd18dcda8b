#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "core/DisplayNumber.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/UiScale.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/RecipeBatchPanel.h"
#include "ui/recipes/RecipeInformationPanel.h"
#include "ui/recipes/RecipeDiagnosticsStrip.h"
#include "ui/recipes/RecipeHydrationControls.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>

namespace {

constexpr int kWidgetMax = QWIDGETSIZE_MAX;

const char *const kSelectRecipeForReport = QT_TRANSLATE_NOOP("RecipesTab",
                                                             "Select a recipe with diagnostic detail to open the report.");


} // namespace

void RecipesTab::buildAnalysisPanel()
{
    const int spacing = UiScale::spacing();

    analysisPanel = new QWidget(workspaceSplitter);
    analysisPanel->setObjectName(QStringLiteral("recipesAnalysisPanel"));
    analysisPanel->setMinimumWidth(360);
    analysisPanel->setMaximumWidth(kWidgetMax);
    analysisPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *paneBox = new QVBoxLayout(analysisPanel);
    paneBox->setContentsMargins(0, 0, 0, 0);
    paneBox->setSpacing(spacing);
    paneBox->setAlignment(Qt::AlignTop);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    analysisTitleLabel = new QLabel;
    analysisTitleLabel->setObjectName(QStringLiteral("recipeAnalysisTitleLabel"));
    analysisTitleLabel->setProperty("role", QStringLiteral("label"));
    analysisTitleLabel->setWordWrap(true);
    QFont titleFont = analysisTitleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 1.0);
    titleFont.setBold(true);
    analysisTitleLabel->setFont(titleFont);
    analysisTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    analysisTitleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    analysisTitleLabel->hide();
    // The title ignores its text's width, so it must own the row: beside a stretch it collapses to nothing.
    titleRow->addWidget(analysisTitleLabel, 1);

    // The lock is a picture, not an emoji: a stock Linux desktop has no font with U+1F512 and drew a box.
    productionApprovedRow = new QWidget;
    productionApprovedRow->setObjectName(QStringLiteral("productionApprovedRow"));
    auto *approvedBox = new QHBoxLayout(productionApprovedRow);
    approvedBox->setContentsMargins(0, 0, 0, 0);
    approvedBox->setSpacing(UiScale::spacing() / 2);
    productionApprovedIcon = new QLabel;
    productionApprovedIcon->setObjectName(QStringLiteral("productionApprovedIcon"));
    productionApprovedBadge = new QLabel;
    productionApprovedBadge->setObjectName(QStringLiteral("recipeProductionApprovedBadge"));
    productionApprovedBadge->setProperty("role", QStringLiteral("success-badge"));
    approvedBox->addWidget(productionApprovedIcon);
    approvedBox->addWidget(productionApprovedBadge);
    approvedBox->addStretch(1);
    productionApprovedRow->hide();

    analysisBodyScroll = new QScrollArea(analysisPanel);
    analysisBodyScroll->setObjectName(QStringLiteral("recipesAnalysisBodyScroll"));
    analysisBodyScroll->setWidgetResizable(true);
    analysisBodyScroll->setFrameShape(QFrame::NoFrame);
    analysisBodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    analysisBodyScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    analysisBodyScroll->setFocusPolicy(Qt::NoFocus);
    analysisBodyScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    analysisBody = new QWidget(analysisBodyScroll->viewport());
    analysisBody->setObjectName(QStringLiteral("recipesAnalysisBody"));
    analysisBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    analysisBody->setMinimumHeight(0);
    auto *bodyBox = new QVBoxLayout(analysisBody);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    // Cards touch each other below 6 px, whatever the interface scale says.
    bodyBox->setSpacing(qMax(spacing, 6));
    bodyBox->setAlignment(Qt::AlignTop);

    diagnosisPanel = new RecipeDiagnosisPanel(analysisBody);
    diagnosisPanel->setObjectName(QStringLiteral("recipeDiagnosisPanel"));
    recipeCharacterCard = new RecipeCharacterSummaryCard(analysisBody);
    recipeCharacterCard->setObjectName(QStringLiteral("recipesRecipeCharacterSummaryHost"));
    hookbaitPerformanceSummary = new HookbaitPerformanceSummaryWidget(analysisBody);
    hookbaitPerformanceSummary->setObjectName(QStringLiteral("recipesHookbaitPerformanceSummary"));

    recipeInfoDiagnosticsHost = new QWidget(analysisBody);
    recipeInfoDiagnosticsHost->setObjectName(QStringLiteral("recipeInfoDiagnosticsHost"));
    recipeInfoDiagnosticsHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    recipeInfoDiagnosticsLayout = new QBoxLayout(QBoxLayout::TopToBottom, recipeInfoDiagnosticsHost);
    recipeInfoDiagnosticsLayout->setContentsMargins(0, 0, 0, 0);
    recipeInfoDiagnosticsLayout->setSpacing(spacing);
    recipeInfoDiagnosticsLayout->setAlignment(Qt::AlignTop);

    recipeInfoCard = new ScrollableInsightCard(recipeInfoDiagnosticsHost);
    recipeInfoCard->setCardId(QStringLiteral("recipeInfoCard"));
    recipeInfoCard->setObjectName(QStringLiteral("recipeInfoCard"));
    recipeInfoCard->setIconName(QStringLiteral(":/icons/kpi_composition.svg"));
    recipeInfoCard->scrollArea()->setObjectName(QStringLiteral("recipeInfoCardScrollArea"));
    if (QWidget *container = recipeInfoCard->scrollArea()->widget())
        container->setObjectName(QStringLiteral("recipeInfoCardContent"));
    infoPanel = new RecipeInformationPanel(analysisPanel);
    recipeInfoCard->setContentWidget(infoPanel);
    // Grows with its rows: the analysis body scrolls, and a second scroll inside it would hide
    // the last rows (coverage, total cost) behind a bar of their own.
    recipeInfoCard->setFitToContent(true);

    diagnosticsStrip = new RecipeDiagnosticsStrip(analysisPanel);
    recipeInfoDiagnosticsLayout->addWidget(recipeInfoCard, 0, Qt::AlignTop);
    recipeInfoDiagnosticsLayout->addWidget(diagnosticsStrip, 0, Qt::AlignTop);
    recipeInfoDiagnosticsHost->installEventFilter(this);

    batchPanel = new RecipeBatchPanel(m_workbench->batchScaleFactor());
    hydrationControls = batchPanel->hydration();
    batchPanel->setParent(analysisBody);
    batchPanel->setObjectName(QStringLiteral("batchScalingPanel"));

    findingsHost = new RecipeAnalysisFindingsHost(analysisBody);
    findingsHost->setObjectName(QStringLiteral("recipeAnalysisFindingsHost"));
    guidedImprovementBar = buildGuidedImprovementBar(analysisBody);
    connectGuidedImprovementBar();

    bodyBox->addWidget(diagnosisPanel);
    bodyBox->addWidget(recipeCharacterCard);
    bodyBox->addWidget(hookbaitPerformanceSummary);
    bodyBox->addWidget(recipeInfoDiagnosticsHost);
    bodyBox->addWidget(batchPanel);
    bodyBox->addWidget(findingsHost);
    bodyBox->addWidget(guidedImprovementBar);

    analysisBodyScroll->setWidget(analysisBody);
    analysisScroll = new RecipeAnalysisBodyScroll(analysisBodyScroll, diagnosisPanel, this);
    paneBox->addLayout(titleRow);
    paneBox->addWidget(productionApprovedRow);
    paneBox->addWidget(analysisBodyScroll, 1);

    // Created with the analysis pane, shown at the foot of the picker.
    editor->addAcceptInventoryButton();

    retranslateAnalysisPanel();
    syncDiagnosticsSummary(false, tr(kSelectRecipeForReport));
    // Stacked until the pane is shown and wide enough to put card and strip side by side.
    installRecipeInfoLayout();
    updateRecipeInfoDiagnosticsOrientation();
}

QWidget *RecipesTab::buildGuidedImprovementBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("guidedImprovementBar"));
    auto *box = new QHBoxLayout(bar);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(8);
    guidedImprovementStatusLabel = new QLabel(bar);
    guidedImprovementStatusLabel->setObjectName(QStringLiteral("guidedImprovementStatusLabel"));
    guidedImprovementStatusLabel->setWordWrap(true);
    guidedImprovementKeepButton = new QPushButton(bar);
    guidedImprovementKeepButton->setObjectName(QStringLiteral("guidedImprovementKeepButton"));
    guidedImprovementUndoButton = new QPushButton(bar);
    guidedImprovementUndoButton->setObjectName(QStringLiteral("guidedImprovementUndoButton"));
    box->addWidget(guidedImprovementStatusLabel, 1);
    box->addWidget(guidedImprovementKeepButton);
    box->addWidget(guidedImprovementUndoButton);
    bar->hide();
    return bar;
}

void RecipesTab::syncDiagnosticsSummary(bool available, const QString &reason)
{
    diagnosticsStrip->setReportAvailability(available, reason);
    diagnosisPanel->setHelpRelatedActionAvailability(available, reason);
}

void RecipesTab::retranslateAnalysisPanel()
{
    analysisPanel->setAccessibleName(tr("Recipe analysis"));
    productionApprovedBadge->setText(tr("Production Approved"));
    productionApprovedBadge->setToolTip(tooltipsEnabled() ? actionTooltipText(ActionTooltipKind::ProductionApproved)
                                                          : QString());

    recipeInfoCard->setTitle(tr("Recipe Info"));
    recipeInfoCard->setAccessibleName(tr("Recipe information"));
    recipeInfoCard->scrollArea()->setAccessibleName(tr("Recipe information content"));
    infoPanel->retranslate();

    diagnosticsStrip->retranslate();

    batchPanel->retranslate();

    guidedImprovementKeepButton->setText(tr("Keep Change"));
    guidedImprovementUndoButton->setText(tr("Undo"));
    editor->acceptInventoryButton()->setText(tr("Accept inventory changes"));
}
