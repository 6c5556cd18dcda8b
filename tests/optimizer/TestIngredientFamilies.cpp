/*
 * Checks the keyword rules that sort an ingredient name into a family, decide whether an
 * ingredient suits a numbered profile, and weigh it as an attractor. Most tests are table driven:
 * a slot ending in _data fills the rows, and QTest runs the slot of the same base name once per
 * row. Rules on plain names get a string, the others an Ingredient from a small builder. The
 * blocking tests also count log lines, so their LogCapture has to exist before the call under
 * test.
 */
#include "core/Ingredient.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/ProfileCompatibility.h"
#include "support/LogCapture.h"

#include <QTest>

namespace {

// Fills only the four text fields, so whatever a rule finds must come from these texts. The last
// parameter goes to intelligenceTags.
Ingredient named(const QString &name, const QString &category = QString(), const QString &functionalTags = QString(),
                 const QString &tags = QString())
{
    Ingredient i;
    i.name = name;
    i.category = category;
    i.functionalTags = functionalTags;
    i.intelligenceTags = tags;
    return i;
}

} // namespace

class TestIngredientFamilies : public QObject
{
    Q_OBJECT
private slots:
    // The two results are independent: lactalbumin and whole egg powder share base family 4, yet
    // only the first has the text family "milk".
    void families_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("baseFamily");
        QTest::addRow("Robin Red") << "Robin Red" << "other" << 3;
        QTest::addRow("Sunflower seed") << "Sunflower seed" << "bird" << 5;
        QTest::addRow("Lactalbumin") << "Lactalbumin" << "milk" << 4;
        QTest::addRow("Brewer's yeast") << "Brewer's yeast" << "soluble" << 5;
        QTest::addRow("yeast hydrolysate is fish first") << "Yeast hydrolysate" << "fish" << 2;
        QTest::addRow("birdfood with fishmeal") << "Birdfood with fishmeal" << "fish" << 1;
        // "Clove" begins with the letters of CLO, so a plain substring search would give this row
        // the 3 that "Red CLO" gets below.
        QTest::addRow("Clove oil is no CLO birdfood") << "Clove oil" << "other" << 5;
        QTest::addRow("CLO birdfood") << "Red CLO" << "other" << 3;
        QTest::addRow("Whole egg powder") << "Whole egg powder" << "other" << 4;
        // The word contains "soluble"; the result must stay 5 and not become the 2 of the
        // water-soluble row that follows.
        QTest::addRow("insoluble fibre is no soluble protein") << "Insoluble fibre" << "other" << 5;
        QTest::addRow("water-soluble protein") << "Water-soluble protein" << "other" << 2;
        QTest::addRow("cornmeal is a meal") << "Cornmeal" << "other" << 1;
        QTest::addRow("maize flour is cereal") << "Maize flour" << "other" << 0;
        QTest::addRow("empty") << "" << "other" << 5;
    }
    void families()
    {
        QFETCH(QString, name);
        // QTEST compares with the named column of the current row, which is why the expected
        // values are not fetched.
        QTEST(ingredientFamilyOf(name), "family");
        QTEST(ingredientBaseFamily(name), "baseFamily");
    }

    void compatibilityByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("compatible");
        QTest::addRow("hydrolysed casein, hardness") << "hydrolysed casein" << 4 << false;
        QTest::addRow("casein, hardness") << "casein" << 4 << true;
        QTest::addRow("liquid sugar, shelf stable") << "liquid sugar" << 5 << false;
        QTest::addRow("salt, shelf stable") << "salt" << 5 << true;
        // "boiled" contains the letters "oil", so the oil rule must not fire inside a word, while
        // the plural in "mixed oils" still has to count.
        QTest::addRow("boiled fish, balanced") << "boiled fish" << 0 << true;
        QTest::addRow("fish oil, balanced") << "fish oil" << 0 << false;
        QTest::addRow("oils, balanced") << "mixed oils" << 0 << false;
        QTest::addRow("liver flour, attraction") << "liver flour" << 2 << false;
        QTest::addRow("squid powder, attraction") << "squid powder" << 2 << true;
        // Profiles outside 0 to 7 accept any name: the same fish oil that fails profile 0 passes
        // with -1 and with 8.
        QTest::addRow("anything, none") << "fish oil" << -1 << true;
        QTest::addRow("anything, out of range") << "fish oil" << 8 << true;
        // An empty name passes profile 0 but fails profile 1, so the first rule excludes by
        // keyword while the second demands a match.
        QTest::addRow("empty, balanced") << "" << 0 << true;
        QTest::addRow("empty, digestibility") << "" << 1 << false;
        QTest::addRow("whey, freezer") << "whey" << 6 << true;
        QTest::addRow("rice protein, high protein") << "rice protein" << 7 << false;
    }
    void compatibilityByName()
    {
        QFETCH(QString, name);
        QFETCH(int, profile);
        QTEST(isProfileCompatibleName(name, profile), "compatible");
    }

    void insolubleText()
    {
        // A profile text that says "insoluble" is not hydrolysed through "soluble", even with "soluble" elsewhere.
        const Ingredient mixed = named(QStringLiteral("Gelatin"), QStringLiteral("Binder"),
                                       QStringLiteral("soluble|insoluble"));
        QVERIFY(isProfileCompatibleIngredient(mixed, 4));
        // "insoluble" cancels only the match on "soluble"; a separate hydrolysate tag still makes
        // the ingredient unfit for profile 4.
        const Ingredient hydrolysed = named(QStringLiteral("Gelatin"), QStringLiteral("Binder"),
                                            QStringLiteral("insoluble|hydrolysate"));
        QVERIFY(!isProfileCompatibleIngredient(hydrolysed, 4));
    }

    // The ingredient is the same in all rows, so only the profile moves the result. The penalty
    // depends on the ingredient too: fish hydrolysate costs 3.0 under profile 3, where the blocks
    // test expects 1.5 for Fish Oil.
    void penalties_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("penalty");
        QTest::addRow("structural") << 3 << 3.0;
        QTest::addRow("high protein") << 7 << 1.5;
        QTest::addRow("digestibility") << 1 << 0.0;
        QTest::addRow("attraction") << 2 << 0.0;
        QTest::addRow("freezer") << 6 << 0.0;
        QTest::addRow("none") << -1 << 0.0;
    }
    void penalties()
    {
        QFETCH(int, profile);
        QTEST(profileIncompatibilityPenalty(named(QStringLiteral("fish hydrolysate")), profile), "penalty");
    }

    void attractorWeights_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("weight");
        QTest::addRow("Krill meal") << "Krill meal" << 3.5;
        QTest::addRow("Fishmeal") << "Fishmeal" << 0.0;
        // Yeast together with liver gives 4.0, less than the 4.5 of liver powder, so weights of
        // matching words are not simply added up.
        QTest::addRow("yeast liver") << "Yeast liver" << 4.0;
        QTest::addRow("liver hydrolysate") << "Liver hydrolysate" << 5.0;
        QTest::addRow("liver") << "Liver powder" << 4.5;
    }
    void attractorWeights()
    {
        QFETCH(QString, name);
        QTEST(attractorKeywordWeight(name), "weight");
    }

    // The expected text fits trimmed, lower-cased parts joined by one blank in the order name,
    // functional tags, category, tags. The empty functional tags leave the two blanks after
    // "meal"; the padding of the input is gone.
    void profileText()
    {
        const Ingredient i = named(QStringLiteral("Krill Meal "), QStringLiteral(" Marine Protein"), QString(),
                                   QStringLiteral("Protein,Marine"));
        QCOMPARE(ingredientProfileText(i), QString("krill meal  marine protein protein,marine"));
    }

    void blocks_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("blocked");
        QTest::addRow("hardness blocks") << 4 << true;
        QTest::addRow("structure blocks") << 3 << true;
        QTest::addRow("attraction only penalises") << 2 << false;
        QTest::addRow("balanced never blocks") << 0 << false;
        QTest::addRow("none never blocks") << -1 << false;
    }
    void blocks()
    {
        QFETCH(int, profile);
        QFETCH(bool, blocked);
        const Ingredient oil = named(QStringLiteral("Fish Oil"));
        LogCapture capture("qvn.optimizer");
        QCOMPARE(isProfileBlockedIngredient(oil, profile), blocked);
        // The closing bracket in the search text keeps the _COMPAT_BLOCK lines out of this count.
        // One check line is expected whether or not the ingredient is blocked.
        const QStringList compat = capture.linesContaining(QStringLiteral("[OPT_PROFILE_COMPAT] stage=catalog_trial"));
        QCOMPARE(compat.size(), 1);
        QCOMPARE(capture.linesContaining(QStringLiteral("[OPT_PROFILE_COMPAT_BLOCK]")).size(), blocked ? 1 : 0);
        if (blocked)
            QVERIFY2(compat.first().endsWith(QLatin1String("ingredient=Fish Oil compatible=0 penalty=1.5")),
                     qPrintable(compat.first()));
    }

    void pairStopsAtFirstBlock()
    {
        // The search text below has no closing bracket, so it counts check and block lines
        // together: one of each for Fish Oil gives 2. A third line would mean that Casein was
        // checked as well.
        LogCapture capture("qvn.optimizer");
        QVERIFY(isPairProfileBlocked(named(QStringLiteral("Fish Oil")), named(QStringLiteral("Casein")), 4));
        // The check and the block of the first ingredient only.
        QCOMPARE(capture.linesContaining(QStringLiteral("[OPT_PROFILE_COMPAT")).size(), 2);
        QVERIFY(capture.linesContaining(QStringLiteral("Casein")).isEmpty());
        // With no blocked member the triple check has to report false.
        QVERIFY(!isTripleProfileBlocked(named(QStringLiteral("Casein")), named(QStringLiteral("Wheat gluten")),
                                        named(QStringLiteral("Egg albumin")), 3));
    }
};

QTEST_GUILESS_MAIN(TestIngredientFamilies)
#include "TestIngredientFamilies.moc"
