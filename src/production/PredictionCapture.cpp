/*
 * Copies a recipe insight's scores into a snapshot, sending each one through the helper that fits
 * its scale. A helper sets its target only after the value passes its test, so a rejected score
 * stays absent and cannot be mistaken for a real zero.
 */
#include "production/PredictionCapture.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFractionTolerance = 1e-9;

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// A fraction a little out of range is rounding; one further out is not a prediction.
void takeFraction(OptionalNumber &target, double value)
{
    if (std::isfinite(value) && value >= -kFractionTolerance && value <= 1.0 + kFractionTolerance)
        target.set(clamp01(value));
}

// Unlike `takeFraction`, this keeps a finite score that is far out of range, at the nearest limit:
// 130 becomes 1.0 and -5 becomes 0.0.
void takeScore100(OptionalNumber &target, double score)
{
    if (std::isfinite(score))
        target.set(clamp01(score / 100.0));
}

// No range is enforced, so negative scores pass as well.
void takeRaw(OptionalNumber &target, double value)
{
    if (std::isfinite(value))
        target.set(value);
}

} // namespace

PredictionSnapshot capturePredictionSnapshot(const RecipeCompositionInsight &insight, BaitType baitType,
                                             const QString &appVersion, const QDateTime &capturedAt)
{
    PredictionSnapshot s;
    s.schemaVersion = 1;
    s.capturedAtUtc = capturedAt.isValid() ? capturedAt.toUTC() : QDateTime::currentDateTimeUtc();
    s.appVersion = appVersion.trimmed();
    if (s.appVersion.isEmpty())
        s.appVersion = QString::fromLatin1(kPredictionAppVersionFallback);
    s.storedBaitTypeWord = baitTypeWord(baitType);
    takeFraction(s.binding01, insight.bindingScore);
    takeFraction(s.hardness01, insight.hardnessScore);
    takeScore100(s.structure01, insight.structureScore);
    takeFraction(s.solubility01, insight.solubilityScore);
    takeFraction(s.leakage01, insight.leakageScore);
    takeFraction(s.digestibility01, insight.digestibilityScore);
    takeScore100(s.density01, insight.densityScore);
    takeScore100(s.buoyancy01, insight.buoyancyScore);
    takeFraction(s.waterAbsorption01, insight.waterAbsorptionScore);
    takeRaw(s.recipeQualityScore, insight.recipeQualityScore);
    takeRaw(s.performanceScore, insight.performanceScore);
    return s;
}
