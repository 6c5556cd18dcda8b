/*
 * Feeds small hand-built shop pages, plus saved fixtures, to three price adapters and compares
 * what each reads with an expected status, diagnostic and list of offers. The helpers at the top
 * build the JSON and HTML, the _data slots combine them into rows, and compareReading fetches the
 * current row and checks it. Two further tests cover which URLs an adapter claims and whether the
 * service picks the right adapter from the host alone. An expected offer is one string of five
 * parts split by bars: identifier or label, pack, price, availability, and in or out.
 */
#include "prices/adapters/EuroShopAdapters.h"
#include "prices/adapters/ShopHosts.h"
#include "support/ShopAdapterChecks.h"

#include <QtTest>

namespace {

QByteArray ldScript(const QByteArray &json)
{
    return "<script type=\"application/ld+json\">" + json + "</script>";
}

// The text in more is spliced in verbatim after the name, so it must begin with its own comma, as
// in ,"sku":"CL-1". The offers text is raw JSON too, which lets a row pass one object or a whole
// array.
QByteArray product(const QByteArray &name, const QByteArray &offers, const QByteArray &more = {})
{
    return "{\"@type\":\"Product\",\"name\":\"" + name + "\"" + more + ",\"offers\":" + offers + "}";
}

// The price is inserted as it stands, so the caller decides its JSON type: 12.9 gives a number,
// while "\"12.90\"" gives a string. Rows use both forms, and both must lead to the same 12.9.
QByteArray offer(const QByteArray &price, const QByteArray &more = {})
{
    return "{\"@type\":\"Offer\",\"price\":" + price + more + "}";
}

QByteArray simplePage(const QByteArray &title, const QByteArray &rest)
{
    return "<div class=\"product\"><h1 class=\"product_title entry-title\">" + title + "</h1>" + rest + "</div>";
}

// Puts the JSON inside a double-quoted HTML attribute, so every quote must become an entity or the
// attribute would end at the first key. For example [{"a":1}] is written as [{&quot;a&quot;:1}].
// The heading carries no weight, so a pack size can come only from the variations.
QByteArray variationsPage(const QByteArray &json, const QByteArray &rest = {})
{
    QByteArray encoded = json;
    encoded.replace('"', "&quot;");
    return "<h1 class=\"product_title\">Boilies Tutti Frutti</h1><form data-product_variations=\"" + encoded + "\"></form>"
           + rest;
}

// Builds one variation with a single attribute. The key is a parameter because rows test which
// attribute names count as a pack, and the price is raw JSON, so a number and a quoted string are
// both possible.
QByteArray formato(const QByteArray &key, const QByteArray &value, const QByteArray &price, int id,
                   const QByteArray &more = {})
{
    return "{\"attributes\":{\"" + key + "\":\"" + value + "\"},\"display_price\":" + price + ",\"variation_id\":"
           + QByteArray::number(id) + more + "}";
}

QByteArray carpLabPage(const QByteArray &heading, const QByteArray &blocks)
{
    return "<html><h1>" + heading + "</h1>" + blocks + "</html>";
}

// Nests the JSON script inside the picker element, which is what ties the variants to this
// product. The element name can be swapped, and extra lands after the closing tag, outside the
// picker. The heading text is checked again in carpbait().
QByteArray pickerPage(const QByteArray &json, const QByteArray &element = "variant-radios", const QByteArray &extra = {})
{
    return "<h1 class=\"product__title\"><span>Boilies Scopex</span></h1><" + element + " class=\"x\"><fieldset></fieldset>"
           "<script type=\"application/json\">" + json + "</script></" + element + ">" + extra;
}

// The price here is in cents, unlike the other builders: 1290 is expected to come out as 12.9 EUR.
QByteArray variant(int id, const QByteArray &title, const QByteArray &price, const QByteArray &more = {})
{
    return "{\"id\":" + QByteArray::number(id) + ",\"title\":\"" + title + "\",\"price\":" + price + more + "}";
}

// Diagnostics expected for successful readings. They are compared as whole strings, so a changed
// word in an adapter's message must be changed here too.
const QString kFreedomTitle = QStringLiteral("FreedomBaitsPriceAdapter title commercial package");
const QString kFreedomFormato = QStringLiteral("FreedomBaitsPriceAdapter Formato variations");
const QString kCarpLabOk = QStringLiteral("CarpLabPriceAdapter URL-owned Product Offer");
const QString kCarpbaitOk = QStringLiteral("CarpbaitPriceAdapter Shopify ProductJson variants");

// The column order is the order in which rows stream their values, and the names and types must
// match the QFETCH calls in compareReading. Qt Test checks both at run time, not when compiling.
void addColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

// Reads the page of the current row once and checks the outcome first, then the properties that
// every candidate must share whichever adapter produced it. Refused rows expect an empty offer
// list.
void compareReading(const SupplierPriceAdapter &adapter)
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const ShopAdapterReading reading = readShopPage(adapter, page);
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.diagnostic, diagnostic);
    QCOMPARE(reading.offers, offers);
    // An empty candidate list would pass this loop untouched, so it is the comparison of offers
    // above that catches a missing one.
    for (int i = 0; i < reading.candidates.size(); ++i) {
        const SupplierPriceCandidate &c = reading.candidates.at(i);
        // Candidates must be numbered from 0 in the order they are returned, without gaps.
        QCOMPARE(c.sourceOrder, i);
        // Expected even for pages whose offer states priceCurrency EUR: the euro is credited to
        // the shop, and marks on the page serve only to refuse it.
        QCOMPARE(c.currencyProvenance, CurrencyProvenance::RetailerExpected);
        // QCOMPARE compares doubles with a small tolerance, so 0.9 need not match bit for bit.
        QCOMPARE(c.confidence, 0.9);
        QVERIFY(c.packSizeKnown);
    }
}

} // namespace

