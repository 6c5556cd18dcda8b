/*
 * Exercises the choice of lines to cut and the late search stages of the optimizer against a fake
 * engine, and pins the limits at which they stop. The stage tests fill a SearchRun with a recipe,
 * a catalog and search state, call one stage with run.inputs() and run.s, and read the outcome
 * from that state, the engine's call count or the captured log. The catalog has to be complete
 * before candidates are ranked or pointed to, and the LogCapture has to exist before the stage
 * runs. Log texts are part of what is tested, so rewording a counted line breaks the counts.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizerKeys.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

using TestSupport::optimizerCatalogRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;
using TestSupport::SearchRun;

namespace {

Recipe boilie()
{
    return recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 400.0), recipeLine("Soya flour", 200.0)});
}

/** `count` realistic candidates the recipe does not hold. */
QList<Ingredient> candidates(int count)
{
    QList<Ingredient> rows;
    for (int n = 0; n < count; ++n)
        rows.append(optimizerCatalogRow(QStringLiteral("Candidate %1 meal").arg(n), QStringLiteral("protein")));
    return rows;
}

int countLines(const LogCapture &log, const char *part)
{
    return int(log.linesContaining(QLatin1String(part)).size());
}

} // namespace

class TestDeepStages : public QObject
{
    Q_OBJECT
private slots:
    void boilieReduceTargets_data()
    {
        QTest::addColumn<double>("plainGrams");
        QTest::addColumn<QStringList>("targets");
        // A 15 g semolina line scores 0.45 + 2.5 = 2.95; a plain line 0.03 per gram.
        QTest::addRow("semolina 15 g beats a 98 g line") << 98.0 << QStringList{"Semolina", "Plain line"};
        // At 0.03 per gram, 98 g scores 2.94, just under semolina's 2.95, and 99 g scores 2.97,
        // just over it, so the two rows hold the semolina bonus from both sides.
        QTest::addRow("a 99 g line beats semolina 15 g") << 99.0 << QStringList{"Plain line", "Semolina"};
    }
    void boilieReduceTargets()
    {
        QFETCH(double, plainGrams);
        // The last two lines must stay out of the result although the limit of 5 leaves room: one
        // is just under 15 g, the other is heavy enough but liquid.
        const Recipe recipe = recipeOf({recipeLine("Plain line", plainGrams), recipeLine("Semolina", 15.0),
                                        recipeLine("Tiny line", 14.9), recipeLine("Salmon oil", 80.0, "liquid")});
        // The leading :: is needed because the test slot of the same name hides the free function
        // inside the class.
        QTEST(::boilieReduceTargets({}, recipe, 5), "targets");
    }

    // Names that differ only in case are one ingredient. The 300 g line stands for it, so the
    // lower-case spelling is returned although the 20 g line comes first.
    void reduceTargetsKeepOneLinePerIngredient()
    {
        const Recipe recipe = recipeOf({recipeLine("Semolina", 20.0), recipeLine("semolina", 300.0),
                                        recipeLine("Fishmeal", 200.0)});
        QCOMPARE(::boilieReduceTargets({}, recipe, 5), (QStringList{"semolina", "Fishmeal"}));
        QCOMPARE(::boilieReduceTargets({}, recipe, 1), QStringList{"semolina"});
    }

