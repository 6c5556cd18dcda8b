#pragma once

#include "catalog/IngredientIntelligence.h"
#include "catalog/IngredientUsageTracker.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/BatchRecord.h"
#include "core/ProductionRecord.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QSet>

class IngredientUserMetaController;
class PersistenceManager;
class QTabWidget;
class SplashScreen;

/**
 * The application's only main window: a tab widget whose pages the feature
 * areas add as they are built. The constructor is the spine of start-up; it
 * loads what exists and reports each step on the splash.
 */
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    /** Builds the window hidden; `splash` (may be null) is used only during construction. */
    MainWindow(QWidget *parent, SplashScreen *splash);
    ~MainWindow() override;

    /** First show after the splash has faded: restores the window state or maximizes. */
    void finalShow();

    /**
     * The built-in classified catalog: "data/ingredient_catalog_CLASSIFIED.csv" or
     * "ingredient_catalog_CLASSIFIED.csv" beside the executable (absolute, cleaned),
     * else the compiled-in copy. Never empty.
     */
    static QString locateClassifiedCatalogCsv();
    /** The same lookup relative to `applicationDir`, for tests. */
    static QString locateClassifiedCatalogCsvIn(const QString &applicationDir);

protected:
    /** Saves pending data before the window closes, so nothing debounced is lost. */
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    /**
     * Parent of a message box: this window once it is shown, else the splash
     * while it is up (a parentless box can open behind the splash, which stays
     * on top, and start-up would seem to hang), else none.
     */
    QWidget *messageBoxParent();
    /** Reads "settings.json", then applies the interface language, tooltips and theme. */
    void loadSettingsAndApply();
    /** Reads "batches.json" when it exists; a damaged file is recovered with a message. */
    void loadBatchHistory();
    /** Shows a warning box for a recovered or damaged data file. */
    void showDataNotice(const QString &title, const QString &message);
    /** Shows a modal box (written to the start-up probe file instead when that is active). */
    void showNoticeBox(QMessageBox::Icon icon, const QString &title, const QString &message);
    /** Shows a failed save as an error toast, each distinct message once per session. */
    void showSaveFailureOnce(const QString &message);
    void reportSplashProgress(const QString &text, int progress);
    /** Assembles the effective catalog from the built-in catalog and the user's file; tells the user of failures. */
    void loadIngredients();

    SplashScreen *m_splash = nullptr;
    QTabWidget *m_tabs = nullptr;
    /** The status bar's "Ready" text as last shown, to recognise it on a language change. */
    QString m_readyText;
    bool m_startupHydrationInProgress = false;

    IngredientCatalog m_catalog;
    IngredientIntelligenceMap m_ingredientIntelligence;
    IngredientUserMetaStore m_ingredientUserMeta;
    IngredientUsageTracker m_ingredientUsageTracker;
    IngredientUserMetaController *m_ingredientUserMetaController = nullptr;
    /** The user's catalog file could not be read; nothing may overwrite it in this session. */
    bool m_catalogFileProtected = false;

    AppSettings m_settings;
    PersistenceManager *m_persistenceManager = nullptr;
    QList<ProductionRecord> m_productionRecords;
    QList<BatchRecord> m_batchHistory;
    /** A damaged "batches.json" could be neither restored nor set aside: never write it. */
    bool m_batchHistoryWritesBlocked = false;
    /** Save-failure messages already shown in this session. */
    QSet<QString> m_shownSaveFailures;
};
