/*
 * Checks the boilie quality scoring twice over: single rules are called directly with hand-set
 * inputs, and the whole pipeline is run through the score() helper and read back from the rows of
 * its performance breakdown. Most cases start from quietInputs(), whose score no bonus, penalty or
 * correction touches, and change a few fields so that one stage answers. A missing row counts as a
 * result too, carried as NaN in the data tables. The later tests check that the rows sum to the
 * stored score, and that a full analysis of a small recipe gives a consistent breakdown and writes
 * its score log lines only when asked.
 */
#include "analysis/insights/BoilieQualityScore.h"

#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "core/Recipe.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace RecipeInsightsService;

namespace {

// NaN stands for "no such row" on both sides: rowValue() returns it and the data tables expect it.
// Zero would not do, because a stage that wrongly recorded a row worth 0 would then look the same
// as one that recorded nothing. NaN is unequal to itself, so test it with std::isnan, not with ==.
constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

// A mix that triggers no bonus, penalty or correction: only the weighted
// rows, the mid-band compression and the rounding move its score.
BoilieScoreInputs quietInputs()
{
    // Fields not set here, such as the birdfood share, the amino and feeding signals and the
    // synergy score, keep the defaults of BoilieScoreInputs. The tests rely on those defaults
    // being neutral too, so a new input whose default triggers a stage would disturb many cases at
    // once.
    BoilieScoreInputs in;
    in.nutritionScore = 50.0;
    in.structureScore = 50.0;
    // Attraction 40 stays under the boost, which stageRows() shows starting just above 43.
    in.attractionScore = 40.0;
    in.energyScore = 60.0;
    in.shelfStabilityScore = 70.0;
    in.cerealShare = 0.45;
    in.binderShare = 0.1;
    in.proteinShare = 0.3;
    in.solubleShare = 0.1;
    in.oilPerMille = 20.0;
    in.bindingScore = 0.5;
    in.solubilityScore = 0.5;
    in.digestibilityScore = 0.5;
    in.leakageScore = 0.4;
    in.oilScore = 0.3;
    in.lineCount = 5;
    return in;
}

/** Value of the row `id`, or NaN when the breakdown has none. */
double rowValue(const RecipePerformanceBreakdown &b, const QString &id)
{
    // The first row with the id wins, so a stage that recorded its row twice would not show up
    // here; only the sum checks would notice it.
    for (const PerformanceContribution &row : b.contributions) {
        if (row.contributionId == id)
            return row.contribution;
    }
    return kAbsent;
}

bool hasResidual(const RecipePerformanceBreakdown &b)
{
    // The residual row holds score movement that no stage recorded as its own. Tests that call
    // this expect it to be absent.
    return !std::isnan(rowValue(b, QStringLiteral("final_residual")));
}

// Keeps the filled insight together with the total penalty that applyBoilieQualityScore() returns,
// so a test can read the stored score, the label and the breakdown after one call.
struct Scored
{
    RecipeCompositionInsight insight;
    double totalPenalty = 0.0;
};

Scored score(const BoilieScoreInputs &in, const InsightConfig &config = InsightConfig{},
             const QStringList &warnings = {}, const QStringList &conflicts = {}, const Recipe &recipe = Recipe{})
{
    Scored s;
    // Warnings and conflicts reach the scoring through the insight and not through the inputs, so
    // they have to be in place before the call. Set afterwards, they would leave the warnings and
    // conflicts penalties without a row.
    s.insight.warnings = warnings;
    s.insight.ingredientConflicts = conflicts;
    s.totalPenalty = applyBoilieQualityScore(in, config, recipe, s.insight);
    return s;
}

QStringList texts(int n, const char *prefix)
{
    // Numbering makes the entries distinct: texts(3, "conflict") gives "conflict 0", "conflict 1"
    // and "conflict 2". A count of 0 gives an empty list.
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i);
    return list;
}

} // namespace

