/*
 * Pins down the rules that classify guided ingredients and give them starting amounts, caps,
 * styles and replacement scores. Nearly everything is table driven: a row holds the text, form or
 * style to test with the expected result, and the slot of the same name makes one call and
 * compares. Enum results are compared as plain integers, so the numbers in the rows depend on the
 * order of the enum values. Many rows exist for texts that match two rules at once, and they fix
 * which rule wins. No state is shared between the tests, so rows can be added or moved freely.
 */
#include "core/Ingredient.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedItemAmounts.h"
#include "guided/GuidedReplacementRoles.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedStructuredClassifiers.h"
#include "guided/GuidedStyleBlueprints.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

namespace {

// Sets only name and form; tests that need a category, description or usage limit assign it
// afterwards. An empty tab can be passed where the default word "dry" is not wanted.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

// The order of this list gives each bucket its index, 0 for marine up to 7 for shelf support. The
// expected lists in the rows follow it, so a change here silently shifts what each number is
// compared with.
QList<double> values(const GuidedDryTargets &t)
{
    return {t.marine, t.milk, t.birdfood, t.cereal, t.binder, t.nutSeed, t.dryFunctional, t.dryShelfSupport};
}

} // namespace

class TestGuidedStructuredRules : public QObject
{
    Q_OBJECT

private slots:
    // Every expected row adds up to 1000 g; the balanced one is 260 + 190 + 170 + 85 + 5 + 110 +
    // 110 + 70. A new row should be checked the same way, since raising one bucket has to be paid
    // for by others.
    void dryTargets_data()
    {
        const QString fish = QStringLiteral("Fishmeal / marine meal");
        const QString milk = QStringLiteral("Milk protein");
        const QString bird = QStringLiteral("Birdfood");
        const QString nut = QStringLiteral("Nut / seed");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("layers");
        QTest::addColumn<QList<double>>("expected");
        QTest::addRow("balanced with every tick")
            << QStringLiteral("balanced") << QStringList{fish, milk, bird, nut}
            << QStringList{QStringLiteral("Attraction"), QStringLiteral("Shelf stability")}
            << QList<double>{260, 190, 170, 85, 5, 110, 110, 70};
        QTest::addRow("soluble stick mix clamps and scales")
            << QStringLiteral("soluble_stick_mix") << QStringList{fish, milk, bird, nut} << QStringList()
            << QList<double>{246.4, 142.2, 123.2, 23.7, 0, 66.4, 322.3, 75.8};
        // "Marine" alone and "Marine_Fishmeal" lead to different rows, 350 against 420 g of marine
        // meal. The second is matched in spite of its capitals and outer blanks.
        QTest::addRow("the word marine reshapes the balanced row")
            << QStringLiteral("Marine") << QStringList() << QStringList()
            << QList<double>{350, 93.9, 78.3, 209.4, 127.1, 31.3, 70, 40};
        QTest::addRow("marine group row") << QStringLiteral("  Marine_Fishmeal ") << QStringList() << QStringList()
                                          << QList<double>{420, 70, 40, 240, 120, 0, 70, 40};
    }

