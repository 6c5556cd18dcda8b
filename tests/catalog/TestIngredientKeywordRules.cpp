/*
 * Pins down the keyword rules that turn an ingredient's name into a category, default figures, a
 * functional role and the humectant and oil flags. Tables of names or categories feed slots that
 * build a fresh ingredient, call one rule and check the fields it filled in. Many rows cover
 * conflicts: two keywords in one name, where the order of the rules decides, or a keyword hidden
 * inside a longer word, which must not count.
 */
#include "catalog/IngredientKeywordRules.h"
#include "core/Ingredient.h"

#include <QtTest>

using namespace IngredientKeywordRules;

namespace {

// Apart from the name, the fields keep their defaults, so whatever else is found set was written
// by the rule or by the test itself.
Ingredient named(const QString &name)
{
    Ingredient i;
    i.name = name;
    return i;
}

} // namespace

class TestIngredientKeywordRules : public QObject
{
    Q_OBJECT
private slots:
    void dna_data();
    void dna();
    void dnaDeclinesWithoutChange();
    void estimate_data();
    void estimate();
    void categoryDefaults_data();
    void categoryDefaults();
    void role_data();
    void role();
    void humectantOrOil_data();
    void humectantOrOil();
};

void TestIngredientKeywordRules::dna_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<bool>("isOil");

    QTest::addRow("krill") << "Antarctic Krill Powder" << "Marine Protein" << 0.2 << false;
    // Fish Liver Mix holds both keywords. Getting Marine Protein with 0.2 instead of Additive with
    // 0.85 shows that the marine rule comes before the liver rule.
    QTest::addRow("fish and liver: marine first") << "Fish Liver Mix" << "Marine Protein" << 0.2 << false;
    QTest::addRow("catfish is fish") << "Catfish Pellet Dust" << "Marine Protein" << 0.2 << false;
    QTest::addRow("beef liver") << "Beef Liver Powder" << "Additive" << 0.85 << false;
    // Liver also comes before oil, so this name gets 0.85 and isOil stays false; cod by itself
    // does not make it marine.
    QTest::addRow("cod liver oil: liver before oil") << "Cod Liver Oil" << "Additive" << 0.85 << false;
    QTest::addRow("yeast extract") << "Yeast Extract" << "Additive" << 0.9 << false;
    QTest::addRow("liver extract: liver wins") << "Liver Extract" << "Additive" << 0.85 << false;
    QTest::addRow("calcium caseinate") << "Calcium Caseinate" << "Milk Protein" << 0.35 << false;
    QTest::addRow("wheat gluten") << "Wheat Gluten" << "Binder" << 0.8 << false;
    // Corn is accepted at the start of a word, while Peppercorn and Popcorn in
    // dnaDeclinesWithoutChange() end in it and must be declined. Fish differs: catfish counts.
    QTest::addRow("cornmeal") << "Yellow Cornmeal" << "Cereal" << 0.15 << false;
    QTest::addRow("spirulina") << "Spirulina" << "Plant Protein" << 0.8 << false;
    QTest::addRow("hemp oil") << "Cold Pressed Hemp Oil" << "Oil" << 0.05 << true;
    QTest::addRow("oils plural") << "Essential Oils Blend" << "Oil" << 0.05 << true;
}

void TestIngredientKeywordRules::dna()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(double, solubility);
    QFETCH(bool, isOil);
    Ingredient i = named(name);
    QVERIFY(recognizeByIngredientDna(i));
    QCOMPARE(i.category, category);
    QVERIFY(i.solubility.isSet());
    QCOMPARE(i.solubility.value, solubility);
    QCOMPARE(i.isOil, isOil);
}

void TestIngredientKeywordRules::dnaDeclinesWithoutChange()
{
    // Boilie contains the letters oil, Peppercorn and Popcorn contain corn. A refusal must leave
    // category, solubility and isOil as they were, not half filled.
    for (const char *name : {"Potato Starch", "Boilie Base Mix", "Black Peppercorn", "Popcorn Dust"}) {
        Ingredient i = named(QString::fromLatin1(name));
        // This loop is no data table with row names, so the name is passed as the message that
        // tells which one failed.
        QVERIFY2(!recognizeByIngredientDna(i), name);
        QVERIFY(i.category.isEmpty());
        QVERIFY(!i.solubility.isSet());
        QVERIFY(!i.isOil);
    }
}

