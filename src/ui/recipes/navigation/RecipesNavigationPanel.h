#pragma once

#include <QScrollArea>
#include <QStringList>

class HookbaitSetupWidget;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class RecipeEggSourceWidget;
class UiEmptyStateWidget;

/**
 * The Recipes tab's left pane: the recipe actions, the recipe list, the
 * version row, the Lab selector and the side widgets (egg source, hook-bait
 * cards), in a scroll area that never scrolls sideways. It owns those widgets
 * and lays them out; what they show is set by the tab, which also reacts to
 * the signals below. Texts in the context "RecipesTab". GUI thread.
 */
class RecipesNavigationPanel : public QScrollArea
{
    Q_OBJECT

public:
    /**
     * Builds the whole pane under `parent` (the workspace splitter). The widgets
     * are made in the order the keyboard visits them: top to bottom.
     */
    explicit RecipesNavigationPanel(QWidget *parent);

    /** The texts in the interface language, then the version buttons' arrangement that fits them. */
    void retranslate();

    /**
     * The controls of the workspace shown: My Recipes has the list, the versions,
     * the exports and "New"; the Recipe Lab its selector, "Guided Builder" and
     * "Save as My Recipe" (available with a version, `hasVersion`).
     */
    void showWorkspace(bool lab, bool hasVersion);
    /** With no recipe listed, what the workspace's empty list offers; otherwise the list alone. */
    void showListEmptyState(bool lab, bool listEmpty);
    /**
     * Fills the Lab selector with `names` (entry i carries list row i), quietly, and
     * picks the entry of `pickedRow` (`showPickedLabRecipe`); without names it shows
     * the disabled "No lab recipes".
     */
    void showLabRecipes(const QStringList &names, int pickedRow);
    /** Picks the Lab selector's entry of list row `row`, else its first entry; quietly. */
    void showPickedLabRecipe(int row);
    /** "Unlock" on the lock button for a locked version, else "Lock"; the version buttons re-arrange to fit. */
    void showVersionLocked(bool locked);

    /** Makes the content as wide as the viewport and puts the sideways scroll back to 0. */
    void syncContentWidth();
    /** Puts the horizontal scroll back to 0 without announcing it. */
    void lockHorizontalOrigin();
    /** Scrolls so `target` (inside the content) is in view with 12 px to spare; nothing for another widget. */
    void ensureWidgetVisible(QWidget *target);

    /** The pane's widgets, which the tab fills, enables and shows (owned by the pane). */
    QPushButton *newRecipeButton() const { return m_newRecipeButton; }
    QPushButton *renameRecipeButton() const { return m_renameRecipeButton; }
    QPushButton *deleteRecipeButton() const { return m_deleteRecipeButton; }
    QPushButton *exportRecipeButton() const { return m_exportRecipeButton; }
    QPushButton *importRecipeButton() const { return m_importRecipeButton; }
    QPushButton *notesButton() const { return m_notesButton; }
    QPushButton *exportProductionSheetButton() const { return m_exportProductionSheetButton; }
    QPushButton *exportPdfButton() const { return m_exportPdfButton; }
    QTableWidget *recipeList() const { return m_recipeList; }
    QComboBox *versionCombo() const { return m_versionCombo; }
    QPushButton *historyButton() const { return m_historyButton; }
    QPushButton *backToCurrentButton() const { return m_backToCurrentButton; }
    QPushButton *lockButton() const { return m_lockButton; }
    QPushButton *deleteVersionButton() const { return m_deleteVersionButton; }
    QLabel *versionStatusLabel() const { return m_versionStatusLabel; }
    QLabel *goalProfileLabel() const { return m_goalProfileLabel; }
    QComboBox *labRecipeSelector() const { return m_labRecipeSelector; }
    RecipeEggSourceWidget *eggSourceWidget() const { return m_eggSourceWidget; }
    HookbaitSetupWidget *hookbaitSetupWidget() const { return m_hookbaitSetupWidget; }

signals:
    /** The user clicked the button of that name (or the empty list's offer of it). */
    void guidedBuilderRequested();
    void newRecipeRequested();
    void renameRecipeRequested();
    void deleteRecipeRequested();
    void exportRecipeRequested();
    void importRecipeRequested();
    void notesRequested();
    void exportProductionSheetRequested();
    void exportPdfRequested();
    void saveAsMyRecipeRequested();
    void historyRequested();
    void backToCurrentRequested();
    void lockRequested();
    void deleteVersionRequested();
    /** The empty list's first offer ("New Recipe", "Start Recipe") or its second ("Import Recipe", "Guided Builder"). */
    void emptyListPrimaryRequested();
    void emptyListSecondaryRequested();
    /** The recipe list's selection changed (not while its signals are blocked). */
    void recipeListSelectionChanged();
    /** The Lab selector's entry `index` became current. */
    void labRecipeChosen(int index);
    /** The version box's entry `index` became current. */
    void versionChosen(int index);

protected:
    /** Follows the viewport's and the version row's resizes and the egg card's focus; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** The buttons, the list, the selectors and the empty list to the pane's signals. */
    void connectActions();
    /**
     * One line for "History", "Lock" and the delete button while they fit whole
     * beside each other; otherwise each text button gets a line of its own.
     */
    void syncVersionButtonsLayout();

    QWidget *m_content = nullptr;
    QPushButton *m_guidedBuilderButton = nullptr;
    QPushButton *m_newRecipeButton = nullptr;
    QPushButton *m_renameRecipeButton = nullptr;
    QPushButton *m_deleteRecipeButton = nullptr;
    QPushButton *m_exportRecipeButton = nullptr;
    QPushButton *m_importRecipeButton = nullptr;
    QPushButton *m_notesButton = nullptr;
    QPushButton *m_exportProductionSheetButton = nullptr;
    QPushButton *m_exportPdfButton = nullptr;
    QPushButton *m_saveAsMyRecipeButton = nullptr;
    QTableWidget *m_recipeList = nullptr;
    UiEmptyStateWidget *m_recipeListEmptyState = nullptr;
    QLabel *m_versionTitleLabel = nullptr;
    QWidget *m_versionRow = nullptr;
    QGridLayout *m_versionButtons = nullptr;
    bool m_versionButtonsStacked = false;
    QComboBox *m_versionCombo = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPushButton *m_backToCurrentButton = nullptr;
    QPushButton *m_lockButton = nullptr;
    QPushButton *m_deleteVersionButton = nullptr;
    QLabel *m_versionStatusLabel = nullptr;
    QLabel *m_goalProfileLabel = nullptr;
    QLabel *m_labRecipeLabel = nullptr;
    QComboBox *m_labRecipeSelector = nullptr;
    RecipeEggSourceWidget *m_eggSourceWidget = nullptr;
    HookbaitSetupWidget *m_hookbaitSetupWidget = nullptr;
};
