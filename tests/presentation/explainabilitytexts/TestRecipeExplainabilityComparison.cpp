// The explanation of two recipes compared, dimension by dimension, without ranking.
#include "presentation/explainabilitytexts/RecipeExplainabilityComparison.h"

#include <QtTest>

#include <limits>

namespace RE = RecipeExplainability;
using Type = RecipeExplainabilityStatementType;
using Strategy = RecipeExplainabilityStrategy;

namespace {

// Sets only the type and the texts. The confidence stays at its default, so statements of one type
// differ here by text and list position alone.
RecipeExplainabilityStatement make(Type type, const QString &title, const QString &body = QString())
{
    RecipeExplainabilityStatement s;
    s.statementType = type;
    s.title = title;
    s.body = body;
    return s;
}

RecipeExplainabilityReport report(const QString &name, const QString &coverage, double confidence)
{
    RecipeExplainabilityReport r;
    r.recipeName = name;
    r.overallCoverageId = coverage;
    r.overallConfidence01 = confidence;
    return r;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row, so both
// names must change together. The slots without such a partner run once.
class TestRecipeExplainabilityComparison : public QObject
{
    Q_OBJECT

private slots:
    void twoDefaultReports();
    void dimensions();
    void compareLine_data();
    void compareLine();
    void evidenceCoverage_data();
    void evidenceCoverage();
    void text();
};

// Pins the fallbacks for reports with nothing filled in: placeholder labels for the names and
// "(none)" for the missing texts.
void TestRecipeExplainabilityComparison::twoDefaultReports()
{
    const RecipeExplainabilityComparison c = RE::compareReports(RecipeExplainabilityReport(), RecipeExplainabilityReport());
    QCOMPARE(c.recipeALabel, QStringLiteral("Recipe A"));
    QCOMPARE(c.recipeBDisplayName, QStringLiteral("Recipe B"));
    QCOMPARE(c.strategyLine, QStringLiteral("Strategy: both recipes share the same assessment (Mixed or unclear)."));
    // The double parentheses are expected: the sentence puts its shared value in parentheses, and
    // the placeholder "(none)" brings its own.
    QCOMPARE(c.interactionsLine, QStringLiteral("Interactions: both recipes share the same assessment ((none))."));
    QCOMPARE(c.ingredientRolesLine,
             QStringLiteral("Ingredient roles: both recipes share the same assessment ((none))."));
    QCOMPARE(c.evidenceCoverageLine,
             QStringLiteral("Evidence coverage: both recipes share coverage (none) (confidence 0.00)."));
    // The four lines are listed although each of them says that the recipes agree, so
    // keyDifferences is a fixed selection and not a filter for real differences.
    QCOMPARE(c.keyDifferences,
             (QStringList{c.strategyLine, c.capabilityLine, c.limitationLine, c.evidenceCoverageLine}));
    QCOMPARE(c.notes, (QStringList{"Comparison explains differences only; it does not rank recipes.",
                                   "Current evidence label: live Insights."}));
    // Each recipe gets one reference, A before B. Without a report id the label stands in as the
    // id.
    QCOMPARE(c.evidenceReferences.size(), 2);
    QCOMPARE(c.evidenceReferences.at(0).kind, QStringLiteral("report"));
    QCOMPARE(c.evidenceReferences.at(0).id, QStringLiteral("Recipe A"));
    QCOMPARE(c.evidenceReferences.at(1).id, QStringLiteral("Recipe B"));
    QCOMPARE(c.version, 1);
}

// Mixes equal, differing and one-sided dimensions in a single comparison. The padded name also
// shows that labels are trimmed before they enter the sentences.
void TestRecipeExplainabilityComparison::dimensions()
{
    RecipeExplainabilityReport a = report(QStringLiteral("  Krill  "), QStringLiteral("Partial"), 0.7);
    a.reportId = QStringLiteral("rexplain.krill.v1");
    a.primaryStrategy = Strategy::Nutritional;
    // The first strength has no title, so its body must represent it. It also has to win over the
    // titled strength after it, which makes list order matter.
    a.statements = {make(Type::Strength, QString(), QStringLiteral("Binding holds.")),
                    make(Type::Strength, QStringLiteral("Strength: Nutrition")),
                    make(Type::Limitation, QStringLiteral("Primary limitation: Buoyancy")),
                    make(Type::TradeOff, QStringLiteral("Trade-off: x"))};
    RecipeExplainabilityReport b = report(QStringLiteral("Nut"), QStringLiteral("Partial"), 0.7);
    b.primaryStrategy = Strategy::Nutritional;
    b.statements = {make(Type::Strength, QStringLiteral("binding holds.")),
                    make(Type::Limitation, QStringLiteral("Primary limitation: Buoyancy")),
                    make(Type::ReferenceProfile, QStringLiteral("Reference profile"))};
    const RecipeExplainabilityComparison c = RE::compareReports(a, b);
    QCOMPARE(c.recipeALabel, QStringLiteral("Krill"));
    QCOMPARE(c.primaryStrategyA, Strategy::Nutritional);
    QCOMPARE(c.strongestCapabilityA, QStringLiteral("Binding holds."));
    // B's text comes from a title and A's from a body, and they differ only in the first letter.
    // The line built from them ends in two full stops, one from the text and one from the
    // sentence.
    QCOMPARE(c.strongestCapabilityB, QStringLiteral("binding holds."));
    // Letter case counts.
    QCOMPARE(c.capabilityLine, QStringLiteral("Strongest capability: Krill prioritizes Binding holds., while Nut "
                                              "prioritizes binding holds.."));
    QCOMPARE(c.limitationLine,
             QStringLiteral("Main limitation: both recipes share the same assessment (Primary limitation: Buoyancy)."));
    // Only A has a trade-off, and only B has a reference profile statement below. A dimension
    // missing on one side is still worded as a difference, with "(none)" on that side.
    QCOMPARE(c.tradeOffsLine,
             QStringLiteral("Trade-offs: Krill prioritizes Trade-off: x, while Nut prioritizes (none)."));
    QCOMPARE(c.referenceProfileLine, QStringLiteral("Reference profile fit: Krill prioritizes (none), while Nut "
                                                    "prioritizes Reference profile."));
    // The Difference fields repeat the Line fields word for word, even for the limitation, where
    // the recipes agree.
    QCOMPARE(c.capabilityDifference, c.capabilityLine);
    QCOMPARE(c.tradeOffsDifference, c.tradeOffsLine);
    QCOMPARE(c.referenceProfileDifference, c.referenceProfileLine);
    QCOMPARE(c.limitationDifference, c.limitationLine);
    // A has a report id, which takes precedence over its label. B has none and falls back to
    // "Nut".
    QCOMPARE(c.evidenceReferences.at(0).id, QStringLiteral("rexplain.krill.v1"));
    QCOMPARE(c.evidenceReferences.at(1).id, QStringLiteral("Nut"));
    QCOMPARE(c.evidenceCoverageLine,
             QStringLiteral("Evidence coverage: both recipes share coverage Partial (confidence 0.70)."));
}

void TestRecipeExplainabilityComparison::compareLine_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("line");
    // The blanks are dropped for the comparison and also for the printed value, so " Binding "
    // appears as "Binding".
    QTest::addRow("equal after trimming") << " Binding " << "Binding"
                                          << "Dim: both recipes share the same assessment (Binding).";
    QTest::addRow("differ in case") << "binding" << "Binding" << "Dim: A prioritizes binding, while B prioritizes Binding.";
    QTest::addRow("one empty") << "" << "Binding" << "Dim: A prioritizes (none), while B prioritizes Binding.";
}

void TestRecipeExplainabilityComparison::compareLine()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, line);
    QCOMPARE(RE::compareLine(QStringLiteral("Dim"), a, b, QStringLiteral("A"), QStringLiteral("B")), line);
}