void TestIngredientKeywordRules::estimate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addRow("tuna") << "Tuna Crumb" << "Marine Protein";
    QTest::addRow("milk") << "Goat Milk Powder" << "Milk Protein";
    QTest::addRow("flour") << "Chickpea Flour" << "Cereal";
    // Clo counts in upper or mixed case, but only as a whole word: Clover and Clove begin with the
    // same three letters and end up as Additive.
    QTest::addRow("clo birdfood") << "CLO Birdfood" << "Birdfood";
    QTest::addRow("clo alone") << "Clo" << "Birdfood";
    QTest::addRow("clover honey is not birdfood") << "Clover Honey Granules" << "Additive";
    QTest::addRow("clove is not birdfood") << "Clove Powder" << "Additive";
    QTest::addRow("copra") << "Copra Cake" << "Birdfood";
    QTest::addRow("oil") << "Walnut Oil" << "Oil";
    QTest::addRow("boilie is not oil") << "Boilie Crumb" << "Additive";
    // Unlike recognizeByIngredientDna(), this rule does not decline: a name without a known
    // keyword still gets a category, Additive.
    QTest::addRow("molasses") << "Molasses" << "Additive";
}

void TestIngredientKeywordRules::estimate()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    Ingredient i = named(name);
    estimateCategoryByKeywords(i);
    QCOMPARE(i.category, category);
    QVERIFY(i.binding.isSet());
    QCOMPARE(i.isOil, category == QLatin1String("Oil"));
}

void TestIngredientKeywordRules::categoryDefaults_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("digestibility");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("oil");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<double>("categoryFactor");

    // QCOMPARE allows doubles a small relative tolerance, so 0.85 need not match to the last bit,
    // but an expected 0.0 is met by zero only.
    QTest::addRow("marine") << "Marine Protein" << 0.4 << 0.85 << 0.2 << 0.6 << 0.12 << "protein,marine" << 0.0;
    QTest::addRow("milk") << "Milk Protein" << 0.75 << 0.92 << 0.35 << 0.7 << 0.05 << "protein,milk" << 0.0;
    QTest::addRow("cereal") << "Cereal" << 0.3 << 0.6 << 0.15 << 0.5 << 0.04 << "cereal" << 0.0;
    QTest::addRow("birdfood") << "Birdfood" << 0.25 << 0.65 << 0.35 << 0.45 << 0.08 << "birdfood" << 0.5;
    QTest::addRow("oil") << "Oil" << 0.0 << 1.0 << 0.05 << 0.9 << 1.0 << "oil" << 0.0;
    // Binder has no figures of its own here, and a category spelt in another case is not
    // recognized; both get the additive figures 0.1, 0.7, 0.8, 0.6 and 0.05.
    QTest::addRow("binder takes additive row") << "Binder" << 0.1 << 0.7 << 0.8 << 0.6 << 0.05 << "additive" << 0.0;
    QTest::addRow("case matters") << "marine protein" << 0.1 << 0.7 << 0.8 << 0.6 << 0.05 << "additive" << 0.0;
}

void TestIngredientKeywordRules::categoryDefaults()
{
    QFETCH(QString, category);
    QFETCH(double, binding);
    QFETCH(double, digestibility);
    QFETCH(double, solubility);
    QFETCH(double, density);
    QFETCH(double, oil);
    QFETCH(QString, tags);
    QFETCH(double, categoryFactor);
    Ingredient i;
    i.category = category;
    applyCategoryDefaults(i, category);
    // Falling back to the additive figures must not rewrite the category: Binder goes in and is
    // still Binder afterwards.
    QCOMPARE(i.category, category);
    QCOMPARE(i.binding.value, binding);
    QCOMPARE(i.bindingRating.value, binding);
    QCOMPARE(i.digestibility.value, digestibility);
    QCOMPARE(i.solubility.value, solubility);
    QCOMPARE(i.density.value, density);
    QCOMPARE(i.oilContent.value, oil);
    QVERIFY(i.density.isSet() && i.oilContent.isSet() && i.digestibility.isSet());
    QCOMPARE(i.intelligenceTags, tags);
    QCOMPARE(i.categoryFactor, categoryFactor);
}

