#pragma once

#include "platform/SaveFailure.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class AppSession;
class LocalDataSafetyServices;
class MainWindow;
class MainWindowPrompts;
class QAbstractButton;
class QAction;
class QComboBox;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;
class RecipesTab;

/**
 * The real main window over a session in a data folder of its own, started as the
 * application starts it: a fresh home, config and documents folder, the built-in data
 * files, the session loaded from the folder, the window shown at a desktop size.
 * `restart()` quits as a user does (the close saves) and starts again over the same
 * folder, so a test sees what a second start reads back.
 *
 * Modal boxes are answered through their buttons: `answer()` queues the button to
 * click in the next box that opens, and keeps what the box said. A progress dialog
 * is no box: it is left to close itself when the work behind it ends (`waitFor`).
 *
 * Nothing reaches the network: the update check after a start is switched off, and
 * price checks resolve only the hosts handed to `usePriceServer` (to a loopback server).
 */
class JourneyWindow
{
public:
    /** What a first start shows before the user does anything. */
    enum class FirstStartBoxes {
        /** The managed-folder notice and the welcome are marked as seen. */
        Skip,
        /** Both open as on a real first start (answer them). */
        Show,
    };

    explicit JourneyWindow(FirstStartBoxes boxes = FirstStartBoxes::Skip);
    ~JourneyWindow();

    JourneyWindow(const JourneyWindow &) = delete;
    JourneyWindow &operator=(const JourneyWindow &) = delete;

    bool isValid() const;
    /** The data folder the session reads and writes. */
    QString dataPath() const;
    QString dataFile(const QString &name) const;
    /** The user's documents folder (exports, backups). */
    QString documentsPath() const;

    /**
     * Prompts to use for the next start instead of the application's dialogs (a seam for
     * the file choosers, which have no buttons to answer). Null keeps the real dialogs.
     */
    void usePrompts(std::function<std::unique_ptr<MainWindowPrompts>()> factory);
    /**
     * Price checks of the next starts go to the loopback server on `port`:
     * every host in `hosts` resolves to 127.0.0.1, which the address policy then
     * admits on that port only; other hosts do not resolve. `budgetMs` 0 keeps
     * the normal time budget of a check.
     */
    void usePriceServer(quint16 port, const QStringList &hosts, int budgetMs = 0);
    /**
     * The next starts check the data folder with `probe` instead of a write there (a
     * seam for folders a test cannot make, a read-only one for root). Null: a real write.
     */
    void useFolderWriteProbe(FolderWriteProbe probe);

    /**
     * The next starts leave the quiet update check as the settings say (on by default)
     * instead of switching it off; its requests go to 127.0.0.1, where nothing answers.
     */
    void keepUpdateCheck() { m_keepUpdateCheck = true; }

    /** Loads the session from the folder and shows the window at `width`×`height`. */
    MainWindow *start(int width = 1280, int height = 800);
    /** Closes the window as the user does (it saves) and ends the session. */
    void quit();
    /**
     * Ends the program as a kill does: what the session wrote by now (its writer
     * thread drained, as a moment later) stays on disk, and nothing of the close road
     * (the window state, the closing saves) lands. The window and session are gone
     * afterwards; `start()` reads the folder as the next start after a kill would.
     */
    void kill();
    /** `quit()` then `start()` over the same folder. */
    MainWindow *restart(int width = 1280, int height = 800);

    MainWindow *window() const { return m_window.data(); }
    AppSession *session() const { return m_session.get(); }

    /** Makes tab `index` current, as a click on its title does, and returns its page. */
    QWidget *openTab(int index);
    /**
     * Opens every tab in order, and in each the pages of its own visible tab widgets
     * (the inventory's price dashboard), as a user clicking through does. After each
     * opening has settled, `visit` gets the tab's page and where the user is ("Recipes",
     * "Inventory / Price Dashboard"). The inner tab widgets are set back to their first page.
     */
    void walkTabs(const std::function<void(QWidget *page, const QString &where)> &visit);
    /**
     * Chooses the interface language `code` ("de", "pl", …) in the settings tab as a user
     * does, says "Later" to the restart it offers and starts again at `width`×`height`, so
     * the window is built in that language. False when the language is not offered or the
     * box did not come.
     */
    bool switchLanguage(const QString &code, int width = 1280, int height = 800);

