/*
 * Estimates how many days a dried bait keeps and words the result as a range, a label and a risk.
 * estimate gathers moisture, composition, shelf state, egg sources and the preservation amounts of
 * the lines into one ShelfLifeInputs, and estimateFromInputs calculates from that struct alone.
 * The days start from a moisture base, are scaled for free water and preservation, and become 365
 * when one of three stability routes passes. An invalid moisture result ends the run with a
 * default estimate before the composition analysis starts.
 */
#include "analysis/reanalysis/ShelfLifeEstimator.h"

#include "analysis/AnalysisLog.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/preservation/FreeWaterModel.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/preservation/ShelfState.h"
#include "analysis/preservation/ShelfTrace.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/AuditThreadDepth.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "core/AppSettings.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Supplies tr() under the context "ShelfLifeEstimator". Translations are looked up by that name,
// so renaming it would leave the texts below untranslated.
class ShelfLifeText
{
    Q_DECLARE_TR_FUNCTIONS(ShelfLifeEstimator)
};

// Rounds to the nearest unit but never to 0: 10 days are 1 week, 11 days are 2, and 3 days still
// count as 1.
int roundedUnits(int days, double unitDays)
{
    return std::max(1, static_cast<int>(std::lround(days / unitDays)));
}

// Expects low <= high. An empty `one` means that the unit has no singular text, so `many` is used
// for 1 as well.
QString spanText(int low, int high, const QString &one, const QString &many, const QString &range)
{
    if (low != high)
        return range.arg(low).arg(high);
    return low == 1 && !one.isEmpty() ? one : many.arg(low);
}

// Keeps the thread's audit depth raised for the lifetime of the estimate, whatever way it ends.
class AuditDepthScope
{
public:
    AuditDepthScope() { AuditThreadDepth::enter(); }
    ~AuditDepthScope() { AuditThreadDepth::leave(); }
    // A copy would call leave() a second time for a single enter() and unbalance the depth.
    AuditDepthScope(const AuditDepthScope &) = delete;
    AuditDepthScope &operator=(const AuditDepthScope &) = delete;
};

// Lower bounds are inclusive and nothing is interpolated, so small moisture changes can jump a
// step: 20.0 % gives 14 days, 19.9 % gives 30.
double baseDaysForMoisture(double moisturePct)
{
    if (moisturePct >= 30.0)
        return 1.5;
    if (moisturePct >= 24.0)
        return 3.0;
    if (moisturePct >= 20.0)
        return 14.0;
    if (moisturePct >= 17.0)
        return 30.0;
    return 60.0;
}

// Free water picks the starting factor, then preservation and risk scale it. Free water 8 in a
// formulated recipe with preservation 50 gives 12 × 1.5 × 1.5 = 27, capped at 20; free water 150
// with preservation 10 gives 0.6 × 0.5 = 0.3, raised to 0.5.
double shelfMultiplier(const ShelfLifeInputs &in)
{
    double multiplier;
    if (in.freeWater <= 10.0)
        multiplier = in.formulated ? 12.0 : 2.5;
    else if (in.freeWater <= 30.0)
        multiplier = 6.0;
    else if (in.freeWater <= 80.0)
        multiplier = 2.5;
    else
        multiplier = 0.6;
    if (in.preservation >= 80.0)
        multiplier *= 2.0;
    else if (in.preservation >= 40.0)
        multiplier *= 1.5;
    else if (in.preservation >= 20.0)
        multiplier *= 1.2;
    if (in.awRisk <= 0.0)
        multiplier *= 1.5;
    else if (in.awRisk >= 100.0)
        multiplier *= 0.5;
    return std::clamp(multiplier, 0.5, 20.0);
}

// Applied on top of the free-water choice in shelfMultiplier, so water counts twice: at free water
// 20 the factor 6 shrinks to 0.6. The bounds are strict, so exactly 5.0 still gets 0.25.
double freeWaterDamping(double freeWater)
{
    if (freeWater > 5.0)
        return 0.1;
    if (freeWater > 3.0)
        return 0.25;
    if (freeWater > 2.2)
        return 0.5;
    return 1.0;
}

int roundDays(double days)
{
    return static_cast<int>(std::lround(days));
}

} // namespace

InsightConfig ShelfLifeEstimator::shelfAnalysisConfig(const InsightConfig &config)
{
    InsightConfig copy = config;
    // The estimate takes only the oil, solubility and binding scores from the insight, so advice
    // would be computed for nothing.
    copy.omitAdvice = true;
    copy.auditCallerTag = QStringLiteral("ShelfLife.Batch");
    // A snapshot the caller has already set is kept, so estimates that share a config also share
    // its data.
    if (!copy.snapshot)
        copy.snapshot = SharedAnalysisDataSnapshot::pinned();
    return copy;
}

