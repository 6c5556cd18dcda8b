/*
 * Pins the adapter registry to a fixed order of 63 class names and checks that a service built
 * from it behaves the same way. The tests go from the table itself, through each shop's display
 * name and host, to whole pages run through the service. Positions count from 1, so a class name
 * is looked up at position minus one. The registry and a service's adapters are walked with one
 * shared index, which holds only while both lists have the same length and order. The host table
 * ties in through its shop values, which are used as registry positions.
 */
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/SupplierPriceService.h"
#include "prices/adapters/ShopHosts.h"
#include "support/ShopAdapterChecks.h"

#include <QSet>
#include <QtTest>

namespace {

// Registry order decides which adapter reads an address; this is the order every service builds.
const char *const kRegistryOrder[] = {
    "BaitServicePriceAdapter", "FeedStimulantsPriceAdapter", "SuccessfulBaitsPriceAdapter", "KingBaitsPriceAdapter",
    "SelfmadeBaitsPriceAdapter", "RolledBaitsPriceAdapter", "CarptimePriceAdapter", "CarpForcePriceAdapter",
    "MmBaitsPriceAdapter", "BoiliescoutPriceAdapter", "ProgressiveBaitingPriceAdapter", "PrBaitsPriceAdapter",
    "MmBaitserviceAtPriceAdapter", "BoiliemaschineAtPriceAdapter", "CarpsKitchenAtPriceAdapter",
    "Carpline24PriceAdapter", "AaBaitsPriceAdapter", "QualityBaitsPriceAdapter", "BacarelExpressPriceAdapter",
    "SpecimenBaitsPriceAdapter", "CcMoorePriceAdapter", "TargetBaitsPriceAdapter", "DnaBaitsPriceAdapter",
    "PremierBaitsPriceAdapter", "BlakesBaitsPriceAdapter", "CarpCompanyPriceAdapter", "JohnBakerBaitsPriceAdapter",
    "RollinBaitsPriceAdapter", "QAndQBaitproductsPriceAdapter", "BoilieDesignIngredientsPriceAdapter",
    "RotterdamVisaasPriceAdapter", "BasBoilieShopPriceAdapter", "PowerFlavoursPriceAdapter",
    "HengelsportFlavoursPriceAdapter", "DreambaitsPriceAdapter", "ReniersFishingPriceAdapter",
    "RouleTesBouillettesPriceAdapter", "NaturalBaitsPriceAdapter", "IngredientForBaitsPriceAdapter",
    "CookCarpConceptPriceAdapter", "CarpBoiliesNaturalPriceAdapter", "CarpeConceptPriceAdapter",
    "CarpTargetPriceAdapter", "CarpTravelPriceAdapter", "DBaitsPriceAdapter", "RockworldPriceAdapter",
    "BaitZonePriceAdapter", "InfinityCarpPriceAdapter", "MassiveBaitsPriceAdapter", "SklepMietusPriceAdapter",
    "CarpCityPriceAdapter", "PagliariniFishingPriceAdapter", "PreZooPriceAdapter", "FreedomBaitsPriceAdapter",
    "CarpLabPriceAdapter", "LaMincioPriceAdapter", "CarpbaitPriceAdapter", "SensationBaitsPriceAdapter",
    "TtmBioPriceAdapter", "SCarpProductPriceAdapter", "CarpmaniaHuPriceAdapter", "CarpHunterHuPriceAdapter",
    "ExtremeFishingHuPriceAdapter",
};
// The highest valid position as well as the row count. Adding an adapter means changing this
// number and the name list together, otherwise the assertion below stops the build.
constexpr int kRegistrySize = 63;
static_assert(std::size(kRegistryOrder) == kRegistrySize);

// Collects the positions into a set, so rows that share a position count once. With 63 rows of
// which two had position 5, the set would hold 62 entries while the registry itself still had 63.
QSet<int> registeredPositions()
{
    QSet<int> positions;
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry())
        positions.insert(entry.position);
    return positions;
}

// Finds a class by its position field, not by its index in the list. A position that is not
// registered gives a null string, so a comparison with a class name fails cleanly instead of
// reading past the end.
QString registryClassAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return QString::fromLatin1(entry.className);
    }
    return QString();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table of rows for the slot with the same name, which then runs once per row.
class TestSupplierPriceAdapterRegistry : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheRegistryOrder();
    void allSixtyThreeRows();
    void displayNames_data();
    void displayNames();
    void hostsClaimedByTheirOwnAdapterFirst_data();
    void hostsClaimedByTheirOwnAdapterFirst();
    void unknownHostReachesNoAdapter();
    void throughTheService_data();
    void throughTheService();
};

