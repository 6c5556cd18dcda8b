#include "analysis/insights/RoleGroups.h"
#include "core/Recipe.h"

#include <QtTest>

namespace {

RecipeLine line(const QString &id, const QString &name, const QString &type, double grams, int index = -1)
{
    RecipeLine l;
    l.ingredientId = id;
    l.name = name;
    l.type = type;
    l.gramsPerKg = grams;
    l.ingredientIndex = index;
    return l;
}

IngredientIntelligence knowledge(const QString &category, const QString &tags)
{
    IngredientIntelligence record;
    record.category = category;
    record.tags = tags;
    return record;
}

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
    };
}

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
        QTest::addRow("no dry grams") << QList<RecipeLine>{line("salmon_oil", "", "liquid", 50)} << true << "";
        QTest::addRow("protein and binder split with the option")
            << QList<RecipeLine>{line("egg_albumin", "", "dry", 100)} << true << "binder:45.00,protein:55.00";
        QTest::addRow("protein whole without the option")
            << QList<RecipeLine>{line("egg_albumin", "", "dry", 100)} << false << "protein:100.00";
        QTest::addRow("liquid lines never count")
            << QList<RecipeLine>{line("maize_meal", "", "dry", 100), line("salmon_oil", "", "liquid", 80)} << false
            << "binder:35.00,cereal:65.00";
        QTest::addRow("unknown catalog category goes to additive")
            << QList<RecipeLine>{line("mystery", "Wheat flour", "dry", 100)} << false << "additive:100.00";
        QTest::addRow("keyword rules without entry or category")
            << QList<RecipeLine>{line("", "Wheat flour", "dry", 100)} << false << "binder:85.00,cereal:15.00";
        QTest::addRow("dry type compared exactly")
            << QList<RecipeLine>{line("maize_meal", "", "dry", 100), line("maize_meal", "", "Dry", 100)} << false
            << "binder:35.00,cereal:65.00";
    }
    void grams()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(bool, option);
        QFETCH(QString, expected);
        Recipe recipe;
        recipe.items = lines;
        const IngredientIntelligenceMap intelligence = testIntelligence();
        const QHash<QString, QString> categories{{QStringLiteral("mystery"), QStringLiteral("Mystery class")}};
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {}, &intelligence, &categories, option)),
                 expected);
    }

    void shares_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<QString>("expected");
        QTest::addRow("only liquid lines") << QList<RecipeLine>{line("salmon_oil", "", "liquid", 50)} << "";
        QTest::addRow("cereal split") << QList<RecipeLine>{line("maize_meal", "", "dry", 300)}
                                      << "binder:35.00,cereal:65.00";
        QTest::addRow("hookbait tech alone") << QList<RecipeLine>{line("cork_dust", "", "dry", 20)}
                                             << "additive:100.00";
        // Dry maize 0.5 of the mix, liquid oil tagged oil weighs 0.04.
        QTest::addRow("liquid oil weighs 0.04")
            << QList<RecipeLine>{line("maize_meal", "", "dry", 500), line("maize_meal", "", "dry", 500),
                                 line("salmon_oil", "", "liquid", 30)}
            << "binder:33.65,cereal:62.50,oil:3.85";
        QTest::addRow("liquid without signal contributes nothing")
            << QList<RecipeLine>{line("maize_meal", "", "dry", 100), line("", "Liquid fish oil", "liquid", 30)}
            << "binder:35.00,cereal:65.00";
        QTest::addRow("binder category wins over tags, also when liquid")
            << QList<RecipeLine>{line("maize_meal", "", "dry", 100), line("gum_binder", "", "liquid", 10)}
            << "binder:36.89,cereal:63.11";
        // A key that names yeast without a yeast tag weighs 1.15 of its share.
        QTest::addRow("yeast key without yeast tag")
            << QList<RecipeLine>{line("yeast_powder", "", "dry", 500), line("maize_meal", "", "dry", 500)}
            << "binder:16.28,cereal:30.23,protein:53.49";
        QTest::addRow("yeast key with yeast tag")
            << QList<RecipeLine>{line("yeast_tagged", "", "dry", 500), line("maize_meal", "", "dry", 500)}
            << "binder:17.50,cereal:32.50,soluble:50.00";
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
        recipe.items = {line("", "Unknown stuff", "dry", 100, 4)};
        InventoryIngredientRow row;
        row.ingredientIndex = 4;
        row.name = QStringLiteral("Maize Meal");
        const IngredientIntelligenceMap intelligence = testIntelligence();
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {row}, &intelligence, nullptr, false)),
                 QStringLiteral("binder:35.00,cereal:65.00"));
        row.id = QStringLiteral("salmon_oil");
        QCOMPARE(mapText(RecipeInsightsService::roleGroupGrams(recipe, {row}, &intelligence, nullptr, false)),
                 QStringLiteral("oil:100.00"));
    }

    void categoryMapFromCatalog()
    {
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
