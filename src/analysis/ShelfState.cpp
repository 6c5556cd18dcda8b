/*
 * Scores how well a recipe keeps, from values already worked out in a ShelfState, and estimates a
 * recipe's water load separately from its lines. scoreFromState combines a stepped risk score with
 * a preservation bonus and a free-water penalty, and optimizerShelfScore blends that score with a
 * quality value. estimateWaterLoad reads the recipe directly and feeds neither score here.
 */
#include "analysis/ShelfState.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/ShelfTrace.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

double riskScore(double awRisk)
{
    struct Step
    {
        double upTo;
        double score;
    };
    // The bounds must stay in ascending order because the first one that fits wins. They are
    // inclusive: 30 scores 92, 30.5 scores 82.
    static constexpr Step kSteps[] = {{0, 100}, {30, 92}, {70, 82}, {120, 68}, {200, 52},
                                      {300, 38}, {400, 25}, {550, 12}};
    for (const Step &step : kSteps) {
        if (awRisk <= step.upTo)
            return step.score;
    }
    // NaN fails each comparison above and so also ends here with 0.
    return 0.0;
}

// The contains calls are case-sensitive, so the caller has to lower-case the name first.
bool carriesNoWater(const QString &lowerName)
{
    // The shared stem covers glycerin, glycerine and glycerol.
    if (lowerName.contains(QLatin1String("glycer")))
        return true;
    if ((lowerName.contains(QLatin1String("propylene")) && lowerName.contains(QLatin1String("glycol")))
        || lowerName.contains(QLatin1String("propylenglykol")))
        return true;
    // "oil" as a word start so that "boilie" or "soil" is not taken for an oil.
    return containsWordStart(lowerName, u"oil") && !lowerName.contains(QLatin1String("meal"));
}

} // namespace

double ShelfLife::scoreFromState(const ShelfState &state)
{
    const double risk = riskScore(state.awRisk);
    const double preservationBonus = 20.0 * std::clamp(state.preservation / 120.0, 0.0, 1.0);
    const double freeWaterPenalty = 15.0 * std::clamp((state.freeWater - 250.0) / 350.0, 0.0, 1.0);
    // For free water 425 and preservation 60 the risk is 365, which scores 25; adding 10 and
    // taking off 7.5 gives 27.5.
    const double finalScore = std::clamp(risk + preservationBonus - freeWaterPenalty, 0.0, 100.0);
    if (shelfTraceEnabled()) {
        qCDebug(lcAnalysis) << "[SHELF_SCORE_FROM_STATE]" << "awRisk=" << state.awRisk << "freeWater=" << state.freeWater
                            << "preservation=" << state.preservation << "riskScore=" << risk
                            << "preservationBonus=" << preservationBonus << "freeWaterPenalty=" << freeWaterPenalty
                            << "final=" << finalScore;
    }
    return finalScore;
}

double ShelfLife::optimizerShelfScore(double normalQuality, const ShelfState &state)
{
    const double shelf = scoreFromState(state);
    // A shelf score of 27.5 with quality 80 gives 11 + 48 = 59. The sum isn't limited, so it stays
    // within 0..100 only if normalQuality does.
    const double combined = 0.4 * shelf + 0.6 * normalQuality;
    if (shelfTraceEnabled()) {
        qCDebug(lcAnalysis) << "[SHELF_OPT_SCORE]" << "normalQuality=" << normalQuality << "shelfScore=" << shelf
                            << "awRisk=" << state.awRisk << "freeWater=" << state.freeWater
                            << "preservation=" << state.preservation << "combined=" << combined;
    }
    return combined;
}

double ShelfLife::estimateWaterLoad(const Recipe &recipe)
{
    // A zero, negative or non-finite egg size falls back to 55 ml; five such eggs then add 0.75 ×
    // 5 × 55 = 206.25.
    const double eggLiquid = std::isfinite(recipe.mlPerEgg) && recipe.mlPerEgg > 1e-9 ? recipe.mlPerEgg : 55.0;
    double load = nonNegativeAmount(recipe.extraWaterMlPerKg) + 0.75 * nonNegativeAmount(recipe.eggsPerKg) * eggLiquid;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.toLower();
        // This comes before the type test, so a glycerin line of type "liquid" adds nothing.
        if (carriesNoWater(name))
            continue;
        const QString type = line.type.trimmed().toLower();
        // One joined condition makes a line count once even if both type and name match: 100 g
        // adds 30.
        if (type == QLatin1String("liquid") || type == QLatin1String("flavour") || name.contains(QLatin1String("flavour"))
            || name.contains(QLatin1String("flavor")) || name.contains(QLatin1String("liquid")))
            load += 0.3 * nonNegativeAmount(line.gramsPerKg);
    }
    return load;
}
