#pragma once

#include "catalog/IngredientFilterCriteria.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryHistoryRows.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"
#include "inventory/InventoryStockActions.h"
#include "inventory/InventoryTableDisplay.h"
#include "platform/OperationStatus.h"
#include "prices/PriceIntelligenceDialogModel.h"
#include "reference/ReferenceImportMatching.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class AppSession;
class SettingsWorkbench;
class PriceIntelligenceWorkbench;
struct AppSettings;

/** One row of "My Inventory": what its cells show and what the tab needs to act on it. */
struct InventoryRowState
{
    InventoryRowDisplay display;
    /** The item's catalog row; −1 or beyond the catalog for an ingredient it no longer has. */
    int catalogIndex = -1;
    /** The price check's details, the Price Intelligence cell's tooltip; empty outside the catalog. */
    QString priceDetails;
    QString notes;
};

/** What the inventory tab shows, made from the session in one go. */
struct InventoryDisplayState
{
    /** Row i is inventory item i. */
    QList<InventoryRowState> rows;
    /** Over every item, hidden by the filters or not. */
    InventorySummary summary;
    /** The banner over the table while example stock is in it; empty when there is none. */
    QString exampleStockNote;
    /** Costs are entered and shown per 1000 units (kg, L). */
    bool costPerKg = false;
    /** The cost-mode button's text ("Cost: €/g or ml" …). */
    QString costModeText;
    QString currency;
    int precision = 2;
    bool tooltipsEnabled = true;
};

/** The search and the category filters of the table. */
struct InventoryRowFilter
{
    /** Trimmed, lower-cased search text; empty passes every row. */
    QString needle;
    IngredientFilterCriteria criteria;
};

/** Which rows a filter shows and what the empty state says then. */
struct InventoryFilterResult
{
    /** One entry a row of the state. */
    QList<bool> shown;
    InventoryEmptyState emptyState;
};

/** What the price dialog of one inventory ingredient opens with. */
struct InventoryPriceTarget
{
    PriceIntelligenceDialogContext context;
    /** The item the dialog's result goes to. */
    int row = -1;
};

/** What the lot manager of one row opens with. */
struct InventoryLotTarget
{
    int catalogIndex = -1;
    /** The catalog row's stored name and id; empty outside the catalog. */
    QString ingredientName;
    QString ingredientId;
    /** The name as the table shows it in the language shown (`ingredientName(int)`). */
    QString shownName;
    /** The item's own unit and supplier, as stored. */
    QString unit;
    QString supplier;
    /** The lot form's cost unit (the table's) and the item's cost. */
    LotCostEntry costEntry;
};

/** What the price dialog applied: the item's new supplier, website and cost (a negative cost keeps the item's). */
struct InventoryPriceResult
{
    QString supplierName;
    QString supplierWebsite;
    double costPerUnit = -1.0;
};

/**
 * The inventory tab's workbench: the session's stock as the "My Inventory"
 * table shows it, and every change the tab makes to it.
 *
 * `state()` is the display state (rows with their price status, summary,
 * banner, cost mode), rebuilt from the session after each of its inventory,
 * catalog, price store and settings changes; `changed` says the rows must be
 * rendered again, `summaryChanged` that only the summary moved. The edits are
 * calls that check their input and change the session (which announces the
 * change); a refused one returns the reason the tab shows and changes
 * nothing. The cost mode is a setting, changed through the settings
 * workbench. One level of undo for removed rows lives here. No widget; GUI
 * thread only.
 */
class InventoryWorkbench : public QObject
{
    Q_OBJECT
public:
    /** Works on `session` and changes settings through `settings`; neither is owned, both outlive it. */
    InventoryWorkbench(AppSession *session, SettingsWorkbench *settings, QObject *parent = nullptr);
    ~InventoryWorkbench() override;

    // ---------------------------------------------------------------------
    // Display state

