/*
 * Checks how a prediction snapshot is written to JSON and read back. The table-driven tests parse
 * a JSON text, read it into a snapshot and write that out again, so one table row covers both
 * directions. Optional figures carry a has flag beside their value, which tells a recorded 0 from
 * a figure that is absent. Each test works on its own snapshot, so nothing carries over between
 * them.
 */
#include "core/production/PredictionSnapshot.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

class TestPredictionSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void writesOnlyPresentValues();
    void schemaVersion_data();
    void schemaVersion();
    void valueKeys_data();
    void valueKeys();
    void nonFiniteValueWritesNoKey();
    void capturedTime_data();
    void capturedTime();
};

void TestPredictionSnapshot::defaults()
{
    const PredictionSnapshot s;
    QCOMPARE(s.schemaVersion, 1);
    QVERIFY(!s.capturedAtUtc.isValid());
    QVERIFY(!s.binding01.has && !s.performanceScore.has && !s.waterAbsorption01.has);
}

void TestPredictionSnapshot::writesOnlyPresentValues()
{
    PredictionSnapshot s;
    s.capturedAtUtc = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22), Qt::UTC);
    s.storedBaitTypeWord = QStringLiteral("popup");
    s.hardness01.set(0.4);
    const QJsonObject o = writePredictionSnapshotJson(s);
    // Sorting frees the comparison from the order in which the object lists its keys. Two of the
    // four keys come from fields with other names or defaults: baitType from storedBaitTypeWord,
    // and schemaVersion although it was not set here.
    QStringList keys = o.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"baitType", "capturedAtUtc", "hardness01", "schemaVersion"}));
    QCOMPARE(o.value(QLatin1String("capturedAtUtc")).toString(), QStringLiteral("2024-05-01T14:03:22Z"));

    // Reading the written object back must restore the set fields and leave the others absent, not
    // turn them into zeros.
    const PredictionSnapshot back = readPredictionSnapshotJson(o);
    QCOMPARE(back.capturedAtUtc, s.capturedAtUtc);
    QCOMPARE(back.storedBaitTypeWord, s.storedBaitTypeWord);
    QCOMPARE(back.hardness01, s.hardness01);
    QVERIFY(!back.binding01.has);
    QVERIFY(back.appVersion.isEmpty());
}

void TestPredictionSnapshot::schemaVersion_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("version");
    QTest::addRow("missing") << QByteArray("{}") << 1;
    // A version above the default of 1 survives reading and writing, so a file from a newer
    // program is not relabelled as old.
    QTest::addRow("newer kept") << QByteArray(R"({"schemaVersion":7})") << 7;
    // Text is not converted to a number: "2" falls back to 1, just as the fraction 1.5 below is
    // not rounded.
    QTest::addRow("not an integer") << QByteArray(R"({"schemaVersion":"2"})") << 1;
    QTest::addRow("fraction") << QByteArray(R"({"schemaVersion":1.5})") << 1;
}

void TestPredictionSnapshot::schemaVersion()
{
    QFETCH(QByteArray, json);
    QFETCH(int, version);
    const PredictionSnapshot s = readPredictionSnapshotJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(s.schemaVersion, version);
    QCOMPARE(writePredictionSnapshotJson(s).value(QLatin1String("schemaVersion")).toInt(), version);
}

void TestPredictionSnapshot::valueKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("value");
    QTest::addRow("number") << QByteArray(R"({"binding01":0.7})") << true << 0.7;
    // A zero in the file counts as recorded, unlike null or a missing key, although value is 0.0
    // in all three cases.
    QTest::addRow("recorded zero") << QByteArray(R"({"binding01":0})") << true << 0.0;
    QTest::addRow("null is not recorded") << QByteArray(R"({"binding01":null})") << false << 0.0;
    QTest::addRow("missing") << QByteArray("{}") << false << 0.0;
    // Presence hangs on the key holding something other than null, so text sets the flag even
    // though no number can be read from it.
    QTest::addRow("text reads as zero") << QByteArray(R"({"binding01":"high"})") << true << 0.0;
    QTest::addRow("out of range kept unclamped") << QByteArray(R"({"binding01":1.4})") << true << 1.4;
}

void TestPredictionSnapshot::valueKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, present);
    QFETCH(double, value);
    const PredictionSnapshot s = readPredictionSnapshotJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(s.binding01.has, present);
    QCOMPARE(s.binding01.value, value);
    // Absent figures must stay absent after writing, so null in the input comes out as no key at
    // all.
    QCOMPARE(writePredictionSnapshotJson(s).contains(QLatin1String("binding01")), present);
}

void TestPredictionSnapshot::nonFiniteValueWritesNoKey()
{
    PredictionSnapshot s;
    // JSON has no notation for NaN. The finite score set next shows that one bad figure does not
    // stop the others from being written.
    s.performanceScore.set(std::numeric_limits<double>::quiet_NaN());
    s.recipeQualityScore.set(72.5);
    const QJsonObject o = writePredictionSnapshotJson(s);
    QVERIFY(!o.contains(QLatin1String("performanceScore")));
    QCOMPARE(o.value(QLatin1String("recipeQualityScore")).toDouble(), 72.5);
}

void TestPredictionSnapshot::capturedTime_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addRow("utc text") << QByteArray(R"({"capturedAtUtc":"2024-05-01T14:03:22Z"})") << true;
    // 16:03:22 at +02:00 is 14:03:22 UTC, so this row ends in the same written text as the one
    // above.
    QTest::addRow("offset text") << QByteArray(R"({"capturedAtUtc":"2024-05-01T16:03:22+02:00"})") << true;
    QTest::addRow("unparsable") << QByteArray(R"({"capturedAtUtc":"yesterday"})") << false;
    QTest::addRow("empty") << QByteArray(R"({"capturedAtUtc":""})") << false;
}

void TestPredictionSnapshot::capturedTime()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    const PredictionSnapshot s = readPredictionSnapshotJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(s.capturedAtUtc.isValid(), valid);
    const QJsonObject o = writePredictionSnapshotJson(s);
    // A time that could not be parsed leaves no key behind, instead of an empty or invalid text.
    QCOMPARE(o.contains(QLatin1String("capturedAtUtc")), valid);
    if (valid)
        QCOMPARE(o.value(QLatin1String("capturedAtUtc")).toString(), QStringLiteral("2024-05-01T14:03:22Z"));
}

QTEST_GUILESS_MAIN(TestPredictionSnapshot)
#include "TestPredictionSnapshot.moc"
