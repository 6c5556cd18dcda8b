/*
 * Checks the data behind the batch history tab without a window: the table rows, the search and
 * date filter, the cost chart and a few texts. batch() makes records that a
 * BatchHistoryView::Table turns into rows of cells, newest first, while each row keeps the index
 * of its record in the history. Most slots therefore hand over a list in one order and read it
 * back in the other. Where a batch has a weighed production record or an incomplete cost, the
 * tests fix which value wins over the stored estimate.
 */
#include "production/BatchHistoryView.h"

#include "core/production/BatchName.h"

#include <QtTest>

namespace {

// Takes the time as local and stores it as UTC text, so cells that show local time read the same
// in whatever zone the test runs. An invalid time leaves the text empty, which stands for an
// undated batch. Ids are "B-" plus the name, and the filter rows name their expected batches by
// them.
BatchRecord batch(const QString &name, const QDateTime &local, bool locked = false)
{
    BatchRecord b;
    b.recipeName = name;
    b.batchId = QStringLiteral("B-") + name;
    b.batchKg = 5;
    b.finishedKg = 4;
    b.totalCost = 24;
    b.versionNumber = QStringLiteral("2");
    b.recipeWasLocked = locked;
    b.timestampUtc = local.isValid() ? local.toUTC().toString(Qt::ISODate) : QString();
    return b;
}

using Costs = QList<QPair<QString, double>>;

} // namespace

class TestBatchHistoryView : public QObject
{
    Q_OBJECT
private slots:
    void newestFirstWithIndices();
    void cells_data();
    void cells();
    void weighedOutcomeReplacesTheEstimate();
    void eggSourceIsWhatTheBatchUsed_data();
    void eggSourceIsWhatTheBatchUsed();
    void filter_data();
    void filter();
    void chart_data();
    void chart();
    void messages();
};

void TestBatchHistoryView::newestFirstWithIndices()
{
    const QDateTime t(QDate(2025, 3, 1), QTime(10, 0));
    const BatchHistoryView::Table table(
        {batch("Old", t), batch("Mid", t.addDays(1)), batch("New", t.addDays(2))}, AppSettings(), {}, nullptr);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.row(0).cells.at(0), QStringLiteral("New (v2)"));
    // Row 2 is the oldest batch, which was first in the list, so its index points back to 0. Code
    // that goes from a selected row to its record needs this index and not the row number.
    QCOMPARE(table.row(2).historyIndex, 0);
    QCOMPARE(table.batch(2).batchId, QStringLiteral("B-Old"));
    QCOMPARE(table.row(2).cells.at(5), QStringLiteral("1 Mar 2025 10:00:00"));
    QCOMPARE(table.row(0).cells.size(), BatchHistoryView::headers().size());
    // The fixture sets neither operator nor lot: the operator line stays with nothing after it,
    // while the lot line is left out altogether.
    QCOMPARE(table.row(0).toolTip, QStringLiteral("Batch ID: B-New\nProduced by: "));
    // One column past the last gives an empty string and no failure.
    QCOMPARE(table.cell(0, int(BatchHistoryView::headers().size())), QString());
}

void TestBatchHistoryView::cells_data()
{
    QTest::addColumn<double>("wet");
    QTest::addColumn<double>("perKg");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("wetCell");
    QTest::addColumn<QString>("perKgCell");
    QTest::addColumn<bool>("complete");
    // With no wet mix stored the cell falls back to the batch size of 5 kg. With no cost per kg
    // stored it is worked out from the total, 24 over the 4 kg finished.
    QTest::addRow("derived cost per kg") << 0.0 << 0.0 << 24.0 << "5.00" << "€ 6.00" << true;
    QTest::addRow("no cost") << 6.5 << 0.0 << 0.0 << "6.50" << "—" << true;
    // A stored cost per kg wins over the derived one, which would be 6.00 here.
    QTest::addRow("stored cost per kg") << 6.0 << 7.25 << 24.0 << "6.00" << "€ 7.25" << true;
    // The eggs alone were priced: their 1.19 per kg is not the batch's cost.
    QTest::addRow("unpriced line") << 6.0 << 1.19 << 1.75 << "6.00" << "incomplete" << false;
}

void TestBatchHistoryView::cells()
{
    QFETCH(double, wet);
    QFETCH(double, perKg);
    QFETCH(double, total);
    QFETCH(QString, wetCell);
    QFETCH(QString, perKgCell);
    QFETCH(bool, complete);
    BatchRecord b = batch("Spring mix", QDateTime());
    b.costComplete = complete;
    b.wetMixKg = wet;
    b.costPerKgFinished = perKg;
    b.totalCost = total;
    b.lotId = QStringLiteral("251215-001");
    const BatchHistoryView::Row row = BatchHistoryView::Table({b}, AppSettings(), {}, nullptr).row(0);
    QCOMPARE(row.cells.at(1), wetCell);
    QCOMPARE(row.cells.at(3), perKgCell);
    // The batch was made with an invalid time, and a dash stands in for the missing date.
    QCOMPARE(row.cells.at(5), QStringLiteral("-"));
    QVERIFY(row.toolTip.endsWith(QStringLiteral("\nLot: 251215-001")));
}

