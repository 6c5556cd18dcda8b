/*
 * Checks the plain-text diagnostics for a recipe: lift and balance words, the liquid load, the
 * sorting of named values and the full report. The small functions are tested with tables of limit
 * values. The report tests start from fullInputs(), change a few fields, split the returned text
 * into lines and compare whole lines, so wording, rounding and often the order of lines are fixed
 * here. Changing a text in the report therefore means changing it in these tests as well.
 */
#include "analysis/nutrition/QuickDiagnostics.h"

#include "support/NearCompare.h"

#include <QRegularExpression>
#include <QtTest>

// Makes WafterBalance usable as a column type in wafterBalance_data().
Q_DECLARE_METATYPE(WafterBalance)

namespace {

/** The report's lines, without the empty text after the last line break. */
QStringList linesOf(const QString &report)
{
    // split() keeps empty parts, so blank lines inside the report stay in the list and positions
    // can be compared.
    QStringList lines = report.split(QLatin1Char('\n'));
    // Drops one empty entry only. A report that ends in an extra blank line keeps it, and a
    // comparison up to the end would notice.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/** A recipe whose report shows every section: drying, eggs, three nutrition blocks, costs. */
QuickDiagnosticsInputs fullInputs()
{
    // Several values carry one decimal more than the report prints, so the expected lines also
    // test rounding: 934.56 shows as 934.6, 0.8123 as 81.2 % and 14.26 as 14.3. Cost drivers and
    // protein shares are left empty and are filled by the tests that need them.
    QuickDiagnosticsInputs in;
    in.dryingValid = true;
    in.finishedMass_g = 934.56;
    in.yieldFactor = 0.8123;
    in.moisture_pct = 14.26;
    in.suggestedEggs = 7.04;
    in.liquidPhase_ml = 387.4;
    in.doughVerdict = QStringLiteral("Firm / plasticized");
    in.bindingText = QStringLiteral("Good");
    in.solubilityText = QStringLiteral("Low");
    // The three results hold the same numbers, so a nutrient line alone does not tell which block
    // it came from; tests tell the blocks apart by their titles.
    for (DryNutritionResult *result : {&in.wetDoughNutrition, &in.dryMixNutrition, &in.finishedBaitNutrition}) {
        result->valid = true;
        result->proteinPct = 30.04;
        result->fatPct = 8.0;
        result->fiberPct = 2.56;
    }
    in.costComplete = true;
    // Below the limit of 6 from which the report looks for a high cost, so that remark is absent
    // unless a test raises the price.
    in.costPerKg = 4.0;
    in.currency = QStringLiteral("EUR");
    in.currencyPrecision = 2;
    return in;
}

} // namespace

// Qt Test finds the test functions through the private slots and pairs each table with its test by
// the _data ending. Renaming one of a pair without the other leaves the test without its rows.
class TestQuickDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void popupLiftWords_data();
    void popupLiftWords();
    void wafterBalance_data();
    void wafterBalance();
    void buoyancyTexts_data();
    void buoyancyTexts();
    void liquidLoad_data();
    void liquidLoad();
    void sortsLargerFirst();
    void reportHeadAndSuggestions();
    void extraWaterSaysWhyItIsThere_data();
    void extraWaterSaysWhyItIsThere();
    void reportSections_data();
    void reportSections();
    void costDriversShowTheThreeLargest();
    void proteinContributionInPercentOfTheTotal();
};

// Upper limits belong to the lighter band: 45 is still "High lift", 45.01 is "Strong lift". 55 and
// 65 close their bands the same way, and more liquid always means less lift.
void TestQuickDiagnostics::popupLiftWords_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<QString>("word");
    QTest::addRow("45") << 45.0 << "High lift";
    QTest::addRow("just above 45") << 45.01 << "Strong lift";
    QTest::addRow("55") << 55.0 << "Strong lift";
    QTest::addRow("65") << 65.0 << "Moderate lift";
    QTest::addRow("66") << 66.0 << "Low lift";
    QTest::addRow("no liquid") << 0.0 << "High lift";
}

