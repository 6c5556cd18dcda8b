/*
 * Estimates what soaking does to a bait's lift and density: the recipe's aggregated properties set
 * a retention level, exponentials in the hours move both values towards their limits, and
 * placePhysicsPair turns the pair into the result on the table's ranges.
 */
#include "analysis/eggs/EggVolumeModel.h"

#include <algorithm>
#include <cmath>

BaitPhysicsEstimate EggVolumeModel::estimate(const Recipe &recipe, const BaitPhysics::PhysicsTable *table,
                                             double hours)
{
    const PhysicsRanges ranges = BaitPhysics::tableRanges(table);
    PhysicsAggregates a;
    if (!BaitPhysics::aggregate(recipe, table, &a))
        return {};
    if (a.matchedGrams <= 1e-9)
        return {50.0, 50.0, 100.0, false};

    // NaN and infinite durations count as no soaking.
    const double h = std::isfinite(hours) ? std::max(0.0, hours) : 0.0;
    // Water absorption, solubility and a density above 0.6 lose lift; oil affinity keeps it.
    const double retention = std::clamp(0.85 - 0.45 * a.waterAbsorption - 0.2 * a.solubility
                                            - 0.35 * std::max(0.0, a.density - 0.6) + 0.15 * a.oilAffinity,
                                        0.25, 0.95);
    // Lift decays from its fresh value towards the retention level. With retention 0.53, 5 hours
    // give 1 − (1 − e^−0.9) × 0.47, about 0.72 of the fresh lift.
    const double kept = std::clamp(1.0 - (1.0 - std::exp(-0.18 * h)) * (1.0 - retention), 0.25, 0.95);
    // Absorbed water raises density by at most 0.45 g/ml.
    const double soakedDensity = a.density + std::min(0.45, 0.45 * a.waterAbsorption * (1.0 - std::exp(-0.2 * h)));
    double soakedLift = a.lift * kept;
    if (a.lift > 0.0) {
        if (soakedDensity <= 1.0)
            soakedLift = std::max(soakedLift, 0.25 * a.lift);
        soakedLift = std::min(soakedLift, 0.98 * a.lift);
    }

    BaitPhysicsEstimate result = BaitPhysics::placePhysicsPair(soakedLift, soakedDensity, ranges);
    result.usesDefaults = a.usesDefaults;
    return result;
}
