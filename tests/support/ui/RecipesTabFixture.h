#pragma once

#include "analysis/ShowcaseFixture.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "workbench/recipes/families/RecipeWorkspace.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QList>
#include <QTemporaryDir>

#include <functional>

#include <memory>

/**
 * A workbench over `session` for a recipes tab as the window builds one: it
 * reads the session's settings, families, catalog and stock, and follows the
 * shared snapshot. It must outlive the tab built over it.
 */
inline std::unique_ptr<RecipeWorkbench> makeRecipesTabWorkbench(AppSession *session)
{
    auto workbench = std::make_unique<RecipeWorkbench>(session);
    workbench->followSharedSnapshot();
    return workbench;
}


/**
 * The widget of type `T` named `objectName` in `tab`, as a user finds it on
 * screen; the test program stops when the tab has none.
 */
template <typename T>
T *recipesTabPart(const RecipesTab &tab, const char *objectName)
{
    T *found = tab.findChild<T *>(QLatin1String(objectName));
    if (!found)
        qFatal("The recipes tab has no %s named %s", T::staticMetaObject.className(), objectName);
    return found;
}

/**
 * What most recipes-tab tests stand on: a temporary data folder, a session on
 * it, the settings and a tab on the session.
 *
 * A test class inherits it beside QObject (QObject first, for moc), calls
 * openSession() and openTab() from init() and closeTab() from cleanup(). The
 * tab stands on the session as the window's does: what it shows, the test
 * puts into the session (`putCatalog`, `putStock`, `showFamilies`,
 * `applySettings`). A test reaches the tab through its public interface, its
 * workbench and the widgets a user sees, found by their object names (`part`).
 */
class RecipesTabFixture
{
protected:
    /** A fresh temporary data folder and a session on it, its load finished. The settings are left as they are. */
    void openSession();
    /**
     * The session takes `m_settings` (`applySettings`) and a new tab is built over it, as the
     * window builds one over a loaded session; call openSession() first.
     */
    void openTab();
    /** openSession(), default settings, the catalog of showcase() in the session, and a tab over it. */
    void openShowcaseTab();
    /** The session takes `m_settings` as they are now, as the settings dialog hands them over. */
    void applySettings();
    /** The session's catalog becomes `catalog`; the tab follows through its workbench, as in the window. */
    void putCatalog(const QList<Ingredient> &catalog);
    /** The session's stock becomes `rows` (`TestSupport::stockSession`); the tab follows through its workbench. */
    void putStock(const QList<InventoryIngredientRow> &rows);
    /**
     * The session holds `my` and `lab` as its recipe files' reader leaves them (runtime ids,
     * the showcases while the settings show them), and a new tab is built over it.
     */
    void showFamilies(const QList<RecipeFamily> &my, const QList<RecipeFamily> &lab = {});
    /** Drops the tab, then its workbench, then the session, then the data folder. */
    void closeTab();

    /** The session's families of `workspace`. */
    const QList<RecipeFamily> &families(RecipeWorkspace workspace) const;
    /** Installs `list` as the families of `workspace`, as a load does: nothing is announced. */
    void setFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &list);
    /** Changes the families of `workspace` by `change` on a copy, installed back as `setFamilies` does. */
    void editFamilies(RecipeWorkspace workspace, const std::function<void(QList<RecipeFamily> &)> &change);
    /**
     * Makes the first built-in showcase family, with its runtime id, the only
     * "My Recipes" family of the session; false when there is no showcase.
     */
    bool listFirstShowcase();

    /**
     * The shipped catalog and knowledge snapshot, one for the whole test
     * program, so that it outlives every tab pointed at its catalog. Empty
     * until publishShowcase() loads it.
     */
    static ShowcaseFixture &showcase();
    /**
     * Loads showcase() and publishes its snapshot to the analyses; false on
     * failure, with the reason in showcase().error.
     */
    static bool publishShowcase();

    /** The tab's widget of type `T` named `objectName` (see recipesTabPart). */
    template <typename T>
    T *part(const char *objectName) const
    {
        return recipesTabPart<T>(*m_tab, objectName);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    /** What the session takes at openTab() and applySettings(). */
    AppSettings m_settings;
    /** Outlives the tab, as the window's does. */
    std::unique_ptr<RecipeWorkbench> m_workbench;
    std::unique_ptr<RecipesTab> m_tab;
};