void TestQuickDiagnostics::popupLiftWords()
{
    QFETCH(double, load);
    QFETCH(QString, word);
    QCOMPARE(QuickDiagnostics::popupLiftWord(load), word);
}

// Neutral needs a booster and a load from 45 to 55, both ends included. A booster below 45 gives
// Lift, weighting above 55 gives Heavy. What fits none of these is Variable, such as weighting at
// exactly 55.
void TestQuickDiagnostics::wafterBalance_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<bool>("booster");
    QTest::addColumn<bool>("weighting");
    QTest::addColumn<WafterBalance>("balance");
    QTest::addRow("booster at 45") << 45.0 << true << false << WafterBalance::Neutral;
    QTest::addRow("booster at 55") << 55.0 << true << false << WafterBalance::Neutral;
    QTest::addRow("booster at 44.9") << 44.9 << true << false << WafterBalance::Lift;
    QTest::addRow("weighting at 55.1") << 55.1 << false << true << WafterBalance::Heavy;
    QTest::addRow("weighting at 55") << 55.0 << false << true << WafterBalance::Variable;
    // With both additives the load decides: 60 is Heavy through the weighting, while 50 in the
    // next row is Neutral through the booster.
    QTest::addRow("booster and weighting at 60") << 60.0 << true << true << WafterBalance::Heavy;
    QTest::addRow("booster and weighting at 50") << 50.0 << true << true << WafterBalance::Neutral;
    QTest::addRow("no booster below 45") << 30.0 << false << false << WafterBalance::Variable;
}

void TestQuickDiagnostics::wafterBalance()
{
    QFETCH(double, load);
    QFETCH(bool, booster);
    QFETCH(bool, weighting);
    QFETCH(WafterBalance, balance);
    QCOMPARE(QuickDiagnostics::wafterBalance(load, booster, weighting), balance);
}

// The texts are compared in full, including the blank line before the advice. Adjacent string
// literals are joined by the compiler, so only the \n marks are line breaks in the expected text.
void TestQuickDiagnostics::buoyancyTexts_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("load");
    QTest::addColumn<bool>("booster");
    QTest::addColumn<bool>("weighting");
    QTest::addColumn<QString>("text");
    QTest::addRow("pop-up without booster")
        << "popup" << 66.0 << false << false
        << "Popup Lift: Low lift\nLiquid Load: 66 %\n\nConsider lift boosters for improved stability.";
    // A load of 44.6 is printed as a whole number, 45. The closing advice depends on the booster,
    // as the row before shows.
    QTest::addRow("pop-up with booster, load rounded")
        << "popup" << 44.6 << true << false
        << "Popup Lift: High lift\nLiquid Load: 45 %\n\nLift boosters improve buoyancy stability.";
    QTest::addRow("wafter neutral") << "wafter" << 50.0 << true << false
                                    << "Wafter Balance: Neutral balance\nLiquid Load: 50 %\n\nOptimized for "
                                       "sensitive presentation.";
    QTest::addRow("wafter lift") << "wafter" << 40.0 << true << false
                                 << "Wafter Balance: Lift tendency\nLiquid Load: 40 %\n\nMay counteract hook weight "
                                    "strongly.";
    QTest::addRow("wafter heavy") << "wafter" << 70.0 << false << true
                                  << "Wafter Balance: Heavy tendency\nLiquid Load: 70 %\n\nMay sit heavier on the "
                                     "rig.";
    // Same load as the heavy row but without weighting, so the load alone does not make a wafter
    // heavy.
    QTest::addRow("wafter variable") << "wafter" << 70.0 << false << false
                                     << "Wafter Balance: Variable balance\nLiquid Load: 70 %\n\nBalance depends on "
                                        "rig weight and hook.";
    // A boilie gets no buoyancy text, whatever its load and additives.
    QTest::addRow("boilie has none") << "boilie" << 50.0 << true << true << "";
}

void TestQuickDiagnostics::buoyancyTexts()
{
    QFETCH(QString, baitType);
    QFETCH(double, load);
    QFETCH(bool, booster);
    QFETCH(bool, weighting);
    QFETCH(QString, text);
    QCOMPARE(QuickDiagnostics::buoyancyText(baitTypeFromText(baitType), load, booster, weighting), text);
}

