/*
 * Drives the inventory tab's logic against a real session, from edits, lots and prices to
 * filtering, removal with undo, and workbook export and import. Before each test init() loads a
 * session in a new temporary folder and builds the settings and inventory workbenches on it;
 * cleanup() takes them down again. A test usually puts items straight into the session with
 * stock(), calls a command on the workbench, and then checks three things: the returned status,
 * the session's items or ledger, and the display state the workbench derives from them. Signal
 * spies show how often a change is announced. Some calls take a row and others a catalog index,
 * and the tests use different numbers for the two where the difference matters.
 */
#include "workbench/inventory/InventoryWorkbench.h"

#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "support/FixturePaths.h"
#include "support/InventoryBuilders.h"
#include "workbench/prices/PriceIntelligenceWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace CatalogSessionFixture;

/** The inventory tab's state and commands, without a widget. */
class TestInventoryWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsCarryThePriceStatus();
    void stateFollowsTheSession();
    void quantityEdits_data();
    void quantityEdits();
    void costEntryFollowsTheCostMode();
    void editsOfAMissingRowAreRefused();
    void addingAnIngredientOnce();
    void stockingAnIngredientWithItsQuantity_data();
    void stockingAnIngredientWithItsQuantity();
    void removalUndoPutsRowsBack();
    void exampleStockGoesAlone();
    void filterRows_data();
    void filterRows();
    void priceTargetAndResult();
    void aShopPriceLeavesAnItemHeldInLotsAtItsLotsCost();
    void lotChangesFillAnEmptyRow();
    void workbookRoundTripAnnouncesTheStock();
    void unwritableSafetyCopyIsRefused();

private:
    // Goes past the workbench and sets the list in the session, so the start of a test leaves no
    // entry in the ledger and nothing to undo.
    void stock(const QList<InventoryItem> &items) { m_session->setInventoryItems(items); }

    // Members are destroyed in reverse order, so the workbenches go before the session they point
    // to, and the session goes before the folder that holds its data. This one folder serves the
    // whole run, while m_root is new for each test.
    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<SettingsWorkbench> m_settings;
    std::unique_ptr<InventoryWorkbench> m_workbench;
};

void TestInventoryWorkbench::initTestCase()
{
    // Test mode moves the standard locations to places of their own, so that a run does not touch
    // the user's real settings or data. It has to be set before the first session is loaded.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestInventoryWorkbench::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The data folder lies inside this test's own temporary folder, so nothing that one test saves
    // is read by the next.
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    m_settings = std::make_unique<SettingsWorkbench>(m_session.get());
    m_workbench = std::make_unique<InventoryWorkbench>(m_session.get(), m_settings.get());
}

