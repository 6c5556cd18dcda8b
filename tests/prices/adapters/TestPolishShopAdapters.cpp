#include "prices/adapters/PolishShopAdapters.h"
#include "prices/adapters/ShopHosts.h"
#include "support/ShopAdapterChecks.h"

#include <QtTest>

namespace {

const QByteArray kKgSelect = "<select aria-label=\"Zawartość (kg)\" name=\"group[5]\"><option value=\"1\" selected>1</option>"
                             "<option value=\"2\">5</option></select>";

QByteArray mietusPage(const QByteArray &price, const QByteArray &select = kKgSelect, const QByteArray &extra = {})
{
    QByteArray page = "<html><body><h1>Kulki Krill</h1>";
    if (!price.isEmpty())
        page += "<div class=\"product__current-price\">" + price + "</div>";
    return page + select + extra + "</body></html>";
}

QByteArray option(const QByteArray &attributes, const QByteArray &text)
{
    return "<select id=\"zawartosc\"><option value=\"0\">0</option><option " + attributes + ">" + text
           + "</option></select>";
}

QByteArray ldScript(const QByteArray &json)
{
    return "<script type=\"application/ld+json\">" + json + "</script>";
}

QByteArray product(const QByteArray &name, const QByteArray &offers, const QByteArray &more = {})
{
    return "{\"@type\":\"Product\",\"name\":\"" + name + "\"" + more + ",\"offers\":" + offers + "}";
}

QByteArray offer(const QByteArray &price, const QByteArray &more = {})
{
    return "{\"@type\":\"Offer\",\"price\":" + price + more + "}";
}

QByteArray carpCityPage(const QByteArray &heading, const QByteArray &body)
{
    QByteArray page = "<html><body><div class=\"page-title\">";
    if (!heading.isNull())
        page += "<h1>" + heading + "</h1>";
    return page + "</div>" + body + "</body></html>";
}

const QString kMietusOk = QStringLiteral("SklepMietusPriceAdapter current product-code package");
const QString kCarpCityOk = QStringLiteral("CarpCityPriceAdapter URL-owned Product Offer");

} // namespace

class TestPolishShopAdapters : public QObject
{
    Q_OBJECT

private slots:
    void sklepMietus_data();
    void sklepMietus();
    void carpCity_data();
    void carpCity();
    void fixtureFields();
    void claims_data();
    void claims();
    void throughTheService_data();
    void throughTheService();
};

