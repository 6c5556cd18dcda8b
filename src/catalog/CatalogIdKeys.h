#pragma once

#include <QHash>
#include <QString>

/**
 * The canonical id keys of one catalog's rows, each with the position of the first
 * row that carries it. This is all the identity tables need to know of a catalog to
 * decide whether an alias applies in it, so they depend on this and not on the
 * whole key index built on top of it. Immutable once filled; safe to share
 * read-only between threads.
 */
class CatalogIdKeys
{
public:
    /** Position of the first row whose id has canonical key `key`, or -1. */
    int firstIndexOfIdKey(const QString &key) const;

    /** Every canonical id key with the position of its first row (shared, not copied). */
    const QHash<QString, int> &firstIndexByIdKey() const { return m_firstByIdKey; }

    /** Whether some row's id has canonical key `key`. */
    bool hasIdKey(const QString &key) const { return m_firstByIdKey.contains(key); }

    /**
     * `target` when an alias from canonical key `key` to `target` may be applied in
     * this catalog (no row has `key` as its id, a row has `target`), else empty.
     */
    QString applicableAliasTarget(const QString &key, const QString &target) const;

protected:
    /** Filled by the index that indexes the catalog. */
    QHash<QString, int> m_firstByIdKey;
};
