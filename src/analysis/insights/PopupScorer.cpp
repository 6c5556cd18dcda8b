/*
 * Scores a floating hookbait on a 0..100 scale from four parts: lift, how well the lift survives
 * 24 hours, leakage control and solubility. scorePopup drives the run: it takes leakage and
 * solubility from the shared structural pass, derives the lift figures from the recipe, and hands
 * all four to popupBlend, a pure calculation. PopupBlend keeps the intermediate values, so that
 * the debug trace and the breakdown rows report the very numbers behind the score. The trace only
 * reads; applyPopupScore then writes the score and the breakdown into the insight, before the
 * explanatory texts are appended.
 */
#include "analysis/insights/HookbaitScorers.h"

#include "analysis/AnalysisLog.h"
#include "analysis/insights/InsightLabels.h"
#include "analysis/insights/PerformanceBreakdownFrame.h"
#include "analysis/insights/PopupBuoyancyModel.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/StructuralBasePass.h"
#include "analysis/results/PerformanceAttribution.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

double clamp100(double value)
{
    return std::clamp(value, 0.0, 100.0);
}

/** The first diagnosis row whose condition holds. */
struct PopupDiagnosis
{
    const char *dominantPenalty;
    const char *reason;
    const char *expectedRange;
    double actual;
};

// The rows are tested in order of priority, so only the first weak part is named: a stability of
// 45 hides a leakage control of 40. When nothing is weak the actual value is a plain 0, not a
// measurement.
PopupDiagnosis diagnose(const PopupBlend &b)
{
    if (b.stability < 50.0)
        return {"stability", "24h buoyancy retention is low", "50..90", b.stability};
    if (b.leakageControl < 55.0)
        return {"leakage_control", "leakage mapping heavily penalized", "60..100", b.leakageControl};
    if (b.airContentScore < 55.0)
        return {"buoyancy_primary", "air content too low", "55..95", b.airContentScore};
    return {"none", "all components in expected range", ">=60 for healthy popup", 0.0};
}

