// Protein ingredients that lift the limiting amino-acid group: the group's
// table matched against stock and catalog, source hints, the identity bonus,
// and the phrases every rule uses to name its targets.
#include "advisor/ProteinCandidateSearch.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "support/Builders.h"

#include <QLoggingCategory>
#include <QTest>

#include <cmath>

// Checks how findProteinCandidates turns an amino-acid limit into at most two ranked suggestions.
// The analysis yields a limiting key, the key picks a table of proteins, and these are matched
// against stock and catalog; if places remain, the source names in the analysis are tried as
// hints. Small builders supply just the fields each step reads, and the scores are compared with
// exact numbers because they decide the order. The last tests cover the phrases built from the
// chosen targets.
Q_DECLARE_METATYPE(RecipeCompositionInsight)
Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(QList<InventoryIngredientRow>)
Q_DECLARE_METATYPE(QList<AdviceTarget>)

using TestSupport::identityRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// A negative protein leaves the value unset, which is not the same as a known 0. The hint tests
// depend on this difference.
InventoryIngredientRow stockRow(const QString &id, const QString &name, double quantity, double protein = -1.0)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    row.quantity = quantity;
    if (protein >= 0.0)
        row.protein.set(protein);
    return row;
}

/** An analysis whose amino model names `key` first, with its protein sources. */
RecipeCompositionInsight limitedBy(const QString &key, const QStringList &sources = {})
{
    RecipeCompositionInsight insight;
    AminoGroupBreakdown group;
    group.key = key;
    group.goodSources = sources;
    insight.aminoLimiting.groupBreakdown.append(group);
    return insight;
}

// Fills the list of limiting groups and leaves the breakdown empty, so the key has to be derived
// from the display name.
RecipeCompositionInsight limitingGroupNamed(const QString &name)
{
    RecipeCompositionInsight insight;
    LimitingAminoGroup group;
    group.name = name;
    group.ratio = 0.7;
    insight.aminoLimiting.limitingGroups.append(group);
    return insight;
}

// Holds nothing that sounds like fish or krill, so it counts as a general recipe. Tests that need
// a marine one add a krill line to a copy.
const Recipe kGeneralRecipe =
    recipeOf({recipeLine("Semolina", 500.0, "dry", "semolina"), recipeLine("Soya Flour", 500.0, "dry", "soya_flour")});

const DisplayLanguage kEnglish = displayLanguageOf(QStringLiteral("en"));

// Leaves the key empty, so a phrase can only use the display name; tests of translated names set
// the key themselves.
AdviceTarget target(const QString &name, const QString &dose)
{
    AdviceTarget t;
    t.displayName = name;
    t.doseText = dose;
    return t;
}

} // namespace

