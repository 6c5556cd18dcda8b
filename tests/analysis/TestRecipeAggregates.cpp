/*
 * Checks the figures that the recipe analysis sums up from its lines, from liquid release and
 * binding to role shares and hydration demand. Some tests send a whole recipe through
 * runCompositionCore with a small hand-made knowledge map and read the trace or the insight.
 * Others fill a CompositionCoreState by hand and call a single stage, so the input of one formula
 * is known exactly. Qt Test runs a slot once for each row of the slot with the same name and the
 * suffix _data.
 */
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/CompositionCoreState.h"
#include "analysis/insights/RecipeAggregates.h"

#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>
#include <memory>

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// The last argument of knowledge is the comma-separated tag text, and the entries made by add
// differ in nothing else, so a difference in release between them comes from the tags. The odd
// spellings test the splitting: " , Binder ,, " has to yield the one tag binder.
SharedAnalysisDataSnapshot::Ptr releaseSnapshot()
{
    IngredientIntelligenceMap map;
    const auto add = [&map](const char *key, const char *tags) {
        map.insert(QString::fromLatin1(key),
                   knowledge(0.0, 0.5, 0.5, 0.05, 0.3, -1, 1.0, 0.3, QString(), QString::fromLatin1(tags)));
    };
    add("liquid_binder", "binder");
    add("fish_hydrolysate", "hydrolysate");
    add("glycerol_carrier", "humectant");
    add("hemp_oil", "oil");
    add("molasses", "");
    add("binder_spaced", " , Binder ,, ");
    add("oil_capitals", "OIL");
    add("carrier_in_list", "sugar,,  Carrier");
    map.insert(QStringLiteral("binder_x"),
               knowledge(0.9, 0.1, 0.5, 0.01, 0.1, -1, 0.7, 0.3, QStringLiteral("Binder"), QStringLiteral("binder")));
    return SharedAnalysisDataSnapshot::create(map);
}

// Members are initialised in the order of declaration, so recipe, rows and config must stand
// before state, whose constructor takes them. The two operators lead straight to the state:
// f->fatPercent sets a field of the state, not of the fixture.
struct StateFixture
{
    Recipe recipe = makeRecipe({{"x", "X", "dry", 1000}});
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    std::unique_ptr<CompositionCoreState> state = std::make_unique<CompositionCoreState>(recipe, rows, config);
    CompositionCoreState *operator->() { return state.get(); }
    CompositionCoreState &operator*() { return *state; }
};

} // namespace

class TestRecipeAggregates : public QObject
{
    Q_OBJECT

private slots:
    void liquidReleaseFactors_data();
    void liquidReleaseFactors();
    void fullReleaseCostsTheWholePenalty();
    void binderOnlyRecipe();
    void oilLevelAndText_data();
    void oilLevelAndText();
    void energyPoints_data();
    void energyPoints();
    void birdfoodDigestibilityCap_data();
    void birdfoodDigestibilityCap();
    void eggSystemLinesLeaveTheRoleShares();
    void hydrationDemand();
};

// factor is the share of the grams that counts as released. The kind goes before the tags:
// liquid_binder gives 0.3 as a flavour and 0.15 as a liquid. Tags match in either case, but the id
// of an ingredient missing from the map does not: cod_oil gives 0.35, cod_Oil the plain 0.7.
void TestRecipeAggregates::liquidReleaseFactors_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("factor");
    QTest::addRow("flavour even when tagged binder") << "liquid_binder" << "flavour" << 100.0 << 0.3;
    QTest::addRow("binder") << "liquid_binder" << "liquid" << 100.0 << 0.15;
    QTest::addRow("hydrolysate") << "fish_hydrolysate" << "liquid" << 100.0 << 0.92;
    QTest::addRow("humectant") << "glycerol_carrier" << "liquid" << 100.0 << 0.78;
    QTest::addRow("oil tag") << "hemp_oil" << "liquid" << 100.0 << 0.35;
    QTest::addRow("untagged") << "molasses" << "liquid" << 100.0 << 0.7;
    QTest::addRow("binder tag with spaces, empty parts and a capital") << "binder_spaced" << "liquid" << 100.0 << 0.15;
    QTest::addRow("oil tag in capitals") << "oil_capitals" << "liquid" << 100.0 << 0.35;
    QTest::addRow("carrier after an empty part") << "carrier_in_list" << "liquid" << 100.0 << 0.78;
    QTest::addRow("unknown id with oil") << "cod_oil" << "liquid" << 100.0 << 0.35;
    QTest::addRow("unknown id with Oil") << "cod_Oil" << "liquid" << 100.0 << 0.7;
    QTest::addRow("boilie base mix is no oil") << "boilie_base_mix" << "liquid" << 100.0 << 0.7;
    QTest::addRow("zero grams") << "molasses" << "liquid" << 0.0 << 0.0;
}