void TestPolishShopAdapters::sklepMietus_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
    const QString missingPrice = QStringLiteral("SklepMietusPriceAdapter: missing active price");
    const QString missingPack = QStringLiteral("SklepMietusPriceAdapter: current package identity missing");
    const QStringList oneKilo129{QStringLiteral("1 kg|1 kg|129 PLN|InStock|in")};
    const QByteArray ldPln = ldScript(product("Kulki", offer("\"129.00\"", ",\"priceCurrency\":\"PLN\"")));

    QTest::addRow("price block") << mietusPage("129,00 zł", kKgSelect, ldScript(product("x", offer("5")))) << 0
                                 << kMietusOk << oneKilo129;
    QTest::addRow("space thousands") << mietusPage("1 299,00 &#122;&#322;") << 0 << kMietusOk
                                     << QStringList{QStringLiteral("1 kg|1 kg|1299 PLN|InStock|in")};
    QTest::addRow("point thousands falls to JSON-LD")
        << mietusPage("1.299,00 zł", kKgSelect, ldScript(product("Kulki", offer("49")))) << 0 << kMietusOk
        << QStringList{QStringLiteral("1 kg|1 kg|49 PLN|InStock|in")};
    QTest::addRow("point thousands without JSON-LD") << mietusPage("1.299,00 zł") << 18 << missingPrice << QStringList{};
    QTest::addRow("JSON-LD offer only") << mietusPage({}, kKgSelect, ldPln) << 0 << kMietusOk << oneKilo129;
    QTest::addRow("JSON-LD offer in one array element")
        << mietusPage({}, kKgSelect, ldScript("[" + product("Kulki", "[" + offer("129") + "]") + "]")) << 0 << kMietusOk
        << oneKilo129;
    QTest::addRow("foreign offer stops the search")
        << mietusPage({}, kKgSelect, ldScript(product("Kulki", offer("12", ",\"priceCurrency\":\"CZK\""))) + ldPln)
        << 18 << missingPrice << QStringList{};
    QTest::addRow("typed as an array") << mietusPage({}, kKgSelect,
                                                    ldScript("{\"@type\":[\"Product\",\"Thing\"],\"offers\":" + offer("129") + "}"))
                                       << 18 << missingPrice << QStringList{};
    QTest::addRow("nested graph not searched")
        << mietusPage({}, kKgSelect, ldScript("{\"@graph\":[" + product("Kulki", offer("129")) + "]}")) << 18
        << missingPrice << QStringList{};
    QTest::addRow("euro offer on the page") << mietusPage({}, kKgSelect, ldScript(product("K", offer("9", ",\"priceCurrency\":\"EUR\""))))
                                            << 9 << QStringLiteral("SklepMietusPriceAdapter: PLN required") << QStringList{};
    QTest::addRow("euro sign in the footer") << mietusPage("129,00 zł", kKgSelect, "<footer>od 5 €</footer>") << 9
                                             << QStringLiteral("SklepMietusPriceAdapter: PLN required") << QStringList{};
    QTest::addRow("pound entity") << mietusPage("129,00 zł", kKgSelect, "&POUND;") << 9
                                  << QStringLiteral("SklepMietusPriceAdapter: PLN required") << QStringList{};
    QTest::addRow("decimal package") << mietusPage("59,00 zł", option("selected", "2,5 kg")) << 0 << kMietusOk
                                     << QStringList{QStringLiteral("2.5 kg|2.5 kg|59 PLN|InStock|in")};
    QTest::addRow("grams") << mietusPage("59,00 zł", option("selected=\"selected\"", "500g")) << 0 << kMietusOk
                           << QStringList{QStringLiteral("500 g|500 g|59 PLN|InStock|in")};
    QTest::addRow("empty option text, title") << mietusPage("59,00 zł", option("title=\"5 kg\" selected", " ")) << 0
                                              << kMietusOk << QStringList{QStringLiteral("5 kg|5 kg|59 PLN|InStock|in")};
    QTest::addRow("nothing selected") << mietusPage("59,00 zł", option("value=\"3\"", "5")) << 2 << missingPack
                                      << QStringList{};
    QTest::addRow("no drop-down") << mietusPage("59,00 zł", {}) << 2 << missingPack << QStringList{};
    QTest::addRow("price missing before package") << mietusPage({}, {}) << 18 << missingPrice << QStringList{};
    QTest::addRow("attribute group") << mietusPage("59,00 zł", "<select name=\"group[3]\"><option>5 kg</option>"
                                                               "<option selected>10 kg</option></select>")
                                     << 0 << kMietusOk << QStringList{QStringLiteral("10 kg|10 kg|59 PLN|InStock|in")};
    QTest::addRow("product code") << mietusPage("59,00 zł", kKgSelect, "<p>Kod produktu: <span> MT-1234 </span></p>")
                                  << 0 << kMietusOk << QStringList{QStringLiteral("MT-1234|1 kg|59 PLN|InStock|in")};
    QTest::addRow("related phrase cuts the page")
        << mietusPage("59,00 zł", "<h2>Produkty z tej SAMEJ kategorii</h2>" + kKgSelect) << 2 << missingPack
        << QStringList{};
    QTest::addRow("tiles cut the page") << mietusPage("59,00 zł", "<div class=\"featured-products\"></div>" + kKgSelect)
                                        << 2 << missingPack << QStringList{};
    QTest::addRow("delivery note removed")
        << mietusPage({}, kKgSelect, "<div class=\"showdeliverytime\"><div class=\"product__current-price\">9 zł</div></div>")
        << 18 << missingPrice << QStringList{};
    QTest::addRow("out of stock anywhere") << mietusPage("59,00 zł", kKgSelect, "<p>Brak na stanie</p>") << 0 << kMietusOk
                                           << QStringList{QStringLiteral("1 kg|1 kg|59 PLN|OutOfStock|out")};
    QTest::addRow("category listing") << mietusPage("59,00 zł", kKgSelect, "<article class=\"product-miniature\"></article>")
                                      << 18 << QStringLiteral("SklepMietusPriceAdapter: category listing is not a product")
                                      << QStringList{};
    QTest::addRow("tiles on a product page")
        << mietusPage("59,00 zł", kKgSelect, "<article class=\"product-miniature\"></article><div class=\"js-product-prices\"></div>")
        << 0 << kMietusOk << QStringList{QStringLiteral("1 kg|1 kg|59 PLN|InStock|in")};
    QTest::addRow("bot check") << "<title>Just a Moment...</title>" + mietusPage("59,00 zł") << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("bot words after 8000 characters")
        << mietusPage("59,00 zł", kKgSelect, QByteArray(8000, ' ') + "challenge-platform") << 0 << kMietusOk
        << QStringList{QStringLiteral("1 kg|1 kg|59 PLN|InStock|in")};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("sklepmietus_selected_package.html")) << 0 << kMietusOk
                             << QStringList{QStringLiteral("MT-1234|1 kg|129 PLN|InStock|in")};
}

