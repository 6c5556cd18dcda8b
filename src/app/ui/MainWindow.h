#pragma once

#include "workbench/settings/SettingsWorkbench.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/WelcomeSettings.h"

#include <QList>
#include <QPointer>
#include <QMainWindow>
#include <QSet>

#include <memory>

class AppSession;
struct Recipe;
class BatchesTab;
class BatchesWorkbench;
class CompareWorkbench;
class ProductionWorkbench;
class OverviewTab;
class ProductionLogTab;
class SessionBatchInventory;
struct BatchCommitRequest;
struct OperationStatus;
struct ProductionActionResult;
struct ProductionProcessObservations;
class BackupRestoreService;
class WorkProgress;
class CatalogInventoryLink;
class AboutTab;
class CatalogTab;
class DataHealthChecker;
class DataSafetyServices;
class DiagnosticLog;
class FadePictures;
class IdleHeapRelease;
class QTimer;
template<typename T>
class QFutureWatcher;
class InventoryTab;
class PriceIntelligenceDashboardTab;
class InsightsTab;
class InsightsWorkbench;
struct BatchLabelRequest;
class MainWindowGeometryTrace;
class MainWindowPrompts;
class QImage;
class QLabel;
class QPropertyAnimation;
class QTabWidget;
class RecipeCharacterCache;
class RecipeCompareTab;
class RecipesTab;
class RecipeSnapshots;
class RecipeWorkbench;
class SettingsTab;
class SplashScreen;
struct RestoreResult;
struct SupplierPriceServiceTestHooks;

