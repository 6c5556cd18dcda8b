#pragma once

#include "core/production/ProductionProcessObservations.h"
#include "core/production/ProductionRecord.h"
#include "production/LabelBranding.h"
#include "production/LotCertificate.h"
#include "production/ProductionLogView.h"

#include <QWidget>

class DateField;
class ProductionLogTableModel;
class ProductionWorkbench;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

/**
 * The "Production Log" tab: every committed production run in a sortable,
 * filterable table with the frozen egg system, hook-bait, feedback,
 * functional-systems and explainability panels of the selected run. It renders
 * what its `ProductionWorkbench` computes, keeps no copy of the log and never
 * changes a record.
 */
class QMenu;
class QPoint;
class ProductionLogTab : public QWidget
{
    Q_OBJECT
public:
    /** When the table's columns are fitted to its rows. */
    enum class ColumnFit {
        /** At every refresh of the table. */
        AtRefresh,
        /** Once `fitColumnsToRows` is called, then at every refresh: for a page built across turns. */
        WhenAsked,
    };

    /** Renders `workbench` (not owned; it outlives the tab). */
    explicit ProductionLogTab(ProductionWorkbench *workbench, QWidget *parent = nullptr,
                              ColumnFit columnFit = ColumnFit::AtRefresh);

    /** Fits the columns to the rows now, and at every refresh from now on. */
    void fitColumnsToRows();

    /** Where the label editor reads the branding and whom it hands the changes to. */
    void setLabelBrandingStore(const LabelBrandingStore &store) { m_brandingStore = store; }
    /** The records that pass the filters, in record order. */
    QList<ProductionRecord> filteredRecords() const;
    /** The first record whose batch id equals the selected row's (trimmed). */
    const ProductionRecord *selectedRecord() const;
    void focusPrimaryControl();

    /** The editor for the current run; on Save emits `productionObservationsSaved`. */
    void openObservationEditor();
    /** The read-only evidence of the current run. */
    void openEvidenceDetail();
    /** The analysis over every record of the log, whatever the filters show. */
    void openProductionIntelligence();
    /** Asks for the label of the current run (`batchLabelRequested`). */
    void openLabelForSelection();
    /** Ask for the current run's label as a PDF or PNG file. */
    void exportLabelPdfForSelection();
    void exportLabelPngForSelection();
    /** The branding editor of every graphic label, run modally. */
    void openLabelEditor();
    /**
     * The table's menu for the row at `pos` (viewport coordinates), owned by
     * `parent`; nullptr over an empty area or a row without a batch id.
     */
    QMenu *tableContextMenu(const QPoint &pos, QWidget *parent);
    void openFrozenFunctionalSystemsEvidence();
    void openFrozenExplainabilityReport();
    void exportCsvAll();
    void exportCsvFiltered();
    void exportExcelAll();
    void exportExcelFiltered();
    /** Saves a one-page certificate of the run in the first selected cell's row. */
    void exportLotCertificate();
    /** The certificate texts of the first selected cell's row as displayed; false without a selection. */
    bool selectedCertificateContent(LotCertificateContent *content) const;

signals:
    void openBatchRequested(const QString &batchId);
    void batchLabelRequested(const QString &batchId);
    void batchLabelExportPdfRequested(const QString &batchId);
    void batchLabelExportPngRequested(const QString &batchId);
    void productionObservationsSaved(const QString &batchId, const ProductionProcessObservations &observations,
                                     bool hasObservations);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    /** Each column as wide as its header and the rows in view; the recipe column takes the room left. */
    void fitColumns();
    /** Gives the recipe column the room the other columns leave in a wide window (never less than its own width). */
    void fitRecipeColumn();
    /** Filters, table and details over the log as it is now. */
    void refresh();
    /** The log changed: refreshed now when shown, else as the tab is next shown. */
    void followRecords();
    void rebuildFilterOptions();
    void populateFeedbackFilter();
    void rebuildTable();
    /** Shows no rows until the next refresh, the current run kept for it to choose again. */
    void releaseTable();
    void applyFilters();
    void clearFilters();
    void quickRange(ProductionLogView::QuickRange range);
    void updateDetails();
    void openSelectedBatch();
    /** The current row's batch id, untrimmed; empty when the row has none. */
    QString currentBatchId() const;
    void onTableContextMenu(const QPoint &pos);
    void showAboutPanel();
    void exportCsvRows(const QList<ProductionRecord> &records, const QString &defaultFileName);
    void exportExcelRows(const QList<ProductionRecord> &records, const QString &defaultFileName);
    ProductionLogView::Filter currentFilter() const;

    ProductionWorkbench *m_workbench = nullptr;
    QToolButton *m_infoButton = nullptr;
    LabelBrandingStore m_brandingStore;

    QLabel *m_title = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_recipe = nullptr;
    QComboBox *m_lot = nullptr;
    QComboBox *m_operator = nullptr;
    QComboBox *m_feedback = nullptr;
    DateField *m_from = nullptr;
    DateField *m_to = nullptr;
    ProductionLogTableModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_emptyState = nullptr;
    QLabel *m_eggDetail = nullptr;
    QLabel *m_hookbaitDetail = nullptr;
    QLabel *m_feedbackDetail = nullptr;
    QLabel *m_systemsDetail = nullptr;
    QLabel *m_lotsDetail = nullptr;
    int m_recipeColumnWidth = 0;
    /** The run current when a commit took the table (`releaseTable`), chosen again by its refresh. */
    QString m_batchIdAcrossCommit;
    /** The columns wait for `fitColumnsToRows`: their fit is the longest part of the tab's first build. */
    bool m_columnFitDeferred = false;
    /** The log changed while the tab was hidden: its table is filled again at the next show. */
    bool m_refreshWhenShown = false;
    QLabel *m_explainabilityDetail = nullptr;
    QPushButton *m_openBatch = nullptr;
    QPushButton *m_editObservations = nullptr;
    QPushButton *m_viewEvidence = nullptr;
    QPushButton *m_intelligence = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_label = nullptr;
    QPushButton *m_exportLabel = nullptr;
    QPushButton *m_labelEditor = nullptr;
    QPushButton *m_frozenSystems = nullptr;
    QPushButton *m_frozenReport = nullptr;
};