    /** Pumps events until `done` holds or `timeoutMs` passes; true when it held. */
    static bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000);
    /**
     * What `read` shows once it has stayed the same for `quietMs`, as a user reads a figure
     * when it stops changing: the live analysis redraws a figure more than once after an edit.
     * The last value read when `timeoutMs` runs out.
     */
    static QString steadyText(const std::function<QString()> &read, int quietMs = 800, int timeoutMs = 15000);

    /**
     * The next modal box that opens is answered by clicking the button whose text
     * (without its accelerator mark) is `buttonText`. Answers are used in the order
     * queued. A box with no such button is closed and recorded as unanswered.
     */
    void answer(const QString &buttonText);
    /**
     * The next modal dialog that opens is handed to `handler` instead of being
     * answered by a button: for dialogs with their own widgets (a lot manager, a
     * form). The handler works the dialog and closes it. Handlers and answers are
     * taken in the order they were queued.
     */
    void handleNextDialog(std::function<void(QWidget *dialog)> handler);
    /** The texts (title, text, informative and detailed text) of each box answered so far. */
    const QStringList &boxTexts() const { return m_boxTexts; }
    /** Boxes that opened without a queued answer, or without the queued button. */
    const QStringList &unanswered() const { return m_unanswered; }
    /** Queued answers no box has taken yet. */
    int pendingAnswers() const { return int(m_answers.size()); }

    /**
     * Marks `dialog` as driven by the test itself: the box watcher leaves it
     * open (boxes it opens in turn are answered as usual).
     */
    static void driveYourself(QWidget *dialog);

    /** The visible button of `root` whose text (accelerator mark removed) is `text`. */
    static QAbstractButton *button(QWidget *root, const QString &text);
    /** The action named `text` in the menu of `button` (an export menu, say), or null. */
    static QAction *menuAction(QPushButton *button, const QString &text);

    /**
     * Types `text` into a cell as the user does: a click, a double click that opens
     * the cell's editor, the old text replaced, Return. False when no editor opened
     * (a read-only table, a cell that is not editable).
     */
    static bool typeIntoCell(QTableView *table, int row, int column, const QString &text);
    /**
     * Adds picker rows to the recipe as the user does, each with a double click after a
     * first press on the same row, until `recipeTable` holds `lines` lines or the picker
     * has no more rows. Returns the number of lines the recipe holds then.
     */
    static int addPickerLines(QTableWidget *picker, QTableView *recipeTable, int lines);
    /** The Recipes tab's parts a recipe is made with; a part not found is null. */
    struct RecipesParts
    {
        RecipesTab *tab = nullptr;
        QTableView *recipeTable = nullptr;
        QTableWidget *picker = nullptr;
        QComboBox *versions = nullptr;
        bool complete() const { return tab && recipeTable && picker && versions; }
    };
    /** Opens the Recipes tab as a click on its title does and finds its parts. */
    RecipesParts openRecipesTab();
    /** The texts of the toasts on screen now, oldest first. */
    static QStringList toastTexts();

private:
    void answerOpenBox();

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
    FirstStartBoxes m_boxes;
    std::function<std::unique_ptr<MainWindowPrompts>()> m_prompts;
    quint16 m_pricePort = 0;
    QStringList m_priceHosts;
    int m_priceBudgetMs = 0;
    FolderWriteProbe m_folderWriteProbe;
    bool m_keepUpdateCheck = false;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<LocalDataSafetyServices> m_safety;
    QPointer<MainWindow> m_window;
    QTimer m_boxWatch;
    /** Queued answers: a button text, or a handler (then the text is empty). */
    QStringList m_answers;
    QList<std::function<void(QWidget *)>> m_handlers;
    QStringList m_boxTexts;
    QStringList m_unanswered;
    QPointer<QWidget> m_lastBox;
};