    void stageBStopsAfter24ValidTrials()
    {
        // No candidate gets a weight in the fake engine, so no trial gains anything and a
        // promotion cannot end the run before the trial limit does.
        SearchRun run(boilie(), BaitType::Boilie, 2);
        run.catalog = candidates(12);
        run.rankAll();
        run.s.reduceTargets = {QStringLiteral("Semolina"), QStringLiteral("Soya flour")};
        LogCapture log("qvn.optimizer");
        runDeepStages(run.inputs(), run.s);
        QCOMPARE(countLines(log, "[OPT][ADD_REDUCE] add "), 24);
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT][LIMIT] combo trials=")).constFirst().section('=', -1),
                 QStringLiteral("24"));
        QVERIFY(!run.s.bestChangesLocked);
    }

    void promotionEndsTheDeepStages()
    {
        SearchRun run(boilie(), BaitType::Boilie, -1);
        run.catalog = candidates(4);
        // At 0.1 per gram, keyed by the lower-case name, the 25 g of the first trial are worth 2.5
        // points, which is enough for a promotion.
        run.engine->weightPerGram = {{"candidate 0 meal", 0.1}};
        run.rankAll();
        run.s.reduceTargets = {QStringLiteral("Semolina")};
        LogCapture log("qvn.optimizer");
        runDeepStages(run.inputs(), run.s);
        QVERIFY(run.s.bestChangesLocked);
        // The first trial adds 25 g of the first candidate and is promoted; nothing follows.
        QCOMPARE(run.engine->calls, 1);
        QCOMPARE(countLines(log, "[OPT][REPLACE] out"), 0);
    }

    void forcedTwoAddCutsOnlySizeableTargets_data()
    {
        QTest::addColumn<double>("targetGrams");
        QTest::addColumn<int>("trials");
        QTest::addRow("44 g is not cut") << 44.0 << 0;
        QTest::addRow("45 g is cut to 0") << 45.0 << 1;
    }
    void forcedTwoAddCutsOnlySizeableTargets()
    {
        QFETCH(double, targetGrams);
        QFETCH(int, trials);
        // Semolina takes what the target leaves of 600 g, so the dry mix stays at 1000 g: 400 +
        // 556 + 44 or 400 + 555 + 45.
        SearchRun run(recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 600.0 - targetGrams),
                                recipeLine("Soya flour", targetGrams)}),
                      BaitType::Boilie, -1);
        run.catalog = {optimizerCatalogRow("Casein", "binder,casein"), optimizerCatalogRow("Yeast meal", "yeast")};
        // The pools hold pointers into run.catalog, so the list must not grow after this point.
        // One row in each pool leaves a single pair to try.
        run.s.pools.primaryPool = {&run.catalog.at(0)};
        run.s.pools.supportPool = {&run.catalog.at(1)};
        run.s.reduceTargets = {QStringLiteral("Soya flour")};
        LogCapture log("qvn.optimizer");
        runForcedTwoAdd(run.inputs(), run.s);
        QCOMPARE(countLines(log, "[OPT_FORCED_TWO_ADD_ENTER]"), trials);
        if (trials > 0)
            QVN_COMPARE_NEAR(lineAmountForKey(run.s.lastTrialRecipe, QStringLiteral("Soya flour")), 0.0, 1e-12);
    }

    void popupSearchStopsEarlyOnALargeGain_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("stopsAtTen");
        QTest::addRow("18 above the baseline") << 18.0 << true;
        QTest::addRow("17.9 above the baseline") << 17.9 << false;
    }
    void popupSearchStopsEarlyOnALargeGain()
    {
        QFETCH(double, gain);
        QFETCH(bool, stopsAtTen);
        Recipe recipe = recipeOf({recipeLine("Popup base mix", 800.0), recipeLine("Semolina", 100.0),
                                  recipeLine("Fishmeal", 100.0)});
        SearchRun run(recipe, BaitType::Popup, 2);
        run.catalog = candidates(6);
        run.catalog.append(optimizerCatalogRow("Popup base mix", "popup,base", QStringLiteral("Hookbait Tech")));
        run.catalog.append(optimizerCatalogRow("Semolina", "cereal", QStringLiteral("Cereal")));
        run.catalog.append(optimizerCatalogRow("Fishmeal", "protein", QStringLiteral("Marine")));
        // The pointers are taken after the last append, which could otherwise move the rows. The
        // three rows for the recipe's own lines stay out of the ranking.
        for (int n = 0; n < 6; ++n)
            run.s.rankedCandidates.append(RankedCandidate{&run.catalog.at(n), 1.0});
        // A best found earlier without promotion; trials score at the baseline.
        run.s.bestScore = 60.0 + gain;
        LogCapture log("qvn.optimizer");
        runPopupStrategicSearch(run.inputs(), run.s);
        const int evals = log.linesContaining(QStringLiteral("[OPT][LIMIT] popup trials=")).constFirst()
                              .section('=', -1).toInt();
        if (stopsAtTen)
            QCOMPARE(evals, 10);
        else
            QVERIFY2(evals > 10, qPrintable(QString::number(evals)));
        QVERIFY(!run.s.bestChangesLocked);
    }
};

QTEST_GUILESS_MAIN(TestDeepStages)
#include "TestDeepStages.moc"