// Qt Test runs the private slots as tests and fills each table from the slot of the same name
// ending in _data, so such a pair must be renamed together.
class TestEuroShopAdapters : public QObject
{
    Q_OBJECT

private slots:
    void freedomBaits_data();
    void freedomBaits();
    void carpLab_data();
    void carpLab();
    void carpbait_data();
    void carpbait();
    void claims_data();
    void claims();
    void throughTheService_data();
    void throughTheService();
};

// Rows go from a pack size in the title, through currency and listing refusals and the places a
// price may come from, to the variations attribute. Row labels are printf-style formats, so a
// percent sign in one would have to be doubled.
void TestEuroShopAdapters::freedomBaits_data()
{
    addColumns();
    const QString eur = QStringLiteral("FreedomBaitsPriceAdapter: EUR required");
    const QString binding = QStringLiteral("FreedomBaitsPriceAdapter: Formato/price binding required");
    const QByteArray pellet = ldScript(product("Pellet", offer("\"12.90\"", ",\"priceCurrency\":\"EUR\"")));
    // The decimal comma in the title is normalised, so 2,5 kg becomes 2.5 kg. The page gives
    // neither identifier nor availability, so both parts stay empty, and an unstated stock still
    // counts as in.
    QTest::addRow("title package") << simplePage("Pellet 2,5 kg", pellet) << 0 << kFreedomTitle
                                   << QStringList{QStringLiteral("|2.5 kg|12.9 EUR||in")};
    QTest::addRow("no currency mark") << simplePage("Pellet 2,5 kg", ldScript(product("P", offer("12.9")))) << 0
                                      << kFreedomTitle << QStringList{QStringLiteral("|2.5 kg|12.9 EUR||in")};
    // The availability URL is reduced to its last part, OutOfStock, which also turns the final
    // part to out.
    const QByteArray soldOut = ldScript(product(
        "Pellet", offer("\"12.90\"", ",\"priceCurrency\":\"EUR\",\"availability\":\"https://schema.org/OutOfStock\"")));
    QTest::addRow("offer sold out") << simplePage("Pellet 2,5 kg", soldOut) << 0 << kFreedomTitle
                                    << QStringList{QStringLiteral("|2.5 kg|12.9 EUR|OutOfStock|out")};
    QTest::addRow("stock paragraph sold out")
        << simplePage("Pellet 2,5 kg", pellet + "<p class=\"stock out-of-stock\">Esaurito</p>") << 0 << kFreedomTitle
        << QStringList{QStringLiteral("|2.5 kg|12.9 EUR|OutOfStock|out")};
    QTest::addRow("stock paragraph in stock")
        << simplePage("Pellet 2,5 kg", pellet + "<p class=\"stock in-stock\">Disponibile</p>") << 0 << kFreedomTitle
        << QStringList{QStringLiteral("|2.5 kg|12.9 EUR|InStock|in")};
    // The sold-out paragraph belongs to another product, so the expected offer is the same as in
    // the plain title row.
    QTest::addRow("a related product sold out says nothing of this one")
        << simplePage("Pellet 2,5 kg", pellet
                                           + "<section class=\"related products\"><ul class=\"woocommerce-loop\">"
                                             "<li><p class=\"stock out-of-stock\">Esaurito</p></li></ul></section>")
        << 0 << kFreedomTitle << QStringList{QStringLiteral("|2.5 kg|12.9 EUR||in")};
    // One foreign currency sign refuses the whole page, even in an unrelated option and although
    // the offer itself says EUR.
    QTest::addRow("pound sign anywhere") << simplePage("Pellet 2,5 kg", pellet + "<select><option>£</option></select>") << 9
                                         << eur << QStringList{};
    QTest::addRow("zloty before euro") << simplePage("Pellet 2,5 kg", pellet + "<p>5 zł / 1 €</p>") << 9 << eur << QStringList{};
    QTest::addRow("offer in another currency")
        << simplePage("Pellet 2,5 kg", ldScript(product("P", offer("12.9", ",\"priceCurrency\":\"CHF\"")))) << 9 << eur
        << QStringList{};
    // The explicit QByteArray is needed: Qt Test stores a bare literal as a QString, which would
    // not match the page column.
    QTest::addRow("listing") << QByteArray("<ul class=\"products woocommerce-loop\"><li>Pellet 2,5 kg 9 €</li></ul>") << 18
                             << QStringLiteral("FreedomBaitsPriceAdapter: category listing is not a product") << QStringList{};
    // The only price sits inside the related section. Once that is cut away nothing is left, so
    // the result must be a missing price and not an offer of 3 EUR.
    QTest::addRow("related loop cut away")
        << simplePage("Pellet 2,5 kg", "<section class=\"related products\"><ul class=\"woocommerce-loop\">"
                                       + ldScript(product("P", offer("3"))) + "</ul></section>")
        << 18 << QStringLiteral("FreedomBaitsPriceAdapter: missing active price") << QStringList{};
    // Old and new price share one paragraph. The adapter must not pick one of them, so the row
    // expects a refusal.
    QTest::addRow("two prices run together")
        << simplePage("Pellet 2,5 kg", "<p class=\"price\"><del>14,90 €</del> <ins>12,90 €</ins></p>") << 18
        << QStringLiteral("FreedomBaitsPriceAdapter: missing active price") << QStringList{};
    // The expected 11.5 comes from the paragraph, not from the aggregate's lowPrice of 1 or the
    // 12.90 in the later Product block. It also shows that the nbsp and euro entities are decoded.
    QTest::addRow("aggregate offer falls to the price paragraph")
        << simplePage("Pellet 2,5 kg", ldScript(product("P", "{\"@type\":\"AggregateOffer\",\"lowPrice\":1}")) + pellet
                                           + "<p class=\"price\">11,50&nbsp;&euro;</p>")
        << 0 << kFreedomTitle << QStringList{QStringLiteral("|2.5 kg|11.5 EUR||in")};
    // The first specification has a referenceQuantity, so its 2 is passed over, and the next
    // entry, "9,50", gives 9.5.
    QTest::addRow("price priceSpec") << simplePage(
        "Pellet 1 kg", ldScript(product("P", "{\"@type\":\"Offer\",\"priceSpecification\":[{\"price\":2,"
                                             "\"referenceQuantity\":{}},{\"price\":\"9,50\"}]}")))
                                     << 0 << kFreedomTitle << QStringList{QStringLiteral("|1 kg|9.5 EUR||in")};
    QTest::addRow("range") << simplePage("Pellet", "<p class=\"price\">€7.50 - €15.00</p>") << 1
                           << QStringLiteral("FreedomBaitsPriceAdapter: range without Formato prices") << QStringList{};
    QTest::addRow("no package") << simplePage("Pellet", "<p class=\"price\">7,50 €</p>") << 2
                                << QStringLiteral("FreedomBaitsPriceAdapter: commercial package missing") << QStringList{};
    // A literal false in the attribute is treated like an empty list, not as malformed JSON.
    QTest::addRow("variations false") << variationsPage("false") << 5
                                      << QStringLiteral("FreedomBaitsPriceAdapter: empty variations") << QStringList{};
    QTest::addRow("variations empty") << variationsPage("[]") << 5
                                      << QStringLiteral("FreedomBaitsPriceAdapter: empty variations") << QStringList{};
    QTest::addRow("variations broken") << variationsPage("[{") << 8
                                       << QStringLiteral("FreedomBaitsPriceAdapter: malformed data-product_variations")
                                       << QStringList{};
    // Both attribute spellings are accepted, and the number 12.5 and the text "12,50" give the
    // same price. The variation id is the identifier even though the first entry has a sku. Two
    // offers give status 4, where one gives 0.
    QTest::addRow("two Formato variations")
        << variationsPage("[" + formato("attribute_pa_formato", "1kg", "12.5", 301, ",\"sku\":\"FB-1\"") + ","
                          + formato("attribute_formato", "5kg", "\"12,50\"", 302, ",\"is_in_stock\":false") + "]")
        << 4 << kFreedomFormato
        << QStringList{QStringLiteral("301|1 kg|12.5 EUR||in"), QStringLiteral("302|5 kg|12.5 EUR|OutOfStock|out")};
    // With both a dot and a comma the text is not turned into a number at all, so 1.250,00 yields
    // neither 1250 nor 1.25 and the variation has no price.
    QTest::addRow("thousands text unpriced")
        << variationsPage("[" + formato("attribute_pa_formato", "25kg", "\"1.250,00\"", 303) + "]") << 5 << binding
        << QStringList{};
    // A variation id of 0 counts as none, so the pack text becomes the label. The key has a
    // further suffix after formato and is still accepted.
    QTest::addRow("no variation id") << variationsPage("[" + formato("attribute_pa_formato-peso", "1 kg", "9", 0) + "]") << 0
                                     << kFreedomFormato << QStringList{QStringLiteral("1 kg|1 kg|9 EUR||in")};
    // The value 1kg would be a valid pack, but the attribute name lacks formato, and the separate
    // weight field does not make up for that.
    QTest::addRow("weight is not Formato")
        << variationsPage("[" + formato("attribute_pa_peso", "1kg", "9", 5, ",\"weight\":\"1\"") + "]") << 5 << binding
        << QStringList{};
    QTest::addRow("only non-objects") << variationsPage("[1,\"a\"]") << 8
                                      << QStringLiteral("FreedomBaitsPriceAdapter: malformed variations") << QStringList{};
    // The challenge title is checked before the content: the empty variations alone would give
    // status 5. The diagnostic carries no adapter name.
    QTest::addRow("bot check") << "<title>Just a moment...</title>" + variationsPage("[]") << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("freedombaits_formato.html")) << 4 << kFreedomFormato
                             << QStringList{QStringLiteral("301|1 kg|12.9 EUR|InStock|in"),
                                            QStringLiteral("302|5 kg|49.9 EUR|OutOfStock|out")};
}