void TestRecipeAggregates::liquidReleaseFactors()
{
    QFETCH(QString, id);
    QFETCH(QString, kind);
    QFETCH(double, grams);
    QFETCH(double, factor);
    // The second line is a placeholder that the data row fills in. With 100 g and a factor of 0.15
    // the release must be 0.15 * 100 / 1000 = 0.015.
    Recipe recipe = makeRecipe({{"base", "Base", "dry", 1000}, {"", "", "liquid", 0}});
    recipe.items[1].ingredientId = id;
    recipe.items[1].name = id;
    recipe.items[1].type = recipeLineTypeFromWord(kind);
    recipe.items[1].gramsPerKg = grams;
    const CoreAnalysisResult result =
        runCompositionCore(recipe, {}, configFor(releaseSnapshot()), false, false);
    QVN_COMPARE_NEAR(result.trace.binding.liquidRelease, factor * grams / 1000.0, 1e-9);
}

void TestRecipeAggregates::fullReleaseCostsTheWholePenalty()
{
    // At the hydrolysate factor of 0.92, 700 g would release 0.92 * 700 / 1000 = 0.644. The
    // release stops at 0.6, where the penalty is -0.18.
    const Recipe recipe = makeRecipe({{"base", "Base", "dry", 1000}, {"fish_hydrolysate", "Fish Hydrolysate", "liquid", 700}});
    const CoreAnalysisResult result =
        runCompositionCore(recipe, {}, configFor(releaseSnapshot()), false, false);
    QCOMPARE(result.trace.binding.liquidRelease, 0.6);
    QCOMPARE(result.trace.binding.liquidPenalty, -0.18);
}

void TestRecipeAggregates::binderOnlyRecipe()
{
    const Recipe recipe = makeRecipe({{"binder_x", "Binder X", "dry", 1000}});
    const CoreAnalysisResult result =
        runCompositionCore(recipe, {}, configFor(releaseSnapshot()), false, false);
    const BindingTrace &b = result.trace.binding;
    QCOMPARE(b.structuralBase, 1.0);
    // The effect term is capped at 1 before 0.5 is added, and the sum is capped again. An effect
    // sum of 2 would give 0.48 + 0.5 = 0.98, one of 3 would give 0.72 + 0.5 = 1.22, cut to 1.
    QVN_COMPARE_NEAR(b.bindingScore, std::min(1.0, std::min(1.0, 0.24 * b.bindingEffectSum) + 0.5), 1e-9);
    QVN_COMPARE_NEAR(result.insight.bindingScore, b.bindingScore, 1e-9);
}

// Without liquid oil the score is fat divided by 15, at most 1: 4.5 gives 0.3, and 20 would give
// 1.33 but stays at 1. Liquid oil lifts the same 4.5 to 0.4 and the text from Low to Moderate.
void TestRecipeAggregates::oilLevelAndText_data()
{
    QTest::addColumn<double>("fatPercent");
    QTest::addColumn<bool>("liquidOil");
    QTest::addColumn<double>("oilScore");
    QTest::addColumn<QString>("text");
    QTest::addRow("4.5 without liquid oil") << 4.5 << false << 0.3 << "Low";
    QTest::addRow("4.5 with liquid oil") << 4.5 << true << 0.4 << "Moderate";
    QTest::addRow("3.4") << 3.4 << false << 3.4 / 15.0 << "Very Low";
    QTest::addRow("9.5") << 9.5 << false << 9.5 / 15.0 << "High";
    QTest::addRow("12.5") << 12.5 << false << 12.5 / 15.0 << "Very High";
    QTest::addRow("capped score") << 20.0 << false << 1.0 << "Very High";
}

