#include "core/AppSettings.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "support/LoopbackHttpServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

/** Inventory, catalog and store of the test; changes announce themselves like the session's. */
class FakeInventory : public PriceDashboardInventory
{
public:
    QList<InventoryItem> itemList;
    IngredientCatalog catalogList;
    SupplierPriceIntelligenceStore store;
    QList<int> opened;

    const QList<InventoryItem> &items() const override { return itemList; }
    const IngredientCatalog &catalog() const override { return catalogList; }
    DisplayLanguage displayLanguage() const override { return displayLanguageOf(QStringLiteral("en")); }
    SupplierPriceStoreAccess supplierPriceStore() override
    {
        SupplierPriceStoreAccess access;
        access.store = &store;
        access.change = [this](const SupplierPriceStoreAccess::Change &change) {
            change(store);
            emit supplierPriceStoreChanged();
        };
        return access;
    }
    bool openPriceIntelligence(int catalogIndex) override
    {
        opened << catalogIndex;
        return false;
    }
};

QByteArray page(double price)
{
    return "<html><head><script type=\"application/ld+json\">{\"@type\":\"Product\",\"name\":\"Mix 1 kg\","
           "\"offers\":{\"@type\":\"Offer\",\"price\":"
           + QByteArray::number(price) + ",\"priceCurrency\":\"EUR\"}}</script></head></html>";
}

} // namespace

class TestPriceIntelligenceDashboardTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void doubleClickOpensTheRowsIngredient_data();
    void doubleClickOpensTheRowsIngredient();
    void openWithoutCurrentRowDoesNothing();
    void tableShowsThePreparedOrder();
    void emptyTableExplainsItself_data();
    void emptyTableExplainsItself();
    void languageChangeKeepsFilterAndScope();
    void selectedScopeWithoutSelection();
    void questionNamesTheJobCount();
    void jobsFollowInventoryOrderUnderSorting();
    void summaryOfOneUnchangedPrice();
    void controlsLockedDuringRun();
    void quietStartupRun_data();
    void quietStartupRun();
    void startupRunWithSettingOff();

private:
    void addIngredient(const QString &id, const QString &name, double cost);
    void linkTo(const QString &id, const QByteArray &path);
    void makeTab();
    QTableWidget *table() const { return m_tab->findChild<QTableWidget *>(QStringLiteral("priceDashboardTable")); }
    QComboBox *scope() const { return m_tab->findChild<QComboBox *>(QStringLiteral("priceDashboardScope")); }
    QComboBox *filter() const { return m_tab->findChild<QComboBox *>(QStringLiteral("priceDashboardFilter")); }
    QPushButton *button(const char *name) const { return m_tab->findChild<QPushButton *>(QLatin1String(name)); }
    int rowOf(const QString &name) const;

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<FakeInventory> m_inventory;
    AppSettings m_settings;
    std::unique_ptr<PriceIntelligenceDashboardTab> m_tab;
    QStringList m_messages;
    QStringList m_questions;
    bool m_answer = true;
};

void TestPriceIntelligenceDashboardTab::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->port() != 0);
    m_server->answer("/same", httpResponse(200, page(10.0)));
    m_server->route("/silent", [](QTcpSocket *) {});
    m_inventory = std::make_unique<FakeInventory>();
    m_settings = {};
    m_settings.currency = QStringLiteral("EUR");
    m_settings.precision = 2;
    m_messages.clear();
    m_questions.clear();
    m_answer = true;
    addIngredient(QStringLiteral("fish"), QStringLiteral("Fish meal"), 0.01);
    addIngredient(QStringLiteral("corn"), QStringLiteral("Corn flour"), 0.01);
    addIngredient(QStringLiteral("yeast"), QStringLiteral("Yeast"), 0.01);
}

void TestPriceIntelligenceDashboardTab::cleanup()
{
    m_tab.reset();
    m_inventory.reset();
    m_server.reset();
}

void TestPriceIntelligenceDashboardTab::addIngredient(const QString &id, const QString &name, double cost)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.unit = QStringLiteral("g");
    m_inventory->catalogList.append(ingredient);
    InventoryItem item;
    item.ingredientIndex = int(m_inventory->catalogList.size()) - 1;
    item.quantity = 100.0;
    item.unit = QStringLiteral("g");
    item.costPerUnit = cost;
    m_inventory->itemList.append(item);
}

void TestPriceIntelligenceDashboardTab::linkTo(const QString &id, const QByteArray &path)
{
    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = id;
    link.supplierName = QStringLiteral("Shop ") + id;
    link.productUrl = m_server->url(QStringLiteral("shop.test"), QString::fromLatin1(path));
    link.currency = QStringLiteral("EUR");
    link.currencyProvenance = CurrencyProvenance::UserSelected;
    link.preferred = true;
    QVERIFY(m_inventory->store.upsertLink(link));
    m_inventory->store.setPreferredLink(id, link.linkId);
}