RecipeCompositionInsight ShelfLifeEstimator::analyzeForShelfLife(const Recipe &recipe, const InsightConfig &configCopy,
                                                                 const QList<InventoryIngredientRow> &inventoryRows)
{
    // The audit record is built only when its switch is on.
    std::optional<GuiFreezeAuditScope> scope;
    if (GuiFreezeAudit::isEnabled()) {
        QJsonObject extra;
        extra.insert(QStringLiteral("recipe"), recipe.name);
        // Written as a constant rather than read from configCopy; it holds for a config that comes
        // from shelfAnalysisConfig.
        extra.insert(QStringLiteral("omitImprovementAdvice"), true);
        extra.insert(QStringLiteral("auditCallerTag"), configCopy.auditCallerTag);
        // The optional is declared outside this block so that the scope lasts until the analysis
        // has returned. A scope local to the block would end before the analysis began.
        scope.emplace(QStringLiteral("ShelfLifeEstimator analyzeComposition"), extra);
    }
    return RecipeInsightsService::analyzeComposition(recipe, inventoryRows, configCopy, false);
}

ShelfLifeEstimate ShelfLifeEstimator::estimate(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                               const InsightConfig &config, int dryingProfile,
                                               std::optional<double> measuredMoisturePct)
{
    AppSettings settings;
    // A negative or NaN volume becomes 0. The 0.0 must stay the first argument, because std::max
    // returns its first argument when a comparison with NaN fails.
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    const MoistureInputs moistureInputs = MoistureModel::computeInputs(recipe, settings, inventoryRows, config.catalog);
    const MoistureResult moisture = MoistureModel::computeResult(moistureInputs, dryingProfile);
    // Also applies when a measured moisture was passed: the measurement replaces the modelled
    // figure further down but does not rescue an invalid moisture result. Such runs are not
    // counted as estimates either.
    if (!moisture.valid)
        return ShelfLifeEstimate();

    const AuditDepthScope depth;
    // Relaxed order is enough for a plain count; the addition is atomic but orders no other data
    // between threads.
    asyncAdviceAuditCounters().shelfEstimates.fetchAndAddRelaxed(1);
    const RecipeCompositionInsight insight = analyzeForShelfLife(recipe, shelfAnalysisConfig(config), inventoryRows);
    const ShelfState state = ShelfLife::computeShelfState(recipe, &insight, &config, &inventoryRows);

    ShelfLifeInputs in;
    // A measurement wins only if it is finite and not negative. 0.0 counts as measured, while NaN
    // or -1 falls back to the modelled residual moisture.
    in.moisturePct = measuredMoisturePct && std::isfinite(*measuredMoisturePct) && *measuredMoisturePct >= 0.0
                         ? *measuredMoisturePct
                         : moisture.residualMoisturePct;
    in.freeWater = state.freeWater;
    in.preservation = state.preservation;
    in.awRisk = state.awRisk;
    in.formulated = PreservationSystem::hasFormulatedShelfStabilization(recipe.items, config.catalog);
    // ShelfState carries only the effective free water, so the model runs again for the raw
    // figure. The stability gates start from the raw value, the day multiplier from the effective
    // one.
    in.rawFreeWater = FreeWaterModel::compute(recipe, &config, &inventoryRows).rawFreeWater;
    in.eggsPerKg = recipe.eggsPerKg;
    in.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    in.baitType = recipe.baitType;

    const EggSystemState egg = RecipeMath::detectEggSources(recipe, settings, inventoryRows, config.catalog);
    in.effectiveDryEggG = egg.effectiveDryEggG;
    in.explicitDryEggG = egg.explicitDryEggG;
    in.embeddedDryEggG = egg.embeddedDryEggG;
    in.unknownBaseMix = egg.unknownBaseMix;

    for (const RecipeLine &line : recipe.items) {
        const PreservationLineClass cls = PreservationSystem::classifyLine(
            line, findCatalogIngredientForLine(config.catalog, line));
        in.propyleneGlycolMl += cls.propyleneGlycolMl;
        in.humectantMl += cls.humectantMl;
        in.potassiumSorbateG += cls.potassiumSorbateG;
        if (cls.saltG > 1e-9)
            in.saltG += cls.saltG;
        // Both flags stay set once any line has raised them, whatever the later lines hold.
        in.preservativeGateSeen = in.preservativeGateSeen || cls.preservativeGate;
        in.seaSaltSeen = in.seaSaltSeen || cls.seaSalt;
    }
    return estimateFromInputs(in);
}

