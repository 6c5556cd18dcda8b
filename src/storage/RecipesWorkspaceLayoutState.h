#pragma once

#include "storage/RecipesWorkspaceLayoutFile.h"

#include <QString>

#include <memory>

class PersistenceManager;

/**
 * The recipes tab's workspace layout as it lives between start-up and the
 * next save: both profiles, a change mark per profile, and whether the file
 * was read. A damaged profile is marked at load, so the next save rewrites
 * it with defaults; a missing file is only created once the user changes the
 * layout. The tab keeps one instance, edits the active profile, marks it and
 * starts its debounce timer, whose timeout calls `write`. GUI thread only.
 */
class RecipesWorkspaceLayoutState
{
public:
    enum Profile : int { MyRecipes = 0, RecipeLab = 1 };

    RecipesWorkspaceLayoutState() = default;
    // A write in flight puts its marks back into this very object.
    RecipesWorkspaceLayoutState(const RecipesWorkspaceLayoutState &) = delete;
    RecipesWorkspaceLayoutState &operator=(const RecipesWorkspaceLayoutState &) = delete;

    /**
     * Reads the layout file at `path` and takes its schema and both profiles
     * (an unreadable profile arrives at its defaults). Marks both profiles for
     * status 2 or 3, the unreadable one for status 4, none for 0 or 1.
     * Returns the reader's result for the caller's diagnostics.
     */
    RecipesWorkspaceLayoutLoadResult load(const QString &path);

    /** True once `load` ran. */
    bool isLoaded() const { return m_loaded; }

    const RecipesWorkspaceLayout &layout() const { return m_layout; }
    /** The profile of `profile`, to read or to change (mark it afterwards). */
    RecipesWorkspaceProfile &profile(Profile profile);
    const RecipesWorkspaceProfile &profile(Profile profile) const;

    void markChanged(Profile profile);
    bool isChanged(Profile profile) const;

    /**
     * Saves both profiles to `path` when at least one carries a change mark
     * (success without writing otherwise). Success clears both marks. A failure
     * (the codes of `saveRecipesWorkspaceLayout`) is also logged as a warning and
     * keeps the marks, so the next trigger tries again; the file on disk stays as it was.
     */
    [[nodiscard]] OperationStatus write(const QString &path);
    /**
     * As `write`, on `persistence`'s writer thread when one is given (without,
     * as `write`): the layout is copied and both marks cleared now; a failed
     * write puts the marks back, so the next trigger tries again, and is
     * reported through the manager (`saveFailed`, `unsavedFiles`). Returns at
     * once: success means handed over, the outcome comes from the manager.
     */
    [[nodiscard]] OperationStatus write(const QString &path, PersistenceManager *persistence);

private:
    RecipesWorkspaceLayout m_layout;
    bool m_changed[2] = {false, false};
    bool m_loaded = false;
    // Lets a write's completion find out whether this state still exists.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
