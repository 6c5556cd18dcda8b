#pragma once

#include "catalog/RowKeyTable.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class PreparedCatalog;

/**
 * Lookup keys of one catalog for the amino models, computed once so that a recipe
 * line costs hash lookups instead of a catalog scan per line and pass. Every
 * lookup returns the position of the first row (catalog order) that a linear
 * search would have found, or -1.
 *
 * The index keeps copies of the ids and names it was built from; `describes`
 * tells whether a catalog still has exactly those (the other fields are read from
 * the catalog itself at lookup time, so only ids and names matter). Immutable
 * after construction and safe to share between threads.
 */
class AminoCatalogIndex
{
public:
    /** Indexes `catalog`. */
    explicit AminoCatalogIndex(const IngredientCatalog &catalog);
    /**
     * The index of the catalog `prepared` describes, from the preparation's
     * own tables (the same keys, first rows alike): no key is computed again,
     * so a catalog's new preparation after an edit or a rename gives its index
     * at no cost by its size.
     */
    explicit AminoCatalogIndex(const PreparedCatalog &prepared);

    /**
     * The index of `catalog`, built on first use and shared afterwards by every
     * thread while the catalog's ids and names stay the same. The check costs one
     * comparison of shared text per row, no key computation; inside an analysis
     * with the catalog's preparation it runs once per preparation.
     */
    static std::shared_ptr<const AminoCatalogIndex> forCatalog(const IngredientCatalog &catalog);

    /** True when `catalog` has the same ids and names in the same order. */
    bool describes(const IngredientCatalog &catalog) const;

    int size() const { return int(m_ids.size()); }

    /** First row whose id's canonical key equals `key`. */
    int firstByIdKey(const QString &key) const { return m_byIdKey.value(key, -1); }
    /** First row whose id equals `id` exactly. */
    int firstByExactId(const QString &id) const { return m_byExactId.value(id, -1); }
    /** First row whose trimmed, lower-cased id equals `foldedId`. */
    int firstByFoldedId(const QString &foldedId) const { return m_byFoldedId.value(foldedId, -1); }
    /** First row whose name's canonical key equals `key`. */
    int firstByNameKey(const QString &key) const { return m_byNameKey.firstRowOf(key); }
    /** First row whose name in plain word form (`RecipeMath::stripNonAlphanumeric`) equals `words`. */
    int firstByNameWords(const QString &words) const { return m_byNameWords.firstRowOf(words); }

private:
    /** `forCatalog` without a preparation: the index that describes `catalog`, kept or new. */
    static std::shared_ptr<const AminoCatalogIndex> matchingIndex(const IngredientCatalog &catalog);

    QList<QString> m_ids;
    RowKeyTable m_names;
    QHash<QString, int> m_byIdKey;
    QHash<QString, int> m_byExactId;
    QHash<QString, int> m_byFoldedId;
    /** The rows' name keys and plain words with their first rows (a preparation's shared with it). */
    RowKeyTable m_byNameKey;
    RowKeyTable m_byNameWords;
};
