/*
 * Drives a ControlledImpactSession with runners that record their calls, so a test can tell
 * whether an analysis ran, with which amount, and whether the answer came from the cache. The
 * order is the same throughout: hand over the runners, open the session on a fixed two-line
 * recipe, run a request, then look at both the returned run and session.context(). The runner
 * lambdas point back to their recorder, so tests change the outcome of the next analysis by
 * switching the recorder's fail and valid flags between calls.
 */
#include "workbench/insights/advice/ControlledImpactSession.h"

#include "support/Builders.h"

#include <QtTest>

#include <stdexcept>

namespace {

// The tests rely on these contents: the 600 g of fishmeal is the amount a replacement takes over
// and the one baselineAmount reports, and krill is absent, which is why removing it is refused.
Recipe impactRecipe()
{
    Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine(QStringLiteral("Fishmeal"), 600.0, QStringLiteral("dry"),
                                                                   QStringLiteral("fishmeal")),
                                           TestSupport::recipeLine(QStringLiteral("Semolina"), 400.0, QStringLiteral("dry"),
                                                                   QStringLiteral("semolina"))});
    recipe.name = QStringLiteral("Fish mix");
    return recipe;
}

/** Runners that record the call (kind and amount) and answer a valid result; `fail` makes them throw. */
struct RecordingRunners
{
    // One entry per runner call, in call order. A refresh is added here but not to amounts, so the
    // two lists match by index only up to the first refresh.
    QStringList calls;
    QList<double> amounts;
    // Both flags are read when a runner is called, not when runners() builds the lambdas, so a
    // change after setRunners still takes effect.
    bool fail = false;
    bool valid = true;

    ControlledImpactResult answer(const QString &kind, double amount)
    {
        // Recorded ahead of the throw, so a failing analysis still counts as a call.
        calls.append(kind);
        amounts.append(amount);
        if (fail)
            throw std::runtime_error("analysis failed");
        ControlledImpactResult result;
        result.valid = valid;
        // The size already includes the call just recorded: the first call answers 71.0, the
        // second 72.0. That makes a cached answer distinguishable from a fresh one.
        result.qualityAfter = 70.0 + calls.size();
        return result;
    }

    // Each lambda that records captures this, so the recorder has to outlive the session that
    // holds the runners. The tests declare the recorder first, which means it is destroyed last.
    ControlledImpactSession::Runners runners()
    {
        ControlledImpactSession::Runners r;
        // A removal has no amount. Recording 0.0 keeps an entry in amounts, so the shared test can
        // read amounts.first() for this mode too.
        r.removal = [this](const Recipe &, const QString &, const QList<InventoryIngredientRow> &,
                           const InsightConfig &) { return answer(QStringLiteral("removal"), 0.0); };
        r.addAmount = [this](const Recipe &, const QString &, double g, const QList<InventoryIngredientRow> &,
                             const InsightConfig &) { return answer(QStringLiteral("add"), g); };
        r.quantityChange = [this](const Recipe &, const QString &, double g, const QList<InventoryIngredientRow> &,
                                  const InsightConfig &) { return answer(QStringLiteral("quantity"), g); };
        // Here g is the amount the session settled on, which is not necessarily the proposed
        // amount of the request.
        r.replacement = [this](const Recipe &, const QString &, const QString &, double g,
                               const QList<InventoryIngredientRow> &,
                               const InsightConfig &) { return answer(QStringLiteral("replacement"), g); };
        // Records how many increments arrived, not grams: {10.0, 20.0} gives 2.
        r.diminishingReturns = [this](const Recipe &, const QString &, const QList<double> &increments,
                                      const QList<InventoryIngredientRow> &, const InsightConfig &) {
            calls.append(QStringLiteral("series"));
            amounts.append(increments.size());
            return DiminishingReturnsSeries();
        };
        // Carries the previous baseline over, takes in the given recipe and clears the identity,
        // so a filled identity after a refresh cannot come from this runner.
        r.refreshBaseline = [this](const ControlledImpactBaseline &previous, const Recipe &recipe,
                                   const QList<InventoryIngredientRow> &, const InsightConfig &) {
            calls.append(QStringLiteral("refresh"));
            ControlledImpactBaseline next = previous;
            next.recipe = recipe;
            next.recipeName = recipe.name;
            next.recipeIdentity.clear();
            return next;
        };
        return r;
    }
};

