// The three columns of the insights grid: the headline score with what it rests on,
// and the composition and structure cards with the measured properties as bars.
#include "ui/insightstab/InsightsTab.h"

#include "analysis/metrics/PropertyMetricSemantics.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/InsightScoreBar.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/UiScale.h"
#include "ui/common/WrappedLabel.h"
#include "ui/diagnosis/RecipeScoreContextWidget.h"
#include "ui/explain/MetricEvidenceCompactAffordance.h"
#include "ui/insightstab/InsightsCardFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace InsightsCardFactory;

namespace {

// Upper limit for ensureRecipeDnaBars: a request for 20 bars ends at 16. Code that fills the bars
// has to stop at the size of the list, not at its own count.
constexpr int kDnaBarCount = 16;
// The same kind of limit for ensureFunctionalMixRows: a request for 40 rows ends at 32, and the
// further groups get no row.
constexpr int kFunctionalMixRowCount = 32;

} // namespace

// Builds one tile and registers its value label under valueIndex, the number by which the label is
// found again. Each tile needs an index of its own, because a repeated one replaces the earlier
// label in the list and leaves that tile with its dash.
void InsightsTab::makeBehaviourChip(QGridLayout *grid, QFrame *card, const QString &title, int row, int column,
                                    int valueIndex, int columnSpan)
{
    // An em dash stands in the tile until a value is set, so a tile without a result does not look
    // like a measured zero.
    static const QString placeholder = QStringLiteral("\u2014");
    auto *chip = new QFrame(card);
    chip->setObjectName(QStringLiteral("behaviourMetricChip"));
    chip->setFrameShape(QFrame::StyledPanel);
    chip->setFrameShadow(QFrame::Plain);
    // Vertically the size hint is a lower bound: the tile may grow when its text wraps but is not
    // squeezed below what the text needs.
    chip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The name above its value: a long name or value (German compounds) gets the
    // tile's full width and wraps at spaces instead of pushing the value out.
    auto *layout = new QVBoxLayout(chip);
    layout->setContentsMargins(8, 5, 8, 6);
    layout->setSpacing(1);
    auto *name = new WrappedLabel(title, chip);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setToolTip(plainToolTip(title));
    name->setProperty("role", QStringLiteral("metric-name"));
    layout->addWidget(name);
    auto *value = new WrappedLabel(placeholder, chip);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setProperty("role", QStringLiteral("metric-value"));
    // The label's own font is copied and its weight alone changed, so family and size keep
    // following the surrounding style.
    QFont font = value->font();
    font.setWeight(QFont::DemiBold);
    value->setFont(font);
    layout->addWidget(value);
    // Fills the list with nulls until the index exists. Index 3 on an empty list appends four
    // nulls, and the last of them is then replaced. Tiles may thus be made in any order, but a
    // skipped index stays null and has to be tested before use.
    while (m_grid.behaviourChipValueLabels.size() <= valueIndex)
        m_grid.behaviourChipValueLabels.append(nullptr);
    m_grid.behaviourChipValueLabels[valueIndex] = value;
    // The tiles are listed in order of creation, the value labels by index. The two lists match as
    // long as tiles are created in ascending index order, as buildScoreColumnCards does.
    m_grid.behaviourChips.append(chip);
    grid->addWidget(chip, row, column, 1, columnSpan);
}

