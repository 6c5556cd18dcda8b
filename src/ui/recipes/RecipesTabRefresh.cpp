#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/improvements/RecipeImprovementBar.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "core/AppSettings.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/UiLog.h"
#include "workbench/recipes/display/RecipeEditRefresh.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>

void RecipesTab::scheduleRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    m_workbench->scheduleRefresh(flags, reason);
}

void RecipesTab::flushPendingRecipeRefresh()
{
    m_workbench->flushPendingRefresh();
}

void RecipesTab::invalidatePendingRecipeRefresh(const QString &reason)
{
    Q_UNUSED(reason);
    m_workbench->editor().bumpRevision();
    m_workbench->dropPendingRefresh();
    // Nothing of the leaving recipe's state (warnings, advice, report) may carry over.
    m_workbench->clearDisplayState();

    m_workbench->invalidateAdviceJobs();

    // The colouring belonged to the recipe that is leaving.
    effectColumn->clear();

    if (analysisPane->findingsHost()) {
        showCriticalPointsNoRecipe(analysisPane->findingsHost()->criticalPointsPanel());
        showSuggestedImprovementsNoRecipe(analysisPane->findingsHost()->suggestedImprovementsPanel());
    }
    if (navigation->hookbaitSetupWidget())
        navigation->hookbaitSetupWidget()->clear();
    if (analysisPane->hookbaitPerformanceSummary())
        analysisPane->hookbaitPerformanceSummary()->clear();
}

void RecipesTab::clearAnalysisCache(const QString &reason)
{
    Q_UNUSED(reason);
    m_workbench->forgetDisplayState();
    // The panes now show a stale analysis: the next refresh draws, even a state another caller built meanwhile.
    displayedRevision = 0;
}

void RecipesTab::clearAllAnalysisCaches(const QString &reason)
{
    // The analysis cache's key names the catalog, the knowledge generation, the
    // language and the names revision, so its entries need no clearing here.
    clearAnalysisCache(reason);
}

void RecipesTab::followSessionRecipes(RecipeWorkspace workspace)
{
    // The other workspace's list is built when it is shown.
    if (workspace != m_selection.workspace())
        return;
    // The panes draw another content now, even at the same revision.
    displayedRevision = 0;
    refreshAfterFamilyChange(std::nullopt, false);
}

void RecipesTab::followVersionChange(const RecipeVersionAddress &address, RecipeVersionFields fields)
{
    if (fields & RecipeVersionField::Lock) {
        followLock(address, fields);
        return;
    }
    if (fields & RecipeVersionField::Shown) {
        if (fields & RecipeVersionField::Added) {
            // A new version: the undoable improvement and the analysis of the one shown before go.
            improvementBar->clear(QStringLiteral("version_added"));
            clearAnalysisCache(QStringLiteral("version_added"));
        }
        showChangedVersion(address);
        return;
    }
    if ((fields & RecipeVersionField::Removed) && address.version < 0) {
        showFamilyLeft(address);
        return;
    }
    // The version that moved into the deleted place, or the new last one, is shown.
    if (fields & RecipeVersionField::Removed) {
        refreshRecipeList(std::nullopt);
        loadRecipeToEditor(false);
        updateRecipeDisplay();
        return;
    }
    // The list names the family; the editor shows the version's lines as they were.
    if (fields == RecipeVersionFields(RecipeVersionField::Name)) {
        refreshRecipeList();
        return;
    }
    // A choice of another view leaves the dough, and so the analysis, as it was.
    if (!(fields & ~RecipeVersionFields(RecipeVersionField::Goal | RecipeVersionField::Profile))) {
        sideCards->refreshGoalProfile();
        return;
    }
    followEdit(fields, m_workbench->editRefresh());
}

