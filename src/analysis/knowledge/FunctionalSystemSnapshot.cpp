/*
 * Converts the evaluation of a recipe's functional systems to JSON and back, with one
 * toJson()/fromJson() pair for each record type. The snapshot is the outermost record: it nests
 * the results, the cross-system effects and the balance, and each result nests its evidence, so
 * both directions run from the snapshot down. No state is shared between calls. Each key is
 * spelled once for writing and once for reading, and the two must change together, because a key
 * that no longer matches is read as missing and gives the default without an error.
 */
#include "analysis/knowledge/FunctionalSystemSnapshot.h"

#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/JsonFields.h"

#include <QJsonArray>

namespace {

// An empty list gives an empty array, so the key it is stored under stays present. Order and
// duplicates are kept.
QJsonArray array(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// A missing key needs no test here: value() then gives an undefined QJsonValue, and
// readStringArray() decides what that and other values that are not arrays become.
QStringList list(const QJsonObject &o, const char *key)
{
    return readStringArray(o.value(QLatin1String(key)));
}

} // namespace

QJsonObject CrossSystemEffect::toJson(const CrossSystemEffect &e)
{
    QJsonObject o;
    o.insert(QLatin1String("sourceSystemId"), e.sourceSystemId);
    o.insert(QLatin1String("targetSystemId"), e.targetSystemId);
    o.insert(QLatin1String("effectType"), FunctionalSystem::effectTypeId(e.effectType));
    // Written through FunctionalSystem but read back through
    // IngredientRelationship::parseMagnitude(), so both must use the same ids. An id that only the
    // writer knows would come back as Unknown.
    o.insert(QLatin1String("magnitude"), FunctionalSystem::magnitudeId(e.magnitude));
    o.insert(QLatin1String("evidence"), e.evidence);
    o.insert(QLatin1String("confidence01"), e.confidence01);
    o.insert(QLatin1String("explanation"), e.explanation);
    o.insert(QLatin1String("ruleId"), e.ruleId);
    return o;
}

CrossSystemEffect CrossSystemEffect::fromJson(const QJsonObject &o)
{
    CrossSystemEffect e;
    e.sourceSystemId = KnowledgeJson::text(o, "sourceSystemId");
    e.targetSystemId = KnowledgeJson::text(o, "targetSystemId");
    e.effectType = FunctionalSystem::parseEffectType(KnowledgeJson::text(o, "effectType"));
    // The text is trimmed and then compared exactly: " Strong " is recognised, while "strong"
    // gives Unknown.
    e.magnitude = IngredientRelationship::parseMagnitude(KnowledgeJson::text(o, "magnitude"));
    e.evidence = KnowledgeJson::text(o, "evidence");
    e.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    e.explanation = KnowledgeJson::text(o, "explanation");
    e.ruleId = KnowledgeJson::text(o, "ruleId");
    return e;
}

QJsonObject FunctionalSystemEvidence::toJson(const FunctionalSystemEvidence &e)
{
    QJsonObject o;
    o.insert(QLatin1String("systemId"), e.systemId);
    o.insert(QLatin1String("analyticalEvidence"), array(e.analyticalEvidence));
    o.insert(QLatin1String("ingredientContributionEvidence"), array(e.ingredientContributionEvidence));
    o.insert(QLatin1String("interactionEvidenceIds"), array(e.interactionEvidenceIds));
    o.insert(QLatin1String("referenceProfileEvidence"), array(e.referenceProfileEvidence));
    o.insert(QLatin1String("decisionEvidence"), array(e.decisionEvidence));
    o.insert(QLatin1String("supportingSystemEvidence"), array(e.supportingSystemEvidence));
    o.insert(QLatin1String("restrictingSystemEvidence"), array(e.restrictingSystemEvidence));
    // The opposite split to the magnitude: IngredientRelationship writes the coverage id and
    // FunctionalSystem::parseCoverage() reads it. A value outside the enumeration is stored as
    // "Unavailable".
    o.insert(QLatin1String("coverage"), IngredientRelationship::coverageId(e.coverage));
    o.insert(QLatin1String("confidence01"), e.confidence01);
    o.insert(QLatin1String("limitations"), array(e.limitations));
    // Leaving the key out loses nothing, since fromJson() reads a missing provenance as an empty
    // text.
    if (!e.provenance.isEmpty())
        o.insert(QLatin1String("provenance"), e.provenance);
    return o;
}

FunctionalSystemEvidence FunctionalSystemEvidence::fromJson(const QJsonObject &o)
{
    FunctionalSystemEvidence e;
    e.systemId = KnowledgeJson::text(o, "systemId");
    e.analyticalEvidence = list(o, "analyticalEvidence");
    e.ingredientContributionEvidence = list(o, "ingredientContributionEvidence");
    e.interactionEvidenceIds = list(o, "interactionEvidenceIds");
    e.referenceProfileEvidence = list(o, "referenceProfileEvidence");
    e.decisionEvidence = list(o, "decisionEvidence");
    e.supportingSystemEvidence = list(o, "supportingSystemEvidence");
    e.restrictingSystemEvidence = list(o, "restrictingSystemEvidence");
    e.coverage = FunctionalSystem::parseCoverage(KnowledgeJson::text(o, "coverage"));
    e.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    e.limitations = list(o, "limitations");
    e.provenance = KnowledgeJson::text(o, "provenance");
    return e;
}

QJsonObject FunctionalSystemBalance::toJson(const FunctionalSystemBalance &b)
{
    QJsonObject o;
    o.insert(QLatin1String("strongestSystemIds"), array(b.strongestSystemIds));
    o.insert(QLatin1String("weakestEvaluableSystemIds"), array(b.weakestEvaluableSystemIds));
    o.insert(QLatin1String("restrictedSystemIds"), array(b.restrictedSystemIds));
    // A pair is one text that is stored and read whole. Its two ids are neither separated nor
    // checked here.
    o.insert(QLatin1String("conflictingSystemPairs"), array(b.conflictingSystemPairs));
    o.insert(QLatin1String("wellBalancedPairs"), array(b.wellBalancedPairs));
    o.insert(QLatin1String("dominantTradeOff"), b.dominantTradeOff);
    o.insert(QLatin1String("overallCoverage"), IngredientRelationship::coverageId(b.overallCoverage));
    o.insert(QLatin1String("overallConfidence01"), b.overallConfidence01);
    o.insert(QLatin1String("summaryExplanation"), b.summaryExplanation);
    return o;
}

FunctionalSystemBalance FunctionalSystemBalance::fromJson(const QJsonObject &o)
{
    FunctionalSystemBalance b;
    b.strongestSystemIds = list(o, "strongestSystemIds");
    b.weakestEvaluableSystemIds = list(o, "weakestEvaluableSystemIds");
    b.restrictedSystemIds = list(o, "restrictedSystemIds");
    b.conflictingSystemPairs = list(o, "conflictingSystemPairs");
    b.wellBalancedPairs = list(o, "wellBalancedPairs");
    b.dominantTradeOff = KnowledgeJson::text(o, "dominantTradeOff");
    b.overallCoverage = FunctionalSystem::parseCoverage(KnowledgeJson::text(o, "overallCoverage"));
    b.overallConfidence01 = KnowledgeJson::number(o, "overallConfidence01", 0.0);
    b.summaryExplanation = KnowledgeJson::text(o, "summaryExplanation");
    return b;
}

QJsonObject FunctionalSystemResult::toJson(const FunctionalSystemResult &r)
{
    QJsonObject o;
    o.insert(QLatin1String("systemId"), r.systemId);
    o.insert(QLatin1String("state"), FunctionalSystem::stateId(r.state));
    o.insert(QLatin1String("expressionState"), FunctionalSystem::expressionStateId(r.expressionState));
    o.insert(QLatin1String("confidence01"), r.confidence01);
    o.insert(QLatin1String("coverage"), IngredientRelationship::coverageId(r.coverage));
    o.insert(QLatin1String("primaryContributors"), array(r.primaryContributors));
    o.insert(QLatin1String("supportingContributors"), array(r.supportingContributors));
    o.insert(QLatin1String("detectedInteractionIds"), array(r.detectedInteractionIds));
    o.insert(QLatin1String("supportingSystems"), array(r.supportingSystems));
    o.insert(QLatin1String("restrictingSystems"), array(r.restrictingSystems));
    o.insert(QLatin1String("strengths"), array(r.strengths));
    o.insert(QLatin1String("limitations"), array(r.limitations));
    o.insert(QLatin1String("explanation"), r.explanation);
    o.insert(QLatin1String("confidenceExplanation"), r.confidenceExplanation);
    o.insert(QLatin1String("recommendationEligible"), r.recommendationEligible);
    // The evidence has its own systemId, coverage, confidence01 and limitations, stored apart from
    // the result's fields of the same names. Nothing here makes the two sets agree, so code that
    // changes one must decide about the other.
    o.insert(QLatin1String("evidence"), FunctionalSystemEvidence::toJson(r.evidence));
    o.insert(QLatin1String("activatedRuleIds"), array(r.activatedRuleIds));
    return o;
}

FunctionalSystemResult FunctionalSystemResult::fromJson(const QJsonObject &o)
{
    FunctionalSystemResult r;
    r.systemId = KnowledgeJson::text(o, "systemId");
    r.state = FunctionalSystem::parseState(KnowledgeJson::text(o, "state"));
    r.expressionState = FunctionalSystem::parseExpressionState(KnowledgeJson::text(o, "expressionState"));
    r.confidence01 = KnowledgeJson::number(o, "confidence01", 0.0);
    r.coverage = FunctionalSystem::parseCoverage(KnowledgeJson::text(o, "coverage"));
    r.primaryContributors = list(o, "primaryContributors");
    r.supportingContributors = list(o, "supportingContributors");
    r.detectedInteractionIds = list(o, "detectedInteractionIds");
    r.supportingSystems = list(o, "supportingSystems");
    r.restrictingSystems = list(o, "restrictingSystems");
    r.strengths = list(o, "strengths");
    r.limitations = list(o, "limitations");
    r.explanation = KnowledgeJson::text(o, "explanation");
    r.confidenceExplanation = KnowledgeJson::text(o, "confidenceExplanation");
    // The fallback is true, like the member's own default: a result stored without this key counts
    // as eligible. The two defaults have to stay equal, or a missing key would mean something else
    // than a newly created result.
    r.recommendationEligible = KnowledgeJson::flag(o, "recommendationEligible", true);
    // The evidence's systemId comes from the nested object alone. It is not filled in from the
    // result, so it can be empty while `r.systemId` is set.
    r.evidence = FunctionalSystemEvidence::fromJson(JsonFields::object(o, "evidence"));
    r.activatedRuleIds = list(o, "activatedRuleIds");
    return r;
}

QJsonObject FunctionalSystemSnapshot::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("schemaVersion"), schemaVersion);
    o.insert(QLatin1String("generatedAtUtc"), generatedAtUtc);
    o.insert(QLatin1String("coverageSummary"), coverageSummary);
    o.insert(QLatin1String("confidenceSummary"), confidenceSummary);
    o.insert(QLatin1String("strongestSystems"), array(strongestSystems));
    o.insert(QLatin1String("limitedSystems"), array(limitedSystems));
    o.insert(QLatin1String("conflictedSystems"), array(conflictedSystems));
    // An absent key therefore means that no reasons were recorded. The other lists are written
    // even when they are empty.
    if (!unknownReasons.isEmpty())
        o.insert(QLatin1String("unknownReasons"), array(unknownReasons));
    // The array must be complete before insert(), which stores a copy of it: a result appended
    // afterwards would not reach `o`. The effects below follow the same order.
    QJsonArray results;
    for (const FunctionalSystemResult &r : systems)
        results.append(FunctionalSystemResult::toJson(r));
    o.insert(QLatin1String("systems"), results);
    QJsonArray effects;
    for (const CrossSystemEffect &e : crossSystemEffects)
        effects.append(CrossSystemEffect::toJson(e));
    o.insert(QLatin1String("crossSystemEffects"), effects);
    o.insert(QLatin1String("balance"), FunctionalSystemBalance::toJson(balance));
    return o;
}

