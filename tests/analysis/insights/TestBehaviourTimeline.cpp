/*
 * Checks the texts a recipe analysis writes about a boilie's behaviour in water, its eggs and its
 * binding matrix. Most tests fill a RecipeCompositionInsight or an egg state by hand and call one
 * helper, so a single score or amount decides the outcome. Others go through
 * buildBehaviourTimeline with a real recipe, and the last runs the whole analysis to check which
 * bait types get the texts and in what order. The functions append to string lists inside the
 * insight, so line positions matter as much as wording.
 */
#include "analysis/insights/EggRecommendation.h"
#include "analysis/eggs/EggSystemState.h"
#include "analysis/insights/BehaviourTimeline.h"
#include "analysis/insights/BindingMatrixDescription.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"

#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

using namespace RecipeInsightsService;

namespace {

// These texts are compared as whole lines, so a change of wording in the analysis has to be
// repeated here. The tests that expect one of them to be absent would otherwise keep passing
// without checking anything.
const QString kAdvisory = QStringLiteral(
    "The recipe contains whole egg powder. Actual extra water is below the settings-based rolling recommendation. "
    "The recommendation is advisory and has not been added automatically.");
const QString kExcess = QStringLiteral(
    "Current water exceeds the recommendation. The excess is physical actual water and has not been reduced "
    "automatically.");
const QString kAlbumin
    = QStringLiteral("Albumin supports structure but does not provide a complete whole-egg replacement.");

// Fills just the fields the contributor tests depend on; everything else in the row keeps its
// default.
DoughStructureContribution contribution(const QString &id, const QString &name, DoughMechanism kind, double value)
{
    DoughStructureContribution row;
    row.id = id;
    row.name = name;
    row.kind = kind;
    row.contribution = value;
    return row;
}

/** An evaluated assessment with sound states and full confidence. */
RecipeCompositionInsight assessed(DoughCohesionState cohesion = DoughCohesionState::Good,
                                  DoughThermalSetState thermal = DoughThermalSetState::Strong,
                                  DoughMatrixState structure = DoughMatrixState::StrongOpen)
{
    RecipeCompositionInsight insight;
    insight.doughStructure.evaluated = true;
    // Well above the 0.55 at which the limited-confidence line disappears, so a test sees that
    // line only if it lowers this value itself.
    insight.doughStructure.confidence = 0.9;
    insight.doughStructure.cohesionState = cohesion;
    insight.doughStructure.thermalSetState = thermal;
    insight.doughStructure.structureState = structure;
    return insight;
}

} // namespace