class TestBoilieQualityScore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: balanceBounds_data() fills the table, then balanceBounds()
    // runs once for each row. Renaming one slot without the other breaks the pair, and QFETCH then
    // finds no data.
    void balanceBounds_data();
    void balanceBounds();
    void stageRows_data();
    void stageRows();
    void qualityFloor_data();
    void qualityFloor();
    void movementLayer();
    void proteinBonus_data();
    void proteinBonus();
    void tailAndDamper_data();
    void tailAndDamper();
    void storedScoreAndLabel_data();
    void storedScoreAndLabel();
    void solubleCorrection_data();
    void solubleCorrection();
    void heavilyPenalisedRecipeScoresZero();
    void breakdownSumsToTheStoredScore_data();
    void breakdownSumsToTheStoredScore();
    void coreAnalysisScoresAndLogs();
};

void TestBoilieQualityScore::balanceBounds_data()
{
    // The values streamed into a row must follow the order and the types of these columns.
    // addRow() treats the row name as a printf format, so a literal percent sign in a name has to
    // be doubled.
    QTest::addColumn<double>("cereal");
    QTest::addColumn<double>("expected");
    // With no binder the cereal share alone also decides the cereal+binder
    // rule: above 0.52 −14, above 0.48 −9, above 0.42 −4.
    QTest::addRow("cereal 0.5 starts at 110") << 0.5 << 110.0 - 9.0;
    QTest::addRow("cereal 0.7 starts at 110") << 0.7 << 110.0 - 14.0;
    QTest::addRow("cereal 0.4 stays at 100") << 0.4 << 100.0;
    QTest::addRow("cereal 0.8 stays at 100") << 0.8 << 100.0 - 14.0;
    QTest::addRow("cereal 0.3 starts at 90") << 0.3 << 90.0;
    QTest::addRow("cereal 0.81 starts at 90") << 0.81 << 90.0 - 14.0;
}

void TestBoilieQualityScore::balanceBounds()
{
    QFETCH(double, cereal);
    QFETCH(double, expected);
    // Every other rule is neutral: protein 0.45, soluble 0.2, oil 12 per mille,
    // no binder, birdfood or free oil, energy 60, leakage 0.4.
    BoilieScoreInputs in = quietInputs();
    in.cerealShare = cereal;
    in.binderShare = 0.0;
    in.proteinShare = 0.45;
    in.solubleShare = 0.2;
    in.oilPerMille = 12.0;
    QVN_COMPARE_NEAR(balanceScoreRaw(in), expected, 1e-9);
    // Only the row for cereal 0.5 tells the two functions apart: its raw score is 110 − 9 = 101,
    // and balanceScore() must cut that to 100. The other rows end at 100 or below, where both
    // functions agree.
    QVN_COMPARE_NEAR(balanceScore(in), std::min(expected, 100.0), 1e-9);
}

