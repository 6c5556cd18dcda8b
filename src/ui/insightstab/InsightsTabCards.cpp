// Rendering the workbench's cards: texts, values, colours and visibility only.
#include "ui/insightstab/InsightsTab.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/PlainToolTip.h"
#include "workbench/insights/cards/InsightsRecipeCharacter.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insights/HookbaitFeedContextSelector.h"
#include "ui/common/InsightScoreBar.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/common/theme/ReadableColour.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/diagnosis/RecipeScoreContextWidget.h"
#include "presentation/metricexplanations/MetricInsightExplanation.h"
#include "ui/explain/AminoGen31ComparisonDialog.h"
#include "ui/explain/FunctionalSystemEvidenceDialog.h"
#include "ui/explain/MetricExplanationDialog.h"
#include "ui/explain/RecipeConfidenceDetailsDialog.h"
#include "ui/explain/RecipeExplainabilityReportDialog.h"
#include "ui/explain/RecipePerformanceBreakdownDialog.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/MetricEvidenceCompactAffordance.h"
#include "ui/insightstab/InsightsCardFactory.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "workbench/insights/amino/InsightsAminoCards.h"
#include "workbench/insights/amino/InsightsAminoComparison.h"
#include "workbench/insights/hookbait/InsightsPhysicsPreview.h"

#include <QCursor>
#include <QMenu>
#include <QSlider>

#include <QToolButton>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

/** `base` with the band's colour, darkened or lightened until it reads on `label`'s background. */
QString colourStyle(const QString &base, MetricStatusBand band, const QWidget *label)
{
    const QColor background = label->palette().color(QPalette::Window);
    return base.arg(ReadableColour::accentOn(StyleManager::severityColor(band), background).name());
}

/** A bar with its optional indicator: the indicator replaces the bar when the row has a status to draw. */
void applyRow(const InsightsMetricRow &row, InsightScoreBar *bar, MetricStatusIndicator *indicator,
              QWidget *host = nullptr, QLabel *caption = nullptr)
{
    if (host)
        host->setVisible(row.visible);
    if (bar)
        bar->setValue(row.barFraction, row.barText);
    if (indicator) {
        indicator->setProfileScale(row.profileScale);
        // A row without a status leaves the indicator's last scale in place; the indicator is
        // hidden two lines further on, so the old scale is not seen.
        if (row.indicatorShown)
            indicator->setScale(row.status);
        indicator->setVisible(row.indicatorShown);
    }
    // The bar gives way only if an indicator exists and is shown. Buoyancy and stability pass no
    // indicator, so their bars stay shown whatever `indicatorShown` says.
    if (bar)
        bar->setShown(!(indicator && row.indicatorShown));
    // An empty caption is hidden rather than left as a blank line. The height is adjusted last,
    // because it depends on the text just set.
    if (caption) {
        caption->setText(row.caption);
        caption->setToolTip(plainToolTip(row.captionToolTip));
        caption->setVisible(!row.caption.isEmpty());
        ContextualHelp::adjustWrappedLabelHeight(caption);
    }
}

// A null row means the bar has nothing to show in this recipe and is hidden. The percent is turned
// into a fraction, so 37.5 becomes 0.375, while the text is shown as prepared.
void applyShareBar(InsightScoreBar *bar, const InsightsShareRow *row)
{
    if (!bar)
        return;
    if (!row) {
        bar->hide();
        return;
    }
    bar->setText(row->label);
    bar->setValue(row->percent / 100.0, row->text);
    bar->show();
}

} // namespace

