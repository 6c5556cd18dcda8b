#pragma once

#include "analysis/knowledge/IngredientSynergyEntry.h"
#include "analysis/knowledge/IngredientSynergyRecord.h"
#include "analysis/knowledge/SynergyGroupIndex.h"
#include "platform/OperationStatus.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QJsonObject;

/**
 * Removes empty texts and repeats and sorts the rest ascending by UTF-16 code
 * units (case-sensitive).
 */
QStringList sortedUniqueStrings(const QStringList &texts);

/** "a|b" of the two normalised keys, the smaller first: the same for (a, b) and (b, a). */
QString synergyPairKey(const QString &a, const QString &b);

/** De-duplication key of an entry: id, type and its sorted ingredient ids. */
QString synergyEntryKey(const IngredientSynergyEntry &entry);

/** Whether an entry with at least two ingredient ids holds the unordered pair (a, b). */
bool synergyEntriesCoverPair(const QList<IngredientSynergyEntry> &entries, const QString &a,
                             const QString &b);

/**
 * The synergy database: every record of "ingredient_synergies.json" with its
 * validation status, the group index of the file and a load summary.
 *
 * A load rewrites everything, so it must not overlap another load or any read;
 * once loaded, any number of threads may read it.
 */
class SynergyRecordsLoader
{
public:
    /**
     * Resets the database and reads the file at `path`. Succeeds when the
     * file was read and parsed (single records may still be Invalid, Disabled
     * or Unresolved); fails with "cannot_open_file", "file_too_large" (over
     * `kKnowledgeFileLimits`, not read) or "invalid_json" (also nested too
     * deep), the same code also in `errors()`, otherwise. A schema version
     * that is no whole int number keeps 1.
     */
    [[nodiscard]] OperationStatus load(const QString &path);

    /**
     * The entries of the Active records that name a pair of `refs`, positive
     * first, then by priority (highest first) and id, without repeats. Fewer
     * than two refs give none. `refs` is not changed.
     */
    QList<IngredientSynergyEntry> buildEntries(const QList<SynergyIngredientRef> &refs) const;

    /** Whether a record participant (an id or a group) names `ref`. */
    bool participantMatches(const QString &participant, const SynergyIngredientRef &ref) const;

    /** `synergyEntriesCoverPair` under the name the composition analysis uses. */
    static bool entriesContainPair(const QList<IngredientSynergyEntry> &entries, const QString &a,
                                   const QString &b)
    {
        return synergyEntriesCoverPair(entries, a, b);
    }

    bool isLoaded() const { return m_loaded; }
    QString sourcePath() const { return m_sourcePath; }
    int schemaVersion() const { return m_schemaVersion; }
    /** Every record read, whatever its status, ascending by record id. */
    const QList<IngredientSynergyRecord> &records() const { return m_records; }
    const SynergyGroupIndex &groupIndex() const { return m_groupIndex; }
    int activePositiveCount() const { return m_activePositive; }
    int activeConflictCount() const { return m_activeConflict; }
    int disabledCount() const { return m_disabled; }
    int invalidCount() const { return m_invalid; }
    int unresolvedCount() const { return m_unresolved; }
    QStringList unresolvedIds() const { return m_unresolvedIds; }
    QStringList invalidRecordIds() const { return m_invalidRecordIds; }
    QStringList disabledRecordIds() const { return m_disabledRecordIds; }
    /** Load failure codes and per-record messages in the order they arose. */
    QStringList errors() const { return m_errors; }

private:
    struct ValidationContext
    {
        QList<IngredientSynergyRecord> records;
        QSet<QString> seenIds;
        QSet<QString> claimedPairs;
    };

    /** A record participant prepared once per load: its normalised key and its group, if it names one. */
    struct PreparedParticipant
    {
        QString key;
        bool isGroup = false;
        SynergyGroup group;
    };
    /** Where a key or category can make a participant match: record index and participant slot. */
    struct ParticipantSlot
    {
        int record = 0;
        int slot = 0;
    };

    PreparedParticipant prepare(const QString &participant) const;
    static bool matchesPrepared(const PreparedParticipant &p, const QString &normalizedKey,
                                const QString &primaryCategoryId);
    void reset();
    void buildMatchIndex();
    void readGroupsAndAliases(const QJsonObject &root);
    void readLegacyRecords(const QJsonObject &root, ValidationContext &context);
    void validate(IngredientSynergyRecord record, ValidationContext &context);
    void reject(IngredientSynergyRecord &record);

    SynergyGroupIndex m_groupIndex;
    QList<IngredientSynergyRecord> m_records;
    // Built once per load so that an analysis does not normalise every
    // participant of every record again: the two participants of each
    // Active record (empty otherwise), and which keys and categories can
    // match them.
    QList<std::array<PreparedParticipant, 2>> m_prepared;
    QHash<QString, QList<ParticipantSlot>> m_slotsByKey;
    QHash<QString, QList<ParticipantSlot>> m_slotsByCategory;
    bool m_loaded = false;
    QString m_sourcePath;
    int m_schemaVersion = 1;
    int m_activePositive = 0;
    int m_activeConflict = 0;
    int m_disabled = 0;
    int m_invalid = 0;
    int m_unresolved = 0;
    QStringList m_unresolvedIds;
    QStringList m_invalidRecordIds;
    QStringList m_disabledRecordIds;
    QStringList m_errors;
};
