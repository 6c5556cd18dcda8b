// The inventory tab's import and exports: the file work is the workbench's
// (and InventorySpreadsheets' below it), this file asks for files and
// answers, and shows the outcome.

#include "ui/inventory/InventoryTab.h"

#include "platform/AppDataPaths.h"
#include "ui/catalog/ReferenceAssignmentImportReviewDialog.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/common/ToastWidget.h"
#include "workbench/inventory/InventoryWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Returns an empty string when no item kept its lot quantity; both importers drop empty notes from
// their report.
QString lotKeptText(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    // The count covers every name, but the list stops at twelve to keep the message short: 15
    // names give "15 lot-tracked item(s)" followed by the first 12, one per line. A free function
    // has no tr() of the tab, so the translation context is named here.
    return QCoreApplication::translate("InventoryTab",
                                       "%1 lot-tracked item(s) keep the quantity of their lots; their other fields "
                                       "were imported:\n%2")
        .arg(names.size())
        .arg(names.mid(0, 12).join(QLatin1Char('\n')));
}

} // namespace

// Fills m_files with the real dialogs and folders. The import and export code calls these hooks
// without testing them, so this must run before either, and before setFileHooks, whose
// replacements it would overwrite.
void InventoryTab::installDefaultFileHooks()
{
    m_files.chooseImportFile = [](QWidget *parent) {
        const QString importsDir = AppDataPaths::importsDir();
        const QString chosen = ManagedFileDialogs::getImportFilePath(parent, tr("Import Inventory"), importsDir,
                                                                     tr("Excel workbook (*.xlsx);;CSV: QVN's "
                                                                        "export, a table with an Ingredient column "
                                                                        "or index lines (*.csv)"));
        // An empty path stands for a cancelled choice, and loadInventory then stops without a
        // message.
        if (chosen.isEmpty())
            return QString();
        // The import reads the path returned here, which need not be the one the user chose.
        return ManagedFileDialogs::prepareImport(parent, chosen, importsDir,
                                                 {QStringLiteral("xlsx"), QStringLiteral("csv")});
    };
    m_files.chooseExportPath = [](QWidget *parent, const QString &title, const QString &baseName,
                                  const QString &suffix) {
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            parent, title, AppDataPaths::exportsInventoryDir(), baseName, suffix);
        // A target that was not accepted becomes an empty path, which exportTo takes as a cancel.
        return target.accepted ? target.path : QString();
    };
    m_files.reportExportSuccess = &ManagedFileDialogs::reportExportSuccess;
    m_files.reportExportFailure = &ManagedFileDialogs::reportExportFailure;
    m_files.reportImportFailure = &ManagedFileDialogs::reportImportFailure;
    m_files.reviewReferences = [](QWidget *parent, const ReferenceImportSummary &summary,
                                  const IngredientCatalog &catalog, QList<ReferenceImportMatch> *accepted) {
        ReferenceAssignmentImportReviewDialog dialog(summary, &catalog, parent);
        // The accepted matches are written only after the dialog was confirmed; a cancel leaves
        // the caller's list as it was.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *accepted = dialog.acceptedMatches();
        return true;
    };
    m_files.toast = [](QWidget *parent, const QString &text) { showToast(parent, text, ToastWidget::Type(0)); };
    // Gives the chosen mode, or no value when the user cancels or closes the box. finishImport
    // then imports nothing.
    m_files.chooseImportMode = [](QWidget *parent, const QString &title,
                                  const QString &question,
                                  const QString &details) -> std::optional<InventoryImportMode> {
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
        // The question is drawn from the import data, so it must not be interpreted as rich text.
        usePlainText(box);
        if (!details.isEmpty())
            box.setDetailedText(details);
        QPushButton *merge = box.addButton(tr("Merge"), QMessageBox::AcceptRole);
        QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        // Merge loses nothing, so it is what Return chooses.
        box.setDefaultButton(merge);
        // The result of exec() does not identify buttons added with their own text, so the clicked
        // button is compared below.
        box.exec();
        if (box.clickedButton() == merge)
            return InventoryImportMode::Merge;
        if (box.clickedButton() == replace)
            return InventoryImportMode::Replace;
        return std::nullopt;
    };
    m_files.safetyCopyFolder = [] { return AppDataPaths::managedBackupsDir(); };
}

