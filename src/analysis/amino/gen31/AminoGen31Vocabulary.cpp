/*
 * Maps the integer codes and indexes of the amino model to their stored text, finds a group from
 * its text, and sorts unit words, basis words and amino values. The id lists are function-local
 * statics, built on first use and only read afterwards, so C++ initialises each one once even when
 * threads race. Every list is positional: an id's place is the number of its enumerator or acid,
 * so list and enumeration must change together. An index outside the groups or acids gives an
 * empty string, while a code outside its list gives a fallback id.
 */
#include "analysis/amino/gen31/AminoGen31Vocabulary.h"

#include "analysis/amino/AminoModelTypes.h"
#include "core/Ingredient.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace AminoGen31 {

namespace {

// Both numbers are acid indexes, that is positions in `acidIds()`, and -1 stands for no second
// member. Group 8, for example, holds {9, 10}, which are phenylalanine and tyrosine.
struct GroupMembers
{
    int primary;
    int secondary;
};

// Same order as the essential group table of the limiting model.
constexpr std::array<GroupMembers, kGroupCount> kMembers = {{
    {0, -1}, {1, 2}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, 10}, {11, -1},
}};

// Callers check an index against `kGroupCount`, not against this list's size, so
// `kEssentialAminoGroups` must hold at least that many entries.
const QStringList &groupIds()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const EssentialAminoGroup &g : kEssentialAminoGroups)
            list.append(QString::fromLatin1(g.key));
        return list;
    }();
    return ids;
}

// Filled from the same table in the same order as `groupIds()`, so one index serves both lists.
const QStringList &groupLabels()
{
    static const QStringList labels = [] {
        QStringList list;
        for (const EssentialAminoGroup &g : kEssentialAminoGroups)
            list.append(QString::fromLatin1(g.displayName));
        return list;
    }();
    return labels;
}

// The order is fixed by `kMembers`, which refers to acids by position: moving an entry here would
// silently change the members of a group.
const QStringList &acidIds()
{
    static const QStringList ids = {
        QStringLiteral("lysine"),    QStringLiteral("methionine"), QStringLiteral("cysteine"),
        QStringLiteral("threonine"), QStringLiteral("tryptophan"), QStringLiteral("arginine"),
        QStringLiteral("leucine"),   QStringLiteral("isoleucine"), QStringLiteral("valine"),
        QStringLiteral("phenylalanine"), QStringLiteral("tyrosine"), QStringLiteral("histidine"),
    };
    return ids;
}

QStringList latin1List(std::initializer_list<const char *> ids)
{
    QStringList list;
    for (const char *id : ids)
        list.append(QString::fromLatin1(id));
    return list;
}

/** `ids[code]`, or the last id for a code outside the list. Ids are shared, not copied. */
QString idOrLast(const QStringList &ids, int code)
{
    // The list must not be empty, since the fallback index is its size minus one. With the five
    // pair states, code 9 and code -1 both read index 4, "neither_known".
    return ids.at((code >= 0 && code < ids.size()) ? code : ids.size() - 1);
}

/** `ids[code]`, or `ids[fallback]` for a code outside the list. */
QString idOr(const QStringList &ids, int code, int fallback)
{
    // `fallback` itself is not range-checked, so it must be a valid index of `ids`.
    return ids.at((code >= 0 && code < ids.size()) ? code : fallback);
}

// The comparison is exact and case-sensitive, which is why the unit tests trim and lower-case
// their text before calling it.
bool isOneOf(const QString &word, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (word == QLatin1String(w))
            return true;
    }
    return false;
}

} // namespace

QString essentialGroupIds(int index)
{
    return (index >= 0 && index < kGroupCount) ? groupIds().at(index) : QString();
}

QString essentialGroupLabels(int index)
{
    return (index >= 0 && index < kGroupCount) ? groupLabels().at(index) : QString();
}

bool essentialGroupIndex(const QString &text, int *index)
{
    if (!index || text.isEmpty())
        return false;
    // Trimming comes after the empty test, so a text of blanks alone gets this far and is compared
    // as an empty string.
    const QString t = text.trimmed();
    for (int g = 0; g < kGroupCount; ++g) {
        // Ids are matched ignoring case, labels only exactly: a lower-cased label is neither.
        if (t.compare(groupIds().at(g), Qt::CaseInsensitive) == 0 || t == groupLabels().at(g)) {
            *index = g;
            return true;
        }
    }
    return false;
}

// Unlike the id functions, this one does not answer a bad index with a default: `std::array::at`
// throws `std::out_of_range`. A negative group turns into a huge `size_t` and throws as well.
int groupPrimaryAcid(int group)
{
    return kMembers.at(std::size_t(group)).primary;
}

int groupSecondaryAcid(int group)
{
    return kMembers.at(std::size_t(group)).secondary;
}

QString aminoAcidId(int index)
{
    return (index >= 0 && index < kAcidCount) ? acidIds().at(index) : QString();
}

bool isUsableAminoValue(double value)
{
    // The finite test runs first, so NaN and infinity are rejected whatever the presence test
    // would make of them.
    return std::isfinite(value) && isAminoValuePresent(value);
}

