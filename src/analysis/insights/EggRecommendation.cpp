/*
 * Turns a recipe's composition figures into a fresh-egg count per kilogram of dry mix, or into a
 * water amount for pop-ups. Two scoring helpers build a base count from hydration demand, category
 * shares, binding and oil, and each clamps its result. compute() then subtracts the egg
 * equivalents already present as dry egg and words the proposal. The helpers hold no state;
 * otherEggs() divides by the egg liquid, so compute() replaces an unusable value before calling
 * it.
 */
#include "analysis/insights/EggRecommendation.h"

#include "analysis/AnalysisLog.h"
#include "analysis/insights/CategoryShares.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/preservation/ShelfTrace.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/DisplayNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPopupWaterMl = 350.0;

double boilieBaseline(double demand)
{
    // Low limits are tested in rising order and high limits in falling order, so the first match
    // is the tightest band. Demand 0.50 gives 6.65 and 0.62 gives 7.42; 0.55 to 0.57 inclusive
    // falls through to 7.06.
    if (demand < 0.48)
        return 6.55;
    if (demand < 0.52)
        return 6.65;
    if (demand < 0.55)
        return 6.72;
    if (demand > 0.64)
        return 7.55;
    if (demand > 0.6)
        return 7.42;
    if (demand > 0.57)
        return 7.3;
    return 7.06;
}

double boilieEggs(const RecipeCompositionInsight &analysis, const CategoryShares &shares)
{
    const double binding = analysis.bindingScore;
    const double oil = analysis.oilScore;
    double b = boilieBaseline(analysis.hydrationDemand);
    if (shares.binder > 0.25)
        b += 0.3;
    // Binder counts in both tests: binder 0.30 with cereal 0.10 adds 0.3 and then 0.25.
    if (shares.binder + shares.cereal > 0.35)
        b += 0.25;
    if (shares.birdfood > 0.1)
        b += 0.2;
    if (shares.protein > 0.25)
        b += 0.3;
    // Adds to the plain protein bonus above. Protein 0.23 with binding 0.54 misses the first pair
    // of limits but meets the second, so it gains 0.22.
    if (shares.protein > 0.22 && binding > 0.56)
        b += 0.35;
    else if (shares.protein > 0.18 && binding > 0.52)
        b += 0.22;
    if (shares.fiber > 0.08)
        b += 0.25;
    if (binding > 0.7)
        b -= 0.12;
    else if (binding > 0.55)
        b -= 0.08;
    else if (binding < 0.35)
        b += 0.25;
    if (oil > 0.14)
        b -= 0.12;
    else if (oil > 0.1)
        b -= 0.06;
    // Demand 0.56, binder 0.30, cereal 0.10, binding 0.60 and oil 0.12 give 7.06 + 0.3 + 0.25 −
    // 0.08 − 0.06 = 7.47. The inner max also turns NaN into 0, which the clamp lifts to 6.5.
    return std::clamp(std::max(0.0, b), 6.5, 8.5);
}

double otherEggs(const RecipeCompositionInsight &analysis, const CategoryShares &shares, double eggLiquid,
                 bool wafter)
{
    const double binding = analysis.bindingScore;
    // Eggs that would carry 70 % of the liquid the dry mix demands per kilogram.
    double z = analysis.hydrationDemand * 0.7 * 1000.0 / eggLiquid;
    if (binding > 0.7)
        z -= 0.4;
    else if (binding > 0.55)
        z -= 0.2;
    else if (binding < 0.35)
        z += 0.6;
    if (shares.protein > 0.45)
        z += 0.4;
    else if (shares.protein > 0.35)
        z += 0.2;
    if (shares.birdfood > 0.3)
        z += 0.35;
    else if (shares.birdfood > 0.22)
        z += 0.18;
    if (shares.fiber > 0.08)
        z += 0.35;
    if (analysis.oilScore > 0.12)
        z -= 0.5;
    // Scaling comes before the clamp, so the 5.5 floor holds for wafters too: demand 0.5 at 55 ml
    // per egg gives 6.36, scaled to 3.5 and returned as 5.5.
    if (wafter)
        z *= 0.55;
    return std::clamp(std::max(0.0, z), 5.5, 7.8);
}

} // namespace

