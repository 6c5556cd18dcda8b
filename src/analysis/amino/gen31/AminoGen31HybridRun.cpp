/*
 * Runs the hybrid amino model from recipe to fingerprinted result. Bad catalog values end the run
 * at once; otherwise the shadow core supplies line and group sums, from which protein and dry
 * mass, evidence shares, unknown roles, eligibility, groups and ranking follow in that order. Each
 * step writes into one HybridResult that later steps read, so the sequence is fixed. Every return
 * path sets the fingerprint last.
 */
#include "analysis/amino/gen31/AminoGen31HybridRun.h"

#include "analysis/amino/gen31/AminoGen31CoverageDimensions.h"
#include "analysis/amino/gen31/AminoGen31Fingerprint.h"
#include "analysis/amino/gen31/AminoGen31GroupEvaluation.h"
#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "analysis/amino/gen31/AminoGen31ProteinBasis.h"
#include "analysis/amino/gen31/AminoGen31ShadowCore.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace AminoGen31 {

namespace {

/** A value within the zero tolerance of -1 is the marker of an unknown value. */
bool isUnknownMarker(double value)
{
    return std::abs(value + 1.0) <= kZeroTolerance;
}

/** The code of the first bad value of `ingredient`: amino values in profile order, then protein. */
QString badValueCode(const Ingredient &ingredient)
{
    for (double value : ingredient.aminoProfile) {
        // Finiteness comes first because NaN < 0.0 is false and would pass the sign test.
        if (!std::isfinite(value))
            return QStringLiteral("non_finite_amino_value");
        // A value of -1 means unknown and is accepted, while -0.5 rejects the run.
        if (value < 0.0 && !isUnknownMarker(value))
            return QStringLiteral("negative_quantitative_amino_value");
    }
    if (ingredient.protein.isSet()) {
        const double protein = ingredient.protein.value;
        if (!std::isfinite(protein))
            return QStringLiteral("non_finite_protein_value");
        if (protein < 0.0 && !isUnknownMarker(protein))
            return QStringLiteral("negative_quantitative_protein_value");
    }
    return QString();
}

// Uses the id-only lookup, so a line whose id is not in the catalog is passed over instead of
// being checked against the ingredient at its index. The first bad line in recipe order gives the
// code.
QString inputRejection(const Recipe &recipe, const RunCatalog &catalog)
{
    if (!catalog.hasCatalog())
        return QString();
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        if (const Ingredient *ingredient = catalog.lineIngredientByIdOnly(i)) {
            const QString code = badValueCode(*ingredient);
            if (!code.isEmpty())
                return code;
        }
    }
    return QString();
}

// One declaration with a mode other than none turns off `primaryOnly` for the whole run, which
// relaxes the direct coverage and fallback checks of every group.
void setFallbackMode(HybridResult &result, const FallbackDeclarationMap *declarations)
{
    if (!declarations || declarations->isEmpty())
        return;
    QStringList keys = declarations->keys();
    // Sorting fixes which declaration supplies the mode, whatever order the container returns its
    // keys in.
    std::sort(keys.begin(), keys.end(), aminoKeyLess);
    for (const QString &key : std::as_const(keys)) {
        const FallbackMode mode = declarations->value(key).mode;
        if (mode != FallbackMode::None) {
            result.fallbackMode = qint32(mode);
            result.primaryOnly = false;
            return;
        }
    }
}

bool isFiniteNonNegative(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// The first matching reason wins, so unresolved states and roles are reported before any verdict
// on the protein amount.
Eligibility eligibilityOf(const HybridResult &r, const Thresholds &t)
{
    if (r.physicalStateUnresolved)
        return Eligibility::InsufficientEvidence;
    if (r.unknownRoleMaterial)
        return Eligibility::UnknownDueToUnresolvedNutritionalRoles;
    // Has to precede the low-protein test: without dry mass the density stays 0 and would be
    // reported as low protein.
    if (r.nutritionalProteinMass <= kZeroTolerance || r.dryFormulationMass <= kZeroTolerance)
        return Eligibility::NotApplicableNoNutritionalProtein;
    if (r.proteinGPerKgDry < t.lowProteinFloorGPerKgDry)
        return Eligibility::NotApplicableLowProtein;
    // Both floors must be missed. With the defaults, a share of 0.2 still passes at 25 g direct
    // protein per kg dry, but not at 15 g.
    if (r.directEvidenceShare01 < t.directEvidenceShareFloor01
        && r.directProteinGPerKgDry < t.directProteinFloorGPerKgDry)
        return Eligibility::InsufficientEvidence;
    return Eligibility::Eligible;
}

} // namespace

