/*
 * Draws the recipe list of the current workspace and carries a pick in it through to the editor. A
 * picked row is translated to a family, the version index is reset, and `loadRecipeToEditor` then
 * chooses the version, fills the version box and the table, and brings the side panes into line.
 * The costly display refresh is queued for a later turn of the event loop and dropped if the
 * recipe or the revision has changed by then. Widgets are filled with their signals blocked, so
 * that filling them does not count as a pick by the user. The last part ends the start-up phase,
 * during which some of this work is held back.
 */
#include "ui/recipes/RecipesTab.h"
#include "models/RecipeLinesModel.h"

#include "core/IsolatedText.h"
#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/recipes/cards/RecipeSideCards.h"

#include "ui/PlainToolTip.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "catalog/IngredientSearch.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/recipes/improvements/GuidedImprovementBar.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/RecipesSelectionDiagnostics.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/Vocabulary.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Grey of a recipe whose inventory data is out of date: readable in every theme, clearly muted.
const QColor kStaleRecipeGrey(150, 150, 150);

// Null when no version carries the active flag, so callers have to check. The pointer leads into
// `family.versions` and is good only as long as that list is neither changed nor destroyed.
const RecipeVersion *firstActiveVersion(const RecipeFamily &family)
{
    const int index = family.activeFlagIndex();
    return index >= 0 ? &family.versions.at(index) : nullptr;
}

/** The family fields both audit scopes of the loading carry. */
void addFamilyAuditFields(QJsonObject &fields, const RecipeFamily &family)
{
    const bool showcase = RecipeWorkbench::familyIsBuiltInShowcase(family);
    fields.insert(QStringLiteral("isBuiltInShowcase"), showcase);
    fields.insert(QStringLiteral("sourceClass"), showcase ? QStringLiteral("builtin") : QStringLiteral("user"));
    fields.insert(QStringLiteral("familyName"), family.familyName);
    fields.insert(QStringLiteral("runtimeSessionId"), family.recipeId);
}

/** "v2 — Current • Draft • Modified": the version box's line for `entry`. */
QString versionComboText(const RecipeVersion &entry, bool draftModified)
{
    // `draftModified` matters only for the active, unlocked version. With it true, an active
    // unlocked version 3 reads "v3 — Current • Draft • Modified", while a locked version 2 that is
    // no longer active still reads "v2 — Historical • Production".
    QString state;
    if (entry.isLocked)
        state = entry.isActive ? RecipesTab::tr("Current • Production") : RecipesTab::tr("Historical • Production");
    else if (!entry.isActive)
        state = RecipesTab::tr("Historical • Draft");
    else
        state = draftModified ? RecipesTab::tr("Current • Draft • Modified") : RecipesTab::tr("Current • Draft");
    return RecipesTab::tr("v%1 — %2").arg(entry.versionNumber).arg(state);
}

} // namespace

// ---------------------------------------------------------------------------
// The list

void RecipesTab::refreshRecipeList(std::optional<int> preferredRow)
{
    // Draws the whole list again and settles which row is picked afterwards: the preferred one if
    // given, else the former one.
    if (!navigation->recipeList())
        return;
    const bool lab = m_selection.workspace() == RecipeWorkspace::RecipeLab;
    // Read before the list is emptied and a new row picked, as it is the fallback when the caller
    // prefers none.
    const int formerRow = familyRows.pickedRow();
    {
        // Emptying the table and picking a row would otherwise emit selection signals, and a load
        // could start from a half-filled list. The block lasts to the end of this scope, so it
        // covers `selectRecipeRow` as well.
        const QSignalBlocker blocker(navigation->recipeList());
        navigation->recipeList()->setRowCount(0);
        navigation->recipeList()->setHorizontalHeaderLabels({lab ? tr("Lab Recipes") : tr("Recipes")});

        const QList<RecipeFamily> &families = m_selection.families();
        for (const RecipeFamily &family : families) {
            // Families that are not listed here, or have no active version, get no row, so a row
            // number is not a family index. With families 0, 1 and 2 and family 1 left out, family
            // 2 stands in row 1; `familyRows` translates between the two.
            const RecipeVersion *version = firstActiveVersion(family);
            if (!familyRows.listed(family, m_selection.workspace()) || !version)
                continue;
            const int row = navigation->recipeList()->rowCount();
            navigation->recipeList()->insertRow(row);
            navigation->recipeList()->setItem(row, 0, makeRecipeListItem(family, *version));
        }
        recipeListMarksStale = false;

        // A preferred row is pulled into range: with 5 rows, 9 becomes 4 and -2 becomes 0. A
        // former row that no longer exists falls back to the first row instead, so former row 4 in
        // a list of 4 rows gives 0. An empty list picks -1.
        const int rows = navigation->recipeList()->rowCount();
        if (rows == 0)
            selectRecipeRow(-1);
        else if (preferredRow)
            selectRecipeRow(std::clamp(*preferredRow, 0, rows - 1));
        else
            selectRecipeRow(formerRow >= 0 && formerRow < rows ? formerRow : 0);
    }
    if (lab)
        navigation->showLabRecipes(familyRows.labSelectorNames(), familyRows.pickedRow());

    navigation->showListEmptyState(lab, navigation->recipeList()->rowCount() == 0);
    editor->showRecipeEmptyState(m_selection.version(), navigation->recipeList()->rowCount() > 0);
}

