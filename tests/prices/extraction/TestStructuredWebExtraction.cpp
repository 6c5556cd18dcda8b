/*
 * Checks the price extraction from structured page data, both as a whole and reader by reader.
 * Whole-page tests pass bytes to extractStructuredWeb and look at the status, the detail and the
 * candidates in their order. The narrower tests hand markup to one reader, which adds its finds to
 * a list owned by the test, so the list is cleared before it is used again. The last tests feed
 * invalid, oversized and damaged pages, where a known status and a consistent result matter more
 * than the prices found.
 */
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/HtmlOptionPrices.h"
#include "prices/extraction/ShopSystemProductJson.h"
#include "prices/extraction/StructuredWebExtraction.h"
#include "support/FixturePaths.h"
#include "support/NearCompare.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using namespace SupplierPriceExtraction;

namespace {

// Returns an empty array when the file cannot be opened. Tests that would accept an empty page as
// input must check for this first, or a missing fixture goes unnoticed.
QByteArray fixturePage(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/pages/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Makes the JSON the only content of the page, so status and candidates come from it alone. The
// JSON goes in unescaped and must not contain a closing script tag.
QByteArray jsonLdPage(const QByteArray &json)
{
    return "<html><head><script type=\"application/ld+json\">" + json + "</script></head><body></body></html>";
}

// The pages that damagedPagesGiveAStatus cuts and alters. They are the same files as in
// fixtures_data, so a new fixture belongs in both places.
QStringList fixtureNames()
{
    return {QStringLiteral("jsonld_product.html"),         QStringLiteral("no_structured_data.html"),
            QStringLiteral("aggregate_range.html"),        QStringLiteral("client_side_variants.html"),
            QStringLiteral("broken_beside_good_jsonld.html"), QStringLiteral("only_broken_jsonld.html"),
            QStringLiteral("radio_prices.html"),           QStringLiteral("data_product_combinations.html"),
            QStringLiteral("embedded_json.html")};
}

// What must hold for any page: a known status and an index inside the list.
QString brokenResult(const SupplierPriceExtractionResult &result)
{
    // The cast to int lets the check see a value that matches no enumerator.
    if (!isKnownSupplierPriceCheckStatus(int(result.status)))
        return QStringLiteral("unknown status %1").arg(int(result.status));
    // Index 0 is allowed for an empty list, where nothing can be selected. A higher index must lie
    // inside the list: 0 of 0 passes, 1 of 1 does not.
    if (result.selectedIndex < 0 || (result.selectedIndex > 0 && result.selectedIndex >= result.candidates.size()))
        return QStringLiteral("selected index %1 of %2").arg(result.selectedIndex).arg(result.candidates.size());
    for (const SupplierPriceCandidate &c : result.candidates) {
        // Written as a negation so that NaN is caught too; "price <= 0.0" would be false for it.
        if (!(c.price > 0.0))
            return QStringLiteral("a candidate without a price");
    }
    // An empty string means that nothing is broken; otherwise the text names the first rule
    // violated.
    return QString();
}

} // namespace

class TestStructuredWebExtraction : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void jsonLdProductOffer();
    void dataProductCombinations();
    void jsonLd_data();
    void jsonLd();
    void quantitativeValue_data();
    void quantitativeValue();
    void availability_data();
    void availability();
    void selectOptions_data();
    void selectOptions();
    void radioPrices_data();
    void radioPrices();
    void radioSkipsKnownPack();
    void radioLabelLimit();
    void clientSideVariants_data();
    void clientSideVariants();
    void combinations_data();
    void combinations();
    void combinationLimits();
    void embeddedJson();
    void currencyFromText_data();
    void currencyFromText();
    void reconcile();
    void invalidUtf8();
    void oversizedPageRefused();
    void damagedPagesGiveAStatus();
};

void TestStructuredWebExtraction::fixtures_data()
{
    QTest::addColumn<QString>("file");
    // Statuses are compared as numbers, so renumbering the enumerators fails here even if their
    // names stay the same.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("candidates");
    QTest::addRow("JSON-LD product") << QStringLiteral("jsonld_product.html") << 0 << QString() << 1;
    QTest::addRow("no structured data") << QStringLiteral("no_structured_data.html") << 7
                                        << QStringLiteral("No structured product price data found") << 0;
    // A range from a low to a high price names no price for a given pack, so it yields a status of
    // its own and no candidate.
    QTest::addRow("price range") << QStringLiteral("aggregate_range.html") << 5
                                 << QStringLiteral("AggregateOffer range without itemized offers") << 0;
    // The page shows that variants exist but not their prices, which is kept apart from a page
    // without product data.
    QTest::addRow("client-side variants") << QStringLiteral("client_side_variants.html") << 6
                                          << QStringLiteral("CLIENT_SIDE_VARIANTS_NOT_PRESENT_IN_RESPONSE") << 0;
    // A block that cannot be parsed is passed over: the good block beside it still gives its
    // candidate and status 0.
    QTest::addRow("broken block beside a good one") << QStringLiteral("broken_beside_good_jsonld.html") << 0
                                                    << QString() << 1;
    // With no good block left, the broken one decides the status. It is 8 and not the 7 of a page
    // without data, and the detail stays empty.
    QTest::addRow("only a broken block") << QStringLiteral("only_broken_jsonld.html") << 8 << QString() << 0;
    // More than one candidate gives status 4, because the page alone does not settle which pack is
    // meant.
    QTest::addRow("radio prices") << QStringLiteral("radio_prices.html") << 4 << QStringLiteral("MULTIPLE_VARIANTS")
                                  << 2;
    QTest::addRow("shop-system combinations") << QStringLiteral("data_product_combinations.html") << 4
                                              << QStringLiteral("MULTIPLE_VARIANTS") << 3;
    QTest::addRow("embedded JSON") << QStringLiteral("embedded_json.html") << 4 << QStringLiteral("MULTIPLE_VARIANTS")
                                   << 2;
}

