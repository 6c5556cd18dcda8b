/*
 * Checks how a recipe is scored when its preservatives are swapped for ordinary liquid, so that
 * they do not weigh on the performance scores. The early tests look at the swapped recipe itself:
 * which lines go, how the glycol's volume returns, what the agents add up to and when a swap is
 * wanted. The later ones run whole analyses with the option on and off and compare the fields that
 * must follow the copy with those that must follow the recipe. They also cover the scores-only
 * run, the cache and the optional log line. All tests build on one base mix from baseWith().
 */
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/PreservationPerformanceCopy.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

// Lets a Recipe be stored in a test table and fetched again with QFETCH. The macro has to stand
// outside any namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

using namespace RecipeInsightsService;

namespace {

/** A boilie base of 1000 g dry mix with `extra` lines after it. */
Recipe baseWith(const QList<RecipeLine> &extra, double eggs = 0.0, double extraWater = 0.0)
{
    // 500 + 400 + 100 g make exactly one dry kilogram, so a liquid line added in a test can be
    // read directly as an amount per kilogram. An extra dry line raises the total above 1000 g.
    QList<RecipeLine> lines{recipeLine("Semolina", 500, "dry", "semolina"),
                            recipeLine("Fishmeal", 400, "dry", "fishmeal"),
                            recipeLine("Soya flour", 100, "dry", "soya_flour")};
    return recipeOf(lines + extra, eggs, extraWater);
}

// Keeps recipe order and repeated names, so comparing two of these lists also catches lines that
// were moved or doubled.
QStringList lineNames(const Recipe &recipe)
{
    QStringList names;
    for (const RecipeLine &line : recipe.items)
        names << line.name;
    return names;
}

/** What the entry hands the copy: the lines on the dry kilogram. */
Recipe analysisCopyOf(const Recipe &recipe)
{
    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    // This works in place, so it is given the new recipe from the step before and the caller's
    // recipe stays as it was.
    RecipeMath::normalizeDryToKilogram(&copy);
    return copy;
}

// Turns a result into one text, so that two analyses can be compared in a single check. It covers
// the scores, warnings and texts listed here and no other field, so a difference elsewhere goes
// unnoticed.
QString scoresText(const RecipeCompositionInsight &insight)
{
    QStringList parts;
    // The braces form a list of one type, so each entry must be a double. With 17 significant
    // digits two different doubles cannot print alike, which makes equal text mean equal scores.
    for (double v : {insight.recipeQualityScore, insight.performanceScore, insight.bindingScore,
                     insight.hardnessScore, insight.leakageScore, insight.solubilityScore,
                     insight.performanceBreakdown.finalScore})
        parts << QString::number(v, 'g', 17);
    parts << insight.warnings.join('/') << insight.structureDetails.join('/')
          << insight.finishedBaitProblemKeys.join('/');
    return parts.join('\n');
}

} // namespace

class TestPreservationPerformanceCopy : public QObject
{
    Q_OBJECT

private slots:
    // The glycol's volume comes back as eggs below 8 per kilogram (at most 40), the rest as water.
    void liquidMadeUp_data()
    {
        QTest::addColumn<double>("glycolMl");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("eggLiquid");
        QTest::addColumn<double>("copyEggs");
        QTest::addColumn<double>("copyWater");
        // 4 eggs is below 8, so the volume turns into eggs: 30 / 55 = 0.545, giving 4.545 eggs.
        // Nothing is left over and the water stays at 100 ml.
        QTest::addRow("30 ml with 4 eggs") << 30.0 << 4.0 << 55.0 << 4.0 + 30.0 / 55.0 << 100.0;
        QTest::addRow("30 ml with 10 eggs") << 30.0 << 10.0 << 55.0 << 10.0 << 130.0;
        // The limit itself counts as enough eggs: at exactly 8 no egg is added and all 30 ml go to
        // the water, just as with 10 eggs.
        QTest::addRow("30 ml with 8 eggs") << 30.0 << 8.0 << 55.0 << 8.0 << 130.0;
        // The cap at work: 3000 / 55 would be about 54.5 eggs, but 40 are added. They take up 40 *
        // 55 = 2200 ml, and the other 800 ml join the 100 ml of water.
        QTest::addRow("3000 ml without eggs") << 3000.0 << 0.0 << 55.0 << 40.0 << 100.0 + 800.0;
        QTest::addRow("no glycol") << 0.0 << 4.0 << 55.0 << 4.0 << 100.0;
        // An egg liquid of 0 must not divide by zero; the expected values treat it as 1e-6 ml per
        // egg. The cap then decides, and it limits the eggs added, not the total: 4 + 40 = 44.
        // Those 40 eggs account for just 0.00004 ml, so nearly all of the 30 ml becomes water.
        QTest::addRow("egg liquid 0") << 30.0 << 4.0 << 0.0 << 44.0 << 100.0 + 30.0 - 40.0 * 1e-6;
    }
    void liquidMadeUp()
    {
        QFETCH(double, glycolMl);
        QFETCH(double, eggs);
        QFETCH(double, eggLiquid);
        QFETCH(double, copyEggs);
        QFETCH(double, copyWater);
        QList<RecipeLine> extra;
        // At 0 ml the line is left out altogether, so the "no glycol" row tests a recipe without
        // the agent and not one with an empty line.
        if (glycolMl > 0.0)
            extra << recipeLine("Propylene glycol", glycolMl, "liquid");
        extra << recipeLine("Salmon oil", 20, "liquid");
        const Recipe recipe = baseWith(extra, eggs, 100.0);
        InsightConfig config;
        config.eggLiquidMl = eggLiquid;
        const Recipe copy = makePreservationPerformanceCopy(recipe, config);
        QVN_COMPARE_NEAR(copy.eggsPerKg, copyEggs, 1e-9);
        QVN_COMPARE_NEAR(copy.extraWaterMlPerKg, copyWater, 1e-9);
        // The oil is a liquid too, yet it must survive in its place: the glycol line goes, not
        // liquids in general.
        QCOMPARE(lineNames(copy), (QStringList{"Semolina", "Fishmeal", "Soya flour", "Salmon oil"}));
    }