void TestBoilieQualityScore::stageRows_data()
{
    // The variant number picks a case in the switch of stageRows(), while the stage names the row
    // to look up. One variant can therefore serve several rows: 10 sets warnings and conflicts
    // together and is checked for each penalty, and 18 is checked for three stages.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<double>("expected");
    // Pairs like this one fix a limit from both sides. Exactly 43 must leave no row, while 43.01
    // must already give the full 1.0, so the comparison is strict and the bonus does not grow from
    // zero at the limit.
    QTest::addRow("attraction 43 gives no boost") << 0 << "attraction_boost" << kAbsent;
    QTest::addRow("attraction 43.01 gives +1.0") << 1 << "attraction_boost" << 1.0;
    QTest::addRow("boost switched off") << 2 << "attraction_boost" << kAbsent;
    QTest::addRow("birdfood 0.08 gives nothing") << 3 << "birdfood_bonus" << kAbsent;
    // Both ends of the birdfood band are excluded: 0.08 and 0.25 give no row, while 0.1 between
    // them gives 1.2.
    QTest::addRow("birdfood 0.25 gives nothing") << 4 << "birdfood_bonus" << kAbsent;
    QTest::addRow("birdfood 0.1 gives +1.2") << 5 << "birdfood_bonus" << 1.2;
    QTest::addRow("amino 0.6 gives nothing") << 6 << "amino_synergy_bonus" << kAbsent;
    QTest::addRow("amino 0.81 gives +1.10") << 7 << "amino_synergy_bonus" << 1.10;
    QTest::addRow("amino without weight gives nothing") << 8 << "amino_synergy_bonus" << kAbsent;
    QTest::addRow("feeding 0.95 gives +1.30") << 9 << "feeding_signal_bonus" << 1.30;
    QTest::addRow("3 conflicts cost 4.8") << 10 << "conflicts_penalty" << -4.8;
    QTest::addRow("4 warnings cost 1.12") << 10 << "warnings_penalty" << -1.12;
    QTest::addRow("nutrition 100 costs 4.0") << 11 << "protein_excess_penalty" << -4.0;
    QTest::addRow("binding 0.85 costs 2.4") << 12 << "overbind_penalty" << -2.4;
    QTest::addRow("protein share 0.6 costs 2.24") << 13 << "protein_density_penalty" << -2.24;
    QTest::addRow("18 lines cost nothing") << 14 << "ingredient_count_penalty" << kAbsent;
    // Three lines beyond the free 18 cost 0.36 together, which is 0.12 for each extra line.
    QTest::addRow("21 lines cost 0.36") << 15 << "ingredient_count_penalty" << -0.36;
    QTest::addRow("energy 75 with solubility 0.3 costs 2.4") << 16 << "energy_low_solubility_penalty" << -2.4;
    // The input is 0.4, but only 0.15 of it may count, so the row is 0.15 × 5.5 = 0.825 and not
    // 0.4 × 5.5 = 2.2.
    QTest::addRow("synergy is clamped at 0.15") << 17 << "synergy_bonus" << 0.15 * 5.5;
    QTest::addRow("default floor records nothing") << 18 << "quality_floor_adjustment" << kAbsent;
    QTest::addRow("default movement records nothing") << 18 << "quality_movement_adjustment" << kAbsent;
    QTest::addRow("default zone bonuses record nothing") << 18 << "nutritional_bonus" << kAbsent;
    QTest::addRow("inert mix loses 3 in mode 2") << 19 << "soluble_trigger_penalty" << -3.0;
    QTest::addRow("elite digestibility and oil give +5") << 20 << "elite_performance_bonus" << 5.0;
}

void TestBoilieQualityScore::stageRows()
{
    QFETCH(int, variant);
    QFETCH(QString, stage);
    QFETCH(double, expected);
    BoilieScoreInputs in = quietInputs();
    InsightConfig config;
    QStringList warnings;
    QStringList conflicts;
    // Each case changes only what its stage needs. Variant 18 has no case of its own and falls to
    // the default branch, which leaves the quiet inputs and the default config as they are.
    switch (variant) {
    case 0:
        in.attractionScore = 43.0;
        break;
    case 1:
        in.attractionScore = 43.01;
        break;
    case 2:
        in.attractionScore = 60.0;
        config.disableAttractionBoost = true;
        break;
    case 3:
        in.birdfoodShare = 0.08;
        break;
    case 4:
        in.birdfoodShare = 0.25;
        break;
    case 5:
        in.birdfoodShare = 0.1;
        break;
    case 6:
        in.aminoSignalFactor = 0.6;
        in.aminoSignalWeight = 1.0;
        break;
    case 7:
        in.aminoSignalFactor = 0.81;
        in.aminoSignalWeight = 1.0;
        break;
    // The factor lies above the 0.81 that earns a bonus in variant 7, but the weight keeps its
    // default. The missing row therefore comes from the weight and not from the signal.
    case 8:
        in.aminoSignalFactor = 0.95;
        break;
    case 9:
        in.feedingSignalFactor = 0.95;
        in.feedingSignalWeight = 0.5;
        break;
    case 10:
        warnings = texts(4, "warning");
        conflicts = texts(3, "conflict");
        break;
    case 11:
        in.nutritionScore = 100.0;
        break;
    case 12:
        in.bindingScore = 0.85;
        break;
    case 13:
        in.proteinShare = 0.6;
        break;
    case 14:
        in.lineCount = 18;
        break;
    case 15:
        in.lineCount = 21;
        break;
    case 16:
        in.energyScore = 75.0;
        in.solubilityScore = 0.3;
        break;
    case 17:
        in.synergyScore = 0.4;
        break;
    // The soluble correction mode is not set here, so this case also depends on which mode a
    // default InsightConfig holds. Low solubility, low leakage and weak attraction together make
    // the mix inert.
    case 19:
        in.solubilityScore = 0.3;
        in.leakageScore = 0.1;
        in.attractionScore = 20.0;
        break;
    case 20:
        in.digestibilityScore = 0.95;
        in.solubilityScore = 0.65;
        in.leakageScore = 0.58;
        in.oilScore = 0.8;
        in.proteinShare = 0.5;
        break;
    default:
        break;
    }
    const Scored s = score(in, config, warnings, conflicts);
    const double actual = rowValue(s.insight.performanceBreakdown, stage);
    // An expected NaN means the row must be missing, which a near comparison cannot express. The
    // other branch also fails when the row is missing, because NaN is not near any number.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(actual), qPrintable(QStringLiteral("unexpected row worth %1").arg(actual)));
    else
        QVN_COMPARE_NEAR(actual, expected, 1e-9);
}

