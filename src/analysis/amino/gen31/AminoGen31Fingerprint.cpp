/*
 * Condenses a hybrid result into one long text and hashes it, so that runs can be compared by a
 * short string. The text is positional: top-level items are joined with '|', the nested policy and
 * unknown-role items with ';', and id lists inside them with ','. Reordering, adding or dropping
 * an item, or changing a separator or a fixed word, therefore changes the fingerprint of results
 * that are otherwise the same. Besides the result itself, the reference pattern, the default
 * thresholds and the materiality limits are written in. A rejected result bypasses the text and
 * the hash.
 */
#include "analysis/amino/gen31/AminoGen31Fingerprint.h"

#include "analysis/amino/gen31/AminoGen31Canonical.h"
#include "analysis/amino/gen31/AminoGen31GroupEvaluation.h"
#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "analysis/amino/gen31/AminoGen31ProteinBasis.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace AminoGen31 {

namespace {

// The word "null" keeps a missing value distinct from a real zero and holds its position in the
// text.
QString optionalNumber(const std::optional<double> &value)
{
    return value ? canonicalNumber(*value) : QStringLiteral("null");
}

// Sorts its own copy, so the order in which the ids were collected does not reach the fingerprint
// and the caller's list stays as it was. Duplicates are kept.
QString sortedJoined(QStringList texts, QLatin1Char separator)
{
    std::sort(texts.begin(), texts.end(), aminoKeyLess);
    return texts.join(separator);
}

// The line keys follow the fixed policy names in their stored order, unsorted, so the same keys in
// another order give another text.
QString linePolicyItem(const HybridResult &result)
{
    QStringList parts = {QStringLiteral("gen31_physical_state_policy_v1"),
                         QStringLiteral("gen31_nutritional_role_policy_v1"),
                         QStringLiteral("gen31_amino_contribution_policy_v1"),
                         QStringLiteral("gen31_exact_id_role_policy_v1")};
    parts += result.linePolicyKeys;
    return parts.join(QLatin1Char(';'));
}

QString unknownRoleItem(const HybridResult &result)
{
    // Volumes and equivalents are normalised to the dry formulation; never divide by less than 1.
    const double dry = std::max(1.0, result.dryFormulationMass);
    // Scales an amount to 1000 units of dry mass: 10 in a dry mass of 500 becomes 10 / 500 * 1000
    // = 20. With a dry mass of 0 the divisor is 1, giving 10000. A missing amount stays "null".
    const auto perDry = [dry](const std::optional<double> &value) {
        return value ? canonicalNumber(*value / dry * 1000.0) : QStringLiteral("null");
    };
    // Fractions and the two protein bounds go in unscaled; only the liquid volume and the protein
    // equivalents are divided by the dry mass. A volume of zero or below is written as 0.
    QStringList parts = {QStringLiteral("gen31_unknown_role_materiality_policy_v1"),
                         QStringLiteral("gen31_unknown_role_bounds_policy_v1"),
                         QStringLiteral("gen31_liquid_mass_basis_policy_v1"),
                         sortedJoined(result.unknownRoleIngredientIds, QLatin1Char(',')),
                         result.unknownRoleBasis,
                         result.proteinEquivalentResolvable ? QStringLiteral("prot_eq_ok")
                                                            : QStringLiteral("prot_eq_unresolved"),
                         canonicalNumber(result.unknownRoleDryFraction01),
                         canonicalNumber(result.unknownRoleLiquidVolume > 0.0
                                             ? result.unknownRoleLiquidVolume / dry * 1000.0
                                             : 0.0),
                         canonicalNumber(result.unknownRoleProteinEquivalentFraction01),
                         perDry(result.unknownRoleProteinEquivalent),
                         canonicalNumber(result.proteinLowerBoundGPerKg),
                         optionalNumber(result.proteinUpperBoundGPerKg),
                         unknownRoleRiskId(int(result.unknownRoleRisk)),
                         result.unknownRoleMaterial ? QStringLiteral("material") : QStringLiteral("immaterial"),
                         result.boundsStable ? QStringLiteral("bounds_stable") : QStringLiteral("bounds_unstable"),
                         result.eligibilityRisk ? QStringLiteral("elig_risk") : QStringLiteral("elig_ok"),
                         result.rankingRisk ? QStringLiteral("rank_risk") : QStringLiteral("rank_ok"),
                         sortedJoined(result.unknownRoleNotes, QLatin1Char(','))};
    // Adds six parts per line in stored order. Their number varies with the lines, so the limits
    // appended afterwards have no fixed position counted from the start.
    for (const UnknownRoleLine &line : result.unknownRoleLines) {
        parts << line.ingredientId << line.physicalStateWord << line.basisReason
              << (line.resolved ? QStringLiteral("1") : QStringLiteral("0")) << perDry(line.proteinEquivalent)
              << canonicalNumber(line.declaredProteinPercent);
    }
    const MaterialityLimits &m = materialityLimits();
    // Writing the limits out makes a changed limit show up in the fingerprint even when the
    // outcome for this recipe stays the same.
    for (double limit : {m.largeZeroProteinDryFraction01, m.proteinBearingDryFraction01,
                         m.proteinEquivalentFractionOfDry01, m.proteinEquivalentShareOfProtein01,
                         m.proteinEquivalentGPerKgDry, m.unresolvedMassBasisGPerKgDry})
        parts << canonicalNumber(limit);
    return parts.join(QLatin1Char(';'));
}

} // namespace