void TestInventoryWorkbench::cleanup()
{
    // The workbench holds a raw pointer to the session and the session's data lies under m_root,
    // so they are released from the user down to what it uses.
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

void TestInventoryWorkbench::rowsCarryThePriceStatus()
{
    InventoryItem lost = stockItem(0, 5);
    // An index far beyond the catalog stands for an item whose ingredient is no longer there. The
    // row has to survive with that index unchanged, as the last check shows.
    lost.ingredientIndex = 100000;
    stock({stockItem(1, 100, 0.01), lost});
    // Kept as a copy, because the state is built anew once a link exists and the two texts are
    // compared below.
    const QString notLinked = m_workbench->state().rows.at(0).display.cells[int(InventoryColumn::PriceStatus)];
    QVERIFY(!notLinked.isEmpty());
    const QString id = m_session->catalog()[1].id.trimmed();
    // Set up after stock(), so the count covers the price store alone. The two edits inside the
    // callback are one change and give one signal.
    QSignalSpy changed(m_workbench.get(), &InventoryWorkbench::changed);
    m_session->changeSupplierPriceStore([&id](SupplierPriceIntelligenceStore &store) {
        SupplierProductLink link;
        link.linkId = newSupplierLinkId();
        link.ingredientId = id;
        link.supplierName = QStringLiteral("Shop");
        link.productUrl = QStringLiteral("https://shop.example/mix");
        // A failure here returns from the lambda and not from the test, though the test is still
        // marked as failed. The link is stored before it is made the preferred one.
        QVERIFY(store.upsertLink(link));
        store.setPreferredLink(id, link.linkId);
    });
    QCOMPARE(changed.count(), 1);
    const InventoryDisplayState &state = m_workbench->state();
    QVERIFY(state.rows.at(0).display.cells[int(InventoryColumn::PriceStatus)] != notLinked);
    QVERIFY(!state.rows.at(0).priceDetails.isEmpty());
    // An item whose ingredient left the catalog has no price check to describe.
    QVERIFY(state.rows.at(1).priceDetails.isEmpty());
    QCOMPARE(state.rows.at(1).catalogIndex, 100000);
}

void TestInventoryWorkbench::stateFollowsTheSession()
{
    stock({stockItem(0, 100, 0.02), stockItem(1, 0, 0.01)});
    InventoryItem low = m_session->inventoryItems().at(1);
    QCOMPARE(m_workbench->state().rows.size(), 2);
    QCOMPARE(m_workbench->state().summary.itemCount, 2);
    // 100 g at 0.02 per gram.
    QCOMPARE(m_workbench->state().summary.totalValue, 2.0);
    // An item with a quantity of 0 still counts as one of the two items, but its row is marked
    // empty and it adds nothing to the total value.
    QVERIFY(m_workbench->state().rows.at(1).display.empty);
    // A change the workbench has not heard of yet (read by another listener first) is still seen.
    QList<InventoryItem> items = m_session->inventoryItems();
    items.removeFirst();
    {
        // With the session's signals blocked, the workbench is not told of the new list. state()
        // therefore has to notice by itself that its copy is out of date; relying on the signal
        // alone would still show two rows here.
        const QSignalBlocker quiet(m_session.get());
        m_session->setInventoryItems(items);
    }
    QCOMPARE(m_workbench->state().rows.size(), 1);
    QCOMPARE(m_workbench->state().rows.at(0).catalogIndex, low.ingredientIndex);
    QSignalSpy summary(m_workbench.get(), &InventoryWorkbench::summaryChanged);
    // Even an empty lot store is announced, since lots can change the figures in the summary.
    m_session->setLotStore(InventoryLotStore());
    QCOMPARE(summary.count(), 1);
}

void TestInventoryWorkbench::quantityEdits_data()
{
    QTest::addColumn<bool>("lotTracked");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("quantityAfter");
    QTest::addColumn<int>("ledgerAfter");
    QTest::addRow("a new quantity is a correction") << false << 300.0 << true << QString() << 300.0 << 1;
    // The status can be ok and still carry a code: typing the 250 that is already there succeeds
    // as "unchanged" and adds no ledger entry. A caller that wants to know whether something was
    // recorded has to look at the code too.
    QTest::addRow("the same quantity records nothing") << false << 250.0 << true << QStringLiteral("unchanged")
                                                       << 250.0 << 0;
    QTest::addRow("lots give a lot-tracked quantity") << true << 10.0 << false << QStringLiteral("lot_tracked")
                                                      << 250.0 << 0;
}

void TestInventoryWorkbench::quantityEdits()
{
    QFETCH(bool, lotTracked);
    QFETCH(double, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, code);
    QFETCH(double, quantityAfter);
    QFETCH(int, ledgerAfter);
    stock({stockItem(1, 250, 0.01)});
    if (lotTracked) {
        InventoryLotStore store;
        // In this mode the quantity comes from the lots, so a typed 10 is refused and the item
        // keeps its 250.
        store.itemStates = {itemState(1, LotTrackingMode::HybridTransition, 250)};
        m_session->setLotStore(store);
    }
    const OperationStatus set = m_workbench->setQuantity(0, typed);
    QCOMPARE(set.ok, accepted);
    QCOMPARE(set.code, code);
    // A message comes with a refusal and with nothing else: the accepted edits, "unchanged"
    // included, leave it empty.
    QCOMPARE(set.message.isEmpty(), accepted);
    QCOMPARE(m_session->inventoryItems().at(0).quantity, quantityAfter);
    QCOMPARE(m_session->inventoryLedger().size(), ledgerAfter);
    if (ledgerAfter > 0) {
        const InventoryTransaction &entry = m_session->inventoryLedger().at(0);
        QCOMPARE(entry.transactionType, InventoryTransactionType::ManualCorrection);
        // The ledger records the difference and not the new total: 300 − 250 = 50.
        QCOMPARE(entry.lines.at(0).quantityDelta, 50.0);
        QCOMPARE(m_workbench->state().rows.at(0).display.quantity, 300.0);
    }
}

void TestInventoryWorkbench::costEntryFollowsTheCostMode()
{
    stock({stockItem(0, 100, 0.02)});
    const QString perGram = m_workbench->state().costModeText;
    QVERIFY(m_workbench->toggleCostMode().ok);
    QVERIFY(m_session->settings().inventoryCostPerKg);
    QVERIFY(m_workbench->state().costPerKg);
    QVERIFY(m_workbench->state().costModeText != perGram);
    // The switch changes what is shown and typed, never what is stored.
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.02);
    // The stored 0.02 per gram is shown as 0.02 × 1000 = 20.00 per kilogram.
    QCOMPARE(m_workbench->state().rows.at(0).display.cost, 20.0);
    // 12.5 per kilogram is 0.0125 per gram.
    QVERIFY(m_workbench->setCost(0, 12.5).ok);
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.0125);
    QVERIFY(m_workbench->toggleCostMode().ok);
    // Back in the per-gram mode a typed 0.5 is stored as it stands. The same number typed in the
    // other mode would have been divided by 1000.
    QVERIFY(m_workbench->setCost(0, 0.5).ok);
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.5);
    // The ledger follows quantities, so two changes of cost leave it empty.
    QVERIFY(m_session->inventoryLedger().isEmpty());
}

