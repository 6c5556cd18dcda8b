/*
 * Checks the analysis that turns a production log into a report of evaluations, metrics, trends,
 * plan deviations, anomalies, lot links and advice, along with the report's text and JSON forms.
 * Tests take records from the shared builder, change the few fields that matter and compare the
 * outcome with written-out values; scope check, identity, ordering, metric and trend are also
 * called directly. Two tests use one generated log instead: a plain re-reading of it must give the
 * same inclusions and deviations, and a stable sort the same order. That log is computed from the
 * index, so a failure repeats.
 */
#include "core/production/ProductionRecord.h"
#include "production/ProductionIntelligence.h"
#include "production/ProductionIntelligenceReport.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

// Records and queries are table columns here. Enum values travel as int instead, which ties the
// tables to the numbering of the enums.
Q_DECLARE_METATYPE(ProductionRecord)
Q_DECLARE_METATYPE(ProductionIntelligenceQuery)

namespace {

// The defaults give a record that the analysis includes. Expected texts further down show the
// builder's batch to be 2 kg, which makes 100 g per kg a planned 200 g.
ProductionRecord makeRecord(const QString &id, const QString &recipe = QStringLiteral("Alpha"), int version = 1)
{
    return TestSupport::productionRecord(id, recipe, version);
}

// An empty time leaves the record without a production time. The Z at the end of the other times
// makes the parsed value UTC.
ProductionRecord recordAt(const QString &id, const QString &isoTime)
{
    ProductionRecord record = makeRecord(id);
    if (!isoTime.isEmpty())
        record.producedAtUtc = QDateTime::fromString(isoTime, Qt::ISODate);
    return record;
}

ObservationValue observed(double value)
{
    return makeObservationValue(value, ObservationSourceType::Measured, QString(), 0.8);
}

// The result refers into the report, so the report must outlive it. An unknown id yields a
// default-constructed metric, which is static so that the reference stays valid after the return.
const ProductionConsistencyMetric &metricById(const ProductionIntelligenceReport &report, const QString &id)
{
    for (const ProductionConsistencyMetric &metric : report.consistencyMetrics) {
        if (metric.metricId == id)
            return metric;
    }
    static const ProductionConsistencyMetric none;
    return none;
}

/**
 * A log that reaches every branch of the analysis: blank and repeated ids,
 * three recipes in two versions, lines on plan, a little off and far off,
 * times missing, repeated and given in other zones.
 */
QList<ProductionRecord> generatedLog()
{
    QList<ProductionRecord> log;
    // The cycle lengths differ, so the special cases meet in changing combinations. Index 5 has a
    // blank batch id, 7 repeats the id B3, 9 has no recipe name, and multiples of 7 have version
    // 0.
    for (int i = 0; i < 240; ++i) {
        ProductionRecord record = TestSupport::productionRecord(
            i % 37 == 5 ? QStringLiteral("  ") : QStringLiteral("B%1").arg(i % 53 == 7 ? 3 : i),
            i % 41 == 9 ? QString() : QStringLiteral("Recipe %1").arg(i % 3), i % 7 == 0 ? 0 : 1 + i % 2);
        // Record 11 becomes PR-5 while its batch stays B11. Such records tell apart code that
        // reads the production id and code that reads the batch id.
        if (i % 11 == 0)
            record.productionRecordId = QStringLiteral("PR-%1").arg(i / 2);
        // Multiples of 5 get no label here. Where they are multiples of 7 as well, such as 35,
        // version 0 without a label leaves the identity partial.
        if (i % 5 != 0)
            record.frozen.versionNumber = QStringLiteral("%1.0").arg(record.recipeVersion);
        record.batchKg = 1.0 + i % 4;
        // At index 3, 32, 61 and so on the frozen batch is 0 kg although batchKg is not. The
        // record still has evidence, but its planned amounts are 0, so its lines cannot deviate.
        record.frozen.batchKg = i % 29 == 3 ? 0.0 : record.batchKg;
        // 37 and 90 share no factor, so the hour takes 90 different values before it repeats:
        // records 0, 90 and 180 stand at the same instant. The two-hour offset changes how a time
        // is expressed, not the instant itself.
        if (i % 13 != 4)
            record.producedAtUtc = QDateTime(QDate(2025, 1, 1), QTime(6, 0), Qt::UTC)
                                       .addSecs(3600LL * ((i * 37) % 90))
                                       .toOffsetFromUtc(i % 3 == 0 ? 7200 : 0);
        record.lotId = i % 4 == 0 ? QString() : QStringLiteral("L%1").arg(i % 6);
        for (int k = 0; k < 1 + i % 5; ++k) {
            // On plan, 1.5 %, 4 %, 12 % over and 30 % under, and lines without an amount.
            static const double factors[] = {1.0, 1.015, 1.04, 1.12, 0.7, 0.0};
            const double perKg = 40.0 + 10.0 * k;
            // The used amount is the plan times a factor. For record 1 the second line plans 50 g
            // per kg × 2 kg = 100 g and uses 104 g: over the 2 % limit, yet short of the 10 % that
            // makes an anomaly.
            record.frozen.items.append(ProductionRecordItem{k, QStringLiteral("Ingredient %1").arg((i + k) % 7), {},
                                                            perKg, perKg * record.frozen.batchKg * factors[(i + k) % 6],
                                                            0.0, {}});
        }
        // A quarter gram over a whole planned amount: a tie for the one-decimal texts.
        if (i % 9 == 2)
            record.frozen.items.append(ProductionRecordItem{9, QStringLiteral("Salt"), {}, 10.0,
                                                            10.0 * record.frozen.batchKg + 20.25, 0.0, {}});
        log.append(record);
    }
    return log;
}

// Keeps the report's order and repeated ids, because tests compare the whole list.
QStringList anomalyIds(const ProductionIntelligenceReport &report)
{
    QStringList ids;
    for (const ProductionAnomaly &anomaly : report.anomalies)
        ids << anomaly.anomalyId;
    return ids;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row. A failed QCOMPARE or QVERIFY returns from the function
// it stands in, so the checks after it are skipped for that row.
class TestProductionIntelligence : public QObject
{
    Q_OBJECT
private slots:
    void queryTexts_data();
    void queryTexts();
    void eligibility_data();
    void eligibility();
    void identityOfARecord();
    void chronologicalOrder();
    void metricStatistics_data();
    void metricStatistics();
    void planDeviations_data();
    void planDeviations();
    void trends_data();
    void trends();
    void confidenceOfTheAnalysis_data();
    void confidenceOfTheAnalysis();
    void loggedFinishedMassGivesTheYield();
    void duplicatesAndVersionMix();
    void lotAssociations();
    void cookingMethods();
    void emptyLogSummaryAndExport();
    void exportOfAnAnalysis();
    void agreesWithAStraightforwardReading_data();
    void agreesWithAStraightforwardReading();
    void chronologicalOrderOfAGeneratedLog();
};

void TestProductionIntelligence::queryTexts_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QString>("groupIdentity");
    QTest::addColumn<QString>("hashedText");
    QTest::addRow("default") << "" << -1 << int(ProductionGroupingMode::SameRecipeVersion) << "All recipes"
                             << "|SameRecipeVersion|-1";
    // The version appears in the group name when one is set; -1 stands for no version filter. The
    // hashed text carries the number either way.
    QTest::addRow("Alpha v2") << "Alpha" << 2 << int(ProductionGroupingMode::SameRecipeVersion) << "Alpha v2"
                              << "Alpha|SameRecipeVersion|2";
    QTest::addRow("Alpha any version") << "Alpha" << -1 << int(ProductionGroupingMode::ExactSnapshot) << "Alpha"
                                       << "Alpha|ExactSnapshot|-1";
    // A blank filter names the group "All recipes" even though a version is set. The hash,
    // however, takes the spaces and the version as they stand, so this id differs from that of an
    // empty filter.
    QTest::addRow("spaces only") << "   " << 3 << int(ProductionGroupingMode::SameRecipeAcrossVersions)
                                 << "All recipes" << "   |SameRecipeAcrossVersions|3";
}

void TestProductionIntelligence::queryTexts()
{
    QFETCH(QString, filter);
    QFETCH(int, version);
    QFETCH(int, grouping);
    QFETCH(QString, groupIdentity);
    QFETCH(QString, hashedText);
    ProductionIntelligenceQuery query;
    query.recipeFilter = filter;
    query.recipeVersion = version;
    query.groupingMode = ProductionGroupingMode(grouping);
    QCOMPARE(productionIntelligenceGroupIdentity(query), groupIdentity);
    // The id is "pi." followed by the first 12 hex digits, that is 6 bytes, of the SHA-256 of the
    // UTF-8 text.
    const QString expectedId =
        QStringLiteral("pi.")
        + QString::fromLatin1(QCryptographicHash::hash(hashedText.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
    QCOMPARE(productionIntelligenceAnalysisId(query), expectedId);

    // The date range never changes the id.
    query.useDateRange = true;
    query.dateFromUtc = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    QCOMPARE(productionIntelligenceAnalysisId(query), expectedId);
    // This is true for the default row alone. The literal does not depend on the hash computed
    // above, so it still catches a change made to the hashed text in the code and in the table
    // together.
    if (filter.isEmpty() && version == -1)
        QCOMPARE(productionIntelligenceAnalysisId(query), QStringLiteral("pi.c881e99e2aa0"));
}

void TestProductionIntelligence::eligibility_data()
{
    QTest::addColumn<ProductionRecord>("record");
    QTest::addColumn<ProductionIntelligenceQuery>("query");
    // Verdicts by number: 0 fully comparable, 1 partial identity, 3 version mismatch, 4 missing
    // identity, 5 too little evidence, 6 recipe filter or date range not met. Renumbering the enum
    // breaks these rows.
    QTest::addColumn<int>("eligibility");
    QTest::addColumn<QString>("reason");

    const QDateTime nine(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
    const QDateTime ten(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    ProductionIntelligenceQuery range;
    range.useDateRange = true;
    range.dateFromUtc = nine;
    range.dateToUtc = ten;

    ProductionRecord atNine = makeRecord(QStringLiteral("B1"));
    atNine.producedAtUtc = nine;
    ProductionRecord atTen = atNine;
    atTen.producedAtUtc = ten;
    ProductionRecord late = atNine;
    late.producedAtUtc = ten.addSecs(1);
    ProductionRecord blankBatch = atNine;
    blankBatch.batchId = QStringLiteral("   ");
    // The filter is matched against the current recipeName, not the frozen one, trimmed and
    // without regard to case. ALPHA frozen as Beta therefore matches "  alpha ", while Gamma
    // frozen as Alpha does not.
    ProductionRecord upperName = makeRecord(QStringLiteral("B2"), QStringLiteral("ALPHA"));
    upperName.frozen.recipeName = QStringLiteral("Beta");
    ProductionRecord renamed = makeRecord(QStringLiteral("B3"), QStringLiteral("Gamma"));
    renamed.frozen.recipeName = QStringLiteral("Alpha");
    ProductionIntelligenceQuery alpha;
    alpha.recipeFilter = QStringLiteral("  alpha ");
    ProductionIntelligenceQuery versionThree;
    versionThree.recipeVersion = 3;
    // The wanted version is still 3, but grouping across versions does not apply it, so a version
    // 2 record passes.
    ProductionIntelligenceQuery versionThreeAcross = versionThree;
    versionThreeAcross.groupingMode = ProductionGroupingMode::SameRecipeAcrossVersions;
    ProductionRecord noEvidence = makeRecord(QStringLiteral("B4"));
    // A batch size of 0 kg leaves the builder's record without evidence; a size of 12.5 kg is
    // enough to bring it back.
    noEvidence.batchKg = 0.0;
    ProductionRecord noItemsButSize = noEvidence;
    noItemsButSize.batchKg = 12.5;
    // Version 0 makes the identity partial unless the frozen version label is filled in.
    ProductionRecord versionZero = makeRecord(QStringLiteral("B5"), QStringLiteral("Alpha"), 0);
    ProductionRecord versionZeroLabelled = versionZero;
    versionZeroLabelled.frozen.versionNumber = QStringLiteral("1");

    const QString fully = QStringLiteral("Fully comparable within selected grouping.");
    const QString outside = QStringLiteral("Outside selected date range.");
    // Both ends of the range are included: 10:00:00 passes and 10:00:01 does not. A record without
    // a production time falls outside once a range is switched on.
    QTest::addRow("exactly at the start") << atNine << range << 0 << fully;
    QTest::addRow("exactly at the end") << atTen << range << 0 << fully;
    QTest::addRow("one second late") << late << range << 6 << outside;
    QTest::addRow("no production time") << makeRecord(QStringLiteral("B1")) << range << 6 << outside;
    // The members are given by position, so their order in the struct matters. The final false
    // switches the range off, and the record one second past its end is accepted.
    QTest::addRow("dates ignored when off") << late << ProductionIntelligenceQuery{{}, -1,
        ProductionGroupingMode::SameRecipeVersion, nine, ten, false} << 0 << fully;
    // The time lies within the range, so this verdict can come from the identity check and not
    // from the date check.
    QTest::addRow("blank batch id") << blankBatch << range << 4 << "Missing batch or recipe identity.";
    QTest::addRow("filter case-insensitive") << upperName << alpha << 0 << fully;
    QTest::addRow("filter reads the current name") << renamed << alpha << 6 << "Recipe filter mismatch.";
    QTest::addRow("version mismatch") << makeRecord(QStringLiteral("B6"), QStringLiteral("Alpha"), 2) << versionThree
                                      << 3 << "Recipe version mismatch.";
    QTest::addRow("across versions keeps") << makeRecord(QStringLiteral("B6"), QStringLiteral("Alpha"), 2)
                                           << versionThreeAcross << 0 << fully;
    QTest::addRow("no evidence") << noEvidence << ProductionIntelligenceQuery() << 5
                                 << "Insufficient frozen production evidence.";
    QTest::addRow("batch size is evidence") << noItemsButSize << ProductionIntelligenceQuery() << 0 << fully;
    QTest::addRow("version 0 without label") << versionZero << ProductionIntelligenceQuery() << 1
                                             << "Partial identity; limited comparison.";
    QTest::addRow("version 0 with label") << versionZeroLabelled << ProductionIntelligenceQuery() << 0 << fully;
}

void TestProductionIntelligence::eligibility()
{
    QFETCH(ProductionRecord, record);
    QFETCH(ProductionIntelligenceQuery, query);
    QFETCH(int, eligibility);
    QFETCH(QString, reason);
    QString text;
    QCOMPARE(int(evaluateProductionRecordScope(record, query, &text)), eligibility);
    QCOMPARE(text, reason);
    // The reason pointer is optional, and leaving it out must not change the verdict.
    QCOMPARE(int(evaluateProductionRecordScope(record, query)), eligibility);
}

void TestProductionIntelligence::identityOfARecord()
{
    ProductionRecord record = makeRecord(QStringLiteral(" B7 "));
    record.recipeVersion = 0;
    // Without a production record id the identity falls back to the batch id and trims it, whereas
    // recordDisplayId returns the batch id with its spaces. The two can thus differ for one
    // record.
    ProductionRecordIdentity identity = productionRecordIdentity(record);
    QCOMPARE(identity.productionRecordId, QStringLiteral("B7"));
    QCOMPARE(identity.identityCompleteness, 1);
    QCOMPARE(identity.source, QStringLiteral("production_log"));
    QCOMPARE(recordDisplayId(record), QStringLiteral(" B7 "));
    record.productionRecordId = QStringLiteral("P7");
    QCOMPARE(recordDisplayId(record), QStringLiteral("P7"));
    // The version is still 0 here, but the blank recipe name weighs more: completeness goes from 1
    // to 4, the same numbers that the scope check uses for partial and missing identity.
    record.recipeName = QStringLiteral(" ");
    QCOMPARE(productionRecordIdentity(record).identityCompleteness, 4);

    // The fingerprint does not depend on the order of the frozen items.
    ProductionRecord a = makeRecord(QStringLiteral("B8"));
    a.frozen.items = {ProductionRecordItem{0, QStringLiteral("Milk"), {}, 100.0, 0, 0, {}},
                      ProductionRecordItem{1, QStringLiteral("Corn"), {}, 50.0, 0, 0, {}}};
    ProductionRecord b = a;
    // Whole items change places, so the composition is the same. Corn is now at index 0, and
    // raising it from 50 to 51 g per kg must give a different fingerprint.
    std::swap(b.frozen.items[0], b.frozen.items[1]);
    QCOMPARE(productionRecordIdentity(a).compositionFingerprint, productionRecordIdentity(b).compositionFingerprint);
    b.frozen.items[0].gramsPerKg = 51.0;
    QVERIFY(productionRecordIdentity(a).compositionFingerprint != productionRecordIdentity(b).compositionFingerprint);
}

void TestProductionIntelligence::chronologicalOrder()
{
    const QList<ProductionRecord> records{recordAt(QStringLiteral("ten"), QStringLiteral("2024-05-01T10:00:00Z")),
                                          recordAt(QStringLiteral("none"), QString()),
                                          recordAt(QStringLiteral("nine"), QStringLiteral("2024-05-01T09:00:00Z")),
                                          recordAt(QStringLiteral("nine again"), QStringLiteral("2024-05-01T09:00:00Z"))};
    // The sort works on pointers into the list above, which has to stay alive and unchanged
    // meanwhile. A record without a time comes first, and the two at 09:00 keep their log order.
    QList<const ProductionRecord *> pointers;
    for (const ProductionRecord &record : records)
        pointers << &record;
    QStringList order;
    for (const ProductionRecord *record : chronologicalRecords(pointers))
        order << record->batchId;
    QCOMPARE(order, (QStringList{"none", "nine", "nine again", "ten"}));
}

void TestProductionIntelligence::metricStatistics_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("sampleSize");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("mean");
    // The rows fit a base chosen by sample size, times the share of records that have a value. The
    // base is 0.3 for one or two records, 0.55 for three or four, and 0.85 for five and for
    // twelve. One value of two gives 0.3 × 1/2 = 0.15; four of five give 0.85 × 4/5 = 0.68.
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("state");
    // 0 when all records have a value, 1 when some lack it, 2 when none has one.
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("interpretation");
    // With an even count the median is the mean of the middle two, (2 + 3) / 2 = 2.5. The outlier
    // 10 pulls the mean to 16 / 4 = 4.
    QTest::addRow("even count") << QList<double>{1, 2, 3, 10} << 4 << 2.5 << 4.0 << 0.55 << "Observed" << 0
                                << "Observed range 1.00–10.00 kg (median 2.50). Descriptive only; not a quality score.";
    // The values arrive unsorted: the entry in the middle is 1, and the median 3 is found only
    // after sorting.
    QTest::addRow("odd count") << QList<double>{5, 1, 3} << 3 << 3.0 << 3.0 << 0.55 << "Observed" << 0
                               << "Observed range 1.00–5.00 kg (median 3.00). Descriptive only; not a quality score.";
    // A single record is too little evidence although its value is available, while one value out
    // of two records already counts as observed. Given at least one value, the state follows the
    // sample size, not the number of values.
    QTest::addRow("one record") << QList<double>{10} << 1 << 10.0 << 10.0 << 0.3 << "InsufficientEvidence" << 0
                                << "Observation only — more comparable batches are needed before describing "
                                   "consistency.";
    QTest::addRow("one of two") << QList<double>{12.5} << 2 << 12.5 << 12.5 << 0.15 << "Observed" << 1
                                << "Very limited comparison (observed range 12.50–12.50 kg).";
    QTest::addRow("four of five") << QList<double>{1, 1, 1, 1} << 5 << 1.0 << 1.0 << 0.68 << "Observed" << 1
                                  << "Observed range 1.00–1.00 kg (median 1.00). Descriptive only; not a quality "
                                     "score.";
    // The parentheses matter: they build twelve copies of 2.0, where braces would make a list of
    // the two numbers 12 and 2.
    QTest::addRow("twelve of twelve") << QList<double>(12, 2.0) << 12 << 2.0 << 2.0 << 0.85 << "Observed" << 0
                                      << "Observed range 2.00–2.00 kg (median 2.00). Descriptive only; not a "
                                         "quality score.";
    QTest::addRow("no values") << QList<double>{} << 3 << 0.0 << 0.0 << 0.0 << "InsufficientEvidence" << 2
                               << "No measured or recorded values are available for this metric.";
}

void TestProductionIntelligence::metricStatistics()
{
    QFETCH(QList<double>, values);
    QFETCH(int, sampleSize);
    QFETCH(double, median);
    QFETCH(double, mean);
    QFETCH(double, confidence);
    QFETCH(QString, state);
    QFETCH(int, availability);
    QFETCH(QString, interpretation);
    const ProductionConsistencyMetric metric =
        buildConsistencyMetric(QStringLiteral("batch_kg"), QStringLiteral("kg"), values, sampleSize);
    QCOMPARE(metric.availableCount, int(values.size()));
    QCOMPARE(metric.sampleCount, sampleSize);
    QCOMPARE(metric.median, median);
    QCOMPARE(metric.mean, mean);
    // The confidence is a computed fraction, so it is compared within a small tolerance.
    QVERIFY(qAbs(metric.confidence01 - confidence) < 1e-12);
    QCOMPARE(metric.state, state);
    QCOMPARE(int(metric.availability), availability);
    QCOMPARE(metric.interpretation, interpretation);
    QCOMPARE(metric.spread, metric.max - metric.min);
}

void TestProductionIntelligence::planDeviations_data()
{
    QTest::addColumn<double>("used");
    QTest::addColumn<int>("deviations");
    QTest::addColumn<QStringList>("anomalies");
    QTest::addColumn<bool>("recommendsInvestigation");
    // The plan is 100 g per kg × 2 kg = 200 g. 204 g is exactly 2 % off and passes, because the
    // limit must be exceeded. 205 g is 2.5 % off, a deviation; 221 g is 10.5 % off and an anomaly
    // as well.
    QTest::addRow("204 g within two percent") << 204.0 << 0 << QStringList() << false;
    QTest::addRow("205 g deviates") << 205.0 << 1 << QStringList() << true;
    QTest::addRow("221 g is large") << 221.0 << 1 << QStringList{"anom.plan_dev.B1.Milk"} << true;
    // A used amount of 0 means that nothing was recorded, not that the ingredient was left out.
    // Infinity is ignored too, although it would pass a plain check for being greater than zero.
    QTest::addRow("nothing recorded") << 0.0 << 0 << QStringList() << false;
    QTest::addRow("not finite") << std::numeric_limits<double>::infinity() << 0 << QStringList() << false;
}

void TestProductionIntelligence::planDeviations()
{
    QFETCH(double, used);
    QFETCH(int, deviations);
    QFETCH(QStringList, anomalies);
    QFETCH(bool, recommendsInvestigation);
    ProductionRecord record = makeRecord(QStringLiteral("B1"));
    record.lotId = QStringLiteral("L1");
    record.frozen.items = {ProductionRecordItem{0, QStringLiteral("Milk"), {}, 100.0, used, 0, {}}};
    const ProductionIntelligenceReport report = analyzeProductionIntelligence({record}, {});
    QCOMPARE(report.planDeviations.size(), deviations);
    QCOMPARE(anomalyIds(report), anomalies);
    QCOMPARE(report.recommendations.contains(
                 "Investigate actual-versus-plan ingredient deviations and verify recording accuracy."),
             recommendsInvestigation);
    if (deviations > 0) {
        // first() needs a non-empty list, hence the condition. Amounts are printed with one
        // decimal, so 205 reads as 205.0 g.
        const ProductionPlanDeviation &finding = report.planDeviations.first();
        QCOMPARE(finding.recordId, QStringLiteral("B1"));
        QCOMPARE(finding.key(), QStringLiteral("ingredient_amount:Milk"));
        QCOMPARE(finding.classification(), QStringLiteral("ActualDeviation"));
        QCOMPARE(finding.description(),
                 QStringLiteral("Milk: actual %1 g versus planned 200.0 g.").arg(QString::number(used, 'f', 1)));
        QCOMPARE(finding.note(), QStringLiteral("Actual deviation"));
    }
    if (!anomalies.isEmpty())
        QCOMPARE(report.anomalies.first().explanation, QStringLiteral("Milk: actual 221.0 g versus planned 200.0 g."));
}

void TestProductionIntelligence::trends_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("direction");
    // The confidences fit 0.5 for three values plus 0.05 for each further one: four give 0.55, and
    // thirteen give 0.5 + 10 × 0.05 = 1.0. With two values it is 0.
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("description");
    // Equal neighbours do not break a direction, so 80, 82, 82, 85 is rising. A step down and a
    // step up, as in 80, 78, 81, make the trend mixed even though it ends higher than it began.
    QTest::addRow("rising with a flat step") << QList<double>{80, 82, 82, 85} << int(ProductionTrendDirection::Rising)
                                             << 0.55 << "First 80.00 → latest 85.00 (n=4). Descriptive; no extrapolation.";
    QTest::addRow("mixed") << QList<double>{80, 78, 81} << int(ProductionTrendDirection::Mixed) << 0.5
                           << "First 80.00 → latest 81.00 (n=3). Descriptive; no extrapolation.";
    QTest::addRow("falling") << QList<double>{12, 11, 10} << int(ProductionTrendDirection::Falling) << 0.5
                             << "First 12.00 → latest 10.00 (n=3). Descriptive; no extrapolation.";
    QTest::addRow("flat") << QList<double>{5, 5, 5} << int(ProductionTrendDirection::Flat) << 0.5
                          << "First 5.00 → latest 5.00 (n=3). Descriptive; no extrapolation.";
    QTest::addRow("two values") << QList<double>{80, 85} << int(ProductionTrendDirection::InsufficientData) << 0.0
                                << "";
    QTest::addRow("thirteen values") << QList<double>(13, 1.0) << int(ProductionTrendDirection::Flat) << 1.0
                                     << "First 1.00 → latest 1.00 (n=13). Descriptive; no extrapolation.";
}

void TestProductionIntelligence::trends()
{
    QFETCH(QList<double>, values);
    QFETCH(int, direction);
    QFETCH(double, confidence);
    QFETCH(QString, description);
    ProductionIntelligenceReport report;
    // The trend is appended to the report passed in. Two values still add an entry, marked as
    // insufficient, with an empty description and a caveat in its place.
    describeProductionTrend(report, QStringLiteral("yield_percent"), values);
    QCOMPARE(report.trends.size(), 1);
    const ProductionTrend &trend = report.trends.first();
    QCOMPARE(int(trend.direction), direction);
    QVERIFY(qAbs(trend.confidence01 - confidence) < 1e-12);
    QCOMPARE(trend.description, description);
    QCOMPARE(trend.sampleCount, int(values.size()));
    if (values.size() < 3)
        QVERIFY(trend.caveat.startsWith("Do not call a short difference a trend."));

    // The same values through the analysis, in production order rather than log order.
    QList<ProductionRecord> records;
    // Records are added newest first, while value 0 belongs to the earliest day. An analysis in
    // log order would report the rising row as falling. The index is signed, which lets the loop
    // end after 0.
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        ProductionRecord record = makeRecord(QStringLiteral("B%1").arg(i));
        // The record stores the yield as a fraction and the metric is a percentage, so 80 goes in
        // as 0.80.
        record.frozen.yieldFactor = values.at(i) / 100.0;
        record.producedAtUtc = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addDays(i);
        records << record;
    }
    const ProductionIntelligenceReport analysed = analyzeProductionIntelligence(records, {});
    // Yield comes first and moisture second. The moisture trend is listed even though this loop
    // sets no moisture values.
    QCOMPARE(analysed.trends.size(), 2);
    QCOMPARE(int(analysed.trends.first().direction), direction);
    QCOMPARE(analysed.trends.at(1).metricId, QStringLiteral("final_moisture_pct"));
}

void TestProductionIntelligence::confidenceOfTheAnalysis_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("fullEvidence");
    QTest::addColumn<int>("coverage");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("band");
    // Complete evidence does not make up for a small log: one full record has coverage 0, the best
    // value, and still a confidence of just 0.1.
    QTest::addRow("one full record") << 1 << true << 0 << 0.1 << "observation";
    QTest::addRow("two records") << 2 << true << 0 << 0.2 << "very_limited";
    QTest::addRow("three metrics") << 3 << false << 1 << 0.28 << "limited";
    // Nine and ten records stand on either side of a step, from 0.6 and "moderate" to 0.8 and
    // "stronger".
    QTest::addRow("nine records") << 9 << true << 0 << 0.6 << "moderate";
    QTest::addRow("ten records") << 10 << true << 0 << 0.8 << "stronger";
}

void TestProductionIntelligence::confidenceOfTheAnalysis()
{
    QFETCH(int, records);
    QFETCH(bool, fullEvidence);
    QFETCH(int, coverage);
    QFETCH(double, confidence);
    QFETCH(QString, band);
    QList<ProductionRecord> log;
    for (int i = 0; i < records; ++i) {
        ProductionRecord record = makeRecord(QStringLiteral("B%1").arg(i));
        record.frozen.wetMixKg = 2.6;
        record.frozen.yieldFactor = 0.82;
        // Without these two fields the loop sets just wet mix and yield on top of the builder's
        // batch size, and the expected coverage moves from 0 to 1.
        if (fullEvidence) {
            record.frozen.totalEggs = 8;
            record.frozen.hydrationPercent = 30;
        }
        log << record;
    }
    const ProductionIntelligenceReport report = analyzeProductionIntelligence(log, {});
    QCOMPARE(report.sampleSize, records);
    QCOMPARE(int(report.coverage), coverage);
    QVERIFY(qAbs(report.confidence01 - confidence) < 1e-12);
    QCOMPARE(report.confidenceBand, band);
    // The count is 12 with full and with partial evidence alike, so a metric in the list does not
    // imply that it has values.
    QCOMPARE(report.consistencyMetrics.size(), 12);
    QCOMPARE(metricById(report, QStringLiteral("yield_percent")).mean, 82.0);
    QCOMPARE(report.recommendations.contains("Repeat production before drawing process conclusions from a small sample."),
             records < 3);
    // The warning against changing recipes closes the list in all these rows, also when the
    // small-sample advice is present.
    QCOMPARE(report.recommendations.last(),
             QStringLiteral("Do not change recipe composition solely from production correlation. Use Recipe "
                            "Explainability separately when formulation advice is needed."));
    QCOMPARE(report.interpretationNotes.first(),
             records == 1 ? QStringLiteral("One record only — observation, not a consistency pattern.")
                          : QStringLiteral("%1 comparable records included under Same recipe version grouping.")
                                .arg(records));
}

void TestProductionIntelligence::loggedFinishedMassGivesTheYield()
{
    // Three runs of 8 kg wet mix estimated at 97 %; two were weighed afterwards.
    QList<ProductionRecord> log;
    // -1 marks the run that was not weighed. The others give 7.6 / 8 = 95 % and 7.2 / 8 = 90 %,
    // while the middle run keeps its estimate of 97 %. A measured mass thus takes precedence over
    // the stored yield factor.
    const double weighed[] = {7.6, -1.0, 7.2};
    for (int i = 0; i < 3; ++i) {
        ProductionRecord record = makeRecord(QStringLiteral("B%1").arg(i));
        record.frozen.wetMixKg = 8.0;
        record.frozen.yieldFactor = 0.97;
        record.producedAtUtc = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addDays(i);
        if (weighed[i] > 0.0)
            record.processObservations.setFinishedMassKg(
                makeObservationValue(weighed[i], ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
        log << record;
    }
    const ProductionIntelligenceReport report = analyzeProductionIntelligence(log, {});
    const ProductionConsistencyMetric yield = metricById(report, QStringLiteral("yield_percent"));
    // Measured and estimated yields feed the same metric, so all three runs count here. The
    // finished mass has no such fallback and counts the two weighed runs.
    QCOMPARE(yield.availableCount, 3);
    QVERIFY2(qAbs(yield.min - 90.0) < 1e-9 && qAbs(yield.max - 97.0) < 1e-9,
             qPrintable(QStringLiteral("%1..%2").arg(yield.min).arg(yield.max)));
    QVERIFY2(qAbs(yield.median - 95.0) < 1e-9, qPrintable(QString::number(yield.median)));
    // 95 → 97 → 90 in production order: up, then down.
    QCOMPARE(int(report.trends.first().direction), int(ProductionTrendDirection::Mixed));
    QCOMPARE(metricById(report, QStringLiteral("finished_mass_kg")).availableCount, 2);
}

void TestProductionIntelligence::duplicatesAndVersionMix()
{
    ProductionRecord first = makeRecord(QStringLiteral("B"), QStringLiteral("Alpha"), 1);
    // The batch is X, but the production record id B is the one displayed, so this is a repeat of
    // the first record.
    ProductionRecord sameId = makeRecord(QStringLiteral("X"), QStringLiteral("Alpha"), 2);
    sameId.productionRecordId = QStringLiteral("B");
    ProductionRecord thirdCopy = first;
    ProductionRecord outOfRange = makeRecord(QStringLiteral("C"));
    ProductionRecord laterC = makeRecord(QStringLiteral("C"), QStringLiteral("Alpha"), 2);
    // The list below holds copies, so the change has to be made before the log is built.
    outOfRange.batchKg = 0.0; // excluded: no evidence
    const QList<ProductionRecord> log{first, sameId, thirdCopy, outOfRange, laterC};

    const ProductionIntelligenceReport report = analyzeProductionIntelligence(log, {});
    // B is taken once, from the first record that carries it. The C without evidence does not use
    // up its id, so the later C is included and the id appears in both lists.
    QCOMPARE(report.includedRecordIds, (QStringList{"B", "C"}));
    QCOMPARE(report.excludedRecordIds, (QStringList{"B", "B", "C"}));
    // Each repeat of B raises its own anomaly under the same id, so anomaly ids are not unique.
    // The version mix comes from the two included records, B in version 1 and C in version 2.
    QCOMPARE(anomalyIds(report), (QStringList{"anom.duplicate.B", "anom.duplicate.B", "anom.version_mixed"}));
    QCOMPARE(report.anomalies.first().severity, ProductionIntelligenceSeverity::Warning);
    QCOMPARE(report.recordEvaluations.size(), 5);
    // The evaluation covers the record alone. A repeat keeps its comparable verdict, and the
    // duplicate shows in the excluded ids and the anomalies.
    QCOMPARE(report.recordEvaluations.at(1).reason, QStringLiteral("Fully comparable within selected grouping."));
    QCOMPARE(report.anomalies.at(2).recordIds, (QStringList{"B", "C"}));

    ProductionIntelligenceQuery across;
    across.groupingMode = ProductionGroupingMode::SameRecipeAcrossVersions;
    QVERIFY(!anomalyIds(analyzeProductionIntelligence(log, across)).contains("anom.version_mixed"));
}

void TestProductionIntelligence::lotAssociations()
{
    ProductionRecord record = makeRecord(QStringLiteral("B1"));
    record.lotId = QStringLiteral(" L1 ");
    // The supplier's lot number is preferred as the key, which makes this lot S and not inv-1. The
    // inventory id serves when there is no number, and a usage with neither adds no association.
    InventoryLotUsage bySupplierNumber;
    bySupplierNumber.inventoryLotId = QStringLiteral("inv-1");
    bySupplierNumber.supplierLotNumber = QStringLiteral("S");
    bySupplierNumber.supplierName = QStringLiteral("Mill");
    InventoryLotUsage byInventoryId;
    byInventoryId.inventoryLotId = QStringLiteral("inv-2");
    InventoryLotUsage anonymous;
    record.processObservations.lotUsages = {bySupplierNumber, byInventoryId, anonymous};
    // Once trimmed, this number is the key S that the lot usage already gave. The batch must be
    // listed once for it, and the supplier name from the lot usage must remain.
    ProductionIngredientUsage sameNumber;
    sameNumber.lotNumber = QStringLiteral(" S ");
    record.processObservations.ingredientUsages = {sameNumber};

    const ProductionIntelligenceReport report = analyzeProductionIntelligence({record}, {});
    QStringList keys;
    for (const ProductionLotAssociation &association : report.lotAssociations)
        keys << association.lotKey;
    QCOMPARE(keys, (QStringList{"L1", "S", "inv-2"}));
    QCOMPARE(report.lotAssociations.at(1).batchIds, QStringList{"B1"});
    QCOMPARE(report.lotAssociations.at(1).supplierName, QStringLiteral("Mill"));
    QCOMPARE(report.lotAssociations.at(1).description, QStringLiteral("1 batch(es) reference lot S."));
    // Several lots within a single batch are enough to raise this anomaly.
    QVERIFY(anomalyIds(report).contains("anom.lot_change"));
    QVERIFY(!report.recommendations.contains("Capture lot numbers where available for traceability."));
}

void TestProductionIntelligence::cookingMethods()
{
    QList<ProductionRecord> log;
    // Methods are compared trimmed and in lower case, so the three spellings are one method. The
    // growing log size numbers the batches B0, B1 and B2.
    for (const QString &method : {QStringLiteral("Boil"), QStringLiteral("boil "), QStringLiteral("BOIL")}) {
        ProductionRecord record = makeRecord(QStringLiteral("B%1").arg(log.size()));
        record.processObservations.cookingMethod = method;
        log << record;
    }
    QVERIFY(analyzeProductionIntelligence(log, {}).notableDifferences.isEmpty());

    log[1].processObservations.cookingMethod = QStringLiteral("Steam");
    // The same pair of methods is classed as notable across two batches and as merely descriptive
    // across all three.
    const QList<ProductionRecord> two = log.mid(0, 2);
    const ProductionIntelligenceReport notable = analyzeProductionIntelligence(two, {});
    QCOMPARE(notable.notableDifferences.size(), 1);
    QCOMPARE(notable.notableDifferences.first().classification, QStringLiteral("Notable"));
    QCOMPARE(notable.notableDifferences.first().description,
             QStringLiteral("Cooking method differed across comparable batches (boil, steam)."));
    QCOMPARE(analyzeProductionIntelligence(log, {}).notableDifferences.first().classification,
             QStringLiteral("Descriptive"));

    // Observed values enter their metrics, zeros and negatives too, but never a non-finite one.
    log[0].processObservations.setWasteMassKg(observed(0.0));
    log[1].processObservations.setExtraWaterMl(observed(-5.0));
    log[2].processObservations.setFinalMoisturePct(observed(std::numeric_limits<double>::quiet_NaN()));
    const ProductionIntelligenceReport report = analyzeProductionIntelligence(log, {});
    // The three values sit on different records and metrics. A count of 1 therefore shows that a
    // measured 0.0 was counted and that the records without a value were not.
    QCOMPARE(metricById(report, QStringLiteral("waste_mass_kg")).availableCount, 1);
    QCOMPARE(metricById(report, QStringLiteral("extra_water_ml")).min, -5.0);
    QCOMPARE(metricById(report, QStringLiteral("final_moisture_pct")).availableCount, 0);
}

void TestProductionIntelligence::emptyLogSummaryAndExport()
{
    const ProductionIntelligenceReport report = analyzeProductionIntelligence(
        {}, {}, QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC));
    // The time given as the third argument reaches the report as ISO text with a trailing Z, which
    // keeps the test independent of the clock.
    QCOMPARE(report.generatedAtUtc, QStringLiteral("2024-05-01T08:30:00Z"));
    QCOMPARE(report.groupIdentity, QStringLiteral("All recipes"));
    QCOMPARE(report.confidenceBand, QStringLiteral("none"));
    const QString expected = QStringLiteral(
        "Production Intelligence Summary\n"
        "Grouping: Same recipe version\n"
        "Included records: 0\n"
        "Coverage: Unavailable\n"
        "Confidence: 0.00 (None)\n"
        "No production records matched the selected scope.\n"
        "\n"
        "Recommendations\n"
        "- Commit batches and capture Production Log entries before running Production Intelligence.\n"
        "\n"
        "This analysis is observational. Correlation is not causation. No catch-performance claims.");
    QCOMPARE(productionIntelligenceSummaryText(report), expected);
    // With no metrics, trends or anomalies to add, the full result text is the same as the
    // summary.
    QCOMPARE(productionIntelligenceResultText(report), expected);

    const QByteArray document = productionIntelligenceReportDocument(report);
    const QJsonObject json = QJsonDocument::fromJson(document).object();
    // The fallback -1 tells a missing key from a real 0.
    QCOMPARE(json.value("sampleSize").toInt(-1), 0);
    QCOMPARE(json.value("coverage").toString(), QStringLiteral("Unavailable"));
    // An empty log lists no metrics, unlike the logs with records, which list 12.
    QCOMPARE(json.value("consistencyMetrics").toArray().size(), 0);
    QVERIFY(json.value("anomalies").isArray());
    QCOMPARE(json.value("recommendations").toArray().size(), 1);
    QCOMPARE(json.keys().size(), 14);
    // Keys in code order, four-space indent.
    QVERIFY(document.indexOf("\"confidence01\"") < document.indexOf("\"confidenceBand\""));
    QVERIFY(document.indexOf("\"analysisId\"") < document.indexOf("\"anomalies\""));
    QVERIFY(document.contains("\n    \"analysisId\""));

    const QJsonObject fresh = productionIntelligenceReportToJson(ProductionIntelligenceReport());
    QCOMPARE(fresh.value("groupingMode").toString(), QStringLiteral("SameRecipeVersion"));
    QCOMPARE(fresh.value("schemaVersion").toInt(), 1);
    // An absent key would come back as "missing", so this shows that the key is written even while
    // no band has been set.
    QCOMPARE(fresh.value("confidenceBand").toString(QStringLiteral("missing")), QString());
}

void TestProductionIntelligence::exportOfAnAnalysis()
{
    ProductionRecord record = makeRecord(QStringLiteral("B"));
    // Passing the same record twice makes the second one a duplicate, the one anomaly expected
    // here.
    const ProductionIntelligenceReport report = analyzeProductionIntelligence({record, record}, {});
    const QJsonObject json = productionIntelligenceReportToJson(report);
    const QJsonArray anomalies = json.value("anomalies").toArray();
    QCOMPARE(anomalies.size(), 1);
    const QJsonObject duplicate = anomalies.first().toObject();
    QCOMPARE(duplicate.value("type").toString(), QStringLiteral("DuplicateProductionRecord"));
    QCOMPARE(duplicate.value("severity").toString(), QStringLiteral("Warning"));
    // QJsonObject returns its keys sorted, hence the alphabetical list. The comparison is exact,
    // so a newly exported field has to be added here, and the affected record ids are not part of
    // an exported anomaly.
    QCOMPARE(duplicate.keys(), (QStringList{"anomalyId", "explanation", "severity", "suggestedCheck", "type"}));
    const QJsonArray metrics = json.value("consistencyMetrics").toArray();
    QCOMPARE(metrics.size(), 12);
    QCOMPARE(metrics.at(0).toObject().keys().size(), 11);
    QCOMPARE(metrics.at(0).toObject().value("availableCount").toInt(), 1);

    const QString text = productionIntelligenceResultText(report);
    // Metrics by their names, and the one record's value rounded as the screens round it.
    QVERIFY2(text.contains("\nConsistency metrics\n- Batch size (kg): 2.00. Observation only"), qPrintable(text));
    // The text leaves out a metric that has no values, while the JSON above still holds all 12.
    QVERIFY(!text.contains("Wet mix (kg)"));
    QVERIFY(!text.contains("batch_kg"));
    QVERIFY(text.contains("\nAnomalies\n- [Warning] Duplicate production record ID detected."));
}

void TestProductionIntelligence::agreesWithAStraightforwardReading_data()
{
    QTest::addColumn<ProductionIntelligenceQuery>("query");
    QTest::addRow("every record") << ProductionIntelligenceQuery();
    ProductionIntelligenceQuery filtered;
    // Trimmed and compared without regard to case, this matches "Recipe 1". Version 2 belongs to
    // odd indexes that are not multiples of 7, so record 1 passes, while record 4 has version 1
    // and record 7 version 0.
    filtered.recipeFilter = QStringLiteral(" recipe 1 ");
    filtered.recipeVersion = 2;
    QTest::addRow("one recipe in one version") << filtered;
    ProductionIntelligenceQuery dated;
    dated.groupingMode = ProductionGroupingMode::SameRecipeAcrossVersions;
    dated.useDateRange = true;
    // The generated times start at 06:00 on 1 January, so this range takes in the records 18 to 54
    // hours later, with both ends included. Times given at a two-hour offset are judged by their
    // instant.
    dated.dateFromUtc = QDateTime(QDate(2025, 1, 2), QTime(0, 0), Qt::UTC);
    dated.dateToUtc = QDateTime(QDate(2025, 1, 3), QTime(12, 0), Qt::UTC);
    QTest::addRow("a date range across versions") << dated;
}

// Record by record, as the analysis is described: every record's eligibility
// and reason from the public check, the first of each display id taken, and
// one deviation per line off its plan by more than 2 % (an anomaly past 10 %).
void TestProductionIntelligence::agreesWithAStraightforwardReading()
{
    QFETCH(ProductionIntelligenceQuery, query);
    const QList<ProductionRecord> log = generatedLog();
    const ProductionIntelligenceReport report = analyzeProductionIntelligence(log, query);

    QStringList seen;
    QStringList deviations;
    QStringList largeDeviations;
    // There is one evaluation per record in log order, excluded ones too, so the same index serves
    // both lists below.
    QCOMPARE(report.recordEvaluations.size(), log.size());
    for (qsizetype i = 0; i < log.size(); ++i) {
        const ProductionRecord &record = log.at(i);
        QString reason;
        const ProductionRecordEligibility eligibility = evaluateProductionRecordScope(record, query, &reason);
        const ProductionRecordEvaluation &evaluation = report.recordEvaluations.at(i);
        QCOMPARE(evaluation.recordId, recordDisplayId(record));
        QCOMPARE(int(evaluation.eligibility), int(eligibility));
        QCOMPARE(evaluation.reason, reason);
        // An id is reserved only by a record that is taken. One that fails the scope check leaves
        // its id free for a later record.
        const bool taken = (eligibility == ProductionRecordEligibility::FullyComparable
                            || eligibility == ProductionRecordEligibility::PartialIdentity)
                           && !seen.contains(evaluation.recordId);
        if (!taken)
            continue;
        seen << evaluation.recordId;
        for (const ProductionRecordItem &item : record.frozen.items) {
            const double planned = item.gramsPerKg * record.frozen.batchKg;
            // The negated comparisons skip NaN along with zero and negative amounts. Lines from a
            // frozen batch of 0 kg also end here, before the division by the planned amount.
            if (!(item.totalGramsUsed > 0.0) || !(planned > 0.0))
                continue;
            const double off = std::abs(item.totalGramsUsed - planned) / planned;
            const QString text = QStringLiteral("%1: actual %2 g versus planned %3 g.")
                                     .arg(item.name, QString::number(item.totalGramsUsed, 'f', 1),
                                          QString::number(planned, 'f', 1));
            if (off > 0.02)
                deviations << evaluation.recordId + QLatin1Char('|') + text;
            // Deviations carry the display id, but anomaly ids are built from the batch id. Record
            // 11 uses 10 × 4 + 20.25 = 60.25 g of salt against 40 g planned: its deviation is
            // listed under PR-5 and its anomaly is anom.plan_dev.B11.Salt.
            if (off > 0.1)
                largeDeviations << QStringLiteral("anom.plan_dev.%1.%2|").arg(record.batchId, item.name) + text;
        }
    }
    QCOMPARE(report.includedRecordIds, seen);
    // Two empty lists would compare equal and prove nothing, so a query that takes records must
    // also find deviations.
    QVERIFY2(!deviations.isEmpty() || seen.isEmpty(), "the generated log has lines off their plan");

    QStringList reported;
    for (const ProductionPlanDeviation &deviation : report.planDeviations) {
        reported << deviation.recordId + QLatin1Char('|') + deviation.description();
        QCOMPARE(deviation.key(), QStringLiteral("ingredient_amount:") + deviation.ingredientName);
    }
    // The order counts as well: deviations follow the log and then the items within a record, not
    // the production time.
    QCOMPARE(reported, deviations);
    QStringList anomalies;
    // The log raises other anomalies too, such as the duplicates of B3, so the list is narrowed to
    // one type before it is compared.
    for (const ProductionAnomaly &anomaly : report.anomalies) {
        if (anomaly.type == ProductionAnomalyType::LargeActualPlanDeviation)
            anomalies << anomaly.anomalyId + QLatin1Char('|') + anomaly.explanation;
    }
    QCOMPARE(anomalies, largeDeviations);
}

void TestProductionIntelligence::chronologicalOrderOfAGeneratedLog()
{
    const QList<ProductionRecord> log = generatedLog();
    QList<const ProductionRecord *> pointers;
    for (const ProductionRecord &record : log)
        pointers << &record;
    QList<const ProductionRecord *> expected = pointers;
    // The sort must be stable, because times repeat in this log and records with equal times have
    // to stay in log order. Two missing times count as equal; returning true for them would break
    // the strict ordering that the algorithm relies on.
    std::stable_sort(expected.begin(), expected.end(), [](const ProductionRecord *a, const ProductionRecord *b) {
        if (a->producedAtUtc.isNull() || b->producedAtUtc.isNull())
            return a->producedAtUtc.isNull() && !b->producedAtUtc.isNull();
        return a->producedAtUtc < b->producedAtUtc;
    });
    // The pointers themselves are compared, so a record cannot be mistaken for another one with
    // equal contents.
    QVERIFY(chronologicalRecords(pointers) == expected);
}

// The tests run on QCoreApplication and need no display. The moc file is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProductionIntelligence)
#include "TestProductionIntelligence.moc"
