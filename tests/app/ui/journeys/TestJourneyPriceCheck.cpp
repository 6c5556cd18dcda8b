#include "app/ui/MainWindow.h"
#include "core/inventory/InventoryItem.h"
#include "ui/inventory/InventoryTab.h"
#include "platform/Clock.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "prices/adapters/ShopHosts.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "session/AppSession.h"
#include "session/SessionPriceDashboardInventory.h"
#include "support/FixtureFiles.h"
#include "support/LoopbackHttpServer.h"
#include "support/ui/JourneyWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Wall-clock time moved by hand, monotonic time as it runs: the window's timers
// keep working while a check can be made to lie hours after the one before it.
class ShiftedClock : public Clock
{
public:
    ShiftedClock() { m_running.start(); }
    qint64 monotonicMs() const override { return m_running.elapsed(); }
    QDateTime currentUtc() const override { return QDateTime::currentDateTimeUtc().addSecs(m_shiftSeconds); }
    void advanceHours(int hours) { m_shiftSeconds += qint64(hours) * 3600; }

private:
    QElapsedTimer m_running;
    qint64 m_shiftSeconds = 0;
};

QByteArray page(const QByteArray &head, const QByteArray &body = {})
{
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

QByteArray jsonLd(const QByteArray &json)
{
    return page("<script type=\"application/ld+json\">" + json + "</script>");
}

const QByteArray kOnePack =
    R"({"@type":"Product","name":"Fish meal 1 kg","offers":{"@type":"Offer","price":"9.50","priceCurrency":"EUR"}})";
// A shop's product with its own code and three packs that carry none of their own.
const QByteArray kThreePacksOneCode = R"({"@type":"Product","name":"Fish meal","sku":"FM-100","offers":[)"
                                      R"({"@type":"Offer","name":"1 kg","price":"2.90","priceCurrency":"EUR"},)"
                                      R"({"@type":"Offer","name":"2.5 kg","price":"6.50","priceCurrency":"EUR"},)"
                                      R"({"@type":"Offer","name":"5 kg","price":"11.00","priceCurrency":"EUR"}]})";
const QByteArray kThreePacks = R"({"@type":"Product","name":"Fish meal","offers":[)"
                               R"({"@type":"Offer","name":"1 kg","price":8,"priceCurrency":"EUR"},)"
                               R"({"@type":"Offer","name":"2.5 kg","price":18,"priceCurrency":"EUR"},)"
                               R"({"@type":"Offer","name":"5 kg","price":33,"priceCurrency":"EUR"}]})";

/** The one shop host that an adapter reads from its Open Graph price tag. */
QString openGraphShopHost()
{
    return supplierShopHost(Shop::BoiliemaschineAt);
}

const QString kShop = QStringLiteral("shop.test");

/** The first catalog ingredients with a stable id, kept in grams. */
QList<int> gramIngredients(const AppSession &session, int count)
{
    QList<int> found;
    const IngredientCatalog &catalog = session.catalog();
    for (int i = 0; i < catalog.size() && found.size() < count; ++i) {
        if (!catalog.at(i).id.trimmed().isEmpty() && (catalog.at(i).unit.isEmpty() || catalog.at(i).unit == QLatin1String("g")))
            found << i;
    }
    return found;
}

InventoryItem stockOf(const AppSession &session, int index, const QString &supplier)
{
    InventoryItem item;
    item.ingredientIndex = index;
    item.ingredientId = session.catalog().at(index).id;
    item.quantity = 5000.0;
    item.unit = QStringLiteral("g");
    item.costPerUnit = 0.008;
    item.supplier = supplier;
    return item;
}

template<typename T>
T *child(QWidget *root, const char *name)
{
    return root ? root->findChild<T *>(QLatin1String(name)) : nullptr;
}

} // namespace

class TestJourneyPriceCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogReadsThePageAndKeepsTheLastSuccess_data();
    void dialogReadsThePageAndKeepsTheLastSuccess();
    void bulkCheckNamesEachFailureAndKeepsTheLastSuccess();
    void refusedAddressNamesTheRuleItBroke_data();
    void refusedAddressNamesTheRuleItBroke();
    void appliedPriceIsOnDiskWhenTheDialogCloses();
    void aMissingPackSizeIsNoLongerSaidOnceTyped();

