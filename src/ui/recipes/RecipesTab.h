#pragma once

#include "advisor/ControlledImpact.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "guided/GuidedBuilderHost.h"
#include "ui/recipes/RecipeEffectColumn.h"
#include "ui/recipes/RecipeInformationLayout.h"
#include "ui/recipes/RecipesRefreshRecorder.h"
#include "ui/recipes/RecipesTabPrompts.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/RecipeWorkspace.h"
#include "workbench/recipes/RecipeDisplayState.h"
#include "workbench/recipes/RecipesRefreshFlags.h"
#include "ui/recipes/RecipesWorkspaceController.h"
#include "core/BaitType.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppSession;
struct HookbaitSetupSnapshot;
class InfoPanel;
class LiquidContributionDialog;
class RecipeAnalysisBodyScroll;
class RecipeIngredientPicker;
class RecipeKnowledgeContext;
class RecipeTableContextMenu;
struct RecipeVersionAddress;
class RecipesAnalysisPane;
class RecipesEditorPanel;
class RecipesHeaderRow;
class RecipesNavigationPanel;
class RecipesSelectionDiagnostics;
class RecipesWorkspaceSplit;
class RecipeLiquidJar;
class QAbstractButton;
class QSplitter;
class RecipeWorkbench;
struct RecipeProductionSheetRequest;
struct RecipeRefreshContext;

class RecipeCharacterCache;
class RecipeCharacterSource;
class RecipeInventoryLink;
struct RecipeSuggestedImprovementPresentation;

struct ProductionSheetContent;
struct ProductionSheetWorkbookData;

/**
 * The Recipes tab: the navigation, editor and analysis panes of the "My
 * Recipes" and "Recipe Lab" workspaces in one splitter.
 *
 * The recipe families of both workspaces belong to the session (`setSession`);
 * the tab keeps no copy of them. Its getters read the session's lists, and
 * whatever the tab changes in them it announces through the session
 * (`AppSession::notifyRecipesChanged`, `notifyLabRecipesChanged`) and through
 * its own `recipesChanged` / `labRecipesChanged`.
 *
 * The class is shared by feature: each section below belongs to one concern
 * and its own RecipesTab*.cpp file. GUI thread only.
 */
class RecipesTab : public QWidget, private GuidedBuilderHost
{
    Q_OBJECT

public:
    // ---------------------------------------------------------------------
    // Construction and session (RecipesTab.cpp)

    /**
     * Builds the whole widget tree over `workbench`, which computes what it
     * shows (not owned, must outlive the tab). The tab reads
     * `showPrebuiltRecipes` and the egg liquid from the workbench's settings.
     */
    RecipesTab(RecipeWorkbench *workbench, QWidget *parent);
    ~RecipesTab() override;

    /**
     * The session that owns both workspaces' families (not owned, may be null;
     * without one both lists read as empty). Set once by the main window before
     * the families are installed.
     */
    void setSession(AppSession *session);
    AppSession *session() const { return m_session; }
    /** The workbench that computes what the tab shows and the recipe snapshots other tabs take (not owned). */
    RecipeWorkbench *workbench() const { return m_workbench; }

    // ---------------------------------------------------------------------
    // State and recipe families (RecipesTabState.cpp)

    /** The family index of the current list at list row `row`; -1 for a negative row or none. */
    int familyIndexForRow(int row) const;
    /** The same mapping over "My Recipes", whatever workspace is shown. */
    int familyIndexForRowInMyRecipes(int row) const;

    /** The active version (first flagged) of the current family; null when none. */
    const RecipeVersion *activeVersion() const;
    /** For a "My Recipes" family index: its first active version's index; 0 when out of range or none is active. */
    int activeVersionIndexAt(int familyIndex) const;
    /** The version picked in the workbench's selection when in range, else the active one; null when none. */
    const RecipeVersion *currentVersion() const;
    /** An index is chosen, and it is not the active version's. */
    bool isViewingHistoricalVersion() const;
    /** Edits are refused: a historical version is inspected or the active version is locked. */
    bool activeVersionEditingBlocked() const;

    /**
     * The current version as a `Recipe`; null when there is none. Each overload
     * rebuilds one kept object on every call and returns it: the pointer lives
     * as long as the tab, its content until the next call of the same overload.
     * The kept object's `runtimeSessionId` survives the rebuilds.
     */
    Recipe *currentRecipe();
    const Recipe *currentRecipe() const;
    /** The current family's runtime id, or its name when that is empty; empty without a current family. */
    QString currentRecipeId() const;
    /** "mode|name|row|versionNumber", or "mode|none" without a current recipe. */
    QString analysisViewStateKey() const;

    /** The session's "My Recipes" families, for the main window and the recipes autosave. */
    const QList<RecipeFamily> &getMyRecipeFamilies() const;
    /** A copy of the session's "Recipe Lab" families. */
    QList<RecipeFamily> labRecipeFamilies() const;
    /**
     * Installs `families` as "My Recipes" in the session: gives them runtime
     * ids and, with `showPrebuiltRecipes` on, adds the showcase families.
     * Loading, not an edit: nothing is announced.
     */
    void setRecipeFamilies(const QList<RecipeFamily> &families);
    /** Installs `families` as the "Recipe Lab" in the session, with runtime ids; nothing is announced. */
    void setLabRecipeFamilies(const QList<RecipeFamily> &families);

    /** A new family of one active, empty version named `name`. */
    RecipeFamily createRecipeFamily(const QString &name, RecipeType type) const;

    /** The main window's shared ingredient-intelligence table (not owned). */
    void setIngredientIntelligence(const IngredientIntelligenceMap *intelligence);
    /** Returns the inventory's current fingerprint; while unset, calculation states are not refreshed. */
    void setInventoryFingerprintProvider(std::function<QString()> provider);

    /** Set by the main window while start-up fills the stores; clearing it ends the post-start refresh too. */
    void setStartupHydrationInProgress(bool inProgress);

    /** The workspace the list and the editor show. */
    RecipeWorkspace currentWorkspace() const;
    /**
     * Picks the family at list row `row` of the current workspace in the
     * workbench (a row without a family picks none) and moves the list to
     * it with its signals blocked. Loads nothing: callers follow with
     * `loadRecipeToEditor` or `recipeSelectionChanged`.
     */
    void selectRecipeRow(int row);
    /** The list row of the picked family; -1 when none is picked or it has no row. */
    int selectedRecipeRow() const;


