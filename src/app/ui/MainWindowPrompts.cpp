/*
 * Puts the main window's questions and messages on screen and hands the user's answers back as
 * plain return values. The file pickers, confirmations and simple messages are forwarded to shared
 * helpers, while the boxes with special buttons are built here. Those boxes live on the stack, run
 * in a nested event loop through exec(), and are read for their answer before they go out of
 * scope. The progress display is different: its dialog lives on the heap, outlasts the call, and
 * is closed through the function handed back to the caller. The class keeps no state between
 * calls, so acting on an answer, such as restarting, is left to the caller.
 */
#include "app/ui/MainWindowPrompts.h"
#include "platform/WorkProgress.h"

#include "support/DataSafetyTexts.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/help/QuickStartDialog.h"
#include "ui/help/SupportPackageDialog.h"
#include "ui/help/WelcomeDialog.h"
#include "ui/PlainMessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Supplies tr() in the translation context "MainWindowPrompts", since the prompts class is no
// QObject and has no tr() of its own. Renaming the context would detach the existing translations
// of these texts.
struct MainWindowPromptsText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowPrompts)
};
} // namespace

ManagedExportTarget MainWindowPrompts::exportTarget(QWidget *parent, const QString &title, const QString &folder,
                                                    const QString &suggestedName, const QString &suffix)
{
    return ManagedFileDialogs::getExportFilePath(parent, title, folder, suggestedName, suffix);
}

QString MainWindowPrompts::importPath(QWidget *parent, const QString &title, const QString &folder,
                                      const QString &filter)
{
    return ManagedFileDialogs::getImportFilePath(parent, title, folder, filter);
}

bool MainWindowPrompts::confirmDestructive(QWidget *parent, const UiDestructiveConfirmation &confirmation)
{
    return confirmDestructiveAction(parent, confirmation);
}

void MainWindowPrompts::completed(QWidget *parent, const UiCompletedMessage &message)
{
    showCompletedMessage(parent, message);
}

void MainWindowPrompts::failed(QWidget *parent, const UiFailureMessage &message)
{
    showOperationFailedMessage(parent, message);
}

void MainWindowPrompts::exportSucceeded(QWidget *parent, const QString &title, const QString &path)
{
    ManagedFileDialogs::reportExportSuccess(parent, title, path);
}

void MainWindowPrompts::exportFailed(QWidget *parent, const QString &title, const QString &path, const QString &reason)
{
    ManagedFileDialogs::reportExportFailure(parent, title, path, reason);
}

void MainWindowPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::warning(parent, title, text);
}

void MainWindowPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::information(parent, title, text);
}

// Only reports the choice; nothing is restarted or closed here.
bool MainWindowPrompts::restartAfterRestore(QWidget *parent, const RestoreResult &result)
{
    QMessageBox box(QMessageBox::Information, MainWindowPromptsText::tr("Backup Restored"),
                    MainWindowPromptsText::tr("Backup restored successfully."), QMessageBox::NoButton,
                    parent);
    usePlainText(box);
    // tr() fills in %n from restoredCount and picks the plural form; arg() then puts the backup
    // path in place of %1.
    box.setInformativeText(MainWindowPromptsText::tr(
                               "Restored %n file(s).\nSafety backup:\n%1\n\nQuorvane must restart now to load the "
                               "restored data.",
                               nullptr, result.restoredCount)
                               .arg(result.safetyBackupPath));
    QPushButton *restart = box.addButton(MainWindowPromptsText::tr("Restart Now"), QMessageBox::AcceptRole);
    QPushButton *close = box.addButton(MainWindowPromptsText::tr("Close App"), QMessageBox::RejectRole);
    box.setDefaultButton(restart);
    // Esc and the window's close button count as this button, so clickedButton() differs from
    // `restart` and the result is false.
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == restart;
}

