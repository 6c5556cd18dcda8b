#pragma once

#include <QHash>
#include <QList>

/**
 * A small bounded map that drops its least recently stored entry when a new key
 * would exceed the capacity. Storing a key again makes it the newest; reading
 * (`find`) does not change the order, so a value that is only read ages out
 * like any other. Meant for a few dozen entries: the order is a plain list.
 * Not thread-safe: an owner shared between threads guards it with its own lock.
 */
template<typename Key, typename Value>
class LruCache
{
public:
    /** `capacity` below 1 is taken as 1. */
    explicit LruCache(qsizetype capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}

    /** The stored value of `key`, or null; valid until the cache next changes. */
    const Value *find(const Key &key) const
    {
        const auto it = m_entries.constFind(key);
        return it == m_entries.cend() ? nullptr : &it.value();
    }

    /** Stores `value` under `key` as the newest entry, first dropping the oldest when a new key finds it full. */
    void insert(const Key &key, const Value &value)
    {
        if (m_entries.contains(key))
            m_order.removeOne(key);
        else if (m_entries.size() >= m_capacity)
            m_entries.remove(m_order.takeFirst());
        m_entries.insert(key, value);
        m_order.append(key);
    }

    /** Drops every entry. */
    void clear()
    {
        m_entries.clear();
        m_order.clear();
    }

    /** The keys held, oldest store first. */
    const QList<Key> &keys() const { return m_order; }
    qsizetype size() const { return m_entries.size(); }
    qsizetype capacity() const { return m_capacity; }

private:
    qsizetype m_capacity;
    QHash<Key, Value> m_entries;
    QList<Key> m_order;
};
