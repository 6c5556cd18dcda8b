/*
 * Keeps the loaded layout in memory with one change mark per profile and decides when it goes to
 * disk. Loading sets the marks from the reader's status, edits add to them, and a write with no
 * mark does nothing. Either mark causes the whole document to be saved. The direct write clears
 * marks after success; the queued one clears them at submission and restores them on failure.
 */
#include "storage/RecipesWorkspaceLayoutState.h"

#include "storage/PersistenceManager.h"
#include "storage/StorageLog.h"

RecipesWorkspaceLayoutLoadResult RecipesWorkspaceLayoutState::load(const QString &path)
{
    const RecipesWorkspaceLayoutLoadResult result = loadRecipesWorkspaceLayout(path);
    m_layout.schemaVersion = result.schemaVersion;
    m_layout.myRecipes = result.myRecipes;
    m_layout.recipeLab = result.recipeLab;
    m_loaded = true;
    // Marks from before a reload are dropped first. Statuses that reach the default case, among
    // them a missing or oversized file, therefore leave nothing to save.
    m_changed[MyRecipes] = false;
    m_changed[RecipeLab] = false;
    switch (result.status) {
    case RecipesWorkspaceLayoutInvalid:
    case RecipesWorkspaceLayoutUnsupportedSchema:
        m_changed[MyRecipes] = true;
        m_changed[RecipeLab] = true;
        break;
    case RecipesWorkspaceLayoutPartialFallback:
        m_changed[MyRecipes] = !result.myRecipesValid;
        m_changed[RecipeLab] = !result.recipeLabValid;
        break;
    default:
        break;
    }
    return result;
}

RecipesWorkspaceProfile &RecipesWorkspaceLayoutState::profile(Profile profile)
{
    return profile == RecipeLab ? m_layout.recipeLab : m_layout.myRecipes;
}

const RecipesWorkspaceProfile &RecipesWorkspaceLayoutState::profile(Profile profile) const
{
    return profile == RecipeLab ? m_layout.recipeLab : m_layout.myRecipes;
}

void RecipesWorkspaceLayoutState::markChanged(Profile profile)
{
    // Any value other than `RecipeLab` maps to `MyRecipes`, so the index stays inside the
    // two-element array and agrees with `profile`.
    m_changed[profile == RecipeLab ? RecipeLab : MyRecipes] = true;
}

bool RecipesWorkspaceLayoutState::isChanged(Profile profile) const
{
    return m_changed[profile == RecipeLab ? RecipeLab : MyRecipes];
}

OperationStatus RecipesWorkspaceLayoutState::write(const QString &path)
{
    if (!m_changed[MyRecipes] && !m_changed[RecipeLab])
        return OperationStatus::success();
    m_layout.schemaVersion = 1;
    const OperationStatus saved = saveRecipesWorkspaceLayout(path, m_layout);
    if (!saved) {
        qCWarning(lcStorage, "QVN recipes workspace layout save failed: %s code=%s",
                  saved.message.toLocal8Bit().constData(), saved.code.toLocal8Bit().constData());
        return saved;
    }
    m_changed[MyRecipes] = false;
    m_changed[RecipeLab] = false;
    return saved;
}

OperationStatus RecipesWorkspaceLayoutState::write(const QString &path, PersistenceManager *persistence)
{
    if (!persistence)
        return write(path);
    if (!m_changed[MyRecipes] && !m_changed[RecipeLab])
        return OperationStatus::success();
    // A file too large to read is left as it is: the start said nothing is saved over it.
    if (persistence->notReadTooLarge(path)) {
        qCInfo(lcStorage).noquote().nospace() << "[LAYOUT_SAVE_SKIPPED] reason=not_read_too_large path=" << path;
        return OperationStatus::success();
    }
    m_layout.schemaVersion = 1;
    // The jobs capture this copy by value, so edits made while a write is pending do not reach it.
    const RecipesWorkspaceLayout snapshot = m_layout;
    const bool changedMyRecipes = m_changed[MyRecipes];
    const bool changedRecipeLab = m_changed[RecipeLab];
    // Cleared before submission, so a mark found later stands for an edit newer than the snapshot.
    m_changed[MyRecipes] = false;
    m_changed[RecipeLab] = false;
    // The completion may run after the tab that holds this state is gone.
    const std::weak_ptr<int> alive = m_lifetime;
    // A raw pointer into this object; the completion must test `alive` before using it.
    bool *marks = m_changed;
    persistence->submitWrite(
        path, [path, snapshot] { return saveRecipesWorkspaceLayout(path, snapshot); },
        [snapshot](const QString &target) { return saveRecipesWorkspaceLayout(target, snapshot); },
        [alive, marks, changedMyRecipes, changedRecipeLab](const OperationStatus &status) {
            if (status.ok || alive.expired())
                return;
            // Combined with OR to keep newer marks. If only My Recipes was submitted as changed
            // and Recipe Lab was edited meanwhile, a failure leaves both marked.
            marks[MyRecipes] = marks[MyRecipes] || changedMyRecipes;
            marks[RecipeLab] = marks[RecipeLab] || changedRecipeLab;
        });
    return OperationStatus::success();
}
