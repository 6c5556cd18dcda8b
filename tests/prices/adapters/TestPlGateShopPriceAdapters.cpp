/*
 * Feeds HTML pages, read from fixture files or built inline, to shop price adapters picked by
 * their registry position, and compares the returned status, the diagnostic text and the offers
 * found. The helpers in the unnamed namespace build pages in the markup styles the adapters read.
 * Each data slot fills a table of rows, and its partner slot runs once per row, through checkParse
 * for the adapters that yield offers and through evidenceGates for the three that are expected to
 * yield none. A last slot, offerFields, covers candidate fields that the compact offer text leaves
 * out, such as id, availability and source order. The numbers handed to checkParse are registry
 * positions, so they must change together with the registry.
 */
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/adapters/ShopHosts.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QtTest>

namespace {

// Reads a file below prices/adapters/ in the test data directory. A file that cannot be opened
// gives an empty body rather than a failure here, so a wrong path shows up later as an unexpected
// status or diagnostic.
QByteArray fixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches the registry entry by entry and has the matching factory build a new adapter, owned by
// the caller. An unregistered position gives nullptr. checkParse tests for that, while
// evidenceGates and offerFields dereference the result directly, so the positions they use must be
// registered.
std::unique_ptr<SupplierPriceAdapter> adapterAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return entry.factory();
    }
    return nullptr;
}

// Same lookup as adapterAt, but it gives the registered class name, which checkParse puts into the
// expected diagnostics. An unknown position gives a null string; checkParse asks only after
// adapterAt has found the position.
QString classNameAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return QString::fromLatin1(entry.className);
    }
    return QString();
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

/** "label|amount unit|price|currency" of one offer. */
QString summary(const SupplierPriceCandidate &c)
{
    // One arg call with all the strings fills the markers in a single pass, so a percent sign
    // within a label is not taken for a marker. A 1 kg pack at 39.99 gives "1 kg|1 kg|39.99|PLN";
    // an empty currency leaves the last bar at the end of the text.
    return QStringLiteral("%1|%2 %3|%4|%5").arg(c.label, number(c.packAmount), c.packUnit, number(c.price), c.currency);
}

// The title is the same on every page built here, and head goes in right after it. Both parts are
// filled in one pass, so percent signs in either of them survive.
QByteArray html(const QString &head, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><title>Sklep</title>%1</head><body>%2</body></html>")
        .arg(head, body)
        .toUtf8();
}

QString ld(const QString &json)
{
    return QStringLiteral("<script type=\"application/ld+json\">%1</script>").arg(json);
}

/** A JSON-LD product with a description, offers and optional extra members. */
QByteArray challengePage()
{
    // The title stays "Sklep", so the adapter has to recognise this page by something other than
    // the "Just a moment..." title that the evidenceGates rows use.
    return html(QStringLiteral("<script src=\"/cdn-cgi/challenge-platform/h/b/orchestrate\"></script>"),
                QStringLiteral("<p>Checking your browser</p>"));
}

// The column names must match the QFETCH names in checkParse, and the order fixes the order in
// which every row streams its values: body, status, diagnostic, offers. A row that streams a
// different type or order fails at run time, not when compiling.
void addColumns()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

// Runs one row against the adapter at the given position. QVERIFY and QCOMPARE return only from
// this function when they fail, which is enough because the calling slots do nothing else.
void checkParse(int position)
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(position);
    QVERIFY(adapter);
    const QString className = classNameAt(position);
    SupplierPriceCandidates candidates;
    QString written;
    // The returned status is cast to int because the tables hold plain numbers. Changing the
    // numeric values behind the status type therefore breaks these rows even if the adapters
    // behave as before.
    QCOMPARE(int(adapter->parse(body, candidates, written)), status);
    // Rows write %1 where the class name belongs. The check for the marker is needed because
    // QString::arg warns when it has nothing to replace, as with ACCESS_VERIFICATION_REQUIRED,
    // which carries no class name.
    QCOMPARE(written, diagnostic.contains(QLatin1String("%1")) ? diagnostic.arg(className) : diagnostic);
    QStringList read;
    for (const SupplierPriceCandidate &c : std::as_const(candidates)) {
        read.append(summary(c));
        // The source has to begin with the registered class name; the message prints the actual
        // source, since QVERIFY alone would show only the expression.
        QVERIFY2(c.source.startsWith(className), qPrintable(c.source));
        QVERIFY(c.packSizeKnown);
        QVERIFY(c.price > 0.0);
    }
    // Compares whole lists, so the order and number of offers count too. For rows that expect an
    // empty list this also proves that a failing parse added no candidate.
    QCOMPARE(read, offers);
}

// Puts the options in the pack selector and extra in the head. Rows that need a visible sales
// price append the span to the options, so it ends up inside the select element.
QByteArray oxatis(const QString &options, const QString &extra = QString())
{
    return html(extra, QStringLiteral("<select name=\"PDTOPTVALUEID0\">%1</select>").arg(options));
}