// Moisture 18, free water 4, preservation 45 and risk -41 in a formulated recipe give a base of 30
// days, a multiplier capped at 20 and a damping of 0.25, so 30 × 5 = 150 days before the gates.
// The order matters: the gates may replace that figure, and the floor for unpreserved baits
// applies only if none of them passed.
ShelfLifeEstimate ShelfLifeEstimator::estimateFromInputs(const ShelfLifeInputs &in)
{
    const bool trace = shelfTraceEnabled();
    const double m = in.moisturePct;
    const double fw = in.freeWater;
    const double p = in.preservation;
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_LIFE_INPUT] " << "rawMoisture=" << m << " effectiveMoisture=" << m;

    const double baseDays = std::clamp(baseDaysForMoisture(m), 1.0, 365.0);
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_MODEL] " << "effectiveMoisture=" << m
                            << " clampedMoisture=" << std::clamp(m, 8.0, 35.0) << " days=" << baseDays;

    const double damping = freeWaterDamping(fw);
    const double damped = damping * shelfMultiplier(in);
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_FREE_WATER_DAMP] " << "freeWater=" << fw << " penalty=" << damping
                            << " multiplierAfter=" << damped;
    // Keeps at least one day: a base of 1.5 with the smallest multiplier and damping would be
    // 0.075.
    double finalDays = std::clamp(damped * baseDays, 1.0, 365.0);

    // Dry egg instead of fresh eggs with added water: the water phase may be held by humectants.
    const bool dryEggShelfMode = in.effectiveDryEggG >= 20.0 && in.eggsPerKg <= 0.1 && in.extraWaterMlPerKg > 0.0;
    if (trace && in.unknownBaseMix && in.effectiveDryEggG < 20.0)
        qCDebug(lcAnalysis).nospace() << "[SHELF_DRY_EGG_UNKNOWN_BASEMIX] " << "effectiveDryEggPowderG=" << in.effectiveDryEggG
                            << " unknownBaseMix=true " << "dryEggShelfMode=false " << "reason=metadata_required";

    // Humectant share of added water plus humectant: 50 ml with 150 ml water is 0.25. The tiny
    // lower limit avoids dividing by zero, so a recipe with neither gets 0, and humectant without
    // added water gets 1.
    const double humectantRatio
        = in.humectantMl / std::max(1e-9, std::max(0.0, in.extraWaterMlPerKg) + in.humectantMl);
    const bool anyPreservative = in.preservativeGateSeen || in.saltG > 1e-9;

    const bool popupLike = isHookbaitType(in.baitType);
    const bool noFreshEggs = in.eggsPerKg <= 0.01;
    // Any one of the three is enough, whereas the pop-up gate below needs all its conditions
    // together. For example, 80 ml propylene glycol, 1.5 g sorbate, 5 g salt, no fresh eggs and 24
    // % moisture just pass for a hook bait.
    const bool strongPreservation = in.propyleneGlycolMl >= 80.0 || humectantRatio >= 0.25 || p >= 100.0;
    // The flag stands in for the amount: a line that raised the preservative gate counts even with
    // no sorbate weighed, and sea salt does the same for the 5 g below.
    const bool sorbateSupport = in.potassiumSorbateG >= 1.5 || in.preservativeGateSeen;
    const bool saltSupport = in.saltG >= 5.0 || in.seaSaltSeen;
    const bool popupPreservedWaterStable
        = popupLike && noFreshEggs && strongPreservation && sorbateSupport && saltSupport && m <= 24.0;

    // Each stability route has its own moisture limit: 21.5 % for the dry-egg route, 24 % for hook
    // baits and 21 % for formulated recipes. Changing one leaves the others as they are.
    const bool moistureSafe = m <= 21.5;
    const bool dryEggPreservedWaterPhase = dryEggShelfMode && humectantRatio >= 0.18 && anyPreservative && moistureSafe;

    // Starts from the raw free water, not from the value that set the multiplier, and matters only
    // to the formulated route. A raw value of 10 is reduced to 2.0 and passes as excellent; 12
    // becomes 2.4 and also needs preservation of at least 15.
    double gateFreeWater = in.rawFreeWater;
    // A preserved water phase binds most of its water; salt and fresh eggs do not matter for this reduction.
    if (dryEggPreservedWaterPhase || (popupLike && strongPreservation && sorbateSupport))
        gateFreeWater *= 0.2;
    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_POPUP_PRESERVED_WATER_GATE] " << "isPopupLike=" << popupLike
                            << " hasNoFreshEggs=" << noFreshEggs << " propyleneGlycolMl=" << in.propyleneGlycolMl
                            << " potassiumSorbateG=" << in.potassiumSorbateG << " saltG=" << in.saltG
                            << " rawFreeWater=" << in.rawFreeWater << " effectiveFreeWaterForGateBefore=" << in.rawFreeWater
                            << " effectiveFreeWaterForGateAfter=" << gateFreeWater << " preservationPower=" << p
                            << " popupPreservedWaterStable=" << popupPreservedWaterStable;
        qCDebug(lcAnalysis).nospace() << "[SHELF_DRY_EGG_PRESERVED_WATER_PHASE] " << "applied=" << dryEggPreservedWaterPhase
                            << " dryEggShelfMode=" << dryEggShelfMode << " effectiveDryEggPowderG=" << in.effectiveDryEggG
                            << " embeddedDryEggPowderG=" << in.embeddedDryEggG
                            << " explicitDryEggPowderG=" << in.explicitDryEggG << " unknownBaseMix=" << in.unknownBaseMix
                            << " humectantRatio=" << humectantRatio << " rawFreeWater=" << fw
                            << " effectiveFreeWaterForGate=" << gateFreeWater << " effectiveMoisture=" << m
                            << " preservationPower=" << p;
    }

    const bool humectantMinimum = humectantRatio >= 0.18;
    const bool humectantStrong = humectantRatio >= 0.25;
    const bool preservationStrong = p >= 50.0;
    const bool waterPhaseControlled = dryEggPreservedWaterPhase && moistureSafe && preservationStrong && humectantMinimum;
    // A thin humectant share has to be made up by preservation: a ratio of 0.25 passes with
    // preservation 50, but a ratio of 0.2 needs 98.
    const bool dryEggPreservedWaterStable = waterPhaseControlled && (humectantStrong || p >= 98.0);
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_DRY_EGG_GATE] " << "dryEggPreservedWaterPhase=" << dryEggPreservedWaterPhase
                            << " humectantRatio=" << humectantRatio << " dryEggHumectantMinimum=" << humectantMinimum
                            << " dryEggHumectantStrong=" << humectantStrong << " preservationPower=" << p
                            << " dryEggPreservationStrong=" << preservationStrong << " effectiveMoisture=" << m
                            << " dryEggMoistureSafe=" << moistureSafe
                            << " dryEggWaterPhaseControlled=" << waterPhaseControlled
                            << " dryEggPreservedWaterStable=" << dryEggPreservedWaterStable;

    const bool excellentFreeWater = gateFreeWater <= 2.2;
    const bool acceptablePreservedFreeWater = gateFreeWater <= 2.8 && p >= 15.0 && m <= 21.0;
    // Three independent routes, any of which suffices. The free-water limits bind only the
    // formulated one; the dry-egg and pop-up routes pass on their own conditions, whatever
    // gateFreeWater is.
    const bool trueShelfStable = (in.formulated && (excellentFreeWater || acceptablePreservedFreeWater) && m <= 21.0)
                                 || dryEggPreservedWaterStable || popupPreservedWaterStable;
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_TRUE_STABLE_GATE] " << "hasFormulatedShelfStabilization=" << in.formulated
                            << " excellentFreeWater=" << excellentFreeWater
                            << " acceptablePreservedFreeWater=" << acceptablePreservedFreeWater
                            << " dryEggPreservedWaterStable=" << dryEggPreservedWaterStable
                            << " popupPreservedWaterStable=" << popupPreservedWaterStable << " freeWater=" << fw
                            << " effectiveFreeWaterForGate=" << gateFreeWater << " preservationPower=" << p
                            << " effectiveMoisture=" << m << " trueShelfStable=" << trueShelfStable;
    // Replaces the calculated days instead of scaling them, so even a bait damped down to one day
    // is given the full year once a gate passes.
    if (trueShelfStable)
        finalDays = 365.0;

    // Air-dried baits without preservation still keep a few days.
    const bool floorApplied = p < 15.0 && m >= 18.0 && m <= 22.5 && !trueShelfStable;
    // Only ever raises the figure. Moisture 20, free water 90 and preservation 5 give 14 × 0.06 =
    // 0.84, clamped to 1 day and lifted to 5 here; a longer estimate is left alone.
    if (floorApplied)
        finalDays = std::max(5.0, finalDays);
    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_NON_PRESERVED_AIRDRIED_FLOOR] " << "applied=" << floorApplied
                            << " effectiveMoisture=" << m << " preservationPower=" << p << " freeWater=" << fw
                            << " finalDays=" << finalDays;
        qCDebug(lcAnalysis).nospace() << "[SHELF_TRUE_STABLE_CALIBRATION] " << "hasFormulatedShelfStabilization=" << in.formulated
                            << " freeWater=" << fw << " effectiveMoisture=" << m << " finalDays=" << finalDays;
    }

    ShelfLifeEstimate result;
    result.valid = true;
    result.finalDays = finalDays;
    // The range runs from 0.8 to 1.4 times the estimate: 5 days become 4 to 7. One day gives 1 to
    // 1, as the lower end may not drop to 0.
    result.minDays = std::max(1, roundDays(0.8 * finalDays));
    result.maxDays = std::max(result.minDays, roundDays(1.4 * finalDays));
    if (trace)
        qCDebug(lcAnalysis).nospace() << "[SHELF_UNIFIED] " << "minDays=" << result.minDays << " maxDays=" << result.maxDays
                            << " finalDays=" << finalDays;
    // The rounded estimate is passed beside the range because 365 days span 292 to 511, which by
    // the ends alone would read as 10–17 months instead of 12+.
    result.displayRange = formatDayRange(result.minDays, result.maxDays, roundDays(finalDays));
    // Goes by the upper end, so a bait can be called shelf stable without passing a gate: 129 days
    // reach 181. At the other end, 9 days reach 13 and count as high risk, while 10 days reach 14
    // and are moderate.
    if (trueShelfStable || result.maxDays >= 180) {
        result.label = ShelfLifeText::tr("Months");
        result.risk = ShelfLifeText::tr("Shelf stable");
    } else if (result.maxDays < 14) {
        result.label = ShelfLifeText::tr("Days");
        result.risk = ShelfLifeText::tr("High spoilage risk");
    } else {
        result.label = ShelfLifeText::tr("Weeks–Months");
        result.risk = ShelfLifeText::tr("Moderate stability");
    }

    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_ESTIMATOR_OUTPUT] " << "minDays=" << result.minDays
                            << " maxDays=" << result.maxDays << " finalDays=" << finalDays
                            << " displayRange=" << result.displayRange << " risk=" << result.risk;
        qCDebug(lcAnalysis).nospace() << "[SHELF_LIFE_EFFECTIVE] " << "raw=" << m << " effective=" << m << " freeWater=" << fw
                            << " preservation=" << p;
        qCDebug(lcAnalysis).noquote().nospace() << "[SHELF_LIFE_ESTIMATE] " << "moisture=" << m << " effectiveMoisture=" << m
                                      << " baseShelfLifeDays=" << baseDays << " finalShelfLifeDays=" << finalDays
 << ' ' << QStringLiteral("final=%1-%2").arg(result.minDays).arg(result.maxDays);
    }
    return result;
}