// Copies the prepared card values into the grid widgets without computing any analysis. Most
// widgets are checked for null first, so a layout may leave them out. The DNA and mix rows are the
// exception to plain copying: their widgets are fitted to the data before they are filled.
void InsightsTab::applyMetricCards(const InsightsDisplayData &data)
{
    const InsightsMetricCards &cards = data.cards;
    const InsightsGridWidgets &g = m_grid;

    // Recipe Quality Score
    if (g.qualityCard)
        g.qualityCard->show();
    if (g.qualityCardTitle) {
        // The title is put inside markup, so it is escaped first; a title such as "A < B" would
        // otherwise be read as the start of a tag.
        g.qualityCardTitle->setText(QStringLiteral("<b>%1</b>").arg(cards.qualityTitle.toHtmlEscaped()));
        g.qualityCardTitle->setToolTip(plainToolTip(cards.qualityToolTip));
    }
    if (g.scoreDescriptionLabel) {
        // The format is set before the text, so the label does not have to guess whether the
        // description is HTML.
        g.scoreDescriptionLabel->setTextFormat(Qt::RichText);
        g.scoreDescriptionLabel->setText(cards.scoreDescriptionHtml);
        g.scoreDescriptionLabel->setToolTip(plainToolTip(cards.qualityToolTip));
    }
    if (g.dataConfidenceTitleLabel)
        g.dataConfidenceTitleLabel->setText(tr("Data Confidence"));
    if (g.dataConfidenceIndicator)
        g.dataConfidenceIndicator->setScale(cards.confidenceStatus);
    if (g.dataConfidenceValueLabel) {
        // Without an indicator the value label is the only place that can show the confidence, so
        // it is then shown even when the cards ask for it to be hidden.
        const bool show = cards.confidenceValueVisible || !g.dataConfidenceIndicator;
        g.dataConfidenceValueLabel->setText(show ? cards.confidenceValueText : QString());
        g.dataConfidenceValueLabel->setVisible(show);
        g.dataConfidenceValueLabel->setStyleSheet(colourStyle(QStringLiteral("font-size:13px; font-weight:bold; color:%1;"),
                                                              cards.confidenceStatus.band, g.dataConfidenceValueLabel));
        g.dataConfidenceValueLabel->setToolTip(plainToolTip(cards.confidenceStatus.explanation));
    }
    if (g.dataConfidenceNoteLabel)
        g.dataConfidenceNoteLabel->setText(cards.confidenceNote);
    if (g.dataConfidenceDetailsButton)
        g.dataConfidenceDetailsButton->setText(cards.confidenceButtonText);
    if (g.qualityIndicator)
        g.qualityIndicator->setScale(cards.qualityStatus);
    // An invalid context clears the widget, so the context of the previous recipe does not stay
    // beside the new score.
    if (g.scoreContextWidget) {
        if (cards.scoreContextValid)
            g.scoreContextWidget->setContext(cards.scoreContext);
        else
            g.scoreContextWidget->clear();
    }
    // Caption, value and note share one flag and appear or vanish together. Their texts are set
    // below even while they are hidden.
    for (QLabel *label : {g.goalResultCaptionLabel, g.goalResultValueLabel, g.goalResultNoteLabel}) {
        if (label)
            label->setVisible(cards.goalResultShown);
    }
    if (g.goalResultCaptionLabel)
        g.goalResultCaptionLabel->setText(cards.goalResultCaption);
    if (g.goalResultValueLabel)
        g.goalResultValueLabel->setText(cards.goalResultValue);
    if (g.goalResultNoteLabel)
        g.goalResultNoteLabel->setText(cards.goalResultNote);
    if (g.qualityBandLabel) {
        g.qualityBandLabel->setText(cards.qualityBandText);
        g.qualityBandLabel->setVisible(cards.qualityBandVisible);
        g.qualityBandLabel->setToolTip(
            plainToolTip(cards.qualityBandVisible ? cards.qualityStatus.explanation : QString()));
        // A hidden band gets the plain style without a colour, so the colour of the last band does
        // not linger on the label.
        g.qualityBandLabel->setStyleSheet(cards.qualityBandVisible
                                              ? colourStyle(QStringLiteral("font-weight:600; color:%1;"),
                                                            cards.qualityStatus.band, g.qualityBandLabel)
                                              : QStringLiteral("font-weight:600;"));
    }
    if (g.qualityScoreLabel) {
        g.qualityScoreLabel->setText(cards.qualityScoreText);
        g.qualityScoreLabel->setToolTip(plainToolTip(cards.qualityStatus.explanation));
        g.qualityScoreLabel->show();
    }
    if (g.popupClassLabel) {
        g.popupClassLabel->setText(cards.subLineText);
        // The kind selects the look: 1 is a wrapped line in the normal style, 2 a muted single
        // line, and 0 hides the label. Kind 0 leaves the previous style alone, since nothing of it
        // can be seen.
        if (cards.subLineKind == 1) {
            // Setting an invalid QVariant removes a dynamic property. Both go, together with the
            // style sheet, so a label that was muted for kind 2 returns to its normal look.
            g.popupClassLabel->setProperty("insightsMutedStyle", QVariant());
            g.popupClassLabel->setProperty("role", QVariant());
            g.popupClassLabel->setStyleSheet(QString());
            g.popupClassLabel->setWordWrap(true);
        } else if (cards.subLineKind == 2) {
            setMutedStyle(g.popupClassLabel, QStringLiteral("font-size: 12px; font-weight: normal;"));
            g.popupClassLabel->setWordWrap(false);
        }
        g.popupClassLabel->setAlignment(Qt::AlignCenter);
        g.popupClassLabel->setVisible(cards.subLineKind != 0);
    }
    if (g.qualityProgressBar) {
        // This bar is kept hidden here, yet its value is still updated when the recipe has lines.
        // Without lines it keeps the last value.
        g.qualityProgressBar->hide();
        if (data.hasLines)
            g.qualityProgressBar->setValue(cards.qualityProgress);
    }

    // Apply Optimization
    if (g.optimizeButton) {
        // The button needs loaded inventory rows and a selected recipe; an index of -1 means that
        // nothing is selected.
        g.optimizeButton->setEnabled(m_workbench->inventoryRows() && m_recipeSelector->currentIndex() >= 0);
        g.optimizeButton->setToolTip(plainToolTip(cards.optimizeToolTip));
    }

    // Composition and Structure
    applyRow(cards.binding, g.bindingBar, g.bindingIndicator, nullptr, g.bindingCaption);
    applyRow(cards.solubility, g.solubilityBar, g.solubilityIndicator);
    // Buoyancy has no indicator but does have a host, so the whole row can be hidden while the bar
    // itself counts as shown.
    applyRow(cards.buoyancy, g.buoyancyBar, nullptr, g.buoyancyHost);
    applyRow(cards.digestibility, g.digestibilityBar, g.digestibilityIndicator, g.digestibilityHost);
    applyRow(cards.fatOil, g.fatOilBar, g.fatOilIndicator);
    // The scale labels are switched off before the row is applied, so the indicator does not
    // appear with them. Hardness, leakage and matrix openness are handled alike.
    if (g.hardnessIndicator)
        g.hardnessIndicator->setLabelsVisible(false);
    applyRow(cards.hardness, g.hardnessBar, g.hardnessIndicator, g.hardnessHost, g.hardnessCaption);
    if (g.leakageIndicator)
        g.leakageIndicator->setLabelsVisible(false);
    applyRow(cards.leakage, g.leakageBar, g.leakageIndicator, g.leakageHost);
    if (g.matrixOpennessIndicator)
        g.matrixOpennessIndicator->setLabelsVisible(false);
    applyRow(cards.matrixOpenness, g.matrixOpennessBar, g.matrixOpennessIndicator, g.matrixOpennessHost);
    applyRow(cards.stability, g.stabilityBar, nullptr, g.stabilityHost);

    // Matrix Openness Interpretation: two sentences of the first line, the rest behind the button.
    if (g.matrixInterpretationCard)
        g.matrixInterpretationCard->setVisible(cards.matrixCardVisible);
    if (cards.matrixCardVisible) {
        // The full text is kept in `m_details`, while the card gets only the shortened one. Both
        // are written in the same branch, so they belong to the same analysis.
        m_details.matrixInterpretation = cards.matrixInterpretation;
        QString firstLine;
        // Leading blank lines are skipped. If the text holds nothing but blanks, `firstLine` stays
        // empty and the body shows nothing.
        for (const QString &line : cards.matrixInterpretation.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                firstLine = line.trimmed();
                break;
            }
        }
        const QString shown = ContextualHelp::firstSentences(firstLine, 2);
        // The button appears if the card holds back some text. With "A. B. C." cut to "A. B.", 5
        // characters are shown out of 8, so there is more; with "A. B." alone the sizes match, the
        // line ends with the shown text, and the button stays hidden. The second test also catches
        // a cut that leaves the end of the line out.
        const bool more = shown.size() < cards.matrixInterpretation.trimmed().size() || !firstLine.endsWith(shown.trimmed());
        if (g.matrixInterpretationBody) {
            g.matrixInterpretationBody->setText(shown);
            g.matrixInterpretationBody->setToolTip(plainToolTip(more ? cards.matrixInterpretation : QString()));
            ContextualHelp::adjustWrappedLabelHeight(g.matrixInterpretationBody);
        }
        if (g.matrixInterpretationDetailsButton)
            g.matrixInterpretationDetailsButton->setVisible(more);
    } else {
        // The stored text is cleared along with the card, so nothing can open the interpretation
        // of an earlier recipe.
        m_details.matrixInterpretation.clear();
        if (g.matrixInterpretationBody) {
            g.matrixInterpretationBody->clear();
            g.matrixInterpretationBody->setToolTip(QString());
        }
        if (g.matrixInterpretationDetailsButton)
            g.matrixInterpretationDetailsButton->hide();
    }

    // Recipe DNA
    const bool noGroups = cards.dnaRows.isEmpty();
    if (g.recipeDnaEmptyLabel)
        g.recipeDnaEmptyLabel->setVisible(noGroups);
    if (g.recipeDnaHeadline) {
        g.recipeDnaHeadline->setText(cards.dnaHeadline);
        // The headline needs both groups and a text of its own; without groups the empty label
        // takes its place.
        g.recipeDnaHeadline->setVisible(!noGroups && !cards.dnaHeadline.isEmpty());
    }
    // The bars must be fitted to the row count before the loop, which walks the bars and not the
    // rows and so could not show a row that has no bar.
    ensureRecipeDnaBars(int(cards.dnaRows.size()));
    // Bars past the last row get a null row and hide. With 6 bars and 4 rows, bars 4 and 5
    // disappear but stay in the list for a later recipe.
    for (int i = 0; i < g.recipeDnaBars.size(); ++i)
        applyShareBar(g.recipeDnaBars.at(i), i < cards.dnaRows.size() ? &cards.dnaRows.at(i) : nullptr);

    // Functional Mix Structure
    ensureFunctionalMixRows(int(cards.functionalMixRows.size()));
    // The row, name, bar and value lists are read with one index, so they must grow together and
    // keep the same order.
    for (int i = 0; i < g.functionalMixRows.size(); ++i) {
        const bool used = i < cards.functionalMixRows.size();
        g.functionalMixRows.at(i)->setVisible(used);
        g.functionalMixNameLabels.at(i)->setText(used ? cards.functionalMixRows.at(i).label : QString());
        // The share is clamped before rounding, so 104.2 gives 100 and a negative share gives 0;
        // 37.5 rounds to 38. The text beside the bar still shows the prepared value.
        g.functionalMixBars.at(i)->setValue(
            used ? int(std::lround(std::clamp(cards.functionalMixRows.at(i).percent, 0.0, 100.0))) : 0);
        g.functionalMixValueLabels.at(i)->setText(used ? cards.functionalMixRows.at(i).text : QString());
    }
    if (g.functionalMixCard)
        g.functionalMixCard->setVisible(!cards.functionalMixRows.isEmpty());

    // Fishing Performance, Behaviour Profile and the page for the bait kind
    for (int i = 0; i < g.behaviourChipValueLabels.size() && i < cards.behaviourChips.size(); ++i)
        g.behaviourChipValueLabels.at(i)->setText(cards.behaviourChips.at(i));
    if (g.carpAttractionTrack)
        g.carpAttractionTrack->setScale(cards.carpAttractionStatus);
    for (int i = 0; i < g.releaseTimelineBars.size() && i < cards.releaseTimeline.size(); ++i)
        g.releaseTimelineBars.at(i)->setValue(barPercent(cards.releaseTimeline.at(i)));
    if (g.carpAttractionScoreLabel) {
        g.carpAttractionScoreLabel->setText(cards.carpAttractionScoreText);
        g.carpAttractionScoreLabel->show();
    }
    // As with the quality bar, a recipe without lines leaves the last value standing.
    if (g.carpAttractionProgressBar && data.hasLines)
        g.carpAttractionProgressBar->setValue(cards.carpAttractionDisplayScore);
    if (g.carpAttractionBandLabel) {
        g.carpAttractionBandLabel->setText(cards.carpAttractionBandText);
        g.carpAttractionBandLabel->setVisible(cards.carpAttractionBandVisible);
        // The colour is set only for a visible band. A hidden label may keep an old colour, which
        // is replaced before the label is shown again.
        if (cards.carpAttractionBandVisible)
            g.carpAttractionBandLabel->setStyleSheet(colourStyle(QStringLiteral("font-weight:600; color:%1;"),
                                                                 cards.carpAttractionStatus.band,
                                                                 g.carpAttractionBandLabel));
    }
    // The bars are matched to `cards.subScores` by position alone. Changing the order here without
    // changing it there would put a score under the wrong bar.
    const QList<InsightScoreBar *> subBars = {g.attractionStrengthBar, g.leakageSpeedBar, g.sessionLongevityBar,
                                              g.coldWaterSuitabilityBar, g.nutritionalSignalBar};
    for (int i = 0; i < subBars.size() && i < cards.subScores.size(); ++i) {
        if (subBars.at(i))
            subBars.at(i)->setValue(cards.subScores.at(i).value, cards.subScores.at(i).text);
    }
    if (g.fishingPerformanceCard)
        g.fishingPerformanceCard->setVisible(cards.fishingCardVisible);
    // The page number comes ready from the cards, so it has to follow the order in which the
    // stack's pages were added.
    if (g.behaviourPhysicsStack)
        g.behaviourPhysicsStack->setCurrentIndex(cards.behaviourPhysicsPage);
}

