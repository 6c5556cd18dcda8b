#include "prices/adapters/ItalianShopAdapters.h"
#include "prices/adapters/ShopHosts.h"
#include "support/ShopAdapterChecks.h"

#include <QtTest>

namespace {

QByteArray combRow(const QByteArray &variant, const QByteArray &reference, const QByteArray &priceCell,
                   const QByteArray &stock = "10 pezzi")
{
    QByteArray row = "<tr><td class=\"ctd_cname\">" + variant + "</td>";
    if (!reference.isNull())
        row += "<td class=\"ctd_reference\">" + reference + "</td>";
    return row + priceCell + "<td class=\"ctd_qty\">" + stock + "</td></tr>";
}

QByteArray price(const QByteArray &text)
{
    return "<td class=\"ctd_price\">" + text + "</td>";
}

QByteArray combPage(const QByteArray &rows, const QByteArray &title = "Boilies Fragola 20 mm", const QByteArray &extra = {})
{
    return "<html><h1>" + title + "</h1><div class=\"current-price\">€ 99,00</div><table>" + rows + "</table>" + extra
           + "</html>";
}

QByteArray zooPage(const QByteArray &title, const QByteArray &entries, const QByteArray &extra = {})
{
    return "<div class=\"product-title\"><h3>" + title + "</h3></div><p>x</p><div class=\"product-price\"><ul>" + entries
           + "</ul></div>" + extra;
}

QByteArray li(const QByteArray &text)
{
    return "<li>" + text + "</li>";
}

QByteArray modelRow(const QByteArray &cells)
{
    return "<tr>" + cells + "</tr>";
}

QByteArray cell(const QByteArray &label, const QByteArray &text)
{
    return "<td data-label=\"" + label + "\">" + text + "</td>";
}

QByteArray modelPage(const QByteArray &rows, const QByteArray &heading = "<h1>Boilies Pronti</h1>",
                     const QByteArray &between = "</h2>")
{
    return heading + "<h2>Lista dei modelli" + between + "<table><tr><th>Codice</th><th>Prezzo</th></tr>" + rows
           + "</table>";
}

const QString kPagliariniOk = QStringLiteral("PagliariniFishingPriceAdapter combinationstab");
const QString kZooOk = QStringLiteral("PreZooPriceAdapter commercial tiers");
const QString kMincioOk = QStringLiteral("LaMincioPriceAdapter Lista dei modelli rows");

void addColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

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
    for (int i = 0; i < reading.candidates.size(); ++i)
        QCOMPARE(reading.candidates.at(i).sourceOrder, i);
}

} // namespace

class TestItalianShopAdapters : public QObject
{
    Q_OBJECT

private slots:
    void pagliarini_data();
    void pagliarini();
    void pagliariniProductName_data();
    void pagliariniProductName();
    void preZoo_data();
    void preZoo();
    void laMincio_data();
    void laMincio();
    void claims_data();
    void claims();
    void throughTheService_data();
    void throughTheService();
};

