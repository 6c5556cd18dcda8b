#pragma once

#include "core/Ingredient.h"
#include "core/RecipeFamily.h"

#include <QList>

struct RecipeIngredientIndexRecoveryStats;

/**
 * Runs the line identity pass over every version of `families`, in file order,
 * with one key index for the whole workspace, against `catalog` (none: nothing
 * changes). Only versions whose lines change are written back: the rest stay
 * shared with the caller's lists, so a save that repairs a few lines does not
 * leave a second copy of the workspace for the GUI thread to free. Returns the
 * number of lines changed; `stats` (may be null) counts what was resolved.
 */
int repairWorkspaceLines(QList<RecipeFamily> &families, const QList<Ingredient> *catalog,
                         RecipeIngredientIndexRecoveryStats *stats);