// Creates the widgets of the first column once and keeps their pointers in m_grid, through which
// they are filled later. The texts set here are neutral starting values. Widgets that do not apply
// to every recipe are created as well but start hidden, so later code can show or hide them
// without building anything.
void InsightsTab::buildScoreColumnCards(QWidget *column)
{
    // Recipe Quality Score
    const InsightCardParts quality = makeInsightCard(column, tr("Recipe Quality Score"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.qualityCard = quality.frame;
    m_grid.qualityCardTitle = quality.titleLabel;
    QVBoxLayout *body = quality.bodyLayout;
    // The starting text has the form of a real score, so the label has its usual height before the
    // first result. The font is derived from the label itself, which must therefore exist first.
    m_grid.qualityScoreLabel = new QLabel(tr("0 / 100"), quality.frame);
    m_grid.qualityScoreLabel->setAlignment(Qt::AlignCenter);
    m_grid.qualityScoreLabel->setFont(scoreFont(m_grid.qualityScoreLabel));
    body->addWidget(m_grid.qualityScoreLabel);
    m_grid.qualityBandLabel = new WrappedLabel(quality.frame);
    m_grid.qualityBandLabel->setAlignment(Qt::AlignCenter);
    // A headline that names a weak binding and structure is longer than the card is wide.
    m_grid.qualityBandLabel->setStyleSheet(QStringLiteral("font-weight:600;"));
    body->addWidget(m_grid.qualityBandLabel);
    m_grid.qualityIndicator = makeTrackIndicator(quality.frame);
    body->addWidget(m_grid.qualityIndicator);
    m_grid.popupClassLabel = new WrappedLabel(quality.frame);
    m_grid.popupClassLabel->setAlignment(Qt::AlignCenter);
    // A hidden widget takes no room in a box layout, so the card has no gap here while there is no
    // class to name.
    m_grid.popupClassLabel->hide();
    body->addWidget(m_grid.popupClassLabel);
    m_grid.scoreContextWidget = new RecipeScoreContextWidget(quality.frame);
    body->addWidget(m_grid.scoreContextWidget);
    // Caption, value and note of the goal result are three separate labels that all start hidden.
    // Code that shows the result has to switch each of them, or a caption could stand without its
    // value.
    m_grid.goalResultCaptionLabel = new QLabel(quality.frame);
    setMutedStyle(m_grid.goalResultCaptionLabel, QStringLiteral("font-weight:500; font-size:10px; margin-top:4px;"));
    m_grid.goalResultCaptionLabel->hide();
    body->addWidget(m_grid.goalResultCaptionLabel);
    m_grid.goalResultValueLabel = new QLabel(quality.frame);
    m_grid.goalResultValueLabel->setStyleSheet(QStringLiteral("font-size:12px; font-weight:600;"));
    m_grid.goalResultValueLabel->hide();
    body->addWidget(m_grid.goalResultValueLabel);
    m_grid.goalResultNoteLabel = new WrappedLabel(quality.frame);
    setMutedStyle(m_grid.goalResultNoteLabel, QStringLiteral("font-size:10px;"));
    m_grid.goalResultNoteLabel->hide();
    body->addWidget(m_grid.goalResultNoteLabel);
    // Works on the same 0 to 100 scale as the headline and shows no text of its own. It starts
    // hidden, and its place in the layout takes effect once it is shown.
    m_grid.qualityProgressBar = new QProgressBar(quality.frame);
    m_grid.qualityProgressBar->setRange(0, 100);
    m_grid.qualityProgressBar->setTextVisible(false);
    m_grid.qualityProgressBar->setMinimumHeight(10);
    m_grid.qualityProgressBar->hide();
    body->addWidget(m_grid.qualityProgressBar);
    m_grid.scoreDescriptionLabel = new WrappedLabel(quality.frame);
    m_grid.scoreDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMutedStyle(m_grid.scoreDescriptionLabel, QStringLiteral("font-size:10px;"));
    body->addWidget(m_grid.scoreDescriptionLabel);
    // Data confidence follows the score in the same card but measures something else, namely how
    // well the catalog covers the recipe. The tooltip carries that distinction, so it should be
    // kept when the caption is reworded.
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
    m_grid.dataConfidenceNoteLabel = new WrappedLabel(quality.frame);
    setMutedStyle(m_grid.dataConfidenceNoteLabel, QStringLiteral("font-size:10px;"));
    body->addWidget(m_grid.dataConfidenceNoteLabel);
    m_grid.dataConfidenceDetailsButton = new QPushButton(tr("View details"), quality.frame);
    nameAfterCard(m_grid.dataConfidenceDetailsButton, quality.frame);
    m_grid.dataConfidenceDetailsButton->setFlat(true);
    m_grid.dataConfidenceDetailsButton->setCursor(Qt::PointingHandCursor);
    body->addWidget(m_grid.dataConfidenceDetailsButton);
    body->addSpacing(6);
    // The coach's OpenOptimizerPreview action gives the keyboard focus to this button, so it has
    // to stay focusable for that action to have a visible result.
    m_grid.optimizeButton = new OptimizationProgressButton(quality.frame);
    m_grid.optimizeButton->setText(tr("Apply Optimization"));
    m_grid.optimizeButton->setProperty("role", QStringLiteral("primary"));
    m_grid.optimizeButton->setMinimumHeight(28);
    QFont optimizeFont = m_grid.optimizeButton->font();
    optimizeFont.setWeight(QFont::DemiBold);
    m_grid.optimizeButton->setFont(optimizeFont);
    body->addWidget(m_grid.optimizeButton);

    // Behaviour Profile (boilies) and Bait Physics (wafters, pop-ups) share one place.
    m_grid.behaviourPhysicsStack = new CurrentPageStackedWidget(column);
    m_grid.behaviourPhysicsStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The pages differ in height, so after a switch the stack and its parent must both drop their
    // cached size. Without this the column could keep the height of the previous page. The stack
    // is the connection's context object, so the lambda cannot run after the stack is destroyed.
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
    // Two columns with equal stretch, so the tiles share the width evenly whatever their texts
    // are.
    auto *chips = new QGridLayout();
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setHorizontalSpacing(8);
    chips->setVerticalSpacing(8);
    chips->setColumnStretch(0, 1);
    chips->setColumnStretch(1, 1);
    // The last three numbers are the value index, with the row and column before it and the column
    // span after it. The first four tiles fill two rows as indexes 0 to 3; the fifth has index 4
    // and spans both columns of the third row, so no empty cell is left.
    makeBehaviourChip(chips, behaviour.frame, tr("Release Speed"), 0, 0, 0, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Leakage Profile"), 0, 1, 1, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Durability"), 1, 0, 2, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Cold Water"), 1, 1, 3, 1);
    makeBehaviourChip(chips, behaviour.frame, tr("Summer Stability"), 2, 0, 4, 2);
    behaviour.bodyLayout->addLayout(chips);
    behaviour.bodyLayout->addSpacing(10);
    // The translated text is escaped before it goes between the bold tags, so a translation
    // containing an ampersand or angle bracket is still shown as written.
    m_grid.attractionReleaseTitle =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Attraction Release").toHtmlEscaped()), behaviour.frame);
    m_grid.attractionReleaseTitle->setWordWrap(false);
    m_grid.attractionReleaseTitle->setStyleSheet(QStringLiteral("font-size:13px;"));
    behaviour.bodyLayout->addWidget(m_grid.attractionReleaseTitle);
    // The order here fixes the meaning of the positions in releaseTimelineLabels and
    // releaseTimelineBars: position 0 is 0 min, position 3 is 1 hour and position 4 is 3 hours. A
    // new time has to be matched by the code that fills the bars.
    static const QStringList timeTexts = {tr("0 min"), tr("10 min"), tr("30 min"), tr("1 hour"), tr("3 hours")};
    for (int i = 0; i < timeTexts.size(); ++i) {
        auto *row = new QWidget(behaviour.frame);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(10);
        auto *time = new QLabel(timeTexts.at(i), row);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // One fixed width for the times makes the five bars start at the same x position, and
        // right alignment puts each time next to its bar.
        time->setFixedWidth(58);
        time->setWordWrap(false);
        time->setProperty("role", QStringLiteral("timeline-time"));
        QProgressBar *bar = makeThinBar(row, 120);
        rowLayout->addWidget(time);
        rowLayout->addWidget(bar, 1);
        // Label and bar are appended in the same pass, so one index addresses both.
        m_grid.releaseTimelineLabels.append(time);
        m_grid.releaseTimelineBars.append(bar);
        behaviour.bodyLayout->addWidget(row);
        // The gap goes between rows and not after the last one: five rows get four gaps.
        if (i + 1 < timeTexts.size())
            behaviour.bodyLayout->addSpacing(4);
    }
    // The first widget added to the stack becomes page 0 and is shown at once.
    m_grid.behaviourPhysicsStack->addWidget(behaviour.frame);

    // This page is assembled by hand and not through makeInsightCard, so it sets the insightCard
    // name, the card property and the margins itself. Style rules that select cards by that name
    // or property depend on these lines.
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
    // The controls sit in a widget of their own below the title, so they can be hidden or disabled
    // together while the title stays. The Maximum policy keeps them at their natural height when
    // the page is taller.
    m_grid.baitPhysicsBody = new QWidget(physics);
    m_grid.baitPhysicsBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *physicsBody = new QVBoxLayout(m_grid.baitPhysicsBody);
    physicsBody->setContentsMargins(0, 0, 0, 0);
    physicsBody->setSpacing(UiScale::spacing());
    physicsBody->setAlignment(Qt::AlignTop);
    auto *sliderRow = new QHBoxLayout();
    sliderRow->setSpacing(UiScale::spacing());
    m_grid.soakHoursSlider = new QSlider(Qt::Horizontal, m_grid.baitPhysicsBody);
    // Whole hours from 0 to 24. A page step of 6 crosses the range in four steps. The slider
    // starts at its minimum, 0, which agrees with the "0 h" written into the label below; no
    // signal is needed to bring the two into line.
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
    // Makes a label over a bar, with an evidence line if asked for, and writes the new widgets
    // through the given addresses into m_grid. The block itself is returned and must be added to a
    // layout by the caller. A null evidence address means that no such line is made.
    const auto makePhysicsBlock = [this](QLabel **label, const QString &text, QProgressBar **bar,
                                         MetricEvidenceCompactAffordance **evidence) {
        auto *block = new QWidget(m_grid.baitPhysicsBody);
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        // Integer division: a spacing of 8 gives 4 and one of 7 gives 3. Label and bar thus stand
        // closer together than two neighbouring blocks do.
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
    // The format arguments ask for two decimals, so the starting text reads "Density: 0.00", while
    // lift and balance start as whole numbers.
    physicsBody->addWidget(makePhysicsBlock(&m_grid.densityLabel, tr("Density: %1").arg(0.0, 0, 'f', 2),
                                            &m_grid.densityBar, &m_grid.densityEvidence));
    // Balance passes nullptr for the evidence, so unlike lift and density it has no such widget in
    // its block.
    physicsBody->addWidget(
        makePhysicsBlock(&m_grid.balanceLabel, tr("Balance: %1").arg(0), &m_grid.balanceBar, nullptr));
    physicsLayout->addWidget(m_grid.baitPhysicsBody);
    m_grid.behaviourPhysicsStack->addWidget(physics);
    // Names the starting page outright, so the behaviour profile is the one shown until the bait
    // type calls for the other page.
    m_grid.behaviourPhysicsStack->setCurrentIndex(0);

    // For a card without a details button the button address is null and its caption empty. The
    // shelf-life card below shows the other form, with both given.
    makeTextCard(column, tr("Finished Bait (Read-Only)"), QStringLiteral(":/icons/kpi_composition.svg"),
                 &m_grid.finishedBaitCard, &m_grid.finishedBaitBody, nullptr, QString());
    makeTextCard(column, tr("Estimated shelf life"), QStringLiteral(":/icons/kpi_balance.svg"), &m_grid.shelfLifeCard,
                 &m_grid.shelfLifeBody, &m_grid.shelfLifeDetailsButton, tr("View shelf-life details..."));
    makeTextCard(column, tr("Cost Drivers"), QStringLiteral(":/icons/kpi_cost.svg"), &m_grid.costDriversCard,
                 &m_grid.costDriversBody, nullptr, QString());

    // Assembled step by step and not with makeTextCard, because a host for another panel has to
    // follow the details button inside the same card.
    const InsightCardParts detected =
        makeInsightCard(column, tr("Detected Bait Profile"), QStringLiteral(":/icons/kpi_dna.svg"));
    m_grid.detectedBaitProfileCard = detected.frame;
    detected.bodyLayout->setAlignment(Qt::AlignTop);
    m_grid.detectedBaitProfileContent = makeBodyLabel(QString(), detected.frame);
    m_grid.detectedBaitProfileContent->setObjectName(QStringLiteral("detectedBaitProfileContent"));
    detected.bodyLayout->addWidget(m_grid.detectedBaitProfileContent);
    m_grid.detectedBaitProfileDetailsButton = makeDetailsButton(detected.frame, tr("View details..."));
    detected.bodyLayout->addWidget(m_grid.detectedBaitProfileDetailsButton, 0, Qt::AlignLeft);
    // The address of the m_details member is passed, not its present value, which is still
    // unfilled while the cards are being built. The member has to stay at that address for as long
    // as the button can be pressed.
    connectCardDetails(this, m_grid.detectedBaitProfileDetailsButton, tr("Detected Bait Profile"),
                       &m_details.detectedBaitProfile, true);
    // An empty container that marks the place of the reference panel below the button. This method
    // puts nothing into it, so a panel added later appears here without disturbing the card's
    // order.
    m_grid.referenceProfilePanelHost = makeHost(detected.frame, 0);
    m_grid.referenceProfilePanelHost->setObjectName(QStringLiteral("referenceProfilePanelHost"));
    detected.bodyLayout->addWidget(m_grid.referenceProfilePanelHost);

    // Has no details button, so whatever is to be said about the limits must fit into this one
    // label.
    const InsightCardParts limits =
        makeInsightCard(column, tr("What limits this recipe?"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.limitingFactorsCard = limits.frame;
    limits.bodyLayout->setAlignment(Qt::AlignTop);
    limits.titleLabel->setObjectName(QStringLiteral("limitingFactorsTitle"));
    m_grid.limitingFactorsContent = makeBodyLabel(QString(), limits.frame);
    m_grid.limitingFactorsContent->setObjectName(QStringLiteral("limitingFactorsContent"));
    // The format is set to rich text and not left to automatic detection, so any text given to
    // this label is parsed as markup. Names put into it have to be escaped first.
    m_grid.limitingFactorsContent->setTextFormat(Qt::RichText);
    limits.bodyLayout->addWidget(m_grid.limitingFactorsContent);

    const InsightCardParts why = makeInsightCard(column, tr("Why this score?"), QStringLiteral(":/icons/kpi_quality.svg"));
    m_grid.whyThisScoreCard = why.frame;
    why.bodyLayout->setAlignment(Qt::AlignTop);
    why.titleLabel->setObjectName(QStringLiteral("whyThisScoreTitle"));
    // The title is pinned to the top left, so it keeps its place when it wraps over several lines.
    why.titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_grid.whyThisScoreContent = makeBodyLabel(QString(), why.frame);
    m_grid.whyThisScoreContent->setObjectName(QStringLiteral("whyThisScoreContent"));
    why.bodyLayout->addWidget(m_grid.whyThisScoreContent);
    m_grid.whyThisScoreDetailsButton = makeDetailsButton(why.frame, tr("View details..."));
    why.bodyLayout->addWidget(m_grid.whyThisScoreDetailsButton, 0, Qt::AlignLeft);
    connectCardDetails(this, m_grid.whyThisScoreDetailsButton, tr("Why this score?"), &m_details.whyThisScore, true);
}

// Builds the second column: the composition bars first, then fishing performance, the text cards,
// the DNA card and the character summary. Bars are parented either to the card or to a small host,
// and that choice decides what can be hidden in one step. Must run before ensureRecipeDnaBars,
// which needs the DNA card and its layout.
void InsightsTab::buildCompositionColumnCards(QWidget *column)
{
    const InsightCardParts composition =
        makeInsightCard(column, tr("Composition"), QStringLiteral(":/icons/kpi_composition.svg"));
    m_grid.compositionCard = composition.frame;
    m_grid.compositionHelpButton = addHeaderHelpButton(
        composition, tr("Explain Binding, Solubility, Digestibility and Fat & Oil using existing analysis ledgers."));
    QWidget *frame = composition.frame;
    QVBoxLayout *body = composition.bodyLayout;
    // A metric's widgets go into the card in reading order: the bar, a caption where there is one,
    // the indicator, then the evidence. For binding and solubility they sit directly in the card,
    // so each has to be shown or hidden separately.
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
    // No caption is made for solubility, because its tooltip ties the preferred level to the bait
    // objective and rules out one optimum for every boilie.
    m_grid.solubilityBar = makeBar(tr("Solubility"), frame,
                                   tr("Soluble / release potential. Higher values mean greater release potential. "
                                      "Preferred level depends on bait objective — there is no universal optimum "
                                      "for every boilie."));
    body->addWidget(m_grid.solubilityBar, 0, Qt::AlignLeft);
    m_grid.solubilityIndicator = makeHiddenIndicator(frame);
    body->addWidget(m_grid.solubilityIndicator, 0, Qt::AlignLeft);
    m_grid.solubilityEvidence = new MetricEvidenceCompactAffordance(frame);
    body->addWidget(m_grid.solubilityEvidence, 0, Qt::AlignLeft);
    // Bar and evidence share a host here, so hiding buoyancyHost removes the whole metric,
    // including its spacing, from the card.
    m_grid.buoyancyHost = makeHost(frame);
    m_grid.buoyancyBar = makeBar(tr("Buoyancy"), m_grid.buoyancyHost);
    m_grid.buoyancyEvidence = new MetricEvidenceCompactAffordance(m_grid.buoyancyHost);
    m_grid.buoyancyHost->layout()->addWidget(m_grid.buoyancyBar);
    m_grid.buoyancyHost->layout()->addWidget(m_grid.buoyancyEvidence);
    body->addWidget(m_grid.buoyancyHost, 0, Qt::AlignLeft);
    m_grid.digestibilityHost = makeHost(frame, 2);
    // The tooltip calls this a relative index and rejects both a percentage and a grade. Texts
    // added elsewhere for this bar should not present its number as either of those.
    m_grid.digestibilityBar = makeBar(
        tr("Digestibility Index"), m_grid.digestibilityHost,
        tr("Relative digestibility index — not a measured digestion percentage and not a /100 quality grade."));
    m_grid.digestibilityIndicator = makeHiddenIndicator(m_grid.digestibilityHost);
    m_grid.digestibilityEvidence = new MetricEvidenceCompactAffordance(m_grid.digestibilityHost);
    // QWidget::layout() returns the base QLayout, whose addWidget takes no alignment, and the
    // indicator needs one. The static cast is valid as long as makeHost installs a vertical box
    // layout; with another layout type it would be undefined behaviour. The buoyancy host above
    // manages without the cast, since it passes no alignment.
    auto *digestibilityLayout = static_cast<QVBoxLayout *>(m_grid.digestibilityHost->layout());
    digestibilityLayout->addWidget(m_grid.digestibilityBar);
    digestibilityLayout->addWidget(m_grid.digestibilityIndicator, 0, Qt::AlignLeft);
    digestibilityLayout->addWidget(m_grid.digestibilityEvidence);
    body->addWidget(m_grid.digestibilityHost, 0, Qt::AlignLeft);
    // This description comes from the shared metric semantics and not from a text in this method.
    // It is requested for the Context status, so the tooltip describes the load without judging it
    // against a preferred range.
    m_grid.fatOilBar = makeBar(tr("Fat & Oil Load"), frame,
                               PropertyMetricSemantics::metricDescription(PropertyMetric::FatOil,
                                                                          PreferredRangeStatus::Context));
    body->addWidget(m_grid.fatOilBar, 0, Qt::AlignLeft);
    m_grid.fatOilIndicator = makeHiddenIndicator(frame);
    body->addWidget(m_grid.fatOilIndicator, 0, Qt::AlignLeft);
    m_grid.fatOilEvidence = new MetricEvidenceCompactAffordance(frame);
    body->addWidget(m_grid.fatOilEvidence, 0, Qt::AlignLeft);

    const InsightCardParts fishing =
        makeInsightCard(column, tr("Fishing Performance"), QStringLiteral(":/icons/kpi_performance.svg"));
    m_grid.fishingPerformanceCard = fishing.frame;
    fishing.titleLabel->setWordWrap(false);
    fishing.bodyLayout->setSpacing(UiScale::spacing());
    // Reads the margins, widens the right one by 6 and writes them back, so the other three keep
    // the values the card was made with. Setting four numbers here would cut the card loose from
    // the common margins.
    QMargins margins = fishing.bodyLayout->contentsMargins();
    margins.setRight(margins.right() + 6);
    fishing.bodyLayout->setContentsMargins(margins);
    m_grid.carpAttractionHeading =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Carp Attraction Score").toHtmlEscaped()), fishing.frame);
    fishing.bodyLayout->addWidget(m_grid.carpAttractionHeading);
    // Score and band share one row. The stretch between them pushes the score to the left edge and
    // the band to the right, however long the band's text is.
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
    // The gap before the bars is the content margin plus the section spacing, both taken from
    // UiScale, so it changes together with the rest of the card.
    fishing.bodyLayout->addSpacing(UiScale::contentMargin() + UiScale::sectionSpacing());
    // Makes a bar in status mode, adds it to the card and returns it so that the caller can store
    // the pointer. The order of the five calls is therefore the order on screen. The card parts
    // are captured by reference, which holds because the lambda is used within this method alone.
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

    // The address arguments receive the card, its body label and its button, so m_grid is filled
    // by the call itself and there is no result to assign.
    makeTextCard(column, tr("Ingredient Contribution"), QStringLiteral(":/icons/kpi_ingredients.svg"),
                 &m_grid.ingredientContributionCard, &m_grid.ingredientContributionBody,
                 &m_grid.ingredientContributionDetailsButton, tr("View details..."));
    makeTextCard(column, tr("Warnings"), QStringLiteral(":/icons/kpi_warning.svg"), &m_grid.warningsCard,
                 &m_grid.warningsBody, &m_grid.warningsDetailsButton, tr("View details..."));

    const InsightCardParts dna = makeInsightCard(column, tr("Recipe DNA"), QStringLiteral(":/icons/kpi_dna.svg"));
    m_grid.recipeDnaCard = dna.frame;
    // The tooltip separates three things that are easily confused: the Binder share in this card,
    // the numeric Binding score, and Recipe Character. It needs another look whenever one of those
    // is renamed.
    dna.titleLabel->setToolTip(
        tr("Recipe DNA shows the composition-family silhouette of the mix. The Binder share is functional-role "
           "composition — it is not the same as the numeric Binding score. Recipe DNA is separate from Recipe "
           "Character (interpreted identity)."));
    // The card starts in its empty state, with this label visible and the headline hidden. Code
    // that fills the card must switch both, or the note about absent data would stand above real
    // bars.
    m_grid.recipeDnaEmptyLabel = makeBodyLabel(tr("No functional group data available."), dna.frame);
    dna.bodyLayout->addWidget(m_grid.recipeDnaEmptyLabel);
    m_grid.recipeDnaHeadline = makeBodyLabel(QString(), dna.frame);
    m_grid.recipeDnaHeadline->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_grid.recipeDnaHeadline->hide();
    dna.bodyLayout->addWidget(m_grid.recipeDnaHeadline);
    // The share bars follow the headline, made as the refreshes need them.
    m_grid.recipeDnaLayout = dna.bodyLayout;

    // Created as a child of the column and not inside a card. This method does not place it in a
    // layout, so its position has to be decided where the column is arranged.
    m_grid.characterDetailsWidget = new RecipeCharacterDetailsWidget(column);
    m_grid.characterDetailsWidget->setObjectName(QStringLiteral("insightsRecipeCharacterDetailsHost"));
    // The grid shows the summary; the full character opens in its own window.
    m_grid.characterDetailsWidget->setCompact(true);

    makeTextCard(column, tr("Attraction System"), QStringLiteral(":/icons/kpi_synergy.svg"),
                 &m_grid.attractionSystemCard, &m_grid.attractionSystemBody, &m_grid.attractionSystemDetailsButton,
                 tr("View details..."));
    // Conflicts are given without a details button, while the interactions card after it has one,
    // so longer explanations can go behind that button.
    makeTextCard(column, tr("Conflicts"), QStringLiteral(":/icons/kpi_conflict.svg"), &m_grid.conflictsCard,
                 &m_grid.conflictsBody, nullptr, QString());
    makeTextCard(column, tr("Ingredient Interactions"), QStringLiteral(":/icons/kpi_synergy.svg"),
                 &m_grid.interactionsCard, &m_grid.interactionsBody, &m_grid.interactionsDetailsButton,
                 tr("View interaction details..."));
}

// Builds the third column. The structure metrics each get a host, so one can be hidden without
// touching the others. Must run before ensureFunctionalMixRows, which needs functionalMixCard and
// functionalMixLayout.
void InsightsTab::buildStructureColumnCards(QWidget *column)
{
    const InsightCardParts structure =
        makeInsightCard(column, tr("Structure"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.structureCard = structure.frame;
    m_grid.structureHelpButton = addHeaderHelpButton(
        structure, tr("Explain Hardness, Leakage and Structure using existing analysis ledgers."));
    QWidget *frame = structure.frame;

    // Kept in a variable because it is used twice, on the host and on the bar. The explanation
    // thus appears over the caption area as well as over the bar, and the two cannot drift apart.
    const QString hardnessTip =
        tr("Estimates the recipe's potential to produce a firm bait based on structural and heat-setting "
           "properties. Final hardness also depends on processing, drying and storage conditions that are not "
           "fully modeled.");
    m_grid.hardnessHost = makeHost(frame, 2);
    m_grid.hardnessHost->setToolTip(hardnessTip);
    // Bar and help button need a row of their own, since the host stacks its children vertically.
    // Caption, indicator and evidence then follow below the row.
    auto *hardnessRow = new QWidget(m_grid.hardnessHost);
    auto *hardnessRowLayout = new QHBoxLayout(hardnessRow);
    hardnessRowLayout->setContentsMargins(0, 0, 0, 0);
    hardnessRowLayout->setSpacing(4);
    m_grid.hardnessBar = makeBar(tr("Hardness"), hardnessRow, hardnessTip);
    auto *hardnessHelp = new ContextHelpButton(hardnessRow);
    // The topic is looked up by this key, so the string has to match the key under which the help
    // content is registered.
    hardnessHelp->setTopic(HelpContent::topic(QStringLiteral("hardness")));
    m_grid.hardnessHelpButton = hardnessHelp;
    // The stretch of 1 gives spare width to the bar, and the help button stays at its own size
    // beside it.
    hardnessRowLayout->addWidget(m_grid.hardnessBar, 1);
    hardnessRowLayout->addWidget(hardnessHelp);
    m_grid.hardnessCaption =
        makeSuitabilityCaption(m_grid.hardnessHost, QStringLiteral("insightHardnessSuitabilityCaption"));
    m_grid.hardnessIndicator = makeHiddenIndicator(m_grid.hardnessHost);
    m_grid.hardnessEvidence = new MetricEvidenceCompactAffordance(m_grid.hardnessHost);
    // The same cast as for digestibility: the indicator is added with an alignment, which the base
    // layout class does not offer, so the host must have a vertical box layout.
    auto *hardnessLayout = static_cast<QVBoxLayout *>(m_grid.hardnessHost->layout());
    hardnessLayout->addWidget(hardnessRow);
    hardnessLayout->addWidget(m_grid.hardnessCaption);
    hardnessLayout->addWidget(m_grid.hardnessIndicator, 0, Qt::AlignLeft);
    hardnessLayout->addWidget(m_grid.hardnessEvidence);
    // Left alignment keeps the host at its preferred width; without it the layout would stretch
    // the host across the card.
    structure.bodyLayout->addWidget(m_grid.hardnessHost, 0, Qt::AlignLeft);

    // Openness has a bar and an indicator but no evidence line, so code that goes through the
    // structure metrics cannot expect an evidence widget for this one.
    m_grid.matrixOpennessHost = makeHost(frame, 2);
    m_grid.matrixOpennessBar = makeBar(tr("Matrix openness"), m_grid.matrixOpennessHost);
    m_grid.matrixOpennessIndicator = makeHiddenIndicator(m_grid.matrixOpennessHost);
    auto *opennessLayout = static_cast<QVBoxLayout *>(m_grid.matrixOpennessHost->layout());
    opennessLayout->addWidget(m_grid.matrixOpennessBar);
    opennessLayout->addWidget(m_grid.matrixOpennessIndicator, 0, Qt::AlignLeft);
    structure.bodyLayout->addWidget(m_grid.matrixOpennessHost, 0, Qt::AlignLeft);

    // Leakage has the full set of bar, indicator and evidence, all inside leakageHost, so hiding
    // the host hides the three together.
    m_grid.leakageHost = makeHost(frame, 2);
    m_grid.leakageBar = makeBar(tr("Leakage"), m_grid.leakageHost);
    m_grid.leakageIndicator = makeHiddenIndicator(m_grid.leakageHost);
    m_grid.leakageEvidence = new MetricEvidenceCompactAffordance(m_grid.leakageHost);
    auto *leakageLayout = static_cast<QVBoxLayout *>(m_grid.leakageHost->layout());
    leakageLayout->addWidget(m_grid.leakageBar);
    leakageLayout->addWidget(m_grid.leakageIndicator, 0, Qt::AlignLeft);
    leakageLayout->addWidget(m_grid.leakageEvidence);
    structure.bodyLayout->addWidget(m_grid.leakageHost, 0, Qt::AlignLeft);

    // Stability has nothing but its bar. The host is there all the same, so the metric can be
    // shown and hidden in the way its neighbours are.
    m_grid.stabilityHost = makeHost(frame);
    m_grid.stabilityBar = makeBar(tr("Stability"), m_grid.stabilityHost);
    m_grid.stabilityHost->layout()->addWidget(m_grid.stabilityBar);
    structure.bodyLayout->addWidget(m_grid.stabilityHost, 0, Qt::AlignLeft);

    // Built by hand because it sets its own object name on the body and passes false as the last
    // argument to connectCardDetails, where the other two direct calls pass true.
    const InsightCardParts matrix =
        makeInsightCard(column, tr("Matrix Openness Interpretation"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.matrixInterpretationCard = matrix.frame;
    m_grid.matrixInterpretationBody = makeBodyLabel(QString(), matrix.frame);
    m_grid.matrixInterpretationBody->setObjectName(QStringLiteral("insightMatrixInterpretationBody"));
    matrix.bodyLayout->addWidget(m_grid.matrixInterpretationBody);
    m_grid.matrixInterpretationDetailsButton = makeDetailsButton(matrix.frame, tr("View details..."));
    matrix.bodyLayout->addWidget(m_grid.matrixInterpretationDetailsButton, 0, Qt::AlignLeft);
    connectCardDetails(this, m_grid.matrixInterpretationDetailsButton, tr("Matrix Openness Interpretation"),
                       &m_details.matrixInterpretation, false);
    // The card starts hidden, title and button included. Giving the body a text does not bring it
    // up; the frame has to be shown as well.
    matrix.frame->hide();

    makeTextCard(column, tr("Nutritional Profile"), QStringLiteral(":/icons/kpi_composition.svg"),
                 &m_grid.nutritionalProfileCard, &m_grid.nutritionalProfileBody,
                 &m_grid.nutritionalProfileDetailsButton, tr("View nutritional details..."));
    makeTextCard(column, tr("Behaviour Insights"), QStringLiteral(":/icons/kpi_function.svg"),
                 &m_grid.behaviourInsightsCard, &m_grid.behaviourInsightsBody, &m_grid.behaviourInsightsDetailsButton,
                 tr("View details..."));
    makeTextCard(column, tr("Structural Analysis"), QStringLiteral(":/icons/kpi_structure.svg"),
                 &m_grid.structuralAnalysisCard, &m_grid.structuralAnalysisBody,
                 &m_grid.structuralAnalysisDetailsButton, tr("View structural details..."));

    // Starts with its title and no rows. The layout is kept in m_grid because
    // ensureFunctionalMixRows appends to it later, after this method has returned.
    const InsightCardParts mix =
        makeInsightCard(column, tr("Functional Mix Structure"), QStringLiteral(":/icons/kpi_structure.svg"));
    m_grid.functionalMixCard = mix.frame;
    mix.bodyLayout->setSpacing(UiScale::spacing());
    // Its rows (name, bar, share) are made as the refreshes need them.
    m_grid.functionalMixLayout = mix.bodyLayout;

    makeTextCard(column, tr("Mix Balance"), QStringLiteral(":/icons/kpi_balance.svg"), &m_grid.mixBalanceCard,
                 &m_grid.mixBalanceBody, nullptr, QString());
    makeTextCard(column, tr("Formulation Balance"), QStringLiteral(":/icons/kpi_formula.svg"),
                 &m_grid.formulationBalanceCard, &m_grid.formulationBalanceBody, nullptr, QString());
    makeTextCard(column, tr("Optimizations"), QStringLiteral(":/icons/kpi_optimize.svg"), &m_grid.optimizationsCard,
                 &m_grid.optimizationsBody, &m_grid.optimizationsDetailsButton, tr("View details..."));

    // The coach's OpenFunctionalSystems action scrolls to this card and then clicks its details
    // button, so both pointers have to be set for that action to work in full.
    const InsightCardParts systems =
        makeInsightCard(column, tr("Functional Systems"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.functionalSystemsCard = systems.frame;
    systems.bodyLayout->setAlignment(Qt::AlignTop);
    m_grid.functionalSystemsSummary = makeBodyLabel(QString(), systems.frame);
    m_grid.functionalSystemsSummary->setObjectName(QStringLiteral("functionalSystemsContent"));
    // The label can be recognised in two ways: by its object name, functionalSystemsContent, and
    // by this property, which holds the second name. Code that searches by one of them will not
    // notice a change to the other.
    m_grid.functionalSystemsSummary->setProperty("insightsContentAlias", QStringLiteral("functionalSystemsSummary"));
    systems.bodyLayout->addWidget(m_grid.functionalSystemsSummary);
    // The grid layout is wrapped in a widget because a layout cannot be hidden by itself. It
    // starts hidden, so an empty grid adds no space between summary and button.
    m_grid.functionalSystemsGrid = new QWidget(systems.frame);
    m_grid.functionalSystemsGrid->setObjectName(QStringLiteral("functionalSystemsSystemsGrid"));
    m_grid.functionalSystemsGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The layout pointer is stored beside the widget, so cells can be added later without a cast
    // from QWidget::layout().
    m_grid.functionalSystemsGridLayout = new QGridLayout(m_grid.functionalSystemsGrid);
    m_grid.functionalSystemsGridLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.functionalSystemsGridLayout->setHorizontalSpacing(UiScale::contentMargin());
    m_grid.functionalSystemsGridLayout->setVerticalSpacing(2);
    m_grid.functionalSystemsGrid->hide();
    systems.bodyLayout->addWidget(m_grid.functionalSystemsGrid);
    // No click handler is connected in this method. Since the coach triggers the button through
    // click(), whatever is connected to it runs in the same way for the user and for the coach.
    m_grid.functionalSystemsDetailsButton = new QPushButton(tr("View full analysis"), systems.frame);
    m_grid.functionalSystemsDetailsButton->setObjectName(QStringLiteral("functionalSystemsDetails"));
    m_grid.functionalSystemsDetailsButton->setProperty("role", QStringLiteral("secondary"));
    systems.bodyLayout->addWidget(m_grid.functionalSystemsDetailsButton);
}

// Adds bars until the list holds the requested number or the limit. With 3 bars, a request for 5
// adds two; a request for 2, 0 or less adds none. Bars are not removed, so after a smaller recipe
// the caller has to hide the surplus ones.
void InsightsTab::ensureRecipeDnaBars(int count)
{
    // A recipe has a few functional groups; sixteen bars for each tab were mostly never shown.
    QWidget *card = m_grid.recipeDnaCard;
    while (m_grid.recipeDnaBars.size() < qMin(count, kDnaBarCount)) {
        InsightScoreBar *bar = makeBar(QString(), card);
        // A new bar has no title or value yet, so it stays hidden until the caller has filled it
        // and shows it.
        bar->hide();
        // Appended at the end of the layout, after the headline, so position on screen and index
        // in the list agree.
        m_grid.recipeDnaLayout->addWidget(bar);
        m_grid.recipeDnaBars.append(bar);
    }
}

// Grows the rows in the way of ensureRecipeDnaBars, up to its own limit. Existing rows are reused
// and none is removed, so the caller fills the first ones, shows them and hides the rest.
void InsightsTab::ensureFunctionalMixRows(int count)
{
    QWidget *card = m_grid.functionalMixCard;
    while (m_grid.functionalMixRows.size() < qMin(count, kFunctionalMixRowCount)) {
        // Name, bar and value live in one row widget, so hiding the row is enough to hide the
        // three of them.
        auto *row = new QWidget(card);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(UiScale::spacing());
        auto *name = new QLabel(row);
        // A minimum, not a fixed width: names up to 150 pixels line up their bars, and a longer
        // one widens its own column in that row without being cut off.
        name->setMinimumWidth(150);
        name->setWordWrap(false);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setMutedPalette(name);
        QProgressBar *bar = makeThinBar(row, 80);
        auto *value = new QLabel(row);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The fixed width keeps the right ends of the bars in line whether the share has one digit
        // or three.
        value->setFixedWidth(52);
        value->setWordWrap(false);
        rowLayout->addWidget(name, 0, Qt::AlignLeft);
        // The bar alone has a stretch factor, so it takes the width left over by name and value.
        rowLayout->addWidget(bar, 1);
        rowLayout->addWidget(value, 0, Qt::AlignRight);
        row->hide();
        m_grid.functionalMixLayout->addWidget(row);
        // The four lists grow together, so index i refers to the same row in each of them. An
        // append left out or made conditional would shift names against bars and values for the
        // rows that follow.
        m_grid.functionalMixRows.append(row);
        m_grid.functionalMixNameLabels.append(name);
        m_grid.functionalMixBars.append(bar);
        m_grid.functionalMixValueLabels.append(value);
    }
}