private:
    /** Opens the price dialog of inventory row 0 with its button and runs `script` inside it; false when it did not open. */
    bool inPriceDialog(JourneyWindow &journey, const std::function<void(PriceIntelligenceDialog &)> &script);
    bool checkPrice(PriceIntelligenceDialog &dialog, const QString &address);

    std::unique_ptr<LoopbackHttpServer> m_server;
    ShiftedClock m_clock;
};

void TestJourneyPriceCheck::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->port() != 0);
    m_server->answer("/one-pack", httpResponse(200, jsonLd(kOnePack)));
    m_server->answer("/open-graph",
                     httpResponse(200, page("<meta property=\"product:price:amount\" content=\"12,90\">",
                                            "<h1>Hemp seed 2,5 kg</h1>")));
    m_server->answer("/plain-html",
                     httpResponse(200, page(QByteArray(), "<h1>Tiger nuts</h1><select name=\"size\">"
                                                          "<option value=\"1\" data-price=\"6.40\">500 g</option>"
                                                          "</select>")));
    m_server->answer("/three-packs", httpResponse(200, jsonLd(kThreePacks)));
    m_server->answer("/three-packs-one-code", httpResponse(200, jsonLd(kThreePacksOneCode)));
    m_server->answer("/no-price", httpResponse(200, page("<title>Fish meal</title>", "<p>Call us for a price.</p>")));
    // "/gone" has no route: the server answers 404.
    Clock::setInstance(&m_clock);
}

void TestJourneyPriceCheck::cleanup()
{
    Clock::setInstance(nullptr);
    m_server.reset();
}

