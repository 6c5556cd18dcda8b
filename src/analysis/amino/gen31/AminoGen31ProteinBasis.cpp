/*
 * Bounds a recipe's protein figure from below and above, given that some ingredients have no known
 * nutritional role. sumNutritionalProtein and sumPhysicalDryFormulation come first and store their
 * totals in the HybridResult, where evaluateUnknownRoles reads them together with
 * proteinGPerKgDry, which must be set by then. That method sends each line of unknown role down a
 * mass path chosen from state and unit and adds up the protein such lines could contribute. It
 * then tests the outcome against the limits and the low-protein floor and settles on one risk.
 */
#include "analysis/amino/gen31/AminoGen31ProteinBasis.h"

#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace AminoGen31 {

namespace {

/** The only ingredient whose liquid amount and protein are documented on one mass basis. */
constexpr const char *kDocumentedLiquidMassId = "d141_synthetic_liquid_mass_ww";

enum class DeclaredProtein { None, Invalid, Valid };

/*
 * A stated protein at or below the zero tolerance declares no protein: it adds
 * nothing to the line's protein equivalent and counts among the zero-protein
 * lines, so the line is reported as declaring none.
 */
/**
 * Settles a line whose protein is not usable: none declared counts as no
 * protein, an invalid declaration leaves it unresolved. False for a valid one.
 */
bool settleUndeclaredProtein(UnknownRoleLine &line, DeclaredProtein declared)
{
    if (declared == DeclaredProtein::None) {
        line.resolved = true;
        line.proteinEquivalent = 0.0;
        line.basisReason = QStringLiteral("no_declared_protein");
        return true;
    }
    if (declared == DeclaredProtein::Invalid) {
        line.basisReason = QStringLiteral("invalid_declared_protein");
        return true;
    }
    return false;
}

// An unset field gives None, NaN or -1 gives Invalid, 0 gives None and 12.5 gives Valid. The
// validity test has to come before the tolerance comparison, because NaN compares false there and
// would pass as None.
DeclaredProtein declaredProteinOf(const Ingredient &ingredient)
{
    if (!ingredient.protein.isSet())
        return DeclaredProtein::None;
    const double p = ingredient.protein.value;
    if (!std::isfinite(p) || p < 0.0)
        return DeclaredProtein::Invalid;
    return p > kZeroTolerance ? DeclaredProtein::Valid : DeclaredProtein::None;
}

double declaredProteinPercent(const Ingredient &ingredient)
{
    const double p = ingredient.protein.value;
    return (ingredient.protein.isSet() && std::isfinite(p) && p >= 0.0) ? p : 0.0;
}

bool isFiniteAmount(double grams)
{
    return std::isfinite(grams) && grams >= 0.0;
}

QStringList sortedUnique(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), aminoKeyLess);
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

// Copies the values of a fresh HybridResult, so nothing carries over from an earlier evaluation; a
// new field of the block has to be added here too. The dry mass, nutritional protein and
// proteinGPerKgDry are left alone because the evaluation reads them afterwards.
void resetUnknownRoleBlock(HybridResult &result)
{
    const HybridResult defaults;
    result.unknownRoleDryFraction01 = defaults.unknownRoleDryFraction01;
    result.unknownRoleLiquidVolume = defaults.unknownRoleLiquidVolume;
    result.unknownRoleProteinEquivalent = defaults.unknownRoleProteinEquivalent;
    result.unknownRoleProteinEquivalentFraction01 = defaults.unknownRoleProteinEquivalentFraction01;
    result.unknownRoleLineCount = defaults.unknownRoleLineCount;
    result.proteinEquivalentResolvable = defaults.proteinEquivalentResolvable;
    result.unknownRoleBasis = defaults.unknownRoleBasis;
    result.unknownRoleMaterial = defaults.unknownRoleMaterial;
    result.eligibilityRisk = defaults.eligibilityRisk;
    result.rankingRisk = defaults.rankingRisk;
    result.boundsStable = defaults.boundsStable;
    result.unknownRoleRisk = defaults.unknownRoleRisk;
    result.proteinLowerBoundGPerKg = defaults.proteinLowerBoundGPerKg;
    result.proteinUpperBoundGPerKg = defaults.proteinUpperBoundGPerKg;
    result.unknownRoleNotes.clear();
    result.unknownRoleIngredientIds.clear();
    result.unknownRoleLines.clear();
}

