#include "ui/production/BatchesTab.h"

#include "core/Vocabulary.h"
#include "platform/AppDataPaths.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/TableColumnFit.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateContent.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/production/BatchHistoryTableModel.h"
#include "ui/production/ProductionSheetPrinter.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>

#include <algorithm>

// The committed batches: the history table, its filter, deletion and exports.

void BatchesTab::refreshHistory()
{
    m_historyModel->setTable(m_workbench->historyTable(), BatchHistoryView::headers());
    QHeaderView *header = m_historyTable->horizontalHeader();
    header->setStretchLastSection(false);
    // Never narrower than the header text ("Actual extra water" was cut at both ends) nor than the
    // values in view: German showed "1,47 …", "unvol…" and "Lufttrocknu…" at 1280 px.
    fitColumnsToShownRows(m_historyTable, BatchHistoryView::columnWidths(), 0);
    fitHistoryRecipeColumn();
    if (m_workbench->history().isEmpty()) {
        UiEmptyStateContent content;
        content.title = tr("No prepared batches");
        content.description = tr("Scale a recipe and create a batch to prepare production.");
        m_emptyState->setContent(content);
        m_emptyState->show();
        m_historyTable->hide();
    } else {
        m_emptyState->clear();
        m_emptyState->hide();
        m_historyTable->show();
    }
    applyHistoryFilter();
    // The batch on screen was deleted (or its row went): the tab showed it on, with Commit Batch
    // disabled "while viewing history", until the user changed the recipe. It plans again.
    const QList<BatchRecord> &history = m_workbench->history();
    if (m_viewingCommittedBatch
        && (m_shownHistoryIndex < 0 || m_shownHistoryIndex >= history.size()
            || history.at(m_shownHistoryIndex).batchId != m_shownBatchId))
        repick();
}

void BatchesTab::fitHistoryRecipeColumn()
{
    // The recipe name takes the room the value columns leave. Stretched, it went down to a few
    // letters at 1280 px in German, where the values are wider; at its minimum the table scrolls.
    const QHeaderView *header = m_historyTable->horizontalHeader();
    const int minimum = std::max(BatchHistoryView::columnWidths().value(0), header->sectionSizeHint(0));
    fillRoomWithColumn(m_historyTable, 0, minimum);
}

void BatchesTab::historyFilterEdited()
{
    m_workbench->setHistoryFilter(m_historyFilter->text(), BatchHistoryView::Range(std::max(0, m_rangeCombo->currentIndex())));
    applyHistoryFilter();
}

void BatchesTab::applyHistoryFilter()
{
    const QString needle = m_historyFilter->text();
    const auto range = BatchHistoryView::Range(std::max(0, m_rangeCombo->currentIndex()));
    const QDateTime now = QDateTime::currentDateTime();
    // A filter that passes every row over rows none of which is hidden leaves them as they are:
    // the walk asked each of 40,000 rows of a long history to show at every opening and commit.
    if (!m_historyRowsHidden && BatchHistoryView::hidesNothing(needle, range))
        return;
    const BatchHistoryView::Table &table = m_historyModel->table();
    bool hidden = false;
    for (int r = 0; r < table.rowCount(); ++r) {
        const bool hide = !BatchHistoryView::isVisible(table, r, needle, range, now);
        m_historyTable->setRowHidden(r, hide);
        hidden = hidden || hide;
    }
    m_historyRowsHidden = hidden;
}

void BatchesTab::historyRowSelected()
{
    const QModelIndexList selected = m_historyTable->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    showCommittedBatch(m_historyModel->table().historyIndex(selected.first().row()));
}

void BatchesTab::selectHistoryBatch(const QString &batchId)
{
    if (batchId.trimmed().isEmpty())
        return;
    const int row = m_historyModel->rowOfBatch(batchId);
    if (row < 0)
        return;
    // Cleared first, so a row already selected is shown again.
    m_historyTable->clearSelection();
    m_historyTable->selectRow(row);
    m_historyTable->scrollTo(m_historyModel->index(row, 0), QAbstractItemView::PositionAtCenter);
}

void BatchesTab::deleteSelectedCommittedBatch()
{
    if (!m_historyTable->selectionModel()->hasSelection()) {
        PlainMessageBox::information(this, tr("Delete batch"), BatchHistoryView::noSelectionMessage());
        return;
    }
    const QModelIndex current = m_historyTable->currentIndex();
    const int index = current.isValid() ? m_historyModel->table().historyIndex(current.row()) : -1;
    const QList<BatchRecord> &history = m_workbench->history();
    if (index < 0 || index >= history.size()) {
        PlainMessageBox::warning(this, tr("Delete batch"), tr("Could not resolve the selected batch."));
        return;
    }
    const BatchRecord &batch = history.at(index);
    UiDestructiveConfirmation confirm;
    confirm.title = tr("Delete Batch");
    confirm.question = tr("Delete batch %1?").arg(batch.batchId);
    confirm.impact = tr("Recipe: %1").arg(builtInShowcaseText(batch.recipeName));
    confirm.note = tr("Inventory gets back exactly what this batch drew, as recorded when it was committed. The "
                      "Production Log record for this batch is not deleted.");
    confirm.confirmLabel = tr("Delete");
    confirm.cancelLabel = tr("Cancel");
    confirm.irreversible = true;
    if (confirmDestructiveAction(this, confirm))
        emit deleteBatchRequested(batch.batchId);
}

bool BatchesTab::historyExportableOrSay()
{
    // A notice that passes, as the Production Log's exports tell an empty log: both buttons
    // answer an empty history alike, in the workbench's words.
    const OperationStatus exportable = m_workbench->historyExportable();
    if (!exportable)
        showToast(this, exportable.message, ToastWidget::Info);
    return exportable.ok;
}

void BatchesTab::exportCostCSV()
{
    if (!historyExportableOrSay())
        return;
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Batch History"), AppDataPaths::exportsProductionDir(), QStringLiteral("batch_history"),
        QStringLiteral("csv"));
    if (!target.accepted)
        return;
    const OperationStatus written = m_workbench->exportHistoryCsv(target.path);
    if (!written) {
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write CSV file.")
                                                                          : written.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, tr("Export Batch History"), target.path);
}

void BatchesTab::exportCostExcel()
{
    if (!historyExportableOrSay())
        return;
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Batch History"), AppDataPaths::exportsProductionDir(), QStringLiteral("batch_history"),
        QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    if (const OperationStatus written = m_workbench->exportHistoryWorkbook(target.path); !written) {
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                tr("Could not write Excel file."));
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, tr("Export Batch History"), target.path);
}

void BatchesTab::exportProductionSheet()
{
    rebuildLiveSnapshot();
    const std::optional<RecipeVersionSnapshot> entry = selectedRecipeEntry();
    if (!entry || !recipeProblem().isEmpty())
        return;
    const double batchKg = m_batchSize->value();
    const QString title = tr("Export Production Sheet");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2_%3kg_production_sheet").arg(entry->name).arg(entry->versionNumber).arg(batchKg),
        QStringLiteral("pdf"));
    if (!target.accepted)
        return;
    const OperationStatus written = ProductionSheetBuilder::writePdf(
        target.path, m_workbench->productionSheet(m_liveSnapshot, batchKg, m_dryingCombo->currentIndex(),
                                                  m_viewingCommittedBatch ? m_shownHistoryIndex : -1));
    if (!written) {
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path, written.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}
