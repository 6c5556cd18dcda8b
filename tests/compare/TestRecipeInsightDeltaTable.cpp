/*
 * Checks how two recipes' insight scores, prices and egg data become a table of differences, a
 * short summary and the HTML that shows them. Some tests go through compute(), which takes two
 * insights, two recipe snapshots and a price list; others build a result row by row with appendRow
 * or appendEggSystemRows, so that one rule can be tried alone. The rows come first, because
 * summaryLine and tableHtml work from the result they are handed. The small builders at the top
 * give scores, lines and prices that fit together, so the expected numbers can be worked out by
 * hand.
 */
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "compare/RecipeInsightDeltaTable.h"
#include "core/AppSettings.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"
#include "support/InsightDeltaRows.h"
#include "support/NearCompare.h"
#include "support/ShippedTranslation.h"

#include <QtTest>

using TestSupport::insightDeltaRow;
using TestSupport::recipeLine;

namespace {

// Only the bait type and the lines vary between tests; the name is the same on both sides. The
// type is given as text and converted here, which lets the data tables name it in a plain string
// column.
RecipeVersionSnapshot entry(const QString &baitType, const QList<RecipeLine> &lines)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Tiger Nut");
    snapshot.items = lines;
    snapshot.baitType = baitTypeFromText(baitType);
    return snapshot;
}

// The amounts add up to 1000 g, so each one also reads as grams per kg of mix. The closing 0 and 1
// are the same numbers as ingredientIndex in prices(), and the two lists must stay in step for the
// cost to come out.
QList<RecipeLine> pricedLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 600, QStringLiteral("dry"), QString(), 0),
            recipeLine(QStringLiteral("Fish meal"), 400, QStringLiteral("dry"), QString(), 1)};
}

// Prices are per gram as the cost test uses them: 600 * 0.002 + 400 * 0.004 = 1.2 + 1.6 = 2.8 for
// the kilogram in pricedLines(). Changing a price here moves that expected value.
QList<InventoryIngredientRow> prices()
{
    InventoryIngredientRow semolina;
    semolina.ingredientIndex = 0;
    semolina.name = QStringLiteral("Semolina");
    semolina.form = RecipeLineType::Dry;
    semolina.costPerUnit = 0.002;
    InventoryIngredientRow fish;
    fish.ingredientIndex = 1;
    fish.name = QStringLiteral("Fish meal");
    fish.form = RecipeLineType::Dry;
    fish.costPerUnit = 0.004;
    return {semolina, fish};
}

