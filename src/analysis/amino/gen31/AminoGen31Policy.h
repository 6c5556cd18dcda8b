#pragma once

// What kind of material an ingredient is for the hybrid amino model: its
// nutritional role and its physical state, each with a reason code. A built-in
// table of exact ids overrides the category rules for materials whose nature the
// catalog fields do not reveal. Pure functions; the table is built once on first
// use and read-only afterwards, so every function is safe from any thread.

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

#include <optional>

struct Ingredient;

/** True when `a` sorts before `b` by case-sensitive UTF-16 code units (a prefix sorts first). */
bool aminoKeyLess(const QString &a, const QString &b);

namespace AminoGen31 {

/** Whether an ingredient's protein counts as nutritional protein, and if not, why. */
enum class NutritionalRole : int {
    ProteinBoundNutritional = 0,
    QuantitativeHydrolysateProtein = 1,
    FreeAmino = 2,
    NonProteinNitrogen = 3,
    NonProteinDryMaterial = 4,
    NoNutritionalProtein = 5,
    Unknown = 6,
};

enum class PhysicalState : int {
    Dry = 0,
    Liquid = 1,
    Unknown = 2,
};

/**
 * Reason codes: 0..9 physical state, 10..22 nutritional role, 23..29 amino
 * contribution (never produced by the classifications here).
 */
enum class PolicyReason : int {
    ExplicitTabDry = 0,
    ExplicitTabLiquid = 1,
    UnitMassImpliesDry = 2,
    UnitVolumeImpliesLiquid = 3,
    CategoryOilLiquid = 4,
    ExactIdPhysicalLiquid = 5,
    ExactIdPhysicalDry = 6,
    UnresolvedPhysicalState = 7,
    TypeUnitContradiction = 8,
    LiquidMassQuantityRecorded = 9,
    ExactIdFreeAmino = 10,
    ExactIdNonProteinNitrogen = 11,
    ExactIdNonProteinDryMaterial = 12,
    ExactIdNoNutritionalProtein = 13,
    ProfileKindIntactProtein = 14,
    ProfileKindHydrolysate = 15,
    ProfileKindFreeAmino = 16,
    CategoryProteinBearing = 17,
    CategoryFlavourOrTech = 18,
    CategoryOilOrSolvent = 19,
    ZeroProteinDryMaterial = 20,
    LiquidNoProtein = 21,
    UnresolvedNutritionalRole = 22,
    AminoRejectedNonProteinRole = 23,
    AminoUnavailable = 24,
    AminoQualitativeOnly = 25,
    AminoPartialQuantitative = 26,
    AminoQuantitativePrimary = 27,
    AminoQuantitativeFallback = 28,
    AminoQuantitativeComparable = 29,
};

/** One row of the exact-id table. */
struct ExactIdPolicy
{
    /** Lower-case ingredient id. */
    QString id;
    NutritionalRole role = NutritionalRole::Unknown;
    /** Set only for rows whose id also fixes the physical state. */
    std::optional<PhysicalState> physicalState;
    PolicyReason reason = PolicyReason::UnresolvedNutritionalRole;
};

/**
 * Result of either classification. For the nutritional role: `code` is the role,
 * `primaryFlag` = the protein counts as nutritional (role 0 or 1),
 * `secondaryFlag` = the role stayed unknown although the ingredient has protein.
 * For the physical state: `code` is the state, `primaryFlag` = tab and unit
 * contradict each other, `secondaryFlag` = the state is dry.
 */
struct PolicyClassification
{
    int code = 0;
    PolicyReason reason = PolicyReason::UnresolvedNutritionalRole;
    bool primaryFlag = false;
    bool secondaryFlag = false;
    QString reasonId;
};

/** Id of a nutritional role; any other code gives "unknown". */
QString nutritionalRoleId(int code);
/** Id of a physical state; any other code gives "unknown". */
QString physicalStateId(int code);
/** Id of a reason; a code outside 0..29 gives "unresolved_nutritional_role". */
QString policyReasonId(int code);

/** The table row of the ingredient's trimmed, lower-cased id, or null (always for a blank id). */
const ExactIdPolicy *findExactIdPolicy(const Ingredient &ingredient);
/** The 56 table rows in table order (ascending id by `aminoKeyLess`). */
const QList<ExactIdPolicy> &exactIdPolicies();
/** One of the protein-bearing categories, compared exactly ("Marine Protein", "Cereal", ...). */
bool isProteinBearingCategory(const QString &category);

/** The nutritional role: exact-id row, then stated profile kind, then category, state and protein. */
PolicyClassification classifyNutritionalRole(const Ingredient &ingredient);
/** The physical state from tab, unit, category and the exact-id table. */
PolicyClassification classifyPhysicalState(const Ingredient &ingredient);
/**
 * The physical state of a recipe line's ingredient; without one (null) state
 * unknown, "unresolved_physical_state". The line type is not consulted.
 */
PolicyClassification linePhysicalState(const Ingredient *ingredient, RecipeLineType lineType);

} // namespace AminoGen31
