/*
 * Pins down the small rules that the shelf correction is built from, by calling the free functions
 * directly on hand-built recipes, catalogs and stock rows. They cover which lines count as water,
 * how water is removed, which changes count as preservation, how support ingredients are found and
 * added, and how doses are worked out. No engine or trial is involved, and each test builds its
 * own data. Many cases are lookalikes such as watermelon, or amounts right at a limit, because
 * that is where matching and thresholds are easily changed by accident.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/ShelfWaterRules.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(OptimizationChange)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Tags are optional because one search test needs a row that matches by its tag and not by its
// name.
Ingredient ingredient(const QString &id, const QString &name, const QString &tags = QString())
{
    Ingredient row;
    row.id = id;
    row.name = name;
    row.functionalTags = tags;
    return row;
}

InventoryIngredientRow inventoryRow(const QString &id, const QString &name)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    return row;
}

QStringList lineNames(const Recipe &recipe)
{
    // Keeps the recipe's own line order, so comparing two of these lists checks the order and the
    // number of lines as well as the names.
    QStringList names;
    for (const RecipeLine &line : recipe.items)
        names.append(line.name);
    return names;
}

} // namespace

class TestShelfWaterRules : public QObject
{
    Q_OBJECT
private slots:
    void hydrationMode_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("mode");
        // The modes are 0 for low, 1 for high and 2 for normal. The first two rows differ only in
        // the egg: the same 15 ml is low with one and normal without.
        QTest::addRow("extra water 15 with an egg is low") << recipeOf({recipeLine("Fishmeal", 500.0)}, 1.0, 15.0) << 0;
        QTest::addRow("extra water 15 without eggs is normal") << recipeOf({recipeLine("Fishmeal", 500.0)}, 0.0, 15.0)
                                                               << 2;
        // Extra water and water lines are added together: 100 + 60 = 160 lies above the limit of
        // 150, although neither part does so alone.
        QTest::addRow("extra 100 plus a Water line of 60 is high")
            << recipeOf({recipeLine("Water", 60.0, "liquid")}, 5.0, 100.0) << 1;
        QTest::addRow("exactly 150 is still normal") << recipeOf({}, 0.0, 150.0) << 2;
        QTest::addRow("a water line counts whatever its type")
            << recipeOf({recipeLine("Tap water", 160.0, "flavour")}, 0.0, 0.0) << 1;
        // "Watermelon" is not the word water: the flavour adds nothing to the water.
        QTest::addRow("watermelon flavour is no water")
            << recipeOf({recipeLine("Watermelon Flavour", 200.0, "flavour")}, 1.0, 10.0) << 0;
    }
    void hydrationMode()
    {
        QFETCH(Recipe, recipe);
        // The column holds plain numbers, so the result is cast to int. Reordering the enumerators
        // would therefore change the expected values in the table.
        QTEST(int(shelfHydrationMode(recipe)), "mode");
    }

    void plainWaterLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("plain");
        QTest::addRow("water") << "Water" << "liquid" << true;
        // A flavour type excludes a line even when its name is just Water, in either spelling and
        // regardless of case or blanks around it. This is stricter than the hydration mode, which
        // counts water lines of any type.
        QTest::addRow("water typed flavour") << "Water" << "flavour" << false;
        QTest::addRow("water typed flavor with blanks") << "Water" << " Flavor " << false;
        QTest::addRow("glycerine water") << "Glycerine water" << "liquid" << false;
        QTest::addRow("egg water") << "Egg water" << "liquid" << false;
        QTest::addRow("liver water") << "Liver water" << "liquid" << false;
        // The word oil does not exclude a line by itself: Oil water is left out, but Fish oil
        // water counts as plain.
        QTest::addRow("fish oil water") << "Fish oil water" << "liquid" << true;
        QTest::addRow("oil water") << "Oil water" << "liquid" << false;
        QTest::addRow("watermelon flavour") << "Watermelon Flavour" << "liquid" << false;
        QTest::addRow("fishmeal") << "Fishmeal" << "dry" << false;
    }
    void plainWaterLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QTEST(isPlainWaterLine(recipeLine(name, 10.0, type)), "plain");
    }

    void plainWaterTotalAndRemoval()
    {
        Recipe recipe = recipeOf({recipeLine("Water", 50.0, "liquid"), recipeLine("Salmon oil", 30.0, "liquid"),
                                  recipeLine("Spring water", 10.0, "liquid"), recipeLine("Broken water", -5.0, "liquid")},
                                 0.0, 20.0);
        // Extra water 20 plus the lines of 50 and 10 make 80. The oil is not water, and the line
        // set up with -5 does not lower the sum.
        QVN_COMPARE_NEAR(plainWaterTotal(recipe), 80.0, 1e-12);

        // Extra water is used up first and the lines follow in recipe order: 20 of the 30 come
        // from the extra water, 10 from the first line, and the spring water is not reached.
        removePlainWater(recipe, 30.0);
        QVN_COMPARE_NEAR(recipe.extraWaterMlPerKg, 0.0, 1e-12);
        QVN_COMPARE_NEAR(recipe.items.at(0).gramsPerKg, 40.0, 1e-12);
        QVN_COMPARE_NEAR(recipe.items.at(2).gramsPerKg, 10.0, 1e-12);

        // More than there is: every plain line ends at 0, nothing else moves, a negative line is never raised.
        removePlainWater(recipe, 500.0);
        QVN_COMPARE_NEAR(recipe.items.at(0).gramsPerKg, 0.0, 1e-12);
        QVN_COMPARE_NEAR(recipe.items.at(1).gramsPerKg, 30.0, 1e-12);
        QVN_COMPARE_NEAR(recipe.items.at(2).gramsPerKg, 0.0, 1e-12);
        QVN_COMPARE_NEAR(recipe.items.at(3).gramsPerKg, 0.0, 1e-12);
        QVN_COMPARE_NEAR(plainWaterTotal(recipe), 0.0, 1e-12);

        Recipe untouched = recipeOf({recipeLine("Water", 50.0, "liquid")}, 0.0, 20.0);
        // An amount this small counts as nothing to remove. The check allows only 1e-12, so even a
        // loss of 1e-10 would be noticed.
        removePlainWater(untouched, 1e-10);
        QVN_COMPARE_NEAR(untouched.extraWaterMlPerKg, 20.0, 1e-12);
    }

    void preservationChanges_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<bool>("preservation");
        QTest::addRow("empty list") << QList<OptimizationChange>{} << false;
        // Removing something never counts as preservation here, not even for water, and the action
        // is recognised despite its capitals and blanks.
        QTest::addRow("only removals of salt and water")
            << QList<OptimizationChange>{{"remove", "Salt", 5.0}, {" Remove ", "Water", 10.0}} << false;
        // An adjustment of water counts even with a negative amount, since taking water out is a
        // way to preserve.
        QTest::addRow("adjusting tap water") << QList<OptimizationChange>{{"adjust", "Tap water", -10.0}} << true;
        QTest::addRow("adding glycerine") << QList<OptimizationChange>{{"add", "Glycerine", 20.0}} << true;
        QTest::addRow("adding potassium sorbate") << QList<OptimizationChange>{{"add", "Potassium sorbate", 3.0}} << true;
        QTest::addRow("watermelon flavour is no water")
            << QList<OptimizationChange>{{"add", "Watermelon Flavour", 20.0}} << false;
        QTest::addRow("fishmeal") << QList<OptimizationChange>{{"add", "Fishmeal", 20.0}} << false;
    }
    void preservationChanges()
    {
        QFETCH(QList<OptimizationChange>, changes);
        QTEST(hasPreservationChange(changes), "preservation");
    }

    void supportIngredientSearch()
    {
        // The lookalikes stand before the real entries on purpose: a search that took the first
        // match would return the emulsifier blend for glycer and the polysorbate for sorbate. The
        // liquid base matches glycer only through its tag.
        const QList<Ingredient> catalog{ingredient("glycerol_blend", "Glycerol emulsifier blend"),
                                        ingredient("liquid_base", "Liquid base", "glycer"),
                                        ingredient("glycerine", "Glycerine"),
                                        ingredient("polysorbate_80", "Polysorbate 80 sorbate carrier"),
                                        ingredient("potassium_sorbate", "Potassium sorbate")};
        // Has to exist before the first search, or the skip messages would be missed.
        LogCapture log("qvn.optimizer");
        const Ingredient *glycerine = findPreservationSupportIngredient(catalog, QStringLiteral("GLYCER"));
        QVERIFY(glycerine);
        QCOMPARE(glycerine->id, QStringLiteral("glycerine"));
        // One message of each kind shows that both lookalikes were met and turned down on the way.
        // They are counted before the sorbate search can add messages of its own.
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT_SHELF_SKIP_EMULSIFIER]")).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT_SHELF_REJECT_NON_PRESERVATION]")).size(), 1);

        const Ingredient *sorbate = findPreservationSupportIngredient(catalog, QStringLiteral("sorbate"));
        QVERIFY(sorbate);
        QCOMPARE(sorbate->id, QStringLiteral("potassium_sorbate"));
        QVERIFY(!findPreservationSupportIngredient(catalog, QStringLiteral("propylene")));

        // The plain name search gives null when nothing matches. It also accepts part of a name in
        // any case, so POTASSIUM finds Potassium sorbate.
        QVERIFY(!findCatalogIngredientByName(catalog, QStringLiteral("propylene")));
        QCOMPARE(findCatalogIngredientByName(catalog, QStringLiteral("POTASSIUM"))->id,
                 QStringLiteral("potassium_sorbate"));
    }

    void catalogSupportDelta()
    {
        const QList<Ingredient> catalog{ingredient("glycerine", "Glycerine"), ingredient("fishmeal", "Fishmeal")};
        const Recipe recipe = recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal")});

        // Zero and amounts close to zero must not leave an empty Glycerine line behind.
        for (const double grams : {0.0, 1e-10})
            QCOMPARE(lineNames(recipeWithCatalogSupportDelta(recipe, catalog, QStringLiteral("glycer"), grams)),
                     lineNames(recipe));
        // A keyword without a match in the catalog returns the recipe with its lines unchanged
        // instead of failing.
        QCOMPARE(lineNames(recipeWithCatalogSupportDelta(recipe, catalog, QStringLiteral("sorbate"), 5.0)),
                 lineNames(recipe));

        const Recipe once = recipeWithCatalogSupportDelta(recipe, catalog, QStringLiteral("glycer"), 20.0);
        QCOMPARE(lineNames(once), (QStringList{"Fishmeal", "Glycerine"}));
        QCOMPARE(once.items.at(1).ingredientId, QStringLiteral("glycerine"));
        // A second dose has to grow the existing line, 20 + 5 = 25, because a duplicate line would
        // split the amount over two entries.
        const Recipe twice = recipeWithCatalogSupportDelta(once, catalog, QStringLiteral("glycer"), 5.0);
        QCOMPARE(lineNames(twice), (QStringList{"Fishmeal", "Glycerine"}));
        QVN_COMPARE_NEAR(twice.items.at(1).gramsPerKg, 25.0, 1e-12);
    }

    void inventoryLineDelta()
    {
        // The id is left empty on purpose, so matching has to work by name and a new line needs an
        // id made from that name.
        const InventoryIngredientRow seaSalt = inventoryRow(QString(), QStringLiteral("sea salt"));
        // Sea-Salt and sea salt are taken as the same ingredient despite the hyphen and capitals,
        // so the amount grows from 4 to 7 and no line is added.
        const Recipe matching = recipeOf({recipeLine("Sea-Salt", 4.0)});
        const Recipe grown = recipeWithInventoryLineDelta(matching, seaSalt, 3.0);
        QCOMPARE(grown.items.size(), 1);
        QVN_COMPARE_NEAR(grown.items.at(0).gramsPerKg, 7.0, 1e-12);

        const Recipe added = recipeWithInventoryLineDelta(recipeOf({recipeLine("Fishmeal", 500.0)}), seaSalt, 3.0);
        QCOMPARE(added.items.size(), 2);
        // With no id in stock, the name sea salt becomes sea_salt, while the visible name stays as
        // it was.
        QCOMPARE(added.items.at(1).ingredientId, QStringLiteral("sea_salt"));
        QCOMPARE(added.items.at(1).name, QStringLiteral("sea salt"));
        QVN_COMPARE_NEAR(added.items.at(1).gramsPerKg, 3.0, 1e-12);

        // QCOMPARE is fuzzy for doubles, but at 4.0 it would still tell a change of 1e-10, so this
        // shows that the tiny amount was dropped.
        QCOMPARE(recipeWithInventoryLineDelta(matching, seaSalt, 1e-10).items.at(0).gramsPerKg, 4.0);
    }

    void preservationSystem_data()
    {
        QTest::addColumn<bool>("propylene");
        QTest::addColumn<bool>("inventorySalt");
        QTest::addColumn<double>("saltDose");
        QTest::addColumn<double>("sorbateDose");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("saltGrams");
        // The rows cover both caps and both salt sources: 12 g of salt is cut to 10, 5 g of
        // sorbate to 3, and a sorbate dose of 0 adds no line. Salt in stock is preferred over the
        // catalog's Salt, which is why the second row expects Rock salt.
        QTest::addRow("glycerine, catalog salt capped at 10, no sorbate")
            << false << false << 12.0 << 0.0 << QStringList{"Fishmeal", "Glycerine", "Salt"} << 10.0;
        QTest::addRow("propylene glycol, salt from stock, sorbate capped at 3")
            << true << true << 4.0 << 5.0 << QStringList{"Fishmeal", "Propylene glycol", "Rock salt", "Potassium sorbate"}
            << 4.0;
    }
    void preservationSystem()
    {
        QFETCH(bool, propylene);
        QFETCH(bool, inventorySalt);
        QFETCH(double, saltDose);
        QFETCH(double, sorbateDose);
        const QList<Ingredient> catalog{ingredient("glycerine", "Glycerine"),
                                        ingredient("propylene_glycol", "Propylene glycol"),
                                        ingredient("salt", "Salt"), ingredient("potassium_sorbate", "Potassium sorbate")};
        // Fishmeal is in stock in both rows, so the search for salt has to pass over an unrelated
        // row before it finds Rock salt or falls back to the catalog.
        const QList<InventoryIngredientRow> rows =
            inventorySalt ? QList<InventoryIngredientRow>{inventoryRow("fishmeal", "Fishmeal"),
                                                          inventoryRow("rock_salt", "Rock salt")}
                          : QList<InventoryIngredientRow>{inventoryRow("fishmeal", "Fishmeal")};
        ShelfSupportDoses doses;
        doses.saltDose = saltDose;
        doses.sorbateDose = sorbateDose;
        const ShelfPreservationSystem system{propylene, catalog, rows, doses};
        Recipe recipe = recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal")});
        system.apply(recipe, 40.0);
        // The names come first because a failed check leaves the function, so the indexed reads
        // below run only when the lines are in the expected order: base, humectant, salt, sorbate.
        QTEST(lineNames(recipe), "lines");
        QVN_COMPARE_NEAR(recipe.items.at(1).gramsPerKg, 40.0, 1e-12);
        QFETCH(double, saltGrams);
        QVN_COMPARE_NEAR(recipe.items.at(2).gramsPerKg, saltGrams, 1e-12);
        if (recipe.items.size() > 3)
            QVN_COMPARE_NEAR(recipe.items.at(3).gramsPerKg, 3.0, 1e-12);
    }

    void trialShelfDosesFollowTheCorrection()
    {
        // Water alone, no matrix: free water 100 and an excess of 80.
        const Recipe wet = recipeOf({}, 0.0, 100.0);
        // A default insight stands for a recipe whose solids bring in no water, so the plain water
        // is all there is to correct.
        const RecipeCompositionInsight noMatrix;
        const TrialShelfCorrection correction = ShelfLife::computeTrialShelfCorrection(wet, &noMatrix);
        const ShelfSupportDoses doses = ShelfLife::computeTrialShelfState(wet, &noMatrix);
        // Guards the comparisons below: with no correction due, both sides could be zero and would
        // match without proving anything.
        QVERIFY2(correction.saltG > 0.0, "the fixture needs a due correction");
        // The two calls must agree on one calculation under different names: the water share
        // becomes the carrier dose and the excess share the humectant dose.
        QVN_COMPARE_NEAR(doses.carrierDose, correction.waterShareMl, 1e-12);
        QVN_COMPARE_NEAR(doses.humectantDose, correction.excessShareMl, 1e-12);
        QVN_COMPARE_NEAR(doses.saltDose, correction.saltG, 1e-12);
        QVN_COMPARE_NEAR(doses.sorbateDose, correction.sorbateG, 1e-12);

        // At 24 ml no correction is due, and the doses add up to zero instead of shrinking to
        // small leftovers.
        const ShelfSupportDoses dry = ShelfLife::computeTrialShelfState(recipeOf({}, 0.0, 24.0), &noMatrix);
        QVN_COMPARE_NEAR(dry.saltDose + dry.sorbateDose + dry.carrierDose + dry.humectantDose, 0.0, 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestShelfWaterRules)
#include "TestShelfWaterRules.moc"