void TestEuroShopAdapters::freedomBaits()
{
    compareReading(FreedomBaitsPriceAdapter());
}

// These rows mainly test which Product on the page is the page's own, with the heading as the
// deciding hint, and then what its single Offer must contain.
void TestEuroShopAdapters::carpLab_data()
{
    addColumns();
    const QString related = QStringLiteral("CarpLabPriceAdapter: collection/related is not a product");
    const QString eur = QStringLiteral("CarpLabPriceAdapter: EUR required");
    const QString oneOffer = QStringLiteral("CarpLabPriceAdapter: one itemized Offer required");
    const QByteArray krill = product("Krill 1 kg", offer("\"12,50\""), ",\"sku\":\"CL-1\"");
    const QByteArray popUp = product("Pop-Up 15 mm 50 g", offer("6.5"));
    QTest::addRow("own product") << carpLabPage("Krill 1 kg", ldScript(krill)) << 0 << kCarpLabOk
                                 << QStringList{QStringLiteral("CL-1|1 kg|12.5 EUR||in")};
    // The heading contains "Krill 1 kg" but not the other name, so the first product is chosen
    // from the array.
    QTest::addRow("related product beside it") << carpLabPage("Boilies Krill 1 kg", ldScript("[" + krill + "," + popUp + "]"))
                                               << 0 << kCarpLabOk << QStringList{QStringLiteral("CL-1|1 kg|12.5 EUR||in")};
    // With two different products, a heading that names neither, or both as in the next row,
    // leaves no single owner, so the page is refused rather than guessed.
    QTest::addRow("heading names neither") << carpLabPage("Boilies", ldScript(krill) + ldScript(popUp)) << 18 << related
                                           << QStringList{};
    QTest::addRow("heading names both") << carpLabPage("Krill 1 kg e Pop-Up 15 mm 50 g", ldScript(krill) + ldScript(popUp))
                                        << 18 << related << QStringList{};
    // Identical blocks count as one product. The choice is then clear even though the heading does
    // not name it.
    QTest::addRow("same product twice") << carpLabPage("Boilies", ldScript(krill) + ldScript(krill)) << 0 << kCarpLabOk
                                        << QStringList{QStringLiteral("CL-1|1 kg|12.5 EUR||in")};
    QTest::addRow("group with variants")
        << carpLabPage("Krill", ldScript("{\"@type\":\"ProductGroup\",\"name\":\"Krill\",\"@graph\":[" + krill + ","
                                         + product("Krill 5 kg", offer("50")) + "]}"))
        << 18 << related << QStringList{};
    // The object is never closed, so nothing parses. That gives status 8, while a block that
    // parses but holds no Product gives 18 in the next row.
    QTest::addRow("broken block only") << carpLabPage("Krill", ldScript("{\"@type\": \"product\"")) << 8
                                       << QStringLiteral("CarpLabPriceAdapter: malformed Product JSON-LD") << QStringList{};
    QTest::addRow("no product") << carpLabPage("Krill", ldScript("{\"@type\":\"Organization\"}")) << 18
                                << QStringLiteral("CarpLabPriceAdapter: no owning Product JSON-LD") << QStringList{};
    // A currency sign inside the price field makes it unreadable here, although the plain "12,50"
    // used above is accepted.
    QTest::addRow("price with a sign") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("\"€ 12,50\"")))) << 18
                                       << QStringLiteral("CarpLabPriceAdapter: missing Offer price") << QStringList{};
    QTest::addRow("two offers") << carpLabPage("Krill", ldScript(product("Krill 1 kg", "[" + offer("1") + "," + offer("2") + "]")))
                                << 5 << oneOffer << QStringList{};
    QTest::addRow("aggregate") << carpLabPage("Krill", ldScript(product("Krill 1 kg", "{\"@type\":\"AggregateOffer\"}"))) << 5
                               << oneOffer << QStringList{};
    QTest::addRow("pound offer") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("9", ",\"priceCurrency\":\"GBP\""))))
                                 << 9 << eur << QStringList{};
    QTest::addRow("pound sign on the page") << carpLabPage("Krill", ldScript(krill) + "£") << 9 << eur << QStringList{};
    QTest::addRow("franc offer") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("9", ",\"priceCurrency\":\"chf\""))))
                                 << 9 << eur << QStringList{};
    QTest::addRow("flavour only") << carpLabPage("Krill", ldScript(product("Krill Robin Red", offer("9")))) << 2
                                  << QStringLiteral("CarpLabPriceAdapter: physical package missing") << QStringList{};
    QTest::addRow("sold out") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("9", ",\"availability\":"
                                                                                              "\"https://schema.org/OutOfStock\""))))
                              << 0 << kCarpLabOk << QStringList{QStringLiteral("1 kg|1 kg|9 EUR|OutOfStock|out")};
    // LimitedAvailability counts as in stock, and the bare word works as well as the full URL.
    QTest::addRow("limited") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("9", ",\"availability\":"
                                                                                             "\"LimitedAvailability\""))))
                             << 0 << kCarpLabOk << QStringList{QStringLiteral("1 kg|1 kg|9 EUR|InStock|in")};
    // The offer's own sku can serve as the identifier, with the surrounding spaces trimmed: " O-1
    // " becomes O-1. Without any sku the pack text is used, as in the rows above.
    QTest::addRow("offer sku") << carpLabPage("Krill", ldScript(product("Krill 1 kg", offer("9", ",\"sku\":\" O-1 \""))))
                               << 0 << kCarpLabOk << QStringList{QStringLiteral("O-1|1 kg|9 EUR||in")};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("carplab_product.html")) << 0 << kCarpLabOk
                             << QStringList{QStringLiteral("CL-KRR-1|1 kg|14.9 EUR|InStock|in")};
}

