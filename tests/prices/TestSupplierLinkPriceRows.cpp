/*
 * Checks how stored supplier links are turned into price rows: which are comparable, which carry
 * the lowest-price mark, and what texts they show. Tables hold compact LinkSpec values, makeLink
 * expands each into a SupplierProductLink, and the row builders are then run on the result. Only
 * the list builder is used for the lowest mark, since that depends on the other links; the
 * remaining tests build single rows.
 */
#include "prices/SupplierLinkPriceRows.h"
#include "prices/extraction/PackSizes.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

// Plain aggregate, so table rows can be written as brace lists. The pointers are not owned and
// refer to string literals. The checked flag comes last with a default, so most rows can omit it.
struct LinkSpec
{
    const char *id;
    double amount;
    const char *unit;
    double price;
    const char *currency;
    bool checked = true;
};

// Builds a link as if its price had been checked. With checked false the price, time and status
// keep their defaults, and spec.price goes unused.
SupplierProductLink makeLink(const LinkSpec &spec)
{
    SupplierProductLink link;
    link.linkId = QString::fromLatin1(spec.id);
    link.ingredientId = QStringLiteral("fishmeal");
    link.productUrl = QStringLiteral("https://shop.example/") + link.linkId;
    // The currency is stored as given, spaces and case included, so that texts() can see the row
    // builder clean up " eur ".
    link.preferredPackAmount = spec.amount;
    link.preferredPackUnit = QString::fromUtf8(spec.unit);
    link.currency = QString::fromLatin1(spec.currency);
    link.currencyProvenance = link.currency.isEmpty() ? CurrencyProvenance::Missing : CurrencyProvenance::ExplicitSource;
    if (spec.checked) {
        link.lastCheckedAt = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        link.lastCheckStatus = SupplierPriceCheckStatus::Ok;
        link.hasLastCheckStatus = true;
        link.lastSuccessfulPrice = spec.price;
        double perBase = 0.0;
        QString baseUnit;
        // If the pack cannot be normalised, the raw price is stored instead. A positive value in
        // this field is therefore no proof of a usable unit price, and the row must decide that
        // itself.
        if (normalizePackagePrice(spec.price, spec.amount, link.preferredPackUnit, &perBase, &baseUnit))
            link.lastNormalizedPrice = perBase;
        else
            link.lastNormalizedPrice = spec.price;
    }
    return link;
}

} // namespace

// Lets a QList<LinkSpec> travel through a test column. The macro has to stand at global scope,
// after LinkSpec and outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<LinkSpec>)

class TestSupplierLinkPriceRows : public QObject
{
    Q_OBJECT

private slots:
    void lowestMarks_data();
    void lowestMarks();
    void comparability_data();
    void comparability();
    void texts();
    void statusTexts_data();
    void statusTexts();
    void preferredById();
};

void TestSupplierLinkPriceRows::lowestMarks_data()
{
    QTest::addColumn<QList<LinkSpec>>("links");
    QTest::addColumn<QList<bool>>("lowest");
    // Unit price decides, not pack price: 55 for 5 kg is 11 per kg, which beats 12.5.
    QTest::addRow("5 kg cheaper per kg")
        << QList<LinkSpec>{{"a", 1, "kg", 12.5, "EUR"}, {"b", 5, "kg", 55, "EUR"}} << QList<bool>{false, true};
    QTest::addRow("other currency is its own group")
        << QList<LinkSpec>{{"a", 1, "kg", 12.5, "EUR"}, {"b", 5, "kg", 55, "EUR"}, {"c", 1, "kg", 60, "PLN"}}
        << QList<bool>{false, true, true};
    // Mass and volume are separate groups. The 500 ml pack is lowest among volumes, while 20 for 2
    // kg is 10 per kg and beats 12.5.
    QTest::addRow("volume beside mass")
        << QList<LinkSpec>{{"a", 1, "kg", 12.5, "EUR"}, {"b", 500, "ml", 20, "EUR"}, {"c", 2, "kg", 20, "EUR"}}
        << QList<bool>{false, true, true};
    // The two prices are different doubles, so an exact comparison would mark only the first. Ties
    // within rounding mark both.
    QTest::addRow("equal to twelve digits")
        << QList<LinkSpec>{{"a", 1, "kg", 12.5, "EUR"}, {"b", 1, "kg", 12.5 + 1e-14, "EUR"}} << QList<bool>{true, true};
    // The box costs just 1 and has no comparable rival, yet gets no mark.
    QTest::addRow("not comparable never marked")
        << QList<LinkSpec>{{"a", 1, "kg", 12.5, ""}, {"b", 5, "box", 1, "EUR"}} << QList<bool>{false, false};
}

void TestSupplierLinkPriceRows::lowestMarks()
{
    QFETCH(QList<LinkSpec>, links);
    QFETCH(QList<bool>, lowest);
    QList<SupplierProductLink> stored;
    for (const LinkSpec &spec : links)
        stored.append(makeLink(spec));
    const QList<SupplierLinkPriceRow> rows = buildSupplierLinkPriceRows(stored, QString());
    // Comes before the loop because the rows are matched to the expected marks by index, which
    // also requires the builder to keep the input order.
    QCOMPARE(rows.size(), lowest.size());
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(rows[i].lowestKnownPrice == lowest[i], qPrintable(rows[i].linkId));
}

