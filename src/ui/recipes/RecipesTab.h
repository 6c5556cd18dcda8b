#pragma once

#include "advisor/ControlledImpact.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "platform/OperationStatus.h"
#include "ui/recipes/RecipesRefreshRecorder.h"
#include "ui/recipes/cards/RecipeInformationLayout.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"
#include "workbench/recipes/RecipeVersionFields.h"
#include "workbench/recipes/display/RecipeDisplayState.h"
#include "workbench/recipes/display/RecipesRefreshFlags.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QSplitter;
class QTableWidgetItem;
class RecipeAnalysisBodyScroll;
class RecipeCharacterCache;
class RecipeEffectColumn;
class RecipeExchangeFiles;
class RecipeFamilyLifecycle;
class RecipeImprovementBar;
class RecipeIngredientPicker;
class RecipeLineEdits;
class RecipeLinesModel;
class RecipeLiquidJar;
class RecipeProductionSheetExport;
class RecipeSideCards;
class RecipeStatusLines;
class RecipeStockActions;
class RecipeTableContextMenu;
class RecipeVersionDialogs;
class RecipeWorkbench;
class RecipeWorkspaceSelection;
class RecipesAnalysisPane;
class RecipesEditorPanel;
class RecipesHeaderRow;
class RecipesNavigationPanel;
class RecipesSelectionDiagnostics;
class RecipesWorkspaceSplit;
struct RecipeEditRefresh;
struct RecipeRefreshContext;
struct RecipeSuggestedImprovementPresentation;
struct RecipeVersionAddress;

/**
 * The Recipes tab: the navigation, editor and analysis panes of the "My
 * Recipes" and "Recipe Lab" workspaces in one splitter.
 *
 * The recipe families of both workspaces belong to the session its workbench
 * stands on; the tab keeps no copy of them. Its getters read the session's lists, and
 * whatever the tab changes in them it announces through the session
 * (`AppSession::notifyRecipesChanged`, `notifyLabRecipesChanged`).
 *
 * The panes own their widgets (`RecipesNavigationPanel`, `RecipesEditorPanel`,
 * `RecipesAnalysisPane`); the workbench computes what they show. The tab fills
 * the panes and turns the user's actions into workbench calls. Its code is
 * shared by feature, one RecipesTab*.cpp file per section below. GUI thread only.
 */
class RecipesTab : public QWidget
{
    Q_OBJECT

public:
    // Construction and session (RecipesTab.cpp)
    /** Builds the whole widget tree over `workbench`, which computes what it shows (not owned, outlives the tab). */
    RecipesTab(RecipeWorkbench *workbench, QWidget *parent);
    ~RecipesTab() override;

    /** The workbench that computes what the tab shows and the recipe snapshots other tabs take (not owned). */
    RecipeWorkbench *workbench() const { return m_workbench; }

    // State and recipe families (RecipesTabState.cpp)
    /** Set while start-up fills the stores; clearing it ends the post-start refresh too. */
    void setStartupHydrationInProgress(bool inProgress);
    /** Picks the family at list row `row` (none for a row without one), moves the list quietly; loads nothing. */
    void selectRecipeRow(int row);
    /**
     * Shows the "My Recipes" family named `familyName` at its version numbered
     * `versionNumber` (else its active one), as a click on its row and its
     * version does. Nothing changes when the list has no row of that name or
     * the Recipe Lab is shown.
     */
    void openRecipe(const QString &familyName, int versionNumber);

    // Recipe list and editor loading (RecipesTabLoading.cpp)
    /** Rebuilds the list, picking `preferredRow` (clamped), else the picked family's row, else row 0; loads nothing. */
    void refreshRecipeList(std::optional<int> preferredRow = std::nullopt);
    /**
     * Draws the row of family `familyIndex` of the shown workspace again, the others as they
     * stand; the whole list when the family has no row or the rows no longer match the families.
     */
    void refreshRecipeListRow(int familyIndex);
    /** The list's item of `family` shown at `version`: its name, lock and inventory marks. */
    QTableWidgetItem *makeRecipeListItem(const RecipeFamily &family, const RecipeVersion &version) const;
    /**
     * Loads the picked family and version (else the active one) into the panes.
     * With `deferAnalysis` the display refresh follows on the next event-loop
     * turn, skipped when an edit or another recipe came first.
     */
    void loadRecipeToEditor(bool deferAnalysis);
    /** Focuses the recipe list when it has rows, else a usable "New" button. */
    void focusRecipeList();
    /** The version box's lines and the analysis title's state, after an edit may have changed "Modified". */
    void syncVersionStateTexts();