void TestEuroShopAdapters::carpLab()
{
    compareReading(CarpLabPriceAdapter());
}

// These rows cover the forms the picker JSON may take, how a variant is tied to a pack, and the
// refusals. Prices go in as cents and come out in euros.
void TestEuroShopAdapters::carpbait_data()
{
    addColumns();
    const QString eur = QStringLiteral("CarpbaitPriceAdapter: EUR required");
    const QByteArray two = "[" + variant(11, "1 kg", "1290", ",\"available\":true") + ","
                           + variant(12, "5 kg", "4990", ",\"available\":true") + "]";
    const QStringList twoOffers{QStringLiteral("11|1 kg|12.9 EUR|InStock|in"), QStringLiteral("12|5 kg|49.9 EUR|InStock|in")};
    QTest::addRow("two variants") << pickerPage(two) << 4 << kCarpbaitOk << twoOffers;
    // The list may also be wrapped in an object under variants, and the picker may be a
    // variant-selects element. The offers must not change.
    QTest::addRow("variant selects with an object")
        << pickerPage("{\"variants\":" + two + "}", "variant-selects") << 4 << kCarpbaitOk << twoOffers;
    QTest::addRow("object without variants") << pickerPage("{\"product\":1}") << 8
                                             << QStringLiteral("CarpbaitPriceAdapter: malformed variant JSON") << QStringList{};
    // The first 30 bytes end inside the first variant's "price" key, so the JSON cannot be parsed.
    QTest::addRow("cut JSON") << pickerPage(two.left(30)) << 8 << QStringLiteral("CarpbaitPriceAdapter: malformed variant JSON")
                              << QStringList{};
    // The script stands outside a picker element, so it is ignored and the page counts as having
    // no variants, even though the heading names a pack.
    QTest::addRow("no picker") << QByteArray("<h1>Boilies 1 kg</h1><script type=\"application/json\">[]</script>") << 5
                               << QStringLiteral("CarpbaitPriceAdapter: no product-owned variants") << QStringList{};
    QTest::addRow("empty list") << pickerPage("[]") << 5 << QStringLiteral("CarpbaitPriceAdapter: no product-owned variants")
                                << QStringList{};
    // The placeholder title says nothing about size, so the pack comes from option1. The id 0
    // again means no identifier, which makes 500 g the label as well.
    QTest::addRow("default title takes option1")
        << pickerPage("[" + variant(0, "Default Title", "990", ",\"option1\":\"500 g\"") + "]") << 0 << kCarpbaitOk
        << QStringList{QStringLiteral("500 g|500 g|9.9 EUR||in")};
    QTest::addRow("flavours only") << pickerPage("[" + variant(1, "Fragola", "990") + "]") << 1
                                   << QStringLiteral("CarpbaitPriceAdapter: no pack-to-price variant bindings") << QStringList{};
    QTest::addRow("sold out") << pickerPage("[" + variant(3, "1 kg", "1290", ",\"available\":false") + "]") << 0 << kCarpbaitOk
                              << QStringList{QStringLiteral("3|1 kg|12.9 EUR|OutOfStock|out")};
    QTest::addRow("pound sign") << pickerPage(two, "variant-radios", "<p>£</p>") << 9 << eur << QStringList{};
    // The currency pair is loose text after the picker and in lower case, yet it still refuses the
    // page.
    QTest::addRow("zloty offer pair") << pickerPage(two, "variant-radios", "{\"priceCurrency\":\"pln\"}") << 9 << eur
                                      << QStringList{};
    // The variants are fully readable here, but the challenge script takes precedence and no
    // offers are returned.
    QTest::addRow("bot check") << "<html><script src=\"/cdn-cgi/challenge-platform/x\"></script>" + pickerPage(two) << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("carpbait_variant_radios.html")) << 4 << kCarpbaitOk
                             << QStringList{QStringLiteral("40111|1 kg|12.9 EUR|InStock|in"),
                                            QStringLiteral("40112|5 kg|49.9 EUR|OutOfStock|out")};
}