void TestItalianShopAdapters::pagliarini_data()
{
    addColumns();
    const QString malformed = QStringLiteral("PagliariniFishingPriceAdapter: malformed variant table");
    const QString eur = QStringLiteral("PagliariniFishingPriceAdapter: EUR required");
    QTest::addRow("one row") << combPage(combRow("1 kg", "PF-1", price("€ 12,50"))) << 0 << kPagliariniOk
                             << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("three rows in order")
        << combPage(combRow("1 kg", "PF-1", price("&euro; 12,50")) + combRow("5 kg", "PF-5", price("49,90 €"), "20 pezzi")
                    + combRow("10 kg", "PF-10", price("89,00")))
        << 4 << kPagliariniOk
        << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in"), QStringLiteral("PF-5|5 kg|49.9 EUR|InStock|in"),
                       QStringLiteral("PF-10|10 kg|89 EUR|InStock|in")};
    QTest::addRow("flavour row left out")
        << combPage(combRow("Gusto Fragola", "PF-G", price("9,00")) + combRow("1 kg", "PF-1", price("12,50"))) << 0
        << kPagliariniOk << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("only a flavour row") << combPage(combRow("Gusto Fragola", "PF-G", price("9,00"))) << 8 << malformed
                                        << QStringList{};
    QTest::addRow("price only in data-text")
        << combPage(combRow("1 kg", "PF-1", "<td class=\"ctd_price\" data-text=\"12.50\"><i class=\"icon\"></i></td>")) << 0
        << kPagliariniOk << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("no price") << combPage(combRow("1 kg", "PF-1", price("su richiesta"))) << 8 << malformed << QStringList{};
    QTest::addRow("no stock") << combPage(combRow("1 kg", "PF-1", price("12,50"), "0 pezzi")) << 0 << kPagliariniOk
                              << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|OutOfStock|out")};
    QTest::addRow("ten pieces is stock") << combPage(combRow("1 kg", "PF-1", price("12,50"), "10 pezzi")) << 0 << kPagliariniOk
                                         << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("not available") << combPage(combRow("1 kg", "PF-1", price("12,50"), "Non Disponibile")) << 0
                                   << kPagliariniOk << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|OutOfStock|out")};
    QTest::addRow("no reference cell") << combPage(combRow("1 kg", QByteArray(), price("12,50"))) << 0 << kPagliariniOk
                                       << QStringList{QStringLiteral("1 kg|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("no combinations table") << combPage("<tr><td>1 kg</td><td>€ 12,50</td></tr>") << 2
                                           << QStringLiteral("PagliariniFishingPriceAdapter: variant table required")
                                           << QStringList{};
    QTest::addRow("zloty with euro") << combPage(combRow("1 kg", "PF-1", price("€ 12,50")), "Boilies", "<p>12 zł</p>") << 9
                                     << eur << QStringList{};
    QTest::addRow("quoted pound code") << combPage(combRow("1 kg", "PF-1", price("12,50")), "Boilies", "{\"c\":\"gbp\"}")
                                       << 9 << eur << QStringList{};
    QTest::addRow("no currency mark") << combPage(combRow("1 kg", "PF-1", price("12,50"))) << 0 << kPagliariniOk
                                      << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("related block hides its rows")
        << combPage("</table><div class=\"related-products\"><table>" + combRow("2 kg", "R-2", price("3,00"))
                    + "</table></div><table>" + combRow("1 kg", "PF-1", price("12,50")))
        << 0 << kPagliariniOk << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in")};
    QTest::addRow("bot check") << "<title>just a moment</title>" + combPage(combRow("1 kg", "PF-1", price("12,50"))) << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("pagliarini_combinations.html")) << 4 << kPagliariniOk
                             << QStringList{QStringLiteral("PF-1|1 kg|12.5 EUR|InStock|in"),
                                            QStringLiteral("PF-5|5 kg|49.9 EUR|OutOfStock|out"),
                                            QStringLiteral("PF-10|10 kg|89 EUR|InStock|in")};
}

void TestItalianShopAdapters::pagliarini()
{
    compareReading(PagliariniFishingPriceAdapter());
}

void TestItalianShopAdapters::pagliariniProductName_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("brand");
    QTest::addColumn<QString>("name");
    QTest::addRow("brand appended") << QByteArray("Boilies Fragola 20 mm") << QByteArray("Rivo")
                                    << QStringLiteral("Boilies Fragola 20 mm Rivo");
    QTest::addRow("brand already named") << QByteArray("RIVO Boilies Fragola") << QByteArray("Rivo")
                                         << QStringLiteral("RIVO Boilies Fragola");
    QTest::addRow("no title") << QByteArray() << QByteArray("Rivo") << QStringLiteral("Rivo");
    QTest::addRow("no brand") << QByteArray("Boilies") << QByteArray() << QStringLiteral("Boilies");
}