// A slot with a _data twin runs once per row of that twin. QFETCH looks columns up by name and
// type at run time, so renaming a column or changing its type must be done in both places, as the
// compiler will not notice a mismatch.
class TestBehaviourTimeline : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin both the number and the mode chosen from it. Binding alone gives 0.45 and
    // adding hardness gives 0.75, so full hardness adds 0.30. Each boundary value belongs to the
    // lower mode: 0.45 is still soft and 0.75 still balanced, while 0.8 is durable.
    void durabilityAndMode_data()
    {
        QTest::addColumn<double>("hardness");
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("structure");
        QTest::addColumn<double>("durability");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("lastPhase");
        // 0.75 is not above the durable threshold.
        QTest::addRow("0.75 is balanced") << 1.0 << 1.0 << 0.0 << 0.0 << 0.0 << 0.75 << "balanced_release"
                                          << "Bait may remain mostly intact depending on structure and water "
                                             "conditions";
        // Together with the row for structure 20, this fits a shift of 0.001 per point away from
        // 50: 100 gives 0.75 + 0.05 = 0.80, and 20 gives 0.75 - 0.03 = 0.72. A score of 0 does not
        // follow that line, which would give 0.70; it leaves 0.75 untouched, as a negative score
        // does.
        QTest::addRow("structure 100 lifts to 0.8") << 1.0 << 1.0 << 0.0 << 0.0 << 100.0 << 0.8
                                                    << "durable_slow_release"
                                                    << "Durable structure likely remains intact";
        QTest::addRow("structure 150 counts as 100") << 1.0 << 1.0 << 0.0 << 0.0 << 150.0 << 0.8
                                                     << "durable_slow_release"
                                                     << "Durable structure likely remains intact";
        QTest::addRow("negative structure is ignored") << 1.0 << 1.0 << 0.0 << 0.0 << -40.0 << 0.75
                                                       << "balanced_release"
                                                       << "Bait may remain mostly intact depending on structure "
                                                          "and water conditions";
        QTest::addRow("structure 20 lowers") << 1.0 << 1.0 << 0.0 << 0.0 << 20.0 << 0.72 << "balanced_release"
                                             << "Bait may remain mostly intact depending on structure and water "
                                                "conditions";
        QTest::addRow("0.45 is soft") << 0.0 << 1.0 << 0.0 << 0.0 << 0.0 << 0.45 << "soft_fast_release"
                                      << "May lose structure depending on conditions";
        // Full solubility and leakage with no hardness or binding must stop at 0 and not turn
        // negative.
        QTest::addRow("clamped at 0") << 0.0 << 0.0 << 1.0 << 1.0 << 0.0 << 0.0 << "soft_fast_release"
                                      << "May lose structure depending on conditions";
    }
    void durabilityAndMode()
    {
        QFETCH(double, hardness);
        QFETCH(double, binding);
        QFETCH(double, solubility);
        QFETCH(double, leakage);
        QFETCH(double, structure);
        QFETCH(double, durability);
        QFETCH(QString, mode);
        QFETCH(QString, lastPhase);
        RecipeCompositionInsight insight;
        insight.hardnessScore = hardness;
        insight.bindingScore = binding;
        insight.solubilityScore = solubility;
        insight.leakageScore = leakage;
        insight.structureScore = structure;
        QVN_COMPARE_NEAR(timelineDurability(insight), durability, 1e-12);

        // The mode is handed back through this argument. It starts as the durable mode, so the
        // balanced and soft rows also show that the call overwrites it.
        TimelineMode chosen = TimelineMode::DurableSlowRelease;
        const QList<TimelinePhase> phases = waterContactTimeline(insight, chosen);
        QCOMPARE(timelineModeName(chosen), mode);
        QList<int> minutes;
        for (const TimelinePhase &phase : phases)
            minutes << phase.minutes;
        // The six time points are the same in every row; the scores change the texts and the mode,
        // not the schedule.
        QCOMPARE(minutes, (QList<int>{0, 30, 120, 360, 720, 1440}));
        QCOMPARE(phases.first().text, QStringLiteral("Initial water contact"));
        QCOMPARE(phases.last().text, lastPhase);
    }

    // Hours are used for whole multiples of 60 from 60 up to 1380. Other values stay in minutes,
    // so 90 reads "90 min", and so do -60 and 2880 although both divide by 60. Exactly 1440 is the
    // exception: it reads "24 h+" because it is the open-ended last phase of the timeline.
    void timeLabels_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("label");
        QTest::addRow("0") << 0 << "0 min";
        QTest::addRow("30") << 30 << "30 min";
        QTest::addRow("120") << 120 << "2 h";
        QTest::addRow("1440") << 1440 << "24 h+";
        QTest::addRow("59") << 59 << "59 min";
        QTest::addRow("60") << 60 << "1 h";
        QTest::addRow("90") << 90 << "90 min";
        QTest::addRow("180") << 180 << "3 h";
        QTest::addRow("1380") << 1380 << "23 h";
        QTest::addRow("1500") << 1500 << "1500 min";
        QTest::addRow("2880") << 2880 << "2880 min";
        QTest::addRow("-5") << -5 << "-5 min";
        QTest::addRow("-60") << -60 << "-60 min";
    }
    void timeLabels()
    {
        QFETCH(int, minutes);
        QFETCH(QString, label);
        QCOMPARE(timelineTimeLabel(minutes), label);
    }

    // Each row lists the complete expected output, so an extra line fails as surely as a missing
    // one. The first row is the baseline, and the others change the powder, albumin, fresh eggs or
    // water to show which line is added or replaced.
    void eggLines_data()
    {
        QTest::addColumn<double>("powderG");
        QTest::addColumn<double>("albuminG");
        QTest::addColumn<double>("freshEggs");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<double>("recommendedWater");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<QStringList>("expected");
        // The test's 6.96 eggs and 382.8 ml are rounded for display, to one decimal and to whole
        // millilitres.
        const QString eggs = QStringLiteral("Recommended eggs: 7.0 (~383 ml liquid phase)");
        QTest::addRow("plain recommendation") << 0.0 << 0.0 << 0.0 << false << 0.0 << 0.0 << QStringList{eggs};
        QTest::addRow("powder water below by 20 ml")
            << 20.0 << 0.0 << 0.0 << false << 60.0 << 40.0 << QStringList{eggs, kAdvisory};
        QTest::addRow("powder water above by 10 ml")
            << 20.0 << 0.0 << 0.0 << false << 60.0 << 70.0 << QStringList{eggs, kExcess};
        // A difference of 0.4 ml either way is too small to mention, while 20 ml below and 10 ml
        // above each bring their own line.
        QTest::addRow("powder water above by 0.4 ml") << 20.0 << 0.0 << 0.0 << false << 60.0 << 60.4
                                                      << QStringList{eggs};
        QTest::addRow("powder water below by 0.4 ml") << 20.0 << 0.0 << 0.0 << false << 60.0 << 59.6
                                                      << QStringList{eggs};
        QTest::addRow("no water recommended") << 20.0 << 0.0 << 0.0 << false << 0.0 << 0.0 << QStringList{eggs};
        // The equivalent comes from the powder: 80 g / 12.5 g per egg = 6.4 eggs. Once the powder
        // covers the need, this line replaces the usual recommendation and does not follow it.
        QTest::addRow("covered by powder")
            << 80.0 << 0.0 << 0.0 << true << 0.0 << 0.0
            << QStringList{QStringLiteral("Recommended eggs: 0 (covered by egg powder, eq ~6.4 eggs)")};
        // With albumin as the sole egg source, the note takes the place of the recommendation. The
        // next row adds four fresh eggs, and the recommendation returns without the note.
        QTest::addRow("albumin only") << 0.0 << 30.0 << 0.0 << false << 0.0 << 0.0 << QStringList{kAlbumin};
        QTest::addRow("albumin beside fresh eggs") << 0.0 << 30.0 << 4.0 << false << 0.0 << 0.0
                                                   << QStringList{eggs};
        QTest::addRow("fresh eggs beside powder")
            << 20.0 << 0.0 << 4.0 << false << 0.0 << 0.0
            << QStringList{eggs, QStringLiteral("Fresh eggs and whole egg powder contribute separately.")};
    }
    void eggLines()
    {
        QFETCH(double, powderG);
        QFETCH(double, albuminG);
        QFETCH(double, freshEggs);
        QFETCH(bool, covered);
        QFETCH(double, recommendedWater);
        QFETCH(double, extraWater);
        QFETCH(QStringList, expected);
        EggSystemState eggSystem;
        eggSystem.wholeEggPowderG = powderG;
        eggSystem.albuminG = albuminG;
        eggSystem.freshEggCount = freshEggs;
        // The flag and the count are separate fields, so the test derives one from the other to
        // keep the state consistent.
        eggSystem.hasFreshEggs = freshEggs > 0.0;
        EggRecommendation recommendation;
        recommendation.eggs = 6.96;
        recommendation.liquidMl = 382.8;
        recommendation.coveredByPowder = covered;
        recommendation.powderEggEquivalent = powderG / 12.5;
        recommendation.extraWaterMl = recommendedWater;
        QCOMPARE(eggStructureLines(recommendation, eggSystem, extraWater), expected);

        // The recommendation's own note always comes last.
        recommendation.text = QStringLiteral("note");
        // The same state is asked again with a note set, so each row also proves that the note
        // goes after whatever lines that row produces, including the albumin and covered cases.
        QCOMPARE(eggStructureLines(recommendation, eggSystem, extraWater), expected + QStringList{"note"});
    }

    void eggLinesInAGermanInterface()
    {
        // The interface language sets the default locale: 6.96 eggs read 7,0, never 7.0 inside German text.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EggRecommendation recommendation;
        recommendation.eggs = 6.96;
        // Large enough to need a thousands separator, so the German text must read 1.383 with a
        // point while the egg count reads 7,0 with a comma.
        recommendation.liquidMl = 1382.8;
        const QStringList lines = eggStructureLines(recommendation, EggSystemState(), 0.0);
        recommendation.coveredByPowder = true;
        recommendation.powderEggEquivalent = 6.4;
        const QStringList covered = eggStructureLines(recommendation, EggSystemState(), 0.0);
        // The default locale belongs to the whole process. It is put back before the comparisons
        // because a failing QCOMPARE returns at once, which would leave German number formats in
        // force for the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines, QStringList{QStringLiteral("Recommended eggs: 7,0 (~1.383 ml liquid phase)")});
        QCOMPARE(covered, QStringList{QStringLiteral("Recommended eggs: 0 (covered by egg powder, eq ~6,4 eggs)")});
    }

    // 20 g whole egg powder at 50 ml per egg asks for (50 − 12.5) × 20 / 12.5 = 60 ml water.
    void powderWaterThroughTheRecipe_data()
    {
        // The amounts lie on both sides of the 60 ml: 40 is short by 20 and brings the advisory,
        // 70 is over by 10 and brings the excess line, and 60.4 is close enough to bring neither.
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<bool>("advisory");
        QTest::addColumn<bool>("excess");
        QTest::addRow("40 ml") << 40.0 << true << false;
        QTest::addRow("70 ml") << 70.0 << false << true;
        QTest::addRow("60.4 ml") << 60.4 << false << false;
    }
    void powderWaterThroughTheRecipe()
    {
        QFETCH(double, extraWater);
        QFETCH(bool, advisory);
        QFETCH(bool, excess);
        // Unlike the egg line test, nothing about the eggs is set by hand here: the powder has to
        // be recognised from the recipe line itself. Its 20 g stand for 1.6 eggs, each short of
        // 37.5 ml, which gives the 60 ml.
        const Recipe recipe = recipeOf({recipeLine("Semolina", 980), recipeLine("Whole egg powder", 20)}, 0.0,
                                       extraWater);
        InsightConfig config;
        config.eggLiquidMl = 50.0;
        RecipeCompositionInsight insight;
        insight.bindingScore = 0.5;
        insight.hardnessScore = 0.5;
        buildBehaviourTimeline(insight, recipe, {}, config, QStringLiteral("moderate"));
        QCOMPARE(insight.structureDetails.contains(kAdvisory), advisory);
        QCOMPARE(insight.structureDetails.contains(kExcess), excess);
        // The boiled bait's firmness, and no second word on the dough beside the rolling dough's verdict.
        QVERIFY2(insight.structureDetails.first().startsWith(QStringLiteral("Boilie firmness after boiling: ")),
                 qPrintable(insight.structureDetails.first()));
        // The as_const keeps the range loop from detaching the shared Qt list, which a loop over a
        // non-const list could do.
        for (const QString &line : std::as_const(insight.structureDetails))
            QVERIFY2(!line.startsWith(QStringLiteral("Dough firmness")), qPrintable(line));
    }

    // Follows the albumin case from a recipe line with a default config. The note must appear and
    // no recommendation line may stand beside it, since the two would contradict each other.
    void albuminOnlyRecipe()
    {
        const Recipe recipe = recipeOf({recipeLine("Semolina", 970), recipeLine("Egg albumin", 30)});
        RecipeCompositionInsight insight;
        buildBehaviourTimeline(insight, recipe, {}, InsightConfig{}, QString());
        QVERIFY2(insight.structureDetails.contains(kAlbumin), qPrintable(insight.structureDetails.join('\n')));
        for (const QString &line : std::as_const(insight.structureDetails))
            QVERIFY2(!line.startsWith(QStringLiteral("Recommended eggs")), qPrintable(line));
    }

    // Earlier lines of both lists stay; the timeline follows them in order.
    void leakagePhasesFollowTheLeakageBand_data()
    {
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("binding");
        QTest::addColumn<QString>("leakagePhase");
        QTest::addColumn<QString>("releasePhase");
        // The Leakage row's bands (Low below 0.30, Medium below 0.50, High from 0.50), whatever the matrix:
        // a soft matrix of medium leakage no longer reads "Rapid leakage begins".
        QTest::addRow("low leakage, soft matrix") << 0.2 << 0.0 << "Slow initial leakage" << "Controlled attraction release";
        QTest::addRow("medium leakage, soft matrix") << 0.4 << 0.0 << "Initial leakage phase" << "Active attraction release";
        QTest::addRow("high leakage, firm matrix") << 0.6 << 1.0 << "Rapid leakage begins" << "Strong attraction release";
        QTest::addRow("medium leakage, firm matrix") << 0.4 << 1.0 << "Initial leakage phase" << "Active attraction release";
    }
    void leakagePhasesFollowTheLeakageBand()
    {
        QFETCH(double, leakage);
        QFETCH(double, binding);
        QFETCH(QString, leakagePhase);
        QFETCH(QString, releasePhase);
        RecipeCompositionInsight insight;
        insight.leakageScore = leakage;
        insight.bindingScore = binding;
        // One column sets both scores, so 0.0 makes a soft matrix and 1.0 a firm one. The two rows
        // with leakage 0.4 differ in nothing else and expect the same texts, which shows that the
        // matrix has no say in them.
        insight.hardnessScore = binding;
        TimelineMode mode = TimelineMode::BalancedRelease;
        const QList<TimelinePhase> phases = waterContactTimeline(insight, mode);
        // Index 1 is the 30 minute phase and index 2 the 120 minute phase; these are the two whose
        // text follows leakage.
        QCOMPARE(phases.at(1).text, leakagePhase);
        QCOMPARE(phases.at(2).text, releasePhase);
    }

    // Both lists already hold a line before the call, as they do when earlier steps of an analysis
    // have written to them. The timeline must add to them and neither clear nor reorder what is
    // there.
    void timelineLinesAppend()
    {
        RecipeCompositionInsight insight;
        insight.behaviourInsights << QStringLiteral("Release profile: earlier");
        insight.structureDetails << QStringLiteral("earlier");
        insight.bindingScore = 1.0;
        insight.hardnessScore = 1.0;
        // Medium leakage: the release phase reads active.
        insight.leakageScore = 0.4;
        buildBehaviourTimeline(insight, recipeOf({recipeLine("Semolina", 1000)}, 6.0), {}, InsightConfig{},
                               QString());
        const QStringList &lines = insight.behaviourInsights;
        // One earlier line, six phases and one closing remark make 8. The earlier line shifts the
        // phases by one, so index 3 holds the 120 minute phase and index 6 the last one.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QStringLiteral("Release profile: earlier"));
        QCOMPARE(lines.at(1), QStringLiteral("0 min → Initial water contact"));
        QCOMPARE(lines.at(3), QStringLiteral("2 h → Active attraction release"));
        QCOMPARE(lines.at(6), QStringLiteral("24 h+ → Bait may remain mostly intact depending on structure and "
                                             "water conditions"));
        QCOMPARE(lines.at(7), QStringLiteral("Timeline estimates attraction release and softening, not guaranteed "
                                             "physical disintegration."));
        QCOMPARE(insight.structureDetails.first(), QStringLiteral("earlier"));
    }

    // Labels are found by exact, case-sensitive match, and an unknown word comes back unchanged
    // rather than empty, so a state without a label still shows up in the text. The thermal labels
    // are bare words such as "Low" because the line they go into already says "Heat set".
    void stateLabels_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        QTest::addRow("low cohesion") << "low_cohesion" << "Low cohesion";
        QTest::addRow("very high cohesion") << "very_high_cohesion" << "Very high cohesion";
        QTest::addRow("low thermal set") << "low_thermal_set" << "Low";
        QTest::addRow("moderate thermal set") << "moderate_thermal_set" << "Moderate";
        QTest::addRow("too closed") << "too_closed" << "Strong but too closed";
        QTest::addRow("balanced") << "balanced" << "Balanced";
        QTest::addRow("weak") << "weak" << "Weak";
        QTest::addRow("unknown word") << "crumbly_mass" << "crumbly_mass";
        QTest::addRow("case matters") << "Good_Cohesion" << "Good_Cohesion";
    }
    void stateLabels()
    {
        QFETCH(QString, state);
        QFETCH(QString, label);
        QCOMPARE(structureStateLabel(state), label);
    }

    void bindingMatrixLine()
    {
        RecipeCompositionInsight insight = assessed();
        describeBindingMatrix(insight);
        // The whole list is compared, so this also shows that a confident assessment without
        // contributions yields a single line.
        QCOMPARE(insight.structureDetails,
                 QStringList{"Binding & matrix: Dough Good cohesion · Heat set Strong · Finished matrix Strong and "
                             "suitably open"});
        QVERIFY(insight.performanceWarnings.isEmpty());

        RecipeCompositionInsight notRun = assessed();
        // The states are still filled in, yet nothing may be written: the flag decides, not the
        // values.
        notRun.doughStructure.evaluated = false;
        describeBindingMatrix(notRun);
        QVERIFY(notRun.structureDetails.isEmpty());
    }

    void contributors()
    {
        DoughStructureAssessment dough;
        const DoughMechanism cohesion = DoughMechanism::Cohesion;
        // The rows cover the naming rules. " Semolina " is the same name as the first row once
        // trimmed, so it is not listed twice. The gluten row has no name and falls back to its id
        // with the underscore turned into a space. Rice flour at 0.0 takes no place ahead of Soya
        // flour at 0.1, and Maize flour at 0.05 is the fourth name, cut off by the limit of 3.
        dough.contributions = {
            contribution("semolina", "Semolina", cohesion, 0.4),
            contribution("semolina_fine", " Semolina ", cohesion, 0.3),
            contribution("egg_source:fresh", "Fresh eggs", DoughMechanism::ThermalSet, 0.3),
            contribution("wheat_gluten", "", cohesion, 0.2),
            contribution("rice", "Rice flour", cohesion, 0.0),
            contribution("soy", "Soya flour", cohesion, 0.1),
            contribution("maize", "Maize flour", cohesion, 0.05),
        };
        QCOMPARE(topMechanismContributors(dough, cohesion, 3),
                 (QStringList{"Semolina", "wheat gluten", "Soya flour"}));
        QCOMPARE(topMechanismContributors(dough, cohesion, 1), QStringList{"Semolina"});
        QCOMPARE(topMechanismContributors(dough, DoughMechanism::ThermalSet, 3), QStringList{"Fresh eggs"});
        // A mechanism without any contribution gives an empty list, and the description below
        // accordingly has no line for it.
        QVERIFY(topMechanismContributors(dough, DoughMechanism::Elasticity, 3).isEmpty());

        RecipeCompositionInsight insight = assessed();
        insight.doughStructure.contributions = dough.contributions;
        describeBindingMatrix(insight);
        // The first line is the state summary, so the comparison starts after it. Maize flour is
        // missing here too, which shows that the description also stops at three names.
        QCOMPARE(insight.structureDetails.mid(1),
                 (QStringList{"Primary dough cohesion: Semolina, wheat gluten, Soya flour",
                              "Primary heat-set support: Fresh eggs"}));
    }

    // The confidence limit is exclusive: 0.55 brings no remark, 0.54 does. Each warning depends on
    // its own state, and when both apply the cohesion warning comes first. The enum states travel
    // through the table as int and are cast back in the test.
    void confidenceAndWarnings_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<int>("cohesion");
        QTest::addColumn<int>("structure");
        QTest::addColumn<bool>("confidenceLine");
        QTest::addColumn<QStringList>("warnings");
        const QString crumbly =
            QStringLiteral("Low dough cohesion: the rolled baits may not hold together before cooking.");
        const QString closed = QStringLiteral("The finished matrix may be overly closed, which can restrict release.");
        const int good = int(DoughCohesionState::Good);
        const int low = int(DoughCohesionState::Low);
        const int open = int(DoughMatrixState::StrongOpen);
        const int tooClosed = int(DoughMatrixState::TooClosed);
        QTest::addRow("confidence 0.55") << 0.55 << good << open << false << QStringList{};
        QTest::addRow("confidence 0.54") << 0.54 << good << open << true << QStringList{};
        QTest::addRow("too closed") << 0.9 << good << tooClosed << false << QStringList{closed};
        QTest::addRow("low cohesion") << 0.9 << low << int(DoughMatrixState::Weak) << false << QStringList{crumbly};
        QTest::addRow("both") << 0.9 << low << tooClosed << false << QStringList{crumbly, closed};
    }
    void confidenceAndWarnings()
    {
        QFETCH(double, confidence);
        QFETCH(int, cohesion);
        QFETCH(int, structure);
        QFETCH(bool, confidenceLine);
        QFETCH(QStringList, warnings);
        RecipeCompositionInsight insight =
            assessed(DoughCohesionState(cohesion), DoughThermalSetState::Strong, DoughMatrixState(structure));
        insight.doughStructure.confidence = confidence;
        describeBindingMatrix(insight);
        QCOMPARE(insight.structureDetails.contains(QStringLiteral(
                     "Structural interpretation confidence is limited by incomplete functional data.")),
                 confidenceLine);
        // The summary line is there in every row, and the confidence remark is the one possible
        // addition. Warnings go to their own list and must not change this count.
        QCOMPARE(insight.structureDetails.size(), confidenceLine ? 2 : 1);
        QCOMPARE(insight.performanceWarnings, warnings);
    }

    // The core writes both for boilies only, the timeline before the binding description.
    void analysisWritesThemForBoiliesOnly_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<bool>("written");
        QTest::addRow("boilie") << "boilie" << true;
        QTest::addRow("pop-up") << "popup" << false;
        QTest::addRow("wafter") << "wafter" << false;
    }
    void analysisWritesThemForBoiliesOnly()
    {
        QFETCH(QString, baitType);
        QFETCH(bool, written);
        Recipe recipe = recipeOf({recipeLine("Semolina", 500, "dry", "semolina"),
                                  recipeLine("Fishmeal", 400, "dry", "fishmeal"),
                                  recipeLine("Wheat gluten", 100, "dry", "wheat_gluten")},
                                 6.0);
        recipe.baitType = baitTypeFromText(baitType);
        const RecipeCompositionInsight insight = analyzeComposition(recipe, {}, InsightConfig{}, false);
        // Searches for the exact first phase line, so -1 means that the timeline was not written
        // at all.
        const qsizetype timeline = insight.behaviourInsights.indexOf(QStringLiteral("0 min → Initial water contact"));
        QCOMPARE(timeline >= 0, written);
        // Both positions start at -1 for "not found" and keep the first match. For pop-ups and
        // wafters they must stay there, which is why the order is compared for boilies alone.
        qsizetype texture = -1;
        qsizetype matrix = -1;
        for (qsizetype i = 0; i < insight.structureDetails.size(); ++i) {
            if (texture < 0
                && insight.structureDetails.at(i).startsWith(QStringLiteral("Boilie firmness after boiling: ")))
                texture = i;
            if (matrix < 0 && insight.structureDetails.at(i).startsWith(QStringLiteral("Binding & matrix: ")))
                matrix = i;
        }
        QCOMPARE(texture >= 0, written);
        QCOMPARE(matrix >= 0, written);
        if (written)
            QVERIFY2(texture < matrix, qPrintable(insight.structureDetails.join('\n')));
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The moc output is
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestBehaviourTimeline)
#include "TestBehaviourTimeline.moc"
