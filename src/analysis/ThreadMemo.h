#pragma once

#include <QHash>
#include <QString>

/**
 * A bounded per-thread memo of a pure function of text: the keyword
 * classifications the stages ask for with the same few hundred texts on every
 * line of every analysis. Being per thread it needs no lock; being a memo of a
 * pure function it never changes a result. It is dropped whole when full.
 * The reference `get` returns lasts until the next call only: copy it first.
 */
template<typename Value, typename Key = QString>
class ThreadMemo
{
public:
    template<typename Compute>
    const Value &get(const Key &text, Compute compute)
    {
        if (const auto it = m_values.constFind(text); it != m_values.cend())
            return it.value();
        if (m_values.size() >= kEntries)
            m_values.clear();
        return m_values.insert(text, compute()).value();
    }

private:
    static constexpr qsizetype kEntries = 4096;
    QHash<Key, Value> m_values;
};

/**
 * A bounded per-thread memo of values that depend on shared, immutable data
 * (a catalog preparation, a knowledge snapshot) as well as on a key. `Scope`
 * holds shared pointers to that data and compares them by address: holding
 * them keeps the data alive, so an address can't be reused by other data while
 * the memo remembers it. A call under another scope drops every value first.
 */
template<typename Scope, typename Key, typename Value>
class ScopedThreadMemo
{
public:
    template<typename Compute>
    const Value &get(const Scope &scope, const Key &key, Compute compute)
    {
        if (!(scope == m_scope)) {
            m_values.clear();
            m_scope = scope;
        }
        if (const auto it = m_values.constFind(key); it != m_values.cend())
            return it.value();
        if (m_values.size() >= kEntries)
            m_values.clear();
        return m_values.insert(key, compute()).value();
    }

private:
    static constexpr qsizetype kEntries = 4096;
    Scope m_scope{};
    QHash<Key, Value> m_values;
};