/**
 * The application's only main window: ten tabs in a fixed order over the data
 * of an `AppSession`, of which it keeps no copy. It pushes recipe changes to
 * the tabs that work on copies 200 ms after the last edit, keeps its window
 * state between runs, carries out the settings tab's data-safety requests and
 * saves everything when it closes. Pages the first window does not show are
 * built when first shown (or asked for).
 */
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /** The main tabs; the indices are fixed, later areas fill their slot. */
    enum Tab {
        CatalogTab = 0,
        InventoryTab = 1,
        RecipesTab = 2,
        InsightsTab = 3,
        CompareTab = 4,
        BatchesTab = 5,
        ProductionLogTab = 6,
        OverviewTab = 7,
        SettingsTabIndex = 8,
        AboutTab = 9,
        TabCount = 10,
    };

    /**
     * Builds the window hidden over `session` (not owned; it must outlive the
     * window), whose data start-up has loaded. `splash` (may be null) is used
     * only during construction, as the parent of boxes opened meanwhile.
     */
    MainWindow(AppSession *session, QWidget *parent, SplashScreen *splash);
    ~MainWindow() override;

    /** The session whose data the window shows. */
    AppSession *session() const { return m_session; }
    QTabWidget *tabs() const { return m_tabs; }
    ::RecipesTab *recipesTab() const { return m_recipesTab; }
    // The pages below are built when first shown; asking for one builds it.
    ::InventoryTab *inventoryTab();
    ::PriceIntelligenceDashboardTab *priceDashboard();
    ::CatalogTab *catalogTab();
    ::AboutTab *aboutTab();
    ::BatchesTab *batchesTab();
    ::ProductionLogTab *productionLogTab();
    ::OverviewTab *overviewTab();
    SettingsTab *settingsTab();

    /**
     * Commits a confirmed batch plan through the batch commit service: the
     * planned entry, the settings and the session's inventory, history and
     * log; shows what the road reports.
     */
    void handleBatchCommit(const BatchCommitRequest &request);
    /**
     * Carries the produced version (`versionIndex` of "My Recipes" family `familyIndex`) on as the
     * family's new current version through the recipe workbench, writes it as the confirmed
     * `action` and opens the recipes tab on it.
     */
    void createVersionFromProduced(int familyIndex, int versionIndex, const QString &action);
    /** Reverses a committed batch's deduction and removes it from the history. */
    void deleteCommittedBatch(const QString &batchId);
    /** Stores a run's observations through the production service, moving lot stock first. */
    /** The plain-text label of a committed batch in a modal dialog. */
    void showBatchLabel(const QString &batchId);
    /** The graphic label of a committed batch, saved in the managed labels folder. */
    void exportBatchLabelPdf(const QString &batchId);
    void exportBatchLabelPng(const QString &batchId);
    void saveProductionObservations(const QString &batchId, const ProductionProcessObservations &observations,
                                    bool hasObservations);
    ::InsightsTab *insightsTab();

    /**
     * Puts `link` (not owned, may be null) in the inventory page's place as the
     * inventory that stocks ingredients on request; with null, requests to stock
     * ingredients add nothing.
     */
    void setInventoryLink(CatalogInventoryLink *link);

    /**
     * Stocks the ingredients that an optimized or advised recipe needs: entries
     * are ids, names or display names; unknown ones are skipped (and logged).
     * The rows are highlighted in the inventory; the current tab stays.
     */
    void onAddMissingIngredients(const QStringList &missingIngredientKeysOrNames);
    /**
     * A recipe change from the insights view for its list's `recipeIndex`: asks
     * first (in place or as a new version; a locked version only as a new one),
     * applies through the recipes tab and says which version took it.
     */
    void applyInsightsRecipe(int recipeIndex, const Recipe &recipe);
    /**
     * Stocks the missing ingredients of a Recipe Lab recipe (ids or keys) with
     * quantity 0, says how many were added and highlights them in place.
     */
    void onAddLabIngredientsToInventory(const QStringList &ingredientKeysOrIds);
    /**
     * Puts the catalog ingredient `ingredientId` in stock with `quantity` in its
     * unit, as the recipes tab's empty search asked, and says so in a toast (or
     * why not in a warning); the current tab stays.
     */
    void stockIngredientFromRecipes(const QString &ingredientId, double quantity);
    /**
     * Shows the full character of the recipe the recipes tab shows, in a details
     * window over the main window (one at a time, refilled on each request); with
     * `focusCharacterChange` the focus goes to the version change.
     */
    void showRecipeCharacterDetails(const QString &recipeId, const QString &recipeVersionId,
                                    bool focusCharacterChange);
    /** A double-clicked catalog row: stocks it, or says it already is. */
    void addCatalogIngredientToInventory(int catalogIndex);
    /**
     * Replaces the catalog by the built-in one, keeping the user's own rows when
     * `keepCustom`; tells the user when it fails. True when restored and saved.
     */
    bool restoreDefaultIngredientCatalog(bool keepCustom);
    /** Brings the window's own views up to an edit of catalog row `index` with `IngredientEditDiff` flags. */
    void applyIngredientEditRefresh(quint32 changeFlags, int index);

    /** Takes the user where a welcome action (`WelcomeAction`) leads; other numbers do nothing. */
    void handleWelcomeAction(int action);
    /**
     * Opens the welcome dialog at start-up unless the stored switch turns it
     * off (a non-zero "QVN_SHOW_WELCOME" opens it all the same).
     */
    void maybeShowWelcomeDialog();
    /** Opens the welcome dialog with the checklist counts, then carries out its action. */
    void showWelcomeDialog();
    /** `showWelcomeDialog` now, or once the session notices on screen were answered: notices come first. */
    void showWelcomeAfterNotices();
    /** The quick-start guide; each step opens its area behind the open guide. */
    void showQuickStartDialog();
    /** Opens the support e-mail address; warns when the shell refuses. */
    void openSupportEmail();
    /** Opens the product website; warns when the shell refuses. */
    void openProductWebsite();
    /** Where the welcome dialog keeps its choices (tests give a scope of their own). */
    void setWelcomeStore(const WelcomeStore &store) { m_welcomeStore = store; }
    /** The welcome store with the session's writer when the store has none of its own. */
    WelcomeStore welcomeStore() const;
    /** Takes the user where a quick-start step key leads; keys compare exactly, unknown ones do nothing. */
    void openQuickStartStep(const QString &key);

    /** The geometry recorder; exists only when "QVN_GEOMETRY_TRACE" was set at construction. */
    MainWindowGeometryTrace *geometryTrace() const { return m_geometryTrace; }

    /** Tab switches fade only once the event loop has run after construction. */
    bool tabTransitionsEnabled() const { return m_tabTransitionsEnabled; }
    /** Raised by every switch that schedules a fade; an older fade's pending steps then do nothing. */
    int tabTransitionGeneration() const { return m_tabTransitionGeneration; }
    /** Tab `index` shows its real page, not a stand-in: built at once, or the last step of a build across turns taken. */
    bool pageInPlace(int index) const { return index >= 0 && index < TabCount && !m_pendingPages[index]; }
    /** Stops the fade in progress and removes its overlay. */
    void stopTabTransition();
    /** Lays `snapshot` over `target` and fades it out in 180 ms. */
    void startTabFade(QWidget *target, const QImage &snapshot);
    /** The tab bar was clicked at `index`: snapshot the page being left before the switch. */
    void beginClickedTabTransition(int index);

    /**
     * The character profile cache that the recipes tab and the insights tab
     * share: the session's, emptied whenever its catalog or inventory changes.
     */
    RecipeCharacterCache &characterCache() const;

    /** Replaces the window's dialogs (tests script the answers). Takes ownership. */
    void setPrompts(std::unique_ptr<MainWindowPrompts> prompts);
    /** The archive and health work behind the data-safety card; not owned, may be null. */
    void setDataSafetyServices(DataSafetyServices *services);
    /** The log a support package carries; the update checks write their failures there. Not owned. */
    void setDiagnosticLog(DiagnosticLog *log);
    /**
     * Price checks of the price dialog and the dashboard run with `hooks`
     * (tests: a loopback server the address policy admits). Takes effect for
     * the inventory pages built afterwards; the program never calls it.
     */
    void setPriceCheckHooks(const SupplierPriceServiceTestHooks &hooks);

    /**
     * First show after the splash has faded: the saved window state (or
     * 1500 × 900 within the screen on a first start), then the recipes handed
     * to the other pages and the notices.
     */
    void finalShow();
    /**
     * Does behind the splash what the first show would otherwise do before the window
     * appears: the opening window state and, unless the window opens maximized, the
     * layout of the front page at the opening size (the window stays hidden). The recipes
     * page drew its first display, with its analysis, when the session's last load step
     * ended. Start-up calls it once the session is loaded and the window built; it runs
     * once, and not while start-up still fills the stores.
     */
    void prepareFirstShow();
    /** True once `prepareFirstShow` has laid the window out. */
    bool firstShowPrepared() const { return m_firstShowPrepared; }
    /**
     * Applies "ui_state.bin"; returns the saved maximized flag. A file that cannot be read
     * leaves the window as a first start opens it, and so does the returned flag.
     */
    bool restoreUiState();
    /** Hands "ui_state.bin" to the session's writer thread; a failed write is logged. */
    void saveUiState();
    /**
     * The window state is written shortly after a view it keeps changed (the batch plan, the
     * history's filter, Compare's pair), so a kill keeps it as a close does; not before the
     * opening state was applied, nor while closing or with the data sealed.
     */
    void scheduleViewStateSave();

    /**
     * At exit: has the session write the catalog, the ingredient preferences,
     * "recipes.json" and the batch history (each after a rolling copy, when
     * this run changed them) on its writer thread and waits for them. When any
     * data file is left unsaved (these or an earlier autosave), lists them all
     * and offers to save a copy in the export folder or a chosen one. Returns
     * whether every file is saved; false without writing once a restore sealed
     * the data.
     */
    bool saveAll();
    /** The banner over the tabs that stays while a save has failed; hidden otherwise. */
    QLabel *saveFailureBanner() const { return m_saveFailureBanner; }

    /** The catalog ingredients in stock, joined with their stock, in catalog order (the session's). */
    const QList<InventoryIngredientRow> &inventoryRows() const;
    /** Hands the session's inventory rows to the tabs and, once start-up is over, pushes the recipes downstream. */
    void rebuildInventoryRows();
    /**
     * Hands fresh recipe snapshots to the tabs that work on copies: what they are costed and
     * analysed with changed (settings, stock), or the window shows for the first time. A
     * change of the recipes themselves reaches them without it: Batches, Compare and
     * Insights follow the session's lists (`RecipeListsFollower`).
     */
    void updateBatchesRecipes();
    /** Downstream pushes so far in this run. */
    int downstreamPushCount() const { return m_downstreamPushCount; }

    /** Saves the settings the settings tab changed and brings the window up to date. */
    void onSettingsChanged();
    /** Applies the theme of the settings; a theme the user picked is saved too. */
    void applySettingsTheme();
    void onThemeChosen();
    /** Tells the user whether the settings were saved. */
    void reportSettingsSave(const OperationStatus &saved);
    /**
     * The pages that write theme colours into what they show (score words, bands) are
     * filled again for a new theme: the one on screen at once, each other one as it is next
     * shown, before it is painted. The recipes page does so by itself.
     */
    void fillPagesAgainForTheme();
    void fillPageAgainForTheme(int index);

    void onCreateBackupRequested();
    void onRestoreBackupRequested();
    void onExportSupportPackageRequested();
    /** Saves pending data, runs the data health checks and shows their report. */
    void checkDataHealth();
    void saveDataHealthReport(QWidget *parent, const DataHealthChecker &checker);
    /** The restore's success box; ends the program, restarting it when asked. */
    void offerRestartAfterRestore(QWidget *parent, const RestoreResult &result);
    /**
     * True once a restore has replaced the data files: nothing of this run is
     * written any more. Reads the persistence layer's seal, so a restore that
     * sealed it elsewhere counts too.
     */
    bool dataSealed() const;

    /** The one-time notice about the managed documents folder. */
    void showManagedFolderNoticeIfNeeded();
    /** Whether this start still owes the folder notice (the first start, or one that could not make the folder). */
    static bool managedFolderNoticePending();
    /** Arms the About page's quiet update check once a start, when the switch is on. */
    void scheduleStartupUpdateCheck();

    /** Assembles the effective catalog again through the session (notices included). */
    void loadIngredients();

    /**
     * The built-in classified catalog: "data/ingredient_catalog_CLASSIFIED.csv" or
     * "ingredient_catalog_CLASSIFIED.csv" beside the executable (absolute, cleaned),
     * else the compiled-in copy. Never empty.
     */
    static QString locateClassifiedCatalogCsv();
    /** The same lookup relative to `applicationDir`, for tests. */
    static QString locateClassifiedCatalogCsvIn(const QString &applicationDir);

