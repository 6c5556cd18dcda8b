/*
 * Checks how an ingredient without a category gets one from keywords in its name and tags, and
 * which default numbers a category then brings. Both parts are table-driven: the _data() slots
 * list inputs and expected results, and the slots of the same name run once per row. The two steps
 * are tested apart, so the defaults are applied with a category given by the row and not with a
 * guessed one.
 */
#include "catalog/IngredientCategoryGuess.h"
#include "core/Ingredient.h"
#include "support/NearCompare.h"

#include <QtTest>

class TestIngredientCategoryGuess : public QObject
{
    Q_OBJECT
private slots:
    void guess_data();
    void guess();
    void defaults_data();
    void defaults();
    void defaultsOverwriteEarlierValues();
};

void TestIngredientCategoryGuess::guess_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("functionalTags");
    QTest::addColumn<QString>("expected");

    // The name alone would give Marine Protein; a category already filled in goes first and loses
    // its outer blanks.
    QTest::addRow("own category wins, trimmed") << "Salmon fish meal" << "  Cereal " << "" << "Cereal";
    QTest::addRow("birdfood by name") << "Red birdfood mix" << "" << "" << "Birdfood";
    QTest::addRow("marine by name") << "Salmon fish meal" << "" << "" << "Marine Protein";
    QTest::addRow("upper-case name") << "KRILL MEAL" << "" << "" << "Marine Protein";
    QTest::addRow("nothing matches") << "Honey" << "" << "" << "Additive";
    // "clo" counts as a whole word only, or clove and clover would become birdfood. The oil in the
    // name does not lead to the Oil category either.
    QTest::addRow("clove is not birdfood") << "Clove oil" << "" << "" << "Additive";
    QTest::addRow("clover is not birdfood") << "Clover honey" << "" << "" << "Additive";
    QTest::addRow("clo as its own word") << "Yellow clo" << "" << "" << "Birdfood";
    // Other keywords match inside a word: "nut" is found in walnut, and in coconut in the next
    // row.
    QTest::addRow("keyword inside a word") << "Walnut pieces" << "" << "" << "Plant Protein";
    QTest::addRow("coconut through nut") << "Coconut" << "" << "" << "Plant Protein";
    // The name matches nothing by itself; "seed" from the tags decides.
    QTest::addRow("tags count") << "Crunch mix" << "" << "seed,crunch" << "Plant Protein";
    // Both milk and rice are keywords, so the order in which they are tried settles the result.
    // Swapping them would turn this row into another category.
    QTest::addRow("milk before rice") << "Rice milk" << "" << "" << "Milk Protein";
    QTest::addRow("fibre spelling") << "Oat bran" << "" << "" << "Fiber";
}

void TestIngredientCategoryGuess::guess()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, functionalTags);
    QFETCH(QString, expected);
    Ingredient ingredient;
    ingredient.name = name;
    ingredient.category = category;
    ingredient.functionalTags = functionalTags;
    QCOMPARE(IngredientCategoryGuess::guessPrimaryCategory(ingredient), expected);
}

void TestIngredientCategoryGuess::defaults_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QList<double>>("values");

    // binding, density, category factor, solubility, digestibility, oil content
    QTest::addRow("Oil") << "Oil" << QList<double>{0.0, 0.9, 0.0, 0.05, 1.0, 1.0};
    QTest::addRow("Marine Protein") << "Marine Protein" << QList<double>{0.4, 0.6, 0.1, 0.2, 0.85, 0.12};
    QTest::addRow("Fiber (last named row)") << "Fiber" << QList<double>{0.1, 0.3, 0.6, 0.25, 0.4, 0.02};
    QTest::addRow("Additive takes the general row") << "Additive" << QList<double>{0.2, 0.5, 0.2, 0.2, 0.6, 0.05};
    // The category is looked up with its exact case, so "cereal" misses the row for Cereal and
    // gets the same numbers as an unknown category.
    QTest::addRow("lower-case cereal takes the general row")
        << "cereal" << QList<double>{0.2, 0.5, 0.2, 0.2, 0.6, 0.05};
    QTest::addRow("empty takes the general row") << "" << QList<double>{0.2, 0.5, 0.2, 0.2, 0.6, 0.05};
}

void TestIngredientCategoryGuess::defaults()
{
    QFETCH(QString, category);
    QFETCH(QList<double>, values);
    Ingredient ingredient;
    IngredientCategoryGuess::applyCategoryDefaults(ingredient, category);
    // The ingredient starts with these fields unset, so the marks show that the defaults were
    // really stored; a value of 0.0, as binding has for Oil, would not show it.
    QVERIFY(ingredient.binding.has);
    QVERIFY(ingredient.density.has);
    QVERIFY(ingredient.solubility.has);
    QVERIFY(ingredient.digestibility.has);
    QVERIFY(ingredient.oilContent.has);
    QVN_COMPARE_NEAR(ingredient.binding.value, values.at(0), 1e-12);
    QVN_COMPARE_NEAR(ingredient.density.value, values.at(1), 1e-12);
    // categoryFactor is a plain number without a mark for being set, hence no check of that kind
    // above.
    QVN_COMPARE_NEAR(ingredient.categoryFactor, values.at(2), 1e-12);
    QVN_COMPARE_NEAR(ingredient.solubility.value, values.at(3), 1e-12);
    QVN_COMPARE_NEAR(ingredient.digestibility.value, values.at(4), 1e-12);
    QVN_COMPARE_NEAR(ingredient.oilContent.value, values.at(5), 1e-12);
}

// The defaults replace what is there and do not merely fill gaps: binding goes from 0.9 to 0.0 and
// oil content from 0.5 to 1.0. A caller that wants to keep entered values has to save them first.
void TestIngredientCategoryGuess::defaultsOverwriteEarlierValues()
{
    Ingredient ingredient;
    ingredient.binding.set(0.9);
    ingredient.oilContent.set(0.5);
    ingredient.categoryFactor = 0.7;
    IngredientCategoryGuess::applyCategoryDefaults(ingredient, QStringLiteral("Oil"));
    QVN_COMPARE_NEAR(ingredient.binding.value, 0.0, 1e-12);
    QVN_COMPARE_NEAR(ingredient.oilContent.value, 1.0, 1e-12);
    QVN_COMPARE_NEAR(ingredient.categoryFactor, 0.0, 1e-12);
    // Fields outside the six stay as they were.
    QVERIFY(!ingredient.protein.has);
}

QTEST_GUILESS_MAIN(TestIngredientCategoryGuess)
#include "TestIngredientCategoryGuess.moc"
