/*
 * Pins the texts and numbers an inventory table shows for stock items, from single formatted
 * numbers to whole rows, totals, search hits, empty states and supplier links. The row tests share
 * one path: a stock item is valued by LotCosting::stockValue, that value goes into
 * inventoryRowDisplay with a catalog, and the resulting cells are read by InventoryColumn. Because
 * the value is worked out apart from the item's cost, stock held in lots can be worth something
 * else than quantity times cost. The default locale is process-wide state, which one test changes
 * and sets to C again before it compares anything.
 */
#include "inventory/InventoryTableDisplay.h"
#include "inventory/InventoryRecords.h"
#include "inventory/LotCosting.h"
#include "support/InventoryBuilders.h"

#include <QtTest>

namespace {

// Entry i has the id ing_i and sits at position i, so the size alone decides which ingredient
// indexes exist: catalogOf(2) knows 0 and 1 and nothing above.
IngredientCatalog catalogOf(int size)
{
    IngredientCatalog catalog;
    for (int i = 0; i < size; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ing_%1").arg(i);
        ingredient.name = QStringLiteral("Ingredient %1").arg(i);
        ingredient.unit = QStringLiteral("g");
        catalog.append(ingredient);
    }
    return catalog;
}

} // namespace

class TestInventoryTableDisplay : public QObject
{
    Q_OBJECT
private slots:
    void trimmedNumbers_data();
    void trimmedNumbers();
    void money_data();
    void money();
    void costLabels_data();
    void costLabels();
    void costModeText_data();
    void costModeText();
    void perThousandCost();
    void valueOfStockPartlyInLots();
    void costCellKeepsTypedDigits_data();
    void costCellKeepsTypedDigits();
    void rowInTheInterfaceLanguage_data();
    void rowInTheInterfaceLanguage();
    void summaryAndLowStock();
    void rowOutsideCatalog();
    void search();
    void emptyStates();
    void websites_data();
    void websites();
};

void TestInventoryTableDisplay::trimmedNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<int>("minDecimals");
    QTest::addColumn<QString>("text");
    // The maximum rounds and the minimum pads: 3.14159 at four decimals becomes 3.1416.
    QTest::addRow("precision 4, pi") << 3.14159 << 4 << 2 << "3.1416";
    // Trailing zeros are dropped down to the minimum of two: 2.5 shows as 2.50, neither 2.5000 nor
    // 2.5.
    QTest::addRow("precision 4, 2.5") << 2.5 << 4 << 2 << "2.50";
    QTest::addRow("whole number") << 12.0 << 2 << 2 << "12.00";
    // A high maximum must not bring out padding or binary noise: 0.0125 keeps its four digits.
    QTest::addRow("max above 6") << 0.0125 << 9 << 2 << "0.0125";
    // With both limits at zero the decimal point goes too.
    QTest::addRow("no decimals") << 7.4 << 0 << 0 << "7";
}

void TestInventoryTableDisplay::trimmedNumbers()
{
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(int, minDecimals);
    QFETCH(QString, text);
    QCOMPARE(formatTrimmedNumber(value, maxDecimals, minDecimals), text);
}

void TestInventoryTableDisplay::money_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::addRow("euro") << 12.5 << "EUR" << 2 << "€ 12.50";
    QTest::addRow("zero") << 0.0 << "EUR" << 2 << "€ 0.00";
    QTest::addRow("dollar") << 3.14159 << "USD" << 4 << "$ 3.1416";
    // Precision is an upper limit here. A whole amount still shows two decimals, even when nine
    // are allowed.
    QTest::addRow("pound") << 1.0 << "GBP" << 9 << "£ 1.00";
    // The symbol lookup is case-sensitive: "usd" gets no dollar sign and is printed as it was
    // given, just like a code that has no symbol.
    QTest::addRow("lower-case code kept") << 2.0 << "usd" << 2 << "usd 2.00";
    QTest::addRow("other code") << 2.0 << "CHF" << 2 << "CHF 2.00";
}

void TestInventoryTableDisplay::money()
{
    QFETCH(double, value);
    QFETCH(QString, currency);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(formatInventoryMoney(value, currency, precision), text);
}

// A price per thousand units is labelled with the larger unit and a price per single unit with the
// base one, so millilitres pair with L and grams with kg.
void TestInventoryTableDisplay::costLabels_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("perThousand");
    QTest::addColumn<QString>("perBase");
    QTest::addColumn<QString>("quantityTip");
    QTest::addRow("L") << "L" << "L" << "ml" << "Stock quantity in grams.";
    QTest::addRow("l") << "l" << "L" << "ml" << "Stock quantity in grams.";
    QTest::addRow("ML") << "ML" << "L" << "ml" << "Stock quantity in millilitres.";
    // An item without a unit is labelled as if it were held in grams.
    QTest::addRow("empty") << "" << "kg" << "g" << "Stock quantity in grams.";
    QTest::addRow("g") << "g" << "kg" << "g" << "Stock quantity in grams.";
}

