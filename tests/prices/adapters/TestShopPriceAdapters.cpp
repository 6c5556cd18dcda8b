/*
 * Runs the supplier price adapters against stored HTML pages and pins down which addresses they
 * claim, what they read and which status they report. An adapter's position in the registry ties
 * everything together: it selects the factory and the class name and, cast to Shop, the host. Some
 * tests call parse() directly on a page, while throughTheService() sends the page through
 * SupplierPriceService over a loopback HTTP server, where a generic reader can step in after an
 * adapter. The functions ending in _data fill the tables for the tests of the same name, and the
 * last test feeds damaged copies of the pages to the whole set of adapters.
 */
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/SupplierPriceService.h"
#include "prices/adapters/ShopHosts.h"
#include "support/FixturePaths.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives an empty array when the page can't be opened, which looks the same as an empty file.
// forwarding() therefore checks for content before it parses, so a mistyped page name fails there
// and isn't taken for an adapter result.
QByteArray fixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name because damagedPagesNeverCrash() draws its random numbers page after page: with a
// fixed order the same page gets the same damage on each run. A new page shifts the damage for the
// names after it.
QStringList fixtureNames()
{
    return QDir(TestPaths::testDataFile(QStringLiteral("prices/adapters"))).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Looks up the registry by its position field, not by list index, so gaps in the numbering do no
// harm. An unknown position gives an empty text, never a null pointer.
const char *classNameAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return entry.className;
    }
    return "";
}

// Builds a fresh adapter on each call and hands ownership to the caller, so no state passes from
// one test to another. An unknown position gives nullptr, which the callers with a position from a
// table check first.
std::unique_ptr<SupplierPriceAdapter> adapterAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return entry.factory();
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and pairs claims_data() with claims() by name, so both
// have to be renamed together. The class has no fields: each test creates the adapters and lists
// it needs.
class TestShopPriceAdapters : public QObject
{
    Q_OBJECT

private slots:
    void registryOrder();
    void claims_data();
    void claims();
    void forwarding_data();
    void forwarding();
    void platformFields();
    void weightVariations();
    void replacesEarlierCandidates();
    void throughTheService_data();
    void throughTheService();
    void damagedPagesNeverCrash();
};

// Guards the registry rules the other tests build on: rising positions, working factories, and one
// distinct host per entry. Position and Shop value must agree, since the host is found by casting
// one to the other.
void TestShopPriceAdapters::registryOrder()
{
    // Starting at 0 makes 1 the lowest position allowed. Positions 1, 2, 4 would pass, while 2, 2
    // or 3, 2 would fail, so gaps are accepted but duplicates and a wrong order are not.
    int previous = 0;
    QSet<QString> hosts;
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        QVERIFY2(entry.position > previous, entry.className);
        previous = entry.position;
        const std::unique_ptr<SupplierPriceAdapter> adapter = entry.factory();
        QVERIFY(adapter);
        QVERIFY(!adapter->displayName().isEmpty());
        QVERIFY(!adapter->policyTags().isEmpty());
        const QString host = supplierShopHost(static_cast<Shop>(entry.position));
        QVERIFY2(!host.isEmpty(), entry.className);
        QVERIFY2(!hosts.contains(host), qPrintable(host));
        hosts.insert(host);
    }
    // createAdapters() must yield one adapter per registry entry; an entry left out there would be
    // missing from damagedPagesNeverCrash() too.
    QCOMPARE(createAdapters().size(), std::size_t(supplierPriceAdapterRegistry().size()));
}

