/*
 * Turns inventory items and their values into the texts, tooltips and flags the inventory table
 * shows. inventoryRowDisplay fills one row from an item and a stock value worked out beforehand,
 * and the search then runs on those finished cells. Numbers go through displayNumber, directly or
 * by way of formatTrimmedNumber, so they follow the interface language. The remaining functions
 * judge input or summarize the list: a lot cost that looks entered per kilogram, a supplier
 * address, the totals and the empty table. Nothing here changes an item.
 */
#include "inventory/InventoryTableDisplay.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/DisplayNumber.h"
#include "inventory/InventorySpreadsheets.h"
#include "inventory/LotCosting.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The context name is the lookup key for every translated text below, so it has to agree with the
// translation files.
struct TableDisplayText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTableDisplay)
};

bool isLiquidUnit(const QString &unit)
{
    return unit.compare(QLatin1String("ml"), Qt::CaseInsensitive) == 0
           || unit.compare(QLatin1String("l"), Qt::CaseInsensitive) == 0;
}

// A cost per gram needs four to five decimals to be told apart (0.0125 vs 0.012); six keeps a cent per kilogram.
constexpr int kCostCellDecimals = 6;

} // namespace

QString formatTrimmedNumber(double value, int maxDecimals, int minDecimals)
{
    // The larger of the two limits wins when they contradict each other, and keep is then clamped
    // to it. This holds keep at or below maxD, as the loop below needs.
    const int maxD = std::clamp(std::max(maxDecimals, minDecimals), 0, 6);
    const int keep = std::clamp(minDecimals, 0, maxD);
    // The decimals that carry a digit are counted on the plain form; the shown text is then written
    // as the interface language writes numbers, with exactly those decimals.
    const QString plain = QString::number(value, 'f', maxD);
    int decimals = maxD;
    // The index points at the last decimal still kept. For 0.0125 with limits 6 and 2 the plain
    // form is "0.012500"; two zeros are dropped and four decimals stay. For 1.5 the loop stops at
    // keep, giving two decimals. The decimal point is never reached, because keep is at least 0.
    while (decimals > keep && plain.at(plain.size() - 1 - (maxD - decimals)) == QLatin1Char('0'))
        --decimals;
    return displayNumber(value, decimals);
}

QString formatInventoryMoney(double value, const QString &currency, int precision)
{
    QString symbol = currency;
    if (currency == QLatin1String("USD"))
        symbol = QStringLiteral("$");
    else if (currency == QLatin1String("EUR"))
        symbol = QStringLiteral("€");
    else if (currency == QLatin1String("GBP"))
        symbol = QStringLiteral("£");
    // Money has at least two decimals whatever the setting. A precision of 4 shows 1.2345 in full
    // but 1.5 with two decimals. A currency without a symbol above is shown by its code.
    return QStringLiteral("%1 %2").arg(symbol, formatTrimmedNumber(value, std::max(std::clamp(precision, 0, 6), 2), 2));
}

QString inventoryCostUnitLabel(const QString &unit, bool perThousand)
{
    // A blank unit counts as grams, as in inventoryRowDisplay, and a unit other than ml or l is
    // labelled as a weight.
    const QString trimmed = unit.trimmed().isEmpty() ? QStringLiteral("g") : unit.trimmed();
    if (isLiquidUnit(trimmed))
        return perThousand ? TableDisplayText::tr("L") : TableDisplayText::tr("ml");
    return perThousand ? TableDisplayText::tr("kg") : TableDisplayText::tr("g");
}

QString inventoryCostModeText(const QString &currency, bool perThousand)
{
    QString symbol = QStringLiteral("€");
    if (currency == QLatin1String("USD"))
        symbol = QStringLiteral("$");
    else if (currency == QLatin1String("GBP"))
        symbol = QStringLiteral("£");
    // Names both units because this label takes no item unit and so has to fit weights and liquids
    // alike.
    return TableDisplayText::tr("Cost: %1/%2")
        .arg(symbol, perThousand ? TableDisplayText::tr("kg or L") : TableDisplayText::tr("g or ml"));
}

