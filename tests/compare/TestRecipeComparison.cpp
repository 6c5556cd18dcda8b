/*
 * Runs computeRecipeComparison() on requests built from two versions and checks that the parts of
 * its result agree with each other: rows, severity, class, insight delta, costs and the
 * intelligent report. The helpers build a plain three-line recipe, with or without catalog
 * indices, and each test changes just what its case is about. The request is complete before the
 * single call, and every check reads the returned result; the one state outside it is a counter of
 * analyses.
 */
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "compare/RecipeComparison.h"
#include "support/Builders.h"
#include "support/InsightDeltaRows.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::insightDeltaRow;
using TestSupport::recipeLine;

namespace {

// The type text becomes a bait type, which decides whether the hookbait part applies. Eight eggs
// per kg go into each version and count in the expected costs.
RecipeVersionSnapshot entry(const QString &name, const QList<RecipeLine> &lines, const QString &type)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = 1;
    snapshot.items = lines;
    snapshot.eggsPerKg = 8.0;
    snapshot.baitType = baitTypeFromText(type);
    return snapshot;
}

// The amounts add up to 1000 g, so a test that changes one line must balance it elsewhere to keep
// the total.
QList<RecipeLine> lines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy flour"), 200)};
}

// The price is per gram, so 0.002 for 500 g gives 1.0. The index has to match the catalog index of
// the recipe line it prices.
InventoryIngredientRow stockRow(int index, const QString &name, double costPerGram)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.name = name;
    row.form = RecipeLineType::Dry;
    row.costPerUnit = costPerGram;
    return row;
}

/** The three lines of `lines()` at catalog indices 0, 1 and 2. */
QList<RecipeLine> indexedLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500, QStringLiteral("dry"), QString(), 0),
            recipeLine(QStringLiteral("Fish meal"), 300, QStringLiteral("dry"), QString(), 1),
            recipeLine(QStringLiteral("Soy flour"), 200, QStringLiteral("dry"), QString(), 2)};
}

} // namespace

class TestRecipeComparison : public QObject
{
    Q_OBJECT

private slots:
    void identicalVersions();
    void changedVersions();
    void intelligentReportUsesSharedProfile_data();
    void intelligentReportUsesSharedProfile();
    void deltaCostIsTheComparisonsCost_data();
    void deltaCostIsTheComparisonsCost();
};

// The versions differ in name but not in content, so nothing may be reported as a change, while
// the rows and metrics are still filled.
void TestRecipeComparison::identicalVersions()
{
    RecipeComparisonRequest request;
    request.entryA = entry(QStringLiteral("Spring"), lines(), QStringLiteral("boilie"));
    request.entryB = entry(QStringLiteral("Autumn"), lines(), QStringLiteral("boilie"));
    // Other tests in this program raise the same counter, so the difference is checked and not its
    // value.
    const int before = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed();
    const RecipeComparison result = computeRecipeComparison(request);
    // One comparison may run two analyses in all. A higher number would mean that a part of the
    // result analyses a recipe again instead of sharing the work.
    QCOMPARE(asyncAdviceAuditCounters().compareAnalyses.loadRelaxed() - before, 2);
    QCOMPARE(result.rows.size(), 3);
    QCOMPARE(result.severity, CompareChangeSeverity::Minor);
    QVERIFY(!result.functionalDrift);
    QCOMPARE(result.changeAnalysis.comparisonClass, ComparisonClass::Indeterminate);
    QCOMPARE(result.insightDelta.state, InsightDeltaState::VerySimilar);
    QCOMPARE(result.hookbait.applicable, 0);
    QVERIFY(result.explanationHtml.contains(QStringLiteral("very similar")));
    QVERIFY(result.explanationHtml.contains(QStringLiteral("<b>Comparison class:</b> ")));
    // The fingerprint is a text of fields separated by a bar, with the recipe name first.
    QCOMPARE(result.fingerprintA.section(QLatin1Char('|'), 0, 0), QStringLiteral("Spring"));
    QVERIFY(!result.metricRows.isEmpty());
}

