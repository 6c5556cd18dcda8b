/*
 * Runs runShelfStableCorrection against a fake engine and a small hand-made water and shelf-life
 * model, so that expected grams, days and messages can be worked out on paper. A test builds a
 * Correction from a start recipe, changes its fields or callbacks, and then calls run(), which
 * analyses the baseline and hands everything to the correction. Trials come back through the
 * analyze callback, which records their tags, so a test can also tell which search path ran.
 * Functions with a _data partner run once per row of that table. The cases cover early exits, both
 * ways of replacing water, and the checks that turn down a correction.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/ShelfStableCorrection.h"
#include "optimizer/ShelfWaterRules.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

#include <cmath>
#include <memory>

// Makes Recipe known to Qt's meta-type system so that it can be a test data column, as in
// waterLoop_data. The macro has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

Ingredient catalogRow(const QString &id, const QString &name)
{
    Ingredient row;
    row.id = id;
    row.name = name;
    return row;
}

// Adds up both humectants because the correction may pick either one, depending on the catalog.
// Salt and sorbate are left out, so added support doses change neither the modelled water nor the
// estimate.
double humectantGrams(const Recipe &recipe)
{
    return lineAmountForKey(recipe, QStringLiteral("Glycerine"))
           + lineAmountForKey(recipe, QStringLiteral("Propylene glycol"));
}

/**
 * One shelf-stable correction over a small physical model: free water is the
 * fixed matrix water plus the plain water minus half the humectant grams; the
 * estimate is 12+ months once 20 g of humectant are in, else one to two months.
 */
struct Correction
{
    Recipe recipe;
    OptimizationBaseline baseline;
    QList<Ingredient> catalog{catalogRow("glycerine", "Glycerine"), catalogRow("salt", "Salt"),
                              catalogRow("potassium_sorbate", "Potassium sorbate")};
    // Stays empty in these tests, so whatever the correction adds is missing from stock. That is
    // why an accepted result still cannot be applied.
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    RecipeCompositionInsight baselineInsight;
    ShelfState baselineState;
    // Score the trials are measured against. It is separate from baseline.displayScore, which the
    // constructor sets to 60, so a test can tell which of the two a result reports.
    double baselineTrialScore = 0.0;
    std::shared_ptr<TestSupport::FakeEngine> engine = std::make_shared<TestSupport::FakeEngine>();
    // One entry per trial, in call order. The baseline analysis in run() goes straight to the
    // engine and leaves no tag, so an empty list means that no trial was analysed.
    QStringList tags;
    TrialAnalyzer analyze;
    ShelfCorrectionModel model;

    // Water bound to the recipe itself: removing plain water cannot lower it, only humectant can
    // offset it in stateOf.
    double matrixWater = 0.0;
    // Preservation before any humectant counts. A strongly negative value keeps awRisk high even
    // after a full correction, as verificationRejects uses it.
    double preservationBase = 20.0;
    bool estimateCanBeStable = true;
    /** Without 12+ months, preservation still lengthens the estimate. */
    bool estimateImproves = true;
    double dryEggPowder_g = 0.0;

    // The bait type is written to both the recipe and the baseline, so the two agree whatever type
    // the start recipe carried. The callbacks set up here capture this, so a Correction must stay
    // where it was built: a copy would carry lambdas that still read the first object.
    explicit Correction(const Recipe &start, const QString &baitType = QStringLiteral("boilie"))
        : recipe(start)
    {
        recipe.baitType = baitTypeFromText(baitType);
        baseline.baitType = baitTypeFromText(baitType);
        baseline.displayScore = 60.0;
        analyze = [this](const Recipe &trial, BaitType, const QList<InventoryIngredientRow> &,
                         const InsightConfig &, bool, const QString &tag) {
            tags.append(tag);
            return engine->analyse(trial, tag);
        };
        // Reads the fields at call time, so a test may change matrixWater or preservationBase
        // after construction. Tests may also replace the whole callback before run().
        model.shelfState = [this](const Recipe &r, const RecipeCompositionInsight &) { return stateOf(r); };
        model.estimate = [this](const Recipe &r) {
            ShelfLifeEstimate e;
            e.valid = true;
            // The estimate depends on humectant alone, not on free water: 19.9 g gives 45 days,
            // and 20 g gives 365, or 105 when estimateCanBeStable is off. With both flags off it
            // stays at 45 whatever is added.
            const bool preserved = humectantGrams(r) >= 20.0;
            if (preserved && estimateCanBeStable) {
                e.minDays = 300;
                e.maxDays = 365;
                e.finalDays = 365.0;
                e.risk = QStringLiteral("Shelf stable");
            } else if (preserved && estimateImproves) {
                e.minDays = 90;
                e.maxDays = 120;
                e.finalDays = 105.0;
                e.risk = QStringLiteral("Moderate stability");
            } else {
                e.minDays = 30;
                e.maxDays = 60;
                e.finalDays = 45.0;
                e.risk = QStringLiteral("High spoilage risk");
            }
            return e;
        };
        model.eggState = [this](const Recipe &) {
            EggSystemState eggs;
            // Both egg figures get the same amount, so the powder counts in full whichever of them
            // is read.
            eggs.effectiveDryEggG = dryEggPowder_g;
            eggs.explicitDryEggG = dryEggPowder_g;
            return eggs;
        };
        model.supportDoses = [](const Recipe &, const RecipeCompositionInsight &) {
            ShelfSupportDoses doses;
            // Fixed doses, independent of the recipe, so the salt and sorbate lines of a result
            // can be checked as exactly 5 g and 1 g.
            doses.saltDose = 5.0;
            doses.sorbateDose = 1.0;
            return doses;
        };
    }