void TestPriceIntelligenceDashboardTab::makeTab()
{
    SupplierPriceServiceTestHooks hooks;
    hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.allowedPort = m_server->port();
    hooks.resolver = [](const QString &host) {
        return host == QLatin1String("shop.test") ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}
                                                  : QList<QHostAddress>{};
    };
    hooks.budgetMs = 2000;
    m_tab = std::make_unique<PriceIntelligenceDashboardTab>(m_inventory.get(), &m_settings, nullptr,
                                                            new BulkPriceCheckController(hooks));
    m_tab->setMessagePresenter([this](const QString &, const QString &text) { m_messages << text; });
    m_tab->setQuestionAsker([this](const QString &, const QString &text) {
        m_questions << text;
        return m_answer;
    });
    m_tab->refreshDashboard();
}

int TestPriceIntelligenceDashboardTab::rowOf(const QString &name) const
{
    for (int r = 0; r < table()->rowCount(); ++r) {
        if (table()->item(r, 0)->text() == name)
            return r;
    }
    return -1;
}

void TestPriceIntelligenceDashboardTab::doubleClickOpensTheRowsIngredient_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index");
    QTest::addRow("name cell") << "Corn flour" << 0 << 1;
    QTest::addRow("last cell") << "Yeast" << 9 << 2;
    QTest::addRow("status cell") << "Fish meal" << 1 << 0;
}

void TestPriceIntelligenceDashboardTab::doubleClickOpensTheRowsIngredient()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, index);
    linkTo(QStringLiteral("yeast"), "/same"); // ranks Yeast above the others
    makeTab();
    const int row = rowOf(name);
    QVERIFY(row >= 0);
    emit table()->cellDoubleClicked(row, column);
    QCOMPARE(m_inventory->opened, QList<int>{index});
}

void TestPriceIntelligenceDashboardTab::openWithoutCurrentRowDoesNothing()
{
    makeTab();
    table()->setCurrentCell(-1, -1);
    button("openPriceIntelligenceButton")->click();
    QVERIFY(m_inventory->opened.isEmpty());
    table()->setCurrentCell(rowOf(QStringLiteral("Yeast")), 3);
    button("openPriceIntelligenceButton")->click();
    QCOMPARE(m_inventory->opened, QList<int>{2});
}

void TestPriceIntelligenceDashboardTab::tableShowsThePreparedOrder()
{
    linkTo(QStringLiteral("yeast"), "/same"); // never checked: ranked before the unlinked rows
    makeTab();
    QStringList names;
    for (int r = 0; r < table()->rowCount(); ++r)
        names << table()->item(r, 0)->text();
    QCOMPARE(names, (QStringList{"Yeast", "Corn flour", "Fish meal"}));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Never checked"));
    QCOMPARE(table()->item(0, 0)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(table()->item(0, 0)->data(Qt::UserRole + 1).toString(), QStringLiteral("yeast"));
}

void TestPriceIntelligenceDashboardTab::emptyTableExplainsItself_data()
{
    QTest::addColumn<bool>("emptyInventory");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("hint");
    QTest::addRow("no items") << true << QString()
                              << QStringLiteral("No inventory ingredients yet. Add ingredients to My Inventory to "
                                                "follow their supplier prices here.");
    QTest::addRow("nothing matches") << false << QStringLiteral("zzz")
                                     << QStringLiteral("No ingredients match the current filter or search.");
    QTest::addRow("rows shown") << false << QString() << QString();
}

void TestPriceIntelligenceDashboardTab::emptyTableExplainsItself()
{
    QFETCH(bool, emptyInventory);
    QFETCH(QString, search);
    QFETCH(QString, hint);
    if (emptyInventory)
        m_inventory->itemList.clear();
    makeTab();
    m_tab->findChild<QLineEdit *>(QStringLiteral("priceDashboardSearch"))->setText(search);
    auto *label = m_tab->findChild<QLabel *>(QStringLiteral("priceDashboardEmptyHint"));
    QCOMPARE(label->isHidden(), hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(label->text(), hint);
    QCOMPARE(table()->rowCount() == 0, !hint.isEmpty());
    QCOMPARE(filter()->count(), 8);
}

void TestPriceIntelligenceDashboardTab::languageChangeKeepsFilterAndScope()
{
    makeTab();
    filter()->setCurrentIndex(4);
    scope()->setCurrentIndex(2);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tab.get(), &change);
    QCOMPARE(filter()->currentIndex(), 4);
    QCOMPARE(scope()->currentIndex(), 2);
    QCOMPARE(filter()->count(), 8);
    QCOMPARE(scope()->count(), 4);
    QCOMPARE(table()->horizontalHeaderItem(9)->text(), QStringLiteral("Last Checked"));
}

void TestPriceIntelligenceDashboardTab::selectedScopeWithoutSelection()
{
    linkTo(QStringLiteral("fish"), "/same");
    makeTab();
    scope()->setCurrentIndex(2);
    table()->clearSelection();
    button("updateAllPricesButton")->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("No linked supplier prices to update.")});
    QVERIFY(m_questions.isEmpty());
    QVERIFY(!m_tab->controller()->isRunning());
}

