/*
 * Runs the window's side of backups, restores, support packages and health checks, and the saving
 * at close. A request is dropped while m_dataSafetyBusy is set; otherwise it asks the user what it
 * needs, opens the progress box through beginDataSafetyJob and gives the service a callback, which
 * calls endDataSafetyJob before it reports. A restore takes two such jobs, a preview and, once
 * confirmed, the restore itself. A restore that succeeds or leaves files to be put back sets
 * m_dataSealed, after which closing skips its saves. closeEvent leads through saveAll, which waits
 * for the writer and offers copies of failed files, to shutdown.
 */
#include "MainWindow.h"

#include "core/DisplayDate.h"
#include "app/StartupProbe.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindowPrompts.h"
#include "platform/AppDataPaths.h"
#include "platform/DebounceTimer.h"
#include "platform/ManagedFileService.h"
#include "platform/WorkProgress.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PersistenceManager.h"
#include "support/DataSafetyServices.h"
#include "support/DataSafetyTexts.h"
#include "ui/UiLog.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/support/AboutTab.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

/** When the archive was made, as the user's clock and language write it; a stamp that does
 *  not read as a time is shown as it stands rather than hidden. */
QString backupCreatedText(const QString &createdAtUtc)
{
    // A stamp ending in Z is read as UTC. Text that is no ISO time, such as "unknown", gives an
    // invalid QDateTime and is returned unchanged.
    const QDateTime created = QDateTime::fromString(createdAtUtc, Qt::ISODate);
    if (!created.isValid())
        return createdAtUtc;
    return displayDateTime(created);
}

QString timeStamp()
{
    // Local time to the second, on the 24-hour clock: five past two in the afternoon ends in
    // 140500. It goes into file names, so it has no colons, which Windows does not allow there.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hhmmss"));
}

} // namespace

// Data safety

void MainWindow::flushData()
{
    // The service pointer is used unchecked, so callers must have tested m_dataSafety first.
    m_dataSafety->submitEverything();
}

void MainWindow::reportNotWritten(const QString &message)
{
    qCWarning(lcUi).noquote() << "[SAVE_ALL] not written:" << message;
    m_prompts->warning(messageBoxParent(), tr("Data not saved"), message);
}

std::shared_ptr<WorkProgress> MainWindow::beginDataSafetyJob(const QString &title, bool cancellable)
{
    // Called as an argument of the service's start call, this has finished before the job starts:
    // even a callback that came at once would find the busy flag set and the closing function in
    // place. The progress box and the job share the one WorkProgress returned here.
    m_dataSafetyBusy = true;
    auto progress = std::make_shared<WorkProgress>();
    m_closeDataSafetyProgress = m_prompts->showProgress(this, title, progress, cancellable);
    return progress;
}

void MainWindow::endDataSafetyJob()
{
    // Each job's callback calls this first, so the progress box is gone before a result box opens
    // and a new job can be requested from then on.
    m_dataSafetyBusy = false;
    // The member is emptied before the function is called, so the box is closed once; a further
    // call finds an empty function and does nothing.
    if (const std::function<void()> close = std::exchange(m_closeDataSafetyProgress, {}))
        close();
}

namespace {

/** The user stopped the job: it wrote nothing, and there is nothing more to say. */
bool cancelledByTheUser(const OperationStatus &status)
{
    // The callbacks test this before they look at ok, so that a cancelled job is not reported as a
    // failed one.
    return status.code == QLatin1String("cancelled");
}

} // namespace