void TestPolishShopAdapters::sklepMietus()
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const ShopAdapterReading reading = readShopPage(SklepMietusPriceAdapter(), page);
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.diagnostic, diagnostic);
    QCOMPARE(reading.offers, offers);
}

void TestPolishShopAdapters::carpCity_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
    const QByteArray krill1 = product("Boilies Krill 1 kg", offer("\"49,99\""), ",\"sku\":\"K1\"");
    const QByteArray krill5 = product("Boilies Krill 5 kg", offer("199"), ",\"sku\":\"K5\"");
    const QByteArray both = ldScript("[" + krill1 + "," + krill5 + "]");
    const QStringList firstOwner{QStringLiteral("K1|1 kg|49.99 PLN|InStock|in")};
    const QString pln = QStringLiteral("CarpCityPriceAdapter: PLN required");
    const QString noOwner = QStringLiteral("CarpCityPriceAdapter: no owning Product JSON-LD");
    const QString oneOffer = QStringLiteral("CarpCityPriceAdapter: one itemized Offer required");
    const QString noPrice = QStringLiteral("CarpCityPriceAdapter: missing Offer price");
    const auto single = [](const QByteArray &name, const QByteArray &offers, const QByteArray &more = {}) {
        return ldScript(product(name, offers, more));
    };

    QTest::addRow("heading matches no single product") << carpCityPage("Boilies Krill", both) << 1
                                                       << QStringLiteral("CarpCityPriceAdapter: multiple Product owners")
                                                       << QStringList{};
    QTest::addRow("heading names the first") << carpCityPage("Boilies Krill 1 kg", both) << 0 << kCarpCityOk << firstOwner;
    QTest::addRow("heading names the second") << carpCityPage("boilies krill 5 KG", both) << 0 << kCarpCityOk
                                              << QStringList{QStringLiteral("K5|5 kg|199 PLN|InStock|in")};
    QTest::addRow("no heading keeps the first") << carpCityPage(QByteArray(), both) << 0 << kCarpCityOk << firstOwner;
    QTest::addRow("euro sign anywhere") << carpCityPage("Boilies Krill 1 kg", both + "<script>var c='€';</script>") << 9
                                        << pln << QStringList{};
    QTest::addRow("euro offer") << carpCityPage("Dip", single("Dip 150ml", offer("9", ",\"priceCurrency\":\"eur\""))) << 9
                                << pln << QStringList{};
    QTest::addRow("category listing") << QByteArray("<h1>Boilies</h1>" + ldScript("{\"@type\": \"ItemList\"}") + both) << 18
                                      << QStringLiteral("CarpCityPriceAdapter: category listing is not a product")
                                      << QStringList{};
    QTest::addRow("product after a tile is cut")
        << carpCityPage("Boilies Krill 1 kg", "<div class=\"js-product-miniature\"></div>" + single("Boilies Krill 1 kg", offer("5")))
        << 18 << noOwner << QStringList{};
    QTest::addRow("broken product block") << carpCityPage("Dip", ldScript("{\"@type\":\"Product\",")) << 8
                                          << QStringLiteral("CarpCityPriceAdapter: malformed Product JSON-LD") << QStringList{};
    QTest::addRow("broken block beside a product")
        << carpCityPage("Dip", ldScript("{\"@type\":\"Product\",") + single("Dip 150ml", offer("9")))
        << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|9 PLN|InStock|in")};
    QTest::addRow("product group not collected")
        << carpCityPage("Dip", ldScript("{\"@type\":\"ProductGroup\",\"name\":\"Dip 150ml\",\"offers\":" + offer("9") + "}"))
        << 18 << noOwner << QStringList{};
    QTest::addRow("product in a graph") << carpCityPage("Dip", ldScript("{\"@graph\":[" + product("Dip 150ml", offer("9")) + "]}"))
                                        << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|9 PLN|InStock|in")};
    QTest::addRow("two offers") << carpCityPage("Dip", single("Dip 150ml", "[" + offer("9") + "," + offer("10") + "]"))
                                << 5 << oneOffer << QStringList{};
    QTest::addRow("aggregate offer") << carpCityPage("Dip", single("Dip 150ml", "{\"@type\":\"AggregateOffer\",\"price\":9}"))
                                     << 5 << oneOffer << QStringList{};
    QTest::addRow("one offer in an array") << carpCityPage("Dip", single("Dip 150ml", "[" + offer("9") + "]")) << 0
                                           << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|9 PLN|InStock|in")};
    QTest::addRow("pack from the heading") << carpCityPage("Pellet Halibut 6 mm 1kg", single("Pellet Halibut 6 mm", offer("30")))
                                           << 0 << kCarpCityOk << QStringList{QStringLiteral("1 kg|1 kg|30 PLN|InStock|in")};
    QTest::addRow("decimal comma pack") << carpCityPage("Boilies", single("Boilies 1,5 kg", offer("30"))) << 0 << kCarpCityOk
                                        << QStringList{QStringLiteral("1.5 kg|1.5 kg|30 PLN|InStock|in")};
    QTest::addRow("size before a slash") << carpCityPage("Boilies", single("Boilies 20 kg/bag", offer("30"))) << 2
                                         << QStringLiteral("CarpCityPriceAdapter: physical package missing") << QStringList{};
    QTest::addRow("number price") << carpCityPage("Dip", single("Dip 150ml", offer("49.99"))) << 0 << kCarpCityOk
                                  << QStringList{QStringLiteral("150 ml|150 ml|49.99 PLN|InStock|in")};
    QTest::addRow("zero price uses the price element")
        << carpCityPage("Dip", single("Dip 150ml", offer("0")) + "<span class=\"current-price-value\" content=\"19,90\">x</span>")
        << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|19.9 PLN|InStock|in")};
    QTest::addRow("price element text") << carpCityPage("Dip", single("Dip 150ml", offer("\"\"")) + "<span class=\"current-price-value\">"
                                                                                                  "19,90&nbsp;zł</span>")
                                        << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|19.9 PLN|InStock|in")};
    QTest::addRow("unreadable content attribute")
        << carpCityPage("Dip", single("Dip 150ml", offer("0")) + "<span class=\"current-price-value\" content=\"n/a\">19,90</span>")
        << 18 << noPrice << QStringList{};
    QTest::addRow("regular price never read")
        << carpCityPage("Dip", single("Dip 150ml", offer("0")) + "<span class=\"regular-price\"><span class=\"current-price-value\">"
                                                                 "29,90</span></span>")
        << 18 << noPrice << QStringList{};
    QTest::addRow("sold-out address") << carpCityPage("Dip", single("Dip 150ml", offer("9", ",\"availability\":\"http://schema.org/SoldOut\"")))
                                      << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|9 PLN|OutOfStock|out")};
    QTest::addRow("sold-out text") << carpCityPage("Dip", single("Dip 150ml", offer("9")) + "<p>Obecnie brak na stanie</p>")
                                   << 0 << kCarpCityOk << QStringList{QStringLiteral("150 ml|150 ml|9 PLN|OutOfStock|out")};
    QTest::addRow("bot check") << carpCityPage("Dip", "<p>cf-browser-verification</p>") << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("carpcity_product.html")) << 0 << kCarpCityOk
                             << QStringList{QStringLiteral("CC-KR-1|1 kg|49.99 PLN|InStock|in")};
}

