#pragma once

#include "catalog/CatalogIdKeys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct Ingredient;

/**
 * Identity keys of one catalog, computed once so that resolving many recipe lines
 * costs hash lookups instead of a catalog scan per line: the first row of every
 * canonical id key, the rows of every display-name key, and the candidate keys of
 * every row with an inverted index from key to rows.
 *
 * The index also decides whether an alias of the identity tables applies to this
 * catalog (its `CatalogIdKeys` part): only to a text whose key no row carries as
 * its id, and only when the target is a row's id. It copies what it needs and does
 * not keep the catalog; rebuild it whenever the catalog changes. Immutable after construction, so it can
 * be shared read-only between threads.
 */
class IngredientKeyIndex : public CatalogIdKeys
{
public:
    /** An index of the empty catalog. */
    IngredientKeyIndex();
    /** Indexes `catalog` (rows in vector order). */
    explicit IngredientKeyIndex(const QList<Ingredient> &catalog);

    /** Number of rows indexed. */
    int size() const { return m_size; }

    /** Positions of the rows whose display name has canonical key `key`, in catalog order. */
    QList<int> indicesOfNameKey(const QString &key) const;

    /** Candidate keys of the row at `index` (its id, then its name), alias-checked. */
    QStringList rowKeys(int index) const;

    /** Positions, ascending and unique, of the rows that share any of `keys`. */
    QList<int> indicesSharingAnyKey(const QStringList &keys) const;

    /**
     * The index after the row at `index` took the name `name` (its id kept, so
     * no other row's keys change): its name key `oldNameKey` and its candidate
     * keys are exchanged for the new ones, as indexing the renamed catalog would
     * give them. The tables made from every row stay shared with the index
     * this one was copied from: only the renamed rows' keys are kept apart,
     * so a copy and a rename cost the same whatever the catalog's size.
     */
    void renameRow(int index, const QString &oldNameKey, const QString &id, const QString &name);

private:
    /** What indexing every row made; shared by the copies and renames of one index. */
    struct Shared
    {
        QHash<QString, QList<int>> byNameKey;
        QList<QStringList> rowKeys;
        QHash<QString, QList<int>> byRowKey;
    };

    /** The rows of `key` now: `changed`'s when a rename changed them, else the shared table's. */
    static QList<int> rowsNow(const QHash<QString, QList<int>> &shared, const QHash<QString, QList<int>> &changed,
                              const QString &key);
    /** Records `rows` as the rows of `key` now, apart only while they differ from the shared table's. */
    static void setRows(const QHash<QString, QList<int>> &shared, QHash<QString, QList<int>> &changed,
                        const QString &key, QList<int> rows);

    int m_size = 0;
    /** Never null. */
    std::shared_ptr<const Shared> m_shared;
    /** The name keys and candidate keys whose rows a rename changed, with the rows now. */
    QHash<QString, QList<int>> m_changedByNameKey;
    QHash<QString, QList<int>> m_changedByRowKey;
    /** The renamed rows' candidate keys now. */
    QHash<int, QStringList> m_changedRowKeys;
};
