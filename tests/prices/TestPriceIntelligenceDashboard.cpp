/*
 * Checks the text and order of the price dashboard rows, the choice of jobs for a bulk check and
 * the wording of its summary. init() sets up a fixed catalog, and each test that needs rows fills
 * m_items and may add links before rows() builds them from the shared members.
 * visiblePriceDashboardRows then filters, searches and sorts the built rows, whereas
 * buildBulkPriceJobs takes them in the order they were built. Numbers depend on the locale, so the
 * tests fix it to US English, apart from the cases that try out another one.
 */
#include "prices/PriceIntelligenceDashboard.h"

#include <QtTest>

namespace {

Ingredient ingredient(const QString &id, const QString &name, const QString &unit = QStringLiteral("g"))
{
    Ingredient result;
    result.id = id;
    result.name = name;
    result.unit = unit;
    return result;
}

// `index` is a position in m_catalog, and `cost` is the price of one unit, not of the whole
// quantity of 100.
InventoryItem item(int index, double cost, const QString &unit = QString(), const QString &supplier = QString())
{
    InventoryItem result;
    result.ingredientIndex = index;
    result.quantity = 100.0;
    result.unit = unit;
    result.costPerUnit = cost;
    result.supplier = supplier;
    return result;
}

/** A checked preferred link whose normalized price is `perBase` per base unit. */
SupplierProductLink checkedLink(const QString &id, double perBase, const QString &currency = QStringLiteral("EUR"),
                                CurrencyProvenance provenance = CurrencyProvenance::ExplicitSource,
                                const QString &packUnit = QStringLiteral("kg"))
{
    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = id;
    link.supplierName = QStringLiteral("Shop");
    link.productUrl = QStringLiteral("https://shop.example/") + id;
    link.preferredPackAmount = 1.0;
    link.preferredPackUnit = packUnit;
    link.currency = currency;
    link.currencyProvenance = provenance;
    // An hour in the past, so the link counts as checked.
    link.lastCheckedAt = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // The pack price for one kg or l: 0.011 per g gives 11.00. It has to agree with the normalized
    // price on the next line.
    link.lastSuccessfulPrice = perBase * 1000.0;
    link.lastNormalizedPrice = perBase;
    link.lastCheckStatus = SupplierPriceCheckStatus::Ok;
    // The status is paired with this flag; the tests for links that were never checked clear the
    // flag along with the check time.
    link.hasLastCheckStatus = true;
    link.preferred = true;
    return link;
}

} // namespace

class TestPriceIntelligenceDashboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void notLinkedRowIsLastWithDashes();
    void currencyAndDifference_data();
    void currencyAndDifference();
    void normalizedPriceUnit_data();
    void normalizedPriceUnit();
    void supplierAmountFollowsLocale();
    void searchFindsNameOrSupplier();
    void filters_data();
    void filters();
    void equalNamesKeepInventoryOrder();
    void jobsByScope_data();
    void jobsByScope();
    void summaryText_data();
    void summaryText();

private:
    // Stores the link and makes it the preferred one of its ingredient.
    void link(const SupplierProductLink &link);
    // Builds the rows from the members as they stand, so m_items and the links must be in place
    // first.
    QList<PriceDashboardRow> rows(const QString &currency = QStringLiteral("EUR"));

    IngredientCatalog m_catalog;
    QList<InventoryItem> m_items;
    SupplierPriceIntelligenceStore m_store;
};

void TestPriceIntelligenceDashboard::init()
{
    // Keeps decimal and group separators the same on each machine, also where a text is formatted
    // with the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The tests refer to these entries by position: 0 fish, 1 oil, 2 PVA, 3 and 4 milk. The two
    // milk names differ in case alone, which the test for equal names relies on.
    m_catalog = {ingredient(QStringLiteral("fish"), QStringLiteral("Fish meal")),
                 ingredient(QStringLiteral("oil"), QStringLiteral("Salmon oil"), QStringLiteral("ml")),
                 ingredient(QStringLiteral("pva"), QStringLiteral("PVA bags"), QStringLiteral("pcs")),
                 ingredient(QStringLiteral("milk"), QStringLiteral("milk powder")),
                 ingredient(QStringLiteral("milk2"), QStringLiteral("Milk Powder"))};
    m_items.clear();
    m_store = {};
}

