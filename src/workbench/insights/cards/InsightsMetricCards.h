#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "presentation/diagnosis/RecipeScoreContext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** One metric row of the Composition or Structure card: its bar and its optional indicator. */
struct InsightsMetricRow
{
    /** The row's host is shown (some rows belong to one bait kind only). */
    bool visible = true;
    double barFraction = 0.0;
    QString barText;
    /** The indicator replaces the bar; `status` is what it draws. */
    bool indicatorShown = false;
    MetricStatus status;
    /** Draw the shared ten-step profile scale (informational statuses) instead of the status bands. */
    bool profileScale = false;
    /** Caption under the bar (binding and hardness of a boilie); empty hides it. */
    QString caption;
    QString captionToolTip;
};

/** A labelled share bar (Recipe DNA, Functional Mix Structure). */
struct InsightsShareRow
{
    QString label;
    /** Percent of the recipe. */
    double percent = 0.0;
    QString text;
};

/** A sub-score of the Fishing Performance card. */
struct InsightsSubScore
{
    double value = 0.0;
    QString text;
};

/** What the refresh hands the metric cards besides the analysis. */
struct InsightsMetricInput
{
    const Recipe *workingCopy = nullptr;
    BaitType baitKind = BaitType::Boilie;
    bool hasLines = false;
    const RecipeCompositionInsight *insight = nullptr;
    /** The analysis request of the refresh (the confidence reads its catalog). */
    InsightConfig config;
    bool percentAmountDisplay = false;
    /** The goal selector's optimizer profile (-1 none) and goal id. */
    int selectedLegacyProfile = -1;
    QString selectedGoalId = QStringLiteral("none");
    /** The usage purpose shown on the score card (empty for wafters and pop-ups). */
    QString displayPurpose;
    /** The dry total of the score context shown before; empty when none was. */
    std::optional<double> previousDryTotal;
    /** The reference profile's hardness target, when one applies. */
    std::optional<MetricTarget> referenceHardnessTarget;
    /** Stability of the egg/volume estimate at hour 0 (0..100), for wafters and pop-ups. */
    double stabilityScore = 0.0;
};

/**
 * The numbers of the insights view's headline and metric cards, computed
 * without widgets: the Recipe Quality Score card with data confidence, goal
 * result and score context, the Composition and Structure rows, the Matrix
 * Openness interpretation, Recipe DNA and Functional Mix shares, the Fishing
 * Performance card, the behaviour chips and the release timeline. Texts are
 * translated in the context "InsightsMetricCards" (the DNA headlines in "QObject").
 */
struct InsightsMetricCards
{
    // Recipe Quality Score
    QString qualityTitle;
    QString qualityToolTip;
    QString scoreDescriptionHtml;
    /** `BaseOptimizer::selectDisplayScore`; the calibrated value for a boilie with lines is `userFacingScore`. */
    double displayScore = 0.0;
    double userFacingScore = 0.0;
    MetricStatus qualityStatus;
    QString qualityScoreText;
    /** Band text and whether it shows; its colour follows `qualityStatus.band`. */
    QString qualityBandText;
    bool qualityBandVisible = false;
    /** The line under the score: 0 none, 1 pop-up class, 2 usage purpose. */
    int subLineKind = 0;
    QString subLineText;
    int qualityProgress = 0;

    // Data confidence
    RecipeConfidence confidence;
    MetricStatus confidenceStatus;
    bool confidenceValueVisible = false;
    QString confidenceValueText;
    QString confidenceNote;
    QString confidenceButtonText;

    // Score context
    bool scoreContextValid = false;
    RecipeScoreContext scoreContext;

    // Goal result
    bool goalResultShown = false;
    QString goalResultCaption;
    QString goalResultValue;
    QString goalResultNote;

    // Apply Optimization
    QStringList missingOptimizationIngredients;
    QString optimizeToolTip;

