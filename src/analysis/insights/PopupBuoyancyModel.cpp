/*
 * Turns a recipe into a lift on a 0..100 scale and estimates how much of it outlasts a soak. The
 * recipe lines are first reduced to averages, and both the fresh lift and the hourly decay rate
 * come from those averages alone; soak then combines the two for the preview and for the stability
 * score. The leakage curve stands apart and works on a single number. Nothing is kept between
 * calls, but the averages read the pinned snapshot, so results that are to agree must be computed
 * under the same pin.
 */
#include "analysis/insights/PopupBuoyancyModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// 0.01 g/ml: below the lightest lift material (expanded microspheres, about
// 0.03), so a record without a usable density cannot take up unbounded volume.
constexpr double kLightestDensity = 0.01;

// A NaN passes through std::clamp unchanged, because both of its comparisons are false, so a clamp
// alone does not keep it out of a score. Applied before a clamp, this also turns infinity into 0
// rather than into the upper bound.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

void logClamp(const char *name, double before, double after)
{
    if (std::abs(before - after) > 1e-9)
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[POPUP_SCORE_CLAMP] name=%1 before=%2 after=%3 reason=clamp_0_100")
                   .arg(QLatin1String(name), fixed(before, 2), fixed(after, 2));
}

struct SoakedLift
{
    double decayFactor = 0.0;
    double soakedRaw = 0.0;
    double floor = 0.0;
    double cap = 0.0;
    double soakedFinal = 0.0;
};

// The lift after a soak stays between a quarter of the fresh lift and 98 % of it.
SoakedLift soak(double initial, double rate, double hours)
{
    SoakedLift s;
    // Exponential decay: at a rate of 0.01, 24 hours leave exp(-0.24), about 0.787, of the lift.
    // Negative hours are read as 0, so the factor never exceeds 1 for a positive rate.
    s.decayFactor = std::exp(-std::max(hours, 0.0) * rate);
    s.soakedRaw = s.decayFactor * initial;
    s.floor = 0.25 * initial;
    s.cap = 0.98 * initial;
    // A fresh lift of 40 ends between 10 and 39.2, and even a soak of 0 hours gives 39.2. After 24
    // hours the cap is out of reach, since the slowest decay rate, 0.002, already leaves only
    // 0.953.
    s.soakedFinal = std::min(s.cap, std::max(s.floor, s.soakedRaw));
    return s;
}

} // namespace

