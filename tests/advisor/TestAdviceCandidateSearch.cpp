/*
 * Checks how the advice picks ingredients to add or take from: binders ranked by name bonus and
 * source, soluble ingredients, and the recipe lines that can give up weight as hardness donors.
 * The tests build small recipes, stock rows and catalogs in memory, pass them to the searches
 * through an InsightConfig, and compare order, score, tag and dose text. Donor tests also pin a
 * knowledge snapshot, because collectHardnessDonors() takes the recipe alone. Expected scores are
 * written out as numbers, so a changed bonus or base shows up here.
 */
#include "advisor/AdviceCandidateSearch.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Recipe.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

namespace {

// Fields not set here keep their defaults, so a search can tell the rows apart by id, name and
// quantity only.
InventoryIngredientRow stockRow(const QString &id, const QString &name, double quantity)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    row.quantity = quantity;
    return row;
}

// Sets the display name and nothing else, which makes the name the sole source of the bonus under
// test.
AdviceTarget named(const QString &name)
{
    AdviceTarget t;
    t.displayName = name;
    return t;
}

// A hardness of -1 stands for unknown, as the donor tests below use it.
IngredientIntelligence hardnessRecord(double hardness, double binding)
{
    IngredientIntelligence record;
    record.hardness = hardness;
    record.binding = binding;
    return record;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, so the two names must change together.
class TestAdviceCandidateSearch : public QObject
{
    Q_OBJECT

private slots:
    void binderBonus_data();
    void binderBonus();
    void binderRankingMixesStockAndFamily();
    void proteinHeavyThreshold_data();
    void proteinHeavyThreshold();
    void binderSearchKeepsSixAndSkipsHeldBinders();
    void binderRankingLine();
    void solubleSearchesKeepTableOrderAndOfferHeldYeast();
    void lineClassification_data();
    void lineClassification();
    void donorQualification_data();
    void donorQualification();
    void donorsRankKnownHardnessFirst();
};

// The bonus goes by the wording of the name, and the first matching table row wins: "Semolina
// Gluten Mix" gets semolina's 900, not gluten's 850. A protein-heavy recipe raises semolina,
// gluten and egg albumen but lowers the milk proteins, for instance caseinate from 560 to 420.
// Amounts are written as 900.0 because Qt Test requires each value to have exactly its column's
// type.
void TestAdviceCandidateSearch::binderBonus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("general");
    QTest::addColumn<double>("proteinHeavy");
    QTest::addRow("semolina") << "Semolina" << 900.0 << 1050.0;
    QTest::addRow("semolina gluten mix takes the first row") << "Semolina Gluten Mix" << 900.0 << 1050.0;
    QTest::addRow("gluten") << "Wheat Gluten 80" << 850.0 << 1000.0;
    QTest::addRow("egg albumen with punctuation") << "Egg-Albumen (dried)" << 800.0 << 920.0;
    QTest::addRow("calcium caseinate") << "Calcium Caseinate" << 560.0 << 420.0;
    QTest::addRow("mpc short name has no bonus") << "MPC 85" << 0.0 << 0.0;
    QTest::addRow("milk protein concentrate") << "Milk Protein Concentrate 85" << 500.0 << 360.0;
    QTest::addRow("maize meal") << "Maize Meal" << 300.0 << 300.0;
    QTest::addRow("unrelated") << "Fishmeal LT94" << 0.0 << 0.0;
}

void TestAdviceCandidateSearch::binderBonus()
{
    QFETCH(QString, name);
    QFETCH(double, general);
    QFETCH(double, proteinHeavy);
    QCOMPARE(binderRankBonus(named(name), false), general);
    QCOMPARE(binderRankBonus(named(name), true), proteinHeavy);
}

// Stock and catalog candidates share one ranking. Semolina from stock scores 2102, of which 900 is
// its general bonus. Gluten's 1940 is 850 plus 1090 and albumen's 1880 is 800 plus 1080, so the
// part besides the bonus also falls from one binder to the next.
void TestAdviceCandidateSearch::binderRankingMixesStockAndFamily()
{
    const QList<InventoryIngredientRow> rows{stockRow("semolina", "Semolina", 2000.0)};
    const IngredientCatalog catalog{TestSupport::identityRow("wheat_gluten", "Wheat Gluten", "dry"),
                                    TestSupport::identityRow("egg_albumen", "Egg Albumen", "dry")};
    InsightConfig config;
    // The config holds only a pointer, so the catalog must stay alive through the search.
    config.catalog = &catalog;
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = 20.0;

    const QList<AdviceTarget> targets =
        RecipeImprovementAdvisor::findBinderCandidates(Recipe(), rows, config, insight);
    // The size is compared first because a failed QCOMPARE leaves the test, which keeps at() from
    // reading past a shorter list.
    QCOMPARE(targets.size(), 3);
    QCOMPARE(targets.at(0).displayName, QStringLiteral("Semolina"));
    QVN_COMPARE_NEAR(targets.at(0).score, 2102.0, 1e-9);
    QCOMPARE(targets.at(0).sourceTag, QStringLiteral("inventory_match|binder_rank_general"));
    QCOMPARE(targets.at(1).displayName, QStringLiteral("Wheat Gluten"));
    QVN_COMPARE_NEAR(targets.at(1).score, 1940.0, 1e-9);
    QCOMPARE(targets.at(1).sourceTag, QStringLiteral("catalog_match|binder_rank_general"));
    QCOMPARE(targets.at(2).displayName, QStringLiteral("Egg Albumen"));
    QVN_COMPARE_NEAR(targets.at(2).score, 1880.0, 1e-9);
    QCOMPARE(targets.at(2).doseText, QStringLiteral("10–20 g/kg"));
}