void TestStructuredWebExtraction::fixtures()
{
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QString, detail);
    QFETCH(int, candidates);
    const QByteArray page = fixturePage(file);
    // Stops at a missing file by name, before an empty page can show up as a puzzling wrong
    // status.
    QVERIFY2(!page.isEmpty(), qPrintable(file));
    const SupplierPriceExtractionResult result = extractStructuredWeb(page);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.detail, detail);
    QCOMPARE(result.candidates.size(), candidates);
}

void TestStructuredWebExtraction::jsonLdProductOffer()
{
    const SupplierPriceExtractionResult result = extractStructuredWeb(fixturePage(QStringLiteral("jsonld_product.html")));
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(result.candidates.size(), 1);
    const SupplierPriceCandidate &c = result.candidates.first();
    QVN_COMPARE_NEAR(c.price, 12.9, 1e-9);
    QCOMPARE(c.currency, QStringLiteral("EUR"));
    // Provenance tells a currency stated as such by the source from one derived from a sign such
    // as €, for which other tests expect SymbolDerived.
    QCOMPARE(c.currencyProvenance, CurrencyProvenance::ExplicitSource);
    QCOMPARE(c.source, QStringLiteral("JSON-LD Offer"));
    QVERIFY(c.packSizeKnown);
    QCOMPARE(c.packAmount, 1.0);
    QCOMPARE(c.packUnit, QStringLiteral("kg"));
    QCOMPARE(c.id, QStringLiteral("BM-1"));
    QCOMPARE(c.productName, QStringLiteral("Boilie Mix 1kg"));
    QCOMPARE(c.availability, QStringLiteral("InStock"));
    QVERIFY(c.normalizedUnitPriceKnown);
    // 12.9 for 1 kg is 12.9 / 1000 g = 0.0129 per gram, the same conversion that
    // normalizePackagePrice makes.
    QVN_COMPARE_NEAR(c.normalizedUnitPrice, 0.0129, 1e-12);
}

void TestStructuredWebExtraction::dataProductCombinations()
{
    const SupplierPriceExtractionResult result =
        extractStructuredWeb(fixturePage(QStringLiteral("data_product_combinations.html")));
    QCOMPARE(result.candidates.size(), 3);
    // The default combination first, the JSON-LD offer dropped, the option of
    // a pack the combinations lack kept after them.
    QCOMPARE(result.candidates[0].label, QStringLiteral("5 kg"));
    QCOMPARE(result.candidates[0].source, QStringLiteral("product data-product default combination"));
    QCOMPARE(result.candidates[0].currency, QStringLiteral("EUR"));
    QCOMPARE(result.candidates[0].currencyProvenance, CurrencyProvenance::SymbolDerived);
    // Ids are kept as text, whether a page writes them as numbers or as strings.
    QCOMPARE(result.candidates[0].id, QStringLiteral("12"));
    QCOMPARE(result.candidates[1].label, QStringLiteral("1 kg"));
    QCOMPARE(result.candidates[1].source, QStringLiteral("product data-product combination"));
    QCOMPARE(result.candidates[2].label, QStringLiteral("10 kg"));
    // This candidate comes from a different reader, so the list mixes sources and code must not
    // assume one source per page.
    QCOMPARE(result.candidates[2].source, QStringLiteral("HTML select data-price"));
}

