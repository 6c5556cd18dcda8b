/*
 * Tests pop-up scoring from its single steps up to the whole analysis. The first tests feed
 * hand-made averages, shares and weights to the density, lift, decay, leakage, class and blend
 * functions; the later ones run analyzeComposition on small recipes and check scores, breakdown
 * rows and audit log lines. Knowledge comes from a snapshot of two ingredients, given either
 * through the config or, for functions that take no config, through a pin that must be alive
 * during the call. An ingredient without a record is left out of the averages, so a recipe of
 * unknown ingredients gives the same numbers as the table rows for no records.
 */
#include "analysis/insights/HookbaitScorers.h"
#include "analysis/insights/PopupBuoyancyModel.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "core/Recipe.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>

using namespace RecipeInsightsService;

namespace {

// Sets just the three values given here; the rest of the record keeps its defaults.
IngredientIntelligence record(double density, double buoyancy, double bindingStrength)
{
    IngredientIntelligence r;
    r.density = density;
    r.buoyancyFactor = buoyancy;
    r.bindingStrength = bindingStrength;
    return r;
}

// Knowledge of two pop-up ingredients: an airy cork-like dust and a dense
// binding protein. Semolina is deliberately unknown.
SharedAnalysisDataSnapshot::Ptr popupSnapshot()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("cork_dust"), record(0.3, 0.5, 0.0));
    map.insert(QStringLiteral("egg_albumin"), record(0.8, -0.2, 0.6));
    return SharedAnalysisDataSnapshot::create(map);
}

// Marks the recipe as a pop-up, which is what sends analyzeComposition down the pop-up scoring
// path.
Recipe popupRecipe(std::initializer_list<TestSupport::TestLine> lines)
{
    Recipe recipe = TestSupport::makeRecipe(lines);
    recipe.name = QStringLiteral("Test pop-up");
    recipe.baitType = BaitType::Popup;
    return recipe;
}

// The breakdown must explain the score completely, so the tests compare this sum with the quality
// score.
double rowSum(const RecipeCompositionInsight &insight)
{
    return RecipePerformanceBreakdown::contributionSum(insight.performanceBreakdown);
}

// Counts rows whatever their points, so a component worth 0 points is counted too.
int rowsOfKind(const RecipePerformanceBreakdown &b, AttributionKind kind)
{
    int n = 0;
    for (const PerformanceContribution &row : b.contributions)
        n += row.attributionKind == kind ? 1 : 0;
    return n;
}

// Compares whole ids, so a longer id that merely starts with the given text is not a match.
bool hasRow(const RecipePerformanceBreakdown &b, const char *id)
{
    for (const PerformanceContribution &row : b.contributions) {
        if (row.contributionId == QLatin1String(id))
            return true;
    }
    return false;
}

} // namespace

class TestPopupScoring : public QObject
{
    Q_OBJECT

private slots:
    void densityTable_data();
    void densityTable();
    void liftComponents_data();
    void liftComponents();
    void decayAndStability_data();
    void decayAndStability();
    void leakageMapping_data();
    void leakageMapping();
    void mixAverages();
    void classes_data();
    void classes();
    void weights_data();
    void weights();
    void blendEdges_data();
    void blendEdges();
    void roundedScoreAndBreakdown();
    void recipeWithoutKnowledge();
    void popupRecipeBreakdownSums_data();
    void popupRecipeBreakdownSums();
    void liquidsOnlyGiveTheDefault();
    void texts_data();
    void texts();
};

void TestPopupScoring::densityTable_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("component");
    // The component is held between 8 and 98: densities at or below 0.35 give the lower end, 0.85
    // and above the upper.
    QTest::addRow("0.35 floor") << 0.35 << 8.0;
    QTest::addRow("0.55 halfway") << 0.55 << 56.0;
    QTest::addRow("0.74 between 0.70 and 0.78") << 0.74 << 90.5;
    QTest::addRow("0.85 ceiling") << 0.85 << 98.0;
    QTest::addRow("above 1 read as 1") << 1.3 << 98.0;
    // A mix without records has an average density of 0, which falls below the floor and reads as
    // the lightest mix instead of failing.
    QTest::addRow("no records") << 0.0 << 8.0;
}

