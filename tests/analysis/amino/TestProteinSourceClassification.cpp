/*
 * Checks how AminoLimitingModel reads an ingredient: which protein source class it gets, which
 * bucket a text falls in and which built-in profile a text selects. Qt Test runs each slot ending
 * in _data first, then calls the slot of the same name once per row, where QFETCH reads the
 * columns by name. Many rows come in near pairs that differ in one input, so together they fix
 * keyword priority, word boundaries and numeric limits. The last slot pins the text that is joined
 * from an ingredient's fields.
 */
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoFixtures.h"

#include <QtTest>

using namespace AminoFixtures;

/** The keyword classifiers: protein source class, protein bucket and ingredient-specific profile. */
class TestProteinSourceClassification : public QObject
{
    Q_OBJECT

private slots:
    // Columns are read back by name and type in proteinSourceClass(), so a renamed or retyped
    // column has to change in both places. The unit is a column because the same name can land in
    // another class when it is measured in ml.
    void proteinSourceClass_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("protein");
        QTest::addColumn<QString>("expected");

        // The name holds two keywords, and the hydrolysate one has to win over the fishmeal one.
        QTest::addRow("fishmeal with hydrolysate is hydrolysate")
            << "x1" << "Hydrolysate Fishmeal" << "" << "g" << 70.0 << "Hydrolysate";
        // This row and the next differ in the unit alone: ml gives LiquidAttractor, while the same
        // extract in g matches nothing and ends as Unknown.
        QTest::addRow("liquid extract is liquid attractor") << "x2" << "Squid Extract" << "" << "ml" << 10.0
                                                            << "LiquidAttractor";
        QTest::addRow("dry extract falls through") << "x2" << "Squid Extract" << "" << "g" << 10.0 << "Unknown";
        // Three binder rows bracket the protein limit: 30.0 is too much for a filler, 24.9 still
        // counts as one, and so does an ingredient without a protein value. The limit therefore
        // lies above 24.9 and no higher than 30.
        QTest::addRow("binder with 30 protein is no filler") << "x3" << "Egg Binder" << "Binder" << "g" << 30.0
                                                             << "Unknown";
        QTest::addRow("binder with 24.9 protein") << "x3" << "Egg Binder" << "Binder" << "g" << 24.9
                                                  << "BinderFiller";
        QTest::addRow("binder without protein") << "x3" << "Egg Binder" << "Binder" << "g" << -1.0
                                                << "BinderFiller";
        QTest::addRow("krill meal is crustacean") << "krill_meal" << "Krill Meal" << "" << "g" << 60.0
                                                  << "Crustacean";
        // Both krill and fishmeal occur here, so the crustacean test must take priority over the
        // marine fish test; swapping the two would turn this row into MarineFish.
        QTest::addRow("fishmeal with krill is crustacean") << "x4" << "Fishmeal with Krill" << "" << "g" << 60.0
                                                           << "Crustacean";
        QTest::addRow("lt94 fishmeal") << "lt94" << "LT94 Fishmeal" << "" << "g" << 70.0 << "MarineFish";
        QTest::addRow("whey") << "whey" << "Whey Protein" << "" << "g" << 80.0 << "Milk";
        // "goat" contains "oat", so a plain substring search would call this a cereal. The word
        // milk does not make it Milk either, unlike the whey row above.
        QTest::addRow("goat milk powder is no cereal") << "goat_milk_powder" << "Goat Milk Powder" << "" << "g"
                                                       << 25.0 << "Unknown";
        // "coated" hides "oat" inside a word, while the next two rows start a word with it.
        // "Oatmeal" shows that the keyword may run on into a longer word.
        QTest::addRow("coat is no cereal") << "x5" << "Sugar coated pellets" << "" << "g" << 5.0 << "Unknown";
        QTest::addRow("oat flakes are cereal") << "x6" << "Oat flakes" << "" << "g" << 12.0 << "Cereal";
        QTest::addRow("oatmeal is cereal") << "x6" << "Oatmeal" << "" << "g" << 12.0 << "Cereal";
        // Wheat occurs in this name and in the flour row after it, yet the classes differ, so the
        // gluten case must be settled before the general cereal one.
        QTest::addRow("wheat gluten is plant concentrate") << "wheat_gluten" << "Wheat Gluten" << "" << "g" << 75.0
                                                           << "PlantConcentrate";
        QTest::addRow("wheat flour is cereal") << "x7" << "Wheat flour" << "" << "g" << 11.0 << "Cereal";
        QTest::addRow("hemp seed") << "x8" << "Hemp seed" << "" << "g" << 30.0 << "NutSeed";
        QTest::addRow("brewers yeast") << "x9" << "Brewers Yeast" << "" << "g" << 45.0 << "YeastFermented";
        // The name "Catch" gives no hint, so the class comes from the id. The pair fixes an
        // inclusive limit: 40.0 is MarineFish, 39.9 is Unknown.
        QTest::addRow("fish id at 40 protein") << "white_fish_x" << "Catch" << "" << "g" << 40.0 << "MarineFish";
        QTest::addRow("fish id at 39.9 protein") << "white_fish_x" << "Catch" << "" << "g" << 39.9 << "Unknown";
    }

    void proteinSourceClass()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, unit);
        QFETCH(double, protein);
        QFETCH(QString, expected);
        // The unit is not among the arguments passed to the fixture helper, so it is set
        // afterwards and before classifying; the two Squid Extract rows depend on it.
        Ingredient i = ingredient(id, name, category, protein);
        i.unit = unit;
        // Comparing the key instead of the enum value lets the table hold plain strings and makes
        // a failure readable.
        QCOMPARE(proteinSourceClassKey(AminoLimitingModel::classifyProteinSource(i)), expected);
    }

    // The texts are lower case already, in the form classificationText() produces. Both the
    // numeric id and the key are checked, so neither can be renumbered or renamed alone.
    void proteinBucket_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("protein");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");

        QTest::addRow("fishmeal") << "lt94 fishmeal" << 1.0 << 1 << "fish_protein";
        QTest::addRow("casein") << "acid casein" << 1.0 << 2 << "milk_protein";
        QTest::addRow("soya") << "soya flour" << 1.0 << 3 << "soy_protein";
        // "cornmeal" begins with the keyword and counts. The next three rows carry corn, rice and
        // egg inside or at the end of another word and must fall through to the generic bucket.
        QTest::addRow("cornmeal") << "yellow cornmeal" << 1.0 << 4 << "cereal_wheat";
        QTest::addRow("acorn is no corn") << "acorn pieces" << 1.0 << 9 << "generic_protein";
        QTest::addRow("liquorice is no rice") << "liquorice root" << 1.0 << 9 << "generic_protein";
        QTest::addRow("veggie is no egg") << "veggie mix" << 1.0 << 9 << "generic_protein";
        QTest::addRow("egg yolk") << "egg yolk" << 1.0 << 7 << "egg";
        QTest::addRow("red factor") << "red factor" << 1.0 << 5 << "birdfood";
        QTest::addRow("yeast") << "torula yeast" << 1.0 << 6 << "yeast";
        QTest::addRow("liver") << "liver meal" << 1.0 << 8 << "meat_blood_liver";
        // Without a keyword the amount decides: even 1e-8 is above zero and gives the generic
        // bucket 9, while exactly 0.0 gives id 0 with an empty key.
        QTest::addRow("no keyword, tiny protein") << "stone" << 1e-8 << 9 << "generic_protein";
        QTest::addRow("no keyword, no protein") << "stone" << 0.0 << 0 << "";
    }

    void proteinBucket()
    {
        QFETCH(QString, text);
        QFETCH(double, protein);
        QFETCH(int, id);
        QFETCH(QString, key);
        const ProteinBucket bucket = AminoLimitingModel::proteinBucketOf(text, protein);
        QCOMPARE(bucket.id, id);
        QCOMPARE(bucket.key, key);
    }

    // An empty key in this table means that no profile is expected.
    void ingredientSpecificProfile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");

        QTest::addRow("wheat gluten") << "vital wheat gluten" << "ingredient_specific:wheat_gluten";
        QTest::addRow("cpsp") << "cpsp 90" << "ingredient_specific:cpsp_predigested_fishmeal";
        // The grade alone is not enough: this text has both lt94 and fishmeal, and the next row,
        // without fishmeal, finds nothing.
        QTest::addRow("lt94 with fishmeal") << "lt94 grade fishmeal" << "ingredient_specific:lt94_fishmeal";
        QTest::addRow("lt94 alone") << "lt94 grade" << "";
        QTest::addRow("whey protein") << "whey protein 80" << "ingredient_specific:whey_protein";
        // The match is on the text as written, with a space between the words, so an id with an
        // underscore does not select the whey profile. The red_factor row below does match with
        // its underscore.
        QTest::addRow("whey_protein written as id") << "whey_protein" << "";
        // Mentioning albumen rules out the whole egg profile, although "whole egg" is present.
        QTest::addRow("whole egg with albumen") << "whole egg and albumen" << "";
        QTest::addRow("whole egg powder") << "whole egg powder" << "ingredient_specific:whole_egg_powder";
        QTest::addRow("full fat soya flour") << "full-fat soya flour" << "ingredient_specific:soya_flour_full_fat";
        QTest::addRow("wheat flour") << "plain wheat flour" << "ingredient_specific:wheat_wholemeal_flour";
        QTest::addRow("krill meal") << "antarctic krill meal" << "ingredient_specific:krill_meal";
        QTest::addRow("red factor birdfood") << "red_factor birdfood" << "ingredient_specific:red_factor_birdfood";
        QTest::addRow("nothing") << "pebbles" << "";
    }

    void ingredientSpecificProfile()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        // The marker shows whether the call wrote to the output at all: when no profile is found,
        // the caller's string must keep its old content and not be cleared.
        QString found = QStringLiteral("unchanged");
        const auto profile = AminoLimitingModel::ingredientSpecificProfile(text, &found);
        QCOMPARE(profile.has_value(), !key.isEmpty());
        QCOMPARE(found, key.isEmpty() ? QStringLiteral("unchanged") : key);
    }

    void wheatGlutenProfileValues()
    {
        const auto profile = AminoLimitingModel::ingredientSpecificProfile(QStringLiteral("wheat gluten"));
        QVERIFY(profile.has_value());
        // The ten values are positional and compared without tolerance, so a reordered member or a
        // rounded number fails here.
        const AminoGroupProfile expected = {1.7, 3.8, 2.4, 0.8, 3.3, 6.8, 3.5, 4.2, 8.5, 2.0};
        QVERIFY(*profile == expected);
    }

    void classificationTextJoinsSixFields()
    {
        // Mixed case and a comma in the input show what the joining does: everything becomes lower
        // case, fields are parted by one space, and "Id_1" keeps its underscore. Keyword rules
        // that expect a space therefore do not match an id written that way.
        Ingredient i = ingredient(QStringLiteral("Id_1"), QStringLiteral("Name"), QStringLiteral("Cat"));
        i.functionalTags = QStringLiteral("Tags");
        i.intelligenceTags = QStringLiteral("protein,marine");
        i.functionalRole = QStringLiteral("Role");
        QCOMPARE(AminoLimitingModel::classificationText(i), QStringLiteral("id_1 name cat tags protein,marine role"));
    }
};

// The guiless main runs without a window system. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestProteinSourceClassification)
#include "TestProteinSourceClassification.moc"
