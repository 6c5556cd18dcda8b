#include "ui/recipes/RecipeStockActions.h"

#include "catalog/IngredientNameLocalizer.h"
#include "ui/PlainMessageBox.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/picker/StockIngredientDialog.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/inventory/RecipeVersionInventory.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct StockText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeStockActions)
};

// More ids than this are summed up in the question instead of listed.
constexpr int kListedMissingIds = 10;

/** The question text listing `ids` (the first ten, then how many more). */
QString missingLabIngredientsMessage(const QStringList &ids)
{
    QString message = StockText::tr("The following ingredients are missing from Inventory:\n\n");
    for (int i = 0; i < ids.size() && i < kListedMissingIds; ++i)
        message += QStringLiteral("- ") + ids.at(i) + QLatin1Char('\n');
    if (ids.size() > kListedMissingIds)
        message += StockText::tr("…and %1 more.\n").arg(ids.size() - kListedMissingIds);
    message += QLatin1Char('\n') + StockText::tr("Add them to Inventory with quantity 0?");
    return message;
}

} // namespace

RecipeStockActions::RecipeStockActions(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                                       RecipeIngredientPicker *picker, const RecipesTabPrompts *prompts, QWidget *view)
    : QObject(view)
    , m_workbench(workbench)
    , m_shown(std::move(shown))
    , m_editor(editor)
    , m_picker(picker)
    , m_prompts(prompts)
    , m_view(view)
{
    setObjectName(QStringLiteral("recipeStockActions"));
}

void RecipeStockActions::acceptInventoryChanges()
{
    if (!m_workbench->selection().version() || !m_workbench->inventoryLink().hasProvider())
        return;
    // A locked version is the record of what was produced: the new prices go into a new version,
    // as every other edit of it does, and an inspected older version is never stamped.
    if (m_workbench->selection().editingBlocked()) {
        if (m_workbench->selection().inspectingHistoricalVersion()) {
            m_prompts->toast(m_shown.lockedMessage(), ToastWidget::Warning);
            return;
        }
        if (!m_shown.offerNewVersion() || !m_workbench->selection().version() || m_workbench->selection().editingBlocked())
            return;
    }
    // The one road the batch commit's refusal takes too; the stamp is announced in the workspace the
    // version lives in: announcing the other one would leave an accepted Lab recipe unsaved and stale
    // after a restart.
    if (!acceptInventoryChangesAt(*m_workbench, m_workbench->inventoryLink(), m_workbench->selection().versionAddress()))
        return;
    refreshAcceptButton();
    showToast(m_view, StockText::tr("Inventory changes accepted"), ToastWidget::Success);
}

void RecipeStockActions::refreshAcceptButton()
{
    if (!m_editor->acceptInventoryButton())
        return;
    const RecipeVersion *version = m_workbench->selection().version();
    const Recipe *recipe = version ? m_shown.recipe() : nullptr;
    setActionAvailability(m_editor->acceptInventoryButton(), recipe && m_workbench->inventoryLink().changesPending(*recipe),
                          StockText::tr("Update this recipe to match the current Inventory quantities and availability."),
                          version ? StockText::tr("Inventory matches this recipe — nothing to accept.")
                                  : StockText::tr("Select a recipe to accept inventory changes."));
}

void RecipeStockActions::addMissingLabIngredients()
{
    if (m_workbench->selection().workspace() != RecipeWorkspace::RecipeLab)
        return;
    const RecipeVersion *version = m_workbench->selection().version();
    const QStringList ids = version ? m_workbench->inventoryLink().missingIngredientIds(*version) : QStringList();
    const QString title = StockText::tr("Add Missing Ingredients");
    if (ids.isEmpty()) {
        PlainMessageBox::information(m_view, title, StockText::tr("All ingredients from this lab recipe are already in your Inventory."),
                                 QMessageBox::Ok);
        return;
    }
    const auto answer = PlainMessageBox::question(m_view, title, missingLabIngredientsMessage(ids),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        emit addLabIngredientsToInventoryRequested(ids);
}

QList<StockChoice> RecipeStockActions::shownRecipeMissingChoices() const
{
    QList<StockChoice> choices;
    const RecipeVersion *version = m_workbench->selection().version();
    const QList<Ingredient> *catalog = m_workbench->catalog();
    if (!version || !catalog)
        return choices;
    const DisplayLanguage language = m_workbench->displayLanguage();
    // Only ids the catalog holds can be stocked: a line known by its name alone is left out.
    for (const QString &id : m_workbench->inventoryLink().missingIngredientIds(*version)) {
        const auto found = std::find_if(catalog->cbegin(), catalog->cend(), [&id](const Ingredient &ingredient) {
            return ingredient.id.trimmed().compare(id, Qt::CaseInsensitive) == 0;
        });
        if (found != catalog->cend())
            choices.append({found->id.trimmed(), IngredientNameLocalizer::displayName(*found, language), found->unit});
    }
    return choices;
}

void RecipeStockActions::stockFromEmptySearch()
{
    // Without a search the picker has no catalog matches to offer: the shown recipe's lines that
    // have no stock are what the user came to stock (the button did nothing then).
    QList<StockChoice> choices = m_picker->unstockedChoices();
    if (choices.isEmpty())
        choices = shownRecipeMissingChoices();
    if (choices.isEmpty()) {
        // Nothing to offer: the search is the road to a catalog ingredient.
        if (IngredientPickerFilterBar *bar = m_editor->pickerFilterBar())
            bar->searchEdit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString id;
    double quantity = 0.0;
    if (m_prompts->pickStock) {
        if (!m_prompts->pickStock(choices, &id, &quantity))
            return;
    } else {
        StockIngredientDialog dialog(choices, m_view);
        if (dialog.exec() != QDialog::Accepted)
            return;
        id = dialog.chosenId();
        quantity = dialog.quantity();
    }
    if (id.isEmpty())
        return;
    emit stockIngredientRequested(id, quantity);

    // Back where the user was: the search lists the new stock, highlighted, so Enter makes it a line.
    IngredientPickerFilterBar *bar = m_editor->pickerFilterBar();
    m_picker->forceRebuild();
    m_picker->searchAgain();
    QTableWidget *picker = m_editor->pickerTable();
    const QList<Ingredient> *catalog = m_workbench->catalog();
    int shown = -1;
    for (int row = 0; picker && catalog && row < picker->rowCount() && shown < 0; ++row) {
        const int index = picker->item(row, 0) ? picker->item(row, 0)->data(Qt::UserRole).toInt() : -1;
        if (index >= 0 && index < catalog->size() && catalog->at(index).id.trimmed().compare(id, Qt::CaseInsensitive) == 0)
            shown = row;
    }
    if (shown >= 0) {
        picker->setFocus(Qt::OtherFocusReason);
        picker->setCurrentCell(shown, 0);
        picker->scrollToItem(picker->item(shown, 0));
    } else if (bar) {
        bar->searchEdit()->setFocus(Qt::OtherFocusReason);
    }
}
