/*
 * Checks how a recipe line is recognised as water, oil or humectant, and how it is matched to a
 * catalog ingredient. The classifying calls take a line with an optional inventory row and an
 * optional ingredient, and the cases vary which of these are given to show which one decides. The
 * lookup calls return pointers into the list they are given, so results are compared with the
 * addresses of list elements. No state passes from one slot to the next, so each can be run by
 * itself.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::identityRow;
using TestSupport::recipeLine;

class TestRecipeLineClassification : public QObject
{
    Q_OBJECT

private slots:
    // Case does not matter, but the word must stand alone: "Rose water" counts and "Wastewater"
    // does not. "Salmon oil water emulsion" contains the separate word and still is not water, so
    // finding the word is not enough.
    void water_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("water");
        QTest::addRow("plain water") << "Water" << true;
        QTest::addRow("aqua") << "AQUA" << true;
        QTest::addRow("oil emulsion") << "Salmon oil water emulsion" << false;
        QTest::addRow("rose water") << "Rose water" << true;
        QTest::addRow("wastewater") << "Wastewater" << false;
        QTest::addRow("liver") << "Liquid liver" << false;
    }

    void water()
    {
        QFETCH(QString, name);
        // Both pointers are null, so the answer can come only from the line itself.
        QTEST(RecipeMath::isWaterLine(recipeLine(name, 10, QStringLiteral("liquid")), nullptr, nullptr), "water");
    }

    void waterByIngredientOrRowName()
    {
        // The line's own name, "Liquid X", gives no hint of water, so the ingredient's name has to
        // supply it.
        const Ingredient wellWater = identityRow("x1", "Well water", QString());
        QVERIFY(RecipeMath::isWaterLine(recipeLine("Liquid X", 10, QStringLiteral("liquid")), nullptr, &wellWater));
        InventoryIngredientRow row;
        // The row's name is left unset: its id alone must be enough.
        row.id = "aqua";
        QVERIFY(RecipeMath::isWaterLine(recipeLine("Something", 10, QStringLiteral("liquid")), &row, nullptr));
    }

    void oil()
    {
        // Neither "fish_x" nor "Fish X" mentions oil, which leaves the flag as the only reason for
        // a yes.
        Ingredient flagged = identityRow("fish_x", "Fish X", QString());
        flagged.isOil = true;
        QVERIFY(RecipeMath::isOilLine(recipeLine("Whatever", 10, QStringLiteral("liquid")), nullptr, &flagged));
        // No type is passed, so the builder's default applies, and under it a name ending in "oil"
        // does not count.
        QVERIFY(!RecipeMath::isOilLine(recipeLine("Coconut oil", 10), nullptr, nullptr));
        QVERIFY(RecipeMath::isOilLine(recipeLine("Hemp OIL", 10, "flavour"), nullptr, nullptr));
        QVERIFY(!RecipeMath::isOilLine(recipeLine("Hemp oil", 10, "dry"), nullptr,
                                       nullptr)); // only liquid and flavour lines
        // Here the flag is not set by the test. The word has to be found inside the longer tag
        // "Marine Oil", with its capital letter.
        Ingredient tagged = identityRow("krill_x", "Krill X", QString());
        tagged.intelligenceTags = "Marine Oil";
        QVERIFY(RecipeMath::isOilLine(recipeLine("Krill X", 10, QStringLiteral("liquid")), nullptr, &tagged));
        // The ingredient decides when there is one.
        const Ingredient liver = identityRow("liquid_liver", "Liquid liver", QString());
        // The line's name contains "oil", yet the liver ingredient has nothing that says so, and
        // the answer is no.
        QVERIFY(!RecipeMath::isOilLine(recipeLine("Liver oil blend", 10, QStringLiteral("liquid")), nullptr, &liver));
        // Without an ingredient the row's name is read as well: "Tuna" becomes an oil line through
        // "Tuna oil".
        InventoryIngredientRow row;
        row.name = "Tuna oil";
        QVERIFY(RecipeMath::isOilLine(recipeLine("Tuna", 10, QStringLiteral("liquid")), &row, nullptr));
    }

    // "glycol" by itself proves nothing: "Monopropylene Glycol" passes and "Polypropylene glycol"
    // does not. Short forms must be whole words, so "pgx" fails although it starts with "pg".
    void humectantText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("humectant");
        QTest::addRow("mpg words") << "Monopropylene Glycol" << true;
        QTest::addRow("pg in brackets") << "MPG (pg)" << true;
        QTest::addRow("pgx") << "pgx" << false;
        QTest::addRow("glycerine") << "Glycerine" << true;
        QTest::addRow("polypropylene glycol") << "Polypropylene glycol" << false;
        QTest::addRow("humectant word") << "humectant blend" << true;
        QTest::addRow("fish oil") << "fish oil" << false;
    }

    void humectantText()
    {
        QFETCH(QString, text);
        QTEST(MoistureModel::isHumectantText(text), "humectant");
    }

    void humectantLine()
    {
        // The same name is tried twice and only the type differs: glycerine counts on a liquid
        // line but not on one with the builder's default type.
        QVERIFY(!MoistureModel::isHumectantLine(recipeLine("Glycerine", 10), nullptr, nullptr));
        QVERIFY(
            MoistureModel::isHumectantLine(recipeLine("Glycerine", 10, QStringLiteral("liquid")), nullptr, nullptr));
        Ingredient flagged = identityRow("sorbitol_syrup", "Sorbitol syrup", QString());
        flagged.isHumectant = true;
        QVERIFY(MoistureModel::isHumectantLine(recipeLine("Syrup", 10, QStringLiteral("liquid")), nullptr, &flagged));
        Ingredient tagged = identityRow("x", "X", QString());
        // Humectants are read from functionalTags, whereas the oil case above sets
        // intelligenceTags.
        tagged.functionalTags = "Humectant";
        QVERIFY(MoistureModel::isHumectantLine(recipeLine("X", 10, QStringLiteral("liquid")), nullptr, &tagged));
        // This liver is used twice. With the line "Liver" nothing points to a humectant; with
        // "Liver with glycerol" the line's text wins, unlike in isOilLine, where the ingredient
        // overrules the name.
        const Ingredient liver = identityRow("liquid_liver", "Liquid liver", QString());
        QVERIFY(!MoistureModel::isHumectantLine(recipeLine("Liver", 10, QStringLiteral("liquid")), nullptr, &liver));
        // The line's own words still count when the ingredient says nothing.
        QVERIFY(MoistureModel::isHumectantLine(recipeLine("Liver with glycerol", 10, QStringLiteral("liquid")), nullptr,
                                               &liver));
    }

    void findById()
    {
        // Both ids come down to the same canonical key, and the inexact one stands first. A search
        // by key alone would return entry 0 for "salmon_oil" and fail the first check.
        QList<Ingredient> catalog{identityRow("Salmon_Oil", "Salmon oil", QString()),
                                  identityRow("salmon_oil", "Exact", QString())};
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "salmon_oil"), &catalog[1]); // exact first
        // "Salmon Oil" equals neither id as written, so the canonical key is used and the first
        // entry with that key is returned.
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Salmon Oil"), &catalog[0]);
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, ""), nullptr);
        QCOMPARE(RecipeMath::findCatalogIngredientById(nullptr, "salmon_oil"), nullptr);
    }

    void lookupsFollowCatalogEdits()
    {
        QList<Ingredient> catalog{identityRow("Fish_Meal", "Fish meal", QString()),
                                  identityRow("krill_meal", "Krill meal", QString())};
        // This first lookup matters: it gives the lookup a chance to remember keys before the list
        // is edited.
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "fish meal"), &catalog[0]);
        // Keys remembered from an earlier lookup must not outlive an edit in place.
        catalog[0].id = "Herring_Meal";
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "fish meal"), nullptr);
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "herring meal"), &catalog[0]);
        // After the swap the krill entry moves from position 1 to 0 while the list size stays the
        // same, so the size cannot reveal the change.
        catalog.swapItemsAt(0, 1);
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Krill Meal"), &catalog[0]);
        // Position 0 still exists afterwards but now holds the herring entry. A remembered
        // position that is not checked again would return that entry instead of null.
        catalog.removeFirst();
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Krill Meal"), nullptr);
    }

    void resolveLine()
    {
        QList<Ingredient> catalog{identityRow("Salmon_Oil", "Salmon oil", QString()),
                                  identityRow("semolina", "Semolina", QString()),
                                  identityRow("fish_meal_lt94", "LT94 fishmeal", QString())};
        // An id resolves by canonical key.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, catalogLine("salmon_oil", "x", 10, "liquid"), nullptr),
                 &catalog[0]);
        // An unknown id never falls back to an unrelated indexed entry.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, recipeLine("x", 10, "dry", "unknown_meal", 1), nullptr),
                 nullptr);
        // An id in other letters resolves by its canonical key.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, recipeLine("x", 10, "dry", "SEMOLINA", 1), nullptr),
                 &catalog[1]);
        // Without an id: the name's candidate keys, then the row's id.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, recipeLine("Semolina", 10), nullptr), &catalog[1]);
        InventoryIngredientRow row;
        row.ingredientIndex = 2;
        row.id = "semolina";
        // Line and row both carry index 2, but the row's id names entry 1. The id wins over both
        // indexes.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, recipeLine("", 10, "dry", "", 2), &row), &catalog[1]);
        // Nothing matches: the indexed entry.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, recipeLine("Mystery", 10, "dry", "", 2), nullptr),
                 &catalog[2]);
        QCOMPARE(RecipeMath::resolveLineIngredient(nullptr, recipeLine("Semolina", 10), nullptr), nullptr);
        // The moisture model's function of the same name must agree with the one in RecipeMath.
        QCOMPARE(MoistureModel::resolveLineIngredient(&catalog, recipeLine("Semolina", 10), nullptr), &catalog[1]);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_GUILESS_MAIN(TestRecipeLineClassification)
#include "TestRecipeLineClassification.moc"