void TestRecipeAggregates::oilLevelAndText()
{
    QFETCH(double, fatPercent);
    QFETCH(bool, liquidOil);
    QFETCH(double, oilScore);
    QFETCH(QString, text);
    StateFixture f;
    f->dryGrams = 1000.0;
    f->dryDivisor = 1000.0;
    f->fatPercent = fatPercent;
    f->liquidOil = liquidOil;
    computeBaseScores(*f);
    QVN_COMPARE_NEAR(f->insight.oilScore, oilScore, 1e-9);
    QCOMPARE(f->insight.oilText, text);
}

// The fat rows are points of a curve that climbs from 28 without fat to 95 at 9, then falls to 80
// at 12 and 50 at 27. An oxidation load of 0.5 adds 3 points to the 85 of fat 6.
void TestRecipeAggregates::energyPoints_data()
{
    QTest::addColumn<double>("effectiveFat");
    QTest::addColumn<double>("oxidation");
    QTest::addColumn<double>("energy");
    QTest::addRow("fat 0") << 0.0 << 0.0 << 28.0;
    QTest::addRow("fat 3") << 3.0 << 0.0 << 50.0;
    QTest::addRow("fat 6") << 6.0 << 0.0 << 85.0;
    QTest::addRow("fat 9") << 9.0 << 0.0 << 95.0;
    QTest::addRow("fat 12") << 12.0 << 0.0 << 80.0;
    QTest::addRow("fat 27") << 27.0 << 0.0 << 50.0;
    QTest::addRow("fat 40") << 40.0 << 0.0 << 50.0;
    QTest::addRow("oxidation capped at 1.2") << 9.0 << 3.0 << 100.0;
    QTest::addRow("oxidation 0.5") << 6.0 << 0.5 << 88.0;
}

void TestRecipeAggregates::energyPoints()
{
    QFETCH(double, effectiveFat);
    QFETCH(double, oxidation);
    QFETCH(double, energy);
    // The fat is entered as free oil in full, which counts with a weight of 1, so the effective
    // fat equals the number in the row.
    StateFixture f;
    f->freeOilPercent = effectiveFat;
    f->fatPercent = effectiveFat;
    f->oxidationLoad = oxidation;
    computeEnergy(*f);
    QVN_COMPARE_NEAR(f->energyScore, energy, 1e-9);

    // Dry fat counts 1.26 times, fat of other liquids 0.92 times.
    StateFixture mixed;
    mixed->dryFatPercent = 2.0;
    mixed->freeOilPercent = 1.0;
    mixed->fatPercent = 4.0;
    computeEnergy(*mixed);
    // Of the 4 percent fat, 2 is dry and 1 is free oil, which leaves 1 for other liquids. The
    // effective fat is 2.52 + 1 + 0.92 = 4.44, between the curve points 3 and 6, so the score is
    // 50 + 1.44 / 3 * 35 = 66.8.
    const double f0 = 1.26 * 2.0 + 1.0 + 0.92 * 1.0;
    QVN_COMPARE_NEAR(mixed->energyScore, 50.0 + (f0 - 3.0) / 3.0 * 35.0, 1e-9);
}

// The same birdfood mix is held at 0.72 while it has nothing from fish. A hydrolysate weight of
// 0.03 or a single gram of fishmeal is enough to raise the result to 0.804.
void TestRecipeAggregates::birdfoodDigestibilityCap_data()
{
    QTest::addColumn<double>("hydrolysateWeight");
    QTest::addColumn<double>("fishmealGrams");
    QTest::addColumn<double>("digestibility");
    QTest::addRow("non-fish birdfood") << 0.0 << 0.0 << 0.72;
    QTest::addRow("with hydrolysate") << 0.03 << 0.0 << 0.804;
    QTest::addRow("with fishmeal") << 0.0 << 1.0 << 0.804;
}

