/*
 * Checks how the scores of a RecipeCompositionInsight are captured into a PredictionSnapshot and
 * how that snapshot is written to JSON and read back. capturePredictionSnapshot treats scores in
 * three ways, each with its own test: fractions, scores out of 100, and scores kept unscaled. A
 * score that cannot be used is marked absent through has, and an absent score is left out of the
 * JSON.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "production/PredictionCapture.h"

#include <QJsonObject>
#include <QtTest>

#include <limits>

class TestPredictionCapture : public QObject
{
    Q_OBJECT
private slots:
    void fractions_data();
    void fractions();
    void scoresOutOf100_data();
    void scoresOutOf100();
    void headerFields();
    void nonFiniteScoresAreAbsent();
    void jsonKeepsWhatIsPresent();
};

// A fraction a hair outside 0 to 1 is pulled to the nearest end, but a clear miss is dropped
// rather than clamped: 1.0000000005 is stored as 1.0, while 1.01 is absent. An absent number still
// reads as 0.0, so has must be checked before value.
void TestPredictionCapture::fractions_data()
{
    QTest::addColumn<double>("binding");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("stored");
    QTest::addRow("just above 1") << 1.0000000005 << true << 1.0;
    QTest::addRow("1.01") << 1.01 << false << 0.0;
    QTest::addRow("just below 0") << -0.0000000005 << true << 0.0;
    QTest::addRow("-0.1") << -0.1 << false << 0.0;
    QTest::addRow("0.4") << 0.4 << true << 0.4;
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << 0.0;
}

void TestPredictionCapture::fractions()
{
    QFETCH(double, binding);
    QFETCH(bool, present);
    QFETCH(double, stored);
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.leakageScore = binding;
    const PredictionSnapshot s = capturePredictionSnapshot(insight, BaitType::Boilie, "1.0", QDateTime());
    QCOMPARE(s.binding01.has, present);
    QCOMPARE(s.binding01.value, stored);
    QCOMPARE(s.leakage01.has, present);
}

// These scores are divided by 100 and limited to 0 to 1, so unlike a fraction an out-of-range one
// stays present: 120 gives 1.2 and is stored as 1.0.
void TestPredictionCapture::scoresOutOf100_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("stored");
    QTest::addRow("120") << 120.0 << 1.0;
    QTest::addRow("-5") << -5.0 << 0.0;
    QTest::addRow("64") << 64.0 << 0.64;
}

void TestPredictionCapture::scoresOutOf100()
{
    QFETCH(double, score);
    QFETCH(double, stored);
    RecipeCompositionInsight insight;
    insight.structureScore = score;
    insight.buoyancyScore = score;
    insight.densityScore = score;
    const PredictionSnapshot s = capturePredictionSnapshot(insight, BaitType::Boilie, "1.0", QDateTime());
    for (const OptionalNumber &n : {s.structure01, s.buoyancy01, s.density01}) {
        QVERIFY(n.has);
        QVERIFY2(qAbs(n.value - stored) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(n.value).arg(stored)));
    }
}

void TestPredictionCapture::headerFields()
{
    RecipeCompositionInsight insight;
    // Noon at an offset of 7200 seconds is 10:00 UTC. QDateTime equality compares the moment, not
    // the zone, so the timeSpec check below is what proves the conversion.
    const QDateTime local(QDate(2025, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
    PredictionSnapshot s = capturePredictionSnapshot(insight, BaitType::Popup, "   ", local);
    QCOMPARE(s.appVersion, QStringLiteral(QVN_VERSION));
    QCOMPARE(s.storedBaitTypeWord, QStringLiteral("popup"));
    QCOMPARE(s.capturedAtUtc, local);
    QCOMPARE(s.capturedAtUtc.timeSpec(), Qt::UTC);
    QCOMPARE(s.schemaVersion, 1);
    QVERIFY(s.analysisRevision.isEmpty());

    // An invalid time falls back to the current one; the 5 seconds allow for a slow run.
    s = capturePredictionSnapshot(insight, BaitType::Boilie, " 2.1 ", QDateTime());
    QCOMPARE(s.appVersion, QStringLiteral("2.1"));
    QVERIFY(qAbs(s.capturedAtUtc.secsTo(QDateTime::currentDateTimeUtc())) < 5);
}

void TestPredictionCapture::nonFiniteScoresAreAbsent()
{
    RecipeCompositionInsight insight;
    insight.performanceScore = std::numeric_limits<double>::quiet_NaN();
    insight.recipeQualityScore = 142.5; // unscaled, kept as is
    const PredictionSnapshot s = capturePredictionSnapshot(insight, BaitType::Boilie, "1", QDateTime());
    QVERIFY(!s.performanceScore.has);
    QCOMPARE(s.recipeQualityScore.value, 142.5);
    const QJsonObject o = writePredictionSnapshotJson(s);
    QVERIFY(!o.contains(QLatin1String("performanceScore")));
    QCOMPARE(o.value(QLatin1String("recipeQualityScore")).toDouble(), 142.5);
}

void TestPredictionCapture::jsonKeepsWhatIsPresent()
{
    PredictionSnapshot s;
    s.capturedAtUtc = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    s.hardness01.set(0.625);
    const QJsonObject o = writePredictionSnapshotJson(s);
    QStringList keys = o.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"capturedAtUtc", "hardness01", "schemaVersion"}));
    const PredictionSnapshot back = readPredictionSnapshotJson(o);
    QCOMPARE(back.hardness01, s.hardness01);
    QCOMPARE(back.capturedAtUtc, s.capturedAtUtc);
    QVERIFY(!back.binding01.has);

    // A version read from JSON is kept on writing, not replaced by the default 1; an object
    // without one is read as version 1.
    QJsonObject seven = o;
    seven.insert(QStringLiteral("schemaVersion"), 7);
    QCOMPARE(writePredictionSnapshotJson(readPredictionSnapshotJson(seven)).value(QLatin1String("schemaVersion")).toInt(),
             7);
    QCOMPARE(readPredictionSnapshotJson(QJsonObject()).schemaVersion, 1);
}

QTEST_GUILESS_MAIN(TestPredictionCapture)
#include "TestPredictionCapture.moc"
