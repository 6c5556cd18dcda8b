/*
 * Scores how hard a dough will be and turns the score into a texture word and a rolling word.
 * predict brings the composition scores to fractions, combines them in a weighted sum with the
 * eggs and egg effects, limits the result and looks it up in an ascending table of grades.
 * Separately, CategoryShares::fromInsight picks five category shares out of the same insight;
 * predict doesn't use them. Nothing is kept between calls.
 */
#include "analysis/water/DoughHardnessPredictor.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <cmath>

namespace {

// Fractions come as 0..1 or as percentages; anything else is limited to 0..1.
double normalised(double value)
{
    // NaN and infinity are caught first, because clamp would pass NaN through into the score.
    if (!std::isfinite(value))
        return 0.0;
    // Exactly 1 stays a full fraction, while anything above is read as a percentage: 62 becomes
    // 0.62 and 250 ends at 1.
    if (value > 1.0)
        value /= 100.0;
    return std::clamp(value, 0.0, 1.0);
}

// Unlike normalised, this never reads a value as a percentage, so 1.5 becomes 1 and not 0.015.
double clampEffect(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

struct Grade
{
    double below;
    const char *texture;
    const char *rolling;
};

// Must stay in ascending order, since predict takes the first row whose limit lies above the
// score. Limits are exclusive: 0.38 is already "Normal".
constexpr Grade kGrades[] = {
    {0.22, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Very Soft"), QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Very Easy")},
    {0.38, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Soft"), QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Easy")},
    {0.58, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Normal"), QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Normal")},
    {0.72, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Firm"), QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Harder to roll")},
    {0.85, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Hard"),
     QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Difficult rolling")},
};

// Used when no row matches, which with the score capped at 0.88 means 0.85 to 0.88.
constexpr Grade kHardest = {0.0, QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Very Hard"),
                            QT_TRANSLATE_NOOP("DoughHardnessPredictor", "Difficult rolling")};

} // namespace

DoughHardnessPrediction DoughHardnessPredictor::predict(const RecipeCompositionInsight &insight, double eggsPerKg,
                                                        double bindingEffect, double tighteningEffect,
                                                        double hydrationDemandEffect)
{
    const double binding = normalised(insight.bindingScore);
    const double hardness = normalised(insight.hardnessScore);
    const double density = normalised(insight.densityScore);
    const double absorption = normalised(insight.waterAbsorptionScore);
    // The three weights add up to 0.11, so strong effects together reach the cap of 0.085.
    const double eggTerm = std::clamp(0.035 * clampEffect(bindingEffect) + 0.055 * clampEffect(tighteningEffect)
                                          + 0.02 * clampEffect(hydrationDemandEffect),
                                      0.0, 0.085);
    const double eggs = std::isfinite(eggsPerKg) ? eggsPerKg : 0.0;

    // Density counts twice, as a gain and as a deduction for what it lacks. With binding 0.7,
    // hardness 0.5, density 0.6, absorption 0.5, 5 eggs and no egg effects, the sum is 0.488; the
    // binding bonus below adds 0.008, and 0.496 grades as "Normal".
    double s = 0.38 * binding + 0.22 * hardness + 0.18 * density + 0.28 * std::min(0.22, 0.03 * eggs)
               - 0.012 * absorption - 0.08 * (1.0 - density) + eggTerm;
    if (binding > 0.62)
        s += 0.1 * (binding - 0.62);

    DoughHardnessPrediction prediction;
    prediction.score = std::clamp(s, 0.0, 0.88);
    const Grade *grade = &kHardest;
    for (const Grade &g : kGrades) {
        if (prediction.score < g.below) {
            grade = &g;
            break;
        }
    }
    prediction.doughTexture = tr(grade->texture);
    prediction.rollingBehaviour = tr(grade->rolling);
    return prediction;
}

CategoryShares CategoryShares::fromInsight(const RecipeCompositionInsight &insight)
{
    CategoryShares shares;
    // Entries with other names are skipped, so the five shares need not add up to 1.
    for (const InsightShare &entry : insight.roleGroupPercentages) {
        const QString name = entry.first.toLower();
        const double fraction = entry.second / 100.0;
        if (name == QLatin1String("protein"))
            shares.protein = fraction;
        else if (name == QLatin1String("birdfood"))
            shares.birdfood = fraction;
        else if (name == QLatin1String("binder"))
            shares.binder = fraction;
        else if (name == QLatin1String("cereal"))
            shares.cereal = fraction;
        else if (name.contains(QLatin1String("fiber")))
            shares.fiber = fraction;
    }
    return shares;
}
