#pragma once

#include "core/InventoryIngredientRow.h"

#include <QList>
#include <QMainWindow>
#include <QSet>

#include <memory>

class AppSession;
class DataHealthChecker;
class DataSafetyServices;
class MainWindowPrompts;
class QTabWidget;
class QTimer;
class RecipeCharacterCache;
class SettingsTab;
class SplashScreen;
struct RestoreResult;

/**
 * The application's only main window: ten tabs in a fixed order over the data
 * of an `AppSession`, of which it keeps no copy. It pushes recipe changes to
 * the tabs that work on copies 200 ms after the last edit, keeps its window
 * state between runs, carries out the settings tab's data-safety requests and
 * saves everything when it closes.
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
    /**
     * Builds the window hidden over a session of its own, loading it first with
     * each step reported on `splash` (may be null).
     */
    MainWindow(QWidget *parent, SplashScreen *splash);
    ~MainWindow() override;

    /** The session whose data the window shows. */
    AppSession *session() const { return m_session; }
    QTabWidget *tabs() const { return m_tabs; }
    SettingsTab *settingsTab() const { return m_settingsTab; }

    /**
     * The character profile cache that the recipes tab and the insights tab
     * share; owned by the window and emptied whenever the session's catalog or
     * inventory changes.
     */
    RecipeCharacterCache &characterCache() const { return *m_characterCache; }

    /** Replaces the window's dialogs (tests script the answers). Takes ownership. */
    void setPrompts(std::unique_ptr<MainWindowPrompts> prompts);
    /** The archive and health work behind the data-safety card; not owned, may be null. */
    void setDataSafetyServices(DataSafetyServices *services);

    /**
     * First show after the splash has faded: the saved window state (or
     * maximized on a first start), then the deferred refresh and the notices.
     */
    void finalShow();
    /** Applies "ui_state.bin"; returns the saved maximized flag, false when it cannot be read. */
    bool restoreUiState();
    /** Writes "ui_state.bin" atomically; false when it could not be written. */
    bool saveUiState();

    /**
     * Writes the catalog, the ingredient preferences, "recipes.json" and the
     * batch history, each after a rolling copy, when this run changed them,
     * and reports the files that were not written. Returns whether every
     * changed store was written.
     */
    bool saveAll();

    /** The catalog ingredients in stock, joined with their stock, in catalog order. */
    const QList<InventoryIngredientRow> &inventoryRows() const { return m_inventoryRows; }
    /** Rebuilds the inventory rows and, once start-up is over, pushes the recipes downstream. */
    void rebuildInventoryRows();
    /** Hands fresh recipe snapshots to the tabs that work on copies. */
    void updateBatchesRecipes();
    /** Downstream pushes so far in this run. */
    int downstreamPushCount() const { return m_downstreamPushCount; }

    /** Saves the settings the settings tab changed and brings the window up to date. */
    void onSettingsChanged();

    void onCreateBackupRequested();
    void onRestoreBackupRequested();
    void onExportSupportPackageRequested();
    /** Saves pending data, runs the data health checks and shows their report. */
    void checkDataHealth();
    void saveDataHealthReport(QWidget *parent, const DataHealthChecker &checker);
    /** The restore's success box; ends the program, restarting it when asked. */
    void offerRestartAfterRestore(QWidget *parent, const RestoreResult &result);
    /** True once a restore has replaced the data files: nothing of this run is written any more. */
    bool dataSealed() const { return m_dataSealed; }

    /** The one-time notice about the managed documents folder. */
    void showManagedFolderNoticeIfNeeded();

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
    /** Fresh recipe snapshots went downstream; `callIndex` counts the pushes of this run from 1. */
    void recipesPushedDownstream(int callIndex);

protected:
    /** Finishes pending work, saves everything and ends the program; never refused. */
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    MainWindow(std::unique_ptr<AppSession> ownSession, QWidget *parent, SplashScreen *splash);
    void buildWindow();
    void buildTabs();
    void connectSettingsTab();
    void retranslateUi();
    void onRecipesDownstreamDebounceTimeout();
    void flushData();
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

    /** Set only when the window made the session itself; destroyed after the tabs. */
    std::unique_ptr<AppSession> m_ownSession;
    AppSession *m_session = nullptr;
    SplashScreen *m_splash = nullptr;
    QTabWidget *m_tabs = nullptr;
    SettingsTab *m_settingsTab = nullptr;
    QTimer *m_recipesDownstreamDebounce = nullptr;
    std::unique_ptr<RecipeCharacterCache> m_characterCache;
    std::unique_ptr<MainWindowPrompts> m_prompts;
    DataSafetyServices *m_dataSafety = nullptr;
    QList<InventoryIngredientRow> m_inventoryRows;
    int m_downstreamPushCount = 0;
    bool m_dataSealed = false;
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
