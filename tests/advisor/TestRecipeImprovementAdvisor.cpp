/*
 * Checks the recipe advice engine by running hand-built recipes and analysis results through
 * RecipeImprovementAdvisor::analyze and comparing the returned items, notes and summary. Test
 * cases start from a quiet baseline that triggers no advice, then change a few inputs so that the
 * advice that appears can be traced to them. Some cases bypass analyze and call the steps for
 * recording hits and merging duplicates, or the free helper functions, directly. The test class
 * has no fields, so the cases share no state and can run in any order. The result is cut to three
 * items, so a case that needs to see more hits than that reads the log instead.
 */
#include "advisor/AdviceRuleHit.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/OptimizationProfile.h"
#include "core/Recipe.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

/** An analysis on which no rule fires. */
RecipeCompositionInsight quietInsight()
{
    // Tests take a copy of this baseline and lower or raise single fields. If a limit in the
    // advisor moves past one of these values, unrelated tests start to see extra items, so keep
    // the values clear of the limits.
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.6;
    insight.solubilityScore = 0.6;
    // Well above the 0.45 limit that digestibilityGate pins down.
    insight.digestibilityScore = 0.7;
    insight.hardnessScore = 0.5;
    insight.leakageScore = 0.5;
    // A moderate Oil Load (intensity 7.5): neither oil rule fires.
    insight.oilScore = 0.5;
    // Complete protein data, so nutrition advice is not held back for missing data.
    insight.finishedProteinCoverage01 = 1.0;
    // Both overall scores stay below 70, the value at which the advisor calls a recipe strong.
    // From 70 on, the summary and the item titles switch to fine-tuning wording, which would break
    // tests that expect the plain texts.
    insight.recipeQualityScore = 50.0;
    insight.performanceScore = 50.0;
    return insight;
}

// Sets the bait type explicitly, because some rules depend on it: the surface bait rule stays
// silent for a boilie, and the egg powder water rule stays silent for a pop-up. Tests for other
// types overwrite baitType afterwards. The eggs argument stands for fresh eggs and defaults to
// none, which keeps the fresh-egg rules quiet.
Recipe boilie(std::initializer_list<TestSupport::TestLine> lines, double eggs = 0.0)
{
    Recipe recipe = TestSupport::makeRecipe(lines, eggs);
    recipe.baitType = BaitType::Boilie;
    return recipe;
}

// Keeps the order of advice.items, so comparing the result with a list checks the display order
// and the absence of extra items as well as membership.
QStringList ruleKeys(const RecipeImprovementAdvice &advice)
{
    QStringList keys;
    for (const RecipeImprovementItem &item : advice.items)
        keys << item.ruleKey;
    return keys;
}

// Returns a pointer into advice.items, or null when the rule gave no item. The advice must outlive
// the pointer. Passing a temporary works where the result is merely tested for null in the same
// expression, as eggSystemRules does, but storing that pointer would leave it dangling.
const RecipeImprovementItem *findRule(const RecipeImprovementAdvice &advice, const QString &key)
{
    for (const RecipeImprovementItem &item : advice.items) {
        if (item.ruleKey == key)
            return &item;
    }
    return nullptr;
}

// Fills in just the fields that decide a merge, plus a title that tells which of two duplicates
// survived. A lower level means a more important item.
RecipeImprovementItem mergeItem(const QString &ruleKey, const QString &mergeKey, int level, double confidence,
                                int ruleOrder, const QString &title)
{
    RecipeImprovementItem item;
    item.ruleKey = ruleKey;
    item.mergeKey = mergeKey;
    item.priorityLevel = level;
    item.confidence = confidence;
    item.ruleOrder = ruleOrder;
    item.title = title;
    return item;
}

} // namespace

