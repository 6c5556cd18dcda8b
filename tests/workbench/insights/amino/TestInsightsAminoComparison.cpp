/*
 * Checks that aminoComparisonDiagnostic returns something displayable whether the comparison
 * function handed to it succeeds or throws. The tests pass lambdas as that function and capture
 * the log category around the call. A throw must yield an unavailable state and one log line,
 * while a normal return must come back as it is, without such a line.
 */
#include "workbench/insights/amino/InsightsAminoComparison.h"

#include "support/LogCapture.h"

#include <QtTest>

#include <stdexcept>

class TestInsightsAminoComparison : public QObject
{
    Q_OBJECT

private slots:
    void failureShowsTheUnavailableState_data();
    void failureShowsTheUnavailableState();
    void successPassesTheDiagnosticThrough();
};

void TestInsightsAminoComparison::failureShowsTheUnavailableState_data()
{
    QTest::addColumn<bool>("currentValid");
    QTest::addColumn<int>("state");
    // The state after a failure depends on the current result: 2 when that is valid, 3 when it is
    // not.
    QTest::addRow("current result valid") << true << 2;
    QTest::addRow("current result invalid") << false << 3;
}

void TestInsightsAminoComparison::failureShowsTheUnavailableState()
{
    QFETCH(bool, currentValid);
    QFETCH(int, state);
    AminoLimitingResult current;
    current.valid = currentValid;
    // Has to exist before the call, or the line logged during it is missed.
    LogCapture log("qvn.workbench.insights");
    // The lambda names its return type because its body only throws; the deduced type would be
    // void.
    const AminoGen31::DisplayDiagnostic diagnostic = aminoComparisonDiagnostic(
        current, Recipe(), {}, InsightConfig(),
        [](const AminoLimitingResult &, const Recipe &, const QList<InventoryIngredientRow> &,
           const InsightConfig &) -> AminoGen31::DisplayDiagnostic { throw std::runtime_error("model failed"); });
    QCOMPARE(diagnostic.state, state);
    QVERIFY(!diagnostic.experimentalAvailable);
    QVERIFY(diagnostic.groupRows.isEmpty());
    QVERIFY(diagnostic.experimentalLimitingGroups.isEmpty());
    // The details still name the method that could not run.
    QCOMPARE(diagnostic.methodologyId, QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6"));
    QCOMPARE(log.linesContaining(
                    QStringLiteral("[AMINO_GEN31_COMPARISON] experimental preview failed; showing unavailable state"))
                 .size(),
             1);
}

void TestInsightsAminoComparison::successPassesTheDiagnosticThrough()
{
    AminoLimitingResult current;
    current.valid = true;
    Recipe recipe;
    recipe.name = QStringLiteral("Krill boilie");
    // Filled in by the lambda through its reference capture, which proves that the caller's recipe
    // reached it.
    QString seenName;
    LogCapture log("qvn.workbench.insights");
    const AminoGen31::DisplayDiagnostic diagnostic = aminoComparisonDiagnostic(
        current, recipe, {}, InsightConfig(),
        [&](const AminoLimitingResult &, const Recipe &given, const QList<InventoryIngredientRow> &,
            const InsightConfig &) {
            seenName = given.name;
            AminoGen31::DisplayDiagnostic shown;
            shown.state = 0;
            shown.experimentalAvailable = true;
            shown.fingerprint = QStringLiteral("abc");
            return shown;
        });
    QCOMPARE(seenName, QStringLiteral("Krill boilie"));
    // State and fingerprint are set in the lambda alone, so finding both here means its diagnostic
    // was passed on.
    QCOMPARE(diagnostic.state, 0);
    QCOMPARE(diagnostic.fingerprint, QStringLiteral("abc"));
    QVERIFY(log.linesContaining(QStringLiteral("[AMINO_GEN31_COMPARISON]")).isEmpty());
}

QTEST_GUILESS_MAIN(TestInsightsAminoComparison)
#include "TestInsightsAminoComparison.moc"
