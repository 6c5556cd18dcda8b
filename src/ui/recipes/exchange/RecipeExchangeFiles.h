#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class RecipeWorkbench;
struct RecipesTabPrompts;

/**
 * The ".qvnrecipe" files of "My Recipes": the active version of the family
 * picked in the list goes out to one, and a picked file (copied into the
 * managed Imports first) comes in as a new family, written before it is
 * announced, with what the import could not match told afterwards. Object name
 * "recipeExchangeFiles".
 */
class RecipeExchangeFiles : public QObject
{
    Q_OBJECT

public:
    /**
     * Over `workbench` (not owned, outlives the files); questions go through
     * `prompts` (the tab's, which outlive it), boxes and toasts over `view`, which owns it.
     */
    RecipeExchangeFiles(RecipeWorkbench *workbench, const RecipesTabPrompts *prompts, QWidget *view);

public slots:
    /** Writes the active version of the family selected in the list to a ".qvnrecipe" file. */
    void exportFile();
    /** Reads a picked ".qvnrecipe" file as a new "My Recipes" family; `familyImported` shows it. */
    void importFile();

signals:
    /** An imported family was appended to "My Recipes" (its write already tried); it should be shown. */
    void familyImported();

private:
    RecipeWorkbench *m_workbench = nullptr;
    const RecipesTabPrompts *m_prompts = nullptr;
    QWidget *m_view = nullptr;
};
