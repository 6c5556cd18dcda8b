#pragma once

#include "analysis/insights/CoreScoreTrace.h"
#include "analysis/insights/RecipeCompositionInsight.h"

#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

/**
 * Complete analyses by cache key, with the score trace of the same analysis so
 * that a hit restores it. Bounded: the least recently used entry goes when the
 * cache is full. Everything is dropped when the knowledge snapshot generation
 * or the catalog revision changes. All operations take one lock, so any thread
 * may use it.
 */
class InsightCache
{
public:
    /** One stored analysis. */
    struct Entry
    {
        RecipeCompositionInsight insight;
        CoreScoreTrace trace;
    };

    /** A cache of at most `capacity` entries (at least 1). */
    explicit InsightCache(int capacity = 128);

    /**
     * Drops every entry when `generation` or `catalogRevision` differs from
     * those of the entries held; remembers them for the next call.
     */
    void prepare(quint64 generation, const QString &catalogRevision);

    /** The entry under `key`, marked as most recently used; nothing when absent. */
    std::optional<Entry> find(const QString &key);

    /** Inserts or replaces the entry under `key`, evicting the least recently used when full. */
    void store(const QString &key, Entry entry);

    /** Drops every entry. */
    void clear();

    /** Number of entries held. */
    int size() const;

    /** The most entries held at once. */
    int capacity() const { return m_capacity; }

private:
    void touch(const QString &key);

    mutable std::mutex m_mutex;
    int m_capacity;
    quint64 m_generation = 0;
    QString m_catalogRevision;
    QHash<QString, Entry> m_entries;
    /** Keys, least recently used first. */
    QList<QString> m_order;
};