    // Each row names the extra lines that must vanish from the copy. Preservatives go on their own
    // account, while salt goes along with one of them if its amount is small: 12 g is removed, 15
    // g stays, and 10 g without a preservative stays as well.
    void removedLines_data()
    {
        QTest::addColumn<QList<RecipeLine>>("extra");
        QTest::addColumn<QStringList>("removed");
        const RecipeLine glycol = recipeLine("Propylene glycol", 30, "liquid");
        const RecipeLine sorbate = recipeLine("Potassium sorbate", 1, "dry");
        QTest::addRow("10 g salt beside glycol")
            << QList<RecipeLine>{glycol, recipeLine("Salt", 10)} << QStringList{"Propylene glycol", "Salt"};
        QTest::addRow("12 g salt beside glycol")
            << QList<RecipeLine>{glycol, recipeLine("Sea salt", 12)} << QStringList{"Propylene glycol", "Sea salt"};
        QTest::addRow("15 g salt beside glycol")
            << QList<RecipeLine>{glycol, recipeLine("Salt", 15)} << QStringList{"Propylene glycol"};
        QTest::addRow("10 g salt alone") << QList<RecipeLine>{recipeLine("Salt", 10)} << QStringList{};
        QTest::addRow("10 g salt beside sorbate")
            << QList<RecipeLine>{sorbate, recipeLine("Salt", 10)} << QStringList{"Potassium sorbate", "Salt"};
        // The two decisions are separate. A trace of 0.1 g sorbate is still removed, but it is too
        // little to take the salt with it; the row above does so with 1 g.
        QTest::addRow("10 g salt beside 0.1 g sorbate")
            << QList<RecipeLine>{recipeLine("Potassium sorbate", 0.1), recipeLine("Salt", 10)}
            << QStringList{"Potassium sorbate"};
        // Containing the word "salt" is not enough to be removed. Both lines weigh 5 g and stand
        // beside glycol, so their amount cannot be what keeps them.
        QTest::addRow("epsom and himalayan salt beside glycol")
            << QList<RecipeLine>{glycol, recipeLine("Epsom salt", 5), recipeLine("Himalayan Salt", 5)}
            << QStringList{"Propylene glycol"};
        // A line is recognised by its name even when its id says nothing useful. The "preservative
        // by its id" row shows the opposite case, where the id decides and the name gives no hint.
        QTest::addRow("glycol named whatever its id")
            << QList<RecipeLine>{recipeLine("Propylene Glycol USP", 5, "liquid", "mystery_liquid")}
            << QStringList{"Propylene Glycol USP"};
        QTest::addRow("sorbate named whatever its id")
            << QList<RecipeLine>{recipeLine("Potassium Sorbate E202", 1, "dry", "e202")}
            << QStringList{"Potassium Sorbate E202"};
        QTest::addRow("preservative by its id")
            << QList<RecipeLine>{recipeLine("Shelf guard", 2, "dry", "calcium_propionate")}
            << QStringList{"Shelf guard"};
        QTest::addRow("flavour and glycerin stay")
            << QList<RecipeLine>{recipeLine("Scopex flavour", 5, "flavour"), recipeLine("Glycerin", 20, "liquid")}
            << QStringList{};
    }
    void removedLines()
    {
        QFETCH(QList<RecipeLine>, extra);
        QFETCH(QStringList, removed);
        const Recipe recipe = baseWith(extra, 4.0);
        const Recipe copy = makePreservationPerformanceCopy(recipe, InsightConfig{});
        // The expectation starts from the full list and loses one entry per removed name, so the
        // remaining lines must also keep their order.
        QStringList expected = lineNames(recipe);
        for (const QString &name : removed)
            expected.removeOne(name);
        QCOMPARE(lineNames(copy), expected);
    }

