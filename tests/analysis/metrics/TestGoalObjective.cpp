/*
 * These data-driven tests pin down how GoalProfile turns a recipe's metrics into a goal result:
 * the weighted objective, the older weighted sum, that sum rescaled to 0 to 100, and the final
 * value with its text. QtTest runs each slot once per row of its _data partner. Most expectations
 * come from one shared mixed() recipe, so changing a metric there shifts expected numbers across
 * several tables. The last two tests build a GoalResult by hand to check formatting and labels
 * apart from the scoring.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "support/NearCompare.h"

#include <QTest>

#include <limits>

namespace {

// Buoyancy runs from 0 to 100 while the other five leading metrics run from 0 to 1. Performance
// and quality default to 0 because the weighted goals are tested without them. The arguments are
// all doubles, so the compiler does not catch a swapped pair.
RecipeCompositionInsight metrics(double binding, double solubility, double digestibility, double hardness,
                                 double leakage, double buoyancyScore, double performance = 0.0,
                                 double quality = 0.0)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.solubilityScore = solubility;
    insight.digestibilityScore = digestibility;
    insight.hardnessScore = hardness;
    insight.leakageScore = leakage;
    insight.buoyancyScore = buoyancyScore;
    insight.performanceScore = performance;
    insight.recipeQualityScore = quality;
    return insight;
}

// Binding 0.5, solubility 0.9, digestibility 0.6, hardness 0.4, leakage 0.3, buoyancy 50.
RecipeCompositionInsight mixed()
{
    return metrics(0.5, 0.9, 0.6, 0.4, 0.3, 50.0, 71.0, 64.5);
}

} // namespace

// QtTest stores column values by meta type, so the struct is declared to that system. The macro
// specialises a Qt template and therefore has to stand at global scope, before the first addColumn
// that uses the type.
Q_DECLARE_METATYPE(RecipeCompositionInsight)

class TestGoalObjective : public QObject
{
    Q_OBJECT
private slots:
    // Values are streamed in the order of the columns and must match their types exactly, which is
    // why whole scores are written as 100.0 and not 100.
    void objectiveScore_data()
    {
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("score");
        // With each metric at its maximum the score must be 100, which holds only while the
        // weights of a profile add up to 1. Buoyancy needs 100 here to count as full.
        const RecipeCompositionInsight ones = metrics(1, 1, 1, 1, 1, 100);
        const RecipeCompositionInsight zeros = metrics(0, 0, 0, 0, 0, 0);
        // Metrics lie beyond both ends, so a missing clamp on either side changes the score.
        // Profile 1 gives 88.0, and the 12 points short of 100 are what hardness and leakage would
        // add.
        const RecipeCompositionInsight outOfRange = metrics(1.7, 1.7, 1.7, -0.3, -0.3, 170);
        for (int profile = 1; profile <= 5; ++profile) {
            QTest::addRow("all 1, profile %d", profile) << ones << profile << 100.0;
            QTest::addRow("all 0, profile %d", profile) << zeros << profile << 0.0;
        }
        // Hardness and leakage clamp to 0; the others to 1.
        QTest::addRow("out of range, digestibility") << outOfRange << 1 << 100.0 * (0.58 + 0.22 + 0.08);
        QTest::addRow("out of range, hardness") << outOfRange << 4 << 100.0 * (0.24 + 0.10);
        QTest::addRow("mixed, digestibility") << mixed() << 1 << 62.2;
        // Profile 7 has no weights of its own in this score and must match profile 1. In the older
        // sum below the two differ: 2.8 against 4.2.
        QTest::addRow("mixed, high protein like digestibility") << mixed() << 7 << 62.2;
        QTest::addRow("mixed, attraction") << mixed() << 2 << 60.0;
        QTest::addRow("mixed, structure") << mixed() << 3 << 47.0;
        QTest::addRow("mixed, hardness") << mixed() << 4 << 43.0;
        QTest::addRow("mixed, shelf stable") << mixed() << 5 << 47.2;
        // Balanced (0), freezer (6) and numbers without a goal skip the weighting and return
        // performanceScore, here 71.0.
        for (int profile : {0, 6, 8, -1})
            QTest::addRow("profile %d takes the performance", profile) << mixed() << profile << 71.0;
        QTest::addRow("performance 112 is clamped") << metrics(0, 0, 0, 0, 0, 0, 112.0) << 0 << 100.0;
        QTest::addRow("negative performance is clamped") << metrics(0, 0, 0, 0, 0, 0, -4.0) << 6 << 0.0;
        // NaN fails each ordered comparison, so a plain limit to 0 and 100 need not catch it. The
        // expected result is 0, not NaN.
        QTest::addRow("NaN performance gives 0")
            << metrics(0, 0, 0, 0, 0, 0, std::numeric_limits<double>::quiet_NaN()) << 0 << 0.0;
    }
    void objectiveScore()
    {
        QFETCH(RecipeCompositionInsight, insight);
        QFETCH(int, profile);
        QFETCH(double, score);
        QVN_COMPARE_NEAR(GoalProfile::objectiveScore(insight, profile), score, 1e-9);
    }

    // The older score is a raw weighted sum with positive and negative terms, so it is neither a
    // percentage nor bounded below by 0. Profiles 6 and 7 have their own sums here, while 0 and
    // unknown numbers give 0.
    void legacyObjectiveScore_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("score");
        QTest::addRow("digestibility") << 1 << 4.2;
        QTest::addRow("attraction") << 2 << 4.5;
        QTest::addRow("structure: 2.0 + 1.2 - 1.8") << 3 << 1.4;
        QTest::addRow("hardness") << 4 << 2.55;
        QTest::addRow("shelf stable can go negative") << 5 << -0.51;
        QTest::addRow("freezer") << 6 << 2.26;
        QTest::addRow("high protein") << 7 << 2.8;
        QTest::addRow("balanced") << 0 << 0.0;
        QTest::addRow("unknown") << 8 << 0.0;
    }
    void legacyObjectiveScore()
    {
        QFETCH(int, profile);
        QFETCH(double, score);
        QVN_COMPARE_NEAR(GoalProfile::legacyObjectiveScore(mixed(), profile), score, 1e-9);
    }

    // The raw sum is placed between the lowest and highest sum its profile can reach: (value -
    // min) / (max - min) * 100. For hardness, 2.55 in -1.5 to 7 becomes 4.05 / 8.5, about 47.6.
    void legacyObjectiveScore100_data()
    {
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("score");
        QTest::addRow("hardness: 2.55 between -1.5 and 7") << mixed() << 4 << 100.0 * 4.05 / 8.5;
        QTest::addRow("shelf stable: -0.51 between -2.7 and 2.7") << mixed() << 5 << 100.0 * 2.19 / 5.4;
        // Solubility and leakage pull this goal down while binding and hardness lift it, so these
        // two opposite recipes reach the ends -2.7 and 2.7.
        QTest::addRow("shelf stable at its lowest") << metrics(0, 1, 0, 0, 1, 0) << 5 << 0.0;
        QTest::addRow("shelf stable at its highest") << metrics(1, 0, 0, 1, 0, 0) << 5 << 100.0;
        QTest::addRow("digestibility at its highest") << metrics(0, 1, 1, 0, 0, 0) << 1 << 100.0;
        // Binding and hardness at 2 would double the sum to 5.4 and give 150 on this scale, so the
        // result has to be limited to 100.
        QTest::addRow("metrics beyond 1 stay at 100") << metrics(2, 0, 0, 2, 0, 0) << 5 << 100.0;
        QTest::addRow("balanced has none") << mixed() << 0 << 0.0;
    }
    void legacyObjectiveScore100()
    {
        QFETCH(RecipeCompositionInsight, insight);
        QFETCH(int, profile);
        QFETCH(double, score);
        QVN_COMPARE_NEAR(GoalProfile::legacyObjectiveScore100(insight, profile), score, 1e-9);
    }

    // Bait type and goal together choose the source of the value. Kind 0 is no result, 1 recipe
    // quality, 2 performance, 3 the rescaled older sum and 4 the objective; boilies take 1 or 3,
    // pop-ups and wafters 2 or 4.
    void goalResult_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("goalId");
        QTest::addColumn<int>("legacyProfile");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("formatted");
        // The boilie's raw index 64.5 reads 75.0 on the Recipe Quality Score the quality card shows.
        QTest::addRow("balanced boilie: recipe quality score") << "boilie" << "balanced" << "balanced" << 0 << 1 << "75.0";
        QTest::addRow("balanced popup: performance") << " Popup " << "balanced" << "balanced" << 0 << 2 << "71.0";
        // The boilie's weighted sum 2.55 of -1.5 to 7 says its scale.
        QTest::addRow("hardness boilie: legacy sum on 0 to 100")
            << "boilie" << "hardness" << "hardness" << 4 << 3 << "47.6 / 100";
        QTest::addRow("hardness wafter: objective, one decimal")
            << "wafter" << "hardness" << "hardness" << 4 << 4 << "43.0";
        QTest::addRow("pop-up with a hyphen is a pop-up text")
            << "pop-up" << "attraction" << "attraction" << 2 << 4 << "60.0";
        // The bait text must match as a whole, so a mere popup prefix falls back to boilie. The "
        // / 100" suffix shows that the boilie path was taken.
        QTest::addRow("unknown text is a boilie")
            << "popup_mix" << "attraction" << "attraction" << 2 << 3 << "64.3 / 100";
        QTest::addRow("structural robustness on a pop_up")
            << "pop_up" << " structural_robustness " << "structural_robustness" << 3 << 4 << "47.0";
        // The goal keeps its id and profile 6 even though no value is produced, so a valid profile
        // does not imply a result.
        QTest::addRow("legacy goal has no result") << "boilie" << "legacy_freezer" << "legacy_freezer" << 6 << 0 << "";
        // Goal ids are trimmed but case-sensitive: the capital H finds no goal and gives profile
        // -1.
        QTest::addRow("unknown goal normalises to none") << "boilie" << "Hardness" << "none" << -1 << 0 << "";
        QTest::addRow("none") << "wafter" << "none" << "none" << -1 << 0 << "";
    }
    void goalResult()
    {
        QFETCH(QString, baitType);
        QFETCH(QString, goal);
        QFETCH(int, kind);
        const GoalResult result = GoalProfile::evaluateGoalResult(mixed(), baitTypeFromText(baitType), goal);
        QTEST(result.goalId, "goalId");
        QTEST(result.legacyProfile, "legacyProfile");
        QCOMPARE(int(result.kind), kind);
        // hasValue and kind must agree: a value exists exactly when the kind is not 0, and the
        // label below is empty in the same case.
        QCOMPARE(result.hasValue, kind != 0);
        QTEST(GoalProfile::formatGoalValue(result), "formatted");
        QCOMPARE(GoalProfile::goalResultLabel(result.kind).isEmpty(), kind == 0);
    }

    void formatInAGermanInterface()
    {
        GoalResult result;
        result.hasValue = true;
        result.kind = GoalResultKind::RecipeQuality;
        // The value is already on its display scale when it reaches the formatter, which rounds it
        // to one decimal: 77.74 becomes 77,7.
        result.value = 77.74;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString balanced = GoalProfile::formatGoalValue(result);
        result.kind = GoalResultKind::LegacyWeighted;
        result.value = 47.64;
        const QString weighted = GoalProfile::formatGoalValue(result);
        // The default locale is shared by the whole process and a failed QCOMPARE leaves the
        // function at once. Resetting before the comparisons keeps German commas out of the tests
        // that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(balanced, QStringLiteral("77,7"));
        QCOMPARE(weighted, QStringLiteral("47,6 / 100"));
    }

    void formatWithoutValueIsEmpty()
    {
        GoalResult result;
        result.kind = GoalResultKind::Objective;
        // hasValue is still false, so the 42.0 must not be shown although both kind and value are
        // set.
        result.value = 42.0;
        QCOMPARE(GoalProfile::formatGoalValue(result), QString());
        result.hasValue = true;
        // A kind outside the enumeration also formats as empty text, even with hasValue set.
        result.kind = GoalResultKind(9);
        QCOMPARE(GoalProfile::formatGoalValue(result), QString());
        // Both balanced kinds are named as the goal's result, on a boilie and a hook bait alike.
        for (GoalResultKind kind : {GoalResultKind::RecipeQuality, GoalResultKind::Performance}) {
            const QString label = GoalProfile::goalResultLabel(kind);
            QCOMPARE(label, QStringLiteral("Balanced goal result"));
            QVERIFY2(!label.contains(QStringLiteral("Quality")), qPrintable(label));
        }
    }
};

// Supplies main() with a QCoreApplication and no GUI, so this file builds as its own executable.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGoalObjective)
#include "TestGoalObjective.moc"
