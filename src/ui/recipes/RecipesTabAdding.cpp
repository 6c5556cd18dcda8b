/*
 * Turns a double click in the ingredient picker into a new recipe line with amount 0. In the lab,
 * a click made while no version is shown first creates a recipe to hold the line. The clicked row
 * is resolved through the data on its first cell, against the catalog in the lab and against the
 * inventory rows otherwise. If the version already holds the ingredient, its line is selected
 * instead of a second one being added. The finished line goes through the workbench, and the
 * success toast waits for its acceptance.
 */
#include "ui/recipes/RecipesTab.h"

#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/common/ToastWidget.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>
#include <QVariant>

void RecipesTab::inventoryDoubleClicked(int row, int column)
{
    Q_UNUSED(column);
    const bool lab = m_selection.workspace() == RecipeWorkspace::RecipeLab;

    // Cancelling the dialog ends the double click here, with neither a recipe nor a line added.
    if (lab && !m_selection.version()) {
        QString name;
        int type = 0;
        if (!lifecycle->askNewRecipeDetails(true, &name, &type, nullptr))
            return;
        // Dialog type 1 gives Wafter and 2 gives Popup; every other number, 0 included, gives
        // Boilie.
        const RecipeType recipeType = type == 1 ? RecipeType::Wafter : type == 2 ? RecipeType::Popup : RecipeType::Boilie;
        const int added = m_workbench->stamps().addFamily(RecipeWorkspace::RecipeLab, m_workbench->guidedHost().newLabFamily(name, recipeType));
        m_workbench->selection().selectVersion(-1);
        refreshRecipeList(added);
    }

    if (m_selection.editingBlocked())
        return;
    // Read only now, because the branch above may just have changed which version is shown.
    const RecipeVersion *version = m_selection.version();
    if (!version || !editor->pickerTable() || row < 0 || row >= editor->pickerTable()->rowCount())
        return;
    // The data sits on column 0 whichever column was clicked, so the column argument is not
    // needed.
    const QTableWidgetItem *item = editor->pickerTable()->item(row, 0);
    if (!item)
        return;

    // An ingredient picked again is no new line: the user is taken to the one it has, told so, with its
    // amount current, where the next number typed replaces it.
    const auto showLineHeld = [this, version](int lineIndex) {
        QTableView *table = editor->recipeTable();
        if (table && table->model() && lineIndex < table->model()->rowCount()) {
            const QModelIndex amount = table->model()->index(lineIndex, 1);
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentIndex(amount);
            table->scrollTo(amount);
        }
        prompts.toast(tr("%1 is already in the recipe: its amount is selected, type a number to change it.")
                          .arg(lineShownName(version->items.at(lineIndex))),
                      ToastWidget::Info);
    };

    RecipeLine line;
    IngredientUsageSource source = IngredientUsageSource::MyRecipesPickerAdd;
    if (lab) {
        if (!m_workbench->catalog() || m_workbench->catalog()->isEmpty())
            return;
        bool ok = false;
        const QVariant data = item->data(Qt::UserRole);
        // A cell without data becomes -1 and text that is no number clears ok; a bare toInt()
        // would give 0 for both and pick the first catalog entry.
        const int index = data.isValid() ? data.toInt(&ok) : -1;
        if (!ok || index < 0 || index >= m_workbench->catalog()->size())
            return;
        const Ingredient &ingredient = m_workbench->catalog()->at(index);
        // Ids match without regard to case or outer spaces, so " Abc1" finds "abc1". An empty id
        // matches nothing by id, which leaves the name comparison to decide.
        const QString key = ingredient.id.trimmed().toLower();
        for (int index = 0; index < version->items.size(); ++index) {
            const RecipeLine &existing = version->items.at(index);
            if ((!key.isEmpty() && existing.ingredientId.trimmed().toLower() == key)
                || existing.name.compare(ingredient.name, Qt::CaseInsensitive) == 0) {
                showLineHeld(index);
                return;
            }
        }
        line.ingredientIndex = -1;
        line.name = ingredient.name;
        line.type = recipeLineTypeOfForm(ingredient.form);
        line.gramsPerKg = 0.0;
        line.ingredientId = ingredient.id;
        source = IngredientUsageSource::LabPickerAdd;
    } else {
        const InventoryIngredientRow *stock = m_workbench->inventoryRowByIndex(item->data(Qt::UserRole).toInt());
        if (!stock)
            return;
        // A negative index means that the version has no line for this stock row yet.
        if (const int held = RecipeInventoryLink::lineIndexFor(*version, *stock); held >= 0) {
            showLineHeld(held);
            return;
        }
        line.ingredientIndex = stock->ingredientIndex;
        line.name = stock->name;
        line.type = recipeLineTypeOfForm(stock->form);
        line.gramsPerKg = 0.0;
        line.ingredientId = stock->id.isEmpty() ? ingredientLookupKey(*stock) : stock->id;
    }
    if (!prompts.accepted(m_workbench->addLine(line, source)))
        return;
    prompts.toast(tr("Ingredient added to recipe"), ToastWidget::Success);
}
