/*
 * Turns one recipe analysis into the texts, bar fractions and statuses of the metric cards, so a
 * view has little left to decide. buildInsightsMetricCards checks its input once and passes one
 * result through three fill steps: quality, metric rows, fishing performance. Each step reads the
 * input and its own results, not those of an earlier step. The flag for a recipe with lines runs
 * through all three and keeps an empty recipe from being shown as a score of zero. qualityGrade is
 * shared by the quality card and headlinedQualityStatus, so both word a grade alike; it may lower
 * the band and its words but leaves the score itself untouched.
 */
#include "workbench/insights/cards/InsightsMetricCards.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/GoalProfile.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "optimizer/BaseOptimizer.h"
#include "workbench/insights/InsightsLog.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

/** Texts of the insights view's cards, translated in its context. */
struct InsightsCardText
{
    // Gives the struct a static tr() in the context "InsightsMetricCards". functionalGroupLabel
    // spells the same context out as a string, so the two must stay equal or part of the
    // translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(InsightsMetricCards)
};

// Limits a figure to 0..1 for bars and markers: 1.3 becomes 1.0 and -0.2 becomes 0.0. The finite
// test comes first because std::clamp hands a NaN straight back; an infinite value therefore also
// ends at 0.0, not at 1.0.
double clamp01(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

/** A status with no verdict: the value as a marker on the shared profile scale. */
MetricStatus informationalStatus(const QString &title, double value, const QString &valueText,
                                 const QString &toolTip)
{
    MetricStatus s;
    s.title = title;
    s.band = MetricStatusBand::Informational;
    s.scaleKind = MetricScaleKind::None;
    // The value and the marker are both limited to the 0..1 scale, while the text is shown as the
    // caller passed it. A fraction of 1.04 puts the marker at the right end without changing the
    // printed figure.
    s.value = clamp01(value);
    s.markerPosition = clamp01(value);
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    s.displayLabel = valueText;
    s.magnitudeText = valueText;
    s.preferDisplayLabel = true;
    s.explanation = toolTip;
    s.hasMarker = true;
    s.showIndicator = true;
    return s;
}

/** A boilie's value against the metric's preferred range: within is Acceptable, outside Informational. */
MetricStatus rangeStatus(const QString &title, PropertyMetric metric, const MetricTarget &target, double value,
                         const QString &valueText)
{
    MetricStatus s;
    s.title = title;
    s.scaleKind = MetricScaleKind::Range;
    // The raw value is kept here and used for the comparison with the target below; only the
    // marker is limited to the scale. A value of 1.2 is thus still judged as 1.2 although its
    // marker stands at 1.0.
    s.value = value;
    s.markerPosition = clamp01(value);
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.targetLower = target.lower;
    s.targetUpper = target.upper;
    s.targetSource = target.sourceLabel;
    s.bands = MetricStatus::targetBandSegments(target);
    // Both bounds are inclusive and either may be absent; an absent bound cannot be missed. With a
    // target of 0.40 to 0.60, for example, 0.40 and 0.60 are within, 0.39 is below and 0.61 is
    // above.
    const bool below = target.lower && value < *target.lower;
    const bool above = !below && target.upper && value > *target.upper;
    s.targetPosition = below   ? MetricTargetPosition::BelowTarget
                       : above ? MetricTargetPosition::AboveTarget
                               : MetricTargetPosition::WithinTarget;
    s.band = below || above ? MetricStatusBand::Informational : MetricStatusBand::Acceptable;
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    s.displayLabel = valueText;
    s.magnitudeText = valueText;
    // The description works in percent, the target above in fractions, hence the factor of 100:
    // 0.45 is looked up as 45. The bait type is fixed to a boilie here, which holds because
    // rangeRow turns every other kind away before calling.
    const auto range = PropertyMetricSemantics::preferredRange(metric, BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
    s.explanation = PropertyMetricSemantics::metricDescription(
        metric, PropertyMetricSemantics::rangeStatus(value * 100.0, range, metric, BaitType::Boilie));
    s.hasMarker = true;
    s.showIndicator = true;
    return s;
}

/** The Binding and Fat & Oil rows: a range indicator for a boilie whose metric has a preferred range. */
InsightsMetricRow rangeRow(const QString &title, PropertyMetric metric, double value, const QString &valueText,
                           const InsightsMetricInput &input, bool withCaption)
{
    // The bar is filled before the early returns, so a hook bait, an empty recipe or a metric
    // without a usable target still gets its plain bar and text, just without an indicator.
    InsightsMetricRow row;
    row.barFraction = value;
    row.barText = valueText;
    if (input.baitKind != BaitType::Boilie || !input.hasLines)
        return row;
    // The target is tested for presence and for validity before it is dereferenced; rangeStatus
    // copies its bounds without checking them again.
    const std::optional<MetricTarget> target =
        PropertyMetricSemantics::metricTarget(metric, input.baitKind, PropertyTarget::NormalFoodBoilie);
    if (!target || !MetricTarget::isValid(*target))
        return row;
    row.indicatorShown = true;
    row.status = rangeStatus(title, metric, *target, value, valueText);
    if (withCaption) {
        const PropertyMetricDescription d = PropertyMetricSemantics::describe(
            metric, value * 100.0, BaitType::Boilie, PropertyTarget::NormalFoodBoilie, valueText);
        row.caption = d.statusText;
        row.captionToolTip = d.metricDescription;
    }
    return row;
}

// Takes the list by value, so the analysis keeps its own order. The stable sort leaves equal
// shares in the order they came: a 10, b 30, c 10 becomes b, a, c, and rows do not swap places
// between refreshes of the same data.
QList<InsightShare> sharesLargestFirst(QList<InsightShare> shares)
{
    std::stable_sort(shares.begin(), shares.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
    return shares;
}

// Expects a figure already in percent, not a fraction. The second percent sign in the pattern is
// literal, because arg() replaces only a percent sign followed by a number.
QString percentText(double percent)
{
    return InsightsCardText::tr("%1%").arg(displayNumber(percent, 1));
}

// A boilie reads its calibrated score, a hook bait the plain performance score.
double userFacingQuality(const MetricStatus &status, BaitType kind, double displayScore)
{
    // Falls back to the plain score when the status carries no value, so the optional is never
    // read empty.
    return kind == BaitType::Boilie && status.value ? *status.value : displayScore;
}

// Fills the headline score, its description, data confidence, grade, goal result and optimizer
// tooltip. It dereferences the insight and the working copy without a check and relies on
// buildInsightsMetricCards having tested both.
void fillQualityCard(InsightsMetricCards &cards, const InsightsMetricInput &input)
{
    const RecipeCompositionInsight &insight = *input.insight;
    const Recipe &recipe = *input.workingCopy;
    const BaitType kind = input.baitKind;
    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(kind);
    // The score is selected by the recipe's own bait type, while the descriptor, the grade and the
    // wording below follow the bait kind of the input.
    cards.displayScore = BaseOptimizer::selectDisplayScore(insight, recipe.baitType);
    // Feeds the log line below and nothing else. The number the card prints is userFacingScore,
    // which is taken from the graded status further down.
    const double shownScore = kind == BaitType::Boilie ? ScorePresentation::calibratedQualityScore(cards.displayScore)
                                                       : cards.displayScore;
    qCDebug(lcInsights).noquote().nospace()
        << "[UI_SCORE_SOURCE] tab=Insights recipe=" << recipe.name << " shownScore=" << QString::number(shownScore, 'f', 1)
        << " analysisIndex=" << cards.displayScore
        << " source=RecipeInsightsService::analyzeComposition+selectDisplayScore(catalog_aware)";
    qCDebug(lcInsights).noquote().nospace() << "[INSIGHTS_DISPLAY_SCORE_MODE] profileIndependent=true selectedProfile="
                                            << input.selectedLegacyProfile << " goalProfileId=" << input.selectedGoalId;
    qCDebug(lcInsights).noquote().nospace()
        << "[QUALITY_DISPLAY_SOURCE_CHECK] recipe=" << recipe.name << " displayedQuality=" << cards.displayScore
        << " recipeQualityScore=" << insight.recipeQualityScore << " performanceScore=" << insight.performanceScore
        << " selectedProfile=" << input.selectedLegacyProfile
        << " source=headline_uses_recipe_insight_not_shelf_combined"
        << " shelfCombined=see_SHELF_OPT_SCORE_when_shelf_card_evaluates";

    cards.qualityTitle = descriptor.title;
    cards.qualityToolTip = descriptor.description;
    // Builds rich text, so the descriptor's subtitle and component names are escaped first;
    // otherwise a "<" or "&" in a name would be read as markup.
    QString html = QStringLiteral("<b>%1</b>").arg(descriptor.subtitle.toHtmlEscaped());
    if (!descriptor.componentLabels.isEmpty()) {
        html += QStringLiteral("<br/>✓ %1").arg(InsightsCardText::tr("Included"));
        for (const QString &name : descriptor.componentLabels)
            html += QStringLiteral("<br/>• %1").arg(name.toHtmlEscaped());
    }
    if (!descriptor.excludedComponentLabels.isEmpty()) {
        html += QStringLiteral("<br/>— %1").arg(InsightsCardText::tr("Not included in this score"));
        for (const QString &name : descriptor.excludedComponentLabels)
            html += QStringLiteral("<br/>• %1").arg(name.toHtmlEscaped());
        // Nested in the block for excluded components, so a wafter gets this sentence only when
        // there is a list above it that "These values" can refer to.
        if (kind == BaitType::Wafter) {
            html += QStringLiteral("<br/><i>%1</i>")
                        .arg(InsightsCardText::tr("These values remain available in the analysis, but they are not part of the "
                                "Hookbait Performance score."));
        }
    }
    cards.scoreDescriptionHtml = html;

    // Data confidence
    cards.confidence = RecipeConfidence::evaluate(recipe, insight, input.config);
    const bool confidenceApplies = cards.confidence.level != RecipeConfidenceLevel::NotApplicable;
    // Passes no value at all when confidence does not apply, instead of a zero that could be read
    // as very poor data.
    cards.confidenceStatus = MetricStatus::evaluateDataConfidence(
        int(MetricId::DataConfidence),
        confidenceApplies ? std::optional<double>(cards.confidence.overall) : std::nullopt, confidenceApplies);
    // The flag is the reverse of confidenceApplies: the separate value text is meant to be seen
    // where there is no confidence to rate. The text itself is filled in both cases.
    cards.confidenceValueVisible = !confidenceApplies;
    cards.confidenceValueText = confidenceApplies
                                    ? InsightsCardText::tr("%1 — %2%")
                                          .arg(RecipeConfidence::levelLabel(cards.confidence.level))
                                          .arg(cards.confidence.percent)
                                    : MetricStatus::statusText(cards.confidenceStatus);
    cards.confidenceNote = cards.confidence.summary;
    cards.confidenceButtonText = cards.confidence.issues.isEmpty() ? InsightsCardText::tr("View details") : InsightsCardText::tr("View details / Data gaps");

    // Quality status and the score the user reads
    const bool lines = input.hasLines;
    // An empty recipe hands over no score, which is also how qualityGrade learns that there are no
    // lines. The dry weight goes along for the note about a mix that is off a kilogram.
    const QualityGrade grade = qualityGrade(lines ? std::optional<double>(cards.displayScore) : std::nullopt, kind,
                                            insight, RecipeMath::dryGramsOfRecipe(recipe));
    cards.qualityStatus = grade.status;
    // Needs qualityStatus from the line above, since a boilie's figure is read out of it. A grade
    // held down by a weak core does not change this number, because qualityGrade lowers the band
    // and not the value.
    cards.userFacingScore = lines ? userFacingQuality(cards.qualityStatus, kind, cards.displayScore) : cards.displayScore;
    qCDebug(lcInsights).noquote().nospace()
        << "[QUALITY_DISPLAY_USER_FACING] recipe=" << recipe.name << " rawSelectDisplay=" << cards.displayScore
        << " userFacing=" << cards.userFacingScore
        << " analyticalRawIndex=" << cards.qualityStatus.rawValue.value_or(-1.0);

    // Score context
    if (lines) {
        RecipeScoreContextInput context;
        context.recipe = &recipe;
        context.percentDisplay = input.percentAmountDisplay;
        context.optimizationGoal = input.selectedLegacyProfile;
        context.previousDryTotal = input.previousDryTotal;
        // Folds every negative figure into the single marker -1. This is needed because some
        // figures are scaled first: a fraction of -1 would otherwise arrive as -100.
        const auto orNone = [](double v) { return v < 0.0 ? -1.0 : v; };
        // Brings all five figures to one 0..100 scale. Attraction and structure are already on it;
        // digestibility, hardness and solubility are fractions, so 0.62 is passed as 62. The list
        // is positional, so its order must match what reads it.
        context.emphasisScores = {orNone(insight.attractionScore), orNone(insight.structureScore),
                                  orNone(insight.digestibilityScore * 100.0), orNone(insight.hardnessScore * 100.0),
                                  orNone(insight.solubilityScore * 100.0)};
        cards.scoreContext = buildRecipeScoreContext(context);
        cards.scoreContextValid = true;
    }

    // Goal result: the recipe's own goal, else the selector's
    QString goalId = recipe.goalProfileId.trimmed();
    // The id was trimmed above, so a goal made of blanks counts as none and gives way to the
    // selector's.
    if (goalId.isEmpty())
        goalId = input.selectedGoalId;
    const GoalResult result = GoalProfile::evaluateGoalResult(insight, recipe.baitType, goalId);
    // The result is evaluated even for an empty recipe but shown only with lines and a value.
    // Otherwise the caption, value and note below keep their initial state, so a reader has to
    // look at this flag first.
    cards.goalResultShown = lines && result.hasValue;
    if (cards.goalResultShown) {
        cards.goalResultCaption = GoalProfile::goalResultTitle();
        const QString label = GoalProfile::goalResultLabel(result.kind);
        // Both texts go into one arg() call, which replaces the placeholders in a single pass.
        // Chained calls could mistake a percent sign and digit inside the formatted value for the
        // next placeholder.
        cards.goalResultValue = label.isEmpty() ? GoalProfile::formatGoalValue(result)
                                                : InsightsCardText::tr("%1 — %2").arg(GoalProfile::formatGoalValue(result), label);
        const QString description = GoalProfile::shortDescription(result.goalId);
        cards.goalResultNote = description.isEmpty() ? GoalProfile::goalResultNote()
                                                     : description + QLatin1Char(' ') + GoalProfile::goalResultNote();
    }

    // Band, score text, sub-line, progress
    cards.qualityBandVisible = lines && !MetricStatus::statusText(cards.qualityStatus).isEmpty();
    // Uses the headline together with the dry-mix note, unlike headlinedQualityStatus, which
    // leaves the note out. The text is emptied when the band is hidden.
    cards.qualityBandText = cards.qualityBandVisible ? grade.headlineWithDryMix() : QString();
    if (!lines)
        cards.qualityScoreText = InsightsCardText::tr("Not applicable — add ingredients to calculate.");
    else if (isHookbaitType(kind))
        cards.qualityScoreText = displayNumber(cards.userFacingScore, 1);
    else
        cards.qualityScoreText = InsightsCardText::tr("%1 / 100").arg(displayNumber(cards.userFacingScore, 1));
    // At most one sub-line is set: kind 1 is the popup class, kind 2 the purpose of a boilie. A
    // wafter, or a bait whose text is empty, leaves subLineKind as it was initialised.
    if (kind == BaitType::Popup && !insight.popupBuoyancyClassText.isEmpty()) {
        cards.subLineKind = 1;
        cards.subLineText = InsightsCardText::tr("Popup Class: %1").arg(insight.popupBuoyancyClassText);
    } else if (kind == BaitType::Boilie && !input.displayPurpose.isEmpty()) {
        cards.subLineKind = 2;
        cards.subLineText = InsightsCardText::tr("Purpose: %1").arg(input.displayPurpose);
    }
    // Hook baits are clamped and then rounded, so 66.5 gives 67 and 104 gives 100; the other baits
    // go through displayPercent. Without lines the progress keeps its initial value.
    if (lines) {
        cards.qualityProgress = isHookbaitType(kind) ? int(std::lround(std::clamp(cards.userFacingScore, 0.0, 100.0)))
                                                     : ScorePresentation::displayPercent(cards.userFacingScore);
    }

    cards.missingOptimizationIngredients = insight.missingInventoryIngredients;
    // The hint about missing ingredients comes first when it applies, the general hint follows in
    // every case, and a blank line separates them.
    QStringList tips;
    if (!cards.missingOptimizationIngredients.isEmpty())
        tips << InsightsCardText::tr("Some ingredients required for optimization are missing. You will see details in the preview.");
    tips << InsightsCardText::tr("Click “Apply Optimization” to run the optimizer preview (catalog search).");
    cards.optimizeToolTip = tips.join(QStringLiteral("\n\n"));
}

// Fills the bar rows, the matrix text and the composition shares. Most figures arrive as fractions
// and go to the bars as they are; buoyancy and stability arrive on 0..100 and are divided by 100.
// Rows that do not suit the bait kind are hidden by their visible flag, mostly with their bar
// still filled.
void fillMetricRows(InsightsMetricCards &cards, const InsightsMetricInput &input)
{
    const RecipeCompositionInsight &insight = *input.insight;
    const BaitType kind = input.baitKind;
    const bool boilie = kind == BaitType::Boilie;
    const bool lines = input.hasLines;

    // The last argument asks for a caption under the bar; binding gets one, the fat and oil row
    // does not.
    cards.binding = rangeRow(InsightsCardText::tr("Binding"), PropertyMetric::Binding, insight.bindingScore, insight.bindingText, input, true);
    cards.fatOil = rangeRow(InsightsCardText::tr("Fat & Oil Load"), PropertyMetric::FatOil, insight.oilScore, insight.oilText, input, false);

    // Solubility is not judged against a target. With lines it gets a neutral marker on the
    // profile scale, for every bait kind.
    cards.solubility.barFraction = insight.solubilityScore;
    cards.solubility.barText = insight.solubilityText;
    if (lines) {
        cards.solubility.indicatorShown = true;
        cards.solubility.profileScale = true;
        cards.solubility.status = informationalStatus(
            InsightsCardText::tr("Solubility"), insight.solubilityScore, insight.solubilityText,
            PropertyMetricSemantics::rangeStatusText(PreferredRangeStatus::Context, PropertyTarget::NormalFoodBoilie));
    }

    cards.buoyancy.visible = !boilie;
    cards.buoyancy.barFraction = insight.buoyancyScore / 100.0;
    // The text is rounded to a whole number while the bar keeps the exact share: 61.5 reads "62"
    // beside a bar at 0.615.
    cards.buoyancy.barText = QString::number(std::lround(insight.buoyancyScore));

    cards.digestibility.visible = boilie;
    cards.digestibility.barFraction = insight.digestibilityScore;
    cards.digestibility.barText = insight.digestibilityText;
    if (lines && boilie) {
        cards.digestibility.indicatorShown = true;
        cards.digestibility.profileScale = true;
        cards.digestibility.status = informationalStatus(
            InsightsCardText::tr("Digestibility Index"), insight.digestibilityScore, insight.digestibilityText,
            InsightsCardText::tr("Relative digestibility index — not a measured digestion percentage and not a /100 quality grade."));
    }

    // Hardness: the reference profile's target first, else a boilie's preferred range.
    cards.hardness.visible = boilie;
    cards.hardness.barFraction = insight.hardnessScore;
    cards.hardness.barText = insight.hardnessText;
    std::optional<MetricTarget> hardnessTarget;
    // A reference profile's target wins for any bait kind, provided it is valid; an invalid one is
    // treated as absent. A hook bait without a reference target ends up with none, and the
    // evaluation below receives an empty optional.
    if (input.referenceHardnessTarget && MetricTarget::isValid(*input.referenceHardnessTarget))
        hardnessTarget = input.referenceHardnessTarget;
    else if (boilie)
        hardnessTarget = PropertyMetricSemantics::metricTarget(PropertyMetric::Hardness, BaitType::Boilie,
                                                               PropertyTarget::NormalFoodBoilie);
    cards.hardness.status = MetricStatus::evaluateHardness(insight.hardnessScore, lines, lines, hardnessTarget,
                                                           insight.hardnessText);
    cards.hardness.indicatorShown = lines && MetricStatus::hasIndicator(cards.hardness.status);
    // The caption describes the value against the normal food boilie range, whichever target the
    // status above was evaluated with.
    if (boilie && lines) {
        const PropertyMetricDescription d = PropertyMetricSemantics::describe(
            PropertyMetric::Hardness, insight.hardnessScore * 100.0, BaitType::Boilie,
            PropertyTarget::NormalFoodBoilie, insight.hardnessText);
        cards.hardness.caption = d.statusText;
        cards.hardness.captionToolTip = d.metricDescription;
    }

    cards.leakage.barFraction = insight.leakageScore;
    cards.leakage.barText = insight.leakageText;
    cards.leakage.status = MetricStatus::evaluateLeakage(insight.leakageScore, kind, lines, lines, insight.leakageText);
    // An evaluated status with an indicator is kept as it is. Without one, the row falls back to a
    // neutral marker, and profileScale tells the two cases apart. An empty recipe takes neither
    // branch.
    if (lines && MetricStatus::hasIndicator(cards.leakage.status)) {
        cards.leakage.indicatorShown = true;
    } else if (lines) {
        cards.leakage.indicatorShown = true;
        cards.leakage.profileScale = true;
        // Reads the explanation of the very status it replaces. That works because
        // informationalStatus builds a separate object and copies the text into it before the
        // assignment overwrites the old status.
        cards.leakage.status = informationalStatus(InsightsCardText::tr("Leakage"), insight.leakageScore, insight.leakageText,
                                                   cards.leakage.status.explanation);
    }

    cards.matrixOpenness.visible = boilie;
    cards.matrixOpenness.barFraction = insight.porosityScore;
    cards.matrixOpenness.barText = insight.porosityText;
    if (lines && boilie) {
        cards.matrixOpenness.indicatorShown = true;
        cards.matrixOpenness.profileScale = true;
        cards.matrixOpenness.status =
            informationalStatus(InsightsCardText::tr("Matrix Openness"), insight.porosityScore, insight.porosityText, QString());
    }

    cards.stability.visible = !boilie;
    // A boilie gets zero whatever the input holds, in the bar and in the text alike, since its
    // stability row is hidden.
    cards.stability.barFraction = boilie ? 0.0 : input.stabilityScore / 100.0;
    cards.stability.barText = QString::number(std::lround(boilie ? 0.0 : input.stabilityScore));

    cards.matrixCardVisible = boilie;
    if (boilie)
        cards.matrixInterpretation = matrixOpennessInterpretation(insight);

    cards.dnaHeadline = recipeDnaHeadlineText(kind, insight);
    // Sorting before the limits below matters: what falls off the end of a long list is then the
    // smallest shares.
    const QList<InsightShare> shares = sharesLargestFirst(insight.roleGroupPercentages);
    for (int i = 0; i < shares.size(); ++i) {
        const InsightsShareRow row{functionalGroupLabel(shares.at(i).first), shares.at(i).second,
                                   percentText(shares.at(i).second)};
        // The two lists share their rows but have different limits. With 20 groups the DNA list
        // gets the 16 largest and the functional mix all 20; past 32 nothing more is added.
        if (i < 16)
            cards.dnaRows.append(row);
        if (i < 32)
            cards.functionalMixRows.append(row);
    }
}

// Fills the behaviour chips, the five sub-scores, the attraction score and the release timeline.
// Figures are computed even for an empty recipe; the score text, the band flag and the attraction
// status are what react to missing lines.
void fillFishingPerformance(InsightsMetricCards &cards, const InsightsMetricInput &input)
{
    const RecipeCompositionInsight &insight = *input.insight;
    const bool lines = input.hasLines;
    const BoiliePerformanceProfile words =
        BoiliePerformanceEngine::describe(insight.attractionRelease, insight.bindingScore, insight.oilScore);
    const FishingPerformance sub = FishingPerformanceEngine::evaluate(
        insight.solubilityScore, insight.leakageScore, insight.oilScore, insight.digestibilityScore, insight.bindingScore);
    // One figure, one word on the card: the leakage and the cold water as their bars below say them.
    cards.behaviourChips = {words.releaseSpeed, insight.leakageText, insight.hardnessText, sub.coldWaterLabel,
                            words.stability};
    cards.subScores = {{sub.attractionStrength, sub.attractionLabel},
                       {sub.leakageSpeed, insight.leakageText},
                       {sub.sessionLongevity, sub.longevityLabel},
                       {sub.coldWaterSuitability, sub.coldWaterLabel},
                       {sub.nutritionalSignal, sub.nutritionLabel}};
    // A fraction, as the factor of 100 in the log shows. The status, the display score and the
    // fallback band below all start from this one figure, so they cannot drift apart.
    const double attraction = FishingPerformanceEngine::fishingScore(insight, *input.workingCopy);
    qCDebug(lcInsights).noquote().nospace()
        << "[CARP_ATTRACTION_SCORE_TRACE] recipe=" << input.workingCopy->name << " attractionScore=" << attraction * 100.0
        << " attractionStrength=" << sub.attractionStrength << " leakageSpeed=" << sub.leakageSpeed
        << " sessionLongevity=" << sub.sessionLongevity << " coldWaterSuitability=" << sub.coldWaterSuitability
        << " nutritionalSignal=" << sub.nutritionalSignal << " solubility=" << insight.solubilityScore
        << " leakage=" << insight.leakageScore << " oil=" << insight.oilScore
        << " digestibility=" << insight.digestibilityScore << " recipeQuality=" << insight.recipeQualityScore;
    cards.carpAttractionStatus =
        MetricStatus::evaluateCarpAttraction(lines ? std::optional<double>(attraction) : std::nullopt, lines, lines);
    // Has to follow the evaluation, because the assignment above replaces the whole status
    // including its title.
    cards.carpAttractionStatus.title.clear();

    // The weights add up to 1, so the start stays within 0..1 whenever both inputs do. Solubility
    // 0.5 and leakage 0.3 give 0.30 + 0.12 = 0.42, and the timeline then falls in equal steps:
    // 0.42, 0.336, 0.252, 0.168, 0.084. The shape is the same for every recipe; only its height
    // differs.
    const double base = insight.solubilityScore * 0.6 + insight.leakageScore * 0.4;
    cards.releaseTimeline = {base * 1.0, base * 0.8, base * 0.6, base * 0.4, base * 0.2};

    cards.carpAttractionDisplayScore = CarpAttractionDisplay::score100(attraction);
    cards.carpAttractionScoreText = lines ? InsightsCardText::tr("%1 / 100").arg(cards.carpAttractionDisplayScore)
                                          : InsightsCardText::tr("Not applicable — add ingredients to calculate.");
    // Prefers the word of the evaluated status and asks the labeller only when there is none. An
    // empty recipe can still receive a text this way, which is why visibility is decided
    // separately from lines.
    QString band = cards.carpAttractionStatus.displayLabel;
    if (band.isEmpty())
        band = CarpAttractionDisplay::bandLabelForScore(attraction);
    cards.carpAttractionBandVisible = lines && !band.isEmpty();
    cards.carpAttractionBandText = band;
    cards.fishingCardVisible = input.baitKind == BaitType::Boilie;
    cards.behaviourPhysicsPage = isHookbaitType(input.baitKind) ? 1 : 0;
}

/** The DNA headlines are translated in the context the Part names for them ("QObject"). */
QString dnaText(const char *text)
{
    // The text reaches translate() as a variable, which the extraction tool cannot read. Callers
    // must therefore wrap their literals in QT_TRANSLATE_NOOP with the same "QObject" context, or
    // the sentence never enters the translation files.
    return QCoreApplication::translate("QObject", text);
}

/**
 * The quality word of grade band `band` (0 Problematic … 4 Elite) on the scale of `kind`: the kind's
 * own labeller read at a score inside that band, so a held-down grade is worded as the band is
 * everywhere else.
 */
QString qualityWordOfBand(BaitType kind, int band)
{
    // The position in each table is the band number, so the entries must stay in rising order and
    // inside the bands their labeller draws. Band 1 is read at 40 here and at 50 on the hook-bait
    // scale; if a labeller's thresholds move, these scores have to move too.
    static constexpr double boilie[] = {0.0, 40.0, 60.0, 75.0, 90.0};
    static constexpr double hookbait[] = {0.0, 50.0, 60.0, 67.0, 75.0};
    // Keeps a band outside 0..4 from reading past the tables by taking the nearest end.
    const int i = std::clamp(band, 0, 4);
    return isHookbaitType(kind) ? RecipeQualityDisplay::bandLabelInsights(hookbait[i])
                                : RecipeQualityDisplay::bandLabel(boilie[i]);
}

} // namespace

// Returns the cards with their initial values when the working copy or the insight is null. This
// is the one place where the pointers are tested; the fill steps dereference them directly.
InsightsMetricCards buildInsightsMetricCards(const InsightsMetricInput &input)
{
    InsightsMetricCards cards;
    if (!input.workingCopy || !input.insight)
        return cards;
    fillQualityCard(cards, input);
    fillMetricRows(cards, input);
    fillFishingPerformance(cards, input);
    return cards;
}

// Grades in three stages: the score gives a band, a weak binding or structure may lower it, and
// the headline is worded from the outcome. A mix off a kilogram then adds its note. A missing
// score stands for a recipe without lines.
QualityGrade qualityGrade(std::optional<double> displayScore, BaitType kind, const RecipeCompositionInsight &insight,
                          double dryGrams)
{
    const bool lines = displayScore.has_value();
    QualityGrade grade;
    grade.status = MetricStatus::evaluateQualityScore(displayScore, kind, lines, lines);
    MetricStatus &status = grade.status;
    // A status that does not show a label of its own has no grade to hold down. Its general text
    // becomes the headline, and neither the core check nor the dry-mix note is applied.
    if (!status.preferDisplayLabel || status.displayLabel.isEmpty()) {
        grade.headline = MetricStatus::statusText(status);
        return grade;
    }
    // Saved now because a capped grade overwrites displayLabel, and the headline then needs both
    // words: the one given and the one the score alone would have earned.
    const QString scoreWord = status.displayLabel;

    // The core that holds a bait together: binding (0..1) and structure (0..100), in the bands and with
    // the words of the diagnosis rows (binding's is the analysis's own label); Low and below is weak.
    const struct
    {
        PropertyMetric metric;
        QString label;
        // Both figures are compared on 0..100: a binding of 0.2 is stored as 20, while structure
        // already has that scale.
        double value100;
        QString word;
    } core[] = {{PropertyMetric::Binding, InsightsCardText::tr("Binding"), insight.bindingScore * 100.0,
                 insight.bindingText},
                {PropertyMetric::Structure, InsightsCardText::tr("Structure"), insight.structureScore, QString()}};
    QStringList weak;
    // Starts at the top band and is lowered only by weak figures, so it ends as the lowest of
    // them. With binding in band 1 and structure in band 0 it is 0; with no weak figure it stays 4
    // and is not used.
    int weakestBand = 4;
    for (const auto &metric : core) {
        // A figure that is not a finite number is left out: it neither weakens the grade nor
        // reaches the rounding below, which has no meaningful result for it.
        if (!std::isfinite(metric.value100))
            continue;
        const int band = PropertyMetricSemantics::bandIndex(metric.metric, metric.value100);
        // Bands 0 and 1 count as weak; anything higher leaves the grade alone and is not mentioned
        // in the headline.
        if (band > 1)
            continue;
        weakestBand = std::min(weakestBand, band);
        const QString word = PropertyMetricSemantics::describe(metric.metric, metric.value100, kind,
                                                               PropertyTarget::Unspecified, metric.word)
                                 .bandWord;
        weak << InsightsCardText::tr("%1 %2 %3").arg(metric.label).arg(std::lround(metric.value100)).arg(word);
    }

    // A bait that does not hold together cannot be better than its weakest core: a Low binding or
    // structure holds the grade at Average, a Very Low one at Problematic, whatever the other
    // figures add to the score. The score itself stays as the analysis gave it.
    const int scoreBand = int(status.band);
    // Compares two band numbers directly, so the status bands and the metric bands must both count
    // upwards from the worst at 0. A score in band 3 with a binding in band 1 is capped to 1; a
    // score in band 0 with the same binding is not. Bands numbered beyond Excellent are left
    // alone.
    const bool capped = !weak.isEmpty() && scoreBand <= int(MetricStatusBand::Excellent) && scoreBand > weakestBand;
    if (capped) {
        // The order matters: the band comes first, its label is derived from it, and the
        // explanation then quotes the new displayLabel. The value in the status is not touched, so
        // score and progress read as before.
        status.band = static_cast<MetricStatusBand>(weakestBand);
        status.bandLabel = MetricStatus::bandLabelFor(status.band);
        status.displayLabel = qualityWordOfBand(kind, weakestBand);
        status.explanation += QLatin1Char('\n')
            + InsightsCardText::tr("Grade held at %1 by %2: a bait is graded no higher than its weakest core "
                                   "figure allows.")
                  .arg(status.displayLabel, weak.join(QStringLiteral(", ")));
    }

    // Built after the cap, so the word is the final grade. The hook-bait suffix is there because
    // the same word stands for other scores on that scale.
    QString text = isHookbaitType(kind) ? InsightsCardText::tr("%1 (hook-bait scale)").arg(status.displayLabel)
                                        : status.displayLabel;
    if (capped)
        text = InsightsCardText::tr("%1: the score alone reads %2, held down by %3")
                   .arg(text, scoreWord, weak.join(QStringLiteral(", ")));
    else if (!weak.isEmpty())
        // Graded no higher than the weak core allows: the core goes with the grade, it does not
        // stand against it ("Problematic, but Binding 20 Low" read as a contradiction).
        text = InsightsCardText::tr("%1 · %2").arg(text, weak.join(QStringLiteral(", ")));

    // Holds the grade alone. The dry-mix note is kept apart so that each caller can decide whether
    // to append it.
    grade.headline = text;

    // The analysis scales the dry lines to a kilogram: a mix off it is graded as that kilogram, and
    // says so with the distance the recipe's header shows.
    if (RecipeMath::dryTotalDeviatesFromKilogram(dryGrams)) {
        // To the tenth the editor shows, whole grams without decimals, as the header writes it.
        const double off = std::round(dryGrams * 10.0) / 10.0 - 1000.0;
        // The subtraction can leave a tiny floating-point remainder, so a near-whole distance is
        // accepted as whole. 950.04 g rounds to 950.0 and gives "50"; 1012.34 g rounds to 1012.3
        // and gives 12.3 with its decimal.
        const bool whole = std::abs(off - std::round(off)) < 1e-9;
        const QString distance = displayNumber(std::abs(off), whole ? 0 : 1);
        // The sentence carries the direction, which is why the distance above was made positive.
        grade.dryMixNote =
            (off > 0.0 ? InsightsCardText::tr("graded on the mix scaled to 1000 g, %1 g over a kilogram of dry mix")
                       : InsightsCardText::tr("graded on the mix scaled to 1000 g, %1 g under a kilogram of dry mix"))
                .arg(distance);
        status.explanation += QLatin1Char('\n')
            + InsightsCardText::tr("The dry mix is %1 g; the analysis scaled it to 1000 g, so this grade is that "
                                   "kilogram's.")
                  .arg(displayNumber(dryGrams, 1));
    }
    return grade;
}

// Joins the two parts with a semicolon. The note is empty when the mix did not count as off a
// kilogram, and also when qualityGrade returned early without a grade.
QString QualityGrade::headlineWithDryMix() const
{
    return dryMixNote.isEmpty() ? headline : InsightsCardText::tr("%1; %2").arg(headline, dryMixNote);
}

// Returns the status of qualityGrade with the full headline in place of the bare grade word. The
// replacement uses the same condition as the early return there, so a status without a grade
// passes through unchanged.
MetricStatus headlinedQualityStatus(std::optional<double> displayScore, BaitType kind,
                                    const RecipeCompositionInsight &insight, double dryGrams)
{
    QualityGrade grade = qualityGrade(displayScore, kind, insight, dryGrams);
    // The recipes tab's header names the distance from a kilogram beside the grade; the tooltip says
    // what it means for the grade.
    if (grade.status.preferDisplayLabel && !grade.status.displayLabel.isEmpty())
        grade.status.displayLabel = grade.headline;
    return grade.status;
}

// Gives the figure the quality card shows without building the cards. It can skip the weak-core
// check because that changes the band and the words, never the value.
double cardQualityScore(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    const BaitType kind = recipe.baitType;
    const double displayScore = BaseOptimizer::selectDisplayScore(insight, recipe.baitType);
    // Both line flags are fixed to true, so the caller must know that the recipe has ingredients;
    // an empty one would be scored here instead of being reported as not applicable.
    return userFacingQuality(MetricStatus::evaluateQualityScore(displayScore, kind, true, true), kind, displayScore);
}

// Starts with one sentence chosen by openness and adds remarks where other figures qualify it. An
// openness of 0.60 with hardness 0.80, binding 0.30 and oil 0.50 gives three lines: open matrix,
// firm bait, and the durability remark.
QString matrixOpennessInterpretation(const RecipeCompositionInsight &insight)
{
    const double m = clamp01(insight.porosityScore);
    QStringList lines;
    // The limits belong to the upper range: exactly 0.30 reads as balanced and exactly 0.55 as
    // open. A value that is not finite was turned into 0 above and reads as closed.
    if (m < 0.30) {
        lines << InsightsCardText::tr("This bait has a relatively closed matrix. Water movement through the bait may be limited, so "
                    "soluble signals can escape more slowly. This can improve durability, but it may reduce fast "
                    "activation.");
    } else if (m < 0.55) {
        lines << InsightsCardText::tr("This bait has a balanced matrix. It should allow moderate water movement and steady signal "
                    "release while still keeping enough structure for normal fishing use.");
    } else {
        lines << InsightsCardText::tr("This bait has an open matrix. Water can enter more easily and carry soluble signals out faster. "
                    "This can improve activation and attraction, but the bait may break down sooner if binding is "
                    "too low.");
    }
    // This remark and the next exclude each other, since one needs an openness below 0.30 and the
    // other at least 0.30.
    if (m < 0.30 && insight.leakageScore >= 0.45)
        lines << InsightsCardText::tr("Although the matrix is fairly closed, the recipe still has enough soluble/leaking ingredients to "
                    "release attraction.");
    if (m >= 0.30 && insight.hardnessScore >= 0.75)
        lines << InsightsCardText::tr("The bait is firm, but the internal structure still appears open enough for controlled signal "
                    "movement.");
    if (m >= 0.55 && insight.bindingScore < 0.35)
        lines << InsightsCardText::tr("Monitor durability, because a very open structure with low binding can soften faster.");
    // Independent of openness, so it can follow any of the three opening sentences; exactly 0.7
    // does not trigger it.
    if (insight.oilScore > 0.7)
        lines << InsightsCardText::tr("High oil content may partially seal the surface and slow water movement in colder conditions.");
    return lines.join(QLatin1Char('\n'));
}

// Translates a group key of the analysis for display. An unknown key comes back unchanged, so a
// new group still gets a row, labelled with its raw key until the table knows it.
QString functionalGroupLabel(const QString &key)
{
    // The table is static and holds the source texts; translation happens at lookup. Translating
    // here instead would freeze the labels in the language of the first call.
    static const struct
    {
        const char *key;
        const char *label;
    } labels[] = {
        {"protein", QT_TRANSLATE_NOOP("InsightsMetricCards", "Protein Sources")},
        {"binder", QT_TRANSLATE_NOOP("InsightsMetricCards", "Binders")},
        {"cereal", QT_TRANSLATE_NOOP("InsightsMetricCards", "Cereals / Fillers")},
        {"birdfood", QT_TRANSLATE_NOOP("InsightsMetricCards", "Birdfoods")},
        {"soluble", QT_TRANSLATE_NOOP("InsightsMetricCards", "Dry Soluble Attractors")},
        {"oil", QT_TRANSLATE_NOOP("InsightsMetricCards", "Fat & Oil Load")},
        {"fiber", QT_TRANSLATE_NOOP("InsightsMetricCards", "Fibers")},
        {"additive", QT_TRANSLATE_NOOP("InsightsMetricCards", "Additives")},
    };
    for (const auto &entry : labels) {
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("InsightsMetricCards", entry.label);
    }
    return key;
}

// Whole percent for a bar: 0.456 gives 46, 1.2 gives 100, and a value that is not finite gives 0.
int barPercent(double fraction)
{
    return int(std::lround(clamp01(fraction) * 100.0));
}

// The number beside a label is an identifier, not its position in the menu. Together with
// structureMetricMenu the numbers 1 to 7 are used once each, so reordering entries is harmless but
// renumbering them is not.
QList<InsightsMetricMenuEntry> compositionMetricMenu()
{
    return {{InsightsCardText::tr("Binding"), 1},
            {InsightsCardText::tr("Solubility"), 4},
            {InsightsCardText::tr("Digestibility"), 6},
            {InsightsCardText::tr("Fat & Oil"), 7}};
}

QList<InsightsMetricMenuEntry> structureMetricMenu()
{
    return {{InsightsCardText::tr("Hardness"), 2}, {InsightsCardText::tr("Leakage"), 5}, {InsightsCardText::tr("Structure"), 3}};
}

// Picks the descriptive sentences for a bait from the percentage shares of its functional groups.
// Boilies get one sentence, popups two or three lines, wafters two. Without shares the result is
// empty, because all-zero shares would otherwise select a sentence as if they had been measured.
QString recipeDnaHeadlineText(BaitType kind, const RecipeCompositionInsight &insight)
{
    if (insight.roleGroupPercentages.isEmpty())
        return QString();
    // Adds up every entry with the key, so a group listed twice counts in full and an absent one
    // counts as 0.
    const auto share = [&insight](const char *key) {
        double total = 0.0;
        for (const InsightShare &group : insight.roleGroupPercentages) {
            if (group.first == QLatin1String(key))
                total += group.second;
        }
        return total;
    };
    const double birdfood = share("birdfood");
    const double binder = share("binder");
    const double soluble = share("soluble");
    const double protein = share("protein");
    const double cereal = share("cereal");
    const double additive = share("additive");
    const double oil = share("oil");
    switch (kind) {
    case BaitType::Boilie:
        // The tests run in order and the first match wins. Birdfood 25, binder 35 and soluble 5
        // would satisfy the first two, but reads as birdfood-led. The limits themselves do not
        // match: a birdfood share of exactly 22 moves on to the next test.
        if (birdfood > 22.0)
            return dnaText(QT_TRANSLATE_NOOP("QObject", "DNA scan: birdfood-led open matrix — particle leakage and visual bulk suit active feeding."));
        if (binder > 32.0 && soluble < 12.0)
            return dnaText(QT_TRANSLATE_NOOP("QObject", "DNA scan: binder-strong structure — slower washout, campaign-style bottom bait."));
        if (protein > 38.0 && soluble > 14.0)
            return dnaText(QT_TRANSLATE_NOOP("QObject", "DNA scan: protein base with strong soluble triggers — instant signal over a foodbait core."));
        if (cereal > 45.0 && protein < 28.0)
            return dnaText(QT_TRANSLATE_NOOP("QObject", "DNA scan: cereal-forward filler base — economical bulk with room to tune attraction."));
        return dnaText(QT_TRANSLATE_NOOP("QObject", "DNA scan: balanced functional spread typical of a general-purpose bottom boilie."));
    case BaitType::Popup: {
        QStringList lines;
        lines << (additive >= 10.0 ? dnaText(QT_TRANSLATE_NOOP("QObject", "Popup DNA: strong additive / flavour-carrier share — surface recipes "
                                                 "lean on powders, liquids and hookbait tech rather than bulk nutrition."))
                  : additive >= 4.0 ? dnaText(QT_TRANSLATE_NOOP("QObject", "Popup DNA: moderate additive footprint — enough carrier material to "
                                                  "tune colour, flavour and solubility on the hair."))
                                    : dnaText(QT_TRANSLATE_NOOP("QObject", "Popup DNA: low additive share — lift and signal will come mainly from "
                                                  "meals and liquids; consider dedicated pop-up bases or flavours.")));
        // The middle line is optional: below a soluble share of 8 nothing is added, while the
        // additive line before it and the buoyancy line after it are present in every case.
        if (soluble >= 18.0)
            lines << dnaText(QT_TRANSLATE_NOOP("QObject", "High soluble attractor load — expect a pronounced washout halo around a floating matrix."));
        else if (soluble >= 8.0)
            lines << dnaText(QT_TRANSLATE_NOOP("QObject", "Moderate soluble layer — steady leakage without full instant-mix behaviour."));
        const double buoyancy = insight.buoyancyScore;
        // Buoyancy is a score on 0..100, not a share like the figures above. Both limits are
        // inclusive, so 62 reads high and 42 mid-range.
        lines << (buoyancy >= 62.0 ? dnaText(QT_TRANSLATE_NOOP("QObject", "Buoyancy intelligence reads high — catalog physics suggest the mix is "
                                                 "leaning on lift-positive / low-density contribution."))
                  : buoyancy >= 42.0 ? dnaText(QT_TRANSLATE_NOOP("QObject", "Buoyancy signal is mid-range — fine-tune with pop-up meals, foams or "
                                                   "cork to reach reliable float."))
                                     : dnaText(QT_TRANSLATE_NOOP("QObject", "Buoyancy signal is modest — double-check dedicated pop-up "
                                                   "ingredients; bottom-meal ratios will drag lift down.")));
        return lines.join(QLatin1Char('\n'));
    }
    case BaitType::Wafter: {
        // Dense groups minus signal groups, in percentage points; protein, birdfood and fibre are
        // left out. Cereal 30 and binder 15 against soluble 10, additive 5 and oil 4 give 45 - 19
        // = 26, which is above 12 and reads as a dense base. A balance of exactly 12 or -12 still
        // counts as similar.
        const double balance = (cereal + binder) - (soluble + additive + oil);
        // The dense-base reading starts where the similar band ends, so no balance goes without a sentence.
        const QString sentence =
            std::abs(balance) <= 12.0
                ? dnaText(QT_TRANSLATE_NOOP("QObject", "Wafter DNA: cereal/binder “body” and soluble/additive/oil “signal” sit in a similar band — "
                              "a workable starting point for critical-balance tuning off bottom."))
            : balance > 12.0
                ? dnaText(QT_TRANSLATE_NOOP("QObject", "Wafter DNA: dense base (cereal/binder) outweighs light signal layers — you may need more "
                              "soluble, liquid or low-density meal to ease neutral buoyancy."))
                : dnaText(QT_TRANSLATE_NOOP("QObject", "Wafter DNA: signal layers (soluble/additive/oil) outweigh dense base — watch softening or "
                              "over-float; a touch more binder or semolina can stabilise trim."));
        return sentence + QLatin1Char('\n')
               + dnaText(QT_TRANSLATE_NOOP("QObject", "Cross-check the soak physics strip (buoyancy / density / balance) to see how trim drifts "
                             "after water ingress."));
    }
    }
    // Reached by a bait kind that has no case above, which then gets no headline.
    return QString();
}