// The item is created without an owner. The caller must hand it to the table with `setItem`, which
// takes it over.
QTableWidgetItem *RecipesTab::makeRecipeListItem(const RecipeFamily &family, const RecipeVersion &version) const
{
    auto *item = new QTableWidgetItem;
    const QString name = RecipeWorkbench::shownName(version);
    // A lab row ends here with the bare name: no lock, no pencil and no inventory check.
    if (m_selection.workspace() == RecipeWorkspace::RecipeLab) {
        item->setText(name);
        return item;
    }
    // The marks are symbols, not words: they stay untranslated. The lock is an icon, since
    // no font of a stock Linux desktop has the lock emoji.
    QString text = version.isLocked ? name : QStringLiteral("✏ %1").arg(name);
    if (version.isLocked)
        item->setIcon(RecipesTabWidgetParts::lockMark(navigation->recipeList()));
    // The inventory check wants a `Recipe`, so a temporary one is built from the version for this
    // call alone.
    const Recipe recipe = Recipe::fromVersion(version, family.type);
    QString reason;
    if (m_workbench->inventoryLink().evaluate(recipe, &reason)) {
        // The warning goes in front of whatever mark is already there, so a stale draft reads "⚠️
        // ✏ Name". The check returns true for stale data and puts the explanation into `reason`,
        // which becomes the tool tip.
        text.prepend(QStringLiteral("⚠️ "));
        item->setForeground(kStaleRecipeGrey);
        item->setToolTip(plainToolTip(reason));
    }
    item->setText(text);
    return item;
}

// Redraws one family's row without touching the pick or loading anything. This works only while
// the drawn rows still match the families, which is checked first by the row's range and by the
// total row count.
void RecipesTab::refreshRecipeListRow(int familyIndex)
{
    QTableWidget *list = navigation->recipeList();
    if (!list)
        return;
    const QList<RecipeFamily> &families = m_selection.families();
    const RecipeWorkspace workspace = m_selection.workspace();
    const int row = familyRows.rowOf(workspace, familyIndex);
    // A family that gained or lost its row, or a list drawn from other families, is drawn whole.
    if (row < 0 || row >= list->rowCount() || familyRows.rowsBefore(workspace, int(families.size())) != list->rowCount()) {
        // No row is preferred, so the full redraw keeps the former position where it still exists.
        refreshRecipeList(std::nullopt);
        return;
    }
    const RecipeFamily &family = families.at(familyIndex);
    // Replacing an item makes the table report a changed cell; nobody edited one here. The table
    // deletes the item it replaces, so pointers to the old one must not be kept.
    const QSignalBlocker blocker(list);
    list->setItem(row, 0, makeRecipeListItem(family, *firstActiveVersion(family)));
}

// ---------------------------------------------------------------------------
// Selection and loading

void RecipesTab::onRecipeListSelectionChanged()
{
    // The row goes through `familyRows` because unlisted families take up no row. Without a list,
    // -1 is selected.
    m_workbench->selection().selectFamily(navigation->recipeList() ? familyRows.familyIndexAt(m_selection.workspace(), navigation->recipeList()->currentRow()) : -1);
    recipeSelectionChanged();
}