void TestStructuredWebExtraction::jsonLd_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("status");
    // Labels, prices, packs and sources are parallel lists with one entry per expected candidate,
    // in the expected order.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<QStringList>("packs");
    QTest::addColumn<QStringList>("sources");
    // A size in the product name outranks those in the offer names. Both offers get 5 kg as pack,
    // although their labels still read 1kg and 2kg.
    QTest::addRow("product name pack wins")
        << QByteArray(R"({"@type":"Product","name":"Boilie Mix 5kg","offers":[{"@type":"Offer","name":"1kg","price":10},{"@type":"Offer","name":"2kg","price":18}]})")
        << 4 << QStringList{QStringLiteral("1kg"), QStringLiteral("2kg")} << QList<double>{10.0, 18.0}
        << QStringList{QStringLiteral("5 kg"), QStringLiteral("5 kg")}
        << QStringList{QStringLiteral("JSON-LD Offer"), QStringLiteral("JSON-LD Offer")};
    // The two entries serve different ends. The unit price of 4 is not taken as the package price,
    // but its reference quantity gives the pack of 1 kg; the price of 9.5 comes from the second
    // entry. The offer has no name, so the product name becomes the label.
    QTest::addRow("price from priceSpec array")
        << QByteArray(R"({"@type":"Product","name":"Mix","offers":{"@type":"Offer","priceSpecification":[{"@type":"UnitPriceSpecification","price":4,"referenceQuantity":{"value":1,"unitCode":"KGM"}},{"price":9.5}]}})")
        << 0 << QStringList{QStringLiteral("Mix")} << QList<double>{9.5} << QStringList{QStringLiteral("1 kg")}
        << QStringList{QStringLiteral("JSON-LD Offer")};
    // Equal low and high prices are no range, so the aggregate counts as an ordinary price and
    // gives one candidate.
    QTest::addRow("aggregate equal prices")
        << QByteArray(R"({"@type":"Product","name":"Pellets 900 g","offers":{"@type":"AggregateOffer","lowPrice":10,"highPrice":10,"priceCurrency":"EUR"}})")
        << 0 << QStringList{QStringLiteral("Pellets 900 g")} << QList<double>{10.0} << QStringList{QStringLiteral("900 g")}
        << QStringList{QStringLiteral("JSON-LD AggregateOffer")};
    // The itemized offer has no price, so the aggregate's own low price is used. A missing high
    // price does not make it a range, and "7,50" is read with a decimal comma.
    QTest::addRow("aggregate offers without price fall back")
        << QByteArray(R"({"@type":"Product","name":"Mix 1 kg","offers":{"@type":"AggregateOffer","lowPrice":"7,50","offers":[{"@type":"Offer","name":"a"}]}})")
        << 0 << QStringList{QStringLiteral("Mix 1 kg")} << QList<double>{7.5} << QStringList{QStringLiteral("1 kg")}
        << QStringList{QStringLiteral("JSON-LD AggregateOffer")};
    // Without offers the price on the product itself is used, and each product in a top-level
    // array adds its own candidate.
    QTest::addRow("array of two products")
        << QByteArray(R"([{"@type":"Product","name":"A 1 kg","price":3},{"@type":"Product","name":"B 2 kg","price":5}])")
        << 4 << QStringList{QStringLiteral("A 1 kg"), QStringLiteral("B 2 kg")} << QList<double>{3.0, 5.0}
        << QStringList{QStringLiteral("1 kg"), QStringLiteral("2 kg")}
        << QStringList{QStringLiteral("JSON-LD Product"), QStringLiteral("JSON-LD Product")};
    // Entries in the graph that are no product are passed over. The offer has no type, yet its
    // place under "offers" is enough to read it as one.
    QTest::addRow("product in graph")
        << QByteArray(R"({"@context":"https://schema.org","@graph":[{"@type":"WebPage"},{"@type":"Product","name":"G 1 kg","offers":{"price":6}}]})")
        << 0 << QStringList{QStringLiteral("G 1 kg")} << QList<double>{6.0} << QStringList{QStringLiteral("1 kg")}
        << QStringList{QStringLiteral("JSON-LD Offer")};
    // Products are not searched for under arbitrary keys: this one is complete but sits in
    // "mainEntity", and the page counts as having no data.
    QTest::addRow("product under another key ignored")
        << QByteArray(R"({"@type":"WebPage","mainEntity":{"@type":"Product","name":"M 1 kg","price":6}})") << 7
        << QStringList{} << QList<double>{} << QStringList{} << QStringList{};
    // With both types present the product reading wins, which shows in the source; the object is
    // not added a second time as an offer.
    QTest::addRow("product and offer types read as product")
        << QByteArray(R"({"@type":["Product","Offer"],"name":"T 1 kg","price":8})") << 0
        << QStringList{QStringLiteral("T 1 kg")} << QList<double>{8.0} << QStringList{QStringLiteral("1 kg")}
        << QStringList{QStringLiteral("JSON-LD Product")};
    // The type is compared without regard to case, an offer may stand alone without a product, and
    // its price may be a string.
    QTest::addRow("top-level lower-case offer")
        << QByteArray(R"({"@type":"offer","name":"Liquid 250 ml","price":"4.90"})") << 0
        << QStringList{QStringLiteral("Liquid 250 ml")} << QList<double>{4.9} << QStringList{QStringLiteral("250 ml")}
        << QStringList{QStringLiteral("JSON-LD Offer")};
    // Differs from the next row just in the brackets: variants are followed when they form an
    // array, not when a single object stands there.
    QTest::addRow("single variant object not followed")
        << QByteArray(R"({"@type":"ProductGroup","name":"Group","hasVariant":{"@type":"Product","name":"V 1 kg","price":3}})")
        << 7 << QStringList{} << QList<double>{} << QStringList{} << QStringList{};
    QTest::addRow("variant array followed")
        << QByteArray(R"({"@type":"ProductGroup","name":"Group","hasVariant":[{"@type":"Product","name":"V 1 kg","price":3}]})")
        << 0 << QStringList{QStringLiteral("V 1 kg")} << QList<double>{3.0} << QStringList{QStringLiteral("1 kg")}
        << QStringList{QStringLiteral("JSON-LD Product")};
    // The offers key decides by being present. Even an empty array keeps the product's own price
    // of 3 from being used.
    QTest::addRow("empty offers array yields nothing")
        << QByteArray(R"({"@type":"Product","name":"E 1 kg","price":3,"offers":[]})") << 7 << QStringList{}
        << QList<double>{} << QStringList{} << QStringList{};
}