// Applies the text cards and stores their long texts in `m_details`. A card that passes no button
// and no details target has only its frame and body.
void InsightsTab::applyTextCards(const InsightsTextCards &texts)
{
    const InsightsGridWidgets &g = m_grid;
    // A hidden card also loses its body and its stored details, so no text of an earlier recipe
    // survives behind it.
    const auto apply = [](const InsightsTextCard &card, QFrame *frame, QLabel *body, QPushButton *button,
                          QString *details) {
        if (frame)
            frame->setVisible(card.visible);
        if (body)
            body->setText(card.visible ? card.body : QString());
        if (details)
            *details = card.visible ? card.details : QString();
        // The button needs a visible card as well as its own flag, so a flag left set on a hidden
        // card does not bring the button up.
        if (button)
            button->setVisible(card.visible && card.detailsButtonVisible);
    };
    apply(texts.nutritionalProfile, g.nutritionalProfileCard, g.nutritionalProfileBody,
          g.nutritionalProfileDetailsButton, &m_details.nutritionalProfile);
    apply(texts.structuralAnalysis, g.structuralAnalysisCard, g.structuralAnalysisBody,
          g.structuralAnalysisDetailsButton, &m_details.structuralAnalysis);
    apply(texts.conflicts, g.conflictsCard, g.conflictsBody, nullptr, nullptr);
    apply(texts.mixBalance, g.mixBalanceCard, g.mixBalanceBody, nullptr, nullptr);
    apply(texts.formulationBalance, g.formulationBalanceCard, g.formulationBalanceBody, nullptr, nullptr);
    apply(texts.costDrivers, g.costDriversCard, g.costDriversBody, nullptr, nullptr);
    apply(texts.optimizations, g.optimizationsCard, g.optimizationsBody, g.optimizationsDetailsButton,
          &m_details.optimizations);
    apply(texts.optimizationRequirements, g.optimizationRequirementsCard, g.optimizationRequirementsBody, nullptr,
          nullptr);
    // This card uses its details field as a note on the card itself and not as text behind a
    // button. The note is set whether or not the card is visible.
    if (g.optimizationRequirementsNote)
        g.optimizationRequirementsNote->setText(texts.optimizationRequirements.details);
    apply(texts.suggestedImprovements, g.suggestedImprovementsCard, g.suggestedImprovementsBody, nullptr, nullptr);
    // Only the visibility is decided here; the body text is written by
    // renderImprovementSuggestions.
    if (g.improvementSuggestionsCard)
        g.improvementSuggestionsCard->setVisible(texts.improvementSuggestions.visible);
}