void TestInventoryWorkbench::editsOfAMissingRowAreRefused()
{
    stock({stockItem(0, 100)});
    const QList<InventoryItem> before = m_session->inventoryItems();
    QSignalSpy changed(m_session.get(), &AppSession::inventoryChanged);
    // With one item in stock, row 0 is the only valid row, and −1 and 1 are the nearest ones on
    // either side of it.
    for (int row : {-1, 1}) {
        // The commands run while the list is being built, so every one of them is tried before the
        // first status is checked.
        const QList<OperationStatus> edits = {
            m_workbench->setQuantity(row, 5),
            m_workbench->setCost(row, 5),
            m_workbench->setMinimum(row, 5),
            m_workbench->setSupplier(row, QStringLiteral("x")),
            m_workbench->setSupplierWebsite(row, QStringLiteral("x")),
            m_workbench->setNotes(row, QStringLiteral("x")),
            m_workbench->applyPriceResult(row, {}),
        };
        for (const OperationStatus &edit : edits) {
            QCOMPARE(edit.code, QStringLiteral("no_row"));
            // The tab shows the refusal: an empty one would be a box that says nothing.
            QVERIFY2(!edit.message.trimmed().isEmpty(), qPrintable(QString::number(row)));
        }
        QVERIFY(m_workbench->websiteTarget(row).url.isEmpty());
        InventoryLotTarget target;
        QVERIFY(!m_workbench->lotTarget(row, &target));
    }
    // A refused edit must not announce a change either, since listeners would then refresh or save
    // for nothing.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_session->inventoryItems().at(0).quantity, before.at(0).quantity);
    // A row that exists takes its edits.
    QVERIFY(m_workbench->setNotes(0, QStringLiteral("cold store")).ok);
    QCOMPARE(m_workbench->state().rows.at(0).notes, QStringLiteral("cold store"));
}

void TestInventoryWorkbench::addingAnIngredientOnce()
{
    const int index = indexOf(*m_session, QStringLiteral("fishmeal"));
    QVERIFY(index >= 0);
    QSignalSpy acquired(m_workbench.get(), &InventoryWorkbench::ingredientsAcquired);
    QVERIFY(m_workbench->addIngredient(index));
    // Refused as a duplicate: an ingredient has at most one row. The two calls after it try the
    // indexes just outside the catalog, −1 and its size.
    QVERIFY(!m_workbench->addIngredient(index));
    QVERIFY(!m_workbench->addIngredient(-1));
    QVERIFY(!m_workbench->addIngredient(int(m_session->catalog().size())));
    QCOMPARE(m_session->inventoryItems().size(), 1);
    QCOMPARE(m_session->inventoryItems().at(0).unit, m_session->catalog().at(index).unit);
    // Adding an ingredient makes an empty row in the catalog's unit. The quantity comes later,
    // through an edit, a lot or stockIngredient().
    QCOMPARE(m_session->inventoryItems().at(0).quantity, 0.0);
    // Four calls give one signal, because the three refused ones acquire nothing. It carries
    // ingredient ids and not catalog indexes.
    QCOMPARE(acquired.count(), 1);
    QCOMPARE(acquired.at(0).at(0).toStringList(), QStringList{QStringLiteral("fishmeal")});
    QVERIFY(m_workbench->isStocked(index));
    QCOMPARE(m_workbench->rowOfIngredient(index), 0);
}