    // Recipe editor table (RecipesTabEditorTable.cpp)
    /**
     * The editor table follows the current version (its lines model is told what came, went or
     * changed), keeping the selected line; `refreshDisplay` follows.
     */
    void refreshRecipeTable(bool refreshDisplay);

    // Workspaces and editor state (RecipesTabWorkspaces.cpp)
    /** Switches to `mode` (nothing when shown); each workspace keeps its family, picker filters and layout. */
    void setMode(RecipeWorkspace mode);
    /** Switches to Recipe Lab with the picker's search as it is, so the catalog answers it. */
    void designSearchInRecipeLab();
    /** Visibility, texts and availability of the controls for the current workspace. */
    void updateRecipeEditorForMode();
    /** Applies the read-only rule (historical or locked active version) to the editing controls. */
    void updateLockState();
    /** Shows version `versionIndex`, read-only unless active; the shown one again only with `reload`. */
    void inspectVersion(int versionIndex, bool reload);

    // Texts, tool tips, icons and help (RecipesTabTexts.cpp)
    /** Tints every button icon in `colour` (the theme's icon colour) at its table size. */
    void refreshIcons(const QColor &colour);
    /** Sets the action tool tips, or empties them while tool tips are switched off. */
    void applyToolTips();

    // Ingredient resolution and inventory linkage (RecipesTabInventory.cpp)
    /**
     * The workbench followed the session's stock, catalog or settings
     * (`RecipeWorkbench::stockFollowed`): the picker, the lines' row indices,
     * for `anotherCatalog` the catalog caches, and the character card follow.
     */
    void followStock(bool anotherCatalog);
    /** The showcase setting was switched: a list without a pick shows its first recipe. */
    void followShowcaseSetting();
    /** Catalog names changed (the session renamed its rows): the picker shows and searches the new names. */
    void refreshCatalogNames();

    // Ingredient picker search (RecipesTabPicker.cpp)
    /** Drops every search text and forces the next search to rebuild (language or catalog changed). */
    void invalidateCatalogDependentCaches();

    // Display refresh: scheduling and analysis cache (RecipesTabRefresh.cpp)
    /** Requests a refresh through the workbench's coalescing (`RecipeWorkbench::scheduleRefresh`). */
    void scheduleRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason);
    /** Runs what is pending now (reason "flush" when none was given). */
    void flushPendingRecipeRefresh();
    /** Before another recipe loads: drops the pending refresh, jobs and shown results; the cache stays. */
    void invalidatePendingRecipeRefresh(const QString &reason);
    /** Forgets the shown analysis after the recipe changed; the cache, keyed by every input, stays. */
    void clearAnalysisCache(const QString &reason);
    /** Forgets the shown analysis after the catalog, knowledge or language changed; the cache stays. */
    void clearAllAnalysisCaches(const QString &reason);

    // Display refresh pipeline (RecipesTabPipeline.cpp)
    /** Brings the analysis views up to date; `flags` choose the stages, `reason` names the caller. */
    void runRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason);
    /** How often the display refresh ran, and why the last time (for the traces and the tests). */
    int displayRefreshCount() const { return refreshRecord.refreshCount(); }
    QString lastDisplayRefreshReason() const { return refreshRecord.lastReason(); }
    /** How often the batch stage ran. */
    int batchStageRunCount() const { return refreshRecord.batchStageCount(); }
    /** The trace of the last refresh that got past its start: its reason, stages and counts. */
    const RecipesRefreshTrace &lastRefreshTrace() const { return refreshRecord.lastTrace(); }
    /** The workbench revision the panes show; 0 before the first full refresh. */
    quint64 shownRevision() const { return displayedRevision; }
    /** The full refresh. */
    void updateRecipeDisplay();
    /** Re-applies both findings panels after a background advice result was merged. */
    void applyRecipeFindingsPresentation();

    // Versions and creation: the family life cycle (RecipesTabVersions.cpp, RecipesTabCreation.cpp)
    /** The tab's questions and messages; modal boxes over the tab unless replaced. */
    RecipesTabPrompts prompts;
    /** Lock, delete, history, restore and new versions: its questions, commands and confirmed writes. */
    RecipeFamilyLifecycle *familyLifecycle() const { return lifecycle; }


    // Workspace layout (RecipesTabWorkspaceLayout.cpp)
    /** 1280 × 720 px. */
    QSize sizeHint() const override;
    /** 900 × 520 px: the editor alone still fits. */
    QSize minimumSizeHint() const override;

