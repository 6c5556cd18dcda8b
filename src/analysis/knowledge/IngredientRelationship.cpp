/*
 * Reads ingredient relationships from JSON, checks them, and supplies the texts under which their
 * enumerations are stored and shown. Static tables tie each enumeration to its ids, and the small
 * templates parseById() and idOf() do the lookups for the public parse and id functions. Reading
 * is lenient: fromJson() refuses only a missing target or a blank relationship id and replaces
 * other unusable values with defaults. The stricter rules are in validate(), which is a separate
 * call and has to follow fromJson() before a record is relied on. The lookups and checks change no
 * shared state once their static data exists.
 */
#include "analysis/knowledge/IngredientRelationship.h"

#include "analysis/AnalysisLog.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/JsonFields.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <iterator>

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP entries below. With another text the
// lookup finds no translation and the English source text is shown.
const char *const kContext = "IngredientRelationship";

// The position in this table is the number of the enumerator, since parseById() and idOf() cast
// between the two. A new type goes to the same place here, in the enumeration and in
// `kTypeLabels`. The texts are the stored form, so changing one makes existing data fall back to
// Complementary.
const char *const kTypeIds[] = {
    "Complementary",       "Synergistic",       "Supportive",         "Dependent",       "Redundant",
    "Competitive",         "Antagonistic",      "Conditional",        "StructuralBalance", "AttractionBalance",
    "DigestiveSupport",    "SolubilitySupport", "BindingSupport",     "LeakageSupport",  "PreservationSupport",
    "RollingSupport",      "BuoyancySupport",   "NutritionalBalance",
};

