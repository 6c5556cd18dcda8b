// Choosing the recommended oil dose among the simulated moves, and the
// summary the advice item keeps of that choice.
#include "advisor/BoundaryDoseSearch.h"
#include "support/NearCompare.h"

#include <QTest>

#include <limits>

// Feeds hand-made dose candidates to the selection and checks which one wins, by which mode and
// with which counts. Move holds the few values a row cares about, and move() expands them into a
// full candidate with derived shares and bands. The selection then goes through
// buildDoseSearchSummary(), so each row checks both the choice and what is kept of it. The Pareto
// filter and the cost-first comparison are also tested on their own.
Q_DECLARE_METATYPE(OilDoseCandidate)

namespace {

// An aggregate with defaults at the end, so a row can give only dose, before, after and boundary.
// The order of the fields is therefore part of how the rows are written.
struct Move
{
    double dose;
    double before;
    double after;
    bool boundary;
    QString source = QStringLiteral("hemp_seed_meal");
    QString replacement = QStringLiteral("semolina");
    bool valid = true;
};

/** A simulated move of `dose` g/kg out of a 55 g/kg source in a 1000 g/kg dry mix. */
OilDoseCandidate move(const Move &m)
{
    OilDoseCandidate c;
    c.sourceKey = m.source;
    c.replacementId = m.replacement;
    c.actualDose = m.dose;
    c.nominalDose = m.dose;
    c.baselineIntensity = m.before;
    c.predictedIntensity = m.after;
    // Negative when the intensity falls: from 10.5 to 9.0 gives -1.5.
    c.intensityChange = m.after - m.before;
    c.baselineBand = QStringLiteral("High");
    // The band follows the boundary flag and not the intensity, so a row can claim the boundary
    // without any fall.
    c.predictedBand = m.boundary ? QStringLiteral("Moderate") : QStringLiteral("High");
    c.boundaryReached = m.boundary;
    // Both shares are percentages. A dose of 20 gives 20 / 10 = 2 % of the dry mix and 20 * 100 /
    // 55 = 36.4 % of the source.
    c.doseShareOfDry = m.dose / 10.0;
    c.doseShareOfSource = m.dose * 100.0 / 55.0;
    c.simulationValid = m.valid;
    return c;
}

} // namespace