// Works like applyTextCards for the knowledge texts, and also sets the buttons that open reports.
// Those buttons are enabled or disabled rather than hidden, so they keep their place on the card.
void InsightsTab::applyKnowledgeCards(const InsightsKnowledgeCards &knowledge)
{
    const InsightsGridWidgets &g = m_grid;
    // The same rule as in applyTextCards: hiding a card empties its body and its stored details.
    const auto apply = [](const InsightsTextCard &card, QFrame *frame, QLabel *body, QPushButton *button,
                          QString *details) {
        if (frame)
            frame->setVisible(card.visible);
        if (body)
            body->setText(card.visible ? card.body : QString());
        if (details)
            *details = card.visible ? card.details : QString();
        if (button)
            button->setVisible(card.visible && card.detailsButtonVisible);
    };
    // Plain text is forced before the content is set, so characters such as "<" appear as written
    // and are not taken for markup.
    if (g.detectedBaitProfileContent)
        g.detectedBaitProfileContent->setTextFormat(Qt::PlainText);
    apply(knowledge.detectedBaitProfile, g.detectedBaitProfileCard, g.detectedBaitProfileContent,
          g.detectedBaitProfileDetailsButton, &m_details.detectedBaitProfile);
    // The jump button follows the bait profile card, since it has no use without the profile
    // beside it.
    if (m_referenceJumpButton)
        m_referenceJumpButton->setVisible(knowledge.detectedBaitProfile.visible);
    apply(knowledge.limitingFactors, g.limitingFactorsCard, g.limitingFactorsContent, nullptr, nullptr);
    if (g.whyThisScoreContent)
        g.whyThisScoreContent->setTextFormat(Qt::PlainText);
    apply(knowledge.whyThisScore, g.whyThisScoreCard, g.whyThisScoreContent, g.whyThisScoreDetailsButton,
          &m_details.whyThisScore);
    apply(knowledge.ingredientContribution, g.ingredientContributionCard, g.ingredientContributionBody,
          g.ingredientContributionDetailsButton, &m_details.ingredientContribution);
    apply(knowledge.warnings, g.warningsCard, g.warningsBody, g.warningsDetailsButton, &m_details.warnings);
    apply(knowledge.behaviourInsights, g.behaviourInsightsCard, g.behaviourInsightsBody,
          g.behaviourInsightsDetailsButton, &m_details.behaviourInsights);
    apply(knowledge.attractionSystem, g.attractionSystemCard, g.attractionSystemBody,
          g.attractionSystemDetailsButton, &m_details.attractionSystem);
    apply(knowledge.performanceBreakdown, g.performanceBreakdownCard, g.performanceBreakdownBody, nullptr, nullptr);
    apply(knowledge.interactions, g.interactionsCard, g.interactionsBody, g.interactionsDetailsButton,
          &m_details.interactions);
    apply(knowledge.functionalSystems, g.functionalSystemsCard, g.functionalSystemsSummary, nullptr, nullptr);
    if (g.functionalSystemsDetailsButton)
        g.functionalSystemsDetailsButton->setEnabled(knowledge.functionalSystemsListed);
    // The label list is emptied before the grid is laid out again, so the layout does not start
    // from the labels of the previous analysis.
    m_functionalSystemsLabels.clear();
    layoutFunctionalSystemsGrid(true);
    apply(knowledge.recipeExplanation, g.recipeExplanationCard, g.recipeExplanationBody, nullptr, nullptr);
    if (g.recipeExplanationReportButton)
        g.recipeExplanationReportButton->setEnabled(knowledge.explanationReportAvailable);
    // The flag only governs the button; the click handler in connectDetailActions tests the
    // breakdown of the current state once more.
    if (g.performanceBreakdownButton)
        g.performanceBreakdownButton->setEnabled(knowledge.breakdownValid);
}

