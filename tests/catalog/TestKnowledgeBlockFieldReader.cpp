/*
 * Checks how one optional field is read out of a JSON block: an accepted value goes to the
 * caller's target and sets the shared found flag, while anything else leaves both as they were.
 * Each test builds a block, starts a log capture, hands the block, flag and id to a reader, and
 * then compares flag, target and log. Whether a refused number is logged depends on process-wide
 * switches, which are turned on before each test and off after it. A test that changes an
 * environment variable itself has to apply the switches again.
 */
#include "support/LogCapture.h"

#include "catalog/KnowledgeBlockFieldReader.h"
#include "platform/DiagnosticSwitches.h"

#include <QJsonDocument>
#include <QtTest>

using Report = KnowledgeBlockFieldReader::Report;

class TestKnowledgeBlockFieldReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void numberFields_data();
    void numberFields();
    void textFields_data();
    void textFields();
    void absentKeyIsSilent();
    void reportsOnlyWithSwitch();
};

namespace {

// Text that is not valid JSON gives an empty object here, so a typo in a literal looks like an
// absent key instead of failing the test.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

void TestKnowledgeBlockFieldReader::init()
{
    qputenv("QVN_DEBUG_LIQUID_COMPOSITION", "1");
    qputenv("QVN_DEBUG_PRESERVATION", "1");
    // Has to follow both qputenv calls, so that the new values are there when the switches are
    // applied.
    applyDiagnosticSwitches();
}

// QtTest runs this after each test function and each data row, also after a failed one, so no
// switch stays on.
void TestKnowledgeBlockFieldReader::cleanup()
{
    qunsetenv("QVN_DEBUG_LIQUID_COMPOSITION");
    qunsetenv("QVN_DEBUG_PRESERVATION");
    applyDiagnosticSwitches();
}

void TestKnowledgeBlockFieldReader::numberFields_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("reportTag"); // empty: no report

    const QString liquid = QStringLiteral("[LIQUID_COMPOSITION_LOAD]");
    const QString pres = QStringLiteral("[PRESERVATION_LOAD]");
    QTest::addRow("liquid percent 0") << "liquidPercent" << QByteArray(R"({"v":0})") << true << 0.0 << "";
    QTest::addRow("liquid percent 100") << "liquidPercent" << QByteArray(R"({"v":100})") << true << 100.0 << "";
    // Both ends of the range are accepted: 0 and 100 are taken, while -0.1 and 100.5 are refused,
    // not clamped. The 7.0 expected for refused rows is the value the target starts with.
    QTest::addRow("liquid percent 100.5") << "liquidPercent" << QByteArray(R"({"v":100.5})") << false << 7.0 << liquid;
    QTest::addRow("liquid percent -0.1") << "liquidPercent" << QByteArray(R"({"v":-0.1})") << false << 7.0 << liquid;
    // Types are not converted: the text "50" is refused although its number would be in range.
    QTest::addRow("percent given as text") << "liquidPercent" << QByteArray(R"({"v":"50"})") << false << 7.0 << liquid;
    QTest::addRow("percent given as bool") << "preservationPercent" << QByteArray(R"({"v":true})") << false << 7.0 << pres;
    QTest::addRow("preservation percent 42") << "preservationPercent" << QByteArray(R"({"v":42})") << true << 42.0 << "";
    QTest::addRow("fraction 1") << "preservationFraction" << QByteArray(R"({"v":1})") << true << 1.0 << "";
    // A fraction ends at 1 where a percent ends at 100, so 1.2 is out of range here.
    QTest::addRow("fraction 1.2") << "preservationFraction" << QByteArray(R"({"v":1.2})") << false << 7.0 << pres;
    QTest::addRow("null is silent") << "preservationFraction" << QByteArray(R"({"v":null})") << false << 7.0 << "";
    QTest::addRow("array is not a number") << "liquidPercent" << QByteArray(R"({"v":[1]})") << false << 7.0 << liquid;
}