void RecipesTab::followLock(const RecipeVersionAddress &address, RecipeVersionFields fields)
{
    // The other workspace's list is built when it is shown.
    if (address.workspace != m_selection.workspace())
        return;
    // A batch commit locked a version of the family picked here: it is shown as it now stands.
    if (fields & RecipeVersionField::Shown) {
        refreshAfterFamilyChange(std::nullopt, false);
        return;
    }
    // A batch commit locked a version of another family: its row marks it, the recipe open stays.
    if (address.family != m_selection.familyIndex()) {
        followLockInList(address.family);
        return;
    }
    // The user locked or unlocked the version shown, or a batch commit locked it: the list
    // marks it, the controls follow it, and the editor loads the version again.
    followLockInList(address.family);
    updateLockState();
    loadRecipeToEditor(true);
}

void RecipesTab::followLockInList(int familyIndex)
{
    // On screen the list is drawn whole: a commit's draw on the stock may have changed any
    // row's inventory mark. Hidden, only the locked family's row is drawn now, and the rest
    // at the tab's show: every row's stock link is ≈40 ms of ten years' recipes, in the
    // same turn as the commit that locked it.
    if (!drawsAtShow()) {
        refreshRecipeList(std::nullopt);
        return;
    }
    refreshRecipeListRow(familyIndex);
    recipeListMarksStale = true;
}

void RecipesTab::showFamilyLeft(const RecipeVersionAddress &removed)
{
    // The list keeps the row the family stood in, so the one that moved up into it is picked.
    const QList<RecipeFamily> &families = m_selection.familiesOf(removed.workspace);
    const int row = familyRows.rowsBefore(removed.workspace, removed.family);
    std::optional<int> preferredRow;
    if (!families.isEmpty() && qMin(int(families.size()) - 1, row) >= 0)
        preferredRow = qMin(int(families.size()) - 1, row);
    refreshRecipeList(preferredRow);

    const int rows = navigation->recipeList() ? navigation->recipeList()->rowCount() : 0;
    if (rows > 0) {
        const int current = familyRows.pickedRow();
        if (current < 0 || current >= rows)
            selectRecipeRow(preferredRow ? qBound(0, *preferredRow, rows - 1) : 0);
        if (m_selection.family())
            m_selection.selectActiveVersion();
    }
    loadRecipeToEditor(false);
    updateRecipeDisplay();
    qCDebug(lcUi).noquote().nospace() << "[RECIPE_DELETE_REFRESH]" << " familyCountAfter=" << families.size()
                                      << " recipeListRows=" << rows << " selectedRow="
                                      << (rows > 0 ? familyRows.pickedRow() : -1)
                                      << " action=" << (rows > 0 ? "loaded_selected" : "cleared");
}

void RecipesTab::followEdit(RecipeVersionFields fields, const RecipeEditRefresh &refresh)
{
    // The batch weight scales every amount the table shows.
    if (fields & (RecipeVersionField::Lines | RecipeVersionField::BatchWeight))
        refreshRecipeTable(false);
    if (refresh.now == RecipeEditRefresh::Now::Reload) {
        // Another set of lines: the editor loads the version again, its analysis deferred.
        updateRecipeDisplay();
        loadRecipeToEditor(true);
        return;
    }
    // The edit's command has moved the revision on already; the batch weight leaves the version as stored.
    if (fields & ~RecipeVersionFields(RecipeVersionField::BatchWeight))
        syncVersionStateTexts();
    if (!refresh.reason.isEmpty())
        clearAnalysisCache(refresh.reason);
    if (fields & RecipeVersionField::Water)
        statusLines->syncHydrationSlider();
    if (refresh.now == RecipeEditRefresh::Now::Everything)
        updateRecipeDisplay();
    else
        runRecipeDisplayRefresh(RefreshImmediateEdit, refresh.immediateReason);
    // The whole display ran just now; only a stream of edits waits for its pause.
    if (refresh.now == RecipeEditRefresh::Now::BatchTotals && !refresh.reason.isEmpty())
        scheduleRecipeDisplayRefresh(RefreshScheduledEdit, refresh.reason);
    // The egg card shows the water the egg powder needs beside the eggs.
    if (fields & (RecipeVersionField::Eggs | RecipeVersionField::Water))
        sideCards->refreshEggSource();
}
