/*
 * Converts relationship snapshots to JSON objects and back. Writing and reading mirror each other
 * key by key, so a key changed on one side has to change on the other. Each interaction goes
 * through its own pair of helpers, which the snapshot's toJson and fromJson call for every list
 * element. Reading takes each field on its own and replaces unusable values with defaults, so one
 * bad field does not cost the rest of the record.
 */
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"

#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/JsonFields.h"

#include <QJsonArray>

namespace {

QJsonArray textArray(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

/** Every element as text; an element that is not a text gives an empty text. */
QStringList textList(const QJsonValue &value)
{
    return KnowledgeJson::texts(value);
}

// Matches the whole name with its letter case: "Partial" is read, "partial" is not. Unknown or
// empty text becomes Unavailable. The names have to equal those coverageId writes, or a stored
// coverage would not survive a round trip.
RelationshipCoverage coverageExact(const QString &text)
{
    if (text == QLatin1String("Complete"))
        return RelationshipCoverage::Complete;
    if (text == QLatin1String("Partial"))
        return RelationshipCoverage::Partial;
    if (text == QLatin1String("Limited"))
        return RelationshipCoverage::Limited;
    if (text == QLatin1String("LegacyUnknown"))
        return RelationshipCoverage::LegacyUnknown;
    return RelationshipCoverage::Unavailable;
}

// Exact match as for the coverage. NotEvaluable needs no row in the table because it is the
// fallback; a new state without a row would be read back as NotEvaluable.
RelationshipActivationState activationExact(const QString &text)
{
    static const std::pair<const char *, RelationshipActivationState> kStates[] = {
        {"Active", RelationshipActivationState::Active},
        {"PartiallyActive", RelationshipActivationState::PartiallyActive},
        {"ConditionNotMet", RelationshipActivationState::ConditionNotMet},
        {"InsufficientEvidence", RelationshipActivationState::InsufficientEvidence},
        {"Suppressed", RelationshipActivationState::Suppressed},
        {"Experimental", RelationshipActivationState::Experimental},
    };
    // Few enough entries for a linear search, run once per interaction read.
    for (const auto &[id, state] : kStates) {
        if (text == QLatin1String(id))
            return state;
    }
    return RelationshipActivationState::NotEvaluable;
}

// Enums are written as their text ids, not as numbers, so reordering an enum does not change the
// meaning of stored records.
QJsonObject interactionToJson(const DetectedInteraction &d)
{
    QJsonObject o;
    o.insert(QLatin1String("relationshipId"), d.relationshipId);
    o.insert(QLatin1String("matchedParticipants"), textArray(d.matchedParticipants));
    o.insert(QLatin1String("missingParticipants"), textArray(d.missingParticipants));
    o.insert(QLatin1String("conditionResults"), textArray(d.conditionResults));
    o.insert(QLatin1String("coverage"), IngredientRelationship::coverageId(d.coverage));
    o.insert(QLatin1String("confidence01"), d.confidence01);
    o.insert(QLatin1String("activationState"), IngredientRelationship::activationId(d.activationState));
    o.insert(QLatin1String("explanation"), d.explanation);
    o.insert(QLatin1String("affectedDomains"), textArray(d.affectedDomains));
    o.insert(QLatin1String("relationshipType"), IngredientRelationship::typeId(d.relationshipType));
    o.insert(QLatin1String("polarity"), IngredientRelationship::polarityId(d.polarity));
    o.insert(QLatin1String("status"), IngredientRelationship::statusId(d.status));
    // Stored beside the status although the evaluator derives it from there; reading takes this
    // flag as it is.
    o.insert(QLatin1String("experimental"), d.experimental);
    QJsonArray evidence;
    for (const RelationshipEvidence &e : d.evidence)
        evidence.append(RelationshipEvidence::toJson(e));
    o.insert(QLatin1String("evidence"), evidence);
    // Left out when empty, which is the case for verdicts that are neither Active nor
    // Experimental. Reading a record without the key gives the same empty map.
    if (!d.snapshotFields.isEmpty())
        o.insert(QLatin1String("snapshotFields"), QJsonObject::fromVariantMap(d.snapshotFields));
    return o;
}

// A missing field does not reject the interaction: even an empty object gives a record, with
// defaults in place.
DetectedInteraction interactionFromJson(const QJsonObject &o)
{
    DetectedInteraction d;
    d.relationshipId = KnowledgeJson::text(o, "relationshipId");
    d.matchedParticipants = textList(o.value(QLatin1String("matchedParticipants")));
    d.missingParticipants = textList(o.value(QLatin1String("missingParticipants")));
    d.conditionResults = textList(o.value(QLatin1String("conditionResults")));
    // Coverage and activation state go through the local exact matchers, while type, polarity and
    // status use the parsers of IngredientRelationship.
    d.coverage = coverageExact(KnowledgeJson::text(o, "coverage"));
    d.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    d.activationState = activationExact(KnowledgeJson::text(o, "activationState"));
    d.explanation = KnowledgeJson::text(o, "explanation");
    d.affectedDomains = textList(o.value(QLatin1String("affectedDomains")));
    d.relationshipType = IngredientRelationship::parseType(KnowledgeJson::text(o, "relationshipType"));
    d.polarity = IngredientRelationship::parsePolarity(KnowledgeJson::text(o, "polarity"));
    d.status = IngredientRelationship::parseStatus(KnowledgeJson::text(o, "status"));
    d.experimental = KnowledgeJson::flag(o, "experimental", false);
    for (const QJsonValue &v : JsonFields::array(o, "evidence")) {
        // Elements that are not objects are dropped, so an object, a number and an object give two
        // evidence entries. Text lists differ: there a bad element keeps its place as an empty
        // text.
        if (v.isObject())
            d.evidence.append(RelationshipEvidence::fromJson(v.toObject()));
    }
    const QJsonValue fields = o.value(QLatin1String("snapshotFields"));
    // An absent key gives an undefined value, which is not an object, so the map stays empty.
    if (fields.isObject())
        d.snapshotFields = fields.toObject().toVariantMap();
    return d;
}

} // namespace

// The counters and summaries are written as held, not recomputed from the interactions. Insertion
// order does not matter, as QJsonObject keeps its keys sorted.
QJsonObject IngredientRelationshipSnapshot::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("schemaVersion"), schemaVersion);
    o.insert(QLatin1String("generatedAtUtc"), generatedAtUtc);
    o.insert(QLatin1String("activeCount"), activeCount);
    o.insert(QLatin1String("partialCount"), partialCount);
    o.insert(QLatin1String("conflictCount"), conflictCount);
    o.insert(QLatin1String("experimentalCount"), experimentalCount);
    o.insert(QLatin1String("evaluatedRelationshipCount"), evaluatedRelationshipCount);
    o.insert(QLatin1String("candidateRelationshipCount"), candidateRelationshipCount);
    o.insert(QLatin1String("coverageSummary"), coverageSummary);
    o.insert(QLatin1String("confidenceSummary"), confidenceSummary);
    // Written only when there is something to list, unlike detectedInteractions, which is present
    // even as an empty array.
    if (!unknownReasons.isEmpty())
        o.insert(QLatin1String("unknownReasons"), textArray(unknownReasons));
    QJsonArray interactions;
    // The array keeps the list's order, which evaluateRecipe leaves ascending by relationship id.
    for (const DetectedInteraction &d : detectedInteractions)
        interactions.append(interactionToJson(d));
    o.insert(QLatin1String("detectedInteractions"), interactions);
    return o;
}

