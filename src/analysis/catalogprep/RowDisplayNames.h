#pragma once

#include "core/DisplayLanguage.h"

#include <QString>

struct Ingredient;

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

} // namespace RowDisplayNames