// Builds eight addresses for each registry entry, so a newly registered shop is covered without a
// change here. Exceptions for single shops are written as conditions on the position.
void TestShopPriceAdapters::claims_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        const QString host = supplierShopHost(static_cast<Shop>(entry.position));
        const int p = entry.position;
        QTest::addRow("%s plain", entry.className) << p << QStringLiteral("https://%1/p/1").arg(host) << true;
        // Successful Baits' host is itself a sub-domain: only that exact host is the shop.
        QTest::addRow("%s capitals and www", entry.className)
            << p << QStringLiteral("HTTP://WWW.%1/p/1?x=1").arg(host.toUpper()) << (p != 3);
        QTest::addRow("%s capitals", entry.className) << p << QStringLiteral("HTTPS://%1/p").arg(host.toUpper()) << true;
        // The port plays no part in the claim, and plain http is accepted like https.
        QTest::addRow("%s with port", entry.className) << p << QStringLiteral("http://%1:8080/").arg(host) << true;
        // Boiliemaschine serves its shop under "shop." as well.
        QTest::addRow("%s other subdomain", entry.className) << p << QStringLiteral("https://shop.%1/p").arg(host)
                                                             << (p == 14);
        // Refused for position 14 too, which shows that its exception covers the "shop." prefix
        // and not sub-domains in general.
        QTest::addRow("%s store subdomain", entry.className) << p << QStringLiteral("https://store.%1/p").arg(host)
                                                             << false;
        // The right host alone isn't enough: with a scheme other than http or https the address is
        // not claimed.
        QTest::addRow("%s ftp", entry.className) << p << QStringLiteral("ftp://%1/p").arg(host) << false;
        QTest::addRow("%s other host", entry.className) << p << QStringLiteral("https://%1.example/p").arg(host) << false;
    }
}

void TestShopPriceAdapters::claims()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(position);
    QVERIFY(adapter);
    QCOMPARE(adapter->canHandle(QUrl(url)), claimed);
    // The service picks the same adapter for the address.
    SupplierPriceService service;
    // The chosen adapter is held through a plain pointer, so the service has to stay alive until
    // the comparison below is done.
    const SupplierPriceAdapter *chosen = SupplierPriceService::adapterForUrl(service.adapters(), QUrl(url));
    // The service has its own adapter objects, so the two are matched by display name and not by
    // pointer. For a refused address the whole expression must be false: either no adapter was
    // chosen or a different one was.
    QCOMPARE(chosen != nullptr && chosen->displayName() == adapter->displayName(), claimed);
}