void TestStructuredWebExtraction::jsonLd()
{
    QFETCH(QByteArray, json);
    QFETCH(int, status);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, prices);
    QFETCH(QStringList, packs);
    QFETCH(QStringList, sources);
    const SupplierPriceExtractionResult result = extractStructuredWeb(jsonLdPage(json));
    QCOMPARE(int(result.status), status);
    // The sizes are compared before the loop, so the indexing below stays inside the candidate
    // list.
    QCOMPARE(result.candidates.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        const SupplierPriceCandidate &c = result.candidates.at(i);
        QCOMPARE(c.label, labels.at(i));
        QVN_COMPARE_NEAR(c.price, prices.at(i), 1e-9);
        // packLabel joins amount and unit, so one comparison covers both, and an unknown pack
        // shows as an empty string.
        QCOMPARE(packLabel(c), packs.at(i));
        QCOMPARE(c.source, sources.at(i));
    }
}

void TestStructuredWebExtraction::quantitativeValue_data()
{
    QTest::addColumn<QByteArray>("quantity");
    QTest::addColumn<QString>("pack");
    // Unit codes are matched without regard to case.
    QTest::addRow("grams by code") << QByteArray(R"({"value":500,"unitCode":"grm"})") << QStringLiteral("500 g");
    // The two fields disagree on purpose: the text says kilo, the code says grams, and the pack
    // becomes 1 kg.
    QTest::addRow("text wins over code") << QByteArray(R"({"value":1,"unitText":"Kilo","unitCode":"GRM"})")
                                         << QStringLiteral("1 kg");
    // The code for pounds is not translated, although normalizePackUnit knows pounds as a word.
    // The pack stays unknown and is not guessed.
    QTest::addRow("pounds unknown") << QByteArray(R"({"value":1,"unitCode":"LBR"})") << QString();
    QTest::addRow("unknown text") << QByteArray(R"({"value":1,"unitText":"Sack"})") << QString();
}

void TestStructuredWebExtraction::quantitativeValue()
{
    QFETCH(QByteArray, quantity);
    QFETCH(QString, pack);
    // A fresh candidate has no label, which is what lets the pack label move in; the last check
    // relies on that.
    SupplierPriceCandidate candidate;
    packFromQuantitativeValue(candidate, QJsonDocument::fromJson(quantity).object());
    QCOMPARE(packLabel(candidate), pack);
    QCOMPARE(candidate.label, pack); // a blank label takes the pack label
}

void TestStructuredWebExtraction::availability_data()
{
    // Holds raw JSON with its quotes, so that a row can supply an array as well as a string.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("available");
    // The address in front is dropped, and the last part is mapped to one of the few words used
    // for stock.
    QTest::addRow("sold out address") << QByteArray("\"https://schema.org/SoldOut\"") << QStringLiteral("OutOfStock")
                                      << false;
    // Limited stock still counts as in stock; letter case does not matter.
    QTest::addRow("limited") << QByteArray("\"limitedavailability\"") << QStringLiteral("InStock") << true;
    // PreOrder keeps its own word but sets the flag to true, so the flag cannot be worked out by
    // comparing the word with InStock.
    QTest::addRow("pre-order kept") << QByteArray("\"PreOrder\"") << QStringLiteral("PreOrder") << true;
    // An array is read through its element, and a discontinued item counts as out of stock.
    QTest::addRow("array") << QByteArray("[\"Discontinued\"]") << QStringLiteral("OutOfStock") << false;
}

void TestStructuredWebExtraction::availability()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, word);
    QFETCH(bool, available);
    const QByteArray json = R"({"@type":"Offer","name":"X 1 kg","price":2,"availability":)" + value + "}";
    const SupplierPriceExtractionResult result = extractStructuredWeb(jsonLdPage(json));
    QCOMPARE(result.candidates.size(), 1);
    QCOMPARE(result.candidates.first().availability, word);
    QCOMPARE(result.candidates.first().available, available);
}

void TestStructuredWebExtraction::selectOptions_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("id");
    // Attributes may stand in single or double quotes. The option's value becomes the id, its text
    // gives the pack and data-price the price.
    QTest::addRow("comma price") << QStringLiteral("<option value=\"7\" data-price='12,90'>1 kg</option>") << 1 << 12.9
                                 << QStringLiteral("1 kg") << QStringLiteral("7");
    // A zero price marks an option without a usable price, so no candidate is added; brokenResult
    // relies on prices above zero.
    QTest::addRow("zero price") << QStringLiteral("<option data-price=\"0\">1 kg</option>") << 0 << 0.0 << QString()
                                << QString();
    QTest::addRow("not a number") << QStringLiteral("<option data-price=\"n/a\">1 kg</option>") << 0 << 0.0
                                  << QString() << QString();
    QTest::addRow("no price attribute") << QStringLiteral("<option value=\"1\">1 kg</option>") << 0 << 0.0 << QString()
                                        << QString();
    // An option with a price but no pack size is dropped, since its price could not be set against
    // any amount.
    QTest::addRow("no pack size") << QStringLiteral("<option data-price=\"9.90\">Choose a size</option>") << 0 << 0.0
                                  << QString() << QString();
    // Tags inside the option are removed before the size is read, which leaves "2,5 kg" and so
    // 2.5. There is no value attribute, so the id stays empty.
    QTest::addRow("tags in text") << QStringLiteral("<OPTION data-price=\"20\"><span>2,5</span> <b>kg</b></OPTION>") << 1
                                  << 20.0 << QStringLiteral("2.5 kg") << QString();
}