// Starts a fresh load for the family just selected. The family must be set before this call; the
// version is chosen during the load.
void RecipesTab::recipeSelectionChanged()
{
    // An index kept from the previous family could point at an unrelated version of the new one.
    // With -1, `loadRecipeToEditor` falls back to the active version.
    m_workbench->selection().selectVersion(-1);

    // From here to the scope below, values are only gathered for the audit; the load does not
    // depend on them.
    QJsonObject fields;
    if (const RecipeFamily *family = m_selection.family()) {
        addFamilyAuditFields(fields, *family);
        const RecipeVersion *version = firstActiveVersion(*family);
        int dry = 0;
        int liquid = 0;
        int flavour = 0;
        if (version) {
            // Each comparison adds 0 or 1. Two dry lines and one liquid line give 2, 1 and 0. A
            // family without an active version reports zeros and an empty note.
            for (const RecipeLine &line : version->items) {
                dry += line.type == RecipeLineType::Dry;
                liquid += line.type == RecipeLineType::Liquid;
                flavour += line.type == RecipeLineType::Flavour;
            }
        }
        fields.insert(QStringLiteral("versionNote"), version ? version->versionNote : QString());
        fields.insert(QStringLiteral("itemCount"), version ? int(version->items.size()) : 0);
        fields.insert(QStringLiteral("dryCount"), dry);
        fields.insert(QStringLiteral("liquidCount"), liquid);
        fields.insert(QStringLiteral("flavourCount"), flavour);
    }
    if (const QThreadPool *pool = QThreadPool::globalInstance()) {
        fields.insert(QStringLiteral("poolActive"), pool->activeThreadCount());
        fields.insert(QStringLiteral("poolMax"), pool->maxThreadCount());
    }
    // Relaxed reads are enough for a diagnostic snapshot: no other data is read on the strength of
    // these numbers, and the two need not belong to the same instant.
    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    fields.insert(QStringLiteral("solHardActive"), int(counters.solHardActive.loadRelaxed()));
    fields.insert(QStringLiteral("bindingActive"), int(counters.bindingActive.loadRelaxed()));
    // Built after the fields are complete and before the load, so that the measured time covers
    // the load and not the gathering.
    const GuiFreezeAuditScope audit(QStringLiteral("BSFD RecipesTab::recipeSelectionChanged"), fields);

    // Deferring lets this handler return before the analysis runs, so the new pick can be drawn
    // first.
    loadRecipeToEditor(true);
    if (analysisPane->recipeInfoCard())
        analysisPane->recipeInfoCard()->scrollToTop();
    if (m_selection.workspace() == RecipeWorkspace::RecipeLab)
        navigation->showPickedLabRecipe(familyRows.pickedRow());
}

