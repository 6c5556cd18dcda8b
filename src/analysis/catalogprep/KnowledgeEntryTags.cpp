/*
 * Turns a comma-separated tag text into two index-aligned lists, keeping order and duplicates,
 * behind a memo keyed by the whole text.
 */
#include "analysis/catalogprep/KnowledgeEntryTags.h"

#include "core/SharedMemo.h"

namespace RecipeInsightsService {

KnowledgeEntryTags knowledgeEntryTags(const QString &tagsText)
{
    static SharedMemo<KnowledgeEntryTags> memo;
    return memo.get(tagsText, [&] {
        KnowledgeEntryTags tags;
        const QStringList parts = tagsText.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const QString tag = part.trimmed();
            // SkipEmptyParts drops only zero-length parts: in "a, ,b" the middle " " survives the
            // split and is empty only once trimmed.
            if (tag.isEmpty())
                continue;
            tags.asWritten << tag;
            tags.lowerCase << tag.toLower();
        }
        return tags;
    });
}

} // namespace RecipeInsightsService
