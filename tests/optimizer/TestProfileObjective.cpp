/*
 * Pins the numbers BaseOptimizer derives from an analysis and a goal profile: the candidate value
 * with its parts, and the small nudge between two analyses. scored() builds the analyses, and the
 * slots vary a few inputs at a time so that a wrong result points to one term. Qt Test calls the
 * slot ending in _data first and then runs the slot of the same name once per row, so the QFETCH
 * names must match the column names.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/ProfileObjective.h"
#include "support/NearCompare.h"

#include <QTest>

namespace {

// Holds the component scores fixed and leaves open the two scores that can become the display
// value. Giving them different values makes it visible in the result which one was read.
RecipeCompositionInsight scored(double performance, double quality)
{
    RecipeCompositionInsight insight;
    insight.performanceScore = performance;
    insight.recipeQualityScore = quality;
    insight.bindingScore = 0.6;
    insight.solubilityScore = 0.4;
    insight.digestibilityScore = 0.7;
    insight.hardnessScore = 0.5;
    insight.leakageScore = 0.3;
    insight.buoyancyScore = 60.0;
    return insight;
}

} // namespace

class TestProfileObjective : public QObject
{
    Q_OBJECT
private slots:
    void candidateValue_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("display");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<double>("penalty");
        QTest::addColumn<double>("gainRate");
        QTest::addColumn<double>("goalWeight");
        // The loss is 50.35 - 50.0 = 0.35 and costs 0.35 * 20 = 7. A loss equal to the floor is
        // still tolerated; the next row is 0.01 worse and pays one million on top of the same
        // rate.
        QTest::addRow("profile 4 loses exactly its floor") << 4 << 50.0 << 50.35 << 7.0 << 15.0 << 0.08;
        QTest::addRow("profile 4 below its floor") << 4 << 50.0 << 50.36 << 1000000.0 + 0.36 * 20.0 << 15.0 << 0.08;
        // Profile 1 charges 22 per point lost: 0.5 gives 11, while 0.9 gives 19.8 plus the
        // million, so its floor lies between these two losses.
        QTest::addRow("profile 1 loses 0.5") << 1 << 50.0 << 50.5 << 11.0 << 18.0 << 0.10;
        QTest::addRow("profile 1 loses 0.9") << 1 << 50.0 << 50.9 << 1000000.0 + 0.9 * 22.0 << 18.0 << 0.10;
        // The gain of 2 adds 2 * 15 = 30 to the value and leaves the penalty at 0.
        QTest::addRow("profile 3 gains") << 3 << 52.0 << 50.0 << 0.0 << 15.0 << 0.08;
        QTest::addRow("profile 5 floor -0.55 kept") << 5 << 50.0 << 50.55 << 11.0 << 15.0 << 0.08;
        QTest::addRow("none uses the other row") << -1 << 51.0 << 50.0 << 0.0 << 16.0 << 0.08;
        QTest::addRow("none floor -0.25") << -1 << 50.0 << 50.3 << 1000000.0 + 0.3 * 20.0 << 16.0 << 0.08;
    }
    void candidateValue()
    {
        QFETCH(int, profile);
        QFETCH(double, display);
        QFETCH(double, baseline);
        QFETCH(double, penalty);
        QFETCH(double, gainRate);
        QFETCH(double, goalWeight);
        const RecipeCompositionInsight insight = scored(display, 20.0);
        const ProfileObjective v =
            BaseOptimizer::profileObjectiveScore(insight, profile, baseline, BaitType::Popup);
        // The expected objective comes from GoalProfile itself, so new profile weights do not
        // break this slot; it pins only how the objective is combined.
        const double objective = GoalProfile::objectiveScore(insight, profile);
        QVN_COMPARE_NEAR(v.display, display, 1e-12);
        QVN_COMPARE_NEAR(v.delta, display - baseline, 1e-12);
        QVN_COMPARE_NEAR(v.objective, objective, 1e-12);
        // Doubles near one million are about 1e-10 apart, so the 1e-12 used above would be too
        // strict for the penalty and the value.
        QVN_COMPARE_NEAR(v.penalty, penalty, 1e-6);
        QVN_COMPARE_NEAR(v.value, std::max(v.delta, 0.0) * gainRate + display + objective * goalWeight - penalty,
                         1e-6);
    }

    void displayOnlyProfiles_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("displayOnly");
        QTest::addRow("balanced") << 0 << true;
        QTest::addRow("freezer") << 6 << true;
        // Having no profile still means a loss is penalised, as the -1 rows of candidateValue
        // show, so -1 must not count as display-only.
        QTest::addRow("none") << -1 << false;
        QTest::addRow("attraction") << 2 << false;
        QTest::addRow("out of range") << 9 << false;
    }
    void displayOnlyProfiles()
    {
        QFETCH(int, profile);
        QTEST(isDisplayOnlyProfile(profile), "displayOnly");
    }

    void displayOnlyIgnoresLoss_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addRow("balanced") << 0;
        QTest::addRow("freezer") << 6;
    }
    void displayOnlyIgnoresLoss()
    {
        QFETCH(int, profile);
        // A large loss is not penalised beyond the lower display.
        const ProfileObjective v =
            BaseOptimizer::profileObjectiveScore(scored(40.0, 20.0), profile, 50.0, BaitType::Wafter);
        // The display serves as objective and as value, with no goal weight added: 40 stays 40
        // although delta is -10.
        QCOMPARE(v.objective, 40.0);
        QCOMPARE(v.penalty, 0.0);
        QCOMPARE(v.value, 40.0);
        QCOMPARE(v.delta, -10.0);
    }

    void boilieReadsQuality()
    {
        // Reading performance here would give a display of 80 and a delta of 30.
        const ProfileObjective v =
            BaseOptimizer::profileObjectiveScore(scored(80.0, 55.0), 0, 50.0, BaitType::Boilie);
        QCOMPARE(v.display, 55.0);
        QCOMPARE(v.delta, 5.0);
    }

    void nudge_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("trialDigestibility");
        QTest::addColumn<double>("expected");
        // Profile 1: 2 solubility + 4 digestibility; the baseline has digestibility 0.7.
        QTest::addRow("equal analyses") << 1 << 0.7 << 0.0;
        // 0.1 more digestibility at weight 4 gains 0.4, doubled to 0.8. At 1.2 the gain of 2.0
        // doubles to 4.0 and is cut to 2.5; at 0.3 the loss of 1.6 doubles to -3.2 and is cut to
        // -1.
        QTest::addRow("legacy gain 0.4 doubles") << 1 << 0.8 << 0.8;
        QTest::addRow("legacy gain 2.0 clamps to 2.5") << 1 << 1.2 << 2.5;
        QTest::addRow("legacy loss -0.4 stays -0.8") << 1 << 0.6 << -0.8;
        QTest::addRow("legacy loss clamps to -1") << 1 << 0.3 << -1.0;
        // Profiles 0 and 6 are both display-only, yet 6 nudges and 0 does not, so
        // isDisplayOnlyProfile cannot decide who gets a nudge.
        QTest::addRow("freezer has a legacy objective") << 6 << 0.8 << 0.3;
        QTest::addRow("balanced never nudges") << 0 << 1.2 << 0.0;
        QTest::addRow("out of range never nudges") << 8 << 1.2 << 0.0;
    }
    void nudge()
    {
        QFETCH(int, profile);
        QFETCH(double, trialDigestibility);
        QFETCH(double, expected);
        const RecipeCompositionInsight baseline = scored(50.0, 50.0);
        // Copying the baseline keeps the other scores equal, so their terms cancel and
        // digestibility alone drives the nudge.
        RecipeCompositionInsight trial = baseline;
        trial.digestibilityScore = trialDigestibility;
        QVN_COMPARE_NEAR(BaseOptimizer::profileNudge(baseline, trial, profile), expected, 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestProfileObjective)
#include "TestProfileObjective.moc"