// Brings the editor into line with the current selection. A shown version fills the widgets and,
// with `deferAnalysis`, queues one display refresh; without that flag a caller has to ask for the
// refresh itself. With no version, the widgets are emptied and the display is updated at once.
void RecipesTab::loadRecipeToEditor(bool deferAnalysis)
{
    QJsonObject fields;
    fields.insert(QStringLiteral("deferAnalysis"), deferAnalysis);
    const Recipe *shown = m_selection.recipe();
    fields.insert(QStringLiteral("recipe"), shown ? shown->name : QString());
    GuiFreezeAuditScope audit(QStringLiteral("RecipesTab::loadRecipeToEditor"), fields);
    if (const RecipeFamily *family = m_selection.family()) {
        QJsonObject familyFields;
        addFamilyAuditFields(familyFields, *family);
        for (auto it = familyFields.constBegin(); it != familyFields.constEnd(); ++it)
            audit.insert(it.key(), it.value());
    }

    // Set before any editor widget is written. Both branches below clear it themselves, so a new
    // early return in between would leave the editor in its loading state.
    m_workbench->editor().setLoading(true);
    // A refresh still waiting for the recipe left behind must not run against the one being
    // loaded.
    invalidatePendingRecipeRefresh(QStringLiteral("load_recipe"));
    // A change applied to the recipe left behind cannot be undone from another one.
    m_workbench->editor().clearImprovementUndo();
    if (analysisPane->guidedImprovementBar())
        analysisPane->guidedImprovementBar()->hide();

    // Catalog indices drift when the catalog or the inventory changed: repair them from the ids.
    // A showcase's repair is part of installing it and, like the install, reaches
    // the files with the next real change; announcing it would save a run without edits.
    if (m_selection.workspace() == RecipeWorkspace::MyRecipes && !m_selection.inspectingHistoricalVersion()) {
        if (const RecipeVersion *active = m_selection.activeVersion()) {
            // The repair is made on a copy, and the copy is stored only when the sync reports that
            // it changed something. A load with correct indices therefore writes nothing.
            RecipeVersion repaired = *active;
            if (m_workbench->inventoryLink().syncLineIndexes(repaired)) {
                m_workbench->editor().storeVersion(m_workbench->selection().activeVersionAddress(), repaired,
                                          RecipeStoreMode::Quiet);
                if (!repaired.isBuiltInShowcase())
                    m_workbench->announceChanged(RecipeWorkspace::MyRecipes);
            }
        }
    }

    // Fetched only after the repair, because storing a version can replace the data that earlier
    // pointers led to.
    const RecipeFamily *family = m_selection.family();
    const RecipeVersion *version = m_selection.version();
    // The table follows the version being loaded at once (another one starts the table over).
    linesModel->followShownVersion();

    if (navigation->versionCombo()) {
        // Clearing and refilling the box changes its current index several times; unblocked, each
        // change would look like the user choosing a version.
        const QSignalBlocker blocker(navigation->versionCombo());
        navigation->versionCombo()->clear();
        navigation->versionCombo()->setEnabled(false);
        if (family) {
            // "Modified" is against a locked version; a family never locked has nothing to be modified from.
            const bool draftModified = draftModifiedSinceLastLock(*family);
            for (const RecipeVersion &entry : std::as_const(family->versions))
                navigation->versionCombo()->addItem(versionComboText(entry, draftModified));
            navigation->versionCombo()->setEnabled(true);
            RecipeWorkspaceSelection &selection = m_workbench->selection();
            // Covers the -1 left by a new pick as well as an index beyond the versions of this
            // family. If no version has the active flag, `qMax(0, -1)` selects the first one.
            if (selection.versionIndex() < 0 || selection.versionIndex() >= family->versions.size())
                selection.selectVersion(qMax(0, family->activeFlagIndex()));
            // A family without versions has index 0 but an empty box, so nothing is made current.
            if (selection.versionIndex() < navigation->versionCombo()->count())
                navigation->versionCombo()->setCurrentIndex(selection.versionIndex());
            // Read again because the selection above may just have changed it; the pointer taken
            // earlier could be null or belong to another version.
            version = m_selection.version();
        }
    }

    if (version) {
        syncVersionStateTexts();
        analysisPane->showTitleRow(version->isLocked);
        navigation->versionStatusLabel()->setText(tr("Change summary:\n%1").arg(versionNoteText(version->versionNote)));
        if (navigation->eggSourceWidget()) {
            navigation->eggSourceWidget()->setEggsPerKgValue(version->eggsPerKg);
            navigation->eggSourceWidget()->setExtraWaterValue(version->extraWaterMlPerKg);
        }
        sideCards->refreshEggSource();
        sideCards->refreshGoalProfile();

        refreshRecipeTable(false);
        statusLines->syncHydrationSlider();
        // The family's type, not the name: a renamed or imported pop-up may lack "(popup)".
        analysisPane->hydrationControls()->setBaitType(m_workbench->selection().familyType());
        applyToolTips();
        statusLines->updateHydrationControls();
        updateLockState();
        navigation->showVersionLocked(version->isLocked);
        // The tool tip follows the button's action.
        applyToolTips();
        m_workbench->editor().setLoading(false);
        updateRecipeEditorForMode();

        if (deferAnalysis) {
            // The queued call gets copies of these values and not the pointer, since the recipe
            // object may be rebuilt or gone by the time it runs.
            const Recipe *recipe = m_selection.recipe();
            const quint64 revision = m_workbench->revision();
            const QString sessionId = recipe ? recipe->runtimeSessionId : QString();
            const QString name = recipe ? recipe->name : QString();
            const QString reason = QStringLiteral("load_recipe");
            // A zero delay runs the refresh in a later turn of the event loop. Naming the tab as
            // context object cancels the call if the tab is destroyed first.
            QTimer::singleShot(0, this, [this, revision, sessionId, name, reason] {
                const Recipe *now = m_selection.recipe();
                // Any change in between makes the queued refresh outdated: queued at revision 41
                // and run at 42, it does nothing.
                if (revision != m_workbench->revision() || !now)
                    return;
                // Another recipe became current before this turn: its own load refreshes it.
                if (!sessionId.isEmpty() && sessionId != now->runtimeSessionId)
                    return;
                // Checked in addition to the id, so a recipe without a session id is still told
                // apart by its name.
                if (!name.isEmpty() && name != now->name)
                    return;
                runRecipeDisplayRefresh(reason.isEmpty() ? QStringLiteral("deferred_selection") : reason);
            });
        }
    } else {
        // With no version to show, values of the previous one must not linger, so the label, the
        // egg fields and the title row are reset one by one.
        navigation->versionStatusLabel()->clear();
        if (navigation->eggSourceWidget()) {
            navigation->eggSourceWidget()->setEvaluation(EggSourceEditorState());
            navigation->eggSourceWidget()->setEggsPerKgValue(0.0);
            navigation->eggSourceWidget()->setExtraWaterValue(0.0);
        }
        analysisPane->hideTitleRow();
        statusLines->updateHydrationControls();
        // The lock note and "Create New Version" belong to the version left behind: with none shown
        // there is no lock to speak of.
        updateLockState();
        // Loading ends before the display is updated. That update is not deferred, as without a
        // recipe it only draws the empty state and has nothing to analyse.
        m_workbench->editor().setLoading(false);
        m_workbench->knowledgeContext().invalidate();
        if (editor->ingredientKnowledgePanel())
            editor->ingredientKnowledgePanel()->clear();
        editor->showRecipeEmptyState(m_selection.version(), navigation->recipeList()->rowCount() > 0);
        updateRecipeDisplay();
        updateRecipeEditorForMode();
    }
}