// The unhashed form, useful for finding which item differs between two fingerprints. It does not
// look at the rejected flag; that is left to runFingerprint.
QString runFingerprintText(const HybridResult &r)
{
    QStringList items = {r.methodologyId,
                         r.referencePatternId,
                         r.thresholdSetId,
                         r.pairedGroupPolicyId,
                         r.rankingPolicyId,
                         r.proteinBasisId,
                         r.dryMassBasisId,
                         r.denominatorPolicyId,
                         r.lowProteinPolicyId,
                         r.physicalStatePolicyId,
                         r.nutritionalRolePolicyId,
                         r.aminoContributionPolicyId,
                         r.unknownRoleMaterialityPolicyId,
                         r.unknownRoleBoundsPolicyId,
                         r.liquidMassBasisPolicyId,
                         QString::number(r.fallbackMode),
                         eligibilityId(int(r.eligibility)),
                         r.physicalStateUnresolved ? QStringLiteral("phys_unresolved")
                                                   : QStringLiteral("phys_resolved"),
                         r.nutritionalRoleUnresolved ? QStringLiteral("role_unresolved")
                                                     : QStringLiteral("role_resolved"),
                         canonicalNumber(r.proteinGPerKgDry),
                         canonicalNumber(r.directProteinGPerKgDry),
                         canonicalNumber(r.proteinFractionOfDry01),
                         canonicalNumber(r.directProteinFractionOfDry01),
                         canonicalNumber(r.directEvidenceShare01),
                         r.primaryOnly ? QStringLiteral("primary_only") : QStringLiteral("fallback"),
                         QStringLiteral("prod_auth_false"),
                         linePolicyItem(r),
                         unknownRoleItem(r)};
    // The pattern's numbers go in beside its id, so editing a value under an unchanged id still
    // changes the fingerprint.
    for (int g = 0; g < kGroupCount; ++g)
        items << canonicalNumber(referencePatternValue(g));
    // The default set whatever the caller passed: the fingerprint names the method, not a tuning.
    const Thresholds &defaults = defaultThresholds();
    // Runs with different thresholds therefore differ here only through the threshold set id and
    // the results those thresholds produced.
    for (double value : {defaults.lowProteinFloorGPerKgDry, defaults.directProteinFloorGPerKgDry,
                         defaults.materialLimitRatio, defaults.rankingTieTolerance})
        items << canonicalNumber(value);
    // Eight items per group, in the order the result holds them. Ranks and flags are written for
    // groups that are not limiting too, so the layout is the same for each group.
    for (const GroupResult &group : r.groups) {
        items << group.groupId << completenessId(int(group.completeness)) << rankingStateId(int(group.rankingState))
              << evidenceIndicationId(int(group.evidenceIndication)) << optionalNumber(group.ratioToReference)
              << optionalNumber(group.aminoPer100gProtein) << (group.limiting ? QStringLiteral("1") : QStringLiteral("0"))
              << QString::number(group.limitingRank);
    }
    // Left unsorted, unlike the unknown-role ids, so a change in the order of the limiting groups
    // counts as a difference. An empty list still adds an empty item.
    items << r.limitingGroupIds.join(QLatin1Char(','));
    return items.join(QLatin1Char('|'));
}

// Gives 40 lower-case hex digits, the 20 bytes of a SHA-1 digest, or a readable text for a
// rejected result. Code that stores or compares the string must not rely on a fixed length.
QString runFingerprint(const HybridResult &result)
{
    // Rejected results with the same code share one fingerprint, whatever else they contain.
    if (result.rejected)
        return QStringLiteral("rejected:") + result.rejectionCode;
    const QByteArray digest =
        QCryptographicHash::hash(runFingerprintText(result).toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex());
}

} // namespace AminoGen31
