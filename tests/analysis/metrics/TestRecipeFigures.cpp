#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/metrics/RecipeFigures.h"
#include "core/AppSettings.h"
#include "core/BatchRecipeSnapshot.h"
#include "core/InventoryIngredientRow.h"

#include <QtTest>

namespace {

RecipeLine item(const QString &name, double grams, const QString &type, int index = -1)
{
    RecipeLine l;
    l.name = name;
    l.gramsPerKg = grams;
    l.type = recipeLineTypeFromWord(type);
    l.ingredientIndex = index;
    return l;
}

BatchRecipeSnapshot snapshotOf(const QList<RecipeLine> &items)
{
    BatchRecipeSnapshot snapshot;
    snapshot.items = items;
    return snapshot;
}

} // namespace

class TestRecipeFigures : public QObject
{
    Q_OBJECT

private slots:
    void cost()
    {
        QList<InventoryIngredientRow> rows(2);
        rows[0].ingredientIndex = 3;
        rows[0].costPerUnit = 0.004;
        rows[1].ingredientIndex = 5;
        rows[1].costPerUnit = 0.01;
        BatchRecipeSnapshot snapshot
            = snapshotOf({item("Fishmeal", 500, "dry", 3), item("Liver", 100, "liquid", 5), item("Unknown", 50, "dry", 9)});
        snapshot.eggsPerKg = 4;
        AppSettings settings;
        const RecipeCost cost = RecipeMath::recipeCost(snapshot, rows, settings);
        QCOMPARE(cost.dryCost, 2.0);
        QCOMPARE(cost.liquidCost, 1.0);
        QCOMPARE(cost.eggCost, 1.0);
        QCOMPARE(cost.totalCost, 4.0);
        QVERIFY(!cost.complete);

        settings.eggCostPerUnit = 0.0;
        QCOMPARE(RecipeMath::recipeCost(snapshot, rows, settings).eggCost, 0.0);
        QVERIFY(!RecipeMath::recipeCost(snapshotOf({item("x", 1, "dry", 3)}), {}, settings).complete);
        QVERIFY(RecipeMath::recipeCost(snapshotOf({item("x", 1, "dry", 3)}), rows, settings).complete);
    }

    void dryingTime_data()
    {
        QTest::addColumn<double>("liquid");
        QTest::addColumn<int>("hours");
        QTest::addRow("119.9") << 119.9 << 12;
        QTest::addRow("120") << 120.0 << 24;
        QTest::addRow("349.9") << 349.9 << 36;
        QTest::addRow("350") << 350.0 << 48;
    }

    void dryingTime()
    {
        QFETCH(double, liquid);
        QTEST(RecipeMath::dryingTimeHours(snapshotOf({item("Base", 1000, "dry"), item("Liver", liquid, "liquid")})), "hours");
        QCOMPARE(RecipeMath::dryingTimeHours(BatchRecipeSnapshot()), 12);
    }