void TestPriceIntelligenceDashboard::link(const SupplierProductLink &link)
{
    // QVERIFY returns from this helper alone when it fails; the calling test is marked as failed
    // but carries on.
    QVERIFY(m_store.upsertLink(link));
    m_store.setPreferredLink(link.ingredientId, link.linkId);
}

QList<PriceDashboardRow> TestPriceIntelligenceDashboard::rows(const QString &currency)
{
    PriceDashboardRequest request;
    // The request holds pointers to the members, so the rows are built from the lists themselves
    // and not from copies made here.
    request.items = &m_items;
    request.catalog = &m_catalog;
    request.store = &m_store;
    request.currency = currency;
    request.precision = 2;
    request.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return buildPriceDashboardRows(request);
}

void TestPriceIntelligenceDashboard::notLinkedRowIsLastWithDashes()
{
    // Fish has no link, oil has one, and index 99 lies outside the catalog of five.
    m_items = {item(0, 0.01, QString(), QStringLiteral(" Own Supplier ")), item(1, 0.02), item(99, 1.0)};
    link(checkedLink(QStringLiteral("oil"), 0.022));
    const QList<PriceDashboardRow> built = rows();
    QCOMPARE(built.size(), 2); // the item outside the catalog is left out
    const QList<PriceDashboardRow> shown = visiblePriceDashboardRows(built, 0, QString());
    const PriceDashboardRow &last = shown.last();
    QCOMPARE(last.ingredientId, QStringLiteral("fish"));
    QCOMPARE(last.kind, PriceStatusKind::NotLinked);
    // The rank decides the order before the name does: "Fish meal" would come before "Salmon oil"
    // by name but is last here.
    QCOMPARE(last.rank, 3);
    // Without a link the supplier comes from the inventory item, with the spaces around it
    // removed.
    QCOMPARE(last.supplier, QStringLiteral("Own Supplier"));
    const QString dash = QStringLiteral("\u2014");
    for (const QString &cell : {last.package, last.supplierPrice, last.normalizedPrice, last.currency,
                                last.difference, last.lastChecked})
        QCOMPARE(cell, dash);
    // The cost is shown per kg: 0.01 per g times 1000 is 10.00.
    QCOMPARE(last.inventoryCost, QStringLiteral("€ 10.00"));
}

void TestPriceIntelligenceDashboard::currencyAndDifference_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("supplier");
    QTest::addColumn<QString>("linkCurrency");
    QTest::addColumn<int>("provenance");
    QTest::addColumn<QString>("settingsCurrency");
    QTest::addColumn<QString>("currencyCell");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("supplierPriceEnd");
    QTest::addColumn<QString>("inventoryCost");
    // The provenance goes through the table as an int and is cast back when the link is made.
    const int explicitSource = int(CurrencyProvenance::ExplicitSource);
    // The difference is measured against the inventory cost: 0.011 / 0.01 - 1 is +10.00%.
    QTest::addRow("ten percent up") << 0.01 << 0.011 << "EUR" << explicitSource << "EUR" << "EUR" << "+10.00%" << "EUR"
                                    << "€ 10.00";
    QTest::addRow("3.1 percent down") << 0.01 << 0.00969 << "EUR" << explicitSource << "EUR" << "EUR" << "-3.10%"
                                      << "EUR" << "€ 10.00";
    // No difference still gets a plus sign and both decimals; it is not shown as a dash.
    QTest::addRow("equal") << 0.01 << 0.01 << "EUR" << explicitSource << "EUR" << "EUR" << "+0.00%" << "EUR"
                           << "€ 10.00";
    // The link's code is put in capitals before it is shown and compared, so "usd" matches the USD
    // setting. The symbol of the inventory cost follows the setting.
    QTest::addRow("lower-case usd") << 0.01 << 0.012 << "usd" << explicitSource << "USD" << "USD" << "+20.00%" << "USD"
                                    << "$ 10.00";
    // When the source of the currency is missing, it is not relied on: the currency cell and the
    // difference become dashes, though the price text keeps the code.
    QTest::addRow("provenance missing") << 0.01 << 0.012 << "EUR" << int(CurrencyProvenance::Missing) << "EUR"
                                        << "\u2014" << "\u2014" << "EUR" << "€ 10.00";
    // A cost of 0 cannot be the base of a percentage, so the difference is a dash.
    QTest::addRow("no inventory cost") << 0.0 << 0.012 << "EUR" << explicitSource << "EUR" << "EUR" << "\u2014"
                                       << "EUR" << "€ 0.00";
    // Amounts in GBP and EUR are not compared, as no exchange rate is involved; the supplier price
    // stays in its own currency.
    QTest::addRow("other currency") << 0.01 << 0.012 << "GBP" << explicitSource << "EUR" << "GBP" << "\u2014" << "GBP"
                                    << "€ 10.00";
}

