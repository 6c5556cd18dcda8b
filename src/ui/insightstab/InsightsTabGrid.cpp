// The card grid of the insights view: built once, filled by the refresh; its frame,
// the full-width cards under the columns, the columns that follow the width and the
// fitting of wrapped texts.
#include "ui/insightstab/InsightsTab.h"

#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/common/keyboard/TabOrderRun.h"
#include "ui/common/theme/UiScale.h"
#include "ui/common/WrappedLabel.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insights/HookbaitFeedContextSelector.h"
#include "ui/insightstab/InsightsCardFactory.h"
#include "workbench/insights/amino/InsightsAminoCards.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InsightsCardFactory;

// Hands its results back through the pointer arguments: card and body must point to real
// variables, while button may be null for a card without a details button. When makeInsightCard
// yields no frame or no body layout, only *card is written, and *body and *button keep whatever
// they held before the call.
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
    // Leaving here comes after the body label is listed and filtered, so a card without a button
    // gets the same height fitting as one with it.
    if (!button)
        return;
    *button = makeDetailsButton(parts.frame, buttonText.isEmpty() ? tr("View details...") : buttonText);
    parts.bodyLayout->addWidget(*button, 0, Qt::AlignLeft);
}

// Tears down the previous grid, then builds from the outside in: frame, columns, cards, layouts,
// connections. Each stage reads pointers that the stage before stored in m_grid, so the stages
// can't be swapped freely. Without a content widget it does nothing and leaves the old state
// alone.
void InsightsTab::buildInsightsGrid()
{
    QWidget *host = m_contentWidget;
    if (!host)
        return;
    // The labels of an earlier grid go with it.
    m_wrappedBodies.clear();
    // takeAt passes ownership of the item to the caller, and deleting a layout item doesn't delete
    // the widget it manages, so both are deleted. An entry that is a nested layout or a stretch
    // has no widget, and deleting null is harmless. The old layout itself has to go before the new
    // root layout is made, because Qt doesn't install a second layout on a widget that still has
    // one.
    if (QLayout *old = host->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }
    // Starting from a fresh struct drops the pointers into the old grid. It matters for more than
    // the fields assigned below: limitingAminoNotes and freeAminoNotes are only appended to, and
    // ensureHookbaitSection makes a section only when its field is null.
    m_grid = InsightsGridWidgets();

    // Frame: the columns row over the full-width section.
    m_grid.gridRootLayout = new QVBoxLayout(host);
    m_grid.gridRootLayout->setContentsMargins(0, 0, 0, 0);
    m_grid.gridRootLayout->setSpacing(UiScale::sectionSpacing());
    // Made without a parent, since the host already has its root layout; addLayout below gives it
    // one.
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
    // These shares of 3 to 1 hold only until updateResponsiveColumns first applies a plan, which
    // changes them to 1 to 0.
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
    // The trailing stretch takes the height left over when the page is shorter than the viewport,
    // so the sections stay at the top instead of being pulled apart.
    m_grid.gridRootLayout->addStretch(1);

    // The columns exist before their cards, so every card is made in the column that
    // shows it: a card moved there later had each styled widget in it polished again.
    m_grid.mainColumnsInner = new QWidget(m_grid.mainColumn);
    m_grid.mainColumnsInner->setObjectName(QStringLiteral("insightsMainColumnsInner"));
    m_grid.mainColumnsInner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Needs mainColumnsInner to exist, as the composition and structure columns are created as its
    // children.
    makeColumns();
    buildScoreColumnCards(m_grid.scoreColumn);
    buildCompositionColumnCards(m_grid.compositionColumn);
    buildStructureColumnCards(m_grid.structureColumn);
    buildFullWidthCards(m_grid.fullWidthSection);
    // Comes after all four builders, since it reads the card pointers they leave in m_grid and
    // skips the null ones. That includes the full-width section: the limiting amino card is tagged
    // there too.
    placeCards();

    // The inner layout holds the second and third column and sits as one item beside the score
    // column. This nesting lets updateResponsiveColumns get one, two or three columns just by
    // turning the direction of two layouts, without moving a card.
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
    // With shares of 1 and 2 here and 1 and 1 inside, the three columns come out equal: leaving
    // spacing aside, 1200 px gives 400 to the score column and 800 to the inner widget, which
    // splits it into 400 and 400.
    m_grid.mainColumnsLayout->addWidget(m_grid.scoreColumn, 1);
    m_grid.mainColumnsLayout->addWidget(m_grid.mainColumnsInner, 2);
    mainColumnLayout->addLayout(m_grid.mainColumnsLayout);

    // No card is placed in the sidebar. Hidden and limited to no width, it leaves the whole row to
    // the main column, and updateResponsiveColumns sets the same state again with each plan it
    // applies.
    m_grid.sidebarColumn->hide();
    m_grid.sidebarColumn->setMaximumWidth(0);

    // Each button is paired with the address of a member of m_details, not with its text at this
    // moment, because the grid is built before a refresh has filled it.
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
        // A label may be in the list already if makeTextCard made it; the check keeps it from
        // being fitted twice in each pass. Labels that are null or don't wrap need no height for
        // their width and are left out.
        if (label && label->wordWrap() && !m_wrappedBodies.contains(label)) {
            m_wrappedBodies.append(label);
            label->installEventFilter(this);
        }
    }
    // The captions' heights follow their own widths: a refit at the tab's resize alone kept
    // the height of the width a caption had then, and the next show, fitting it again, laid
    // the whole page out anew.
    for (QLabel *caption : {m_grid.bindingCaption, m_grid.hardnessCaption, m_grid.matrixInterpretationBody}) {
        // The captions get the event filter but stay out of m_wrappedBodies: their height is set
        // by refitWrappedCaptions through ContextualHelp, not by fitWrappedBody.
        if (caption)
            caption->installEventFilter(this);
    }
    // The widths of the widgets just made aren't settled yet, so the choice of columns is put off
    // until control is back in the event loop.
    scheduleColumnWidthSync();
}

