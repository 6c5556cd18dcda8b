/*
 * Checks how one shop adapter turns the bytes of an HTML page into a status, a list of price
 * offers and a diagnostic text. Pages come from fixture files or from short fragments wrapped by
 * snippet(), and the helper parse() runs a new adapter on each. That helper hands over leftover
 * output, so the comparisons also show that the adapter replaces what it finds there. The page
 * rows look at the overall outcome, the tier and variation tests at the arithmetic and fields of
 * single offers, and the currency rows at which evidence decides the currency.
 */
#include "prices/adapters/BaitServicePriceAdapter.h"
#include "support/FixturePaths.h"
#include "support/NearCompare.h"

#include <QFile>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty array instead of an error, so the caller has to
// notice it; pages() tests for that before it parses.
QByteArray fixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Parsed
{
    SupplierPriceCheckStatus status;
    SupplierPriceCandidates candidates;
    QString diagnostic;
};

Parsed parse(const QByteArray &body)
{
    const BaitServicePriceAdapter adapter;
    // Status, list and text all start with values that a correct run must overwrite. If the
    // adapter only appended, a row expecting 2 offers would see 3 and a row expecting none would
    // see 1.
    Parsed parsed{SupplierPriceCheckStatus::Ok, {}, QStringLiteral("stale")};
    SupplierPriceCandidate earlier;
    earlier.price = 1;
    parsed.candidates.append(earlier); // never mixes with the result
    parsed.status = adapter.parse(body, parsed.candidates, parsed.diagnostic);
    return parsed;
}

QByteArray snippet(const QByteArray &body)
{
    return "<html><body>" + body + "</body></html>";
}

} // namespace

class TestBaitServicePriceAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data once, before the slot of the same name, and then calls
    // that slot once for each row.
    void pages_data();
    void pages();
    void tiers_data();
    void tiers();
    void tierCandidateFields();
    void variations();
    void currencyEvidence_data();
    void currencyEvidence();
    void latin1Page();
    void contract();
};

void TestBaitServicePriceAdapter::pages_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<int>("count");
    QTest::addRow("tier page") << fixture(QStringLiteral("baitservice_tiers.html")) << 4
                               << QStringLiteral("BaitService staffelpreis tiers") << 2;
    QTest::addRow("variation page") << fixture(QStringLiteral("baitservice_variations.html")) << 4
                                    << QStringLiteral("BaitService variation+base price") << 2;
    QTest::addRow("single package") << fixture(QStringLiteral("baitservice_single.html")) << 0
                                     << QStringLiteral("BaitService single package") << 1;
    QTest::addRow("two sizes near each other") << fixture(QStringLiteral("baitservice_two_sizes.html")) << 2
                                               << QStringLiteral("BaitService base price without reliable pack") << 0;
    // The option carries both a size and a price, yet without an itemprop price on the page there
    // is nothing to build an offer on.
    QTest::addRow("options without base price")
        << snippet("<option class=\"variation\" value=\"a\">1 kg 12,90 €</option>") << 17
        << QStringLiteral("BaitService: no parseable package/price structure") << 0;
    // Here the base price is readable but no size stands near it, so the result differs from a
    // page with no price at all.
    QTest::addRow("base price without pack") << snippet("<meta itemprop=\"price\" content=\"9,90\"><p>Lecker</p>") << 2
                                             << QStringLiteral("BaitService base price without reliable pack") << 0;
    // A price with a thousands separator is not read. It must not come out as 1.299, so the page
    // counts as having no base price even though "1 kg" is present.
    QTest::addRow("grouped base price is none") << snippet("<meta itemprop=\"price\" content=\"1.299,00\"><p>1 kg</p>")
                                                << 17 << QStringLiteral("BaitService: no parseable package/price structure")
                                                << 0;
    QTest::addRow("nothing") << snippet("<p>Hello</p>") << 17
                             << QStringLiteral("BaitService: no parseable package/price structure") << 0;
}