// An empty code stands for success. A stocked value of −1.0 means that no item is expected, so
// there is no quantity to read.
void TestInventoryWorkbench::stockingAnIngredientWithItsQuantity_data()
{
    QTest::addColumn<bool>("outsideTheCatalog");
    QTest::addColumn<bool>("alreadyAtZero");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("stocked");
    QTest::addColumn<int>("ledger");
    QTest::addRow("a new ingredient") << false << false << 250.0 << "" << 1 << 250.0 << 1;
    // An item that is already there at 0 g is filled and not added a second time, so the item
    // count stays at 1.
    QTest::addRow("an item at 0 g") << false << true << 400.0 << "" << 1 << 400.0 << 1;
    QTest::addRow("nothing typed") << false << false << 0.0 << "not_positive" << 0 << -1.0 << 0;
    QTest::addRow("below zero") << false << true << -5.0 << "not_positive" << 1 << 0.0 << 0;
    // NaN is neither above nor below zero, so a check written as quantity <= 0 would let it
    // through. It has to be refused along with zero and negative amounts.
    QTest::addRow("no number") << false << false << std::numeric_limits<double>::quiet_NaN() << "not_positive" << 0
                               << -1.0 << 0;
    QTest::addRow("outside the catalog") << true << false << 250.0 << "no_row" << 0 << -1.0 << 0;
}

void TestInventoryWorkbench::stockingAnIngredientWithItsQuantity()
{
    QFETCH(bool, outsideTheCatalog);
    QFETCH(bool, alreadyAtZero);
    QFETCH(double, quantity);
    QFETCH(QString, code);
    QFETCH(int, items);
    QFETCH(double, stocked);
    QFETCH(int, ledger);
    // The catalog's size is the first index past its end, the closest one that must be refused.
    const int index = outsideTheCatalog ? int(m_session->catalog().size()) : indexOf(*m_session, QStringLiteral("fishmeal"));
    QVERIFY(index >= 0);
    if (alreadyAtZero)
        QVERIFY(m_workbench->addIngredient(index));
    const OperationStatus status = m_workbench->stockIngredient(index, quantity);
    QCOMPARE(status.ok, code.isEmpty());
    if (!code.isEmpty()) {
        QCOMPARE(status.code, code);
        QVERIFY(!status.message.isEmpty());
    }
    QCOMPARE(int(m_session->inventoryItems().size()), items);
    if (stocked >= 0.0)
        QCOMPARE(m_session->inventoryItems().at(0).quantity, stocked);
    // A successful call writes one ledger entry and a refused one writes none. The empty row made
    // by addIngredient() beforehand is not recorded.
    QCOMPARE(int(m_session->inventoryLedger().size()), ledger);
}

void TestInventoryWorkbench::removalUndoPutsRowsBack()
{
    stock({stockItem(0, 1), stockItem(1, 2), stockItem(2, 3), stockItem(3, 4), stockItem(4, 5)});
    QVERIFY(!m_workbench->undoLastRemoval());
    // The rows are given out of order, and both numbers refer to the list before the removal.
    // Taking out 3 and 1 leaves the ingredients 0, 2 and 4, so ingredient 2 is now in row 1.
    QCOMPARE(m_workbench->removeRows({3, 1}), 2);
    QCOMPARE(m_workbench->undoableRemovals(), 2);
    QCOMPARE(m_session->inventoryItems().size(), 3);
    QCOMPARE(m_session->inventoryItems().at(1).ingredientIndex, 2);
    // One call brings back everything the last removal took, although undoableRemovals() counted
    // two rows. Each item started with an index equal to its position, so the loop below proves
    // the old order as well.
    QVERIFY(m_workbench->undoLastRemoval());
    QCOMPARE(m_workbench->undoableRemovals(), 0);
    QCOMPARE(m_session->inventoryItems().size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_session->inventoryItems().at(i).ingredientIndex, i);
    QVERIFY(!m_workbench->undoLastRemoval());
}

