#pragma once

// The records of the hybrid amino run: the result with its ten group records
// and its unknown-role lines, the threshold set, the ratio band, and the two
// ways a recipe line finds its catalog ingredient. Plain values, copied by
// value; the default threshold set is one constant built once.

#include "analysis/amino/gen31/AminoGen31Vocabulary.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Recipe;
struct RecipeLine;

namespace AminoGen31 {

/** Where a group's ratio to the reference falls; the dialog labels the codes. */
enum class RatioBand : qint32 {
    WellBelow = 0,
    Below = 1,
    NearReference = 2,
    NearBalance = 3,
    Above = 4,
    Unknown = 5,
};

inline constexpr const char *kThresholdSetId = "gen31_limiting_thresholds_4.12d_shadow_v6";

/** Eligibility floors, ranking rules and band limits of the run. */
struct Thresholds
{
    double lowProteinFloorGPerKgDry = 35.0;
    double directProteinFloorGPerKgDry = 20.0;
    double directEvidenceShareFloor01 = 0.3;
    double minFullCoverage01 = 0.45;
    double minDirectCoverage01 = 0.3;
    double maxFallbackShare01 = 0.2;
    double maxComparableShare01 = 0.0;
    double minMeanConfidence01 = 0.35;
    double minMeanBasisFactor01 = 0.35;
    double materialLimitRatio = 0.9;
    double rankingTieTolerance = 1e-9;
    double wellBelowRatio = 0.7;
    double belowRatio = 0.9;
    double nearReferenceMaxRatio = 1.1;
    double nearBalanceMaxRatio = 1.25;
};

/** The default threshold set; one constant object for the life of the process. */
const Thresholds &defaultThresholds();

/** One essential group as the run evaluated it. Masses in g per kg of dry mix. */
struct GroupResult
{
    /** A record of group `index` (0..9) with every other field at its default. */
    explicit GroupResult(int index = 0);

    qint32 groupIndex = 0;
    QString groupId;
    std::optional<double> aminoMass;
    std::optional<double> aminoPer100gProtein;
    std::optional<double> ratioToReference;
    Completeness completeness = Completeness::Unavailable;
    RankingState rankingState = RankingState::Unknown;
    EvidenceIndication evidenceIndication = EvidenceIndication::Unknown;
    RatioBand ratioBand = RatioBand::Unknown;
    double fullCoverage01 = 0.0;
    double directCoverage01 = 0.0;
    double fallbackShare01 = 0.0;
    double comparableShare01 = 0.0;
    double meanConfidence01 = 0.0;
    bool eligible = false;
    bool limiting = false;
    /** 1..3 for a limiting group, else 0. */
    qint32 limitingRank = 0;
    /** A partial pair with a positive amino mass: the mass is a lower bound. */
    bool partialLowerBound = false;
};

/** One recipe line whose ingredient has an unknown nutritional role. */
struct UnknownRoleLine
{
    QString ingredientId;
    /** "dry", "liquid" or "unknown". */
    QString physicalStateWord;
    /** The ingredient's protein percent when finite and not negative, else 0. */
    double declaredProteinPercent = 0.0;
    /** Protein the line could add, g per kg of dry mix. */
    std::optional<double> proteinEquivalent;
    /** The line's mass basis is resolved. */
    bool resolved = false;
    QString basisReason;
};

/**
 * Result of the hybrid amino run. Masses are g per kg of dry mix (the unit of
 * a line amount); "per kg dry" values are per kg of physical dry formulation;
 * names ending in 01 lie in 0..1. A finished result has a fingerprint; it holds
 * ten groups unless the run stopped at its input or basis check.
 */
struct HybridResult
{
    QString methodologyId = QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6");
    QString referencePatternId = QStringLiteral("relative_fish_carp_inspired_internal_v1");
    QString thresholdSetId = QString::fromLatin1(kThresholdSetId);
    QString pairedGroupPolicyId = QStringLiteral("gen31_paired_group_member_first_4.12d_v1");
    QString rankingPolicyId = QStringLiteral("gen31_material_limit_rank_asc_ratio_4.12d_v1");
    QString proteinBasisId = QStringLiteral("total_nutritional_protein_per_kg_physical_dry_4.12d_v6");
    QString dryMassBasisId = QStringLiteral("physical_dry_formulation_mass_structured_state_4.12d_v6");
    QString denominatorPolicyId = QStringLiteral("gen31_dry_formulation_denominator_v3");
    QString lowProteinPolicyId = QStringLiteral("gen31_low_protein_normalized_g_per_kg_dry_4.12d_v6");
    QString physicalStatePolicyId = QStringLiteral("gen31_physical_state_policy_v1");
    QString nutritionalRolePolicyId = QStringLiteral("gen31_nutritional_role_policy_v1");
    QString aminoContributionPolicyId = QStringLiteral("gen31_amino_contribution_policy_v1");
    QString unknownRoleMaterialityPolicyId = QStringLiteral("gen31_unknown_role_materiality_policy_v1");
    QString unknownRoleBoundsPolicyId = QStringLiteral("gen31_unknown_role_bounds_policy_v1");
    QString liquidMassBasisPolicyId = QStringLiteral("gen31_liquid_mass_basis_policy_v1");
    /** Mode code of the first fallback declaration (in key order) whose mode is not none; 0 without. */
    qint32 fallbackMode = 0;
    Eligibility eligibility = Eligibility::UnknownNoEligibleGroups;
    double nutritionalProteinMass = 0.0;
    double directProteinMass = 0.0;
    double directClassProteinMass = 0.0;
    double dryFormulationMass = 0.0;
    bool physicalStateUnresolved = false;
    bool nutritionalRoleUnresolved = false;
    double proteinGPerKgDry = 0.0;
    double directProteinGPerKgDry = 0.0;
    double proteinFractionOfDry01 = 0.0;
    double directProteinFractionOfDry01 = 0.0;

