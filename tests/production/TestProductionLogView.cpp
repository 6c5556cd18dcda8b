/*
 * Checks how a production log turns records into sorted rows of text cells, how filters and quick
 * date ranges choose records, and how the hookbait panel words a frozen snapshot. The tests build
 * most of their input with the record() helper and hand it to a Table or to static functions of
 * ProductionLogView. A Table also takes the committed batches, which it needs for the egg columns.
 * Each test makes its own data, so no state passes from one to the next.
 */
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "production/ProductionLogView.h"

#include <QtTest>

namespace {

// The feedback argument picks one of three states: 1 gives a free note, 2 gives a structured shelf
// code, and any other number leaves the record without observations. An invalid producedUtc is
// allowed and stands for a run with no known time.
ProductionRecord record(const QString &id, const QString &recipe, const QDateTime &producedUtc, int feedback = 0)
{
    ProductionRecord r;
    r.batchId = id;
    r.recipeName = recipe;
    // Shown as "v2" in the version cell, and matched by the "v2" search in filters_data(), so
    // changing it breaks both tests.
    r.recipeVersion = 2;
    r.operatorName = QStringLiteral("Ann");
    r.lotId = QStringLiteral("L-") + id;
    r.producedAtUtc = producedUtc;
    // The flag and the content are set together, because content without the flag does not count
    // as feedback.
    if (feedback == 1) {
        r.hasProcessObservations = true;
        r.processObservations.notes = QStringLiteral("note");
    } else if (feedback == 2) {
        r.hasProcessObservations = true;
        r.processObservations.shelfOutcomeId = QStringLiteral("acceptable");
    }
    return r;
}

} // namespace

// QtTest runs the private slots as tests in the order declared here. A slot ending in _data is not
// a test itself: it fills the table for the slot of the same name, which then runs once per row.
class TestProductionLogView : public QObject
{
    Q_OBJECT
private slots:
    void rowsNewestFirst();
    void outcomeCells_data();
    void outcomeCells();
    void feedbackSortKeys();
    void eggCellsFollowTheirRow();
    void quickRanges_data();
    void quickRanges();
    void filters_data();
    void filters();
    void emptyStates();
    void hookbaitPanel();
    void options();
};

void TestProductionLogView::rowsNewestFirst()
{
    // The input order is B1, B2, B3, with B3 two days after B1 and B2 without a valid time. The
    // expected order B3, B1, B2 shows newest first and invalid times last.
    const QDateTime t(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    const ProductionLogView::Table table(
        {record("B1", "A", t), record("B2", "A", QDateTime()), record("B3", "A", t.addDays(2))}, {});
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.row(0).batchId, QStringLiteral("B3"));
    QCOMPARE(table.row(1).batchId, QStringLiteral("B1"));
    // record() must follow the sorted order as row() does. With the input order, index 1 would
    // give B2.
    QCOMPARE(table.record(1).batchId, QStringLiteral("B1"));
    QCOMPARE(table.row(2).cells.at(0), QStringLiteral("-"));
    // A row has one cell for each header, so a new header needs its cell text too.
    QCOMPARE(table.row(0).cells.size(), ProductionLogView::headers().size());
    QCOMPARE(table.row(0).cells.at(4), QStringLiteral("v2"));
    // A column past the headers has no text.
    QCOMPARE(table.cell(0, int(ProductionLogView::headers().size())), QString());
}

void TestProductionLogView::outcomeCells_data()
{
    // A negative mass means that nothing was weighed; the record then keeps just its committed
    // estimate.
    QTest::addColumn<double>("weighedKg");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("yield");
    // 8.2 kg wet mix estimated at 97 %.
    QTest::addRow("estimate") << -1.0 << "7.95 (estimated)" << "97.0";
    // 7.6 / 8.2 = 0.9268, shown as 92.7. The weighed mass replaces the estimate in both cells, not
    // in the finished mass alone.
    QTest::addRow("weighed") << 7.6 << "7.60 (weighed)" << "92.7";
}

