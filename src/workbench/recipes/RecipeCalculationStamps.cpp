/*
 * Passes recipe edits to the workbench's editor and, when one goes through and the link has a
 * provider, recomputes the calculation state of every active version in both workspaces. The edit
 * runs first and its outcome is then handed to a follow-up: `stampAfter` announces the other
 * workspace if its stamps changed, while `stampedQuietly` announces nothing. A failed edit leaves
 * the stamps alone and its result goes back to the caller unchanged.
 */
#include "workbench/recipes/RecipeCalculationStamps.h"

#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <cmath>

// Compares two amounts in g per kg, so typing 250 over a stored 250 is no change even though the
// command ran.
bool TypedAmount::changed() const
{
    // Below this an amount counts as unchanged.
    constexpr double kAmountEpsilon = 1e-9;
    return stored() && std::abs(entry.gramsPerKg - gramsBefore) > kAmountEpsilon;
}

RecipeCalculationStamps::RecipeCalculationStamps(RecipeWorkbench &workbench, const RecipeInventoryLink &link)
    : m_workbench(workbench)
    , m_link(link)
{
}

bool RecipeCalculationStamps::refreshWorkspace(RecipeWorkspace workspace)
{
    bool changed = false;
    const QList<RecipeFamily> &families = m_workbench.selection().familiesOf(workspace);
    for (int f = 0; f < families.size(); ++f) {
        for (int v = 0; v < families.at(f).versions.size(); ++v) {
            if (!families.at(f).versions.at(v).isActive)
                continue;
            // A copy, since the selection's list is read-only here; the result goes back through
            // the editor by its address.
            RecipeVersion version = families.at(f).versions.at(v);
            // `|=` makes the call on every pass. A short-circuiting `||` would stop stamping at
            // the first version that changed.
            changed |= m_link.refreshCalculationState(version);
            // Stamps and costs follow from the lines: the caller announces when the workspace counts as changed.
            m_workbench.editor().storeVersion({workspace, f, v}, version, RecipeStoreMode::Quiet);
        }
    }
    return changed;
}

void RecipeCalculationStamps::refresh(bool announce)
{
    if (!m_link.hasProvider())
        return;
    // Both workspaces are stamped before either is announced, so a listener of the first
    // announcement already reads current stamps in the second.
    const bool myRecipesChanged = refreshWorkspace(RecipeWorkspace::MyRecipes);
    const bool labChanged = refreshWorkspace(RecipeWorkspace::RecipeLab);
    if (!announce)
        return;
    if (myRecipesChanged)
        m_workbench.announceChanged(RecipeWorkspace::MyRecipes);
    if (labChanged)
        m_workbench.announceChanged(RecipeWorkspace::RecipeLab);
}

OperationStatus RecipeCalculationStamps::stamped(OperationStatus status, RecipeWorkspace edited)
{
    if (status.ok)
        stampAfter(edited);
    return status;
}

// After an edit in "My Recipes" that changes stamps in both workspaces, just the Recipe Lab is
// announced here.
void RecipeCalculationStamps::stampAfter(RecipeWorkspace edited)
{
    if (!m_link.hasProvider())
        return;
    const bool myRecipesChanged = refreshWorkspace(RecipeWorkspace::MyRecipes);
    const bool labChanged = refreshWorkspace(RecipeWorkspace::RecipeLab);
    // The command announced its own workspace before the stamps went in; whoever
    // saves it reads the session later, so a second announcement would save it twice.
    if (myRecipesChanged && edited != RecipeWorkspace::MyRecipes)
        m_workbench.announceChanged(RecipeWorkspace::MyRecipes);
    if (labChanged && edited != RecipeWorkspace::RecipeLab)
        m_workbench.announceChanged(RecipeWorkspace::RecipeLab);
}