void TestBaitServicePriceAdapter::pages()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(int, count);
    // Stops at a missing fixture here, instead of reporting a puzzling status further down.
    QVERIFY(!body.isEmpty());
    const Parsed parsed = parse(body);
    QCOMPARE(int(parsed.status), status);
    QCOMPARE(parsed.diagnostic, diagnostic);
    QCOMPARE(parsed.candidates.size(), count);
    // A prefix is enough here because the rows cover several ways of reading a page; tiers() asks
    // for the exact source name.
    for (const SupplierPriceCandidate &c : parsed.candidates)
        QVERIFY(c.source.startsWith(QStringLiteral("BaitServicePriceAdapter")));
}

void TestBaitServicePriceAdapter::tiers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("price");
    // The tier price is quantity times unit price: 10 kg at 2,95 per kg gives 29.5. Without a SKU
    // the id is made from amount and unit, "10-kg"; with one it becomes SKU plus the joined size,
    // "AB12-10kg".
    QTest::addRow("10 kg without sku") << QByteArray("bei 10 kg = 2,95 € pro kg") << QStringLiteral("10-kg")
                                       << QStringLiteral("10 kg") << 29.5;
    QTest::addRow("10 kg with sku") << QByteArray("<span itemprop=\"sku\">AB12</span> bei 10 kg = 2,95 € pro kg")
                                    << QStringLiteral("AB12-10kg") << QStringLiteral("10 kg") << 29.5;
    // The quantity is converted to the unit of the price first: 500 g is 0.5 kg, and 0.5 times
    // 6,40 gives 3.2.
    QTest::addRow("grams priced per kg") << QByteArray("bei 500 g = 6,40 € pro kg") << QStringLiteral("500-g")
                                         << QStringLiteral("500 g") << 3.2;
    // Kilograms cannot be converted to litres, so no price can be computed and the tier is
    // dropped. An empty id marks such a row for tiers().
    QTest::addRow("families mixed") << QByteArray("bei 5 kg = 2,00 € pro l") << QString() << QString() << 0.0;
    QTest::addRow("price needs decimals") << QByteArray("bei 5 kg = 3 € pro kg") << QString() << QString() << 0.0;
}

void TestBaitServicePriceAdapter::tiers()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, id);
    QFETCH(QString, label);
    QFETCH(double, price);
    const Parsed parsed = parse(snippet("<p>" + text + "</p>"));
    // Rows without an expected offer end here; first() below needs a list that is not empty.
    if (id.isEmpty()) {
        QCOMPARE(parsed.status, SupplierPriceCheckStatus::AdapterParseFailed);
        QVERIFY(parsed.candidates.isEmpty());
        return;
    }
    QCOMPARE(parsed.status, SupplierPriceCheckStatus::Ok);
    QCOMPARE(parsed.candidates.size(), 1);
    const SupplierPriceCandidate &c = parsed.candidates.first();
    QCOMPARE(c.id, id);
    QCOMPARE(c.label, label);
    // The price is a product of doubles, so it is compared within a tolerance and not for exact
    // equality.
    QVN_COMPARE_NEAR(c.price, price, 1e-9);
    QCOMPARE(c.priceOrigin, SupplierPriceOrigin::Computed);
    QCOMPARE(c.offerKind, SupplierOfferKind::QuantityTier);
    QCOMPARE(c.source, QStringLiteral("BaitServicePriceAdapter"));
}

void TestBaitServicePriceAdapter::tierCandidateFields()
{
    const Parsed parsed = parse(fixture(QStringLiteral("baitservice_tiers.html")));
    QCOMPARE(parsed.candidates.size(), 2);
    const SupplierPriceCandidate &grams = parsed.candidates[0];
    QCOMPARE(grams.id, QStringLiteral("AB12-500g"));
    QVN_COMPARE_NEAR(grams.price, 3.2, 1e-9);
    QVERIFY(grams.normalizedUnitPriceKnown);
    // The normalized price is per gram: 3.2 divided by 500 g is 0.0064. The tolerance is tighter
    // because the value itself is so small.
    QVN_COMPARE_NEAR(grams.normalizedUnitPrice, 0.0064, 1e-12);
    QCOMPARE(grams.currency, QStringLiteral("EUR"));
    QCOMPARE(grams.currencyProvenance, CurrencyProvenance::ExplicitSource);
    QCOMPARE(grams.confidence, 0.9);
    QCOMPARE(parsed.candidates[1].id, QStringLiteral("AB12-10kg"));
    // The order counts from 0, so the second tier on the page has 1.
    QCOMPARE(parsed.candidates[1].sourceOrder, 1);
}

