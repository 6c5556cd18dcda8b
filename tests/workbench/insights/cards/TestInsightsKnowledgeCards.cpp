/*
 * Checks the text of the knowledge cards: quality breakdown, ingredient contribution, warnings,
 * limiting factors, interactions, functional systems and the recipe explanation. Some tests build
 * the whole set through buildInsightsKnowledgeCards, others call the function of a single card
 * with a hand-made snapshot or report. The quality baseline is passed in and updated by the call,
 * so it carries the last shown score and recipe key from one refresh to the next. Expected texts
 * are compared literally, so a change of wording in a card has to be made here too.
 */
#include "workbench/insights/cards/InsightsKnowledgeCards.h"

#include "analysis/metrics/ScorePresentation.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The breakdown must be marked valid, because a default insight yields the "not available" text
// instead of the score lines.
RecipeCompositionInsight breakdownInsight(double rawQuality)
{
    RecipeCompositionInsight insight;
    insight.recipeQualityScore = rawQuality;
    insight.performanceBreakdown.valid = true;
    insight.performanceBreakdown.baitType = BaitType::Boilie;
    return insight;
}

// One dry line of 1000 g is enough here; the figures the cards show come from the insight, not
// from this recipe.
Recipe boilie()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Knowledge test");
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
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
    void limitingFactorsLeaveTheTitleToTheCard();
    void onlySuppressedRelationships();
    void functionalSystemsSecondPass();
    void explanationStatements();
};

void TestInsightsKnowledgeCards::qualityChangeLine_data()
{
    QTest::addColumn<double>("previousBelow");
    QTest::addColumn<bool>("sameRecipe");
    QTest::addColumn<QString>("change");

    // A change shows only inside a window: 0.04 is too small to mention and 40 is already too
    // large, while 39.9 still appears. The sign is always written, also for a rise.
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
    // The expected score goes through the same calibration as the card, so these rows test the
    // change line and do not depend on the calibration curve.
    const double quality = ScorePresentation::calibratedQualityScore(70.0);
    InsightsQualityBaseline baseline;
    // A positive previousBelow puts the old score under the new one, which must read as a rise:
    // 2.5 below gives "+2.5".
    baseline.score = quality - previousBelow;
    baseline.recipeKey = QStringLiteral("key-a");
    baseline.valid = true;
    // The call first compares with the baseline and then overwrites it, so the baseline needs its
    // old values before this point.
    const QStringList lines =
        performanceBreakdownLines(insight, sameRecipe ? QStringLiteral("key-a") : QStringLiteral("key-b"), baseline);
    QCOMPARE(lines.first(), QStringLiteral("Recipe Quality: %1").arg(quality, 0, 'f', 1));
    // Filtering the whole list also catches a doubled line, since the comparison below expects
    // exactly one match.
    const QStringList changeLines = lines.filter(QStringLiteral("Recipe Quality change"));
    if (change.isEmpty())
        QVERIFY2(changeLines.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    else
        QCOMPARE(changeLines, QStringList{QStringLiteral("Recipe Quality change: ") + change});
    // The shown quality becomes the baseline of the next refresh.
    QCOMPARE(baseline.score, quality);
    // The key is replaced even when no change was shown, so the next refresh compares within the
    // new recipe.
    QCOMPARE(baseline.recipeKey, sameRecipe ? QStringLiteral("key-a") : QStringLiteral("key-b"));
}

void TestInsightsKnowledgeCards::contributionKeepsFiveLargest()
{
    RecipeCompositionInsight insight;
    for (int i = 1; i <= 7; ++i)
        insight.ingredientShares.append({QStringLiteral("Line %1").arg(i), double(i)});
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards =
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline, displayLanguageOf(QStringLiteral("en")));
    const QStringList body = cards.ingredientContribution.body.split(QLatin1Char('\n'));
    // A heading that names the whole, then the five largest: line 7 is 7 of 1 + 2 + … + 7 = 28.
    QCOMPARE(body.size(), 6);
    QCOMPARE(body.first(), QStringLiteral("Share of the recipe's functional influence (all lines: 100%):"));
    QCOMPARE(body.at(1), QStringLiteral("• Line 7 — 25.0%"));
    const QStringList details = cards.ingredientContribution.details.split(QLatin1Char('\n'));
    // The details hold the heading and all seven lines, which is why the button that opens them
    // must be visible.
    QCOMPARE(details.size(), 8);
    QVERIFY(cards.ingredientContribution.detailsButtonVisible);
    // The shares shown add up to the whole the heading names.
    double sum = 0.0;
    // Captures the number between the dash and the percent sign at the end of a line; a line of
    // another form would add 0 to the sum.
    static const QRegularExpression percent(QStringLiteral("— ([0-9.]+)%$"));
    for (const QString &line : details.mid(1))
        sum += percent.match(line).captured(1).toDouble();
    // Rounded to one decimal the shares are 3.6, 7.1, 10.7, 14.3, 17.9, 21.4 and 25.0, which add
    // up to 100.0. The tolerance leaves room for rounding but not for a lost line.
    QVERIFY2(qAbs(sum - 100.0) < 0.2, qPrintable(details.join(QLatin1Char('|'))));

    // With exactly five lines the body already shows everything, so the button goes and the
    // details repeat the body.
    insight.ingredientShares = insight.ingredientShares.mid(0, 5);
    const InsightsKnowledgeCards five =
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline, displayLanguageOf(QStringLiteral("en")));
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
        buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, insight, nullptr, QStringLiteral("k"), baseline, displayLanguageOf(QStringLiteral("en")));
    // Recipe warnings come first and usage warnings follow, each with its own sign.
    QCOMPARE(cards.warnings.body, QStringLiteral("⚠ Oil is high\n⚠ Too soft for a hookbait"));
    // The insight carries nothing for these two cards, and they are hidden rather than shown
    // empty.
    QVERIFY(!cards.behaviourInsights.visible);
    QVERIFY(!cards.attractionSystem.visible);
}

