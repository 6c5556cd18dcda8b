#pragma once

// On what protein and what dry mass the hybrid amino comparison rests: which
// lines count as nutritional protein and with what evidence, which lines make
// up the physical dry formulation, and how much protein the lines of unknown
// nutritional role could hide. When that hidden protein could change the
// eligibility or the ranking, the comparison is withheld.

#include "analysis/amino/gen31/AminoGen31Evidence.h"
#include "analysis/amino/gen31/AminoGen31HybridResult.h"
#include "analysis/amino/gen31/AminoGen31Policy.h"

#include <QList>
#include <QString>

struct Recipe;

namespace AminoGen31 {

/** Limits of the unknown-role materiality tests; one constant record. */
struct MaterialityLimits
{
    /** Warning when zero-protein unknown-role dry lines exceed this share of the dry formulation. */
    double largeZeroProteinDryFraction01 = 0.5;
    /** Material when unknown-role dry lines with declared protein exceed this share of the dry formulation. */
    double proteinBearingDryFraction01 = 0.03;
    /** Material when the protein equivalent exceeds this share of the dry formulation. */
    double proteinEquivalentFractionOfDry01 = 0.015;
    /** Material when the protein equivalent exceeds this share of the nutritional protein. */
    double proteinEquivalentShareOfProtein01 = 0.08;
    /** Material when the protein equivalent exceeds this many g per kg dry. */
    double proteinEquivalentGPerKgDry = 4.0;
    /** Material when amounts of unresolved mass basis exceed this many g per kg dry. */
    double unresolvedMassBasisGPerKgDry = 2.0;
};

/** The one set of materiality limits. */
const MaterialityLimits &materialityLimits();

/**
 * "id:state:state reason:role:role reason" of an ingredient: the id trimmed and
 * lower-cased, the state word ("dry", "liquid", else "unknown") and the role id
 * with the reason ids of the two classifications.
 */
QString linePolicyKey(const Ingredient &ingredient, const PolicyClassification &physicalState,
                      const PolicyClassification &role);

/**
 * Sums `nutritionalProteinMass`, `directClassProteinMass` and
 * `directProteinMass` of `result` over `lines` (the first phase's records, in
 * their order). A record counts unless it is excluded from protein, carries no
 * protein, or its id names a catalog ingredient whose protein is not nutritional.
 * Direct are the classes measured to literature_estimate.
 */
void sumNutritionalProtein(HybridResult &result, const QList<LineEvidence> &lines, const RunCatalog &catalog);

/**
 * Sets `dryFormulationMass`, `physicalStateUnresolved`,
 * `nutritionalRoleUnresolved` and the sorted `linePolicyKeys` of `result` from
 * the lines of `recipe` with a finite, non-negative amount. `catalog` must be
 * prepared for `recipe`.
 */
void sumPhysicalDryFormulation(HybridResult &result, const Recipe &recipe, const RunCatalog &catalog);

/**
 * Fills the unknown-role block of `result`: the lines whose ingredient has an
 * unknown nutritional role, the protein they could add, the protein bounds and
 * whether the unknown roles are material. Reads `dryFormulationMass`,
 * `nutritionalProteinMass` and `proteinGPerKgDry` of `result`. Without a
 * catalog only the two bounds are set (both to `proteinGPerKgDry`). Never fails.
 */
void evaluateUnknownRoles(const Recipe &recipe, const IngredientCatalog *catalog, const Thresholds &thresholds,
                          const MaterialityLimits &limits, HybridResult &result);
/** The same with the lookups of a run already prepared for `recipe`. */
void evaluateUnknownRoles(const Recipe &recipe, const RunCatalog &catalog, const Thresholds &thresholds,
                          const MaterialityLimits &limits, HybridResult &result);

} // namespace AminoGen31
