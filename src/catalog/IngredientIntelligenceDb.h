#pragma once

#include "catalog/IngredientIntelligence.h"
#include "platform/OperationStatus.h"

#include <QString>

/**
 * The ingredient intelligence file read into a map from canonical ingredient key
 * to record. Copies share the map until one side writes, so a loaded database can
 * be handed to other threads by value.
 */
class IngredientIntelligenceDb
{
public:
    /**
     * Reads the file at `path` and replaces the whole map. Fails, with the map
     * unchanged, when the file is missing or unreadable ("file_missing"), empty
     * ("file_empty"), over `kKnowledgeFileLimits` ("file_too_large",
     * "json_too_deep"), not JSON ("not_json") or its root is not an object
     * ("not_json_object"). Malformed records below the root never fail the load:
     * they take the defaults of their keys, and rejected knowledge-block values
     * are logged when the block's diagnostic switch is set.
     */
    [[nodiscard]] OperationStatus loadFile(const QString &path);

    /** The records by canonical key. */
    const IngredientIntelligenceMap &map() const { return m_map; }

    /** Whether a record is stored under exactly `key`. */
    bool contains(const QString &key) const { return m_map.contains(key); }

    /** The record under exactly `key`, or nullptr. Valid until the next load. */
    const IngredientIntelligence *find(const QString &key) const;

    /** Number of records. */
    int size() const { return int(m_map.size()); }

private:
    IngredientIntelligenceMap m_map;
};