void TestRecipeComparison::changedVersions()
{
    RecipeComparisonRequest request;
    request.entryA = entry(QStringLiteral("Spring"), lines(), QStringLiteral("popup"));
    QList<RecipeLine> changed = lines();
    // The 50 g taken from the semolina come back as cork dust: 450 + 300 + 200 + 50 = 1000. The
    // equal total is what makes this a FixedTotalSubstitution.
    changed[0].gramsPerKg = 450;
    changed << recipeLine(QStringLiteral("Cork dust"), 50);
    request.entryB = entry(QStringLiteral("Autumn"), changed, QStringLiteral("wafter"));
    const RecipeComparison result = computeRecipeComparison(request);
    QCOMPARE(result.summary.addedCount, 1);
    QCOMPARE(result.changeAnalysis.comparisonClass, ComparisonClass::FixedTotalSubstitution);
    QCOMPARE(result.severity, CompareChangeSeverity::Major);
    // A pop-up against a wafter makes the hookbait part apply; the two boilies of the test above
    // give 0.
    QCOMPARE(result.hookbait.applicable, 1);
    QVERIFY(!result.hookbait.note.isEmpty());
    QCOMPARE(result.insightDelta.rows.first().label, QStringLiteral("Performance score"));
}

void TestRecipeComparison::deltaCostIsTheComparisonsCost_data()
{
    QTest::addColumn<bool>("aLocked");
    QTest::addColumn<bool>("bLocked");
    QTest::newRow("two drafts at today's prices") << false << false;
    QTest::newRow("a locked version at its kept prices, a draft at today's") << true << false;
    QTest::newRow("a draft, a locked version") << false << true;
}

void TestRecipeComparison::deltaCostIsTheComparisonsCost()
{
    QFETCH(bool, aLocked);
    QFETCH(bool, bLocked);
    // The performance delta's cost row and note read the comparison's cost of each version, the
    // one its summary shows: a locked version at the prices it was made at, a draft at today's.
    RecipeComparisonRequest request;
    request.inventoryRows = {stockRow(0, QStringLiteral("Semolina"), 0.002),
                             stockRow(1, QStringLiteral("Fish meal"), 0.004),
                             stockRow(2, QStringLiteral("Soy flour"), 0.003)};
    request.settings.eggCostPerUnit = 0.25;
    request.entryA = entry(QStringLiteral("Spring"), indexedLines(), QStringLiteral("boilie"));
    QList<RecipeLine> changed = indexedLines();
    // Moves 100 g from semolina to soy flour: 400 + 300 + 300 = 1000, so B differs in cost but not
    // in total.
    changed[0].gramsPerKg = 400;
    changed[2].gramsPerKg = 300;
    request.entryB = entry(QStringLiteral("Autumn"), changed, QStringLiteral("boilie"));
    // The pairs hold pointers to the entries, so the loop changes the request itself and not a
    // copy.
    for (auto [side, locked] : {std::pair{&request.entryA, aLocked}, std::pair{&request.entryB, bLocked}}) {
        if (!locked)
            continue;
        side->isLocked = true;
        side->lockedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
        // Each kept line holds catalog index, price per gram and name. All prices differ from
        // today's stock, so a mix-up of the two sources shows in the sum.
        side->costLines = {{0, 0.001, QStringLiteral("Semolina")},
                           {1, 0.006, QStringLiteral("Fish meal")},
                           {2, 0.005, QStringLiteral("Soy flour")}};
        side->pricedEggCostPerUnit = 0.2;
    }
    const RecipeComparison result = computeRecipeComparison(request);
    // A cost that lacks a price would make the sums below meaningless, so both must be complete
    // first.
    QVERIFY(result.costA.complete && result.costB.complete);
    const InsightDeltaRow *cost = insightDeltaRow(result.insightDelta, QStringLiteral("cost_per_kg"));
    QVERIFY(cost);
    QVN_COMPARE_NEAR(cost->valueA, result.costA.totalCost, 1e-9);
    QVN_COMPARE_NEAR(cost->valueB, result.costB.totalCost, 1e-9);
    // Each side at its own prices: today's stock 0.002 / 0.004 / 0.003 a gram and 0.25 an egg,
    // the kept ones 0.001 / 0.006 / 0.005 and 0.2.
    const double todayA = 500 * 0.002 + 300 * 0.004 + 200 * 0.003 + 8 * 0.25;
    const double keptA = 500 * 0.001 + 300 * 0.006 + 200 * 0.005 + 8 * 0.2;
    const double todayB = 400 * 0.002 + 300 * 0.004 + 300 * 0.003 + 8 * 0.25;
    const double keptB = 400 * 0.001 + 300 * 0.006 + 300 * 0.005 + 8 * 0.2;
    QVN_COMPARE_NEAR(cost->valueA, aLocked ? keptA : todayA, 1e-9);
    QVN_COMPARE_NEAR(cost->valueB, bLocked ? keptB : todayB, 1e-9);
}