bool TestJourneyPriceCheck::inPriceDialog(JourneyWindow &journey,
                                         const std::function<void(PriceIntelligenceDialog &)> &script)
{
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = journey.window()->inventoryTab();
    auto *table = child<QTableWidget>(inventory, "inventoryTable");
    if (!table || table->rowCount() == 0)
        return false;
    table->setCurrentCell(0, 0);
    bool opened = false;
    inventory->setPriceDialogRunner([&script, &opened](PriceIntelligenceDialog &dialog) {
        opened = true;
        JourneyWindow::driveYourself(&dialog);
        QTimer::singleShot(0, &dialog, [&] {
            script(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.exec();
    });
    auto *button = JourneyWindow::button(inventory, QStringLiteral("Price Intelligence"));
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    inventory->setPriceDialogRunner({});
    return opened;
}

bool TestJourneyPriceCheck::checkPrice(PriceIntelligenceDialog &dialog, const QString &address)
{
    auto *url = child<QLineEdit>(&dialog, "productUrlEdit");
    auto *check = child<QPushButton>(&dialog, "checkPriceButton");
    if (!url || !check)
        return false;
    url->clear();
    QTest::keyClicks(url, address);
    QTest::mouseClick(check, Qt::LeftButton);
    return JourneyWindow::waitFor([check] { return check->isEnabled(); }, 10000);
}

void TestJourneyPriceCheck::dialogReadsThePageAndKeepsTheLastSuccess_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    // A pack chosen in the form before the check (0: none).
    QTest::addColumn<double>("formPack_kg");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("packAmount");
    QTest::addColumn<QString>("packUnit");
    QTest::addColumn<QString>("failure");
    // Packs the variant selector offers (0: it is not shown).
    QTest::addColumn<int>("offers");

    QTest::addRow("JSON-LD offer") << kShop << "/one-pack" << 0.0 << 9.5 << 1.0 << "kg" << QString() << 0;
    QTest::addRow("Open Graph price tag") << openGraphShopHost() << "/open-graph" << 0.0 << 12.9 << 2.5 << "kg"
                                          << QString() << 0;
    QTest::addRow("plain HTML option price") << kShop << "/plain-html" << 0.0 << 6.4 << 500.0 << "g" << QString()
                                             << 0;
    QTest::addRow("three packs, the form's pack chosen") << kShop << "/three-packs" << 2.5 << 18.0 << 2.5 << "kg"
                                                         << QString() << 3;
    QTest::addRow("three packs under the product's code") << kShop << "/three-packs-one-code" << 0.0 << 2.9 << 1.0
                                                          << "kg" << QString() << 3;
    QTest::addRow("three packs under the product's code, the form's pack chosen")
        << kShop << "/three-packs-one-code" << 5.0 << 11.0 << 5.0 << "kg" << QString() << 3;
    QTest::addRow("page gone") << kShop << "/gone" << 0.0 << 0.0 << 0.0 << QString()
                               << "The shop answered: page not found (404)" << 0;
    QTest::addRow("page without a price") << kShop << "/no-price" << 0.0 << 0.0 << 0.0 << QString()
                                          << "No compatible price found." << 0;
}

void TestJourneyPriceCheck::dialogReadsThePageAndKeepsTheLastSuccess()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(double, formPack_kg);
    QFETCH(double, price);
    QFETCH(double, packAmount);
    QFETCH(QString, packUnit);
    QFETCH(QString, failure);
    QFETCH(int, offers);

    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePriceServer(m_server->port(), {kShop, openGraphShopHost()});
    QVERIFY(journey.start());
    const QList<int> ingredients = gramIngredients(*journey.session(), 1);
    QCOMPARE(ingredients.size(), 1);
    journey.session()->setInventoryItems({stockOf(*journey.session(), ingredients.first(), QStringLiteral("Carp Co"))});

    // The website column says what it is, so a shop address typed there is not taken for a product link.
    journey.openTab(MainWindow::InventoryTab);
    auto *table = child<QTableWidget>(journey.window()->inventoryTab(), "inventoryTable");
    QVERIFY(table);
    const QString websiteTip = table->horizontalHeaderItem(6)->toolTip();
    QVERIFY2(websiteTip.contains(QStringLiteral("Price Intelligence")), qPrintable(websiteTip));

    QString status;
    QString lastChecked;
    double shownPrice = 0.0;
    double shownPack = 0.0;
    QString shownUnit;
    QStringList shownOffers;
    QString rowPackage;
    QString rowUnitPrice;
    QString formUnitPrice;
    bool checked = false;
    const bool opened = inPriceDialog(journey, [&](PriceIntelligenceDialog &dialog) {
        if (!failure.isEmpty()) {
            // A price found two hours before the failing attempt.
            if (!checkPrice(dialog, m_server->url(kShop, QStringLiteral("/one-pack"))))
                return;
            m_clock.advanceHours(2);
        }
        if (formPack_kg > 0.0) {
            child<QDoubleSpinBox>(&dialog, "packageSizeSpin")->setValue(formPack_kg);
            child<QComboBox>(&dialog, "packUnitCombo")->setCurrentText(QStringLiteral("kg"));
        }
        checked = checkPrice(dialog, m_server->url(host, path));
        status = child<QLabel>(&dialog, "statusLabel")->text();
        lastChecked = child<QLabel>(&dialog, "lastCheckedLabel")->text();
        shownPrice = child<QDoubleSpinBox>(&dialog, "packagePriceSpin")->value();
        shownPack = child<QDoubleSpinBox>(&dialog, "packageSizeSpin")->value();
        shownUnit = child<QComboBox>(&dialog, "packUnitCombo")->currentText();
        auto *variants = child<QComboBox>(&dialog, "variantCombo");
        if (!variants->isHidden()) {
            for (int i = 0; i < variants->count(); ++i)
                shownOffers << variants->itemText(i);
        }
        // The link's row in the supplier table beside the form.
        auto *links = child<QTableWidget>(&dialog, "supplierTable");
        if (links && links->rowCount() > 0) {
            rowPackage = links->item(0, 1) ? links->item(0, 1)->text() : QString();
            rowUnitPrice = links->item(0, 3) ? links->item(0, 3)->text() : QString();
        }
        formUnitPrice = child<QLabel>(&dialog, "normalizedLabel")->text();
    });
    QVERIFY(opened);
    QVERIFY2(checked, "the check did not finish");

    const QString id = journey.session()->catalog().at(ingredients.first()).id;
    const SupplierProductLink link = journey.session()->supplierPriceStore().preferredLink(id);
    QCOMPARE(link.productUrl, m_server->url(host, path));
    if (failure.isEmpty()) {
        QVERIFY2(qAbs(shownPrice - price) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(shownPrice).arg(price)));
        QVERIFY2(qAbs(shownPack - packAmount) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(shownPack).arg(packAmount)));
        QCOMPARE(shownUnit, packUnit);
        QVERIFY2(shownOffers.size() == offers, qPrintable(shownOffers.join(QLatin1Char('\n'))));
        // The table's row names the pack the form shows and, where the page names its currency, its price per kg.
        QCOMPARE(rowPackage, QStringLiteral("%1 %2").arg(QString::number(packAmount, 'g', 6), packUnit));
        if (!link.currency.isEmpty())
            QVERIFY2(rowUnitPrice.startsWith(link.currency + QLatin1Char(' ')),
                     qPrintable(rowUnitPrice + QStringLiteral(" / ") + formUnitPrice));
        QCOMPARE(lastChecked, QStringLiteral("Just now"));
        QCOMPARE(link.lastSucceededAt, link.lastCheckedAt);
        return;
    }
    QVERIFY2(status.contains(failure), qPrintable(status));
    // The price on screen is the one of two hours ago, and the label says so.
    QCOMPARE(lastChecked, QStringLiteral("2 hours ago (last attempt failed: Just now)"));
    QVERIFY(link.hasLastCheckStatus);
    QVERIFY(link.lastCheckStatus != SupplierPriceCheckStatus::Ok);
    QVERIFY2(link.lastSucceededAt.secsTo(link.lastCheckedAt) >= 7200,
             qPrintable(link.lastSucceededAt.toString(Qt::ISODate) + QStringLiteral(" / ")
                        + link.lastCheckedAt.toString(Qt::ISODate)));

    // What the next start reads back says the same.
    journey.restart();
    const SupplierProductLink again = journey.session()->supplierPriceStore().preferredLink(id);
    QCOMPARE(again.lastSucceededAt, link.lastSucceededAt);
    // The quiet refresh after the start may have tried the page again, never with success.
    QVERIFY(again.lastCheckedAt >= link.lastCheckedAt);
    QCOMPARE(again.lastCheckStatus, link.lastCheckStatus);
}