void TestProductionLogView::outcomeCells()
{
    QFETCH(double, weighedKg);
    QFETCH(QString, finished);
    QFETCH(QString, yield);
    ProductionRecord r = record("B1", "A", QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC));
    r.frozen.wetMixKg = 8.2;
    r.frozen.yieldFactor = 0.97;
    // hasProcessObservations stays off here, yet the weighed mass must still reach the cells. That
    // flag decides the feedback status, not the outcome.
    if (weighedKg > 0.0)
        r.processObservations.setFinishedMassKg(
            makeObservationValue(weighedKg, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    const QStringList headers = ProductionLogView::headers();
    const QStringList cells = ProductionLogView::Table({r}, {}).row(0).cells;
    QCOMPARE(cells.at(headers.indexOf(QStringLiteral("Finished kg"))), finished);
    QCOMPARE(cells.at(headers.indexOf(QStringLiteral("Yield %"))), yield);
}

void TestProductionLogView::feedbackSortKeys()
{
    const QDateTime t(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    // All three runs share one time and come in as structured, none, notes, so the order checked
    // below can come from the status values alone.
    const ProductionLogView::Table table({record("S", "A", t, 2), record("N", "A", t, 0), record("P", "A", t, 1)}, {});
    QList<ProductionLogView::Row> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows.append(table.row(r));
        // The status can be asked from the table or read from the row, and both must agree for
        // every row.
        QCOMPARE(table.feedbackStatus(r), rows.last().feedbackStatus);
    }
    // The status doubles as a sort key, so its numbers must rise from no feedback through notes to
    // structured feedback.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.feedbackStatus < b.feedbackStatus; });
    QCOMPARE(rows.at(0).cells.at(7), QStringLiteral("No feedback"));
    QCOMPARE(rows.at(1).cells.at(7), QStringLiteral("Process notes"));
    QCOMPARE(rows.at(2).cells.at(7), QStringLiteral("Structured feedback"));
    QCOMPARE(rows.at(2).feedbackKey, QStringLiteral("structured_feedback"));
    // The second line of the tool tip carries the count. The single shelf code set by record()
    // gives 1, and the wording stays plural.
    QCOMPARE(rows.at(2).feedbackToolTip,
             QStringLiteral("Structured production feedback is available for this production.\n1 structured observations"));
}

void TestProductionLogView::eggCellsFollowTheirRow()
{
    // Two runs whose committed batches used different eggs: fresh ones, and powder alone.
    const QDateTime t(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    BatchRecord fresh;
    fresh.batchId = QStringLiteral("F");
    fresh.hasEggs = true;
    fresh.eggsUsed = 40;
    // No fresh eggs are entered here, so the egg source has to be found from the batch items.
    BatchRecord powder;
    powder.batchId = QStringLiteral("P");
    BatchItem item;
    item.ingredientId = QStringLiteral("whole_egg_powder");
    item.ingredientName = QStringLiteral("Whole egg powder");
    item.amount = 250;
    powder.items = {item};
    // F is a day newer, so it becomes row 0 although both lists put P first. Batches must
    // therefore be matched by batchId; matching them by position would show powder beside F.
    ProductionLogView::Table table({record("P", "A", t), record("F", "A", t.addDays(1))}, {powder, fresh});
    const int source = int(ProductionLogView::headers().indexOf(QStringLiteral("Egg source")));
    // indexOf() gives -1 for a missing header, and this check stops the test before that is used
    // as a column.
    QVERIFY(source >= 0);
    // Asked row after row and back again, each row keeps its own batch's cells.
    QCOMPARE(table.cell(0, source), QStringLiteral("Fresh eggs"));
    QCOMPARE(table.cell(1, source), QStringLiteral("Whole egg powder"));
    QCOMPARE(table.cell(0, source), QStringLiteral("Fresh eggs"));
    // After a reorder the same row number shows the other run, and its eggs.
    table.reorder({1, 0});
    // {1, 0} is its own inverse, so it gives the same result whether its entries name old rows or
    // new ones.
    QCOMPARE(table.record(0).batchId, QStringLiteral("P"));
    QCOMPARE(table.cell(0, source), QStringLiteral("Whole egg powder"));
    QCOMPARE(table.cell(1, source), QStringLiteral("Fresh eggs"));
}

void TestProductionLogView::quickRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QDate>("from");
    // The range includes today: 4 to 10 March is seven days.
    QTest::addRow("7d") << int(ProductionLogView::QuickRange::Days7) << QDate(2025, 3, 4);
    // 9 to 28 February is 20 days, and 1 to 10 March adds 10, which makes 30 with today included.
    QTest::addRow("30d") << int(ProductionLogView::QuickRange::Days30) << QDate(2025, 2, 9);
    QTest::addRow("this year") << int(ProductionLogView::QuickRange::ThisYear) << QDate(2025, 1, 1);
}

void TestProductionLogView::quickRanges()
{
    QFETCH(int, range);
    QFETCH(QDate, from);
    // Today's date is passed in, so the result does not depend on the clock.
    QCOMPARE(ProductionLogView::quickRangeStart(ProductionLogView::QuickRange(range), QDate(2025, 3, 10)), from);
}

void TestProductionLogView::filters_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("ids");
    // Search ignores case. An empty search, an empty feedback key and a null date each leave the
    // records unlimited on that point.
    QTest::addRow("abc finds ABC Mix") << "abc" << "" << QDate() << QStringList{"B1"};
    QTest::addRow("digit in version") << "v2" << "" << QDate() << QStringList{"B1", "B2", "B3"};
    QTest::addRow("feedback key") << "" << "process_notes" << QDate() << QStringList{"B2"};
    // With a start of 2 March, B1 on 1 March is too early and B2 on 4 March stays. B3 has no valid
    // time, so it cannot meet a date limit, though it passes while no date is set.
    QTest::addRow("from drops invalid times") << "" << "" << QDate(2025, 3, 2) << QStringList{"B2"};
}