// Each row gives a position, a page, the status as a number, the diagnostic text and the number of
// candidates. "%1" in a diagnostic stands for the adapter's class name. In this table one
// candidate goes with status 0, two or three with 4, and none with some other code.
void TestShopPriceAdapters::forwarding_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<int>("count");
    const QString simple = QStringLiteral("woocommerce_simple_product.html");
    const QString noData = QStringLiteral("%1: no data-product_variations");
    const QString variations = QStringLiteral("%1 data-product_variations");
    // The same page gives 17 for some shops and 7 for others, though the diagnostic is alike. The
    // difference matters in throughTheService_data(): after 17 the check ends there, while after 7
    // the generic reader still gets its turn.
    QTest::addRow("FeedStimulants simple product") << 2 << simple << 17 << noData << 0;
    QTest::addRow("Carptime simple product") << 7 << simple << 7 << noData << 0;
    QTest::addRow("AA Baits simple product") << 17 << simple << 17 << noData << 0;
    QTest::addRow("DNA Baits simple product") << 23 << simple << 17 << noData << 0;
    QTest::addRow("Rollin Baits simple product") << 28 << simple << 7 << noData << 0;
    QTest::addRow("John Baker simple product") << 27 << simple << 7 << noData << 0;
    // Status 4 is MultipleVariants; weightVariations() checks the same adapter and page against
    // the enum name.
    QTest::addRow("Carptime weights") << 7 << QStringLiteral("woocommerce_weight_variations.html") << 4 << variations << 2;
    QTest::addRow("AA Baits pounds") << 17 << QStringLiteral("woocommerce_pound_variations.html") << 4 << variations << 2;
    // A price that can't be tied to a single pack yields no candidate at all, rather than one with
    // a guessed size.
    QTest::addRow("CarpForce from-price") << 8 << QStringLiteral("woocommerce_from_price.html") << 5
                                          << QStringLiteral("%1: pack options / from-price without itemized variation prices")
                                          << 0;
    // The page for this row is used again for position 4 below. Both adapters report 19, but the
    // second one writes a fixed text without its class name.
    QTest::addRow("DNA Baits bot check") << 23 << QStringLiteral("woocommerce_challenge.html") << 19
                                         << QStringLiteral("%1: access verification page") << 0;
    // Challenge words alone must not make a product page count as a bot check: this page still
    // gives its two variations.
    QTest::addRow("late challenge words") << 13 << QStringLiteral("woocommerce_late_challenge_marker.html") << 4
                                          << variations << 2;
    QTest::addRow("John Baker add-on") << 27 << QStringLiteral("woocommerce_hookbait_addon.html") << 4
                                       << QStringLiteral("%1: optional hookbait add-on excluded") << 2;
    // Same page as the row above, yet three candidates instead of two. Leaving out the add-on is a
    // rule of position 27 alone and must not move into code shared with this shop.
    QTest::addRow("Carptime add-on page") << 7 << QStringLiteral("woocommerce_hookbait_addon.html") << 4 << variations
                                          << 3;
    QTest::addRow("Successful Baits packages") << 3 << QStringLiteral("jtl_variation_packages.html") << 4
                                               << QStringLiteral("JTL variation packages") << 2;
    QTest::addRow("King Baits unit price and tiers") << 4 << QStringLiteral("jtl_unit_price_bulk.html") << 4
                                                     << QStringLiteral("JTL microdata unit price (+ bulk tiers if present)")
                                                     << 3;
    QTest::addRow("Selfmade-Baits simple product") << 5 << simple << 7
                                                   << QStringLiteral("No JTL UnitPriceSpecification pack↔price binding") << 0;
    QTest::addRow("JTL bot check") << 4 << QStringLiteral("woocommerce_challenge.html") << 19
                                   << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << 0;
    QTest::addRow("Boiliescout default title") << 10 << QStringLiteral("shopify_default_title.html") << 0
                                               << QStringLiteral("%1 Shopify ProductJson variants") << 1;
    QTest::addRow("Quality Baits variants") << 18 << QStringLiteral("shopify_variants.html") << 4
                                            << QStringLiteral("%1 Shopify ProductJson variants") << 2;
    QTest::addRow("FeedStimulants sizes") << 2 << QStringLiteral("feedstimulants_sizes.html") << 4 << variations << 2;
    QTest::addRow("CarpForce kilo labels") << 8 << QStringLiteral("carpforce_kilo_labels.html") << 4 << variations << 2;
    QTest::addRow("MM Baitservice liquids") << 13 << QStringLiteral("mmbaitservice_liquids.html") << 4 << variations << 2;
    // A single variation gives status 0, not 4, even though it was read from the same variations
    // data as the rows with two.
    QTest::addRow("Carp's Kitchen weight") << 15 << QStringLiteral("carpskitchen_gewicht.html") << 0 << variations << 1;
    QTest::addRow("DNA Baits stock") << 23 << QStringLiteral("dnabaits_stock.html") << 4 << variations << 2;
    QTest::addRow("Blakes Baits simple product") << 25 << QStringLiteral("blakesbaits_simple_product.html") << 7 << noData
                                                 << 0;
    QTest::addRow("Rollin Baits mass and volume") << 28 << QStringLiteral("rollinbaits_mass_volume.html") << 4
                                                  << variations << 2;
    QTest::addRow("Selfmade-Baits grams base") << 5 << QStringLiteral("jtl_selfmade_grams.html") << 4
                                               << QStringLiteral("JTL microdata unit price (+ bulk tiers if present)") << 3;
    QTest::addRow("Premier Baits variants") << 24 << QStringLiteral("shopify_pound_variants.html") << 4
                                            << QStringLiteral("%1 Shopify ProductJson variants") << 2;
    // A page from another shop platform has to end in a clear diagnostic and no candidates.
    QTest::addRow("Premier Baits without product JSON") << 24 << simple << 5
                                                        << QStringLiteral("%1: ProductJson not present") << 0;
}

