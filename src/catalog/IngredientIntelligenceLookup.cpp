/*
 * Tries an ingredient's keys against the map one by one and returns the first stored entry, so the
 * order in which the key builders list the keys decides which record wins. The loose lookup runs
 * the full candidate list of the id and then of the name; the strict one stays with the id's exact
 * keys once an id is given.
 */
#include "IngredientIntelligenceLookup.h"

#include "catalog/IngredientIdentity.h"

namespace {

IngredientIntelligenceEntry firstHit(const IngredientIntelligenceMap &map, const QStringList &keys)
{
    for (const QString &key : keys) {
        const auto it = map.constFind(key);
        if (it != map.cend())
            return {it.key(), &it.value()};
    }
    return {};
}

} // namespace

namespace IngredientIdentity {

IngredientIntelligenceEntry lookupIntelligenceByKeys(const IngredientIntelligenceMap *map,
                                                     const QString &text)
{
    // The absent map is handled here, so lookupIntelligence can pass its pointer on unchecked.
    if (!map || map->isEmpty() || text.isEmpty())
        return {};
    return firstHit(*map, candidateKeysWithFamily(text));
}

IngredientIntelligenceEntry lookupIntelligence(const IngredientIntelligenceMap *map,
                                               const QString &id, const QString &name)
{
    if (!id.isEmpty()) {
        const IngredientIntelligenceEntry hit = lookupIntelligenceByKeys(map, id);
        if (hit)
            return hit;
    }
    // A name that equals the id apart from outer spaces is not searched a second time.
    if (!name.isEmpty() && name.trimmed() != id.trimmed())
        return lookupIntelligenceByKeys(map, name);
    return {};
}

IngredientIntelligenceEntry lookupIntelligenceByNameOrId(const IngredientIntelligenceMap *map,
                                                         const QString &id, const QString &name)
{
    if (!map || map->isEmpty())
        return {};
    // An id of spaces only counts as no id here, so the name is used.
    if (id.trimmed().isEmpty()) {
        if (name.trimmed().isEmpty())
            return {};
        return lookupIntelligenceByKeys(map, name);
    }
    return firstHit(*map, exactIdKeys(id));
}

} // namespace IngredientIdentity