void TestPolishShopAdapters::carpCity()
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const ShopAdapterReading reading = readShopPage(CarpCityPriceAdapter(), page);
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.diagnostic, diagnostic);
    QCOMPARE(reading.offers, offers);
}

void TestPolishShopAdapters::fixtureFields()
{
    const ShopAdapterReading mietus =
        readShopPage(SklepMietusPriceAdapter(), shopPageFixture(QStringLiteral("sklepmietus_selected_package.html")));
    QCOMPARE(mietus.candidates.size(), 1);
    const SupplierPriceCandidate &m = mietus.candidates.first();
    QCOMPARE(m.productName, QStringLiteral("Kulki proteinowe Krill i Ochotka 20 mm"));
    QCOMPARE(m.sku, QStringLiteral("MT-1234"));
    QCOMPARE(m.productCode, QStringLiteral("MT-1234"));
    QCOMPARE(m.currencyProvenance, CurrencyProvenance::RetailerExpected);
    QCOMPARE(m.confidence, 0.9);
    QCOMPARE(m.source, QStringLiteral("SklepMietusPriceAdapter"));
    QCOMPARE(m.priceOrigin, SupplierPriceOrigin::Stated);
    QCOMPARE(m.offerKind, SupplierOfferKind::DistinctPackage);
    QVERIFY(m.packSizeKnown);
    QCOMPARE(m.packAmount, 1.0);
    QCOMPARE(m.packUnit, QStringLiteral("kg"));

    const ShopAdapterReading city = readShopPage(CarpCityPriceAdapter(), shopPageFixture(QStringLiteral("carpcity_product.html")));
    QCOMPARE(city.candidates.size(), 1);
    QCOMPARE(city.candidates.first().productName, QStringLiteral("Boilies Krill 1 kg"));
    QCOMPARE(city.candidates.first().productCode, QStringLiteral("CC-KR-1"));
    QCOMPARE(city.candidates.first().currencyProvenance, CurrencyProvenance::RetailerExpected);
}