void TestQuickDiagnostics::liquidLoad_data()
{
    QTest::addColumn<double>("dry");
    QTest::addColumn<double>("expected");
    // The three liquids add up to 400 ml, and 400 per 800 g of dry mix is 50 %.
    QTest::addRow("dry mix of 800 g") << 800.0 << 50.0;
    // Without dry mix the result is 0, not the infinity a plain division would give.
    QTest::addRow("no dry mix") << 0.0 << 0.0;
}

void TestQuickDiagnostics::liquidLoad()
{
    QFETCH(double, dry);
    QFETCH(double, expected);
    // 200 ml liquids, 150 ml egg liquid and 50 ml water.
    QVN_COMPARE_NEAR(QuickDiagnostics::liquidLoadPercent(dry, 200.0, 150.0, 50.0), expected, 1e-12);
}

// Sorting goes by signed value, not by size: -2.0 comes last, although its magnitude is larger
// than that of 1.0.
void TestQuickDiagnostics::sortsLargerFirst()
{
    QList<NamedValue> values{{QStringLiteral("a"), 1.0}, {QStringLiteral("b"), 3.0}, {QStringLiteral("c"), -2.0},
                             {QStringLiteral("d"), 2.0}};
    sortNamedValuesDescending(values);
    QStringList names;
    // as_const keeps the loop from calling the non-const begin(), which could make the list copy
    // its shared data.
    for (const NamedValue &value : std::as_const(values))
        names << value.first;
    QCOMPARE(names, QStringList({"b", "d", "a", "c"}));
}

void TestQuickDiagnostics::reportHeadAndSuggestions()
{
    QuickDiagnosticsInputs in = fullInputs();
    in.suggestedExtraWater_ml = 120.4;
    in.recommendationNote = QStringLiteral("Add eggs slowly.");
    // 120.4 ml of water and the note add two lines to the first block. Both are optional, and the
    // second half of this test shows the block without them.
    const QStringList lines = linesOf(QuickDiagnostics::report(in));
    const QStringList head{
        "Recipe Quick Diagnostics",
        "Moisture Model (Air Dried)",
        "Finished mass: 934.6 g/kg dry",
        "Yield: 81.2 %",
        "Residual moisture: 14.3 %",
        "-------------------------",
        "Suggested eggs: 7.0",
        "Liquid phase: ~387 ml",
        "Suggested extra water (to reach the rolling hydration band): ~120 ml",
        "Add eggs slowly.",
        "-------------------------",
        "",
        "• Rolling dough: Firm / plasticized",
        "• Rolling hydration reflects dough handling, not final shelf life.",
        "• Binding: Good",
        "• Solubility: Low",
    };
    // Compares only as many lines as the expected head has; the nutrition and cost sections follow
    // after it.
    QCOMPARE(lines.mid(0, head.size()), head);
    // One word on the dough, the verdict every screen gives: a hardness grade of the raw dough
    // beside it read as a second verdict that disagreed.
    const QStringList doughGrades =
        lines.filter(QRegularExpression(QStringLiteral("^• .*(dough|hardness).*: "), QRegularExpression::CaseInsensitiveOption));
    // The filter takes bullets that name dough or hardness before a colon. The rolling hydration
    // bullet mentions dough too but has no colon, so exactly one line may remain.
    QCOMPARE(doughGrades, QStringList{QStringLiteral("• Rolling dough: Firm / plasticized")});

    // Eggs covered by powder, no drying estimate and no water suggestion.
    in.eggsCoveredByPowder = true;
    // suggestedEggs still holds 7.04, yet the report must print 0 eggs and the powder's
    // equivalent, 6.26 rounded to 6.3.
    in.powderEggEquivalent = 6.26;
    in.dryingValid = false;
    in.suggestedExtraWater_ml = 0.0;
    in.recommendationNote.clear();
    in.doughVerdict = QStringLiteral("Wet / sticky");
    const QStringList covered = linesOf(QuickDiagnostics::report(in));
    // One dash stands in for the three drying lines. The liquid phase is a dash as well, although
    // liquidPhase_ml is still 387.4, and the separator follows at once, so the missing water and
    // note leave no gap.
    QCOMPARE(covered.mid(2, 6), QStringList({"—", "-------------------------",
                                              "Suggested eggs: 0 (covered by egg powder, eq ~6.3 eggs)",
                                              "Liquid phase: —", "-------------------------", ""}));
    QCOMPARE(covered.at(8), QStringLiteral("• Rolling dough: Wet / sticky"));
}