class TestBoundaryDoseSearch : public QObject
{
    Q_OBJECT
private slots:
    void selection_data()
    {
        QTest::addColumn<QList<OilDoseCandidate>>("candidates");
        // The expected mode is 1 when a valid move reaches the boundary, 2 when valid moves exist
        // but none does, and 0 when no move is valid. The Pareto count stays 0 outside mode 2.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modeName");
        QTest::addColumn<QString>("reasonCode");
        QTest::addColumn<double>("dose");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("validCount");
        QTest::addColumn<int>("paretoCount");

        // The larger dose is listed first and falls further, by 5.5 against 1.5, so neither list
        // position nor the size of the fall can explain why 20 wins.
        QTest::addRow("boundary at 20 and 40: the smaller clears")
            << QList<OilDoseCandidate>{move({40, 10.5, 5.0, true}), move({20, 10.5, 9.0, true})} << 1
            << "BOUNDARY_REACHABLE_SMALLEST_ACTUAL_DOSE" << "BoundaryReachedSmallestClearingDose" << 20.0
            << "hemp_seed_meal" << 2 << 0;
        // The first move has a change of 0 and is not counted as valid despite its boundary flag.
        // That leaves the dose of 40, with a fall of 0.5, and the unreachable mode.
        QTest::addRow("reaching the boundary without a fall is not valid")
            << QList<OilDoseCandidate>{move({20, 10.5, 10.5, true}), move({40, 10.5, 10.0, false})} << 2
            << "BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST" << "SingleValidPositiveCandidate" << 40.0
            << "hemp_seed_meal" << 1 << 1;
        QTest::addRow("one valid candidate")
            << QList<OilDoseCandidate>{move({20, 11.0, 10.0, false}), move({40, 11.0, 9.0, true, "x", "y", false})}
            << 2 << "BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST" << "SingleValidPositiveCandidate" << 20.0
            << "hemp_seed_meal" << 1 << 1;
        // Falls of 2.0 and 1.0 for doses of 40 and 20: neither move beats the other on both
        // counts, so both stay on the front. The smaller source share, 36.4 % against 72.7 %, then
        // decides.
        QTest::addRow("two unreachable: smaller share of the source")
            << QList<OilDoseCandidate>{move({40, 12.0, 10.0, false}), move({20, 12.0, 11.0, false})} << 2
            << "BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST" << "BoundaryUnreachableSmallerPositiveAdjustment" << 20.0
            << "hemp_seed_meal" << 2 << 2;
        // Both fall by 1.0, so the dose of 40 only costs more and leaves the front. The reason
        // still speaks of a smaller adjustment and not of a single candidate, because it goes by
        // the two valid moves and not by the one left on the front.
        QTest::addRow("larger dose without a larger fall is dominated")
            << QList<OilDoseCandidate>{move({40, 12.0, 11.0, false}), move({20, 12.0, 11.0, false})} << 2
            << "BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST" << "BoundaryUnreachableSmallerPositiveAdjustment" << 20.0
            << "hemp_seed_meal" << 2 << 1;
        // A case-sensitive comparison would pick Beta_meal, since capital letters sort before
        // small ones.
        QTest::addRow("equal doses: source key ignoring case")
            << QList<OilDoseCandidate>{move({20, 10.5, 9.0, true, "Beta_meal"}), move({20, 10.5, 9.0, true, "alpha_meal"})}
            << 1 << "BOUNDARY_REACHABLE_SMALLEST_ACTUAL_DOSE" << "BoundaryReachedSmallestClearingDose" << 20.0
            << "alpha_meal" << 2 << 0;
        // Comparisons with NaN are false, so a plain search for the minimum could keep this first
        // entry. It still counts as valid, because its intensity does fall.
        QTest::addRow("a dose that is not a number never sorts first")
            << QList<OilDoseCandidate>{move({std::numeric_limits<double>::quiet_NaN(), 10.5, 9.0, true}),
                                       move({40, 10.5, 9.0, true, "second"})}
            << 1 << "BOUNDARY_REACHABLE_SMALLEST_ACTUAL_DOSE" << "BoundaryReachedSmallestClearingDose" << 40.0
            << "second" << 2 << 0;
        // The first move raises the intensity, and the second is marked invalid although it would
        // reach the boundary.
        QTest::addRow("no valid candidate")
            << QList<OilDoseCandidate>{move({20, 10.5, 11.0, false}), move({40, 10.5, 9.0, true, "x", "y", false})}
            << 0 << "NONE" << "" << 0.0 << "" << 0 << 0;
        QTest::addRow("empty list") << QList<OilDoseCandidate>{} << 0 << "NONE" << "" << 0.0 << "" << 0 << 0;
    }

    void selection()
    {
        QFETCH(QList<OilDoseCandidate>, candidates);
        QFETCH(int, mode);
        QFETCH(QString, modeName);
        QFETCH(QString, reasonCode);
        QFETCH(double, dose);
        QFETCH(QString, source);
        QFETCH(int, validCount);
        QFETCH(int, paretoCount);
        const BoundaryDoseSelection selection = selectBoundaryDose(candidates);
        QCOMPARE(int(selection.mode), mode);
        QCOMPARE(selection.modeName, modeName);
        QCOMPARE(selection.found, mode != 0);
        QCOMPARE(selection.inputCount, int(candidates.size()));
        QCOMPARE(selection.validCount, validCount);
        QCOMPARE(selection.paretoCount, paretoCount);
        const DoseSearchSummary summary = buildDoseSearchSummary(selection);
        QCOMPARE(summary.present, mode != 0);
        QCOMPARE(summary.reasonCode, reasonCode);
        // Dose and source are compared only when something was selected, so the last two columns
        // that rows without a choice give for them are not checked.
        if (selection.found) {
            QCOMPARE(selection.selected.actualDose, dose);
            QCOMPARE(summary.actualDose, dose);
            QCOMPARE(summary.sourceId, source);
        }
    }

