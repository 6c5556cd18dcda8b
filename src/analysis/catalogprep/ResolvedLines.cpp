/*
 * Binds recipe lines to their catalog rows, identity keys and knowledge entries. identityOf()
 * fills one entry from a line and a row its caller already found; resolve() builds the whole list,
 * taking entries from an earlier result where it can and from the caller's callback otherwise.
 */
#include "analysis/catalogprep/ResolvedLines.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIntelligenceLookup.h"

#include <QHash>

#include <utility>

ResolvedLine ResolvedLines::identityOf(const RecipeLine &line, const Ingredient *row, const PreparedCatalog *prepared,
                                       const IngredientIntelligenceMap *intelligence)
{
    ResolvedLine resolved;
    resolved.nameKey = canonicalIngredientKey(line.name);
    resolved.key = line.ingredientId.isEmpty() ? resolved.nameKey : canonicalIngredientKey(line.ingredientId);
    resolved.lowerName = line.name.toLower();
    resolved.row = row;
    // Without a preparation the position stays -1, even when a row was given.
    resolved.rowPosition = prepared ? prepared->positionOf(row) : -1;
    const IngredientIntelligenceEntry entry
        = IngredientIdentity::lookupIntelligence(intelligence, line.ingredientId, line.name);
    resolved.knowledge = entry.record;
    if (entry.record) {
        resolved.knowledgeKey = entry.key;
        resolved.knowledgeTags = RecipeInsightsService::knowledgeEntryTags(entry.record->tags);
    }
    return resolved;
}

ResolvedLines::Ptr ResolvedLines::resolve(const QList<RecipeLine> &lines, const IngredientIntelligenceMap *intelligence,
                                          const IdentityOf &identityOf, const ResolvedLines *earlier)
{
    auto made = std::make_shared<ResolvedLines>();
    // Copying a QList shares its storage, and describes() compares exactly that address. Holding
    // the copy also keeps the address from being reused by another list.
    made->m_lines = lines;
    made->m_intelligence = intelligence;
    made->m_resolved.reserve(lines.size());
    // A performance copy repeats most lines of the analysis it was made from.
    QHash<std::pair<QString, QString>, qsizetype> earlierLines;
    // Entries point into the knowledge map, so reuse requires the very same map pointer.
    if (earlier && earlier->m_intelligence == intelligence) {
        for (qsizetype i = 0; i < earlier->m_lines.size(); ++i)
            earlierLines.insert({earlier->m_lines.at(i).ingredientId, earlier->m_lines.at(i).name}, i);
    }
    for (const RecipeLine &line : lines) {
        const auto found = earlierLines.constFind({line.ingredientId, line.name});
        // One entry is appended per line, in order, so index i means the same line in both lists.
        made->m_resolved.append(found != earlierLines.cend() ? earlier->m_resolved.at(found.value())
                                                             : identityOf(line));
    }
    return made;
}