    // The salt sum has its own rules, apart from removal. Two lines of 4 g and 6 g add up to 10 g
    // although no preservative is present, whereas 13 g in one line and Epsom salt count as 0, not
    // as a capped amount.
    void agentSums_data()
    {
        QTest::addColumn<QList<RecipeLine>>("extra");
        QTest::addColumn<double>("pg");
        QTest::addColumn<double>("sorbate");
        QTest::addColumn<double>("salt");
        QTest::addRow("glycol, sorbate and salt")
            << QList<RecipeLine>{recipeLine("Propylene glycol", 30, "liquid"), recipeLine("Potassium sorbate", 2),
                                 recipeLine("Salt", 10)}
            << 30.0 << 2.0 << 10.0;
        QTest::addRow("salt above 12 g") << QList<RecipeLine>{recipeLine("Salt", 13)} << 0.0 << 0.0 << 0.0;
        QTest::addRow("epsom salt") << QList<RecipeLine>{recipeLine("Epsom salt", 5)} << 0.0 << 0.0 << 0.0;
        QTest::addRow("two salt lines")
            << QList<RecipeLine>{recipeLine("Salt", 4), recipeLine("Sea salt", 6)} << 0.0 << 0.0 << 10.0;
    }
    void agentSums()
    {
        QFETCH(QList<RecipeLine>, extra);
        QFETCH(double, pg);
        QFETCH(double, sorbate);
        QFETCH(double, salt);
        const PreservationSignals found = shelfSignalsForCacheKey(baseWith(extra), nullptr);
        QVN_COMPARE_NEAR(found.pgMl, pg, 1e-9);
        QVN_COMPARE_NEAR(found.sorbateG, sorbate, 1e-9);
        QVN_COMPARE_NEAR(found.saltG, salt, 1e-9);
    }

