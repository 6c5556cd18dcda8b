/*
 * Keeps usages in two parts: a Base that copies share and that is filled at most once, and the
 * usages each copy has appended itself. Whatever needs the shared part goes through base(), which
 * runs a deferred reading or waits for it. The shared part comes first in every walk, the appended
 * part after it.
 */
#include "inventory/InventoryLotUsageList.h"

#include <atomic>
#include <mutex>

// Shared by all copies of a list. Once `once` has run, `usages` must not change, because copies on
// other threads read it without a lock.
struct InventoryLotUsageList::Base
{
    std::once_flag once;
    std::function<QList<InventoryLotUsage>()> read;
    bool deferred = false;
    QList<InventoryLotUsage> usages;
    // Lets isRead ask about the reading without starting it, which a once_flag cannot do.
    std::atomic<bool> done{false};
    std::once_flag keysOnce;
    QSet<QString> keys;
};

namespace {

// Repeated keys collapse into one entry, and an empty key is entered like any other.
void makeKeys(const QList<InventoryLotUsage> &usages, QSet<QString> *keys)
{
    keys->reserve(usages.size());
    for (const InventoryLotUsage &usage : usages)
        keys->insert(usage.idempotencyKey);
}

} // namespace

// An empty list gets no Base, so later calls have nothing to read or wait for.
InventoryLotUsageList::InventoryLotUsageList(QList<InventoryLotUsage> usages)
{
    if (usages.isEmpty())
        return;
    m_base = std::make_shared<Base>();
    m_base->usages = std::move(usages);
}

InventoryLotUsageList InventoryLotUsageList::deferred(std::function<QList<InventoryLotUsage>()> read)
{
    InventoryLotUsageList list;
    list.m_base = std::make_shared<Base>();
    list.m_base->read = std::move(read);
    list.m_base->deferred = true;
    return list;
}

// The reference stays valid only while some list holds this Base. The `read` function must not ask
// a list sharing the Base for its usages, since call_once would then wait for itself.
const QList<InventoryLotUsage> &InventoryLotUsageList::base() const
{
    static const QList<InventoryLotUsage> none;
    if (!m_base)
        return none;
    Base &base = *m_base;
    // call_once makes a second asker wait for the first one's reading.
    std::call_once(base.once, [&base] {
        if (base.read) {
            base.usages = base.read();
            // What the reading held (the file's text) goes once it is done.
            base.read = nullptr;
            // The keys are made by the reading thread too (a worker after the window shows),
            // not by the commit that first checks one.
            std::call_once(base.keysOnce, [&base] { makeKeys(base.usages, &base.keys); });
        }
        // The release pairs with the acquire in isRead: a thread that sees true also sees the
        // filled usages.
        base.done.store(true, std::memory_order_release);
    });
    return base.usages;
}

QList<InventoryLotUsage> InventoryLotUsageList::all() const
{
    if (m_added.isEmpty())
        return base();
    QList<InventoryLotUsage> usages;
    usages.reserve(size());
    usages.append(base());
    usages.append(m_added);
    return usages;
}

bool InventoryLotUsageList::isRead() const
{
    return !m_base || m_base->done.load(std::memory_order_acquire);
}

bool InventoryLotUsageList::isDeferred() const
{
    return m_base && m_base->deferred && m_added.isEmpty();
}

// An empty shared part is skipped here, because the iterator changes parts only after a step.
InventoryLotUsageList::const_iterator InventoryLotUsageList::begin() const
{
    const QList<InventoryLotUsage> &read = base();
    const InventoryLotUsage *added = m_added.isEmpty() ? nullptr : m_added.constData();
    const InventoryLotUsage *addedEnd = added ? added + m_added.size() : nullptr;
    if (!read.isEmpty())
        return const_iterator(read.constData(), read.constData() + read.size(), added, addedEnd);
    return const_iterator(added, addedEnd, nullptr, nullptr);
}

// Must be the address where a walk stops. With 2 shared and 1 added usage, the second step jumps
// to the added one and the third reaches addedEnd.
InventoryLotUsageList::const_iterator InventoryLotUsageList::end() const
{
    if (!m_added.isEmpty()) {
        const InventoryLotUsage *addedEnd = m_added.constData() + m_added.size();
        return const_iterator(addedEnd, addedEnd, nullptr, nullptr);
    }
    const QList<InventoryLotUsage> &read = base();
    if (read.isEmpty())
        return const_iterator();
    const InventoryLotUsage *readEnd = read.constData() + read.size();
    return const_iterator(readEnd, readEnd, nullptr, nullptr);
}

// Does not check for a repeated key; a caller that cares asks containsIdempotencyKey first. List
// and key set must grow together.
void InventoryLotUsageList::append(const InventoryLotUsage &usage)
{
    m_added.append(usage);
    m_addedKeys.insert(usage.idempotencyKey);
}

bool InventoryLotUsageList::containsIdempotencyKey(const QString &key) const
{
    if (m_addedKeys.contains(key))
        return true;
    if (!m_base)
        return false;
    const QList<InventoryLotUsage> &read = base();
    Base &base = *m_base;
    // Does nothing after a deferred reading, which has already made the keys.
    std::call_once(base.keysOnce, [&base, &read] { makeKeys(read, &base.keys); });
    return base.keys.contains(key);
}
