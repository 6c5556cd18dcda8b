/*
 * Exercises DecisionEvidence::evaluateObjectives on an OptimizationResult, using a two-row
 * in-memory catalog where one ingredient has a protein value and the other has none set. The
 * data-driven slot follows a profile number and a recipe through to the coverage state, the
 * evaluated and unevaluated lists, the user message, the notes and the apply flag. Two further
 * slots cover the lifecycle of the result object: what happens to stale evidence when no profile
 * is chosen, and what accumulates when the same result is evaluated twice. The expected texts are
 * compared literally, so rewording a message or reordering notes in the evaluated code breaks
 * these rows.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/OptimizationResult.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

using TestSupport::makeRecipe;

namespace {

// The function-local static is built on first use and lives until exit, so the address passed on
// as &catalog() stays valid. Bran leaves its protein unset on purpose: setting it, even to 0,
// would stop it standing for missing data.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows = [] {
        Ingredient fish = TestSupport::identityRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"),
                                                   QStringLiteral("dry"));
        fish.protein.set(65.0);
        Ingredient unknown = TestSupport::identityRow(QStringLiteral("bran"), QStringLiteral("Bran"),
                                                      QStringLiteral("dry"));
        return QList<Ingredient>{fish, unknown};
    }();
    return rows;
}

} // namespace

// Qt Test stores column values as QVariant, so Recipe has to be a known metatype before
// addColumn<Recipe> and QFETCH can use it.
Q_DECLARE_METATYPE(Recipe)

class TestObjectiveEvidence : public QObject
{
    Q_OBJECT
private slots:
    void evaluateObjectives_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("evaluable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<bool>("canApply");

        const Recipe empty = makeRecipe({});
        const Recipe fish = makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}});
        // Half of the 1000 g has a known protein value, which gives the partial state 1; the fish
        // recipe covers all of it and gives 0.
        const Recipe half = makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}, {"bran", "Bran", "dry", 500}});
        // These two notes follow the note naming the objective. List comparison is ordered, so the
        // sequence is part of the expectation.
        const QStringList notEvaluated{"Required data is unavailable", "Missing data was not treated as zero"};

        QTest::addRow("attraction needs no nutrition data")
            << 2 << empty << 0 << true << "Done." << QStringList{"Evaluated objectives: optimizer.Attraction"} << true;
        // This row and the next lack the same data, yet the expected apply flag differs: profile 7
        // loses it while profile 0 keeps it.
        QTest::addRow("high protein without a valid nutrition result")
            << 7 << empty << 2 << false << "Done. Some objectives could not be evaluated"
            << QStringList{"Unevaluated objectives: optimizer.HighProtein"} + notEvaluated << false;
        QTest::addRow("balanced without protein data keeps its apply flag")
            << 0 << empty << 2 << false << "Done. Some objectives could not be evaluated"
            << QStringList{"Unevaluated objectives: optimizer.Balanced"} + notEvaluated << true;
        QTest::addRow("high protein on half the dry mass")
            << 7 << half << 1 << true << "Done."
            << QStringList{"Recommendation based on partial data", "Evaluated objectives: optimizer.HighProtein",
                           "Missing data was not treated as zero"}
            << true;
        QTest::addRow("freezer with full protein data")
            << 6 << fish << 0 << true << "Done." << QStringList{"Evaluated objectives: optimizer.Freezer"} << true;
    }
    void evaluateObjectives()
    {
        QFETCH(int, profile);
        QFETCH(Recipe, recipe);
        QFETCH(bool, evaluable);
        OptimizationResult result;
        // A seeded text shows that evaluation extends the message instead of replacing it: "Done."
        // becomes "Done. Some objectives could not be evaluated".
        result.message = QStringLiteral("Done.");
        DecisionEvidence::evaluateObjectives(result, OptimizationProfile(profile), recipe, {}, &catalog());
        QTEST(int(result.objectiveEvaluationState), "state");
        QCOMPARE(result.objectiveEvaluations.size(), 1);
        const ObjectiveEvidence &objective = result.objectiveEvaluations.first();
        QCOMPARE(objective.evaluable, evaluable);
        QCOMPARE(objective.objectiveId, DecisionEvidence::objectiveRuleId(OptimizationProfile(profile)));
        // The single objective must land in exactly one of the two lists, chosen by its evaluable
        // flag.
        QCOMPARE(result.evaluatedObjectives.size(), evaluable ? 1 : 0);
        QCOMPARE(result.unevaluatedObjectives.size(), evaluable ? 0 : 1);
        QTEST(result.message, "message");
        QTEST(result.evidenceNotes, "notes");
        QTEST(result.canApply, "canApply");
    }

    void noProfileOnlyResets()
    {
        // Every evidence field checked below except the notes and message starts with stale
        // content, so the assertions prove a reset rather than untouched defaults.
        OptimizationResult result;
        result.objectiveEvaluationState = CoverageState::Complete;
        result.objectiveEvaluations.append(ObjectiveEvidence());
        result.evaluatedObjectives << QStringLiteral("optimizer.Attraction");
        result.unevaluatedObjectives << QStringLiteral("optimizer.HighProtein");
        DecisionEvidence::evaluateObjectives(result, OptimizationProfile::None, makeRecipe({}), {}, &catalog());
        QCOMPARE(result.objectiveEvaluationState, CoverageState::Unavailable);
        QVERIFY(result.objectiveEvaluations.isEmpty());
        QVERIFY(result.evaluatedObjectives.isEmpty());
        QVERIFY(result.unevaluatedObjectives.isEmpty());
        QVERIFY(result.evidenceNotes.isEmpty());
        QVERIFY(result.message.isEmpty());
    }

    void repeatedEvaluationNamesTheMissingObjectivesOnce()
    {
        OptimizationResult result;
        result.hasCandidate = true;
        // Capture and switch are both created before the loop, so that each of the two runs can
        // leave its diagnostic line.
        AnalysisLogCapture log;
        ScopedSwitch diag("QVN_DECISION_EVIDENCE_DIAG", "1");
        for (int run = 0; run < 2; ++run)
            DecisionEvidence::evaluateObjectives(result, OptimizationProfile::HighProtein, makeRecipe({}), {},
                                                 &catalog());
        QCOMPARE(result.message, QStringLiteral("Some objectives could not be evaluated"));
        // Each run appends its three notes again, 2 x 3 = 6, whereas the message sentence and the
        // objective id appear once.
        QCOMPARE(result.evidenceNotes.size(), 6);
        QCOMPARE(result.unevaluatedObjectives, QStringList{"optimizer.HighProtein"});
        const QStringList lines = log.linesContaining(QStringLiteral("[QVN_DECISION_EVIDENCE_DIAG]"));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().contains(QStringLiteral("generated=false suppressed=true reason="
                                                       "objective_not_evaluable")),
                 qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestObjectiveEvidence)
#include "TestObjectiveEvidence.moc"