void TestBoilieQualityScore::qualityFloor_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<double>("attraction");
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("expected");
    // The first column is the disable flag, so true means the floor is off and 50 comes back
    // unchanged. The remaining rows switch it on and vary only attraction and binding: either 50
    // attraction or 0.45 binding is enough to lift the score to 57, while 36 with 0.4 is not.
    QTest::addRow("off by default") << true << 50.0 << 0.5 << 50.0;
    QTest::addRow("enabled lifts 50 to 57") << false << 50.0 << 0.5 << 57.0;
    QTest::addRow("binding alone passes the gate") << false << 30.0 << 0.45 << 57.0;
    QTest::addRow("weak attraction and binding fail the gate") << false << 36.0 << 0.4 << 50.0;
}

void TestBoilieQualityScore::qualityFloor()
{
    QFETCH(bool, disabled);
    QFETCH(double, attraction);
    QFETCH(double, binding);
    QFETCH(double, expected);
    BoilieScoreInputs in = quietInputs();
    // Nutrition and structure are the same in every row, so a difference between the rows can come
    // only from the flag, attraction or binding.
    in.nutritionScore = 44.0;
    in.structureScore = 41.0;
    in.attractionScore = attraction;
    in.bindingScore = binding;
    // The namespace has to be written out. Inside this member function the plain name finds the
    // test slot of the same name first, and the using directive does not help. The same holds for
    // proteinBonus() and solubleCorrection() below.
    QCOMPARE(RecipeInsightsService::qualityFloor(50.0, in, disabled), expected);
    // A score already above the floor must pass through unchanged with the floor on or off: the
    // floor may lift a score but never lower it.
    QCOMPARE(RecipeInsightsService::qualityFloor(70.0, in, disabled), 70.0);
}

void TestBoilieQualityScore::movementLayer()
{
    BoilieScoreInputs in = quietInputs();
    in.attractionScore = 50.0;
    in.leakageScore = 0.5;
    in.solubilityScore = 0.6;
    in.hydrolysateWeight = 0.05;
    in.solubleShare = 0.0;
    const QualityMovement m = qualityMovement(in, 0.5, 0.5, 1.0);
    QVN_COMPARE_NEAR(m.attractionBonus, 2.25, 1e-12);
    QVN_COMPARE_NEAR(m.solubleBonus, 0.48, 1e-12);
    // The raw sum is scaled before the cap applies: 2.495 × 2.2 = 5.489. That is below the cap of
    // 8.8, so the total and the delta both keep the full value.
    QVN_COMPARE_NEAR(m.rawSum, 2.495, 1e-12);
    QVN_COMPARE_NEAR(m.total, 5.489, 1e-12);
    QCOMPARE(m.cap, 8.8);
    QVN_COMPARE_NEAR(m.delta, 5.489, 1e-12);

    // A non-fish birdfood mix with little hydrolysate is capped at 3.8.
    in.nonFishBirdfoodProfile = true;
    in.hydrolysateWeight = 0.02;
    const QualityMovement capped = qualityMovement(in, 0.5, 0.5, 1.0);
    // Here the cap does bind, and the total lands exactly on it. The profile flag and the lower
    // hydrolysate weight are both changed for this, since the lower cap is meant for mixes with
    // little hydrolysate.
    QCOMPARE(capped.cap, 3.8);
    QCOMPARE(capped.total, 3.8);

    // Downward movement is softened and limited, while the 5.489 above passed unchanged. Here −2
    // becomes −1.2, a factor of 0.6. The same factor would turn −10 into −6, but the result stops
    // at −1.8.
    QVN_COMPARE_NEAR(movementDelta(-10.0), -1.8, 1e-12);
    QVN_COMPARE_NEAR(movementDelta(-2.0), -1.2, 1e-12);

    // Strengths of 0, the defaults, leave the score where it is.
    const QualityMovement idle = qualityMovement(in, 1.0, 0.0, 0.0);
    QCOMPARE(idle.delta, 0.0);

    // The movement applied through the pipeline lands in its own row.
    InsightConfig config;
    config.qualityMovementStrength = 0.5;
    config.proteinMovementWeight = 1.0;
    BoilieScoreInputs moving = quietInputs();
    moving.attractionScore = 43.0; // no boost
    moving.leakageScore = 0.5;
    moving.solubilityScore = 0.6;
    moving.hydrolysateWeight = 0.05;
    // The expected delta comes from the same function, so this part checks the wiring and not the
    // arithmetic: the config values must reach the movement layer and its result must appear in
    // the matching row.
    const QualityMovement expected = qualityMovement(moving, 0.0, 0.5, 1.0);
    const Scored s = score(moving, config);
    QVN_COMPARE_NEAR(rowValue(s.insight.performanceBreakdown, QStringLiteral("quality_movement_adjustment")),
                     expected.delta, 1e-9);
}

