#pragma once

#include <QString>

/**
 * Diagnostic lines of the knowledge-block readers. Each writes its line only when
 * its switch is set: "QVN_DEBUG_LIQUID_COMPOSITION", "QVN_DEBUG_PRESERVATION" or
 * "QVN_DEBUG_NUTRITION_HANDLING".
 */
namespace KnowledgeBlockLog {

/** Whether the switch of the liquid-composition block is set. */
bool liquidCompositionEnabled();
/** Whether the switch of the preservation block is set. */
bool preservationEnabled();
/** Whether the switch of the nutrition-handling block is set. */
bool nutritionHandlingEnabled();

} // namespace KnowledgeBlockLog

/** "[LIQUID_COMPOSITION_LOAD] ignored invalid field=<key> id=<id>" when its switch is set. */
void logLiquidCompositionIgnored(const QString &id, const QString &key);

/** "[PRESERVATION_LOAD] ignored invalid field=<key> id=<id>" when its switch is set. */
void logPreservationIgnored(const QString &id, const QString &key);

/** "[NUTRITION_HANDLING_LOAD] ignored invalid field=<key> id=<id>" when its switch is set. */
void logNutritionHandlingIgnored(const QString &id, const QString &key);