    // ---------------------------------------------------------------------
    // Recipe list and editor loading (RecipesTabLoading.cpp)

    /**
     * Rebuilds the recipe list of the current workspace and picks the family of
     * `preferredRow` (clamped to the rows), else of the picked family's row when
     * it still has one, else of row 0, in the workbench; the list shows the pick.
     * The editor is not loaded: callers follow with `loadRecipeToEditor`.
     */
    void refreshRecipeList(std::optional<int> preferredRow = std::nullopt);
    /**
     * Loads the picked family and its picked (else active)
     * version into the version selector, headers, side widgets and editor table.
     * With `deferAnalysis` the display refresh follows on the next turn of the
     * event loop, and is skipped when an edit or another recipe came first.
     */
    void loadRecipeToEditor(bool deferAnalysis);
    /** Refills the Lab recipe selector with "name (type)" per listed Lab family, or the disabled "No lab recipes". */
    void refreshLabRecipeSelector();
    /** The refresh after start-up loading: the picker, then the display; nothing while start-up still runs. */
    void refreshAfterStartupHydration();
    /** Focuses the recipe list when it has rows, else a usable "New" button. */
    void focusRecipeList();
    /** Shows `newName` for the ingredient `ingredientId` (any case) in the editor table and the picker. */
    void refreshIngredientName(const QString &ingredientId, const QString &newName);
    /**
     * Whether the current family's draft (last active, unlocked version) differs
     * from its newest locked version in eggs, extra water or line amounts. True
     * when either is missing or the family has no versions; false without a family.
     */
    bool draftDiffersFromLastLockedVersion() const;
    /** "v2 — Current • Draft • Modified": the version box's line for `entry`. */
    static QString versionComboText(const RecipeVersion &entry, bool draftModified);
    /** The version box's lines and the analysis title's state, after an edit may have changed "Modified". */
    void syncVersionStateTexts();

    // ---------------------------------------------------------------------
    // Recipe editor table (RecipesTabEditorTable.cpp)

    /**
     * Rebuilds the editor table from the current version (grams or percent,
     * usage ranges, effect column) and keeps the selection on the same
     * ingredient. With `refreshDisplay` the display refresh runs after it.
     */
    void refreshRecipeTable(bool refreshDisplay);

    // ---------------------------------------------------------------------
    // Workspaces and editor state (RecipesTabWorkspaces.cpp)

    /**
     * Switches to `mode`; nothing when it is already shown. The leaving
     * workspace's split is captured and a changed layout written at once; the
     * entering workspace gets back the family it was left on (at its active
     * version), its picker filters and its own layout profile (split, closed panels).
     */
    void setMode(RecipeWorkspace mode);
    void showMyRecipes();
    void showRecipeLab();
    /** Visibility, texts and availability of the controls for the current workspace. */
    void updateRecipeEditorForMode();
    /** Applies the read-only rule (historical version or locked active version) to the editing controls. */
    void updateLockState();
    /** The amount-mode buttons and the percent tool tip under the read-only rule. */
    void syncReadOnlyControls();
    /**
     * Shows version `versionIndex` of the current family; nothing for an index out
     * of range, or for the shown index unless `reload`. With `reload` the editor is
     * loaded again (analysis deferred). A version other than the active one is read-only.
     */
    void inspectVersion(int versionIndex, bool reload);
    /** The list row of the family with runtime key `key` (else name `name`), any case; -1 when not listed. */
    int visibleRowForFamily(const QString &key, const QString &name) const;
    /** `name`, or "name 2", "name 3", … until no "My Recipes" family carries it (any case). */
    QString uniqueMyRecipeName(const QString &name) const;
    /** Selects the Lab recipe selector's entry of the picked family's row, else entry 0. */
    void syncLabRecipeCombo();
    /** The editor's empty state ("Select a recipe", "No ingredients in this recipe") or the table. */
    void updateEditorEmptyState();
    /** Versions of "My Recipes" family `familyIndex`; 0 out of range. */
    int versionCountAt(int familyIndex) const;
    /** "v2 —  🔒 Production" / "v1 —  ✏ Draft" for the batches tab; empty out of range. */
    QString versionLabelAt(int familyIndex, int versionIndex) const;

    // ---------------------------------------------------------------------
    // Recipe status displays (RecipesTabStatus.cpp)