// An explicit choice wins over the versions' own selections. Without one, both must select the
// same profile and it must be in the list: p9 is agreed on but unknown, so no profile is used.
void TestRecipeComparison::intelligentReportUsesSharedProfile_data()
{
    QTest::addColumn<QString>("profileA");
    QTest::addColumn<QString>("profileB");
    QTest::addColumn<QString>("explicitId");
    QTest::addColumn<QString>("shared");
    QTest::addRow("both select p1") << QStringLiteral("p1") << QStringLiteral("p1") << QString() << QStringLiteral("p1");
    QTest::addRow("selections differ") << QStringLiteral("p1") << QStringLiteral("p2") << QString() << QString();
    QTest::addRow("explicit choice") << QStringLiteral("p1") << QStringLiteral("p2") << QStringLiteral("p2")
                                     << QStringLiteral("p2");
    QTest::addRow("unknown profile") << QStringLiteral("p9") << QStringLiteral("p9") << QString() << QString();
}

void TestRecipeComparison::intelligentReportUsesSharedProfile()
{
    QFETCH(QString, profileA);
    QFETCH(QString, profileB);
    QFETCH(QString, explicitId);
    QFETCH(QString, shared);
    RecipeComparisonRequest request;
    request.entryA = entry(QStringLiteral("Spring"), lines(), QStringLiteral("boilie"));
    request.entryB = entry(QStringLiteral("Autumn"), lines(), QStringLiteral("boilie"));
    request.entryA.referenceProfileSelection.profileId = profileA;
    request.entryB.referenceProfileSelection.profileId = profileB;
    // An empty column leaves the field untouched, so the row stands for no explicit choice rather
    // than for a profile with an empty id.
    if (!explicitId.isEmpty())
        request.explicitProfileId = explicitId;
    QList<ReferenceProfile> profiles;
    for (const QString &id : {QStringLiteral("p1"), QStringLiteral("p2")}) {
        ReferenceProfile profile;
        profile.profileId = id;
        ReferenceTargetProperty protein;
        protein.propertyId = QStringLiteral("protein");
        protein.min = 10.0;
        protein.max = 30.0;
        profile.targetProperties << protein;
        profiles << profile;
    }
    request.profiles.setProfiles(profiles);
    const RecipeComparison result = computeRecipeComparison(request);
    const IntelligentCompareReport &report = result.intelligentReport;
    // An unset profile id is read as an empty text, which matches the rows that expect no shared
    // profile.
    QCOMPARE(report.referenceProfileId.value_or(QString()), shared);
    // The id joins the name and the version number with a # sign.
    QCOMPARE(report.recipeAId, QStringLiteral("Spring#1"));
    QCOMPARE(report.recipeAFingerprint, result.fingerprintA);
    // A lower bound, so the report can gain properties without breaking this test.
    QVERIFY(report.properties.size() >= 15);
    QVERIFY(!report.reportFingerprint.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecipeComparison)
#include "TestRecipeComparison.moc"