// Leakage, binding and digestibility are given as fractions here, while the other scores run on a
// scale of 100. The two defaults let most tests vary leakage alone; metricScaling also sets
// structure and binding to reach the fallback.
RecipeCompositionInsight insight(double leakage, double structure = 60.0, double binding = 0.5)
{
    RecipeCompositionInsight result;
    result.recipeQualityScore = 70.0;
    result.performanceScore = 55.0;
    result.structureScore = structure;
    result.bindingScore = binding;
    result.attractionScore = 65.0;
    result.leakageScore = leakage;
    result.digestibilityScore = 0.8;
    return result;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The two names of a pair must therefore be changed together.
class TestRecipeInsightDeltaTable : public QObject
{
    Q_OBJECT

private slots:
    void defaultAndUnavailableTexts();
    void identicalVersionsAreVerySimilar();
    void metricScaling_data();
    void metricScaling();
    void costRowNeedsBothPriced();
    void displayScoreFollowsRecipeA_data();
    void displayScoreFollowsRecipeA();
    void eggRows_data();
    void eggRows();
    void summaryNamesAtMostThree_data();
    void summaryNamesAtMostThree();
    void changedRule_data();
    void changedRule();
    void judgedRowsCountWhenApart_data();
    void judgedRowsCountWhenApart();
    void noShownChangeIsNeverBetter_data();
    void noShownChangeIsNeverBetter();
    void tableEscapesAndFormats();
    void italianHeaderAgreesWithItsNoun();
};

void TestRecipeInsightDeltaTable::defaultAndUnavailableTexts()
{
    const AppSettings settings;
    // A default-constructed result is in the state that asks for a selection, so the table can be
    // drawn before anything has been compared.
    QCOMPARE(RecipeInsightDeltaTable::tableHtml(InsightDeltaResult(), settings),
             QStringLiteral("<p style='margin:0;'>Select two recipes to compare insight deltas.</p>"));
    // Recipe B has no lines while A is complete. One empty side is enough to make the whole result
    // unavailable, even though both insights carry scores.
    const InsightDeltaResult unavailable = RecipeInsightDeltaTable::compute(
        insight(0.4), insight(0.4), entry(QStringLiteral("boilie"), pricedLines()), entry(QStringLiteral("boilie"), {}),
        prices(), settings);
    QCOMPARE(unavailable.state, InsightDeltaState::Unavailable);
    QVERIFY(unavailable.rows.isEmpty());
    QCOMPARE(RecipeInsightDeltaTable::tableHtml(unavailable, settings),
             QStringLiteral("<p style='margin:0;'>Insight delta unavailable for these recipes.</p>"));
}

void TestRecipeInsightDeltaTable::identicalVersionsAreVerySimilar()
{
    const AppSettings settings;
    const InsightDeltaResult result = RecipeInsightDeltaTable::compute(
        insight(0.4), insight(0.4), entry(QStringLiteral("boilie"), pricedLines()),
        entry(QStringLiteral("boilie"), pricedLines()), prices(), settings);
    // The cost row has to exist here. Without this check the list of changed rows below could be
    // empty simply because the cost was left out.
    QVERIFY(insightDeltaRow(result, QStringLiteral("cost_per_kg")));
    // The keys of the changed rows are collected instead of stopping at the first one, so a
    // failure message names every row that moved.
    QStringList changed;
    for (const InsightDeltaRow &row : result.rows) {
        if (row.changed)
            changed << row.rowKey;
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(','))));
    QCOMPARE(result.state, InsightDeltaState::VerySimilar);
    // Neither snapshot is given egg data in entry(), yet the mode row still appears with a
    // readable text. Equal texts on both sides leave it unchanged.
    const InsightDeltaRow *mode = insightDeltaRow(result, QStringLiteral("egg_source_mode"));
    QVERIFY(mode);
    QVERIFY(!mode->textA.isEmpty());
    QVERIFY(!mode->changed);
    // The sentence must be the very end of the HTML, so anything added after it in the table
    // output breaks this check.
    QVERIFY(RecipeInsightDeltaTable::tableHtml(result, settings)
                .endsWith(QStringLiteral("<p style='margin:8px 0 0 0;'><i>Performance metrics are very "
                                         "similar.</i></p>")));
}

void TestRecipeInsightDeltaTable::metricScaling_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("structure");
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("shown");
    QTest::addRow("leakage 0.42 shows 42") << QStringLiteral("leakage") << 0.42 << 60.0 << 0.5 << 42.0;
    QTest::addRow("leakage 2.0 shows 2") << QStringLiteral("leakage") << 2.0 << 60.0 << 0.5 << 2.0;
    // Together with the row above this pins where a stored leakage stops being read as a fraction:
    // 1.5 is still multiplied to 150, while 2.0 is taken as already scaled and shown as 2.
    QTest::addRow("leakage 1.5 is a fraction") << QStringLiteral("leakage") << 1.5 << 60.0 << 0.5 << 150.0;
    QTest::addRow("structure as stored") << QStringLiteral("structure") << 0.4 << 60.0 << 0.5 << 60.0;
    // A structure score of 0 counts as not available, so the binding fraction stands in for it:
    // 0.61 * 100 = 61.
    QTest::addRow("structure 0 falls back to binding") << QStringLiteral("structure") << 0.4 << 0.0 << 0.61 << 61.0;
}

