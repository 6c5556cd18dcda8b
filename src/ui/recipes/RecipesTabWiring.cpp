/*
 * Connects the signals of the header, navigation, editor and analysis panels to the objects that
 * act on them, and holds the handlers for requests that involve several of these. Many requests go
 * straight to a helper such as stockActions or exchangeFiles; lambdas step in where the arguments
 * differ or the workspace decides. connectWidgets creates few objects of its own, so the panels
 * and helpers must exist before it runs, and a further run would connect the signals again. The
 * handlers read the selection and the shown state at the time of the click and return without a
 * message when something they need is absent.
 */
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/picker/RecipePickerKeys.h"

#include "ui/recipes/RecipeStockActions.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/improvements/RecipeImprovementBar.h"
#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "ui/recipes/navigation/RecipeVersionDialogs.h"

#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/recipes/water/RecipeBatchPanel.h"

#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"

#include "advisor/SuggestedImprovementsPresentation.h"
#include "core/AppSettings.h"
#include "ui/UiLog.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/keyboard/DeleteKey.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/diagnosis/RecipeImprovementDialog.h"
#include "ui/explain/OptimizerDecisionExplanationDialog.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/exchange/RecipeExchangeFiles.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/water/RecipeLiquidJar.h"
#include "ui/recipes/exchange/RecipeProductionSheetExport.h"
#include "ui/recipes/editor/RecipeTableContextMenu.h"
#include "ui/recipes/RecipesSelectionDiagnostics.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/improvements/RecipeImprovements.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

// ---------------------------------------------------------------------------
// Connections

