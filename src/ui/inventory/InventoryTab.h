#pragma once

#include "inventory/InventoryImport.h"
#include "inventory/InventoryStockActions.h"
#include "inventory/InventoryTableDisplay.h"
#include "reference/ReferenceImportMatching.h"
#include "ui/catalog/CatalogInventoryLink.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class AnimatedNumberLabel;
class QAction;
class IngredientTagFilterButton;
class InventoryWorkbench;
class InventoryCellDelegate;
class NumericDelegate;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QGroupBox;
class PriceIntelligenceDialog;
class SupplierPriceService;
class UiEmptyStateWidget;
struct UiDestructiveConfirmation;

/**
 * The "My Inventory" page: its workbench's display state in a filtered table
 * with low-stock colours, a summary and empty states; every edit is a call to
 * the workbench (quantity edits become manual corrections in the ledger),
 * which also keeps the one level of undo for removals. The tab asks, shows
 * and forwards: it keeps no copy of the inventory, every row is rendered
 * from the workbench's state, and row i always shows item i.
 */
class InventoryTab : public QWidget, public CatalogInventoryLink
{
    Q_OBJECT
public:
    /** Shows a message box; tests put a recorder here. */
    using MessagePresenter = std::function<void(QMessageBox::Icon icon, const QString &title, const QString &text)>;
    /** Opens a web address; tests put a recorder here. */
    using UrlOpener = std::function<void(const QUrl &url)>;

    /**
     * The file dialogs and reports of the import and the exports; the defaults
     * are the managed dialogs, tests put stand-ins here.
     */
    struct FileHooks
    {
        /** The managed copy of the file to import, or empty when nothing was chosen. */
        std::function<QString(QWidget *parent)> chooseImportFile;
        /** The destination of an export (title, default base name, suffix), or empty on cancel. */
        std::function<QString(QWidget *parent, const QString &title, const QString &baseName, const QString &suffix)>
            chooseExportPath;
        std::function<void(QWidget *parent, const QString &title, const QString &path)> reportExportSuccess;
        std::function<void(QWidget *parent, const QString &title, const QString &path, const QString &reason)>
            reportExportFailure;
        std::function<void(QWidget *parent, const QString &title, const QString &reason, const QString &path)>
            reportImportFailure;
        /**
         * Runs the review of imported reference texts; true when the user
         * accepted, with the matches to apply in `accepted`.
         */
        std::function<bool(QWidget *parent, const ReferenceImportSummary &summary, const IngredientCatalog &catalog,
                           QList<ReferenceImportMatch> *accepted)>
            reviewReferences;
        std::function<void(QWidget *parent, const QString &text)> toast;
        /**
         * Asks how an import meets the inventory, showing `question` (what a
         * merge and a replace would do, the first changes) and `details` (every
         * change and row left out, when the question lists not all of them);
         * merge is the default answer. Empty when the user cancelled.
         */
        std::function<std::optional<InventoryImportMode>(QWidget *parent, const QString &title,
                                                         const QString &question, const QString &details)>
            chooseImportMode;
        /** The folder that takes the inventory's copy before a replace (the managed "Backups" folder). */
        std::function<QString()> safetyCopyFolder;
    };

    /** Shows the state of `workbench` and sends the edits to it; not owned, it outlives the tab. */
    explicit InventoryTab(InventoryWorkbench *workbench, QWidget *parent = nullptr);
    ~InventoryTab() override;

    /** Asks before several rows are removed; tests answer here. */
    using RemovalConfirmer = std::function<bool(const UiDestructiveConfirmation &confirmation)>;