void TestRecipeAggregates::birdfoodDigestibilityCap()
{
    QFETCH(double, hydrolysateWeight);
    QFETCH(double, fishmealGrams);
    QFETCH(double, digestibility);
    StateFixture f;
    f->dryGrams = 1000.0;
    f->dryDivisor = 1000.0;
    f->birdfoodWeight = 0.05;
    f->nutSeedWeight = 0.05;
    f->milkWeight = 0.05;
    f->hydrolysateWeight = hydrolysateWeight;
    f->fishmealGrams = fishmealGrams;
    f->digestibilityWeight = 0.5;
    f->digestibilitySumA = 0.5;
    computeBaseScores(*f);
    QVN_COMPARE_NEAR(f->insight.digestibilityScore, digestibility, 1e-9);
}

// Runs one recipe in both mass accounting modes. With the egg system kept apart, the egg powder no
// longer feeds the binder share, and the shares of what remains must still add up to 100.
void TestRecipeAggregates::eggSystemLinesLeaveTheRoleShares()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("semolina"), knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QStringLiteral("Cereal"),
                                                     QStringLiteral("cereal")));
    map.insert(QStringLiteral("whole_egg_powder"), knowledge(0.8, 0.3, 0.8, 0.3, 0.2, -1, 0.5, 0.3,
                                                             QStringLiteral("Binder"), QStringLiteral("binder, protein")));
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 800}, {"whole_egg_powder", "Whole Egg Powder", "dry", 200}});
    const InsightConfig config = configFor(SharedAnalysisDataSnapshot::create(map));
    const RecipeCompositionInsight unified =
        runCompositionCore(recipe, {}, config, false, false).insight;
    recipe.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    const RecipeCompositionInsight split =
        runCompositionCore(recipe, {}, config, false, false).insight;
    // A group that is not listed counts as 0, so the binder comparison also works if that group is
    // gone from the split result.
    const auto share = [](const RecipeCompositionInsight &i, const char *group) {
        for (const InsightShare &entry : i.roleGroupPercentages) {
            if (entry.first == QLatin1String(group))
                return entry.second;
        }
        return 0.0;
    };
    QVERIFY(share(unified, "binder") > share(split, "binder"));
    QVN_COMPARE_NEAR(share(split, "cereal"), 65.0, 1e-9);
    double sum = 0.0;
    for (const InsightShare &entry : split.roleGroupPercentages)
        sum += entry.second;
    QVN_COMPARE_NEAR(sum, 100.0, 1e-9);
}

// The demand is the mean absorption of the dry lines, weighted by grams. Semolina brings 0.4 and
// the unknown ingredient the default 0.55, so equal halves give 0.475. The husk line is liquid and
// does not count.
void TestRecipeAggregates::hydrationDemand()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("semolina"), knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QString(), QString()));
    map.insert(QStringLiteral("husk"), knowledge(0.1, 0.1, 0.3, 0.0, 0.1, -1, 0.3, 1.6, QString(), QString()));
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 500},
                                {"unknown", "Unknown", "dry", 500},
                                {"husk", "Husk", "liquid", 300}});
    QVN_COMPARE_NEAR(RecipeStyle::computeCompositionShares(recipe, {}, &map), 0.5 * 0.4 + 0.5 * 0.55, 1e-9);

    // A line without id is found through its inventory row; absorption counts at most 1.
    Recipe byRow = makeRecipe({{"", "Bran", "dry", 1000}});
    // The index 7 shared with the inventory row is what leads this line to husk, whose absorption
    // of 1.6 is cut to 1.
    byRow.items[0].ingredientIndex = 7;
    InventoryIngredientRow row;
    row.ingredientIndex = 7;
    row.id = QStringLiteral("husk");
    QVN_COMPARE_NEAR(RecipeStyle::computeCompositionShares(byRow, {row}, &map), 1.0, 1e-9);
    // With no dry line to average, or with no map at all, the result is the default 0.55.
    QCOMPARE(RecipeStyle::computeCompositionShares(makeRecipe({{"husk", "Husk", "liquid", 10}}), {}, &map), 0.55);
    QCOMPARE(RecipeStyle::computeCompositionShares(recipe, {}, nullptr), 0.55);
}

QTEST_GUILESS_MAIN(TestRecipeAggregates)
#include "TestRecipeAggregates.moc"