    // The rows sit close to both sides of each limit. Glycol alone is too little at 0.5 ml and
    // enough at 0.6 ml; with 0.2 ml of glycol the sorbate tips the result between 0.1 g and 0.2 g.
    // Profile 2 asks for a copy even without agents, and the switched-off option wins over as much
    // as 30 ml of glycol.
    void whenACopyIsScored_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("glycolMl");
        QTest::addColumn<double>("sorbateG");
        QTest::addColumn<bool>("copy");
        QTest::addRow("option off") << false << 0 << 30.0 << 0.0 << false;
        QTest::addRow("glycol 0.6 ml") << true << 0 << 0.6 << 0.0 << true;
        QTest::addRow("glycol 0.5 ml") << true << 0 << 0.5 << 0.0 << false;
        QTest::addRow("glycol 0.2 ml and sorbate 0.2 g") << true << 0 << 0.2 << 0.2 << true;
        QTest::addRow("glycol 0.2 ml and sorbate 0.1 g") << true << 0 << 0.2 << 0.1 << false;
        QTest::addRow("preservation profile without agents") << true << 2 << 0.0 << 0.0 << true;
    }
    void whenACopyIsScored()
    {
        QFETCH(bool, option);
        QFETCH(int, profile);
        QFETCH(double, glycolMl);
        QFETCH(double, sorbateG);
        QFETCH(bool, copy);
        QList<RecipeLine> extra;
        if (glycolMl > 0.0)
            extra << recipeLine("Propylene glycol", glycolMl, "liquid");
        if (sorbateG > 0.0)
            extra << recipeLine("Potassium sorbate", sorbateG);
        InsightConfig config;
        config.preservationPerformanceCopy = option;
        config.preservationProfile = profile;
        QCOMPARE(wantsPreservationPerformanceCopy(baseWith(extra), config), copy);
    }

    // Quality, performance and breakdown come from the copy; everything else from the recipe itself.
    void analysisTakesTheScoresOfTheCopy()
    {
        const Recipe recipe = baseWith({recipeLine("Propylene glycol", 60, "liquid"), recipeLine("Salt", 10),
                                        recipeLine("Potassium sorbate", 3)},
                                       3.0, 50.0);
        InsightConfig withCopy;
        InsightConfig without;
        without.preservationPerformanceCopy = false;
        const RecipeCompositionInsight copied = analyzeComposition(recipe, {}, withCopy, false);
        const RecipeCompositionInsight raw = analyzeComposition(recipe, {}, without, false);
        // The reference is built by hand along the same road: analysis lines first, then the swap.
        // It is scored with the option off, so the copy is not itself replaced by a further copy.
        const RecipeCompositionInsight ofCopy = analyzeComposition(
            makePreservationPerformanceCopy(analysisCopyOf(recipe), withCopy), {}, without, false);

        // Without a difference between the two recipes the comparisons below would pass whichever
        // one the scores came from.
        QVERIFY2(raw.recipeQualityScore != ofCopy.recipeQualityScore,
                 qPrintable(QString::number(raw.recipeQualityScore)));
        QCOMPARE(copied.recipeQualityScore, ofCopy.recipeQualityScore);
        QCOMPARE(copied.performanceScore, ofCopy.performanceScore);
        QCOMPARE(copied.performanceBreakdown.finalScore, ofCopy.performanceBreakdown.finalScore);
        // The size check comes first because a failed QCOMPARE leaves the test, so the loop below
        // cannot index past the end of the shorter list.
        QCOMPARE(copied.performanceBreakdown.contributions.size(), ofCopy.performanceBreakdown.contributions.size());
        for (qsizetype i = 0; i < ofCopy.performanceBreakdown.contributions.size(); ++i) {
            const PerformanceContribution &mine = copied.performanceBreakdown.contributions.at(i);
            const PerformanceContribution &theirs = ofCopy.performanceBreakdown.contributions.at(i);
            QCOMPARE(mine.contributionId, theirs.contributionId);
            QCOMPARE(mine.contribution, theirs.contribution);
            QCOMPARE(mine.explanationArguments, theirs.explanationArguments);
        }
        QCOMPARE(copied.performanceBreakdown.ingredientImpacts.size(),
                 ofCopy.performanceBreakdown.ingredientImpacts.size());
        // From here on the reference changes to the raw recipe: binding, solubility, warnings and
        // moisture describe the bait as it is really made, preservatives included.
        QCOMPARE(copied.bindingScore, raw.bindingScore);
        QCOMPARE(copied.solubilityScore, raw.solubilityScore);
        QCOMPARE(copied.warnings, raw.warnings);
        QCOMPARE(copied.finishedMoisturePct, raw.finishedMoisturePct);
        QCOMPARE(copied.scoreTrace.binding.bindingScore, raw.scoreTrace.binding.bindingScore);
    }

    // A performance copy is scored for its scores and breakdown only, without
    // the stages that only write texts: those must come out as a full scoring's.
    void scoresOnlyScoringKeepsScoresAndBreakdown_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addRow("plain base") << baseWith({});
        QTest::addRow("eggs and water") << baseWith({}, 4.0, 60.0);
        QTest::addRow("oil and birdfood") << baseWith({recipeLine("Salmon oil", 40, "liquid", "salmon_oil"),
                                                       recipeLine("Birdfood", 150, "dry", "birdfood")},
                                                      3.0);
        QTest::addRow("binder heavy") << baseWith({recipeLine("Egg albumin", 200, "dry", "egg_albumin"),
                                                   recipeLine("Wheat gluten", 150, "dry", "wheat_gluten")},
                                                  5.0, 20.0);
    }
    void scoresOnlyScoringKeepsScoresAndBreakdown()
    {
        QFETCH(Recipe, recipe);
        const Recipe copy = analysisCopyOf(recipe);
        InsightConfig full;
        full.skipPostScore = true;
        // Derived from the other config, so that scoresOnly is the one setting in which the two
        // runs differ.
        InsightConfig scores = full;
        scores.scoresOnly = true;
        const RecipeCompositionInsight a = scoreComposition(copy, {}, full, false);
        const RecipeCompositionInsight b = scoreComposition(copy, {}, scores, false);
        // The timeline's texts are really left out.
        QVERIFY2(b.behaviourInsights.size() < a.behaviourInsights.size(),
                 qPrintable(QStringLiteral("%1 of %2").arg(b.behaviourInsights.size()).arg(a.behaviourInsights.size())));
        QVERIFY(a.doughStructure.evaluated);
        // Structure details count as left out as well. The full run must have them, otherwise
        // their absence here would prove nothing.
        QVERIFY(!b.doughStructure.evaluated);
        QCOMPARE(b.recipeQualityScore, a.recipeQualityScore);
        QCOMPARE(b.performanceScore, a.performanceScore);
        const RecipePerformanceBreakdown &mine = b.performanceBreakdown;
        const RecipePerformanceBreakdown &theirs = a.performanceBreakdown;
        // Two breakdowns that were never filled would also be equal, so the full one must be valid
        // before the comparison means anything.
        QVERIFY(theirs.valid);
        QCOMPARE(mine.valid, theirs.valid);
        QCOMPARE(mine.finalScore, theirs.finalScore);
        QCOMPARE(mine.saturationMessages, theirs.saturationMessages);
        QCOMPARE(mine.contributions.size(), theirs.contributions.size());
        for (qsizetype i = 0; i < theirs.contributions.size(); ++i) {
            QCOMPARE(mine.contributions.at(i).contributionId, theirs.contributions.at(i).contributionId);
            QCOMPARE(mine.contributions.at(i).contribution, theirs.contributions.at(i).contribution);
            QCOMPARE(mine.contributions.at(i).explanation, theirs.contributions.at(i).explanation);
        }
        QCOMPARE(mine.ingredientImpacts.size(), theirs.ingredientImpacts.size());
        for (qsizetype i = 0; i < theirs.ingredientImpacts.size(); ++i) {
            QCOMPARE(mine.ingredientImpacts.at(i).ingredientName, theirs.ingredientImpacts.at(i).ingredientName);
            QCOMPARE(mine.ingredientImpacts.at(i).role, theirs.ingredientImpacts.at(i).role);
        }
    }

    // The option changes the result, so it must change the cache key too.
    void cacheTellsTheOptionApart()
    {
        const Recipe recipe = baseWith({recipeLine("Propylene glycol", 60, "liquid")}, 3.0);
        InsightConfig withCopy;
        InsightConfig without;
        without.preservationPerformanceCopy = false;
        // Both reference texts are made without the cache, and they must differ: with equal
        // results a mixed-up cache entry could not be noticed.
        const QString coldWith = scoresText(analyzeComposition(recipe, {}, withCopy, false));
        const QString coldWithout = scoresText(analyzeComposition(recipe, {}, without, false));
        QVERIFY(coldWith != coldWithout);
        // Starts the cached runs from an empty cache. The first one stores its result; if the key
        // left out the option, the second would be answered with that entry and show coldWith
        // instead of coldWithout.
        insightCache().clear();
        QCOMPARE(scoresText(analyzeComposition(recipe, {}, withCopy, true)), coldWith);
        QCOMPARE(scoresText(analyzeComposition(recipe, {}, without, true)), coldWithout);
    }

    // The neutrality check costs a whole analysis, so it runs only while its log is on,
    // and it never changes what the analysis returns.
    void neutralityCheck_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addRow("switch off") << false;
        QTest::addRow("switch on") << true;
    }
    void neutralityCheck()
    {
        QFETCH(bool, switchOn);
        const Recipe recipe = baseWith({recipeLine("Propylene glycol", 60, "liquid")}, 3.0);
        InsightConfig config;
        // The baseline is taken inside a lambda so that its switch ends with it, before the row's
        // own switch is set below.
        const QString quiet = [&] {
            const ScopedSwitch off("QVN_DEBUG_PRESERVATION_NEUTRALITY");
            return scoresText(analyzeComposition(recipe, {}, config, false));
        }();

        // Held by pointer because the choice is made at run time, while the switch must last until
        // the end of the test.
        const auto scoped = switchOn ? std::make_unique<ScopedSwitch>("QVN_DEBUG_PRESERVATION_NEUTRALITY", "")
                                     : std::make_unique<ScopedSwitch>("QVN_DEBUG_PRESERVATION_NEUTRALITY");
        // Starts after the baseline run, so the count below belongs to the second analysis alone.
        LogCapture log;
        QCOMPARE(scoresText(analyzeComposition(recipe, {}, config, false)), quiet);
        const QStringList lines = log.linesContaining(QStringLiteral("[PRESERVATION_SCORE_NEUTRALITY]"));
        QCOMPARE(lines.size(), switchOn ? 1 : 0);
        if (switchOn) {
            const QString line = lines.first();
            // The blank after the number is part of the check: without it "pgMl=60" would also
            // match 600 or 60.5.
            QVERIFY2(line.contains(QStringLiteral(" pgMl=60 ")), qPrintable(line));
            QVERIFY2(line.contains(QStringLiteral(" eggsPerKg=3 ")), qPrintable(line));
            QVERIFY2(line.contains(QStringLiteral(" rawDropIgnored=")), qPrintable(line));
        }
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPreservationPerformanceCopy)
#include "TestPreservationPerformanceCopy.moc"