// Each product text gets its own JSON-LD script, in list order, so two entries mean two separate
// blocks and not one array. The texts are not checked, which lets a row pass broken JSON on
// purpose.
QByteArray owners(const QStringList &products, const QString &body = QString())
{
    QString head;
    for (const QString &product : products)
        head += ld(product);
    return html(head, body);
}

// offers is inserted as raw JSON, so it can be an object or an array. extra must start with its
// own comma, as in ,"mpn":"CT-P5", because it follows the offers value directly. The name is not
// escaped and must hold no quotes.
QString owner(const QString &name, const QString &offers, const QString &extra = QString())
{
    return QStringLiteral("{\"@type\":\"Product\",\"name\":\"%1\",\"offers\":%2%3}").arg(name, offers, extra);
}

// inside lands in the product box and after lands behind it, which lets a row place a price where
// it does not belong to the product.
QByteArray shoper(const QString &inside, const QString &after = QString())
{
    return html(QString(), QStringLiteral("<div id=\"box_productfull\">%1</div>%2").arg(inside, after));
}

QString rockRow(const QString &name, const QString &prices)
{
    return QStringLiteral("<a class=\"options_prod\"><h3 class=\"options_name\">%1</h3>%2</a>").arg(name, prices);
}

// extraClass is appended to the class name as it is, so it needs a leading blank: "
// options_price_org" gives an element with two classes, while leaving out the blank would give one
// different class.
QString rockPrice(const QString &text, const QString &extraClass = QString())
{
    return QStringLiteral("<div class=\"options_price%2\">%1</div>").arg(text, extraClass);
}

QByteArray rockworldPage(const QString &rows)
{
    return html(QString(), QStringLiteral("<div id=\"produkt_one_main\"><h1>Kulki</h1>%1</div>").arg(rows));
}

