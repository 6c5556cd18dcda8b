/*
 * Pins down how free text and recipe lines are sorted into egg ingredient kinds. The table covers
 * the classifier, including which kind wins when a text names several; the other slots cover the
 * narrower text predicates, the key built from a line with its inventory row and ingredient, and
 * the line-level helpers. Several predicates disagree on the same word on purpose, so a change to
 * one matching rule should be checked against all the slots.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/eggs/EggIngredientKind.h"
#include "analysis/eggs/EggIngredientRecognition.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QtTest>

// Lets the enum travel through QVariant, which the typed test column and its fetch rely on.
Q_DECLARE_METATYPE(EggIngredientKind)

class TestEggIngredientKind : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<EggIngredientKind>("kind");
        QTest::addRow("albumin capital") << "Albumin" << EggIngredientKind::Albumin;
        // Albumin glued to other letters is not an egg word here, which also keeps lactalbumin
        // out.
        QTest::addRow("xalbumin_mix") << "xalbumin_mix" << EggIngredientKind::NotEgg;
        // Texts naming two products fix the precedence: albumin, compound and yolk each win over
        // whole egg powder.
        QTest::addRow("albumin beats powder") << "egg_albumin whole_egg_powder" << EggIngredientKind::Albumin;
        QTest::addRow("egg white powder") << "egg_white_powder" << EggIngredientKind::Albumin;
        QTest::addRow("compound beats powder") << "egg_compound whole_egg_powder" << EggIngredientKind::EggCompound;
        QTest::addRow("yolk beats powder") << "egg_yolk egg_powder" << EggIngredientKind::YolkPowder;
        QTest::addRow("egg yolk powder") << "egg_yolk_powder" << EggIngredientKind::YolkPowder;
        QTest::addRow("whole egg powder") << "whole_egg_powder" << EggIngredientKind::WholeEggPowder;
        QTest::addRow("egg protein") << "egg_protein" << EggIngredientKind::OtherEggProduct;
        QTest::addRow("egg biscuit") << "egg_biscuit_meal" << EggIngredientKind::OtherEggProduct;
        QTest::addRow("whey protein isolate token") << "whey_protein_isolate egg" << EggIngredientKind::NotEgg;
        // The trailing _80 stops the milk protein predicate from matching, yet the result is still
        // NotEgg because no egg word is present.
        QTest::addRow("whey isolate 80 not a milk token") << "whey_protein_isolate_80" << EggIngredientKind::NotEgg;
        QTest::addRow("lactalbumin") << "lactalbumin" << EggIngredientKind::NotEgg;
        // A standalone albumin word would normally give Albumin; the whey words override it.
        QTest::addRow("whey with albumin tag") << "whey_protein whey_protein binder albumin" << EggIngredientKind::NotEgg;
        QTest::addRow("empty") << "" << EggIngredientKind::NotEgg;
        QTest::addRow("semolina") << "semolina" << EggIngredientKind::NotEgg;
    }

    void kinds()
    {
        QFETCH(QString, text);
        QTEST(eggIngredientKind(text), "kind");
    }

    void milkAndMixTexts()
    {
        QVERIFY(isMilkProteinNotEgg("whey_protein_isolate"));
        QVERIFY(!isMilkProteinNotEgg("whey_protein_isolate_80"));
        QVERIFY(isMilkProteinNotEgg("sodium_caseinate"));
        QVERIFY(!isMilkProteinNotEgg(""));
        QVERIFY(isBaseMixText("Pop-up Mix"));
        QVERIFY(hasBaseMixKeyWord("pop_up_mix"));
        QVERIFY(isBaseMixText("Base_Mix"));
        // Same words as the line above, but this variant does not accept capitals, so callers need
        // to pass a lower-case key such as pop_up_mix.
        QVERIFY(!hasBaseMixKeyWord("Base_Mix"));
        QVERIFY(!isBaseMixText(""));
        QVERIFY(isLiquidEggText("pasteurized_egg_yolk"));
        QVERIFY(isEggSystemDrySolidKey("whole_egg_powder"));
        QVERIFY(isEggSystemDrySolidKey("egg_biscuit"));
        QVERIFY(!isEggSystemDrySolidKey("egg_albumin"));
        // Contains whole_egg_powder, which passes alone, but the base mix words rule it out.
        QVERIFY(!isEggSystemDrySolidKey("popup_plain_base_mix_whole_egg_powder"));
        QCOMPARE(eggKindSourceTag(EggIngredientKind::OtherEggProduct), QString("generic_egg_compound"));
        QVERIFY(eggKindSourceTag(EggIngredientKind::NotEgg).isEmpty());
    }

    void identityKey()
    {
        RecipeLine line;
        line.ingredientId = "whole_egg_powder";
        line.name = "Whole Egg Powder (dried)";
        // The bracketed part of the name is dropped, so id and name give the same key.
        QCOMPARE(eggLineIdentityKey(line, nullptr, nullptr), QString("whole_egg_powder whole_egg_powder"));

        InventoryIngredientRow row;
        row.name = "Egg-Powder";
        Ingredient ingredient;
        ingredient.id = "wep";
        ingredient.intelligenceTags = "Egg, Binder";
        // Empty fields keep their separator, hence the double spaces and the trailing one; the tag
        // list collapses into the single key egg_binder. Trimming the expected text would break
        // the match.
        QCOMPARE(eggLineIdentityKey(line, &row, &ingredient),
                 QString("whole_egg_powder whole_egg_powder  egg_powder egg_powder wep  egg_binder "));
    }

    void lineWords()
    {
        RecipeLine line;
        line.type = RecipeLineType::Dry;
        line.name = "Lactalbumin";
        // Looser than the classifier, which rates lactalbumin as NotEgg: here albumin inside a
        // longer word is enough.
        QVERIFY(lineMentionsAlbumin(line));
        line.name = "Egg Albumen";
        QVERIFY(lineMentionsAlbumin(line));
        line.name = "Semolina";
        QVERIFY(!lineMentionsAlbumin(line));

        RecipeLine a;
        a.type = RecipeLineType::Dry;
        a.name = "Whole Egg Powder";
        RecipeLine b = a;
        b.name = "whole egg powder";
        RecipeLine c = a;
        c.type = RecipeLineType::Liquid;
        c.name = "Egg Powder Solution";
        RecipeLine d = a;
        d.name = " ";
        d.ingredientId = "egg_powder";
        // Four lines give two names: b repeats a apart from case and the first spelling is kept, c
        // is liquid, and d has a blank name, so its id stands in.
        QCOMPARE(dryLineNames({a, b, c, d}, lineIsWholeEggPowder), QStringList({"Whole Egg Powder", "egg_powder"}));
    }
};

QTEST_GUILESS_MAIN(TestEggIngredientKind)
#include "TestEggIngredientKind.moc"