void TestStructuredWebExtraction::selectOptions()
{
    QFETCH(QString, markup);
    QFETCH(int, count);
    QFETCH(double, price);
    QFETCH(QString, pack);
    QFETCH(QString, id);
    SupplierPriceCandidates candidates;
    extractSelectOptionPrices(markup, candidates);
    QCOMPARE(candidates.size(), count);
    // Rows with a count of 0 fill the remaining columns with placeholders, and first() must not be
    // called on an empty list.
    if (count == 1) {
        QVN_COMPARE_NEAR(candidates.first().price, price, 1e-9);
        QCOMPARE(packLabel(candidates.first()), pack);
        QCOMPARE(candidates.first().id, id);
        // The attribute holds a bare number, so the reader leaves the currency empty and assumes
        // none.
        QVERIFY(candidates.first().currency.isEmpty());
    }
}

void TestStructuredWebExtraction::radioPrices_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("currency");
    // The two halves come from different places: the pack from the title of the input, the price
    // and currency from the text of the label.
    QTest::addRow("sign before")
        << QStringLiteral("<label><input type=\"radio\" name=\"s\" title=\"1kg\"> € 14,50</label>") << 1 << 14.5
        << QStringLiteral("EUR");
    QTest::addRow("code after") << QStringLiteral("<label><input type='radio' title='2 kg'> 26,90 PLN</label>") << 1
                                << 26.9 << QStringLiteral("PLN");
    // The input has no title here, so the name on the label itself supplies the pack.
    QTest::addRow("aria label on the label")
        << QStringLiteral("<label aria-label=\"5 kg\"><input type=\"radio\"> £5</label>") << 1 << 5.0
        << QStringLiteral("GBP");
    // There is no radio input at all; the data-product-attribute block takes its place, and the
    // nested name gives the pack once its tags are gone.
    QTest::addRow("attribute block name")
        << QStringLiteral("<label><div data-product-attribute><div class=\"attribute-name\"><b>500 g</b></div>"
                          "<span>7,90 €</span></div></label>")
        << 1 << 7.9 << QStringLiteral("EUR");
    // Taking a part of the number would give 1.29 or 299,00 in place of 1299, so the label yields
    // nothing.
    QTest::addRow("thousands with decimals") << QStringLiteral("<label><input type=\"radio\" title=\"5kg\"> 1.299,00 €</label>")
                                             << 0 << 0.0 << QString();
    // "12.999" could be a grouped 12999 or a price with three decimals; the label is skipped and
    // neither reading is chosen.
    QTest::addRow("thousands without decimals")
        << QStringLiteral("<label><input type=\"radio\" title=\"10kg\"> 12.999 €</label>") << 0 << 0.0 << QString();
    // Stopping after two decimals would report 12,99 and silently lose a digit, so a further digit
    // rules the match out.
    QTest::addRow("digits after the sign's number")
        << QStringLiteral("<label><input type=\"radio\" title=\"1kg\"> € 12,995</label>") << 0 << 0.0 << QString();
    // A checkbox may add an extra to the product, so its price is not read as that of a pack.
    QTest::addRow("no radio") << QStringLiteral("<label><input type=\"checkbox\" title=\"1kg\"> 5 €</label>") << 0 << 0.0
                              << QString();
    QTest::addRow("no pack in name") << QStringLiteral("<label><input type=\"radio\" title=\"Gross\"> 5 €</label>") << 0
                                     << 0.0 << QString();
}

void TestStructuredWebExtraction::radioPrices()
{
    QFETCH(QString, markup);
    QFETCH(int, count);
    QFETCH(double, price);
    QFETCH(QString, currency);
    SupplierPriceCandidates candidates;
    extractRadioScopedPrices(markup, candidates);
    QCOMPARE(candidates.size(), count);
    if (count == 1) {
        QVN_COMPARE_NEAR(candidates.first().price, price, 1e-9);
        QCOMPARE(candidates.first().currency, currency);
        // A sign or code in running text counts as derived, even when it is a full code such as
        // PLN.
        QCOMPARE(candidates.first().currencyProvenance, CurrencyProvenance::SymbolDerived);
        QCOMPARE(candidates.first().source, QStringLiteral("HTML attribute radio scoped price"));
    }
}

void TestStructuredWebExtraction::radioSkipsKnownPack()
{
    const QString markup = QStringLiteral("<label><input type=\"radio\" title=\"1 kg\"> 9 €</label>"
                                          "<label><input type=\"radio\" title=\"1kg\"> 8 €</label>"
                                          "<label><input type=\"radio\" title=\"1000 g\"> 8 €</label>");
    SupplierPriceCandidates candidates;
    extractRadioScopedPrices(markup, candidates);
    // The second label repeats a pack of the first; 1000 g is another pack as read.
    QCOMPARE(candidates.size(), 2);
    // The first label wins: the price stays 9, and the later 8 for the same pack is ignored. Packs
    // are compared by amount and unit as read, without converting to a base unit.
    QCOMPARE(candidates[0].price, 9.0);
    QCOMPARE(packLabel(candidates[1]), QStringLiteral("1000 g"));
}