void MainWindow::onCreateBackupRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    // Pending data is submitted before the target is asked for, so it is handed on even when the
    // user then cancels the file choice.
    flushData();
    const ManagedExportTarget target =
        m_prompts->exportTarget(this, tr("Create Backup"), AppDataPaths::managedBackupsDir(),
                                QStringLiteral("QVN_backup_%1").arg(timeStamp()), QStringLiteral("zip"));
    if (!target.accepted)
        return;
    // The callback can run after this method has returned, so it holds its own copy of the target.
    m_dataSafety->startBackup(target.path, beginDataSafetyJob(tr("Create Backup"), true),
                              [this, target](const OperationStatus &created) {
        endDataSafetyJob();
        if (cancelledByTheUser(created))
            return;
        if (created.ok) {
            // The welcome checklist's backup item is the user's action: it ticks when a backup was made.
            const WelcomeStore store = welcomeStore();
            // The new value is built from the acknowledgements already in the store, with the
            // backup key added to them.
            WelcomeSettings::apply(store, {{WelcomeSettings::kChecklistAcknowledged,
                                            WelcomeSettings::withAcknowledgement(WelcomeSettings::acknowledged(store),
                                                                                 WelcomeSettings::kCreateBackupKey, true)}});
            UiCompletedMessage message;
            message.title = tr("Backup Created");
            message.message = tr("The backup was created successfully.");
            message.detail = tr("File: %1").arg(QFileInfo(target.path).fileName());
            message.note = tr("Keep this backup in a safe place. Use Restore Backup only when you intend to replace "
                              "current QVN data.");
            // The files left out (a link, a pipe in a data file's place) are named first.
            if (!created.message.isEmpty())
                message.note = created.message + QStringLiteral("\n\n") + message.note;
            message.openPath = target.path;
            m_prompts->completed(this, message);
            return;
        }
        // A data file too large to come back is no fault of the destination: the box says
        // which file and why, not to try another folder.
        if (created.code == QLatin1String("data_file_too_large")) {
            // The destination goes in as the detail, and the impact and advice stay empty, because
            // here the service's message is the whole explanation.
            m_prompts->failed(this, UiFailureMessage(tr("Backup Failed"), created.message, QString(), QString(),
                                                     tr("Destination:\n%1").arg(target.path)));
            return;
        }
        // A failure without a message still gets a sentence of its own, so the box never opens
        // without a reason.
        const QString reason = created.message.isEmpty() ? tr("Could not create backup.") : created.message;
        m_prompts->failed(this, exportFailedMessage(tr("Backup Failed"), target.path, reason));
    });
}

