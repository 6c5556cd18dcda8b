/*
 * Checks how preservation ingredients are recognised, found in a catalogue, dosed for a target and
 * carried into an optimizer result. The central path runs from applyTarget, which works out the
 * amounts from the recipe's liquid base and returns a plan with the changed recipe, to
 * mergeSuggestions, which replaces older preservation proposals in a result with those of the
 * plan. Added glycol is balanced by taking out extra water first and egg liquid second. Most
 * amounts come from one example recipe with a liquid base of 200 ml, so a change to it shifts the
 * expected numbers in many tests.
 */
#include "core/Ingredient.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/PreservationSupport.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(OptimizationChange)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

Ingredient row(const QString &id, const QString &name, const QString &role = QString(),
               const QString &tags = QString())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = tags;
    // Only a role marks the preservation data as present. Rows made without one can be found by id
    // or name alone.
    if (!role.isEmpty()) {
        i.preservation.present = true;
        i.preservation.role = role;
    }
    return i;
}

QList<Ingredient> preservationCatalog()
{
    // The order matters: mergeIntoAResult removes the sorbate by its index, 2.
    return {row("fishmeal", "Fishmeal"), row("propylene_glycol", "Propylene Glycol"),
            row("potassium_sorbate", "Potassium Sorbate"), row("salt", "Salt")};
}

/** 2 eggs at 55 ml, 20 ml of water and 70 g of flavours: a liquid base of 200 ml. */
Recipe profileTwoExample()
{
    // The two dry lines add up to 1000 g, so amounts per kg and amounts in the recipe are the same
    // numbers. The liquid base is 2 × 55 + 20 + 70 = 200 ml.
    Recipe recipe = recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal"),
                              recipeLine("Semolina", 400.0, "dry", "semolina"),
                              recipeLine("Strawberry flavour", 70.0, "flavour", "strawberry_flavour")},
                             2.0, 20.0);
    recipe.mlPerEgg = 55.0;
    return recipe;
}

