#include "inventory/LotIdIndex.h"

#include <atomic>

LotIdIndex::LotIdIndex(const LotIdIndex &other) : m_made(std::atomic_load(&other.m_made)) {}

LotIdIndex &LotIdIndex::operator=(const LotIdIndex &other)
{
    if (this != &other)
        std::atomic_store(&m_made, std::atomic_load(&other.m_made));
    return *this;
}

QHash<QString, qsizetype> LotIdIndex::positions(const void *layout, qsizetype size,
                                                const std::function<const QString &(qsizetype)> &idAt) const
{
    std::shared_ptr<const Made> made = std::atomic_load(&m_made);
    if (!made || made->layout != layout || made->size != size) {
        auto fresh = std::make_shared<Made>();
        fresh->layout = layout;
        fresh->size = size;
        fresh->positions.reserve(size);
        // The first lot of an id given twice, as a pass over the list finds it.
        for (qsizetype i = size - 1; i >= 0; --i)
            fresh->positions.insert(idAt(i), i);
        made = std::move(fresh);
        std::atomic_store(&m_made, made);
    }
    // Shared, not copied: the caller's look-up holds the positions even if another index replaces them.
    return made->positions;
}