// Same order and length as `kTypeIds`. The macro only marks the texts for extraction. They are
// translated when typeLabel() is called, so a language chosen after start-up still takes effect.
const char *const kTypeLabels[] = {
    QT_TRANSLATE_NOOP("IngredientRelationship", "Complementary"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Synergistic"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Supportive"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Dependent"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Redundant"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Competitive"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Antagonistic"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Conditional"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Structural balance"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Attraction balance"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Digestive support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Solubility support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Binding support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Leakage support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Preservation support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Rolling support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Buoyancy support"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Nutritional balance"),
};

const char *const kPolarityIds[] = {"Positive", "Negative", "Neutral", "Conditional"};
const char *const kStatusIds[] = {"Active", "Experimental", "Deprecated", "Disabled"};
// Shares its order with `kActivationLabels`: an entry moved in one table alone would show the
// wrong label for an id.
const char *const kActivationIds[] = {"Active",       "PartiallyActive", "ConditionNotMet", "InsufficientEvidence",
                                      "NotEvaluable", "Suppressed",      "Experimental"};
const char *const kActivationLabels[] = {
    QT_TRANSLATE_NOOP("IngredientRelationship", "Active"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Partially active"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Condition not met"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Insufficient evidence"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Not evaluable"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Suppressed"),
    QT_TRANSLATE_NOOP("IngredientRelationship", "Experimental"),
};
// Only coverageId() uses this table. The functional-system records store its ids and read them
// with FunctionalSystem::parseCoverage(), so a changed id must be changed there as well.
const char *const kCoverageIds[] = {"Complete", "Partial", "Limited", "Unavailable", "LegacyUnknown"};
const char *const kSourceIds[] = {"PublishedResearch",       "ManufacturerTechnicalData", "SupplierSpecification",
                                  "ExpertPractice",          "UserValidatedExperience",   "InternalDeterministicRule",
                                  "Unknown"};
// Serves parseDomain(), domainId() and domainIdSet() alike, so a domain added here is known to all
// three. Its position must match the enumeration.
const char *const kDomainIds[] = {"Structure",     "Binding",   "MatrixOpenness", "Leakage",
                                  "Solubility",    "Attraction", "Nutrition",     "Digestibility",
                                  "LiquidPhase",   "Preservation", "Rolling",     "Buoyancy"};
const char *const kMagnitudeIds[] = {"Minor", "Moderate", "Strong", "Unknown"};

/** The value whose id equals the trimmed text, skipping the default's own id; else the default. */
template <typename Enum, std::size_t N>
Enum parseById(const QString &text, const char *const (&ids)[N], Enum fallback)
{
    const QString trimmed = text.trimmed();
    const int skip = static_cast<int>(fallback);
    for (int i = 0; i < static_cast<int>(N); ++i) {
        // Skipping the fallback changes no result: its own id matches no other entry, so the loop
        // runs out and the fallback is returned anyway. The comparison is case-sensitive.
        if (i != skip && trimmed == QLatin1String(ids[i]))
            return static_cast<Enum>(i);
    }
    return fallback;
}

// The array is taken by reference so that its length N is deduced and the range test follows the
// table when it grows. The fallback must itself lie inside the table, because its position is used
// without a further test.
template <typename Enum, std::size_t N>
QString idOf(Enum value, const char *const (&ids)[N], Enum fallback)
{
    // An enumeration can hold a number without an enumerator, for instance after a cast. With the
    // four magnitude ids, a value of 7 is outside 0 to 3 and gives the id "Unknown" instead of
    // reading past the table.
    const int i = static_cast<int>(value);
    return QLatin1String(ids[(i >= 0 && i < static_cast<int>(N)) ? i : static_cast<int>(fallback)]);
}

// Both ends belong to the range: 0.0 and 1.0 pass, while -0.1, 1.01, NaN and the infinities fail.
bool isUnitInterval(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// Elements that are not strings become empty texts and are dropped with the blank ones: [" a ",
// "", 5] gives just "a". A value that is not an array gives an empty list.
QStringList trimmedNonEmpty(const QJsonValue &value)
{
    QStringList result;
    // Held in a const local so that the loop uses the const iterators and does not detach the
    // shared array.
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array) {
        const QString text = item.toString().trimmed();
        if (!text.isEmpty())
            result.append(text);
    }
    return result;
}

} // namespace

// An unknown text gives the same result as "Complementary", so a caller that must tell them apart
// has to look at the text itself.
RelationshipType IngredientRelationship::parseType(const QString &text)
{
    return parseById(text, kTypeIds, RelationshipType::Complementary);
}

// Only the exact word "Directional", after trimming, gives a one-way relationship. An empty,
// misspelt or differently cased text is read as Bidirectional.
RelationshipDirection IngredientRelationship::parseDirection(const QString &text)
{
    return text.trimmed() == QLatin1String("Directional") ? RelationshipDirection::Directional
                                                          : RelationshipDirection::Bidirectional;
}

RelationshipPolarity IngredientRelationship::parsePolarity(const QString &text)
{
    return parseById(text, kPolarityIds, RelationshipPolarity::Positive);
}

// A missing or unknown status counts as Active, so a relationship has to state one of the other
// ids exactly to be anything else.
RelationshipStatus IngredientRelationship::parseStatus(const QString &text)
{
    return parseById(text, kStatusIds, RelationshipStatus::Active);
}

EvidenceSourceType IngredientRelationship::parseEvidenceSource(const QString &text)
{
    return parseById(text, kSourceIds, EvidenceSourceType::Unknown);
}

// Attraction stands in for an unknown domain. domainIdSet() lets a caller test the text first,
// which the result of this method does not allow.
FunctionalDomain IngredientRelationship::parseDomain(const QString &text)
{
    return parseById(text, kDomainIds, FunctionalDomain::Attraction);
}

QualitativeMagnitude IngredientRelationship::parseMagnitude(const QString &text)
{
    return parseById(text, kMagnitudeIds, QualitativeMagnitude::Unknown);
}

QString IngredientRelationship::typeId(RelationshipType type)
{
    return idOf(type, kTypeIds, RelationshipType::Complementary);
}

QString IngredientRelationship::polarityId(RelationshipPolarity polarity)
{
    return idOf(polarity, kPolarityIds, RelationshipPolarity::Positive);
}

QString IngredientRelationship::statusId(RelationshipStatus status)
{
    return idOf(status, kStatusIds, RelationshipStatus::Active);
}

QString IngredientRelationship::activationId(RelationshipActivationState state)
{
    return idOf(state, kActivationIds, RelationshipActivationState::NotEvaluable);
}

QString IngredientRelationship::coverageId(RelationshipCoverage coverage)
{
    return idOf(coverage, kCoverageIds, RelationshipCoverage::Unavailable);
}

QString IngredientRelationship::evidenceSourceId(EvidenceSourceType source)
{
    return idOf(source, kSourceIds, EvidenceSourceType::Unknown);
}

QString IngredientRelationship::domainId(FunctionalDomain domain)
{
    return idOf(domain, kDomainIds, FunctionalDomain::Attraction);
}

QString IngredientRelationship::magnitudeId(QualitativeMagnitude magnitude)
{
    return idOf(magnitude, kMagnitudeIds, QualitativeMagnitude::Unknown);
}

// The set is built on the first call, under the language's thread-safe static initialisation, and
// is not changed later. The returned reference stays valid until the process ends its statics.
const QSet<QString> &IngredientRelationship::domainIdSet()
{
    static const QSet<QString> ids = [] {
        QSet<QString> set;
        for (const char *id : kDomainIds)
            set.insert(QLatin1String(id));
        return set;
    }();
    return ids;
}

// Index 0 is the label "Complementary", the same fallback that typeId() uses, so id and label
// agree for a value out of range as well.
QString IngredientRelationship::typeLabel(RelationshipType type)
{
    const int i = static_cast<int>(type);
    const int index = (i >= 0 && i < static_cast<int>(std::size(kTypeLabels))) ? i : 0;
    return QCoreApplication::translate(kContext, kTypeLabels[index]);
}

// The bound comes from the label table, not from the id table, so a label missing at the end leads
// to the "Not evaluable" text and not to a read past the array.
QString IngredientRelationship::activationLabel(RelationshipActivationState state)
{
    const int i = static_cast<int>(state);
    const int index = (i >= 0 && i < static_cast<int>(std::size(kActivationLabels)))
        ? i
        : static_cast<int>(RelationshipActivationState::NotEvaluable);
    return QCoreApplication::translate(kContext, kActivationLabels[index]);
}

// The issue is stamped with `currentRelationshipId` as it is at this moment, so that member has to
// be set before the first call. `valid` is only ever cleared here, so a later warning cannot undo
// an error.
void RelationshipValidationResult::addIssue(const QString &code, const QString &message, bool isError)
{
    issues.append(RelationshipValidationIssue{code, currentRelationshipId, message, isError});
    if (isError)
        valid = false;
}

RelationshipParticipant RelationshipParticipant::fromJson(const QJsonObject &o)
{
    RelationshipParticipant p;
    // Trimmed because validate() compares this id exactly, both with the known ids and with the
    // other participants. A stray blank would otherwise make it unknown or hide a duplicate.
    p.ingredientId = KnowledgeJson::text(o, "ingredientId").trimmed();
    p.role = KnowledgeJson::text(o, "role");
    // A participant counts as required unless the data says false.
    p.required = KnowledgeJson::flag(o, "required", true);
    p.matchIngredientIds = trimmedNonEmpty(o.value(QLatin1String("matchIngredientIds")));
    p.interactionFamilyId = KnowledgeJson::text(o, "interactionFamilyId").trimmed();
    // The four limits are optional values, so "no limit" stays distinct from a limit of 0.
    // validate() tests only those that are set.
    p.minimumAmountG = KnowledgeJson::optionalNumber(o, "minimumAmountG");
    p.maximumAmountG = KnowledgeJson::optionalNumber(o, "maximumAmountG");
    p.minimumPercent = KnowledgeJson::optionalNumber(o, "minimumPercent");
    p.maximumPercent = KnowledgeJson::optionalNumber(o, "maximumPercent");
    return p;
}

RelationshipCondition RelationshipCondition::fromJson(const QJsonObject &o)
{
    RelationshipCondition c;
    c.conditionType = KnowledgeJson::text(o, "conditionType");
    c.propertyId = KnowledgeJson::text(o, "propertyId");
    // The key is "operator", which is a reserved word in C++, so the member has another name. The
    // text is kept as read: an unknown operator is not detected here.
    c.operatorText = KnowledgeJson::text(o, "operator");
    c.threshold = KnowledgeJson::optionalNumber(o, "threshold");
    c.unit = KnowledgeJson::text(o, "unit");
    c.requiredIngredientIds = KnowledgeJson::texts(o.value(QLatin1String("requiredIngredientIds")));
    c.excludedIngredientIds = KnowledgeJson::texts(o.value(QLatin1String("excludedIngredientIds")));
    c.baitTypes = KnowledgeJson::texts(o.value(QLatin1String("baitTypes")));
    c.notes = KnowledgeJson::text(o, "notes");
    return c;
}

RelationshipEffect RelationshipEffect::fromJson(const QJsonObject &o)
{
    RelationshipEffect e;
    e.effectType = KnowledgeJson::text(o, "effectType");
    // The domain and the magnitude are mapped to enumerations with their fallbacks, Attraction and
    // Unknown, while `effectType` stays free text.
    e.affectedDomain = IngredientRelationship::parseDomain(KnowledgeJson::text(o, "affectedDomain"));
    e.qualitativeMagnitude = IngredientRelationship::parseMagnitude(KnowledgeJson::text(o, "qualitativeMagnitude"));
    e.explanationKey = KnowledgeJson::text(o, "explanationKey");
    e.recommendationKey = KnowledgeJson::text(o, "recommendationKey");
    return e;
}

RelationshipEvidence RelationshipEvidence::fromJson(const QJsonObject &o)
{
    RelationshipEvidence e;
    e.sourceType = IngredientRelationship::parseEvidenceSource(KnowledgeJson::text(o, "sourceType"));
    e.sourceTitle = KnowledgeJson::text(o, "sourceTitle");
    e.sourceReference = KnowledgeJson::text(o, "sourceReference");
    // 0 stands for "no year", which toJson() relies on when it leaves the key out.
    e.publicationYear = KnowledgeJson::integer(o, "publicationYear", 0);
    e.authorOrOrganization = KnowledgeJson::text(o, "authorOrOrganization");
    e.evidenceScope = KnowledgeJson::text(o, "evidenceScope");
    e.notes = KnowledgeJson::text(o, "notes");
    e.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    e.verified = KnowledgeJson::flag(o, "verified", false);
    e.addedAt = KnowledgeJson::text(o, "addedAt");
    return e;
}

// Mirrors fromJson(): what is left out here is what reading restores as a default. Source type,
// confidence and the verified flag are written even at their defaults.
QJsonObject RelationshipEvidence::toJson(const RelationshipEvidence &e)
{
    QJsonObject o;
    const auto putText = [&o](const char *key, const QString &value) {
        if (!value.isEmpty())
            o.insert(QLatin1String(key), value);
    };
    o.insert(QLatin1String("sourceType"), IngredientRelationship::evidenceSourceId(e.sourceType));
    putText("sourceTitle", e.sourceTitle);
    putText("sourceReference", e.sourceReference);
    // A year of 0 or below is not written and comes back as 0, so a negative one does not survive
    // storing.
    if (e.publicationYear > 0)
        o.insert(QLatin1String("publicationYear"), e.publicationYear);
    putText("authorOrOrganization", e.authorOrOrganization);
    putText("evidenceScope", e.evidenceScope);
    putText("notes", e.notes);
    o.insert(QLatin1String("confidence01"), e.confidence01);
    o.insert(QLatin1String("verified"), e.verified);
    putText("addedAt", e.addedAt);
    return o;
}

// Works on a local record and moves it to `out` at the very end, so a failure leaves the caller's
// object as it was. Success means that the object could be read, not that it is valid: a
// relationship without participants passes here and is reported by validate().
OperationStatus IngredientRelationship::fromJson(const QJsonObject &o, IngredientRelationship *out)
{
    if (!out)
        return OperationStatus::failure(QStringLiteral("no_target"), QString());
    IngredientRelationship r;
    r.relationshipId = KnowledgeJson::text(o, "relationshipId").trimmed();
    // The test follows the trim, so an id of blanks only is refused like a missing one.
    if (r.relationshipId.isEmpty())
        return OperationStatus::failure(QStringLiteral("missing_relationship_id"), QString());
    r.relationshipType = parseType(KnowledgeJson::text(o, "relationshipType"));
    r.direction = parseDirection(KnowledgeJson::text(o, "direction"));
    r.polarity = parsePolarity(KnowledgeJson::text(o, "polarity"));
    r.status = parseStatus(KnowledgeJson::text(o, "status"));
    r.schemaVersion = KnowledgeJson::integer(o, "schemaVersion", 1);
    r.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    r.provenance = KnowledgeJson::text(o, "provenance");
    r.groupId = KnowledgeJson::text(o, "groupId");
    r.priority = KnowledgeJson::integer(o, "priority", 0);
    r.specificity = KnowledgeJson::integer(o, "specificity", 0);
    // Elements that are not objects are dropped silently. The loss can still surface in
    // validate(): of three elements with two unusable ones, one participant remains and
    // "participant_count" is reported.
    for (const QJsonValue &v : JsonFields::array(o, "participants")) {
        if (v.isObject())
            r.participants.append(RelationshipParticipant::fromJson(v.toObject()));
    }
    // Unlike the object lists, this one keeps an entry for each element: ["Binding", 7] gives
    // Binding and Attraction, since a number has no text and takes the fallback. Duplicates are
    // kept too.
    for (const QJsonValue &v : JsonFields::array(o, "functionalDomains"))
        r.functionalDomains.append(parseDomain(v.toString()));
    for (const QJsonValue &v : JsonFields::array(o, "conditions")) {
        if (v.isObject())
            r.conditions.append(RelationshipCondition::fromJson(v.toObject()));
    }
    for (const QJsonValue &v : JsonFields::array(o, "effects")) {
        if (v.isObject())
            r.effects.append(RelationshipEffect::fromJson(v.toObject()));
    }
    for (const QJsonValue &v : JsonFields::array(o, "evidence")) {
        if (v.isObject())
            r.evidence.append(RelationshipEvidence::fromJson(v.toObject()));
    }
    r.supersedesRelationshipIds = KnowledgeJson::texts(o.value(QLatin1String("supersedesRelationshipIds")));
    *out = std::move(r);
    return OperationStatus::success();
}

// Collects the findings instead of stopping at the first, so one pass shows what has to be
// corrected. Only errors make the result invalid; missing provenance, an unknown match id and weak
// evidence are warnings. An empty `known` switches off both ingredient lookups, not the other
// checks.
RelationshipValidationResult IngredientRelationship::validate(const IngredientRelationship &r,
                                                              const QSet<QString> &known)
{
    RelationshipValidationResult result;
    // Set first, because addIssue() copies it into each issue.
    result.currentRelationshipId = r.relationshipId;
    if (r.relationshipId.trimmed().isEmpty())
        result.addIssue(QStringLiteral("missing_id"), QStringLiteral("Missing relationship ID"), true);
    if (r.participants.size() < 2)
        result.addIssue(QStringLiteral("participant_count"), QStringLiteral("At least two participants required"),
                        true);
    // fromJson() gives 1 for a missing version, so this reports only a record that states another
    // one.
    if (r.schemaVersion != 1)
        result.addIssue(QStringLiteral("schema"), QStringLiteral("Unsupported schema version"), true);
    if (!isUnitInterval(r.confidence01))
        result.addIssue(QStringLiteral("confidence"), QStringLiteral("Invalid confidence01"), true);
    if (r.evidence.isEmpty())
        result.addIssue(QStringLiteral("missing_evidence"), QStringLiteral("Evidence required"), true);
    if (r.provenance.trimmed().isEmpty())
        result.addIssue(QStringLiteral("missing_provenance"), QStringLiteral("Provenance required"), false);

    // A limit that is not set passes; only a value that is present and is NaN or infinite counts.
    const auto nonFinite = [](const std::optional<double> &v) { return v.has_value() && !std::isfinite(*v); };
    for (qsizetype i = 0; i < r.participants.size(); ++i) {
        const RelationshipParticipant &p = r.participants.at(i);
        if (p.ingredientId.trimmed().isEmpty())
            result.addIssue(QStringLiteral("empty_participant"), QStringLiteral("Empty participant ID"), true);
        else if (!known.isEmpty() && !known.contains(p.ingredientId))
            result.addIssue(QStringLiteral("unknown_ingredient"),
                            QStringLiteral("Unknown ingredient ID: ") + p.ingredientId, true);
        // Compares with earlier participants only and stops at the first match, so each repetition
        // gives one issue: the ids a, a, a give two, for the second and the third. Two empty ids
        // give a duplicate issue besides their two "empty_participant" issues.
        for (qsizetype j = 0; j < i; ++j) {
            if (r.participants.at(j).ingredientId == p.ingredientId) {
                result.addIssue(QStringLiteral("duplicate_participant"),
                                QStringLiteral("Duplicate participant: ") + p.ingredientId, true);
                break;
            }
        }
        // An unknown match id is only a warning, whereas an unknown `ingredientId` above is an
        // error. Blank entries are passed over.
        for (const QString &match : p.matchIngredientIds) {
            if (!match.trimmed().isEmpty() && !known.isEmpty() && !known.contains(match))
                result.addIssue(QStringLiteral("unknown_match_ingredient"),
                                QStringLiteral("Unknown matchIngredientId: ") + match, false);
        }
        // The four limits share this message, so the issue code is what tells them apart.
        const QString nonFiniteMessage = QStringLiteral("Non-finite amount threshold");
        if (nonFinite(p.minimumAmountG))
            result.addIssue(QStringLiteral("non_finite_min_g"), nonFiniteMessage, true);
        if (nonFinite(p.maximumAmountG))
            result.addIssue(QStringLiteral("non_finite_max_g"), nonFiniteMessage, true);
        if (nonFinite(p.minimumPercent))
            result.addIssue(QStringLiteral("non_finite_min_pct"), nonFiniteMessage, true);
        if (nonFinite(p.maximumPercent))
            result.addIssue(QStringLiteral("non_finite_max_pct"), nonFiniteMessage, true);
    }
    for (const RelationshipCondition &c : r.conditions) {
        if (c.conditionType.trimmed().isEmpty())
            result.addIssue(QStringLiteral("empty_condition"), QStringLiteral("Empty condition type"), true);
        if (nonFinite(c.threshold))
            result.addIssue(QStringLiteral("non_finite_threshold"), QStringLiteral("Non-finite condition threshold"),
                            true);
    }
    for (const RelationshipEvidence &e : r.evidence) {
        if (!isUnitInterval(e.confidence01))
            result.addIssue(QStringLiteral("evidence_confidence"), QStringLiteral("Invalid evidence confidence"),
                            true);
        // The source is also Unknown when its text was not recognised by parseEvidenceSource().
        // Such an entry still satisfies the "missing_evidence" test above.
        if (e.sourceType == EvidenceSourceType::Unknown && e.sourceReference.isEmpty())
            result.addIssue(QStringLiteral("weak_evidence"), QStringLiteral("Unknown evidence without reference"),
                            false);
    }
    return result;
}

// Removes references to internal rules from an explanation and puts neutral, translated sentences
// in place of two fixed ones. The patterns ignore case but otherwise need the exact English
// wording, so text in another language keeps its words. White space is normalised even when
// nothing matches, which also turns several lines into one.
QString IngredientRelationship::cleanExplanationWording(const QString &text)
{
    // Compiled once per process (thread-safe static initialisation) and only
    // read afterwards, so any analysis thread may use them.
    static const QRegularExpression internalRule(
        QStringLiteral(R"(\s*(?:,?\s*)?(?:This complementary pairing is documented in |according to |documented in )?)"
                       R"(QVN internal (?:rules|pairing rules|pairing guidance)\b(?:;\s*it does not guarantee improved )"
                       R"(fish response)?\.?|\s*This is a documented QVN pairing,?\s*(?:not a guarantee of improved )"
                       R"(response)?\.?|\s*form a documented QVN attractor-support pairing\.?)"),
        QRegularExpression::CaseInsensitiveOption);
    // The adjacent raw strings are joined with nothing between them, so the blank at the end of a
    // piece belongs to the pattern. The optional full stop is matched because the replacement
    // brings its own.
    static const QRegularExpression ruleBased(
        QStringLiteral(R"(Evidence is internal/rule-based and should be interpreted as supportive, not proven )"
                       R"(catch improvement\.?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression practical(
        QStringLiteral(R"(Evidence is internal/practical, not a scored formula change\.?)"),
        QRegularExpression::CaseInsensitiveOption);

    QString result = text;
    // The match takes in the blanks and the comma before the phrase and the full stop after it.
    // "Binds well, according to" followed by the internal-rules phrase and a full stop leaves
    // "Binds well", without a closing stop.
    result.remove(internalRule);
    result.replace(ruleBased,
                   QCoreApplication::translate(
                       kContext, "Read this as supportive formulation knowledge, not proven catch improvement."));
    result.replace(practical,
                   QCoreApplication::translate(
                       kContext, "This is supportive formulation guidance and does not change the scored formula."));
    // Must come before the test for the semicolon, which a trailing blank would hide.
    result = result.simplified();
    // A semicolon that introduced a removed phrase would be left hanging: "Helps binding;" becomes
    // "Helps binding". Just one is cut, and the final trim removes a blank that stood before it.
    if (result.endsWith(QLatin1Char(';')))
        result.chop(1);
    return result.trimmed();
}

// With the category's debug output off, the macro skips the whole stream expression, but the
// caller has already built both texts. noquote() and nospace() keep the line plain, with only the
// blanks written here.
void ingredientRelationshipDiag(const QString &event, const QString &detail)
{
    qCDebug(lcAnalysisRelationships).noquote().nospace()
        << "[QVN_INGREDIENT_RELATIONSHIP_DIAG] " << event << ' ' << detail;
}
