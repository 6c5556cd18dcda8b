/*
 * Gathers the trimmed, non-empty ids of the workbench's catalog and inventory, hands them with a
 * copy of the recipe to the view builder, and keeps the resulting view with its line count.
 * Lookups then read that stored view and build nothing themselves.
 */
#include "workbench/recipes/display/RecipeKnowledgeContext.h"

#include "core/Recipe.h"
#include "workbench/recipes/RecipeWorkbench.h"

RecipeKnowledgeContext::RecipeKnowledgeContext(const RecipeWorkbench *workbench, QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
{
    setObjectName(QStringLiteral("recipesKnowledgeContext"));
}

void RecipeKnowledgeContext::rebuild(const Recipe *recipe)
{
    m_valid = false;
    if (!recipe) {
        m_view = RecipeIngredientKnowledgeView();
        m_lineCount = -1;
        return;
    }
    RecipeIngredientKnowledgeRequest request;
    request.recipe = *recipe;
    // The catalog may be absent; its id set then stays empty and the view is still built.
    if (const QList<Ingredient> *catalog = m_workbench->catalog()) {
        for (const Ingredient &ingredient : *catalog) {
            const QString id = ingredient.id.trimmed();
            if (!id.isEmpty())
                request.catalogIngredientIds.insert(id);
        }
    }
    for (const InventoryIngredientRow &row : m_workbench->inventoryRows()) {
        const QString id = row.id.trimmed();
        if (!id.isEmpty())
            request.inventoryIngredientIds.insert(id);
    }
    m_view = buildIngredientKnowledgeView(request);
    m_lineCount = int(recipe->items.size());
    m_valid = true;
}

// The pointer leads into the stored view, so it must not be kept across a rebuild.
const RecipeIngredientKnowledgeEntry *RecipeKnowledgeContext::entryFor(int row, const QString &lineId) const
{
    if (!m_valid || row < 0 || row >= m_view.entries.size())
        return nullptr;
    const RecipeIngredientKnowledgeEntry &entry = m_view.entries.at(row);
    // The id check catches rows that moved since the build.
    return entry.ingredientId == lineId ? &entry : nullptr;
}