// The commands below call this beside the edit, as arguments of one call whose evaluation order
// C++ leaves open; the result holds only while no edit switches the workspace.
RecipeWorkspace RecipeCalculationStamps::shownWorkspace() const
{
    // A command edits the shown version and never switches the workspace.
    return m_workbench.selection().versionAddress().workspace;
}

OperationStatus RecipeCalculationStamps::setLineAmount(int line, double gramsPerKg)
{
    return stamped(m_workbench.editor().setLineAmount(line, gramsPerKg), shownWorkspace());
}

TypedAmount RecipeCalculationStamps::typeAmount(int line, double typed, bool percentMode)
{
    TypedAmount outcome;
    const RecipeVersion *version = m_workbench.selection().version();
    // Without a shown version or with a line outside it, the entry is marked not accepted and the
    // editor is not called.
    if (!version || line < 0 || line >= version->items.size()) {
        outcome.entry.accepted = false;
        return outcome;
    }
    // Read before the edit, which overwrites the line; `changed` later measures the new amount
    // against it.
    outcome.gramsBefore = version->items.at(line).gramsPerKg;
    outcome.ingredientId = version->items.at(line).ingredientId.trimmed();
    outcome.entry = m_workbench.typedAmountEntry(*version, line, typed, percentMode);
    if (outcome.entry.accepted)
        outcome.status = setLineAmount(line, outcome.entry.gramsPerKg);
    return outcome;
}

OperationStatus RecipeCalculationStamps::addLine(const RecipeLine &line)
{
    return stamped(m_workbench.editor().addLine(line), shownWorkspace());
}

OperationStatus RecipeCalculationStamps::removeLine(int line)
{
    return stamped(m_workbench.editor().removeLine(line), shownWorkspace());
}

OperationStatus RecipeCalculationStamps::setEggsPerKg(double eggsPerKg)
{
    return stamped(m_workbench.editor().setEggsPerKg(eggsPerKg), shownWorkspace());
}

// The counterpart of `stamped` for the apply commands and the undo: the stamps are stored, but
// neither workspace is announced here, so announcing them is up to the caller.
OperationStatus RecipeCalculationStamps::stampedQuietly(OperationStatus status)
{
    if (status.ok)
        refresh(false);
    return status;
}

OperationStatus RecipeCalculationStamps::setDough(const QList<RecipeLine> &lines, double eggsPerKg,
                                                  double extraWaterMlPerKg)
{
    return stamped(m_workbench.editor().setDough(lines, eggsPerKg, extraWaterMlPerKg), shownWorkspace());
}

int RecipeCalculationStamps::addFamily(RecipeWorkspace workspace, const RecipeFamily &family)
{
    const int added = m_workbench.editor().addFamily(workspace, family);
    // A negative index means that no family was added, so there is nothing to stamp.
    if (added >= 0)
        stampAfter(workspace);
    return added;
}

// The same editor command as `setDough`, but followed by the quiet refresh.
OperationStatus RecipeCalculationStamps::applyDough(const QList<RecipeLine> &lines, double eggsPerKg,
                                                    double extraWaterMlPerKg)
{
    return stampedQuietly(m_workbench.editor().setDough(lines, eggsPerKg, extraWaterMlPerKg));
}

// The address need not be that of the shown version; the stamping behind it covers both workspaces
// either way.
OperationStatus RecipeCalculationStamps::applyDoughAt(const RecipeVersionAddress &address,
                                                      const QList<RecipeLine> &lines, double eggsPerKg,
                                                      double extraWaterMlPerKg)
{
    return stampedQuietly(m_workbench.editor().setDoughAt(address, lines, eggsPerKg, extraWaterMlPerKg));
}

OperationStatus RecipeCalculationStamps::applyLines(const QList<RecipeLine> &lines)
{
    return stampedQuietly(m_workbench.editor().setLines(lines));
}

OperationStatus RecipeCalculationStamps::undoImprovement()
{
    return stampedQuietly(m_workbench.editor().undoImprovement());
}
