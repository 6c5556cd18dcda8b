#include "storage/ProductionKnowledgeEvidence.h"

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

} // namespace ProductionKnowledgeEvidence
