#pragma once

#include "core/RecipeLine.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/RecipeWorkspace.h"

class RecipeInventoryLink;
class RecipeWorkbench;

/**
 * The stock stamps of the recipes (costs, calculation time) and the edits they
 * follow. A version's stamps hold for the lines it has, so an edit of the
 * lines is not done until every active version is stamped again and the
 * workspaces whose stamps changed are announced, to be saved. The commands
 * here are the editor's commands with that follow-up behind them: the caller
 * only shows the outcome.
 */
class RecipeCalculationStamps
{
public:
    /** Over `workbench`'s editor and `link` (neither owned; both must outlive this). */
    RecipeCalculationStamps(RecipeWorkbench &workbench, const RecipeInventoryLink &link);

    /**
     * Stamps every active version of `workspace` with the stock as it is now and
     * stores it quietly; true when one changed. The caller announces.
     */
    bool refreshWorkspace(RecipeWorkspace workspace);
    /**
     * The same for both workspaces, nothing while the link reads no stock; with
     * `announce`, each workspace whose stamps changed is announced.
     */
    void refresh(bool announce);

    /** `RecipeEditor::setLineAmount`, then `refresh(true)` when it went through. */
    OperationStatus setLineAmount(int line, double gramsPerKg);
    /** `RecipeEditor::addLine`, then `refresh(true)` when it went through. */
    OperationStatus addLine(const RecipeLine &line);
    /** `RecipeEditor::removeLine`, then `refresh(true)` when it went through. */
    OperationStatus removeLine(int line);
    /** `RecipeEditor::setEggsPerKg`, then `refresh(true)` when it went through. */
    OperationStatus setEggsPerKg(double eggsPerKg);

private:
    OperationStatus stamped(OperationStatus status);

    RecipeWorkbench &m_workbench;
    const RecipeInventoryLink &m_link;
};