// Qt Test calls the private slots as test functions. A slot ending in _data supplies rows to the
// slot of the same name without the suffix, which then runs once per row, so the two names must be
// changed together.
class TestRecipeImprovementAdvisor : public QObject
{
    Q_OBJECT

private slots:
    void normalizedMetric_data();
    void normalizedMetric();
    void summaryTexts_data();
    void summaryTexts();
    void ruleHitsBecomeOrderedItems();
    void fiveRulesAreCutToThreeByPriority();
    void digestibilityGate_data();
    void digestibilityGate();
    void shelfSupportReadsTheAnalysisTexts_data();
    void shelfSupportReadsTheAnalysisTexts();
    void shelfStabilizedBaitDropsPreservationAdvice();
    void surfaceBaitBalance_data();
    void surfaceBaitBalance();
    void wholeEggPowderWaterAdvisory_data();
    void wholeEggPowderWaterAdvisory();
    void eggSystemRules();
    void warningListLinksAndMerges();
    void mergeKeepsTheBetterDuplicate_data();
    void mergeKeepsTheBetterDuplicate();
    void mutationKindNames();
    void rulesRunInPassOrder();
    void strongRecipeGetsFineTuneTitles();
    void unavailableProteinDataBecomesANote();
    void warningListGuardsAndAddsReviewItems();
};

// The rows fix how a score is read when it may be stored as a fraction or as a percentage. 45 is
// divided by 100 and gives 0.45, while 1.5 is taken as a fraction that is too large and gives 1.0,
// not 0.015. Either way the result ends up between 0 and 1: 140 becomes 1.4 and is clamped to 1.0.
void TestRecipeImprovementAdvisor::normalizedMetric_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addRow("percentage 45") << 45.0 << 0.45;
    QTest::addRow("percentage 62") << 62.0 << 0.62;
    QTest::addRow("fraction 0.62") << 0.62 << 0.62;
    QTest::addRow("1.2 clamps to 1") << 1.2 << 1.0;
    QTest::addRow("1.5 is not a percentage") << 1.5 << 1.0;
    QTest::addRow("negative clamps to 0") << -0.3 << 0.0;
    QTest::addRow("above 100 percent") << 140.0 << 1.0;
}

void TestRecipeImprovementAdvisor::normalizedMetric()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    // The leading :: is required. This slot has the same name as the free function and would hide
    // it inside the class, so an unqualified call would not compile.
    QVN_COMPARE_NEAR(::normalizedMetric(value), expected, 1e-12);
}

// Digestibility switches the item list on and off: 0.7 fires no rule, while 0.3 fires the low
// digestibility rule. Either overall score reaching 70 is enough for the strong text, as the rows
// with 70 and 10 show, and that text wins whether or not there are items. With 69.99 for both, the
// ordinary text is used.
void TestRecipeImprovementAdvisor::summaryTexts_data()
{
    QTest::addColumn<double>("digestibility");
    QTest::addColumn<double>("quality");
    QTest::addColumn<double>("performance");
    QTest::addColumn<QString>("summary");
    const QString strong =
        QStringLiteral("This recipe is already strong. Suggestions below are fine-tuning ideas only.");
    QTest::addRow("no items, not strong")
        << 0.7 << 50.0 << 50.0 << "Recipe looks well balanced. No major manual improvement suggestions detected.";
    QTest::addRow("no items, quality 70") << 0.7 << 70.0 << 10.0 << strong;
    QTest::addRow("items, performance 70") << 0.3 << 10.0 << 70.0 << strong;
    QTest::addRow("items, not strong") << 0.3 << 69.99 << 69.99
                                       << "Estimated manual guidance based on current insight metrics.";
}

void TestRecipeImprovementAdvisor::summaryTexts()
{
    QFETCH(double, digestibility);
    QFETCH(double, quality);
    QFETCH(double, performance);
    QFETCH(QString, summary);
    RecipeCompositionInsight insight = quietInsight();
    insight.digestibilityScore = digestibility;
    insight.recipeQualityScore = quality;
    insight.performanceScore = performance;
    Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}});
    // The spaces around the id are deliberate: the advice must carry the trimmed id.
    recipe.goalProfileId = QStringLiteral("  digestibility ");
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig());
    QVERIFY(advice.valid);
    QCOMPARE(advice.summary, summary);
    QCOMPARE(advice.goalProfileId, QStringLiteral("digestibility"));
    QVERIFY(advice.notes.isEmpty());
}

