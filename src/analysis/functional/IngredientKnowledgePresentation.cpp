/*
 * Builds up a presentation's sections in the order of the calls, trimming every text first so that
 * a whitespace-only text yields neither an item nor a section; `hasContent` is left untouched, so
 * the caller has to set it.
 */
#include "analysis/functional/IngredientKnowledgePresentation.h"

void IngredientKnowledgePresentation::addListSection(const QString &title, const QStringList &texts)
{
    QStringList items;
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    if (items.isEmpty())
        return;
    sections.append({title, items, true});
}

void IngredientKnowledgePresentation::addParagraphSection(const QString &title, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    sections.append({title, {trimmed}, false});
}