// Runs before applyPopupScore, so the insight does not hold the new score yet and the final
// figures have to come from the blend.
void logPopupTrace(const Recipe &recipe, const RecipeCompositionInsight &insight, const PopupMixAverages &averages,
                   const PopupLiftComponents &lift, const PopupBlend &b, const PopupWeights &w)
{
    // Every line that is not dry counts as liquid here; 1000 g dry with 250 g of others gives a
    // hydration of 25 per cent. These sums serve the log alone.
    double dryWeight = 0.0;
    double liquids = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            dryWeight += line.gramsPerKg;
        else
            liquids += line.gramsPerKg;
    }
    const double hydration = dryWeight > 0.0 ? liquids / dryWeight * 100.0 : 0.0;
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[PIPELINE] stage=INPUT dryWeight=%1 liquids=%2 eggs=%3 hydration=%4")
               .arg(fixed(dryWeight, 2), fixed(liquids, 2), fixed(std::max(recipe.eggsPerKg, 0.0), 2),
                    fixed(hydration, 2));
    // The threshold and slope in this text are written by hand and do not follow the constants in
    // popupBlend; change both together.
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_EXPECTATION_PENALTY] deficit=%1 penalty=%2 threshold=60.0 slope=0.40")
               .arg(fixed(b.deficit, 2), fixed(b.penalty, 2));
    // The 0.6 limit and the 5 points repeat the rule in popupLiftComponents and scorePopup, so the
    // three places must change together.
    const double denseBinderPenalty = averages.denseBinderShare > 0.6 ? 5.0 : 0.0;
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_BUOYANCY_COMPONENTS] densityComponent=%1 densityLift=%2 buoyancyFactorComponent=%3 "
                          "structuralBonus=%4 avgDensity=%5 avgBuoyancyFactor=%6 airyShare=%7 denseBinderShare=%8 "
                          "denseBinderPenalty=%9")
               .arg(fixed(lift.densityComponent, 2), fixed(lift.densityLift, 2), fixed(lift.buoyancyFactorComponent, 2),
                    fixed(lift.airyContribution, 2), fixed(averages.avgDensity, 3),
                    fixed(averages.avgBuoyancyFactor, 3), fixed(averages.airyShare, 3),
                    fixed(averages.denseBinderShare, 3), fixed(denseBinderPenalty, 1));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_BUOYANCY_PRIMARY] airContentScoreRaw=%1 airContentScoreClamped=%2")
               .arg(fixed(b.airContentScore, 2), fixed(b.airContentScore, 2));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_SCORE_TRACE] airContentScore=%1 transformedBuoyancy=%2 midRangeAdjustmentFactor=%3 "
                          "popupBuoyancyStability=%4 leakageScoreRaw=%5 popupControlledLeakage01=%6 "
                          "solubilityScore=%7 weights={b:%8,s:%9,l:%10,sol:%11} weightedBuoy=%12 "
                          "weightedStability=%13 weightedLeak=%14 weightedSol=%15 blendedPopupScore=%16 "
                          "finalAdjustedScore=%17")
               .arg(fixed(b.airContentScore, 2), fixed(b.transformedBuoyancy, 2),
                    fixed(b.midRangeAdjustmentFactor, 4), fixed(b.stability, 2), fixed(insight.leakageScore, 4),
                    fixed(b.leakageControl, 2), fixed(insight.solubilityScore, 4), fixed(w.buoyancy, 2),
                    fixed(w.stability, 2))
               .arg(fixed(w.leakage, 2), fixed(w.solubility, 2), fixed(b.weightedBuoy, 2),
                    fixed(b.weightedStability, 2), fixed(b.weightedLeak, 2), fixed(b.weightedSol, 2),
                    fixed(b.blendedPopupScore, 2), fixed(b.finalAdjustedScore, 2));
    if (std::abs(b.blend - b.blendedPopupScore) > 1e-9)
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[POPUP_SCORE_CLAMP] name=finalPopupScore before=%1 after=%2 reason=clamp_0_100")
                   .arg(fixed(b.blend, 2), fixed(b.blendedPopupScore, 2));

    const PopupDiagnosis d = diagnose(b);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_SCORE_DIAG] dominantPenalty=%1 reason=%2 expectedRange=%3 actual=%4")
               .arg(QLatin1String(d.dominantPenalty), QLatin1String(d.reason), QLatin1String(d.expectedRange),
                    fixed(d.actual, 2));

    // What-if lines: they only show how far a softer model would move the score.
    const double fixA = clamp100(w.stability * clamp100(0.8 * b.stability + 20.0) + b.weightedBuoy + b.weightedLeak
                                 + b.weightedSol);
    const double fixB = clamp100(w.leakage * clamp100(0.75 * b.leakageControl + 25.0) + b.weightedStability
                                 + b.weightedBuoy + b.weightedSol);
    // An exponent below 1 lifts the middle and leaves 0 and 100 in place: 50 becomes about 55.1.
    const double fixC = clamp100(std::pow(b.blendedPopupScore / 100.0, 0.86) * 100.0);
    const QString old = fixed(b.blendedPopupScore, 2);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_FIX_TEST] change=A_soften_stability oldScore=%1 newScore=%2 sideEffectRisk=medium")
               .arg(old, fixed(fixA, 2));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_FIX_TEST] change=B_soften_leak_mapping oldScore=%1 newScore=%2 "
                          "sideEffectRisk=low_medium")
               .arg(old, fixed(fixB, 2));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_FIX_TEST] change=C_popup_calibration_scale oldScore=%1 newScore=%2 "
                          "sideEffectRisk=medium_high")
               .arg(old, fixed(fixC, 2));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[PIPELINE] stage=AFTER_ANALYSIS performanceScore=%1 recipeQualityScore=%2 "
                          "componentScores={buoy:%3,stability:%4,leakCtrl:%5,sol:%6} finishedProblems=%7")
               .arg(fixed(b.finalAdjustedScore, 2), fixed(b.finalAdjustedScore, 2), fixed(b.airContentScore, 2),
                    fixed(b.stability, 2), fixed(b.leakageControl, 2), fixed(b.solubility100, 2),
                    insight.finishedBaitProblemKeys.join(QLatin1Char('|')));
}

} // namespace