FunctionalSystemSnapshot FunctionalSystemSnapshot::fromJson(const QJsonObject &o)
{
    FunctionalSystemSnapshot s;
    // The version is kept as read and is not compared with a supported one. toJson() writes the
    // same number back, so reading and storing a snapshot does not raise its version.
    s.schemaVersion = KnowledgeJson::integer(o, "schemaVersion", 1);
    s.generatedAtUtc = KnowledgeJson::text(o, "generatedAtUtc");
    s.coverageSummary = KnowledgeJson::text(o, "coverageSummary");
    s.confidenceSummary = KnowledgeJson::text(o, "confidenceSummary");
    s.strongestSystems = list(o, "strongestSystems");
    s.limitedSystems = list(o, "limitedSystems");
    s.conflictedSystems = list(o, "conflictedSystems");
    // This has to come before the loop over the systems: the assignment replaces the whole list,
    // so a skip reason appended earlier would be lost. The stored reasons stay in front of the new
    // one.
    s.unknownReasons = list(o, "unknownReasons");
    // Counts the elements left out, so that a shortened list can be told from a complete one. For
    // example, an array of one object, the number 3 and the text "x" gives one system and the
    // reason "skipped_non_object_system_entry:2".
    int skipped = 0;
    for (const QJsonValue &v : JsonFields::array(o, "systems")) {
        if (v.isObject())
            s.systems.append(FunctionalSystemResult::fromJson(v.toObject()));
        else
            ++skipped;
    }
    // One reason carries the total, and none is added for a count of 0. toJson() writes only
    // objects into "systems", so storing the snapshot and reading it again keeps this reason
    // without adding a second one.
    if (skipped > 0)
        s.unknownReasons.append(QStringLiteral("skipped_non_object_system_entry:%1").arg(skipped));
    // Elements that are not objects are passed over here without a count or a reason, unlike those
    // of "systems".
    for (const QJsonValue &v : JsonFields::array(o, "crossSystemEffects")) {
        if (v.isObject())
            s.crossSystemEffects.append(CrossSystemEffect::fromJson(v.toObject()));
    }
    s.balance = FunctionalSystemBalance::fromJson(JsonFields::object(o, "balance"));
    return s;
}
