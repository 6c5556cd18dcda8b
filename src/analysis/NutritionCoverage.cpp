/*
 * Grades how much of a nutrient figure rests on known data and words the result. coverageStateOf
 * turns a raw fraction into a state, a limited value and a flag for whether a value exists;
 * coveragePercentText later reads those three together to decide between a percentage and empty
 * text. analyticalCoverageFromDryNutrition copies a finished nutrition result into a flat record,
 * with its basis as text.
 */
#include "analysis/NutritionCoverage.h"

#include "analysis/DryNutrition.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

/** A fraction as a whole percentage, halves away from zero, limited to 0..100; 0 when not finite. */
int clampPercent(double fraction01)
{
    // std::clamp passes NaN through, and converting NaN to int is undefined, so this test has to
    // come first.
    if (!std::isfinite(fraction01))
        return 0;
    // Limit before converting: a large fraction would overflow the integer.
    return static_cast<int>(std::round(std::clamp(fraction01 * 100.0, 0.0, 100.0)));
}

} // namespace

NutrientCoverage coverageStateOf(double fraction01)
{
    NutrientCoverage coverage;
    // NaN makes both comparisons below false and would end as Partial with a NaN value.
    if (!std::isfinite(fraction01)) {
        coverage.state = CoverageState::Unavailable;
        coverage.coverage01 = 0.0;
        coverage.hasCoverage01 = false;
        return coverage;
    }
    // A zero fraction and a non-finite one are both Unavailable; this flag is what tells them
    // apart.
    coverage.hasCoverage01 = true;
    if (fraction01 <= 0.0) {
        coverage.state = CoverageState::Unavailable;
        coverage.coverage01 = 0.0;
        return coverage;
    }
    coverage.coverage01 = std::min(fraction01, 1.0);
    // The margin absorbs rounding in summed fractions: 0.9999995 is Complete. A fraction of 0.996
    // stays Partial although its text rounds to "100%".
    coverage.state = coverage.coverage01 >= 0.999999 ? CoverageState::Complete : CoverageState::Partial;
    return coverage;
}

QString nutritionBasisLabel(NutritionBasis basis)
{
    switch (basis) {
    case NutritionBasis::DryMix:
        return QStringLiteral("DryMix");
    case NutritionBasis::AsMixed:
        return QStringLiteral("AsMixed");
    case NutritionBasis::FinishedBait:
        return QStringLiteral("FinishedBait");
    }
    return QString();
}

AnalyticalCoverage analyticalCoverageFromDryNutrition(const DryNutritionResult &result, bool usedDensityFallback,
                                                      double fallbackDensity)
{
    AnalyticalCoverage coverage;
    coverage.hasCoverage = true;
    coverage.protein = result.proteinCoverage();
    coverage.fat = result.fatCoverage();
    coverage.fiber = result.fiberCoverage();
    coverage.proteinPct = result.proteinPct;
    coverage.fatPct = result.fatPct;
    coverage.fiberPct = result.fiberPct;
    // The percentages are copied even from an invalid result, so readers must check this flag
    // before using them.
    coverage.hasPercentages = result.valid;
    coverage.basis = nutritionBasisLabel(result.basis);
    coverage.usedDensityFallback = usedDensityFallback;
    coverage.fallbackDensity = fallbackDensity;
    return coverage;
}

QString coveragePercentText(const NutrientCoverage &coverage)
{
    if (coverage.state == CoverageState::LegacyUnknown || !coverage.hasCoverage01)
        return QString();
    // Zero coverage gives empty text, while a small positive fraction is still shown: 0.004 is
    // Partial and reads "0%".
    if (coverage.state == CoverageState::Unavailable && coverage.coverage01 <= 0.0)
        return QString();
    return QString::number(clampPercent(coverage.coverage01)) + QLatin1Char('%');
}