void TestItalianShopAdapters::pagliariniProductName()
{
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, brand);
    QFETCH(QString, name);
    const QByteArray brandJson = brand.isEmpty() ? QByteArray() : "{\"brand\": {\"@type\":\"Brand\", \"name\": \"" + brand + "\"}}";
    const ShopAdapterReading reading =
        readShopPage(PagliariniFishingPriceAdapter(), combPage(combRow("1 kg", "PF-1", price("12,50")), title, brandJson));
    QCOMPARE(reading.candidates.size(), 1);
    QCOMPARE(reading.candidates.first().productName, name);
}

void TestItalianShopAdapters::preZoo_data()
{
    addColumns();
    const QString malformed = QStringLiteral("PreZooPriceAdapter: malformed tier structure");
    const QString noPackage = QStringLiteral("PreZooPriceAdapter: no deterministic commercial package");
    const QString eur = QStringLiteral("PreZooPriceAdapter: EUR required");
    QTest::addRow("one package") << zooPage("Mais", li("CONF. 1 KG € 4,50")) << 0 << kZooOk
                                 << QStringList{QStringLiteral("1 kg|1 kg|4.5 EUR||in")};
    QTest::addRow("two packages") << zooPage("Mais", li("CONF. 1 KG € 4,50") + li("conf 5 kg 20,00 &euro;")) << 4
                                  << kZooOk
                                  << QStringList{QStringLiteral("1 kg|1 kg|4.5 EUR||in"),
                                                 QStringLiteral("5 kg|5 kg|20 EUR||in")};
    QTest::addRow("sold-out package beside one in stock")
        << zooPage("Mais", li("CONF. 1 KG € 4,50 disponibile") + li("CONF. 5 KG € 20,00 esaurito")) << 4 << kZooOk
        << QStringList{QStringLiteral("1 kg|1 kg|4.5 EUR|InStock|in"),
                       QStringLiteral("5 kg|5 kg|20 EUR|OutOfStock|out")};
    QTest::addRow("KG before the number") << zooPage("Mais", li("KG 25: € 80,00")) << 0 << kZooOk
                                          << QStringList{QStringLiteral("25 kg|25 kg|80 EUR||in")};
    QTest::addRow("decimal package") << zooPage("Mais", li("CONF. 2,5 KG € 9,00")) << 0 << kZooOk
                                     << QStringList{QStringLiteral("2.5 kg|2.5 kg|9 EUR||in")};
    QTest::addRow("size without CONF") << zooPage("Mais", li("25 KG € 80,00")) << 8 << malformed << QStringList{};
    QTest::addRow("package without price") << zooPage("Mais", li("CONF. 1 KG")) << 8 << malformed << QStringList{};
    QTest::addRow("loose price beside a package") << zooPage("Mais", li("al kg € 3,90") + li("CONF. 5 KG € 18,00")) << 0
                                                  << kZooOk << QStringList{QStringLiteral("5 kg|5 kg|18 EUR||in")};
    QTest::addRow("loose price alone") << zooPage("Mais", li("al kg € 3,90")) << 2 << noPackage << QStringList{};
    QTest::addRow("open range alone") << zooPage("Mais", li("a partire da € 3,00")) << 1
                                      << QStringLiteral("PreZooPriceAdapter: unbound range") << QStringList{};
    QTest::addRow("open range and on request") << zooPage("Mais", li("a partire da € 3,00") + li("prezzo da consultare"))
                                               << 2 << noPackage << QStringList{};
    QTest::addRow("up to") << zooPage("Mais", li("CONF. 5 KG fino a € 20,00")) << 1
                           << QStringLiteral("PreZooPriceAdapter: unbound range") << QStringList{};
    QTest::addRow("empty list") << zooPage("Mais", li(" ")) << 2 << noPackage << QStringList{};
    QTest::addRow("flour by the litre") << zooPage("Farine di mais", li("CONF. 1 L € 2,00")) << 8 << malformed << QStringList{};
    QTest::addRow("litre elsewhere") << zooPage("Olio di mais", li("CONF. 1 L € 2,00")) << 0 << kZooOk
                                     << QStringList{QStringLiteral("1 l|1 l|2 EUR||in")};
    QTest::addRow("bucket") << zooPage("Secchio 10 L", li("CONF. 1 KG € 4,50")) << 18
                            << QStringLiteral("PreZooPriceAdapter: container/capacity product ignored") << QStringList{};
    QTest::addRow("two product blocks") << zooPage("Mais", li("CONF. 1 KG € 4,50")) + zooPage("Grano", li("CONF. 1 KG € 4,00"))
                                        << 1 << QStringLiteral("PreZooPriceAdapter: multi-product catalogue is not a product")
                                        << QStringList{};
    QTest::addRow("no block") << QByteArray("<h3>Mais</h3><ul><li>CONF. 1 KG € 4,50</li></ul>") << 18
                              << QStringLiteral("PreZooPriceAdapter: no product block") << QStringList{};
    QTest::addRow("EUR in a script") << zooPage("Mais", li("CONF. 1 KG 4,50 €"), "<script>var c=eur;</script>") << 0
                                     << kZooOk << QStringList{QStringLiteral("1 kg|1 kg|4.5 EUR||in")};
    QTest::addRow("zloty anywhere") << zooPage("Mais", li("CONF. 1 KG € 4,50"), "<p>4 zł</p>") << 9 << eur << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("prezoo_conf_tiers.html")) << 4 << kZooOk
                             << QStringList{QStringLiteral("1 kg|1 kg|4.5 EUR||in"),
                                            QStringLiteral("5 kg|5 kg|20 EUR||in")};
}

