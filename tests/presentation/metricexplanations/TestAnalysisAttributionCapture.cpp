/*
 * Checks that captureAnalysisAttributions() turns the score trace inside a
 * RecipeCompositionInsight into a flat snapshot of signed terms plus digestibility rows. The first
 * three tests fill the trace by hand, so expected values are known without running a scorer; the
 * last runs the full analysis on a recipe and checks the same rows against its score. In both
 * cases the insight is complete before the capture reads it. The tests share no state, as each
 * builds its own insight.
 */
#include "presentation/metricexplanations/AnalysisAttributionCapture.h"

#include "analysis/ShowcaseFixture.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

// QFETCH and addColumn carry values through QVariant, so the entry type must be known to the
// meta-type system before a QList of it can be a data column. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DigestibilitySourceEntry)

namespace {

// Builds one digestibility line. The default of 0.7 cancels out when all lines of a row use it, so
// those rows depend on the weights alone.
DigestibilitySourceEntry source(const QString &key, double confidenceWeight, double adjustedDigestibility = 0.7)
{
    DigestibilitySourceEntry entry;
    entry.key = key;
    entry.confidenceWeight = confidenceWeight;
    entry.adjustedDigestibility = adjustedDigestibility;
    // The loop's own contribution is on another scale until the score is known; the capture must not read it.
    entry.contribution = 123.0;
    return entry;
}

} // namespace

class TestAnalysisAttributionCapture : public QObject
{
    Q_OBJECT

private slots:
    void withoutCoreScoringNothingIsCaptured();
    void ledgerTermsComeFromTheirTraceSections();
    void digestibilityShares_data();
    void digestibilityShares();
    void realAnalysisSharesAddUpToTheScore();
};

// A trace whose digestibility section was never set must give an invalid snapshot. The binding
// term of 0.3 is planted to show that a filled ledger section does not make the snapshot valid and
// does not leak into it.
void TestAnalysisAttributionCapture::withoutCoreScoringNothingIsCaptured()
{
    RecipeCompositionInsight insight;
    insight.scoreTrace.binding.bindingTerm = 0.3; // a fresh trace of another scorer, not ledgers
    const AnalysisAttributionSnapshot snapshot = captureAnalysisAttributions(insight);
    QVERIFY(!snapshot.valid);
    QCOMPARE(snapshot.bindingIntelligence, 0.0);
    QVERIFY(snapshot.digestibilityRows.isEmpty());
}

void TestAnalysisAttributionCapture::ledgerTermsComeFromTheirTraceSections()
{
    // Every term a distinct value, so a term read from the wrong place shows.
    RecipeCompositionInsight insight;
    CoreScoreTrace &t = insight.scoreTrace;
    // The 0.9x values here and below are decoys: they sit beside the captured terms in the same
    // sections and appear nowhere in the expected list. Picking up this sum instead of bindingTerm
    // would give 0.91 where 0.11 is expected.
    t.binding.bindingEffectSum = 0.91;
    t.binding.bindingTerm = 0.11;
    t.binding.structureTerm = 0.12;
    t.binding.eggTerm = 0.13;
    t.binding.liquidPenalty = -0.14;
    t.hardness.cohesionTerm = 0.21;
    t.hardness.thermalTerm = 0.22;
    t.hardness.eggTerm = 0.23;
    t.hardness.liquidPenalty = -0.24;
    t.hardness.baseTerm = 0.92;
    t.solubility.weightedSum = 0.31;
    t.solubility.solubleSignal = 0.32;
    t.solubility.attractorTerm = 0.33;
    t.solubility.microAttractorTerm = 0.93;
    t.leakage.solubilityTerm = 0.41;
    t.leakage.porosityTerm = 0.42;
    t.leakage.structurePenalty = -0.43;
    t.leakage.oilPenalty = -0.44;
    t.leakage.leakageSumTerm = 0.94;
    // The section is optional and has to be given a value before its members are written through
    // the arrow.
    t.digestibility = DigestibilityTrace();
    t.digestibility->meanAdjustment = 0.05;
    t.digestibility->meanDigestibility = 0.95;

    const AnalysisAttributionSnapshot s = captureAnalysisAttributions(insight);
    QVERIFY(s.valid);
    const QList<QPair<double, double>> pairs{
        {s.bindingIntelligence, 0.11}, {s.structuralGroupMass, 0.12}, {s.eggSystemSupport, 0.13},
        {s.liquidWeakening, -0.14},    {s.cohesionTerm, 0.21},        {s.thermalSetTerm, 0.22},
        {s.freshEggTerm, 0.23},        {s.liquidSoftening, -0.24},    {s.solubilityIntelligence, 0.31},
        {s.solubleGroupShare, 0.32},   {s.liquidPowderSoluble, 0.33}, {s.solubleComponent, 0.41},
        {s.matrixOpenness, 0.42},      {s.retention, -0.43},          {s.oilLoad, -0.44},
        {s.processingBonus, 0.05},
    };
    // Compared with plain == rather than a tolerance, because the terms must arrive unchanged,
    // sign included. The index in the message is the position in the list above: term 3 is
    // liquidWeakening.
    for (qsizetype i = 0; i < pairs.size(); ++i)
        QVERIFY2(pairs.at(i).first == pairs.at(i).second,
                 qPrintable(QStringLiteral("term %1: %2, expected %3")
                                .arg(i)
                                .arg(pairs.at(i).first)
                                .arg(pairs.at(i).second)));
}

