#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * The common form of every synergy id, alias, group and participant: lower
 * case, trimmed, each space and hyphen replaced by "_". Other characters stay.
 */
QString normalizeSynergyKey(const QString &text);

/** One ingredient group of the synergy records. All empty for an unknown group. */
struct SynergyGroup
{
    /** Normalised group id. */
    QString id;
    /** Trimmed, upper case; empty when the group matches no category. */
    QString matchPrimaryCategoryId;
    /** Normalised member ids, no empties, no repeats, ascending. */
    QStringList matchIngredientIds;
};

/** How a synergy key resolved; the values are fixed. */
enum class SynergyResolutionKind {
    Exact = 0,
    Group = 3,
    Unresolved = 5,
    Blocked = 6,
};

/** What a participant key stands for. */
struct SynergyKeyResolution
{
    QString key;
    /** Only an `Exact` resolution fills it (with the key itself). */
    QStringList ingredientIds;
    QString groupId;
    SynergyResolutionKind kind = SynergyResolutionKind::Unresolved;
    /** "exact", "group.direct" or the rule id stored with the alias. */
    QString resolutionRuleId;
};

/**
 * The groups and aliases of the synergy file. Filled only while the synergy
 * database loads and read afterwards; it takes no lock of its own.
 */
class SynergyGroupIndex
{
public:
    /** Empties groups and aliases. */
    void clear();

    /** Stores `group` with its fields normalised, replacing a group of the same id. */
    void addGroup(const SynergyGroup &group);

    /** Stores an alias that stands for the group `targetGroupId` (which need not exist). */
    void addGroupAlias(const QString &alias, const QString &targetGroupId, const QString &ruleId);

    /** Stores an alias that must not be used (status "disabled" or "ambiguous"). */
    void addBlockedAlias(const QString &alias, const QString &ruleId);

    /** The group stored under the normalised `key`, or an empty group. */
    SynergyGroup group(const QString &key) const;

    /** Whether a group is stored under the normalised `key` (aliases are not consulted). */
    bool hasGroup(const QString &key) const;

    /** Alias first, then group, else the key taken as one ingredient id; empty keys are `Unresolved`. */
    SynergyKeyResolution resolve(const QString &key) const;

private:
    QHash<QString, SynergyGroup> m_groups;
    QHash<QString, SynergyKeyResolution> m_aliases;
};