// The limit of 28 is inclusive. Crossing it swaps semolina's bonus of 900 for 1050, which lifts
// the score by the same 150, from 2000 to 2150. An unknown protein value is NaN and must land on
// the general side.
void TestAdviceCandidateSearch::proteinHeavyThreshold_data()
{
    QTest::addColumn<double>("proteinPct");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("semolinaScore");
    QTest::addRow("exactly 28 is protein heavy") << 28.0 << "catalog_match|binder_rank_protein_heavy" << 2150.0;
    QTest::addRow("27.99 is general") << 27.99 << "catalog_match|binder_rank_general" << 2000.0;
    QTest::addRow("unknown protein is general") << std::numeric_limits<double>::quiet_NaN()
                                                << "catalog_match|binder_rank_general" << 2000.0;
}

void TestAdviceCandidateSearch::proteinHeavyThreshold()
{
    QFETCH(double, proteinPct);
    QFETCH(QString, tag);
    QFETCH(double, semolinaScore);
    const IngredientCatalog catalog{TestSupport::identityRow("semolina", "Semolina", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = proteinPct;
    const QList<AdviceTarget> targets = RecipeImprovementAdvisor::findBinderCandidates(Recipe(), {}, config, insight);
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets.first().sourceTag, tag);
    QVN_COMPARE_NEAR(targets.first().score, semolinaScore, 1e-9);
}

// Covers two rules: the list is cut to six, and a binder the recipe already holds in quantity is
// left out while a small amount of it is not.
void TestAdviceCandidateSearch::binderSearchKeepsSixAndSkipsHeldBinders()
{
    // Eight binders, two more than the search may return.
    const IngredientCatalog catalog{
        TestSupport::identityRow("semolina", "Semolina", "dry"),
        TestSupport::identityRow("wheat_gluten", "Wheat Gluten", "dry"),
        TestSupport::identityRow("egg_albumen", "Egg Albumen", "dry"),
        TestSupport::identityRow("whole_egg_powder", "Whole Egg Powder", "dry"),
        TestSupport::identityRow("rennet_casein", "Rennet Casein", "dry"),
        TestSupport::identityRow("calcium_caseinate", "Calcium Caseinate", "dry"),
        TestSupport::identityRow("rice_flour", "Rice Flour", "dry"),
        TestSupport::identityRow("maize_meal", "Maize Meal", "dry"),
    };
    InsightConfig config;
    config.catalog = &catalog;
    RecipeCompositionInsight insight;

    const QList<AdviceTarget> all = RecipeImprovementAdvisor::findBinderCandidates(Recipe(), {}, config, insight);
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.first().displayName, QStringLiteral("Semolina"));
    // Neighbours are compared with >=, so equal scores are allowed and only a rising score fails.
    for (int i = 1; i < all.size(); ++i)
        QVERIFY2(all.at(i - 1).score >= all.at(i).score, qPrintable(all.at(i).displayName));

    // 12 g/kg counts as held, so gluten must be missing from the result; the 9 g/kg below does
    // not.
    const Recipe holdsGluten = TestSupport::recipeOf({TestSupport::recipeLine("Wheat Gluten", 12.0)});
    const QList<AdviceTarget> skipped =
        RecipeImprovementAdvisor::findBinderCandidates(holdsGluten, {}, config, insight);
    for (const AdviceTarget &t : skipped)
        QVERIFY(t.displayName != QLatin1String("Wheat Gluten"));

    const Recipe holdsLittleGluten = TestSupport::recipeOf({TestSupport::recipeLine("Wheat Gluten", 9.0)});
    const QList<AdviceTarget> searched =
        RecipeImprovementAdvisor::findBinderCandidates(holdsLittleGluten, {}, config, insight);
    const auto gluten = std::find_if(searched.begin(), searched.end(), [](const AdviceTarget &t) {
        return t.displayName == QLatin1String("Wheat Gluten");
    });
    // Guards the dereference that follows; the candidate must also report the 9 g/kg already in
    // the recipe.
    QVERIFY(gluten != searched.end());
    QVN_COMPARE_NEAR(gluten->recipeAmount, 9.0, 1e-9);
}

