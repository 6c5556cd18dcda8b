// The quick report says why it proposes extra water: egg powder standing in
// for fresh eggs, or a dough below the rolling band.
#include "workbench/recipes/exchange/RecipeQuickReport.h"

#include "analysis/ShowcaseFixture.h"
#include "core/AppSettings.h"
#include "support/Builders.h"

#include <QtTest>

Q_DECLARE_METATYPE(Recipe)

namespace {

ShowcaseFixture &showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

QStringList waterLines(const Recipe &recipe)
{
    const AppSettings settings;
    const QList<InventoryIngredientRow> rows;
    RecipeQuickReport::Inputs inputs;
    inputs.settings = &settings;
    inputs.inventoryRows = &rows;
    inputs.catalog = &showcase().catalog;
    const QString report =
        RecipeQuickReport::build(recipe, RecipeCompositionInsight(), BaitType::Boilie, 1000.0, inputs);
    return report.split(QLatin1Char('\n')).filter(QStringLiteral("Suggested extra water"));
}

} // namespace

class TestRecipeQuickReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(showcase().load(), qPrintable(showcase().error));
    }

    void extraWaterNamesItsReason_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("reason");
        // Two fresh eggs leave the dough dry; no egg powder is in it.
        QTest::addRow("fresh eggs, dry dough")
            << TestSupport::makeRecipe({{"lt94_fishmeal", "LT94 Fishmeal", "dry", 400},
                           {"semolina", "Semolina", "dry", 400},
                           {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 200}},
                          2.0)
            << "(to reach the rolling hydration band)";
        // Whole egg powder in place of fresh eggs, its water not yet added.
        QTest::addRow("egg powder instead of fresh eggs")
            << TestSupport::makeRecipe({{"lt94_fishmeal", "LT94 Fishmeal", "dry", 350},
                                        {"semolina", "Semolina", "dry", 400},
                                        {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 150},
                                        {"whole_egg_powder", "Whole Egg Powder", "dry", 100}},
                                       0.0)
            << "(powder replaces liquid eggs)";
    }

    void extraWaterNamesItsReason()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, reason);
        const QStringList lines = waterLines(recipe);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestRecipeQuickReport)
#include "TestRecipeQuickReport.moc"