void TestInventoryTableDisplay::costLabels()
{
    QFETCH(QString, unit);
    QFETCH(QString, perThousand);
    QFETCH(QString, perBase);
    QFETCH(QString, quantityTip);
    QCOMPARE(inventoryCostUnitLabel(unit, true), perThousand);
    QCOMPARE(inventoryCostUnitLabel(unit, false), perBase);
    InventoryItem item = stockItem(0, 1);
    item.unit = unit;
    // The quantity tip is reachable only as part of a row, so a complete row is built for an item
    // whose unit has been replaced.
    QCOMPARE(inventoryRowDisplay(item, LotCosting::stockValue(InventoryLotStore(), item), catalogOf(1), false, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en"))).quantityToolTip, quantityTip);
}

void TestInventoryTableDisplay::costModeText_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("perThousand");
    QTest::addColumn<QString>("text");
    // The mode text takes no item, so it names the mass and the volume unit together.
    QTest::addRow("GBP per kg") << "GBP" << true << "Cost: £/kg or L";
    QTest::addRow("CHF per g") << "CHF" << false << "Cost: €/g or ml";
    QTest::addRow("USD per g") << "USD" << false << "Cost: $/g or ml";
}

void TestInventoryTableDisplay::costModeText()
{
    QFETCH(QString, currency);
    QFETCH(bool, perThousand);
    QFETCH(QString, text);
    QCOMPARE(inventoryCostModeText(currency, perThousand), text);
}

void TestInventoryTableDisplay::perThousandCost()
{
    const InventoryItem item = stockItem(0, 200, 0.0125);
    const InventoryRowDisplay perKg = inventoryRowDisplay(item, LotCosting::stockValue(InventoryLotStore(), item), catalogOf(1), true, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    // The cost is scaled for display, 0.0125 per gram times 1000, while the value stays 200 g
    // times 0.0125, or 2.50, whichever mode is on.
    QCOMPARE(perKg.cost, 12.5);
    QCOMPARE(perKg.cells[int(InventoryColumn::Cost)], QStringLiteral("12.50"));
    QCOMPARE(perKg.cells[int(InventoryColumn::Value)], QStringLiteral("€ 2.50"));
    // Typed prices go the other way: in per-thousand mode 12.5 is divided back to 0.0125 per gram,
    // otherwise the entry is kept as it is.
    QCOMPARE(inventoryCostFromEntry(12.5, true), 0.0125);
    QCOMPARE(inventoryCostFromEntry(0.0125, false), 0.0125);
    QCOMPARE(summarizeInventory({item}, InventoryLotStore()).totalValue, 2.5);
}

// 7,000 g at the item's 0.012 €/g, 2,000 g of it in a lot at 0.011 €/g: the Cost cell is the
// item's own cost, the Value and the total 60.00 + 22.00 €, not 7,000 g at the item's cost.
void TestInventoryTableDisplay::valueOfStockPartlyInLots()
{
    const InventoryItem item = stockItem(0, 7000, 0.012);
    InventoryLotStore lots;
    // The 5,000 g outside lots and the 2,000 g lot below must add up to the item's 7,000 g.
    lots.itemStates = {itemState(0, LotTrackingMode::HybridTransition, 5000)};
    InventoryLot lot = stockLot(QStringLiteral("lot-1"), 0, 2000);
    // The lot has a price of its own, so its 2,000 g count 22.00. At the item's cost they would
    // count 24.00 and the value would be 84.00.
    lot.hasUnitCost = true;
    lot.unitCost = 0.011;
    lots.lots = {lot};
    const InventoryRowDisplay row =
        inventoryRowDisplay(item, LotCosting::stockValue(lots, item), catalogOf(1), false, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(row.cells[int(InventoryColumn::Cost)], QStringLiteral("0.012"));
    QCOMPARE(row.cells[int(InventoryColumn::Value)], QStringLiteral("€ 82.00"));
    // The second item has no state and no lot in the store, so it is valued at its own cost: 100 g
    // times 0.01 adds 1.00 to the 82.00.
    const double total = summarizeInventory({item, stockItem(1, 100, 0.01)}, lots).totalValue;
    // The total is a sum of floating-point products, so it is compared within a tolerance instead
    // of exactly.
    QVERIFY2(qAbs(total - 83.00) < 1e-9, qPrintable(QStringLiteral("total %1, expected 83.00").arg(total, 0, 'f', 6)));
}

void TestInventoryTableDisplay::costCellKeepsTypedDigits_data()
{
    QTest::addColumn<double>("costPerGram");
    QTest::addColumn<bool>("perKg");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value");
    // 1000 g in stock, two display decimals: the value is money, the cost is the price as typed.
    QTest::addRow("fishmeal per g") << 0.012 << false << "0.012" << "€ 12.00";
    QTest::addRow("semolina per g") << 0.002 << false << "0.002" << "€ 2.00";
    QTest::addRow("four decimals per g") << 0.0125 << false << "0.0125" << "€ 12.50";
    QTest::addRow("per kg") << 0.012 << true << "12.00" << "€ 12.00";
    // Two lots' average per kg is money: rounded as the screen rounds money, the item keeps the full cost.
    QTest::addRow("an average per kg") << 41.75 / 3500.0 << true << "11.93" << "€ 11.93";
    // A zero price is shown as an amount, not left blank.
    QTest::addRow("free") << 0.0 << false << "0.00" << "€ 0.00";
}

void TestInventoryTableDisplay::costCellKeepsTypedDigits()
{
    QFETCH(double, costPerGram);
    QFETCH(bool, perKg);
    QFETCH(QString, cell);
    QFETCH(QString, value);
    // With 1000 g in stock the value equals the price per kg, which is why both texts carry the
    // same digits in the per-kg rows.
    const InventoryRowDisplay row =
        inventoryRowDisplay(stockItem(0, 1000, costPerGram), LotCosting::stockValue(InventoryLotStore(), stockItem(0, 1000, costPerGram)), catalogOf(1), perKg, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(row.cells[int(InventoryColumn::Cost)], cell);
    QCOMPARE(row.cells[int(InventoryColumn::Value)], value);
}

void TestInventoryTableDisplay::rowInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("quantityCell");
    QTest::addColumn<QString>("costCell");
    QTest::addColumn<QString>("valueCell");
    QTest::addColumn<QString>("minimumCell");
    // 0.0125 per gram: 12.50 for 1000 g, 6.25 for 500 g; the minimum is 250.5 g.
    QTest::addRow("German") << "de_DE" << 1000.0 << "1.000,0 g" << "0,0125" << "€ 12,50" << "250,5";
    QTest::addRow("Polish") << "pl_PL" << 500.0 << "500,0 g" << "0,0125" << "€ 6,25" << "250,5";
    QTest::addRow("plain form without a language") << "C" << 1000.0 << "1000.0 g" << "0.0125" << "€ 12.50"
                                                     << "250.5";
}

void TestInventoryTableDisplay::rowInTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(double, quantity);
    QFETCH(QString, quantityCell);
    QFETCH(QString, costCell);
    QFETCH(QString, valueCell);
    QFETCH(QString, minimumCell);
    // The separators follow the default locale, not the language argument, which stays "en" in
    // each row. The locale therefore has to be set before the row is built.
    QLocale::setDefault(QLocale(locale));
    InventoryItem item = stockItem(0, quantity, 0.0125);
    item.minStock = 250.5;
    const InventoryRowDisplay row = inventoryRowDisplay(item, LotCosting::stockValue(InventoryLotStore(), item), catalogOf(1), false, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    // This comes before the first comparison because a failing QCOMPARE leaves the function at
    // once, and the changed locale would then reach the tests that follow.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(row.cells[int(InventoryColumn::Quantity)], quantityCell);
    QCOMPARE(row.cells[int(InventoryColumn::Cost)], costCell);
    QCOMPARE(row.cells[int(InventoryColumn::Value)], valueCell);
    QCOMPARE(row.cells[int(InventoryColumn::Min)], minimumCell);
    // What the cell edits and sorts by stays the number itself.
    QCOMPARE(row.quantity, quantity);
    QCOMPARE(row.minimum, 250.5);
}

void TestInventoryTableDisplay::summaryAndLowStock()
{
    // Stock equal to its minimum is not low: 10 against a minimum of 10 does not count.
    InventoryItem atMinimum = stockItem(0, 10, 1);
    atMinimum.minStock = 10;
    InventoryItem empty = stockItem(1, 0, 1);
    empty.minStock = 5;
    // Nothing is left of this item either, but without a minimum it is not counted as low. The
    // low-stock count is therefore 1, for the item with 0 of 5.
    InventoryItem noMinimum = stockItem(2, 0, 2);
    const InventorySummary summary = summarizeInventory({atMinimum, empty, noMinimum}, InventoryLotStore());
    QCOMPARE(summary.itemCount, 3);
    QCOMPARE(summary.lowStockCount, 1);
    QCOMPARE(summary.totalValue, 10.0);
    // The row must agree with the summary about the same item. Being low and being empty are
    // separate flags, and here both apply.
    const InventoryRowDisplay row = inventoryRowDisplay(empty, LotCosting::stockValue(InventoryLotStore(), empty), catalogOf(3), false, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    QVERIFY(row.lowStock);
    QVERIFY(row.empty);
    QCOMPARE(row.canonicalKey.isEmpty(), false);
    QCOMPARE(summarizeInventory({}, InventoryLotStore()).totalValue, 0.0);
}

void TestInventoryTableDisplay::rowOutsideCatalog()
{
    // Index 9 lies beyond a catalog of two entries. The row still has to be built, with a
    // placeholder name, no key and inCatalog off.
    const InventoryItem outside = stockItem(9, 1);
    const InventoryRowDisplay row = inventoryRowDisplay(outside, LotCosting::stockValue(InventoryLotStore(), outside), catalogOf(2), false, 2, "EUR", QString(), displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(row.cells[int(InventoryColumn::Ingredient)], QStringLiteral("Unknown ingredient"));
    QVERIFY(row.canonicalKey.isEmpty());
    QVERIFY(!row.inCatalog);
}

void TestInventoryTableDisplay::search()
{
    InventoryItem item = stockItem(0, 1);
    item.supplier = QStringLiteral("acme baits");
    item.supplierWebsite = QStringLiteral("shop.example");
    // The "Price checked" text handed in here becomes part of what the search looks through, next
    // to supplier and website.
    const InventoryRowDisplay row = inventoryRowDisplay(item, LotCosting::stockValue(InventoryLotStore(), item), catalogOf(1), false, 2, "EUR", "Price checked", displayLanguageOf(QStringLiteral("en")));
    QVERIFY(inventoryRowMatchesSearch(row, QStringLiteral("acme")));
    QVERIFY(inventoryRowMatchesSearch(row, QStringLiteral("ACME")));
    QVERIFY(inventoryRowMatchesSearch(row, QStringLiteral("shop.ex")));
    QVERIFY(inventoryRowMatchesSearch(row, QStringLiteral("checked")));
    // The catalog name is "Ingredient 0", so "krill" occurs nowhere in this row.
    QVERIFY(!inventoryRowMatchesSearch(row, QStringLiteral("krill")));
    // An empty search text matches, so clearing the search brings the row back.
    QVERIFY(inventoryRowMatchesSearch(row, QString()));
}

void TestInventoryTableDisplay::emptyStates()
{
    // The first number is how many items exist and the second how many are shown. With none at all
    // the user is offered an import, not a way to clear filters.
    const InventoryEmptyState none = inventoryEmptyState(0, 0);
    QCOMPARE(none.title, QStringLiteral("No ingredients are currently in stock"));
    QCOMPARE(none.secondaryAction, QStringLiteral("Import Inventory"));
    QVERIFY(none.primaryAction.isEmpty());
    // Four items exist but none is shown, so the filters are the cause and clearing them is the
    // main action.
    const InventoryEmptyState hidden = inventoryEmptyState(4, 0);
    QCOMPARE(hidden.title, QStringLiteral("No matching inventory items"));
    QCOMPARE(hidden.primaryAction, QStringLiteral("Clear Filters"));
    // As soon as one item is shown, the empty state itself is hidden.
    QCOMPARE(inventoryEmptyState(4, 1).kind, InventoryEmptyState::Kind::Hidden);
}

void TestInventoryTableDisplay::websites_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("refused");
    // A host without a scheme is given https.
    QTest::addRow("bare host") << "shop.example/krill" << "https://shop.example/krill" << false;
    // Surrounding spaces are removed, and an explicit http is not turned into https.
    QTest::addRow("http kept") << " http://shop.example " << "http://shop.example" << false;
    QTest::addRow("https") << "https://shop.example/a?b=1" << "https://shop.example/a?b=1" << false;
    // By URL syntax "shop.example" before the colon could pass for a scheme. It has to be read as
    // a host with a port.
    QTest::addRow("host with port") << "shop.example:8080/x" << "https://shop.example:8080/x" << false;
    // Schemes other than http and https give no address and a reason for the refusal.
    QTest::addRow("file") << "file:///etc/passwd" << "" << true;
    QTest::addRow("javascript") << "javascript:x" << "" << true;
    QTest::addRow("mailto") << "mailto:a@shop.example" << "" << true;
    // A blank cell gives no address either, but it is not a refusal: there is simply nothing to
    // open.
    QTest::addRow("blank") << "   " << "" << false;
}

void TestInventoryTableDisplay::websites()
{
    QFETCH(QString, cell);
    QFETCH(QString, url);
    QFETCH(bool, refused);
    const SupplierWebsiteTarget target = supplierWebsiteTarget(cell);
    QCOMPARE(target.url.toString(), url);
    // Only the presence of a refusal text is checked, so its wording can change freely.
    QCOMPARE(!target.refusal.isEmpty(), refused);
}

QTEST_GUILESS_MAIN(TestInventoryTableDisplay)
#include "TestInventoryTableDisplay.moc"
