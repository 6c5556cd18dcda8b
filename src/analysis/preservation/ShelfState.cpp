/*
 * Balances the water in a recipe against its preservation power and derives from that a 0..100
 * score, trial correction doses and a simple water load. computeShelfState sums the power of the
 * classified lines, adds the share of the dough matrix and subtracts the total from the effective
 * free water; scoreFromState and optimizerShelfScore then work from that state alone. The trial
 * correction builds the same balance without config, rows or catalog, so its figures can differ
 * from those of computeShelfState for the same recipe. Nothing is kept between calls.
 */
#include "analysis/preservation/ShelfState.h"

#include "analysis/AnalysisLog.h"
#include "analysis/preservation/FreeWaterModel.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/preservation/PreservationCompareTrace.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/preservation/ShelfTrace.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

// The first step whose bound is not below the risk wins, so bounds are inclusive and must stay in
// ascending order. A risk of 70 scores 82, 70.1 scores 68, and anything above 550 falls through to
// 0.
double riskScore(double awRisk)
{
    struct Step
    {
        double upTo;
        double score;
    };
    static constexpr Step kSteps[] = {{0, 100}, {30, 92}, {70, 82}, {120, 68}, {200, 52},
                                      {300, 38}, {400, 25}, {550, 12}};
    for (const Step &step : kSteps) {
        if (awRisk <= step.upTo)
            return step.score;
    }
    return 0.0;
}

// Expects a lower-cased name, because the contains tests are case-sensitive. The "meal" exception
// belongs to the oil test only: an "oil meal" is still a possible water carrier, while a glycerin
// name returns before that test is reached.
bool carriesNoWater(const QString &lowerName)
{
    if (lowerName.contains(QLatin1String("glycer")))
        return true;
    if ((lowerName.contains(QLatin1String("propylene")) && lowerName.contains(QLatin1String("glycol")))
        || lowerName.contains(QLatin1String("propylenglykol")))
        return true;
    // "oil" as a word start so that "boilie" or "soil" is not taken for an oil.
    return containsWordStart(lowerName, u"oil") && !lowerName.contains(QLatin1String("meal"));
}

bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// With matrix inputs in 0..1 the matrix part adds at most 35.3, so larger values come from the
// lines. Solubility 0.5, oil 1, binding 0.4 and a line power of 30 give 10 + 0.3 + 6 + 30 = 46.3.
double preservationPower(const MatrixPreservationInputs &matrix, double linePower)
{
    return 20.0 * matrix.solubility + 0.3 * matrix.oil + 15.0 * matrix.binding + linePower;
}

} // namespace

ShelfState ShelfLife::computeShelfState(const Recipe &recipe, const RecipeCompositionInsight *insight,
                                        const InsightConfig *config,
                                        const QList<InventoryIngredientRow> *inventoryRows)
{
    const FreeWaterResult free = FreeWaterModel::compute(recipe, config, inventoryRows);
    const QList<Ingredient> *catalog = config ? config->catalog : nullptr;

    double power = 0.0;
    double propyleneGlycolMl = 0.0;
    double glycerinMl = 0.0;
    double saltG = 0.0;
    double sorbateG = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const PreservationLineClass cls = PreservationSystem::classifyLine(
            line, ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line));
        // The power feeds the balance; the amounts gathered below it only decide
        // hasPreservationSupport and do not enter the risk.
        power += cls.power;
        propyleneGlycolMl += cls.propyleneGlycolMl;
        glycerinMl += cls.glycerinMl;
        saltG += cls.saltG;
        sorbateG += cls.potassiumSorbateG;
    }

    ShelfState state;
    state.freeWater = free.effectiveFreeWater;
    state.preservation = preservationPower(matrixPreservationInputs(recipe, insight), power);
    // Not clamped: a negative value means that preservation outweighs the free water, and the
    // score treats it like 0.
    state.awRisk = state.freeWater - state.preservation;
    // Each amount is tested by itself with a strict bound, so 0.8 ml glycerin plus 0.8 ml
    // propylene glycol is no support, nor is exactly 1 g of salt.
    state.hasPreservationSupport = glycerinMl > 1.0 || propyleneGlycolMl > 1.0 || saltG > 1.0 || sorbateG > 0.1;
    FreeWaterModel::logParts(free, state.preservation, state.freeWater);
    if (PreservationSystem::compareTraceEnabled())
        PreservationSystem::compareLegacyRoles(recipe, catalog, power);
    return state;
}