void TestStructuredWebExtraction::radioLabelLimit()
{
    QString markup;
    // Every label has a pack of its own, so none is skipped as already known, and the count shows
    // nothing but the limit. With 201 labels exactly one is left over.
    for (int i = 1; i <= 201; ++i)
        markup += QStringLiteral("<label><input type=\"radio\" title=\"%1 g\"> %1 €</label>").arg(i);
    SupplierPriceCandidates candidates;
    extractRadioScopedPrices(markup, candidates);
    QCOMPARE(candidates.size(), 200);
    // The labels are read in page order, so the one cut off is the last, 201 g.
    QCOMPARE(packLabel(candidates.last()), QStringLiteral("200 g"));
}

void TestStructuredWebExtraction::clientSideVariants_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("clientSide");
    // An option of nothing but blanks counts as empty: the drop-down is there and its content is
    // filled in later.
    QTest::addRow("empty option") << QStringLiteral("<select name=\"product-size\"><option> </option></select>") << true;
    QTest::addRow("filled options") << QStringLiteral("<select name=\"product-size\"><option>1 kg</option></select>")
                                    << false;
    // An empty variant list outweighs a filled drop-down, as the listed option need not be the
    // full choice.
    QTest::addRow("empty variant list")
        << QStringLiteral("<select class=\"variant-picker\"><option>1 kg</option></select><div data-variants=\"[]\">")
        << true;
    // The empty list alone is not enough; without a drop-down there is no sign of a choice to be
    // made.
    QTest::addRow("no drop-down") << QStringLiteral("<div data-variants=\"[]\"></div>") << false;
    // The list may also stand in a script, and neither its key nor the id of the drop-down depends
    // on letter case.
    QTest::addRow("json list") << QStringLiteral("<select id=\"OptionSel\"></select><script>x={\"Variants\":[]}</script>")
                               << true;
}

void TestStructuredWebExtraction::clientSideVariants()
{
    QFETCH(QString, markup);
    QFETCH(bool, clientSide);
    QCOMPARE(hasClientSideVariants(markup), clientSide);
}

void TestStructuredWebExtraction::combinations_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("currencies");
    const QString def = QStringLiteral("product data-product default combination");
    const QString other = QStringLiteral("product data-product combination");
    // Shared by the first two rows. One id is a number and the other a string, and one combination
    // names its currency while the other does not, so both forms are tried in a single product.
    const QString combos = QStringLiteral(
        R"("combinations":{"11":{"id_product_attribute":11,"attributes":{"1":{"name":"1 kg"}},"price_amount":12.9},)"
        R"("12":{"id_product_attribute":"12","attributes":{"1":{"name":"5 kg"}},"price_amount":55,"priceCurrency":"usd"}})");
    // Default 12 is matched to the string "12" and moves ahead of 11. The 5 kg entry keeps its own
    // currency, written USD, while the 1 kg entry takes EUR from the price text of the product.
    QTest::addRow("default first")
        << QStringLiteral(R"({"name":"Mix","price":"12,90 €","cache_default_attribute":12,)") + combos + QLatin1Char('}')
        << QStringList{QStringLiteral("5 kg"), QStringLiteral("1 kg")} << QStringList{def, other}
        << QStringList{QStringLiteral("USD"), QStringLiteral("EUR")};
    // The default id matches no combination, so the order stays as written and no entry gets the
    // default source.
    QTest::addRow("no such default")
        << QStringLiteral(R"({"name":"Mix","price":"12,90 €","cache_default_attribute":99,)") + combos + QLatin1Char('}')
        << QStringList{QStringLiteral("1 kg"), QStringLiteral("5 kg")} << QStringList{other, other}
        << QStringList{QStringLiteral("EUR"), QStringLiteral("USD")};
    // Without a cached default the product's own id 8 marks the default, but here the entry stays
    // in second place. The blank attribute name is passed over, and "20" carries no currency while
    // "11 zł" gives PLN.
    QTest::addRow("array in order, own id is default")
        << QStringLiteral(R"({"id_product_attribute":8,"combinations":[{"id_product_attribute":7,"attribute_names":[" ","2 kg"],"price":"20"},)"
                          R"({"id_product_attribute":8,"attribute_names":["1 kg"],"price":"11 zł"}]})")
        << QStringList{QStringLiteral("2 kg"), QStringLiteral("1 kg")} << QStringList{other, def}
        << QStringList{QString(), QStringLiteral("PLN")};
    // The row has a pack and a price but holds from the fifth piece on, so it is no price for a
    // single pack.
    QTest::addRow("quantity discount row skipped")
        << QStringLiteral(R"({"combinations":[{"from_quantity":5,"price":3,"attribute_names":["1 kg"]}]})")
        << QStringList{} << QStringList{} << QStringList{};
    // "Red" gives no pack size, so that combination drops out and the product's own attributes are
    // used with its price of 30. The label keeps the comma of the page.
    QTest::addRow("current attributes")
        << QStringLiteral(R"({"price_amount":30,"attributes":{"1":{"name":"2,5 kg"}},"combinations":[{"id_product_attribute":1,"attributes":{"1":"Red"},"price":4}]})")
        << QStringList{QStringLiteral("2,5 kg")} << QStringList{QStringLiteral("product data-product current attributes")}
        << QStringList{QString()};
    // A price with no pack to go with it yields no candidate.
    QTest::addRow("only a price") << QStringLiteral(R"({"price_amount":30})") << QStringList{} << QStringList{}
                                  << QStringList{};
}