namespace RecipeInsightsService {

PopupMixAverages popupMixAverages(const Recipe &recipe)
{
    PopupMixAverages averages;
    const IngredientIntelligenceMap *intelligence = SharedAnalysisDataSnapshot::pinnedIntelligence();
    // A bait's density is its mass over its volume, so each line adds its volume
    // (grams over density): a light lift material takes up far more room than
    // its grams say, which a gram-weighted average of densities hides.
    double volumeSum = 0.0;
    double buoyancySum = 0.0;
    double weighted = 0.0;
    double airy = 0.0;
    double denseBinder = 0.0;
    for (const RecipeLine &line : recipe.items) {
        // Written as a negated comparison so that a NaN amount is skipped along with zero and
        // negative ones.
        if (!(line.gramsPerKg > 0.0))
            continue;
        const IngredientIntelligenceEntry entry =
            IngredientIdentity::lookupIntelligence(intelligence, line.ingredientId, line.name);
        if (!entry.isFound()) {
            ++averages.fallbackIntelCount;
            continue;
        }
        const IngredientIntelligence &record = *entry.record;
        const double w = line.gramsPerKg;
        volumeSum += w / std::max(record.density, kLightestDensity);
        buoyancySum += record.buoyancyFactor * w;
        weighted += w;
        // This test and the dense binder test are independent: a record with density 0.7, buoyancy
        // factor 0.3 and binding 0.45 counts in both shares, and the two then cancel out in the
        // airy contribution.
        if (record.density <= 0.45 || record.buoyancyFactor >= 0.3)
            airy += w;
        if (record.density >= 0.68 && (record.bindingStrength >= 0.45 || record.binding >= 0.45))
            denseBinder += w;
    }
    if (weighted > 0.0) {
        // For 900 g at 0.6 g/ml and 100 g at 0.05 g/ml the volumes are 1500 and 2000 ml, so the
        // density is 1000 / 3500, about 0.29, where a gram-weighted mean would give 0.545.
        averages.avgDensity = weighted / volumeSum;
        averages.avgBuoyancyFactor = buoyancySum / weighted;
        averages.airyShare = airy / weighted;
        averages.denseBinderShare = denseBinder / weighted;
    }
    return averages;
}

double popupDensityComponent(double avgDensity)
{
    static constexpr double xs[] = {0.35, 0.40, 0.50, 0.60, 0.70, 0.78, 0.85};
    static constexpr double ys[] = {8.0, 27.0, 45.0, 67.0, 87.0, 94.0, 98.0};
    const double c = std::clamp(avgDensity, 0.0, 1.0);
    if (c <= xs[0])
        return ys[0];
    if (c >= xs[6])
        return ys[6];
    double value = ys[6];
    for (int i = 1; i < 7; ++i) {
        if (c <= xs[i]) {
            value = ys[i - 1] + (c - xs[i - 1]) / std::max(1e-9, xs[i] - xs[i - 1]) * (ys[i] - ys[i - 1]);
            break;
        }
    }
    return finiteOrZero(std::clamp(value, 0.0, 100.0));
}

PopupLiftComponents popupLiftComponents(const PopupMixAverages &averages)
{
    PopupLiftComponents lift;
    lift.densityComponent = popupDensityComponent(averages.avgDensity);
    lift.densityLift = std::clamp(100.0 - lift.densityComponent, 0.0, 100.0);
    lift.baseLiftFromDensity = 0.65 * lift.densityLift;
    lift.buoyancyFactorComponent = std::clamp(50.0 * (averages.avgBuoyancyFactor + 1.0), 0.0, 100.0);
    lift.baseLiftFromBuoyancyFactor = 0.35 * lift.buoyancyFactorComponent;
    // Dense binders can use up the airy bonus but not push it below 0; their own cost is the fixed
    // 5 points below, which start just above a share of 0.6.
    lift.airyContribution = std::max(0.0, 14.0 * (averages.airyShare - averages.denseBinderShare));
    lift.binderPenalty = averages.denseBinderShare > 0.6 ? 5.0 : 0.0;
    lift.clampBefore = finiteOrZero(lift.baseLiftFromBuoyancyFactor + lift.baseLiftFromDensity + lift.airyContribution
                                    - lift.binderPenalty - lift.liquidPenalty - lift.hydrationPenalty);
    lift.finalInitialBuoyancy = std::clamp(lift.clampBefore, 0.0, 100.0);
    return lift;
}

// Density above 0.45 speeds up the loss and a positive buoyancy factor slows it, while a negative
// factor has no effect here. For density 0.55 and factor 0.2 the rate is 0.005 + 0.01 - 0.005 =
// 0.01.
double popupDecayRate(const PopupMixAverages &averages)
{
    const double rate = std::max(0.0, averages.avgDensity - 0.45) * 0.05 + 0.01
        - std::max(0.0, averages.avgBuoyancyFactor) * 0.025;
    return std::clamp(rate, 0.002, 0.08);
}

PopupLiftPreview popupRawLift(const Recipe &recipe)
{
    const PopupMixAverages averages = popupMixAverages(recipe);
    const PopupLiftComponents lift = popupLiftComponents(averages);
    const double rate = popupDecayRate(averages);
    const SoakedLift soaked = soak(lift.finalInitialBuoyancy, rate, 24.0);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_RAW_LIFT_DEBUG] baseLiftFromDensity=%1 baseLiftFromBuoyancyFactor=%2 "
                          "airyContribution=%3 binderPenalty=%4 liquidPenalty=%5 hydrationPenalty=%6 clampBefore=%7 "
                          "finalInitialBuoyancy=%8 avgDensity=%9 avgBuoyancyFactor=%10 airyShare=%11 "
                          "denseBinderShare=%12 soakedBuoyancyRaw=%13 soakedBuoyancyFinal=%14 decayRate=%15")
               .arg(fixed(lift.baseLiftFromDensity, 2), fixed(lift.baseLiftFromBuoyancyFactor, 2),
                    fixed(lift.airyContribution, 2), fixed(lift.binderPenalty, 2), fixed(lift.liquidPenalty, 2),
                    fixed(lift.hydrationPenalty, 2), fixed(lift.clampBefore, 2), fixed(lift.finalInitialBuoyancy, 2),
                    fixed(averages.avgDensity, 4))
               .arg(fixed(averages.avgBuoyancyFactor, 4), fixed(averages.airyShare, 4),
                    fixed(averages.denseBinderShare, 4), fixed(soaked.soakedRaw, 2), fixed(soaked.soakedFinal, 2),
                    fixed(rate, 4));
    return {lift.finalInitialBuoyancy, soaked.soakedFinal, rate};
}

PopupLiftPreview popupLiftPreview(const Recipe &recipe)
{
    return popupRawLift(recipe);
}

