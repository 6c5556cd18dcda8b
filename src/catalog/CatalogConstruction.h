#pragma once

#include "core/Ingredient.h"

#include <QString>

/**
 * Builds a catalog the way a first start does: parse the classified table at
 * `csvPath`, load the intelligence file at `intelligencePath` and run the
 * start-up recognizer over the rows. On failure `error` (may be null) says which
 * step failed; after a failed intelligence load the parsed rows stay in `catalog`.
 */
bool loadConstructionCatalog(const QString &csvPath, const QString &intelligencePath, IngredientCatalog *catalog,
                             QString *error = nullptr);