// price is raw JSON: 30 gives a number and "\"30\"" gives a text, a difference one Bait Zone row
// depends on. The first arg call fills %1 to %3 together, after which %4 and %5 are the lowest
// markers left for the id and the stock flag.
QString variation(const QString &waga, const QString &smak, const QString &price, int id, bool inStock = true)
{
    return QStringLiteral("{\"attributes\":{\"attribute_pa_waga\":\"%1\",\"attribute_pa_smak\":\"%2\"},\"display_price\":%3,"
                          "\"variation_id\":%4,\"is_in_stock\":%5}")
        .arg(waga, smak, price)
        .arg(id)
        .arg(inStock ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray baitZonePage(const QStringList &variations, const QString &extra = QString())
{
    QString data = QLatin1Char('[') + variations.join(QLatin1Char(',')) + QLatin1Char(']');
    // The array sits in an attribute delimited by double quotes, so its own quotes must become
    // entities or the attribute would end at the first key. This has to happen before the page is
    // assembled, because the quotes of the surrounding markup must stay.
    data.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // The heading holds no size, so the packs expected from these pages can only come from the
    // variations.
    return html(QString(), QStringLiteral("<h1 class=\"product_title\">Kulki</h1><form data-product_variations=\"%1\"></form>%2")
                               .arg(data, extra));
}

// A simple product has no variations form. The size has to come from the title or the body, and
// JSON-LD goes in through head.
QByteArray wooSimple(const QString &title, const QString &body, const QString &head = QString())
{
    return html(head, QStringLiteral("<div class=\"product-type-simple\"><h1 class=\"product_title\">%1</h1>%2</div>")
                          .arg(title, body));
}

// The product has no name, so a pack size cannot come from this block and must be elsewhere on the
// page. price is raw JSON, so both 25 and "\"25,00\"" are possible.
QString plnOffer(const QString &price, const QString &type = QStringLiteral("Offer"))
{
    return ld(QStringLiteral("{\"@type\":\"Product\",\"offers\":{\"@type\":\"%2\",\"price\":%1,\"priceCurrency\":\"PLN\"}}")
                  .arg(price, type));
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name, runs the data slot first and then
// the test once per row. Renaming one of a pair without the other leaves the test without its
// rows, and its QFETCH calls then fail.
class TestPlGateShopPriceAdapters : public QObject
{
    Q_OBJECT

private slots:
    void naturalBaits_data();
    void naturalBaits() { checkParse(38); }
    void carpeConcept_data();
    void carpeConcept() { checkParse(42); }
    void carpTarget_data();
    void carpTarget() { checkParse(43); }
    void carpTravel_data();
    void carpTravel() { checkParse(44); }
    void evidenceGates_data();
    void evidenceGates();
    void rockworld_data();
    void rockworld() { checkParse(46); }
    void baitZone_data();
    void baitZone() { checkParse(47); }
    void massiveBaits_data();
    void massiveBaits() { checkParse(49); }
    void offerFields();
};

void TestPlGateShopPriceAdapters::naturalBaits_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 selected conditionnement");
    const QString span = QStringLiteral("<span class=\"PBSalesPrice\">9,50 &euro;</span>");
    // The offer text ends in a bar because this adapter reports no currency; offerFields checks
    // the matching Missing provenance.
    QTest::addRow("fixture: selected 1 Kg, JSON-LD 12,90") << fixture(QStringLiteral("naturalbaits_oxatis.html")) << 0 << read
                                                           << QStringList{QStringLiteral("1 kg|1 kg|12.9|")};
    // The JSON-LD offer has a price of 5, but no option is marked as selected. Without a selected
    // pack there is nothing to tie the price to, so no offer is expected.
    QTest::addRow("no selected option")
        << oxatis(QStringLiteral("<option>1 Kg</option>"),
                  ld(owner(QStringLiteral("Huile"), QStringLiteral("{\"@type\":\"Offer\",\"price\":5}"))))
        << 2 << QStringLiteral("%1: no selected conditionnement pack") << QStringList{};
    // The aggregate price of 5 must be passed over in favour of the sales price span, whose "9,50"
    // with a decimal comma is read as 9.5.
    QTest::addRow("aggregate offer: sales price span")
        << oxatis(QStringLiteral("<option selected>500 ml</option>") + span,
                  ld(owner(QStringLiteral("Huile"), QStringLiteral("{\"@type\":\"AggregateOffer\",\"price\":5}"))))
        << 0 << read << QStringList{QStringLiteral("500 ml|500 ml|9.5|")};
    // Here the product is nested in a graph instead of standing at the top of its block. Its price
    // of 5 is not used either, and the span supplies 9.5.
    QTest::addRow("product in graph: sales price span")
        << oxatis(QStringLiteral("<option selected>500 ml</option>") + span,
                  ld(QStringLiteral("{\"@graph\":[%1]}").arg(owner(QStringLiteral("Huile"), QStringLiteral("{\"price\":5}")))))
        << 0 << read << QStringList{QStringLiteral("500 ml|500 ml|9.5|")};
    QTest::addRow("no price at all") << oxatis(QStringLiteral("<option selected>500 ml</option>")) << 18
                                     << QStringLiteral("%1: missing itemized price") << QStringList{};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
}

void TestPlGateShopPriceAdapters::carpeConcept_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned Product Offer");
    // A template for one offer: %1 takes the price without quotes, %2 the currency.
    const QString eur = QStringLiteral("{\"@type\":\"Offer\",\"price\":%1,\"priceCurrency\":\"%2\"}");
    const QString boilies = owner(QStringLiteral("Boilies Krill 2.5 kg"), eur.arg(QStringLiteral("14.9"), QStringLiteral("EUR")));
    const QString popups = owner(QStringLiteral("Pop-ups 15mm 100 g"), eur.arg(QStringLiteral("6.5"), QStringLiteral("EUR")));
    QTest::addRow("fixture: duplicate owner, heading narrows") << fixture(QStringLiteral("carpeconcept_owner.html")) << 0
                                                               << read << QStringList{QStringLiteral("2.5 kg|2.5 kg|14.9|EUR")};
    // A heading can choose between several owners only if it names one of them. This one contains
    // both names, so the page stays ambiguous, just like the next row without a heading.
    QTest::addRow("both names in the heading")
        << owners({boilies, popups}, QStringLiteral("<h1>Boilies Krill 2.5 kg + Pop-ups 15mm 100 g</h1>")) << 1
        << QStringLiteral("%1: multiple Product owners") << QStringList{};
    QTest::addRow("two owners, no heading") << owners({boilies, popups}) << 1 << QStringLiteral("%1: multiple Product owners")
                                            << QStringList{};
    QTest::addRow("francs") << owners({owner(QStringLiteral("Mix 1 kg"), eur.arg(QStringLiteral("5"), QStringLiteral("CHF")))})
                            << 9 << QStringLiteral("%1: EUR required") << QStringList{};
    // Two rules in one row: an offer without a currency is taken as EUR, and a price given as text
    // with a decimal comma, "5,50", is read as 5.5.
    QTest::addRow("no currency stated: euros")
        << owners({owner(QStringLiteral("Mix 1 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":\"5,50\"}"))}) << 0 << read
        << QStringList{QStringLiteral("1 kg|1 kg|5.5|EUR")};
    // arg replaces both %1 markers with the same offer. Even two identical offers count as two, so
    // they are refused and not merged.
    QTest::addRow("two offers")
        << owners({owner(QStringLiteral("Mix 1 kg"), QStringLiteral("[%1,%1]").arg(eur.arg(QStringLiteral("5"), QStringLiteral("EUR"))))})
        << 5 << QStringLiteral("%1: one itemized Offer required") << QStringList{};
    QTest::addRow("no size") << owners({owner(QStringLiteral("Mix"), eur.arg(QStringLiteral("5"), QStringLiteral("EUR")))}) << 2
                             << QStringLiteral("%1: physical package missing") << QStringList{};
    // A price of 0 is handled like an absent one, which fits the check in checkParse that every
    // price is above zero.
    QTest::addRow("zero price") << owners({owner(QStringLiteral("Mix 1 kg"), eur.arg(QStringLiteral("0"), QStringLiteral("EUR")))})
                                << 18 << QStringLiteral("%1: missing Offer price") << QStringList{};
    // The group's name carries a valid size, so the result depends on the type alone: ProductGroup
    // does not count as Product.
    QTest::addRow("group is never an owner")
        << owners({QStringLiteral("{\"@type\":\"ProductGroup\",\"name\":\"Mix 1 kg\"}")}) << 18
        << QStringLiteral("%1: no owning Product JSON-LD") << QStringList{};
    // The block breaks off after the type. It must be reported as malformed and not skipped, which
    // would give the "no owning Product" diagnostic of the row above.
    QTest::addRow("broken product block") << owners({QStringLiteral("{\"@type\":\"Product\",")}) << 8
                                          << QStringLiteral("%1: malformed Product JSON-LD") << QStringList{};
}

void TestPlGateShopPriceAdapters::carpTarget_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned Shoper Offer");
    // The size is written without a blank, "1kg", while the expected label is "1 kg", so these
    // rows also cover the normalised form.
    const QString heading = QStringLiteral("<h1 class=\"name\">Kulki 1kg</h1>");
    QTest::addRow("fixture: loyalty and delivery left out") << fixture(QStringLiteral("carptarget_shoper.html")) << 0 << read
                                                            << QStringList{QStringLiteral("1 kg|1 kg|39.99|PLN")};
    // The blank groups thousands and the comma marks decimals, so "1 299,00 zł" must become 1299,
    // not 1 or 299.
    QTest::addRow("thousands with a space")
        << shoper(heading + QStringLiteral("<span itemprop=\"price\">1 299,00 zł</span>")) << 0 << read
        << QStringList{QStringLiteral("1 kg|1 kg|1299|PLN")};
    QTest::addRow("euro currency")
        << shoper(heading + QStringLiteral("<span itemprop=\"price\">9,99</span><meta itemprop=\"priceCurrency\" content=\"EUR\">"))
        << 9 << QStringLiteral("%1: PLN required") << QStringList{};
    QTest::addRow("main price element") << shoper(heading + QStringLiteral("<em class=\"main-price\">24,50 zł</em>")) << 0
                                        << read << QStringList{QStringLiteral("1 kg|1 kg|24.5|PLN")};
    // The same kind of price element that is accepted inside the product box is ignored in the
    // delivery box behind it. Otherwise the shipping cost of 14,99 would be taken for the price of
    // the product.
    QTest::addRow("price only in the delivery box")
        << shoper(heading, QStringLiteral("<div id=\"box_productdeliveries\"><span itemprop=\"price\">14,99</span></div>")) << 18
        << QStringLiteral("%1: missing Offer price") << QStringList{};
    QTest::addRow("no size in heading") << shoper(QStringLiteral("<h1>Kulki</h1><span itemprop=\"price\">9,99</span>")) << 2
                                        << QStringLiteral("%1: physical package missing") << QStringList{};
    // Heading and price are both on the page, but outside any product box, so neither is used. The
    // diagnostic differs from that of a box without a price.
    QTest::addRow("no product box") << html(QString(), QStringLiteral("<h1>Kulki 1kg</h1><p>9,99 zł</p>")) << 18
                                    << QStringLiteral("%1: no owning product Offer") << QStringList{};
}