void MainWindow::onRestoreBackupRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    // An empty path means that no file was chosen. It is tested before the job begins, so the busy
    // flag is not left set with no callback to clear it.
    const QString path = m_prompts->importPath(this, tr("Restore Backup"), AppDataPaths::managedBackupsDir(),
                                               tr("QVN Backup (*.zip);;All Files (*)"));
    if (path.isEmpty())
        return;

    // The first of two jobs: it only examines the archive, and its callback asks for consent. The
    // archive's path is captured by value because applyConfirmedRestore needs it after this method
    // has returned.
    m_dataSafety->startRestorePreview(path, beginDataSafetyJob(tr("Restore Backup"), true),
                                      [this, path](const OperationStatus &previewed, const RestorePreview &preview) {
        endDataSafetyJob();
        if (cancelledByTheUser(previewed))
            return;
        if (!previewed.ok) {
            // The reason is the box's text: a backup packed with another method, a password
            // or in parts is mended by packing it again, which a hidden detail never tells.
            m_prompts->failed(this, UiFailureMessage(tr("Restore Failed"),
                                                     previewed.message.isEmpty()
                                                         ? tr("The selected backup could not be validated and was "
                                                              "not restored.")
                                                         : previewed.message,
                                                     tr("Current QVN data was not changed."),
                                                     tr("Choose a valid QVN backup (.zip) created by Create Backup, or "
                                                        "export a Support Package if you need help."),
                                                     QString()));
            return;
        }

        // The display version is preferred, and the plain version stands in when there is none.
        // The first three values fill %1 to %3 in one call, and the file count then fills %4.
        QString summary = tr("Backup file: %1\nBackup version: %2\nCreated: %3\nFiles to restore: %4")
                              .arg(QFileInfo(path).fileName(),
                                   preview.appVersionDisplay.isEmpty() ? preview.appVersion : preview.appVersionDisplay,
                                   backupCreatedText(preview.createdAtUtc))
                              .arg(preview.restorableCount);
        if (!preview.warnings.isEmpty())
            summary += QStringLiteral("\n\n") + preview.warnings.join(QLatin1Char('\n'));
        QString fileList;
        // Each entry is a path, its status in square brackets and a newline. trimmed() below drops
        // the last newline, so that one blank line and not two separates the list from the text
        // after it.
        for (const RestorePreviewFile &file : preview.files)
            fileList += file.path + QStringLiteral(" [") + backupFileStatusLabel(file.status) + QStringLiteral("]\n");
        if (!fileList.isEmpty())
            summary += QStringLiteral("\n\n") + fileList.trimmed();

        UiDestructiveConfirmation confirmation;
        confirmation.title = tr("Restore Backup");
        confirmation.question = tr("Restore this backup and replace current Quorvane data?");
        // The summary goes into the question's own box, so the user sees the backup's version,
        // age, warnings and files before agreeing to replace anything.
        confirmation.impact = summary + QStringLiteral("\n\n")
                              + tr("Current recipes, inventory, settings and related local data files may be replaced. "
                                   "Unsaved in-memory edits may be lost. The application will need to reload after a "
                                   "successful restore.");
        confirmation.note = tr("A safety backup of your current data will be created first. This restore cannot be "
                               "undone except by restoring that safety backup (or another backup).");
        confirmation.confirmLabel = tr("Restore Backup");
        confirmation.cancelLabel = tr("Cancel");
        // Not irreversible: the safety backup undoes it, as the note says. The standard
        // "cannot be undone" sentence would contradict that.
        confirmation.irreversible = false;
        // Declining ends here: the preview job is already closed, and neither the flush nor the
        // restore has started.
        if (!m_prompts->confirmDestructive(this, confirmation))
            return;
        applyConfirmedRestore(path);
    });
}