void TestJourneyPriceCheck::bulkCheckNamesEachFailureAndKeepsTheLastSuccess()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePriceServer(m_server->port(), {kShop});
    QVERIFY(journey.start());
    AppSession &session = *journey.session();
    const QList<int> ingredients = gramIngredients(session, 2);
    QCOMPARE(ingredients.size(), 2);
    session.setInventoryItems({stockOf(session, ingredients.at(0), QStringLiteral("Carp Co")),
                               stockOf(session, ingredients.at(1), QStringLiteral("Bait Barn"))});
    const QString goodId = session.catalog().at(ingredients.at(0)).id;
    const QString goneId = session.catalog().at(ingredients.at(1)).id;
    journey.openTab(MainWindow::InventoryTab);
    auto *stockTable = child<QTableWidget>(journey.window()->inventoryTab(), "inventoryTable");
    QVERIFY(stockTable && stockTable->rowCount() == 2);
    const QString goodName = stockTable->item(0, 0)->text();
    const QString goneName = stockTable->item(1, 0)->text();
    // Both links last gave a price three days ago, in a file written before a
    // failed attempt was told apart from a success.
    const QDateTime threeDaysAgo = m_clock.currentUtc().addDays(-3);
    sessionSupplierPriceStoreAccess(&session).change([&](SupplierPriceIntelligenceStore &store) {
        for (const auto &[id, path, supplier] : {std::tuple{goodId, QStringLiteral("/one-pack"), QStringLiteral("Carp Co")},
                                                 std::tuple{goneId, QStringLiteral("/gone"), QStringLiteral("Bait Barn")}}) {
            SupplierProductLink link;
            link.ingredientId = id;
            link.supplierName = supplier;
            link.productUrl = m_server->url(kShop, path);
            link.preferredPackAmount = 1.0;
            link.preferredPackUnit = QStringLiteral("kg");
            link.currency = QStringLiteral("EUR");
            link.currencyProvenance = CurrencyProvenance::ExplicitSource;
            link.lastCheckedAt = threeDaysAgo;
            link.lastCheckStatus = SupplierPriceCheckStatus::Ok;
            link.hasLastCheckStatus = true;
            link.lastSuccessfulPrice = 8.0;
            link.lastNormalizedPrice = 0.008;
            link.preferred = true;
            store.upsertPreferredLink(link);
        }
    });

    journey.openTab(MainWindow::InventoryTab);
    auto *area = journey.window()->findChild<QTabWidget *>(QStringLiteral("inventoryAreaTabs"));
    QVERIFY(area);
    PriceIntelligenceDashboardTab *dashboard = journey.window()->priceDashboard();
    area->setCurrentWidget(dashboard);
    QVERIFY(JourneyWindow::waitFor([&] { return !dashboard->controller()->isRunning(); }));
    journey.answer(QStringLiteral("OK"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(child<QPushButton>(dashboard, "updateAllPricesButton"), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !dashboard->controller()->isRunning(); }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QCOMPARE(journey.boxTexts().size(), 2);
    const QString summary = journey.boxTexts().at(1);
    QVERIFY2(summary.startsWith(QStringLiteral("Update All Prices\n")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Checked: 2")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Failed: 1")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("• %1 (Bait Barn): The shop answered: page not found (404)")
                                  .arg(goneName)),
             qPrintable(summary));

    // The dashboard tells the fresh price from the three-day-old one.
    auto *rows = child<QTableWidget>(dashboard, "priceDashboardTable");
    QVERIFY(rows);
    int lastCheckedColumn = -1;
    for (int c = 0; c < rows->columnCount(); ++c) {
        if (rows->horizontalHeaderItem(c)->text() == QLatin1String("Last Checked")
            || rows->horizontalHeaderItem(c)->text() == QLatin1String("Last checked"))
            lastCheckedColumn = c;
    }
    QVERIFY(lastCheckedColumn >= 0);
    QStringList shown;
    for (int r = 0; r < rows->rowCount(); ++r)
        shown << rows->item(r, 0)->text() + QStringLiteral(": ") + rows->item(r, lastCheckedColumn)->text();
    QVERIFY2(shown.contains(goneName + QStringLiteral(": 3 days ago (last attempt failed: Just now)")),
             qPrintable(shown.join(QLatin1Char('\n'))));
    QVERIFY2(shown.contains(goodName + QStringLiteral(": Just now")), qPrintable(shown.join(QLatin1Char('\n'))));

    // The next start reads back the three-day-old success beside the failed attempt.
    journey.restart();
    const SupplierProductLink gone = journey.session()->supplierPriceStore().preferredLink(goneId);
    QCOMPARE(gone.lastSucceededAt, threeDaysAgo);
    QCOMPARE(gone.lastCheckStatus, SupplierPriceCheckStatus::HttpError);
    QVERIFY(gone.lastCheckedAt > threeDaysAgo);
}

