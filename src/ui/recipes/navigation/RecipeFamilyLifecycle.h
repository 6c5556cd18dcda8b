#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class RecipeWorkbench;
class RecipeWorkspaceSelection;
class RecipesNavigationPanel;
struct Recipe;
struct RecipesTabPrompts;

/**
 * The life cycle of the recipes tab's families and versions: locking and
 * unlocking, deleting a version or a recipe, the version history, restoring
 * and creating versions, and the confirmed write that ends each of them.
 *
 * It asks the user through the tab's prompts and changes the families through the
 * workbench's commands, which tell the change as `RecipeWorkbench::versionChanged`
 * (a lock, a version or a recipe deleted, a version carried on). Its own signals
 * say only what the user asked to see: a version inspected, two versions to compare.
 * It draws nothing itself. It reads the navigation panel's lists
 * for what the user picked there. Object name "recipeFamilyLifecycle". GUI thread only.
 */
class RecipeFamilyLifecycle : public QObject
{
    Q_OBJECT

public:
    /** The recipe the editor shows (the tab's one road to it); null without one. */
    using ShownRecipe = std::function<const Recipe *()>;

    /**
     * Over `workbench`, `prompts` and `navigation`, which all outlive it; the
     * version history opens over `dialogParent`, which is also its parent.
     */
    RecipeFamilyLifecycle(RecipeWorkbench &workbench, const RecipesTabPrompts &prompts,
                          RecipesNavigationPanel *navigation, ShownRecipe shownRecipe, QWidget *dialogParent);

    /** Locks the active version; unlocking asks for the typed confirmation word. */
    void toggleActiveVersionLock();
    /** Deletes the version chosen in the version box (the family with its only version). */
    void deleteSelectedVersion();
    /** Deletes the current family unless one of its versions is locked. */
    void deleteRecipe();
    /** The version history of the current "My Recipes" family; acts on what the user chose there. */
    void openVersionHistory();
    /** Appends an active, unlocked copy of version `versionIndex` of the current family; false when none. */
    bool restoreVersion(int versionIndex);
    /** `createNewVersionFrom` the version the editor shows. */
    int createNewVersion();
    /**
     * An editable copy of version `versionIndex` ("Created from version N") becomes
     * the active, shown version; `fill` (when given) changes it first, by its index
     * (false: refused, nothing is written or announced). The copy is written before
     * the toast. Its index; -1 without a family or source, or when `fill` refused.
     */
    int createNewVersionFrom(int versionIndex, const std::function<bool(int versionIndex)> &fill = {});
    /**
     * Where a change meets a locked active version: offers a new version and makes
     * it on yes. True when the change may go on into it; false otherwise.
     */
    bool offerNewVersionForLockedEdit();
    /** "This version is locked. Unlock it or create a new version to apply changes." */
    static QString lockedVersionMessage();
    /**
     * The new-recipe dialog over the dialog parent: a trimmed name with its type's
     * suffix, the type (0 boilie, 1 wafter, 2 pop-up), and for a boilie outside the Lab
     * its usage purpose (`usagePurpose` may be null). The Lab refuses a name one of its
     * recipes has (any case). False, and nothing set, when the user cancels.
     */
    bool askNewRecipeDetails(bool labMode, QString *name, int *type, QString *usagePurpose);
    /**
     * Writes what the confirmed `action` changed now (`RecipeWorkbench::writeConfirmedChange`);
     * a failure is shown as a warning titled `action`. True when it landed.
     */
    bool writeConfirmed(const QString &action);

signals:
    /** The version history shows version `versionIndex` of the current family for inspection. */
    void versionInspected(int versionIndex);
    /** Compare two versions of `recipeName`, by version number, left and right. */
    void compareRequested(const QString &recipeName, int leftVersionNumber, int rightVersionNumber);

private:
    /**
     * Asks to delete family `familyIndex` of the current workspace (`description` says what
     * goes), then removes it and writes the change; false when the user said no.
     */
    bool removeFamilyOnConfirmation(int familyIndex, const QString &description);
    /** Removes family `familyIndex` of the current workspace (`RecipeWorkbench::removeFamily`); writes nothing. */
    void removeFamilyAt(int familyIndex);
    /**
     * Restore and create: an editable copy of `sourceIndex` noted `note` becomes active and
     * shown (`RecipeWorkbench::carryPickedVersionOn`), `fill` (when given) changes it, the
     * change is written as the user's `action` and a toast tells the number. The new index;
     * -1 for none or when `fill` refused.
     */
    int carryVersionOn(int sourceIndex, const QString &note, const QString &action,
                       const QString &toastFormat, const std::function<bool(int versionIndex)> &fill = {});
    /** Asks the main window to compare two versions of the current family. */
    void compareVersions(int versionIndexA, int versionIndexB);

    RecipeWorkbench &m_workbench;
    RecipeWorkspaceSelection &m_selection;
    const RecipesTabPrompts &m_prompts;
    RecipesNavigationPanel *m_navigation = nullptr;
    ShownRecipe m_shownRecipe;
    QWidget *m_dialogParent = nullptr;
};