namespace RecipeInsightsService {

PopupWeights popupWeights(const InsightConfig &config)
{
    // Each row adds up to 1, so components within 0..100 blend to a score within 0..100. The row
    // number is the profile, and the range check below has to follow the number of rows; a profile
    // outside it gets the default weights.
    static constexpr PopupWeights profiles[] = {
        {0.30, 0.20, 0.25, 0.25}, {0.48, 0.18, 0.22, 0.12}, {0.20, 0.10, 0.35, 0.35}, {0.30, 0.40, 0.20, 0.10},
        {0.20, 0.50, 0.20, 0.10}, {0.28, 0.42, 0.18, 0.12}, {0.30, 0.20, 0.25, 0.25}, {0.45, 0.18, 0.23, 0.14},
    };
    if (!config.useProfileWeights || config.profile < 0 || config.profile > 7)
        return PopupWeights{};
    return profiles[config.profile];
}

// Lift and stability must both reach the limits of a level, so the weaker one decides: a lift of
// 80 with a stability of 70 is only level 2.
PopupClass popupClass(double air, double stability, double denseBinderPenalty, double denseBinderShare)
{
    int level = 0;
    if (air >= 78.0 && stability >= 88.0 && denseBinderPenalty <= 1.0)
        level = 4;
    else if (air >= 62.0 && stability >= 75.0)
        level = 3;
    else if (air >= 48.0 && stability >= 65.0)
        level = 2;
    else if (air >= 30.0 && stability >= 55.0)
        level = 1;
    // Dense binders cost one level, but not below 0. A lift of 80 and a stability of 90 with a
    // penalty of 5 miss level 4, reach 3 and end at 2. scorePopup passes either 0 or 5 as the
    // penalty, so there the step starts just above a share of 0.6.
    if (denseBinderPenalty >= 4.0 || denseBinderShare >= 0.75)
        level = std::max(0, level - 1);
    // The level is the index, so the texts must stay in rising order. QT_TRANSLATE_NOOP only marks
    // them for the translation tools; the lookup happens in the tr call.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("RecipeInsights", "Critically Weak"), QT_TRANSLATE_NOOP("RecipeInsights", "Weak Popup"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Balanced Popup"), QT_TRANSLATE_NOOP("RecipeInsights", "Strong Popup"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Ultra Lift")};
    return {level, RecipeInsightsText::tr(labels[level])};
}

// With a lift of 55.2, stability 71.1, leakage control 94, solubility 50 and weights of 0.30,
// 0.20, 0.25 and 0.25 the lift becomes 53.3, the weighted parts are 16.0, 14.2, 23.5 and 12.5, and
// the blend is 66.2. The missing 4.8 points of lift cost 1.92, which leaves about 64.3.
PopupBlend popupBlend(double air, double stability, double leakageControl, double solubility100,
                      const PopupWeights &w)
{
    PopupBlend b;
    b.airContentScore = air;
    b.stability = stability;
    b.leakageControl = leakageControl;
    b.solubility100 = solubility100;

    const double a = finiteOrZero(clamp100(air));
    // Leaves a lift of 60 unchanged, weakens lower ones and strengthens higher ones by at most a
    // tenth. The bounds are reached near 46 and 74, and a lift of 95 would come to 104.5, hence
    // the clamp that follows.
    b.midRangeAdjustmentFactor = std::clamp(1.0 + (a - 60.0) * 0.007, 0.9, 1.1);
    const double transformed = a * b.midRangeAdjustmentFactor;
    b.transformedBuoyancy = std::isfinite(transformed) ? clamp100(transformed) : 0.0;

    b.weightedBuoy = w.buoyancy * b.transformedBuoyancy;
    b.weightedStability = w.stability * stability;
    b.weightedLeak = w.leakage * leakageControl;
    b.weightedSol = w.solubility * solubility100;
    // The grouping fixes the order of the floating-point additions; regrouping them can change the
    // last bits of the score.
    b.blend = b.weightedLeak + (b.weightedStability + b.weightedBuoy) + b.weightedSol;
    b.blendedPopupScore = clamp100(b.blend);

    // Weak lift is charged here on top of its lower share in the blend, whatever the buoyancy
    // weight is. A lift of 45 costs 0.40 × 15 = 6 points plus the fixed 4.5 below, while one of 50
    // costs only 4.
    if (air < 60.0) {
        b.deficit = 60.0 - air;
        b.penalty = finiteOrZero(0.40 * b.deficit);
    }
    b.afterPenalty = b.blendedPopupScore - b.penalty;
    b.afterNudge = air < 50.0 ? b.afterPenalty - 4.5 : b.afterPenalty;
    // The deductions can lead below 0: a blend of 10 with no lift at all comes to 10 - 24 - 4.5 =
    // -18.5 and is raised to 0.
    b.afterClamp = clamp100(b.afterNudge);
    // Only 65 per cent of what exceeds 80 counts, so 90 becomes 86.5 and 100 becomes 93, the
    // highest score a popup can get.
    b.afterTail = finiteOrZero(b.afterClamp > 80.0 ? 80.0 + (b.afterClamp - 80.0) * 0.65 : b.afterClamp);
    b.finalAdjustedScore = clamp100(b.afterTail);
    return b;
}

// Explains the score as a chain of rows, each stage starting at the value where the one before
// ended, so that the rows lead from the four weighted parts to the rounded score. A new step in
// popupBlend needs its own stage here, or its effect would show up only in the residual row.
void applyPopupScore(RecipeCompositionInsight &insight, const Recipe &recipe, const PopupBlend &b,
                     const PopupWeights &w)
{
    insight.performanceScore = b.finalAdjustedScore;
    insight.recipeQualityScore = b.finalAdjustedScore;

    RecipePerformanceBreakdown &breakdown = insight.performanceBreakdown;
    // Must come before the note and the rows below, since it resets the whole breakdown.
    beginPerformanceBreakdown(&breakdown, BaitType::Popup);
    breakdown.schemaVersion = 2;
    breakdown.recipeTypeModifierNotes.append(
        QStringLiteral("Popup weights: buoyancy %1, stability %2, leakage control %3, solubility %4.")
            .arg(fixed(w.buoyancy, 2), fixed(w.stability, 2), fixed(w.leakage, 2), fixed(w.solubility, 2)));

    PerformanceAttribution recorder;
    recorder.startRecording(&breakdown);
    recorder.addWeightedComponent(QStringLiteral("buoyancy_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Buoyancy")), b.weightedBuoy,
                                  QStringLiteral("Transformed buoyancy × buoyancy weight."), true);
    recorder.addWeightedComponent(QStringLiteral("stability_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Stability")),
                                  b.weightedStability, QStringLiteral("24h buoyancy stability × stability weight."),
                                  true);
    recorder.addWeightedComponent(QStringLiteral("leakage_control_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Leakage control")),
                                  b.weightedLeak, QStringLiteral("Controlled leakage × leakage weight."), true);
    recorder.addWeightedComponent(QStringLiteral("solubility_weighted"),
                                  QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Solubility")), b.weightedSol,
                                  QStringLiteral("Solubility × solubility weight."), true);
    // Starts from the running score of the recorder rather than from b.blend, so this row closes
    // any gap between the recorded parts and the blended score.
    recorder.recordStage(QStringLiteral("blend_clamp_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Blend clamp")),
                         recorder.runningScore(), b.blendedPopupScore, QStringLiteral("clamp"),
                         QStringLiteral("Clamp blended popup components to [0, 100]."));
    recorder.recordStage(QStringLiteral("buoyancy_expectation_penalty"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Buoyancy expectation")),
                         b.blendedPopupScore, b.afterPenalty, QStringLiteral("penalty"),
                         QStringLiteral("Expectation penalty when primary lift < 60."));
    recorder.recordStage(QStringLiteral("low_lift_nudge"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Low-lift nudge")), b.afterPenalty,
                         b.afterNudge, QStringLiteral("penalty"),
                         QStringLiteral("Low-lift nudge (−4.5 when primary < 50)."));
    recorder.recordStage(QStringLiteral("clamp_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Score clamp")), b.afterNudge,
                         b.afterClamp, QStringLiteral("clamp"), QStringLiteral("Clamp after expectation/low-lift."));
    recorder.recordStage(QStringLiteral("tail_compression_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Tail compression")),
                         b.afterClamp, b.afterTail, QStringLiteral("normalization"),
                         QStringLiteral("Popup tail compression above 80."));
    recorder.recordStage(QStringLiteral("final_clamp_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Final clamp")), b.afterTail,
                         b.finalAdjustedScore, QStringLiteral("clamp"), QStringLiteral("Final finite/clamp pass."));

    // Rounds to hundredths, so 64.3036 is stored as 64.3 and the last stage carries the -0.0036.
    // The rounded value replaces the scores set above before the breakdown is closed with it.
    const double rounded = std::round(b.finalAdjustedScore * 100.0) / 100.0;
    insight.performanceScore = rounded;
    insight.recipeQualityScore = rounded;
    recorder.recordStage(QStringLiteral("final_rounding_adjustment"),
                         QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Final rounding")),
                         b.finalAdjustedScore, rounded, QStringLiteral("normalization"),
                         QStringLiteral("Round to two decimal places."));
    finishPerformanceBreakdown(insight, recipe, rounded);
    insight.baitTypeLabel = QStringLiteral("Popup");
    assignHookbaitQualityLabel(insight, rounded);
}