// Makes the full-width cards as children of the section, stores them in m_grid, hides them and
// only then adds them to the layout. The order in which the blocks below run doesn't decide the
// order on the page; the list at the end does.
void InsightsTab::buildFullWidthCards(QWidget *section)
{
    // A title on one line, for the cards that span the whole width.
    const auto oneLineTitle = [](QLabel *title) {
        // Without wrapping, the title's height no longer depends on its width, and the expanding
        // policy lets it take the free room of the header.
        title->setWordWrap(false);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    };
    const InsightCardParts requirements =
        makeInsightCard(section, tr("Optimization Requirements"), QStringLiteral(":/icons/kpi_optimize.svg"));
    m_grid.optimizationRequirementsCard = requirements.frame;
    m_grid.optimizationRequirementsBody = makeBodyLabel(QString(), requirements.frame);
    m_grid.optimizationRequirementsNote = makeBodyLabel(QString(), requirements.frame);
    requirements.bodyLayout->addWidget(m_grid.optimizationRequirementsBody);
    requirements.bodyLayout->addWidget(m_grid.optimizationRequirementsNote);

    const InsightCardParts suggested =
        makeInsightCard(section, tr("Suggested improvements"), QStringLiteral(":/icons/kpi_improve.svg"));
    m_grid.suggestedImprovementsCard = suggested.frame;
    m_grid.suggestedImprovementsBody = makeBodyLabel(QString(), suggested.frame);
    suggested.bodyLayout->addWidget(m_grid.suggestedImprovementsBody);

    // Estimated Limiting Amino Acids: summary row, notes, the breakdown behind its toggle.
    const InsightCardParts amino =
        makeInsightCard(section, tr("Estimated Limiting Amino Acids"), QStringLiteral(":/icons/kpi_composition.svg"));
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
    auto *topTitle = new WrappedLabel(QStringLiteral("<b>%1</b>").arg(tr("Top limiting amino acids")), summary);
    auto *qualityTitle = new WrappedLabel(QStringLiteral("<b>%1</b>").arg(tr("Estimate quality")), summary);
    m_grid.limitingAminoTopLabel = makeBodyLabel(QString(), summary);
    m_grid.limitingAminoQualityLabel = makeBodyLabel(QString(), summary);
    left->addWidget(topTitle);
    left->addWidget(m_grid.limitingAminoTopLabel);
    // The two halves of the summary may differ in height. The stretch below each keeps its texts
    // at the top, so both headings stay on one line.
    left->addStretch();
    right->addWidget(qualityTitle);
    right->addWidget(m_grid.limitingAminoQualityLabel);
    right->addStretch();
    summaryLayout->addLayout(left, 3);
    summaryLayout->addLayout(right, 1);
    amino.bodyLayout->addWidget(summary);
    // The notes are kept as a list and reached by position: index 0 is the top one. All three
    // start without text.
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
    // After each toggle exactly one of the two detail labels is shown. They are created further
    // down, which works because the lambda looks them up in m_grid when the signal arrives, not
    // when it is connected. The connection ends with the button, so a rebuilt grid doesn't collect
    // old ones.
    connect(m_grid.limitingAminoDetailsToggle, &QToolButton::toggled, this, [this](bool checked) {
        m_grid.limitingAminoDetailsToggle->setText(aminoDetailsToggleText(checked));
        m_grid.limitingAminoDetailsExpanded->setVisible(checked);
        m_grid.limitingAminoDetailsCollapsed->setVisible(!checked);
    });
    amino.bodyLayout->addWidget(m_grid.limitingAminoDetailsToggle);
    m_grid.limitingAminoDetailsCollapsed = makeBodyLabel(QString(), amino.frame);
    m_grid.limitingAminoDetailsCollapsed->setFont(reducedFont(m_grid.limitingAminoDetailsCollapsed, 0.75));
    // The toggle and both detail texts start hidden. Unchecked stands for the collapsed text, and
    // the lambda runs only on a change of the checked state, so whoever shows the toggle has to
    // show the matching text as well.
    m_grid.limitingAminoDetailsCollapsed->hide();
    amino.bodyLayout->addWidget(m_grid.limitingAminoDetailsCollapsed);
    m_grid.limitingAminoDetailsExpanded = makeBodyLabel(QString(), amino.frame);
    m_grid.limitingAminoDetailsExpanded->setFont(reducedFont(m_grid.limitingAminoDetailsExpanded, 0.75));
    m_grid.limitingAminoDetailsExpanded->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The cap follows the UI scale but never drops below 180 px: a large item height of 80 gives
    // max(180, 160) = 180, and one of 120 gives 240.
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
        tr("Open a read-only preview of the experimental Relative Amino Balance comparison. Not used in scores."));
    m_grid.aminoComparisonButton->setEnabled(false);
    amino.bodyLayout->addWidget(m_grid.aminoComparisonButton, 0, Qt::AlignLeft);
    connectAminoComparison();

    const InsightCardParts freeAmino =
        makeInsightCard(section, tr("Free Amino Attraction"), QStringLiteral(":/icons/kpi_composition.svg"));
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
        makeInsightCard(section, tr("Recipe Improvement Suggestions"), QStringLiteral(":/icons/kpi_improve.svg"));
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
        makeInsightCard(section, tr("Recipe Explanation"), QStringLiteral(":/icons/kpi_function.svg"));
    m_grid.recipeExplanationCard = explanation.frame;
    m_grid.recipeExplanationBody = makeBodyLabel(QString(), explanation.frame);
    explanation.bodyLayout->addWidget(m_grid.recipeExplanationBody);
    m_grid.recipeExplanationReportButton = new QPushButton(tr("View full report"), explanation.frame);
    m_grid.recipeExplanationReportButton->setProperty("role", QStringLiteral("secondary"));
    explanation.bodyLayout->addWidget(m_grid.recipeExplanationReportButton, 0, Qt::AlignLeft);

    const InsightCardParts breakdown =
        makeInsightCard(section, tr("Recipe Performance Breakdown"), QStringLiteral(":/icons/kpi_function.svg"));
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
        makeInsightCard(section, QCoreApplication::translate("RecipeCoach", "Recipe Coach"),
                        QStringLiteral(":/icons/kpi_improve.svg"));
    oneLineTitle(coach.titleLabel);
    m_grid.coachCard = coach.frame;
    // The coach card gets its identifier here, as placeCards doesn't tag it.
    m_grid.coachCard->setProperty("insightsCardId", QStringLiteral("coachCard"));
    auto *focusRow = new QHBoxLayout();
    focusRow->setContentsMargins(0, 0, 0, 0);
    focusRow->setSpacing(UiScale::spacing());
    focusRow->addWidget(new QLabel(QCoreApplication::translate("RecipeCoach", "Focus:"), coach.frame));
    m_grid.coachFocusCombo = new QComboBox(coach.frame);
    m_grid.coachFocusCombo->setObjectName(QStringLiteral("coachFocusCombo"));
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them in
    // English; the lookup happens when the items are added. The context there has to be the same
    // "RecipeCoach", since tr() would search under this class's own context and not find them.
    const char *const goals[] = {QT_TRANSLATE_NOOP("RecipeCoach", "General"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Maximum attraction"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Hard hookbait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Fast leakage"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Balanced food bait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Winter bait"),
                                 QT_TRANSLATE_NOOP("RecipeCoach", "Long-session bait")};
    // The position in the array is stored as the item's data, so "Hard hookbait" carries 2.
    // Whoever reads the data depends on this order: a new goal belongs at the end, and the bound
    // of 7 has to grow with it.
    for (int goal = 0; goal < 7; ++goal)
        m_grid.coachFocusCombo->addItem(QCoreApplication::translate("RecipeCoach", goals[goal]), goal);
    focusRow->addWidget(m_grid.coachFocusCombo);
    focusRow->addStretch(1);
    coach.bodyLayout->addLayout(focusRow);
    m_grid.coachHintLabel = makeBodyLabel(QString(), coach.frame);
    m_grid.coachHintLabel->setObjectName(QStringLiteral("coachHintLabel"));
    coach.bodyLayout->addWidget(m_grid.coachHintLabel);
    // The opportunity cards get a host of their own, so they can be replaced without disturbing
    // the focus row above or the button below.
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

    // The hookbait section (a hundred widgets) is made when a wafter or pop-up first shows it.
    m_grid.wafterCandidateSection = new BoilieWafterCandidateSection(section);

    // Filled by the first refresh; until then there is nothing to read in them.
    for (QFrame *card : {m_grid.optimizationRequirementsCard, m_grid.suggestedImprovementsCard,
                         m_grid.limitingAminoCard, m_grid.freeAminoCard,
                         m_grid.improvementSuggestionsCard, m_grid.recipeExplanationCard,
                         m_grid.performanceBreakdownCard, m_grid.coachCard})
        card->hide();
    // This list sets the order on the page from top to bottom. The wafter section has to stay
    // directly after the coach card, because ensureHookbaitSection looks up its position to put
    // the hookbait section between the two. The casts give the list one element type, as that
    // section is listed together with plain frames.
    for (QWidget *card : {static_cast<QWidget *>(m_grid.optimizationRequirementsCard),
                          static_cast<QWidget *>(m_grid.suggestedImprovementsCard),
                          static_cast<QWidget *>(m_grid.limitingAminoCard),
                          static_cast<QWidget *>(m_grid.freeAminoCard),
                          static_cast<QWidget *>(m_grid.improvementSuggestionsCard),
                          static_cast<QWidget *>(m_grid.recipeExplanationCard),
                          static_cast<QWidget *>(m_grid.performanceBreakdownCard),
                          static_cast<QWidget *>(m_grid.coachCard),
                          static_cast<QWidget *>(m_grid.wafterCandidateSection)})
        m_grid.fullWidthLayout->addWidget(card);
}