void TestPlGateShopPriceAdapters::carpTravel_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned Product Offer");
    const QString netGross = QStringLiteral("<table><tr><td>Cena netto</td><td>Cena brutto</td></tr></table>");
    const QString pellets = owner(QStringLiteral("Pellet 5 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":100}"),
                                  QStringLiteral(",\"mpn\":\"CT-P5\""));
    QTest::addRow("fixture: net and gross without JSON-LD") << fixture(QStringLiteral("carptravel_net_gross.html")) << 1
                                                            << QStringLiteral("%1: ambiguous net/gross price list")
                                                            << QStringList{};
    // The table shows both net and gross prices, but the JSON-LD product settles which price
    // counts: 100. Its offer names no currency and is reported as PLN.
    QTest::addRow("net and gross with a product")
        << html(QStringLiteral("<script type=\"application/ld+json\">{\"@type\":\"Product\",\"name\":\"Pellet 5 kg\","
                               "\"offers\":{\"@type\":\"Offer\",\"price\":100}}</script>"),
                netGross)
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|100|PLN")};
    // The same page as in the row above except for one blank after the colon of the product type,
    // and the expected result changes to the ambiguous price list. The replace call touches only
    // the product type, since the offer has another value.
    QTest::addRow("net and gross, product type with a blank")
        << html(ld(owner(QStringLiteral("Pellet 5 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":100}")).replace(
                    QStringLiteral("\"@type\":\"Product\""), QStringLiteral("\"@type\": \"Product\""))),
                netGross)
        << 1 << QStringLiteral("%1: ambiguous net/gross price list") << QStringList{};
    QTest::addRow("gross in running text") << owners({pellets}, QStringLiteral("<p>Cena netto, cena brutto podana</p>")) << 0
                                           << read << QStringList{QStringLiteral("5 kg|5 kg|100|PLN")};
    QTest::addRow("euro offer")
        << owners({owner(QStringLiteral("Pellet 5 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":5,\"priceCurrency\":\"EUR\"}"))})
        << 9 << QStringLiteral("%1: PLN required") << QStringList{};
    // The first heading names Kulki, the one with the id nazwa_produktu names Pellet. The pellet
    // offer is expected, so the heading with the id decides and not the first on the page.
    QTest::addRow("named heading narrows")
        << owners({pellets, owner(QStringLiteral("Kulki 1 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":30}"))},
                  QStringLiteral("<h1>Kulki 1 kg</h1><h1 id=\"nazwa_produktu\">Pellet 5 kg</h1>"))
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|100|PLN")};
}

void TestPlGateShopPriceAdapters::evidenceGates_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    // These texts are written out in full, without %1, because evidenceGates compares them as they
    // are and does not insert a class name.
    const QString cbnPlain = QStringLiteral("CarpBoiliesNaturalPriceAdapter: no public itemized pack-price evidence");
    const QString dbPlain = QStringLiteral("DBaitsPriceAdapter: no public itemized pack-price evidence");
    const QString infinity = QStringLiteral(
        "InfinityCarpPriceAdapter: current direct HTTP evidence was unavailable from this environment; fail closed without "
        "deterministic current product-owned pack-price evidence");
    // The blanks push the challenge title more than 8000 bytes into the body. The rows expect it
    // to go unnoticed there and the plain diagnostic to come back instead, so only the early part
    // of a body counts for this check.
    const QByteArray late = QByteArray(8100, ' ') + "<title>Just a moment...</title>";
    const QByteArray wordpress = "<meta name=\"generator\" content=\"WordPress 6.4\"><p>Kulki</p>";
    for (const int position : {41, 45, 48}) {
        // The position goes into each row name to keep the names distinct across the loop. addRow
        // formats like printf, hence constData for %s.
        const QByteArray name = QByteArray::number(position);
        QTest::addRow("%s challenge title", name.constData())
            << position << QByteArray("<html><head><title>Just a moment...</title></head></html>") << 19
            << QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        QTest::addRow("%s late challenge title", name.constData())
            << position << late << 18 << (position == 41 ? cbnPlain : position == 45 ? dbPlain : infinity);
        QTest::addRow("%s empty body", name.constData())
            << position << QByteArray() << 18 << (position == 41 ? cbnPlain : position == 45 ? dbPlain : infinity);
    }
    QTest::addRow("Carp Boilies Natural maintenance fixture")
        << 41 << fixture(QStringLiteral("carpboiliesnatural_maintenance.html")) << 18
        << QStringLiteral("CarpBoiliesNaturalPriceAdapter: public catalogue is in maintenance");
    // A product page with a price, from the fixture of another shop, still gives the plain
    // diagnostic: this adapter yields no offer even when a price is there.
    QTest::addRow("Carp Boilies Natural priced page")
        << 41 << fixture(QStringLiteral("blakesbaits_simple_product.html")) << 18 << cbnPlain;
    QTest::addRow("DBaits WordPress fixture")
        << 45 << fixture(QStringLiteral("dbaits_wordpress.html")) << 18
        << QStringLiteral("DBaitsPriceAdapter: public shop routes currently expose no itemized pack-price evidence");
    // A WordPress page gets its own diagnostic only while nothing on it hints at a shop. This row
    // adds a WooCommerce form and the next a JSON-LD product, and each leads back to the plain
    // text.
    QTest::addRow("DBaits WordPress with WooCommerce") << 45 << wordpress + "<form class=\"woocommerce\"></form>" << 18
                                                       << dbPlain;
    QTest::addRow("DBaits WordPress with a JSON-LD product")
        << 45 << wordpress + "<script type=\"application/ld+json\">{\"@type\": \"Product\"}</script>" << 18 << dbPlain;
    QTest::addRow("InfinityCarp product page") << 48 << fixture(QStringLiteral("infinitycarp_product.html")) << 18 << infinity;
}