HybridResult runHybridModel(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                            const InsightConfig &config, const FallbackDeclarationMap *declarations,
                            const Thresholds *thresholds)
{
    const Thresholds &t = thresholds ? *thresholds : defaultThresholds();
    const RunCatalog catalog(config.catalog, recipe);

    const QString badInput = inputRejection(recipe, catalog);
    // Stops before any sums are formed; the returned result holds the code and no groups.
    if (!badInput.isEmpty()) {
        HybridResult rejected;
        rejected.rejected = true;
        rejected.rejectionCode = badInput;
        rejected.eligibility = Eligibility::UnknownNoEligibleGroups;
        rejected.fingerprint = runFingerprint(rejected);
        return rejected;
    }

    HybridResult result;
    setFallbackMode(result, declarations);
    const ShadowCoreResult core = computeShadowCore(recipe, rows, config, declarations);
    const double comparableShare = computeCoverageDimensions(recipe, rows, config).comparableReferenceShare01;

    sumNutritionalProtein(result, core.lines, catalog);
    sumPhysicalDryFormulation(result, recipe, catalog);
    const double dry = result.dryFormulationMass;
    // Example: 280 g protein in 800 g dry formulation gives 350 g per kg dry and a fraction of
    // 0.35. Without dry mass these values keep their default of 0.
    if (dry > kZeroTolerance) {
        result.proteinGPerKgDry = result.nutritionalProteinMass / dry * 1000.0;
        result.directProteinGPerKgDry = result.directProteinMass / dry * 1000.0;
        result.proteinFractionOfDry01 = std::clamp(result.nutritionalProteinMass / dry, 0.0, 1.0);
        result.directProteinFractionOfDry01 = std::clamp(result.directProteinMass / dry, 0.0, 1.0);
    }

    // Stops before the figures reach the eligibility tests, where comparisons with NaN are false
    // and would let the result through as eligible.
    if (!isFiniteNonNegative(result.nutritionalProteinMass) || !isFiniteNonNegative(result.directProteinMass)
        || !isFiniteNonNegative(dry) || !isFiniteNonNegative(result.proteinGPerKgDry)) {
        result.rejected = true;
        result.rejectionCode = QStringLiteral("non_finite_or_negative_protein_mass");
        result.eligibility = Eligibility::UnknownNoEligibleGroups;
        result.fingerprint = runFingerprint(result);
        return result;
    }

    // The guard avoids dividing by zero; without protein the share stays 0.
    if (result.nutritionalProteinMass > kZeroTolerance)
        result.directEvidenceShare01 =
            std::clamp(result.directClassProteinMass / result.nutritionalProteinMass, 0.0, 1.0);
    result.comparableReferenceShare01 = std::clamp(comparableShare, 0.0, 1.0);

    // The role evaluation comes before eligibilityOf, which reads `unknownRoleMaterial`;
    // evaluateGroups in turn assigns ranking states only if the eligibility is already set.
    evaluateUnknownRoles(recipe, catalog, t, materialityLimits(), result);
    result.eligibility = eligibilityOf(result, t);
    evaluateGroups(result, core, t);
    rankLimitingGroups(result, t);
    // Taken after the ranking, because the digest covers the final decisions and limiting ids. If
    // a group mass was rejected, it holds the rejection code instead.
    result.fingerprint = runFingerprint(result);
    return result;
}

// Runs the model without passing declarations or thresholds, then hands its result to
// shadowDiagnostic together with `current`, which has no influence on the run itself.
DisplayDiagnostic shadowDiagnosticForRecipe(const AminoLimitingResult &current, const Recipe &recipe,
                                            const QList<InventoryIngredientRow> &rows, const InsightConfig &config)
{
    return shadowDiagnostic(current, runHybridModel(recipe, rows, config));
}

} // namespace AminoGen31
