/*
 * Checks how a score breakdown is built from a composition insight, compared with another
 * breakdown and closed against a final score. The build tests fill an insight by hand, call build
 * and read back the notes or ingredient impacts. The delta tests feed two hand-made breakdowns to
 * categoryDelta, whose rows must add up to the score change. The last test runs recorder and
 * service together on one insight, where the breakdown has to be marked valid and recording
 * started before finishing has an effect.
 */
#include "analysis/results/RecipePerformanceBreakdown.h"

#include "analysis/insights/PerformanceBreakdownFrame.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/PerformanceAttribution.h"
#include "core/Recipe.h"

#include <QTest>

#include <cmath>

namespace {

// The note texts are compared whole, so a changed word or limit in the production wording fails
// the data rows. The percentages quoted in them are the same limits that the rows probe at their
// edges.
const QString kProteinNote = QStringLiteral(
    "Protein share appears elevated (at or above 55%). This is an observational note only; score unchanged.");
const QString kMilkNote =
    QStringLiteral("Milk protein share appears elevated (at or above 25%). Informational; score unchanged.");
const QString kOilNote =
    QStringLiteral("Oil saturation signal appears high (0.75 or more on its 0 to 1 scale). Informational; score unchanged.");
const QString kSolubleNote = QStringLiteral("Soluble attraction profile appears elevated (solubility and leakage "
                                            "above preferred explanatory ranges). Informational; score unchanged.");

// One id fills the contribution, stage and category fields, so a row has the same key whichever of
// them is used for matching. The residual flag is left alone here, which means that a flag seen on
// a delta row was set by categoryDelta.
PerformanceContribution row(const QString &id, const QString &label, double value)
{
    PerformanceContribution c;
    c.contributionId = id;
    c.stageId = id;
    c.categoryId = id;
    c.category = label;
    c.contribution = value;
    return c;
}

// The final score is taken as given and not summed from the rows. Callers must pass a matching
// total, such as 30 + 10 + 0.004 = 40.004, or the sum check in deltaRows cannot hold.
RecipePerformanceBreakdown breakdown(const QList<PerformanceContribution> &rows, double finalScore)
{
    RecipePerformanceBreakdown b;
    b.valid = true;
    b.contributions = rows;
    b.finalScore = finalScore;
    b.generatedAtUtc = QStringLiteral("2026-01-01T10:00:00Z");
    return b;
}

} // namespace

class TestRecipePerformanceBreakdown : public QObject
{
    Q_OBJECT
private slots:
    // Notes are expected in a fixed order, protein before milk protein, because the lists are
    // compared element by element. A milk protein share counts towards both limits: 60 passes 55
    // and 25 and gives two notes, while 30 passes only 25 and gives one.
    void saturationNotes_data()
    {
        QTest::addColumn<QList<InsightShare>>("shares");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<QStringList>("notes");
        using L = QList<InsightShare>;
        QTest::addRow("milk protein 60") << L{{"Milk Protein", 60.0}} << 0.0 << 0.0 << 0.0
                                         << QStringList{kProteinNote, kMilkNote};
        QTest::addRow("milk protein 30") << L{{"Milk Protein", 30.0}} << 0.0 << 0.0 << 0.0 << QStringList{kMilkNote};
        QTest::addRow("milk protein 55 inclusive") << L{{"Milk Protein", 55.0}} << 0.0 << 0.0 << 0.0
                                                   << QStringList{kProteinNote, kMilkNote};
        // Two shares over the limit must not repeat the note, and a label without "Milk" must not
        // bring in the milk note even at 56.
        QTest::addRow("two protein shares, one note") << L{{"Protein A", 56.0}, {"Protein B", 56.0}} << 0.0 << 0.0
                                                      << 0.0 << QStringList{kProteinNote};
        QTest::addRow("oil score 0.75") << L{} << 0.75 << 0.0 << 0.0 << QStringList{kOilNote};
        // Both signals are needed for the soluble note. Solubility stays at 0.72 in the two rows
        // and leakage alone moves from 0.64 to 0.65, which pins the inclusive leakage limit.
        QTest::addRow("solubility without leakage") << L{} << 0.0 << 0.72 << 0.64 << QStringList{};
        QTest::addRow("soluble profile") << L{} << 0.0 << 0.72 << 0.65 << QStringList{kSolubleNote};
    }
    void saturationNotes()
    {
        QFETCH(QList<InsightShare>, shares);
        QFETCH(double, oil);
        QFETCH(double, solubility);
        QFETCH(double, leakage);
        QFETCH(QStringList, notes);
        RecipeCompositionInsight insight;
        insight.roleGroupPercentages = shares;
        insight.oilScore = oil;
        insight.solubilityScore = solubility;
        insight.leakageScore = leakage;
        RecipePerformanceBreakdown b;
        // A leftover message shows that build replaces the list; appending would leave "stale" in
        // front of the expected notes.
        b.saturationMessages = {QStringLiteral("stale")};
        RecipePerformanceBreakdown::build(&b, insight);
        QCOMPARE(b.saturationMessages, notes);
    }