void TestInventoryWorkbench::exampleStockGoesAlone()
{
    InventoryItem example = stockItem(0, 500);
    example.isExample = true;
    stock({example, stockItem(1, 20)});
    QCOMPARE(m_workbench->exampleStockCount(), 1);
    QVERIFY(!m_workbench->state().exampleStockNote.isEmpty());
    // Starts at a value that no removal can report, so the 1 below must have been written by the
    // call.
    int removed = -1;
    QVERIFY(m_workbench->removeExampleStock(&removed).ok);
    QCOMPARE(removed, 1);
    QCOMPARE(m_session->inventoryItems().size(), 1);
    QCOMPARE(m_session->inventoryItems().at(0).ingredientIndex, 1);
    QVERIFY(m_workbench->state().exampleStockNote.isEmpty());
    // Removing examples when none are left is a success with a count of 0, not an error.
    QVERIFY(m_workbench->removeExampleStock(&removed).ok);
    QCOMPARE(removed, 0);
}

void TestInventoryWorkbench::filterRows_data()
{
    QTest::addColumn<bool>("stocked");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<int>("emptyKind");
    // An empty stock and a search without a hit are different empty states: NoItems applies when
    // there is nothing to search, NoMatches when rows exist and every one is hidden.
    QTest::addRow("nothing stocked") << false << QString() << QList<bool>{} << int(InventoryEmptyState::Kind::NoItems);
    QTest::addRow("no search") << true << QString() << QList<bool>{true, true} << int(InventoryEmptyState::Kind::Hidden);
    QTest::addRow("one name") << true << QStringLiteral("krill") << QList<bool>{false, true}
                              << int(InventoryEmptyState::Kind::Hidden);
    QTest::addRow("no match") << true << QStringLiteral("zzz") << QList<bool>{false, false}
                              << int(InventoryEmptyState::Kind::NoMatches);
}

void TestInventoryWorkbench::filterRows()
{
    QFETCH(bool, stocked);
    QFETCH(QString, needle);
    QFETCH(QList<bool>, shown);
    QFETCH(int, emptyKind);
    if (stocked)
        stock({stockItem(indexOf(*m_session, QStringLiteral("fishmeal")), 10),
               stockItem(indexOf(*m_session, QStringLiteral("krill_meal")), 20)});
    InventoryRowFilter filter;
    filter.needle = needle;
    const InventoryFilterResult result = m_workbench->filterRows(filter);
    // The list has one flag per row in stock order. "krill" gives {false, true} because the
    // fishmeal is in row 0 and the krill meal in row 1.
    QCOMPARE(result.shown, shown);
    QCOMPARE(int(result.emptyState.kind), emptyKind);
}

void TestInventoryWorkbench::priceTargetAndResult()
{
    InventoryItem item = stockItem(1, 100, 0.01);
    item.unit.clear();
    item.supplier = QStringLiteral("Old Shop");
    stock({stockItem(0, 50, 0.02), item});
    InventoryPriceTarget target;
    // The refusals' texts are what the tab shows (its own test); the codes say which one it was.
    QCOMPARE(m_workbench->priceTarget(2, &target).code, QStringLiteral("not_stocked"));
    QCOMPARE(m_workbench->priceTarget(-1, &target).code, QStringLiteral("no_ingredient"));
    // Neither refusal has filled in a row, so a caller cannot mistake the target for row 0.
    QCOMPARE(target.row, -1);
    QVERIFY(m_workbench->priceTarget(1, &target).ok);
    QCOMPARE(target.row, 1);
    QCOMPARE(target.context.ingredientId, m_session->catalog().at(1).id.trimmed());
    // An item without a unit of its own is priced in its catalog unit.
    QCOMPARE(target.context.inventoryUnit, m_session->catalog().at(1).unit);
    QCOMPARE(target.context.supplierName, QStringLiteral("Old Shop"));
    QCOMPARE(target.context.inventoryCurrency, m_session->settings().currency);
    // The dialog's producer works on the session's store and settings.
    const std::unique_ptr<PriceIntelligenceWorkbench> prices = m_workbench->priceWorkbench(target.context);
    QVERIFY(prices->hasStore());
    QCOMPARE(prices->context().ingredientId, target.context.ingredientId);
    QCOMPARE(prices->settingsCurrency(), m_session->settings().currency);

    // costPerUnit stays unset here, which is not the same as a cost of 0: supplier and website are
    // taken over and the cost is left alone.
    InventoryPriceResult kept;
    kept.supplierName = QStringLiteral("New Shop");
    kept.supplierWebsite = QStringLiteral("shop.example");
    QVERIFY(m_workbench->applyPriceResult(target.row, kept).ok);
    QCOMPARE(m_session->inventoryItems().at(1).supplier, QStringLiteral("New Shop"));
    QCOMPARE(m_session->inventoryItems().at(1).supplierWebsite, QStringLiteral("shop.example"));
    // No cost from the dialog keeps the item's.
    QCOMPARE(m_session->inventoryItems().at(1).costPerUnit, 0.01);
    InventoryPriceResult priced = kept;
    priced.costPerUnit = 0.0125;
    QVERIFY(m_workbench->applyPriceResult(target.row, priced).ok);
    QCOMPARE(m_session->inventoryItems().at(1).costPerUnit, 0.0125);
    // The other row keeps its cost, so the result went to the target's row only.
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.02);
    QCOMPARE(m_workbench->websiteTarget(1).url, QUrl(QStringLiteral("https://shop.example")));
}

