#pragma once

#include "catalog/IngredientKeyIndex.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct RecipeLine;

/**
 * Hash lookups over one vector of inventory rows, so that resolving a recipe line
 * costs a few hash probes instead of a scan. Positions index the vector the lookup
 * was built from; rebuild it whenever that vector changes (which also forgets the
 * memoised failures, which are only valid for the rows they were tried against).
 */
struct InventoryRowLookup
{
    /** Catalog index (0 or more) → position; the first row wins. */
    QHash<int, int> byIndex;
    /** `normalizeIngredientName` of the name → position, for names only one row has. */
    QHash<QString, int> byName;
    /** Normalised names that two or more rows share. */
    QSet<QString> ambiguousNames;
    /** Memo keys of lines that failed to resolve since the last rebuild. */
    QHash<QString, bool> unresolvedMemo;
    /**
     * The rows as catalog rows (`ingredientLookupKey` as id, name, kind; position i
     * is row i) and their key index, which the one line resolver decides over.
     */
    QList<Ingredient> rowsAsCatalog;
    IngredientKeyIndex rowKeys;

    void rebuild(const QList<InventoryIngredientRow> &rows);
};

/**
 * Lower-cased, trimmed, "-" and "_" read as blanks, runs of white space collapsed:
 * "Fish-Meal  LT94" and "fish meal lt94" are one name.
 */
QString normalizeIngredientName(const QString &name);

/**
 * The row that stands for `line`, by the rules the catalog decides by
 * (`IngredientIdentity::resolveLine` over `lookup.rowsAsCatalog`, a line's catalog
 * index read through `lookup.byIndex`): a line is priced and deducted as the
 * ingredient the analysis reads, never as another that shares a word, a name or a
 * stale position with it. Failures are memoised in `lookup` until its rebuild. The
 * pointer refers into `rows`; null when nothing matches.
 */
const InventoryIngredientRow *resolveRecipeIngredient(const RecipeLine &line,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      InventoryRowLookup &lookup);

/**
 * The line's ingredient id, else the id of the first row with the line's catalog
 * index that has one; empty otherwise.
 */
QString resolveLineIngredientId(const RecipeLine &line, const QList<InventoryIngredientRow> &rows);

/**
 * The first row named exactly `name`, else the row of its unique normalised name,
 * else the first row with that normalised name; null for a blank name.
 */
const InventoryIngredientRow *findInventoryRowByName(const QString &name,
                                                     const QList<InventoryIngredientRow> &rows,
                                                     const InventoryRowLookup &lookup);

/** The first row of catalog index `index` by the lookup, or null. */
const InventoryIngredientRow *findInventoryRowByIndex(int index,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      const InventoryRowLookup &lookup);