void TestPlGateShopPriceAdapters::evidenceGates()
{
    QFETCH(int, position);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    // Starts with two default candidates so that the emptiness check below proves that parse
    // clears the list. With an empty list it would pass even if parse never touched it.
    SupplierPriceCandidates candidates(2);
    QString written;
    QCOMPARE(int(adapterAt(position)->parse(body, candidates, written)), status);
    QCOMPARE(written, diagnostic);
    // Never a candidate, whatever was in the list before.
    QVERIFY(candidates.isEmpty());
}

void TestPlGateShopPriceAdapters::rockworld_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned option-row current price");
    // Two packs come back with status 4, where a single pack gives 0; the Bait Zone rows follow
    // the same pattern.
    QTest::addRow("fixture: duplicate row dropped, catalogue prices ignored")
        << fixture(QStringLiteral("rockworld_options.html")) << 4 << read
        << QStringList{QStringLiteral("1 kg|1 kg|39.99|PLN"), QStringLiteral("5 kg|5 kg|169|PLN")};
    QTest::addRow("one row") << rockworldPage(rockRow(QStringLiteral("2,5 kg"), rockPrice(QStringLiteral("89,00 zł")))) << 0
                             << read << QStringList{QStringLiteral("2.5 kg|2.5 kg|89|PLN")};
    // The 1 kg row is valid by itself at 39,99 zł, but one row in euros rejects the whole page, so
    // no partial list is returned.
    QTest::addRow("a euro row fails the page")
        << rockworldPage(rockRow(QStringLiteral("1 kg"), rockPrice(QStringLiteral("39,99 zł")))
                     + rockRow(QStringLiteral("5 kg"), rockPrice(QStringLiteral("40 €"))))
        << 9 << QStringLiteral("%1: PLN required") << QStringList{};
    // The extra class marks the catalogue price. It is not a substitute for a missing current
    // price, so the pack is found but stays without a price.
    QTest::addRow("catalogue price only")
        << rockworldPage(rockRow(QStringLiteral("1 kg"), rockPrice(QStringLiteral("45,00 zł"), QStringLiteral(" options_price_org"))))
        << 18 << QStringLiteral("%1: missing option price") << QStringList{};
    // The option row has neither pack nor price, yet the currency diagnostic is expected, so the
    // currency check comes before those for pack and price.
    QTest::addRow("europe in the slice")
        << rockworldPage(rockRow(QStringLiteral("Kulki"), QString()) + QStringLiteral("<p>Wysyłka do Europe</p>")) << 9
        << QStringLiteral("%1: PLN required") << QStringList{};
    QTest::addRow("rows without packages") << rockworldPage(rockRow(QStringLiteral("Kulki"), rockPrice(QStringLiteral("9 zł"))))
                                           << 2 << QStringLiteral("%1: physical package missing") << QStringList{};
    QTest::addRow("no rows") << html(QString(), QStringLiteral("<p>Kulki</p>")) << 18
                             << QStringLiteral("%1: no owning product option row") << QStringList{};
}