void TestInventoryWorkbench::aShopPriceLeavesAnItemHeldInLotsAtItsLotsCost()
{
    // 1 kg in one lot at € 12.00/kg; the shop asks € 14.99/kg.
    stock({stockItem(2, 0)});
    InventoryTransactionContext context = m_workbench->lotContext();
    InventoryLot lot = stockLot(QStringLiteral("lot-1"), 2, 1000);
    lot.hasUnitCost = true;
    lot.unitCost = 0.012;
    // The lot is added to the context that lotContext() handed out, and it takes applyLotChanges()
    // to bring it into the session.
    context.lotStore.lots.append(lot);
    m_workbench->applyLotChanges(2, context);
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.012);
    // The price dialog is told before its question, so the question can say what happens.
    InventoryPriceTarget target;
    QVERIFY(m_workbench->priceTarget(2, &target).ok);
    QVERIFY(target.context.heldInLots);
    // What the stock is worth, as the table's Value shows it: 1 kg at € 12.00/kg.
    QCOMPARE(target.context.stockValue, 12.0);

    InventoryPriceResult shop;
    shop.supplierName = QStringLiteral("Shop");
    // 14.99 a kilogram is 0.01499 a gram. The item must not take it over, because its cost of
    // 0.012 comes from the lot.
    shop.costPerUnit = 0.01499;
    const OperationStatus applied = m_workbench->applyPriceResult(0, shop);
    QVERIFY(applied.ok);
    // The stock keeps the value its batches are charged at, and the user is told what the price is for.
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.012);
    QCOMPARE(m_session->inventoryItems().at(0).supplier, QStringLiteral("Shop"));
    // Looks for the unit, both prices and the words about the next receipt instead of the full
    // sentence, so the wording around them can change.
    QVERIFY2(applied.message.contains(QStringLiteral("/kg")) && applied.message.contains(QStringLiteral("12.00"))
                 && applied.message.contains(QStringLiteral("14.99")) && applied.message.contains(QStringLiteral("next receipt")),
             qPrintable(applied.message));
}

void TestInventoryWorkbench::lotChangesFillAnEmptyRow()
{
    stock({stockItem(2, 0)});
    InventoryLotTarget target;
    // lotTarget() goes from row 0 to catalog index 2, and applyLotChanges() below wants that index
    // and not the row.
    QVERIFY(m_workbench->lotTarget(0, &target));
    QCOMPARE(target.catalogIndex, 2);
    QCOMPARE(target.ingredientName, m_session->catalog().at(2).name);
    InventoryTransactionContext context = m_workbench->lotContext();
    InventoryLot lot = stockLot(QStringLiteral("lot-1"), 2, 400);
    lot.supplierName = QStringLiteral("Bulk Shop");
    lot.hasUnitCost = true;
    lot.unitCost = 0.005;
    // The lot is the only source of a supplier and a cost in this test, so the values checked on
    // the row at the end must have come from it.
    context.lotStore.lots.append(lot);
    m_workbench->applyLotChanges(2, context);
    const InventoryItem &row = m_session->inventoryItems().at(0);
    QCOMPARE(row.supplier, QStringLiteral("Bulk Shop"));
    QCOMPARE(row.costPerUnit, 0.005);
}