enum class MassPath { Dry, VolumeOnly, LiquidMass, UnknownState };

// A liquid counts by mass only with a mass unit and no volume unit. A dry ingredient in a volume
// unit becomes VolumeOnly, while one whose unit is neither kind still counts as Dry. An ingredient
// of unknown state without a volume unit gives UnknownState, even when its unit is a mass.
MassPath massPathOf(PhysicalState state, bool massUnit, bool volumeUnit)
{
    if (state == PhysicalState::Dry && massUnit && !volumeUnit)
        return MassPath::Dry;
    if (state == PhysicalState::Liquid)
        return (!massUnit || volumeUnit) ? MassPath::VolumeOnly : MassPath::LiquidMass;
    if (volumeUnit)
        return MassPath::VolumeOnly;
    return state == PhysicalState::Dry ? MassPath::Dry : MassPath::UnknownState;
}

} // namespace

const MaterialityLimits &materialityLimits()
{
    static const MaterialityLimits limits;
    return limits;
}

QString linePolicyKey(const Ingredient &ingredient, const PolicyClassification &physicalState,
                      const PolicyClassification &role)
{
    return ingredient.id.trimmed().toLower() + QLatin1Char(':') + physicalStateId(physicalState.code)
        + QLatin1Char(':') + physicalState.reasonId + QLatin1Char(':') + nutritionalRoleId(role.code)
        + QLatin1Char(':') + role.reasonId;
}

void sumNutritionalProtein(HybridResult &result, const QList<LineEvidence> &lines, const RunCatalog &catalog)
{
    double total = 0.0;
    double direct = 0.0;
    double nonDirect = 0.0;
    for (const LineEvidence &record : lines) {
        // Written as a negated comparison so that a NaN protein mass is skipped too and cannot
        // spoil the sums.
        if (record.excludedFromProtein || !(record.proteinMassGPerKg > kZeroTolerance))
            continue;
        if (const Ingredient *ingredient = catalog.firstWithId(record.ingredientId)) {
            if (!classifyNutritionalRole(*ingredient).primaryFlag)
                continue;
        }
        total += record.proteinMassGPerKg;
        // Compares enum positions, so the direct classes must stay in one unbroken run from
        // Measured to LiteratureEstimate; a class inserted between them would count as direct.
        if (int(record.evidenceClass) >= int(EvidenceClass::Measured)
            && int(record.evidenceClass) <= int(EvidenceClass::LiteratureEstimate))
            direct += record.proteinMassGPerKg;
        else
            nonDirect += record.proteinMassGPerKg;
    }
    result.nutritionalProteinMass = total;
    result.directClassProteinMass = direct;
    // With 120 g/kg direct and 30 g/kg non-direct, both direct figures are 120; this one is taken
    // by subtraction and can differ from the summed one in the last bits.
    result.directProteinMass = total - nonDirect;
}

void sumPhysicalDryFormulation(HybridResult &result, const Recipe &recipe, const RunCatalog &catalog)
{
    double dryMass = 0.0;
    QStringList keys;
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        const double grams = line.gramsPerKg;
        if (!isFiniteAmount(grams))
            continue;
        const Ingredient *ingredient = catalog.lineIngredient(i);
        const PolicyClassification state = linePhysicalState(ingredient, line.type);
        // The two unresolved flags are only raised here, never lowered, so they need a result in
        // which they start out false.
        if (state.code == int(PhysicalState::Unknown) && grams > kZeroTolerance)
            result.physicalStateUnresolved = true;
        // Comes before the ingredient check: a line without a catalog ingredient still adds to the
        // dry mass when its state is classified as dry.
        if (state.code == int(PhysicalState::Dry))
            dryMass += grams;
        if (!catalog.hasCatalog() || !ingredient)
            continue;
        const PolicyClassification role = classifyNutritionalRole(*ingredient);
        if (grams > kZeroTolerance && role.code == int(NutritionalRole::Unknown))
            result.nutritionalRoleUnresolved = true;
        keys.append(linePolicyKey(*ingredient, state, role));
    }
    std::sort(keys.begin(), keys.end(), aminoKeyLess);
    result.dryFormulationMass = dryMass;
    result.linePolicyKeys = keys;
}

