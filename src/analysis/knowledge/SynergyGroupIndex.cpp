/*
 * Stores groups and aliases under normalised keys and decides what a participant key stands for.
 * Every insertion and lookup passes its key through `normalizeSynergyKey`, so spelling variants
 * meet in one entry. Adding under a key already stored replaces the earlier value.
 */
#include "analysis/knowledge/SynergyGroupIndex.h"

#include <algorithm>

QString normalizeSynergyKey(const QString &text)
{
    // Trimming precedes the replacements, so outer spaces do not turn into underscores: "
    // Fish-Meal " gives "fish_meal".
    QString key = text.toLower().trimmed();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return key;
}

void SynergyGroupIndex::clear()
{
    m_groups.clear();
    m_aliases.clear();
}

void SynergyGroupIndex::addGroup(const SynergyGroup &group)
{
    SynergyGroup stored;
    stored.id = normalizeSynergyKey(group.id);
    stored.matchPrimaryCategoryId = group.matchPrimaryCategoryId.trimmed().toUpper();
    for (const QString &member : group.matchIngredientIds) {
        const QString id = normalizeSynergyKey(member);
        if (!id.isEmpty() && !stored.matchIngredientIds.contains(id))
            stored.matchIngredientIds.append(id);
    }
    // The synergy loader finds members by binary search, which needs this ascending order.
    std::sort(stored.matchIngredientIds.begin(), stored.matchIngredientIds.end());
    m_groups.insert(stored.id, stored);
}

void SynergyGroupIndex::addGroupAlias(const QString &alias, const QString &targetGroupId,
                                      const QString &ruleId)
{
    SynergyKeyResolution resolution;
    resolution.key = normalizeSynergyKey(alias);
    resolution.groupId = normalizeSynergyKey(targetGroupId);
    resolution.kind = SynergyResolutionKind::Group;
    resolution.resolutionRuleId = ruleId;
    m_aliases.insert(resolution.key, resolution);
}

void SynergyGroupIndex::addBlockedAlias(const QString &alias, const QString &ruleId)
{
    // `groupId` and `ingredientIds` stay empty, so a blocked key leads to nothing that could be
    // matched.
    SynergyKeyResolution resolution;
    resolution.key = normalizeSynergyKey(alias);
    resolution.kind = SynergyResolutionKind::Blocked;
    resolution.resolutionRuleId = ruleId;
    m_aliases.insert(resolution.key, resolution);
}

SynergyGroup SynergyGroupIndex::group(const QString &key) const
{
    return m_groups.value(normalizeSynergyKey(key));
}

bool SynergyGroupIndex::hasGroup(const QString &key) const
{
    return m_groups.contains(normalizeSynergyKey(key));
}

SynergyKeyResolution SynergyGroupIndex::resolve(const QString &key) const
{
    const QString k = normalizeSynergyKey(key);
    if (k.isEmpty())
        return {};
    const auto alias = m_aliases.constFind(k);
    // An alias hides a group of the same key, which is how a blocked alias can switch that key
    // off.
    if (alias != m_aliases.constEnd())
        return alias.value();
    SynergyKeyResolution resolution;
    resolution.key = k;
    if (m_groups.contains(k)) {
        resolution.groupId = k;
        resolution.kind = SynergyResolutionKind::Group;
        resolution.resolutionRuleId = QStringLiteral("group.direct");
    } else {
        // The key is not checked against any ingredient list; a misspelt id also resolves as
        // `Exact`.
        resolution.ingredientIds = {k};
        resolution.kind = SynergyResolutionKind::Exact;
        resolution.resolutionRuleId = QStringLiteral("exact");
    }
    return resolution;
}
