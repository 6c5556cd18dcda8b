/*
 * Pins the figures computeEggSystem derives from a recipe: liquid, water, solids, protein and fat,
 * dry egg stated on lines or embedded in a base mix, the water that powder calls for, and the
 * source mode. Recipes come from the shared recipeOf and recipeLine helpers; settings, inventory
 * rows and a catalog pointer are passed beside them, and many cases leave the rows empty and the
 * pointer null. Later slots check the small helpers, the debug trace and computeDryMassAccounting,
 * which divides dry mass between base mix and egg.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/water/DryMassAccounting.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

Q_DECLARE_METATYPE(EggSourceMode)

namespace {

// Compares by absolute distance, because many expected values are 0 and the relative comparison of
// QCOMPARE would then accept nothing but an exact 0. A NaN on either side makes the result false,
// so a NaN figure fails the test.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

} // namespace

class TestEggSystem : public QObject
{
    Q_OBJECT

private slots:
    void quantities_data()
    {
        QTest::addColumn<double>("eggs");
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("liquid");
        QTest::addColumn<double>("water");
        QTest::addColumn<double>("solids");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("fat");
        QTest::addColumn<double>("equivalents");
        QTest::addColumn<double>("recommended");
        QTest::addColumn<double>("remaining");

        // 2 eggs at 55 ml give 110 ml of liquid, split into 75% water (82.5) and 25% solids
        // (27.5), with 6 g of protein and 5 g of fat per egg. Fresh eggs add no dry equivalents
        // and call for no extra water.
        QTest::addRow("two fresh eggs") << 2.0 << QList<RecipeLine>{} << 0.0
                                        << 110.0 << 82.5 << 27.5 << 12.0 << 10.0 << 0.0 << 0.0 << 0.0;
        // 25 / 12.5 gives 2 egg equivalents, with the protein and fat of 2 fresh eggs. The water
        // advice is 2 x 55 - 25 = 85, and all of it remains while the recipe has no extra water.
        QTest::addRow("25 g powder") << 0.0 << QList<RecipeLine>{recipeLine("Whole Egg Powder", 25)} << 0.0
                                     << 0.0 << 0.0 << 25.0 << 12.0 << 10.0 << 2.0 << 85.0 << 85.0;
        QTest::addRow("powder, water 100") << 0.0 << QList<RecipeLine>{recipeLine("Whole Egg Powder", 25)} << 100.0
                                           << 0.0 << 0.0 << 25.0 << 12.0 << 10.0 << 2.0 << 85.0 << 0.0;
        QTest::addRow("powder, water 30") << 0.0 << QList<RecipeLine>{recipeLine("Whole Egg Powder", 25)} << 30.0
                                          << 0.0 << 0.0 << 25.0 << 12.0 << 10.0 << 2.0 << 85.0 << 55.0;
        // 42 / 21 gives 2 equivalents, with 36% protein (15.12) and 20% fat (8.4). Compound calls
        // for no water of its own; the advice is tied to whole egg powder.
        QTest::addRow("42 g compound") << 0.0 << QList<RecipeLine>{recipeLine("Egg Compound", 42)} << 0.0
                                       << 0.0 << 0.0 << 42.0 << 15.12 << 8.4 << 2.0 << 0.0 << 0.0;
        QTest::addRow("a flavour line is not dry") << 0.0 << QList<RecipeLine>{recipeLine("Whole Egg Powder", 25, "flavour")} << 0.0
                                             << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::addRow("whey protein is not egg")
            << 0.0 << QList<RecipeLine>{recipeLine("Whey protein", 50, "dry", "whey_protein")} << 0.0
            << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Negative eggs and negative extra water both act as zero, so no figure drops below 0.
        QTest::addRow("negative eggs count as none") << -3.0 << QList<RecipeLine>{} << -10.0
                                                     << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void quantities()
    {
        QFETCH(double, eggs);
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(double, extraWater);
        const EggSystemState s
            = RecipeMath::computeEggSystem(recipeOf(lines, eggs, extraWater), AppSettings(), {}, nullptr);
        QFETCH(double, liquid);
        QFETCH(double, water);
        QFETCH(double, solids);
        QFETCH(double, protein);
        QFETCH(double, fat);
        QFETCH(double, equivalents);
        QFETCH(double, recommended);
        QFETCH(double, remaining);
        QVERIFY2(near(s.freshEggLiquidMl, liquid), qPrintable(QString::number(s.freshEggLiquidMl)));
        QVERIFY2(near(s.eggWater, water), qPrintable(QString::number(s.eggWater)));
        QVERIFY2(near(s.eggSolids, solids), qPrintable(QString::number(s.eggSolids)));
        QVERIFY2(near(s.eggProteinEq, protein), qPrintable(QString::number(s.eggProteinEq)));
        QVERIFY2(near(s.eggFatEq, fat), qPrintable(QString::number(s.eggFatEq)));
        QVERIFY2(near(s.totalDryEggEquivalentEggs, equivalents), qPrintable(QString::number(s.totalDryEggEquivalentEggs)));
        QVERIFY2(near(s.recommendedWepWaterMl, recommended), qPrintable(QString::number(s.recommendedWepWaterMl)));
        QVERIFY2(near(s.remainingRecommendationMl, remaining), qPrintable(QString::number(s.remainingRecommendationMl)));
        // These fields mirror others in the state. Here, with fresh eggs and dry lines only, each
        // pair must agree, so a change to one side has to reach the other.
        QCOMPARE(s.workableLiquidMl, s.freshEggLiquidMl);
        QCOMPARE(s.trueWaterMl, s.eggWater);
        QCOMPARE(s.totalEggSolidsG, s.eggSolids);
    }

    void baseMixCarriesEmbeddedEgg()
    {
        QList<Ingredient> catalog(1);
        // The line is matched to the catalog row by id. 10% of 500 g gives 50 g of embedded egg,
        // which counts as effective dry egg but not as explicit. It adds no egg equivalents and so
        // no water advice.
        catalog[0].id = "popup_plain_base_mix";
        catalog[0].name = "Popup Plain Base Mix";
        catalog[0].dryEggPowderPercent = 10;
        const Recipe recipe = recipeOf({recipeLine("Base Mix", 500, "dry", "popup_plain_base_mix")}, 0);
        const EggSystemState s = RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog);
        QCOMPARE(s.embeddedDryEggG, 50.0);
        QCOMPARE(s.explicitDryEggG, 0.0);
        QCOMPARE(s.effectiveDryEggG, 50.0);
        QCOMPARE(s.totalDryEggEquivalentEggs, 0.0);
        QCOMPARE(s.recommendedWepWaterMl, 0.0);
        QVERIFY(!s.unknownBaseMix);

        // A percentage of -1 means the egg content of the mix is not known and raises the flag. 0
        // is a real answer, a mix without egg, and must not raise it.
        catalog[0].dryEggPowderPercent = -1;
        QVERIFY(RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog).unknownBaseMix);
        catalog[0].dryEggPowderPercent = 0;
        QVERIFY(!RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog).unknownBaseMix);
        // A plain-mix text without a base-mix key word leaves the egg content simply unknown.
        const Recipe plainMix = recipeOf({recipeLine("Plain Mix", 500)}, 0);
        QVERIFY(!RecipeMath::computeEggSystem(plainMix, AppSettings(), {}, nullptr).unknownBaseMix);
    }

    // Inside an analysis a line's egg class is remembered with the catalog's
    // preparation; it must equal the scan, and follow an edit of the row into
    // the next revision's preparation.
    void rememberedLineClassesFollowTheCatalog()
    {
        QList<Ingredient> catalog(1);
        catalog[0].id = "mystery_mix";
        catalog[0].name = "Mystery Mix";
        const Recipe recipe = recipeOf({recipeLine("Mystery Mix", 500, "dry", "mystery_mix")});
        // Taken with no prepared catalog in scope, so this is the plain scan that the remembered
        // result has to equal.
        const double scanned = RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog).explicitDryEggG;
        QCOMPARE(scanned, 0.0);
        {
            // The second pass asks for the same line again under the same preparation, so a
            // remembered class is compared with the scan too. The braces end this scope before the
            // row is edited.
            const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 61));
            for (int pass = 0; pass < 2; ++pass)
                QCOMPARE(RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog).explicitDryEggG, scanned);
        }
        // Only the tags change; id and name still say nothing about egg. The new preparation,
        // under revision 62, must class the whole 500 g as powder instead of reusing the answer
        // from revision 61.
        catalog[0].functionalTags = "whole egg powder";
        const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 62));
        const EggSystemState edited = RecipeMath::computeEggSystem(recipe, AppSettings(), {}, &catalog);
        QCOMPARE(edited.explicitDryEggG, 500.0);
        QCOMPARE(edited.wholeEggPowderG, 500.0);
    }

    void embeddedPercentFromInventoryRow()
    {
        InventoryIngredientRow row;
        row.ingredientIndex = 4;
        row.name = "House pop-up mix";
        row.dryEggPowderPercent = 20;
        // The line carries an empty id and there is no catalog, so the percentage comes from the
        // inventory row that shares index 4 and the name: 20% of 200 g is 40 g.
        const Recipe recipe = recipeOf({recipeLine("House pop-up mix", 200, "dry", QString(), 4)}, 0);
        QCOMPARE(RecipeMath::computeEggSystem(recipe, AppSettings(), {row}, nullptr).embeddedDryEggG, 40.0);
    }

    void liquidEggAndSources()
    {
        const Recipe recipe = recipeOf({recipeLine("Liquid egg", 100, "liquid"), recipeLine("Whole Egg Powder", 10),
                                        recipeLine("Whole egg powder", 15), recipeLine("Egg albumin", 20)},
                                       0);
        const EggSystemState s = RecipeMath::computeEggSystem(recipe, AppSettings(), {}, nullptr);
        QCOMPARE(s.liquidEggG, 100.0);
        // Two powder lines give one source entry, so the list names kinds of source and not lines.
        QCOMPARE(s.sources, QStringList({"liquid_egg_line", "whole_egg_powder", "albumin"}));
        // The powder lines add up to 25 g and the albumin is 20 g, which enter as the shares 0.25
        // and 0.2 of 100 g. Binding is 0.08 from the liquid egg, 0.055 from powder and 0.11 from
        // albumin, 0.245 in all. Of the three, only albumin adds to tightening.
        QVN_COMPARE_NEAR(s.bindingEffect, 0.08 + 0.22 * 0.25 + 0.55 * 0.2, 1e-9);
        QVN_COMPARE_NEAR(s.hydrationDemandEffect, 0.1 + 0.24 * 0.25 + 0.52 * 0.2, 1e-9);
        QVN_COMPARE_NEAR(s.tighteningEffect, 0.6 * 0.2, 1e-9);
        QVN_COMPARE_NEAR(s.albuminBindingShare, 0.11, 1e-9);
        QCOMPARE(s.eggSolids, 45.0); // the liquid egg adds no solids
        QCOMPARE(s.explicitDryEggG, 45.0);

        // 300 g is three times the reference 100 g, so the sums would be 0.55 x 3 = 1.65 and 0.6 x
        // 3 = 1.8. Both effects are capped at 1.
        const EggSystemState heavy
            = RecipeMath::computeEggSystem(recipeOf({recipeLine("Egg albumin", 300)}, 0), AppSettings(), {}, nullptr);
        QCOMPARE(heavy.bindingEffect, 1.0);
        QCOMPARE(heavy.tighteningEffect, 1.0);
    }

    void sourceSelection_data()
    {
        QTest::addColumn<bool>("blockSet");
        QTest::addColumn<EggSourceMode>("storedMode");
        QTest::addColumn<bool>("storedExplicit");
        QTest::addColumn<bool>("storedReview");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("powder");
        QTest::addColumn<EggSourceMode>("mode");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("mixedSystem");
        // With no stored block, eggs and powder together infer Mixed and ask for review, since a
        // mix can be unintended. A single source, as in the next two rows, is taken without
        // review.
        QTest::addRow("inferred mixed") << false << EggSourceMode::None << false << false << 3.0 << 10.0
                                        << EggSourceMode::Mixed << true << true;
        QTest::addRow("inferred fresh") << false << EggSourceMode::None << false << false << 3.0 << 0.0
                                        << EggSourceMode::FreshEggs << false << false;
        QTest::addRow("inferred powder") << false << EggSourceMode::None << false << false << 0.0 << 10.0
                                         << EggSourceMode::WholeEggPowder << false << false;
        // The stored mode stands although there are no fresh eggs. The stored review flag is false
        // and stays so, while mixedSystem is true on the strength of the mode alone.
        QTest::addRow("stored mixed without eggs keeps review") << true << EggSourceMode::Mixed << false << false << 0.0 << 10.0
                                                                << EggSourceMode::Mixed << false << true;
        // Now eggs and powder are both present and the mode was not chosen explicitly, so a review
        // is asked for. The next row differs only in the explicit flag, which is enough to drop
        // it.
        QTest::addRow("stored mixed with eggs asks review") << true << EggSourceMode::Mixed << false << false << 2.0 << 10.0
                                                            << EggSourceMode::Mixed << true << true;
        QTest::addRow("explicit mixed kept") << true << EggSourceMode::Mixed << true << false << 2.0 << 10.0
                                             << EggSourceMode::Mixed << false << true;
        // The mode and mixedSystem answer different questions: the chosen mode stays FreshEggs,
        // while the recipe does hold both sources and is reported as mixed.
        QTest::addRow("stored fresh with powder") << true << EggSourceMode::FreshEggs << true << false << 2.0 << 10.0
                                                  << EggSourceMode::FreshEggs << false << true;
    }

    void sourceSelection()
    {
        QFETCH(bool, blockSet);
        QFETCH(EggSourceMode, storedMode);
        QFETCH(bool, storedExplicit);
        QFETCH(bool, storedReview);
        QFETCH(double, eggs);
        QFETCH(double, powder);
        Recipe recipe = recipeOf(
            powder > 0 ? QList<RecipeLine>{recipeLine("Whole Egg Powder", powder)} : QList<RecipeLine>{}, eggs);
        recipe.eggSourceModeSet = blockSet;
        recipe.eggSourceMode = storedMode;
        recipe.eggSourceExplicitlySelected = storedExplicit;
        recipe.eggSourceReviewRequired = storedReview;
        const EggSystemState s = RecipeMath::computeEggSystem(recipe, AppSettings(), {}, nullptr);
        QTEST(s.sourceMode, "mode");
        QTEST(s.reviewRequired, "review");
        QTEST(s.mixedSystem, "mixedSystem");
        QCOMPARE(s.explicitlySelected, storedExplicit);
    }

    void eggLiquidDefaults()
    {
        AppSettings settings;
        // An unusable egg volume, 0 or NaN, is handled differently by the two calls.
        // computeEggSystem falls back to 55 ml, giving 110 for 2 eggs, while detectEggSources
        // applies no default and reports 0.
        settings.eggLiquidMl = 0.0;
        const Recipe recipe = recipeOf({}, 2);
        QCOMPARE(RecipeMath::computeEggSystem(recipe, settings, {}, nullptr).freshEggLiquidMl, 110.0);
        QCOMPARE(RecipeMath::detectEggSources(recipe, settings, {}, nullptr).freshEggLiquidMl, 0.0);
        settings.eggLiquidMl = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(RecipeMath::computeEggSystem(recipe, settings, {}, nullptr).freshEggLiquidMl, 110.0);
        QCOMPARE(RecipeMath::detectEggSources(recipe, settings, {}, nullptr).freshEggLiquidMl, 0.0);
        settings.eggLiquidMl = 60.0;
        // A usable setting replaces the default in the water advice as well: 2 x 60 - 25 = 95.
        QCOMPARE(RecipeMath::computeEggSystem(recipeOf({recipeLine("Whole Egg Powder", 25)}, 0), settings, {}, nullptr)
                     .recommendedWepWaterMl,
                 95.0);
    }

    void helpers()
    {
        EggSystemState s;
        // Negative powder counts as none, so it gives 0 eggs and 0 water advice. The 42 g of
        // compound alone is enough for hasDryEgg.
        s.wholeEggPowderG = -5;
        s.eggCompoundG = 42;
        QCOMPARE(EggSystem::powderEggEquivalent(s), 0.0);
        QCOMPARE(EggSystem::compoundEggEquivalent(s), 2.0);
        QVERIFY(EggSystem::hasDryEgg(s));
        QCOMPARE(EggSystem::recommendedWepWaterMl(s, 55), 0.0);
        // Water that is NaN or negative counts as none present, so 85 stays 85 and does not grow
        // to 105 for -20. A negative recommendation leaves nothing remaining.
        QCOMPARE(RecipeMath::remainingRecommendation(85, qQNaN()), 85.0);
        QCOMPARE(RecipeMath::remainingRecommendation(-1, 0), 0.0);
        QCOMPARE(RecipeMath::remainingRecommendation(85, -20), 85.0);

        s.freshEggCount = 3;
        s.totalDryEggEquivalentEggs = 4;
        s.sourceMode = EggSourceMode::Mixed;
        // With 3 fresh and 4 dry equivalents, Mixed gives 4 and not the sum of 7. FreshEggs takes
        // the fresh count alone, and None gives 0 although both counts are set.
        QCOMPARE(s.effectiveEggEquivalents(), 4.0);
        s.sourceMode = EggSourceMode::FreshEggs;
        QCOMPARE(s.effectiveEggEquivalents(), 3.0);
        s.sourceMode = EggSourceMode::None;
        QCOMPARE(s.effectiveEggEquivalents(), 0.0);
    }

    void traceOnlyWithSwitch()
    {
        const Recipe recipe = recipeOf({recipeLine("Whole Egg Powder", 25), recipeLine("Egg Compound", 21)}, 1);
        {
            // The switch is in place before the capture starts and before anything is computed.
            // The block ends both, so the second half begins with an empty capture.
            ScopedSwitch off("QVN_DEBUG_EGG");
            AnalysisLogCapture capture;
            RecipeMath::computeEggSystem(recipe, AppSettings(), {}, nullptr);
            QVERIFY2(capture.all().isEmpty(), qPrintable(capture.all().join('\n')));
        }
        ScopedSwitch on("QVN_DEBUG_EGG", "1");
        AnalysisLogCapture capture;
        RecipeMath::computeEggSystem(recipe, AppSettings(), {}, nullptr);
        const QStringList explicitLines = capture.containing("[EGG_V2][EXPLICIT_DRY_EGG_LINE]");
        // Each of the two dry lines gets its own entry, in recipe order; compound is marked as
        // such and has a further entry of its own. The effective and summary entries appear once
        // per calculation, not once per line.
        QCOMPARE(explicitLines.size(), 2);
        QVERIFY2(explicitLines.at(0).contains("name=\"Whole Egg Powder\" grams=25 matchedAs=explicit"),
                 qPrintable(explicitLines.at(0)));
        QVERIFY(explicitLines.at(1).contains("matchedAs=egg_compound"));
        QCOMPARE(capture.containing("[EGG_COMPOUND_DETECTED]").size(), 1);
        QCOMPARE(capture.containing("[EGG_V2][DRY_EGG_EFFECTIVE]").size(), 1);
        QCOMPARE(capture.containing("[EGG_INTEL]").size(), 1);
    }

    void dryMassAccounting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("baseMix");
        QTest::addColumn<double>("eggSystem");
        QTest::addColumn<double>("total");
        // In split mode the 100 g of powder moves from the base mix to the egg side; in legacy
        // mode it stays in the base mix. The total is 1000 either way, so the mode only shifts
        // mass between the two figures.
        const QList<RecipeLine> withPowder{recipeLine("Base", 900), recipeLine("Whole Egg Powder", 100)};
        QTest::addRow("split mode") << 1 << withPowder << 0.0 << 900.0 << 100.0 << 1000.0;
        QTest::addRow("legacy mode") << 0 << withPowder << 0.0 << 1000.0 << 0.0 << 1000.0;
        QTest::addRow("albumin stays base mix") << 1 << QList<RecipeLine>{recipeLine("Base", 940), recipeLine("Egg Albumin", 60)}
                                                << 0.0 << 1000.0 << 0.0 << 1000.0;
        // Solids of fresh eggs, 25% of 2 x 55 ml, go to the egg side in both modes, unlike powder,
        // and come on top of the 1000 g of dry lines.
        QTest::addRow("fresh solids in split mode") << 1 << QList<RecipeLine>{recipeLine("Base", 1000)} << 2.0 << 1000.0 << 27.5 << 1027.5;
        QTest::addRow("fresh solids in legacy mode") << 0 << QList<RecipeLine>{recipeLine("Base", 1000)} << 2.0 << 1000.0 << 27.5 << 1027.5;
        QTest::addRow("kind with spaces is dry here") << 1 << QList<RecipeLine>{recipeLine("Whole Egg Powder", 100, " Dry ")}
                                                      << 0.0 << 0.0 << 100.0 << 100.0;
        // The words for a base mix outweigh the powder words in the same name, so the whole 500 g
        // stays base mix.
        QTest::addRow("base mix with powder in its name")
            << 1 << QList<RecipeLine>{recipeLine("Popup base mix with whole egg powder", 500)} << 0.0 << 500.0 << 0.0 << 500.0;
    }

    void dryMassAccounting()
    {
        QFETCH(int, mode);
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(double, eggs);
        Recipe recipe = recipeOf(lines, eggs);
        // Liver and water are added to all rows to show that they reach the total mass without
        // touching dry solids. In the split row, which has no eggs, 50 + 1000 + 20 gives 1070.
        recipe.items << recipeLine("Liver", 50, "liquid");
        recipe.extraWaterMlPerKg = 20;
        const DryMassAccounting a = RecipeMath::computeDryMassAccounting(recipe, AppSettings(), {}, nullptr,
                                                                         static_cast<MassAccountingMode>(mode));
        QTEST(a.baseMixDryMassG, "baseMix");
        QTEST(a.eggSystemDrySolidsG, "eggSystem");
        QTEST(a.totalDrySolidsG, "total");
        QCOMPARE(a.nonDryLinesG, 50.0);
        QCOMPARE(a.totalMassG, 50.0 + a.totalDrySolidsG + 20.0 + a.freshEggWaterMl);
        QVERIFY(a.note.startsWith(mode == 1 ? "BASE_MIX_DRY_MASS" : "LEGACY_UNIFIED"));
    }

    void dryMassFreshEggs()
    {
        Recipe recipe = recipeOf({}, 2);
        // A per-egg volume of 0 in the recipe means unset, so 55 ml applies: 110 ml in all, 27.5
        // solids and 82.5 water. Set to 50, the recipe's own value is used and 25% of 100 ml gives
        // 25.
        recipe.mlPerEgg = 0;
        const DryMassAccounting a
            = RecipeMath::computeDryMassAccounting(recipe, AppSettings(), {}, nullptr, MassAccountingMode::BasePlusEggSystem);
        QCOMPARE(a.freshEggSolidsG, 27.5);
        QCOMPARE(a.freshEggWaterMl, 82.5);
        recipe.mlPerEgg = 50;
        QCOMPARE(RecipeMath::computeDryMassAccounting(recipe, AppSettings(), {}, nullptr, MassAccountingMode::LegacyUnified)
                     .freshEggSolidsG,
                 25.0);
    }

    void dryMassLineKeys()
    {
        QList<Ingredient> catalog(1);
        catalog[0].id = "wep";
        catalog[0].name = "WEP";
        catalog[0].functionalTags = "Egg_Powder binder";
        InventoryIngredientRow row;
        row.ingredientIndex = 0;
        row.id = "wep";
        row.name = "Whole egg product";
        // The line has neither name nor id, only index 0, so all that is known about it has to
        // come from the row and the catalog.
        const RecipeLine bare = recipeLine("", 10, "dry", QString(), 0);
        // The key joins id, the row's name and the catalog's tags with spaces, in lower case. The
        // tag egg_powder is the part that names powder outright, so dropping tags from the key
        // could lose this line as egg.
        QCOMPARE(dryMassLineKey(bare, {row}, &catalog), QString("wep whole egg product egg_powder binder"));
        QVERIFY(RecipeMath::isEggSystemDryLine(bare, {row}, &catalog));
        // The name alone would qualify, but a liquid line is not part of the dry egg mass.
        QVERIFY(!RecipeMath::isEggSystemDryLine(recipeLine("Whole egg powder", 10, "liquid"), {}, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestEggSystem)
#include "TestEggSystem.moc"