// Calls addRuleHit directly to check how raw rule values are cleaned up before sorting, with no
// recipe involved.
void TestRecipeImprovementAdvisor::ruleHitsBecomeOrderedItems()
{
    QList<RuleHit> hits;
    // Passed by reference and advanced by addRuleHit, so the three hits get the numbers 0, 1 and 2
    // and the counter ends at 3. The same variable has to be used for a whole run, as it records
    // the order in which hits were added.
    int sequence = 0;
    RecipeImprovementAdvisor::addRuleHit(hits, sequence, "a", "A", "", "", "", "Low", 0, 5, 2, "", 1.7);
    RecipeImprovementAdvisor::addRuleHit(hits, sequence, "b", "B", "", "", "", "high", 0, 5, 0, "", -0.5);
    RecipeImprovementAdvisor::addRuleHit(hits, sequence, "c", "C", "", "", "", "Urgent", 0, 5, 2, "", 0.4);
    QCOMPARE(sequence, 3);
    QCOMPARE(hits.size(), 3);
    QCOMPARE(hits.at(0).priorityRank, 1);
    QCOMPARE(hits.at(1).priorityRank, 3);
    // The unknown priority text "Urgent" ranks like "Low" and is not rejected. The text "high" in
    // lower case ranks 3, so case does not matter.
    QCOMPARE(hits.at(2).priorityRank, 1);
    QCOMPARE(hits.at(1).sequence, 1);
    QCOMPARE(hits.at(1).item.ruleOrder, 999);
    // Confidence is clamped to the range 0 to 1: 1.7 becomes 1.0 and -0.5 becomes 0.0, while 0.4
    // would pass through unchanged.
    QCOMPARE(hits.at(0).item.confidence, 1.0);
    QCOMPARE(hits.at(1).item.confidence, 0.0);
    QCOMPARE(hits.at(2).item.source, QStringLiteral("RecipeImprovementAdvisor"));
}

void TestRecipeImprovementAdvisor::fiveRulesAreCutToThreeByPriority()
{
    // Low digestibility, a shelf-life warning, whole egg powder without water,
    // fresh eggs beside it and a shelf-stable profile: five rules fire.
    RecipeCompositionInsight insight = quietInsight();
    // Below 0.45, so the low digestibility rule fires first and takes one of the three places.
    insight.digestibilityScore = 0.3;
    insight.warnings << QStringLiteral("Shelf life may be short");
    Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 960.0},
                            {"whole_egg_powder", "Whole Egg Powder", "dry", 40.0}},
                           2.0);
    InsightConfig config;
    config.optimizationProfile = int(OptimizationProfile::ShelfStable);

    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(recipe, {}, insight, config);
    // Medium hits survive in hit order; the Low mixed-system hit and the fifth
    // Medium hit fall off. The kept items are shown by rule base priority.
    QCOMPARE(ruleKeys(advice), (QStringList{"improve.shelf_support", "improve.low_digestibility",
                                            "improve.egg_wep_water_advisory"}));
    QCOMPARE(advice.items.at(0).ruleOrder, 999);
    QCOMPARE(advice.items.at(1).ruleOrder, 1000);

    // The second run changes the goal and lifts digestibility back over its limit. Four rules now
    // fire, so the place that low digestibility held goes to the fresh egg review, which had been
    // the fifth Medium hit. The Low mixed-system hit still loses its place to the three Medium
    // ones.
    recipe.goalProfileId = QStringLiteral("digestibility");
    insight.digestibilityScore = 0.7;
    const RecipeImprovementAdvice focused = RecipeImprovementAdvisor::analyze(recipe, {}, insight, config);
    QCOMPARE(ruleKeys(focused), (QStringList{"improve.shelf_support", "improve.egg_wep_water_advisory",
                                             "improve.egg_shelf_fresh_review"}));
}

// The limit is strict: 0.45 itself stays silent and 0.449 fires. The last row shows that the score
// is normalized before the comparison, since 44.0 is read as 0.44. Compared raw, it would look far
// above the limit.
void TestRecipeImprovementAdvisor::digestibilityGate_data()
{
    QTest::addColumn<double>("digestibility");
    QTest::addColumn<bool>("fires");
    QTest::addRow("exactly 0.45") << 0.45 << false;
    QTest::addRow("0.449") << 0.449 << true;
    QTest::addRow("stored as 44 percent") << 44.0 << true;
}

