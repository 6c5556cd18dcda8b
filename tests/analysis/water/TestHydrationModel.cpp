/*
 * Checks the moisture arithmetic for a dough recipe, from gram sums and absorption up to a worded
 * verdict on how it will roll. The bait type picks fixed hydration limits for bands and normal
 * ranges, while the dry lines' absorption sets the band that analyzeHydration judges against. In
 * between, computeWorkability weights each liquid by kind, because oil and flavour wet a dough
 * less than water. Recipes are built line by line with a helper, and expected values are mostly
 * written as arithmetic so that each weight can be seen.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/water/HydrationModel.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/water/LineGramSums.h"
#include "analysis/water/Workability.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The keys are ingredient ids. Two absorptions far apart, 0.9 and 0.3, make a wrong match or a
// wrong weighting easy to notice against the fallback of 0.55.
IngredientIntelligenceMap absorptionMap()
{
    IngredientIntelligenceMap map;
    IngredientIntelligence semolina;
    semolina.waterAbsorption = 0.9;
    map.insert(QStringLiteral("semolina"), semolina);
    IngredientIntelligence fishmeal;
    fishmeal.waterAbsorption = 0.3;
    map.insert(QStringLiteral("lt94_fishmeal"), fishmeal);
    return map;
}

} // namespace

class TestHydrationModel : public QObject
{
    Q_OBJECT

private slots:
    // Each type has five bands, 0 for driest to 4 for wettest. The edges are not alike: a value on
    // the lower edge of band 1 or 2 belongs to that band, while the upper edges of bands 2 and 3
    // are still inside. For popup, 44 is band 2, 50 is still band 2 and 50.01 is band 3.
    void bands_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("hydration");
        QTest::addColumn<int>("band");
        QTest::addRow("popup 39.99") << "popup" << 39.99 << 0;
        QTest::addRow("popup 40") << "popup" << 40.0 << 1;
        QTest::addRow("popup 43.99") << "popup" << 43.99 << 1;
        QTest::addRow("popup 44") << "popup" << 44.0 << 2;
        QTest::addRow("popup 50") << "popup" << 50.0 << 2;
        QTest::addRow("popup 50.01") << "popup" << 50.01 << 3;
        QTest::addRow("popup 55") << "popup" << 55.0 << 3;
        QTest::addRow("popup 55.01") << "popup" << 55.01 << 4;
        // Outer spaces, letter case and the hyphen do not matter when the type is read from text.
        // All these spellings must get popup limits; at 44 the boilie limits would give band 0
        // instead of 2.
        QTest::addRow("spaced mixed-case popup") << " PopUp " << 44.0 << 2;
        QTest::addRow("pop-up spelling is popup") << "pop-up" << 44.0 << 2;
        // Unknown or missing types use the boilie limits, which start at 50, so 44 is band 0 here.
        QTest::addRow("unknown text is a boilie") << "hookbait" << 44.0 << 0;
        QTest::addRow("wafter 46.99") << "wafter" << 46.99 << 0;
        QTest::addRow("wafter 51") << "wafter" << 51.0 << 2;
        QTest::addRow("wafter 57.01") << "wafter" << 57.01 << 3;
        QTest::addRow("wafter 62.01") << "wafter" << 62.01 << 4;
        QTest::addRow("boilie 53.99") << "boilie" << 53.99 << 1;
        QTest::addRow("boilie 60") << "boilie" << 60.0 << 2;
        QTest::addRow("boilie 66") << "boilie" << 66.0 << 3;
        QTest::addRow("empty type 66.01") << "" << 66.01 << 4;
        QTest::addRow("empty type 49.99") << "" << 49.99 << 0;
    }

    void bands()
    {
        QFETCH(QString, baitType);
        QFETCH(double, hydration);
        QTEST(RecipeMath::classifyHydrationBand(hydration, baitTypeFromText(baitType)), "band");
    }

    // The normal range spans bands 1 and 2 together, for popup 40 to 50. These limits must move
    // along with those in bands_data, or a mix could be called normal and yet sit in a dry or soft
    // band.
    void normalRange_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("minPct");
        QTest::addColumn<double>("maxPct");
        QTest::addRow("popup") << "popup" << 40.0 << 50.0;
        QTest::addRow("wafter") << "Wafter" << 47.0 << 57.0;
        QTest::addRow("boilie") << "boilie" << 50.0 << 60.0;
    }

    void normalRange()
    {
        QFETCH(QString, baitType);
        // Both outputs start at -1, a value outside every expected range, so an output that is
        // never written fails the comparison.
        double minPct = -1;
        double maxPct = -1;
        RecipeMath::normalHydrationRange(baitTypeFromText(baitType), &minPct, &maxPct);
        QTEST(minPct, "minPct");
        QTEST(maxPct, "maxPct");
    }

    void absorption_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<bool>("withMap");
        QTest::addColumn<double>("expected");
        QTest::addRow("no lines") << QList<RecipeLine>{} << true << 0.55;
        // The line type decides, not the id: semolina entered as a liquid adds no dry weight, so
        // the 0.55 fallback applies although the map knows the id.
        QTest::addRow("only liquids") << QList<RecipeLine>{recipeLine("Semolina", 100, "liquid", "semolina")} << true << 0.55;
        QTest::addRow("no map") << QList<RecipeLine>{recipeLine("Semolina", 500, "dry", "semolina")} << false << 0.55;
        QTest::addRow("unknown dry mix")
            << QList<RecipeLine>{recipeLine("Mystery Meal", 1000, "dry", "mystery_meal")} << true << 0.55;
        // The average is weighted by dry grams: (500 × 0.9 + 500 × 0.3) / 1000 = 0.6.
        QTest::addRow("weighted by id")
            << QList<RecipeLine>{recipeLine("Semolina", 500, "dry", "semolina"), recipeLine("LT94", 500, "dry", "lt94_fishmeal")}
            << true << 0.6;
        QTest::addRow("renamed line keeps its absorption")
            << QList<RecipeLine>{recipeLine("Hartweizengrieß", 1000, "dry", "semolina")} << true << 0.9;
        // An id is binding. Falling back to the name "Semolina" would give 0.9 to a blend that
        // merely shares the name, so an unmatched id takes the fallback value.
        QTest::addRow("an id not in the map never falls back to the name")
            << QList<RecipeLine>{recipeLine("Semolina", 1000, "dry", "home_made_blend")} << true << 0.55;
        QTest::addRow("line without id found by its name")
            << QList<RecipeLine>{recipeLine("Semolina", 1000, "dry")} << true << 0.9;
        // The divisor is the 800 g of dry lines. Dividing by all 1200 g would pull the factor down
        // to 0.6.
        QTest::addRow("liquids do not dilute")
            << QList<RecipeLine>{recipeLine("Semolina", 800, "dry", "semolina"), recipeLine("Water", 400, "liquid", "water")}
            << true << 0.9;
    }

    void absorption()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(bool, withMap);
        QFETCH(double, expected);
        const IngredientIntelligenceMap map = absorptionMap();
        const double actual = RecipeMath::absorptionFactor(recipeOf(items), withMap ? &map : nullptr);
        QVERIFY2(qAbs(actual - expected) < 1e-9, qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)));
    }

    void gramSums()
    {
        // A flavour is not a dry line; a negative amount counts 0.
        const Recipe recipe = recipeOf({recipeLine("Base", 600, "dry"), recipeLine("Other", 400, "flavour"), recipeLine("Oil", 50, "liquid"),
                                        recipeLine("Damaged", -30, "dry")});
        // The damaged line must not reduce the total; taken as it stands, it would give 600 - 30 =
        // 570.
        QCOMPARE(RecipeMath::dryGramsOfRecipe(recipe), 600.0);
        QCOMPARE(RecipeMath::nonDryGramsOfLines(recipe), 450.0);
    }

    // Per-kg amounts are multiplied by the batch size of 2.5 kg. The liquid figure covers liquid
    // and flavour lines plus extra water, (50 + 10 + 40) × 2.5 = 250, while the eggs are counted
    // separately and join in for hydration.
    void scaledTotals()
    {
        BatchRecipeSnapshot snapshot;
        snapshot.items = {recipeLine("Base", 1000, "dry"), recipeLine("Liver", 50, "liquid"), recipeLine("Scopex", 10, "flavour")};
        snapshot.eggsPerKg = 6;
        snapshot.mlPerEgg = 70; // not used: the settings decide
        snapshot.extraWaterMlPerKg = 40;
        AppSettings settings;
        settings.eggLiquidMl = 50;
        const ScaledHydrationTotals totals = RecipeMath::scaledHydrationTotals(snapshot, 2.5, settings);
        QCOMPARE(totals.dryGrams, 2500.0);
        QCOMPARE(totals.liquidGrams, 250.0);
        QCOMPARE(totals.eggs, 15.0);
        // 15 eggs × 50 ml + 250 g = 1000 over 2500 g of dry mix, so 40 %. Using the snapshot's 70
        // ml per egg would give 52 %.
        QCOMPARE(totals.hydrationPct, (15.0 * 50 + 250.0) / 2500.0 * 100.0);

        // With no dry line left, the percentage has to be a plain 0 and not the result of a
        // division by zero.
        snapshot.items = {recipeLine("Liver", 50, "liquid")};
        QCOMPARE(RecipeMath::scaledHydrationTotals(snapshot, 1.0, settings).hydrationPct, 0.0);
    }

    // A humectant changes the wording only on the dry side. Band 0 keeps its label and gets
    // another note, band 1 changes both, and band 2 reads the same with or without it. Numbers
    // outside 0 to 4 give empty texts, not those of the nearest band.
    void labels_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("humectant");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        QTest::addRow("0") << 0 << false << "Too dry" << "too dry for Popup";
        QTest::addRow("0 humectant") << 0 << true << "Too dry"
                                     << "Dry-side hydration, but humectants may improve rolling";
        QTest::addRow("1") << 1 << false << "Firm" << "dry / firm for Popup";
        QTest::addRow("1 humectant") << 1 << true << "Firm / plasticized" << "Firm but plasticized dough";
        QTest::addRow("2") << 2 << true << "Workable" << "workable for Popup";
        QTest::addRow("3") << 3 << false << "Soft" << "soft for Popup";
        QTest::addRow("4") << 4 << false << "Wet / sticky" << "wet / sticky for Popup";
        QTest::addRow("out of range") << 5 << false << "" << "";
        QTest::addRow("negative") << -1 << true << "" << "";
    }

    void labels()
    {
        QFETCH(int, band);
        QFETCH(bool, humectant);
        QTEST(MoistureModel::workabilityLabel(band, humectant), "label");
        QTEST(MoistureModel::workabilityNote(band, BaitType::Popup, humectant), "note");
    }

    // The liquid column is the weighted share of the extra lines alone; the test body adds the
    // fixed part from eggs and water. Grams are multiplied by a factor for the kind: 20 g of
    // flavour counts 10, 20 g of oil counts 3, and water, humectants and other liquids count in
    // full.
    void workabilityLiquids_data()
    {
        QTest::addColumn<QList<RecipeLine>>("liquids");
        QTest::addColumn<double>("liquid");
        QTest::addColumn<bool>("humectant");
        QTest::addRow("flavour counts half") << QList<RecipeLine>{recipeLine("Scopex", 20, "flavour")} << 10.0 << false;
        QTest::addRow("oil counts 0.15") << QList<RecipeLine>{recipeLine("Salmon Oil", 20, "liquid")} << 3.0 << false;
        QTest::addRow("water in full") << QList<RecipeLine>{recipeLine("Water", 40, "liquid")} << 40.0 << false;
        QTest::addRow("other liquid in full") << QList<RecipeLine>{recipeLine("Liver Liquid", 40, "liquid")} << 40.0 << false;
        QTest::addRow("humectant in full") << QList<RecipeLine>{recipeLine("Glycerine", 30, "liquid")} << 30.0 << true;
        // A catalog composition replaces the factor for the kind. Moisture counts in full and dry
        // matter at 0.35, so 100 g counts as 53 + 16.45 = 69.45.
        QTest::addRow("own composition") << QList<RecipeLine>{recipeLine("Calanus", 100, "liquid", "calanus")}
                                         << 53.0 + 0.35 * 47.0 << false;
        // Moisture 53 and dry matter 40 add up to 93 instead of 100. Such a composition is ignored
        // and the line's kind decides again: 100 as a liquid here, 50 as a flavour in the next
        // row.
        QTest::addRow("broken composition counts in full")
            << QList<RecipeLine>{recipeLine("Calanus Broken", 100, "liquid", "calanus_broken")} << 100.0 << false;
        QTest::addRow("broken composition flavour by kind")
            << QList<RecipeLine>{recipeLine("Calanus Broken", 100, "flavour", "calanus_broken")} << 50.0 << false;
    }

    void workabilityLiquids()
    {
        QFETCH(QList<RecipeLine>, liquids);
        QFETCH(double, liquid);
        QList<Ingredient> catalog(2);
        catalog[0].id = QStringLiteral("calanus");
        catalog[0].name = QStringLiteral("Calanus");
        catalog[0].liquidComposition.present = true;
        catalog[0].liquidComposition.moisturePct = 53;
        catalog[0].liquidComposition.dryMatterPct = 47;
        // Copying first keeps the two entries alike except for id, name and dry matter, so the
        // difference in result can only come from those.
        catalog[1] = catalog[0];
        catalog[1].id = QStringLiteral("calanus_broken");
        catalog[1].name = QStringLiteral("Calanus Broken");
        catalog[1].liquidComposition.dryMatterPct = 40;

        Recipe recipe = recipeOf(QList<RecipeLine>{recipeLine("Base", 1000, "dry")} + liquids);
        recipe.eggsPerKg = 2;
        recipe.extraWaterMlPerKg = 100;
        AppSettings settings;
        settings.eggLiquidMl = 50;
        const WorkabilityState state = MoistureModel::computeWorkability(recipe, settings, {}, &catalog, -1);
        // The fixed part is 2 eggs × 50 ml plus 100 ml of extra water. The 40 g water row thus
        // expects 240 g, or 24 % of the 1000 g dry mix.
        const double expected = 100.0 + 100.0 + liquid;
        QVERIFY2(qAbs(state.effectiveLiquidGrams - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 != %2").arg(state.effectiveLiquidGrams).arg(expected)));
        QCOMPARE(state.dryGrams, 1000.0);
        QVN_COMPARE_NEAR(state.effectiveHydrationPct, expected / 10.0, 1e-9);
        QTEST(state.humectantPresent, "humectant");
    }

    // The last argument replaces the recipe's extra water when it is not negative: 30 g is counted
    // here, not the 100 per kg. The other tests pass -1 to keep the recipe's own value.
    void workabilityOverrideAndMoistureWater()
    {
        Recipe recipe = recipeOf({recipeLine("Base", 500, "dry"), recipeLine("Liver Liquid", 100, "liquid"),
                                  recipeLine("Scopex", 20, "flavour")});
        recipe.eggsPerKg = 4;
        recipe.extraWaterMlPerKg = 100;
        AppSettings settings;
        const WorkabilityState state = MoistureModel::computeWorkability(recipe, settings, {}, nullptr, 30);
        // Eggs 220, water 30, the liver liquid in full and half of the 20 g flavour make 360. The
        // eggs are not scaled down to the 500 g of dry mix.
        QCOMPARE(state.effectiveLiquidGrams, 4 * 55.0 + 30 + 100 + 10);
        // True egg water, 0.7 of the structural and 0.15 of the flavour liquid.
        const double water = 30 + 0.75 * 4 * 55.0 + 70 + 3;
        QVERIFY2(qAbs(state.moistureWaterGrams - water) < 1e-9, qPrintable(QString::number(state.moistureWaterGrams)));
        QVN_COMPARE_NEAR(state.moistureHydrationPct, water / 5.0, 1e-9);

        // Without dry lines there is nothing to relate liquid to, so the result stays at zero
        // throughout, even though the recipe holds 100 g of liver.
        const WorkabilityState none = MoistureModel::computeWorkability(recipeOf({recipeLine("Liver", 100, "liquid")}),
                                                                        settings, {}, nullptr, -1);
        QCOMPARE(none.dryGrams, 0.0);
        QCOMPARE(none.effectiveLiquidGrams, 0.0);
        QCOMPARE(none.moistureWaterGrams, 0.0);
        QVERIFY(!none.humectantPresent);
    }

    // The state compares effective hydration with the absorption band. No map is passed, so
    // absorption is 0.55 and the band formula checked in hydrationFigures gives 51.5 to 61.5. The
    // reason is a chain of sentences in a fixed order, compared whole, so a reordered or extra
    // sentence fails a row.
    void hydrationReasons_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("legacy");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("reason");
        // 6 × 55 for the eggs, 300 of water and 100 × 0.15 of oil make 645 g, or 64.5 %, which
        // lies above 61.5. Oil counted in full would give 73 %.
        QTest::addRow("wet with oil")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry"), recipeLine("Salmon Oil", 100, "liquid"), recipeLine("Water", 300, "liquid")}
            << 6.0 << 0.0 << "boilie" << -1.0 << "wet"
            << "Rolling workability is above the interpreted range for this mix. Oil reduces effective hydration.";
        QTest::addRow("balanced with humectant")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry"), recipeLine("Glycerine", 100, "liquid"), recipeLine("Water", 450, "liquid")}
            << 0.0 << 0.0 << "boilie" << -1.0 << "balanced"
            << "Workable rolling hydration with humectant plasticizer support. Water-dominant mix.";
        // Two hydration figures disagree on purpose. The given one, 55, lies within the normal
        // boilie range of 50 to 60, while the effective one is 200 / 1000 = 20 %. That contrast
        // brings in the "Despite normal hydration" sentence.
        QTest::addRow("dry with egg demand inside the normal range")
            << QList<RecipeLine>{recipeLine("Base", 950, "dry"), recipeLine("Whole Egg Powder", 50, "dry")} << 0.0 << 200.0
            << "boilie" << 55.0 << "dry"
            << "Rolling workability is below the interpreted range for this mix. Added water offsets dry ingredients. "
               "Despite normal hydration %, the mix behaves tighter. Water-dominant mix.";
        // At 30 % the mix is in popup band 0, and the humectant swaps the opening sentence for the
        // note that workabilityNote gives for that band. The note has no full stop, so the next
        // sentence follows directly.
        QTest::addRow("dry humectant takes the band note")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry"), recipeLine("Glycerine", 300, "liquid")} << 0.0 << 0.0 << "popup"
            << -1.0 << "dry"
            << "Dry-side hydration, but humectants may improve rolling Structural liquids carry part of the aqueous phase.";
        QTest::addRow("structural liquids")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry"), recipeLine("Liver Liquid", 300, "liquid"),
                                 recipeLine("Water", 100, "liquid")}
            << 3.0 << 0.0 << "boilie" << -1.0 << "balanced"
            << "Rolling hydration is balanced for this absorption level. Structural liquids carry part of the aqueous "
               "phase.";
        // No dry mix means an effective hydration of 0, which reads as dry however much liquid
        // there is.
        QTest::addRow("only liquids, empty bait type")
            << QList<RecipeLine>{recipeLine("Liver Liquid", 300, "liquid"), recipeLine("Salmon Oil", 10, "liquid")} << 0.0 << 0.0 << ""
            << -1.0 << "dry" << "Rolling workability is below the interpreted range for this mix. Structural liquids "
                                "carry part of the aqueous phase.";
        // This row and the next straddle the lower band edge of 51.5: 9 eggs × 55 ml give 49.5 %,
        // and 10 eggs give 55 %. Eggs alone do not bring in the water-dominant sentence.
        QTest::addRow("eggs only, below the absorption band")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry")} << 9.0 << 0.0 << "" << -1.0 << "dry"
            << "Rolling workability is below the interpreted range for this mix.";
        QTest::addRow("eggs only, balanced by absorption band")
            << QList<RecipeLine>{recipeLine("Base", 1000, "dry")} << 10.0 << 0.0 << "" << -1.0 << "balanced"
            << "Rolling hydration is balanced for this absorption level.";
    }

    void hydrationReasons()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(double, eggs);
        QFETCH(double, extraWater);
        QFETCH(QString, baitType);
        QFETCH(double, legacy);
        Recipe recipe = recipeOf(items);
        recipe.eggsPerKg = eggs;
        recipe.extraWaterMlPerKg = extraWater;
        double minPct = 0;
        double maxPct = 0;
        // The normal range for the type is worked out first and handed over, since
        // analyzeHydration receives both the limits and the type as separate arguments.
        RecipeMath::normalHydrationRange(baitTypeFromText(baitType), &minPct, &maxPct);
        const HydrationAnalysis a = RecipeMath::analyzeHydration(recipe, AppSettings(), {}, nullptr, nullptr, legacy,
                                                                 -1, minPct, maxPct, baitTypeFromText(baitType));
        QTEST(a.state, "state");
        QTEST(a.reason, "reason");
    }

    void hydrationFigures()
    {
        Recipe recipe = recipeOf({recipeLine("Semolina", 800, "dry", "semolina"), recipeLine("Whole Egg Powder", 100, "dry"),
                                  recipeLine("Egg Albumin", 100, "dry"), recipeLine("Salmon Oil", 50, "liquid"),
                                  recipeLine("Water", 100, "liquid"), recipeLine("Scopex", 10, "flavour"),
                                  recipeLine("Liver Liquid", 40, "liquid")});
        recipe.eggsPerKg = 2;
        const IngredientIntelligenceMap map = absorptionMap();
        ScopedSwitch trace("QVN_DEBUG_HYDRATION", "1");
        AnalysisLogCapture log;
        // A legacy hydration of -1 means that none is known, and the effective figure then stands
        // in for it. The 2000 overrides the dry mass, although the dry lines add up to just 1000
        // g.
        const HydrationAnalysis a
            = RecipeMath::analyzeHydration(recipe, AppSettings(), {}, nullptr, &map, -1, 2000, -1, -1, BaitType::Boilie);
        QCOMPARE(a.dryGrams, 2000.0);
        // The dry mass override does not scale the liquids: these sums are the line grams as
        // entered, each line in a single group.
        QCOMPARE(a.oilGrams, 50.0);
        QCOMPARE(a.waterGrams, 100.0);
        QCOMPARE(a.flavourGrams, 10.0);
        QCOMPARE(a.structuralLiquidGrams, 40.0);
        QCOMPARE(a.eggWaterGrams, 0.75 * 2 * 55.0);
        QCOMPARE(a.legacyHydrationPct, a.effectiveHydrationPct);
        // Absorption still comes from the lines and not from the overridden mass. The two egg
        // powders are not in the map and take 0.55, so the factor is (720 + 110) / 1000 = 0.83.
        const double absorption = (800 * 0.9 + 200 * 0.55) / 1000.0;
        QVN_COMPARE_NEAR(a.absorptionFactor, absorption, 1e-9);
        // The band is ten points wide and rises with absorption, since a thirstier mix needs more
        // liquid. At 0.83 it runs from 59.9 to 69.9.
        QVN_COMPARE_NEAR(a.bandMinPct, (35 + 30 * absorption), 1e-9);
        QVN_COMPARE_NEAR(a.bandMaxPct, (45 + 30 * absorption), 1e-9);
        // Only the range is pinned: the egg powders and eggs must have some effect, and the figure
        // must stay on its 0 to 1 scale.
        QVERIFY(a.eggStructureEffect01 > 0.0 && a.eggStructureEffect01 <= 1.0);
        QCOMPARE(log.containing("[HYDRATION_INPUT]").size(), 1);
        QCOMPARE(log.containing("[HYDRATION_RESULT]").size(), 1);
    }

    // An absent bait type is a case of its own here: the note says "this bait" and does not borrow
    // the boilie name, although unknown types use boilie limits for the bands.
    void noteWithoutBaitType()
    {
        QCOMPARE(MoistureModel::workabilityNote(2, std::nullopt, false), QStringLiteral("workable for this bait"));
    }
};

QTEST_GUILESS_MAIN(TestHydrationModel)
#include "TestHydrationModel.moc"
