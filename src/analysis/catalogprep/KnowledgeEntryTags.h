#pragma once

#include <QString>
#include <QStringList>

/** The tags of a knowledge entry's comma-separated tag text: each part trimmed, empty parts left out. */
struct KnowledgeEntryTags
{
    /** In the case they are written in (the role groups compare them so). */
    QStringList asWritten;
    /** Lower-cased (the liquid release compares them so). */
    QStringList lowerCase;
};

namespace RecipeInsightsService {

/**
 * The tags of `tagsText`. Every analysed line asks for its entry's tags, so
 * each text is split once for all threads.
 */
KnowledgeEntryTags knowledgeEntryTags(const QString &tagsText);

} // namespace RecipeInsightsService
