/*
 * Feeds small hand-built recipes and ingredient catalogs to MoistureModel and compares the
 * returned masses with figures worked out by hand. The calculation has two stages: computeInputs
 * sorts a recipe's lines into separate masses, and computeResult turns those and a drying profile
 * number into final mass, residual moisture and yield. drying() runs both stages in a row, while
 * other tests enter at one of them, so a failure points to its stage. Each test builds its own
 * objects and shares no state with the others.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/water/LiquidComposition.h"
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

// Builds a catalog entry with a composition marked present. The two percentages are stored
// unchecked, so a test can ask for a pair that does not add up, such as 53 + 44 = 97.
Ingredient liquid(const QString &id, double moisture, double dryMatter, const QString &source = "supplier_spec")
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.liquidComposition.present = true;
    i.liquidComposition.moisturePct = moisture;
    i.liquidComposition.dryMatterPct = dryMatter;
    i.liquidComposition.sourceQuality = source;
    return i;
}

// Absolute tolerance, so it also works for an expected 0.0, where the relative comparison of
// QCOMPARE allows no deviation. A NaN compares false and fails the check.
bool near(double a, double b, double tolerance = 1e-9)
{
    return qAbs(a - b) < tolerance;
}

} // namespace

class TestMoistureModel : public QObject
{
    Q_OBJECT

private slots:
    // Water left at target share r solves W / (dry + W) = r, so W = r * dry / (1 - r). For 1000 g
    // dry at 0.21 that is 210 / 0.79 = 265.82 g, a final mass of 1265.82 g and a yield of 1265.82
    // / 1300 = 0.9737.
    void drying_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("water");
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("finalMass");
        QTest::addColumn<double>("finalWater");
        QTest::addColumn<double>("residualPct");
        QTest::addColumn<double>("yield");
        // With no water in the dough the target is not reached by adding any: final water stays 0
        // and the yield 1.
        QTest::addRow("dry only, air dry") << 1000.0 << 0.0 << 1 << 1000.0 << 0.0 << 0.0 << 1.0;
        QTest::addRow("300 water, air dry") << 1000.0 << 300.0 << 1 << 1000.0 + 0.21 * 1000.0 / 0.79
                                            << 0.21 * 1000.0 / 0.79 << 21.0 << (1000.0 + 0.21 * 1000.0 / 0.79) / 1300.0;
        QTest::addRow("300 water, hard") << 1000.0 << 300.0 << 3 << 1000.0 + 0.12 * 1000.0 / 0.88
                                         << 0.12 * 1000.0 / 0.88 << 12.0 << (1000.0 + 0.12 * 1000.0 / 0.88) / 1300.0;
        // Profile 9 ends at 1 percent: 10 / 0.99 = 10.10 g of water stay in the dough.
        QTest::addRow("unknown profile clamps to 1 percent") << 1000.0 << 300.0 << 9 << 1000.0 + 0.01 * 1000.0 / 0.99
                                                       << 0.01 * 1000.0 / 0.99 << 1.0 << (1000.0 + 0.01 * 1000.0 / 0.99) / 1300.0;
    }

    void drying()
    {
        QFETCH(double, dry);
        QFETCH(double, water);
        QFETCH(int, profile);
        Recipe recipe;
        recipe.items << recipeLine("Base", dry, "dry");
        recipe.extraWaterMlPerKg = water;
        // No catalog is passed; the single dry line needs none, and the extra water arrives as
        // grams one for one.
        const MoistureInputs inputs = MoistureModel::computeInputs(recipe, AppSettings(), {}, nullptr);
        const MoistureResult result = MoistureModel::computeResult(inputs, profile);
        QVERIFY(result.valid);
        QFETCH(double, finalMass);
        QFETCH(double, finalWater);
        QFETCH(double, residualPct);
        QFETCH(double, yield);
        QVERIFY2(near(result.finalMass, finalMass, 1e-6), qPrintable(QString::number(result.finalMass)));
        QVERIFY2(near(result.finalWaterMass, finalWater, 1e-6), qPrintable(QString::number(result.finalWaterMass)));
        QVERIFY2(near(result.residualMoisturePct, residualPct, 1e-6), qPrintable(QString::number(result.residualMoisturePct)));
        QVERIFY2(near(result.yieldFactorEquivalent, yield, 1e-9), qPrintable(QString::number(result.yieldFactorEquivalent)));
        QCOMPARE(result.wetDoughMass, dry + water);
        QCOMPARE(result.massBeforeDrying, dry + water);
        // The requested number is handed back as it came, 9 included, although its target is the 1
        // percent fallback.
        QCOMPARE(result.profile, profile);
    }

    // Enters at the second stage, so the wet mass is filled in by hand as 1000 + 300. Results are
    // compared as rounded text: 265.8228 must read 265.82.
    void workedAirDryExample()
    {
        MoistureInputs inputs;
        inputs.dryMatter = 1000;
        inputs.extraWater = 300;
        inputs.wetDoughMass = 1300;
        const MoistureResult result = MoistureModel::computeResult(inputs, 1);
        QCOMPARE(QString::number(result.finalMass, 'f', 2), QString("1265.82"));
        QCOMPARE(QString::number(result.finalWaterMass, 'f', 2), QString("265.82"));
        QCOMPARE(QString::number(result.residualMoisturePct, 'f', 0), QString("21"));
        QCOMPARE(QString::number(result.yieldFactorEquivalent, 'f', 4), QString("0.9737"));
        QCOMPARE(result.note, QString("Typical air-dry residual moisture."));
    }

    // Dough without dry matter is invalid. With 200 g of water alone the wet mass is still
    // reported, but the final mass stays 0.
    void invalidDough()
    {
        MoistureInputs empty;
        QVERIFY(!MoistureModel::computeResult(empty, 1).valid);
        MoistureInputs liquidOnly;
        liquidOnly.directWater = 200;
        liquidOnly.wetDoughMass = 200;
        const MoistureResult result = MoistureModel::computeResult(liquidOnly, 1);
        QVERIFY(!result.valid);
        QCOMPARE(result.wetDoughMass, 200.0);
        QCOMPARE(result.finalMass, 0.0);
    }

    void inputsByLineClass()
    {
        // 53 + 47 makes 100 and is used; 53 + 44 makes 97 and is rejected, which sends that line
        // to the structural liquids.
        QList<Ingredient> catalog{liquid("calanus_liquid", 53, 47), liquid("bad_liquid", 53, 44)};
        Ingredient oil;
        oil.id = "salmon_oil";
        oil.name = "Salmon oil";
        oil.isOil = true;
        catalog << oil;
        Recipe recipe;
        recipe.eggsPerKg = 2;
        recipe.extraWaterMlPerKg = 50;
        // One line for each class of material. The -5 g line must add to no mass: counted, it
        // would turn the structural 100 into 95.
        recipe.items << recipeLine("Base", 900, "dry") << recipeLine("Calanus", 100, "liquid", "calanus_liquid")
                     << recipeLine("Bad", 100, "liquid", "bad_liquid") << recipeLine("Salmon oil", 30, "liquid", "salmon_oil")
                     << recipeLine("Water", 40, "liquid") << recipeLine("Glycerine", 20, "liquid") << recipeLine("Scopex", 10, "flavour")
                     << recipeLine("Liver", -5, "liquid");
        const MoistureInputs inputs = MoistureModel::computeInputs(recipe, AppSettings(), {}, &catalog);
        // Base, the dry share of the split liquid and the glycerine, which counts as dry matter in
        // full.
        QCOMPARE(inputs.dryMatter, 900.0 + 47.0 + 20.0);
        QCOMPARE(inputs.metadataLiquidWater, 53.0);
        // The rejected liquid enters with its whole 100 g, not split into water and solids.
        QCOMPARE(inputs.structuralLiquid, 100.0);
        QCOMPARE(inputs.oil, 30.0);
        QCOMPARE(inputs.directWater, 40.0);
        QCOMPARE(inputs.flavourLiquid, 10.0);
        // Two eggs give 110 g, 55 g each, of which 75 percent (82.5 g) is water and 25 percent
        // (27.5 g) solids.
        QCOMPARE(inputs.eggLiquid, 110.0);
        QCOMPARE(inputs.eggWater, 82.5);
        QCOMPARE(inputs.eggSolids, 27.5);
        QCOMPARE(inputs.extraWater, 50.0);
        // The sum is 1360 g. Eggs enter once with their 110 g; their water and solids are a split
        // of that figure, not further terms.
        QCOMPARE(inputs.wetDoughMass, 53.0 + 40 + 100 + 10 + 30 + 967 + 110 + 50);

        // Parts and total must scale by the same factor, or the total no longer equals their sum:
        // 1360 becomes 3400.
        const MoistureInputs scaled = MoistureModel::scaleInputs(inputs, 2.5);
        QCOMPARE(scaled.eggSolids, 27.5 * 2.5);
        QCOMPARE(scaled.wetDoughMass, inputs.wetDoughMass * 2.5);
        QCOMPARE(scaled.metadataLiquidWater, 53.0 * 2.5);
        QCOMPARE(scaled.extraWater, 125.0);
    }

    void compositionRows()
    {
        QList<Ingredient> catalog{liquid("calanus_liquid", 53, 47), liquid("bad_liquid", 53, 44),
                                  liquid("lab_liquid", 80, 20, "lab_measured")};
        Recipe recipe;
        recipe.items << recipeLine("Base", 900, "dry") << recipeLine("Calanus", 100, "liquid", "calanus_liquid")
                     << recipeLine("Bad", 100, "liquid", "bad_liquid") << recipeLine("Lab", 10, "liquid", "lab_liquid")
                     << recipeLine("Scopex", 10, "flavour") << recipeLine("Glycerine", 10, "liquid") << recipeLine("Hemp oil", 20, "liquid")
                     << recipeLine("Water", 40, "liquid");
        // Eight lines give seven rows, because the dry base gets none. Rows keep the recipe's
        // order, on which the indexes below rely.
        const QList<LiquidCompositionRow> rows = MoistureModel::classifyLiquidLines(recipe, {}, &catalog);
        QCOMPARE(rows.size(), 7);

        const LiquidCompositionRow &calanus = rows.at(0);
        QVERIFY(calanus.usesComposition);
        QCOMPARE(calanus.effectiveWaterG, 53.0);
        QCOMPARE(calanus.effectiveDryMatterG, 47.0);
        // The 70/30 fallback is worked out even when the composition is used, since the deltas are
        // measured against it: 53 - 70 = -17 and 47 - 30 = 17.
        QCOMPARE(calanus.fallbackWaterG, 70.0);
        QVN_COMPARE_NEAR(calanus.waterDeltaG, -17.0, 1e-9);
        QVN_COMPARE_NEAR(calanus.dryMatterDeltaG, 17.0, 1e-9);
        QCOMPARE(MoistureModel::compositionSourceLabel(calanus), QString("Supplier data sheet"));
        QCOMPARE(calanus.id, QString("calanus_liquid"));

        const LiquidCompositionRow &bad = rows.at(1);
        QVERIFY(!bad.usesComposition);
        QCOMPARE(bad.source, QString("fallback"));
        QCOMPARE(MoistureModel::compositionSourceLabel(bad), QString("Fallback 70/30"));
        // The row view splits this liquid 70/30, while computeInputs keeps it whole as structural
        // liquid.
        QCOMPARE(MoistureModel::lineWaterGrams(bad), 70.0);

        QCOMPARE(MoistureModel::compositionSourceLabel(rows.at(2)), QString("Lab measured"));

        const LiquidCompositionRow &flavour = rows.at(3);
        QCOMPARE(flavour.source, QString("flavour_fallback"));
        // A flavour counts as 15 percent water: 1.5 g of 10 g.
        QVN_COMPARE_NEAR(MoistureModel::lineWaterGrams(flavour), 1.5, 1e-9);
        QVN_COMPARE_NEAR(MoistureModel::lineDryMatterGrams(flavour), 8.5, 1e-9);

        const LiquidCompositionRow &glycerine = rows.at(4);
        QCOMPARE(glycerine.source, QString("humectant_solvent"));
        QCOMPARE(MoistureModel::lineWaterGrams(glycerine), 0.0);
        QCOMPARE(MoistureModel::lineDryMatterGrams(glycerine), 10.0);

        // This oil has no entry in the catalog passed in and is still classed as oil. Its 20 g
        // count as dry matter here, whereas computeInputs keeps oil apart.
        const LiquidCompositionRow &oil = rows.at(5);
        QCOMPARE(oil.source, QString("oil"));
        QCOMPARE(MoistureModel::lineWaterGrams(oil), 0.0);
        QCOMPARE(MoistureModel::lineDryMatterGrams(oil), 20.0);
        QCOMPARE(MoistureModel::compositionSourceLabel(oil), QString("Oil"));

        const LiquidCompositionRow &water = rows.at(6);
        QCOMPARE(MoistureModel::lineWaterGrams(water), 40.0);
        QCOMPARE(MoistureModel::lineDryMatterGrams(water), 0.0);

        QVERIFY(!MoistureModel::hydrationNote(rows).isEmpty());
        QVERIFY(!MoistureModel::hydrationNote(rows.mid(1)).isEmpty()); // the lab row still uses composition
        // From index 3 on no row uses a composition, so there is nothing to note.
        QVERIFY(MoistureModel::hydrationNote(rows.mid(3)).isEmpty());

        Recipe dryOnly;
        dryOnly.items << recipeLine("Base", 1000, "dry");
        QVERIFY(MoistureModel::liquidCompositionRows(dryOnly, AppSettings(), {}, &catalog).isEmpty());
    }

    // Without a source the label follows usesComposition. A source, once set, decides by itself,
    // and its case and outer spaces do not matter.
    void sourceLabelsWithoutSource()
    {
        LiquidCompositionRow row;
        row.usesComposition = true;
        QCOMPARE(MoistureModel::compositionSourceLabel(row), QString("Supplier data sheet"));
        row.usesComposition = false;
        QCOMPARE(MoistureModel::compositionSourceLabel(row), QString("Fallback 70/30"));
        row.source = " Class_Estimate ";
        QCOMPARE(MoistureModel::compositionSourceLabel(row), QString("Estimated from similar ingredients of its kind"));
    }

    void dryingNotes()
    {
        QCOMPARE(MoistureModel::dryingProfileNote(0).targetResidualMoisturePct, 28.0);
        QCOMPARE(MoistureModel::dryingProfileNote(2).note, QString("Lower residual moisture (dehydrator)."));
        // A profile number outside the known ones gives an empty note.
        QVERIFY(MoistureModel::dryingProfileNote(7).note.isEmpty());
    }

    void compositionTraceOnlyWithSwitch()
    {
        QList<Ingredient> catalog{liquid("calanus_liquid", 53, 47), liquid("bad_liquid", 53, 44)};
        Recipe recipe;
        recipe.items << recipeLine("Base", 900, "dry") << recipeLine("Calanus", 100, "liquid", "calanus_liquid")
                     << recipeLine("Bad", 100, "liquid", "bad_liquid");
        {
            // The moisture switch is handled too, because the log must be wholly empty in this
            // block.
            ScopedSwitch off("QVN_DEBUG_LIQUID_COMPOSITION");
            ScopedSwitch moistureOff("QVN_DEBUG_MOISTURE");
            AnalysisLogCapture capture;
            MoistureModel::computeInputs(recipe, AppSettings(), {}, &catalog);
            QVERIFY(capture.all().isEmpty());
        }
        ScopedSwitch on("QVN_DEBUG_LIQUID_COMPOSITION", "1");
        AnalysisLogCapture capture;
        MoistureModel::computeInputs(recipe, AppSettings(), {}, &catalog);
        const QStringList moisture = capture.containing("[LIQUID_COMPOSITION_MOISTURE] id=calanus_liquid");
        QCOMPARE(moisture.size(), 1);
        // The trace shows the split at work: 53 percent of 100 g is 53.00 g of water.
        QVERIFY2(moisture.at(0).contains("amount=100.0 moisture_pct=53.0 dry_matter_pct=47.0 waterG=53.00 solidG=47.00"),
                 qPrintable(moisture.at(0)));
        QCOMPARE(capture.containing("skipped invalid metadata id=bad_liquid").size(), 1);
        QCOMPARE(capture.containing("[LIQUID_COMPOSITION_EXPLAIN] id=calanus_liquid").size(), 1);
    }
};

// Runs without a GUI application. The class is declared in a .cpp, so its moc output has to be
// included after it.
QTEST_GUILESS_MAIN(TestMoistureModel)
#include "TestMoistureModel.moc"