void TestRecipeImprovementAdvisor::digestibilityGate()
{
    QFETCH(double, digestibility);
    QFETCH(bool, fires);
    RecipeCompositionInsight insight = quietInsight();
    insight.digestibilityScore = digestibility;
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(
        boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}), {}, insight, InsightConfig());
    const RecipeImprovementItem *item = findRule(advice, "improve.low_digestibility");
    // Checks both directions with one comparison. QCOMPARE leaves the function on a mismatch, so
    // the block below is reached only when presence or absence is as expected.
    QCOMPARE(item != nullptr, fires);
    if (item) {
        QCOMPARE(item->amountText, QStringLiteral("+10–20 g/kg soluble digestible source"));
        QCOMPARE(item->category, 3);
        QCOMPARE(item->ingredientAction, 3);
        QCOMPARE(item->priorityLevel, 1);
        QCOMPARE(item->confidence, 0.6);
    }
}

// An empty suggestion column means that the rule must not fire. The first row also proves that
// risk words are found regardless of case, and the second that a problem key alone is enough,
// without a warning text. The choice of suggestion depends on added water: with 0 ml there is
// nothing to cut back, so humectant or preservative support is suggested, while 5 ml brings in the
// advice to reduce free water.
void TestRecipeImprovementAdvisor::shelfSupportReadsTheAnalysisTexts_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("problemKey");
    QTest::addColumn<double>("extraWater");
    QTest::addColumn<QString>("suggestion");
    const QString humectant = QStringLiteral("Consider humectant or preservative support for the finished bait");
    QTest::addRow("mould warning, no water") << "Risk of MOULD growth" << "" << 0.0 << humectant;
    QTest::addRow("free water problem, water added")
        << "" << "free water" << 5.0 << "Consider preservation support and reducing free water additions";
    QTest::addRow("no risk words") << "Binding is weak" << "low_drying_loss" << 0.0 << "";
}

void TestRecipeImprovementAdvisor::shelfSupportReadsTheAnalysisTexts()
{
    QFETCH(QString, warning);
    QFETCH(QString, problemKey);
    QFETCH(double, extraWater);
    QFETCH(QString, suggestion);
    RecipeCompositionInsight insight = quietInsight();
    // Empty columns are skipped so that the lists stay empty and do not hold an empty string.
    if (!warning.isEmpty())
        insight.warnings << warning;
    if (!problemKey.isEmpty())
        insight.finishedBaitProblemKeys << problemKey;
    Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}});
    recipe.extraWaterMlPerKg = extraWater;
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig());
    const RecipeImprovementItem *item = findRule(advice, "improve.shelf_support");
    QCOMPARE(item != nullptr, !suggestion.isEmpty());
    if (item) {
        QCOMPARE(item->suggestion, suggestion);
        QCOMPARE(item->targetMetric, QStringLiteral("finished_moisture"));
        QCOMPARE(item->category, 4);
    }
}

// Runs the same recipe twice and changes nothing but hasPreservationSupport. The warning would
// trigger shelf support, and the fresh eggs under a shelf-stable profile would trigger the egg
// review. With preservation support present both must vanish.
void TestRecipeImprovementAdvisor::shelfStabilizedBaitDropsPreservationAdvice()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.warnings << QStringLiteral("shelf life risk");
    insight.hasPreservationSupport = true;
    InsightConfig config;
    config.optimizationProfile = int(OptimizationProfile::ShelfStable);
    const Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}, 2.0);
    const RecipeImprovementAdvice stabilized = RecipeImprovementAdvisor::analyze(recipe, {}, insight, config);
    // The joined keys are printed on failure, which shows which rule fired by mistake.
    QVERIFY2(ruleKeys(stabilized).isEmpty(), qPrintable(ruleKeys(stabilized).join(',')));

    insight.hasPreservationSupport = false;
    // The control run. Without it, the empty list above could also mean that the inputs never
    // triggered these rules.
    const RecipeImprovementAdvice open = RecipeImprovementAdvisor::analyze(recipe, {}, insight, config);
    QCOMPARE(ruleKeys(open), (QStringList{"improve.shelf_support", "improve.egg_shelf_fresh_review"}));
}

