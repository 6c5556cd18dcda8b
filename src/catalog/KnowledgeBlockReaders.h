#pragma once

#include "core/IngredientKnowledgeBlocks.h"

#include <QJsonObject>
#include <QString>

/**
 * Readers of the three knowledge blocks of an intelligence record. Each takes
 * the record's JSON object and its key (for the diagnostic lines). A block whose
 * key is missing or not an object stays not present; otherwise each field is
 * taken only when present, well-typed and in range, and rejected numbers are
 * reported when the block's switch is set. A summary line follows for every
 * block that became present.
 */
namespace KnowledgeBlockReaders {

/** The "liquid_composition" block; present when at least one field was taken. */
IngredientLiquidComposition readLiquidComposition(const QJsonObject &record, const QString &key);

/** The "preservation" block; present when at least one field was taken. */
IngredientPreservation readPreservation(const QJsonObject &record, const QString &key);

/**
 * The "nutrition_handling" block: ignored as a whole (and "mode" reported) unless
 * its trimmed "mode" is one of the six modes exactly; otherwise present.
 */
IngredientNutritionHandling readNutritionHandling(const QJsonObject &record, const QString &key);

} // namespace KnowledgeBlockReaders
