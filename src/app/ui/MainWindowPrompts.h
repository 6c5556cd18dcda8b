#pragma once

#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"
#include "support/WelcomeSettings.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/files/ManagedExportDialog.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;
class WorkProgress;

/** The answer to the quit dialog that lists files not saved. */
enum class UnsavedQuitChoice {
    /** Quit; the listed changes are lost. */
    Quit,
    /** Save a copy of each file in the managed export folder, then quit. */
    CopyToExportFolder,
    /** Ask for a folder, save a copy of each file there, then quit. */
    CopyToChosenFolder,
};

/**
 * Every modal question and message of the main window's data flows, in one
 * place so the flows can run against scripted answers. The defaults open the
 * application's standard dialogs.
 */
class MainWindowPrompts
{
public:
    virtual ~MainWindowPrompts() = default;

    virtual ManagedExportTarget exportTarget(QWidget *parent, const QString &title, const QString &folder,
                                             const QString &suggestedName, const QString &suffix);
    virtual QString importPath(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
    virtual bool confirmDestructive(QWidget *parent, const UiDestructiveConfirmation &confirmation);
    virtual void completed(QWidget *parent, const UiCompletedMessage &message);
    virtual void failed(QWidget *parent, const UiFailureMessage &message);
    virtual void exportSucceeded(QWidget *parent, const QString &title, const QString &path);
    virtual void exportFailed(QWidget *parent, const QString &title, const QString &path, const QString &reason);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    /** The success box of a restore; true for "Restart Now", false for "Close App" or a closed box. */
    virtual bool restartAfterRestore(QWidget *parent, const RestoreResult &result);
    /**
     * The support package consent dialog; false when cancelled or when there
     * is no such dialog in this build.
     */
    virtual bool chooseSupportPackageContents(QWidget *parent, SupportPackageConsent *consent);
    /** The data health report dialog; its "Save Report" button calls `saveReport`. */
    virtual void showDataHealthReport(QWidget *parent, const DataHealthChecker &checker,
                                      const std::function<void()> &saveReport);
    /**
     * Shows, over `parent` and without blocking, how a job on a worker thread
     * comes along: its step, the item at hand and a bar, read from `progress`
     * several times a second. With `cancellable` a "Cancel" button asks the job
     * to stop. The returned function closes it; call it once the job has ended.
     */
    virtual std::function<void()> showProgress(QWidget *parent, const QString &title,
                                               std::shared_ptr<WorkProgress> progress, bool cancellable);
    /**
     * The one-time notice of the first start about the managed folder, which also says
     * that the program checks for a newer release after each start, with the switch
     * beside it: `checkForUpdates` holds the switch as it is and gets the user's choice.
     * True when "Open Folder" was clicked.
     */
    virtual bool managedFolderNotice(QWidget *parent, const QString &rootPath, bool *checkForUpdates);
    /**
     * At quit, when files could not be saved: `text` names the data folder and
     * the files. Closing the box counts as `Quit`.
     */
    virtual UnsavedQuitChoice unsavedOnQuit(QWidget *parent, const QString &title, const QString &text);
    /** A folder chosen by the user, starting at `folder`; empty when cancelled. */
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &folder);

    /** The checklist counts the welcome dialog shows. */
    struct WelcomeCounts
    {
        int recipes = 0;
        int inventoryItems = 0;
        int productionRecords = 0;
    };
    /**
     * The welcome dialog over `parent` with `counts`; the action it closed
     * with (`None` for Escape or Close). Its start-up choice goes to `store`.
     */
    virtual WelcomeAction welcome(QWidget *parent, const WelcomeStore &store, int forceSwitch,
                                  const WelcomeCounts &counts);
    /** The quick-start guide over `parent`; each step button calls `openStep` with its id while it stays open. */
    virtual void quickStart(QWidget *parent, const std::function<void(const QString &stepId)> &openStep);
    /** Hands `url` to the desktop shell; false when it refused. */
    virtual bool openUrl(const QUrl &url);
};