bool hasUsableAminoValues(const AminoProfile &values)
{
    // Four usable values are the least that pass; exactly three do not.
    return std::count_if(values.cbegin(), values.cend(), isUsableAminoValue) > 3;
}

bool isMassUnit(const QString &unit)
{
    return isOneOf(unit.trimmed().toLower(), {"g", "kg", "gram", "grams"});
}

bool isVolumeUnit(const QString &unit)
{
    return isOneOf(unit.trimmed().toLower(), {"ml", "l", "liter", "litre"});
}

// "unknown" has to stay the last entry, because `idOrLast` takes the last one as its fallback. An
// id added after it would become the answer for every invalid code.
QString evidenceIndicationId(int code)
{
    static const QStringList ids =
        latin1List({"manufacturer_supported", "measured_supported", "user_entered_supported", "literature_supported",
                    "mixed_source_indication", "fallback_dependent_indication", "comparable_reference_estimate",
                    "insufficient_direct_evidence", "unknown"});
    return idOrLast(ids, code);
}

QString rankingStateId(int code)
{
    static const QStringList ids =
        latin1List({"ranked", "eligible_not_materially_limiting", "ineligible_coverage", "ineligible_partial_pair",
                    "ineligible_fallback_policy", "ineligible_comparable_policy", "unknown"});
    return idOrLast(ids, code);
}

// The fallback differs from the neighbouring lists: the last entry is "unavailable", so code 7
// reads as a value that is not there.
QString completenessId(int code)
{
    static const QStringList ids =
        latin1List({"full_primary", "full_mixed_primary", "full_fallback_completed", "full_comparable_completed",
                    "partial_pair", "incomplete", "unavailable"});
    return idOrLast(ids, code);
}

QString eligibilityId(int code)
{
    static const QStringList ids =
        latin1List({"eligible", "insufficient_evidence", "not_applicable_low_protein",
                    "not_applicable_no_nutritional_protein", "unknown_no_eligible_groups",
                    "unknown_due_to_unresolved_nutritional_roles", "unknown"});
    return idOrLast(ids, code);
}

QString unknownRoleRiskId(int code)
{
    static const QStringList ids = latin1List({"none", "immaterial_warned", "material_eligibility_risk",
                                               "material_coverage_risk", "material_unresolved_mass_basis",
                                               "bounds_unstable"});
    // Falls back to entry 0 because the last entry, "bounds_unstable", is a real risk; `idOrLast`
    // would report that risk for an invalid code such as 6.
    return idOr(ids, code, 0);
}

QString evidenceClassId(int code)
{
    static const QStringList ids = latin1List({"measured", "manufacturer_specification", "user_entered",
                                               "literature_estimate", "comparable_reference", "legacy_bucket",
                                               "unavailable"});
    return idOrLast(ids, code);
}

QString presenceStateId(int code)
{
    static const QStringList ids = latin1List({"present", "missing_not_supplied", "missing_not_measured",
                                               "missing_normalization_unavailable", "not_applicable", "deferred",
                                               "conflict", "qualitative_only", "legacy_bucket_estimate"});
    // The fallback is named by its enumerator, so it follows a renumbering of `PresenceState` as
    // long as the list is reordered with it. Code 9 gives entry 1.
    return idOr(ids, code, int(PresenceState::MissingNotSupplied));
}

QString basisConversionId(int code)
{
    static const QStringList ids =
        latin1List({"none", "product_basis_to_protein_basis", "percent_product_to_protein_basis"});
    return idOr(ids, code, 0);
}

QString pairStateId(int code)
{
    static const QStringList ids =
        latin1List({"not_paired", "both_known", "primary_only", "secondary_only", "neither_known"});
    return idOrLast(ids, code);
}

QString proteinBasisSourceId(int code)
{
    static const QStringList ids =
        latin1List({"direct_protein_basis", "product_basis_typical_as_is", "product_basis_bounded_midpoint",
                    "product_basis_manufacturer_minimum", "unavailable"});
    return idOrLast(ids, code);
}

ProteinBasisSource proteinBasisSourceOf(const QString &aminoSourceBasis, EvidenceClass evidenceClass)
{
    // The class is tested before the word, so unavailable evidence stays unavailable even when its
    // basis word is "g_per_100g_product".
    if (evidenceClass == EvidenceClass::Unavailable)
        return ProteinBasisSource::Unavailable;
    const QString word = aminoSourceBasis.trimmed().toLower();
    if (word == QLatin1String("unavailable"))
        return ProteinBasisSource::Unavailable;
    if (word == QLatin1String("g_per_100g_product"))
        return ProteinBasisSource::ProductBasisTypicalAsIs;
    if (word == QLatin1String("percent_of_product"))
        return ProteinBasisSource::ProductBasisManufacturerMinimum;
    return ProteinBasisSource::DirectProteinBasis;
}

ProteinBasisSource proteinBasisSource(const Ingredient &ingredient, EvidenceClass evidenceClass)
{
    return proteinBasisSourceOf(ingredient.aminoSourceBasis, evidenceClass);
}

} // namespace AminoGen31
