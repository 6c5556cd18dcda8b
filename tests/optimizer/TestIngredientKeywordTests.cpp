/*
 * Checks the rules that separate dry from liquid lines, recognise emulsifiers, classify recipe
 * changes as structural or attractor changes, and turn tags into a sorted signature. Recipes and
 * ingredients are built in memory, with line types given as text so that padding and spelling can
 * be varied. The table rows carry whole Ingredient values, and the slots pass them unchanged to
 * the functions under test.
 */
#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "support/Builders.h"

#include <QTest>

// Lets QTest keep an Ingredient in a table column and fetch it again. The macro has to stay at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Ingredient)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The tab text becomes the form through knownRecipeLineType, while isOil is a separate flag that
// stays false unless passed. The id is the lower-cased name with its blanks kept.
Ingredient ingredient(const QString &name, const QString &category = QString(), const QString &tab = QString(),
                      const QString &functionalTags = QString(), bool isOil = false)
{
    Ingredient i;
    i.id = name.toLower();
    i.name = name;
    i.category = category;
    i.form = knownRecipeLineType(tab);
    i.functionalTags = functionalTags;
    i.isOil = isOil;
    return i;
}

} // namespace

class TestIngredientKeywordTests : public QObject
{
    Q_OBJECT
private slots:
    // A fixed 100 g of Semolina stands beside the tested line, so 100 means that the line was left
    // out and 150 that its 50 g counted as dry.
    void dryTotal_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("expected");
        QTest::addRow("liquid") << "liquid" << 50.0 << 100.0;
        QTest::addRow("padded Flavour") << "Flavour " << 50.0 << 100.0;
        QTest::addRow("flavor spelling is a flavour") << "flavor" << 50.0 << 100.0;
        QTest::addRow("empty kind counts") << "" << 50.0 << 150.0;
        // Negative grams count as 0 and are not subtracted: the total stays 100, not 80.
        QTest::addRow("negative dry line adds 0") << "dry" << -20.0 << 100.0;
    }
    void dryTotal()
    {
        QFETCH(QString, type);
        QFETCH(double, grams);
        const Recipe recipe = recipeOf({recipeLine("Semolina", 100.0), recipeLine("Test", grams, type)});
        QTEST(RecipeMath::dryGramsOfRecipe(recipe), "expected");
        // With no dry line the total is exactly 0, so code that divides by it has to handle that
        // case first.
        QCOMPARE(RecipeMath::dryGramsOfRecipe(recipeOf({recipeLine("Oil", 10.0, "liquid")})), 0.0);
    }

    void liquidAndEmulsifier_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<bool>("emulsifier");
        // The name wins over the form here: the line type is "dry", yet the ingredient counts as
        // liquid.
        QTest::addRow("CSL by name") << ingredient("Corn Steep Liquor (CSL)", "Additive", "dry") << true << false;
        QTest::addRow("oil by its flag") << ingredient("Hemp", "Oils", "oil", QString(), true) << true << false;
        QTest::addRow("Liquid Liver by the word and a blank") << ingredient("Liquid Liver") << true << false;
        QTest::addRow("liquidised is not") << ingredient("Liquidised krill") << false << false;
        QTest::addRow("liquid category") << ingredient("Squid", "Liquid Food") << true << false;
        QTest::addRow("liquid food tag") << ingredient("Squid", "Marine", "dry", "liquid food") << true << false;
        // The two answers are independent. This row is both liquid and emulsifier, while
        // Polysorbate 80 is an emulsifier without being liquid.
        QTest::addRow("tween in tags") << ingredient("Glycerol blend", "Additive", "liquid", "tween 80") << true << true;
        QTest::addRow("polysorbate name") << ingredient("Polysorbate 80") << false << true;
        QTest::addRow("plain powder") << ingredient("Krill meal", "Marine Protein", "dry") << false << false;
    }
    void liquidAndEmulsifier()
    {
        QFETCH(Ingredient, ingredient);
        QTEST(isLiquidIngredient(ingredient), "liquid");
        QTEST(isEmulsifierIngredient(ingredient), "emulsifier");
    }

    void structuralReduce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("structural");
        QTest::addRow("wheat flour") << "reduce" << "Wheat Flour" << true;
        QTest::addRow("krill meal") << "reduce" << "Krill Meal" << false;
        // The action is compared without its padding and capitals, so " Reduce " works like
        // "reduce".
        QTest::addRow("whey protein") << " Reduce " << "Whey Protein" << true;
        QTest::addRow("glycerol") << "reduce" << "Glycerol" << false;
        // The salt in the name has to be tested before the structural words; the order decides
        // this row.
        QTest::addRow("salted fishmeal is preservative first") << "reduce" << "Salted fishmeal" << false;
        QTest::addRow("increase is never") << "increase" << "Wheat Flour" << false;
        // "meal" alone does not settle the answer: Cornmeal is structural, Krill Meal is not.
        QTest::addRow("cornmeal") << "reduce" << "Cornmeal" << true;
        QTest::addRow("liver powder") << "reduce" << "Liver powder" << false;
    }
    void structuralReduce()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        // The grams are -10 in all rows, also for "increase", so the action text decides and not
        // the sign.
        QTEST(isStructuralReduceChange(OptimizationChange{action, name, -10.0}), "structural");
    }

    void proteinAttractor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::addRow("add LT94") << "add" << "LT94 Fishmeal" << true;
        QTest::addRow("increase brewers yeast") << "Increase" << "Brewers Yeast Flakes" << true;
        // Yeast by itself is not enough: the flakes above count as a protein attractor, the
        // extract does not.
        QTest::addRow("add yeast extract") << "add" << "Yeast Extract" << false;
        QTest::addRow("reduce krill meal") << "reduce" << "Krill Meal" << false;
    }
    void proteinAttractor()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QTEST(changesAddProteinAttractor({OptimizationChange{action, name, 10.0}}), "expected");
        // An empty change list has to give false.
        QVERIFY(!changesAddProteinAttractor({}));
    }

    // Equal sets of tags must give equal signatures, whatever their order or padding. Commas come
    // out as pipes, and parts that are blank after trimming vanish.
    void signature_data()
    {
        QTest::addColumn<QString>("functionalTags");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("expected");
        QTest::addRow("sorted parts") << "binder,protein" << "" << "binder|protein";
        QTest::addRow("reordered with a blank") << "protein,binder " << "" << "binder|protein";
        QTest::addRow("empty parts dropped") << ",, ," << "" << "";
        // Sorting before lower-casing would put "Zeta" first, because capitals sort before small
        // letters. Lower-casing first gives "alpha|zeta".
        QTest::addRow("case-sensitive sort after lower-casing") << "Zeta,alpha" << "" << "alpha|zeta";
    }
    void signature()
    {
        QFETCH(QString, functionalTags);
        QFETCH(QString, tags);
        Ingredient i;
        i.functionalTags = functionalTags;
        i.intelligenceTags = tags;
        QTEST(ingredientKeywordSignature(i), "expected");
    }

    // The search is case-sensitive, so callers have to lower-case the text beforehand:
    // "Hydrolysed" is not found by "hydrolysed". An empty keyword list matches nothing.
    void latin1Keywords()
    {
        const QList<QLatin1String> hydrolysed{QLatin1String("hydrolysate"), QLatin1String("hydrolysed"),
                                              QLatin1String("hydrolyzed"), QLatin1String("predigested")};
        QVERIFY(containsAnyLatin1Keyword(QStringLiteral("predigested fishmeal"), hydrolysed));
        QVERIFY(!containsAnyLatin1Keyword(QStringLiteral("Hydrolysed"), hydrolysed));
        QVERIFY(!containsAnyLatin1Keyword(QStringLiteral("hydrolysed"), {}));
    }
};

QTEST_GUILESS_MAIN(TestIngredientKeywordTests)
#include "TestIngredientKeywordTests.moc"
