/*
 * Hands a production run on in three ways: as a signal carrying its batch id, as a dialog over its
 * data, or as a file at a path the user picks. Apart from the context menu, which takes the row
 * under the pointer, the run is found by separate routes: `selectedRecord` for batch details and
 * dialogs, `currentBatchId` for labels, and the first selected cell for the certificate. Without a
 * run the first two routes do nothing, while the certificate export shows a toast. Row exports
 * gather their list first, then share one routine per format.
 */
#include "ui/production/ProductionLogTab.h"

#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/production/LabelEditorDialog.h"
#include "ui/production/LotCertificatePdf.h"
#include "ui/production/ProductionEvidenceDetailDialog.h"
#include "ui/production/ProductionIntelligenceDialog.h"
#include "ui/production/ProductionLogTableModel.h"
#include "ui/production/ProductionObservationDialog.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/explain/FunctionalSystemEvidenceDialog.h"
#include "ui/explain/RecipeExplainabilityReportDialog.h"
#include "ui/common/ToastWidget.h"
#include "workbench/production/ProductionWorkbench.h"

#include <QFile>
#include <QMenu>
#include <QTableView>

// What the log does with the selected run: its batch, its observations, its label, its frozen
// evidence, its lot certificate, and the exports of the rows shown or of all.

void ProductionLogTab::openSelectedBatch()
{
    if (const ProductionRecord *record = selectedRecord())
        emit openBatchRequested(record->batchId);
}