void TestBoilieQualityScore::proteinBonus_data()
{
    QTest::addColumn<double>("nutrition");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("milk");
    QTest::addColumn<double>("expected");
    QTest::addRow("top band") << 52.0 << 0.96 << 0.0 << 1.0;
    QTest::addRow("nutrition 43 factor 0.85") << 43.0 << 0.85 << 0.0 << 0.35;
    // Milk can stand in for the factor: with factor 0 and milk 0.04 this row earns the same 0.35
    // as factor 0.85 does at nutrition 43. The last two rows hold milk at 0.03 and lower nutrition
    // from 41 to 39, which takes the bonus from 0.3 to nothing.
    QTest::addRow("nutrition 42 with milk 0.04") << 42.0 << 0.0 << 0.04 << 0.35;
    QTest::addRow("nutrition 41 milk 0.03") << 41.0 << 0.0 << 0.03 << 0.3;
    QTest::addRow("nutrition 39 milk 0.03") << 39.0 << 0.0 << 0.03 << 0.0;
}

void TestBoilieQualityScore::proteinBonus()
{
    QFETCH(double, nutrition);
    QFETCH(double, factor);
    QFETCH(double, milk);
    QFETCH(double, expected);
    QCOMPARE(RecipeInsightsService::proteinBonus(nutrition, factor, milk), expected);
}

void TestBoilieQualityScore::tailAndDamper_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("digest");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<double>("tail");
    QTest::addColumn<double>("damped");
    // The tail squeezes only the part above 85. An elite mix with a low penalty keeps 0.72 of it:
    // 85 + 15 × 0.72 = 95.8. The damper then keeps 0.4 of what exceeds 92: 92 + 3.8 × 0.4 = 93.52.
    // Without elite standing the factor is 0.45, so 85 + 15 × 0.45 = 91.75, which the damper
    // leaves alone.
    QTest::addRow("elite low penalty") << 100.0 << 0.95 << 0.7 << 0.6 << 5.0 << 95.8 << 93.52;
    QTest::addRow("not elite") << 100.0 << 0.8 << 0.7 << 0.6 << 5.0 << 91.75 << 91.75;
    QTest::addRow("elite but penalised") << 100.0 << 0.95 << 0.7 << 0.6 << 8.0 << 91.75 << 91.75;
    // The penalty of 8 costs the elite mix above its gentler tail, but this stronger one ends at
    // 92.0, more than the 85 + 14.5 × 0.45 = 91.525 of the plain tail. The value sits right at the
    // damper's limit and stays as it is.
    QTest::addRow("relaxed ultra") << 99.5 << 0.99 << 0.75 << 0.71 << 8.0 << 92.0 << 92.0;
    QTest::addRow("at 85 untouched") << 85.0 << 0.95 << 0.7 << 0.6 << 0.0 << 85.0 << 85.0;
}

