#include "analysis/insights/InsightCache.h"

#include <algorithm>

InsightCache::InsightCache(int capacity) : m_capacity(std::max(1, capacity)) {}

void InsightCache::prepare(quint64 generation, const QString &catalogRevision)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation && catalogRevision == m_catalogRevision)
        return;
    m_entries.clear();
    m_order.clear();
    m_generation = generation;
    m_catalogRevision = catalogRevision;
}

std::optional<InsightCache::Entry> InsightCache::find(const QString &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return std::nullopt;
    touch(key);
    return it.value();
}

void InsightCache::store(const QString &key, Entry entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_entries.contains(key)) {
        touch(key);
    } else {
        while (m_order.size() >= m_capacity)
            m_entries.remove(m_order.takeFirst());
        m_order.append(key);
    }
    m_entries.insert(key, std::move(entry));
}

void InsightCache::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_order.clear();
}

int InsightCache::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}

void InsightCache::touch(const QString &key)
{
    m_order.removeOne(key);
    m_order.append(key);
}