void TestPopupScoring::densityTable()
{
    QFETCH(double, density);
    QFETCH(double, component);
    QVN_COMPARE_NEAR(popupDensityComponent(density), component, 1e-9);
}

void TestPopupScoring::liftComponents_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("buoyancy");
    QTest::addColumn<double>("airy");
    QTest::addColumn<double>("denseBinder");
    QTest::addColumn<double>("baseFromDensity");
    QTest::addColumn<double>("buoyancyComponent");
    QTest::addColumn<double>("airyContribution");
    QTest::addColumn<double>("initial");
    // The density part is 0.65 × (100 − density component): 0.65 × (100 − 8) = 59.8. A neutral
    // buoyancy factor gives 50, weighted by 0.35 to 17.5, and 59.8 + 17.5 = 77.3.
    QTest::addRow("no records") << 0.0 << 0.0 << 0.0 << 0.0 << 59.8 << 50.0 << 0.0 << 77.3;
    // At density 0.55 the component is 56, so the base is 0.65 × 44 = 28.6 and the lift 28.6 +
    // 17.5 = 46.1.
    QTest::addRow("density 0.55") << 0.55 << 0.0 << 0.0 << 0.0 << 28.6 << 50.0 << 0.0 << 46.1;
    // The factor runs from -1 to 1 and maps to 0 to 100, so this row and the next show its whole
    // reach on the lift: 35 points, from 28.6 to 63.6.
    QTest::addRow("buoyancy -1") << 0.55 << -1.0 << 0.0 << 0.0 << 28.6 << 0.0 << 0.0 << 28.6;
    QTest::addRow("buoyancy +1") << 0.55 << 1.0 << 0.0 << 0.0 << 28.6 << 100.0 << 0.0 << 63.6;
    // The airy share counts by its lead over the dense binder share: a lead of 0.3 is worth 4.2
    // points, and 46.1 + 4.2 = 50.3.
    QTest::addRow("airy 0.5 over binder 0.2") << 0.55 << 0.0 << 0.5 << 0.2 << 28.6 << 50.0 << 4.2 << 50.3;
    QTest::addRow("binder above airy gives no negative") << 0.55 << 0.0 << 0.2 << 0.5 << 28.6 << 50.0 << 0.0
                                                         << 46.1;
    // The cost is a fixed 5 points taken from the finished lift, 46.1 − 5 = 41.1, and is not part
    // of any of the three components.
    QTest::addRow("dense binder above 0.6 costs 5") << 0.55 << 0.0 << 0.0 << 0.7 << 28.6 << 50.0 << 0.0 << 41.1;
}

void TestPopupScoring::liftComponents()
{
    QFETCH(double, density);
    QFETCH(double, buoyancy);
    QFETCH(double, airy);
    QFETCH(double, denseBinder);
    QFETCH(double, baseFromDensity);
    QFETCH(double, buoyancyComponent);
    QFETCH(double, airyContribution);
    QFETCH(double, initial);
    PopupMixAverages averages;
    averages.avgDensity = density;
    averages.avgBuoyancyFactor = buoyancy;
    averages.airyShare = airy;
    averages.denseBinderShare = denseBinder;
    const PopupLiftComponents lift = popupLiftComponents(averages);
    QVN_COMPARE_NEAR(lift.baseLiftFromDensity, baseFromDensity, 1e-9);
    QVN_COMPARE_NEAR(lift.buoyancyFactorComponent, buoyancyComponent, 1e-9);
    QVN_COMPARE_NEAR(lift.airyContribution, airyContribution, 1e-9);
    QVN_COMPARE_NEAR(lift.finalInitialBuoyancy, initial, 1e-9);
}

