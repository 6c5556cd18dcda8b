/*
 * Scores a wafter as a weighted blend of neutral buoyancy, leakage near a middle value and
 * moderate structure, and explains the result. scoreWafter drives the path: the structural base
 * pass seeds the insight, wafterBlend turns three of its figures into component scores without
 * side effects, applyWafterScore writes the score and its breakdown, and neutralBuoyancySignal
 * adds readable notes. The blend needs the seeded insight, because leakage and structure are read
 * from there, while the buoyancy figure comes from the base physics.
 */
#include "analysis/insights/HookbaitScorers.h"

#include "analysis/AnalysisLog.h"
#include "analysis/eggs/EggVolumeModel.h"
#include "analysis/insights/InsightLabels.h"
#include "analysis/insights/PerformanceBreakdownFrame.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/insights/StructuralBasePass.h"
#include "analysis/results/PerformanceAttribution.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

// The three weights sum to 1.0, which keeps a blend of 0 to 100 components within 0 to 100. Their
// values are also written out as text in the audit line, the modifier note and the component
// notes, so a new weight must be changed there as well.
constexpr double kBuoyancyWeight = 0.55;
constexpr double kLeakageWeight = 0.28;
constexpr double kStructureWeight = 0.17;

void logWafterAudit(const Recipe &recipe, const RecipeCompositionInsight &insight, const WafterBlend &b)
{
    QString line;
    // The temporary QDebug writes into the string and is finished at the end of this statement, so
    // the line is complete before it is logged below.
    QDebug(&line).noquote().nospace()
        << "[QVN_BOILIE_WAFTER_AUDIT] recipe=" << recipe.name << " type=wafter items=" << recipe.items.size()
        << " eggs=" << recipe.eggsPerKg << " extraWater=" << recipe.extraWaterMlPerKg
        << " usagePurpose=" << recipe.usagePurpose << " refProfile=" << recipe.referenceProfileSelection.profileId
        << " refActive=" << (recipe.referenceProfileSelection.hasSelection() ? 1 : 0)
        << " leakageRaw=" << insight.leakageScore << " neutralBuoyancy=" << b.neutralBuoyancy
        << " leakBal=" << b.leakBal << " structMod=" << b.structMod << " weights=0.55/0.28/0.17"
        << " blended=" << b.blended << " final=" << b.final << ' ';
    qCInfo(lcAnalysis).noquote() << line;
}

} // namespace

namespace RecipeInsightsService {

// Gives a peak of 100 at leakage 0.44, falling evenly on both sides to 0 at 0.06 and 0.82. Leakage
// 0.63 lies 0.19 away, half of 0.38, and gives 50, as does 0.25. The inner minimum stops the fall
// at 0 for values further out.
double wafterLeakageBalance(double leakage)
{
    const double x = std::clamp(leakage, 0.0, 1.0);
    return std::clamp((1.0 - std::min(std::abs(x - 0.44) / 0.38, 1.0)) * 100.0, 0.0, 100.0);
}

// Structure is on a 0 to 100 scale here, unlike leakage. The peak is at 52 and each point away
// costs 1.12: structure 70 gives 100 - 18 × 1.12 = 79.84. Within that scale the result does not
// drop below 41.76, reached at structure 0, so structure alone cannot sink the blend.
double wafterStructureModeration(double structure)
{
    return std::clamp(100.0 - std::abs(structure - 52.0) * 1.12, 0.0, 100.0);
}

// Agreement 80, leakage 0.63 and structure 70 give 0.28 × 50 + 0.55 × 80 + 0.17 × 79.84 = 71.5728.
WafterBlend wafterBlend(double agreement, double leakage, double structure)
{
    WafterBlend b;
    b.neutralBuoyancy = std::clamp(agreement, 0.0, 100.0);
    b.leakBal = wafterLeakageBalance(leakage);
    b.structMod = wafterStructureModeration(structure);
    // The unclamped sum is kept beside the final value because the breakdown records the clamp as
    // a step of its own. With components already limited to 0 to 100, that step can only absorb
    // floating-point excess.
    b.blended = kLeakageWeight * b.leakBal + kBuoyancyWeight * b.neutralBuoyancy + kStructureWeight * b.structMod;
    b.final = std::clamp(b.blended, 0.0, 100.0);
    return b;
}

void applyWafterScore(RecipeCompositionInsight &insight, const Recipe &recipe, const WafterBlend &b)
{
    insight.performanceScore = b.final;
    insight.recipeQualityScore = b.final;

    RecipePerformanceBreakdown &breakdown = insight.performanceBreakdown;
    beginPerformanceBreakdown(&breakdown, BaitType::Wafter);
    breakdown.schemaVersion = 2;
    breakdown.recipeTypeModifierNotes.append(QStringLiteral(
        "Wafter weights: neutral buoyancy 0.55, balanced leakage 0.28, moderate structure 0.17."));

    // The recorded steps form a chain: the three components add up to the blended value, the clamp
    // leads from there to the final value, and the rounding leads on to the published score. A new
    // term in the blend needs its own component here, or the breakdown no longer adds up.
    PerformanceAttribution recorder;
    recorder.startRecording(&breakdown);
    // Computed once so that the component and its note quote the same points.
    const double leakagePoints = kLeakageWeight * b.leakBal;
    recorder.addWeightedComponent(QStringLiteral("neutral_buoyancy_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Neutral buoyancy")),
                                  kBuoyancyWeight * b.neutralBuoyancy, QStringLiteral("Physics balance × 0.55."),
                                  true);
    recorder.addWeightedComponent(QStringLiteral("leakage_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Balanced leakage")),
                                  leakagePoints,
                                  ScorePresentation::wafterLeakageNote(insight.leakageScore, leakagePoints), true);
    recorder.addWeightedComponent(QStringLiteral("structure_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Structure")),
                                  kStructureWeight * b.structMod, QStringLiteral("Moderate structure × 0.17."), true);
    recorder.recordStage(QStringLiteral("clamp_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Score clamp")), b.blended, b.final,
                         QStringLiteral("clamp"), QStringLiteral("Clamp wafter blend to [0, 100]."));

    // A final value of 71.5728 becomes 71.57, and the lost 0.0028 shows up as the rounding step.
    const double rounded = std::round(b.final * 100.0) / 100.0;
    recorder.recordStage(QStringLiteral("final_rounding_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Final rounding")), b.final,
                         rounded, QStringLiteral("normalization"), QStringLiteral("Round to two decimal places."));
    // The rounded value replaces the unrounded one in both scores before the breakdown is
    // finished, so the insight, the breakdown and the quality label all work from the same number.
    insight.performanceScore = rounded;
    insight.recipeQualityScore = rounded;
    finishPerformanceBreakdown(insight, recipe, rounded);
    insight.baitTypeLabel = QStringLiteral("Wafter");
    assignHookbaitQualityLabel(insight, rounded);
}