EggRecommendation EggRecommendation::compute(const RecipeCompositionInsight &analysis, BaitType baitType,
                                             const EggSystemState &eggSystem, double eggLiquidMl, int shelfMode)
{
    const bool trace = eggTraceEnabled();
    const bool shelfStable = shelfMode == kShelfStableMode;
    EggRecommendation r;

    const double powder = eggSystem.totalDryEggEquivalentEggs;
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[EGG_V2][EQUIVALENT] " << "wholeEggEq=" << powder;
    // Tested before the bait type is looked at, so a pop-up can carry this warning as well.
    if (powder > 10.0) {
        r.warning = tr("Too much egg powder (structure too hard / rubbery)");
        if (trace)
            qCDebug(lcAnalysis).nospace() << "[EGG_V2][OVERUSE] " << "eggEq=" << powder;
    }

    const double eggLiquid = std::isfinite(eggLiquidMl) && eggLiquidMl > 1e-9 ? eggLiquidMl : 55.0;
    double wepWater = EggSystem::recommendedWepWaterMl(eggSystem, eggLiquid);
    if (shelfStable) {
        if (trace)
            qCDebug(lcAnalysis) << "[SHELF_STABLE] disable liquid completion";
        wepWater = 0.0;
    }
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[EGG_V2][LIQUID] " << "eggLiquidMl=" << eggLiquid << " missingLiquidMl=" << wepWater
                            << " advisory=1";

    const CategoryShares shares = CategoryShares::fromInsight(analysis);
    const char *path = nullptr;
    if (baitType == BaitType::Popup) {
        // The powder equivalent and extra water keep their zero defaults on this path, whatever
        // dry egg the recipe holds.
        r.eggs = 0.0;
        r.liquidMl = kPopupWaterMl;
        r.text = tr("Popup mixes normally use water instead of eggs. Suggested liquid: ~%1 ml water.")
                     .arg(displayNumber(kPopupWaterMl, 0));
        path = "popup";
    } else {
        const bool boilie = baitType == BaitType::Boilie;
        const double base = boilie ? boilieEggs(analysis, shares)
                                   : otherEggs(analysis, shares, eggLiquid, baitType == BaitType::Wafter);
        r.powderEggEquivalent = powder;
        r.extraWaterMl = wepWater;
        // When covered, eggs, liquid and text stay at their defaults, while the extra water set
        // above still stands.
        if (powder >= 6.0) {
            if (trace)
                qCDebug(lcAnalysis) << "[EGG_FIX] Skipping egg suggestion (powder sufficient)";
            r.coveredByPowder = true;
            path = boilie ? "boilie_covered" : "legacy_covered";
        } else {
            // The clamp applied to the base only, so the result may drop below its floor: 7.06
            // less 2 equivalents leaves 5.06 eggs, about 278 ml at 55 ml each. A base of 5.5
            // against 5.9 equivalents would go negative without the max.
            r.eggs = std::max(0.0, base - powder);
            if (trace)
                qCDebug(lcAnalysis).nospace() << "[EGG_FIX][FINAL] " << "base=" << base << " afterPowder=" << r.eggs;
            r.liquidMl = r.eggs * eggLiquid;
            const QString sentence
                = boilie ? tr("Boilie recommendation: structural baseline (~7 eggs) with small hydration adjustment "
                              "and dry-mix load (binder/cereal, protein, birdfood, fiber); light binding/oil trim → "
                              "%1 eggs (~%2 ml liquid phase).")
                         : tr("Recommended eggs: %1 (~%2 ml liquid phase)");
            r.text = sentence.arg(displayNumber(r.eggs, 1)).arg(displayNumber(r.liquidMl, 0));
            path = boilie ? "boilie" : "legacy";
        }
    }

    // All bait types pass through here, so the shelf-stable zero holds whatever a branch above
    // assigned.
    if (shelfStable) {
        r.extraWaterMl = 0.0;
        if (trace)
            qCDebug(lcAnalysis) << "[EGG_SHELF_FINAL_GUARD]" << "extraWaterMl=0";
    }
    if (trace) {
        qCDebug(lcAnalysis).noquote().nospace() << "[EGG_VOLUME_RECOMMENDATION] " << QStringLiteral("path=%1").arg(QLatin1String(path))
                                      << " wholeEggPowderG=" << eggSystem.wholeEggPowderG
                                      << " eggCompoundG=" << eggSystem.eggCompoundG
                                      << " totalDryEggEquivalentEggs=" << powder
                                      << " coveredByPowder=" << r.coveredByPowder << " eggs=" << r.eggs
                                      << " powderEggEquivalent=" << r.powderEggEquivalent
                                      << " extraWaterMl=" << r.extraWaterMl;
    }
    return r;
}