void TestPopupScoring::decayAndStability_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("buoyancy");
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("stability");
    // With a rate of 0.01 the decay factor after 24 h is e^(−0.24) = 0.7866, and 100 × 0.7866 ×
    // (0.55 + 0.45 × 0.7866) = 71.11.
    QTest::addRow("no records after 24 h") << 0.0 << 0.0 << 77.3 << 24.0 << 0.01 << 71.11;
    // Without any decay the same product would be 100, which the ceiling of 98 cuts.
    QTest::addRow("no records after 0 h") << 0.0 << 0.0 << 77.3 << 0.0 << 0.01 << 98.0;
    QTest::addRow("negative hours count as 0") << 0.0 << 0.0 << 77.3 << -5.0 << 0.01 << 98.0;
    // Negative values in the last column are markers, not results: -1 asks for a range check and
    // -2 for the formula of the floor case.
    QTest::addRow("dense mix decays fastest") << 1.0 << 0.0 << 50.0 << 24.0 << 0.0375 << -1.0;
    QTest::addRow("buoyant mix at the floor rate") << 0.3 << 0.6 << 50.0 << 24.0 << 0.002 << -1.0;
    QTest::addRow("no lift keeps the 0.15 floor") << 0.0 << 0.0 << 0.0 << 24.0 << 0.01 << -2.0;
}

void TestPopupScoring::decayAndStability()
{
    QFETCH(double, density);
    QFETCH(double, buoyancy);
    QFETCH(double, initial);
    QFETCH(double, hours);
    QFETCH(double, rate);
    QFETCH(double, stability);
    PopupMixAverages averages;
    averages.avgDensity = density;
    averages.avgBuoyancyFactor = buoyancy;
    // The tolerance is tight because the rates are small, down to 0.002.
    QVN_COMPARE_NEAR(popupDecayRate(averages), rate, 1e-12);
    const double actual = popupStabilityOf(averages, initial, hours);
    // The -2 marker has to be told apart before the test for non-negative values, as otherwise it
    // would fall into the range check at the end.
    if (stability == -2.0) {
        // 15 × (0.55 + 0.45 × decay factor).
        QVN_COMPARE_NEAR(actual, 15.0 * (0.55 + 0.45 * std::exp(-24.0 * rate)), 1e-9);
    } else if (stability >= 0.0) {
        // The table gives this value to two decimals, so half a unit of the second decimal is
        // allowed.
        QVN_COMPARE_NEAR(actual, stability, 0.005);
    } else {
        QVERIFY(actual >= 0.0 && actual <= 98.0);
    }
}

void TestPopupScoring::leakageMapping_data()
{
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("mapped");
    // Leakage is best in the middle: the mapping climbs from 88 to 100 at 0.36, stays there up to
    // 0.52 and then drops to 0 at full leakage.
    QTest::addRow("0") << 0.0 << 88.0;
    QTest::addRow("0.36") << 0.36 << 100.0;
    QTest::addRow("0.44 on the plateau") << 0.44 << 100.0;
    QTest::addRow("0.52") << 0.52 << 100.0;
    QTest::addRow("0.78") << 0.78 << 58.0;
    QTest::addRow("1") << 1.0 << 0.0;
    QTest::addRow("-0.2 read as 0") << -0.2 << 88.0;
    QTest::addRow("1.4 read as 1") << 1.4 << 0.0;
}

void TestPopupScoring::leakageMapping()
{
    QFETCH(double, leakage);
    QFETCH(double, mapped);
    // The switch and the capture must both be in place before the call, since the audit lines are
    // written while the function runs.
    const ScopedSwitch on("QVN_DEBUG_SCORE_AUDIT", "1");
    AnalysisLogCapture capture;
    const double actual = popupControlledLeakage(leakage);
    QVN_COMPARE_NEAR(actual, mapped, 1e-9);
    if (leakage >= 1.0)
        QCOMPARE(actual, 0.0); // exactly, not a rounding crumb
    // One trace line is expected per call. Inputs outside 0 to 1 are read as the nearest bound
    // without a clamp line, which the rows -0.2 and 1.4 cover.
    QCOMPARE(capture.containing(QStringLiteral("[POPUP_LEAK_TRACE]")).size(), 1);
    QVERIFY(capture.containing(QStringLiteral("[POPUP_SCORE_CLAMP]")).isEmpty());
}

