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

/** The grade of a shown score: its status, and the headline it is read with. */
struct QualityGrade
{
    /** `MetricStatus::evaluateQualityScore`, its band and word held down by a weak core. */
    MetricStatus status;
    /** The band word of `status` with what qualifies it; the status text when there is no band. */
    QString headline;
    /** For a dry mix off a kilogram: that the grade is of the mix scaled to 1000 g, and how far off it is. */
    QString dryMixNote;

    /** `headline` followed by `dryMixNote`: the quality card, which has no header that names the distance. */
    QString headlineWithDryMix() const;
};

/**
 * The one grade of a recipe's quality score, for the recipes tab and the
 * insights card alike. `displayScore` is the shown score (none: a recipe
 * without lines) and `dryGrams` the recipe's dry lines in g per kg. A Low or
 * Very Low binding or structure (the band table of `PropertyMetricSemantics`)
 * holds the grade at Average or Problematic and is named in the headline; a
 * pop-up's or wafter's headline names the hook-bait scale its bands use; a dry
 * mix off a kilogram is said (`dryMixNote`, and in the status's explanation)
 * to be graded as the kilogram the analysis scaled it to, with its distance.
 */
QualityGrade qualityGrade(std::optional<double> displayScore, BaitType kind, const RecipeCompositionInsight &insight,
                          double dryGrams);

/**
 * The status of `qualityGrade` with its headline as the band word: the recipes
 * tab draws it, so that it words the grade as the quality card does (its
 * header names a distance from a kilogram).
 */
MetricStatus headlinedQualityStatus(std::optional<double> displayScore, BaitType kind,
                                    const RecipeCompositionInsight &insight, double dryGrams);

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