// Makes the hookbait section on first use and returns the same one on later calls. It comes back
// hidden, so showing it is up to the caller. The grid must have been built before, since the
// section needs its parent, its layout and its two neighbours.
HookbaitAnalysisV2Section *InsightsTab::ensureHookbaitSection()
{
    if (m_grid.hookbaitSection)
        return m_grid.hookbaitSection;
    auto *section = new HookbaitAnalysisV2Section(m_grid.fullWidthSection);
    section->setSignalAdvantageEnabled(true);
    section->hide();
    // Between the coach and the wafter candidate, in the layout and in the tab order.
    m_grid.fullWidthLayout->insertWidget(m_grid.fullWidthLayout->indexOf(m_grid.wafterCandidateSection), section);
    // Qt's tab order follows the order of creation by default. Made this late, the section would
    // be reached only after widgets that stand below it on the page, so it is moved behind the
    // last stop of the coach card.
    TabOrderRun::moveAfter(TabOrderRun::lastOf(m_grid.coachCard), section);
    connect(section, &HookbaitAnalysisV2Section::feedSelectionChanged, m_workbench,
            &InsightsWorkbench::setHookbaitFeedSelection);
    // The workbench drops its selection first, then the selector in the section is reset to match,
    // if there is one. The lambda reads m_grid.hookbaitSection only when the signal comes, by
    // which time the field below has been set.
    connect(section, &HookbaitAnalysisV2Section::removeComparisonRequested, this, [this] {
        m_workbench->setHookbaitFeedSelection(QString());
        if (HookbaitFeedContextSelector *selector = m_grid.hookbaitSection->feedSelector())
            selector->resetSelection();
    });
    m_grid.hookbaitSection = section;
    return section;
}

