#pragma once

#include "catalog/IngredientKeyIndex.h"
#include "catalog/RowKeyTable.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <unordered_map>

/**
 * What the analysis stages would otherwise recompute per line, computed once
 * per catalog revision: the canonical id and name keys of every row, the name
 * words, the identity key index, lookups from those keys to the first row and
 * the category of every id.
 * Immutable once built and shared between threads; it keeps positions, not the
 * rows, so pointers handed out always point into the caller's catalog.
 *
 * `of` keeps the few most recently used preparations by (catalog storage,
 * size, revision): an owner that bumps its revision on every change gets a
 * fresh preparation after each change and a lookup otherwise. Everything here
 * follows from the rows' ids, names and categories, so after an edit that
 * keeps them (an amount, a property, a tag) the new preparation takes its
 * tables from the one before instead of computing them again.
 */
class PreparedCatalog
{
public:
    using Ptr = std::shared_ptr<const PreparedCatalog>;

    /**
     * The preparation of `catalog` at `revision` (an owner revision or a content
     * fingerprint, never 0), built on first use by exactly one thread.
     */
    static Ptr of(const IngredientCatalog &catalog, quint64 revision);

    /** Builds a preparation without sharing it (tests and one-off callers). */
    explicit PreparedCatalog(const IngredientCatalog &catalog, quint64 revision = 0);

    /**
     * A preparation of `catalog` at `revision` with the tables of `identity`,
     * which must have the same ids, names and categories row for row (see
     * `sameIdentity`); only the description of the storage is new.
     */
    PreparedCatalog(const PreparedCatalog &identity, const IngredientCatalog &catalog, quint64 revision);

    /**
     * A preparation of `catalog` at `revision` made from `before`, whose
     * catalog had the same ids and categories row for row and other names in
     * the rows `renamed` only: those rows' keys are made again and kept beside
     * the tables made from every row, which stay shared with `before`, so a
     * rename costs about the same whatever the catalog's size. A lineage of
     * its own: a line may resolve to another row after a rename.
     */
    PreparedCatalog(const PreparedCatalog &before, const IngredientCatalog &catalog, quint64 revision,
                    const QList<int> &renamed);

    /**
     * Whether `catalog` has this preparation's ids, names and categories, row
     * for row. One comparison of shared text a field and row in the usual case
     * (rows copied from the ones prepared).
     */
    bool sameIdentity(const IngredientCatalog &catalog) const;

    /**
     * The rows whose name `catalog` changed, when it has this preparation's
     * size, ids and categories and at most `limit` other names; else nullopt.
     */
    std::optional<QList<int>> renamedRows(const IngredientCatalog &catalog, qsizetype limit) const;

    /** The serial of the preparation this one mended after a rename, or 0 when it was made from the rows. */
    quint64 renamedFrom() const { return m_renamedFrom; }
    /** The lineage of that preparation (expired when it is gone) and the rows renamed since, for attachments to mend alike. */
    const std::weak_ptr<const void> &renamedFromLineage() const { return m_renamedFromLineage; }
    const QList<int> &renamedRows() const { return m_renamedRows; }

    /** Whether this preparation was made from `catalog`'s current storage and size. */
    bool describes(const IngredientCatalog &catalog) const
    {
        return m_data == catalog.constData() && m_size == catalog.size();
    }

    quint64 revision() const { return m_revision; }
    qsizetype size() const { return m_size; }

    /** Unique among all preparations of the process (unlike an address, never reused). */
    quint64 serial() const { return m_serial; }

    /**
     * Shared by the preparations that take their tables from one another (the
     * ids, names and categories stayed, row for row): every line resolves to
     * the same row in each of them, so a value computed from a few rows stays
     * good in a later one while those rows are unchanged (`CarriedRowMemo`).
     */
    const std::shared_ptr<const void> &lineage() const { return m_lineage; }

    /**
     * The position of `row` when it is one of the rows of the catalog this
     * preparation describes (same storage), else -1.
     */
    qsizetype positionOf(const Ingredient *row) const
    {
        const auto *first = static_cast<const Ingredient *>(m_data);
        return row && first && row >= first && row < first + m_size ? row - first : -1;
    }

    const IngredientKeyIndex &keyIndex() const { return m_keyIndex; }

    /** canonicalIngredientKey of row `row`'s id / name; stripNonAlphanumeric of its name. */
    const QString &idKey(qsizetype row) const { return m_idKeys.at(row); }
    const QString &nameKey(qsizetype row) const { return m_nameKeys.at(row); }
    const QString &nameWords(qsizetype row) const { return m_nameWords.at(row); }
    /** The name of row `row` as prepared. */
    const QString &name(qsizetype row) const { return m_names.at(row); }

    /** Trimmed row id to the row's category (the last row of an id wins), the role groups' fallback map. */
    const QHash<QString, QString> &categoryById() const { return m_categoryById; }

    /** First row whose id is exactly `id` / whose case-folded name is `foldedName` (non-empty), or -1. */
    int firstRowOfExactId(const QString &id) const { return firstOf(m_firstByExactId, id); }
    int firstRowOfFoldedName(const QString &foldedName) const { return m_foldedNames.firstRowOf(foldedName); }
    /** First row whose trimmed, lower-cased id is `foldedId` (non-empty), or -1. */
    int firstRowOfFoldedId(const QString &foldedId) const { return firstOf(m_firstByFoldedId, foldedId); }