// Expected share = score * weight * digestibility / sum of weight * digestibility over the lines.
// Rows that leave out the third argument of source() use 0.7.
void TestAnalysisAttributionCapture::digestibilityShares_data()
{
    QTest::addColumn<QList<DigestibilitySourceEntry>>("sources");
    QTest::addColumn<double>("score");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<double>>("shares");
    // Products are 3 * 0.7 = 2.1 and 1 * 0.7 = 0.7, sum 2.8, so the shares are 0.8 * 2.1 / 2.8 =
    // 0.6 and 0.8 * 0.7 / 2.8 = 0.2.
    QTest::addRow("weighted shares of the score, in line order")
        << QList<DigestibilitySourceEntry>{source("fishmeal", 3.0), source("semolina", 1.0)} << 0.8
        << QStringList{"fishmeal", "semolina"} << QList<double>{0.6, 0.2};
    // A weight of 0 still yields a row, with share 0, so the rows stay aligned with the source
    // lines.
    QTest::addRow("a preservation line has no share")
        << QList<DigestibilitySourceEntry>{source("casein", 2.0), source("sorbate", 0.0)} << 0.5
        << QStringList{"casein", "sorbate"} << QList<double>{0.5, 0.0};
    // By weight alone the fishmeal would get 0.6 * 0.05 / 0.40 = 0.075. With digestibility
    // counted, the salt's product is 0 and the fishmeal takes the whole 0.6.
    QTest::addRow("a line without digestibility has no share, however heavy")
        << QList<DigestibilitySourceEntry>{source("fishmeal", 0.05, 0.8), source("sea_salt", 0.35, 0.0)} << 0.6
        << QStringList{"fishmeal", "sea_salt"} << QList<double>{0.6, 0.0};
    // Equal weights, so digestibility alone divides the score: 0.6 * 0.9 / 1.2 = 0.45 and 0.6 *
    // 0.3 / 1.2 = 0.15.
    QTest::addRow("shares follow each line's own digestibility")
        << QList<DigestibilitySourceEntry>{source("krill", 1.0, 0.9), source("semolina", 1.0, 0.3)} << 0.6
        << QStringList{"krill", "semolina"} << QList<double>{0.45, 0.15};
    // The sum of products is 0 here. The share must come out as 0, not as the NaN that 0 / 0 would
    // give.
    QTest::addRow("no weight at all") << QList<DigestibilitySourceEntry>{source("salt", 0.0)} << 0.7
                                      << QStringList{"salt"} << QList<double>{0.0};
    QTest::addRow("score of 0") << QList<DigestibilitySourceEntry>{source("salt", 1.0)} << 0.0 << QStringList{"salt"}
                                << QList<double>{0.0};
}

void TestAnalysisAttributionCapture::digestibilityShares()
{
    QFETCH(QList<DigestibilitySourceEntry>, sources);
    QFETCH(double, score);
    QFETCH(QStringList, keys);
    QFETCH(QList<double>, shares);
    RecipeCompositionInsight insight;
    insight.scoreTrace.digestibility = DigestibilityTrace();
    insight.scoreTrace.digestibility->digestibilityScore = score;
    insight.scoreTrace.digestibility->sources = sources;

    const AnalysisAttributionSnapshot s = captureAnalysisAttributions(insight);
    // QCOMPARE leaves the function on a mismatch, so the indexed reads below cannot run past a
    // list that is too short.
    QCOMPARE(s.digestibilityRows.size(), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QCOMPARE(s.digestibilityRows.at(i).ingredientKey, keys.at(i));
        QVN_COMPARE_NEAR(s.digestibilityRows.at(i).relativeContribution, shares.at(i), 1e-12);
    }
}

// Ties the capture to the real scorer: the shares of the three ingredients must add up to the
// digestibility score that the analysis itself reports.
void TestAnalysisAttributionCapture::realAnalysisSharesAddUpToTheScore()
{
    ShowcaseFixture fixture;
    QVERIFY2(fixture.load(), qPrintable(fixture.error));
    Recipe recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 400.0),
                              recipeLine(QStringLiteral("Semolina"), 350.0),
                              recipeLine(QStringLiteral("Casein"), 250.0)},
                             6.0);
    // The recipe lines are built from name and grams, so the ids are filled in by hand before the
    // analysis runs.
    recipe.items[0].ingredientId = QStringLiteral("fishmeal");
    recipe.items[1].ingredientId = QStringLiteral("semolina");
    recipe.items[2].ingredientId = QStringLiteral("casein");
    recipe.baitType = BaitType::Boilie;
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(recipe, {}, fixture.config(), false);

    const AnalysisAttributionSnapshot s = captureAnalysisAttributions(insight);
    QVERIFY(s.valid);
    QCOMPARE(s.digestibilityRows.size(), 3);
    double total = 0.0;
    for (const DigestibilityLedgerRow &row : s.digestibilityRows)
        total += row.relativeContribution;
    // Without this check a score of 0 with three zero shares would pass the sum comparison.
    QVERIFY(insight.digestibilityScore > 0.0);
    QVN_COMPARE_NEAR(total, insight.digestibilityScore, 1e-9);
}

QTEST_GUILESS_MAIN(TestAnalysisAttributionCapture)
#include "TestAnalysisAttributionCapture.moc"
