/*
 * Checks how a recipe analysis is turned into an optimization baseline, first through its helper
 * functions and then through BaseOptimizer::buildBaseline as a whole. Scores become weakness
 * labels, labels become goal keys and a binder-or-cereal flag, and style text becomes preference
 * flags; these stages are driven with hand-made values placed on and around the thresholds. The
 * buildBaseline slots use the shared showcase fixture, which must be loaded and its snapshot
 * published before they run. They check the score shown for each bait type, the summary text, the
 * empty recipe and the optional diagnostic log line. Labels are matched as exact strings between
 * stages, so a renamed label has to change in all of them.
 */
#include "analysis/ShowcaseFixture.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

namespace {

// Fields not set here keep the defaults of RecipeCompositionInsight. The callers pass the first
// four scores as fractions, such as 0.5, but density on a much larger scale, such as 65, so
// swapping arguments would compile and quietly test something else.
RecipeCompositionInsight metrics(double binding, double solubility, double digestibility, double leakage,
                                 double density)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.solubilityScore = solubility;
    insight.digestibilityScore = digestibility;
    insight.leakageScore = leakage;
    insight.densityScore = density;
    return insight;
}

// The comparison is exact and case-sensitive, and whatever is neither "popup" nor "wafter" counts
// as a boilie. That keeps exactly one of the three flags true.
OptimizationBaseline baselineOf(const QString &baitType)
{
    OptimizationBaseline baseline;
    baseline.baitType = baitTypeFromText(baitType);
    baseline.isPopup = baitType == QLatin1String("popup");
    baseline.isWafter = baitType == QLatin1String("wafter");
    baseline.isBoilie = !baseline.isPopup && !baseline.isWafter;
    return baseline;
}

// The four dry lines add up to 1000 g (300 + 400 + 200 + 100); keep that total when changing one
// amount.
Recipe fishmealBoilie()
{
    return TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 300.0},
                                    {"rice_flour", "Rice Flour", "dry", 400.0},
                                    {"soya_flour", "Soya Flour", "dry", 200.0},
                                    {"whey_protein_concentrate", "Whey", "dry", 100.0}},
                                   8.0);
}

} // namespace

class TestOptimizationBaseline : public QObject
{
    Q_OBJECT
private:
    ShowcaseFixture m_showcase;

private slots:
    // Qt Test runs this before the other slots and skips them all if a check here fails. Loading
    // has to come first because it fills the snapshot that is then published.
    void initTestCase()
    {
        QVERIFY2(m_showcase.load(), qPrintable(m_showcase.error));
        QVERIFY(SharedAnalysisDataSnapshot::publish(m_showcase.snapshot));
    }

    void weaknessLabels_data()
    {
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("digestibility");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("density");
        QTest::addColumn<QStringList>("expected");
        // This row and the next differ only in density, 60 against 70, which isolates density as
        // the cause of the extra "High cereal" label.
        QTest::addRow("weak binding, low digestibility, no cereal at density 60")
            << 0.3 << 0.5 << 0.45 << 0.5 << 60.0 << QStringList{"Binding support is weak", "Low digestibility"};
        QTest::addRow("high cereal above density 65")
            << 0.3 << 0.5 << 0.45 << 0.5 << 70.0
            << QStringList{"Binding support is weak", "Low digestibility", "High cereal"};
        // With density equal to its limit, no label appears: the limit itself is excluded.
        // Digestibility 0.51 also shows that this value no longer counts as low, unlike 0.45
        // above.
        QTest::addRow("density exactly 65 is not above")
            << 0.5 << 0.5 << 0.51 << 0.5 << 65.0 << QStringList{};
        // Density 90 is far beyond 65, so it is digestibility alone that holds the label back
        // here.
        QTest::addRow("digestibility 0.52 stops high cereal") << 0.5 << 0.5 << 0.52 << 0.5 << 90.0 << QStringList{};
        QTest::addRow("binding exactly 0.4 is not weak") << 0.4 << 0.5 << 0.6 << 0.5 << 10.0 << QStringList{};
        QTest::addRow("binding 0.71 is high binder") << 0.71 << 0.5 << 0.6 << 0.5 << 10.0 << QStringList{"High binder"};
        // A solubility of 0.39 yields the attraction label and a leakage of 0.39 the leakage
        // label, in that order.
        QTest::addRow("attraction and leakage")
            << 0.5 << 0.39 << 0.6 << 0.39 << 10.0 << QStringList{"Low attraction", "Poor leakage"};
    }
    void weaknessLabels()
    {
        QFETCH(double, binding);
        QFETCH(double, solubility);
        QFETCH(double, digestibility);
        QFETCH(double, leakage);
        QFETCH(double, density);
        // The leading :: is required: inside the class the slot of the same name hides the free
        // function under test.
        QTEST(::weaknessLabels(metrics(binding, solubility, digestibility, leakage, density),
                               baselineOf(QStringLiteral("boilie"))),
              "expected");
    }