signals:
    /** The UI-scale mode changed with the window's screen or size. */
    void uiScaleChanged();
    /** A tab fade started over `target`. */
    void tabFadeStarted(QWidget *target);
    /** The page of a tab switched to took its place turns after the switch, its build taken across them. */
    void pagePlacedAfterSwitch(QWidget *page);
    /** Fresh recipe snapshots went downstream (`updateBatchesRecipes`); `callIndex` counts the pushes of this run from 1. */
    void recipesPushedDownstream(int callIndex);

protected:
    /** Finishes pending work, saves everything and ends the program; never refused. */
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /** A tab's title and tooltip in the interface language, by tab index. */
    static QString tabTitle(int index);
    static QString tabToolTip(int index);
    /** The label inputs of the first batch whose id equals `batchId` exactly; false when there is none. */
    bool batchLabelRequestFor(const QString &batchId, BatchLabelRequest *request) const;
    void exportBatchLabel(const QString &batchId, bool pdf);
    void buildWindow();
    /**
     * Gives the window, once, the state it opens with: "ui_state.bin", or on a first start
     * 1500 × 900 centred and clamped to its screen's available area, maximized where that
     * area holds it whole. Returns whether it opens maximized.
     */
    bool applyOpeningState();
    /** A first start's normal geometry on the window's screen; returns whether it opens maximized. */
    bool applyFirstStartGeometry();
    /** Shows the hidden window off screen and hides it again, leaving it laid out. */
    void layOutOffScreen();
    void buildTabs();
    /** Builds the real page of tab `index` under `pageParent`. */
    QWidget *createPage(int index, QWidget *pageParent);
    /**
     * Puts the real page in place of tab `index`'s stand-in, wires it and hands
     * it the data the downstream pushes gave the other tabs; built pages stay.
     * A build begun across turns is finished at once.
     */
    void ensurePage(int index);
    /**
     * The tab switch's build of page `index`: the Batches and Production Log pages, whose
     * build is longer than a turn should be, across turns behind the picture of the page
     * left, the others at once.
     */
    void openPage(int index);
    /** One step of page `index`'s build: made, filled, then in place of its stand-in. */
    void advancePageBuild(int index);
    /** Takes the next step of the build across turns on a later turn, unless it was finished meanwhile. */
    void scheduleSlicedPageBuild();
    /**
     * Reads the functional-knowledge stores the insights refresh needs on a pool thread, once a
     * process: the page's refresh step waits for the read (`m_knowledgeRead`) instead of reading
     * them itself on this thread.
     */
    void readInsightsKnowledgeAhead();
    /** The recipes tab's requests that lead to pages built on first show. */
    void connectRecipesRequests();
    void connectSettingsTab();
    void connectCatalogTab();
    /** Creates the recipe workbench over the session and the recipes tab over it. */
    ::RecipesTab *createRecipesTab(QWidget *pageParent);
    /**
     * The recipe snapshots the batches, insights and compare tabs take, from the
     * session at the recipe editor's batch weight; call only once the recipes tab exists.
     */
    RecipeSnapshots recipeSnapshots() const;
    /** Creates "My Inventory" and "Price Intelligence" over the session. */
    QWidget *createInventoryTab(QWidget *pageParent);
    /** Builds the inventory area's price dashboard in its stand-in's place, once. */
    void ensurePriceDashboard();
    QWidget *createCatalogTab(QWidget *pageParent);
    /** The link `setInventoryLink` put in place, else the inventory page's, built on first use. */
    CatalogInventoryLink *inventoryLink();
    /**
     * The quiet price check of the linked ingredients, once a start, when the
     * setting asks for it; the inventory area is built for it only when an
     * inventory ingredient has a supplier link to check.
     */
    void startStartupPriceRefresh();
    /**
     * After a backup restore the restore flag file is present: records the
     * restore once in the inventory ledger, writes the lot file and removes
     * the flag once that write landed.
     */
    void recordPendingInventoryRestore();
    // MainWindowProduction.cpp
    QWidget *createBatchesTab(QWidget *pageParent);
    QWidget *createProductionLogTab(QWidget *pageParent);
    QWidget *createOverviewTab(QWidget *pageParent);
    void connectBatchesTab();
    void connectProductionLogTab();
    /** The batches tab's workbench, built on first use. */
    BatchesWorkbench *batchesWorkbench();
    /** The production log's and the overview's workbench, built on first use. */
    ProductionWorkbench *productionWorkbench();
    void showProductionResult(const ProductionActionResult &result);
    /** Creates the compare tab and connects it to the downstream push (MainWindowCompare.cpp). */
    QWidget *createCompareTab(QWidget *pageParent);
    void retintCompareTab(const QColor &colour);
    /** Hands the compare workbench the recipes tab's versions (it reads the rest from the session). */
    void pushRecipesToCompareTab();
    /** Creates the insights tab, held back until start-up ends, and wires it to the recipes tab (MainWindowInsights.cpp). */
    ::InsightsTab *createInsightsTab(QWidget *pageParent);
    /** Hands the insights tab the analysis inputs and the recipes of both workspaces. */
    void pushRecipesToInsights();
    void setupTabTransition();
    /** Ctrl+N: the recipes tab's New Recipe, where that tab shows the button. */
    void startNewRecipeFromKeyboard();
    void onCurrentTabChanged(int index);
    /** Selects on the insights page the recipe the Recipes tab shows, once the page has its recipes. */
    void openInsightsOnWorkedRecipe();
    /** Fades `snapshot` off tab `index` on the next turn, unless a newer switch came first. */
    void scheduleTabFade(int index, int generation, const QImage &snapshot);
    void setupGeometryTrace();
    void retranslateUi();
    /** Writes everything through the data-safety service before archive work; reports what was not written. */
    /** Hands every save to the writer thread; a file that could not be written is reported when known. */
    void flushData();
    void reportNotWritten(const QString &message);
    /**
     * Opens the progress of a backup, restore, support package or health run and
     * marks the window busy with it (a second request is ignored meanwhile).
     */
    std::shared_ptr<WorkProgress> beginDataSafetyJob(const QString &title, bool cancellable);
    void endDataSafetyJob();
    void applyConfirmedRestore(const QString &path);
    void shutdown();
    void applyUiScale();
    void retintIcons();
    QString dataFilePath(const QString &fileName) const;
    /** Whether start-up is still filling the stores; refreshes and pushes wait until it ends. */
    bool startupHydrationInProgress() const;
    /**
     * Parent of a message box: this window once it is shown, else the splash
     * while it is up (a parentless box can open behind the splash, which stays
     * on top, and start-up would seem to hang), else none.
     */
    QWidget *messageBoxParent();
    /** Shows a failed save as an error toast, each distinct message once per session. */
    void showSaveFailureOnce(const QString &message);
    /** Shows the session's unsaved files in the banner, or hides it when there are none. */
    void updateSaveFailureBanner();
    /**
     * The quit dialog over the unsaved files (and `otherFailures`, closing saves
     * refused without a write); saves copies where the user says until one
     * attempt succeeds or the user quits.
     */
    void offerUnsavedCopies(const QStringList &otherFailures);

    AppSession *m_session = nullptr;
    /** The settings as the tabs change them, over the session. */
    SettingsWorkbench m_settingsWorkbench;
    SplashScreen *m_splash = nullptr;
    QTabWidget *m_tabs = nullptr;
    /** Empty stand-ins of the pages not built yet, by tab index (null once built). */
    QWidget *m_pendingPages[TabCount] = {};
    /** Pages filled in a theme before the current one. */
    bool m_filledBeforeTheme[TabCount] = {};
    /** How far the build of a page not in place yet has come. */
    enum class PageBuildStep { NotBegun, Made, Filled, Presented, LaidOut };
    PageBuildStep m_pageBuildSteps[TabCount] = {};
    /** The pages made but not in place of their stand-ins yet, by tab index. */
    QWidget *m_pagesInBuild[TabCount] = {};
    /** The tab whose page is built across turns, -1 when none is. */
    int m_slicedPageBuild = -1;
    /** The picture of the page left, over the page stack while the page entered is built across turns. */
    QPointer<QWidget> m_pageBuildCurtain;
    /** Takes the next step of the build across turns once the loop has taken what waits. */
    QTimer *m_pageBuildTimer = nullptr;
    /** The knowledge stores' read for the insights page's first refresh; null before it is begun. */
    QFutureWatcher<void> *m_knowledgeRead = nullptr;
    SettingsTab *m_settingsTab = nullptr;
    ::CatalogTab *m_catalogTab = nullptr;
    ::InventoryTab *m_inventoryTab = nullptr;
    /** "Inventory" and "Price Intelligence" side by side. */
    QTabWidget *m_inventoryAreaTabs = nullptr;
    ::PriceIntelligenceDashboardTab *m_priceDashboard = nullptr;
    ::RecipesTab *m_recipesTab = nullptr;
    /** The recipes tab's workbench, owned by the window; built with the tab. */
    RecipeWorkbench *m_recipeWorkbench = nullptr;
    ::AboutTab *m_aboutTab = nullptr;
    bool m_startupUpdateCheckScheduled = false;
    bool m_firstShowPrepared = false;
    bool m_openingStateApplied = false;
    bool m_opensMaximized = false;
    /** Writes the window state a moment after a view a restart opens on changed (`scheduleViewStateSave`). */
    QTimer *m_viewStateSave = nullptr;
    /** The pair Compare was last set to by the user, or the one a start read; empty names for none. */
    QString m_compareLeftName;
    int m_compareLeftVersion = -1;
    QString m_compareRightName;
    int m_compareRightVersion = -1;
    ::BatchesTab *m_batchesTab = nullptr;
    BatchesWorkbench *m_batchesWorkbench = nullptr;
    ::ProductionLogTab *m_productionLogTab = nullptr;
    ::OverviewTab *m_overviewTab = nullptr;
    ProductionWorkbench *m_productionWorkbench = nullptr;
    std::unique_ptr<SessionBatchInventory> m_batchInventory;
    RecipeCompareTab *m_compareTab = nullptr;
    CompareWorkbench *m_compareWorkbench = nullptr;
    ::InsightsTab *m_insightsTab = nullptr;
    /** The insights tab's workbench over the session, owned by the window; built with the tab. */
    InsightsWorkbench *m_insightsWorkbench = nullptr;
    /** The recipes tab's amount display as its switch last reported it (grams until clicked). */
    bool m_recipesPercentMode = false;
    CatalogInventoryLink *m_inventoryLink = nullptr;
    /** `setInventoryLink` was called: its link stands in for the page's. */
    bool m_inventoryLinkReplaced = false;
    MainWindowGeometryTrace *m_geometryTrace = nullptr;
    int m_lastTabIndex = -1;
    /** The insights page, entered from the Recipes tab while built across turns, opens on its recipe once pushed. */
    bool m_insightsOpenOnWorkedRecipe = false;
    bool m_tabTransitionsEnabled = false;
    int m_tabTransitionGeneration = 0;
    bool m_clickTransitionPending = false;
    QPropertyAnimation *m_tabFadeAnimation = nullptr;
    QWidget *m_tabFadeOverlay = nullptr;
    /** The last fade's pictures, for the next fade of a walk through the tabs. */
    FadePictures *m_fadePictures = nullptr;
    QLabel *m_saveFailureBanner = nullptr;
    IdleHeapRelease *m_idleHeapRelease = nullptr;
    std::unique_ptr<MainWindowPrompts> m_prompts;
    std::unique_ptr<SupplierPriceServiceTestHooks> m_priceCheckHooks;
    std::unique_ptr<BackupRestoreService> m_dataSafety;
    DiagnosticLog *m_diagnosticLog = nullptr;
    int m_downstreamPushCount = 0;
    bool m_dataSealed = false;
    /** A data-safety job runs on the writer thread; its progress closes with this. */
    std::function<void()> m_closeDataSafetyProgress;
    bool m_dataSafetyBusy = false;
    WelcomeStore m_welcomeStore;
    /** Session notices on screen now; the start-up welcome waits until none is. */
    int m_noticesOpen = 0;
    bool m_welcomeAfterNotices = false;
    bool m_closing = false;
    /** The status bar's "Ready" text as last shown, to recognise it on a language change. */
    QString m_readyText;
    /** Save-failure messages already shown in this session. */
    QSet<QString> m_shownSaveFailures;
};

/**
 * Brings every layout below `widget` to the current UI-scale mode: spacings
 * up to the mode's spacing become it, larger ones the content margin; layouts
 * with margins get the content margin on all four sides.
 */
void applyUiScaleToLayouts(QWidget *widget);