// Creates the three empty columns, each already under the parent it will be shown in. placeCards
// casts the layout of each to QVBoxLayout, so a column made here, by makeColumn or by hand, must
// have that kind of layout.
void InsightsTab::makeColumns()
{
    m_grid.scoreColumn = makeColumn(m_grid.mainColumn, QStringLiteral("insightsScoreColumn"));
    m_grid.compositionColumn = makeColumn(m_grid.mainColumnsInner, QStringLiteral("insightsCompositionColumn"));
    m_grid.structureColumn = new QWidget(m_grid.mainColumnsInner);
    m_grid.structureColumn->setObjectName(QStringLiteral("insightsStructureColumn"));
    auto *structureLayout = new QVBoxLayout(m_grid.structureColumn);
    structureLayout->setContentsMargins(0, 0, 0, 0);
    structureLayout->setSpacing(UiScale::sectionSpacing());
    structureLayout->setAlignment(Qt::AlignTop);
}

// Puts the cards into the three columns; the order within each list is the order on screen from
// top to bottom. It is meant to run once for each grid, as each run appends another stretch to
// every column.
void InsightsTab::placeCards()
{
    // The columns keep their cards at the top as a whole; an alignment per card would make the
    // layout give a card its unwrapped size hint, and wrapped texts would overlap at narrow widths.
    const auto add = [](QWidget *column, QWidget *card, bool = true) {
        // A card that wasn't made is skipped, and those after it move up without a gap.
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

    // The identifiers are plain strings separate from the field names, so renaming a field doesn't
    // change what a lookup by identifier finds.
    tagInsightsCard(m_grid.compositionCard, QStringLiteral("compositionCard"));
    tagInsightsCard(m_grid.fishingPerformanceCard, QStringLiteral("fishingPerformanceCard"));
    tagInsightsCard(m_grid.ingredientContributionCard, QStringLiteral("ingredientContributionCard"));
    tagInsightsCard(m_grid.warningsCard, QStringLiteral("warningsCard"));
    tagInsightsCard(m_grid.recipeDnaCard, QStringLiteral("recipeDnaCard"));
    if (m_grid.characterDetailsWidget) {
        // The character widget wraps its card, so the identifier goes to the first frame inside it
        // that is named "insightCard", not to the widget itself. If it holds no such frame,
        // nothing is tagged.
        const QList<QFrame *> frames = m_grid.characterDetailsWidget->findChildren<QFrame *>(QStringLiteral("insightCard"));
        if (!frames.isEmpty())
            tagInsightsCard(frames.first(), QStringLiteral("recipeCharacterCard"));
    }
    tagInsightsCard(m_grid.nutritionalProfileCard, QStringLiteral("nutritionalProfileCard"));
    tagInsightsCard(m_grid.functionalSystemsCard, QStringLiteral("functionalSystemsCard"));
    tagInsightsCard(m_grid.detectedBaitProfileCard, QStringLiteral("detectedBaitProfileCard"));
    tagInsightsCard(m_grid.limitingFactorsCard, QStringLiteral("limitingFactorsCard"));
    tagInsightsCard(m_grid.whyThisScoreCard, QStringLiteral("whyThisScoreCard"));
    // The identifier differs from the field's name here: a search for "limitingAminoCard" won't
    // find this card.
    tagInsightsCard(m_grid.limitingAminoCard, QStringLiteral("estimatedLimitingAminoCard"));
}

// ---------------------------------------------------------------------------
// Responsive columns

void InsightsTab::scheduleColumnWidthSync()
{
    // Requests are merged: three resizes before the event loop turns again lead to one update of
    // the columns, not three.
    if (m_columnSyncPending)
        return;
    m_columnSyncPending = true;
    // A timer of 0 ms fires once control returns to the event loop, so the update doesn't run in
    // the middle of a resize. With the tab as context, the call is dropped if the tab is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so that a request raised while the columns are being changed
        // schedules another run instead of being lost.
        m_columnSyncPending = false;
        updateResponsiveColumns();
    });
}