    // Unknown-role block.
    double unknownRoleDryFraction01 = 0.0;
    /** Millilitres per kg of dry mix. */
    double unknownRoleLiquidVolume = 0.0;
    std::optional<double> unknownRoleProteinEquivalent;
    double unknownRoleProteinEquivalentFraction01 = 0.0;
    qint32 unknownRoleLineCount = 0;
    bool proteinEquivalentResolvable = true;
    QString unknownRoleBasis = QStringLiteral("none");
    bool unknownRoleMaterial = false;
    bool eligibilityRisk = false;
    bool rankingRisk = false;
    bool boundsStable = true;
    UnknownRoleRisk unknownRoleRisk = UnknownRoleRisk::None;
    double proteinLowerBoundGPerKg = 0.0;
    std::optional<double> proteinUpperBoundGPerKg;
    QStringList unknownRoleNotes;
    QStringList unknownRoleIngredientIds;
    QList<UnknownRoleLine> unknownRoleLines;

    double directEvidenceShare01 = 0.0;
    double comparableReferenceShare01 = 0.0;
    /** Ten records in group order. */
    QList<GroupResult> groups;
    /** Rank 1 first, at most three. */
    QStringList limitingGroupIds;
    /** In group order. */
    QStringList unavailableGroupIds;
    bool rankingAvailable = false;
    bool primaryOnly = true;
    bool rejected = false;
    /** The last rejection met. */
    QString rejectionCode;
    /** Sorted ascending, duplicates kept. */
    QStringList linePolicyKeys;
    QString fingerprint;
};

/**
 * The catalog ingredient of `line` by id, then index: the first ingredient
 * whose id equals the line's non-empty id exactly; when none, or the id is
 * empty, the ingredient at the line's catalog index when in range. Null
 * without a catalog.
 */
const Ingredient *lineCatalogIngredient(const IngredientCatalog *catalog, const RecipeLine &line);

/**
 * The catalog ingredient of `line` by id only: for a non-empty id the first
 * exact match or null (the index is not tried); for an empty id the
 * ingredient at the line's catalog index when in range. Null without a catalog.
 */
const Ingredient *lineIngredientById(const IngredientCatalog *catalog, const RecipeLine &line);

/**
 * The two lookups above for every line of one recipe, plus the first ingredient
 * of any id, prepared with one pass over the catalog so that a run does not scan
 * the catalog per line. The catalog and the recipe must outlive it.
 */
class RunCatalog
{
public:
    RunCatalog(const IngredientCatalog *catalog, const Recipe &recipe);

    /** The options carry a catalog. */
    bool hasCatalog() const { return m_catalog != nullptr; }
    /** `lineCatalogIngredient` of line `line` (a valid recipe position). */
    const Ingredient *lineIngredient(qsizetype line) const { return m_byIdThenIndex.at(line); }
    /** `lineIngredientById` of line `line` (a valid recipe position). */
    const Ingredient *lineIngredientByIdOnly(qsizetype line) const { return m_byIdOnly.at(line); }
    /** The first ingredient whose id equals `id` exactly; null for an empty id or without one. */
    const Ingredient *firstWithId(const QString &id) const;

private:
    const IngredientCatalog *m_catalog = nullptr;
    QHash<QString, qsizetype> m_firstById;
    QList<const Ingredient *> m_byIdThenIndex;
    QList<const Ingredient *> m_byIdOnly;
};

} // namespace AminoGen31
