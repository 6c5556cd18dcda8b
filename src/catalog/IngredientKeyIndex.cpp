#include "IngredientKeyIndex.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "core/Ingredient.h"

#include <QSet>

#include <algorithm>

IngredientKeyIndex::IngredientKeyIndex(const QList<Ingredient> &catalog)
    : m_size(int(catalog.size()))
{
    m_firstByIdKey.reserve(catalog.size());
    m_byNameKey.reserve(catalog.size());
    for (int i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        const QString idKey = canonicalIngredientKey(row.id);
        if (!idKey.isEmpty() && !m_firstByIdKey.contains(idKey))
            m_firstByIdKey.insert(idKey, i);
        const QString nameKey = canonicalIngredientKey(row.name);
        if (!nameKey.isEmpty())
            m_byNameKey[nameKey].append(i);
    }
    // Row keys need the complete id set, because the alias check consults it.
    m_rowKeys.reserve(m_size);
    m_byRowKey.reserve(catalog.size() * 6);
    for (int i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        const QStringList keys = IngredientIdentity::candidateKeysForIdAndName(row.id, row.name, *this);
        for (const QString &key : keys)
            m_byRowKey[key].append(i);
        m_rowKeys.append(keys);
    }
}

namespace {

/** Takes every `row` out of `key`'s rows, and the key with its last row. */
void removeRow(QHash<QString, QList<int>> &rowsByKey, const QString &key, int row)
{
    const auto it = rowsByKey.find(key);
    if (it == rowsByKey.end())
        return;
    it->removeAll(row);
    if (it->isEmpty())
        rowsByKey.erase(it);
}

/** Puts `row` among `key`'s rows in catalog order, after any equal position (as indexing appends them). */
void insertRow(QHash<QString, QList<int>> &rowsByKey, const QString &key, int row)
{
    QList<int> &rows = rowsByKey[key];
    rows.insert(std::upper_bound(rows.begin(), rows.end(), row) - rows.begin(), row);
}

} // namespace

void IngredientKeyIndex::renameRow(int index, const QString &oldNameKey, const QString &id, const QString &name)
{
    if (index < 0 || index >= m_size)
        return;
    if (!oldNameKey.isEmpty())
        removeRow(m_byNameKey, oldNameKey, index);
    if (const QString nameKey = canonicalIngredientKey(name); !nameKey.isEmpty())
        insertRow(m_byNameKey, nameKey, index);
    for (const QString &key : std::as_const(m_rowKeys[index]))
        removeRow(m_byRowKey, key, index);
    const QStringList keys = IngredientIdentity::candidateKeysForIdAndName(id, name, *this);
    for (const QString &key : keys)
        insertRow(m_byRowKey, key, index);
    m_rowKeys[index] = keys;
}

QList<int> IngredientKeyIndex::indicesOfNameKey(const QString &key) const
{
    return m_byNameKey.value(key);
}

QStringList IngredientKeyIndex::rowKeys(int index) const
{
    if (index < 0 || index >= m_rowKeys.size())
        return {};
    return m_rowKeys.at(index);
}

QList<int> IngredientKeyIndex::indicesSharingAnyKey(const QStringList &keys) const
{
    QList<int> rows;
    for (const QString &key : keys) {
        const auto it = m_byRowKey.constFind(key);
        if (it != m_byRowKey.cend())
            rows.append(it.value());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