    ShelfState stateOf(const Recipe &r) const
    {
        ShelfState state;
        // Half of the humectant weight binds water and the same half counts as preservation. With
        // 100 ml of plain water, no matrix water and 120 g of humectant, free water is 100 - 60 =
        // 40, preservation 20 + 60 = 80 and awRisk -40. Free water is cut off at 0 before awRisk
        // is formed, so surplus humectant lowers the risk only through preservation.
        state.freeWater = std::max(0.0, matrixWater + plainWaterTotal(r) - 0.5 * humectantGrams(r));
        state.preservation = preservationBase + 0.5 * humectantGrams(r);
        state.awRisk = state.freeWater - state.preservation;
        state.hasPreservationSupport = humectantGrams(r) > 1.0;
        return state;
    }

    OptimizationResult run()
    {
        // The insight and then the state must be computed before the inputs are put together,
        // since both are part of them. Going through model.shelfState rather than stateOf means
        // that a test's replacement model also sets the baseline state.
        baselineInsight = engine->analyse(recipe, QStringLiteral("baseline"));
        baselineState = model.shelfState(recipe, baselineInsight);
        OptimizationResult initial;
        initial.baseline = baseline;
        // Starts the result from the untouched baseline score, so a run that ends without a
        // candidate has a defined score and cannot be applied.
        initial.optimizedDisplayScore = baseline.displayScore;
        initial.canApply = false;
        const ShelfCorrectionInputs in{recipe,          baseline,      catalog,
                                       rows,            55.0,          config,
                                       baselineInsight, baselineState, baselineTrialScore,
                                       baseline.displayScore, analyze};
        return runShelfStableCorrection(in, initial, model);
    }
};

/** A plain boilie with water and eggs, not yet preserved. */
Recipe wetBoilie(double eggs, double extraWater)
{
    // 1000 g of dry base without any water line, so all plain water sits in the extra water and a
    // removal shows up there.
    return recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal"), recipeLine("Semolina", 500.0, "dry", "semolina")},
                    eggs, extraWater);
}

} // namespace

