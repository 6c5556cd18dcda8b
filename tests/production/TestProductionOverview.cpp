/*
 * Checks the monthly production overview, from raw records to the words on the screen.
 * computeMonthMetrics() reduces the full record list, the inventory and a month to one set of
 * figures, and the banner, the recommended actions and the cards are then built from those figures
 * alone. The tests mostly follow that path, comparing numbers first and texts after. Recurring
 * themes are the difference between weighed and estimated mass, costs known to be incomplete, and
 * too few batches for a verdict. Column count and month title are checked separately.
 */
#include "production/ProductionOverview.h"

#include "core/CurrencyFormat.h"
#include "production/BatchPlanning.h"

#include <QtTest>

#include <ctime>

namespace {

// Builds a run from what was committed, with nothing weighed. The estimated finished mass is wetKg
// * yield, so 12.5 kg at 0.8 gives 10 kg.
ProductionRecord run(const QString &recipe, const QDate &day, double wetKg, double yield, double cost)
{
    ProductionRecord r;
    r.recipeName = recipe;
    // Starts from local noon, then converts to UTC. Runs are counted by local month, and noon
    // keeps the day clear of midnight in whatever zone the test runs.
    r.producedAtUtc = QDateTime(day, QTime(12, 0)).toUTC();
    // Differs from the wet and finished masses used in the tests, so a figure taken from the wrong
    // field shows up.
    r.batchKg = 1.0;
    r.frozen.wetMixKg = wetKg;
    r.frozen.yieldFactor = yield;
    r.frozen.costTotal = cost;
    return r;
}

// An item is below its minimum when quantity is less than minStock; nothing else is filled in.
InventoryItem item(double quantity, double minimum)
{
    InventoryItem i;
    i.quantity = quantity;
    i.minStock = minimum;
    return i;
}

} // namespace

class TestProductionOverview : public QObject
{
    Q_OBJECT
private slots:
    void emptyMonth();
    void costTrend_data();
    void costTrend();
    void threeProblems();
    void monthFigures();
    void incompleteCostsAreLeftOut_data();
    void incompleteCostsAreLeftOut();
    void loggedOutcomeReplacesEstimate_data();
    void loggedOutcomeReplacesEstimate();
    void stabilityNeedsThreeBatches_data();
    void stabilityNeedsThreeBatches();
    void columns_data();
    void columns();
    void monthTitleInTheInterfaceLanguage_data();
    void monthTitleInTheInterfaceLanguage();
    void aRecordCountsInItsLocalMonth_data();
    void aRecordCountsInItsLocalMonth();
};

void TestProductionOverview::emptyMonth()
{
    // No records and no inventory: this must give usable figures without dividing by a batch count
    // or a mass of zero.
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics({}, {}, QDate(2025, 3, 1));
    QCOMPARE(ProductionOverview::bannerText(m), QStringLiteral("No production data for this period."));
    const QList<RecommendedAction> actions = ProductionOverview::buildRecommendedActions(m);
    // With no production there is one action, to start, and no advice on cost or yield beside it.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first().title, QStringLiteral("Start production"));
    // An empty month shows a dash, not a zero.
    QCOMPARE(ProductionOverview::cardTexts(m, "EUR", 2).batches, QStringLiteral("—"));
}

void TestProductionOverview::costTrend_data()
{
    QTest::addColumn<double>("marchCost");
    QTest::addColumn<bool>("costAction");
    QTest::addColumn<QString>("trendCard");
    // February: 10 kg for 10, 1.00 per kg.
    QTest::addRow("0.25 per kg") << 12.5 << false << "(+€ 0.25)";
    // 13.5 for 10 kg is 1.35 per kg, 0.35 above February. The row before rises by 0.25 and gets no
    // action, so the limit for the action lies between the two.
    QTest::addRow("0.35 per kg") << 13.5 << true << "(+€ 0.35)";
}

