#include "catalog/RowKeyTable.h"

namespace {

/**
 * Rows whose text may differ from the shared texts before the table is made
 * from every row again: a user's renames between two restarts, not an import.
 */
constexpr qsizetype kChangedRows = 32;

} // namespace

RowKeyTable::RowKeyTable(QList<QString> keys, bool firstRows)
{
    auto shared = std::make_shared<Shared>();
    shared->keys = std::move(keys);
    shared->firstRowsKept = firstRows;
    if (firstRows) {
        const qsizetype rows = shared->keys.size();
        shared->firstRows.reserve(rows);
        for (qsizetype i = 0; i < rows; ++i) {
            const QString &key = shared->keys.at(i);
            if (key.isEmpty())
                continue;
            if (const auto it = shared->firstRows.constFind(key); it == shared->firstRows.cend())
                shared->firstRows.insert(key, int(i));
            else
                shared->laterRows[key].append(int(i));
        }
    }
    m_shared = std::move(shared);
}

RowKeyTable RowKeyTable::withKeys(const QHash<int, QString> &keys) const
{
    RowKeyTable next = *this;
    next.m_firstRows.clear();
    const QList<QString> &shared = m_shared->keys;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.key() < 0 || it.key() >= shared.size())
            continue;
        if (sameRowText(it.value(), shared.at(it.key())))
            next.m_keys.remove(it.key());
        else
            next.m_keys.insert(it.key(), it.value());
    }
    if (next.m_keys.size() > kChangedRows) {
        QList<QString> all;
        all.reserve(shared.size());
        for (qsizetype i = 0; i < shared.size(); ++i)
            all.append(next.at(i));
        return RowKeyTable(std::move(all), m_shared->firstRowsKept);
    }
    if (!m_shared->firstRowsKept)
        return next;
    // Only the texts a changed row had or has may have another first row; each
    // is worked out again from the shared rows and the changed ones.
    for (auto it = next.m_keys.cbegin(); it != next.m_keys.cend(); ++it) {
        for (const QString &key : {shared.at(it.key()), it.value()}) {
            if (key.isEmpty() || next.m_firstRows.contains(key))
                continue;
            const int first = next.firstRowNow(key);
            if (first != m_shared->firstRows.value(key, -1))
                next.m_firstRows.insert(key, first);
        }
    }
    return next;
}

int RowKeyTable::firstRowNow(const QString &key) const
{
    int first = -1;
    // A changed row never has its shared text any more: of the shared rows of
    // `key` the first unchanged one counts, then every changed row that took it.
    if (const auto it = m_shared->firstRows.constFind(key); it != m_shared->firstRows.cend()) {
        if (!m_keys.contains(it.value()))
            first = it.value();
        else if (const auto later = m_shared->laterRows.constFind(key); later != m_shared->laterRows.cend()) {
            for (const int row : later.value()) {
                if (!m_keys.contains(row)) {
                    first = row;
                    break;
                }
            }
        }
    }
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if ((first < 0 || it.key() < first) && it.value() == key)
            first = it.key();
    }
    return first;
}

QList<int> RowKeyTable::overlaidRows() const
{
    QList<int> rows = m_keys.keys();
    std::sort(rows.begin(), rows.end());
    return rows;
}
