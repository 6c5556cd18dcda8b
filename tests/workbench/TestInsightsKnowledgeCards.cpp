/*
 * Checks the texts and visibility flags that are built from a composition insight, without any
 * workbench or widget. The insights are filled by hand with just the fields a test needs, and the
 * rest stays at its defaults. A quality baseline is passed in and changed by the call: it holds
 * the score and recipe key of the last refresh, which the next one is compared with.
 */
#include "workbench/InsightsKnowledgeCards.h"

#include "analysis/metrics/ScorePresentation.h"

#include <QtTest>

namespace {

// The valid flag matters: without it the cards report that no breakdown is available, as the last
// test shows. The argument is the raw score, before calibration.
RecipeCompositionInsight breakdownInsight(double rawQuality)
{
    RecipeCompositionInsight insight;
    insight.recipeQualityScore = rawQuality;
    insight.performanceBreakdown.valid = true;
    insight.performanceBreakdown.baitType = QStringLiteral("boilie");
    return insight;
}

Recipe boilie()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Knowledge test");
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), QStringLiteral("dry"), 1000.0, QStringLiteral("fm")}};
    return recipe;
}

} // namespace

class TestInsightsKnowledgeCards : public QObject
{
    Q_OBJECT

private slots:
    void qualityChangeLine_data();
    void qualityChangeLine();
    void contributionKeepsFiveLargest();
    void warningsJoinBothLists();
    void breakdownMissingSaysSo();
};

// previousBelow says how far the old score lies under the new one, so a positive value is a rise.
// The rows sit on both sides of the limits: 0.04 would round to a change of 0.0 and gives no line,
// 39.9 is still shown, 40 is not.
void TestInsightsKnowledgeCards::qualityChangeLine_data()
{
    QTest::addColumn<double>("previousBelow");
    QTest::addColumn<bool>("sameRecipe");
    QTest::addColumn<QString>("change");

    QTest::addRow("moved by 0.04: no line") << 0.04 << true << "";
    QTest::addRow("moved by 2.5") << 2.5 << true << "+2.5";
    QTest::addRow("moved down by 2.5") << -2.5 << true << "-2.5";
    QTest::addRow("moved by 39.9") << 39.9 << true << "+39.9";
    QTest::addRow("moved by 40: no line") << 40.0 << true << "";
    QTest::addRow("another recipe: no line") << 2.5 << false << "";
}

void TestInsightsKnowledgeCards::qualityChangeLine()
{
    QFETCH(double, previousBelow);
    QFETCH(bool, sameRecipe);
    QFETCH(QString, change);
    const RecipeCompositionInsight insight = breakdownInsight(70.0);
    // The shown score is calibrated, so the expected text and the baseline are derived from the
    // same function. The test then holds whatever 70.0 is mapped to.
    const double quality = ScorePresentation::calibratedQualityScore(70.0);
    InsightsQualityBaseline baseline;
    // With previousBelow 2.5 the old score is quality minus 2.5, and the line must read +2.5.
    baseline.score = quality - previousBelow;
    baseline.recipeKey = QStringLiteral("key-a");
    baseline.valid = true;
    const QStringList lines =
        performanceBreakdownLines(insight, sameRecipe ? QStringLiteral("key-a") : QStringLiteral("key-b"), baseline);
    // The quality line comes first whether or not a change line follows.
    QCOMPARE(lines.first(), QStringLiteral("Recipe Quality: %1").arg(quality, 0, 'f', 1));
    const QStringList changeLines = lines.filter(QStringLiteral("Recipe Quality change"));
    if (change.isEmpty())
        QVERIFY2(changeLines.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    else
        QCOMPARE(changeLines, QStringList{QStringLiteral("Recipe Quality change: ") + change});
    // The shown quality becomes the baseline of the next refresh.
    QCOMPARE(baseline.score, quality);
    // The key moves along with the score, even when no change line was shown. After the row with
    // another recipe, the baseline belongs to key-b.
    QCOMPARE(baseline.recipeKey, sameRecipe ? QStringLiteral("key-a") : QStringLiteral("key-b"));
}

void TestInsightsKnowledgeCards::contributionKeepsFiveLargest()
{
    RecipeCompositionInsight insight;
    for (int i = 1; i <= 7; ++i)
        insight.ingredientShares.append({QStringLiteral("Line %1").arg(i), double(i)});
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards =
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline);
    const QStringList body = cards.ingredientContribution.body.split(QLatin1Char('\n'));
    QCOMPARE(body.size(), 5);
    QCOMPARE(body.first(), QStringLiteral("• Line 7 — 7.0%"));
    QCOMPARE(cards.ingredientContribution.details.split(QLatin1Char('\n')).size(), 7);
    QVERIFY(cards.ingredientContribution.detailsButtonVisible);

    // Exactly five shares is the edge: nothing is cut from the body, so details and body are equal
    // and the button has no use.
    insight.ingredientShares = insight.ingredientShares.mid(0, 5);
    const InsightsKnowledgeCards five =
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline);
    QVERIFY(!five.ingredientContribution.detailsButtonVisible);
    QCOMPARE(five.ingredientContribution.details, five.ingredientContribution.body);
}

void TestInsightsKnowledgeCards::warningsJoinBothLists()
{
    RecipeCompositionInsight insight;
    insight.warnings = {QStringLiteral("Oil is high")};
    insight.usagePurposeWarnings = {QStringLiteral("Too soft for a hookbait")};
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards =
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline);
    // General warnings come before those about the usage purpose, one per line with the same mark.
    QCOMPARE(cards.warnings.body, QStringLiteral("⚠ Oil is high\n⚠ Too soft for a hookbait"));
    QVERIFY(!cards.behaviourInsights.visible);
    QVERIFY(!cards.attractionSystem.visible);
}

void TestInsightsKnowledgeCards::breakdownMissingSaysSo()
{
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards = buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, RecipeCompositionInsight(),
                                                                     nullptr, QStringLiteral("k"), baseline);
    // A default insight has no valid breakdown, so the card shows a fixed sentence instead of
    // staying blank.
    QVERIFY(!cards.breakdownValid);
    QCOMPARE(cards.performanceBreakdown.body,
             QStringLiteral("No Recipe Performance Breakdown is available for this recipe."));
    // The baseline must stay invalid here, or the empty insight's score would be taken as the
    // previous quality of a later refresh.
    QVERIFY(!baseline.valid);
}

QTEST_GUILESS_MAIN(TestInsightsKnowledgeCards)
#include "TestInsightsKnowledgeCards.moc"
