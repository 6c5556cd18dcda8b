/*
 * Checks how the finished, dried bait is described: moisture, yield and protein, the shelf state,
 * the problem keys with their texts, the water sources and the profile tags. Rules are tested both
 * directly, with a hand-built moisture result or a preset insight, and through
 * finishedBaitProblems(), applyFinishedBaitModel() and analyzeComposition(), which start from a
 * recipe. The value −1 means "unknown" throughout and must not be taken for a low reading. Many
 * cases first fill the insight with stale or opposite values, so that a function which forgets to
 * write a field is noticed.
 */
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "analysis/insights/FinishedBaitStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "catalog/IngredientNameLocalizer.h"

#include "support/Builders.h"
#include "support/ForceEnglishNames.h"
#include "support/NearCompare.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

using namespace RecipeInsightsService;

namespace {

// The three dry lines add up to 1000 g, so amounts given per kg apply to this recipe one to one.
// Eggs and extra water are parameters because they are the water sources that do not appear as
// recipe lines.
Recipe boilie(double eggs = 4.0, double extraWater = 0.0)
{
    return recipeOf({recipeLine("Semolina", 500, "dry", "semolina"), recipeLine("Fishmeal", 400, "dry", "fishmeal"),
                     recipeLine("Soya flour", 100, "dry", "soya_flour")},
                    eggs, extraWater);
}

/** A moisture result of a valid air-dried dough: 1000 g dry matter, `wet` g dough, `final` g bait, `water` g of it water. */
MoistureResult driedTo(double wet, double final, double water)
{
    // The mass before drying equals the wet dough mass, so the drying loss is simply wet minus
    // final. The dry matter is not part of this result: callers set it in MoistureInputs, and the
    // loss per kg is worked out from there.
    MoistureResult result;
    result.valid = true;
    result.wetDoughMass = wet;
    result.massBeforeDrying = wet;
    result.finalMass = final;
    result.finalWaterMass = water;
    return result;
}

} // namespace

