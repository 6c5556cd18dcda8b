/*
 * Checks what a fresh OptimizationResult holds and how BaseOptimizer::finalizeResult decides
 * whether a result may be applied. The finalizing tests start from the complete candidate built
 * below, spoil or vary a property of it, finalize it and inspect the returned result. Since
 * canApply alone cannot tell one refusal from another, the reason is read from log lines captured
 * during the call.
 */
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "support/Builders.h"
#include "support/LogCapture.h"

#include <QTest>

namespace {

/** A complete candidate: one change, one suggestion, a positive score gain. */
OptimizationResult candidate(double scoreDelta)
{
    OptimizationResult r;
    // The scores agree with the delta, for example 50, 2 and 52 for a delta of 2. canApply is left
    // at its default of true, so a false seen after finalizing was put there by finalizeResult.
    r.baseline.displayScore = 50.0;
    r.hasCandidate = true;
    r.scoreDelta = scoreDelta;
    r.optimizedDisplayScore = 50.0 + scoreDelta;
    r.optimizedRecipe = TestSupport::recipeOf({TestSupport::recipeLine(QStringLiteral("Krill"), 30.0)});
    r.changes.append(OptimizationChange{QStringLiteral("add"), QStringLiteral("Krill"), 30.0});
    OptimizationSuggestion s;
    s.action = QStringLiteral("add");
    s.ingredientName = QStringLiteral("Krill");
    r.suggestions.append(s);
    return r;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row.
class TestOptimizationResult : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const OptimizationResult r;
        // canApply starts true although hasCandidate starts false, so canApply on a result that
        // was not finalized says nothing about a candidate being there.
        QVERIFY(r.canApply);
        QVERIFY(!r.hasCandidate);
        QCOMPARE(r.scoreDelta, 0.0);
        // The default is -1 rather than 0, so a quality that was never filled in does not look
        // like a measured 0.
        QCOMPARE(r.normalQualityBefore, -1.0);
        QCOMPARE(r.normalQualityAfter, -1.0);
        // The stored number is pinned, so renumbering the states fails here even if the names stay
        // the same.
        QCOMPARE(int(r.objectiveEvaluationState), 2);
        QCOMPARE(r.optimizedRecipe.baitType, BaitType::Boilie);
        QVERIFY(r.changes.isEmpty() && r.suggestions.isEmpty() && r.requiredIngredients.isEmpty());
        QVERIFY(r.missingIngredients.isEmpty() && r.evidenceNotes.isEmpty() && r.preservationChanges.isEmpty());
        QVERIFY(!r.baseline.valid && r.baseline.weaknesses.isEmpty());
        QCOMPARE(OptimizationSettingChange().kind, 4);
        const OptimizerConstraints c;
        QCOMPARE(c.maxNewIngredients, 3);
        QCOMPARE(c.popupBaseMinPct, 72.5);
    }

    void copyIsIndependent()
    {
        OptimizationResult source = candidate(2.0);
        const OptimizationResult copy = source;
        // The source is cleared after the copy was taken. Qt containers share their data until one
        // side writes, and this write must not reach the copy.
        source.changes.clear();
        QCOMPARE(copy.changes.size(), 1);
    }