void TestJourneyPriceCheck::refusedAddressNamesTheRuleItBroke_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("rule");
    // Each is refused before any connection is tried.
    QTest::addRow("private network") << QStringLiteral("http://192.168.1.20/fish-meal")
                                     << QStringLiteral("this computer or a private network");
    QTest::addRow("this computer") << QStringLiteral("http://localhost/fish-meal")
                                   << QStringLiteral("this computer or a private network");
    QTest::addRow("user name") << QStringLiteral("http://buyer:secret@shop.test/one-pack")
                               << QStringLiteral("user name or password");
    QTest::addRow("scheme") << QStringLiteral("ftp://shop.test/one-pack") << QStringLiteral("http:// or https://");
}

void TestJourneyPriceCheck::refusedAddressNamesTheRuleItBroke()
{
    QFETCH(QString, address);
    QFETCH(QString, rule);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePriceServer(m_server->port(), {kShop});
    QVERIFY(journey.start());
    const QList<int> ingredients = gramIngredients(*journey.session(), 1);
    QCOMPARE(ingredients.size(), 1);
    journey.session()->setInventoryItems({stockOf(*journey.session(), ingredients.first(), QStringLiteral("Carp Co"))});

    QString status;
    QString rowStatus;
    bool checked = false;
    const bool opened = inPriceDialog(journey, [&](PriceIntelligenceDialog &dialog) {
        checked = checkPrice(dialog, address);
        status = child<QLabel>(&dialog, "statusLabel")->text();
        auto *links = child<QTableWidget>(&dialog, "supplierTable");
        if (links && links->rowCount() > 0 && links->item(0, 6))
            rowStatus = links->item(0, 6)->text();
    });
    QVERIFY(opened);
    QVERIFY2(checked, "the check did not finish");
    QVERIFY2(status.startsWith(QStringLiteral("This address cannot be accessed for security reasons.")), qPrintable(status));
    QVERIFY2(status.contains(rule), qPrintable(status));
    // The link's row in the table says the same.
    QVERIFY2(rowStatus.contains(rule), qPrintable(rowStatus));
    QVERIFY(m_server->requests().isEmpty());
}

