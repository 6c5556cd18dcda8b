/*
 * Builds tables from keys to row positions in two passes over the catalog and answers lookups from
 * them. A rename leaves those shared tables alone and writes the new row lists into small change
 * tables, which reads consult first; when these outgrow a limit, they are merged into a fresh
 * shared set. A change entry holds the complete row list of its key, not a difference, so a read
 * takes its answer from one table and never combines two.
 */
#include "IngredientKeyIndex.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "core/Ingredient.h"

#include <QSet>

#include <algorithm>

// Points at an empty set of tables instead of null, so that the readers can dereference it without
// a test.
IngredientKeyIndex::IngredientKeyIndex()
    : m_shared(std::make_shared<const Shared>())
{
}

IngredientKeyIndex::IngredientKeyIndex(const QList<Ingredient> &catalog)
    : m_size(int(catalog.size()))
{
    auto shared = std::make_shared<Shared>();
    QHash<QString, QList<int>> &byNameKey = shared->byNameKey;
    QList<QStringList> &rowKeys = shared->rowKeys;
    QHash<QString, QList<int>> &byRowKey = shared->byRowKey;
    m_firstByIdKey.reserve(catalog.size());
    byNameKey.reserve(catalog.size());
    for (int i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        const QString idKey = canonicalIngredientKey(row.id);
        // The first row keeps a repeated id key: if rows 2 and 5 share one, it stays mapped to 2.
        if (!idKey.isEmpty() && !m_firstByIdKey.contains(idKey))
            m_firstByIdKey.insert(idKey, i);
        const QString nameKey = canonicalIngredientKey(row.name);
        if (!nameKey.isEmpty())
            byNameKey[nameKey].append(i);
    }
    // Row keys need the complete id set, because the alias check consults it.
    rowKeys.reserve(m_size);
    // Room for about six keys per row, to avoid rehashing; it is not a limit.
    byRowKey.reserve(catalog.size() * 6);
    for (int i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        const QStringList keys = IngredientIdentity::candidateKeysForIdAndName(row.id, row.name, *this);
        for (const QString &key : keys)
            byRowKey[key].append(i);
        // Appended even when empty, so that a position in this list is also the row's position in
        // the catalog.
        rowKeys.append(keys);
    }
    m_shared = std::move(shared);
}

namespace {

/**
 * Renamed rows kept apart from the shared tables before the index is made
 * whole again: a user's renames between two restarts, not an import.
 */
constexpr qsizetype kChangedRows = 32;

/** `rows` without `row`. */
QList<int> withoutRow(QList<int> rows, int row)
{
    rows.removeAll(row);
    return rows;
}

/** `rows` with `row` in catalog order, after any equal position (as indexing appends them). */
QList<int> withRow(QList<int> rows, int row)
{
    // The binary search needs `rows` ascending, which both constructor passes ensure by appending
    // rising positions. {2, 5, 9} with 7 becomes {2, 5, 7, 9}. A position already present would be
    // entered twice, so renameRow removes the row first.
    rows.insert(std::upper_bound(rows.cbegin(), rows.cend(), row) - rows.cbegin(), row);
    return rows;
}

/** `shared` with the rows of `changed` in place of its own (empty rows drop the key). */
QHash<QString, QList<int>> merged(const QHash<QString, QList<int>> &shared, const QHash<QString, QList<int>> &changed)
{
    // The copy detaches on its first write, so the table passed in stays as it was for the indexes
    // that still share it.
    QHash<QString, QList<int>> table = shared;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.value().isEmpty())
            table.remove(it.key());
        else
            table.insert(it.key(), it.value());
    }
    return table;
}

} // namespace

// Tests for the entry, not for a non-empty list: an empty list in `changed` means the key has lost
// its last row, and it must hide the shared rows.
QList<int> IngredientKeyIndex::rowsNow(const QHash<QString, QList<int>> &shared,
                                       const QHash<QString, QList<int>> &changed, const QString &key)
{
    if (!changed.isEmpty()) {
        if (const auto it = changed.constFind(key); it != changed.cend())
            return it.value();
    }
    return shared.value(key);
}

