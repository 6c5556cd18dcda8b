#pragma once

#include "catalog/IngredientIntelligence.h"

#include <QString>

/** A found intelligence record: the key it is stored under and the record, or nothing. */
struct IngredientIntelligenceEntry
{
    QString key;
    /** Points into the searched map; valid while that map lives unchanged. */
    const IngredientIntelligence *record = nullptr;

    /** Whether an entry was found. */
    bool isFound() const { return record != nullptr; }
    explicit operator bool() const { return isFound(); }
};

/**
 * Finding the intelligence record of an ingredient by its candidate keys. The map
 * may be absent (nothing is found) and is only read; keys are compared exactly.
 */
namespace IngredientIdentity {

/**
 * First candidate key of `text` (with the word-order variant) that the map holds:
 * a specific entry wins over the family entry of a shorter prefix.
 */
IngredientIntelligenceEntry lookupIntelligenceByKeys(const IngredientIntelligenceMap *map,
                                                     const QString &text);

/** By the id's keys, then by the name's keys when the trimmed name differs from the id. */
IngredientIntelligenceEntry lookupIntelligence(const IngredientIntelligenceMap *map,
                                               const QString &id, const QString &name);

/**
 * Strict form: with an id only the id's exact keys (its key and its proven alias
 * target's key) are tried, never prefixes, word orders or the name; without an id
 * the name's candidate keys.
 */
IngredientIntelligenceEntry lookupIntelligenceByNameOrId(const IngredientIntelligenceMap *map,
                                                         const QString &id, const QString &name);

} // namespace IngredientIdentity