void ProductionLogTab::openObservationEditor()
{
    const ProductionRecord *record = selectedRecord();
    if (!record)
        return;
    // Taken as a value before the dialog runs its own event loop, so the signal at the end depends
    // neither on `record` nor on the selection still being what it was when the editor opened.
    const QString batchId = record->batchId.trimmed();
    ProductionObservationDialog dialog(*record, m_workbench->batch(batchId), m_workbench->supplierRows(),
                                       m_workbench->eggLiquidMl(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tab stores nothing itself: the edited values leave through this signal, and a cancelled
    // dialog ends without one.
    emit productionObservationsSaved(batchId, dialog.observations(), dialog.hasObservations());
}

QString ProductionLogTab::currentBatchId() const
{
    const QModelIndex current = m_table->currentIndex();
    // An invalid index has row -1, so validity is tested before the model is asked for a record.
    const QString batchId = current.isValid() ? m_model->recordAt(current.row()).batchId : QString();
    // Trimming only decides whether there is an id at all: "  " yields an empty string, while " B7
    // " comes back with its spaces. Callers therefore need no check beyond `isEmpty`.
    return batchId.trimmed().isEmpty() ? QString() : batchId;
}

void ProductionLogTab::openLabelForSelection()
{
    if (const QString batchId = currentBatchId(); !batchId.isEmpty())
        emit batchLabelRequested(batchId);
}

void ProductionLogTab::openLabelEditor()
{
    LabelEditorDialog dialog(m_brandingStore, this);
    dialog.exec();
}

QMenu *ProductionLogTab::tableContextMenu(const QPoint &pos, QWidget *parent)
{
    // Works from the row under the pointer rather than the current one, so the menu does not
    // depend on the click having moved the selection.
    const QModelIndex index = m_table->indexAt(pos);
    if (!index.isValid())
        return nullptr;
    const int row = index.row();
    const QString batchId = m_model->recordAt(row).batchId;
    if (batchId.trimmed().isEmpty())
        return nullptr;
    auto *menu = new QMenu(parent);
    // `openSelectedBatch` takes no argument and reads the selection, so this action makes its row
    // current first. The label actions below carry their own copy of the id and leave the
    // selection alone. Captures are by value because the actions fire after this method has
    // returned.
    menu->addAction(tr("Open batch details"), this, [this, row] {
        m_table->setCurrentIndex(m_model->index(row, 0));
        openSelectedBatch();
    });
    menu->addAction(tr("View Label"), this, [this, batchId] { emit batchLabelRequested(batchId); });
    menu->addSeparator();
    menu->addAction(tr("Export as PDF…"), this, [this, batchId] { emit batchLabelExportPdfRequested(batchId); });
    menu->addAction(tr("Export as PNG…"), this, [this, batchId] { emit batchLabelExportPngRequested(batchId); });
    return menu;
}

void ProductionLogTab::onTableContextMenu(const QPoint &pos)
{
    QMenu *menu = tableContextMenu(pos, this);
    if (!menu)
        return;
    // `popup` returns at once while the menu is still open, so the menu cannot be freed here;
    // without this attribute each one would stay alive as a child of the tab until the tab is
    // destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_table->viewport()->mapToGlobal(pos));
}

void ProductionLogTab::exportLabelPdfForSelection()
{
    if (const QString batchId = currentBatchId(); !batchId.isEmpty())
        emit batchLabelExportPdfRequested(batchId);
}

void ProductionLogTab::exportLabelPngForSelection()
{
    if (const QString batchId = currentBatchId(); !batchId.isEmpty())
        emit batchLabelExportPngRequested(batchId);
}

void ProductionLogTab::openFrozenFunctionalSystemsEvidence()
{
    const ProductionRecord *record = selectedRecord();
    if (!record)
        return;
    const FunctionalSystemSnapshot systems = m_workbench->frozenFunctionalSystems(*record);
    // A run whose snapshot is not usable opens nothing, and no message is shown.
    if (FunctionalSystemSnapshot::isUsable(systems))
        FunctionalSystemEvidenceDialog::showEvidence(this, systems, true);
}

void ProductionLogTab::openFrozenExplainabilityReport()
{
    const ProductionRecord *record = selectedRecord();
    if (!record)
        return;
    const RecipeExplainabilityReport report = m_workbench->frozenExplainabilityReport(*record);
    if (report.isUsable())
        RecipeExplainabilityReportDialog::showReport(this, report);
}

void ProductionLogTab::openEvidenceDetail()
{
    const ProductionRecord *record = selectedRecord();
    if (!record)
        return;
    ProductionEvidenceDetailDialog dialog(*record, this);
    dialog.exec();
}

void ProductionLogTab::openProductionIntelligence()
{
    showProductionIntelligenceDialog(this, m_workbench->records());
}

void ProductionLogTab::exportCsvAll()
{
    exportCsvRows(m_workbench->records(), QStringLiteral("production_log_all.csv"));
}

void ProductionLogTab::exportCsvFiltered()
{
    // The rows are written in record order, whatever column the table is sorted by.
    exportCsvRows(filteredRecords(), QStringLiteral("production_log_filtered.csv"));
}

void ProductionLogTab::exportExcelAll()
{
    exportExcelRows(m_workbench->records(), QStringLiteral("production_log_all.xlsx"));
}

void ProductionLogTab::exportExcelFiltered()
{
    exportExcelRows(filteredRecords(), QStringLiteral("production_log_filtered.xlsx"));
}

void ProductionLogTab::exportCsvRows(const QList<ProductionRecord> &records, const QString &defaultFileName)
{
    // Checked before the file dialog, so nobody picks a path for an export that has no rows.
    if (records.isEmpty()) {
        showToast(this, tr("No rows to export."), ToastWidget::Info);
        return;
    }
    const QString title = tr("Export Production Log CSV");
    // Base name and extension go in separately: "production_log_all.csv" becomes
    // "production_log_all" plus "csv". `remove` edits its string in place, hence the copy of the
    // const argument.
    const ManagedExportTarget target =
        ManagedFileDialogs::getExportFilePath(this, title, AppDataPaths::exportsProductionDir(),
                                              QString(defaultFileName).remove(QStringLiteral(".csv")),
                                              QStringLiteral("csv"));
    if (!target.accepted)
        return;
    const OperationStatus written = m_workbench->exportCsv(target.path, records);
    if (!written) {
        ManagedFileDialogs::reportExportFailure(this, title, target.path, written.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}

// Takes the same steps as `exportCsvRows`, so a change to the empty check, the cancel path or the
// reporting usually belongs in both.
void ProductionLogTab::exportExcelRows(const QList<ProductionRecord> &records, const QString &defaultFileName)
{
    if (records.isEmpty()) {
        showToast(this, tr("No rows to export."), ToastWidget::Info);
        return;
    }
    const QString title = tr("Export Production Log Excel");
    const ManagedExportTarget target =
        ManagedFileDialogs::getExportFilePath(this, title, AppDataPaths::exportsProductionDir(),
                                              QString(defaultFileName).remove(QStringLiteral(".xlsx")),
                                              QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    if (const OperationStatus written = m_workbench->exportWorkbook(target.path, records); !written) {
        ManagedFileDialogs::reportExportFailure(this, title, target.path, written.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}

// `content` must not be null. When nothing is selected it is left untouched.
bool ProductionLogTab::selectedCertificateContent(LotCertificateContent *content) const
{
    // A table view has no selection model until it is given a model, which counts here as no
    // selection.
    const QModelIndexList selected = m_table->selectionModel() ? m_table->selectionModel()->selectedIndexes()
                                                               : QModelIndexList();
    if (selected.isEmpty())
        return false;
    // With cells selected in several rows, only the row of the first index in the list is used.
    const int row = selected.first().row();
    content->producedAt = m_model->cellText(row, ProductionLogTableModel::ProducedAtColumn);
    content->lot = m_model->cellText(row, ProductionLogTableModel::LotColumn);
    content->recipe = m_model->cellText(row, ProductionLogTableModel::RecipeColumn);
    content->version = m_model->cellText(row, ProductionLogTableModel::VersionColumn);
    content->batchKg = m_model->cellText(row, ProductionLogTableModel::BatchKgColumn);
    content->operatorName = m_model->cellText(row, ProductionLogTableModel::OperatorColumn);
    // The raw material lots come from the record, not from cell texts. If the lookup finds no
    // record, `rawMaterialLots` keeps what it held and the result is still true, so pass a fresh
    // `content`.
    if (const ProductionRecord *record = m_workbench->record(m_model->recordAt(row).batchId))
        content->rawMaterialLots = rawMaterialLotLines(*record);
    return true;
}

void ProductionLogTab::exportLotCertificate()
{
    LotCertificateContent content;
    if (!selectedCertificateContent(&content)) {
        showToast(this, tr("Select a production run first."), ToastWidget::Info);
        return;
    }
    const QString title = tr("Save Lot Certificate");
    const ManagedExportTarget target =
        ManagedFileDialogs::getExportFilePath(this, title, AppDataPaths::exportsReportsDir(),
                                              lotCertificateBaseName(content.lot), QStringLiteral("pdf"));
    if (!target.accepted)
        return;
    // The PDF is first written beside its destination, "lot.pdf" as "lot.pdf.tmp", so a failed
    // write does not damage a file already at the chosen path.
    const QString tempPath = target.path + QStringLiteral(".tmp");
    // A writer that reports success but leaves no file counts as a failure too. Removing a file
    // that is not there does no harm.
    if (!writeLotCertificatePdf(tempPath, content) || !QFile::exists(tempPath)) {
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(this, tr("Export failed"), target.path,
                                                tr("Could not write the PDF file."));
        return;
    }
    // Only a complete PDF gets this far; the commit puts it at the chosen path. If that fails, the
    // temporary file is removed here so that it does not stay in the user's folder.
    const OperationStatus committed = ManagedFileService::commitTempFile(target.path, tempPath);
    if (!committed) {
        QFile::remove(tempPath);
        // The commit's own message is preferred, with the general text standing in when it is
        // empty, so the user is always given a reason.
        ManagedFileDialogs::reportExportFailure(this, tr("Export failed"), target.path,
                                                committed.message.isEmpty() ? tr("Could not write the PDF file.")
                                                                            : committed.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}