// Adds two checks to the shared ones: the product name taken from the heading and the adapter's
// name as source. The row is fetched again because the values in compareReading are local to it.
void TestEuroShopAdapters::carpbait()
{
    compareReading(CarpbaitPriceAdapter());
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    // Only these two statuses come with candidates in this table, so refused rows must not reach
    // first() on an empty list. The fixture's heading has to read Boilies Scopex too.
    if (status == 0 || status == 4) {
        const ShopAdapterReading reading = readShopPage(CarpbaitPriceAdapter(), page);
        QCOMPARE(reading.candidates.first().productName, QStringLiteral("Boilies Scopex"));
        QCOMPARE(reading.candidates.first().source, QStringLiteral("CarpbaitPriceAdapter"));
    }
}

void TestEuroShopAdapters::claims_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    // The numbers are cast straight to Shop, so they must stay in step with that enum. An empty
    // host would build meaningless URLs, hence the check before any row is added.
    for (int position : {54, 55, 57}) {
        const QString host = supplierShopHost(static_cast<Shop>(position));
        QVERIFY(!host.isEmpty());
        QTest::addRow("%d plain", position) << position << QStringLiteral("https://%1/prodotto/x").arg(host) << true;
        // The www prefix is accepted whatever its case, while another subdomain such as cdn is
        // not.
        QTest::addRow("%d www", position) << position << QStringLiteral("https://WWW.%1/").arg(host) << true;
        QTest::addRow("%d other subdomain", position) << position << QStringLiteral("https://cdn.%1/x").arg(host) << false;
        // The host is right but the scheme is not, so a match on the host alone would wrongly pass
        // this row.
        QTest::addRow("%d javascript", position) << position << QStringLiteral("javascript://%1/x").arg(host) << false;
    }
}

