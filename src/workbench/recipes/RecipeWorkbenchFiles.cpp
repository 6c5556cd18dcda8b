#include "workbench/recipes/RecipeWorkbench.h"

#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "session/ConfirmedChange.h"

#include <QTimer>

OperationStatus RecipeWorkbench::writeConfirmedChange(const QString &action)
{
    return m_session ? m_session->writeConfirmedChange(action) : OperationStatus::success();
}

OperationStatus RecipeWorkbench::writeWithIngredientUses(const QString &action, IngredientUsageSource source,
                                                         const std::function<QStringList()> &addition)
{
    // Held from before the recipe is added: its store and the marks wait for the one write.
    ConfirmedChange change(m_session, action);
    recordIngredientUses(addition(), source);
    return change.write();
}

RecipesWorkspaceLayoutLoadResult RecipeWorkbench::loadWorkspaceLayout()
{
    return m_workspaceLayout.load(AppDataPaths::recipesWorkspaceLayoutFile());
}

bool RecipeWorkbench::saveWorkspaceLayout()
{
    // This write takes every marked profile: nothing is left for the timer.
    m_layoutWriteTimer->stop();
    return m_workspaceLayout
        .write(AppDataPaths::recipesWorkspaceLayoutFile(), m_session ? m_session->persistenceManager() : nullptr)
        .ok;
}

void RecipeWorkbench::noteWorkspaceLayoutChanged(RecipesWorkspaceLayoutState::Profile profile)
{
    m_workspaceLayout.markChanged(profile);
    m_layoutWriteTimer->start();
}

void RecipeWorkbench::flushPending()
{
    flushPendingRefresh();
    if (m_layoutWriteTimer->isActive())
        saveWorkspaceLayout();
}

void RecipeWorkbench::announceChanged(RecipeWorkspace workspace)
{
    selection().announce(workspace);
}

int RecipeWorkbench::carryVersionOn(const RecipeVersionAddress &source, const QString &note)
{
    const int index = selection().appendVersionCopy(source, note);
    if (index < 0)
        return -1;
    // Advice computed for the version shown before, and its undo, must not land on the new one.
    m_editor.clearImprovementUndo();
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    return index;
}

QString RecipeWorkbench::createdFromNote(int versionNumber)
{
    // Stored in the program's own words, shown in the interface language (`versionNoteText`).
    return QStringLiteral("Created from version %1").arg(versionNumber);
}