void TestPopupScoring::mixAverages()
{
    // 300 g cork dust (airy), 100 g albumin (dense binder), 600 g unknown
    // semolina and a 0 g line that is not counted at all.
    const Recipe recipe = popupRecipe({{"cork_dust", "Cork dust", "dry", 300},
                                       {"egg_albumin", "Egg albumin", "dry", 100},
                                       {"semolina", "Semolina", "dry", 600},
                                       {"mystery", "Mystery", "dry", 0}});
    // popupMixAverages takes just the recipe, so the pin is what makes it see the two test
    // records. It needs a name: an unnamed pin would end with its own statement, before the call.
    const SharedAnalysisDataSnapshot::ScopedPin pin(popupSnapshot());
    const PopupMixAverages averages = popupMixAverages(recipe);
    // 400 g over 300 / 0.3 + 100 / 0.8 = 1125 ml.
    QVN_COMPARE_NEAR(averages.avgDensity, 400.0 / 1125.0, 1e-12);
    // Weighted by grams: (150 − 20) / 400 = 0.325. The density above is total grams over total
    // volume instead, about 0.356, where a mean by grams would give 0.425.
    QVN_COMPARE_NEAR(averages.avgBuoyancyFactor, (0.5 * 300 - 0.2 * 100) / 400.0, 1e-12);
    // The divisor is the 400 g with a record, so cork is 300 / 400. Dividing by all 1000 g would
    // give 0.3.
    QVN_COMPARE_NEAR(averages.airyShare, 0.75, 1e-12);
    QVN_COMPARE_NEAR(averages.denseBinderShare, 0.25, 1e-12);
    // Semolina is counted as unknown; the 0 g line has no record either but is passed over before
    // it can count.
    QCOMPARE(averages.fallbackIntelCount, 1);
}

void TestPopupScoring::classes_data()
{
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("denseBinderShare");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("label");
    QTest::addRow("ultra lift") << 80.0 << 90.0 << 0.0 << 4 << "Ultra Lift";
    // These inputs are the lift and the 24 h stability of a mix without records, so
    // recipeWithoutKnowledge expects the same label.
    QTest::addRow("no knowledge") << 77.3 << 71.11 << 0.0 << 2 << "Balanced Popup";
    // The same lift and stability reach level 4 in the first row. The binder share first rules out
    // ultra, leaving strong at level 3, and then takes off one more level.
    QTest::addRow("dense binder 0.7 blocks ultra and lowers strong") << 80.0 << 90.0 << 0.7 << 2 << "Balanced Popup";
    QTest::addRow("dense binder 0.75 lowers balanced") << 50.0 << 70.0 << 0.75 << 1 << "Weak Popup";
    // Level 0 is the lowest class, so the step down for dense binder has no effect here.
    QTest::addRow("dense binder never below critical") << 10.0 << 10.0 << 0.9 << 0 << "Critically Weak";
    QTest::addRow("weak") << 30.0 << 55.0 << 0.0 << 1 << "Weak Popup";
}

void TestPopupScoring::classes()
{
    QFETCH(double, air);
    QFETCH(double, stability);
    QFETCH(double, denseBinderShare);
    QFETCH(int, level);
    QFETCH(QString, label);
    // Repeats the rule of popupLiftComponents, 5 points above a share of 0.6, so that penalty and
    // share agree as they do in a real run.
    const double penalty = denseBinderShare > 0.6 ? 5.0 : 0.0;
    const PopupClass c = popupClass(air, stability, penalty, denseBinderShare);
    QCOMPARE(c.level, level);
    QCOMPARE(c.label, label);
}

void TestPopupScoring::weights_data()
{
    QTest::addColumn<bool>("useProfile");
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("buoyancy");
    QTest::addColumn<double>("solubility");
    // The profile number is ignored while profile weights are switched off.
    QTest::addRow("built-in") << false << 1 << 0.62 << 0.0;
    QTest::addRow("profile 0") << true << 0 << 0.30 << 0.25;
    // Profile 6 shares the weights of profile 0 and profile 7 has its own. The numbers just
    // outside, 8 and -1, fall back to the built-in set instead of failing.
    QTest::addRow("profile 6 as profile 0") << true << 6 << 0.30 << 0.25;
    QTest::addRow("profile 7") << true << 7 << 0.45 << 0.14;
    QTest::addRow("profile 8 built-in") << true << 8 << 0.62 << 0.0;
    QTest::addRow("profile -1 built-in") << true << -1 << 0.62 << 0.0;
}