void TestStructuredWebExtraction::combinations()
{
    QFETCH(QString, json);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, currencies);
    QString escaped = json;
    // The attribute stands in double quotes, so the quotes of the JSON must be entities, and the
    // reader has to decode them before parsing.
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    SupplierPriceCandidates candidates;
    extractPrestaShopCombinations(QStringLiteral("<div data-product=\"%1\"></div>").arg(escaped), candidates);
    QCOMPARE(candidates.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(candidates[i].label, labels[i]);
        QCOMPARE(candidates[i].source, sources[i]);
        QCOMPARE(candidates[i].currency, currencies[i]);
    }
}

void TestStructuredWebExtraction::combinationLimits()
{
    QString many = QStringLiteral("{'combinations':[");
    for (int i = 1; i <= 70; ++i)
        many += QStringLiteral("{\"id_product_attribute\":%1,\"attribute_names\":[\"%1 g\"],\"price\":1}%2")
                    .arg(i)
                    .arg(i < 70 ? QStringLiteral(",") : QString());
    many += QStringLiteral("]}");
    // Turns the outer quotes into valid JSON. It also leaves no apostrophe in the text, which
    // would end the single-quoted attribute below too early.
    many.replace(QLatin1Char('\''), QLatin1Char('"'));
    SupplierPriceCandidates candidates;
    extractPrestaShopCombinations(QStringLiteral("<div data-product='%1'></div>").arg(many), candidates);
    // At most 64 combinations are taken from one product, and the other six of the 70 are dropped
    // without failing the page.
    QCOMPARE(candidates.size(), 64);

    QString page;
    page += QStringLiteral("<div data-product='{\"combinations\":[]}'></div>"); // adds nothing, does not count
    for (int i = 1; i <= 9; ++i)
        page += QStringLiteral("<div data-product='{\"combinations\":[{\"id\":%1,\"attribute_names\":[\"%1 kg\"],"
                               "\"price\":2}]}'></div>")
                    .arg(i);
    candidates.clear();
    extractPrestaShopCombinations(page, candidates);
    // Nine products add one candidate each, and reading stops after eight. Had the empty product
    // in front counted, the last label would be 7 kg.
    QCOMPARE(candidates.size(), 8);
    QCOMPARE(candidates.last().label, QStringLiteral("8 kg"));

    candidates.clear();
    // The name alone has 262144 characters, so the attribute is longer than that. Such a product
    // is dropped whole, not cut and parsed in part.
    const QString tooLong = QStringLiteral("<div data-product='{\"name\":\"%1\",\"attributes\":{\"a\":\"1 kg\"},"
                                           "\"price\":2}'></div>")
                                .arg(QString(262144, QLatin1Char('x')));
    extractPrestaShopCombinations(tooLong, candidates);
    QCOMPARE(candidates.size(), 0);
}

void TestStructuredWebExtraction::embeddedJson()
{
    const SupplierPriceExtractionResult result = extractStructuredWeb(fixturePage(QStringLiteral("embedded_json.html")));
    QCOMPARE(result.candidates.size(), 2);
    QCOMPARE(result.candidates[0].id, QStringLiteral("LM-500"));
    QCOMPARE(result.candidates[0].currency, QStringLiteral("EUR"));
    // Provenance belongs to the single candidate: the two from this page have the same kind of
    // source but got their currency in different ways.
    QCOMPARE(result.candidates[0].currencyProvenance, CurrencyProvenance::SymbolDerived);
    QCOMPARE(result.candidates[1].currencyProvenance, CurrencyProvenance::ExplicitSource);
    QVN_COMPARE_NEAR(result.candidates[1].price, 17.5, 1e-9);
    QCOMPARE(result.candidates[1].source, QStringLiteral("embedded application/json"));

    SupplierPriceCandidates candidates;
    // The outer object counts as a candidate because it has a pack in its title and a price. The
    // first variant names its price "amount", which is read as well, and "Red" is dropped for want
    // of a pack.
    extractEmbeddedProductJson(QStringLiteral("<script type=\"application/json\">{\"title\":\"1 kg Mix\",\"price\":9.99,"
                                              "\"variants\":[{\"title\":\"5 kg\",\"amount\":40},{\"title\":\"Red\","
                                              "\"price\":3}]}</script>"),
                               candidates);
    QCOMPARE(candidates.size(), 2);
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg Mix"));
    QCOMPARE(candidates[1].price, 40.0);
}

void TestStructuredWebExtraction::currencyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addRow("euro sign") << QStringLiteral("12,90 €") << QStringLiteral("EUR");
    QTest::addRow("zloty") << QStringLiteral("49 zł") << QStringLiteral("PLN");
    // Words for a currency are matched without regard to case.
    QTest::addRow("lei") << QStringLiteral("30 Lei") << QStringLiteral("RON");
    QTest::addRow("pound") << QStringLiteral("£5") << QStringLiteral("GBP");
    QTest::addRow("dollar") << QStringLiteral("$9") << QStringLiteral("USD");
    // Two currencies in one text do not cancel each other out; a single code is returned.
    QTest::addRow("first line wins") << QStringLiteral("12,90 EUR / 5 PLN") << QStringLiteral("EUR");
    // No sign means no code: there is no default currency, and callers must expect an empty
    // string.
    QTest::addRow("none") << QStringLiteral("12,90") << QString();
}

