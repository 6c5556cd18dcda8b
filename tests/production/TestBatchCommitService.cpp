/*
 * Runs BatchCommitService::commit against a fake inventory and a fake production store. The
 * fixture supplies a two-ingredient request and prompts that record what was asked or shown and
 * return preset answers. A test adjusts stock, prices, answers or the request, commits, and then
 * compares the result with the stock left and the records stored. The fakes keep their state
 * between commits of one test, which the tests with two commits rely on for lot numbers and
 * remaining stock.
 */
#include "production/BatchCommitService.h"
#include "support/FakeBatchInventory.h"
#include "support/ShippedTranslation.h"

#include <QtTest>

namespace {

// The type is given as a word such as "dry" and converted to the enum. The amount is per kilogram,
// so in the fixture's 1 kg batch it equals the grams drawn from stock.
RecipeLine line(int index, const QString &name, const QString &type, double gramsPerKg)
{
    RecipeLine l;
    l.ingredientIndex = index;
    l.name = name;
    l.type = recipeLineTypeFromWord(type);
    l.gramsPerKg = gramsPerKg;
    return l;
}

// The position in this list is the ingredient index used by the requests and the fake stock: 0 is
// Semolina, 1 is Fishmeal. Reordering the names would change the ingredient that the shortage
// message and the records are expected to name.
QList<Ingredient> catalog()
{
    QList<Ingredient> c;
    for (const char *name : {"Semolina", "Fishmeal", "Liver liquid"}) {
        Ingredient i;
        i.id = QString::fromLatin1(name).toLower();
        i.name = QString::fromLatin1(name);
        i.unit = QStringLiteral("g");
        i.form = RecipeLineType::Dry;
        c.append(i);
    }
    return c;
}

// The prompts capture this fixture by pointer and the request points into its ingredients, so it
// must stay alive and in place until the commit has returned.
struct Fixture
{
    FakeBatchInventory inventory;
    FakeProductionStore store;
    QList<Ingredient> ingredients = catalog();
    QStringList asked;
    int lotDialogs = 0;
    // With the preset answers a commit goes through. A test changes just the answer it is about.
    bool answerUnlocked = true;
    bool cancelLots = false;
    /** The warnings the lot choice showed before it was accepted. */
    QStringList toldInLotChoice;
    /** The warnings the commit showed after it. */
    QStringList lotWarningsShown;

    // The Semolina amount goes into both the amounts to draw and the recipe line, so the two
    // agree. A test that replaces r.amounts afterwards changes only what is drawn, not the recipe.
    BatchCommitRequest request(double semolinaGrams = 1000.0)
    {
        BatchCommitRequest r;
        r.recipeName = QStringLiteral("Spring mix");
        r.ingredientIndices = {0, 1};
        r.amounts = {semolinaGrams, 500.0};
        r.batchKg = 1.0;
        // With the yield factor below, 1.6 kg of wet mix gives 1.6 * 0.82 = 1.312 kg finished,
        // which commitWithoutEntry checks.
        r.wetMixKg = 1.6;
        r.dryingProfile = QStringLiteral("Air dry (standard)");
        r.yieldFactor = 0.82;
        r.catalog = &ingredients;
        // A fixed clock keeps expected values such as lot 251215-001 the same on every run. It
        // also gives two commits of one test the same second.
        r.nowUtc = QDateTime(QDate(2025, 12, 15), QTime(9, 0), Qt::UTC);
        r.today = QDate(2025, 12, 15);
        r.settings.eggCostPerUnit = 0.25;
        RecipeVersionSnapshot entry;
        entry.name = r.recipeName;
        entry.versionNumber = 3;
        // The spaces matter: recordsOfACommit expects the batch record to hold the trimmed "fam".
        entry.familyId = QStringLiteral(" fam ");
        entry.isLocked = true;
        entry.items = {line(0, "Semolina", "dry", semolinaGrams), line(1, "Fishmeal", "dry", 500)};
        // For the 1 kg batch this makes 10 eggs, at 0.25 each 2.5 of the total cost.
        entry.eggsPerKg = 10;
        r.entry = entry;
        return r;
    }

    BatchCommitPrompts prompts()
    {
        BatchCommitPrompts p;
        p.confirmUnlocked = [this](const QString &name, int version) {
            asked << QStringLiteral("%1 v%2").arg(name).arg(version);
            return answerUnlocked;
        };
        p.chooseLots = [this](const QList<int> &, const QList<double> &,
                              const QStringList &) -> std::optional<BatchLotChoice> {
            // Counted before the cancel check, so a cancelled dialog counts as opened too.
            ++lotDialogs;
            if (cancelLots)
                return std::nullopt;
            // The first member stays empty, so no lots are named. The second tells the service
            // which warnings the user has already seen.
            return BatchLotChoice{{}, toldInLotChoice};
        };
        p.showLotWarning = [this](const QString &warning) { lotWarningsShown << warning; };
        return p;
    }
};

} // namespace