void TestPriceIntelligenceDashboard::currencyAndDifference()
{
    QFETCH(double, cost);
    QFETCH(double, supplier);
    QFETCH(QString, linkCurrency);
    QFETCH(int, provenance);
    QFETCH(QString, settingsCurrency);
    QFETCH(QString, currencyCell);
    QFETCH(QString, difference);
    QFETCH(QString, supplierPriceEnd);
    QFETCH(QString, inventoryCost);
    m_items = {item(0, cost)};
    link(checkedLink(QStringLiteral("fish"), supplier, linkCurrency, CurrencyProvenance(provenance)));
    const PriceDashboardRow row = rows(settingsCurrency).first();
    QCOMPARE(row.currency, currencyCell);
    QCOMPARE(row.difference, difference);
    // Just the end is compared, because the amount before the currency code changes from row to
    // row.
    QVERIFY2(row.supplierPrice.endsWith(supplierPriceEnd), qPrintable(row.supplierPrice));
    QCOMPARE(row.inventoryCost, inventoryCost);
}

void TestPriceIntelligenceDashboard::normalizedPriceUnit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("itemUnit");
    QTest::addColumn<QString>("packUnit");
    QTest::addColumn<QString>("expected");
    // 0.012 per ml times 1000 is 12.00 per l. The item has no unit of its own here.
    QTest::addRow("millilitres") << 1 << "" << "l" << QStringLiteral("12.00 EUR/l");
    QTest::addRow("grams") << 0 << "g" << "kg" << QStringLiteral("12.00 EUR/kg");
    // The item is kept in kg, yet the price stays 12.00: the normalized price is per g whatever
    // unit the inventory uses.
    QTest::addRow("kilograms") << 0 << "kg" << "kg" << QStringLiteral("12.00 EUR/kg");
    // Pieces are not scaled up by 1000, so 0.012 is shown with two decimals as 0.01.
    QTest::addRow("pieces") << 2 << "" << "unit" << QStringLiteral("0.01 EUR/unit");
}

void TestPriceIntelligenceDashboard::normalizedPriceUnit()
{
    QFETCH(int, index);
    QFETCH(QString, itemUnit);
    QFETCH(QString, packUnit);
    QFETCH(QString, expected);
    m_items = {item(index, 0.01, itemUnit)};
    link(checkedLink(m_catalog[index].id, 0.012, QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource, packUnit));
    QCOMPARE(rows().first().normalizedPrice, expected);
}

