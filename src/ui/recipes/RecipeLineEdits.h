#pragma once

#include "core/RecipeEnums.h"

#include <QObject>


class RecipeIngredientPicker;
class RecipeLinesModel;
struct RecipeAmountRefusal;
class RecipeSideCards;
class RecipeStatusLines;
class RecipeWorkbench;
class RecipesAnalysisPane;
class RecipesEditorPanel;
class RecipesNavigationPanel;
struct OperationStatus;
struct RecipesTabPrompts;

/**
 * The user's edits of the shown version in the Recipes tab: the editor table's
 * Amount cells, the egg card, the hydration slider and its presets, the removal
 * of a line and the batch weight. Each control's signal becomes one workbench
 * command (an amount through `RecipeLinesModel::setData`, which calls
 * `RecipeWorkbench::typeAmount`; the others directly); what the display does
 * after an accepted edit the tab draws from `RecipeWorkbench::versionChanged`. Here
 * are the gates of the controls (a read-only version, a loading editor), the
 * question before a removal, and what a refusal says: the toast, the refused
 * cell's tip. Object name "recipeLineEdits".
 */
class RecipeLineEdits : public QObject
{
    Q_OBJECT

public:
    /**
     * Over `workbench` (not owned, outlives the edits), wired to the panes' controls
     * (not owned); an amount typed into the editor table goes into `lines` (the table's
     * model, not owned), whose refusals are worded here; the egg card and the hydration line are drawn again through
     * `sideCards` and `statusLines`, the egg search through `picker`. Questions and
     * toasts go through `prompts` (the tab's, which outlive the edits).
     */
    RecipeLineEdits(RecipeWorkbench *workbench, RecipeLinesModel *lines, RecipesEditorPanel *editor,
                    RecipesNavigationPanel *navigation, RecipesAnalysisPane *analysis, RecipeSideCards *sideCards,
                    RecipeStatusLines *statusLines, RecipeIngredientPicker *picker, const RecipesTabPrompts *prompts,
                    QObject *parent);

    /**
     * Extra water so the working liquid is `targetPercent` of the dry mass (≥ 0 ml/kg);
     * nothing for a read-only version or one without dry lines.
     */
    void applyTargetHydration(double targetPercent);

public slots:
    /** The hydration slider moved to `value` percent: its label follows and the extra water is set for it. */
    void onHydrationSliderMoved(int value);

private:
    void connectControls();
    /**
     * The lines model refused an amount typed into a cell (grams of the shown batch, or a
     * percent: Base Mix lines of 1000 g, capped at 100 %; liquids of the Base Mix): the cell
     * still shows the stored amount, the toast and the cell's tip say why.
     */
    void onAmountRefused(const RecipeAmountRefusal &refusal);
    /** A typed percent was held to `allowedPercent` to keep the Base Mix at 100 %: the toast says so. */
    void onAmountCapped(int row, double allowedPercent);
    /** The egg card's eggs per kilogram; an egg source not chosen explicitly is inferred again. */
    void onEggsPerKgEdited();
    /** The user chose `mode` in the egg card, or took its suggestion to change to it. */
    void onEggSourceChosen(EggSourceMode mode);
    /** The extra water in ml per kilogram; non-finite or negative values are refused. */
    void onExtraWaterEdited(double ml);
    /** Raises the extra water to the whole egg powder's recommended water; nothing when none is missing. */
    void onAddRemainingWater();
    void onConfirmMixed();
    /** Sets the fresh eggs to 0 per kilogram, leaving the egg source as stored. */
    void onSetEggsToZero();
    /** Searches the picker for "egg" and gives it the keyboard focus; changes no version. */
    void onFocusEggIngredients();
    /** Glides the slider to the preset `index` of the family's bait type; nothing without a recipe. */
    void onPresetClicked(int index);
    /** Asks, then removes the editor table's current line from the version. */
    void onRemoveRequested();
    void onBatchWeightChanged(double kilograms);
    /** The egg card's edits are open: a version shown, editable, and not being loaded into the card. */
    bool eggEditsOpen() const;
    /** Shows why the workbench refused an edit (a toast when it says why); returns `status.ok`. */
    bool accepted(const OperationStatus &status) const;

    RecipeWorkbench *m_workbench = nullptr;
    RecipeLinesModel *m_lines = nullptr;
    RecipesEditorPanel *m_editor = nullptr;
    RecipesNavigationPanel *m_navigation = nullptr;
    RecipesAnalysisPane *m_analysis = nullptr;
    RecipeSideCards *m_sideCards = nullptr;
    RecipeStatusLines *m_statusLines = nullptr;
    RecipeIngredientPicker *m_picker = nullptr;
    const RecipesTabPrompts *m_prompts = nullptr;
};
