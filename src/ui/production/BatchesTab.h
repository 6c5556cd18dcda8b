#pragma once

#include "core/RecipeVersionSnapshot.h"
#include "production/BatchCommitService.h"
#include "production/BatchHistoryView.h"
#include "production/BatchPlanning.h"

#include <QWidget>

#include <optional>

class BatchHistoryTableModel;
class BatchesWorkbench;
class ContentsLengthComboBox;
struct CommittedBatchView;
class QChartView;
class QColor;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableView;
class QTableWidget;
class QToolButton;
class UiEmptyStateWidget;

/**
 * The "Batches" tab: plans a batch of a "My Recipes" version (scaled amounts,
 * costs, totals, drying and shelf life), commits it through
 * `commitBatchRequested`, and lists the committed batch history. It renders
 * what its `BatchesWorkbench` computes and keeps no data of its own besides
 * the rows it shows.
 */
class BatchesTab : public QWidget
{
    Q_OBJECT
public:
    /** Renders `workbench` (not owned; it outlives the tab). */
    explicit BatchesTab(BatchesWorkbench *workbench, QWidget *parent = nullptr);

    /** The "My Recipes" rows' stored names (`RecipeSnapshots::batchNames`) for the workbench; a hidden tab rebuilds when shown. */
    void setRecipeNames(const QStringList &names);
    void rebuildPresentationFromStoredRecipes();
    /** The pushed recipes shown at once although the page is hidden: for a page about to show the first time. */
    void presentBeforeFirstShow();
    /** Puts `lotId` into an empty Lot ID field. */
    void suggestLotId(const QString &lotId);
    void clearLotFields();

    /** The planned version when the selection is valid. */
    std::optional<RecipeVersionSnapshot> selectedRecipeEntry() const;
    int currentFamilyIndex() const;
    int currentVersionIndex() const;
    /** The recipe check; empty when the plan can be committed. */
    QString recipeProblem() const;
    /** The short stock and the notes on the mix shown under the totals; empty when none is shown. */
    QString planNoticeText() const;

    /** Shows the committed batch at `historyIndex` (oldest 0) read-only in the tables, totals and chart. */
    void showCommittedBatch(int historyIndex);
    void selectHistoryBatch(const QString &batchId);
    void focusPrimaryControl();
    /** Re-tints the tab's icons (info, scale, search, commit). */
    void updateIconColors(const QColor &colour);
    bool viewingCommittedBatch() const { return m_viewingCommittedBatch; }
    bool presentationPending() const { return m_presentationPending; }
    int presentationRebuildCount() const { return m_rebuildCount; }

public slots:
    void refreshBatchTable();
    void commitBatch();
    void deleteSelectedCommittedBatch();
    /** The history as CSV / workbook in the managed "Exports/Production" folder, newest first. */
    void exportCostCSV();
    void exportCostExcel();
    /** Writes the planned batch's production sheet (its size, its lots) as a PDF the user picks. */
    void exportProductionSheet();
    void applyHistoryFilter();
    void updateCommitState();

signals:
    /** The confirmed plan; the nine form values are filled, the rest is the receiver's. */
    void commitBatchRequested(const BatchCommitRequest &request);
    void deleteBatchRequested(const QString &batchId);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void recipeChanged(int index);
    void versionChanged(int index);
    void repick();
    void batchSizeChanged(double kg);
    /** Puts the size's limits in the note beside it (in place of a refusal). */
    void showBatchSizeLimit();
    /** Refills the history table from the workbench. */
    void refreshHistory();
    /** True when the history holds a batch to export; otherwise tells the user so and returns false. */
    bool historyExportableOrSay();
    /** The recipe column takes the room the history's value columns leave, never below its minimum. */
    void fitHistoryRecipeColumn();
    void historyRowSelected();
    /** The user changed the history's filter text or range: the workbench keeps it, the rows follow. */
    void historyFilterEdited();
    void fillVersionCombo(int familyIndex, int preferredVersionIndex);
    /** Whether the recipe list shows the rows of `names`, in their order, each with its stored name. */
    bool recipeListHolds(const QStringList &names) const;
    /** Puts the meaning of the shown version's mark on the closed version list (tooltip and description). */
    void showVersionMark();
    /** The stored name of the recipe chosen in the list (its shown name may be translated). */
    QString selectedRecipeName() const;
    void rebuildLiveSnapshot();
    void leaveCommittedView();
    void fillTables(const QList<BatchPlanning::PlanIngredientRow> &rows,
                    const QList<QPair<QString, QString>> &costRows);
    void updateCostChart(const QList<QPair<QString, double>> &costShare, bool costComplete);
    void showPlanNotice(const BatchPlanning::PlanState &plan);
    /** The total cost box; an incomplete cost takes the theme's warning colour. */
    void showTotalCost(const QString &text, bool complete);
    void showShelfLife(const QString &range);
    /** The plan's shelf life, estimated when its tip is asked for (resolveShelfLife). */
    void deferShelfLife(int dryingIndex);
    void resolveShelfLife();
    void showAboutPanel();
    bool rowInsideSnapshots() const;
    /** Says why the planned batch cannot be committed (a recipe problem, short stock); false when it can. */
    bool commitRefused();