// The reason given for the water follows extraWaterForEggPowder alone. The four rows are all
// combinations of the two flags, and eggs covered by powder do not by themselves mean that the
// water is for the powder.
void TestQuickDiagnostics::extraWaterSaysWhyItIsThere_data()
{
    QTest::addColumn<bool>("coveredByPowder");
    QTest::addColumn<bool>("forEggPowder");
    QTest::addColumn<QString>("line");
    const QString powder = QStringLiteral("Suggested extra water (powder replaces liquid eggs): ~80 ml");
    const QString band = QStringLiteral("Suggested extra water (to reach the rolling hydration band): ~80 ml");
    // Fresh eggs and a dry dough: no powder replaced anything.
    QTest::addRow("fresh eggs, dry dough") << false << false << band;
    QTest::addRow("egg powder beside fresh eggs") << false << true << powder;
    QTest::addRow("eggs covered by powder") << true << true << powder;
    QTest::addRow("powder covered, dough still dry") << true << false << band;
}

void TestQuickDiagnostics::extraWaterSaysWhyItIsThere()
{
    QFETCH(bool, coveredByPowder);
    QFETCH(bool, forEggPowder);
    QFETCH(QString, line);
    QuickDiagnosticsInputs in = fullInputs();
    in.eggsCoveredByPowder = coveredByPowder;
    in.extraWaterForEggPowder = forEggPowder;
    in.suggestedExtraWater_ml = 80.0;
    const QStringList lines = linesOf(QuickDiagnostics::report(in));
    const QStringList water = lines.filter(QStringLiteral("Suggested extra water"));
    // Comparing with a list of one also proves that the line appears only once and that the other
    // reason is not printed beside it.
    QCOMPARE(water, QStringList{line});
}

// The first column is a code for one change to the full inputs, applied by the switch in
// reportSections(); 0 changes nothing. A new row with a new code needs a case there, or it tests
// the unchanged inputs.
void TestQuickDiagnostics::reportSections_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString finishedTitle = QStringLiteral("Finished Bait Nutrition (Air Dried)");
    const QString unavailable = QStringLiteral("Finished bait nutrition unavailable");
    const QString highCost = QStringLiteral("• High ingredient cost");
    QTest::addRow("all blocks")
        << 0
        << QStringList{"Wet Dough Nutrition", "Lower protein %% can be normal because eggs/liquids add moisture mass.",
                       "Dry Mix Nutrition", finishedTitle, "Protein: 30.0 %", "Fat: 8.0 %", "Fiber: 2.6 %"}
        << QStringList{unavailable, highCost};
    // The finished block needs both a valid drying estimate and a valid finished result. This row
    // and the next remove one each and expect the same replacement line.
    QTest::addRow("no drying estimate") << 1 << QStringList{unavailable} << QStringList{finishedTitle};
    QTest::addRow("no finished result") << 2 << QStringList{unavailable} << QStringList{finishedTitle};
    QTest::addRow("no wet dough result")
        << 3 << QStringList{"Dry Mix Nutrition"} << QStringList{"Wet Dough Nutrition"};
    // The remark needs a cost above 6: 6.01 brings it, exactly 6 does not.
    QTest::addRow("cost above 6") << 4 << QStringList{highCost} << QStringList{};
    QTest::addRow("cost of exactly 6") << 5 << QStringList{} << QStringList{highCost};
    QTest::addRow("incomplete cost")
        << 6 << QStringList{} << QStringList{highCost, "Cost Drivers", "Protein Contribution"};
}