    // Composition and Structure rows
    InsightsMetricRow binding;
    InsightsMetricRow solubility;
    InsightsMetricRow buoyancy;
    InsightsMetricRow digestibility;
    InsightsMetricRow fatOil;
    InsightsMetricRow hardness;
    InsightsMetricRow leakage;
    InsightsMetricRow matrixOpenness;
    InsightsMetricRow stability;

    // Matrix Openness Interpretation (boilies only)
    bool matrixCardVisible = false;
    QString matrixInterpretation;

    // Recipe DNA (at most 16) and Functional Mix Structure (at most 32), largest first
    QList<InsightsShareRow> dnaRows;
    /** The Recipe DNA headline; empty hides it. */
    QString dnaHeadline;
    QList<InsightsShareRow> functionalMixRows;

    // Fishing Performance and Behaviour Profile
    bool fishingCardVisible = false;
    MetricStatus carpAttractionStatus;
    QString carpAttractionScoreText;
    int carpAttractionDisplayScore = 0;
    QString carpAttractionBandText;
    bool carpAttractionBandVisible = false;
    QList<InsightsSubScore> subScores;
    QStringList behaviourChips;
    /** Fractions of the five release timeline bars (0 min … 3 hours). */
    QList<double> releaseTimeline;
    /** 1: the Bait Physics page (wafters, pop-ups), 0: Behaviour Profile. */
    int behaviourPhysicsPage = 0;
};

/** The cards for `input`; `input.workingCopy` and `input.insight` must be set. */
InsightsMetricCards buildInsightsMetricCards(const InsightsMetricInput &input);

/**
 * The Recipe Quality Score the quality card shows for `insight` of `recipe`
 * (a recipe with lines): the calibrated score of a boilie, the performance
 * score of a pop-up or wafter. The optimizer preview predicts with it, so that
 * what it promises is what the card reads after the apply.
 */
double cardQualityScore(const RecipeCompositionInsight &insight, const Recipe &recipe);

/**
 * The quality card's headline under the score: the band word of `status`;
 * for a pop-up or wafter it names the hook-bait scale its bands use (they
 * differ from a boilie's on purpose), and a Low or Very Low binding or
 * structure is named beside it, so that a high band never hides a weak core.
 */
QString qualityHeadlineText(const QString &bandText, BaitType kind, const RecipeCompositionInsight &insight);

/**
 * The quality status of a shown score (`MetricStatus::evaluateQualityScore`;
 * no score: a recipe without lines) whose band word is the headline of `qualityHeadlineText`: the recipes tab
 * draws it, so that it words the scale and a weak core as the quality card does.
 */
MetricStatus headlinedQualityStatus(std::optional<double> displayScore, BaitType kind,
                                    const RecipeCompositionInsight &insight);

/** The matrix openness interpretation: a head sentence by openness, then notes, one per line. */
QString matrixOpennessInterpretation(const RecipeCompositionInsight &insight);

/** The translated label of a functional group key ("protein" "Protein Sources" …); other keys unchanged. */
QString functionalGroupLabel(const QString &key);

/** round(clamp(fraction, 0, 1) × 100), halves away from zero: the value of a 0..100 bar. */
int barPercent(double fraction);

/** One entry of a card's "Why these results?" menu: its label and the explained property (1..8). */
struct InsightsMetricMenuEntry
{
    QString label;
    int property = 0;
};

/** The Composition card's menu: Binding 1, Solubility 4, Digestibility 6, Fat & Oil 7. */
QList<InsightsMetricMenuEntry> compositionMetricMenu();
/** The Structure card's menu: Hardness 2, Leakage 5, Structure 3. */
QList<InsightsMetricMenuEntry> structureMetricMenu();

/**
 * The Recipe DNA headline: a reading of the functional group shares by bait
 * kind (boilie, wafter, pop-up); empty without groups. A wafter whose dense
 * base outweighs its signal layers by more than 12 points reads as dense.
 */
QString recipeDnaHeadlineText(BaitType kind, const RecipeCompositionInsight &insight);
