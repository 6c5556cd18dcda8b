/*
 * Sorts an ingredient into a nutritional role and a physical state, each returned as a code with a
 * reason. Both classifiers are ordered chains of tests in which the first match returns, so moving
 * a test changes results. The role chain starts with the exact-id table and later asks for the
 * physical state, while the state chain turns to the same table only near its end. The state chain
 * never calls the role chain, so the two cannot recurse. The table is the one piece of shared
 * data, and sorting and searching it must use the same comparison.
 */
#include "analysis/amino/gen31/AminoGen31Policy.h"

#include "catalog/IngredientAmino.h"
#include "core/Ingredient.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Strict ordering, as std::sort and std::lower_bound require: equal keys give false. The
// comparison goes by code unit, so '_' (0x5F) sorts below the lower-case letters and
// "beta_alanine" comes before "betaine". A locale-aware comparison could order these differently.
bool aminoKeyLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

namespace AminoGen31 {

namespace {

// Gives all `ids` the same role, state and reason. They must be Latin-1 and already lower-case,
// because findExactIdPolicy lower-cases only the key it looks for.
void appendRows(QList<ExactIdPolicy> &table, std::initializer_list<const char *> ids, NutritionalRole role,
                std::optional<PhysicalState> state, PolicyReason reason)
{
    for (const char *id : ids)
        table.append(ExactIdPolicy{QString::fromLatin1(id), role, state, reason});
}

QList<ExactIdPolicy> buildTable()
{
    QList<ExactIdPolicy> table;
    // The four groups below hold 23, 20, 11 and 2 ids, 56 together. The number only reserves
    // memory, so the list still grows correctly if rows are added.
    table.reserve(56);
    appendRows(table,
               {"l_lysine", "l_methionine", "l_threonine", "l_tryptophan", "l_valine", "l_leucine", "l_isoleucine",
                "l_histidine", "l_phenylalanine", "l_cysteine", "l_tyrosine", "glycine", "glutamic_acid",
                "beta_alanine", "alanine", "aspartic_acid", "l_arginine", "l_asparagine", "l_cystine", "l_glutamine",
                "l_ornithine", "l_proline", "l_serine"},
               NutritionalRole::FreeAmino, std::nullopt, PolicyReason::ExactIdFreeAmino);
    appendRows(table,
               {"taurine", "betaine", "betaine_hcl", "liquid_betaine", "nucleotides", "yeast_nucleotides",
                "disodium_guanylate_e627", "disodium_inosinate_e631", "marine_amino_blend", "marine_amino_compound",
                "fish_amino_compound", "shellfish_amino_compound", "amino_liquid_compounds",
                "liquid_sweet_fruit_amino", "summer_amino_compound", "minamino_syrup", "fosforppc_amino_syrup",
                "algal_amino_extract", "thaumatin", "thaumatin_liquid"},
               NutritionalRole::NonProteinNitrogen, std::nullopt, PolicyReason::ExactIdNonProteinNitrogen);
    appendRows(table,
               {"cork_dust", "cork_granules", "cork_balls_paste_wrap", "cork_microgranules", "airball_powder",
                "phenolic_microballoons", "food_grade_microballoons", "rock_salt", "rock_salt_powder", "sea_salt",
                "cream_flavours"},
               NutritionalRole::NonProteinDryMaterial, std::nullopt, PolicyReason::ExactIdNonProteinDryMaterial);
    // The only rows that also fix a physical state. The others pass std::nullopt, which makes
    // classifyPhysicalState skip them.
    appendRows(table, {"propylene_glycol", "glycerin"}, NutritionalRole::NoNutritionalProtein, PhysicalState::Liquid,
               PolicyReason::ExactIdNoNutritionalProtein);
    // The groups are listed by role, not by id, so the binary search in findExactIdPolicy would
    // miss rows without this sort.
    std::sort(table.begin(), table.end(),
              [](const ExactIdPolicy &a, const ExactIdPolicy &b) { return aminoKeyLess(a.id, b.id); });
    return table;
}

const QList<ExactIdPolicy> &table()
{
    // A function-local static is initialised once even when several threads arrive together.
    // Nothing changes the list afterwards, so the row pointers handed out by findExactIdPolicy
    // stay valid.
    static const QList<ExactIdPolicy> rows = buildTable();
    return rows;
}

bool isOneOf(const QString &word, std::initializer_list<const char *> words)
{
    // The match is exact and case-sensitive. Callers normalise first: units are trimmed and
    // lower-cased, categories only trimmed, so "KG" is found as a unit but "cereal" is not found
    // as a category.
    return std::any_of(words.begin(), words.end(), [&word](const char *w) { return word == QLatin1String(w); });
}

PolicyClassification classified(int code, PolicyReason reason, bool primary = false, bool secondary = false)
{
    return PolicyClassification{code, reason, primary, secondary, policyReasonId(int(reason))};
}

PolicyClassification roleOf(NutritionalRole role, PolicyReason reason, bool unknownWithProtein = false)
{
    // Only these two roles raise the primary flag. A free amino acid or other nitrogen source
    // leaves it false however much protein the ingredient states.
    const bool nutritional = role == NutritionalRole::ProteinBoundNutritional
        || role == NutritionalRole::QuantitativeHydrolysateProtein;
    return classified(int(role), reason, nutritional, unknownWithProtein);
}

PolicyClassification stateOf(PhysicalState state, PolicyReason reason, bool contradiction = false)
{
    return classified(int(state), reason, contradiction, state == PhysicalState::Dry);
}

} // namespace

QString nutritionalRoleId(int code)
{
    // Positions follow the values of NutritionalRole. Unknown is 6, just past the end, and so
    // takes the same "unknown" text as an invalid code.
    static const char *const ids[] = {"protein_bound_nutritional", "quantitative_hydrolysate_protein", "free_amino",
                                      "non_protein_nitrogen", "non_protein_dry_material", "no_nutritional_protein"};
    return QString::fromLatin1((code >= 0 && code < 6) ? ids[code] : "unknown");
}

QString physicalStateId(int code)
{
    if (code == int(PhysicalState::Dry))
        return QStringLiteral("dry");
    if (code == int(PhysicalState::Liquid))
        return QStringLiteral("liquid");
    return QStringLiteral("unknown");
}

QString policyReasonId(int code)
{
    // The position in this array is the numeric value of PolicyReason, so both must keep the same
    // order. An entry inserted in the middle would shift the text of every later reason.
    static const char *const ids[] = {
        "explicit_tab_dry",
        "explicit_tab_liquid",
        "unit_mass_implies_dry",
        "unit_volume_implies_liquid",
        "category_oil_liquid",
        "exact_id_physical_liquid",
        "exact_id_physical_dry",
        "unresolved_physical_state",
        "type_unit_contradiction",
        "liquid_mass_quantity_recorded",
        "exact_id_free_amino",
        "exact_id_non_protein_nitrogen",
        "exact_id_non_protein_dry_material",
        "exact_id_no_nutritional_protein",
        "profile_kind_intact_protein",
        "profile_kind_hydrolysate",
        "profile_kind_free_amino",
        "category_protein_bearing",
        "category_flavour_or_tech",
        "category_oil_or_solvent",
        "zero_protein_dry_material",
        "liquid_no_protein",
        "unresolved_nutritional_role",
        "amino_rejected_non_protein_role",
        "amino_unavailable",
        "amino_qualitative_only",
        "amino_partial_quantitative",
        "amino_quantitative_primary",
        "amino_quantitative_fallback",
        "amino_quantitative_comparable",
    };
    constexpr int count = int(sizeof(ids) / sizeof(ids[0]));
    return QString::fromLatin1(ids[(code >= 0 && code < count) ? code : int(PolicyReason::UnresolvedNutritionalRole)]);
}

const QList<ExactIdPolicy> &exactIdPolicies()
{
    return table();
}

const ExactIdPolicy *findExactIdPolicy(const Ingredient &ingredient)
{
    // Normalises the key the way the table ids are written, so " Glycerin " finds "glycerin".
    const QString id = ingredient.id.trimmed().toLower();
    if (id.isEmpty())
        return nullptr;
    const QList<ExactIdPolicy> &rows = table();
    // The table is sorted by the same order, so a binary search finds the one match.
    const auto it = std::lower_bound(rows.cbegin(), rows.cend(), id,
                                     [](const ExactIdPolicy &row, const QString &key) { return aminoKeyLess(row.id, key); });
    // std::lower_bound returns the first row not less than the key, which for an absent id is its
    // next neighbour or the end. Both the end test and the equality test are therefore needed, in
    // this order.
    return (it != rows.cend() && it->id == id) ? &*it : nullptr;
}

bool isProteinBearingCategory(const QString &category)
{
    return isOneOf(category, {"Marine Protein", "Plant Protein", "Milk Protein", "Birdfood", "Cereal", "Nut", "Seed",
                              "Binder"});
}

PolicyClassification classifyNutritionalRole(const Ingredient &ingredient)
{
    // A table row settles the role before the profile kind, category or protein is read, so
    // "taurine" remains non-protein nitrogen even with a positive protein value.
    if (const ExactIdPolicy *row = findExactIdPolicy(ingredient))
        return roleOf(row->role, row->reason);

    switch (ingredient.aminoProfileKind) {
    case AminoProfileKind::FreeAminoCompound:
        return roleOf(NutritionalRole::FreeAmino, PolicyReason::ProfileKindFreeAmino);
    case AminoProfileKind::HydrolysateEstimate:
        return roleOf(NutritionalRole::QuantitativeHydrolysateProtein, PolicyReason::ProfileKindHydrolysate);
    case AminoProfileKind::IntactProtein:
        return roleOf(NutritionalRole::ProteinBoundNutritional, PolicyReason::ProfileKindIntactProtein);
    case AminoProfileKind::Unknown:
        break;
    }

    const PolicyClassification state = classifyPhysicalState(ingredient);
    const QString category = ingredient.category.trimmed();
    const double stated = ingredient.protein.value;
    // Unset, NaN, infinite and negative protein all count as 0 here, so the comparisons below
    // never see NaN.
    const double protein = (ingredient.protein.isSet() && std::isfinite(stated) && stated >= 0.0) ? stated : 0.0;

    if (category == QLatin1String("Oil"))
        return roleOf(NutritionalRole::NoNutritionalProtein, PolicyReason::CategoryOilOrSolvent);
    // Runs before the flavour test, so a liquid flavour without protein is reported as
    // LiquidNoProtein rather than CategoryFlavourOrTech.
    if (state.code == int(PhysicalState::Liquid) && protein <= 0.0)
        return roleOf(NutritionalRole::NoNutritionalProtein, PolicyReason::LiquidNoProtein);
    if (category == QLatin1String("Hookbait Tech") || category == QLatin1String("Flavour"))
        return roleOf(NutritionalRole::NonProteinDryMaterial, PolicyReason::CategoryFlavourOrTech);
    if (isProteinBearingCategory(category) && protein > 0.0)
        return roleOf(NutritionalRole::ProteinBoundNutritional, PolicyReason::CategoryProteinBearing);
    // A protein-bearing category with no protein also arrives here: a dry "Cereal" with 0 protein
    // becomes non-protein dry material.
    if (state.code == int(PhysicalState::Dry) && protein <= 0.0)
        return roleOf(NutritionalRole::NonProteinDryMaterial, PolicyReason::ZeroProteinDryMaterial);
    // What remains is either protein in an unlisted category or an unresolved state without
    // protein. The flag tells them apart: 12 protein in an unlisted category sets it, 0 protein
    // with an unknown state does not.
    return roleOf(NutritionalRole::Unknown, PolicyReason::UnresolvedNutritionalRole, protein > 0.0);
}

PolicyClassification classifyPhysicalState(const Ingredient &ingredient)
{
    const QString unit = ingredient.unit.trimmed().toLower();
    const bool dryTab = ingredient.form == RecipeLineType::Dry;
    const bool liquidTab = ingredient.form == RecipeLineType::Liquid;
    const bool massUnit = isOneOf(unit, {"g", "kg", "gram", "grams"});
    // Wider than isVolumeUnit: the state test also knows the spelled-out millilitre.
    const bool volumeUnit = isOneOf(unit, {"ml", "l", "liter", "litre", "milliliter", "millilitre"});

    // Must precede the plain dry-tab test, which would otherwise return Dry and hide the conflict.
    // A dry-tab ingredient measured in "ml" gets state Unknown with the contradiction flag.
    if (dryTab && volumeUnit)
        return stateOf(PhysicalState::Unknown, PolicyReason::TypeUnitContradiction, true);
    // The opposite mix is accepted, since a liquid can be weighed. The state stays Liquid and only
    // the reason records the mass unit.
    if (liquidTab && massUnit)
        return stateOf(PhysicalState::Liquid, PolicyReason::LiquidMassQuantityRecorded);
    if (dryTab)
        return stateOf(PhysicalState::Dry, PolicyReason::ExplicitTabDry);
    if (liquidTab)
        return stateOf(PhysicalState::Liquid, PolicyReason::ExplicitTabLiquid);
    // From here on the form names neither tab, so the unit decides. The two unit lists share no
    // word, and an empty or unlisted unit passes both tests.
    if (massUnit && !volumeUnit)
        return stateOf(PhysicalState::Dry, PolicyReason::UnitMassImpliesDry);
    if (volumeUnit && !massUnit)
        return stateOf(PhysicalState::Liquid, PolicyReason::UnitVolumeImpliesLiquid);
    if (ingredient.category.trimmed() == QLatin1String("Oil"))
        return stateOf(PhysicalState::Liquid, PolicyReason::CategoryOilLiquid);
    // The table is the last resort for the state: glycerin without a tab but measured in "ml" has
    // already returned with UnitVolumeImpliesLiquid.
    if (const ExactIdPolicy *row = findExactIdPolicy(ingredient); row && row->physicalState) {
        const PhysicalState state = *row->physicalState;
        return stateOf(state, state == PhysicalState::Liquid ? PolicyReason::ExactIdPhysicalLiquid
                                                             : PolicyReason::ExactIdPhysicalDry);
    }
    return stateOf(PhysicalState::Unknown, PolicyReason::UnresolvedPhysicalState);
}

PolicyClassification linePhysicalState(const Ingredient *ingredient, RecipeLineType lineType)
{
    Q_UNUSED(lineType) // accepted for the callers' symmetry; the ingredient decides
    if (ingredient)
        return classifyPhysicalState(*ingredient);
    return stateOf(PhysicalState::Unknown, PolicyReason::UnresolvedPhysicalState);
}

} // namespace AminoGen31