double popupStabilityOf(const PopupMixAverages &averages, double initial, double hours)
{
    const double rate = popupDecayRate(averages);
    const SoakedLift s = soak(initial, rate, hours);
    // For a lift above 0 this is in effect the decay factor held within 0.25 and 0.98, so the size
    // of the lift hardly matters. A lift of 0 has no share to keep and falls back on the 0.15 in
    // the next line.
    const double retained = initial > 0.0 ? s.soakedFinal / std::max(1e-9, initial) : 0.0;
    const double preDecay = std::max(0.15, retained);
    // The decay factor enters a second time as damping: with 0.787 as both the factor and the
    // retained share, 0.787 × (0.55 + 0.45 × 0.787) is about 0.71, a stability of 71.
    const double postDecay = finiteOrZero(preDecay * (0.55 + 0.45 * s.decayFactor));
    const double retainedRaw = 100.0 * postDecay;
    const double result = std::clamp(retainedRaw, 0.0, 100.0);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_STABILITY_TRACE] initialBuoyancy=%1 soakedBuoyancyRaw=%2 soakedBuoyancyFinal=%3 "
                          "floor=%4 cap=%5 hours=%6 retainedRaw=%7 retainedClamped=%8 avgDensity=%9 "
                          "avgBuoyancyFactor=%10 decayRate=%11 decayFactor=%12 retainedPreDecay=%13 "
                          "retainedPostDecay=%14 fallbackIntelCount=%15")
               .arg(fixed(initial, 2), fixed(s.soakedRaw, 2), fixed(s.soakedFinal, 2), fixed(s.floor, 2),
                    fixed(s.cap, 2), fixed(hours, 1), fixed(retainedRaw, 2), fixed(result, 2),
                    fixed(averages.avgDensity, 3))
               .arg(fixed(averages.avgBuoyancyFactor, 3), fixed(rate, 4), fixed(s.decayFactor, 4),
                    fixed(100.0 * preDecay, 2), fixed(retainedRaw, 2), QString::number(averages.fallbackIntelCount));
    logClamp("popupBuoyancyStability", retainedRaw, result);
    return result;
}

double popupStability(const Recipe &recipe, double initialBuoyancy, double hours)
{
    return popupStabilityOf(popupMixAverages(recipe), initialBuoyancy, hours);
}

// The pieces meet at their joints, 100 at 0.36 and 0.52 and 58 at 0.78, so a small change in
// leakage does not make the score jump. Leaking too slowly costs at most 12 points, leaking too
// fast up to all 100: 0.18 gives 94, 0.65 gives 79 and 0.89 gives 29.
double popupControlledLeakage(double leakage)
{
    const double x = std::clamp(leakage, 0.0, 1.0);
    const char *segment = nullptr;
    double mapped = 0.0;
    if (x <= 0.36) {
        segment = "low_to_softcap";
        mapped = 88.0 + x / 0.36 * 12.0;
    } else if (x <= 0.52) {
        segment = "optimal_plateau";
        mapped = 100.0;
    } else if (x <= 0.78) {
        segment = "mid_penalty";
        mapped = 100.0 - (x - 0.52) / 0.26 * 42.0;
    } else {
        segment = "hard_penalty";
        // 1 − 0.78 as the double it is, so a leakage of 1 maps to exactly 0.
        mapped = 58.0 - (x - 0.78) / (1.0 - 0.78) * 58.0;
    }
    const double clamped = std::clamp(mapped, 0.0, 100.0);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[POPUP_LEAK_TRACE] leakageInputRaw=%1 leakageInputClamped=%2 segment=%3 mappedRaw=%4 "
                          "mappedClamped=%5")
               .arg(fixed(leakage, 4), fixed(x, 4), QLatin1String(segment), fixed(mapped, 2), fixed(clamped, 2));
    logClamp("popupControlledLeakage01", mapped, clamped);
    return clamped;
}

// Each call appends three texts, so a second call on the same insight would repeat them. The
// stability is worked out afresh from the recipe, with airContentScore taken as the fresh lift.
void popupBuoyancySignal(RecipeCompositionInsight &insight, const Recipe &recipe, double airContentScore,
                         double leakage)
{
    if (airContentScore >= 72.0)
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Lift strength: high — strong floating tendency from mix physics"));
    else if (airContentScore >= 48.0)
        insight.behaviourInsights.append(RecipeInsightsText::tr("Lift strength: moderate — typical popup-style lift"));
    else
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Lift strength: low — consider more buoyant / low-density components"));

    const double stability = popupStability(recipe, airContentScore, 24.0);
    const QString hours = QString::number(24);
    if (stability >= 78.0)
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Buoyancy stability (~%1 h soak preview): strong — retains most lift").arg(hours));
    else if (stability >= 50.0)
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Buoyancy stability (~%1 h soak preview): moderate — expect noticeable lift loss")
                .arg(hours));
    else
        insight.behaviourInsights.append(
            RecipeInsightsText::tr("Buoyancy stability (~%1 h soak preview): limited — lift may fade quickly in water")
                .arg(hours));

    const double x = std::clamp(leakage, 0.0, 1.0);
    if (x < 0.3)
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: slow — attractors release gradually (longer signal tail)"));
    else if (x < 0.55)
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: balanced — steady washout for active fishing"));
    else
        insight.attractionDetails.append(
            RecipeInsightsText::tr("Leakage curve: aggressive — fast washout; monitor hookbait durability"));
}

} // namespace RecipeInsightsService