void TestBoilieQualityScore::tailAndDamper()
{
    // This local variable hides the score() helper for the rest of the function, so the helper
    // cannot be called here.
    QFETCH(double, score);
    QFETCH(double, digest);
    QFETCH(double, solubility);
    QFETCH(double, leakage);
    QFETCH(double, penalty);
    QFETCH(double, tail);
    QFETCH(double, damped);
    const TailCompression t = tailCompression(score, digest, solubility, leakage, penalty);
    QVN_COMPARE_NEAR(t.after, tail, 1e-9);
    QVN_COMPARE_NEAR(premiumDamper(t.after), damped, 1e-9);
}

void TestBoilieQualityScore::storedScoreAndLabel_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("label");
    QTest::addRow("89.996 is stored as 90 but not elite") << 89.996 << 90.0 << "Very Good";
    QTest::addRow("90.004 is elite") << 90.004 << 90.0 << "Elite";
    QTest::addRow("60.004 is good") << 60.004 << 60.0 << "Good";
}

void TestBoilieQualityScore::storedScoreAndLabel()
{
    QFETCH(double, target);
    QFETCH(double, stored);
    QFETCH(QString, label);
    // Only the structure counts (weight 1); its value is chosen so that
    // compression and tail land exactly on the target.
    InsightConfig config;
    // The flag belongs with the weights: this test needs its own weights to count, and with the
    // other five at 0 the weighted sum is simply the structure score.
    config.customBoilieWeights = true;
    config.nutritionWeight = config.attractionWeight = config.energyWeight = config.balanceWeight =
        config.shelfLifeWeight = 0.0;
    config.structureWeight = 1.0;
    // Undoes the plain tail, which keeps 0.45 of the part above 85. For 89.996 this gives 85 +
    // 4.996 / 0.45, about 96.102. It holds only while the mix is not elite, which the
    // digestibility of 0.5 in the quiet inputs ensures. A target of 85 or less never enters the
    // tail.
    const double beforeTail = target > 85.0 ? 85.0 + (target - 85.0) / 0.45 : target;
    BoilieScoreInputs in = quietInputs();
    // Undoes the compression, which raises the score, taken as a fraction of 100, to the power
    // 0.97. For the target 60.004 the structure score is about 59.06, and the compression carries
    // it back up to 60.004.
    in.structureScore = 100.0 * std::pow(beforeTail / 100.0, 1.0 / 0.97);
    const Scored s = score(in, config);
    QCOMPARE(s.insight.recipeQualityScore, stored);
    QCOMPARE(s.insight.performanceScore, stored);
    // The label follows the score before rounding. Targets 89.996 and 90.004 are both stored as
    // 90, yet only the second is "Elite". A label derived from the stored value would fail the
    // first row.
    QCOMPARE(s.insight.qualityLabel, label);
    QCOMPARE(boilieQualityLabel(target), label);
}

void TestBoilieQualityScore::solubleCorrection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("water");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("amount");
    // In mode 0 either cause is enough. Two eggs with 300 ml of water trigger the correction
    // although solubility is 0.7, and 6 eggs with 50 ml trigger it only once solubility falls to
    // 0.5. The density of 30 set in the test is the same for each row.
    QTest::addRow("mode 0 heavy liquid phase") << 0 << 2.0 << 300.0 << 0.7 << 4.0;
    QTest::addRow("mode 0 soluble enough") << 0 << 6.0 << 50.0 << 0.7 << 0.0;
    QTest::addRow("mode 0 low solubility") << 0 << 6.0 << 50.0 << 0.5 << 4.0;
    QTest::addRow("mode 1 never") << 1 << 2.0 << 300.0 << 0.2 << 0.0;
    QTest::addRow("mode 2 only the inert mix") << 2 << 2.0 << 300.0 << 0.7 << 0.0;
}

