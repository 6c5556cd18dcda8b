/*
 * Checks how liquid, egg and hydration figures for a produced batch are found when the record
 * holds all, some or none of them. Stored figures come first; gaps are filled from a recipe
 * rebuilt out of the frozen production snapshot, the recipe version or the batch's own items, and
 * the source text names the route taken. The tests call batchHistoryMetrics for the whole path and
 * the rebuild, extra-water and line-class functions for its steps. The small builders above the
 * class supply a shared two-kilogram batch and matching stock rows.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/water/BatchHistoryMetrics.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionFrozenSnapshot.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

// The id is the lower-cased name, while the index is what ties the item to the stock rows,
// snapshot lines and catalog entries in these tests.
BatchItem batchItem(int index, const QString &name, double amount)
{
    BatchItem item;
    item.ingredientIndex = index;
    item.ingredientId = name.toLower();
    item.ingredientName = name;
    item.amount = amount;
    return item;
}

RecipeLine versionLine(int index, const QString &name, double grams, const QString &type)
{
    RecipeLine line;
    line.ingredientIndex = index;
    line.name = name;
    line.gramsPerKg = grams;
    line.type = recipeLineTypeFromWord(type);
    return line;
}

// Grams per kg and total grams are separate inputs, so a test can leave the first at 0 and make
// the rebuild work it out from the total or from the batch item.
ProductionRecordItem frozenItem(int index, const QString &name, const QString &type, double gramsPerKg,
                                double totalGrams = 0.0)
{
    ProductionRecordItem item;
    item.ingredientIndex = index;
    item.name = name;
    item.type = knownRecipeLineType(type);
    item.gramsPerKg = gramsPerKg;
    item.totalGramsUsed = totalGrams;
    return item;
}

// Two kilograms of dry mix: 1800 g base (index 0, dry), 200 g liver (index 1, liquid row).
BatchRecord twoKiloBatch()
{
    BatchRecord batch;
    batch.batchId = QStringLiteral("B-1");
    batch.recipeName = QStringLiteral("Fish");
    batch.batchKg = 2.0;
    batch.items = {batchItem(0, "Base", 1800), batchItem(1, "Liver", 200)};
    return batch;
}

// List position and ingredientIndex agree here. The forms make index 0 dry and index 1 liquid,
// which decides whether an item's grams count as dry mass or as liquid.
QList<InventoryIngredientRow> rows()
{
    QList<InventoryIngredientRow> list(2);
    list[0].ingredientIndex = 0;
    list[0].form = RecipeLineType::Dry;
    list[1].ingredientIndex = 1;
    list[1].form = RecipeLineType::Liquid;
    return list;
}

} // namespace

class TestBatchHistoryMetrics : public QObject
{
    Q_OBJECT

private slots:
    void storedFiguresOnly()
    {
        ScopedSwitch trace("QVN_DEBUG_BATCH_HISTORY", "1");
        AnalysisLogCapture log;
        BatchRecord batch = twoKiloBatch();
        batch.hasLiquidMl = batch.hasEggs = batch.hasHydration = true;
        // The stored liquid leaves out the eggs. The reported figure adds them at the default 55
        // ml: 200 + 4 × 55 = 420.
        batch.liquidMlUsed = 200;
        batch.eggsUsed = 4;
        batch.hydrationPercent = 21;
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), rows(), nullptr, nullptr, nullptr);
        QCOMPARE(m.liquidMl, 420.0);
        QCOMPARE(m.eggs, 4.0);
        QCOMPARE(m.hydrationPercent, 21.0);
        QVERIFY(!m.liquidDerived && !m.eggsDerived && !m.hydrationDerived);
        QCOMPARE(m.source, QStringLiteral("stored_liquid"));
        // With all three figures stored nothing is derived, and no trace line is written even
        // though the switch is on.
        QVERIFY(log.containing("[BATCH_HISTORY_METRICS]").isEmpty());
    }

    void storedLiquidWithVersionEggs()
    {
        BatchRecord batch = twoKiloBatch();
        batch.hasLiquidMl = true;
        batch.liquidMlUsed = 200;
        BatchRecipeSnapshot version;
        version.eggsPerKg = 5;
        version.items = {versionLine(0, "Base", 900, "dry"), versionLine(1, "Liver", 100, "liquid")};
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), rows(), nullptr, &version, nullptr);
        QVERIFY(m.hasEggs && m.eggsDerived);
        // The version's rate is scaled by the dry mass of the batch: 5 eggs per kg × 2 kg = 10.
        QCOMPARE(m.eggs, 10.0);
        QCOMPARE(m.liquidMl, 55.0 * 10 + 200);
        // The derived flag describes the stored base of 200 ml, so it stays false although the egg
        // part of the 750 ml came from the version.
        QVERIFY(!m.liquidDerived);
        QCOMPARE(m.source, QStringLiteral("stored_liquid"));
        // 1800 g dry, 200 g liver, 10 eggs of 55 ml.
        QVERIFY(m.hasHydration && m.hydrationDerived);
        QVN_COMPARE_NEAR(m.hydrationPercent, (550.0 + 200.0) / 1800.0 * 100.0, 1e-9);
    }

    // With no stored figure and no snapshot, the batch items are the last source. Items say
    // nothing about eggs, so eggs stay unknown instead of being reported as a derived 0.
    void itemsRoute()
    {
        ScopedSwitch trace("QVN_DEBUG_BATCH_HISTORY", "");
        AnalysisLogCapture log;
        const BatchRecord batch = twoKiloBatch();
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), rows(), nullptr, nullptr, nullptr);
        QCOMPARE(m.source, QStringLiteral("derived_items"));
        QVERIFY(m.hasLiquid && m.liquidDerived);
        QCOMPARE(m.liquidMl, 200.0);
        QVERIFY(!m.hasEggs);
        // Hydration is liquid over dry grams, not over the whole mix: 200 / 1800 is about 11.1 %,
        // where 200 / 2000 would give 10 %.
        QVN_COMPARE_NEAR(m.hydrationPercent, 200.0 / 1800.0 * 100.0, 1e-9);
        const QStringList lines = log.containing("[BATCH_HISTORY_METRICS]");
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("batchId=B-1") && lines.first().contains("hasStoredEggs=false")
                     && lines.first().contains("source=derived_items"),
                 qPrintable(lines.first()));
    }

    // The egg rate may be frozen directly or as a total. A rate of 4 gives 4 × 2 kg = 8 eggs; a
    // total of 12 becomes 6 per kg over 2 kg and scales back to 12.
    void frozenRoute_data()
    {
        QTest::addColumn<double>("eggsPerKg");
        QTest::addColumn<double>("totalEggs");
        QTest::addColumn<bool>("hasEggs");
        QTest::addColumn<double>("eggs");
        QTest::addRow("eggs per kg") << 4.0 << 0.0 << true << 8.0;
        QTest::addRow("total eggs over dry kg") << 0.0 << 12.0 << true << 12.0;
        QTest::addRow("no eggs frozen") << 0.0 << 0.0 << false << 0.0;
    }

    void frozenRoute()
    {
        QFETCH(double, eggsPerKg);
        QFETCH(double, totalEggs);
        BatchRecord batch = twoKiloBatch();
        ProductionFrozenSnapshot frozen;
        frozen.eggsPerKg = eggsPerKg;
        frozen.totalEggs = totalEggs;
        frozen.items = {frozenItem(0, "Base", "dry", 900), frozenItem(1, "Liver", "", 0, 200)};
        BatchRecipeSnapshot version;
        // A tempting wrong answer: if the version filled the gap in the row without frozen eggs, 9
        // × 2 = 18 eggs would appear. Once the frozen route is chosen, its lack of eggs stands.
        version.eggsPerKg = 9;
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), {}, nullptr, &version, &frozen);
        QCOMPARE(m.source, QStringLiteral("derived_frozen"));
        QTEST(m.hasEggs, "hasEggs");
        QTEST(m.eggs, "eggs");

        BatchRecipeSnapshot rebuilt;
        QVERIFY(RecipeMath::batchRecipeFromFrozen(batch, frozen, AppSettings(), {}, nullptr, rebuilt));
        QCOMPARE(rebuilt.name, QStringLiteral("Fish"));
        QCOMPARE(rebuilt.items.size(), 2);
        // This line has no rate of its own, so its total is spread over the batch: 200 g / 2 kg =
        // 100 g per kg.
        QCOMPARE(rebuilt.items[1].gramsPerKg, 100.0);
        QCOMPARE(rebuilt.items[1].type, RecipeLineType::Dry); // no row, no hint, no catalog
    }

    void emptyFrozenFallsBackToVersion()
    {
        BatchRecord batch = twoKiloBatch();
        batch.items = {batchItem(0, "Base", 1800), batchItem(1, "Liver", 200)};
        ProductionFrozenSnapshot frozen;
        frozen.eggsPerKg = 3;
        // Index 7 has no grams here and no counterpart among the batch items, so it yields no
        // line. A frozen snapshot without a usable line must not win the route, even though it
        // carries an egg rate.
        frozen.items = {frozenItem(7, "Ghost", "dry", 0, 0)};
        BatchRecipeSnapshot version;
        version.eggsPerKg = 2;
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), rows(), nullptr, &version, &frozen);
        QCOMPARE(m.source, QStringLiteral("derived_version"));
        // 2 eggs per kg from the version × 2 kg. Had the frozen rate of 3 leaked through, the
        // result would be 6.
        QCOMPARE(m.eggs, 4.0);
    }

    // When the frozen line has neither a rate nor a total, the batch item with the same index
    // supplies the grams: 200 g of liver over 2 kg gives 100 g per kg.
    void frozenUsesBatchItemWhenItemHasNoGrams()
    {
        BatchRecord batch = twoKiloBatch();
        ProductionFrozenSnapshot frozen;
        frozen.items = {frozenItem(1, "Liver", "liquid", 0, 0)};
        BatchRecipeSnapshot rebuilt;
        QVERIFY(RecipeMath::batchRecipeFromFrozen(batch, frozen, AppSettings(), {}, nullptr, rebuilt));
        QCOMPARE(rebuilt.items.first().gramsPerKg, 100.0);
    }

    // The items and version routes refuse to work without a dry batch mass, and a refusal must
    // leave the output argument as it was, so a caller can try the next route with the same
    // object.
    void routesNeedDryMass()
    {
        BatchRecord batch = twoKiloBatch();
        batch.batchKg = 0;
        batch.wetMixKg = 2.0;
        batch.items.append(batchItem(2, "Crumb", 0.01));
        BatchRecipeSnapshot untouched;
        untouched.name = QStringLiteral("keep");
        QVERIFY(!RecipeMath::batchRecipeFromItems(batch, AppSettings(), {}, nullptr, untouched));
        QVERIFY(!RecipeMath::batchRecipeFromVersion(batch, BatchRecipeSnapshot(), AppSettings(), {}, nullptr, untouched));
        QCOMPARE(untouched.name, QStringLiteral("keep"));

        // The frozen route works on the wet mass as basis.
        ProductionFrozenSnapshot frozen;
        frozen.items = {frozenItem(0, "Base", "dry", 0, 1000)};
        BatchRecipeSnapshot rebuilt;
        QVERIFY(RecipeMath::batchRecipeFromFrozen(batch, frozen, AppSettings(), {}, nullptr, rebuilt));
        // With the dry mass at 0, the 2 kg wet mass becomes the divisor: 1000 g / 2 kg = 500 g per
        // kg.
        QCOMPARE(rebuilt.items.first().gramsPerKg, 500.0);

        batch.batchKg = 1.0;
        // The target still holds the line from the frozen route. A count of two afterwards shows
        // that the rebuild replaces old lines, since adding to them would give three.
        QVERIFY(RecipeMath::batchRecipeFromItems(batch, AppSettings(), {}, nullptr, rebuilt));
        QCOMPARE(rebuilt.items.size(), 2); // the 0.01 g crumb is left out
    }

    // The lines weigh 1000 + 60 = 1060 g per kg. A wet mass of 1200 g leaves 140 for water, and
    // 1000 g would leave -60, which is held at 0. Without a wet mass there is nothing to infer
    // from, and the earlier 33 must survive.
    void extraWaterInference_data()
    {
        QTest::addColumn<double>("wetKg");
        QTest::addColumn<double>("expected");
        QTest::addRow("wet mass beyond lines") << 1.2 << 140.0;
        QTest::addRow("wet mass below lines") << 1.0 << 0.0;
        QTest::addRow("no wet mass keeps value") << 0.0 << 33.0;
    }

    void extraWaterInference()
    {
        QFETCH(double, wetKg);
        BatchRecord batch;
        batch.batchKg = 1.0;
        batch.wetMixKg = wetKg;
        BatchRecipeSnapshot snapshot;
        snapshot.extraWaterMlPerKg = 33;
        snapshot.items = {versionLine(0, "Base", 1000, "dry"), versionLine(1, "Liver", 60, "liquid")};
        RecipeMath::inferBatchExtraWater(snapshot, batch, AppSettings());
        QTEST(snapshot.extraWaterMlPerKg, "expected");
    }

    // An egg liquid setting of 0 is treated differently by the two steps: the rebuild falls back
    // to 55 ml when it works out extra water, while the reported liquid uses the setting as
    // stored.
    void zeroEggLiquidSetting()
    {
        AppSettings settings;
        settings.eggLiquidMl = 0;
        BatchRecord batch;
        batch.batchKg = 1.0;
        batch.wetMixKg = 1.2;
        batch.items = {batchItem(0, "Base", 1000)};
        BatchRecipeSnapshot version;
        version.eggsPerKg = 2;
        BatchRecipeSnapshot rebuilt;
        QVERIFY(RecipeMath::batchRecipeFromVersion(batch, version, settings, rows(), nullptr, rebuilt));
        // 1200 g wet − 1000 g dry − 2 eggs × 55 ml.
        QCOMPARE(rebuilt.extraWaterMlPerKg, 90.0);
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, settings, rows(), nullptr, &version, nullptr);
        QCOMPARE(m.liquidMl, 90.0); // the eggs add 0 ml with the stored setting
    }

    // The order of precedence is the stock row's form, then a hint other than dry, then the
    // catalog's form or oil flag, and dry when nothing decides. A dry hint is too weak to settle
    // the matter, whereas a dry stock row is final.
    void lineClass_data()
    {
        // The hint is the kind a production record kept, as the log holds its word.
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("rowTab");
        QTest::addColumn<bool>("oilIngredient");
        QTest::addColumn<QString>("catalogTab");
        QTest::addColumn<QString>("expected");
        QTest::addRow("oil hint") << "oil" << "" << false << "" << "liquid";
        QTest::addRow("flavor spelling") << "Flavor" << "" << false << "" << "flavour";
        QTest::addRow("row tab wins") << "flavour" << "LIQUID" << false << "" << "liquid";
        QTest::addRow("row dry wins over hint") << "liquid" << "dry" << false << "" << "dry";
        QTest::addRow("other tab falls to hint") << "liquid" << "oil" << false << "" << "liquid";
        QTest::addRow("a dry hint leaves it to the oil flag") << "dry" << "" << true << "" << "liquid";
        QTest::addRow("empty hint oil ingredient") << "" << "oil" << true << "" << "liquid";
        QTest::addRow("empty hint") << "" << "" << false << "" << "dry";
        // A record from before lines kept their kind, its ingredient no longer in stock.
        QTest::addRow("no row, no hint: the catalog's liquid") << "" << "" << false << "liquid" << "liquid";
        QTest::addRow("no row, no hint: the catalog's flavour") << "" << "" << false << "Flavour" << "flavour";
        QTest::addRow("row tab wins over the catalog") << "" << "dry" << false << "liquid" << "dry";
        QTest::addRow("hint wins over the catalog") << "flavour" << "" << false << "liquid" << "flavour";
        QTest::addRow("a dry hint leaves it to the catalog") << "dry" << "" << false << "liquid" << "liquid";
        QTest::addRow("catalog word no kind, oil ingredient") << "" << "" << true << "oils" << "liquid";
    }

    void lineClass()
    {
        QFETCH(QString, hint);
        QFETCH(QString, rowTab);
        QFETCH(bool, oilIngredient);
        QFETCH(QString, catalogTab);
        InventoryIngredientRow row;
        row.form = knownRecipeLineType(rowTab);
        Ingredient ingredient;
        ingredient.isOil = oilIngredient;
        ingredient.form = knownRecipeLineType(catalogTab);
        // A null row stands for an ingredient that is no longer in stock; passing an empty row
        // instead would not test the same case. The result is turned back into its word so that it
        // can be compared with the table.
        QTEST(recipeLineTypeWord(
                  RecipeMath::batchLineLiquidClass(knownRecipeLineType(hint), rowTab.isEmpty() ? nullptr : &row, &ingredient)),
              "expected");
    }

    void itemClass()
    {
        BatchRecipeSnapshot version;
        // Two version lines share index 1 with different kinds, and the flavour line, which comes
        // first, has to decide. It also outranks the stock row, which calls index 1 liquid.
        version.items = {versionLine(1, "Liver", 10, "Flavour"), versionLine(1, "Liver", 10, "dry")};
        const BatchItem item = batchItem(1, "Liver", 5);
        QCOMPARE(RecipeMath::batchItemLiquidClass(item, &version, rows(), nullptr), RecipeLineType::Flavour);
        QCOMPARE(RecipeMath::batchItemLiquidClass(item, nullptr, rows(), nullptr), RecipeLineType::Liquid);
        // The catalog is looked up by the item's index, so its single entry answers for index 0.
        QList<Ingredient> catalog(1);
        catalog[0].isOil = true;
        QCOMPARE(RecipeMath::batchItemLiquidClass(batchItem(0, "Oil", 5), nullptr, {}, &catalog),
                 RecipeLineType::Liquid);
        // An index of -1 must not reach the catalog list. The item then ends up dry, and its name
        // "Oil" has no influence.
        QCOMPARE(RecipeMath::batchItemLiquidClass(batchItem(-1, "Oil", 5), nullptr, {}, &catalog),
                 RecipeLineType::Dry);
    }

    // Stored eggs are reported on their own: they name the source, but without a liquid figure or
    // any items neither liquid nor hydration is made up from them.
    void nothingKnown()
    {
        BatchRecord batch;
        batch.hasEggs = true;
        batch.eggsUsed = 3;
        const BatchHistoryMetrics m = RecipeMath::batchHistoryMetrics(batch, AppSettings(), {}, nullptr, nullptr, nullptr);
        QCOMPARE(m.source, QStringLiteral("stored_eggs"));
        QVERIFY(!m.hasLiquid && !m.hasHydration);
        QCOMPARE(RecipeMath::batchHistoryMetrics(BatchRecord(), AppSettings(), {}, nullptr, nullptr, nullptr).source,
                 QString());
    }
};

QTEST_GUILESS_MAIN(TestBatchHistoryMetrics)
#include "TestBatchHistoryMetrics.moc"
