#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

/**
 * The interaction families of "interaction_families.json": a relationship
 * participant that names a family is filled by any member present in the
 * recipe.
 *
 * Thread safety: a load builds a new immutable table and swaps it in under a
 * mutex; lookups take the current table under the same mutex and read it
 * without holding it, so a reload on the GUI thread never overlaps a reader.
 */
class InteractionFamilies
{
public:
    /** The process-wide index, created empty and unloaded on first use. */
    static InteractionFamilies &instance();

    InteractionFamilies();
    ~InteractionFamilies();
    InteractionFamilies(const InteractionFamilies &) = delete;
    InteractionFamilies &operator=(const InteractionFamilies &) = delete;

    /**
     * Replaces the index by the first candidate that exists and opens: `path`
     * when not empty, then "interaction_families.json" in the data folder.
     * Returns whether at least one family was read; a missing or broken file
     * leaves the index empty and reports nothing.
     */
    bool load(const QString &path = QString());

    /** Loads with the default candidates unless loaded; loads never overlap. */
    bool ensureLoaded();

    /** True when the last load produced at least one family. */
    bool isLoaded() const;

    /** Number of families indexed. */
    int familyCount() const;

    /** The family's members, sorted ascending; empty for an unknown (trimmed) id. */
    QStringList members(const QString &familyId) const;

    /**
     * The smallest member (UTF-16, case-sensitive) of the family `familyId`
     * (trimmed) that is in `presentIds`; empty when none or the family is unknown.
     */
    QString resolveMember(const QString &familyId, const QSet<QString> &presentIds) const;

private:
    /** Family id as written to members sorted ascending. */
    using Table = QHash<QString, QStringList>;

    std::shared_ptr<const Table> current() const;

    mutable std::mutex m_mutex;
    std::mutex m_loadMutex;
    std::shared_ptr<const Table> m_table;
};