void TestPlGateShopPriceAdapters::baitZone_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned waga variations");
    // Pack 1-kg costs 30 in flavour a and 32 in flavour b, and pack 5-kg exists only in flavour a
    // at 120. The next two rows use this set, first without and then with a selected flavour.
    const QStringList flavours{variation(QStringLiteral("1-kg"), QStringLiteral("a"), QStringLiteral("30"), 1),
                               variation(QStringLiteral("1-kg"), QStringLiteral("b"), QStringLiteral("32"), 2),
                               variation(QStringLiteral("5-kg"), QStringLiteral("a"), QStringLiteral("120"), 3)};
    QTest::addRow("fixture: three flavours merged") << fixture(QStringLiteral("baitzone_variations.html")) << 4 << read
                                                    << QStringList{QStringLiteral("1 kg|1 kg|30|PLN"),
                                                                   QStringLiteral("5 kg|5 kg|120|PLN")};
    QTest::addRow("a flavour changes the price") << baitZonePage(flavours) << 1
                                                 << QStringLiteral("%1: flavour selection required") << QStringList{};
    // Selecting b keeps only the variation at 32. The 5 kg pack has no variation in b and drops
    // out, which leaves one offer and status 0.
    QTest::addRow("selected flavour")
        << baitZonePage(flavours, QStringLiteral("<select name=\"attribute_pa_smak\"><option value=\"a\">A</option>"
                                             "<option value=\"b\" selected>B</option></select>"))
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|32|PLN")};
    QTest::addRow("empty variations") << html(QString(), QStringLiteral("<form data-product_variations=\"[]\"></form>")) << 5
                                      << QStringLiteral("%1: variations not itemized") << QStringList{};
    QTest::addRow("variations object")
        << html(QString(), QStringLiteral("<form data-product_variations=\"{&quot;a&quot;:1}\"></form>")) << 8
        << QStringLiteral("%1: malformed product variations") << QStringList{};
    // display_price must be a JSON number. The text "30" disqualifies the variation, and as it is
    // the only one, no pack is left to report.
    QTest::addRow("price as text is no offer")
        << baitZonePage({variation(QStringLiteral("1-kg"), QString(), QStringLiteral("\"30\""), 1)}) << 2
        << QStringLiteral("%1: physical package missing") << QStringList{};
    // The JSON-LD offer names a definite 25, but the visible range from 25,00 to 90,00 zł
    // overrules it. Massive Baits treats the same conflict the other way round and uses the
    // JSON-LD price.
    QTest::addRow("simple product range")
        << wooSimple(QStringLiteral("Kulki 1 kg"), QStringLiteral("<p class=\"price\">25,00 zł – 90,00 zł</p>"),
                     plnOffer(QStringLiteral("25")))
        << 5 << QStringLiteral("%1: price range is not itemized") << QStringList{};
    QTest::addRow("simple product") << wooSimple(QStringLiteral("Kulki 1 kg"), QStringLiteral("<p class=\"price\">25,00 zł</p>"),
                                                 plnOffer(QStringLiteral("\"25,00\"")))
                                    << 0 << QStringLiteral("%1 URL-owned simple Product Offer")
                                    << QStringList{QStringLiteral("1 kg|1 kg|25|PLN")};
    QTest::addRow("simple product aggregate offer")
        << wooSimple(QStringLiteral("Kulki 1 kg"), QString(), plnOffer(QStringLiteral("25"), QStringLiteral("AggregateOffer")))
        << 18 << QStringLiteral("%1: no owning Product Offer") << QStringList{};
    // This row and the next differ in where the euro sign stands. In the product part it rejects
    // the page; inside the related products section it belongs to other goods and must not affect
    // the result.
    QTest::addRow("euro sign before the related cut")
        << wooSimple(QStringLiteral("Kulki 1 kg"), QStringLiteral("<p>5 €</p>"), plnOffer(QStringLiteral("25"))) << 9
        << QStringLiteral("%1: PLN required") << QStringList{};
    QTest::addRow("euro sign after the related cut")
        << wooSimple(QStringLiteral("Kulki 1 kg"), QStringLiteral("<section class=\"related products\"><p>5 €</p></section>"),
                     plnOffer(QStringLiteral("25")))
        << 0 << QStringLiteral("%1 URL-owned simple Product Offer") << QStringList{QStringLiteral("1 kg|1 kg|25|PLN")};
}

