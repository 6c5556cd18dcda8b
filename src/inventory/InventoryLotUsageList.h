#pragma once

#include "core/inventory/InventoryLotUsage.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>

/**
 * The lot store's usages: a plain list of values, or one that is still to be
 * read. A few years of production leave hundreds of thousands of usages in the
 * lot file, and nothing the window shows first needs them, so start-up hands
 * their reading to a function that runs once, on whichever thread asks first
 * (a worker after the window shows, or the commit or save that needs them).
 *
 * Every copy of a list made before the reading ended shares that one reading:
 * a copy asked on another thread waits for it, never reads an empty list, so
 * a commit that comes early still sees (and keeps) every usage.
 *
 * The usages read (or given) at once stay shared and unchanged by every copy;
 * a change (`append`) goes into the copy's own list of usages added since,
 * which follow them. So the commit's working copy of the store adds its few
 * usages without copying the hundreds of thousands it shares with the session's
 * store and with the store as last written.
 *
 * The idempotency keys are kept in a set beside the usages (made once with
 * the reading, or when first asked of usages given at once; added to by each
 * append), so that a commit's check of its new usages is not a pass over all.
 *
 * One list object belongs to one thread at a time, as any value does; copies
 * may be used on different threads.
 */
class InventoryLotUsageList
{
public:
    /** Walks the usages read at once and then those added since, in order. */
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = InventoryLotUsage;
        using difference_type = std::ptrdiff_t;
        using pointer = const InventoryLotUsage *;
        using reference = const InventoryLotUsage &;

        const_iterator() = default;
        reference operator*() const { return *m_at; }
        pointer operator->() const { return m_at; }
        const_iterator &operator++()
        {
            if (++m_at == m_partEnd && m_next) {
                m_at = m_next;
                m_partEnd = m_nextEnd;
                m_next = m_nextEnd = nullptr;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

    private:
        friend class InventoryLotUsageList;
        const_iterator(pointer at, pointer partEnd, pointer next, pointer nextEnd)
            : m_at(at), m_partEnd(partEnd), m_next(next), m_nextEnd(nextEnd)
        {
        }
        pointer m_at = nullptr;
        pointer m_partEnd = nullptr;
        pointer m_next = nullptr;
        pointer m_nextEnd = nullptr;
    };

    InventoryLotUsageList() = default;
    InventoryLotUsageList(QList<InventoryLotUsage> usages);
    InventoryLotUsageList(std::initializer_list<InventoryLotUsage> usages)
        : InventoryLotUsageList(QList<InventoryLotUsage>(usages))
    {
    }

    /**
     * A list whose usages `read` gives when first asked for; `read` runs at
     * most once for this list and all its copies, and must not throw.
     */
    static InventoryLotUsageList deferred(std::function<QList<InventoryLotUsage>()> read);

    /**
     * Every usage in order, as one list; reads them (or waits for the reading)
     * first when they are still to be read. Shared, not copied, while nothing
     * was added since the reading; a walk over them is `begin`/`end`.
     */
    QList<InventoryLotUsage> all() const;
    /** Whether the usages are in memory (asking for them would not read or wait). */
    bool isRead() const;
    /** Whether the usages come from a deferred reading, done or not, and were not changed since. */
    bool isDeferred() const;

    qsizetype size() const { return base().size() + m_added.size(); }
    bool isEmpty() const { return size() == 0; }
    const InventoryLotUsage &at(qsizetype i) const
    {
        const QList<InventoryLotUsage> &read = base();
        return i < read.size() ? read.at(i) : m_added.at(i - read.size());
    }
    const InventoryLotUsage &operator[](qsizetype i) const { return at(i); }
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    void append(const InventoryLotUsage &usage);
    /** Room for `size` usages in a list that holds none read or given at once. */
    void reserve(qsizetype size)
    {
        if (!m_base) {
            m_added.reserve(size);
            m_addedKeys.reserve(size);
        }
    }

    /** True when a usage carries exactly this idempotency key (the empty key included). */
    bool containsIdempotencyKey(const QString &key) const;

    /**
     * True when this list and `other`, a copy taken earlier, still hold the same
     * data, shared: neither was changed since (a change takes a list of its own).
     */
    bool sharesDataWith(const InventoryLotUsageList &other) const
    {
        return m_base == other.m_base && m_added.size() == other.m_added.size()
               && m_added.isSharedWith(other.m_added);
    }

private:
    struct Base;

    /** The usages read or given at once (read first when deferred); empty without any. */
    const QList<InventoryLotUsage> &base() const;

    std::shared_ptr<Base> m_base;
    /** The usages appended to this copy since, with their keys. */
    QList<InventoryLotUsage> m_added;
    QSet<QString> m_addedKeys;
};
