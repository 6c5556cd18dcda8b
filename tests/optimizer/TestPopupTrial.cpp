/*
 * Sends pop-up recipes through BaseOptimizer::runPopupTrial and normalizePopupPick and checks what
 * is normalized, refused, skipped as a duplicate or analysed. A fixture supplies the start recipe,
 * the limits and a counting fake engine, and its context points back at the fixture's own members.
 * A trial returns a score when it was analysed and NaN when it was not, so the tests combine the
 * return value with the engine's call count and the captured log. The set of seen states lives as
 * long as the fixture, which makes the order of calls within one test matter.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupTrial.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

#include <cmath>
#include <memory>

using TestSupport::recipeLine;
using TestSupport::recipeOf;
using TestSupport::taggedRow;

namespace {

/** A pop-up at 80 % base mix and the context of its strategic search. */
struct Fixture
{
    // The context below holds plain pointers to several of these members. A copied fixture would
    // therefore still point into the one it was copied from, so build a fresh one for each test.
    QList<Ingredient> catalog{taggedRow("Popup base mix", "popup,base"), taggedRow("Semolina", "cereal"),
                              taggedRow("Krill meal", "protein")};
    Recipe start;
    OptimizationBaseline baseline;
    OptimizerConstraints constraints;
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    // Normalization takes surplus grams from this line, which is why the tests look at Semolina to
    // see what was cut.
    QStringList reduceKeys{QStringLiteral("Semolina")};
    QSet<QString> seen;
    Recipe last;
    // Shared with the analyzer, so a test can read from here how often an analysis really ran.
    std::shared_ptr<TestSupport::FakeEngine> engine = std::make_shared<TestSupport::FakeEngine>();
    PopupTrialContext context;

    Fixture()
    {
        // 800 g + 200 g = 1000 g of dry mix, which has to agree with baselineDryTotal below.
        start = recipeOf({recipeLine("Popup base mix", 800.0), recipeLine("Semolina", 200.0)});
        start.baitType = BaitType::Popup;
        baseline.baitType = BaitType::Popup;
        // Each gram of krill meal is worth 0.1, so 20 g add 2.0 to the score.
        engine->weightPerGram = {{"krill meal", 0.1}};
        context.guard.sourceRecipe = &start;
        context.guard.popupLike = true;
        context.guard.profile = 2;
        context.guard.maxNewIngredients = 3;
        context.guard.catalog = &catalog;
        context.popupReduceKeys = &reduceKeys;
        context.baitType = BaitType::Popup;
        context.stage = QStringLiteral("POPUP_STAGE_B");
        context.seenPopupStates = &seen;
        context.baselineDryTotal = 1000.0;
        context.maxChangePct = 25.0;
        context.baseline = &baseline;
        context.constraints = &constraints;
        context.inventoryRows = &rows;
        context.insightConfig = &config;
        context.baselineDisplayScore = 60.0;
        // Receives the recipe as it was analysed, after normalization; the tests read the
        // corrected amounts from it.
        context.lastPopupTrialRecipe = &last;
        context.analyze = TestSupport::fakeAnalyzer(engine);
    }
    /** The start recipe with `grams` of krill meal added, cut from the line `from`. */
    Recipe krillFrom(const QString &from, double grams) const
    {
        // What is added is cut elsewhere, so the total stays at 1000 g and normalization has no
        // surplus to remove. 30 g from Semolina gives 800 + 170 + 30.
        Recipe trial = recipeWithLineDelta(start, from, -grams);
        trial.items.append(recipeLine("Krill meal", grams));
        return trial;
    }
};

} // namespace

