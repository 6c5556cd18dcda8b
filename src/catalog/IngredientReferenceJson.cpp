/*
 * Converts reference assignments, inheritance policies and identity mappings to and from
 * QVariantMap, the form in which they travel as JSON. The assignment functions nest the policy
 * functions, and both policy directions walk one key table in step with one flag lookup, so a flag
 * is read and written under the same name. Readers report no errors: a missing or unusable value
 * falls back to a default, and it is left to the caller to judge whether the record makes sense.
 */
#include "IngredientReferenceJson.h"

#include "catalog/ReferenceCodes.h"

namespace {

// The order must match the pointer list in policyFlag, because only the index links a key to its
// flag. These names are stored in the records; under a renamed key an older record's flag would no
// longer be found and would take its default.
const char *const kPolicyKeys[] = {"useAminoProfile", "usePrimaryCategory", "useSecondaryCategories", "useFunctionalTags",
                                   "useBehavioralMetadata", "useNutrition", "useDensity", "useBuoyancy"};

// Returns a pointer into `p`, so one lookup serves both reading and writing. The index is not
// checked: it must be 0 to 7, and the pointer lives only as long as `p`.
bool *policyFlag(ReferenceUsePolicy &p, int index)
{
    bool *flags[] = {&p.useAminoProfile, &p.usePrimaryCategory, &p.useSecondaryCategories, &p.useFunctionalTags,
                     &p.useBehavioralMetadata, &p.useNutrition, &p.useDensity, &p.useBuoyancy};
    return flags[index];
}

/** A flag accepts a bool, a number (non-zero is true) or a text ("", "0" and "false" are false). */
bool variantFlag(const QVariant &v)
{
    // Numbers are compared as doubles, so 0.5 and -1 both count as true. Other types go through
    // their text: a value without one, such as a map, reads as false.
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toDouble() != 0.0;
    default:
        break;
    }
    const QString text = v.toString();
    return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
}

QString variantText(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

void putIfNotEmpty(QVariantMap &map, const char *key, const QString &value)
{
    // Leaving the key out loses nothing, since variantText gives an empty text for a missing key
    // as well.
    if (!value.isEmpty())
        map.insert(QLatin1String(key), value);
}

} // namespace

ReferenceUsePolicy readInheritancePolicyJson(const QVariantMap &map)
{
    ReferenceUsePolicy policy;
    for (int i = 0; i < 8; ++i) {
        // Looking the key up, rather than taking value(), keeps an absent flag apart from one
        // stored as false: the first keeps the struct's default, the second overrides it.
        const auto it = map.constFind(QLatin1String(kPolicyKeys[i]));
        if (it != map.constEnd())
            *policyFlag(policy, i) = variantFlag(it.value());
    }
    policy.metadata = map.value(QStringLiteral("metadata")).toMap();
    return policy;
}

QVariantMap writeInheritancePolicyJson(const ReferenceUsePolicy &policy)
{
    QVariantMap map;
    // policyFlag needs a non-const policy, hence the copy; the caller's policy stays untouched.
    ReferenceUsePolicy copy = policy;
    // Flags are written even when they equal the default, so a later change of the defaults does
    // not alter records already stored.
    for (int i = 0; i < 8; ++i)
        map.insert(QLatin1String(kPolicyKeys[i]), *policyFlag(copy, i));
    if (!policy.metadata.isEmpty())
        map.insert(QStringLiteral("metadata"), policy.metadata);
    return map;
}