void TestStructuredWebExtraction::currencyFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(SupplierPriceExtraction::currencyFromText(text), code);
}

void TestStructuredWebExtraction::reconcile()
{
    // Builds a candidate with the fields this test varies; an amount of 0 stands for an unknown
    // pack.
    const auto make = [](const QString &source, double price, double amount) {
        SupplierPriceCandidate c;
        c.source = source;
        c.price = price;
        c.packAmount = amount;
        c.packUnit = QStringLiteral("kg");
        c.packSizeKnown = amount > 0;
        return c;
    };
    // Of the three entries with 10 for 1 kg the combination stays, although it comes third, and
    // the other two go. The price of 11 differs and is kept. The last entry has the price of 10
    // but no known pack, so it cannot be shown to be a duplicate and is kept too.
    SupplierPriceCandidates candidates{make(QStringLiteral("JSON-LD Offer"), 10, 1),
                                       make(QStringLiteral("HTML select data-price"), 10, 1),
                                       make(QStringLiteral("product data-product combination"), 10, 1),
                                       make(QStringLiteral("HTML select data-price"), 11, 1),
                                       make(QStringLiteral("embedded application/json"), 10, 0)};
    reconcileDataProductCandidates(candidates);
    QCOMPARE(candidates.size(), 3);
    // The combination also moves to the front, ahead of what is left from other sources.
    QCOMPARE(candidates[0].source, QStringLiteral("product data-product combination"));
    QCOMPARE(candidates[1].price, 11.0);
    QCOMPARE(candidates[2].source, QStringLiteral("embedded application/json"));
}

void TestStructuredWebExtraction::invalidUtf8()
{
    // The bytes ff and fe occur in no valid UTF-8 text. They sit inside a JSON string, so once
    // they are replaced while decoding, the block can still be parsed.
    const QByteArray page = jsonLdPage(QByteArray(R"({"@type":"Product","name":"Mix 1 kg )") + "\xff\xfe"
                                       + QByteArray(R"(","price":4})"));
    const SupplierPriceExtractionResult result = extractStructuredWeb(page);
    QCOMPARE(int(result.status), 0);
    // The replacement character stays visible in the label, and the text around it is not lost.
    QVERIFY(result.candidates.first().label.contains(QChar(QChar::ReplacementCharacter)));
}

void TestStructuredWebExtraction::oversizedPageRefused()
{
    // 2 MiB, by its value: a changed limit fails here.
    QByteArray page = fixturePage(QStringLiteral("jsonld_product.html"));
    // Padding with blanks after the end of the page brings it to exactly 2097152 bytes without
    // changing its content. The limit is inclusive: this size is still read, and one more byte is
    // refused.
    QByteArray exact = page + QByteArray(2097152 - page.size(), ' ');
    QCOMPARE(int(extractStructuredWeb(exact).status), 0);
    exact.append(' ');
    const SupplierPriceExtractionResult refused = extractStructuredWeb(exact);
    QCOMPARE(refused.status, SupplierPriceCheckStatus::OversizedResponse);
    // A refused page gives no candidates, not even the offer that the same content yielded one
    // byte earlier.
    QVERIFY(refused.candidates.isEmpty());
}

void TestStructuredWebExtraction::damagedPagesGiveAStatus()
{
    QRandomGenerator random(20260101); // fixed seed: a failure can be replayed
    // One generator serves all fixtures in turn, so reordering or adding pages changes the damage
    // done to later ones. Replaying a failure means running the test from its start.
    for (const QString &name : fixtureNames()) {
        const QByteArray page = fixturePage(name);
        QVERIFY2(!page.isEmpty(), qPrintable(name));
        // Starts at 0, so the empty page is covered, and goes on in steps of 97 bytes that may end
        // inside a tag, a string or a multi-byte character.
        for (int cut = 0; cut < page.size(); cut += 97) {
            const QString broken = brokenResult(extractStructuredWeb(page.left(cut)));
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 cut at %2: %3").arg(name).arg(cut).arg(broken)));
        }
        for (int round = 0; round < 40; ++round) {
            // Each round starts from the intact page, so damage does not pile up and at most 12
            // bytes differ from the fixture.
            QByteArray mutated = page;
            for (int i = 0; i < 12; ++i)
                mutated[random.bounded(int(mutated.size()))] = char(random.bounded(256));
            const QString broken = brokenResult(extractStructuredWeb(mutated));
            QVERIFY2(broken.isEmpty(), qPrintable(name + QLatin1String(": ") + broken));
        }
    }
    // Takes its length from the constant, unlike oversizedPageRefused, which uses the number. The
    // buffer starts uninitialized, and the loop writes every byte before the page is read, so the
    // noise depends on the seed alone.
    QByteArray noise(kMaxPageBytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char(random.bounded(256));
    const QString broken = brokenResult(extractStructuredWeb(noise));
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_GUILESS_MAIN(TestStructuredWebExtraction)
#include "TestStructuredWebExtraction.moc"