void TestRecipeInsightDeltaTable::metricScaling()
{
    QFETCH(QString, key);
    QFETCH(double, leakage);
    QFETCH(double, structure);
    QFETCH(double, binding);
    QFETCH(double, shown);
    // Only side A takes the values of the data row; side B stays at a leakage of 0.38 with the
    // default scores. The price list is empty because no cost is checked here.
    const InsightDeltaResult result = RecipeInsightDeltaTable::compute(
        insight(leakage, structure, binding), insight(0.38), entry(QStringLiteral("boilie"), pricedLines()),
        entry(QStringLiteral("boilie"), pricedLines()), {}, AppSettings());
    const InsightDeltaRow *row = insightDeltaRow(result, key);
    QVERIFY(row);
    QVN_COMPARE_NEAR(row->valueA, shown, 1e-9);
    if (key == QLatin1String("leakage")) {
        // The comparing function sees the stored fractions.
        QVERIFY(row->comparison.valueA.has_value());
        // The row holds two versions of leakage: valueA is scaled for display (0.42 becomes 42),
        // while the comparison keeps 0.42. Passing the scaled number to the comparison would fail
        // here.
        QVN_COMPARE_NEAR(*row->comparison.valueA, leakage, 1e-12);
    }
}

void TestRecipeInsightDeltaTable::costRowNeedsBothPriced()
{
    AppSettings settings;
    const InsightDeltaResult priced = RecipeInsightDeltaTable::compute(
        insight(0.4), insight(0.4), entry(QStringLiteral("boilie"), pricedLines()),
        entry(QStringLiteral("boilie"), pricedLines()), prices(), settings);
    const InsightDeltaRow *cost = insightDeltaRow(priced, QStringLiteral("cost_per_kg"));
    QVERIFY(cost);
    // Worked out from pricedLines() and prices(): 1.2 + 1.6 = 2.8. The unit is the code
    // "currency", not a symbol, since the symbol is only chosen from the settings when the HTML is
    // made.
    QVN_COMPARE_NEAR(cost->valueA, 600 * 0.002 + 400 * 0.004, 1e-9);
    QCOMPARE(cost->unitCode, QStringLiteral("currency"));

    // The extra line carries index 9, which no row of prices() has, so recipe B is only partly
    // priced. The cost row must then disappear for both sides, as a total without that line would
    // look cheaper than it is.
    QList<RecipeLine> unpriced = pricedLines();
    unpriced << recipeLine(QStringLiteral("Custom"), 10, QStringLiteral("dry"), QString(), 9);
    const InsightDeltaResult partial = RecipeInsightDeltaTable::compute(
        insight(0.4), insight(0.4), entry(QStringLiteral("boilie"), pricedLines()),
        entry(QStringLiteral("boilie"), unpriced), prices(), settings);
    QVERIFY(!insightDeltaRow(partial, QStringLiteral("cost_per_kg")));
    // The row is dropped silently: no note may mention cost in any letter case. A failure prints
    // the note concerned.
    for (const QString &note : partial.notes)
        QVERIFY2(!note.contains(QStringLiteral("cost"), Qt::CaseInsensitive), qPrintable(note));
}

// The type of recipe A picks both the label and the score behind it. A pop-up or wafter shows the
// performance score, 55 in insight(), under different labels, and a boilie shows the calibrated
// quality index. The verdict counts as a judgement only where both types match.
void TestRecipeInsightDeltaTable::displayScoreFollowsRecipeA_data()
{
    QTest::addColumn<QString>("typeA");
    QTest::addColumn<QString>("typeB");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("valueA");
    QTest::addColumn<bool>("judged");
    QTest::addRow("pop-up against boilie") << QStringLiteral("popup") << QStringLiteral("boilie")
                                           << QStringLiteral("Performance score") << 55.0 << false;
    QTest::addRow("two wafters") << QStringLiteral("wafter") << QStringLiteral("wafter")
                                 << QStringLiteral("Balance score") << 55.0 << true;
    // A quality index of 70 is a Recipe Quality Score of 84 (the calibration's point at 70).
    QTest::addRow("two boilies") << QStringLiteral("boilie") << QStringLiteral("boilie")
                                 << QStringLiteral("Recipe Quality Score") << 84.0 << true;
}