public slots:
    // Family life cycle (RecipesTabVersions.cpp, RecipesTabCreation.cpp, RecipesTabGuided.cpp)
    void newRecipe();
    void renameRecipe();
    /** Switches to Recipe Lab, then runs the "Guided Recipe Builder" modally over the tab. */
    void showGuidedLabBuilder();
    void saveCurrentLabRecipeAsMyRecipe();

    // Picker, jar and list (RecipesTabAdding.cpp, RecipesTabJar.cpp, RecipesTabLoading.cpp, RecipesTabInventory.cpp)
    /** Adds the picker row's ingredient as a 0 g/kg line; an empty Lab first asks for a recipe. `column` is unused. */
    void inventoryDoubleClicked(int row, int column);
    /** Shows the jar for a pop-up or wafter; the display refresh sets it up. */
    void openLiquidJarDialog();
    /** The picked family changed: loads it, its active version, with the analysis deferred. */
    void recipeSelectionChanged();
    /** The user moved the list: picks the row's family and loads it. */
    void onRecipeListSelectionChanged();
    /** The version selector changed: shows that version. */
    void versionSelectionChanged(int versionIndex);



signals:
    /** The user confirmed adding these ingredient ids (else names) to the inventory with quantity 0. */
    void addLabIngredientsToInventoryRequested(const QStringList &ingredientIds);
    /**
     * The user picked one ingredient that an empty My Recipes search found in
     * the catalog and typed its quantity (in its catalog unit): it goes into
     * stock. Handled before the emit returns; the tab then shows it in the picker.
     */
    void stockIngredientRequested(const QString &ingredientId, double quantity);
    /** Compare two versions of `recipeName`, by version number, left and right. */
    void compareRecipeVersionsRequested(const QString &recipeName, int leftVersionNumber, int rightVersionNumber);
    /** The editor table was switched to percent (true) or grams; sent on every click of the switch. */
    void amountDisplayModeChanged(bool percentMode);
    /** Show the character of a recipe version in the insights tab. */
    void viewRecipeCharacterDetailsRequested(const QString &recipeId, const QString &recipeVersionId,
                                             bool focusCharacterChange = false);
    /** The workspace controller moved to another width class. */
    void workspaceModeChanged(RecipesWorkspaceMode mode);
    /** The tab showed (true) or hid (false) the analysis panel. */
    void analysisPanelVisibilityChanged(bool visible);
    /** The tab showed (true) or hid (false) the navigation panel. */
    void navigationPanelVisibilityChanged(bool visible);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    /** Scrolls the recipe information card and the analysis body to their tops. */
    void resetRecipeCardScrollPositions();