void RecipesTab::connectWidgets()
{
    // Header
    connect(headerRow, &RecipesHeaderRow::workspaceRequested, this, &RecipesTab::setMode);
    connect(headerRow, &RecipesHeaderRow::helpRequested, this, [this] { headerRow->showHelp(this); });

    // Navigation panel, and the audit's selection scenarios over its list. The guided
    // builder button is hidden outside the Lab.
    selectionDiagnostics = new RecipesSelectionDiagnostics(this, m_workbench, navigation->recipeList());
    connect(navigation, &RecipesNavigationPanel::exportProductionSheetRequested, productionSheetExport,
            &RecipeProductionSheetExport::exportWorkbook);
    connect(navigation, &RecipesNavigationPanel::exportPdfRequested, productionSheetExport,
            &RecipeProductionSheetExport::exportPdf);
    connect(navigation, &RecipesNavigationPanel::exportRecipeRequested, exchangeFiles, &RecipeExchangeFiles::exportFile);
    connect(navigation, &RecipesNavigationPanel::importRecipeRequested, exchangeFiles, &RecipeExchangeFiles::importFile);
    // An imported family is shown in My Recipes, whichever workspace is open at the time.
    connect(exchangeFiles, &RecipeExchangeFiles::familyImported, this,
            [this] { showAddedFamily(RecipeWorkspace::MyRecipes); });
    connect(navigation, &RecipesNavigationPanel::notesRequested, versionDialogs, &RecipeVersionDialogs::editNotes);
    connect(navigation, &RecipesNavigationPanel::emptyListPrimaryRequested, this, [this] { newRecipe(); });
    // The second offer imports in My Recipes and opens the guided builder in the Lab.
    connect(navigation, &RecipesNavigationPanel::emptyListSecondaryRequested, this, [this] {
        if (m_selection.workspace() == RecipeWorkspace::MyRecipes)
            exchangeFiles->importFile();
        else
            showGuidedLabBuilder();
    });
    connect(navigation, &RecipesNavigationPanel::guidedBuilderRequested, this, &RecipesTab::showGuidedLabBuilder);
    connect(&m_workbench->guidedHost(), &RecipeLabGuidedHost::labFamilyAdded, this,
            [this](const OperationStatus &written) {
                // The family is shown whether or not the write succeeded; the status just chooses
                // between the toast and the message.
                showAddedFamily(RecipeWorkspace::RecipeLab);
                if (written.ok)
                    prompts.toast(tr("Lab recipe created"), ToastWidget::Success);
                else if (prompts.message)
                    prompts.message(1, tr("Create Lab Recipe"), written.message);
            });
    connect(navigation, &RecipesNavigationPanel::recipeListSelectionChanged, this,
            &RecipesTab::onRecipeListSelectionChanged);
    connect(navigation, &RecipesNavigationPanel::labRecipeChosen, this, &RecipesTab::onLabRecipeSelected);
    connect(navigation, &RecipesNavigationPanel::versionChosen, this, &RecipesTab::versionSelectionChanged);
    connect(navigation, &RecipesNavigationPanel::backToCurrentRequested, this, &RecipesTab::onBackToCurrentClicked);

    // Editor panel
    if (editor->pickerFilterBar()) {
        connect(editor->pickerFilterBar(), &IngredientPickerFilterBar::filtersChanged, this, [this] {
            ingredientPicker->searchAgain();
        });
    }
    connect(editor, &RecipesEditorPanel::pickerRowActivated, this, &RecipesTab::inventoryDoubleClicked);
    connect(editor->designInLabButton(), &QPushButton::clicked, this, &RecipesTab::designSearchInRecipeLab);
    connect(editor->addToInventoryButton(), &QPushButton::clicked, stockActions,
            &RecipeStockActions::stockFromEmptySearch);
    // A signal connected to a signal: the tab passes the request on to its own listeners and does
    // nothing with it itself. The Lab ingredient and character detail requests below work the same
    // way.
    connect(stockActions, &RecipeStockActions::stockIngredientRequested, this, &RecipesTab::stockIngredientRequested);
    if (editor->pickerFilterBar() && editor->pickerTable() && editor->recipeTable()) {
        // A row picked by key runs the double-click handler, with 0 in place of the clicked
        // column, so both ways take the same path.
        new RecipePickerKeys(editor->pickerFilterBar()->searchEdit(), editor->pickerTable(), editor->recipeTable(),
                             [this](int row) { inventoryDoubleClicked(row, 0); }, this);
        clickOnDeleteKey(editor->recipeTable(), editor->removeIngredientButton());
    }
    connect(editor, &RecipesEditorPanel::amountModeClicked, this, &RecipesTab::onAmountModeClicked);
    if (editor->recipeTable()) {
        // The connections are tied to this selection model. Giving the table another one later
        // would leave them on the old model, and the knowledge panel would stop following the
        // table.
        QItemSelectionModel *lineSelection = editor->recipeTable()->selectionModel();
        connect(lineSelection, &QItemSelectionModel::selectionChanged, sideCards,
                &RecipeSideCards::refreshIngredientKnowledge);
        // The current cell can move while the selection stays as it is, so both signals are
        // needed. One click can set off both and refresh twice.
        connect(lineSelection, &QItemSelectionModel::currentChanged, this,
                [this] { sideCards->refreshIngredientKnowledge(); });
        // The menu gets a callback instead of a version, because the selected version changes
        // during the life of the menu.
        tableContextMenu = new RecipeTableContextMenu(editor->recipeTable(), [this] { return m_selection.version(); });
        // Qt emits this signal only while the context menu policy of the table is
        // Qt::CustomContextMenu.
        connect(editor->recipeTable(), &QWidget::customContextMenuRequested, tableContextMenu, &RecipeTableContextMenu::show);
        connect(tableContextMenu, &RecipeTableContextMenu::knowledgeChosen, this, [this] {
            // Refreshed first, because canOpenDialog has to judge the line that the menu was
            // opened for, not the one the panel showed before.
            sideCards->refreshIngredientKnowledge();
            if (editor->ingredientKnowledgePanel() && editor->ingredientKnowledgePanel()->canOpenDialog())
                editor->ingredientKnowledgePanel()->openDialog();
        });
        connect(tableContextMenu, &RecipeTableContextMenu::impactChosen, this,
                [this](ControlledImpactMode mode, const QString &id) { versionDialogs->openImpact(mode, id); });
    }
    connect(editor, &RecipesEditorPanel::addLabIngredientsRequested, stockActions,
            &RecipeStockActions::addMissingLabIngredients);
    connect(stockActions, &RecipeStockActions::addLabIngredientsToInventoryRequested, this,
            &RecipesTab::addLabIngredientsToInventoryRequested);

    // Analysis panel
    connect(editor, &RecipesEditorPanel::acceptInventoryRequested, stockActions, &RecipeStockActions::acceptInventoryChanges);
    connect(analysisPane->diagnosticsStrip(), &RecipeDiagnosticsStrip::reportRequested, this, [this] { statusLines->openReport(); });
    connect(analysisPane->diagnosticsStrip(), &RecipeDiagnosticsStrip::improveRequested, this, &RecipesTab::onImproveClicked);
    connect(analysisPane->batchPanel(), &RecipeBatchPanel::liquidContributionRequested, liquidJar,
            &RecipeLiquidJar::openContribution);
    connect(analysisPane->batchPanel(), &RecipeBatchPanel::liquidJarRequested, this, &RecipesTab::openLiquidJarDialog);
    if (analysisPane->diagnosisPanel()) {
        connect(analysisPane->diagnosisPanel(), &RecipeDiagnosisPanel::helpRelatedActionRequested, this,
                [this](HelpRelatedAction action) {
                    // Of the related help actions just this one is handled here; the others pass
                    // without effect.
                    if (action == HelpRelatedAction::OpenDetailedDiagnostics)
                        statusLines->openReport();
                });
    }
    connect(sideCards, &RecipeSideCards::characterDetailsRequested, this, &RecipesTab::viewRecipeCharacterDetailsRequested);
    // Either the host or its panel can be absent. Both cases end in a null pointer, which skips
    // the two connections.
    if (RecipeSuggestedImprovementsPanel *suggestions =
            analysisPane->findingsHost() ? analysisPane->findingsHost()->suggestedImprovementsPanel() : nullptr) {
        connect(suggestions, &RecipeSuggestedImprovementsPanel::whyRequested, this,
                &RecipesTab::onSuggestionWhyRequested);
        connect(suggestions, &RecipeSuggestedImprovementsPanel::previewRequested, this,
                [this](const RecipeSuggestedImprovementPresentation &presentation) {
                    improvementBar->previewImprovementSuggestion(presentation.item);
                });
    }
}