// The finished bait text and the shelf life are independent. Without a shelf life body the method
// returns early, and the stored shelf life details are left as they were.
void InsightsTab::applyShelfCards(const InsightsShelfCards &shelf)
{
    const InsightsGridWidgets &g = m_grid;
    if (g.finishedBaitBody) {
        g.finishedBaitBody->setText(shelf.finishedBait);
        if (g.finishedBaitCard)
            g.finishedBaitCard->show();
    }
    if (!g.shelfLifeBody)
        return;
    g.shelfLifeBody->setTextFormat(Qt::PlainText);
    g.shelfLifeBody->setText(shelf.shelfLife.body);
    // A height fixed for an earlier text would cut off a longer one. The policy, minimum and
    // maximum are all released, and updateGeometry then tells the layout to ask for the size
    // again.
    g.shelfLifeBody->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    g.shelfLifeBody->setMinimumHeight(0);
    g.shelfLifeBody->setMaximumHeight(QWIDGETSIZE_MAX);
    g.shelfLifeBody->updateGeometry();
    // The details are stored without a visibility test, because this card is shown whenever its
    // body exists.
    m_details.shelfLife = shelf.shelfLife.details;
    if (g.shelfLifeDetailsButton)
        g.shelfLifeDetailsButton->setVisible(shelf.shelfLife.detailsButtonVisible);
    if (g.shelfLifeCard) {
        g.shelfLifeCard->show();
        g.shelfLifeCard->updateGeometry();
    }
}

