/*
 * Drives the export and import dialogs of ManagedFileDialogs without a user. These calls block in
 * a modal dialog, so a test first queues on a ModalWatcher what is to happen to each dialog, then
 * makes the call, and checks the result and the captured values once it has returned. The files
 * live under a temporary home, and the export folder is emptied before every test and data row.
 */
#include "ui/common/files/ManagedFileDialogs.h"

#include "platform/AppDataPaths.h"
#include "ui/common/ModalHelper.h"
#include "support/FixtureFiles.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QHelpEvent>
#include <QtTest>

using TestSupport::writeFile;

namespace {

// The two helpers find widgets by object name, which makes those names part of what the dialog
// must keep. Both give null when nothing matches, and the tests use the result unchecked.
QLineEdit *nameField(QDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("managedExportFileName"));
}

QPushButton *exportButton(QDialog *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("managedExportButton"));
}

} // namespace

class TestManagedFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    // HOME and the test mode must be set before AppDataPaths is asked for a folder, or the path
    // would come from the real user's home.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        m_folder = AppDataPaths::exportsReportsDir();
        // init() deletes this folder with all its contents. A path outside the temporary home
        // stops here, and Qt Test then runs none of the tests.
        QVERIFY(m_folder.startsWith(m_home.path()));
    }

    // Runs before each test and each data row, so a file such as report.csv from one row cannot
    // cause an overwrite prompt in the next.
    void init()
    {
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
    }

    // The handler copies everything out while the dialog is open, and the checks follow after the
    // call, when its widgets can no longer be relied on.
    void saveDialogLayout()
    {
        ModalWatcher watcher;
        QString folderText;
        // This and the focus policy start at values other than the expected ones, so a handler
        // that never ran or found nothing cannot pass.
        bool folderReadOnly = false;
        Qt::FocusPolicy folderFocus = Qt::StrongFocus;
        QString prefilled;
        QString selected;
        QString hint;
        QString hintRole;
        QString buttonText;
        QString title;
        QStringList fieldNames;
        int minimumWidth = 0;
        watcher.expect([&](QDialog *dialog) {
            // What a reader names the two fields, the folder too though no Tab reaches it.
            for (const char *field : {"managedExportFolder", "managedExportFileName"}) {
                // A missing interface adds an empty name instead of being skipped; the list keeps
                // two entries and the comparison shows which field failed.
                QAccessibleInterface *accessible =
                    QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit *>(QLatin1String(field)));
                fieldNames << (accessible ? accessible->text(QAccessible::Name) : QString());
            }
            title = dialog->windowTitle();
            minimumWidth = dialog->minimumWidth();
            auto *folder = dialog->findChild<QLineEdit *>(QStringLiteral("managedExportFolder"));
            folderText = folder->text();
            folderReadOnly = folder->isReadOnly();
            folderFocus = folder->focusPolicy();
            prefilled = nameField(dialog)->text();
            selected = nameField(dialog)->selectedText();
            // The hint has no object name, so it is recognised by the "role" property that marks
            // it as muted text.
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->property("role").toString() == QLatin1String("muted")) {
                    hint = label->text();
                    hintRole = QStringLiteral("muted");
                }
            }
            buttonText = exportButton(dialog)->text();
        });
        // The folder is passed with a trailing "/./" and must be displayed without it. In the
        // suggested name the colon becomes an underscore and the extension is added: "impact: CON"
        // gives "impact_ CON.html".
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            nullptr, QStringLiteral("Export Report"), m_folder + QStringLiteral("/./"),
            QStringLiteral("impact: CON"), QStringLiteral("html"));

        QVERIFY(!target.accepted);
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(title, QStringLiteral("Export Report"));
        QVERIFY(minimumWidth >= 480);
        QCOMPARE(folderText, m_folder);
        QVERIFY(folderReadOnly);
        // Click focus lets the path be selected with the mouse and copied, but keeps the field out
        // of the Tab order.
        QCOMPARE(folderFocus, Qt::ClickFocus);
        QCOMPARE(prefilled, QStringLiteral("impact_ CON.html"));
        // The whole name is selected, extension included, so that typing replaces it at once.
        QCOMPARE(selected, prefilled);
        QCOMPARE(hint, QStringLiteral("Files are saved only inside the Quorvane folder."));
        QCOMPARE(hintRole, QStringLiteral("muted"));
        QCOMPARE(buttonText, QStringLiteral("Export"));
        QCOMPARE(fieldNames, (QStringList{QStringLiteral("Folder:"), QStringLiteral("File name:")}));
    }

    // Each row gives the files already there, the typed name, the answer to an overwrite prompt if
    // one is due, and what the target and the field must hold afterwards.
    void exportNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("typed");          // "<keep>": leave the prefilled name
        QTest::addColumn<QString>("promptAnswer");   // empty: no prompt expected
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<bool>("openAfterExport");

        const QStringList report = {QStringLiteral("report.csv")};
        QTest::addRow("prefilled name") << QStringList() << "<keep>" << QString() << true
                                        << "suggested.csv" << "suggested.csv" << false;
        // The C++ literal stands for ..\x. The backslash counts as a separator on every platform,
        // so only "x" is left and gets the extension.
        QTest::addRow("relative path keeps only the name")
            << QStringList() << "..\\x" << QString() << true << "x.csv" << "x.csv" << false;
        QTest::addRow("absolute path keeps only the name")
            << QStringList() << "/etc/passwd" << QString() << true << "passwd.csv" << "passwd.csv" << false;
        // "report" first becomes "report.csv", which exists. The new name takes the next number,
        // "report (2).csv", and the field shows it too.
        QTest::addRow("existing, save with new name")
            << report << "report" << "Save with new name" << true << "report (2).csv" << "report (2).csv" << false;
        QTest::addRow("existing, replace")
            << report << "report.csv" << "Replace" << true << "report.csv" << "report.csv" << false;
        // Cancel answers only the prompt: the target is not accepted, but the dialog stays open
        // with the typed name, ready for another try.
        QTest::addRow("existing, cancel keeps the dialog open")
            << report << "report.csv" << "Cancel" << false << QString() << "report.csv" << true;
    }
    // Types a name into the real dialog and presses Export, with a second modal box nested inside
    // the first where the name is taken.
    void exportNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, typed);
        QFETCH(QString, promptAnswer);
        QFETCH(bool, accepted);
        QFETCH(QString, fileName);
        QFETCH(QString, fieldAfter);
        QFETCH(bool, openAfterExport);

        for (const QString &name : existing)
            QVERIFY(writeFile(m_folder + QLatin1Char('/') + name, "old"));

        ModalWatcher watcher;
        ShownBox prompt;
        bool stillOpen = false;
        QString fieldText;
        watcher.expect([&](QDialog *dialog) {
            if (typed != QLatin1String("<keep>"))
                nameField(dialog)->setText(typed);
            // Must be queued before the click: click() does not return until the prompt it opens
            // has been answered.
            if (!promptAnswer.isEmpty())
                watcher.expectBox(&prompt, promptAnswer);
            exportButton(dialog)->click();
            // Read straight after the click, while the handler still runs, so it tells whether
            // Export itself closed the dialog.
            stillOpen = dialog->isVisible();
            fieldText = nameField(dialog)->text();
        });
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            nullptr, QStringLiteral("Export Inventory (CSV)"), m_folder, QStringLiteral("suggested"),
            QStringLiteral("csv"));

        QVERIFY(watcher.unexpected.isEmpty());
        QCOMPARE(watcher.pending(), 0);
        // One dialog, plus the prompt in the rows that expect one. A prompt too many or too few
        // changes the count.
        QCOMPARE(watcher.shown(), promptAnswer.isEmpty() ? 1 : 2);
        if (!promptAnswer.isEmpty())
            QCOMPARE(prompt.title, QStringLiteral("File Already Exists"));
        QCOMPARE(stillOpen, openAfterExport);
        QCOMPARE(fieldText, fieldAfter);
        QCOMPARE(target.accepted, accepted);
        if (accepted) {
            QCOMPARE(target.fileName, fileName);
            QCOMPARE(target.folder, m_folder);
            QCOMPARE(target.path, m_folder + QLatin1Char('/') + fileName);
        }
        // Holds for the "Replace" row as well: the answer only settles the path, and writing is
        // left to the caller.
        for (const QString &name : existing) {
            QFile file(m_folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("old"));   // the dialog itself never writes
        }
    }

    // Cancel must leave no trace: no accepted target, no path and no file in the folder.
    void cancellingTheDialog()
    {
        ModalWatcher watcher;
        watcher.expect([](QDialog *dialog) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (plainText(button->text()) == QLatin1String("Cancel"))
                    button->click();
            }
        });
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            nullptr, QStringLiteral("Export"), m_folder, QStringLiteral("a"), QStringLiteral("csv"));
        QVERIFY(!target.accepted);
        QVERIFY(target.path.isEmpty());
        QVERIFY(QDir(m_folder).isEmpty());
    }

    // The only box expected is the error, so the name is never asked for when the folder cannot be
    // used. The report takes the title of the export and puts path and reason into its details.
    void missingFolderIsReported()
    {
        const QString missing = m_home.filePath(QStringLiteral("elsewhere/none"));
        ModalWatcher watcher;
        ShownBox box;
        watcher.expectBox(&box, QStringLiteral("OK"));
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            nullptr, QStringLiteral("Export Labels"), missing, QStringLiteral("a"), QStringLiteral("png"));
        QVERIFY(!target.accepted);
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(box.title, QStringLiteral("Export Labels"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("The file could not be exported."));
        QCOMPARE(box.detailed, QStringLiteral("Destination:\n%1\n\nReason:\nThe export folder could not be created.")
                                   .arg(missing));
    }

    void promptOverwrite_data()
    {
        // Escape has no button text, so a marker stands for it. The choice is stored as int, so
        // the column needs nothing from the enum type.
        QTest::addColumn<QString>("press");   // button text, or "<escape>"
        QTest::addColumn<int>("choice");
        QTest::addRow("replace") << "Replace" << int(OverwriteChoice::Replace);
        QTest::addRow("new name") << "Save with new name" << int(OverwriteChoice::SaveWithNewName);
        QTest::addRow("cancel") << "Cancel" << int(OverwriteChoice::Cancel);
        // Dismissing the prompt must never count as consent to overwrite, so Escape gives the same
        // result as Cancel.
        QTest::addRow("escape") << "<escape>" << int(OverwriteChoice::Cancel);
    }
    void promptOverwrite()
    {
        QFETCH(QString, press);
        QFETCH(int, choice);
        ModalWatcher watcher;
        ShownBox box;
        watcher.expectBox(&box, press);
        // The path is only quoted in the message; the test creates no such file.
        const OverwriteChoice result = ManagedFileDialogs::promptOverwrite(nullptr, QStringLiteral("/q/a.csv"));
        QCOMPARE(int(result), choice);
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QStringLiteral("File Already Exists"));
        QCOMPARE(box.text, QStringLiteral("A file with this name already exists:\n/q/a.csv"));
        QCOMPARE(box.informative, QStringLiteral("Replace it, save with a new name, or cancel?"));
        // The list is compared in order, so moving a button fails here too.
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Replace"),
                                           QStringLiteral("Save with new name")}));
    }

    // "Open Folder" is pressed in the first box. Opening fails in the test environment, which
    // brings up the second box, so both have to be queued before the call, in the order they
    // appear.
    void exportSuccessReport()
    {
        const QString written = m_folder + QStringLiteral("/a.csv");
        QVERIFY(writeFile(written, "x"));
        ModalWatcher watcher;
        ShownBox success;
        ShownBox openFailed;
        watcher.expectBox(&success, QStringLiteral("Open Folder"));
        watcher.expectBox(&openFailed, QStringLiteral("OK"));
        ManagedFileDialogs::reportExportSuccess(nullptr, QStringLiteral("Export Inventory (CSV)"), written);

        QCOMPARE(success.icon, QMessageBox::Information);
        QCOMPARE(success.title, QStringLiteral("Export Inventory (CSV)"));
        QCOMPARE(success.text, QStringLiteral("Export completed successfully."));
        QCOMPARE(success.informative, QStringLiteral("Saved to:\n%1").arg(written));
        QCOMPARE(success.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Open Folder")}));
        // The offscreen platform has no desktop shell, so the folder cannot be opened.
        QCOMPARE(watcher.shown(), 2);
        QCOMPARE(openFailed.icon, QMessageBox::Warning);
        // The warning keeps the title of the export, and its text names the folder, not the file:
        // for <folder>/a.csv it shows <folder>.
        QCOMPARE(openFailed.title, QStringLiteral("Export Inventory (CSV)"));
        QCOMPARE(openFailed.text, QStringLiteral("The folder could not be opened automatically.\n\nPath:\n%1\n\n"
                                                 "The folder could not be opened automatically.")
                                      .arg(m_folder));
    }

    // A message box reacts to Escape only if one of its buttons is its escape button, which is not
    // a given with two buttons; hence a test with a real key press.
    void exportSuccessReportClosesOnEscape()
    {
        const QString written = m_folder + QStringLiteral("/a.csv");
        QVERIFY(writeFile(written, "x"));
        ModalWatcher watcher;
        bool closedByEscape = false;
        watcher.expect([&closedByEscape](QDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            // Noted inside the handler, right after the key, so that a later closing by any other
            // means cannot be mistaken for the effect of Escape.
            closedByEscape = !dialog->isVisible();
        });
        ManagedFileDialogs::reportExportSuccess(nullptr, QStringLiteral("Export Inventory (CSV)"), written);
        QVERIFY2(closedByEscape, "Escape left the export report open");
        // Escape is the plain OK: no folder is opened, so no second box follows.
        QCOMPARE(watcher.shown(), 1);
        QVERIFY(watcher.unexpected.isEmpty());
    }

    // The empty title selects the default "Export Failed". What to try next stands in the box,
    // while path and system reason go under its details.
    void exportFailureReport()
    {
        ModalWatcher watcher;
        ShownBox box;
        watcher.expectBox(&box, QStringLiteral("OK"));
        ManagedFileDialogs::reportExportFailure(nullptr, QString(), QStringLiteral("/q/a.pdf"),
                                                QStringLiteral("No space left on device"));
        QCOMPARE(box.title, QStringLiteral("Export Failed"));
        QCOMPARE(box.text, QStringLiteral("The file could not be exported."));
        QCOMPARE(box.informative,
                 QStringLiteral("Source data was not changed.\n\nSelect another folder, check write permission, "
                                "or close the file if another application is using it, then try again."));
        QCOMPARE(box.detailed, QStringLiteral("Destination:\n/q/a.pdf\n\nReason:\nNo space left on device"));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    }

    // Covers the parts that may be missing: an empty title falls back to "Import Failed", and an
    // empty managed path leaves the details empty.
    void importFailureReport_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("managedPath");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QString>("details");
        // The reason stands in the box, not only under its details.
        QTest::addRow("reason and managed file")
            << "Inventory Import Failed" << "Unsupported file type." << "/q/Imports/a.csv"
            << "Inventory Import Failed" << "Unsupported file type.\n\nExisting data was not changed."
            << "Managed file:\n/q/Imports/a.csv";
        // With no reason to show, the text opens with the reassurance about existing data and ends
        // with general advice. With a reason, the reason leads and the advice is dropped.
        QTest::addRow("managed file only")
            << "" << "" << "/q/Imports/a.csv" << "Import Failed"
            << "Existing data was not changed.\n\nVerify that the file is a supported format and try again."
            << "Managed file:\n/q/Imports/a.csv";
        QTest::addRow("reason only") << "" << "Broken." << "" << "Import Failed"
                                     << "Broken.\n\nExisting data was not changed." << "";
    }
    void importFailureReport()
    {
        QFETCH(QString, title);
        QFETCH(QString, reason);
        QFETCH(QString, managedPath);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, informative);
        QFETCH(QString, details);
        ModalWatcher watcher;
        ShownBox box;
        watcher.expectBox(&box, QStringLiteral("OK"));
        ManagedFileDialogs::reportImportFailure(nullptr, title, reason, managedPath);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, expectedTitle);
        QCOMPARE(box.text, QStringLiteral("The selected file could not be imported."));
        QCOMPARE(box.informative, informative);
        QCOMPARE(box.detailed, details);
    }

    // Three outcomes: a copy in the imports folder, nothing at all for a cancelled choice, and an
    // error box for a type that is not accepted.
    void prepareImport_data()
    {
        QTest::addColumn<QString>("source");   // file name below an outside folder; empty = cancelled
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QString>("failureDetails");
        // The capital extension is deliberate: it must match "csv" in the list of accepted types
        // regardless of case.
        QTest::addRow("copied into Imports") << "stock.CSV" << true << QString();
        QTest::addRow("cancelled") << "" << false << QString();
        QTest::addRow("unsupported type") << "stock.ods" << false
                                          << QStringLiteral("The selected file type is not supported.");
    }
    // An empty result means there is nothing to import, whether through cancelling or failure; the
    // box is what tells the two apart.
    void prepareImport()
    {
        QFETCH(QString, source);
        QFETCH(bool, managed);
        QFETCH(QString, failureDetails);
        // A folder of its own, away from the managed ones, so the file has to be copied in to end
        // up under Imports.
        QTemporaryDir outside;
        const QString sourcePath = source.isEmpty() ? QString() : outside.filePath(source);
        if (!sourcePath.isEmpty())
            QVERIFY(writeFile(sourcePath, "id;qty\n"));
        const QString imports = AppDataPaths::importsDir();

        ModalWatcher watcher;
        ShownBox box;
        // Queued only for the row that fails. In the other rows any box is a surprise and breaks
        // the checks on the watcher below.
        if (!failureDetails.isEmpty())
            watcher.expectBox(&box, QStringLiteral("OK"));
        const QString result = ManagedFileDialogs::prepareImport(
            nullptr, sourcePath, imports, {QStringLiteral("xlsx"), QStringLiteral("csv")});

        QVERIFY(watcher.unexpected.isEmpty());
        QCOMPARE(watcher.shown(), failureDetails.isEmpty() ? 0 : 1);
        QCOMPARE(!result.isEmpty(), managed);
        if (managed) {
            QCOMPARE(QFileInfo(result).absolutePath(), imports);
            QFile copy(result);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), QByteArray("id;qty\n"));
            // init() empties only m_folder, so the copy made in the imports folder has to be
            // removed here.
            QVERIFY(QFile::remove(result));
        }
        if (!failureDetails.isEmpty()) {
            QCOMPARE(box.title, QStringLiteral("Import Failed"));
            // Only the start is compared, because the report adds its own sentence about existing
            // data after the reason.
            QVERIFY2(box.informative.startsWith(failureDetails), qPrintable(box.informative));
        }
    }

    // An empty start folder must open the dialog in the managed imports folder. Nothing is picked,
    // so the call returns an empty path.
    void importFileDialogStartsInImports()
    {
        ModalWatcher watcher;
        QString title;
        QString directory;
        watcher.expect([&](QDialog *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            // Inside a lambda QVERIFY returns from the handler only and the test goes on, but the
            // failure is recorded all the same.
            QVERIFY(fileDialog);
            title = fileDialog->windowTitle();
            directory = fileDialog->directory().absolutePath();
        });
        const QString chosen = ManagedFileDialogs::getImportFilePath(
            nullptr, QStringLiteral("Import Inventory"), QString(), QStringLiteral("CSV (*.csv)"));
        QVERIFY(chosen.isEmpty());
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(title, QStringLiteral("Import Inventory"));
        QCOMPARE(directory, AppDataPaths::importsDir());
    }

    // Compares the width of each visible column with what its delegate asks for, so a cut size,
    // type or date is found without looking at pixels. The name column is left to the next test.
    void importFileDialogShowsWholeColumns()
    {
        // A backup archive of 17 KiB: its size and type were cut to "17…iB" and "Zi…ve".
        const QString archive = m_folder + QStringLiteral("/QVN_backup_2026-03-01_090000.zip");
        // 17 * 1024 + 300 makes 17708 bytes, enough for a size text with two digits and its unit.
        QVERIFY(writeFile(archive, QByteArray(17 * 1024 + 300, 'x')));
        ModalWatcher watcher;
        QStringList cut;
        bool listed = false;
        watcher.expect([&](QDialog *dialog) {
            // "treeView" is the object name Qt gives the detail view in its own file dialog. A
            // native dialog would have no such widget to find.
            auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(files);
            // The file model reads the folder in the background, so rows appear some time after
            // the dialog does. The wait ends with the first row and gives up after ten seconds.
            listed = QTest::qWaitFor([files] { return files->model() && files->model()->rowCount(files->rootIndex()) > 0; },
                                     10000);
            // Lets the events that follow the first rows run, so the widths are read after the
            // columns have settled.
            QTest::qWait(100);
            const QModelIndex first = files->model()->index(0, 0, files->rootIndex());
            // Starts at 1 to pass over the name, whose column may be narrower than its text.
            // Hidden columns have no width worth checking.
            for (int column = 1; column < files->header()->count(); ++column) {
                if (files->isColumnHidden(column))
                    continue;
                const QModelIndex cell = first.siblingAtColumn(column);
                const QString text = cell.data().toString();
                QStyleOptionViewItem option;
                option.initFrom(files);
                option.widget = files;
                option.font = files->font();
                // The delegate's own hint includes its margins, which the bare width of the text
                // would miss.
                const int needed = files->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
                // A 60 px column for a cell that needs 75 adds its text with "(60 < 75)", so the
                // failure message names every cut cell.
                if (files->header()->sectionSize(column) < needed)
                    cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(files->header()->sectionSize(column)).arg(needed);
            }
        });
        const QString chosen = ManagedFileDialogs::getImportFilePath(nullptr, QStringLiteral("Restore Backup"), m_folder,
                                                                     QStringLiteral("QVN Backup (*.zip)"));
        QVERIFY(chosen.isEmpty());
        QCOMPARE(watcher.shown(), 1);
        // With no row listed there would be no text to measure and the list of cut cells could
        // stay empty, so the listing is checked on its own.
        QVERIFY(listed);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // Reworks the elision from the view's own mode and column width, then sends a tool tip event
    // over the same row to read the full name.
    void importFileDialogShowsLongNamesWhole()
    {
        // The names in a backup folder differ at their end: a name cut there ("QVN_backup_2026-03-…")
        // told two archives apart by nothing. The end shows, and the tip holds the whole name.
        const QString name = QStringLiteral("QVN_backup_2026-03-01_090000_before_the_spring_carp_recipes_and_new_lots.zip");
        QVERIFY(writeFile(m_folder + QLatin1Char('/') + name, QByteArray(2048, 'x')));
        ModalWatcher watcher;
        QString shown;
        QString tip;
        watcher.expect([&](QDialog *dialog) {
            auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(files);
            QVERIFY(QTest::qWaitFor([files] { return files->model() && files->model()->rowCount(files->rootIndex()) > 0; },
                                    10000));
            QTest::qWait(100);
            // init() left the folder empty, so the one archive written above is row 0.
            const QModelIndex cell = files->model()->index(0, 0, files->rootIndex());
            QCOMPARE(cell.data().toString(), name);
            // What the view draws in the name column: the text elided to the column's room for it.
            QStyleOptionViewItem option;
            option.initFrom(files);
            option.font = files->font();
            option.textElideMode = files->textElideMode();
            const QRect row = files->visualRect(cell);
            // Room taken by the file icon: its width plus 8 when the view sets an icon size,
            // otherwise 24. A 16 px icon in a 300 px column leaves 300 - 24 - 8 = 268 px for the
            // text.
            const int iconRoom = files->iconSize().width() > 0 ? files->iconSize().width() + 8 : 24;
            shown = files->fontMetrics().elidedText(name, option.textElideMode,
                                                    files->header()->sectionSize(0) - iconRoom - 8);
            // visualRect() is in viewport coordinates, so the event goes to the viewport and its
            // global point is mapped from there, not from the view.
            QHelpEvent help(QEvent::ToolTip, row.center(), files->viewport()->mapToGlobal(row.center()));
            QCoreApplication::sendEvent(files->viewport(), &help);
            QTest::qWait(50);
            tip = QToolTip::text();
            // The tip is global to the application; hidden here, it cannot be read by a later test
            // as its own.
            QToolTip::hideText();
        });
        const QString chosen = ManagedFileDialogs::getImportFilePath(nullptr, QStringLiteral("Restore Backup"), m_folder,
                                                                     QStringLiteral("QVN Backup (*.zip)"));
        QVERIFY(chosen.isEmpty());
        QCOMPARE(watcher.shown(), 1);
        // Either outcome is fine: the name fits, or its end survives. Eliding at the right would
        // lose "new_lots.zip" and fail.
        QVERIFY2(shown == name || shown.endsWith(QStringLiteral("new_lots.zip")), qPrintable(shown));
        QCOMPARE(tip, name);
    }

private:
    // Deleted with the test object, along with everything the tests wrote beneath it.
    QTemporaryDir m_home;
    // The managed export folder below m_home, set once in initTestCase() and recreated empty by
    // init().
    QString m_folder;
};

QTEST_MAIN(TestManagedFileDialogs)
#include "TestManagedFileDialogs.moc"