    void setMessagePresenter(MessagePresenter presenter) { m_presentMessage = std::move(presenter); }
    void setRemovalConfirmer(RemovalConfirmer confirmer) { m_confirmRemoval = std::move(confirmer); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    /** Runs the price dialog modally and returns its result; tests drive the dialog here. */
    using PriceDialogRunner = std::function<int(PriceIntelligenceDialog &dialog)>;
    void setPriceDialogRunner(PriceDialogRunner runner) { m_runPriceDialog = std::move(runner); }
    /** Creates the price dialog's check service; empty: the dialog's own, on the real network. */
    void setPriceServiceFactory(std::function<SupplierPriceService *(QObject *parent)> factory)
    {
        m_priceServiceFactory = std::move(factory);
    }

    /**
     * The one opener of the price dialog for catalog row `catalogIndex`:
     * refuses an index outside the catalog, an ingredient without a stable
     * id and one without an inventory item; after an applied price writes
     * the supplier, website and cost into the item. True when applied.
     */
    bool openPriceIntelligenceForIngredientIndex(int catalogIndex);
    /** Replaces the hooks that are set in `hooks`; unset ones keep their current value. */
    void setFileHooks(const FileHooks &hooks);

    // CatalogInventoryLink
    void addIngredientRow(int catalogIndex) override;
    OperationStatus stockIngredient(int catalogIndex, double quantity) override;
    void highlightIngredients(const QStringList &keys) override;
    void focusPrimaryControl() override;

    /** Renders the table and the summary from the workbench's state. */
    void refreshView();
    /** Re-reads the cost display mode and the tooltip switch and renders again. */
    void applySettings();
    /** Renames the rows of catalog row `catalogIndex` without a rebuild. */
    void refreshIngredientName(int catalogIndex);
    /** Re-tints the tab's icons for the theme. */
    void updateIconColors(const QColor &colour);
    /** Flashes the row of catalog row `catalogIndex` for 700 ms and selects it. */
    void highlightIngredientRow(int catalogIndex);

    /** The table (tests drive edits through it). */
    QTableWidget *table() const { return m_table; }
    /** Rows the last removal took, which undo puts back (tests). */
    int undoableRemovals() const;

signals:
    void settingsChanged();
    /** The review applied reference assignments to the catalog. */
    void ingredientReferenceAssignmentsChanged();

public slots:
    /** Replaces the inventory with a workbook or an index-format CSV file as one Import transaction. */
    void loadInventory();
    void exportInventoryCSV();
    void exportInventoryExcel();
    void removeSelectedInventoryItem();
    /** Asks, then removes every example stock item at once; the user's own stock stays. */
    void removeExampleStock();
    void undoLastRemoval();
    void openManageLots();
    void openTransactionHistory();
    /** The price dialog of the current row. */
    void openPriceIntelligence();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void applyTooltips();
    void installNumericDelegates();
    void updateCostModeButton();
    void toggleCostMode();
    void fillTable();
    /** True while a cell editor is open: a rebuild then waits until the view has let go of it. */
    bool cellEditorOpen() const;
    void watchEditorRelease(InventoryCellDelegate *delegate);
    void fitColumns();
    void applyRowColours(int row, const InventoryRowDisplay &display);
    void applyRowFlash(int row);
    void applyFilters();
    void updateEmptyState();
    void updateInventorySummary();
    void updateRemoveButtonState();
    /** The selected rows that show: a row hidden by the search stays selected in the view but is never acted on. */
    QList<int> visibleSelectedRows() const;
    /** The current row while it shows, else -1: Manage Lots and prices never open on a row the search hid. */
    int visibleCurrentRow() const;
    void reloadPrimaryCategories();
    void onPrimaryCategoryChanged();
    void onCellEdited(int row, int column);
    void onCellClicked(int row, int column);
    void onSelectionChanged();
    void onNotesEdited();
    void clearFilters();
    void showHelpPanel();
    void renderRow(int row);
    /** Puts row `row`'s cells back as the state has them (a refused or unchanged edit). */
    void restoreRow(int row);
    void message(QMessageBox::Icon icon, const QString &title, const QString &text);
    void installDefaultFileHooks();
    bool exportableOrSay();
    /** Runs an export: asks for the path (named `baseName` and the date in `dateFormat`), writes with `write`. */
    void exportTo(const QString &title, const QString &baseName, const QString &dateFormat, const QString &suffix,
                  const std::function<OperationStatus(const QString &path)> &write);
    void importCsv(const QString &managedPath);
    void importWorkbook(const QString &managedPath);
    /**
     * Asks merge or replace, keeps a copy before a replace, applies and writes
     * back. False when nothing changed; `notes` gets the lines for the report
     * (lot quantities kept, where the copy is).
     */
    bool finishImport(const InventoryImportData &data, const QString &managedPath, QStringList *notes);

    InventoryWorkbench *m_workbench = nullptr;
    MessagePresenter m_presentMessage;
    UrlOpener m_openUrl;
    RemovalConfirmer m_confirmRemoval;
    FileHooks m_files;

    QLabel *m_title = nullptr;
    QToolButton *m_infoButton = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_primaryCombo = nullptr;
    QComboBox *m_secondaryCombo = nullptr;
    IngredientTagFilterButton *m_tagButton = nullptr;
    QLabel *m_itemsLabel = nullptr;
    QLabel *m_lowLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    AnimatedNumberLabel *m_itemsNumber = nullptr;
    AnimatedNumberLabel *m_lowNumber = nullptr;
    AnimatedNumberLabel *m_valueNumber = nullptr;
    QTableWidget *m_table = nullptr;
    UiEmptyStateWidget *m_emptyState = nullptr;
    QPushButton *m_costModeButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QWidget *m_exampleBanner = nullptr;
    QLabel *m_exampleNote = nullptr;
    QPushButton *m_removeExampleButton = nullptr;
    QPushButton *m_lotsButton = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPushButton *m_priceButton = nullptr;
    PriceDialogRunner m_runPriceDialog;
    std::function<SupplierPriceService *(QObject *parent)> m_priceServiceFactory;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QAction *m_exportExcelAction = nullptr;
    QAction *m_exportCsvAction = nullptr;
    QGroupBox *m_notesBox = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QPointer<NumericDelegate> m_delegates[3];
    InventoryCellDelegate *m_cellDelegate = nullptr;
    /** A rebuild asked for while an editor was open, done once the editor is released. */
    bool m_fillAfterEdit = false;

    QString m_primaryCategoryFilter;
    QString m_secondaryCategoryFilter;
    QStringList m_highlightKeys;
    int m_pendingSelectionRow = -1;
    QHash<int, double> m_rowFlashIntensity;
    bool m_rebuilding = false;
};