QString lotCostUnitText(const LotCostEntry &entry, const QString &unit)
{
    return InventorySpreadsheets::currencySymbol(entry.currency) + QLatin1Char('/') + inventoryCostUnitLabel(unit, entry.perThousand);
}

bool lotCostLooksThousandfold(double lotCostPerUnit, double itemCostPerUnit)
{
    // Without a positive cost on both sides there is nothing to compare. The negated comparisons
    // also turn away NaN, and a zero item cost never reaches the division.
    if (!(itemCostPerUnit > 0.0) || !(lotCostPerUnit > 0.0) || !std::isfinite(lotCostPerUnit))
        return false;
    // A kilogram holds a thousand grams; a factor this wide still catches a price that moved by a
    // few times between two deliveries as genuine.
    const double ratio = lotCostPerUnit / itemCostPerUnit;
    // With an item cost of 0.012 per gram, a lot cost of 12 has the ratio 1000 and is flagged,
    // while 0.036 has the ratio 3 and passes as a price change.
    return ratio >= 300.0 && ratio <= 3000.0;
}

InventorySummary summarizeInventory(const QList<InventoryItem> &items, const InventoryLotStore &lots)
{
    InventorySummary summary;
    summary.itemCount = int(items.size());
    for (const InventoryItem &item : items) {
        if (item.isLowStock())
            ++summary.lowStockCount;
    }
    // The values are worked out for all items in one call from the lots, and not as quantity times
    // the item's own cost.
    for (const double value : LotCosting::stockValues(lots, items))
        summary.totalValue += value;
    return summary;
}

InventoryRowDisplay inventoryRowDisplay(const InventoryItem &item, double stockValue,
                                        const IngredientCatalog &catalog,
                                        bool perThousand, int precision, const QString &currency,
                                        const QString &priceStatus, const DisplayLanguage &language)
{
    InventoryRowDisplay row;
    const int index = item.ingredientIndex;
    // An item can carry an index the catalog does not have. The check must precede the catalog
    // access; such a row gets a placeholder name and no canonical key.
    row.inCatalog = index >= 0 && index < catalog.size();
    if (row.inCatalog) {
        const Ingredient &ingredient = catalog[index];
        row.cells[int(InventoryColumn::Ingredient)] = IngredientNameLocalizer::displayName(ingredient, language);
        // The id is preferred, and the name stands in for a catalog row without one.
        row.canonicalKey =
            canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
    } else {
        row.cells[int(InventoryColumn::Ingredient)] = TableDisplayText::tr("Unknown ingredient");
    }
    row.unit = item.unit.trimmed().isEmpty() ? QStringLiteral("g") : item.unit.trimmed();
    row.quantity = item.quantity;
    row.cost = inventoryCostForDisplay(item.costPerUnit, perThousand);
    row.minimum = item.minStock;
    const int costDecimals = std::max(std::clamp(precision, 0, 6), 2);
    row.cells[int(InventoryColumn::Quantity)] = displayNumber(item.quantity, 1) + QLatin1Char(' ') + row.unit;
    // The decimals setting rounds money, not the stored cost: a cost of 0.012 per gram shown as "0.01" reads
    // as another price, and 0.002 as free. Up to six decimals, trailing zeros dropped, show it as typed.
    // Per kg or L a cost is money like any other ("11.93", not "11.928571"); the file keeps the full value.
    row.cells[int(InventoryColumn::Cost)] =
        formatTrimmedNumber(row.cost, perThousand ? costDecimals : std::max(costDecimals, kCostCellDecimals), 2);
    row.cells[int(InventoryColumn::Value)] = formatInventoryMoney(stockValue, currency, precision);
    row.cells[int(InventoryColumn::Min)] = displayNumber(item.minStock, 1);
    row.cells[int(InventoryColumn::Supplier)] = item.supplier;
    row.cells[int(InventoryColumn::Website)] = item.supplierWebsite;
    row.cells[int(InventoryColumn::PriceStatus)] = priceStatus;
    row.quantityToolTip = row.unit.compare(QLatin1String("ml"), Qt::CaseInsensitive) == 0
                              ? TableDisplayText::tr("Stock quantity in millilitres.")
                              : TableDisplayText::tr("Stock quantity in grams.");
    row.costToolTip = TableDisplayText::tr("Cost per %1 (internal storage is always per g or per ml).")
                          .arg(inventoryCostUnitLabel(row.unit, perThousand));
    row.lowStock = item.isLowStock();
    row.empty = item.quantity <= 0.0;
    row.example = item.isExample;
    // This has to follow the name lookup above, since it wraps the finished cell text. As the
    // search reads the cells, the added word can be searched for too.
    if (row.example) {
        row.cells[int(InventoryColumn::Ingredient)] =
            TableDisplayText::tr("%1 (example)").arg(row.cells[int(InventoryColumn::Ingredient)]);
        row.ingredientToolTip = TableDisplayText::tr(
            "Example stock: put in at the first start so the showcase recipes can be tried. It is not stock you "
            "entered; a quantity of your own or a lot makes it yours.");
    }
    return row;
}