void TestPlGateShopPriceAdapters::massiveBaits_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 URL-owned current package");
    QTest::addRow("fixture: sale price in ins, package line")
        << fixture(QStringLiteral("massivebaits_sale.html")) << 0 << read
        << QStringList{QStringLiteral("1 kg|1 kg|39.99|PLN")};
    // Without an ins element the crossed-out price has to be removed from the paragraph first: "99
    // zł" goes and 89,00 is left.
    QTest::addRow("without ins: paragraph minus del")
        << wooSimple(QStringLiteral("Kulki 5 kg"), QStringLiteral("<p class=\"price\"><del>99 zł</del> 89,00 zł</p>")) << 0 << read
        << QStringList{QStringLiteral("5 kg|5 kg|89|PLN")};
    QTest::addRow("range: JSON-LD used")
        << wooSimple(QStringLiteral("Kulki 5 kg"), QStringLiteral("<p class=\"price\">25,00 zł – 90,00 zł</p>"),
                     plnOffer(QStringLiteral("\"49,00\"")))
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|49|PLN")};
    // A range in the price paragraph sends the adapter to JSON-LD, but an aggregate offer gives no
    // single price either, so nothing remains to report.
    QTest::addRow("range with an aggregate offer")
        << wooSimple(QStringLiteral("Kulki 5 kg"), QStringLiteral("<p class=\"price\">25,00 zł – 90,00 zł</p>"),
                     plnOffer(QStringLiteral("25"), QStringLiteral("AggregateOffer")))
        << 18 << QStringLiteral("%1: missing active price") << QStringList{};
    // A list of available packages does not say which one the price of 39,99 zł belongs to, so it
    // does not count as the size of this product. The Waga row in the next case names exactly one
    // and is accepted.
    QTest::addRow("only the available packages list")
        << wooSimple(QStringLiteral("Kulki"), QStringLiteral("<p class=\"price\">39,99 zł</p><p>Dostępne opakowania: 1 kg, 5 kg</p>"))
        << 2 << QStringLiteral("%1: physical package missing") << QStringList{};
    QTest::addRow("waga row")
        << wooSimple(QStringLiteral("Kulki"), QStringLiteral("<p class=\"price\">39,99 zł</p><table><tr><th>Waga</th><td>2,5 kg</td>"
                                                              "</tr></table>"))
        << 0 << read << QStringList{QStringLiteral("2.5 kg|2.5 kg|39.99|PLN")};
    // A product loop container is cut away with everything after it.
    QTest::addRow("loop list cut away")
        << html(QString(), QStringLiteral("<ul class=\"products woocommerce-loop\"><li>Kulki 1 kg 39,99 zł</li></ul>")) << 18
        << QStringLiteral("%1: missing active price") << QStringList{};
    // The price paragraph stands before the loop item, so a price would be readable here. The loop
    // title marks the page as a listing, and the page is refused for that reason.
    QTest::addRow("category page with prices")
        << html(QString(), QStringLiteral("<p class=\"price\">39,99 zł</p><li class=\"woocommerce-loop-product__title\">"
                                          "Kulki 1 kg</li>"))
        << 18 << QStringLiteral("%1: category listing is not a product") << QStringList{};
    QTest::addRow("dollar JSON-LD without a price paragraph")
        << wooSimple(QStringLiteral("Kulki 1 kg"), QString(),
                     ld(QStringLiteral("{\"@type\":\"Product\",\"offers\":{\"price\":9,\"priceCurrency\":\"USD\"}}")))
        << 9 << QStringLiteral("%1: PLN required") << QStringList{};
}