    /** The state of the session as it is now. */
    const InventoryDisplayState &state() const;
    /**
     * Forgets the kept state, so the next `state()` reads the session again:
     * names and price texts after a language change, which nothing announces.
     */
    void refresh() { m_stale = true; }
    /** The rows `filter` shows and the empty state that goes with them. */
    InventoryFilterResult filterRows(const InventoryRowFilter &filter) const;
    /** The settings in force. */
    const AppSettings &settings() const;
    /** The catalog the items point into. */
    const IngredientCatalog &catalog() const;
    DisplayLanguage displayLanguage() const;
    /** The name catalog row `catalogIndex` is shown by; empty outside the catalog. */
    QString ingredientName(int catalogIndex) const;
    /** The row of the item of catalog row `catalogIndex`, or −1. */
    int rowOfIngredient(int catalogIndex) const;
    /** The first row whose catalog ingredient has canonical key `key`, or −1. */
    int rowOfCanonicalKey(const QString &key) const;
    /** True when an item stands for catalog row `catalogIndex`. */
    bool isStocked(int catalogIndex) const;

    // ---------------------------------------------------------------------
    // Edits

    /**
     * Records the typed quantity of row `row` as a manual correction in the
     * ledger. Refused for a row that does not exist ("no_row"), for a
     * lot-tracked ingredient ("lot_tracked", whose quantity its lots give)
     * and when the ledger refuses the correction ("correction_refused"). An
     * unchanged quantity is accepted with the code "unchanged" and records
     * nothing (no change is announced: the tab puts the cell back itself).
     */
    OperationStatus setQuantity(int row, double typed);
    /**
     * The cost of row `row` as typed in the current cost mode. Refused, and
     * nothing stored, for a missing row ("no_row"), a value that is no number
     * ("not_finite") and a cost below zero ("negative").
     */
    OperationStatus setCost(int row, double typed);
    /** The minimum stock of row `row` in its base unit; refused as `setCost` is. */
    OperationStatus setMinimum(int row, double minimum);
    /** The texts of row `row`, stored as typed; refused ("no_row") only for a missing row. */
    OperationStatus setSupplier(int row, const QString &supplier);
    OperationStatus setSupplierWebsite(int row, const QString &website);
    OperationStatus setNotes(int row, const QString &notes);
    /** Where a click on row `row`'s website leads; an empty target for a missing row. */
    SupplierWebsiteTarget websiteTarget(int row) const;
    /**
     * Flips the cost mode (per unit, per 1000 units) through the settings
     * workbench; its refusal is returned as it is.
     */
    OperationStatus toggleCostMode();

    /**
     * Adds an item for catalog row `catalogIndex` with quantity 0 and the
     * catalog unit, unless one exists or the row is outside the catalog
     * (then false, nothing changed). Announces the ingredient with
     * `ingredientsAcquired`.
     */
    bool addIngredient(int catalogIndex);
    /**
     * Stocks catalog row `catalogIndex` with `quantity` in its catalog unit:
     * adds its item when it has none (as `addIngredient`), then records the
     * quantity as `setQuantity` does. Refused for a row outside the catalog
     * ("no_row"), a quantity that is no number or not above zero ("not_positive"),
     * and as `setQuantity` refuses; an item added before a refused quantity stays.
     */
    OperationStatus stockIngredient(int catalogIndex, double quantity);
    /** Removes the items of `rows` and keeps them for one undo; returns how many went. */
    int removeRows(const QList<int> &rows);
    /** Puts the last removed items back; false when there is nothing to undo. */
    bool undoLastRemoval();
    int undoableRemovals() const { return int(m_removedItems.size()); }
    /** How many items are example stock. */
    int exampleStockCount() const;
    /**
     * Removes every example stock item; the user's own stock stays. Like any stock
     * change, the removal is one ledger entry (a manual correction of each item to
     * zero), and the stock with its ledger is written before this returns; `removed`
     * (may be null) gets how many went. A failed write says so, and the change stays
     * in memory only.
     */
    OperationStatus removeExampleStock(int *removed = nullptr);

    // ---------------------------------------------------------------------
    // Lots, ledger, prices

    /** What the lot manager of row `row` opens with; false (nothing set) for a missing row. */
    bool lotTarget(int row, InventoryLotTarget *target) const;
    /** A copy of the stock, lots and ledger the lot manager works on. */
    InventoryTransactionContext lotContext() const;
    /**
     * Takes what the lot manager changed for catalog row `catalogIndex`: the
     * row takes its lots' supplier and cost where it has none of its own, so a
     * priced lot does not leave the row's value and the recipes' costs at 0.
     */
    void applyLotChanges(int catalogIndex, InventoryTransactionContext context);
    /** The ledger and how its rows name ingredients, units and lots (copies: the session may change meanwhile). */
    QList<InventoryTransaction> ledger() const;
    InventoryHistoryLabels historyLabels() const;