void TestBoilieQualityScore::solubleCorrection()
{
    QFETCH(int, mode);
    QFETCH(double, eggs);
    QFETCH(double, water);
    QFETCH(double, solubility);
    QFETCH(double, amount);
    BoilieScoreInputs in = quietInputs();
    in.solubleTriggerDensity = 30.0;
    in.solubilityScore = solubility;
    QCOMPARE(RecipeInsightsService::solubleCorrection(in, mode, eggs, water).amount, amount);

    // The pipeline records it as the soluble-trigger row.
    InsightConfig config;
    config.solubleCorrectionMode = mode;
    Recipe recipe;
    recipe.eggsPerKg = eggs;
    recipe.extraWaterMlPerKg = water;
    const Scored s = score(in, config, {}, {}, recipe);
    const double row = rowValue(s.insight.performanceBreakdown, QStringLiteral("soluble_trigger_penalty"));
    // An amount of 0 must leave no row at all, not a row worth 0. Otherwise the row carries the
    // amount with its sign turned, since a penalty lowers the score.
    if (amount == 0.0)
        QVERIFY(std::isnan(row));
    else
        QVN_COMPARE_NEAR(row, -amount, 1e-9);
}

void TestBoilieQualityScore::heavilyPenalisedRecipeScoresZero()
{
    BoilieScoreInputs in = quietInputs();
    in.nutritionScore = 100.0;
    in.bindingScore = 1.0;
    in.proteinShare = 0.9;
    in.lineCount = 40;
    const Scored s = score(in, InsightConfig{}, texts(30, "warning"), texts(40, "conflict"));
    const RecipePerformanceBreakdown &b = s.insight.performanceBreakdown;
    // Raising a negative number to a fractional power such as 0.97 yields NaN in std::pow, so a
    // score pushed below zero has to be caught before the compression. Checking this first gives a
    // clear message in place of a puzzling comparison failure.
    QVERIFY2(std::isfinite(s.insight.recipeQualityScore), "score is not a number");
    QCOMPARE(s.insight.recipeQualityScore, 0.0);
    QCOMPARE(s.insight.qualityLabel, QStringLiteral("Problematic"));
    // The compression carried the negative score to 0 inside its own row.
    QVERIFY(rowValue(b, QStringLiteral("normalization_adjustment")) > 0.0);
    QVERIFY(!hasResidual(b));
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(b), 0.0, 1e-6);
}

void TestBoilieQualityScore::breakdownSumsToTheStoredScore_data()
{
    // The variants lead through different parts of the pipeline: no stage at all, penalties, the
    // tail above 85, and the stages that a default config keeps switched off.
    QTest::addColumn<int>("variant");
    QTest::addRow("quiet mix") << 0;
    QTest::addRow("penalised mix") << 1;
    QTest::addRow("elite mix in the tail") << 2;
    QTest::addRow("every bonus switched on") << 3;
}

void TestBoilieQualityScore::breakdownSumsToTheStoredScore()
{
    QFETCH(int, variant);
    BoilieScoreInputs in = quietInputs();
    InsightConfig config;
    QStringList warnings;
    switch (variant) {
    case 1:
        in.bindingScore = 0.9;
        in.lineCount = 25;
        warnings = texts(5, "warning");
        break;
    case 2:
        in.nutritionScore = 75.0;
        in.structureScore = 100.0;
        in.attractionScore = 100.0;
        in.energyScore = 100.0;
        in.shelfStabilityScore = 100.0;
        in.digestibilityScore = 0.99;
        in.solubilityScore = 0.8;
        in.leakageScore = 0.75;
        break;
    case 3:
        config.disableQualityFloor = false;
        config.disableNutritionalZoneBonus = false;
        config.disableBalanceZoneBonus = false;
        config.qualityMovementStrength = 0.7;
        config.proteinMovementWeight = 0.4;
        in.digestibilityScore = 0.85;
        in.proteinShare = 0.4;
        in.bindingScore = 0.6;
        in.attractionScore = 60.0;
        in.krillWeight = 0.1;
        in.synergyScore = 0.05;
        break;
    default:
        break;
    }
    const Scored s = score(in, config, warnings);
    const RecipePerformanceBreakdown &b = s.insight.performanceBreakdown;
    QVERIFY(b.valid);
    QCOMPARE(b.baitType, BaitType::Boilie);
    QCOMPARE(b.finalScore, s.insight.recipeQualityScore);
    // Checked apart from the sum, because a residual row could make up the difference and let the
    // sum match even though a stage forgot to record its change.
    QVERIFY2(!hasResidual(b), "a stage moved the score without its own row");
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(b), s.insight.recipeQualityScore, 1e-6);
    // Counts the weighted base rows, one for each configurable weight: nutrition, structure,
    // attraction, energy, balance and shelf life. Bonuses and penalties have another attribution
    // kind and do not count.
    int weighted = 0;
    for (const PerformanceContribution &row : b.contributions)
        weighted += row.attributionKind == AttributionKind::ExactWeightedComponent ? 1 : 0;
    QCOMPARE(weighted, 6);
    QVERIFY(s.insight.recipeQualityScore >= 0.0 && s.insight.recipeQualityScore <= 100.0);
}