    void hookbaitIssues_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("buoyancy");
        QTest::addColumn<double>("stabilityOrDensity");
        QTest::addColumn<QStringList>("expected");
        // A stability of -1 must not be reported as unstable, so buoyancy 55 is judged on lift
        // alone.
        QTest::addRow("popup without stability, weak lift") << "popup" << 55.0 << -1.0 << QStringList{"Weak popup lift"};
        // Buoyancy 50 with stability 60 gives the unstable label without a weak lift label beside
        // it; buoyancy 40 with stability 90 further down gives weak lift instead.
        QTest::addRow("popup unstable only") << "popup" << 50.0 << 60.0 << QStringList{"Unstable popup buoyancy"};
        QTest::addRow("popup excessive only") << "popup" << 85.0 << 80.0 << QStringList{"Excessive popup buoyancy"};
        QTest::addRow("popup sound") << "popup" << 70.0 << 70.0 << QStringList{};
        QTest::addRow("popup stable but weak") << "popup" << 40.0 << 90.0 << QStringList{"Weak popup lift"};
        // Wafters are judged by how far buoyancy and density lie apart. As balances of 100 minus
        // the gap, these four rows come to 70, 40, 94 and 50: the first and third pass, while the
        // others are labelled by whichever side is larger, 90 over 30 as too buoyant and 20 under
        // 70 as too heavy.
        QTest::addRow("wafter 70 against 40") << "wafter" << 70.0 << 40.0 << QStringList{};
        QTest::addRow("wafter 90 against 30") << "wafter" << 90.0 << 30.0 << QStringList{"Wafter too buoyant"};
        QTest::addRow("wafter 44 against 50") << "wafter" << 44.0 << 50.0 << QStringList{};
        QTest::addRow("wafter 20 against 70") << "wafter" << 20.0 << 70.0 << QStringList{"Wafter too heavy"};
        // Values this far apart would label a wafter, so the empty list shows that the buoyancy
        // checks depend on the bait type.
        QTest::addRow("boilie gets neither") << "boilie" << 10.0 << 90.0 << QStringList{};
    }
    void hookbaitIssues()
    {
        QFETCH(QString, baitType);
        QFETCH(double, buoyancy);
        QFETCH(double, stabilityOrDensity);
        // Sound base metrics so only the buoyancy labels show.
        RecipeCompositionInsight insight = metrics(0.5, 0.5, 0.6, 0.5, 0.0);
        // The base digestibility of 0.6 matters: it keeps "High cereal" away even when a row sets
        // density to 90.
        insight.buoyancyScore = buoyancy;
        // One data column feeds two fields: popups read it as their buoyancy class score, the
        // other bait types as density.
        if (baitType == QLatin1String("popup"))
            insight.popupBuoyancyClassScore = stabilityOrDensity;
        else
            insight.densityScore = stabilityOrDensity;
        QTEST(::weaknessLabels(insight, baselineOf(baitType)), "expected");
    }

    void wafterBalance_data()
    {
        QTest::addColumn<double>("buoyancy");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("balance");
        // The balance is 100 minus the distance: 100 - |70 - 40| = 70 and 100 - |90 - 30| = 40.
        // For 150 and -20 the result would be -70, which is held at 0.
        QTest::addRow("70 and 40") << 70.0 << 40.0 << 70.0;
        QTest::addRow("90 and 30") << 90.0 << 30.0 << 40.0;
        QTest::addRow("apart by more than 100 clamps to 0") << 150.0 << -20.0 << 0.0;
    }
    void wafterBalance()
    {
        QFETCH(double, buoyancy);
        QFETCH(double, density);
        QFETCH(double, balance);
        RecipeCompositionInsight insight;
        insight.buoyancyScore = buoyancy;
        insight.densityScore = density;
        // The call appends labels to this list and returns the balance; only the returned number
        // matters here, as hookbaitIssues covers the labels.
        QStringList labels;
        QVN_COMPARE_NEAR(wafterBuoyancyIssues(labels, insight), balance, 1e-9);
    }

    void goals_data()
    {
        QTest::addColumn<QStringList>("weaknesses");
        QTest::addColumn<QStringList>("goals");
        QTest::addColumn<bool>("highBinderOrCereal");
        // "High cereal" has no goal key of its own. It shows up only through the separate flag, so
        // an empty goal list does not mean that there was no weakness.
        QTest::addRow("only high cereal") << QStringList{"High cereal"} << QStringList{} << true;
        QTest::addRow("high binder") << QStringList{"High binder", "Low attraction"} << QStringList{"attraction"}
                                     << true;
        // The one label that maps to two keys; the seven labels in the next row map to one key
        // each.
        QTest::addRow("weak lift gives two keys") << QStringList{"Weak popup lift"}
                                                  << QStringList{"buoyancy", "weak_lift"} << false;
        QTest::addRow("every other label")
            << QStringList{"Poor leakage", "Low digestibility", "Binding support is weak", "Excessive popup buoyancy",
                           "Unstable popup buoyancy", "Wafter too buoyant", "Wafter too heavy"}
            << QStringList{"digestibility", "excessive_buoyancy", "leakage", "structure", "unstable_buoyancy",
                           "wafter_too_buoyant", "wafter_too_heavy"}
            << false;
        // Lower-case variants match neither a goal nor the flag, so labels must be passed on
        // exactly as they were produced.
        QTest::addRow("case-sensitive") << QStringList{"low attraction", "high cereal"} << QStringList{} << false;
    }
    void goals()
    {
        QFETCH(QStringList, weaknesses);
        QFETCH(QStringList, goals);
        OptimizationBaseline baseline;
        baseline.weaknesses = weaknesses;
        // Sorting removes any dependence on the order in which the container yields its values.
        // The expected lists must therefore be written in alphabetical order.
        QStringList actual = weaknessToGoal(baseline).values();
        actual.sort();
        QCOMPARE(actual, goals);
        QTEST(hasHighBinderOrCerealWeakness(baseline), "highBinderOrCereal");
    }

    void styleFlags_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QList<bool>>("flags"); // preferFish, preferBirdfood, preferMilk, fishStyle, milkStyle, balanced
        QTest::addRow("marine_fishmeal") << "marine_fishmeal" << QList<bool>{true, false, false, true, false, false};
        QTest::addRow("modern_marine") << "modern_marine" << QList<bool>{true, false, false, true, false, false};
        QTest::addRow("milk_protein") << "milk_protein" << QList<bool>{false, false, true, false, true, false};
        // Birdfood sets a preference but none of the style flags, unlike the fish and milk styles,
        // which set both.
        QTest::addRow("birdfood_mix") << "birdfood_mix" << QList<bool>{false, true, false, false, false, false};
        QTest::addRow("balanced_commercial")
            << "balanced_commercial" << QList<bool>{false, false, false, false, false, true};
        // When both words occur, fish wins and both milk flags stay false. The row also shows that
        // capitals and a space instead of an underscore still match.
        QTest::addRow("marine and milk") << "Marine Milk" << QList<bool>{true, false, false, true, false, false};
    }
    void styleFlags()
    {
        QFETCH(QString, style);
        QFETCH(QList<bool>, flags);
        const ProfileStyleFlags f = profileStyleKey(style);
        // The list is positional, so the order here must stay the same as in the column comment
        // and in every row.
        QCOMPARE((QList<bool>{f.preferFish, f.preferBirdfood, f.preferMilk, f.fishStyle, f.milkStyle, f.balanced}),
                 flags);
    }

    void baselineIsProfileIndependent()
    {
        // The same recipe is built with profile 0 and profile 7, and everything compared must
        // agree. The baseline is the reference against which results are measured, so a profile
        // that influenced it would shift its own yardstick.
        const Recipe recipe = fishmealBoilie();
        const OptimizationBaseline a = BaseOptimizer::buildBaseline(recipe, {}, 0, m_showcase.catalog);
        const OptimizationBaseline b = BaseOptimizer::buildBaseline(recipe, {}, 7, m_showcase.catalog);
        QVERIFY(a.valid);
        QVERIFY(a.isBoilie && !a.isPopup && !a.isWafter);
        QCOMPARE(a.baitType, BaitType::Boilie);
        QVERIFY(!a.styleId.isEmpty());
        // A boilie displays its recipe quality; popupBaseline below shows that a popup displays
        // its performance score instead.
        QVN_COMPARE_NEAR(a.displayScore, a.recipeQuality, 1e-12);
        QCOMPARE(b.displayScore, a.displayScore);
        QCOMPARE(b.summary, a.summary);
        QCOMPARE(b.weaknesses, a.weaknesses);
        QCOMPARE(b.styleId, a.styleId);
        QCOMPARE(b.carpAttractionPercent, a.carpAttractionPercent);
        // Passing both values to one arg() call substitutes them in a single pass, so a percent
        // marker inside the style name could not be replaced by the score.
        const QString expected = QStringLiteral("Style: %1 | Bait type: Boilie | Baseline recipe quality: %2")
                                     .arg(a.styleName, QString::number(a.displayScore, 'f', 1));
        QCOMPARE(a.summary, expected);
    }

    void popupBaseline()
    {
        Recipe recipe = fishmealBoilie();
        recipe.baitType = BaitType::Popup;
        recipe.name = QStringLiteral("Yellow POP-UP test");
        const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(recipe, {}, 2, m_showcase.catalog);
        QVERIFY(baseline.isPopup);
        QCOMPARE(baseline.baitType, BaitType::Popup);
        QCOMPARE(baseline.displayScore, baseline.performanceScore);
        QVERIFY2(baseline.summary.contains(QLatin1String("| Bait type: Popup | Baseline performance: ")),
                 qPrintable(baseline.summary));
        const bool hasPopupLabel = baseline.weaknesses.contains(QLatin1String("Weak popup lift"))
            || baseline.weaknesses.contains(QLatin1String("Unstable popup buoyancy"))
            || baseline.weaknesses.contains(QLatin1String("Excessive popup buoyancy"));
        // The expectation is derived by analysing the same recipe again and asking
        // popupBuoyancyIssues directly. The test thus checks that the labels reach the baseline
        // without fixing which label this recipe earns, and it survives changes in the scoring
        // data.
        const RecipeCompositionInsight insight = analyzeTrialRecipe(recipe, BaitType::Popup, {},
                                                                    m_showcase.config(), false, QStringLiteral("t"));
        QStringList expected;
        popupBuoyancyIssues(expected, insight);
        QCOMPARE(hasPopupLabel, !expected.isEmpty());
    }

    // An invalid baseline is still filled in: it carries a style id and a complete summary with
    // score 0.0, so valid is the field to test, not emptiness.
    void emptyRecipeIsNotValid()
    {
        Recipe recipe;
        const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(recipe, {}, 0, m_showcase.catalog);
        QVERIFY(!baseline.valid);
        QVERIFY(!baseline.styleId.isEmpty());
        QVERIFY2(baseline.summary.endsWith(QLatin1String("Baseline recipe quality: 0.0")), qPrintable(baseline.summary));
    }

    void buoyancyDirectionLine()
    {
        // One capture spans both builds, so the check for no lines has to stand between them;
        // after the second build it would fail.
        LogCapture capture("qvn.optimizer");
        {
            // The inner blocks limit each switch to one build, so that the first is gone before
            // the second is set.
            ScopedSwitch off("QVN_DEBUG_BUOYANCY_DIRECTION");
            BaseOptimizer::buildBaseline(fishmealBoilie(), {}, 0, m_showcase.catalog);
        }
        QVERIFY(capture.linesContaining(QStringLiteral("[BUOYANCY_DIRECTION]")).isEmpty());
        {
            ScopedSwitch on("QVN_DEBUG_BUOYANCY_DIRECTION", QByteArray());
            BaseOptimizer::buildBaseline(fishmealBoilie(), {}, 0, m_showcase.catalog);
        }
        const QStringList lines = capture.linesContaining(QStringLiteral("[BUOYANCY_DIRECTION] bait=boilie air="));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(" problems=")), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestOptimizationBaseline)
#include "TestOptimizationBaseline.moc"