RecipeCompositionInsight scoreWafter(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                     const InsightConfig &config, bool useCache)
{
    const HookbaitBaseAnalysis base = structuralBasePass(recipe, inventoryRows, config, useCache);
    // When the base pass does not engage, the caller gets a default-constructed insight, without a
    // score, label or notes from here.
    if (!base.engaged)
        return RecipeCompositionInsight{};
    RecipeCompositionInsight insight = seedHookbaitInsight(base);

    const WafterBlend blend = wafterBlend(base.physics.balanceScore, insight.leakageScore, insight.structureScore);
    // The audit line answers "why did this wafter score so"; its switch is the
    // same logging rule the analysis entry asks.
    if (lcAnalysisWafterAudit().isDebugEnabled())
        logWafterAudit(recipe, insight, blend);

    applyWafterScore(insight, recipe, blend);
    neutralBuoyancySignal(insight, recipe, base.physics, insight.leakageScore);
    return insight;
}

// Adds exactly two behaviour notes and one attraction detail and changes no score. Agreement is
// the unsoaked balance score, taken straight from the physics and not from the clamped blend
// component.
void neutralBuoyancySignal(RecipeCompositionInsight &insight, const Recipe &recipe,
                           const BaitPhysicsEstimate &physics, double leakage)
{
    const double agreement = physics.balanceScore;
    if (agreement >= 78.0)
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Neutral buoyancy signal: strong — density and lift are well matched"));
    else if (agreement >= 52.0)
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Neutral buoyancy signal: moderate — near critical balance band"));
    else
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Neutral buoyancy signal: weak — mix may skew bottom-heavy or too buoyant"));

    const BaitPhysicsEstimate soaked =
        EggVolumeModel::estimate(recipe, SharedAnalysisDataSnapshot::pinnedPhysicsTable(), 24.0);
    const QString hours = QString::number(24);
    // Guards the division below against a zero or tiny agreement. Written as a negation, it also
    // catches NaN, for which every comparison is false.
    if (!(agreement > 1.0)) {
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Balance stability (~%1 h soak preview): indeterminate at current physics data")
                .arg(hours));
    } else {
        // The soaked balance as a percentage of the dry one: 80 dry and 70 soaked keep 87.5, which
        // is stable, while 50 soaked keeps 62.5, which is shifting. A balance that improves with
        // soaking goes above 100 and also counts as stable.
        const double retained = soaked.balanceScore * 100.0 / agreement;
        if (retained >= 85.0)
            insight.behaviourInsights.append(
                RecipeInsightsText::tr("Balance stability (~%1 h soak preview): stable — neutral trim holds well")
                    .arg(hours));
        else if (retained >= 60.0)
            insight.behaviourInsights.append(
                RecipeInsightsText::tr("Balance stability (~%1 h soak preview): shifting — expect some drift in trim")
                    .arg(hours));
        else
            insight.behaviourInsights.append(
                RecipeInsightsText::tr("Balance stability (~%1 h soak preview): poor — balance may collapse when wet")
                    .arg(hours));
    }

    // The bands include their lower edge, so 0.32 is balanced and 0.58 is high. They lie around
    // the 0.44 peak of wafterLeakageBalance but are separate limits; moving the peak does not move
    // these texts.
    const double x = std::clamp(leakage, 0.0, 1.0);
    if (x < 0.32)
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: conservative — slower soluble trail (wafter-friendly)"));
    else if (x < 0.58)
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: balanced — steady attraction without instant blow-out"));
    else
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: high — fast washout; may upset delicate wafter balance"));
}

} // namespace RecipeInsightsService