void TestPriceIntelligenceDashboardTab::questionNamesTheJobCount()
{
    linkTo(QStringLiteral("fish"), "/same");
    linkTo(QStringLiteral("yeast"), "/same");
    makeTab();
    m_answer = false;
    button("updateAllPricesButton")->click();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.first().startsWith(QStringLiteral("Check supplier prices for 2 linked ingredients?\n\n")));
    QVERIFY(!m_tab->controller()->isRunning());
    QVERIFY(m_messages.isEmpty());
}

void TestPriceIntelligenceDashboardTab::jobsFollowInventoryOrderUnderSorting()
{
    for (const char *id : {"fish", "corn", "yeast"})
        linkTo(QLatin1String(id), "/same");
    makeTab();
    table()->sortItems(0, Qt::DescendingOrder);
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Yeast"));
    QSignalSpy progress(m_tab->controller(), &BulkPriceCheckController::progressChanged);
    QSignalSpy finished(m_tab->controller(), &BulkPriceCheckController::finished);
    button("updateAllPricesButton")->click();
    QVERIFY(finished.wait(10000));
    QStringList started;
    for (int i = 0; i < progress.size(); i += 2)
        started << progress.at(i).at(2).toString();
    QCOMPARE(started, (QStringList{"Fish meal", "Corn flour", "Yeast"}));
}

void TestPriceIntelligenceDashboardTab::summaryOfOneUnchangedPrice()
{
    linkTo(QStringLiteral("fish"), "/same");
    makeTab();
    QSignalSpy finished(m_tab->controller(), &BulkPriceCheckController::finished);
    button("updateAllPricesButton")->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Price check complete\nChecked: 1\nNo change: 1")});
    const int row = rowOf(QStringLiteral("Fish meal"));
    QCOMPARE(table()->item(row, 1)->text().startsWith(QStringLiteral("Matches Inventory")), true);
}

void TestPriceIntelligenceDashboardTab::controlsLockedDuringRun()
{
    linkTo(QStringLiteral("fish"), "/silent");
    makeTab();
    m_tab->show();
    button("updateAllPricesButton")->click();
    QVERIFY(m_tab->controller()->isRunning());
    auto *search = m_tab->findChild<QLineEdit *>(QStringLiteral("priceDashboardSearch"));
    auto *progress = m_tab->findChild<QLabel *>(QStringLiteral("priceDashboardProgress"));
    for (QWidget *widget : std::initializer_list<QWidget *>{search, filter(), scope(), table(),
                                                            button("updateAllPricesButton"),
                                                            button("openPriceIntelligenceButton"),
                                                            button("reviewChangesButton")})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(button("cancelPriceCheckButton")->isVisible());
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->text(), QStringLiteral("Updating prices… 0 / 1 \u2014 Fish meal \u2014 Shop fish"));
    QVERIFY(!table()->isSortingEnabled());
    button("cancelPriceCheckButton")->click();
    QVERIFY(!m_tab->controller()->isRunning());
    QVERIFY(search->isEnabled());
    QVERIFY(table()->isSortingEnabled());
    QVERIFY(!button("cancelPriceCheckButton")->isVisible());
    QCOMPARE(m_messages, QStringList{QStringLiteral("Price check complete\nChecked: 0\nCancelled / not checked: 1")});
}

void TestPriceIntelligenceDashboardTab::quietStartupRun_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("cancel");
    QTest::addRow("completed") << QByteArray("/same") << false;
    QTest::addRow("cancelled") << QByteArray("/silent") << true;
}

void TestPriceIntelligenceDashboardTab::quietStartupRun()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, cancel);
    linkTo(QStringLiteral("fish"), path);
    makeTab();
    QSignalSpy finished(m_tab->controller(), &BulkPriceCheckController::finished);
    m_tab->startStartupPriceRefresh();
    QVERIFY(m_tab->controller()->isRunning());
    if (cancel)
        button("cancelPriceCheckButton")->click();
    QVERIFY(finished.size() == 1 || finished.wait(10000));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_questions.isEmpty());
    // Once per tab.
    m_tab->startStartupPriceRefresh();
    QVERIFY(!m_tab->controller()->isRunning());
}

void TestPriceIntelligenceDashboardTab::startupRunWithSettingOff()
{
    linkTo(QStringLiteral("fish"), "/same");
    m_settings.automaticallyUpdateSupplierPricesAtStartup = false;
    makeTab();
    m_tab->startStartupPriceRefresh();
    QVERIFY(!m_tab->controller()->isRunning());
    m_settings.automaticallyUpdateSupplierPricesAtStartup = true;
    m_tab->startStartupPriceRefresh();
    QVERIFY(!m_tab->controller()->isRunning());
    QVERIFY(button("updateAllPricesButton")->isEnabled());
}

QTEST_MAIN(TestPriceIntelligenceDashboardTab)
#include "TestPriceIntelligenceDashboardTab.moc"