    /** Builds the warning list of `recipe` and the diagnostics status line. */
    void updateRecipeWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight);
    /**
     * The dry-mix nutrition and its coverage. Stores the coverage into the open
     * version only when that version is editable.
     */
    void updateNutritionDisplay();
    /** The Base Mix total beside the amount switch, with the normalisation note. */
    void updateBaseMixTotalIndicator();
    /** Puts the hydration slider (40..80) and its label at the current hydration. */
    void syncHydrationSlider();
    /** Enables the hydration slider and presets for an editable recipe with dry mass. */
    void updateHydrationControls();
    /** Hydration percent of the current recipe with its own extra water; 0 without dry mass. */
    double currentHydrationPercent() const;
    /** The current family's kind; a boilie without a family. */
    BaitType currentFamilyBaitType() const;
    /**
     * Puts the open liquid jar in the state of the recipe shown (`RecipeLiquidJar::show`,
     * the pop-up's seeds from the workbench's lift model); a jar the current recipe
     * does not support closes. `hasLiftBooster` is taken for the refresh's uniform call and not used.
     */
    void updateLiquidJarVisual(BaitType baitType, double hydrationPercent, bool hasLiftBooster,
                               bool hasDenseIngredient);

    // ---------------------------------------------------------------------
    // Texts, tool tips, icons and help (RecipesTabTexts.cpp)

    /**
     * Tints every button icon in `colour` (the window's theme icon colour) at
     * its table size, which also becomes the button's icon size. Buttons that
     * were never created are skipped.
     */
    void refreshIcons(const QColor &colour);
    /** Sets the action tool tips, or empties them while tool tips are switched off. */
    void applyToolTips();

    // ---------------------------------------------------------------------
    // Display support (RecipesTabDisplaySupport.cpp)

    /** Grams per kilogram of the current version's lines typed exactly "dry"; 0 without a version. */
    double totalDryMass() const;
    /** Grams per kilogram of the current recipe's lines not typed exactly "dry"; 0 without a recipe. */
    double totalNonDryMass() const;
    /** The current version's Base Mix grams per kilogram (egg-system dry lines left out in mode 1). */
    double totalDryPlusFlavourMass() const;

    // ---------------------------------------------------------------------
    // Ingredient resolution and inventory linkage (RecipesTabInventory.cpp)

    /**
     * How the recipes stand on the inventory: its fingerprint, the cost snapshots
     * and the changes since (the lines' rows are the workbench's).
     */
    RecipeInventoryLink &inventoryLink() { return *m_inventoryLink; }
    const RecipeInventoryLink &inventoryLink() const { return *m_inventoryLink; }

    /** `RecipeInventoryLink::changesPending` of version `versionIndex` of "My Recipes" family `familyIndex`; false out of range. */
    bool inventoryChangesPendingAt(int familyIndex, int versionIndex) const;
    /**
     * Accepts the inventory changes of that version as the accept button does for
     * the current one (stamp, toast, change signal); false out of range or
     * before the fingerprint provider is installed.
     */
    bool acceptInventoryChangesAt(int familyIndex, int versionIndex);
    /** Enables the accept button exactly when the current version has changes to accept. */
    void refreshAcceptInventoryButton();
    /**
     * `RecipeInventoryLink::refreshCalculationState` of both workspaces; with
     * `emitChangeSignals`, announces each workspace that changed. Nothing before
     * the provider is installed.
     */
    void applyVersionCalculationState(bool emitChangeSignals);
    /**
     * `RecipeInventoryLink::refreshCalculationState` of every active version of
     * `workspace`, each stored quietly in its place; true when one was recalculated.
     */
    bool refreshCalculationStateOf(RecipeWorkspace workspace);
    /** Takes new inventory rows from the main window; the lookup and the picker follow. */
    void setInventoryIngredients(const QList<InventoryIngredientRow> &rows);
    /** The main window's catalog (not owned, may be null); the Lab picker follows. */
    void setCatalogIngredients(const QList<Ingredient> *catalog);
    /** Copies the catalog's current names into the rows (by id) after names changed. */
    void refreshCatalogNames();
    /** The fingerprint last read from the provider or stamped into a version; empty while unknown. */
    QString inventoryFingerprint() const;

    // ---------------------------------------------------------------------
    // Ingredient picker search (RecipesTabPicker.cpp)

    /** Drops every search text and forces the next search to rebuild (language or catalog changed). */
    void invalidateCatalogDependentCaches();
    /** Builds the search texts the next searches need, ahead of the first keystroke. */
    void prewarmIngredientSearchCaches();
    /** `prewarmIngredientSearchCaches` 250 ms from now; requests while one is pending add nothing. */
    void schedulePrewarmIngredientSearchCaches();

    // ---------------------------------------------------------------------
    // Display refresh: scheduling and analysis cache (RecipesTabRefresh.cpp)

    /** Requests a refresh through the workbench's coalescing (`RecipeWorkbench::scheduleRefresh`). */
    void scheduleRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason);
    /** Runs what is pending now (reason "flush" when none was given). */
    void flushPendingRecipeRefresh();
    /**
     * Before another recipe or version is loaded: drops the pending refresh,
     * the background jobs and the shown results. The analysis cache stays, so a
     * recipe that comes back unchanged is found again.
     */
    void invalidatePendingRecipeRefresh(const QString &reason);
    /**
     * Forgets the shown analysis after the recipe changed. The analysis
     * cache stays: its key names every recipe input, so going back to an
     * earlier content finds that analysis again.
     */
    void clearAnalysisCache(const QString &reason);
    /**
     * Forgets the shown analysis after the catalog, the knowledge or the
     * language changed. The analysis cache's key names those, so it keeps its entries.
     */
    void clearAllAnalysisCaches(const QString &reason);

    // ---------------------------------------------------------------------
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

    // ---------------------------------------------------------------------
    // Versions and creation: the family life cycle (RecipesTabVersions.cpp, RecipesTabCreation.cpp).
    // The background advice jobs and the snapshots other tabs take are the workbench's.

    /** Appends an active, unlocked copy of version `versionIndex` of the current family; false when none. */
    bool restoreVersion(int versionIndex);
    /**
     * Carries version `versionIndex` of the current family on: an editable copy
     * noted "Created from version N" becomes the active, shown version and a
     * success toast names it; the source, locked or not, stays as it is. The new
     * version's index, -1 (nothing changes) without a family or for an index out of range.
     */
    int createNewVersionFrom(int versionIndex);
    /**
     * Where a change meets a locked active version: asks whether to create a new
     * version (the locked-version message, "Create New Version" and "Cancel") and
     * creates it on yes. True when the editable new version is now current and the
     * change may go on into it; false otherwise, also when nothing is locked.
     */
    bool offerNewVersionForLockedEdit();
    /** "This version is locked. Unlock it or create a new version to apply changes." */
    static QString lockedVersionMessage();
    /** Asks the main window to compare two versions of the current family. */
    void compareVersions(int versionIndexA, int versionIndexB);

    /**
     * The new-recipe dialog: a trimmed, suffixed name, the type, and for a
     * boilie outside the Lab the usage purpose (`usagePurpose` may be null).
     * In the Lab a name already used by a Lab recipe (any case) is refused.
     */
    bool askNewRecipeDetails(bool labMode, QString *name, int *type, QString *usagePurpose);

    /**
     * Entry points that other parts of the tab provide and connect here; the
     * life-cycle operations call each one that is set and skip the others.
     */
    struct LifecycleHooks
    {
        /** Drops the undoable improvement; the argument is the reason. */
        std::function<void(const QString &)> clearGuidedImprovementState;
        /** Reports ingredient ids used by a recipe (ids, usage source); the tab sets it to `commitRecipeIngredients`. */
        std::function<void(const QStringList &, int)> commitRecipeIngredients;
    };
    /** Connected by the code that owns the editor road; see `LifecycleHooks`. */
    LifecycleHooks lifecycleHooks;

    /** The tab's questions and messages; modal boxes over the tab unless replaced. */
    RecipesTabPrompts prompts;

    // ---------------------------------------------------------------------
    // Adding ingredients from the picker (RecipesTabAdding.cpp)

    /** Why ingredient ids are reported as used (the main window keeps usage marks from them). */
    enum class IngredientUsageSource : int {
        MyRecipesPickerAdd = 1,
        MyRecipesAmountSet = 2,
        RecipeImport = 3,
        LabPickerAdd = 4,
        LabAmountSet = 5,
        GuidedLabRecipe = 8,
        OptimizerApplied = 9,
        LabRecipeSaved = 10,
    };
    Q_ENUM(IngredientUsageSource)

    /**
     * Emits `recipeIngredientsCommitted` with the ids trimmed, blank ones left
     * out (order and repeats kept); nothing when no id is left.
     */
    void commitRecipeIngredients(const QStringList &ingredientIds, IngredientUsageSource source);

    // ---------------------------------------------------------------------
    // Contribution colouring and quick diagnostics (RecipesTabContribution.cpp)

    /** The effect column explains the current recipe from the cached analysis (`RecipeEffectColumn::rebuild`). */
    void rebuildContributionPresentation();
    /** Writes the effect column into the editor table; nothing without a table or a version. */
    void applyContributionPresentationToTable();
    /** Dough hardness estimate 0..100 of the current recipe; 0 without a recipe or dry mass. */
    double calculateDoughHardness() const;

