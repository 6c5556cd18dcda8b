#pragma once

#include <QMainWindow>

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

private:
    void reportSplashProgress(const QString &text, int progress);

    SplashScreen *m_splash = nullptr;
    QTabWidget *m_tabs = nullptr;
    bool m_startupHydrationInProgress = false;
};
