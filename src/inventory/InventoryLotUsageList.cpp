#include "inventory/InventoryLotUsageList.h"

#include <atomic>
#include <mutex>

struct InventoryLotUsageList::Deferred
{
    std::once_flag once;
    std::function<QList<InventoryLotUsage>()> read;
    QList<InventoryLotUsage> usages;
    std::atomic<bool> done{false};
};

InventoryLotUsageList InventoryLotUsageList::deferred(std::function<QList<InventoryLotUsage>()> read)
{
    InventoryLotUsageList list;
    list.m_deferred = std::make_shared<Deferred>();
    list.m_deferred->read = std::move(read);
    return list;
}

const QList<InventoryLotUsage> &InventoryLotUsageList::all() const
{
    if (!m_deferred)
        return m_usages;
    Deferred &deferred = *m_deferred;
    // call_once makes a second asker wait for the first one's reading.
    std::call_once(deferred.once, [&deferred] {
        deferred.usages = deferred.read();
        // What the reading held (the file's text) goes once it is done.
        deferred.read = nullptr;
        deferred.done.store(true, std::memory_order_release);
    });
    return deferred.usages;
}

bool InventoryLotUsageList::isRead() const
{
    return !m_deferred || m_deferred->done.load(std::memory_order_acquire);
}

QList<InventoryLotUsage> &InventoryLotUsageList::own()
{
    if (m_deferred) {
        m_usages = all();
        m_deferred.reset();
    }
    return m_usages;
}