class TestProteinCandidateSearch : public QObject
{
    Q_OBJECT
private slots:
    // With neither protein in stock, Whey Protein ranks first, as atMostTwoAreKept shows. Having
    // Casein in stock is what turns the order round here, by 1970.5 against 1910.
    void stockRanksAboveCatalogWithTheIdentityBonus()
    {
        // Lysine limit, general recipe: Casein in stock (position 3) against
        // Whey Protein only in the catalog (position 4).
        const IngredientCatalog catalog{identityRow("whey_protein", "Whey Protein", "dry"),
                                        identityRow("casein", "Casein", "dry")};
        InsightConfig config;
        config.catalog = &catalog;
        const QList<InventoryIngredientRow> stock{stockRow("casein", "Casein", 500.0)};
        const QList<AdviceTarget> found = RecipeImprovementAdvisor::findProteinCandidates(
            kGeneralRecipe, stock, limitedBy(QStringLiteral("lysine")), config);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).displayName, QStringLiteral("Casein"));
        QCOMPARE(found.at(1).displayName, QStringLiteral("Whey Protein"));
        QVERIFY2(std::abs(found.at(0).score - 1970.5) < 1e-9, qPrintable(QString::number(found.at(0).score, 'f', 4)));
        QVERIFY2(std::abs(found.at(1).score - 1910.0) < 1e-9, qPrintable(QString::number(found.at(1).score, 'f', 4)));
        // Match origin and recipe identity are joined by a bar into one tag, so the tag tells
        // where the target was found and which identity bonus it received.
        QCOMPARE(found.at(0).sourceTag, QStringLiteral("inventory_match|recipe_identity_general"));
    }

    void limitingKeySelectsTheTable_data()
    {
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("krillProposed");
        QTest::addRow("lysine table has no krill") << limitedBy("lysine") << "lysine" << false;
        QTest::addRow("key used trimmed") << limitedBy(" lysine ") << "lysine" << false;
        // The key is trimmed but not folded to lower case, so "Lysine" misses the lysine table and
        // falls through to the default, which does include krill.
        QTest::addRow("capitalised key is the default table") << limitedBy("Lysine") << "Lysine" << true;
        QTest::addRow("threonine is the default table") << limitedBy("threonine") << "threonine" << true;
        QTest::addRow("cysteine group") << limitingGroupNamed("Cysteine") << "methionine_cystine" << true;
        // "Isoleucine" contains "leucine", so a search by part of the name must test the longer
        // one first or it would pick the wrong key.
        QTest::addRow("isoleucine before leucine") << limitingGroupNamed("Isoleucine") << "isoleucine" << true;
        QTest::addRow("no amino result") << RecipeCompositionInsight() << "" << true;
    }

    void limitingKeySelectsTheTable()
    {
        QFETCH(RecipeCompositionInsight, insight);
        QFETCH(QString, key);
        QFETCH(bool, krillProposed);
        QCOMPARE(limitingAminoKey(insight), key);
        InsightConfig config;
        // Krill is the only ingredient on offer, and the analysis names no sources. If it comes
        // back, it can only have come from the table chosen by the key.
        const QList<AdviceTarget> found = RecipeImprovementAdvisor::findProteinCandidates(
            kGeneralRecipe, {stockRow("krill_meal", "Krill Meal", 100.0)}, insight, config);
        const bool krill = !found.isEmpty() && found.first().displayName == QLatin1String("Krill Meal");
        QCOMPARE(krill, krillProposed);
    }

    // Slashes, commas and the word "or" separate keywords, while a blank does not, so "fish meal"
    // stays whole. Keywords are lower-cased before duplicates are dropped, and the first
    // occurrence keeps its place.
    void sourceGroupsBecomeKeywords_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("keywords");
        QTest::addRow("slash") << QStringList{"whey / milk proteins"} << QStringList{"whey", "milk proteins"};
        QTest::addRow("comma and slash") << QStringList{"fish meal, krill / squid"}
                                         << QStringList{"fish meal", "krill", "squid"};
        QTest::addRow("or and duplicates") << QStringList{"Krill or Squid", "squid"} << QStringList{"krill", "squid"};
        QTest::addRow("no sources") << QStringList{} << QStringList{};
    }

    void sourceGroupsBecomeKeywords()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, keywords);
        QCOMPARE(aminoHintKeywords(limitedBy("lysine", sources)), keywords);
    }

    void marineIdentity_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<bool>("marine");
        QTest::addRow("general") << kGeneralRecipe << false;
        QTest::addRow("krill line") << recipeOf({recipeLine("Krill Meal", 50.0, "dry", "krill_meal")}) << true;
        // The line is named "Fish" and its id is "meal", so neither part is enough alone. The
        // words are found only when name and id are looked at together.
        QTest::addRow("fish meal across parts") << recipeOf({recipeLine("Fish", 50.0, "dry", "meal")}) << true;
    }

    void marineIdentity()
    {
        QFETCH(Recipe, recipe);
        QFETCH(bool, marine);
        QCOMPARE(isMarineRecipeIdentity(recipe, RecipeCompositionInsight()), marine);
    }

    // Each negative row breaks one condition for a hint: stock must be above zero, protein must be
    // known and at least 20, and the recipe must hold less than 15 g/kg of the ingredient. The
    // 14.9 and 15 rows mark that last edge.
    void hintTargets_data()
    {
        QTest::addColumn<QList<InventoryIngredientRow>>("stock");
        QTest::addColumn<double>("inRecipe");
        QTest::addColumn<bool>("hinted");
        QTest::addRow("protein-rich stock") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 100.0, 60.0)}
                                            << 0.0 << true;
        QTest::addRow("14.9 g/kg already in") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 100.0, 60.0)}
                                              << 14.9 << true;
        QTest::addRow("15 g/kg already in") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 100.0, 60.0)}
                                            << 15.0 << false;
        QTest::addRow("no stock") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 0.0, 60.0)}
                                  << 0.0 << false;
        QTest::addRow("protein 19.9") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 100.0, 19.9)}
                                      << 0.0 << false;
        QTest::addRow("protein unknown") << QList<InventoryIngredientRow>{stockRow("krill_meal", "Krill Meal", 100.0)}
                                         << 0.0 << false;
    }

    void hintTargets()
    {
        QFETCH(QList<InventoryIngredientRow>, stock);
        QFETCH(double, inRecipe);
        QFETCH(bool, hinted);
        // One table target (Casein from the catalog) leaves room for one hint.
        const IngredientCatalog catalog{identityRow("casein", "Casein", "dry")};
        InsightConfig config;
        config.catalog = &catalog;
        // Works on a copy, since kGeneralRecipe is shared by all the tests.
        Recipe recipe = kGeneralRecipe;
        if (inRecipe > 0.0)
            recipe.items.append(recipeLine("Krill Meal", inRecipe, "dry", "krill_meal"));
        const QList<AdviceTarget> found = RecipeImprovementAdvisor::findProteinCandidates(
            recipe, stock, limitedBy("lysine", {"krill / squid"}), config);
        QVERIFY(!found.isEmpty());
        QCOMPARE(found.first().displayName, QStringLiteral("Casein"));
        // The lysine table does not propose krill, so a second target can only be the hint. Casein
        // stays in front in either case.
        QCOMPARE(found.size(), hinted ? 2 : 1);
        if (hinted) {
            // A hint has only its identity bonus, so it ranks below every table
            // target; krill in the recipe makes it a marine recipe.
            const double bonus = inRecipe > 0.0 ? 650.0 : 550.0;
            QVERIFY2(std::abs(found.at(1).score - bonus) < 1e-9, qPrintable(QString::number(found.at(1).score)));
            QCOMPARE(found.at(1).sourceTag, inRecipe > 0.0 ? QStringLiteral("amino_hint_match|recipe_identity_marine")
                                                           : QStringLiteral("amino_hint_match|recipe_identity_general"));
            QCOMPARE(found.at(1).doseText, QStringLiteral("10–20 g/kg"));
        }
    }

    // A catalog entry has no stock to vouch for it, so it needs 20 of protein or an amino profile
    // with at least four values. The 19.9 rows with three and four values mark the second limit.
    void catalogHintNeedsProteinOrAminoProfile_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<int>("aminoValues");
        QTest::addColumn<bool>("hinted");
        QTest::addRow("protein 20") << 20.0 << 0 << true;
        QTest::addRow("protein 19.9") << 19.9 << 0 << false;
        QTest::addRow("protein 19.9 with amino profile") << 19.9 << 4 << true;
        QTest::addRow("three amino values") << 19.9 << 3 << false;
    }

    void catalogHintNeedsProteinOrAminoProfile()
    {
        QFETCH(double, protein);
        QFETCH(int, aminoValues);
        QFETCH(bool, hinted);
        Ingredient squid = identityRow("squid_powder", "Squid Powder", "dry");
        squid.protein.set(protein);
        // Fills the first few places of the profile; which amino acids these are does not matter,
        // only how many values are present. This must happen before the catalog is built from
        // squid.
        for (int i = 0; i < aminoValues; ++i)
            squid.aminoProfile[size_t(i)] = 2.0;
        const IngredientCatalog catalog{squid};
        InsightConfig config;
        config.catalog = &catalog;
        const QList<AdviceTarget> found = RecipeImprovementAdvisor::findProteinCandidates(
            kGeneralRecipe, {}, limitedBy("lysine", {"squid"}), config);
        // Nothing else is on offer and no table supplies squid for lysine, so an empty result
        // shows that the hint itself was refused.
        QCOMPARE(found.size(), hinted ? 1 : 0);
    }

    void atMostTwoAreKept()
    {
        const IngredientCatalog catalog{identityRow("casein", "Casein", "dry"),
                                        identityRow("whey_protein", "Whey Protein", "dry"),
                                        identityRow("blood_plasma", "Blood Plasma", "dry")};
        InsightConfig config;
        config.catalog = &catalog;
        const QList<AdviceTarget> found =
            RecipeImprovementAdvisor::findProteinCandidates(kGeneralRecipe, {}, limitedBy("lysine"), config);
        // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in the list would otherwise split the macro's arguments.
        QCOMPARE(adviceTargetNames(found), (QStringList{"Whey Protein", "Casein"}));
    }

    // Hints are gathered only while fewer than two table targets were found,
    // since a hint scores below every table target; the debug line gathers
    // them anyway, and the pair kept must be the same either way.
    void hintsNeverOutrankTwoTableTargets()
    {
        Ingredient krill = identityRow("krill_meal", "Krill Meal", "dry");
        // Protein of 60 is well above the 20 a hint needs, so krill really is a candidate once
        // hints are gathered. With a lower value the comparison would prove nothing.
        krill.protein.set(60.0);
        const IngredientCatalog catalog{identityRow("casein", "Casein", "dry"),
                                        identityRow("whey_protein", "Whey Protein", "dry"), krill};
        InsightConfig config;
        config.catalog = &catalog;
        const RecipeCompositionInsight insight = limitedBy("lysine", {"krill"});
        const QStringList kept =
            adviceTargetNames(RecipeImprovementAdvisor::findProteinCandidates(kGeneralRecipe, {}, insight, config));
        // The filter applies to the whole process, not just to this test, so it has to be undone
        // afterwards.
        QLoggingCategory::setFilterRules(QStringLiteral("qvn.advisor.advice.debug=true"));
        const QStringList gathered =
            adviceTargetNames(RecipeImprovementAdvisor::findProteinCandidates(kGeneralRecipe, {}, insight, config));
        // Reset before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave debug output on for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(kept, (QStringList{"Whey Protein", "Casein"}));
        QCOMPARE(gathered, kept);
    }

    void actionPhrases_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QList<AdviceTarget>>("targets");
        QTest::addColumn<QString>("text");
        const AdviceTarget casein = target("Casein", "10–25 g/kg");
        const AdviceTarget yeast = target("Yeast Extract", "");
        // The word "by" belongs to the dose band and disappears with it, so a target without a
        // band is named alone.
        QTest::addRow("two targets, one without band")
            << "Add" << QList<AdviceTarget>{casein, yeast} << "Add Casein by 10–25 g/kg or Yeast Extract";
        // Only the first two targets are spoken of, in the order given. The list is not sorted
        // again here.
        QTest::addRow("third target not named") << "Add" << QList<AdviceTarget>{yeast, casein, casein}
                                                << "Add Yeast Extract or Casein by 10–25 g/kg";
        QTest::addRow("one target") << "Reduce" << QList<AdviceTarget>{casein} << "Reduce Casein by 10–25 g/kg";
        // Without a verb there is no sentence to build, so a blank one yields no text, just as an
        // empty target list does.
        QTest::addRow("blank verb") << " " << QList<AdviceTarget>{casein} << "";
        QTest::addRow("no targets") << "Add" << QList<AdviceTarget>{} << "";
    }

    void actionPhrases()
    {
        QFETCH(QString, verb);
        QFETCH(QList<AdviceTarget>, targets);
        QFETCH(QString, text);
        QCOMPARE(adviceTargetActionText(verb, targets, kEnglish), text);
    }

    void verbHelpers()
    {
        const QList<AdviceTarget> one{target("Casein", "10–25 g/kg")};
        QCOMPARE(addTargetsActionText(one, true, kEnglish), QStringLiteral("Consider adding Casein by 10–25 g/kg"));
        QCOMPARE(addTargetsActionText(one, false, kEnglish), QStringLiteral("Add Casein by 10–25 g/kg"));
        QCOMPARE(reduceTargetsActionText({}, kEnglish), QString());
        // A blank name yields no phrase even though a dose is present; otherwise the advice would
        // give an amount of nothing in particular.
        QCOMPARE(adviceTargetPhrase(target("  ", "10 g/kg"), kEnglish), QString());
        // The sentence names a built-in ingredient as the language does; the user's own name stays.
        AdviceTarget krill = target("Krill Meal", "");
        krill.key = QStringLiteral("krill_meal");
        // Only the ingredient name is translated, while the verb stays English. The key leads to
        // the built-in ingredient, and the display name must still be its standard name.
        QCOMPARE(addTargetsActionText({krill}, false, displayLanguageOf(QStringLiteral("de"))),
                 QStringLiteral("Add Krillmehl"));
        QCOMPARE(krill.displayName, QStringLiteral("Krill Meal"));
        AdviceTarget own = target("Anna's krill mix", "");
        own.key = QStringLiteral("krill_meal");
        // The key is the same as for the krill above, but the name is the user's own. Translating
        // by key alone would overwrite it.
        QCOMPARE(addTargetsActionText({own}, false, displayLanguageOf(QStringLiteral("de"))),
                 QStringLiteral("Add Anna's krill mix"));
    }
};

QTEST_GUILESS_MAIN(TestProteinCandidateSearch)
#include "TestProteinCandidateSearch.moc"
