/*
 * Checks the egg and water figures worked out for a recipe at a batch size and for a recorded
 * batch, along with the source reported for each figure. Recipe amounts are per kilogram and get
 * multiplied by the batch size, while recorded batch amounts are already totals. For a batch,
 * values can come from a frozen production snapshot, the exact recipe version, the batch's own
 * fields or its item lines, and the slots fix which one wins. The last two slots test the water
 * split and the rounding helpers directly.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/eggs/EggSystem.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "support/NearCompare.h"

#include <QtTest>

// Needed for the powderSource column, which stores the enum in a QVariant.
Q_DECLARE_METATYPE(EggDataSource)

namespace {

// The amount is per kilogram of recipe, so the summary scales it by the batch size.
RecipeLine dryLine(const QString &name, double grams)
{
    RecipeLine l;
    l.name = name;
    l.gramsPerKg = grams;
    l.type = RecipeLineType::Dry;
    return l;
}

// The amount is the total for the whole batch and is not scaled again.
BatchItem batchItem(const QString &name, double grams, const QString &id = QString())
{
    BatchItem item;
    item.ingredientName = name;
    item.ingredientId = id;
    item.amount = grams;
    return item;
}

} // namespace

class TestEggPreparationSummary : public QObject
{
    Q_OBJECT

private slots:
    void recipeAtBatchSize()
    {
        BatchRecipeSnapshot snapshot;
        snapshot.eggsPerKg = 2;
        snapshot.extraWaterMlPerKg = 50;
        snapshot.items << dryLine("Fishmeal", 480) << dryLine("Whole Egg Powder", 20);
        // At 5 kg, 2 eggs per kg become 10 and 20 g of powder become 100 g. That powder counts as
        // 8 eggs, or 12.5 g each, and calls for 340 ml of water, or 3.4 ml per gram. The planned
        // 250 ml therefore falls 90 ml short.
        const EggPreparationSummary s = RecipeMath::eggPreparationForRecipeSnapshot(snapshot, 5.0, AppSettings(), {}, nullptr);
        QCOMPARE(s.batchScale, 5.0);
        QCOMPARE(s.freshEggs, 10.0);
        QCOMPARE(s.wholeEggPowderG, 100.0);
        QCOMPARE(s.wepEggEquivalent, 8.0);
        QCOMPARE(s.plannedExtraWaterMl, 250.0);
        QCOMPARE(s.actualExtraWaterMl, 250.0);
        QVN_COMPARE_NEAR(s.recommendedWepWaterMl, 340.0, 1e-9);
        QVN_COMPARE_NEAR(s.remainingRecommendationMl, 90.0, 1e-9);
        QVERIFY(!s.recommendationMet);
        QVERIFY(!s.aboveRecommendation);
        // 10 eggs at 55 ml each.
        QCOMPARE(s.freshEggLiquidMl, 550.0);
        // Fresh eggs and powder are both present, so the effective mode is Mixed although no mode
        // was stored.
        QCOMPARE(s.eggSourceEffectiveMode, EggSourceMode::Mixed);
        QVERIFY(s.eggSourceReviewRequired);
        QCOMPARE(s.eggDataSource, EggDataSource::Stored);
        QCOMPARE(s.recommendationSource, EggDataSource::Stored);
        QCOMPARE(s.complete, 1);
        QCOMPARE(s.eggPolicyVersion, 3);
        // The stored block is unset (mode none), which the validation reports against the eggs present.
        QCOMPARE(s.validationMessages,
                 QStringList{"Egg source mode is None, but egg sources are present in the recipe."});
    }

    void noRecommendation()
    {
        Recipe recipe;
        recipe.eggsPerKg = 3;
        recipe.extraWaterMlPerKg = 10;
        const EggPreparationSummary s = RecipeMath::eggPreparationForRecipe(recipe, 2.0, AppSettings(), {}, nullptr);
        QCOMPARE(s.recommendedWepWaterMl, 0.0);
        // Without powder the recommendation is zero, which counts as met, and its source is
        // NotRecorded instead of Stored.
        QVERIFY(s.recommendationMet);
        QCOMPARE(s.recommendationSource, EggDataSource::NotRecorded);
        QCOMPARE(s.wholeEggPowderSource, EggDataSource::NotRecorded);
        QCOMPARE(s.freshEggsSource, EggDataSource::Stored);
        // A negative batch size gives zero eggs, not minus three.
        QCOMPARE(RecipeMath::eggPreparationForRecipe(recipe, -1.0, AppSettings(), {}, nullptr).freshEggs, 0.0);
    }

    void storedEggsOnly()
    {
        BatchRecord batch;
        batch.batchKg = 4;
        batch.hasEggs = true;
        batch.eggsUsed = 12;
        const EggPreparationSummary s = RecipeMath::batchEggSummary(batch, nullptr, nullptr, AppSettings(), {}, nullptr);
        // The stored count is taken as it stands: 12, not 12 times the 4 kg batch.
        QCOMPARE(s.freshEggs, 12.0);
        QCOMPARE(s.freshEggsSource, EggDataSource::Stored);
        QCOMPARE(eggDataSourceText(s.freshEggsSource), QString("Stored"));
        QVERIFY(!s.hasWholeEggPowder);
        // The overall source stays NotRecorded even though the egg count itself is Stored; the two
        // are tracked separately.
        QCOMPARE(s.eggDataSource, EggDataSource::NotRecorded);
        QCOMPARE(eggDataSourceText(s.eggDataSource), QString("Not recorded"));
        QVERIFY(!s.actualExtraWaterRecorded);
        QCOMPARE(s.complete, 0);
        QCOMPARE(s.eggPolicyVersion, 0);
    }

    void reconstructedFromLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("powder");
        QTest::addColumn<double>("compound");
        QTest::addColumn<double>("albumin");
        QTest::addColumn<double>("equivalents");
        QTest::addColumn<EggDataSource>("powderSource");
        // 120 g at 12.5 g per egg gives 9.6 equivalents.
        QTest::addRow("whole egg powder") << "Whole Egg Powder" << 120.0 << 120.0 << 0.0 << 0.0 << 9.6
                                          << EggDataSource::ReconstructedFromLines;
        // Compound converts at 21 g per egg, so 42 g gives 2. The powder source stays NotRecorded
        // because the line holds no powder.
        QTest::addRow("egg compound") << "Egg Compound" << 42.0 << 0.0 << 42.0 << 0.0 << 2.0 << EggDataSource::NotRecorded;
        // Albumen is totalled by weight but adds nothing to the whole egg equivalent.
        QTest::addRow("albumen") << "Egg Albumen" << 30.0 << 0.0 << 0.0 << 30.0 << 0.0 << EggDataSource::NotRecorded;
        QTest::addRow("fishmeal") << "Fishmeal" << 500.0 << 0.0 << 0.0 << 0.0 << 0.0 << EggDataSource::NotRecorded;
    }

    void reconstructedFromLines()
    {
        QFETCH(QString, name);
        QFETCH(double, grams);
        BatchRecord batch;
        batch.batchKg = 10;
        batch.items << batchItem(name, grams);
        const EggPreparationSummary s = RecipeMath::batchEggSummary(batch, nullptr, nullptr, AppSettings(), {}, nullptr);
        QTEST(s.wholeEggPowderG, "powder");
        QTEST(s.eggCompoundG, "compound");
        QTEST(s.albuminG, "albumin");
        // Fetched by hand because QTEST compares with QCOMPARE, while this value is checked
        // against an explicit tolerance.
        QFETCH(double, equivalents);
        QVN_COMPARE_NEAR(s.totalWholeEggEquivalent, equivalents, 1e-9);
        QTEST(s.wholeEggPowderSource, "powderSource");
        // Figures rebuilt from item lines never mark the summary complete in these rows.
        QCOMPARE(s.complete, 0);
    }

    void exactVersion()
    {
        RecipeVersion version;
        version.eggsPerKg = 2;
        version.extraWaterMlPerKg = 40;
        version.items << dryLine("Fishmeal", 480) << dryLine("Whole Egg Powder", 20);
        BatchRecord batch;
        batch.batchKg = 5;
        batch.hasExtraWaterMl = true;
        batch.extraWaterMlUsed = 400;
        batch.hasEggCostAtCommit = true;
        batch.eggCostPerUnitAtCommit = 0.3;
        batch.freshEggCostAtCommit = 3.0;
        const EggPreparationSummary s = RecipeMath::batchEggSummary(batch, nullptr, &version, AppSettings(), {}, nullptr);
        QCOMPARE(s.eggDataSource, EggDataSource::ExactRecipeVersion);
        QCOMPARE(s.freshEggs, 10.0);
        QCOMPARE(s.freshEggsSource, EggDataSource::ExactRecipeVersion);
        // The recorded 400 ml replaces the version's 40 ml per kg as the actual water, while the
        // planned figure stays at 40 times 5, or 200 ml. Against the 340 ml recommended for 100 g
        // of powder, the excess is 60 ml.
        QCOMPARE(s.actualExtraWaterMl, 400.0);
        QCOMPARE(s.extraWaterSource, EggDataSource::Stored);
        QCOMPARE(s.plannedExtraWaterMl, 200.0);
        QVERIFY(s.aboveRecommendation);
        QVN_COMPARE_NEAR(s.excessWaterMl, 60.0, 1e-9);
        QCOMPARE(s.wholeEggPowderSource, EggDataSource::ExactRecipeVersion);
        QVERIFY(s.eggCostRecorded);
        QCOMPARE(s.freshEggCostAtCommit, 3.0);
        QCOMPARE(s.eggPolicyVersion, 3);
    }

    void frozenSummary()
    {
        ProductionRecord production;
        // A reference, so the edits further down change the production record that later calls
        // read.
        ProductionFrozenSnapshot &frozen = production.frozen;
        frozen.hasEggProductionSummary = true;
        frozen.eggPolicyVersion = 3;
        frozen.hasEggSourceMode = true;
        frozen.eggSourceMode = EggSourceMode::WholeEggPowder;
        frozen.wholeEggPowderG = 100;
        frozen.wholeEggEquivalent = 8;
        frozen.eggCompoundG = 21;
        frozen.eggCompoundEquivalent = 1;
        frozen.recommendedWepWaterMl = 340;
        frozen.hasActualExtraWaterMl = true;
        frozen.actualExtraWaterMl = 300;
        frozen.hasFreshEggsExact = true;
        // Zero is a real count here because the flag above is set; without the flag the total
        // would be used.
        frozen.freshEggsExact = 0;
        frozen.totalEggs = 4;
        frozen.hasEggCosts = true;
        frozen.freshEggCostAtCommit = 1.2;
        BatchRecord batch;
        batch.batchKg = 5;
        RecipeVersion version;
        // Would give 45 eggs at 5 kg, which makes any unwanted use of the version easy to spot.
        version.eggsPerKg = 9;
        const EggPreparationSummary s = RecipeMath::batchEggSummary(batch, &production, &version, AppSettings(), {}, nullptr);
        QCOMPARE(s.eggDataSource, EggDataSource::FrozenSnapshot);
        QCOMPARE(s.eggSourceMode, EggSourceMode::WholeEggPowder);
        QCOMPARE(s.eggSourceEffectiveMode, EggSourceMode::WholeEggPowder);
        QCOMPARE(s.freshEggs, 0.0); // the exact count wins over the frozen total and the version
        QCOMPARE(s.freshEggsSource, EggDataSource::FrozenSnapshot);
        QCOMPARE(s.wholeEggPowderSource, EggDataSource::FrozenSnapshot);
        // 8 from powder plus 1 from compound, with no fresh eggs.
        QCOMPARE(s.totalWholeEggEquivalent, 9.0);
        QCOMPARE(s.actualExtraWaterMl, 300.0);
        QCOMPARE(s.remainingRecommendationMl, 40.0);
        QVERIFY(!s.recommendationMet);
        QCOMPARE(s.recommendationSource, EggDataSource::FrozenSnapshot);
        QVERIFY(s.eggCostRecorded);
        QCOMPARE(s.freshEggCostAtCommit, 1.2);
        QCOMPARE(s.eggPolicyVersion, 3);
        QCOMPARE(s.complete, 1);

        // Removes the sources one at a time: without the exact count the frozen total of 4
        // applies, and once that total is zero it counts as absent, so the version supplies 9
        // times 5, or 45.
        frozen.hasFreshEggsExact = false;
        QCOMPARE(RecipeMath::batchEggSummary(batch, &production, &version, AppSettings(), {}, nullptr).freshEggs, 4.0);
        frozen.totalEggs = 0;
        const EggPreparationSummary fromVersion
            = RecipeMath::batchEggSummary(batch, &production, &version, AppSettings(), {}, nullptr);
        QCOMPARE(fromVersion.freshEggs, 45.0);
        QCOMPARE(fromVersion.freshEggsSource, EggDataSource::ExactRecipeVersion);
    }

    void waterBreakdown()
    {
        EggSystemState system;
        system.freshEggCount = 2;
        system.wholeEggPowderG = 25;
        // A negative weight is treated as zero.
        system.albuminG = -4;
        // Two eggs hold 110 ml of liquid, split into 82.5 of water and 27.5 of solids. The 30 ml
        // of extra water raises the workable liquid to 140 and the true water to 112.5. Only the
        // extra water counts towards the powder's 85 ml recommendation, leaving 55.
        const EggWaterBreakdown water = eggWaterBreakdown(system, 30, 0);
        QCOMPARE(water.freshEggLiquidMl, 110.0);
        QCOMPARE(water.workableLiquidMl, 140.0);
        QCOMPARE(water.freshEggWaterMl, 82.5);
        QCOMPARE(water.trueWaterMl, 112.5);
        QCOMPARE(water.freshEggSolidsG, 27.5);
        QCOMPARE(water.albuminG, 0.0);
        QCOMPARE(water.recommendedWepWaterMl, 85.0);
        QCOMPARE(water.remainingRecommendationMl, 55.0);
    }

    void numberHelpers()
    {
        // 2.25 is exact in binary, so this is a true tie: halves round away from zero on both
        // sides.
        QCOMPARE(RecipeMath::roundToTenth(2.25), 2.3);
        QCOMPARE(RecipeMath::roundToTenth(-2.25), -2.3);
        // Non-finite input gives zero, so it cannot spread into later sums.
        QCOMPARE(RecipeMath::roundToTenth(qInf()), 0.0);
        QCOMPARE(RecipeMath::positiveProduct(12, 0.25), 3.0);
        // A negative or NaN factor gives zero instead of a negative or NaN product.
        QCOMPARE(RecipeMath::positiveProduct(-1, 0.25), 0.0);
        QCOMPARE(RecipeMath::positiveProduct(qQNaN(), 0.25), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestEggPreparationSummary)
#include "TestEggPreparationSummary.moc"