    BatchesWorkbench *m_workbench = nullptr;
    /** The version the choices point at, as the workbench gave it. */
    RecipeVersionSnapshot m_liveSnapshot;
    QString m_pendingRecipeName;
    int m_pendingVersionNumber = -1;
    bool m_presentationPending = false;
    bool m_fillingWhileHidden = false;
    /** The plan whose shelf life the tip names once asked. */
    RecipeVersionSnapshot m_shelfLifeSnapshot;
    int m_shelfLifeDrying = 0;
    bool m_shelfLifePending = false;
    bool m_viewingCommittedBatch = false;
    /** The history index of the batch shown while `m_viewingCommittedBatch`. */
    int m_shownHistoryIndex = -1;
    /** Its id: a history that no longer holds it at that index has lost or moved it. */
    QString m_shownBatchId;
    int m_rebuildCount = 0;
    /** The stored names the recipe list was last filled from, in its order. */
    QStringList m_listedRecipeNames;
    /** Whether the history's filter may have hidden a row of the table (false: every row shows). */
    bool m_historyRowsHidden = false;

    QLabel *m_title = nullptr;
    QToolButton *m_infoButton = nullptr;
    QLabel *m_scaleIcon = nullptr;
    QLabel *m_searchIcon = nullptr;
    ContentsLengthComboBox *m_recipeCombo = nullptr;
    QComboBox *m_versionCombo = nullptr;
    QDoubleSpinBox *m_batchSize = nullptr;
    /** Beside the size: its limits, or why a typed size was refused. */
    QLabel *m_batchSizeNote = nullptr;
    QComboBox *m_dryingCombo = nullptr;
    QLineEdit *m_lotId = nullptr;
    QLineEdit *m_note = nullptr;
    QTableWidget *m_ingredientsTable = nullptr;
    QTableWidget *m_costTable = nullptr;
    QLabel *m_dryMix = nullptr;
    QLabel *m_liquidPhase = nullptr;
    QLabel *m_freshEggs = nullptr;
    QLabel *m_hydration = nullptr;
    QToolButton *m_shelfInfo = nullptr;
    QLabel *m_finishedBait = nullptr;
    QLabel *m_dryingTime = nullptr;
    QLabel *m_totalCost = nullptr;
    QLabel *m_planNotice = nullptr;
    QPushButton *m_commitButton = nullptr;
    QScrollArea *m_planNoticeArea = nullptr;
    QPushButton *m_sheetButton = nullptr;
    QChartView *m_chartView = nullptr;
    QLineEdit *m_historyFilter = nullptr;
    QComboBox *m_rangeCombo = nullptr;
    BatchHistoryTableModel *m_historyModel = nullptr;
    /** The lock beside a locked version and a batch made from one, in the theme's icon colour. */
    QIcon m_lockMark;
    QTableView *m_historyTable = nullptr;
    UiEmptyStateWidget *m_emptyState = nullptr;
    QPushButton *m_deleteButton = nullptr;
};
