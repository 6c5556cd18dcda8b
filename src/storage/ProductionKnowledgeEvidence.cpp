/*
 * Converts three evidence sections of a frozen production record between the JSON objects the
 * record holds and their typed snapshots or report. Getters parse the stored object on each call
 * and look at the section's has-flag first, while setters replace flag and payload together and
 * drop what was preserved from loading. The two rule builders bundle callbacks that work on bare
 * payloads, so the code that reads and writes the log can repair, test and count a section without
 * knowing its type.
 */
#include "storage/ProductionKnowledgeEvidence.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityRepair.h"
#include "analysis/knowledge/FunctionalSystem.h"

namespace ProductionKnowledgeEvidence {

IngredientRelationshipSnapshot relationshipSnapshot(const ProductionFrozenSnapshot &frozen)
{
    // The flag decides, not the payload: with it off, an object still held in the section is not
    // parsed.
    if (!frozen.hasInteractionEvidence)
        return IngredientRelationshipSnapshot();
    return IngredientRelationshipSnapshot::fromJson(frozen.interactionEvidence);
}

// Has no usability test, unlike the other two setters: even a default snapshot is stored with the
// flag on.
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
    // One test drives both flag and payload, so an unusable snapshot also clears a section frozen
    // earlier instead of leaving the old one in place.
    const bool usable = FunctionalSystemSnapshot::isUsable(snapshot);
    frozen.hasFunctionalSystems = usable;
    frozen.functionalSystems = usable ? snapshot.toJson() : QJsonObject();
    // Preserved keys are written back on save, so they go even when the snapshot is unusable;
    // otherwise the section as once read would return beside the new state.
    frozen.preservedSections.remove(QStringLiteral("functionalSystems"));
    frozen.preservedSections.remove(QStringLiteral("hasFunctionalSystems"));
    return usable;
}

FlaggedEvidenceRules functionalSystemsRules()
{
    FlaggedEvidenceRules rules;
    // The repair may alter both flag and snapshot through its pointers. The payload is then
    // rebuilt from the snapshot whether or not a change was reported.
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

RecipeExplainabilityReport explainabilityReport(const ProductionFrozenSnapshot &frozen)
{
    if (!frozen.hasExplainabilityReport)
        return RecipeExplainabilityReport();
    return RecipeExplainability::reportFromJson(frozen.explainabilityReport);
}

bool setExplainabilityReport(ProductionFrozenSnapshot &frozen, const RecipeExplainabilityReport &report)
{
    const bool usable = report.isUsable();
    RecipeExplainabilityReport copy = report;
    // Marks only the copy; usability was judged on the caller's report, which stays as it was.
    copy.frozen = true;
    frozen.hasExplainabilityReport = usable;
    frozen.explainabilityReport = usable ? RecipeExplainability::reportToJson(copy) : QJsonObject();
    frozen.preservedSections.remove(QStringLiteral("explainabilityReport"));
    frozen.preservedSections.remove(QStringLiteral("hasExplainabilityReport"));
    return usable;
}

FlaggedEvidenceRules explainabilityReportRules()
{
    FlaggedEvidenceRules rules;
    // Only a repair that changed the report rewrites the payload; one that ends
    // with the flag off leaves the log's copy of the section as it was read.
    rules.repair = [](bool &flag, QJsonObject &payload) {
        RecipeExplainabilityReport report = RecipeExplainability::reportFromJson(payload);
        const RecipeExplainabilityRepairResult repair = RecipeExplainability::repairStoredReport(&flag, &report);
        if (repair.changed)
            payload = RecipeExplainability::reportToJson(report);
        return EvidenceRepairReport{repair.changed, repair.repairId, repair.message};
    };
    rules.isUsable = [](const QJsonObject &payload) {
        return RecipeExplainability::reportFromJson(payload).isUsable();
    };
    rules.count = [](const QJsonObject &payload) {
        return static_cast<int>(RecipeExplainability::reportFromJson(payload).statements.size());
    };
    rules.diag = [](const QString &event, const QString &detail) { RecipeExplainability::logDiag(event, detail); };
    // Only a JSON true passes through as is: a missing key, false or the number 1 leads to a copy
    // with the mark set. The insert detaches that copy, so the payload passed in keeps its own
    // value.
    rules.stored = [](const QJsonObject &payload) {
        if (payload.value(QLatin1String("frozen")) == QJsonValue(true))
            return payload;
        QJsonObject frozenCopy = payload;
        frozenCopy.insert(QLatin1String("frozen"), true);
        return frozenCopy;
    };
    return rules;
}

void freezeKnowledgeEvidence(const IngredientRelationshipSnapshot &relationships,
                             const FunctionalSystemSnapshot &systems, const RecipeExplainabilityReport &report,
                             ProductionFrozenSnapshot &frozen)
{
    // Each setter touches only its own section, so an unusable one is cleared without stopping the
    // rest; the has-flags show the outcome.
    setRelationshipSnapshot(frozen, relationships);
    setFunctionalSystems(frozen, systems);
    setExplainabilityReport(frozen, report);
}

} // namespace ProductionKnowledgeEvidence