void TestRecipeExplainabilityComparison::evidenceCoverage_data()
{
    QTest::addColumn<QString>("coverageA");
    QTest::addColumn<double>("confidenceA");
    QTest::addColumn<QString>("coverageB");
    QTest::addColumn<double>("confidenceB");
    QTest::addColumn<QString>("line");
    // Any ordered comparison with NaN is false, so neither recipe can count as stronger in the two
    // rows that use it.
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::addRow("0.80 against 0.74: A stronger")
        << "Partial" << 0.80 << "Limited" << 0.74
        << "Evidence coverage: A provides stronger evidence coverage (Partial / 0.80) than B (Limited / 0.74).";
    QTest::addRow("0.74 against 0.80: B stronger")
        << "Partial" << 0.74 << "Limited" << 0.80
        << "Evidence coverage: B provides stronger evidence coverage (Limited / 0.80) than A (Partial / 0.74).";
    // A gap of 0.06 names a stronger recipe, while 0.05 does not. The form of the check matters:
    // in doubles 0.80 - 0.75 is slightly more than 0.05, so "difference > 0.05" would call A
    // stronger, whereas 0.80 > 0.75 + 0.05 is false.
    QTest::addRow("0.80 against 0.75: neutral")
        << "Partial" << 0.80 << "Partial" << 0.75 << "Evidence coverage: A — Partial (0.80); B — Partial (0.75).";
    QTest::addRow("0.75 against 0.80: neutral")
        << "Limited" << 0.75 << "Limited" << 0.80 << "Evidence coverage: A — Limited (0.75); B — Limited (0.80).";
    QTest::addRow("same coverage and confidence") << "Complete" << 0.7 << "Complete" << 0.7
                                                  << "Evidence coverage: both recipes share coverage Complete "
                                                     "(confidence 0.70).";
    // The shared wording needs the same coverage and the same confidence. Coverage names alone
    // never make one side stronger in these rows; the confidence gap does.
    QTest::addRow("equal confidence, other coverage")
        << "Partial" << 0.7 << "Limited" << 0.7 << "Evidence coverage: A — Partial (0.70); B — Limited (0.70).";
    QTest::addRow("NaN on A") << "Partial" << nan << "Partial" << 0.1
                              << "Evidence coverage: A — Partial (nan); B — Partial (0.10).";
    QTest::addRow("NaN on B") << "Partial" << 0.9 << "Partial" << nan
                              << "Evidence coverage: A — Partial (0.90); B — Partial (nan).";
}