// All calls share one candidate list and one diagnostic, so the checks on the first entry hold
// only if each parse replaces what the previous one left. Statuses are not checked here;
// checkParse covers them for the same fixtures.
void TestPlGateShopPriceAdapters::offerFields()
{
    SupplierPriceCandidates c;
    QString diagnostic;
    adapterAt(38)->parse(fixture(QStringLiteral("naturalbaits_oxatis.html")), c, diagnostic);
    // With this adapter the id equals the pack label, unlike the following ones, whose ids come
    // from the page or stay empty.
    QCOMPARE(c.at(0).id, QStringLiteral("1 kg"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Huile de saumon"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::Missing);
    QCOMPARE(c.at(0).availability, QStringLiteral("InStock"));

    adapterAt(42)->parse(fixture(QStringLiteral("carpeconcept_owner.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("CC-KR-25"));
    // The currency reads EUR, but the provenance records that it was assumed for the shop and not
    // found on the page.
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::RetailerExpected);
    QCOMPARE(c.at(0).availability, QStringLiteral("InStock"));

    adapterAt(43)->parse(fixture(QStringLiteral("carptarget_shoper.html")), c, diagnostic);
    QVERIFY(c.at(0).id.isEmpty());
    QVERIFY(c.at(0).sku.isEmpty());
    QCOMPARE(c.at(0).productName, QStringLiteral("Kulki proteinowe Scopex 1kg"));
    QCOMPARE(c.at(0).availability, QStringLiteral("InStock"));

    // CarpTravel takes the owner's mpn when it has no sku.
    adapterAt(44)->parse(owners({owner(QStringLiteral("Pellet 5 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":100}"),
                                       QStringLiteral(",\"mpn\":\"CT-P5\""))}),
                         c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("CT-P5"));
    QCOMPARE(c.at(0).sku, QStringLiteral("CT-P5"));

    adapterAt(46)->parse(fixture(QStringLiteral("rockworld_options.html")), c, diagnostic);
    QCOMPARE(c.at(0).sourceOrder, 0);
    // The second offer keeps the number of its row on the page: the dropped duplicate still
    // counts, so the value is 2 and not 1.
    QCOMPARE(c.at(1).sourceOrder, 2);
    QVERIFY(c.at(0).available);
    QVERIFY(!c.at(1).available);
    QCOMPARE(c.at(1).availability, QStringLiteral("OutOfStock"));

    // Bait Zone: one flavour of a package out of stock, another in stock: the merged offer is buyable.
    adapterAt(47)->parse(fixture(QStringLiteral("baitzone_variations.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("4701"));
    QCOMPARE(c.at(1).sourceOrder, 1);
    QVERIFY(c.at(0).available);
    // Both flavours cost 30, so they can merge; different prices would ask for a flavour selection
    // instead. The unavailable one comes first, which shows that the first variation alone does
    // not decide the stock state.
    adapterAt(47)->parse(baitZonePage({variation(QStringLiteral("1-kg"), QStringLiteral("a"), QStringLiteral("30"), 1, false),
                                   variation(QStringLiteral("1-kg"), QStringLiteral("b"), QStringLiteral("30"), 2, true)}),
                         c, diagnostic);
    QCOMPARE(c.size(), 1);
    QVERIFY(c.at(0).available);

    adapterAt(49)->parse(fixture(QStringLiteral("massivebaits_sale.html")), c, diagnostic);
    QCOMPARE(c.at(0).productName, QStringLiteral("Kulki Tutti Frutti"));
    QVERIFY(c.at(0).available);
    // Being out of stock does not suppress the offer: the candidate is still returned and only its
    // available flag turns false.
    adapterAt(49)->parse(wooSimple(QStringLiteral("Kulki 1 kg"), QStringLiteral("<p class=\"price\">9 zł</p><p class=\"stock "
                                                                                "out-of-stock\">Brak</p>")),
                         c, diagnostic);
    QVERIFY(!c.at(0).available);
}

// Runs the slots with a QCoreApplication and no GUI. The moc file has to be included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPlGateShopPriceAdapters)
#include "TestPlGateShopPriceAdapters.moc"