// Calls parse() without the service, so the table shows the adapter's own answer before any
// generic reader could change it.
void TestShopPriceAdapters::forwarding()
{
    QFETCH(int, position);
    QFETCH(QString, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(int, count);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(position);
    QVERIFY(adapter);
    const QString className = QString::fromLatin1(classNameAt(position));
    SupplierPriceCandidates candidates;
    QString written;
    const QByteArray body = fixture(page);
    // Without this check a missing page would be parsed as empty input and fail further down with
    // a misleading status.
    QVERIFY(!body.isEmpty());
    QCOMPARE(int(adapter->parse(body, candidates, written)), status);
    // arg() is called only when there is a placeholder to fill, because QString warns at run time
    // about an argument without one. Example: "%1: no data-product_variations" becomes the class
    // name followed by ": no data-product_variations".
    QCOMPARE(written, diagnostic.contains(QLatin1String("%1")) ? diagnostic.arg(className) : diagnostic);
    QCOMPARE(candidates.size(), count);
    // For the adapters in this table the source is exactly the class name. Some of those in
    // throughTheService_data() add words after it, so they would not pass here.
    for (const SupplierPriceCandidate &c : candidates)
        QCOMPARE(c.source, className);
}

// Checks single fields that forwarding() leaves open. The same list and diagnostic go through each
// parse() call, so every block relies on parse() replacing the earlier content.
void TestShopPriceAdapters::platformFields()
{
    SupplierPriceCandidates candidates;
    QString diagnostic;
    // JTL packages: id from the option value, price from the badge, no currency.
    adapterAt(3)->parse(fixture(QStringLiteral("jtl_variation_packages.html")), candidates, diagnostic);
    QCOMPARE(candidates[0].id, QStringLiteral("45"));
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg"));
    QCOMPARE(candidates[0].price, 12.9);
    QVERIFY(candidates[0].currency.isEmpty());
    QCOMPARE(candidates[0].productName, QStringLiteral("Scopex Squid"));
    QCOMPARE(candidates[0].sku, QStringLiteral("SQ-20"));
    // JTL unit price and bulk tiers; the row "ab 25" is no tier.
    adapterAt(4)->parse(fixture(QStringLiteral("jtl_unit_price_bulk.html")), candidates, diagnostic);
    // The list still held the two packages from position 3 before this call. Three entries prove
    // that they were replaced; appending would give five.
    QCOMPARE(candidates.size(), 3);
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg"));
    QCOMPARE(candidates[0].price, 9.98);
    // The base unit price is rated 0.9 and the bulk tier below 0.85, so code that ranks by
    // confidence would put the base price first.
    QCOMPARE(candidates[0].confidence, 0.9);
    QCOMPARE(candidates[0].currency, QStringLiteral("EUR"));
    QCOMPARE(candidates[1].label, QStringLiteral("5 kg+"));
    // Allows for rounding in double arithmetic. The limit of 1e-9 is wider than the comparison
    // made by QCOMPARE, which is relative and allows only about 4.5e-11 at this size.
    QVERIFY(qAbs(candidates[1].price - 44.95) < 1e-9);
    QCOMPARE(candidates[1].confidence, 0.85);
    QCOMPARE(candidates[2].label, QStringLiteral("10 kg+"));
    QVERIFY(qAbs(candidates[2].price - 79.9) < 1e-9);
    // sourceOrder counts from 0, so the third entry has 2.
    QCOMPARE(candidates[2].sourceOrder, 2);
    QCOMPARE(candidates[2].offerKind, SupplierOfferKind::QuantityTier);
    QCOMPARE(candidates[2].sku, QStringLiteral("KM-1"));
    // The id joins the sku and the pack size. "KM-1" with "1 kg" gives "KM-1-1kg", and the tier
    // label "10 kg+" below gives "KM-1-10kg": the blank and the plus sign are dropped.
    QCOMPARE(candidates[0].id, QStringLiteral("KM-1-1kg"));
    QCOMPARE(candidates[2].id, QStringLiteral("KM-1-10kg"));
    // Shopify: the product title stands in for "Default Title"; prices are cents.
    adapterAt(10)->parse(fixture(QStringLiteral("shopify_default_title.html")), candidates, diagnostic);
    QCOMPARE(candidates[0].id, QStringLiteral("4321"));
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg"));
    QCOMPARE(candidates[0].price, 12.99);
    QCOMPARE(candidates[0].availability, QStringLiteral("InStock"));
    adapterAt(18)->parse(fixture(QStringLiteral("shopify_variants.html")), candidates, diagnostic);
    QCOMPARE(candidates[0].price, 7.99);
    QCOMPARE(candidates[1].price, 13.99);
    // A variant that can't be bought stays in the list with its price and is only marked as
    // unavailable.
    QVERIFY(!candidates[1].available);
    // Kilo words, litres and a 500 g reference quantity.
    adapterAt(8)->parse(fixture(QStringLiteral("carpforce_kilo_labels.html")), candidates, diagnostic);
    QCOMPARE(candidates[1].label, QStringLiteral("5 kg"));
    QCOMPARE(candidates[1].price, 44.5);
    adapterAt(13)->parse(fixture(QStringLiteral("mmbaitservice_liquids.html")), candidates, diagnostic);
    QCOMPARE(candidates[0].label, QStringLiteral("0.5 l"));
    adapterAt(5)->parse(fixture(QStringLiteral("jtl_selfmade_grams.html")), candidates, diagnostic);
    // Grams stay grams here, so the next label is "2500 g+" and not "2.5 kg+". The plus sign marks
    // a price that holds from that quantity upward.
    QCOMPARE(candidates[0].label, QStringLiteral("500 g+"));
    QCOMPARE(candidates[1].label, QStringLiteral("2500 g+"));
    QVERIFY(qAbs(candidates[1].price - 44.95) < 1e-9);
    adapterAt(23)->parse(fixture(QStringLiteral("dnabaits_stock.html")), candidates, diagnostic);
    QCOMPARE(candidates[1].availability, QStringLiteral("OutOfStock"));
    QCOMPARE(candidates[1].currency, QStringLiteral("GBP"));
    // John Baker: only the variations without the add-on, marked as base mix only.
    adapterAt(27)->parse(fixture(QStringLiteral("woocommerce_hookbait_addon.html")), candidates, diagnostic);
    // The note becomes part of the label, so whatever compares labels with a bare "1 kg" has to
    // allow for it.
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg — base mix only"));
    QCOMPARE(candidates[0].price, 11.0);
    QCOMPARE(candidates[1].label, QStringLiteral("5 kg — base mix only"));
    QCOMPARE(candidates[1].currency, QStringLiteral("GBP"));
}

// Checks two shops that share the variation format but state their currency in different ways.
void TestShopPriceAdapters::weightVariations()
{
    const std::unique_ptr<SupplierPriceAdapter> carptime = adapterAt(7);
    SupplierPriceCandidates candidates;
    QString diagnostic;
    QCOMPARE(carptime->parse(fixture(QStringLiteral("woocommerce_weight_variations.html")), candidates, diagnostic),
             SupplierPriceCheckStatus::MultipleVariants);
    QCOMPARE(candidates.size(), 2);
    QCOMPARE(candidates[0].id, QStringLiteral("101"));
    QCOMPARE(candidates[0].label, QStringLiteral("1 kg"));
    QCOMPARE(candidates[0].price, 12.5);
    QCOMPARE(candidates[0].sku, QStringLiteral("FM-1"));
    QCOMPARE(candidates[0].currency, QStringLiteral("EUR"));
    QCOMPARE(candidates[0].currencyProvenance, CurrencyProvenance::ExplicitSource);
    QCOMPARE(candidates[1].id, QStringLiteral("102"));
    // The entries keep the order of the page: 1 kg comes before 500 g, so they are sorted neither
    // by weight nor by price.
    QCOMPARE(candidates[1].label, QStringLiteral("500 g"));
    QCOMPARE(candidates[1].price, 7.9);

    const std::unique_ptr<SupplierPriceAdapter> aa = adapterAt(17);
    QCOMPARE(aa->parse(fixture(QStringLiteral("woocommerce_pound_variations.html")), candidates, diagnostic),
             SupplierPriceCheckStatus::MultipleVariants);
    QCOMPARE(candidates[0].currency, QStringLiteral("GBP"));
    // Here the currency was worked out from a symbol, whereas the first shop names it outright.
    // The provenance keeps that difference visible to code that uses the candidate.
    QCOMPARE(candidates[0].currencyProvenance, CurrencyProvenance::SymbolDerived);
    QCOMPARE(candidates[0].price, 11.99);
    QCOMPARE(candidates[1].price, 49.99);
    QVERIFY(!candidates[1].available);
}

// parse() must overwrite both output arguments even when it finds nothing; otherwise a caller that
// reuses them would show prices from an earlier page.
void TestShopPriceAdapters::replacesEarlierCandidates()
{
    // Three default entries play the part of leftovers. forwarding_data() expects no candidates
    // for this adapter and page, so anything left afterwards is stale.
    SupplierPriceCandidates candidates(3);
    QString diagnostic = QStringLiteral("old");
    const std::unique_ptr<SupplierPriceAdapter> feed = adapterAt(2);
    feed->parse(fixture(QStringLiteral("woocommerce_simple_product.html")), candidates, diagnostic);
    QVERIFY(candidates.isEmpty());
    QVERIFY(!diagnostic.contains(QStringLiteral("old")));
}

// Each row gives the outcome of a whole check: the final status and the source of the first
// candidate. An empty source means that there is no candidate.
void TestShopPriceAdapters::throughTheService_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstSource");
    QTest::addRow("Bait Service tiers") << supplierShopHost(Shop::BaitService)
                                        << QStringLiteral("baitservice_tiers.html") << 4
                                        << QStringLiteral("BaitServicePriceAdapter");
    QTest::addRow("WooCommerce weights") << supplierShopHost(Shop::Carptime)
                                         << QStringLiteral("woocommerce_weight_variations.html") << 4
                                         << QStringLiteral("CarptimePriceAdapter");
    // In forwarding_data() this shop's adapter answers 7 for the same page. Status 0 and the other
    // source show that the generic reader took over.
    QTest::addRow("simple product falls to the generic reader")
        << supplierShopHost(Shop::RollinBaits) << QStringLiteral("woocommerce_simple_product.html") << 0
        << QStringLiteral("JSON-LD Offer");
    QTest::addRow("JTL unit price") << supplierShopHost(Shop::KingBaits) << QStringLiteral("jtl_unit_price_bulk.html")
                                    << 4 << QStringLiteral("KingBaitsPriceAdapter");
    QTest::addRow("Shopify product JSON")
        << supplierShopHost(Shop::Boiliescout) << QStringLiteral("shopify_default_title.html") << 0
        << QStringLiteral("BoiliescoutPriceAdapter");
    QTest::addRow("simple product with its own offer")
        << supplierShopHost(Shop::BlakesBaits) << QStringLiteral("blakesbaits_simple_product.html") << 0
        << QStringLiteral("JSON-LD Offer");
    // The same page as in the generic row above, but this adapter's 17 stands and no offer is
    // returned, although the generic reader could find one in it.
    QTest::addRow("final refusal") << supplierShopHost(Shop::FeedStimulants)
                                   << QStringLiteral("woocommerce_simple_product.html") << 17 << QString();
    // Shortens the rows that are given by position. The page name serves as the row name, so a
    // page should appear only once in this list.
    const auto shop = [](int position, const char *page, int status, const char *source) {
        QTest::addRow("%s", page) << supplierShopHost(static_cast<Shop>(position)) << QString::fromLatin1(page)
                                  << status << QString::fromLatin1(source);
    };
    shop(6, "rolledbaits_gebinde.html", 4, "RolledBaitsPriceAdapter");
    shop(9, "mmbaits_staffelpreise.html", 4, "MmBaitsPriceAdapter");
    shop(11, "progressive_wix_menge.html", 4, "ProgressiveBaitingPriceAdapter");
    shop(12, "prbaits_inhalt_liquid.html", 0, "PrBaitsPriceAdapter");
    shop(14, "boiliemaschine_og.html", 0, "BoiliemaschineAtPriceAdapter");
    shop(16, "carpline24_offer.html", 0, "Carpline24PriceAdapter");
    shop(19, "bacarel_sku_pack.html", 0, "BacarelExpressPriceAdapter");
    shop(20, "specimenbaits_simple.html", 0, "SpecimenBaitsPriceAdapter");
    // An evidence gate: final, no offer.
    shop(21, "ccmoore_weight_variants.html", 18, "");
    shop(22, "targetbaits_spconfig.html", 4, "TargetBaitsPriceAdapter");
    shop(26, "carpcompany_productgroup.html", 4, "CarpCompanyPriceAdapter");
    // Here the source carries more than the class name. The text is compared in full, so a change
    // to its wording in the adapter breaks this row.
    shop(29, "qq_per_package.html", 0, "QAndQBaitproductsPriceAdapter current Offer + Per package");
    shop(30, "boiliedesign_from_price.html", 5, "");
    shop(31, "rotterdam_active_variant.html", 0, "RotterdamVisaasPriceAdapter active variant JSON-LD Offer");
    shop(32, "basboilie_price_per.html", 0, "BasBoilieShopPriceAdapter Price-per net package");
    shop(33, "powerflavours_split_price.html", 0, "PowerFlavoursPriceAdapter advertised 1kg net basis");
    shop(34, "hengelsport_selector.html", 4, "HengelsportFlavoursPriceAdapter detail package");
    shop(35, "dreambaits_product_weight.html", 4, "DreambaitsPriceAdapter itemized product-weight option");
    shop(36, "reniers_kilogramme.html", 0, "ReniersFishingPriceAdapter URL-owned Product Offer");
    shop(37, "roule_product_details.html", 0, "RouleTesBouillettesPriceAdapter");
    shop(39, "ingredientforbaits_variants.html", 4, "IngredientForBaitsPriceAdapter");
    shop(40, "cookcarp_name_pack.html", 0, "CookCarpConceptPriceAdapter");
    shop(38, "naturalbaits_oxatis.html", 0, "NaturalBaitsPriceAdapter");
    // The shops that never price end final, never reaching the generic reader.
    shop(41, "carpboiliesnatural_maintenance.html", 18, "");
    shop(42, "carpeconcept_owner.html", 0, "CarpeConceptPriceAdapter");
    shop(43, "carptarget_shoper.html", 0, "CarpTargetPriceAdapter");
    shop(44, "carptravel_net_gross.html", 1, "");
    shop(45, "dbaits_wordpress.html", 18, "");
    shop(46, "rockworld_options.html", 4, "RockworldPriceAdapter");
    shop(47, "baitzone_variations.html", 4, "BaitZonePriceAdapter");
    shop(48, "infinitycarp_product.html", 18, "");
    shop(49, "massivebaits_sale.html", 0, "MassiveBaitsPriceAdapter");
    // No adapter claims this host, so the generic reader is the only one left to find the offer.
    QTest::addRow("unknown host goes generic") << QStringLiteral("unknown-shop.test")
                                               << QStringLiteral("woocommerce_simple_product.html") << 0
                                               << QStringLiteral("JSON-LD Offer");
}