// The remaining fields keep their defaults. Remove and DiminishingReturns requests are made
// without grams, as neither turns on a single proposed amount.
ControlledImpactRequest request(ControlledImpactMode mode, const QString &id, double grams = 0.0)
{
    ControlledImpactRequest r;
    r.mode = mode;
    r.ingredientId = id;
    r.proposedAmountG = grams;
    return r;
}

} // namespace

// Lets addColumn and QFETCH carry the enum through QVariant. The macro has to stand at global
// scope, so it cannot move into the anonymous namespace above.
Q_DECLARE_METATYPE(ControlledImpactMode)

class TestControlledImpactSession : public QObject
{
    Q_OBJECT

private slots:
    void eachModeRunsItsAnalysis_data();
    void eachModeRunsItsAnalysis();
    void aRepeatedRequestComesFromTheCache();
    void refusedRequestAnalysesNothing();
    void throwingAnalysisEndsAsFailure();
    void refreshTakesTheRecipeAsItIsNow();
};

// The column proposed is what the request asks for, amount is what the runner must receive. String
// literals fit the QString column because Qt Test's stream operator converts them.
void TestControlledImpactSession::eachModeRunsItsAnalysis_data()
{
    QTest::addColumn<ControlledImpactMode>("mode");
    QTest::addColumn<double>("proposed");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("call");
    QTest::addColumn<double>("amount");
    QTest::addRow("remove") << ControlledImpactMode::Remove << 0.0 << false << "removal" << 0.0;
    QTest::addRow("add") << ControlledImpactMode::Add << 25.0 << false << "add" << 25.0;
    QTest::addRow("quantity") << ControlledImpactMode::Quantity << 450.0 << false << "quantity" << 450.0;
    // Both Replace rows propose 80. Without preserve the runner gets 80; with it the proposal is
    // ignored and the 600 g of the fishmeal line is passed on.
    QTest::addRow("replace at a typed amount") << ControlledImpactMode::Replace << 80.0 << false << "replacement"
                                               << 80.0;
    // The replacement takes the source's whole amount.
    QTest::addRow("replace keeping the amount") << ControlledImpactMode::Replace << 80.0 << true << "replacement"
                                                << 600.0;
}

void TestControlledImpactSession::eachModeRunsItsAnalysis()
{
    QFETCH(ControlledImpactMode, mode);
    QFETCH(double, proposed);
    QFETCH(bool, preserve);
    QFETCH(QString, call);
    QFETCH(double, amount);
    RecordingRunners recorder;
    ControlledImpactSession session;
    session.setRunners(recorder.runners());
    session.open(impactRecipe(), RecipeCompositionInsight(), {}, InsightConfig(), nullptr);
    ControlledImpactRequest r = request(mode, QStringLiteral("fishmeal"), proposed);
    // Set for all rows, though only Replace needs it. Krill is not in the recipe, so these rows
    // also show that a replacement may be an ingredient the recipe lacks.
    r.replacementIngredientId = QStringLiteral("krill");
    r.preserveOriginalAmount = preserve;
    const ControlledImpactRun run = session.run(r);
    QCOMPARE(run.status, ControlledImpactRunStatus::Ran);
    // Comparing the whole list proves both that the right analysis ran and that no other one did.
    QCOMPARE(recorder.calls, QStringList{call});
    QCOMPARE(recorder.amounts.first(), amount);
    QVERIFY(!run.cacheKey.isEmpty());
    QVERIFY(session.context().hasResult());
    QCOMPARE(session.context().request.mode, mode);
}

void TestControlledImpactSession::aRepeatedRequestComesFromTheCache()
{
    RecordingRunners recorder;
    ControlledImpactSession session;
    session.setRunners(recorder.runners());
    session.open(impactRecipe(), RecipeCompositionInsight(), {}, InsightConfig(), nullptr);
    const ControlledImpactRequest add = request(ControlledImpactMode::Add, QStringLiteral("fishmeal"), 25.0);
    QCOMPARE(session.run(add).status, ControlledImpactRunStatus::Ran);
    const ControlledImpactRun again = session.run(add);
    QCOMPARE(again.status, ControlledImpactRunStatus::FromCache);
    QCOMPARE(recorder.calls.size(), 1);
    // 71.0 belongs to the first analysis; 72.0 would mean that a second one had produced the
    // result.
    QCOMPARE(session.context().result.qualityAfter, 71.0);

    // A step series is never cached: it runs each time.
    ControlledImpactRequest series = request(ControlledImpactMode::DiminishingReturns, QStringLiteral("fishmeal"));
    series.incrementsG = {10.0, 20.0};
    // This run is the first of the two series calls counted below. Its empty key marks an answer
    // that is not cached.
    QVERIFY(session.run(series).cacheKey.isEmpty());
    session.run(series);
    QCOMPARE(recorder.calls.count(QStringLiteral("series")), 2);

    // An invalid result is not kept: the same request analyses again.
    recorder.valid = false;
    // A request not used before in this test, so no earlier valid answer can be found for it.
    const ControlledImpactRequest remove = request(ControlledImpactMode::Remove, QStringLiteral("semolina"));
    session.run(remove);
    QCOMPARE(session.run(remove).status, ControlledImpactRunStatus::Ran);
    QCOMPARE(recorder.calls.count(QStringLiteral("removal")), 2);
}