void TestItalianShopAdapters::preZoo()
{
    compareReading(PreZooPriceAdapter());
}

void TestItalianShopAdapters::laMincio_data()
{
    addColumns();
    const QString none = QStringLiteral("LaMincioPriceAdapter: no row pack-to-price bindings");
    const QString missing = QStringLiteral("LaMincioPriceAdapter: Lista dei modelli missing");
    QTest::addRow("two packages")
        << modelPage(modelRow(cell("Codice", "LM-1") + cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12,50 €"))
                     + modelRow(cell("Codice", "LM-5") + cell("confezione", "5 kg") + cell("PREZZO", "49,90&nbsp;€")))
        << 4 << kMincioOk
        << QStringList{QStringLiteral("LM-1|1 kg|12.5 EUR||in"), QStringLiteral("LM-5|5 kg|49.9 EUR||in")};
    QTest::addRow("content in millilitres")
        << modelPage(modelRow(cell("Codice", "LM-D") + cell("CONTENUTO (ML)", "500") + cell("PREZZO", "9,90")))
        << 0 << kMincioOk << QStringList{QStringLiteral("LM-D|500 ml|9.9 EUR||in")};
    QTest::addRow("bare number in the package cell")
        << modelPage(modelRow(cell("Codice", "LM-1") + cell("CONFEZIONE", "5") + cell("PREZZO", "9,90"))) << 1 << none
        << QStringList{};
    QTest::addRow("thousands point and decimal comma")
        << modelPage(modelRow(cell("Codice", "LM-1") + cell("CONFEZIONE", "25 kg") + cell("PREZZO", "1.250,00 €"))) << 1
        << none << QStringList{};
    QTest::addRow("no code") << modelPage(modelRow(cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12,50"))) << 0 << kMincioOk
                             << QStringList{QStringLiteral("1-kg|1 kg|12.5 EUR||in")};
    QTest::addRow("flavours") << modelPage(modelRow(cell("GUSTO", "Fragola") + cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12"))
                                           + modelRow(cell("GUSTO", "Ananas") + cell("CONFEZIONE", "1 kg") + cell("PREZZO", "13")))
                              << 4 << kMincioOk
                              << QStringList{QStringLiteral("1-kg|Fragola 1 kg|12 EUR||in"),
                                             QStringLiteral("1-kg|Ananas 1 kg|13 EUR||in")};
    QTest::addRow("model label") << modelPage(modelRow(cell("Modello", "Boilies 20 mm") + cell("QUANTITÀ", "2,5 kg")
                                                       + cell("PREZZO", "20")))
                                 << 0 << kMincioOk << QStringList{QStringLiteral("2.5-kg|Boilies 20 mm 2.5 kg|20 EUR||in")};
    QTest::addRow("sold out and available")
        << modelPage(modelRow(cell("Codice", "A") + cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12") + "<td>Esaurito</td>")
                     + modelRow(cell("Codice", "B") + cell("CONFEZIONE", "5 kg") + cell("PREZZO", "40") + "<td>Acquista</td>"))
        << 4 << kMincioOk << QStringList{QStringLiteral("A|1 kg|12 EUR|OutOfStock|out"), QStringLiteral("B|5 kg|40 EUR|InStock|in")};
    QTest::addRow("words too far from the table")
        << modelPage(modelRow(cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12")), "<h1>B</h1>", "</h2>" + QByteArray(401, ' '))
        << 18 << missing << QStringList{};
    QTest::addRow("words in other case") << QByteArray("<h2>LISTA DEI MODELLI</h2><table><tr>" + cell("CONFEZIONE", "1 kg")
                                                       + cell("PREZZO", "12") + "</tr></table>")
                                         << 0 << kMincioOk << QStringList{QStringLiteral("1-kg|1 kg|12 EUR||in")};
    QTest::addRow("no table") << QByteArray("<h1>Boilies</h1><p>1 kg 12 €</p>") << 18 << missing << QStringList{};
    QTest::addRow("zloty in the footer") << modelPage(modelRow(cell("CONFEZIONE", "1 kg") + cell("PREZZO", "12"))) + "<p>9 zł</p>"
                                         << 9 << QStringLiteral("LaMincioPriceAdapter: EUR required") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("lamincio_modelli.html")) << 4 << kMincioOk
                             << QStringList{QStringLiteral("LM-F1|Fragola 1 kg|12.5 EUR|InStock|in"),
                                            QStringLiteral("LM-A1|Ananas 1 kg|12.5 EUR|OutOfStock|out"),
                                            QStringLiteral("LM-F5|Fragola 5 kg|49.9 EUR|InStock|in")};
}

void TestItalianShopAdapters::laMincio()
{
    compareReading(LaMincioPriceAdapter());
}

void TestItalianShopAdapters::claims_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    for (int position : {52, 53, 56}) {
        const QString host = supplierShopHost(static_cast<Shop>(position));
        QVERIFY(!host.isEmpty());
        QTest::addRow("%d plain", position) << position << QStringLiteral("https://%1/it/p").arg(host) << true;
        QTest::addRow("%d www", position) << position << QStringLiteral("http://www.%1:8080/p").arg(host) << true;
        QTest::addRow("%d other subdomain", position) << position << QStringLiteral("https://shop.%1/p").arg(host) << false;
        QTest::addRow("%d file", position) << position << QStringLiteral("file://%1/p").arg(host) << false;
    }
}

void TestItalianShopAdapters::claims()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    if (position == 52)
        QCOMPARE(PagliariniFishingPriceAdapter().canHandle(QUrl(url)), claimed);
    else if (position == 53)
        QCOMPARE(PreZooPriceAdapter().canHandle(QUrl(url)), claimed);
    else
        QCOMPARE(LaMincioPriceAdapter().canHandle(QUrl(url)), claimed);
}

void TestItalianShopAdapters::throughTheService_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstSource");
    QTest::addRow("Pagliarini Fishing") << 52 << QStringLiteral("pagliarini_combinations.html") << 4
                                        << QStringLiteral("PagliariniFishingPriceAdapter");
    QTest::addRow("Pre-Zoo") << 53 << QStringLiteral("prezoo_conf_tiers.html") << 4 << QStringLiteral("PreZooPriceAdapter");
    QTest::addRow("La Mincio") << 56 << QStringLiteral("lamincio_modelli.html") << 4 << QStringLiteral("LaMincioPriceAdapter");
    QTest::addRow("Pre-Zoo refuses a zloty page") << 53 << QStringLiteral("sklepmietus_selected_package.html") << 9 << QString();
}

void TestItalianShopAdapters::throughTheService()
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

QTEST_GUILESS_MAIN(TestItalianShopAdapters)
#include "TestItalianShopAdapters.moc"