public slots:
    /** The metric selector changed: the effect column follows from the cached analysis (no new analysis). */
    void onContributionMetricChanged(int index);

private:
    /** Connects the metric selector to `onContributionMetricChanged`, and a theme change to the column's colours. */
    void connectContributionControls();
    /** The effect column's metric and effects (a child of the tab). */
    RecipeEffectColumn *effectColumn = nullptr;

public slots:
    /** Locks the active version; unlocking asks for the typed confirmation word. */
    void toggleActiveVersionLock();
    /** `createNewVersionFrom` the version the editor shows. */
    int createNewVersion();
    /** Deletes the version chosen in the version box (the family with its only version). */
    void deleteSelectedVersion();
    /** Deletes the current family unless one of its versions is locked. */
    void deleteRecipe();
    /** Locks a produced "My Recipes" version and leaves an editable active version. */
    void finalizeProductionVersion(int familyIndex, int versionIndex);
    /** The version history of the current "My Recipes" family; acts on what the user chose there. */
    void openVersionHistory();
    void newRecipe();
    void renameRecipe();
    /** Switches to Recipe Lab, then opens the guided builder. */
    void showGuidedLabBuilder();
    /** Runs the "Guided Recipe Builder" modally over the tab (RecipesTabGuided.cpp). */
    void openLabGuidedBuilderDialog();
    void saveCurrentLabRecipeAsMyRecipe();

    // ---------------------------------------------------------------------
    // Production sheets (RecipesTabProductionSheet.cpp)

    /**
     * Writes the working version as the kitchen's Excel workbook into the
     * managed production exports; refused while inventory changes are not accepted.
     */
    void exportProductionSheet();
    /** Prints the working version's production sheet as an A4 PDF; does nothing in the Recipe Lab. */
    void exportProductionSheetPdf();

public:
    /** Everything the workbook shows, from the display state of the current recipe; empty without one. */
    ProductionSheetWorkbookData productionSheetWorkbookData() const;
    /** What the PDF sheet shows; a default record in the Recipe Lab or without a current version. */
    ProductionSheetContent buildProductionSheetDocument() const;
    /** The warning that stops a PDF export of `sheet` (no name, no batch size, no rows); empty when it may go on. */
    static QString productionSheetPdfRefusal(const ProductionSheetContent &sheet);

public slots:
    // ---------------------------------------------------------------------
    // Recipe exchange files (RecipesTabExchange.cpp)

    /** Writes the active version of the family selected in the list to a ".qvnrecipe" file. */
    void exportRecipeFile();
    /**
     * Reads a picked ".qvnrecipe" file (copied into the managed Imports) as a
     * new "My Recipes" family with one active version, then selects it.
     */
    void importRecipeFile();

    // ---------------------------------------------------------------------
    // Adding ingredients from the picker (RecipesTabAdding.cpp)

    /**
     * Adds the picker row's ingredient to the shown version as a 0 g/kg line;
     * an empty Recipe Lab first asks for a new Lab recipe. `column` is not used.
     */
    void inventoryDoubleClicked(int row, int column);

    // ---------------------------------------------------------------------
    // Liquid jar and pop-up jar simulation (RecipesTabJar.cpp)

    /** Shows the jar for a pop-up or wafter; the display refresh sets it up. */
    void openLiquidJarDialog();
    /** Stops the simulation and closes the jar unless the current recipe is a pop-up or wafter. */
    void closeLiquidJarDialogIfUnsupported();
    /** Shows the liquid contribution of the current recipe; nothing without liquid lines. */
    void openLiquidContributionDialog();

    // Showcase visibility and layout
    /** Follows a change of `showPrebuiltRecipes`: adds the showcase families when it was switched on. */
    void refreshPrebuiltRecipesVisibility();
    /** The picked family changed: loads it, its active version, with the analysis deferred. */
    void recipeSelectionChanged();
    /** The user moved the list: picks the row's family and loads it. */
    void onRecipeListSelectionChanged();
    /** The version selector changed: shows that version. */
    void versionSelectionChanged(int versionIndex);
    /** Shows "View Liquid Jar" for pop-ups and wafters only. */
    void updateLiquidJarAvailability();
    /** The current recipe is a pop-up or a wafter (false without one). */
    bool currentRecipeIsHookbait() const;
    /** Stamps the current version with the current inventory (the accept button). */
    void acceptInventoryChanges();
    /** Asks, then requests the Lab recipe's missing ingredients for the inventory (Lab only). */
    void addMissingLabIngredientsToInventory();
    /**
     * Fills the picker with the ingredients of the current workspace that pass
     * the filter bar and match `query`, best match first (source order without a
     * query). Unchanged inputs leave the table as it is.
     */
    void filterInventory(const QString &query);
    /** Keeps the filter bar's state for the current workspace. */
    void savePickerFilterStateForCurrentMode();
    /** Puts the current workspace's kept state into the filter bar; the caller searches. */
    void restorePickerFilterStateForCurrentMode();
    /** Shows the picker's empty-result text while the table has no rows. */
    void updatePickerEmptyState();

    // Layout of the information card, the diagnostics strip and the amount row (RecipesTabLayout.cpp)
    void syncRecipeInfoColumnLayout();
    void syncRecipeInformationRowHeights();
    void updateRecipeInfoDiagnosticsOrientation();
    void syncAmountModeHostLayout();