void TestProductionLogView::filters()
{
    QFETCH(QString, search);
    QFETCH(QString, feedback);
    QFETCH(QDate, from);
    QFETCH(QStringList, ids);
    // Noon UTC is the same calendar day in zones from UTC-12 to UTC+11, which keeps the date limit
    // away from midnight.
    const QDateTime t(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    const QList<ProductionRecord> records{record("B1", "ABC Mix", t), record("B2", "Spring", t.addDays(3), 1),
                                          record("B3", "Spring", QDateTime())};
    ProductionLogView::Filter filter;
    filter.search = search;
    filter.feedbackKey = feedback;
    filter.from = from;
    QStringList got;
    for (const ProductionRecord &r : ProductionLogView::filteredRecords(records, filter))
        got << r.batchId;
    // The lists are compared in order, so filtering must keep the input order; it does not sort
    // newest first as the table does.
    QCOMPARE(got, ids);
}

void TestProductionLogView::emptyStates()
{
    // The first number counts all records and the second those left after filtering. Zero of zero
    // means an empty log, zero of three means filters that are too narrow, and one shown row needs
    // no text.
    QCOMPARE(ProductionLogView::emptyStateText(0, 0),
             QStringLiteral("No production records.\nBatches recorded through Commit Batch will appear here."));
    QCOMPARE(ProductionLogView::emptyStateText(3, 0),
             QStringLiteral("No matching production records.\nChange the filters or date range."));
    QVERIFY(ProductionLogView::emptyStateText(3, 1).isEmpty());
}

void TestProductionLogView::hookbaitPanel()
{
    // A null record is valid input and means that no run is selected, which reads differently from
    // a run without a snapshot.
    QCOMPARE(ProductionLogView::hookbaitDetail(nullptr).text,
             QStringLiteral("Select a production run to view hookbait performance."));
    ProductionRecord r;
    QCOMPARE(ProductionLogView::hookbaitDetail(&r).text, QStringLiteral("Hookbait performance not recorded"));

    HookbaitPerformanceSnapshot s;
    s.effectiveType = QStringLiteral("popup");
    s.liftClass = QStringLiteral("strong");
    s.physicsConfidence = QStringLiteral("medium");
    s.buoyancyKnown = true;
    // 62.5 % is an exact tie in binary, and the tool tip must round it up to 63.
    s.buoyancy01 = 0.625;
    s.explicitCount = 3;
    s.estimatedCount = 2;
    s.missingCount = 1;
    r.frozen.hasHookbaitPerformanceSnapshot = true;
    // The record holds the snapshot as JSON, so the panel text also depends on toJson() keeping
    // these fields. The flag above must be set with it.
    r.frozen.hookbaitPerformanceSnapshot = HookbaitPerformanceSnapshot::toJson(s);
    const ProductionLogView::HookbaitDetail detail = ProductionLogView::hookbaitDetail(&r);
    QCOMPARE(detail.text, QStringLiteral("Hookbait Performance (Frozen at batch commit)\n"
                                         "Popup · Strong lift · Medium confidence · Informational"));
    QVERIFY2(detail.toolTip.contains(QStringLiteral("Buoyancy tendency: 63%")), qPrintable(detail.toolTip));
    QVERIFY(detail.toolTip.contains(QStringLiteral("Physics evidence: Explicit 3 · Estimated 2 · Missing 1")));
    QVERIFY(detail.accessibleDescription.startsWith(QStringLiteral("Provenance: Frozen at batch commit. ")));
}

void TestProductionLogView::options()
{
    const QDateTime t(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    // A name made of blanks alone must not become a filter choice.
    ProductionRecord blank = record("B4", "  ", t);
    // The options come out sorted and without repeats: beta, Alpha, beta and the blank name give
    // Alpha, beta.
    QCOMPARE(ProductionLogView::recipeOptions({record("B1", "beta", t), record("B2", "Alpha", t),
                                              record("B3", "beta", t), blank}),
             (QStringList{"Alpha", "beta"}));
}

// Starts a QCoreApplication without a GUI, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProductionLogView)
#include "TestProductionLogView.moc"
