#include "analysis/amino/gen31/AminoGen31Vocabulary.h"

#include "analysis/amino/AminoModelTypes.h"
#include "core/Ingredient.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace AminoGen31 {

namespace {

struct GroupMembers
{
    int primary;
    int secondary;
};

// Same order as the essential group table of the limiting model.
constexpr std::array<GroupMembers, kGroupCount> kMembers = {{
    {0, -1}, {1, 2}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, 10}, {11, -1},
}};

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

const QStringList &acidIds()
{
    static const QStringList ids = {
        QStringLiteral("lysine"),     QStringLiteral("methionine"),    QStringLiteral("cysteine"),
        QStringLiteral("threonine"),  QStringLiteral("tryptophan"),    QStringLiteral("arginine"),
        QStringLiteral("leucine"),    QStringLiteral("isoleucine"),    QStringLiteral("valine"),
        QStringLiteral("phenylalanine"), QStringLiteral("tyrosine"),   QStringLiteral("histidine"),
    };
    return ids;
}

/** `ids[code]`, or the last id for a code outside the list. */
QString idOrLast(std::initializer_list<const char *> ids, int code)
{
    const int n = int(ids.size());
    return QString::fromLatin1(ids.begin()[(code >= 0 && code < n) ? code : n - 1]);
}

/** `ids[code]`, or `fallback` for a code outside the list. */
QString idOr(std::initializer_list<const char *> ids, int code, const char *fallback)
{
    if (code >= 0 && code < int(ids.size()))
        return QString::fromLatin1(ids.begin()[code]);
    return QString::fromLatin1(fallback);
}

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

bool isMassUnit(const QString &unit)
{
    return isOneOf(unit.trimmed().toLower(), {"g", "kg", "gram", "grams"});
}

bool isVolumeUnit(const QString &unit)
{
    return isOneOf(unit.trimmed().toLower(), {"ml", "l", "liter", "litre"});
}

QString evidenceIndicationId(int code)
{
    return idOrLast({"manufacturer_supported", "measured_supported", "user_entered_supported",
                     "literature_supported", "mixed_source_indication", "fallback_dependent_indication",
                     "comparable_reference_estimate", "insufficient_direct_evidence", "unknown"},
                    code);
}

QString rankingStateId(int code)
{
    return idOrLast({"ranked", "eligible_not_materially_limiting", "ineligible_coverage",
                     "ineligible_partial_pair", "ineligible_fallback_policy", "ineligible_comparable_policy",
                     "unknown"},
                    code);
}

QString completenessId(int code)
{
    return idOrLast({"full_primary", "full_mixed_primary", "full_fallback_completed",
                     "full_comparable_completed", "partial_pair", "incomplete", "unavailable"},
                    code);
}

QString eligibilityId(int code)
{
    return idOrLast({"eligible", "insufficient_evidence", "not_applicable_low_protein",
                     "not_applicable_no_nutritional_protein", "unknown_no_eligible_groups",
                     "unknown_due_to_unresolved_nutritional_roles", "unknown"},
                    code);
}

QString unknownRoleRiskId(int code)
{
    return idOr({"none", "immaterial_warned", "material_eligibility_risk", "material_coverage_risk",
                 "material_unresolved_mass_basis", "bounds_unstable"},
                code, "none");
}

QString evidenceClassId(int code)
{
    return idOr({"measured", "manufacturer_specification", "user_entered", "literature_estimate",
                 "comparable_reference", "legacy_bucket", "unavailable"},
                code, "unavailable");
}

QString presenceStateId(int code)
{
    return idOr({"present", "missing_not_supplied", "missing_not_measured", "missing_normalization_unavailable",
                 "not_applicable", "deferred", "conflict", "qualitative_only", "legacy_bucket_estimate"},
                code, "missing_not_supplied");
}

QString basisConversionId(int code)
{
    return idOr({"none", "product_basis_to_protein_basis", "percent_product_to_protein_basis"}, code, "none");
}

QString pairStateId(int code)
{
    return idOr({"not_paired", "both_known", "primary_only", "secondary_only", "neither_known"}, code,
                "neither_known");
}

QString proteinBasisSourceId(int code)
{
    return idOr({"direct_protein_basis", "product_basis_typical_as_is", "product_basis_bounded_midpoint",
                 "product_basis_manufacturer_minimum", "unavailable"},
                code, "unavailable");
}

ProteinBasisSource proteinBasisSourceOf(const QString &aminoSourceBasis, EvidenceClass evidenceClass)
{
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
