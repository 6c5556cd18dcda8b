/*
 * Pins down how ingredients are sorted into buoyancy classes, by two separate routes. Full
 * Ingredient records are judged by their lift factor, by whether that factor was set explicitly,
 * and by keyword tokens drawn from tags and category. Recipe lines, for which just a name is
 * passed, are judged by words found inside that name. The classes overlap, so the data rows list
 * the expected answer for each one separately.
 */
#include "analysis/physics/BuoyancyClassification.h"
#include "core/Ingredient.h"

#include <QtTest>

class TestBuoyancyClassification : public QObject
{
    Q_OBJECT

private slots:
    void classes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("explicitFactor");
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("aid");
        // This row and the next fix the limit for high buoyancy: an explicit 0.55 is in and 0.54
        // is out. Both count as popup, but the aid class takes the lower one and not the higher.
        QTest::addRow("explicit 0.55") << "Base" << "" << 0.55 << true << true << true << false;
        QTest::addRow("explicit 0.54") << "Base" << "" << 0.54 << true << false << true << true;
        // A factor that was not set explicitly does not count by itself: even 0.9 gives no class
        // unless a word supports it.
        QTest::addRow("implicit 0.9, no words") << "Base" << "" << 0.9 << false << false << false << false;
        // With the word cork an implicit factor does count: 0.6 makes the ingredient high while
        // 0.3 does not. Popup and aid hold at both values.
        QTest::addRow("cork 0.6") << "Cork" << "cork" << 0.6 << false << true << true << true;
        QTest::addRow("cork 0.3") << "Cork" << "cork" << 0.3 << false << false << true << true;
        // This word is enough for high buoyancy with a factor of 0, unlike cork, which needs the
        // factor as well.
        QTest::addRow("microballoons") << "Microballoons" << "microballoons" << 0.0 << false << true << true << false;
        // The name is searched here without regard to case, although it gives no tokens. It
        // supports the high class but not popup or aid.
        QTest::addRow("balsa by name") << "Fine BALSA dust" << "" << 0.6 << false << true << false << false;
        QTest::addRow("explicit balsa") << "Balsa powder" << "" << 0.6 << true << true << true << true;
        QTest::addRow("air token") << "Air" << "air" << 0.6 << false << true << false << false;
        QTest::addRow("pop-up token") << "Mix" << "Pop-Up Base" << 0.0 << false << false << true << true;
        QTest::addRow("buoyant is not enough") << "Float" << "buoyant, floating" << 0.0 << false << false << false << false;
    }

    void classes()
    {
        Ingredient ingredient;
        QFETCH(QString, name);
        QFETCH(QString, tags);
        QFETCH(double, factor);
        QFETCH(bool, explicitFactor);
        ingredient.name = name;
        ingredient.intelligenceTags = tags;
        ingredient.buoyancyFactor = factor;
        // The flag is a separate field and has to be set along with the factor; it decides whether
        // the number can stand on its own.
        ingredient.buoyancyFactorExplicit = explicitFactor;
        // QTEST compares the result with the named column of the current data row, so these
        // strings must match the column names exactly.
        QTEST(isHighBuoyancyIngredient(ingredient), "high");
        QTEST(isPopupBuoyancyIngredient(ingredient), "popup");
        QTEST(isBuoyancyAidIngredient(ingredient), "aid");
    }

    void tokens()
    {
        Ingredient ingredient;
        ingredient.id = "popup_base_mix";
        ingredient.name = "Popup base mix";
        // The tag fields mix blanks, semicolons, bars and tabs, and the category holds a no-break
        // space; all of them separate tokens. Tokens come out in lower case, functional tags
        // first, then intelligence tags, then category. The second cork is dropped, while pop-up
        // and pop_up stay two different tokens.
        ingredient.functionalTags = " Pop-Up Base;cork ";
        ingredient.intelligenceTags = "cork|pop_up\tfoam";
        ingredient.category = QString::fromUtf8("Hookbait\u00a0Tech");
        QCOMPARE(ingredientKeywordTokens(ingredient),
                 QStringList({"pop-up", "base", "cork", "pop_up", "foam", "hookbait", "tech"}));
        // The keyword is trimmed and lowered before comparison and must then equal a whole token.
        // An empty keyword matches nothing.
        QVERIFY(ingredientMatchesKeyword(ingredient, " POP-UP "));
        QVERIFY(!ingredientMatchesKeyword(ingredient, "popup_base"));
        QVERIFY(!ingredientMatchesKeyword(ingredient, ""));
        QVERIFY(ingredientMatchesAnyKeyword(ingredient, {"airball", "foam"}));

        // The id and the name are never tokens.
        Ingredient byIdOnly;
        byIdOnly.id = "popup_base_mix";
        byIdOnly.name = "popup";
        QVERIFY(!isPopupBuoyancyIngredient(byIdOnly));
    }

    void lineNameClasses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("weighting");
        QTest::addColumn<bool>("liftBooster");
        QTest::addRow("fishmeal in capitals") << "LT94 FISHMEAL" << true << false;
        // Names are matched by substring, not by whole word, so krill is found inside krillmeal.
        // Upper and lower case are treated alike.
        QTest::addRow("krill inside a word") << "Antarctic krillmeal" << true << false;
        QTest::addRow("liver powder") << "Liver powder" << true << false;
        QTest::addRow("blood plasma") << "Blood plasma" << true << false;
        QTest::addRow("clay") << "Bentonite clay" << true << false;
        QTest::addRow("minerals") << "Sea minerals" << true << false;
        QTest::addRow("cork dust") << "Cork dust" << false << true;
        QTest::addRow("microballoons") << "Glass Microballoons" << false << true;
        QTest::addRow("perlite") << "Expanded perlite" << false << true;
        QTest::addRow("eva foam") << "EVA foam" << false << true;
        QTest::addRow("aircell") << "Aircell granules" << false << true;
        // Neither class excludes the other; a caller that needs one answer has to choose an order
        // itself.
        QTest::addRow("both classes") << "Cork and fishmeal blend" << true << true;
        // A blank inside the word breaks the match, because names are not joined up before the
        // search. The air cell row below shows the same for lift boosters.
        QTest::addRow("fish meal with a blank is not fishmeal") << "Fish meal" << false << false;
        QTest::addRow("air alone is no booster") << "Air dried semolina" << false << false;
        QTest::addRow("air cell with a blank is no aircell") << "Air cell granules" << false << false;
        QTest::addRow("empty") << "" << false << false;
    }

    void lineNameClasses()
    {
        QFETCH(QString, name);
        QTEST(isWeightingIngredientName(name), "weighting");
        QTEST(isLiftBoosterName(name), "liftBooster");
    }
};

QTEST_GUILESS_MAIN(TestBuoyancyClassification)
#include "TestBuoyancyClassification.moc"