void TestPriceIntelligenceDashboard::supplierAmountFollowsLocale()
{
    // The locale sets the separators, while the currency code is put in capitals and follows the
    // amount.
    QCOMPARE(formatSupplierAmount(1234.5, QStringLiteral("eur"), QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("1.234,50 EUR"));
    // An unknown currency is shown as a dash after the amount.
    QCOMPARE(formatSupplierAmount(1234.5, QString(), QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("1,234.50 \u2014"));
    // A price of 0 means there is none, so the whole text is a dash and the currency is left out.
    QCOMPARE(formatSupplierAmount(0.0, QStringLiteral("EUR"), QLocale::c()), QStringLiteral("\u2014"));
}

void TestPriceIntelligenceDashboard::searchFindsNameOrSupplier()
{
    // Fish matches by its name "Fish meal" and oil by its supplier "Mealworm Farm"; "PVA bags"
    // matches in neither. The spaces and capitals in the search text must not matter.
    m_items = {item(0, 0.01), item(1, 0.01, QString(), QStringLiteral("Mealworm Farm")), item(2, 0.01)};
    const QList<PriceDashboardRow> shown = visiblePriceDashboardRows(rows(), 0, QStringLiteral(" MEAL "));
    QCOMPARE(shown.size(), 2);
    QStringList ids;
    for (const PriceDashboardRow &row : shown)
        ids << row.ingredientId;
    // Sorted, as this test is about which rows are found and not about their order.
    ids.sort();
    QCOMPARE(ids, (QStringList{QStringLiteral("fish"), QStringLiteral("oil")}));
}

void TestPriceIntelligenceDashboard::filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("ids");
    // A changed price and a failed check come first, then links never checked, then rows without a
    // link. By name alone, milk would come before oil.
    QTest::addRow("all") << 0 << QStringList{"fish", "oil", "milk", "pva"};
    // Links that were never checked do not count as needing attention.
    QTest::addRow("needs attention") << 1 << QStringList{"fish", "oil"};
    QTest::addRow("price changed") << 2 << QStringList{"fish"};
    QTest::addRow("never checked") << 3 << QStringList{"milk"};
    QTest::addRow("failed or review") << 4 << QStringList{"oil"};
    QTest::addRow("not linked") << 7 << QStringList{"pva"};
}

void TestPriceIntelligenceDashboard::filters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, ids);
    // The inventory is in the reverse of the expected order, so rows that were left unsorted would
    // fail the first case.
    m_items = {item(2, 0.01), item(3, 0.01), item(1, 0.01), item(0, 0.01)};
    // 0.02 against a cost of 0.01 is a rise of 100%, which makes this the row with a changed
    // price.
    link(checkedLink(QStringLiteral("fish"), 0.02));
    SupplierProductLink failed = checkedLink(QStringLiteral("oil"), 0.01);
    // The price equals the cost, so it is the timeout alone that puts this row among the failed
    // ones.
    failed.lastCheckStatus = SupplierPriceCheckStatus::Timeout;
    link(failed);
    SupplierProductLink never = checkedLink(QStringLiteral("milk"), 0.0);
    never.lastCheckedAt = {};
    never.hasLastCheckStatus = false;
    link(never);
    QStringList shown;
    for (const PriceDashboardRow &row : visiblePriceDashboardRows(rows(), filter, QString()))
        shown << row.ingredientId;
    QCOMPARE(shown, ids);
}

void TestPriceIntelligenceDashboard::equalNamesKeepInventoryOrder()
{
    // Neither item has a link, so both rows have the same rank and the same name apart from case.
    // A tie must keep the inventory order; comparing with case would put "Milk Powder" first in
    // both arrangements, and the second one would fail.
    m_items = {item(4, 0.01), item(3, 0.01)};
    QList<PriceDashboardRow> shown = visiblePriceDashboardRows(rows(), 0, QString());
    QCOMPARE(shown.at(0).ingredientId, QStringLiteral("milk2"));
    QCOMPARE(shown.at(1).ingredientId, QStringLiteral("milk"));
    m_items = {item(3, 0.01), item(4, 0.01)};
    shown = visiblePriceDashboardRows(rows(), 0, QString());
    QCOMPARE(shown.at(0).ingredientId, QStringLiteral("milk"));
}

void TestPriceIntelligenceDashboard::jobsByScope_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("ids");
    // The jobs follow the inventory order and not the order on screen, where the changed fish
    // price would come before oil. PVA is left out because its address is blank.
    QTest::addRow("all linked") << 0 << QStringList{} << QStringList{"oil", "fish", "milk"};
    QTest::addRow("needs attention") << 1 << QStringList{} << QStringList{"fish"};
    QTest::addRow("selected") << 2 << QStringList{"milk"} << QStringList{"milk"};
    // An empty selection gives no jobs; it must not be taken to mean all rows.
    QTest::addRow("selected none") << 2 << QStringList{} << QStringList{};
    QTest::addRow("never checked") << 3 << QStringList{} << QStringList{"milk"};
    // A scope number without a meaning of its own acts like 0, all linked rows.
    QTest::addRow("unknown scope") << 9 << QStringList{} << QStringList{"oil", "fish", "milk"};
}

