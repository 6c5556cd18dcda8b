#pragma once

#include <QString>

class PreparedCatalog;
struct Ingredient;

namespace PreparedRowNames {

/**
 * `IngredientNameLocalizer::displayNameIn(row, language)`, remembered per row of
 * `prepared` (when `row` is one of the rows it describes), language and names
 * revision: a per-row feature every analysis of the revision asks for, shared
 * by every thread. A row of another catalog is named on the spot.
 */
QString displayNameIn(const PreparedCatalog *prepared, const Ingredient &row, const QString &language);

} // namespace PreparedRowNames