void TestRecipeExplainabilityComparison::evidenceCoverage()
{
    QFETCH(QString, coverageA);
    QFETCH(double, confidenceA);
    QFETCH(QString, coverageB);
    QFETCH(double, confidenceB);
    QFETCH(QString, line);
    // The reports are left unnamed because the function takes its labels as separate arguments.
    QCOMPARE(RE::evidenceCoverageLine(report(QString(), coverageA, confidenceA), report(QString(), coverageB, confidenceB),
                                      QStringLiteral("A"), QStringLiteral("B")),
             line);
}

void TestRecipeExplainabilityComparison::text()
{
    // A blank name and an empty one both fall back to the placeholder, which is why the header
    // reads "Recipe A: Recipe A".
    const RecipeExplainabilityComparison c =
        RE::compareReports(report(QStringLiteral(" "), QString(), 0.5), report(QString(), QString(), 0.5));
    const QStringList lines = RE::compareText(c).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 4), (QStringList{"Compare Explanation (current evidence)", "Recipe A: Recipe A",
                                           "Recipe B: Recipe B", ""}));
    // Four header lines come first, so the seven comparison lines fill indexes 4 to 10 and the
    // notes block starts at 11.
    QCOMPARE(lines.mid(4, 7), (QStringList{c.strategyLine, c.capabilityLine, c.limitationLine, c.crossSystemLine,
                                           c.interactionsLine, c.tradeOffsLine, c.evidenceCoverageLine}));
    QCOMPARE(lines.mid(11), (QStringList{"", c.notes.at(0), c.notes.at(1)}));
    // The ingredient roles line is computed by compareReports but is not part of the text.
    QVERIFY(!RE::compareText(c).contains(c.ingredientRolesLine));

    // Empty optional lines are left out; the first three always stand.
    RecipeExplainabilityComparison sparse;
    sparse.notes = {QStringLiteral("n")};
    // The five empty strings are the blank after the header, the three lines that always stand,
    // and the blank before the notes.
    QCOMPARE(RE::compareText(sparse).split(QLatin1Char('\n')),
             (QStringList{"Compare Explanation (current evidence)", "Recipe A: ", "Recipe B: ", "", "", "", "", "",
                          "n"}));
}

QTEST_GUILESS_MAIN(TestRecipeExplainabilityComparison)
#include "TestRecipeExplainabilityComparison.moc"