void TestBatchHistoryView::weighedOutcomeReplacesTheEstimate()
{
    BatchRecord committed = batch(QStringLiteral("Krill"), QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    committed.batchId = QStringLiteral("B7");
    committed.finishedKg = 7.95;
    committed.totalCost = 38.0;
    // Stored as about 4.78 per kg. A stored value normally wins, as in cells(), so this shows that
    // a weighed mass overrides it and the cost is worked out anew.
    committed.costPerKgFinished = 38.0 / 7.95;
    ProductionRecord logged;
    logged.batchId = QStringLiteral("B7");
    logged.processObservations.setFinishedMassKg(
        makeObservationValue(7.6, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    // Has the same measured mass under another batch's id. It must leave B7 on its estimate, which
    // shows that records are matched by id and not by place in the list.
    ProductionRecord other;
    other.batchId = QStringLiteral("B8");
    other.processObservations.setFinishedMassKg(logged.processObservations.finishedMassKg());
    const QStringList headers = BatchHistoryView::headers();
    const int finishedColumn = int(headers.indexOf(QStringLiteral("Finished (kg)")));
    const int costColumn = int(headers.indexOf(QStringLiteral("€/kg")));
    AppSettings settings;
    settings.currency = QStringLiteral("EUR");
    const QStringList estimate = BatchHistoryView::Table({committed}, settings, {}, nullptr, {other}).row(0).cells;
    QCOMPARE(estimate.at(finishedColumn), QStringLiteral("7.95 (estimated)"));
    const QStringList weighed = BatchHistoryView::Table({committed}, settings, {}, nullptr, {logged}).row(0).cells;
    QCOMPARE(weighed.at(finishedColumn), QStringLiteral("7.60 (weighed)"));
    // 38 over 7.6 kg, not over the estimated 7.95 kg.
    QCOMPARE(weighed.at(costColumn), QStringLiteral("€ 5.00"));
}

void TestBatchHistoryView::eggSourceIsWhatTheBatchUsed_data()
{
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("eggPowderGrams");
    QTest::addColumn<QString>("source");
    QTest::addRow("40 fresh eggs") << 40.0 << 0.0 << "Fresh eggs";
    QTest::addRow("egg powder only") << 0.0 << 250.0 << "Whole egg powder";
    QTest::addRow("both") << 20.0 << 250.0 << "Mixed egg source";
}

void TestBatchHistoryView::eggSourceIsWhatTheBatchUsed()
{
    QFETCH(double, eggs);
    QFETCH(double, eggPowderGrams);
    QFETCH(QString, source);
    // A batch with no frozen egg record (an older batch, or none written): its own items and eggs say it.
    BatchRecord b = batch("Spring mix", QDateTime());
    // Stays true for the powder row with zero eggs, so the flag alone must not lead to "Fresh
    // eggs"; the amounts decide.
    b.hasEggs = true;
    b.eggsUsed = eggs;
    if (eggPowderGrams > 0.0) {
        BatchItem powder;
        powder.ingredientId = QStringLiteral("whole_egg_powder");
        powder.ingredientName = QStringLiteral("Whole egg powder");
        powder.amount = eggPowderGrams;
        b.items = {powder};
    }
    // Beside a batch without eggs, asked after it and before it: each row keeps its own cells.
    const BatchHistoryView::Table table({b, batch("Plain", QDateTime())}, AppSettings(), {}, nullptr);
    const int column = int(BatchHistoryView::headers().indexOf(QStringLiteral("Egg source")));
    QVERIFY(column >= 0);
    // Row 0 is read, then row 1, then row 0 again. A cell text carried over from the row asked
    // before would show up as a difference in the last two checks of row 0.
    const QString plain = table.cell(0, column);
    QCOMPARE(table.cell(1, column), source);
    QVERIFY2(table.cell(0, column) != source, qPrintable(plain));
    QCOMPARE(table.cell(0, column), plain);
    QCOMPARE(table.row(1).cells.at(column), source);
}

void TestBatchHistoryView::filter_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("language");
    // The lock sign counts as searchable text of a locked batch; "Locked" is the one record made
    // with that flag.
    QTest::addRow("lock sign") << "🔒" << 0 << QStringList{"B-Locked"} << "C";
    // The search ignores case: "MIX" finds "Spring mix".
    QTest::addRow("MIX") << "MIX" << 0 << QStringList{"B-Spring mix"} << "C";
    // Seen from 10 March, 3 March 23:59 is still inside and 2 March 23:59 is outside. The undated
    // batch appears in none of the date ranges.
    QTest::addRow("last 7 days") << "" << 2 << QStringList{"B-Seven", "B-Spring mix", "B-Locked"} << "C";
    QTest::addRow("today") << "" << 1 << QStringList{"B-Spring mix", "B-Locked"} << "C";
    QTest::addRow("last 30 days") << "" << 3 << QStringList{"B-Eight", "B-Seven", "B-Spring mix", "B-Locked"} << "C";
    // The time cell in the language's form ("10.03.25 08:00") is for the eye; the range reads the stored time.
    QTest::addRow("today in German") << "" << 1 << QStringList{"B-Spring mix", "B-Locked"} << "de";
    QTest::addRow("last 7 days in German") << "" << 2 << QStringList{"B-Seven", "B-Spring mix", "B-Locked"} << "de";
}

void TestBatchHistoryView::filter()
{
    QFETCH(QString, needle);
    QFETCH(int, range);
    QFETCH(QStringList, visible);
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    // QCOMPARE leaves the function at once when it fails. The guard puts the default locale back
    // even then, so a failing German row does not change the language for the rows and slots after
    // it.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    // The current time is handed to isVisible() and not read from the clock, so the ranges do not
    // move with the day of the run. "Locked" lies exactly on it and still counts as today.
    const QDateTime now(QDate(2025, 3, 10), QTime(9, 0));
    const QList<BatchRecord> history{batch("Undated", QDateTime()),
                                     batch("Eight", QDateTime(QDate(2025, 3, 2), QTime(23, 59))),
                                     batch("Seven", QDateTime(QDate(2025, 3, 3), QTime(23, 59))),
                                     batch("Spring mix", now.addSecs(-3600)), batch("Locked", now, true)};
    QStringList got;
    const BatchHistoryView::Table table(history, AppSettings(), {}, nullptr);
    for (int row = 0; row < table.rowCount(); ++row) {
        if (BatchHistoryView::isVisible(table, row, needle, BatchHistoryView::Range(range), now))
            got.prepend(table.batch(row).batchId);
    }
    QCOMPARE(got, visible);
}

void TestBatchHistoryView::chart_data()
{
    QTest::addColumn<Costs>("costs");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("slices");
    QTest::addColumn<QString>("centre");
    // Slices are drawn for positive costs, but the centre adds up the full list: 5 + 3 + 0 - 1 =
    // 7. The star marks the highlighted slice, here the largest.
    QTest::addRow("positive only, sum keeps negatives")
        << Costs{{"a", 5}, {"b", 3}, {"c", 0}, {"d", -1}} << true << QStringList{"a:5*", "b:3"} << "€ 7.00";
    Costs ten;
    // Built in rising order, while the slices are expected in falling order, so the chart has to
    // sort. The eight largest keep their names, and i2 and i1 merge into Other with 2 + 1 = 3.
    for (int i = 1; i <= 10; ++i)
        ten.append({QStringLiteral("i%1").arg(i), double(i)});
    QTest::addRow("ten entries") << ten << true
                                 << QStringList{"i10:10*", "i9:9", "i8:8", "i7:7", "i6:6", "i5:5", "i4:4", "i3:3",
                                                "Other:3"}
                                 << "€ 55.00";
    // A sum of zero leaves no slices, even though "a" alone is positive.
    QTest::addRow("zero sum") << Costs{{"a", 1}, {"b", -1}} << true << QStringList{} << "No costs recorded";
    QTest::addRow("nothing priced") << Costs{{"Fishmeal", 0}, {"Fresh eggs", 0}} << true << QStringList{}
                                    << "No costs recorded";
    // Eggs at € 0.30 each, the fishmeal in stock without a price: a cost is recorded, but not the whole.
    QTest::addRow("eggs priced, a line not") << Costs{{"Fishmeal", 0}, {"Fresh eggs", 3.6}} << false
                                             << QStringList{} << "Cost\nincomplete";
}

void TestBatchHistoryView::chart()
{
    // The alias is needed here: QFETCH is a macro and would take the comma inside the pair type as
    // the start of another argument.
    QFETCH(Costs, costs);
    QFETCH(bool, complete);
    QFETCH(QStringList, slices);
    QFETCH(QString, centre);
    const BatchHistoryView::CostChart chart = BatchHistoryView::costChart(costs, complete, QStringLiteral("EUR"));
    QStringList got;
    for (const BatchHistoryView::Slice &s : chart.slices)
        got << QStringLiteral("%1:%2%3").arg(s.label).arg(s.value).arg(s.highlighted ? "*" : "");
    QCOMPARE(got, slices);
    QCOMPARE(chart.centreText, centre);
}

void TestBatchHistoryView::messages()
{
    QCOMPARE(BatchHistoryView::noSelectionMessage(),
             QStringLiteral("Select a committed batch in the history list first."));
    BatchRecord b;
    b.recipeVersion = 4;
    // The leading space belongs to the label, so it can follow a recipe name directly, as in "New
    // (v2)". Without a version the label is empty and the name stays as it is.
    QCOMPARE(batchVersionLabel(b), QStringLiteral(" (v4)"));
    b.recipeVersion = 0;
    b.versionId = 0;
    QCOMPARE(batchVersionLabel(b), QString());
}

// A plain core application is enough, because the view is tested as rows, slices and texts and no
// widget is created.
QTEST_GUILESS_MAIN(TestBatchHistoryView)
#include "TestBatchHistoryView.moc"