    // Lower limits are inclusive: 18 is already HighShare and 17.99 falls to ModerateShare, just
    // as 3 is MinorShare and 2.99 is VerySmallShare.
    void shareClasses_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("role");
        QTest::addRow("18") << 18.0 << "HighShare";
        QTest::addRow("17.99") << 17.99 << "ModerateShare";
        QTest::addRow("8") << 8.0 << "ModerateShare";
        QTest::addRow("3") << 3.0 << "MinorShare";
        QTest::addRow("2.99") << 2.99 << "VerySmallShare";
    }
    void shareClasses()
    {
        QFETCH(double, share);
        QFETCH(QString, role);
        RecipeCompositionInsight insight;
        insight.ingredientShares = {{QStringLiteral("Semolina"), share}};
        // This warning does not mention Semolina, so the mere presence of a warning must not
        // change the role that the share gives.
        insight.warnings = {QStringLiteral("Binder share is low.")};
        RecipePerformanceBreakdown b;
        RecipePerformanceBreakdown::build(&b, insight);
        QCOMPARE(b.ingredientImpacts.size(), 1);
        QCOMPARE(b.ingredientImpacts.first().role, role);
        QCOMPARE(b.ingredientImpacts.first().attributionKind, QStringLiteral("Informational"));
        QVERIFY(b.ingredientImpacts.first().ingredientId.isEmpty());
    }

    // A share of 30 would be HighShare by size, so WarningReferenced shows that being named in a
    // warning takes precedence. The match ignores case: "Fishmeal" is found in "fishmeal".
    void warningReferencedImpacts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addRow("named in lower case") << "Fishmeal" << "WarningReferenced";
        // Any text contains the empty string, so a plain substring search would wrongly count a
        // nameless ingredient as named in the warning.
        QTest::addRow("empty name") << "" << "HighShare";
        QTest::addRow("not named") << "Whey" << "HighShare";
    }
    void warningReferencedImpacts()
    {
        QFETCH(QString, name);
        QFETCH(QString, role);
        RecipeCompositionInsight insight;
        insight.ingredientShares = {{name, 30.0}};
        insight.warnings = {QStringLiteral("Too much fishmeal for a cold-water bait.")};
        RecipePerformanceBreakdown b;
        RecipePerformanceBreakdown::build(&b, insight);
        QCOMPARE(b.ingredientImpacts.first().role, role);
    }

    // The rows cover an id in both breakdowns, one only in the earlier and two only in the later.
    // A missing side counts as 0, so oil gives 0 - 10 = -10 and Zeta gives 1 - 0 = 1.
    void deltaRows()
    {
        const RecipePerformanceBreakdown a =
            breakdown({row("nutrition_weighted", "Nutrition", 30.0), row("oil_weighted", "Oil", 10.0),
                       row("final_residual", "Final residual", 0.004)},
                      40.004);
        const RecipePerformanceBreakdown b =
            breakdown({row("nutrition_weighted", "Nutrition profile", 32.0), row("Zeta", "Zeta", 1.0),
                       row("structure_weighted", "Structure", 5.0), row("final_residual", "Final residual", -0.002)},
                      37.998);
        const PerformanceBreakdownDelta d = RecipePerformanceBreakdown::categoryDelta(a, b);
        QVERIFY(d.valid);
        QCOMPARE(d.before, 40.004);
        QCOMPARE(d.baselineGeneratedAtUtc, QStringLiteral("2026-01-01T10:00:00Z"));
        QStringList keys;
        for (const PerformanceContribution &r : d.rows)
            keys << r.contributionId;
        // Capital letters sort before small ones.
        QCOMPARE(keys, (QStringList{"Zeta", "final_residual", "nutrition_weighted", "oil_weighted",
                                    "structure_weighted"}));
        QCOMPARE(d.rows.at(0).contribution, 1.0);
        // The residual moves by just -0.002 - 0.004 = -0.006, yet it keeps its row; without it the
        // rows would no longer add up to the delta.
        QVERIFY(d.rows.at(1).isResidual);
        QCOMPARE(d.rows.at(2).category, QStringLiteral("Nutrition profile")); // the later label wins
        QCOMPARE(d.rows.at(3).contribution, -10.0);
        QCOMPARE(d.rows.at(3).polarity, ContributionPolarity::Negative);
        // Sequence follows the sorted position counted from 0, so the fifth row carries 4.
        QCOMPARE(d.rows.at(4).sequence, 4);
        double sum = 0.0;
        // By hand: 1 - 0.006 + 2 - 10 + 5 = -2.006, which equals 37.998 - 40.004. The tolerance
        // allows for floating-point rounding.
        for (const PerformanceContribution &r : d.rows)
            sum += r.contribution;
        QVERIFY2(std::abs(sum - d.delta) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(sum).arg(d.delta)));
    }

    void deltaEdges_data()
    {
        QTest::addColumn<bool>("beforeValid");
        QTest::addColumn<bool>("afterValid");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("valid");
        QTest::addRow("itself") << true << true << true << true;
        QTest::addRow("earlier not valid") << false << true << false << false;
        QTest::addRow("later not valid") << true << false << false << false;
    }
    void deltaEdges()
    {
        QFETCH(bool, beforeValid);
        QFETCH(bool, afterValid);
        QFETCH(bool, same);
        QFETCH(bool, valid);
        RecipePerformanceBreakdown a = breakdown({row("x", "X", 2.0)}, 2.0);
        // The copy is taken before the valid flags are set, so each side gets its own flag
        // afterwards. Comparing a breakdown with its equal is valid but has no rows, since
        // unchanged categories are dropped.
        RecipePerformanceBreakdown b = same ? a : breakdown({row("y", "Y", 3.0)}, 3.0);
        a.valid = beforeValid;
        b.valid = afterValid;
        const PerformanceBreakdownDelta d = RecipePerformanceBreakdown::categoryDelta(a, b);
        QCOMPARE(d.valid, valid);
        // Holds for invalid input too: although X and Y differ there, no partial rows and no score
        // change may come out.
        QVERIFY(d.rows.isEmpty());
        QCOMPARE(d.delta, 0.0);
    }

    void finalizeOnTheInsight()
    {
        RecipeCompositionInsight insight;
        insight.ingredientShares = {{QStringLiteral("Semolina"), 40.0}};
        PerformanceAttribution recorder;
        RecipeInsightsService::finishPerformanceBreakdown(insight, Recipe{}, 50.0); // never opened: nothing happens
        QVERIFY(insight.performanceBreakdown.ingredientImpacts.isEmpty());

        insight.performanceBreakdown.valid = true;
        // The recorder gets the address of the breakdown inside the insight, so the component
        // added next lands in the object that is finished below.
        recorder.startRecording(&insight.performanceBreakdown);
        recorder.addWeightedComponent(QStringLiteral("nutrition_weighted"), QStringLiteral("Nutrition"), 49.996,
                                      QString(), true);
        RecipeInsightsService::finishPerformanceBreakdown(insight, Recipe{}, 50.0);
        // Finishing twice must change nothing. The first call closes the gap 50 - 49.996 = 0.004
        // with a residual row, giving two contributions; a second residual or a second Semolina
        // impact would break the counts below.
        RecipeInsightsService::finishPerformanceBreakdown(insight, Recipe{}, 50.0);
        const RecipePerformanceBreakdown &b = insight.performanceBreakdown;
        QCOMPARE(b.finalScore, 50.0);
        QCOMPARE(b.contributions.size(), 2);
        QCOMPARE(b.ingredientImpacts.size(), 1);
        const double sum = RecipePerformanceBreakdown::contributionSum(b);
        QVERIFY2(std::abs(sum - 50.0) <= 1e-6, qPrintable(QString::number(sum, 'f', 8)));
    }
};

QTEST_GUILESS_MAIN(TestRecipePerformanceBreakdown)
#include "TestRecipePerformanceBreakdown.moc"
