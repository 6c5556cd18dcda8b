#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "compare/RecipeComparison.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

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

QList<RecipeLine> lines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy flour"), 200)};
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
};

void TestRecipeComparison::identicalVersions()
{
    RecipeComparisonRequest request;
    request.entryA = entry(QStringLiteral("Spring"), lines(), QStringLiteral("boilie"));
    request.entryB = entry(QStringLiteral("Autumn"), lines(), QStringLiteral("boilie"));
    const int before = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed();
    const RecipeComparison result = computeRecipeComparison(request);
    QCOMPARE(asyncAdviceAuditCounters().compareAnalyses.loadRelaxed() - before, 2);
    QCOMPARE(result.rows.size(), 3);
    QCOMPARE(result.severity, CompareChangeSeverity::Minor);
    QVERIFY(!result.functionalDrift);
    QCOMPARE(result.changeAnalysis.comparisonClass, ComparisonClass::Indeterminate);
    QCOMPARE(result.insightDelta.state, InsightDeltaState::VerySimilar);
    QCOMPARE(result.hookbait.applicable, 0);
    QVERIFY(result.explanationHtml.contains(QStringLiteral("very similar")));
    QVERIFY(result.explanationHtml.contains(QStringLiteral("<b>Comparison class:</b> ")));
    QCOMPARE(result.fingerprintA.section(QLatin1Char('|'), 0, 0), QStringLiteral("Spring"));
    QVERIFY(!result.metricRows.isEmpty());
}

void TestRecipeComparison::changedVersions()
{
    RecipeComparisonRequest request;
    request.entryA = entry(QStringLiteral("Spring"), lines(), QStringLiteral("popup"));
    QList<RecipeLine> changed = lines();
    changed[0].gramsPerKg = 450;
    changed << recipeLine(QStringLiteral("Cork dust"), 50);
    request.entryB = entry(QStringLiteral("Autumn"), changed, QStringLiteral("wafter"));
    const RecipeComparison result = computeRecipeComparison(request);
    QCOMPARE(result.summary.addedCount, 1);
    QCOMPARE(result.changeAnalysis.comparisonClass, ComparisonClass::FixedTotalSubstitution);
    QCOMPARE(result.severity, CompareChangeSeverity::Major);
    QCOMPARE(result.hookbait.applicable, 1);
    QVERIFY(!result.hookbait.note.isEmpty());
    QCOMPARE(result.insightDelta.rows.first().label, QStringLiteral("Performance score"));
}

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
    QCOMPARE(report.referenceProfileId.value_or(QString()), shared);
    QCOMPARE(report.recipeAId, QStringLiteral("Spring#1"));
    QCOMPARE(report.recipeAFingerprint, result.fingerprintA);
    QVERIFY(report.properties.size() >= 15);
    QVERIFY(!report.reportFingerprint.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecipeComparison)
#include "TestRecipeComparison.moc"
