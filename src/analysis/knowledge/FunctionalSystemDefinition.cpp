/*
 * Turns one JSON object into a system definition or a rule. Both readers fill a local value and
 * move it to the caller as the last step, so a failure on the way leaves the target as it was. A
 * null target or an id that is empty after trimming is what makes them fail; odd values in the
 * other fields are carried along and left to the registry's validators, which see the finished
 * list.
 */
#include "analysis/knowledge/FunctionalSystemDefinition.h"

#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/KnowledgeJson.h"

namespace {

QStringList list(const QJsonObject &o, const char *key)
{
    return KnowledgeJson::texts(o.value(QLatin1String(key)));
}

} // namespace

OperationStatus FunctionalSystemDefinition::fromJson(const QJsonObject &o, FunctionalSystemDefinition *out)
{
    if (!out)
        return OperationStatus::failure(QStringLiteral("null_out"), QString());
    FunctionalSystemDefinition d;
    // Trimmed at the source because the registry's load looks this id up as it stands, without
    // trimming again.
    d.systemId = KnowledgeJson::text(o, "systemId").trimmed();
    if (d.systemId.isEmpty())
        return OperationStatus::failure(QStringLiteral("empty_system_id"), QString());
    d.displayNameKey = KnowledgeJson::text(o, "displayNameKey");
    d.descriptionKey = KnowledgeJson::text(o, "descriptionKey");
    d.evidenceDomains = list(o, "evidenceDomains");
    d.relevantAnalyticalProperties = list(o, "relevantAnalyticalProperties");
    d.relevantIngredientFunctions = list(o, "relevantIngredientFunctions");
    d.relevantRelationshipDomains = list(o, "relevantRelationshipDomains");
    d.supportingSystems = list(o, "supportingSystems");
    d.potentiallyRestrictingSystems = list(o, "potentiallyRestrictingSystems");
    d.applicableBaitTypes = list(o, "applicableBaitTypes");
    d.status = IngredientRelationship::parseStatus(KnowledgeJson::text(o, "status"));
    // The fallback of 1 is the version the registry's load accepts, so an entry without the field
    // is not skipped for its version.
    d.schemaVersion = KnowledgeJson::integer(o, "schemaVersion", 1);
    *out = std::move(d);
    return OperationStatus::success();
}

OperationStatus FunctionalSystemRule::fromJson(const QJsonObject &o, FunctionalSystemRule *out)
{
    if (!out)
        return OperationStatus::failure(QStringLiteral("null_out"), QString());
    FunctionalSystemRule r;
    r.ruleId = KnowledgeJson::text(o, "ruleId").trimmed();
    if (r.ruleId.isEmpty())
        return OperationStatus::failure(QStringLiteral("empty_rule_id"), QString());
    // An empty system id or condition does not fail here. A failure would end the reading of the
    // whole rules document, while `validateRules` lets the load drop just this one rule.
    r.systemId = KnowledgeJson::text(o, "systemId").trimmed();
    r.conditionSet = KnowledgeJson::text(o, "conditionSet").trimmed();
    r.resultingState = FunctionalSystem::parseState(KnowledgeJson::text(o, "resultingState"));
    r.expressionEffect = FunctionalSystem::parseExpressionState(KnowledgeJson::text(o, "expressionEffect"));
    r.priority = KnowledgeJson::integer(o, "priority", 0);
    r.specificity = KnowledgeJson::integer(o, "specificity", 0);
    r.evidenceRequirement = KnowledgeJson::text(o, "evidenceRequirement");
    r.explanationKey = KnowledgeJson::text(o, "explanationKey");
    r.limitationKey = KnowledgeJson::text(o, "limitationKey");
    r.crossTargetSystemIds = list(o, "crossTargetSystemIds");
    r.crossEffectType = FunctionalSystem::parseEffectType(KnowledgeJson::text(o, "crossEffectType"));
    r.magnitude = IngredientRelationship::parseMagnitude(KnowledgeJson::text(o, "magnitude"));
    r.status = IngredientRelationship::parseStatus(KnowledgeJson::text(o, "status"));
    r.schemaVersion = KnowledgeJson::integer(o, "schemaVersion", 1);
    *out = std::move(r);
    return OperationStatus::success();
}