// The whole boilie road on a two-ingredient mix: the core scores it, the
// rows add up, and the per-call lines stay silent until their switch is set.
void TestBoilieQualityScore::coreAnalysisScoresAndLogs()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("semolina"),
               TestSupport::knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QStringLiteral("Cereal"),
                                      QStringLiteral("cereal")));
    map.insert(QStringLiteral("whey_protein"),
               TestSupport::knowledge(0.3, 0.8, 0.85, 0.05, 0.5, -1.0, 0.5, 0.3, QStringLiteral("Milk Protein"),
                                      QStringLiteral("milk, protein")));
    const InsightConfig config = TestSupport::configFor(SharedAnalysisDataSnapshot::create(map));
    const Recipe recipe = TestSupport::makeRecipe(
        {{"semolina", "Semolina", "dry", 600}, {"whey_protein", "Whey Protein", "dry", 400}});

    // Declared outside the block because its values are used after it. The block ends the first
    // switch guard and the first log capture before the second pair is created, so the two runs do
    // not overlap.
    RecipeCompositionInsight insight;
    {
        const ScopedSwitch off("QVN_DEBUG_SCORE_AUDIT");
        AnalysisLogCapture capture;
        insight = analyzeComposition(recipe, {}, config, false);
        QVERIFY(capture.containing(QStringLiteral("[SCORE_CAP_FOUND]")).isEmpty());
    }
    const RecipePerformanceBreakdown &b = insight.performanceBreakdown;
    QVERIFY(insight.recipeQualityScore > 0.0 && insight.recipeQualityScore <= 100.0);
    QCOMPARE(insight.performanceScore, insight.recipeQualityScore);
    QVERIFY(!insight.qualityLabel.isEmpty());
    QVERIFY(!hasResidual(b));
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(b), insight.recipeQualityScore, 1e-6);
    // first() must not be called on an empty Qt list, so this line also depends on the analysis
    // having left at least one note.
    QVERIFY(b.recipeTypeModifierNotes.first().startsWith(QStringLiteral("Boilie weights: nutrition 0.220")));

    const ScopedSwitch on("QVN_DEBUG_SCORE_AUDIT", "1");
    AnalysisLogCapture capture;
    analyzeComposition(recipe, {}, config, false);
    const QStringList cap = capture.containing(QStringLiteral("[SCORE_CAP_FOUND]"));
    // The size is checked before first() is used, and exactly one line is expected because the
    // capture covers a single analysis.
    QCOMPARE(cap.size(), 1);
    QVERIFY2(cap.first().contains(QStringLiteral("capValue=8.8 reason=quality_movement_layer_cap")),
             qPrintable(cap.first()));
    // The word final is special in C++ only in certain places of a declaration, so it is a valid
    // variable name here.
    const QStringList final = capture.containing(QStringLiteral("[SCORE_TRACE_BOILIE] stage=final"));
    QCOMPARE(final.size(), 1);
    // The logged score is compared with the result of the earlier, silent run. Switching the audit
    // on must therefore not change the score. The text must also match the default number format
    // of QString::arg(), so another precision in the log line would fail here.
    QVERIFY2(final.first().endsWith(QStringLiteral("recipeQualityScore=%1").arg(insight.recipeQualityScore)),
             qPrintable(final.first()));
    QCOMPARE(capture.containing(QStringLiteral("[QUALITY_MOVEMENT]")).size(), 1);
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The .moc file
// included after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBoilieQualityScore)
#include "TestBoilieQualityScore.moc"