void TestRecipeInsightDeltaTable::displayScoreFollowsRecipeA()
{
    QFETCH(QString, typeA);
    QFETCH(QString, typeB);
    QFETCH(QString, label);
    QFETCH(double, valueA);
    QFETCH(bool, judged);
    // B's scores are set apart from A's 70 and 55, so a value taken from the wrong side shows up.
    // For the pop-up and wafter rows that would be 65 instead of 55.
    RecipeCompositionInsight b = insight(0.4);
    b.recipeQualityScore = 80.0;
    b.performanceScore = 65.0;
    const InsightDeltaResult result = RecipeInsightDeltaTable::compute(
        insight(0.4), b, entry(typeA, pricedLines()), entry(typeB, pricedLines()), {}, AppSettings());
    // The display score has to be the first row of the table, whichever label it carries. Code
    // that inserts rows before it breaks this test.
    const InsightDeltaRow &first = result.rows.first();
    QCOMPARE(first.rowKey, QStringLiteral("display_score"));
    QCOMPARE(first.label, label);
    QVN_COMPARE_NEAR(first.valueA, valueA, 1e-12);
    QCOMPARE(first.comparison.comparable, judged);
    if (!judged) {
        // The cross-type verdict is not a judgement but its reason is worth a note.
        QCOMPARE(first.comparison.reason, MetricComparisonReason::DifferentRecipeTypes);
        QVERIFY(result.notes.contains(first.comparison.explanation));
    }
}

// The egg rows number 11, and yolk powder on either side adds one more. A difference in egg system
// alone adds none; it only changes the note and the mode row.
void TestRecipeInsightDeltaTable::eggRows_data()
{
    QTest::addColumn<bool>("yolk");
    QTest::addColumn<bool>("sameMode");
    QTest::addColumn<int>("rows");
    QTest::addRow("no yolk powder") << false << true << 11;
    QTest::addRow("yolk powder on one side") << true << true << 12;
    QTest::addRow("different egg systems") << false << false << 11;
}

void TestRecipeInsightDeltaTable::eggRows()
{
    QFETCH(bool, yolk);
    QFETCH(bool, sameMode);
    QFETCH(int, rows);
    EggPreparationSummary a;
    a.eggDataSource = EggDataSource::ExactRecipeVersion;
    a.eggSourceEffectiveMode = EggSourceMode::FreshEggs;
    a.freshEggs = 4.0;
    a.hasFreshEggs = true;
    a.totalWholeEggEquivalent = 4.0;
    // B starts as a copy of A, so each data row differs only in what is set below. The flag and
    // the amount of yolk powder are set together, because the flag tells "none recorded" apart
    // from an amount of 0.
    EggPreparationSummary b = a;
    b.hasYolkPowder = yolk;
    b.yolkPowderG = yolk ? 12.0 : 0.0;
    if (!sameMode)
        b.eggSourceEffectiveMode = EggSourceMode::WholeEggPowder;
    InsightDeltaResult result;
    // The rows are appended straight to an empty result, so the count covers the egg rows alone
    // and no scores or prices are needed.
    RecipeInsightDeltaTable::appendEggSystemRows(result, a, b);
    QCOMPARE(result.rows.size(), rows);
    const QString expectedNote =
        sameMode ? QStringLiteral("Egg-system values are informational and do not represent a quality ranking.")
                 : QStringLiteral("The recipes use different physical egg systems. Values are shown for formulation "
                                  "comparison and do not represent a quality ranking.");
    // Every egg row carries the same explanation and none is comparable. That keeps egg amounts
    // from being read as better or worse, whichever egg system is used.
    for (const InsightDeltaRow &row : result.rows) {
        QCOMPARE(row.comparison.explanation, expectedNote);
        QVERIFY(!row.comparison.comparable);
    }
    // Powder equivalents are recorded only with powder: both sides read "Not recorded".
    const InsightDeltaRow *wep = insightDeltaRow(result, QStringLiteral("wep_egg_equivalent"));
    QVERIFY(wep);
    QCOMPARE(wep->textA, QStringLiteral("Not recorded"));
    // With nothing recorded on either side the difference is a dash and not 0, which would suggest
    // that two measured values were equal.
    QCOMPARE(wep->textDelta, QStringLiteral("\u2014"));
    QVERIFY(!wep->changed);
    if (yolk) {
        const InsightDeltaRow *yolkRow = insightDeltaRow(result, QStringLiteral("yolk_powder_g_per_kg"));
        // Recorded on one side only still counts as a change. A shows the words, while B's empty
        // text leaves its side to the number.
        QVERIFY(yolkRow && yolkRow->changed);
        QCOMPARE(yolkRow->textA, QStringLiteral("Not recorded"));
        QVERIFY(yolkRow->textB.isEmpty());
    }
    QCOMPARE(insightDeltaRow(result, QStringLiteral("egg_source_mode"))->changed, !sameMode);
}

