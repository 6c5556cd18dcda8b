/*
 * Checks the RecipeMath figures for drying time, durability advice, shelf life and seasonal grades
 * against tables of small recipes. Helpers build the recipe lines and wrap them in a snapshot; Qt
 * Test runs each _data slot first, then its test slot once per row. The first tests pass empty
 * sources, so a line's kind and name decide the result. The last one sends each mix through three
 * figures, with or without a catalog, to pin that a linked catalog row and a telling name lead to
 * the same grades.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/metrics/RecipeFigures.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecipeSnapshot.h"

#include <QtTest>

namespace {

// Builds a line without an ingredient id. The kind goes through recipeLineTypeFromWord, so a row
// may pass a word such as "oil" and test how that word is read.
RecipeLine item(const QString &name, double grams, const QString &type, int index = -1)
{
    RecipeLine l;
    l.name = name;
    l.gramsPerKg = grams;
    l.type = recipeLineTypeFromWord(type);
    l.ingredientIndex = index;
    return l;
}

// Sets only the items and leaves the other snapshot fields at their defaults, so rows differ in
// nothing but their lines.
BatchRecipeSnapshot snapshotOf(const QList<RecipeLine> &items)
{
    BatchRecipeSnapshot snapshot;
    snapshot.items = items;
    return snapshot;
}

// Adds the id that ties the line to a row of figureCatalog. The id has to match a row there
// exactly, or the test no longer exercises the catalog route.
RecipeLine linked(const QString &name, double grams, const QString &type, const QString &id)
{
    RecipeLine l = item(name, grams, type);
    l.ingredientId = id;
    return l;
}

Ingredient catalogRow(const QString &id, const QString &name, const QString &category, bool oil)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.category = category;
    ingredient.isOil = oil;
    return ingredient;
}

// The line names below say nothing: only the catalog row tells what the line is.
const QList<Ingredient> &figureCatalog()
{
    // Static because the last test hands out this list's address; a local list would leave that
    // pointer dangling.
    static const QList<Ingredient> catalog{
        catalogRow("salmon_oil", "Salmon oil", "Oils", true),
        catalogRow("monopropylene_glycol", "Monopropylene glycol", "Additive", false),
        catalogRow("talin_sweetener", "Talin", "Sweetener", false),
        catalogRow("ethyl_alcohol", "Ethyl alcohol 96%", "Additive", false),
    };
    return catalog;
}

const QList<RecipeLine> &plainDryMix()
{
    // The lines add up to 1000 g and hold no liquid, so a grade that differs from this mix's own
    // comes from the line added to it.
    static const QList<RecipeLine> lines{item("Fishmeal LT94", 400, "dry"), item("Semolina", 300, "dry"),
                                         item("Soya flour", 200, "dry"), item("Milk protein", 100, "dry")};
    return lines;
}

// The extra lines come on top of the 1000 g and the base is not scaled down: 80 g of oil makes
// 1080 g. The sum is a new list, so the shared base stays unchanged.
QList<RecipeLine> mixWith(const QList<RecipeLine> &extra)
{
    return plainDryMix() + extra;
}

} // namespace

class TestRecipeFigures : public QObject
{
    Q_OBJECT

private slots:
    void dryingTime_data()
    {
        QTest::addColumn<double>("liquid");
        QTest::addColumn<int>("hours");
        // The rows sit on both sides of a step: 119.9 g still dries in 12 hours, while 120 g
        // already takes 24. In the same way 350 g belongs to the 48 hour band and 349.9 g to the
        // 36 hour one.
        QTest::addRow("119.9") << 119.9 << 12;
        QTest::addRow("120") << 120.0 << 24;
        QTest::addRow("349.9") << 349.9 << 36;
        QTest::addRow("350") << 350.0 << 48;
    }

    void dryingTime()
    {
        QFETCH(double, liquid);
        QTEST(RecipeMath::dryingTimeHours(snapshotOf({item("Base", 1000, "dry"), item("Liver", liquid, "liquid")})), "hours");
        // A snapshot with no items must give the shortest time rather than fail. It does not
        // depend on the row, so it simply repeats with each one.
        QCOMPARE(RecipeMath::dryingTimeHours(BatchRecipeSnapshot()), 12);
    }

    void durability_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QStringList>("advice");
        QTest::addRow("no items") << QList<RecipeLine>{} << QStringList{"Add small amount of oil to improve rolling."};
        // Advice is compared as an ordered list, so the liquid warning has to come before the oil
        // hint.
        QTest::addRow("350 g liquid") << QList<RecipeLine>{item("Liver", 350, "liquid")}
                                      << QStringList{"Reduce liquids to improve durability.",
                                                     "Add small amount of oil to improve rolling."};
        // An "oil" kind word reads as a liquid line: the kinds name no oil.
        QTest::addRow("oil kind 50") << QList<RecipeLine>{item("Salmon", 50, "oil")}
                                     << QStringList{"Add small amount of oil to improve rolling."};
        // The capital letter checks that the kind word is read regardless of case. At 350 g the
        // line draws the same liquid warning as 350 g of liver, so its weight counts as liquid.
        QTest::addRow("oil kind 350") << QList<RecipeLine>{item("Salmon", 350, "Oil")}
                                      << QStringList{"Reduce liquids to improve durability.",
                                                     "Add small amount of oil to improve rolling."};
    }

    void durability()
    {
        QFETCH(QList<RecipeLine>, items);
        QTEST(RecipeMath::durabilityAdvice(snapshotOf(items), {}), "advice");
    }

    void shelfLife_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("factors");
        // With 20 g glycerine and 2 g sorbate the liver mix reaches 365 days, and no factor is
        // listed.
        QTest::addRow("preserved") << QList<RecipeLine>{item("Liver", 100, "liquid"), item("Glycerine", 20, "liquid"),
                                                        item("Potassium sorbate", 2, "liquid")}
                                   << "Low" << 365 << QStringList{};
        // Salt is reported as a factor, yet 400 g of liquid still keeps the level at High and the
        // estimate at 2 days.
        QTest::addRow("wet with salt") << QList<RecipeLine>{item("Liver", 400, "liquid"), item("Sea salt", 20, "dry")}
                                       << "High" << 2
                                       << QStringList{"Salt/sugar lower water activity",
                                                      "High free moisture increases spoilage risk",
                                                      "Excess moisture promotes mold"};
        // By the weight in the row name, 190 g counts as 190 * 1.6 = 304 g of moisture, enough for
        // the same level and days as 400 g of liver.
        QTest::addRow("egg liquid counts 1.6") << QList<RecipeLine>{item("Egg liquid", 190, "liquid")}
                                               << "High" << 2
                                               << QStringList{"High free moisture increases spoilage risk",
                                                              "Excess moisture promotes mold"};
        // This row and the next both hold 45 g of liquid and differ only in the name: "pg" as a
        // word of its own gives 30 days, inside "Upgrade" it gives 5.
        QTest::addRow("humectant heavy") << QList<RecipeLine>{item("MPG (pg)", 45, "liquid")} << "Low" << 30 << QStringList{};
        QTest::addRow("pg inside a word is no humectant") << QList<RecipeLine>{item("Upgrade mix", 45, "liquid")}
                                                          << "Medium" << 5 << QStringList{};
        // Mirrors the salt row with the same weights; the only expected difference is that the
        // salt factor is gone, so "salt" must not match inside "Unsalted".
        QTest::addRow("unsalted is no salt") << QList<RecipeLine>{item("Liver", 400, "liquid"), item("Unsalted nuts", 20, "dry")}
                                             << "High" << 2
                                             << QStringList{"High free moisture increases spoilage risk",
                                                            "Excess moisture promotes mold"};
    }

    void shelfLife()
    {
        QFETCH(QList<RecipeLine>, items);
        const ShelfLifeFactors factors = RecipeMath::shelfLifeFactors(snapshotOf(items), {});
        QTEST(factors.level, "level");
        QTEST(factors.estimatedDays, "days");
        QTEST(factors.factors, "factors");
    }

    void seasonal_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<QString>("cold");
        QTest::addColumn<QString>("summer");
        QTest::addRow("plain kinds") << QList<RecipeLine>{item("Fish oil", 100, "liquid")} << "Moderate" << "Excellent";
        // The kinds name no oil, alcohol or sweetener: such words read as a liquid or as
        // dry, and the line's name tells what it holds (a dry line holds no alcohol).
        QTest::addRow("oil kind") << QList<RecipeLine>{item("Fish oil", 90, "oil")} << "Moderate" << "Excellent";
        // 16 g of ethanol under this kind leaves the grades that the plain dry mix gets in the
        // last test, so no alcohol is counted here.
        QTest::addRow("alcohol kind") << QList<RecipeLine>{item("Ethanol", 16, "alcohol")} << "Good" << "Moderate";
        QTest::addRow("sweetener kind") << QList<RecipeLine>{item("Syrup", 60, "sweetener")} << "Excellent" << "Moderate";
    }

    void seasonal()
    {
        QFETCH(QList<RecipeLine>, items);
        const SeasonalPerformance grades = RecipeMath::seasonalPerformance(snapshotOf(items), {});
        QTEST(grades.coldWater, "cold");
        QTEST(grades.summer, "summer");
    }

    // Every grade reads the oil, glycol, alcohol and sweetener grams from what the
    // line's ingredient is: the catalog row when the line has one, else its name.
    void gradesFollowTheIngredient_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QStringList>("advice");
        QTest::addColumn<int>("shelfDays");
        QTest::addColumn<QString>("cold");
        QTest::addColumn<QString>("summer");
        const QStringList needsOil{"Add small amount of oil to improve rolling."};
        const QStringList balanced{"Recipe looks well balanced."};
        // The baseline for the rows below: whatever differs from needsOil, 5 days, Good and
        // Moderate is the effect of the added line.
        QTest::addRow("plain dry mix") << plainDryMix() << true << needsOil << 5 << "Good" << "Moderate";
        QTest::addRow("salmon oil 80 g by catalog")
            << mixWith({linked("Fish liquid A", 80, "liquid", "salmon_oil")}) << true << balanced << 5 << "Moderate"
            << "Moderate";
        QTest::addRow("salmon oil 80 g by name")
            << mixWith({item("Salmon oil", 80, "liquid")}) << false << balanced << 5
            << "Moderate" << "Moderate";
        // Same line as the 80 g catalog row but 30 g heavier: summer moves from Moderate to
        // Excellent, and the other figures stay.
        QTest::addRow("salmon oil 110 g suits summer")
            << mixWith({linked("Fish liquid A", 110, "liquid", "salmon_oil")}) << true << balanced << 5 << "Moderate"
            << "Excellent";
        // At 130 g the leakage advice replaces the balanced message instead of joining it.
        QTest::addRow("salmon oil 130 g warns of leakage")
            << mixWith({item("Salmon oil", 130, "liquid")}) << false
            << QStringList{"High oil content may reduce leakage."} << 5 << "Moderate"
            << "Excellent";
        QTest::addRow("propylene glycol 40 g by name")
            << mixWith({item("Propylene glycol", 40, "liquid")}) << false << needsOil << 5
            << "Good" << "Moderate";
        // Set against the 40 g row above: 5 g more glycol lifts the estimate from 5 to 30 days,
        // while advice and seasonal grades do not move.
        QTest::addRow("glycol 45 g by catalog keeps for a month")
            << mixWith({linked("Carrier B", 45, "liquid", "monopropylene_glycol")}) << true << needsOil
            << 30 << "Good" << "Moderate";
        QTest::addRow("sweetener 60 g by catalog")
            << mixWith({linked("Sweet powder", 60, "dry", "talin_sweetener")}) << true << needsOil << 5 << "Excellent"
            << "Moderate";
        QTest::addRow("dextrose 60 g by name") << mixWith({item("Dextrose", 60, "dry")}) << false << needsOil
                                               << 5 << "Excellent" << "Moderate";
        // The one row where both seasons improve on the baseline: cold from Good to Excellent,
        // summer from Moderate to Good.
        QTest::addRow("alcohol 20 g by catalog")
            << mixWith({linked("Spirit", 20, "liquid", "ethyl_alcohol")}) << true << needsOil
            << 5 << "Excellent" << "Good";
        // Word tests: a boilie flavour holds no oil, polypropylene glycol is no glycol.
        QTest::addRow("boilie flavour and polypropylene glycol")
            << mixWith({item("Scopex boilie flavour", 20, "flavour"), item("Polypropylene glycol", 40, "liquid")})
            << false << needsOil << 5 << "Good" << "Moderate";
    }

    void gradesFollowTheIngredient()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(bool, withCatalog);
        const BatchRecipeSnapshot snapshot = snapshotOf(items);
        // A null catalog leaves only the names to go by, which is what the "by name" rows need.
        // The second source stays null in every row.
        const RecipeFigureSources sources{withCatalog ? &figureCatalog() : nullptr, nullptr};
        QTEST(RecipeMath::durabilityAdvice(snapshot, sources), "advice");
        QTEST(RecipeMath::shelfLifeFactors(snapshot, sources).estimatedDays, "shelfDays");
        const SeasonalPerformance seasons = RecipeMath::seasonalPerformance(snapshot, sources);
        QTEST(seasons.coldWater, "cold");
        QTEST(seasons.summer, "summer");
    }
};

QTEST_GUILESS_MAIN(TestRecipeFigures)
#include "TestRecipeFigures.moc"
