#include "storage/ProductionKnowledgeEvidence.h"

#include "analysis/knowledge/FunctionalSystem.h"

namespace ProductionKnowledgeEvidence {

IngredientRelationshipSnapshot relationshipSnapshot(const ProductionFrozenSnapshot &frozen)
{
    if (!frozen.hasInteractionEvidence)
        return IngredientRelationshipSnapshot();
    return IngredientRelationshipSnapshot::fromJson(frozen.interactionEvidence);
}

void setRelationshipSnapshot(ProductionFrozenSnapshot &frozen, const IngredientRelationshipSnapshot &snapshot)
{
    frozen.hasInteractionEvidence = true;
    frozen.interactionEvidence = snapshot.toJson();
    frozen.preservedSections.remove(QStringLiteral("interactionEvidence"));
}

FunctionalSystemSnapshot functionalSystems(const ProductionFrozenSnapshot &frozen)
{
    if (!frozen.hasFunctionalSystems)
        return FunctionalSystemSnapshot();
    return FunctionalSystemSnapshot::fromJson(frozen.functionalSystems);
}

bool setFunctionalSystems(ProductionFrozenSnapshot &frozen, const FunctionalSystemSnapshot &snapshot)
{
    const bool usable = FunctionalSystemSnapshot::isUsable(snapshot);
    frozen.hasFunctionalSystems = usable;
    frozen.functionalSystems = usable ? snapshot.toJson() : QJsonObject();
    frozen.preservedSections.remove(QStringLiteral("functionalSystems"));
    frozen.preservedSections.remove(QStringLiteral("hasFunctionalSystems"));
    return usable;
}

FlaggedEvidenceRules functionalSystemsRules()
{
    FlaggedEvidenceRules rules;
    rules.repair = [](bool &flag, QJsonObject &payload) {
        FunctionalSystemSnapshot snapshot = FunctionalSystemSnapshot::fromJson(payload);
        const FunctionalSystemsRepair repair = repairFunctionalSystemsPayload(&flag, &snapshot);
        payload = snapshot.toJson();
        return EvidenceRepairReport{repair.changed, repair.code, repair.message};
    };
    rules.isUsable = [](const QJsonObject &payload) {
        return FunctionalSystemSnapshot::isUsable(FunctionalSystemSnapshot::fromJson(payload));
    };
    rules.count = [](const QJsonObject &payload) {
        return static_cast<int>(FunctionalSystemSnapshot::fromJson(payload).systems.size());
    };
    rules.diag = [](const QString &event, const QString &detail) { functionalSystemDiag(event, detail); };
    return rules;
}

} // namespace ProductionKnowledgeEvidence