// The type is given as text, so the rows test the parsing in baitTypeFromText together with the
// rule. Case and the hyphen in "Pop-up" are ignored, but the match covers the whole text:
// "popup_mix" merely begins with a known type and is not accepted as one.
void TestRecipeImprovementAdvisor::surfaceBaitBalance_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<bool>("fires");
    QTest::addRow("popup") << "popup" << true;
    QTest::addRow("Wafter") << "Wafter" << true;
    QTest::addRow("Pop-up is a pop-up") << "Pop-up" << true;
    QTest::addRow("popup_mix is no type") << "popup_mix" << false;
    QTest::addRow("boilie") << "boilie" << false;
}

void TestRecipeImprovementAdvisor::surfaceBaitBalance()
{
    QFETCH(QString, baitType);
    QFETCH(bool, fires);
    Recipe recipe = boilie({{"cork", "Cork Dust", "dry", 1000.0}});
    // Replaces the Boilie type set by the helper, and must therefore come after it.
    recipe.baitType = baitTypeFromText(baitType);
    const RecipeImprovementAdvice advice =
        RecipeImprovementAdvisor::analyze(recipe, {}, quietInsight(), InsightConfig());
    const RecipeImprovementItem *item = findRule(advice, "improve.popup_wafter_balance");
    QCOMPARE(item != nullptr, fires);
    if (item) {
        QCOMPARE(item->amountText, QStringLiteral("±5–15 g/kg"));
        QCOMPARE(item->priorityText, QStringLiteral("Low"));
    }
}

// The advised amount is what is still missing, not the full need. For 40 g of whole egg powder the
// full need is 136 ml/kg here, so 36 ml already added leaves 136 - 36 = 100, and 136 ml leaves
// nothing and gives no item. A pop-up gets no such advice even with no water at all. An empty
// amount means that no item is expected.
void TestRecipeImprovementAdvisor::wholeEggPowderWaterAdvisory_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("extraWater");
    QTest::addColumn<QString>("amountText");
    QTest::addRow("boilie without water") << "boilie" << 0.0 << "~136 ml/kg";
    QTest::addRow("part of the water added") << "boilie" << 36.0 << "~100 ml/kg";
    QTest::addRow("all water added") << "boilie" << 136.0 << "";
    QTest::addRow("pop-up") << "popup" << 0.0 << "";
}

void TestRecipeImprovementAdvisor::wholeEggPowderWaterAdvisory()
{
    QFETCH(QString, baitType);
    QFETCH(double, extraWater);
    QFETCH(QString, amountText);
    Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 960.0},
                            {"whole_egg_powder", "Whole Egg Powder", "dry", 40.0}});
    recipe.baitType = baitTypeFromText(baitType);
    recipe.extraWaterMlPerKg = extraWater;
    InsightConfig config;
    // Set explicitly so that the expected amounts do not depend on the default in InsightConfig.
    config.eggLiquidMl = 55.0;
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(recipe, {}, quietInsight(), config);
    const RecipeImprovementItem *item = findRule(advice, "improve.egg_wep_water_advisory");
    QCOMPARE(item != nullptr, !amountText.isEmpty());
    if (item) {
        QCOMPARE(item->amountText, amountText);
        QCOMPARE(item->title, QStringLiteral("Suggested physical extra water"));
    }
}

// Covers the rules about which egg products a recipe combines. Each check looks up one key and
// ignores other advice that the same recipe may trigger.
void TestRecipeImprovementAdvisor::eggSystemRules()
{
    Recipe albuminOnly = boilie({{"fishmeal", "Fishmeal", "dry", 970.0}, {"egg_albumin", "Egg Albumin", "dry", 30.0}});
    // The recipe declares whole egg powder as its egg source but contains just albumin. That
    // mismatch is what the first check expects to be reported.
    albuminOnly.eggSourceMode = EggSourceMode::WholeEggPowder;
    albuminOnly.eggSourceModeSet = true;
    QVERIFY(findRule(RecipeImprovementAdvisor::analyze(albuminOnly, {}, quietInsight(), InsightConfig()),
                     "improve.egg_albumin_structural_only"));

    Recipe withPowder = albuminOnly;
    withPowder.items.append(TestSupport::recipeLine("Whole Egg Powder", 10.0, "dry", "whole_egg_powder"));
    // Takes 10 g off the fishmeal to make room for the powder, so the recipe still totals 1000 g:
    // 960 + 30 + 10. The changes go to the copy and leave albuminOnly as it was.
    withPowder.items[0].gramsPerKg = 960.0;
    QVERIFY(!findRule(RecipeImprovementAdvisor::analyze(withPowder, {}, quietInsight(), InsightConfig()),
                      "improve.egg_albumin_structural_only"));

    const Recipe mixed = boilie({{"fishmeal", "Fishmeal", "dry", 960.0},
                                 {"whole_egg_powder", "Whole Egg Powder", "dry", 40.0}},
                                3.0);
    const RecipeImprovementAdvice mixedAdvice =
        RecipeImprovementAdvisor::analyze(mixed, {}, quietInsight(), InsightConfig());
    QVERIFY(findRule(mixedAdvice, "improve.egg_mixed_system"));
    // Fresh eggs alone do not call for the shelf review. It appears in the tests that select the
    // shelf-stable profile, while this one uses the default configuration.
    QVERIFY(!findRule(mixedAdvice, "improve.egg_shelf_fresh_review"));
}