// ---------------------------------------------------------------------------
// Handlers

void RecipesTab::onLabRecipeSelected(int index)
{
    // The selector matters in the Lab alone; a change that reaches this handler in another
    // workspace must not move the selection there.
    if (m_selection.workspace() != RecipeWorkspace::RecipeLab || !navigation->labRecipeSelector() || !navigation->recipeList())
        return;
    // The item data holds the row in the recipe list, which need not equal the position in the
    // selector: the entry at index 2 may carry row 5.
    const QVariant data = navigation->labRecipeSelector()->itemData(index, Qt::UserRole);
    // An index of -1, as when the combo is cleared, gives an invalid value. Without this test
    // toInt would turn it into 0 and select the first recipe.
    if (!data.isValid())
        return;
    const int row = data.toInt();
    // The stored row may no longer fit the list: with 5 rows the last one is 4, so a stored 5 is
    // refused.
    if (row < 0 || row >= navigation->recipeList()->rowCount())
        return;
    qCDebug(lcUi).noquote().nospace()
        << "[LAB_RECIPE_SELECTOR]" << " row=" << row << " name=" << navigation->labRecipeSelector()->currentText();
    // The row is selected first, so that the handler called next finds the new choice.
    selectRecipeRow(row);
    recipeSelectionChanged();
}

void RecipesTab::onBackToCurrentClicked()
{
    if (!m_selection.family())
        return;
    m_selection.repairPickedFamily(false);
    // The family is asked for again after the repair instead of being kept from the test above,
    // since the repair works on the selection itself.
    const int active = m_selection.family()->activeFlagIndex();
    // A negative index means there is no active version to go back to. The improvement bar has not
    // been touched by then, so it stays as it was.
    if (active < 0)
        return;
    // Cleared once a target is known and before the shown version changes, so the bar does not
    // carry over to a version it was not made for.
    improvementBar->clear(QStringLiteral("return_to_current"));
    inspectVersion(active, true);
}

// Header and rows are brought into line with the editor's amount mode first. The signal comes
// last, so listeners hear of the mode when the table has already been refreshed for it.
void RecipesTab::onAmountModeClicked()
{
    editor->showAmountHeader();
    refreshRecipeTable(true);
    emit amountDisplayModeChanged(editor->percentMode());
}

void RecipesTab::onImproveClicked()
{
    // The button may still be enabled from an earlier recipe; the advice decides.
    // A handle of its own: a merged advice result may replace the shown state while the dialog runs.
    const RecipeDisplayState state = shownState();
    // A reference into the state, so it lasts as long as the handle above is held, which covers
    // the whole run of the dialog.
    const RecipeImprovementAdvice &advice = state->advice;
    if (!advice.valid || advice.items.isEmpty())
        return;
    RecipeImprovementContext context;
    // The context gets a copy of the recipe. With no recipe selected it keeps a
    // default-constructed one.
    if (const Recipe *recipe = m_selection.recipe())
        context.recipe = *recipe;
    context.catalog = m_workbench->catalog();
    RecipeImprovementDialog dialog(advice, context, this);
    // exec runs an event loop of its own and returns when the dialog closes, so the advice and the
    // context, both locals, outlive the dialog's use of them.
    dialog.exec();
}

void RecipesTab::onSuggestionWhyRequested(const RecipeSuggestedImprovementPresentation &presentation)
{
    // Tested before the shown state is read, so an explanation is not built when there is no
    // current analysis to base it on.
    if (!currentAnalysis())
        return;
    const Recipe *current = m_selection.recipe();
    if (!current)
        return;
    // The explanation reads through pointers: keep the recipe and analysis alive for the call.
    const Recipe recipe = *current;
    const RecipeDisplayState state = shownState();
    const RecipeCompositionInsight insight = state->insight;
    // The revision comes from the same state as the insight, not from the workbench, whose
    // revision may have moved on; the two therefore belong together.
    const OptimizerDecisionExplanationReport report =
        m_workbench->improvements().explainImprovement(presentation.item, recipe, insight, state->revision);

    OptimizerDecisionExplanationDialog dialog(this);
    dialog.setReport(report);
    dialog.exec();
}