void TestInsightsKnowledgeCards::breakdownMissingSaysSo()
{
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards = buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, RecipeCompositionInsight(),
                                                                     nullptr, QStringLiteral("k"), baseline, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(!cards.breakdownValid);
    QCOMPARE(cards.performanceBreakdown.body,
             QStringLiteral("No Recipe Performance Breakdown is available for this recipe."));
    // A refresh without a breakdown must not leave a valid baseline, or the next real score would
    // be compared with one that was never shown.
    QVERIFY(!baseline.valid);
}

void TestInsightsKnowledgeCards::limitingFactorsLeaveTheTitleToTheCard()
{
    InsightsQualityBaseline baseline;
    const InsightsKnowledgeCards cards = buildInsightsKnowledgeCards(boilie(), BaitType::Boilie, RecipeCompositionInsight(),
                                                                     nullptr, QStringLiteral("k"), baseline, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(cards.limitingFactors.visible);
    // The card is titled "What limits this recipe?"; its body starts with the note, not the question again.
    QVERIFY2(!cards.limitingFactors.body.contains(QStringLiteral("What limits this recipe?")),
             qPrintable(cards.limitingFactors.body));
    QVERIFY2(cards.limitingFactors.body.startsWith(QStringLiteral("<small>A limiting factor currently constrains")),
             qPrintable(cards.limitingFactors.body));
}

void TestInsightsKnowledgeCards::onlySuppressedRelationships()
{
    IngredientRelationshipSnapshot snapshot;
    snapshot.activeCount = 0;
    // The counts are set by hand and do not match the list below, which shows that the body prints
    // the snapshot's counters and does not count interactions itself.
    snapshot.conflictCount = 2;
    DetectedInteraction suppressed;
    suppressed.activationState = RelationshipActivationState::Suppressed;
    suppressed.matchedParticipants = {QStringLiteral("fishmeal")};
    snapshot.detectedInteractions = {suppressed};
    const InsightsTextCard card = interactionsCard(snapshot, nullptr, displayLanguageOf(QStringLiteral("en")));
    // A suppressed interaction is not listed, so the details fall back to the same sentence as for
    // no relationships.
    QCOMPARE(card.details, QStringLiteral("No evaluated ingredient relationships are available for this recipe."));
    QCOMPARE(card.body, QStringLiteral("Active: 0\nPartial: 0\nConflict: 2\nExperimental: 0"));

    DetectedInteraction active;
    active.activationState = RelationshipActivationState::Active;
    active.matchedParticipants = {QStringLiteral("Whey"), QStringLiteral("Eggs")};
    active.confidence01 = 0.8;
    // activeCount stays 0 on purpose of the check: the top list depends on the interactions' own
    // state, not on the counter.
    snapshot.detectedInteractions.append(active);
    const InsightsTextCard withOne = interactionsCard(snapshot, nullptr, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(withOne.body.contains(QStringLiteral("Top interactions\n• Whey + Eggs — ")));
    QVERIFY(withOne.details.contains(QStringLiteral("Evidence confidence: High")));
}

void TestInsightsKnowledgeCards::functionalSystemsSecondPass()
{
    FunctionalSystemResult restricted;
    restricted.systemId = QStringLiteral("binding_system");
    restricted.state = FunctionalSystemState::Adequate;
    // The state alone is Adequate; it is the restricted expression that keeps this system out of
    // the first pass.
    restricted.expressionState = FunctionalExpressionState::PartiallyRestricted;
    restricted.coverage = RelationshipCoverage::Partial;
    FunctionalSystemResult strong;
    strong.systemId = QStringLiteral("attraction_system");
    strong.state = FunctionalSystemState::Strong;
    strong.coverage = RelationshipCoverage::Complete;
    FunctionalSystemSnapshot snapshot;
    // 0.625 is 62.5 percent and lies exactly halfway, so the 63 expected below also pins the
    // rounding upwards.
    snapshot.balance.overallConfidence01 = 0.625;
    snapshot.systems = {restricted, strong};
    bool listed = false;
    const QStringList lines = functionalSystemsCard(snapshot, &listed).body.split(QLatin1Char('\n'));
    QVERIFY(listed);
    QCOMPARE(lines.first(), QStringLiteral("Evidence completeness: 63%"));
    QCOMPARE(lines.size(), 2); // the restricted one is named nowhere
    QVERIFY(lines.at(1).startsWith(QLatin1String("Strongest: ")));

    // When every system is like it, the second pass names it as limited.
    snapshot.systems = {restricted};
    const QStringList second = functionalSystemsCard(snapshot, &listed).body.split(QLatin1Char('\n'));
    QCOMPARE(second.size(), 2);
    QVERIFY(second.at(1).startsWith(QLatin1String("Limited: ")));

    snapshot.systems.clear();
    // listed is still true from the calls above, so the function has to write false itself when
    // there are no systems.
    QCOMPARE(functionalSystemsCard(snapshot, &listed).body,
             QStringLiteral("No evaluated functional systems are available for this recipe."));
    QVERIFY(!listed);
}

void TestInsightsKnowledgeCards::explanationStatements()
{
    RecipeExplainabilityReport report;
    report.executiveSummary = QStringLiteral("A marine food bait.");
    report.overallConfidence01 = 0.6;
    RecipeExplainabilityStatement strength;
    strength.statementType = RecipeExplainabilityStatementType::Strength;
    // The card prints its own "Main strength" heading, so the prefix is cut whatever its case,
    // together with both spaces, leaving "Rich protein".
    strength.title = QStringLiteral("strength:  Rich protein");
    RecipeExplainabilityStatement limitation;
    limitation.statementType = RecipeExplainabilityStatementType::Limitation;
    // No title is set here: the card falls back to the body and cuts the "Primary limitation:"
    // prefix from it.
    limitation.body = QStringLiteral("Primary limitation: Low binding");
    // A second strength checks that the first one in the list is the one named; its title must not
    // appear in the card.
    RecipeExplainabilityStatement second = strength;
    second.title = QStringLiteral("Second strength");
    report.statements = {strength, limitation, second};
    bool available = false;
    const InsightsTextCard card = recipeExplanationCard(report, &available);
    QVERIFY(available);
    QCOMPARE(card.body, QStringLiteral("A marine food bait.\nMain strength\nRich protein\nMain limitation\nLow "
                                       "binding\nConfidence\nMedium"));
    // An empty report must reset the flag, which the call above left at true.
    const InsightsTextCard empty = recipeExplanationCard(RecipeExplainabilityReport(), &available);
    QVERIFY(!available);
    QVERIFY(empty.body.startsWith(QLatin1String("No Recipe Explainability Report is available for this recipe.")));
}

QTEST_GUILESS_MAIN(TestInsightsKnowledgeCards)
#include "TestInsightsKnowledgeCards.moc"