// Passes a finding about moisture next to a shelf-life warning in the analysis. The finding must
// attach to the shelf support item that covers the same problem, not produce a second item for it.
void TestRecipeImprovementAdvisor::warningListLinksAndMerges()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.digestibilityScore = 0.3;
    insight.warnings << QStringLiteral("shelf life risk");
    RecipeWarningList warnings;
    RecipeDiagnosticFinding moisture;
    moisture.key = QStringLiteral("finished.moisture");
    moisture.title = QStringLiteral("Moisture is high");
    moisture.severity = 0;
    moisture.order = 10;
    warnings.findings << moisture;
    const Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}});

    const RecipeImprovementAdvice advice =
        RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig(), &warnings);
    QCOMPARE(ruleKeys(advice), (QStringList{"improve.shelf_support", "improve.low_digestibility"}));
    QCOMPARE(advice.items.first().mergeKey, QStringLiteral("finished.moisture"));
    // The linked item takes on the urgency of the finding: level 0 instead of the Medium level 1
    // that the rule gives on its own. Its ruleOrder changes as well, to 210, where
    // fiveRulesAreCutToThreeByPriority sees 999 for this rule without a warning list.
    QCOMPARE(advice.items.first().priorityLevel, 0);
    QCOMPARE(advice.items.first().ruleOrder, 210);
}

// The columns describe the second duplicate; the first is fixed at level 1, confidence 0.5 and
// order 500. The criteria apply strictly in turn: level, then confidence, then order. Level 0
// therefore wins in spite of confidence 0.1, and level 2 loses in spite of 0.9. Order decides only
// when the confidences differ by less than 1e-9: 0.5 + 1e-10 counts as equal to 0.5, so order 100
// beats 500.
void TestRecipeImprovementAdvisor::mergeKeepsTheBetterDuplicate_data()
{
    QTest::addColumn<int>("secondLevel");
    QTest::addColumn<double>("secondConfidence");
    QTest::addColumn<int>("secondOrder");
    QTest::addColumn<QString>("keptTitle");
    QTest::addRow("better priority class replaces") << 0 << 0.1 << 900 << "second";
    QTest::addRow("worse priority class is dropped") << 2 << 0.9 << 1 << "first";
    QTest::addRow("higher confidence replaces") << 1 << 0.7 << 900 << "second";
    QTest::addRow("confidence within 1e-9, lower order replaces") << 1 << 0.5 + 1e-10 << 100 << "second";
    QTest::addRow("confidence within 1e-9, higher order is dropped") << 1 << 0.5 << 900 << "first";
}