void TestIngredientKeywordRules::role_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<bool>("isOil");
    QTest::addColumn<QString>("role");

    // Fish alone leads to protein, as the Fish Meal row shows, so for Fish Oil the oil decision
    // has to come first.
    QTest::addRow("fish oil is an oil") << "Fish Oil" << "" << true << "oil";
    QTest::addRow("krill oil is an oil") << "Krill Oil" << "" << true << "oil";
    QTest::addRow("fish meal is protein") << "Fish Meal" << "" << false << "protein";
    QTest::addRow("hemp oil") << "Hemp Oil" << "" << true << "oil";
    QTest::addRow("wheat gluten binder first") << "Wheat Gluten" << "" << false << "binder";
    QTest::addRow("protein tag") << "Mystery" << "protein,marine" << false << "protein";
    QTest::addRow("binder tag") << "Mystery" << "binder" << false << "binder";
    QTest::addRow("rice") << "Ground Rice" << "" << false << "cereal";
    QTest::addRow("liquorice is not rice") << "Liquorice Powder" << "" << false << "additive";
    QTest::addRow("clo") << "CLO" << "" << false << "birdfood";
    QTest::addRow("clove is not birdfood") << "Clove Oil" << "" << true << "oil";
    // Wheatgerm Bran is cereal and Oat Bran is fiber, so the word bran alone does not settle the
    // role.
    QTest::addRow("bran") << "Wheatgerm Bran" << "" << false << "cereal";
    QTest::addRow("oat bran") << "Oat Bran" << "" << false << "fiber";
    QTest::addRow("betaine") << "Betaine HCL" << "" << false << "soluble";
    QTest::addRow("nothing") << "Sea Salt" << "" << false << "additive";
}

void TestIngredientKeywordRules::role()
{
    QFETCH(QString, name);
    QFETCH(QString, tags);
    QFETCH(bool, isOil);
    QFETCH(QString, role);
    Ingredient i = named(name);
    i.intelligenceTags = tags;
    i.isOil = isOil;
    QCOMPARE(guessFunctionalRoleFromName(i), role);
}

void TestIngredientKeywordRules::humectantOrOil_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<bool>("humectant");
    QTest::addColumn<bool>("oil");
    QTest::addColumn<double>("evaporation");

    // Short names match after trimming and only as a whole word: the letters pg inside Upgrade
    // must not count.
    QTest::addRow("pg") << " PG " << false << true << false << 0.15;
    QTest::addRow("propylene glycol") << "Propylene Glycol" << false << true << false << 0.15;
    QTest::addRow("vg") << "VG" << false << true << false << 0.05;
    // The two flags do not exclude each other. This blend sets both and expects 0.0, neither the
    // 0.15 of propylene glycol nor the 0.05 of VG.
    QTest::addRow("glycerine oil blend") << "Glycerine Oil Blend" << false << true << true << 0.0;
    QTest::addRow("user added untouched") << "Propylene Glycol" << true << false << false << 1.0;
    QTest::addRow("boilie dip is not oil") << "Boilie Dip" << false << false << false << 1.0;
    QTest::addRow("upgrade is not pg") << "Upgrade Liquid" << false << false << false << 1.0;
}

void TestIngredientKeywordRules::humectantOrOil()
{
    QFETCH(QString, name);
    QFETCH(bool, userAdded);
    QFETCH(bool, humectant);
    QFETCH(bool, oil);
    QFETCH(double, evaporation);
    Ingredient i = named(name);
    // Has to be set before the call, as a user-added ingredient is passed over: Propylene Glycol
    // then has both flags false and the factor at 1.0.
    i.userAdded = userAdded;
    detectHumectantOrOil(i);
    QCOMPARE(i.isHumectant, humectant);
    QCOMPARE(i.isOil, oil);
    QCOMPARE(i.evaporationFactor, evaporation);
}

QTEST_GUILESS_MAIN(TestIngredientKeywordRules)
#include "TestIngredientKeywordRules.moc"
