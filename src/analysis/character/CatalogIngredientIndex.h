#pragma once

#include "core/Ingredient.h"

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * The catalog's ingredients by exact id, for the character profiles. It holds the
 * catalog as an implicitly shared list and the row of each id: a table of copies
 * of every ingredient was 1.4 MB beside the session's own catalog, and the profile
 * only reads. An id given twice names its later row. Read-only once made, so it is
 * shared between threads as it is.
 */
class CatalogIngredientIndex
{
public:
    CatalogIngredientIndex() = default;
    /** Over `catalog`, shared with the caller's list; rows without an id are left out. */
    explicit CatalogIngredientIndex(const IngredientCatalog &catalog);

    /** The ingredient of `id`, or null; valid as long as this index. */
    const Ingredient *find(const QString &id) const;
    /** The number of distinct ids. */
    qsizetype size() const { return m_rowById.size(); }
    bool isEmpty() const { return m_rowById.isEmpty(); }
    /** The distinct ids, in no particular order. */
    QStringList ids() const { return m_rowById.keys(); }

private:
    IngredientCatalog m_catalog;
    QHash<QString, qsizetype> m_rowById;
};
