/*
 * Turns the scores of an analysed recipe into the sentences on its behaviour in water and its egg
 * structure. The scores give a durability, the durability a timeline mode, and mode and leakage
 * band together the six phases. The egg system and the recommendation computed from it supply the
 * structure lines. Everything is appended to the insight passed in, so its scores and hardness
 * text must be set beforehand, and a second call on the same insight would repeat the lines.
 */
#include "analysis/insights/BehaviourTimeline.h"

#include "core/DisplayNumber.h"
#include "analysis/AnalysisLog.h"
#include "analysis/insights/EggRecommendation.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"

#include <algorithm>

namespace {

// Amounts up to this size count as absent, so rounding residue does not switch on an egg sentence.
constexpr double kPresent = 1e-9;

// Sentences read in the interface language: its decimal comma, not the C locale's point.
QString fixed(double value, int decimals)
{
    return displayNumber(value, decimals);
}

} // namespace

namespace RecipeInsightsService {

QString timelineModeName(TimelineMode mode)
{
    switch (mode) {
    case TimelineMode::DurableSlowRelease:
        return QStringLiteral("durable_slow_release");
    case TimelineMode::SoftFastRelease:
        return QStringLiteral("soft_fast_release");
    case TimelineMode::BalancedRelease:
        break;
    }
    return QStringLiteral("balanced_release");
}

// Weighs hardness, binding and oil against solubility and leakage, then shifts the result slightly
// by the structure score. With scores in 0..1 the weighted sum reaches at most 0.9.
double timelineDurability(const RecipeCompositionInsight &insight)
{
    // Example: hardness 0.6, binding 0.7, oil 0.2, solubility 0.4 and leakage 0.5 give 0.18 +
    // 0.315 + 0.03 - 0.06 - 0.025 = 0.44.
    double durability = std::clamp(0.3 * insight.hardnessScore + 0.45 * insight.bindingScore
                                       + 0.15 * insight.oilScore - 0.15 * insight.solubilityScore
                                       - 0.05 * insight.leakageScore,
                                   0.0, 1.0);
    // The structure score runs to 100 and moves the durability by at most 0.05 either way, with 50
    // as neutral. A score of 80 adds 0.03, lifting 0.44 to 0.47 and the mode from soft to
    // balanced. Zero or less counts as no score and leaves the durability alone instead of costing
    // it 0.05.
    if (insight.structureScore > 0.0)
        durability = std::clamp(durability + (std::clamp(insight.structureScore / 100.0, 0.0, 1.0) - 0.5) * 0.1,
                                0.0, 1.0);
    return durability;
}

// `mode` is purely an output: each branch below sets it, whatever the caller passed. The phases
// come back in rising order of minutes.
QList<TimelinePhase> waterContactTimeline(const RecipeCompositionInsight &insight, TimelineMode &mode)
{
    const double durability = timelineDurability(insight);
    // Both limits are exclusive, so a durability of exactly 0.75 is still balanced.
    if (durability > 0.75)
        mode = TimelineMode::DurableSlowRelease;
    else if (durability > 0.45)
        mode = TimelineMode::BalancedRelease;
    else
        mode = TimelineMode::SoftFastRelease;

    QList<TimelinePhase> phases;
    phases.reserve(6);
    phases.append({0, RecipeInsightsText::tr("Initial water contact")});
    // The first two phases speak of leakage and release, so they follow the Leakage row's band of the
    // leakage score; the softening after them follows the durability. Read from the durability alone,
    // a mix of Medium leakage said "Rapid leakage begins" beside "Attraction release is slow".
    const int leakageBand = PropertyMetricSemantics::bandIndex(PropertyMetric::Leakage, 100.0 * insight.leakageScore);
    // The leakage score is scaled by 100 because the bands are looked up on a percent scale. Bands
    // 0 and 1 share the slow wording of the last branch.
    if (leakageBand >= 3) {
        phases.append({30, RecipeInsightsText::tr("Rapid leakage begins")});
        phases.append({120, RecipeInsightsText::tr("Strong attraction release")});
    } else if (leakageBand == 2) {
        phases.append({30, RecipeInsightsText::tr("Initial leakage phase")});
        phases.append({120, RecipeInsightsText::tr("Active attraction release")});
    } else {
        phases.append({30, RecipeInsightsText::tr("Slow initial leakage")});
        phases.append({120, RecipeInsightsText::tr("Controlled attraction release")});
    }
    switch (mode) {
    case TimelineMode::DurableSlowRelease:
        phases.append({360, RecipeInsightsText::tr("Gradual surface softening")});
        phases.append({720, RecipeInsightsText::tr("Long soak phase")});
        phases.append({1440, RecipeInsightsText::tr("Durable structure likely remains intact")});
        break;
    case TimelineMode::BalancedRelease:
        phases.append({360, RecipeInsightsText::tr("Surface softening")});
        phases.append({720, RecipeInsightsText::tr("Extended soak phase")});
        phases.append({1440, RecipeInsightsText::tr(
                                  "Bait may remain mostly intact depending on structure and water conditions")});
        break;
    case TimelineMode::SoftFastRelease:
        phases.append({360, RecipeInsightsText::tr("Significant softening")});
        phases.append({720, RecipeInsightsText::tr("Advanced softening / partial breakdown risk")});
        phases.append({1440, RecipeInsightsText::tr("May lose structure depending on conditions")});
        break;
    }
    return phases;
}

// The fixed cases match the minutes the timeline emits; a phase added at another time falls
// through to the general rule. There 180 gives "3 h", while 90 gives "90 min" because it is not a
// whole number of hours.
QString timelineTimeLabel(int minutes)
{
    switch (minutes) {
    case 0:
        return RecipeInsightsText::tr("0 min");
    case 30:
        return RecipeInsightsText::tr("30 min");
    case 120:
        return RecipeInsightsText::tr("2 h");
    case 360:
        return RecipeInsightsText::tr("6 h");
    case 720:
        return RecipeInsightsText::tr("12 h");
    case 1440:
        return RecipeInsightsText::tr("24 h+");
    default:
        break;
    }
    if (minutes > 0 && minutes < 1440 && minutes % 60 == 0)
        return RecipeInsightsText::tr("%1 h").arg(minutes / 60);
    return RecipeInsightsText::tr("%1 min").arg(minutes);
}

QStringList eggStructureLines(const EggRecommendation &recommendation, const EggSystemState &eggSystem,
                              double extraWaterMlPerKg)
{
    QStringList lines;
    // The first matching case wins: cover by powder hides the albumin note, and the albumin note,
    // meant for albumin as the sole egg source, takes the place of an egg count.
    if (recommendation.coveredByPowder) {
        lines << RecipeInsightsText::tr("Recommended eggs: 0 (covered by egg powder, eq ~%1 eggs)")
                     .arg(fixed(recommendation.powderEggEquivalent, 1));
    } else if (eggSystem.albuminG > kPresent && eggSystem.wholeEggPowderG < kPresent
               && eggSystem.eggCompoundG < kPresent && eggSystem.freshEggCount < kPresent) {
        lines << RecipeInsightsText::tr(
            "Albumin supports structure but does not provide a complete whole-egg replacement.");
    } else {
        lines << RecipeInsightsText::tr("Recommended eggs: %1 (~%2 ml liquid phase)")
                     .arg(fixed(recommendation.eggs, 1), fixed(recommendation.liquidMl, 0));
    }

    // Water is compared only when whole egg powder is present and the recommendation asks for
    // water. Differences up to 0.5 ml per kg pass without a sentence: against a recommended 100,
    // an actual 100.4 says nothing and 101 reports an excess.
    if (eggSystem.wholeEggPowderG > kPresent && recommendation.extraWaterMl > kPresent) {
        const double missing = RecipeMath::remainingRecommendation(recommendation.extraWaterMl, extraWaterMlPerKg);
        if (missing > 0.5)
            lines << RecipeInsightsText::tr(
                "The recipe contains whole egg powder. Actual extra water is below the settings-based rolling "
                "recommendation. The recommendation is advisory and has not been added automatically.");
        else if (extraWaterMlPerKg - recommendation.extraWaterMl > 0.5)
            lines << RecipeInsightsText::tr("Current water exceeds the recommendation. The excess is physical actual "
                                            "water and has not been reduced automatically.");
    }
    if (eggSystem.hasFreshEggs && eggSystem.wholeEggPowderG > kPresent)
        lines << RecipeInsightsText::tr("Fresh eggs and whole egg powder contribute separately.");
    if (!recommendation.text.isEmpty())
        lines << recommendation.text;
    return lines;
}

void buildBehaviourTimeline(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                            const QString &releaseText)
{
    // Only the egg liquid is taken from the configuration, with negative values raised to 0; the
    // other settings keep their defaults.
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    buildBehaviourTimeline(insight, recipe, config,
                           RecipeMath::computeEggSystem(recipe, settings, inventoryRows, config.catalog), releaseText);
}

// Does the actual work for both overloads; a caller that already has the egg system avoids
// computing it again here.
void buildBehaviourTimeline(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config,
                            const EggSystemState &eggSystem, const QString &releaseText)
{
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    // Uses the same clamped egg liquid as the other overload, so the egg system and the
    // recommendation rest on one volume per egg.
    const EggRecommendation recommendation = EggRecommendation::compute(
        insight, recipe.baitType, eggSystem, settings.effectiveEggLiquidMl(), config.profile);

    TimelineMode mode = TimelineMode::BalancedRelease;
    const QList<TimelinePhase> phases = waterContactTimeline(insight, mode);

    qCDebug(lcAnalysis).noquote().nospace()
        << "[BEHAVIOUR_TIMELINE_BUILD]" << " recipe=" << recipe.name << " baitType=" << baitTypeWord(recipe.baitType)
        << " binding=" << insight.bindingScore << " hardness=" << insight.hardnessScore
        << " solubility=" << insight.solubilityScore << " leakage=" << insight.leakageScore
        << " breakdownLabel=" << releaseText << " timelineMode=" << timelineModeName(mode);

    // The phase order is the reading order, and the caveat sentence has to follow the last phase.
    for (const TimelinePhase &phase : phases)
        insight.behaviourInsights << RecipeInsightsText::tr("%1 → %2").arg(timelineTimeLabel(phase.minutes),
                                                                             phase.text);
    insight.behaviourInsights << RecipeInsightsText::tr(
        "Timeline estimates attraction release and softening, not guaranteed physical disintegration.");
    // No word on the dough here: the finished-bait card gives the one verdict on it, the rolling dough's
    // (`RecipeMath::doughWorkability`), and a firmness graded from the binding beside it read as a second
    // verdict that disagreed ("Dough firmness: Normal" under "Rolling dough: Too dry").
    // The boilie's firmness after boiling is its hardness, in the Hardness row's words.
    insight.structureDetails << RecipeInsightsText::tr("Boilie firmness after boiling: %1").arg(insight.hardnessText);
    // Goes after the firmness line and receives the recipe's actual extra water, which is compared
    // with the recommended amount.
    insight.structureDetails << eggStructureLines(recommendation, eggSystem, recipe.extraWaterMlPerKg);
}

} // namespace RecipeInsightsService
