#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>

/**
 * One text per catalog row (a name, or a key made from it) and, when asked
 * for, the first row of every non-empty text. Made once from every row, then
 * shared by the tables of the same catalog after a rename of a row or two:
 * such a table keeps the rows whose text differs from the shared one's and the
 * texts whose first row moved with them, so a rename costs the same whatever
 * the catalog's size and frees nothing by it. Past a few dozen such rows the
 * table is made from every row again. Every answer is the one a table made
 * from the rows as they stand now would give. A plain value, immutable once
 * made: copies share what they can, any thread may read it.
 */
class RowKeyTable
{
public:
    /** The table of no rows. */
    RowKeyTable()
        : RowKeyTable(QList<QString>{}, false)
    {
    }
    /** The table of `keys`, row by row; with `firstRows`, also the first row of each non-empty key. */
    explicit RowKeyTable(QList<QString> keys, bool firstRows = true);

    /** This table after the rows of `keys` took the texts given there (the other rows kept theirs). */
    RowKeyTable withKeys(const QHash<int, QString> &keys) const;

    qsizetype size() const { return m_shared->keys.size(); }

    /** The text of row `row` (in range). */
    const QString &at(qsizetype row) const
    {
        if (!m_keys.isEmpty()) {
            if (const auto it = m_keys.constFind(int(row)); it != m_keys.cend())
                return it.value();
        }
        return m_shared->keys.at(row);
    }

    /** The first row whose text is `key` (non-empty), or -1; always -1 without `firstRows`. */
    int firstRowOf(const QString &key) const
    {
        if (key.isEmpty())
            return -1;
        if (!m_firstRows.isEmpty()) {
            if (const auto it = m_firstRows.constFind(key); it != m_firstRows.cend())
                return it.value();
        }
        return m_shared->firstRows.value(key, -1);
    }

    /**
     * The rows whose text `textOf(row)` differs from this table's, when at most
     * `limit` do; else nullopt. One comparison of (usually shared) text a row.
     */
    template<typename TextOf>
    std::optional<QList<int>> differingRows(TextOf textOf, qsizetype limit) const;

    /** Whether this table and `other` share the texts made from every row (one stays a rename of the other). */
    bool sharesRowsWith(const RowKeyTable &other) const { return m_shared == other.m_shared; }

    /** The rows whose text differs from the shared texts', ascending (a caller's own per-row data mends those). */
    QList<int> overlaidRows() const;

    /** The texts made from every row, true for all rows but `overlaidRows`. */
    const QList<QString> &sharedKeys() const { return m_shared->keys; }

private:
    struct Shared
    {
        QList<QString> keys;
        bool firstRowsKept = false;
        QHash<QString, int> firstRows;
        /** The later rows of a text more than one row has, ascending. */
        QHash<QString, QList<int>> laterRows;
    };

    /** The first row of `key` as the rows stand now, from the shared tables and the changed rows. */
    int firstRowNow(const QString &key) const;

    /** Never null. */
    std::shared_ptr<const Shared> m_shared;
    /** The rows whose text is not the shared one, with their text now. */
    QHash<int, QString> m_keys;
    /** The texts whose first row is not the shared table's: the row now, or -1. */
    QHash<QString, int> m_firstRows;
};

/** Same text; text shared with the row it was taken from (the usual case) is told without reading it. */
inline bool sameRowText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

template<typename TextOf>
std::optional<QList<int>> RowKeyTable::differingRows(TextOf textOf, qsizetype limit) const
{
    const qsizetype rows = size();
    const QList<QString> &shared = sharedKeys();
    // Against the shared texts first (one pointer comparison a row in the
    // usual case), then the changed rows against their texts now.
    QList<int> differing;
    const qsizetype passLimit = limit + m_keys.size();
    for (qsizetype i = 0; i < rows; ++i) {
        if (!sameRowText(textOf(i), shared.at(i))) {
            if (differing.size() == passLimit)
                return std::nullopt;
            differing.append(int(i));
        }
    }
    if (m_keys.isEmpty())
        return differing;
    QList<int> now;
    for (const int row : differing) {
        if (!m_keys.contains(row))
            now.append(row);
    }
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (!sameRowText(textOf(it.key()), it.value()))
            now.append(it.key());
    }
    if (now.size() > limit)
        return std::nullopt;
    std::sort(now.begin(), now.end());
    return now;
}