    void finalize_data()
    {
        QTest::addColumn<bool>("hasCandidate");
        QTest::addColumn<bool>("withChanges");
        QTest::addColumn<bool>("withSuggestions");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<double>("qualityDelta");
        QTest::addColumn<bool>("canApply");
        QTest::addColumn<QString>("reason");
        // This row and the next fix the limit as exclusive: 0.0101 passes and 0.01 is refused.
        QTest::addRow("valid") << true << true << true << false << 0.0101 << true << "valid_candidate";
        QTest::addRow("delta exactly 0.01") << true << true << true << false << 0.01 << false << "delta_too_small";
        QTest::addRow("missing ingredient") << true << true << true << true << 2.0 << false << "missing_ingredients";
        // Changes and suggestions are present here, so the refusal rests on the hasCandidate flag
        // alone.
        QTest::addRow("no candidate even with changes") << false << true << true << false << 2.0 << false
                                                        << "no_candidate";
        QTest::addRow("no changes") << true << false << true << false << 2.0 << false << "no_changes";
        QTest::addRow("no suggestions") << true << true << false << false << 2.0 << false << "no_suggestions";
    }
    void finalize()
    {
        QFETCH(bool, hasCandidate);
        QFETCH(bool, withChanges);
        QFETCH(bool, withSuggestions);
        QFETCH(bool, missing);
        QFETCH(double, qualityDelta);
        QFETCH(bool, canApply);
        QFETCH(QString, reason);
        // The same number serves as score gain and as quality delta, so a row has one size of
        // improvement. The flags below then take single parts away from the complete candidate.
        OptimizationResult r = candidate(qualityDelta);
        r.hasCandidate = hasCandidate;
        if (!withChanges)
            r.changes.clear();
        if (!withSuggestions)
            r.suggestions.clear();
        if (missing)
            r.missingIngredients << QStringLiteral("Krill");
        // The capture has to exist before finalizeResult runs, because the lines are written
        // during that call.
        LogCapture capture("qvn.optimizer");
        const OptimizationResult out = BaseOptimizer::finalizeResult(r, qualityDelta, BaitType::Boilie);
        QCOMPARE(out.canApply, canApply);
        const QString tag = canApply ? QStringLiteral("[OPT_CANAPPLY_TRUE] reason=")
                                     : QStringLiteral("[OPT_CANAPPLY_FALSE] reason=");
        const QStringList lines = capture.linesContaining(tag + reason);
        // Exactly one decision line with the expected reason may appear. On a mismatch the whole
        // captured log is printed, which shows the reason that was given instead.
        QVERIFY2(lines.size() == 1, qPrintable(capture.lines().join(QLatin1Char('\n'))));
        QCOMPARE(capture.linesContaining(QStringLiteral("canApply but no suggestions")).size(), 0);
        // A missing ingredient is logged a second time under its own tag, in addition to the
        // decision line.
        if (missing)
            QCOMPARE(capture.linesContaining(QStringLiteral("[OPT_BLOCK_APPLY] reason=missing_ingredients")).size(), 1);
    }

    void scoreFloor_data()
    {
        QTest::addColumn<double>("scoreDelta");
        QTest::addColumn<bool>("withdrawn");
        // The floor for the score lies between these two rows: a loss of 0.05 is tolerated, a loss
        // of 0.06 withdraws the candidate.
        QTest::addRow("-0.05 keeps its changes") << -0.05 << false;
        QTest::addRow("-0.06 is withdrawn") << -0.06 << true;
    }
    void scoreFloor()
    {
        QFETCH(double, scoreDelta);
        QFETCH(bool, withdrawn);
        // The quality delta of 0.5 is well above the 0.01 limit, so only the score delta differs
        // between the rows.
        const OptimizationResult out =
            BaseOptimizer::finalizeResult(candidate(scoreDelta), 0.5, BaitType::Popup);
        QCOMPARE(out.hasCandidate, !withdrawn);
        QCOMPARE(out.changes.isEmpty(), withdrawn);
        QCOMPARE(out.suggestions.isEmpty(), withdrawn);
        // Withdrawing clears the flag, the changes and the suggestions, but the proposed recipe
        // and the negative delta stay in the result. Code that reads the recipe must therefore
        // look at hasCandidate first.
        QCOMPARE(out.optimizedRecipe.items.size(), 1);
        QCOMPARE(out.scoreDelta, scoreDelta);
        QCOMPARE(out.message.isEmpty(), !withdrawn);
        if (withdrawn) {
            QVERIFY(!out.canApply);
            QCOMPARE(out.message, QString("No safe optimization found that improves this recipe."));
        }
    }

    void auditsNeverChangeTheDecision()
    {
        // A gain of 3.0 without any change is contradictory: strong, yet blocked. The audit
        // reports this in the log, and canApply must stay false all the same.
        OptimizationResult r = candidate(3.0);
        r.changes.clear();
        LogCapture capture("qvn.optimizer");
        const OptimizationResult out = BaseOptimizer::finalizeResult(r, 3.0, BaitType::Boilie);
        QVERIFY(!out.canApply);
        QCOMPARE(capture.linesContaining(QStringLiteral("[OPT_AUDIT_ERROR] strong improvement but blocked")).size(), 1);
    }
};

// Runs with a QCoreApplication and no GUI. The moc include after it is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestOptimizationResult)
#include "TestOptimizationResult.moc"