// Fills the limiting amino card, its folding breakdown and the free amino card. Each of the three
// blocks runs only if its whole set of widgets is there, so a block is filled completely or not at
// all.
void InsightsTab::applyAminoCards(const InsightsAminoCards &amino)
{
    const InsightsGridWidgets &g = m_grid;
    if (g.limitingAminoCard)
        g.limitingAminoCard->show();
    // The notes are addressed by position as basis, source and caveats, so the list must hold
    // exactly three; with another count the texts of this block are left alone.
    if (g.limitingAminoTopLabel && g.limitingAminoQualityLabel && g.limitingAminoNotes.size() == 3) {
        g.limitingAminoTopLabel->setText(amino.topText);
        g.limitingAminoQualityLabel->setText(amino.qualityText);
        g.limitingAminoQualityLabel->setToolTip(plainToolTip(amino.qualityToolTip));
        // The band's colour as text must still read on the card (orange on white does not).
        g.limitingAminoQualityLabel->setStyleSheet(
            colourStyle(QStringLiteral("color:%1;"), amino.confidenceStatus.band, g.limitingAminoQualityLabel));
        g.limitingAminoNotes.at(0)->setText(amino.basisNote);
        g.limitingAminoNotes.at(0)->setToolTip(plainToolTip(amino.qualityToolTip));
        g.limitingAminoNotes.at(1)->setText(amino.sourceNote);
        g.limitingAminoNotes.at(1)->setToolTip(plainToolTip(amino.sourceToolTip));
        g.limitingAminoNotes.at(2)->setText(amino.caveatsNote);
    }
    if (g.limitingAminoDetailsToggle && g.limitingAminoDetailsExpanded && g.limitingAminoDetailsCollapsed) {
        const bool groups = !amino.breakdownCompact.isEmpty();
        // The toggle is released before its state is read below. Otherwise a breakdown opened for
        // one recipe would still count as open when the next recipe has no groups.
        if (!groups)
            g.limitingAminoDetailsToggle->setChecked(false);
        const bool checked = g.limitingAminoDetailsToggle->isChecked();
        g.limitingAminoDetailsToggle->setVisible(groups);
        g.limitingAminoDetailsToggle->setText(aminoDetailsToggleText(checked));
        g.limitingAminoDetailsToggle->setToolTip(amino.breakdownFull.isEmpty() ? QString() : tr("Full breakdown details"));
        g.limitingAminoDetailsExpanded->setText(amino.breakdownCompact);
        g.limitingAminoDetailsExpanded->setToolTip(plainToolTip(amino.breakdownFull));
        // With groups, exactly one of the two labels is visible: the breakdown if the toggle is
        // checked, the hint if not. Without groups both are hidden, and so is the toggle.
        g.limitingAminoDetailsExpanded->setVisible(groups && checked);
        g.limitingAminoDetailsCollapsed->setText(amino.collapsedHint);
        g.limitingAminoDetailsCollapsed->setVisible(groups && !checked);
    }
    // The two notes are again matched by position, first the general note and then the one about
    // the score.
    if (g.freeAminoCard && g.freeAminoBody && g.freeAminoNotes.size() == 2) {
        g.freeAminoCard->show();
        g.freeAminoBody->setText(amino.freeAminoBody);
        g.freeAminoNotes.at(0)->setText(amino.freeAminoNote);
        g.freeAminoNotes.at(1)->setText(amino.freeAminoScoreNote);
    }
}

// Works in stages: eligibility, then the opt-in, then the analysis. Each stage that fails ends the
// method, so the later setters run only with a candidate present.
void InsightsTab::applyWafterCandidateSection(const InsightsDisplayData &data)
{
    BoilieWafterCandidateSection *section = m_grid.wafterCandidateSection;
    if (!section)
        return;
    // Eligibility is passed on before the early return, so the section also learns when a recipe
    // stops being eligible.
    section->setEligible(data.wafterCandidateEligible);
    if (!data.wafterCandidateEligible)
        return;
    section->setOptIn(data.wafterCandidateOptIn);
    // Opting in alone is not enough, as the candidate may not be there yet. In both cases the
    // section is reset, so an earlier candidate is not left on display.
    if (!data.wafterCandidateOptIn || !data.wafterCandidate) {
        section->reset();
        return;
    }
    section->setCandidateAnalysis(data.wafterCandidatePresentation, data.wafterCandidate);
    section->setPhysicsTrustText(data.wafterCandidateTrustText);
    // The inner section is asked for after the candidate has been set, and it may be null; the
    // advice below is set either way.
    if (HookbaitAnalysisV2Section *analysis = section->analysisSection()) {
        analysis->setExplanationText(QStringLiteral("why_candidate_behaves"));
        analysis->setExplanationResult(data.wafterCandidateExplanations);
    }
    section->setAdvice(data.wafterAdvice);
}

// Both the bait kind and the presentation must agree. A visible presentation left over for another
// bait kind does not bring the section up.
bool InsightsTab::showsHookbaitSection(const InsightsDisplayData &data)
{
    return isHookbaitType(data.baitKind) && data.hookbait.visible;
}

void InsightsTab::applyHookbaitSection(const InsightsDisplayData &data)
{
    if (!showsHookbaitSection(data)) {
        // Hiding looks at the existing pointer and does not call ensureHookbaitSection, so a bait
        // that is no hookbait does not cause a section to be made just to hide it.
        if (HookbaitAnalysisV2Section *section = m_grid.hookbaitSection) {
            section->clear();
            section->hide();
        }
        return;
    }
    HookbaitAnalysisV2Section *section = ensureHookbaitSection();
    if (HookbaitFeedContextSelector *selector = section->feedSelector()) {
        QList<HookbaitFeedContextSelector::FeedOption> options;
        for (const QPair<QString, QString> &option : data.feedOptions)
            options.append({option.first, option.second});
        // The options go in before the selection, because a session can only be selected from a
        // list that already contains it. An empty session id means no choice and resets the
        // selector.
        selector->setFeedOptions(options);
        if (data.feedSessionId.isEmpty())
            selector->resetSelection();
        else
            selector->setSelectedFeedSessionId(data.feedSessionId);
    }
    section->setPresentation(data.hookbait);
    section->setExplanationText(QStringLiteral("why_this_result"));
    section->setWhyResultSummary(data.hookbaitWhySummary);
    section->setExplanationResult(data.hookbaitExplanations);
    // The section is shown last, after all its contents are set, so it does not appear with the
    // results of the previous recipe.
    section->show();
}