// Turns a list of changes into one line of text, so that a single comparison covers action, name,
// grams and order. Grams are rounded to two decimals, and smaller differences do not show.
QString changeText(const QList<OptimizationChange> &changes)
{
    QStringList parts;
    for (const OptimizationChange &c : changes)
        parts << QStringLiteral("%1 %2 %3").arg(c.action, c.ingredient, QString::number(c.grams, 'f', 2));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestPreservationSupport : public QObject
{
    Q_OBJECT
private slots:
    void preservationSuggestions_data()
    {
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<bool>("preservation");
        // The goal text is enough by itself; fishmeal is no preservative, as the last row shows
        // with another goal.
        QTest::addRow("goal says preservation") << "Fishmeal" << "Preservation target support" << true;
        QTest::addRow("potassium sorbate") << "Potassium sorbate" << "" << true;
        // "Polysorbate" ends in "sorbate", so a bare substring test would take this emulsifier for
        // a preservative.
        QTest::addRow("polysorbate 80") << "Polysorbate 80" << "" << false;
        QTest::addRow("salt") << "Sea salt" << "" << true;
        QTest::addRow("mono propylene glycol") << "Mono propylene glycol" << "" << true;
        // The German spelling has to be recognised too.
        QTest::addRow("propylenglykol") << "Propylenglykol" << "" << true;
        // Glycerol looks much like glycol but must not be matched.
        QTest::addRow("glycerol") << "Glycerol" << "" << false;
        QTest::addRow("fishmeal") << "Fishmeal" << "Improve attraction" << false;
    }
    void preservationSuggestions()
    {
        QFETCH(QString, ingredient);
        QFETCH(QString, goal);
        OptimizationSuggestion suggestion;
        suggestion.ingredientName = ingredient;
        suggestion.goal = goal;
        QTEST(isPreservationSuggestion(suggestion), "preservation");
    }

    void catalogSearches()
    {
        // "polysorbate 80" mentions neither sorbate nor glycol for these searches.
        const QList<Ingredient> emulsifier{row("polysorbate_80", "Polysorbate 80 propylene glycol sorbate")};
        // The name even contains "propylene glycol" and "sorbate" in full, so the exclusion of
        // polysorbate has to win over every other match in it.
        QVERIFY(!findPotassiumSorbateIngredient(emulsifier));
        QVERIFY(!findPropyleneGlycolIngredient(emulsifier));

        QList<Ingredient> glycols{row("mpg", "Mono propylene glycol"), row("propylene_glycol", "PG", "Humectant")};
        // The second row wins through its role, although the first one already matches by name.
        QCOMPARE(findPropyleneGlycolIngredient(glycols)->id, QStringLiteral("propylene_glycol"));
        // The role text stays in place but counts only while the data is marked as present.
        // Without it the search falls back to the first row, which matches by name.
        glycols[1].preservation.present = false;
        QCOMPARE(findPropyleneGlycolIngredient(glycols)->id, QStringLiteral("mpg"));
        QVERIFY(!findPropyleneGlycolIngredient({row("glycerol", "Glycerol")}));

        const QList<Ingredient> sorbates{row("sorbic_mix", "Sorbate mix"),
                                         row("potassium_sorbate", "E202", "PRESERVATIVE")};
        // The role is compared without regard to case and again beats an earlier row that has
        // "Sorbate" in its name.
        QCOMPARE(findPotassiumSorbateIngredient(sorbates)->id, QStringLiteral("potassium_sorbate"));

        // Three grades of match, placed with the weakest first so that list order cannot give the
        // right answer by chance. The checks below shorten the list from the end: the role wins,
        // then sea salt, then any other salt.
        const QList<Ingredient> salts{row("rock_salt", "Rock salt"), row("sea_salt_fine", "Fine sea salt"),
                                      row("brine_mix", "Brine mix", "SALT")};
        QCOMPARE(findSaltIngredient(salts)->id, QStringLiteral("brine_mix"));
        QCOMPARE(findSaltIngredient(salts.mid(0, 2))->id, QStringLiteral("sea_salt_fine"));
        QCOMPARE(findSaltIngredient(salts.mid(0, 1))->id, QStringLiteral("rock_salt"));
        QVERIFY(!findSaltIngredient({row("fishmeal", "Fishmeal")}));
    }

    void removingAndTakingBackPreservationChanges()
    {
        QList<OptimizationChange> changes{{"add", "Salt", 7.0}, {"adjust", "Fishmeal", -5.0},
                                          {"increase", "Potassium sorbate", 3.0}};
        // Edits the list in place. Both the "add" and the "increase" entry go, so the ingredient
        // decides and not the action.
        removePreservationChanges(changes);
        QCOMPARE(changeText(changes), QStringLiteral("adjust Fishmeal -5.00"));

        const Recipe preserved = recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Propylene glycol", 40.0, "liquid"),
                                           recipeLine("Salt", 2.0)});
        // Despite its name, applyChanges undoes the listed changes here, giving back the recipe as
        // it was before preservation.
        const Recipe before = PreservationSupport::applyChanges(
            preserved, {{"add", "Propylene glycol", 30.0}, {"remove", "Salt", 5.0}, {"add", "Fishmeal", 100.0}});
        // The 30 g that were added come off again: 40 - 30 = 10.
        QVN_COMPARE_NEAR(lineAmountForKey(before, QStringLiteral("Propylene glycol")), 10.0, 1e-12);
        // Undoing a removal adds the grams back: 2 + 5 = 7.
        QVN_COMPARE_NEAR(lineAmountForKey(before, QStringLiteral("Salt")), 7.0, 1e-12);
        // Fishmeal is no preservation ingredient, so its entry is ignored and the line keeps its
        // 500 g.
        QVN_COMPARE_NEAR(lineAmountForKey(before, QStringLiteral("Fishmeal")), 500.0, 1e-12);
    }

    void diffRecipes_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("changes");
        // A difference of 0.7 g is too small to be reported.
        QTest::addRow("0.5 to 1.2 is nothing") << 0.5 << 1.2 << "";
        QTest::addRow("0 to 3 is an add") << 0.0 << 3.0 << "add Salt 3.00";
        // A removal carries positive grams, the action giving the direction; an adjustment is
        // signed, as the next row shows with -3.00.
        QTest::addRow("3 to 0 is a remove") << 3.0 << 0.0 << "remove Salt 3.00";
        QTest::addRow("10 to 7 is an adjustment") << 10.0 << 7.0 << "adjust Salt -3.00";
    }
    void diffRecipes()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        const auto recipeWith = [](double grams) {
            // Zero grams means that the salt line is absent, not that it is present with 0 g.
            return grams > 0.0 ? recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Salt", grams)})
                               : recipeOf({recipeLine("Fishmeal", 500.0)});
        };
        QTEST(changeText(PreservationSupport::diffRecipes(recipeWith(before), recipeWith(after))), "changes");
    }

    void diffListsKeysByFirstAppearance()
    {
        // The names are not in alphabetical order, so a diff that sorted its keys would be
        // noticed.
        const Recipe before = recipeOf({recipeLine("Zeolite", 10.0), recipeLine("Almond meal", 10.0),
                                         recipeLine("Maize", 10.0)});
        const Recipe after = recipeOf({recipeLine("Maize", 20.0), recipeLine("Salt", 7.0), recipeLine("Betaine", 5.0),
                                        recipeLine("Almond meal", 20.0)});
        // Keys of the first recipe come first in their own order, then those found only in the
        // second. Maize leads the second recipe but stays third here.
        QCOMPARE(changeText(PreservationSupport::diffRecipes(before, after)),
                 QStringLiteral("remove Zeolite 10.00; adjust Almond meal 10.00; adjust Maize 10.00; add Salt 7.00; "
                                "add Betaine 5.00"));
    }

    void profileTwoTarget()
    {
        const Recipe recipe = profileTwoExample();
        const PreservationSupportPlan plan =
            PreservationSupport::applyTarget(recipe, 2, preservationCatalog(), {}, 55.0);
        QVN_COMPARE_NEAR(plan.target.liquid.liquidBaseMl, 200.0, 1e-9);
        // 30 ml of glycol for 200 ml of liquid base is 0.15 per ml. In the same way 3 g of sorbate
        // and 7 g of salt are 0.015 and 0.035 per ml.
        QVN_COMPARE_NEAR(plan.target.propyleneGlycolAdd, 30.0, 1e-9);
        QVN_COMPARE_NEAR(plan.target.potassiumSorbateAdd, 3.0, 1e-9);
        QVN_COMPARE_NEAR(plan.target.saltAdd, 7.0, 1e-9);
        QVERIFY(plan.changed);
        QVN_COMPARE_NEAR(lineAmountForKey(plan.recipe, QStringLiteral("Propylene Glycol")), 30.0, 1e-9);
        QVN_COMPARE_NEAR(lineAmountForKey(plan.recipe, QStringLiteral("Potassium Sorbate")), 3.0, 1e-9);
        QVN_COMPARE_NEAR(lineAmountForKey(plan.recipe, QStringLiteral("Salt")), 7.0, 1e-9);
        // The 30 ml of glycol first use up the 20 ml of extra water, and only the remaining 10 ml
        // come out of the egg liquid. 30 - 20 - 10 leaves no net increase.
        QVN_COMPARE_NEAR(plan.extraWaterReplaced, 20.0, 1e-9);
        QVN_COMPARE_NEAR(plan.eggLiquidReplaced, 10.0, 1e-9);
        // 10 ml at 55 ml per egg is about 0.18 eggs; the note below prints it rounded to 0.2.
        QVN_COMPARE_NEAR(plan.eggsReduced, 10.0 / 55.0, 1e-12);
        QVN_COMPARE_NEAR(plan.netLiquidIncrease, 0.0, 1e-9);
        QVN_COMPARE_NEAR(plan.recipe.extraWaterMlPerKg, 0.0, 1e-9);
        QVN_COMPARE_NEAR(plan.recipe.eggsPerKg, 2.0 - 10.0 / 55.0, 1e-12);
        // The notes are compared as a whole list, so their wording and their order are both fixed.
        QCOMPARE(plan.notes,
                 (QStringList{"Propylene Glycol replaces 20 ml/kg of extra water.",
                              "Propylene Glycol replaces 10 ml/kg of liquid egg contribution.",
                              "Liquid eggs reduced by 0.2 eggs/kg to keep the liquid phase balanced.",
                              "Functional liquids, flavours and oils are included in the preservation target but are "
                              "not reduced automatically."}));
        // One setting change for the water and one for the eggs, in that order. Only the water
        // change is marked as physical.
        QCOMPARE(plan.settingChanges.size(), 2);
        QCOMPARE(plan.settingChanges.at(0).id, QStringLiteral("opt.preservation_physical_water"));
        QVERIFY(plan.settingChanges.at(0).physical);
        QVN_COMPARE_NEAR(plan.settingChanges.at(0).delta, -20.0, 1e-9);
        QCOMPARE(plan.settingChanges.at(1).id, QStringLiteral("opt.preservation_egg_reduce"));
        QVERIFY(!plan.settingChanges.at(1).physical);

        // The view's evaluation without a catalog asks the same amounts.
        const PreservationTargetStatus status = PreservationSupport::evaluateTarget(recipe, 2, 55.0, 0.5, nullptr);
        QVN_COMPARE_NEAR(status.propyleneGlycolAdd, 30.0, 1e-9);
        QVN_COMPARE_NEAR(status.potassiumSorbateAdd, 3.0, 1e-9);
        QVN_COMPARE_NEAR(status.saltAdd, 7.0, 1e-9);
        // The example recipe contains none of the three ingredients yet.
        QVERIFY(!status.met);
    }

    void eggReplacementOptions_data()
    {
        QTest::addColumn<bool>("reduceEggs");
        QTest::addColumn<double>("eggLiquidMl");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("eggsAfter");
        QTest::addColumn<double>("netIncrease");
        QTest::addColumn<bool>("skipped");
        // The default case: 10 of the 30 ml of glycol have to come out of the eggs, which leaves 2
        // - 10/55 eggs and no extra liquid.
        QTest::addRow("eggs reduced") << true << 55.0 << 20.0 << 2.0 - 10.0 / 55.0 << 0.0 << false;
        // With the eggs kept, the 10 ml that water cannot cover remain as a net increase.
        QTest::addRow("eggs kept") << false << 55.0 << 20.0 << 2.0 << 10.0 << true;
        // A base of 75 ml asks 11.25 ml of glycol; 5 ml of water take part of it, no egg liquid the rest.
        QTest::addRow("no egg liquid setting") << true << 0.0 << 5.0 << 2.0 << 6.25 << false;
    }
    void eggReplacementOptions()
    {
        QFETCH(bool, reduceEggs);
        QFETCH(double, eggLiquidMl);
        QFETCH(double, extraWater);
        Recipe recipe = profileTwoExample();
        recipe.extraWaterMlPerKg = extraWater;
        // The egg volume passed here decides, not the mlPerEgg stored in the recipe. In the last
        // row it is 0.0 while the recipe still says 55, and the base shrinks to 5 ml of water + 70
        // g of flavour = 75 ml.
        const PreservationSupportPlan plan = PreservationSupport::applyTarget(
            recipe, 2, preservationCatalog(), {}, eggLiquidMl, PreservationSupportOptions{true, reduceEggs});
        QFETCH(double, eggsAfter);
        QFETCH(double, netIncrease);
        QFETCH(bool, skipped);
        QVN_COMPARE_NEAR(plan.recipe.eggsPerKg, eggsAfter, 1e-12);
        QVN_COMPARE_NEAR(plan.netLiquidIncrease, netIncrease, 1e-9);
        // Skipped means that the option held the replacement back. The last row replaces no egg
        // either, but only because there is no egg liquid to take, so the flag stays false and no
        // note appears.
        QCOMPARE(plan.eggReplacementSkipped, skipped);
        QCOMPARE(plan.notes.contains(
                     QStringLiteral("Liquid egg replacement was skipped to avoid lowering bait-performance score.")),
                 skipped);
    }

    void targetAlreadyMet()
    {
        Recipe recipe = profileTwoExample();
        // These amounts fall slightly short of the 30, 3 and 7 that the example asks for, by 0.4,
        // 0.4 and 0.5, and must still count as met.
        recipe.items.append(recipeLine("Propylene Glycol", 29.6, "liquid", "propylene_glycol"));
        recipe.items.append(recipeLine("Potassium Sorbate", 2.6, "dry", "potassium_sorbate"));
        recipe.items.append(recipeLine("Salt", 6.5, "dry", "salt"));
        const PreservationSupportPlan plan = PreservationSupport::applyTarget(recipe, 2, preservationCatalog(), {}, 55.0);
        QVERIFY(plan.target.met);
        QVERIFY(!plan.changed);
        // A target already met is reported with a note, unlike profile 0, which stays silent.
        QCOMPARE(plan.notes, QStringList{"Selected preservation target already met."});
        QCOMPARE(plan.recipe.items.size(), recipe.items.size());

        // Merging it strips earlier preservation proposals from a result.
        OptimizationResult result;
        // The salt entries stand for proposals left over from an earlier run; the krill meal has
        // nothing to do with preservation and has to survive.
        result.changes = {{"add", "Salt", 7.0}, {"add", "Krill meal", 20.0}};
        OptimizationSuggestion salt;
        salt.ingredientName = QStringLiteral("Salt");
        OptimizationSuggestion krill;
        krill.ingredientName = QStringLiteral("Krill meal");
        result.suggestions = {salt, krill};
        // Merging is worth doing even when the plan changes nothing, because it also clears
        // outdated proposals from both the changes and the suggestions.
        PreservationSupport::mergeSuggestions(result, recipe, plan, {});
        QCOMPARE(changeText(result.changes), QStringLiteral("add Krill meal 20.00"));
        QCOMPARE(result.suggestions.size(), 1);
        QCOMPARE(result.suggestions.at(0).ingredientName, QStringLiteral("Krill meal"));
        QCOMPARE(result.evidenceNotes, QStringList{"Selected preservation target already met."});
    }

    void nothingForProfileZero()
    {
        const PreservationSupportPlan plan =
            PreservationSupport::applyTarget(profileTwoExample(), 0, preservationCatalog(), {}, 55.0);
        QVERIFY(!plan.changed);
        QVERIFY(plan.notes.isEmpty());
        // Profile 0 asks for no preservation, so the target is not valid, which is different from
        // a valid target that is met.
        QVERIFY(!plan.target.valid);
    }

    void mergeIntoAResult()
    {
        const Recipe recipe = profileTwoExample();
        QList<Ingredient> catalog = preservationCatalog();
        // Removing by index relies on the order in preservationCatalog().
        catalog.removeAt(2); // no sorbate
        const PreservationSupportPlan plan = PreservationSupport::applyTarget(recipe, 2, catalog, {}, 55.0);
        // The missing sorbate does not stop the plan: glycol and salt are still dosed and the gap
        // is only noted.
        QVERIFY(plan.notes.contains(QStringLiteral("Missing preservation ingredient: Potassium Sorbate")));

        OptimizationResult result;
        OptimizationSuggestion salt;
        salt.action = QStringLiteral("add");
        salt.ingredientName = QStringLiteral("salt");
        // 6.2 g differs from the planned 7 g by 0.8 g, close enough for the existing suggestion to
        // stand. Its lower-case name has to match "Salt" as well.
        salt.grams = 6.2;
        result.suggestions = {salt};
        // Inventory rows exist for the two ingredients that the plan can add, so any inventory
        // issue below stems from the sorbate.
        InventoryIngredientRow glycolRow;
        glycolRow.id = QStringLiteral("propylene_glycol");
        glycolRow.name = QStringLiteral("Propylene Glycol");
        InventoryIngredientRow saltRow;
        saltRow.id = QStringLiteral("salt");
        saltRow.name = QStringLiteral("Salt");
        PreservationSupport::mergeSuggestions(result, recipe, plan, {glycolRow, saltRow});

        // The result started without a candidate; the merged changes make it one.
        QVERIFY(result.hasCandidate);
        // The salt change is listed with the planned 7 g even though no second salt suggestion is
        // made.
        QCOMPARE(changeText(result.changes), QStringLiteral("add Propylene Glycol 30.00; add Salt 7.00"));
        // Salt was suggested already within 1 g: only the glycol suggestion is new.
        QCOMPARE(result.suggestions.size(), 2);
        QCOMPARE(result.suggestions.at(1).ingredientName, QStringLiteral("Propylene Glycol"));
        QCOMPARE(result.suggestions.at(1).goal, QStringLiteral("Preservation target support"));
        QCOMPARE(result.suggestions.at(1).note,
                 QStringLiteral("Add Propylene Glycol to reach the selected preservation target."));
        QCOMPARE(result.missingIngredients, QStringList{"Potassium Sorbate"});
        QVERIFY(result.hasInventoryIssues);
        // A candidate may exist and still not be applicable: the missing sorbate blocks it.
        QVERIFY(!result.canApply);
        // The preservation changes are also kept in a list of their own, here glycol and salt.
        QCOMPARE(result.preservationChanges.size(), 2);
        QCOMPARE(result.evidenceNotes, plan.notes);
    }
};

QTEST_GUILESS_MAIN(TestPreservationSupport)
#include "TestPreservationSupport.moc"
