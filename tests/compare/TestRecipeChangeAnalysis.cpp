/*
 * Checks how a change between two recipes is classed, how much causal confidence it gets, and
 * which texts and HTML come out of it. The tests build two lists of recipe lines, and a local
 * helper turns them into snapshots, recipes and ingredient rows before RecipeChangeAnalysis sees
 * them. A data table covers class and confidence, and the remaining tests mostly compare exact
 * strings. The tests share no state, so the order in which they run does not matter.
 */
#include "compare/RecipeChangeAnalysis.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::recipeLine;

// Qt Test stores table cells by metatype, so both enums are declared before addColumn and QFETCH
// use them. The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ComparisonClass)
Q_DECLARE_METATYPE(CausalConfidence)

namespace {

// Name and bait type are the same for both sides, so a difference in the result can come only from
// the lines or the metrics.
RecipeVersionSnapshot snapshotOf(const QList<RecipeLine> &lines)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("R");
    snapshot.items = lines;
    snapshot.baitType = BaitType::Boilie;
    return snapshot;
}

// Recipes and ingredient rows come from the same two snapshots, which keeps them in step. Metrics
// default to none, so a test that passes none looks at the line changes alone.
RecipeChangeAnalysisResult classify(const QList<RecipeLine> &a, const QList<RecipeLine> &b,
                                    const QList<CompareMetricRow> &metrics = {})
{
    const RecipeVersionSnapshot sa = snapshotOf(a);
    const RecipeVersionSnapshot sb = snapshotOf(b);
    return RecipeChangeAnalysis::classify(recipeFromSnapshotEntry(sa), recipeFromSnapshotEntry(sb),
                                          buildCompareIngredientRows(sa, sb), metrics);
}

// The amounts add up to 1000 g, so the dry total after an edit is easy to read off: 20 g more
// gives 1020 g.
QList<RecipeLine> fourLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 400), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy"), 200), recipeLine(QStringLiteral("Milk"), 100)};
}

// The list is taken by value, so the caller's base stays as it was and can serve the next table
// row.
QList<RecipeLine> scaled(QList<RecipeLine> lines, double factor)
{
    for (RecipeLine &line : lines)
        line.gramsPerKg *= factor;
    return lines;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row.
class TestRecipeChangeAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void classification_data();
    void classification();
    void identicalRecipesListNoChange();
    void whatChangedIsCapped();
    void amountTexts();
    void metricRowsEnterTheTexts();
    void htmlOfResults();
};