// Recomputes the lift, density and balance preview for the soak time on the slider. It reads the
// working recipe directly and not the displayed analysis, so moving the slider needs no new
// analysis.
void InsightsTab::refreshPhysicsTimePreview()
{
    const InsightsGridWidgets &g = m_grid;
    if (!g.soakHoursSlider || !g.liftBar || !g.densityBar || !g.balanceBar)
        return;
    const int hours = g.soakHoursSlider->value();
    if (g.soakHoursLabel)
        g.soakHoursLabel->setText(tr("%1 h").arg(hours));
    const int index = currentRecipeIndex();
    if (!m_workbench->inventoryRows() || index < 0) {
        if (g.baitPhysicsBody)
            g.baitPhysicsBody->hide();
        // With no inventory or no selection the texts come from a default estimate, so they pass
        // through the same formatting as real values while the bars go to 0.
        const InsightsPhysicsPreview zero = physicsPreviewFrom(BaitPhysicsEstimate());
        g.liftBar->setValue(0);
        g.densityBar->setValue(0);
        g.balanceBar->setValue(0);
        g.liftLabel->setText(zero.liftText);
        g.densityLabel->setText(zero.densityText);
        g.balanceLabel->setText(zero.balanceText);
        return;
    }
    const InsightsWorkingRecipe working = m_workbench->workingRecipe(index);
    const bool hookbait = isHookbaitType(working.kind);
    // The visibility is settled before the next return. While startup hydration is active a
    // hookbait therefore already shows the body, but the bars keep their values until a later
    // call.
    if (g.baitPhysicsBody)
        g.baitPhysicsBody->setVisible(hookbait);
    if (!hookbait || m_workbench->startupHydrationActive())
        return;
    const InsightsPhysicsPreview preview = soakPreview(working.recipe, hours);
    g.liftBar->setValue(preview.liftBar);
    g.densityBar->setValue(preview.densityBar);
    g.balanceBar->setValue(preview.balanceBar);
    g.liftLabel->setText(preview.liftText);
    g.densityLabel->setText(preview.densityText);
    g.balanceLabel->setText(preview.balanceText);
}

// Wires the details, report and help buttons to their dialogs. The handlers capture `this` and not
// the data, so a refresh needs no new connections; calling this twice would open each dialog twice
// per click.
void InsightsTab::connectDetailActions()
{
    // Every action reads the state at the moment of the click: the analysis on screen.
    const InsightsGridWidgets &g = m_grid;
    if (g.dataConfidenceDetailsButton) {
        connect(g.dataConfidenceDetailsButton, &QPushButton::clicked, this, [this] {
            RecipeConfidenceDetailsDialog::showDetails(this, m_workbench->displayState()->cards.confidence);
        });
    }
    if (g.functionalSystemsDetailsButton) {
        connect(g.functionalSystemsDetailsButton, &QPushButton::clicked, this, [this] {
            const FunctionalSystemSnapshot &systems = m_workbench->displayState()->insight.functionalSystems;
            // An empty list opens no dialog, even if the button was still enabled at the click.
            if (!systems.systems.isEmpty())
                FunctionalSystemEvidenceDialog::showEvidence(this, systems, false);
        });
    }
    if (g.recipeExplanationReportButton) {
        connect(g.recipeExplanationReportButton, &QPushButton::clicked, this, [this] {
            const RecipeExplainabilityReport &report = m_workbench->displayState()->insight.explainabilityReport;
            // Either a summary or at least one statement is enough for a report; only when both
            // are empty does the click do nothing.
            if (!report.executiveSummary.isEmpty() || !report.statements.isEmpty())
                RecipeExplainabilityReportDialog::showReport(this, report);
        });
    }
    const auto connectMenu = [this](QToolButton *button, const QList<InsightsMetricMenuEntry> &entries) {
        if (!button)
            return;
        // The entries are captured by value, because the click comes long after the list passed in
        // here has gone.
        connect(button, &QToolButton::clicked, this, [this, entries] {
            QMenu menu(this);
            // Each action carries its metric number as data, so the choice does not depend on the
            // translated label or on the position in the menu.
            for (const InsightsMetricMenuEntry &entry : entries)
                menu.addAction(entry.label)->setData(entry.property);
            // exec returns null when the menu is closed without a choice, and then no explanation
            // opens.
            if (QAction *chosen = menu.exec(QCursor::pos()))
                showMetricExplanation(chosen->data().toInt());
        });
    };
    connectMenu(g.compositionHelpButton, compositionMetricMenu());
    connectMenu(g.structureHelpButton, structureMetricMenu());
    if (g.performanceBreakdownHelpButton) {
        connect(g.performanceBreakdownHelpButton, &QToolButton::clicked, this,
                [this] { showMetricExplanation(int(DiagnosisMetric::RecipeQuality)); });
    }
    if (g.performanceBreakdownButton) {
        connect(g.performanceBreakdownButton, &QPushButton::clicked, this, [this] {
            // The state is taken once, so the breakdown, the drift and the scores all come from
            // the same analysis.
            const InsightsDisplayState state = m_workbench->displayState();
            if (!state->insight.breakdownValid())
                return;
            RecipePerformanceBreakdownDialog::showBreakdown(
                this, state->insight.performanceBreakdown,
                state->breakdownDrift.valid ? std::optional(state->breakdownDrift) : std::nullopt,
                [this] { openControlledIngredientImpact(QString(), ControlledImpactMode::Remove); },
                makeDisplayScores(&state->insight, &state->workingCopy));
        });
    }
}

// `property` is a DiagnosisMetric stored as an int, the form in which the menu actions carry it.
// The cast is not range checked, so callers must pass a real enum value.
void InsightsTab::showMetricExplanation(int property)
{
    const InsightsDisplayState state = m_workbench->displayState();
    if (!state->hasRecipe)
        return;
    // Stands in when no inventory is loaded, so a metric can still be explained. It is a named
    // local because the call below takes the list itself and not a pointer.
    const QList<InventoryIngredientRow> noRows;
    const QList<InventoryIngredientRow> *rows = m_workbench->inventoryRows();
    const MetricExplanationResult explanation =
        MetricExplanation::explainMetric(DiagnosisMetric(property), state->insight, state->ledgers, state->workingCopy,
                                         rows ? *rows : noRows, m_workbench->catalog(), &state->knowledgeView,
                                         m_workbench->language());
    MetricExplanationDialog dialog(this);
    dialog.setExplanation(explanation);
    // exec blocks until the dialog is closed, which is why the dialog can live on the stack.
    dialog.exec();
}

