/*
 * Runs whole recipes through the role group service and checks the grams and the percentage shares
 * it reports for each group. Lines are matched with a small intelligence map, inventory rows or a
 * category map, and the resulting group map is turned into text for comparison. Grams count dry
 * lines and nothing else, while shares also let liquid lines in at a small weight and scale the
 * result to 100. The option of the grams pass decides whether protein with binder tags is divided
 * or stays whole.
 */
#include "analysis/insights/RoleGroups.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

namespace {

// Either text may be empty, which lets a record speak through its category alone or its tags
// alone.
IngredientIntelligence knowledge(const QString &category, const QString &tags)
{
    IngredientIntelligence record;
    record.category = category;
    record.tags = tags;
    return record;
}

// The records are built to isolate one rule at a time. Some have a category that contradicts their
// tags, to show which one wins, and the two yeast records differ in their tag alone. An id that is
// absent here, such as "mystery", exercises the paths without an entry.
IngredientIntelligenceMap testIntelligence()
{
    return {
        {QStringLiteral("egg_albumin"), knowledge(QString(), QStringLiteral("protein, binder"))},
        {QStringLiteral("maize_meal"), knowledge(QStringLiteral("Cereal"), QString())},
        {QStringLiteral("salmon_oil"), knowledge(QStringLiteral("Oil"), QStringLiteral("oil"))},
        {QStringLiteral("liquid_liver"), knowledge(QString(), QStringLiteral("liver"))},
        {QStringLiteral("gum_binder"), knowledge(QStringLiteral("Binder"), QStringLiteral("protein"))},
        {QStringLiteral("yeast_powder"), knowledge(QStringLiteral("Additive"), QStringLiteral("protein"))},
        {QStringLiteral("yeast_tagged"), knowledge(QStringLiteral("Additive"), QStringLiteral("yeast"))},
        {QStringLiteral("cork_dust"), knowledge(QStringLiteral("Hookbait Tech"), QString())},
        // Tag texts as people type them: spaces, empty parts, capitals.
        {QStringLiteral("albumin_spaced"), knowledge(QString(), QStringLiteral(" , protein ,, binder ,"))},
        {QStringLiteral("albumin_capitals"), knowledge(QString(), QStringLiteral("Protein, Binder"))},
        {QStringLiteral("oil_spaced"), knowledge(QString(), QStringLiteral(",  oil  ,"))},
    };
}

// Two decimals are enough to tell the rules apart and hide the last digits of the divisions.
// Groups appear in the map's own order, so the expected texts list them alphabetically, and an
// empty map gives an empty text.
QString mapText(const RoleGroupMap &map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value(), 0, 'f', 2);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestRoleGroups : public QObject
{
    Q_OBJECT

private slots:
    void grams_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("expected");
        // The one line is liquid, so there are no dry grams to hand out and the map stays empty
        // instead of holding zeros.
        QTest::addRow("no dry grams") << QList<RecipeLine>{catalogLine("salmon_oil", "", 50, "liquid")} << true << "";
        QTest::addRow("protein and binder split with the option")
            << QList<RecipeLine>{catalogLine("egg_albumin", "", 100)} << true << "binder:45.00,protein:55.00";
        QTest::addRow("protein whole without the option")
            << QList<RecipeLine>{catalogLine("egg_albumin", "", 100)} << false << "protein:100.00";
        QTest::addRow("liquid lines never count")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 100), catalogLine("salmon_oil", "", 80, "liquid")}
            << false << "binder:35.00,cereal:65.00";
        // The id has a category in the map passed by the slot, but that category has no split of
        // its own. It ends as additive, and the name "Wheat flour" is not consulted, although the
        // next row shows what its keywords would give.
        QTest::addRow("unknown catalog category goes to additive")
            << QList<RecipeLine>{catalogLine("mystery", "Wheat flour", 100)} << false << "additive:100.00";
        QTest::addRow("keyword rules without entry or category")
            << QList<RecipeLine>{recipeLine("Wheat flour", 100)} << false << "binder:85.00,cereal:15.00";
        // Both lines count, the second despite its capital letter: 200 g at 0.65 and 0.35 make 130
        // g and 70 g. Had "Dry" been skipped, the figures would be half of that.
        QTest::addRow("dry type read in any case")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 100), catalogLine("maize_meal", "", 100, "Dry")} << false
            << "binder:70.00,cereal:130.00";
        QTest::addRow("tags with spaces and empty parts")
            << QList<RecipeLine>{catalogLine("albumin_spaced", "", 100)} << true << "binder:45.00,protein:55.00";
        // Matching tags would give 45 and 55 here because the option is on. The whole 100 g go to
        // protein instead, the same result the keyword rule gives for dry albumin.
        QTest::addRow("tags in capitals are not the lower-case tags")
            << QList<RecipeLine>{catalogLine("albumin_capitals", "", 100)} << true << "protein:100.00";
    }
    void grams()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(bool, option);
        QFETCH(QString, expected);
        Recipe recipe;
        recipe.items = lines;
        const IngredientIntelligenceMap intelligence = testIntelligence();
        // Lists just the one id, so the other ids in the table have no catalog category to fall
        // back on.
        const QHash<QString, QString> categories{{QStringLiteral("mystery"), QStringLiteral("Mystery class")}};
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {}, &intelligence, &categories, option)),
                 expected);
        // The pass that fills both maps at once gives each what its own pass gives.
        const auto both = RecipeInsightsService::roleGroupGramsBothWays(recipe, {}, &intelligence, &categories);
        // The first map of the pair is the one with the option on, the second the one with it off.
        // The check after this one compares the other half with a separate pass, so each table row
        // covers both settings.
        QCOMPARE(mapText(option ? both.first : both.second), expected);
        QCOMPARE(mapText(option ? both.second : both.first),
                 mapText(RecipeInsightsService::roleGroupGrams(recipe, {}, &intelligence, &categories, !option)));
    }

    void shares_data()
    {
        // Expected values are percentages of the total weight. In the oil rows the dry maize
        // weighs 1 in all and the oil 0.04, so the total is 1.04: oil is 0.04 / 1.04 = 3.85 and
        // cereal 0.65 / 1.04 = 62.50.
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<QString>("expected");
        QTest::addRow("only liquid lines") << QList<RecipeLine>{catalogLine("salmon_oil", "", 50, "liquid")} << "";
        QTest::addRow("cereal split") << QList<RecipeLine>{catalogLine("maize_meal", "", 300)}
                                      << "binder:35.00,cereal:65.00";
        // The category passes on just 0.05 of its weight, but scaling to the total turns a lone
        // group into 100.
        QTest::addRow("hookbait tech alone")
            << QList<RecipeLine>{catalogLine("cork_dust", "", 20)} << "additive:100.00";
        // Dry maize 0.5 of the mix, liquid oil tagged oil weighs 0.04.
        QTest::addRow("liquid oil weighs 0.04")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 500), catalogLine("maize_meal", "", 500),
                                 catalogLine("salmon_oil", "", 30, "liquid")}
            << "binder:33.65,cereal:62.50,oil:3.85";
        // The word "oil" in the name is not enough for a liquid line: with no matching record it
        // adds nothing, and the maize split stays untouched.
        QTest::addRow("liquid without signal contributes nothing")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 100), recipeLine("Liquid fish oil", 30, "liquid")}
            << "binder:35.00,cereal:65.00";
        // The figures fit a liquid weight of 0.03 that goes wholly to binder: (0.35 + 0.03) / 1.03
        // = 36.89. The record's protein tag leaves no trace.
        QTest::addRow("binder category wins over tags, also when liquid")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 100), catalogLine("gum_binder", "", 10, "liquid")}
            << "binder:36.89,cereal:63.11";
        // A key that names yeast without a yeast tag weighs 1.15 of its share.
        QTest::addRow("yeast key without yeast tag")
            << QList<RecipeLine>{catalogLine("yeast_powder", "", 500), catalogLine("maize_meal", "", 500)}
            << "binder:16.28,cereal:30.23,protein:53.49";
        // In the row above, the yeast half weighs 0.5 * 1.15 = 0.575 and the total is 1.075, so
        // protein gets 53.49. Here the yeast tag is present, the factor does not apply, and
        // soluble gets its plain half.
        QTest::addRow("yeast key with yeast tag")
            << QList<RecipeLine>{catalogLine("yeast_tagged", "", 500), catalogLine("maize_meal", "", 500)}
            << "binder:17.50,cereal:32.50,soluble:50.00";
        QTest::addRow("liquid oil tag with spaces and empty parts weighs 0.04")
            << QList<RecipeLine>{catalogLine("maize_meal", "", 500), catalogLine("maize_meal", "", 500),
                                 catalogLine("oil_spaced", "", 30, "liquid")}
            << "binder:33.65,cereal:62.50,oil:3.85";
    }
    void shares()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(QString, expected);
        Recipe recipe;
        recipe.items = lines;
        const IngredientIntelligenceMap intelligence = testIntelligence();
        QCOMPARE(mapText(RecipeInsightsService::roleGroupShares(recipe, {}, &intelligence, nullptr)), expected);
    }

    void inventoryRowNameReplacesLineName()
    {
        Recipe recipe;
        // The line's own name leads nowhere. Its last argument, 4, equals the row's index below,
        // and that ties the two together.
        recipe.items = {recipeLine("Unknown stuff", 100, "dry", "", 4)};
        InventoryIngredientRow row;
        row.ingredientIndex = 4;
        row.name = QStringLiteral("Maize Meal");
        const IngredientIntelligenceMap intelligence = testIntelligence();
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {row}, &intelligence, nullptr, false)),
                 QStringLiteral("binder:35.00,cereal:65.00"));
        // With an id set, the row's name no longer matters, although it still reads "Maize Meal".
        // The line is dry, so its 100 g count in full as oil.
        row.id = QStringLiteral("salmon_oil");
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {row}, &intelligence, nullptr, false)),
                 QStringLiteral("oil:100.00"));
    }

    void categoryMapFromCatalog()
    {
        // Three cases in one list: an id with spaces around it is trimmed, an id of nothing but
        // spaces is skipped, and a repeated id overwrites the earlier category. One key is left,
        // with the category of the last entry.
        Ingredient a;
        a.id = QStringLiteral(" semolina ");
        a.category = QStringLiteral("Cereal");
        Ingredient blank;
        blank.id = QStringLiteral("  ");
        blank.category = QStringLiteral("Binder");
        Ingredient later;
        later.id = QStringLiteral("semolina");
        later.category = QStringLiteral("Binder");
        const auto map = RecipeInsightsService::catalogCategoryMap({a, blank, later});
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(QStringLiteral("semolina")), QStringLiteral("Binder"));
    }
};

QTEST_GUILESS_MAIN(TestRoleGroups)
#include "TestRoleGroups.moc"
