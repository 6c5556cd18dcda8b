#pragma once

#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"

#include <QHash>
#include <QList>
#include <QString>

/**
 * A fingerprint of everything an analysis reads of the catalog: "cat0" without
 * a catalog, else "cat:" and a hash of every row's identity, texts, values,
 * flags, amino profile and knowledge blocks. Any edit of a row changes it, so
 * cached analyses of the old catalog are never served. Recomputed on every
 * call (a linear pass over the catalog).
 */
QString catalogRevision(const IngredientCatalog *catalog);

/**
 * A fingerprint of a category map handed to an analysis: "cmap0" without one,
 * else "cmap:" and a hash of its pairs in key order.
 */
QString categoryMapRevision(const QHash<QString, QString> *categories);

/**
 * A fingerprint of the inventory rows handed to an analysis: "inv0" without
 * rows, else "inv:" and a hash of every field of every row, in order.
 */
QString inventoryRevision(const QList<InventoryIngredientRow> &rows);
