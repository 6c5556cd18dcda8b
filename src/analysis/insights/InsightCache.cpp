#include "analysis/insights/InsightCache.h"

#include "analysis/results/InsightHeapBytes.h"
#include "core/HeapBytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint64 InsightCacheKey::micro(double value)
{
    // Non-finite and huge values keep distinct ends of the grid instead of
    // overflowing the conversion.
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    if (std::isnan(value))
        return bottom;
    const double scaled = value * 1e6;
    if (scaled >= 9.2e18)
        return top;
    if (scaled <= -9.2e18)
        return bottom + 1;
    return std::llround(scaled);
}

size_t qHash(const InsightCacheKey::Line &line, size_t seed)
{
    // Equal lines hash alike; the id (the name without one) and the amount tell
    // lines apart well enough, so the other texts are left to the comparison.
    return qHashMulti(seed, line.ingredientId.isEmpty() ? line.name : line.ingredientId, line.microGrams,
                      line.ingredientIndex);
}

size_t InsightCacheKey::linesHash(const QList<Line> &lines)
{
    return qHashRange(lines.cbegin(), lines.cend(), size_t(0));
}

size_t qHash(const InsightCacheKey &key, size_t seed)
{
    size_t h = qHashMulti(seed, key.linesHashValue);
    h = qHashMulti(h, qint32(key.baitType), key.eggLiquidMicroMl, key.eggsPerKgMicro,
                   key.mlPerEggMicro, key.extraWaterMicroMl, key.eggSourceMode, key.eggSourceExplicit,
                   key.massAccountingMode);
    h = qHashMulti(h, key.preservationCopy, key.preservationProfile, key.profile, key.useProfileWeights);
    h = qHashMulti(h, key.adviceRuns, key.adviceDefersBinding, key.adviceDefersSolubilityHardness,
                   key.adviceOptimizationProfile, key.adviceGoalProfile);
    return qHashMulti(h, key.postScoreRuns, key.structureScoresOnly, key.snapshotGeneration, key.catalogData,
                      key.catalogSize, key.catalogRevision, key.categoryMap, key.categoryMapRevision,
                      key.inventoryRevision, key.language, key.englishNames, key.namesRevision);
}

InsightCache::InsightCache(int capacity, qsizetype budgetBytes)
    : m_capacity(std::max(1, capacity))
    , m_budgetBytes(std::max<qsizetype>(0, budgetBytes))
{
}

static qsizetype heapBytes(const InsightCacheKey::Line &line)
{
    return HeapBytes::sum(line.ingredientId, line.name);
}

qsizetype InsightCache::entryBytes(const InsightCacheKey &key, const RecipeCompositionInsight &insight)
{
    using HeapBytes::block;
    // The insight in one block with its shared pointer's count; the key twice
    // (the order's node and the index's), its lines once as they are shared.
    const qsizetype node = block(qsizetype(sizeof(RecipeCompositionInsight)) + 16)
                           + block(qsizetype(sizeof(Entry)) + 2 * qsizetype(sizeof(void *)))
                           + block(qsizetype(sizeof(InsightCacheKey) + sizeof(Order::iterator)) + 8);
    return node + insightHeapBytes(insight) + HeapBytes::sum(key.lines, key.adviceGoalProfile, key.language);
}

void InsightCache::prepare(quint64 generation, quint64 catalogRevision)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation && catalogRevision == m_catalogRevision)
        return;
    m_index.clear();
    m_order.clear();
    m_inventoryRevision.reset();
    m_bytes = 0;
    m_generation = generation;
    m_catalogRevision = catalogRevision;
}

std::shared_ptr<const RecipeCompositionInsight> InsightCache::find(const InsightCacheKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_index.constFind(key);
    if (found == m_index.cend()) {
        ++m_lookups.misses;
        return nullptr;
    }
    ++m_lookups.hits;
    // Moving the node keeps every iterator valid: the index needs no update.
    m_order.splice(m_order.begin(), m_order, found.value());
    return found.value()->insight;
}

void InsightCache::store(const InsightCacheKey &key, const RecipeCompositionInsight &insight)
{
    // Weighed and copied before the lock is taken: a reader of another entry
    // does not wait for it. Weighed first: the copy shares every text and list.
    const qsizetype bytes = entryBytes(key, insight);
    auto entry = std::make_shared<const RecipeCompositionInsight>(insight);
    std::lock_guard<std::mutex> lock(m_mutex);
    noteInventoryRevision(key.inventoryRevision);
    if (const auto known = m_index.find(key); known != m_index.end()) {
        Order::iterator node = known.value();
        m_bytes += bytes - node->bytes;
        node->insight = std::move(entry);
        node->bytes = bytes;
        m_order.splice(m_order.begin(), m_order, node);
    } else {
        m_order.push_front(Entry{key, std::move(entry), bytes});
        m_index.insert(key, m_order.begin());
        m_bytes += bytes;
    }
    while (m_order.size() > 1 && (m_order.size() > size_t(m_capacity) || m_bytes > m_budgetBytes))
        drop(std::prev(m_order.end()));
}

void InsightCache::drop(Order::iterator entry)
{
    m_bytes -= entry->bytes;
    m_index.remove(entry->key);
    m_order.erase(entry);
}

void InsightCache::noteInventoryRevision(quint64 revision)
{
    if (m_inventoryRevision != revision) {
        m_index.clear();
        m_order.clear();
        m_bytes = 0;
    }
    m_inventoryRevision = revision;
}

void InsightCache::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_index.clear();
    m_order.clear();
    m_inventoryRevision.reset();
    m_bytes = 0;
}

int InsightCache::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_order.size());
}

qsizetype InsightCache::bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

InsightCache::Lookups InsightCache::lookups() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lookups;
}