class TestBatchCommitService : public QObject
{
    Q_OBJECT
private slots:
    void unlockedRecipeAsks_data();
    void unlockedRecipeAsks();
    void unlockedShowcaseIsAskedAboutByItsShownName();
    void lotSelectionOpensOnceAndCancelEndsSilently();
    void lotWarningsAreShownOnce_data();
    void lotWarningsAreShownOnce();
    void insufficientStockNamesTheIngredient();
    void shortageMessageWithoutQuantityGap();
    void twoCommitsInOneSecond();
    void failedSaveKeepsRecordsAndHidesSuccess();
    void recordsOfACommit();
    void unpricedLineMakesTheCostIncomplete_data();
    void unpricedLineMakesTheCostIncomplete();
    void commitWithoutEntry();
    void fingerprintIgnoresLineOrder();
    void hookbaitEvidence_data();
    void hookbaitEvidence();
};

void TestBatchCommitService::unlockedRecipeAsks_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("committed");
    QTest::addRow("cancel") << false << false;
    QTest::addRow("yes") << true << true;
}

// One body serves both rows. After a yes, 5000 - 1000 = 4000 g of Semolina are left; after a
// cancel the stock, the commit count and the store must be untouched. Comparing the whole asked
// list also proves that the question came exactly once.
void TestBatchCommitService::unlockedRecipeAsks()
{
    QFETCH(bool, answer);
    QFETCH(bool, committed);
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    f.answerUnlocked = answer;
    BatchCommitRequest r = f.request();
    r.entry->isLocked = false;
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(r, f.prompts());
    QCOMPARE(f.asked, QStringList{"Spring mix v3"});
    QCOMPARE(result.outcome == BatchCommitOutcome::Committed, committed);
    QCOMPARE(f.inventory.commitCalls, committed ? 1 : 0);
    QCOMPARE(f.store.stores, committed ? 1 : 0);
    QCOMPARE(f.inventory.quantity.value(0), committed ? 4000.0 : 5000.0);
}

// The question names the recipe as every list does: a built-in showcase in the interface language.
void TestBatchCommitService::unlockedShowcaseIsAskedAboutByItsShownName()
{
    // Must be a named local declared before the commit: a temporary would be destroyed at the end
    // of its statement, before the question is asked.
    const TestSupport::ScopedShippedTranslation german(QStringLiteral("de"));
    // Makes a translation that did not load fail here, not as a wrong name further down.
    QVERIFY(german.isLoaded());
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    f.answerUnlocked = false;
    BatchCommitRequest r = f.request();
    r.entry->name = QStringLiteral("QVN Showcase - Elite Balanced Fishmeal (boilie)");
    r.entry->isLocked = false;
    BatchCommitService service(f.inventory, f.store);
    service.commit(r, f.prompts());
    // Only the name is translated. The fixture's prompt appends " v3" itself.
    QCOMPARE(f.asked, QStringList{QStringLiteral("Ausgewogenes Elite-Fischmehl (Boilie) – QVN-Vorzeigerezept v3")});
}

void TestBatchCommitService::lotSelectionOpensOnceAndCancelEndsSilently()
{
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    // Both ingredients are tracked by lot, yet one dialog is expected, so the choice is made for
    // the whole batch and not per ingredient.
    f.inventory.lotTracked = {0, 1};
    f.cancelLots = true;
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(f.request(), f.prompts());
    QCOMPARE(f.lotDialogs, 1);
    QCOMPARE(result.outcome, BatchCommitOutcome::Cancelled);
    // An empty message is what makes the cancel silent, in contrast to a shortage, which returns a
    // text to show.
    QVERIFY(result.stockMessage.isEmpty());
    QCOMPARE(f.inventory.commitCalls, 0);
    QVERIFY(f.store.history.isEmpty());
}