void TestRecipeImprovementAdvisor::mergeKeepsTheBetterDuplicate()
{
    QFETCH(int, secondLevel);
    QFETCH(double, secondConfidence);
    QFETCH(int, secondOrder);
    QFETCH(QString, keptTitle);
    // The unrelated item sits between the duplicates to show that they need not be neighbours. All
    // three merge keys are empty, yet "other" must survive, so an empty merge key does not make
    // items duplicates.
    QList<RecipeImprovementItem> items{mergeItem("improve.a", "", 1, 0.5, 500, "first"),
                                       mergeItem("improve.other", "", 2, 0.5, 600, "other"),
                                       mergeItem("improve.a", "", secondLevel, secondConfidence, secondOrder,
                                                 "second")};
    RecipeImprovementAdvisor::mergeDuplicateAdvice(items);
    QCOMPARE(items.size(), 2);
    // Whichever duplicate wins, it stands in front of the unrelated item.
    QCOMPARE(items.at(0).title, keptTitle);
    QCOMPARE(items.at(1).title, QStringLiteral("other"));

    // Different rules that share a non-empty merge key count as duplicates too. Level 1 beats
    // level 2, so the second item remains.
    QList<RecipeImprovementItem> byMergeKey{mergeItem("improve.a", "warning.x", 2, 0.5, 500, "first"),
                                            mergeItem("improve.b", "warning.x", 1, 0.5, 500, "second")};
    RecipeImprovementAdvisor::mergeDuplicateAdvice(byMergeKey);
    QCOMPARE(byMergeKey.size(), 1);
    QCOMPARE(byMergeKey.first().title, QStringLiteral("second"));
}

// The numbers are fixed by this test, so renumbering the kinds must fail here. Values outside 1 to
// 4 fall back to NONE, as 0 and 9 show, and do not cause an error.
void TestRecipeImprovementAdvisor::mutationKindNames()
{
    QCOMPARE(mutationKindName(1), QStringLiteral("DRY_REPLACEMENT"));
    QCOMPARE(mutationKindName(2), QStringLiteral("LIQUID_PER_KG_ADD"));
    QCOMPARE(mutationKindName(3), QStringLiteral("MANUAL_ADVISORY"));
    QCOMPARE(mutationKindName(4), QStringLiteral("OTHER"));
    QCOMPARE(mutationKindName(0), QStringLiteral("NONE"));
    QCOMPARE(mutationKindName(9), QStringLiteral("NONE"));
}

// Seven rules fire here, but the advice keeps three and sorts them. The order in which the rules
// ran can thus be seen only in the log. It matters because hits of equal priority keep their
// places in hit order, so moving a rule can change which advice survives the cut.
void TestRecipeImprovementAdvisor::rulesRunInPassOrder()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.leakageScore = 0.2;
    insight.digestibilityScore = 0.3;
    insight.oilScore = 0.1;
    insight.finishedProteinPct = 15.0;
    insight.finishedProteinCoverage01 = 1.0;
    insight.warnings << QStringLiteral("Shelf life may be short");
    // The amino acid rule needs protein data to work on; these two fields provide it.
    insight.aminoLimiting.proteinIngredients = 2;
    insight.aminoLimiting.coverage = 1.0;
    Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}});
    recipe.baitType = BaitType::Popup;
    // Must exist before analyze runs, or the messages it is meant to collect are already gone.
    LogCapture log("qvn.advisor.advice");
    RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig());
    QStringList order;
    // Takes the text after "rule=" and then cuts it at the first space, so a line containing
    // "rule=improve.low_oil next" gives "improve.low_oil". The log format is thereby part of what
    // this test relies on.
    for (const QString &line : log.linesContaining(QStringLiteral("[ADVICE_RULE_HIT]")))
        order << line.section(QStringLiteral("rule="), 1).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(order, (QStringList{"improve.low_leakage", "improve.low_digestibility", "improve.low_oil",
                                 "improve.low_protein", "improve.shelf_support", "improve.amino_limit",
                                 "improve.popup_wafter_balance"}));
}

void TestRecipeImprovementAdvisor::strongRecipeGetsFineTuneTitles()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.digestibilityScore = 0.3;
    insight.oilScore = 0.1;
    // Over the limit of 70 on quality alone; performance stays at the baseline 50. The rules still
    // fire for a strong recipe, and just the wording of their titles becomes milder.
    insight.recipeQualityScore = 75.0;
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(
        boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}), {}, insight, InsightConfig());
    // Guards the two lines below, which dereference the result of findRule and would crash on
    // null. QVERIFY leaves the function if either item is absent.
    QVERIFY(findRule(advice, "improve.low_digestibility") && findRule(advice, "improve.low_oil"));
    QCOMPARE(findRule(advice, "improve.low_digestibility")->title, QStringLiteral("Fine-tune digestibility"));
    QCOMPARE(findRule(advice, "improve.low_oil")->title, QStringLiteral("Fine-tune energy signal"));

    // Just under the limit with the other inputs unchanged, so the same rule must return to its
    // plain title.
    insight.recipeQualityScore = 69.0;
    const RecipeImprovementAdvice plain = RecipeImprovementAdvisor::analyze(
        boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}), {}, insight, InsightConfig());
    QVERIFY(findRule(plain, "improve.low_digestibility"));
    QCOMPARE(findRule(plain, "improve.low_digestibility")->title, QStringLiteral("Improve digestibility"));
}