    void summaryCopiesTheSelectedMove()
    {
        OilDoseCandidate chosen = move({20, 11.25, 8.25, true});
        chosen.predictedBand = QStringLiteral("Moderate");
        const DoseSearchSummary summary = buildDoseSearchSummary(selectBoundaryDose({chosen}));
        QVERIFY(summary.present);
        QVERIFY(summary.boundaryReached);
        QCOMPARE(summary.intensityBefore, 11.25);
        QCOMPARE(summary.intensityAfter, 8.25);
        QCOMPARE(summary.bandBefore, QStringLiteral("High"));
        QCOMPARE(summary.bandAfter, QStringLiteral("Moderate"));
        QCOMPARE(summary.replacementId, QStringLiteral("semolina"));
        QVN_COMPARE_NEAR(summary.doseShareOfDry, 2.0, 1e-12);
        QVN_COMPARE_NEAR(summary.doseShareOfSource, 2000.0 / 55.0, 1e-9);
    }

    // The dose of 40 that falls by 0.5 loses to both others and is removed. The two equal moves
    // must both survive, which requires that a move be strictly better in something before it can
    // displace another.
    void paretoFrontKeepsInputOrderAndDuplicates()
    {
        const OilDoseCandidate small = move({20, 12.0, 11.0, false});
        const OilDoseCandidate large = move({40, 12.0, 9.0, false});
        const OilDoseCandidate dominated = move({40, 12.0, 11.5, false});
        const QList<OilDoseCandidate> front = paretoFront({large, dominated, small, small});
        QCOMPARE(front.size(), 3);
        QCOMPARE(front.at(0).predictedIntensity, 9.0);
        QCOMPARE(front.at(1).actualDose, 20.0);
        QCOMPARE(front.at(2).actualDose, 20.0);
    }

    // Each row changes single fields of a copy of the base and leaves the rest alone, even where
    // the values no longer agree, such as a source share of 30 with the dose still at 20. This
    // isolates the key under test. The base has shares of 36.4 and 2.0, a change of -1.0 and a
    // dose of 20.
    void costFirstOrder_data()
    {
        QTest::addColumn<OilDoseCandidate>("a");
        QTest::addColumn<OilDoseCandidate>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        OilDoseCandidate base = move({20, 12.0, 11.0, false});
        OilDoseCandidate c = base;
        c.doseShareOfSource = 30.0;
        QTest::addRow("smaller share of the source") << c << base << true << false;
        c = base;
        c.doseShareOfDry = 1.0;
        QTest::addRow("smaller share of the dry mix") << c << base << true << false;
        c = base;
        c.intensityChange = -2.0;
        QTest::addRow("larger fall") << c << base << true << false;
        c = base;
        c.actualDose = 19.0;
        QTest::addRow("smaller dose") << c << base << true << false;
        c = base;
        c.sourceKey = QStringLiteral("Alpha");
        QTest::addRow("source key ignoring case") << c << base << true << false;
        c = base;
        c.replacementId = QStringLiteral("Rice_flour");
        QTest::addRow("replacement id ignoring case") << c << base << true << false;
        QTest::addRow("full tie") << base << base << false << false;
        c = base;
        // With NaN on one side the source share cannot decide, so the next key does: 1.0 against
        // 2.0 of the dry mix.
        c.doseShareOfSource = std::numeric_limits<double>::quiet_NaN();
        c.doseShareOfDry = 1.0;
        QTest::addRow("a key that is not a number is skipped") << c << base << true << false;
    }

    void costFirstOrder()
    {
        QFETCH(OilDoseCandidate, a);
        QFETCH(OilDoseCandidate, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        // Asking in both directions checks that the order is strict. In a full tie neither
        // candidate comes first, as a sort requires of its comparison.
        QCOMPARE(lexCostFirstBefore(a, b), aFirst);
        QCOMPARE(lexCostFirstBefore(b, a), bFirst);
    }
};

QTEST_GUILESS_MAIN(TestBoundaryDoseSearch)
#include "TestBoundaryDoseSearch.moc"
