#pragma once

#include <QList>

#include <utility>

/**
 * A handful of values by key, least recently used dropped first: for tables of
 * a few entries (a catalog's preparations, a memo's scopes), where a linear
 * search beats hashing. `find` marks a hit as most recently used; `peek` does
 * not, so readers that share a lock can look. Keys compare with `==`. Not
 * thread-safe: the owner locks around it.
 */
template<typename Key, typename Value>
class LruCache
{
public:
    /** A cache of at most `capacity` (at least 1) entries. */
    explicit LruCache(qsizetype capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}

    /** The value under `key`, now the most recently used; null when absent. Valid until the next change. */
    Value *find(const Key &key)
    {
        const qsizetype at = indexOf(key);
        if (at < 0)
            return nullptr;
        if (at > 0)
            m_entries.move(at, 0);
        return &m_entries.first().second;
    }

    /** The value under `key` without changing the order; null when absent. */
    const Value *peek(const Key &key) const
    {
        const qsizetype at = indexOf(key);
        return at < 0 ? nullptr : &m_entries.at(at).second;
    }

    /**
     * Stores `value` under `key` as the most recently used entry, replacing an
     * entry with that key, and drops the least recently used one past the
     * capacity. Returns the stored value, valid until the next change.
     */
    Value &insert(const Key &key, Value value)
    {
        if (const qsizetype at = indexOf(key); at >= 0)
            m_entries.removeAt(at);
        m_entries.prepend({key, std::move(value)});
        if (m_entries.size() > m_capacity)
            m_entries.removeLast();
        return m_entries.first().second;
    }

    /** Calls `visit(key, value)` for every entry, most recently used first. */
    template<typename Visit>
    void forEach(Visit visit) const
    {
        for (const auto &entry : m_entries)
            visit(entry.first, entry.second);
    }

    /** The keys held, least recently used first. */
    QList<Key> keys() const
    {
        QList<Key> keys;
        keys.reserve(m_entries.size());
        for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
            keys.append(it->first);
        return keys;
    }

    qsizetype size() const { return m_entries.size(); }
    qsizetype capacity() const { return m_capacity; }
    void clear() { m_entries.clear(); }

private:
    qsizetype indexOf(const Key &key) const
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).first == key)
                return i;
        }
        return -1;
    }

    qsizetype m_capacity;
    /** Most recently used first. */
    QList<std::pair<Key, Value>> m_entries;
};