MatrixPreservationInputs ShelfLife::matrixPreservationInputs(const Recipe &recipe,
                                                             const RecipeCompositionInsight *insight)
{
    MatrixPreservationInputs matrix;
    if (insight) {
        matrix.oil = std::clamp(insight->oilScore, 0.0, 1.0);
        matrix.solubility = std::clamp(insight->solubilityScore, 0.0, 1.0);
        matrix.binding = std::clamp(insight->bindingScore, 0.0, 1.0);
        return matrix;
    }
    // One line may count in several sums: 100 g "liver meal" adds 100 to the soluble sum and 32 to
    // the binder sum, giving a solubility of 0.5 and a binding of about 0.07.
    double oilSum = 0.0;
    double solubleSum = 0.0;
    double binderSum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.toLower();
        const double grams = nonNegativeAmount(line.gramsPerKg);
        // A name holding both "fish" and "meal" stays out of the oil sum even if it mentions oil;
        // it still counts as a meal in the binder sum.
        const bool fishMeal = has(name, "fishmeal") || has(name, "fish meal") || (has(name, "fish") && has(name, "meal"));
        // "oil" as a word start: "boilie" and "soil" are no oils.
        if ((containsWordStart(name, u"oil") || has(name, "lipid")) && !fishMeal)
            oilSum += grams;
        if (has(name, "liver") || containsWordStart(name, u"csl") || has(name, "hydrol") || has(name, "molasses")
            || has(name, "syrup") || has(name, "sugar") || has(name, "soluble"))
            solubleSum += grams;
        // Egg powder and albumen weigh far more than meals: 100 g albumen and 500 g semolina give
        // 115 + 160 = 275, a binding of about 0.61.
        if ((containsWordStart(name, u"egg") && has(name, "powder")) || has(name, "albumen"))
            binderSum += 1.15 * grams;
        if (has(name, "meal") || has(name, "flour") || has(name, "binder") || has(name, "semolina"))
            binderSum += 0.32 * grams;
    }
    matrix.oil = std::clamp(oilSum / 120.0, 0.0, 1.0);
    matrix.solubility = std::clamp(solubleSum / 200.0, 0.0, 1.0);
    matrix.binding = std::clamp(binderSum / 450.0, 0.0, 1.0);
    return matrix;
}

// Free water 150 against preservation 30 leaves an excess of 100, which gives 90 ml water share,
// 40 ml excess share, 10 g salt and 2 g sorbate. Both balance values are logged before the early
// returns, so a recipe that needs no correction is traced too.
TrialShelfCorrection ShelfLife::computeTrialShelfCorrection(const Recipe &recipe,
                                                            const RecipeCompositionInsight *insight)
{
    const FreeWaterResult free = FreeWaterModel::compute(recipe, nullptr, nullptr);
    const double freeWater = free.effectiveFreeWater;
    double power = 0.0;
    for (const RecipeLine &line : recipe.items)
        power += PreservationSystem::classifyLine(line, nullptr).power;
    const double preservation = preservationPower(matrixPreservationInputs(recipe, insight), power);
    FreeWaterModel::logParts(free, preservation, freeWater);
    if (PreservationSystem::compareTraceEnabled())
        PreservationSystem::compareLegacyRoles(recipe, nullptr, power);

    TrialShelfCorrection correction;
    if (freeWater < 25.0)
        return correction;
    const double excess = freeWater - preservation - 20.0;
    if (excess <= 0.0)
        return correction;
    // This share follows the whole free water, not the excess, so it is large as soon as any
    // correction is due: free water 100 against preservation 79 leaves an excess of 1, yet gives
    // 60 ml here and 0.4 ml below.
    correction.waterShareMl = std::min(200.0, 0.6 * freeWater);
    correction.excessShareMl = std::min(100.0, 0.4 * excess);
    correction.saltG = std::min(10.0, 0.1 * excess);
    correction.sorbateG = std::min(3.0, 0.02 * excess);
    return correction;
}