// One log line is written per search, and only while the debug switch is on. The line carries the
// recipe name, the protein class and the candidate lists.
void TestAdviceCandidateSearch::binderRankingLine()
{
    // Rice Flour comes first here, yet the expected line names Semolina first even under
    // "original", so that list does not follow catalog order.
    const IngredientCatalog catalog{TestSupport::identityRow("rice_flour", "Rice Flour", "dry"),
                                    TestSupport::identityRow("semolina", "Semolina", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = 30.0;
    Recipe recipe;
    recipe.name = QStringLiteral("Night mix");
    {
        // The inner block ends this switch and its capture before the second pair is created, so
        // the two settings do not overlap.
        const ScopedSwitch off("QVN_DEBUG_RECIPE_ADVICE");
        LogCapture log;
        RecipeImprovementAdvisor::findBinderCandidates(recipe, {}, config, insight);
        QVERIFY(log.linesContaining("[RECIPE_ADVICE_TARGETS]").isEmpty());
    }
    const ScopedSwitch on("QVN_DEBUG_RECIPE_ADVICE", "1");
    LogCapture log;
    RecipeImprovementAdvisor::findBinderCandidates(recipe, {}, config, insight);
    // With neither stock rows nor a catalog there is nothing to pick from, which gives the empty
    // selection and fallback=yes in the second line.
    config.catalog = nullptr;
    RecipeImprovementAdvisor::findBinderCandidates(recipe, {}, config, insight);
    const QStringList lines = log.linesContaining("[RECIPE_ADVICE_TARGETS]");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("[RECIPE_ADVICE_TARGETS] rule=binder_candidate_ranking recipe=Night mix "
                                         "recipeIdentity=protein_heavy original=Semolina | Rice Flour ranked="
                                         "Semolina | Rice Flour selected=Semolina | Rice Flour fallback=no"));
    QVERIFY2(lines.at(1).endsWith(QLatin1String("selected= fallback=yes")), qPrintable(lines.at(1)));
}

// The catalog lists liver, whey, yeast, but both searches put yeast first, so the order is not the
// catalog's. Each search also has its own table: liver is absent from the hardness result and whey
// from the attraction result.
void TestAdviceCandidateSearch::solubleSearchesKeepTableOrderAndOfferHeldYeast()
{
    const IngredientCatalog catalog{TestSupport::identityRow("liver_powder", "Liver Powder", "dry"),
                                    TestSupport::identityRow("whey_protein", "Whey Protein", "dry"),
                                    TestSupport::identityRow("yeast_extract", "Yeast Extract", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    // At 60 g/kg a binder would be skipped as already held; yeast extract must still be offered.
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("Yeast Extract", 60.0)});

    const QList<AdviceTarget> hard = RecipeImprovementAdvisor::findHardnessSolubleCandidates(recipe, {}, config);
    QCOMPARE(hard.size(), 2);
    QCOMPARE(hard.at(0).displayName, QStringLiteral("Yeast Extract"));
    QCOMPARE(hard.at(0).doseText, QStringLiteral("20–40 g/kg"));
    QCOMPARE(hard.at(1).displayName, QStringLiteral("Whey Protein"));
    QVN_COMPARE_NEAR(hard.at(1).score, 1080.0, 1e-9);

    const QList<AdviceTarget> attraction =
        RecipeImprovementAdvisor::findAttractionSolubleCandidates(recipe, {}, config);
    QCOMPARE(attraction.size(), 2);
    QCOMPARE(attraction.at(0).displayName, QStringLiteral("Yeast Extract"));
    QCOMPARE(attraction.at(1).displayName, QStringLiteral("Liver Powder"));
    QCOMPARE(attraction.at(1).doseText, QStringLiteral("10–25 g/kg"));
}

// The three classes are independent, not exclusive: gluten marked "preservative free" is a binder
// and additive-like at once. A blank name counts as additive-like.
void TestAdviceCandidateSearch::lineClassification_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("binder");
    QTest::addColumn<bool>("soluble");
    QTest::addColumn<bool>("additive");
    QTest::addRow("semolina") << "Semolina" << true << false << false;
    QTest::addRow("whey protein concentrate") << "Whey Protein Concentrate" << false << true << false;
    QTest::addRow("gluten marked preservative free") << "Wheat Gluten preservative free" << true << false << true;
    QTest::addRow("flavour") << "Strawberry Flavour" << false << false << true;
    QTest::addRow("blank") << "" << false << false << true;
}