void evaluateUnknownRoles(const Recipe &recipe, const IngredientCatalog *catalog, const Thresholds &thresholds,
                          const MaterialityLimits &limits, HybridResult &result)
{
    evaluateUnknownRoles(recipe, RunCatalog(catalog, recipe), thresholds, limits, result);
}

void evaluateUnknownRoles(const Recipe &recipe, const RunCatalog &catalog, const Thresholds &thresholds,
                          const MaterialityLimits &limits, HybridResult &result)
{
    resetUnknownRoleBlock(result);
    if (!catalog.hasCatalog()) {
        result.proteinLowerBoundGPerKg = result.proteinGPerKgDry;
        result.proteinUpperBoundGPerKg = result.proteinGPerKgDry;
        return;
    }

    double unknownDryMass = 0.0;
    double unresolvedMassBasis = 0.0;
    double proteinBearingDryMass = 0.0;
    double zeroProteinDryMass = 0.0;
    double proteinEquivalentSum = 0.0;
    bool declaresProtein = false;
    bool declarationBasisUnknown = false;
    QStringList ids;
    QStringList reasons;

    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const double amount = recipe.items.at(i).gramsPerKg;
        const Ingredient *ingredient = catalog.lineIngredient(i);
        if (!std::isfinite(amount) || !(amount > kZeroTolerance) || !ingredient)
            continue;
        if (classifyNutritionalRole(*ingredient).code != int(NutritionalRole::Unknown))
            continue;

        // The state rests on the ingredient alone here, whereas sumPhysicalDryFormulation also
        // passes the line's type to its classification.
        const PhysicalState state = PhysicalState(classifyPhysicalState(*ingredient).code);
        UnknownRoleLine line;
        line.ingredientId = ingredient->id;
        line.physicalStateWord = physicalStateId(int(state));
        line.declaredProteinPercent = declaredProteinPercent(*ingredient);
        const DeclaredProtein declared = declaredProteinOf(*ingredient);
        const double proteinPercent = ingredient->protein.value;
        double lineDryMass = 0.0;

        switch (massPathOf(state, isMassUnit(ingredient->unit), isVolumeUnit(ingredient->unit))) {
        case MassPath::Dry:
            // An amount of 50 g at 20 % protein gives a protein equivalent of 10 g. The mass
            // counts as unknown-role dry mass even when the protein is absent or invalid.
            lineDryMass = amount;
            unknownDryMass += amount;
            if (!settleUndeclaredProtein(line, declared)) {
                line.resolved = true;
                line.proteinEquivalent = proteinPercent / 100.0 * amount;
                line.basisReason = QStringLiteral("dry_mass_g");
            }
            break;
        case MassPath::VolumeOnly:
            // Millilitres cannot be turned into grams without a physical density.
            result.unknownRoleLiquidVolume += amount;
            // The plain number is collected and later measured against
            // unresolvedMassBasisGPerKgDry. Declared protein is not consulted on this path, so
            // even a line with none stays unresolved.
            unresolvedMassBasis += amount;
            line.basisReason = QStringLiteral("volume_only_no_physical_density");
            if (ingredient->density.isSet())
                result.unknownRoleNotes.append(QStringLiteral("legacy_density_field_not_physical:") + ingredient->id);
            break;
        case MassPath::LiquidMass:
            // No declared protein means 0 g on any mass basis, so such a liquid is settled before
            // the basis matters. Unlike the volume path, this one adds nothing to
            // unresolvedMassBasis.
            if (settleUndeclaredProtein(line, declared))
                break;
            if (ingredient->id == QLatin1String(kDocumentedLiquidMassId)) {
                line.resolved = true;
                line.proteinEquivalent = proteinPercent / 100.0 * amount;
                line.basisReason = QStringLiteral("documented_mass_quantity_and_mass_based_protein");
            } else {
                line.basisReason = QStringLiteral("protein_declaration_basis_unknown");
            }
            break;
        case MassPath::UnknownState:
            unresolvedMassBasis += amount;
            line.basisReason = QStringLiteral("protein_declaration_basis_unknown");
            break;
        }

        ++result.unknownRoleLineCount;
        const bool lineDeclares = line.declaredProteinPercent > kZeroTolerance;
        declaresProtein = declaresProtein || lineDeclares;
        // The reason text doubles as the marker: changing its wording in the switch but not here
        // would silently drop the declaration-basis risk.
        if (lineDeclares && line.basisReason == QLatin1String("protein_declaration_basis_unknown"))
            declarationBasisUnknown = true;
        // lineDryMass is still 0 for a dry ingredient given by volume, so that line adds to
        // neither share.
        if (state == PhysicalState::Dry)
            (lineDeclares ? proteinBearingDryMass : zeroProteinDryMass) += lineDryMass;
        // One unresolved line makes the whole sum unusable, because a partial sum would pass for
        // an upper bound that the recipe could exceed.
        if (!line.resolved)
            result.proteinEquivalentResolvable = false;
        else if (line.proteinEquivalent)
            proteinEquivalentSum += *line.proteinEquivalent;
        ids.append(line.ingredientId);
        reasons.append(line.basisReason);
        result.unknownRoleNotes.append(QStringLiteral("unknown_role:") + line.ingredientId + QLatin1Char(':')
                                       + line.basisReason);
        result.unknownRoleLines.append(line);
    }

    const bool hasLines = result.unknownRoleLineCount > 0;
    const bool resolvable = result.proteinEquivalentResolvable;
    result.unknownRoleIngredientIds = sortedUnique(ids);
    const QStringList distinctReasons = sortedUnique(reasons);
    // A single shared reason is reported as it is, even when unresolved. Different reasons are
    // joined with a plus sign only when all lines are resolved, as with dry_mass_g and
    // no_declared_protein.
    if (!hasLines)
        result.unknownRoleBasis = QStringLiteral("none");
    else if (distinctReasons.size() == 1)
        result.unknownRoleBasis = distinctReasons.constFirst();
    else if (!resolvable)
        result.unknownRoleBasis = QStringLiteral("unresolved_or_mixed");
    else
        result.unknownRoleBasis = distinctReasons.join(QLatin1Char('+'));
    if (resolvable)
        result.unknownRoleProteinEquivalent = proteinEquivalentSum;

    const double dry = result.dryFormulationMass;
    const bool hasDry = dry > kZeroTolerance;
    const double protein = result.nutritionalProteinMass;
    if (hasDry) {
        result.unknownRoleDryFraction01 = std::clamp(unknownDryMass / dry, 0.0, 1.0);
        if (resolvable)
            result.unknownRoleProteinEquivalentFraction01 = std::clamp(proteinEquivalentSum / dry, 0.0, 1.0);
    }

    result.proteinLowerBoundGPerKg = result.proteinGPerKgDry;
    // With 1000 g dry mass, 200 g nutritional protein and 10 g equivalent the upper bound is (10 +
    // 200) / 1000 * 1000 = 210 g/kg. When there are lines but no usable sum or no dry mass, there
    // is no upper bound and the range counts as unstable.
    if (hasDry && resolvable) {
        result.proteinUpperBoundGPerKg = (proteinEquivalentSum + protein) / dry * 1000.0;
    } else if (!hasLines) {
        result.proteinUpperBoundGPerKg = result.proteinGPerKgDry;
    } else {
        result.proteinUpperBoundGPerKg.reset();
        result.boundsStable = false;
    }
    if (!hasLines)
        return;

    const double equivalentPerKgDry = (resolvable && hasDry) ? proteinEquivalentSum / dry * 1000.0 : 0.0;
    // Shares that cannot be formed become 0 and so exceed no limit. The divisor is at least the
    // zero tolerance, which rules out a division by zero.
    const double equivalentShare = (resolvable && result.proteinGPerKgDry > kZeroTolerance)
        ? proteinEquivalentSum / std::max(protein, kZeroTolerance)
        : 0.0;
    const double proteinBearingShare = hasDry ? proteinBearingDryMass / dry : 0.0;
    const double zeroProteinShare = hasDry ? zeroProteinDryMass / dry : 0.0;
    const double tolerance = kZeroTolerance;

    // The floor lies inside the range: missed at the lower bound, reached at the upper. With
    // bounds of 200 and 210 g/kg a floor of 205 crosses; one of 195 or 215 does not.
    const bool crossing = resolvable && result.proteinUpperBoundGPerKg
        && thresholds.lowProteinFloorGPerKgDry > result.proteinLowerBoundGPerKg + tolerance
        && thresholds.lowProteinFloorGPerKgDry <= *result.proteinUpperBoundGPerKg + tolerance;
    const bool materialEquivalent = resolvable && equivalentPerKgDry > limits.proteinEquivalentGPerKgDry + tolerance;
    // One exceeded limit suffices. With the default limits, 50 g of a dry ingredient at 20 %
    // protein in 1000 g dry mass with 200 g protein stays within two of them (0.01 of the dry
    // mass, 0.05 of the protein), but its own dry share of 0.05 exceeds 0.03.
    const bool materialDeclared = resolvable
        && (result.unknownRoleProteinEquivalentFraction01 > limits.proteinEquivalentFractionOfDry01 + tolerance
            || equivalentShare > limits.proteinEquivalentShareOfProtein01 + tolerance
            || proteinBearingShare > limits.proteinBearingDryFraction01 + tolerance);
    // An unresolved amount of 3 in 2000 g dry mass is 1.5 per kg and stays under the default limit
    // of 2; in 1000 g it exceeds it. Without dry mass the amount itself is compared.
    const double unresolvedPerKgDry = hasDry ? unresolvedMassBasis / dry * 1000.0 : unresolvedMassBasis;
    const bool materialLiquidBasis = !resolvable && unresolvedMassBasis > tolerance
        && unresolvedPerKgDry > limits.unresolvedMassBasisGPerKgDry + tolerance;
    const bool materialDeclarationBasis = !resolvable && declarationBasisUnknown;
    const bool proteinBearing = declaresProtein || (resolvable && proteinEquivalentSum > tolerance);

    result.eligibilityRisk = crossing || (materialEquivalent && proteinBearing);
    // An unresolved sum always sets this, because boundsStable was cleared above; the ranking risk
    // can therefore hold even when the chain below ends as immaterial.
    result.rankingRisk = (proteinBearing || !resolvable)
        && (materialDeclared || crossing || materialEquivalent || materialLiquidBasis || materialDeclarationBasis
            || !result.boundsStable);

    // The order gives the precedence: only the first matching cause sets the risk and adds its
    // material note. Both unresolved causes stand ahead of those that need a resolved sum.
    if (materialLiquidBasis) {
        result.boundsStable = false;
        result.unknownRoleNotes.append(QStringLiteral("material_unresolved_liquid_mass_basis"));
        result.unknownRoleRisk = UnknownRoleRisk::MaterialUnresolvedMassBasis;
    } else if (materialDeclarationBasis) {
        result.boundsStable = false;
        result.unknownRoleNotes.append(QStringLiteral("material_protein_declaration_basis_unknown"));
        result.unknownRoleRisk = UnknownRoleRisk::MaterialCoverageRisk;
    } else if (crossing) {
        result.unknownRoleNotes.append(QStringLiteral("material_eligibility_crossing"));
        result.unknownRoleRisk = UnknownRoleRisk::MaterialEligibilityRisk;
    } else if (materialDeclared || materialEquivalent) {
        result.unknownRoleNotes.append(QStringLiteral("material_unresolved_declared_protein"));
        result.unknownRoleRisk = UnknownRoleRisk::MaterialCoverageRisk;
    } else {
        result.unknownRoleNotes.append(QStringLiteral("immaterial_unknown_role_warning"));
        if (!resolvable)
            result.unknownRoleNotes.append(QStringLiteral("unresolved_mass_basis_below_materiality_threshold"));
        // A large share of dry lines without declared protein only earns a note and changes no
        // risk: 600 g of 1000 g dry mass is over the default limit of 0.5.
        if (!proteinBearing && zeroProteinShare > limits.largeZeroProteinDryFraction01 + tolerance)
            result.unknownRoleNotes.append(QStringLiteral("large_zero_protein_dry_unknown_warned"));
        result.unknownRoleRisk = UnknownRoleRisk::ImmaterialWarned;
        result.unknownRoleMaterial = false;
        return;
    }
    result.unknownRoleMaterial = true;
    // Overrides the value computed above: every material cause puts the ranking at risk.
    result.rankingRisk = true;
}

} // namespace AminoGen31