private:
    // Construction: the panes, then each group's connections (RecipesTab.cpp and the files named)
    void buildAnalysisPanel();
    void buildWorkspaceSplitter();
    /** The tab's own buttons, lists and panels to their handlers (RecipesTabWiring.cpp). */
    void connectWidgets();
    /** Lock, delete, history, new, rename and save-as buttons to their operations. */
    void connectLifecycleButtons();
    /** The workspace split and its signals, the event filters, the stored layout and the deferred first sizing. */
    void connectLayoutControls();
    /** Hands the widgets that re-lay themselves to `recipeInfoLayout`. */
    void installRecipeInfoLayout();
    /**
     * Shows what the workbench's session has read: its catalog, its inventory
     * rows, then "My Recipes" (the session gave the runtime ids and the showcases).
     */
    void showSession();
    /** Lists "My Recipes" as the session holds them and loads one. */
    void showRecipeFamilies();
    /** The workbench's rows changed: the picker, the fingerprint and the lines' row indices follow. */
    void followInventoryRows();
    /** The session's catalog was set (`anotherCatalog`: a new revision): caches, picker and character follow. */
    void followCatalog(bool anotherCatalog);

    // Texts and help (RecipesTabTexts.cpp, RecipesTabAnalysisPanel.cpp)
    void retranslateAnalysisPanel();

    // Handlers (RecipesTabWiring.cpp)
    /** The Lab selector chose entry `index`: selects the list row it carries and loads it once. */
    void onLabRecipeSelected(int index);
    /** Back from an inspected version to the family's active one. */
    void onBackToCurrentClicked();
    /** Grams or percent was clicked: rebuilds the table and announces the mode, also when unchanged. */
    void onAmountModeClicked();
    /** The advisor's full advice for the current recipe, read-only; nothing without advice items. */
    void onImproveClicked();
    /** Why a suggestion was made; nothing before an analysis is cached or without a current recipe. */
    void onSuggestionWhyRequested(const RecipeSuggestedImprovementPresentation &presentation);

    // Display refresh helpers (RecipesTabPipeline.cpp, RecipesTabAdviceJobs.cpp, RecipesTabAnalysisPanel.cpp)
    /** A full display refresh for `reason` (the loading code's deferred selection). */
    void runRecipeDisplayRefresh(const QString &reason);
    /** Keeps `trace` (of the refresh of the shown recipe) as it ended. */
    void finishRefreshTrace(RecipesRefreshTrace &trace, const QElapsedTimer &clock, RecipesRefreshRecorder::End end);
    RecipeRefreshContext refreshContext() const;
    void showEmptyRecipeDisplay();
    void runBatchStage(const Recipe &recipe, double dry, double nonDry, double eggLiquid);
    void showScoreAndConfidence(const RecipeDisplayState &state);
    void showImprovementAdvice(const RecipeDisplayState &state);
    /** The workbench's state, which the panes draw. */
    const RecipeDisplayState &shownState() const;
    /** The analysis of the current revision; null while an edit, a load or a catalog change made it stale. */
    const RecipeCompositionInsight *currentAnalysis() const;
    /** Shows a state the workbench merged a background advice result into. */
    void showMergedAdvice(const RecipeDisplayState &state);
    /**
     * The version at `address` changed in `fields` (`RecipeWorkbench::versionChanged`): one
     * to be shown is shown (its workspace, family and version, unless the family has no row);
     * a goal or reference profile alone redraws the goal line; any other change is an edit
     * of the shown version (`followEdit`).
     */
    void followVersionChange(const RecipeVersionAddress &address, RecipeVersionFields fields);
    /** Shows the version at `address`, which took a change another view made. */
    void showChangedVersion(const RecipeVersionAddress &address);
    /** A version at `address` was locked or unlocked (`fields` as told): the list, and the editor when it shows it. */
    void followLock(const RecipeVersionAddress &address, RecipeVersionFields fields);
    /** The list shows the lock of a version of family `familyIndex`: drawn whole on screen, else its row (`recipeListMarksStale`). */
    void followLockInList(int familyIndex);
    /** The family at `removed` went: the list keeps its row, the family that takes it is loaded. */
    void showFamilyLeft(const RecipeVersionAddress &removed);
    /** The session's families of `workspace` changed by another hand: shown, its list and recipe load again. */
    void followSessionRecipes(RecipeWorkspace workspace);
    void setImproveAvailabilityAfterJob();

    // Added families (RecipesTabGuided.cpp)
    /** Shows `workspace` with its new last family (a guided or an imported one) selected and loaded. */
    void showAddedFamily(RecipeWorkspace workspace);

    // Family life cycle helpers (RecipesTabVersions.cpp, RecipesTabCreation.cpp)
    /** List, editor (deferAnalysis as given), display: the common tail after a family changed. */
    void refreshAfterFamilyChange(std::optional<int> preferredRow, bool deferAnalysis);

    // Edits (RecipesTabRefresh.cpp)
    /**
     * An edit of the shown version went through: the table, texts and cards `fields` name
     * follow, and the refreshes at `refresh`'s pace.
     */
    void followEdit(RecipeVersionFields fields, const RecipeEditRefresh &refresh);

    // Loading, inventory and production sheet helpers
    /** The name cell text of `line` (`RecipeLinesModel::nameText`). */
    QString lineShownName(const RecipeLine &line) const;

    // State. The workbench computes and keeps the display state, the selection of both
    // workspaces, the loading flag and the batch weight; the widgets draw them.
    RecipeWorkbench *m_workbench = nullptr;
    /** The workbench's pick of workspace, family and version: what the list, the selectors and the editor show. */
    RecipeWorkspaceSelection &m_selection;
    /** Which family stands at which row of the list. */
    RecipeFamilyRows familyRows;
    bool startupHydrationInProgress = false;
    /**
     * The rows' inventory marks may be out of date: a batch commit drew on the stock while the
     * list was hidden and only its family's row was drawn again. The list is drawn whole at its show.
     */
    bool recipeListMarksStale = false;
    /** Shown once and hidden now: what the stock changes is drawn at the next show, not at once. */
    bool drawsAtShow() const { return firstShowDone && !isVisible(); }
    bool postStartupRefreshRunning = false;
    /** The session's start-up load has ended: the refreshes it skipped, the picker's fill and the display, run now. */
    void followSessionLoaded();
    bool firstShowDone = false;
    /** The picker was asked for its search texts once the tab was on screen. */
    bool searchTextsAsked = false;
    /** Asks the picker for the search texts the first keystroke needs, the first time the tab is on screen. */
    void askSearchTextsOnScreen();
    /** A theme changed while the tab was hidden: its table and analysis views are drawn again at its next show. */
    bool themeRefillPending = false;
    /** A new theme: the table and the analysis views are drawn again in its colours, now or at the next show. */
    void followTheme();
    /** Draws the table and the analysis views again, though their display state is current. */
    void drawAgainInTheme();
    /** The revision the analysis panes were last drawn for. */
    quint64 displayedRevision = 0;
    /** The display refreshes' counts, last trace, trace lines and audit records. */
    RecipesRefreshRecorder refreshRecord;

    // Parts the tab owns (children of the tab unless said otherwise)
    /** The liquid jar with its pop-up soak, and the liquid contribution; made before any of the tab's dialogs. */
    RecipeLiquidJar *liquidJar = nullptr;
    /** The accept button, the Lab's missing ingredients and the stocking from an empty search. */
    RecipeStockActions *stockActions = nullptr;
    /** The amount, egg, water, hydration, removal and batch-weight edits of the shown version. */
    RecipeLineEdits *lineEdits = nullptr;
    /** The impact and notes dialogs that change the shown version. */
    RecipeVersionDialogs *versionDialogs = nullptr;
    /** The Base Mix, nutrition, diagnostics status and hydration lines of the shown version. */
    RecipeStatusLines *statusLines = nullptr;
    /** The egg, hook-bait, goal, character and line knowledge cards of the shown version. */
    RecipeSideCards *sideCards = nullptr;
    /** The ".qvnrecipe" export and import of "My Recipes". */
    RecipeExchangeFiles *exchangeFiles = nullptr;
    /** The workbook and PDF sheets of the shown version. */
    RecipeProductionSheetExport *productionSheetExport = nullptr;
    /** The effect column's metric and effects. */
    RecipeEffectColumn *effectColumn = nullptr;
    /** The shown version's lines as the editor table shows them (names, amounts, usage, effects). */
    RecipeLinesModel *linesModel = nullptr;
    /** The picker's search, its caches and each workspace's filters. */
    RecipeIngredientPicker *ingredientPicker = nullptr;
    /** The audit's selection scenarios over the recipe list. */
    RecipesSelectionDiagnostics *selectionDiagnostics = nullptr;
    /** The three-panel split, its layout profiles and their save. */
    RecipesWorkspaceSplit *workspaceSplit = nullptr;
    /** Keeps the analysis body at its top until the user scrolls it. */
    RecipeAnalysisBodyScroll *analysisScroll = nullptr;
    /** The family life cycle over the tab's prompts (a child of the tab). */
    RecipeFamilyLifecycle *lifecycle = nullptr;
    /** The editor table's line menu (a child of the table). */
    RecipeTableContextMenu *tableContextMenu = nullptr;
    /** The optimizer results and improvement suggestions that change the shown recipe, and their undo banner. */
    RecipeImprovementBar *improvementBar = nullptr;

    /** The workspace switch, panel toggles, layout menu, Lab notice and info button. */
    RecipesHeaderRow *headerRow = nullptr;
    QSplitter *workspaceSplitter = nullptr;
    /** The splitter's panes: the recipe list and versions, the editor, the analysis. */
    RecipesNavigationPanel *navigation = nullptr;
    RecipesEditorPanel *editor = nullptr;
    RecipesAnalysisPane *analysisPane = nullptr;
    RecipesWorkspaceController *workspaceController = nullptr;
    /** The responsive arrangement of the information card, the strip and the amount row. */
    RecipeInformationLayout recipeInfoLayout;
};

/**
 * Tells the user, with a warning toast over `widget`'s main window, that `count`
 * loaded recipe ingredients matched no catalog ingredient. Nothing for a count of
 * 0 or less, or when `widget` is not inside a main window.
 */
void notifyUnmatchedRecipeIngredients(QWidget *widget, int count);