IngredientRelationshipSnapshot IngredientRelationshipSnapshot::fromJson(const QJsonObject &o)
{
    IngredientRelationshipSnapshot s;
    // A record without a version is taken as version 1. The number is only carried along; no field
    // is read differently because of it.
    s.schemaVersion = KnowledgeJson::integer(o, "schemaVersion", 1);
    s.generatedAtUtc = KnowledgeJson::text(o, "generatedAtUtc");
    // The counters come from their own keys and are not checked against the interactions, so a
    // record with a dropped element keeps its stored counts.
    s.activeCount = KnowledgeJson::integer(o, "activeCount", 0);
    s.partialCount = KnowledgeJson::integer(o, "partialCount", 0);
    s.conflictCount = KnowledgeJson::integer(o, "conflictCount", 0);
    s.experimentalCount = KnowledgeJson::integer(o, "experimentalCount", 0);
    s.evaluatedRelationshipCount = KnowledgeJson::integer(o, "evaluatedRelationshipCount", 0);
    s.candidateRelationshipCount = KnowledgeJson::integer(o, "candidateRelationshipCount", 0);
    s.coverageSummary = KnowledgeJson::text(o, "coverageSummary");
    s.confidenceSummary = KnowledgeJson::text(o, "confidenceSummary");
    s.unknownReasons = textList(o.value(QLatin1String("unknownReasons")));
    for (const QJsonValue &v : JsonFields::array(o, "detectedInteractions")) {
        // Skips elements that are not objects and keeps the rest in stored order, without sorting
        // again.
        if (v.isObject())
            s.detectedInteractions.append(interactionFromJson(v.toObject()));
    }
    return s;
}
