// The card grid of the insights view: built once, filled by the refresh.
#include "ui/insightstab/InsightsTab.h"

#include "analysis/metrics/PropertyMetricSemantics.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/InsightScoreBar.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/common/StyleManager.h"
#include "ui/common/UiScale.h"
#include "ui/diagnosis/RecipeScoreContextWidget.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/MetricEvidenceCompactAffordance.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insightstab/InsightsCardFactory.h"
#include "workbench/insights/InsightsAminoCards.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace InsightsCardFactory;
using namespace ContextualHelp;

namespace {

constexpr int kDnaBarCount = 16;
constexpr int kFunctionalMixRowCount = 32;

/** The hidden metric indicator under a bar; the refresh shows it when it has a status. */
MetricStatusIndicator *makeHiddenIndicator(QWidget *parent)
{
    auto *indicator = new MetricStatusIndicator(parent);
    indicator->setLayoutVariant(0);
    indicator->setDensity(1);
    indicator->setReserveTitleRow(false);
    indicator->setLabelsVisible(false);
    indicator->setWide(true);
    indicator->hide();
    return indicator;
}

/** A wide track indicator sized to its own bar. */
MetricStatusIndicator *makeTrackIndicator(QWidget *parent)
{
    auto *indicator = new MetricStatusIndicator(parent);
    indicator->setLayoutVariant(1);
    indicator->setDensity(0);
    indicator->setReserveTitleRow(false);
    indicator->setLabelsVisible(false);
    const int height = indicator->layoutMetrics().barAreaHeight;
    indicator->setMinimumHeight(height);
    indicator->setMaximumHeight(height);
    indicator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return indicator;
}

InsightScoreBar *makeBar(const QString &title, QWidget *parent, const QString &toolTip = QString())
{
    auto *bar = new InsightScoreBar(title, 0.0, QString(), parent);
    if (!toolTip.isEmpty())
        bar->setToolTip(toolTip);
    return bar;
}

/** The muted suitability caption under a bar; its colour is taken once, at build time. */
QLabel *makeSuitabilityCaption(QWidget *parent, const QString &objectName)
{
    auto *caption = new QLabel(parent);
    caption->setObjectName(objectName);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    caption->setProperty("role", QStringLiteral("muted-caption"));
    QColor colour = StyleManager::textColor();
    colour.setAlphaF(0.78f);
    caption->setStyleSheet(QStringLiteral("font-size:10px; color: %1;").arg(colour.name(QColor::HexArgb)));
    caption->hide();
    return caption;
}

/** The "Why these results?" button inserted before the header's trailing stretch. */
QToolButton *addHeaderHelpButton(const InsightCardParts &card, const QString &accessibleDescription)
{
    auto *button = new QToolButton(card.frame);
    setContextualHelpContent(button, whyTheseResultsTitle(), whyTheseResultsTitle());
    button->setAccessibleDescription(accessibleDescription);
    card.headerLayout->insertWidget(card.headerLayout->count() - 1, button, 0, Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

QProgressBar *makeThinBar(QWidget *parent, int minimumWidth)
{
    auto *bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(9);
    bar->setMaximumHeight(9);
    bar->setMinimumWidth(minimumWidth);
    bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return bar;
}

QWidget *makeHost(QWidget *parent, int spacing = -1)
{
    auto *host = new QWidget(parent);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return host;
}

} // namespace

void InsightsTab::makeTextCard(QWidget *host, const QString &title, const QString &iconPath, QFrame **card,
                               QLabel **body, QPushButton **button, const QString &buttonText)
{
    const InsightCardParts parts = makeInsightCard(host, title, iconPath);
    *card = parts.frame;
    if (!parts.frame || !parts.bodyLayout)
        return;
    *body = makeBodyLabel(QString(), parts.frame);
    parts.bodyLayout->addWidget(*body);
    // A wrapped label in these nested columns is not always given its height for its
    // width; the tab fits it on every resize and after each new text.
    m_wrappedBodies.append(*body);
    (*body)->installEventFilter(this);
    if (!button)
        return;
    *button = makeDetailsButton(parts.frame, buttonText.isEmpty() ? tr("View details...") : buttonText);
    parts.bodyLayout->addWidget(*button, 0, Qt::AlignLeft);
}

void InsightsTab::makeBehaviourChip(QGridLayout *grid, QFrame *card, const QString &title, int row, int column,
                                    int valueIndex, int columnSpan)
{
    static const QString placeholder = QStringLiteral("\u2014");
    auto *chip = new QFrame(card);
    chip->setObjectName(QStringLiteral("behaviourMetricChip"));
    chip->setFrameShape(QFrame::StyledPanel);
    chip->setFrameShadow(QFrame::Plain);
    chip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The name above its value: a long name or value (German compounds) gets the
    // tile's full width and wraps at spaces instead of pushing the value out.
    auto *layout = new QVBoxLayout(chip);
    layout->setContentsMargins(8, 5, 8, 6);
    layout->setSpacing(1);
    auto *name = new QLabel(title, chip);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setWordWrap(true);
    name->setToolTip(title);
    name->setProperty("role", QStringLiteral("metric-name"));
    layout->addWidget(name);
    auto *value = new QLabel(placeholder, chip);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setWordWrap(true);
    value->setProperty("role", QStringLiteral("metric-value"));
    QFont font = value->font();
    font.setWeight(QFont::DemiBold);
    value->setFont(font);
    layout->addWidget(value);
    while (m_grid.behaviourChipValueLabels.size() <= valueIndex)
        m_grid.behaviourChipValueLabels.append(nullptr);
    m_grid.behaviourChipValueLabels[valueIndex] = value;
    m_grid.behaviourChips.append(chip);
    grid->addWidget(chip, row, column, 1, columnSpan);
}

void InsightsTab::buildInsightsGrid()
{
    QWidget *host = m_contentWidget;
    if (!host)
        return;
    // The labels of an earlier grid go with it.
    m_wrappedBodies.clear();
    if (QLayout *old = host->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }
    m_grid = InsightsGridWidgets();

    // Frame: the columns row over the full-width section.
    m_grid.gridRootLayout = new QVBoxLayout(host);
    m_grid.gridRootLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.gridRootLayout->setSpacing(UiScale::sectionSpacing());
    m_grid.columnsRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_grid.columnsRow->setContentsMargins(0, 0, 0, 0);
    m_grid.columnsRow->setSpacing(16);
    m_grid.columnsRow->setAlignment(Qt::AlignTop);
    m_grid.mainColumn = new QWidget(host);
    m_grid.mainColumn->setObjectName(QStringLiteral("insightsMainColumn"));
    auto *mainColumnLayout = new QVBoxLayout(m_grid.mainColumn);
    mainColumnLayout->setContentsMargins(0, 0, 0, 0);
    mainColumnLayout->setSpacing(16);
    mainColumnLayout->setAlignment(Qt::AlignTop);
    m_grid.sidebarColumn = new QWidget(host);
    m_grid.sidebarColumn->setObjectName(QStringLiteral("insightsSidebarColumn"));
    auto *sidebarLayout = new QVBoxLayout(m_grid.sidebarColumn);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(16);
    sidebarLayout->setAlignment(Qt::AlignTop);
    m_grid.columnsRow->addWidget(m_grid.mainColumn, 3);
    m_grid.columnsRow->addWidget(m_grid.sidebarColumn, 1);
    m_grid.gridRootLayout->addLayout(m_grid.columnsRow);
    m_grid.fullWidthSection = new QWidget(host);
    m_grid.fullWidthSection->setObjectName(QStringLiteral("insightsFullWidthSection"));
    m_grid.fullWidthLayout = new QVBoxLayout(m_grid.fullWidthSection);
    m_grid.fullWidthLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.fullWidthLayout->setSpacing(16);
    m_grid.fullWidthLayout->setAlignment(Qt::AlignTop);
    m_grid.gridRootLayout->addWidget(m_grid.fullWidthSection);
    m_grid.gridRootLayout->addStretch(1);

    buildScoreColumnCards(host);
    buildCompositionColumnCards(host);
    buildStructureColumnCards(host);
    buildFullWidthCards(host);
    placeCards(host);

    m_grid.mainColumnsInner = new QWidget(m_grid.mainColumn);
    m_grid.mainColumnsInner->setObjectName(QStringLiteral("insightsMainColumnsInner"));
    m_grid.mainColumnsInner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid.innerColumnsLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_grid.mainColumnsInner);
    m_grid.innerColumnsLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.innerColumnsLayout->setSpacing(16);
    m_grid.innerColumnsLayout->setAlignment(Qt::AlignTop);
    m_grid.innerColumnsLayout->addWidget(m_grid.compositionColumn, 1);
    m_grid.innerColumnsLayout->addWidget(m_grid.structureColumn, 1);
    m_grid.mainColumnsLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    m_grid.mainColumnsLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.mainColumnsLayout->setSpacing(16);
    m_grid.mainColumnsLayout->setAlignment(Qt::AlignTop);
    m_grid.mainColumnsLayout->addWidget(m_grid.scoreColumn, 1);
    m_grid.mainColumnsLayout->addWidget(m_grid.mainColumnsInner, 2);
    mainColumnLayout->addLayout(m_grid.mainColumnsLayout);

    m_grid.sidebarColumn->hide();
    m_grid.sidebarColumn->setMaximumWidth(0);

    connectCardDetails(this, m_grid.shelfLifeDetailsButton, tr("Estimated shelf life"), &m_details.shelfLife, true);
    connectCardDetails(this, m_grid.ingredientContributionDetailsButton, tr("Ingredient Contribution"),
                       &m_details.ingredientContribution, false);
    connectCardDetails(this, m_grid.warningsDetailsButton, tr("Warnings"), &m_details.warnings, false);
    connectCardDetails(this, m_grid.attractionSystemDetailsButton, tr("Attraction System"),
                       &m_details.attractionSystem, false);
    connectCardDetails(this, m_grid.interactionsDetailsButton, tr("Ingredient Interactions"),
                       &m_details.interactions, false);
    connectCardDetails(this, m_grid.nutritionalProfileDetailsButton, tr("Nutritional Profile"),
                       &m_details.nutritionalProfile, false);
    connectCardDetails(this, m_grid.behaviourInsightsDetailsButton, tr("Behaviour Insights"),
                       &m_details.behaviourInsights, false);
    connectCardDetails(this, m_grid.structuralAnalysisDetailsButton, tr("Structural Analysis"),
                       &m_details.structuralAnalysis, false);
    connectCardDetails(this, m_grid.optimizationsDetailsButton, tr("Optimizations"), &m_details.optimizations,
                       false);
    // The other wrapped card texts need the same fitting as the text cards' bodies.
    for (QLabel *label : {m_grid.qualityBandLabel, m_grid.detectedBaitProfileContent, m_grid.limitingFactorsContent,
                          m_grid.whyThisScoreContent, m_grid.functionalSystemsSummary, m_grid.freeAminoBody,
                          m_grid.improvementSuggestionsBody, m_grid.recipeExplanationBody,
                          m_grid.performanceBreakdownBody, m_grid.optimizationRequirementsNote,
                          m_grid.improvementSuggestionsNote}) {
        if (label && label->wordWrap() && !m_wrappedBodies.contains(label)) {
            m_wrappedBodies.append(label);
            label->installEventFilter(this);
        }
    }
    scheduleColumnWidthSync();
}

void InsightsTab::buildScoreColumnCards(QWidget *host)
{
    // Recipe Quality Score
    const InsightCardParts quality = makeInsightCard(host, tr("Recipe Quality Score"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.qualityCard = quality.frame;
    m_grid.qualityCardTitle = quality.titleLabel;
    QVBoxLayout *body = quality.bodyLayout;
    m_grid.qualityScoreLabel = new QLabel(tr("0 / 100"), quality.frame);
    m_grid.qualityScoreLabel->setAlignment(Qt::AlignCenter);
    m_grid.qualityScoreLabel->setFont(scoreFont(m_grid.qualityScoreLabel));
    body->addWidget(m_grid.qualityScoreLabel);
    m_grid.qualityBandLabel = new QLabel(quality.frame);
    m_grid.qualityBandLabel->setAlignment(Qt::AlignCenter);
    // A headline that names a weak binding and structure is longer than the card is wide.
    m_grid.qualityBandLabel->setWordWrap(true);
    m_grid.qualityBandLabel->setStyleSheet(QStringLiteral("font-weight:600;"));
    body->addWidget(m_grid.qualityBandLabel);
    m_grid.qualityIndicator = makeTrackIndicator(quality.frame);
    body->addWidget(m_grid.qualityIndicator);
    m_grid.popupClassLabel = new QLabel(quality.frame);
    m_grid.popupClassLabel->setAlignment(Qt::AlignCenter);
    m_grid.popupClassLabel->setWordWrap(true);
    m_grid.popupClassLabel->hide();
    body->addWidget(m_grid.popupClassLabel);
    m_grid.scoreContextWidget = new RecipeScoreContextWidget(quality.frame);
    body->addWidget(m_grid.scoreContextWidget);
    m_grid.goalResultCaptionLabel = new QLabel(quality.frame);
    setMutedStyle(m_grid.goalResultCaptionLabel, QStringLiteral("font-weight:500; font-size:10px; margin-top:4px;"));
    m_grid.goalResultCaptionLabel->hide();
    body->addWidget(m_grid.goalResultCaptionLabel);
    m_grid.goalResultValueLabel = new QLabel(quality.frame);
    m_grid.goalResultValueLabel->setStyleSheet(QStringLiteral("font-size:12px; font-weight:600;"));
    m_grid.goalResultValueLabel->hide();
    body->addWidget(m_grid.goalResultValueLabel);
    m_grid.goalResultNoteLabel = new QLabel(quality.frame);
    m_grid.goalResultNoteLabel->setWordWrap(true);
    setMutedStyle(m_grid.goalResultNoteLabel, QStringLiteral("font-size:10px;"));
    m_grid.goalResultNoteLabel->hide();
    body->addWidget(m_grid.goalResultNoteLabel);
    m_grid.qualityProgressBar = new QProgressBar(quality.frame);
    m_grid.qualityProgressBar->setRange(0, 100);
    m_grid.qualityProgressBar->setTextVisible(false);
    m_grid.qualityProgressBar->setMinimumHeight(10);
    m_grid.qualityProgressBar->hide();
    body->addWidget(m_grid.qualityProgressBar);
    m_grid.scoreDescriptionLabel = new QLabel(quality.frame);
    m_grid.scoreDescriptionLabel->setWordWrap(true);
    m_grid.scoreDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMutedStyle(m_grid.scoreDescriptionLabel, QStringLiteral("font-size:10px;"));
    body->addWidget(m_grid.scoreDescriptionLabel);
    m_grid.dataConfidenceTitleLabel = new QLabel(tr("Data Confidence"), quality.frame);
    setMutedStyle(m_grid.dataConfidenceTitleLabel, QStringLiteral("font-weight:500; font-size:10px; margin-top:6px;"));
    m_grid.dataConfidenceTitleLabel->setToolTip(
        tr("Recipe-wide catalog coverage and evidence quality. Not fishing success, and not the same as metric "
           "confidence or amino estimate confidence."));
    body->addWidget(m_grid.dataConfidenceTitleLabel);
    m_grid.dataConfidenceIndicator = new MetricStatusIndicator(quality.frame);
    m_grid.dataConfidenceIndicator->setLayoutVariant(0);
    m_grid.dataConfidenceIndicator->setDensity(1);
    m_grid.dataConfidenceIndicator->setReserveTitleRow(false);
    body->addWidget(m_grid.dataConfidenceIndicator);
    m_grid.dataConfidenceValueLabel = new QLabel(quality.frame);
    m_grid.dataConfidenceValueLabel->setStyleSheet(QStringLiteral("font-size:13px; font-weight:bold;"));
    body->addWidget(m_grid.dataConfidenceValueLabel);
    m_grid.dataConfidenceNoteLabel = new QLabel(quality.frame);
    m_grid.dataConfidenceNoteLabel->setWordWrap(true);
    setMutedStyle(m_grid.dataConfidenceNoteLabel, QStringLiteral("font-size:10px;"));
    body->addWidget(m_grid.dataConfidenceNoteLabel);
    m_grid.dataConfidenceDetailsButton = new QPushButton(tr("View details"), quality.frame);
    m_grid.dataConfidenceDetailsButton->setFlat(true);
    m_grid.dataConfidenceDetailsButton->setCursor(Qt::PointingHandCursor);
    body->addWidget(m_grid.dataConfidenceDetailsButton);
    body->addSpacing(6);
    m_grid.optimizeButton = new OptimizationProgressButton(quality.frame);
    m_grid.optimizeButton->setText(tr("Apply Optimization"));
    m_grid.optimizeButton->setProperty("role", QStringLiteral("primary"));
    m_grid.optimizeButton->setMinimumHeight(28);
    QFont optimizeFont = m_grid.optimizeButton->font();
    optimizeFont.setWeight(QFont::DemiBold);
    m_grid.optimizeButton->setFont(optimizeFont);
    body->addWidget(m_grid.optimizeButton);

    // Behaviour Profile (boilies) and Bait Physics (wafters, pop-ups) share one place.
    m_grid.behaviourPhysicsStack = new CurrentPageStackedWidget(host);
    m_grid.behaviourPhysicsStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_grid.behaviourPhysicsStack, &QStackedWidget::currentChanged, m_grid.behaviourPhysicsStack,
            [stack = m_grid.behaviourPhysicsStack] {
                stack->updateGeometry();
                if (QWidget *parent = stack->parentWidget())
                    parent->updateGeometry();
            });
    const InsightCardParts behaviour =
        makeInsightCard(m_grid.behaviourPhysicsStack, tr("Behaviour Profile"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.behaviourProfileCard = behaviour.frame;
    // The stacked layout sizes by the tallest page whenever a page wraps its text; short,
    // unwrapped titles let the stack take the height of the page it shows.
    behaviour.titleLabel->setWordWrap(false);
    behaviour.bodyLayout->setSpacing(7);
    auto *chips = new QGridLayout();
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setHorizontalSpacing(8);
    chips->setVerticalSpacing(8);
    chips->setColumnStretch(0, 1);
    chips->setColumnStretch(1, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Release Speed"), 0, 0, 0, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Leakage Profile"), 0, 1, 1, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Durability"), 1, 0, 2, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Cold Water"), 1, 1, 3, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Summer Stability"), 2, 0, 4, 2);
    behaviour.bodyLayout->addLayout(chips);
    behaviour.bodyLayout->addSpacing(10);
    m_grid.attractionReleaseTitle =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Attraction Release").toHtmlEscaped()), behaviour.frame);
    m_grid.attractionReleaseTitle->setWordWrap(false);
    m_grid.attractionReleaseTitle->setStyleSheet(QStringLiteral("font-size:13px;"));
    behaviour.bodyLayout->addWidget(m_grid.attractionReleaseTitle);
    static const QStringList timeTexts = {tr("0 min"), tr("10 min"), tr("30 min"), tr("1 hour"), tr("3 hours")};
    for (int i = 0; i < timeTexts.size(); ++i) {
        auto *row = new QWidget(behaviour.frame);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(10);
        auto *time = new QLabel(timeTexts.at(i), row);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        time->setFixedWidth(58);
        time->setWordWrap(false);
        time->setProperty("role", QStringLiteral("timeline-time"));
        QProgressBar *bar = makeThinBar(row, 120);
        rowLayout->addWidget(time);
        rowLayout->addWidget(bar, 1);
        m_grid.releaseTimelineLabels.append(time);
        m_grid.releaseTimelineBars.append(bar);
        behaviour.bodyLayout->addWidget(row);
        if (i + 1 < timeTexts.size())
            behaviour.bodyLayout->addSpacing(4);
    }
    m_grid.behaviourPhysicsStack->addWidget(behaviour.frame);

    auto *physics = new QFrame(m_grid.behaviourPhysicsStack);
    physics->setObjectName(QStringLiteral("insightCard"));
    physics->setProperty("card", true);
    auto *physicsLayout = new QVBoxLayout(physics);
    const int margin = UiScale::contentMargin();
    physicsLayout->setContentsMargins(margin, margin, margin, margin);
    physicsLayout->setSpacing(UiScale::spacing());
    physicsLayout->setAlignment(Qt::AlignTop);
    auto *physicsTitle =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Bait Physics (Soak Simulation)").toHtmlEscaped()), physics);
    physicsTitle->setStyleSheet(QStringLiteral("font-size:14px;"));
    physicsTitle->setWordWrap(false);
    physicsTitle->setToolTip(tr("Time in water (preview). Adjust to see buoyancy, density, and balance. Recipe "
                                "Quality and other insight scores are unchanged."));
    physicsLayout->addWidget(physicsTitle);
    m_grid.baitPhysicsCard = physics;
    m_grid.baitPhysicsBody = new QWidget(physics);
    m_grid.baitPhysicsBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *physicsBody = new QVBoxLayout(m_grid.baitPhysicsBody);
    physicsBody->setContentsMargins(0, 0, 0, 0);
    physicsBody->setSpacing(UiScale::spacing());
    physicsBody->setAlignment(Qt::AlignTop);
    auto *sliderRow = new QHBoxLayout();
    sliderRow->setSpacing(UiScale::spacing());
    m_grid.soakHoursSlider = new QSlider(Qt::Horizontal, m_grid.baitPhysicsBody);
    m_grid.soakHoursSlider->setRange(0, 24);
    m_grid.soakHoursSlider->setSingleStep(1);
    m_grid.soakHoursSlider->setPageStep(6);
    m_grid.soakHoursSlider->setFixedWidth(168);
    m_grid.soakHoursLabel = new QLabel(tr("%1 h").arg(0), m_grid.baitPhysicsBody);
    m_grid.soakHoursLabel->setMinimumWidth(40);
    sliderRow->addWidget(m_grid.soakHoursSlider);
    sliderRow->addWidget(m_grid.soakHoursLabel);
    sliderRow->addStretch();
    physicsBody->addLayout(sliderRow);
    physicsBody->addSpacing(6);
    const auto makePhysicsBlock = [this](QLabel **label, const QString &text, QProgressBar **bar,
                                         MetricEvidenceCompactAffordance **evidence) {
        auto *block = new QWidget(m_grid.baitPhysicsBody);
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(UiScale::spacing() / 2);
        *label = new QLabel(text, block);
        *bar = new QProgressBar(block);
        (*bar)->setRange(0, 100);
        (*bar)->setFixedHeight(14);
        (*bar)->setFixedWidth(104);
        (*bar)->setTextVisible(false);
        layout->addWidget(*label);
        layout->addWidget(*bar);
        if (evidence) {
            *evidence = new MetricEvidenceCompactAffordance(block);
            layout->addWidget(*evidence);
        }
        return block;
    };
    physicsBody->addWidget(makePhysicsBlock(&m_grid.liftLabel, tr("Lift: %1").arg(0), &m_grid.liftBar,
                                            &m_grid.liftEvidence));
    physicsBody->addWidget(makePhysicsBlock(&m_grid.densityLabel, tr("Density: %1").arg(0.0, 0, 'f', 2),
                                            &m_grid.densityBar, &m_grid.densityEvidence));
    physicsBody->addWidget(
        makePhysicsBlock(&m_grid.balanceLabel, tr("Balance: %1").arg(0), &m_grid.balanceBar, nullptr));
    physicsLayout->addWidget(m_grid.baitPhysicsBody);
    m_grid.behaviourPhysicsStack->addWidget(physics);
    m_grid.behaviourPhysicsStack->setCurrentIndex(0);

    makeTextCard(host, tr("Finished Bait (Read-Only)"), QStringLiteral(":/icons/kpi_composition.svg"),
                 &m_grid.finishedBaitCard, &m_grid.finishedBaitBody, nullptr, QString());
    makeTextCard(host, tr("Estimated shelf life"), QStringLiteral(":/icons/kpi_balance.svg"), &m_grid.shelfLifeCard,
                 &m_grid.shelfLifeBody, &m_grid.shelfLifeDetailsButton, tr("View shelf-life details..."));
    makeTextCard(host, tr("Cost Drivers"), QStringLiteral(":/icons/kpi_cost.svg"), &m_grid.costDriversCard,
                 &m_grid.costDriversBody, nullptr, QString());

    const InsightCardParts detected =
        makeInsightCard(host, tr("Detected Bait Profile"), QStringLiteral(":/icons/kpi_dna.svg"));
    m_grid.detectedBaitProfileCard = detected.frame;
    detected.bodyLayout->setAlignment(Qt::AlignTop);
    m_grid.detectedBaitProfileContent = makeBodyLabel(QString(), detected.frame);
    m_grid.detectedBaitProfileContent->setObjectName(QStringLiteral("detectedBaitProfileContent"));
    detected.bodyLayout->addWidget(m_grid.detectedBaitProfileContent);
    m_grid.detectedBaitProfileDetailsButton = makeDetailsButton(detected.frame, tr("View details..."));
    detected.bodyLayout->addWidget(m_grid.detectedBaitProfileDetailsButton, 0, Qt::AlignLeft);
    connectCardDetails(this, m_grid.detectedBaitProfileDetailsButton, tr("Detected Bait Profile"),
                       &m_details.detectedBaitProfile, true);
    m_grid.referenceProfilePanelHost = makeHost(detected.frame, 0);
    m_grid.referenceProfilePanelHost->setObjectName(QStringLiteral("referenceProfilePanelHost"));
    detected.bodyLayout->addWidget(m_grid.referenceProfilePanelHost);

    const InsightCardParts limits =
        makeInsightCard(host, tr("What limits this recipe?"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.limitingFactorsCard = limits.frame;
    limits.bodyLayout->setAlignment(Qt::AlignTop);
    limits.titleLabel->setObjectName(QStringLiteral("limitingFactorsTitle"));
    m_grid.limitingFactorsContent = makeBodyLabel(QString(), limits.frame);
    m_grid.limitingFactorsContent->setObjectName(QStringLiteral("limitingFactorsContent"));
    m_grid.limitingFactorsContent->setTextFormat(Qt::RichText);
    limits.bodyLayout->addWidget(m_grid.limitingFactorsContent);

    const InsightCardParts why = makeInsightCard(host, tr("Why this score?"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.whyThisScoreCard = why.frame;
    why.bodyLayout->setAlignment(Qt::AlignTop);
    why.titleLabel->setObjectName(QStringLiteral("whyThisScoreTitle"));
    why.titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_grid.whyThisScoreContent = makeBodyLabel(QString(), why.frame);
    m_grid.whyThisScoreContent->setObjectName(QStringLiteral("whyThisScoreContent"));
    why.bodyLayout->addWidget(m_grid.whyThisScoreContent);
    m_grid.whyThisScoreDetailsButton = makeDetailsButton(why.frame, tr("View details..."));
    why.bodyLayout->addWidget(m_grid.whyThisScoreDetailsButton, 0, Qt::AlignLeft);
    connectCardDetails(this, m_grid.whyThisScoreDetailsButton, tr("Why this score?"), &m_details.whyThisScore, true);
}

void InsightsTab::buildCompositionColumnCards(QWidget *host)
{
    const InsightCardParts composition =
        makeInsightCard(host, tr("Composition"), QStringLiteral(":/icons/kpi_composition.svg"));
    m_grid.compositionCard = composition.frame;
    m_grid.compositionHelpButton = addHeaderHelpButton(
        composition, tr("Explain Binding, Solubility, Digestibility and Fat & Oil using existing analysis ledgers."));
    QWidget *frame = composition.frame;
    QVBoxLayout *body = composition.bodyLayout;
    m_grid.bindingBar = makeBar(
        tr("Binding"), frame,
        tr("Predicted formulation binding / cohesion: the ability of the recipe to form and retain a coherent "
           "matrix during mixing and cooking. Includes binders, structural dry support, and fresh eggs. It is not "
           "finished Hardness and not Matrix Integrity."));
    body->addWidget(m_grid.bindingBar, 0, Qt::AlignLeft);
    m_grid.bindingCaption = makeSuitabilityCaption(frame, QStringLiteral("insightBindingSuitabilityCaption"));
    body->addWidget(m_grid.bindingCaption);
    m_grid.bindingIndicator = makeHiddenIndicator(frame);
    body->addWidget(m_grid.bindingIndicator, 0, Qt::AlignLeft);
    m_grid.bindingEvidence = new MetricEvidenceCompactAffordance(frame);
    body->addWidget(m_grid.bindingEvidence, 0, Qt::AlignLeft);
    m_grid.solubilityBar = makeBar(tr("Solubility"), frame,
                                   tr("Soluble / release potential. Higher values mean greater release potential. "
                                      "Preferred level depends on bait objective — there is no universal optimum "
                                      "for every boilie."));
    body->addWidget(m_grid.solubilityBar, 0, Qt::AlignLeft);
    m_grid.solubilityIndicator = makeHiddenIndicator(frame);
    body->addWidget(m_grid.solubilityIndicator, 0, Qt::AlignLeft);
    m_grid.solubilityEvidence = new MetricEvidenceCompactAffordance(frame);
    body->addWidget(m_grid.solubilityEvidence, 0, Qt::AlignLeft);
    m_grid.buoyancyHost = makeHost(frame);
    m_grid.buoyancyBar = makeBar(tr("Buoyancy"), m_grid.buoyancyHost);
    m_grid.buoyancyEvidence = new MetricEvidenceCompactAffordance(m_grid.buoyancyHost);
    m_grid.buoyancyHost->layout()->addWidget(m_grid.buoyancyBar);
    m_grid.buoyancyHost->layout()->addWidget(m_grid.buoyancyEvidence);
    body->addWidget(m_grid.buoyancyHost, 0, Qt::AlignLeft);
    m_grid.digestibilityHost = makeHost(frame, 2);
    m_grid.digestibilityBar = makeBar(
        tr("Digestibility Index"), m_grid.digestibilityHost,
        tr("Relative digestibility index — not a measured digestion percentage and not a /100 quality grade."));
    m_grid.digestibilityIndicator = makeHiddenIndicator(m_grid.digestibilityHost);
    m_grid.digestibilityEvidence = new MetricEvidenceCompactAffordance(m_grid.digestibilityHost);
    auto *digestibilityLayout = static_cast<QVBoxLayout *>(m_grid.digestibilityHost->layout());
    digestibilityLayout->addWidget(m_grid.digestibilityBar);
    digestibilityLayout->addWidget(m_grid.digestibilityIndicator, 0, Qt::AlignLeft);
    digestibilityLayout->addWidget(m_grid.digestibilityEvidence);
    body->addWidget(m_grid.digestibilityHost, 0, Qt::AlignLeft);
    m_grid.fatOilBar = makeBar(tr("Fat & Oil Load"), frame,
                               PropertyMetricSemantics::metricDescription(PropertyMetric::FatOil,
                                                                          PreferredRangeStatus::Context));
    body->addWidget(m_grid.fatOilBar, 0, Qt::AlignLeft);
    m_grid.fatOilIndicator = makeHiddenIndicator(frame);
    body->addWidget(m_grid.fatOilIndicator, 0, Qt::AlignLeft);
    m_grid.fatOilEvidence = new MetricEvidenceCompactAffordance(frame);
    body->addWidget(m_grid.fatOilEvidence, 0, Qt::AlignLeft);

    const InsightCardParts fishing =
        makeInsightCard(host, tr("Fishing Performance"), QStringLiteral(":/icons/kpi_performance.svg"));
    m_grid.fishingPerformanceCard = fishing.frame;
    fishing.titleLabel->setWordWrap(false);
    fishing.bodyLayout->setSpacing(UiScale::spacing());
    QMargins margins = fishing.bodyLayout->contentsMargins();
    margins.setRight(margins.right() + 6);
    fishing.bodyLayout->setContentsMargins(margins);
    m_grid.carpAttractionHeading =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Carp Attraction Score").toHtmlEscaped()), fishing.frame);
    fishing.bodyLayout->addWidget(m_grid.carpAttractionHeading);
    auto *scoreRow = new QWidget(fishing.frame);
    auto *scoreRowLayout = new QHBoxLayout(scoreRow);
    scoreRowLayout->setContentsMargins(0, 0, 0, 0);
    scoreRowLayout->setSpacing(UiScale::spacing());
    m_grid.carpAttractionScoreLabel = new QLabel(tr("0 / 100"), scoreRow);
    m_grid.carpAttractionScoreLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid.carpAttractionScoreLabel->setFont(scoreFont(m_grid.carpAttractionScoreLabel));
    m_grid.carpAttractionBandLabel = new QLabel(scoreRow);
    m_grid.carpAttractionBandLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid.carpAttractionBandLabel->setStyleSheet(QStringLiteral("font-weight:600;"));
    scoreRowLayout->addWidget(m_grid.carpAttractionScoreLabel);
    scoreRowLayout->addStretch(1);
    scoreRowLayout->addWidget(m_grid.carpAttractionBandLabel);
    fishing.bodyLayout->addWidget(scoreRow);
    fishing.bodyLayout->addSpacing(UiScale::contentMargin());
    m_grid.carpAttractionTrack = makeTrackIndicator(fishing.frame);
    m_grid.carpAttractionTrack->setObjectName(QStringLiteral("carpAttractionTrack"));
    fishing.bodyLayout->addWidget(m_grid.carpAttractionTrack);
    fishing.bodyLayout->addSpacing(UiScale::contentMargin() + UiScale::sectionSpacing());
    const auto addStatusBar = [&fishing](const QString &title) {
        InsightScoreBar *bar = makeBar(title, fishing.frame);
        bar->setStatusIndicatorMode(true);
        fishing.bodyLayout->addWidget(bar, 0, Qt::AlignLeft);
        return bar;
    };
    m_grid.attractionStrengthBar = addStatusBar(tr("Attraction Strength"));
    m_grid.leakageSpeedBar = addStatusBar(tr("Leakage Speed"));
    m_grid.sessionLongevityBar = addStatusBar(tr("Session Longevity"));
    m_grid.coldWaterSuitabilityBar = addStatusBar(tr("Cold Water Suitability"));
    m_grid.nutritionalSignalBar = addStatusBar(tr("Nutritional Signal"));
    m_grid.carpAttractionProgressBar = new QProgressBar(fishing.frame);
    m_grid.carpAttractionProgressBar->setRange(0, 100);
    m_grid.carpAttractionProgressBar->setTextVisible(false);
    m_grid.carpAttractionProgressBar->hide();

    makeTextCard(host, tr("Ingredient Contribution"), QStringLiteral(":/icons/kpi_ingredients.svg"),
                 &m_grid.ingredientContributionCard, &m_grid.ingredientContributionBody,
                 &m_grid.ingredientContributionDetailsButton, tr("View details..."));
    makeTextCard(host, tr("Warnings"), QStringLiteral(":/icons/kpi_warning.svg"), &m_grid.warningsCard,
                 &m_grid.warningsBody, &m_grid.warningsDetailsButton, tr("View details..."));

    const InsightCardParts dna = makeInsightCard(host, tr("Recipe DNA"), QStringLiteral(":/icons/kpi_dna.svg"));
    m_grid.recipeDnaCard = dna.frame;
    dna.titleLabel->setToolTip(
        tr("Recipe DNA shows the composition-family silhouette of the mix. The Binder share is functional-role "
           "composition — it is not the same as the numeric Binding score. Recipe DNA is separate from Recipe "
           "Character (interpreted identity)."));
    m_grid.recipeDnaEmptyLabel = makeBodyLabel(tr("No functional group data available."), dna.frame);
    dna.bodyLayout->addWidget(m_grid.recipeDnaEmptyLabel);
    m_grid.recipeDnaHeadline = makeBodyLabel(QString(), dna.frame);
    m_grid.recipeDnaHeadline->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_grid.recipeDnaHeadline->hide();
    dna.bodyLayout->addWidget(m_grid.recipeDnaHeadline);
    for (int i = 0; i < kDnaBarCount; ++i) {
        InsightScoreBar *bar = makeBar(QString(), dna.frame);
        bar->hide();
        dna.bodyLayout->addWidget(bar);
        m_grid.recipeDnaBars.append(bar);
    }

    m_grid.characterDetailsWidget = new RecipeCharacterDetailsWidget(host);
    m_grid.characterDetailsWidget->setObjectName(QStringLiteral("insightsRecipeCharacterDetailsHost"));
    // The grid shows the summary; the full character opens in its own window.
    m_grid.characterDetailsWidget->setCompact(true);

    makeTextCard(host, tr("Attraction System"), QStringLiteral(":/icons/kpi_synergy.svg"),
                 &m_grid.attractionSystemCard, &m_grid.attractionSystemBody, &m_grid.attractionSystemDetailsButton,
                 tr("View details..."));
    makeTextCard(host, tr("Conflicts"), QStringLiteral(":/icons/kpi_conflict.svg"), &m_grid.conflictsCard,
                 &m_grid.conflictsBody, nullptr, QString());
    makeTextCard(host, tr("Ingredient Interactions"), QStringLiteral(":/icons/kpi_synergy.svg"),
                 &m_grid.interactionsCard, &m_grid.interactionsBody, &m_grid.interactionsDetailsButton,
                 tr("View interaction details..."));
}

void InsightsTab::buildStructureColumnCards(QWidget *host)
{
    const InsightCardParts structure =
        makeInsightCard(host, tr("Structure"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.structureCard = structure.frame;
    m_grid.structureHelpButton = addHeaderHelpButton(
        structure, tr("Explain Hardness, Leakage and Structure using existing analysis ledgers."));
    QWidget *frame = structure.frame;

    const QString hardnessTip =
        tr("Estimates the recipe's potential to produce a firm bait based on structural and heat-setting "
           "properties. Final hardness also depends on processing, drying and storage conditions that are not "
           "fully modeled.");
    m_grid.hardnessHost = makeHost(frame, 2);
    m_grid.hardnessHost->setToolTip(hardnessTip);
    auto *hardnessRow = new QWidget(m_grid.hardnessHost);
    auto *hardnessRowLayout = new QHBoxLayout(hardnessRow);
    hardnessRowLayout->setContentsMargins(0, 0, 0, 0);
    hardnessRowLayout->setSpacing(4);
    m_grid.hardnessBar = makeBar(tr("Hardness"), hardnessRow, hardnessTip);
    auto *hardnessHelp = new ContextHelpButton(hardnessRow);
    hardnessHelp->setTopic(HelpContent::topic(QStringLiteral("hardness")));
    m_grid.hardnessHelpButton = hardnessHelp;
    hardnessRowLayout->addWidget(m_grid.hardnessBar, 1);
    hardnessRowLayout->addWidget(hardnessHelp);
    m_grid.hardnessCaption =
        makeSuitabilityCaption(m_grid.hardnessHost, QStringLiteral("insightHardnessSuitabilityCaption"));
    m_grid.hardnessIndicator = makeHiddenIndicator(m_grid.hardnessHost);
    m_grid.hardnessEvidence = new MetricEvidenceCompactAffordance(m_grid.hardnessHost);
    auto *hardnessLayout = static_cast<QVBoxLayout *>(m_grid.hardnessHost->layout());
    hardnessLayout->addWidget(hardnessRow);
    hardnessLayout->addWidget(m_grid.hardnessCaption);
    hardnessLayout->addWidget(m_grid.hardnessIndicator, 0, Qt::AlignLeft);
    hardnessLayout->addWidget(m_grid.hardnessEvidence);
    structure.bodyLayout->addWidget(m_grid.hardnessHost, 0, Qt::AlignLeft);

    m_grid.matrixOpennessHost = makeHost(frame, 2);
    m_grid.matrixOpennessBar = makeBar(tr("Matrix openness"), m_grid.matrixOpennessHost);
    m_grid.matrixOpennessIndicator = makeHiddenIndicator(m_grid.matrixOpennessHost);
    auto *opennessLayout = static_cast<QVBoxLayout *>(m_grid.matrixOpennessHost->layout());
    opennessLayout->addWidget(m_grid.matrixOpennessBar);
    opennessLayout->addWidget(m_grid.matrixOpennessIndicator, 0, Qt::AlignLeft);
    structure.bodyLayout->addWidget(m_grid.matrixOpennessHost, 0, Qt::AlignLeft);

    m_grid.leakageHost = makeHost(frame, 2);
    m_grid.leakageBar = makeBar(tr("Leakage"), m_grid.leakageHost);
    m_grid.leakageIndicator = makeHiddenIndicator(m_grid.leakageHost);
    m_grid.leakageEvidence = new MetricEvidenceCompactAffordance(m_grid.leakageHost);
    auto *leakageLayout = static_cast<QVBoxLayout *>(m_grid.leakageHost->layout());
    leakageLayout->addWidget(m_grid.leakageBar);
    leakageLayout->addWidget(m_grid.leakageIndicator, 0, Qt::AlignLeft);
    leakageLayout->addWidget(m_grid.leakageEvidence);
    structure.bodyLayout->addWidget(m_grid.leakageHost, 0, Qt::AlignLeft);

    m_grid.stabilityHost = makeHost(frame);
    m_grid.stabilityBar = makeBar(tr("Stability"), m_grid.stabilityHost);
    m_grid.stabilityHost->layout()->addWidget(m_grid.stabilityBar);
    structure.bodyLayout->addWidget(m_grid.stabilityHost, 0, Qt::AlignLeft);

    const InsightCardParts matrix =
        makeInsightCard(host, tr("Matrix Openness Interpretation"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.matrixInterpretationCard = matrix.frame;
    m_grid.matrixInterpretationBody = makeBodyLabel(QString(), matrix.frame);
    matrix.bodyLayout->addWidget(m_grid.matrixInterpretationBody);
    m_grid.matrixInterpretationDetailsButton = makeDetailsButton(matrix.frame, tr("View details..."));
    matrix.bodyLayout->addWidget(m_grid.matrixInterpretationDetailsButton, 0, Qt::AlignLeft);
    connectCardDetails(this, m_grid.matrixInterpretationDetailsButton, tr("Matrix Openness Interpretation"),
                       &m_details.matrixInterpretation, false);
    matrix.frame->hide();

    makeTextCard(host, tr("Nutritional Profile"), QStringLiteral(":/icons/kpi_composition.svg"),
                 &m_grid.nutritionalProfileCard, &m_grid.nutritionalProfileBody,
                 &m_grid.nutritionalProfileDetailsButton, tr("View nutritional details..."));
    makeTextCard(host, tr("Behaviour Insights"), QStringLiteral(":/icons/kpi_function.svg"),
                 &m_grid.behaviourInsightsCard, &m_grid.behaviourInsightsBody, &m_grid.behaviourInsightsDetailsButton,
                 tr("View details..."));
    makeTextCard(host, tr("Structural Analysis"), QStringLiteral(":/icons/kpi_structure.svg"),
                 &m_grid.structuralAnalysisCard, &m_grid.structuralAnalysisBody,
                 &m_grid.structuralAnalysisDetailsButton, tr("View structural details..."));

    const InsightCardParts mix =
        makeInsightCard(host, tr("Functional Mix Structure"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.functionalMixCard = mix.frame;
    mix.bodyLayout->setSpacing(UiScale::spacing());
    for (int i = 0; i < kFunctionalMixRowCount; ++i) {
        auto *row = new QWidget(mix.frame);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(UiScale::spacing());
        auto *name = new QLabel(row);
        name->setMinimumWidth(150);
        name->setWordWrap(false);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setMutedPalette(name);
        QProgressBar *bar = makeThinBar(row, 80);
        auto *value = new QLabel(row);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFixedWidth(52);
        value->setWordWrap(false);
        rowLayout->addWidget(name, 0, Qt::AlignLeft);
        rowLayout->addWidget(bar, 1);
        rowLayout->addWidget(value, 0, Qt::AlignRight);
        row->hide();
        mix.bodyLayout->addWidget(row);
        m_grid.functionalMixRows.append(row);
        m_grid.functionalMixNameLabels.append(name);
        m_grid.functionalMixBars.append(bar);
        m_grid.functionalMixValueLabels.append(value);
    }

    makeTextCard(host, tr("Mix Balance"), QStringLiteral(":/icons/kpi_balance.svg"), &m_grid.mixBalanceCard,
                 &m_grid.mixBalanceBody, nullptr, QString());
    makeTextCard(host, tr("Formulation Balance"), QStringLiteral(":/icons/kpi_formula.svg"),
                 &m_grid.formulationBalanceCard, &m_grid.formulationBalanceBody, nullptr, QString());
    makeTextCard(host, tr("Optimizations"), QStringLiteral(":/icons/kpi_optimize.svg"), &m_grid.optimizationsCard,
                 &m_grid.optimizationsBody, &m_grid.optimizationsDetailsButton, tr("View details..."));

    const InsightCardParts systems =
        makeInsightCard(host, tr("Functional Systems"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.functionalSystemsCard = systems.frame;
    systems.bodyLayout->setAlignment(Qt::AlignTop);
    m_grid.functionalSystemsSummary = makeBodyLabel(QString(), systems.frame);
    m_grid.functionalSystemsSummary->setObjectName(QStringLiteral("functionalSystemsContent"));
    m_grid.functionalSystemsSummary->setProperty("insightsContentAlias", QStringLiteral("functionalSystemsSummary"));
    systems.bodyLayout->addWidget(m_grid.functionalSystemsSummary);
    m_grid.functionalSystemsGrid = new QWidget(systems.frame);
    m_grid.functionalSystemsGrid->setObjectName(QStringLiteral("functionalSystemsSystemsGrid"));
    m_grid.functionalSystemsGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid.functionalSystemsGridLayout = new QGridLayout(m_grid.functionalSystemsGrid);
    m_grid.functionalSystemsGridLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.functionalSystemsGridLayout->setHorizontalSpacing(UiScale::contentMargin());
    m_grid.functionalSystemsGridLayout->setVerticalSpacing(2);
    m_grid.functionalSystemsGrid->hide();
    systems.bodyLayout->addWidget(m_grid.functionalSystemsGrid);
    m_grid.functionalSystemsDetailsButton = new QPushButton(tr("View full analysis"), systems.frame);
    m_grid.functionalSystemsDetailsButton->setObjectName(QStringLiteral("functionalSystemsDetails"));
    m_grid.functionalSystemsDetailsButton->setProperty("role", QStringLiteral("secondary"));
    systems.bodyLayout->addWidget(m_grid.functionalSystemsDetailsButton);
}

void InsightsTab::buildFullWidthCards(QWidget *host)
{
    // A title on one line, for the cards that span the whole width.
    const auto oneLineTitle = [](QLabel *title) {
        title->setWordWrap(false);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    };
    const InsightCardParts requirements =
        makeInsightCard(host, tr("Optimization Requirements"), QStringLiteral(":/icons/kpi_optimize.svg"));
    m_grid.optimizationRequirementsCard = requirements.frame;
    m_grid.optimizationRequirementsBody = makeBodyLabel(QString(), requirements.frame);
    m_grid.optimizationRequirementsNote = makeBodyLabel(QString(), requirements.frame);
    requirements.bodyLayout->addWidget(m_grid.optimizationRequirementsBody);
    requirements.bodyLayout->addWidget(m_grid.optimizationRequirementsNote);

    const InsightCardParts suggested =
        makeInsightCard(host, tr("Suggested improvements"), QStringLiteral(":/icons/kpi_improve.svg"));
    m_grid.suggestedImprovementsCard = suggested.frame;
    m_grid.suggestedImprovementsBody = makeBodyLabel(QString(), suggested.frame);
    suggested.bodyLayout->addWidget(m_grid.suggestedImprovementsBody);

    // Estimated Limiting Amino Acids: summary row, notes, the breakdown behind its toggle.
    const InsightCardParts amino =
        makeInsightCard(host, tr("Estimated Limiting Amino Acids"), QStringLiteral(":/icons/kpi_composition.svg"));
    oneLineTitle(amino.titleLabel);
    m_grid.limitingAminoCard = amino.frame;
    auto *summary = new QWidget(amino.frame);
    auto *summaryLayout = new QHBoxLayout(summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(UiScale::sectionSpacing());
    auto *left = new QVBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(UiScale::spacing());
    auto *right = new QVBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(UiScale::spacing());
    auto *topTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Top limiting amino acids")), summary);
    topTitle->setWordWrap(true);
    auto *qualityTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Estimate quality")), summary);
    qualityTitle->setWordWrap(true);
    m_grid.limitingAminoTopLabel = makeBodyLabel(QString(), summary);
    m_grid.limitingAminoQualityLabel = makeBodyLabel(QString(), summary);
    left->addWidget(topTitle);
    left->addWidget(m_grid.limitingAminoTopLabel);
    left->addStretch();
    right->addWidget(qualityTitle);
    right->addWidget(m_grid.limitingAminoQualityLabel);
    right->addStretch();
    summaryLayout->addLayout(left, 3);
    summaryLayout->addLayout(right, 1);
    amino.bodyLayout->addWidget(summary);
    for (int i = 0; i < 3; ++i) {
        QLabel *note = makeBodyLabel(QString(), amino.frame);
        note->setFont(reducedFont(note, 0.75));
        amino.bodyLayout->addWidget(note);
        m_grid.limitingAminoNotes.append(note);
    }
    m_grid.limitingAminoDetailsToggle = new QToolButton(amino.frame);
    m_grid.limitingAminoDetailsToggle->setCheckable(true);
    m_grid.limitingAminoDetailsToggle->setAutoRaise(true);
    m_grid.limitingAminoDetailsToggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_grid.limitingAminoDetailsToggle->setText(aminoDetailsToggleText(false));
    m_grid.limitingAminoDetailsToggle->hide();
    connect(m_grid.limitingAminoDetailsToggle, &QToolButton::toggled, this, [this](bool checked) {
        m_grid.limitingAminoDetailsToggle->setText(aminoDetailsToggleText(checked));
        m_grid.limitingAminoDetailsExpanded->setVisible(checked);
        m_grid.limitingAminoDetailsCollapsed->setVisible(!checked);
    });
    amino.bodyLayout->addWidget(m_grid.limitingAminoDetailsToggle);
    m_grid.limitingAminoDetailsCollapsed = makeBodyLabel(QString(), amino.frame);
    m_grid.limitingAminoDetailsCollapsed->setFont(reducedFont(m_grid.limitingAminoDetailsCollapsed, 0.75));
    m_grid.limitingAminoDetailsCollapsed->hide();
    amino.bodyLayout->addWidget(m_grid.limitingAminoDetailsCollapsed);
    m_grid.limitingAminoDetailsExpanded = makeBodyLabel(QString(), amino.frame);
    m_grid.limitingAminoDetailsExpanded->setFont(reducedFont(m_grid.limitingAminoDetailsExpanded, 0.75));
    m_grid.limitingAminoDetailsExpanded->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_grid.limitingAminoDetailsExpanded->setMaximumHeight(qMax(180, 2 * UiScale::largeItemHeight()));
    m_grid.limitingAminoDetailsExpanded->hide();
    amino.bodyLayout->addWidget(m_grid.limitingAminoDetailsExpanded);
    // Usable once a refresh has shown an analysis of the selected recipe.
    m_grid.aminoComparisonButton = new QPushButton(tr("Show experimental comparison…"), amino.frame);
    m_grid.aminoComparisonButton->setObjectName(QStringLiteral("aminoGen31ComparisonButton"));
    m_grid.aminoComparisonButton->setFlat(true);
    m_grid.aminoComparisonButton->setCursor(Qt::PointingHandCursor);
    m_grid.aminoComparisonButton->setAccessibleName(tr("Show experimental Relative Amino Balance comparison"));
    m_grid.aminoComparisonButton->setToolTip(
        tr("Open a read-only GEN 3.1 Relative Amino Balance comparison preview. Not used in scores."));
    m_grid.aminoComparisonButton->setEnabled(false);
    amino.bodyLayout->addWidget(m_grid.aminoComparisonButton, 0, Qt::AlignLeft);
    connectAminoComparison();

    const InsightCardParts freeAmino =
        makeInsightCard(host, tr("Free Amino Attraction"), QStringLiteral(":/icons/kpi_composition.svg"));
    oneLineTitle(freeAmino.titleLabel);
    m_grid.freeAminoCard = freeAmino.frame;
    auto *peptides = new QLabel(tr("Peptides & hydrolysates"), freeAmino.frame);
    peptides->setWordWrap(false);
    peptides->setFont(reducedFont(peptides, 0.5));
    freeAmino.bodyLayout->addWidget(peptides);
    m_grid.freeAminoBody = makeBodyLabel(QString(), freeAmino.frame);
    freeAmino.bodyLayout->addWidget(m_grid.freeAminoBody);
    for (int i = 0; i < 2; ++i) {
        QLabel *note = makeBodyLabel(QString(), freeAmino.frame);
        note->setFont(reducedFont(note, 0.5));
        freeAmino.bodyLayout->addWidget(note);
        m_grid.freeAminoNotes.append(note);
    }

    const InsightCardParts improvements =
        makeInsightCard(host, tr("Recipe Improvement Suggestions"), QStringLiteral(":/icons/kpi_improve.svg"));
    oneLineTitle(improvements.titleLabel);
    m_grid.improvementSuggestionsCard = improvements.frame;
    m_grid.improvementSuggestionsBody = makeBodyLabel(QString(), improvements.frame);
    m_grid.improvementSuggestionsNote = makeBodyLabel(
        tr("These suggestions are estimated guidance. Adjust manually and re-check the recipe after changes."),
        improvements.frame);
    m_grid.improvementSuggestionsNote->setFont(reducedFont(m_grid.improvementSuggestionsNote, 0.5));
    improvements.bodyLayout->addWidget(m_grid.improvementSuggestionsBody);
    improvements.bodyLayout->addWidget(m_grid.improvementSuggestionsNote);

    const InsightCardParts explanation =
        makeInsightCard(host, tr("Recipe Explanation"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.recipeExplanationCard = explanation.frame;
    m_grid.recipeExplanationBody = makeBodyLabel(QString(), explanation.frame);
    explanation.bodyLayout->addWidget(m_grid.recipeExplanationBody);
    m_grid.recipeExplanationReportButton = new QPushButton(tr("View full report"), explanation.frame);
    m_grid.recipeExplanationReportButton->setProperty("role", QStringLiteral("secondary"));
    explanation.bodyLayout->addWidget(m_grid.recipeExplanationReportButton, 0, Qt::AlignLeft);

    const InsightCardParts breakdown =
        makeInsightCard(host, tr("Recipe Performance Breakdown"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.performanceBreakdownCard = breakdown.frame;
    m_grid.performanceBreakdownHelpButton = addHeaderHelpButton(
        breakdown, tr("Explain the Recipe Quality score using existing analysis ledgers."));
    m_grid.performanceBreakdownBody = makeBodyLabel(QString(), breakdown.frame);
    breakdown.bodyLayout->addWidget(m_grid.performanceBreakdownBody);
    m_grid.performanceBreakdownButton = new QPushButton(tr("View performance breakdown"), breakdown.frame);
    m_grid.performanceBreakdownButton->setProperty("role", QStringLiteral("secondary"));
    breakdown.bodyLayout->addWidget(m_grid.performanceBreakdownButton, 0, Qt::AlignLeft);
    m_grid.analyzeImpactButton = new QPushButton(tr("Analyze ingredient impact…"), breakdown.frame);
    m_grid.analyzeImpactButton->setProperty("role", QStringLiteral("secondary"));
    breakdown.bodyLayout->addWidget(m_grid.analyzeImpactButton, 0, Qt::AlignLeft);

    // Recipe Coach: focus row, header, up to three opportunity cards, the settled ones below.
    const InsightCardParts coach =
        makeInsightCard(host, QCoreApplication::translate("RecipeCoach", "Recipe Coach"),
                        QStringLiteral(":/icons/kpi_improve.svg"));
    oneLineTitle(coach.titleLabel);
    m_grid.coachCard = coach.frame;
    m_grid.coachCard->setProperty("insightsCardId", QStringLiteral("coachCard"));
    auto *focusRow = new QHBoxLayout();
    focusRow->setContentsMargins(0, 0, 0, 0);
    focusRow->setSpacing(UiScale::spacing());
    focusRow->addWidget(new QLabel(QCoreApplication::translate("RecipeCoach", "Focus:"), coach.frame));
    m_grid.coachFocusCombo = new QComboBox(coach.frame);
    m_grid.coachFocusCombo->setObjectName(QStringLiteral("coachFocusCombo"));
    const char *const goals[] = {QT_TRANSLATE_NOOP("RecipeCoach", "General"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Maximum attraction"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Hard hookbait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Fast leakage"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Balanced food bait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Winter bait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Long-session bait")};
    for (int goal = 0; goal < 7; ++goal)
        m_grid.coachFocusCombo->addItem(QCoreApplication::translate("RecipeCoach", goals[goal]), goal);
    focusRow->addWidget(m_grid.coachFocusCombo);
    focusRow->addStretch(1);
    coach.bodyLayout->addLayout(focusRow);
    m_grid.coachHintLabel = makeBodyLabel(QString(), coach.frame);
    m_grid.coachHintLabel->setObjectName(QStringLiteral("coachHintLabel"));
    coach.bodyLayout->addWidget(m_grid.coachHintLabel);
    m_grid.coachItemsHost = new QWidget(coach.frame);
    m_grid.coachItemsLayout = new QVBoxLayout(m_grid.coachItemsHost);
    m_grid.coachItemsLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.coachItemsLayout->setSpacing(UiScale::spacing());
    coach.bodyLayout->addWidget(m_grid.coachItemsHost);
    m_grid.coachViewAllButton =
        new QPushButton(QCoreApplication::translate("RecipeCoach", "View all recommendations"), coach.frame);
    m_grid.coachViewAllButton->setObjectName(QStringLiteral("coachViewAllButton"));
    m_grid.coachViewAllButton->setProperty("role", QStringLiteral("secondary"));
    m_grid.coachViewAllButton->hide();
    coach.bodyLayout->addWidget(m_grid.coachViewAllButton, 0, Qt::AlignLeft);
    m_grid.coachMoreHost = new QWidget(coach.frame);
    m_grid.coachMoreLayout = new QVBoxLayout(m_grid.coachMoreHost);
    m_grid.coachMoreLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.coachMoreLayout->setSpacing(UiScale::spacing() / 2);
    m_grid.coachMoreHost->hide();
    coach.bodyLayout->addWidget(m_grid.coachMoreHost);

    m_grid.hookbaitSection = new HookbaitAnalysisV2Section(host);
    m_grid.hookbaitSection->setSignalAdvantageEnabled(true);
    m_grid.hookbaitSection->hide();
    m_grid.wafterCandidateSection = new BoilieWafterCandidateSection(host);

    // Filled by the first refresh; until then there is nothing to read in them.
    for (QFrame *card : {m_grid.optimizationRequirementsCard, m_grid.suggestedImprovementsCard,
                         m_grid.limitingAminoCard, m_grid.freeAminoCard,
                         m_grid.improvementSuggestionsCard, m_grid.recipeExplanationCard,
                         m_grid.performanceBreakdownCard, m_grid.coachCard})
        card->hide();
    for (QWidget *card : {static_cast<QWidget *>(m_grid.optimizationRequirementsCard),
                          static_cast<QWidget *>(m_grid.suggestedImprovementsCard),
                          static_cast<QWidget *>(m_grid.limitingAminoCard),
                          static_cast<QWidget *>(m_grid.freeAminoCard),
                          static_cast<QWidget *>(m_grid.improvementSuggestionsCard),
                          static_cast<QWidget *>(m_grid.recipeExplanationCard),
                          static_cast<QWidget *>(m_grid.performanceBreakdownCard),
                          static_cast<QWidget *>(m_grid.coachCard),
                          static_cast<QWidget *>(m_grid.hookbaitSection),
                          static_cast<QWidget *>(m_grid.wafterCandidateSection)})
        m_grid.fullWidthLayout->addWidget(card);
}

void InsightsTab::placeCards(QWidget *host)
{
    m_grid.scoreColumn = makeColumn(host, QStringLiteral("insightsScoreColumn"));
    m_grid.compositionColumn = makeColumn(host, QStringLiteral("insightsCompositionColumn"));
    m_grid.structureColumn = new QWidget(host);
    m_grid.structureColumn->setObjectName(QStringLiteral("insightsStructureColumn"));
    auto *structureLayout = new QVBoxLayout(m_grid.structureColumn);
    structureLayout->setContentsMargins(0, 0, 0, 0);
    structureLayout->setSpacing(UiScale::sectionSpacing());
    structureLayout->setAlignment(Qt::AlignTop);

    // The columns keep their cards at the top as a whole; an alignment per card would make the
    // layout give a card its unwrapped size hint, and wrapped texts would overlap at narrow widths.
    const auto add = [](QWidget *column, QWidget *card, bool = true) {
        if (column && card)
            column->layout()->addWidget(card);
    };
    for (QWidget *card : {static_cast<QWidget *>(m_grid.qualityCard), static_cast<QWidget *>(m_grid.behaviourPhysicsStack),
                          static_cast<QWidget *>(m_grid.finishedBaitCard), static_cast<QWidget *>(m_grid.shelfLifeCard),
                          static_cast<QWidget *>(m_grid.costDriversCard),
                          static_cast<QWidget *>(m_grid.detectedBaitProfileCard),
                          static_cast<QWidget *>(m_grid.limitingFactorsCard),
                          static_cast<QWidget *>(m_grid.whyThisScoreCard)})
        add(m_grid.scoreColumn, card);
    for (QWidget *card : {static_cast<QWidget *>(m_grid.compositionCard),
                          static_cast<QWidget *>(m_grid.fishingPerformanceCard),
                          static_cast<QWidget *>(m_grid.ingredientContributionCard),
                          static_cast<QWidget *>(m_grid.warningsCard), static_cast<QWidget *>(m_grid.recipeDnaCard),
                          static_cast<QWidget *>(m_grid.characterDetailsWidget),
                          static_cast<QWidget *>(m_grid.attractionSystemCard),
                          static_cast<QWidget *>(m_grid.conflictsCard), static_cast<QWidget *>(m_grid.interactionsCard)})
        add(m_grid.compositionColumn, card);
    add(m_grid.structureColumn, m_grid.structureCard, false);
    add(m_grid.structureColumn, m_grid.matrixInterpretationCard, false);
    for (QWidget *card : {static_cast<QWidget *>(m_grid.nutritionalProfileCard),
                          static_cast<QWidget *>(m_grid.behaviourInsightsCard),
                          static_cast<QWidget *>(m_grid.structuralAnalysisCard),
                          static_cast<QWidget *>(m_grid.functionalMixCard), static_cast<QWidget *>(m_grid.mixBalanceCard),
                          static_cast<QWidget *>(m_grid.formulationBalanceCard),
                          static_cast<QWidget *>(m_grid.optimizationsCard),
                          static_cast<QWidget *>(m_grid.functionalSystemsCard)})
        add(m_grid.structureColumn, card);

    // Spare height of a column shorter than its neighbours stays below its last card.
    for (QWidget *column : {m_grid.scoreColumn, m_grid.compositionColumn, m_grid.structureColumn})
        static_cast<QVBoxLayout *>(column->layout())->addStretch(1);

    tagInsightsCard(m_grid.compositionCard, QStringLiteral("compositionCard"));
    tagInsightsCard(m_grid.fishingPerformanceCard, QStringLiteral("fishingPerformanceCard"));
    tagInsightsCard(m_grid.ingredientContributionCard, QStringLiteral("ingredientContributionCard"));
    tagInsightsCard(m_grid.warningsCard, QStringLiteral("warningsCard"));
    tagInsightsCard(m_grid.recipeDnaCard, QStringLiteral("recipeDnaCard"));
    if (m_grid.characterDetailsWidget) {
        const QList<QFrame *> frames = m_grid.characterDetailsWidget->findChildren<QFrame *>(QStringLiteral("insightCard"));
        if (!frames.isEmpty())
            tagInsightsCard(frames.first(), QStringLiteral("recipeCharacterCard"));
    }
    tagInsightsCard(m_grid.nutritionalProfileCard, QStringLiteral("nutritionalProfileCard"));
    tagInsightsCard(m_grid.functionalSystemsCard, QStringLiteral("functionalSystemsCard"));
    tagInsightsCard(m_grid.detectedBaitProfileCard, QStringLiteral("detectedBaitProfileCard"));
    tagInsightsCard(m_grid.limitingFactorsCard, QStringLiteral("limitingFactorsCard"));
    tagInsightsCard(m_grid.whyThisScoreCard, QStringLiteral("whyThisScoreCard"));
    tagInsightsCard(m_grid.limitingAminoCard, QStringLiteral("estimatedLimitingAminoCard"));
}

// ---------------------------------------------------------------------------
// Responsive columns

void InsightsTab::scheduleColumnWidthSync()
{
    if (m_columnSyncPending)
        return;
    m_columnSyncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_columnSyncPending = false;
        updateResponsiveColumns();
    });
}

void InsightsTab::updateResponsiveColumns()
{
    if (!m_grid.columnsRow || !m_grid.mainColumnsLayout || !m_grid.innerColumnsLayout)
        return;
    int widest = qMax(m_scrollArea->width(), width());
    if (m_scrollArea->viewport()->width() > 0)
        widest = qMax(widest, m_scrollArea->viewport()->width());
    widest = qMax(widest, m_contentWidget->width());
    widest = qMax(widest, m_grid.mainColumn->width());
    const InsightsColumnPlan plan = insightsColumnPlan(widest);
    if (!plan.applies)
        return;
    const int columns = plan.columns;

    m_grid.columnsRow->setDirection(QBoxLayout::LeftToRight);
    m_grid.columnsRow->setStretchFactor(m_grid.mainColumn, 1);
    m_grid.columnsRow->setStretchFactor(m_grid.sidebarColumn, 0);
    m_grid.sidebarColumn->hide();
    m_grid.sidebarColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_grid.sidebarColumn->setMinimumWidth(0);
    m_grid.sidebarColumn->setMaximumWidth(0);
    m_grid.mainColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid.mainColumn->setMinimumWidth(0);
    m_grid.mainColumn->setMaximumWidth(QWIDGETSIZE_MAX);

    m_grid.mainColumnsLayout->setDirection(columns == 1 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_grid.innerColumnsLayout->setDirection(columns < 3 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (m_grid.mainColumnsLayout->count() >= 2) {
        m_grid.mainColumnsLayout->setStretch(0, columns == 1 ? 0 : 1);
        m_grid.mainColumnsLayout->setStretch(1, columns == 1 ? 0 : columns == 2 ? 1 : 2);
    }
    if (m_grid.innerColumnsLayout->count() >= 2) {
        m_grid.innerColumnsLayout->setStretch(0, columns == 3 ? 1 : 0);
        m_grid.innerColumnsLayout->setStretch(1, columns == 3 ? 1 : 0);
    }
    for (QWidget *column : {m_grid.scoreColumn, m_grid.compositionColumn, m_grid.structureColumn}) {
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        column->setMinimumWidth(plan.columnMinimumWidth);
        column->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_grid.mainColumnsInner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grid.mainColumnsInner->setMinimumWidth(plan.innerMinimumWidth);
    m_grid.mainColumnsInner->setMaximumWidth(QWIDGETSIZE_MAX);
    if (m_scrollArea->viewport()->width() > 0)
        m_contentWidget->setMinimumWidth(m_scrollArea->viewport()->width());
    m_columnMode = columns;
    m_grid.mainColumn->updateGeometry();
    m_contentWidget->updateGeometry();
}

void InsightsTab::layoutFunctionalSystemsGrid(bool force)
{
    if (!m_grid.functionalSystemsGrid || !m_grid.functionalSystemsGridLayout)
        return;
    QGridLayout *grid = m_grid.functionalSystemsGridLayout;
    const auto clearGrid = [grid] {
        while (QLayoutItem *item = grid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    };
    const int count = int(m_functionalSystemsLabels.size());
    if (count == 0) {
        if (m_grid.functionalSystemsGrid->isVisible())
            m_grid.functionalSystemsGrid->hide();
        m_functionalSystemsGridColumns = 0;
        clearGrid();
        return;
    }
    int width = m_grid.functionalSystemsGrid->width();
    if (width <= 0 && m_grid.functionalSystemsCard)
        width = m_grid.functionalSystemsCard->width();
    const int fit = width > 0 ? qBound(1, width / 220, 3) : 1;
    const int columns = qMin(fit, count);
    if (!force && columns == m_functionalSystemsGridColumns)
        return;
    m_functionalSystemsGridColumns = columns;
    clearGrid();
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, columns > c ? 1 : 0);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto *label = new QLabel(m_functionalSystemsLabels.at(i), m_grid.functionalSystemsGrid);
        label->setWordWrap(true);
        label->setMinimumWidth(0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        grid->addWidget(label, i % rows, i / rows, Qt::AlignLeft | Qt::AlignTop);
    }
    m_grid.functionalSystemsGrid->show();
    m_grid.functionalSystemsGrid->updateGeometry();
}

void InsightsTab::fitWrappedBody(QLabel *label)
{
    if (!label || label->isHidden() || label->width() <= 0 || label->text().isEmpty())
        return;
    const int height = label->heightForWidth(label->width());
    if (height <= 0)
        return;
    if (label->minimumHeight() != height)
        label->setMinimumHeight(height);
    // A height capped earlier at another width must not cut the text now.
    if (label->maximumHeight() != QWIDGETSIZE_MAX && label->maximumHeight() < height)
        label->setMaximumHeight(height);
}

void InsightsTab::fitWrappedBodies()
{
    for (QLabel *label : std::as_const(m_wrappedBodies))
        fitWrappedBody(label);
}

void InsightsTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeProfileSelectors();
    scheduleColumnWidthSync();
    layoutFunctionalSystemsGrid(false);
    QLabel *shelf = m_grid.shelfLifeBody;
    if (shelf && !shelf->isHidden() && shelf->textFormat() == Qt::RichText && shelf->width() > 0) {
        const int height = shelf->heightForWidth(shelf->width());
        if (height > 0 && (height != shelf->minimumHeight() || height != shelf->maximumHeight())) {
            shelf->setMinimumHeight(height);
            shelf->setMaximumHeight(height);
            shelf->updateGeometry();
        }
    }
    adjustWrappedLabelHeight(m_grid.bindingCaption);
    adjustWrappedLabelHeight(m_grid.hardnessCaption);
    adjustWrappedLabelHeight(m_grid.matrixInterpretationBody);
}