ShelfSupportDoses ShelfLife::computeTrialShelfState(const Recipe &recipe, const RecipeCompositionInsight *insight)
{
    const TrialShelfCorrection correction = computeTrialShelfCorrection(recipe, insight);
    // Filled by position, so the order must match the fields of ShelfSupportDoses; four doubles in
    // the wrong order would still compile.
    return ShelfSupportDoses{correction.waterShareMl, correction.excessShareMl, correction.saltG, correction.sorbateG};
}

ShelfAdjustedScore ShelfLife::shelfAdjustedScore(double score, const ShelfState &state, const Recipe &recipe,
                                                 const QList<Ingredient> *catalog)
{
    Q_UNUSED(state);
    ShelfAdjustedScore adjusted;
    adjusted.score = score;
    adjusted.hasFormulatedShelfStabilization = PreservationSystem::hasFormulatedShelfStabilization(recipe.items, catalog);
    adjusted.factor = 1.0;
    return adjusted;
}

// Free water 320 and preservation 60 give a risk of 260: 38 from the steps, plus 10 for
// preservation, minus 3 for free water, makes 45.
double ShelfLife::scoreFromState(const ShelfState &state)
{
    const double risk = riskScore(state.awRisk);
    const double preservationBonus = 20.0 * std::clamp(state.preservation / 120.0, 0.0, 1.0);
    const double freeWaterPenalty = 15.0 * std::clamp((state.freeWater - 250.0) / 350.0, 0.0, 1.0);
    // The clamp is needed at the top end, where a risk score of 100 plus the full bonus would
    // reach 120.
    const double finalScore = std::clamp(risk + preservationBonus - freeWaterPenalty, 0.0, 100.0);
    if (shelfTraceEnabled()) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_SCORE_FROM_STATE] " << "awRisk=" << state.awRisk << " freeWater=" << state.freeWater
                            << " preservation=" << state.preservation << " riskScore=" << risk
                            << " preservationBonus=" << preservationBonus << " freeWaterPenalty=" << freeWaterPenalty
                            << " final=" << finalScore;
    }
    return finalScore;
}

// normalQuality is not clamped, so the result stays within 0..100 only if the caller's value does.
// A shelf score of 45 and a quality of 80 combine to 18 + 48 = 66.
double ShelfLife::optimizerShelfScore(double normalQuality, const ShelfState &state)
{
    const double shelf = scoreFromState(state);
    const double combined = 0.4 * shelf + 0.6 * normalQuality;
    if (shelfTraceEnabled()) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_OPT_SCORE] " << "normalQuality=" << normalQuality << " shelfScore=" << shelf
                            << " awRisk=" << state.awRisk << " freeWater=" << state.freeWater
                            << " preservation=" << state.preservation << " combined=" << combined;
    }
    return combined;
}

double ShelfLife::estimateWaterLoad(const Recipe &recipe)
{
    // A missing, zero, negative or non-finite volume falls back to 55 ml. With it, 100 ml extra
    // water and 6 eggs give 100 + 247.5 = 347.5 before the lines are added.
    const double eggLiquid = std::isfinite(recipe.mlPerEgg) && recipe.mlPerEgg > 1e-9 ? recipe.mlPerEgg : 55.0;
    double load = nonNegativeAmount(recipe.extraWaterMlPerKg) + 0.75 * nonNegativeAmount(recipe.eggsPerKg) * eggLiquid;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.toLower();
        // This test has to come before the type test, or glycerin and oils entered as liquids
        // would add 0.3 of their weight as water.
        if (carriesNoWater(name))
            continue;
        if (line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour || name.contains(QLatin1String("flavour"))
            || name.contains(QLatin1String("flavor")) || name.contains(QLatin1String("liquid")))
            load += 0.3 * nonNegativeAmount(line.gramsPerKg);
    }
    return load;
}