    void durability_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QStringList>("advice");
        QTest::addRow("no items") << QList<RecipeLine>{} << QStringList{"Add small amount of oil to improve rolling."};
        QTest::addRow("350 g liquid") << QList<RecipeLine>{item("Liver", 350, "liquid")}
                                      << QStringList{"Reduce liquids to improve durability.",
                                                     "Add small amount of oil to improve rolling."};
        // An "oil" kind word reads as a liquid line: the kinds name no oil.
        QTest::addRow("oil kind 50") << QList<RecipeLine>{item("Salmon", 50, "oil")}
                                     << QStringList{"Add small amount of oil to improve rolling."};
        QTest::addRow("oil kind 350") << QList<RecipeLine>{item("Salmon", 350, "Oil")}
                                      << QStringList{"Reduce liquids to improve durability.",
                                                     "Add small amount of oil to improve rolling."};
    }

    void durability()
    {
        QFETCH(QList<RecipeLine>, items);
        QTEST(RecipeMath::durabilityAdvice(snapshotOf(items)), "advice");
    }

    void shelfLife_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("factors");
        QTest::addRow("preserved") << QList<RecipeLine>{item("Liver", 100, "liquid"), item("Glycerine", 20, "liquid"),
                                                        item("Potassium sorbate", 2, "liquid")}
                                   << "Low" << 365 << QStringList{};
        QTest::addRow("wet with salt") << QList<RecipeLine>{item("Liver", 400, "liquid"), item("Sea salt", 20, "dry")}
                                       << "High" << 2
                                       << QStringList{"Salt/sugar lower water activity",
                                                      "High free moisture increases spoilage risk",
                                                      "Excess moisture promotes mold"};
        QTest::addRow("egg liquid counts 1.6") << QList<RecipeLine>{item("Egg liquid", 190, "liquid")}
                                               << "High" << 2
                                               << QStringList{"High free moisture increases spoilage risk",
                                                              "Excess moisture promotes mold"};
        QTest::addRow("humectant heavy") << QList<RecipeLine>{item("MPG (pg)", 45, "liquid")} << "Low" << 30 << QStringList{};
        QTest::addRow("pg inside a word is no humectant") << QList<RecipeLine>{item("Upgrade mix", 45, "liquid")}
                                                          << "Medium" << 5 << QStringList{};
        QTest::addRow("unsalted is no salt") << QList<RecipeLine>{item("Liver", 400, "liquid"), item("Unsalted nuts", 20, "dry")}
                                             << "High" << 2
                                             << QStringList{"High free moisture increases spoilage risk",
                                                            "Excess moisture promotes mold"};
    }

    void shelfLife()
    {
        QFETCH(QList<RecipeLine>, items);
        const ShelfLifeFactors factors = RecipeMath::shelfLifeFactors(snapshotOf(items));
        QTEST(factors.level, "level");
        QTEST(factors.estimatedDays, "days");
        QTEST(factors.factors, "factors");
    }

    void texture_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QString>("softness");
        QTest::addColumn<QString>("level");
        QTest::addRow("250 liquid") << QList<RecipeLine>{item("Liver", 250, "liquid")} << "Soft" << "Medium";
        QTest::addRow("260 liquid") << QList<RecipeLine>{item("Liver", 260, "liquid")} << "Soft" << "Low";
        // A "glycol" kind word reads as dry, "oil" as a liquid (water here).
        QTest::addRow("glycol kind") << QList<RecipeLine>{item("PG", 31, "glycol")} << "Balanced" << "Medium";
        QTest::addRow("oil kind") << QList<RecipeLine>{item("Oil", 210, "oil")} << "Soft" << "Medium";
        QTest::addRow("dry only") << QList<RecipeLine>{item("Base", 1000, "dry")} << "Balanced" << "Medium";
    }

    void texture()
    {
        QFETCH(QList<RecipeLine>, items);
        const TextureGrade grade = RecipeMath::softnessLabel(snapshotOf(items));
        QTEST(grade.softness, "softness");
        QTEST(grade.level, "level");
    }

    void seasonal_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QString>("cold");
        QTest::addColumn<QString>("summer");
        QTest::addRow("plain kinds") << QList<RecipeLine>{item("Fish oil", 100, "liquid")} << "Good" << "Moderate";
        // The kinds name no oil, alcohol or sweetener: such words read as a liquid or as dry.
        QTest::addRow("oil kind") << QList<RecipeLine>{item("Fish oil", 90, "oil")} << "Good" << "Moderate";
        QTest::addRow("alcohol kind") << QList<RecipeLine>{item("Ethanol", 16, "alcohol")} << "Good" << "Moderate";
        QTest::addRow("sweetener kind") << QList<RecipeLine>{item("Syrup", 60, "sweetener")} << "Good" << "Moderate";
    }

    void seasonal()
    {
        QFETCH(QList<RecipeLine>, items);
        const SeasonalPerformance grades = RecipeMath::seasonalPerformance(snapshotOf(items));
        QTEST(grades.coldWater, "cold");
        QTEST(grades.summer, "summer");
    }
};

QTEST_GUILESS_MAIN(TestRecipeFigures)
#include "TestRecipeFigures.moc"