void TestKnowledgeBlockFieldReader::numberFields()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, json);
    QFETCH(bool, taken);
    QFETCH(double, expected);
    QFETCH(QString, reportTag);

    const QJsonObject block = QJsonDocument::fromJson(json).object();
    bool found = false;
    double target = 7.0; // what the caller had put there
    const QString id = QStringLiteral("salmon_oil");
    LogCapture log;
    // The same report kind is passed for all rows, yet the preservation rows expect the
    // preservation tag, so for the number readers the tag follows the method called.
    KnowledgeBlockFieldReader r(block, found, id, Report::LiquidComposition);
    // A reader name matching neither comparison falls through to the fraction reader, so a
    // misspelt name in a row is not noticed here.
    if (reader == QLatin1String("liquidPercent"))
        r.readLiquidPercentField(QStringLiteral("v"), target);
    else if (reader == QLatin1String("preservationPercent"))
        r.readPreservationPercentField(QStringLiteral("v"), target);
    else
        r.readPreservationFractionField(QStringLiteral("v"), target);

    QCOMPARE(found, taken);
    QCOMPARE(target, expected);
    const QStringList reports = log.linesContaining(QStringLiteral("ignored invalid field"));
    if (reportTag.isEmpty()) {
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    } else {
        // Comparing the whole list also proves that the refused value was reported exactly once.
        QCOMPARE(reports, QStringList{reportTag + QStringLiteral(" ignored invalid field=v id=salmon_oil")});
    }
}

void TestKnowledgeBlockFieldReader::textFields_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("expected");
    QTest::addRow("trimmed") << QByteArray(R"({"t":"  supplier_spec  "})") << true << "supplier_spec";
    // The text is trimmed before it is judged, so blanks alone count as no value and the old text
    // stays.
    QTest::addRow("blanks only") << QByteArray(R"({"t":"   "})") << false << "before";
    QTest::addRow("number is not text") << QByteArray(R"({"t":5})") << false << "before";
    QTest::addRow("null") << QByteArray(R"({"t":null})") << false << "before";
}

void TestKnowledgeBlockFieldReader::textFields()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, taken);
    QFETCH(QString, expected);
    const QJsonObject block = QJsonDocument::fromJson(json).object();
    bool found = false;
    QString target = QStringLiteral("before");
    const QString id = QStringLiteral("x");
    LogCapture log;
    KnowledgeBlockFieldReader r(block, found, id, Report::Preservation);
    r.readJsonTextField(QStringLiteral("t"), target);
    QCOMPARE(found, taken);
    QCOMPARE(target, expected);
    // The switches are on at this point, so the silence comes from the text reader itself: a wrong
    // type such as 5 is skipped without a report.
    QVERIFY(log.linesContaining(QStringLiteral("ignored")).isEmpty());
}

void TestKnowledgeBlockFieldReader::absentKeyIsSilent()
{
    const QJsonObject block = parse(R"({"other":1})");
    // One flag can serve several fields in a row, so a read that finds nothing must not set it
    // back to false.
    bool found = true; // an earlier field was taken
    double number = 3.0;
    QString text = QStringLiteral("kept");
    const QString id = QStringLiteral("x");
    LogCapture log;
    KnowledgeBlockFieldReader r(block, found, id, Report::LiquidComposition);
    r.readLiquidPercentField(QStringLiteral("moisture_pct"), number);
    r.readJsonTextField(QStringLiteral("source_quality"), text);
    QVERIFY(found);
    QCOMPARE(number, 3.0);
    QCOMPARE(text, QStringLiteral("kept"));
    QVERIFY(log.lines().isEmpty());
}

void TestKnowledgeBlockFieldReader::reportsOnlyWithSwitch()
{
    qunsetenv("QVN_DEBUG_LIQUID_COMPOSITION");
    applyDiagnosticSwitches();
    const QJsonObject block = parse(R"({"moisture_pct":120})");
    bool found = false;
    // Lies outside 0 to 100, so a value clamped from 120 to the range would show up as a change.
    double target = -1.0;
    const QString id = QStringLiteral("x");
    LogCapture log;
    KnowledgeBlockFieldReader r(block, found, id, Report::LiquidComposition);
    r.readLiquidPercentField(QStringLiteral("moisture_pct"), target);
    QVERIFY(!found);
    QCOMPARE(target, -1.0);
    QVERIFY(log.lines().isEmpty());
}

QTEST_GUILESS_MAIN(TestKnowledgeBlockFieldReader)
#include "TestKnowledgeBlockFieldReader.moc"