void TestPolishShopAdapters::claims_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    for (int position : {50, 51}) {
        const QString host = supplierShopHost(static_cast<Shop>(position));
        QVERIFY(!host.isEmpty());
        QTest::addRow("%d plain", position) << position << QStringLiteral("https://%1/pl/p/1").arg(host) << true;
        QTest::addRow("%d www and capitals", position) << position << QStringLiteral("HTTP://WWW.%1/x").arg(host.toUpper()) << true;
        QTest::addRow("%d other subdomain", position) << position << QStringLiteral("https://m.%1/x").arg(host) << false;
        QTest::addRow("%d ftp", position) << position << QStringLiteral("ftp://%1/x").arg(host) << false;
        QTest::addRow("%d look-alike", position) << position << QStringLiteral("https://%1.evil.test/x").arg(host) << false;
    }
}

void TestPolishShopAdapters::claims()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    if (position == 50)
        QCOMPARE(SklepMietusPriceAdapter().canHandle(QUrl(url)), claimed);
    else
        QCOMPARE(CarpCityPriceAdapter().canHandle(QUrl(url)), claimed);
}

void TestPolishShopAdapters::throughTheService_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstSource");
    QTest::addRow("Sklep Mietus") << 50 << QStringLiteral("sklepmietus_selected_package.html") << 0
                                  << QStringLiteral("SklepMietusPriceAdapter");
    QTest::addRow("CarpCity") << 51 << QStringLiteral("carpcity_product.html") << 0 << QStringLiteral("CarpCityPriceAdapter");
    // A final refusal reaches the user as it is, without a generic guess.
    QTest::addRow("CarpCity refuses a euro page") << 51 << QStringLiteral("carpbait_variant_radios.html") << 9 << QString();
}

void TestPolishShopAdapters::throughTheService()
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

QTEST_GUILESS_MAIN(TestPolishShopAdapters)
#include "TestPolishShopAdapters.moc"