void TestRecipeChangeAnalysis::classification_data()
{
    QTest::addColumn<QList<RecipeLine>>("a");
    QTest::addColumn<QList<RecipeLine>>("b");
    QTest::addColumn<ComparisonClass>("comparisonClass");
    QTest::addColumn<CausalConfidence>("confidence");
    QTest::addColumn<bool>("controlledSentence");
    const QList<RecipeLine> base = fourLines();

    QTest::addRow("identical") << base << base << ComparisonClass::Indeterminate << CausalConfidence::Indeterminate
                               << false;
    QList<RecipeLine> swap = base;
    // Milk at 100 g gives way to egg albumin at 100 g, so the dry total stays at 1000 g. This
    // earns High confidence and the controlled sentence.
    swap[3] = recipeLine(QStringLiteral("Egg albumin"), 100);
    QTest::addRow("same-weight swap") << base << swap << ComparisonClass::FixedTotalSubstitution
                                      << CausalConfidence::High << true;
    QList<RecipeLine> fourMoved = base;
    // Two lines rise by 10 g and two fall by 10 g, which still sums to zero. The class therefore
    // holds, but with four lines moved the confidence is Moderate and the controlled sentence is
    // absent.
    fourMoved[0].gramsPerKg += 10;
    fourMoved[1].gramsPerKg += 10;
    fourMoved[2].gramsPerKg -= 10;
    fourMoved[3].gramsPerKg -= 10;
    QTest::addRow("four moved at fixed total") << base << fourMoved << ComparisonClass::FixedTotalSubstitution
                                               << CausalConfidence::Moderate << false;
    QList<RecipeLine> withLiquid = base;
    // The liquid goes from 30 to 50 while the dry lines stay at 1000 g, so this is a single
    // parameter and not an addition to the dry mix.
    withLiquid << recipeLine(QStringLiteral("Liver liquid"), 30, QStringLiteral("liquid"));
    QList<RecipeLine> liquidMoved = withLiquid;
    liquidMoved.last().gramsPerKg = 50;
    QTest::addRow("liquid only") << withLiquid << liquidMoved << ComparisonClass::SingleParameterChange
                                 << CausalConfidence::High << false;
    QList<RecipeLine> plus20 = base;
    plus20[1].gramsPerKg += 20;
    QTest::addRow("one dry line +20") << base << plus20 << ComparisonClass::CumulativeAddition
                                      << CausalConfidence::Limited << false;
    QList<RecipeLine> minus20 = base;
    minus20[1].gramsPerKg -= 20;
    QTest::addRow("one dry line -20") << base << minus20 << ComparisonClass::CumulativeRemoval
                                      << CausalConfidence::Limited << false;
    QTest::addRow("every line x1.1") << base << scaled(base, 1.1) << ComparisonClass::ProportionalScale
                                     << CausalConfidence::Moderate << false;
    // Two lines are too few to count as proportional scaling: 700 g to 770 g is classed as an
    // addition, although the same factor over four lines is a scale.
    const QList<RecipeLine> two = base.mid(0, 2);
    QTest::addRow("two lines x1.1") << two << scaled(two, 1.1) << ComparisonClass::CumulativeAddition
                                    << CausalConfidence::Limited << false;
    QList<RecipeLine> mixed = base;
    // The net is +15 g, yet lines that move both ways without cancelling out are a mixed change
    // and not an addition.
    mixed[0].gramsPerKg += 20;
    mixed[1].gramsPerKg -= 5;
    QTest::addRow("up 20, down 5") << base << mixed << ComparisonClass::MixedChange << CausalConfidence::Limited
                                   << false;
    QList<RecipeLine> nearlyFixed = base;
    // The dry totals differ by 0.04 g and must still count as equal. An exact comparison of
    // doubles would miss the fixed total here.
    nearlyFixed[0].gramsPerKg += 10.04;
    nearlyFixed[1].gramsPerKg -= 10.0;
    QTest::addRow("dry totals 1000.04 and 1000") << base << nearlyFixed << ComparisonClass::FixedTotalSubstitution
                                                 << CausalConfidence::High << true;
}

void TestRecipeChangeAnalysis::classification()
{
    QFETCH(QList<RecipeLine>, a);
    QFETCH(QList<RecipeLine>, b);
    QFETCH(ComparisonClass, comparisonClass);
    QFETCH(CausalConfidence, confidence);
    QFETCH(bool, controlledSentence);
    const RecipeChangeAnalysisResult result = classify(a, b);
    QVERIFY(result.valid);
    QCOMPARE(result.comparisonClass, comparisonClass);
    QCOMPARE(result.confidence, confidence);
    QCOMPARE(result.classLabel, RecipeChangeAnalysis::classLabel(comparisonClass));
    // Where the sentence is expected, the count of 1 fails on a repeated sentence as well as on a
    // missing one.
    const bool hasSentence = result.interpretation.filter(QStringLiteral("controlled fixed-total")).size() == 1;
    QCOMPARE(hasSentence, controlledSentence);
    // The dry total sentence belongs to the two cumulative classes. The four-line scaled row must
    // go without it, although its total moves from 1000 to 1100 g.
    const bool cumulative = comparisonClass == ComparisonClass::CumulativeAddition
                            || comparisonClass == ComparisonClass::CumulativeRemoval;
    QCOMPARE(result.interpretation.filter(QStringLiteral("Dry total changed")).size(), cumulative ? 1 : 0);
}

void TestRecipeChangeAnalysis::identicalRecipesListNoChange()
{
    const RecipeChangeAnalysisResult result = classify(fourLines(), fourLines());
    QVERIFY2(result.whatChanged.isEmpty(), qPrintable(result.whatChanged.join(QLatin1Char('|'))));
    QVERIFY(!RecipeChangeAnalysis::html(result).contains(QStringLiteral("What changed")));
    // The whole list is compared, so one extra sentence for an unchanged pair fails here.
    QCOMPARE(result.interpretation, (QStringList{QStringLiteral("Comparison class: Indeterminate."),
                                                 QStringLiteral("Causal confidence: Indeterminate.")}));
    for (const RecipeLineChange &change : result.lineChanges)
        QCOMPARE(change.kind, LineChangeKind::Unchanged);
}