void TestPopupScoring::weights()
{
    QFETCH(bool, useProfile);
    QFETCH(int, profile);
    QFETCH(double, buoyancy);
    QFETCH(double, solubility);
    InsightConfig config;
    config.useProfileWeights = useProfile;
    config.profile = profile;
    const PopupWeights w = popupWeights(config);
    QCOMPARE(w.buoyancy, buoyancy);
    QCOMPARE(w.solubility, solubility);
}

void TestPopupScoring::blendEdges_data()
{
    QTest::addColumn<double>("air");
    QTest::addColumn<bool>("profileZero");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<double>("nudge");
    QTest::addColumn<double>("finalScore");
    // Every component but the lift at 100.
    QTest::addRow("ceiling of the scale") << 100.0 << true << 0.0 << 0.0 << 93.0;
    // The built-in weights add up to 0.62 + 0.22 + 0.14 = 0.98, and this row ends below the
    // ceiling of 93 even with every component at 100.
    QTest::addRow("built-in weights at 100") << 100.0 << false << 0.0 << 0.0 << 91.7;
    QTest::addRow("lift 60 costs nothing") << 60.0 << true << 0.0 << 0.0 << -1.0;
    // Each point of lift below 60 costs 0.4, so 59 costs 0.4 and 49 costs 11 × 0.4 = 4.4. A final
    // score of -1 means that the exact value is not checked in that row.
    QTest::addRow("lift 59 costs 0.4") << 59.0 << true << 0.4 << 0.0 << -1.0;
    QTest::addRow("lift 49 costs 4.4 and the nudge") << 49.0 << true << 4.4 << 4.5 << -1.0;
}

void TestPopupScoring::blendEdges()
{
    QFETCH(double, air);
    QFETCH(bool, profileZero);
    QFETCH(double, penalty);
    QFETCH(double, nudge);
    QFETCH(double, finalScore);
    InsightConfig config;
    config.useProfileWeights = profileZero;
    config.profile = 0;
    const PopupBlend b = popupBlend(air, 100.0, 100.0, 100.0, popupWeights(config));
    QVN_COMPARE_NEAR(b.penalty, penalty, 1e-9);
    // The nudge has no field of its own, so it is read as the difference between the stages before
    // and after it.
    QVN_COMPARE_NEAR(b.afterPenalty - b.afterNudge, nudge, 1e-9);
    if (finalScore >= 0.0)
        QVN_COMPARE_NEAR(b.finalAdjustedScore, finalScore, 1e-9);
    QVERIFY(b.finalAdjustedScore <= 93.0);
}

void TestPopupScoring::roundedScoreAndBreakdown()
{
    // A blend whose components add up to 85.6789 with nothing to adjust.
    PopupBlend b;
    b.airContentScore = 70.0;
    b.weightedBuoy = 50.0;
    b.weightedStability = 20.0;
    b.weightedLeak = 15.6789;
    // Every later stage holds the same value, so no penalty, nudge, clamp or tail leaves a
    // difference that would need a row.
    b.blend = b.blendedPopupScore = b.afterPenalty = b.afterNudge = b.afterClamp = b.afterTail =
        b.finalAdjustedScore = 85.6789;
    RecipeCompositionInsight insight;
    applyPopupScore(insight, Recipe{}, b, PopupWeights{});
    // The score is rounded to two decimals, from 85.6789 to 85.68.
    QCOMPARE(insight.performanceScore, 85.68);
    QCOMPARE(insight.recipeQualityScore, 85.68);
    QCOMPARE(insight.baitTypeLabel, QStringLiteral("Popup"));
    QCOMPARE(insight.qualityLabel, QStringLiteral("Elite"));
    const RecipePerformanceBreakdown &bd = insight.performanceBreakdown;
    QCOMPARE(bd.baitType, BaitType::Popup);
    QCOMPARE(bd.finalScore, 85.68);
    // The solubility row is kept with 0 points.
    QCOMPARE(rowsOfKind(bd, AttributionKind::ExactWeightedComponent), 4);
    // Rounding adds 0.0011 points, which get a row so that the rows still sum to the shown score.
    // With that gap explained, nothing is left for a residual row.
    QVERIFY(hasRow(bd, "final_rounding_adjustment"));
    QVERIFY(!hasRow(bd, "final_residual"));
    QVN_COMPARE_NEAR(rowSum(insight), 85.68, 1e-9);
    // A default PopupWeights carries the built-in weights, as this note shows.
    QCOMPARE(bd.recipeTypeModifierNotes,
             QStringList{QStringLiteral("Popup weights: buoyancy 0.62, stability 0.22, leakage control 0.14, "
                                        "solubility 0.00.")});
}