// Checks order without asking for completeness: positions must rise but may skip, which is why
// each name is looked up by position and not by a running index. The full count is checked in
// allSixtyThreeRows.
void TestSupplierPriceAdapterRegistry::rowsFollowTheRegistryOrder()
{
    int previous = 0;
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        // Must come before the name lookup. Starting from 0 and strictly rising, a position is at
        // least 1 and no duplicate can pass; with the upper limit, position minus one stays inside
        // the name array. A failed check leaves the test at once.
        QVERIFY2(entry.position > previous && entry.position <= kRegistrySize, entry.className);
        previous = entry.position;
        QCOMPARE(QString::fromLatin1(entry.className), QString::fromLatin1(kRegistryOrder[entry.position - 1]));
        // The factory hands over ownership, so each adapter made here is destroyed at the end of
        // its turn of the loop.
        const std::unique_ptr<SupplierPriceAdapter> adapter = entry.factory();
        QVERIFY2(adapter, entry.className);
        QVERIFY(!adapter->policyTags().isEmpty());
    }
    // A new service makes its own adapters in the same order.
    const SupplierPriceService service;
    const QList<SupplierPriceAdapterRegistryEntry> &entries = supplierPriceAdapterRegistry();
    // The sizes are compared first because the loop below uses one index for both lists.
    QCOMPARE(qsizetype(service.adapters().size()), entries.size());
    // The factory makes a new object on every call, so the two sides can't be compared as
    // pointers; the display name stands in for identity.
    for (qsizetype i = 0; i < entries.size(); ++i)
        QCOMPARE(service.adapters()[std::size_t(i)]->displayName(), entries[i].factory()->displayName());
}

void TestSupplierPriceAdapterRegistry::allSixtyThreeRows()
{
    // The set size and the row count are needed together. Both being 63 means that no two rows
    // share a position, and the third check shows that a service makes one adapter for each row.
    QCOMPARE(registeredPositions().size(), kRegistrySize);
    QCOMPARE(supplierPriceAdapterRegistry().size(), kRegistrySize);
    QCOMPARE(SupplierPriceService().adapters().size(), std::size_t(kRegistrySize));
    QCOMPARE(registryClassAt(63), QStringLiteral("ExtremeFishingHuPriceAdapter"));
}

void TestSupplierPriceAdapterRegistry::displayNames_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    // The names are in registry order starting at position 50, so position 63 reads index 13, the
    // last of the fourteen. The loop limits and this list have to change together.
    const char *const names[] = {"Sklep Mietus", "CarpCity", "Pagliarini Fishing", "Pre-Zoo", "Freedom Baits", "Carp Lab",
                                 "La Mincio", "Carpbait", "Sensation Baits", "TTM-Bio", "S-Carp Product",
                                 "Carpmania Sport", "CarpHunter", "ExtremeFishing"};
    for (int position = 50; position <= 63; ++position)
        QTest::addRow("%d", position) << position << QString::fromUtf8(names[position - 50]);
}

// Searches the registry for the position and reads the name from the service's adapter at the same
// index. That index is position minus one only when the registry has no gaps, so it is searched
// for and not computed.
void TestSupplierPriceAdapterRegistry::displayNames()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    const SupplierPriceService service;
    const QList<SupplierPriceAdapterRegistryEntry> &entries = supplierPriceAdapterRegistry();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].position == position) {
            QCOMPARE(service.adapters()[std::size_t(i)]->displayName(), name);
            // Leaves before the QFAIL after the loop, which is reached only when no row has the
            // position.
            return;
        }
    }
    QFAIL("position not registered");
}

void TestSupplierPriceAdapterRegistry::hostsClaimedByTheirOwnAdapterFirst_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    for (const SupplierShopHost &row : supplierShopHosts()) {
        const QString host = QString::fromLatin1(row.host);
        const int position = static_cast<int>(row.shop);
        QTest::addRow("%d %s", position, row.host) << position << QStringLiteral("https://%1/p/1").arg(host);
        // A host that is itself a sub-domain is claimed without "www." only.
        if (row.shop != Shop::SuccessfulBaits)
            QTest::addRow("%d www.%s", position, row.host) << position << QStringLiteral("http://www.%1/p").arg(host);
    }
}