void MainWindow::applyConfirmedRestore(const QString &path)
{
    // Reached only through the confirmed preview, which has tested m_dataSafety and closed its own
    // job. Pending data is submitted before the restore job begins.
    flushData();
    // This job is opened without a cancel, unlike the preview, so its callback has no cancelled
    // case to handle.
    m_dataSafety->startRestore(path, beginDataSafetyJob(tr("Restore Backup"), false),
                               [this](const OperationStatus &restored, const RestoreResult &result) {
        endDataSafetyJob();
        if (restored.ok) {
            // The service sealed the session's writes; the window's close writes nothing either.
            m_dataSealed = true;
            offerRestartAfterRestore(this, result);
            return;
        }

        UiFailureMessage failure;
        // A full disk is named with its folder, and what to do is to make room and choose the backup again.
        const bool diskFull = restored.code == QLatin1String("disk_full");
        // Stays empty unless the disk is full; the branches below rely on that when they put the
        // advice together.
        const QString chooseAgain = diskFull ? tr("Free some space on that disk, then choose the backup again in "
                                                  "Restore Backup.")
                                             : QString();
        // The order of the tests matters. A recovery folder means that some files are not back
        // yet, so it is tested before rolledBack, whose text speaks of a finished roll back. The
        // last branch is left for a restore that changed nothing.
        if (!result.recoveryFolder.isEmpty()) {
            // Some files still hold the backup's data: saying "not changed" would be false.
            m_dataSealed = true;
            // The window stays open in this case, but with m_dataSealed set its close will not
            // write over the files waiting to be put back.
            failure.title = tr("Restore Failed — Restart Quorvane");
            failure.message = diskFull ? restored.message
                                       : tr("Restore failed while applying restored files, and not every file could "
                                            "be put back yet.");
            failure.impact = tr("Your data files from before the restore are kept in:") + QLatin1Char('\n')
                             + result.recoveryFolder + QStringLiteral("\n\n")
                             + tr("Quorvane puts them back when it starts next. Nothing is saved until then.");
            // On a full disk the request to choose the backup again follows the restart advice
            // after a space; otherwise the restart advice stands alone.
            failure.advice = tr("Close Quorvane and start it again.")
                             + (chooseAgain.isEmpty() ? QString() : QLatin1Char(' ') + chooseAgain);
        } else if (result.rolledBack) {
            failure.title = tr("Restore Failed — Data Protected");
            failure.message =
                tr("Restore failed while applying restored files. Quorvane attempted to roll back the changed files.");
            failure.impact = tr("Rolled back files: %1").arg(result.rolledBackCount);
            if (!result.safetyBackupPath.isEmpty())
                failure.impact += QStringLiteral("\n\n") + tr("A safety backup of your data was created before restore:")
                                  + QLatin1Char('\n') + result.safetyBackupPath;
            // Only the message is replaced on a full disk; the count of files rolled back and the
            // path of the safety backup stay in the impact.
            if (diskFull)
                failure.message = restored.message + QLatin1Char(' ')
                                  + tr("Quorvane put back every file it had replaced.");
            failure.advice = diskFull ? chooseAgain
                                      : tr("If anything looks wrong, restart Quorvane and restore the safety backup "
                                           "shown above.");
        } else {
            // No recovery folder and no roll back: the current data is as it was, so the user can
            // simply try again.
            failure.title = tr("Restore Failed");
            failure.message = tr("The backup could not be restored.");
            failure.impact = tr("Current Quorvane data was not changed.");
            if (!result.safetyBackupPath.isEmpty())
                failure.impact +=
                    QStringLiteral("\n\n") + tr("Safety backup:") + QLatin1Char('\n') + result.safetyBackupPath;
            if (diskFull)
                failure.message = restored.message;
            failure.advice = diskFull ? chooseAgain
                                      : tr("Choose the backup file again, verify it is not in use by another "
                                           "application, and try Restore Backup again.");
        }
        // The service's own message goes into the details for all three outcomes, because apart
        // from a full disk the main text is a general sentence that does not give the cause.
        failure.details = restored.message;
        failure.hasDetails = !failure.details.isEmpty();
        m_prompts->failed(this, failure);
    });
}

void MainWindow::offerRestartAfterRestore(QWidget *parent, const RestoreResult &result)
{
    // The answer decides only whether a new process is requested. The window closes either way,
    // since the session's writes are sealed and later edits could not be kept.
    const bool restart = m_prompts->restartAfterRestore(parent, result);
    // Said: the next start records the restore without saying it again.
    m_session->persistenceManager()->noteRestoreAnnounced();
    if (restart)
        AppRelaunch::request({});
    // The sealed close saves nothing; the new process starts after this one has ended.
    close();
}

void MainWindow::onExportSupportPackageRequested()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    // The contents are chosen before the destination, and backing out of either question leaves no
    // job begun.
    SupportPackageConsent consent;
    if (!m_prompts->chooseSupportPackageContents(this, &consent))
        return;
    const ManagedExportTarget target =
        m_prompts->exportTarget(this, tr("Export Support Package"), AppDataPaths::supportDir(),
                                QStringLiteral("QVN_support_%1").arg(timeStamp()), QStringLiteral("zip"));
    if (!target.accepted)
        return;
    // Unlike the backup, this submits pending data after both questions, so a cancelled export
    // submits nothing.
    flushData();
    m_dataSafety->startSupportPackage(target.path, consent, beginDataSafetyJob(tr("Export Support Package"), true),
                                      [this, target](const OperationStatus &written) {
        endDataSafetyJob();
        if (cancelledByTheUser(written))
            return;
        // There are three endings: written with no message is a full success, written with a
        // message means that files were left out, and anything else is a failure with its reason.
        if (written.ok && written.message.isEmpty()) {
            m_prompts->exportSucceeded(this, tr("Export Support Package"), target.path);
            return;
        }
        if (written.ok) {
            // Written, without the files left out: the box names them.
            UiCompletedMessage message;
            message.title = tr("Export Support Package");
            message.message = tr("The support package was created.");
            message.detail = tr("File: %1").arg(QFileInfo(target.path).fileName());
            message.note = written.message;
            message.openPath = target.path;
            m_prompts->completed(this, message);
            return;
        }
        const QString reason = written.message.isEmpty() ? tr("Could not create support package.") : written.message;
        m_prompts->exportFailed(this, tr("Export Support Package"), target.path, reason);
    });
}