// Separates three states of the protein data. A coverage of -1 means that the value cannot be
// judged, so the low figure of 12 must give a note and no advice. At 0.5 the advice is given, but
// its reason admits partial data. Full coverage is the case used in rulesRunInPassOrder.
void TestRecipeImprovementAdvisor::unavailableProteinDataBecomesANote()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.finishedProteinPct = 12.0;
    insight.finishedProteinCoverage01 = -1.0;
    const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(
        boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}), {}, insight, InsightConfig());
    QVERIFY(!findRule(advice, "improve.low_protein"));
    // Counts the notes for this rule instead of looking for one, so a note recorded twice would
    // fail the test. Notes from other rules are ignored.
    int notes = 0;
    for (const AdviceEvaluationNote &note : advice.evaluationNotes)
        notes += note.ruleKey == QLatin1String("improve.low_protein") ? 1 : 0;
    QCOMPARE(notes, 1);

    insight.finishedProteinCoverage01 = 0.5;
    const RecipeImprovementAdvice partial = RecipeImprovementAdvisor::analyze(
        boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}}), {}, insight, InsightConfig());
    const RecipeImprovementItem *item = findRule(partial, "improve.low_protein");
    QVERIFY(item);
    QCOMPARE(item->reason, QStringLiteral("Nutritional protein signal may be limited. Recommendation based on partial "
                                          "data"));
    QCOMPARE(item->evidenceLevel, 1);
}

// Shows two effects of the warning list: a finding can remove advice that contradicts it, and it
// can add an item that no rule produced.
void TestRecipeImprovementAdvisor::warningListGuardsAndAddsReviewItems()
{
    RecipeCompositionInsight insight = quietInsight();
    insight.oilScore = 0.1;
    const Recipe recipe = boilie({{"fishmeal", "Fishmeal", "dry", 1000.0}});
    const RecipeImprovementAdvice plain = RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig());
    // Proves that the oil rule fires for these inputs without a list, so its absence further down
    // is due to the warning.
    QCOMPARE(ruleKeys(plain), QStringList{QStringLiteral("improve.low_oil")});

    RecipeWarningList warnings;
    RecipeDiagnosticFinding oil;
    oil.key = QStringLiteral("insight.warning.1");
    // The key is generic; the title is what names the oil problem. Advice to add oil would
    // contradict it.
    oil.title = QStringLiteral("High oil load");
    RecipeDiagnosticFinding broken;
    broken.key = QStringLiteral("data.broken_lines");
    broken.title = QStringLiteral("Missing ingredients");
    warnings.findings << oil << broken;
    const RecipeImprovementAdvice guarded =
        RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig(), &warnings);
    // The oil warning drops the oil addition; the broken lines get their review item.
    QCOMPARE(ruleKeys(guarded), QStringList{QStringLiteral("improve.broken_lines")});
    QCOMPARE(guarded.items.first().mergeKey, QStringLiteral("data.broken_lines"));

    // Back to a moderate oil load, so no rule fires and the review item comes from the finding
    // alone. It still counts as an item: the summary is the guidance text and not the "well
    // balanced" one that an empty list would get.
    insight.oilScore = 0.5;
    const RecipeImprovementAdvice added =
        RecipeImprovementAdvisor::analyze(recipe, {}, insight, InsightConfig(), &warnings);
    QCOMPARE(ruleKeys(added), QStringList{QStringLiteral("improve.broken_lines")});
    QCOMPARE(added.summary, QStringLiteral("Estimated manual guidance based on current insight metrics."));
}

// Generates a main function with a QCoreApplication, so the tests need no display. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file, and it must follow the
// class definition.
QTEST_GUILESS_MAIN(TestRecipeImprovementAdvisor)
#include "TestRecipeImprovementAdvisor.moc"
