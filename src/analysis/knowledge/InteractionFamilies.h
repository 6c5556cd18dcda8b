#pragma once

#include "platform/OperationStatus.h"
#include "platform/PublishedState.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * The interaction families of "interaction_families.json": a relationship
 * participant that names a family is filled by any member present in the
 * recipe.
 *
 * Thread safety: a load builds a new immutable table and publishes it whole;
 * lookups read the table they took, so a reload never changes it under them.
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
     * Succeeds when at least one family was read; a missing or broken file
     * (the JSON file's codes) or one without families ("no_families") leaves
     * the index empty. The file is read within `kKnowledgeFileLimits`: a
     * bigger or deeper one fails unread ("file_too_large", "json_too_deep").
     */
    [[nodiscard]] OperationStatus load(const QString &path = QString());

    /** Loads with the default candidates unless loaded; loads never overlap. */
    [[nodiscard]] OperationStatus ensureLoaded();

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

    OperationStatus loadLocked(const QString &path);

    PublishedState<Table> m_table;
};
