/*
 * Turns an analysis's base scores into fishing sub-scores, their translated words and one overall
 * fishing score. The overall score runs evaluate on the insight's scores, blends the five
 * sub-scores with fixed weights, and then passes through the elite floor, which can only raise it.
 * The percent form truncates that result. No state is kept between calls, so results depend only
 * on the arguments and, for the words, on the installed translation.
 */
#include "PerformanceEngines.h"

#include "analysis/AnalysisLog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

BoiliePerformanceProfile BoiliePerformanceEngine::describe(double attractionRelease, double binding, double oil)
{
    BoiliePerformanceProfile p;
    // The order must match releaseBand, whose result 0, 1 or 2 is the index. QT_TRANSLATE_NOOP
    // only marks the words for extraction; tr looks them up on each call, so a language change
    // takes effect although the table is static.
    static const char *const releaseWords[] = {QT_TRANSLATE_NOOP("BoiliePerformanceEngine", "Slow"),
                                               QT_TRANSLATE_NOOP("BoiliePerformanceEngine", "Moderate"),
                                               QT_TRANSLATE_NOOP("BoiliePerformanceEngine", "Fast")};
    // An analysis that wrote no profile texts has no release to word.
    p.releaseSpeed = attractionRelease < 0.0 ? QStringLiteral("—") : tr(releaseWords[releaseBand(attractionRelease)]);
    p.stability = binding > 0.6 && oil > 0.1 ? tr("Very stable") : tr("Moderate");
    return p;
}

int BoiliePerformanceEngine::releaseBand(double attractionRelease)
{
    // 0.4 and 0.65: the edges of the release profile's sentences, kept so that its words stay as
    // they were; the card's own formula, with edges of 0.4 and 0.7, is the one that went.
    return attractionRelease > 0.65 ? 2 : attractionRelease > 0.4 ? 1 : 0;
}

FishingPerformance FishingPerformanceEngine::evaluate(double solubility, double leakage, double oil,
                                                      double digestibility, double binding)
{
    FishingPerformance f;
    // Computed first because attraction and cold-water suitability both use it. It reaches its
    // limit of 1 at a digestibility of about 0.96.
    f.nutritionalSignal = std::clamp(0.98 * digestibility + 0.06, 0.0, 1.0);
    // Leakage counts only where it exceeds 0.55 of the solubility. For solubility 0.6 and leakage
    // 0.4, the larger of 0.33 and 0.4 is taken, giving 0.208 + 0.348 = 0.556.
    const double pull = std::clamp(0.52 * std::max(0.55 * solubility, leakage) + 0.58 * solubility, 0.0, 1.0);
    // Low leakage costs attraction: 0.14 takes off 0.07, and 0.34 or more takes off nothing. Zero
    // leakage gives 0.119, so the cap of 0.12 matters only for negative input.
    const double penalty = std::clamp(0.35 * (0.34 - leakage), 0.0, 0.12);
    f.attractionStrength =
        std::clamp(0.28 * pull + 0.34 * solubility + 0.22 * f.nutritionalSignal + 0.08 - penalty, 0.0, 1.0);
    f.leakageSpeed = leakage;
    f.sessionLongevity = 0.4 * oil + 0.6 * binding;
    f.coldWaterSuitability = std::clamp(0.36 * f.nutritionalSignal + 0.6 * solubility + 0.05, 0.0, 1.0);

    const double a = f.attractionStrength;
    // Limits are exclusive here and in the labels below: an attraction of exactly 0.5 reads
    // "Moderate", not "High".
    f.attractionLabel = a > 0.75 ? tr("Very High") : a > 0.5 ? tr("High") : a > 0.3 ? tr("Moderate") : tr("Low");
    const double s = f.sessionLongevity;
    f.longevityLabel = s > 0.7 ? tr("Very Long") : s > 0.5 ? tr("Long") : s > 0.3 ? tr("Moderate") : tr("Short");
    const double c = f.coldWaterSuitability;
    f.coldWaterLabel = c > 0.7 ? tr("Excellent") : c > 0.5 ? tr("Good") : c > 0.3 ? tr("Limited") : tr("Poor");
    const double n = f.nutritionalSignal;
    f.nutritionLabel = n > 0.7 ? tr("Strong") : n > 0.5 ? tr("Moderate") : tr("Weak");
    return f;
}

double FishingPerformanceEngine::fishingScore(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    const FishingPerformance f = evaluate(insight.solubilityScore, insight.leakageScore, insight.oilScore,
                                          insight.digestibilityScore, insight.bindingScore);
    // The five weights add up to 1, so sub-scores between 0 and 1 give a score from 0.18 (all 0)
    // to 0.76 (all 1). Changing a weight or the scaling also shifts how often the 0.72 floor
    // applies.
    const double s = std::clamp(0.58 * (0.2 * f.leakageSpeed + 0.3 * f.attractionStrength + 0.2 * f.nutritionalSignal
                                        + 0.16 * f.coldWaterSuitability + 0.14 * f.sessionLongevity)
                                    + 0.18,
                                0.0, 1.0);
    return applyCarpAttractionEliteFloor(s, insight, recipe);
}

int FishingPerformanceEngine::fishingScorePercent(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    return fishingScorePercent(fishingScore(insight, recipe));
}

int FishingPerformanceEngine::fishingScorePercent(double score)
{
    return static_cast<int>(std::trunc(100.0 * score));
}

double FishingPerformanceEngine::applyCarpAttractionEliteFloor(double score, const RecipeCompositionInsight &insight,
                                                               const Recipe &recipe)
{
    // Quality is compared on a 0 to 100 scale, the other scores on 0 to 1. Every condition must
    // hold, limits included. An elite boilie at 0.68 is raised to 0.72, while one at 0.74 keeps
    // its score.
    const bool elite = recipe.baitType == BaitType::Boilie
                       && insight.recipeQualityScore >= 88.0 && insight.solubilityScore >= 0.65
                       && insight.leakageScore >= 0.58 && insight.digestibilityScore >= 0.9;
    if (!elite || 100.0 * score >= 72.0)
        return score;
    qCDebug(lcAnalysis).noquote().nospace()
        << "[CARP_ATTRACTION_ELITE_FLOOR]" << " before=" << QString::number(100.0 * score) << " after="
        << QString::number(72) << " quality=" << QString::number(insight.recipeQualityScore) << " solubility="
        << QString::number(insight.solubilityScore) << " leakage=" << QString::number(insight.leakageScore)
        << " digestibility=" << QString::number(insight.digestibilityScore);
    return 0.72;
}