void TestAdviceCandidateSearch::lineClassification()
{
    QFETCH(QString, name);
    QFETCH(bool, binder);
    QFETCH(bool, soluble);
    QFETCH(bool, additive);
    // The second argument stays empty so that the name alone decides.
    QCOMPARE(isBinderIngredient(name, QString()), binder);
    QCOMPARE(isSolubleCandidateIngredient(name, QString()), soluble);
    QCOMPARE(isAdditiveLikeIngredient(name, QString()), additive);
}

// A donor must be a dry binder of at least 20 g/kg that is neither soluble nor additive-like. The
// minimum has a tolerance of 1e-9: 19.9999999995 is short by 5e-10 and passes, 19.9 does not. The
// type is compared without regard to case. Each refused row breaks one of these conditions, such
// as fishmeal, which has ample weight but is no binder.
void TestAdviceCandidateSearch::donorQualification_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("donor");
    QTest::addRow("within 1e-9 of 20") << "Semolina" << "dry" << 19.9999999995 << true;
    QTest::addRow("19.9 is too little") << "Semolina" << "dry" << 19.9 << false;
    QTest::addRow("type written Dry") << "Semolina" << "Dry" << 40.0 << true;
    QTest::addRow("liquid egg albumen") << "Egg Albumen" << "liquid" << 40.0 << false;
    QTest::addRow("soluble whey") << "Whey Protein Concentrate" << "dry" << 40.0 << false;
    QTest::addRow("additive word") << "Wheat Gluten preservative free" << "dry" << 40.0 << false;
    QTest::addRow("not a binder") << "Fishmeal" << "dry" << 300.0 << false;
}

void TestAdviceCandidateSearch::donorQualification()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(double, grams);
    QFETCH(bool, donor);
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine(name, grams, type)});
    // The pin needs a name to last until the end of the test; an unnamed one would be released
    // before the donors are collected. Its empty knowledge is why the hardness below is -1.
    const SharedAnalysisDataSnapshot::ScopedPin pin(SharedAnalysisDataSnapshot::create({}));
    const QList<HardnessDonor> donors = RecipeImprovementAdvisor::collectHardnessDonors(recipe);
    QCOMPARE(donors.size(), donor ? 1 : 0);
    if (donor) {
        QCOMPARE(donors.first().displayName, name);
        QCOMPARE(donors.first().key, normalizeMatchKey(name));
        QCOMPARE(donors.first().hardness, -1.0);
    }
}

// A line with known hardness outranks the others whatever its weight: Rice Flour at 30 g/kg scores
// 30 * 0.2 + 1000000 = 1000006. Semolina has no known hardness and scores 120 from 80 g/kg and
// binding 0.5, that is 80 * 1.5.
void TestAdviceCandidateSearch::donorsRankKnownHardnessFirst()
{
    IngredientIntelligenceMap knowledge;
    knowledge.insert(QStringLiteral("rice_flour"), hardnessRecord(0.2, 0.1));
    knowledge.insert(QStringLiteral("semolina"), hardnessRecord(-1.0, 0.5));
    // Six lines go in and four donors are expected, without the two lightest at 20 and 25 g/kg.
    // Maize Meal stands before Ground Rice here, so recipe order cannot produce the expected
    // tie-break.
    const Recipe recipe = TestSupport::recipeOf(
        {TestSupport::recipeLine("Semolina", 80.0, "dry", "semolina"),
         TestSupport::recipeLine("Rice Flour", 30.0, "dry", "rice_flour"),
         TestSupport::recipeLine("Maize Meal", 60.0), TestSupport::recipeLine("Ground Rice", 60.0),
         TestSupport::recipeLine("Wheat Flour", 20.0), TestSupport::recipeLine("Potato Starch", 25.0)});
    const SharedAnalysisDataSnapshot::ScopedPin pin(SharedAnalysisDataSnapshot::create(knowledge));

    const QList<HardnessDonor> donors = RecipeImprovementAdvisor::collectHardnessDonors(recipe);
    QCOMPARE(donors.size(), 4);
    QCOMPARE(donors.at(0).key, QStringLiteral("rice_flour"));
    QVN_COMPARE_NEAR(donors.at(0).score, 30.0 * 0.2 + 1000000.0, 1e-6);
    QCOMPARE(donors.at(1).key, QStringLiteral("semolina"));
    QVN_COMPARE_NEAR(donors.at(1).score, 120.0, 1e-9);
    // Equal scores and amounts: the name that sorts first, ignoring case.
    QCOMPARE(donors.at(2).displayName, QStringLiteral("Ground Rice"));
    QCOMPARE(donors.at(3).displayName, QStringLiteral("Maize Meal"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAdviceCandidateSearch)
#include "TestAdviceCandidateSearch.moc"