class TestFinishedBaitStage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // initTestCase() runs once before the other tests, so the settings already point at the
        // temporary folder when they start. The folder is a member because QTemporaryDir deletes
        // it when destroyed, and it has to outlast the last test.
        QVERIFY(m_home.isValid());
        TestSupport::useSettingsHome(m_home.path());
    }

    // The shelf-life card lists these lines by name: in the analysis's language.
    void linesNamedInTheAnalysisLanguage_data()
    {
        // The helper has to supply the four columns fetched below: the language, the force-English
        // flag, the name written in the recipe and the name expected on screen. The last argument
        // is a name the user chose.
        TestSupport::addLineNameRows(QStringLiteral("Propylene Glycol"), QStringLiteral("Propylenglykol"),
                                     QStringLiteral("Glikol propylenowy"), QStringLiteral("My PG carrier"));
    }
    void linesNamedInTheAnalysisLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, forceEnglish);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Recipe recipe = boilie();
        recipe.items << recipeLine(name, 40, "liquid", "propylene_glycol");
        InsightConfig config;
        config.language = DisplayLanguage{language, forceEnglish};
        RecipeCompositionInsight insight;
        finishedBaitProblems(insight, recipe, {}, config);
        // Guards first(), which must not be called on an empty list. The glycol tag is expected in
        // front because tags from recipe lines come before the general drying tag.
        QVERIFY2(!insight.finishedProfileTags.isEmpty(), "no profile tags");
        QCOMPARE(insight.finishedProfileTags.first(), shown);
    }

    // An analysis given no language names its lines in the system's (English in the
    // C locale the tests run in).
    void linesWithoutALanguageAreInTheSystemLanguage()
    {
        Recipe recipe = boilie();
        recipe.items << recipeLine("Propylene Glycol", 40, "liquid", "propylene_glycol");
        RecipeCompositionInsight insight;
        finishedBaitProblems(insight, recipe, {}, InsightConfig{});
        QVERIFY2(!insight.finishedProfileTags.isEmpty(), "no profile tags");
        QCOMPARE(insight.finishedProfileTags.first(), QStringLiteral("Propylene Glycol"));
    }

    // Without a valid moisture result the shelf values become unknown and the
    // rest keeps what it held.
    void invalidMoistureResult()
    {
        // An empty recipe has no valid moisture result. A fresh insight already shows the unknown
        // state, so this half cannot tell a written −1 from an untouched one; the second half
        // fills the fields first for that reason.
        RecipeCompositionInsight fresh;
        applyFinishedBaitModel(fresh, Recipe{}, {}, InsightConfig{});
        QCOMPARE(fresh.finishedMoisturePct, -1.0);
        QCOMPARE(fresh.shelfMoisturePct, -1.0);
        QCOMPARE(fresh.hasPreservationSupport, false);
        QCOMPARE(fresh.finishedYieldFactor, -1.0);

        RecipeCompositionInsight held;
        held.finishedMoisturePct = 18.0;
        held.finishedProteinPct = 30.0;
        held.shelfMoisturePct = 18.0;
        held.hasPreservationSupport = true;
        applyFinishedBaitModel(held, Recipe{}, {}, InsightConfig{});
        QCOMPARE(held.finishedMoisturePct, 18.0);
        QCOMPARE(held.finishedProteinPct, 30.0);
        // Shelf moisture and preservation support are reset although they held good values, while
        // the finished moisture and protein keep theirs. After a failed calculation the two
        // moisture fields can therefore differ.
        QCOMPARE(held.shelfMoisturePct, -1.0);
        QCOMPARE(held.hasPreservationSupport, false);
    }

    void finishedValuesOfABoilie()
    {
        RecipeCompositionInsight insight;
        const Recipe recipe = boilie();
        applyFinishedBaitModel(insight, recipe, {}, InsightConfig{});
        AppSettings settings;
        // The expected values come from running the moisture model directly on the same recipe, so
        // this test checks that the results are carried over, not the drying arithmetic itself.
        const MoistureResult expected
            = MoistureModel::computeResult(MoistureModel::computeInputs(recipe, settings, {}, nullptr), 1);
        // Without this check an invalid result could make the comparisons below pass on values
        // that mean nothing.
        QVERIFY(expected.valid);
        QVN_COMPARE_NEAR(insight.finishedMoisturePct, expected.residualMoisturePct, 1e-12);
        QVN_COMPARE_NEAR(insight.finishedYieldFactor, expected.yieldFactorEquivalent, 1e-12);
        QCOMPARE(insight.shelfMoisturePct, insight.finishedMoisturePct);
        QVERIFY(!insight.hasPreservationSupport);
    }

    void shelfPart_data()
    {
        QTest::addColumn<double>("finishedMoisture");
        QTest::addColumn<double>("glycolMl");
        QTest::addColumn<double>("shelfMoisture");
        QTest::addColumn<bool>("support");
        // The 80 ml would be more than enough for support, but with unknown moisture the shelf
        // state stays unknown and support is false. In the last row 0.0 is a real reading and must
        // not be treated as unknown.
        QTest::addRow("unknown moisture") << -1.0 << 80.0 << -1.0 << false;
        // The limit of 60 ml is inclusive: 60 gives support and 59 does not. The line carries no
        // id, so it has to be recognised by its name.
        QTest::addRow("60 ml propylene glycol") << 19.0 << 60.0 << 19.0 << true;
        QTest::addRow("59 ml propylene glycol") << 19.0 << 59.0 << 19.0 << false;
        QTest::addRow("dry bait") << 0.0 << 0.0 << 0.0 << false;
    }
    void shelfPart()
    {
        QFETCH(double, finishedMoisture);
        QFETCH(double, glycolMl);
        QFETCH(double, shelfMoisture);
        QFETCH(bool, support);
        Recipe recipe = boilie();
        recipe.items << recipeLine("Propylene glycol", glycolMl, "liquid");
        RecipeCompositionInsight insight;
        insight.finishedMoisturePct = finishedMoisture;
        // Starts with the opposite of the expected flag, so the test fails if applyShelfState()
        // leaves the field unwritten in either direction.
        insight.hasPreservationSupport = !support;
        QCOMPARE(applyShelfState(insight, recipe, {}, InsightConfig{}), shelfMoisture);
        QCOMPARE(insight.shelfMoisturePct, shelfMoisture);
        QCOMPARE(insight.hasPreservationSupport, support);
    }

    // Problems that read only the insight; a recipe without lines adds none of the model's.
    void insightProblems_data()
    {
        QTest::addColumn<double>("moisture");
        QTest::addColumn<double>("yield");
        QTest::addColumn<double>("protein");
        QTest::addColumn<QStringList>("keys");
        // Both moisture limits are exclusive: 28 and 12 are still fine, while 28.01 and 11.99 are
        // reported. The −1 in the other columns keeps their rules silent, which also shows that an
        // unknown yield or protein is not reported as too low.
        QTest::addRow("moisture 28") << 28.0 << -1.0 << -1.0 << QStringList{};
        QTest::addRow("moisture 28.01") << 28.01 << -1.0 << -1.0 << QStringList{"moisture_too_high"};
        QTest::addRow("moisture 11.99") << 11.99 << -1.0 << -1.0 << QStringList{"too_dry"};
        QTest::addRow("moisture 12") << 12.0 << -1.0 << -1.0 << QStringList{};
        QTest::addRow("moisture unknown") << -1.0 << -1.0 << -1.0 << QStringList{};
        QTest::addRow("yield 0.69") << -1.0 << 0.69 << -1.0 << QStringList{"poor_yield"};
        QTest::addRow("yield 0.96") << 20.0 << 0.96 << -1.0 << QStringList{"excess_internal_water"};
        // A high yield is read as trapped water only when the moisture is known. The poor yield
        // rule has no such condition: 0.69 is reported with moisture unknown.
        QTest::addRow("yield 0.96, moisture unknown") << -1.0 << 0.96 << -1.0 << QStringList{};
        QTest::addRow("yield 0.94") << 20.0 << 0.94 << -1.0 << QStringList{};
        QTest::addRow("protein 19.9") << -1.0 << -1.0 << 19.9 << QStringList{"low_finished_protein"};
        QTest::addRow("protein 20") << -1.0 << -1.0 << 20.0 << QStringList{};
        // Fixes the order of the keys as well as their presence: moisture comes first, then yield,
        // then protein.
        QTest::addRow("in step order") << 30.0 << 0.5 << 10.0
                                       << QStringList{"moisture_too_high", "poor_yield", "low_finished_protein"};
    }
    void insightProblems()
    {
        QFETCH(double, moisture);
        QFETCH(double, yield);
        QFETCH(double, protein);
        QFETCH(QStringList, keys);
        RecipeCompositionInsight insight;
        insight.finishedMoisturePct = moisture;
        insight.finishedYieldFactor = yield;
        insight.finishedProteinPct = protein;
        // The stale entries must be gone afterwards, so finishedBaitProblems() has to start its
        // lists afresh. Without that, repeated analysis of one insight would pile up old problems.
        insight.finishedBaitProblemKeys << QStringLiteral("stale");
        insight.finishedBaitProblemTexts << QStringLiteral("stale");
        finishedBaitProblems(insight, Recipe{}, {}, InsightConfig{});
        QCOMPARE(insight.finishedBaitProblemKeys, keys);
        // Keys and texts are parallel lists, with entry i of one belonging to entry i of the
        // other, so their sizes must stay equal.
        QCOMPARE(insight.finishedBaitProblemTexts.size(), keys.size());
        QCOMPARE(insight.dryingLossGrams, -1.0);
        QCOMPARE(insight.dryingLossPerKgDry, -1.0);
    }

    void moistureModelProblems_data()
    {
        QTest::addColumn<double>("yield");
        QTest::addColumn<double>("eggLiquid");
        QTest::addColumn<double>("finalMass");
        QTest::addColumn<double>("finalWater");
        QTest::addColumn<QStringList>("keys");
        // 1000 g dry matter dried from 1800 g wet dough.
        QTest::addRow("water ratio 0.25, yield 0.96")
            << 0.96 << 0.0 << 1200.0 << 300.0 << QStringList{"excess_internal_water", "weak_structure_balance"};
        QTest::addRow("water ratio 0.25, yield 0.94") << 0.94 << 0.0 << 1200.0 << 300.0 << QStringList{};
        QTest::addRow("water ratio 0.23, yield 0.96")
            << 0.96 << 0.0 << 1200.0 << 276.0 << QStringList{"excess_internal_water"};
        // Eggs of 55 ml: the egg proposal goes up to 7.8 eggs per kg, so 8 eggs are not yet egg-heavy.
        QTest::addRow("8 eggs per kg") << 0.8 << 440.0 << 1200.0 << 100.0 << QStringList{};
        QTest::addRow("proposal's 7.4 eggs") << 0.8 << 407.0 << 1200.0 << 100.0 << QStringList{};
        QTest::addRow("10 eggs per kg") << 0.8 << 550.0 << 1200.0 << 100.0 << QStringList{};
        // Eggs per kg are the egg liquid divided by the egg size and the dry matter in kg: 605 /
        // 55 / 1 = 11. The 550 ml row gives exactly 10 and is still accepted.
        QTest::addRow("11 eggs per kg") << 0.8 << 605.0 << 1200.0 << 100.0 << QStringList{"egg_overload"};
        // The loss is 1800 − 1750 = 50 g and is reported, while 1800 − 1740 = 60 g is not. The
        // other rows lose 600 g, so this rule stays out of their results.
        QTest::addRow("drying loss 50 g") << 0.8 << 0.0 << 1750.0 << 100.0 << QStringList{"low_drying_loss"};
        QTest::addRow("drying loss 60 g") << 0.8 << 0.0 << 1740.0 << 100.0 << QStringList{};
    }
    void moistureModelProblems()
    {
        QFETCH(double, yield);
        QFETCH(double, eggLiquid);
        QFETCH(double, finalMass);
        QFETCH(double, finalWater);
        QFETCH(QStringList, keys);
        MoistureInputs inputs;
        inputs.dryMatter = 1000.0;
        inputs.eggLiquid = eggLiquid;
        RecipeCompositionInsight insight;
        // A known moisture between 12 and 28 is needed: the yield rule is silent when it is
        // unknown, and a value outside the band is a problem of its own elsewhere.
        insight.finishedMoisturePct = 20.0;
        insight.finishedYieldFactor = yield;
        addMoistureModelProblems(insight, inputs, driedTo(1800.0, finalMass, finalWater), 55.0);
        QCOMPARE(insight.finishedBaitProblemKeys, keys);
        QCOMPARE(insight.finishedBaitProblemTexts.size(), keys.size());
        QVN_COMPARE_NEAR(insight.dryingLossGrams, 1800.0 - finalMass, 1e-9);
        // Both losses have the same number only because the dry matter is exactly 1 kg. The next
        // test uses 500 g to tell them apart.
        QVN_COMPARE_NEAR(insight.dryingLossPerKgDry, 1800.0 - finalMass, 1e-9);
    }

    void dryingLossPerKgOfDryMatter()
    {
        MoistureInputs inputs;
        inputs.dryMatter = 500.0;
        RecipeCompositionInsight insight;
        addMoistureModelProblems(insight, inputs, driedTo(900.0, 700.0, 80.0), 55.0);
        QVN_COMPARE_NEAR(insight.dryingLossGrams, 200.0, 1e-9);
        // The loss of 900 − 700 = 200 g comes from half a kilogram of dry matter, so per kg it is
        // 200 / 0.5 = 400 g.
        QVN_COMPARE_NEAR(insight.dryingLossPerKgDry, 400.0, 1e-9);

        // An invalid result knows no loss, and its water ratio adds nothing.
        MoistureResult invalid = driedTo(900.0, 700.0, 300.0);
        invalid.valid = false;
        insight.finishedYieldFactor = 0.99;
        insight.finishedMoisturePct = 20.0;
        insight.finishedBaitProblemKeys.clear();
        addMoistureModelProblems(insight, inputs, invalid, 55.0);
        QCOMPARE(insight.dryingLossGrams, -1.0);
        QCOMPARE(insight.dryingLossPerKgDry, -1.0);
        // The yield problem remains because it is read from the insight, not from the invalid
        // moisture result.
        QCOMPARE(insight.finishedBaitProblemKeys, QStringList{"excess_internal_water"});
    }

    void problemKeysAreListedOnce()
    {
        RecipeCompositionInsight insight;
        addFinishedBaitProblem(insight, QStringLiteral("too_dry"), QStringLiteral("a"));
        addFinishedBaitProblem(insight, QStringLiteral("too_dry"), QStringLiteral("b"));
        addFinishedBaitProblem(insight, QStringLiteral("Too_dry"), QStringLiteral("c"));
        // A repeated key is dropped together with its text, so "a" stays and "b" is lost. Keys are
        // compared with regard to case, which is why "Too_dry" counts as a new one. The extra
        // parentheses keep the comma inside the braces from splitting the macro arguments.
        QCOMPARE(insight.finishedBaitProblemKeys, (QStringList{"too_dry", "Too_dry"}));
        QCOMPARE(insight.finishedBaitProblemTexts, (QStringList{"a", "c"}));
    }

    void waterLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("water");
        // The whole name or the whole id has to match, without regard to case. A mere part is not
        // enough: "Rainwater" and "water_kefir" contain the word but are not water lines.
        QTest::addRow("Plain water") << "Plain water" << "" << true;
        QTest::addRow("PLAIN WATER") << "PLAIN WATER" << "tap" << true;
        QTest::addRow("id Water") << "Tap" << "Water" << true;
        QTest::addRow("id WATER") << "" << "WATER" << true;
        QTest::addRow("Rainwater") << "Rainwater" << "rain" << false;
        QTest::addRow("id water_kefir") << "Kefir" << "water_kefir" << false;
    }
    void waterLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(bool, water);
        QCOMPARE(isRecipeWaterLine(name, id), water);
    }

    void waterSourcesAndProfileTags()
    {
        Recipe recipe = boilie(4.0, 50.0);
        // Each line tests one case: a repeated name is listed once, "Tap" counts through its id,
        // the dry glycerin powder and the propylene solvent earn no tag, and the glycol line
        // counts although it is a flavour. The line with a blank name is shown by its id,
        // "glycerol".
        recipe.items << recipeLine("Plain water", 40, "liquid") << recipeLine("Rainwater", 30, "liquid", "rain")
                     << recipeLine("Tap", 20, "liquid", "Water") << recipeLine("Plain water", 10, "liquid")
                     << recipeLine("Plain water", 0, "liquid", "x")
                     << recipeLine("Glycerine", 20, "liquid") << recipeLine("Propylene solvent", 5, "liquid")
                     << recipeLine("Propylene Glycol", 5, "flavour") << recipeLine("Glycerin powder", 5, "dry")
                     << recipeLine(" ", 5, "liquid", "glycerol");
        RecipeCompositionInsight insight;
        insight.finishedWaterSources << QStringLiteral("stale");
        insight.finishedProfileTags << QStringLiteral("stale");
        finishedBaitProblems(insight, recipe, {}, InsightConfig{});
        // Extra water and eggs come from recipe fields and are listed before the water lines,
        // which follow in recipe order. The stale entries added above must have been cleared.
        QCOMPARE(insight.finishedWaterSources, (QStringList{"Extra water", "Fresh eggs", "Plain water", "Tap"}));
        QCOMPARE(insight.finishedProfileTags,
                 (QStringList{"Glycerine", "Propylene Glycol", "glycerol", "Air-dried profile"}));
        QVERIFY(insight.dryingLossGrams > 0.0);

        // With dry ingredients only, no water source may be listed, but the drying tag still
        // appears because it does not depend on a particular line.
        RecipeCompositionInsight dry;
        finishedBaitProblems(dry, recipeOf({recipeLine("Semolina", 1000)}), {}, InsightConfig{});
        QCOMPARE(dry.finishedProfileTags, QStringList{"Air-dried profile"});
        QVERIFY(dry.finishedWaterSources.isEmpty());
    }

    // A fresh scoring fills the finished bait only behind the post-score gate.
    void analysisFillsTheFinishedBait_data()
    {
        QTest::addColumn<bool>("skipPostScore");
        QTest::addColumn<bool>("filled");
        QTest::addRow("post-score stages run") << false << true;
        QTest::addRow("post-score stages skipped") << true << false;
    }
    void analysisFillsTheFinishedBait()
    {
        QFETCH(bool, skipPostScore);
        QFETCH(bool, filled);
        InsightConfig config;
        config.skipPostScore = skipPostScore;
        const RecipeCompositionInsight insight = analyzeComposition(boilie(8.0, 30.0), {}, config, false);
        // The fields are turned into yes or no so that one table covers both cases. Moisture uses
        // >= 0 because 0 is a valid reading and only the −1 of an unfilled insight should count as
        // missing.
        QCOMPARE(insight.finishedMoisturePct >= 0.0, filled);
        QCOMPARE(insight.finishedYieldFactor > 0.0, filled);
        // Holds in both rows: the two values agree after the stage has run, and both stay unknown
        // when it is skipped.
        QCOMPARE(insight.shelfMoisturePct, insight.finishedMoisturePct);
        QCOMPARE(insight.finishedProteinPct > 0.0, filled);
        QCOMPARE(!insight.finishedProfileTags.isEmpty(), filled);
        QCOMPARE(insight.finishedWaterSources.contains(QStringLiteral("Fresh eggs")), filled);
    }
};

QTEST_GUILESS_MAIN(TestFinishedBaitStage)
#include "TestFinishedBaitStage.moc"
