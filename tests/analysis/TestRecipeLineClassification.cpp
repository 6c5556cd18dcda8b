/*
 * Checks the rules that sort a recipe line into water, oil or humectant, and the lookups that tie
 * a line to a catalog ingredient. The classifiers take a line plus an optional inventory row and
 * an optional ingredient, and the slots vary one source at a time to show which of them decides.
 * The lookup slots compare returned pointers with the addresses of catalog elements, so they prove
 * which entry was found and not just that its contents look alike. Slots share no state: each
 * builds its own lines, rows and catalogs.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"

#include <QtTest>

namespace {

// The defaults describe a liquid line with no id and no usable index, so a test that passes just a
// name is judged on its words and on whatever row or ingredient it adds.
RecipeLine line(const QString &name, const QString &type = "liquid", const QString &id = QString(), int index = -1)
{
    RecipeLine l;
    l.name = name;
    l.type = type;
    l.ingredientId = id;
    l.ingredientIndex = index;
    l.gramsPerKg = 10;
    return l;
}

Ingredient ingredient(const QString &id, const QString &name)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    return i;
}

} // namespace

class TestRecipeLineClassification : public QObject
{
    Q_OBJECT

private slots:
    void water_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("water");
        QTest::addRow("plain water") << "Water" << true;
        QTest::addRow("aqua") << "AQUA" << true;
        // Containing the word is not enough: this name has "water" as a whole word and is still
        // refused, while "Rose water" is accepted.
        QTest::addRow("oil emulsion") << "Salmon oil water emulsion" << false;
        QTest::addRow("rose water") << "Rose water" << true;
        // Letters inside a longer word do not count, so a plain substring search would break this
        // row.
        QTest::addRow("wastewater") << "Wastewater" << false;
        QTest::addRow("liver") << "Liquid liver" << false;
    }

    void water()
    {
        QFETCH(QString, name);
        QTEST(RecipeMath::isWaterLine(line(name), nullptr, nullptr), "water");
    }

    void waterByIngredientOrRowName()
    {
        // The line name says nothing about water here, so the positive answer has to come from the
        // ingredient's name.
        const Ingredient wellWater = ingredient("x1", "Well water");
        QVERIFY(RecipeMath::isWaterLine(line("Liquid X"), nullptr, &wellWater));
        // The row's name stays empty, which proves that its id is read as well.
        InventoryIngredientRow row;
        row.id = "aqua";
        QVERIFY(RecipeMath::isWaterLine(line("Something"), &row, nullptr));
    }

    void oil()
    {
        // The flag is enough by itself: neither the line name nor the ingredient's id, name or
        // tags mention oil.
        Ingredient flagged = ingredient("fish_x", "Fish X");
        flagged.isOil = true;
        QVERIFY(RecipeMath::isOilLine(line("Whatever"), nullptr, &flagged));
        // The line type is a gate in front of the words: a dry line is refused even though its
        // name ends in "oil".
        QVERIFY(!RecipeMath::isOilLine(line("Coconut oil", "dry"), nullptr, nullptr));
        QVERIFY(RecipeMath::isOilLine(line("Hemp OIL", "flavour"), nullptr, nullptr));
        QVERIFY(!RecipeMath::isOilLine(line("Hemp oil", "oil"), nullptr, nullptr)); // only liquid and flavour lines
        // With the flag unset, the tag text decides. It matches in capitals and as one word of a
        // longer tag.
        Ingredient tagged = ingredient("krill_x", "Krill X");
        tagged.intelligenceTags = "Marine Oil";
        QVERIFY(RecipeMath::isOilLine(line("Krill X"), nullptr, &tagged));
        // The ingredient decides when there is one.
        const Ingredient liver = ingredient("liquid_liver", "Liquid liver");
        QVERIFY(!RecipeMath::isOilLine(line("Liver oil blend"), nullptr, &liver));
        // Without an ingredient, the row's name can supply the word that the line name lacks.
        InventoryIngredientRow row;
        row.name = "Tuna oil";
        QVERIFY(RecipeMath::isOilLine(line("Tuna"), &row, nullptr));
    }

    void humectantText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("humectant");
        QTest::addRow("mpg words") << "Monopropylene Glycol" << true;
        // The short form counts when it stands as its own word, and brackets end a word. The next
        // row shows that one more letter breaks the match.
        QTest::addRow("pg in brackets") << "MPG (pg)" << true;
        QTest::addRow("pgx") << "pgx" << false;
        QTest::addRow("glycerine") << "Glycerine" << true;
        // This text contains the letters of "propylene glycol", so matching must respect the start
        // of the word to keep it out.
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
        // Same name, different type: the dry line is refused before its words can count, and the
        // liquid one below passes.
        QVERIFY(!MoistureModel::isHumectantLine(line("Glycerine", "dry"), nullptr, nullptr));
        QVERIFY(MoistureModel::isHumectantLine(line("Glycerine"), nullptr, nullptr));
        Ingredient flagged = ingredient("sorbitol_syrup", "Sorbitol syrup");
        flagged.isHumectant = true;
        QVERIFY(MoistureModel::isHumectantLine(line("Syrup"), nullptr, &flagged));
        Ingredient tagged = ingredient("x", "X");
        tagged.functionalTags = "Humectant";
        QVERIFY(MoistureModel::isHumectantLine(line("X"), nullptr, &tagged));
        const Ingredient liver = ingredient("liquid_liver", "Liquid liver");
        QVERIFY(!MoistureModel::isHumectantLine(line("Liver"), nullptr, &liver));
        // The line's own words still count when the ingredient says nothing.
        QVERIFY(MoistureModel::isHumectantLine(line("Liver with glycerol"), nullptr, &liver));
    }

    void findById()
    {
        // Both ids reduce to the same key once case is ignored, so this pair shows the order of
        // the search: an exact id wins over an earlier loose match, and without an exact id the
        // first loose match is returned.
        QList<Ingredient> catalog{ingredient("Salmon_Oil", "Salmon oil"), ingredient("salmon_oil", "Exact")};
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "salmon_oil"), &catalog[1]); // exact first
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Salmon Oil"), &catalog[0]);
        // An empty id and a null catalog both give a null pointer, so callers have to test the
        // result before using it.
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, ""), nullptr);
        QCOMPARE(RecipeMath::findCatalogIngredientById(nullptr, "salmon_oil"), nullptr);
    }

    void lookupsFollowCatalogEdits()
    {
        // The first lookup runs before the edits on purpose, so that anything remembered about
        // this list is already in place when its contents change.
        QList<Ingredient> catalog{ingredient("Fish_Meal", "Fish meal"), ingredient("krill_meal", "Krill meal")};
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "fish meal"), &catalog[0]);
        // Keys remembered from an earlier lookup must not outlive an edit in place.
        catalog[0].id = "Herring_Meal";
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "fish meal"), nullptr);
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "herring meal"), &catalog[0]);
        // A swap leaves the list's size and its set of ids unchanged, so a remembered position
        // would now point at the wrong entry.
        catalog.swapItemsAt(0, 1);
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Krill Meal"), &catalog[0]);
        catalog.removeFirst();
        QCOMPARE(RecipeMath::findCatalogIngredientById(&catalog, "Krill Meal"), nullptr);
    }

    void resolveLine()
    {
        QList<Ingredient> catalog{ingredient("Salmon_Oil", "Salmon oil"), ingredient("semolina", "Semolina"),
                                  ingredient("fish_meal_lt94", "LT94 fishmeal")};
        // An id resolves by canonical key.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("x", "liquid", "salmon_oil"), nullptr), &catalog[0]);
        // An unknown id never falls back to an unrelated indexed entry.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("x", "dry", "unknown_meal", 1), nullptr), nullptr);
        // An id in other letters resolves by its canonical key.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("x", "dry", "SEMOLINA", 1), nullptr), &catalog[1]);
        // Without an id: the name's candidate keys, then the row's id.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("Semolina", "dry"), nullptr), &catalog[1]);
        // The line has neither name nor id, so the row's id is next in turn. It picks entry 1
        // although the line and the row both carry index 2, which shows that the index is the last
        // resort.
        InventoryIngredientRow row;
        row.ingredientIndex = 2;
        row.id = "semolina";
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("", "dry", "", 2), &row), &catalog[1]);
        // Nothing matches: the indexed entry.
        QCOMPARE(RecipeMath::resolveLineIngredient(&catalog, line("Mystery", "dry", "", 2), nullptr), &catalog[2]);
        QCOMPARE(RecipeMath::resolveLineIngredient(nullptr, line("Semolina", "dry"), nullptr), nullptr);
        // The same call through MoistureModel has to agree with RecipeMath on this line.
        QCOMPARE(MoistureModel::resolveLineIngredient(&catalog, line("Semolina", "dry"), nullptr), &catalog[1]);
    }
};

// Runs the slots under a core application without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipeLineClassification)
#include "TestRecipeLineClassification.moc"