void TestProductionOverview::costTrend()
{
    QFETCH(double, marchCost);
    QFETCH(bool, costAction);
    QFETCH(QString, trendCard);
    // The whole list goes in; the function itself finds the month asked for and the month before
    // it, which the trend needs.
    const QList<ProductionRecord> records{run("A", QDate(2025, 2, 10), 12.5, 0.8, 10.0),
                                          run("A", QDate(2025, 3, 10), 12.5, 0.8, marchCost)};
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics(records, {}, QDate(2025, 3, 1));
    QVERIFY(m.hasCostTrend);
    // Both rows expect this banner, so the banner reacts to a smaller rise than the recommended
    // action does.
    QCOMPARE(ProductionOverview::bannerText(m),
             QStringLiteral("Production cost increased this month. Review ingredient usage."));
    QStringList titles;
    for (const RecommendedAction &a : ProductionOverview::buildRecommendedActions(m))
        titles << a.title;
    QCOMPARE(titles.contains(QStringLiteral("Reduce production cost")), costAction);
    QCOMPARE(ProductionOverview::cardTexts(m, "EUR", 2).costTrend, trendCard);
}

// Puts low yield, rising cost and low stock into one month, to check which of them are reported
// and in what order.
void TestProductionOverview::threeProblems()
{
    // Each run is 10 kg at 0.5, so 5 kg finished. The cost goes from 5 / 5 = 1.00 per kg in
    // February to 10 / 5 = 2.00 in March.
    QList<ProductionRecord> records{run("A", QDate(2025, 2, 10), 10, 0.5, 5.0),
                                    run("A", QDate(2025, 3, 10), 10, 0.5, 10.0)};
    // March's run weighed at half its wet mass: a low yield that is the batch's own.
    records[1].processObservations.setFinishedMassKg(
        makeObservationValue(5.0, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    // The first item holds 5 of a minimum of 10 and is low; the second holds 50 and is not, so the
    // banner must count 1.
    const OverviewMonthMetrics m =
        ProductionOverview::computeMonthMetrics(records, {item(5, 10), item(50, 10)}, QDate(2025, 3, 1));
    QStringList titles;
    for (const RecommendedAction &a : ProductionOverview::buildRecommendedActions(m))
        titles << a.title;
    // The order is fixed: yield, then cost, then stock. The banner has room for one message and
    // ranks them differently, with stock ahead of the other two.
    QCOMPARE(titles, (QStringList{"Improve drying efficiency", "Reduce production cost", "Restock critical ingredients"}));
    QCOMPARE(ProductionOverview::bannerText(m), QStringLiteral("Attention: 1 ingredients are below minimum stock."));
}

void TestProductionOverview::monthFigures()
{
    // Has neither wet mass, yield nor total cost, so the figures must come from the fallbacks:
    // batchKg for the mass and the item lines for the cost.
    ProductionRecord itemsOnly = run("B", QDate(2025, 3, 2), 0, 0, 0);
    ProductionRecordItem line;
    // The cost is per gram: 0.004 * 1000 g = 4.00 for this line.
    line.costAtProduction = 0.004;
    line.totalGramsUsed = 1000;
    itemsOnly.frozen.items = {line};
    itemsOnly.batchKg = 3.0;
    // The run on 1 April must be left out; its cost of 99 would be easy to see in the total.
    const QList<ProductionRecord> records{run("A", QDate(2025, 3, 1), 10, 0.8, 16), itemsOnly,
                                          run("C", QDate(2025, 4, 1), 10, 0.8, 99)};
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics(records, {}, QDate(2025, 3, 1));
    QCOMPARE(m.batchCount, 2);
    // 10 * 0.8 = 8 kg from A plus 3 kg from B's batchKg.
    QCOMPARE(m.producedKg, 11.0);
    // 16 from A plus 4 from B's item line.
    QCOMPARE(m.totalCost, 20.0);
    // Neither was weighed: no yield to average, and the kilograms say they are estimates.
    QCOMPARE(m.yieldSamples, 0);
    QCOMPARE(m.estimatedCount, 2);
    // A leads by kilograms, 8 against 3; by number of batches the two would be level.
    QCOMPARE(m.topRecipeName, QStringLiteral("A"));
    // There is no run in February to compare with, so the trend card shows a dash instead of a
    // rise from zero.
    QVERIFY(!m.hasCostTrend);
    const OverviewCards cards = ProductionOverview::cardTexts(m, "USD", 2);
    QCOMPARE(cards.producedKg, QStringLiteral("11.00 kg (2 estimated)"));
    QCOMPARE(cards.avgYield, QStringLiteral("—"));
    QCOMPARE(cards.topRecipe, QStringLiteral("A — 8.00 kg"));
    QCOMPARE(cards.costTrend, QStringLiteral("—"));
    // An empty inventory has nothing below its minimum, so it gets the same text as a well stocked
    // one.
    QCOMPARE(cards.inventory, QStringLiteral("All ingredients above minimum stock"));
}

void TestProductionOverview::incompleteCostsAreLeftOut_data()
{
    QTest::addColumn<bool>("firstComplete");
    QTest::addColumn<double>("totalCost");
    QTest::addColumn<QString>("totalCard");
    QTest::addColumn<QString>("perKgCard");
    // The expected amounts use the same formatter as the cards, so this test checks the added
    // remarks and not the currency format.
    const QString money16 = formatCurrencyAmount(16.0, QStringLiteral("USD"), 2);
    const QString money2 = formatCurrencyAmount(2.0, QStringLiteral("USD"), 2);
    // 16.00 over A's 8 kg; B's 1.75 is its eggs alone and neither its cost nor its kilograms count.
    QTest::addRow("one of two incomplete") << true << 16.0 << money16 + " (1 with incomplete cost left out)"
                                           << money2 + " (2 estimated) (1 with incomplete cost left out)";
    // With no complete cost left, the cards say so in words. The total is 0.0 inside the figures,
    // but showing it as money would make the month look free.
    QTest::addRow("every batch incomplete") << false << 0.0 << BatchPlanning::incompleteCostText()
                                            << BatchPlanning::incompleteCostText();
}

void TestProductionOverview::incompleteCostsAreLeftOut()
{
    QFETCH(bool, firstComplete);
    QFETCH(double, totalCost);
    QFETCH(QString, totalCard);
    QFETCH(QString, perKgCard);
    ProductionRecord a = run("A", QDate(2025, 3, 1), 10, 0.8, 16);
    // A is the run that may count; B is incomplete in both rows.
    a.frozen.costComplete = firstComplete;
    ProductionRecord b = run("B", QDate(2025, 3, 2), 10, 0.8, 1.75);
    b.frozen.costComplete = false;
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics({a, b}, {}, QDate(2025, 3, 1));
    QCOMPARE(m.batchCount, 2);
    // Incomplete cost affects the cost figures alone: both batches still count, and both masses of
    // 8 kg stay in the produced total.
    QCOMPARE(m.producedKg, 16.0);
    QCOMPARE(m.totalCost, totalCost);
    const OverviewCards cards = ProductionOverview::cardTexts(m, "USD", 2);
    QCOMPARE(cards.totalCost, totalCard);
    QCOMPARE(cards.avgCostPerKg, perKgCard);
}

// A negative mass means the field is not logged, and a negative yield means that no yield is
// expected. The source column says how the logged masses came about, which decides whether they
// count as weighed.
void TestProductionOverview::loggedOutcomeReplacesEstimate_data()
{
    QTest::addColumn<double>("loggedFinishedKg");
    QTest::addColumn<double>("loggedWetKg");
    QTest::addColumn<double>("producedKg");
    QTest::addColumn<double>("yieldPercent");
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("source");
    const int measured = int(ObservationSourceType::Measured);
    // Committed: 8.2 kg wet mix, estimated 97 % yield = 7.954 kg; an estimate gives no yield (-1).
    QTest::addRow("nothing logged") << -1.0 << -1.0 << 7.954 << -1.0 << "7.95 kg (1 estimated)" << measured;
    // The weighed 7.6 kg replaces the estimate, and the yield is taken over the committed wet
    // mass: 7.6 / 8.2 is about 92.7 %.
    QTest::addRow("finished mass logged") << 7.6 << -1.0 << 7.6 << 7.6 / 8.2 * 100.0 << "7.60 kg" << measured;
    // A mass typed in by the user counts as a real outcome just like a measured one.
    QTest::addRow("typed without the measured box") << 7.6 << -1.0 << 7.6 << 7.6 / 8.2 * 100.0 << "7.60 kg"
                                                    << int(ObservationSourceType::UserEntered);
    // A logged wet mass replaces the committed 8.2 kg in the yield: 7.6 / 8.0 = 95 %.
    QTest::addRow("finished and wet mass logged") << 7.6 << 8.0 << 7.6 << 95.0 << "7.60 kg" << measured;
    QTest::addRow("a logged zero is no outcome") << 0.0 << -1.0 << 7.954 << -1.0 << "7.95 kg (1 estimated)" << measured;
    // The editor prefills the commit's own estimate; saved untouched it is no weighing.
    QTest::addRow("prefilled estimate") << 6.0 << -1.0 << 7.954 << -1.0 << "7.95 kg (1 estimated)"
                                        << int(ObservationSourceType::DerivedFromFrozenSnapshot);
}

void TestProductionOverview::loggedOutcomeReplacesEstimate()
{
    QFETCH(double, loggedFinishedKg);
    QFETCH(double, loggedWetKg);
    QFETCH(double, producedKg);
    QFETCH(double, yieldPercent);
    QFETCH(QString, card);
    QFETCH(int, source);
    ProductionRecord record = run("A", QDate(2025, 3, 10), 8.2, 0.97, 20.0);
    // Both masses get the source of the data row. The enum travels through the table as an int and
    // is turned back here.
    const auto cell = [source](double kg) {
        return makeObservationValue(kg, ObservationSourceType(source), QStringLiteral("kg"), 1.0);
    };
    // Tests for >= 0 and not > 0, so that the row with a logged zero really stores one. With > 0
    // it would repeat the first row.
    if (loggedFinishedKg >= 0.0)
        record.processObservations.setFinishedMassKg(cell(loggedFinishedKg));
    if (loggedWetKg >= 0.0)
        record.processObservations.setStartingWetMassKg(cell(loggedWetKg));
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics({record}, {}, QDate(2025, 3, 1));
    QVERIFY2(qAbs(m.producedKg - producedKg) < 1e-9, qPrintable(QString::number(m.producedKg, 'g', 12)));
    // An estimate must not enter the yield average, since it would just return the yield factor it
    // was made from.
    QCOMPARE(m.yieldSamples, yieldPercent < 0.0 ? 0 : 1);
    if (yieldPercent >= 0.0)
        QVERIFY2(qAbs(m.avgYieldPercent - yieldPercent) < 1e-9,
                 qPrintable(QString::number(m.avgYieldPercent, 'g', 12)));
    QCOMPARE(ProductionOverview::cardTexts(m, "EUR", 2).producedKg, card);
    // Cost per kg is divided by the same mass as the produced figure: 20 / 7.6 when weighed, 20 /
    // 7.954 when estimated.
    QVERIFY2(qAbs(m.avgCostPerKg - 20.0 / producedKg) < 1e-9, qPrintable(QString::number(m.avgCostPerKg, 'g', 12)));
}

// Two conditions come before a verdict of stability: three batches in the month, then three of
// them weighed. The banner names the one that is missing, and both cases give the same action.
void TestProductionOverview::stabilityNeedsThreeBatches_data()
{
    QTest::addColumn<int>("batches");
    QTest::addColumn<int>("weighed");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("action");
    QTest::addRow("one") << 1 << 1 << "Too few batches to judge stability: 1 logged this month, 3 needed."
                         << "Log more batches";
    QTest::addRow("two") << 2 << 2 << "Too few batches to judge stability: 2 logged this month, 3 needed."
                         << "Log more batches";
    // Three weighed batches are exactly enough, so the limit is included.
    QTest::addRow("three weighed") << 3 << 3 << "Production is stable. Costs and yield are within expected range."
                                   << "Production is running smoothly";
    // Estimates only repeat the model: no verdict of stability from them.
    QTest::addRow("three, one weighed")
        << 3 << 1 << "Too few weighed batches to judge stability: 1 of 3 weighed this month, 3 needed."
        << "Log more batches";
    QTest::addRow("four, none weighed")
        << 4 << 0 << "Too few weighed batches to judge stability: 0 of 4 weighed this month, 3 needed."
        << "Log more batches";
}

void TestProductionOverview::stabilityNeedsThreeBatches()
{
    QFETCH(int, batches);
    QFETCH(int, weighed);
    QFETCH(QString, banner);
    QFETCH(QString, action);
    QList<ProductionRecord> records;
    // The runs fall on consecutive days in March with equal cost and mass, and there are none in
    // February, so no cost trend can take over the banner.
    for (int i = 0; i < batches; ++i) {
        records << run("A", QDate(2025, 3, 10 + i), 10, 0.9, 10.0);
        // The first runs get the weighings. 8.9 of 10 kg is 89 %, high enough that no action on
        // yield appears.
        if (i < weighed)
            records.last().processObservations.setFinishedMassKg(
                makeObservationValue(8.9, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    }
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics(records, {}, QDate(2025, 3, 1));
    QCOMPARE(ProductionOverview::bannerText(m), banner);
    const QList<RecommendedAction> actions = ProductionOverview::buildRecommendedActions(m);
    // The action is the only one, so advice to log more batches never stands beside the message
    // that all runs smoothly.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first().title, action);
}

void TestProductionOverview::columns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // The switch to three columns includes 1400 itself; one pixel less gives two.
    QTest::addRow("1400") << 1400 << 3;
    QTest::addRow("1399") << 1399 << 2;
}

void TestProductionOverview::columns()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QCOMPARE(ProductionOverview::kpiColumnsForWidth(width), columns);
}

// The language is passed in, so the title does not depend on the system locale. Month names keep
// the capitals of their language: "Dezember", but "prosinac".
void TestProductionOverview::monthTitleInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addRow("English") << "en" << "December 2026";
    QTest::addRow("German") << "de" << "Dezember 2026";
    // Standalone, not the declined "grudnia" of "18 grudnia 2026".
    QTest::addRow("Polish") << "pl" << QStringLiteral("grudzień 2026");
    QTest::addRow("Croatian") << "hr" << "prosinac 2026";
    // Blanks around the language code are trimmed; otherwise the lookup could fall back to another
    // language.
    QTest::addRow("padded code") << " it " << "dicembre 2026";
}

void TestProductionOverview::monthTitleInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QCOMPARE(ProductionOverview::monthTitle(QDate(2026, 12, 1), language), title);
}