// Builds the description and keeps it in a member as well as giving it to the card, so the details
// dialog can show the same text later. Without the card nothing is computed and the member keeps
// its old value.
void InsightsTab::refreshRecipeCharacterUi()
{
    RecipeCharacterDetailsWidget *card = m_grid.characterDetailsWidget;
    if (!card)
        return;
    const int index = currentRecipeIndex();
    // Without a selection the description is still built, from null pointers in place of recipe
    // and catalog, so the card replaces the previous recipe's character.
    if (index < 0) {
        m_recipeCharacterDescription = describeInsightsRecipeCharacter(nullptr, nullptr, characterStore(),
                                                                        m_workbench->language());
    } else {
        // The recipe is held in a local, since its address is passed on and must stay valid during
        // the call.
        const Recipe copy = m_workbench->workingRecipe(index).recipe;
        m_recipeCharacterDescription = describeInsightsRecipeCharacter(&copy, m_workbench->catalog(), characterStore(),
                                                                        m_workbench->characterIngredientNames());
    }
    card->setDescription(m_recipeCharacterDescription);
}

// Shows the description left by the last refreshRecipeCharacterUi and computes nothing itself, so
// the dialog and the card agree.
void InsightsTab::showRecipeCharacterDetailsDialog()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Recipe Character details"));
    dialog.resize(640, 620);
    auto *layout = new QVBoxLayout(&dialog);
    auto *scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *details = new RecipeCharacterDetailsWidget(scroll);
    // The same widget class serves the card and the dialog; here compact mode is switched off to
    // show the full form.
    details->setCompact(false);
    details->setDescription(m_recipeCharacterDescription);
    // The scroll area takes ownership of the widget, and the dialog owns the rest, so all of it is
    // destroyed when the method returns.
    scroll->setWidget(details);
    layout->addWidget(scroll, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // A Close button has the reject role, so the box emits rejected and not accepted when it is
    // clicked.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

// Updates only the slots named in `evidenceRows`; an affordance without a row keeps what it showed
// before. To empty one, the data must contain its row without evidence.
void InsightsTab::refreshMetricEvidenceAffordances(const InsightsDisplayData &data)
{
    const InsightsGridWidgets &g = m_grid;
    // The order must match the numeric values of the row's slot, which is used directly as the
    // index: slot 2 is digestibility, slot 6 buoyancy. A new slot value needs its entry here at
    // the same position.
    MetricEvidenceCompactAffordance *const affordances[] = {
        g.bindingEvidence,  g.solubilityEvidence, g.digestibilityEvidence, g.fatOilEvidence, g.hardnessEvidence,
        g.leakageEvidence,  g.buoyancyEvidence,   g.liftEvidence,          g.densityEvidence,
    };
    for (const InsightsEvidenceRow &row : data.evidenceRows) {
        MetricEvidenceCompactAffordance *affordance = affordances[int(row.slot)];
        if (!affordance)
            continue;
        if (row.evidence)
            affordance->setEvidence(*row.evidence, row.label, row.valueText);
        else
            affordance->clear();
    }
}

// Writes the body alone; applyTextCards decides whether the card around it can be seen.
void InsightsTab::renderImprovementSuggestions(const InsightsDisplayState &state)
{
    if (m_grid.improvementSuggestionsBody)
        m_grid.improvementSuggestionsBody->setText(state->texts.improvementSuggestions.body);
}

// The experimental amino comparison.

void InsightsTab::connectAminoComparison()
{
    QPushButton *button = m_grid.aminoComparisonButton;
    connect(button, &QPushButton::clicked, this, &InsightsTab::showAminoComparison);
    // Every refresh that shows an analysis replaces what the comparison reads; an empty one ends it.
    connect(m_workbench, &InsightsWorkbench::displayStateChanged, button, [this, button] {
        // The conditions are read when the signal arrives and not when it is connected, so the
        // button follows the current selection.
        button->setEnabled(m_workbench->inventoryRows() && currentRecipeIndex() >= 0
                           && m_workbench->displayState()->hasRecipe);
    });
    // A refresh without an analysis has nothing to compare, so the button is disabled without
    // asking for the state.
    connect(m_workbench, &InsightsWorkbench::emptyRefresh, button, [button] { button->setEnabled(false); });
}

// Compares the limiting amino result on screen with a diagnostic computed at the click from the
// same recipe.
void InsightsTab::showAminoComparison()
{
    const InsightsDisplayState state = m_workbench->displayState();
    const QList<InventoryIngredientRow> *rows = m_workbench->inventoryRows();
    // These tests also guard the dereference of `rows` further down, which would fail without a
    // loaded inventory.
    if (!m_grid.aminoComparisonButton || !m_grid.aminoComparisonButton->isEnabled() || !rows || !state->hasRecipe)
        return;
    const Recipe &recipe = state->workingCopy;
    // The bait kind of the displayed state goes into the request, so both sides of the comparison
    // rest on the same kind.
    const InsightConfig config = m_workbench->buildAnalysisRequest(recipe, int(state->baitKind));
    const AminoLimitingResult &current = state->insight.aminoLimiting;
    AminoGen31ComparisonDialog::showComparison(this, recipe, current,
                                               aminoComparisonDiagnostic(current, recipe, *rows, config));
}