void TestJourneyPriceCheck::appliedPriceIsOnDiskWhenTheDialogCloses()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePriceServer(m_server->port(), {kShop});
    QVERIFY(journey.start());
    AppSession &session = *journey.session();
    const QList<int> ingredients = gramIngredients(session, 1);
    QCOMPARE(ingredients.size(), 1);
    session.setInventoryItems({stockOf(session, ingredients.first(), QStringLiteral("Carp Co"))});
    session.flushPending();

    // The files as they are the moment the dialog closes on the applied price: no timer has run since.
    bool closed = false;
    QByteArray stockFile;
    QByteArray priceFile;
    const bool opened = inPriceDialog(journey, [&](PriceIntelligenceDialog &dialog) {
        if (!checkPrice(dialog, m_server->url(kShop, QStringLiteral("/one-pack"))))
            return;
        journey.answer(QStringLiteral("Yes"));
        QTest::mouseClick(JourneyWindow::button(&dialog, QStringLiteral("Apply Price")), Qt::LeftButton);
        closed = !dialog.isVisible();
        stockFile = TestSupport::readFile(journey.dataFile(QStringLiteral("inventory_autosave.csv")));
        priceFile = TestSupport::readFile(journey.dataFile(QStringLiteral("supplier_price_intelligence.json")));
    });
    QVERIFY(opened);
    QVERIFY2(closed, "the dialog stayed open after the price was applied");
    // 9.50 for 1 kg: 0.0095 per g, in memory and in both files already.
    QVERIFY2(qAbs(session.inventoryItems().first().costPerUnit - 0.0095) < 1e-12,
             qPrintable(QString::number(session.inventoryItems().first().costPerUnit)));
    QCOMPARE(stockFile, session.inventoryAutosaveContent());
    QCOMPARE(priceFile, session.supplierPriceStoreContent());

    journey.restart();
    QVERIFY(qAbs(journey.session()->inventoryItems().first().costPerUnit - 0.0095) < 1e-12);
}

/*
 * A price typed by hand: the dialog says the pack size is missing, the user types it, and
 * the sentence goes; it stayed under the normalized price worked out from that very size.
 */
void TestJourneyPriceCheck::aMissingPackSizeIsNoLongerSaidOnceTyped()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession &session = *journey.session();
    const QList<int> ingredients = gramIngredients(session, 1);
    QCOMPARE(ingredients.size(), 1);
    session.setInventoryItems({stockOf(session, ingredients.first(), QStringLiteral("Carp Co"))});
    session.flushPending();

    QString missingSaid;
    QString afterSize;
    QString normalized;
    const bool opened = inPriceDialog(journey, [&](PriceIntelligenceDialog &dialog) {
        auto *price = child<QDoubleSpinBox>(&dialog, "packagePriceSpin");
        auto *size = child<QDoubleSpinBox>(&dialog, "packageSizeSpin");
        auto *currency = child<QComboBox>(&dialog, "currencyCombo");
        auto *status = child<QLabel>(&dialog, "statusLabel");
        if (!price || !size || !currency || !status)
            return;
        currency->setCurrentIndex(currency->findText(QStringLiteral("EUR")));
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("10"));
        missingSaid = status->text();
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("1"));
        afterSize = status->text();
        if (const auto *shown = child<QLabel>(&dialog, "normalizedLabel"))
            normalized = shown->text();
    });
    QVERIFY(opened);
    QCOMPARE(missingSaid, QStringLiteral("Package size is required."));
    QVERIFY2(normalized.contains(QLatin1String("10.00/kg")), qPrintable(normalized));
    QVERIFY2(!afterSize.contains(QLatin1String("Package size")), qPrintable(afterSize));
}

QTEST_MAIN(TestJourneyPriceCheck)
#include "TestJourneyPriceCheck.moc"
