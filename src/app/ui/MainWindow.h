#pragma once

#include <QMainWindow>
#include <QSet>

#include <memory>

class AppSession;
class QTabWidget;
class RecipeCharacterCache;
class SplashScreen;

/**
 * The application's only main window: a tab widget whose pages the feature
 * areas add as they are built. It shows and edits the data of an `AppSession`
 * and keeps no copy of it; loading happens in the session before the window is
 * built.
 */
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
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

    /**
     * The character profile cache that the recipes tab and the insights tab
     * share; owned by the window and emptied whenever the session's catalog or
     * inventory changes.
     */
    RecipeCharacterCache &characterCache() const { return *m_characterCache; }

    /** First show after the splash has faded: restores the window state or maximizes. */
    void finalShow();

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

protected:
    /** Saves pending data before the window closes, so nothing debounced is lost. */
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    MainWindow(std::unique_ptr<AppSession> ownSession, QWidget *parent, SplashScreen *splash);
    void buildWindow();
    void retranslateUi();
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
    std::unique_ptr<RecipeCharacterCache> m_characterCache;
    /** The status bar's "Ready" text as last shown, to recognise it on a language change. */
    QString m_readyText;
    /** Save-failure messages already shown in this session. */
    QSet<QString> m_shownSaveFailures;
};