// Asks the adapters in registry order and stops at the first that accepts the address. An earlier
// adapter that claims too much therefore fails the test for the shop it takes over, even if that
// shop's own adapter would accept the address too.
void TestSupplierPriceAdapterRegistry::hostsClaimedByTheirOwnAdapterFirst()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    // Guards the later lookup by position minus one: a host row with position 0 or one above the
    // registry would otherwise read outside the name array.
    QVERIFY2(registeredPositions().contains(position), "a host row without its adapter");
    const SupplierPriceService service;
    const QList<SupplierPriceAdapterRegistryEntry> &entries = supplierPriceAdapterRegistry();
    // Minus one means that nobody has claimed the address yet, and it is also part of the loop
    // condition that ends the search.
    qsizetype firstClaimant = -1;
    for (qsizetype i = 0; i < entries.size() && firstClaimant < 0; ++i) {
        if (service.adapters()[std::size_t(i)]->canHandle(QUrl(url)))
            firstClaimant = i;
    }
    QVERIFY2(firstClaimant >= 0, "no adapter claims its own shop's address");
    QCOMPARE(QString::fromLatin1(entries[firstClaimant].className), QString::fromLatin1(kRegistryOrder[position - 1]));
    // The service's own choice is that same adapter object.
    QCOMPARE(SupplierPriceService::adapterForUrl(service.adapters(), QUrl(url)),
             service.adapters()[std::size_t(firstClaimant)].get());
}

// Tries an unrelated host, a shop-like name placed in front of another domain, and a "shop."
// sub-domain. Loose matching by prefix or by suffix would let one of the last two through.
void TestSupplierPriceAdapterRegistry::unknownHostReachesNoAdapter()
{
    const SupplierPriceService service;
    for (const char *url : {"https://unknown-shop.test/p", "https://sensationbaits.hu.example/p", "https://shop.carpmania.hu/p"})
        QCOMPARE(SupplierPriceService::adapterForUrl(service.adapters(), QUrl(QString::fromLatin1(url))), nullptr);
}

// Each row names a stored page, the status number expected for it and the first source expected in
// the result. For a registered shop that source is the adapter's class name, taken from the order
// list, so a row also shows which adapter read the page.
void TestSupplierPriceAdapterRegistry::throughTheService_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstSource");
    const struct
    {
        int position;
        const char *page;
        int status;
    } rows[] = {
        {1, "baitservice_tiers.html", 4},
        {2, "feedstimulants_sizes.html", 4},
        {3, "jtl_variation_packages.html", 4},
        {4, "jtl_unit_price_bulk.html", 4},
        {5, "jtl_selfmade_grams.html", 4},
        {7, "woocommerce_weight_variations.html", 4},
        {8, "carpforce_kilo_labels.html", 4},
        {10, "shopify_default_title.html", 0},
        {13, "mmbaitservice_liquids.html", 4},
        {15, "carpskitchen_gewicht.html", 0},
        {17, "woocommerce_pound_variations.html", 4},
        {18, "shopify_variants.html", 4},
        {23, "dnabaits_stock.html", 4},
        {24, "shopify_pound_variants.html", 4},
        {27, "woocommerce_hookbait_addon.html", 4},
        {28, "rollinbaits_mass_volume.html", 4},
        {50, "sklepmietus_selected_package.html", 0},
        {51, "carpcity_product.html", 0},
        {52, "pagliarini_combinations.html", 4},
        {53, "prezoo_conf_tiers.html", 4},
        {54, "freedombaits_formato.html", 4},
        {55, "carplab_product.html", 0},
        {56, "lamincio_modelli.html", 4},
        {57, "carpbait_variant_radios.html", 4},
        {58, "sensationbaits_property_rows.html", 4},
        {59, "ttmbio_title_package.html", 0},
        {60, "scarp_kiszereles.html", 0},
        {61, "carpmania_is_base.html", 0},
        {62, "carphunter_h1_package.html", 0},
        {63, "extremefishing_parameter_table.html", 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%d %s", row.position, row.page)
            << row.position << QString::fromLatin1(row.page) << row.status << QString::fromLatin1(kRegistryOrder[row.position - 1]);
    // On an unknown host the same page goes to the generic extraction, which finds no pack in the
    // product's name; Carpmania's adapter reads it from the current-package link.
    QTest::addRow("unknown host") << 0 << QStringLiteral("carpmania_is_base.html") << 2 << QStringLiteral("JSON-LD Offer");
}

// Sends the stored page through the service under the chosen host. Position 0 must be handled
// before the cast to Shop, since shop values start at the first registry position.
void TestSupplierPriceAdapterRegistry::throughTheService()
{
    QFETCH(int, position);
    QFETCH(QString, page);
    QFETCH(int, status);
    QFETCH(QString, firstSource);
    const QString host =
        position == 0 ? QStringLiteral("unknown-shop.test") : supplierShopHost(static_cast<Shop>(position));
    const ShopServiceResult result = checkShopPageThroughService(host, shopPageFixture(page));
    // Checked first, because the status and source of a check that has not finished say nothing
    // about the page.
    QVERIFY(result.finished);
    QCOMPARE(result.status, status);
    QCOMPARE(result.firstSource, firstSource);
}

QTEST_GUILESS_MAIN(TestSupplierPriceAdapterRegistry)
#include "TestSupplierPriceAdapterRegistry.moc"
