/*
 * Checks how shelf-life inputs turn into days, a display range, a label and a risk, and how a
 * whole recipe reaches that same decision. Most tests fill a ShelfLifeInputs through the helpers
 * below and call estimateFromInputs directly, so they need no analysis. The later ones go through
 * estimate(), which runs its own analysis and touches shared audit counters. initTestCase
 * publishes the snapshot that analysis uses, so it has to succeed before the recipe tests mean
 * anything. QtTest runs the slots in the order they are declared, with decision_data() filling the
 * table for decision().
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/AuditThreadDepth.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QtTest>

using TestSupport::recipeLine;

// Lets QtTest store a ShelfLifeInputs in a data column and fetch it again. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ShelfLifeInputs)

namespace {

// Raw free water starts equal to free water. A case where the two differ must overwrite
// rawFreeWater afterwards, as the helpers below do.
ShelfLifeInputs inputs(double moisture, double freeWater, double preservation, double awRisk)
{
    ShelfLifeInputs in;
    in.moisturePct = moisture;
    in.freeWater = freeWater;
    in.rawFreeWater = freeWater;
    in.preservation = preservation;
    in.awRisk = awRisk;
    in.baitType = BaitType::Boilie;
    return in;
}

// Takes the inputs by value, so the caller's set stays as it was. Only the raw free water changes;
// freeWater keeps its value, as in the rows with 40 and 2.5.
ShelfLifeInputs formulated(ShelfLifeInputs in, double rawFreeWater)
{
    in.formulated = true;
    in.rawFreeWater = rawFreeWater;
    return in;
}

// A pop-up without fresh eggs whose water phase is held by glycol and sorbate.
ShelfLifeInputs preservedPopup(double saltG)
{
    // Free water 50 would fail as plain bait; what the pop-up rows depend on is the raw free water
    // of 10 set below, which replaces the 50 copied by inputs().
    ShelfLifeInputs in = inputs(20, 50, 0, 50);
    in.baitType = BaitType::Popup;
    in.propyleneGlycolMl = 80;
    in.potassiumSorbateG = 1.5;
    in.saltG = saltG;
    in.rawFreeWater = 10;
    return in;
}

// Dry egg instead of fresh eggs, 300 ml water and 100 ml humectant (ratio 0.25), salted.
ShelfLifeInputs dryEggWaterPhase(double preservation)
{
    // The water risk is what preservation leaves of the 60 free water: 40 leaves 20, and 98 gives
    // -38. The ratio 0.25 is 100 ml humectant in 400 ml of water and humectant together.
    ShelfLifeInputs in = inputs(20, 60, preservation, 60 - preservation);
    in.effectiveDryEggG = 60;
    in.extraWaterMlPerKg = 300;
    in.humectantMl = 100;
    in.saltG = 6;
    in.rawFreeWater = 300;
    return in;
}

} // namespace

class TestShelfLifeEstimator : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots; if a check fails here, QtTest does not run them.
    void initTestCase()
    {
        // The estimate's own analysis must run on this snapshot, never on one read from disk.
        IngredientIntelligenceMap intelligence;
        intelligence.insert(QStringLiteral("semolina"), IngredientIntelligence());
        QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create(intelligence)));
    }

    // The expected limits are 0.8 and 1.4 times the final days, rounded to whole days: 36 gives
    // 28.8 and 50.4, so 29 and 50. Stream values in column order and with the column's exact type,
    // so a double column needs 365.0, not 365.
    void decision_data()
    {
        QTest::addColumn<ShelfLifeInputs>("in");
        QTest::addColumn<double>("finalDays");
        QTest::addColumn<int>("minDays");
        QTest::addColumn<int>("maxDays");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("risk");
        QTest::addRow("air-dried floor") << inputs(21, 40, 0, 40) << 5.0 << 4 << 7 << "4–7 days" << "Days"
                                         << "High spoilage risk";
        QTest::addRow("wet and unpreserved") << inputs(35, 120, 0, 120) << 1.0 << 1 << 1 << "1 day" << "Days"
                                             << "High spoilage risk";
        QTest::addRow("little free water without formulation") << inputs(15, 8, 0, 8) << 15.0 << 12 << 21
                                                               << "2–3 weeks" << "Weeks–Months" << "Moderate stability";
        QTest::addRow("free water 20 keeps more") << inputs(15, 20, 0, 20) << 36.0 << 29 << 50 << "4–7 weeks"
                                                  << "Weeks–Months" << "Moderate stability";
        QTest::addRow("formulated, too much gate water") << formulated(inputs(15, 8, 0, 8), 8) << 72.0 << 58 << 101
                                                         << "2–3 months" << "Weeks–Months" << "Moderate stability";
        // This row and the next pin the switch from days to weeks, which follows the rounded upper
        // limit. 9 × 1.4 = 12.6 rounds to 13 and stays in days; 10.08 × 1.4 = 14.1 rounds to 14
        // and reads as 8/7 to 14/7 weeks, so 1–2.
        QTest::addRow("max 13 days") << formulated(inputs(35, 2, 0, 150), 5) << 9.0 << 7 << 13 << "7–13 days" << "Days"
                                     << "High spoilage risk";
        QTest::addRow("max 14 days") << formulated(inputs(21, 8, 20, 150), 8) << 10.08 << 8 << 14 << "1–2 weeks"
                                     << "Weeks–Months" << "Moderate stability";
        QTest::addRow("long keeping without gate") << inputs(10, 2, 80, -1) << 365.0 << 292 << 511 << "12+ months"
                                                   << "Months" << "Shelf stable";
        QTest::addRow("truly stable") << formulated(inputs(12, 0, 0, 0), 0) << 365.0 << 292 << 511 << "12+ months"
                                      << "Months" << "Shelf stable";
        // Paired with the next row: one point less preservation, 14 instead of 15, drops the
        // estimate from 365 days to 5 with the same raw free water of 2.5.
        QTest::addRow("acceptable preserved free water") << formulated(inputs(21, 40, 15, 25), 2.5) << 365.0 << 292
                                                         << 511 << "12+ months" << "Months" << "Shelf stable";
        QTest::addRow("preserved free water needs power 15") << formulated(inputs(21, 40, 14, 26), 2.5) << 5.0 << 4 << 7
                                                             << "4–7 days" << "Days" << "High spoilage risk";
        // 22 % is above the stable gate's 21 %: 14 base days × 12 × 1.5; long enough to read "Shelf stable".
        QTest::addRow("formulated but moist") << formulated(inputs(22, 0, 0, 0), 0) << 252.0 << 202 << 353
                                              << "7–12 months" << "Months" << "Shelf stable";
        QTest::addRow("pop-up preserved water") << preservedPopup(5) << 365.0 << 292 << 511 << "12+ months" << "Months"
                                                << "Shelf stable";
        QTest::addRow("dry-egg preserved water") << dryEggWaterPhase(98) << 365.0 << 292 << 511 << "12+ months"
                                                 << "Months" << "Shelf stable";
        // Same water phase as the row above; only the preservation differs. 5.25 days gives 4.2
        // and 7.35, shown as 4–7 days.
        QTest::addRow("dry-egg water phase too weakly preserved") << dryEggWaterPhase(40) << 5.25 << 4 << 7 << "4–7 days"
                                                                  << "Days" << "High spoilage risk";
    }

    void decision()
    {
        QFETCH(ShelfLifeInputs, in);
        QFETCH(double, finalDays);
        const ShelfLifeEstimate e = ShelfLifeEstimator::estimateFromInputs(in);
        QVERIFY(e.valid);
        // An absolute tolerance absorbs rounding in products such as 10.08, and the message prints
        // the computed days when the row fails.
        QVERIFY2(qAbs(e.finalDays - finalDays) < 1e-9, qPrintable(QString::number(e.finalDays)));
        QTEST(e.minDays, "minDays");
        QTEST(e.maxDays, "maxDays");
        QTEST(e.displayRange, "range");
        QTEST(e.label, "label");
        QTEST(e.risk, "risk");
    }

    void popupGateReducesWithoutSalt()
    {
        // Without salt the pop-up is not stable by its own gate, but its gate water still counts one fifth:
        // with a formulated stabilisation 10 ml become 2 ml, inside the excellent limit.
        ShelfLifeInputs in = preservedPopup(0);
        in.formulated = true;
        QCOMPARE(ShelfLifeEstimator::estimateFromInputs(in).finalDays, 365.0);
        // The same water in a boilie gets no reduction to one fifth, so the full 10 ml count and
        // the estimate stays below 365.
        in.baitType = BaitType::Boilie;
        QVERIFY(ShelfLifeEstimator::estimateFromInputs(in).finalDays < 365.0);
        in = preservedPopup(0);
        // Starts again from a pop-up that is not formulated, to show that the reduced gate water
        // alone is not enough.
        QVERIFY(ShelfLifeEstimator::estimateFromInputs(in).finalDays < 365.0);
    }

    void unknownBaseMixIsLogged()
    {
        ScopedSwitch trace("QVN_DEBUG_SHELF_LIFE", "1");
        AnalysisLogCapture log;
        ShelfLifeInputs in = dryEggWaterPhase(98);
        // With 60 g of dry egg these inputs reach 365 days in the table, so going just under the
        // 20 g limit takes that result away.
        in.effectiveDryEggG = 19;
        in.unknownBaseMix = true;
        const ShelfLifeEstimate e = ShelfLifeEstimator::estimateFromInputs(in);
        QVERIFY(e.finalDays < 365.0); // no dry-egg mode below 20 g
        const QStringList lines = log.containing("[SHELF_DRY_EGG_UNKNOWN_BASEMIX]");
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains("reason=metadata_required"));
        QCOMPARE(log.containing("[SHELF_ESTIMATOR_OUTPUT]").size(), 1);
    }

    void quietWithoutSwitch()
    {
        ScopedSwitch trace("QVN_DEBUG_SHELF_LIFE");
        AnalysisLogCapture log;
        ShelfLifeEstimator::estimateFromInputs(inputs(21, 40, 0, 40));
        // The shared prefix covers both tags looked for in the test above.
        QVERIFY(log.containing("[SHELF_").isEmpty());
    }

    void trulyStableRecipe()
    {
        Recipe recipe;
        recipe.name = QStringLiteral("Shelf life");
        recipe.items = {recipeLine("Semolina", 1000), recipeLine("Propylene Glycol", 100, "liquid")};
        // The counter is shared by the whole process, so the test compares with its earlier value
        // instead of a fixed number.
        const int before = asyncAdviceAuditCounters().shelfEstimates.loadRelaxed();
        const ShelfLifeEstimate e = ShelfLifeEstimator::estimate(recipe, {}, InsightConfig(), 1);
        QVERIFY(e.valid);
        QCOMPARE(e.finalDays, 365.0);
        QCOMPARE(e.minDays, 292);
        QCOMPARE(e.maxDays, 511);
        QCOMPARE(e.displayRange, QStringLiteral("12+ months"));
        QCOMPARE(e.label, QStringLiteral("Months"));
        QCOMPARE(e.risk, QStringLiteral("Shelf stable"));
        QCOMPARE(asyncAdviceAuditCounters().shelfEstimates.loadRelaxed(), before + 1);
        // The audit depth must be back at zero once the estimate has returned, or later work on
        // this thread would start at the wrong depth.
        QCOMPARE(AuditThreadDepth::current(), 0);
    }

    // An empty recipe yields an invalid estimate with zero days and empty texts, and it is not
    // counted, unlike the valid one above.
    void noMoistureResult()
    {
        const int before = asyncAdviceAuditCounters().shelfEstimates.loadRelaxed();
        const ShelfLifeEstimate e = ShelfLifeEstimator::estimate(Recipe(), {}, InsightConfig(), 1);
        QVERIFY(!e.valid);
        QCOMPARE(e.minDays, 0);
        QCOMPARE(e.finalDays, 0.0);
        QVERIFY(e.displayRange.isEmpty() && e.label.isEmpty() && e.risk.isEmpty());
        QCOMPARE(asyncAdviceAuditCounters().shelfEstimates.loadRelaxed(), before);
    }

    void analysisRunsOnTheCallersKnowledge()
    {
        // The config holds only a pointer to this list, so the list has to outlive it. The check
        // further down compares addresses, not contents.
        const QList<Ingredient> catalog(3);
        InsightConfig config;
        config.catalog = &catalog;
        config.auditCallerTag = QStringLiteral("Batches");

        // This snapshot is pinned but never published, so finding it in the copy shows that the
        // pin wins over the one from initTestCase.
        const SharedAnalysisDataSnapshot::Ptr callers = SharedAnalysisDataSnapshot::create({});
        {
            const SharedAnalysisDataSnapshot::ScopedPin pin(callers);
            const InsightConfig copy = ShelfLifeEstimator::shelfAnalysisConfig(config);
            QCOMPARE(copy.snapshot, callers);
            QCOMPARE(copy.catalog, &catalog);
            QVERIFY(copy.omitAdvice);
            QCOMPARE(copy.auditCallerTag, QStringLiteral("ShelfLife.Batch"));
        }
        const SharedAnalysisDataSnapshot::Ptr own = SharedAnalysisDataSnapshot::create({});
        // A snapshot already set in the config is kept, although another one is published.
        config.snapshot = own;
        QCOMPARE(ShelfLifeEstimator::shelfAnalysisConfig(config).snapshot, own);
        // shelfAnalysisConfig works on a copy: the tag changed there, not in the caller's config.
        QCOMPARE(config.auditCallerTag, QStringLiteral("Batches"));
    }
};

// Starts the tests with a QCoreApplication and no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestShelfLifeEstimator)
#include "TestShelfLifeEstimator.moc"