// Asks insightsColumnPlan how many columns fit and turns, stretches and bounds the existing
// widgets to match; no card is created or moved. Before the grid is built it returns at once, so
// an early resize does no harm.
void InsightsTab::updateResponsiveColumns()
{
    if (!m_grid.columnsRow || !m_grid.mainColumnsLayout || !m_grid.innerColumnsLayout)
        return;
    // The largest of five widths counts: scroll area, tab, viewport, content and main column. One
    // that is still small because it hasn't been laid out yet can't push the page into fewer
    // columns.
    int widest = qMax(m_scrollArea->width(), width());
    if (m_scrollArea->viewport()->width() > 0)
        widest = qMax(widest, m_scrollArea->viewport()->width());
    widest = qMax(widest, m_contentWidget->width());
    widest = qMax(widest, m_grid.mainColumn->width());
    // A plan that doesn't apply leaves the present arrangement and m_columnMode as they are.
    const InsightsColumnPlan plan = insightsColumnPlan(widest);
    if (!plan.applies)
        return;
    const int columns = plan.columns;
    // Every show asks again; laying out the whole page for an unchanged plan cost a tab
    // shown again most of its time.
    const int viewportWidth = m_scrollArea->viewport()->width();
    // All that depends on the plan or the viewport must already be in place before the work is
    // skipped. A viewport 10 px wider under the same plan still goes on, because the content's
    // minimum width has to follow. A viewport without width isn't compared, as none would be
    // written for it below.
    if (columns == m_columnMode && plan.columnMinimumWidth == m_grid.scoreColumn->minimumWidth()
        && plan.innerMinimumWidth == m_grid.mainColumnsInner->minimumWidth()
        && (viewportWidth <= 0 || viewportWidth == m_contentWidget->minimumWidth()))
        return;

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

    // One column stacks both layouts. Two put the score column beside the inner widget, where
    // composition stands above structure. Three lay both layouts out from left to right.
    m_grid.mainColumnsLayout->setDirection(columns == 1 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_grid.innerColumnsLayout->setDirection(columns < 3 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (m_grid.mainColumnsLayout->count() >= 2) {
        // Shares act along the layout's direction. In a stacked layout they would divide height,
        // so they are 0 there and each part keeps the height it asks for.
        m_grid.mainColumnsLayout->setStretch(0, columns == 1 ? 0 : 1);
        // The inner widget counts as one column or as two: leaving spacing aside, 1200 px is
        // shared 600 and 600 with two columns, and 400 and 800 with three.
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
    // Ties the content's minimum width to the viewport, so the page fills it; the check for an
    // unchanged plan reads this value back. While the viewport has no width, the earlier minimum
    // stays.
    if (viewportWidth > 0)
        m_contentWidget->setMinimumWidth(viewportWidth);
    m_columnMode = columns;
    m_grid.mainColumn->updateGeometry();
    m_contentWidget->updateGeometry();
}

// Spreads the texts in m_functionalSystemsLabels over one to three columns, deleting the old
// labels and making new ones. Without force it acts only when the number of columns changes, so a
// caller that has changed the texts must pass true or the old ones stay on screen.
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
        // Any call with texts uses at least one column, so 0 never matches and the next filled
        // list is laid out even without force.
        m_functionalSystemsGridColumns = 0;
        clearGrid();
        return;
    }
    // The grid may not have a width yet, for instance before its first layout; the width of the
    // card around it then serves as an estimate.
    int width = m_grid.functionalSystemsGrid->width();
    if (width <= 0 && m_grid.functionalSystemsCard)
        width = m_grid.functionalSystemsCard->width();
    // One column for each full 220 px, held between 1 and 3: 200 px gives 0 and so 1, 500 px gives
    // 2, and 900 px gives 4 and so 3. An unknown width gives 1.
    const int fit = width > 0 ? qBound(1, width / 220, 3) : 1;
    // There are never more columns than texts: two texts at 700 px get 2 columns, not 3. As count
    // is at least 1 here, the division for the rows below can't be by zero.
    const int columns = qMin(fit, count);
    if (!force && columns == m_functionalSystemsGridColumns)
        return;
    m_functionalSystemsGridColumns = columns;
    clearGrid();
    // A grid layout keeps the stretch of a column after its widgets are gone, so all three are set
    // each time. Going from 3 to 2 columns, the third would otherwise still claim a share of the
    // width.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, columns > c ? 1 : 0);
    // Rounds up, so the last texts get a row: seven texts in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto *label = new WrappedLabel(m_functionalSystemsLabels.at(i), m_grid.functionalSystemsGrid);
        label->setMinimumWidth(0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The texts run down each column before going on to the next. With 3 rows, text 2 is at
        // row 2 of column 0, text 3 at row 0 of column 1 and text 6 at row 0 of column 2.
        grid->addWidget(label, i % rows, i / rows, Qt::AlignLeft | Qt::AlignTop);
    }
    m_grid.functionalSystemsGrid->show();
    m_grid.functionalSystemsGrid->updateGeometry();
}

// Gives a wrapped label the height its text needs at its present width, as a minimum the layout
// must respect. It needs a width that is really in use, so it belongs after a resize or a new
// text.
void InsightsTab::fitWrappedBody(QLabel *label)
{
    // isHidden looks at the label's own state, not at its parents, so a label inside a hidden card
    // is still fitted. A label that is skipped here keeps the minimum height it had.
    if (!label || label->isHidden() || label->width() <= 0 || label->text().isEmpty())
        return;
    // A text no layout has placed yet has Qt's default width of 100 px, not one it is shown
    // at: fitted there, it took the height of that narrow column as its minimum, which its
    // own height answers include, so the card kept it at every width after. Its first
    // placement sends the resize this fits it at.
    if (!label->testAttribute(Qt::WA_Resized))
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
    // The list holds bare pointers, so a label must leave it before being deleted, as
    // buildInsightsGrid does by clearing it first. as_const keeps the loop from detaching the
    // shared list.
    for (QLabel *label : std::as_const(m_wrappedBodies))
        fitWrappedBody(label);
}

// Works in two steps: what depends on the tab's width is adjusted at once, while the columns are
// only scheduled. Their later change gives the labels new widths, and the event filter set on them
// picks up those resizes. It can run before a grid exists, which is why the shelf life label is
// checked for null.
void InsightsTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeProfileSelectors();
    scheduleColumnWidthSync();
    // Passes false, since a resize changes no texts: going from 500 to 640 px stays at 2 columns
    // and keeps the labels.
    layoutFunctionalSystemsGrid(false);
    QLabel *shelf = m_grid.shelfLifeBody;
    // Only the rich text form of the shelf life body is pinned here. Minimum and maximum are set
    // to the same value, which fixes the height, unlike fitWrappedBody, which sets a lower bound
    // and only raises a cap that is too small.
    if (shelf && !shelf->isHidden() && shelf->textFormat() == Qt::RichText && shelf->width() > 0) {
        const int height = shelf->heightForWidth(shelf->width());
        // Both bounds are compared, because other code may have changed just one of them. When
        // both already match, the layout isn't asked to compute again.
        if (height > 0 && (height != shelf->minimumHeight() || height != shelf->maximumHeight())) {
            shelf->setMinimumHeight(height);
            shelf->setMaximumHeight(height);
            shelf->updateGeometry();
        }
    }
    refitWrappedCaptions();
}

// Handles the same three captions that get the event filter in buildInsightsGrid; a caption added
// to one of the two places needs to be added to the other.
void InsightsTab::refitWrappedCaptions()
{
    ContextualHelp::adjustWrappedLabelHeight(m_grid.bindingCaption);
    ContextualHelp::adjustWrappedLabelHeight(m_grid.hardnessCaption);
    ContextualHelp::adjustWrappedLabelHeight(m_grid.matrixInterpretationBody);
}