void TestPopupScoring::recipeWithoutKnowledge()
{
    // Neither ingredient is in the snapshot, so all averages are 0 and the results equal the "no
    // records" rows of the lift and decay tables.
    const Recipe recipe = popupRecipe({{"semolina", "Semolina", "dry", 700}, {"maize", "Maize", "dry", 300}});
    const ScopedSwitch on("QVN_DEBUG_SCORE_AUDIT", "1");
    AnalysisLogCapture capture;
    const RecipeCompositionInsight insight =
        analyzeComposition(recipe, {}, TestSupport::configFor(popupSnapshot()), false);
    QVN_COMPARE_NEAR(insight.buoyancyScore, 77.3, 1e-9);
    QVN_COMPARE_NEAR(insight.popupBuoyancyClassScore, 71.11, 0.005);
    QCOMPARE(insight.popupBuoyancyClassText, QStringLiteral("Balanced Popup"));
    // Zero is a computed share here: the recipe was scored and no dense binder was found. An
    // unscored recipe keeps -1, as liquidsOnlyGiveTheDefault shows.
    QCOMPARE(insight.denseBinderShare, 0.0);
    QCOMPARE(insight.denseBinderPenalty, 0.0);
    QCOMPARE(insight.baitTypeLabel, QStringLiteral("Popup"));
    QVN_COMPARE_NEAR(rowSum(insight), insight.recipeQualityScore, 1e-6);

    const QStringList sync = capture.containing(QStringLiteral("[POPUP_BUOYANCY_SYNC]"));
    // All three consumers must get the same raw lift; a different number in one of them would mean
    // that the stability or the jar start uses another value than the score.
    QCOMPARE(sync, QStringList{QStringLiteral("[POPUP_BUOYANCY_SYNC] rawLift=77.30 stabilityInput=77.30 "
                                              "jarStartInput=77.30")});
    const QStringList returned = capture.containing(QStringLiteral("[POPUP_RETURN]"));
    QCOMPARE(returned.size(), 1);
    // The logged value must match the score stored on the insight to two decimals.
    QVERIFY2(returned.first() == QStringLiteral("[POPUP_RETURN] value=%1")
                                     .arg(QString::number(insight.recipeQualityScore, 'f', 2)),
             qPrintable(returned.first()));
    QCOMPARE(capture.containing(QStringLiteral("[POPUP_FIX_TEST]")).size(), 3);
    QCOMPARE(capture.containing(QStringLiteral("[POPUP_PATH] entered_popup_scoring=true")).size(), 1);
}

void TestPopupScoring::popupRecipeBreakdownSums_data()
{
    QTest::addColumn<bool>("useProfile");
    QTest::addColumn<int>("profile");
    QTest::addRow("built-in weights") << false << 0;
    QTest::addRow("profile 2") << true << 2;
}

void TestPopupScoring::popupRecipeBreakdownSums()
{
    QFETCH(bool, useProfile);
    QFETCH(int, profile);
    // Here the snapshot goes in through the config, so no pin is needed around the call.
    InsightConfig config = TestSupport::configFor(popupSnapshot());
    config.useProfileWeights = useProfile;
    config.profile = profile;
    const Recipe recipe = popupRecipe({{"cork_dust", "Cork dust", "dry", 300},
                                       {"egg_albumin", "Egg albumin", "dry", 650},
                                       {"semolina", "Semolina", "dry", 50}});
    const RecipeCompositionInsight insight = analyzeComposition(recipe, {}, config, false);
    const RecipePerformanceBreakdown &b = insight.performanceBreakdown;
    QVERIFY(b.valid);
    QCOMPARE(rowsOfKind(b, AttributionKind::ExactWeightedComponent), 4);
    QVERIFY(!hasRow(b, "final_residual"));
    // The rows must explain the score with either set of weights, whatever penalties and rounding
    // this heavy binder mix brings.
    QVN_COMPARE_NEAR(rowSum(insight), insight.recipeQualityScore, 1e-6);
    QCOMPARE(insight.performanceScore, insight.recipeQualityScore);
    // Albumin is 65 % of the weighted grams: a dense binder share above 0.6.
    QCOMPARE(insight.denseBinderPenalty, 5.0);
    QVERIFY(insight.recipeQualityScore >= 0.0 && insight.recipeQualityScore <= 93.0);
}

