/*
 * Gathers the evidence of the dry lines, merges equal records and divides the protein mass with
 * comparable-reference profiles by all eligible protein mass.
 */
#include "analysis/amino/gen31/AminoGen31CoverageDimensions.h"

#include "analysis/amino/gen31/AminoGen31ShadowCore.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"

#include <algorithm>

namespace AminoGen31 {

CoverageDimensions computeCoverageDimensions(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                             const InsightConfig &config)
{
    constexpr double kProteinMassTolerance = 1e-9;
    double eligible = 0.0;
    double comparable = 0.0;
    const QList<LineEvidence> lines = dryLineEvidence(recipe, rows, config.catalog, nullptr);
    for (const LineEvidence &record : mergedEvidenceInVisitOrder(lines)) {
        const double proteinMass = record.proteinMassGPerKg;
        // The negated comparison also skips a NaN mass, which would spoil both sums. The limit
        // applies after merging: two equal lines of 6e-10 pass together.
        if (record.profile.excludedFromProtein || record.profile.qualitativeOnly
            || !(proteinMass > kProteinMassTolerance))
            continue;
        eligible += proteinMass;
        if (record.profile.evidenceClass == EvidenceClass::ComparableReference)
            comparable += proteinMass;
    }
    CoverageDimensions result;
    // Guards the division; 30 of 120 g/kg give 0.25.
    if (eligible > kProteinMassTolerance)
        result.comparableReferenceShare01 = std::clamp(comparable / eligible, 0.0, 1.0);
    return result;
}

} // namespace AminoGen31