class TestShelfStableCorrection : public QObject
{
    Q_OBJECT
private slots:
    void alreadyStableRecipesNeedNothing_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("finalDays");
        QTest::addColumn<QString>("risk");
        // Each row meets just one of two conditions: 365 days is enough despite a bad risk text,
        // and the risk text is enough at 364.9 days, whatever its case.
        QTest::addRow("boilie at 365 days") << "boilie" << 365.0 << "High spoilage risk";
        QTest::addRow("wafter at 364.9 days, risk in capitals") << "wafter" << 364.9 << "SHELF STABLE";
    }
    void alreadyStableRecipesNeedNothing()
    {
        QFETCH(QString, baitType);
        QFETCH(double, finalDays);
        QFETCH(QString, risk);
        Correction c(wetBoilie(5.0, 300.0), baitType);
        // Puts free water at 200 + 300 = 500, far into the risky range, so only the estimate can
        // be the reason for stopping early.
        c.matrixWater = 200.0;
        // Capturing by reference is fine here because run() is called while the fetched row values
        // are still in scope.
        c.model.estimate = [&](const Recipe &) {
            ShelfLifeEstimate e;
            e.valid = true;
            e.finalDays = finalDays;
            e.risk = risk;
            return e;
        };
        c.baselineTrialScore = 55.0;
        const OptimizationResult result = c.run();
        QCOMPARE(result.message, QStringLiteral("No shelf-stable correction needed."));
        QCOMPARE(result.evidenceNotes,
                 (QStringList{"Already shelf stable", QStringLiteral("This %1 already reaches 12+ months.").arg(baitType),
                              "No shelf-stable correction needed."}));
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        // The score reported is the baseline trial score of 55, not the display score of 60.
        QVN_COMPARE_NEAR(result.optimizedDisplayScore, 55.0, 1e-12);
        QCOMPARE(c.tags.size(), 0);
    }

    void recipesNotAtRiskAreLeftAlone()
    {
        // Exactly at both limits, with preservation present: not at risk.
        Correction c(recipeOf({recipeLine("Fishmeal", 960.0), recipeLine("Glycerine", 10.0, "liquid")}, 5.0, 85.0));
        // Keeps the 12+ months exit out of play, so the risk limits have to decide.
        c.estimateCanBeStable = false;
        c.preservationBase = 5.0;
        // free water 85 − 5 = 80, preservation 5 + 5 = 10, awRisk 70.
        const OptimizationResult result = c.run();
        QVN_COMPARE_NEAR(c.baselineState.freeWater, 80.0, 1e-12);
        QVN_COMPARE_NEAR(c.baselineState.awRisk, 70.0, 1e-12);
        QCOMPARE(result.message, QStringLiteral("No shelf correction required"));
        QVERIFY(!result.hasCandidate);
        QCOMPARE(c.tags.size(), 0);
    }

    void dryEggWaterReplacement_data()
    {
        QTest::addColumn<double>("freshEggs");
        QTest::addColumn<bool>("propyleneInCatalog");
        QTest::addColumn<QString>("firstTag");
        QTest::addColumn<QString>("note");
        // The rows pin the switch between the two paths: with dried egg present, 0.1 fresh eggs
        // still count as none, while 0.11 send the recipe to the water loop.
        QTest::addRow("dry egg, glycerine") << 0.1 << false << "runMutationSearch:dryEggRatioTry"
                                            << "Dry egg powder water phase: replaced 20% of added water with Glycerine.";
        QTest::addRow("dry egg, propylene glycol")
            << 0.1 << true << "runMutationSearch:dryEggRatioTry"
            << "Dry egg powder water phase: replaced 20% of added water with Propylene Glycol.";
        QTest::addRow("0.11 fresh eggs run the water loop") << 0.11 << false << "runMutationSearch:shelfWaterLoop"
                                                            << QString();
    }
    void dryEggWaterReplacement()
    {
        QFETCH(double, freshEggs);
        QFETCH(bool, propyleneInCatalog);
        Correction c(wetBoilie(freshEggs, 100.0));
        c.dryEggPowder_g = 20.0;
        if (propyleneInCatalog)
            c.catalog.prepend(catalogRow("propylene_glycol", "Propylene glycol"));
        const OptimizationResult result = c.run();
        // value(0) gives an empty string when no trial ran, so the row fails with a readable
        // comparison instead of an out-of-range access.
        QTEST(c.tags.value(0), "firstTag");
        QVERIFY2(result.hasCandidate, qPrintable(result.message));
        QFETCH(QString, note);
        // An empty note marks the water loop row, where it is enough that no dry-egg trial was
        // made.
        if (note.isEmpty()) {
            QVERIFY(!c.tags.contains(QStringLiteral("runMutationSearch:dryEggRatioTry")));
            return;
        }
        // All three ratios were tried and were stable; the smallest wins.
        QCOMPARE(c.tags.count(QStringLiteral("runMutationSearch:dryEggRatioTry")), 3);
        // Water is swapped gram for millilitre: 20% of 100 ml makes 20 g of humectant and leaves
        // 80 ml. Those 20 g just reach the model's limit for a stable estimate, which is why the
        // smallest ratio can win.
        QVN_COMPARE_NEAR(humectantGrams(result.optimizedRecipe), 20.0, 1e-9);
        QVN_COMPARE_NEAR(result.optimizedRecipe.extraWaterMlPerKg, 80.0, 1e-9);
        QCOMPARE(result.evidenceNotes.constLast(), note);
        QVN_COMPARE_NEAR(lineAmountForKey(result.optimizedRecipe, QStringLiteral("Salt")), 5.0, 1e-12);
        QVN_COMPARE_NEAR(lineAmountForKey(result.optimizedRecipe, QStringLiteral("Potassium sorbate")), 1.0, 1e-12);
    }

    void waterLoop_data()
    {
        QTest::addColumn<Recipe>("start");
        QTest::addColumn<double>("matrixWater");
        QTest::addColumn<double>("humectant");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("highWaterNote");
        // Water must leave as well as humectant come in. For 100 ml, 120 g binds only 60, so at
        // least 37.8 ml has to go to reach 2.2. In the low-water row 70 g binds 35 of 30 + 10,
        // which leaves 5 unless some of the 10 ml is removed.
        QTest::addRow("normal water: 120 g humectant, water taken out")
            << wetBoilie(5.0, 100.0) << 0.0 << 120.0 << QString() << false;
        QTest::addRow("high water: 200 g humectant and the drying note")
            << wetBoilie(5.0, 200.0) << 0.0 << 200.0 << QString() << true;
        QTest::addRow("low water with eggs: 70 g humectant")
            << wetBoilie(5.0, 10.0) << 30.0 << 70.0 << QString() << false;
        QTest::addRow("no plain water to take out")
            << wetBoilie(5.0, 0.0) << 100.0 << 0.0
            << "No complete shelf-stable correction found (free water remains too high)" << false;
    }
    void waterLoop()
    {
        QFETCH(Recipe, start);
        QFETCH(double, matrixWater);
        QFETCH(double, humectant);
        QFETCH(QString, message);
        QFETCH(bool, highWaterNote);
        Correction c(start);
        c.matrixWater = matrixWater;
        const OptimizationResult result = c.run();
        if (!message.isEmpty()) {
            QCOMPARE(result.message, message);
            QVERIFY(!result.hasCandidate);
            QVERIFY(!result.canApply);
            return;
        }
        QVERIFY2(result.hasCandidate, qPrintable(result.message));
        QVN_COMPARE_NEAR(humectantGrams(result.optimizedRecipe), humectant, 1e-9);
        // The limit is 2.2 with a slack of 1e-9, so rounding in the water sums does not fail a
        // recipe that sits right on it.
        QVERIFY2(c.stateOf(result.optimizedRecipe).freeWater <= 2.2000000010000003,
                 qPrintable(QString::number(c.stateOf(result.optimizedRecipe).freeWater)));
        QVERIFY(result.freeWaterReduced);
        QVERIFY(result.hasShelfLifeRange);
        QCOMPARE(result.shelfLifeAfterMaxDays, 365);
        // Compared in both directions: the drying note must appear for the high-water row and must
        // be absent from the others.
        QCOMPARE(result.evidenceNotes.contains(
                     QStringLiteral("⚠ High free water detected. For true shelf stability, significant drying or water "
                                    "replacement is required.")),
                 highWaterNote);
        // Missing from the (empty) inventory: shown, not applicable.
        QVERIFY(result.hasInventoryIssues);
        QVERIFY(!result.canApply);
        QVERIFY(result.missingIngredients.contains(QStringLiteral("Glycerine")));
    }

    void verificationRejects_data()
    {
        QTest::addColumn<double>("glycerineWeight");
        QTest::addColumn<bool>("estimateCanBeStable");
        QTest::addColumn<double>("preservationBase");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsChanges");
        // A quality drop alone does not reject: the same weight of -0.01 passes once the result is
        // stable. The base of -100 leaves preservation at -100 + 60 = -40 after 120 g, so awRisk
        // stays at 40 or more.
        QTest::addRow("quality drops, not stable") << -0.01 << false << -100.0
                                                   << "Shelf-stable correction rejected because normal recipe quality "
                                                      "would drop."
                                                   << true;
        QTest::addRow("quality drops, stable: accepted") << -0.01 << true << 20.0 << QString() << true;
        QTest::addRow("not stable at the end") << 0.0 << false << -100.0 << "No complete shelf-stable correction found"
                                               << true;
    }
    void verificationRejects()
    {
        QFETCH(double, glycerineWeight);
        QFETCH(QString, message);
        Correction c(wetBoilie(5.0, 100.0));
        QFETCH(bool, estimateCanBeStable);
        c.estimateCanBeStable = estimateCanBeStable;
        QFETCH(double, preservationBase);
        c.preservationBase = preservationBase;
        c.engine->weightPerGram = {{"glycerine", glycerineWeight}};
        // A baseline far below the trial scores keeps the minimum-gain check from deciding any of
        // these rows.
        c.baselineTrialScore = -100.0;
        const OptimizationResult result = c.run();
        QCOMPARE(result.hasCandidate, message.isEmpty());
        if (message.isEmpty())
            QVERIFY2(result.message.isEmpty(), qPrintable(result.message));
        else
            QCOMPARE(result.message, message);
        // These rejections keep the list of attempted changes, unlike those in judgedRejections,
        // which clear it.
        QTEST(!result.changes.isEmpty(), "keepsChanges");
        QVN_COMPARE_NEAR(result.normalQualityBefore, 60.0, 1e-12);
        // Quality moves with the glycerine dose: 120 g at -0.01 per gram takes 60 down to 58.8.
        QVN_COMPARE_NEAR(result.normalQualityAfter, 60.0 + 120.0 * glycerineWeight, 1e-9);
    }

    void judgedRejections_data()
    {
        QTest::addColumn<double>("constantFreeWater");
        QTest::addColumn<bool>("estimateImproves");
        QTest::addColumn<bool>("dryEgg");
        QTest::addColumn<QString>("message");
        // Dry-egg mode, so the final free-water limit does not decide first.
        QTest::addRow("free water not reduced") << 50.0 << true << true
                                                << "Shelf-stable correction rejected (free water was not reduced).";
        // The -1.0 is no water amount but means that the fixture's own water model stays in use.
        QTest::addRow("shelf life not longer") << -1.0 << false << false
                                               << "Shelf-stable correction rejected (estimated shelf life did not "
                                                  "increase).";
    }
    void judgedRejections()
    {
        QFETCH(double, constantFreeWater);
        QFETCH(bool, estimateImproves);
        QFETCH(bool, dryEgg);
        Correction c(wetBoilie(dryEgg ? 0.0 : 5.0, 100.0));
        c.dryEggPowder_g = dryEgg ? 25.0 : 0.0;
        c.estimateImproves = estimateImproves;
        // Both flags follow the row, so in the second row the estimate stays at 30 to 60 days
        // however much humectant goes in.
        c.estimateCanBeStable = estimateImproves;
        if (constantFreeWater >= 0.0)
            c.model.shelfState = [constantFreeWater](const Recipe &, const RecipeCompositionInsight &) {
                // The same state for every recipe, 50 free and an awRisk of 30: risky enough to
                // start a correction, yet no trial can lower it.
                ShelfState state;
                state.freeWater = constantFreeWater;
                state.preservation = 20.0;
                state.awRisk = constantFreeWater - 20.0;
                return state;
            };
        const OptimizationResult result = c.run();
        QTEST(result.message, "message");
        QVERIFY(!result.hasCandidate);
        // This kind of rejection rolls the result back to the start: no changes, suggestions or
        // inventory issues, the old display score, and no added recipe lines.
        QVERIFY(result.changes.isEmpty());
        QVERIFY(result.suggestions.isEmpty());
        QVERIFY(!result.hasInventoryIssues);
        QVN_COMPARE_NEAR(result.optimizedDisplayScore, 60.0, 1e-12);
        QCOMPARE(result.optimizedRecipe.items.size(), c.recipe.items.size());
    }

    void smallestAcceptedGain_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("accepted");
        // The two rows enclose a minimum gain of 5 with a tiny tolerance: falling short by 1e-9
        // passes, by 1e-5 does not.
        QTest::addRow("4.999999999 is enough") << 4.999999999 << true;
        QTest::addRow("4.99999 is too small") << 4.99999 << false;
    }
    void smallestAcceptedGain()
    {
        QFETCH(double, gain);
        Correction first(wetBoilie(5.0, 100.0));
        first.baselineTrialScore = 0.0;
        // A first run with a baseline of 0 finds out what the corrected recipe scores. The second
        // run starts from the same recipe and settings, so that score can be used to place its
        // baseline.
        const double trialScore = first.run().optimizedDisplayScore;

        Correction c(wetBoilie(5.0, 100.0));
        // The baseline that makes the gain exactly `gain` in double arithmetic.
        double baselineScore = trialScore - gain;
        // The subtraction above is rounded, so the gain read back may fall just under the wanted
        // one. Stepping the baseline down one representable double at a time stops at the first
        // value that gives at least that gain.
        while (trialScore - baselineScore < gain)
            baselineScore = std::nextafter(baselineScore, -1e300);
        c.baselineTrialScore = baselineScore;
        const OptimizationResult result = c.run();
        QFETCH(bool, accepted);
        QCOMPARE(result.hasCandidate, accepted);
        if (accepted) {
            QVN_COMPARE_NEAR(result.scoreDelta, gain, 1e-12);
        } else {
            QCOMPARE(result.message,
                     QStringLiteral("Shelf-stable correction rejected (profile score improvement too small)."));
            QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
            // After this rejection the result shows the baseline trial score, so the delta of 0
            // and the score agree.
            QVN_COMPARE_NEAR(result.optimizedDisplayScore, baselineScore, 1e-12);
        }
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestShelfStableCorrection)
#include "TestShelfStableCorrection.moc"
