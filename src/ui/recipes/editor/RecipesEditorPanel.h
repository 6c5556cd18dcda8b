#pragma once

#include <QWidget>

class IngredientPickerFilterBar;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTableView;
class QTableWidget;
class RecipeLinesModel;
class RecipeIngredientKnowledgePanel;
class RecipeScoreColumn;
struct RecipeVersion;
class UiEmptyStateWidget;

/**
 * The Recipes tab's middle pane: the ingredient picker beside (or, when narrow,
 * above) the ingredients with their amount switch, contribution selector and
 * recipe table, and the score block across the foot. It owns those widgets and
 * arranges them; the tab fills them and reacts to their signals. Texts in the
 * context "RecipesTab". GUI thread.
 *
 * The pane is built in steps because the keyboard visits widgets in the order
 * they are made: the bare pane first, its columns after the navigation pane,
 * the accept button after the analysis pane.
 */
class RecipesEditorPanel : public QWidget
{
    Q_OBJECT

public:
    /** The bare pane under `parent` (the workspace splitter); `buildColumns` fills it. */
    explicit RecipesEditorPanel(QWidget *parent);

    /**
     * Makes the picker and the ingredients columns; the recipe table shows `lines` (the tab's,
     * not owned, outlives the pane) and `effectTitle` heads its effect column.
     */
    void buildColumns(const QString &effectTitle, RecipeLinesModel *lines);
    /** Makes "Accept inventory changes" at the picker's foot, disabled. */
    void addAcceptInventoryButton();
    /** Puts the two columns side by side over the score block, and the pane's least width. */
    void layOutColumns();
    /** The texts in the interface language (the My Recipes forms of the picker's). */
    void retranslate(const QString &effectTitle);
    /**
     * Puts the picker above the ingredients while the pane is narrower than both
     * side by side need, so neither covers the other; beside them, the picker
     * takes about a third of the width.
     */
    void syncOrientation();
    /**
     * Grams and percent are clickable unless `readOnly`; an editable recipe with no
     * Base Mix yet (`baseMix_gPerKg` 0) says on the percent button why every share reads 0.
     */
    void showAmountModes(bool readOnly, double baseMix_gPerKg);
    /**
     * The ingredient table, or in its place what is missing: "Select a recipe" while the
     * list has rows but no version is shown (`version` null), "No ingredients in this
     * recipe" for a version without lines.
     */
    void showRecipeEmptyState(const RecipeVersion *version, bool listHasRows);

    /** The table shows percentages (the "%" switch is on) instead of grams. */
    bool percentMode() const;
    /** The amount column follows the "%" switch: its header and cells (after the switch changed). */
    void showAmountHeader();

    /** The pane's widgets, which the tab fills, enables and shows (owned by the pane). */
    IngredientPickerFilterBar *pickerFilterBar() const { return m_pickerFilterBar; }
    QTableWidget *pickerTable() const { return m_pickerTable; }
    QLabel *pickerEmptyLabel() const { return m_pickerEmptyLabel; }
    /** Says, above the picker's list, when its best match holds only part of the search in its name. */
    QLabel *pickerPartialMatchNote() const { return m_pickerPartialMatchNote; }
    /** Holds the two buttons below, shown by the picker with its empty state. */
    QWidget *pickerEmptyActions() const { return m_pickerEmptyActions; }
    QPushButton *designInLabButton() const { return m_designInLabButton; }
    QPushButton *addToInventoryButton() const { return m_addToInventoryButton; }
    QPushButton *acceptInventoryButton() const { return m_acceptInventoryButton; }
    QWidget *amountModeHost() const { return m_amountModeHost; }
    QWidget *amountModeRow() const { return m_amountModeRow; }
    QWidget *amountModeSegment() const { return m_amountModeSegment; }
    QPushButton *gramsButton() const { return m_gramsButton; }
    QPushButton *percentButton() const { return m_percentButton; }
    QLabel *baseMixTotalLabel() const { return m_baseMixTotalLabel; }
    QComboBox *contributionMetricCombo() const { return m_contributionMetricCombo; }
    RecipeIngredientKnowledgePanel *ingredientKnowledgePanel() const { return m_ingredientKnowledgePanel; }
    QTableView *recipeTable() const { return m_recipeTable; }
    UiEmptyStateWidget *recipeTableEmptyState() const { return m_recipeTableEmptyState; }
    /** Why the recipe table is read-only (a locked or a historical version); hidden while it can be edited. */
    QLabel *editorLockNoteLabel() const { return m_editorLockNoteLabel; }
    /** Beside the lock note of a locked version: carries it on as a new, editable version. */
    QPushButton *createVersionButton() const { return m_createVersionButton; }
    QPushButton *removeIngredientButton() const { return m_removeIngredientButton; }
    QPushButton *addLabIngredientsButton() const { return m_addLabIngredientsButton; }
    /** The quality and confidence block at the pane's foot. */
    RecipeScoreColumn *scoreColumn() const { return m_scoreColumn; }

signals:
    /** The user clicked the button of that name. */
    void removeIngredientRequested();
    void createVersionRequested();
    void addLabIngredientsRequested();
    void acceptInventoryRequested();
    /** Grams or percent was clicked, also the one already on. */
    void amountModeClicked();
    /** A picker row was double-clicked. */
    void pickerRowActivated(int row, int column);

protected:
    /** The columns follow the new width (`syncOrientation`). */
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPickerHost();
    void buildIngredientsHost(const QString &effectTitle);
    void retranslatePickerHost();
    void retranslateIngredientsHost(const QString &effectTitle);

    QWidget *m_pickerHost = nullptr;
    IngredientPickerFilterBar *m_pickerFilterBar = nullptr;
    QTableWidget *m_pickerTable = nullptr;
    QLabel *m_pickerEmptyLabel = nullptr;
    QLabel *m_pickerPartialMatchNote = nullptr;
    QWidget *m_pickerEmptyActions = nullptr;
    QPushButton *m_designInLabButton = nullptr;
    QPushButton *m_addToInventoryButton = nullptr;
    QPushButton *m_acceptInventoryButton = nullptr;
    QWidget *m_ingredientsHost = nullptr;
    QWidget *m_amountModeHost = nullptr;
    QWidget *m_amountModeRow = nullptr;
    QWidget *m_amountModeSegment = nullptr;
    QButtonGroup *m_amountModeGroup = nullptr;
    QPushButton *m_gramsButton = nullptr;
    QPushButton *m_percentButton = nullptr;
    QLabel *m_baseMixTotalLabel = nullptr;
    QLabel *m_contributionLabel = nullptr;
    QComboBox *m_contributionMetricCombo = nullptr;
    RecipeIngredientKnowledgePanel *m_ingredientKnowledgePanel = nullptr;
    QTableView *m_recipeTable = nullptr;
    RecipeLinesModel *m_lines = nullptr;
    UiEmptyStateWidget *m_recipeTableEmptyState = nullptr;
    QLabel *m_editorLockNoteLabel = nullptr;
    QPushButton *m_createVersionButton = nullptr;
    QPushButton *m_removeIngredientButton = nullptr;
    QPushButton *m_addLabIngredientsButton = nullptr;
    RecipeScoreColumn *m_scoreColumn = nullptr;
    /** The picker sits above the ingredients (narrow pane) instead of beside them. */
    bool m_stacked = false;
};