void MainWindow::checkDataHealth()
{
    if (!m_dataSafety || m_dataSafetyBusy)
        return;
    // The checks read the files: the service writes what is still pending in memory first.
    m_dataSafety->startDataHealth(beginDataSafetyJob(tr("Data Health Report"), true),
                                  [this](const DataHealthChecker &checker) {
        endDataSafetyJob();
        if (checker.cancelled())
            return;
        // The save action holds its own copy of the checker, because the callback's reference need
        // not last as long as the report box, from which the user may save later.
        m_prompts->showDataHealthReport(this, checker, [this, checker] { saveDataHealthReport(this, checker); });
    });
}

void MainWindow::saveDataHealthReport(QWidget *parent, const DataHealthChecker &checker)
{
    const ManagedExportTarget target =
        m_prompts->exportTarget(parent, tr("Save Data Health Report"), AppDataPaths::supportDir(),
                                QStringLiteral("QVN_data_health_report_%1").arg(timeStamp()), QStringLiteral("txt"));
    if (!target.accepted)
        return;
    // The report is one text file, written here directly without a progress box or the busy flag.
    const OperationStatus written = ManagedFileService::writeFileAtomically(target.path, checker.savedReportText(QDir::homePath()).toUtf8());
    if (written.ok) {
        m_prompts->exportSucceeded(parent, tr("Save Data Health Report"), target.path);
        return;
    }
    m_prompts->exportFailed(parent, tr("Save Failed"), target.path,
                            written.message.isEmpty() ? tr("Could not write the data health report.") : written.message);
}

// ---------------------------------------------------------------------------
// Saving and shut-down

bool MainWindow::dataSealed() const
{
    // Either flag is enough. The window's own also covers a restore that failed with files still
    // to be put back, so closing code must ask here and not read one flag alone.
    return m_dataSealed || m_session->writesSealed();
}

bool MainWindow::saveAll()
{
    // False is returned for sealed data as well as for failed saves, so it means that not
    // everything was written and not that an error was shown.
    if (dataSealed())
        return false;
    // The session copies the stores and the writer thread writes them; the
    // program is about to end, so this is the one place that waits for them.
    m_session->submitClosingSaves();
    // The wait must stand between submitting and reading unsavedFiles(): a write still under way
    // would not be listed yet, and its failure would be missed.
    m_session->persistenceManager()->waitForPendingWrites();
    // Failed writes are in the session's unsaved files; what is left was refused without a write.
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    QStringList refused;
    for (const QString &line : m_session->takeClosingSaveFailures()) {
        // The file name is the part before the first colon: "recipes.json: access denied" gives
        // "recipes.json". If an unsaved file has that name the line is dropped, so one file is not
        // listed twice. A line without a colon is compared whole.
        const QString fileName = line.section(QLatin1Char(':'), 0, 0);
        const bool listed = std::any_of(unsaved.cbegin(), unsaved.cend(), [&](const UnsavedDataFile &file) {
                                            return QFileInfo(file.path).fileName() == fileName;
                                        });
        if (!listed)
            refused << line;
    }
    if (unsaved.isEmpty() && refused.isEmpty())
        return true;
    offerUnsavedCopies(refused);
    return false;
}