// The upper end picks the unit for both ends, so a range never mixes units: 4 to 7 stays in days,
// while 12 to 21 becomes 2–3 weeks.
QString ShelfLifeEstimator::formatDayRange(int minDays, int maxDays, int roundedDays)
{
    if (std::max(0, roundedDays) >= 365)
        return ShelfLifeText::tr("12+ months");
    const int low = std::max(1, minDays);
    // Raises the upper end to the lower one, so reversed input such as 10 and 5 reads "10 days"
    // and not a backward range.
    const int high = std::max(low, maxDays);
    // Ends that meet are one figure: "1–1 days" reads like a broken estimate. Weeks
    // start at 14 days and months at 84, so only the days can meet at 1.
    if (high <= 13)
        return spanText(low, high, ShelfLifeText::tr("1 day"), ShelfLifeText::tr("%1 days"),
                        ShelfLifeText::tr("%1–%2 days"));
    if (high <= 83)
        return spanText(roundedUnits(low, 7.0), roundedUnits(high, 7.0), QString(), ShelfLifeText::tr("%1 weeks"),
                        ShelfLifeText::tr("%1–%2 weeks"));
    if (low >= 300)
        return ShelfLifeText::tr("12+ months");
    // Reached once the upper end is 84 days or more: an estimate of 60 days spans 48 to 84 and
    // reads as 2–3 months.
    return spanText(roundedUnits(low, 30.0), roundedUnits(high, 30.0), QString(), ShelfLifeText::tr("%1 months"),
                    ShelfLifeText::tr("%1–%2 months"));
}
