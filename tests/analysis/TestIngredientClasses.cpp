/*
 * Checks the small classifiers that sort ingredients by key, name, category and tags, together
 * with two rules that decide whether a binding or leakage value counts. Each classifier has its
 * own table, where neighbouring rows often differ in one input to show which evidence decides. The
 * functions do not call for any setup, so rows are independent of one another.
 */
#include "analysis/insights/IngredientClasses.h"
#include "core/Ingredient.h"

#include <QtTest>

#include <limits>

using namespace RecipeInsightsService;

class TestIngredientClasses : public QObject
{
    Q_OBJECT

private slots:
    void preservation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<bool>("expected");
        // Either source is enough: here the key or name gives the evidence, in the next row the
        // category alone does.
        QTest::addRow("tocopherol") << "e306" << "E-306 tocopherol" << "" << "" << true;
        QTest::addRow("category preservative") << "x" << "Anything" << "Preservative" << "" << true;
        // Rosemary counts as a preservative as an extract, not as an oil. In the next row the two
        // words still match with "Seed" between them, so they need not be adjacent.
        QTest::addRow("rosemary oil") << "rosemary_oil" << "Rosemary Oil" << "" << "" << false;
        QTest::addRow("rosemary seed extract") << "x" << "Rosemary Seed Extract" << "" << "" << true;
        QTest::addRow("propylene glycol by key") << "propylene_glycol" << "PG" << "" << "" << true;
        // Key and tags are searched together: propylene comes from one and glycol from the other,
        // and neither word stands alone as a preservative name.
        QTest::addRow("pair across key and tags") << "propylene" << "" << "" << "glycol" << true;
        // The hyphenated spelling of the tag has to be recognised as well.
        QTest::addRow("ph control tag") << "x" << "" << "" << "ph-control" << true;
        QTest::addRow("plain fishmeal") << "fishmeal" << "Fishmeal" << "Marine Protein" << "protein" << false;
    }
    void preservation()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, tags);
        QFETCH(bool, expected);
        QCOMPARE(preservationClass(key, name, category, tags), expected);
    }

    void seaSalt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lowerName");
        QTest::addColumn<bool>("expected");
        // Key and name are alternatives, so a name that says nothing about salt does not spoil a
        // matching key. Salt by itself is not enough, as the rock salt row shows.
        QTest::addRow("by key alone") << "sea_salt" << "coarse crystals" << true;
        QTest::addRow("by name") << "x" << "fine sea salt" << true;
        QTest::addRow("rock salt") << "rock_salt" << "rock salt" << false;
    }
    void seaSalt()
    {
        QFETCH(QString, key);
        QFETCH(QString, lowerName);
        QFETCH(bool, expected);
        QCOMPARE(isSeaSalt(key, lowerName), expected);
    }

    void humectant_data()
    {
        QTest::addColumn<QString>("lowerName");
        QTest::addColumn<bool>("expected");
        // Exclusions go before matches: the glycerol in this name would count, but polysorbate
        // rules the ingredient out first.
        QTest::addRow("polysorbate first") << "polysorbate 80 with glycerol" << false;
        // The excluded word contains "glyceryl", which is a match in the next row, so a plain
        // substring search would get this one wrong. The polyglycerol spelling further down is
        // accepted.
        QTest::addRow("polyglyceryl ester") << "polyglyceryl ester" << false;
        QTest::addRow("glyceryl stearate") << "glyceryl stearate" << true;
        QTest::addRow("polyglycerol ester") << "polyglycerol ester" << true;
        QTest::addRow("propylene glycol") << "propylene glycol" << true;
        QTest::addRow("german spelling") << "propylenglykol" << true;
        QTest::addRow("water") << "water" << false;
    }
    void humectant()
    {
        QFETCH(QString, lowerName);
        QFETCH(bool, expected);
        QCOMPARE(isHumectant(lowerName), expected);
    }

    // There are two ways to qualify: a binder tag by itself, or a protein tag together with a
    // category that is exactly Binder.
    void binderProtein_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("rowCategory");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::addRow("binder tag") << QStringList{"binder"} << false << "" << "" << true;
        QTest::addRow("binder category any case") << QStringList{"protein"} << true << "  binder " << "" << true;
        // The category is compared as a whole after trimming and case folding, so "Binder Protein"
        // does not count as "binder". Adding the binder tag in the next row makes the category
        // irrelevant.
        QTest::addRow("binder protein category") << QStringList{"protein"} << true << "Binder Protein" << "" << false;
        QTest::addRow("binder protein category with binder tag")
            << QStringList{"protein", "binder"} << true << "Binder Protein" << "" << true;
        QTest::addRow("binder without protein tag") << QStringList{"cereal"} << true << "Binder" << "" << false;
        // The fallback category is used when there is no catalog row. With a row present, as in
        // the next case, its own category decides, even if the fallback would have said Binder.
        QTest::addRow("fallback category without row") << QStringList{"protein"} << false << "" << "Binder" << true;
        QTest::addRow("row wins over fallback") << QStringList{"protein"} << true << "Cereal" << "Binder" << false;
    }
    void binderProtein()
    {
        QFETCH(QStringList, tags);
        QFETCH(bool, withRow);
        QFETCH(QString, rowCategory);
        QFETCH(QString, fallback);
        QFETCH(bool, expected);
        Ingredient row;
        row.category = rowCategory;
        QCOMPARE(isBinderProtein(tags, withRow ? &row : nullptr, fallback), expected);
    }

    void bindingEffect_data()
    {
        QTest::addColumn<double>("binding");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("binder");
        QTest::addColumn<double>("expected");
        // A hydrolysate binds nothing, whatever its value says, unless it also carries the binder
        // tag, which restores the full 0.6.
        QTest::addRow("dry hydrolysate") << 0.6 << "dry" << QStringList{"hydrolysate"} << false << 0.0;
        QTest::addRow("binder hydrolysate") << 0.6 << "dry" << QStringList{"binder", "hydrolysate"} << false << 0.6;
        // Values are limited to the range 0 to 1, so 1.4 becomes 1.0 and -0.3 becomes 0.
        QTest::addRow("clamped above") << 1.4 << "dry" << QStringList{} << false << 1.0;
        QTest::addRow("clamped below") << -0.3 << "dry" << QStringList{} << false << 0.0;
        // Liquids and flavours lose their binding value altogether. The binder flag lifts that for
        // the liquid two rows down, which keeps its 0.5.
        QTest::addRow("liquid non binder") << 0.5 << "liquid" << QStringList{} << false << 0.0;
        QTest::addRow("flavour non binder") << 0.5 << "flavour" << QStringList{} << false << 0.0;
        QTest::addRow("liquid binder protein") << 0.5 << "liquid" << QStringList{} << true << 0.5;
        // An extract or attractor keeps a fifth of its value: 0.5 * 0.2 = 0.1.
        QTest::addRow("extract fifth") << 0.5 << "dry" << QStringList{"extract"} << false << 0.1;
        QTest::addRow("attractor fifth") << 0.5 << "dry" << QStringList{"attractor"} << false << 0.1;
        // The word a file holds is read as its kind, in any case.
        QTest::addRow("kind read in any case") << 0.5 << "Liquid" << QStringList{} << false << 0.0;
    }
    void bindingEffect()
    {
        QFETCH(double, binding);
        QFETCH(QString, kind);
        QFETCH(QStringList, tags);
        QFETCH(bool, binder);
        QFETCH(double, expected);
        // The qualified name is needed: inside the class, bindingEffect alone would mean the test
        // slot, which hides the function brought in by the using directive.
        const double got = RecipeInsightsService::bindingEffect(binding, recipeLineTypeFromWord(kind), tags, binder);
        QVERIFY2(qAbs(got - expected) < 1e-12, qPrintable(QStringLiteral("got %1 expected %2").arg(got).arg(expected)));
    }

    void leakageUsable_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<bool>("expected");
        // Without a knowledge record the numbers mean nothing, so even a plausible 0.4 is refused.
        QTest::addRow("no knowledge") << true << QStringList{} << 0.4 << 0.1 << false;
        // For a yeast extract, a leakage equal to the solubility is treated as copied and not as a
        // value of its own. The liquid tag in the next row lifts this.
        QTest::addRow("yeast extract copy") << false << QStringList{"yeast", "extract"} << 0.7 << 0.7 << false;
        QTest::addRow("yeast extract liquid") << false << QStringList{"yeast", "extract", "liquid"} << 0.7 << 0.7 << true;
        // 0.9 against 0.5 is too far apart to be a copy, so the flavour's value stands.
        QTest::addRow("flavour far from solubility") << false << QStringList{"flavour"} << 0.9 << 0.5 << true;
        QTest::addRow("negative") << false << QStringList{} << -0.1 << 0.5 << false;
        // Infinity would pass a check for negative values alone, so finiteness needs a test of its
        // own.
        QTest::addRow("not finite") << false << QStringList{} << std::numeric_limits<double>::infinity() << 0.5 << false;
        // Equal numbers are no ground for refusal by themselves: with a plain protein tag, 0.3 and
        // 0.3 are accepted.
        QTest::addRow("plain") << false << QStringList{"protein"} << 0.3 << 0.3 << true;
    }
    void leakageUsable()
    {
        QFETCH(bool, missing);
        QFETCH(QStringList, tags);
        QFETCH(double, leakage);
        QFETCH(double, solubility);
        QFETCH(bool, expected);
        QCOMPARE(leakageValueUsable(missing, tags, leakage, solubility), expected);
    }
};

QTEST_GUILESS_MAIN(TestIngredientClasses)
#include "TestIngredientClasses.moc"
