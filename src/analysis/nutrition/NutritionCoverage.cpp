/*
 * Packs a nutrition result into a coverage record and words a single coverage for display. The
 * record takes its states from the result's own coverage methods and its basis as a string; the
 * label is built on the percent text.
 */
#include "analysis/nutrition/NutritionCoverage.h"

#include "analysis/ClampPercent.h"
#include "analysis/nutrition/DryNutrition.h"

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
    // Reached only by a value outside the enumerators, such as an int cast to the type.
    return QString();
}

AnalyticalCoverage analyticalCoverageFromDryNutrition(const DryNutritionResult &result, bool usedDensityFallback,
                                                      double fallbackDensity)
{
    AnalyticalCoverage coverage;
    // Set even when the result itself has no coverage; that case shows only in the three nutrient
    // states.
    coverage.hasCoverage = true;
    coverage.protein = result.proteinCoverage();
    coverage.fat = result.fatCoverage();
    coverage.fiber = result.fiberCoverage();
    coverage.proteinPct = result.proteinPct;
    coverage.fatPct = result.fatPct;
    coverage.fiberPct = result.fiberPct;
    // The percentages are copied even from an invalid result, so this flag must be checked before
    // they are used.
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
    if (coverage.state == CoverageState::Unavailable && coverage.coverage01 <= 0.0)
        return QString();
    return QString::number(clampPercent(coverage.coverage01)) + QLatin1Char('%');
}

QString analyticalCoverageLabel(const NutrientCoverage &coverage)
{
    const QString label = AnalyticalCoverage::stateLabel(coverage.state);
    const QString percent = coveragePercentText(coverage);
    return percent.isEmpty() ? label : percent + QStringLiteral(" (") + label + QLatin1Char(')');
}