RecipeCompositionInsight scorePopup(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                    const InsightConfig &config, bool useCache)
{
    qCDebug(lcAnalysisScore).noquote() << "[POPUP_ENTRY] function_called=true";
    const HookbaitBaseAnalysis base = structuralBasePass(recipe, inventoryRows, config, useCache);
    // Without an engaged base there is nothing to score, and the caller gets a default insight
    // whose breakdown was never begun.
    if (!base.engaged)
        return RecipeCompositionInsight{};
    RecipeCompositionInsight insight = seedHookbaitInsight(base);

    const PopupMixAverages averages = popupMixAverages(recipe);
    const PopupLiftComponents lift = popupLiftComponents(averages);
    const double air = lift.finalInitialBuoyancy;
    insight.buoyancyScore = air;
    const double stability = clamp100(popupStabilityOf(averages, air, 24.0));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_BUOYANCY_SYNC] rawLift=%1 stabilityInput=%1 jarStartInput=%1").arg(fixed(air, 2));

    const double denseBinderPenalty = averages.denseBinderShare > 0.6 ? 5.0 : 0.0;
    // Holds the stability, not the class level; the class itself is kept only as its translated
    // label.
    insight.popupBuoyancyClassScore = stability;
    insight.denseBinderShare = averages.denseBinderShare;
    insight.denseBinderPenalty = denseBinderPenalty;
    const PopupClass popup = popupClass(air, stability, denseBinderPenalty, averages.denseBinderShare);
    insight.popupBuoyancyClassText = popup.label;
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_CLASSIFICATION] airContentScore=%1 popupBuoyancyStability=%2 denseBinderPenalty=%3 "
                          "denseBinderShare=%4 label=\"%5\"")
               .arg(fixed(air, 2), fixed(stability, 2), fixed(denseBinderPenalty, 2),
                    fixed(averages.denseBinderShare, 4), popup.label);

    const double leakageControl = popupControlledLeakage(insight.leakageScore);
    const double solubilityRaw = insight.solubilityScore * 100.0;
    const double solubility100 = clamp100(solubilityRaw);
    if (std::abs(solubility100 - solubilityRaw) > 1e-9)
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[POPUP_SCORE_CLAMP] name=solubility100 before=%1 after=%2 reason=clamp_0_100")
                   .arg(fixed(solubilityRaw, 2), fixed(solubility100, 2));

    const PopupWeights weights = popupWeights(config);
    const PopupBlend blend = popupBlend(air, stability, leakageControl, solubility100, weights);
    // The trace sums the recipe lines and builds many strings, so the whole call is skipped unless
    // the category logs debug output.
    if (lcAnalysisScore().isDebugEnabled())
        logPopupTrace(recipe, insight, averages, lift, blend, weights);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_RETURN] value=%1").arg(fixed(blend.finalAdjustedScore, 2));

    applyPopupScore(insight, recipe, blend, weights);
    // Gets the unmapped leakage and works out the stability again from the recipe; the result
    // matches the one above as long as the same snapshot is pinned.
    popupBuoyancySignal(insight, recipe, air, insight.leakageScore);
    return insight;
}

} // namespace RecipeInsightsService