void TestSupplierLinkPriceRows::comparability_data()
{
    QTest::addColumn<LinkSpec>("link");
    QTest::addColumn<int>("comparability");
    QTest::addRow("comparable") << LinkSpec{"a", 1, "kg", 12.5, "EUR"} << 0;
    // A missing unit and an unknown one, as in the next row, share code 2; the package text tells
    // them apart.
    QTest::addRow("no pack unit") << LinkSpec{"a", 1, "", 12.5, "EUR"} << 2;
    QTest::addRow("box") << LinkSpec{"a", 5, "box", 10, "EUR"} << 2;
    QTest::addRow("no currency") << LinkSpec{"a", 1, "kg", 12.5, ""} << 5;
    QTest::addRow("never checked") << LinkSpec{"a", 1, "kg", 12.5, "EUR", false} << 1;
}

void TestSupplierLinkPriceRows::comparability()
{
    QFETCH(LinkSpec, link);
    QFETCH(int, comparability);
    const SupplierLinkPriceRow row = buildSupplierLinkPriceRow(makeLink(link), QString());
    QCOMPARE(int(row.comparability), comparability);
    QCOMPARE(row.comparable, comparability == 0);
    // The unit price must be blanked even where the link holds a positive normalised price, as in
    // the row without a currency.
    if (comparability != 0) {
        QVERIFY(row.unitPriceText.isEmpty());
        QCOMPARE(row.normalizedPrice, 0.0);
    }
    if (comparability == 2 && QByteArray(link.unit).isEmpty())
        QVERIFY(row.packageText.isEmpty());
}

void TestSupplierLinkPriceRows::texts()
{
    SupplierProductLink link = makeLink({"a", 1, "kg", 12.5, " eur "});
    SupplierLinkPriceRow row = buildSupplierLinkPriceRow(link, QString());
    QCOMPARE(row.currency, QStringLiteral("EUR"));
    QCOMPARE(row.packageText, QStringLiteral("1 kg"));
    QCOMPARE(row.unitPriceText, QStringLiteral("EUR 12.5000/kg"));
    // The base unit is g although the text quotes a price per kg, so neither can be taken from the
    // other.
    QCOMPARE(row.baseUnit, QStringLiteral("g"));
    link = makeLink({"b", 10, "pcs", 4.5, "EUR"});
    row = buildSupplierLinkPriceRow(link, QString());
    // 4.5 for 10 pieces is 0.45 each, shown with four decimals and the word "unit" instead of
    // "pcs".
    QCOMPARE(row.unitPriceText, QStringLiteral("EUR 0.4500/unit"));
    link = makeLink({"c", 0.75, "l", 9, "EUR"});
    row = buildSupplierLinkPriceRow(link, QString());
    QCOMPARE(row.packageText, QStringLiteral("0.75 l"));
    // 9 for 0.75 l gives 12 per litre.
    QCOMPARE(row.unitPriceText, QStringLiteral("EUR 12.0000/l"));
}

void TestSupplierLinkPriceRows::statusTexts_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hasStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addRow("ok") << true << true << 0 << QStringLiteral("Checked");
    QTest::addRow("timeout") << true << true << 13 << QStringLiteral("Price check timed out.");
    // A link with a check time but no recorded status still reads as checked, so the status number
    // is not needed.
    QTest::addRow("checked without status") << true << false << 0 << QStringLiteral("Checked");
    QTest::addRow("never") << false << false << 0 << QStringLiteral("Never checked");
}

void TestSupplierLinkPriceRows::statusTexts()
{
    QFETCH(bool, checked);
    QFETCH(bool, hasStatus);
    QFETCH(int, status);
    QFETCH(QString, text);
    SupplierProductLink link = makeLink({"a", 1, "kg", 12.5, "EUR", checked});
    // Must follow makeLink, which sets the status to Ok and the flag to true for checked links.
    link.hasLastCheckStatus = hasStatus;
    link.lastCheckStatus = SupplierPriceCheckStatus(status);
    QCOMPARE(buildSupplierLinkPriceRow(link, QString()).statusText, text);
}

void TestSupplierLinkPriceRows::preferredById()
{
    SupplierProductLink link = makeLink({"a", 1, "kg", 12.5, "EUR"});
    // Clears the stored flag, so the first check can pass only through the id argument. Ids match
    // case-sensitively, and an empty id prefers nothing.
    link.preferred = false;
    QVERIFY(buildSupplierLinkPriceRow(link, QStringLiteral("a")).preferred);
    QVERIFY(!buildSupplierLinkPriceRow(link, QStringLiteral("A")).preferred);
    QVERIFY(!buildSupplierLinkPriceRow(link, QString()).preferred);
}

QTEST_GUILESS_MAIN(TestSupplierLinkPriceRows)
#include "TestSupplierLinkPriceRows.moc"