QString inventoryExampleStockNote(const QList<InventoryItem> &items)
{
    const auto count = std::count_if(items.cbegin(), items.cend(), [](const InventoryItem &i) { return i.isExample; });
    if (count == 0)
        return {};
    // The count is passed as the number argument of tr(), which fills in %n and picks the plural
    // form of the translation.
    return TableDisplayText::tr("%n item(s) are example stock, put in so the showcase recipes can be tried. Batches "
                                "draw on them like on your own stock.",
                                nullptr, int(count));
}

QList<InventoryItem> withoutExampleStock(const QList<InventoryItem> &items)
{
    QList<InventoryItem> kept;
    for (const InventoryItem &item : items) {
        if (!item.isExample)
            kept.append(item);
    }
    return kept;
}

bool inventoryRowMatchesSearch(const InventoryRowDisplay &row, const QString &needle)
{
    if (needle.isEmpty())
        return true;
    // Only the cell texts are searched, as displayed: a quantity is found in its formatted form,
    // and tooltips and the canonical key are not looked at.
    for (const QString &cell : row.cells) {
        if (cell.contains(needle, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

InventoryEmptyState inventoryEmptyState(int itemCount, int visibleRows)
{
    InventoryEmptyState state;
    // The item count is tested first, because an empty inventory also has no visible rows and
    // would otherwise be told to clear its filters. With rows visible, the state keeps its
    // defaults.
    if (itemCount == 0) {
        state.kind = InventoryEmptyState::Kind::NoItems;
        state.title = TableDisplayText::tr("No ingredients are currently in stock");
        state.description = TableDisplayText::tr(
            "Double-click or press Enter on an ingredient in the Ingredient Catalog to add stock, or import inventory "
            "data.");
        state.secondaryAction = TableDisplayText::tr("Import Inventory");
    } else if (visibleRows == 0) {
        state.kind = InventoryEmptyState::Kind::NoMatches;
        state.title = TableDisplayText::tr("No matching inventory items");
        state.description = TableDisplayText::tr("Change the search text or filters.");
        state.primaryAction = TableDisplayText::tr("Clear Filters");
    }
    return state;
}

SupplierWebsiteTarget supplierWebsiteTarget(const QString &cellText)
{
    SupplierWebsiteTarget target;
    const QString text = cellText.trimmed();
    // A blank cell is no error: the target comes back with neither an address nor a refusal text.
    if (text.isEmpty())
        return target;
    // A text that names a scheme ("javascript:", "file:", "ftp://") keeps it and is
    // judged by it; a bare host ("shop.example/oil", "shop.example:8080") gets https.
    static const QRegularExpression schemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+\\-]*:"));
    const bool namesScheme = text.contains(QLatin1String("://")) || schemePrefix.match(text).hasMatch();
    const QUrl url(namesScheme ? text : QStringLiteral("https://") + text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        target.refusal = TableDisplayText::tr("Only http and https web addresses are opened; \"%1\" was not opened.")
                             .arg(text);
        return target;
    }
    target.url = url;
    return target;
}