// Takes over only the hooks that are set. An empty one keeps the present hook, so a caller can
// replace a single dialog, and no hook can be cleared this way.
void InventoryTab::setFileHooks(const FileHooks &hooks)
{
    if (hooks.chooseImportFile)
        m_files.chooseImportFile = hooks.chooseImportFile;
    if (hooks.chooseExportPath)
        m_files.chooseExportPath = hooks.chooseExportPath;
    if (hooks.reportExportSuccess)
        m_files.reportExportSuccess = hooks.reportExportSuccess;
    if (hooks.reportExportFailure)
        m_files.reportExportFailure = hooks.reportExportFailure;
    if (hooks.reportImportFailure)
        m_files.reportImportFailure = hooks.reportImportFailure;
    if (hooks.reviewReferences)
        m_files.reviewReferences = hooks.reviewReferences;
    if (hooks.toast)
        m_files.toast = hooks.toast;
    if (hooks.chooseImportMode)
        m_files.chooseImportMode = hooks.chooseImportMode;
    if (hooks.safetyCopyFolder)
        m_files.safetyCopyFolder = hooks.safetyCopyFolder;
}

// Asked before the file dialog opens, so nobody picks a path for an export that cannot run.
bool InventoryTab::exportableOrSay()
{
    const OperationStatus exportable = m_workbench->exportable();
    if (!exportable.ok)
        message(QMessageBox::Information, tr("Inventory Empty"), exportable.message);
    return exportable.ok;
}

// The sequence both exports share: check, suggest a name, ask for the path, write, report. The
// format's own work is in write, which runs only once a path was chosen; a cancelled dialog ends
// without a message.
void InventoryTab::exportTo(const QString &title, const QString &baseName, const QString &dateFormat,
                            const QString &suffix, const std::function<OperationStatus(const QString &path)> &write)
{
    if (!exportableOrSay())
        return;
    // The stamp in the suggested name comes from the workbench's export request, not from a clock
    // read here.
    const QDateTime stamp = m_workbench->exportRequest().generatedAt;
    const QString path = m_files.chooseExportPath(this, title, baseName + stamp.toString(dateFormat), suffix);
    if (path.isEmpty())
        return;
    if (const OperationStatus written = write(path); !written.ok) {
        m_files.reportExportFailure(this, tr("Export Failed"), path, written.message);
        return;
    }
    m_files.reportExportSuccess(this, title, path);
}

void InventoryTab::exportInventoryCSV()
{
    exportTo(tr("Export Inventory (CSV)"), QStringLiteral("inventory_"), QStringLiteral("yyyy-MM-dd"),
             QStringLiteral("csv"), [this](const QString &path) { return m_workbench->exportCsv(path); });
}

void InventoryTab::exportInventoryExcel()
{
    // The name carries the time to the minute, so reports made in different minutes of one day get
    // different suggestions, while the CSV name stays the same all day. A hyphen separates hours
    // and minutes because Windows does not allow a colon in file names.
    exportTo(tr("Export Inventory (Excel)"), QStringLiteral("inventory_report_"), QStringLiteral("yyyy-MM-dd_HH-mm"),
             QStringLiteral("xlsx"), [this](const QString &path) { return m_workbench->exportWorkbook(path); });
}

void InventoryTab::loadInventory()
{
    const QString managedPath = m_files.chooseImportFile(this);
    if (managedPath.isEmpty())
        return;
    // The suffix alone chooses the reader. It is the part after the last dot, in lower case:
    // "Stock.XLSX" goes to importWorkbook and "stock.old.csv" to importCsv.
    const QString suffix = QFileInfo(managedPath).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        importCsv(managedPath);
    else if (suffix == QLatin1String("xlsx"))
        importWorkbook(managedPath);
    else
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), tr("Unsupported file type."), managedPath);
}

