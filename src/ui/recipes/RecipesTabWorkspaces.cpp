/*
 * Switches the tab between My Recipes and Recipe Lab, carries a search and a recipe copy into the
 * Lab, and decides which controls the shown version leaves open. The selection is changed through
 * the workbench and read back through m_selection, so a change of workspace, family or version has
 * to come before the refreshes that depend on it. A switch of workspace runs through setMode, a
 * switch of version through inspectVersion; both reload the editor afterwards. The control updates
 * depend on the selection alone and tolerate several of the widgets being absent.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStockActions.h"

#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"

#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/recipes/water/RecipeHydrationControls.h"
#include "ui/recipes/workspaces/RecipesWorkspaceSplit.h"

#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/UiEmptyStateContent.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "core/BaitType.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <optional>

// ---------------------------------------------------------------------------
// The workspace switch

void RecipesTab::setMode(RecipeWorkspace mode)
{
    // Choosing the open workspace again does nothing, so no filter, selection or scroll position
    // is disturbed.
    if (mode == m_selection.workspace())
        return;
    // The leaving workspace's split is kept, and a pending save lands now, before
    // the other profile reaches the splitter.
    workspaceSplit->flush();

    // Filter state is stored per workspace, so it is saved while the selection still names the one
    // being left.
    ingredientPicker->saveFilterState(m_selection.workspace());

    // The active layout profile is the one of `mode` from here on. Each
    // workspace comes back to the family it was left on, at its active version.
    m_workbench->selection().setWorkspace(mode);
    // The row is read after the workspace change and so belongs to the new workspace. With nothing
    // picked there (a negative row) the list falls back to row 0.
    const int remembered = familyRows.pickedRow();
    refreshRecipeList(remembered < 0 ? 0 : remembered);
    updateRecipeEditorForMode();
    ingredientPicker->restoreFilterState(m_selection.workspace());
    loadRecipeToEditor(false);
    updateRecipeDisplay();
    ingredientPicker->searchAgain();
    resetRecipeCardScrollPositions();
    // Until a layout is loaded the splitter is left alone. Once it is, the profile goes in first,
    // so the width check judges the split that is really shown.
    if (m_workbench->workspaceLayout().isLoaded()) {
        workspaceSplit->loadActiveProfile();
        workspaceSplit->evaluateWidth();
    }
}

// Takes the search typed in the picker over to the Lab, together with a one-version copy of the
// recipe shown in My Recipes. Called while the Lab is already open, it makes no copy and setMode
// returns at once, so just the search is run again.
void RecipesTab::designSearchInRecipeLab()
{
    // Read before the switch, because setMode puts the Lab's own filter state into the same search
    // field.
    const QString query = editor->pickerFilterBar() ? editor->pickerFilterBar()->searchText() : QString();
    // The recipe being built goes along, as a Lab copy of the version shown: the search was for
    // the next line of it, which the catalog may now give. My Recipes keeps the original untouched.
    std::optional<RecipeFamily> labCopy;
    // The copy is built in full before setMode, while the selection still points at the My Recipes
    // family and version. Afterwards it would give the Lab's selection instead.
    if (m_selection.workspace() == RecipeWorkspace::MyRecipes) {
        const RecipeFamily *family = m_selection.family();
        const RecipeVersion *version = m_selection.version();
        if (family && version) {
            // The type word is taken off the end before the new name is put together, so it isn't
            // repeated. If the word were "Paste", "Squid (Paste)" would be cut to "Squid" and
            // become "Squid (lab copy) (Paste)", before uniqueName settles clashes within the Lab.
            const QString suffix = QStringLiteral(" (%1)").arg(baitTypeWord(family->type));
            QString base = RecipeWorkbench::shownName(*version).trimmed();
            if (base.endsWith(suffix, Qt::CaseInsensitive))
                base.chop(suffix.size());
            const QString name =
                familyRows.uniqueName(RecipeWorkspace::RecipeLab, tr("%1 (lab copy)").arg(base) + suffix);
            RecipeFamily copy;
            copy.familyName = name;
            copy.type = family->type;
            // Just the version on show is cloned, whichever one that is; the source family's other
            // versions stay behind. The note keeps the source's name and version number.
            RecipeVersion first = RecipeFamily::cloneVersion(
                *version, copy,
                tr("Copied from %1 v%2").arg(RecipeWorkbench::shownName(*version)).arg(version->versionNumber));
            first.name = name;
            copy.versions.append(first);
            // Ids and the active version are put in order once the version list is filled, before
            // the family is handed over.
            copy.ensureValidIds();
            copy.normalizeActiveVersion();
            labCopy = copy;
        }
    }
    setMode(RecipeWorkspace::RecipeLab);
    if (labCopy) {
        // The family is added after the switch, then selected by the index addFamily returned. The
        // list, editor and display are refreshed again because setMode drew them without it.
        const int added = m_workbench->stamps().addFamily(RecipeWorkspace::RecipeLab, *labCopy);
        m_workbench->selection().selectFamily(added);
        m_workbench->selection().selectVersion(-1);
        refreshRecipeList(familyRows.rowOf(m_selection.workspace(), added));
        loadRecipeToEditor(false);
        updateRecipeDisplay();
        (void)lifecycle->writeConfirmed(tr("Design in Recipe Lab"));
    }
    // The Lab keeps a search of its own; the user asked the catalog this one.
    if (editor->pickerFilterBar() && editor->pickerFilterBar()->searchText() != query) {
        // With its signals blocked the line edit reports no text change, so the criteria are
        // synced by hand and the search runs once, through the filter call below.
        const QSignalBlocker quiet(editor->pickerFilterBar()->searchEdit());
        editor->pickerFilterBar()->searchEdit()->setText(query);
        editor->pickerFilterBar()->syncCriteria();
    }
    // Runs even when the field already held the query, so the results always answer the text the
    // user brought along.
    ingredientPicker->filter(query);
}

// ---------------------------------------------------------------------------
// Controls per workspace

void RecipesTab::updateRecipeEditorForMode()
{
    // The version may be null when nothing is selected, which is why the checks below test it
    // before reading its items.
    const bool lab = m_selection.workspace() == RecipeWorkspace::RecipeLab;
    const RecipeVersion *version = m_selection.version();

    headerRow->showWorkspace(m_selection.workspace());
    if (editor->pickerTable())
        editor->pickerTable()->setHorizontalHeaderLabels({lab ? tr("Ingredient Catalog") : tr("Inventory")});
    if (editor->pickerFilterBar())
        editor->pickerFilterBar()->setSearchPlaceholderText(lab ? tr("Search catalog…") : tr("Search inventory…"));

    if (editor->acceptInventoryButton()) {
        editor->acceptInventoryButton()->setVisible(!lab);
        stockActions->refreshAcceptButton();
        if (!lab)
            applyToolTips();
    }
    navigation->showWorkspace(lab, version != nullptr);
    if (editor->addLabIngredientsButton()) {
        editor->addLabIngredientsButton()->setVisible(lab);
        // Available just in the Lab with at least one ingredient in the version. The last text
        // gives the reason that applies: no usable recipe in the Lab, or the wrong workspace.
        setActionAvailability(editor->addLabIngredientsButton(), lab && version && !version->items.isEmpty(),
                              tr("Create missing Inventory rows for ingredients in this Lab recipe (quantity starts "
                                 "at zero). Existing inventory items are left unchanged."),
                              lab ? tr("Open a Lab recipe with ingredients first.")
                                  : tr("Switch to Recipe Lab to add missing ingredients to Inventory."));
    }
    if (lab)
        navigation->showLabRecipes(familyRows.labSelectorNames(), familyRows.pickedRow());
}

// ---------------------------------------------------------------------------
// Read-only rule

void RecipesTab::updateLockState()
{
    // Three separate questions: whether editing is blocked at all, whether an older version is
    // being viewed, and whether the active version is locked. The controls below combine them
    // differently, so one can't stand in for another.
    const bool readOnly = m_selection.editingBlocked();
    const bool historical = m_selection.inspectingHistoricalVersion();
    const bool activeLocked = m_selection.activeVersionLocked();

    for (QWidget *widget : std::initializer_list<QWidget *>{editor->recipeTable(), editor->removeIngredientButton(),
                                                            navigation->renameRecipeButton(), navigation->deleteRecipeButton()}) {
        if (widget)
            widget->setEnabled(!readOnly);
    }
    if (navigation->eggSourceWidget())
        navigation->eggSourceWidget()->setEditingLocked(readOnly);
    // The hydration controls write extra water: a version that may not change may not move them either.
    if (readOnly) {
        analysisPane->hydrationControls()->lock();
    } else {
        statusLines->updateHydrationControls();
    }
    if (navigation->deleteVersionButton()) {
        const bool selectorUsable = navigation->versionCombo() && navigation->versionCombo()->isEnabled() && navigation->versionCombo()->count() > 0;
        // Deleting needs the current version on show, unlocked, and a selector that is enabled and
        // holds an entry.
        navigation->deleteVersionButton()->setEnabled(!historical && !activeLocked && selectorUsable);
    }
    if (navigation->historyButton()) {
        const bool my = m_selection.workspace() == RecipeWorkspace::MyRecipes;
        navigation->historyButton()->setVisible(my);
        navigation->historyButton()->setEnabled(my && navigation->versionCombo() && navigation->versionCombo()->count() > 0);
    }
    if (navigation->backToCurrentButton()) {
        navigation->backToCurrentButton()->setVisible(historical);
        navigation->backToCurrentButton()->setEnabled(historical);
    }
    if (navigation->versionCombo()) {
        navigation->versionCombo()->setToolTip(historical ? tr("Historical — read-only inspection")
                                            : tr("Current version (editable when unlocked)"));
    }
    // The historical note wins when both cases hold, since going back is the first step then. A
    // block for some other reason leaves the text empty and hides the label.
    if (editor->editorLockNoteLabel()) {
        QString note;
        if (historical)
            note = tr("Older version: read-only. Back to Current returns to the version you can edit.");
        else if (readOnly && activeLocked)
            note = RecipeFamilyLifecycle::lockedVersionMessage();
        editor->editorLockNoteLabel()->setText(note);
        editor->editorLockNoteLabel()->setVisible(!note.isEmpty());
    }
    // Offered just where the active version itself is shown and locked; an older version gets the
    // way back to the current one instead.
    if (editor->createVersionButton())
        editor->createVersionButton()->setVisible(!historical && activeLocked);
    editor->showAmountModes(m_selection.editingBlocked(), m_workbench->figures().shownBaseMixMass());
}

// ---------------------------------------------------------------------------
// Versions

void RecipesTab::versionSelectionChanged(int versionIndex)
{
    const RecipeFamily *family = m_selection.family();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return;
    // The picked family is repaired before the version is selected. inspectVersion then fetches
    // the family and checks the index afresh, so nothing read before the repair is relied on.
    m_selection.repairPickedFamily(false);
    inspectVersion(versionIndex, true);
}

// Selects a version and brings the selector in line. With reload false only those two move, and an
// unchanged index is ignored; with reload true even the same index loads the editor again and
// resets the info card and the locks.
void RecipesTab::inspectVersion(int versionIndex, bool reload)
{
    const RecipeFamily *family = m_selection.family();
    if (!family || versionIndex < 0 || versionIndex >= family->versions.size())
        return;
    if (versionIndex == m_workbench->selection().versionIndex() && !reload)
        return;
    m_workbench->selection().selectVersion(versionIndex);
    if (navigation->versionCombo()) {
        // The selector is moved silently, so that setting it can't announce a further version
        // change. An index beyond its entries leaves it where it is.
        const QSignalBlocker blocker(navigation->versionCombo());
        if (versionIndex < navigation->versionCombo()->count())
            navigation->versionCombo()->setCurrentIndex(versionIndex);
    }
    if (!reload)
        return;
    loadRecipeToEditor(true);
    if (analysisPane->recipeInfoCard())
        analysisPane->recipeInfoCard()->scrollToTop();
    // Comes last, so the locks are set on the controls as the reload left them.
    updateLockState();
}

// ---------------------------------------------------------------------------
// The editor's empty state