// Labels go into the sentence exactly as written, with no change of capitals. Two are joined with
// "and", three with a comma and "and", and a fourth is left out without any hint that more exist.
void TestRecipeInsightDeltaTable::summaryNamesAtMostThree_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("summary");
    QTest::addRow("one, a German noun keeps its capital")
        << QStringList{QStringLiteral("Lockwirkung")} << QStringLiteral("Recipe B improves Lockwirkung.");
    QTest::addRow("two, an acronym kept") << QStringList{QStringLiteral("WEP egg equivalent"), QStringLiteral("Attraction")}
                                           << QStringLiteral("Recipe B improves WEP egg equivalent and Attraction.");
    QTest::addRow("four, three named")
        << QStringList{QStringLiteral("Balance score"), QStringLiteral("Attraction"), QStringLiteral("Leakage"),
                       QStringLiteral("Fourth")}
        << QStringLiteral("Recipe B improves Balance score, Attraction and Leakage.");
}

void TestRecipeInsightDeltaTable::summaryNamesAtMostThree()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, summary);
    InsightDeltaResult result;
    // One comparison, 50 against 60, serves every row, so only the labels and their number differ.
    // Its outcome is checked first because the summary names improvements, and any other outcome
    // would make the test pointless.
    const MetricComparison better = MetricComparison::compareCarpAttraction(50.0, 60.0, true, true);
    QCOMPARE(better.outcome, MetricComparisonOutcome::Better);
    for (const QString &label : std::as_const(labels))
        RecipeInsightDeltaTable::appendRow(result, label, label, 50, 60, QString(), 0, better);
    // This must follow the appendRow calls: it reads the rows in the result and writes the
    // sentence into the same result.
    RecipeInsightDeltaTable::summaryLine(result);
    QCOMPARE(result.summaryLines, QStringList{summary});
}

// For a row that is not judged, a numeric move counts from 0.05 upwards: 10 to 10.049 does not, 10
// to 10.05 does. Once a text is given the texts decide, which is why the numbers in those rows are
// both 10. An empty text against "Not recorded" is a difference too.
void TestRecipeInsightDeltaTable::changedRule_data()
{
    QTest::addColumn<double>("valueB");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<QString>("textB");
    QTest::addColumn<bool>("changed");
    QTest::addRow("below 0.05") << 10.049 << QString() << QString() << false;
    QTest::addRow("0.05") << 10.05 << QString() << QString() << true;
    QTest::addRow("equal texts") << 10.0 << QStringLiteral("None") << QStringLiteral("None") << false;
    QTest::addRow("differing texts") << 10.0 << QStringLiteral("None") << QStringLiteral("Fresh eggs") << true;
    QTest::addRow("one side not recorded") << 10.0 << QStringLiteral("Not recorded") << QString() << true;
}