// Does what both importers share once the file is read: choose the mode, keep a copy before a
// replace, apply. True means the stock was committed. On false the user has cancelled or has
// already been told, so the caller just returns; notes gains entries only on success.
bool InventoryTab::finishImport(const InventoryImportData &data, const QString &managedPath, QStringList *notes)
{
    // Checked before the mode is asked, so a file without a usable row cannot get as far as a
    // replace.
    if (data.items.isEmpty()) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"),
                                    (tr("No row of the file could be imported.") + QStringLiteral("\n\n")
                                     + InventoryImport::unmatchedReport(data))
                                        .trimmed(),
                                    managedPath);
        return false;
    }
    const InventoryImport::PlanQuestion question = m_workbench->importQuestion(data);
    const std::optional<InventoryImportMode> mode =
        m_files.chooseImportMode(this, tr("Import Inventory"), question.text, question.details);
    if (!mode)
        return false;
    // Stays empty for a merge, which is how the note about the saved copy is left out below.
    QString safetyCopy;
    if (*mode == InventoryImportMode::Replace) {
        // Written before anything changes: a replace that cannot keep its copy does not run.
        if (const OperationStatus kept = m_workbench->keepSafetyCopy(m_files.safetyCopyFolder(), &safetyCopy);
            !kept.ok) {
            m_files.reportImportFailure(this, tr("Inventory Import Failed"), kept.message, managedPath);
            return false;
        }
    }
    const InventoryImport::Outcome outcome = m_workbench->applyImport(data, *mode);
    // A repeated file and a skipped import are told as information. Both are tested before
    // committed(), so neither is shown as a failed import.
    if (outcome.result.idempotentHit) {
        message(QMessageBox::Information, tr("Inventory import review"),
                tr("This file's stock was already imported; nothing was changed."));
        return false;
    }
    if (outcome.result.skipped) {
        message(QMessageBox::Information, tr("Inventory import review"), outcome.result.message);
        return false;
    }
    if (!outcome.result.committed()) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), outcome.result.message, managedPath);
        return false;
    }
    notes->append(lotKeptText(outcome.lotQuantitiesKept));
    if (!safetyCopy.isEmpty())
        notes->append(tr("The inventory as it was before the import was saved as:\n%1")
                          .arg(QDir::toNativeSeparators(safetyCopy)));
    return true;
}

void InventoryTab::importCsv(const QString &managedPath)
{
    InventoryImportData data;
    const OperationStatus read = m_workbench->readCsv(managedPath, &data);
    if (!read.ok) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), read.message, managedPath);
        return;
    }
    QStringList notes;
    if (!finishImport(data, managedPath, &notes))
        return;
    QStringList report = QStringList{InventoryImport::unmatchedReport(data)} + notes;
    // Empty parts are taken out before joining; otherwise an import with nothing to say would
    // still open a review message of blank lines.
    report.removeAll(QString());
    if (!report.isEmpty())
        message(QMessageBox::Information, tr("Inventory import review"), report.join(QStringLiteral("\n\n")));
    m_files.toast(this, tr("Inventory imported from CSV"));
}

// Imports the stock as importCsv does, then offers the reference assignments found in the
// workbook. The stock is already committed by then, so declining the review does not undo it.
void InventoryTab::importWorkbook(const QString &managedPath)
{
    InventoryImportData data;
    const OperationStatus read = m_workbench->readWorkbook(managedPath, &data);
    if (!read.ok) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), read.message, managedPath);
        return;
    }
    QStringList notes;
    if (!finishImport(data, managedPath, &notes))
        return;

    const ReferenceImportSummary summary = summarizeReferenceImport(data.referenceMatches);
    QList<ReferenceImportMatch> accepted;
    // The dialog opens only when the summary calls for a review, and accepted is used only after
    // it was confirmed.
    if (summary.needsReview() && m_files.reviewReferences(this, summary, m_workbench->catalog(), &accepted)) {
        const int applied = m_workbench->applyReferenceMatches(accepted);
        // Listeners are told only when at least one assignment was really applied; accepted
        // matches may come to none.
        if (applied > 0)
            emit ingredientReferenceAssignmentsChanged();
        m_files.toast(this, tr("Inventory imported · %1 reference assignment(s) applied").arg(applied));
    }

    QStringList report = QStringList{InventoryImport::unmatchedReport(data)} + notes;
    report.removeAll(QString());
    if (!report.isEmpty())
        message(QMessageBox::Information, tr("Inventory import review"), report.join(QStringLiteral("\n\n")));
    // The number is that of the items read from the workbook, including those whose lot quantities
    // were kept.
    m_files.toast(this, tr("Inventory imported from Excel · %n items", nullptr, static_cast<int>(data.items.size())));
}
