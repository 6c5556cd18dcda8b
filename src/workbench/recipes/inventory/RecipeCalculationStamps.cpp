/*
 * Runs recipe edits through the editor and, when one succeeds, recalculates the costs and
 * calculation time of the version it touched. An edit's status passes through `stampedAt` to
 * `stampVersion`, which works on a copy and stores it back quietly. `refresh` takes the other
 * path, over the active versions of both workspaces. The address handed to `stampedAt` has to name
 * the version the command edited, or the wrong costs are renewed. Without a provider in the link,
 * edits still go through and no stamping follows.
 */
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <cmath>

bool TypedAmount::changed() const
{
    // Below this an amount counts as unchanged.
    constexpr double kAmountEpsilon = 1e-9;
    // A refused amount never counts as changed, whatever the numbers say. Storing 120 over 120 is
    // stored but unchanged; 120.5 over 120 is both.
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
            RecipeVersion version = families.at(f).versions.at(v);
            // True means recalculated, even if the costs came out the same. A version with an
            // unresolved line gives false but has its `costComplete` cleared, so the copy is
            // stored below in either case.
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
    // Both workspaces are stamped before either is announced, so whoever reacts to the first
    // announcement finds the second one stamped too.
    const bool myRecipesChanged = refreshWorkspace(RecipeWorkspace::MyRecipes);
    const bool labChanged = refreshWorkspace(RecipeWorkspace::RecipeLab);
    if (!announce)
        return;
    if (myRecipesChanged)
        m_workbench.announceChanged(RecipeWorkspace::MyRecipes);
    if (labChanged)
        m_workbench.announceChanged(RecipeWorkspace::RecipeLab);
}

void RecipeCalculationStamps::stampVersion(const RecipeVersionAddress &address)
{
    if (!m_link.hasProvider())
        return;
    const RecipeVersion *stored = m_workbench.selection().versionAt(address);
    // An earlier version keeps what it was calculated from.
    if (!stored || !stored->isActive)
        return;
    RecipeVersion version = *stored;
    m_link.refreshCalculationState(version);
    // The command announced the workspace before its stamps went in; whoever saves it
    // reads the session later, so a second announcement would only save it twice.
    m_workbench.editor().storeVersion(address, version, RecipeStoreMode::Quiet);
}

OperationStatus RecipeCalculationStamps::stampedAt(OperationStatus status, const RecipeVersionAddress &address)
{
    if (status.ok)
        stampVersion(address);
    return status;
}

RecipeVersionAddress RecipeCalculationStamps::shownAddress() const
{
    // A command edits the shown version and never switches the version shown.
    return m_workbench.selection().versionAddress();
}

OperationStatus RecipeCalculationStamps::setLineAmount(int line, double gramsPerKg)
{
    // C++ leaves open which argument is evaluated first, so the address may be read before or
    // after the edit. That works because the edit leaves the same version shown.
    return stampedAt(m_workbench.editor().setLineAmount(line, gramsPerKg), shownAddress());
}

TypedAmount RecipeCalculationStamps::typeAmount(int line, double typed, bool percentMode)
{
    TypedAmount outcome;
    const RecipeVersion *version = m_workbench.selection().version();
    // On this way out `status` keeps its initial `not_asked` failure, so `stored()` and
    // `changed()` are both false.
    if (!version || line < 0 || line >= version->items.size()) {
        outcome.entry.accepted = false;
        return outcome;
    }
    // The old amount and the id are copied before the edit: `version` points into the stored
    // recipe, which `setLineAmount` changes.
    outcome.gramsBefore = version->items.at(line).gramsPerKg;
    outcome.ingredientId = version->items.at(line).ingredientId.trimmed();
    outcome.entry = m_workbench.figures().typedAmountEntry(*version, line, typed, percentMode);
    if (outcome.entry.accepted)
        outcome.status = setLineAmount(line, outcome.entry.gramsPerKg);
    return outcome;
}

OperationStatus RecipeCalculationStamps::addLine(const RecipeLine &line)
{
    return stampedAt(m_workbench.editor().addLine(line), shownAddress());
}

OperationStatus RecipeCalculationStamps::removeLine(int line)
{
    return stampedAt(m_workbench.editor().removeLine(line), shownAddress());
}

OperationStatus RecipeCalculationStamps::setEggsPerKg(double eggsPerKg)
{
    return stampedAt(m_workbench.editor().setEggsPerKg(eggsPerKg), shownAddress());
}

OperationStatus RecipeCalculationStamps::setDough(const QList<RecipeLine> &lines, double eggsPerKg,
                                                  double extraWaterMlPerKg)
{
    return stampedAt(m_workbench.editor().setDough(lines, eggsPerKg, extraWaterMlPerKg), shownAddress());
}

int RecipeCalculationStamps::addFamily(RecipeWorkspace workspace, const RecipeFamily &family)
{
    const int added = m_workbench.editor().addFamily(workspace, family);
    // The index of the active version is read from the family as stored, not from the `family`
    // passed in. A negative `added` must not get here, as `at` needs a valid index.
    if (added >= 0)
        stampVersion({workspace, added, m_workbench.selection().familiesOf(workspace).at(added).activeFlagIndex()});
    return added;
}

OperationStatus RecipeCalculationStamps::applyDough(const QList<RecipeLine> &lines, double eggsPerKg,
                                                    double extraWaterMlPerKg)
{
    const RecipeVersionAddress address = shownAddress();
    return stampedAt(m_workbench.editor().setDough(lines, eggsPerKg, extraWaterMlPerKg), address);
}

OperationStatus RecipeCalculationStamps::applyDoughAt(const RecipeVersionAddress &address,
                                                      const QList<RecipeLine> &lines, double eggsPerKg,
                                                      double extraWaterMlPerKg)
{
    // Edit and stamp share the caller's address, so this works for a version that is not the one
    // shown.
    return stampedAt(m_workbench.editor().setDoughAt(address, lines, eggsPerKg, extraWaterMlPerKg), address);
}

OperationStatus RecipeCalculationStamps::applyLines(const QList<RecipeLine> &lines)
{
    const RecipeVersionAddress address = shownAddress();
    return stampedAt(m_workbench.editor().setLines(lines), address);
}

OperationStatus RecipeCalculationStamps::undoImprovement()
{
    // Undo concerns the active version, which can differ from the one shown, so `shownAddress`
    // would not do here. The address is fixed before the editor runs.
    const RecipeVersionAddress address = m_workbench.selection().activeVersionAddress();
    return stampedAt(m_workbench.editor().undoImprovement(), address);
}