void TestPopupScoring::liquidsOnlyGiveTheDefault()
{
    // Without a dry line there is nothing to score. The function is entered, as the entry line
    // shows, but it leaves before the classification, so the insight keeps its defaults.
    const Recipe recipe = popupRecipe({{"water", "Water", "liquid", 200}, {"flavour", "Flavour", "flavour", 10}});
    const ScopedSwitch on("QVN_DEBUG_SCORE_AUDIT", "1");
    AnalysisLogCapture capture;
    const RecipeCompositionInsight insight =
        analyzeComposition(recipe, {}, TestSupport::configFor(popupSnapshot()), false);
    QCOMPARE(insight.recipeQualityScore, 0.0);
    QCOMPARE(insight.performanceScore, 0.0);
    QVERIFY(!insight.breakdownValid());
    QVERIFY(insight.popupBuoyancyClassText.isEmpty());
    QVERIFY(insight.behaviourInsights.isEmpty());
    // The value -1 marks a share that was not computed, so it must not be read as a share of zero.
    QCOMPARE(insight.denseBinderShare, -1.0);
    QCOMPARE(capture.containing(QStringLiteral("[POPUP_ENTRY] function_called=true")).size(), 1);
    QVERIFY(capture.containing(QStringLiteral("[POPUP_CLASSIFICATION]")).isEmpty());
}

void TestPopupScoring::texts_data()
{
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<QString>("lift");
    QTest::addColumn<QString>("curve");
    // The rows sit on the limits: lift turns moderate at 48 and leakage balanced at 0.3, with
    // 47.99 and 0.29 still in the lower band. The lower limit belongs to the upper band.
    QTest::addRow("low lift, slow leak") << 47.99 << 0.29 << "Lift strength: low" << "Leakage curve: slow";
    QTest::addRow("moderate from 48") << 48.0 << 0.3 << "Lift strength: moderate" << "Leakage curve: balanced";
    QTest::addRow("high from 72") << 72.0 << 0.55 << "Lift strength: high" << "Leakage curve: aggressive";
}

void TestPopupScoring::texts()
{
    QFETCH(double, air);
    QFETCH(double, leakage);
    QFETCH(QString, lift);
    QFETCH(QString, curve);
    // popupBuoyancySignal is called directly and gets no config, so the pin decides which records
    // it sees.
    const SharedAnalysisDataSnapshot::ScopedPin pin(popupSnapshot());
    RecipeCompositionInsight insight;
    popupBuoyancySignal(insight, popupRecipe({{"semolina", "Semolina", "dry", 1000}}), air, leakage);
    // The size is checked before first() and last() are called, because both need a list that is
    // not empty.
    QCOMPARE(insight.behaviourInsights.size(), 2);
    QVERIFY2(insight.behaviourInsights.first().startsWith(lift), qPrintable(insight.behaviourInsights.first()));
    QVERIFY2(insight.behaviourInsights.last().startsWith(QStringLiteral("Buoyancy stability (~24 h soak preview)")),
             qPrintable(insight.behaviourInsights.last()));
    // The leakage sentence goes to the attraction details, while the lift and stability sentences
    // go to the behaviour insights.
    QCOMPARE(insight.attractionDetails.size(), 1);
    QVERIFY2(insight.attractionDetails.first().startsWith(curve), qPrintable(insight.attractionDetails.first()));
}

QTEST_GUILESS_MAIN(TestPopupScoring)
#include "TestPopupScoring.moc"
