#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"
#include "prices/BulkPriceCheckController.h"
#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/PriceIntelligenceStatusPresenter.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>

/**
 * What the price dashboard reads of the inventory: the items, the catalog,
 * the live supplier price store, the one opener of the price dialog and the
 * three change signals. Implemented over the session (and the inventory tab
 * for the opener); tests hand a fake.
 */
class PriceDashboardInventory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual const QList<InventoryItem> &items() const = 0;
    virtual const IngredientCatalog &catalog() const = 0;
    /** The language the dashboard names the ingredients in. */
    virtual DisplayLanguage displayLanguage() const = 0;
    /** Changes made through it announce themselves with `supplierPriceStoreChanged`. */
    virtual SupplierPriceStoreAccess supplierPriceStore() = 0;
    /** Opens the price dialog of catalog row `catalogIndex`; true when a price was applied. */
    virtual bool openPriceIntelligence(int catalogIndex) = 0;

signals:
    void supplierPriceStoreChanged();
    void inventoryChanged();
    void settingsChanged();
};

/** One row of the dashboard. */
struct PriceDashboardRow
{
    int ingredientIndex = -1;
    QString ingredientId;
    QString displayName;
    PriceStatusKind kind = PriceStatusKind::NotLinked;
    int rank = 3;
    QString statusTitle;
    QString supplier;
    QString package;
    QString supplierPrice;
    QString normalizedPrice;
    QString currency;
    QString inventoryCost;
    QString difference;
    QString lastChecked;
    /** The presenter's detail lines: every cell's tooltip. */
    QString details;
    /** Cost per g, ml or piece and the unit of the item it came from. */
    double inventoryCostPerUnit = 0.0;
    QString inventoryUnit;
};

/** Everything the rows are built from; read only. */
struct PriceDashboardRequest
{
    const QList<InventoryItem> *items = nullptr;
    const IngredientCatalog *catalog = nullptr;
    const SupplierPriceIntelligenceStore *store = nullptr;
    QString currency;
    int precision = 2;
    /** Writes the supplier amounts (separator and grouping). */
    QLocale locale;
    /** Names the ingredients. */
    DisplayLanguage language;
};

/** One row per inventory item whose ingredient is in the catalog, in inventory order. */
QList<PriceDashboardRow> buildPriceDashboardRows(const PriceDashboardRequest &request);

/**
 * The rows that pass filter `filter` (0 all, 1 needs attention, 2 price
 * changed, 3 never checked, 4 failed or needs review, 5 evidence required,
 * 6 currency mismatch, 7 not linked) and the trimmed search text (name or
 * supplier, any case), sorted stably by rank, then name ignoring case.
 */
QList<PriceDashboardRow> visiblePriceDashboardRows(const QList<PriceDashboardRow> &rows, int filter,
                                                   const QString &search);

/**
 * One job per row with a usable preferred link (id and address not blank)
 * within `scope` (1 needs attention, 2 the ids in `selected`, 3 never
 * checked, anything else all linked), in inventory order.
 */
QList<BulkPriceCheckController::Job> buildBulkPriceJobs(const QList<PriceDashboardRow> &rows,
                                                        const SupplierPriceIntelligenceStore &store, int scope,
                                                        const QSet<QString> &selected);

/** The summary box text, lines joined by "\n". */
QString bulkPriceSummaryText(const BulkPriceCheckController::Summary &summary);

/** "%1 %2": two decimals in `locale`, then the code; "—" for 0 or less. */
QString formatSupplierAmount(double amount, const QString &currency, const QLocale &locale);
/** A price per base unit as per kg, l or unit with its suffix; "—" for 0 or less. */
QString formatNormalizedPrice(double pricePerBaseUnit, const QString &inventoryUnit, const QString &currency,
                              const QLocale &locale);
/** "+10.00%"; "—" without a supplier price or an inventory cost. */
QString formatDifferencePercent(double inventoryCost, double supplierPrice);