// Runs a real HTTP request against a local server, so claiming the address, fetching, parsing and
// the fallback are tested together. The shop's host name stays in the address, because the adapter
// is chosen by it.
void TestShopPriceAdapters::throughTheService()
{
    QFETCH(QString, host);
    QFETCH(QString, page);
    QFETCH(int, status);
    QFETCH(QString, firstSource);
    // Declared before the service so that it is destroyed after it and can answer for as long as
    // the service exists.
    LoopbackHttpServer server;
    server.answer("/product", httpResponse(200, fixture(page)));
    SupplierPriceServiceTestHooks hooks;
    hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.allowedPort = server.port();
    // Only the shop's host leads to the loopback address; any other name gets an empty list. The
    // lambda keeps its own copy of the host.
    hooks.resolver = [host](const QString &name) {
        return name == host ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)} : QList<QHostAddress>{};
    };
    SupplierPriceService service(hooks);
    // The spy is connected before the check starts, so it can't miss the result.
    QSignalSpy spy(&service, &SupplierPriceService::checkFinished);
    service.checkPrice(server.url(host, QStringLiteral("/product")), 5);
    // wait() runs the event loop and returns true only for a signal that arrives meanwhile.
    // checkFinished therefore has to come later and not from within checkPrice(), or this fails
    // after five seconds.
    QVERIFY(spy.wait(5000));
    const auto outcome = spy.first().first().value<SupplierPriceCheckOutcome>();
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.host, host);
    // value(0) gives a default candidate when the list is empty, and its empty source matches the
    // rows without an offer. Plain indexing would be out of range there.
    QCOMPARE(outcome.candidates.value(0).source, firstSource);
}