class TestPopupTrial : public QObject
{
    Q_OBJECT
private slots:
    void acceptedTrialReturnsItsQuality()
    {
        Fixture f;
        // 20 g too much: normalization cuts it from the reduce key.
        Recipe trial = f.start;
        trial.items.append(recipeLine("Krill meal", 20.0));
        const double score = BaseOptimizer::runPopupTrial(f.context, trial);
        // The 20 g of krill meal lift the score by 20 × 0.1 = 2.0 from 60.0.
        QVN_COMPARE_NEAR(score, 62.0, 1e-9);
        QCOMPARE(f.engine->calls, 1);
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(f.last), 1000.0, 1e-9);
        // The trial weighed 1020 g; the surplus of 20 g comes off the 200 g of Semolina.
        QVN_COMPARE_NEAR(lineAmountForKey(f.last, QStringLiteral("Semolina")), 180.0, 1e-9);
    }

    void aVariantReachedTwiceIsAnalysedOnce()
    {
        Fixture f;
        LogCapture log("qvn.optimizer");
        const Recipe trial = f.krillFrom(QStringLiteral("Semolina"), 30.0);
        QVERIFY(!std::isnan(BaseOptimizer::runPopupTrial(f.context, trial)));
        // Changing the stage must not make the variant new again: the seen states are shared
        // across stages.
        f.context.stage = QStringLiteral("POPUP_STAGE_C");
        QVERIFY(std::isnan(BaseOptimizer::runPopupTrial(f.context, trial)));
        QCOMPARE(f.engine->calls, 1);
        const QStringList dedup = log.linesContaining(QStringLiteral("rejected=dedup"));
        QCOMPARE(dedup.size(), 1);
        // The log names the stage that met the duplicate, and the dry total shows that the check
        // runs on the normalized recipe.
        QVERIFY2(dedup.constFirst().contains(QStringLiteral("POPUP_STAGE_C"))
                     && dedup.constFirst().contains(QStringLiteral("dry_after_norm=1000")),
                 qPrintable(dedup.constFirst()));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("maxChangePct");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("detail");
        // The same 30 g swap is accepted elsewhere at a limit of 25.0, so the lowered limit of 5.0
        // alone causes this refusal.
        QTest::addRow("over the change budget") << "Semolina" << 30.0 << 5.0 << "budget" << "";
        // Leaves 720 g of base mix in 1000 g, which is under the base floor.
        QTest::addRow("base too low") << "Popup base mix" << 80.0 << 25.0 << "constraints" << "Popup base too low";
        // At 700 g the base is lower still than in the row above, yet the reason given is
        // "destructive", so that reason takes precedence over the base floor.
        QTest::addRow("too destructive") << "Popup base mix" << 100.0 << 25.0 << "destructive" << "";
    }
    void refusals()
    {
        QFETCH(QString, from);
        QFETCH(double, grams);
        QFETCH(double, maxChangePct);
        QFETCH(QString, reason);
        QFETCH(QString, detail);
        Fixture f;
        f.context.maxChangePct = maxChangePct;
        LogCapture log("qvn.optimizer");
        const Recipe before = f.last;
        QVERIFY(std::isnan(BaseOptimizer::runPopupTrial(f.context, f.krillFrom(from, grams))));
        // A refusal has to come before the analysis, which is the costly step.
        QCOMPARE(f.engine->calls, 0);
        QCOMPARE(log.linesContaining(QStringLiteral("rejected=") + reason).size(), 1);
        const QStringList fail = log.linesContaining(QStringLiteral("[OPT][POPUP_FAIL] ") + reason);
        QCOMPARE(fail.size(), 1);
        QVERIFY2(fail.constFirst().contains(detail), qPrintable(fail.constFirst()));
        // A refused trial must not replace the last analysed recipe.
        QCOMPARE(f.last.items.size(), before.items.size());
    }

    void generalTrialsDoNotMakeADuplicate()
    {
        // The strategic search keeps its own signatures: a state the general trial
        // recorded elsewhere is still analysed here.
        Fixture f;
        QSet<QString> general;
        const Recipe trial = f.krillFrom(QStringLiteral("Semolina"), 30.0);
        // The set is empty here and the call returns true, so true means the state was new and has
        // now been recorded, not that it was a duplicate.
        QVERIFY(BaseOptimizer::skipDuplicateState(general, trial));
        QVERIFY(!std::isnan(BaseOptimizer::runPopupTrial(f.context, trial)));
    }

    void pickNormalization()
    {
        Fixture f;
        // Normalizing a pick has to work without a set of seen states.
        f.context.seenPopupStates = nullptr;
        Recipe out;
        QVERIFY(BaseOptimizer::normalizePopupPick(f.context, f.start, out));
        // The start recipe already weighs 1000 g, so it must come through unchanged.
        QCOMPARE(recipeStateSignature(out), recipeStateSignature(f.start));

        // 30 g over: cut back from the reduce key.
        Recipe heavy = f.start;
        heavy.items.append(recipeLine("Krill meal", 30.0));
        QVERIFY(BaseOptimizer::normalizePopupPick(f.context, heavy, out));
        // 1030 g is 30 g over the baseline: 200 - 30 = 170.
        QVN_COMPARE_NEAR(lineAmountForKey(out, QStringLiteral("Semolina")), 170.0, 1e-9);

        // A pick below the base floor is refused and `out` stays as it was.
        const Recipe kept = out;
        QVERIFY(!BaseOptimizer::normalizePopupPick(f.context, f.krillFrom(QStringLiteral("Popup base mix"), 80.0),
                                                   out));
        QCOMPARE(recipeStateSignature(out), recipeStateSignature(kept));
    }
};

QTEST_GUILESS_MAIN(TestPopupTrial)
#include "TestPopupTrial.moc"