void TestBatchCommitService::lotWarningsAreShownOnce_data()
{
    const QString expiredF1 = QStringLiteral("Selected lots are expired (warning only):\nFishmeal: lot F-1, expired 1/3/25");
    const QString expiredF2 = QStringLiteral("Selected lots are expired (warning only):\nFishmeal: lot F-2, expired 1/4/25");
    QTest::addColumn<QStringList>("commitWarnings");
    QTest::addColumn<QStringList>("toldInLotChoice");
    QTest::addColumn<QStringList>("shownAfterCommit");
    QTest::addRow("told in the lot choice") << QStringList{expiredF1} << QStringList{expiredF1} << QStringList{};
    QTest::addRow("the lot choice told nothing") << QStringList{expiredF1} << QStringList{} << QStringList{expiredF1};
    // Both warnings concern Fishmeal but name different lots. Having told of F-1 must not suppress
    // F-2, so matching by ingredient alone would fail this row.
    QTest::addRow("told of other lots") << QStringList{expiredF2} << QStringList{expiredF1} << QStringList{expiredF2};
}

/** A warning the lot choice has just shown is not shown again by the commit; one it did not show is, once. */
void TestBatchCommitService::lotWarningsAreShownOnce()
{
    QFETCH(QStringList, commitWarnings);
    QFETCH(QStringList, toldInLotChoice);
    QFETCH(QStringList, shownAfterCommit);
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    // One tracked ingredient is enough to open the lot dialog, whose answer carries the warnings
    // already told.
    f.inventory.lotTracked = {1};
    // What the inventory reports from the commit itself. The service has to hold it against the
    // warnings from the lot choice before showing anything.
    f.inventory.commitWarnings = commitWarnings;
    f.toldInLotChoice = toldInLotChoice;
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(f.request(), f.prompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QCOMPARE(f.lotDialogs, 1);
    QCOMPARE(f.lotWarningsShown, shownAfterCommit);
}

// Semolina needs 500 g and has 120 g, while Fishmeal has plenty. The refusal must cover the whole
// batch: Fishmeal stays at 5000 g and nothing is stored. The message gives amounts with two
// decimals, and the highlighted index is that of the short ingredient.
void TestBatchCommitService::insufficientStockNamesTheIngredient()
{
    Fixture f;
    f.inventory.quantity = {{0, 120}, {1, 5000}};
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(f.request(500.0), f.prompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::InsufficientStock);
    QCOMPARE(result.stockMessage, QStringLiteral("Batch requires 500.00 g but only 120.00 g available for Semolina.\n\n"
                                                 "Please restock this ingredient before committing the batch."));
    QCOMPARE(result.highlightIngredientIndex, 0);
    QCOMPARE(f.inventory.quantity.value(1), 5000.0);
    QCOMPARE(f.store.stores, 0);
}

void TestBatchCommitService::shortageMessageWithoutQuantityGap()
{
    // A refusal with enough quantity (for example a lot choice) explains itself.
    class Refusing : public FakeBatchInventory
    {
    public:
        BatchInventoryResult commitBatchConsumption(const QList<int> &, const QList<double> &, const QString &,
                                                    const QList<InventoryLotUsage> &) override
        {
            BatchInventoryResult r;
            // Index 1 needs 500 and has 5000, so a "requires 500 but only 5000 available" text
            // would make no sense. The reason given here must come through unchanged.
            r.shortage = {1, 500, 5000, QStringLiteral("Explicit lot selection does not cover required quantity.")};
            return r;
        }
    } inventory;
    Fixture f;
    // Uses the refusing inventory in place of the fixture's own, which only lends its store,
    // request and prompts here.
    BatchCommitService service(inventory, f.store);
    const BatchCommitResult result = service.commit(f.request(), f.prompts());
    QCOMPARE(result.stockMessage, QStringLiteral("Explicit lot selection does not cover required quantity."));
}

void TestBatchCommitService::twoCommitsInOneSecond()
{
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult first = service.commit(f.request(), f.prompts());
    const BatchCommitResult second = service.commit(f.request(), f.prompts());
    // The id is "B" plus the UTC seconds, here B1765789200. The second commit has the same clock
    // value, so the service must find another id for it.
    QCOMPARE(first.batchId, QStringLiteral("B%1").arg(f.request().nowUtc.toSecsSinceEpoch()));
    QVERIFY(first.batchId != second.batchId);
    QCOMPARE(f.inventory.commits.size(), 2);
    // Both commits drew stock: 5000 - 2 * 1000 = 3000.
    QCOMPARE(f.inventory.quantity.value(0), 3000.0);
    QCOMPARE(f.store.history.size(), 2);
    QCOMPARE(f.store.records.size(), 2);
    // The lot number counts on within the day, from 001 to 002.
    QCOMPARE(f.store.history.at(1).lotId, QStringLiteral("251215-002"));
}

void TestBatchCommitService::failedSaveKeepsRecordsAndHidesSuccess()
{
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    f.store.failing = {QStringLiteral("batches.json")};
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(f.request(), f.prompts());
    // A failed save does not turn the commit into a failure, because the stock is already
    // deducted. The caller learns of it from failedFiles and the empty success text, while the
    // batch and the production record stay in the store.
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QCOMPARE(result.failedFiles, QStringList{"batches.json"});
    QVERIFY(result.successText.isEmpty());
    QCOMPARE(f.store.history.size(), 1);
    QCOMPARE(f.store.records.size(), 1);

    // The service works on the fixture's store, so this takes effect without building a new one.
    // The next lot is 002 because the batch whose save failed still counts.
    f.store.failing.clear();
    const BatchCommitResult ok = service.commit(f.request(), f.prompts());
    QCOMPARE(ok.successText, QStringLiteral("Batch %1 committed (lot 251215-002). Recorded in Production Log. "
                                            "Inventory updated.")
                                 .arg(ok.batchId));
}

void TestBatchCommitService::recordsOfACommit()
{
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    // Prices are per gram: 1000 * 0.004 = 4.0 for Semolina. Fishmeal is not drawn and adds
    // nothing, and 10 eggs at 0.25 add 2.5, which gives the total of 6.5 checked below.
    f.inventory.cost = {{0, 0.004}, {1, 0.0}};
    BatchCommitRequest r = f.request(1000.0);
    r.amounts = {1000.0, 0.0};
    // A name of only spaces counts as none: the batch record leaves producedBy empty, while the
    // production record says "Unknown".
    r.settings.operatorName = QStringLiteral("  ");
    // With this flag set, the commit asks to lock the version at the two indices below. They must
    // reach the store's lock unchanged, stamped with the request's time.
    r.producedDiffersFromLastLocked = true;
    r.producedFamilyIndex = 0;
    r.producedVersionIndex = 2;
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(r, f.prompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    // The lock travels with the records, into the store's one change.
    QVERIFY(result.lockProducedVersion);
    // QVERIFY leaves the test on failure, so the lock is not dereferenced below when it is absent.
    QVERIFY(f.store.lock);
    QCOMPARE(f.store.lock->familyIndex, 0);
    QCOMPARE(f.store.lock->versionIndex, 2);
    QCOMPARE(f.store.lock->lockedAtUtc, r.nowUtc);

    const BatchRecord &b = result.batch;
    QVERIFY(b.hasEggs);
    QCOMPARE(b.eggsUsed, 10.0);
    // The total is a sum of floating-point products, so it is compared within a tolerance.
    QVERIFY2(qAbs(b.totalCost - 6.5) < 1e-9, qPrintable(QString::number(b.totalCost)));
    QVERIFY(b.hasEggCostAtCommit);
    QCOMPARE(b.items.at(0).cost, 4.0);
    QCOMPARE(b.items.at(0).ingredientName, QStringLiteral("Semolina"));
    QCOMPARE(b.recipeFamilyId, QStringLiteral("fam"));
    QCOMPARE(b.versionNumber, QStringLiteral("3"));
    QVERIFY(b.producedBy.isEmpty());
    QCOMPARE(b.lotId, QStringLiteral("251215-001"));

    const ProductionRecord &p = result.production;
    QCOMPARE(p.batchId, b.batchId);
    QCOMPARE(p.operatorName, QStringLiteral("Unknown"));
    // This is the price per gram, whereas the cost of the batch item above is the price of the
    // whole line, 4.0.
    QCOMPARE(p.frozen.items.at(0).costAtProduction, 0.004);
    QCOMPARE(p.frozen.items.at(0).gramsPerKg, 1000.0);
    QVERIFY(p.hasPredictionSnapshot);
    QCOMPARE(p.predictionSnapshot.storedBaitTypeWord, QStringLiteral("boilie"));
    QCOMPARE(p.predictionSnapshot.capturedAtUtc, r.nowUtc);
    QVERIFY(p.frozen.hasEggProductionSummary);
    QCOMPARE(p.frozen.totalEggs, 10.0);
    QCOMPARE(p.compositionFingerprint.size(), 64);
    QCOMPARE(f.store.records.last().batchId, b.batchId);
}

void TestBatchCommitService::unpricedLineMakesTheCostIncomplete_data()
{
    QTest::addColumn<double>("fishmealCost");
    QTest::addColumn<double>("fishmealGrams");
    QTest::addColumn<bool>("complete");
    QTest::addRow("every line priced") << 0.01 << 500.0 << true;
    // A price of 0 counts as unknown, not as free, once the batch draws on the line.
    QTest::addRow("fishmeal has no price") << 0.0 << 500.0 << false;
    // A line the batch does not draw on costs nothing whatever its price.
    QTest::addRow("unpriced line not drawn") << 0.0 << 0.0 << true;
}

void TestBatchCommitService::unpricedLineMakesTheCostIncomplete()
{
    QFETCH(double, fishmealCost);
    QFETCH(double, fishmealGrams);
    QFETCH(bool, complete);
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    f.inventory.cost = {{0, 0.004}, {1, fishmealCost}};
    BatchCommitRequest r = f.request(1000.0);
    r.amounts = {1000.0, fishmealGrams};
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(r, f.prompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    // The flag must agree in the batch, in the returned production record and in the stored one,
    // so a copy that drops it is noticed.
    QCOMPARE(result.batch.costComplete, complete);
    QCOMPARE(result.production.frozen.costComplete, complete);
    QCOMPARE(f.store.records.last().frozen.costComplete, complete);
}

// Without a recipe entry the commit still goes through, but whatever depends on the entry is left
// out: the unlocked question, the prediction snapshot and the egg summary. The finished weight is
// still 1.312 kg, since it comes from the request's own wet mix and yield.
void TestBatchCommitService::commitWithoutEntry()
{
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    BatchCommitRequest r = f.request();
    r.entry.reset();
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(r, f.prompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY(f.asked.isEmpty());
    QVERIFY(!result.production.hasPredictionSnapshot);
    QVERIFY(!result.production.frozen.hasEggProductionSummary);
    QVERIFY(qAbs(result.batch.finishedKg - 1.6 * 0.82) < 1e-12);
    QVERIFY(!result.lockProducedVersion);
}

void TestBatchCommitService::fingerprintIgnoresLineOrder()
{
    Fixture f;
    // Has to cover two commits, which together draw 2000 g of Semolina and 1000 g of Fishmeal.
    f.inventory.quantity = {{0, 9000}, {1, 9000}};
    BatchCommitService service(f.inventory, f.store);
    BatchCommitRequest a = f.request();
    BatchCommitRequest b = f.request();
    // Indices and amounts are swapped together, and the recipe lines are reversed below, so the
    // composition is the same and only its order differs. Swapping one list alone would describe
    // another recipe.
    b.ingredientIndices = {1, 0};
    b.amounts = {500.0, 1000.0};
    std::reverse(b.entry->items.begin(), b.entry->items.end());
    const QString first = service.commit(a, f.prompts()).production.compositionFingerprint;
    // The second commit also gets its own batch id, so equal fingerprints show that the id plays
    // no part in them.
    const QString second = service.commit(b, f.prompts()).production.compositionFingerprint;
    QCOMPARE(first, second);
}

void TestBatchCommitService::hookbaitEvidence_data()
{
    QTest::addColumn<BaitType>("baitType");
    QTest::addColumn<bool>("withIntelligence");
    QTest::addColumn<bool>("frozen");
    QTest::addRow("pop-up") << BaitType::Popup << true << true;
    QTest::addRow("boilie") << BaitType::Boilie << true << false;
    // Same bait type as the first row, so only the absent intelligence explains why no snapshot is
    // frozen.
    QTest::addRow("pop-up without intelligence") << BaitType::Popup << false << false;
}

void TestBatchCommitService::hookbaitEvidence()
{
    QFETCH(BaitType, baitType);
    QFETCH(bool, withIntelligence);
    QFETCH(bool, frozen);
    Fixture f;
    f.inventory.quantity = {{0, 5000}, {1, 5000}};
    // An empty map is enough for the pop-up row: what counts is whether the request points to one.
    // It must outlive the commit, as the request holds just its address.
    const IngredientIntelligenceMap intelligence;
    BatchCommitRequest r = f.request();
    r.entry->baitType = baitType;
    r.intelligence = withIntelligence ? &intelligence : nullptr;
    BatchCommitService service(f.inventory, f.store);
    const BatchCommitResult result = service.commit(r, f.prompts());
    QCOMPARE(result.production.frozen.hasHookbaitPerformanceSnapshot, frozen);
    // Holds for each row: the prediction snapshot records the bait type whether or not the
    // hookbait evidence is frozen.
    QCOMPARE(result.production.predictionSnapshot.storedBaitTypeWord, baitTypeWord(baitType));
    if (frozen)
        QVERIFY(!result.production.frozen.hookbaitPerformanceSnapshot.isEmpty());
}

// Runs without a GUI application, which suffices because the prompts are plain callbacks. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestBatchCommitService)
#include "TestBatchCommitService.moc"
