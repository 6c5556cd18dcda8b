#pragma once

#include "core/DisplayLanguage.h"

#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct RecipeLine;

namespace RowDisplayNames {

/**
 * `IngredientNameLocalizer::displayName(row, language)`, remembered for every
 * thread by what it reads of the row (id, name, whether the user added it),
 * the language and the names revision: every analysis names its lines' rows in
 * its texts, and after an edit of another row the names stand.
 */
QString displayNameIn(const Ingredient &row, const DisplayLanguage &language);

/**
 * `IngredientNameLocalizer::displayNameForMode(id, name, Automatic, language)`
 * for a line known by its id and name, remembered for every thread by those,
 * the language and the names revision.
 */
QString lineDisplayNameIn(const QString &id, const QString &name, const DisplayLanguage &language);

/**
 * The name of recipe line `line` wherever a line is named (the recipe table,
 * the insights cards): `lineDisplayNameIn` of the line's id, or, without one, of
 * the id of the first of `rows` that holds its catalog index, and of its name.
 * A line of the user's own (a name that is not the catalog's) keeps its name.
 */
QString lineShownName(const RecipeLine &line, const QList<InventoryIngredientRow> &rows, const DisplayLanguage &language);

} // namespace RowDisplayNames