void TestControlledImpactSession::refusedRequestAnalysesNothing()
{
    RecordingRunners recorder;
    ControlledImpactSession session;
    session.setRunners(recorder.runners());
    session.open(impactRecipe(), RecipeCompositionInsight(), {}, InsightConfig(), nullptr);
    // A successful run comes first so that the context holds a result that the refusal can be seen
    // to remove.
    session.run(request(ControlledImpactMode::Remove, QStringLiteral("fishmeal")));
    QVERIFY(session.context().hasResult());
    // The check against the recipe happens before any runner is called, so the recorded calls stay
    // at the single removal above.
    const ControlledImpactRun run = session.run(request(ControlledImpactMode::Remove, QStringLiteral("krill")));
    QCOMPARE(run.status, ControlledImpactRunStatus::Refused);
    QCOMPARE(run.validation.code, QStringLiteral("not_present"));
    QCOMPARE(recorder.calls.size(), 1);
    // The earlier answer would read as the answer to this request.
    QVERIFY(!session.context().hasResult());
}

void TestControlledImpactSession::throwingAnalysisEndsAsFailure()
{
    RecordingRunners recorder;
    ControlledImpactSession session;
    session.setRunners(recorder.runners());
    session.open(impactRecipe(), RecipeCompositionInsight(), {}, InsightConfig(), nullptr);
    const ControlledImpactRequest add = request(ControlledImpactMode::Add, QStringLiteral("fishmeal"), 25.0);
    // Puts a valid result into the context; without it the hasResult check after the failure would
    // prove nothing.
    session.run(add);
    recorder.fail = true;
    // Differs from the Add request in mode and amount, so the cache cannot answer it and the
    // throwing runner is reached. The exception must not leave run(): it comes back as the Failed
    // status.
    const ControlledImpactRun run = session.run(request(ControlledImpactMode::Quantity, QStringLiteral("fishmeal"), 5.0));
    QCOMPARE(run.status, ControlledImpactRunStatus::Failed);
    QVERIFY(!session.context().hasResult());
    // Nothing failed was cached: once the analysis works again it runs.
    recorder.fail = false;
    QCOMPARE(session.run(request(ControlledImpactMode::Quantity, QStringLiteral("fishmeal"), 5.0)).status,
             ControlledImpactRunStatus::Ran);
}

void TestControlledImpactSession::refreshTakesTheRecipeAsItIsNow()
{
    RecordingRunners recorder;
    ControlledImpactSession session;
    session.setRunners(recorder.runners());
    const Recipe recipe = impactRecipe();
    session.open(recipe, RecipeCompositionInsight(), {}, InsightConfig(), nullptr);
    // The recipe the session was opened with, unchanged, must not count as stale.
    QVERIFY(!session.context().baselineIsStale(recipe));
    QCOMPARE(session.baselineAmount(QStringLiteral("fishmeal")), 600.0);
    const ControlledImpactRequest add = request(ControlledImpactMode::Add, QStringLiteral("fishmeal"), 25.0);
    session.run(add);
    session.refreshBaseline();
    QCOMPARE(recorder.calls.last(), QStringLiteral("refresh"));
    QCOMPARE(session.context().baseline.recipeName, recipe.name);
    // The refresh runner returned an empty identity, so the session itself has to fill it in
    // afterwards.
    QVERIFY(!session.context().baseline.recipeIdentity.isEmpty());
    QVERIFY(!session.context().hasResult());
    // The new baseline starts with an empty cache.
    QCOMPARE(session.run(add).status, ControlledImpactRunStatus::Ran);
}

QTEST_GUILESS_MAIN(TestControlledImpactSession)
#include "TestControlledImpactSession.moc"