signals:
    /** "My Recipes" changed (after the session was told). */
    void recipesChanged();
    /** The "Recipe Lab" changed (after the session was told). */
    void labRecipesChanged();
    /** The user confirmed adding these ingredient ids (else names) to the inventory with quantity 0. */
    void addLabIngredientsToInventoryRequested(const QStringList &ingredientIds);
    /** Compare two versions of `recipeName`, by version number, left and right. */
    void compareRecipeVersionsRequested(const QString &recipeName, int leftVersionNumber, int rightVersionNumber);
    /** Ingredient ids that were added to a recipe or given an amount, and why. */
    void recipeIngredientsCommitted(const QStringList &ingredientIds, RecipesTab::IngredientUsageSource source);
    /** The editor table was switched to percent (true) or grams; sent on every click of the switch. */
    void amountDisplayModeChanged(bool percentMode);

signals:
    /** Show the character of a recipe version in the insights tab. */
    void viewRecipeCharacterDetailsRequested(const QString &recipeId, const QString &recipeVersionId,
                                             bool focusCharacterChange = false);

public slots:
    // ---------------------------------------------------------------------
    // Side widgets: egg source, hook-bait cards, goal line, notes (RecipesTabSideWidgets.cpp)

    /**
     * Evaluates the egg source of the current version for the egg widget; an
     * editable version also takes the evaluated mode (unless chosen explicitly)
     * and the review flag.
     */
    void refreshEggSourceUi();
    /** Hook-bait cards from the cached analysis of the current revision; cleared without one. */
    void refreshHookbaitSetupUi();
    /** The performance card for a pop-up or wafter snapshot, with its reference target; cleared otherwise. */
    void refreshHookbaitPerformanceUi(const HookbaitSetupSnapshot &snapshot);
    /** The goal profile line and its tool tip; hidden without a current version. */
    void refreshGoalProfileUi();
    /** The notes of the current version; a read-only version opens them read-only. */
    void openNotesEditor();
    /** Asks the insights tab to show the current version's character. */
    void emitRecipeCharacterDetailsRequest(bool focusCharacterChange);
    /**
     * Opens every finding of the current recipe with the quick diagnostics
     * report, after bringing them up to date. Nothing while the view button is
     * disabled, while the view is already open, or when there is nothing to show.
     */
    void openDetailedDiagnostics();

    // ---------------------------------------------------------------------
    // Recipe character card (RecipesTabCharacter.cpp)

    /**
     * Describes the current recipe's character on `recipeCharacterCard`, with the
     * change from the family's version numbered just below the shown one. A
     * refresh overtaken by a newer revision leaves the card as it is.
     */
    void refreshRecipeCharacterUi();
    /** The shown recipe's character with its lanes and evidence, for the details window. */
    RecipeCharacterDescription recipeCharacterDetails();
    /** The shown recipe's character; empty when an edit overtook it. */
    std::optional<RecipeCharacterDescription> describeRecipeCharacter(bool includeDetails);

public:
    /**
     * Catalog or inventory data changed: empties the profile cache and describes
     * the recipe again. Nothing while start-up fills the stores.
     */
    void notifyCharacterDataChanged();
    /** The profile cache shared with the other recipe views (not owned); null goes back to the tab's own. */
    void setSharedCharacterCache(RecipeCharacterCache *cache);

private:
    /** The shown recipe's character, its profile cache and the catalog names it is told with. */
    std::unique_ptr<RecipeCharacterSource> characterSource;
    std::unique_ptr<RecipeInventoryLink> m_inventoryLink;

public:
    /**
     * Where a change of the insights list's recipe `recipeIndex` goes: its
     * family and active version. Only My Recipes recipes take changes from the
     * insights view; `valid` is false for others and for an index out of range.
     */
    struct InsightsApplyTarget
    {
        bool valid = false;
        QString recipeName;
        int versionNumber = 0;
        /** A locked version is never changed: the change needs a new version. */
        bool locked = false;
        /** The number a new version would get. */
        int nextVersionNumber = 0;
    };
    InsightsApplyTarget insightsApplyTarget(int recipeIndex);
    /** The index in the insights list of the recipe shown here (My Recipes or the Lab); -1 for none. */
    int insightsIndexOfCurrentRecipe();

public slots:
    // ---------------------------------------------------------------------
    // Applied results and the improvement undo (RecipesTabApply.cpp)

    /** The optimized recipe's lines, eggs and extra water into the current version (not a read-only one). */
    void applyOptimizedRecipe(const Recipe &optimized);
    /**
     * The optimized recipe's lines, eggs and extra water into the My Recipes
     * recipe at `recipeIndex` of the insights list: into its active version,
     * or, when `asNewVersion` is set or that version is locked, into a new
     * active version cloned from it ("Created from version %1"). Returns the
     * number of the version that took the change, 0 when nothing was applied.
     */
    int applyOptimizedRecipeAtIndex(int recipeIndex, const Recipe &optimized, bool asNewVersion = false);
    /** Stores the selection in the recipe at `recipeIndex` of the insights list unless it is locked. */
    void applyReferenceProfileSelectionAtIndex(int recipeIndex, const ReferenceProfileSelection &selection);
    /** Stores the canonical goal id in the recipe at `recipeIndex` unless it is locked or unchanged. */
    void applyGoalProfileIdAtIndex(int recipeIndex, const QString &goalProfileId);
    /** Applies the suggestion to the active version and keeps one undo record. */
    void applyImprovementSuggestion(const RecipeImprovementItem &suggestion);
    /**
     * Shows the exchange a suggestion would make and applies it when the user
     * confirms. Nothing while a historical version is shown or the active
     * version is locked; a suggestion that no longer fits the recipe is
     * explained in a message instead.
     */
    void previewImprovementSuggestion(const RecipeImprovementItem &suggestion);
    /** The optimizer backend is off: says so in a toast. */
    void runRecipeOptimizer();
    /** Drops the undo record and hides the banner; `reason` is for the log only. */
    void clearGuidedImprovementState(const QString &reason);
    /** Keeps the banner while the recipe is exactly the improved one; otherwise drops the record. */
    void updateGuidedImprovementBar();
    /** The change is kept: the record goes, the recipe stays. */
    void keepGuidedImprovement();
    /** Puts the recipe from before the improvement back when that is still possible. */
    void undoGuidedImprovement();

