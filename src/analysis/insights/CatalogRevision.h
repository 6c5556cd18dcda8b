#pragma once

#include "core/Ingredient.h"

#include <QString>

/**
 * A fingerprint of everything an analysis reads of the catalog: "cat0" without
 * a catalog, else "cat:" and a hash of every row's identity, texts, values,
 * flags, amino profile and knowledge blocks. Any edit of a row changes it, so
 * cached analyses of the old catalog are never served. Recomputed on every
 * call (a linear pass over the catalog).
 */
QString catalogRevision(const IngredientCatalog *catalog);