void MainWindow::offerUnsavedCopies(const QStringList &otherFailures)
{
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    const QDir dataFolder(m_session->dataDirectory());
    QStringList lines;
    // Paths are shown relative to the data folder, which the text names once: with the folder
    // /data, the file /data/sets/a.json is listed as sets/a.json.
    for (const UnsavedDataFile &file : unsaved)
        lines << QStringLiteral("• ") + QDir::toNativeSeparators(dataFolder.relativeFilePath(file.path));
    for (const QString &line : otherFailures)
        lines << QStringLiteral("• ") + line;
    // Both values go in through one arg() call, so a folder name that contains %2 is shown as it
    // is and not filled with the file list.
    const QString text =
        tr("These files could not be saved in %1:\n%2\n\nTheir changes are lost when Quorvane quits unless a "
           "copy is saved elsewhere.")
            .arg(QDir::toNativeSeparators(m_session->dataDirectory()), lines.join(QLatin1Char('\n')));
    qCWarning(lcUi).noquote().nospace() << "[SAVE_ALL] notSaved=" << lines.size();
    // Only entries of unsavedFiles() can be copied. When there are none, or none allows it, the
    // user gets a plain warning in place of a choice that could not be carried out.
    const bool anyCopy = std::any_of(unsaved.cbegin(), unsaved.cend(), [](const UnsavedDataFile &file) {
        return file.canCopy;
    });
    if (StartupProbe::isActive()) {
        // Nobody can answer under the probe: the question is recorded and the run quits.
        StartupProbe::recordNotice(QStringLiteral("quit"), tr("Data not saved"), text);
        return;
    }
    if (!anyCopy) {
        reportNotWritten(text);
        return;
    }
    // The loop ends only when the user chooses to quit or the copies are saved. Backing out of the
    // folder choice or a failed copy brings the question back, so unsaved changes are not given up
    // by accident.
    for (;;) {
        const UnsavedQuitChoice choice = m_prompts->unsavedOnQuit(messageBoxParent(), tr("Data not saved"), text);
        if (choice == UnsavedQuitChoice::Quit)
            return;
        QString folder;
        if (choice == UnsavedQuitChoice::CopyToExportFolder) {
            // The time stamp is taken anew on each pass, so a second try at least a second later
            // gets a folder name of its own.
            folder = AppDataPaths::managedSubdir(AppDataPaths::managedRoot(), QStringLiteral("Exports/Unsaved Data"))
                     + QLatin1Char('/') + QStringLiteral("QVN_unsaved_%1").arg(timeStamp());
        } else {
            folder = m_prompts->chooseFolder(messageBoxParent(), tr("Save Copy Elsewhere"),
                                             AppDataPaths::managedRoot());
            if (folder.isEmpty())
                continue;
        }
        const OperationStatus copied = m_session->saveUnsavedCopiesTo(folder);
        if (copied.ok) {
            UiCompletedMessage message;
            message.title = tr("Copies Saved");
            message.message = tr("A copy of each unsaved file was saved.");
            message.detail = tr("Folder: %1").arg(QDir::toNativeSeparators(folder));
            message.openPath = folder;
            m_prompts->completed(messageBoxParent(), message);
            return;
        }
        // After this box the loop starts over, and the user can pick another folder or quit
        // without copies.
        m_prompts->exportFailed(messageBoxParent(), tr("Copies Not Saved"), folder, copied.message);
    }
}