std::function<void()> MainWindowPrompts::showProgress(QWidget *parent, const QString &title,
                                                     std::shared_ptr<WorkProgress> progress, bool cancellable)
{
    // On the heap because this method returns while the job still runs. The dialog can also delete
    // itself on close, so the closing function below holds it through a QPointer.
    auto *dialog = new QProgressDialog(parent);
    dialog->setObjectName(QStringLiteral("dataSafetyProgress"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    // A job of a fraction of a second shows no dialog at all.
    dialog->setMinimumDuration(400);
    // A bar that reaches its maximum would otherwise reset and hide the dialog, although the job
    // may still be finishing. With both switches off, the end is decided by the returned function.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // An empty range shows a busy bar; it comes back whenever the job reports a total of 0.
    dialog->setRange(0, 0);
    dialog->setMinimumWidth(420);
    if (cancellable) {
        dialog->setCancelButtonText(MainWindowPromptsText::tr("Cancel"));
        // QProgressDialog answers its own canceled signal by hiding itself, which is why the
        // handler has to show it again. The captured shared pointer keeps the progress object
        // alive as long as this connection exists.
        QObject::connect(dialog, &QProgressDialog::canceled, dialog, [dialog, progress] {
            progress->requestCancel();
            dialog->setLabelText(MainWindowPromptsText::tr("Cancelling…"));
            // Shown until the job has stopped at a safe point.
            dialog->show();
        });
    } else {
        dialog->setCancelButton(nullptr);
    }
    // A child of the dialog, so it is deleted along with it: the raw `poll` pointer captured below
    // is valid exactly as long as the QPointer is not null.
    auto *poll = new QTimer(dialog);
    poll->setInterval(100);
    const auto refresh = [dialog, progress] {
        // Once a cancel is requested, polling leaves the dialog alone; otherwise the next tick
        // would replace the "Cancelling…" label with the current step.
        if (progress->cancelRequested())
            return;
        const WorkProgress::State state = progress->state();
        const QString label = state.item.isEmpty() ? state.step : state.step + QLatin1Char('\n') + state.item;
        if (dialog->labelText() != label)
            dialog->setLabelText(label);
        // A bar of files: beyond int's range the counts are scaled down alike.
        const qint64 scale = std::max<qint64>(1, state.total / 1000000 + 1);
        // Both counts are divided by the same scale, so the proportion survives and the maximum
        // stays below 1000000. A total of 500 gives scale 1 and is used as it is; a total of
        // 5000000 gives scale 6, a maximum of 833333, and 2500000 done becomes 416666.
        dialog->setMaximum(int(state.total / scale));
        // Capped at the total, because a value beyond the maximum would fall outside the bar's
        // range.
        dialog->setValue(int(std::min(state.done, state.total) / scale));
    };
    QObject::connect(poll, &QTimer::timeout, dialog, refresh);
    // Fills in label and bar at once instead of after the first 100 ms tick.
    refresh();
    poll->start();
    return [closing = QPointer<QProgressDialog>(dialog), poll] {
        if (!closing)
            return;
        // The result box follows at once in an event loop of its own, where a deleteLater from here
        // is not carried out: a close() left the window standing in front of the box, and its refresh
        // and its delayed showing running. Everything that could show it again is stopped first.
        poll->stop();
        // With signals blocked, a late canceled can no longer reach the handler above, which would
        // request a cancel and show the dialog again.
        closing->blockSignals(true);
        // Stops the timer behind the delayed first showing. As auto close is off, reset() does not
        // hide the window, so hide() has to follow.
        closing->reset();
        closing->hide();
        closing->deleteLater();
    };
}

// `consent` is written only when the dialog is accepted and may be null; after a cancel it keeps
// its former content.
bool MainWindowPrompts::chooseSupportPackageContents(QWidget *parent, SupportPackageConsent *consent)
{
    SupportPackageDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (consent)
        *consent = dialog.selectedCategories();
    return true;
}

WelcomeAction MainWindowPrompts::welcome(QWidget *parent, const WelcomeStore &store, int forceSwitch,
                                         const WelcomeCounts &counts)
{
    WelcomeDialog dialog(parent, store, forceSwitch);
    // The counts have to be set before exec(), which returns only when the dialog has closed.
    dialog.setChecklistCounts(counts.recipes, counts.inventoryItems, counts.productionRecords);
    dialog.exec();
    return dialog.requestedAction();
}

void MainWindowPrompts::quickStart(QWidget *parent, const std::function<void(const QString &)> &openStep)
{
    QuickStartDialog dialog(parent);
    // Runs inside the dialog's event loop, so a step is opened while the guide is still up. An
    // empty `openStep` is skipped, as calling an empty std::function throws.
    QObject::connect(&dialog, &QuickStartDialog::stepActionRequested, &dialog, [openStep](const QString &id) {
        if (openStep)
            openStep(id);
    });
    dialog.exec();
}

bool MainWindowPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void MainWindowPrompts::showDataHealthReport(QWidget *parent, const DataHealthChecker &checker,
                                             const std::function<void()> &saveReport)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(MainWindowPromptsText::tr("Data Health Report"));
    dialog.setMinimumSize(640, 480);
    auto *layout = new QVBoxLayout(&dialog);
    auto *heading = new QLabel(dataHealthReportHeading(checker), &dialog);
    heading->setWordWrap(true);
    heading->setProperty("role", QStringLiteral("section-title"));
    layout->addWidget(heading);
    auto *report = new QTextEdit(&dialog);
    report->setReadOnly(true);
    report->setObjectName(QStringLiteral("dataHealthReportText"));
    // The user reads findings and remedies; ids and details go with the copied and saved report.
    report->setPlainText(checker.userReportText(QDir::homePath()));
    // Taken once before the dialog opens: "Copy Report" puts this fuller text on the clipboard,
    // not the one on display.
    const QString text = checker.savedReportText(QDir::homePath());
    layout->addWidget(report, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Buttons with the action role do not close the dialog, so the user can copy and save in one
    // visit.
    QPushButton *copy = buttons->addButton(MainWindowPromptsText::tr("Copy Report"),
                                           QDialogButtonBox::ActionRole);
    QPushButton *save = buttons->addButton(MainWindowPromptsText::tr("Save Report"),
                                           QDialogButtonBox::ActionRole);
    QObject::connect(copy, &QPushButton::clicked, &dialog, [text] { QApplication::clipboard()->setText(text); });
    QObject::connect(save, &QPushButton::clicked, &dialog, [saveReport] {
        if (saveReport)
            saveReport();
    });
    // The Close button has the reject role, so it arrives here as rejected; without this
    // connection it would do nothing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

bool MainWindowPrompts::managedFolderNotice(QWidget *parent, const QString &rootPath, bool *checkForUpdates)
{
    QMessageBox box(QMessageBox::Information, MainWindowPromptsText::tr("Quorvane Folder"),
                    MainWindowPromptsText::tr(
                                                "Quorvane keeps your imports, exports, backups and support files "
                                                "in this folder:\n\n%1")
                        .arg(rootPath),
                    QMessageBox::Ok, parent);
    usePlainText(box);
    box.setInformativeText(MainWindowPromptsText::tr(
        "After each start, Quorvane asks its update server whether a newer version exists; nothing "
                      "is downloaded unless you choose to. The switch is also in the settings tab."));
    auto *updates = new QCheckBox(MainWindowPromptsText::tr("Automatically check for updates"));
    // A null pointer shows the box unticked, and the choice is then not reported.
    updates->setChecked(checkForUpdates && *checkForUpdates);
    // The message box takes ownership of the check box, so its state must be read while `box`
    // still exists. It is written back however the box was closed, Esc included.
    box.setCheckBox(updates);
    QPushButton *open = box.addButton(MainWindowPromptsText::tr("Open Folder"), QMessageBox::ActionRole);
    // With a second button the box finds no escape button of its own: Esc is OK, the folder stays shut.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (checkForUpdates)
        *checkForUpdates = updates->isChecked();
    return box.clickedButton() == open;
}

UnsavedQuitChoice MainWindowPrompts::unsavedOnQuit(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    usePlainText(box);
    QPushButton *exportFolder =
        box.addButton(MainWindowPromptsText::tr("Save Copy in Export Folder"),
                      QMessageBox::AcceptRole);
    QPushButton *chosenFolder =
        box.addButton(MainWindowPromptsText::tr("Save Copy Elsewhere…"), QMessageBox::ActionRole);
    QPushButton *quit =
        box.addButton(MainWindowPromptsText::tr("Quit Without Saving"), QMessageBox::DestructiveRole);
    // Enter saves copies in the export folder, while Esc or closing the box quits without saving.
    // None of the three answers calls off the quit.
    box.setDefaultButton(exportFolder);
    box.setEscapeButton(quit);
    box.exec();
    if (box.clickedButton() == exportFolder)
        return UnsavedQuitChoice::CopyToExportFolder;
    if (box.clickedButton() == chosenFolder)
        return UnsavedQuitChoice::CopyToChosenFolder;
    return UnsavedQuitChoice::Quit;
}

QString MainWindowPrompts::chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder);
}