    /**
     * The rows' ids and names as given, and the first-row tables whole
     * (shared, not copied), for an index that answers from the same keys.
     */
    const QList<QString> &ids() const { return m_ids; }
    const RowKeyTable &names() const { return m_names; }
    const QHash<QString, int> &firstRowByExactId() const { return m_firstByExactId; }
    const QHash<QString, int> &firstRowByFoldedId() const { return m_firstByFoldedId; }
    /** The rows' name keys and name words with the first row of each. */
    const RowKeyTable &nameKeys() const { return m_nameKeys; }
    const RowKeyTable &nameWordsTable() const { return m_nameWords; }

    /** First row whose id / name / name words have `key` (non-empty), or -1. */
    int firstRowOfIdKey(const QString &key) const { return m_keyIndex.firstIndexOfIdKey(key); }
    int firstRowOfNameKey(const QString &key) const { return m_nameKeys.firstRowOf(key); }
    int firstRowOfNameWords(const QString &words) const { return m_nameWords.firstRowOf(words); }

    /**
     * The value of type `T` derived from this preparation's catalog: `build()`
     * (returning a shared pointer to a `T` made from the catalog this
     * preparation describes) runs on first use, and every later caller shares
     * what it made for as long as the preparation lives. This is how a higher
     * layer keeps its own per-row features once per catalog revision. Built
     * outside the lock, so a builder may use other attachments; when two threads
     * race, the first one stored wins and the other's is dropped.
     */
    template<typename T, typename Build>
    std::shared_ptr<const T> attachment(Build build) const
    {
        const std::type_index type(typeid(T));
        {
            std::lock_guard<std::mutex> lock(m_attachmentMutex);
            if (const auto it = m_attachments.find(type); it != m_attachments.end())
                return std::static_pointer_cast<const T>(it->second);
        }
        std::shared_ptr<const T> made = build();
        std::lock_guard<std::mutex> lock(m_attachmentMutex);
        const auto stored = m_attachments.try_emplace(type, std::move(made)).first;
        return std::static_pointer_cast<const T>(stored->second);
    }

private:
    static int firstOf(const QHash<QString, int> &table, const QString &key)
    {
        if (key.isEmpty())
            return -1;
        return table.value(key, -1);
    }

    const void *m_data = nullptr;
    qsizetype m_size = 0;
    quint64 m_revision = 0;
    quint64 m_serial = 0;
    quint64 m_renamedFrom = 0;
    std::weak_ptr<const void> m_renamedFromLineage;
    QList<int> m_renamedRows;
    std::shared_ptr<const void> m_lineage;
    /** The rows' ids, names and categories as given (shared text), for `sameIdentity`. */
    QList<QString> m_ids;
    RowKeyTable m_names;
    QList<QString> m_categories;
    IngredientKeyIndex m_keyIndex;
    QList<QString> m_idKeys;
    /** Every name's canonical key, plain words and `toCaseFolded` form, each with its first row. */
    RowKeyTable m_nameKeys;
    RowKeyTable m_nameWords;
    RowKeyTable m_foldedNames;
    QHash<QString, QString> m_categoryById;
    QHash<QString, int> m_firstByExactId;
    QHash<QString, int> m_firstByFoldedId;
    mutable std::mutex m_attachmentMutex;
    mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> m_attachments;
};

/**
 * Values derived from one preparation's rows (by row, or by a line's identity
 * texts), computed on first use and remembered for every thread: kept as an
 * attachment (`PreparedCatalog::attachment`), so such a value is computed
 * once per catalog revision. One attachment per type: each kind of value has
 * a `Value` type of its own. Bounded: dropped whole past a few thousand keys.
 */
template<typename Value, typename Key = qsizetype>
class PreparedRowMemo
{
public:
    /** The value of `key`: remembered, else `compute()` (run outside the lock) remembered. */
    template<typename Compute>
    Value get(const Key &key, Compute compute) const
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (const auto it = m_values.constFind(key); it != m_values.cend())
                return it.value();
        }
        const Value value = compute();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_values.size() >= 8192)
            m_values.clear();
        m_values.insert(key, value);
        return value;
    }

private:
    mutable std::mutex m_mutex;
    mutable QHash<Key, Value> m_values;
};

/**
 * The preparation of the catalog that the analysis on this thread runs with,
 * for the physical model's lookups, which are handed the catalog alone: while
 * a scope lives, `current` answers with its preparation for that very catalog
 * (same storage and size), and a lookup becomes a hash lookup instead of a
 * scan with the same result. Scopes nest; each restores the one it replaced.
 */
class PreparedCatalogScope
{
public:
    explicit PreparedCatalogScope(PreparedCatalog::Ptr prepared);
    ~PreparedCatalogScope();
    PreparedCatalogScope(const PreparedCatalogScope &) = delete;
    PreparedCatalogScope &operator=(const PreparedCatalogScope &) = delete;

    /** The preparation of the innermost scope when it describes `catalog`, else null. */
    static const PreparedCatalog *current(const IngredientCatalog &catalog);

    /** The preparation of the innermost scope when `row` is one of its catalog's rows, else null. */
    static const PreparedCatalog *holding(const Ingredient *row);

private:
    PreparedCatalog::Ptr m_prepared;
    const PreparedCatalog *m_outer = nullptr;
};
