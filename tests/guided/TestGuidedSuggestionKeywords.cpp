/*
 * Checks which search keywords the guided choices produce and how a text is assigned a base
 * subgroup and a score. The list tests call a separate lookup for strategies, purposes, functional
 * layers and ingredient roles, and collected() checks the call that takes several of these choices
 * at once. directionBlock() covers the last step, where keywords and a catalog become an HTML
 * list. The tests share no state, so each can run alone.
 */
#include "core/Ingredient.h"
#include "guided/GuidedSuggestionKeywords.h"

#include <QTest>

// Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot without that
// ending runs once for each row. Renaming one of the two breaks the pair.
class TestGuidedSuggestionKeywords : public QObject
{
    Q_OBJECT

private slots:
    void strategies_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keywords");
        QTest::addRow("balanced boilie economy")
            << QStringLiteral("Balanced") << QStringLiteral("Low leakage") << QStringLiteral("Economy") << 0
            << QStringLiteral("fishmeal, birdfood, cereal, binder, semolina, wheat, casein, wheat gluten, low leakage, "
                              "maize, soya");
        // With all three labels empty, type 1 alone still yields five keywords, so the type is a
        // source of its own.
        QTest::addRow("empty wafter") << QString() << QString() << QString() << 1
                                      << QStringLiteral("wafter, cork, density, egg albumin, semolina");
        QTest::addRow("premium competition") << QString() << QStringLiteral("Premium / competition")
                                             << QStringLiteral("Premium") << 0
                                             << QStringLiteral("krill, glm, liver, hydrolysate, yeast extract, "
                                                               "fishmeal, birdfood, binder, cereal, premium");
        // Labels are matched with their case: "balanced" gives nothing, while "Balanced" in the
        // first row does. Type 7 is used because it adds no keywords that would hide this.
        QTest::addRow("lower case label") << QStringLiteral("balanced") << QString() << QString() << 7 << QString();
        // The same word means different things by position: "Balanced" adds keywords as a primary
        // strategy but none as a budget.
        QTest::addRow("budget balanced adds nothing") << QString() << QString() << QStringLiteral("Balanced") << 7
                                                      << QString();
    }

    void strategies()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, budget);
        QFETCH(int, type);
        QFETCH(QString, keywords);
        // Joining the list pins its order and any repeats as well as its content. An empty list
        // joins to an empty string, which the last two rows expect.
        QCOMPARE(labGuidedStrategySuggestions(primary, secondary, budget, type).join(QStringLiteral(", ")), keywords);
    }

    void shelfStablePopup()
    {
        const QStringList list = labGuidedStrategySuggestions(QStringLiteral("Shelf stable"), QString(), QString(), 2);
        QCOMPARE(list.size(), 28);
        // The preservation keywords lead the list unchanged, 23 of them, and the other five of the
        // 28 follow. Adding a preservation keyword therefore means changing both numbers here.
        QCOMPARE(list.mid(0, 23), guidedPreservationKeywords());
        QCOMPARE(list.last(), QStringLiteral("egg albumin"));
    }

    void purposes_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // The padded label still finds its six keywords, so purposes are trimmed before the
        // lookup. The next row shows that their case is not folded.
        QTest::addRow(" Hookbait ") << QStringLiteral(" Hookbait ") << 6 << QStringLiteral("binder");
        QTest::addRow("hookbait lower case") << QStringLiteral("hookbait") << 0 << QString();
        QTest::addRow("feeding boilie") << QStringLiteral("Feeding boilie") << 39 << QStringLiteral("fishmeal");
        QTest::addRow("shelf-stable wafter") << QStringLiteral("Shelf-stable wafter") << 25 << QStringLiteral("wafter");
        QTest::addRow("custom") << QStringLiteral("Custom / experimental") << 0 << QString();
        QTest::addRow("blank") << QStringLiteral("   ") << 0 << QString();
    }

    void purposes()
    {
        QFETCH(QString, purpose);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QStringList list = labGuidedPurposeSuggestions(purpose);
        QCOMPARE(list.size(), count);
        // QStringList::first() needs a non-empty list, so the rows that expect no keywords stop at
        // the size check.
        if (count > 0)
            QCOMPARE(list.first(), first);
    }

    void layersAndCategories()
    {
        const QStringList layers = labGuidedFunctionalLayerSuggestions(
            {QStringLiteral(" Attraction "), QStringLiteral("Premium competition signal"), QStringLiteral("attraction")});
        QCOMPARE(layers.size(), 15);
        // Repeats are kept in this lookup: "hydrolysate" counts twice among the 15 entries.
        // Removing duplicates here would change both numbers.
        QCOMPARE(layers.count(QStringLiteral("hydrolysate")), 2);
        // This layer returns the same list that leads the "Shelf stable" strategy, so the two stay
        // in step.
        QCOMPARE(labGuidedFunctionalLayerSuggestions({QStringLiteral("Shelf stability")}), guidedPreservationKeywords());
        const QStringList categories =
            labGuidedIngredientRoleSuggestions({QStringLiteral("Protein base"), QStringLiteral("Nut / seed")});
        QCOMPARE(categories.size(), 31);
        QCOMPARE(categories.count(QStringLiteral("peanut flour")), 2);
        QVERIFY(labGuidedIngredientRoleSuggestions({QStringLiteral("birdfood")}).isEmpty());
    }

    void baseGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("subgroup");
        QTest::addColumn<int>("score");
        QTest::addRow("peanut flour") << QStringLiteral("peanut flour") << QStringLiteral("Cereal / Carrier") << 70;
        QTest::addRow("soya flour") << QStringLiteral("soya flour") << QStringLiteral("Plant Protein / Legume") << 100;
        QTest::addRow("biscuit meal") << QStringLiteral("biscuit meal") << QStringLiteral("Cereal / Carrier") << 60;
        QTest::addRow("hemp meal") << QStringLiteral("hemp meal") << QStringLiteral("Nut / Seed") << 60;
        // An empty subgroup is a different answer from "Other Base". This text gets the empty one
        // with score 0, while the empty text in the last row gets "Other Base" with score 0.
        QTest::addRow("fish hydrolysate") << QStringLiteral("fish protein hydrolysate") << QString() << 0;
        // Subgroup and score are judged apart: this text has no subgroup yet scores 80. A caller
        // can't take a positive score as proof of a subgroup.
        QTest::addRow("hydrolysate fishmeal") << QStringLiteral("hydrolysate fishmeal") << QString() << 80;
        QTest::addRow("hydrolysate cpsp") << QStringLiteral("hydrolysate cpsp") << QStringLiteral("Fishmeal / Marine") << 90;
        QTest::addRow("maize meal wheat flour") << QStringLiteral("maize meal wheat flour") << QStringLiteral("Cereal / Carrier")
                                                << 120;
        QTest::addRow("popcorn") << QStringLiteral("popcorn") << QStringLiteral("Cereal / Carrier") << 60;
        QTest::addRow("empty") << QString() << QStringLiteral("Other Base") << 0;
    }

    void baseGroups()
    {
        QFETCH(QString, text);
        QFETCH(QString, subgroup);
        QFETCH(int, score);
        QCOMPARE(labGuidedBaseSubgroup(text), subgroup);
        QCOMPARE(labGuidedBaseKeywordScore(text), score);
    }

    void collected()
    {
        const QStringList list = labGuidedCollectSuggestions(QStringLiteral("Balanced"), QString(), QString(), 0, QString(),
                                                             {QStringLiteral("Base / structure")}, {});
        QCOMPARE(list.count(QStringLiteral("semolina")), 1);
        // Unlike the single lookups, the collected list holds a keyword once, at its first place.
        // "Balanced" with type 0 starts with fishmeal, birdfood, cereal, binder, semolina, which
        // puts semolina at index 4.
        QCOMPARE(list.indexOf(QStringLiteral("semolina")), 4);
        QCOMPARE(labGuidedCollectSuggestions(QString(), QString(), QString(), 1, QString(), {}, {}),
                 (QStringList{QStringLiteral("wafter"), QStringLiteral("cork"), QStringLiteral("density"),
                              QStringLiteral("egg albumin"), QStringLiteral("semolina")}));
    }

    void directionBlock()
    {
        IngredientCatalog catalog;
        // Fourteen entries are two more than the block lists, so the limit shows. The names carry
        // markup characters to test escaping, and the number is padded to two digits, giving 00 to
        // 13.
        for (int i = 0; i < 14; ++i) {
            Ingredient ingredient;
            ingredient.id = QStringLiteral("f%1").arg(i);
            ingredient.name = QStringLiteral("Fishmeal <%1> & co").arg(i, 2, 10, QLatin1Char('0'));
            catalog << ingredient;
        }
        const QString html = labGuidedSuggestionDirectionHtml(&catalog, {}, QStringLiteral("Balanced"), QString(), QString(), 0);
        QCOMPARE(html.count(QStringLiteral("<li>")), 12);
        QVERIFY(html.contains(QStringLiteral("Fishmeal &lt;00&gt; &amp; co")));
        QVERIFY(html.contains(QStringLiteral("Suggested Ingredient Direction")));
        // Both the catalog and the target are missing here, and the catalog message is the one
        // expected. The next call has a catalog but still no target, and gets the prompt to choose
        // a strategy.
        const QString none = labGuidedSuggestionDirectionHtml(nullptr, {}, QStringLiteral("No target"), QString(), QString(), 0);
        QVERIFY(none.contains(QStringLiteral("Catalog not available.")));
        QVERIFY(labGuidedSuggestionDirectionHtml(&catalog, {}, QStringLiteral("No target"), QString(), QString(), 0)
                    .contains(QStringLiteral("Choose a primary strategy to see suggestions.")));
    }
};

QTEST_GUILESS_MAIN(TestGuidedSuggestionKeywords)
#include "TestGuidedSuggestionKeywords.moc"
