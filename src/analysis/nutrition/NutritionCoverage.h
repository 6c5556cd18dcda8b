#pragma once

#include "core/AnalyticalCoverage.h"

#include <QString>

struct DryNutritionResult;
enum class NutritionBasis : int;

/*
 * The coverage record of the nutrition figures, frozen into recipe versions and
 * production records, and its percent texts. The state of one covered fraction
 * is in FractionCoverage.h.
 */

/** "DryMix", "AsMixed" or "FinishedBait"; empty for any other value. */
QString nutritionBasisLabel(NutritionBasis basis);

/**
 * The coverage record of a nutrition result. A result without coverage (no
 * dry mass) gives three "no data" coverages (Unavailable, no fraction), never
 * Complete. The density fallback pair is stored as given.
 */
AnalyticalCoverage analyticalCoverageFromDryNutrition(const DryNutritionResult &result, bool usedDensityFallback,
                                                      double fallbackDensity);

/**
 * "67%" style text of a coverage; empty for LegacyUnknown, an unknown fraction
 * or an Unavailable coverage of 0 or less.
 */
QString coveragePercentText(const NutrientCoverage &coverage);

/**
 * The nutrition read-out's coverage label: "87% (Partial data)", or the state
 * label alone when there is no percent text ("Data unavailable").
 */
QString analyticalCoverageLabel(const NutrientCoverage &coverage);