// The last branch takes every position other than 54 and 55. A number added to the table needs its
// own branch, or it would be tested against the wrong adapter.
void TestEuroShopAdapters::claims()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    if (position == 54)
        QCOMPARE(FreedomBaitsPriceAdapter().canHandle(QUrl(url)), claimed);
    else if (position == 55)
        QCOMPARE(CarpLabPriceAdapter().canHandle(QUrl(url)), claimed);
    else
        QCOMPARE(CarpbaitPriceAdapter().canHandle(QUrl(url)), claimed);
}

// Here page holds a fixture file name rather than the page bytes, so the table declares its own
// columns instead of using addColumns().
void TestEuroShopAdapters::throughTheService_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstSource");
    QTest::addRow("Freedom Baits") << 54 << QStringLiteral("freedombaits_formato.html") << 4
                                   << QStringLiteral("FreedomBaitsPriceAdapter");
    QTest::addRow("Carp Lab") << 55 << QStringLiteral("carplab_product.html") << 0 << QStringLiteral("CarpLabPriceAdapter");
    QTest::addRow("Carpbait") << 57 << QStringLiteral("carpbait_variant_radios.html") << 4
                              << QStringLiteral("CarpbaitPriceAdapter");
}

// No adapter is named here: the service gets only the host and the page, so firstSource shows
// which adapter it chose. Completion is checked first, so a run that did not finish fails on that
// and not on a misleading status.
void TestEuroShopAdapters::throughTheService()
{
    QFETCH(int, position);
    QFETCH(QString, page);
    QFETCH(int, status);
    QFETCH(QString, firstSource);
    const ShopServiceResult result =
        checkShopPageThroughService(supplierShopHost(static_cast<Shop>(position)), shopPageFixture(page));
    QVERIFY(result.finished);
    QCOMPARE(result.status, status);
    QCOMPARE(result.firstSource, firstSource);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestEuroShopAdapters)
#include "TestEuroShopAdapters.moc"
