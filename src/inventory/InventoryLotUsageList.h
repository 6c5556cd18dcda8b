#pragma once

#include "core/InventoryLotUsage.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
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
 * a commit that comes early still sees (and keeps) every usage. A change
 * (`append`) reads the usages first and then works on the copy's own list.
 *
 * One list object belongs to one thread at a time, as any value does; copies
 * may be used on different threads.
 */
class InventoryLotUsageList
{
public:
    using const_iterator = QList<InventoryLotUsage>::const_iterator;

    InventoryLotUsageList() = default;
    InventoryLotUsageList(QList<InventoryLotUsage> usages) : m_usages(std::move(usages)) {}
    InventoryLotUsageList(std::initializer_list<InventoryLotUsage> usages) : m_usages(usages) {}

    /**
     * A list whose usages `read` gives when first asked for; `read` runs at
     * most once for this list and all its copies, and must not throw.
     */
    static InventoryLotUsageList deferred(std::function<QList<InventoryLotUsage>()> read);

    /** Every usage in order; reads them (or waits for the reading) first when they are still to be read. */
    const QList<InventoryLotUsage> &all() const;
    /** Whether the usages are in memory (asking for them would not read or wait). */
    bool isRead() const;
    /** Whether the usages come from a deferred reading, done or not, and were not changed since. */
    bool isDeferred() const { return m_deferred != nullptr; }

    qsizetype size() const { return all().size(); }
    bool isEmpty() const { return all().isEmpty(); }
    const InventoryLotUsage &at(qsizetype i) const { return all().at(i); }
    const InventoryLotUsage &operator[](qsizetype i) const { return all().at(i); }
    const_iterator begin() const { return all().cbegin(); }
    const_iterator end() const { return all().cend(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    void append(const InventoryLotUsage &usage) { own().append(usage); }
    void reserve(qsizetype size) { own().reserve(size); }

    /**
     * True when this list and `other`, a copy taken earlier, still hold the same
     * data, shared: neither was changed since (a change takes a list of its own).
     */
    bool sharesDataWith(const InventoryLotUsageList &other) const
    {
        return m_deferred == other.m_deferred && m_usages.isSharedWith(other.m_usages);
    }

private:
    struct Deferred;

    /** The list this copy may change: the read usages taken over when they were deferred. */
    QList<InventoryLotUsage> &own();

    std::shared_ptr<Deferred> m_deferred;
    QList<InventoryLotUsage> m_usages;
};