    /**
     * What the price dialog for catalog row `catalogIndex` opens with. Refused
     * for an index outside the catalog ("no_ingredient"), an ingredient without
     * a stable id ("no_stable_id") and one without an item ("not_stocked").
     */
    OperationStatus priceTarget(int catalogIndex, InventoryPriceTarget *target) const;
    /**
     * The price dialog's producer for `context` (from `priceTarget`), over the
     * session's live supplier price store and settings; the session and this
     * workbench outlive it. A price it applies goes into the ingredient's item
     * (`applyPriceResult`), written with the store's entries as one change.
     */
    std::unique_ptr<PriceIntelligenceWorkbench> priceWorkbench(const PriceIntelligenceDialogContext &context);
    /** Writes an applied price into row `row`; "no_row" when the row went meanwhile. */
    OperationStatus applyPriceResult(int row, const InventoryPriceResult &result);
    /** Catalog row `catalogIndex` has stock in an open lot: it is valued and drawn at its lots' costs. */
    bool heldInLots(int catalogIndex) const;

    // ---------------------------------------------------------------------
    // Files

    /** The stock as an export writes it, stamped now. */
    InventoryExportRequest exportRequest() const;
    /** "inventory_empty" when there is nothing to export. */
    OperationStatus exportable() const;
    /** Writes the index-format CSV file; the message says why when it could not. */
    OperationStatus exportCsv(const QString &path) const;
    /** Writes the Excel report; the message says why when it could not. */
    OperationStatus exportWorkbook(const QString &path) const;
    /** Reads a CSV file: the export's table (or one a spreadsheet saved) or index lines. */
    OperationStatus readCsv(const QString &path, InventoryImportData *data) const;
    /** Reads a workbook, matching its names in the session's language; "workbook_not_opened" when it cannot be opened. */
    OperationStatus readWorkbook(const QString &path, InventoryImportData *data) const;
    /** What a merge and a replace of `data` would do, item by item, as the question put to the user. */
    InventoryImport::PlanQuestion importQuestion(const InventoryImportData &data) const;
    /**
     * Saves the stock as a workbook in `folder` before a replace, its path in
     * `path`; refused ("safety_copy_failed", the message names the file) when
     * it could not be written, and then nothing may be replaced.
     */
    OperationStatus keepSafetyCopy(const QString &folder, QString *path) const;
    /**
     * Applies `data` as one Import transaction and writes it back. The outcome
     * says whether it was already imported or refused; a committed one
     * announces the imported ingredients with `ingredientsAcquired`.
     */
    InventoryImport::Outcome applyImport(const InventoryImportData &data, InventoryImportMode mode);
    /** Applies the accepted reference assignments, each changed row saved through the session; returns how many. */
    int applyReferenceMatches(const QList<ReferenceImportMatch> &accepted);

signals:
    /** The rows must be rendered again. */
    void changed();
    /** Only the summary may have moved (the lots changed). */
    void summaryChanged();
    /** Ingredients that just entered the stock (trimmed, lower-cased catalog ids), for My Ingredients. */
    void ingredientsAcquired(const QStringList &ingredientIds);

private:
    void markChanged();
    /** The catalog and names an import matches rows against, in the session's language. */
    InventoryImportRequest importRequest() const;
    /** The items with row `row` changed by `edit`, stored in the session; "no_row" without that row. */
    template<typename Edit>
    OperationStatus editItem(int row, Edit edit);
    static OperationStatus noRow();
    /** Success for a finite value not below zero; else "not_finite", or "negative" with `negativeText`. */
    static OperationStatus unusableNumber(double value, const QString &negativeText);

    AppSession *m_session = nullptr;
    SettingsWorkbench *m_settings = nullptr;
    QList<RemovedInventoryItem> m_removedItems;
    mutable InventoryDisplayState m_state;
    mutable bool m_stale = true;
    mutable quint64 m_inventoryRevision = 0;
    mutable quint64 m_catalogRevision = 0;
};