// Rewrites the texts of the version box and the title without refilling the box, so its current
// index stays. The title's three values go in with a single `arg` call; a recipe name containing
// "%2" is therefore kept as typed.
void RecipesTab::syncVersionStateTexts()
{
    const RecipeFamily *family = m_selection.family();
    const RecipeVersion *version = m_selection.version();
    if (!family || !version)
        return;
    // "Modified" is against a locked version; a family never locked has nothing to be modified from.
    const bool draftModified = draftModifiedSinceLastLock(*family);
    // Texts are matched to versions by position, which holds only while both counts agree. A box
    // filled from a different set of versions is left alone until the next load refills it.
    if (navigation->versionCombo() && navigation->versionCombo()->count() == family->versions.size()) {
        for (int i = 0; i < family->versions.size(); ++i)
            navigation->versionCombo()->setItemText(i, versionComboText(family->versions.at(i), draftModified));
    }
    // The modified state belongs to the family's draft. Looking at locked version 2 while draft
    // version 3 has changes still shows "v2 • Production".
    const bool modified = !version->isLocked && draftModified;
    const QString status = version->isLocked ? tr("Production")
                                             : (modified ? tr("✏ Draft • Modified") : tr("✏ Draft"));
    // The name is the user's: a direction mark it leaves open must not turn "v1 • Draft" around.
    analysisPane->setTitle(tr("%1\nv%2 • %3").arg(isolatedText(RecipeWorkbench::shownName(*version)),
                                                  QString::number(version->versionNumber), status));
}

// ---------------------------------------------------------------------------
// The end of start-up

void RecipesTab::followSessionLoaded()
{
    // Must come first: the refresh context, the improvement advice and the search texts all hold
    // back while this flag is set.
    setStartupHydrationInProgress(false);
    // Start-up skipped the picker's fill and the display: they come now, with the window
    // still behind the splash, so its first show draws what is there instead of analysing
    // inside show() or beside its first paint.
    QJsonObject fields;
    fields.insert(QStringLiteral("hasRecipe"), m_selection.version() != nullptr);
    const GuiFreezeAuditScope audit(QStringLiteral("RecipesTab::followSessionLoaded"), fields);
    // Filling the picker or the display may lead back here. The nested call stops, and the outer
    // one finishes the work.
    if (postStartupRefreshRunning)
        return;
    postStartupRefreshRunning = true;
    {
        const GuiFreezeAuditScope picker(QStringLiteral("startup refresh filterInventory"));
        ingredientPicker->searchAgain();
    }
    if (m_selection.version()) {
        const GuiFreezeAuditScope display(QStringLiteral("startup refresh updateRecipeDisplay"));
        updateRecipeDisplay();
    }
    // Reset by hand, so a new early return above would block this refresh for good.
    postStartupRefreshRunning = false;
    selectionDiagnostics->post();
    // Has no effect while the tab is not visible on screen; the request is then left for a later
    // call.
    askSearchTextsOnScreen();
}

// ---------------------------------------------------------------------------
// Entry points of the main window

void RecipesTab::focusRecipeList()
{
    // An empty list gives the focus to the button for a new recipe, but only if it is visible and
    // enabled and can really take it. Otherwise the focus stays where it was.
    if (navigation->recipeList() && navigation->recipeList()->rowCount() > 0)
        navigation->recipeList()->setFocus(Qt::OtherFocusReason);
    else if (navigation->newRecipeButton() && navigation->newRecipeButton()->isVisible() && navigation->newRecipeButton()->isEnabled())
        navigation->newRecipeButton()->setFocus(Qt::OtherFocusReason);
}