void TestPriceIntelligenceDashboard::jobsByScope()
{
    QFETCH(int, scope);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, ids);
    m_items = {item(1, 0.01), item(0, 0.01), item(3, 0.01), item(2, 0.01)};
    link(checkedLink(QStringLiteral("oil"), 0.01));
    link(checkedLink(QStringLiteral("fish"), 0.02));
    SupplierProductLink never = checkedLink(QStringLiteral("milk"), 0.0);
    never.lastCheckedAt = {};
    never.hasLastCheckStatus = false;
    link(never);
    SupplierProductLink noAddress = checkedLink(QStringLiteral("pva"), 0.0);
    // The link exists, but its address is just spaces, so there is nothing to fetch and no job is
    // made.
    noAddress.productUrl = QStringLiteral("   ");
    link(noAddress);
    const QList<BulkPriceCheckController::Job> jobs =
        buildBulkPriceJobs(rows(), m_store, scope, QSet<QString>(selected.cbegin(), selected.cend()));
    QStringList jobIds;
    for (const BulkPriceCheckController::Job &job : jobs)
        jobIds << job.ingredientId;
    QCOMPARE(jobIds, ids);
    if (!jobs.isEmpty()) {
        // The address comes from the preferred link in the store.
        QCOMPARE(jobs.first().productUrl, m_store.preferredLink(jobs.first().ingredientId).productUrl);
        // The items here have no unit, yet the job must carry one, since a cost without a unit
        // cannot be compared with a pack price.
        QVERIFY(!jobs.first().inventoryCostUnit.isEmpty());
    }
}

void TestPriceIntelligenceDashboard::summaryText_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("noChange");
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<BulkPriceCheckController::Failure>>("failures");
    // A line for a count appears just when the count is above 0, apart from "Checked", which is
    // shown even at 0.
    QTest::addRow("one without change") << 1 << 1 << 0 << QStringLiteral("Price check complete\nChecked: 1\nNo change: 1")
                                        << QList<BulkPriceCheckController::Failure>{};
    // Failures are listed after an empty line as name, supplier in brackets, and reason. The
    // supplier is trimmed, so " Carp Co " becomes "(Carp Co)", and an empty one drops the brackets
    // altogether.
    QTest::addRow("each failure with its reason")
        << 3 << 1 << 0
        << QStringLiteral("Price check complete\nChecked: 3\nNo change: 1\nFailed: 2\n\nNot updated:\n"
                          "• Hemp seed (Carp Co): Price could not be determined automatically. (404)\n"
                          "• Tiger nuts: Price check timed out.")
        << QList<BulkPriceCheckController::Failure>{
               {QStringLiteral("Hemp seed"), QStringLiteral(" Carp Co "),
                QStringLiteral("Price could not be determined automatically. (404)")},
               {QStringLiteral("Tiger nuts"), QString(), QStringLiteral("Price check timed out.")}};
    QTest::addRow("all zero") << 0 << 0 << 0 << QStringLiteral("Price check complete\nChecked: 0")
                              << QList<BulkPriceCheckController::Failure>{};
    // Jobs that were cancelled are not part of the checked count, so 0 checked and 4 cancelled can
    // stand together.
    QTest::addRow("cancelled") << 0 << 0 << 4
                               << QStringLiteral("Price check complete\nChecked: 0\nCancelled / not checked: 4")
                               << QList<BulkPriceCheckController::Failure>{};
}

void TestPriceIntelligenceDashboard::summaryText()
{
    QFETCH(int, checked);
    QFETCH(int, noChange);
    QFETCH(int, cancelled);
    QFETCH(QString, expected);
    QFETCH(QList<BulkPriceCheckController::Failure>, failures);
    BulkPriceCheckController::Summary summary;
    summary.checked = checked;
    summary.noChange = noChange;
    summary.cancelledNotChecked = cancelled;
    summary.failures = failures;
    // Taken from the list, so that the "Failed" count and the reasons below it cannot disagree.
    summary.failed = int(failures.size());
    QCOMPARE(bulkPriceSummaryText(summary), expected);
}

QTEST_GUILESS_MAIN(TestPriceIntelligenceDashboard)
#include "TestPriceIntelligenceDashboard.moc"