ReferenceAssignment readReferenceAssignmentJson(const QVariantMap &map)
{
    ReferenceAssignment a;
    a.userIngredientId = variantText(map, "userIngredientId");
    a.referenceIngredientId = variantText(map, "referenceIngredientId");
    // The field holds the enum as a plain integer, while the record holds a word. The parser here
    // and referenceAssignmentStatusLabel in the writer must stay a matching pair.
    a.status = qint32(parseReferenceAssignmentStatus(variantText(map, "status")));
    const QVariant policy = map.value(QStringLiteral("policy"));
    // Anything but a map is replaced by an empty one, so a damaged policy gives the default flags
    // and the rest of the assignment is still read.
    a.policy = readInheritancePolicyJson(policy.typeId() == QMetaType::QVariantMap ? policy.toMap() : QVariantMap());
    a.assignmentSource = variantText(map, "assignmentSource");
    a.assignedUtc = variantText(map, "assignedUtc");
    a.modifiedUtc = variantText(map, "modifiedUtc");
    a.referenceCatalogVersion = variantText(map, "referenceCatalogVersion");
    a.referenceFingerprint = variantText(map, "referenceFingerprint");
    const QVariant metadata = map.value(QStringLiteral("metadata"));
    a.metadata = metadata.typeId() == QMetaType::QVariantMap ? metadata.toMap() : QVariantMap();
    return a;
}

QVariantMap writeReferenceAssignmentJson(const ReferenceAssignment &a)
{
    QVariantMap map;
    map.insert(QStringLiteral("userIngredientId"), a.userIngredientId);
    map.insert(QStringLiteral("referenceIngredientId"), a.referenceIngredientId);
    map.insert(QStringLiteral("status"), referenceAssignmentStatusLabel(a.status));
    map.insert(QStringLiteral("policy"), writeInheritancePolicyJson(a.policy));
    putIfNotEmpty(map, "assignmentSource", a.assignmentSource);
    putIfNotEmpty(map, "assignedUtc", a.assignedUtc);
    putIfNotEmpty(map, "modifiedUtc", a.modifiedUtc);
    putIfNotEmpty(map, "referenceCatalogVersion", a.referenceCatalogVersion);
    putIfNotEmpty(map, "referenceFingerprint", a.referenceFingerprint);
    if (!a.metadata.isEmpty())
        map.insert(QStringLiteral("metadata"), a.metadata);
    return map;
}

IdentityMapping readIdentityMappingJson(const QVariantMap &map)
{
    IdentityMapping m;
    m.canonicalIngredientId = variantText(map, "canonicalIngredientId").trimmed();
    m.confirmationSource = qint32(parseIdentityConfirmationSource(variantText(map, "confirmationSource")));
    m.confirmedUtc = variantText(map, "confirmedUtc");
    bool ok = false;
    // `ok` tells a real number from a failed conversion: "0.75" gives 0.75, while "high" or a
    // missing key gives 0.0.
    const double confidence = map.value(QStringLiteral("confidenceAtConfirmation01")).toDouble(&ok);
    m.confidenceAtConfirmation01 = ok ? confidence : 0.0;
    m.methodologyVersion = variantText(map, "methodologyVersion");
    const QVariant evidence = map.value(QStringLiteral("evidenceIds"));
    // The type check matters because toStringList() would turn a single text into a list of one;
    // such a value leaves the evidence empty instead.
    if (evidence.typeId() == QMetaType::QVariantList || evidence.typeId() == QMetaType::QStringList)
        m.evidenceIds = evidence.toStringList();
    return m;
}

QVariantMap writeIdentityMappingJson(const IdentityMapping &m)
{
    QVariantMap map;
    map.insert(QStringLiteral("canonicalIngredientId"), m.canonicalIngredientId);
    map.insert(QStringLiteral("confirmationSource"), identityConfirmationSourceLabel(m.confirmationSource));
    map.insert(QStringLiteral("confirmedUtc"), m.confirmedUtc);
    map.insert(QStringLiteral("confidenceAtConfirmation01"), m.confidenceAtConfirmation01);
    // Because of this fallback, a mapping with an empty methodology does not come back unchanged:
    // after writing and reading it carries the version text.
    map.insert(QStringLiteral("methodologyVersion"), m.methodologyVersion.isEmpty()
                                                         ? QStringLiteral("ingredient_reference_suggestions_4.11.1")
                                                         : m.methodologyVersion);
    map.insert(QStringLiteral("evidenceIds"), m.evidenceIds);
    return map;
}