public:
    // ---------------------------------------------------------------------
    // Widget connections and their handlers (RecipesTabWiring.cpp)

    /** Whether the current family's active version is locked; false without a family or an active version. */
    bool isActiveVersionLocked() const;

private:
    /** Connects the tab's own buttons, lists and panels to their handlers; called once by the constructor. */
    void connectWidgets();
    /** The Lab selector chose entry `index`: selects the list row it carries and loads it once. */
    void onLabRecipeSelected(int index);
    /** Back from an inspected version to the family's active one. */
    void onBackToCurrentClicked();
    /** Grams or percent was clicked: rebuilds the table and announces the mode, also when it did not change. */
    void onAmountModeClicked(QAbstractButton *button);
    /** The advisor's full advice for the current recipe, read-only; nothing without advice items. */
    void onImproveClicked();
    /** Why a suggestion was made; nothing before an analysis is cached or without a current recipe. */
    void onSuggestionWhyRequested(const RecipeSuggestedImprovementPresentation &presentation);

private:
    /**
     * The version that the insights list's `recipeIndex` names (My Recipes
     * first, then the Lab; active versions of listed families); null when out
     * of range. `workspace` tells which list holds it.
     */
    const RecipeVersion *versionForInsightsIndex(int recipeIndex, RecipeVersionAddress *address) const;
    const RecipeFamily *familyForInsightsIndex(int recipeIndex, RecipeWorkspace *workspace, int *familyIndex = nullptr) const;
    /** The version's workspace signal, then the current workspace's (as the insights slots announce). */
    void announceInsightsChange(RecipeWorkspace workspace);
    void connectGuidedImprovementBar();

public slots:
    // Recipe table context actions (RecipesTabContextActions.cpp)

    /**
     * Runs the controlled ingredient impact dialog on the current recipe with
     * `preselectIngredientId`, or the current line's ingredient when that is
     * empty. An applied result changes only an editable active version.
     */
    void openControlledIngredientImpact(ControlledImpactMode mode = ControlledImpactMode::Remove,
                                        const QString &preselectIngredientId = QString());
    /** Shows the knowledge of the current table line's ingredient, or clears the panel. */
    void refreshRecipeIngredientKnowledgePanel();
    /**
     * Writes an impact result into the current version: its lines, eggs and
     * extra water; the table, the display and the inventory calculation state
     * follow. Refused with the read-only message (false) for a locked or
     * historical version, and when there is no version.
     */
    bool applyControlledImpactResult(const Recipe &applied);

public slots:
    // ---------------------------------------------------------------------
    // Amount, hydration and egg edits (RecipesTabEdits.cpp)
    //
    // Every edit of the working version is refused silently while a historical
    // version is inspected or the active version is locked (the egg edits also
    // while the editor loads). An accepted edit bumps the revision, clears the
    // analysis cache, refreshes the batch totals at once, schedules the
    // analysis 150 ms after the last edit and announces the workspace change.

    /**
     * The Amount cell (column 1) of table row `row` was edited. Grams mode
     * takes the shown batch amount (g/kg × batch factor) and stores it per
     * kilogram; percent mode takes a Base Mix line's percent of 1000 g (capped
     * so the Base Mix stays at 100 %, with a warning toast) or a liquid's
     * percent of the Base Mix. Unreadable text redraws the table from the
     * stored amounts; other columns are ignored.
     */
    void recipeCellEdited(int row, int column);
    /** The egg widget's eggs per kilogram; an egg source not chosen explicitly is inferred again. */
    void eggSettingsChanged();
    /**
     * Stores `mode` as the version's egg source. An explicit choice is stored
     * as such, flagged for review when it does not fit the recipe, and an egg
     * mode counts the egg system apart from the Base Mix.
     */
    void applyEggSourceMode(EggSourceMode mode, bool explicitSelection);
    /** The user chose `mode` in the egg widget; an explicit choice. */
    void onEggSourceModeSelected(EggSourceMode mode);
    /** The user took the egg widget's suggestion to change to `mode`; an explicit choice. */
    void onEggSourceChangeMode(EggSourceMode mode);
    /** The extra water in ml per kilogram; non-finite or negative values are ignored. */
    void onEggSourceExtraWaterEdited(double ml);
    /** Raises the extra water to the whole egg powder's recommended water; nothing when none is missing. */
    void onEggSourceApplyRemainingWater();
    /** Confirms fresh eggs and egg powder together as the explicit egg source. */
    void onEggSourceConfirmMixed();
    /** Sets the fresh eggs to 0 per kilogram, leaving the egg source as stored. */
    void onEggSourceSetEggsToZero();
    /** Searches the picker for "egg" and gives it the keyboard focus; changes no version. */
    void onEggSourceFocusIngredients();
    /** The hydration slider moved to `value` percent: its label follows and the extra water is set for it. */
    void hydrationSliderChanged(int value);
    /** Glides the hydration slider to `targetPercent` (whole percent) in 180 ms; nothing while it is disabled. */
    void hydrationPresetClicked(double targetPercent);
    /** Removes the editor table's current line from the version. */
    void removeSelectedIngredient();

public:
    /**
     * Sets the version's extra water so that the dough's working liquid is
     * `targetPercent` of the dry mass; never below 0 ml/kg. Nothing without a
     * recipe with dry mass, or while the version is read-only.
     */
    void applyTargetHydration(double targetPercent);
    /**
     * The batch scaling preview: `kilograms` of dough against the base batch.
     * The table and the batch totals show the scaled amounts; the recipe and
     * its revision stay as they are.
     */
    void setBatchWeight(double kilograms);

private:
    /** Connects the table, egg widget, batch, hydration and removal controls to the edits above. */
    void connectEditControls();
    /**
     * Shows why the workbench refused an edit (a warning toast); a refusal
     * with no message, or none at all, shows nothing. Returns `status.ok`.
     */
    bool editAccepted(const OperationStatus &status);
    /**
     * Cache clear, immediate batch refresh (`immediateReason`) and
     * the scheduled analysis (`reason`). `afterCacheClear` runs between the
     * cache clear and the immediate refresh.
     */
    void runEditRefreshRoad(const QString &reason, const QString &immediateReason,
                            const std::function<void()> &afterCacheClear = {});