void TestRecipeInsightDeltaTable::changedRule()
{
    QFETCH(double, valueB);
    QFETCH(QString, textA);
    QFETCH(QString, textB);
    QFETCH(bool, changed);
    InsightDeltaResult result;
    // The comparison is informational, so the row follows the rule for values without a verdict.
    // Judged rows follow another one, tested in judgedRowsCountWhenApart.
    RecipeInsightDeltaTable::appendRow(result, QStringLiteral("k"), QStringLiteral("K"), 10.0, valueB, QString(), 1,
                                       MetricComparison::informational(QStringLiteral("k"), 10.0, valueB,
                                                                       QStringLiteral("K"), QString()),
                                       textA, textB);
    QCOMPARE(result.rows.first().changed, changed);
}

// Judged rows do not use the 0.05 step of informational rows. Cost tolerates 0.004 but not 0.01,
// while attraction counts as changed at 0.01, far below that step.
void TestRecipeInsightDeltaTable::judgedRowsCountWhenApart_data()
{
    QTest::addColumn<bool>("cost");
    QTest::addColumn<double>("valueB");
    QTest::addColumn<bool>("changed");
    QTest::addRow("cost within 0.005") << true << 2.004 << false;
    QTest::addRow("cost 0.01 apart") << true << 2.01 << true;
    QTest::addRow("attraction equal") << false << 2.0 << false;
    QTest::addRow("attraction higher") << false << 2.01 << true;
}

void TestRecipeInsightDeltaTable::judgedRowsCountWhenApart()
{
    QFETCH(bool, cost);
    QFETCH(double, valueB);
    QFETCH(bool, changed);
    const MetricComparison comparison = cost ? MetricComparison::compareCostPerKg(2.0, valueB, true)
                                             : MetricComparison::compareCarpAttraction(2.0, valueB, true, true);
    // The rule for judged rows only applies to a comparable result, so this guards against
    // silently testing the informational rule instead.
    QVERIFY(comparison.comparable);
    InsightDeltaResult result;
    // Two decimals are asked for, so 2.01 is visibly different from 2.00. With none, as in
    // noShownChangeIsNeverBetter, such a small gap would vanish in rounding.
    RecipeInsightDeltaTable::appendRow(result, QStringLiteral("k"), QStringLiteral("K"), 2.0, valueB, QString(), 2,
                                       comparison);
    QCOMPARE(result.rows.first().changed, changed);
}

void TestRecipeInsightDeltaTable::noShownChangeIsNeverBetter_data()
{
    QTest::addColumn<double>("valueB");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("summary");
    // Attraction is shown without decimals: 65.3 reads "65", a delta of "+0".
    QTest::addRow("+0.3 shown as +0") << 65.3 << int(MetricComparisonOutcome::Equivalent) << QStringList();
    // 64.6 rounds to 65, the same as recipe A, and the delta rounds to zero with a minus sign. The
    // row must not claim a change the reader cannot see.
    QTest::addRow("-0.4 shown as -0") << 64.6 << int(MetricComparisonOutcome::Equivalent) << QStringList();
    QTest::addRow("+1") << 66.0 << int(MetricComparisonOutcome::Better)
                        << QStringList{QStringLiteral("Recipe B improves Attraction.")};
}

void TestRecipeInsightDeltaTable::noShownChangeIsNeverBetter()
{
    QFETCH(double, valueB);
    QFETCH(int, outcome);
    QFETCH(QStringList, summary);
    InsightDeltaResult result;
    // The comparison receives the raw values, while the 0 given to appendRow is the number of
    // decimals shown. What is checked afterwards is the comparison stored in the row, so the
    // outcome has to agree with the rounded display.
    RecipeInsightDeltaTable::appendRow(result, QStringLiteral("carp_attraction"), QStringLiteral("Attraction"), 65.0,
                                       valueB, QString(), 0,
                                       MetricComparison::compareCarpAttraction(65.0, valueB, true, true));
    RecipeInsightDeltaTable::summaryLine(result);
    const InsightDeltaRow &row = result.rows.first();
    QCOMPARE(int(row.comparison.outcome), outcome);
    QCOMPARE(row.changed, outcome != int(MetricComparisonOutcome::Equivalent));
    // Both sides are true or false together: the label says "Better" exactly when the stored
    // outcome does, so a row with no visible change cannot carry it.
    QCOMPARE(MetricComparison::outcomeLabelOf(row.comparison) == QStringLiteral("Better"),
             outcome == int(MetricComparisonOutcome::Better));
    // For equivalent rows the list must be empty, not hold an empty sentence.
    QCOMPARE(result.summaryLines, summary);
}

