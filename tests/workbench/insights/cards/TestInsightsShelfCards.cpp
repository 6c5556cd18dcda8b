/*
 * Checks the text helpers behind the shelf cards and then the cards built from them. Coverage and
 * drying profile are table-driven, while the finished-bait text is compared line by line, since
 * both the order of lines and the absence of unknown figures matter. The last test feeds a recipe
 * without lines through buildInsightsShelfCards and expects the same unavailable text that
 * finishedBaitText gives for a default insight.
 */
#include "workbench/insights/cards/InsightsShelfCards.h"

#include <QtTest>

class TestInsightsShelfCards : public QObject
{
    Q_OBJECT

private slots:
    void coverageLine_data();
    void coverageLine();
    void dryingProfile_data();
    void dryingProfile();
    void finishedBaitLines();
    void finishedBaitUnavailable();
    void noLinesGiveNoShelfEstimate();
};

void TestInsightsShelfCards::coverageLine_data()
{
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QString>("line");
    QTest::addRow("complete") << 1.0 << "Coverage: 100% — Complete data";
    // Coverage is capped: 1.2 reads 100%, not 120%.
    QTest::addRow("above one is complete") << 1.2 << "Coverage: 100% — Complete data";
    QTest::addRow("half") << 0.5 << "Coverage: 50% — Partial data";
    // Zero coverage shows a dash in place of a percentage, so it cannot be read as a measured 0%.
    QTest::addRow("none") << 0.0 << "Coverage: — — Data unavailable";
}

void TestInsightsShelfCards::coverageLine()
{
    QFETCH(double, coverage);
    QFETCH(QString, line);
    QCOMPARE(nutrientCoverageLine(coverage, QStringLiteral("Protein")), line);
}

void TestInsightsShelfCards::dryingProfile_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("drying");
    QTest::addRow("legacy shelf stable") << 5 << 3;
    // Both -1 and 4 give 1; of these rows only profile 5 gives 3.
    QTest::addRow("none") << -1 << 1;
    QTest::addRow("hardness goal") << 4 << 1;
}

void TestInsightsShelfCards::dryingProfile()
{
    QFETCH(int, profile);
    QFETCH(int, drying);
    QCOMPARE(shelfDryingProfile(profile), drying);
}

void TestInsightsShelfCards::finishedBaitLines()
{
    RecipeCompositionInsight insight;
    insight.finishedMoisturePct = 14.26;
    // When set, this figure wins over finishedMoisturePct: the text shows 12.0%, not 14.3%.
    insight.shelfMoisturePct = 12.04;
    // A fraction shown as a percentage with one decimal: 0.7125 is 71.25, printed as 71.3%.
    insight.finishedYieldFactor = 0.7125;
    insight.finishedProteinPct = 38.5;
    insight.finishedProteinCoverage01 = 0.5;
    insight.finishedFatPct = 9.0;
    insight.finishedFatCoverage01 = -1.0; // unknown: no coverage line
    insight.finishedFiberPct = -1.0;      // missing: no line at all
    const QStringList lines = finishedBaitText(insight, std::nullopt).split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{"Air dried (informational only; does not affect scores).",
                                 "Protein, fat and fibre use finished-bait mass basis.", "Residual moisture: 12.0%",
                                 "Yield: 71.3%", "Protein: 38.5%", "Coverage: 50% — Partial data", "Fat: 9.0%"}));
    // The dough as made: its rolling figures, and its moisture and yield over the analysis's.
    FinishedBaitDough dough;
    dough.workability.state.effectiveHydrationPct = 35.26;
    dough.workability.label = QStringLiteral("Too dry");
    dough.moisture.valid = true;
    dough.moisture.residualMoisturePct = 19.94;
    dough.moisture.yieldFactorEquivalent = 0.9;
    const QStringList made = finishedBaitText(insight, dough).split(QLatin1Char('\n'));
    // Skips the two opening lines. The dough adds two rolling lines and replaces both figures
    // after them: moisture 12.0% becomes 19.9%, and yield 71.3% becomes 90.0%.
    QCOMPARE(made.mid(2, 4), (QStringList{"Rolling hydration: 35.3%", "Rolling dough: Too dry",
                                          "Residual moisture: 19.9%", "Yield: 90.0%"}));
    // Without the shelf model's refinement the drying model's moisture stands.
    insight.shelfMoisturePct = -1.0;
    QVERIFY(finishedBaitText(insight, std::nullopt).contains(QStringLiteral("Residual moisture: 14.3%")));
}

void TestInsightsShelfCards::finishedBaitUnavailable()
{
    QCOMPARE(finishedBaitText(RecipeCompositionInsight(), std::nullopt), QStringLiteral("—\n(Estimate unavailable for this recipe.)"));
}

void TestInsightsShelfCards::noLinesGiveNoShelfEstimate()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Empty");
    const RecipeCompositionInsight insight;
    InsightsShelfInput input;
    // The input holds plain pointers, so the recipe and the insight must outlive the build call.
    input.workingCopy = &recipe;
    input.insight = &insight;
    input.legacyOptimizationProfile = 5;
    const InsightsShelfCards cards = buildInsightsShelfCards(input);
    // The drying profile is still resolved from profile 5 when there is nothing to estimate.
    QCOMPARE(cards.dryingProfile, 3);
    QVERIFY(cards.shelfLife.visible);
    QCOMPARE(cards.shelfLife.body, QStringLiteral("—\n(Estimate unavailable for this recipe.)"));
    QVERIFY(cards.shelfLife.details.isEmpty());
    // With no details to open, the card stays visible but offers no button.
    QVERIFY(!cards.shelfLife.detailsButtonVisible);
}

QTEST_GUILESS_MAIN(TestInsightsShelfCards)
#include "TestInsightsShelfCards.moc"
