#pragma once

#include "core/RecipeFamily.h"
#include "core/RecipeLine.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"
#include "workbench/recipes/families/RecipeWorkspace.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include <QList>
#include <QString>

class RecipeInventoryLink;
class RecipeWorkbench;

/** What an amount typed into the editor's Amount cell came to (`RecipeCalculationStamps::typeAmount`). */
struct TypedAmount
{
    /** What the number became; not `accepted`: nothing was stored (see its refusal). */
    RecipeAmountEntry::Result entry;
    /** The editor's answer to the accepted amount; a failure when it was not asked. */
    OperationStatus status = OperationStatus::failure(QStringLiteral("not_asked"), QString());
    /** The line's amount before, in grams per kilogram. */
    double gramsBefore = 0.0;
    /** The line's ingredient id, trimmed (empty for a line without one). */
    QString ingredientId;

    /** The amount went into the recipe. */
    bool stored() const { return status.ok; }
    /** It went in and differs from the amount before. */
    bool changed() const;
};

/**
 * The stock stamps of the recipes (costs, calculation time) and the edits they
 * follow. A version's stamps hold for the lines it has, so an edit of the
 * lines is not done until the version it edited is stamped again; no other
 * version's lines changed, so no other version is stamped. The commands here
 * are the editor's commands with that follow-up behind them: the caller only
 * shows the outcome.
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

    // The commands below announce the workspace they edited once: the command's own
    // announcement carries the new stamps of the version it edited too.

    /** `RecipeEditor::setLineAmount`, then the shown version stamped when it went through. */
    OperationStatus setLineAmount(int line, double gramsPerKg);
    /**
     * The number `typed` into the Amount cell of line `line` of the shown version
     * (a percent with `percentMode`), turned into grams per kilogram
     * (`RecipeFigures::typedAmountEntry`) and, when accepted, stored with
     * `setLineAmount`. Nothing is stored without a shown version or line.
     */
    TypedAmount typeAmount(int line, double typed, bool percentMode);
    /** `RecipeEditor::addLine`, then the shown version stamped when it went through. */
    OperationStatus addLine(const RecipeLine &line);
    /** `RecipeEditor::removeLine`, then the shown version stamped when it went through. */
    OperationStatus removeLine(int line);
    /** `RecipeEditor::setEggsPerKg`, then the shown version stamped when it went through. */
    OperationStatus setEggsPerKg(double eggsPerKg);
    /** `RecipeEditor::setDough` (an applied impact result), then the shown version stamped when it went through. */
    OperationStatus setDough(const QList<RecipeLine> &lines, double eggsPerKg, double extraWaterMlPerKg);
    /** `RecipeEditor::addFamily`, then the new family's active version stamped; its index there, -1 without a session. */
    int addFamily(RecipeWorkspace workspace, const RecipeFamily &family);

    // The results the optimizer and the advice hand over replace a whole dough.

    /** `RecipeEditor::setDough` (an applied optimizer result), then the shown version stamped when it went through. */
    OperationStatus applyDough(const QList<RecipeLine> &lines, double eggsPerKg, double extraWaterMlPerKg);
    /** `RecipeEditor::setDoughAt`, then the version at `address` stamped when it went through. */
    OperationStatus applyDoughAt(const RecipeVersionAddress &address, const QList<RecipeLine> &lines,
                                 double eggsPerKg, double extraWaterMlPerKg);
    /** `RecipeEditor::setLines` (an applied improvement), then the shown version stamped when it went through. */
    OperationStatus applyLines(const QList<RecipeLine> &lines);
    /** `RecipeEditor::undoImprovement`, then the active version stamped when it went through. */
    OperationStatus undoImprovement();

private:
    /** Stamps the active version at `address` quietly (an earlier version, or none there: nothing). */
    void stampVersion(const RecipeVersionAddress &address);
    /** `status`, after stamping the version at `address` when it went through. */
    OperationStatus stampedAt(OperationStatus status, const RecipeVersionAddress &address);
    /** The address of the shown version, which the editor's commands edit. */
    RecipeVersionAddress shownAddress() const;

    RecipeWorkbench &m_workbench;
    const RecipeInventoryLink &m_link;
};