void TestRecipeChangeAnalysis::whatChangedIsCapped()
{
    QList<RecipeLine> a;
    for (int i = 0; i < 6; ++i)
        a << recipeLine(QStringLiteral("Line %1").arg(i), 100);
    QList<RecipeLine> b = a;
    for (int i = 0; i < 6; ++i)
        b[i].gramsPerKg += 10.0 * (i + 1);
    QList<CompareMetricRow> metrics;
    appendCompareMetricRow(metrics, QStringLiteral("structure"), QStringLiteral("Structure"), 50, 55, false);
    appendCompareMetricRow(metrics, QStringLiteral("leakage"), QStringLiteral("Leakage"), 30, 20, false);
    const RecipeChangeAnalysisResult result = classify(a, b, metrics);
    QCOMPARE(result.whatChanged.size(), 6);
    QCOMPARE(result.whatChanged.at(1), QStringLiteral("Line 5: 100 g → 160 g."));
    QCOMPARE(result.whatChanged.at(4), QStringLiteral("Line 2: 100 g → 130 g."));
    QCOMPARE(result.whatChanged.at(5), QStringLiteral("Structure: 50.0 → 55.0."));
}

void TestRecipeChangeAnalysis::amountTexts()
{
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Base"), 500), recipeLine(QStringLiteral("Gone"), 10)};
    // An amount of 10 prints whole, while 9.96 keeps one decimal and so reads 10.0. The format is
    // chosen by the value before rounding.
    const QList<RecipeLine> b = {recipeLine(QStringLiteral("Base"), 500), recipeLine(QStringLiteral("New"), 9.96)};
    const RecipeChangeAnalysisResult result = classify(a, b);
    QVERIFY(result.whatChanged.contains(QStringLiteral("Gone removed (was 10 g).")));
    QVERIFY(result.whatChanged.contains(QStringLiteral("New added (10.0 g).")));
}

void TestRecipeChangeAnalysis::metricRowsEnterTheTexts()
{
    QList<CompareMetricRow> metrics;
    // A difference of 0.0000005 counts as no move, so the interpretation keeps its two standing
    // sentences.
    appendCompareMetricRow(metrics, QStringLiteral("structure"), QString(), 50, 50.0000005, false);
    QCOMPARE(classify(fourLines(), fourLines(), metrics).interpretation.size(), 2);
    appendCompareMetricRow(metrics, QStringLiteral("solubility"), QString(), 20, 25, false);
    const RecipeChangeAnalysisResult result = classify(fourLines(), fourLines(), metrics);
    QCOMPARE(result.interpretation.size(), 3);
    QVERIFY(result.interpretation.last().startsWith(QStringLiteral("Some headline scores are nonlinear")));
    // A row without a label is listed by its key.
    QVERIFY(result.whatChanged.contains(QStringLiteral("solubility: 20.0 → 25.0.")));
}

void TestRecipeChangeAnalysis::htmlOfResults()
{
    // A default result renders as an empty string, not as bare headings.
    QVERIFY(RecipeChangeAnalysis::html(RecipeChangeAnalysisResult()).isEmpty());
    QList<RecipeLine> b = fourLines();
    // The name holds markup, which must reach the page escaped. Its 100 g match the line it
    // replaces, which gives the fixed-total class and High confidence expected below.
    b[3] = recipeLine(QStringLiteral("<b>Egg</b>"), 100);
    const QString html = RecipeChangeAnalysis::html(classify(fourLines(), b));
    QVERIFY(html.startsWith(QStringLiteral("<p><b>Comparison class:</b> "
                                           "Fixed-total substitution<br/><b>Causal confidence:</b> High</p>"
                                           "<p><b>What changed</b></p><ul>")));
    QVERIFY2(html.contains(QStringLiteral("&lt;b&gt;Egg&lt;/b&gt; added (100 g).")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<p><b>Interpretation</b></p><ul><li>Comparison class:")));
}

// The main function needs no GUI application. The moc file is included last because the Q_OBJECT
// class is defined in this source file and the generated code needs its full definition.
QTEST_GUILESS_MAIN(TestRecipeChangeAnalysis)
#include "TestRecipeChangeAnalysis.moc"