void TestInventoryWorkbench::workbookRoundTripAnnouncesTheStock()
{
    InventoryItem first = stockItem(2, 250, 0.004);
    // A line break inside a note has to come through the workbook unchanged. The order of the
    // items, ingredient 2 before 0, is also one that sorting by index would alter.
    first.notes = QStringLiteral("two\nlines");
    const QList<InventoryItem> before{first, stockItem(0, 1000, 0.0125)};
    stock(before);
    QVERIFY(m_workbench->exportable().ok);
    const QString path = m_root->filePath(QStringLiteral("report.xlsx"));
    QVERIFY(m_workbench->exportWorkbook(path).ok);
    // Different stock is put in place before the import. If Replace added to it instead, the size
    // check below would find three items and not two.
    stock({stockItem(1, 5, 0.1)});
    InventoryImportData data;
    QVERIFY(m_workbench->readWorkbook(path, &data).ok);
    QVERIFY(!m_workbench->importQuestion(data).text.isEmpty());
    // Set up after the last stock() call, so that it hears the import alone. The import announces
    // both ingredients in one signal and not one signal each.
    QSignalSpy acquired(m_workbench.get(), &InventoryWorkbench::ingredientsAcquired);
    const InventoryImport::Outcome outcome = m_workbench->applyImport(data, InventoryImportMode::Replace);
    QVERIFY(outcome.result.committed());
    const QList<InventoryItem> after = m_session->inventoryItems();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).ingredientIndex, before.at(i).ingredientIndex);
        QCOMPARE(after.at(i).quantity, before.at(i).quantity);
        QCOMPARE(after.at(i).notes, before.at(i).notes);
    }
    QCOMPARE(acquired.count(), 1);
    QCOMPARE(acquired.at(0).at(0).toStringList().size(), 2);
    // Reading from a path where no file exists gives a status with its own code, distinct from the
    // one for an encrypted workbook below.
    QCOMPARE(m_workbench->readWorkbook(m_root->filePath(QStringLiteral("missing.xlsx")), &data).code,
             QStringLiteral("workbook_not_opened"));
    // A password-protected workbook is said to be one, not taken for a damaged file.
    const OperationStatus locked = m_workbench->readWorkbook(
        TestPaths::testDataFile(QStringLiteral("inventory_import/encrypted.xlsx")), &data);
    QCOMPARE(locked.code, QStringLiteral("xlsx_encrypted"));
    QVERIFY2(locked.message.contains(QStringLiteral("encrypted")), qPrintable(locked.message));
}

void TestInventoryWorkbench::unwritableSafetyCopyIsRefused()
{
    stock({stockItem(0, 10)});
    // A file where the folder should be: the folder cannot be made.
    const QString blocker = m_root->filePath(QStringLiteral("Backups"));
    // The file only has to exist, so it is closed without any content. It lies in the test's
    // temporary folder and goes away with it.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString path;
    const OperationStatus kept = m_workbench->keepSafetyCopy(blocker, &path);
    QVERIFY(!kept.ok);
    QCOMPARE(kept.code, QStringLiteral("safety_copy_failed"));
    // The message shows the path with the platform's own separators, so the expected path is
    // converted before it is looked for.
    QVERIFY2(kept.message.contains(QDir::toNativeSeparators(path)), qPrintable(kept.message));
    QString written;
    // The folder "Copies" does not exist yet, so this also shows that it is created on demand.
    QVERIFY(m_workbench->keepSafetyCopy(m_root->filePath(QStringLiteral("Copies")), &written).ok);
    QVERIFY(QFile::exists(written));
    stock({});
    // An empty inventory is refused before a path is even asked for, since exportable() takes
    // none.
    QCOMPARE(m_workbench->exportable().code, QStringLiteral("inventory_empty"));
}

// Runs with a QCoreApplication and no GUI, which works because the workbench's state and commands
// need no widget.
QTEST_GUILESS_MAIN(TestInventoryWorkbench)
#include "TestInventoryWorkbench.moc"