void TestQuickDiagnostics::reportSections()
{
    QFETCH(int, change);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QuickDiagnosticsInputs in = fullInputs();
    // Both lists are filled so that the row with the incomplete cost proves something: the
    // sections vanish because of the flag, not for lack of data.
    in.costDrivers = {{QStringLiteral("Fishmeal"), 1.5}};
    in.proteinShares = {{QStringLiteral("Fishmeal"), 70.0}};
    switch (change) {
    case 1: in.dryingValid = false; break;
    case 2: in.finishedBaitNutrition.valid = false; break;
    case 3: in.wetDoughNutrition.valid = false; break;
    case 4: in.costPerKg = 6.01; break;
    case 5: in.costPerKg = 6.0; break;
    case 6:
        // Even 9.0 per kg, well above the limit, must not be called high while the cost is
        // incomplete.
        in.costComplete = false;
        in.costPerKg = 9.0;
        break;
    default: break;
    }
    const QStringList lines = linesOf(QuickDiagnostics::report(in));
    // contains() compares whole entries, so a line with other spacing or an extra word counts as
    // missing.
    for (const QString &line : present)
        QVERIFY2(lines.contains(line), qPrintable(QStringLiteral("missing: ") + line));
    for (const QString &line : absent)
        QVERIFY2(!lines.contains(line), qPrintable(QStringLiteral("unexpected: ") + line));
}

// The drivers are passed unsorted. By cost the first three are 2.0, 1.0 and 0.7, which leaves
// Semolina at 0.5 and Salt at 0.01 out of the listed lines.
void TestQuickDiagnostics::costDriversShowTheThreeLargest()
{
    QuickDiagnosticsInputs in = fullInputs();
    in.costDrivers = {{QStringLiteral("Semolina"), 0.5},
                      {QStringLiteral("Fishmeal"), 2.0},
                      {QStringLiteral("Salt"), 0.01},
                      {QStringLiteral("Krill"), 1.0},
                      {QStringLiteral("Casein"), 0.7}};
    const QStringList lines = linesOf(QuickDiagnostics::report(in));
    const qsizetype title = lines.indexOf(QStringLiteral("Cost Drivers"));
    // indexOf() gives -1 for a missing title. The check stops the test before title - 1 is used as
    // a start position.
    QVERIFY(title > 0);
    // The amounts take the symbol from the currency EUR and two decimals from currencyPrecision.
    // The window starts with the blank line that sets the section apart.
    QCOMPARE(lines.mid(title - 1, 6), QStringList({"", "Cost Drivers", "----------------", "• Fishmeal – € 2.00",
                                                    "• Krill – € 1.00", "• Casein – € 0.70"}));
    // A cost of 0.01 or less is no driver.
    in.costDrivers = {{QStringLiteral("Salt"), 0.01}};
    QVERIFY(!linesOf(QuickDiagnostics::report(in)).contains(QStringLiteral("Cost Drivers")));
}

// The shares are grams turned into percent of their sum, 81: 40 gives 49.4, 31 gives 38.3 and 10
// gives 12.3. Each is rounded by itself, so the printed 49, 38 and 12 add up to 99. Maize with 0
// is not listed.
void TestQuickDiagnostics::proteinContributionInPercentOfTheTotal()
{
    QuickDiagnosticsInputs in = fullInputs();
    in.proteinShares = {{QStringLiteral("Semolina"), 10.0},
                        {QStringLiteral("Fishmeal"), 31.0},
                        {QStringLiteral("Maize"), 0.0},
                        {QStringLiteral("Casein"), 40.0}};
    const QStringList lines = linesOf(QuickDiagnostics::report(in));
    const qsizetype title = lines.indexOf(QStringLiteral("Protein Contribution"));
    QVERIFY(title > 0);
    // Takes everything up to the end of the report, so this section has to stay the last one and
    // nothing may follow its third entry.
    QCOMPARE(lines.mid(title + 1), QStringList({"--------------------", "• Casein – 49 %", "• Fishmeal – 38 %",
                                                 "• Semolina – 12 %"}));
    // Lines without protein give no section.
    in.proteinShares = {{QStringLiteral("Maize"), 0.0}};
    QVERIFY(!linesOf(QuickDiagnostics::report(in)).contains(QStringLiteral("Protein Contribution")));
}

QTEST_GUILESS_MAIN(TestQuickDiagnostics)
#include "TestQuickDiagnostics.moc"