// Cuts and overwrites the stored pages and gives the result to every adapter. Which status comes
// back doesn't matter as long as it is a known one and no candidate has a price of zero or less.
void TestShopPriceAdapters::damagedPagesNeverCrash()
{
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    QRandomGenerator random(115);
    // The adapters are created once and reused for all pages, which also shows up any state that
    // one parse() leaves behind for the next.
    const std::vector<std::unique_ptr<SupplierPriceAdapter>> adapters = createAdapters();
    const QStringList names = fixtureNames();
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QByteArray page = fixture(name);
        for (int round = 0; round < 12; ++round) {
            // bounded() excludes its upper limit, hence the + 1: a page of 10 bytes is cut to
            // between 0 and 10 bytes, so both an empty and a full-length page can occur.
            QByteArray damaged = page.left(random.bounded(int(page.size()) + 1));
            // Overwrites up to eight bytes with values from 0 to 255, including zero bytes and
            // broken UTF-8. The same place can be hit twice. An empty page is skipped because it
            // has no byte to index.
            for (int i = 0; i < 8 && !damaged.isEmpty(); ++i)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            for (const std::unique_ptr<SupplierPriceAdapter> &adapter : adapters) {
                // Fresh for each adapter, so a bad price below can only come from this call.
                SupplierPriceCandidates candidates;
                QString diagnostic;
                const int status = int(adapter->parse(damaged, candidates, diagnostic));
                QVERIFY2(isKnownSupplierPriceCheckStatus(status), qPrintable(name));
                // The comparison is also false for NaN, so a price that isn't a number fails as
                // well.
                for (const SupplierPriceCandidate &c : candidates)
                    QVERIFY2(c.price > 0.0, qPrintable(name + QLatin1Char(' ') + adapter->displayName()));
            }
        }
    }
}

// Provides a QCoreApplication without a GUI, enough for the event loop that throughTheService()
// needs.
QTEST_GUILESS_MAIN(TestShopPriceAdapters)
#include "TestShopPriceAdapters.moc"
