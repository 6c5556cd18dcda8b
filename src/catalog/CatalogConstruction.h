#pragma once

#include "core/Ingredient.h"
#include "platform/OperationStatus.h"

#include <QString>

/**
 * Builds a catalog the way a first start does: parse the classified table at
 * `csvPath`, load the intelligence file at `intelligencePath` and run the
 * start-up recognizer over the rows. Fails with "no_target", the table's own
 * code, or "intelligence_unavailable" (missing, unreadable or empty file);
 * after a failed intelligence load the parsed rows stay in `catalog`.
 */
[[nodiscard]] OperationStatus loadConstructionCatalog(const QString &csvPath, const QString &intelligencePath,
                                                      IngredientCatalog *catalog);
