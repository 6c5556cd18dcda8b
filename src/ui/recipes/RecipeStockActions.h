#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;
class RecipeIngredientPicker;
class RecipeWorkbench;
class RecipesEditorPanel;
struct Recipe;
struct RecipesTabPrompts;
struct StockChoice;

/**
 * What the Recipes tab does with the stock: accepts the inventory's changes
 * into the shown version (a locked one through a new version), keeps the
 * accept button's availability, asks to add a Lab recipe's missing
 * ingredients, and stocks an ingredient an empty search found in the catalog.
 * The stock itself changes where the window hears the requests. Object name
 * "recipeStockActions".
 */
class RecipeStockActions : public QObject
{
    Q_OBJECT

public:
    /** What the tab lends: the shown version as a recipe, and what a locked version's change meets. */
    struct Shown
    {
        std::function<const Recipe *()> recipe;
        /** Offers a new version for a change of a locked one; true when the change may go on into it. */
        std::function<bool()> offerNewVersion;
        /** What a refused change of a read-only version says. */
        std::function<QString()> lockedMessage;
    };

    /**
     * Over `workbench` (not owned, outlives the actions) with the editor's
     * widgets and the picker (not owned); questions go through `prompts` (the
     * tab's, which outlive the actions), boxes and toasts over `view`, which owns them.
     */
    RecipeStockActions(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                       RecipeIngredientPicker *picker, const RecipesTabPrompts *prompts, QWidget *view);

public slots:
    /** Stamps the shown version with the current inventory (the accept button). */
    void acceptInventoryChanges();
    /** Enables the accept button exactly when the shown version has changes to accept. */
    void refreshAcceptButton();
    /** Asks, then requests the Lab recipe's missing ingredients for the inventory (Lab only). */
    void addMissingLabIngredients();
    /**
     * "Add to Inventory…" of an empty search: the user picks one of the catalog's
     * matches and its quantity, it is stocked, and the search shows it highlighted,
     * so Enter adds it as a line. Nothing happens when the user cancels.
     */
    void stockFromEmptySearch();

signals:
    /** The user confirmed adding these ingredient ids (else names) to the inventory with quantity 0. */
    void addLabIngredientsToInventoryRequested(const QStringList &ingredientIds);
    /** The user picked a catalog ingredient and its quantity to stock; handled before the emit returns. */
    void stockIngredientRequested(const QString &ingredientId, double quantity);

private:
    /** The shown version's catalog ingredients without a stock row, in its line order, named in the display language. */
    QList<StockChoice> shownRecipeMissingChoices() const;

    RecipeWorkbench *m_workbench = nullptr;
    Shown m_shown;
    RecipesEditorPanel *m_editor = nullptr;
    RecipeIngredientPicker *m_picker = nullptr;
    const RecipesTabPrompts *m_prompts = nullptr;
    QWidget *m_view = nullptr;
};