void MainWindow::updateSaveFailureBanner()
{
    if (!m_saveFailureBanner)
        return;
    const QList<UnsavedDataFile> unsaved = m_session->unsavedFiles();
    // Failed files take precedence over the folder problem, which is shown only while the list of
    // unsaved files is empty. With neither, the text is cleared and the banner hidden.
    if (unsaved.isEmpty()) {
        // Nothing failed yet, but start-up found that nothing can be written.
        const QString problem = m_session->dataFolderProblem();
        m_saveFailureBanner->setText(problem);
        m_saveFailureBanner->setVisible(!problem.isEmpty());
        return;
    }
    // The first entry is taken as the latest failure. The banner counts all unsaved files but
    // gives the folder and reason of this one: with three failures it says 3 and explains the
    // first.
    const UnsavedDataFile &latest = unsaved.first();
    const QString text = tr("Changes are not being saved (%n file(s)). Folder: %1\n%2", nullptr, int(unsaved.size()))
                             .arg(QDir::toNativeSeparators(QFileInfo(latest.path).absolutePath()), latest.message);
    // The probe shows nothing: it records each text the banner comes to show.
    if (StartupProbe::isActive() && text != m_saveFailureBanner->text())
        StartupProbe::recordNotice(QStringLiteral("banner"), QString(), text);
    // The text is set after the probe's comparison, which needs the banner's old text to tell
    // whether the new one was already recorded.
    m_saveFailureBanner->setText(text);
    m_saveFailureBanner->show();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close event that comes after the first is accepted at once, so the saving and the shutdown
    // below run only once.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] begin";
    // An edit still waiting for its display refresh is finished before anything is written,
    // and a layout change of the last 400 ms is handed to the writer before the session's flush.
    if (m_recipeWorkbench)
        m_recipeWorkbench->flushPending();
    // A recipe change still waiting reaches the batches page, whose plan the window's state keeps.
    if (m_batchesWorkbench)
        m_batchesWorkbench->flushRecipesFollow();
    // After a restore all three steps are skipped, since they would put this session's old state
    // over the restored files. Otherwise the window's state is stored first, so that the flush and
    // the final save include it.
    if (!dataSealed()) {
        saveUiState();
        m_session->flushPending();
        // The result is not needed: saveAll has already put any failure to the user, and the close
        // goes on either way.
        saveAll();
    }
    // Runs after the saves, because it stops the timers and whatever they still had to do would be
    // dropped.
    shutdown();
    event->accept();
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] accepted";
    qCDebug(lcUi).noquote() << "[APP_CLOSE_EVENT] end";
    QCoreApplication::quit();
}

void MainWindow::shutdown()
{
    if (m_aboutTab)
        m_aboutTab->abortUpdateNetwork();
    // Generic so that one function serves QTimer and DebounceTimer alike; it needs only
    // isActive(), stop() and what QObject gives both. A timer without an object name is logged by
    // its class, for example as QTimer.
    const auto stopRunning = [](auto *timer) {
        if (!timer->isActive())
            return;
        const QString name = timer->objectName().isEmpty() ? QString::fromLatin1(timer->metaObject()->className())
                                                           : timer->objectName();
        qCDebug(lcUi).noquote().nospace() << "[APP_SHUTDOWN_STOP_TIMER] name=" << name << " activeBefore=true";
        timer->stop();
    };
    // findChildren searches the whole object tree below the window, so timers of pages and
    // workbenches are stopped too. Timers with no parent in that tree are not reached.
    for (QTimer *timer : findChildren<QTimer *>())
        stopRunning(timer);
    for (DebounceTimer *timer : findChildren<DebounceTimer *>())
        stopRunning(timer);
    qCDebug(lcUi).noquote()
        << "[APP_SHUTDOWN_THREAD] name=<global-scan-unavailable> runningBefore=<n/a> stopped=<n/a>";
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        qCDebug(lcUi).noquote().nospace() << "[APP_SHUTDOWN_TOPLEVEL] class=" << widget->metaObject()->className()
                                << " visible=" << (widget->isVisible() ? "true" : "false")
                                << " title=" << widget->windowTitle();
        // This window is passed over because it is already inside its own closeEvent; hidden
        // windows are logged but not closed.
        if (widget != this && widget->isVisible())
            widget->close();
    }
}