void TestBaitServicePriceAdapter::variations()
{
    const Parsed parsed = parse(fixture(QStringLiteral("baitservice_variations.html")));
    QCOMPARE(parsed.candidates.size(), 2);
    // The first plain option stands for all plain ones; the surcharged one adds to the base.
    QCOMPARE(parsed.candidates[0].label, QStringLiteral("1 kg"));
    QCOMPARE(parsed.candidates[0].id, QStringLiteral("v1"));
    QVN_COMPARE_NEAR(parsed.candidates[0].price, 12.9, 1e-9);
    QCOMPARE(parsed.candidates[0].priceOrigin, SupplierPriceOrigin::Stated);
    QCOMPARE(parsed.candidates[1].label, QStringLiteral("5 kg"));
    // With a base price of 12.9, a result of 52.9 means a surcharge of 40. The sum is marked
    // Computed, while the plain option keeps the price as Stated.
    QVN_COMPARE_NEAR(parsed.candidates[1].price, 52.9, 1e-9);
    QCOMPARE(parsed.candidates[1].priceOrigin, SupplierPriceOrigin::Computed);
    QCOMPARE(parsed.candidates[1].sku, QStringLiteral("RR-7"));
    QCOMPARE(parsed.candidates[1].offerKind, SupplierOfferKind::DistinctPackage);
}

void TestBaitServicePriceAdapter::currencyEvidence_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("provenance");
    QTest::addRow("word with eur") << QByteArray("<meta itemprop=\"price\" content=\"5,00\"><p>1 kg, Preis in Euro</p>")
                                   << QStringLiteral("EUR") << 1;
    // A currency code in the markup beats the word "Euro" in the text, and the lower-case "chf" is
    // returned in capitals.
    QTest::addRow("stated code wins")
        << QByteArray("<meta itemprop=\"price\" content=\"5,00\"><meta itemprop=\"priceCurrency\" content=\"chf\"><p>1 kg Euro</p>")
        << QStringLiteral("CHF") << 0;
    // With no currency evidence the offer is still made, but its currency stays empty; no default
    // is filled in.
    QTest::addRow("none") << QByteArray("<meta itemprop=\"price\" content=\"5,00\"><p>1 kg</p>") << QString() << 4;
}

void TestBaitServicePriceAdapter::currencyEvidence()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, currency);
    QFETCH(int, provenance);
    const Parsed parsed = parse(snippet(body));
    QCOMPARE(parsed.candidates.size(), 1);
    QCOMPARE(parsed.candidates.first().currency, currency);
    QCOMPARE(int(parsed.candidates.first().currencyProvenance), provenance);
}

void TestBaitServicePriceAdapter::latin1Page()
{
    const Parsed parsed = parse(fixture(QStringLiteral("baitservice_latin1.html")));
    QCOMPARE(parsed.status, SupplierPriceCheckStatus::Ok);
    // In Latin-1 the Ü is a single byte that is not valid UTF-8 in front of an N. Decoding the
    // page as UTF-8 regardless would damage the SKU and fail here.
    QCOMPARE(parsed.candidates.first().sku, QStringLiteral("GRÜN-1"));
    QVN_COMPARE_NEAR(parsed.candidates.first().price, 4.95, 1e-9);
}

void TestBaitServicePriceAdapter::contract()
{
    const BaitServicePriceAdapter adapter;
    QCOMPARE(adapter.displayName(), QStringLiteral("Bait Service"));
    // QStringList compares element by element, so the order of the tags is part of what is
    // checked.
    QCOMPARE(adapter.policyTags(), (QStringList{"staffelpreis_unit_tiers", "variation_select_pack",
                                                "itemprop_base_price", "supplier_sku"}));
}

// No widgets are needed, so the test runs on a core application without a display. The generated
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBaitServicePriceAdapter)
#include "TestBaitServicePriceAdapter.moc"