    void dryTargets()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, layers);
        QFETCH(QList<double>, expected);
        LogCapture log("qvn.guided.builder");
        const QList<double> got = values(guidedDryTargetsForStyle(style, categories, layers));
        // The expected values are rounded to one decimal, which can be off by 0.05, so the
        // tolerance is set just above that.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(TestSupport::isNear(got[i], expected[i], 0.06),
                     qPrintable(QStringLiteral("bucket %1: %2 vs %3").arg(i).arg(got[i]).arg(expected[i])));
        // One call must write exactly one final line, whichever path produced the targets.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_DRY_TARGETS_FINAL]")).size(), 1);
    }

    // Each row gives a form, a search text and a bucket number. An oil form decides alone, so even
    // "fishmeal" goes to 8. Salt in a caseinate does not make it a shelf item, and "corn gluten"
    // is a binder in 4 although "corn" by itself is a cereal in 3.
    void structuredBuckets_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bucket");
        QTest::addRow("oil form") << QStringLiteral(" Oil ") << QStringLiteral("fishmeal") << 8;
        QTest::addRow("caseinate salt is milk") << QStringLiteral("dry") << QStringLiteral("sodium salt caseinate") << 1;
        QTest::addRow("krill meal") << QStringLiteral("dry") << QStringLiteral("krill meal") << 0;
        // The word hydrolysate moves a krill meal from 0 to 6, but the CPSP in the next row stays
        // in 0. The CPSP rule therefore has to win over the hydrolysate rule.
        QTest::addRow("krill meal hydrolysate") << QStringLiteral("dry") << QStringLiteral("krill meal hydrolysate") << 6;
        QTest::addRow("cpsp hydrolysate") << QStringLiteral("dry") << QStringLiteral("cpsp hydrolysate") << 0;
        QTest::addRow("glm") << QStringLiteral("dry") << QStringLiteral("glm") << 0;
        // Whole word "oat": goat milk powder is milk, never a cereal.
        QTest::addRow("goat milk powder") << QStringLiteral("dry") << QStringLiteral("goat milk powder") << 1;
        // With no milk word to decide, the letters "oat" inside "goat" must still not count. The
        // text falls through to 6, the functional bucket.
        QTest::addRow("goat alone is no oat") << QStringLiteral("dry") << QStringLiteral("goat x") << 6;
        QTest::addRow("oat") << QStringLiteral("dry") << QStringLiteral("rolled oat") << 3;
        QTest::addRow("corn gluten") << QStringLiteral("dry") << QStringLiteral("corn gluten") << 4;
        QTest::addRow("corn") << QStringLiteral("dry") << QStringLiteral("corn") << 3;
    }

    void structuredBuckets()
    {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(int, bucket);
        // The name is a neutral "x", so only the form and the text passed in can lead to the
        // bucket.
        Ingredient ingredient = make(QStringLiteral("x"), tab);
        QCOMPARE(int(guidedStructuredBucketOf(ingredient, text)), bucket);
    }

    // The ingredient is the same in both calls and only the text changes. Plain "krill" matches no
    // meal word and still lands in the marine bucket 0, while an added "milk" gives 1, so the milk
    // word outranks that weaker match.
    void bucketFromTheCategoryGuess()
    {
        Ingredient krill = make(QStringLiteral("Krill"));
        QCOMPARE(int(guidedStructuredBucketOf(krill, QStringLiteral("krill"))), 0);
        QCOMPARE(int(guidedStructuredBucketOf(krill, QStringLiteral("krill milk"))), 1);
    }

    // The fourth text contains the letters "albumin" and the word "gluten", yet gives 2 like the
    // caseinate and not 4 like egg albumin. The milk match has to be tried before the albumin one.
    // A text that matches nothing gives 7.
    void functionalKinds()
    {
        QCOMPARE(int(guidedDryFunctionalKindOf(QStringLiteral("fish hydrolysate powder"))), 5);
        QCOMPARE(int(guidedDryFunctionalKindOf(QStringLiteral("egg albumin"))), 4);
        QCOMPARE(int(guidedDryFunctionalKindOf(QStringLiteral("sodium caseinate"))), 2);
        QCOMPARE(int(guidedDryFunctionalKindOf(QStringLiteral("lactalbumin gluten"))), 2);
        QCOMPARE(int(guidedDryFunctionalKindOf(QStringLiteral("nothing"))), 7);
    }

    // The cap in grams depends on text, bucket and style together. Acid casein may reach 150 in a
    // milk style but 120 in a marine style. Where a text names two ingredients, as in "cpsp lt94",
    // the stricter CPSP cap of 120 is expected.
    void roleCaps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bucket");
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("cap");
        QTest::addRow("cpsp before lt94") << QStringLiteral("cpsp lt94") << 0 << QString() << 120.0;
        QTest::addRow("white fishmeal") << QStringLiteral("white fishmeal") << 0 << QString() << 250.0;
        QTest::addRow("salmon meal") << QStringLiteral("salmon meal") << 0 << QString() << 200.0;
        QTest::addRow("acid casein, milk style") << QStringLiteral("acid casein") << 1 << QStringLiteral("milk_protein")
                                                 << 150.0;
        QTest::addRow("caseinate, milk style") << QStringLiteral("sodium caseinate") << 1
                                               << QStringLiteral("milk_protein") << 160.0;
        QTest::addRow("milk powder, milk style") << QStringLiteral("milk powder") << 1 << QStringLiteral("milk_protein")
                                                 << 150.0;
        QTest::addRow("acid casein, marine style") << QStringLiteral("acid casein") << 1
                                                   << QStringLiteral("marine_fishmeal") << 120.0;
        // Semolina is held to 160 in the modern and heavy marine styles, while the bare word
        // "marine" leaves it at 220. The heavy style is written with capitals and blanks, so the
        // style text is normalised before it is compared.
        QTest::addRow("semolina, modern marine") << QStringLiteral("semolina") << 3 << QStringLiteral("modern_marine")
                                                 << 160.0;
        QTest::addRow("semolina, heavy marine") << QStringLiteral("semolina") << 3
                                                << QStringLiteral("Fishmeal Heavy Marine") << 160.0;
        QTest::addRow("semolina, marine alone") << QStringLiteral("semolina") << 3 << QStringLiteral("marine") << 220.0;
        QTest::addRow("gluten semolina binder") << QStringLiteral("wheat gluten semolina") << 4
                                                << QStringLiteral("balanced_commercial") << 220.0;
        QTest::addRow("liver hydrolysate powder") << QStringLiteral("liver hydrolysate powder") << 6 << QString()
                                                  << 40.0;
        QTest::addRow("yeast") << QStringLiteral("yeast") << 6 << QString() << 30.0;
        QTest::addRow("betaine hcl") << QStringLiteral("betaine hcl") << 6 << QString() << 10.0;
        QTest::addRow("sea salt") << QStringLiteral("sea salt") << 7 << QString() << 10.0;
        QTest::addRow("potassium sorbate") << QStringLiteral("potassium sorbate") << 7 << QString() << 3.0;
        QTest::addRow("tocopherols") << QStringLiteral("mixed tocopherols") << 7 << QString() << 5.0;
        // A bucket number outside the known range is no error and gets the general cap of 180. The
        // -1 row matters because that is a natural value for a line without a bucket.
        QTest::addRow("bucket 9") << QString() << 9 << QString() << 180.0;
        QTest::addRow("bucket -1") << QString() << -1 << QString() << 180.0;
    }

    void roleCaps()
    {
        QFETCH(QString, text);
        QFETCH(int, bucket);
        QFETCH(QString, style);
        QFETCH(double, cap);
        // The result is a cap in grams, despite the word role in the function name.
        QCOMPARE(guidedStyleRoleOf(text, bucket, style), cap);
    }

    // Turns free style text into one of a few ids. Blanks, hyphens, capitals, a leading "boilie"
    // and a trailing "feeding" do not get in the way, and empty or blank text gives the balanced
    // style. An unlisted style such as insect ends there as well.
    void styleIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        QTest::addRow("empty") << QString() << QStringLiteral("balanced_commercial");
        QTest::addRow("blank") << QStringLiteral("   ") << QStringLiteral("balanced_commercial");
        QTest::addRow("spaced marine") << QStringLiteral("Boilie-Marine Fishmeal Feeding")
                                       << QStringLiteral("marine_fishmeal");
        QTest::addRow("insect") << QStringLiteral("boilie_insect_feeding") << QStringLiteral("balanced_commercial");
        QTest::addRow("fruit") << QStringLiteral("boilie_fruit_feeding") << QStringLiteral("high_attraction");
        QTest::addRow("sweet milk") << QStringLiteral("Sweet milk") << QStringLiteral("milk_protein");
        QTest::addRow("peanut") << QStringLiteral("Peanut special") << QStringLiteral("nut_seed_mix");
        QTest::addRow("winter") << QStringLiteral("Winter mix") << QStringLiteral("soluble_stick_mix");
        // A known word beats "custom": "Custom marine" gives the marine id, and only "Custom" on
        // its own keeps the custom id.
        QTest::addRow("custom marine") << QStringLiteral("Custom marine") << QStringLiteral("marine_fishmeal");
        QTest::addRow("custom") << QStringLiteral("Custom") << QStringLiteral("custom");
        QTest::addRow("double blank") << QStringLiteral("marine  fishmeal") << QStringLiteral("marine_fishmeal");
    }

    void styleIds()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QCOMPARE(guidedStyleIdOf(text), id);
    }

    // The blueprint ids are a different set from the style ids above, so "Custom" has no blueprint
    // of its own here and gets the balanced one. A shelf wish in either the purpose or the
    // secondary goal replaces the style's blueprint; in the second row it overrides birdfood.
    void blueprints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("id");
        QTest::addRow("sweet creamy milk") << 0 << QStringLiteral("boilie_sweet_creamy_milk_feeding") << QString()
                                           << QString() << QStringLiteral("boilie_milk_protein_feeding");
        QTest::addRow("shelf life secondary") << 0 << QStringLiteral("boilie_birdfood_feeding") << QString()
                                              << QStringLiteral("Shelf life")
                                              << QStringLiteral("boilie_shelf_stable_marine");
        QTest::addRow("shelf in the purpose") << 0 << QString() << QStringLiteral("Long shelf storage") << QString()
                                              << QStringLiteral("boilie_shelf_stable_marine");
        QTest::addRow("custom") << 0 << QStringLiteral("Custom") << QString() << QString()
                                << QStringLiteral("boilie_balanced_commercial_feeding");
        // For a wafter, type 1, neither the marine style nor the shelf goal has an effect. The
        // type is decisive before any text is looked at.
        QTest::addRow("wafter ignores shelf") << 1 << QStringLiteral("boilie_marine_fishmeal_feeding") << QString()
                                              << QStringLiteral("Shelf life")
                                              << QStringLiteral("boilie_balanced_commercial_feeding");
        QTest::addRow("modern marine") << 0 << QStringLiteral(" MODERN_MARINE ") << QString() << QString()
                                       << QStringLiteral("boilie_marine_fishmeal_feeding");
    }

    void blueprints()
    {
        QFETCH(int, type);
        QFETCH(QString, style);
        QFETCH(QString, purpose);
        QFETCH(QString, secondary);
        QFETCH(QString, id);
        // The fourth argument is left empty in all rows, so a change in how it is used would not
        // be noticed by this test.
        QCOMPARE(guidedStyleBlueprint(type, style, purpose, QString(), secondary).id, id);
    }

    // The sizes pin the built-in table. Adding an ingredient to the first or last blueprint, or
    // putting a new blueprint at either end, needs these numbers changed too, as first() and
    // last() go by position.
    void blueprintTable()
    {
        const QList<GuidedBlueprint> table = guidedBuiltinBlueprints();
        QCOMPARE(table.size(), 6);
        QCOMPARE(table.first().requiredDryBase.size(), 23);
        QCOMPARE(table.first().preferredDryBase.size(), 10);
        QVERIFY(table.last().preferredDryFunctional.isEmpty());
        QCOMPARE(table.last().preferredShelf.size(), 9);
        // A run of blanks and hyphens becomes a single underscore, so " - " does not turn into
        // three. A leading separator is kept as an underscore and not trimmed.
        QCOMPARE(guidedUnderscoreKeyText(QStringLiteral("Long Shelf - Life")), QStringLiteral("long_shelf_life"));
        QCOMPARE(guidedUnderscoreKeyText(QStringLiteral("-x")), QStringLiteral("_x"));
    }

    // Kind 0 means not accepted; the accepted rows show 1 for propylene glycol, 3 for sorbate, 4
    // for salt and 5 for acid. In mixtures a carrier does not rescue an unsuitable product:
    // tocopherol in glycerol is still refused. Among accepted kinds, glycol beats sorbate and acid
    // beats glycerol.
    void coreShelfKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("rejectLine");
        QTest::addRow("tocopherol with glycerol") << QStringLiteral("Tocopherol in glycerol") << QString() << 0
                                                  << QStringLiteral("NON_CORE_SHELF");
        QTest::addRow("emulsifier in pg") << QStringLiteral("Emulsifier E471 in propylene glycol") << QString() << 0
                                          << QStringLiteral("NON_PRESERVATIVE");
        QTest::addRow("pg over sorbate") << QStringLiteral("PG with potassium sorbate") << QString() << 1 << QString();
        QTest::addRow("acid over glycerol") << QStringLiteral("glycerol with citric acid") << QString() << 5
                                            << QString();
        // "Salted" is not the word "salt", so a fish meal is not taken for a preservative. The
        // next row shows that the whole word at the start of a name does count.
        QTest::addRow("salted fish meal") << QStringLiteral("Salted fish meal") << QString() << 0 << QString();
        QTest::addRow("salt first word") << QStringLiteral("Salt") << QString() << 4 << QString();
        QTest::addRow("e202") << QStringLiteral("E202 powder") << QString() << 3 << QString();
        // Only the name is judged. A description that mentions sea salt must not turn an unknown
        // product into a salt.
        QTest::addRow("description does not count") << QStringLiteral("Mystery") << QStringLiteral("sea salt") << 0
                                                    << QString();
    }

    void coreShelfKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, kind);
        QFETCH(QString, rejectLine);
        Ingredient ingredient = make(name);
        ingredient.description = description;
        LogCapture log("qvn.guided.builder");
        QCOMPARE(int(guidedShelfIngredientAccepted(ingredient)), kind);
        // An empty text in the row means that no rejection line is looked for. Some refused rows
        // use it, so a result of 0 does not promise a log line.
        if (!rejectLine.isEmpty())
            QCOMPARE(log.linesContaining(rejectLine).size(), 1);
    }

    // Salt is ticked by default, while acid and an unrecognised item are not, so an unknown
    // product is not added without a choice by the user.
    void shelfDefaultsAndOrder()
    {
        QVERIFY(guidedCoreShelfDefaultChecked(GuidedCoreShelfKind::Salt));
        QVERIFY(!guidedCoreShelfDefaultChecked(GuidedCoreShelfKind::Acid));
        QVERIFY(!guidedCoreShelfDefaultChecked(GuidedCoreShelfKind::None));
        const Ingredient sorbate = make(QStringLiteral("Potassium Sorbate"));
        const Ingredient salt = make(QStringLiteral("Sea Salt"));
        const Ingredient acid = make(QStringLiteral("Citric Acid"));
        const Ingredient pg = make(QStringLiteral("Propylene Glycol"));
        // The number after each ingredient is its position. It runs against the expected order in
        // these three calls, with sorbate at 3 placed before salt at 0, so the kind must outrank
        // the position.
        QVERIFY(guidedShelfItemLess(sorbate, 3, salt, 0));
        QVERIFY(guidedShelfItemLess(salt, 2, acid, 1));
        QVERIFY(guidedShelfItemLess(acid, 5, pg, 0));
        // Propylene glycol and glycerin rank the same, so here the position decides. Swapping the
        // positions reverses the answer, which the last check confirms.
        QVERIFY(guidedShelfItemLess(pg, 0, make(QStringLiteral("Glycerin")), 1));
        QVERIFY(!guidedShelfItemLess(pg, 1, make(QStringLiteral("Glycerin")), 0));
    }

    // A name that matches nothing starts at 20 g, and so does an empty one. The role label is
    // searched along with the name: "Mystery" gets 40 g once its role says binder.
    void shelfExtraAmounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addColumn<double>("grams");
        QTest::addRow("sorbate") << QStringLiteral("Potassium Sorbate") << QString() << 3.0;
        QTest::addRow("salt") << QStringLiteral("Sea Salt") << QString() << 7.0;
        QTest::addRow("acid") << QStringLiteral("Citric Acid") << QString() << 2.5;
        // Whole word "imp": a shrimp meal is a meal.
        QTest::addRow("shrimp meal") << QStringLiteral("Shrimp meal") << QString() << 50.0;
        QTest::addRow("role label counts") << QStringLiteral("Mystery") << QStringLiteral("Binder / Structure") << 40.0;
        QTest::addRow("nothing") << QStringLiteral("Mystery") << QString() << 20.0;
        QTest::addRow("empty") << QString() << QString() << 20.0;
    }

    void shelfExtraAmounts()
    {
        QFETCH(QString, name);
        QFETCH(QString, role);
        QFETCH(double, grams);
        // The form is built from an empty tab, unlike in the other tests, which leave it at the
        // default "dry".
        Ingredient ingredient = make(name, QString());
        QCOMPARE(guidedShelfExtraAmount(ingredient, role), grams);
    }

    // Where two words match, the order of the rules shows: a flavour in propylene glycol gets the
    // 30 of the carrier, and a flavour oil gets 20 as an oil. "Boilie" contains the letters "oil"
    // but stays at the 5 of a flavour, so the oil test looks for the whole word.
    void shelfLiquidAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isOil");
        QTest::addColumn<double>("ml");
        QTest::addRow("pg carrier in the description") << QStringLiteral("flavour in propylene glycol") << false << 30.0;
        QTest::addRow("flavour oil") << QStringLiteral("nut flavour oil") << false << 20.0;
        QTest::addRow("boilie is no oil") << QStringLiteral("boilie flavour") << false << 5.0;
        // The isOil flag is enough by itself, even when the text gives no hint.
        QTest::addRow("oil flag") << QStringLiteral("mystery") << true << 20.0;
        QTest::addRow("syrup") << QStringLiteral("syrup") << false << 10.0;
    }

    void shelfLiquidAmounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, isOil);
        QFETCH(double, ml);
        Ingredient ingredient = make(QStringLiteral("x"), QStringLiteral("liquid"));
        ingredient.isOil = isOil;
        QCOMPARE(guidedShelfLiquidAmount(ingredient, text), ml);
    }

    // The starting grams depend on the bait type for cork: 250 in a pop-up, 80 in a wafter and 30
    // in a boilie. For glycerine the primary goal matters instead, with 80 when shelf stable and
    // 30 otherwise. Wheat gluten is treated as a binder at 40 g and not as a wheat flour at 120.
    void starterAmounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("grams");
        QTest::addRow("cork pop-up") << QStringLiteral("Cork") << QString() << 2 << 250.0;
        QTest::addRow("cork wafter") << QStringLiteral("Cork") << QString() << 1 << 80.0;
        QTest::addRow("cork boilie") << QStringLiteral("Cork") << QString() << 0 << 30.0;
        QTest::addRow("wheat gluten") << QStringLiteral("Wheat Gluten") << QString() << 0 << 40.0;
        QTest::addRow("wheat flour") << QStringLiteral("Wheat Flour") << QString() << 0 << 120.0;
        QTest::addRow("binder") << QStringLiteral("Magic Binder") << QString() << 0 << 40.0;
        QTest::addRow("glycerine shelf stable") << QStringLiteral("Glycerine") << QStringLiteral("Shelf stable") << 0
                                                << 80.0;
        QTest::addRow("glycerine otherwise") << QStringLiteral("Glycerine") << QString() << 0 << 30.0;
        // The abbreviation is the last word of the name, with no blank after it, and must still be
        // recognised.
        QTest::addRow("pg at the end") << QStringLiteral("Food grade PG") << QStringLiteral("Shelf stable") << 0 << 80.0;
        QTest::addRow("sea salt shelf stable") << QStringLiteral("Sea Salt") << QStringLiteral("Shelf stable") << 0
                                               << 7.0;
        // Only blanks remain, which trimming turns into empty text. The answer is 0 g and not a
        // general default such as the 20 g used for shelf extras.
        QTest::addRow("blank name") << QStringLiteral("  ") << QString() << 0 << 0.0;
    }

    void starterAmounts()
    {
        QFETCH(QString, name);
        QFETCH(QString, primary);
        QFETCH(int, type);
        QFETCH(double, grams);
        Ingredient ingredient = make(name);
        // The name alone, so that the form word "dry" plays no part.
        QCOMPARE(guidedStarterDryAmount(ingredient, name.trimmed().toLower(), primary, type), grams);
    }

    // The stored value is a percentage of a one-kilogram mix, so it is multiplied by 10: 30
    // percent gives 300 g and 0.3 percent gives 3 g. A negative value is raised to 0.
    void usageGrams_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("grams");
        QTest::addRow("30 percent") << 30.0 << 300.0;
        QTest::addRow("0.3 percent") << 0.3 << 3.0;
        QTest::addRow("negative") << -2.0 << 0.0;
        QTest::addRow("zero") << 0.0 << 0.0;
    }

    void usageGrams()
    {
        QFETCH(double, stored);
        QFETCH(double, grams);
        Ingredient ingredient = make(QStringLiteral("x"));
        // The same number goes into both limits, so one row checks the maximum and the minimum
        // conversion.
        ingredient.usageMax = OptionalNumber(stored);
        ingredient.usageMin = OptionalNumber(stored);
        QVERIFY(TestSupport::isNear(guidedUsageMaxGrams(ingredient), grams, 1e-9));
        QVERIFY(TestSupport::isNear(guidedUsageMinGrams(ingredient), grams, 1e-9));
        // A limit that was not set gives 0 as well, the same result as a stored 0. Callers cannot
        // tell the two apart from the grams and must not read 0 as a maximum of nothing without
        // checking.
        QCOMPARE(guidedUsageMaxGrams(make(QStringLiteral("y"))), 0.0);
    }

    // Single checks for small lookups that need no table of their own. They include the fallbacks,
    // such as 15 g for an unknown functional item against 5 g for betaine, and an empty text that
    // must not count as a shelf additive.
    void smallTables()
    {
        QCOMPARE(guidedShelfKindName(7), QStringLiteral("DryBase"));
        QCOMPARE(guidedShelfKindName(2), QStringLiteral("DryShelf"));
        // The word flour is not enough to make a nut flour a core base. The next check shows that
        // the hyphenated "lt-94" is accepted.
        QVERIFY(!guidedIsCoreBaseText(QStringLiteral("tiger nut flour")));
        QVERIFY(guidedIsCoreBaseText(QStringLiteral("lt-94")));
        QCOMPARE(guidedFunctionalStarterAmount(QStringLiteral("nothing")), 15.0);
        QCOMPARE(guidedFunctionalStarterAmount(QStringLiteral("betaine")), 5.0);
        QCOMPARE(guidedShelfAdditiveStarterAmount(QStringLiteral("tocopherol")), 2.0);
        QVERIFY(!guidedIsShelfAdditive(QString()));
        QVERIFY(guidedIsShelfAdditive(QStringLiteral("tocopherol")));
        // The text joins a name with a category. The gluten at the front must still be recognised
        // although the flour words follow it; structuredKinds tests the same pair through a whole
        // ingredient.
        QVERIFY(guidedIsSolubleAttractorOrBinder(QStringLiteral("wheat gluten wheat flour products")));
        QVERIFY(guidedIsFunctionalPowderOrBinder(QStringLiteral("gluten feed")));
        QVERIFY(!guidedIsFunctionalPowderOrBinder(QStringLiteral("green lipped mussel powder")));
    }

    // The rows show three kinds, from 0 for a base such as whey protein concentrate to 2 for salt.
    // Milk can go either way, since goat milk powder is 1. The mussel powder is 1 too, although
    // guidedIsFunctionalPowderOrBinder refuses that text in smallTables.
    void structuredKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("kind");
        QTest::addRow("wheat gluten with a flour category") << QStringLiteral("Wheat Gluten")
                                                            << QStringLiteral("wheat flour products") << 1;
        QTest::addRow("gluten feed") << QStringLiteral("Gluten Feed") << QString() << 1;
        QTest::addRow("whey protein concentrate") << QStringLiteral("Whey Protein Concentrate") << QString() << 0;
        QTest::addRow("goat milk powder") << QStringLiteral("Goat Milk Powder") << QString() << 1;
        QTest::addRow("green lipped mussel powder") << QStringLiteral("Green Lipped Mussel Powder") << QString() << 1;
        QTest::addRow("salt") << QStringLiteral("Salt") << QString() << 2;
    }

    void structuredKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(int, kind);
        Ingredient ingredient = make(name);
        // The category has to be in place before the search text is built from the ingredient in
        // the next statement.
        ingredient.category = category;
        QCOMPARE(int(guidedStructuredKindOf(ingredient, guidedIngredientSearchText(ingredient))), kind);
    }

    // Scores fall as the match gets looser: 100 for the same role, 80 and 70 for related roles in
    // tier 1, 65 and 60 for fallbacks in tier 2. A score of 0 comes with the reason "compatible"
    // and tier 0, so neither of those shows that a candidate was turned down; only the score does.
    void replacementCompatibility_data()
    {
        QTest::addColumn<int>("lineRole");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("candidateRole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("tier");
        QTest::addRow("toasted maize for birdfood") << 5 << 0 << 5 << QStringLiteral("toasted maize meal") << 60
                                                    << QStringLiteral("texture_carrier_fallback") << 2;
        // The same two roles score 0 in a pop-up and 80 in a wafter, so the result depends on the
        // bait type and not on the roles alone.
        QTest::addRow("wafter base for a pop-up line in a pop-up") << 11 << 2 << 12 << QString() << 0
                                                                   << QStringLiteral("compatible") << 0;
        QTest::addRow("wafter base for a pop-up line in a wafter") << 11 << 1 << 12 << QString() << 80
                                                                   << QStringLiteral("popup_wafter_base_family") << 1;
        QTest::addRow("same role") << 2 << 0 << 2 << QString() << 100 << QStringLiteral("exact_role_family") << 0;
        QTest::addRow("cereal and plant") << 3 << 0 << 2 << QString() << 70 << QStringLiteral("cereal_plant_carrier")
                                          << 1;
        QTest::addRow("albumen for milk") << 4 << 0 << 0 << QStringLiteral("dried albumen") << 65
                                          << QStringLiteral("milk_binder_hardener_fallback") << 2;
        // Equal roles do not score 100 when both are 0, the unknown role. Otherwise any two
        // unrecognised ingredients would count as an exact match.
        QTest::addRow("unknown to unknown") << 0 << 0 << 0 << QString() << 0 << QStringLiteral("compatible") << 0;
    }

    void replacementCompatibility()
    {
        QFETCH(int, lineRole);
        QFETCH(int, type);
        QFETCH(int, candidateRole);
        QFETCH(QString, text);
        QFETCH(int, score);
        QFETCH(QString, reason);
        QFETCH(int, tier);
        QString gotReason;
        // No row expects -1, so the tier check also proves that the function writes its output
        // even when the score is 0.
        int gotTier = -1;
        QCOMPARE(guidedReplacementCompatibility(lineRole, type, candidateRole, text, &gotReason, &gotTier), score);
        QCOMPARE(gotReason, reason);
        QCOMPARE(gotTier, tier);
    }

    // Two candidates share score 100 and tier 0, so the name decides between them, ignoring case;
    // a plain comparison would put the capital S of "Semolina" before the small r. Amaranth comes
    // last in spite of its name because score and tier count first. The data does not settle which
    // of those two is compared first, since the lower score also has the higher tier.
    void candidateOrder()
    {
        QList<GuidedReplacementCandidate> list{{1, QStringLiteral("Semolina"), 2, 100, 0, {}},
                                               {2, QStringLiteral("rice flour"), 2, 100, 0, {}},
                                               {3, QStringLiteral("Amaranth"), 2, 70, 1, {}},
                                               {4, QStringLiteral("Barley"), 2, 100, 1, {}}};
        // std::sort needs a strict ordering, so the comparison must return false for two equal
        // candidates.
        std::sort(list.begin(), list.end(), guidedReplacementCandidateBefore);
        QCOMPARE(list[0].name, QStringLiteral("rice flour"));
        QCOMPARE(list[1].name, QStringLiteral("Semolina"));
        QCOMPARE(list[2].name, QStringLiteral("Barley"));
        QCOMPARE(list[3].name, QStringLiteral("Amaranth"));
    }
};

// Defines main() for this source, so it is built as a separate program from the other guided
// tests, and it runs without a GUI. The .moc include has to come after the class it describes.
QTEST_GUILESS_MAIN(TestGuidedStructuredRules)
#include "TestGuidedStructuredRules.moc"