void TestRecipeInsightDeltaTable::tableEscapesAndFormats()
{
    AppSettings settings;
    settings.currency = QStringLiteral("EUR");
    settings.precision = 2;
    InsightDeltaResult result;
    // The rows are added by hand, so the state has to be set by hand as well. Left at its default,
    // tableHtml would return the prompt to select two recipes and no table.
    result.state = InsightDeltaState::Compared;
    // Equal values of 50 give a delta with an explicit plus sign, "+0.0". The unit "pp" is used
    // for the delta only; the values themselves get a percent sign.
    RecipeInsightDeltaTable::appendRow(result, QStringLiteral("hydration"), QStringLiteral("Hydration <%>"), 50.0,
                                       50.0, QStringLiteral("pp"), 1,
                                       MetricComparison::informational(QStringLiteral("hydration"), 50.0, 50.0,
                                                                       QStringLiteral("Hydration"),
                                                                       QStringLiteral("B's value isn't judged")));
    RecipeInsightDeltaTable::appendRow(result, QStringLiteral("cost_per_kg"), QStringLiteral("Cost / kg"), 3.0, 2.5,
                                       QStringLiteral("currency"), 2,
                                       MetricComparison::compareCostPerKg(3.0, 2.5, true));
    result.notes = {QStringLiteral("a & b")};
    const QString html = RecipeInsightDeltaTable::tableHtml(result, settings);
    // The explanation becomes the title attribute, which is written in single quotes. An unescaped
    // apostrophe from the text would end the attribute early.
    QVERIFY2(html.contains(QStringLiteral("<tr title='B&#39;s value isn&#39;t judged'>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral(">Hydration &lt;%&gt;</td>")));
    QVERIFY2(html.contains(QStringLiteral(">50.0%</td>")) && html.contains(QStringLiteral(">+0.0 pp</td>")),
             qPrintable(html));
    // The symbol comes from the currency in the settings and stands before the sign: 2.5 - 3.0
    // reads "€ -0.50".
    QVERIFY2(html.contains(QStringLiteral(">€ 3.00</td>")) && html.contains(QStringLiteral(">€ -0.50</td>")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<li style='margin:0 0 1px 0;'>a &amp; b</li>")));
    // The closing sentence depends on the state, not on the rows: the hydration row is unchanged,
    // but a compared result never prints it here.
    QVERIFY(!html.contains(QStringLiteral("very similar")));
}

// "Metric" heads a column of quantities: in Italian the noun "la metrica", not the adjective "metrico".
void TestRecipeInsightDeltaTable::italianHeaderAgreesWithItsNoun()
{
    // The translation is held in a named local, so it lives until the end of the test; a temporary
    // would be destroyed at the end of this line.
    const TestSupport::ScopedShippedTranslation italian(QStringLiteral("it"));
    QVERIFY(italian.isLoaded());
    // No rows are needed, because the header is written even for an empty table once the state is
    // Compared.
    InsightDeltaResult result;
    result.state = InsightDeltaState::Compared;
    const QString html = RecipeInsightDeltaTable::tableHtml(result, AppSettings());
    QVERIFY2(html.contains(QStringLiteral("<b>Metrica</b>")), qPrintable(html));
}

// Runs without a GUI application, as only data and HTML strings are checked. The .moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeInsightDeltaTable)
#include "TestRecipeInsightDeltaTable.moc"
