#pragma once

#include "analysis/functional/RecipeIngredientKnowledgeView.h"

#include <QObject>
#include <QString>

class RecipeWorkbench;
struct Recipe;

/**
 * The ingredient knowledge of the shown recipe that the editor's knowledge
 * panel reads: built on demand from the recipe and the catalog and inventory
 * ids the workbench holds, kept until the recipe's line count changes or it is
 * invalidated. Object name "recipesKnowledgeContext".
 */
class RecipeKnowledgeContext : public QObject
{
    Q_OBJECT

public:
    /** Over `workbench` (not owned, must outlive it). */
    RecipeKnowledgeContext(const RecipeWorkbench *workbench, QObject *parent);

    /** Builds the view of `recipe`; without a recipe the view is empty and stays invalid. */
    void rebuild(const Recipe *recipe);
    /** The next read builds the view again. */
    void invalidate() { m_valid = false; }
    bool valid() const { return m_valid; }
    /** The line count of the recipe the view was built for; -1 before a build or without a recipe. */
    int lineCount() const { return m_lineCount; }
    /** Whether a recipe of `lines` lines needs a new view. */
    bool staleFor(int lines) const { return !m_valid || m_lineCount != lines; }
    const RecipeIngredientKnowledgeView &view() const { return m_view; }
    /** The entry of line `row` when the view is valid and that entry is ingredient `lineId`; null otherwise. */
    const RecipeIngredientKnowledgeEntry *entryFor(int row, const QString &lineId) const;

private:
    const RecipeWorkbench *m_workbench = nullptr;
    RecipeIngredientKnowledgeView m_view;
    bool m_valid = false;
    int m_lineCount = -1;
};