void IngredientKeyIndex::setRows(const QHash<QString, QList<int>> &shared, QHash<QString, QList<int>> &changed,
                                 const QString &key, QList<int> rows)
{
    // A key missing from the shared table reads as an empty list. Renaming a row and then back
    // therefore removes the entries again instead of piling them up.
    if (rows == shared.value(key))
        changed.remove(key);
    else
        changed.insert(key, std::move(rows));
}

// Old keys are withdrawn before new ones are entered. If row 4 keeps a key across the rename, its
// list loses 4 and regains it once, ends equal to the shared list and leaves no change entry. The
// row's current keys must also be read before its own entry is replaced further down. An index
// outside the catalog is ignored.
void IngredientKeyIndex::renameRow(int index, const QString &oldNameKey, const QString &id, const QString &name)
{
    if (index < 0 || index >= m_size)
        return;
    // This reference is valid only until `m_shared` is replaced at the end, which can free the old
    // tables.
    const Shared &shared = *m_shared;
    if (!oldNameKey.isEmpty())
        setRows(shared.byNameKey, m_changedByNameKey, oldNameKey,
                withoutRow(rowsNow(shared.byNameKey, m_changedByNameKey, oldNameKey), index));
    if (const QString nameKey = canonicalIngredientKey(name); !nameKey.isEmpty())
        setRows(shared.byNameKey, m_changedByNameKey, nameKey,
                withRow(rowsNow(shared.byNameKey, m_changedByNameKey, nameKey), index));
    for (const QString &key : rowKeys(index))
        setRows(shared.byRowKey, m_changedByRowKey, key,
                withoutRow(rowsNow(shared.byRowKey, m_changedByRowKey, key), index));
    // The alias check reads the id table, which a rename does not update, so `id` has to be the
    // row's existing id.
    const QStringList keys = IngredientIdentity::candidateKeysForIdAndName(id, name, *this);
    for (const QString &key : keys)
        setRows(shared.byRowKey, m_changedByRowKey, key,
                withRow(rowsNow(shared.byRowKey, m_changedByRowKey, key), index));
    if (keys == shared.rowKeys.at(index))
        m_changedRowKeys.remove(index);
    else
        m_changedRowKeys.insert(index, keys);
    // With the limit at 32, up to 32 changed rows and 256 changed keys stay apart; the 33rd row or
    // the 257th key triggers the merge. Copies that hold the old shared set keep using it.
    if (m_changedRowKeys.size() <= kChangedRows
        && m_changedByNameKey.size() + m_changedByRowKey.size() <= 8 * kChangedRows)
        return;
    auto whole = std::make_shared<Shared>();
    whole->byNameKey = merged(shared.byNameKey, m_changedByNameKey);
    whole->byRowKey = merged(shared.byRowKey, m_changedByRowKey);
    whole->rowKeys = shared.rowKeys;
    for (auto it = m_changedRowKeys.cbegin(); it != m_changedRowKeys.cend(); ++it)
        whole->rowKeys[it.key()] = it.value();
    m_shared = std::move(whole);
    m_changedByNameKey.clear();
    m_changedByRowKey.clear();
    m_changedRowKeys.clear();
}

QList<int> IngredientKeyIndex::indicesOfNameKey(const QString &key) const
{
    return rowsNow(m_shared->byNameKey, m_changedByNameKey, key);
}

QStringList IngredientKeyIndex::rowKeys(int index) const
{
    if (index < 0 || index >= m_shared->rowKeys.size())
        return {};
    if (!m_changedRowKeys.isEmpty()) {
        if (const auto it = m_changedRowKeys.constFind(index); it != m_changedRowKeys.cend())
            return it.value();
    }
    return m_shared->rowKeys.at(index);
}

QList<int> IngredientKeyIndex::indicesSharingAnyKey(const QStringList &keys) const
{
    QList<int> rows;
    for (const QString &key : keys) {
        rows.append(rowsNow(m_shared->byRowKey, m_changedByRowKey, key));
    }
    // Sorting comes first because std::unique drops only neighbouring equals: {1, 4} and {4, 7}
    // are joined to {1, 4, 4, 7} and reduced to {1, 4, 7}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