// The rows lie just inside and just outside March at both ends. Read as UTC dates, the first would
// count as February and the last as March, both the opposite of what is expected.
void TestProductionOverview::aRecordCountsInItsLocalMonth_data()
{
    QTest::addColumn<QDateTime>("producedAtUtc");
    QTest::addColumn<int>("inMarch");
    // Berlin: UTC+1 until 30 March 2025, UTC+2 after it.
    QTest::addRow("00:30 on 1 March") << QDateTime(QDate(2025, 2, 28), QTime(23, 30), Qt::UTC) << 1;
    QTest::addRow("23:59 on 28 February") << QDateTime(QDate(2025, 2, 28), QTime(22, 59), Qt::UTC) << 0;
    QTest::addRow("23:59 on 31 March, summer time") << QDateTime(QDate(2025, 3, 31), QTime(21, 59), Qt::UTC) << 1;
    // 22:00 UTC is midnight at UTC+2. With the winter offset it would be 23:00 on 31 March and
    // would still count, so this row needs the change to summer time.
    QTest::addRow("00:00 on 1 April") << QDateTime(QDate(2025, 3, 31), QTime(22, 0), Qt::UTC) << 0;
}

void TestProductionOverview::aRecordCountsInItsLocalMonth()
{
    QFETCH(QDateTime, producedAtUtc);
    // qgetenv() returns an empty value for an unset variable as well as an empty one, so whether
    // TZ was set is read separately. Both reads must come before the change below.
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again; without it, local times could still use the zone loaded
    // earlier.
    tzset();
    // The QtTest check macros return from the function when they fail, so the zone is restored by
    // a guard that runs on every way out. Otherwise a failed row would leave Berlin time set for
    // whatever runs after it.
    auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    });
    ProductionRecord record = run("A", QDate(2025, 3, 10), 12.5, 0.8, 10.0);
    // Replaces the local noon set by run() with the exact moment of the data row.
    record.producedAtUtc = producedAtUtc;
    const OverviewMonthMetrics m = ProductionOverview::computeMonthMetrics({record}, {}, QDate(2025, 3, 1));
    // Compares directly with the "inMarch" column of the current row, so that column needs no
    // QFETCH.
    QTEST(m.batchCount, "inMarch");
}

QTEST_GUILESS_MAIN(TestProductionOverview)
#include "TestProductionOverview.moc"