public:
    // ---------------------------------------------------------------------
    // Workspace layout, responsive panels and sidebar scrolling (RecipesTabWorkspaceLayout.cpp)

    /**
     * Writes the layout now (the window is closing): stops a pending save,
     * captures the splitter into the active profile and saves. Returns the
     * write's result; true when nothing had changed.
     */
    bool flushWorkspaceLayout();
    /** 1280 × 720 px. */
    QSize sizeHint() const override;
    /** 900 × 520 px: the editor alone still fits. */
    QSize minimumSizeHint() const override;

signals:
    /** The workspace controller moved to another width class. */
    void workspaceModeChanged(RecipesWorkspaceMode mode);
    /** The tab showed (true) or hid (false) the analysis panel. */
    void analysisPanelVisibilityChanged(bool visible);
    /** The tab showed (true) or hid (false) the navigation panel. */
    void navigationPanelVisibilityChanged(bool visible);

public slots:
    /** Scrolls the left sidebar so `target` (inside it) is in view with 12 px to spare. */
    void ensureLeftSidebarWidgetVerticallyVisible(QWidget *target);

private slots:
    /** Scrolls the recipe information card and the analysis body to their tops. */
    void resetRecipeCardScrollPositions();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    /** Reacts to resizes, wheel and focus events of the watched panels; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    /** The display refreshes' counts, last trace, trace lines and audit records. */
    RecipesRefreshRecorder refreshRecord;
    /** Keeps `trace` (of the refresh of the shown recipe) as it ended. */
    void finishRefreshTrace(RecipesRefreshTrace &trace, const QElapsedTimer &clock, RecipesRefreshRecorder::End end);

    /** The audit's selection scenarios over the recipe list (a child of the tab, made with the list). */
    RecipesSelectionDiagnostics *selectionDiagnostics = nullptr;

    // ---------------------------------------------------------------------
    // Display refresh helpers (RecipesTabPipeline.cpp, RecipesTabAdviceJobs.cpp)

    /** The analysis stage through the cache levels; returns the insight used. */
    RecipeRefreshContext refreshContext() const;
    void showEmptyRecipeDisplay();
    void runBatchStage(const Recipe &recipe, double dry, double nonDry, double eggLiquid);
    void showScoreAndConfidence(const RecipeDisplayState &state);
    void showImprovementAdvice(const RecipeDisplayState &state);
    void showRecipeWarningsStatus();
    /** The workbench's state, which the panes draw. */
    const RecipeDisplayState &shownState() const;
    /** The analysis of the current revision; null while an edit, a load or a catalog change made it stale. */
    const RecipeCompositionInsight *currentAnalysis() const;
    /** Shows a state the workbench merged a background advice result into. */
    void showMergedAdvice(const RecipeDisplayState &state);
    void setImproveAvailabilityAfterJob();

    // ---------------------------------------------------------------------
    // Texts, tool tips, icons and help (RecipesTabTexts.cpp)

    /** The texts that depend on the workspace or are refilled on a language change. */
    void retranslateTabTexts();
    /** Opens "About Recipes" beside the info button. */
    void showRecipesHelpPanel();
    /** The help panel that is open, if any (it deletes itself on closing). */
    QPointer<InfoPanel> recipesHelpPanel;

    // ---------------------------------------------------------------------
    // Workspace layout, responsive panels and sidebar scrolling (RecipesTabWorkspaceLayout.cpp)

    /**
     * The workspace split over the panels and its signals; the layout action,
     * sidebar scroll bar and width class forward; the event filters; then the
     * stored layout is loaded and the deferred first sizing is posted.
     */
    void connectLayoutControls();
    /** Asks, then resets the active profile (`RecipesWorkspaceSplit::reset`) and shows the "Layout Reset" toast. */
    void confirmResetLayout();
    /** The first sizing after construction, once the event loop runs. */
    void runDeferredLayoutStart();

    /** The three-panel split, its layout profiles and their save (a child of the tab). */
    RecipesWorkspaceSplit *workspaceSplit = nullptr;
    bool firstShowDone = false;
    /** Keeps the analysis body at its top until the user scrolls it (a child of the tab). */
    RecipeAnalysisBodyScroll *analysisScroll = nullptr;

    // ---------------------------------------------------------------------
    // Recipe table context actions (RecipesTabContextActions.cpp)

    /** The editor table's line menu (a child of the table). */
    RecipeTableContextMenu *tableContextMenu = nullptr;

    // ---------------------------------------------------------------------
    // State helpers (RecipesTabState.cpp)

    /** The session's list of `workspace`; an always-empty list without a session. */
    const QList<RecipeFamily> &familiesOf(RecipeWorkspace workspace) const;
    /** The list of the current workspace. */
    const QList<RecipeFamily> &currentFamilies() const { return familiesOf(currentWorkspace()); }
    /** The list row of family `familyIndex` of the current workspace; -1 when it has none. */
    int rowForFamilyIndex(int familyIndex) const;
    /** The family picked in the workbench's selection; null when none. */
    const RecipeFamily *currentFamily() const;
    /** Whether the family takes part in the row count of `workspace`. */
    bool familyListed(const RecipeFamily &family, RecipeWorkspace workspace) const;
    int familyIndexForRowIn(RecipeWorkspace workspace, int row) const;
    /** Fills `recipe` from the current version; false when there is none. */
    bool fillCurrentRecipe(Recipe &recipe, const char *callerTag) const;
    /** Tells the session and the tab's listeners that "My Recipes" / the Lab changed. */
    void announceRecipesChanged();
    void announceLabRecipesChanged();

    // The guided builder's host: thin calls into the session (RecipesTabGuided.cpp).
    GuidedCatalog guidedCatalog() const override;
    quint64 guidedCatalogRevision() const override;
    QSet<QString> guidedInStockIds() const override;
    double guidedEggLiquidMl() const override;
    bool createGuidedLabRecipe(const GuidedCreationRequest &request) override;
    bool createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose) override;
    /** Appends `family` to the Recipe Lab, selects and loads it, and announces the change. */
    void adoptNewLabFamily(RecipeFamily family);

    // ---------------------------------------------------------------------
    // Family life cycle helpers (RecipesTabVersions.cpp, RecipesTabSnapshots.cpp, RecipesTabCreation.cpp)

    /** Removes family `familyIndex` of the current workspace and shows what is left; announces nothing. */
    void removeRecipeFamilyAt(int familyIndex);
    /** The changed signal (and session notice) of the shown workspace. */
    void announceCurrentWorkspaceChanged();
    /** Picks the active version of `family` (by its index) in the workbench's selection. */
    void selectActiveVersionOf(const RecipeFamily &family);
    /** Normalises the current family's active flag (with `ensureIds`, its ids too), stored quietly. */
    void repairCurrentFamily(bool ensureIds);
    /** List, editor (deferAnalysis as given), display: the common tail after a family changed. */
    void refreshAfterFamilyChange(std::optional<int> preferredRow, bool deferAnalysis);
    /**
     * The road of restore and create: an editable copy of version `sourceIndex`
     * noted `note` becomes active and shown, the advice of the version shown
     * before is dropped (`reason`), the toast shows `toastFormat` with the new
     * number. The new index, -1 without a family or source.
     */
    int carryVersionOn(int sourceIndex, const QString &note, const QString &reason, const QString &toastFormat);
    /** Lock, delete, history, new, rename and save-as buttons to their operations (unique connections). */
    void connectLifecycleButtons();

    // ---------------------------------------------------------------------
    // Widget tree (RecipesTabWidgets.cpp)

    void buildWorkspaceSplitter();
    void retranslateWidgetTree();

    // ---------------------------------------------------------------------
    // Analysis panel (RecipesTabAnalysisPanel.cpp)

    void buildAnalysisPanel();
    /** Updates the diagnostics strip: the view button's availability, the summary, and the diagnosis panel. */
    void syncDiagnosticsSummary(bool available, const QString &reason);
    void retranslateAnalysisPanel();

    // ---------------------------------------------------------------------
    // Loading, table, workspaces and status helpers

    /** A full display refresh for `reason` (the loading code's deferred selection). */
    void runRecipeDisplayRefresh(const QString &reason);
    /** The amount cell text of `line` in the current amount mode; `baseMix` is the Base Mix mass. */
    QString amountText(const RecipeLine &line, double baseMix) const;
    /** Whether `recipe`'s lines differ from the inventory; `reason` describes it, `hasMissing` tells of unresolved lines. */
    bool inventoryChangesOf(const Recipe &recipe, QString *reason, bool *hasMissing) const;

    // Layout (RecipesTabLayout.cpp)

    /** Hands the widgets that re-lay themselves to `recipeInfoLayout`. */
    void installRecipeInfoLayout();

    // ---------------------------------------------------------------------
    // Inventory linkage helpers (RecipesTabInventory.cpp)

    /** The inventory rows and the catalog the editor reads: the workbench's, their one home. */
    const QList<InventoryIngredientRow> &inventoryIngredients() const;
    const QList<Ingredient> *catalogIngredients() const;
    /** The question text listing `ids` (the first ten, then how many more). */
    static QString missingLabIngredientsMessage(const QStringList &ids);

    // Production sheets (RecipesTabProductionSheet.cpp)

    /** The batch size the sheets are written for: the spin box's value (typed text first), else the workbench's batch weight. */
    double productionSheetTargetBatchKg() const;
    /** Target ÷ base batch weight; 1 when the base is not positive. */
    double productionSheetScaleFactor() const;
    /** The display state the sheets print: pending edits refreshed first, else the kept state. */
    RecipeDisplayState productionSheetDisplayState() const;
    /** The version and batch facts of a sheet of `version`, with the tab's refresh context. */
    RecipeProductionSheetRequest productionSheetRequest(const RecipeVersion &version) const;

    // ---------------------------------------------------------------------
    // State members

    AppSession *m_session = nullptr;
    bool showPrebuiltRecipesApplied = true;
    bool startupHydrationInProgress = false;
    bool postStartupRefreshRunning = false;
    bool percentMode = false;
    /** The revision the analysis panes were last drawn for. */
    quint64 displayedRevision = 0;
    /** The liquid jar and its pop-up soak; a child of the tab made before any of its dialogs. */
    RecipeLiquidJar *liquidJar = nullptr;
    /** Created on first use and kept for the tab's life. */
    LiquidContributionDialog *liquidContributionDialog = nullptr;
    /** The knowledge view of the current recipe that the knowledge panel reads (a child of the tab). */
    RecipeKnowledgeContext *knowledgeContext = nullptr;
    /** Set while the detailed diagnostics view is open: a second request is ignored. */
    bool detailedDiagnosticsOpen = false;

    // The workbench computes and keeps the display state (analysis, warnings,
    // advice, quick report), the selection of both workspaces, the loading
    // flag and the batch weight; the widgets draw them and keep no copy.
    RecipeWorkbench *m_workbench = nullptr;
    /** The kept objects `currentRecipe` returns (one per overload). */
    mutable Recipe currentRecipeKept;
    mutable Recipe currentRecipeKeptConst;

    /** The picker's search, its caches and each workspace's filters (a child of the tab). */
    RecipeIngredientPicker *ingredientPicker = nullptr;

    // ---------------------------------------------------------------------
    /** The workspace switch, panel toggles, layout menu, Lab notice and info button (in the tab's layout). */
    RecipesHeaderRow *headerRow = nullptr;

    /** The left pane: recipe actions, list, versions, Lab selector and side widgets (a child of the splitter). */
    RecipesNavigationPanel *navigation = nullptr;

    /** The middle pane: the picker, the ingredients and the score block (a child of the splitter). */
    RecipesEditorPanel *editor = nullptr;

    // Widgets: workspace splitter and its responsive state
    QSplitter *workspaceSplitter = nullptr;
    RecipesWorkspaceController *workspaceController = nullptr;
    /** The responsive arrangement of the information card, the strip and the amount row. */
    RecipeInformationLayout recipeInfoLayout;

    /** The right pane: the title row over the analysis cards (a child of the splitter). */
    RecipesAnalysisPane *analysisPane = nullptr;
};

/**
 * Tells the user, with a warning toast over `widget`'s main window, that `count`
 * loaded recipe ingredients matched no catalog ingredient. Nothing for a count of
 * 0 or less, or when `widget` is not inside a main window.
 */
void notifyUnmatchedRecipeIngredients(QWidget *widget, int count);
